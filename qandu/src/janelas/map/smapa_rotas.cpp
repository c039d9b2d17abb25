// Routes of the map window: the chain of points, stored, imported and report routes, the
// position-report track, and the Salvar action that saves what the drawing mode draws.
#include "map/smapa.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "geo/frmcadrota.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "widgets/esperagravacao.h"
#include "widgets/valorguardado.h"

namespace {

const int VIS_ROTA = 8;
// Letters without accents, digits, blanks and ! ? * . ( ) - _
const char* const REGRA_NOME = "(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)";

QPen canetaTrilha(const QColor& cor)
{
    return QPen(QBrush(cor, Qt::Dense4Pattern), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

bool sMapa::pedidoDesteMapa(uint16_t nrTicket)
{
    return conf->getComando(nrTicket).solicitante == this;
}

// One drawing action on and the others off, edit on, the click modes off.
void sMapa::marcarModo(QAction* desenho)
{
    desenho->setChecked(true);
    for (QAction* a : {actDesenharArea, actDesenharRota, actDesenharPontoReferencia, actDesenharAreaYmr})
        if (a != desenho)
            a->setChecked(false);
    actEditar->setChecked(true);
    for (QAction* a : {actCentralizar, actDistancia, actDragDrop})
        a->setChecked(false);
}

graphicsPontoLinhas* sMapa::acrescentarPontoRota(const QString& descricao, uint32_t raio, double latit,
                                                double longit, bool mostrarLinha, graphicsGrupoRota* grupoLinhas,
                                                graphicsGrupoRota* grupoPontos)
{
    // A position off the map adds no point.
    if (!coordenadaNoMapa(latit, longit))
        return nullptr;
    const sMapaServidor* s = servMapaAtual;
    graphicsPontoLinhas* p =
        view->criarPontoRota(descricao, raio, longit, latit, s->CX, s->CY, s->Z, mostrarLinha, grupoPontos);
    if (ultimoPontoRota)
        view->ligarPontos(ultimoPontoRota, p, s->CX, s->CY, s->Z, grupoLinhas);
    ultimoPontoRota = p;
    if (!p->scene())
        cena->addItem(p);
    return p;
}

void sMapa::inserirPontoRota(const QString& descricao, uint32_t raio, double latit, double longit, bool mostrarLinha,
                             bool mostrarJanela)
{
    // A position off the map adds no point and leaves the frame.
    if (!acrescentarPontoRota(descricao, raio, latit, longit, mostrarLinha))
        return;
    servMapaAtual->CX = longit;
    servMapaAtual->CY = latit;
    if (mostrarJanela) {
        show();
        setFocus();
        getMapaImagem();
    }
}

namespace {

// A slice of a route's drawing, or of its removal, runs this long, the clock read every
// PONTOS_POR_LEITURA points; a route of fewer points is drawn whole at once.
const qint64 FATIA_MS = 20;
const int PONTOS_POR_LEITURA = 64;

} // namespace

// A chain goes, segments and vertices. The scene finds an item it lets go among its items
// sorted by address and closes the gap: going in that order, the gap is always at the start.
void sMapa::removerCadeia(graphicsPontoLinhas* p)
{
    std::vector<QGraphicsItem*> itens;
    while (p) {
        if (!p->parentItem())
            itens.push_back(p);
        graphicsLinhaPontos* linha = p->linhaAnterior;
        p = linha ? linha->p1 : nullptr;
        if (linha && !linha->parentItem())
            itens.push_back(linha);
    }
    if (itens.empty())
        return;
    // The whole view is painted again: no item adds its place to what is painted.
    cena->update();
    std::sort(itens.begin(), itens.end(), std::less<QGraphicsItem*>());
    for (QGraphicsItem* item : itens)
        delete item;
}

// The route being drawn goes, with the points of it not drawn yet. Its holders are hidden at
// once and their items deleted in slices.
void sMapa::removerPontosRota()
{
    pararAjusteRota();
    pararDesenhoRota();
    graphicsPontoLinhas* p = ultimoPontoRota;
    ultimoPontoRota = nullptr;
    rotaMostrada = 0;
    removerCadeia(p);
    if (!gruposRota.isEmpty()) {
        cena->update();
        for (graphicsGrupoRota* g : qAsConst(gruposRota)) {
            g->removendo = true;
            // Neither painted nor under the pointer any more, its items included.
            g->setOpacity(0.0);
        }
        gruposRemovendo += gruposRota;
        gruposRota.clear();
        if (!loteRemocao) {
            loteRemocao = new QTimer(this);
            loteRemocao->setSingleShot(true);
            loteRemocao->setInterval(0);
            connect(loteRemocao, &QTimer::timeout, this, &sMapa::removerLote);
        }
        loteRemocao->start();
    }
    cena->advance();
}

// Each holder's items are sorted by address, a holder a time, while the clock allows; then
// they go lowest address first across all holders, the holders last.
void sMapa::removerLote()
{
    QElapsedTimer relogio;
    relogio.start();
    auto tempoAcabou = [&] {
        if (relogio.elapsed() < FATIA_MS)
            return false;
        loteRemocao->start();
        return true;
    };
    auto maior = [](const Fila& a, const Fila& b) { return *a.first > *b.first; };
    while (gruposColetados < gruposRemovendo.size()) {
        graphicsGrupoRota* g = gruposRemovendo.at(gruposColetados++);
        const QList<QGraphicsItem*> filhos = g->childItems();
        std::vector<QGraphicsItem*> itens(filhos.cbegin(), filhos.cend());
        std::sort(itens.begin(), itens.end(), std::less<QGraphicsItem*>());
        if (!itens.empty()) {
            // A vector moved keeps its elements where they are.
            filasRemocao.push_back({itens.data(), itens.data() + itens.size()});
            std::push_heap(filasRemocao.begin(), filasRemocao.end(), maior);
            itensRemovendo.push_back(std::move(itens));
        }
        if (tempoAcabou())
            return;
    }
    int desdeLeitura = 0;
    while (!filasRemocao.empty()) {
        std::pop_heap(filasRemocao.begin(), filasRemocao.end(), maior);
        Fila& f = filasRemocao.back();
        delete *f.first++;
        if (f.first == f.second) {
            // Its list goes with its last item: the memory of the items is given back along
            // the removal, and not in one go at its end.
            for (std::vector<QGraphicsItem*>& itens : itensRemovendo)
                if (!itens.empty() && itens.data() + itens.size() == f.second) {
                    std::vector<QGraphicsItem*>().swap(itens);
                    break;
                }
            filasRemocao.pop_back();
        } else
            std::push_heap(filasRemocao.begin(), filasRemocao.end(), maior);
        if (++desdeLeitura == PONTOS_POR_LEITURA) {
            desdeLeitura = 0;
            if (!filasRemocao.empty() && tempoAcabou())
                return;
        }
    }
    itensRemovendo.clear();
    gruposColetados = 0;
    // Empty now.
    qDeleteAll(gruposRemovendo);
    gruposRemovendo.clear();
    emit rotaRemovida();
}

void sMapa::iniciaRota()
{
    removerPontosRota();
    delete imagemPontoReferencia;
    imagemPontoReferencia = nullptr;
    delete imagemArea;
    imagemArea = nullptr;
    ++geracaoDesenho;
    cena->advance();
}

void sMapa::insPontoRota()
{
    if (!view->emEdicao)
        return;
    inserirPontoRota(QString(), 0, servMapaAtual->CY, servMapaAtual->CX, true, false);
    cena->advance();
}

void sMapa::adicionarRota()
{
    limparEdicao();
    show();
    view->emEdicao = true;
    desenhando = 1;
    removerPontosRota();
    iniciaRota();
    insPontoRota();
    marcarModo(actDesenharRota);
}

void sMapa::removerRota()
{
    removerPontosRota();
}

// Points in list order, then the frame on the last one. The frame goes there first, so
// the route grows in the frame it ends in, each slice laid out for the frame of its time;
// the image is asked for once.
void sMapa::desenharPontos(const QList<ponto>& pontos, bool comDescricao, uint32_t raioFixo)
{
    pararDesenhoRota();
    auto ultimo = pontos.crbegin();
    while (ultimo != pontos.crend() && !coordenadaNoMapa(ultimo->y, ultimo->x))
        ++ultimo;
    // A route without points draws nothing and keeps the frame.
    if (ultimo == pontos.crend())
        return;
    servMapaAtual->CX = ultimo->x;
    servMapaAtual->CY = ultimo->y;
    cena->setBackgroundBrush(cena->backgroundBrush());
    getMapaImagem();
    if (!loteRota) {
        loteRota = new QTimer(this);
        loteRota->setSingleShot(true);
        loteRota->setInterval(0);
        connect(loteRota, &QTimer::timeout, this, &sMapa::desenharLote);
    }
    pontosPendentes = pontos;
    proximoPendente = 0;
    pendentesComDescricao = comDescricao;
    raioPendentes = raioFixo;
    desenharLote();
}

void sMapa::desenharLote()
{
    QElapsedTimer relogio;
    relogio.start();
    const int total = pontosPendentes.size();
    int desdeLeitura = 0;
    graphicsGrupoRota* linhas = nullptr;
    graphicsGrupoRota* vertices = nullptr;
    if (proximoPendente < total) {
        // Segments below every vertex, as their stacking orders them without holders.
        linhas = new graphicsGrupoRota(0.0);
        vertices = new graphicsGrupoRota(1.0);
        cena->addItem(linhas);
        cena->addItem(vertices);
        gruposRota << linhas << vertices;
    }
    while (proximoPendente < total) {
        const ponto& p = pontosPendentes.at(proximoPendente++);
        acrescentarPontoRota(pendentesComDescricao ? p.descricao : QString(), raioPendentes ? raioPendentes : p.raio,
                             p.y, p.x, true, linhas, vertices);
        if (++desdeLeitura == PONTOS_POR_LEITURA) {
            desdeLeitura = 0;
            if (relogio.elapsed() >= FATIA_MS && proximoPendente < total) {
                linhas->prepararPintura();
                vertices->prepararPintura();
                reterVista(true);
                loteRota->start();
                return;
            }
        }
    }
    if (linhas) {
        linhas->prepararPintura();
        vertices->prepararPintura();
        // The end walks the scene's items: after a long slice, it comes in a slice of its own.
        if (relogio.elapsed() >= FATIA_MS / 2) {
            reterVista(true);
            loteRota->start();
            return;
        }
    }
    pontosPendentes.clear();
    proximoPendente = 0;
    reterVista(false);
    cena->advance();
    // The frame ends on the route's last point, also when it was moved meanwhile.
    if (ultimoPontoRota
        && (servMapaAtual->CX != ultimoPontoRota->ponto::x || servMapaAtual->CY != ultimoPontoRota->ponto::y)) {
        servMapaAtual->CX = ultimoPontoRota->ponto::x;
        servMapaAtual->CY = ultimoPontoRota->ponto::y;
        cena->setBackgroundBrush(cena->backgroundBrush());
        getMapaImagem();
    }
    emit rotaDesenhada();
}

// The points of a route not drawn yet are dropped.
void sMapa::pararDesenhoRota()
{
    if (loteRota)
        loteRota->stop();
    pontosPendentes.clear();
    proximoPendente = 0;
    reterVista(false);
}

void sMapa::ajustarRota()
{
    if (gruposRota.isEmpty()) {
        pararAjusteRota();
        return;
    }
    proximoAjuste = 0;
    ajustarLote();
}

void sMapa::ajustarLote()
{
    QElapsedTimer relogio;
    relogio.start();
    const sMapaServidor* s = servMapaAtual;
    while (proximoAjuste >= 0 && proximoAjuste < gruposRota.size()) {
        graphicsGrupoRota* g = gruposRota.at(proximoAjuste++);
        g->ajustarPosicoes(s->CX, s->CY, s->Z);
        g->prepararPintura();
        if (relogio.elapsed() >= FATIA_MS && proximoAjuste < gruposRota.size()) {
            reterVista(true);
            if (!loteAjuste) {
                loteAjuste = new QTimer(this);
                loteAjuste->setSingleShot(true);
                loteAjuste->setInterval(0);
                connect(loteAjuste, &QTimer::timeout, this, &sMapa::ajustarLote);
            }
            loteAjuste->start();
            return;
        }
    }
    pararAjusteRota();
}

void sMapa::pararAjusteRota()
{
    if (loteAjuste)
        loteAjuste->stop();
    if (proximoAjuste < 0)
        return;
    proximoAjuste = -1;
    reterVista(!pontosPendentes.isEmpty());
}

// A paint between two slices would walk every item drawn so far, and sort them all
// again after each slice added some: the drawing would grow with the square of the points.
// The view is also held while a new frame lays a route out in slices.
void sMapa::reterVista(bool reter)
{
    reter = reter || proximoAjuste >= 0;
    if (reter == vistaRetida)
        return;
    vistaRetida = reter;
    // A suspended map holds the view already and gives it back when the suspension ends.
    if (desenhoSuspenso)
        return;
    if (reter) {
        modoAtualizacaoVista = view->viewportUpdateMode();
        view->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        return;
    }
    view->setViewportUpdateMode(static_cast<QGraphicsView::ViewportUpdateMode>(modoAtualizacaoVista));
    view->viewport()->update();
}

void sMapa::getPontosRotaOk(uint16_t nrTicket, uint32_t id)
{
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != cadRota)
        return;
    const QVariantList dados = pedido.dados.toList();
    if (dados.size() < 2) {
        SDEBUG(1, "erro nos parametros %d\n", int(dados.size()));
        return;
    }
    const bool editar = dados.at(1).toBool();
    // The answer hands its points over as the cache lists them; else they are read back.
    QList<ponto> pontos;
    if (!conf->tomarPontosRotaRecebidos(nrTicket, &pontos)) {
        for (const QStringList& l : conf->getPontosRota()) {
            ponto p(l.value(4).toDouble(), l.value(3).toDouble());
            p.descricao = l.value(1);
            p.raio = l.value(2).toUInt();
            pontos << p;
        }
    }
    show();
    if (editar) {
        actDesenharRota->setChecked(true);
        for (QAction* a : {actDesenharArea, actDesenharPontoReferencia})
            a->setChecked(false);
        actEditar->setChecked(true);
        for (QAction* a : {actCentralizar, actDistancia, actDragDrop})
            a->setChecked(false);
        view->emEdicao = true;
        desenhando = 1;
    }
    removerPontosRota();
    iniciaRota();
    if (editar) {
        // The stored route under edit: a save updates it. One whose save is unanswered starts
        // from what was sent, not from the older cache.
        const QVariantList enviado = conf->gravacoes()->enviado(tiposMapa::rota(), id).toList();
        const QStringList rota = conf->getRota(id);
        if (enviado.size() >= 2)
            iniciarEdicao(edicoesMapa::Rota, id, enviado.at(0).toString(), enviado.at(1).toUInt());
        else if (rota.size() > 4)
            iniciarEdicao(edicoesMapa::Rota, id, rota.value(1), rota.value(2).toUInt());
        else
            iniciarEdicao(edicoesMapa::Rota, id);
    } else {
        // Shown only: with the drawing on, a save inserts a new route with these points.
        iniciarEdicao(edicoesMapa::Rota);
    }
    desenharPontos(pontos, true);
    rotaMostrada = id;
}

void sMapa::criarRotaPontos(const QList<ponto>& lstPontos)
{
    show();
    actDesenharRota->setChecked(true);
    for (QAction* a : {actDesenharArea, actDesenharPontoReferencia})
        a->setChecked(false);
    actEditar->setChecked(true);
    for (QAction* a : {actCentralizar, actDistancia, actDragDrop})
        a->setChecked(false);
    view->emEdicao = true;
    desenhando = 1;
    removerPontosRota();
    iniciaRota();
    iniciarEdicao(edicoesMapa::Rota, 0, tr("Rota importada"), 100);
    // The list is drawn as given, each point with radius 100: a large one is not copied.
    desenharPontos(lstPontos, false, 100);
}

void sMapa::criarRotaComPontos()
{
    // A new route: nothing of the route edited before.
    iniciarEdicao(edicoesMapa::Rota);
    view->emEdicao = true;
    desenhando = 1;
    actDesenharRota->setChecked(true);
    actEditar->setChecked(true);
    actCentralizar->setChecked(false);
    actDistancia->setChecked(false);
    removerPontosRota();
    ultimoPontoRota = ultimoPontoRelatorio;
    ultimoPontoRelatorio = nullptr;
    for (graphicsPontoLinhas* p = ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr) {
        p->setBrush(QBrush(Qt::red, Qt::SolidPattern));
        if (p->linhaAnterior)
            p->linhaAnterior->setPen(canetaTrilha(Qt::red));
    }
    cena->advance();
}

void sMapa::carregarRelatorioPosicoes()
{
    SDEBUG(1, " %s\n", "carregaRelatorioPosicoes()");
    desenharRelatorioPosicoes(conf->getRelatorioPosicoes());
}

void sMapa::desenharRelatorioPosicoes(const QList<QStringList>& linhas)
{
    // The route being drawn, maybe still in slices, is kept aside meanwhile.
    graphicsPontoLinhas* rota = ultimoPontoRota;
    removerCadeia(ultimoPontoRelatorio);
    ultimoPontoRelatorio = nullptr;
    ultimoPontoRota = nullptr;
    cena->advance();
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList& l = linhas.at(i);
        // A position without a number (the cache keeps one that is not a number as none)
        // or off the map is not drawn.
        bool latitudeOk = false;
        bool longitudeOk = false;
        const double latitude = l.value(5).toDouble(&latitudeOk);
        const double longitude = l.value(6).toDouble(&longitudeOk);
        if (!latitudeOk || !longitudeOk || !coordenadaNoMapa(latitude, longitude))
            continue;
        inserirPontoRota(l.value(0), 0, latitude, longitude, true, false);
        QColor cor = Qt::blue;
        if (l.value(12) >= QLatin1String("1"))
            cor = Qt::green;
        else if (l.value(13) == QLatin1String("1"))
            cor = Qt::cyan;
        ultimoPontoRota->setBrush(QBrush(cor, Qt::SolidPattern));
        if (ultimoPontoRota->linhaAnterior)
            ultimoPontoRota->linhaAnterior->setPen(canetaTrilha(Qt::blue));
    }
    ultimoPontoRelatorio = ultimoPontoRota;
    ultimoPontoRota = rota;
    cena->advance();
    servMapaAtual->Z = 625000;
    getMapaImagem();
    show();
    raise();
    if (!view->isVisible()) {
        // After the answer's receive pass, so the connection keeps reading while it is open.
        const QString titulo = tr("Alerta");
        const QString texto = tr("O Mapa do Monitor esta Fechado. É necessário que esteja aberto para apresentar o "
                                 "relatório de posições no mapa");
        filaCaixas::depois(this, [this, titulo, texto] {
            QMessageBox::information(this, titulo, texto, QMessageBox::Ok);
        });
    }
    cena->advance();
}

// From the last point to the first, the points of a route still being drawn included.
QList<ponto> sMapa::pontosDaRota() const
{
    QList<ponto> pontos;
    for (int i = pontosPendentes.size() - 1; i >= proximoPendente; --i) {
        const ponto& p = pontosPendentes.at(i);
        if (!coordenadaNoMapa(p.y, p.x))
            continue;
        ponto vertice(p.x, p.y);
        vertice.raio = raioPendentes ? raioPendentes : p.raio;
        pontos << vertice;
    }
    for (graphicsPontoLinhas* p = ultimoPontoRota; p; p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr)
        pontos << static_cast<const ponto&>(*p);
    return pontos;
}

// The name dialog of a save: a name under the name rule (the initial one kept as given while
// untouched) and, when raio is given, the radius it starts from and returns (shown as given;
// one the operator types is held to 100..10000).
// False when the operator cancels or, without repetir, gives a blank name (refused with a
// box; with repetir the dialog comes back).
bool sMapa::dialogoNome(const QString& titulo, const QString& rotulo, const QString& nomeInicial, uint32_t* raio,
                        QString* nome, bool repetir)
{
    QDialog janela(this);
    janela.setWindowTitle(titulo);
    auto* caixa = new QVBoxLayout(&janela);
    auto* linha1 = new QHBoxLayout;
    auto* ledNome = new QLineEdit(nomeInicial, &janela);
    ledNome->setObjectName(QStringLiteral("ledNome"));
    ledNome->setValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(REGRA_NOME)), ledNome));
    linha1->addWidget(new QLabel(rotulo, &janela));
    linha1->addWidget(ledNome);
    QSpinBox* spnRaio = nullptr;
    if (raio) {
        spnRaio = new QSpinBox(&janela);
        spnRaio->setObjectName(QStringLiteral("spnRaio"));
        valorGuardado::mostrar(spnRaio, 100, 10000, *raio);
        spnRaio->setToolTip(tr("Raio de 100 a 10.000 metros"));
        linha1->addWidget(new QLabel(tr("Raio:"), &janela));
        linha1->addWidget(spnRaio);
    }
    auto* linha2 = new QHBoxLayout;
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &janela);
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &janela);
    connect(ok, &QPushButton::clicked, &janela, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, &janela, &QDialog::reject);
    linha2->addStretch();
    linha2->addWidget(ok);
    linha2->addWidget(cancelar);
    linha2->addStretch();
    caixa->addLayout(linha1);
    caixa->addLayout(linha2);
    for (;;) {
        if (janela.exec() != QDialog::Accepted)
            return false;
        ledNome->setFocus();
        *nome = nomeGuardado(ledNome->text(), nomeInicial);
        if (!nome->isEmpty())
            break;
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"));
        if (!repetir)
            return false;
    }
    if (spnRaio)
        *raio = static_cast<uint32_t>(valorGuardado::valor(spnRaio));
    return true;
}

