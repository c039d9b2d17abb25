#include "map/graphicsviewmapa.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "core/sdebug.h"
#include "map/graphicsitens.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "map/smenumapa.h"

namespace {

const double GRAU_RAD = 0.017453292519943295;
const double RAIO_TERRA = 6372000.0;

QPen caneta(const QColor& cor, Qt::BrushStyle estilo, double largura)
{
    return QPen(QBrush(cor, estilo), largura, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QString textoDistancia(const QString& rotulo, double metros)
{
    if (metros > 10000.0)
        return rotulo + QString::number(metros / 1000.0, 'f', 2) + QStringLiteral(" km");
    return rotulo + QString::number(static_cast<qint64>(metros))
           + QCoreApplication::translate("graphicsViewMapa", " metros");
}

} // namespace

graphicsViewMapa::graphicsViewMapa(QGraphicsScene* c, cliConf* cf) : QGraphicsView(c), conf(cf), cena(c)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Widget positions are scene pixels: the scene starts at the top-left corner.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    show();
}

graphicsViewMapa::~graphicsViewMapa()
{
    delete menuPontoReferencia;
    delete menuArea;
    delete menuMapa;
    delete menuAreaYmr;
}

QSize graphicsViewMapa::sizeHint() const
{
    const int borda = 2 * frameWidth();
    return QSize(601 + borda, 601 + borda);
}

graphicsPontoLinhas* graphicsViewMapa::criarPontoRota(const QString& nome, uint32_t raio, double longitude,
                                                      double latitude, double cx, double cy, uint64_t zoom,
                                                      bool mostrarLinha, graphicsGrupoRota* grupo)
{
    auto* p = new graphicsPontoLinhas(grupo ? nullptr : cena, this, nome, raio, longitude, latitude, mostrarLinha, 0);
    if (grupo)
        grupo->acolher(p);
    p->setPos(pixelX(longitude, cx, zoom) - 4, pixelY(latitude, cy, zoom) - 4);
    p->show();
    return p;
}

void graphicsViewMapa::ligarPontos(graphicsPontoLinhas* a, graphicsPontoLinhas* b, double cx, double cy,
                                   uint64_t zoom, graphicsGrupoRota* grupo)
{
    // A segment is laid only between two points on the map.
    if (!a || !b || !coordenadaNoMapa(a->ponto::y, a->ponto::x) || !coordenadaNoMapa(b->ponto::y, b->ponto::x))
        return;
    if (!a->linhaSeguinte) {
        auto* linha = new graphicsLinhaPontos(grupo ? nullptr : cena, this, a, b);
        if (grupo)
            grupo->acolher(linha);
        linha->setPen(caneta(Qt::red, Qt::Dense4Pattern, 4.0));
        a->linhaSeguinte = linha;
        b->linhaAnterior = linha;
    } else if (QGraphicsItem* dono = a->linhaSeguinte->parentItem()) {
        // A holder paints its segments: it learns of the change so.
        if (dono->type() == QGraphicsItem::UserType + TIPO_GRUPO_ROTA)
            static_cast<graphicsGrupoRota*>(dono)->mudou();
    }
    graphicsLinhaPontos* linha = a->linhaSeguinte;
    linha->p2 = b;
    b->linhaAnterior = linha;
    linha->setLine(pixelX(a->ponto::x, cx, zoom), pixelY(a->ponto::y, cy, zoom), pixelX(b->ponto::x, cx, zoom), pixelY(b->ponto::y, cy, zoom));
    if (a->mostrarLinha || b->mostrarLinha)
        linha->show();
}

double graphicsViewMapa::distanciaEntrePontos(double latitude1, double longitude1, double latitude2,
                                              double longitude2)
{
    const double c = std::sin(latitude1 * GRAU_RAD) * std::sin(latitude2 * GRAU_RAD)
                     + std::cos(latitude1 * GRAU_RAD) * std::cos(latitude2 * GRAU_RAD)
                           * std::cos((longitude2 - longitude1) * GRAU_RAD);
    // Rounding can push the cosine of a null angle past 1.
    return std::acos(qBound(-1.0, c, 1.0)) * RAIO_TERRA;
}

void graphicsViewMapa::distancia()
{
    const double d = distanciaEntrePontos(latitude1, longitude1, latitude2, longitude2);
    distanciaTotal += d;
    const QString texto = textoDistancia(tr("Distância = "), d);
    textoDistanciaTotal = textoDistancia(tr("Distância Total = "), distanciaTotal);
    if (!linhaDistancia)
        return;
    linhaDistancia->texto = texto;
    linhaDistancia->p1->ponto::x = longitude1;
    linhaDistancia->p1->ponto::y = latitude1;
    linhaDistancia->p2->ponto::x = longitude2;
    linhaDistancia->p2->ponto::y = latitude2;
    linhaDistancia->setPen(caneta(Qt::darkGreen, Qt::Dense3Pattern, 4.0));
    linhaDistancia->show();
    linhaDistancia->p1->show();
    linhaDistancia->p2->show();
    if (auto* c = dynamic_cast<graphicsSceneMapa*>(cena))
        c->setBackgroundBrush(cena->backgroundBrush());
    cena->advance();
    setBackgroundBrush(backgroundBrush());
}

void graphicsViewMapa::limparDistancias()
{
    for (graphicsLinhaDistancia* l : qAsConst(linhasDistancia)) {
        l->p1->hide();
        l->p2->hide();
        l->hide();
        l->setPen(caneta(Qt::transparent, Qt::SolidPattern, 5.0));
    }
    distanciaTotal = 0.0;
    longitude1 = 0.0;
    latitude1 = 0.0;
    pontosDistancia.clear();
    linhasDistancia.clear();
}

void graphicsViewMapa::setModoArrastar(bool arrastar)
{
    setDragMode(arrastar ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

bool graphicsViewMapa::event(QEvent* evento)
{
    // Over the frame: the position is the view's, the tooltip takes the viewport's.
    if (evento->type() == QEvent::ToolTip) {
        auto* e = static_cast<QHelpEvent*>(evento);
        QHelpEvent naVista(QEvent::ToolTip, viewport()->mapFrom(this, e->pos()), e->globalPos());
        eventoToolTip(&naVista);
        return true;
    }
    return QGraphicsView::event(evento);
}

// Tooltips arrive at the viewport: they take the same road.
bool graphicsViewMapa::viewportEvent(QEvent* evento)
{
    if (evento->type() == QEvent::ToolTip) {
        eventoToolTip(static_cast<QHelpEvent*>(evento));
        return true;
    }
    return QGraphicsView::viewportEvent(evento);
}

void graphicsViewMapa::mousePressEvent(QMouseEvent* evento)
{
    QGraphicsView::mousePressEvent(evento);
    if (!mapa)
        return;
    const bool zoomSelecao = mapa->actZoomSelecao->isChecked();
    if (evento->button() != Qt::LeftButton && !zoomSelecao)
        return;
    const bool arrastar = mapa->actDragDrop->isChecked();
    if (mapa->actEditar->isChecked() && !arrastar && !zoomSelecao) {
        QGraphicsItem* item = itemAt(evento->pos());
        if (!item)
            return;
        switch (item->type() - QGraphicsItem::UserType) {
        case TIPO_PONTO_ROTA:
            pontoRota = static_cast<graphicsPontoLinhas*>(item);
            itemArrastado = item;
            posAnterior = evento->pos();
            break;
        case TIPO_PONTO_REFERENCIA:
            if (item == mapa->getImagemPontoReferencia()) {
                itemArrastado = item;
                posAnterior = evento->pos();
            }
            break;
        case TIPO_AREA_YMR:
            if (item == mapa->getImagemAreaYmr()) {
                itemArrastado = item;
                posAnterior = evento->pos();
            }
            break;
        default:
            pontoRota = nullptr;
            itemArrastado = nullptr;
            break;
        }
    } else if (mapa->actDistancia->isChecked() && !arrastar) {
        auto* p = new graphicsPontoLinhas(cena, this, QString(), 0, 0.0, 0.0, true, 1);
        p->setPos(evento->pos());
        p->hide();
        pontosDistancia.append(p);
    } else if (arrastar && !mapa->actCentralizar->isChecked()) {
        posPressionada = evento->pos();
    } else if (evento->button() == Qt::LeftButton && zoomSelecao) {
        inicioSelecao = evento->pos();
        auto* drag = new QDrag(this);
        auto* dados = new QMimeData;
        dados->setText(QStringLiteral("application/x-dnditemdata"));
        drag->setMimeData(dados);
        drag->exec(Qt::CopyAction);
    }
}

void graphicsViewMapa::mouseMoveEvent(QMouseEvent* evento)
{
    if (!mapa || !mapa->actEditar->isChecked() || mapa->actDragDrop->isChecked() || !itemArrastado)
        return;
    const int rolX = horizontalScrollBar()->value();
    const int rolY = verticalScrollBar()->value();
    if (evento->pos().x() + rolX < 1 || evento->pos().y() + rolY < 1)
        return;
    QGraphicsView::mouseMoveEvent(evento);
    const QPoint p = evento->pos();
    const sMapaServidor* s = mapa->getServidorAtual();
    auto cantos = [&](const QRectF& r, double& lat1, double& lon1, double& lat2, double& lon2) {
        mapa->pixelParaGrau(static_cast<int>(r.x()), static_cast<int>(r.y()), 600, 600, 89500, 114500, lat1, lon1);
        mapa->pixelParaGrau(static_cast<int>(r.x() + r.width()), static_cast<int>(r.y() + r.height()), 600, 600,
                            89500, 114500, lat2, lon2);
    };
    const int tipo = itemArrastado->type() - QGraphicsItem::UserType;
    if (tipo == TIPO_PONTO_REFERENCIA) {
        auto* r = static_cast<graphicsImagemPontoReferencia*>(itemArrastado);
        r->setRect(r->rect().translated(p - posAnterior));
        posAnterior = p;
        const dadosPontoReferencia& o = r->pore;
        double lat1 = o.getPorelatitude1(), lon1 = o.getPorelongitude1();
        double lat2 = o.getPorelatitude2(), lon2 = o.getPorelongitude2();
        cantos(r->rect(), lat1, lon1, lat2, lon2);
        r->pore = dadosPontoReferencia(o.getPoreoid(), o.getPoreid_embarcado(), o.getPorenome(), o.getPoredescricao(),
                                       lat1, lon1, lat2, lon2, o.getPoreacao(), o.getPoreembarcado(),
                                       o.getPorelogin(), o.getPorejafoiembarcado());
    } else if (tipo == TIPO_AREA_YMR) {
        auto* r = static_cast<graphicsImagemAreaYmr*>(itemArrastado);
        r->setRect(r->rect().translated(p - posAnterior));
        posAnterior = p;
        const dadosAreaYmr& o = r->areaYmr;
        double lat1 = o.getAreymrlatitude1(), lon1 = o.getAreymrlongitude1();
        double lat2 = o.getAreymrlatitude2(), lon2 = o.getAreymrlongitude2();
        cantos(r->rect(), lat1, lon1, lat2, lon2);
        r->areaYmr = dadosAreaYmr(o.getAreymroid(), o.getAreymrnome(), o.getAreymrdescricao(), lat1, lon1, lat2, lon2,
                                  o.getAreymrlogin(), o.getAreymrdt_alteracao(), o.getAreymrregra(),
                                  o.getAreymrclasse());
    } else if (pontoRota) {
        mapa->pixelParaGrau(p.x() + rolX, p.y() + rolY, 600, 600, 89500, 114500, pontoRota->ponto::y, pontoRota->ponto::x);
        if (pontoRota->linhaAnterior)
            ligarPontos(pontoRota->linhaAnterior->p1, pontoRota, s->CX, s->CY, s->Z);
        if (pontoRota->linhaSeguinte)
            ligarPontos(pontoRota, pontoRota->linhaSeguinte->p2, s->CX, s->CY, s->Z);
    }
    cena->update();
}

void graphicsViewMapa::mouseReleaseEvent(QMouseEvent* evento)
{
    if (!mapa) {
        QGraphicsView::mouseReleaseEvent(evento);
        return;
    }
    const QPoint p = evento->pos() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const bool arrastar = mapa->actDragDrop->isChecked();
    if (evento->button() == Qt::LeftButton && p.x() >= 0 && p.x() <= 600 && p.y() >= 0 && p.y() <= 600) {
        if (mapa->actCentralizar->isChecked()) {
            mapa->centralizar(p.x(), p.y());
        } else if (mapa->actDistancia->isChecked() && !arrastar) {
            if (latitude1 == 0.0)
                mapa->pixelParaGrau(p.x(), p.y(), 600, 600, 89500, 114500, latitude1, longitude1);
            else
                mapa->pixelParaGrau(p.x(), p.y(), 600, 600, 89500, 114500, latitude2, longitude2);
            if (pontosDistancia.size() >= 2) {
                graphicsPontoLinhas* a = pontosDistancia.at(pontosDistancia.size() - 2);
                graphicsPontoLinhas* b = pontosDistancia.last();
                linhaDistancia = new graphicsLinhaDistancia(cena, this, a, b);
                a->linhaSeguinte = linhaDistancia;
                b->linhaAnterior = linhaDistancia;
                a->setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
                b->setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
                distancia();
                linhasDistancia.append(linhaDistancia);
                latitude1 = latitude2;
                longitude1 = longitude2;
            }
        } else if (mapa->actEditar->isChecked() && !arrastar) {
            if (mapa->actDesenharArea->isChecked())
                mapa->insPontoArea(p);
            else if (mapa->actDesenharRota->isChecked())
                ;
            else if (mapa->actDesenharPontoReferencia->isChecked())
                mapa->setPontoReferencia(p);
            else if (mapa->actDesenharAreaYmr->isChecked())
                mapa->setAreaYmr(p);
        } else if (arrastar) {
            const QPoint q = evento->pos();
            if (q == posPressionada)
                return;
            const int dx = q.x() - posPressionada.x();
            const int dy = q.y() - posPressionada.y();
            sMapaServidor* s = mapa->getServidorAtual();
            s->CX = s->CX + (static_cast<double>(s->Z) / 89500.0) * (-dx / 600.0);
            s->CY = s->CY - (static_cast<double>(s->Z) / 114500.0) * (-dy / 600.0);
            mapa->getMapaImagem();
        }
    }
    QGraphicsView::mouseReleaseEvent(evento);
    pontoRota = nullptr;
    itemArrastado = nullptr;
}

void graphicsViewMapa::mouseDoubleClickEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) {
        evento->accept();
        return;
    }
    if (!mapa || !mapa->actEditar->isChecked() || !mapa->actDesenharRota->isChecked())
        return;
    QGraphicsItem* item = itemAt(evento->pos());
    const QPoint p = evento->pos() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (!item) {
        evento->ignore();
        return;
    }
    if (item->type() != QGraphicsItem::UserType + TIPO_LINHA_PONTOS)
        return;
    auto* segmento = static_cast<graphicsLinhaPontos*>(item);
    graphicsPontoLinhas* a = segmento->p1;
    graphicsPontoLinhas* b = segmento->p2;
    double latitude = 0.0;
    double longitude = 0.0;
    mapa->pixelParaGrau(p.x(), p.y(), 600, 600, 89500, 114500, latitude, longitude);
    const sMapaServidor* s = mapa->getServidorAtual();
    graphicsPontoLinhas* v = criarPontoRota(QString(), 0, longitude, latitude, s->CX, s->CY, s->Z, true);
    ligarPontos(a, v, s->CX, s->CY, s->Z);
    ligarPontos(v, b, s->CX, s->CY, s->Z);
    cena->advance();
}

void graphicsViewMapa::wheelEvent(QWheelEvent* evento)
{
    if (!mapa || evento->angleDelta().y() == 0)
        return;
    const QPoint p = evento->position().toPoint()
                     + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (evento->angleDelta().y() < 1)
        mapa->zoomOut(false);
    else
        mapa->zoomIn(false);
    if (p.x() >= 0 && p.x() <= 600 && p.y() >= 0 && p.y() <= 600)
        mapa->centralizar(p.x(), p.y());
}

void graphicsViewMapa::dragEnterEvent(QDragEnterEvent* evento)
{
    if (evento->mimeData())
        evento->acceptProposedAction();
    else
        evento->ignore();
}

QRect graphicsViewMapa::retanguloSelecao(const QPoint& fim) const
{
    return QRect(inicioSelecao, fim);
}

void graphicsViewMapa::dragMoveEvent(QDragMoveEvent* evento)
{
    if (!mapa)
        return;
    const QRect r = retanguloSelecao(evento->pos());
    mapa->setRectZoomSelecao(r.x() + horizontalScrollBar()->value(), r.y() + verticalScrollBar()->value(),
                             r.width(), r.height());
}

void graphicsViewMapa::dropEvent(QDropEvent* evento)
{
    if (!mapa)
        return;
    const int rolX = horizontalScrollBar()->value();
    const int rolY = verticalScrollBar()->value();
    const int x = (inicioSelecao.x() + evento->pos().x() + 2 * rolX) / 2;
    const int y = (inicioSelecao.y() + evento->pos().y() + 2 * rolY) / 2;
    const QRect r = retanguloSelecao(evento->pos());
    mapa->setRectZoomSelecao(r.x() + rolX, r.y() + rolY, r.width(), r.height());
    mapa->calcularZoomSelecao(x, y, r.width());
}

namespace {

template<typename Menu>
void abrirMenu(QPointer<Menu>& guardado, Menu* novo, QContextMenuEvent* evento)
{
    delete guardado;
    guardado = novo;
    novo->exec(evento->globalPos());
    evento->accept();
}

} // namespace

void graphicsViewMapa::contextMenuEvent(QContextMenuEvent* evento)
{
    if (!mapa || !mapa->isEnabled())
        return;
    QGraphicsItem* item = itemAt(evento->pos());
    if (!item) {
        // The menu acts on the scene pixel under the pointer, the scroll included.
        const QPoint p = evento->pos() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        abrirMenu(menuMapa, new sMenuMapa(tr("Menu do mapa"), mapa, p, nullptr), evento);
        return;
    }
    switch (item->type() - QGraphicsItem::UserType) {
    case TIPO_PONTO_ROTA: {
        auto* v = static_cast<graphicsPontoLinhas*>(item);
        if (!mapa->actEditar->isChecked() || !mapa->actDesenharRota->isChecked() || !v->linhaAnterior
            || !v->linhaSeguinte)
            return;
        // The previous segment now ends at the next vertex; the vertex and its next segment go.
        graphicsLinhaPontos* anterior = v->linhaAnterior;
        graphicsLinhaPontos* seguinte = v->linhaSeguinte;
        graphicsPontoLinhas* proximo = seguinte->p2;
        anterior->p2 = proximo;
        if (proximo)
            proximo->linhaAnterior = anterior;
        if (pontoRota == v)
            pontoRota = nullptr;
        delete seguinte;
        delete v;
        itemArrastado = nullptr;
        if (auto* c = dynamic_cast<graphicsSceneMapa*>(cena))
            c->setBackgroundBrush(cena->backgroundBrush());
        cena->advance();
        return;
    }
    case TIPO_PONTO_REFERENCIA:
        abrirMenu(menuPontoReferencia, new sMenuPontoReferencia(tr("Menu do ponto de referência"), item, nullptr),
                  evento);
        return;
    case TIPO_AREA:
        abrirMenu(menuArea, new sMenuArea(tr("Menu da área"), item, nullptr), evento);
        return;
    case TIPO_AREA_YMR:
        abrirMenu(menuAreaYmr, new sMenuAreaYmr(tr("Menu da área YMR"), item, nullptr), evento);
        return;
    default:
        return;
    }
}
