#ifndef TABELAMONITOR_H
#define TABELAMONITOR_H

#include <QBrush>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidgetItem>
#include <QVector>
#include <QDateTime>
#include <QTimeZone>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/registros.h"
#include "core/rotograma.h"
#include "monitor/modelomonitor.h"
#include "platform/winhttphelper.h"
#include "widgets/scomboevento.h"

class tcpClient;
class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QProcess;
class QPushButton;
class QTemporaryDir;
class QTimer;
class QTableWidget;
class QLineEdit;
class QListWidget;
class QTimeZone;
class cliConf;
class modeloMonitor;
class liberacaoEmFatias;
class sMenuDeFuncoes;
class QContextMenuEvent;
struct LinhaMonitor;
struct PaineisJornada;

// Draws the cell's icon and text centred (the event-video column).
class IconCenterDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit IconCenterDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    ~IconCenterDelegate() override = default;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Plays the alert sounds; tests put a recorder in its place.
class TocadorSom
{
public:
    virtual ~TocadorSom() = default;
    virtual void tocar(const QString& arquivo) = 0;
};

// Milliseconds since the epoch of a "yyyy-MM-dd HH:mm:ss" text written in the zone.
int64_t msecsDataHoraRapido(const QString& texto, const QTimeZone& fuso);
// Decimal value of count digits from inicio; clears *ok on a non-digit.
int lerDigitos(const QString& texto, int inicio, int quantidade, bool* ok);

// The monitor table: one row per vehicle in 46 fixed columns, fed by the vehicle,
// position and occurrence signals of the client state. Rows are numbered in the
// table's order, hidden ones included; the view shows the rows no filter hides.
class tabelaMonitor : public QTableView
{
    Q_OBJECT

public:
    // Logical numbers of the columns.
    enum Coluna {
        COL_CLIENTE = 0, COL_PLACA = 1, COL_MOTORISTA = 2, COL_MODELO = 3, COL_COR = 4, COL_DATA_POSICAO = 5,
        COL_VELOCIDADE = 6, COL_IGNICAO = 7, COL_BLOQUEIO = 8, COL_BATERIA = 9, COL_LATITUDE = 10,
        COL_LONGITUDE = 11, COL_PAIS = 12, COL_ESTADO = 13, COL_MUNICIPIO = 14, COL_RUA = 15, COL_BAIRRO = 16,
        COL_NUMERO = 17, COL_SATELITE = 18, COL_MEMORIA = 19, COL_OPERACAO = 20, COL_ROTA = 21, COL_NOTA1 = 22,
        COL_PONTO_EMBARCADO = 23, COL_GPS = 24, COL_ALERTAS = 25, COL_ODOMETRO = 26, COL_HORIMETRO = 27,
        COL_RPM = 28, COL_TEMPER1 = 29, COL_TEMPDIG1 = 32, COL_UMIDDIG1 = 35, COL_PONTO_PROXIMO = 38,
        COL_NOTA2 = 39, COL_DESCR1 = 40, COL_DESCR2 = 41, COL_FROTA = 42, COL_GRUPO = 43, COL_MACRO = 44,
        COL_VIDEO = 45, TOTAL_COLUNAS = 46
    };

    tabelaMonitor(QWidget* parent, cliConf* conf, QList<QLineEdit*>* filtros);
    ~tabelaMonitor() override;

    // Cells and rows in the manner of a table widget: row numbers count hidden rows.
    int rowCount() const;
    int columnCount() const;
    void setRowCount(int linhas);
    void insertRow(int linha);
    void removeRow(int linha);
    CelulaMonitor* item(int linha, int coluna) const;
    // The cell when something was written to it (see modeloMonitor::celulaEscrita).
    CelulaMonitor* celulaEscrita(int linha, int coluna) const;
    // Between these no changed row is announced to the view; rows moved or hidden are
    // announced once at the end, and the caller repaints what changed.
    void iniciarLote();
    void terminarLote();
    // Replaces the contents of a cell.
    void setItem(int linha, int coluna, const CelulaMonitor& celula);
    QTableWidgetItem* horizontalHeaderItem(int coluna) const;
    bool isRowHidden(int linha) const;
    void setRowHidden(int linha, bool ocultar);
    int currentRow() const;
    void sortItems(int coluna, Qt::SortOrder ordem = Qt::AscendingOrder);

