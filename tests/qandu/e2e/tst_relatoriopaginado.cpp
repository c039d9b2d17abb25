// Paged HTML reports, server logs and the position report against the test service:
// the report connection, the PDF written from a report and read back, a report that
// arrives while an export runs, the log requests on the wire and printing.
#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>

#include "estacao.h"
#include "leitorpdf.h"
#include "modalboxes.h"
#include "reports/frmlog.h"
#include "reports/frmrelatorio.h"
#include "reports/frmrelatorioposicoes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {
const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

// What the main window does for a report request: a new temporary connection that
// attaches itself with 'R'; the answer hands it to the requester.
struct Ponte : QObject
{
    Ponte(Estacao& e, quint16 porta) : e(e), porta(porta) {}
    void report(QObject* solicitante)
    {
        auto* t = new tcpClient(nullptr, &e.conf, &e.cmd, tcpClient::Temporaria);
        conexoes.emplace_back(t);
        t->setServPorta(QStringLiteral("127.0.0.1"), porta);
        // As the main window does: the request once connected, nothing waiting for it.
        connect(t, &QAbstractSocket::connected, t, [t, solicitante] { t->report(solicitante); });
        t->conectar();
    }
    ~Ponte() override
    {
        for (auto& c : conexoes)
            c->abort();
    }
    Estacao& e;
    quint16 porta;
    std::vector<std::unique_ptr<tcpClient>> conexoes;
};

QString hex(const QByteArray& b)
{
    return QString::fromLatin1(b.toHex(' ').toUpper());
}
} // namespace

class tst_relatoriopaginado : public QObject
{
    Q_OBJECT

    std::unique_ptr<testservice::ServicoTeste> servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<Ponte> ponte;
    uint32_t VEICULO = 0;

    // Asks report reloid on a new report connection and waits for its window.
    frmRelatorio* pedirRelatorio(uint32_t reloid, QObject* janela)
    {
        Estacao& e = *estacao;
        QMetaObject::Connection c = connect(&e.cmd, &comandos::reportOk, janela, [&e, janela, reloid](uint16_t t, tcpClient* cli) {
            if (e.conf.getComando(t).solicitante == janela)
                cli->getRelatorio2(janela, reloid, 0, "ss", {"01/01/2024 00:00:00", "02/01/2024 00:00:00"}, 1);
        });
        QPointer<frmRelatorio> antes = e.relatorios.atual();
        ponte->report(janela);
        const bool ok = e.esperar([&] { return e.relatorios.atual() && e.relatorios.atual() != antes; }, 10000);
        disconnect(c);
        return ok ? e.relatorios.atual() : nullptr;
    }

    // Answers the next file dialog with that path.
    static void responderArquivo(ModalBoxes& caixas, const QString& caminho, QString* titulo = nullptr)
    {
        caixas.aoAbrir([caminho, titulo](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            QVERIFY(f);
            if (titulo)
                *titulo = f->windowTitle();
            f->selectFile(caminho);
            static_cast<QDialog*>(f)->accept();
        });
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<tcpClient*>("tcpClient*");
        servico.reset(new testservice::ServicoTeste);
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        servico->setVeiculos(6);
        servico->setSemente(9);
        QVERIFY(servico->iniciar());
        VEICULO = servico->frota().veiculos.first().veioid;
        estacao.reset(new Estacao(servico->porta()));
        QVERIFY(estacao->logar(LOGIN, SENHA));
        QVERIFY(estacao->esperarFim(60000));
        QVERIFY(!estacao->erro);
        ponte.reset(new Ponte(*estacao, servico->porta()));
    }

    void cleanupTestCase()
    {
        ponte.reset();
        estacao.reset();
        servico.reset();
    }

