// The image report on its own: reading of list documents into rows, records and the
// panel, the filters and the PNG save, against a cache with one fixture vehicle.
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "core/filacaixas.h"
#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "modalboxes.h"
#include "reports/frmrelatorioimagens.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const uint32_t VEIOID = 77;
const uint32_t PONTO = 500;

// serial0 10; sensors 1 and 3: 7 and 8; actuators 1, 7 and 8: 9, 11 and 11; satellite; two cameras.
dadosVeiculo veiculo(const QString& placa)
{
    return dadosVeiculo(VEIOID, 1, placa, QString(), QString(), QString(), 0, 0, 10, 0, 7, 0, 8, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 9, 0, 0, 0, 0, 0, 11, 11, 1, 0, QString(), QString(), QString(), QString(), QString(),
                        QString(), QString(), 0, 2, 0, 0, 0, QString(), 0, 0);
}

// One "linha"; cameras, imagemok and imagemref vary, the rest is the fixture position.
QString linha(int cameras, int imagemOk, uint32_t ref, const QString& data = QStringLiteral("2024-01-10 08:00:00"),
              const QString& entradas = QStringLiteral("<entradas><e val=\"0\"/><entrada val=\"7\"/></entradas>"))
{
    return QStringLiteral("<linha><data val=\"%1\"/><velocidade val=\"62\"/><ignicao val=\"1\"/><uf val=\"SP\"/>"
                          "<cidade val=\"Campinas\"/><ponto_ref id=\"%2\" distancia=\"1500\" angulo=\"45\"/>%3"
                          "<saidas><s val=\"9\"/><outro val=\"8\"/></saidas><resolucao val=\"3\"/>"
                          "<cameras val=\"%4\"/><imagemok val=\"%5\"/><imagemref val=\"%6\"/></linha>")
        .arg(data)
        .arg(PONTO)
        .arg(entradas)
        .arg(cameras)
        .arg(imagemOk)
        .arg(ref);
}

QString documento(int val, const QStringList& linhas)
{
    return QStringLiteral("<lista><qtde val=\"%1\"/>%2</lista>").arg(val).arg(linhas.join(QString()));
}

} // namespace

class tst_frmrelatorioimagens : public QObject
{
    Q_OBJECT

    cliConf conf;
    std::unique_ptr<frmRelatorioImagens> janela;
    // The window's image requests, by ticket, with the image each names.
    QList<QPair<uint16_t, uint32_t>> pedidosImagem;

    void ler(const QString& xml)
    {
        janela->getListaPosImagemOk(conf.novoComando(163, QVariant(VEIOID), janela.get()), xml);
    }
    QStringList linhaDaTabela(int i) const
    {
        QStringList r;
        for (int c = 0; c < 3; ++c)
            r << janela->tblwArquivos->item(i, c)->text();
        r << janela->tblwArquivos->item(i, 1)->data(Qt::UserRole).toString();
        return r;
    }
    // The answer to the window's last image request.
    void mostrarImagem(const QString& data, const QPixmap& imagem)
    {
        QVERIFY(!pedidosImagem.isEmpty());
        janela->getUltimaImagemOk(pedidosImagem.last().first, data, imagem);
    }
    static QPixmap pintada(Qt::GlobalColor cor)
    {
        QPixmap p(8, 6);
        p.fill(cor);
        return p;
    }
    QColor corMostrada() const { return janela->lblImagem->pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        conf.iniciarBd();
        for (auto a : {std::make_pair(7, "Porta"), std::make_pair(8, "Bau"), std::make_pair(9, "Sirene"),
                       std::make_pair(10, "Teclado"), std::make_pair(11, "Trava")})
            conf.insAtuador(dadosAtuador(uint16_t(a.first), QString::fromUtf8(a.second), 0, 0));
        dadosVeiculo v = veiculo(QStringLiteral("ABC1D23"));
        conf.insVeiculo(v);
        conf.nomesPontosReferencia.insert(PONTO, QStringLiteral("P"));
    }

    void init()
    {
        pedidosImagem.clear();
        janela.reset(new frmRelatorioImagens(nullptr, &conf));
        connect(janela.get(), &frmRelatorioImagens::getUltimaImagem, janela.get(),
                [this](QObject* s, uint32_t veioid, uint32_t imagem) {
                    pedidosImagem << qMakePair(conf.novoComando(144, QVariant(veioid), s), imagem);
                });
        janela->setInformacoes(VEIOID);
        janela->show();
    }

