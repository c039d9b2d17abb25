// The end of a login in the main window against the test service, offscreen: the window is
// cleared at once and what the login left (grid rows, map icons, kept vehicle records) is
// freed a slice at a time, with the window's other events handled between slices; a login
// made right after a logoff, before those slices end, keeps all of its own data; a logoff
// while a login loads.
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "core/liberacaoemfatias.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "map/graphicsitens.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "operadorlogin.h"
#include "state/cliconf.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString USUARIO = QStringLiteral("Operador");
const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-fatias");
const int VEICULOS = 150;

void prepararServico(testservice::ServicoTeste& servico)
{
    servico.setVeiculos(VEICULOS);
    servico.setSemente(11);
    servico.setLogin(LOGIN);
    servico.setSenha(SENHA);
    QVERIFY(servico.iniciar());
    operadorlogin::configurar(servico.porta(), USUARIO, LOGIN);
}

// Row of a vehicle by its plate cell's id; -1 when it has none.
int linhaDe(const tabelaMonitor* t, quint32 veioid)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 1) && t->item(r, 1)->data(Qt::UserRole).toUInt() == veioid)
            return r;
    return -1;
}

// Nothing of a login left in the window: no row, no icon, no kept vehicle record.
void conferirVazia(frmMain& w, cliConf& conf, const testservice::Frota& frota)
{
    QCOMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
    QCOMPARE(w.getTabelaMonitor()->rowCount(), 0);
    QVERIFY(w.getMapa()->getVeiculos().isEmpty());
    QVERIFY(conf.getVeiculosCache().isEmpty());
    for (const testservice::VeiculoFrota& v : frota.veiculos) {
        QVERIFY(!w.getMapa()->getVeiculo(v.veioid));
        QVERIFY(!conf.veiculoGuardado(v.veioid));
    }
}

// Every vehicle of the fleet whole in the window: its row with its plate, its kept record,
// and `icones` map icons, each found by its vehicle.
void conferirFrota(frmMain& w, cliConf& conf, const testservice::Frota& frota, int icones)
{
    const tabelaMonitor* tabela = w.getTabelaMonitor();
    QCOMPARE(tabela->rowCount(), frota.veiculos.size());
    for (const testservice::VeiculoFrota& v : frota.veiculos) {
        const int r = linhaDe(tabela, v.veioid);
        QVERIFY2(r >= 0, qPrintable(v.veiplaca));
        QCOMPARE(tabela->item(r, 1)->text(), v.veiplaca);
        const dadosVeiculo* guardado = conf.veiculoGuardado(v.veioid);
        QVERIFY2(guardado, qPrintable(v.veiplaca));
        QCOMPARE(guardado->getVeiplaca(), v.veiplaca);
    }
    const QList<graphicsImagemVeiculo*>& itens = w.getMapa()->getVeiculos();
    QCOMPARE(itens.size(), icones);
    for (graphicsImagemVeiculo* item : itens) {
        QCOMPARE(w.getMapa()->getVeiculo(item->veioid), item);
        QVERIFY(item->scene());
    }
}

} // namespace

