// The generic embedded action register against the test service: the list (88), the
// detail of the chosen action (89) rebuilt into rows, the save (86) stored and listed
// again, the delete (87) answered after the operator moved on, embark (92) and disembark
// (91); and the Qb900 editor's group names (182) from the service.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "estacao.h"
#include "frota.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"

static TempSettings configuracoes;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");
const quint32 VEICULO = 4321;
const QString PLACA = QStringLiteral("QAC4321");

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmCadAcaoEmbarcada> acoes;

    bool iniciar()
    {
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        testservice::ParametrosFrota p;
        p.veiculos = 4;
        p.semente = 5;
        testservice::Frota f = testservice::Frota::gerar(p);
        testservice::VeiculoFrota v = f.veiculos.first();
        v.veioid = VEICULO;
        v.veiplaca = PLACA;
        v.veiEquipModelo = 0;
        v.veiEquipClasse = 0;
        f.veiculos.append(v);
        servico.setFrota(f);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        if (!estacao->logar(LOGIN, SENHA) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        tcpClient* t = &estacao->principal;
        comandos* c = &estacao->cmd;
        acoes.reset(new frmCadAcaoEmbarcada(nullptr, &estacao->conf));
        frmCadAcaoEmbarcada* a = acoes.get();
        QObject::connect(a, &frmCadAcaoEmbarcada::getAcaoEmbarcada, t, &tcpClient::getAcaoEmbarcada);
        QObject::connect(a, &frmCadAcaoEmbarcada::getDetalhesAcaoEmbarcada, t, &tcpClient::getDetalhesAcaoEmbarcada);
        QObject::connect(a, &frmCadAcaoEmbarcada::insAcaoEmbarcada, t, &tcpClient::insAcaoEmbarcada);
        QObject::connect(a, &frmCadAcaoEmbarcada::excluirAcaoEmbarcada, t, &tcpClient::excluirAcaoEmbarcada);
        QObject::connect(a, &frmCadAcaoEmbarcada::embarcarAcaoEmbarcada, t, &tcpClient::embarcarAcaoEmbarcada);
        QObject::connect(a, &frmCadAcaoEmbarcada::desembarcarAcaoEmbarcada, t, &tcpClient::desembarcarAcaoEmbarcada);
        QObject::connect(c, &comandos::getAcaoEmbarcadaOk, a, &frmCadAcaoEmbarcada::getAcaoEmbarcadaOk);
        QObject::connect(c, &comandos::getAcaoEmbarcadaDetalheOk, a, &frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk);
        QObject::connect(c, &comandos::insAcaoEmbarcadaOk, a, &frmCadAcaoEmbarcada::insAcaoEmbarcadaOk);
        QObject::connect(c, &comandos::excluirAcaoEmbarcadaOk, a, &frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk);
        servico.limparQuadros();
        return true;
    }

    bool esperar(const std::function<bool()>& condicao) { return estacao->esperar(condicao, 10000); }
    int linha(const QString& texto) const
    {
        for (int i = 0; i < acoes->lstwAcaoEmbarcada->count(); ++i)
            if (acoes->lstwAcaoEmbarcada->item(i)->text() == texto)
                return i;
        return -1;
    }
    sFrameEventoItem* condicao(int bloco, int i) const
    {
        return qobject_cast<sFrameEventoItem*>(acoes->layoutEventos(bloco)->itemAt(i)->widget());
    }
    sFrameEventoItem* acao(int bloco, int i) const
    {
        return qobject_cast<sFrameEventoItem*>(acoes->layoutAcoes(bloco)->itemAt(i)->widget());
    }
};

void escolher(sFrameEventoItem* e, int id, int estado)
{
    const int i = e->cboEvento->findData(QString::number(id));
    QVERIFY(i > 0);
    e->cboEvento->setCurrentIndex(i);
    e->cboEventoAtivado(i);
    e->cboOperador->setCurrentIndex(estado);
}

} // namespace

class tst_acoesembarcadas : public QObject
{
    Q_OBJECT

private slots:
    void registro();
    void exclusaoRepetida();
    void embarque();
    void gruposDoEditor_data();
    void gruposDoEditor();
};