    // Titles of the columns, in logical order.
    const QStringList& getColunas() const { return cabecalhos; }
    // Logical column of a kind of cell.
    int coluna(int indice) const { return colunas[indice]; }
    // Row of a vehicle, -1 when it has none.
    int linhaDoVeiculo(uint32_t veioid);
    int buscarLinhaVeiculo(uint32_t veioid) { return linhaDoVeiculo(veioid); }
    void registrarLinhaVeiculo(uint32_t veioid, int linha);
    void esquecerLinhaVeiculo(uint32_t veioid);
    void removerLinhaVeiculo(uint32_t veioid) { esquecerLinhaVeiculo(veioid); }
    void reconstruirIndiceLinhas();
    uint32_t getVeioidAtual() const;
    int getPosicaoColuna(int logica) const;
    void setPosicaoColuna(int logica, int visual);
    void setPronta(bool pronta);
    bool getPronta() const { return pronta; }
    // Empties the table (start of a login).
    void limpar();
    // The same at a login's end: with liberacao the rows and what the login kept of its
    // vehicles are handed to it, to be freed a slice at a time.
    void limpar(liberacaoEmFatias* liberacao);
    // Writes the position cells of a known row.
    void atualizarLinhaPosicao(const dadosVeiculo_posicao& posicao, int linha);
    void preencherLinhaPosicao(const dadosVeiculo_posicao& posicao, int linha) { atualizarLinhaPosicao(posicao, linha); }
    void aplicarFundoLinha(int linha, const QBrush& fundo);
    void pintarLinha(int linha, const QBrush& fundo) { aplicarFundoLinha(linha, fundo); }
    static void aplicarFundoItem(CelulaMonitor* item, const QBrush& fundo);
    void tocarSomOcorrencia(uint32_t tipo);
    // Replaces the sound player (the table owns it).
    void setTocadorSom(TocadorSom* tocador);
    void rebuildCacheMotoristasLogin();
    // The driver list of the open report window and the counter of the free-text dialog.
    void setListaMotoristas(QListWidget* lista) { listaMotoristas = lista; }
    void setLabelCaracteres(QLabel* label) { labelCaracteres = label; }
    // Re-applies the text, column and summary filters to one row only.
    void aplicarFiltrosLinha(int linha);
    // Whether the rows a suspended grid's load makes wait whole until first read (the
    // default), or only for the load's position.
    void setEscritaAdiada(bool adiada) { escritaAdiada = adiada; }
    // A text filter over more rows that still wait to be written than this matches them a
    // slice of this many per pass of the event loop, the rows matched so far shown.
    void setLinhasPorFatiaFiltro(int linhas) { linhasPorFatiaFiltro = qMax(1, linhas); }
    // Whether a text filter is still matching rows a slice at a time.
    bool filtrandoEmFatias() const { return !filaFiltro.isEmpty(); }
    // Whether a text filter narrows the rows.
    bool temFiltroTexto() const { return !filtroTexto.isEmpty(); }

    // Report parameter widgets built from the cache; the dialog owns them.
    sComboEvento* novoCombo(int tipo, QWidget* parent);
    QListWidget* novoList(int tipo, QWidget* parent);
    QLineEdit* novoLine(QWidget* parent);
    // Weekly working-hours table of seven values in seconds (negative: weekly rest day).
    QTableWidget* novaTabelaJornada(const int32_t semana[7], QWidget* parent);
    static QString textoTabelaJornada(const QTableWidget* tabela);
    enum OperacaoMarcacao { MARCAR_TODOS, DESMARCAR_TODOS, INVERTER_SELECAO };
    static void ligarMarcacao(QPushButton* botao, const QList<QCheckBox*>& caixas, OperacaoMarcacao operacao);
    // Command kinds of the command report for a vehicle's equipment: (text, code), sorted.
    static QList<QPair<QString, int>> comandosRelatorio(int modelo, int classe, int satelital);
    // Driver flags of the next driver choice box.
    void setTodosMotoristasPrimeiro(bool v) { todosMotoristasPrimeiro = v; }
    void setExcluirMotoristasGenericos(bool v) { excluirMotoristasGenericos = v; }
    // The pending report request (kind 0: none yet).
    struct PedidoRelatorio
    {
        uint32_t reloid = 0;
        uint32_t veioid = 0;
        QString strV;
        QStringList valores;
        uint8_t formato = 0;
        int tipo = 0;
        // Vehicle of the last image asked (kind 2), taken when it was asked.
        uint32_t veioidImagem = 0;
    };
    const PedidoRelatorio& getPedidoRelatorio() const { return pedidoRelatorio; }
    const QList<uint32_t>& getGruposIds() const { return gruposIds; }

