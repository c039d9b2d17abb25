// Request operations of the spoken route guidance: layouts, groups, the points and areas
// of a group, its actions, the arrows of an area, audio messages, embarking, and the
// register of custom phrases.
#include "link/tcpclient.h"

#include <initializer_list>

#include "state/cliconf.h"

namespace {

const int CAMPO_TEXTO = 255;

// The operations that take the code from the caller send only the codes they serve.
bool codigoAceito(uint16_t comando, std::initializer_list<uint16_t> codigos)
{
    for (uint16_t c : codigos)
        if (c == comando)
            return true;
    return false;
}

} // namespace

void tcpClient::iuGrupoRotograma(QObject* solicitante, uint16_t comando, uint32_t id, uint32_t idLayout, QString nome,
                                 uint32_t regra)
{
    if (!codigoAceito(comando, {378, 379})) {
        SDEBUG_TCP(16, " iuGrupoRotograma: %s %u\n", SDEBUG_TXT(QStringLiteral("código recusado")), comando);
        return;
    }
    enviarComando(solicitante, comando, QVariant(), "UUsU", {id, 0, idLayout, 1, nome.toLatin1(), 2, regra, 3});
}

void tcpClient::embarqueLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t layoutId,
                                        QList<uint32_t> veioids)
{
    SDEBUG_TCP(16, " %s\n", "> embarqueLayoutRotograma();");
    if (!codigoAceito(comando, {382, 383})) {
        SDEBUG_TCP(16, " embarqueLayoutRotograma: %s %u\n", SDEBUG_TXT(QStringLiteral("código recusado")), comando);
        return;
    }
    QByteArray array;
    const int tamanho = montarArrayIds(array, veioids);
    if (tamanho < 0) {
        recusarComando(solicitante, comando, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, comando, QVariantList(), "Ux",
                  {layoutId, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho});
}

void tcpClient::getInfoSemParametro(QObject* solicitante, uint16_t comando)
{
    if (!codigoAceito(comando, {394, 395, 399, 414})) {
        SDEBUG_TCP(16, " getInfoSemParametro: %s %u\n", SDEBUG_TXT(QStringLiteral("código recusado")), comando);
        return;
    }
    enviarComando(solicitante, comando, QVariant(), "0", {0, 0});
}

void tcpClient::setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& ae)
{
    enviarComando(solicitante, 396, QVariant(), "UUUUUUUUUUc",
                  {idGrupo, 0, ae.velEntradaSeco, 1, ae.velEntradaChuva, 2, ae.tempoAtivar, 3, ae.audioEntrar, 4,
                   ae.limiteVelocidadeEntrada, 5, ae.velSaidaSeco, 6, ae.velSaidaChuva, 7, ae.audioSair, 8,
                   ae.limiteVelocidadeSaida, 9, ae.restaurarConfPadrao, 10});
}

void tcpClient::iuLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t id, QString nome)
{
    if (!codigoAceito(comando, {397, 398})) {
        SDEBUG_TCP(16, " iuLayoutRotograma: %s %u\n", SDEBUG_TXT(QStringLiteral("código recusado")), comando);
        return;
    }
    enviarComando(solicitante, comando, QVariant(), "Us", {id, 0, nome.toLatin1(), 1});
}

void tcpClient::associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid, QList<uint32_t> lstPontos,
                                                QList<uint32_t> lstAreasYmr, QList<uint32_t> lstAreas,
                                                QList<uint32_t> lstAreasCircular)
{
    SDEBUG_TCP(16, " %s\n", "> associarPontoAreaGrupoRotograma();");
    // One array of every id after the four counts: points, Ymr areas, polygon areas,
    // circular areas.
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstPontos + lstAreasYmr + lstAreas + lstAreasCircular);
    if (tamanho < 0) {
        recusarComando(solicitante, 415, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 415, QVariantList(), "UUUUUx",
                  {grupoid, 0, lstPontos.size(), 1, lstAreasYmr.size(), 2, lstAreas.size(), 3,
                   lstAreasCircular.size(), 4, reinterpret_cast<const uint8_t*>(array.constData()), 5, tamanho});
}

