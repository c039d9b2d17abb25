// The holders of a large route's items, which paint the items they hold.
#include <QPainter>
#include <QElapsedTimer>
#include <cstdio>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

#include "map/graphicsitens.h"

namespace {

// Beyond any place of the scene a view shows: the view is never scaled, and shows the scene
// from its top-left corner, as far as the view is wide and high.
const double ALCANCE = 40000.0;
// Pictures kept of a vertex drawn 1 to this many times; a longer run is drawn as several.
const int VEZES_GUARDADAS = 128;

bool inteiro(double v)
{
    return v == std::floor(v);
}

// A vertex as the scene paints it, drawn 1, 2, ... n times over itself on a clear picture:
// laid over the map, such a picture gives what as many paints of it in a row give there.
// One set, for the look of the last vertex asked: a route's vertices all look alike.
class CarimbosVertice
{
public:
    // The picture of the vertex drawn `vezes` times (1..VEZES_GUARDADAS); its top-left
    // corner goes at the vertex's place plus origem().
    const QImage& imagem(graphicsPontoLinhas* v, const QStyleOptionGraphicsItem* opcao, QPainter::RenderHints dicas,
                         int vezes)
    {
        if (v->pen() != caneta || v->brush() != pincel || v->rect() != retangulo || v->startAngle() != inicio
            || v->spanAngle() != abertura || dicas != dicasUsadas) {
            caneta = v->pen();
            pincel = v->brush();
            retangulo = v->rect();
            inicio = v->startAngle();
            abertura = v->spanAngle();
            dicasUsadas = dicas;
            const QRect r = v->boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
            canto = r.topLeft();
            vazia = QImage(r.size(), QImage::Format_ARGB32_Premultiplied);
            vazia.fill(Qt::transparent);
            imagens.clear();
        }
        while (imagens.size() < vezes) {
            QImage proxima = imagens.isEmpty() ? vazia : imagens.last();
            QPainter p(&proxima);
            p.setRenderHints(dicas);
            p.translate(-canto);
            v->paint(&p, opcao, nullptr);
            p.end();
            imagens.append(proxima);
        }
        return imagens.at(vezes - 1);
    }
    QPoint origem() const { return canto; }

private:
    QPen caneta;
    QBrush pincel;
    QRectF retangulo;
    int inicio = 0;
    int abertura = 0;
    QPainter::RenderHints dicasUsadas;
    QPoint canto;
    QImage vazia;
    QVector<QImage> imagens;
};

CarimbosVertice& carimbos()
{
    static CarimbosVertice c;
    return c;
}

} // namespace

// The last vertex and segment that began a step, with what is compared of them.
struct graphicsGrupoRota::Montagem
{
    graphicsPontoLinhas* vertice = nullptr;
    QPointF lugarVertice;
    QPen canetaVertice;
    QBrush pincelVertice;
    QRectF retanguloVertice;
    int inicioVertice = 0;
    int aberturaVertice = 0;
    graphicsLinhaPontos* segmento = nullptr;
    QLineF linhaSegmento;
    QPointF lugarSegmento;
    QPen canetaSegmento;
};

graphicsGrupoRota::graphicsGrupoRota(double z)
{
    setZValue(z);
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    setFlag(QGraphicsItem::ItemContainsChildrenInShape);
    setAcceptedMouseButtons(Qt::NoButton);
}

graphicsGrupoRota::~graphicsGrupoRota() = default;

QRectF graphicsGrupoRota::boundingRect() const
{
    return QRectF(-ALCANCE, -ALCANCE, 2 * ALCANCE, 2 * ALCANCE);
}

void graphicsGrupoRota::acolher(QGraphicsItem* item)
{
    item->setFlag(QGraphicsItem::ItemHasNoContents);
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    item->setParentItem(this);
}

void graphicsGrupoRota::mudou()
{
    sujo = true;
    // Hidden for good while its items go (each one's going comes here): nothing to paint.
    if (ajustando || removendo)
        return;
    ++pedidos;
    update();
}

void graphicsGrupoRota::ajustarPosicoes(double cx, double cy, uint64_t zoom)
{
    ajustando = true;
    for (QGraphicsItem* item : childItems())
        ajustarItem(item, cx, cy, zoom);
    ajustando = false;
    mudou();
}

