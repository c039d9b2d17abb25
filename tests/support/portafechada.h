#ifndef PORTAFECHADA_H
#define PORTAFECHADA_H

// A loopback port that refuses connections for as long as the object lives. A socket is
// bound to it without listening, so no other test can take the port in the meantime (a
// port freed by closing a listener can be handed to someone else at once).

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class PortaFechada
{
public:
    PortaFechada()
    {
        descritor = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        endereco.sin_port = 0;
        socklen_t tamanho = sizeof(endereco);
        if (descritor >= 0 && ::bind(descritor, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)) == 0
            && ::getsockname(descritor, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0)
            numero = ntohs(endereco.sin_port);
    }
    ~PortaFechada()
    {
        if (descritor >= 0)
            ::close(descritor);
    }
    PortaFechada(const PortaFechada&) = delete;
    PortaFechada& operator=(const PortaFechada&) = delete;

    // 0 when no port could be held.
    quint16 porta() const { return numero; }

private:
    int descritor = -1;
    quint16 numero = 0;
};

#endif
