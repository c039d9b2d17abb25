// Answers of the routes, polygon areas and reference points, besides the
// reference-point list: inserts, lists and the vertices of a route or an area.
#include "link/comandos.h"

#include <QList>
#include <QVector>
#include <algorithm>
#include <cstring>
#include <memory>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "platform/codificacaolocal.h"
#include "replies/cargaemarrays.h"
#include "replies/leituracadastros.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerBloco;

namespace {

// Vertices of an area arrive as raw pairs of doubles into the reply buffer.
constexpr qint64 TAM_VERTICE = 16;

// First value of the data of the pending request of this ticket; 0 when the ticket
// names no request of this code or its data is empty.
uint32_t idDoPedido(cliConf* conf, uint16_t nrTicket, uint16_t nrComando)
{
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.comando != nrComando)
        return 0;
    const QVariantList dados = pedido.dados.toList();
    return dados.isEmpty() ? 0 : dados.first().toUInt();
}

// A block with the new id; -1 (logged) without it.
int lerIdNovo(tcpClient* cliente, uint32_t* id)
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

} // namespace

void comandos::registrarRotasAreas()
{
    for (uint16_t c : {23, 110, 268})
        registrarAck(c, &comandos::ack_inserirRota);
    registrarAck(26, &comandos::ack_getRota);
    registrarAck(27, &comandos::ack_getPontosRota);
    registrarAck(32, &comandos::ack_inserirArea);
    registrarAck(410, &comandos::ack_getArea);
    registrarAck(36, &comandos::ack_getPontosArea);
    registrarAck(38, &comandos::ack_inserirPontoReferencia);
    registrarAck(112, &comandos::ack_getPontoReferencia);
}

int comandos::ack_inserirRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirRota()");
    uint32_t rotoid = 0;
    if (lerIdNovo(cliente, &rotoid) != 0)
        return -1;
    conf->gravacoes()->anotarIdNovo(nrTicket, rotoid);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getRota()");
    conf->limparRotas();
    Campos c;
    c.u32().texto().u32().u16().u16().texto();
    cliConf* cache = conf;
    const int ret = leituraCadastros::gravarArrays(cliente, conf, c, [cache](const Campos& e) {
        // The name as the route forms send it: the service's 8-bit encoding.
        cache->insRota(e.u32(0), deLocal8Bit(e.latin1(1).toLatin1()), e.u32(2), static_cast<uint16_t>(e.inteiro(3)),
                       static_cast<uint16_t>(e.inteiro(4)), e.latin1(5));
    });
    if (ret != 0)
        return ret;
    emit getRotasOk(nrTicket);
    return 0;
}

