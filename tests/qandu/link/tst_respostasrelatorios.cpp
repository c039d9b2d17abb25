// The answers of reports, panic tests, images, equipment passwords, the map and the
// pending commands, fed as hand-built frames on loopback. After each answer a report
// acknowledgement follows on the same connection: its arrival shows that the stream
// stayed in step.
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QTimeZone>
#include <QPainter>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <zlib.h>

#include <functional>

#include "cache/dados.h"
#include "core/filacaixas.h"
#include "loopback.h"
#include "modalboxes.h"
#include "reports/frmrelatorio.h"
#include "testservice.h"

namespace {

using testservice::ArrayBloco;
using testservice::Bloco;
using Verificar = std::function<void(const QList<QVariant>&)>;

constexpr uint16_t TICKET_MARCA = 999;

QByteArray png(int lado = 8)
{
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

QByteArray zlib(const QByteArray& dados)
{
    uLongf n = compressBound(uLong(dados.size()));
    QByteArray saida(int(n), 0);
    compress(reinterpret_cast<Bytef*>(saida.data()), &n, reinterpret_cast<const Bytef*>(dados.constData()),
             uLong(dados.size()));
    saida.resize(int(n));
    return saida;
}

Bloco arrays(std::initializer_list<ArrayBloco> lista)
{
    Bloco b;
    for (const ArrayBloco& a : lista)
        b.array(a);
    return b;
}

ArrayBloco elementos(std::initializer_list<Bloco> lista)
{
    ArrayBloco a;
    for (const Bloco& e : lista)
        a.adicionar(e);
    return a;
}

Bloco posicao(const QString& data, quint8 velocidade, double lat, double lon, const QString& temp1)
{
    Bloco e;
    e.texto(data).u8(velocidade).u8(1).u8(0).u8(90).real(lat).real(lon).texto("SP").texto("Campinas");
    e.texto("Rua A").texto("Centro").u16(120).u8(9).u8(0).u8(1).u16(2200).texto("Base").u32(123456);
    e.u32(7).u32(8).texto("12.5").texto("1").u32(9).texto(temp1).texto("").texto("-3");
    return e;
}

Bloco vorMdt(int campos)
{
    Bloco b;
    b.u8(3).texto("12:34").real(-23.5).real(-46.6).u8(2);
    for (int i = 0; i < 13; ++i)
        b.i32(i < 8 ? i - 4 : 100 + i);
    Bloco corte;
    for (int i = 0; i < campos; ++i)
        corte.adicionar(b.parametros().at(i).indice, b.parametros().at(i).valor);
    return corte;
}

template <typename T>
QList<T> lista(const QVariant& v)
{
    return v.value<QList<T>>();
}

} // namespace

Q_DECLARE_METATYPE(Verificar)
Q_DECLARE_METATYPE(QList<uint32_t>)
Q_DECLARE_METATYPE(QList<uint64_t>)
Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(QVector<int32_t>)

class tst_respostasrelatorios : public QObject
{
    Q_OBJECT

    // Delivers the frame followed by the mark and waits for the mark's reportOk.
    bool entregarComMarca(Ligacao& l, const QByteArray& quadro)
    {
        QSignalSpy marca(&l.cmd, &comandos::reportOk);
        l.srv.escrever(quadro + testservice::quadroAckSemBloco(85, TICKET_MARCA));
        while (marca.isEmpty() || marca.last().at(0).value<uint16_t>() != TICKET_MARCA)
            if (!marca.wait(5000))
                return false;
        return true;
    }

    int contar(cliConf& conf, const QString& sql)
    {
        QSqlQuery q(conf.getBd()->getDb());
        q.exec(sql);
        return q.next() ? q.value(0).toInt() : -1;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<uint64_t>>("QList<uint64_t>");
        qRegisterMetaType<QList<double>>("QList<double>");
        qRegisterMetaType<QVector<int32_t>>("QVector<int32_t>");
        qRegisterMetaType<tcpClient*>("tcpClient*");
    }

    void cleanup() { comandos::limiteAlocacao = UINT64_MAX; }

    // One row per answer: the frame, the signal it must emit and what it carries, or
    // no signal and the unexpected-answer popup.
    void respostas_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QByteArray>("sinal");
        QTest::addColumn<bool>("inesperada");
        QTest::addColumn<Verificar>("verificar");

        const Verificar nada = [](const QList<QVariant>&) {};

