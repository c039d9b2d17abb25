// Reference points of the map window: the rectangle drawn with clicks, its save through the
// reference-point dialog, and the stored points shown on the map.
#include "map/smapa.h"

#include <QAction>
#include <QHash>
#include <QStringList>
#include <cmath>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "geo/frmpontoreferencia.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "widgets/esperagravacao.h"

namespace {

const int VIS_PONTO_REFERENCIA = 6;
const int LADO_NOVO = 20;
const double LATITUDE_PADRAO = -14.235;
const double LONGITUDE_PADRAO = -51.925;
const uint64_t ZOOM_EXIBIR = 9765;

// On the map and not the empty 0,0 of a point never placed.
bool coordenadaValida(double latitude, double longitude)
{
    return coordenadaNoMapa(latitude, longitude) && !(latitude == 0.0 && longitude == 0.0);
}

dadosPontoReferencia comCanto2(const dadosPontoReferencia& o, double lat2, double lon2)
{
    return dadosPontoReferencia(o.getPoreoid(), o.getPoreid_embarcado(), o.getPorenome(), o.getPoredescricao(),
                                o.getPorelatitude1(), o.getPorelongitude1(), lat2, lon2, o.getPoreacao(),
                                o.getPoreembarcado(), o.getPorelogin(), o.getPorejafoiembarcado());
}

} // namespace

void sMapa::adicionarPontoReferencia(bool desenhar)
{
    if (desenhar) {
        limparEdicao();
        show();
        view->emEdicao = true;
        desenhando = 1;
        iniciaPontoReferencia();
        iniciarEdicao(edicoesMapa::PontoReferencia);
        marcarModo(actDesenharPontoReferencia);
        return;
    }
    // Adicionar: a new point. Only a rectangle drawn as a new one with the drawing on is
    // saved as it is; anything else starts from an empty record.
    const bool desenhoNovo = imagemPontoReferencia && actDesenharPontoReferencia->isChecked()
                             && edicoes.id(edicoesMapa::PontoReferencia) == 0
                             && imagemPontoReferencia->pore.getPoreoid() == 0;
    if (!desenhoNovo) {
        if (imagemPontoReferencia)
            imagemPontoReferencia->pore = dadosPontoReferencia();
        else
            iniciaPontoReferencia();
        iniciarEdicao(edicoesMapa::PontoReferencia);
    }
    salvar_ponto_referencia();
}

void sMapa::iniciaPontoReferencia()
{
    delete imagemPontoReferencia;
    imagemPontoReferencia = nullptr;
    delete imagemArea;
    imagemArea = nullptr;
    delete imagemAreaYmr;
    imagemAreaYmr = nullptr;
    ++geracaoDesenho;
    imagemPontoReferencia = new graphicsImagemPontoReferencia(cena, view);
    cena->addItem(imagemPontoReferencia);
    cena->advance();
}

// A click on the first pixel row or column has no position and sets no corner.
void sMapa::setPontoReferencia(QPoint p)
{
    if (!imagemPontoReferencia || p.x() < 1 || p.y() < 1)
        return;
    graphicsImagemPontoReferencia* r = imagemPontoReferencia;
    const dadosPontoReferencia& o = r->pore;
    double lat1 = 0.0, lon1 = 0.0, lat2 = 0.0, lon2 = 0.0;
    if (o.getPorenome().isEmpty()) {
        r->setRect(p.x(), p.y(), LADO_NOVO, LADO_NOVO);
        pixelParaGrau(p.x(), p.y(), 600, 600, 89500, 114500, lat1, lon1);
        pixelParaGrau(p.x() + LADO_NOVO, p.y() + LADO_NOVO, 600, 600, 89500, 114500, lat2, lon2);
        r->pore = dadosPontoReferencia(0, 1, tr("novo"), QString(), lat1, lon1, lat2, lon2, QString(), 1, QString(), 0);
    } else {
        const QRectF atual = r->rect();
        r->setRect(atual.x(), atual.y(), std::abs(p.x() - static_cast<int>(atual.x())),
                   std::abs(p.y() - static_cast<int>(atual.y())));
        lat2 = o.getPorelatitude2();
        lon2 = o.getPorelongitude2();
        pixelParaGrau(p.x(), p.y(), 600, 600, 89500, 114500, lat2, lon2);
        r->pore = comCanto2(o, lat2, lon2);
    }
    if (!r->scene())
        cena->addItem(r);
    r->show();
    cena->advance();
}

