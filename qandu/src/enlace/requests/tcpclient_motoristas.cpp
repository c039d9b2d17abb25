// Request operations of the driver register and the embarking of drivers.
#include "link/tcpclient.h"

#include "state/cliconf.h"

void tcpClient::getMotoristas(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getMotoristas()");
    enviarComando(solicitante, 317, QVariant(), "0", {0, 0});
}

void tcpClient::getFiltrosMotorista(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getFiltrosMotorista()");
    enviarComando(solicitante, 178, QVariant(), "0", {0, 0});
}

void tcpClient::associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, QList<uint32_t> lstIds)
{
    SDEBUG_TCP(16, " %s\n", "> associarMotoristasVeiculo()");
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstIds);
    if (tamanho < 0) {
        recusarComando(solicitante, 180, RecusaTamanho);
        return;
    }
    // The last two elements carry no value of the client: they go out as zeros.
    enviarComando(solicitante, 180, QVariant(veioid), "UxcU",
                  {veioid, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho, 0, 2, 0, 3});
}

void tcpClient::desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desassociarMotoristasVeiculo()");
    enviarComandoVeiculo(veioid, solicitante, 181, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::excluirCadastroMotorista(QObject* solicitante, uint32_t motooid)
{
    enviarComando(solicitante, 205, QVariant(motooid), "U", {motooid, 0});
}

void tcpClient::getFiliais(QObject* solicitante)
{
    enviarComando(solicitante, 206, QVariant(), "0", {0, 0});
}

void tcpClient::getGrupoMotoristas(QObject* solicitante)
{
    enviarComando(solicitante, 207, QVariant(), "0", {0, 0});
}

void tcpClient::getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin)
{
    enviarComandoVeiculo(veioid, solicitante, 217, QVariant(veioid), "UU", {veioid, 0, motologin, 1});
}

void tcpClient::getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid)
{
    enviarComandoVeiculo(veioid, solicitante, 222, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::inserirAtualizarMotorista(QObject* solicitante, uint32_t motooid, QString motonome,
                                          uint8_t mototp_mot, QString motodt_contratacao, uint8_t mototp_chave,
                                          QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
                                          QString motofone, QString motocel, uint32_t motofilioid,
                                          uint32_t motomogroid, uint64_t motochaveirooid, uint32_t motologin,
                                          uint32_t motosenha, uint32_t tam_motofoto, QByteArray motofoto,
                                          uint8_t motoGenerico, uint32_t motopaisid, uint32_t inativacao)
{
    // The photo's size travels twice (element 15 and the length of element 16): a size
    // the photo does not hold, or one past an element, is refused.
    if (tam_motofoto > static_cast<uint32_t>(motofoto.size()) || tam_motofoto > codec::TAM_MAX_VALOR) {
        SDEBUG_TCP(16, " inserirAtualizarMotorista: %s %u/%d\n",
                   SDEBUG_TXT(QStringLiteral("foto recusada, tamanho fora da foto ou do quadro")), tam_motofoto,
                   motofoto.size());
        if (tam_motofoto > codec::TAM_MAX_VALOR)
            recusarComando(solicitante, 314, RecusaTamanho);
        return;
    }
    // A photo that does not fit the frame is refused by the packer before the ticket.
    enviarComando(solicitante, 314, QVariant(motooid), "UsususssssUULUUUxuUU",
                  {motooid, 0, motonome.toLatin1(), 1, mototp_mot, 2, motodt_contratacao.toLatin1(), 3,
                   mototp_chave, 4, motochave.toLatin1(), 5, mototp_cnh.toLatin1(), 6, motodt_cnhvenc.toLatin1(), 7,
                   motofone.toLatin1(), 8, motocel.toLatin1(), 9, motofilioid, 10, motomogroid, 11,
                   motochaveirooid, 12, motologin, 13, motosenha, 14, tam_motofoto, 15,
                   reinterpret_cast<const uint8_t*>(motofoto.constData()), 16, tam_motofoto, motoGenerico, 17,
                   motopaisid, 18, inativacao, 19});
    esquecerQuadro();
}

void tcpClient::getDetalheMotorista(QObject* solicitante, uint32_t motooid)
{
    enviarComando(solicitante, 315, QVariant(motooid), "U", {motooid, 0});
}

void tcpClient::getListaMotoristas(QObject* solicitante)
{
    enviarComando(solicitante, 316, QVariant(), "0", {0, 0});
}
