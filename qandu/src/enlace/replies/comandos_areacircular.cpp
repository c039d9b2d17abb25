// Answers of the circular areas, the access data of the web map pages and the
// smallest area the service accepts.
#include "link/comandos.h"

#include <QByteArray>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "state/transacaocache.h"
#include "link/tcpclient.h"
#include "replies/leituracadastros.h"

using leituraArrays::Campos;
using leituraArrays::lerBloco;

namespace {

constexpr size_t TAM_CURTO = 32;

// A decimal number written with '.', whatever the locale; 0 when it is not one.
double numeroTexto(const Campos& c, int i)
{
    return c.latin1(i).toLatin1().toDouble();
}

// Login, key and address of a web page. The key opens the page: it is never logged.
bool lerAcessoPagina(tcpClient* cliente, uint32_t* login, QString* chave, QString* url)
{
    Campos c;
    c.u32().texto().texto();
    if (lerBloco(cliente, c) < 3)
        return false;
    *login = c.u32(0);
    *chave = c.latin1(1);
    *url = c.latin1(2);
    return true;
}

} // namespace

void comandos::registrarAreaCircular()
{
    registrarAck(411, &comandos::ack_getAreaCircular);
    registrarAck(413, &comandos::ack_autenticacaoAreaOnline);
    registrarAck(455, &comandos::ack_autenticacaoAreaSetas);
    registrarAck(457, &comandos::ack_getAreaMinima);
}

int comandos::ack_getAreaCircular(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAreaCircular()");
    conf->limparAreasCircular();
    Campos c;
    c.u32().texto().texto().texto(TAM_CURTO).texto(TAM_CURTO).texto(TAM_CURTO).texto().texto(TAM_CURTO).u32().u32();
    // The texts are cleared after each element; the three numbers carry over.
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    for (int i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        transacaoCache transacao(conf);
        while (cliente->get_next_element(c.destinos(), c.quantidade()) != -1) {
            conf->insAreaCircular(c.u32(0), c.latin1(1), c.latin1(2), numeroTexto(c, 3), numeroTexto(c, 4),
                                  numeroTexto(c, 5), c.latin1(6), c.latin1(7), c.u32(8), c.u32(9));
            c.limparTextos();
        }
    }
    emit getAreaCircularOk(nrTicket);
    return 0;
}

int comandos::ack_autenticacaoAreaOnline(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_autenticacaoAreaOnline()");
    uint32_t login = 0;
    QString chave;
    QString url;
    if (!lerAcessoPagina(cliente, &login, &chave, &url))
        return 1;
    emit autenticacaoAreaOnlineOk(nrTicket, login, chave, url);
    return 0;
}

int comandos::ack_autenticacaoAreaSetas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_autenticacaoAreaSetas()");
    uint32_t login = 0;
    QString chave;
    QString url;
    if (!lerAcessoPagina(cliente, &login, &chave, &url))
        return 1;
    emit autenticacaoAreaSetasOk(nrTicket, login, chave, url);
    return 0;
}

int comandos::ack_getAreaMinima(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getAreaMinima()");
    Campos c;
    c.u32().u32();
    if (lerBloco(cliente, c) < 2)
        return 1;
    emit getAreaMinimaOk(c.u32(1));
    return 0;
}
