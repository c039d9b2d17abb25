// Generated driving-time reports through the main window: order, link cells, the download
// log and which addresses ever reach the desktop's handlers.
#include <QtTest>
#include <QScreen>
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QUrl>

#include <memory>

#include "state/cliconf.h"
#include "drivingtime/frmrelatoriostdgerados.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {
const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-relatorios");
}

// Stands for the desktop: records the addresses handed to it.
class Desktop : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    void abrir(const QUrl& url) { abertos << url; }
};

class tst_relatoriostd : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmRelatoriosTDgerados* janela = nullptr;
    QTableWidget* tabela = nullptr;
    Desktop desktop;

    int linhaDoNome(const QString& nome) const
    {
        for (int i = 0; i < tabela->rowCount(); ++i) {
            const QTableWidgetItem* item = tabela->item(i, 6);
            const auto* rotulo = qobject_cast<QLabel*>(tabela->cellWidget(i, 6));
            if ((item && item->text() == nome) || (rotulo && rotulo->text().contains(nome)))
                return i;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setVeiculos(4);
        servico.setSemente(17);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        QVector<testservice::RelatorioTD>& r = servico.relatoriosTD();
        r.clear();
        r.append({10, QStringLiteral("Antigo"), 0, 'A', "01/01/2024", "31/01/2024", "28/01/2024", QString(), 0});
        r.append({57, QStringLiteral("Gerado & <b>"), 0, 'G', "01/01/2024", "31/01/2024", "03/02/2024",
                  QStringLiteral("https://127.0.0.1:1/relatorios/57.pdf"), 0});
        r.append({58, QStringLiteral("Aspas"), 0, 'G', "01/01/2024", "31/01/2024", "01/02/2024",
                  QStringLiteral("https://127.0.0.1:1/a\" onmouseover=\"x.pdf"), 0});
        r.append({59, QStringLiteral("Arquivo"), 0, 'G', "01/01/2024", "31/01/2024", "01/02/2024",
                  QStringLiteral("file:///etc/passwd"), 0});
        r.append({60, QStringLiteral("Desconhecido"), 0, 'X', "01/01/2024", "31/01/2024", "01/02/2024", QString(), 0});
        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), LOGIN);
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        janela = w->findChild<frmRelatoriosTDgerados*>();
        QVERIFY(janela);
        tabela = janela->findChild<QTableWidget*>(QStringLiteral("twRelatorios"));
        QVERIFY(tabela);
        for (const char* esquema : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), &desktop, "abrir");
    }

    void cleanupTestCase()
    {
        for (const char* esquema : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
        w.reset();
    }

    void init()
    {
        caixas.limpar();
        servico.limparQuadros();
        desktop.abertos.clear();
    }

    // Opening asks for the driver groups, then the reports; the newest processing date first.
    void abrirOrdenaPorDataDecrescente()
    {
        QAction* acao = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Relatórios Gerados"))
                acao = a;
        QVERIFY(acao);
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 350, 10000));
        QVERIFY(servico.quadros('C', 207).first().sequencia < servico.quadros('C', 350).first().sequencia);
        QTRY_COMPARE_WITH_TIMEOUT(tabela->rowCount(), 5, 10000);
        // The default size, within the screen with the window's frame.
        const QSize moldura = janela->frameGeometry().size() - janela->size();
        QCOMPARE(janela->size(), QSize(897, 352).boundedTo(janela->screen()->availableGeometry().size() - moldura));
        QCOMPARE(tabela->item(0, 1)->text(), QStringLiteral("03/02/2024"));
        QCOMPARE(tabela->item(4, 1)->text(), QStringLiteral("28/01/2024"));
        QCOMPARE(tabela->item(0, 2)->text(), QStringLiteral("Gerado"));
        QCOMPARE(tabela->item(0, 4)->text(), QStringLiteral("Todos os Motoristas"));
        QCOMPARE(tabela->item(0, 5)->text(), QString::fromUtf8("01/01/2024 até 31/01/2024"));
        QCOMPARE(tabela->item(linhaDoNome(QStringLiteral("Desconhecido")), 2)->text(), QString());
    }

    // A customer login sees five columns.
    void cincoColunas()
    {
        int visiveis = 0;
        for (int c = 0; c < tabela->columnCount(); ++c)
            visiveis += tabela->isColumnHidden(c) ? 0 : 1;
        QCOMPARE(visiveis, 5);
        QVERIFY(tabela->isColumnHidden(0));
        QVERIFY(tabela->isColumnHidden(3));
    }

    // Only the web address becomes a link, the name shown as it is; a click opens only it.
    void linksSeguros()
    {
        int links = 0;
        for (int i = 0; i < tabela->rowCount(); ++i)
            links += tabela->cellWidget(i, 6) ? 1 : 0;
        QCOMPARE(links, 1);
        auto* rotulo = qobject_cast<QLabel*>(tabela->cellWidget(0, 6));
        QVERIFY(rotulo);
        QVERIFY(!rotulo->openExternalLinks());
        QVERIFY(rotulo->text().contains(QStringLiteral("<meta id_relatorio=\"57\">")));
        QVERIFY(rotulo->text().contains(QStringLiteral("<span>Gerado &amp; &lt;b&gt;</span>")));
        for (const char* nome : {"Aspas", "Arquivo"}) {
            const int linha = linhaDoNome(QString::fromLatin1(nome));
            QVERIFY(linha >= 0);
            QVERIFY(!tabela->cellWidget(linha, 6));
        }
        emit rotulo->linkActivated(QStringLiteral("file:///etc/passwd"));
        QCOMPARE(desktop.abertos, QList<QUrl>({QUrl(QStringLiteral("https://127.0.0.1:1/relatorios/57.pdf"))}));
    }

    // No handler for web links on the machine: a click says what to install.
    void linkSemNavegador()
    {
        auto* rotulo = qobject_cast<QLabel*>(tabela->cellWidget(0, 6));
        QVERIFY(rotulo);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        emit rotulo->linkActivated(QStringLiteral("https://127.0.0.1:1/relatorios/57.pdf"));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "abrir");
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().icone, QMessageBox::Warning);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Não foi possível abrir o relatório.\n"
                                                        "Instale um navegador web (Chromium ou Firefox)."));
        QVERIFY(desktop.abertos.isEmpty());
    }

    // The link cell becoming current logs the download, again after leaving and coming back.
    void logDownload()
    {
        tabela->setCurrentCell(0, 6);
        QVERIFY(servico.esperarQuadro('C', 451, 10000));
        QList<testservice::Quadro> q451 = servico.quadros('C', 451);
        QCOMPARE(q451.size(), 1);
        QCOMPARE(q451.first().bruto.left(3), QByteArray::fromHex("43C301"));
        QCOMPARE(q451.first().bruto.mid(5), QByteArray::fromHex("0100040039000000"));
        tabela->setCurrentCell(0, 2);
        tabela->setCurrentCell(linhaDoNome(QStringLiteral("Aspas")), 6);
        tabela->setCurrentCell(0, 6);
        QTRY_COMPARE_WITH_TIMEOUT(servico.quadros('C', 451).size(), 2, 10000);
        for (const testservice::Quadro& q : servico.quadros('C', 451))
            QCOMPARE(q.bloco.lerU32(0), 57u);
    }

    // A clean exit keeps the size and position of the three driving-time registers.
    void saidaGravaJanelas()
    {
        janela->resize(700, 300);
        caixas.responder(QStringLiteral("&Sim"));
        w->close();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        for (const char* grupo : {"janRotinasAgendadas", "janRelatoriosTDgerados", "janCadGrupoFeriado"})
            for (const char* chave : {"size", "pos"})
                QVERIFY2(s.contains(QStringLiteral("%1/%2").arg(QLatin1String(grupo), QLatin1String(chave))), grupo);
        QCOMPARE(s.value(QStringLiteral("janRelatoriosTDgerados/size")).toSize(), QSize(700, 300));
    }
};

QTEST_MAIN(tst_relatoriostd)
#include "tst_relatoriostd.moc"
