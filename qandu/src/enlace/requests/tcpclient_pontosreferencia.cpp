// Request operations of the reference points and of the vehicle icon colours.
#include "link/tcpclient.h"

#include "state/cliconf.h"

void tcpClient::inserirPontoReferencia(QObject* solicitante, QString porenome, QString poredescricao,
                                       double porelatitude1, double porelongitude1, double porelatitude2,
                                       double porelongitude2, QString poreacao, uint8_t poreembarcado)
{
    SDEBUG_TCP(16, " %s\n", "inserirPontoReferencia()");
    const QVariantList contexto{QVariant(porenome),       QVariant(poredescricao), QVariant(porelatitude1),
                                QVariant(porelongitude1), QVariant(porelatitude2), QVariant(porelongitude2),
                                QVariant(poreacao),       QVariant(int32_t(poreembarcado))};
    enviarComando(solicitante, 38, contexto, "ssddddsu",
                  {porenome.toLatin1(), 0, poredescricao.toLatin1(), 1, porelatitude1, 2, porelongitude1, 3,
                   porelatitude2, 4, porelongitude2, 5, poreacao.toLatin1(), 6, poreembarcado, 7});
}

void tcpClient::atualizarPontoReferencia(QObject* solicitante, uint32_t poreoid, QString porenome,
                                         QString poredescricao, double porelatitude1, double porelongitude1,
                                         double porelatitude2, double porelongitude2, QString poreacao,
                                         uint8_t poreembarcado)
{
    SDEBUG_TCP(16, " %s\n", "atualizarPontoReferencia()");
    const QVariantList contexto{QVariant(poreoid),        QVariant(porenome),       QVariant(poredescricao),
                                QVariant(porelatitude1),  QVariant(porelongitude1), QVariant(porelatitude2),
                                QVariant(porelongitude2), QVariant(poreacao),       QVariant(int32_t(poreembarcado))};
    enviarComando(solicitante, 39, contexto, "Ussddddsu",
                  {poreoid, 0, porenome.toLatin1(), 1, poredescricao.toLatin1(), 2, porelatitude1, 3, porelongitude1, 4,
                   porelatitude2, 5, porelongitude2, 6, poreacao.toLatin1(), 7, poreembarcado, 8});
}

void tcpClient::excluirPontoReferencia(QObject* solicitante, uint32_t poreoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirPontoReferencia()");
    enviarComando(solicitante, 40, QVariantList{QVariant(poreoid)}, "U", {poreoid, 0});
}

void tcpClient::getPontosReferencia(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getPontosReferencia()");
    enviarComando(solicitante, 41, QVariant(), "0", {0, 0});
}

void tcpClient::getPontoReferencia(QObject* solicitante, uint32_t poreoid)
{
    SDEBUG_TCP(16, " %s\n", "> getPontoReferencia()");
    enviarComando(solicitante, 112, QVariant(poreoid), "U", {poreoid, 0});
}

void tcpClient::configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, QList<uint32_t> lstVeioid)
{
    SDEBUG_TCP(16, " %s\n", "> configurarCorIconeVeiculos()");
    if (!podeEnviar(274, solicitante))
        return;
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 274, RecusaTamanho);
        return;
    }
    QVariantList contexto{QVariant(int32_t(corIcone))};
    for (uint32_t id : lstVeioid)
        contexto << QVariant(id);
    enviarComando(solicitante, 274, contexto, "ux",
                  {corIcone, 0, bytesDe(array), 1, tamanho});
}
