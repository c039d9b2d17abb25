// Tooltips of the map view and the coordinates under the pointer.
#include "map/graphicsviewmapa.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include "state/cliconf.h"
#include "core/funcoes.h"
#include "map/graphicsitens.h"
#include "map/smapa.h"

namespace {

const int MAX_PROXIMOS = 10;

} // namespace

// Only the ten nearest are kept while walking the list; ties keep the list's order.
QString graphicsViewMapa::veiculosProximos(double latitude, double longitude, const QString& unidade)
{
    QVector<double> distancias;
    QStringList linhas;
    distancias.reserve(MAX_PROXIMOS + 1);
    const QList<QStringList> veiculos = conf ? conf->getVeiculosProximos() : QList<QStringList>();
    for (const QStringList& v : veiculos) {
        if (v.size() <= 2)
            continue;
        const double km = distanciaEntrePontos(latitude, longitude, v.at(1).toDouble(), v.at(2).toDouble()) / 1000.0;
        if (distancias.size() == MAX_PROXIMOS && !(km < distancias.last()))
            continue;
        int i = 0;
        while (i < distancias.size() && !(distancias.at(i) > km))
            ++i;
        distancias.insert(i, km);
        linhas.insert(i, v.at(0) + QLatin1Char(' ') + QString::number(km) + unidade);
        if (distancias.size() > MAX_PROXIMOS) {
            distancias.removeLast();
            linhas.removeLast();
        }
    }
    return linhas.join(QString());
}

// The same 1 by 1 pixel square itemAt tests the items with, in the layer's coordinates.
graphicsImagemVeiculo* graphicsViewMapa::veiculoEm(const QPoint& p) const
{
    QGraphicsItem* item = itemAt(p);
    if (!item || item->type() != QGraphicsItem::UserType + TIPO_VEICULO)
        return nullptr;
    QPainterPath quadrado;
    quadrado.addRect(viewportTransform().inverted().mapRect(QRectF(p.x(), p.y(), 1, 1)));
    return static_cast<graphicsCamadaVeiculos*>(item)->veiculoEm(item->mapFromScene(quadrado));
}

// The event's position is in the viewport: the item is taken there, the coordinates are
// those of the scene pixel under it.
void graphicsViewMapa::eventoToolTip(QHelpEvent* evento)
{
    const QPoint naVista = evento->pos();
    const QPoint p = naVista + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (mapa)
        mapa->exibirCoordenadas(p.x(), p.y());
    QGraphicsItem* item = itemAt(naVista);
    if (!item)
        return;
    const QString cabecalho = tr("\n\nVeí\u00ad" "culos Próximos:\n");
    QString texto;
    switch (item->type() - QGraphicsItem::UserType) {
    case TIPO_PONTO_ROTA: {
        auto* v = static_cast<graphicsPontoLinhas*>(item);
        texto = v->nome + QLatin1Char('\n') + latitudeGMS(v->ponto::y) + QLatin1Char(' ') + longitudeGMS(v->ponto::x);
        break;
    }
    case TIPO_LINHA_DISTANCIA:
        texto = static_cast<graphicsLinhaDistancia*>(item)->texto;
        break;
    case TIPO_PONTO_DISTANCIA:
        texto = textoDistanciaTotal;
        break;
    case TIPO_PONTO_REFERENCIA: {
        const dadosPontoReferencia& r = static_cast<graphicsImagemPontoReferencia*>(item)->pore;
        texto = r.getPorenome() + QLatin1Char('\n') + r.getPoredescricao() + cabecalho
                + veiculosProximos((r.getPorelatitude1() + r.getPorelatitude2()) / 2,
                                   (r.getPorelongitude1() + r.getPorelongitude2()) / 2, QStringLiteral("km\n"));
        break;
    }
    case TIPO_AREA:
        texto = static_cast<graphicsImagemArea*>(item)->legenda;
        break;
    case TIPO_VEICULO: {
        const graphicsImagemVeiculo* v = veiculoEm(naVista);
        if (!mapa || !v)
            return;
        texto = mapa->descricaoVeiculo(v);
        break;
    }
    case TIPO_AREA_YMR: {
        const dadosAreaYmr& a = static_cast<graphicsImagemAreaYmr*>(item)->areaYmr;
        texto = a.getAreymrnome() + QLatin1Char('\n') + a.getAreymrdescricao() + cabecalho
                + veiculosProximos((a.getAreymrlatitude1() + a.getAreymrlatitude2()) / 2,
                                   (a.getAreymrlongitude1() + a.getAreymrlongitude2()) / 2, QStringLiteral(" km\n"));
        break;
    }
    default:
        return;
    }
    QToolTip::showText(evento->globalPos(), texto);
}
