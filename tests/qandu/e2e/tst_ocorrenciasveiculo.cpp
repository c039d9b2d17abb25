// The vehicle window's occurrences and refreshes end to end: the main window logged in
// against the test service offscreen, a vehicle with one alert, one free text and one
// macro message.
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "state/cliconf.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"
#include "testservice.h"
#include "vehicle/frmveiculo.h"
#include "vehicle/sframeevento.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-ocorrencias");

QByteArray hex(const char* texto) { return QByteArray::fromHex(texto); }

QByteArray u32le(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

QByteArray ticketDe(const testservice::Quadro& q)
{
    return QByteArray(1, char(q.ticket & 0xFF)) + char(q.ticket >> 8);
}

} // namespace

class tst_ocorrenciasveiculo : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    uint32_t veiculo = 0;
    uint32_t outro = 0;
    QString placa;
    quint64 alerta = 0;

    frmVeiculo* janela() const { return w->getJanelaVeiculo(); }

    QStringList titulos() const
    {
        QStringList t;
        auto* abas = janela()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        for (const char* nome : {"tabAlertas", "tabTextoLivre", "tabMacros"}) {
            QWidget* pagina = janela()->findChild<QWidget*>(QLatin1String(nome));
            t << (abas && pagina ? abas->tabText(abas->indexOf(pagina)) : QString());
        }
        return t;
    }

    sFrameEvento* painelAlertas() const
    {
        for (sFrameEvento* p : janela()->findChildren<sFrameEvento*>())
            if (p->getTipo() == sFrameEvento::ALERTA)
                return p;
        return nullptr;
    }

    QList<testservice::Quadro> pedidos37() const
    {
        QList<testservice::Quadro> r;
        for (const testservice::Quadro& q : servico.quadros('C', 37))
            if (q.tipoConexao == testservice::TipoConexao::Principal)
                r << q;
        return r;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(6);
        servico.setSemente(11);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        // The first vehicle keeps one unseen alert, one free text and one macro message.
        testservice::Frota f = servico.frota();
        veiculo = f.veiculos.at(0).veioid;
        outro = f.veiculos.at(1).veioid;
        placa = f.veiculos.at(0).veiplaca;
        QVector<testservice::OcorrenciaFrota> mantidas;
        for (const testservice::OcorrenciaFrota& o : f.ocorrencias)
            if (o.ocoveioid != veiculo)
                mantidas << o;
        auto nova = [&](quint32 eveoid, const QString& texto) {
            testservice::OcorrenciaFrota o;
            o.ocooid = f.proximaOcorrencia++;
            o.ocoveioid = veiculo;
            o.ocoeveoid = eveoid;
            o.ocoeventoconf = texto;
            o.textoConf = texto;
            o.ocoevento = texto;
            o.ocodt_ocorrencia = QStringLiteral("2024-03-10 13:50:00");
            mantidas << o;
            return o.ocooid;
        };
        alerta = nova(501, QStringLiteral("1 E 1"));
        nova(2, QStringLiteral("Texto livre"));
        nova(3, QStringLiteral("Macro 3"));
        f.ocorrencias = mantidas;
        servico.setFrota(f);
        QVERIFY(servico.iniciar());

        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        caixas.limpar();
        QCOMPARE(conf.getOcorrencias(veiculo).size(), 3);
    }

    void cleanupTestCase()
    {
        w.reset();
    }

    void init()
    {
        servico.limparQuadros();
    }

    // Showing marks the unseen alert group viewed; concluding the only alert sends 'C' and
    // asks for more; the echoed events reload the panels.
    void ocorrenciasPontaAPonta()
    {
        w->mostrarVeiculo(veiculo);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 131, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculo);
        QTRY_VERIFY_WITH_TIMEOUT(janela()->isVisible(), 10000);
        QCOMPARE(janela()->windowTitle(), placa);

        // One 37 per unseen group with 'V': the alert only.
        QVERIFY(servico.esperarQuadro('C', 37, 10000, &q));
        QCOMPARE(q.bloco.lerU64(0), alerta);
        QCOMPARE(q.bloco.lerU32(1), 501u);
        QCOMPARE(q.bloco.lerU32(2), veiculo);
        QCOMPARE(q.bloco.lerU8(3), quint8('V'));
        QCOMPARE(q.bloco.lerTexto(4), QStringLiteral("1 E 1"));
        QVERIFY(servico.esperarRespostasEventos(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!conf.getOcorrencia(alerta).ocodt_visualizado.isEmpty(), 10000);
        QCOMPARE(pedidos37().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(titulos(), (QStringList{"Alertas (1)", "Texto livre (1)", "Macros (1)"}), 10000);

        // "&Concluir" on the only alert.
        sFrameEvento* painel = painelAlertas();
        QVERIFY(painel);
        QTreeWidgetItem* linha = nullptr;
        for (QTreeWidgetItemIterator it(painel->arvore()); *it; ++it)
            if ((*it)->childCount() == 0 && (*it)->data(0, Qt::UserRole).toULongLong() == alerta)
                linha = *it;
        QVERIFY(linha);
        painel->arvore()->setCurrentItem(linha);
        QCOMPARE(painel->botaoConcluir()->text(), QStringLiteral("&Concluir"));
        servico.limparQuadros();
        painel->botaoConcluir()->click();

        QVERIFY(servico.esperarQuadro('C', 37, 10000, &q));
        QCOMPARE(q.bloco.lerU64(0), alerta);
        QCOMPARE(q.bloco.lerU8(3), quint8('C'));
        QVERIFY(servico.esperarQuadro('C', 405, 10000, &q));
        const QByteArray esperado = hex("439501") + ticketDe(q) + hex("03 00 0400") + u32le(conf.getOrdemFiltro())
                                    + hex("01 0400") + u32le(quint32(conf.getNumOcorrencias())) + hex("02 0400")
                                    + u32le(veiculo);
        QCOMPARE(q.bruto.toHex(' '), esperado.toHex(' '));
        const QList<testservice::Quadro> todos = servico.quadros('C');
        QCOMPARE(todos.size(), 2);
        QCOMPARE(todos.at(0).codigo, quint16(37));
        QCOMPARE(todos.at(1).codigo, quint16(405));

        QVERIFY(servico.esperarRespostasEventos(10000));
        QTRY_COMPARE_WITH_TIMEOUT(conf.getOcorrencia(alerta).ocooid, quint64(0), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(titulos(), (QStringList{"Alertas (0)", "Texto livre (1)", "Macros (1)"}), 10000);
        // The page brought the free text and the macro again, which are not marked on sight.
        QCOMPARE(pedidos37().size(), 1);
    }

    // A new position of the vehicle shown asks for its inhibited devices again; positions
    // of other vehicles, or of a hidden window, ask for nothing.
    void posicoes()
    {
        servico.setDispositivosInibidos(veiculo, {1});
        if (!janela()->isVisible()) {
            w->mostrarVeiculo(veiculo);
            QTRY_VERIFY_WITH_TIMEOUT(janela()->isVisible(), 10000);
        }
        const testservice::Frota& f = servico.frota();
        testservice::PosicaoFrota p = f.posicoes.at(f.indicePosicao(veiculo));
        servico.limparQuadros();
        QVERIFY(servico.enviarPosicao(p) > 0);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 131, 10000, &q));
        QCOMPARE(q.bruto.toHex(' '), (hex("438300") + ticketDe(q) + hex("01 00 0400") + u32le(veiculo)).toHex(' '));
        // The answer redraws the window: the panic button on input 1 reads as inhibited.
        auto* sensor1 = janela()->findChild<QLabel*>(QStringLiteral("lblSensor1"));
        QVERIFY(sensor1);
        QTRY_VERIFY_WITH_TIMEOUT(sensor1->text().endsWith(QStringLiteral(" (inibido)")), 10000);

        servico.limparQuadros();
        testservice::PosicaoFrota p2 = f.posicoes.at(f.indicePosicao(outro));
        QVERIFY(servico.enviarPosicao(p2) > 0);
        QVERIFY(servico.esperarRespostasEventos(10000));
        janela()->hide();
        QVERIFY(servico.enviarPosicao(p) > 0);
        QVERIFY(servico.esperarRespostasEventos(10000));
        QCoreApplication::processEvents();
        QVERIFY(servico.quadros('C', 131).isEmpty());
        servico.setDispositivosInibidos(veiculo, {});
    }
    // A double click on the vehicle's monitor row, or one of the window keys with that row
    // current, asks for the inhibited devices; the window then shows the plate on the chosen
    // tab and asks for the panic-test state.
    void aberturaPeloMonitor_data()
    {
        QTest::addColumn<QString>("gesto");
        QTest::addColumn<QString>("aba");
        QTest::newRow("duplo clique") << QString() << QString();
        QTest::newRow("Ctrl+G") << "Ctrl+G" << QString();
        QTest::newRow("Ctrl+H") << "Ctrl+H" << "tabAlertas";
        QTest::newRow("Ctrl+J") << "Ctrl+J" << "tabTextoLivre";
        QTest::newRow("Ctrl+K") << "Ctrl+K" << "tabMacros";
    }

    void aberturaPeloMonitor()
    {
        QFETCH(QString, gesto);
        QFETCH(QString, aba);
        janela()->hide();
        if (!w->isVisible()) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        }
        // Without a window manager nothing hands the focus back when the vehicle window hides.
        QApplication::setActiveWindow(w.get());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w.get()));
        tabelaMonitor* monitor = w->getTabelaMonitor();
        int linha = -1;
        for (int r = 0; r < monitor->model()->rowCount() && linha < 0; ++r) {
            monitor->setCurrentIndex(monitor->model()->index(r, 1));
            if (monitor->getVeioidAtual() == veiculo)
                linha = r;
        }
        QVERIFY(linha >= 0);
        servico.limparQuadros();
        if (gesto.isEmpty()) {
            monitor->scrollTo(monitor->model()->index(linha, 1));
            const QRect celula = monitor->visualRect(monitor->model()->index(linha, 1));
            // The view acts on a double click only over the cell the press landed on.
            QTest::mouseClick(monitor->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
            QTest::mouseDClick(monitor->viewport(), Qt::LeftButton, Qt::NoModifier, celula.center());
        } else {
            const QKeySequence tecla(gesto);
            QTest::keySequence(w.get(), tecla);
        }
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 131, 10000, &q));
        QCOMPARE(q.bruto.toHex(' '), (hex("438300") + ticketDe(q) + hex("01 00 0400") + u32le(veiculo)).toHex(' '));
        QVERIFY(servico.esperarQuadro('C', 336, 10000, &q));
        QCOMPARE(q.bruto.toHex(' '), (hex("435001") + ticketDe(q) + hex("01 00 0400") + u32le(veiculo)).toHex(' '));
        QTRY_VERIFY_WITH_TIMEOUT(janela()->isVisible(), 10000);
        QCOMPARE(janela()->windowTitle(), placa);
        const uint8_t classe = conf.getVeiculo(veiculo).getEquipClasse();
        if (!aba.isEmpty() && (aba == QLatin1String("tabAlertas") || (classe != 24 && classe != 103))) {
            auto* abas = janela()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
            QVERIFY(abas);
            QCOMPARE(abas->currentWidget()->objectName(), aba);
        }
        janela()->hide();
    }
};

QTEST_MAIN(tst_ocorrenciasveiculo)
#include "tst_ocorrenciasveiculo.moc"
