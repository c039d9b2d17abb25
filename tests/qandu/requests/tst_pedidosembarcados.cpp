// Request frames of the alert rules (one table of family by kind), the embedded actions
// and the onboard (Ymr) areas, written by hand from the protocol; the builder table's
// entry 90; the layout refusals.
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

// 'C', the code and ticket 0.
QByteArray cab(uint16_t codigo)
{
    return QByteArray(1, 'C') + QByteArray(1, char(codigo & 0xFF)) + QByteArray(1, char(codigo >> 8))
           + QByteArray(2, '\0');
}

const QByteArray LAT = hex("00 00 00 00 00 80 39 C0");        // -25.5
const QByteArray LON = hex("00 00 00 00 00 A0 48 C0");        // -49.25
const QByteArray UM_E_MEIO = hex("00 00 00 00 00 00 F8 3F");  // 1.5
const QByteArray MENOS_UM = hex("00 00 00 00 00 00 F0 BF");   // -1.0

QVariant txt(const char* t) { return QVariant(QString::fromUtf8(t)); }

// The alert-rule families: their operations and the code each kind goes out with.
struct Familia
{
    const char* nome;
    void (tcpClient::*inserir)(QObject*, QString, QString);
    void (tcpClient::*excluir)(QObject*, uint32_t);
    void (tcpClient::*atualizar)(QObject*, uint32_t, QString, QString);
    void (tcpClient::*associar)(QObject*, uint32_t, QList<uint32_t>);
    void (tcpClient::*listar)(QObject*);
    void (tcpClient::*associacoes)(QObject*);
    uint16_t codigos[6];   // insert, delete, update, associate, list, associations
};

const Familia FAMILIAS[] = {
    {"genérico", &tcpClient::inserirEvento, &tcpClient::excluirEvento, &tcpClient::atualizarEvento,
     &tcpClient::associarEventoVeiculos, &tcpClient::getEventosEntidade, &tcpClient::getAssociacaoEventoVeiculo,
     {17, 18, 19, 20, 21, 22}},
    {"Ymr", &tcpClient::inserirEventoQb900, &tcpClient::excluirEventoQb900, &tcpClient::atualizarEventoQb900,
     &tcpClient::associarEventoVeiculosQb900, &tcpClient::getEventosEntidadeQb900,
     &tcpClient::getAssociacaoEventoVeiculoQb900, {147, 148, 149, 150, 151, 152}},
    // The Dlv-like families delete through the generic operation, code 18.
    {"Dlv", &tcpClient::inserirEventoDlv, &tcpClient::excluirEvento, &tcpClient::atualizarEventoDlv,
     &tcpClient::associarEventoVeiculosDlv, &tcpClient::getEventosEntidadeDlv,
     &tcpClient::getAssociacaoEventoVeiculoDlv, {275, 18, 277, 278, 279, 280}},
    {"Vuzer", &tcpClient::inserirEventoVuzer, &tcpClient::excluirEvento, &tcpClient::atualizarEventoVuzer,
     &tcpClient::associarEventoVeiculosVuzer, &tcpClient::getEventosEntidadeVuzer,
     &tcpClient::getAssociacaoEventoVeiculoVuzer, {281, 18, 283, 284, 285, 286}},
    {"Horvalinta", &tcpClient::inserirEventoHorvalinta, &tcpClient::excluirEvento,
     &tcpClient::atualizarEventoHorvalinta, &tcpClient::associarEventoVeiculosHorvalinta,
     &tcpClient::getEventosEntidadeHorvalinta, &tcpClient::getAssociacaoEventoVeiculoHorvalinta,
     {324, 18, 326, 327, 328, 329}},
    {"Melqurda Light", &tcpClient::inserirEventoMelqurdaLight, &tcpClient::excluirEvento,
     &tcpClient::atualizarEventoMelqurdaLight, &tcpClient::associarEventoVeiculosMelqurdaLight,
     &tcpClient::getEventosEntidadeMelqurdaLight, &tcpClient::getAssociacaoEventoVeiculoMelqurdaLight,
     {330, 18, 332, 333, 334, 335}},
    {"Vorlak Caminhoneiro", &tcpClient::inserirEventoVorlakCaminhoneiro, &tcpClient::excluirEvento,
     &tcpClient::atualizarEventoVorlakCaminhoneiro, &tcpClient::associarEventoVeiculosVorlakCaminhoneiro,
     &tcpClient::getEventosEntidadeVorlakCaminhoneiro, &tcpClient::getAssociacaoEventoVeiculoVorlakCaminhoneiro,
     {339, 18, 341, 342, 343, 344}},
};

