// Request frames of the geographic registers (routes, polygon and circular areas,
// reference points, icon colours, point groups and layouts), written by hand from the
// protocol, with the records that follow some frames; the refusals of lists that do
// not fit a frame or lack their group numbers.
#include <QtTest>

#include "pedidos.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

QByteArray q(const char* cabecalho, int elementos, const QByteArray& resto)
{
    return hex(cabecalho) + QByteArray(1, char(elementos)) + resto;
}

QByteArray q(const char* cabecalho, int elementos, const char* resto) { return q(cabecalho, elementos, hex(resto)); }

// Little-endian bytes of the doubles used below.
const QByteArray LAT = hex("00 00 00 00 00 80 39 C0");        // -25.5
const QByteArray LON = hex("00 00 00 00 00 A0 48 C0");        // -49.25
const QByteArray UM_E_MEIO = hex("00 00 00 00 00 00 F8 3F");  // 1.5
const QByteArray MENOS_UM = hex("00 00 00 00 00 00 F0 BF");   // -1.0
const QByteArray DOIS_E_MEIO = hex("00 00 00 00 00 00 04 40"); // 2.5
const QByteArray MEIO = hex("00 00 00 00 00 00 E0 3F");       // 0.5

ponto pt(double x, double y, const QString& descricao = QString(), uint32_t raio = 0)
{
    ponto p(x, y);
    p.descricao = descricao;
    p.raio = raio;
    return p;
}

// Three vertices: (1.5, -1.0), (2.5, 0.5), (-49.25, -25.5) as longitude, latitude.
QList<ponto> triangulo() { return {pt(1.5, -1.0), pt(2.5, 0.5), pt(-49.25, -25.5)}; }

QVariant txt(const char* t) { return QVariant(QString::fromUtf8(t)); }