void sMapa::salvar_ponto_referencia()
{
    if (!permissoes::permitir(conf->permissaoVisualizacao, VIS_PONTO_REFERENCIA))
        return;
    if (!imagemPontoReferencia)
        return;
    // One click, one save: nothing more while the last one is unanswered.
    if (salvandoEdicao(edicoesMapa::PontoReferencia))
        return;
    // The record is taken now: the drawing may end while the dialog is open.
    const dadosPontoReferencia pore = imagemPontoReferencia->pore;
    const uint32_t geracao = geracaoDesenho;
    const edicoesMapa::Registro edicao = edicoes.de(edicoesMapa::PontoReferencia);
    // Only the stored point under edit is updated; anything else in hand is a new one.
    const uint32_t id = edicao.id != 0 && edicao.id == pore.getPoreoid() ? edicao.id : 0;
    delete janPontoReferencia;
    janPontoReferencia = new frmPontoReferencia(this, conf);
    frmPontoReferencia* jan = janPontoReferencia;
    jan->limpar();
    const QStringList partes = pore.getPoreacao().split(QLatin1Char(' '));
    if (partes.size() < 3) {
        jan->adicionarItemAcao(QString());
    } else {
        for (int i = 0; i + 2 < partes.size(); i += 3)
            jan->adicionarItemAcao(partes.at(i) + QLatin1Char(' ') + partes.at(i + 1) + QLatin1Char(' ')
                                   + partes.at(i + 2) + QLatin1Char(' '));
    }
    // A stored point, or one this edit saved already, shows its values.
    if (id != 0 || edicao.salvo) {
        jan->setNome(pore.getPorenome());
        jan->setDescricao(pore.getPoredescricao());
        jan->setEmbarcavel(pore.getPoreembarcado() != 0);
    }
    const double lat1 = pore.getPorelatitude1(), lon1 = pore.getPorelongitude1();
    const double lat2 = pore.getPorelatitude2(), lon2 = pore.getPorelongitude2();
    auto cantos = [&] {
        jan->setLatSupEsq(lat1);
        jan->setLatInfDir(lat2);
        jan->setLongSupEsq(lon1);
        jan->setLongInfDir(lon2);
    };
    cantos();
    if (actDesenharPontoReferencia->isChecked() || id != 0) {
        jan->setAltura(static_cast<int>(graphicsViewMapa::distanciaEntrePontos(lat1, lon1, lat2, lon1)));
        jan->setLargura(static_cast<uint32_t>(graphicsViewMapa::distanciaEntrePontos(lat1, lon1, lat1, lon2)));
        QString g, m, s;
        grausParaTextos((lat1 + lat2) / 2, &g, &m, &s);
        jan->setLatCentralGrau(g);
        jan->setLatCentralMinuto(m);
        jan->setLatCentralSegundo(s);
        grausParaTextos((lon1 + lon2) / 2, &g, &m, &s);
        jan->setLongCentralGrau(g);
        jan->setLongCentralMinuto(m);
        jan->setLongCentralSegundo(s);
        cantos();
    }
    SDEBUG(1, " %s\n", "janPontoReferencia->exec()");
    const int resultado = jan->exec();
    // The dialog, the drawing or the edit may have gone while the dialog was open.
    if (resultado != QDialog::Accepted || !janPontoReferencia || geracao != geracaoDesenho
        || edicoes.de(edicoesMapa::PontoReferencia).serie != edicao.serie)
        return;
    const uint8_t embarcado = jan->isEmbarcavel() ? 1 : 0;
    const dadosPontoReferencia enviado(id, pore.getPoreid_embarcado(), jan->getNome(), jan->getDescricao(),
                                       jan->getLatSupEsq(), jan->getLongSupEsq(), jan->getLatInfDir(),
                                       jan->getLongInfDir(), jan->acao, embarcado, pore.getPorelogin(),
                                       pore.getPorejafoiembarcado());
    const int ticket = gravacao::enviar(
        conf, this, tiposMapa::pontoReferencia(), id,
        [&] {
            if (id == 0)
                emit inserirPontoReferencia(this, enviado.getPorenome(), enviado.getPoredescricao(),
                                            enviado.getPorelatitude1(), enviado.getPorelongitude1(),
                                            enviado.getPorelatitude2(), enviado.getPorelongitude2(),
                                            enviado.getPoreacao(), embarcado);
            else
                emit atualizarPontoReferencia(this, id, enviado.getPorenome(), enviado.getPoredescricao(),
                                              enviado.getPorelatitude1(), enviado.getPorelongitude1(),
                                              enviado.getPorelatitude2(), enviado.getPorelongitude2(),
                                              enviado.getPoreacao(), embarcado);
        },
        QVariant::fromValue(enviado));
    if (ticket >= 0 && id != 0)
        pontosEnviados.insert(static_cast<uint16_t>(ticket), enviado);
    // What was saved is the edit's record.
    edicoes.salva(edicoesMapa::PontoReferencia, ticket, enviado.getPorenome());
    if (imagemPontoReferencia)
        imagemPontoReferencia->pore = enviado;
    atualizarSalvar();
}

