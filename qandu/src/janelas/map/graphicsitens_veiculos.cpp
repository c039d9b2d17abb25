// Vehicle icons of the map and the layers that draw them.
#include "map/graphicsitens.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Side of a grid cell, in scene pixels: a little more than an icon.
const int CELULA = 32;
// Above this many rectangles the area being painted is taken as its bounding rectangle.
const int MAXIMO_AREAS = 64;

int celula(int v)
{
    return v >= 0 ? v / CELULA : -1 - (-1 - v) / CELULA;
}

int celula(double v)
{
    const double limite = double(std::numeric_limits<int>::max() / 2);
    return celula(int(std::max(-limite, std::min(limite, std::floor(v)))));
}

quint64 chave(int cx, int cy)
{
    return (quint64(quint32(cx)) << 32) | quint32(cy);
}

} // namespace

graphicsImagemVeiculo::graphicsImagemVeiculo(const QPixmap& imagem) : ponto(0.0, 0.0), pixmap(imagem) {}

graphicsImagemVeiculo::~graphicsImagemVeiculo()
{
    if (camada)
        camada->remover(this);
}

QGraphicsScene* graphicsImagemVeiculo::scene() const
{
    return camada ? camada->scene() : nullptr;
}

QRectF graphicsImagemVeiculo::retangulo() const
{
    if (pixmap.isNull())
        return QRectF();
    return QRectF(QPointF(px, py), QSizeF(pixmap.size()) / pixmap.devicePixelRatioF());
}

void graphicsImagemVeiculo::setPos(int x, int y)
{
    if (x == px && y == py)
        return;
    if (camada)
        camada->mover(this, x, y);
    else {
        px = x;
        py = y;
    }
}

void graphicsImagemVeiculo::setVisible(bool v, bool redesenhar)
{
    if (v == visivel)
        return;
    visivel = v;
    if (camada && redesenhar)
        camada->redesenhar(retangulo());
}

void graphicsImagemVeiculo::setPixmap(const QPixmap& imagem)
{
    if (!camada) {
        pixmap = imagem;
        return;
    }
    const bool mostrado = visivel;
    if (mostrado)
        camada->redesenhar(retangulo());
    camada->daCelula(this);
    pixmap = imagem;
    camada->aCelula(this);
    camada->crescer(this);
    if (mostrado)
        camada->redesenhar(retangulo());
}

graphicsCamadaVeiculos::graphicsCamadaVeiculos(QGraphicsScene* cena)
{
    // The painted area, not the whole layer, comes in the style option.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    if (cena)
        cena->addItem(this);
}

// The icons stay the map's; they leave the layer without a redraw, which the layer's own
// removal from the scene makes.
graphicsCamadaVeiculos::~graphicsCamadaVeiculos()
{
    for (graphicsImagemVeiculo* v : qAsConst(icones)) {
        v->camada = nullptr;
        v->indiceCamada = -1;
        v->indiceCelula = -1;
    }
}

void graphicsCamadaVeiculos::adicionar(graphicsImagemVeiculo* v)
{
    if (v->camada)
        v->camada->remover(v);
    v->camada = this;
    v->ordem = proximaOrdem++;
    v->indiceCamada = icones.size();
    icones.append(v);
    aCelula(v);
    crescer(v);
    if (v->visivel)
        redesenhar(v->retangulo());
}

void graphicsCamadaVeiculos::remover(graphicsImagemVeiculo* v)
{
    if (v->camada != this)
        return;
    if (v->visivel)
        redesenhar(v->retangulo());
    daCelula(v);
    graphicsImagemVeiculo* ultimo = icones.last();
    icones[v->indiceCamada] = ultimo;
    ultimo->indiceCamada = v->indiceCamada;
    icones.removeLast();
    v->camada = nullptr;
    v->indiceCamada = -1;
}

void graphicsCamadaVeiculos::mover(graphicsImagemVeiculo* v, int x, int y)
{
    if (v->visivel)
        redesenhar(v->retangulo());
    const bool mesmaCelula = celula(x) == celula(v->px) && celula(y) == celula(v->py);
    if (!mesmaCelula)
        daCelula(v);
    v->px = x;
    v->py = y;
    if (!mesmaCelula)
        aCelula(v);
    crescer(v);
    if (v->visivel)
        redesenhar(v->retangulo());
}

// Straight to the views, each area a rectangle of its own, as a moved picture item's two
// places would be.
void graphicsCamadaVeiculos::redesenhar(const QRectF& r)
{
    if (QGraphicsScene* cena = scene())
        if (!r.isEmpty())
            cena->update(r);
}

void graphicsCamadaVeiculos::aCelula(graphicsImagemVeiculo* v)
{
    QVector<graphicsImagemVeiculo*>& l = celulas[chave(celula(v->px), celula(v->py))];
    v->indiceCelula = l.size();
    l.append(v);
}

void graphicsCamadaVeiculos::daCelula(graphicsImagemVeiculo* v)
{
    const auto it = celulas.find(chave(celula(v->px), celula(v->py)));
    if (it == celulas.end() || v->indiceCelula < 0)
        return;
    QVector<graphicsImagemVeiculo*>& l = it.value();
    graphicsImagemVeiculo* ultimo = l.last();
    l[v->indiceCelula] = ultimo;
    ultimo->indiceCelula = v->indiceCelula;
    l.removeLast();
    v->indiceCelula = -1;
    if (l.isEmpty())
        celulas.erase(it);
}