void casosAlertas(QList<CasoPedido>& c)
{
    for (const Familia& f : FAMILIAS) {
        const QString nome = QString::fromUtf8(f.nome);
        auto linha = [&](int tipo, const char* texto) {
            return QStringLiteral("%1 %2 %3").arg(f.codigos[tipo]).arg(nome, QString::fromUtf8(texto));
        };
        c << CasoPedido{linha(0, "inserir"), [f](tcpClient& t, QObject* s) { (t.*f.inserir)(s, "a", QString::fromUtf8("é")); },
                        cab(f.codigos[0]) + hex("02  00 01 00 61  01 01 00 E9"),
                        lista({txt("a"), txt("é"), txt("operador")}),
                        [](cliConf& conf) { conf.setLogin(QStringLiteral("operador")); }};
        c << CasoPedido{linha(1, "excluir"), [f](tcpClient& t, QObject* s) { (t.*f.excluir)(s, 9); },
                        cab(f.codigos[1]) + hex("01  00 04 00 09 00 00 00"), lista({id(9)})};
        c << CasoPedido{linha(2, "atualizar"), [f](tcpClient& t, QObject* s) { (t.*f.atualizar)(s, 9, "a", "b"); },
                        cab(f.codigos[2]) + hex("03  00 04 00 09 00 00 00  01 01 00 61  02 01 00 62"),
                        lista({id(9), txt("a"), txt("b")})};
        c << CasoPedido{linha(3, "associar"), [f](tcpClient& t, QObject* s) { (t.*f.associar)(s, 9, {100, 200}); },
                        cab(f.codigos[3])
                            + hex("02  00 04 00 09 00 00 00  01 16 00  01 00 02 00 02 00"
                                  "  01 00 04 00 64 00 00 00  01 00 04 00 C8 00 00 00"),
                        lista({id(9), id(100), id(200)})};
        c << CasoPedido{linha(4, "listar"), [f](tcpClient& t, QObject* s) { (t.*f.listar)(s); },
                        cab(f.codigos[4]) + hex("01  00 04 00 01 00 00 00"), nenhum()};
        c << CasoPedido{linha(5, "associações"), [f](tcpClient& t, QObject* s) { (t.*f.associacoes)(s); },
                        cab(f.codigos[5]) + hex("01  00 00 00"), nenhum()};
    }
    c << CasoPedido{"20 associar sem veículos", [](tcpClient& t, QObject* s) { t.associarEventoVeiculos(s, 9, {}); },
                    hex("43 14 00 00 00 02  00 04 00 09 00 00 00  01 06 00  01 00 02 00 00 00"), lista({id(9)})};
}

// The fifteen group names of the Ymr areas, as the editor fills empty ones.
QString nomesPadrao()
{
    return QStringLiteral("GrupoAreasYmr01@|@GrupoAreasYmr02@|@GrupoAreasYmr03@|@GrupoAreasYmr04@|@"
                          "GrupoAreasYmr05@|@GrupoAreasYmr06@|@GrupoAreasYmr07@|@GrupoAreasYmr08@|@"
                          "GrupoAreasYmr09@|@GrupoAreasYmr10@|@GrupoAreasYmr11@|@GrupoAreasYmr12@|@"
                          "GrupoAreasYmr13@|@GrupoAreasYmr14@|@GrupoAreasYmr15");
}

QByteArray arquivo1000()
{
    QByteArray a(1000, '\0');
    for (int i = 0; i < a.size(); ++i)
        a[i] = char('0' + i % 10);
    a[0] = 'C';
    return a;
}

