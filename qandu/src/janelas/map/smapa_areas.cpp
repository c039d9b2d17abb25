// Polygon areas and Ymr rectangles of the map window: drawing with clicks, the saves with
// their minimum area, and the stored ones shown on the map.
#include "map/smapa.h"

#include <QAction>
#include <QMessageBox>
#include <cmath>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "geo/frmcadarea.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/dialogoretangulo.h"
#include "onboardareas/frmareaymr.h"
#include "widgets/esperagravacao.h"

namespace {

const int VIS_AREA = 7;
const int VIS_AREA_YMR = 17;
const uint64_t ZOOM_EXIBIR = 9765;
const int LADO_YMR = 40;

dadosAreaYmr comCantos(const dadosAreaYmr& o, const QString& nome, double lat1, double lon1, double lat2,
                       double lon2)
{
    return dadosAreaYmr(o.getAreymroid(), nome, o.getAreymrdescricao(), lat1, lon1, lat2, lon2, o.getAreymrlogin(),
                        o.getAreymrdt_alteracao(), o.getAreymrregra(), 0);
}

} // namespace

// The minimum area is asked once per window, when its first area drawing starts.
void sMapa::pedirAreaMinima()
{
    if (areaMinimaPedida)
        return;
    areaMinimaPedida = true;
    emit getAreaMinima(this);
}

// The minimum-area refusal: true when a is below the minimum (the box was shown).
bool sMapa::abaixoDaAreaMinima(int64_t a)
{
    if (a >= areaMinima)
        return false;
    QMessageBox::critical(this, tr("Erro"),
                          tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²").arg(areaMinima).arg(a));
    return true;
}

void sMapa::getAreaMinimaOk(uint32_t valorAreaMinima)
{
    areaMinima = static_cast<int32_t>(valorAreaMinima);
}

void sMapa::adicionarArea()
{
    limparEdicao();
    show();
    view->emEdicao = true;
    desenhando = 1;
    pedirAreaMinima();
    iniciaArea();
    iniciarEdicao(edicoesMapa::Area);
    marcarModo(actDesenharArea);
}

void sMapa::iniciaArea()
{
    delete imagemArea;
    imagemArea = nullptr;
    delete imagemPontoReferencia;
    imagemPontoReferencia = nullptr;
    delete imagemAreaYmr;
    imagemAreaYmr = nullptr;
    ++geracaoDesenho;
    imagemArea = new graphicsImagemArea(cena, view);
    imagemArea->areoid = 0;
    imagemArea->legenda = tr("Nova área");
    imagemArea->show();
    cena->addItem(imagemArea);
    cena->advance();
}

// A click on the first pixel row or column has no position and adds no vertex.
void sMapa::insPontoArea(QPoint p)
{
    if (!imagemArea || p.x() < 1 || p.y() < 1)
        return;
    double latitude = 0.0;
    double longitude = 0.0;
    pixelParaGrau(p.x(), p.y(), 600, 600, 89500, 114500, latitude, longitude);
    imagemArea->poligono.append(QPointF(p));
    imagemArea->pontos.append(ponto(longitude, latitude));
    imagemArea->setPolygon(imagemArea->poligono);
    if (!imagemArea->scene())
        cena->addItem(imagemArea);
    imagemArea->show();
    cena->advance();
}

void sMapa::salvar_area()
{
    if (!permissoes::permitir(conf->permissaoVisualizacao, VIS_AREA))
        return;
    if (!imagemArea)
        return;
    // One click, one save: nothing more while the last one is unanswered.
    if (salvandoEdicao(edicoesMapa::Area))
        return;
    // The vertices are taken now: the drawing may end while the dialog is open.
    const QList<ponto> pontos = imagemArea->pontos;
    const uint32_t geracao = geracaoDesenho;
    const edicoesMapa::Registro edicao = edicoes.de(edicoesMapa::Area);
    if (pontos.size() < 3) {
        QMessageBox::critical(this, tr("Erro"), tr("Uma área deve ter ao menos três pontos!"));
        return;
    }
    if (abaixoDaAreaMinima(static_cast<int64_t>(areaPoligono(pontos))))
        return;
    QString nome;
    // The name this edit saved already, else the default.
    const QString nomeInicial = edicao.nome.isEmpty() ? QStringLiteral("novo") : edicao.nome;
    if (!dialogoNome(tr("Salvar área"), tr("Nome da área:"), nomeInicial, nullptr, &nome, false))
        return;
    if (geracao != geracaoDesenho || edicoes.de(edicoesMapa::Area).serie != edicao.serie)
        return;
    const int ticket = gravacao::enviar(
        conf, this, tiposMapa::area(), 0, [&] { emit inserirArea(this, nome, pontos, false, 0); }, nome);
    edicoes.salva(edicoesMapa::Area, ticket, nome);
    atualizarSalvar();
}

void sMapa::ocultarArea(uint32_t, uint16_t nrTicket)
{
    if (actDesenharArea && pedidoDesteMapa(nrTicket))
        actDesenharArea->setChecked(false);
}

void sMapa::editarArea(uint32_t areoid)
{
    SDEBUG(1, " editarArea(%u)\n", areoid);
}

void sMapa::exibirArea(const QList<uint32_t>& ids)
{
    for (uint32_t id : ids) {
        emit getPontosArea(cadArea, id);
        ultimaAreaExibida = id;
    }
}

void sMapa::getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, const QList<double>& latitudes,
                            const QList<double>& longitudes)
{
    if (conf->getComando(nrTicket).solicitante != cadArea)
        return;
    const QStringList linha = conf->getArea(areoid);
    actVisAreas->setEnabled(!linha.isEmpty());
    graphicsImagemArea* a = nullptr;
    for (graphicsImagemArea* i : qAsConst(lstAreas))
        if (i->areoid == areoid) {
            a = i;
            break;
        }
    if (a) {
        a->poligono.clear();
        a->pontos.clear();
    } else {
        a = new graphicsImagemArea(cena, view);
        a->areoid = areoid;
        a->legenda = linha.value(1);
        lstAreas.append(a);
    }
    const sMapaServidor* s = servMapaAtual;
    const int n = qMin(latitudes.size(), longitudes.size());
    // A vertex off the map is left out of the polygon.
    for (int i = 0; i < n; ++i) {
        if (!coordenadaNoMapa(latitudes.at(i), longitudes.at(i)))
            continue;
        int px = 0, py = 0;
        grauParaPixel(latitudes.at(i), longitudes.at(i), s->CX, s->CY, s->Z, px, py);
        a->poligono.append(QPointF(px, py));
        a->pontos.append(ponto(longitudes.at(i), latitudes.at(i)));
    }
    a->setPolygon(a->poligono);
    if (actVisAreas->isChecked()) {
        a->show();
        if (!a->scene())
            cena->addItem(a);
    } else {
        a->hide();
    }
    if (areoid == ultimaAreaExibida && !a->pontos.isEmpty()) {
        servMapaAtual->CX = a->pontos.first().x;
        servMapaAtual->CY = a->pontos.first().y;
        servMapaAtual->Z = ZOOM_EXIBIR;
        getMapaImagem();
    }
    cena->advance();
}