QList<CasoPedido> casos()
{
    QList<CasoPedido> c;

    // Routes, array form: the vertex element carries the latitude first.
    c << CasoPedido{"23 inserirRota, ponto sem texto",
                    [](tcpClient& t, QObject* s) { t.inserirRota(s, "R", 50, {pt(-49.25, -25.5, "", 7)}); },
                    q("43 17 00 00 00", 3,
                      hex("00 01 00 52  01 04 00 32 00 00 00  02 27 00  01 00 02 00 01 00"
                          "  04  00 00 00  01 04 00 07 00 00 00  02 08 00")
                          + LAT + hex("03 08 00") + LON),
                    nenhum()};
    c << CasoPedido{"23 inserirRota, texto fora do Latin-1",
                    [](tcpClient& t, QObject* s) {
                        t.inserirRota(s, "R", 50, {pt(-49.25, -25.5, QString::fromUtf8("p€"), 7)});
                    },
                    q("43 17 00 00 00", 3,
                      hex("00 01 00 52  01 04 00 32 00 00 00  02 29 00  01 00 02 00 01 00"
                          "  04  00 02 00 70 3F  01 04 00 07 00 00 00  02 08 00")
                          + LAT + hex("03 08 00") + LON),
                    nenhum()};
    c << CasoPedido{"24 atualizarRota sem pontos", [](tcpClient& t, QObject* s) { t.atualizarRota(s, 9, "R", 50, {}); },
                    q("43 18 00 00 00", 4, "00 04 00 09 00 00 00  01 01 00 52  02 04 00 32 00 00 00  03 06 00 01 00 02 00 00 00"),
                    nenhum()};
    c << CasoPedido{"25 excluirRota", [](tcpClient& t, QObject* s) { t.excluirRota(s, 9); },
                    hex("43 19 00 00 00 01 00 04 00 09 00 00 00"), lista({id(9)})};
    c << CasoPedido{"26 getRotas", [](tcpClient& t, QObject* s) { t.getRotas(s); }, hex("43 1A 00 00 00 01 00 00 00"),
                    nenhum()};
    c << CasoPedido{"27 getPontosRota para editar", [](tcpClient& t, QObject* s) { t.getPontosRota(s, 12, true); },
                    hex("43 1B 00 00 00 01 00 04 00 0C 00 00 00"), lista({id(12), QVariant(true)})};
    c << CasoPedido{"110 inserirRota forçada",
                    [](tcpClient& t, QObject* s) { t.inserirRota(s, "R", 50, {pt(-49.25, -25.5, "", 7)}, true); },
                    q("43 6E 00 00 00", 4,
                      hex("00 01 00 52  01 04 00 32 00 00 00  02 01 00 01  03 27 00  01 00 02 00 01 00"
                          "  04  00 00 00  01 04 00 07 00 00 00  02 08 00")
                          + LAT + hex("03 08 00") + LON),
                    nenhum()};

    // Routes, record form: 532 bytes per point after the frame, longitude first.
    c << CasoPedido{"267 atualizarRota2, ponto sem texto",
                    [](tcpClient& t, QObject* s) { t.atualizarRota2(s, 9, "R", 50, {pt(-49.25, -25.5, "", 7)}); },
                    q("43 0B 01 00 00", 4, "00 04 00 09 00 00 00  01 01 00 52  02 04 00 32 00 00 00  03 04 00 14 02 00 00")
                        + QByteArray(512, '\0') + hex("07 00 00 00") + LON + LAT,
                    nenhum()};
    c << CasoPedido{"268 inserirRota2 com dois pontos",
                    [](tcpClient& t, QObject* s) {
                        t.inserirRota2(s, "R", 50,
                                       {pt(1.5, -1.0, QString(600, QLatin1Char('a')), 1),
                                        pt(-49.25, -25.5, QString::fromUtf8("p€"), 2)},
                                       false);
                    },
                    q("43 0C 01 00 00", 4, "00 01 00 52  01 04 00 32 00 00 00  02 01 00 00  03 04 00 28 04 00 00")
                        + QByteArray(512, 'a') + hex("01 00 00 00") + UM_E_MEIO + MENOS_UM
                        + QByteArray("p?") + QByteArray(510, '\0') + hex("02 00 00 00") + LON + LAT,
                    nenhum()};
    c << CasoPedido{"268 inserirRota2 sem pontos, forçada",
                    [](tcpClient& t, QObject* s) { t.inserirRota2(s, "R", 50, {}, true); },
                    q("43 0C 01 00 00", 4, "00 01 00 52  01 04 00 32 00 00 00  02 01 00 01  03 04 00 00 00 00 00"),
                    nenhum()};

    // Polygon areas: records after 32 (longitude first), elements "dd" in 33 and 416.
    c << CasoPedido{"32 inserirArea com três vértices",
                    [](tcpClient& t, QObject* s) { t.inserirArea(s, "A", triangulo(), false, 0); },
                    q("43 20 00 00 00", 4, "00 01 00 41  01 01 00 00  02 04 00 00 00 00 00  03 04 00 30 00 00 00")
                        + UM_E_MEIO + MENOS_UM + DOIS_E_MEIO + MEIO + LON + LAT,
                    nenhum()};
    c << CasoPedido{"32 inserirArea sem vértices, com regra e classe",
                    [](tcpClient& t, QObject* s) { t.inserirArea(s, "A", {}, true, 5); },
                    q("43 20 00 00 00", 4, "00 01 00 41  01 01 00 01  02 04 00 05 00 00 00  03 04 00 00 00 00 00"),
                    nenhum()};
    c << CasoPedido{"33 atualizarArea com três vértices",
                    [](tcpClient& t, QObject* s) { t.atualizarArea(s, 4, "A", triangulo(), false, 0); },
                    q("43 21 00 00 00", 5,
                      hex("00 04 00 04 00 00 00  01 01 00 41  02 01 00 00  03 04 00 00 00 00 00"
                          "  04 4B 00  01 00 02 00 03 00")
                          + hex("02 00 08 00") + MENOS_UM + hex("01 08 00") + UM_E_MEIO
                          + hex("02 00 08 00") + MEIO + hex("01 08 00") + DOIS_E_MEIO
                          + hex("02 00 08 00") + LAT + hex("01 08 00") + LON),
                    nenhum()};
    c << CasoPedido{"34 excluirArea", [](tcpClient& t, QObject* s) { t.excluirArea(s, 4); },
                    hex("43 22 00 00 00 01 00 04 00 04 00 00 00"), lista({id(4)})};
    c << CasoPedido{"36 getPontosArea", [](tcpClient& t, QObject* s) { t.getPontosArea(s, 4); },
                    hex("43 24 00 00 00 01 00 04 00 04 00 00 00"), lista({id(4)})};
    c << CasoPedido{"410 getAreas", [](tcpClient& t, QObject* s) { t.getAreas(s); }, hex("43 9A 01 00 00 01 00 00 00"),
                    nenhum()};
    c << CasoPedido{"411 getAreaCircular", [](tcpClient& t, QObject* s) { t.getAreaCircular(s); },
                    hex("43 9B 01 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"412 excluirAreaCircular", [](tcpClient& t, QObject* s) { t.excluirAreaCircular(s, 6); },
                    hex("43 9C 01 00 00 01 00 04 00 06 00 00 00"), lista({id(6)})};
    c << CasoPedido{"413 autenticacaoAreaOnline", [](tcpClient& t, QObject* s) { t.autenticacaoAreaOnline(s); },
                    hex("43 9D 01 00 00 01 00 00 00"), QVariant(QVariantList())};
    c << CasoPedido{"416 inserirAtualizarAreaComDescricao",
                    [](tcpClient& t, QObject* s) { t.inserirAtualizarAreaComDescricao(s, 4, "A", "D", {pt(1.5, -1.0)}, true, 2); },
                    q("43 A0 01 00 00", 6,
                      hex("00 04 00 04 00 00 00  01 01 00 41  02 01 00 44  03 1D 00  01 00 02 00 01 00  02 00 08 00")
                          + MENOS_UM + hex("01 08 00") + UM_E_MEIO + hex("04 01 00 01  05 04 00 02 00 00 00")),
                    nenhum()};
    c << CasoPedido{"417 inserirAtualizarAreaCircular",
                    [](tcpClient& t, QObject* s) {
                        t.inserirAtualizarAreaCircular(s, 3, "C", "D", -25.5, -49.25, 100, true, 2);
                    },
                    q("43 A1 01 00 00", 8,
                      hex("00 04 00 03 00 00 00  01 01 00 43  02 01 00 44  03 08 00") + LAT + hex("04 08 00") + LON
                          + hex("05 04 00 64 00 00 00  06 01 00 01  07 04 00 02 00 00 00")),
                    lista({id(3), txt("C"), txt("D"), QVariant(-25.5), QVariant(-49.25), id(100), QVariant(true), id(2)})};
    c << CasoPedido{"449 enviarRastreabilidade com login de e-mail",
                    [](tcpClient& t, QObject* s) { t.enviarRastreabilidade(s, 101, "CONFIGURAR"); },
                    q("43 C1 01 00 00", 2, "00 04 00 65 00 00 00  01 0A 00 43 4F 4E 46 49 47 55 52 41 52"),
                    QVariant(int32_t(0)), [](cliConf& conf) {
                        conf.setLogin("op@vorlak.com.br");
                        conf.setLoginEmail(true);
                    }};
    c << CasoPedido{"457 getAreaMinima", [](tcpClient& t, QObject* s) { t.getAreaMinima(s); },
                    hex("43 C9 01 00 00 01 00 00 00"), QVariant(QVariantList())};

    // Reference points: latitude before longitude for each corner.
    c << CasoPedido{"38 inserirPontoReferencia embarcado",
                    [](tcpClient& t, QObject* s) {
                        t.inserirPontoReferencia(s, "P", "D", -25.5, -49.25, 1.5, -1.0, "a", 1);
                    },
                    q("43 26 00 00 00", 8,
                      hex("00 01 00 50  01 01 00 44  02 08 00") + LAT + hex("03 08 00") + LON + hex("04 08 00")
                          + UM_E_MEIO + hex("05 08 00") + MENOS_UM + hex("06 01 00 61  07 01 00 01")),
                    lista({txt("P"), txt("D"), QVariant(-25.5), QVariant(-49.25), QVariant(1.5), QVariant(-1.0), txt("a"),
                         QVariant(int32_t(1))})};
    c << CasoPedido{"39 atualizarPontoReferencia",
                    [](tcpClient& t, QObject* s) {
                        t.atualizarPontoReferencia(s, 8, "P", "D", -25.5, -49.25, 1.5, -1.0, "a", 0);
                    },
                    q("43 27 00 00 00", 9,
                      hex("00 04 00 08 00 00 00  01 01 00 50  02 01 00 44  03 08 00") + LAT + hex("04 08 00") + LON
                          + hex("05 08 00") + UM_E_MEIO + hex("06 08 00") + MENOS_UM + hex("07 01 00 61  08 01 00 00")),
                    lista({id(8), txt("P"), txt("D"), QVariant(-25.5), QVariant(-49.25), QVariant(1.5), QVariant(-1.0),
                         txt("a"), QVariant(int32_t(0))})};
    c << CasoPedido{"40 excluirPontoReferencia", [](tcpClient& t, QObject* s) { t.excluirPontoReferencia(s, 8); },
                    hex("43 28 00 00 00 01 00 04 00 08 00 00 00"), lista({id(8)})};
    c << CasoPedido{"41 getPontosReferencia", [](tcpClient& t, QObject* s) { t.getPontosReferencia(s); },
                    hex("43 29 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"112 getPontoReferencia", [](tcpClient& t, QObject* s) { t.getPontoReferencia(s, 8); },
                    hex("43 70 00 00 00 01 00 04 00 08 00 00 00"), id(8)};
    c << CasoPedido{"274 configurarCorIconeVeiculos",
                    [](tcpClient& t, QObject* s) { t.configurarCorIconeVeiculos(s, 3, {10, 11}); },
                    q("43 12 01 00 00", 2,
                      "00 01 00 03  01 16 00  01 00 02 00 02 00  01 00 04 00 0A 00 00 00  01 00 04 00 0B 00 00 00"),
                    lista({QVariant(int32_t(3)), id(10), id(11)})};
    c << CasoPedido{"274 configurarCorIconeVeiculos sem veículos",
                    [](tcpClient& t, QObject* s) { t.configurarCorIconeVeiculos(s, 3, {}); },
                    q("43 12 01 00 00", 2, "00 01 00 03  01 06 00  01 00 02 00 00 00"), lista({QVariant(int32_t(3))})};

    // Point groups: ids after the frames of 44 and 111.
    c << CasoPedido{"44 associarGrupoPontos", [](tcpClient& t, QObject* s) { t.associarGrupoPontos(s, 7, "A", {100, 200}); },
                    q("43 2C 00 00 00", 3, "00 04 00 07 00 00 00  01 01 00 41  02 04 00 08 00 00 00  64 00 00 00 C8 00 00 00"),
                    lista({id(7), id(100), id(200)})};
    c << CasoPedido{"45 excluirGrupo", [](tcpClient& t, QObject* s) { t.excluirGrupo(s, 7); },
                    hex("43 2D 00 00 00 01 00 04 00 07 00 00 00"), lista({id(7)})};
    c << CasoPedido{"46 getGrupo", [](tcpClient& t, QObject* s) { t.getGrupo(s); }, hex("43 2E 00 00 00 01 00 00 00"),
                    nenhum()};
    c << CasoPedido{"47 getPontosGrupo", [](tcpClient& t, QObject* s) { t.getPontosGrupo(s, 7); },
                    hex("43 2F 00 00 00 01 00 04 00 07 00 00 00"), lista({id(7)})};
    c << CasoPedido{"48 embarcarGrupo", [](tcpClient& t, QObject* s) { t.embarcarGrupo(s, 5, 7); },
                    hex("43 30 00 00 00 02 00 04 00 05 00 00 00 01 04 00 07 00 00 00"), nenhum()};
    c << CasoPedido{"49 desembarcarGrupo", [](tcpClient& t, QObject* s) { t.desembarcarGrupo(s, 5); },
                    hex("43 31 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"111 manipularGrupoPontoAlvo",
                    [](tcpClient& t, QObject* s) { t.manipularGrupoPontoAlvo(s, 7, "A", {100, 200}, 1); },
                    q("43 6F 00 00 00", 4,
                      "00 04 00 07 00 00 00  01 01 00 41  02 01 00 01  03 04 00 08 00 00 00  64 00 00 00 C8 00 00 00"),
                    lista({id(7), id(100), id(200)})};
    c << CasoPedido{"111 manipularGrupoPontoAlvo sem pontos",
                    [](tcpClient& t, QObject* s) { t.manipularGrupoPontoAlvo(s, 7, "A", {}, 0); },
                    q("43 6F 00 00 00", 4, "00 04 00 07 00 00 00  01 01 00 41  02 01 00 00  03 04 00 00 00 00 00"),
                    lista({id(7)})};
    c << CasoPedido{"182 getConfigGrupoPonto", [](tcpClient& t, QObject* s) { t.getConfigGrupoPonto(s); },
                    hex("43 B6 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"183 insConfigGrupoPonto", [](tcpClient& t, QObject* s) { t.insConfigGrupoPonto(s, "a@|@b"); },
                    q("43 B7 00 00 00", 1, "00 05 00 61 40 7C 40 62"), nenhum()};
    c << CasoPedido{"184 getLayoutsGrupoPonto", [](tcpClient& t, QObject* s) { t.getLayoutsGrupoPonto(s); },
                    hex("43 B8 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"185 insLayoutGrupoPonto",
                    [](tcpClient& t, QObject* s) { t.insLayoutGrupoPonto(s, 2, "L", {100, 200}, {1, 15}); },
                    q("43 B9 00 00 00", 3,
                      "00 04 00 02 00 00 00  01 01 00 4C  02 24 00  01 00 02 00 02 00"
                      "  02 00 04 00 64 00 00 00 01 04 00 01 00 00 00  02 00 04 00 C8 00 00 00 01 04 00 0F 00 00 00"),
                    nenhum()};
    c << CasoPedido{"185 insLayoutGrupoPonto com grupos de sobra",
                    [](tcpClient& t, QObject* s) { t.insLayoutGrupoPonto(s, 2, "L", {100}, {1, 2}); },
                    q("43 B9 00 00 00", 3,
                      "00 04 00 02 00 00 00  01 01 00 4C  02 15 00  01 00 02 00 01 00"
                      "  02 00 04 00 64 00 00 00 01 04 00 01 00 00 00"),
                    nenhum()};
    c << CasoPedido{"186 getDetalheLayoutGrupoPonto", [](tcpClient& t, QObject* s) { t.getDetalheLayoutGrupoPonto(s, 2); },
                    hex("43 BA 00 00 00 01 00 04 00 02 00 00 00"), id(2)};
    c << CasoPedido{"187 embarcarLayoutGrupoPonto, o layout primeiro",
                    [](tcpClient& t, QObject* s) { t.embarcarLayoutGrupoPonto(s, 55, 9); },
                    hex("43 BB 00 00 00 02 00 04 00 09 00 00 00 01 04 00 37 00 00 00"), id(9)};
    c << CasoPedido{"188 desembarcarLayoutGrupoPonto com o id do veículo",
                    [](tcpClient& t, QObject* s) { t.desembarcarLayoutGrupoPonto(s, 5); },
                    hex("43 BC 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"189 excluirLayoutGrupoPonto", [](tcpClient& t, QObject* s) { t.excluirLayoutGrupoPonto(s, 2); },
                    hex("43 BD 00 00 00 01 00 04 00 02 00 00 00"), id(2)};
    c << CasoPedido{"218 getLayoutGruposPontoAtual", [](tcpClient& t, QObject* s) { t.getLayoutGruposPontoAtual(s, 5); },
                    hex("43 DA 00 00 00 01 00 04 00 05 00 00 00"), nenhum()};
    c << CasoPedido{"235 embarcarGrupoPontosMulti", [](tcpClient& t, QObject* s) { t.embarcarGrupoPontosMulti(s, 7, {10}); },
                    q("43 EB 00 00 00", 2, "00 04 00 07 00 00 00  01 0E 00  01 00 02 00 01 00  01 00 04 00 0A 00 00 00"),
                    nenhum()};
    c << CasoPedido{"236 desembarcarGrupoPontosMulti sem veículos",
                    [](tcpClient& t, QObject* s) { t.desembarcarGrupoPontosMulti(s, {}); },
                    hex("43 EC 00 00 00 01 00 06 00 01 00 02 00 00 00"), nenhum()};
    return c;
}

QList<uint32_t> ids(int n)
{
    QList<uint32_t> r;
    for (int i = 0; i < n; ++i)
        r << uint32_t(i + 1);
    return r;
}

QList<ponto> pontos(int n)
{
    QList<ponto> r;
    for (int i = 0; i < n; ++i)
        r << ponto(0.0, 0.0);
    return r;
}

} // namespace

class tst_pedidosgeografia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { sdebug.iniciaDebug(0, QString()); }

    void quadros_data() { adicionarCasos(casos()); }

    void quadros()
    {
        QFETCH(int, caso);
        conferirCaso(casos().at(caso));
    }

    // The blank point and copies of a point.
    void pontoComoValor()
    {
        ponto p(0.0, 0.0);
        QCOMPARE(p.x, 0.0);
        QCOMPARE(p.y, 0.0);
        QVERIFY(p.descricao.isEmpty() && p.complemento.isEmpty());
        QCOMPARE(p.raio, 0u);
        ponto q(-49.2, -25.5);
        q.complemento = QStringLiteral("extra");
        q.descricao = QStringLiteral("v");
        q.raio = 30;
        p = q;
        const ponto r(p);
        QCOMPARE(r.x, -49.2);
        QCOMPARE(r.y, -25.5);
        QCOMPARE(r.complemento, QStringLiteral("extra"));
        QCOMPARE(r.descricao, QStringLiteral("v"));
        QCOMPARE(r.raio, 30u);
    }

    // Without an e-mail login the audit record writes its log line only.
    void rastreabilidadeSemEmail()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.conf.setLogin(QStringLiteral("operador"));
        l.conf.setLoginEmail(false);
        LogEmArquivo log(QDir::temp().filePath(QStringLiteral("tst_pedidosgeografia_449.log")));
        l.cliente->enviarRastreabilidade(nullptr, 102, QStringLiteral("REMOVER DO MAPA"));
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(50), QByteArray());
        QVERIFY(log.conteudo().contains(" > enviarRastreabilidade()"));
    }

    // Lists that would make a frame longer than 65,535 bytes, and layouts with fewer
    // group numbers than ids: refused before a ticket, nothing sent.
    void recusados_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("23 com 1.986 pontos") << 0;
        QTest::newRow("24 com 1.986 pontos") << 1;
        QTest::newRow("110 com 1.986 pontos") << 2;
        QTest::newRow("33 com 2.848 vértices") << 3;
        QTest::newRow("416 com 2.848 vértices") << 4;
        QTest::newRow("274 com 8.190 veículos") << 5;
        QTest::newRow("185 com 4.368 pontos") << 6;
        QTest::newRow("235 com 8.190 veículos") << 7;
        QTest::newRow("236 com 8.191 veículos") << 8;
        QTest::newRow("185 com um grupo a menos") << 9;
        QTest::newRow("185 sem grupos") << 10;
        QTest::newRow("23 com um texto de ponto de 65.536 bytes") << 11;
    }

    void recusados()
    {
        QFETCH(int, caso);
        const QList<std::function<void(tcpClient&)>> chamadas = {
            [](tcpClient& t) { t.inserirRota(nullptr, "", 0, pontos(1986)); },
            [](tcpClient& t) { t.atualizarRota(nullptr, 1, "", 0, pontos(1986)); },
            [](tcpClient& t) { t.inserirRota(nullptr, "", 0, pontos(1986), true); },
            [](tcpClient& t) { t.atualizarArea(nullptr, 1, "", pontos(2848), false, 0); },
            [](tcpClient& t) { t.inserirAtualizarAreaComDescricao(nullptr, 1, "", "", pontos(2848), false, 0); },
            [](tcpClient& t) { t.configurarCorIconeVeiculos(nullptr, 1, ids(8190)); },
            [](tcpClient& t) { t.insLayoutGrupoPonto(nullptr, 1, "", ids(4368), QList<uint16_t>(QVector<uint16_t>(4368, 1).toList())); },
            [](tcpClient& t) { t.embarcarGrupoPontosMulti(nullptr, 1, ids(8190)); },
            [](tcpClient& t) { t.desembarcarGrupoPontosMulti(nullptr, ids(8191)); },
            [](tcpClient& t) { t.insLayoutGrupoPonto(nullptr, 1, "L", {100, 200}, {1}); },
            [](tcpClient& t) { t.insLayoutGrupoPonto(nullptr, 1, "L", {100}, {}); },
            [](tcpClient& t) {
                ponto p(0.0, 0.0);
                p.descricao = QString(65536, QLatin1Char('t'));
                t.inserirRota(nullptr, "", 0, {p});
            },
        };
        Ligacao l;
        QVERIFY(l.conectar());
        chamadas.at(caso)(*l.cliente);
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(50), QByteArray());
        QCOMPARE(l.cliente->state(), QAbstractSocket::ConnectedState);
    }

    // The largest lists that fit go out whole.
    void noLimite_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("23 com 1.985 pontos") << 0 << 5 + 1 + 3 + 7 + 3 + 6 + 33 * 1985;
        QTest::newRow("33 com 2.847 vértices") << 1 << 5 + 1 + 7 + 3 + 4 + 7 + 3 + 6 + 23 * 2847;
        QTest::newRow("274 com 8.189 veículos") << 2 << 5 + 1 + 4 + 3 + 6 + 8 * 8189;
    }

    void noLimite()
    {
        QFETCH(int, caso);
        QFETCH(int, tamanho);
        const QList<std::function<void(tcpClient&)>> chamadas = {
            [](tcpClient& t) { t.inserirRota(nullptr, "", 0, pontos(1985)); },
            [](tcpClient& t) { t.atualizarArea(nullptr, 1, "", pontos(2847), false, 0); },
            [](tcpClient& t) { t.configurarCorIconeVeiculos(nullptr, 1, ids(8189)); },
        };
        Ligacao l;
        QVERIFY(l.conectar());
        chamadas.at(caso)(*l.cliente);
        QCOMPARE(l.conf.quantidadeComandos(), 1);
        QVERIFY(l.srv.esperarBytes(tamanho));
        QCOMPARE(l.srv.colher(50).size(), tamanho);
    }

    // The record form sends any number of points: 20,000 points of a route, about
    // ten megabytes, behind one frame.
    void rotaGrande()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QList<ponto> lista;
        for (int i = 0; i < 20000; ++i)
            lista << pt(i * 0.001, -i * 0.001, QStringLiteral("p%1").arg(i), uint32_t(i));
        l.cliente->inserirRota2(nullptr, "Grande", 10, lista, false);
        const int quadro = 5 + 1 + 9 + 7 + 4 + 7;
        QVERIFY(l.srv.esperarBytes(quadro + 20000 * 532, 30000));
        const QByteArray r = l.srv.colher(50);
        QCOMPARE(r.size(), quadro + 20000 * 532);
        QCOMPARE(paraHex(r.mid(quadro - 4, 4)), paraHex(hex("80 5A A2 00")));   // 10,640,000
        const QByteArray ultimo = r.right(532);
        QCOMPARE(ultimo.left(7), QByteArray("p19999\0", 7));
        QCOMPARE(paraHex(ultimo.mid(512, 4)), paraHex(hex("1F 4E 00 00")));
    }

    // A long route is never held whole by the socket: its records are made as the
    // connection takes the bytes before them, and a request sent meanwhile goes out
    // after the last of them.
    void rotaGrandeFeitaAosPoucos()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QList<ponto> lista;
        for (int i = 0; i < 20000; ++i)
            lista << pt(i * 0.001, -i * 0.001, QString(), uint32_t(i));
        l.cliente->inserirRota2(nullptr, "Grande", 10, lista, false);
        const qint64 noSocket = l.cliente->QTcpSocket::bytesToWrite();
        QVERIFY2(noSocket <= 2 * 1024 * 1024, QByteArray::number(noSocket).constData());
        l.cliente->excluirRota(nullptr, 9);
        const int quadro = 5 + 1 + 9 + 7 + 4 + 7;
        const int total = quadro + 20000 * 532 + 13;
        QVERIFY(l.cliente->bytesToWrite() > 0);
        QVERIFY(l.srv.esperarBytes(total, 30000));
        const QByteArray r = l.srv.colher(50);
        QCOMPARE(r.size(), total);
        QCOMPARE(l.cliente->bytesToWrite(), qint64(0));
        QCOMPARE(paraHex(r.mid(quadro - 4, 4)), paraHex(hex("80 5A A2 00")));   // 10,640,000
        const QByteArray ultimo = r.mid(total - 13 - 532, 532);
        QCOMPARE(ultimo.left(512), QByteArray(512, '\0'));
        QCOMPARE(paraHex(ultimo.mid(512, 4)), paraHex(hex("1F 4E 00 00")));   // 19,999
        QCOMPARE(paraHex(r.right(13)), paraHex(hex("43 19 00 01 00 01 00 04 00 09 00 00 00")));
    }

    // Records of 130 points each whole and in order, across the writes that carry them:
    // a text cut at 512 bytes never runs into the next record.
    void registrosSeguidos_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QByteArray>("registro");
        auto registro = [](const QByteArray& texto, const char* resto) {
            return texto + QByteArray(512 - texto.size(), '\0') + hex(resto);
        };
        QTest::newRow("primeiro") << 0 << registro("p0", "00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00");
        QTest::newRow("59") << 59
                            << registro("p59", "3B 00 00 00  00 00 00 00 00 80 3D 40  00 00 00 00 00 80 2D C0");
        QTest::newRow("60, texto longo") << 60
                                         << registro(QByteArray(512, 'x'),
                                                     "3C 00 00 00  00 00 00 00 00 00 3E 40  00 00 00 00 00 00 2E C0");
        QTest::newRow("61") << 61
                            << registro("p61", "3D 00 00 00  00 00 00 00 00 80 3E 40  00 00 00 00 00 80 2E C0");
        QTest::newRow("120") << 120
                             << registro("p120", "78 00 00 00  00 00 00 00 00 00 4E 40  00 00 00 00 00 00 3E C0");
        QTest::newRow("ultimo") << 129
                                << registro("p129", "81 00 00 00  00 00 00 00 00 20 50 40  00 00 00 00 00 20 40 C0");
    }
    void registrosSeguidos()
    {
        QFETCH(int, indice);
        QFETCH(QByteArray, registro);
        Ligacao l;
        QVERIFY(l.conectar());
        QList<ponto> lista;
        for (int i = 0; i < 130; ++i)
            lista << pt(i * 0.5, -i * 0.25, i == 60 ? QString(600, QLatin1Char('x')) : QStringLiteral("p%1").arg(i),
                        uint32_t(i));
        l.cliente->inserirRota2(nullptr, "R", 10, lista, false);
        const int quadro = 5 + 1 + 4 + 7 + 4 + 7;
        QVERIFY(l.srv.esperarBytes(quadro + 130 * 532, 30000));
        const QByteArray r = l.srv.colher(50);
        QCOMPARE(r.size(), quadro + 130 * 532);
        QCOMPARE(paraHex(r.mid(quadro - 4, 4)), paraHex(hex("28 0E 01 00")));   // 69,160
        QCOMPARE(paraHex(r.mid(quadro + indice * 532, 532)), paraHex(registro));
    }

    // A connection cut while route records are going out: reported, nothing more written.
    void rotaInterrompida()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy avisos(l.cliente, &tcpClient::novoEvento);
        QObject::connect(l.srv.par, &QTcpSocket::readyRead, l.srv.par, [&l] {
            if (l.srv.recebido.size() > 4096)
                l.srv.par->abort();
        });
        l.cliente->inserirRota2(nullptr, "R", 1, pontos(20000), false);
        QCOMPARE(l.conf.quantidadeComandos(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(l.cliente->state(), QAbstractSocket::UnconnectedState, 10000);
        const int recebidos = l.srv.recebido.size();
        l.cliente->inserirArea(nullptr, "A", triangulo(), false, 0);
        l.cliente->associarGrupoPontos(nullptr, 1, "G", {1, 2});
        QCOMPARE(l.conf.quantidadeComandos(), 1);
        QCOMPARE(avisos.size(), 2);
        QCOMPARE(avisos.at(0).at(1).toList().at(0).toString(), QString::fromUtf8("Comando não enviado"));
        QCOMPARE(l.srv.recebido.size(), recebidos);
    }
};

QTEST_MAIN(tst_pedidosgeografia)
#include "tst_pedidosgeografia.moc"
