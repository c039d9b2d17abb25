// The frame of the map: pixel and degree conversions, zoom levels, selection and pans.
#include "map/smapa.h"

#include <QGraphicsRectItem>
#include <QLabel>
#include <cmath>

#include "core/funcoes.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"

namespace {

const uint64_t NIVEIS[] = {610, 1220, 2441, 9765, 39062, 625000, 1250000, 10000000};
const int NUM_NIVEIS = 8;

int nivelDe(uint64_t z)
{
    for (int i = 0; i < NUM_NIVEIS; ++i)
        if (NIVEIS[i] == z)
            return i;
    return -1;
}

} // namespace

void sMapa::pixelParaGrau(int x, int y, int largura, int altura, int divisorLon, int divisorLat, double& latitude,
                          double& longitude) const
{
    if (x <= 0 || y <= 0)
        return;
    const double vaoLon = static_cast<double>(servMapaAtual->Z) / divisorLon;
    const double vaoLat = static_cast<double>(servMapaAtual->Z) / divisorLat;
    longitude = servMapaAtual->CX - vaoLon * 0.5;
    longitude += vaoLon * (static_cast<double>(x) / largura);
    latitude = vaoLat * 0.5 + servMapaAtual->CY;
    latitude -= vaoLat * (static_cast<double>(y) / altura);
}

void sMapa::grauParaPixel(double latitude, double longitude, double cx, double cy, uint64_t z, int& x, int& y) const
{
    x = pixelX(longitude, cx, z);
    y = pixelY(latitude, cy, z);
}

void sMapa::exibirCoordenadas(int x, int y)
{
    if (x <= 0 || y <= 0)
        return;
    double latitude = 0.0;
    double longitude = 0.0;
    pixelParaGrau(x, y, 600, 600, 89500, 114500, latitude, longitude);
    lblCoordenadas->setText(latitudeGMS(latitude) + QLatin1Char(' ') + longitudeGMS(longitude));
}

void sMapa::centralizar(int x, int y)
{
    if (x <= 0 || y <= 0)
        return;
    pixelParaGrau(x, y, 600, 600, 89500, 114500, servMapaAtual->CY, servMapaAtual->CX);
    getMapaImagem();
}

void sMapa::zoomIn(bool atuMapa)
{
    uint64_t z = servMapaAtual->Z;
    const int nivel = nivelDe(z);
    if (nivel > 0)
        z = NIVEIS[nivel - 1];
    if (atuMapa)
        setLarguraZoom(z);
    else
        servMapaAtual->Z = z;
}

void sMapa::zoomOut(bool atuMapa)
{
    uint64_t z = servMapaAtual->Z;
    const int nivel = nivelDe(z);
    if (nivel >= 0 && nivel < NUM_NIVEIS - 1)
        z = NIVEIS[nivel + 1];
    if (atuMapa)
        setLarguraZoom(z);
    else
        servMapaAtual->Z = z;
}

void sMapa::setZoom(int nivel)
{
    if (nivel < 0 || nivel >= NUM_NIVEIS)
        return;
    setLarguraZoom(NIVEIS[nivel]);
}

void sMapa::setLarguraZoom(uint64_t z)
{
    if (z == servMapaAtual->Z)
        return;
    servMapaAtual->Z = z;
    getMapaImagem();
}

void sMapa::setRectZoomSelecao(double x, double y, double largura, double altura)
{
    if (!rectZoomSelecao) {
        rectZoomSelecao = new QGraphicsRectItem(x, y, largura, altura);
        rectZoomSelecao->setBrush(QBrush(Qt::black, Qt::Dense6Pattern));
        rectZoomSelecao->hide();
        cena->addItem(rectZoomSelecao);
        cena->advance();
        return;
    }
    rectZoomSelecao->show();
    rectZoomSelecao->setRect(x, y, largura, altura);
}

// Without a valid centre pixel the current centre stays.
void sMapa::calcularZoomSelecao(int x, int y, double largura)
{
    pixelParaGrau(x, y, 600, 600, 89500, 114500, servMapaAtual->CY, servMapaAtual->CX);
    const float razao = static_cast<float>(servMapaAtual->W) / static_cast<float>(largura);
    const float quociente = static_cast<float>(servMapaAtual->Z) / razao;
    int32_t z = 0;
    if (std::isfinite(quociente) && std::fabs(quociente) < 2147483647.0f)
        z = static_cast<int32_t>(quociente);
    if (z < 0)
        z = -z;
    if (z >= 1 && z <= 10000000)
        servMapaAtual->Z = static_cast<uint64_t>(z);
    getMapaImagem();
    if (rectZoomSelecao)
        rectZoomSelecao->hide();
}

void sMapa::deslocar(double fatorLon, double fatorLat)
{
    servMapaAtual->CX += static_cast<double>(servMapaAtual->Z) / 89500.0 / 2.0 * fatorLon;
    servMapaAtual->CY += static_cast<double>(servMapaAtual->Z) / 114500.0 / 2.0 * fatorLat;
    getMapaImagem();
}

void sMapa::deslocarNO() { deslocar(-1, 1); }
void sMapa::deslocarN() { deslocar(0, 1); }
void sMapa::deslocarNE() { deslocar(1, 1); }
void sMapa::deslocarO() { deslocar(-1, 0); }
void sMapa::deslocarL() { deslocar(1, 0); }
void sMapa::deslocarSO() { deslocar(-1, -1); }
void sMapa::deslocarS() { deslocar(0, -1); }
void sMapa::deslocarSE() { deslocar(1, -1); }

double sMapa::areaRetangulo(dadosAreaYmr area) const
{
    const double altura = graphicsViewMapa::distanciaEntrePontos(area.getAreymrlatitude1(), area.getAreymrlongitude1(),
                                                                 area.getAreymrlatitude2(), area.getAreymrlongitude1());
    const double largura = graphicsViewMapa::distanciaEntrePontos(area.getAreymrlatitude1(), area.getAreymrlongitude1(),
                                                                  area.getAreymrlatitude1(), area.getAreymrlongitude2());
    // Whole metres each, multiplied in 64 bits so large rectangles keep their size.
    return static_cast<double>(static_cast<int64_t>(altura) * static_cast<int64_t>(largura));
}

double sMapa::areaPoligono(QList<ponto> pontos) const
{
    if (pontos.size() < 3)
        return 0.0;
    double soma = 0.0;
    const ponto p0 = pontos.at(0);
    ponto p1 = pontos.at(1);
    for (int i = 2; i < pontos.size(); ++i) {
        const ponto& v = pontos.at(i);
        const double a = graphicsViewMapa::distanciaEntrePontos(p0.y, p0.x, p1.y, p1.x);
        const double b = graphicsViewMapa::distanciaEntrePontos(p0.y, p0.x, v.y, v.x);
        const double c = graphicsViewMapa::distanciaEntrePontos(p1.y, p1.x, v.y, v.x);
        const double s = (a + b + c) / 2.0;
        const double radicando = (s - a) * s * (s - b) * (s - c);
        // Nearly collinear vertices can round below zero: such a triangle has no area.
        if (radicando > 0.0)
            soma += std::sqrt(radicando);
        p1 = v;
    }
    return soma;
}