void tst_acoesembarcadas::registro()
{
    Sessao s;
    QVERIFY(s.iniciar());
    frmCadAcaoEmbarcada& a = *s.acoes;
    a.show();
    QVERIFY(s.esperar([&] { return a.lstwAcaoEmbarcada->count() > 0; }));
    const int listadas = a.lstwAcaoEmbarcada->count();

    // An action of the service, rebuilt into rows.
    a.lstwAcaoEmbarcada->setCurrentRow(0);
    QVERIFY(s.esperar([&] { return !a.edtNome->text().isEmpty(); }));
    QCOMPARE(a.getCondicao(a.layoutEventos(0)), QStringLiteral("1 E 1"));
    QCOMPARE(a.getAcao(a.layoutAcoes(1)), QStringLiteral("22 O 1"));
    QCOMPARE(a.getCondicao(a.layoutEventos(2)), QString());
    QCOMPARE(a.getAcao(a.layoutAcoes(3)), QStringLiteral(" E 0"));

    // A new action: block 1 complete, block 2 disabled, blocks 3 and 4 untouched.
    a.btnAdicionar->click();
    a.edtNome->setText(QStringLiteral("Noturna"));
    escolher(s.condicao(0, 0), 6, 1);
    escolher(s.acao(0, 0), 110, 1);
    a.chkDesativar(1)->setChecked(true);
    a.spnTempoAtivacao(2)->setValue(45);
    a.btnSalvar->click();
    Quadro q;
    QVERIFY(s.servico.esperarQuadro('C', 86, 10000, &q));
    // Saved and listed again.
    QVERIFY(s.esperar([&] { return s.linha(QStringLiteral("teste: Noturna")) >= 0; }));
    QCOMPARE(a.lstwAcaoEmbarcada->count(), listadas + 1);
    QVERIFY(a.btnSalvar->isEnabled());

    // Its detail comes back as saved.
    a.lstwAcaoEmbarcada->setCurrentRow(s.linha(QStringLiteral("teste: Noturna")));
    QVERIFY(s.servico.esperarQuadro('C', 89, 10000, &q));
    QVERIFY(s.esperar([&] { return a.edtNome->text() == QStringLiteral("Noturna"); }));
    QVERIFY(a.chkDesativar(1)->isChecked());
    QCOMPARE(a.spnTempoAtivacao(1)->value(), 0);
    QCOMPARE(a.spnTempoAtivacao(2)->value(), 45);
    QCOMPARE(a.getCondicao(a.layoutEventos(0)), QStringLiteral("6 E 1"));
    QCOMPARE(a.getAcao(a.layoutAcoes(0)), QStringLiteral("110 n 1"));
    QCOMPARE(a.getCondicao(a.layoutEventos(3)), QString());
    QCOMPARE(a.getAcao(a.layoutAcoes(3)), QStringLiteral(" E 0"));

    // Nothing chosen: the save stops at the alert message.
    a.btnAdicionar->click();
    ModalBoxes caixas;
    a.btnSalvar->click();
    QCOMPARE(caixas.ultima().texto, QStringLiteral("é necessário que um alerta seja selecionado!"));

    // Delete: the answer comes after the operator moved to another entry.
    s.servico.reter(87);
    a.lstwAcaoEmbarcada->setCurrentRow(s.linha(QStringLiteral("teste: Noturna")));
    caixas.responder(QStringLiteral("&Sim"));
    a.btnExcluir->click();
    QVERIFY(s.servico.esperarQuadro('C', 87, 10000, &q));
    QVERIFY(s.esperar([&] { return s.servico.retidas(87) == 1; }));
    a.lstwAcaoEmbarcada->setCurrentRow(0);
    const QString outra = a.lstwAcaoEmbarcada->currentItem()->text();
    QVERIFY(outra != QStringLiteral("teste: Noturna"));
    const int antes = a.lstwAcaoEmbarcada->count();
    s.servico.liberar(87);
    QVERIFY(s.esperar([&] { return a.lstwAcaoEmbarcada->count() == antes - 1; }));
    QCOMPARE(s.linha(QStringLiteral("teste: Noturna")), -1);
    QCOMPARE(a.lstwAcaoEmbarcada->currentItem()->text(), outra);
    a.hide();
}

// Excluir pressed again on a row whose first delete is still unanswered: the acceptance
// arrives under the second question and takes the row; "Sim" sends the delete of the record
// the question named once more, and the program runs on.
void tst_acoesembarcadas::exclusaoRepetida()
{
    Sessao s;
    QVERIFY(s.iniciar());
    frmCadAcaoEmbarcada& a = *s.acoes;
    a.show();
    QVERIFY(s.esperar([&] { return a.lstwAcaoEmbarcada->count() > 1; }));
    a.lstwAcaoEmbarcada->setCurrentRow(1);
    QVERIFY(s.esperar([&] { return !a.edtNome->text().isEmpty(); }));
    const uint32_t id = a.lstwAcaoEmbarcada->currentItem()->data(Qt::UserRole).toUInt();
    const QString nome = a.lstwAcaoEmbarcada->currentItem()->text();
    const int antes = a.lstwAcaoEmbarcada->count();
    const QString pergunta = QStringLiteral("Tem certeza que deseja excluir a Ação Embarcada \"%1\"?").arg(nome);

    s.servico.limparQuadros();
    s.servico.reter(87);
    ModalBoxes caixas;
    caixas.responder(QStringLiteral("&Sim"));
    a.btnExcluir->click();
    QVERIFY(s.esperar([&] { return s.servico.retidas(87) == 1; }));
    QCOMPARE(a.lstwAcaoEmbarcada->count(), antes);
    QCOMPARE(a.lstwAcaoEmbarcada->currentItem()->text(), nome);

    bool liberada = false;
    QElapsedTimer relogio;
    caixas.segurar([&] {
        if (!liberada) {
            relogio.start();
            s.servico.liberar(87);
            liberada = true;
        }
        return a.lstwAcaoEmbarcada->count() < antes || relogio.elapsed() > 10000;
    });
    caixas.responder(QStringLiteral("&Sim"));
    a.btnExcluir->click();
    QVERIFY(liberada);
    QVERIFY(s.esperar([&] { return s.servico.quadros('C', 87).size() == 2; }));
    for (const Quadro& q : s.servico.quadros('C', 87))
        QCOMPARE(q.bloco.lerU32(0), id);
    QCOMPARE(caixas.quantidade(), 2);
    for (const ModalBoxes::Caixa& c : caixas.caixas())
        QCOMPARE(c.texto, pergunta);
    QCOMPARE(a.lstwAcaoEmbarcada->count(), antes - 1);
    QCOMPARE(s.linha(nome), -1);
    a.hide();
}