void sMapa::ocultarPontoReferencia(uint32_t, uint16_t nrTicket)
{
    if (actDesenharPontoReferencia && pedidoDesteMapa(nrTicket))
        actDesenharPontoReferencia->setChecked(false);
}

void sMapa::editar_ponto_referencia(dadosPontoReferencia& pore)
{
    iniciaPontoReferencia();
    iniciarEdicao(edicoesMapa::PontoReferencia, pore.getPoreoid(), pore.getPorenome());
    const uint32_t serie = edicoes.de(edicoesMapa::PontoReferencia).serie;
    imagemPontoReferencia->pore = pore;
    salvar_ponto_referencia();
    // The edit ends with its dialog.
    encerrarEdicaoRetangulo(edicoesMapa::PontoReferencia, serie);
    emit getPontosReferencia(this);
}

void sMapa::exibirPontoReferencia(const QList<uint32_t>& ids)
{
    QList<dadosPontoReferencia> pontos;
    pontos.reserve(ids.size());
    for (uint32_t id : ids)
        pontos.append(conf->getPontoReferencia(id));
    exibirPontosReferencia(pontos);
}

void sMapa::exibirPontosReferencia(const QList<dadosPontoReferencia>& pontos)
{
    double latitude = LATITUDE_PADRAO;
    double longitude = LONGITUDE_PADRAO;
    bool valido = false;
    const sMapaServidor* s = servMapaAtual;
    QHash<uint32_t, graphicsImagemPontoReferencia*> existentes;
    existentes.reserve(lstPontosReferencia.size());
    for (graphicsImagemPontoReferencia* i : qAsConst(lstPontosReferencia))
        if (!existentes.contains(i->pore.getPoreoid()))
            existentes.insert(i->pore.getPoreoid(), i);
    for (const dadosPontoReferencia& pore : pontos) {
        const double lat1 = pore.getPorelatitude1(), lon1 = pore.getPorelongitude1();
        if (!coordenadaValida(lat1, lon1)) {
            SDEBUG(1, " %s\n",
                   SDEBUG_TXT(QStringLiteral("AVISO: Ponto de referencia ignorado (coordenada invalida) poreoid=%1 "
                                             "lat=%2 lon=%3")
                                  .arg(pore.getPoreoid())
                                  .arg(lat1)
                                  .arg(lon1)));
        } else {
            latitude = lat1;
            longitude = lon1;
            valido = true;
        }
        // A point with a corner off the map is not drawn, nor kept from before.
        if (!coordenadaNoMapa(lat1, lon1) || !coordenadaNoMapa(pore.getPorelatitude2(), pore.getPorelongitude2())) {
            if (graphicsImagemPontoReferencia* antigo = existentes.take(pore.getPoreoid())) {
                lstPontosReferencia.removeOne(antigo);
                delete antigo;
            }
            continue;
        }
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grauParaPixel(lat1, lon1, s->CX, s->CY, s->Z, x1, y1);
        grauParaPixel(pore.getPorelatitude2(), pore.getPorelongitude2(), s->CX, s->CY, s->Z, x2, y2);
        graphicsImagemPontoReferencia*& r = existentes[pore.getPoreoid()];
        if (!r) {
            r = new graphicsImagemPontoReferencia(cena, view);
            lstPontosReferencia.append(r);
        }
        r->pore = pore;
        r->setRect(x1, y1, std::abs(x1 - x2), std::abs(y1 - y2));
        if (!r->scene())
            cena->addItem(r);
        r->setVisible(actVisPontosReferencia->isChecked());
    }
    if (!pontos.isEmpty()) {
        if (!valido)
            SDEBUG(1, " %s\n",
                   "AVISO: Nenhum ponto de referencia com coordenada valida encontrado. Usando coordenada padrao "
                   "(centro do Brasil).");
        servMapaAtual->CX = longitude;
        servMapaAtual->CY = latitude;
        servMapaAtual->Z = ZOOM_EXIBIR;
        getMapaImagem();
    }
    cena->advance();
}

void sMapa::removerPontoReferencia(const QList<uint32_t>& ids)
{
    for (uint32_t id : ids) {
        for (int i = 0; i < lstPontosReferencia.size(); ++i) {
            if (lstPontosReferencia.at(i)->pore.getPoreoid() == id) {
                delete lstPontosReferencia.takeAt(i);
                break;
            }
        }
    }
    emit enviarRastreabilidade(this, 102, QStringLiteral("REMOVER DO MAPA"));
    cena->advance();
}
