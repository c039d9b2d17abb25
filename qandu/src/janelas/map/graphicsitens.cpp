#include "map/graphicsitens.h"

#include <QBrush>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "core/sdebug.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"

namespace {

// A coordinate that is not a number or lies absurdly far from the map lands this far
// outside it, where no integer arithmetic on it overflows.
constexpr double DESLOCAMENTO_MAXIMO = 1.0e9;

int deslocamento(double pixels)
{
    if (std::isnan(pixels))
        return static_cast<int>(DESLOCAMENTO_MAXIMO);
    return static_cast<int>(std::max(-DESLOCAMENTO_MAXIMO, std::min(DESLOCAMENTO_MAXIMO, pixels)));
}

} // namespace

int pixelX(double longitude, double cx, uint64_t zoom)
{
    const double vao = static_cast<double>(zoom) / 89500.0;
    return 300 - deslocamento((cx - longitude) * 600.0 / vao);
}

int pixelY(double latitude, double cy, uint64_t zoom)
{
    const double vao = static_cast<double>(zoom) / 114500.0;
    return deslocamento((cy - latitude) * 600.0 / vao) + 300;
}

bool coordenadaNoMapa(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::fabs(latitude) <= 90.0
           && std::fabs(longitude) <= 180.0;
}

graphicsLinha::graphicsLinha(QGraphicsScene* cena, graphicsViewMapa* view) : viewMapa(view)
{
    if (cena)
        cena->addItem(this);
}

graphicsLinha::~graphicsLinha() = default;

