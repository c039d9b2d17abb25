// Request frames of the administration, drivers, driver groups and absences, driving
// time, holidays and routines, written by hand from the protocol; the user
// configuration from the language holder; the routine's language under the system
// locales; passwords kept out of the debug log and out of answered pending records.
#include <QProcess>
#include <QtTest>

#include <functional>

#include "core/regiaoidioma.h"
#include "pedidos.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

// One element: index, 16-bit length, value.
QByteArray el(int indice, const QByteArray& valor)
{
    return QByteArray(1, char(indice)) + QByteArray(1, char(valor.size() & 0xFF)) + QByteArray(1, char(valor.size() >> 8))
        + valor;
}

QByteArray le32(uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

QByteArray byte(int v)
{
    return QByteArray(1, char(v));
}

QVariant texto(const char* t)
{
    return QVariant(QString::fromUtf8(t));
}

QVariant u64(uint64_t v)
{
    return QVariant(qulonglong(v));
}

stTempoDirecaoRegra regraExemplo()
{
    stTempoDirecaoRegra r;
    r.id = 0;
    r.nome = QStringLiteral("R");
    r.jornada = 8 * 60;
    r.conducaoDiaria = 1;
    r.conducaoContinua = 2;
    r.descansoAnterior = 3;
    r.paradas = 4;
    r.jornadasSemana = 5;
    r.descansoSemana = 6;
    r.trocaJornada = 7;
    r.almoco = 8;
    r.hrsTrabSemana = 9;
    r.hrsDirSemana = 10;
    r.limJornada = 11;
    r.trocaTurno = 12;
    r.qtdMotoristas = 99;   // never sent
    r.hrExtraPermitida = 13;
    r.ativa = 1;
    r.tempoEspera = 1;
    return r;
}

// Elements 1 to 11 of a rule request: id, name, then journey to lunch stop.
QByteArray inicioRegra()
{
    QByteArray b = el(1, le32(0)) + el(2, "R") + el(3, hex("E0 01 00 00"));
    for (int i = 4; i <= 11; ++i)
        b += el(i, le32(uint32_t(i - 3)));
    return b;
}

stRotinaAgendada rotinaExemplo()
{
    stRotinaAgendada r;
    r.id = 0;
    r.nome = QStringLiteral("R_1");
    r.grupoMotoristas = 3;
    r.tabelaFeriados = 4;
    r.diaProcessamento = 5;
    r.diaInicial = 1;
    r.diaFinal = 28;
    r.analiticoCsv = 1;
    r.consolidadoCsv = 1;
    for (int d = 0; d < 5; ++d)
        r.jornadaSemanal[d] = 8 * 3600 + 48 * 60;   // 08:48
    r.jornadaSemanal[5] = -1;                      // "DSR" on Saturday
    r.jornadaSemanal[6] = 0;
    r.eventoCsv = 1;
    r.eventoPdf = 1;
    r.detalhadoPdf = 1;
    r.gerarAjustes = 1;
    r.analiticoColCsv = 1;
    r.referencia = 77;
    for (int i = 0; i < stRotinaAgendada::COLUNAS_ANALITICO; ++i)
        r.colunasAnalitico[i] = uint8_t(i % 2);
    for (int i = 0; i < stRotinaAgendada::COLUNAS_CONSOLIDADO; ++i)
        r.colunasConsolidado[i] = uint8_t((i + 1) % 2);
    r.razaoSocial = 1;
    r.consolidadoColPdf = 1;
    r.assinaturaObrigatoria = 1;
    r.cliente = 12;
    return r;
}

// The routine above as the service must receive it, language id given.
QByteArray quadroRotina(int idioma)
{
    QByteArray b = hex("43 6E 01 00 00 4F") + el(0, byte(1)) + el(1, le32(0)) + el(2, "R_1") + el(3, le32(3))
        + el(4, le32(4)) + el(5, le32(5)) + el(6, le32(1)) + el(7, le32(28)) + el(8, byte(1)) + el(9, byte(0))
        + el(10, byte(1)) + el(11, byte(0));
    for (int d = 0; d < 5; ++d)
        b += el(12 + d, hex("C0 7B 00 00"));   // 31680 seconds
    b += el(17, hex("FF FF FF FF")) + el(18, le32(0));
    b += el(19, byte(1)) + el(20, byte(1)) + el(21, byte(0)) + el(22, byte(0)) + el(23, byte(1));
    b += el(24, QByteArray(1, char(idioma)) + QByteArray(1, '\0'));
    b += el(25, byte(1)) + el(26, byte(1)) + el(27, byte(0)) + el(28, le32(77));
    for (int i = 0; i < 26; ++i)
        b += el(29 + i, byte(i % 2));
    for (int i = 0; i < 15; ++i)
        b += el(55 + i, byte((i + 1) % 2));
    b += el(70, byte(1)) + el(71, byte(0)) + el(72, byte(1)) + el(73, byte(0)) + el(74, le32(12));
    b += el(75, byte(0)) + el(76, byte(1)) + el(77, byte(1)) + el(78, byte(0));
    return b;
}

QByteArray quadroMotorista(const char* tamanhoEFoto)
{
    return hex("43 3A 01 00 00 14  00 04 00 09 00 00 00") + el(1, "Ana") + el(2, byte(1)) + el(3, "2024")
        + el(4, byte(2)) + el(5, "K") + el(6, "B") + el(7, "2030") + el(8, "1") + el(9, "2")
        + hex("0A 04 00 03 00 00 00  0B 04 00 04 00 00 00  0C 08 00 05 00 00 00 01 00 00 00"
              "  0D 04 00 06 00 00 00  0E 04 00 07 00 00 00")
        + hex(tamanhoEFoto) + hex("11 01 00 01  12 04 00 37 00 00 00  13 04 00 00 00 00 00");
}

void motorista(tcpClient& t, QObject* s, uint32_t tamanho, const QByteArray& foto)
{
    t.inserirAtualizarMotorista(s, 9, "Ana", 1, "2024", 2, "K", "B", "2030", "1", "2", 3, 4, 0x100000005ull, 6, 7,
                                tamanho, foto, 1, 55, 0);
}

QList<CasoPedido> casos()
{
    const QByteArray u5 = hex("00 04 00 05 00 00 00");
    QList<CasoPedido> c;

    // Administration.
    c << CasoPedido{"59 inserirLogin com o bit 32 da visualização",
                    [](tcpClient& t, QObject* s) { t.inserirLogin(s, "op", "Ana", "a@b", "pw", 1ull << 32, 0x80, 0); },
                    hex("43 3B 00 00 00 07  00 02 00 6F 70  01 03 00 41 6E 61  02 03 00 61 40 62  03 02 00 70 77"
                        "  04 08 00 00 00 00 00 01 00 00 00  05 08 00 80 00 00 00 00 00 00 00"
                        "  06 08 00 00 00 00 00 00 00 00 00"),
                    lista({texto("op"), texto("Ana"), texto("a@b"), texto("pw"), u64(1ull << 32), u64(0x80), u64(0)})};
    c << CasoPedido{"60 alterarSenha", [](tcpClient& t, QObject* s) { t.alterarSenha(s, "a", "bc"); },
                    hex("43 3C 00 00 00 02  00 01 00 61  01 02 00 62 63"), nenhum()};
    c << CasoPedido{"66 atualizarLogin com senha vazia",
                    [](tcpClient& t, QObject* s) { t.atualizarLogin(s, 8, "Ana", "", "", 1, 2, 3); },
                    hex("43 42 00 00 00 07  00 04 00 08 00 00 00  01 03 00 41 6E 61  02 00 00  03 00 00"
                        "  04 08 00 01 00 00 00 00 00 00 00  05 08 00 02 00 00 00 00 00 00 00"
                        "  06 08 00 03 00 00 00 00 00 00 00"),
                    lista({id(8), texto("Ana"), texto(""), texto(""), u64(1), u64(2), u64(3)})};
    c << CasoPedido{"67 associarLoginVeiculos",
                    [](tcpClient& t, QObject* s) { t.associarLoginVeiculos(s, 8, {5}); },
                    hex("43 43 00 00 00 02  00 04 00 08 00 00 00  01 0E 00 01 00 02 00 01 00  01 00 04 00 05 00 00 00"),
                    lista({id(8), id(5)})};
    c << CasoPedido{"127 inserirGrupoComando de grupo novo sem ações",
                    [](tcpClient& t, QObject* s) { t.inserirGrupoComando(s, 0, "*novo", "533 y 1 "); },
                    hex("43 7F 00 00 00 03  00 04 00 00 00 00 00  01 05 00 2A 6E 6F 76 6F"
                        "  02 08 00 35 33 33 20 79 20 31 20"),
                    QVariant(int32_t(0))};
    c << CasoPedido{"125 getConfTempoExp", [](tcpClient& t, QObject* s) { t.getConfTempoExp(s); },
                    hex("43 7D 00 00 00 01 00 00 00"), QVariant(int32_t(0))};
    c << CasoPedido{"126 setConfTempoExp", [](tcpClient& t, QObject* s) { t.setConfTempoExp(s, 60, 120, 1); },
                    hex("43 7E 00 00 00 03  00 04 00 3C 00 00 00  01 04 00 78 00 00 00  02 01 00 01"),
                    QVariant(int32_t(0))};
    c << CasoPedido{"374 perfil sem endereços",
                    [](tcpClient& t, QObject* s) { t.insertUpdatePerfilRestracaoIP(s, 9, "P", {}); },
                    hex("43 76 01 00 00 03  00 04 00 09 00 00 00  01 01 00 50  02 06 00 01 00 02 00 00 00"),
                    lista({id(9), texto("P")})};
    c << CasoPedido{"374 perfil com um endereço",
                    [](tcpClient& t, QObject* s) { t.insertUpdatePerfilRestracaoIP(s, 9, "P", {"1.2.3.4"}); },
                    hex("43 76 01 00 00 03  00 04 00 09 00 00 00  01 01 00 50"
                        "  02 11 00 01 00 02 00 01 00  01 00 07 00 31 2E 32 2E 33 2E 34"),
                    lista({id(9), texto("P"), texto("1.2.3.4")})};
    c << CasoPedido{"387 inserirGrupoVeiculos",
                    [](tcpClient& t, QObject* s) { t.inserirGrupoVeiculos(s, "G", 0x100000007ull); },
                    hex("43 83 01 00 00 02  00 01 00 47  01 08 00 07 00 00 00 01 00 00 00"),
                    lista({texto("G"), id(7)})};
    c << CasoPedido{"388 carregarGrupoVeiculos 1234",
                    [](tcpClient& t, QObject* s) { t.carregarGrupoVeiculos(s, 1234); },
                    hex("43 84 01 00 00 01  00 08 00 D2 04 00 00 00 00 00 00"), lista({id(1234)})};
    c << CasoPedido{"404 carregarFilhosGruposVeiculos",
                    [](tcpClient& t, QObject* s) { t.carregarFilhosGruposVeiculos(s, 3, 1, 0); },
                    hex("43 94 01 00 00 03  00 04 00 03 00 00 00  01 04 00 01 00 00 00  02 04 00 00 00 00 00"),
                    lista({id(3)})};

    // Drivers.
    c << CasoPedido{"180 associarMotoristasVeiculo",
                    [](tcpClient& t, QObject* s) { t.associarMotoristasVeiculo(s, 5, {7, 8}); },
                    hex("43 B4 00 00 00 04  00 04 00 05 00 00 00"
                        "  01 16 00 01 00 02 00 02 00  01 00 04 00 07 00 00 00  01 00 04 00 08 00 00 00"
                        "  02 01 00 00  03 04 00 00 00 00 00"),
                    id(5)};
    {
        // The longest driver list whose frame fits: 8,187 ids of 8 bytes in an array of
        // 65,502 bytes, a frame of 65,529 bytes.
        QList<uint32_t> muitos;
        QByteArray array = hex("01 00 02 00") + byte(8187 & 0xFF) + byte(8187 >> 8);
        for (uint32_t i = 1; i <= 8187; ++i) {
            muitos << i;
            array += hex("01 00 04 00") + le32(i);
        }
        c << CasoPedido{"180 associarMotoristasVeiculo com 8.187 motoristas",
                        [muitos](tcpClient& t, QObject* s) { t.associarMotoristasVeiculo(s, 5, muitos); },
                        hex("43 B4 00 00 00 04  00 04 00 05 00 00 00") + el(1, array)
                            + hex("02 01 00 00  03 04 00 00 00 00 00"),
                        id(5)};
    }
    c << CasoPedido{"181 desassociarMotoristasVeiculo",
                    [](tcpClient& t, QObject* s) { t.desassociarMotoristasVeiculo(s, 5); },
                    hex("43 B5 00 00 00 01") + u5, id(5)};
    c << CasoPedido{"314 motorista sem foto", [](tcpClient& t, QObject* s) { motorista(t, s, 0, QByteArray()); },
                    quadroMotorista("0F 04 00 00 00 00 00  10 00 00"), id(9)};
    c << CasoPedido{"314 motorista com foto, só os bytes anunciados",
                    [](tcpClient& t, QObject* s) { motorista(t, s, 3, hex("FF D8 FF 00")); },
                    quadroMotorista("0F 04 00 03 00 00 00  10 03 00 FF D8 FF"), id(9)};

    // Driver groups, absences and justifications.
    c << CasoPedido{"426 justificativa de 300 bytes",
                    [](tcpClient& t, QObject* s) { t.atualizaJustificativas(s, 0, QString(300, QLatin1Char('j'))); },
                    hex("43 AA 01 00 00 02  00 04 00 00 00 00 00  01 FE 00") + QByteArray(254, 'j'), nenhum()};
    c << CasoPedido{"434 ausência de um dia",
                    [](tcpClient& t, QObject* s) {
                        t.salvarEditarExcluirAusencia(s, 0, 7, 2, 1, QDate(2024, 3, 10), QDate(2024, 3, 10));
                    },
                    hex("43 B2 01 00 00 06  00 04 00 00 00 00 00  01 04 00 07 00 00 00  02 04 00 02 00 00 00")
                        + el(3, "2024-03-10 00:00:00") + el(4, "2024-03-10 23:59:59") + hex("05 04 00 01 00 00 00"),
                    nenhum()};
    c << CasoPedido{"437 grupo de motoristas às 14:37:52",
                    [](tcpClient& t, QObject* s) {
                        t.salvarEditarGrupoMotorista(s, 12, 0, "Grupo", QDateTime(QDate(2024, 3, 10), QTime(14, 37, 52)));
                    },
                    hex("43 B5 01 00 00 04  00 04 00 0C 00 00 00  01 04 00 00 00 00 00") + el(2, "Grupo")
                        + el(3, "2024-03-10 14:37:00"),
                    nenhum()};
    c << CasoPedido{"445 insertGrupoRegra", [](tcpClient& t, QObject* s) { t.insertGrupoRegra(s, 2, -1); },
                    hex("43 BD 01 00 00 02  00 04 00 02 00 00 00  01 04 00 FF FF FF FF"),
                    lista({id(2), id(0xFFFFFFFFu)})};

    // Driving time.
    c << CasoPedido{"418 inserção de regra",
                    [](tcpClient& t, QObject* s) {
                        stTempoDirecaoRegra r = regraExemplo();
                        t.insereRegraTempoDirecao(s, 1, &r);
                    },
                    hex("43 A2 01 00 00 13  00 01 00 01") + inicioRegra() + el(12, le32(1)) + el(13, le32(9))
                        + el(14, le32(10)) + el(15, le32(11)) + el(16, le32(12)) + el(17, le32(13)) + el(18, le32(1)),
                    QVariant(int(1))};
    c << CasoPedido{"418 exclusão de regra",
                    [](tcpClient& t, QObject* s) {
                        stTempoDirecaoRegra r = regraExemplo();
                        t.insereRegraTempoDirecao(s, 3, &r);
                    },
                    hex("43 A2 01 00 00 13  00 01 00 03") + inicioRegra() + el(12, le32(1)) + el(13, le32(9))
                        + el(14, le32(10)) + el(15, le32(11)) + el(16, le32(12)) + el(17, le32(13)) + el(18, le32(1)),
                    QVariant(int(3))};
    c << CasoPedido{"436 alteração de regra sem a marca de ativa",
                    [](tcpClient& t, QObject* s) {
                        stTempoDirecaoRegra r = regraExemplo();
                        t.alteraRegraTempoDirecao(s, 2, &r);
                    },
                    hex("43 B4 01 00 00 12  00 01 00 02") + inicioRegra() + el(12, le32(9)) + el(13, le32(10))
                        + el(14, le32(11)) + el(15, le32(12)) + el(16, le32(13)) + el(17, le32(1)),
                    QVariant(int(2))};
    c << CasoPedido{"419 excluirRegraTempoDirecao",
                    [](tcpClient& t, QObject* s) {
                        stTempoDirecaoRegra r = regraExemplo();
                        t.excluirRegraTempoDirecao(s, 3, &r);
                    },
                    hex("43 A3 01 00 00 04  00 01 00 03  01 04 00 00 00 00 00  02 01 00 52  03 01 00 E0"),
                    QVariant(int(3))};
    c << CasoPedido{"428 de 08:15 a 17:40",
                    [](tcpClient& t, QObject* s) {
                        t.buscaMacroAjusteTempoDirecao(s, 7, QDateTime(QDate(2024, 3, 1), QTime(8, 15, 33)),
                                                       QDateTime(QDate(2024, 3, 31), QTime(17, 40, 10)));
                    },
                    hex("43 AC 01 00 00 03  00 04 00 07 00 00 00") + el(1, "2024-03-01 08:15:00")
                        + el(2, "2024-03-31 17:40:59"),
                    nenhum()};
    c << CasoPedido{"429 insereMacroAjuste",
                    [](tcpClient& t, QObject* s) {
                        t.insereMacroAjuste(s, QDateTime(QDate(2024, 3, 10), QTime(7, 5, 9)), 7, 5, 3, 2);
                    },
                    hex("43 AD 01 00 00 07  00 04 00 00 00 00 00  01 04 00 00 00 00 00")
                        + el(2, "2024-03-10 07:05:09")
                        + hex("03 04 00 07 00 00 00  04 04 00 05 00 00 00  05 04 00 03 00 00 00  06 04 00 02 00 00 00"),
                    nenhum()};
    c << CasoPedido{"465 alteraRegraTempoDirecaoAtiva",
                    [](tcpClient& t, QObject* s) {
                        stTempoDirecaoRegra r = regraExemplo();
                        r.id = 6;
                        t.alteraRegraTempoDirecaoAtiva(s, &r);
                    },
                    hex("43 D1 01 00 00 01  00 04 00 06 00 00 00"), nenhum()};

    // Holidays and routines.
    c << CasoPedido{"349 exclusão de tabela de feriados",
                    [](tcpClient& t, QObject* s) { t.insereAtualizaGrupoFeriado(s, 3, 4, "", nullptr); },
                    hex("43 5D 01 00 00 04  00 01 00 03  01 04 00 04 00 00 00  02 00 00  03 06 00 01 00 02 00 00 00"),
                    QVariant(int(3))};
    c << CasoPedido{"349 feriado de 25 de dezembro de 2024",
                    [](tcpClient& t, QObject* s) {
                        QList<stFeriado> feriados;
                        stFeriado natal;
                        natal.nome = QStringLiteral("Natal");
                        natal.data = QDate(2024, 12, 25);
                        feriados << natal;
                        t.insereAtualizaGrupoFeriado(s, 1, 0, "N", &feriados);
                    },
                    hex("43 5D 01 00 00 04  00 01 00 01  01 04 00 00 00 00 00  02 01 00 4E"
                        "  03 23 00 01 00 02 00 01 00  03 00 04 00 00 00 00 00")
                        + el(1, "Natal") + el(2, "2024-12-25"),
                    QVariant(int(1))};
    c << CasoPedido{"366 rotina com sábado DSR, antes de qualquer aparência",
                    [](tcpClient& t, QObject* s) {
                        stRotinaAgendada r = rotinaExemplo();
                        t.inserirAtualizaRotinaAgendada(s, 1, &r);
                    },
                    quadroRotina(2), QVariant(int(1))};
    c << CasoPedido{"423 setUserConfigs da escolha guardada",
                    [](tcpClient& t, QObject* s) {
                        RegiaoIdioma::instance()->setIdioma(Idioma(3, "es_AR", "Español"));
                        RegiaoIdioma::instance()->setTimeZone("America/Sao_Paulo");
                        t.setUserConfigs(s);
                        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
                        RegiaoIdioma::instance()->setTimeZone(QString());
                    },
                    hex("43 A7 01 00 00 02  00 02 00 03 00") + el(1, "America/Sao_Paulo"), nenhum()};
    return c;
}

const char* const FILHO_IDIOMA = "QANDU_TESTE_IDIOMA_ESPERADO";

} // namespace

