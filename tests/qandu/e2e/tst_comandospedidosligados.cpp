// The monitor table's simple requests from the vehicle menu, in the main window logged in
// against the test service: the recorded frames, what the operator gets from each answer
// (popups, the notes window), the map centred with the grid filtered, and the chat page.
#include <QAction>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

#include "sessaocomandos.h"
#include "admin_ligacao.h"
#include "commands/smenudefuncoes.h"
#include "state/cliconf.h"
#include "frota.h"
#include "link/tcpclient.h"
#include "mainwindow/frmchatlogin.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-pedidos");
// Command fleet: generic without a terminal, Kx71 with the Kx61/AVL keypad and a satellite
// unit, class 34 with a Zolb keypad on serial port 0.
const quint32 GENERICO = 9001;
const quint32 KX71 = 9002;
const quint32 ZOLB = 9006;

constexpr quint64 bit(int n) { return quint64(1) << n; }

QString hexDe(const Quadro& q, const QString& modelo)
{
    return QString::fromLatin1(quadroHex(modelo, q.ticket).toHex(' '));
}

class Abertos : public QObject
{
    Q_OBJECT
public:
    Abertos() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "abrir"); }
    ~Abertos() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> urls;
public slots:
    void abrir(const QUrl& url) { urls << url; }
};

} // namespace

