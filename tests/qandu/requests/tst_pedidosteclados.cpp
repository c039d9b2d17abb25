// Request frames of the keypad terminals (Kx61, Zolb, AVL, Kx71 macros, layouts and
// sequences, Wrp8), written by hand from the protocol; the macro and layout inserts
// read from a filled cache; the refusals of lists that do not fit.
#include <QtTest>

#include "pedidos.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

QByteArray q(const char* cabecalho, int elementos, const char* resto)
{
    return hex(cabecalho) + QByteArray(1, char(elementos)) + hex(resto);
}

// "Principal" as the element of index 1 of a layout entry.
const char* const PRINCIPAL = "01 09 00 50 72 69 6E 63 69 70 61 6C";

QByteArray entradaPrincipal(const char* macro)
{
    // lttmmtkxoid, "Principal", 255, lttmmtkxoidprox = the same macro, atalho 0, tipo 1, 0, 0.
    return hex("08 00 04 00") + hex(macro) + hex(PRINCIPAL) + hex("02 01 00 FF  03 04 00") + hex(macro)
           + hex("04 02 00 00 00  05 01 00 01  06 04 00 00 00 00 00  07 01 00 00");
}

// The 35 texts of a Kx61 layout, indices 2 to 36, each empty unless given.
QByteArray textosKx61(const QHash<int, QByteArray>& preenchidos)
{
    QByteArray b;
    for (int i = 2; i <= 36; ++i) {
        const QByteArray t = preenchidos.value(i);
        b += QByteArray(1, char(i)) + QByteArray(1, char(t.size())) + QByteArray(1, '\0') + t;
    }
    return b;
}

QStringList vazios(int n) { return QStringList(QVector<QString>(n).toList()); }

