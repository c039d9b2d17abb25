// Request frames of the reports, the spoken route guidance and the embedded routes,
// written by hand from the protocol; the refusals of the generic report and of the codes
// the guidance operations do not serve; the route name through the 8-bit encoding layer.
#include <QtTest>

#include <cstring>

#include "core/regiaoidioma.h"
#include "pedidos.h"
#include "platform/codificacaolocal.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

QByteArray el(int indice, const QByteArray& valor)
{
    return QByteArray(1, char(indice)) + QByteArray(1, char(valor.size() & 0xFF)) + QByteArray(1, char(valor.size() >> 8))
        + valor;
}

QVariant texto(const char* t)
{
    return QVariant(QString::fromUtf8(t));
}

// A route name as the register hands it over: converted into a zeroed 512-byte field.
struct NomeRota
{
    explicit NomeRota(const QString& nome) { paraCampoLocal8Bit(nome, campo, sizeof(campo)); }
    char campo[512];
};

QList<CasoPedido> casos()
{
    const QByteArray u5 = hex("00 04 00 05 00 00 00");
    QList<CasoPedido> c;

    // Reports.
    c << CasoPedido{"15 relatorioPosicoes com data de 600 caracteres",
                    [](tcpClient& t, QObject* s) {
                        t.relatorioPosicoes(s, 5, QString(600, QLatin1Char('d')), "2024-03-10 10:00", 10);
                    },
                    hex("43 0F 00 00 00 04") + u5 + hex("01 FF 01") + QByteArray(511, 'd') + el(2, "2024-03-10 10:00")
                        + hex("03 02 00 0A 00"),
                    lista({id(5), QVariant(QString(600, QLatin1Char('d'))), texto("2024-03-10 10:00"), id(10)})};
    c << CasoPedido{"78 relatorioMensagens",
                    [](tcpClient& t, QObject* s) { t.relatorioMensagens(s, 5, "a", "b", 999); },
                    hex("43 4E 00 00 00 04") + u5 + hex("01 02 00 E7 03  02 01 00 61  03 01 00 62"), lista({id(5)})};
    c << CasoPedido{"80 relatorioOperacao com data de 600 caracteres",
                    [](tcpClient& t, QObject* s) { t.relatorioOperacao(s, 5, "a", QString(600, QLatin1Char('e')), 1); },
                    hex("43 50 00 00 00 04") + u5 + hex("01 02 00 01 00  02 01 00 61  03 FF 01") + QByteArray(511, 'e'),
                    lista({id(5)})};
    c << CasoPedido{"81 relatorioLoginOnline", [](tcpClient& t, QObject* s) { t.relatorioLoginOnline(s); },
                    hex("43 51 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"81 pela tabela de executarComando",
                    [](tcpClient& t, QObject* s) { t.executarComando(s, 81, 5); }, hex("43 51 00 00 00 01 00 00 00"),
                    nenhum()};
    c << CasoPedido{"82 pela tabela de executarComando",
                    [](tcpClient& t, QObject* s) { t.executarComando(s, 82, 5); }, hex("43 52 00 00 00 01") + u5,
                    nenhum()};
    c << CasoPedido{"106 getMapaEndereco com ç",
                    [](tcpClient& t, QObject* s) {
                        t.getMapaEndereco(s, "SP", QString::fromUtf8("São Paulo"), QString::fromUtf8("Praça"), 1000);
                    },
                    hex("43 6A 00 00 00 05  00 02 00 53 50  01 0A 00 53 C3 A3 6F 20 50 61 75 6C 6F"
                        "  02 06 00 50 72 61 C3 A7 61  03 04 00 E8 03 00 00  04 05 00 70 74 5F 42 52"),
                    nenhum(), [](cliConf& conf) { conf.setIdioma(QStringLiteral("pt_BR")); }};
    c << CasoPedido{"124 getRelatorio2 com \"ss\"",
                    [](tcpClient& t, QObject* s) { t.getRelatorio2(s, 10, 5, "ss", {"a", "b"}, 2); },
                    hex("43 7C 00 00 00 09  00 04 00 0A 00 00 00") + hex("01 04 00 05 00 00 00  02 01 00 02")
                        + hex("03 01 00 61  04 01 00 62  05 04 00 00 00 00 00  06 01 00 56  07 01 00 32")
                        + el(8, "America/Sao_Paulo"),
                    lista({id(10), id(5), texto("ssUsss"), QVariant(QStringList{"a", "b"}), QVariant(int32_t(2))}),
                    [](cliConf& conf) {
                        conf.codigoMarca = cliConf::MARCA_VORLAK;
                        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
                    }};
    c << CasoPedido{"124 getRelatorio2 sem valores nem aparência",
                    [](tcpClient& t, QObject* s) { t.getRelatorio2(s, 1, 0, "", {}, 0); },
                    hex("43 7C 00 00 00 07  00 04 00 01 00 00 00  01 04 00 00 00 00 00  02 01 00 00"
                        "  03 04 00 00 00 00 00  04 00 00  05 01 00 32")
                        + el(6, "UTC"),
                    lista({id(1), id(0), texto("Usss"), QVariant(QStringList()), QVariant(int32_t(0))}),
                    [](cliConf& conf) { conf.setTimeZone(QTimeZone("UTC")); }};
    c << CasoPedido{"144 getUltimaImagem", [](tcpClient& t, QObject* s) { t.getUltimaImagem(s, 5, 0); },
                    hex("43 90 00 00 00 02") + u5 + hex("01 04 00 00 00 00 00"), id(5)};
    c << CasoPedido{"145 requisitarImagem com id de imagem",
                    [](tcpClient& t, QObject* s) { t.requisitarImagem(s, 5, 7, 3, 5, 2, 1, 0); },
                    hex("43 91 00 00 00 07") + u5
                        + hex("01 04 00 07 00 00 00  02 01 00 01  03 01 00 01  04 01 00 01  05 01 00 01  06 01 00 00"),
                    id(5)};
    c << CasoPedido{"145 requisitarImagem sem id de imagem",
                    [](tcpClient& t, QObject* s) { t.requisitarImagem(s, 5, 0, 3, 5, 2, 1, 1); },
                    hex("43 91 00 00 00 07") + u5
                        + hex("01 04 00 00 00 00 00  02 01 00 03  03 01 00 05  04 01 00 02  05 01 00 01  06 01 00 01"),
                    id(5)};
    c << CasoPedido{"163 getListaPosImagem",
                    [](tcpClient& t, QObject* s) { t.getListaPosImagem(s, 5, "a", "b", 90); },
                    hex("43 A3 00 00 00 04") + u5 + hex("01 01 00 61  02 01 00 62  03 04 00 5A 00 00 00"), id(5)};
    c << CasoPedido{"386 getMapaImagem",
                    [](tcpClient& t, QObject* s) { t.getMapaImagem(s, -23.5, 1.0, 1250, 250, 250); },
                    hex("43 82 01 00 00 06  00 08 00 00 00 00 00 00 80 37 C0  01 08 00 00 00 00 00 00 00 F0 3F"
                        "  02 08 00 E2 04 00 00 00 00 00 00  03 04 00 FA 00 00 00  04 04 00 FA 00 00 00")
                        + el(5, QString::fromUtf8("José").toUtf8()),
                    nenhum(), [](cliConf& conf) { conf.setUsuario(QString::fromUtf8("José")); }};

    // Spoken route guidance and phrases.
    c << CasoPedido{"379 exclusão de grupo",
                    [](tcpClient& t, QObject* s) { t.iuGrupoRotograma(s, 379, 4, 2, "", 0); },
                    hex("43 7B 01 00 00 04  00 04 00 04 00 00 00  01 04 00 02 00 00 00  02 00 00  03 04 00 00 00 00 00"),
                    nenhum()};
    c << CasoPedido{"382 embarqueLayoutRotograma",
                    [](tcpClient& t, QObject* s) { t.embarqueLayoutRotograma(s, 382, 2, {}); },
                    hex("43 7E 01 00 00 02  00 04 00 02 00 00 00  01 06 00 01 00 02 00 00 00"), lista({})};
    c << CasoPedido{"394 getInfoSemParametro", [](tcpClient& t, QObject* s) { t.getInfoSemParametro(s, 394); },
                    hex("43 8A 01 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"399 getInfoSemParametro", [](tcpClient& t, QObject* s) { t.getInfoSemParametro(s, 399); },
                    hex("43 8F 01 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"396 ações com o áudio de saída desligado",
                    [](tcpClient& t, QObject* s) {
                        acoesEmbarcadas ae;
                        ae.velEntradaSeco = 80;
                        ae.velEntradaChuva = 60;
                        ae.tempoAtivar = 10;
                        ae.audioEntrar = 3;
                        ae.limiteVelocidadeEntrada = 1;
                        ae.velSaidaSeco = 90;
                        ae.velSaidaChuva = 70;
                        ae.audioSair = 0;
                        ae.limiteVelocidadeSaida = 1;
                        ae.restaurarConfPadrao = 1;
                        t.setAcoesRotograma(s, 6, ae);
                    },
                    hex("43 8C 01 00 00 0B  00 04 00 06 00 00 00  01 04 00 50 00 00 00  02 04 00 3C 00 00 00"
                        "  03 04 00 0A 00 00 00  04 04 00 03 00 00 00  05 04 00 01 00 00 00  06 04 00 5A 00 00 00"
                        "  07 04 00 46 00 00 00  08 04 00 00 00 00 00  09 04 00 01 00 00 00  0A 01 00 01"),
                    nenhum()};
    c << CasoPedido{"398 exclusão de layout", [](tcpClient& t, QObject* s) { t.iuLayoutRotograma(s, 398, 2, ""); },
                    hex("43 8E 01 00 00 02  00 04 00 02 00 00 00  01 00 00"), nenhum()};
    c << CasoPedido{"415 contagens 1, 0, 2, 0",
                    [](tcpClient& t, QObject* s) { t.associarPontoAreaGrupoRotograma(s, 6, {21}, {}, {31, 32}, {}); },
                    hex("43 9F 01 00 00 06  00 04 00 06 00 00 00  01 04 00 01 00 00 00  02 04 00 00 00 00 00"
                        "  03 04 00 02 00 00 00  04 04 00 00 00 00 00"
                        "  05 1E 00 01 00 02 00 03 00  01 00 04 00 15 00 00 00  01 00 04 00 1F 00 00 00"
                        "  01 00 04 00 20 00 00 00"),
                    lista({})};
    c << CasoPedido{"446 carregaFrases \"A\"", [](tcpClient& t, QObject* s) { t.carregaFrases(s, "A"); },
                    hex("43 BE 01 00 00 01  00 01 00 41"), nenhum()};
    c << CasoPedido{"452 getAreaSetas", [](tcpClient& t, QObject* s) { t.getAreaSetas(s, 11, 2); },
                    hex("43 C4 01 00 00 02  00 04 00 0B 00 00 00  01 01 00 02"),
                    lista({id(11), QVariant(int32_t(2))})};
    c << CasoPedido{"453 seta 'S'",
                    [](tcpClient& t, QObject* s) {
                        areaSeta seta;
                        seta.id = 4;
                        std::strcpy(seta.direcao, "S");
                        seta.idSeta = 0x102;
                        seta.angulo = 90.0;
                        seta.velocidadeSeco = 80;
                        seta.velocidadeChuva = 60;
                        seta.espera = 10;
                        seta.audio = 10001;
                        seta.valor = 9;
                        seta.marca = 1;
                        seta.valores[0] = 1.0;
                        seta.valores[1] = 2.0;
                        seta.valores[2] = 3.0;
                        seta.valores[3] = 4.0;
                        QList<areaSeta> setas{seta};
                        t.inserirAtualizarSeta(s, 11, 2, setas);
                    },
                    hex("43 C5 01 00 00 04  00 04 00 0B 00 00 00  01 04 00 02 00 00 00  02 04 00 01 00 00 00"
                        "  03 74 00 01 00 02 00 01 00  0E  00 04 00 04 00 00 00  01 01 00 01  02 01 00 02"
                        "  03 04 00 50 00 00 00  04 04 00 3C 00 00 00  05 04 00 0A 00 00 00  06 04 00 11 27 00 00"
                        "  07 04 00 09 00 00 00  08 01 00 01  09 08 00 00 00 00 00 00 00 F0 3F"
                        "  0A 08 00 00 00 00 00 00 00 00 40  0B 08 00 00 00 00 00 00 00 08 40"
                        "  0C 08 00 00 00 00 00 00 00 10 40  0D 08 00 00 00 00 00 00 80 56 40"),
                    nenhum()};
    c << CasoPedido{"455 autenticacaoAreaSetas", [](tcpClient& t, QObject* s) { t.autenticacaoAreaSetas(s); },
                    hex("43 C7 01 00 00 01 00 00 00"), lista({})};

    // Embedded routes.
    c << CasoPedido{"460 getRotasEmbarcadas 0", [](tcpClient& t, QObject* s) { t.getRotasEmbarcadas(s, 0); },
                    hex("43 CC 01 00 00 01  00 04 00 00 00 00 00"), id(0)};
    c << CasoPedido{"462 rota com sirene e bloqueio",
                    [](tcpClient& t, QObject* s) {
                        NomeRota nome(QString::fromUtf8("Rota €"));
                        t.setRotasEmbarcadas(s, 0, nome.campo, 150, 8 + 16, 0);
                    },
                    hex("43 CE 01 00 00 05  00 04 00 00 00 00 00  01 06 00 52 6F 74 61 20 80"
                        "  02 04 00 96 00 00 00  03 01 00 18  04 01 00 00"),
                    id(0)};
    c << CasoPedido{"462 campo sem zero: só os 511 primeiros bytes",
                    [](tcpClient& t, QObject* s) {
                        char campo[512];
                        std::memset(campo, 'r', sizeof(campo));
                        t.setRotasEmbarcadas(s, 3, campo, 0, 0, 1);
                    },
                    hex("43 CE 01 00 00 05  00 04 00 03 00 00 00  01 FF 01") + QByteArray(511, 'r')
                        + hex("02 04 00 00 00 00 00  03 01 00 00  04 01 00 01"),
                    id(3)};
    c << CasoPedido{"463 embarcarRota sem veículos", [](tcpClient& t, QObject* s) { t.embarcarRota(s, 2, {}); },
                    hex("43 CF 01 00 00 02  00 04 00 02 00 00 00  01 06 00 01 00 02 00 00 00"), nenhum()};
    return c;
}

} // namespace

class tst_pedidosrelatorios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        // Language id 1 on the test's "C" locale: neither English nor Spanish, so 2.
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
    }

    void quadros_data() { adicionarCasos(casos()); }

    void quadros()
    {
        QFETCH(int, caso);
        conferirCaso(casos().at(caso));
    }

    // The letters of the generic report are written to the debug log.
    void letrasNoLog()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        LogEmArquivo log(QDir::temp().filePath(QStringLiteral("tst_pedidosrelatorios_letras.log")));
        l.cliente->getRelatorio2(nullptr, 1, 2, "ss", {"a", "b"}, 0);
        QVERIFY(l.srv.esperarBytes(20));
        QVERIFY(log.conteudo().contains(" UUussUsss\n"));
    }

    // Generic reports that cannot be formed, and codes the guidance operations do not
    // serve: no ticket, nothing written.
    void recusados_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("124 com 25 valores") << 0;
        QTest::newRow("124 com menos valores que letras") << 1;
        QTest::newRow("124 com mais valores que letras") << 2;
        QTest::newRow("124 com letra que não é 's'") << 3;
        QTest::newRow("getInfoSemParametro 5") << 4;
        QTest::newRow("iuLayoutRotograma 378") << 5;
        QTest::newRow("iuGrupoRotograma 397") << 6;
        QTest::newRow("embarqueLayoutRotograma 384") << 7;
        QTest::newRow("462 sem nome") << 8;
    }

    void recusados()
    {
        QFETCH(int, caso);
        Ligacao l;
        QVERIFY(l.conectar());
        tcpClient& t = *l.cliente;
        QStringList vinteECinco;
        for (int i = 0; i < 25; ++i)
            vinteECinco << QStringLiteral("v");
        switch (caso) {
        case 0:
            t.getRelatorio2(nullptr, 1, 2, QString(25, QLatin1Char('s')), vinteECinco, 0);
            break;
        case 1:
            t.getRelatorio2(nullptr, 1, 2, "ss", {"a"}, 0);
            break;
        case 2:
            t.getRelatorio2(nullptr, 1, 2, "s", {"a", "b"}, 0);
            break;
        case 3:
            t.getRelatorio2(nullptr, 1, 2, "sU", {"a", "b"}, 0);
            break;
        case 4:
            t.getInfoSemParametro(nullptr, 5);
            break;
        case 5:
            t.iuLayoutRotograma(nullptr, 378, 1, "x");
            break;
        case 6:
            t.iuGrupoRotograma(nullptr, 397, 1, 2, "x", 0);
            break;
        case 7:
            t.embarqueLayoutRotograma(nullptr, 384, 1, {5});
            break;
        default:
            t.setRotasEmbarcadas(nullptr, 1, nullptr, 0, 0, 0);
            break;
        }
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(50), QByteArray());
    }

    // The 8-bit encoding of the register is Windows-1252 whatever the locale; the field
    // keeps at most 511 bytes and always ends with a zero.
    void codificacaoLocal()
    {
        QCOMPARE(paraLocal8Bit(QString::fromUtf8("Ação €")), QByteArray("A\xE7\xE3o \x80"));
        QCOMPARE(deLocal8Bit(QByteArray("\x80\xE9")), QString::fromUtf8("€é"));
        QCOMPARE(paraLocal8Bit(QString::fromUtf8("中")), QByteArray("?"));
        char campo[8];
        std::memset(campo, 'x', sizeof(campo));
        paraCampoLocal8Bit(QStringLiteral("abcdefghij"), campo, sizeof(campo));
        QCOMPARE(QByteArray(campo, 8), QByteArray("abcdefg\0", 8));
        paraCampoLocal8Bit(QStringLiteral("ab"), campo, sizeof(campo));
        QCOMPARE(QByteArray(campo, 8), QByteArray("ab\0\0\0\0\0\0", 8));
    }

    // One holder for the whole process; a change through the reference is seen.
    void regiaoIdioma()
    {
        RegiaoIdioma* a = RegiaoIdioma::instance();
        QCOMPARE(RegiaoIdioma::instance(), a);
        Idioma en(4, QStringLiteral("en_GB"), QStringLiteral("English"));
        a->setIdioma(en);
        en.setId(9);
        QCOMPARE(RegiaoIdioma::instance()->getIdioma().getId(), uint16_t(4));
        a->getIdiomaRef().setId(3);
        QCOMPARE(RegiaoIdioma::instance()->getIdioma().getId(), uint16_t(3));
        QCOMPARE(a->getIdiomaRef().getIdEfetivo(QLocale(QLocale::English)), uint16_t(3));
        a->setIdioma(Idioma(1, QString(), QString()));
        QCOMPARE(a->getIdiomaRef().getIdEfetivo(QLocale(QLocale::English)), uint16_t(4));
        a->setTimeZone(QString());
        QCOMPARE(a->getTimeZone(), QString());
    }
};

QTEST_MAIN(tst_pedidosrelatorios)
#include "tst_pedidosrelatorios.moc"