void sMapa::removerArea(const QList<uint32_t>& ids)
{
    for (uint32_t id : ids) {
        for (int i = 0; i < lstAreas.size(); ++i) {
            if (lstAreas.at(i)->areoid == id) {
                delete lstAreas.takeAt(i);
                break;
            }
        }
    }
    cena->advance();
}

// Ymr areas.

void sMapa::adicionarAreaYmr(bool desenhar)
{
    pedirAreaMinima();
    if (desenhar) {
        limparEdicao();
        show();
        view->emEdicao = true;
        desenhando = 1;
        iniciaAreaYmr();
        iniciarEdicao(edicoesMapa::AreaYmr);
        marcarModo(actDesenharAreaYmr);
        return;
    }
    // Adicionar: a new area. Only a rectangle drawn as a new one with the drawing on is saved
    // as it is; anything else starts from an empty record.
    const bool desenhoNovo = imagemAreaYmr && actDesenharAreaYmr->isChecked() && edicoes.id(edicoesMapa::AreaYmr) == 0
                             && imagemAreaYmr->areaYmr.getAreymroid() == 0;
    if (!desenhoNovo) {
        if (imagemAreaYmr)
            imagemAreaYmr->areaYmr = dadosAreaYmr();
        else
            iniciaAreaYmr();
        iniciarEdicao(edicoesMapa::AreaYmr);
    }
    salvar_area_ymr();
}

void sMapa::iniciaAreaYmr()
{
    delete imagemAreaYmr;
    imagemAreaYmr = nullptr;
    delete imagemArea;
    imagemArea = nullptr;
    delete imagemPontoReferencia;
    imagemPontoReferencia = nullptr;
    ++geracaoDesenho;
    imagemAreaYmr = new graphicsImagemAreaYmr(cena, view);
    imagemAreaYmr->legenda = tr("Nova área YMR");
    cena->advance();
}

