#ifndef GRAPHICSITENS_H
#define GRAPHICSITENS_H

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPolygonF>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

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
    TIPO_AREA_YMR = 12,
    TIPO_GRUPO_ROTA = 13
};

class graphicsLinha : public QGraphicsLineItem
{
public:
    graphicsLinha(QGraphicsScene* cena, graphicsViewMapa* view);
    ~graphicsLinha() override;
    int type() const override { return UserType + TIPO_LINHA; }
    // The rectangle QGraphicsLineItem finds by stroking the line, worked out without the
    // stroke: the view asks it of every item at each paint.
    QRectF boundingRect() const override;
    graphicsViewMapa* viewMapa;
};

// Holds the vertices, or the segments, that one slice of a route's drawing made. The scene
// then keeps a few holders at its top level instead of every item of a large route, and what
// it walks at each round of the event loop does not grow with the route. It paints its items
// itself, in their order, as the scene would paint each of them in its place (they carry
// ItemHasNoContents, so the scene does not): a run of vertices at the same pixel goes as
// one picture of the vertex drawn that many times, and a segment of no length drawn again
// on itself only once. What it paints is worked out once and kept until an item of it
// moves, comes or goes, or mudou() tells of another change (a pen, a brush, a line, an
// item shown or hidden). At (0, 0), so its items stand where they would stand without it;
// it covers whatever a view shows of the scene, and paints nothing of its own.
// A search of the scene (under the pointer, in a rectangle) looks among its items only where
// one of them would be found (ItemContainsChildrenInShape): it answers that test from what it
// paints, and then comes in the answer right after its items found, taking no mouse button.
// So a click away from a large route does not walk its items, and one on it walks only the
// holders it falls on. A search for the items a rectangle contains finds none of its items.
class graphicsGrupoRota : public QGraphicsItem
{
public:
    explicit graphicsGrupoRota(double z);
    ~graphicsGrupoRota() override;
    int type() const override { return UserType + TIPO_GRUPO_ROTA; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override { return QPainterPath(); }
    // Whether the scene's search would find a visible item of it there.
    bool contains(const QPointF& p) const override;
    bool collidesWithPath(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const override;
    void paint(QPainter* pintor, const QStyleOptionGraphicsItem* opcao, QWidget* widget) override;
    // The item enters it, on top of the others, and is painted by it from then on.
    void acolher(QGraphicsItem* item);
    // An item of it changed: what it paints is worked out again.
    void mudou();
    // Works out what it paints now, while its items are fresh.
    void prepararPintura();
    // Lays its vertices and segments out for a frame, as their own ajustarPosicao and
    // graphicsViewMapa::ligarPontos lay them, each item once and only when it moves; what
    // it paints is to be worked out again.
    void ajustarPosicoes(double cx, double cy, uint64_t zoom);
    // Set while its items are deleted in slices: it is hidden and its vertices are not laid
    // out again, and their going asks for no paint.
    bool removendo = false;
    // How many times it asked the scene to paint it again.
    int pedidosPintura() const { return pedidos; }

protected:
    QVariant itemChange(GraphicsItemChange mudanca, const QVariant& valor) override;

private:
    // An item to paint, where it paints: a vertex as its picture drawn `vezes` times, or,
    // with vezes 0, the item painting itself.
    struct Passo
    {
        QGraphicsItem* item;
        QRectF area;
        int vezes;
    };
    QVector<Passo> passos;
    bool sujo = true;
    bool ajustando = false;
    int pedidos = 0;
    // The first item whose place meets the area (in its own coordinates) and which passes
    // the test, as the scene tests it there.
    template<typename Teste>
    bool algumItem(const QRectF& area, const Teste& teste) const;
    // What a walk over its items carries from one item to the next.
    struct Montagem;
    void acrescentarPasso(Montagem& m, QGraphicsItem* item);
    void ajustarItem(QGraphicsItem* item, double cx, double cy, uint64_t zoom);
};

class graphicsLinhaPontos : public graphicsLinha
{
public:
    graphicsLinhaPontos(QGraphicsScene* cena, graphicsViewMapa* view, graphicsPontoLinhas* p1,
                        graphicsPontoLinhas* p2);
    ~graphicsLinhaPontos() override;
    int type() const override { return UserType + TIPO_LINHA_PONTOS; }
    QVariant itemChange(GraphicsItemChange mudanca, const QVariant& valor) override;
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

class graphicsCamadaVeiculos;

// What a vehicle icon keeps of the position it stands at: what its text shows.
class posicaoVeiculoMapa
{
public:
    posicaoVeiculoMapa() = default;
    explicit posicaoVeiculoMapa(const dadosVeiculo_posicao& p);

    QString getVeipdata() const { return veipdata; }
    uint8_t getVeipvelocidade() const { return veipvelocidade; }
    uint8_t getVeipignicao() const { return veipignicao; }
    uint8_t getVeipbloqueio() const { return veipbloqueio; }
    double getVeiplatitude() const { return veiplatitude; }
    double getVeiplongitude() const { return veiplongitude; }
    QString getVeipestado() const { return veipestado; }
    QString getVeipmunicipio() const { return veipmunicipio; }
    QString getVeiprua() const { return veiprua; }
    QString getVeipbairro() const { return veipbairro; }
    uint16_t getVeipnumero() const { return veipnumero; }
    uint8_t getVeipsatelite() const { return veipsatelite; }
    uint8_t getVeipmemoria() const { return veipmemoria; }

private:
    QString veipdata;
    QString veipestado;
    QString veipmunicipio;
    QString veiprua;
    QString veipbairro;
    double veiplatitude = 0.0;
    double veiplongitude = 0.0;
    uint16_t veipnumero = 0;
    uint8_t veipvelocidade = 0;
    uint8_t veipignicao = 0;
    uint8_t veipbloqueio = 0;
    uint8_t veipsatelite = 0;
    uint8_t veipmemoria = 0;
};

// A vehicle icon of a map. It is no scene item of its own: the vehicle layer it entered
// draws it, finds it under the pointer and keeps its place among the scene's items. Until
// it first shows it is in no layer, and so in no scene.
class graphicsImagemVeiculo : public ponto
{
public:
    explicit graphicsImagemVeiculo(const QPixmap& imagem);
    ~graphicsImagemVeiculo();
    graphicsImagemVeiculo(const graphicsImagemVeiculo&) = delete;
    graphicsImagemVeiculo& operator=(const graphicsImagemVeiculo&) = delete;

    void setOculto(bool o) { oculto = o; }
    bool isOculto() const { return oculto; }
    // The scene of its layer; null while it is in none.
    QGraphicsScene* scene() const;
    graphicsCamadaVeiculos* getCamada() const { return camada; }
    // The picture's top-left corner, in scene pixels.
    QPointF pos() const { return QPointF(px, py); }
    void setPos(int x, int y);
    bool isVisible() const { return visivel; }
    // Without redesenhar the caller redraws the layer itself.
    void setVisible(bool v, bool redesenhar = true);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setPixmap(const QPixmap& imagem);
    // What the picture covers, in scene pixels (empty without a picture).
    QRectF retangulo() const;

    uint32_t veioid = 0;
    bool oculto = false;
    uint8_t corIcone = 0;
    // The position the icon stands at; its text is made when asked for.
    posicaoVeiculoMapa posicao;
    QPixmap pixmap;

private:
    friend class graphicsCamadaVeiculos;
    friend class graphicsIndiceVeiculos;
    graphicsCamadaVeiculos* camada = nullptr;
    int px = 0;
    int py = 0;
    bool visivel = true;
    uint32_t ordem = 0;       // place among the scene's icons, from the bottom
    int indiceCamada = -1;    // in the layer's list
    int indiceCelula = -1;    // in its cell's list
};

// Where the vehicle icons of a scene stand, for all its vehicle layers: a grid of cells
// that finds the icons of an area without walking the others, in stacking order. Every
// layer of a paint, or of a search under the pointer, asks for the same areas: the
// first one searches, the others take their part of its answer.
class graphicsIndiceVeiculos
{
public:
    // An icon as its cell keeps it: what a search reads without reaching the icon.
    struct Entrada
    {
        graphicsImagemVeiculo* v;
        int x;
        int y;
        int largura;   // 0 without a picture
        int altura;
        uint32_t ordem;
        int forma;     // its picture's pixels in formas; -1 when not kept
        bool visivel;
        QRectF retangulo() const { return QRectF(x, y, largura, altura); }
    };

    // Icons enter on top of all the others.
    uint32_t novaOrdem() { return proximaOrdem++; }
    void inserir(graphicsImagemVeiculo* v);
    void retirar(graphicsImagemVeiculo* v);
    void mover(graphicsImagemVeiculo* v, int x, int y);
    void mudouVisibilidade(const graphicsImagemVeiculo* v);
    // The visible icons with a picture that meet one of the areas, bottom first. With
    // soAparentes (areas of whole pixels) an icon drops out when every pixel it would paint
    // there lies under an opaque pixel of an icon above it: the picture does not change.
    const QVector<Entrada>& iconesEm(const QVector<QRectF>& areas, bool soAparentes);

private:
    // The pixels of a picture up to 64 wide, a word a row, bit 0 the leftmost column.
    struct Forma
    {
        QVector<quint64> pintados;   // alpha above 0
        QVector<quint64> opacos;     // alpha 255
    };
    Entrada& entradaDe(const graphicsImagemVeiculo* v);
    void mudou() { ++geracao; }
    int formaDe(const QPixmap& imagem);
    void tirarEncobertos(const QVector<QRectF>& areas);

    QHash<quint64, QVector<Entrada>> celulas;
    int larguraMaxima = 0;
    int alturaMaxima = 0;
    uint32_t proximaOrdem = 0;
    QHash<qint64, int> indicesFormas;
    QVector<Forma> formas;
    // The last search, kept until the next change.
    quint64 geracao = 0;
    quint64 geracaoAchados = ~quint64(0);
    bool aparentesAchados = false;
    QVector<QRectF> areasAchados;
    QVector<Entrada> achados;
    QVector<quint64> visitadas;
    QVector<quint64> cobertura;
};

// Vehicle icons that entered the scene one after the other, no other item between them,
// drawn as one item. The icons keep the order they entered in and the layer its place
// among the scene's items, so the picture, and what lies under the pointer, are those of
// one picture item per icon added to the scene in that order. Only the layer made last
// takes icons. The index, shared by the scene's layers, finds the icons of a redrawn area
// or under the pointer; a move redraws only the icon's two places.
class graphicsCamadaVeiculos : public QGraphicsItem
{
public:
    graphicsCamadaVeiculos(QGraphicsScene* cena, std::shared_ptr<graphicsIndiceVeiculos> indice);
    ~graphicsCamadaVeiculos() override;
    int type() const override { return UserType + TIPO_VEICULO; }
    QRectF boundingRect() const override { return limites; }
    void paint(QPainter* pintor, const QStyleOptionGraphicsItem* opcao, QWidget* widget) override;
    bool contains(const QPointF& p) const override;
    bool collidesWithPath(const QPainterPath& caminho, Qt::ItemSelectionMode modo) const override;

    // On top of the layer's icons. Without redesenhar the caller redraws the layer.
    void adicionar(graphicsImagemVeiculo* v, bool redesenhar = true);
    void remover(graphicsImagemVeiculo* v);
    bool isEmpty() const { return icones.isEmpty(); }
    // The visible icon on top that the path meets, by the test a picture item of its own
    // would answer; null when none.
    graphicsImagemVeiculo* veiculoEm(const QPainterPath& caminho,
                                     Qt::ItemSelectionMode modo = Qt::IntersectsItemShape) const;
    // Every icon to the pixel of its longitude and latitude in the frame, then redrawn.
    void ajustarPosicao(double cx, double cy, uint64_t zoom);

private:
    friend class graphicsImagemVeiculo;
    using Entrada = graphicsIndiceVeiculos::Entrada;
    void mover(graphicsImagemVeiculo* v, int x, int y);
    void redesenhar(const QRectF& r);
    void crescer(const graphicsImagemVeiculo* v);
    // This layer's part of the index's answer.
    QPair<const Entrada*, const Entrada*> iconesEm(const QVector<QRectF>& areas, bool soAparentes) const;
    const QGraphicsPixmapItem* forma(const QPixmap& imagem) const;

    std::shared_ptr<graphicsIndiceVeiculos> indice;
    QVector<graphicsImagemVeiculo*> icones;
    uint32_t primeiraOrdem = 0;
    uint32_t ultimaOrdem = 0;
    // Grows with the icons and is laid out again with them. The scene keeps no index
    // (graphicsSceneMapa), and a move redraws the icon's own places, so a growth needs
    // no redraw of the whole layer.
    QRectF limites;
    // A picture item per picture, outside any scene: the collision test of an icon.
    mutable QHash<qint64, std::shared_ptr<QGraphicsPixmapItem>> formas;
};

class graphicsPonto : public QGraphicsEllipseItem, public ponto
{
public:
    graphicsPonto(QGraphicsScene* cena, graphicsViewMapa* view, const QString& nome, uint32_t raio, double x,
                  double y, uint32_t tipo);
    ~graphicsPonto() override;
    int type() const override { return UserType + TIPO_PONTO; }
    // The rectangle and the shape QGraphicsEllipseItem finds by stroking the outline, stroked
    // once for all the dots of one look: a search of the scene under the pointer asks the
    // rectangle of every dot, and the shape of every dot whose rectangle is there.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void ajustarPosicao(double cx, double cy, uint64_t zoom);
    graphicsViewMapa* viewMapa;
    QString nome;
    uint32_t tipo;

private:
    struct Contorno;
    const Contorno& contorno() const;
};

// A route vertex (tipo 0) or a measuring point (tipo 1), linked to its segments.
class graphicsPontoLinhas : public graphicsPonto
{
public:
    graphicsPontoLinhas(QGraphicsScene* cena, graphicsViewMapa* view, const QString& nome, uint32_t raio, double x,
                        double y, bool mostrarLinha, uint32_t tipo);
    ~graphicsPontoLinhas() override;
    int type() const override;
    QVariant itemChange(GraphicsItemChange mudanca, const QVariant& valor) override;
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
