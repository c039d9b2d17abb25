#ifndef SMAPA_H
#define SMAPA_H

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/registros.h"
#include "map/edicaomapa.h"

class QAction;
class QComboBox;
class QDockWidget;
class QGraphicsItem;
class QGraphicsRectItem;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;
class graphicsCamadaVeiculos;
class graphicsIndiceVeiculos;
class posicaoVeiculoMapa;
class graphicsImagemArea;
class graphicsImagemAreaYmr;
class graphicsImagemPontoReferencia;
class graphicsImagemVeiculo;
class graphicsPontoLinhas;
class graphicsSceneMapa;
class graphicsViewMapa;
class sMapaServidor;
class sToolBar;
class cliConf;
class liberacaoEmFatias;
class ponto;
class tcpClient;
class frmCadArea;
class frmCadAreaYmr;
class frmCadPontoReferencia;
class frmCadRota;
class graphicsGrupoRota;
class frmLocalizarEndereco;
class frmPontoReferencia;
class frmAreaYmr;

// The cached icon of a vehicle colour code (null for a code without a picture).
const QImage& imagemIconeVeiculo(uint8_t corIcone);

// The map window of the "Mapa" dock, with the registers it opens.
class sMapa : public QWidget
{
    Q_OBJECT

public:
    sMapa(QDockWidget* dock, cliConf* conf);
    ~sMapa() override;

    void setVisible(bool visible) override;
    void limpar();
    // The same at a login's end: with liberacao the vehicle icons leave the map at once
    // and are handed to it, to be freed a slice at a time.
    void limpar(liberacaoEmFatias* liberacao);
    // While the fleet loads the map is neither painted nor told the areas its icons change;
    // it is painted once when the suspension ends.
    void setDesenhoSuspenso(bool suspenso);
    bool isDesenhoSuspenso() const { return desenhoSuspenso; }
    void cancelarDesenho();
    void mensagemStatus(const QString& texto, int milissegundos);

    // Coordinate model: pixel of the 600 by 600 image to degrees and back.
    void pixelParaGrau(int x, int y, int largura, int altura, int divisorLon, int divisorLat, double& latitude,
                       double& longitude) const;
    void grauParaPixel(double latitude, double longitude, double cx, double cy, uint64_t z, int& x, int& y) const;
    void exibirCoordenadas(int x, int y);
    void centralizar(int x, int y);
    void setLarguraZoom(uint64_t z);
    double areaRetangulo(dadosAreaYmr area) const;
    double areaPoligono(QList<ponto> pontos) const;

    sMapaServidor* getServidorAtual() const { return servMapaAtual; }
    sMapaServidor* getServidor(int tipo) const;
    graphicsSceneMapa* getCena() const { return cena; }
    graphicsViewMapa* getView() const { return view; }
    QStatusBar* getStatusBar() const { return statusBar; }
    QLabel* getLblCoordenadas() const { return lblCoordenadas; }
    QLabel* getLblCidadeUf() const { return lblCidadeUf; }
    QComboBox* getCboZoom() const { return cboZoom; }
    QPixmap getImagem() const { return imagem; }
    QGraphicsRectItem* getRectZoomSelecao() const { return rectZoomSelecao; }
    const QList<graphicsImagemVeiculo*>& getVeiculos() const { return lstVeiculos; }
    graphicsImagemVeiculo* getVeiculo(uint32_t veioid) const { return hashVeiculos.value(veioid); }
    // The icon's tooltip: the vehicle's record and the icon's position.
    QString descricaoVeiculo(const graphicsImagemVeiculo* item) const;
    QList<graphicsImagemPontoReferencia*>& getPontosReferencia() { return lstPontosReferencia; }
    QList<graphicsImagemAreaYmr*>& getAreasYmr() { return lstAreasYmr; }
    graphicsImagemPontoReferencia* getImagemPontoReferencia() const { return imagemPontoReferencia; }
    graphicsImagemAreaYmr* getImagemAreaYmr() const { return imagemAreaYmr; }
    graphicsImagemArea* getImagemArea() const { return imagemArea; }
    const QList<graphicsImagemArea*>& getAreas() const { return lstAreas; }
    graphicsPontoLinhas* getUltimoPontoRota() const { return ultimoPontoRota; }
    graphicsPontoLinhas* getUltimoPontoRelatorio() const { return ultimoPontoRelatorio; }
    int32_t valorAreaMinima() const { return areaMinima; }
    uint32_t getRotoid() const { return edicoes.id(edicoesMapa::Rota); }
    // The record each drawing tool edits.
    const edicoesMapa& getEdicoes() const { return edicoes; }
    // A stored or imported route is drawn in slices between which the event loop runs;
    // true until its last point is on the map.
    bool isDesenhandoRota() const { return !pontosPendentes.isEmpty(); }
    // Items of routes taken off the map are still being deleted.
    bool isRemovendoRota() const { return !gruposRemovendo.isEmpty(); }
    // Lays the route's holders out for the current frame (the scene calls it for a new
    // image): a holder at a time, each made ready to paint, while a slice lasts, the rest in
    // later slices with the view's paint held meanwhile. True while that runs.
    void ajustarRota();
    bool isAjustandoRota() const { return proximoAjuste >= 0; }
    QList<QPushButton*> getBotoesDirecao() const { return botoesDirecao; }