void tst_acoesembarcadas::embarque()
{
    Sessao s;
    QVERIFY(s.iniciar());
    frmCadAcaoEmbarcada& a = *s.acoes;
    a.show();
    QVERIFY(s.esperar([&] { return a.lstwAcaoEmbarcada->count() > 0; }));
    // Only vehicles of equipment model 0 outside class 24.
    QCOMPARE(a.cboVeiculos->count(), 2);
    QCOMPARE(a.cboVeiculos->itemText(1), PLACA);
    ModalBoxes caixas;
    a.btnDesembarcar->click();
    QCOMPARE(caixas.ultima().texto, QStringLiteral("Você deve selecionar um veículo para desembarcar!"));
    a.cboVeiculos->setCurrentIndex(1);
    a.lstwAcaoEmbarcada->setCurrentRow(0);
    caixas.responder(QStringLiteral("&Sim"));
    a.btnEmbarcar->click();
    Quadro q;
    QVERIFY(s.servico.esperarQuadro('C', 92, 10000, &q));
    caixas.responder(QStringLiteral("&Sim"));
    a.btnDesembarcar->click();
    QVERIFY(s.servico.esperarQuadro('C', 91, 10000, &q));
    a.hide();
}

void tst_acoesembarcadas::gruposDoEditor_data()
{
    QTest::addColumn<int>("nomes");
    QTest::newRow("15 nomes") << 15;
    QTest::newRow("14 nomes") << 14;
}

// The editor asks the service for the group names when it opens and loads its rows with
// the answer, of the right size or not.
void tst_acoesembarcadas::gruposDoEditor()
{
    QFETCH(int, nomes);
    Sessao s;
    QStringList grupos;
    for (int i = 0; i < nomes; ++i)
        grupos << QStringLiteral("Grupo %1").arg(i);
    s.servico.definirResposta(182, [grupos](const Quadro&) {
        return QList<testservice::Resposta>{
            testservice::Resposta::ack(testservice::Bloco().texto(grupos.join(QStringLiteral("@|@"))))};
    });
    QVERIFY(s.iniciar());
    frmCadAcaoEmbarcadaDetalheQb900 e(nullptr, &s.estacao->conf, 0, QString(), 0);
    QObject::connect(&e, &frmCadAcaoEmbarcadaDetalheQb900::getConfigGrupoPonto, &s.estacao->principal,
                     &tcpClient::getConfigGrupoPonto);
    QObject::connect(&s.estacao->cmd, &comandos::getConfigGrupoPontoOk, &e,
                     &frmCadAcaoEmbarcadaDetalheQb900::getConfigGrupoPontoOk);
    ModalBoxes caixas;
    int modulos = -1;
    bool salvar = false;
    const auto esperarLinhas = [&](QDialog* d) {
        // Closed once the rows are there (or after ten seconds).
        auto* espera = new QTimer(d);
        const auto relogio = std::make_shared<QElapsedTimer>();
        relogio->start();
        QObject::connect(espera, &QTimer::timeout, d, [&, d, espera, relogio] {
            if (e.layModulos->count() == 0 && relogio->elapsed() < 10000)
                return;
            espera->stop();
            modulos = e.layModulos->count();
            salvar = e.btnSalvar->isEnabled();
            d->reject();
        });
        espera->start(20);
    };
    caixas.aoAbrir(esperarLinhas);
    // A wrong answer's error box is answered while the editor is open; the watcher then
    // sees the editor anew and hands it over again.
    if (nomes != 15)
        caixas.aoAbrir(esperarLinhas);
    QCOMPARE(e.exec(), 0);
    QCOMPARE(modulos, 1);
    QVERIFY(salvar);
    QStringList textos;
    for (const ModalBoxes::Caixa& c : caixas.caixas())
        textos << c.texto;
    QCOMPARE(textos.contains(QStringLiteral("Erro na recepção dos nomes dos grupos!")), nomes != 15);
}

QTEST_MAIN(tst_acoesembarcadas)
#include "tst_acoesembarcadas.moc"
