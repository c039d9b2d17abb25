// Request operations of the driver groups, the absences of a driver, the justifications
// and the links between driver groups and driving-time rules.
#include "link/tcpclient.h"

#include "state/cliconf.h"

namespace {

// Dates travel as texts in fixed fields of 255 bytes.
const int CAMPO_TEXTO = 255;

QByteArray primeiroInstante(const QDate& dia)
{
    return tcpClient::campoFixo(dia.toString(QStringLiteral("yyyy-MM-dd 00:00:00")), CAMPO_TEXTO);
}

QByteArray ultimoInstante(const QDate& dia)
{
    return tcpClient::campoFixo(dia.toString(QStringLiteral("yyyy-MM-dd 23:59:59")), CAMPO_TEXTO);
}

QByteArray minutoDe(const QDateTime& data)
{
    return tcpClient::campoFixo(data.toString(QStringLiteral("yyyy-MM-dd hh:mm:00")), CAMPO_TEXTO);
}

} // namespace

void tcpClient::carregarJustificativas(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> carregarJustificativas()");
    enviarComando(solicitante, 425, QVariant(), "0", {0, 0});
}

void tcpClient::atualizaJustificativas(QObject* solicitante, int32_t justidicativa, QString nome)
{
    SDEBUG_TCP(16, " %s\n", "> atualizaJustificativas()");
    enviarComando(solicitante, 426, QVariant(), "Us", {justidicativa, 0, campoFixo(nome, CAMPO_TEXTO), 1});
}

void tcpClient::apagaJustificativas(QObject* solicitante, int32_t justidicativa)
{
    SDEBUG_TCP(16, " %s\n", "> apagaJustificativas()");
    enviarComando(solicitante, 427, QVariant(), "U", {justidicativa, 0});
}

void tcpClient::getJustificativasAusencia(QObject* solicitante)
{
    enviarComando(solicitante, 433, QVariant(), "0", {0, 0});
}

void tcpClient::salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista,
                                            int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal)
{
    // The action goes last, after the dates.
    enviarComando(solicitante, 434, QVariant(), "UUUssU",
                  {idAusencia, 0, idMotorista, 1, justAusencia, 2, primeiroInstante(dtInicial), 3,
                   ultimoInstante(dtFinal), 4, tipo, 5});
}

void tcpClient::getAusencias(QObject* solicitante, int32_t idmotorista, QDate dtInicial, QDate dtFinal)
{
    enviarComando(solicitante, 435, QVariant(), "Uss",
                  {idmotorista, 0, primeiroInstante(dtInicial), 1, ultimoInstante(dtFinal), 2});
}

void tcpClient::salvarEditarGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t idgrupo,
                                           QString descricao, QDateTime data)
{
    enviarComando(solicitante, 437, QVariant(), "UUss",
                  {idcliente, 0, idgrupo, 1, descricao.toLatin1(), 2, minutoDe(data), 3});
}

void tcpClient::excluirGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t grupo, QDateTime data)
{
    enviarComando(solicitante, 438, QVariant(), "UUs", {idcliente, 0, grupo, 1, minutoDe(data), 2});
}

void tcpClient::getMotoristaGrupo(QObject* solicitante, int32_t idgrupo, int32_t idcliente)
{
    enviarComando(solicitante, 439, QVariant(), "UU", {idgrupo, 0, idcliente, 1});
}

void tcpClient::getDadosMotoristas(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getDadosMotoristas()");
    enviarComando(solicitante, 440, QVariant(), "0", {0, 0});
}

void tcpClient::setGrupoMotorista(QObject* solicitante, uint32_t motooid, uint32_t idGrupoOLD, uint32_t idGrupoNEW)
{
    SDEBUG_TCP(16, " %s\n", "> setGrupoMotorista()");
    enviarComando(solicitante, 441, QVariant(), "UUU", {motooid, 0, idGrupoOLD, 1, idGrupoNEW, 2});
}

void tcpClient::getTDRegras(QObject* solicitante)
{
    enviarComando(solicitante, 442, QVariant(), "0", {0, 0});
}

void tcpClient::carregarGrupoVeiculosRegra1(QObject* solicitante, int32_t regraid)
{
    SDEBUG_TCP(16, " %s\n", "> carregarGrupoVeiculosRegra1()");
    enviarComando(solicitante, 443, QVariantList{QVariant(static_cast<uint32_t>(regraid))}, "i", {regraid, 0});
}

void tcpClient::carregarGrupoVeiculosRegra2(QObject* solicitante, int32_t regraid)
{
    SDEBUG_TCP(16, " %s\n", "> carregarGrupoVeiculosRegra2()");
    enviarComando(solicitante, 444, QVariantList{QVariant(static_cast<uint32_t>(regraid))}, "i", {regraid, 0});
}

void tcpClient::insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto)
{
    SDEBUG_TCP(16, " %s\n", "> insertGrupoRegra()");
    enviarComando(solicitante, 445,
                  QVariantList{QVariant(static_cast<uint32_t>(regraid)), QVariant(static_cast<uint32_t>(idmoto))}, "ii",
                  {regraid, 0, idmoto, 1});
}