void graphicsGrupoRota::ajustarItem(QGraphicsItem* item, double cx, double cy, uint64_t zoom)
{
    const int tipo = item->type() - QGraphicsItem::UserType;
    if (tipo == TIPO_PONTO_ROTA) {
        auto* v = static_cast<graphicsPontoLinhas*>(item);
        if (!coordenadaNoMapa(v->ponto::y, v->ponto::x))
            return;
        const QPointF lugar(pixelX(v->ponto::x, cx, zoom) - 4, pixelY(v->ponto::y, cy, zoom) - 4);
        if (v->pos() != lugar)
            v->setPos(lugar);
        return;
    }
    if (tipo != TIPO_LINHA_PONTOS)
        return;
    auto* s = static_cast<graphicsLinhaPontos*>(item);
    const graphicsPontoLinhas* a = s->p1;
    const graphicsPontoLinhas* b = s->p2;
    if (!a || !b || !coordenadaNoMapa(a->ponto::y, a->ponto::x) || !coordenadaNoMapa(b->ponto::y, b->ponto::x))
        return;
    const QLineF linha(pixelX(a->ponto::x, cx, zoom), pixelY(a->ponto::y, cy, zoom), pixelX(b->ponto::x, cx, zoom),
                       pixelY(b->ponto::y, cy, zoom));
    if (s->line() != linha)
        s->setLine(linha);
    if (a->mostrarLinha || b->mostrarLinha)
        s->show();
}

QVariant graphicsGrupoRota::itemChange(GraphicsItemChange mudanca, const QVariant& valor)
{
    if (mudanca == ItemChildAddedChange || mudanca == ItemChildRemovedChange)
        mudou();
    return QGraphicsItem::itemChange(mudanca, valor);
}

namespace {

// Where an item may paint, in its holder's coordinates. A vertex's own rectangle strokes its
// outline to find it: the pen's width around the ellipse holds it too.
QRectF areaDe(QGraphicsItem* item)
{
    QRectF area;
    if (item->type() == QGraphicsItem::UserType + TIPO_PONTO_ROTA) {
        const auto* v = static_cast<const graphicsPontoLinhas*>(item);
        const QPen caneta = v->pen();
        const double w = caneta.style() == Qt::NoPen ? 0.0 : std::max(1.0, caneta.widthF());
        area = v->rect().adjusted(-w, -w, w, w);
    } else {
        area = item->boundingRect();
    }
    return area.translated(item->pos());
}

bool emPixelsInteiros(const QPointF& p)
{
    return inteiro(p.x()) && inteiro(p.y());
}

} // namespace

namespace {

// As the scene widens a rectangle of no width or height before it tests it.
QRectF alargado(QRectF r)
{
    if (r.width() == 0.0)
        r.adjust(-0.00001, 0.0, 0.00001, 0.0);
    if (r.height() == 0.0)
        r.adjust(0.0, -0.00001, 0.0, 0.00001);
    return r;
}

} // namespace

// What it paints holds every visible item of it, but for those that stand where one before
// them stands and look as it does: those are found where that one is found. A step's area
// holds where its item may be found.
template<typename Teste>
bool graphicsGrupoRota::algumItem(const QRectF& area, const Teste& teste) const
{
    // Hidden while its items go.
    if (removendo)
        return false;
    if (sujo)
        const_cast<graphicsGrupoRota*>(this)->prepararPintura();
    for (const Passo& passo : passos) {
        if (!passo.area.adjusted(-1, -1, 1, 1).intersects(area))
            continue;
        QGraphicsItem* item = passo.item;
        if (item->isVisible() && item->mapRectToParent(alargado(item->boundingRect())).intersects(area)
            && teste(item))
            return true;
    }
    return false;
}

bool graphicsGrupoRota::contains(const QPointF& p) const
{
    return algumItem(QRectF(p, QSizeF(1, 1)),
                     [&p](const QGraphicsItem* item) { return item->contains(item->mapFromParent(p)); });
}