        QTest::newRow("58 notas em dois arrays")
            << 58
            << arrays({elementos({Bloco().texto("n1").texto("d1").texto("l1")}),
                       elementos({Bloco().texto(QString::fromUtf8("nó")).texto("d2")})})
                   .codificar()
            << QByteArray(SIGNAL(getNotasOk(uint16_t, QStringList, QStringList, QStringList))) << false
            << Verificar([](const QList<QVariant>& a) {
                   QCOMPARE(a.at(1).toStringList(), (QStringList{"n1", QString::fromUtf8("nó")}));
                   QCOMPARE(a.at(2).toStringList(), (QStringList{"d1", "d2"}));
                   QCOMPARE(a.at(3).toStringList(), (QStringList{"l1", ""}));
               });
        QTest::newRow("58 zero arrays") << 58 << Bloco().codificar()
                                        << QByteArray(SIGNAL(getNotasOk(uint16_t, QStringList, QStringList, QStringList)))
                                        << false << Verificar([](const QList<QVariant>& a) {
                                               QVERIFY(a.at(1).toStringList().isEmpty());
                                           });
        QTest::newRow("78 mensagens")
            << 78 << arrays({elementos({Bloco().texto("d").texto("m").texto("o")})}).codificar()
            << QByteArray(SIGNAL(relatorioMensagensOk(uint16_t, QStringList, QStringList, QStringList))) << false
            << Verificar([](const QList<QVariant>& a) { QCOMPARE(a.at(2).toStringList(), QStringList{"m"}); });
        QTest::newRow("80 operacoes")
            << 80
            << arrays({elementos({Bloco().u32(77).texto("li").texto("di").texto("lf").texto("df").u32(5).texto("R")})})
                   .codificar()
            << QByteArray(SIGNAL(relatorioOperacaoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList,
                                                     QStringList, QList<uint32_t>, QStringList)))
            << false << Verificar([](const QList<QVariant>& a) {
                   QCOMPARE(lista<uint32_t>(a.at(1)), QList<uint32_t>{77});
                   QCOMPARE(a.at(4).toStringList(), QStringList{"lf"});
                   QCOMPARE(lista<uint32_t>(a.at(6)), QList<uint32_t>{5});
                   QCOMPARE(a.at(7).toStringList(), QStringList{"R"});
               });
        QTest::newRow("81 elemento com campos a mais")
            << 81
            << arrays({elementos({Bloco().u32(4).texto("op").texto("1.1").texto("2.2").texto("d").texto("x")})})
                   .codificar()
            << QByteArray(SIGNAL(relatorioLoginOnlineOk(uint16_t, QList<uint32_t>, QStringList, QStringList,
                                                        QStringList, QStringList)))
            << false << Verificar([](const QList<QVariant>& a) {
                   QCOMPARE(lista<uint32_t>(a.at(1)), QList<uint32_t>{4});
                   QCOMPARE(a.at(5).toStringList(), QStringList{"d"});
               });
        QTest::newRow("82 grupo atual") << 82 << Bloco().u32(1).texto("Grupo X").codificar()
                                        << QByteArray(SIGNAL(novoEvento(uint16_t, QVariantList))) << false
                                        << Verificar([](const QList<QVariant>& a) {
                                               QCOMPARE(a.at(1).toList().at(1).toString(), QString("Grupo X"));
                                           });
        QTest::newRow("82 sem grupo") << 82 << Bloco().codificar()
                                      << QByteArray(SIGNAL(novoEvento(uint16_t, QVariantList))) << false
                                      << Verificar([](const QList<QVariant>& a) {
                                             QCOMPARE(a.at(1).toList().at(0).toString(), QString("Grupo Atual"));
                                             QCOMPARE(a.at(1).toList().at(1).toString(),
                                                      QString("Nenhum grupo de pontos embarcado."));
                                         });
        QTest::newRow("337 panico executado") << 337 << Bloco().u8(1).codificar()
                                              << QByteArray(SIGNAL(comandoAceito(uint16_t, uint16_t))) << false
                                              << Verificar([](const QList<QVariant>& a) {
                                                     QCOMPARE(a.at(0).value<uint16_t>(), uint16_t(337));
                                                 });
        QTest::newRow("337 bloco vazio") << 337 << Bloco().codificar() << QByteArray() << true << nada;
        QTest::newRow("336 so o veiculo") << 336 << Bloco().u32(55).codificar()
                                          << QByteArray(SIGNAL(sig_estadoVeiculoPanicoTeste(uint32_t, uint8_t)))
                                          << false << Verificar([](const QList<QVariant>& a) {
                                                 QCOMPARE(a.at(0).value<uint32_t>(), 55u);
                                                 QCOMPARE(a.at(1).value<uint8_t>(), uint8_t(0));
                                             });
        QTest::newRow("346 lista")
            << 346
            << arrays({elementos({Bloco().u32(1).u8(1), Bloco().u32(2).u8(0)}), elementos({Bloco().u32(3).u8(7)})})
                   .codificar()
            << QByteArray(SIGNAL(sig_relatorioVeiculosPanicoTeste(uint16_t, QString))) << false
            << Verificar([](const QList<QVariant>& a) { QCOMPARE(a.at(1).toString(), QString("1,3")); });
        QTest::newRow("346 nenhum marcado") << 346 << arrays({elementos({Bloco().u32(2).u8(0)})}).codificar()
                                            << QByteArray(SIGNAL(sig_relatorioVeiculosPanicoTeste(uint16_t, QString)))
                                            << false << Verificar([](const QList<QVariant>& a) {
                                                   QCOMPARE(a.at(1).toString(), QString());
                                               });
        QTest::newRow("145 pedido de imagem") << 145 << Bloco().u8(1).u32(4242).codificar()
                                              << QByteArray(SIGNAL(requisistarImagemOk(uint16_t, uint8_t, uint32_t)))
                                              << false << Verificar([](const QList<QVariant>& a) {
                                                     QCOMPARE(a.at(2).value<uint32_t>(), 4242u);
                                                 });
        QTest::newRow("145 incompleto") << 145 << Bloco().u8(1).codificar() << QByteArray() << true << nada;
        QTest::newRow("163 lista xml") << 163 << (Bloco().u32(9).codificar() + QByteArray("<l>\xe7</l>\0x", 10).left(9))
                                       << QByteArray(SIGNAL(getListaPosImagemOk(uint16_t, QString))) << false
                                       << Verificar([](const QList<QVariant>& a) {
                                              QCOMPARE(a.at(1).toString(), QString::fromUtf8("<l>ç</l>"));
                                          });
        QTest::newRow("163 maior que o buffer")
            << 163 << (Bloco().u32(65536).codificar() + QByteArray(65536, 'x')) << QByteArray() << true << nada;
        QTest::newRow("163 sem contagem") << 163 << Bloco().codificar() << QByteArray() << false << nada;
        QTest::newRow("106 enderecos utf8")
            << 106
            << arrays({elementos({Bloco()
                                      .textoUtf8("SP")
                                      .textoUtf8(QString::fromUtf8("São Paulo"))
                                      .textoUtf8(QString::fromUtf8("Avenida Paulista"))
                                      .u32(1310100)
                                      .real(-46.65)
                                      .real(-23.56)})})
                   .codificar()
            << QByteArray(SIGNAL(getMapaEnderecoOk(uint16_t, QStringList, QStringList, QStringList, QList<uint32_t>,
                                                   QList<double>, QList<double>)))
            << false << Verificar([](const QList<QVariant>& a) {
                   QCOMPARE(a.at(2).toStringList(), QStringList{QString::fromUtf8("São Paulo")});
                   QCOMPARE(lista<uint32_t>(a.at(4)), QList<uint32_t>{1310100});
                   QCOMPARE(lista<double>(a.at(5)), QList<double>{-46.65});
               });
        QTest::newRow("146 contra-senha") << 146 << Bloco().texto("ABC123").codificar()
                                          << QByteArray(SIGNAL(senhaOfflineOk(uint16_t, QString))) << false
                                          << Verificar([](const QList<QVariant>& a) {
                                                 QCOMPARE(a.at(1).toString(), QString("ABC123"));
                                             });
        QTest::newRow("146 vazio") << 146 << Bloco().codificar() << QByteArray() << true << nada;
        const QString trinta1(31, QLatin1Char('7'));
        QTest::newRow("200 31 caracteres") << 200 << Bloco().texto(trinta1).codificar()
                                           << QByteArray(SIGNAL(contraSenhaOk(uint16_t, QString))) << false
                                           << Verificar([trinta1](const QList<QVariant>& a) {
                                                  QCOMPARE(a.at(1).toString(), trinta1);
                                              });
        QTest::newRow("370 cortado em 31") << 370 << Bloco().texto(trinta1 + "XYZ").codificar()
                                           << QByteArray(SIGNAL(gerarContraSenhaVORMDTOk(uint16_t, QString))) << false
                                           << Verificar([trinta1](const QList<QVariant>& a) {
                                                  QCOMPARE(a.at(1).toString(), trinta1);
                                              });
        QTest::newRow("432 vazio") << 432 << Bloco().vazio().codificar()
                                   << QByteArray(SIGNAL(gerarContraSenhaHy730Ok(uint16_t, QString))) << false
                                   << Verificar([](const QList<QVariant>& a) { QCOMPARE(a.at(1).toString(), QString()); });
        QTest::newRow("201 decodificada")
            << 201 << Bloco().real(-23.5).real(-46.6).u8(4).texto("25:61").u8(1).u8(2).u8(3).codificar()
            << QByteArray(SIGNAL(decodificaSenhaOk(uint16_t, double, double, uint8_t, QString, uint8_t, uint8_t,
                                                   uint8_t)))
            << false << Verificar([](const QList<QVariant>& a) {
                   QCOMPARE(a.at(1).toDouble(), -23.5);
                   QCOMPARE(a.at(4).toString(), QString("25:61"));
                   QCOMPARE(a.at(7).value<uint8_t>(), uint8_t(3));
               });
        QTest::newRow("369 dezoito campos")
            << 369 << vorMdt(18).codificar()
            << QByteArray(SIGNAL(decodificaSenhaVORMDTOk(uint16_t, uint8_t, QString, double, double, QVector<int32_t>,
                                                         QVector<int32_t>, uint8_t)))
            << false << Verificar([](const QList<QVariant>& a) {
                   QCOMPARE(a.at(1).value<uint8_t>(), uint8_t(3));
                   QCOMPARE(a.at(2).toString(), QString("12:34"));
                   QCOMPARE(a.at(5).value<QVector<int32_t>>(), (QVector<int32_t>{-4, -3, -2, -1, 0, 1, 2, 3}));
                   QCOMPARE(a.at(6).value<QVector<int32_t>>(), (QVector<int32_t>{108, 109, 110, 111, 112}));
                   QCOMPARE(a.at(7).value<uint8_t>(), uint8_t(2));
               });
        QTest::newRow("369 dezessete campos") << 369 << vorMdt(17).codificar() << QByteArray() << true << nada;
        QTest::newRow("431 dezessete campos") << 431 << vorMdt(17).codificar() << QByteArray() << true << nada;
        QTest::newRow("125 expiracao") << 125 << Bloco().u32(60).u32(600).u8(1).codificar()
                                       << QByteArray(SIGNAL(getConfTempoExpOk(uint16_t, uint32_t, uint32_t, uint8_t)))
                                       << false << Verificar([](const QList<QVariant>& a) {
                                              QCOMPARE(a.at(2).value<uint32_t>(), 600u);
                                          });
        QTest::newRow("125 dois campos") << 125 << Bloco().u32(60).u32(600).codificar() << QByteArray() << true << nada;
        QTest::newRow("127 grupo inserido") << 127 << Bloco().u32(31).codificar()
                                            << QByteArray(SIGNAL(inserirGrupoComandoOk(uint16_t, uint32_t))) << false
                                            << Verificar([](const QList<QVariant>& a) {
                                                   QCOMPARE(a.at(1).value<uint32_t>(), 31u);
                                               });
        QTest::newRow("131 inibidos")
            << 131 << arrays({elementos({Bloco().u32(3), Bloco().u32(9)})}).codificar()
            << QByteArray(SIGNAL(getDispositivosInibidosOk(uint16_t, QList<uint32_t>))) << false
            << Verificar([](const QList<QVariant>& a) { QCOMPARE(lista<uint32_t>(a.at(1)), (QList<uint32_t>{3, 9})); });
        // Answers cut by the connection's end: the popup and no signal.
        QTest::newRow("58 contagem ilegivel") << 58 << QByteArray() << QByteArray() << true << nada;
        QTest::newRow("78 array cortado")
            << 78 << QByteArray::fromHex("01 00 10 00 01 00") << QByteArray() << true << nada;
        QTest::newRow("15 array cortado")
            << 15 << QByteArray::fromHex("02 00 06 00 01 00 02 00 00 00") << QByteArray() << true << nada;
    }

    void respostas()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, corpo);
        QFETCH(QByteArray, sinal);
        QFETCH(bool, inesperada);
        QFETCH(Verificar, verificar);
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conectar());
        std::unique_ptr<QSignalSpy> spy;
        if (!sinal.isEmpty())
            spy.reset(new QSignalSpy(&l.cmd, sinal.constData()));
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);

        QByteArray quadro = testservice::cabecalho('A', quint16(codigo), 17) + corpo;
        const QByteArray tag(QTest::currentDataTag());
        if (tag.endsWith("ilegivel") || tag.endsWith("cortado")) {
            // Cut by the connection's end.
            l.srv.escrever(quadro);
            l.srv.fecharEm(50);
            QTRY_COMPARE_WITH_TIMEOUT(popups.size(), 1, 5000);
            if (spy)
                QCOMPARE(spy->size(), 0);
            return;
        }
        QVERIFY(entregarComMarca(l, quadro));
        if (inesperada) {
            QCOMPARE(popups.size(), 1);
            QCOMPARE(popups.at(0).at(1).toList().at(0).toString(), QString("Resposta inesperada do servidor"));
        } else {
            QCOMPARE(popups.size(), 0);
        }
        if (spy) {
            QCOMPARE(spy->size(), 1);
            if (codigo == 337)
                QCOMPARE(spy->at(0).at(1).value<uint16_t>(), uint16_t(17));
            else if (codigo != 82 && codigo != 336)
                QCOMPARE(spy->at(0).at(0).value<uint16_t>(), uint16_t(17));
            verificar(spy->at(0));
        }
    }

    // Report payloads on their own ticket: kind and report id come from the request.
    QByteArray quadroRelatorio(Ligacao& l, int tipo, const QByteArray& conteudo, uint16_t* ticket = nullptr)
    {
        const uint16_t t = l.conf.novoComando(124, QVariantList{5u, 0u, QString(), QStringList(), tipo}, this);
        if (ticket)
            *ticket = t;
        const QByteArray z = zlib(conteudo);
        return testservice::cabecalho('A', 124, t) + Bloco().u32(quint32(conteudo.size())).u32(quint32(z.size())).codificar()
               + z;
    }

    void relatorioHtml()
    {
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conectar());
        QVERIFY(entregarComMarca(l, quadroRelatorio(l, 1, "<html><body><p>Primeiro</p></body></html>")));
        QPointer<frmRelatorio> primeiro = l.relatorios.atual();
        QVERIFY(primeiro);
        QCOMPARE(primeiro->getReloid(), 5u);
        QVERIFY(primeiro->isVisible());
        QVERIFY(primeiro->navegador()->isReadOnly());
        QVERIFY(primeiro->navegador()->toPlainText().contains("Primeiro"));
        QSignalSpy avisos(&l.cmd, &comandos::novoEvento);
        emit primeiro->novoEvento(8, QVariantList{"t", "x"});
        QCOMPARE(avisos.size(), 1);

        QVERIFY(entregarComMarca(l, quadroRelatorio(l, 1, "<p>Segundo</p>")));
        QVERIFY(!primeiro || !primeiro->isVisible());
        QTRY_VERIFY(!primeiro);
        QVERIFY(l.relatorios.atual()->navegador()->toPlainText().contains("Segundo"));
    }

    void relatorioArquivo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("kml ganha extensao") << 8 << "dir com espaco/r" << "dir com espaco/r.kml";
        QTest::newRow("kml ja com extensao") << 8 << "r.kml" << "r.kml";
        QTest::newRow("pdf como digitado") << 2 << "dir com espaco/r" << "dir com espaco/r";
        QTest::newRow("csv como digitado") << 4 << "r" << "r";
        QTest::newRow("kml cancelado") << 8 << "" << "";
        QTest::newRow("pdf cancelado") << 2 << "" << "";
    }

    void relatorioArquivo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("dir com espaco"));
        ModalBoxes caixas;
        caixas.aoAbrir([&](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            QVERIFY(f);
            QCOMPARE(f->windowTitle(), QString::fromUtf8("Salvar o relatório no arquivo"));
            if (digitado.isEmpty()) {
                f->reject();
                return;
            }
            f->selectFile(dir.filePath(digitado));
            static_cast<QDialog*>(f)->accept();
        });
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy avisos(&l.cmd, &comandos::novoEvento);
        const QByteArray conteudo("conteudo do relatorio\n\x01\x02", 24);
        QVERIFY(entregarComMarca(l, quadroRelatorio(l, tipo, conteudo)));
        // The file is asked for once the receive pass has ended.
        QTRY_COMPARE_WITH_TIMEOUT(filaCaixas::pendentes(), 0, 10000);
        const QString ultimo = tipo == 8 ? l.cmd.getFileNameKml() : tipo == 2 ? l.cmd.getFileNamePdf()
                                                                               : l.cmd.getFileNameCsv();
        if (gravado.isEmpty()) {
            QCOMPARE(ultimo, QString());
            QCOMPARE(avisos.size(), 0);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
            return;
        }
        const QString caminho = dir.filePath(gravado);
        QCOMPARE(ultimo, caminho);
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), conteudo);
        QCOMPARE(avisos.size(), 1);
        const QVariantList aviso = avisos.at(0).at(1).toList();
        QCOMPARE(aviso.at(0).toString(), QString::fromUtf8("Salvar o relatório no arquivo"));
        QString link = caminho;
        link.replace(" ", "%20");
        QVERIFY2(aviso.at(1).toString().contains("<a href=\"file:///" + link + "\">" + caminho + "</a>."),
                 qPrintable(aviso.at(1).toString()));
    }

    // The file dialog and the retry question of a report to save run once the receive
    // pass has ended: the frame behind the report is decoded before either opens, and
    // the operator's choices end as before (a file that cannot be opened, asked again,
    // given up).
    void relatorioArquivoDepoisDaRecepcao()
    {
        QTemporaryDir dir;
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy marca(&l.cmd, &comandos::reportOk);
        QSignalSpy avisos(&l.cmd, &comandos::novoEvento);
        QList<int> marcasAoAbrir;
        for (int i = 0; i < 2; ++i) {
            caixas.aoAbrir([&](QDialog* d) {
                auto* f = qobject_cast<QFileDialog*>(d);
                QVERIFY(f);
                marcasAoAbrir << marca.size();
                // A file in a folder that is not there cannot be opened: the retry question follows.
                f->selectFile(dir.filePath("nao existe/r.pdf"));
                static_cast<QDialog*>(f)->accept();
            });
        }
        int marcasNaPergunta = -1;
        caixas.segurar([&] {
            marcasNaPergunta = marca.size();
            return true;
        });
        caixas.responder(QStringLiteral("&Sim"));
        caixas.responder(QStringLiteral("&Não"));
        l.srv.escrever(quadroRelatorio(l, 2, "conteudo") + testservice::quadroAckSemBloco(85, TICKET_MARCA));
        QTRY_COMPARE_WITH_TIMEOUT(marcasAoAbrir.size(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(filaCaixas::pendentes(), 0, 10000);
        QCOMPARE(marcasAoAbrir, (QList<int>{1, 1}));
        QCOMPARE(marcasNaPergunta, 1);
        QCOMPARE(caixas.quantidade(), 4);
        QCOMPARE(caixas.caixas().at(1).texto, QString::fromUtf8("Não foi possível salvar o arquivo! Deseja tentar novamente?"));
        QCOMPARE(caixas.caixas().at(3).texto, caixas.caixas().at(1).texto);
        QCOMPARE(avisos.size(), 0);
        QCOMPARE(l.cmd.getFileNamePdf(), dir.filePath("nao existe/r.pdf"));
    }

    void relatorioPosicoes()
    {
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        l.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        l.conf.insRelatorioPosicoes("antiga", 0, 0, 0, 0, 0, 0, "", "", "", "", 0, 0, 0, 0, 0, "", 0, "", "", "", "",
                                    "");
        QSignalSpy carregar(&l.cmd, &comandos::carregarRelatorioPosicoes);
        const QByteArray texto = "lat;lon;data\n-23.5;-46.6;2024/01/15 12:00:00\n   \n-22;abc;2024/01/15 12:01:00\n"
                                 "1;2\n";
        QVERIFY(entregarComMarca(l, quadroRelatorio(l, 16, texto)));
        QCOMPARE(carregar.size(), 1);
        QCOMPARE(contar(l.conf, "select count(*) from relatorio_posicoes"), 2);
        QCOMPARE(contar(l.conf, "select count(*) from relatorio_posicoes where latitude = -23.5 and longitude = -46.6 "
                                "and data = '2024/01/15 12:00:00'"),
                 1);
        QCOMPARE(contar(l.conf, "select count(*) from relatorio_posicoes where latitude = -22 and longitude = 0"), 1);
    }

    // Failures of the payload are reported and the next frame is still read.
    void relatorioFalhas_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("nao infla") << 0;
        QTest::newRow("tamanho zero") << 1;
        QTest::newRow("alocacao falha") << 2;
        QTest::newRow("tamanho anunciado errado") << 3;
    }

    void relatorioFalhas()
    {
        QFETCH(int, caso);
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);
        uint16_t t = 0;
        QByteArray quadro = quadroRelatorio(l, 1, "<p>abc</p>", &t);
        const QByteArray lixo(40, 'z');
        if (caso == 0)
            quadro = testservice::cabecalho('A', 124, t) + Bloco().u32(10).u32(40).codificar() + lixo;
        else if (caso == 1)
            quadro = testservice::cabecalho('A', 124, t) + Bloco().u32(0).u32(40).codificar() + lixo;
        else if (caso == 2)
            comandos::limiteAlocacao = 4;
        else
            quadro = testservice::cabecalho('A', 124, t) + Bloco().u32(11).u32(quint32(zlib("<p>abc</p>").size())).codificar()
                     + zlib("<p>abc</p>");
        QVERIFY(entregarComMarca(l, quadro));
        QCOMPARE(popups.size(), 1);
        QVERIFY(!l.relatorios.atual());
        QTRY_COMPARE_WITH_TIMEOUT(filaCaixas::pendentes(), 0, 10000);
        QCOMPARE(caixas.quantidade(), caso == 2 ? 1 : 0);
        if (caso == 2)
            QCOMPARE(caixas.ultima().titulo, QString("Erro grave"));
    }

    void imagens_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valida");
        QTest::newRow("144 png") << 144 << png() << true;
        QTest::newRow("144 lixo") << 144 << QByteArray("nao e imagem") << false;
        QTest::newRow("386 png") << 386 << png() << true;
        QTest::newRow("105 lixo") << 105 << QByteArray("xx") << false;
        QTest::newRow("105 vazia") << 105 << QByteArray() << false;
    }

    void imagens()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valida);
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy ultima(&l.cmd, &comandos::getUltimaImagemOk);
        QSignalSpy mapa(&l.cmd, &comandos::getMapaImagemOk);
        Bloco b;
        if (codigo == 144)
            b.textoUtf8(QString::fromUtf8("15/01/2024 às 12:00")).u32(quint32(bytes.size()));
        else
            b.texto(QString::fromUtf8("Jundiaí")).texto("SP").u32(quint32(bytes.size()));
        QVERIFY(entregarComMarca(l, testservice::cabecalho('A', quint16(codigo), 21) + b.codificar() + bytes));
        QSignalSpy& spy = codigo == 144 ? ultima : mapa;
        if (!valida) {
            QCOMPARE(spy.size(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(caixas.quantidade(), 1, 10000);
            QCOMPARE(caixas.ultima().titulo, codigo == 144 ? QString::fromUtf8("última imagem") : QString("Imagem do mapa"));
            return;
        }
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<uint16_t>(), uint16_t(21));
        if (codigo == 144) {
            QCOMPARE(spy.at(0).at(1).toString(), QString::fromUtf8("15/01/2024 às 12:00"));
            QVERIFY(!spy.at(0).at(2).value<QPixmap>().isNull());
        } else {
            QCOMPARE(spy.at(0).at(1).toString(), QString::fromUtf8("Jundiaí"));
            QCOMPARE(spy.at(0).at(2).toString(), QString("SP"));
            QCOMPARE(spy.at(0).at(3).value<QPixmap>().size(), QSize(8, 8));
        }
    }

    void imagemAusente()
    {
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy ultima(&l.cmd, &comandos::getUltimaImagemOk);
        QVERIFY(entregarComMarca(l, testservice::quadroAck(144, 3, Bloco())));
        QCOMPARE(ultima.size(), 1);
        QCOMPARE(ultima.at(0).at(1).toString(), QString());
        QVERIFY(ultima.at(0).at(2).value<QPixmap>().isNull());
    }

    void imagemAlocacaoFalha()
    {
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conectar());
        comandos::limiteAlocacao = 10;
        QSignalSpy ultima(&l.cmd, &comandos::getUltimaImagemOk);
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);
        const QByteArray img = png();
        QVERIFY(entregarComMarca(l, testservice::cabecalho('A', 144, 3) + Bloco().texto("d").u32(quint32(img.size())).codificar()
                                        + img));
        QCOMPARE(ultima.size(), 0);
        QCOMPARE(popups.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(caixas.ultima().titulo, QString("Erro grave"), 10000);
    }

    void posicoesOperacao()
    {
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        const Bloco resposta = arrays({elementos({posicao("2024-01-15 12:00:00", 80, -23.5, -46.6, "21.5"),
                                                  Bloco()}),
                                       elementos({posicao("2024-01-15 12:01:00", 81, -23.6, -46.7, "")})});
        QVERIFY(entregarComMarca(l, testservice::quadroAck(15, 8, resposta)));
        QCOMPARE(aceitos.size(), 1);
        QCOMPARE(aceitos.at(0).at(0).value<uint16_t>(), uint16_t(15));
        QCOMPARE(contar(l.conf, "select count(*) from relatorio_posicoes"), 3);
        QCOMPARE(contar(l.conf, "select count(*) from relatorio_posicoes where velocidade = 80 and rua = 'Rua A' "
                                "and hodometro = 123456 and bateria2 = '12.5' and gps2 = '1' and rpm = 2200"),
                 1);
        QCOMPARE(contar(l.conf, "select count(*) from relatorio_posicoes where data = '' and velocidade = 0"), 1);
    }

    void gruposComando()
    {
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        l.conf.insGrupoComando(1, "antigo", "x");
        QSignalSpy ok(&l.cmd, &comandos::getGrupoComandoOk);
        const QString config(40000, QLatin1Char('c'));
        QVERIFY(entregarComMarca(l, testservice::quadroAck(129, 4, arrays({elementos({Bloco().u32(7).texto("G").texto(config)})}))));
        QCOMPARE(ok.size(), 1);
        QCOMPARE(contar(l.conf, "select count(*) from grupo_comando"), 1);
        QCOMPARE(contar(l.conf, "select length(grcoconfiguracao) from grupo_comando where grcooid = 7"), 40000);
    }

    void comandosPendentes()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        QSignalSpy ok(&l.cmd, &comandos::getComandosPendentesOk);
        const Bloco e = Bloco().u64(0x100000001ull).u32(3).texto("op").texto("Bloquear").texto("2024-01-15 12:00:00").texto("p");
        QVERIFY(entregarComMarca(l, testservice::quadroAck(71, 4, arrays({elementos({e})}))));
        QCOMPARE(ok.size(), 1);
        QCOMPARE(ok.at(0).at(1).value<QList<uint64_t>>(), QList<uint64_t>{0x100000001ull});
        QCOMPARE(ok.at(0).at(5).toStringList(),
                 QStringList{QStringLiteral("2024-01-15 12:00:00 ") + l.conf.getDescricaoTimezone()});

        QSignalSpy cancelado(&l.cmd, &comandos::cancelarComandoOk);
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        const uint16_t t = l.conf.novoComando(70, QVariant(qulonglong(0xABCDEF0123ull)), this);
        QVERIFY(entregarComMarca(l, testservice::quadroAck(70, t, Bloco().u32(1).u32(2))));
        QCOMPARE(cancelado.size(), 1);
        QCOMPARE(cancelado.at(0).at(1).value<uint64_t>(), 0xABCDEF0123ull);
        QCOMPARE(aceitos.size(), 1);
    }

    // At the widest log mask no password or decoded value reaches the debug log.
    void senhasForaDoLog()
    {
        QTemporaryDir dir;
        Ligacao l;
        QVERIFY(l.conectar());
        QByteArray log;
        {
            LogEmArquivo arquivo(dir.filePath("debug.log"));
            QVERIFY(entregarComMarca(l, testservice::quadroAck(146, 1, Bloco().texto("SEGREDO146"))));
            QVERIFY(entregarComMarca(l, testservice::quadroAck(200, 2, Bloco().texto("SEGREDO200"))));
            QVERIFY(entregarComMarca(l, testservice::quadroAck(432, 3, Bloco().texto("SEGREDO432"))));
            QVERIFY(entregarComMarca(l, testservice::quadroAck(201, 4, Bloco().real(1).real(2).u8(3).texto("HORA201").u8(1).u8(2).u8(3))));
            QVERIFY(entregarComMarca(l, testservice::quadroAck(369, 5, vorMdt(18))));
            log = arquivo.conteudo();
        }
        QVERIFY(log.contains("ack_senhaOffline"));
        for (const char* segredo : {"SEGREDO", "HORA201", "12:34"})
            QVERIFY2(!log.contains(segredo), segredo);
    }

    // A list text as long as the reply buffer never writes past it.
    void listaImagensNoLimite()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy ok(&l.cmd, &comandos::getListaPosImagemOk);
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);
        const QByteArray texto(65535, 'a');
        QVERIFY(entregarComMarca(l, testservice::cabecalho('A', 163, 2) + Bloco().u32(65535).codificar() + texto));
        QCOMPARE(ok.size(), 1);
        QCOMPARE(ok.at(0).at(1).toString().size(), 65535);
        QVERIFY(entregarComMarca(l, testservice::cabecalho('A', 163, 3) + Bloco().u32(65536).codificar() + texto + "b"));
        QCOMPARE(ok.size(), 1);
        QCOMPARE(popups.size(), 1);
    }
};

QTEST_MAIN(tst_respostasrelatorios)
#include "tst_respostasrelatorios.moc"
