// Vehicle icons of the map, the layers that draw them and the index that finds them.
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

quint64 chave(const graphicsImagemVeiculo* v)
{
    return chave(celula(int(v->pos().x())), celula(int(v->pos().y())));
}

} // namespace

// ---------------------------------------------------------------- the icon

posicaoVeiculoMapa::posicaoVeiculoMapa(const dadosVeiculo_posicao& p)
    : veipdata(p.veipdata), veipestado(p.veipestado), veipmunicipio(p.veipmunicipio), veiprua(p.veiprua),
      veipbairro(p.veipbairro), veiplatitude(p.veiplatitude), veiplongitude(p.veiplongitude),
      veipnumero(p.veipnumero), veipvelocidade(p.veipvelocidade), veipignicao(p.veipignicao),
      veipbloqueio(p.veipbloqueio), veipsatelite(p.veipsatelite), veipmemoria(p.veipmemoria)
{
}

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
    if (camada) {
        camada->mover(this, x, y);
    } else {
        px = x;
        py = y;
    }
}

void graphicsImagemVeiculo::setVisible(bool v, bool redesenhar)
{
    if (v == visivel)
        return;
    visivel = v;
    if (!camada)
        return;
    camada->indice->mudouVisibilidade(this);
    if (redesenhar)
        camada->redesenhar(retangulo());
}

void graphicsImagemVeiculo::setPixmap(const QPixmap& imagem)
{
    if (!camada) {
        pixmap = imagem;
        return;
    }
    if (visivel)
        camada->redesenhar(retangulo());
    camada->indice->retirar(this);
    pixmap = imagem;
    camada->indice->inserir(this);
    camada->crescer(this);
    if (visivel)
        camada->redesenhar(retangulo());
}

// ---------------------------------------------------------------- the index

void graphicsIndiceVeiculos::inserir(graphicsImagemVeiculo* v)
{
    mudou();
    const QRectF r = v->retangulo();
    const int largura = int(std::ceil(r.width()));
    const int altura = int(std::ceil(r.height()));
    larguraMaxima = std::max(larguraMaxima, largura);
    alturaMaxima = std::max(alturaMaxima, altura);
    const int f = formaDe(v->pixmap);
    QVector<Entrada>& l = celulas[chave(v)];
    v->indiceCelula = l.size();
    l.append(Entrada{v, v->px, v->py, largura, altura, v->ordem, f, v->visivel});
}

void graphicsIndiceVeiculos::retirar(graphicsImagemVeiculo* v)
{
    const auto it = celulas.find(chave(v));
    if (it == celulas.end() || v->indiceCelula < 0)
        return;
    mudou();
    QVector<Entrada>& l = it.value();
    l[v->indiceCelula] = l.last();
    l[v->indiceCelula].v->indiceCelula = v->indiceCelula;
    l.removeLast();
    v->indiceCelula = -1;
    if (l.isEmpty())
        celulas.erase(it);
}

void graphicsIndiceVeiculos::mover(graphicsImagemVeiculo* v, int x, int y)
{
    if (celula(x) == celula(v->px) && celula(y) == celula(v->py)) {
        mudou();
        Entrada& e = entradaDe(v);
        e.x = x;
        e.y = y;
        v->px = x;
        v->py = y;
        return;
    }
    retirar(v);
    v->px = x;
    v->py = y;
    inserir(v);
}

void graphicsIndiceVeiculos::mudouVisibilidade(const graphicsImagemVeiculo* v)
{
    mudou();
    entradaDe(v).visivel = v->visivel;
}

graphicsIndiceVeiculos::Entrada& graphicsIndiceVeiculos::entradaDe(const graphicsImagemVeiculo* v)
{
    return celulas[chave(v)][v->indiceCelula];
}

