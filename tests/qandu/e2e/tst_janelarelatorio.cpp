// The report menus of a login and the report parameter window of the monitor table
// against the test service: entries, the request that reaches the report connection,
// the input checks that reopen the window, and the command entries.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "monitor/frmrelatoriogrupopontosatual.h"
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "monitor/tabelamonitor.h"
#include "operadorlogin.h"
#include "platform/navegador.h"
#include "platform/winhttphelper.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

#define FIXTURES_HTTP_DIR TEST_DATA_DIR "/../platform/fixtures/"
#include "../platform/tst_winhttphelper_servidor.h"

namespace {

const QString SENHA = QStringLiteral("s3nha-relatorios");

struct Sessao
{
    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;

    int veiculos = 6;
    QString usuario = QStringLiteral("Operador");

    bool entrar(bool gerenciadora = false, bool configuracao = false)
    {
        servico.setVeiculos(veiculos);
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(SENHA);
        servico.setLoginGerenciadora(gerenciadora);
        if (!servico.iniciar())
            return false;
        operadorlogin::configurar(servico.porta(), usuario, QStringLiteral("op"));
        operadorlogin::preencher(caixas, SENHA, configuracao);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        return QTest::qWaitFor([this] { return w->getEstadoLogin() == int(frmMain::Logado); }, 60000);
    }

    tabelaMonitor* tabela() const { return w->getTabelaMonitor(); }

    QMenu* menuRelatorios() const
    {
        for (QAction* a : w->menuBar()->actions())
            if (a->menu() && a->text() == QString::fromUtf8("&Relatórios"))
                return a->menu();
        return nullptr;
    }

    QMenu* submenuJornada() const
    {
        for (QAction* a : w->getMenuCadastro()->actions())
            if (a->menu() && a->text() == QStringLiteral("&Jornada"))
                for (QAction* b : a->menu()->actions())
                    if (b->menu() && b->text() == QString::fromUtf8("&Relatórios"))
                        return b->menu();
        return nullptr;
    }

    // The entry of a report id in either menu.
    QAction* entrada(uint32_t reloid) const
    {
        QList<QAction*> todas = menuRelatorios()->actions();
        if (QMenu* j = submenuJornada())
            todas += j->actions();
        for (QAction* a : todas)
            if (a->data().toString() == QString::number(reloid))
                return a;
        return nullptr;
    }

    QList<testservice::Quadro> relatoriosPedidos() const
    {
        QList<testservice::Quadro> l;
        for (const testservice::Quadro& q : servico.quadros('C', 124))
            if (q.tipoConexao == testservice::TipoConexao::Report)
                l << q;
        return l;
    }
};

QStringList valoresDe(const testservice::Quadro& q, int n)
{
    QStringList v;
    for (int i = 0; i < n; ++i)
        v << q.bloco.lerTexto(quint8(3 + i));
    return v;
}

QList<uint32_t> ids(const QList<QAction*>& acoes, bool soVisiveis = false)
{
    QList<uint32_t> l;
    for (QAction* a : acoes)
        if (!soVisiveis || a->isVisible())
            l << a->data().toUInt();
    return l;
}

// Confirms a report window (after an optional change to it).
std::function<void(QDialog*)> confirmar(std::function<void(QDialog*)> mudar = nullptr)
{
    return [mudar](QDialog* d) {
        if (mudar)
            mudar(d);
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Ok"))
                b->click();
    };
}

} // namespace

