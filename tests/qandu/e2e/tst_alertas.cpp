// The alert-rule registers against the test service: opened from the main window's menu
// action, rules created, edited, deleted and associated with the exact frames, and the Dlv
// wait window closed by the links answer or by a refusal.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "admin_ligacao.h"
#include "alerts/frmcadevento.h"
#include "alerts/frmcadeventodlv.h"
#include "core/regiaoidioma.h"
#include "cadastros.h"
#include "frota.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"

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
    std::unique_ptr<frmCadEvento> cad;
    std::unique_ptr<frmCadEventoDlv> dlv;

    bool iniciar()
    {
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        testservice::ParametrosFrota p;
        p.veiculos = 8;
        p.semente = 5;
        testservice::Frota f = testservice::Frota::gerar(p);
        // Two vehicles of the generic family, two of the Dlv family.
        for (int i = 0; i < 2; ++i) {
            f.veiculos[i].veiEquipModelo = 0;
            f.veiculos[i].veiEquipClasse = 5;
            f.veiculos[2 + i].veiEquipModelo = 3;
            f.veiculos[2 + i].veiEquipClasse = 34;
        }
        for (int i = 4; i < f.veiculos.size(); ++i)
            f.veiculos[i].veiEquipModelo = 1;
        servico.setFrota(f);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        if (!estacao->logar(LOGIN, SENHA) || !estacao->esperarFim(60000) || estacao->erro)
            return false;

        tcpClient* t = &estacao->principal;
        comandos* c = &estacao->cmd;
        cliConf* conf = &estacao->conf;
        QObject::connect(c, &comandos::inserirEventoOk, conf, &cliConf::inserirEventoOk);
        QObject::connect(c, &comandos::atualizarEventoOk, conf, &cliConf::atualizarEventoOk);
        QObject::connect(c, &comandos::excluirEventoOk, conf, &cliConf::excluirEventoOk);
        QObject::connect(c, &comandos::associarEventoVeiculoOk, conf, &cliConf::associarEventoVeiculoOk);
        QObject::connect(c, &comandos::inserirEventoDlvOk, conf, &cliConf::inserirEventoDlvOk);
        QObject::connect(c, &comandos::associarEventoVeiculoDlvOk, conf, &cliConf::associarEventoVeiculoDlvOk);

        cad.reset(new frmCadEvento(nullptr, conf));
        QObject::connect(cad.get(), &frmCadEvento::inserirEvento, t, &tcpClient::inserirEvento);
        QObject::connect(cad.get(), &frmCadEvento::excluirEvento, t, &tcpClient::excluirEvento);
        QObject::connect(cad.get(), &frmCadEvento::atualizarEvento, t, &tcpClient::atualizarEvento);
        QObject::connect(cad.get(), &frmCadEvento::associarEventoVeiculos, t, &tcpClient::associarEventoVeiculos);
        QObject::connect(cad.get(), &frmCadEvento::getMensagensKx61, t, &tcpClient::getMensagensKx61);
        QObject::connect(cad.get(), &frmCadEvento::getMensagensZolb, t, &tcpClient::getMensagensZolb);
        QObject::connect(cad.get(), &frmCadEvento::getAreas, t, &tcpClient::getAreas);
        QObject::connect(cad.get(), &frmCadEvento::getPontosReferencia, t, &tcpClient::getPontosReferencia);
        QObject::connect(cad.get(), &frmCadEvento::getGrupoComando, t, &tcpClient::getGrupoComando);
        QObject::connect(cad.get(), &frmCadEvento::getAcaoEmbarcada, t, &tcpClient::getAcaoEmbarcada);
        QObject::connect(cad.get(), &frmCadEvento::getEventosEntidade, t, &tcpClient::getEventosEntidade);
        QObject::connect(cad.get(), &frmCadEvento::getAssociacaoEventoVeiculo, t,
                         &tcpClient::getAssociacaoEventoVeiculo);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoOk, cad.get(),
                         &frmCadEvento::getAssociacaoEventoVeiculoOk);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoOk, cad.get(), [this] { ++associacoes; });

        dlv.reset(new frmCadEventoDlv(nullptr, conf));
        QObject::connect(dlv.get(), &frmCadEventoDlv::inserirEventoDlv, t, &tcpClient::inserirEventoDlv);
        QObject::connect(dlv.get(), &frmCadEventoDlv::excluirEventoDlv, t, &tcpClient::excluirEvento);
        QObject::connect(dlv.get(), &frmCadEventoDlv::associarEventoVeiculosDlv, t,
                         &tcpClient::associarEventoVeiculosDlv);
        QObject::connect(dlv.get(), &frmCadEventoDlv::getEventosEntidadeDlv, t, &tcpClient::getEventosEntidadeDlv);
        QObject::connect(dlv.get(), &frmCadEventoDlv::getAssociacaoEventoVeiculoDlv, t,
                         &tcpClient::getAssociacaoEventoVeiculoDlv);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoDlvOk, dlv.get(),
                         &frmCadEventoDlv::getAssociacaoEventoVeiculoDlvOk);
        QObject::connect(c, &comandos::comandoRecusado, dlv.get(), &frmCadEventoDlv::comandoRecusado);
        servico.limparQuadros();
        return true;
    }

    QList<int> codigos() const { return pedidosDe(servico, TipoConexao::Principal); }
    // Links answers of the generic register handled so far.
    int associacoes = 0;
    bool esperarAssociacoes(int n)
    {
        return esperar([this, n] { return associacoes >= n; });
    }
    bool esperarPedido(int codigo, Quadro* q = nullptr) { return servico.esperarQuadro('C', codigo, 10000, q); }
    bool esperar(const std::function<bool()>& condicao) { return estacao->esperar(condicao, 10000); }
    // Opened and browsing on the rules of the service.
    bool abrir(frmCadEventoAbstract* w)
    {
        w->show();
        return esperar([w] { return w->isVisible(); });
    }
    int linhaDaRegra(const frmCadEventoAbstract* w, uint32_t id) const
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