void graphicsCamadaVeiculos::crescer(const graphicsImagemVeiculo* v)
{
    const QRectF r = v->retangulo();
    if (r.isEmpty())
        return;
    larguraMaxima = std::max(larguraMaxima, int(std::ceil(r.width())));
    alturaMaxima = std::max(alturaMaxima, int(std::ceil(r.height())));
    limites = limites.isNull() ? r : limites.united(r);
}

void graphicsCamadaVeiculos::ajustarPosicao(double cx, double cy, uint64_t zoom)
{
    prepareGeometryChange();
    celulas.clear();
    limites = QRectF();
    for (graphicsImagemVeiculo* v : qAsConst(icones)) {
        if (coordenadaNoMapa(v->ponto::y, v->ponto::x)) {
            v->px = pixelX(v->ponto::x, cx, zoom);
            v->py = pixelY(v->ponto::y, cy, zoom);
        }
        aCelula(v);
        crescer(v);
    }
    update();
}

const QVector<graphicsImagemVeiculo*>& graphicsCamadaVeiculos::iconesEm(const QVector<QRectF>& areas) const
{
    achados.clear();
    if (++ultimaMarca == 0) {
        for (graphicsImagemVeiculo* v : icones)
            v->marca = 0;
        ultimaMarca = 1;
    }
    auto considerar = [this](graphicsImagemVeiculo* v, const QRectF& a) {
        if (v->marca == ultimaMarca || !v->visivel || v->pixmap.isNull())
            return;
        if (!v->retangulo().intersects(a))
            return;
        v->marca = ultimaMarca;
        achados.append(v);
    };
    for (const QRectF& area : areas) {
        // A margin of a pixel keeps rounding from losing an icon at the border.
        const QRectF a = area.adjusted(-1, -1, 1, 1);
        const int x0 = celula(a.left() - larguraMaxima);
        const int x1 = celula(a.right());
        const int y0 = celula(a.top() - alturaMaxima);
        const int y1 = celula(a.bottom());
        if (double(x1 - x0 + 1) * double(y1 - y0 + 1) > double(icones.size())) {
            for (graphicsImagemVeiculo* v : icones)
                considerar(v, a);
            continue;
        }
        for (int cx = x0; cx <= x1; ++cx) {
            for (int cy = y0; cy <= y1; ++cy) {
                const auto it = celulas.constFind(chave(cx, cy));
                if (it == celulas.constEnd())
                    continue;
                for (graphicsImagemVeiculo* v : it.value())
                    considerar(v, a);
            }
        }
    }
    std::sort(achados.begin(), achados.end(),
              [](const graphicsImagemVeiculo* a, const graphicsImagemVeiculo* b) { return a->ordem < b->ordem; });
    return achados;
}

// Only the icons under the area being painted: the painter's own clip when it has one,
// each of its rectangles, else the exposed rectangle. Each icon as a picture item paints
// itself: its pixmap at its corner, without smoothing.
void graphicsCamadaVeiculos::paint(QPainter* pintor, const QStyleOptionGraphicsItem* opcao, QWidget*)
{
    const QRectF exposto = opcao->exposedRect;
    QVector<QRectF> areas;
    const QPaintEngine* motor = pintor->paintEngine();
    const QRegion recorte = motor ? motor->systemClip() : QRegion();
    bool inversivel = false;
    const QTransform inversa = pintor->deviceTransform().inverted(&inversivel);
    if (inversivel && !recorte.isEmpty() && recorte.rectCount() <= MAXIMO_AREAS) {
        for (const QRect& r : recorte) {
            const QRectF a = inversa.mapRect(QRectF(r)) & exposto;
            if (!a.isEmpty())
                areas.append(a);
        }
    } else {
        areas.append(exposto);
    }
    const QVector<graphicsImagemVeiculo*>& l = iconesEm(areas);
    if (l.isEmpty())
        return;
    pintor->setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const graphicsImagemVeiculo* v : l)
        pintor->drawPixmap(QPointF(v->px, v->py), v->pixmap);
}

const QGraphicsPixmapItem* graphicsCamadaVeiculos::forma(const QPixmap& imagem) const
{
    std::shared_ptr<QGraphicsPixmapItem>& f = formas[imagem.cacheKey()];
    if (!f)
        f = std::make_shared<QGraphicsPixmapItem>(imagem);
    return f.get();
}

graphicsImagemVeiculo* graphicsCamadaVeiculos::veiculoEm(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const
{
    if (caminho.isEmpty() || icones.isEmpty())
        return nullptr;
    const QVector<graphicsImagemVeiculo*>& l = iconesEm({caminho.controlPointRect()});
    for (int i = l.size() - 1; i >= 0; --i) {
        graphicsImagemVeiculo* v = l.at(i);
        if (forma(v->pixmap)->collidesWithPath(caminho.translated(-v->px, -v->py), modo))
            return v;
    }
    return nullptr;
}

bool graphicsCamadaVeiculos::collidesWithPath(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const
{
    return veiculoEm(caminho, modo) != nullptr;
}

bool graphicsCamadaVeiculos::contains(const QPointF& p) const
{
    const QVector<graphicsImagemVeiculo*>& l = iconesEm({QRectF(p, QSizeF(0, 0))});
    for (int i = l.size() - 1; i >= 0; --i) {
        const graphicsImagemVeiculo* v = l.at(i);
        if (forma(v->pixmap)->contains(p - QPointF(v->px, v->py)))
            return true;
    }
    return false;
}
