// Request operations of the login, the occurrences and the service notifications.
#include "link/tcpclient.h"

#include <QVariantList>
#include <cstring>

#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "link/comandos.h"

namespace {

const char* const FORMATO_DATA = "yyyy-MM-dd hh:mm:ss";

// Bytes figure of the "sent" trace events: the write's result as 16 bits.
int64_t bytesDoEnvio(qint64 escritos)
{
    return static_cast<uint16_t>(escritos);
}

} // namespace

void tcpClient::getClientes(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getClientes()");
    LoginProfiler::instance().event(QStringLiteral("tcp.getClientes.begin"), QString(), -1, -1);
    if (!podeEnviar(368, solicitante))
        return;
    emit disableUpdateGrid();
    qint64 escritos = -1;
    if (enviarComando(solicitante, 368, QVariant(), "0", {0, 0}, &escritos) >= 0)
        LoginProfiler::instance().event(QStringLiteral("tcp.getClientes.sent"), QString(), -1,
                                        bytesDoEnvio(escritos));
}

void tcpClient::getAtuadores(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getAtuadores()");
    LoginProfiler::instance().event(QStringLiteral("tcp.getAtuadores.begin"), QString(), -1, -1);
    qint64 escritos = -1;
    if (enviarComando(solicitante, 8, QVariant(), "0", {0, 0}, &escritos) >= 0)
        LoginProfiler::instance().event(QStringLiteral("tcp.getAtuadores.sent"), QString(), -1,
                                        bytesDoEnvio(escritos));
}

void tcpClient::getVeiculos(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getVeiculos()");
    LoginProfiler::instance().event(QStringLiteral("tcp.getVeiculos.begin"), QString(), -1, -1);
    qint64 escritos = -1;
    if (enviarComando(solicitante, 5, QVariant(), "0", {0, 0}, &escritos) >= 0)
        LoginProfiler::instance().event(QStringLiteral("tcp.getVeiculos.sent"), QString(), -1,
                                        bytesDoEnvio(escritos));
}

void tcpClient::getLastVeiculos(QObject* solicitante)
{
    if (conf && conf->isLoginAdministrador()) {
        // Configuration mode loads neither positions nor occurrences.
        LoginProfiler::instance().event(QStringLiteral("tcp.getLastVeiculos.skip"), QStringLiteral("admin=1"), -1,
                                        -1);
        getRelatorios2(solicitante);
        return;
    }
    SDEBUG_TCP(16, " %s\n", "> getLastVeiculos()");
    LoginProfiler::instance().event(QStringLiteral("tcp.getLastVeiculos.begin"), QString(), -1, -1);
    qint64 escritos = -1;
    if (enviarComando(solicitante, 6, QVariant(), "0", {0, 0}, &escritos) >= 0)
        LoginProfiler::instance().event(QStringLiteral("tcp.getLastVeiculos.sent"), QString(), -1,
                                        bytesDoEnvio(escritos));
}

void tcpClient::atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid,
                                     uint8_t status, QString ocoeventoconf)
{
    SDEBUG_TCP(16, " > atualizarOcorrencias() %u\n", static_cast<unsigned>(ocooid & 0xFFFFFFFFu));
    QVariantList contexto;
    contexto << QVariant(static_cast<qlonglong>(ocooid)) << QVariant(ocoeveoid) << QVariant(ocoveioid)
             << QVariant(static_cast<int32_t>(status)) << QVariant(ocoeventoconf);
    enviarComando(solicitante, 37, contexto, "LUUus",
                  {ocooid, 0, ocoeveoid, 1, ocoveioid, 2, status, 3, ocoeventoconf.toLatin1(), 4});
}

void tcpClient::getOcorrenciasPendentes(QObject* solicitante)
{
    if (conf && !conf->getCarregarOcorrencias()) {
        LoginProfiler::instance().event(QStringLiteral("tcp.getOcorrenciasPendentes.skip"),
                                        QStringLiteral("load_occurrences=0"), -1, -1);
        getRelatorios2(solicitante);
        return;
    }
    SDEBUG_TCP(16, " %s\n", "> getOcorrenciasPendentes()");
    LoginProfiler::instance().event(QStringLiteral("tcp.getOcorrenciasPendentes.begin"),
                                    QStringLiteral("load_occurrences=1"), -1, -1);
    const uint32_t ordem = conf ? conf->getOrdemFiltro() : 0;
    const int32_t limite = conf ? conf->getNumOcorrencias() : 0;
    const int32_t horas = conf ? conf->getHorasOcorrencias() : 0;
    const QDateTime fim = agora();
    const QDateTime inicio = fim.addSecs(-static_cast<qint64>(horas) * 3600);
    qint64 escritos = -1;
    if (enviarComando(solicitante, 42, QVariant(), "UUss",
                      {ordem, 0, limite, 1, inicio.toString(QLatin1String(FORMATO_DATA)).toLatin1(), 2,
                       fim.toString(QLatin1String(FORMATO_DATA)).toLatin1(), 3},
                      &escritos)
        >= 0)
        LoginProfiler::instance().event(
            QStringLiteral("tcp.getOcorrenciasPendentes.sent"),
            QStringLiteral("direction=%1 limit=%2 hours=%3").arg(ordem).arg(limite).arg(horas), -1,
            bytesDoEnvio(escritos));
}

