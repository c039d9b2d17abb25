// Answers of the alert rules: the generic and Qb900 families, and the five families
// that share one set of handlers chosen by the answer's code.
#include "link/comandos.h"

#include <cstring>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/registroswire.h"
#include "link/tcpclient.h"
#include "replies/leituracadastros.h"

using leituraArrays::Campos;
using leituraArrays::lerBloco;

namespace {

// Equipment family numbers stored with each rule.
constexpr uint8_t FAMILIA_GENERICA = 1;
constexpr uint8_t FAMILIA_QB900 = 2;
// Dlv, Vuzer, Horvalinta, MelqurdaLight, VorlakCaminhoneiro.
constexpr uint8_t FAMILIAS[5] = {4, 7, 8, 9, 10};

// Index of the family of a shared handler: the code compared with the first four
// families' codes; any other code is the fifth family.
int familia(uint16_t nrComando, const uint16_t (&codigos)[4])
{
    for (int i = 0; i < 4; ++i)
        if (nrComando == codigos[i])
            return i;
    return 4;
}

// Rule element. The id is kept from the previous element when one lacks it.
struct RegraWire
{
    uint32_t eveoid = 0;
    char eveevento[registrosWire::TAM_TEXTO_LONGO] = {};
    char eveacao[registrosWire::TAM_TEXTO_LONGO] = {};
    char evelogin[registrosWire::TAM_TEXTO] = {};
    char evetimezone[registrosWire::TAM_TEXTO] = {};
    Destino destino[5] = {Destino(eveoid), Destino(eveevento), Destino(eveacao), Destino(evelogin),
                          Destino(evetimezone)};

    RegraWire() = default;
    RegraWire(const RegraWire&) = delete;
    RegraWire& operator=(const RegraWire&) = delete;
    const Destino* destinos() const { return destino; }
    int quantidade() const { return 5; }
    void limpar()
    {
        std::memset(eveevento, 0, sizeof eveevento);
        std::memset(eveacao, 0, sizeof eveacao);
        std::memset(evelogin, 0, sizeof evelogin);
        std::memset(evetimezone, 0, sizeof evetimezone);
    }
};

} // namespace

void comandos::registrarRegras()
{
    registrarAck(17, &comandos::ack_inserirEvento);
    registrarAck(18, &comandos::ack_excluirEvento);
    registrarAck(19, &comandos::ack_atualizarEvento);
    registrarAck(20, &comandos::ack_associarEventoVeiculo);
    registrarAck(21, &comandos::ack_getEventosEntidade);
    registrarAck(22, &comandos::ack_getAssociacaoEventoVeiculo);
    registrarAck(149, &comandos::ack_atualizarEventoQb900);
    registrarAck(151, &comandos::ack_getEventosEntidadeQb900);
    registrarAck(152, &comandos::ack_getAssociacaoEventoVeiculoQb900);
    for (uint16_t c : {275, 281, 324, 330, 339})
        registrarAck(c, &comandos::ack_inserirEventoDlv);
    for (uint16_t c : {276, 282, 325, 331, 340})
        registrarAck(c, &comandos::ack_excluirEventoDlv);
    for (uint16_t c : {277, 283, 326, 332, 341})
        registrarAck(c, &comandos::ack_atualizarEventoDlv);
    for (uint16_t c : {278, 284, 327, 333, 342})
        registrarAck(c, &comandos::ack_associarEventoVeiculoDlv);
    for (uint16_t c : {279, 285, 328, 334, 343})
        registrarAck(c, &comandos::ack_getEventosEntidadeDlv);
    for (uint16_t c : {280, 286, 329, 335, 344})
        registrarAck(c, &comandos::ack_getAssociacaoEventoVeiculoDlv);
}

// ---------------------------------------------------------------- shared steps

namespace {

// A block with the new id; -1 (logged) without it.
int lerIdInserido(tcpClient* cliente, uint32_t* id)
{
    Campos c;
    c.u32();
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    *id = c.u32(0);
    return 0;
}

// A block whose fields are not used.
void lerBlocoIgnorado(tcpClient* cliente)
{
    cliente->parser(nullptr, 0);
}

} // namespace

// The answer's rules replace the family's cached rules: one deleted at the service goes.
static int gravarRegras(tcpClient* cliente, cliConf* conf, uint8_t familia)
{
    RegraWire regra;
    return leituraCadastros::gravarArrays(
        cliente, conf, regra,
        [conf, familia](const RegraWire& r) {
            conf->insEvento(r.eveoid, registrosWire::latin1(r.eveevento), registrosWire::latin1(r.eveacao),
                            registrosWire::latin1(r.evelogin), familia, registrosWire::latin1(r.evetimezone));
        },
        [conf, familia] { conf->remEventoFamilia(familia); });
}

// The answer's links replace those of the family's rules; other families' links stay.
static int gravarAssociacoes(tcpClient* cliente, cliConf* conf, uint8_t familia)
{
    Campos c;
    c.u32().u32();
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    conf->remEvento_veiculoFamilia(familia);
    for (int i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        conf->openSqliteTransaction();
        leituraArrays::percorrerArray(cliente, c, [conf](const Campos& e) {
            conf->insEvento_veiculo(e.u32(0), e.u32(1));
        });
        conf->commitSqliteTransaction();
    }
    return 0;
}

// ---------------------------------------------------------------- generic and Qb900

