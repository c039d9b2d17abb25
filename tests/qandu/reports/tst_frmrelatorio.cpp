// The paged report window on its own: page table, page HTML, navigation, closing,
// video links, the export settings and the PDF written from it.
#include <QtTest>
#include <QAction>
#include <QFileDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstring>

#include "state/cliconf.h"
#include "leitorpdf.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "reports/frmrelatorio.h"
#include "reports/relatoriopage.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

// A window over a copy of the bytes, as the decoder hands them over.
frmRelatorio* janela(cliConf* conf, const QByteArray& bytes, uint32_t id = 53)
{
    char* c = new char[size_t(bytes.size()) + 1];
    std::memcpy(c, bytes.constData(), size_t(bytes.size()));
    return new frmRelatorio(c, bytes.size(), nullptr, conf, id);
}

QByteArray paginas(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += "<html><body><p>pagina" + QByteArray::number(i + 1) + "</p></body></html" + QByteArray(1, '\0');
    return b;
}

} // namespace

class tst_frmrelatorio : public QObject
{
    Q_OBJECT

    cliConf conf;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        conf.iniciarBd();
    }

    void tabelaDePaginas_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QStringList>("htmls");
        QTest::newRow("pagina vazia no meio") << QByteArray("A\0\0B\0", 5) << QStringList{"A>", "", "B>"};
        QTest::newRow("zero no inicio") << QByteArray("\0X\0", 3) << QStringList{"", "X>"};
        QTest::newRow("uma pagina") << QByteArray("<p>um</p\0", 9) << QStringList{"<p>um</p>"};
        QTest::newRow("sem zero") << QByteArray("abc") << QStringList{};
        QTest::newRow("vazio") << QByteArray() << QStringList{};
    }
    void tabelaDePaginas()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QStringList, htmls);
        std::unique_ptr<frmRelatorio> r(janela(&conf, conteudo));
        QCOMPARE(r->getQtdPaginas(), htmls.size());
        for (int i = 0; i < htmls.size(); ++i)
            QCOMPARE(r->paginaHtml(i), htmls.at(i));
        QCOMPARE(r->paginaHtml(-1), QString());
        QCOMPARE(r->paginaHtml(htmls.size()), QString());
    }

    void htmlPreparado()
    {
        const QByteArray pagina = "<table>\r\n<tr><td class=\"a\">x\xe9</td>\n"
                                  "<td style=\"border-top-style: hidden; border-left-style: hidden;\"></td></tr></table";
        std::unique_ptr<frmRelatorio> r(janela(&conf, pagina + QByteArray(1, '\0')));
        QCOMPARE(r->paginaHtml(0),
                 QString::fromUtf8("<table><tr><td class='a'>x\u00e9</td><td width = '10%' style='border-top-style: hidden;"
                                   " border-left-style: hidden;'><div style='min-width:120px;min-height:30px'></div>"
                                   "</td></tr></table>"));
        QVERIFY(r->navegador()->toPlainText().contains(QString::fromUtf8("x\u00e9")));
    }

    void navegacao()
    {
        std::unique_ptr<frmRelatorio> r(janela(&conf, paginas(3)));
        auto acao = [&r](const QString& texto) {
            for (QAction* a : r->findChildren<QAction*>())
                if (a->text() == texto)
                    return a;
            return static_cast<QAction*>(nullptr);
        };
        const QString primeira = QString::fromUtf8("Primeira página"), anterior = QString::fromUtf8("Página anterior"),
                      proxima = QString::fromUtf8("Próxima página"), ultima = QString::fromUtf8("última página");
        for (const QString& t : {primeira, anterior, proxima, ultima})
            QVERIFY2(acao(t), qPrintable(t));
        auto em = [&r](int i) { return r->getPaginaAtual() == i && r->navegador()->toPlainText() == QStringLiteral("pagina%1").arg(i + 1); };
        QVERIFY(em(0));
        acao(anterior)->trigger();
        acao(primeira)->trigger();
        QVERIFY(em(0));
        acao(proxima)->trigger();
        QVERIFY(em(1));
        acao(ultima)->trigger();
        QVERIFY(em(2));
        acao(proxima)->trigger();
        acao(ultima)->trigger();
        QVERIFY(em(2));
        acao(anterior)->trigger();
        QVERIFY(em(1));
        acao(primeira)->trigger();
        QVERIFY(em(0));
    }

    void escapeFechaEGuardaTamanho()
    {
        std::unique_ptr<frmRelatorio> r(janela(&conf, paginas(1)));
        r->resize(700, 500);
        r->show();
        QVERIFY(QTest::qWaitForWindowExposed(r.get()));
        QTest::keyClick(r.get(), Qt::Key_Escape);
        QVERIFY(!r->isVisible());
        QCOMPARE(conf.getTamJanRelatorio(), QSize(700, 500));
        QCOMPARE(conf.getJanRelatorioMaximizada(), false);

        std::unique_ptr<frmRelatorio> m(janela(&conf, paginas(1)));
        m->showMaximized();
        QTRY_VERIFY(m->isMaximized());
        QTest::keyClick(m->navegador(), Qt::Key_Escape);
        QVERIFY(!m->isVisible());
        QCOMPARE(conf.getJanRelatorioMaximizada(), true);
    }

    void linksDeVideo_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("video");
        QTest::newRow("maiusculas") << "QANDUCAMERAS:v?videoid=77" << "77";
        QTest::newRow("minusculas") << "qanducameras://x?a=1&videoid=abc" << "abc";
        QTest::newRow("sem videoid") << "qanducameras:v?id=77" << "";
        QTest::newRow("outro esquema") << "http://h/x?videoid=5" << "";
    }
    void linksDeVideo()
    {
        QFETCH(QString, link);
        QFETCH(QString, video);
        std::unique_ptr<frmRelatorio> r(janela(&conf, paginas(1)));
        // Without a token the hidden table asks for one and keeps the video waiting.
        QSignalSpy abrir(&conf, &cliConf::sigGetTokenVideoOcorrencia);
        const QUrl antes = r->navegador()->source();
        emit r->navegador()->anchorClicked(QUrl(link));
        QCOMPARE(abrir.size(), video.isEmpty() ? 0 : 1);
        QCOMPARE(r->getPagina()->getTabela()->getRefVideoPendente(), video);
        QCOMPARE(r->navegador()->source(), antes);
        QCOMPARE(r->navegador()->toPlainText(), QStringLiteral("pagina1"));
    }

    void pdfSoParaORelatorio53()
    {
        std::unique_ptr<frmRelatorio> outro(janela(&conf, paginas(2), 52));
        QVERIFY(!outro->getAcaoSalvarPdf()->isVisible());
        QVERIFY(!outro->getAcaoSalvarPdf()->isEnabled());
        std::unique_ptr<frmRelatorio> r(janela(&conf, paginas(2), 53));
        QVERIFY(r->getAcaoSalvarPdf()->isVisible());
        QVERIFY(r->getAcaoSalvarPdf()->isEnabled());
    }

    void resolucaoDoPdf_data()
    {
        QTest::addColumn<int>("qtd");
        QTest::addColumn<bool>("reduzida");
        QTest::newRow("299") << 299 << false;
        QTest::newRow("300") << 300 << true;
    }
    void resolucaoDoPdf()
    {
        QFETCH(int, qtd);
        QFETCH(bool, reduzida);
        std::unique_ptr<frmRelatorio> r(janela(&conf, QByteArray(qtd, '\0')));
        QCOMPARE(r->getQtdPaginas(), qtd);
        QPrinter impressora(QPrinter::HighResolution);
        const int padrao = impressora.resolution();
        QVERIFY(padrao > 150);
        r->prepararImpressora(&impressora);
        QCOMPARE(impressora.resolution(), reduzida ? 150 : padrao);
        QCOMPARE(impressora.pageLayout().orientation(), QPageLayout::Landscape);
    }

    void amostragem()
    {
        QList<int> medidas;
        for (int i = 0; i < 181; ++i)
            if (frmRelatorio::paginaAmostrada(i, 181))
                medidas << i;
        QList<int> esperadas{0, 1, 2, 3, 4};
        for (int i = 10; i < 176; i += 10)
            esperadas << i;
        esperadas << 176 << 177 << 178 << 179 << 180;
        QCOMPARE(medidas, esperadas);
        for (int i = 0; i < 180; ++i)
            QVERIFY(frmRelatorio::paginaAmostrada(i, 180));
        QVERIFY(frmRelatorio::paginaAmostrada(25, 600));   // step 600 / 24
        QVERIFY(!frmRelatorio::paginaAmostrada(20, 600));
    }

    void nomesDeArquivo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("seguro");
        QTest::newRow("vazio") << "" << "relatorio";
        QTest::newRow("barras e dois pontos") << "a/b:c\\d" << "a_b_c_d";
        QTest::newRow("todos") << " *?\"<>| " << "______";
        QTest::newRow("so espacos") << "   " << "relatorio";
        QTest::newRow("acentos") << QString::fromUtf8("Relatório") << QString::fromUtf8("Relatório");
    }
    void nomesDeArquivo()
    {
        QFETCH(QString, nome);
        QFETCH(QString, seguro);
        QCOMPARE(frmRelatorio::nomeArquivoSeguro(nome), seguro);
    }

    void nomePadrao()
    {
        std::unique_ptr<frmRelatorio> r(janela(&conf, paginas(1)));
        r->setWindowTitle(QStringLiteral("Log: a/b"));
        QVERIFY(QRegularExpression(QStringLiteral("^Log_ a_b_\\d{8}_\\d{6}\\.pdf$")).match(r->nomePdfPadrao()).hasMatch());
    }

    // The file dialog's answer gets ".pdf" unless it already ends so in any case.
    void extensaoDoPdf_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("sem extensao") << "r" << "r.pdf";
        QTest::newRow("maiusculas") << "R.PDF" << "R.PDF";
        QTest::newRow("mista") << "s.Pdf" << "s.Pdf";
    }
    void extensaoDoPdf()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        QTemporaryDir pasta;
        std::unique_ptr<frmRelatorio> r(janela(&conf, paginas(2)));
        ModalBoxes caixas;
        caixas.aoAbrir([&](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            QVERIFY(f);
            f->selectFile(pasta.filePath(digitado));
            static_cast<QDialog*>(f)->accept();
        });
        QSignalSpy eventos(r.get(), &frmRelatorio::novoEvento);
        r->getAcaoSalvarPdf()->trigger();
        // Drawn from the event loop: the action is off until the file is written.
        QVERIFY(r->exportando());
        QVERIFY(!r->getAcaoSalvarPdf()->isEnabled());
        QVERIFY(eventos.wait(30000));
        QVERIFY(!r->exportando());
        QVERIFY(r->getAcaoSalvarPdf()->isEnabled());
        QCOMPARE(eventos.size(), 1);
        QVERIFY(QFileInfo(pasta.filePath(gravado)).size() > 0);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
        QCOMPARE(leitorPdf::paginas(pasta.filePath(gravado)), 2);
    }

    void pdfCanceladoOuSemConteudo()
    {
        ModalBoxes caixas;
        std::unique_ptr<frmRelatorio> r(janela(&conf, paginas(1)));
        QSignalSpy eventos(r.get(), &frmRelatorio::novoEvento);
        r->getAcaoSalvarPdf()->trigger();   // the dialog is rejected
        QCOMPARE(eventos.size(), 0);
        QCOMPARE(caixas.quantidade(), 1);

        caixas.limpar();
        std::unique_ptr<frmRelatorio> vazio(janela(&conf, QByteArray("sem fim")));
        vazio->getAcaoSalvarPdf()->trigger();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Imprimir"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Relatório sem conteúdo para impressão."));
    }

    void pdfEmPastaSemEscrita()
    {
        ModalBoxes caixas;
        std::unique_ptr<frmRelatorio> r(janela(&conf, paginas(1)));
        caixas.aoAbrir([](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            f->selectFile(QStringLiteral("/proc/r.pdf"));
            static_cast<QDialog*>(f)->accept();
        });
        QSignalSpy eventos(r.get(), &frmRelatorio::novoEvento);
        r->getAcaoSalvarPdf()->trigger();
        QVERIFY(caixas.esperar(2));
        QCOMPARE(eventos.size(), 0);
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Não foi possível gerar o PDF no local selecionado."));
    }
};

QTEST_MAIN(tst_frmrelatorio)
#include "tst_frmrelatorio.moc"