const QVector<graphicsIndiceVeiculos::Entrada>& graphicsIndiceVeiculos::iconesEm(const QVector<QRectF>& areas,
                                                                                 bool soAparentes)
{
    if (geracaoAchados == geracao && aparentesAchados == soAparentes && areasAchados == areas)
        return achados;
    geracaoAchados = geracao;
    aparentesAchados = soAparentes;
    areasAchados = areas;
    achados.clear();
    // A margin of a pixel keeps rounding from losing an icon at the border.
    QVector<QRectF> margens;
    margens.reserve(areas.size());
    for (const QRectF& a : areas)
        margens.append(a.adjusted(-1, -1, 1, 1));
    auto considerar = [&](const QVector<Entrada>& l) {
        for (const Entrada& e : l) {
            if (!e.visivel || e.largura <= 0 || e.altura <= 0)
                continue;
            const QRectF r = e.retangulo();
            for (const QRectF& a : qAsConst(margens)) {
                if (r.intersects(a)) {
                    achados.append(e);
                    break;
                }
            }
        }
    };
    // The cells under the areas, each once; past as many cells as the index holds, every
    // cell.
    visitadas.clear();
    bool todas = false;
    for (const QRectF& a : qAsConst(margens)) {
        const int x0 = celula(a.left() - larguraMaxima);
        const int x1 = celula(a.right());
        const int y0 = celula(a.top() - alturaMaxima);
        const int y1 = celula(a.bottom());
        if (double(x1 - x0 + 1) * double(y1 - y0 + 1) + visitadas.size() > double(celulas.size())) {
            todas = true;
            break;
        }
        for (int cx = x0; cx <= x1; ++cx)
            for (int cy = y0; cy <= y1; ++cy)
                visitadas.append(chave(cx, cy));
    }
    if (todas) {
        for (const QVector<Entrada>& l : qAsConst(celulas))
            considerar(l);
    } else {
        std::sort(visitadas.begin(), visitadas.end());
        visitadas.erase(std::unique(visitadas.begin(), visitadas.end()), visitadas.end());
        for (quint64 k : qAsConst(visitadas)) {
            const auto it = celulas.constFind(k);
            if (it != celulas.constEnd())
                considerar(it.value());
        }
    }
    std::sort(achados.begin(), achados.end(), [](const Entrada& a, const Entrada& b) { return a.ordem < b.ordem; });
    if (soAparentes)
        tirarEncobertos(areas);
    return achados;
}

int graphicsIndiceVeiculos::formaDe(const QPixmap& imagem)
{
    if (imagem.isNull())
        return -1;
    const auto it = indicesFormas.constFind(imagem.cacheKey());
    if (it != indicesFormas.constEnd())
        return it.value();
    int indice = -1;
    const QImage i = imagem.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (i.width() <= 64 && imagem.devicePixelRatioF() == 1.0) {
        Forma f;
        for (int y = 0; y < i.height(); ++y) {
            const QRgb* linha = reinterpret_cast<const QRgb*>(i.constScanLine(y));
            quint64 pintados = 0;
            quint64 opacos = 0;
            for (int x = 0; x < i.width(); ++x) {
                const int a = qAlpha(linha[x]);
                if (a > 0)
                    pintados |= quint64(1) << x;
                if (a == 255)
                    opacos |= quint64(1) << x;
            }
            f.pintados.append(pintados);
            f.opacos.append(opacos);
        }
        indice = formas.size();
        formas.append(f);
    }
    indicesFormas.insert(imagem.cacheKey(), indice);
    return indice;
}

