// The record each drawing tool of the map edits: where an edit begins and ends, Salvar
// while a save is unanswered, and what the service's answers to saves and deletes of the
// records the map draws change on it.
#include "map/smapa.h"

#include <QAction>
#include <cmath>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "map/graphicsitens.h"
#include "map/servmapa.h"
#include "widgets/esperagravacao.h"

// A drawing starts: every edit ends, a route under edit leaves the map.
void sMapa::limparEdicao()
{
    for (int t = 0; t < edicoesMapa::Quantidade; ++t)
        iniciarEdicao(edicoesMapa::Tipo(t));
}

void sMapa::iniciarEdicao(edicoesMapa::Tipo tipo, uint32_t id, const QString& nome, uint32_t raio)
{
    const uint32_t rotaAntes = edicoes.id(edicoesMapa::Rota);
    edicoes.iniciar(tipo, id, nome, raio);
    if (tipo == edicoesMapa::Rota && rotaAntes != 0 && rotaAntes != id)
        removerPontosRota();
    atualizarSalvar();
}

edicoesMapa::Tipo sMapa::ferramentaAtual() const
{
    if (actDesenharRota->isChecked())
        return edicoesMapa::Rota;
    if (actDesenharArea->isChecked())
        return edicoesMapa::Area;
    if (actDesenharPontoReferencia->isChecked())
        return edicoesMapa::PontoReferencia;
    if (actDesenharAreaYmr->isChecked())
        return edicoesMapa::AreaYmr;
    return edicoesMapa::Quantidade;
}

bool sMapa::salvandoEdicao(edicoesMapa::Tipo tipo) const
{
    const int ticket = edicoes.de(tipo).ticket;
    return ticket >= 0 && conf->gravacoes()->doTicket(static_cast<uint16_t>(ticket));
}

void sMapa::atualizarSalvar()
{
    const edicoesMapa::Tipo tipo = ferramentaAtual();
    const bool esperando = tipo != edicoesMapa::Quantidade && salvandoEdicao(tipo);
    if (esperando == !actSalvar->isEnabled())
        return;
    actSalvar->setEnabled(!esperando);
    actSalvar->setToolTip(esperando ? esperaGravacao::texto() : actSalvar->text());
}

// The edit of a point or Ymr area in its dialog ended (saved or not): with the tool's drawing
// on, what it draws next is a new one; else nothing stays in hand.
void sMapa::encerrarEdicaoRetangulo(edicoesMapa::Tipo tipo, uint32_t serie)
{
    if (edicoes.de(tipo).serie != serie)
        return;
    if (tipo == edicoesMapa::PontoReferencia) {
        if (actDesenharPontoReferencia->isChecked()) {
            iniciaPontoReferencia();
        } else {
            delete imagemPontoReferencia;
            imagemPontoReferencia = nullptr;
            ++geracaoDesenho;
        }
    } else if (tipo == edicoesMapa::AreaYmr) {
        if (actDesenharAreaYmr->isChecked()) {
            iniciaAreaYmr();
        } else {
            delete imagemAreaYmr;
            imagemAreaYmr = nullptr;
            ++geracaoDesenho;
        }
    }
    iniciarEdicao(tipo);
    cena->advance();
}

namespace {

template <typename T, typename Id>
T* itemDe(const QList<T*>& itens, uint32_t id, Id idDe)
{
    for (T* i : itens)
        if (idDe(i) == id)
            return i;
    return nullptr;
}

} // namespace