QString hex8(quint32 v)
{
    QString r;
    for (int i = 0; i < 4; ++i)
        r += QStringLiteral("%1 ").arg((v >> (8 * i)) & 0xFF, 2, 16, QLatin1Char('0'));
    return r;
}

} // namespace

class tst_alertas : public QObject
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

    void ciclo()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir(s.cad.get()));
        QCOMPARE(s.associacoes, 1);
        QCOMPARE(s.codigos(), QList<int>({79, 113, 410, 41, 129, 88, 21, 22}));
        // The fleet's rules, newest first, the first one current with its vehicles.
        const int regras = s.cad->lstEventos->count();
        QVERIFY(regras >= 10);
        QCOMPARE(s.cad->lstEventos->currentRow(), 0);
        QCOMPARE(s.cad->lstEventos->item(0)->data(Qt::UserRole).toUInt(), 510u);
        QCOMPARE(s.cad->lstVeiculosDentro->count(), 2);
        QCOMPARE(s.cad->lstVeiculosFora->count(), 0);

        // A new rule.
        s.servico.limparQuadros();
        s.cad->btnAdicionar->click();
        sFrameEventoItemAbstract* linha = s.cad->linhasEvento().at(0);
        const int velocidade = linha->cboEvento->findData(QStringLiteral("30"));
        QVERIFY(velocidade >= 0);
        linha->cboEvento->setCurrentIndex(velocidade);
        linha->cboEventoAtivado(velocidade);
        linha->ledValor->setText(QStringLiteral(" 95 "));
        s.cad->btnSalvar->click();
        Quadro q;
        QVERIFY(s.esperarPedido(17, &q));
        QCOMPARE(q.bruto.toHex(' '), hexDe(q, "43 11 00 tt tt 02 00 07 00 \"30 I 95\" 01 00 00"));
        QVERIFY(s.esperarAssociacoes(2));
        QCOMPARE(s.codigos(), QList<int>({17, 21, 22}));
        const int nova = s.linhaDaRegra(s.cad.get(), 100001);
        QVERIFY(s.cad->lstEventos->item(nova)->text().startsWith(QStringLiteral("op: ")));
        QCOMPARE(s.cad->lstEventos->count(), regras + 1);
        QVERIFY(s.cad->btnAdicionar->isEnabled());

        // An edit sends the rule's id.
        s.servico.limparQuadros();
        s.cad->lstEventos->setCurrentRow(nova);
        s.cad->btnEditar->click();
        s.cad->linhasEvento().at(0)->ledValor->setText(QStringLiteral("100"));
        s.cad->btnSalvar->click();
        QVERIFY(s.esperarPedido(19, &q));
        QCOMPARE(q.bruto.toHex(' '),
                 hexDe(q, "43 13 00 tt tt 03 00 04 00 " + hex8(100001) + "01 08 00 \"30 I 100\" 02 00 00"));
        QVERIFY(s.esperarAssociacoes(3));
        QCOMPARE(s.codigos(), QList<int>({19, 21, 22}));
        QVERIFY(s.esperar([&s] {
            return s.estacao->conf.getEvento(100001).eveevento == QLatin1String("30 I 100");
        }));

        // The association of a rule with no vehicle.
        s.servico.limparQuadros();
        s.cad->lstEventos->setCurrentRow(s.linhaDaRegra(s.cad.get(), 100001));
        QCOMPARE(s.cad->lstVeiculosDentro->count(), 0);
        s.cad->btnAtualizar->click();
        QVERIFY(s.esperarPedido(20, &q));
        QCOMPARE(q.bruto.toHex(' '),
                 hexDe(q, "43 14 00 tt tt 02 00 04 00 " + hex8(100001) + "01 06 00 01 00 02 00 00 00"));
        // The next set of the rule goes once this one is answered.
        QVERIFY(s.esperar([&s] { return s.cad->btnAtualizar->isEnabled(); }));

        // Two vehicles moved under it, then the next links answer shows them.
        for (int i = 0; i < s.cad->lstVeiculosFora->count(); ++i)
            s.cad->lstVeiculosFora->item(i)->setSelected(true);
        ModalBoxes caixas;
        s.cad->btnVeiFora2Dentro->click();
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(s.cad->lstVeiculosDentro->count(), 2);
        s.cad->btnAtualizar->click();
        QVERIFY(s.esperarPedido(20, &q));
        QVERIFY(s.esperar([&s] { return s.servico.cadastros().regras.value(100001).veiculos.size() == 2; }));
        s.servico.limparQuadros();
        s.cad->show();
        QVERIFY(s.esperarAssociacoes(4));
        QCOMPARE(s.estacao->conf.getEventoVeiculosDentro(100001, 1).size(), 2);

        // A deletion asks first.
        s.servico.limparQuadros();
        s.cad->lstEventos->setCurrentRow(s.linhaDaRegra(s.cad.get(), 100001));
        const QString nome = s.cad->lstEventos->currentItem()->text();
        caixas.responder(QStringLiteral("&Sim"));
        s.cad->btnExcluir->click();
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja excluir o alerta \"%1\"?").arg(nome));
        QVERIFY(s.esperarPedido(18, &q));
        QCOMPARE(q.bruto.toHex(' '), hexDe(q, "43 12 00 tt tt 01 00 04 00 " + hex8(100001)));
        QVERIFY(s.esperar([&s] { return s.estacao->conf.getEvento(100001).eveoid == 0; }));
        QCOMPARE(s.linhaDaRegra(s.cad.get(), 100001), -1);
        QVERIFY(!s.servico.cadastros().regras.contains(100001));
    }

    void outraJanelaNaoAbre()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        // A links request of another window: the cache changes, the window stays hidden.
        s.estacao->principal.getAssociacaoEventoVeiculo(&s.estacao->conf);
        QVERIFY(s.esperarPedido(22));
        QVERIFY(s.esperar([&s] { return s.estacao->conf.getEventoVeiculosDentro(510, 1).size() == 2; }));
        QCoreApplication::processEvents();
        QVERIFY(!s.cad->isVisible());
    }

    void semDireito()
    {
        Sessao s;
        s.servico.setPermissoes(~quint64(2), ~quint64(0), 0);
        QVERIFY(s.iniciar());
        ModalBoxes caixas;
        s.cad->show();
        s.dlv->show();
        QCOMPARE(caixas.quantidade(), 2);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QCoreApplication::processEvents();
        QCOMPARE(s.codigos(), QList<int>());
        QVERIFY(!s.cad->isVisible());
        QVERIFY(!s.dlv->isVisible());
    }

    void dlv_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::newRow("resposta das associações") << false;
        QTest::newRow("280 recusado") << true;
    }

    void dlv()
    {
        QFETCH(bool, recusar);
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir(s.dlv.get()));
        QCOMPARE(s.codigos(), QList<int>({279, 280}));
        QCOMPARE(s.dlv->lstEventos->count(), 2);
        QCOMPARE(s.dlv->lstVeiculosDentro->count(), 2);
        // One vehicle out, then the association.
        s.dlv->lstVeiculosDentro->item(0)->setSelected(true);
        s.dlv->btnVeiDentro2Fora->click();
        const uint32_t eveoid = s.dlv->lstEventos->currentItem()->data(Qt::UserRole).toUInt();
        const uint32_t fica = s.dlv->lstVeiculosDentro->item(0)->data(Qt::UserRole).toUInt();
        if (recusar)
            s.servico.definirResposta(280, [](const Quadro&) {
                return QList<testservice::Resposta>{testservice::Resposta::nack(QStringLiteral("Indisponível"))};
            });
        s.servico.limparQuadros();
        Mostrada esperou;
        s.dlv->janelaAguarde.installEventFilter(&esperou);
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog*) {});
        s.dlv->hide();
        s.dlv->btnAtualizar->click();
        // Back once the wait window closed.
        QVERIFY(esperou.vista);
        QVERIFY(!s.dlv->janelaAguarde.isVisible());
        QCOMPARE(s.codigos(), QList<int>({278, 279, 280}));
        Quadro q;
        QVERIFY(s.esperarPedido(278, &q));
        QVERIFY(QString::fromLatin1(q.bruto.toHex(' ')).startsWith(hexDe(q, "43 16 01 tt tt 02 00 04 00 " + hex8(eveoid) + "01")));
        QCOMPARE(s.servico.cadastros().regras.value(eveoid).veiculos, QVector<quint32>({fica}));
        QCOMPARE(s.dlv->isVisible(), !recusar);
    }

    void menuDaJanelaPrincipal()
    {
        testservice::ServicoTeste servico;
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        testservice::ParametrosFrota p;
        p.veiculos = 4;
        p.semente = 2;
        servico.setFrota(testservice::Frota::gerar(p));
        QVERIFY(servico.iniciar());
        QSettings ajustes(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        ajustes.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        ajustes.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        ajustes.setValue(QStringLiteral("janLogin/login"), LOGIN);
        ajustes.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        cliConf conf;
        std::unique_ptr<frmMain> w(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        // The requests after the login, the context last.
        QVERIFY(servico.esperarQuadro('C', 450, 10000));
        auto* janela = w->findChild<frmCadEvento*>();
        QVERIFY(janela);
        QAction* acao = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Alertas"))
                acao = a;
        QVERIFY(acao);
        servico.limparQuadros();
        acao->trigger();
        QVERIFY(!janela->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(janela->isVisible(), 10000);
        QCOMPARE(pedidosDe(servico, TipoConexao::Principal), QList<int>({79, 113, 410, 41, 129, 88, 21, 22}));
        QVERIFY(janela->lstEventos->count() >= 10);
    }
};

QTEST_MAIN(tst_alertas)
#include "tst_alertas.moc"