// From the top down over a map of the area's pixels already settled: those outside the
// areas from the start, then the opaque pixels of each icon kept. An icon that would paint
// only settled pixels is dropped. Drawn over the source, an opaque pixel hides whatever lay
// under it, so the dropped icons change nothing.
void graphicsIndiceVeiculos::tirarEncobertos(const QVector<QRectF>& areas)
{
    QRect caixa;
    for (const QRectF& a : areas)
        caixa |= a.toAlignedRect();
    if (caixa.isEmpty() || double(caixa.width()) * caixa.height() > 4.0e6)
        return;
    const int palavras = (caixa.width() + 63) / 64;
    cobertura.fill(~quint64(0), palavras * caixa.height());
    for (const QRectF& a : areas) {
        const QRect r = a.toAlignedRect().translated(-caixa.topLeft());
        for (int k = r.left() / 64; k <= r.right() / 64; ++k) {
            // The columns of the area within word k.
            const int de = std::max(r.left(), 64 * k) - 64 * k;
            const int ate = std::min(r.right(), 64 * k + 63) - 64 * k;
            const quint64 bits = (ate == 63 ? ~quint64(0) : (quint64(1) << (ate + 1)) - 1) & ~((quint64(1) << de) - 1);
            for (int y = r.top(); y <= r.bottom(); ++y)
                cobertura[y * palavras + k] &= ~bits;
        }
    }
    // The word of a row covering columns from x on, for a picture row placed at x.
    auto janela = [&](int y, quint64 bits, int x, bool cobrir) -> bool {
        quint64* linha = cobertura.data() + y * palavras;
        quint64 partes[2] = {0, 0};
        int k = 0;
        if (x >= 0) {
            k = x / 64;
            const int s = x % 64;
            partes[0] = bits << s;
            partes[1] = s ? bits >> (64 - s) : 0;
        } else if (x > -64) {
            partes[0] = bits >> -x;
        }
        bool aparece = false;
        for (int j = 0; j < 2; ++j) {
            if (k + j >= palavras || !partes[j])
                continue;
            if (cobrir)
                linha[k + j] |= partes[j];
            else if (partes[j] & ~linha[k + j])
                aparece = true;
        }
        return aparece;
    };
    int fica = achados.size();
    for (int i = achados.size() - 1; i >= 0; --i) {
        const Entrada& e = achados.at(i);
        bool aparece = e.forma < 0;
        const Forma* f = e.forma < 0 ? nullptr : &formas.at(e.forma);
        const int x = e.x - caixa.left();
        if (f && x < palavras * 64 && x > -64) {
            for (int r = 0; r < f->pintados.size() && !aparece; ++r) {
                const int y = e.y - caixa.top() + r;
                if (y >= 0 && y < caixa.height())
                    aparece = janela(y, f->pintados.at(r), x, false);
            }
        }
        if (!aparece)
            continue;
        if (f && x < palavras * 64 && x > -64) {
            for (int r = 0; r < f->opacos.size(); ++r) {
                const int y = e.y - caixa.top() + r;
                if (y >= 0 && y < caixa.height())
                    janela(y, f->opacos.at(r), x, true);
            }
        }
        achados[--fica] = e;
    }
    achados.remove(0, fica);
}

// ---------------------------------------------------------------- the layer

graphicsCamadaVeiculos::graphicsCamadaVeiculos(QGraphicsScene* cena, std::shared_ptr<graphicsIndiceVeiculos> i)
    : indice(i ? std::move(i) : std::make_shared<graphicsIndiceVeiculos>())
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
        indice->retirar(v);
        v->camada = nullptr;
        v->indiceCamada = -1;
    }
}

void graphicsCamadaVeiculos::adicionar(graphicsImagemVeiculo* v, bool redesenhar)
{
    if (v->camada)
        v->camada->remover(v);
    v->camada = this;
    v->ordem = indice->novaOrdem();
    if (icones.isEmpty())
        primeiraOrdem = v->ordem;
    ultimaOrdem = v->ordem;
    v->indiceCamada = icones.size();
    icones.append(v);
    indice->inserir(v);
    crescer(v);
    if (v->visivel && redesenhar)
        this->redesenhar(v->retangulo());
}