class tst_janelarelatorio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    void menusDoCliente()
    {
        Sessao s;
        QVERIFY(s.entrar());
        QMenu* menu = s.menuRelatorios();
        QVERIFY(menu);
        // Sorted ignoring accents and case; report 12 asks for no entry.
        QCOMPARE(ids(menu->actions()), (QList<uint32_t>{23, 31, 49, 3, 218, 222, 2, 11, 15}));
        QMenu* jornada = s.submenuJornada();
        QVERIFY(jornada);
        QList<QAction*> j = jornada->actions();
        QCOMPARE(j.last()->text(), QString::fromUtf8("&Relatórios Gerados"));
        j.removeLast();
        QCOMPARE(ids(j, true), (QList<uint32_t>{43, 45, 47, 48, 50}));

        // Logoff and a new login: each report once.
        s.caixas.responder(QStringLiteral("&Sim"));
        s.w->logar();
        QCOMPARE(s.w->getEstadoLogin(), int(frmMain::Deslogado));
        operadorlogin::preencher(s.caixas, SENHA);
        s.w->logar();
        QTRY_COMPARE_WITH_TIMEOUT(s.w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QCOMPARE(ids(s.menuRelatorios()->actions()), (QList<uint32_t>{23, 31, 49, 3, 218, 222, 2, 11, 15}));
        QCOMPARE(s.submenuJornada()->actions().size(), 6);
    }

    void menusDaGerenciadora()
    {
        Sessao s;
        QVERIFY(s.entrar(true));
        QList<QAction*> j = s.submenuJornada()->actions();
        j.removeLast();
        QCOMPARE(ids(j, true), (QList<uint32_t>{43}));
    }

    void menusDoModoConfiguracao()
    {
        Sessao s;
        QVERIFY(s.entrar(false, true));
        QCOMPARE(ids(s.menuRelatorios()->actions()), (QList<uint32_t>{23, 31, 49, 3, 218, 222, 11, 15}));
        if (QMenu* jornada = s.submenuJornada())
            QCOMPARE(ids(jornada->actions()), (QList<uint32_t>{45}));
    }

    // Report 48 left untouched: values 2 and 3 exchanged, then the twenty panel values
    // for a customer, none for a managing company.
    void jornadaConsolidado_data()
    {
        QTest::addColumn<bool>("gerenciadora");
        QTest::newRow("cliente") << false;
        QTest::newRow("gerenciadora") << true;
    }

    void jornadaConsolidado()
    {
        QFETCH(bool, gerenciadora);
        Sessao s;
        QVERIFY(s.entrar(gerenciadora));
        QAction* acao = s.entrada(48);
        QVERIFY(acao);
        QString motorista;
        QStringList formatos;
        s.caixas.aoAbrir(confirmar([&](QDialog* d) {
            const QList<QComboBox*> combos = d->findChildren<QComboBox*>();
            for (QComboBox* c : combos) {
                if (c->itemText(0) == QStringLiteral("html") || c->itemText(0) == QStringLiteral("pdf"))
                    for (int i = 0; i < c->count(); ++i)
                        formatos << c->itemText(i);
                if (c->itemText(0) != QStringLiteral("Selecione um grupo de motoristas") && c->count() > 0
                    && c->itemData(0).type() == QVariant::Int && motorista.isEmpty()
                    && c->itemText(0) != QString::fromUtf8("Não considerar feriados"))
                    motorista = c->itemData(0).toString();
            }
        }));
        s.tabela()->montarJanRelatorio(acao);
        QTRY_COMPARE_WITH_TIMEOUT(s.relatoriosPedidos().size(), 1, 20000);
        QCOMPARE(formatos, (QStringList{QStringLiteral("pdf"), QStringLiteral("csv")}));
        const testservice::Quadro q = s.relatoriosPedidos().first();
        QCOMPARE(q.bloco.lerU32(0), 48u);
        QCOMPARE(q.bloco.lerU32(1), 0u);
        QCOMPARE(q.bloco.lerU8(2), quint8(2));
        const int n = gerenciadora ? 4 : 24;
        const QStringList v = valoresDe(q, n);
        QCOMPARE(v.at(2), motorista);
        QCOMPARE(v.at(3), QStringLiteral("0"));
        // Ids and format, the values, then the four trailing elements.
        QCOMPARE(int(q.bloco.quantidade()), 3 + n + 4);
        if (gerenciadora)
            return;
        const QStringList extras = v.mid(4);
        QStringList esperado{QStringLiteral("false"), QStringLiteral("0"),
                             QStringLiteral("{08:48,08:48,08:48,08:48,08:48,00:00,null}")};
        for (int i = 0; i < 10; ++i)
            esperado << QStringLiteral("false");
        esperado << QStringLiteral("true");
        for (int i = 0; i < 6; ++i)
            esperado << QStringLiteral("false");
        QCOMPARE(extras, esperado);
        QVERIFY(q.bruto.contains(QByteArray("{08:48,08:48,08:48,08:48,08:48,00:00,null}")));
    }

    void cancelarNadaEnvia()
    {
        Sessao s;
        QVERIFY(s.entrar());
        s.caixas.aoAbrir([](QDialog* d) { d->reject(); });
        s.tabela()->montarJanRelatorio(s.entrada(11));
        QCOMPARE(s.tabela()->getPedidoRelatorio().tipo, 0);
    }

    // A failed check shows its message and opens the window again, empty.
    void verificacoes_data()
    {
        QTest::addColumn<uint32_t>("reloid");
        QTest::addColumn<int>("deslocamentoDias");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("31 dias") << 11u << 33 << QString::fromUtf8("Limite de dias para geração do relatório é 31 dias.");
        QTest::newRow("6 meses") << 45u << -190 << QString::fromUtf8("Limite de tempo para geração do relatório é 6 meses.");
        QTest::newRow("grupo") << 50u << 0 << QString::fromUtf8(" Selecione um grupo de motoristas.");
    }

    void verificacoes()
    {
        QFETCH(uint32_t, reloid);
        QFETCH(int, deslocamentoDias);
        QFETCH(QString, mensagem);
        Sessao s;
        QVERIFY(s.entrar());
        QDateTime segundaDepois;
        s.caixas.aoAbrir(confirmar([&](QDialog* d) {
            QList<QDateTimeEdit*> datas = d->findChildren<QDateTimeEdit*>();
            QDateTimeEdit* alvo = datas.value(reloid == 45 ? 0 : 1);
            if (alvo && deslocamentoDias)
                alvo->setDateTime(alvo->dateTime().addDays(deslocamentoDias));
        }));
        s.caixas.aoAbrir([&](QDialog* d) {
            const QList<QDateTimeEdit*> datas = d->findChildren<QDateTimeEdit*>();
            if (!datas.isEmpty())
                segundaDepois = datas.first()->dateTime();
            d->reject();
        });
        s.tabela()->montarJanRelatorio(s.entrada(reloid));
        QVERIFY(s.caixas.pendentes() == 0);
        bool visto = false;
        for (const ModalBoxes::Caixa& c : s.caixas.caixas())
            if (c.texto == QString::fromUtf8("Não foi possível gerar o relatório. \n") + mensagem)
                visto = true;
        QVERIFY(visto);
        QVERIFY(segundaDepois.isValid());
        QCOMPARE(s.relatoriosPedidos().size(), 0);
    }

    // More than 15 vehicles for the route-guidance embark report: refused, the window opens again.
    void limiteDeVeiculos()
    {
        Sessao s;
        s.veiculos = 16;
        // A managing company sees every customer's vehicles at once.
        QVERIFY(s.entrar(true));
        int marcados = 0;
        s.caixas.aoAbrir(confirmar([&](QDialog* d) {
            for (QListWidget* l : d->findChildren<QListWidget*>()) {
                if (l->count() < 16)
                    continue;
                for (int i = 0; i < l->count(); ++i)
                    l->item(i)->setSelected(true);
                marcados = l->count();
            }
        }));
        bool reaberta = false;
        s.caixas.aoAbrir([&](QDialog* d) {
            reaberta = true;
            d->reject();
        });
        s.tabela()->montarJanRelatorio(s.entrada(49));
        QCOMPARE(marcados, 16);
        QVERIFY(reaberta);
        bool visto = false;
        for (const ModalBoxes::Caixa& c : s.caixas.caixas())
            visto |= c.texto == QString::fromUtf8("Não foi possível gerar o relatório. \nLimite de veiculos é 15.");
        QVERIFY(visto);
        QCOMPARE(s.relatoriosPedidos().size(), 0);
    }

    // The "EXIBIR" audit record follows a report only for an e-mail login.
    void rastreabilidade_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<int>("registros");
        QTest::newRow("e-mail") << QStringLiteral("operador@vorlak.com.br") << 1;
        QTest::newRow("nome") << QStringLiteral("Operador") << 0;
    }

    void rastreabilidade()
    {
        QFETCH(QString, usuario);
        QFETCH(int, registros);
        Sessao s;
        s.usuario = usuario;
        QVERIFY(s.entrar());
        s.servico.limparQuadros();
        s.tabela()->reportGetRelatorio(11, 0, QStringLiteral("s"), {QStringLiteral("um")}, 1);
        QTRY_COMPARE_WITH_TIMEOUT(s.relatoriosPedidos().size(), 1, 20000);
        if (registros) {
            QTRY_COMPARE_WITH_TIMEOUT(s.servico.quadros('C', 449).size(), 1, 20000);
            QVERIFY(s.servico.quadros('C', 449).first().bruto.contains("EXIBIR"));
        }
        // A record would be written on the principal connection before a keep-alive written after it.
        s.w->getTimerKeepAlive()->stop();
        s.servico.limparQuadros();
        s.w->getTcpPrincipal()->keepAlive(&s.servico);
        QTRY_VERIFY_WITH_TIMEOUT(!s.servico.quadros('K', -1).isEmpty(), 20000);
        QCOMPARE(s.servico.quadros('C', 449).size(), 0);
    }

    // Report 50 with a driver chosen asks before it goes; "&Não" opens the window again.
    void pergunta50()
    {
        Sessao s;
        QVERIFY(s.entrar());
        s.caixas.aoAbrir(confirmar([](QDialog* d) {
            for (QComboBox* c : d->findChildren<QComboBox*>())
                if (c->itemText(0) == QStringLiteral("Todos") && c->count() > 1)
                    c->setCurrentIndex(1);
        }));
        s.caixas.responder(QString::fromUtf8("&Não"));
        bool reaberta = false;
        s.caixas.aoAbrir([&](QDialog* d) {
            reaberta = true;
            d->reject();
        });
        s.tabela()->montarJanRelatorio(s.entrada(50));
        QVERIFY(reaberta);
        bool perguntou = false;
        for (const ModalBoxes::Caixa& c : s.caixas.caixas())
            perguntou |= c.titulo == QString::fromUtf8("Não há dados calculados para os parâmetros");
        QVERIFY(perguntou);
        QCOMPARE(s.relatoriosPedidos().size(), 0);
    }

    // Entries that stand for a service command send that command for the vehicle.
    void entradasDeComando()
    {
        Sessao s;
        QVERIFY(s.entrar());
        const uint32_t veiculo = s.servico.frota().veiculos.first().veioid;
        s.servico.limparQuadros();
        s.tabela()->montarJanRelatorio(s.entrada(218), veiculo);
        s.tabela()->montarJanRelatorio(s.entrada(222), veiculo);
        s.tabela()->montarJanRelatorio(s.entrada(3), veiculo);
        QTRY_COMPARE(s.servico.quadros('C', 218).size(), 1);
        QTRY_COMPARE(s.servico.quadros('C', 222).size(), 1);
        QTRY_COMPARE(s.servico.quadros('C', 82).size(), 1);
        QCOMPARE(s.servico.quadros('C', 218).first().bloco.lerU32(0), veiculo);
        QCOMPARE(s.servico.quadros('C', 82).first().bloco.lerU32(0), veiculo);
        // The two answers open their windows.
        // The point-group window has no meta-object of its own: look it up by its C++ type.
        auto grupos = [&s] {
            QList<frmRelatorioGrupoPontosAtual*> l;
            for (QDialog* d : s.tabela()->findChildren<QDialog*>())
                if (auto* g = dynamic_cast<frmRelatorioGrupoPontosAtual*>(d))
                    l << g;
            return l;
        };
        QTRY_COMPARE(grupos().size(), 1);
        QTRY_COMPARE(s.tabela()->findChildren<frmRelatorioMotoristasEmbarcados*>().size(), 1);
        auto* motoristas = s.tabela()->findChild<frmRelatorioMotoristasEmbarcados*>();
        QVERIFY(motoristas->isVisible());
        QVERIFY(motoristas->rotuloMotoristas()->text().endsWith(s.servico.frota().veiculos.first().veiplaca + ":"));
        QVERIFY(!motoristas->rotuloStatus()->text().isEmpty());
        QVERIFY(grupos().first()->rotulo()->text().startsWith("Layout: "));
        s.caixas.aoAbrir(confirmar());
        s.tabela()->montarJanRelatorio(s.entrada(15));
        QTRY_COMPARE(s.servico.quadros('C', 15).size(), 1);
    }

    // Two quick requests send only the second; another requester's connection is ignored.
    void estradaDoPedido()
    {
        Sessao s;
        QVERIFY(s.entrar());
        qRegisterMetaType<tcpClient*>("tcpClient*");
        QSignalSpy prontas(s.w->getComandos(), &comandos::reportOk);
        s.tabela()->reportGetRelatorio(11, 0, QStringLiteral("s"), {QStringLiteral("um")}, 1);
        s.tabela()->reportGetRelatorio(12, 0, QStringLiteral("ss"), {QStringLiteral("a"), QStringLiteral("b")}, 2);
        QTRY_COMPARE_WITH_TIMEOUT(s.relatoriosPedidos().size(), 1, 20000);
        const testservice::Quadro q = s.relatoriosPedidos().first();
        QCOMPARE(q.bloco.lerU32(0), 12u);
        QCOMPARE(valoresDe(q, 2), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

        QObject outro;
        const int antes = prontas.size();
        s.w->report(&outro);
        QTRY_VERIFY_WITH_TIMEOUT(prontas.size() > antes, 20000);
        s.tabela()->reportGetRelatorio(13, 0, QStringLiteral("s"), {QStringLiteral("tres")}, 1);
        QTRY_COMPARE_WITH_TIMEOUT(s.relatoriosPedidos().size(), 2, 20000);
        QCOMPARE(s.relatoriosPedidos().last().bloco.lerU32(0), 13u);
    }

    // An event video without a token: one 466 on the principal connection, then the
    // viewer page from the endpoint the answer names, shown in a browser window.
    void videoDeEvento()
    {
        QFile crt(QStringLiteral(FIXTURES_HTTP_DIR "servidor.crt"));
        QVERIFY(crt.open(QIODevice::ReadOnly));
        WinHttpHelper::setCertificadosCaExtras({QSslCertificate(crt.readAll())});
        QList<QStringList> lancamentos;
        Navegador::setLancador([&](const QString&, const QStringList& a) {
            lancamentos << a;
            return true;
        });
        ServidorHttp pagina(true);
        pagina.script = [](int, const QByteArray&) { return respostaHttp("200 OK", "<html>v</html>"); };
        Sessao s;
        s.servico.setTokenVideo(QStringLiteral("tokE2E"), QStringLiteral("Bearer"), 3600, pagina.base());
        QVERIFY(s.entrar());
        s.servico.limparQuadros();
        s.tabela()->abrirVideoPorRef(QStringLiteral("videoevento://ev7"));
        s.tabela()->abrirVideoPorRef(QStringLiteral("videoevento://ev7"));
        QTRY_COMPARE_WITH_TIMEOUT(lancamentos.size(), 1, 20000);
        Navegador::setLancador(nullptr);
        WinHttpHelper::setCertificadosCaExtras({});
        QCOMPARE(s.servico.quadros('C', 466).size(), 1);
        QCOMPARE(pagina.linhaPedido(0), QByteArray("GET /video_viewer/ev7 HTTP/1.1"));
        QCOMPARE(pagina.cabecalho(0, "Authorization"), QByteArray("Bearer tokE2E"));
        QVERIFY(lancamentos.first().value(1).startsWith(QStringLiteral("--app=file://") + s.tabela()->pastaVideos()));
    }
};

QTEST_MAIN(tst_janelarelatorio)
#include "tst_janelarelatorio.moc"
