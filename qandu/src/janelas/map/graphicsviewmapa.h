#ifndef GRAPHICSVIEWMAPA_H
#define GRAPHICSVIEWMAPA_H

#include <QCoreApplication>
#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QPoint>
#include <QString>
#include <cstdint>

class QHelpEvent;
class QMenu;
class cliConf;
class graphicsGrupoRota;
class graphicsImagemVeiculo;
class graphicsLinhaDistancia;
class graphicsPontoLinhas;
class sMapa;
class sMenuArea;
class sMenuAreaYmr;
class sMenuMapa;
class sMenuPontoReferencia;

// The view of a map window: turns clicks, drags, the wheel and drops into the map's
// operations by the mode its actions select.
class graphicsViewMapa : public QGraphicsView
{
    Q_DECLARE_TR_FUNCTIONS(graphicsViewMapa)

public:
    graphicsViewMapa(QGraphicsScene* cena, cliConf* conf);
    ~graphicsViewMapa() override;

    void setMapa(sMapa* m) { mapa = m; }
    // The whole image and the frame around it.
    QSize sizeHint() const override;
    // With a holder (graphicsGrupoRota) the new item goes in it, else at the scene's top level.
    graphicsPontoLinhas* criarPontoRota(const QString& nome, uint32_t raio, double longitude, double latitude,
                                        double cx, double cy, uint64_t zoom, bool mostrarLinha,
                                        graphicsGrupoRota* grupo = nullptr);
    // With a holder (graphicsGrupoRota) a new segment goes in it.
    void ligarPontos(graphicsPontoLinhas* a, graphicsPontoLinhas* b, double cx, double cy, uint64_t zoom,
                     graphicsGrupoRota* grupo = nullptr);
    void distancia();
    // Great-circle distance in metres on a sphere of 6,372 km.
    static double distanciaEntrePontos(double latitude1, double longitude1, double latitude2, double longitude2);
    void limparDistancias();
    void setModoArrastar(bool arrastar);
    void eventoToolTip(QHelpEvent* evento);
    // The vehicle whose icon is the item on top at a viewport point, as itemAt finds it;
    // null when another item or none is there.
    graphicsImagemVeiculo* veiculoEm(const QPoint& p) const;

    // Text of the ten vehicles nearest to a point, one line each.
    QString veiculosProximos(double latitude, double longitude, const QString& unidade);

    QPixmap imagem;
    sMapa* mapa = nullptr;
    bool emEdicao = false;
    double latitude1 = 0.0;
    double longitude1 = 0.0;
    double latitude2 = 0.0;
    double longitude2 = 0.0;
    double distanciaTotal = 0.0;
    QString textoDistanciaTotal;
    graphicsLinhaDistancia* linhaDistancia = nullptr;
    QList<graphicsPontoLinhas*> pontosDistancia;
    QList<graphicsLinhaDistancia*> linhasDistancia;
    graphicsPontoLinhas* pontoRota = nullptr;

protected:
    bool event(QEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    QRect retanguloSelecao(const QPoint& fim) const;

    cliConf* conf;
    QGraphicsItem* itemArrastado = nullptr;
    QPoint posAnterior;
    QGraphicsScene* cena;
    QString classe = QStringLiteral("graphicsViewMapa");
    QPoint posPressionada;
    QPoint inicioSelecao;
    // The last menu of each kind, deleted when the next one of its kind opens.
    QPointer<sMenuPontoReferencia> menuPontoReferencia;
    QPointer<sMenuArea> menuArea;
    QPointer<sMenuMapa> menuMapa;
    QPointer<sMenuAreaYmr> menuAreaYmr;
};

#endif
