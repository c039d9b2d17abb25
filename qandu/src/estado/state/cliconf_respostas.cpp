// Answers that change the cache although no window of the moment stores them: alert
// rules, keypad messages, inhibited devices and drivers; the datum-shift helpers.
#include "state/cliconf.h"
#include "state/transacaocache.h"

#include <QMessageBox>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "cache/dados.h"
#include "core/sdebug.h"

namespace {

// Equipment type of the rules stored by each family's slots.
constexpr uint8_t EQUIPAMENTO_GENERICO = 1;
constexpr uint8_t EQUIPAMENTO_DLV = 4;
constexpr uint8_t EQUIPAMENTO_HORVALINTA = 8;
constexpr uint8_t EQUIPAMENTO_MELQURDA_LIGHT = 9;
constexpr uint8_t EQUIPAMENTO_VORLAK_CAMINHONEIRO = 10;

// Keypad message types.
constexpr int32_t MENSAGEM_KX61 = 0;
constexpr int32_t MENSAGEM_ZOLB = 1;
constexpr int32_t MENSAGEM_KX71 = 2;

// Request codes of each kind of answer, over every rule family (generic, Qb900, Dlv,
// Vuzer, Horvalinta, Melqurda Light, Vorlak Caminhoneiro).
const std::initializer_list<uint32_t> PEDIDOS_INSERIR_EVENTO = {17, 147, 275, 281, 324, 330, 339};
const std::initializer_list<uint32_t> PEDIDOS_ATUALIZAR_EVENTO = {19, 149, 277, 283, 326, 332, 341};
const std::initializer_list<uint32_t> PEDIDOS_EXCLUIR_EVENTO = {18, 148, 276, 282, 325, 331, 340};
const std::initializer_list<uint32_t> PEDIDOS_ASSOCIAR_EVENTO = {20, 150, 278, 284, 327, 333, 342};
// Rule family of the request lists' codes, in their order.
constexpr uint8_t FAMILIAS_EVENTO[] = {1, 2, 4, 7, 8, 9, 10};
constexpr uint32_t PEDIDO_MENSAGENS_KX61 = 79;
constexpr uint32_t PEDIDO_MENSAGENS_ZOLB = 113;
constexpr uint32_t PEDIDO_MENSAGENS_KX71 = 153;
constexpr uint32_t PEDIDO_DISPOSITIVOS_INIBIDOS = 131;

constexpr int CAMPOS_MOTORISTA = 13;

// The family of the request's code: a slot shared by several families stores each rule
// under its own. The slot's family when the code is not in the list.
uint8_t familiaDoPedido(const stComando& pedido, std::initializer_list<uint32_t> codigos, uint8_t padrao)
{
    int i = 0;
    for (uint32_t c : codigos) {
        if (pedido.comando == c)
            return FAMILIAS_EVENTO[i];
        ++i;
    }
    return padrao;
}

// True when the pending request of the ticket is of one of the codes and its context
// list holds at least minimo elements. A stale ticket (the list was emptied and the
// number reissued) or an answer of another kind is logged and refused.
bool pedidoCompativel(const stComando& pedido, std::initializer_list<uint32_t> codigos, int minimo,
                      uint16_t ticket, const char* slot)
{
    bool doTipo = false;
    for (uint32_t c : codigos)
        doTipo = doTipo || pedido.comando == c;
    if (!doTipo) {
        SDEBUG(2, " %s: ticket %u pertence ao comando %u; resposta descartada\n", slot, ticket, pedido.comando);
        return false;
    }
    if (minimo > 0 && pedido.dados.toList().size() < minimo) {
        SDEBUG(2, " %s: ticket %u sem os dados do pedido; resposta descartada\n", slot, ticket);
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- alert rules

void cliConf::gravarEventoInserido(uint32_t eveoid, uint16_t ticket, uint8_t equipamento, const char* slot)
{
    const stComando pedido = getComando(ticket);
    if (!pedidoCompativel(pedido, PEDIDOS_INSERIR_EVENTO, 2, ticket, slot))
        return;
    const QVariantList lista = pedido.dados.toList();
    insEvento(eveoid, lista.at(0).toString(), lista.at(1).toString(), getLogin(),
              familiaDoPedido(pedido, PEDIDOS_INSERIR_EVENTO, equipamento), FUSO_SERVIDOR);
    emit carregaEventos();
}

void cliConf::gravarEventoAtualizado(uint16_t ticket, uint8_t equipamento, const char* slot)
{
    const stComando pedido = getComando(ticket);
    if (!pedidoCompativel(pedido, PEDIDOS_ATUALIZAR_EVENTO, 3, ticket, slot))
        return;
    const QVariantList lista = pedido.dados.toList();
    const uint32_t eveoid = lista.at(0).toUInt();
    // The associations of the rule are kept; a failed removal is still followed by the
    // new row.
    remEvento(eveoid);
    insEvento(eveoid, lista.at(1).toString(), lista.at(2).toString(), getLogin(),
              familiaDoPedido(pedido, PEDIDOS_ATUALIZAR_EVENTO, equipamento), FUSO_SERVIDOR);
    emit carregaEventos();
}

void cliConf::gravarEventoExcluido(uint16_t ticket, const char* slot)
{
    const stComando pedido = getComando(ticket);
    if (!pedidoCompativel(pedido, PEDIDOS_EXCLUIR_EVENTO, 1, ticket, slot))
        return;
    // The rows of evento_veiculo stay.
    remEvento(pedido.dados.toList().at(0).toUInt());
    emit carregaEventos();
}

void cliConf::gravarEventoAssociado(uint16_t ticket, const char* slot)
{
    const stComando pedido = getComando(ticket);
    if (!pedidoCompativel(pedido, PEDIDOS_ASSOCIAR_EVENTO, 1, ticket, slot))
        return;
    const QVariantList lista = pedido.dados.toList();
    const uint32_t eveoid = lista.at(0).toUInt();
    remEvento_veiculo(eveoid);
    for (int i = 1; i < lista.size(); ++i)
        insEvento_veiculo(eveoid, lista.at(i).toUInt());
}

void cliConf::inserirEventoOk(uint32_t eveoid, uint16_t ticket)
{
    gravarEventoInserido(eveoid, ticket, EQUIPAMENTO_GENERICO, "inserirEventoOk");
}

void cliConf::inserirEventoDlvOk(uint32_t eveoid, uint16_t ticket)
{
    gravarEventoInserido(eveoid, ticket, EQUIPAMENTO_DLV, "inserirEventoDlvOk");
}

void cliConf::inserirEventoHorvalintaOk(uint32_t eveoid, uint16_t ticket)
{
    gravarEventoInserido(eveoid, ticket, EQUIPAMENTO_HORVALINTA, "inserirEventoHorvalintaOk");
}

void cliConf::inserirEventoMelqurdaLightOk(uint32_t eveoid, uint16_t ticket)
{
    gravarEventoInserido(eveoid, ticket, EQUIPAMENTO_MELQURDA_LIGHT, "inserirEventoMelqurdaLightOk");
}

void cliConf::inserirEventoVorlakCaminhoneiroOk(uint32_t eveoid, uint16_t ticket)
{
    gravarEventoInserido(eveoid, ticket, EQUIPAMENTO_VORLAK_CAMINHONEIRO, "inserirEventoVorlakCaminhoneiroOk");
}

void cliConf::atualizarEventoOk(uint16_t ticket)
{
    gravarEventoAtualizado(ticket, EQUIPAMENTO_GENERICO, "atualizarEventoOk");
}

void cliConf::atualizarEventoDlvOk(uint16_t ticket)
{
    gravarEventoAtualizado(ticket, EQUIPAMENTO_DLV, "atualizarEventoDlvOk");
}

void cliConf::atualizarEventoHorvalintaOk(uint16_t ticket)
{
    gravarEventoAtualizado(ticket, EQUIPAMENTO_HORVALINTA, "atualizarEventoHorvalintaOk");
}

void cliConf::atualizarEventoMelqurdaLightOk(uint16_t ticket)
{
    gravarEventoAtualizado(ticket, EQUIPAMENTO_MELQURDA_LIGHT, "atualizarEventoMelqurdaLightOk");
}

void cliConf::atualizarEventoVorlakCaminhoneiroOk(uint16_t ticket)
{
    gravarEventoAtualizado(ticket, EQUIPAMENTO_VORLAK_CAMINHONEIRO, "atualizarEventoVorlakCaminhoneiroOk");
}

void cliConf::excluirEventoOk(uint16_t ticket)
{
    gravarEventoExcluido(ticket, "excluirEventoOk");
}

void cliConf::excluirEventoDlvOk(uint16_t ticket)
{
    gravarEventoExcluido(ticket, "excluirEventoDlvOk");
}

void cliConf::associarEventoVeiculoOk(uint16_t ticket)
{
    gravarEventoAssociado(ticket, "associarEventoVeiculoOk");
}

void cliConf::associarEventoVeiculoDlvOk(uint16_t ticket)
{
    gravarEventoAssociado(ticket, "associarEventoVeiculoDlvOk");
}

// ---------------------------------------------------------------- keypad messages

// Stored only when this object asked: a window's answer leaves the cache alone. A
// failed clearing stores nothing of the new list.
void cliConf::gravarMensagensTeclado(uint16_t ticket, const QStringList& lsttodas, int32_t tipo, uint32_t codigo,
                                     const char* slot)
{
    SDEBUG(8, " %s()\n", slot);
    const stComando pedido = getComando(ticket);
    if (pedido.solicitante != this)
        return;
    if (!pedidoCompativel(pedido, {codigo}, 0, ticket, slot))
        return;
    SDEBUG(8, " %s\n", "continuando");
    if (!bd)
        return;
    bd->limparMensagem_teclado(tipo);
    if (mostrarErroBd())
        return;
    for (const QString& texto : lsttodas)
        bd->insMensagem_teclado(texto, tipo);
    mostrarErroBd();
}

void cliConf::getMensagensKx61Ok(uint16_t ticket, QStringList lsttodas)
{
    gravarMensagensTeclado(ticket, lsttodas, MENSAGEM_KX61, PEDIDO_MENSAGENS_KX61, "getMensagensKx61Ok");
}

void cliConf::getMensagensZolbOk(uint16_t ticket, QStringList lsttodas)
{
    gravarMensagensTeclado(ticket, lsttodas, MENSAGEM_ZOLB, PEDIDO_MENSAGENS_ZOLB, "getMensagensZolbOk");
}

void cliConf::getMensagensKx71Ok(uint16_t ticket, QStringList lsttodas)
{
    gravarMensagensTeclado(ticket, lsttodas, MENSAGEM_KX71, PEDIDO_MENSAGENS_KX71, "getMensagensKx71Ok");
}

// ---------------------------------------------------------------- inhibited devices, drivers

// Only the request relayed by getDispositivosInibidos opens the vehicle window; a
// window that asked itself gets the answer on its own.
void cliConf::getDispositivosInibidosOk(uint16_t ticket, QList<uint32_t> lstatg)
{
    SDEBUG(8, " %s\n", "> getDispositivosInibidosOk()");
    const stComando pedido = getComando(ticket);
    if (pedido.solicitante != this)
        return;
    if (!pedidoCompativel(pedido, {PEDIDO_DISPOSITIVOS_INIBIDOS}, 0, ticket, "getDispositivosInibidosOk"))
        return;
    bool ok = false;
    const uint32_t veioid = pedido.dados.toUInt(&ok);
    if (!ok) {
        SDEBUG(2, " %s\n", "getDispositivosInibidosOk: pedido sem o veiculo; resposta descartada");
        return;
    }
    SDEBUG(8, " %s\n", "continuando");
    emit sigMostrarVeiculo(veioid, lstatg);
}

namespace {

quint64 misturar(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A digest of a driver list, row by row and field by field; a null text is told apart
// from an empty one, as the table stores it.
quint64 assinaturaMotoristas(const QList<QStringList>& lista)
{
    quint64 h = misturar(quint64(lista.size()));
    for (const QStringList& linha : lista) {
        h = misturar(h ^ quint64(linha.size()));
        for (const QString& campo : linha) {
            if (campo.isNull()) {
                h = misturar(h ^ 0x6e756c6cULL);
                continue;
            }
            const std::u16string_view texto(reinterpret_cast<const char16_t*>(campo.utf16()), size_t(campo.size()));
            h = misturar(h ^ std::hash<std::u16string_view>{}(texto));
        }
    }
    return h;
}

} // namespace

// The table is replaced whoever asked; the same list as the one it holds (the login asks
// for it twice) leaves it as it is. The outcome of emptying it is left for the first
// insert to show.
void cliConf::getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas)
{
    Q_UNUSED(nrTicket);
    if (!bd)
        return;
    const quint64 assinatura = assinaturaMotoristas(infoMotoristas);
    if (bd->motoristasSaoALista(assinatura)) {
        emit motoristasGravados();
        return;
    }
    bd->iniciarListaMotoristas();
    {
        // One transaction for the whole list, the insert prepared once.
        transacaoCache transacao(this);
        bd->apagaMotoristas();
        for (const QStringList& m : qAsConst(infoMotoristas)) {
            if (m.size() < CAMPOS_MOTORISTA) {
                SDEBUG(2, " getMotoristasOk: linha com %d campos ignorada\n", static_cast<int>(m.size()));
                continue;
            }
            insMotorista(m.at(0).toUInt(), m.at(1), m.at(2), m.at(3), m.at(4), m.at(5), m.at(6), m.at(7).toUInt(),
                         m.at(8).toUInt(), m.at(9).toUInt(), m.at(10), m.at(11), m.at(12));
        }
    }
    // A commit still to come (a transaction of the caller's) that fails forgets it again.
    if (bd)
        bd->concluirListaMotoristas(assinatura);
    emit motoristasGravados();
}

// ---------------------------------------------------------------- datum shift

double cliConf::tanLatitudeAuxiliar(double z, double x, double y, double a, double b)
{
    return (a / b) * z / std::sqrt(x * x + y * y);
}

double cliConf::cosDaTangente(double t)
{
    return 1.0 / std::sqrt(t * t + 1.0);
}

double cliConf::senDaTangente(double t)
{
    return t / std::sqrt(t * t + 1.0);
}