    void pdfDeCincoPaginas()
    {
        ModalBoxes caixas;
        servico->setPaginasRelatorio(53, 5);
        QObject janela;
        frmRelatorio* r = pedirRelatorio(53, &janela);
        QVERIFY(r);
        QCOMPARE(r->getQtdPaginas(), 5);
        QVERIFY(r->getAcaoSalvarPdf()->isVisible());
        QVERIFY(r->navegador()->toPlainText().contains(QString::fromUtf8("Página 1 de 5")));

        QTemporaryDir pasta;
        const QString pedido = pasta.filePath(QStringLiteral("a b"));
        const QString arquivo = pedido + QStringLiteral(".pdf");
        QString titulo;
        responderArquivo(caixas, pedido, &titulo);
        QSignalSpy avisos(&estacao->cmd, &comandos::novoEvento);
        r->getAcaoSalvarPdf()->trigger();
        QCOMPARE(titulo, QString::fromUtf8("Salvar relatório em PDF"));
        QVERIFY(avisos.wait(30000));
        QCOMPARE(leitorPdf::paginas(arquivo), 5);
        const QSizeF tamanho = leitorPdf::tamanhoPagina(arquivo);
        QVERIFY2(tamanho.width() > tamanho.height(), qPrintable(QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height())));
        for (int k = 1; k <= 5; ++k) {
            const QString texto = leitorPdf::texto(arquivo, k);
            QVERIFY2(texto.contains(QString::fromUtf8("Página %1 de 5").arg(k)), qPrintable(texto));
            QVERIFY(texto.contains(QString::fromUtf8("Relatório 53")));
        }
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.at(0).at(0).value<uint16_t>(), uint16_t(8));
        const QVariantList dados = avisos.at(0).at(1).toList();
        QCOMPARE(dados.value(0).toString(), QString::fromUtf8("Salvar relatório em PDF"));
        QCOMPARE(dados.value(1).toString(), QStringLiteral("Arquivo salvo em <a href=\"file://%1\">%2</a>.")
                                                .arg(QString(pasta.path()).replace(' ', "%20") + "/a%20b.pdf", arquivo));

        servico->setPaginasRelatorio(54, 2);
        frmRelatorio* outro = pedirRelatorio(54, &janela);
        QVERIFY(outro);
        QVERIFY(!outro->getAcaoSalvarPdf()->isVisible());
    }

    void caminhoComCaracteresDeHtml()
    {
        ModalBoxes caixas;
        servico->setPaginasRelatorio(53, 1);
        QObject janela;
        frmRelatorio* r = pedirRelatorio(53, &janela);
        QVERIFY(r);
        QTemporaryDir pasta;
        const QString pedido = pasta.filePath(QStringLiteral("x&<y>#1.PDF"));
        responderArquivo(caixas, pedido);
        QSignalSpy avisos(r, &frmRelatorio::novoEvento);
        r->getAcaoSalvarPdf()->trigger();
        QVERIFY(avisos.wait(30000));
        QCOMPARE(avisos.size(), 1);
        QVERIFY(QFileInfo::exists(pedido));
        const QString mensagem = avisos.at(0).at(1).toList().value(1).toString();
        QVERIFY2(mensagem.contains(QStringLiteral("/x&amp;%3Cy%3E%231.PDF\">")), qPrintable(mensagem));
        QVERIFY2(mensagem.endsWith(QStringLiteral("/x&amp;&lt;y&gt;#1.PDF</a>.")), qPrintable(mensagem));
        // What the popup's link hands to the desktop names the file that was written.
        QString href = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(mensagem).captured(1);
        href.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        QCOMPARE(QUrl(href).toLocalFile(), pedido);
    }

    // A new report replaces the window being exported: the export stops, leaves no
    // file and touches nothing of the window that went away. The export runs from the
    // event loop, so the new report comes while it is under way.
    void relatorioDuranteExportacao()
    {
        ModalBoxes caixas;
        Estacao& e = *estacao;
        servico->setPaginasRelatorio(53, 120);
        servico->setPaginasRelatorio(55, 1);
        QObject janela;
        QPointer<frmRelatorio> antigo = pedirRelatorio(53, &janela);
        QVERIFY(antigo);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("r.pdf"));
        responderArquivo(caixas, arquivo);
        QSignalSpy avisos(antigo.data(), &frmRelatorio::novoEvento);
        antigo->getAcaoSalvarPdf()->trigger();
        QVERIFY(antigo->exportando());
        QVERIFY(pedirRelatorio(55, &janela) != nullptr);
        QTRY_VERIFY(!antigo);
        QCOMPARE(avisos.size(), 0);
        QVERIFY(!QFile::exists(arquivo));
        QCOMPARE(e.relatorios.atual()->getReloid(), 55u);
    }

    // A new report that comes while the file dialog of the window is open keeps the old
    // window until the dialog returns; then it goes, and nothing is exported.
    void relatorioDuranteDialogo()
    {
        ModalBoxes caixas;
        Estacao& e = *estacao;
        servico->setPaginasRelatorio(53, 3);
        servico->setPaginasRelatorio(55, 1);
        QObject janela;
        QPointer<frmRelatorio> antigo = pedirRelatorio(53, &janela);
        QVERIFY(antigo);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("r.pdf"));
        bool chegou = false;
        bool vivoNoDialogo = false;
        caixas.aoAbrir([&](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            QVERIFY(f);
            chegou = pedirRelatorio(55, &janela) != nullptr;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            vivoNoDialogo = !antigo.isNull();
            f->selectFile(arquivo);
            static_cast<QDialog*>(f)->accept();
        });
        QSignalSpy avisos(antigo.data(), &frmRelatorio::novoEvento);
        antigo->getAcaoSalvarPdf()->trigger();
        QVERIFY(chegou);
        QVERIFY(vivoNoDialogo);
        QTRY_VERIFY(!antigo);
        QCOMPARE(avisos.size(), 0);
        QVERIFY(!QFile::exists(arquivo));
        QCOMPARE(e.relatorios.atual()->getReloid(), 55u);
    }

    void logs_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("valores");
        QTest::newRow("29") << 29 << QString::fromUtf8("Log de tempo de expiração de comando GPRS e satelital") << 3;
        QTest::newRow("30") << 30 << QString::fromUtf8("Log de configuração de restrição de condição e ação de alerta e ação embarcada") << 3;
        QTest::newRow("27") << 27 << QString::fromUtf8("Log de associação de veículos") << 5;
        QTest::newRow("28") << 28 << QString::fromUtf8("Log de erro ao embarcar ação embarcada Ymr") << 5;
        QTest::newRow("46") << 46 << QString::fromUtf8("Log de associação de Grupos de veículos") << 5;
        QTest::newRow("fora da tabela") << 99 << QString() << 3;
    }
    void logs()
    {
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        QFETCH(int, valores);
        ModalBoxes caixas;
        Estacao& e = *estacao;
        frmLog log(nullptr, &e.conf);
        connect(&log, &frmLog::getLogins, &e.principal, &tcpClient::getLogins);
        connect(&log, &frmLog::getAcaoEmbarcadaQb900, &e.principal, &tcpClient::getAcaoEmbarcadaQb900);
        connect(&e.cmd, &comandos::getLoginsOk, &log, &frmLog::getLoginsOk);
        connect(&e.cmd, &comandos::getAcaoEmbarcadaQb900Ok, &log, &frmLog::getAcaoEmbarcadaQb900Ok);
        connect(&e.cmd, &comandos::reportOk, &log, &frmLog::reportOk);
        connect(&log, &frmLog::report, ponte.get(), &Ponte::report);
        QSignalSpy logins(&e.cmd, &comandos::getLoginsOk);
        QSignalSpy acoes(&e.cmd, &comandos::getAcaoEmbarcadaQb900Ok);
        servico->limparQuadros();
        QAction acao;
        acao.setData(tipo);
        log.mostrar(&acao);
        QVERIFY(log.isVisible());
        QCOMPARE(log.windowTitle(), titulo);
        QCOMPARE(log.findChild<QWidget*>("cmbVeiculo")->isVisibleTo(&log), valores == 5);
        QCOMPARE(log.findChild<QWidget*>("cmbAcaoEmbarcadaYmr")->isVisibleTo(&log), tipo == 28);
        QVERIFY(!log.findChild<QWidget*>("cmbLogin")->isVisibleTo(&log));
        QVERIFY(logins.wait(5000));
        if (tipo == 28)
            QTRY_COMPARE_WITH_TIMEOUT(acoes.size(), 1, 5000);

        QPointer<frmRelatorio> antes = e.relatorios.atual();
        QTest::mouseClick(log.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        Quadro pedido;
        QVERIFY(servico->esperarQuadro('C', 124, 10000, &pedido));
        QCOMPARE(pedido.tipoConexao, TipoConexao::Report);
        QCOMPARE(pidoesR(), 1);
        QCOMPARE(pedido.bloco.quantidade(), 3 + valores + 4);
        QCOMPARE(pedido.bloco.lerU32(0), quint32(tipo));
        QCOMPARE(pedido.bloco.lerU32(1), 0u);
        QCOMPARE(pedido.bloco.lerU8(2), quint8(1));
        const QRegularExpression data(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
        QVERIFY(data.match(pedido.bloco.lerTexto(3)).hasMatch());
        QVERIFY(data.match(pedido.bloco.lerTexto(4)).hasMatch());
        QCOMPARE(QDateTime::fromString(pedido.bloco.lerTexto(3), "dd/MM/yyyy hh:mm:ss").secsTo(
                     QDateTime::fromString(pedido.bloco.lerTexto(4), "dd/MM/yyyy hh:mm:ss")),
                 qint64(86400));
        for (int i = 5; i < 3 + valores - 1; ++i)
            QCOMPARE(pedido.bloco.lerTexto(quint8(i)), QStringLiteral("%"));
        QCOMPARE(pedido.bloco.lerTexto(quint8(2 + valores)), QStringLiteral("10"));
        if (tipo == 29) {
            // count, then index, length and value of the ids, the kind and the first date
            QVERIFY2(hex(pedido.bruto).contains(
                         QStringLiteral("0A 00 04 00 1D 00 00 00 01 04 00 00 00 00 00 02 01 00 01 03 13 00")),
                     qPrintable(hex(pedido.bruto)));
        }
        QCOMPARE(acoes.size(), tipo == 28 ? 1 : 0);
        QVERIFY(!log.isVisible());
        QCOMPARE(log.getReloid(), 0u);
        QVERIFY(e.esperar([&] { return e.relatorios.atual() && e.relatorios.atual() != antes; }, 10000));
        QCOMPARE(e.relatorios.atual()->getReloid(), quint32(tipo));
        if (tipo != 99)
            QVERIFY(e.relatorios.atual()->navegador()->toPlainText().contains(QStringLiteral("Log %1").arg(tipo)));
    }

    void logDataInicialDepoisDaFinal()
    {
        ModalBoxes caixas;
        Estacao& e = *estacao;
        frmLog log(nullptr, &e.conf);
        QSignalSpy pedidos(&log, &frmLog::report);
        QAction acao;
        acao.setData(29);
        log.mostrar(&acao);
        auto* ini = log.findChild<QDateTimeEdit*>("dtedtDataInicial");
        auto* fim = log.findChild<QDateTimeEdit*>("dtedtDataFinal");
        ini->setDateTime(fim->dateTime().addSecs(1));
        QTest::mouseClick(log.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Aviso"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("A data inicial deverá ser inferior a data final!"));
        QCOMPARE(pedidos.size(), 0);
        QVERIFY(log.isVisible());
        ini->setDateTime(fim->dateTime());
        QTest::mouseClick(log.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(log.getStrV(), QStringLiteral("sss"));
    }

    // A connection handed over once the dialog was closed asks for nothing.
    void logFechadoAntesDaConexao()
    {
        ModalBoxes caixas;
        Estacao& e = *estacao;
        frmLog log(nullptr, &e.conf);
        connect(&log, &frmLog::report, ponte.get(), &Ponte::report);
        connect(&e.cmd, &comandos::reportOk, &log, &frmLog::reportOk);
        QSignalSpy entregue(&e.cmd, &comandos::reportOk);
        QAction acao;
        acao.setData(30);
        log.mostrar(&acao);
        QTest::mouseClick(log.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QTest::keyClick(&log, Qt::Key_Escape);
        QVERIFY(!log.isVisible());
        QCOMPARE(log.getReloid(), 0u);
        QVERIFY(entregue.wait(5000));
        const uint16_t proximo = e.conf.novoComando(0, QVariant(), nullptr);
        QVERIFY(e.conf.getComando(uint16_t(proximo - 1)).comando != 124);
    }

    void relatorioDePosicoesImpresso()
    {
        ModalBoxes caixas;
        Estacao& e = *estacao;
        frmRelatorioPosicoes janela(nullptr, &e.conf);
        connect(&e.cmd, &comandos::comandoAceito, &janela, [&janela](uint16_t codigo, uint16_t) {
            if (codigo == 15) {
                janela.show();
                janela.gerarRelatorioPosicoes();
            }
        });
        e.conf.limparRelatorioPosicoes();
        QObject monitor;
        janela.iniciaRelatorioPosicoes(&monitor, VEICULO, "2024-01-15 00:00:00", "2024-01-16 00:00:00", 20);
        e.principal.relatorioPosicoes(&monitor, VEICULO, "2024-01-15 00:00:00", "2024-01-16 00:00:00", 20);
        QTRY_COMPARE_WITH_TIMEOUT(janela.getRelatoriosGerados(), 1, 10000);
        const QString html = janela.getHtml();
        QCOMPARE(html.count(QStringLiteral("<tr bgcolor='#F1F4F7'>")), 20);
        QCOMPARE(html.count(QStringLiteral("Sim - TEXTOLIVRE")), 5);
        QVERIFY(html.contains(QStringLiteral("<td align='center'> </td>")));
        QVERIFY(html.contains(QString::fromUtf8("<td> Não</td>")));
        const QString placa = e.conf.getVeiculo(VEICULO).getPlaca();
        QVERIFY(!placa.isEmpty());
        QVERIFY(html.contains(QStringLiteral("Placa: ") + placa));
        QVERIFY(html.contains(QStringLiteral("15-01-2024 00:00:00 (UTC-03)")));

        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("posicoes.pdf"));
        QString titulo;
        caixas.aoAbrir([&](QDialog* d) {
            auto* p = qobject_cast<QPrintDialog*>(d);
            QVERIFY(p);
            p->printer()->setOutputFileName(arquivo);
            p->printer()->setPageOrientation(QPageLayout::Landscape);
            p->done(QDialog::Accepted);
        });
        QPushButton* imprimir = nullptr;
        for (QPushButton* b : janela.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Imprimir"))
                imprimir = b;
        QVERIFY(imprimir);
        QTest::mouseClick(imprimir, Qt::LeftButton);
        // The title is large enough to wrap: the text is compared with its spaces simplified.
        const QString texto = leitorPdf::texto(arquivo).simplified();
        QVERIFY2(texto.contains(QString::fromUtf8("Relatório de Posições")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Placa: ") + placa));
        for (const char* c : {"Data", "Rua", "GPS", "Ponto"})
            QVERIFY2(texto.contains(QString::fromLatin1(c)), c);
        QVERIFY(leitorPdf::paginas(arquivo) >= 1);
    }

private:
    int pidoesR() const
    {
        int n = 0;
        for (const Quadro& q : servico->quadros())
            n += q.tipo == 'R';
        return n;
    }
};

QTEST_MAIN(tst_relatoriopaginado)
#include "tst_relatoriopaginado.moc"