QList<CasoPedido> casos()
{
    QList<CasoPedido> c;
    casosAlertas(c);

    // Generic embedded actions: block k at indices 3k-1 (time, low byte) to 3k+1.
    c << CasoPedido{"86 insAcaoEmbarcada, tempo 300 e bloco desativado",
                    [](tcpClient& t, QObject* s) {
                        t.insAcaoEmbarcada(s, 3, "N", 300, "c", "a", 255, "", "", 1, "", "", 254, "", "");
                    },
                    q("43 56 00 00 00", 14,
                      "00 04 00 03 00 00 00  01 01 00 4E  02 01 00 2C  03 01 00 63  04 01 00 61"
                      "  05 01 00 FF  06 00 00  07 00 00  08 01 00 01  09 00 00  0A 00 00"
                      "  0B 01 00 FE  0C 00 00  0D 00 00"),
                    id(3)};
    c << CasoPedido{"87 excluirAcaoEmbarcada", [](tcpClient& t, QObject* s) { t.excluirAcaoEmbarcada(s, 3); },
                    hex("43 57 00 00 00 01 00 04 00 03 00 00 00"), id(3)};
    c << CasoPedido{"88 getAcaoEmbarcada", [](tcpClient& t, QObject* s) { t.getAcaoEmbarcada(s); },
                    hex("43 58 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"89 getDetalhesAcaoEmbarcada", [](tcpClient& t, QObject* s) { t.getDetalhesAcaoEmbarcada(s, 3); },
                    hex("43 59 00 00 00 01 00 04 00 03 00 00 00"), id(3)};
    // 90 is also the keypad request getLayoutMacroAtual: the same bytes.
    c << CasoPedido{"90 getAcaoEmbarcadaAtual", [](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaAtual(s, 5); },
                    hex("43 5A 00 00 00 01 00 04 00 05 00 00 00"), nenhum()};
    c << CasoPedido{"90 executarComando", [](tcpClient& t, QObject* s) { t.executarComando(s, 90, 5); },
                    hex("43 5A 00 00 00 01 00 04 00 05 00 00 00"), nenhum()};
    c << CasoPedido{"90 getLayoutMacroAtual", [](tcpClient& t, QObject* s) { t.getLayoutMacroAtual(s, 5); },
                    hex("43 5A 00 00 00 01 00 04 00 05 00 00 00"), nenhum()};
    c << CasoPedido{"91 desembarcarAcaoEmbarcada", [](tcpClient& t, QObject* s) { t.desembarcarAcaoEmbarcada(s, 5); },
                    hex("43 5B 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"92 embarcarAcaoEmbarcada", [](tcpClient& t, QObject* s) { t.embarcarAcaoEmbarcada(s, 5, 3); },
                    hex("43 5C 00 00 00 02 00 04 00 05 00 00 00 01 04 00 03 00 00 00"), id(3)};

    // Qb900 actions and layouts: 166 has the fixed byte 0 at index 2 and the time last.
    c << CasoPedido{"166 insAcaoEmbarcadaQb900 com tempo 600",
                    [](tcpClient& t, QObject* s) { t.insAcaoEmbarcadaQb900(s, 4, "Q", 600, "c", "a"); },
                    q("43 A6 00 00 00", 6,
                      "00 04 00 04 00 00 00  01 01 00 51  02 01 00 00  03 01 00 63  04 01 00 61  05 02 00 58 02"),
                    nenhum()};
    c << CasoPedido{"167 excluirAcaoEmbarcadaQb900", [](tcpClient& t, QObject* s) { t.excluirAcaoEmbarcadaQb900(s, 4); },
                    hex("43 A7 00 00 00 01 00 04 00 04 00 00 00"), id(4)};
    c << CasoPedido{"168 getAcaoEmbarcadaQb900", [](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaQb900(s); },
                    hex("43 A8 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"169 getAcaoEmbarcadaDetalheQb900",
                    [](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaDetalheQb900(s, 4); },
                    hex("43 A9 00 00 00 01 00 04 00 04 00 00 00"), id(4)};
    c << CasoPedido{"170 getAcaoEmbarcadaAtualQb900",
                    [](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaAtualQb900(s, 5, 4); },
                    hex("43 AA 00 00 00 02 00 04 00 05 00 00 00 01 04 00 04 00 00 00"), id(5)};
    c << CasoPedido{"171 desembarcarLayoutAcaoEmbarcadaQb900",
                    [](tcpClient& t, QObject* s) { t.desembarcarLayoutAcaoEmbarcadaQb900(s, 5); },
                    hex("43 AB 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"172 embarcarLayoutAcaoEmbarcadaQb900",
                    [](tcpClient& t, QObject* s) { t.embarcarLayoutAcaoEmbarcadaQb900(s, 5, 6); },
                    hex("43 AC 00 00 00 02 00 04 00 05 00 00 00 01 04 00 06 00 00 00"), id(6)};
    c << CasoPedido{"173 insLayoutAcaoEmbarcadaQb900",
                    [](tcpClient& t, QObject* s) { t.insLayoutAcaoEmbarcadaQb900(s, 6, "L", "12 34 "); },
                    q("43 AD 00 00 00", 3, "00 04 00 06 00 00 00  01 01 00 4C  02 06 00 31 32 20 33 34 20"), id(6)};
    c << CasoPedido{"174 excluirLayoutAcaoEmbarcadaQb900",
                    [](tcpClient& t, QObject* s) { t.excluirLayoutAcaoEmbarcadaQb900(s, 6); },
                    hex("43 AE 00 00 00 01 00 04 00 06 00 00 00"), id(6)};
    c << CasoPedido{"175 getLayoutAcaoEmbarcadaQb900",
                    [](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaQb900(s); },
                    hex("43 AF 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"176 getLayoutAcaoEmbarcadaAtualQb900",
                    [](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaAtualQb900(s, 5); },
                    hex("43 B0 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"177 getLayoutAcaoEmbarcadaDetalheQb900",
                    [](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaDetalheQb900(s, 6); },
                    hex("43 B1 00 00 00 01 00 04 00 06 00 00 00"), id(6)};

    // Ymr areas, groups, group names and layouts.
    c << CasoPedido{"190 getAreasYmr", [](tcpClient& t, QObject* s) { t.getAreasYmr(s); },
                    hex("43 BE 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"191 inserirAtualizarAreaYmr nova, com regra",
                    [](tcpClient& t, QObject* s) {
                        t.inserirAtualizarAreaYmr(s, 0, "Y", "D", -25.5, -49.25, 1.5, -1.0, true, 2);
                    },
                    q("43 BF 00 00 00", 9,
                      hex("00 04 00 00 00 00 00  01 01 00 59  02 01 00 44  03 08 00") + LAT + hex("04 08 00") + LON
                          + hex("05 08 00") + UM_E_MEIO + hex("06 08 00") + MENOS_UM
                          + hex("07 01 00 01  08 04 00 02 00 00 00")),
                    lista({id(0), txt("Y"), txt("D"), QVariant(-25.5), QVariant(-49.25), QVariant(1.5), QVariant(-1.0),
                           QVariant(true), id(2)})};
    c << CasoPedido{"192 excluirAreaYmr", [](tcpClient& t, QObject* s) { t.excluirAreaYmr(s, 4); },
                    hex("43 C0 00 00 00 01 00 04 00 04 00 00 00"), lista({id(4)})};
    c << CasoPedido{"193 getGrupoAreasYmr", [](tcpClient& t, QObject* s) { t.getGrupoAreasYmr(s); },
                    hex("43 C1 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"194 inserirGrupoAreasYmr", [](tcpClient& t, QObject* s) { t.inserirGrupoAreasYmr(s, 3, "G", {4, 5}); },
                    q("43 C2 00 00 00", 3,
                      "00 04 00 03 00 00 00  01 01 00 47  02 16 00  01 00 02 00 02 00"
                      "  01 00 04 00 04 00 00 00  01 00 04 00 05 00 00 00"),
                    lista({id(3), id(4), id(5)})};
    c << CasoPedido{"195 getAreasYmrGrupo", [](tcpClient& t, QObject* s) { t.getAreasYmrGrupo(s, 3); },
                    hex("43 C3 00 00 00 01 00 04 00 03 00 00 00"), lista({id(3)})};
    c << CasoPedido{"196 excluirGrupoAreasYmr", [](tcpClient& t, QObject* s) { t.excluirGrupoAreasYmr(s, 3); },
                    hex("43 C4 00 00 00 01 00 04 00 03 00 00 00"), lista({id(3)})};
    c << CasoPedido{"197 embarcarGrupoAreasYmr, o veículo primeiro",
                    [](tcpClient& t, QObject* s) { t.embarcarGrupoAreasYmr(s, 5, 3); },
                    hex("43 C5 00 00 00 02 00 04 00 05 00 00 00 01 04 00 03 00 00 00"), nenhum()};
    c << CasoPedido{"198 desembarcarGrupoAreasYmr", [](tcpClient& t, QObject* s) { t.desembarcarGrupoAreasYmr(s, 5); },
                    hex("43 C6 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    c << CasoPedido{"210 getMensagemAudioYmr", [](tcpClient& t, QObject* s) { t.getMensagemAudioYmr(s); },
                    hex("43 D2 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"219 getPontosReferenciaEmbarcadosYmr",
                    [](tcpClient& t, QObject* s) { t.getPontosReferenciaEmbarcadosYmr(s); },
                    hex("43 DB 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"221 embarcarSequenciaPontosYmr com 1.000 bytes",
                    [](tcpClient& t, QObject* s) { t.embarcarSequenciaPontosYmr(s, 5, arquivo1000(), 3); },
                    q("43 DD 00 00 00", 3, "00 04 00 05 00 00 00  01 04 00 E8 03 00 00  02 04 00 03 00 00 00")
                        + arquivo1000(),
                    id(5)};
    c << CasoPedido{"226 getConfigGrupoAreasYmr", [](tcpClient& t, QObject* s) { t.getConfigGrupoAreasYmr(s); },
                    hex("43 E2 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"227 insConfigGrupoAreasYmr com os quinze nomes padrão",
                    [](tcpClient& t, QObject* s) { t.insConfigGrupoAreasYmr(s, nomesPadrao()); },
                    q("43 E3 00 00 00", 1, "00 0B 01") + nomesPadrao().toLatin1(), nenhum()};
    c << CasoPedido{"228 getLayoutsGrupoAreasYmr", [](tcpClient& t, QObject* s) { t.getLayoutsGrupoAreasYmr(s); },
                    hex("43 E4 00 00 00 01 00 00 00"), nenhum()};
    c << CasoPedido{"229 getDetalheLayoutGrupoAreasYmr",
                    [](tcpClient& t, QObject* s) { t.getDetalheLayoutGrupoAreasYmr(s, 2); },
                    hex("43 E5 00 00 00 01 00 04 00 02 00 00 00"), id(2)};
    c << CasoPedido{"230 excluirLayoutGrupoAreasYmr", [](tcpClient& t, QObject* s) { t.excluirLayoutGrupoAreasYmr(s, 2); },
                    hex("43 E6 00 00 00 01 00 04 00 02 00 00 00"), id(2)};
    c << CasoPedido{"231 insLayoutGrupoAreasYmr, área no grupo 3",
                    [](tcpClient& t, QObject* s) { t.insLayoutGrupoAreasYmr(s, 2, "L", {7}, {3}); },
                    q("43 E7 00 00 00", 3,
                      "00 04 00 02 00 00 00  01 01 00 4C  02 15 00  01 00 02 00 01 00"
                      "  02 00 04 00 07 00 00 00 01 04 00 03 00 00 00"),
                    nenhum()};
    c << CasoPedido{"232 embarcarLayoutGrupoAreasYmr, o layout primeiro",
                    [](tcpClient& t, QObject* s) { t.embarcarLayoutGrupoAreasYmr(s, 5, 4); },
                    hex("43 E8 00 00 00 02 00 04 00 04 00 00 00 01 04 00 05 00 00 00"), id(4)};
    c << CasoPedido{"233 desembarcarLayoutGrupoAreasYmr",
                    [](tcpClient& t, QObject* s) { t.desembarcarLayoutGrupoAreasYmr(s, 5); },
                    hex("43 E9 00 00 00 01 00 04 00 05 00 00 00"), id(5)};
    return c;
}

QList<uint32_t> ids(int n)
{
    QList<uint32_t> r;
    for (int i = 0; i < n; ++i)
        r << uint32_t(i + 1);
    return r;
}

} // namespace

class tst_pedidosembarcados : public QObject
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

    void nomesPadraoTem267Bytes() { QCOMPARE(nomesPadrao().toLatin1().size(), 267); }

    // Lists that would make a frame longer than 65,535 bytes, and layouts with fewer
    // group numbers than areas: refused before a ticket, nothing sent.
    void recusados_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("20 com 8.190 veículos") << 0;
        QTest::newRow("342 com 8.190 veículos") << 1;
        QTest::newRow("194 com 8.190 áreas") << 2;
        QTest::newRow("231 com 4.368 áreas") << 3;
        QTest::newRow("231 com um grupo a menos") << 4;
        QTest::newRow("231 sem grupos") << 5;
        QTest::newRow("227 com um texto de 65.536 bytes") << 6;
    }

    void recusados()
    {
        QFETCH(int, caso);
        const QList<std::function<void(tcpClient&)>> chamadas = {
            [](tcpClient& t) { t.associarEventoVeiculos(nullptr, 1, ids(8190)); },
            [](tcpClient& t) { t.associarEventoVeiculosVorlakCaminhoneiro(nullptr, 1, ids(8190)); },
            [](tcpClient& t) { t.inserirGrupoAreasYmr(nullptr, 1, "", ids(8190)); },
            [](tcpClient& t) {
                t.insLayoutGrupoAreasYmr(nullptr, 1, "", ids(4368), QList<uint16_t>(QVector<uint16_t>(4368, 1).toList()));
            },
            [](tcpClient& t) { t.insLayoutGrupoAreasYmr(nullptr, 1, "L", {7, 8}, {3}); },
            [](tcpClient& t) { t.insLayoutGrupoAreasYmr(nullptr, 1, "L", {7}, {}); },
            [](tcpClient& t) { t.insConfigGrupoAreasYmr(nullptr, QString(65536, QLatin1Char('g'))); },
        };
        Ligacao l;
        QVERIFY(l.conectar());
        chamadas.at(caso)(*l.cliente);
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(50), QByteArray());
    }
};

QTEST_MAIN(tst_pedidosembarcados)
#include "tst_pedidosembarcados.moc"