void tcpClient::inserirNota(QObject* solicitante, uint32_t veioid, QString text)
{
    SDEBUG_TCP(16, " %s\n", "> inserirNota()");
    if (!temPermissaoComando(2))
        return;
    enviarComandoVeiculo(veioid, solicitante, 57, QVariant(), "Us", {veioid, 0, campoFixo(text, 512), 1});
}

void tcpClient::getNotas(QObject* solicitante, uint32_t veioid, uint32_t quant)
{
    SDEBUG_TCP(16, " %s\n", "> getNotas()");
    enviarComandoVeiculo(veioid, solicitante, 58, QVariant(), "UU", {veioid, 0, quant, 1});
}

void tcpClient::report(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> report()");
    if (!podeEnviar(85, solicitante))
        return;
    const uint16_t ticket = conf ? conf->novoComando(85, QVariant(), solicitante) : 0;
    if (conf) {
        pendentes.insert(ticket, 85);
        anotarPedido(ticket);
    }
    const uint16_t pid = conf ? conf->getPid() : 0;
    uint8_t* p = bufferRequisicao;
    p[0] = 'R';
    p[1] = 85;
    p[2] = 0;
    p[3] = static_cast<uint8_t>(ticket & 0xFF);
    p[4] = static_cast<uint8_t>(ticket >> 8);
    p[5] = static_cast<uint8_t>(pid & 0xFF);
    p[6] = static_cast<uint8_t>(pid >> 8);
    if (conf)
        std::memcpy(p + 7, conf->identificadorLogin, 16);
    else
        std::memset(p + 7, 0, 16);
    enviar(p, 23);
}

void tcpClient::getRelatorios2(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getRelatorios2()");
    LoginProfiler::instance().event(QStringLiteral("tcp.getRelatorios2.begin"), QString(), -1, -1);
    qint64 escritos = -1;
    if (enviarComando(solicitante, 123, QVariant(), "0", {0, 0}, &escritos) >= 0)
        LoginProfiler::instance().event(QStringLiteral("tcp.getRelatorios2.sent"), QString(), -1,
                                        bytesDoEnvio(escritos));
}

void tcpClient::getVeiculosGerenciadora(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getVeiculosGerenciadora()");
    enviarComando(solicitante, 257, QVariant(), "0", {0, 0});
}

void tcpClient::logDesconexao(QObject* solicitante, QString logdusuario, QString logdlogin, uint32_t logdcomando,
                              uint32_t logdevento, QString logddt_desconexao, uint8_t logdmotivo,
                              QString logdiplocal)
{
    SDEBUG_TCP(16, " %s\n", "> logDesconexao()");
    enviarComando(solicitante, 258, QVariant(), "ssUUsus",
                  {logdusuario.toLatin1(), 0, logdlogin.toLatin1(), 1, logdcomando, 2, logdevento, 3,
                   campoFixo(logddt_desconexao, 512), 4, logdmotivo, 5, logdiplocal.toLatin1(), 6});
}

void tcpClient::inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, QString porenome, uint32_t porealtura,
                                      uint32_t porelargura)
{
    SDEBUG_TCP(16, " %s\n", "> inserirPontoRefEvento()");
    enviarComando(solicitante, 260, QVariant(static_cast<qlonglong>(ocooid)), "LsUU",
                  {ocooid, 0, porenome.toLatin1(), 1, porealtura, 2, porelargura, 3});
}

void tcpClient::registraLogout(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> registraLogout()");
    if (enviarComando(solicitante, 271, QVariant(), "0", {0, 0}) >= 0)
        flush();
}

void tcpClient::atuPanicoTeste(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> atuPanicoTeste()");
    enviarComandoVeiculo(veioid, solicitante, 336, QVariant(), "U", {veioid, 0});
}

void tcpClient::insPanicoTeste(QObject* solicitante, uint32_t veioid, QString placa)
{
    SDEBUG_TCP(16, " %s\n", "> insPanicoTeste()");
    enviarComandoVeiculo(veioid, solicitante, 337, QVariant(), "Us", {veioid, 0, placa.toLatin1(), 1});
}

void tcpClient::isLoginGerenciadora(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> isLoginGerenciadora()");
    enviarComando(solicitante, 338, QVariant(), "0", {0, 0});
}