void tcpClient::carregaFrases(QObject* solicitante, QString status)
{
    SDEBUG_TCP(16, " %s\n", "> carregaFrases()");
    enviarComando(solicitante, 446, QVariant(), "s", {campoFixo(status, CAMPO_TEXTO), 0});
}

void tcpClient::atualizaFrases(QObject* solicitante, int32_t id, QString status, QString titulo, QString frase)
{
    SDEBUG_TCP(16, " %s\n", "> atualizaFrases()");
    enviarComando(solicitante, 447, QVariant(), "Usss",
                  {id, 0, status.toLatin1(), 1, titulo.toLatin1(), 2, frase.toLatin1(), 3});
}

void tcpClient::apagaFrases(QObject* solicitante, int32_t id)
{
    SDEBUG_TCP(16, " %s\n", "> apagaFrases()");
    enviarComando(solicitante, 448, QVariant(), "U", {id, 0});
}

void tcpClient::getAreaSetas(QObject* solicitante, uint32_t areaiod, uint8_t areaType)
{
    SDEBUG_TCP(16, " %s\n", "> getAreaSetas()");
    enviarComando(solicitante, 452, QVariantList{QVariant(areaiod), QVariant(static_cast<int32_t>(areaType))}, "Uu",
                  {areaiod, 0, areaType, 1});
}

void tcpClient::inserirAtualizarSeta(QObject* solicitante, uint32_t idArea, uint8_t tipoArea, QList<areaSeta>& setas)
{
    SDEBUG_TCP(16, " %s\n", "> inserirAtualizarSeta()");
    QByteArray array(TAM_BUFFER, '\0');
    uint8_t* buffer = reinterpret_cast<uint8_t*>(array.data());
    array_begin(buffer, static_cast<size_t>(array.size()));
    for (const areaSeta& s : setas) {
        // The kind becomes 0 (entering) or 1, and the angle goes last.
        const uint8_t direcao = s.direcao[0] == 'E' ? 0 : 1;
        array_add("UuuUUUUUuddddd",
                  {s.id, 0, direcao, 1, static_cast<uint8_t>(s.idSeta & 0xFF), 2, s.velocidadeSeco, 3,
                   s.velocidadeChuva, 4, s.espera, 5, s.audio, 6, s.valor, 7, s.marca, 8, s.valores[0], 9,
                   s.valores[1], 10, s.valores[2], 11, s.valores[3], 12, s.angulo, 13});
    }
    const int tamanho = array_end();
    if (tamanho < 0) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("setas demais para um quadro")));
        recusarComando(solicitante, 453, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 453, QVariant(), "UUUx",
                  {idArea, 0, static_cast<uint32_t>(tipoArea), 1, static_cast<uint32_t>(setas.size()), 2,
                   static_cast<const uint8_t*>(buffer), 3, tamanho});
}

void tcpClient::getRotogramaEmbarque(QObject* solicitante, uint32_t idLayout)
{
    SDEBUG_TCP(16, " %s\n", "> getRotogramaEmbarque()");
    enviarComando(solicitante, 454, QVariant(), "U", {idLayout, 0});
}

void tcpClient::autenticacaoAreaSetas(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> autenticacaoAreaSetas()");
    enviarComando(solicitante, 455, QVariantList(), "0", {0, 0});
}

void tcpClient::getLayoutRotograma(QObject* solicitante, int32_t idGerenciadora, int32_t idCliente)
{
    SDEBUG_TCP(16, " %s\n", "> getRotogramaFaladoPeloCliente()");
    enviarComando(solicitante, 459, QVariant(), "UU", {idGerenciadora, 0, idCliente, 1});
}
