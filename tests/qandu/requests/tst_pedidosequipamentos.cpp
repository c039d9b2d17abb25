// Request frames of the equipment commands, limits and sensors, keypad passwords and
// pending commands, written by hand from the protocol; the forwarders, the masking
// operations and executarComando.
#include <QtTest>

#include <cstring>

#include "modalboxes.h"
#include "pedidos.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const char* const U5 = "00 04 00 05 00 00 00";   // index 0: vehicle 5

QList<CasoPedido> casos()
{
    const QByteArray u5 = hex(U5);
    auto q = [&u5](const char* cabecalho, int elementos, const char* resto = "") {
        return hex(cabecalho) + QByteArray(1, char(elementos)) + u5 + hex(resto);
    };
    // The 13 index-and-length heads of the counter-password values 3 to 15, each zero.
    QByteArray zeros13;
    for (int i = 3; i <= 15; ++i)
        zeros13 += QByteArray(1, char(i)) + hex("04 00 00 00 00 00");

    QList<CasoPedido> c;
    // Blocking, actuators, transmission and operations.
    c << CasoPedido{"2 bloquear", [](tcpClient& t, QObject* s) { t.bloquear(s, 5); }, q("43 02 00 00 00", 1), nenhum()};
    c << CasoPedido{"3 desbloquear", [](tcpClient& t, QObject* s) { t.desbloquear(s, 5); }, q("43 03 00 00 00", 1),
                    nenhum()};
    c << CasoPedido{"7 last", [](tcpClient& t, QObject* s) { t.last(s, 5); }, q("43 07 00 00 00", 1),
                    lista({id(5)})};
    c << CasoPedido{"9 setAtuador 240 ligado", [](tcpClient& t, QObject* s) { t.setAtuador(s, 5, 240, 1); },
                    q("43 09 00 00 00", 2, "01 0F 00  01 00 02 00 01 00  02 00 01 00 F0 01 01 00 01"), nenhum()};
    c << CasoPedido{"9 setAtuador com atuador 0", [](tcpClient& t, QObject* s) { t.setAtuador(s, 5, 0, 1); },
                    q("43 09 00 00 00", 2, "01 06 00  01 00 02 00 00 00"), nenhum()};
    c << CasoPedido{"9 setAtuadores até a primeira linha 0",
                    [](tcpClient& t, QObject* s) {
                        uint8_t tabela[256][2];
                        std::memset(tabela, 7, sizeof(tabela));
                        const uint8_t linhas[4][2] = {{3, 1}, {4, 0}, {7, 1}, {0, 5}};
                        std::memcpy(tabela, linhas, sizeof(linhas));
                        t.setAtuadores(s, 5, tabela);
                    },
                    q("43 09 00 00 00", 2,
                      "01 21 00  01 00 02 00 03 00  02 00 01 00 03 01 01 00 01  02 00 01 00 04 01 01 00 00"
                      "  02 00 01 00 07 01 01 00 01"),
                    nenhum()};
    c << CasoPedido{"10 pausarGprs", [](tcpClient& t, QObject* s) { t.pausarGprs(s, 5); }, q("43 0A 00 00 00", 1),
                    nenhum()};
    c << CasoPedido{"11 textoLivreTeclado", [](tcpClient& t, QObject* s) { t.textoLivreTeclado(s, 5, "oi"); },
                    q("43 0B 00 00 00", 2, "01 02 00 6F 69"), nenhum()};
    c << CasoPedido{"11 textoLivreTeclado com 2000 caracteres",
                    [](tcpClient& t, QObject* s) { t.textoLivreTeclado(s, 5, QString(2000, QLatin1Char('a'))); },
                    q("43 0B 00 00 00", 2, "01 FF 03") + QByteArray(1023, 'a'), nenhum()};
    c << CasoPedido{"12 tempoEnvioPosicoes", [](tcpClient& t, QObject* s) { t.tempoEnvioPosicoes(s, 5, 300); },
                    q("43 0C 00 00 00", 2, "01 02 00 2C 01"), nenhum()};
    c << CasoPedido{"50 iniOperacao", [](tcpClient& t, QObject* s) { t.iniOperacao(s, 5, 6, 7, "ab"); },
                    q("43 32 00 00 00", 4, "01 04 00 06 00 00 00  02 04 00 07 00 00 00  03 02 00 61 62"), nenhum()};
    c << CasoPedido{"50 iniOperacaoDlv", [](tcpClient& t, QObject* s) { t.iniOperacaoDlv(s, 5, 6, 7); },
                    q("43 32 00 00 00", 4, "01 04 00 06 00 00 00  02 04 00 07 00 00 00  03 00 00"), nenhum()};
    c << CasoPedido{"51 fimOperacao", [](tcpClient& t, QObject* s) { t.fimOperacao(s, 5); }, q("43 33 00 00 00", 1),
                    nenhum()};
    c << CasoPedido{"109 setTempoReportSatelital",
                    [](tcpClient& t, QObject* s) { t.setTempoReportSatelital(s, 5, 600); },
                    q("43 6D 00 00 00", 2, "01 04 00 58 02 00 00"), nenhum()};
    c << CasoPedido{"154 tempoEnvioPosicoesIgnDesligada",
                    [](tcpClient& t, QObject* s) { t.tempoEnvioPosicoesIgnDesligada(s, 5, 60); },
                    q("43 9A 00 00 00", 2, "01 02 00 3C 00"), nenhum()};
    c << CasoPedido{"155 tempoEnvioPosicoesPanico",
                    [](tcpClient& t, QObject* s) { t.tempoEnvioPosicoesPanico(s, 5, 30); },
                    q("43 9B 00 00 00", 2, "01 02 00 1E 00"), nenhum()};
    c << CasoPedido{"158 bloquearGradual", [](tcpClient& t, QObject* s) { t.bloquearGradual(s, 5); },
                    q("43 9E 00 00 00", 1), nenhum()};
    c << CasoPedido{"266 trocarRotaVeiculoOperacao",
                    [](tcpClient& t, QObject* s) { t.trocarRotaVeiculoOperacao(s, 5, 8); },
                    q("43 0A 01 00 00", 2, "01 04 00 08 00 00 00"), id(5)};
    c << CasoPedido{"424 pausaAutomatica", [](tcpClient& t, QObject* s) { t.pausaAutomatica(s, 5, 1); },
                    q("43 A8 01 00 00", 2, "01 04 00 01 00 00 00"), nenhum()};

    // Limits, analyses, sensors, counters, safe mode and alarms.
    c << CasoPedido{"72 tempoParado", [](tcpClient& t, QObject* s) { t.tempoParado(s, 5, 600); },
                    q("43 48 00 00 00", 2, "01 02 00 58 02"), nenhum()};
    c << CasoPedido{"73 tempoParadoDel", [](tcpClient& t, QObject* s) { t.tempoParadoDel(s, 5); },
                    q("43 49 00 00 00", 1), nenhum()};
    c << CasoPedido{"74 velMax", [](tcpClient& t, QObject* s) { t.velMax(s, 5, 80); },
                    q("43 4A 00 00 00", 2, "01 01 00 50"), nenhum()};
    c << CasoPedido{"75 velMaxDel", [](tcpClient& t, QObject* s) { t.velMaxDel(s, 5); }, q("43 4B 00 00 00", 1),
                    nenhum()};
    c << CasoPedido{"76 atiAnaliseRef", [](tcpClient& t, QObject* s) { t.atiAnaliseRef(s, 5); },
                    q("43 4C 00 00 00", 1), lista({id(5)})};
    c << CasoPedido{"77 desAnaliseRef", [](tcpClient& t, QObject* s) { t.desAnaliseRef(s, 5); },
                    q("43 4D 00 00 00", 1), lista({id(5)})};
    c << CasoPedido{"107 setSensorInibicao (10, 3, 1)",
                    [](tcpClient& t, QObject* s) { t.setSensorInibicao(s, 10, 3, 1); },
                    hex("43 6B 00 00 00 04  00 04 00 0A 00 00 00  01 01 00 00  02 01 00 01  03 02 00 03 00"),
                    nenhum()};
    c << CasoPedido{"131 getDispositivosInibidos", [](tcpClient& t, QObject* s) { t.getDispositivosInibidos(s, 5); },
                    q("43 83 00 00 00", 1), id(5)};
    c << CasoPedido{"156 setHorimetro", [](tcpClient& t, QObject* s) { t.setHorimetro(s, 5, 1000); },
                    q("43 9C 00 00 00", 2, "01 04 00 E8 03 00 00"), nenhum()};
    c << CasoPedido{"157 setHodometro", [](tcpClient& t, QObject* s) { t.setHodometro(s, 5, 70000); },
                    q("43 9D 00 00 00", 2, "01 04 00 70 11 01 00"), nenhum()};
    c << CasoPedido{"159 fusoHorarioKx71 -3", [](tcpClient& t, QObject* s) { t.fusoHorarioKx71(s, 5, -3); },
                    q("43 9F 00 00 00", 2, "01 04 00 FD FF FF FF"), nenhum()};
    c << CasoPedido{"208 setVelocidadeMaximaYmr",
                    [](tcpClient& t, QObject* s) { t.setVelocidadeMaximaYmr(s, 5, 90, 2); },
                    q("43 D0 00 00 00", 3, "01 01 00 5A  02 01 00 02"), id(5)};
    c << CasoPedido{"209 setTempoVelocidadeMaximaYmr",
                    [](tcpClient& t, QObject* s) { t.setTempoVelocidadeMaximaYmr(s, 5, 30); },
                    q("43 D1 00 00 00", 2, "01 04 00 1E 00 00 00"), id(5)};
    c << CasoPedido{"211 setVelocidadeMinimaYmr sem tipo",
                    [](tcpClient& t, QObject* s) { t.setVelocidadeMinimaYmr(s, 5, 20, 7); },
                    q("43 D3 00 00 00", 2, "01 01 00 14"), id(5)};
    c << CasoPedido{"212 setTempoVelocidadeMinimaYmr",
                    [](tcpClient& t, QObject* s) { t.setTempoVelocidadeMinimaYmr(s, 5, 40); },
                    q("43 D4 00 00 00", 2, "01 04 00 28 00 00 00"), id(5)};
    c << CasoPedido{"213 disparoAudioYmr", [](tcpClient& t, QObject* s) { t.disparoAudioYmr(s, 5, 12); },
                    q("43 D5 00 00 00", 2, "01 02 00 0C 00"), nenhum()};
    c << CasoPedido{"214 setModoSeguroEntrada", [](tcpClient& t, QObject* s) { t.setModoSeguroEntrada(s, 5, 2, 1); },
                    q("43 D6 00 00 00", 2, "01 0F 00  01 00 02 00 01 00  02 00 01 00 02 01 01 00 01"), nenhum()};
    c << CasoPedido{"214 setModoSeguroEntrada com entrada 0",
                    [](tcpClient& t, QObject* s) { t.setModoSeguroEntrada(s, 5, 0, 1); },
                    q("43 D6 00 00 00", 2, "01 06 00  01 00 02 00 00 00"), nenhum()};
    c << CasoPedido{"215 setModoSeguroSaida", [](tcpClient& t, QObject* s) { t.setModoSeguroSaida(s, 5, 3, 0); },
                    q("43 D7 00 00 00", 2, "01 0F 00  01 00 02 00 01 00  02 00 01 00 03 01 01 00 00"), nenhum()};
    c << CasoPedido{"223 resetarEstadoAlarme", [](tcpClient& t, QObject* s) { t.resetarEstadoAlarme(s, 5); },
                    q("43 DF 00 00 00", 1), id(5)};
    c << CasoPedido{"224 undoEstadoAlarme", [](tcpClient& t, QObject* s) { t.undoEstadoAlarme(s, 5); },
                    q("43 E0 00 00 00", 1), id(5)};
    c << CasoPedido{"359 fusoHorarioWrp8 -3", [](tcpClient& t, QObject* s) { t.fusoHorarioWrp8(s, 5, -3); },
                    q("43 67 01 00 00", 2, "01 04 00 FD FF FF FF"), nenhum()};

    // Keypad passwords and counter-passwords.
    c << CasoPedido{"146 senhaOffline", [](tcpClient& t, QObject* s) { t.senhaOffline(s, 5, "1234"); },
                    q("43 92 00 00 00", 2, "01 04 00 31 32 33 34"), id(5)};
    c << CasoPedido{"200 getContraSenhaQb900",
                    [](tcpClient& t, QObject* s) { t.getContraSenhaQb900(s, 5, 1, 0, 1, "77"); },
                    q("43 C8 00 00 00", 5, "01 01 00 01  02 01 00 00  03 01 00 01  04 02 00 37 37"), id(5)};
    c << CasoPedido{"201 decodificaSenha", [](tcpClient& t, QObject* s) { t.decodificaSenha(s, 5, "9"); },
                    q("43 C9 00 00 00", 2, "01 01 00 39"), id(5)};
    c << CasoPedido{"216 exibirSenhaMotorista", [](tcpClient& t, QObject* s) { t.exibirSenhaMotorista(s, 44); },
                    hex("43 D8 00 00 00 01 00 04 00 2C 00 00 00"), id(44)};
    c << CasoPedido{"225 setarSenhaCoacao", [](tcpClient& t, QObject* s) { t.setarSenhaCoacao(s, 5, 4321); },
                    q("43 E1 00 00 00", 2, "01 02 00 E1 10"), id(5)};
    c << CasoPedido{"319 getSenhaMotoPadrao", [](tcpClient& t, QObject* s) { t.getSenhaMotoPadrao(s, 5, 3); },
                    q("43 3F 01 00 00", 2, "01 04 00 03 00 00 00"), id(5)};
    c << CasoPedido{"360 decodificaSenhaWrp8 vazia", [](tcpClient& t, QObject* s) { t.decodificaSenhaWrp8(s, 5, ""); },
                    q("43 68 01 00 00", 2, "01 00 00"), id(5)};
    c << CasoPedido{"369 decodificaSenhaVORMDT", [](tcpClient& t, QObject* s) { t.decodificaSenhaVORMDT(s, 5, "A"); },
                    q("43 71 01 00 00", 2, "01 01 00 41"), id(5)};
    c << CasoPedido{"370 gerarContraSenhaVORMDT, vetores vazios, alarme 258",
                    [](tcpClient& t, QObject* s) { t.gerarContraSenhaVORMDT(s, 5, "S", 258, {}, {}); },
                    q("43 72 01 00 00", 16, "01 01 00 53  02 01 00 02") + zeros13, id(5)};
    c << CasoPedido{"370 gerarContraSenhaVORMDT, dez entradas",
                    [](tcpClient& t, QObject* s) {
                        t.gerarContraSenhaVORMDT(s, 5, "S", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {-1});
                    },
                    q("43 72 01 00 00", 16,
                      "01 01 00 53  02 01 00 01  03 04 00 01 00 00 00  04 04 00 02 00 00 00  05 04 00 03 00 00 00"
                      "  06 04 00 04 00 00 00  07 04 00 05 00 00 00  08 04 00 06 00 00 00  09 04 00 07 00 00 00"
                      "  0A 04 00 08 00 00 00  0B 04 00 FF FF FF FF  0C 04 00 00 00 00 00  0D 04 00 00 00 00 00"
                      "  0E 04 00 00 00 00 00  0F 04 00 00 00 00 00"),
                    id(5)};
    c << CasoPedido{"431 decodificaSenhaHy730", [](tcpClient& t, QObject* s) { t.decodificaSenhaHy730(s, 5, "B"); },
                    q("43 AF 01 00 00", 2, "01 01 00 42"), id(5)};
    c << CasoPedido{"432 gerarContraSenhaHy730",
                    [](tcpClient& t, QObject* s) { t.gerarContraSenhaHy730(s, 5, "S", 3, {}, {}); },
                    q("43 B0 01 00 00", 16, "01 01 00 53  02 01 00 03") + zeros13, id(5)};

    // Pending commands, vehicle information and special permission.
    c << CasoPedido{"70 cancelarComando 2^32+1",
                    [](tcpClient& t, QObject* s) { t.cancelarComando(s, 0x100000001ull, 7, 5); },
                    hex("43 46 00 00 00 03  00 08 00 01 00 00 00 01 00 00 00  01 04 00 07 00 00 00"
                        "  02 04 00 05 00 00 00"),
                    QVariant(qulonglong(0x100000001ull))};
    c << CasoPedido{"71 getComandosPendentes", [](tcpClient& t, QObject* s) { t.getComandosPendentes(s, 5); },
                    q("43 47 00 00 00", 1), id(5)};
    c << CasoPedido{"114 inserirInformacao", [](tcpClient& t, QObject* s) { t.inserirInformacao(s, 5, 1, "Nota\tA"); },
                    q("43 72 00 00 00", 3, "01 01 00 01  02 05 00 4E 6F 74 61 41"), nenhum()};
    c << CasoPedido{"114 inserirInformacao só com tabulações",
                    [](tcpClient& t, QObject* s) { t.inserirInformacao(s, 5, 2, "\t\n\r\t"); },
                    q("43 72 00 00 00", 3, "01 01 00 02  02 00 00"), nenhum()};
    c << CasoPedido{"114 inserirInformacao com 600 caracteres",
                    [](tcpClient& t, QObject* s) { t.inserirInformacao(s, 5, 3, QString(600, QLatin1Char('x'))); },
                    q("43 72 00 00 00", 3, "01 01 00 03  02 FF 01") + QByteArray(511, 'x'), nenhum()};
    c << CasoPedido{"259 setPermissaoEspecial",
                    [](tcpClient& t, QObject* s) { t.setPermissaoEspecial(s, 0x0102030405060708ull); },
                    hex("43 03 01 00 00 01 00 08 00 08 07 06 05 04 03 02 01"), nenhum()};
    return c;
}

} // namespace

