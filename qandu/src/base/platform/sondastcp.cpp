#include "platform/sondastcp.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

bool ligarSondasTcp(qintptr descritor, int ocioso, int intervalo, int quantidade)
{
    if (descritor < 0 || ocioso <= 0 || intervalo <= 0 || quantidade <= 0)
        return false;
    const int fd = int(descritor);
    const int sim = 1;
    bool ok = setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &sim, sizeof sim) == 0;
    ok = setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &ocioso, sizeof ocioso) == 0 && ok;
    ok = setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &intervalo, sizeof intervalo) == 0 && ok;
    ok = setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &quantidade, sizeof quantidade) == 0 && ok;
    // Data written to a peer that stopped acknowledging it gives up on the same limit.
    const unsigned int limite = unsigned(ocioso + intervalo * quantidade) * 1000u;
    ok = setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &limite, sizeof limite) == 0 && ok;
    return ok;
}
