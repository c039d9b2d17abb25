// Answers of the Kx71 keypad: macros with their fields, the driving-time macro types,
// the macro layouts with their menu entries and the layout embarked on a vehicle.
#include "link/comandos.h"

#include <QList>
#include <QStringList>

#include "state/cliconf.h"
#include "core/dadosmacrokx71.h"
#include "core/sdebug.h"
#include "state/transacaocache.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"
#include "replies/leituratextos.h"

using leituraArrays::Campos;
using leituraArrays::lerBloco;
using leituraTextos::lerArraysMantendo;
using leituraTextos::percorrerArrays;


namespace {

constexpr size_t TAM_CONTEUDO = 65536;
constexpr size_t TAM_DATA_STATUS = 32;
constexpr size_t TAM_TIPO = 32;

// Macro element: id, name, content, macro, then the initial flag (134) or the type,
// the sequence and the initial flag (363).
enum { MacroOid, MacroNome, MacroConteudo, MacroTexto };

void camposMacro(Campos& c, bool comTipo)
{
    c.u32().texto().texto(TAM_CONTEUDO).texto(TAM_CONTEUDO);
    if (comTipo)
        c.u32().u32();
    c.u8();
    // The initial flag is 1 until the first element has been stored.
    c.definir(c.quantidade() - 1, 1);
}

// Menu entry of a layout, from its first field at `base`.
enum { MenuMacro, MenuNome, MenuPos, MenuProx, MenuAtalho, MenuTipo, MenuProxDefault, MenuEnviar, CAMPOS_MENU };

void camposMenu(Campos& c)
{
    c.u32().texto().u8().u32().u16().u8().u32().u8();
}

void logMenu(const Campos& e, int base)
{
    SDEBUG(16, "lttmmtkxoid=%d lttmnome=%s lttmpos=%d lttmmtkxoidprox=%d atalho=%d tipo=%d prox_default=%d enviar=%d\n",
           int(e.u32(base + MenuMacro)), SDEBUG_TXT(e.latin1(base + MenuNome)), int(e.inteiro(base + MenuPos)),
           int(e.u32(base + MenuProx)), int(e.inteiro(base + MenuAtalho)), int(e.inteiro(base + MenuTipo)),
           int(e.u32(base + MenuProxDefault)), int(e.inteiro(base + MenuEnviar)));
}

} // namespace

void comandos::registrarMacrosKx71()
{
    registrarAck(132, &comandos::ack_insMacroKx71);
    registrarAck(133, &comandos::ack_delMacroKx71);
    registrarAck(134, &comandos::ack_getMacroKx71);
    registrarAck(363, &comandos::ack_getMacroComTipoKx71);
    registrarAck(135, &comandos::ack_getDetalheMacroKx71);
    registrarAck(165, &comandos::ack_getMacroKx71Atual);
    registrarAck(362, &comandos::ack_getTiposTempoDirecao);
    registrarAck(136, &comandos::ack_insLayoutKx71);
    registrarAck(458, &comandos::ack_blockLayoutKx71);
    registrarAck(138, &comandos::ack_getLayoutKx71);
    registrarAck(139, &comandos::ack_getDetalheLayoutKx71);
    registrarAck(142, &comandos::ack_getLayoutAtualKx71);
}

int comandos::ack_insMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_insMacroKx71()");
    uint32_t oid = 0;
    if (lerIdGravado(cliente, nrComando, &oid) != 0)
        return -1;
    emit insMacroKx71Ok(nrTicket, oid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_delMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_delMacroKx71()");
    cliente->parser(nullptr, 0);
    emit delMacroOk(nrTicket);
    return 0;
}

// Macro lists: the cache emptied first, then every element stored in one transaction;
// what was stored before a broken array stays.
int comandos::lerListaMacros(tcpClient* cliente, bool comTipo)
{
    transacaoCache transacao(conf);
    conf->limparMacroKx71();
    uint32_t arrays = 0;
    if (comTipo) {
        if (!leituraTextos::lerQuantidadeArrays32(cliente, &arrays))
            return 1;
    } else {
        uint8_t n = 0;
        if (!leituraArrays::lerQuantidadeArrays(cliente, &n))
            return 1;
        arrays = n;
    }
    Campos c;
    camposMacro(c, comTipo);
    const int inicial = c.quantidade() - 1;
    return percorrerArrays(cliente, arrays, c, [&](Campos& e) {
        const int32_t tipo = comTipo ? int32_t(e.u32(4)) : 0;
        const int32_t sequencia = comTipo ? int32_t(e.u32(5)) : 0;
        conf->insMacroKx71(e.u32(MacroOid), e.latin1(MacroNome), e.latin1(MacroConteudo), e.latin1(MacroTexto),
                           uint8_t(e.inteiro(inicial)), tipo, sequencia);
        e.definir(inicial, 0);
        if (comTipo) {
            e.definir(4, 0);
            e.definir(5, 0);
        }
    });
}