bool graphicsGrupoRota::collidesWithPath(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const
{
    return algumItem(caminho.controlPointRect(), [&](const QGraphicsItem* item) {
        return item->collidesWithPath(item->mapFromParent(caminho), modo);
    });
}

// The items in their order. A vertex at whole pixels joins the run of the one before when it
// stands at the same place and looks the same; a segment of no length between whole pixels,
// the same as the one before, covers whole pixels and so changes nothing drawn again.

void graphicsGrupoRota::acrescentarPasso(Montagem& m, QGraphicsItem* item)
{
    if (!item->isVisible())
        return;
    const int tipo = item->type() - QGraphicsItem::UserType;
    const QPointF lugar = item->pos();
    if (tipo == TIPO_PONTO_ROTA && emPixelsInteiros(lugar)) {
        auto* v = static_cast<graphicsPontoLinhas*>(item);
        if (m.vertice && lugar == m.lugarVertice && v->rect() == m.retanguloVertice && v->pen() == m.canetaVertice
            && v->brush() == m.pincelVertice && v->startAngle() == m.inicioVertice
            && v->spanAngle() == m.aberturaVertice) {
            ++passos.last().vezes;
            return;
        }
        m.vertice = v;
        m.lugarVertice = lugar;
        m.canetaVertice = v->pen();
        m.pincelVertice = v->brush();
        m.retanguloVertice = v->rect();
        m.inicioVertice = v->startAngle();
        m.aberturaVertice = v->spanAngle();
        m.segmento = nullptr;
        passos.append({item, areaDe(item), 1});
        return;
    }
    m.vertice = nullptr;
    if (tipo == TIPO_LINHA_PONTOS) {
        auto* s = static_cast<graphicsLinhaPontos*>(item);
        const QLineF l = s->line();
        if (m.segmento && l == m.linhaSegmento && l.p1() == l.p2() && emPixelsInteiros(l.p1())
            && lugar == m.lugarSegmento && emPixelsInteiros(lugar) && s->pen() == m.canetaSegmento)
            return;
        m.segmento = s;
        m.linhaSegmento = l;
        m.lugarSegmento = lugar;
        m.canetaSegmento = s->pen();
    } else {
        m.segmento = nullptr;
    }
    passos.append({item, areaDe(item), 0});
}

void graphicsGrupoRota::prepararPintura()
{
    passos.clear();
    const QList<QGraphicsItem*> itens = childItems();
    passos.reserve(itens.size());
    Montagem m;
    for (QGraphicsItem* item : itens)
        acrescentarPasso(m, item);
    sujo = false;
}

void graphicsGrupoRota::paint(QPainter* pintor, const QStyleOptionGraphicsItem* opcao, QWidget* widget)
{
    if (removendo)
        return;
    if (sujo)
        prepararPintura();
    // As the scene tests an item against what it paints: two pixels around.
    const QRectF exposto = opcao->exposedRect.adjusted(-2, -2, 2, 2);
    const QTransform& t = pintor->worldTransform();
    // A picture laid at whole pixels is what painting there gives.
    const bool emPixels = t.type() <= QTransform::TxTranslate && inteiro(t.dx()) && inteiro(t.dy())
                          && pintor->opacity() == 1.0
                          && pintor->compositionMode() == QPainter::CompositionMode_SourceOver;
    QStyleOptionGraphicsItem opcaoItem;
    opcaoItem.state = opcao->state & ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    opcaoItem.palette = opcao->palette;
    opcaoItem.direction = opcao->direction;
    opcaoItem.fontMetrics = opcao->fontMetrics;
    opcaoItem.rect = opcao->rect;
    opcaoItem.exposedRect = QRectF(-ALCANCE, -ALCANCE, 2 * ALCANCE, 2 * ALCANCE);
    for (const Passo& passo : qAsConst(passos)) {
        if (!passo.area.intersects(exposto))
            continue;
        QGraphicsItem* item = passo.item;
        if (passo.vezes > 0 && emPixels) {
            auto* v = static_cast<graphicsPontoLinhas*>(item);
            CarimbosVertice& c = carimbos();
            const QPointF lugar = v->pos() + c.origem();
            for (int falta = passo.vezes; falta > 0;) {
                const int n = std::min(falta, VEZES_GUARDADAS);
                const QImage& imagem = c.imagem(v, &opcaoItem, pintor->renderHints(), n);
                pintor->drawImage(lugar, imagem);
                falta -= n;
            }
            continue;
        }
        pintor->save();
        pintor->translate(item->pos());
        for (int i = std::max(1, passo.vezes); i > 0; --i)
            item->paint(pintor, &opcaoItem, widget);
        pintor->restore();
    }
}
