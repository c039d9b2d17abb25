// Answers of the spoken route guidance: layouts, their groups, the points and areas of
// each group, entry and exit messages, custom phrases, the arrows of an area and the
// vehicles that carry a layout. Nothing is cached: each answer is one record handed
// to its receivers, valid during the signal.
#include "link/comandos.h"

#include <cstring>

#include "core/sdebug.h"
#include "link/registroswire.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerBloco;

namespace {

constexpr size_t TAM_TIPO_AREA = 50;
constexpr int CAMPOS_GRUPO = 14;

// id, layout, name, then the ten actions in the order the actions request sends
// them, and the rule.
void camposGrupo(Campos& c)
{
    c.u32().u32().texto();
    for (int i = 0; i < 11; ++i)
        c.u32();
}

grupoRotograma grupoDe(const Campos& e)
{
    grupoRotograma g;
    g.id = e.u32(0);
    g.idLayout = e.u32(1);
    g.nome = e.utf8(2);
    g.velEntradaSeco = e.u32(3);
    g.velEntradaChuva = e.u32(4);
    g.tempoAtivar = e.u32(5);
    g.audioEntrar = e.u32(6);
    g.limiteVelocidadeEntrada = e.u32(7);
    g.velSaidaSeco = e.u32(8);
    g.velSaidaChuva = e.u32(9);
    g.audioSair = e.u32(10);
    g.limiteVelocidadeSaida = e.u32(11);
    g.restaurarConfPadrao = static_cast<uint8_t>(e.u32(12));
    g.regra = static_cast<uint8_t>(e.u32(13));
    return g;
}

// Arrow element; the direction keeps its first three characters.
struct SetaWire
{
    areaSeta seta;
    Destino destino[14] = {Destino(seta.id),          Destino(seta.direcao),         Destino(seta.idSeta),
                           Destino(seta.angulo),      Destino(seta.velocidadeSeco),  Destino(seta.velocidadeChuva),
                           Destino(seta.espera),      Destino(seta.audio),           Destino(seta.valor),
                           Destino(seta.marca),       Destino(seta.valores[0]),      Destino(seta.valores[1]),
                           Destino(seta.valores[2]),  Destino(seta.valores[3])};

    SetaWire() = default;
    SetaWire(const SetaWire&) = delete;
    SetaWire& operator=(const SetaWire&) = delete;
    const Destino* destinos() const { return destino; }
    int quantidade() const { return 14; }
    void limpar()
    {
        const areaSeta vazia;
        seta = vazia;
    }
};

// Layouts by id, from UTF-8 names; a repeated id keeps the later name.
int lerLayouts(tcpClient* cliente, MapIntStr* layouts)
{
    Campos c;
    c.u32().texto();
    return lerArrays(cliente, c, [layouts](const Campos& e) { layouts->insert(e.i32(0), e.utf8(1)); });
}

} // namespace

void comandos::registrarRotograma()
{
    registrarAck(394, &comandos::ack_getRotogramas);
    registrarAck(459, &comandos::ack_getLayoutRotograma);
    registrarAck(395, &comandos::ack_getGruposRotograma);
    registrarAck(397, &comandos::ack_iuLayoutRotograma);
    registrarAck(378, &comandos::ack_iuGrupoRotograma);
    registrarAck(379, &comandos::ack_iuGrupoRotograma);
    registrarAck(414, &comandos::ack_getPontosAreasRotograma);
    registrarAck(399, &comandos::ack_getMensagensRotogramas);
    registrarAck(446, &comandos::ack_getFrase);
    registrarAck(452, &comandos::ack_getAreaSetas);
    registrarAck(454, &comandos::ack_getLayoutRotogramaEmbarcado);
}

int comandos::ack_getRotogramas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getRotogramas()");
    MapIntStr layouts;
    if (lerLayouts(cliente, &layouts) != 0)
        return 1;
    emit getRotogramasOk(layouts);
    return 0;
}

int comandos::ack_getLayoutRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getLayoutRotograma()");
    MapIntStr layouts;
    if (lerLayouts(cliente, &layouts) != 0)
        return 1;
    emit getLayoutRotogramaOK(layouts);
    return 0;
}

