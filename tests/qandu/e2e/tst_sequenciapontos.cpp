// The reference-point sequence upload and the embedded-action report in the main window,
// against the test service: file size checks, the file's bytes behind command 221, the
// upload-only mode; the report filled from a 176 answer, its status line, command 170
// and the HTML window, whose size carries over.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "onboardareas/frmcadsequenciapontos.h"
#include "onboardareas/frmrelatorioacaoembarcadaymr.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-pontos");
const QString SOFT = QString(QChar(0x00AD));
const QString SUCESSO = QStringLiteral("Sequência de pontos de referência embarcado com sucesso!");

QByteArray conteudo(int tamanho)
{
    QByteArray b(tamanho, '\0');
    for (int i = 0; i < tamanho; ++i)
        b[i] = char((i * 7 + i / 251) & 0xFF);
    return b;
}

} // namespace

class tst_sequenciapontos : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    QTemporaryDir pasta;
    frmCadSequenciaPontos* janela = nullptr;
    frmRelatorioAcaoEmbarcadaYmr* relatorio = nullptr;
    QString escolhido;
    QString placaKx71, placaVor;
    quint32 veiculoKx71 = 0, veiculoVor = 0;

    QString arquivo(const QString& nome, const QByteArray& bytes)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return caminho;
    }

    void escolher(const QString& caminho)
    {
        escolhido = caminho;
        QTest::mouseClick(janela->getBotaoArquivo(), Qt::LeftButton);
    }

    void abrir()
    {
        QSignalSpy layouts(w->getComandos(), &comandos::getLayoutsGrupoPontoOk);
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Upload pontos de referência"))
                a->trigger();
        QVERIFY(janela->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(janela->getComboLayouts()->count() > 1, 10000);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        QVERIFY(pasta.isValid());
        servico.setVeiculos(6);
        servico.setSemente(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        testservice::Frota f = servico.frota();
        QVERIFY(f.veiculos.size() >= 2);
        f.veiculos[0].veiEquipModelo = 1;
        f.veiculos[1].veiEquipModelo = 15;
        servico.setFrota(f);
        veiculoKx71 = f.veiculos[0].veioid;
        veiculoVor = f.veiculos[1].veioid;
        placaKx71 = f.veiculos[0].veiplaca;
        placaVor = f.veiculos[1].veiplaca;
        QVERIFY(servico.iniciar());
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        s.setValue(QStringLiteral("janRelUltimosComandos/size"), QSize(420, 280));
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            if (!login) {
                d->reject();
                return;
            }
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        frmCadSequenciaPontos::escolherArquivo = [this](QWidget*, const QString& titulo, const QString&,
                                                        const QString& filtro) {
            if (titulo != QStringLiteral("Escolha o arquivo") || filtro != QStringLiteral("Texto CSV (*.csv)"))
                return QString();
            return escolhido;
        };
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        janela = w->findChild<frmCadSequenciaPontos*>();
        relatorio = w->findChild<frmRelatorioAcaoEmbarcadaYmr*>();
        QVERIFY(janela);
        QVERIFY(relatorio);
        QCOMPARE(conf.getTamJanRelUltimosComandos(), QSize(420, 280));
    }

    void cleanupTestCase()
    {
        w->close();
        w.reset();
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(s.value(QStringLiteral("janRelUltimosComandos/size")).toSize(), QSize(510, 270));
    }

    void init() { caixas.limpar(); }

    void formulario()
    {
        abrir();
        QCOMPARE(janela->windowTitle(), QStringLiteral("Upload Sequência de Pontos"));
        QComboBox* veiculos = janela->getComboVeiculos();
        QCOMPARE(veiculos->itemText(0), QStringLiteral("Selecione..."));
        QVERIFY(!veiculos->itemData(0).isValid());
        // Kx71 models first, then VorMDT ones.
        QVERIFY(veiculos->findText(placaKx71) > 0);
        QVERIFY(veiculos->findText(placaVor) > veiculos->findText(placaKx71));
        QCOMPARE(janela->getComboLayouts()->itemText(0), QStringLiteral("Selecione..."));
        QCOMPARE(janela->getBotaoEmbarcar()->text(), QStringLiteral("&Embarcar"));
        QVERIFY(janela->getNota()->isVisible());
    }

    // Empty and oversized files are refused and drop the previous choice; cancelling keeps it.
    void tamanhos_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("vazio") << 0 << QStringLiteral("O arquivo selecionado é vazio!");
        QTest::newRow("grande") << 524289
                                << QStringLiteral("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!");
    }

    void tamanhos()
    {
        QFETCH(int, tamanho);
        QFETCH(QString, mensagem);
        abrir();
        const QString bom = arquivo(QStringLiteral("bom.csv"), "1;2;3\n");
        escolher(bom);
        QCOMPARE(janela->getArquivo(), bom);
        escolher(QString());
        QCOMPARE(janela->getArquivo(), bom);
        QCOMPARE(janela->getConteudo(), QByteArray("1;2;3\n"));
        QCOMPARE(caixas.quantidade(), 0);
        escolher(arquivo(QStringLiteral("ruim.csv"), conteudo(tamanho)));
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, mensagem);
        QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
        QCOMPARE(janela->getArquivo(), QString());
        QVERIFY(janela->getConteudo().isEmpty());
    }

    // The largest file goes out unchanged behind 221 (vehicle, size, layout).
    void embarcar()
    {
        abrir();
        const QByteArray bytes = conteudo(524288);
        escolher(arquivo(QStringLiteral("maximo.csv"), bytes));
        QCOMPARE(janela->getConteudo().size(), 524288);
        QComboBox* veiculos = janela->getComboVeiculos();
        veiculos->setCurrentIndex(veiculos->findText(placaKx71));
        janela->getComboLayouts()->setCurrentIndex(1);
        const quint32 layout = janela->getComboLayouts()->itemData(1).toUInt();
        QVERIFY(layout != 0);
        servico.limparQuadros();
        caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(janela->getBotaoEmbarcar(), Qt::LeftButton);
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Tem certeza que deseja embarcar os pontos de referência do arquivo no veí%1culo  %2?")
                     .arg(SOFT, placaKx71));
        // Reset at once, before the answer.
        QCOMPARE(janela->getArquivo(), QString());
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 221, 20000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculoKx71);
        QCOMPARE(q.bloco.lerU32(1), 524288u);
        QCOMPARE(q.bloco.lerU32(2), layout);
        QVERIFY(q.anexo == bytes);
        QVERIFY(caixas.esperar(2, 10000));
        QCOMPARE(caixas.ultima().texto, SUCESSO);
    }

    // Upload only: both lists on item 0 and disabled, 0 and 0 sent.
    void somenteUpload()
    {
        abrir();
        QComboBox* veiculos = janela->getComboVeiculos();
        veiculos->setCurrentIndex(veiculos->findText(placaKx71));
        janela->getComboLayouts()->setCurrentIndex(1);
        QTest::mouseClick(janela->getSomenteUpload(), Qt::LeftButton);
        QVERIFY(janela->getSomenteUpload()->isChecked());
        QCOMPARE(veiculos->currentIndex(), 0);
        QCOMPARE(janela->getComboLayouts()->currentIndex(), 0);
        QVERIFY(!veiculos->isEnabled());
        QVERIFY(!janela->getNota()->isVisible());
        QCOMPARE(janela->getBotaoEmbarcar()->text(), QStringLiteral("&Upload"));
        const QByteArray bytes("nome;lat;lon\nA;-23.5;-46.6\n");
        escolher(arquivo(QStringLiteral("upload.csv"), bytes));
        servico.limparQuadros();
        caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(janela->getBotaoEmbarcar(), Qt::LeftButton);
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?"));
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 221, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerU32(1), quint32(bytes.size()));
        QCOMPARE(q.bloco.lerU32(2), 0u);
        QCOMPARE(q.anexo, bytes);
        QVERIFY(caixas.esperar(2, 10000));
        QCOMPARE(caixas.ultima().texto, SUCESSO);
        // Back to embark mode.
        QVERIFY(!janela->getSomenteUpload()->isChecked());
        QVERIFY(veiculos->isEnabled());
    }

    // A VorMDT vehicle gets the upload-only warning; "&Não" sends nothing and keeps the form.
    void veiculoVorNao()
    {
        abrir();
        escolher(arquivo(QStringLiteral("vor.csv"), "x\n"));
        QComboBox* veiculos = janela->getComboVeiculos();
        veiculos->setCurrentIndex(veiculos->findText(placaVor));
        QSignalSpy envio(janela, &frmCadSequenciaPontos::embarcarSequenciaPontosYmr);
        caixas.responder(QStringLiteral("&Não"));
        QTest::mouseClick(janela->getBotaoEmbarcar(), Qt::LeftButton);
        QCOMPARE(envio.size(), 0);
        QVERIFY(caixas.ultima().texto.startsWith(
            QStringLiteral("Tem certeza que deseja realizar o upload destes pontos de referência do arquivo.\n"
                           "ATENÇÃO: Para o veí%1culo %2 NÃO será realizado o embarque")
                .arg(SOFT, placaVor)));
        QVERIFY(caixas.ultima().texto.endsWith(QStringLiteral("menu \"Layout de Pontos\" ")));
        QCOMPARE(janela->getConteudo(), QByteArray("x\n"));
        QCOMPARE(veiculos->currentText(), placaVor);
    }

    void semVeiculoOuArquivo()
    {
        abrir();
        QSignalSpy envio(janela, &frmCadSequenciaPontos::embarcarSequenciaPontosYmr);
        escolher(arquivo(QStringLiteral("sem.csv"), "x\n"));
        QTest::mouseClick(janela->getBotaoEmbarcar(), Qt::LeftButton);
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Você deve selecionar um arquivo e um veí%1culo para embarcar a sequência de pontos!")
                     .arg(SOFT));
        QCOMPARE(envio.size(), 0);
        janela->hide();
    }

    // The 176 answer fills the report with the vehicle kept with the request's ticket.
    void relatorioDoMonitor()
    {
        const quint32 pedido = veiculoVor;
        QVERIFY(w->getTabelaMonitor()->getVeioidAtual() != pedido);
        const uint16_t ticket = conf.novoComando(176, QVariant(pedido), w->getTabelaMonitor());
        const QList<QStringList> linhas{{QStringLiteral("L"), QStringLiteral("41"), QStringLiteral("Ação 41")},
                                        {QStringLiteral("L"), QStringLiteral("x"), QStringLiteral("Sem número")}};
        emit w->getComandos()->getLayoutAcaoEmbarcadaAtualQb900Ok(ticket, linhas, 'E', QStringLiteral("<b>hoje</b>"));
        QVERIFY(relatorio->isVisible());
        QCOMPARE(relatorio->getVeioid(), pedido);
        QCOMPARE(relatorio->getListaAcoes()->count(), 2);
        QCOMPARE(relatorio->getListaAcoes()->item(0)->text(), QStringLiteral("Ação 41"));
        QCOMPARE(relatorio->getListaAcoes()->currentRow(), -1);
        QCOMPARE(relatorio->getRotuloStatus()->text(),
                 QStringLiteral("<font color='green'>Executado em &lt;b&gt;hoje&lt;/b&gt;</font>"));
        // Another requester's answer changes nothing.
        QObject outro;
        emit w->getComandos()->getLayoutAcaoEmbarcadaAtualQb900Ok(conf.novoComando(176, QVariant(1u), &outro), {}, 'N',
                                                                  QString());
        QCOMPARE(relatorio->getListaAcoes()->count(), 2);
    }

    void status_data()
    {
        QTest::addColumn<char>("status");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("texto");
        QTest::newRow("P") << 'P' << QStringLiteral("01/02 <10h>") << QStringLiteral("Pendente desde 01/02 &lt;10h&gt;");
        QTest::newRow("P sem data") << 'P' << QString() << QStringLiteral("Pendente desde ");
        QTest::newRow("E") << 'E' << QStringLiteral("a&b")
                           << QStringLiteral("<font color='green'>Executado em a&amp;b</font>");
        QTest::newRow("C") << 'C' << QStringLiteral("qualquer")
                           << QStringLiteral("<font color='red'>Falha no embarque/desembarque. Por favor, realize a "
                                             "operação novamente.</font>");
        QTest::newRow("N") << 'N' << QString()
                           << QStringLiteral("Não há dados disponíveis sobre o status do último embarque");
        QTest::newRow("outro") << 'Z' << QStringLiteral("x")
                               << QStringLiteral("Não há dados disponíveis sobre o status do último embarque");
    }

    void status()
    {
        QFETCH(char, status);
        QFETCH(QString, data);
        QFETCH(QString, texto);
        relatorio->setStatusEmbarque(status, data);
        QCOMPARE(relatorio->getRotuloStatus()->text(), texto);
    }

    // "&Ok" sends 170; the HTML opens read-only, loads nothing it names, and its size carries over.
    void relatorioHtml()
    {
        QListWidget* lista = relatorio->getListaAcoes();
        lista->setCurrentRow(-1);
        QTest::mouseClick(relatorio->getBotaoOk(), Qt::LeftButton);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Relatório de ação embarcada Ymr"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("é necessário selecionar uma ação embarcada."));

        const QString imagem = pasta.filePath(QStringLiteral("figura.png"));
        QImage(4, 4, QImage::Format_RGB32).save(imagem);
        const QUrl url = QUrl::fromLocalFile(imagem);
        servico.enfileirarResposta(170, testservice::Resposta::ack(testservice::Bloco().texto(
                                            QStringLiteral("<p>Relatório da ação</p><img src='%1'>").arg(url.toString()))));
        QString titulo, texto;
        QSize tamanho;
        bool somenteLeitura = false, recursoCarregado = true;
        caixas.aoAbrir([&](QDialog* d) {
            titulo = d->windowTitle();
            tamanho = d->size();
            if (auto* te = d->findChild<QTextEdit*>()) {
                somenteLeitura = te->isReadOnly();
                texto = te->toPlainText();
                recursoCarregado = te->document()->resource(QTextDocument::ImageResource, url).isValid();
            }
            d->resize(510, 270);
            d->reject();
        });
        lista->setCurrentRow(0);
        servico.limparQuadros();
        QTest::mouseClick(relatorio->getBotaoOk(), Qt::LeftButton);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 170, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculoVor);
        QCOMPARE(q.bloco.lerU32(1), 41u);
        QTRY_COMPARE_WITH_TIMEOUT(caixas.pendentes(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(conf.getTamJanRelUltimosComandos(), QSize(510, 270), 10000);
        QCOMPARE(titulo, QStringLiteral("Relatório de ação embarcada Ymr"));
        QCOMPARE(tamanho, QSize(420, 280));
        QVERIFY(somenteLeitura);
        QVERIFY(texto.startsWith(QStringLiteral("Relatório da ação")));
        QVERIFY(!recursoCarregado);

        // A row whose id is not a number asks for action 0; the next window takes the last size.
        QSize segundo;
        caixas.aoAbrir([&segundo](QDialog* d) {
            segundo = d->size();
            d->reject();
        });
        lista->setCurrentRow(1);
        servico.limparQuadros();
        QTest::mouseClick(relatorio->getBotaoOk(), Qt::LeftButton);
        QVERIFY(servico.esperarQuadro('C', 170, 10000, &q));
        QCOMPARE(q.bloco.lerU32(1), 0u);
        QTRY_COMPARE_WITH_TIMEOUT(caixas.pendentes(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(segundo, QSize(510, 270), 10000);
    }

    // "&Fechar" empties the vehicle and the list.
    void fechar()
    {
        QTest::mouseClick(relatorio->findChild<QPushButton*>(QStringLiteral("btnFechar")), Qt::LeftButton);
        QVERIFY(!relatorio->isVisible());
        QCOMPARE(relatorio->getVeioid(), 0u);
        QCOMPARE(relatorio->getListaAcoes()->count(), 0);
    }
};

QTEST_MAIN(tst_sequenciapontos)
#include "tst_sequenciapontos.moc"
