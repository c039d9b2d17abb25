// The main window logs in from its login dialog against the test service, offscreen:
// the monitor table fills with the generated fleet, live positions update it, the event
// connection logs in with the principal's credentials, keep-alives go out after
// silence, and failures of either connection end the login.
#include <QSignalSpy>
#include <QtTest>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <memory>

#include "portafechada.h"
#include "state/cliconf.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "saida.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3gr3d0-login");

void configurar(quint16 porta)
{
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), porta);
    s.setValue(QStringLiteral("janLogin/login"), LOGIN);
    s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
}

// The operator types the password and presses Enter in the login dialog.
struct Operador
{
    Operador()
    {
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            // Deferred, so that boxes opened by the login can be answered.
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
    }
    ModalBoxes caixas;
};

int linhaDe(const tabelaMonitor* t, quint32 veioid)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 1) && t->item(r, 1)->data(Qt::UserRole).toUInt() == veioid)
            return r;
    return -1;
}

QList<testservice::Quadro> logins(const testservice::ServicoTeste& s, testservice::TipoConexao tipo)
{
    QList<testservice::Quadro> l;
    for (const testservice::Quadro& q : s.quadros('L'))
        if (q.tipoConexao == tipo)
            l << q;
    return l;
}

} // namespace

class tst_janelalogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    void loginPeloDialogo()
    {
        testservice::ServicoTeste servico;
        servico.setVeiculos(40);
        servico.setSemente(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        configurar(servico.porta());

        Operador operador;
        cliConf conf;
        auto w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        QSignalSpy avisos(w->getTcpPrincipal(), &tcpClient::novoEvento);
        // A short keep-alive period instead of the minute.
        w->getTcpPrincipal()->setIntervaloKeepAlive(300);
        if (w->getTimerKeepAlive()->isActive())
            w->getTimerKeepAlive()->start(300);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QCOMPARE(operador.caixas.quantidade(), 1);   // the login dialog, nothing else
        for (QWidget* janela : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QProgressDialog*>(janela) || !janela->isVisible(), "login progress still shown");
        QVERIFY(!w->getIpLocal().isEmpty());

        // One row per generated vehicle: customer, plate with its id, position date.
        const testservice::Frota& frota = servico.frota();
        const tabelaMonitor* tabela = w->getTabelaMonitor();
        QCOMPARE(tabela->rowCount(), frota.veiculos.size());
        QHash<quint32, QString> clientes;
        for (const testservice::ClienteFrota& c : frota.clientes)
            clientes.insert(c.clioid, c.clinome);
        QHash<quint32, QString> datas;
        for (const testservice::PosicaoFrota& p : frota.posicoes)
            datas.insert(p.veipveioid, p.veipdata);
        for (const testservice::VeiculoFrota& v : frota.veiculos) {
            const int r = linhaDe(tabela, v.veioid);
            QVERIFY2(r >= 0, qPrintable(v.veiplaca));
            QCOMPARE(tabela->item(r, 1)->text(), v.veiplaca);
            QCOMPARE(tabela->item(r, 0)->text(), clientes.value(v.veiclioid));
            if (datas.contains(v.veioid)) {
                QCOMPARE(tabela->item(r, 5)->text(),
                         conf.converterHorarioServidorLocal(datas.value(v.veioid), "yyyy-MM-dd HH:mm:ss"));
                QCOMPARE(tabela->item(r, 5)->data(Qt::UserRole).toUInt(), v.veioid);
            }
        }

        // The event connection logged in with the principal's user, login, password and zone.
        const auto principais = logins(servico, testservice::TipoConexao::Principal);
        const auto eventos = logins(servico, testservice::TipoConexao::Eventos);
        QCOMPARE(principais.size(), 1);
        QCOMPARE(eventos.size(), 1);
        for (quint8 i : {0, 1, 2, 7})
            QCOMPARE(eventos.first().bloco.valor(i), principais.first().bloco.valor(i));
        QCOMPARE(eventos.first().bloco.lerTexto(1), LOGIN);
        QCOMPARE(eventos.first().bloco.lerTexto(7), QString::fromLatin1(conf.getTimeZone().id()));
        QVERIFY(eventos.first().bloco.lerU16(4) != 0);

        // Every answer of the login was understood.
        for (const QList<QVariant>& a : avisos)
            QVERIFY2(a.at(0).toInt() != 8, qPrintable(a.at(1).toList().value(0).toString()));

        // A live position updates its row.
        testservice::PosicaoFrota p = frota.posicoes.first();
        p.veipdata = QStringLiteral("2031-02-03 04:05:06");
        QVERIFY(servico.enviarPosicao(p) >= 0);
        const int r = linhaDe(tabela, p.veipveioid);
        QTRY_COMPARE(tabela->item(r, 5)->text(), conf.converterHorarioServidorLocal(p.veipdata, "yyyy-MM-dd HH:mm:ss"));

        // Silence on the principal connection: a keep-alive goes out.
        testservice::Quadro k;
        QVERIFY(servico.esperarQuadro(
            [](const testservice::Quadro& q) {
                return q.tipo == 'K' && q.tipoConexao == testservice::TipoConexao::Principal;
            },
            5000, &k));
        QByteArray esperado("\x4B\x00\x00", 3);
        esperado += char(k.ticket & 0xFF);
        esperado += char(k.ticket >> 8);
        esperado += QByteArray("\x01\x00\x00\x00", 4);
        QCOMPARE(k.bruto.toHex(' '), esperado.toHex(' '));

        // A logged-in exit keeps the dialog's size, position, login and user; never the password.
        sairDaJanela(w.get(), operador.caixas);
        QVERIFY(!w->isVisible());
        w.reset();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        for (const char* chave : {"janLogin/size", "janLogin/pos", "janLogin/login", "janLogin/usuario"})
            QVERIFY2(s.contains(QString::fromLatin1(chave)), chave);
        QCOMPARE(s.value(QStringLiteral("janLogin/login")).toString(), LOGIN);
        QCOMPARE(s.value(QStringLiteral("janLogin/usuario")).toString(), QStringLiteral("Operador"));
        s.sync();
        QFile arquivo(s.fileName());
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QVERIFY(!arquivo.readAll().contains(SENHA.toLatin1()));
    }

    void portaRecusada()
    {
        const PortaFechada fechada;
        QVERIFY(fechada.porta() != 0);
        configurar(fechada.porta());
        Operador operador;
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        // The refusal comes from the event loop: the window does not wait for it.
        QTRY_COMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
        QVERIFY(operador.caixas.esperar(2));
        QCOMPARE(operador.caixas.quantidade(), 2);   // the login dialog, then one failure box
        QCOMPARE(operador.caixas.ultima().titulo, QStringLiteral("Falha na conexão"));
        QCOMPARE(w.getMotivoDesconexao(), 4);
        QVERIFY(w.getIpLocal().isEmpty());
    }

    // The service drops one of the connections once the login has finished or is
    // about to: the login ends, the value of the failure is kept.
    void quedas_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("motivo");
        QTest::addColumn<int>("caixas");
        QTest::newRow("principal fechada") << 0 << 1 << 2;
        QTest::newRow("eventos fechada no login") << 1 << 16 << 1;
        QTest::newRow("eventos recusada no login") << 2 << 0 << 2;
    }

    void quedas()
    {
        QFETCH(int, modo);
        QFETCH(int, motivo);
        QFETCH(int, caixas);
        testservice::ServicoTeste servico;
        servico.setVeiculos(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        if (modo == 1)
            servico.setFalhaEventos(testservice::FalhaEventos::Fechar);
        if (modo == 2)
            servico.setFalhaEventos(testservice::FalhaEventos::Recusar);
        QVERIFY(servico.iniciar());
        configurar(servico.porta());

        Operador operador;
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        if (modo == 0) {
            QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
            QVERIFY(servico.fecharPrincipal());
        }
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Deslogado), 60000);
        QVERIFY(operador.caixas.esperar(caixas));
        QCOMPARE(w.getMotivoDesconexao(), motivo);
        QCOMPARE(w.getTabelaMonitor()->rowCount(), 0);
        QVERIFY(!w.getTimerKeepAlive()->isActive());
        if (modo == 2)
            QCOMPARE(operador.caixas.ultima().texto, QStringLiteral("Conexao de eventos recusada."));
        // Clearing the registers asks nothing of the closed connections: no "Comando não
        // enviado" shown or waiting to be shown.
        QCOMPARE(w.getPopupsPendentes(), 0);
        for (const auto& caixa : operador.caixas.caixas())
            QVERIFY2(caixa.titulo != QStringLiteral("Comando não enviado"), qPrintable(caixa.texto));
    }
};

QTEST_MAIN(tst_janelalogin)
#include "tst_janelalogin.moc"