void tcpClient::getAutorizacaoChat(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getAutorizacaoChat()");
    enviarComando(solicitante, 345, QVariant(), "0", {0, 0});
}

int tcpClient::listVeiculosPanicoTeste(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    Q_UNUSED(comando);
    Q_UNUSED(veioid);
    return enviarListaPanicoTeste(solicitante, conf ? conf->getVeioidsTodos() : QList<uint32_t>());
}

int tcpClient::enviarListaPanicoTeste(QObject* solicitante, const QList<uint32_t>& veioids)
{
    SDEBUG_TCP(16, " %s\n", "> listVeiculosPanicoTeste()");
    // The array is built apart from the request buffer; the list is refused whole
    // when it does not fit one frame.
    QByteArray array(TAM_BUFFER, '\0');
    uint8_t* buffer = reinterpret_cast<uint8_t*>(array.data());
    array_begin(buffer, static_cast<size_t>(array.size()));
    QVariantList contexto;
    contexto << QVariant(static_cast<int32_t>(veioids.size()));
    for (uint32_t veioid : veioids) {
        if (array_add("U", {veioid, 0}) < 0)
            break;
        contexto << QVariant(veioid);
    }
    const int tamanho = array_end();
    if (tamanho < 0) {
        SDEBUG_TCP(16, " %s\n", "listVeiculosPanicoTeste: lista grande demais para um quadro");
        recusarComando(solicitante, 346, RecusaTamanho);
        return 0;
    }
    enviarComando(solicitante, 346, contexto, "Ux",
                  {static_cast<uint32_t>(veioids.size()), 0, static_cast<const uint8_t*>(buffer), 1, tamanho});
    return 0;
}

void tcpClient::getNotificacaoVorlak(QObject* solicitante, QString dtIni, QString dtFim, QString placa)
{
    SDEBUG_TCP(16, " %s\n", "> getNotificacaoVorlak()");
    enviarComando(solicitante, 377, QVariant(), "sss", {dtIni.toLatin1(), 0, dtFim.toLatin1(), 1, placa.toLatin1(), 2});
}

void tcpClient::concluirNotificacoes(QObject* solicitante, uint32_t id)
{
    SDEBUG_TCP(16, " %s\n", "> concluirNotificacoes()");
    enviarComando(solicitante, 384, QVariant(), "U", {id, 0});
}

void tcpClient::getNotificacaoVorlakNaoConcluidas(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getNotificacaoVorlakNaoConcluidas()");
    LoginProfiler::instance().event(QStringLiteral("tcp.getNotificacaoVorlakNaoConcluidas.begin"), QString(), -1,
                                    -1);
    qint64 escritos = -1;
    if (enviarComando(solicitante, 385, QVariant(), "0", {0, 0}, &escritos) >= 0)
        LoginProfiler::instance().event(QStringLiteral("tcp.getNotificacaoVorlakNaoConcluidas.sent"), QString(), -1,
                                        bytesDoEnvio(escritos));
}

void tcpClient::getOcoPendVeiooid(QObject* solicitante, uint32_t mveioid)
{
    SDEBUG_TCP(16, " %s\n", "> getOcoPendVeiooid()");
    const uint32_t ordem = conf ? conf->getOrdemFiltro() : 0;
    const int32_t limite = conf ? conf->getNumOcorrencias() : 0;
    enviarComando(solicitante, 405, QVariant(), "UUU", {ordem, 0, limite, 1, mveioid, 2});
}

void tcpClient::getListaIdiomas(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getListaIdiomas()");
    enviarComando(solicitante, 421, QVariant(), "0", {0, 0});
}

void tcpClient::getUserConfigs(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getUserConfigs()");
    enviarComando(solicitante, 422, QVariant(), "0", {0, 0});
}

void tcpClient::enviarUserConfigs(QObject* solicitante, uint16_t idIdioma, const QString& timeZone)
{
    SDEBUG_TCP(16, " %s\n", "> setUserConfigs()");
    // The zone id travels in a 128-byte field: a longer id is cut to 127 bytes.
    enviarComando(solicitante, 423, QVariant(), "Hs", {idIdioma, 0, campoFixo(timeZone, 128), 1});
}

void tcpClient::getContexto(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getContexto()");
    enviarComando(solicitante, 450, QVariant(static_cast<int32_t>(0)), "H", {1, 0});
}

void tcpClient::getTokenVideoOcorrencia(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getTokenVideoOcorrencia()");
    int ticket = enviarComando(solicitante, 466, QVariant(), "0", {0, 0});
    if (ticket >= 0)
        SDEBUG_TCP(16, " enviando comando=%u ticket=%u\n", 466u, static_cast<unsigned>(ticket));
}
