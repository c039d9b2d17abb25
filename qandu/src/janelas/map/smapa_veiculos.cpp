// Vehicle icons of the map window.
#include "map/smapa.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMap>

#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"

const QImage& imagemIconeVeiculo(uint8_t corIcone)
{
    static QMap<uint8_t, QImage> cache;
    auto it = cache.find(corIcone);
    if (it == cache.end())
        it = cache.insert(corIcone, QImage(QStringLiteral(":/main/imagens/veiculo_%1.png").arg(corIcone)));
    return it.value();
}

const QPixmap& sMapa::pixmapIconeVeiculo(uint8_t corIcone)
{
    auto it = pixmapsVeiculo.find(corIcone);
    if (it == pixmapsVeiculo.end())
        it = pixmapsVeiculo.insert(corIcone, QPixmap::fromImage(imagemIconeVeiculo(corIcone), Qt::AutoColor));
    return it.value();
}

QString sMapa::textoVeiculo(const dadosVeiculo& v, const posicaoVeiculoMapa& veip) const
{
    const uint8_t s = veip.getVeipsatelite();
    const bool livre = s == 2;
    const QLatin1String nada("- -");
    const QLatin1Char fim('\n');
    QString t;
    t.reserve(256);
    t += v.getVeiplaca();
    t += fim;
    t += v.getVeimodelo_marca() + QLatin1Char(' ') + v.getVeicor() + QLatin1String(" - ") + v.getVeidescricao()
         + QLatin1String(" - ") + v.getVeinota1();
    t += fim;
    if (livre)
        t += nada;
    else
        t += v.getVeioperacao() ? tr("Em operação") : tr("Fora de operação");
    t += fim;
    if (v.getVeisatelital())
        t += tr("Hí\u00ad" "brido");
    t += fim;
    t += conf->converterHorarioServidorLocal(veip.getVeipdata(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    t += fim;
    t += veip.getVeipestado() + QLatin1Char(' ') + veip.getVeipmunicipio() + QLatin1Char(' ') + veip.getVeipbairro()
         + QLatin1String(" - ") + veip.getVeiprua() + QLatin1String(", ") + QString::number(veip.getVeipnumero());
    t += fim;
    if (livre)
        t += nada;
    else
        t += QString::number(veip.getVeipvelocidade()) + QLatin1String(" km/h");
    t += fim;
    if (livre)
        t += nada;
    else if (veip.getVeipmemoria())
        t += tr("Posição de memória");
    t += fim;
    if (s != 0)
        t += livre ? tr("Posição satelital - TEXTOLIVRE") : tr("Posição satelital");
    t += fim;
    t += livre ? QString(nada) : veip.getVeipignicao() ? tr("Ligado") : tr("Desligado");
    t += fim;
    t += livre ? QString(nada) : veip.getVeipbloqueio() ? tr("Bloqueado") : tr("Desbloqueado");
    t.squeeze();
    return t;
}

QString sMapa::descricaoVeiculo(const graphicsImagemVeiculo* item) const
{
    return textoVeiculo(conf->getVeiculo(item->veioid), item->posicao);
}

// A position off the map neither makes an icon nor moves one.
void sMapa::posicionarVeiculo(const dadosVeiculo_posicao& veip)
{
    if (!coordenadaNoMapa(veip.getVeiplatitude(), veip.getVeiplongitude()))
        return;
    const uint32_t veioid = veip.getVeipveioid();
    const dadosVeiculo* v = conf->veiculoGuardado(veioid);
    int px = 0;
    int py = 0;
    grauParaPixel(veip.getVeiplatitude(), veip.getVeiplongitude(), servMapaAtual->CX, servMapaAtual->CY,
                  servMapaAtual->Z, px, py);
    graphicsImagemVeiculo* item = hashVeiculos.value(veioid);
    if (item && item->veioid != veioid) {
        item = nullptr;
        for (graphicsImagemVeiculo* i : qAsConst(lstVeiculos)) {
            if (i->veioid == veioid) {
                item = i;
                hashVeiculos.insert(veioid, item);
                break;
            }
        }
    }
    const uint8_t cor = v ? v->getVeiCorIcone() : dadosVeiculo().getVeiCorIcone();
    if (!item) {
        item = new graphicsImagemVeiculo(pixmapIconeVeiculo(cor));
        item->veioid = veioid;
        item->corIcone = cor;
        lstVeiculos.append(item);
        hashVeiculos.insert(veioid, item);
        if (!ocultosSemIcone.isEmpty() && ocultosSemIcone.remove(veioid)) {
            item->setVisible(false);
            item->setOculto(true);
        }
    } else if (item->corIcone != cor) {
        item->setPixmap(pixmapIconeVeiculo(cor));
        item->corIcone = cor;
    }
    item->posicao = posicaoVeiculoMapa(veip);
    item->ponto::y = veip.getVeiplatitude();
    item->ponto::x = veip.getVeiplongitude();
    item->setPos(px, py);
    if (item->isOculto())
        return;
    if (actVisVeiculos->isChecked()) {
        if (!item->scene()) {
            graphicsCamadaVeiculos* camada = camadaDeEntrada();
            camada->adicionar(item, !cargaEmCurso);
            if (cargaEmCurso && !camadasDaCarga.contains(camada))
                camadasDaCarga.append(camada);
        }
        if (!item->isVisible())
            item->show();
    } else if (item->isVisible()) {
        item->hide();
    }
}

// An icon enters on top of everything in the scene. The last layer is there still when
// the scene's list of items is the very list it was after that layer: any item added or
// removed since would have made the scene copy it (the map never moves an item's place in
// the stacking otherwise). Else a new layer goes on top.
graphicsCamadaVeiculos* sMapa::camadaDeEntrada()
{
    // Nothing else enters the scene within one load.
    if (cargaEmCurso && camadasDaCarga.contains(camadaCauda))
        return camadaCauda;
    if (camadaCauda) {
        const QList<QGraphicsItem*> itens = cena->items();
        if (!itens.isEmpty() && !itensNaCauda.isEmpty() && itens.constBegin() == itensNaCauda.constBegin())
            return camadaCauda;
    }
    if (!indiceVeiculos)
        indiceVeiculos = std::make_shared<graphicsIndiceVeiculos>();
    camadaCauda = new graphicsCamadaVeiculos(cena, indiceVeiculos);
    camadasVeiculos.append(camadaCauda);
    itensNaCauda = cena->items();
    return camadaCauda;
}

void sMapa::soltarCamadas(QList<graphicsCamadaVeiculos*> camadas)
{
    for (graphicsCamadaVeiculos* camada : qAsConst(camadas)) {
        if (camada == camadaCauda) {
            camadaCauda = nullptr;
            itensNaCauda.clear();
        }
        camadasVeiculos.removeOne(camada);
        camadasDaCarga.removeOne(camada);
        delete camada;
    }
}

void sMapa::mostrarVeiculos(bool mostrar, bool marcarOculto)
{
    for (graphicsImagemVeiculo* item : qAsConst(lstVeiculos)) {
        item->setVisible(mostrar, false);
        if (marcarOculto)
            item->setOculto(!mostrar);
    }
    for (graphicsCamadaVeiculos* camada : qAsConst(camadasVeiculos))
        camada->update();
}

// A position without a vehicle id belongs to no vehicle.
void sMapa::insVeiculo_posicao(const dadosVeiculo_posicao& veip)
{
    if (veip.getVeipveioid() == 0)
        return;
    posicionarVeiculo(veip);
}

void sMapa::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl)
{
    QElapsedTimer relogio;
    relogio.start();
    cargaEmCurso = true;
    for (const dadosVeiculo_posicao& veip : qAsConst(veipl))
        if (veip.getVeipveioid() != 0)
            posicionarVeiculo(veip);
    cargaEmCurso = false;
    // The load's icons drawn at once.
    for (graphicsCamadaVeiculos* camada : qAsConst(camadasDaCarga))
        camada->update();
    camadasDaCarga.clear();
    LoginProfiler::instance().event(QStringLiteral("smapa.insVeiculo_posicao_carga_inicial.done"),
                                    QStringLiteral("duration_ms=%1").arg(relogio.elapsed()), veipl.size(), -1);
}

void sMapa::removerVeiculo(uint32_t veioid)
{
    ocultosSemIcone.remove(veioid);
    graphicsImagemVeiculo* item = hashVeiculos.value(veioid);
    if (!item || item->veioid != veioid)
        return;
    hashVeiculos.remove(veioid);
    lstVeiculos.removeOne(item);
    graphicsCamadaVeiculos* camada = item->getCamada();
    delete item;
    if (camada && camada->isEmpty())
        soltarCamadas({camada});
    cena->advance();
}

// A change redraws the icon's own place; asking for the state it is in draws nothing.
void sMapa::setVeiculoHidden(uint32_t veioid, bool oculto)
{
    if (veioid == 0) {
        ocultosSemIcone.clear();
        mostrarVeiculos(!oculto, true);
    } else if (graphicsImagemVeiculo* item = hashVeiculos.value(veioid)) {
        if (item->veioid != veioid)
            return;
        item->setVisible(!oculto);
        item->setOculto(oculto);
    } else {
        // The monitor tells the map before the map makes the icon of a first position.
        if (oculto)
            ocultosSemIcone.insert(veioid);
        else
            ocultosSemIcone.remove(veioid);
    }
}

void sMapa::verMapa(double latitude, double longitude, bool mostrarJanela)
{
    verMapa(latitude, longitude, mostrarJanela, 1220);
}

// A position off the map keeps the centre.
void sMapa::verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom)
{
    if (coordenadaNoMapa(latitude, longitude)) {
        servMapaAtual->CX = longitude;
        servMapaAtual->CY = latitude;
    }
    if (zoom < servMapaAtual->Z)
        servMapaAtual->Z = zoom;
    getMapaImagem();
    if (mostrarJanela) {
        show();
        raise();
    }
}
