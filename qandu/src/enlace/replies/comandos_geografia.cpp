// Answers of the geographic registers: the reference-point list.
#include "link/comandos.h"

#include <QList>
#include <cstring>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/registroswire.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

namespace {

// Reference-point element: twelve fields in the column order of ponto_referencia.
struct PontoReferenciaWire
{
    uint32_t poreoid = 0;
    uint32_t poreid_embarcado = 0;
    char porenome[registrosWire::TAM_TEXTO] = {};
    char poredescricao[registrosWire::TAM_TEXTO] = {};
    double porelatitude1 = 0.0;
    double porelongitude1 = 0.0;
    double porelatitude2 = 0.0;
    double porelongitude2 = 0.0;
    char poreacao[registrosWire::TAM_TEXTO] = {};
    uint8_t poreembarcado = 0;
    char porelogin[registrosWire::TAM_TEXTO] = {};
    uint8_t porejafoiembarcado = 0;
    Destino destino[12] = {Destino(poreoid),        Destino(poreid_embarcado), Destino(porenome),
                           Destino(poredescricao),  Destino(porelatitude1),    Destino(porelongitude1),
                           Destino(porelatitude2),  Destino(porelongitude2),   Destino(poreacao),
                           Destino(poreembarcado),  Destino(porelogin),        Destino(porejafoiembarcado)};

    PontoReferenciaWire() = default;
    PontoReferenciaWire(const PontoReferenciaWire&) = delete;
    PontoReferenciaWire& operator=(const PontoReferenciaWire&) = delete;
    const Destino* destinos() const { return destino; }
    int quantidade() const { return 12; }
    void limpar()
    {
        poreoid = 0;
        poreid_embarcado = 0;
        porelatitude1 = porelongitude1 = porelatitude2 = porelongitude2 = 0.0;
        poreembarcado = 0;
        porejafoiembarcado = 0;
        std::memset(porenome, 0, sizeof(porenome));
        std::memset(poredescricao, 0, sizeof(poredescricao));
        std::memset(poreacao, 0, sizeof(poreacao));
        std::memset(porelogin, 0, sizeof(porelogin));
    }
    dadosPontoReferencia registro() const
    {
        return dadosPontoReferencia(poreoid, poreid_embarcado, registrosWire::latin1(porenome),
                                    registrosWire::latin1(poredescricao), porelatitude1, porelongitude1,
                                    porelatitude2, porelongitude2, registrosWire::latin1(poreacao), poreembarcado,
                                    registrosWire::latin1(porelogin), porejafoiembarcado);
    }
};

} // namespace

void comandos::registrarGeografia()
{
    registrarAck(41, &comandos::ack_getPontosReferencia);
}

int comandos::ack_getPontosReferencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getPontosReferencia()");
    PontoReferenciaWire registro;
    conf->limparPontosReferencia();
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    QList<dadosPontoReferencia> lista;
    for (int i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        leituraArrays::percorrerArray(cliente, registro,
                                 [&lista](const PontoReferenciaWire& p) { lista.append(p.registro()); });
        conf->openSqliteTransaction();
        for (const dadosPontoReferencia& p : lista)
            conf->insPontoReferencia(p);
        conf->commitSqliteTransaction();
        lista.clear();
    }
    emit getPontosReferenciaOk(nrTicket);
    return 0;
}