    void cleanup() { janela.reset(); }

    void aberturaEQuantidade()
    {
        QCOMPARE(janela->windowTitle(), QStringLiteral("Relatório de imagens - ABC1D23"));
        QCOMPARE(janela->spbQtde->minimum(), 1);
        QCOMPARE(janela->spbQtde->maximum(), 60);
        QVERIFY(!janela->btnFiltrar->isEnabled());
        QVERIFY(!janela->btnSalvarRecuperar->isEnabled());
        QCOMPARE(janela->tblwArquivos->columnWidth(0), 155);
    }

    void textoReferencia_data()
    {
        QTest::addColumn<QStringList>("dados");
        QTest::addColumn<QString>("esperado");
        const QStringList base{"", "", "", "", "", "1"};
        QTest::newRow("1500 m a 45") << (base + QStringList{"1500", "45"}) << "1.50 km NE de P";
        QTest::newRow("arredonda") << (base + QStringList{"1234", "180"}) << "1.23 km S de P";
        QTest::newRow("nao numerico") << (base + QStringList{"x", "y"}) << "0.00 km N de P";
        QTest::newRow("volta inteira") << (base + QStringList{"0", "405"}) << "0.00 km NE de P";
    }
    void textoReferencia()
    {
        QFETCH(QStringList, dados);
        QFETCH(QString, esperado);
        QCOMPARE(frmRelatorioImagens::textoReferencia(dados, QStringLiteral("P")), esperado);
    }