int comandos::ack_getPontosRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_getPontosRota()");
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    // Read a few arrays a pass, each stored in one transaction as it is read, so live events
    // are handled between the passes of a long route (they touch no route point). The points
    // also go to the map as read, highest index first as the cache lists them, so it need not
    // read them back. The index is 16 bits on the wire: a route longer than that counts on
    // past 65535 where the index wraps from 65535 to 0.
    struct Leitura
    {
        Campos registro;
        QVector<qint64> indices;
        QVector<ponto> lote;
        QList<ponto> pontos;
        qint64 base = 0;
        int anterior = -1;
        bool crescente = true;
    };
    auto l = std::make_shared<Leitura>();
    l->registro.u16().texto().u32().real().real();
    cliConf* cache = conf;
    const auto porArray = [l, cache](tcpClient* c) {
        if (!leituraArrays::abrirArray(c))
            return false;
        l->lote.clear();
        const int inicio = l->indices.size();
        leituraArrays::percorrerArray(c, l->registro, [&l](const Campos& e) {
            const int indice = static_cast<uint16_t>(e.inteiro(0));
            if (l->anterior == 0xFFFF && indice == 0)
                l->base += 0x10000;
            const qint64 completo = l->base + indice;
            if (!l->indices.isEmpty() && completo <= l->indices.last())
                l->crescente = false;
            l->anterior = indice;
            l->indices.append(completo);
            ponto p(e.real(4), e.real(3));
            p.descricao = e.latin1(1);
            p.raio = e.u32(2);
            l->lote.append(p);
        });
        cache->insPontosRota(l->indices.mid(inicio), l->lote);
        for (const ponto& p : qAsConst(l->lote))
            l->pontos.prepend(p);
        return true;
    };
    const auto fim = [this, l, cache, nrTicket, nrComando](bool lido) {
        if (!lido)
            return 1;
        if (!l->crescente) {
            // Not in index order: as the cache lists them, highest index first (the list
            // holds them last read first).
            const int n = l->indices.size();
            QVector<int> ordem(n);
            for (int i = 0; i < n; ++i)
                ordem[i] = i;
            std::stable_sort(ordem.begin(), ordem.end(),
                             [&l, n](int a, int b) { return l->indices.at(n - 1 - a) > l->indices.at(n - 1 - b); });
            QList<ponto> ordenados;
            ordenados.reserve(n);
            for (int i : qAsConst(ordem))
                ordenados.append(l->pontos.at(i));
            l->pontos = ordenados;
        }
        cache->guardarPontosRotaRecebidos(nrTicket, l->pontos);
        l->pontos = QList<ponto>();
        emit getPontosRotaOk(nrTicket, idDoPedido(conf, nrTicket, nrComando));
        emit comandoAceito(nrComando, nrTicket);
        return 0;
    };
    return cargaEmArrays::decodificarArrays(cliente, true, arrays, porArray, fim);
}

int comandos::ack_inserirArea(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirArea()");
    uint32_t areoid = 0;
    if (lerIdNovo(cliente, &areoid) != 0)
        return -1;
    conf->gravacoes()->anotarIdNovo(nrTicket, areoid);
    emit inserirAreaOk(areoid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getArea(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getArea()");
    conf->limparAreas();
    Campos c;
    c.u32().texto().u16().texto().texto().u32().u32();
    cliConf* cache = conf;
    const int ret = leituraCadastros::gravarArrays(cliente, conf, c, [cache](const Campos& e) {
        cache->insArea(e.i32(0), e.latin1(1), static_cast<uint16_t>(e.inteiro(2)), e.latin1(3), e.latin1(4),
                       e.u32(5) ? 1 : 0, e.u32(6));
    });
    if (ret != 0)
        return ret;
    emit getAreasOk(nrTicket);
    return 0;
}

int comandos::ack_getPontosArea(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_getPontosArea()");
    Campos c;
    c.u32();
    const int ret = lerBloco(cliente, c);
    if (ret < 1) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    const qint64 n = c.u32(0);
    // A count above the reply buffer is read off the connection and refused.
    if (!leituraArrays::lerBruto(cliente, cliente->getBufferRecepcao(), tcpClient::TAM_BUFFER, n))
        return -1;
    QList<double> latitudes;
    QList<double> longitudes;
    const uint8_t* bytes = cliente->getBufferRecepcao();
    for (qint64 i = 0; i + TAM_VERTICE <= n; i += TAM_VERTICE) {
        double longitude = 0;
        double latitude = 0;
        std::memcpy(&longitude, bytes + i, sizeof longitude);
        std::memcpy(&latitude, bytes + i + 8, sizeof latitude);
        longitudes.append(longitude);
        latitudes.append(latitude);
    }
    emit getPontosAreaOk(nrTicket, idDoPedido(conf, nrTicket, nrComando), latitudes, longitudes);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_inserirPontoReferencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirPontoReferencia()");
    uint32_t poreoid = 0;
    if (lerIdNovo(cliente, &poreoid) != 0)
        return -1;
    conf->gravacoes()->anotarIdNovo(nrTicket, poreoid);
    emit inserirPontoReferenciaOk(poreoid, nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getPontoReferencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getPontoReferencia()");
    Campos c;
    c.texto();
    const int ret = lerBloco(cliente, c);
    if (ret < 1)
        SDEBUG(16, " ack_getPontoReferencia ret = %d\n", ret);
    emit getPontoReferenciaOk(nrTicket, c.latin1(0));
    return 0;
}
