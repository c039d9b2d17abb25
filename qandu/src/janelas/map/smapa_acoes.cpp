// Actions, toolbar, interaction modes and visibility switches of the map window.
#include "map/smapa.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QPushButton>
#include <QStatusBar>

#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "widgets/stoolbar.h"

namespace {

QAction* nova(QObject* dono, const QString& texto, const char* icone)
{
    return new QAction(QIcon(QStringLiteral(":/main/imagens/%1.png").arg(QLatin1String(icone))), texto, dono);
}

QAction* marcavel(QObject* dono, const QString& texto, const char* icone, bool marcado)
{
    QAction* a = nova(dono, texto, icone);
    a->setCheckable(true);
    a->setChecked(marcado);
    return a;
}

} // namespace

void sMapa::criarAcoes()
{
    actCadPontoReferencia = nova(this, tr("&Cadastro de Pontos de referências"), "cadastro_ponto_referencia");
    actCadPontoReferencia->setStatusTip(tr("Janela para cadastro de pontos de referências"));
    actCadArea = nova(this, tr("&Cadastro de Áreas"), "cadastro_area");
    actCadArea->setStatusTip(tr("Janela para cadastro de áreas"));
    actCadRota = nova(this, tr("&Cadastro de Rotas"), "cadastro_rota");
    actCadRota->setStatusTip(tr("Janela para cadastro de rotas"));
    QObject* barra = barraFerramentas;
    actZoomIn = nova(barra, tr("Aproximar"), "zoom_in");
    actZoomOut = nova(barra, tr("Afastar"), "zoom_out");
    actZoomSelecao = marcavel(barra, tr("Zoom por seleção"), "zoom_selecao", false);
    actDesenharPontoReferencia = marcavel(barra, tr("Desenhar ponto de referência"), "desenhar_ponto_referencia", false);
    actDesenharArea = marcavel(barra, tr("Desenhar área"), "desenhar_area", false);
    actDesenharRota = marcavel(barra, tr("Desenhar Rota"), "desenhar_rota", false);
    actCriarRotaPontos = nova(barra, tr("Criar rota com os pontos atuais"), "criar_rota_pontos_atuais");
    actInserirPontoRota = nova(barra, tr("Insere um novo ponto na rota"), "inserir_novo_ponto");
    actSalvar = nova(barra, tr("Salvar"), "salvar_mapa");
    actEditar = marcavel(barra, tr("Modo de edição"), "editar_mapa", false);
    actDistancia = marcavel(barra, tr("Medir a distância"), "distancia", false);
    actCentralizar = marcavel(barra, tr("Centralizar com um clique"), "centralizar", true);
    actVisVeiculos = marcavel(barra, tr("Visualizar veí\u00ad" "culos"), "visualizar_veiculos", true);
    actVisPontosReferencia = marcavel(barra, tr("Visualizar pontos de referência. Limite de %1 pontos no login").arg(600),
                                      "visualizar_pontos_referencia", false);
    actVisAreas = marcavel(barra,
                           tr("Visualizar áreas. Para habilitar, selecione uma área para ser exibida no mapa através "
                              "da tela de cadastro"),
                           "visualizar_areas", true);
    actVisAreas->setEnabled(false);
    actVisBotDirecao = marcavel(barra, tr("Visualizar botões de direção"), "visualizar_botoes_direcao", true);
    actVisStatusBar = marcavel(barra, tr("Visualizar barra de status"), "visualizar_barra_status", true);
    actCadAreaYmr = nova(this, tr("&Cadastro de Áreas YMR"), "cadastro_area_ymr");
    actCadAreaYmr->setStatusTip(tr("Janela para cadastro de áreas YMR"));
    actDesenharAreaYmr = marcavel(barra, tr("Desenhar área YMR"), "desenhar_area_ymr", false);
    actVisAreasYmr = marcavel(barra, tr("Visualizar áreas YMR"), "visualizar_areas_ymr", true);
    actDragDrop = marcavel(barra, tr("Aplicar Drag and Drop no mapa"), "hand_open", false);
    for (QAction* a : {actDesenharPontoReferencia, actDesenharArea, actDesenharRota, actCriarRotaPontos,
                       actInserirPontoRota, actSalvar, actEditar, actDistancia, actDesenharAreaYmr})
        a->setToolTip(a->text());
}

void sMapa::criarToolBars()
{
    sToolBar* t = barraFerramentas;
    t->addActions({actCadPontoReferencia, actCadArea, actCadAreaYmr, actCadRota});
    t->addSeparator();
    t->addActions({actDesenharPontoReferencia, actDesenharArea, actDesenharAreaYmr, actDesenharRota,
                   actCriarRotaPontos, actInserirPontoRota});
    t->addSeparator();
    t->addActions({actSalvar, actEditar, actDistancia, actCentralizar, actDragDrop});
    t->addSeparator();
    cboZoom = new QComboBox(t);
    cboZoom->setToolTip(tr("Ní\u00advel de zoom"));
    cboZoom->addItems({tr("Rua"), tr("Avenida"), tr("Bairro"), tr("Cidade"), tr("Rodovia"), tr("Estado"),
                       tr("Paí\u00ads"), tr("Máximo")});
    t->addWidget(cboZoom);
    t->addActions({actZoomIn, actZoomOut, actZoomSelecao});
    t->addSeparator();
    t->addActions({actVisVeiculos, actVisPontosReferencia, actVisAreas, actVisAreasYmr, actVisBotDirecao,
                   actVisStatusBar});
}