QList<CasoPedido> casos()
{
    QList<CasoPedido> c;
    // Kx61.
    c << CasoPedido{"52 atualizarLayoutTeclado com textos vazios",
                    [](tcpClient& t, QObject* s) { t.atualizarLayoutTeclado(s, 9, "L", vazios(15), vazios(15), vazios(5)); },
                    q("43 34 00 00 00", 37, "00 04 00 09 00 00 00  01 01 00 4C") + textosKx61({}), lista({id(9)})};
    c << CasoPedido{"52 atualizarLayoutTeclado, posições das três listas",
                    [](tcpClient& t, QObject* s) {
                        QStringList mens = vazios(15), def = vazios(15), pre = vazios(5);
                        mens[0] = "a";
                        mens[14] = "z";
                        def[0] = "b";
                        pre[4] = "c";
                        t.atualizarLayoutTeclado(s, 0, "", mens, def, pre);
                    },
                    q("43 34 00 00 00", 37, "00 04 00 00 00 00 00  01 00 00")
                        + textosKx61({{2, "a"}, {16, "z"}, {17, "b"}, {36, "c"}}),
                    lista({id(0)})};
    c << CasoPedido{"53 excluirLayoutTeclado", [](tcpClient& t, QObject* s) { t.excluirLayoutTeclado(s, 9); },
                    hex("43 35 00 00 00 01 00 04 00 09 00 00 00"), lista({id(9)})};
    c << CasoPedido{"54 getLayoutTeclado", [](tcpClient& t, QObject* s) { t.getLayoutTeclado(s); },
                    hex("43 36 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"55 getDetalhesLayoutTeclado", [](tcpClient& t, QObject* s) { t.getDetalhesLayoutTeclado(s, 9); },
                    hex("43 37 00 00 00 01 00 04 00 09 00 00 00"), lista({id(9)})};
    c << CasoPedido{"56 embarcarLayoutTeclado", [](tcpClient& t, QObject* s) { t.embarcarLayoutTeclado(s, 5, 9); },
                    hex("43 38 00 00 00 02 00 04 00 05 00 00 00 01 04 00 09 00 00 00"), nenhum()};
    c << CasoPedido{"64 getLayoutAtual", [](tcpClient& t, QObject* s) { t.getLayoutAtual(s, 5); },
                    hex("43 40 00 00 00 01 00 04 00 05 00 00 00"), nenhum()};
    c << CasoPedido{"79 getMensagensKx61", [](tcpClient& t, QObject* s) { t.getMensagensKx61(s); },
                    hex("43 4F 00 00 00 01 00 00 00"), nenhum()};

    // Zolb.
    c << CasoPedido{"90 getLayoutMacroAtual", [](tcpClient& t, QObject* s) { t.getLayoutMacroAtual(s, 5); },
                    hex("43 5A 00 00 00 01 00 04 00 05 00 00 00"), nenhum()};
    c << CasoPedido{"97 insLayoutMacro", [](tcpClient& t, QObject* s) { t.insLayoutMacro(s, 3, "Z", "cfg"); },
                    q("43 61 00 00 00", 3, "00 04 00 03 00 00 00  01 01 00 5A  02 03 00 63 66 67"), lista({id(3)})};
    c << CasoPedido{"98 excluirLayoutMacro", [](tcpClient& t, QObject* s) { t.excluirLayoutMacro(s, 3); },
                    hex("43 62 00 00 00 01 00 04 00 03 00 00 00"), id(3)};
    c << CasoPedido{"99 getLayoutMacro", [](tcpClient& t, QObject* s) { t.getLayoutMacro(s); },
                    hex("43 63 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"100 getDetalhesLayoutMacro", [](tcpClient& t, QObject* s) { t.getDetalhesLayoutMacro(s, 3, "Nome"); },
                    hex("43 64 00 00 00 01 00 04 00 03 00 00 00"), lista({id(3), QString("Nome")})};
    c << CasoPedido{"101 embarcarLayoutMacro", [](tcpClient& t, QObject* s) { t.embarcarLayoutMacro(s, 5, 3); },
                    hex("43 65 00 00 00 02 00 04 00 05 00 00 00 01 04 00 03 00 00 00"), id(3)};
    c << CasoPedido{"102 enviarFormularioZolb", [](tcpClient& t, QObject* s) { t.enviarFormularioZolb(s, 5, 4, "f"); },
                    q("43 66 00 00 00", 3, "00 04 00 05 00 00 00  01 04 00 04 00 00 00  02 01 00 66"), id(5)};
    c << CasoPedido{"103 getLayoutZolbAtual", [](tcpClient& t, QObject* s) { t.getLayoutZolbAtual(s, 5); },
                    hex("43 67 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"104 desembarcarLayoutMacro", [](tcpClient& t, QObject* s) { t.desembarcarLayoutMacro(s, 5); },
                    hex("43 68 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"113 getMensagensZolb", [](tcpClient& t, QObject* s) { t.getMensagensZolb(s); },
                    hex("43 71 00 00 00 01 00 00 00"), nenhum()};

    // AVL.
    c << CasoPedido{"115 insLayoutAvl", [](tcpClient& t, QObject* s) { t.insLayoutAvl(s, 6, "A", {"m1", "m2"}); },
                    q("43 73 00 00 00", 3,
                      "00 04 00 06 00 00 00  01 01 00 41  02 12 00  01 00 02 00 02 00"
                      "  01 00 02 00 6D 31  01 00 02 00 6D 32"),
                    nenhum()};
    c << CasoPedido{"115 insLayoutAvl sem macros", [](tcpClient& t, QObject* s) { t.insLayoutAvl(s, 6, "A", {}); },
                    q("43 73 00 00 00", 3, "00 04 00 06 00 00 00  01 01 00 41  02 06 00  01 00 02 00 00 00"),
                    nenhum()};
    {
        // 70 texts "m00" to "m69": the first 64 go out, 7 bytes each after the 6-byte head.
        QStringList macros;
        QByteArray elementos;
        for (int i = 0; i < 70; ++i) {
            const QByteArray t = QByteArray("m") + QByteArray::number(i).rightJustified(2, '0');
            macros << QString::fromLatin1(t);
            if (i < 64)
                elementos += hex("01 00 03 00") + t;
        }
        c << CasoPedido{"115 insLayoutAvl com 70 macros",
                        [macros](tcpClient& t, QObject* s) { t.insLayoutAvl(s, 6, "A", macros); },
                        q("43 73 00 00 00", 3, "00 04 00 06 00 00 00  01 01 00 41  02 C6 01  01 00 02 00 40 00")
                            + elementos,
                        nenhum()};
    }
    c << CasoPedido{"116 delLayoutAvl", [](tcpClient& t, QObject* s) { t.delLayoutAvl(s, 6); },
                    hex("43 74 00 00 00 01 00 04 00 06 00 00 00"), lista({id(6)})};
    c << CasoPedido{"117 getLayoutAvl", [](tcpClient& t, QObject* s) { t.getLayoutAvl(s); },
                    hex("43 75 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"118 getDetalheLayoutAvl", [](tcpClient& t, QObject* s) { t.getDetalheLayoutAvl(s, 6); },
                    hex("43 76 00 00 00 01 00 04 00 06 00 00 00"), lista({id(6)})};
    c << CasoPedido{"119 embarcarLayoutAvl", [](tcpClient& t, QObject* s) { t.embarcarLayoutAvl(s, 5, 6); },
                    hex("43 77 00 00 00 02 00 04 00 05 00 00 00 01 04 00 06 00 00 00"), nenhum()};
    c << CasoPedido{"120 desembarcarLayoutAvl", [](tcpClient& t, QObject* s) { t.desembarcarLayoutAvl(s, 5); },
                    hex("43 78 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"121 getLayoutAtualAvl", [](tcpClient& t, QObject* s) { t.getLayoutAtualAvl(s, 5); },
                    hex("43 79 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"122 enviarFormularioAvl posição 255",
                    [](tcpClient& t, QObject* s) { t.enviarFormularioAvl(s, 5, 255); },
                    hex("43 7A 00 00 00 02 00 04 00 05 00 00 00 01 01 00 FF"), id(5)};

    // Kx71: the macro insert reads the cache, fields in ascending id.
    c << CasoPedido{"132 insMacroKx71 com dois campos", [](tcpClient& t, QObject* s) { t.insMacroKx71(s, 7); },
                    q("43 84 00 00 00", 5,
                      "00 04 00 07 00 00 00  01 03 00 4D 61 63  02 01 00 43  03 02 00 23 4D  04 2C 00"
                      "  01 00 02 00 02 00"
                      "  04 00 02 00 2C 01  01 01 00 02  02 02 00 28 00  03 01 00 01"
                      "  04 00 02 00 01 00  01 01 00 00  02 02 00 02 00  03 01 00 00"),
                    id(7), [](cliConf& conf) {
                        conf.insMacroKx71(7, "Mac", "C", "#M", 0, 0, 0);
                        conf.insMacroKx71Campo(7, 300, 2, 40, 1);
                        conf.insMacroKx71Campo(7, 1, 0, 2, 0);
                    }};
    c << CasoPedido{"132 insMacroKx71 sem campos", [](tcpClient& t, QObject* s) { t.insMacroKx71(s, 8); },
                    q("43 84 00 00 00", 4, "00 04 00 08 00 00 00  01 01 00 53  02 00 00  03 00 00"), id(8),
                    [](cliConf& conf) { conf.insMacroKx71(8, "S", "", "", 0, 0, 0); }};
    c << CasoPedido{"132 insMacroKx71 fora do cache", [](tcpClient& t, QObject* s) { t.insMacroKx71(s, 99); },
                    q("43 84 00 00 00", 4, "00 04 00 00 00 00 00  01 00 00  02 00 00  03 00 00"), id(99),
                    [](cliConf&) {}};
    c << CasoPedido{"133 delMacroKx71", [](tcpClient& t, QObject* s) { t.delMacroKx71(s, 7); },
                    hex("43 85 00 00 00 01 00 04 00 07 00 00 00"), id(7)};
    c << CasoPedido{"135 getDetalheMacroKx71", [](tcpClient& t, QObject* s) { t.getDetalheMacroKx71(s, 7); },
                    hex("43 87 00 00 00 01 00 04 00 07 00 00 00"), id(7)};

    // Kx71 layouts: the main menu leads, as cached or put in front.
    c << CasoPedido{"136 insLayoutKx71 com o menu principal primeiro",
                    [](tcpClient& t, QObject* s) { t.insLayoutKx71(s, 3); },
                    q("43 88 00 00 00", 3, "00 04 00 03 00 00 00  01 03 00 4C 61 79  02 99 00  01 00 02 00 03 00")
                        + entradaPrincipal("02 00 00 00")
                        + hex("08  00 04 00 05 00 00 00  01 03 00 53 75 62  02 01 00 01  03 04 00 06 00 00 00"
                              "  04 02 00 02 00  05 01 00 00  06 04 00 01 00 00 00  07 01 00 01")
                        + entradaPrincipal("09 00 00 00"),
                    id(3), [](cliConf& conf) {
                        conf.insLayoutKx71(3, "Lay", 0);
                        conf.insLayoutKx71Menu(3, 9, "Principal", 255, 9, 0, 1, 0, 0);
                        conf.insLayoutKx71Menu(3, 5, "Sub", 1, 6, 2, 0, 1, 1);
                        conf.insLayoutKx71Menu(3, 2, "Principal", 255, 2, 0, 1, 0, 0);
                        conf.insMacroKx71(11, "Ini", "", "", 1, 0, 0);
                    }};
    c << CasoPedido{"136 insLayoutKx71 com o menu principal depois",
                    [](tcpClient& t, QObject* s) { t.insLayoutKx71(s, 4); },
                    q("43 88 00 00 00", 3, "00 04 00 04 00 00 00  01 01 00 42  02 66 00  01 00 02 00 02 00")
                        + entradaPrincipal("0B 00 00 00")
                        + hex("08  00 04 00 03 00 00 00  01 03 00 45 6E 74  02 01 00 01  03 04 00 04 00 00 00"
                              "  04 02 00 05 00  05 01 00 02  06 04 00 00 00 00 00  07 01 00 01"),
                    id(4), [](cliConf& conf) {
                        conf.insLayoutKx71(4, "B", 0);
                        conf.insLayoutKx71Menu(4, 7, "Principal", 255, 7, 0, 1, 0, 0);
                        conf.insLayoutKx71Menu(4, 3, "Ent", 1, 4, 5, 2, 0, 1);
                        conf.insMacroKx71(11, "Ini", "", "", 1, 0, 0);
                    }};
    c << CasoPedido{"136 insLayoutKx71 vazio sem macro inicial",
                    [](tcpClient& t, QObject* s) { t.insLayoutKx71(s, 5); },
                    q("43 88 00 00 00", 3, "00 04 00 05 00 00 00  01 01 00 56  02 39 00  01 00 02 00 01 00")
                        + entradaPrincipal("00 00 00 00"),
                    id(5), [](cliConf& conf) { conf.insLayoutKx71(5, "V", 0); }};
    c << CasoPedido{"137 delLayoutKx71", [](tcpClient& t, QObject* s) { t.delLayoutKx71(s, 3); },
                    hex("43 89 00 00 00 01 00 04 00 03 00 00 00"), id(3)};
    c << CasoPedido{"138 getLayoutKx71", [](tcpClient& t, QObject* s) { t.getLayoutKx71(s); },
                    hex("43 8A 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"139 getDetalheLayoutKx71", [](tcpClient& t, QObject* s) { t.getDetalheLayoutKx71(s, 3); },
                    hex("43 8B 00 00 00 01 00 04 00 03 00 00 00"), id(3)};
    c << CasoPedido{"140 embarcarLayoutKx71", [](tcpClient& t, QObject* s) { t.embarcarLayoutKx71(s, 5, 3); },
                    hex("43 8C 00 00 00 02 00 04 00 05 00 00 00 01 04 00 03 00 00 00"), nenhum()};
    c << CasoPedido{"141 desembarcarLayoutKx71", [](tcpClient& t, QObject* s) { t.desembarcarLayoutKx71(s, 5); },
                    hex("43 8D 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"142 getLayoutAtualKx71", [](tcpClient& t, QObject* s) { t.getLayoutAtualKx71(s, 5); },
                    hex("43 8E 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"143 enviarFormularioMacroKx71",
                    [](tcpClient& t, QObject* s) { t.enviarFormularioMacroKx71(s, 5, 7, 8, "d"); },
                    q("43 8F 00 00 00", 4,
                      "00 04 00 05 00 00 00  01 04 00 07 00 00 00  02 04 00 08 00 00 00  03 01 00 64"),
                    id(5)};
    c << CasoPedido{"153 getMensagensKx71", [](tcpClient& t, QObject* s) { t.getMensagensKx71(s); },
                    hex("43 99 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"165 getMacroKx71Atual", [](tcpClient& t, QObject* s) { t.getMacroKx71Atual(s, 7, 5); },
                    hex("43 A5 00 00 00 02 00 04 00 07 00 00 00 01 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"363 getMacroKx71", [](tcpClient& t, QObject* s) { t.getMacroKx71(s); },
                    hex("43 6B 01 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"458 blockLayoutKx71", [](tcpClient& t, QObject* s) { t.blockLayoutKx71(s, 3, 1); },
                    hex("43 CA 01 00 00 02 00 04 00 03 00 00 00 01 01 00 01"), id(3)};

    // Kx71 macro sequences.
    c << CasoPedido{"220 uploadSequenciaMacroKx71 para 10 e 20, 3 bytes",
                    [](tcpClient& t, QObject* s) { t.uploadSequenciaMacroKx71(s, {10, 20}, "abc"); },
                    q("43 DC 00 00 00", 2,
                      "00 04 00 03 00 00 00  01 16 00  01 00 02 00 02 00  01 00 04 00 0A 00 00 00"
                      "  01 00 04 00 14 00 00 00  61 62 63"),
                    lista({id(10), id(20)})};
    c << CasoPedido{"220 uploadSequenciaMacroKx71 sem veículos",
                    [](tcpClient& t, QObject* s) { t.uploadSequenciaMacroKx71(s, {}, "abc"); },
                    q("43 DC 00 00 00", 2, "00 04 00 03 00 00 00  01 06 00  01 00 02 00 00 00  61 62 63"),
                    QVariant(QVariantList())};
    c << CasoPedido{"261 getSequenciaMacroKx71", [](tcpClient& t, QObject* s) { t.getSequenciaMacroKx71(s); },
                    hex("43 05 01 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"262 getDetalheSequenciaMacroKx71",
                    [](tcpClient& t, QObject* s) { t.getDetalheSequenciaMacroKx71(s, 4); },
                    hex("43 06 01 00 00 01 00 04 00 04 00 00 00"), id(4)};
    c << CasoPedido{"263 excluirSequenciaMacroKx71", [](tcpClient& t, QObject* s) { t.excluirSequenciaMacroKx71(s, 4); },
                    hex("43 07 01 00 00 01 00 04 00 04 00 00 00"), id(4)};
    c << CasoPedido{"264 embarcarSequenciaMacroKx71",
                    [](tcpClient& t, QObject* s) { t.embarcarSequenciaMacroKx71(s, 4, {10}); },
                    q("43 08 01 00 00", 2, "00 04 00 04 00 00 00  01 0E 00  01 00 02 00 01 00  01 00 04 00 0A 00 00 00"),
                    nenhum()};
    c << CasoPedido{"265 desembarcarSequenciaMacroKx71 sem veículos",
                    [](tcpClient& t, QObject* s) { t.desembarcarSequenciaMacroKx71(s, {}); },
                    hex("43 09 01 00 00 01  00 06 00 01 00 02 00 00 00"), nenhum()};
    c << CasoPedido{"269 iniOperacaoSequenciamentoMacroKx71",
                    [](tcpClient& t, QObject* s) { t.iniOperacaoSequenciamentoMacroKx71(s, 5, 6, 4); },
                    q("43 0D 01 00 00", 3, "00 04 00 05 00 00 00  01 04 00 06 00 00 00  02 04 00 04 00 00 00"),
                    nenhum()};

    // Wrp8.
    c << CasoPedido{"352 atualizarTecladoWrp8, fora do Latin-1",
                    [](tcpClient& t, QObject* s) { t.atualizarTecladoWrp8(s, 9, "W", QString::fromUtf8("k€")); },
                    q("43 60 01 00 00", 3, "00 04 00 09 00 00 00  01 01 00 57  02 02 00 6B 3F"), lista({id(9)})};
    c << CasoPedido{"353 getLayoutWrp8", [](tcpClient& t, QObject* s) { t.getLayoutWrp8(s); },
                    hex("43 61 01 00 00 01 00 00 00"), QVariant(QVariantList())};
    c << CasoPedido{"354 getDetalhesLayoutWrp8", [](tcpClient& t, QObject* s) { t.getDetalhesLayoutWrp8(s, 9, "N"); },
                    hex("43 62 01 00 00 01 00 04 00 09 00 00 00"), lista({id(9), QString("N")})};
    c << CasoPedido{"355 excluirLayoutTecladoWrp8", [](tcpClient& t, QObject* s) { t.excluirLayoutTecladoWrp8(s, 9); },
                    hex("43 63 01 00 00 01 00 04 00 09 00 00 00"), lista({id(9)})};
    c << CasoPedido{"356 buscarVeiculosEmbarcadosWrp8",
                    [](tcpClient& t, QObject* s) { t.buscarVeiculosEmbarcadosWrp8(s, 9); },
                    hex("43 64 01 00 00 01 00 04 00 09 00 00 00"), lista({id(9)})};
    c << CasoPedido{"357 embarcarTecladoWrp8", [](tcpClient& t, QObject* s) { t.embarcarTecladoWrp8(s, 5, 9); },
                    hex("43 65 01 00 00 02 00 04 00 05 00 00 00 01 04 00 09 00 00 00"), nenhum()};
    c << CasoPedido{"358 desembarcarLayoutWrp8", [](tcpClient& t, QObject* s) { t.desembarcarLayoutWrp8(s, 5); },
                    hex("43 66 01 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"361 getLayoutAtualWrp8", [](tcpClient& t, QObject* s) { t.getLayoutAtualWrp8(s, 5); },
                    hex("43 69 01 00 00 01 00 04 00 05 00 00 00"), nenhum()};
    return c;
}

} // namespace

class tst_pedidosteclados : public QObject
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

    // Lists shorter than 15, 15 and 5 texts are refused with a log line; no ticket.
    void layoutKx61Incompleto_data()
    {
        QTest::addColumn<int>("mensagens");
        QTest::addColumn<int>("definicoes");
        QTest::addColumn<int>("preconfigurados");
        QTest::newRow("mensagens") << 14 << 15 << 5;
        QTest::newRow("definições") << 15 << 0 << 5;
        QTest::newRow("preconfigurados") << 15 << 15 << 4;
    }

    void layoutKx61Incompleto()
    {
        QFETCH(int, mensagens);
        QFETCH(int, definicoes);
        QFETCH(int, preconfigurados);
        Ligacao l;
        QVERIFY(l.conectar());
        LogEmArquivo log(QDir::temp().filePath(QStringLiteral("tst_pedidosteclados_kx61.log")));
        l.cliente->atualizarLayoutTeclado(nullptr, 1, "L", vazios(mensagens), vazios(definicoes),
                                          vazios(preconfigurados));
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(50), QByteArray());
        QVERIFY(log.conteudo().contains("listas de textos incompletas"));
    }

    // Items past 15, 15 and 5 are not sent.
    void layoutKx61ListasLongas()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QStringList pre = vazios(5);
        pre << "extra";
        l.cliente->atualizarLayoutTeclado(nullptr, 1, "L", vazios(16), vazios(15), pre);
        const int tamanho = 5 + 1 + 7 + 4 + 35 * 3;
        QVERIFY(l.srv.esperarBytes(tamanho));
        QCOMPARE(l.srv.colher(20).size(), tamanho);
    }

    // Texts and arrays that would not fit one frame are refused before a ticket.
    void grandeDemaisParaUmQuadro()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        const QString grande(40000, QLatin1Char('t'));
        QStringList mens = vazios(15);
        mens[0] = grande;
        mens[1] = grande;
        l.cliente->atualizarLayoutTeclado(nullptr, 1, "L", mens, vazios(15), vazios(5));
        l.cliente->insLayoutMacro(nullptr, 1, "Z", QString(70000, QLatin1Char('c')));
        l.cliente->insLayoutAvl(nullptr, 1, "A", QStringList() << QString(1100, QLatin1Char('m')) << grande << grande);
        l.cliente->atualizarTecladoWrp8(nullptr, 1, grande, grande);
        QList<uint32_t> muitos;
        for (uint32_t i = 0; i < 9000; ++i)
            muitos << i;
        l.cliente->uploadSequenciaMacroKx71(nullptr, muitos, "abc");
        l.cliente->embarcarSequenciaMacroKx71(nullptr, 1, muitos);
        l.cliente->desembarcarSequenciaMacroKx71(nullptr, muitos);
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(100), QByteArray());
    }

    void avlCortaEmSessentaEQuatro()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        LogEmArquivo log(QDir::temp().filePath(QStringLiteral("tst_pedidosteclados_avl.log")));
        l.cliente->insLayoutAvl(nullptr, 1, "A", vazios(70));
        QVERIFY(log.conteudo().contains(" insLayoutAvl: 6 macros"));
        QVERIFY(l.srv.esperarBytes(5 + 1 + 7 + 4 + 3 + 6 + 64 * 4));
    }
};

QTEST_MAIN(tst_pedidosteclados)
#include "tst_pedidosteclados.moc"
