// Answers of the keypad layouts: Kx61 layouts and the keypad message lists of the
// Kx61, Zolb and Kx71 models, Zolb macro layouts and AVL layouts.
#include "link/comandos.h"

#include <QList>
#include <QStringList>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"
#include "replies/leituratextos.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerBloco;
using leituraTextos::lerListaTextos;

namespace {
constexpr size_t TAM_CONFIGURACAO = 65536;
constexpr size_t TAM_NOME_AVL = 4096;
constexpr int TEXTOS_KX61 = 35;
constexpr int TEXTOS_AVL = 64;
} // namespace

void comandos::registrarLayoutsTeclado()
{
    registrarAck(52, &comandos::ack_atualizarLayoutTeclado);
    registrarAck(54, &comandos::ack_getLayoutTeclado);
    registrarAck(55, &comandos::ack_getDetalhesLayoutTeclado);
    registrarAck(79, &comandos::ack_getMensagensKx61);
    registrarAck(113, &comandos::ack_getMensagensZolb);
    registrarAck(153, &comandos::ack_getMensagensKx71);
    registrarAck(97, &comandos::ack_inserirLayoutMacro);
    registrarAck(99, &comandos::ack_getLayoutMacro);
    registrarAck(100, &comandos::ack_getLayoutMacroDetalhe);
    registrarAck(103, &comandos::ack_getLayoutZolbAtual);
    registrarAck(115, &comandos::ack_insLayoutAvl);
    registrarAck(117, &comandos::ack_getLayoutAvl);
    registrarAck(118, &comandos::ack_getDetalheLayoutAvl);
    registrarAck(121, &comandos::ack_getLayoutAtualAvl);
}

// Answers with the saved layout's id: its own signal, then the acceptance.
int comandos::lerIdGravado(tcpClient* cliente, uint16_t nrComando, uint32_t* oid)
{
    Campos c;
    c.u32();
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " comando =%u ret =%d\n", unsigned(nrComando), ret);
        return -1;
    }
    *oid = c.u32(0);
    return 0;
}

// Lists of id, name and login (Zolb, AVL and Wrp8 layouts).
int comandos::lerListaLayouts(tcpClient* cliente, QList<uint32_t>* oids, QStringList* nomes, QStringList* logins)
{
    Campos c;
    c.u32().texto().texto();
    return lerArrays(cliente, c, [&](const Campos& e) {
        *oids << e.u32(0);
        *nomes << e.latin1(1);
        *logins << e.latin1(2);
    });
}

int comandos::ack_atualizarLayoutTeclado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_atualizarLayoutTeclado()");
    Campos c;
    c.u32();
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    emit atualizarLayoutTecladoOk(nrTicket, c.u32(0));
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getLayoutTeclado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutTeclado()");
    Campos c;
    c.u32().texto();
    QList<uint32_t> oids;
    QStringList nomes;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        oids << e.u32(0);
        nomes << e.latin1(1);
    });
    if (r != 0)
        return r;
    emit getLayoutTecladoOk(nrTicket, oids, nomes);
    return 0;
}

int comandos::ack_getDetalhesLayoutTeclado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getDetalhesLayoutTeclado()");
    Campos c;
    c.texto().u32();
    if (lerBloco(cliente, c) < 2)
        return -1;
    QStringList textos;
    if (!lerListaTextos(cliente, c.u32(1), &textos))
        return -1;
    if (textos.size() < TEXTOS_KX61) {
        SDEBUG(16, " ERRO: não conseguiu pegar as 35 msgs. pegou %d\n", int(textos.size()));
        return -1;
    }
    emit getDetalhesLayoutTecladoOk(nrTicket, c.latin1(0), textos.mid(0, 15), textos.mid(15, 15),
                                    textos.mid(30, 5));
    return 0;
}

// Message lists of the three keypad models: a block with the payload's size, then the
// texts. An empty block is an answer with nothing to tell.
int comandos::lerMensagensTeclado(tcpClient* cliente, QStringList* textos, bool* responder)
{
    *responder = false;
    Campos c;
    c.u32();
    if (lerBloco(cliente, c) < 1)
        return 0;
    if (!lerListaTextos(cliente, c.u32(0), textos))
        return 1;
    *responder = true;
    return 0;
}