class tst_pedidosadministracao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
    }

    void quadros_data() { adicionarCasos(casos()); }

    void quadros()
    {
        QFETCH(int, caso);
        conferirCaso(casos().at(caso));
    }

    // Requests that cannot be formed take no ticket and write nothing.
    void recusados_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("314 tamanho maior que a foto") << 0;
        QTest::newRow("314 foto maior que um elemento") << 1;
        QTest::newRow("418 regra nula") << 2;
        QTest::newRow("436 regra nula") << 3;
        QTest::newRow("419 regra nula") << 4;
        QTest::newRow("465 regra nula") << 5;
        QTest::newRow("366 rotina nula") << 6;
    }

    void recusados()
    {
        QFETCH(int, caso);
        Ligacao l;
        QVERIFY(l.conectar());
        LogEmArquivo log(QDir::temp().filePath(QStringLiteral("tst_pedidosadministracao_recusados.log")));
        tcpClient& t = *l.cliente;
        switch (caso) {
        case 0:
            motorista(t, nullptr, 5, hex("FF D8 FF 00"));
            break;
        case 1:
            motorista(t, nullptr, 70000, QByteArray(70000, 'f'));
            break;
        case 2:
            t.insereRegraTempoDirecao(nullptr, 1, nullptr);
            break;
        case 3:
            t.alteraRegraTempoDirecao(nullptr, 2, nullptr);
            break;
        case 4:
            t.excluirRegraTempoDirecao(nullptr, 3, nullptr);
            break;
        case 5:
            t.alteraRegraTempoDirecaoAtiva(nullptr, nullptr);
            break;
        default:
            t.inserirAtualizaRotinaAgendada(nullptr, 1, nullptr);
            break;
        }
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(50), QByteArray());
        QVERIFY(log.conteudo().contains(caso <= 1 ? "foto recusada" : "nada enviado"));
    }

    // A photo as large as one element allows still goes out whole.
    void fotoNoLimite()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QByteArray foto(65000, '\0');
        for (int i = 0; i < foto.size(); ++i)
            foto[i] = char(i & 0xFF);
        motorista(*l.cliente, nullptr, 65000, foto);
        const int tamanho = quadroMotorista("0F 04 00 00 00 00 00  10 00 00").size() + 65000;
        QVERIFY(l.srv.esperarBytes(tamanho));
        const QByteArray q = l.srv.colher(20);
        QCOMPARE(q.size(), tamanho);
        QCOMPARE(paraHex(q.mid(q.indexOf(hex("0F 04 00")), 10)), paraHex(hex("0F 04 00 E8 FD 00 00 10 E8 FD")));
        QVERIFY(q.contains(foto));
    }

    // Element 24 of the routine under the system languages (id 1): each case runs in a
    // child process started with that locale.
    void idiomaDoSistema_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("idioma");
        QTest::newRow("inglês") << "en_GB.UTF-8" << 4;
        QTest::newRow("espanhol") << "es_AR.UTF-8" << 3;
        QTest::newRow("português") << "pt_BR.UTF-8" << 2;
    }

    void idiomaDoSistema()
    {
        QFETCH(QString, locale);
        QFETCH(int, idioma);
        QProcess filho;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("LANG"), locale);
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QString::fromLatin1(FILHO_IDIOMA), QString::number(idioma));
        filho.setProcessEnvironment(env);
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("rotinaNoIdiomaDoSistema")});
        QVERIFY(filho.waitForFinished(60000));
        const QByteArray saida = filho.readAllStandardOutput();
        QVERIFY2(filho.exitCode() == 0, saida.constData());
        QVERIFY2(saida.contains("PASS   : tst_pedidosadministracao::rotinaNoIdiomaDoSistema"), saida.constData());
    }

    // Run by idiomaDoSistema in its child process only.
    void rotinaNoIdiomaDoSistema()
    {
        const QByteArray esperado = qgetenv(FILHO_IDIOMA);
        if (esperado.isEmpty())
            QSKIP("só no processo filho de idiomaDoSistema");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        CasoPedido c{"366 no idioma do sistema",
                     [](tcpClient& t, QObject* s) {
                         stRotinaAgendada r = rotinaExemplo();
                         t.inserirAtualizaRotinaAgendada(s, 1, &r);
                     },
                     quadroRotina(esperado.toInt()), QVariant(int(1))};
        conferirCaso(c);
    }

    // With every level of the debug log on, no password reaches the file.
    void senhasForaDoLog()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        const QString caminho = QDir::temp().filePath(QStringLiteral("tst_pedidosadministracao_senhas.log"));
        sdebug.iniciaDebug(1 | 2 | 4 | 8 | 16 | 32, caminho);
        tcpClient& t = *l.cliente;
        t.inserirLogin(nullptr, "op", "Ana", "a@b", "Senha59Secreta", 1, 2, 3);
        t.alterarSenha(nullptr, "Atual60Secreta", "Nova60Secreta");
        t.atualizarLogin(nullptr, 4, "Ana", "a@b", "Senha66Secreta", 1, 2, 3);
        t.inserirAtualizarMotorista(nullptr, 9, "Ana", 1, "", 2, "", "", "", "", "", 3, 4, 5, 6, 987654321u, 0,
                                    QByteArray(), 0, 55, 0);
        QVERIFY(l.srv.esperarBytes(100));
        l.srv.colher(50);
        // The refusals of 59 and 66 are read and logged too.
        l.srv.escrever(hex("4E 3B 00 00 00 01 00 05 00 66 61 6C 68 61  4E 42 00 02 00 01 00 05 00 66 61 6C 68 61"));
        QTRY_VERIFY(l.conf.getComando(2).dados.toList().value(3).toString().isEmpty());
        sdebug.iniciaDebug(0, QString());
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        QVERIFY(texto.contains("> inserirLogin()"));
        QVERIFY(texto.contains("nack_generico"));
        for (const char* senha :
             {"Senha59Secreta", "Atual60Secreta", "Nova60Secreta", "Senha66Secreta", "987654321", "\xB1\x68\xDE\x3A"})
            QVERIFY2(!texto.contains(senha), senha);
    }

    // The password of a pending login insert or update leaves its record once the answer
    // or the refusal of that ticket is handled; the rest of the record stays.
    void senhaApagadaDoPendente_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<char>("tipo");
        QTest::newRow("59 recusado") << 59 << 'N';
        QTest::newRow("59 aceito") << 59 << 'A';
        QTest::newRow("66 recusado") << 66 << 'N';
        QTest::newRow("66 aceito") << 66 << 'A';
    }

    void senhaApagadaDoPendente()
    {
        QFETCH(int, codigo);
        QFETCH(char, tipo);
        Ligacao l;
        QVERIFY(l.conectar());
        if (codigo == 59)
            l.cliente->inserirLogin(nullptr, "op", "Ana", "a@b", "segredo", 1ull << 32, 2, 3);
        else
            l.cliente->atualizarLogin(nullptr, 4, "Ana", "a@b", "segredo", 1ull << 32, 2, 3);
        // Another request behind it keeps its own record.
        l.cliente->getLogins(nullptr);
        QCOMPARE(l.conf.getComando(0).dados.toList().at(3).toString(), QStringLiteral("segredo"));
        QSignalSpy recusados(&l.cmd, &comandos::comandoRecusado);
        const QByteArray bloco = tipo == 'N' ? hex("01 00 05 00 66 61 6C 68 61") : hex("01 00 04 00 07 00 00 00");
        l.srv.escrever(QByteArray(1, tipo) + byte(codigo) + hex("00 00 00") + bloco);
        QTRY_VERIFY(l.conf.getComando(0).dados.toList().at(3).toString().isEmpty());
        const QVariantList contexto = l.conf.getComando(0).dados.toList();
        QCOMPARE(contexto.size(), 7);
        QCOMPARE(contexto.at(1).toString(), QStringLiteral("Ana"));
        QCOMPARE(contexto.at(4), u64(1ull << 32));
        if (tipo == 'N') {
            QCOMPARE(recusados.size(), 1);
            QCOMPARE(recusados.at(0).at(2).toString(), QStringLiteral("falha"));
        }
    }

    // The answer of another code with the same ticket is refused and leaves the password alone.
    void outroCodigoNaoApaga()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.cliente->inserirLogin(nullptr, "op", "Ana", "a@b", "segredo", 1, 2, 3);
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        QSignalSpy avisos(l.cliente, &tcpClient::novoEvento);
        l.srv.escrever(hex("41 3C 00 00 00 00"));   // 60 with ticket 0
        QTRY_COMPARE(avisos.size(), 1);
        QCOMPARE(avisos.at(0).at(1).toList().at(0).toString(), QStringLiteral("Resposta inesperada do servidor"));
        QCOMPARE(aceitos.size(), 0);
        QCOMPARE(l.conf.getComando(0).dados.toList().at(3).toString(), QStringLiteral("segredo"));
    }
};

QTEST_MAIN(tst_pedidosadministracao)
#include "tst_pedidosadministracao.moc"