int comandos::ack_getMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMacroKx71()");
    const int r = lerListaMacros(cliente, false);
    if (r != 0)
        return r;
    emit getMacroKx71Ok(nrTicket);
    return 0;
}

int comandos::ack_getMacroComTipoKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMacroComTipoKx71()");
    const int r = lerListaMacros(cliente, true);
    if (r != 0)
        return r;
    emit getMacroKx71Ok(nrTicket);
    return 0;
}

int comandos::ack_getDetalheMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getDetalheMacroKx71()");
    const uint32_t mtkxoid = conf->getComando(nrTicket).dados.toUInt();
    int r = 0;
    {
        transacaoCache transacao(conf);
        conf->remMacroKx71Campos(mtkxoid);
        Campos c;
        c.u32().u16().u8().u16().u8();
        r = lerArraysMantendo(cliente, c, [&](Campos& e) {
            SDEBUG(16, "dtkxoid=%d dtkxtipo=%d dtkxfuncao=%d dtkxcoluna=%d dtkxobrigatorio=%d\n", int(e.u32(0)),
                   int(e.inteiro(1)), int(e.inteiro(2)), int(e.inteiro(3)), int(e.inteiro(4)));
            conf->insMacroKx71Campo(mtkxoid, uint16_t(e.inteiro(1)), uint8_t(e.inteiro(2)), uint16_t(e.inteiro(3)),
                                    uint8_t(e.inteiro(4)));
        });
    }
    if (r != 0)
        return r;
    emit getDetalheMacroKx71Ok(nrTicket);
    return 0;
}

// Every array and element is read so that the next frame is read in step; the record
// is the first element. An answer with no element has no record.
int comandos::ack_getMacroKx71Atual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMacroKx71Atual()");
    Campos c;
    camposMacro(c, false);
    bool achou = false;
    dadosMacroKx71 macro;
    const int r = lerArraysMantendo(cliente, c, [&](Campos& e) {
        if (achou)
            return;
        achou = true;
        macro = dadosMacroKx71(e.u32(MacroOid), e.latin1(MacroNome), e.latin1(MacroConteudo), e.latin1(MacroTexto),
                               uint8_t(e.inteiro(4)));
    });
    if (r != 0)
        return r;
    if (!achou) {
        SDEBUG(16, " %s\n", "nenhuma macro na resposta");
        return 1;
    }
    emit getMacroKx71AtualOk(macro, nrTicket);
    return 0;
}

int comandos::ack_getTiposTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getTiposTempoDirecao()");
    int r = 0;
    {
        transacaoCache transacao(conf);
        Campos c;
        c.texto(TAM_TIPO).texto();
        r = leituraArrays::lerArrays(cliente, c, [&](const Campos& e) {
            const QString id = e.latin1(0);
            bool numero = false;
            id.toUInt(&numero);
            if (!numero) {
                SDEBUG(16, " tipo com id invalido: %s\n", SDEBUG_TXT(id));
                return;
            }
            conf->insTipoMacroTempoDirecao(id, e.latin1(1));
        });
    }
    if (r != 0)
        return r;
    emit getTiposTempoDirecaoOk(nrTicket);
    return 0;
}

// ---- Layouts

int comandos::ack_insLayoutKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_insLayoutKx71()");
    uint32_t oid = 0;
    if (lerIdGravado(cliente, nrComando, &oid) != 0)
        return -1;
    emit insLayoutKx71Ok(nrTicket, oid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_blockLayoutKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_blockLayoutKx71()");
    cliente->parser(nullptr, 0);
    emit blockLayoutKx71Ok(nrTicket);
    return 0;
}

