// The Qb900 and Vuzer alert-rule registers against the test service: the requests of the
// opening in order, the window shown by the links answer, rules saved with their exact frames,
// vehicles associated, and the Qb900 wait window closed by the links answer or a refusal.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "admin_ligacao.h"
#include "alerts/frmcadeventoqb900.h"
#include "alerts/frmcadeventovuzer.h"
#include "cadastros.h"
#include "core/regiaoidioma.h"
#include "frota.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitemabstract.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmCadEventoQb900> qb;
    std::unique_ptr<frmCadEventoVuzer> vuzer;
    int associacoesQb = 0;
    int associacoesVuzer = 0;

    bool iniciar()
    {
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        testservice::ParametrosFrota p;
        p.veiculos = 8;
        p.semente = 5;
        testservice::Frota f = testservice::Frota::gerar(p);
        // Two Qb900 vehicles, two Vuzer vehicles, the rest of no alert family.
        for (int i = 0; i < f.veiculos.size(); ++i) {
            f.veiculos[i].veiEquipModelo = i < 2 ? 15 : i < 4 ? 19 : 0;
            f.veiculos[i].veiEquipClasse = i < 2 ? 41 : i < 4 ? 103 : 5;
        }
        servico.setFrota(f);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        if (!estacao->logar(LOGIN, SENHA) || !estacao->esperarFim(60000) || estacao->erro)
            return false;

        tcpClient* t = &estacao->principal;
        comandos* c = &estacao->cmd;
        cliConf* conf = &estacao->conf;
        QObject::connect(c, &comandos::atualizarEventoOk, conf, &cliConf::atualizarEventoOk);
        QObject::connect(c, &comandos::excluirEventoOk, conf, &cliConf::excluirEventoDlvOk);
        QObject::connect(c, &comandos::inserirEventoVuzerOk, conf, &cliConf::inserirEventoDlvOk);
        QObject::connect(c, &comandos::associarEventoVeiculoVuzerOk, conf, &cliConf::associarEventoVeiculoDlvOk);
        QObject::connect(c, &comandos::getMensagensKx71Ok, conf, &cliConf::getMensagensKx71Ok);

        qb.reset(new frmCadEventoQb900(nullptr, conf));
        frmCadEventoQb900* q = qb.get();
        QObject::connect(q, &frmCadEventoQb900::inserirEventoQb900, t, &tcpClient::inserirEventoQb900);
        QObject::connect(q, &frmCadEventoQb900::excluirEventoQb900, t, &tcpClient::excluirEventoQb900);
        QObject::connect(q, &frmCadEventoQb900::atualizarEventoQb900, t, &tcpClient::atualizarEventoQb900);
        QObject::connect(q, &frmCadEventoQb900::associarEventoVeiculosQb900, t,
                         &tcpClient::associarEventoVeiculosQb900);
        QObject::connect(q, &frmCadEventoQb900::getMensagensKx71, t, &tcpClient::getMensagensKx71);
        QObject::connect(q, &frmCadEventoQb900::getAreasQb900, t, &tcpClient::getAreas);
        QObject::connect(q, &frmCadEventoQb900::getPontosReferenciaQb900, t, &tcpClient::getPontosReferencia);
        QObject::connect(q, &frmCadEventoQb900::getPontosReferenciaEmbarcadosYmr, t,
                         &tcpClient::getPontosReferenciaEmbarcadosYmr);
        QObject::connect(q, &frmCadEventoQb900::getGrupoComandoQb900, t, &tcpClient::getGrupoComando);
        QObject::connect(q, &frmCadEventoQb900::getLayoutAcaoEmbarcadaQb900, t,
                         &tcpClient::getLayoutAcaoEmbarcadaQb900);
        QObject::connect(q, &frmCadEventoQb900::getEventosEntidadeQb900, t, &tcpClient::getEventosEntidadeQb900);
        QObject::connect(q, &frmCadEventoQb900::getAssociacaoEventoVeiculoQb900, t,
                         &tcpClient::getAssociacaoEventoVeiculoQb900);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoQb900Ok, q,
                         &frmCadEventoQb900::getAssociacaoEventoVeiculoQb900Ok);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoQb900Ok, q, [this] { ++associacoesQb; });
        QObject::connect(c, &comandos::comandoRecusado, q, &frmCadEventoQb900::comandoRecusado);

        vuzer.reset(new frmCadEventoVuzer(nullptr, conf));
        frmCadEventoVuzer* v = vuzer.get();
        QObject::connect(v, &frmCadEventoVuzer::inserirEventoVuzer, t, &tcpClient::inserirEventoVuzer);
        QObject::connect(v, &frmCadEventoVuzer::excluirEventoVuzer, t, &tcpClient::excluirEvento);
        QObject::connect(v, &frmCadEventoVuzer::atualizarEventoVuzer, t, &tcpClient::atualizarEventoVuzer);
        QObject::connect(v, &frmCadEventoVuzer::associarEventoVeiculosVuzer, t,
                         &tcpClient::associarEventoVeiculosVuzer);
        QObject::connect(v, &frmCadEventoVuzer::getEventosEntidadeVuzer, t, &tcpClient::getEventosEntidadeVuzer);
        QObject::connect(v, &frmCadEventoVuzer::getAssociacaoEventoVeiculoVuzer, t,
                         &tcpClient::getAssociacaoEventoVeiculoVuzer);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoVuzerOk, v,
                         &frmCadEventoVuzer::getAssociacaoEventoVeiculoVuzerOk);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoVuzerOk, v, [this] { ++associacoesVuzer; });
        servico.limparQuadros();
        return true;
    }

    QList<int> codigos() const { return pedidosDe(servico, TipoConexao::Principal); }
    bool esperarPedido(int codigo, Quadro* q = nullptr) { return servico.esperarQuadro('C', codigo, 10000, q); }
    bool esperar(const std::function<bool()>& condicao) { return estacao->esperar(condicao, 10000); }
    static int linhaDaRegra(const frmCadEventoAbstract* w, uint32_t id)
    {
        for (int i = 0; i < w->lstEventos->count(); ++i)
            if (w->lstEventos->item(i)->data(Qt::UserRole).toUInt() == id)
                return i;
        return -1;
    }
};