// The drawing handlers run with the four drawing actions cut off, so check changes made
// on the way do not enter them again.
void sMapa::ligarDesenho(bool ligar)
{
    if (ligar) {
        connect(actDesenharPontoReferencia, &QAction::toggled, this, &sMapa::actDesenharPontoReferencia_clicked);
        connect(actDesenharArea, &QAction::toggled, this, &sMapa::actDesenharArea_clicked);
        connect(actDesenharRota, &QAction::toggled, this, &sMapa::actDesenharRota_clicked);
        connect(actDesenharAreaYmr, &QAction::toggled, this, &sMapa::actDesenharAreaYmr_clicked);
    } else {
        disconnect(actDesenharPontoReferencia, &QAction::toggled, this, &sMapa::actDesenharPontoReferencia_clicked);
        disconnect(actDesenharArea, &QAction::toggled, this, &sMapa::actDesenharArea_clicked);
        disconnect(actDesenharRota, &QAction::toggled, this, &sMapa::actDesenharRota_clicked);
        disconnect(actDesenharAreaYmr, &QAction::toggled, this, &sMapa::actDesenharAreaYmr_clicked);
    }
}

void sMapa::actCentralizar_clicked(bool marcado)
{
    if (!marcado)
        return;
    for (QAction* a : {actDistancia, actEditar, actDesenharPontoReferencia, actDesenharArea, actDesenharRota,
                       actDesenharAreaYmr, actDragDrop, actZoomSelecao})
        a->setChecked(false);
}

void sMapa::actDistancia_clicked(bool marcado)
{
    if (marcado) {
        for (QAction* a : {actCentralizar, actEditar, actDragDrop, actZoomSelecao})
            a->setChecked(false);
        view->pontosDistancia.clear();
        return;
    }
    view->limparDistancias();
    cena->setBackgroundBrush(cena->backgroundBrush());
    cena->advance();
}

void sMapa::actEditar_clicked(bool marcado)
{
    if (!marcado)
        return;
    actCentralizar->setChecked(false);
    actDistancia->setChecked(false);
}

void sMapa::alternarDesenho(bool marcado, const std::function<void()>& iniciar)
{
    ligarDesenho(false);
    if (marcado)
        iniciar();
    else
        cancelarDesenho();
    ligarDesenho(true);
}

void sMapa::actDesenharArea_clicked(bool marcado)
{
    alternarDesenho(marcado, [this] { adicionarArea(); });
}

void sMapa::actDesenharPontoReferencia_clicked(bool marcado)
{
    alternarDesenho(marcado, [this] { adicionarPontoReferencia(true); });
}

// Switched off, the route being drawn goes before the drawing ends.
void sMapa::actDesenharRota_clicked(bool marcado)
{
    if (!marcado)
        removerPontosRota();
    alternarDesenho(marcado, [this] { adicionarRota(); });
}

void sMapa::actDesenharAreaYmr_clicked(bool marcado)
{
    alternarDesenho(marcado, [this] { adicionarAreaYmr(true); });
}

void sMapa::actDragDrop_clicked(bool marcado)
{
    if (marcado) {
        actCentralizar->setChecked(false);
        actZoomSelecao->setChecked(false);
    }
    view->setModoArrastar(marcado);
}

void sMapa::actZoomSelecao_clicked(bool marcado)
{
    if (marcado) {
        actDragDrop->setChecked(false);
        actCentralizar->setChecked(false);
        actDistancia->setChecked(false);
        return;
    }
    if (rectZoomSelecao)
        rectZoomSelecao->hide();
    // Left for the hand drag, centring would switch the drag off again.
    if (!actDragDrop->isChecked())
        actCentralizar->setChecked(true);
}

namespace {

template<typename T>
void mostrarTodos(const QList<T*>& itens, bool mostrar)
{
    for (T* item : itens)
        item->setVisible(mostrar);
}

} // namespace

void sMapa::actVisVeiculos_clicked(bool marcado)
{
    mostrarVeiculos(marcado, false);
    cena->advance();
}

void sMapa::actVisPontosReferencia_clicked(bool marcado)
{
    mostrarTodos(lstPontosReferencia, marcado);
    cena->advance();
}

void sMapa::actVisAreas_clicked(bool marcado)
{
    mostrarTodos(lstAreas, marcado);
    cena->advance();
}

void sMapa::actVisAreasYmr_clicked(bool marcado)
{
    mostrarTodos(lstAreasYmr, marcado);
    cena->advance();
}

void sMapa::actVisBotDirecao_clicked(bool marcado)
{
    for (QPushButton* b : botoesDirecao)
        b->setVisible(marcado);
}

void sMapa::actVisStatusBar_clicked(bool marcado)
{
    statusBar->setVisible(marcado);
}