int comandos::ack_getMensagensKx61(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMensagensKx61()");
    QStringList textos;
    bool responder = false;
    const int r = lerMensagensTeclado(cliente, &textos, &responder);
    if (responder)
        emit getMensagensKx61Ok(nrTicket, textos);
    return r;
}

int comandos::ack_getMensagensZolb(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMensagensZolb()");
    QStringList textos;
    bool responder = false;
    const int r = lerMensagensTeclado(cliente, &textos, &responder);
    if (responder)
        emit getMensagensZolbOk(nrTicket, textos);
    return r;
}

int comandos::ack_getMensagensKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getMensagensKx71()");
    QStringList textos;
    bool responder = false;
    const int r = lerMensagensTeclado(cliente, &textos, &responder);
    if (responder)
        emit getMensagensKx71Ok(nrTicket, textos);
    return r;
}

// ---- Zolb macro layouts

int comandos::ack_inserirLayoutMacro(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirLayoutMacro()");
    uint32_t oid = 0;
    if (lerIdGravado(cliente, nrComando, &oid) != 0)
        return -1;
    emit insLayoutMacroOk(nrTicket, oid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getLayoutMacro(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutMacro()");
    QList<uint32_t> oids;
    QStringList nomes, logins;
    const int r = lerListaLayouts(cliente, &oids, &nomes, &logins);
    if (r != 0)
        return r;
    emit getLayoutMacroOk(nrTicket, oids, nomes, logins);
    return 0;
}

int comandos::ack_getLayoutMacroDetalhe(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutMacroDetalhe()");
    Campos c;
    c.texto(TAM_CONFIGURACAO);
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " ack_getLayoutMacroDetalhe erro ret = %d\n", ret);
        return -1;
    }
    emit getLayoutMacroDetalheOk(nrTicket, c.latin1(0));
    return 0;
}

int comandos::ack_getLayoutZolbAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutZolbAtual()");
    Campos c;
    c.u32().texto().texto(TAM_CONFIGURACAO);
    if (lerBloco(cliente, c) < 3)
        return -1;
    emit getLayoutZolbAtualOk(nrTicket, c.u32(0), c.latin1(1), c.latin1(2));
    return 0;
}

// ---- AVL layouts

int comandos::ack_insLayoutAvl(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_insLayoutAvl()");
    uint32_t oid = 0;
    if (lerIdGravado(cliente, nrComando, &oid) != 0)
        return -1;
    emit insLayoutAvlOk(nrTicket, oid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getLayoutAvl(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutAvl()");
    QList<uint32_t> oids;
    QStringList nomes, logins;
    const int r = lerListaLayouts(cliente, &oids, &nomes, &logins);
    if (r != 0)
        return r;
    emit getLayoutAvlOk(nrTicket, oids, nomes, logins);
    return 0;
}

// The macro texts of an AVL layout after its block; -1 with fewer than 64.
int comandos::lerTextosAvl(tcpClient* cliente, uint32_t n, QStringList* textos)
{
    if (!lerListaTextos(cliente, n, textos))
        return -1;
    if (textos->size() < TEXTOS_AVL) {
        SDEBUG(16, "ERRO: não conseguiu pegar as msgs. Pegou %d\n", int(textos->size()));
        return -1;
    }
    return 0;
}

int comandos::ack_getDetalheLayoutAvl(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getDetalheLayoutAvl()");
    Campos c;
    c.u32().texto(TAM_NOME_AVL).u32();
    if (lerBloco(cliente, c) < 3)
        return -1;
    QStringList textos;
    if (lerTextosAvl(cliente, c.u32(2), &textos) != 0)
        return -1;
    emit getDetalheLayoutAvlOk(nrTicket, c.latin1(1), textos);
    return 0;
}

int comandos::ack_getLayoutAtualAvl(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLayoutAtualAvl()");
    Campos c;
    c.u32().texto(TAM_NOME_AVL).u32();
    if (lerBloco(cliente, c) < 3) {
        // No layout embarked on the vehicle.
        emit novoEvento(8, QVariantList{tr("Layout Atual"), tr("Nenhum layout AVL embarcado.")});
        return 0;
    }
    QStringList textos;
    if (lerTextosAvl(cliente, c.u32(2), &textos) != 0)
        return -1;
    emit getLayoutAtualAvlOk(nrTicket, c.u32(0), c.latin1(1), textos);
    return 0;
}