class tst_pedidosequipamentos : public QObject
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

    // The forwarder sends what the full operation sends for a table of one row.
    void setAtuadorIgualATabelaDeUmaLinha()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        uint8_t tabela[256][2] = {};
        tabela[0][0] = 3;
        tabela[0][1] = 1;
        l.cliente->setAtuadores(nullptr, 9, tabela);
        QVERIFY(l.srv.esperarBytes(31));
        const QByteArray cheia = l.srv.colher(20);
        l.cliente->setAtuador(nullptr, 9, 3, 1);
        QVERIFY(l.srv.esperarBytes(31));
        QByteArray umaLinha = l.srv.colher(20);
        umaLinha[3] = 0;   // ticket 1 -> 0
        QCOMPARE(paraHex(umaLinha), paraHex(cheia));
        QCOMPARE(l.conf.quantidadeComandos(), 2);
    }

    // All 256 rows set: the whole table goes out, and nothing past it is read.
    void tabelaCheia()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        uint8_t tabela[256][2];
        for (int i = 0; i < 256; ++i) {
            tabela[i][0] = uint8_t(i + 1 == 256 ? 255 : i + 1);
            tabela[i][1] = 1;
        }
        l.cliente->setModoSeguroSaidas(nullptr, 5, tabela);
        const int tamanho = 5 + 1 + 7 + 3 + 6 + 256 * 9;
        QVERIFY(l.srv.esperarBytes(tamanho));
        const QByteArray q = l.srv.colher(20);
        QCOMPARE(q.size(), tamanho);
        QCOMPARE(paraHex(q.mid(16, 6)), paraHex(hex("01 00 02 00 00 01")));
    }

    void mascaramentoNaoFazNada()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        LogEmArquivo log(QDir::temp().filePath(QStringLiteral("tst_pedidosequipamentos_mascaramento.log")));
        l.cliente->mascaramentoEntradas(nullptr, 5);
        l.cliente->mascaramentoSaidas(nullptr, 5);
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(50), QByteArray());
        QVERIFY(!log.conteudo().contains("mascaramento"));
    }

    void executarComandoPorCodigo()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        LogEmArquivo log(QDir::temp().filePath(QStringLiteral("tst_pedidosequipamentos_executar.log")));
        // 7 has a request operation of its own, but no builder: only the stub's line.
        l.cliente->executarComando(nullptr, 7, 5);
        QByteArray texto = log.conteudo();
        QVERIFY(texto.contains("stub_comando() solicitante=0 comando = 7 veioid=5"));
        // 700 is past the table: only executarComando's own line.
        l.cliente->executarComando(nullptr, 700, 5);
        texto = log.conteudo();
        QCOMPARE(texto.count("> executarComando()"), 2);
        QCOMPARE(texto.count("stub_comando()"), 1);
        QVERIFY(!texto.contains("comando = 700"));
        QCOMPARE(l.srv.colher(50), QByteArray());
        QCOMPARE(l.conf.quantidadeComandos(), 0);
    }

    // Lines of the operations without an entry line of their own.
    void linhasDeEntrada()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        LogEmArquivo log(QDir::temp().filePath(QStringLiteral("tst_pedidosequipamentos_linhas.log")));
        l.cliente->setAtuador(nullptr, 5, 1, 1);
        l.cliente->setVelocidadeMaximaYmr(nullptr, 5, 1, 1);
        l.cliente->gerarContraSenhaVORMDT(nullptr, 5, "s", 1, {}, {});
        l.cliente->setModoSeguroEntrada(nullptr, 5, 1, 1);
        l.cliente->setPermissaoEspecial(nullptr, 0x1234567800000009ull);
        const QByteArray texto = log.conteudo();
        QVERIFY(!texto.contains("> setAtuador()"));
        QVERIFY(texto.contains("> setAtuadores()"));
        QVERIFY(!texto.contains("setVelocidadeMaximaYmr"));
        QVERIFY(!texto.contains("gerarContraSenhaVORMDT"));
        QVERIFY(texto.contains("> setModoSeguroEntrada()"));
        QVERIFY(texto.contains("> setModoSeguroEntradas()"));
        QVERIFY(texto.contains("> setPermissaoEspecial() 9"));
    }
};

QTEST_MAIN(tst_pedidosequipamentos)
#include "tst_pedidosequipamentos.moc"
