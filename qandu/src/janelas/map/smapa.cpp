#include "map/smapa.h"

#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "state/cliconf.h"
#include "core/liberacaoemfatias.h"
#include "core/sdebug.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "link/tcpclient.h"
#include "map/frmlocalizarendereco.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "onboardareas/frmareaymr.h"
#include "onboardareas/frmcadareaymr.h"
#include "widgets/stoolbar.h"

sMapa::sMapa(QDockWidget* d, cliConf* c) : QWidget(d), dock(d), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("mapaMonitor"));
    setWindowTitle(tr("Mapa"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/mapa.png")));

    cadRota = new frmCadRota(this, conf);
    cadArea = new frmCadArea(this, conf);
    cadPontoReferencia = new frmCadPontoReferencia(this, conf);
    localizarEndereco = new frmLocalizarEndereco(this, conf);
    cadAreaYmr = new frmCadAreaYmr(this, conf);
    janAreaYmr = new frmAreaYmr(this, conf);

    barraFerramentas = new sToolBar(tr("Ferramentas de mapa"), this, true);

    statusBar = new QStatusBar(this);
    progressoDownload = new QProgressBar(statusBar);
    progressoDownload->setMaximumWidth(100);
    progressoDownload->hide();
    lblCoordenadas = new QLabel(statusBar);
    lblCidadeUf = new QLabel(tr(" UF-Cidade "), statusBar);
    statusBar->addPermanentWidget(progressoDownload);
    statusBar->addPermanentWidget(lblCoordenadas);
    statusBar->addPermanentWidget(lblCidadeUf);
    mensagemStatus(tr("Iniciando..."), 2000);

    const char* const icones[] = {"noroeste", "norte", "nordeste", "oeste", "leste", "sudoeste", "sul", "sudeste"};
    for (const char* icone : icones) {
        auto* b = new QPushButton(this);
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/%1.png").arg(QLatin1String(icone))));
        b->setFixedSize(20, 20);
        botoesDirecao.append(b);
    }
    cena = new graphicsSceneMapa(nullptr);
    cena->setMapa(this);
    view = new graphicsViewMapa(cena, conf);
    view->setFrameShape(QFrame::Panel);
    view->setFrameShadow(QFrame::Sunken);
    view->setMapa(this);

    servMapaGP = new sMapaServidor(conf->getMapaWebEnd(), 1, 0);
    servMapaMS = new sMapaServidor(conf->getMapaMapServerEnd(), 1, 2);
    servMapaQD = new sMapaServidor(QString(), 1, 1);
    servMapaAtual = servMapaQD;
    servMapaAtual->CX = -49.199663;
    servMapaAtual->CY = -25.53875;
    servMapaAtual->Z = 10000000;
    servMapaAtual->H = 600;
    servMapaAtual->W = 600;

    rede = new QNetworkAccessManager(this);
    connect(rede, &QNetworkAccessManager::finished, this, &sMapa::downloadTerminado);

    auto* legenda = new QWidget(this);
    auto* caixa = new QHBoxLayout(legenda);
    caixa->setContentsMargins(0, 0, 0, 0);
    const QString figuras[] = {QStringLiteral("bola_azul"), QStringLiteral("bola_ciano"), QStringLiteral("bola_verde")};
    const QString textos[] = {tr("Posição GPRS  | "), tr("Posição de Memória  | "), tr("Posição Satelital")};
    for (int i = 0; i < 3; ++i) {
        auto* figura = new QLabel(legenda);
        figura->setPixmap(QPixmap(QStringLiteral(":/main/imagens/%1.png").arg(figuras[i])));
        caixa->addWidget(figura);
        caixa->addWidget(new QLabel(textos[i], legenda));
    }

    criarAcoes();
    criarToolBars();

    void (sMapa::*deslocamentos[])() = {&sMapa::deslocarNO, &sMapa::deslocarN,  &sMapa::deslocarNE,
                                        &sMapa::deslocarO,  &sMapa::deslocarL,  &sMapa::deslocarSO,
                                        &sMapa::deslocarS,  &sMapa::deslocarSE};
    for (int i = 0; i < 8; ++i)
        connect(botoesDirecao.at(i), &QPushButton::clicked, this, deslocamentos[i]);
    connect(actCadPontoReferencia, &QAction::triggered, cadPontoReferencia, &frmCadPontoReferencia::show);
    connect(actCadArea, &QAction::triggered, cadArea, &frmCadArea::show);
    connect(actCadRota, &QAction::triggered, cadRota, &frmCadRota::show);
    connect(actCadAreaYmr, &QAction::triggered, cadAreaYmr, &frmCadAreaYmr::show);
    connect(localizarEndereco, &frmLocalizarEndereco::verMapa, this,
            qOverload<double, double, bool, uint64_t>(&sMapa::verMapa));
    connect(actCriarRotaPontos, &QAction::triggered, this, &sMapa::criarRotaComPontos);
    connect(actSalvar, &QAction::triggered, this, &sMapa::salvar);
    connect(actInserirPontoRota, &QAction::triggered, this, &sMapa::insPontoRota);
    connect(actZoomIn, &QAction::triggered, this, [this] { zoomIn(); });
    connect(actZoomOut, &QAction::triggered, this, [this] { zoomOut(); });
    connect(actZoomSelecao, &QAction::toggled, this, &sMapa::actZoomSelecao_clicked);
    connect(actEditar, &QAction::toggled, this, &sMapa::actEditar_clicked);
    connect(actDistancia, &QAction::toggled, this, &sMapa::actDistancia_clicked);
    connect(actCentralizar, &QAction::toggled, this, &sMapa::actCentralizar_clicked);
    connect(actVisVeiculos, &QAction::toggled, this, &sMapa::actVisVeiculos_clicked);
    connect(actVisPontosReferencia, &QAction::toggled, this, &sMapa::actVisPontosReferencia_clicked);
    connect(actVisAreas, &QAction::toggled, this, &sMapa::actVisAreas_clicked);
    connect(actVisBotDirecao, &QAction::toggled, this, &sMapa::actVisBotDirecao_clicked);
    connect(actVisStatusBar, &QAction::toggled, this, &sMapa::actVisStatusBar_clicked);
    connect(actVisAreasYmr, &QAction::toggled, this, &sMapa::actVisAreasYmr_clicked);
    connect(actDragDrop, &QAction::toggled, this, &sMapa::actDragDrop_clicked);
    ligarDesenho(true);
    // Salvar waits while the save of the edit of the tool on is unanswered.
    for (QAction* a : {actDesenharRota, actDesenharArea, actDesenharPontoReferencia, actDesenharAreaYmr})
        connect(a, &QAction::toggled, this, &sMapa::atualizarSalvar);
    connect(conf->gravacoes(), &gravacoesPendentes::mudou, this, &sMapa::atualizarSalvar);
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &sMapa::gravacaoTerminada);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &sMapa::excluidoNoServico);
    connect(cboZoom, QOverload<int>::of(&QComboBox::activated), this, &sMapa::setZoom);
    cboZoom->setCurrentIndex(7);

    montarLayout(legenda);
}

