#include "link/supervisaoenlace.h"

supervisaoEnlace::Leitura supervisaoEnlace::ler(bool conectado, qint64 agora, qint64 ultimoDado,
                                                qint64 quadroDesde, qint64 pedidoDesde, qint64 limiteSilencio,
                                                bool semDadosDesdeAbandono)
{
    Leitura l;
    if (!conectado)
        return l;
    l.estado = Vivo;
    // A frame cut short says more than a request still unanswered behind it.
    const qint64 quadro = quadroDesde >= 0 ? agora - quadroDesde : -1;
    const qint64 pedido = pedidoDesde >= 0 ? agora - pedidoDesde : -1;
    if (quadro > LIMITE_ESPERA) {
        l.estado = Aguardando;
        l.espera = QuadroIncompleto;
        l.segundos = int(quadro / 1000);
        return l;
    }
    if (pedido > LIMITE_ESPERA) {
        l.estado = Aguardando;
        l.espera = PedidoSemResposta;
        l.segundos = int(pedido / 1000);
        return l;
    }
    const qint64 silencio = ultimoDado >= 0 ? agora - ultimoDado : -1;
    if ((limiteSilencio > 0 && silencio > limiteSilencio) || (semDadosDesdeAbandono && silencio >= 0)) {
        l.estado = Silencioso;
        l.segundos = int(silencio / 1000);
    }
    return l;
}