// Tells whether a window was shown.
struct Mostrada : QObject
{
    bool vista = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            vista = true;
        return false;
    }
};

QString hexDe(const Quadro& q, const QString& modelo)
{
    return quadroHex(modelo, q.ticket).toHex(' ');
}

// One parameter of a frame: its index, its length and its bytes.
QString parametro(int indice, const QString& texto)
{
    const int n = texto.toLatin1().size();
    return QStringLiteral("%1 %2 %3 \"%4\" ")
        .arg(indice, 2, 16, QLatin1Char('0'))
        .arg(n & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(n >> 8, 2, 16, QLatin1Char('0'))
        .arg(texto);
}

QString hex8(quint32 v)
{
    QString r;
    for (int i = 0; i < 4; ++i)
        r += QStringLiteral("%1 ").arg((v >> (8 * i)) & 0xFF, 2, 16, QLatin1Char('0'));
    return r;
}

} // namespace

class tst_alertaslinhas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    void qb900_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::newRow("resposta das associações") << false;
        QTest::newRow("152 recusado") << true;
    }

    void qb900()
    {
        QFETCH(bool, recusar);
        Sessao s;
        QVERIFY(s.iniciar());
        s.qb->show();
        QVERIFY(s.esperar([&s] { return s.qb->isVisible(); }));
        QCOMPARE(s.codigos(), QList<int>({153, 410, 41, 219, 129, 175, 151, 152}));
        QCOMPARE(s.qb->lstEventos->count(), 2);
        QCOMPARE(s.qb->lstEventos->currentRow(), 0);
        QVERIFY(s.qb->lstEventos->item(0)->text().startsWith(QStringLiteral("operador: ")));
        QVERIFY(s.qb->lstEventos->item(0)->text().contains(QStringLiteral(" _>>_ ")));
        // The seeded rule watches both Qb900 vehicles.
        QCOMPARE(s.qb->lstVeiculosDentro->count() + s.qb->lstVeiculosFora->count(), 2);

        // A new rule: its frame carries the texts of the rows.
        s.servico.limparQuadros();
        s.qb->btnAdicionar->click();
        s.qb->linhasEvento().at(0)->carregar(QStringLiteral("510 > 90"));
        s.qb->linhasAcao().at(0)->carregar(QStringLiteral("515 I 150"));
        const int antes = s.associacoesQb;
        s.qb->btnSalvar->click();
        Quadro q;
        QVERIFY(s.esperarPedido(147, &q));
        QCOMPARE(q.bruto.toHex(' '),
                 hexDe(q, "43 93 00 tt tt 02 " + parametro(0, "510 > 90") + parametro(1, "515 I 150")));
        QVERIFY(s.esperar([&s, antes] { return s.associacoesQb > antes; }));
        QCOMPARE(s.codigos(), QList<int>({147, 153, 410, 219, 41, 129, 175, 151, 152}));
        QCOMPARE(s.qb->lstEventos->count(), 3);
        const uint32_t nova = s.qb->lstEventos->item(0)->data(Qt::UserRole).toUInt();
        QCOMPARE(s.estacao->conf.getEvento(nova).eveevento, QStringLiteral("510 > 90"));

        // Its association waits for the links answer, or ends on a refusal.
        if (recusar)
            s.servico.definirResposta(152, [](const Quadro&) {
                return QList<testservice::Resposta>{testservice::Resposta::nack(QStringLiteral("Indisponível"))};
            });
        s.servico.limparQuadros();
        s.qb->lstEventos->setCurrentRow(0);
        Mostrada esperou;
        s.qb->janelaAguarde.installEventFilter(&esperou);
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog*) {});
        s.qb->btnAtualizar->click();
        // Back here once the wait window closed.
        QVERIFY(esperou.vista);
        QVERIFY(!s.qb->janelaAguarde.isVisible());
        QVERIFY(s.esperarPedido(150, &q));
        QVERIFY(QString::fromLatin1(q.bruto.toHex(' '))
                    .startsWith(hexDe(q, "43 96 00 tt tt 02 00 04 00 " + hex8(nova) + "01")));
        QCOMPARE(s.codigos(), QList<int>({150, 153, 410, 41, 129, 175, 151, 152}));
    }

    void vuzer()
    {
        Sessao s;
        s.servico.setPermissoes(~quint64(0), ~quint64(0), 3);
        QVERIFY(s.iniciar());
        s.vuzer->show();
        QVERIFY(s.esperar([&s] { return s.vuzer->isVisible(); }));
        QCOMPARE(s.codigos(), QList<int>({285, 286}));
        QCOMPARE(s.vuzer->lstEventos->count(), 2);
        QCOMPARE(s.vuzer->lstVeiculosDentro->count() + s.vuzer->lstVeiculosFora->count(), 2);

        // Insert, then the list as the service holds it.
        s.servico.limparQuadros();
        s.vuzer->btnAdicionar->click();
        s.vuzer->linhasEvento().at(0)->carregar(QStringLiteral("241 O 1"));
        s.vuzer->linhasAcao().at(0)->carregar(QStringLiteral("513 I abrir^porta"));
        int antes = s.associacoesVuzer;
        s.vuzer->btnSalvar->click();
        Quadro q;
        QVERIFY(s.esperarPedido(281, &q));
        QCOMPARE(q.bruto.toHex(' '),
                 hexDe(q, "43 19 01 tt tt 02 " + parametro(0, "241 O 1") + parametro(1, "513 I abrir^porta")));
        QVERIFY(s.esperar([&s, antes] { return s.associacoesVuzer > antes; }));
        QCOMPARE(s.vuzer->lstEventos->count(), 3);
        const uint32_t nova = s.vuzer->lstEventos->item(0)->data(Qt::UserRole).toUInt();

        // An edit sends the rule's id and the texts read back.
        s.servico.limparQuadros();
        s.vuzer->lstEventos->setCurrentRow(0);
        s.vuzer->btnEditar->click();
        antes = s.associacoesVuzer;
        s.vuzer->btnSalvar->click();
        QVERIFY(s.esperarPedido(283, &q));
        QCOMPARE(q.bruto.toHex(' '), hexDe(q, "43 1b 01 tt tt 03 00 04 00 " + hex8(nova) + parametro(1, "241 O 1")
                                                  + parametro(2, "513 I abrir^porta")));
        QVERIFY(s.esperar([&s, antes] { return s.associacoesVuzer > antes; }));

        // Both vehicles of the family move under it; the acknowledgement rewrites the links.
        const int linha = Sessao::linhaDaRegra(s.vuzer.get(), nova);
        s.vuzer->lstEventos->setCurrentRow(linha);
        QCOMPARE(s.vuzer->lstVeiculosFora->count(), 2);
        for (int i = 0; i < s.vuzer->lstVeiculosFora->count(); ++i)
            s.vuzer->lstVeiculosFora->item(i)->setSelected(true);
        ModalBoxes caixas;
        s.vuzer->btnVeiFora2Dentro->click();
        QCOMPARE(caixas.quantidade(), 0);
        s.servico.limparQuadros();
        s.vuzer->btnAtualizar->click();
        QVERIFY(s.esperarPedido(284, &q));
        QVERIFY(s.esperar([&s, nova] { return s.estacao->conf.getEventoVeiculosDentro(nova, 7).size() == 2; }));
        QCOMPARE(s.servico.cadastros().regras.value(nova).veiculos.size(), 2);
    }
};

QTEST_MAIN(tst_alertaslinhas)
#include "tst_alertaslinhas.moc"