void graphicsCamadaVeiculos::remover(graphicsImagemVeiculo* v)
{
    if (v->camada != this)
        return;
    if (v->visivel)
        redesenhar(v->retangulo());
    indice->retirar(v);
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
    indice->mover(v, x, y);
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

void graphicsCamadaVeiculos::crescer(const graphicsImagemVeiculo* v)
{
    const QRectF r = v->retangulo();
    if (!r.isEmpty())
        limites = limites.isNull() ? r : limites.united(r);
}

void graphicsCamadaVeiculos::ajustarPosicao(double cx, double cy, uint64_t zoom)
{
    prepareGeometryChange();
    limites = QRectF();
    for (graphicsImagemVeiculo* v : qAsConst(icones)) {
        if (coordenadaNoMapa(v->ponto::y, v->ponto::x))
            indice->mover(v, pixelX(v->ponto::x, cx, zoom), pixelY(v->ponto::y, cy, zoom));
        crescer(v);
    }
    update();
}

QPair<const graphicsCamadaVeiculos::Entrada*, const graphicsCamadaVeiculos::Entrada*>
graphicsCamadaVeiculos::iconesEm(const QVector<QRectF>& areas, bool soAparentes) const
{
    if (icones.isEmpty())
        return {nullptr, nullptr};
    const QVector<Entrada>& todos = indice->iconesEm(areas, soAparentes);
    const Entrada* inicio = std::lower_bound(todos.cbegin(), todos.cend(), primeiraOrdem,
                                             [](const Entrada& e, uint32_t o) { return e.ordem < o; });
    const Entrada* fim = std::upper_bound(inicio, todos.cend(), ultimaOrdem,
                                          [](uint32_t o, const Entrada& e) { return o < e.ordem; });
    return {inicio, fim};
}

// Only the icons under the area being painted: each rectangle of the painter's own clip
// when it has one, else the exposed rectangle. Each icon as a picture item paints itself:
// its pixmap at its corner, without smoothing.
void graphicsCamadaVeiculos::paint(QPainter* pintor, const QStyleOptionGraphicsItem* opcao, QWidget*)
{
    QVector<QRectF> areas;
    const QPaintEngine* motor = pintor->paintEngine();
    const QRegion recorte = motor ? motor->systemClip() : QRegion();
    bool inversivel = false;
    const QTransform inversa = pintor->deviceTransform().inverted(&inversivel);
    // Whole pixels of the scene under whole pixels of the device: hidden icons can go.
    const bool aparentes = inversa.type() <= QTransform::TxTranslate && inversa.dx() == std::round(inversa.dx())
                           && inversa.dy() == std::round(inversa.dy());
    if (inversivel && !recorte.isEmpty() && recorte.rectCount() <= MAXIMO_AREAS) {
        for (const QRect& r : recorte)
            areas.append(inversa.mapRect(QRectF(r)));
    } else {
        areas.append(opcao->exposedRect);
    }
    const auto l = iconesEm(areas, aparentes);
    if (l.first == l.second)
        return;
    pintor->setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const Entrada* e = l.first; e != l.second; ++e)
        pintor->drawPixmap(QPointF(e->x, e->y), e->v->pixmap);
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
    if (caminho.isEmpty())
        return nullptr;
    const auto l = iconesEm({caminho.controlPointRect()}, false);
    for (const Entrada* e = l.second; e != l.first;) {
        --e;
        if (forma(e->v->pixmap)->collidesWithPath(caminho.translated(-e->x, -e->y), modo))
            return e->v;
    }
    return nullptr;
}

bool graphicsCamadaVeiculos::collidesWithPath(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const
{
    return veiculoEm(caminho, modo) != nullptr;
}

bool graphicsCamadaVeiculos::contains(const QPointF& p) const
{
    const auto l = iconesEm({QRectF(p, QSizeF(0, 0))}, false);
    for (const Entrada* e = l.second; e != l.first;) {
        --e;
        if (forma(e->v->pixmap)->contains(p - QPointF(e->x, e->y)))
            return true;
    }
    return false;
}