    // The checkable mode actions the view reads.
    QAction* actCentralizar = nullptr;
    QAction* actDistancia = nullptr;
    QAction* actEditar = nullptr;
    QAction* actDesenharArea = nullptr;
    QAction* actDesenharRota = nullptr;
    QAction* actDesenharPontoReferencia = nullptr;
    QAction* actDesenharAreaYmr = nullptr;
    QAction* actDragDrop = nullptr;
    QAction* actZoomSelecao = nullptr;
    QAction* actVisVeiculos = nullptr;
    QAction* actVisPontosReferencia = nullptr;
    QAction* actVisAreas = nullptr;
    QAction* actVisAreasYmr = nullptr;
    QAction* actVisBotDirecao = nullptr;
    QAction* actVisStatusBar = nullptr;
    QAction* actCadPontoReferencia = nullptr;
    QAction* actCadArea = nullptr;
    QAction* actCadRota = nullptr;
    QAction* actCadAreaYmr = nullptr;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actCriarRotaPontos = nullptr;
    QAction* actInserirPontoRota = nullptr;
    QAction* actSalvar = nullptr;
    frmCadRota* getCadRota() const { return cadRota; }
    frmCadArea* getCadArea() const { return cadArea; }
    frmCadPontoReferencia* getCadPontoReferencia() const { return cadPontoReferencia; }
    frmCadAreaYmr* getCadAreaYmr() const { return cadAreaYmr; }
    frmLocalizarEndereco* getLocalizarEndereco() const { return localizarEndereco; }
    // The map's own toolbar, which its window shows.
    QToolBar* getBarraFerramentas() const;
    // Report connection handed to this map; null once it is gone.
    tcpClient* getConexaoRelatorio() const;
    // Requests the image of the current centre and zoom.
    void getMapaImagem();

signals:
    void visible(bool visivel);
    void report(QObject* solicitante);
    void inserirRota(QObject* solicitante, const QString& rotnome, uint32_t rotraio, const QList<ponto>& lstPontos,
                     bool forcar);
    void atualizarRota(QObject* solicitante, uint32_t rotoid, const QString& rotnome, uint32_t rotraio,
                       const QList<ponto>& lstPontos);
    void inserirArea(QObject* solicitante, const QString& arenome, const QList<ponto>& lstPontos, bool areregra,
                     uint32_t areclasse);
    void atualizarArea(QObject* solicitante, uint32_t areoid, const QString& arenome, const QList<ponto>& lstPontos,
                       bool areregra, uint32_t areclasse);
    void getPontosArea(QObject* solicitante, uint32_t areoid);
    void inserirPontoReferencia(QObject* solicitante, const QString& porenome, const QString& poredescricao,
                                double porelatitude1, double porelongitude1, double porelatitude2,
                                double porelongitude2, const QString& poreacao, uint8_t poreembarcado);
    void atualizarPontoReferencia(QObject* solicitante, uint32_t poreoid, const QString& porenome,
                                  const QString& poredescricao, double porelatitude1, double porelongitude1,
                                  double porelatitude2, double porelongitude2, const QString& poreacao,
                                  uint8_t poreembarcado);
    void inserirAtualizarAreaYmr(QObject* solicitante, uint32_t areymroid, const QString& areymrnome,
                                 const QString& areymrdescricao, double areymrlatitude1, double areymrlongitude1,
                                 double areymrlatitude2, double areymrlongitude2, bool areymrregra,
                                 uint32_t areymrclasse);
    void getAreaMinima(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);
    void getAreasYmr(QObject* solicitante);
    // A stored or imported route has every point on the map.
    void rotaDesenhada();
    // The last item of the routes taken off the map is gone.
    void rotaRemovida();

public slots:
    void zoomIn(bool atuMapa = true);
    void zoomOut(bool atuMapa = true);
    void setZoom(int nivel);
    void setRectZoomSelecao(double x, double y, double largura, double altura);
    void calcularZoomSelecao(int x, int y, double largura);
    void deslocarNO();
    void deslocarN();
    void deslocarNE();
    void deslocarO();
    void deslocarL();
    void deslocarSO();
    void deslocarS();
    void deslocarSE();
    void downloadFile();
    void updateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void httpState(int estado);
    void verMapa(double latitude, double longitude, bool centralizar, uint64_t zoom);
    void criarRotaComPontos();
    void insPontoRota();
    void salvar();
    void inserirPontoRota(const QString& descricao, uint32_t raio, double latit, double longit,
                          bool mostrarLinha = true, bool mostrarJanela = false);
    void removerPontosRota();
    void iniciaRota();
    void insPontoArea(QPoint p);
    void setPontoReferencia(QPoint p);
    void setAreaYmr(QPoint p);
    void insVeiculo_posicao(const dadosVeiculo_posicao& posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes);
    void removerVeiculo(uint32_t veioid);
    void verMapa(double latitude, double longitude, bool centralizar);
    void setVeiculoHidden(uint32_t veioid, bool oculto);
    void configServMapa();
    // The cached position report; desenharRelatorioPosicoes draws the rows given (the caption
    // row first, as the cache reads them).
    void carregarRelatorioPosicoes();
    void desenharRelatorioPosicoes(const QList<QStringList>& linhas);
    void adicionarRota();
    void removerRota();
    void criarRotaPontos(const QList<ponto>& lstPontos);
    void adicionarArea();
    void iniciaArea();
    void salvar_area();
    void editarArea(uint32_t areoid);
    void exibirArea(const QList<uint32_t>& ids);
    void removerArea(const QList<uint32_t>& ids);
    void adicionarPontoReferencia(bool desenhar = false);
    void iniciaPontoReferencia();
    void salvar_ponto_referencia();
    void exibirPontoReferencia(const QList<uint32_t>& ids);
    // The same for points already read.
    void exibirPontosReferencia(const QList<dadosPontoReferencia>& pontos);
    void removerPontoReferencia(const QList<uint32_t>& ids);
    void editar_ponto_referencia(dadosPontoReferencia& ponto);
    void adicionarAreaYmr(bool desenhar = false);
    void iniciaAreaYmr();
    void salvar_area_ymr();
    void exibirAreaYmr(const QList<uint32_t>& ids);
    void removerAreaYmr(const QList<uint32_t>& ids);
    void editarAreaYmr(dadosAreaYmr& area);
    void getPontosRotaOk(uint16_t nrTicket, uint32_t rotoid);
    void getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, const QList<double>& latitudes,
                         const QList<double>& longitudes);
    // Insert acknowledgements: each ends this window's drawing only for its own request.
    void ocultarAreaYmr(uint32_t areymroid, uint16_t nrTicket);
    void ocultarArea(uint32_t areoid, uint16_t nrTicket);
    void ocultarPontoReferencia(uint32_t poreoid, uint16_t nrTicket);
    void getAreaMinimaOk(uint32_t valorAreaMinima);
    void reportOk(uint16_t nrTicket, tcpClient* conexao);
    void getMapaImagemOk(uint16_t nrTicket, const QString& cidade, const QString& uf, const QPixmap& imagem);