// An update of a route, point or Ymr area this map sent: the cache takes it when the service
// accepts it, and the map shows it; refused or lost, nothing changed.
void sMapa::gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket)
{
    const bool aceita = resultado == gravacoesPendentes::Aceita;
    if (aceita && id == 0)
        edicoes.inserido(ticket, conf->gravacoes()->idInserido(ticket));
    edicoes.respondida(ticket);
    const sMapaServidor* s = servMapaAtual;
    if (tipo == tiposMapa::rota() && rotasEnviadas.contains(ticket)) {
        const QVariantList r = rotasEnviadas.take(ticket);
        if (aceita && id != 0) {
            conf->atuRota(id, r.value(0).toString(), r.value(1).toUInt(), static_cast<uint16_t>(r.value(2).toUInt()));
            // The route registers list it as the cache holds it now.
            emit conf->carregaRotas();
        }
    } else if (tipo == tiposMapa::pontoReferencia() && pontosEnviados.contains(ticket)) {
        const dadosPontoReferencia p = pontosEnviados.take(ticket);
        if (!aceita || p.getPoreoid() != id)
            return;
        conf->insPontoReferencia(p);
        // The point registers list it as the cache holds it now.
        emit conf->carregaPontosReferencia();
        graphicsImagemPontoReferencia* r = itemDe(lstPontosReferencia, id, [](graphicsImagemPontoReferencia* i) {
            return i->pore.getPoreoid();
        });
        if (r && coordenadaNoMapa(p.getPorelatitude1(), p.getPorelongitude1())
            && coordenadaNoMapa(p.getPorelatitude2(), p.getPorelongitude2())) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            grauParaPixel(p.getPorelatitude1(), p.getPorelongitude1(), s->CX, s->CY, s->Z, x1, y1);
            grauParaPixel(p.getPorelatitude2(), p.getPorelongitude2(), s->CX, s->CY, s->Z, x2, y2);
            r->pore = p;
            r->setRect(x1, y1, std::abs(x1 - x2), std::abs(y1 - y2));
            cena->advance();
        }
    } else if (tipo == tiposMapa::areaYmr() && areasYmrEnviadas.contains(ticket)) {
        const dadosAreaYmr a = areasYmrEnviadas.take(ticket);
        if (!aceita || a.getAreymroid() != id)
            return;
        conf->remAreaYmr(id);
        conf->insAreaYmr(id, a.getAreymrnome(), a.getAreymrdescricao(), a.getAreymrlatitude1(),
                         a.getAreymrlongitude1(), a.getAreymrlatitude2(), a.getAreymrlongitude2(), a.getAreymrlogin(),
                         a.getAreymrdt_alteracao(), a.getAreymrregra(), a.getAreymrclasse());
        graphicsImagemAreaYmr* r =
            itemDe(lstAreasYmr, id, [](graphicsImagemAreaYmr* i) { return i->areaYmr.getAreymroid(); });
        if (r && coordenadaNoMapa(a.getAreymrlatitude1(), a.getAreymrlongitude1())
            && coordenadaNoMapa(a.getAreymrlatitude2(), a.getAreymrlongitude2())) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            grauParaPixel(a.getAreymrlatitude1(), a.getAreymrlongitude1(), s->CX, s->CY, s->Z, x1, y1);
            grauParaPixel(a.getAreymrlatitude2(), a.getAreymrlongitude2(), s->CX, s->CY, s->Z, x2, y2);
            r->areaYmr = a;
            r->setRect(x1, y1, std::abs(x1 - x2), std::abs(y1 - y2));
            cena->advance();
        }
    }
}

// A record the service deleted leaves the map at once; an edit of it ends, so nothing is
// saved to the deleted id.
void sMapa::excluidoNoServico(const QString& tipo, uint32_t id)
{
    if (id == 0)
        return;
    if (tipo == tiposMapa::rota()) {
        if (edicoes.id(edicoesMapa::Rota) == id)
            iniciarEdicao(edicoesMapa::Rota);
        if (rotaMostrada == id)
            removerPontosRota();
    } else if (tipo == tiposMapa::area()) {
        for (int i = 0; i < lstAreas.size(); ++i)
            if (lstAreas.at(i)->areoid == id)
                delete lstAreas.takeAt(i--);
        cena->advance();
    } else if (tipo == tiposMapa::pontoReferencia()) {
        for (int i = 0; i < lstPontosReferencia.size(); ++i)
            if (lstPontosReferencia.at(i)->pore.getPoreoid() == id)
                delete lstPontosReferencia.takeAt(i--);
        if (edicoes.id(edicoesMapa::PontoReferencia) == id)
            encerrarEdicaoRetangulo(edicoesMapa::PontoReferencia, edicoes.de(edicoesMapa::PontoReferencia).serie);
        cena->advance();
    } else if (tipo == tiposMapa::areaYmr()) {
        for (int i = 0; i < lstAreasYmr.size(); ++i)
            if (lstAreasYmr.at(i)->areaYmr.getAreymroid() == id)
                delete lstAreasYmr.takeAt(i--);
        if (edicoes.id(edicoesMapa::AreaYmr) == id)
            encerrarEdicaoRetangulo(edicoesMapa::AreaYmr, edicoes.de(edicoesMapa::AreaYmr).serie);
        cena->advance();
    }
}