class tst_logoffemfatias : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    // The logoff the operator confirms: the window is empty when the question closes, and
    // the rest goes in slices that take turns with the window's other events.
    void logoffEmFatias()
    {
        testservice::ServicoTeste servico;
        prepararServico(servico);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        const testservice::Frota& frota = servico.frota();
        const int icones = w.getMapa()->getVeiculos().size();
        QVERIFY(icones > 0);
        conferirFrota(w, conf, frota, icones);

        liberacaoEmFatias* liberacao = w.getLiberacao();
        liberacao->setPartesPorFatia(10);
        const int fatiasAntes = liberacao->getFatias();
        QSignalSpy fim(liberacao, &liberacaoEmFatias::concluida);
        // Another event of the window: a zero timer notes the slices it runs between.
        QSet<int> entreFatias;
        QTimer outro;
        outro.setInterval(0);
        connect(&outro, &QTimer::timeout, this, [&] {
            if (liberacao->emCurso())
                entreFatias.insert(liberacao->getFatias());
        });

        caixas.responder(QStringLiteral("&Sim"));
        w.logar();
        conferirVazia(w, conf, frota);
        QVERIFY(w.liberacaoEmCurso());
        outro.start();
        QVERIFY(fim.wait(60000));
        outro.stop();
        QCOMPARE(fim.count(), 1);
        QVERIFY(!w.liberacaoEmCurso());
        QVERIFY2(liberacao->getFatias() - fatiasAntes > 10, qPrintable(QString::number(liberacao->getFatias())));
        QVERIFY2(entreFatias.size() > 1, qPrintable(QString::number(entreFatias.size())));
        conferirVazia(w, conf, frota);
    }

    // A login started right after a logoff, while the logoff's slices wait: they run during
    // its load and after it, and free nothing of it.
    void loginLogoAposLogoff()
    {
        testservice::ServicoTeste servico;
        prepararServico(servico);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        const testservice::Frota& frota = servico.frota();
        const int icones = w.getMapa()->getVeiculos().size();
        QVERIFY(icones > 0);

        // The logoff's slices queue behind one that holds them until the new login's chain
        // has begun; then each frees a single part.
        liberacaoEmFatias* liberacao = w.getLiberacao();
        liberacao->setPartesPorFatia(1);
        bool soltar = false;
        liberacao->acrescentar([&soltar](int) { return soltar; });
        caixas.responder(QStringLiteral("&Sim"));
        w.logar();
        conferirVazia(w, conf, frota);

        int fatiasAoSoltar = -1;
        connect(w.getComandos(), &comandos::loginProgresso, this, [&] {
            if (!soltar) {
                soltar = true;
                fatiasAoSoltar = liberacao->getFatias();
            }
        });
        operadorlogin::preencher(caixas, SENHA);
        w.logar();
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Logando));
        QVERIFY(w.liberacaoEmCurso());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.liberacaoEmCurso(), 60000);
        QVERIFY(soltar);
        // The logoff's slices ran after the new login had begun.
        QVERIFY(liberacao->getFatias() > fatiasAoSoltar + 10);
        conferirFrota(w, conf, frota, icones);

        // The new login is a whole one: its own logoff empties the window as the first did.
        caixas.responder(QStringLiteral("&Sim"));
        w.logar();
        conferirVazia(w, conf, frota);
        QTRY_VERIFY_WITH_TIMEOUT(!w.liberacaoEmCurso(), 60000);
    }

    // The operator cancels a login whose fleet is reaching the grid: what came is cleared
    // and freed, and the next login is whole.
    void logoffDuranteLogin()
    {
        testservice::ServicoTeste servico;
        prepararServico(servico);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        // The login starts from the window's constructor; its chain's answers come from the
        // event loop.
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Logando));
        // The first step of the chain after the grid got rows asks for the cancel, from the
        // event loop, as the operator's "&Login" would.
        bool pedido = false;
        int linhasNoCancelamento = -1;
        int estadoNoCancelamento = -1;
        bool emCursoAposCancelamento = false;
        connect(w.getComandos(), &comandos::loginProgresso, this, [&] {
            if (pedido || w.getTabelaMonitor()->rowCount() == 0)
                return;
            pedido = true;
            QTimer::singleShot(0, &w, [&] {
                linhasNoCancelamento = w.getTabelaMonitor()->rowCount();
                estadoNoCancelamento = w.getEstadoLogin();
                caixas.responder(QStringLiteral("&Sim"));
                w.logar();
                emCursoAposCancelamento = w.liberacaoEmCurso();
            });
        });
        QTRY_VERIFY_WITH_TIMEOUT(linhasNoCancelamento >= 0, 60000);
        QCOMPARE(estadoNoCancelamento, int(frmMain::Logando));
        QVERIFY(linhasNoCancelamento > 0);
        // The rows that came are freed in slices too.
        QVERIFY(emCursoAposCancelamento);
        const testservice::Frota& frota = servico.frota();
        conferirVazia(w, conf, frota);
        QTRY_VERIFY_WITH_TIMEOUT(!w.liberacaoEmCurso(), 60000);
        conferirVazia(w, conf, frota);

        operadorlogin::preencher(caixas, SENHA);
        w.logar();
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.liberacaoEmCurso(), 60000);
        QVERIFY(!w.getMapa()->getVeiculos().isEmpty());
        conferirFrota(w, conf, frota, w.getMapa()->getVeiculos().size());
    }
};

QTEST_MAIN(tst_logoffemfatias)
#include "tst_logoffemfatias.moc"