sMapa::~sMapa()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete view;
    view = nullptr;
    // The icons are the map's, the layers that draw them the scene's.
    soltarCamadas(camadasVeiculos);
    qDeleteAll(lstVeiculos);
    auto foraDaCena = [](auto* item) {
        if (item && !item->scene())
            delete item;
    };
    for (graphicsImagemPontoReferencia* i : qAsConst(lstPontosReferencia))
        foraDaCena(i);
    for (graphicsImagemArea* i : qAsConst(lstAreas))
        foraDaCena(i);
    for (graphicsImagemAreaYmr* i : qAsConst(lstAreasYmr))
        foraDaCena(i);
    foraDaCena(imagemPontoReferencia);
    foraDaCena(imagemArea);
    foraDaCena(imagemAreaYmr);
    delete cena;
    delete servMapaGP;
    delete servMapaMS;
    delete servMapaQD;
}

void sMapa::montarLayout(QWidget* legenda)
{
    auto* grade = new QGridLayout(this);
    grade->addWidget(barraFerramentas, 0, 0, 1, 3);
    grade->addWidget(botoesDirecao.at(0), 1, 0, Qt::AlignBottom | Qt::AlignRight);
    grade->addWidget(botoesDirecao.at(1), 1, 1, Qt::AlignBottom | Qt::AlignHCenter);
    grade->addWidget(botoesDirecao.at(2), 1, 2, Qt::AlignBottom | Qt::AlignLeft);
    grade->addWidget(botoesDirecao.at(3), 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(view, 2, 1, Qt::AlignCenter);
    grade->addWidget(botoesDirecao.at(4), 2, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grade->addWidget(botoesDirecao.at(5), 3, 0, Qt::AlignTop | Qt::AlignRight);
    grade->addWidget(botoesDirecao.at(6), 3, 1, Qt::AlignTop | Qt::AlignHCenter);
    grade->addWidget(botoesDirecao.at(7), 3, 2, Qt::AlignTop | Qt::AlignLeft);
    grade->addWidget(legenda, 5, 1, 1, 3, Qt::AlignLeft);
    grade->addWidget(statusBar, 6, 0, 1, 3);
}

sMapaServidor* sMapa::getServidor(int tipo) const
{
    switch (tipo) {
    case 0:
        return servMapaGP;
    case 2:
        return servMapaMS;
    default:
        return servMapaQD;
    }
}

void sMapa::mensagemStatus(const QString& texto, int milissegundos)
{
    statusBar->showMessage(texto, milissegundos);
}

void sMapa::setVisible(bool visivel)
{
    if (!visivel) {
        removerPontosRota();
        // The route drawn is gone, and with it the edit of a stored one.
        if (getRotoid() != 0)
            iniciarEdicao(edicoesMapa::Rota);
    }
    QWidget::setVisible(visivel);
    emit visible(visivel);
}

void sMapa::limpar()
{
    limpar(nullptr);
}

void sMapa::limpar(liberacaoEmFatias* liberacao)
{
    if (liberacao && !lstVeiculos.isEmpty()) {
        // The layers leave the scene now; each lets go of its icons as it is deleted, then
        // the icons go.
        auto camadas = std::make_shared<QList<graphicsCamadaVeiculos*>>(camadasVeiculos);
        for (graphicsCamadaVeiculos* camada : qAsConst(camadasVeiculos))
            cena->removeItem(camada);
        camadasVeiculos.clear();
        camadasDaCarga.clear();
        camadaCauda = nullptr;
        itensNaCauda.clear();
        indiceVeiculos.reset();
        auto icones = std::make_shared<QList<graphicsImagemVeiculo*>>(std::move(lstVeiculos));
        lstVeiculos.clear();
        auto hash = std::make_shared<QHash<uint32_t, graphicsImagemVeiculo*>>(std::move(hashVeiculos));
        hashVeiculos.clear();
        liberacao->acrescentar([camadas, icones, hash](int partes) {
            if (!camadas->isEmpty()) {
                delete camadas->takeLast();
                return false;
            }
            for (; partes > 0 && !icones->isEmpty(); --partes)
                delete icones->takeLast();
            if (!icones->isEmpty())
                return false;
            auto it = hash->begin();
            for (; partes > 0 && it != hash->end(); --partes)
                it = hash->erase(it);
            return hash->isEmpty();
        });
    }
    hashVeiculos.clear();
    ocultosSemIcone.clear();
    soltarCamadas(camadasVeiculos);
    qDeleteAll(lstVeiculos);
    lstVeiculos.clear();
    while (!lstPontosReferencia.isEmpty())
        delete lstPontosReferencia.takeFirst();
    while (!lstAreas.isEmpty())
        delete lstAreas.takeFirst();
    while (!lstAreasYmr.isEmpty())
        delete lstAreasYmr.takeFirst();
    cancelarDesenho();
    cadRota->limpar();
    cadArea->limpar();
    cadPontoReferencia->limpar();
    cadAreaYmr->limpar();
    if (janAreaYmr)
        janAreaYmr->limpar();
    localizarEndereco->limpar();
}

void sMapa::cancelarDesenho()
{
    pararDesenhoRota();
    if (ultimoPontoRota)
        removerPontosRota();
    delete imagemPontoReferencia;
    imagemPontoReferencia = nullptr;
    delete imagemArea;
    imagemArea = nullptr;
    delete imagemAreaYmr;
    imagemAreaYmr = nullptr;
    ++geracaoDesenho;
    // Leaving the drawing mode ends every edit.
    edicoes.encerrarTodas();
    view->emEdicao = false;
    desenhando = 0;
    actDesenharRota->setChecked(false);
    actDesenharArea->setChecked(false);
    actDesenharPontoReferencia->setChecked(false);
    actCentralizar->setChecked(true);
    actDistancia->setChecked(false);
    actEditar->setChecked(false);
    actDesenharAreaYmr->setChecked(false);
    atualizarSalvar();
    cena->setBackgroundBrush(cena->backgroundBrush());
}

QToolBar* sMapa::getBarraFerramentas() const
{
    return barraFerramentas;
}
