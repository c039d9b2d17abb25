// Request operations of the reference-point groups, their configuration and their
// layouts. A group's point ids go out as 4-byte records after the frame.
#include "link/tcpclient.h"

#include <limits>

#include "state/cliconf.h"

namespace {

QVariantList idEIds(uint32_t primeiro, const QList<uint32_t>& ids)
{
    QVariantList contexto{QVariant(primeiro)};
    for (uint32_t id : ids)
        contexto << QVariant(id);
    return contexto;
}

bool cabeIds(const QList<uint32_t>& ids)
{
    return static_cast<uint64_t>(ids.size()) * 4u <= std::numeric_limits<uint32_t>::max();
}

} // namespace

int tcpClient::montarArrayGrupos(QByteArray& buffer, const QList<uint32_t>& ids, const QList<uint16_t>& grupos)
{
    if (grupos.size() < ids.size()) {
        SDEBUG_TCP(16, " %s %d/%d\n", SDEBUG_TXT(QStringLiteral("lista de grupos menor que a de ids:")),
                   grupos.size(), ids.size());
        return -1;
    }
    buffer = QByteArray(TAM_BUFFER, '\0');
    array_begin(reinterpret_cast<uint8_t*>(buffer.data()), static_cast<size_t>(buffer.size()));
    for (int i = 0; i < ids.size(); ++i)
        if (array_add("UU", {ids.at(i), 0, static_cast<uint32_t>(grupos.at(i)), 1}) < 0)
            break;
    const int tamanho = array_end();
    if (tamanho < 0)
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("layout grande demais para um quadro")));
    return tamanho;
}

void tcpClient::escreverIds(uint16_t codigo, const QList<uint32_t>& ids)
{
    for (uint32_t id : ids)
        if (!escritaCompleta(codigo, enviar(&id, sizeof(id)), sizeof(id)))
            return;
}

void tcpClient::associarGrupoPontos(QObject* solicitante, uint32_t grpooid, QString grponome,
                                    QList<uint32_t> lstPontos)
{
    SDEBUG_TCP(16, " %s\n", "> associarGrupoPontos()");
    if (!cabeIds(lstPontos)) {
        recusarComando(solicitante, 44, RecusaTamanho);
        return;
    }
    qint64 escritos = -1;
    qint64 quadro = 0;
    const int ticket = enviarComando(solicitante, 44, idEIds(grpooid, lstPontos), "Usi",
                                     {grpooid, 0, grponome.toLatin1(), 1, static_cast<uint32_t>(lstPontos.size() * 4u), 2},
                                     &escritos, &quadro);
    if (quadroInteiro(44, ticket, escritos, quadro))
        escreverIds(44, lstPontos);
}

void tcpClient::excluirGrupo(QObject* solicitante, uint32_t grpooid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirGrupo()");
    enviarComando(solicitante, 45, QVariantList{QVariant(grpooid)}, "U", {grpooid, 0});
}

void tcpClient::getGrupo(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getGrupo()");
    enviarComando(solicitante, 46, QVariant(), "0", {0, 0});
}

void tcpClient::getPontosGrupo(QObject* solicitante, uint32_t grpooid)
{
    SDEBUG_TCP(16, " %s\n", "> getPontosGrupo()");
    enviarComando(solicitante, 47, QVariantList{QVariant(grpooid)}, "U", {grpooid, 0});
}

void tcpClient::embarcarGrupo(QObject* solicitante, uint32_t veioid, uint32_t grpooid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarGrupo()");
    enviarComandoVeiculo(veioid, solicitante, 48, QVariant(), "UU", {veioid, 0, grpooid, 1});
}

void tcpClient::desembarcarGrupo(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarGrupo()");
    enviarComandoVeiculo(veioid, solicitante, 49, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, QString grponome,
                                        QList<uint32_t> lstPontos, uint8_t alvo)
{
    SDEBUG_TCP(16, " %s\n", "> manipularGrupoPontoAlvo() alvo =");
    if (!cabeIds(lstPontos)) {
        recusarComando(solicitante, 111, RecusaTamanho);
        return;
    }
    qint64 escritos = -1;
    qint64 quadro = 0;
    const int ticket =
        enviarComando(solicitante, 111, idEIds(grpooid, lstPontos), "Usui",
                      {grpooid, 0, grponome.toLatin1(), 1, alvo, 2, static_cast<uint32_t>(lstPontos.size() * 4u), 3},
                      &escritos, &quadro);
    if (quadroInteiro(111, ticket, escritos, quadro))
        escreverIds(111, lstPontos);
}

void tcpClient::getConfigGrupoPonto(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getConfigGrupoPonto()");
    enviarComando(solicitante, 182, QVariant(), "0", {0, 0});
}

void tcpClient::insConfigGrupoPonto(QObject* solicitante, QString strConfig)
{
    SDEBUG_TCP(16, " %s\n", "> insConfigGrupoPonto()");
    enviarComando(solicitante, 183, QVariant(), "s", {strConfig.toLatin1(), 0});
}

void tcpClient::getLayoutsGrupoPonto(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutsGrupoPonto()");
    enviarComando(solicitante, 184, QVariant(), "0", {0, 0});
}

void tcpClient::insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, QString nomeLayout,
                                    QList<uint32_t> lstPontos, QList<uint16_t> lstGrupos)
{
    SDEBUG_TCP(16, " %s\n", "> insLayoutGrupoPonto()");
    if (!podeEnviar(185, solicitante))
        return;
    QByteArray array;
    const int tamanho = montarArrayGrupos(array, lstPontos, lstGrupos);
    if (tamanho < 0) {
        // A group list shorter than the points is the caller's fault, not the operator's.
        if (lstGrupos.size() >= lstPontos.size())
            recusarComando(solicitante, 185, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 185, QVariant(), "Usx",
                  {idLayout, 0, nomeLayout.toLatin1(), 1, bytesDe(array), 2, tamanho});
}

void tcpClient::getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalheLayoutGrupoPonto()");
    enviarComando(solicitante, 186, QVariant(idLayout), "U", {idLayout, 0});
}

void tcpClient::embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarLayoutGrupoPonto()");
    enviarComando(solicitante, 187, QVariant(idLayout), "UU", {idLayout, 0, veioid, 1});
}

void tcpClient::desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarLayoutGrupoPonto()");
    enviarComando(solicitante, 188, QVariant(idLayout), "U", {idLayout, 0});
}

void tcpClient::excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout)
{
    SDEBUG_TCP(16, " %s\n", "> excluirLayoutGrupoPonto()");
    enviarComando(solicitante, 189, QVariant(idLayout), "U", {idLayout, 0});
}

void tcpClient::getLayoutGruposPontoAtual(QObject* solicitante, uint32_t veioid)
{
    enviarComandoVeiculo(veioid, solicitante, 218, QVariant(), "U", {veioid, 0});
}

void tcpClient::embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, QList<uint32_t> lstVeioid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarGrupoPontosMulti()");
    if (!podeEnviar(235, solicitante))
        return;
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 235, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 235, QVariant(), "Ux", {grpooid, 0, bytesDe(array), 1, tamanho});
}

void tcpClient::desembarcarGrupoPontosMulti(QObject* solicitante, QList<uint32_t> lstVeioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarGrupoPontosMulti()");
    if (!podeEnviar(236, solicitante))
        return;
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 236, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 236, QVariant(), "x", {bytesDe(array), 0, tamanho});
}