QRectF graphicsLinha::boundingRect() const
{
    const QLineF l = line();
    const QPen caneta = pen();
    if (l == QLineF() || caneta.widthF() <= 0.0 || caneta.style() == Qt::NoPen)
        return QGraphicsLineItem::boundingRect();
    const double comprimento = l.length();
    // A line of no length strokes to nothing.
    if (comprimento <= 0.0)
        return QRectF(l.p1(), l.p2()).normalized();
    const double metade = caneta.widthF() / 2.0;
    if (caneta.capStyle() == Qt::RoundCap)
        return QRectF(l.p1(), l.p2()).normalized().adjusted(-metade, -metade, metade, metade);
    // The stroke is a rectangle around the line, as wide as the pen; a square cap
    // carries it half the pen's width past each end.
    const QPointF u = (l.p2() - l.p1()) * (metade / comprimento);
    const QPointF n(-u.y(), u.x());
    const QPointF alem = caneta.capStyle() == Qt::SquareCap ? u : QPointF();
    const QPointF cantos[] = {l.p1() - alem + n, l.p1() - alem - n, l.p2() + alem + n, l.p2() + alem - n};
    double x0 = cantos[0].x();
    double x1 = x0;
    double y0 = cantos[0].y();
    double y1 = y0;
    for (const QPointF& c : cantos) {
        x0 = std::min(x0, c.x());
        x1 = std::max(x1, c.x());
        y0 = std::min(y0, c.y());
        y1 = std::max(y1, c.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

graphicsLinhaPontos::graphicsLinhaPontos(QGraphicsScene* cena, graphicsViewMapa* view, graphicsPontoLinhas* a,
                                         graphicsPontoLinhas* b)
    : graphicsLinha(cena, view), p1(a), p2(b)
{
}

graphicsLinhaPontos::~graphicsLinhaPontos() = default;

namespace {

// A holder that paints the item is told that it moved. (The scene tells every item it
// took in that it shows, once, whether it changed or not: a holder's items are shown or
// hidden with graphicsGrupoRota::mudou.)
void avisarGrupo(QGraphicsItem* item, QGraphicsItem::GraphicsItemChange mudanca)
{
    if (mudanca != QGraphicsItem::ItemPositionHasChanged)
        return;
    QGraphicsItem* dono = item->parentItem();
    if (dono && dono->type() == QGraphicsItem::UserType + TIPO_GRUPO_ROTA)
        static_cast<graphicsGrupoRota*>(dono)->mudou();
}

} // namespace

QVariant graphicsLinhaPontos::itemChange(GraphicsItemChange mudanca, const QVariant& valor)
{
    avisarGrupo(this, mudanca);
    return graphicsLinha::itemChange(mudanca, valor);
}

graphicsLinhaDistancia::graphicsLinhaDistancia(QGraphicsScene* cena, graphicsViewMapa* view, graphicsPontoLinhas* a,
                                               graphicsPontoLinhas* b)
    : graphicsLinhaPontos(cena, view, a, b)
{
}

graphicsLinhaDistancia::~graphicsLinhaDistancia() = default;

namespace {

// The rectangle from the pixel of corner 1, right and down by the size of both corners;
// false, and the rectangle untouched, when a corner is not on the map.
bool retanguloCantos(double lat1, double lon1, double lat2, double lon2, double cx, double cy, uint64_t zoom,
                     QRectF& retangulo)
{
    if (!coordenadaNoMapa(lat1, lon1) || !coordenadaNoMapa(lat2, lon2))
        return false;
    const int x1 = pixelX(lon1, cx, zoom);
    const int y1 = pixelY(lat1, cy, zoom);
    const int x2 = pixelX(lon2, cx, zoom);
    const int y2 = pixelY(lat2, cy, zoom);
    retangulo = QRectF(x1, y1, std::abs(x1 - x2), std::abs(y1 - y2));
    return true;
}

} // namespace

graphicsImagemPontoReferencia::graphicsImagemPontoReferencia(QGraphicsScene*, graphicsViewMapa* view)
    : viewMapa(view)
{
    setBrush(QBrush(Qt::blue, Qt::Dense4Pattern));
}

graphicsImagemPontoReferencia::~graphicsImagemPontoReferencia() = default;

void graphicsImagemPontoReferencia::ajustarPosicao(double cx, double cy, uint64_t zoom)
{
    QRectF r;
    if (retanguloCantos(pore.getPorelatitude1(), pore.getPorelongitude1(), pore.getPorelatitude2(),
                        pore.getPorelongitude2(), cx, cy, zoom, r))
        setRect(r);
}

graphicsImagemArea::graphicsImagemArea(QGraphicsScene*, graphicsViewMapa* view) : viewMapa(view)
{
    setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
}

graphicsImagemArea::~graphicsImagemArea() = default;

void graphicsImagemArea::ajustarPosicao(double cx, double cy, uint64_t zoom)
{
    poligono.clear();
    for (const ponto& p : pontos)
        if (coordenadaNoMapa(p.y, p.x))
            poligono.append(QPointF(pixelX(p.x, cx, zoom), pixelY(p.y, cy, zoom)));
    setPolygon(poligono);
    if (scene())
        scene()->advance();
}

graphicsImagemItem::graphicsImagemItem(const QImage& imagem, QGraphicsScene*)
    : ponto(0.0, 0.0), pixmap(QPixmap::fromImage(imagem, Qt::AutoColor))
{
    setPixmap(pixmap);
}

graphicsImagemItem::graphicsImagemItem(const QPixmap& imagem, QGraphicsScene*) : ponto(0.0, 0.0), pixmap(imagem)
{
    setPixmap(pixmap);
}

graphicsImagemItem::~graphicsImagemItem() = default;

void graphicsImagemItem::ajustarPosicao(double cx, double cy, uint64_t zoom)
{
    if (!coordenadaNoMapa(ponto::y, ponto::x))
        return;
    setPos(pixelX(ponto::x, cx, zoom), pixelY(ponto::y, cy, zoom));
}

graphicsPonto::graphicsPonto(QGraphicsScene* cena, graphicsViewMapa* view, const QString& n, uint32_t r, double lx,
                             double ly, uint32_t t)
    : QGraphicsEllipseItem(0, 0, 8, 8), ponto(lx, ly), viewMapa(view), nome(n), tipo(t)
{
    raio = r;
    setBrush(QBrush(Qt::red, Qt::SolidPattern));
    setFlag(QGraphicsItem::ItemIsMovable);
    setZValue(1.0);
    if (cena)
        cena->addItem(this);
}

graphicsPonto::~graphicsPonto() = default;

// The outline of the last look stroked: the ellipse, the pen and the angles, and what they
// stroke to.
struct graphicsPonto::Contorno
{
    bool valido = false;
    double x = 0.0;
    double y = 0.0;
    double largura = 0.0;
    double altura = 0.0;
    QPen caneta;
    int inicio = 0;
    int abertura = 0;
    QPainterPath forma;
    QRectF limites;
};

const graphicsPonto::Contorno& graphicsPonto::contorno() const
{
    static Contorno c;
    const QRectF r = rect();
    const QPen caneta = pen();
    // Compared exactly: QRectF's own comparison lets near values pass.
    if (c.valido && r.x() == c.x && r.y() == c.y && r.width() == c.largura && r.height() == c.altura
        && caneta == c.caneta && startAngle() == c.inicio && spanAngle() == c.abertura)
        return c;
    c.x = r.x();
    c.y = r.y();
    c.largura = r.width();
    c.altura = r.height();
    c.caneta = caneta;
    c.inicio = startAngle();
    c.abertura = spanAngle();
    c.forma = QGraphicsEllipseItem::shape();
    c.valido = true;
    // Asks shape(), answered from here now.
    c.limites = QGraphicsEllipseItem::boundingRect();
    return c;
}

QRectF graphicsPonto::boundingRect() const
{
    return contorno().limites;
}

QPainterPath graphicsPonto::shape() const
{
    return contorno().forma;
}

void graphicsPonto::ajustarPosicao(double cx, double cy, uint64_t zoom)
{
    if (!coordenadaNoMapa(ponto::y, ponto::x))
        return;
    setPos(pixelX(ponto::x, cx, zoom) - 4, pixelY(ponto::y, cy, zoom) - 4);
}

graphicsPontoLinhas::graphicsPontoLinhas(QGraphicsScene* cena, graphicsViewMapa* view, const QString& n, uint32_t r,
                                         double lx, double ly, bool mostrar, uint32_t t)
    : graphicsPonto(cena, view, n, r, lx, ly, t), mostrarLinha(mostrar)
{
}

graphicsPontoLinhas::~graphicsPontoLinhas() = default;

QVariant graphicsPontoLinhas::itemChange(GraphicsItemChange mudanca, const QVariant& valor)
{
    avisarGrupo(this, mudanca);
    return graphicsPonto::itemChange(mudanca, valor);
}

int graphicsPontoLinhas::type() const
{
    if (tipo == 0)
        return UserType + TIPO_PONTO_ROTA;
    if (tipo == 1)
        return UserType + TIPO_PONTO_DISTANCIA;
    return UserType + TIPO_PONTO;
}

void graphicsPontoLinhas::ajustarPosicao(double cx, double cy, uint64_t zoom)
{
    graphicsPonto::ajustarPosicao(cx, cy, zoom);
    if (!viewMapa)
        return;
    if (linhaAnterior)
        viewMapa->ligarPontos(linhaAnterior->p1, this, cx, cy, zoom);
    if (linhaSeguinte)
        viewMapa->ligarPontos(this, linhaSeguinte->p2, cx, cy, zoom);
}

graphicsImagemAreaYmr::graphicsImagemAreaYmr(QGraphicsScene*, graphicsViewMapa* view) : viewMapa(view)
{
    setBrush(QBrush(Qt::darkGreen, Qt::Dense5Pattern));
}

graphicsImagemAreaYmr::~graphicsImagemAreaYmr() = default;

void graphicsImagemAreaYmr::ajustarPosicao(double cx, double cy, uint64_t zoom)
{
    QRectF r;
    if (retanguloCantos(areaYmr.getAreymrlatitude1(), areaYmr.getAreymrlongitude1(), areaYmr.getAreymrlatitude2(),
                        areaYmr.getAreymrlongitude2(), cx, cy, zoom, r))
        setRect(r);
}

graphicsSceneMapa::graphicsSceneMapa(QObject* parent) : QGraphicsScene(parent)
{
    setSceneRect(0, 0, 600, 600);
    // The scene holds few items (the vehicles are a few layers, graphicsCamadaVeiculos):
    // a tree index would only cost its rebuilds. The vehicle layers grow without telling
    // an index, so the scene must keep none.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

graphicsSceneMapa::~graphicsSceneMapa() = default;

void graphicsSceneMapa::setBackgroundBrush(const QBrush& brush)
{
    if (mapa) {
        const sMapaServidor* s = mapa->getServidorAtual();
        const double cx = s->CX;
        const double cy = s->CY;
        const uint64_t zoom = s->Z;
        const QList<QGraphicsItem*> itens = items(Qt::DescendingOrder);
        for (QGraphicsItem* item : itens) {
            switch (item->type() - QGraphicsItem::UserType) {
            case TIPO_PONTO_ROTA:
                // A holder lays its own items out (and those of a route going away stay
                // where they are).
                if (item->parentItem() && item->parentItem()->type() == QGraphicsItem::UserType + TIPO_GRUPO_ROTA)
                    break;
                static_cast<graphicsPontoLinhas*>(item)->ajustarPosicao(cx, cy, zoom);
                break;
            case TIPO_PONTO_DISTANCIA:
                static_cast<graphicsPontoLinhas*>(item)->ajustarPosicao(cx, cy, zoom);
                break;
            case TIPO_PONTO_REFERENCIA:
                static_cast<graphicsImagemPontoReferencia*>(item)->ajustarPosicao(cx, cy, zoom);
                break;
            case TIPO_AREA:
                static_cast<graphicsImagemArea*>(item)->ajustarPosicao(cx, cy, zoom);
                break;
            case TIPO_VEICULO:
                static_cast<graphicsCamadaVeiculos*>(item)->ajustarPosicao(cx, cy, zoom);
                break;
            case TIPO_AREA_YMR:
                static_cast<graphicsImagemAreaYmr*>(item)->ajustarPosicao(cx, cy, zoom);
                break;
            default:
                break;
            }
        }
        // The route's holders, in slices when it is large.
        mapa->ajustarRota();
    }
    QGraphicsScene::setBackgroundBrush(brush);
}