// A click on the first pixel row or column has no position and sets no corner.
void sMapa::setAreaYmr(QPoint p)
{
    if (!imagemAreaYmr || p.x() < 1 || p.y() < 1)
        return;
    graphicsImagemAreaYmr* r = imagemAreaYmr;
    const dadosAreaYmr o = r->areaYmr;
    if (o.getAreymrnome().isEmpty()) {
        double lat1 = 0.0, lon1 = 0.0;
        pixelParaGrau(p.x(), p.y(), 600, 600, 89500, 114500, lat1, lon1);
        int lado = LADO_YMR;
        for (;;) {
            double lat2 = 0.0, lon2 = 0.0;
            pixelParaGrau(p.x() + lado, p.y() + lado, 600, 600, 89500, 114500, lat2, lon2);
            r->areaYmr = dadosAreaYmr(0, tr("novaArea"), QString(), lat1, lon1, lat2, lon2, QString(), QString(), 0, 0);
            // A square that cannot grow any more (the frame has no span) stops here.
            if (areaRetangulo(r->areaYmr) >= static_cast<double>(areaMinima) || lado >= 100000)
                break;
            ++lado;
        }
        r->setRect(p.x(), p.y(), lado, lado);
    } else {
        const QRectF atual = r->rect();
        r->setRect(atual.x(), atual.y(), std::abs(p.x() - static_cast<int>(atual.x())),
                   std::abs(p.y() - static_cast<int>(atual.y())));
        double lat2 = o.getAreymrlatitude2(), lon2 = o.getAreymrlongitude2();
        pixelParaGrau(p.x(), p.y(), 600, 600, 89500, 114500, lat2, lon2);
        r->areaYmr = comCantos(o, o.getAreymrnome(), o.getAreymrlatitude1(), o.getAreymrlongitude1(), lat2, lon2);
    }
    if (!r->scene())
        cena->addItem(r);
    r->show();
    cena->advance();
}

void sMapa::salvar_area_ymr()
{
    if (!permissoes::permitir(conf->permissaoVisualizacao, VIS_AREA_YMR, permissoes::Recusa::Acesso))
        return;
    if (!imagemAreaYmr)
        return;
    // One click, one save: nothing more while the last one is unanswered.
    if (salvandoEdicao(edicoesMapa::AreaYmr))
        return;
    // The record is taken now: the drawing may end while the dialog is open.
    const dadosAreaYmr r = imagemAreaYmr->areaYmr;
    const uint32_t geracao = geracaoDesenho;
    const edicoesMapa::Registro edicao = edicoes.de(edicoesMapa::AreaYmr);
    // Only the stored area under edit is updated; anything else in hand is a new one.
    const uint32_t id = edicao.id != 0 && edicao.id == r.getAreymroid() ? edicao.id : 0;
    const double lat1 = r.getAreymrlatitude1(), lon1 = r.getAreymrlongitude1();
    const double lat2 = r.getAreymrlatitude2(), lon2 = r.getAreymrlongitude2();
    const bool medir = actDesenharAreaYmr->isChecked() || id != 0;
    const double altura = graphicsViewMapa::distanciaEntrePontos(lat1, lon1, lat2, lon1);
    const double largura = graphicsViewMapa::distanciaEntrePontos(lat1, lon1, lat1, lon2);
    if (medir && id == 0 && abaixoDaAreaMinima(static_cast<int64_t>(altura * largura)))
        return;
    delete janAreaYmr;
    janAreaYmr = new frmAreaYmr(this, conf);
    frmAreaYmr* jan = janAreaYmr;
    jan->limpar();
    // A stored area, or one this edit saved already, shows its values.
    if (id != 0 || edicao.salvo) {
        jan->setNome(r.getAreymrnome());
        jan->setDescricao(r.getAreymrdescricao());
    }
    auto cantos = [&] {
        jan->setLatSupEsq(lat1);
        jan->setLatInfDir(lat2);
        jan->setLongSupEsq(lon1);
        jan->setLongInfDir(lon2);
    };
    cantos();
    if (medir) {
        // To the nearest metre: a size typed in the dialog comes back as typed.
        jan->setAltura(qRound(altura));
        jan->setLargura(qRound(largura));
        QString g, m, s;
        grausParaTextos((lat1 + lat2) / 2, &g, &m, &s);
        jan->setLatCentralGrau(g);
        jan->setLatCentralMinuto(m);
        jan->setLatCentralSegundo(s);
        grausParaTextos((lon1 + lon2) / 2, &g, &m, &s);
        jan->setLongCentralGrau(g);
        jan->setLongCentralMinuto(m);
        jan->setLongCentralSegundo(s);
    }
    cantos();
    jan->setAreaMinima(static_cast<double>(areaMinima));
    SDEBUG(1, " %s\n", "janAreaYmr->exec()");
    const int resultado = jan->exec();
    if (resultado != QDialog::Accepted || !janAreaYmr || geracao != geracaoDesenho
        || edicoes.de(edicoesMapa::AreaYmr).serie != edicao.serie)
        return;
    const dadosAreaYmr enviado(id, jan->getNome(), jan->getDescricao(), jan->getLatSupEsq(), jan->getLongSupEsq(),
                               jan->getLatInfDir(), jan->getLongInfDir(), r.getAreymrlogin(),
                               r.getAreymrdt_alteracao(), 0, 0);
    const int ticket = gravacao::enviar(
        conf, this, tiposMapa::areaYmr(), id,
        [&] {
            emit inserirAtualizarAreaYmr(this, id, enviado.getAreymrnome(), enviado.getAreymrdescricao(),
                                         enviado.getAreymrlatitude1(), enviado.getAreymrlongitude1(),
                                         enviado.getAreymrlatitude2(), enviado.getAreymrlongitude2(), false, 0);
        },
        QVariant::fromValue(enviado));
    if (ticket >= 0 && id != 0)
        areasYmrEnviadas.insert(static_cast<uint16_t>(ticket), enviado);
    // What was saved is the edit's record.
    edicoes.salva(edicoesMapa::AreaYmr, ticket, enviado.getAreymrnome());
    if (imagemAreaYmr)
        imagemAreaYmr->areaYmr = enviado;
    atualizarSalvar();
}

