#ifndef SUPERVISAOENLACE_H
#define SUPERVISAOENLACE_H

#include <QtGlobal>

// What the operator is told about one connection, worked out from the times the
// connection keeps (milliseconds of one monotonic clock; -1 where there is none).
struct supervisaoEnlace
{
    enum Estado { Desligado, Vivo, Aguardando, Silencioso, Perdido };
    // What a waiting connection waits for.
    enum Espera { NadaEsperado, QuadroIncompleto, PedidoSemResposta };

    // Longest a frame may stay incomplete, or a request unanswered, before the
    // connection is shown waiting (ms).
    static constexpr qint64 LIMITE_ESPERA = 5000;

    struct Leitura
    {
        Estado estado = Desligado;
        Espera espera = NadaEsperado;
        // How long the connection has been waiting or silent (whole seconds).
        int segundos = 0;
        bool operator==(const Leitura& o) const
        {
            return estado == o.estado && espera == o.espera && segundos == o.segundos;
        }
        bool operator!=(const Leitura& o) const { return !(*this == o); }
    };

    // agora: now; ultimoDado: last byte or whole frame that came (or the login's start);
    // quadroDesde: when the frame still incomplete last got a byte or progressed;
    // pedidoDesde: the oldest request still unanswered; limiteSilencio: ms without data
    // before the connection is silent, 0 for no watch; semDadosDesdeAbandono: a request
    // was given up and nothing came since it was sent, so the connection is silent
    // whatever the limit.
    static Leitura ler(bool conectado, qint64 agora, qint64 ultimoDado, qint64 quadroDesde, qint64 pedidoDesde,
                       qint64 limiteSilencio, bool semDadosDesdeAbandono = false);
};

#endif // SUPERVISAOENLACE_H