    // Rows of each document: date, icon column text, sensors, icon.
    void leituraDaLista_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QList<QStringList>>("linhas");
        QTest::addColumn<int>("caixas");
        const QStringList ok{"10/01/2024 08:00:00", "", "Porta; ", ":/main/imagens/imgok.png"};
        const QStringList nok{"10/01/2024 08:00:00", "", "Porta; ", ":/main/imagens/imgnok.png"};
        QTest::newRow("uma com imagem") << documento(1, {linha(1, 1, 10)}) << QList<QStringList>{ok} << 0;
        QTest::newRow("imagemok 2 e 0") << documento(2, {linha(1, 2, 10), linha(1, 0, 11)})
                                        << QList<QStringList>{nok, nok} << 0;
        QTest::newRow("val 3 com cinco linhas")
            << documento(3, {linha(1, 1, 1), linha(1, 1, 2), linha(1, 1, 3), linha(1, 1, 4), linha(1, 1, 5)})
            << QList<QStringList>{ok, ok, ok, ok, ok} << 0;
        QTest::newRow("texto antes do <") << ("lixo " + documento(1, {linha(1, 1, 10)})) << QList<QStringList>{ok}
                                          << 0;
        QTest::newRow("outros elementos entre linhas")
            << documento(2, {linha(1, 1, 1), QStringLiteral("<nota/>"), linha(1, 0, 2)})
            << QList<QStringList>{ok, nok} << 0;
        QTest::newRow("sem entradas e data invalida")
            << documento(1, {linha(1, 1, 1, QStringLiteral("ontem"), QString())})
            << QList<QStringList>{{"", "", "", ":/main/imagens/imgok.png"}} << 0;
        QTest::newRow("val 0") << documento(0, {}) << QList<QStringList>{} << 1;
        QTest::newRow("linha antes do val") << QStringLiteral("<l>%1<q val=\"1\"/></l>").arg(linha(1, 1, 1))
                                            << QList<QStringList>{} << 1;
        QTest::newRow("nao e XML") << QStringLiteral("erro no servidor") << QList<QStringList>{} << 1;
        QTest::newRow("val sem linha") << documento(2, {}) << QList<QStringList>{} << 0;
        QTest::newRow("vazio") << QString() << QList<QStringList>{} << 0;
    }
    void leituraDaLista()
    {
        QFETCH(QString, xml);
        QFETCH(QList<QStringList>, linhas);
        QFETCH(int, caixas);
        ModalBoxes modais;
        ler(xml);
        // A box opens once the answer's handling has returned.
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QCOMPARE(modais.quantidade(), caixas);
        if (caixas) {
            QCOMPARE(modais.ultima().titulo, QStringLiteral("Resposta da busca"));
            QCOMPARE(modais.ultima().texto, QStringLiteral("Não há registros no período pesquisado.\nTente novamente!"));
        }
        QCOMPARE(janela->tblwArquivos->rowCount(), linhas.size());
        for (int i = 0; i < linhas.size(); ++i)
            QCOMPARE(linhaDaTabela(i), linhas.at(i));
        QCOMPARE(janela->btnFiltrar->isEnabled(), !linhas.isEmpty());
        QCOMPARE(janela->btnSalvarRecuperar->isEnabled(), !linhas.isEmpty());
        if (!linhas.isEmpty())
            QCOMPARE(janela->tblwArquivos->currentRow(), 0);
    }

    void painelDoVeiculo()
    {
        ler(documento(1, {linha(2, 1, 10)}));
        const QString titulo = QStringLiteral("<td style='background:black; color:#ffffff'>");
        const QString esperado =
            QStringLiteral("<table>  <tr> <td><b>ACESSÓRIOS: </b></td><td>Teclado / Satelital / Cameras / </td></tr>"
                           " <tr><td><b>SENSORES: </b></td><td>Porta / Bau / </td></tr>"
                           " <tr><td><b>ATUADORES</b></td><td>Sirene / </td></tr> </table>"
                           "<table><tr>")
            + titulo + QStringLiteral("Data Posição</td> ") + titulo + QStringLiteral("Sensores Ativados</td> ") + titulo
            + QStringLiteral("Atuadores Ativados</td> ") + titulo + QStringLiteral("Ignição</td> ") + titulo
            + QStringLiteral("Velocidade</td> ") + titulo + QStringLiteral("UF</td> ") + titulo
            + QStringLiteral("Cidade</td> ") + titulo + QStringLiteral("Ponto de Referencia</td></tr><tr><td> ")
            + QStringLiteral("10/01/2024 08:00:00</td> <td><b>  Porta;</b></td> <td><b> Sirene;</b></td>"
                             " <td>SIM</td> <td>62</td> <td>SP</td> <td>Campinas</td> <td>1.50 km NE de P</td></tr>"
                             "</table>");
        QCOMPARE(janela->getHtmlPainel(), esperado);
        QVERIFY(janela->tedtInformacao->toPlainText().contains(QStringLiteral("1.50 km NE de P")));
    }

    // The row action: image on the service (fetched, then cached) or to be asked of the vehicle.
    void acaoDaLinha()
    {
        QSignalSpy busca(janela.get(), &frmRelatorioImagens::getUltimaImagem);
        ler(documento(2, {linha(1, 1, 10), linha(1, 0, 11, QStringLiteral("2024-01-10 09:00:00"))}));
        QCOMPARE(busca.size(), 2);   // current cell, then the click signal
        QCOMPARE(busca.at(0).at(2).toUInt(), 10u);
        QCOMPARE(janela->btnSalvarRecuperar->text(), QStringLiteral("&Salvar"));
        QVERIFY(!janela->btnAnterior->isEnabled());
        QVERIFY(janela->btnPosterior->isEnabled());

        QPixmap imagem(32, 24);
        imagem.fill(Qt::red);
        mostrarImagem(QStringLiteral("10/01/2024 08:00:00"), imagem);
        janela->btnPosterior->click();
        QCOMPARE(janela->btnSalvarRecuperar->text(), QStringLiteral("Requisitar Imagem"));
        QVERIFY(janela->btnSalvarRecuperar->icon().isNull());
        QCOMPARE(janela->lblImagem->text(),
                 QString::fromUtf8("\tImagem não disponí\u00advel no servidor!\n\tPara ter acesso à imagem, clique no "
                                   "botão \"Requisitar Imagem\"!"));
        QVERIFY(janela->btnAnterior->isEnabled());
        QVERIFY(!janela->btnPosterior->isEnabled());

        busca.clear();
        janela->btnAnterior->click();
        QCOMPARE(busca.size(), 0);   // held by the record now
        QCOMPARE(janela->lblImagem->pixmap(Qt::ReturnByValue).size(), QSize(32, 24));
    }

    // Row A's image asked, row B chosen, row A again, the answers released in either order:
    // the picture under row A is A's own, and Salvar writes A's picture.
    void imagemDeOutraLinha_data()
    {
        QTest::addColumn<bool>("bPrimeiro");
        QTest::newRow("B, A") << true;
        QTest::newRow("A, B") << false;
    }
    void imagemDeOutraLinha()
    {
        QFETCH(bool, bPrimeiro);
        const QString dataA = QStringLiteral("10/01/2024 08:00:00");
        const QString dataB = QStringLiteral("10/01/2024 09:00:00");
        ler(documento(2, {linha(1, 1, 10), linha(1, 1, 11, QStringLiteral("2024-01-10 09:00:00"))}));
        janela->btnPosterior->click();
        janela->btnAnterior->click();
        const QPair<uint16_t, uint32_t> a = pedidosImagem.last();
        const QPair<uint16_t, uint32_t> b = pedidosImagem.at(pedidosImagem.size() - 2);
        QCOMPARE(a.second, 10u);
        QCOMPARE(b.second, 11u);
        QVERIFY(janela->lblImagem->pixmap(Qt::ReturnByValue).isNull());
        if (bPrimeiro) {
            janela->getUltimaImagemOk(b.first, dataB, pintada(Qt::red));
            QVERIFY(janela->lblImagem->pixmap(Qt::ReturnByValue).isNull());
        }
        janela->getUltimaImagemOk(a.first, dataA, pintada(Qt::blue));
        QCOMPARE(corMostrada(), QColor(Qt::blue));
        if (!bPrimeiro)
            janela->getUltimaImagemOk(b.first, dataB, pintada(Qt::red));
        QCOMPARE(corMostrada(), QColor(Qt::blue));

        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("a.png"));
        ModalBoxes modais;
        modais.aoAbrir([&](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            QVERIFY(f);
            f->selectFile(arquivo);
            static_cast<QDialog*>(f)->accept();
        });
        janela->btnSalvarRecuperar->click();
        QCOMPARE(QImage(arquivo).pixelColor(0, 0), QColor(Qt::blue));
        // Row B's picture came to its record: it shows at once there.
        const int pedidos = pedidosImagem.size();
        janela->btnPosterior->click();
        QCOMPARE(pedidosImagem.size(), pedidos);
        QCOMPARE(corMostrada(), QColor(Qt::red));
    }

    // A point not yet named: its name is asked for (and the row's picture); the answer builds
    // the panel and caches the name, and an answer for a row that is gone only caches it.
    void pontoDesconhecido()
    {
        const uint32_t outro = 600;
        QSignalSpy ponto(janela.get(), &frmRelatorioImagens::getPontoReferencia);
        QSignalSpy busca(janela.get(), &frmRelatorioImagens::getUltimaImagem);
        ler(documento(1, {linha(1, 1, 10).replace(QStringLiteral("id=\"500\""), QStringLiteral("id=\"600\""))}));
        QCOMPARE(ponto.size(), 2);
        QCOMPARE(busca.size(), 2);
        QVERIFY(janela->getHtmlPainel().isEmpty());
        janela->getPontoReferenciaOk(conf.novoComando(112, QVariant(outro), janela.get()), QStringLiteral("Base"));
        QVERIFY(janela->getHtmlPainel().endsWith(QStringLiteral("<td>1.50 km NE de Base</td></tr></table>")));
        QCOMPARE(conf.nomesPontosReferencia.value(outro), QStringLiteral("Base"));

        janela->close();   // empties the list behind the rows
        const QString antes = janela->getHtmlPainel();
        janela->getPontoReferenciaOk(conf.novoComando(112, QVariant(601u), janela.get()), QStringLiteral("Outro"));
        QCOMPARE(conf.nomesPontosReferencia.value(601), QStringLiteral("Outro"));
        QCOMPARE(janela->getHtmlPainel(), antes);
        conf.nomesPontosReferencia.remove(outro);
        conf.nomesPontosReferencia.remove(601);
    }

    // A row whose point is not named yet: its name is asked, and its picture too; the
    // previous row's picture never shows under it, nor its panel.
    void pontoDesconhecidoMostraSuaImagem_data()
    {
        QTest::addColumn<int>("imagemOk");
        QTest::newRow("imagem no servico") << 1;
        QTest::newRow("imagem so no veiculo") << 0;
    }
    void pontoDesconhecidoMostraSuaImagem()
    {
        QFETCH(int, imagemOk);
        QSignalSpy ponto(janela.get(), &frmRelatorioImagens::getPontoReferencia);
        const QString dataB = QStringLiteral("10/01/2024 09:00:00");
        ler(documento(2, {linha(1, 1, 10),
                          linha(1, imagemOk, 11, QStringLiteral("2024-01-10 09:00:00"))
                              .replace(QStringLiteral("id=\"500\""), QStringLiteral("id=\"600\""))}));
        mostrarImagem(QStringLiteral("10/01/2024 08:00:00"), pintada(Qt::red));
        QCOMPARE(corMostrada(), QColor(Qt::red));
        QVERIFY(!janela->getHtmlPainel().isEmpty());
        const int pedidos = pedidosImagem.size();
        janela->btnPosterior->click();
        QCOMPARE(ponto.size(), 1);
        QCOMPARE(ponto.last().at(1).toUInt(), 600u);
        QVERIFY(janela->lblImagem->pixmap(Qt::ReturnByValue).isNull());
        if (imagemOk == 1) {
            QCOMPARE(pedidosImagem.size(), pedidos + 1);
            QCOMPARE(pedidosImagem.last().second, 11u);
            QCOMPARE(janela->btnSalvarRecuperar->text(), QStringLiteral("&Salvar"));
        } else {
            QCOMPARE(pedidosImagem.size(), pedidos);
            QVERIFY(janela->lblImagem->text().contains(QString::fromUtf8("no servidor!")));
            QCOMPARE(janela->btnSalvarRecuperar->text(), QStringLiteral("Requisitar Imagem"));
        }
        QVERIFY(janela->getHtmlPainel().isEmpty());
        if (imagemOk == 1) {
            mostrarImagem(dataB, pintada(Qt::blue));
            QCOMPARE(corMostrada(), QColor(Qt::blue));
        }
        // The name comes: the panel is the row's, the picture stays.
        janela->getPontoReferenciaOk(conf.novoComando(112, QVariant(600u), janela.get()), QStringLiteral("Beta"));
        QVERIFY(janela->getHtmlPainel().contains(dataB));
        QVERIFY(janela->getHtmlPainel().contains(QStringLiteral("de Beta")));
        if (imagemOk == 1)
            QCOMPARE(corMostrada(), QColor(Qt::blue));
        conf.nomesPontosReferencia.remove(600);
    }

    // Salvar on a row whose image the service holds but has not sent yet fetches it from the
    // service: nothing is asked of the vehicle, no question.
    void salvarAntesDaImagemBuscaNoServico()
    {
        QSignalSpy requisicao(janela.get(), &frmRelatorioImagens::requisitarImagem);
        ler(documento(1, {linha(1, 1, 10)}));
        const int pedidos = pedidosImagem.size();
        ModalBoxes modais;
        janela->btnSalvarRecuperar->click();
        QCOMPARE(modais.quantidade(), 0);
        QCOMPARE(requisicao.size(), 0);
        QCOMPARE(pedidosImagem.size(), pedidos + 1);
        QCOMPARE(pedidosImagem.last().second, 10u);
        mostrarImagem(QStringLiteral("10/01/2024 08:00:00"), pintada(Qt::green));
        QCOMPARE(corMostrada(), QColor(Qt::green));
    }

    void respostasDeOutros()
    {
        QObject outro;
        ler(documento(1, {linha(1, 1, 10)}));
        janela->getUltimaImagemOk(conf.novoComando(144, QVariant(), &outro), QStringLiteral("10/01/2024 08:00:00"),
                                  QPixmap(8, 8));
        QVERIFY(janela->lblImagem->pixmap(Qt::ReturnByValue).isNull());
        janela->getListaPosImagemOk(conf.novoComando(163, QVariant(), &outro), documento(0, {}));
        QCOMPARE(janela->tblwArquivos->rowCount(), 1);
    }

    // Boxes checked (c1..c4, c5, com, sem) and the records kept, by their image ids.
    void filtros_data()
    {
        QTest::addColumn<QStringList>("caixas");
        QTest::addColumn<QList<uint>>("ids");
        QTest::newRow("nenhuma") << QStringList{} << QList<uint>{};
        QTest::newRow("camera 1") << QStringList{"1"} << QList<uint>{1, 6};
        QTest::newRow("cameras 2 e 3") << QStringList{"2", "3"} << QList<uint>{2, 3};
        QTest::newRow("todas") << QStringList{"5"} << QList<uint>{5};
        QTest::newRow("1 a 4 viram todas") << QStringList{"1", "2", "3", "4"} << QList<uint>{5};
        QTest::newRow("com imagem") << QStringList{"com"} << QList<uint>{1, 2, 5};
        QTest::newRow("sem imagem") << QStringList{"sem"} << QList<uint>{3, 4, 6, 7};
    }
    void filtros()
    {
        QFETCH(QStringList, caixas);
        QFETCH(QList<uint>, ids);
        // ids 1..7: cameras 1, 2, 3, 0, 5, 1, 9; images on the service for 1, 2 and 5 (imagemok 2 counts as none).
        auto data = [](uint id) { return QStringLiteral("2024-01-10 08:0%1:00").arg(id); };
        const QList<QPair<int, int>> camerasEOk{{1, 1}, {2, 1}, {3, 0}, {0, 2}, {5, 1}, {1, 0}, {9, 0}};
        QStringList linhas;
        for (uint id = 1; id <= 7; ++id)
            linhas << linha(camerasEOk.at(int(id - 1)).first, camerasEOk.at(int(id - 1)).second, id, data(id));
        ler(documento(7, linhas));
        QMap<QString, QCheckBox*> mapa{{"1", janela->chkCam1}, {"2", janela->chkCam2}, {"3", janela->chkCam3},
                                       {"4", janela->chkCam4}, {"5", janela->chkCam5}, {"com", janela->chkComImagem},
                                       {"sem", janela->chkSemImagem}};
        for (const QString& c : caixas)
            mapa.value(c)->click();
        if (caixas.size() == 4) {
            QCOMPARE(janela->chkCam5->isChecked(), true);
            for (QCheckBox* c : {janela->chkCam1, janela->chkCam2, janela->chkCam3, janela->chkCam4})
                QVERIFY(!c->isChecked());
        }
        janela->btnFiltrar->click();
        QStringList esperadas, vistas;
        for (uint id : ids)
            esperadas << QStringLiteral("10/01/2024 08:0%1:00").arg(id);
        for (int i = 0; i < janela->tblwArquivos->rowCount(); ++i)
            vistas << janela->tblwArquivos->item(i, 0)->text();
        QCOMPARE(vistas, esperadas);
        const bool vazio = ids.isEmpty();
        QCOMPARE(janela->btnSalvarRecuperar->isEnabled(), !vazio);
        if (vazio) {
            QVERIFY(!janela->btnAnterior->isEnabled());
            QVERIFY(!janela->btnPosterior->isEnabled());
            QVERIFY(janela->tedtInformacao->toPlainText().isEmpty());
            QCOMPARE(janela->btnSalvarRecuperar->text(), QStringLiteral("&Salvar"));
        } else {
            QCOMPARE(janela->tblwArquivos->currentRow(), 0);
            QVERIFY(janela->tedtInformacao->toPlainText().contains(esperadas.first()));
        }

        // "Limpar filtro" brings the whole list back and clears the boxes; a second time it does nothing.
        janela->btnLimparFiltro->click();
        QCOMPARE(janela->tblwArquivos->rowCount(), 7);
        for (QCheckBox* c : mapa) {
            QVERIFY(!c->isChecked());
            QVERIFY(c->isEnabled());
        }
        janela->chkCam2->setChecked(true);
        janela->btnLimparFiltro->click();
        QVERIFY(janela->chkCam2->isChecked());
    }

    void caixasDeImagem()
    {
        ler(documento(1, {linha(1, 1, 1)}));
        janela->chkCam2->click();
        janela->chkComImagem->click();
        for (QCheckBox* c : {janela->chkCam1, janela->chkCam2, janela->chkCam3, janela->chkCam4, janela->chkCam5})
            QVERIFY(!c->isEnabled());
        janela->chkSemImagem->click();
        QVERIFY(!janela->chkComImagem->isChecked());
        QVERIFY(!janela->chkCam1->isEnabled());
        janela->chkSemImagem->click();
        QVERIFY(janela->chkCam1->isEnabled());
        janela->chkCam5->click();
        QVERIFY(!janela->chkCam2->isChecked());
        janela->chkCam3->click();
        QVERIFY(!janela->chkCam5->isChecked());
    }

    void nomeDoPng_data()
    {
        QTest::addColumn<QString>("placa");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("nome");
        QTest::newRow("comum") << "ABC1D23" << "2024-01-10 08:00:00" << "ABC1D23-20240110 080000.png";
        QTest::newRow("barra na placa") << "AB/C" << "2024-01-10 08:00:00" << "AB_C-20240110 080000.png";
        QTest::newRow("data vazia") << "ABC1D23" << "" << "ABC1D23-.png";
    }
    void nomeDoPng()
    {
        QFETCH(QString, placa);
        QFETCH(QString, data);
        QFETCH(QString, nome);
        dadosVeiculo v = veiculo(placa);
        conf.insVeiculo(v);
        janela->setInformacoes(VEIOID);
        ler(documento(1, {linha(1, 1, 1, data)}));
        QPixmap imagem(20, 10);
        imagem.fill(Qt::blue);
        mostrarImagem(janela->tblwArquivos->item(0, 0)->text(), imagem);
        QTemporaryDir pasta;
        QString proposta;
        ModalBoxes modais;
        modais.aoAbrir([&](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            QVERIFY(f);
            proposta = f->selectedFiles().value(0);
            f->selectFile(pasta.filePath(QStringLiteral("imagem.jpg")));
            static_cast<QDialog*>(f)->accept();
        });
        janela->btnSalvarRecuperar->click();
        dadosVeiculo original = veiculo(QStringLiteral("ABC1D23"));
        conf.insVeiculo(original);
        QCOMPARE(proposta, QDir(QDir::homePath()).filePath(nome));
        QCOMPARE(modais.caixas().size(), 1);
        QImageReader leitor(pasta.filePath(QStringLiteral("imagem.jpg")));
        QCOMPARE(leitor.format(), QByteArray("png"));
        QCOMPARE(leitor.size(), QSize(20, 10));
    }

    // Save with nowhere to write, and with the record received but no picture shown.
    void pngNaoGravado_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<bool>("comImagem");
        QTest::newRow("pasta sem escrita") << "/proc/x.png" << true;
        QTest::newRow("sem imagem na tela") << "" << false;
    }
    void pngNaoGravado()
    {
        QFETCH(QString, destino);
        QFETCH(bool, comImagem);
        QTemporaryDir pasta;
        if (destino.isEmpty())
            destino = pasta.filePath(QStringLiteral("x.png"));
        ler(documento(1, {linha(1, 1, 1)}));
        QPixmap imagem(4, 4);
        imagem.fill(Qt::green);
        mostrarImagem(QStringLiteral("10/01/2024 08:00:00"), comImagem ? imagem : QPixmap());
        ModalBoxes modais;
        modais.aoAbrir([&](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            f->selectFile(destino);
            static_cast<QDialog*>(f)->accept();
        });
        janela->btnSalvarRecuperar->click();
        QCOMPARE(modais.ultima().titulo, janela->windowTitle());
        QCOMPARE(modais.ultima().texto, "Não pode salvar em " + destino + ".");
        QCOMPARE(modais.ultima().icone, QMessageBox::Warning);
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("x.png"))));
    }

    void buscaRecusada_data()
    {
        QTest::addColumn<int>("segundos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("datas iguais") << 0 << "A data final não pode ser menor ou igual a inicial.\nTente novamente!";
        QTest::newRow("fim antes") << -60 << "A data final não pode ser menor ou igual a inicial.\nTente novamente!";
    }
    void buscaRecusada()
    {
        QFETCH(int, segundos);
        QFETCH(QString, texto);
        ModalBoxes modais;
        QSignalSpy pedido(janela.get(), &frmRelatorioImagens::getListaPosImagem);
        janela->dtedtFim->setDateTime(janela->dtedtInicio->dateTime().addSecs(segundos));
        janela->btnBuscar->click();
        QCOMPARE(pedido.size(), 0);
        QCOMPARE(modais.ultima().titulo, QStringLiteral("Erro de preenchimento"));
        QCOMPARE(modais.ultima().texto, texto);
    }
};

QTEST_MAIN(tst_frmrelatorioimagens)
#include "tst_frmrelatorioimagens.moc"