void sMapa::ocultarAreaYmr(uint32_t, uint16_t nrTicket)
{
    if (actDesenharAreaYmr && pedidoDesteMapa(nrTicket))
        actDesenharAreaYmr->setChecked(false);
}

void sMapa::editarAreaYmr(dadosAreaYmr& area)
{
    iniciaAreaYmr();
    iniciarEdicao(edicoesMapa::AreaYmr, area.getAreymroid(), area.getAreymrnome());
    const uint32_t serie = edicoes.de(edicoesMapa::AreaYmr).serie;
    imagemAreaYmr->areaYmr = area;
    salvar_area_ymr();
    // The edit ends with its dialog.
    encerrarEdicaoRetangulo(edicoesMapa::AreaYmr, serie);
    emit getAreasYmr(this);
}

void sMapa::exibirAreaYmr(const QList<uint32_t>& ids)
{
    const sMapaServidor* s = servMapaAtual;
    dadosAreaYmr ultimo;
    bool centro = false;
    for (uint32_t id : ids) {
        const dadosAreaYmr r = conf->getAreaYmr(id);
        const bool canto1 = coordenadaNoMapa(r.getAreymrlatitude1(), r.getAreymrlongitude1());
        if (canto1) {
            ultimo = r;
            centro = true;
        }
        // An area with a corner off the map is not drawn, nor kept from before.
        if (!canto1 || !coordenadaNoMapa(r.getAreymrlatitude2(), r.getAreymrlongitude2())) {
            for (int i = 0; i < lstAreasYmr.size(); ++i)
                if (lstAreasYmr.at(i)->areaYmr.getAreymroid() == r.getAreymroid()) {
                    delete lstAreasYmr.takeAt(i);
                    break;
                }
            continue;
        }
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grauParaPixel(r.getAreymrlatitude1(), r.getAreymrlongitude1(), s->CX, s->CY, s->Z, x1, y1);
        grauParaPixel(r.getAreymrlatitude2(), r.getAreymrlongitude2(), s->CX, s->CY, s->Z, x2, y2);
        graphicsImagemAreaYmr* item = nullptr;
        for (graphicsImagemAreaYmr* i : qAsConst(lstAreasYmr))
            if (i->areaYmr.getAreymroid() == r.getAreymroid()) {
                item = i;
                break;
            }
        if (!item) {
            item = new graphicsImagemAreaYmr(cena, view);
            lstAreasYmr.append(item);
        }
        item->areaYmr = r;
        item->setRect(x1, y1, std::abs(x1 - x2), std::abs(y1 - y2));
        if (actVisAreasYmr->isChecked()) {
            item->show();
            if (!item->scene())
                cena->addItem(item);
        } else {
            item->hide();
        }
    }
    if (centro) {
        servMapaAtual->CX = ultimo.getAreymrlongitude1();
        servMapaAtual->CY = ultimo.getAreymrlatitude1();
        servMapaAtual->Z = ZOOM_EXIBIR;
        getMapaImagem();
    }
    cena->advance();
}

void sMapa::removerAreaYmr(const QList<uint32_t>& ids)
{
    for (uint32_t id : ids) {
        for (int i = 0; i < lstAreasYmr.size(); ++i) {
            if (lstAreasYmr.at(i)->areaYmr.getAreymroid() == id) {
                delete lstAreasYmr.takeAt(i);
                break;
            }
        }
    }
    emit enviarRastreabilidade(this, 103, QStringLiteral("REMOVER DO MAPA"));
    cena->advance();
}
