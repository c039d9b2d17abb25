// The windows the main window opens on answers never hold the principal connection or the
// popup queue, logged in against the test service offscreen: an answer that comes behind a
// report answer is delivered while the report window is open, no request is given up while
// one is open, and a popup closed while one is open leads to the next popup.
#include <QtTest>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"
#include "teclados.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-recepcao");

// The report window on screen: the one showing the report's text view.
QDialog* janelaRelatorio()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d && d->isVisible() && d->findChild<QTextEdit*>(QStringLiteral("txtRelatorio")))
            return d;
    }
    return nullptr;
}

QMessageBox* caixaComTitulo(const QString& titulo)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* c = qobject_cast<QMessageBox*>(w);
        if (c && c->isVisible() && c->windowTitle() == titulo)
            return c;
    }
    return nullptr;
}

// Runs passo every 20 ms from the event loop, whatever loop runs it, until it returns true.
class Vigia : public QObject
{
public:
    explicit Vigia(std::function<bool()> passo)
        : passo(std::move(passo))
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            if (!feito && this->passo())
                feito = true;
        });
        timer.start(20);
    }
    bool feito = false;

private:
    std::function<bool()> passo;
    QTimer timer;
};

} // namespace

class tst_frmmainrecepcao : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    std::unique_ptr<ModalBoxes> caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    uint32_t veiculo = 0;

    tcpClient* principal() const { return w->getTcpPrincipal(); }
    tabelaMonitor* monitor() const { return w->getTabelaMonitor(); }

    // Asks a report for the monitor table: the window opens on its answer.
    void pedirRelatorio(int codigo)
    {
        switch (codigo) {
        case 58:
            principal()->getNotas(monitor(), veiculo, 10);
            break;
        case 78:
            principal()->relatorioMensagens(monitor(), veiculo, "2024-01-01 00:00:00", "2024-02-01 00:00:00", 10);
            break;
        case 80:
            principal()->relatorioOperacao(monitor(), veiculo, "2024-01-01 00:00:00", "2024-02-01 00:00:00", 10);
            break;
        case 81:
            principal()->relatorioLoginOnline(monitor());
            break;
        default:
            principal()->executarComando(monitor(), 346, veiculo);
        }
    }

    // The ticket of the newest request of this code the service received.
    int ultimoTicket(quint16 codigo) const
    {
        const QList<testservice::Quadro> pedidos = servico.quadros('C', codigo);
        return pedidos.isEmpty() ? -1 : pedidos.last().ticket;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(8);
        servico.setSemente(11);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        {
            QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            s.clear();
            s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
            s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
            s.setValue(QStringLiteral("janLogin/login"), LOGIN);
            s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        }
        caixas = std::make_unique<ModalBoxes>();
        caixas->aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        veiculo = servico.frota().veiculos.first().veioid;
        QVERIFY(veiculo != 0);
    }

    void cleanupTestCase()
    {
        w.reset();
        caixas.reset();
    }

    void init()
    {
        if (caixas)
            caixas->limpar();
    }

    // The report's answer and the next one come in one piece: the next is delivered while
    // the report window is open, not when it closes.
    void segundaRespostaComJanelaAberta_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::newRow("notas") << 58;
        QTest::newRow("mensagens") << 78;
        QTest::newRow("operação") << 80;
        QTest::newRow("logins online") << 81;
        QTest::newRow("teste de pânico") << 346;
    }
    void segundaRespostaComJanelaAberta()
    {
        QFETCH(int, codigo);
        QVERIFY(caixas);
        QVERIFY(!janelaRelatorio());
        const int conexao = servico.conexao(testservice::TipoConexao::Principal);
        QVERIFY(conexao > 0);

        // The second request is another window's: its answer opens nothing.
        QObject outro;
        int ticketOutro = -1;
        bool entregue = false;
        bool abertaNaEntrega = false;
        connect(w->getComandos(), &comandos::getNotasOk, &outro,
                [&](uint16_t ticket, QStringList, QStringList, QStringList) {
                    if (int(ticket) != ticketOutro)
                        return;
                    entregue = true;
                    abertaNaEntrega = janelaRelatorio() != nullptr;
                });

        QVERIFY(servico.congelar(conexao, 0));
        const int antes = servico.quadros('C').size();
        pedirRelatorio(codigo);
        principal()->getNotas(&outro, veiculo, 10);
        QTRY_VERIFY_WITH_TIMEOUT(servico.quadros('C').size() >= antes + 2, 10000);
        ticketOutro = ultimoTicket(58);
        QVERIFY(ticketOutro >= 0);

        // The report window is left open; it is closed once the second answer came, or
        // after a long while, so that a window holding the connection lets the test end.
        caixas->aoAbrir([](QDialog*) {});
        QElapsedTimer relogio;
        relogio.start();
        bool vista = false;
        Vigia vigia([&] {
            QDialog* janela = janelaRelatorio();
            vista = vista || janela;
            if (janela && (entregue || relogio.elapsed() > 15000))
                janela->close();
            return vista && entregue && !janelaRelatorio();
        });
        QVERIFY(servico.descongelar(conexao) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(vigia.feito, 40000);
        QVERIFY(vista);
        QVERIFY2(abertaNaEntrega, "the second answer waited for the report window to close");
    }

    // While a report window stays open the connection keeps reading: requests asked
    // meanwhile are answered and none is given up.
    void nenhumPedidoAbandonadoComJanelaAberta()
    {
        QVERIFY(caixas);
        QVERIFY(!janelaRelatorio());
        QSignalSpy abandonados(principal(), &tcpClient::pedidoAbandonado);
        QSignalSpy semResposta(principal(), &tcpClient::pedidoSemResposta);
        const int prazo = principal()->getPrazoQuadro();
        principal()->setPrazoQuadro(3000);

        QObject outro;
        int pedidos = 0;
        int respostas = 0;
        int respostasComJanela = 0;
        connect(w->getComandos(), &comandos::getNotasOk, &outro,
                [&](uint16_t ticket, QStringList, QStringList, QStringList) {
                    if (conf.getComando(ticket).solicitante != &outro)
                        return;
                    ++respostas;
                    if (janelaRelatorio())
                        ++respostasComJanela;
                });

        caixas->aoAbrir([](QDialog*) {});
        QElapsedTimer relogio;
        bool vista = false;
        Vigia vigia([&] {
            QDialog* janela = janelaRelatorio();
            if (janela && !vista) {
                vista = true;
                relogio.start();
            }
            if (!vista)
                return false;
            // A request every second for four seconds, then the window stays open past
            // twice the deadline of the last one.
            if (janela && pedidos < 5 && relogio.elapsed() >= pedidos * 1000) {
                ++pedidos;
                principal()->getNotas(&outro, veiculo, 10);
            }
            if (janela && relogio.elapsed() > 11000)
                janela->close();
            return !janelaRelatorio();
        });
        principal()->relatorioLoginOnline(monitor());
        QTRY_VERIFY_WITH_TIMEOUT(vigia.feito, 40000);
        principal()->setPrazoQuadro(prazo);
        QVERIFY(vista);
        QCOMPARE(pedidos, 5);
        QVERIFY2(abandonados.isEmpty(), qPrintable(abandonados.isEmpty() ? QString()
                                                                          : abandonados.first().at(2).toString()));
        QVERIFY(semResposta.isEmpty());
        QCOMPARE(respostasComJanela, pedidos);
        QCOMPARE(respostas, pedidos);
    }

    // A popup on screen, then an answer opens a window: the popup stays on top, and closing
    // it shows the next popup while that window is still open, whether it is a report window or a window run
    // with a loop of its own after the answer's pass. The boxes are handled here, not by the
    // helper, so that nothing but the test closes them.
    void popupSeguinteComJanelaAberta_data()
    {
        QTest::addColumn<bool>("comLaco");
        QTest::newRow("relatório de logins online") << false;
        QTest::newRow("layout Wrp8 atual") << true;
    }
    void popupSeguinteComJanelaAberta()
    {
        QFETCH(bool, comLaco);
        caixas.reset();
        QVERIFY(!janelaRelatorio());
        QCOMPARE(w->getPopupsPendentes(), 0);
        testservice::CadastrosTeclado& teclados = servico.teclados();
        QVERIFY(!teclados.wrp8.isEmpty());
        teclados.embarcadoWrp8.insert(veiculo, teclados.wrp8.at(0).oid);
        const auto janela = [comLaco]() -> QWidget* {
            if (!comLaco)
                return janelaRelatorio();
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && qstrcmp(t->metaObject()->className(), "frmLayoutAtualWrp8") == 0)
                    return t;
            return nullptr;
        };
        const QString tituloA = QStringLiteral("Alarme A");
        const QString tituloB = QStringLiteral("Alarme B");

        int estado = 0;
        bool popupPorCima = false;
        bool seguinteComJanela = false;
        QElapsedTimer relogio;
        Vigia vigia([&] {
            switch (estado) {
            case 0:
                if (caixaComTitulo(tituloA)) {
                    if (comLaco)
                        principal()->getLayoutAtualWrp8(monitor(), veiculo);
                    else
                        principal()->relatorioLoginOnline(monitor());
                    estado = 1;
                }
                return false;
            case 1: {
                QMessageBox* a = caixaComTitulo(tituloA);
                if (!a || !janela())
                    return false;
                if (!relogio.isValid())
                    relogio.start();
                // The operator can close the popup: it is the modal window on top, not one
                // held under the window opened after it.
                const bool porCima = QApplication::activeModalWidget() == a;
                if (!porCima && relogio.elapsed() < 10000)
                    return false;
                popupPorCima = porCima;
                w->novoEvento(8, QVariantList{tituloB, QStringLiteral("segundo")});
                a->button(QMessageBox::Ok)->click();
                relogio.restart();
                estado = 2;
                return false;
            }
            default:
                if (QMessageBox* b = caixaComTitulo(tituloB)) {
                    seguinteComJanela = janela() != nullptr;
                    b->button(QMessageBox::Ok)->click();
                    if (QWidget* aberta = janela())
                        aberta->close();
                    return true;
                }
                // A window that holds the queue is closed after a long while.
                if (relogio.elapsed() > 15000)
                    if (QWidget* aberta = janela())
                        aberta->close();
                return false;
            }
        });
        w->novoEvento(8, QVariantList{tituloA, QStringLiteral("primeiro")});
        QTRY_VERIFY_WITH_TIMEOUT(vigia.feito, 40000);
        QVERIFY2(popupPorCima, "the popup stayed under the window opened after it");
        QVERIFY2(seguinteComJanela, "the next popup waited for the window to close");
        QTRY_COMPARE(w->getPopupsPendentes(), 0);
        QTRY_VERIFY(!janela());
    }
};

QTEST_MAIN(tst_frmmainrecepcao)
#include "tst_frmmainrecepcao.moc"