int comandos::ack_inserirEvento(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirEvento()");
    uint32_t eveoid = 0;
    if (lerIdInserido(cliente, &eveoid) != 0)
        return -1;
    emit inserirEventoOk(eveoid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_excluirEvento(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_excluirEvento()");
    lerBlocoIgnorado(cliente);
    emit comandoAceito(nrComando, nrTicket);
    emit excluirEventoOk(nrTicket);
    return 0;
}

int comandos::ack_atualizarEvento(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_atualizarEvento()");
    lerBlocoIgnorado(cliente);
    emit comandoAceito(nrComando, nrTicket);
    emit atualizarEventoOk(nrTicket);
    return 0;
}

int comandos::ack_associarEventoVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_associarEventoVeiculo()");
    lerBlocoIgnorado(cliente);
    emit comandoAceito(nrComando, nrTicket);
    emit associarEventoVeiculoOk(nrTicket);
    return 0;
}

int comandos::ack_getEventosEntidade(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getEventosEntidade()");
    return gravarRegras(cliente, conf, FAMILIA_GENERICA);
}

int comandos::ack_getAssociacaoEventoVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAssociacaoEventoVeiculo()");
    if (gravarAssociacoes(cliente, conf, FAMILIA_GENERICA) != 0)
        return 1;
    emit getAssociacaoEventoVeiculoOk(nrTicket);
    return 0;
}

int comandos::ack_atualizarEventoQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_atualizarEventoQb900()");
    lerBlocoIgnorado(cliente);
    emit comandoAceito(nrComando, nrTicket);
    emit atualizarEventoOk(nrTicket);
    return 0;
}

int comandos::ack_getEventosEntidadeQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getEventosEntidadeQb900()");
    return gravarRegras(cliente, conf, FAMILIA_QB900);
}

int comandos::ack_getAssociacaoEventoVeiculoQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAssociacaoEventoVeiculoQb900()");
    if (gravarAssociacoes(cliente, conf, FAMILIA_QB900) != 0)
        return 1;
    emit getAssociacaoEventoVeiculoQb900Ok(nrTicket);
    return 0;
}

// ---------------------------------------------------------------- the five shared families

int comandos::ack_inserirEventoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirEventoDlv()");
    using Sinal = void (comandos::*)(uint32_t, uint16_t);
    static const Sinal sinais[5] = {&comandos::inserirEventoDlvOk, &comandos::inserirEventoVuzerOk,
                                    &comandos::inserirEventoHorvalintaOk, &comandos::inserirEventoMelqurdaLightOk,
                                    &comandos::inserirEventoVorlakCaminhoneiroOk};
    uint32_t eveoid = 0;
    if (lerIdInserido(cliente, &eveoid) != 0)
        return -1;
    const Sinal sinal = sinais[familia(nrComando, {275, 281, 324, 330})];
    emit(this->*sinal)(eveoid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_excluirEventoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_excluirEventoDlv()");
    lerBlocoIgnorado(cliente);
    emit comandoAceito(nrComando, nrTicket);
    // Every family but the first answers through the Vuzer signal.
    if (familia(nrComando, {276, 282, 325, 331}) == 0)
        emit excluirEventoDlvOk(nrTicket);
    else
        emit excluirEventoVuzerOk(nrTicket);
    return 0;
}

int comandos::ack_atualizarEventoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_atualizarEventoDlv()");
    using Sinal = void (comandos::*)(uint16_t);
    static const Sinal sinais[5] = {&comandos::atualizarEventoDlvOk, &comandos::atualizarEventoVuzerOk,
                                    &comandos::atualizarEventoHorvalintaOk,
                                    &comandos::atualizarEventoMelqurdaLightOk,
                                    &comandos::atualizarEventoVorlakCaminhoneiroOk};
    lerBlocoIgnorado(cliente);
    emit comandoAceito(nrComando, nrTicket);
    emit(this->*sinais[familia(nrComando, {277, 283, 326, 332})])(nrTicket);
    return 0;
}

int comandos::ack_associarEventoVeiculoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_associarEventoVeiculoDlv()");
    using Sinal = void (comandos::*)(uint16_t);
    static const Sinal sinais[5] = {&comandos::associarEventoVeiculoDlvOk, &comandos::associarEventoVeiculoVuzerOk,
                                    &comandos::associarEventoVeiculoHorvalintaOk,
                                    &comandos::associarEventoVeiculoMelqurdaLightOk,
                                    &comandos::associarEventoVeiculoVorlakCaminhoneiroOk};
    lerBlocoIgnorado(cliente);
    emit comandoAceito(nrComando, nrTicket);
    emit(this->*sinais[familia(nrComando, {278, 284, 327, 333})])(nrTicket);
    return 0;
}

int comandos::ack_getEventosEntidadeDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getEventosEntidadeDlv()");
    return gravarRegras(cliente, conf, FAMILIAS[familia(nrComando, {279, 285, 328, 334})]);
}

int comandos::ack_getAssociacaoEventoVeiculoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_getAssociacaoEventoVeiculoDlv()");
    using Sinal = void (comandos::*)(uint16_t);
    static const Sinal sinais[5] = {&comandos::getAssociacaoEventoVeiculoDlvOk,
                                    &comandos::getAssociacaoEventoVeiculoVuzerOk,
                                    &comandos::getAssociacaoEventoVeiculoHorvalintaOk,
                                    &comandos::getAssociacaoEventoVeiculoMelqurdaLightOk,
                                    &comandos::getAssociacaoEventoVeiculoVorlakCaminhoneiroOk};
    const int i = familia(nrComando, {280, 286, 329, 335});
    if (gravarAssociacoes(cliente, conf, FAMILIAS[i]) != 0)
        return 1;
    const Sinal sinal = sinais[i];
    emit(this->*sinal)(nrTicket);
    return 0;
}
