// Request operations of the onboard (Ymr) areas, their groups, the names of the 15
// area groups, the area layouts and the reference-point sequences uploaded from a file.
#include "link/tcpclient.h"

#include "state/cliconf.h"

void tcpClient::getAreasYmr(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getAreasYmr()");
    enviarComando(solicitante, 190, QVariant(), "0", {0, 0});
}

void tcpClient::inserirAtualizarAreaYmr(QObject* solicitante, uint32_t areymroid, QString areymrnome,
                                        QString areymrdescricao, double areymrlatitude1, double areymrlongitude1,
                                        double areymrlatitude2, double areymrlongitude2, bool areymrregra,
                                        uint32_t areymrclasse)
{
    SDEBUG_TCP(16, " %s\n", "> inserirAtualizarAreaYmr()");
    const QVariantList contexto{QVariant(areymroid),        QVariant(areymrnome),       QVariant(areymrdescricao),
                                QVariant(areymrlatitude1),  QVariant(areymrlongitude1), QVariant(areymrlatitude2),
                                QVariant(areymrlongitude2), QVariant(areymrregra),      QVariant(areymrclasse)};
    enviarComando(solicitante, 191, contexto, "UssdddduU",
                  {areymroid, 0, areymrnome.toLatin1(), 1, areymrdescricao.toLatin1(), 2, areymrlatitude1, 3,
                   areymrlongitude1, 4, areymrlatitude2, 5, areymrlongitude2, 6, areymrregra ? 1 : 0, 7, areymrclasse,
                   8});
}

void tcpClient::excluirAreaYmr(QObject* solicitante, uint32_t areymroid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirAreaYmr()");
    enviarComando(solicitante, 192, QVariantList{QVariant(areymroid)}, "U", {areymroid, 0});
}

void tcpClient::getGrupoAreasYmr(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getGrupoAreasYmr()");
    enviarComando(solicitante, 193, QVariant(), "0", {0, 0});
}

void tcpClient::inserirGrupoAreasYmr(QObject* solicitante, uint32_t gprareymroid, QString gprareymrnome,
                                     QList<uint32_t> lstAreasYmr)
{
    SDEBUG_TCP(16, " %s\n", "> inserirGrupoAreasYmr()");
    if (!podeEnviar(194, solicitante))
        return;
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstAreasYmr);
    if (tamanho < 0) {
        recusarComando(solicitante, 194, RecusaTamanho);
        return;
    }
    QVariantList contexto{QVariant(gprareymroid)};
    for (uint32_t id : lstAreasYmr)
        contexto << QVariant(id);
    enviarComando(solicitante, 194, contexto, "Usx",
                  {gprareymroid, 0, gprareymrnome.toLatin1(), 1, bytesDe(array), 2, tamanho});
}

void tcpClient::getAreasYmrGrupo(QObject* solicitante, uint32_t gprareymroid)
{
    SDEBUG_TCP(16, " %s\n", "> getAreasYmrGrupo()");
    enviarComando(solicitante, 195, QVariantList{QVariant(gprareymroid)}, "U", {gprareymroid, 0});
}

void tcpClient::excluirGrupoAreasYmr(QObject* solicitante, uint32_t gprareymroid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirGrupoAreasYmr()");
    enviarComando(solicitante, 196, QVariantList{QVariant(gprareymroid)}, "U", {gprareymroid, 0});
}

void tcpClient::embarcarGrupoAreasYmr(QObject* solicitante, uint32_t veioid, uint32_t gprareymroid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarGrupoAreasYmr()");
    enviarComandoVeiculo(veioid, solicitante, 197, QVariant(), "UU", {veioid, 0, gprareymroid, 1});
}

void tcpClient::desembarcarGrupoAreasYmr(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarGrupoAreasYmr()");
    enviarComandoVeiculo(veioid, solicitante, 198, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::getMensagemAudioYmr(QObject* solicitante)
{
    enviarComando(solicitante, 210, QVariant(), "0", {0, 0});
}

void tcpClient::getPontosReferenciaEmbarcadosYmr(QObject* solicitante)
{
    enviarComando(solicitante, 219, QVariant(), "0", {0, 0});
}

void tcpClient::embarcarSequenciaPontosYmr(QObject* solicitante, uint32_t veioid, QByteArray byteArrayArquivo,
                                           uint32_t layoutPontos)
{
    if (static_cast<quint64>(byteArrayArquivo.size()) > 0xFFFFFFFFull) {
        recusarComando(solicitante, 221, RecusaTamanho);
        return;
    }
    qint64 escritos = -1;
    qint64 quadro = 0;
    const uint32_t bytesArquivo = static_cast<uint32_t>(byteArrayArquivo.size());
    const int ticket = enviarComando(solicitante, 221, QVariant(veioid), "UUU",
                                     {veioid, 0, bytesArquivo, 1, layoutPontos, 2}, &escritos, &quadro);
    // The file goes out only behind the whole frame.
    if (quadroInteiro(221, ticket, escritos, quadro))
        escritaCompleta(221, enviar(byteArrayArquivo.constData(), byteArrayArquivo.size()), byteArrayArquivo.size());
}

void tcpClient::getConfigGrupoAreasYmr(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getConfigGrupoAreasYmr()");
    enviarComando(solicitante, 226, QVariant(), "0", {0, 0});
}

void tcpClient::insConfigGrupoAreasYmr(QObject* solicitante, QString strConfig)
{
    SDEBUG_TCP(16, " %s\n", "> insConfigGrupoAreasYmr()");
    enviarComando(solicitante, 227, QVariant(), "s", {strConfig.toLatin1(), 0});
}

void tcpClient::getLayoutsGrupoAreasYmr(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutsGrupoAreasYmr()");
    enviarComando(solicitante, 228, QVariant(), "0", {0, 0});
}

void tcpClient::getDetalheLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalheLayoutGrupoAreasYmr()");
    enviarComando(solicitante, 229, QVariant(idLayout), "U", {idLayout, 0});
}

void tcpClient::excluirLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout)
{
    SDEBUG_TCP(16, " %s\n", "> excluirLayoutGrupoAreasYmr()");
    enviarComando(solicitante, 230, QVariant(idLayout), "U", {idLayout, 0});
}

void tcpClient::insLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout, QString nomeLayout,
                                       QList<uint32_t> lstAreasYmr, QList<uint16_t> lstGruposAreasYmr)
{
    SDEBUG_TCP(16, " %s\n", "> insLayoutGrupoAreasYmr()");
    if (!podeEnviar(231, solicitante))
        return;
    QByteArray array;
    const int tamanho = montarArrayGrupos(array, lstAreasYmr, lstGruposAreasYmr);
    if (tamanho < 0) {
        // A group list shorter than the areas is the caller's fault, not the operator's.
        if (lstGruposAreasYmr.size() >= lstAreasYmr.size())
            recusarComando(solicitante, 231, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 231, QVariant(), "Usx", {idLayout, 0, nomeLayout.toLatin1(), 1, bytesDe(array), 2, tamanho});
}

void tcpClient::embarcarLayoutGrupoAreasYmr(QObject* solicitante, uint32_t veioid, uint32_t idLayout)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarLayoutGrupoAreasYmr()");
    enviarComando(solicitante, 232, QVariant(idLayout), "UU", {idLayout, 0, veioid, 1});
}

void tcpClient::desembarcarLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarLayoutGrupoAreasYmr()");
    enviarComando(solicitante, 233, QVariant(idLayout), "U", {idLayout, 0});
}
