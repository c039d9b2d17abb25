// Request operations of the alert rules. The seven families share six kinds of
// operation that differ only by code: insert "ss", update "Uss", associate "Ux",
// list "U" (fixed 1) and associations "0"; every family deletes through code 18,
// except Ymr, which has its own delete.
#include "link/tcpclient.h"

#include "state/cliconf.h"

namespace {

// Codes of one family, by kind.
struct CodigosFamilia
{
    uint16_t inserir;
    uint16_t atualizar;
    uint16_t associar;
    uint16_t listar;
    uint16_t associacoes;
};

const CodigosFamilia GENERICO{17, 19, 20, 21, 22};
const CodigosFamilia YMR{147, 149, 150, 151, 152};
const CodigosFamilia DLV{275, 277, 278, 279, 280};
const CodigosFamilia VUZER{281, 283, 284, 285, 286};
const CodigosFamilia HORVALINTA{324, 326, 327, 328, 329};
const CodigosFamilia MELQURDA_LIGHT{330, 332, 333, 334, 335};
const CodigosFamilia VORLAK_CAMINHONEIRO{339, 341, 342, 343, 344};

const uint16_t EXCLUIR_GENERICO = 18;
const uint16_t EXCLUIR_YMR = 148;

} // namespace

void tcpClient::pedidoInserirEvento(QObject* solicitante, uint16_t codigo, const QString& eveevento,
                                    const QString& eveacao)
{
    const QVariantList contexto{QVariant(eveevento), QVariant(eveacao),
                                QVariant(conf ? conf->getLoginOperador() : QString())};
    enviarComando(solicitante, codigo, contexto, "ss", {eveevento.toLatin1(), 0, eveacao.toLatin1(), 1});
}

void tcpClient::pedidoAtualizarEvento(QObject* solicitante, uint16_t codigo, uint32_t eveoid,
                                      const QString& eveevento, const QString& eveacao)
{
    const QVariantList contexto{QVariant(eveoid), QVariant(eveevento), QVariant(eveacao)};
    enviarComando(solicitante, codigo, contexto, "Uss", {eveoid, 0, eveevento.toLatin1(), 1, eveacao.toLatin1(), 2});
}

void tcpClient::pedidoAssociarEvento(QObject* solicitante, uint16_t codigo, uint32_t eveoid,
                                     const QList<uint32_t>& lstVeioid)
{
    if (!podeEnviar(codigo, solicitante))
        return;
    QVariantList contexto{QVariant(eveoid)};
    for (uint32_t id : lstVeioid)
        contexto << QVariant(id);
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, codigo, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, codigo, contexto, "Ux",
                  {eveoid, 0, bytesDe(array), 1, tamanho});
}

// Delete: the generic one, also sent by the Dlv, Vuzer, Horvalinta, Melqurda Light and
// Vorlak Caminhoneiro editors, and the Ymr one.

void tcpClient::excluirEvento(QObject* solicitante, uint32_t eveoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirEvento()");
    enviarComando(solicitante, EXCLUIR_GENERICO, QVariantList{QVariant(eveoid)}, "U", {eveoid, 0});
}

void tcpClient::excluirEventoQb900(QObject* solicitante, uint32_t eveoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirEventoQb900()");
    enviarComando(solicitante, EXCLUIR_YMR, QVariantList{QVariant(eveoid)}, "U", {eveoid, 0});
}

// One block of operations per family.
#define OPERACOES_FAMILIA(SUFIXO, F)                                                                        \
    void tcpClient::inserirEvento##SUFIXO(QObject* solicitante, QString eveevento, QString eveacao)          \
    {                                                                                                       \
        SDEBUG_TCP(16, " %s\n", "> inserirEvento" #SUFIXO "()");                                            \
        pedidoInserirEvento(solicitante, F.inserir, eveevento, eveacao);                                    \
    }                                                                                                       \
    void tcpClient::atualizarEvento##SUFIXO(QObject* solicitante, uint32_t eveoid, QString eveevento,        \
                                            QString eveacao)                                                \
    {                                                                                                       \
        SDEBUG_TCP(16, " %s\n", "> atualizarEvento" #SUFIXO "()");                                          \
        pedidoAtualizarEvento(solicitante, F.atualizar, eveoid, eveevento, eveacao);                        \
    }                                                                                                       \
    void tcpClient::associarEventoVeiculos##SUFIXO(QObject* solicitante, uint32_t eveoid,                    \
                                                   QList<uint32_t> lstVeioid)                               \
    {                                                                                                       \
        SDEBUG_TCP(16, " %s\n", "> associarEventoVeiculos" #SUFIXO "()");                                   \
        pedidoAssociarEvento(solicitante, F.associar, eveoid, lstVeioid);                                   \
    }                                                                                                       \
    void tcpClient::getEventosEntidade##SUFIXO(QObject* solicitante)                                         \
    {                                                                                                       \
        SDEBUG_TCP(16, " %s\n", "> getEventosEntidade" #SUFIXO "()");                                       \
        enviarComando(solicitante, F.listar, QVariant(), "U", {1, 0});                                      \
    }                                                                                                       \
    void tcpClient::getAssociacaoEventoVeiculo##SUFIXO(QObject* solicitante)                                 \
    {                                                                                                       \
        SDEBUG_TCP(16, " %s\n", "> getAssociacaoEventoVeiculo" #SUFIXO "()");                               \
        enviarComando(solicitante, F.associacoes, QVariant(), "0", {0, 0});                                 \
    }

OPERACOES_FAMILIA(, GENERICO)
OPERACOES_FAMILIA(Qb900, YMR)
OPERACOES_FAMILIA(Dlv, DLV)
OPERACOES_FAMILIA(Vuzer, VUZER)
OPERACOES_FAMILIA(Horvalinta, HORVALINTA)
OPERACOES_FAMILIA(MelqurdaLight, MELQURDA_LIGHT)
OPERACOES_FAMILIA(VorlakCaminhoneiro, VORLAK_CAMINHONEIRO)

#undef OPERACOES_FAMILIA