int comandos::ack_getGruposRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getGruposRotograma()");
    Campos c;
    camposGrupo(c);
    GruposRotograma grupos;
    if (lerArrays(cliente, c, [&grupos](const Campos& e) {
            const grupoRotograma g = grupoDe(e);
            grupos.insert(g.id, g);
        }) != 0)
        return 1;
    emit getGruposRotogramaOk(grupos);
    return 0;
}

int comandos::ack_iuLayoutRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_iuLayoutRotograma()");
    Campos c;
    c.u32().texto();
    if (lerBloco(cliente, c) == 2)
        emit iuLayoutRotogramaOk(c.u32(0), c.utf8(1));
    return 0;
}

int comandos::ack_iuGrupoRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_iuGrupoRotograma()");
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    Campos c;
    camposGrupo(c);
    for (int i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        // Only the first element of each array is the saved group.
        c.limpar();
        if (cliente->get_next_element(c.destinos(), c.quantidade()) >= CAMPOS_GRUPO) {
            grupoRotograma grupo = grupoDe(c);
            emit iuGrupoRotogramaOk(grupo);
        }
    }
    return 0;
}

int comandos::ack_getPontosAreasRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getPontosAreasRotograma()");
    Campos c;
    c.u32().u32().u8().texto(TAM_TIPO_AREA);
    QList<RelacaoGrupoPontoArea> lista;
    if (lerArrays(cliente, c, [&lista](const Campos& e) {
            RelacaoGrupoPontoArea r;
            r.idGrupo = e.u32(0);
            r.idItem = e.u32(1);
            r.tipo = static_cast<char>(e.inteiro(2));
            r.tipoArea = e.utf8(3);
            lista << r;
        }) != 0)
        return 1;
    emit getPontosAreasRotogramaOk(lista);
    return 0;
}

int comandos::ack_getMensagensRotogramas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getMensagensRotogramas()");
    Campos c;
    c.u32().u8().texto();
    MapIntStr entrada;
    MapIntStr saida;
    if (lerArrays(cliente, c, [&](const Campos& e) {
            const char uso = static_cast<char>(e.inteiro(1));
            if (uso == 'R' || uso == 'C')
                entrada.insert(e.i32(0), e.latin1(2));
            if (uso == 'r' || uso == 'C')
                saida.insert(e.i32(0), e.latin1(2));
        }) != 0)
        return 1;
    emit getMensagensRotogramasOk(entrada, saida);
    return 0;
}

int comandos::ack_getFrase(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_getFrase()");
    Campos c;
    c.u32().texto().texto().texto();
    QList<stFrase> frases;
    if (lerArrays(cliente, c, [&frases](const Campos& e) {
            stFrase f;
            f.id = e.i32(0);
            f.status = e.latin1(1);
            f.titulo = e.latin1(2);
            f.frase = e.latin1(3);
            frases << f;
        }) != 0)
        return 1;
    emit getFraseOk(nrTicket, frases);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getAreaSetas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getAreaSetas()");
    uint8_t arrays = 0;
    if (!leituraArrays::lerQuantidadeArrays(cliente, &arrays))
        return 1;
    SetaWire registro;
    QList<areaSeta> setas;
    for (int i = 0; i < arrays; ++i) {
        if (!leituraArrays::abrirArray(cliente))
            return 1;
        leituraArrays::percorrerArray(cliente, registro, [&setas](const SetaWire& s) { setas << s.seta; });
    }
    emit getAreaSetasOK(setas);
    return 0;
}

int comandos::ack_getLayoutRotogramaEmbarcado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getLayoutRotogramaEmbarcado()");
    Campos c;
    c.u32().texto().texto().u32().u32().u32().u32();
    QMap<uint32_t, rotogramaEmbarque> embarques;
    if (lerArrays(cliente, c, [&embarques](const Campos& e) {
            rotogramaEmbarque r;
            r.texto1 = e.utf8(1);
            r.texto2 = e.utf8(2);
            r.valor1 = e.u32(3);
            r.valor2 = e.u32(4);
            r.valor3 = e.u32(5);
            r.valor4 = e.u32(6);
            embarques.insert(e.u32(0), r);
        }) != 0)
        return 1;
    emit getRotogramaEmbarqueOk(embarques);
    return 0;
}
