#ifndef GRAPHICSITENS_H
#define GRAPHICSITENS_H

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QString>
#include <cstdint>

#include "core/dadosareaymr.h"
#include "core/dadosveiculo_posicao.h"
#include "core/dadospontoreferencia.h"
#include "core/ponto.h"

class graphicsViewMapa;
class graphicsPontoLinhas;
class sMapa;

// Pixel of a geographic point for a centre (cx longitude, cy latitude) and a zoom width:
// the offset from the centre is cut toward zero.
int pixelX(double longitude, double cx, uint64_t zoom);
int pixelY(double latitude, double cy, uint64_t zoom);
// A position the map draws: both coordinates finite, the latitude within 90 degrees and
// the longitude within 180 degrees of zero.
bool coordenadaNoMapa(double latitude, double longitude);

// Item kinds, as QGraphicsItem::UserType plus these numbers.
enum TipoItemMapa {
    TIPO_LINHA = 1,
    TIPO_LINHA_PONTOS = 2,
    TIPO_LINHA_DISTANCIA = 3,
    TIPO_PONTO_REFERENCIA = 4,
    TIPO_AREA = 5,
    TIPO_IMAGEM = 6,
    TIPO_VEICULO = 7,
    TIPO_PONTO = 8,
    TIPO_PONTO_ROTA = 10,
    TIPO_PONTO_DISTANCIA = 11,
    TIPO_AREA_YMR = 12
};

class graphicsLinha : public QGraphicsLineItem
{
public:
    graphicsLinha(QGraphicsScene* cena, graphicsViewMapa* view);
    ~graphicsLinha() override;
    int type() const override { return UserType + TIPO_LINHA; }
    graphicsViewMapa* viewMapa;
};

class graphicsLinhaPontos : public graphicsLinha
{
public:
    graphicsLinhaPontos(QGraphicsScene* cena, graphicsViewMapa* view, graphicsPontoLinhas* p1,
                        graphicsPontoLinhas* p2);
    ~graphicsLinhaPontos() override;
    int type() const override { return UserType + TIPO_LINHA_PONTOS; }
    graphicsPontoLinhas* p1;
    graphicsPontoLinhas* p2;
};

class graphicsLinhaDistancia : public graphicsLinhaPontos
{
public:
    graphicsLinhaDistancia(QGraphicsScene* cena, graphicsViewMapa* view, graphicsPontoLinhas* p1,
                           graphicsPontoLinhas* p2);
    ~graphicsLinhaDistancia() override;
    int type() const override { return UserType + TIPO_LINHA_DISTANCIA; }
    QString texto;
};

class graphicsImagemPontoReferencia : public QGraphicsRectItem
{
public:
    graphicsImagemPontoReferencia(QGraphicsScene* cena, graphicsViewMapa* view);
    ~graphicsImagemPontoReferencia() override;
    int type() const override { return UserType + TIPO_PONTO_REFERENCIA; }
    void ajustarPosicao(double cx, double cy, uint64_t zoom);
    graphicsViewMapa* viewMapa;
    dadosPontoReferencia pore;
    QString classe = QStringLiteral("graphicsImagemPontoReferencia");
};

class graphicsImagemArea : public QGraphicsPolygonItem
{
public:
    graphicsImagemArea(QGraphicsScene* cena, graphicsViewMapa* view);
    ~graphicsImagemArea() override;
    int type() const override { return UserType + TIPO_AREA; }
    void ajustarPosicao(double cx, double cy, uint64_t zoom);
    graphicsViewMapa* viewMapa;
    uint32_t areoid = 0;
    QString legenda;
    QPolygonF poligono;
    QList<ponto> pontos;
    QString classe = QStringLiteral("graphicsImagemArea");
};

class graphicsImagemItem : public QGraphicsPixmapItem, public ponto
{
public:
    graphicsImagemItem(const QImage& imagem, QGraphicsScene* cena);
    graphicsImagemItem(const QPixmap& imagem, QGraphicsScene* cena);
    ~graphicsImagemItem() override;
    int type() const override { return UserType + TIPO_IMAGEM; }
    void ajustarPosicao(double cx, double cy, uint64_t zoom);
    QPixmap pixmap;
};

class graphicsImagemVeiculo : public graphicsImagemItem
{
public:
    graphicsImagemVeiculo(const QPixmap& imagem, QGraphicsScene* cena);
    ~graphicsImagemVeiculo() override;
    int type() const override { return UserType + TIPO_VEICULO; }
    void setOculto(bool o) { oculto = o; }
    bool isOculto() const { return oculto; }
    uint32_t veioid = 0;
    bool oculto = false;
    uint8_t corIcone = 0;
    // The position the icon stands at; its text is made when asked for.
    dadosVeiculo_posicao posicao;
};

class graphicsPonto : public QGraphicsEllipseItem, public ponto
{
public:
    graphicsPonto(QGraphicsScene* cena, graphicsViewMapa* view, const QString& nome, uint32_t raio, double x,
                  double y, uint32_t tipo);
    ~graphicsPonto() override;
    int type() const override { return UserType + TIPO_PONTO; }
    void ajustarPosicao(double cx, double cy, uint64_t zoom);
    graphicsViewMapa* viewMapa;
    QString nome;
    uint32_t tipo;
};

// A route vertex (tipo 0) or a measuring point (tipo 1), linked to its segments.
class graphicsPontoLinhas : public graphicsPonto
{
public:
    graphicsPontoLinhas(QGraphicsScene* cena, graphicsViewMapa* view, const QString& nome, uint32_t raio, double x,
                        double y, bool mostrarLinha, uint32_t tipo);
    ~graphicsPontoLinhas() override;
    int type() const override;
    void ajustarPosicao(double cx, double cy, uint64_t zoom);
    graphicsLinhaPontos* linhaAnterior = nullptr;
    graphicsLinhaPontos* linhaSeguinte = nullptr;
    bool mostrarLinha;
};

class graphicsImagemAreaYmr : public QGraphicsRectItem
{
public:
    graphicsImagemAreaYmr(QGraphicsScene* cena, graphicsViewMapa* view);
    ~graphicsImagemAreaYmr() override;
    int type() const override { return UserType + TIPO_AREA_YMR; }
    void ajustarPosicao(double cx, double cy, uint64_t zoom);
    graphicsViewMapa* viewMapa;
    dadosAreaYmr areaYmr;
    QString legenda;
    QString classe = QStringLiteral("graphicsImagemAreaYmr");
};

// The scene of a map window: 600 by 600 pixels over the map image.
class graphicsSceneMapa : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit graphicsSceneMapa(QObject* parent = nullptr);
    ~graphicsSceneMapa() override;
    void setMapa(sMapa* m) { mapa = m; }
    // Lays every geographic item out again for the current frame, then sets the brush.
    void setBackgroundBrush(const QBrush& brush);

private:
    sMapa* mapa = nullptr;
    QString classe = QStringLiteral("graphicsSceneMapa");
};

#endif