    // Event videos: fetches the viewer page of a video reference and shows it in a
    // browser application window (asks for a token first when it has none). The page is
    // asked for without a wait; abrirPaginaVideo takes it when it comes.
    void abrirVideoPorRef(QString ref);
    void abrirPaginaVideo(const QString& ref, const WinHttpHelper::Resultado& resposta);
    bool iniciarNavegadorApp(const QString& programa, const QStringList& argumentos);
    QString getRefVideoPendente() const { return refVideoPendente; }
    bool getTokenVideoSolicitado() const { return tokenVideoSolicitado; }
    const QStringList& getDiretoriosPerfil() const { return diretoriosPerfil; }
    // Private folder of the pages and profiles, removed with the table.
    QString pastaVideos();

signals:
    // A text filter has matched every row (at once, or after its last slice).
    void filtroConcluido();
    void verMapa(double latitude, double longitude, bool centralizar);
    void setVeiculoHidden(uint32_t veioid, bool oculto);
    void relatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString& inicio, const QString& fim,
                           uint16_t quantidade);
    void report(QObject* solicitante);
    void getRelatorioImagens(uint32_t veioid);
    void mostraTelaChatLogin(const QString& placa);
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void getMensagemAudioYmr(QObject* solicitante);
    void getEventosEntidadeQb900(QObject* solicitante);
    void getEventosEntidade(QObject* solicitante);
    void getEventosEntidadeDlv(QObject* solicitante);
    void getGruposFeriados(QObject* solicitante);
    void getGrupoMotoristas(QObject* solicitante);
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem);
    void itemDoubleClicked(CelulaMonitor* celula);

    // requests
    void setAtuador(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void pausarGprs(QObject* solicitante, uint32_t veioid);
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text);
    void tempoEnvioPosicoes(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoEnvioPosicoesIgnDesligada(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoEnvioPosicoesPanico(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void mascaramentoEntradas(QObject* solicitante, uint32_t veioid);
    void mascaramentoSaidas(QObject* solicitante, uint32_t veioid);
    void last(QObject* solicitante, uint32_t veioid);
    void tempoParado(QObject* solicitante, uint32_t veioid, uint16_t tempo);
    void tempoParadoDel(QObject* solicitante, uint32_t veioid);
    void velMax(QObject* solicitante, uint32_t veioid, uint8_t tempo);
    void velMaxDel(QObject* solicitante, uint32_t veioid);
    void setVelocidadeMaximaYmr(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMaximaYmr(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void setVelocidadeMinimaYmr(QObject* solicitante, uint32_t veioid, uint8_t velocidade, uint8_t tipo);
    void setTempoVelocidadeMinimaYmr(QObject* solicitante, uint32_t veioid, uint32_t tempo);
    void atiAnaliseRef(QObject* solicitante, uint32_t veioid);
    void desAnaliseRef(QObject* solicitante, uint32_t veioid);
    void disparoAudioYmr(QObject* solicitante, uint32_t veioid, uint16_t mesgoid);
    void relatorioMensagens(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioOperacao(QObject* solicitante, uint32_t veioid, QString dtIni, QString dtFim, uint16_t quantidade);
    void relatorioLoginOnline(QObject* solicitante);
    void getGrupoAtual(QObject* solicitante, uint32_t veioid);
    void getRotas(QObject* solicitante);
    void getGrupo(QObject* solicitante);
    void getSequenciaMacroKx71(QObject* solicitante);
    void trocarRotaVeiculoOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid);
    void insPanicoTeste(QObject* solicitante, uint32_t veioid, QString placa);
    void setSensorInibicao(QObject* solicitante, uint32_t veioid, uint16_t sensor, uint8_t inibir);
    void setTempoReportSatelital(QObject* solicitante, uint32_t veioid, uint32_t segundos);
    void setModoSeguroEntrada(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void setModoSeguroSaida(QObject* solicitante, uint32_t veioid, uint8_t atgoid, uint8_t estado);
    void inserirPontoReferencia(QObject* solicitante, QString porenome, QString poredescricao, double porelatitude1,
                                double porelongitude1, double porelatitude2, double porelongitude2, QString poreacao,
                                uint8_t poreembarcado);
    void getLayoutRotograma(QObject* solicitante, int32_t idGerenciadora, int32_t idCliente);
    void bloquear(QObject* solicitante, uint32_t veioid);
    void desbloquear(QObject* solicitante, uint32_t veioid);
    void iniOperacao(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid, QString eveacao);
    void iniOperacaoSequenciamentoMacroKx71(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t sqmoid);
    void iniOperacaoDlv(QObject* solicitante, uint32_t veioid, uint32_t rotoid, uint32_t grpooid);
    void fimOperacao(QObject* solicitante, uint32_t veioid);
    void inserirInformacao(QObject* solicitante, uint32_t veioid, uint8_t tipo, QString texto);
    void getNotas(QObject* solicitante, uint32_t veioid, uint32_t quant);
    void getLayoutAtual(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualWrp8(QObject* solicitante, uint32_t veioid);
    void getAcaoEmbarcadaAtual(QObject* solicitante, uint32_t veioid);
    void pausaAutomatica(QObject* solicitante, uint32_t veioid, uint32_t valor);
    void getComandosPendentes(QObject* solicitante, uint32_t veioid);
    void getLayoutZolbAtual(QObject* solicitante, uint32_t veioid);
    void getLayoutAtualAvl(QObject* solicitante, uint32_t veioid);
    void executarComando(QObject* solicitante, uint16_t comando, uint32_t veioid);
    void getLayoutAtualKx71(QObject* solicitante, uint32_t veioid);
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay,
                          uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);
    void bloquearGradual(QObject* solicitante, uint32_t veioid);
    void fusoHorarioKx71(QObject* solicitante, uint32_t veioid, int32_t fuso);
    void fusoHorarioWrp8(QObject* solicitante, uint32_t veioid, int32_t fuso);
    void setHorimetro(QObject* solicitante, uint32_t veioid, uint32_t horimetro);
    void setHodometro(QObject* solicitante, uint32_t veioid, uint32_t hodometro);
    void setarSenhaCoacao(QObject* solicitante, uint32_t veioid, uint16_t senhaCoacao);
    void resetarEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void undoEstadoAlarme(QObject* solicitante, uint32_t veioid);
    void getLayoutAcaoEmbarcadaAtualQb900(QObject* solicitante, uint32_t veioid);
    void getLayoutGruposPontoAtual(QObject* solicitante, uint32_t veioid);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void getEventosEntidadeHorvalinta(QObject* solicitante);
    void getEventosEntidadeVuzer(QObject* solicitante);
    void getGrupoMotorista(QObject* solicitante);

    // answers
    void getLayoutRotogramaOK(MapIntStr& layouts);

public slots:
    void insVeiculo(dadosVeiculo& veiculo);
    void insVeiculo_posicao(const dadosVeiculo_posicao& posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes);
    void removerVeiculo(uint32_t veioid);
    void disableUpdateGrid();
    void enableUpdateGrid();
    void insOcorrencia(const dadosOcorrencia& ocorrencia);
    void insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& ocorrencia);
    void filtroResumoEventos(QList<uint32_t> lista);
    void filtrar(const QString& texto);
    void filtrarColunas();
    void removerFiltro();
    void ocultarColuna(int coluna, bool ocultar);
    void recuperaRelatorioMotoristasEmbarcados(uint32_t veioid);
    void ajustarTamColunas(bool ajustar);
    void ajustarTamLinhas(bool ajustar);
    void repintarTabela();
    void repintarTabelaModoAdministrador();
    void repintarLinha(int linha);
    void horizontalHeader_sectionClicked(int logicalIndex);
    void onSortIndicatorChanged(int logicalIndex, Qt::SortOrder ordem);
    void on_tbMonitor_itemDoubleClicked(CelulaMonitor* item);
    void textoLivreAlterado(QString texto);
    void motorista_textChanged(QString texto);
    QString getMotorista(long motooLoguin, long veioid);
    QString getMotoId(QString nomeMotorista);
    void getPontoReferenciaOk(uint16_t ticket, QString porenome);

    // Report window of a menu entry (vehicle 0 from the main menu).
    void montarJanRelatorio(QAction* act);
    void montarJanRelatorio(QAction* act, uint32_t veioid);
    void reportGetRelatorio(uint32_t reloid, uint32_t veioid, QString strV, QStringList strlValores, uint8_t reltipo);
    void reportGetUltimaImagem();
    void on_tbJornada_itemChanged(QTableWidgetItem* item);
    void cmdRelatorioPosicoes();
    void cmdGetLayoutRotograma(QObject* obj, int32_t idGerenciadora, int32_t idCliente);
    void cleanupFinishedBrowsers();
    void onVideoTokenAtualizado();
    // A refused token request ends the wait for it.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);

    // answers
    void getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void getRotasOk(uint16_t nrTicket);
    void getSequenciaMacroKx71Ok(uint16_t nrTicket);
    void reportOk(uint16_t nrTicket, tcpClient* client);
    void getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t lgpoid, QString nomeLayout,
                                     QList<uint32_t> lytGrpPontosAtuaisIds, QStringList lytGrpPontosAtuaisNomes,
                                     QStringList gprNomelayoutPontosAtuais);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);

private:
    struct ContadoresCarga
    {
        int32_t rows = 0, missingRows = 0;
        int64_t findMs = 0, itemsMs = 0, prefMs = 0, driverMs = 0, repaintMs = 0, filterMs = 0;
        int32_t driverReq = 0, memoHit = 0, specificHit = 0, genericHit = 0, fallbackSql = 0, empty = 0;
    };

    // Translated words written into many cells: one shared copy each, read again when the
    // language changes.
    struct TextosFixos
    {
        QString sim, nao, simTextoLivre;
        bool lidos = false;
    };
    const TextosFixos& textos();
    void changeEvent(QEvent* evento) override;

    void criarColunas();
    // The cell of a row, created when missing.
    CelulaMonitor* celula(int linha, int coluna);
    void garantirCelulas(int linha, const int* cols, int n, CelulaMonitor** itens);
    // After the writes of an event on a row: the row moves to its sorted place alone and
    // the view repaints it. Returns the row's new number.
    int concluirLinha(int linha);
    void duploCliqueVista(const QModelIndex& indice);
    void escreverPosicao(const dadosVeiculo_posicao& p, int linha, bool doSlot, int64_t* msItens, int64_t* msPref);
    void escreverDataPosicao(const dadosVeiculo_posicao& p, CelulaMonitor* data, bool nova);
    void adiarPosicao(const dadosVeiculo_posicao& p, int linha);

    // A position of a load: in the load's kept list, or a copy of its own.
    struct PosicaoAdiada
    {
        std::shared_ptr<const dadosVeiculo_posicao> copia;
        int carga = -1;
        int indice = -1;
        bool operator==(const PosicaoAdiada& outra) const
        {
            return copia == outra.copia && carga == outra.carga && indice == outra.indice;
        }
    };
    // The row colours of one repaint: the stale-position limit, the zone and the brushes.
    struct RegraFundo
    {
        int64_t limite = 0;
        QTimeZone fuso;
        QBrush ocorrencia;
        QBrush semSinal;
    };
    // What a row of a suspended grid's load still has to write, written when the row is
    // first read (shown, sorted or filtered by one of those cells, searched, changed live).
    // A row the load made waits whole: its vehicle cells, the load's last position, its
    // occurrences and its colour; a row made before waits only for the position.
    struct LinhaPendente
    {
        bool nova = false;
        bool veiculo = false;
        // Customer, model, colour, notes, descriptions, fleet and group.
        QString textos[9];
        // The cells of an operator's login (not an administrator's), from its last write.
        bool operador = false;
        bool operacao = false;
        QString rota;
        PosicaoAdiada posicao;
        bool temPosicao = false;
        int ocorrencias = 0;
        bool comMacro = false;
        bool macroVazia = false;
        QString macro;
        // The colour: none yet, a brush, or a repaint's rule with the row as it stood then.
        enum Fundo : uint8_t { SEM_FUNDO, FUNDO_FIXO, FUNDO_REGRA };
        Fundo fundo = SEM_FUNDO;
        QBrush pincel;
        int regra = -1;
        bool regraAlertas = false;
        PosicaoAdiada regraPosicao;
    };
    // The columns whose cells a waiting row writes: all but the plate and the video.
    uint64_t colunasAdiadas() const;
    // The waiting writes of a vehicle's row, made (with the row's writer) when missing.
    LinhaPendente& pendente(uint32_t veioid, int linha, bool nova);
    // The waiting writes of a row the load made and nothing has read yet; null otherwise.
    LinhaPendente* pendenteNova(uint32_t veioid);
    void escreverPendente(uint32_t veioid, int linha);
    const dadosVeiculo_posicao* posicaoAdiada(const PosicaoAdiada& ref) const;
    // A position of the current load as a row keeps it; the nearest point's name is asked
    // for now, as it would be by the whole write.
    PosicaoAdiada posicaoDaCarga(const dadosVeiculo_posicao& p);
    // A live position replaces the one the row waits for.
    void descartarPosicaoAdiada(uint32_t veioid, int linha);
    // A repaint's colours for the rows that still wait; false when some row does not.
    bool adiarFundos(LinhaPendente::Fundo fundo, const QBrush& pincel, int regra);
    void escreverMotoristaPosicao(const dadosVeiculo_posicao& p, int linha);
    void escreverCelulasOperador(int linha, bool operacao, const QString& rota, bool pontoNovo, bool alertasNovo);
    void escreverVideo(const dadosVeiculo_posicao& p, int linha);
    QString nomeDoCliente(uint32_t clioid);
    QString dataLocal(const QString& dataServidor);
    QString textoPontoProximo(const dadosVeiculo_posicao& p, bool* conhecido);
    bool nomePontoProximo(const dadosVeiculo_posicao& p, QString* nome);
    void aplicarFiltrosAtivosLinha(int linha);
    void ajustarAoConteudo();
    bool linhaPassaColunas(int linha) const;
    bool linhaContemTexto(int linha, const QString& texto) const;
    uint32_t veioidDaLinha(int linha) const;
    QBrush fundoDaLinha(int linha, int64_t limite, const QTimeZone& fuso) const;
    const QBrush& pincelSolido(const QColor& cor) const;
    void colorirPorContagem(int linha, int n);
    // Report window pieces.
    QWidget* criarParametro(QDialog* janela, int tipo, const QStringList& campos, uint32_t reloid, int* contadorData,
                            bool* recusada);
    void lerParametro(int tipo, QWidget* w, QStringList* valores);
    void criarPaineisJornada(QDialog* janela, QGridLayout* grade, uint32_t reloid, int* linha,
                             PaineisJornada* paineis);
    QString verificarRelatorio(uint32_t reloid, const QStringList& valores) const;

    cliConf* conf;
    modeloMonitor* modelo;
    QList<QLineEdit*>* editsFiltro;
    QStringList cabecalhos;
    int colunas[TOTAL_COLUNAS];
    QHash<uint64_t, QString> memoMotoristas;
    bool ajustarColunas = false;
    bool ajustarLinhas = false;
    QString filtroTexto;
    QList<uint32_t> filtroResumo;
    bool filtroTextoAtivo = false;
    bool pronta = false;
    bool gridAtivo = true;
    int contadorSuspensao = 0;
    bool repinturaPendente = false;
    bool cargaPosicoesAtiva = false;
    // The positions of the login's loads, read by the rows' waiting writers; the place in
    // the current load of the position being written.
    QVector<QList<dadosVeiculo_posicao>> cargasPosicoes;
    int posicaoNaCarga = -1;
    QHash<uint32_t, LinhaMonitor*> indiceLinhas;
    bool escritaAdiada = true;
    // The text filter in slices: the vehicles of the rows it has still to match.
    QTimer* timerFiltro = nullptr;
    QVector<uint32_t> filaFiltro;
    int proximoFiltro = 0;
    int linhasPorFatiaFiltro = 1000;
    void fatiaFiltro();
    void pararFiltroEmFatias();
    QHash<uint32_t, LinhaPendente> pendentes;
    QVector<RegraFundo> regrasFundo;
    mutable QHash<QRgb, QBrush> pinceis;
    QHash<uint32_t, QString> memoClientes;
    // Position dates in the operator's zone, by the service's date read as a number, while
    // the grid is suspended.
    QHash<quint64, QString> memoDatas;
    QHash<uint32_t, QString> cacheMotoristaGenerico;
    QHash<uint64_t, QString> cacheMotoristaCliente;
    bool cachesMotoristaProntos = false;
    bool perfilDetalhado = false;
    ContadoresCarga contadoresCarga;
    TextosFixos textosFixos;
    QListWidget* listaMotoristas = nullptr;
    QTableWidget* tbJornada = nullptr;
    bool todosMotoristasPrimeiro = false;
    bool excluirMotoristasGenericos = false;
    PedidoRelatorio pedidoRelatorio;
    QList<uint32_t> gruposIds;
    QStringList gruposNomes;
    QList<uint8_t> gruposAlvos;
    // Vehicle of the last embarked-drivers request.
    uint32_t veioidMotoristasEmbarcados = 0;
    // Event videos.
    QString refVideoPendente;
    bool tokenVideoSolicitado = false;
    uint16_t ticketTokenVideo = 0;
    QString refRepetidaApos401;
    QStringList diretoriosPerfil;
    QList<QProcess*> processosNavegador;
    std::unique_ptr<QTemporaryDir> pastaVideo;
    QTimer* esperaTokenVideo = nullptr;
    QLabel* labelCaracteres = nullptr;
    std::unique_ptr<TocadorSom> tocador;

    // --- vehicle command menu and its command slots ---
public:
    // Builds the command menu of a vehicle as a right click does, without running it.
    sMenuDeFuncoes* montarMenuFuncoes(uint32_t veioid);
    sMenuDeFuncoes* getMenuFuncoes() const { return menuFuncoes; }
    // Clock of the block command's position age (the current instant by default).
    void setRelogio(std::function<QDateTime()> relogio) { this->relogio = std::move(relogio); }

public slots:
    void cmdSireneOn();
    void cmdSireneOff();
    void cmdBloqueioMasterOn();
    void cmdBloqueioMasterOff();
    void cmdBloqueioFreioCarretaOn();
    void cmdBloqueioFreioCarretaOff();
    void cmdTrava5RodaOn();
    void cmdTrava5RodaOff();
    void cmdTravaBauOn();
    void cmdTravaBauOff();
    void cmdTravaBauLateralOn();
    void cmdTravaBauLateralOff();
    void cmdTravaBauTraseiroOn();
    void cmdTravaBauTraseiroOff();
    void cmdBuzzerOn();
    void cmdBuzzerOff();
    void cmdBuzzer2On();
    void cmdBuzzer2Off();
    void cmdPiscaOn();
    void cmdPiscaOff();
    void cmdBloqueioOn();
    void cmdBloqueioOff();
    void cmdPanicoOff();
    // Asks the service for the vehicle's pending commands (command right 3).
    void cmdCancelarComando();

    void cmdInibirTodosSensores();
    void cmdDesinibirTodosSensores();
    void cmdViolacaoPainelInib();
    void cmdViolacaoPainelDesinib();
    void cmdSensorCapoInib();
    void cmdSensorCapoDesinib();
    void cmdBracoArticuladoInib();
    void cmdBracoArticuladoDesinib();
    void cmdDesengateInib();
    void cmdDesengateDesinib();
    void cmdDesengateBitremInib();
    void cmdDesengateBitremDesinib();
    void cmdDesengateCarretaInib();
    void cmdDesengateCarretaDesinib();
    void cmdSensorViolacaoInib();
    void cmdSensorViolacaoDesinib();
    void cmdSensorPortasInib();
    void cmdSensorPortasDesinib();
    void cmdSensorPortaMotoristaInib();
    void cmdSensorPortaMotoristaDesinib();
    void cmdSensorPortaCaronaInib();
    void cmdSensorPortaCaronaDesinib();
    void cmdSensorBauInib();
    void cmdSensorBauDesinib();
    void cmdSensorBauLateralInib();
    void cmdSensorBauLateralDesinib();
    void cmdSensorBauTraseiroInib();
    void cmdSensorBauTraseiroDesinib();
    void cmdSensorJanelasInib();
    void cmdSensorJanelasDesinib();
    void cmdSensorTampaCombustivelInib();
    void cmdSensorTampaCombustivelDesinib();

    void cmdSireneModoSeguroOn();
    void cmdSireneModoSeguroOff();
    void cmdBloqueioMasterModoSeguroOn();
    void cmdBloqueioMasterModoSeguroOff();
    void cmdBloqueioFreioCarretaModoSeguroOn();
    void cmdBloqueioFreioCarretaModoSeguroOff();
    void cmdTrava5RodaModoSeguroOn();
    void cmdTrava5RodaModoSeguroOff();
    void cmdTravaBauModoSeguroOn();
    void cmdTravaBauModoSeguroOff();
    void cmdTravaBauLateralModoSeguroOn();
    void cmdTravaBauLateralModoSeguroOff();
    void cmdTravaBauTraseiroModoSeguroOn();
    void cmdTravaBauTraseiroModoSeguroOff();
    void cmdBuzzerModoSeguroOn();
    void cmdBuzzerModoSeguroOff();
    void cmdPiscaModoSeguroOn();
    void cmdPiscaModoSeguroOff();
    void cmdTodasSaidasModoSeguroOn();
    void cmdTodasSaidasModoSeguroOff();
    void cmdViolacaoPainelModoSeguroOn();
    void cmdViolacaoPainelModoSeguroOff();
    void cmdSensorCapoModoSeguroOn();
    void cmdSensorCapoModoSeguroOff();
    void cmdBracoArticuladoModoSeguroOn();
    void cmdBracoArticuladoModoSeguroOff();
    void cmdDesengateModoSeguroOn();
    void cmdDesengateModoSeguroOff();
    void cmdDesengateBitremModoSeguroOn();
    void cmdDesengateBitremModoSeguroOff();
    void cmdDesengateCarretaModoSeguroOn();
    void cmdDesengateCarretaModoSeguroOff();
    void cmdSensorViolacaoModoSeguroOn();
    void cmdSensorViolacaoModoSeguroOff();
    void cmdSensorPortasModoSeguroOn();
    void cmdSensorPortasModoSeguroOff();
    void cmdSensorPortaMotoristaModoSeguroOn();
    void cmdSensorPortaMotoristaModoSeguroOff();
    void cmdSensorPortaCaronaModoSeguroOn();
    void cmdSensorPortaCaronaModoSeguroOff();
    void cmdSensorBauModoSeguroOn();
    void cmdSensorBauModoSeguroOff();
    void cmdSensorBauLateralModoSeguroOn();
    void cmdSensorBauLateralModoSeguroOff();
    void cmdSensorBauTraseiroModoSeguroOn();
    void cmdSensorBauTraseiroModoSeguroOff();
    void cmdSensorJanelasModoSeguroOn();
    void cmdSensorJanelasModoSeguroOff();
    void cmdSensorTampaCombustivelModoSeguroOn();
    void cmdSensorTampaCombustivelModoSeguroOff();
    void cmdTodasEntradasModoSeguroOn();
    void cmdTodasEntradasModoSeguroOff();

    // Device adjustments.
    void cmdBloqueioGradualOn();
    void cmdAjusteFusoHorarioKx71();
    void cmdAjusteFusoHorarioWrp8();
    void cmdAjusteHorimetro();
    void cmdAjusteHodometro();
    void cmdSetarSenhaCoacao();
    void cmdResetEstadoAlarme();
    void cmdUndoEstadoAlarme();
    // Simple requests from the row.
public slots:
    void cmdPausarGprs();
    void cmdMascaramentoEntradas();
    void cmdMascaramentoSaidas();
    void cmdPanicoTeste();
    void cmdLast();
    void cmdAtiAnaliseRef();
    void cmdDesAnaliseRef();
    void cmdGetGrupoAtual();
    void cmdGetAcaoEmbarcadaAtual();
    void cmdGetLayoutAtual();
    void cmdGetLayoutAtualWrp8();
    void cmdGetLayoutAtualKx71();
    void cmdGetLayoutAtualAvl();
    // Asks for the last camera image of the command's vehicle.
    void cmdGetUltimaImagem();
    void cmdGetNotas();
    void cmdVerMapa();
    void cmdChatOnline();
    // Operation start and end.
    void cmdIniOperacao();
    void cmdFimOperacao();
    void cmdPausaAutomaticaAtivar();
    void cmdPausaAutomaticaDesativar();
    // Reports and look-ups from the row.
    void cmdRelatorioMensagens();
    void cmdRelatorioOperacao();
    void cmdRelatorioLoginOnline();
    void cmdRelatorioImagens();
    void cmdRelatorioAcaoEmbarcadaYmr();
    // The main window's Ctrl+A and Ctrl+D.
    void ultimosComandos();
    void ultimasPosicoes();
    void cmdGetLayoutRotogramaAlteracao(QObject* obj, int32_t idGerenciadora, int32_t idCliente);
    void cmdGetLayoutRotogramaOK(MapIntStr& layouts);
    // Position intervals and speeds: one number asked in a small dialog and sent.
    void cmdTempoEnvioPosicoes();
    void cmdTempoEnvioPosicoesIgnDesligada();
    void cmdTempoEnvioPosicoesPanico();
    void cmdTempoParado();
    void cmdVelMax();
    void cmdVelMaxYmr();
    void cmdTempoVelMaxYmr();
    void cmdVelMinYmr();
    void cmdTempoVelMinYmr();
    void cmdTempoReportSatelital();
    // Text, image, audio and information commands.
    void cmdTextoLivreTeclado();
    void cmdTextoLivreKx71();
    void cmdInserirInformacao(uint8_t tipo);
    void cmdInserirNota1();
    void cmdInserirNota2();
    void cmdInserirDescr1();
    void cmdInserirDescr2();
    void cmdInserirFrota();
    void cmdInserirGrupo();
    void cmdRequisitarImagem();
    void cmdGravarImagem();
    void cmdDisparoAudioYmr();
    void cmdCriarPontoReferencia();
    void cmdTrocarRotaVeiculoOperacao();

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;
    // Repaints only the changed rows that are on screen (Qt repaints the whole view for any
    // change of more than one cell).
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;

private:
    // The vehicle a command works on: the menu's when the command came from it, else the
    // current row's; 0 when there is none.
    uint32_t veiculoDoComando();
    // The command's vehicle once its permission bit is checked; 0 to stop.
    uint32_t veiculoComPermissao(int bit);
    // Permission bit, vehicle, question "Envio de comando"; the vehicle id, or 0 to stop.
    uint32_t iniciarComando(int bit, const QString& pergunta);
    void comandoAtuador(const QString& pergunta, uint8_t atgoid, uint8_t estado);
    void comandoInibicao(const QString& pergunta, uint16_t sensor, uint8_t inibir);
    void comandoModoSeguroSaida(const QString& pergunta, uint8_t atgoid, uint8_t estado);
    void comandoModoSeguroEntrada(const QString& pergunta, uint8_t atgoid, uint8_t estado);

    // Device adjustments: the time zone dialog (false when not accepted) and the alarm
    // reset question (the vehicle id, or 0 to stop).
    bool perguntarFusoHorario(const QString& titulo, int32_t* fuso);
    uint32_t confirmarResetAlarme(int bit, const QString& pergunta);
    // Simple requests from the row.
    using SinalPedido = void (tabelaMonitor::*)(QObject*, uint32_t);
    // Question "Envio de comando", then the request for the command's vehicle.
    void pedidoConfirmado(const QString& pergunta, SinalPedido sinal);
    // The request for the command's vehicle, without a question.
    void pedidoDaLinha(SinalPedido sinal);
    // Operation start and end.
    // Ticket of the request just emitted when it went out for this table; -1 otherwise.
    int ticketEmitido(int pedidosAntes, uint32_t comando) const;
    void continuarInicioOperacao(uint32_t veioid, const QList<uint32_t>& motoristas);
    void executarInicioOperacao(uint32_t veioid);
    // A start waits for the embarked drivers of its ticket, then for the macro sequences.
    bool iniciandoOperacao = false;
    uint16_t ticketMotoristasOperacao = 0;
    bool aguardandoSequenciasOperacao = false;
    uint16_t ticketSequenciasOperacao = 0;
    uint32_t veioidOperacao = 0;
    // Reports and look-ups from the row: the dated report dialog and the position report of
    // a vehicle (0: the command's vehicle once the dialog is accepted).
    struct RelatorioDatado
    {
        QString titulo;
        QString rotuloInicio;
        QDateTime inicio;
        QDateTime fim;
        bool quantidadeAoFim;
    };
    bool dialogoRelatorioDatado(const RelatorioDatado& relatorio, QString* dtIni, QString* dtFim,
                                uint16_t* quantidade);
    void relatorioPosicoesDoVeiculo(uint32_t veioid);
    // The message and operation reports: a dated dialog from 01/01/2000, then the request.
    using SinalRelatorio = void (tabelaMonitor::*)(QObject*, uint32_t, QString, QString, uint16_t);
    void relatorioDesde2000(const QString& titulo, const QString& rotuloInicio, SinalRelatorio sinal);
    // Position intervals and speeds: the three position interval commands (0 normal,
    // 1 ignition off, 2 panic).
    void comandoIntervaloPosicoes(int situacao);
    // Text, image, audio and information commands: a choice from a list of (text, id)
    // items, and the camera dialog.
    bool escolherItem(const QString& titulo, const QString& rotulo, const QList<QPair<QString, uint32_t>>& itens,
                      uint32_t* id);
    void comandoImagem(const QString& titulo, uint8_t envioImediato);

    sMenuDeFuncoes* menuFuncoes = nullptr;
    std::function<QDateTime()> relogio;
};

#endif
