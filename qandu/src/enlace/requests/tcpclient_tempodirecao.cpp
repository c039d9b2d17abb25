// Request operations of the driving-time rules, the driving-time event types and the
// time-clock maintenance of a driver.
#include "link/tcpclient.h"

#include "state/cliconf.h"

namespace {

const int CAMPO_TEXTO = 255;

} // namespace

void tcpClient::getTiposTempoDirecao(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getTiposTempoDirecao()");
    enviarComando(solicitante, 362, QVariant(), "0", {0, 0});
}

void tcpClient::setTipoTempoDirecaoMacroKx71(QObject* solicitante, int macroId, int tipo)
{
    SDEBUG_TCP(16, " %s\n", "> setTipoTempoDirecaoMacroKx71()");
    enviarComando(solicitante, 364, QVariant(), "UU", {macroId, 0, tipo, 1});
}

void tcpClient::enviarRegraTempoDirecao(QObject* solicitante, uint16_t codigo, int acao,
                                        const stTempoDirecaoRegra& r, bool comAtiva)
{
    const QByteArray nome = r.nome.toLatin1();
    const uint8_t a = static_cast<uint8_t>(acao);
    if (comAtiva)
        enviarComando(solicitante, codigo, QVariant(acao), "cUsUUUUUUUUUUUUUUUU",
                      {a, 0, r.id, 1, nome, 2, r.jornada, 3, r.conducaoDiaria, 4, r.conducaoContinua, 5,
                       r.descansoAnterior, 6, r.paradas, 7, r.jornadasSemana, 8, r.descansoSemana, 9,
                       r.trocaJornada, 10, r.almoco, 11, r.ativa, 12, r.hrsTrabSemana, 13, r.hrsDirSemana, 14,
                       r.limJornada, 15, r.trocaTurno, 16, r.hrExtraPermitida, 17, r.tempoEspera, 18});
    else
        enviarComando(solicitante, codigo, QVariant(acao), "cUsUUUUUUUUUUUUUUU",
                      {a, 0, r.id, 1, nome, 2, r.jornada, 3, r.conducaoDiaria, 4, r.conducaoContinua, 5,
                       r.descansoAnterior, 6, r.paradas, 7, r.jornadasSemana, 8, r.descansoSemana, 9,
                       r.trocaJornada, 10, r.almoco, 11, r.hrsTrabSemana, 12, r.hrsDirSemana, 13, r.limJornada, 14,
                       r.trocaTurno, 15, r.hrExtraPermitida, 16, r.tempoEspera, 17});
}

void tcpClient::insereRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    if (!regra) {
        SDEBUG_TCP(16, " insereRegraTempoDirecao: %s\n", SDEBUG_TXT(QStringLiteral("regra nula, nada enviado")));
        return;
    }
    enviarRegraTempoDirecao(solicitante, 418, acao, *regra, true);
}

void tcpClient::alteraRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    if (!regra) {
        SDEBUG_TCP(16, " alteraRegraTempoDirecao: %s\n", SDEBUG_TXT(QStringLiteral("regra nula, nada enviado")));
        return;
    }
    enviarRegraTempoDirecao(solicitante, 436, acao, *regra, false);
}

void tcpClient::excluirRegraTempoDirecao(QObject* solicitante, int acao, stTempoDirecaoRegra* regra)
{
    if (!regra) {
        SDEBUG_TCP(16, " excluirRegraTempoDirecao: %s\n", SDEBUG_TXT(QStringLiteral("regra nula, nada enviado")));
        return;
    }
    enviarComando(solicitante, 419, QVariant(acao), "cUsc",
                  {static_cast<uint8_t>(acao), 0, regra->id, 1, regra->nome.toLatin1(), 2,
                   static_cast<uint8_t>(regra->jornada & 0xFF), 3});
}

void tcpClient::alteraRegraTempoDirecaoAtiva(QObject* solicitante, stTempoDirecaoRegra* regra)
{
    if (!regra) {
        SDEBUG_TCP(16, " alteraRegraTempoDirecaoAtiva: %s\n",
                   SDEBUG_TXT(QStringLiteral("regra nula, nada enviado")));
        return;
    }
    enviarComando(solicitante, 465, QVariant(), "U", {regra->id, 0});
}

void tcpClient::getTempoDirecaoRegras(QObject* solicitante)
{
    enviarComando(solicitante, 420, QVariant(), "0", {0, 0});
}

void tcpClient::buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t motorista, QDateTime inicial,
                                             QDateTime final)
{
    SDEBUG_TCP(16, " %s\n", "> buscaMacroAjusteTempoDirecao()");
    // From the first second of the first minute to the last second of the last one.
    enviarComando(solicitante, 428, QVariant(), "Uss",
                  {motorista, 0, campoFixo(inicial.toString(QStringLiteral("yyyy-MM-dd hh:mm:00")), CAMPO_TEXTO), 1,
                   campoFixo(final.toString(QStringLiteral("yyyy-MM-dd hh:mm:59")), CAMPO_TEXTO), 2});
}

void tcpClient::atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro,
                                    int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao,
                                    int32_t justificativa)
{
    SDEBUG_TCP(16, " %s\n", "> atualizaMacroAjuste()");
    enviarComando(solicitante, 429, QVariant(), "UUsUUUU",
                  {origem, 0, idMacro, 1,
                   campoFixo(data_macro.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), CAMPO_TEXTO), 2, motorista,
                   3, veiculo, 4, tipo_tempo_direcao, 5, justificativa, 6});
}

void tcpClient::insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo,
                                  int32_t tipo_tempo_direcao, int32_t justificativa)
{
    SDEBUG_TCP(16, " %s\n", "> insereMacroAjuste()");
    atualizaMacroAjuste(solicitante, 0, 0, data_macro, motorista, veiculo, tipo_tempo_direcao, justificativa);
}

void tcpClient::excluirMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, int32_t justificativa)
{
    SDEBUG_TCP(16, " %s\n", "> excluirMacroAjuste()");
    enviarComando(solicitante, 430, QVariant(), "UUU", {origem, 0, idMacro, 1, justificativa, 2});
}