private slots:
    void actZoomSelecao_clicked(bool marcado);
    void actDesenharPontoReferencia_clicked(bool marcado);
    void actDesenharArea_clicked(bool marcado);
    void actDesenharRota_clicked(bool marcado);
    void actEditar_clicked(bool marcado);
    void actDistancia_clicked(bool marcado);
    void actCentralizar_clicked(bool marcado);
    void actVisVeiculos_clicked(bool marcado);
    void actVisPontosReferencia_clicked(bool marcado);
    void actVisAreas_clicked(bool marcado);
    void actVisBotDirecao_clicked(bool marcado);
    void actVisStatusBar_clicked(bool marcado);
    void actDesenharAreaYmr_clicked(bool marcado);
    void actVisAreasYmr_clicked(bool marcado);
    void actDragDrop_clicked(bool marcado);
    void downloadTerminado(QNetworkReply* resposta);

private:
    void criarAcoes();
    void criarToolBars();
    void montarLayout(QWidget* legenda);
    void ligarDesenho(bool ligar);
    void alternarDesenho(bool marcado, const std::function<void()>& iniciar);
    bool pedidoDesteMapa(uint16_t nrTicket);
    // A drawing starts: every edit ends (a stored route's chain goes).
    void limparEdicao();
    // Begins the tool's record; a stored route left for another record takes its chain.
    void iniciarEdicao(edicoesMapa::Tipo tipo, uint32_t id = 0, const QString& nome = QString(),
                       uint32_t raio = 0);
    // The tool whose drawing mode is on; Quantidade when none.
    edicoesMapa::Tipo ferramentaAtual() const;
    // The last save of the tool's edit is unanswered: Salvar sends nothing more.
    bool salvandoEdicao(edicoesMapa::Tipo tipo) const;
    void atualizarSalvar();
    // The outcome of a save or delete of the records the map draws.
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    void excluidoNoServico(const QString& tipo, uint32_t id);
    // The point or Ymr area being edited in a dialog that ended: what the tool draws next is new.
    void encerrarEdicaoRetangulo(edicoesMapa::Tipo tipo, uint32_t serie);
    void pedirAreaMinima();
    bool abaixoDaAreaMinima(int64_t a);
    void marcarModo(QAction* desenho);
    bool dialogoNome(const QString& titulo, const QString& rotulo, const QString& nomeInicial, uint32_t* raio,
                     QString* nome, bool repetir);
    void salvarRota();
    QList<ponto> pontosDaRota() const;
    // raioFixo, when not 0, is every point's radius.
    void desenharPontos(const QList<ponto>& pontos, bool comDescricao, uint32_t raioFixo = 0);
    void desenharLote();
    void pararDesenhoRota();
    void ajustarLote();
    void pararAjusteRota();
    // While a route is drawn in slices the view is not painted; it is painted once at the end.
    void reterVista(bool reter);
    // A vertex joined to the end of the chain and laid out for the current frame; null
    // for a position off the map.
    graphicsPontoLinhas* acrescentarPontoRota(const QString& descricao, uint32_t raio, double latit, double longit,
                                              bool mostrarLinha, graphicsGrupoRota* grupoLinhas = nullptr,
                                              graphicsGrupoRota* grupoPontos = nullptr);
    // The chain's items at the scene's top level go now; those in holders are left to them.
    void removerCadeia(graphicsPontoLinhas* ultimo);
    // The holders of the route's items drawn in slices.
    QList<graphicsGrupoRota*> gruposRota;
    // Holders of routes taken off the map, hidden, their items deleted in slices, lowest
    // address first (the scene's list of items is sorted so), the holders last.
    QList<graphicsGrupoRota*> gruposRemovendo;
    // The holders from gruposColetados on have their items still to sort; the sorted
    // items of the others, and what is left of each (a heap, lowest address on top).
    int gruposColetados = 0;
    std::vector<std::vector<QGraphicsItem*>> itensRemovendo;
    using Fila = std::pair<QGraphicsItem**, QGraphicsItem**>;
    std::vector<Fila> filasRemocao;
    QTimer* loteRemocao = nullptr;
    void removerLote();
    void deslocar(double fatorLon, double fatorLat);
    void aplicarImagem(const QString& cidade, const QString& uf, const QPixmap& pixImg);
    void posicionarVeiculo(const dadosVeiculo_posicao& veip);
    QString textoVeiculo(const dadosVeiculo& v, const posicaoVeiculoMapa& veip) const;

    QDockWidget* dock;
    cliConf* conf;
    frmCadRota* cadRota;
    frmCadArea* cadArea;
    frmCadPontoReferencia* cadPontoReferencia;
    frmCadAreaYmr* cadAreaYmr;
    frmLocalizarEndereco* localizarEndereco;
    sToolBar* barraFerramentas;
    QPointer<tcpClient> conexaoRelatorio;
    QStatusBar* statusBar = nullptr;
    QProgressBar* progressoDownload = nullptr;
    QLabel* lblCoordenadas = nullptr;
    QLabel* lblCidadeUf = nullptr;
    QList<QPushButton*> botoesDirecao;
    graphicsSceneMapa* cena = nullptr;
    graphicsViewMapa* view = nullptr;
    QComboBox* cboZoom = nullptr;
    sMapaServidor* servMapaGP = nullptr;
    sMapaServidor* servMapaMS = nullptr;
    sMapaServidor* servMapaQD = nullptr;
    sMapaServidor* servMapaAtual = nullptr;
    QPixmap imagem;
    QNetworkAccessManager* rede = nullptr;
    QPointer<QNetworkReply> downloadAtual;
    QByteArray bufferDownload;
    QByteArray bufferImagem;
    uint8_t desenhando = 0;
    int32_t areaMinima = 1;
    QList<graphicsImagemVeiculo*> lstVeiculos;
    QHash<uint32_t, graphicsImagemVeiculo*> hashVeiculos;
    // The layers that draw the icons, in the order they entered the scene. An icon enters
    // the last one while no other item entered or left the scene after it, else a new one.
    QList<graphicsCamadaVeiculos*> camadasVeiculos;
    std::shared_ptr<graphicsIndiceVeiculos> indiceVeiculos;
    graphicsCamadaVeiculos* camadaCauda = nullptr;
    // The scene's list of items as the last layer left it.
    QList<QGraphicsItem*> itensNaCauda;
    // During a login load its icons enter without a redraw each; these layers are redrawn
    // at its end.
    bool cargaEmCurso = false;
    QList<graphicsCamadaVeiculos*> camadasDaCarga;
    graphicsCamadaVeiculos* camadaDeEntrada();
    void soltarCamadas(QList<graphicsCamadaVeiculos*> camadas);
    // Every icon shown or hidden, each layer redrawn once.
    void mostrarVeiculos(bool mostrar, bool marcarOculto);
    // Vehicles the monitor's filter hid before they had an icon: their icon starts hidden.
    QSet<uint32_t> ocultosSemIcone;
    // The icon of each colour as a pixmap, shared by every vehicle of that colour.
    QHash<uint8_t, QPixmap> pixmapsVeiculo;
    const QPixmap& pixmapIconeVeiculo(uint8_t corIcone);
    QList<graphicsImagemPontoReferencia*> lstPontosReferencia;
    QList<graphicsImagemArea*> lstAreas;
    QList<graphicsImagemAreaYmr*> lstAreasYmr;
    graphicsImagemPontoReferencia* imagemPontoReferencia = nullptr;
    graphicsImagemArea* imagemArea = nullptr;
    graphicsImagemAreaYmr* imagemAreaYmr = nullptr;
    graphicsPontoLinhas* ultimoPontoRota = nullptr;
    graphicsPontoLinhas* ultimoPontoRelatorio = nullptr;
    // The points of a route still to draw, from proximoPendente on; the timer runs the
    // next slice once the events that came meanwhile are handled.
    QTimer* loteRota = nullptr;
    QList<ponto> pontosPendentes;
    int proximoPendente = 0;
    bool pendentesComDescricao = false;
    uint32_t raioPendentes = 0;
    bool vistaRetida = false;
    // The next holder of gruposRota to lay out for the frame; -1 when none is left.
    QTimer* loteAjuste = nullptr;
    int proximoAjuste = -1;
    // The record each tool edits.
    edicoesMapa edicoes;
    // The stored route whose points are drawn (edited or shown); 0 for none.
    uint32_t rotaMostrada = 0;
    // Updates of points and Ymr areas this map sent, by ticket: the cache takes them when
    // the service accepts them.
    QHash<uint16_t, dadosPontoReferencia> pontosEnviados;
    // Route updates: name, radius and point count.
    QHash<uint16_t, QVariantList> rotasEnviadas;
    QHash<uint16_t, dadosAreaYmr> areasYmrEnviadas;
    uint32_t ultimaAreaExibida = 0;
    bool areaMinimaPedida = false;
    bool desenhoSuspenso = false;
    int modoAtualizacaoVista = 0;
    // Grows whenever a shape in hand is deleted, so a save knows its shape went meanwhile.
    uint32_t geracaoDesenho = 0;
    QPointer<frmPontoReferencia> janPontoReferencia;
    QPointer<frmAreaYmr> janAreaYmr;
    QGraphicsRectItem* rectZoomSelecao = nullptr;
};

#endif