void sMapa::salvar()
{
    if (!view->emEdicao)
        return;
    if (actDesenharRota->isChecked())
        salvarRota();
    else if (actDesenharArea->isChecked())
        salvar_area();
    else if (actDesenharPontoReferencia->isChecked())
        salvar_ponto_referencia();
    else if (actDesenharAreaYmr->isChecked())
        salvar_area_ymr();
}

void sMapa::salvarRota()
{
    if (!permissoes::permitir(conf->permissaoVisualizacao, VIS_ROTA))
        return;
    if (!ultimoPontoRota)
        return;
    // One click, one save: nothing more while the last one is unanswered.
    if (salvandoEdicao(edicoesMapa::Rota))
        return;
    const edicoesMapa::Registro edicao = edicoes.de(edicoesMapa::Rota);
    QString nomeInicial = QStringLiteral("novo");
    uint32_t raio = 200;
    // A stored, imported or saved route offers its own name and radius.
    if (edicao.id != 0 || !edicao.nome.isEmpty()) {
        nomeInicial = edicao.nome;
        raio = edicao.raio;
    }
    QString nome;
    if (!dialogoNome(tr("Salvar rota"), tr("Nome da rota:"), nomeInicial, &raio, &nome, true))
        return;
    // The edit ended while the dialog was open (its route deleted, the drawing left).
    if (edicoes.de(edicoesMapa::Rota).serie != edicao.serie || !ultimoPontoRota)
        return;
    const QList<ponto> pontos = pontosDaRota();
    if (pontos.size() < 2) {
        QMessageBox::information(this, tr("Erro"), tr("A rota deve possuir no mí\u00adnimo dois pontos!"));
        return;
    }
    const uint32_t id = edicao.id;
    const int ticket = gravacao::enviar(
        conf, this, tiposMapa::rota(), id,
        [&] {
            if (id != 0)
                emit atualizarRota(this, id, nome, raio, pontos);
            else
                emit inserirRota(this, nome, raio, pontos, false);
        },
        QVariantList{nome, raio});
    if (ticket >= 0 && id != 0)
        rotasEnviadas.insert(static_cast<uint16_t>(ticket), QVariantList{nome, raio, pontos.size()});
    edicoes.salva(edicoesMapa::Rota, ticket, nome, raio);
    atualizarSalvar();
}