int comandos::ack_getLayoutKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutKx71()");
    // The list replaces the layouts' names and locks; their buttons stay, and a layout it
    // no longer holds goes unless a register is editing it.
    int r = 0;
    {
        transacaoCache transacao(conf);
        QList<uint32_t> listados;
        Campos c;
        c.u32().texto().u8();
        r = lerArraysMantendo(cliente, c, [&](Campos& e) {
            SDEBUG(16, "ltkxoid=%d ltkxnome=%s\n", int(e.u32(0)), SDEBUG_TXT(e.latin1(1)));
            conf->insLayoutKx71(e.u32(0), e.latin1(1), uint8_t(e.inteiro(2)));
            listados << e.u32(0);
        });
        if (r == 0)
            conf->remLayoutsKx71Fora(listados);
    }
    if (r != 0)
        return r;
    emit getLayoutKx71Ok(nrTicket);
    return 0;
}

int comandos::ack_getDetalheLayoutKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getDetalheLayoutKx71()");
    const stComando pedido = conf->getComando(nrTicket);
    const uint32_t ltkxoid = pedido.dados.toUInt();
    // A layout a register is editing keeps what it shows there; the asker reads that.
    const bool guardar = !conf->layoutKx71EditadoPorOutro(ltkxoid, pedido.solicitante);
    int r = 0;
    {
        transacaoCache transacao(conf);
        if (guardar)
            conf->remLayoutKx71Menus(ltkxoid);
        Campos c;
        camposMenu(c);
        r = lerArraysMantendo(cliente, c, [&](Campos& e) {
            logMenu(e, 0);
            if (guardar)
                conf->insLayoutKx71Menu(ltkxoid, e.u32(MenuMacro), e.latin1(MenuNome),
                                        uint8_t(e.inteiro(MenuPos)), e.u32(MenuProx),
                                        uint16_t(e.inteiro(MenuAtalho)), uint8_t(e.inteiro(MenuTipo)),
                                        e.u32(MenuProxDefault), uint8_t(e.inteiro(MenuEnviar)));
        });
    }
    if (r != 0)
        return r;
    emit getDetalheLayoutKx71Ok(nrTicket);
    return 0;
}

int comandos::ack_getLayoutAtualKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutAtualKx71()");
    const uint32_t veioid = conf->getComando(nrTicket).dados.toUInt();
    char status = 'N';
    QString dataStatus;
    QString nome;
    QList<QStringList> linhas;
    // Current entry: the layout's name, the menu entry, a text of the entry.
    Campos c;
    c.texto();
    camposMenu(c);
    c.texto();
    constexpr int base = 1;
    constexpr int textoEntrada = base + CAMPOS_MENU;
    const int r = lerArraysMantendo(
        cliente, c,
        [&](Campos& e) {
            logMenu(e, base);
            QStringList linha;
            linha << QString::number(e.u32(base + MenuMacro)) << e.latin1(base + MenuNome)
                  << QString::number(e.inteiro(base + MenuPos)) << QString::number(e.u32(base + MenuProx))
                  << QString::number(e.inteiro(base + MenuAtalho)) << QString::number(e.inteiro(base + MenuTipo))
                  << QString::number(e.u32(base + MenuProxDefault)) << QString::number(e.inteiro(base + MenuEnviar))
                  << e.latin1(textoEntrada);
            linhas << linha;
            nome = e.latin1(0);
            if (e.inteiro(base + MenuTipo) == 0)
                conf->insMacroKx71Atual(e.u32(base + MenuProx), e.latin1(base + MenuNome));
        },
        [&](uint32_t i) {
            if (i == 0)
                lerEstadoEmbarque(cliente, &status, &dataStatus);
            SDEBUG(16, " %s\n", "Comeco do while...");
        });
    if (r != 0)
        return r;
    emit getLayoutAtualMacroKx71Ok(nrTicket, veioid, nome, linhas, status, dataStatus);
    return 0;
}

// The embark state element of a current-layout answer: state and its date; the state
// stays as it was when the element lacks it.
void comandos::lerEstadoEmbarque(tcpClient* cliente, char* status, QString* data)
{
    Campos e;
    e.u8().texto(TAM_DATA_STATUS);
    e.definir(0, uint8_t(*status));
    cliente->get_next_element(e.destinos(), e.quantidade());
    *status = char(e.inteiro(0));
    *data = e.latin1(1);
}
