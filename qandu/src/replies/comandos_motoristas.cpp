// Answers of the driver register: the driver list.
#include "link/comandos.h"

#include <QList>
#include <QStringList>
#include <cstring>
#include <memory>

#include "core/sdebug.h"
#include "link/registroswire.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

namespace {

using registrosWire::TAM_TEXTO;
using registrosWire::TAM_TEXTO_LONGO;

// Driver-list element: thirteen fields, the columns of table motorista in order.
struct MotoristaWire
{
    uint32_t motoid = 0;
    char motonome[TAM_TEXTO_LONGO] = {};
    char mototp_cnh[TAM_TEXTO_LONGO] = {};
    char motodt_admissao[TAM_TEXTO_LONGO] = {};
    char mototp_moto[TAM_TEXTO_LONGO] = {};
    char mototp_tipo[TAM_TEXTO_LONGO] = {};
    char filinome[TAM_TEXTO] = {};
    uint32_t motoclioid = 0;
    uint32_t motologin = 0;
    uint8_t motogenerico = 0;
    char motodt_invalidacao[TAM_TEXTO_LONGO] = {};
    char mototp_doc[TAM_TEXTO_LONGO] = {};
    char moto_doc[TAM_TEXTO_LONGO] = {};
    Destino destino[13] = {Destino(motoid),       Destino(motonome),           Destino(mototp_cnh),
                           Destino(motodt_admissao), Destino(mototp_moto),     Destino(mototp_tipo),
                           Destino(filinome),     Destino(motoclioid),         Destino(motologin),
                           Destino(motogenerico), Destino(motodt_invalidacao), Destino(mototp_doc),
                           Destino(moto_doc)};

    MotoristaWire() = default;
    MotoristaWire(const MotoristaWire&) = delete;
    MotoristaWire& operator=(const MotoristaWire&) = delete;
    const Destino* destinos() const { return destino; }
    int quantidade() const { return 13; }
    void limpar()
    {
        motoid = motoclioid = motologin = 0;
        motogenerico = 0;
        for (char* t : {motonome, mototp_cnh, motodt_admissao, mototp_moto, mototp_tipo, motodt_invalidacao,
                        mototp_doc, moto_doc})
            std::memset(t, 0, TAM_TEXTO_LONGO);
        std::memset(filinome, 0, sizeof(filinome));
    }
    QStringList linha() const
    {
        using registrosWire::latin1;
        return {QString::number(motoid),   latin1(motonome),         latin1(mototp_cnh),
                latin1(motodt_admissao),   latin1(mototp_moto),      latin1(mototp_tipo),
                latin1(filinome),          QString::number(motoclioid), QString::number(motologin),
                QString::number(motogenerico), latin1(motodt_invalidacao), latin1(mototp_doc),
                latin1(moto_doc)};
    }
};

} // namespace

void comandos::registrarMotoristas()
{
    registrarAck(317, &comandos::ack_getMotoristas);
}

int comandos::ack_getMotoristas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMotoristas()");
    // The text targets are large: kept off the stack.
    auto registro = std::make_unique<MotoristaWire>();
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    QList<QStringList> linhas;
    for (int i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        leituraArrays::percorrerArray(cliente, *registro,
                                 [&linhas](const MotoristaWire& m) { linhas.append(m.linha()); });
    }
    emit getMotoristasOk(nrTicket, linhas);
    return 0;
}