class tst_comandospedidosligados : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    std::unique_ptr<ModalBoxes> caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;

    tabelaMonitor* monitor() const { return w->getTabelaMonitor(); }

    bool escolherVeiculo(quint32 veioid)
    {
        monitor()->removerFiltro();
        const int alvo = monitor()->linhaDoVeiculo(veioid);
        for (int v = 0; alvo >= 0 && v < monitor()->model()->rowCount(); ++v) {
            monitor()->setCurrentIndex(monitor()->model()->index(v, 0));
            if (monitor()->currentRow() == alvo)
                return true;
        }
        return false;
    }

    QAction* entrada(quint32 veioid, const char* nome)
    {
        return monitor()->montarMenuFuncoes(veioid)->findChild<QAction*>(QLatin1String(nome));
    }

    // Codes of the vehicle requests the principal connection sent before a barrier request (routes, 26).
    QList<int> codigosAteBarreira()
    {
        w->getTcpPrincipal()->getRotas(nullptr);
        if (!servico.esperarQuadro('C', 26, 10000))
            return {-1};
        // Requests about a vehicle of the command fleet: the login's own registers may still be going out.
        QList<int> r;
        for (const Quadro& c : servico.quadros('C')) {
            const quint32 veioid = c.bloco.lerU32(0);
            if (c.tipoConexao == testservice::TipoConexao::Principal && veioid >= GENERICO && veioid < GENERICO + 100)
                r << c.codigo;
        }
        return r;
    }

    // Waits for a box of that title whose text holds the text; boxes of earlier answers may come first.
    bool viu(const QString& titulo, const QString& texto)
    {
        const auto achou = [&] {
            for (const ModalBoxes::Caixa& c : caixas->caixas())
                if (c.titulo == titulo && c.texto.contains(texto))
                    return true;
            return false;
        };
        QElapsedTimer t;
        t.start();
        while (!achou() && t.elapsed() < 10000)
            QTest::qWait(10);
        if (!achou())
            for (const ModalBoxes::Caixa& c : caixas->caixas())
                qWarning("%s: %s", qPrintable(c.titulo), qPrintable(c.texto));
        return achou();
    }

    // Triggers the entry and waits for the request of that code.
    bool enviar(quint32 veioid, const char* nome, int codigo, Quadro* q)
    {
        QAction* a = entrada(veioid, nome);
        if (!a)
            return false;
        a->trigger();
        return servico.esperarQuadro('C', codigo, 10000, q);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        caixas.reset(new ModalBoxes);
        testservice::ParametrosFrota p;
        p.veiculos = 3;
        p.semente = 5;
        testservice::Frota f = testservice::Frota::gerar(p);
        testservice::acrescentarFrotaComandos(f);
        servico.setFrota(f);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        caixas->aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            if (!login) {
                d->reject();
                return;
            }
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(monitor()->linhaDoVeiculo(ZOLB) >= 0, 30000);
        QVERIFY(escolherVeiculo(GENERICO));
    }

    void cleanupTestCase()
    {
        w.reset();
        caixas.reset();
    }

    void init()
    {
        caixas->limpar();
        conf.setPermissaoComando(~quint64(0));
        QVERIFY(escolherVeiculo(GENERICO));
        servico.limparQuadros();
    }

    // The terminal's current layout: Zolb on port 0 asks 103, anything else 64; the answer
    // reaches the operator as a box.
    void layoutAtual_data()
    {
        QTest::addColumn<quint32>("veiculo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Zolb na porta 0") << ZOLB << 0x67 << "Layout Zolb"
                                        << QString::fromUtf8("Nenhum layout Zolb embarcado no ve\u00ed\u00adculo CMD9006.");
        QTest::newRow("Kx61") << KX71 << 0x40 << "Layout Atual" << QString::fromUtf8("Layout Kx61 Padrão");
        QTest::newRow("sem terminal") << GENERICO << 0x40 << "Layout Atual"
                                      << QStringLiteral("Nenhum layout de teclado embarcado.");
    }
    void layoutAtual()
    {
        QFETCH(quint32, veiculo);
        QFETCH(int, codigo);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        Quadro q;
        QVERIFY(enviar(veiculo, "actGetLayoutAtual", codigo, &q));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 hexDe(q, QStringLiteral("43 %1 00 tt tt 01 00 04 00 ").arg(codigo, 2, 16, QLatin1Char('0'))
                              + hexVeiculo(veiculo)));
        QVERIFY(viu(titulo, texto));
        QCOMPARE(codigosAteBarreira(), QList<int>{codigo});
    }

    // The AVL layout is asked only of a vehicle with a satellite unit.
    void layoutAvlSoComSatelite()
    {
        QVERIFY(escolherVeiculo(ZOLB));
        monitor()->cmdGetLayoutAtualAvl();
        QCOMPARE(codigosAteBarreira(), QList<int>());
        QCOMPARE(caixas->quantidade(), 0);

        servico.limparQuadros();
        Quadro q;
        QVERIFY(enviar(KX71, "actGetLayoutAtualAvl", 121, &q));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')), hexDe(q, "43 79 00 tt tt 01 00 04 00 " + hexVeiculo(KX71)));
        QVERIFY(caixas->esperar(1, 10000));   // the answer's box or window
    }

    // Group and embedded action: the popups of the main window.
    void grupoEAcaoAtuais_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("grupo") << QByteArray("cmdGetGrupoAtual") << 82 << "Grupo Atual" << "Grupo 9001";
        QTest::newRow("ação embarcada") << QByteArray("cmdGetAcaoEmbarcadaAtual") << 90
                                        << QString::fromUtf8("Ação Embarcada Atual")
                                        << QString::fromUtf8("Nenhuma Ação Embarcada.");
    }
    void grupoEAcaoAtuais()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, codigo);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        servico.teclados().embarcadoAcao.remove(GENERICO);
        QVERIFY(QMetaObject::invokeMethod(monitor(), slot.constData()));
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', codigo, 10000, &q));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 hexDe(q, QStringLiteral("43 %1 00 tt tt 01 00 04 00 ").arg(codigo, 2, 16, QLatin1Char('0'))
                              + hexVeiculo(GENERICO)));
        QVERIFY(viu(titulo, texto));
    }

    // Notes untouched ask for 10, and the answer opens the notes window.
    void notas()
    {
        QStringList linhas;
        caixas->aoAbrir([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
        caixas->aoAbrir([&linhas](QDialog* d) {
            if (auto* texto = d->findChild<QTextEdit*>())
                linhas = texto->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("&Sair"))
                    b->click();
        });
        Quadro q;
        QVERIFY(enviar(KX71, "actGetNotas", 58, &q));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 hexDe(q, "43 3A 00 tt tt 02 00 04 00 " + hexVeiculo(KX71) + " 01 04 00 0A 00 00 00"));
        QTRY_VERIFY_WITH_TIMEOUT(!linhas.isEmpty(), 10000);
        QVERIFY2(linhas.join(QLatin1Char(' ')).contains(QStringLiteral("Texto 0 do veículo 9002")),
                 qPrintable(linhas.join(QLatin1Char('|'))));
    }

    // Confirmed requests and the panic test go out on "&Sim" with the menu's vehicle.
    void confirmados_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("modelo");
        QTest::newRow("pausar GPRS") << QByteArray("actPausarGprs") << 10 << "43 0A 00 tt tt 01 00 04 00 %1";
        QTest::newRow("pânico teste") << QByteArray("actPanicoTeste") << 337
                                      << "43 51 01 tt tt 02 00 04 00 %1 01 07 00 \"CMD9002\"";
    }
    void confirmados()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(int, codigo);
        QFETCH(QString, modelo);
        caixas->responder(QStringLiteral("&Sim"));
        Quadro q;
        QVERIFY(enviar(KX71, entrada.constData(), codigo, &q));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')), hexDe(q, modelo.arg(hexVeiculo(KX71))));
        QCOMPARE(codigosAteBarreira(), QList<int>{codigo});
    }

    // Masking asks and sends nothing; the position request needs command right 7.
    void semEnvio()
    {
        caixas->responder(QStringLiteral("&Sim"));
        entrada(KX71, "actMascaramentoEntradas")->trigger();
        QCOMPARE(caixas->quantidade(), 1);
        conf.setPermissaoComando(~quint64(0) & ~bit(7));
        entrada(KX71, "actLast")->trigger();
        QCOMPARE(caixas->quantidade(), 2);
        QCOMPARE(caixas->ultima().titulo, QString::fromUtf8("Restrição"));
        QCOMPARE(caixas->ultima().texto, QString::fromUtf8("Permissão negada!"));
        QCOMPARE(codigosAteBarreira(), QList<int>());

        conf.setPermissaoComando(bit(7));
        Quadro q;
        QVERIFY(enviar(KX71, "actLast", 7, &q));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')), hexDe(q, "43 07 00 tt tt 01 00 04 00 " + hexVeiculo(KX71)));
    }

    // "Ver posição no mapa" centres the docked map on the vehicle and keeps its rows only.
    void verNoMapa()
    {
        const dadosVeiculo_posicao p = conf.getVeiculo_posicao(KX71);
        QVERIFY(p.getVeiplatitude() != 0.0);
        entrada(KX71, "actVerMapa")->trigger();
        const sMapaServidor* s = w->getMapa()->getServidorAtual();
        QCOMPARE(s->CY, p.getVeiplatitude());
        QCOMPARE(s->CX, p.getVeiplongitude());
        QVERIFY(s->Z <= 1220);
        int visiveis = 0;
        for (int r = 0; r < monitor()->rowCount(); ++r)
            if (!monitor()->isRowHidden(r)) {
                ++visiveis;
                QVERIFY(monitor()->item(r, monitor()->coluna(tabelaMonitor::COL_PLACA))->text().contains(QStringLiteral("CMD9002")));
            }
        QCOMPARE(visiveis, 1);
        QCOMPARE(codigosAteBarreira(), QList<int>());
        monitor()->removerFiltro();
    }

    // The chat entry opens the web chat page through the desktop's link handler.
    void chat()
    {
        Abertos abertos;
        entrada(KX71, "actChatOnline")->trigger();
        QCOMPARE(abertos.urls.size(), 1);
        QCOMPARE(abertos.urls.first().toString(), w->getChatLogin()->getEndereco());
        QCOMPARE(codigosAteBarreira(), QList<int>());
    }
};

QTEST_MAIN(tst_comandospedidosligados)
#include "tst_comandospedidosligados.moc"
