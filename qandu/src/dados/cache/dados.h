#ifndef DADOS_H
#define DADOS_H

#include <QObject>
#include <QSqlDatabase>
#include <QVector>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QTimeZone>
#include <cstdint>
#include <functional>
#include <memory>

#include "cache/dados_preparada.h"
#include "core/ponto.h"
#include "core/registros.h"
#include "core/stjustificativa.h"

class QSqlError;
class dadosResumoOcorrencias;
struct sqlite3;

// The client's cache: one SQLite database held in memory, registered under the
// connection name ":memory:". Every failing operation appends one message to the
// error text, which getErro() hands over and clears.
class dados : public QObject
{
    Q_OBJECT

public:
    // Turns a stored date (service zone) into the operator's, given the text and its format.
    using ConversorHorario = std::function<QString(const QString&, const QString&)>;

    explicit dados(QObject* parent = nullptr);
    ~dados() override;

    // Without a converter, dates are read as stored.
    void setConversorHorario(ConversorHorario conversor) { conversorHorario = std::move(conversor); }

    // Error text and connection
    QString getErro();
    QString getNomeBanco();
    QSqlDatabase getDb() const;
    // The 45 tables of the cache, in creation order.
    static const QStringList& tabelasCache();

    // Transactions around the bulk loads
    void openSqliteTransaction();
    void commitSqliteTransaction();

    // Indexes, created after the login load: all of them, or index i of quantidadeIndices()
    // (each one statement over its table).
    void criarIndices();
    static int quantidadeIndices();
    void criarIndice(int i);

    // Clears by name (only names of tabelasCache() are accepted)
    void limparTabela(QString tabela);
    void apagarTabela(QString tabela);
    void excluirTabelas();

    // Schema and fixed content
    void criarTabelas();
    void popularTabelas();
    void insTimezonesSuportados();

    // Table creators, in creation order
    void criarTabelaTimeZone();
    void criarTabelaCliente();
    void criarTabelaVeiculo();
    void criarTabelaVeiculo_posicao();
    void criarTabelaAtuador();
    void criarTabelaRelatorio_posicoes();
    void criarTabelaEvento();
    void criarTabelaEvento_veiculo();
    void criarTabelaRota();
    void criarTabelaPontosRota();
    void criarTabelaArea();
    void criarTabelaPontosArea();
    void criarTabelaOcorrencia();
    void criarTabelaPontoReferencia();
    void criarTabelaLogin();
    void criarTabelaLogin_veiculo();
    void criarTabelaMensagem_teclado();
    void criarTabelaRelatorio();
    void criarTabelaGrupoComando();
    void criarTabelaAcaoEmbarcada();
    void criarTabelasKx71();
    void criarTabelasAcaoEmbarcadaQb900();
    void criarTabelaMotorista();
    void criarTabelaAreaYmr();
    void criarTabelaLayoutGrupoPonto();
    void criarTabelaFilial();
    void criarTabelaGrupoMotorista();
    void criarTabelaAudioYmr();
    void criarTabelaPontosReferenciaEmbarcadosYmr();
    void criarTabelaVeiculoGerenciadora();
    void criarTabelaSequenciaMacroKx71();
    void criarTabelaMacroWrp8();
    void criarTabelaFeriados();
    void criarTabelaAreaCircular();
    void criarTabelaIdioma();
    void criarTabelaJustificativa();

    // Writers and readers

    // Bulk loads of the client state
    // Begins a transaction unless one is already open; true when this call began it.
    bool abrirTransacaoPropria();
    // True while a transaction is open on the connection.
    bool transacaoAberta() const;
    // One prepared statement for the whole list; a failing element does not stop the rest.
    void insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias);
    // The same for the elements inicio to fim (not included) of the list.
    void insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias, int inicio, int fim);

    // Customers, vehicles and actuators
    void insCliente(const dadosCliente& cliente);
    void insVeiculo(const dadosVeiculo& veiculo, uint8_t origem);
    void insAtuador(const dadosAtuador& atuador);
    void remCliente(uint32_t clioid);
    void remVeiculo(uint32_t veioid, uint32_t clioid);
    void remTodosVeiculos();
    void atuCorIconeVeiculo(uint8_t cor, uint32_t veioid);
    QList<dadosVeiculo> getVeiculos();
    QList<dadosVeiculo> getVeiculosKx71();
    QList<dadosVeiculo> getVeiculosVorMDT();
    QList<dadosVeiculo> getVeiculosKx61();
    dadosVeiculo getVeiculo(uint32_t veioid);
    QString getPlacaVeiculo(int veioid);
    QList<QStringList> getVeiculosZolb();
    QList<QStringList> getVeiculosWrp8();
    QList<QStringList> getVeiculosLayoutAvl();
    QList<dadosCliente> getClientes();
    dadosCliente getCliente(uint32_t clioid);
    QList<QStringList> getAtuadores(uint8_t tipo, uint8_t tpEquipamento);
    dadosAtuador getAtuador(uint16_t atuoid);

    // Vehicle positions
    void insVeiculo_posicao(const dadosVeiculo_posicao& posicao);
    // The row the upsert leaves for this position: every column is written, a
    // temperature of -125 as the empty text.
    static dadosVeiculo_posicao posicaoGravada(dadosVeiculo_posicao posicao);
    void insVeiculo_posicoesCargaInicial(const QList<dadosVeiculo_posicao>& posicoes);
    dadosVeiculo_posicao getVeiculo_posicao(uint32_t veioid);
    QList<QStringList> getVeiculosProximos();
    // Ids as decimal numbers separated by commas.
    QList<QStringList> getVeiculosPanicoTeste(const QString& veiculos);

    // Occurrences
    void insOcorrencia(const dadosOcorrencia& ocorrencia);
    void limparOcorrencias();
    void atuOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, const QString& login, const QString& data,
                       char modo);
    void remOcorrencia(uint64_t ocooid, uint64_t ocoeveoid, char modo);
    void remOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, char modo);
    void remOcorrenciasComandoExpirado(dadosOcorrencia ocorrencia);
    void remOcorrenciaVeiculo(uint32_t veioid);
    void atuOcorrenciaVideo(uint64_t ocooid, const QString& ocovideoid, uint32_t ocovideostatus);
    bool isOcorrenciaVisualizada(const QString& ocoeventoconf);
    // The vehicle of a cached occurrence; 0 when it is not there (message appended on error).
    uint32_t veioidOcorrencia(uint64_t ocooid);
    dadosOcorrencia getOcorrencia(uint64_t ocooid);
    QList<dadosOcorrencia> getOcorrencias(uint64_t veioid);
    QList<QStringList> getOcorrenciasResumo();
    QList<QStringList> getOcorrenciasNaoVisualizadas(uint64_t veioid);
    QList<uint32_t> getOcorrenciasResumoFiltro(const QString& ocoeventoconf);
    QPair<QString, int32_t> getUltimoVideoEventoRiscoInfo(int32_t veioid);
    QString getUltimoVideoEventoRisco(int32_t veioid);
    // getUltimoVideoEventoRiscoInfo of every vehicle that has a video, in one read.
    QHash<uint32_t, QPair<QString, int32_t>> getUltimosVideosEventoRisco();
    // Number of cached occurrences per vehicle id; vehicles without any are absent.
    QHash<uint32_t, int> contarOcorrenciasPorVeiculo();
    // Occurrences of one vehicle (the size of getOcorrencias), without reading them.
    int contarOcorrencias(uint32_t veioid);

    // Alert rules
    void insEvento(const dadosEvento& evento);
    void remEvento(uint32_t eveoid);
    void remEventoTodos();
    void insEvento_veiculo(uint32_t eveoid, uint32_t veioid);
    void remEvento_veiculo(uint32_t eveoid);
    void remEvento_veiculo_Todos();
    // The rules of one family (evetpequipamento), and the links of that family's rules with
    // the links of rules no longer cached.
    void remEventoFamilia(uint8_t tpEquipamento);
    void remEvento_veiculoFamilia(uint8_t tpEquipamento);
    dadosEvento getEvento(uint32_t eveoid);
    QList<QStringList> getEventos(int32_t tpEquipamento);
    QList<QStringList> getEventoVeiculosFora(uint32_t eveoid, uint8_t tpEquipamento);
    QList<QStringList> getEventoVeiculosDentro(uint32_t eveoid, uint8_t tpEquipamento);

    // Routes, areas and reference points
    void insRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio, uint16_t rotquantveiculos,
                 uint16_t rotquantpontos, const QString& rotlogin);
    void insPontoRota(uint16_t ponindice, const QString& ponnome, uint32_t ponraio, double ponlatitude,
                      double ponlongitude);
    // Route points with their indices (the lists side by side), through one prepared statement.
    void insPontosRota(const QVector<qint64>& indices, const QVector<ponto>& pontos);
    void insArea(uint32_t areoid, const QString& arenome, uint16_t arequantpontos, const QString& arelogin,
                 const QString& aredt_alteracao, uint8_t areregra, uint32_t areclasse);
    void insPontoArea(uint16_t ponindice, double ponlatitude, double ponlongitude);
    // One route or area by its id; a missing id changes nothing.
    void remRota(uint32_t rotoid);
    void atuRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio, uint16_t rotquantpontos);
    void remArea(uint32_t areoid);
    void limparRotas();
    void limparPontosRota();
    void limparAreas();
    void limparPontosArea();
    void insPontoReferencia(const dadosPontoReferencia& ponto);
    void remPontoReferencia(uint32_t poreoid);
    void limparPontosReferencia();
    void insLayoutGrupoPonto(const QList<uint32_t>& lgpoid, const QStringList& lgpnome);
    void limparLayoutGrupoPonto();
    void insAudioYmr(uint16_t mesgoid, const QString& mesgnome);
    void limparAudioYmr();
    void insPontoReferenciaEmbarcadoYmr(uint16_t lgpdporeoid, const QString& porenome);
    void limparPontosReferenciaEmbarcadosYmr();
    void insAreaYmr(const dadosAreaYmr& area);
    void insAreaCircular(const dadosAreaCircular& area);
    void remAreaYmr(uint32_t areymroid);
    void limparAreasYmr();
    void limparAreasCircular();
    QList<QStringList> getRotas();
    QList<QStringList> getPontosRota();
    QList<QStringList> getAreas();
    QList<QStringList> getPontosArea();
    QList<QStringList> getPontosReferenciaEmb();
    QList<QStringList> getLayoutGrupoPonto();
    QList<dadosPontoReferencia> getPontosReferencia(bool somenteEmbarcados, bool limitar);
    // Id and name of every point.
    QMap<uint32_t, QString> getNomesPontosReferencia();

    // Keypad macros and layouts
    void insMacroKx71(uint32_t mtkxoid, const QString& nome, const QString& conteudo, const QString& macro,
                      uint8_t inicial, int32_t mtkxtmttoid, int32_t mtkxsqmoid);
    void insMacroKx71Campo(uint32_t mtkxoid, uint16_t tipo, uint8_t funcao, uint16_t coluna, uint8_t obrigatorio);
    void insLayoutKx71(uint32_t ltkxoid, const QString& nome, uint8_t travado);
    void insLayoutKx71Menu(uint32_t ltkxoid, uint32_t mtkxoid, const QString& nome, uint8_t pos,
                           uint32_t mtkxoidprox, uint16_t atalho, uint8_t tipo, uint32_t prox_default,
                           uint8_t enviar);
    void insMacroKx71Atual(uint32_t mtkxaoid, const QString& nome);
    // The id arrives as text; a text that is not a whole number is refused.
    void insTipoMacroTempoDirecao(const QString& tmttoid, const QString& tmttdescricao);
    void remMacroKx71Campos(uint32_t mtkxoid);
    // The macro's own row; its fields stay.
    void remMacroKx71(uint32_t mtkxoid);
    void remLayoutKx71Menus(uint32_t ltkxoid);
    // The layout's own row (name and lock); its buttons stay.
    void remLayoutKx71(uint32_t ltkxoid);
    bool remLayoutKx71MacroMenu(uint32_t ltkxoid, uint32_t mtkxoid, int32_t pos, uint32_t mtkxoidPrincipal);
    void limparMacroKx71();
    void limparLayoutKx71();
    // A list answer's part: every layout not in manter goes, with its buttons; the layouts
    // kept keep theirs.
    void remLayoutsKx71Exceto(const QSet<uint32_t>& manter);
    QList<QStringList> getMacroKx71();
    QList<QStringList> getLayoutKx71();
    dadosMacroKx71 getMacroKx71(uint32_t mtkxoid);
    dadosMacroKx71 getMacroKx71Inicial();
    dadosLayoutKx71 getLayoutKx71(uint32_t ltkxoid);
    dadosLayoutKx71Menu getLayoutKx71Menu(uint32_t lttmltkxoid, uint32_t lttmmtkxoid, uint8_t lttmpos);
    bool getMacroKx71Atual(uint32_t mtkxaoid, QString& mtkxanome);
    int32_t getTipoMacroKx71(int32_t mtkxoid);
    QList<QStringList> getTiposTempoDirecao();

    // Keypad messages, macro sequences and Wrp8 keyboards
    void limparMensagem_teclado(int32_t menttipo);
    void insMensagem_teclado(const QString& mentmensagem, int32_t menttipo);
    // menttipo -1: the messages of every terminal type.
    QStringList getMensagensTeclado(int32_t menttipo);
    void limparSequenciaMacroKx71();
    void insSequenciaMacroKx71(uint32_t sqmoid, const QString& sqmnome);
    void remSequenciaMacroKx71(uint32_t sqmoid);
    QList<dadosSequenciaMacroKx71> getSequenciaMacroKx71();
    QString getSeqnomeBySqmoid(int32_t sqmoid);
    bool apagarLayoutMacroWrp8();
    // A list answer: the listed layouts take their new name and login and keep their keys;
    // the layouts it no longer lists go with their keys.
    bool substituirLayoutsMacroWrp8(const QList<uint32_t>& ids, const QStringList& nomes,
                                    const QStringList& logins);
    bool inserirLayoutMacroWrp8(int32_t lwrsoid, const QString& lwrsnome, const QString& lwrloglogin);
    bool apagarDetalheMacroWrp8(int32_t lwrsoid);
    bool inserirDetalheMacroWrp8(int32_t lwrsoid, int32_t lwrdnr_tecla, int32_t lwrdnr_macro,
                                 const QString& lwrdtexto);
    QList<QStringList> getLayoutMacroWrp8();
    QList<QStringList> getDetalheMacroWrp8(int idLayout);

    // Operator logins and administration
    void insLogin(const dadosLogin& login);
    void insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid);
    void insRelatorio(uint32_t reloid, const QString& relnome, const QString& relparametros,
                      const QString& relicone, uint8_t reltipo, uint32_t relmenu, uint16_t relcomando,
                      const QString& reldispositivos, int32_t equipamento);
    void insGrupoComando(uint32_t grcooid, const QString& grconome, const QString& grcoconfiguracao);
    void insAcaoEmbarcada(uint32_t acemoid, const QString& acemnome, const QString& acemlogin);
    void insVeiculoGerenciadora(uint32_t veigoid, const QString& veigplaca, const QString& veigclinome);
    void atuLogin(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                  uint64_t permissao_visualizacao, uint64_t permissao_comando, uint64_t permissao_especial);
    void remLogin(uint32_t logoid);
    void remLogin_veiculo(uint32_t logvlogoid);
    void limparLogins();
    void limparLogin_veiculo();
    void limparGrupoComando();
    void remGrupoComando(uint32_t grcooid);
    void limparAcaoEmbarcada();
    void limparVeiculoGerenciadora();
    // First row: the column names.
    QList<QStringList> getLogins();
    QList<QStringList> getLoginVeiculosFora(uint32_t logoid);
    QList<QStringList> getLoginVeiculosDentro(uint32_t logoid);
    QList<QStringList> getRelatorios();
    QList<QStringList> getGrupoComando();
    QList<QStringList> getAcaoEmbarcada();
    dadosLogin getLogin(uint32_t logoid);
    QStringList getLogin_veiculo(uint32_t logvlogoid);
    QStringList getRelatorio(uint32_t reloid);
    QStringList getGrupoComando(uint32_t grcooid);
    QStringList getAcaoEmbarcada(uint32_t acemoid);
    uint32_t getGrupoComandoUltimo();

    // Onboard computer actions
    void insAcaoEmbarcadaQb900(uint32_t laemoid, uint32_t aemoid, const QString& aemnome, uint16_t aemtempo,
                               const QString& aemcondicao, const QString& aemacao);
    void insLayoutAcaoEmbarcadaQb900(uint32_t laemoid, const QString& laemnome);
    void excluirLayoutAcaoEmbarcadaQb900(uint32_t laemoid);
    // The action list (id, name): kept details, unlisted actions removed.
    void substituirAcoesEmbarcadasQb900(const QList<QPair<uint32_t, QString>>& acoes);
    void limparAcaoEmbarcadaQb900();
    void limparLayoutAcaoEmbarcadaQb900();
    void limparLayoutAcaoQb900();
    QList<QStringList> getAcaoEmbarcadaQb900();
    QStringList getAcaoEmbarcadaQb900(uint32_t aemoid);
    QList<QStringList> getLayoutAcaoEmbarcadaQb900();
    QList<QStringList> getLayoutAcaoEmbarcadaDetalheQb900(uint32_t laemoid);

    // Drivers, branches and driver groups
    void insMotorista(uint32_t motoid, const QString& motonome, const QString& mototp_cnh,
                      const QString& motodt_admissao, const QString& mototp_moto, const QString& mototp_tipo,
                      const QString& filinome, uint32_t motoclioid, uint32_t motologin, uint32_t motogenerico,
                      const QString& motodt_invalidacao, const QString& mototp_doc, const QString& moto_doc);
    void apagaMotoristas();
    void apagaMotorista(uint32_t motoid);
    void limparMotoristas();
    // A whole driver list replacing the table, known by a digest of its rows: the same
    // list received again, with nothing written to the table since, leaves it as it is.
    bool motoristasSaoALista(quint64 assinatura) const;
    void iniciarListaMotoristas();
    void concluirListaMotoristas(quint64 assinatura);
    void insFilial(uint32_t filioid, const QString& filinome, uint32_t filiclioid);
    void limparFiliais();
    void insGrupoMotorista(uint32_t mogroid, const QString& mogrnome, uint32_t mogrclioid, uint32_t mogrexcluido);
    void limparGrupoMotorista();
    QString getNomeMotoristaBylogin(int32_t motologin, int32_t veioid);
    // Empty when nothing clashes, else the clashing driver's name, "LOGIN" and/or "DOCUMENTO".
    QStringList validaMotorista(QString moto_doc, QString mototp_doc, uint32_t motologin, uint32_t motoid,
                                uint32_t filioid);
    QList<QStringList> getMotoristas(bool somenteValidos);
    QList<QStringList> getMotoristasLoginCache();
    // The same drivers as numbers.
    QVector<dadosMotoristaLogin> getMotoristasLogin();
    QString getNomeMotorista(int32_t motoid);
    // First row of the next three: the column names.
    QList<QStringList> getFiliais(int motoid);
    QList<QStringList> getGrupoMotorista();
    QList<QStringList> getGrupoMotoristaFilioid(uint32_t filioid);
    QList<QStringList> getGrupoMotoristaClioid(uint32_t clioid);
    QString getNomeGrupoMotorista(int mogroid, int excluido);
    // Driver groups: the customer of a cached group; *encontrado false when the cache lacks it.
    uint32_t getClienteGrupoMotorista(uint32_t mogroid, bool* encontrado);
    // First row: translated captions.
    QList<QStringList> cadClientes();

    // Holidays, justifications, languages and time zones
    // The ids arrive as texts; a text that is not a whole number is refused.
    void insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome,
                    const QString& ferdt_feriado);
    void insGrupoFeriado(const QString& fegoid, const QString& fegdescricao);
    void insIdioma(uint16_t idIdioma, const QString& locale, const QString& nomeIdioma);
    // Row i is ids[i] with textos[i]; lists of different lengths are refused.
    void insJustificativas(const QList<int>& ids, const QStringList& textos);
    void limparJustificativas();
    QList<QStringList> getGruposFeriado();
    QList<QStringList> getFeriadosByGrupo(int fegoid);
    QList<stJustificativa> getJustificativas();
    QTimeZone getTimeZoneById(QString nome);
    QList<QTimeZone> getListTimezone();
    QList<Idioma> getListaIdiomas();
    // A language not stored gives Idioma(0, "", "") and *encontrado false.
    Idioma getIdiomaById(uint16_t idioid, bool* encontrado = nullptr);

    // Position report
    void insRelatorioPosicoes(const dadosRelatorioPosicoes& relatorio);
    void limparRelatorioPosicoes();
    void limparRelatorio();
    // First row: translated captions.
    QList<QStringList> getRelatorioPosicoes();

    // Records and registers read by id
    dadosOcorrencia getUltimaMacro(uint32_t veioid);
    dadosPontoReferencia getPontoReferencia(uint32_t poreoid);
    QList<dadosAreaYmr> getAreasYmr();
    dadosAreaYmr getAreaYmr(uint32_t areymroid);
    QStringList getEvento_veiculo(uint32_t evveveoid);
    QStringList getVeiculosCliente(uint32_t veiclioid);
    QStringList getRota(uint32_t rotoid);
    QStringList getArea(uint32_t areoid);
    QStringList getLayoutGrupoPonto(uint32_t lgpoid);
    QList<QStringList> getAudioYmr();
    QList<QStringList> getPontosReferenciaEmbarcadosYmr();
    QList<dadosAreaCircular> getAreasCircular();

    // Fleet checks and vehicle flags
    bool isQb();
    bool isQb900();
    bool isQb850();
    bool isQb990();
    bool isFennCarga();
    bool isHy730();
    bool isDlvGSM();
    bool isVuzer();
    bool isHorvalinta();
    bool isHesk();
    bool isMelqurdaLight();
    bool isVorlakCaminhoneiro();
    bool temTecladoWrp8();
    bool existePontosReferenciaEmb();
    bool emPanico(uint32_t veioid);
    bool isVeiculoVideovigilancia(int veioid);
    QList<uint32_t> getVeioidsTodos();

private:
    // Appends a message followed by the driver's full error text.
    void anexarErro(const QString& mensagem, const QSqlError& erroSql);
    // Prepares st on first use; false (message appended) when it cannot be.
    bool preparar(dadosPreparada& st, const QString& sql, const QString& mensagem);
    // The three columns of every row of a statement with the login id bound (message
    // appended on failure).
    QList<QStringList> linhasDoLogin(const QString& sql, uint32_t logoid, const QString& mensagem);
    // True when the connection lists the table (any kind), compared case-sensitively.
    bool tabelaExiste(const QString& tabela) const;
    // Column check of veiculo: adds veivideovigilancia to an older table.
    void verificarColunasVeiculo();

    // The occurrence summary kept in memory (dados_resumoocorrencias.cpp): the writers of
    // table ocorrencia keep it, the summary readers read it.
    friend class ganchoResumoOcorrencias;
    sqlite3* conexaoSqlite() const;
    void iniciarResumoOcorrencias();
    void encerrarResumoOcorrencias();
    // Makes the summary from the table; false (message appended) when it cannot be read.
    bool recalcularResumoOcorrencias(const QString& mensagem);
    // Rows of table ocorrencia; -1 when they cannot be counted.
    qint64 contarOcorrencias();

    QString erro;
    QString nome;
    QString nomeBanco;
    QSqlDatabase db;
    ConversorHorario conversorHorario;
    // Writers prepared once on first use and reused by the login load and the live
    // events (declared after db: they are finalized before it goes).
    dadosPreparada insClientePreparada;
    dadosPreparada remClientePreparada;
    dadosPreparada insVeiculoPreparada;
    dadosPreparada insPosicaoPreparada;
    dadosPreparada selPosicaoPreparada;
    dadosPreparada insOcorrenciaPreparada;
    dadosPreparada insOcorrenciaNovaPreparada;          // leaves a stored id alone
    dadosPreparada selOcorrenciaPreparada;
    dadosPreparada atuOcorrenciaPreparada;
    dadosPreparada atuOcorrenciasAnterioresPreparada;   // 'V': the occurrence and the older ones
    // The reference-point list: every point of every array.
    dadosPreparada insPontoReferenciaPreparada;
    dadosPreparada insMotoristaPreparada;               // the driver list
    dadosPreparada insGrupoMotoristaPreparada;          // the driver groups
    dadosPreparada selVeioidOcorrenciaPreparada;
    dadosPreparada remOcorrenciaAlertaPreparada;
    dadosPreparada remOcorrenciasAlertaAnterioresPreparada;   // 'C': the occurrence and the older ones
    dadosPreparada atuOcorrenciaVideoPreparada;
    // Readers of one vehicle's row in the monitor, run on every live event.
    dadosOcorrencia lerUmaOcorrencia(dadosPreparada& q, const QString& condicao, uint64_t chave);
    dadosPreparada selUltimaMacroPreparada;
    dadosPreparada selUltimoVideoPreparada;
    dadosPreparada contOcorrenciasVeiculoPreparada;
    dadosPreparada selAtuadorPreparada;

    // Vehicles that may have an occurrence with a video: every vehicle of an occurrence
    // written with one since the table was read; while it is not known (a handle given out)
    // the video of any vehicle is read from the table.
    void conhecerVideos();
    void anotarVideo(uint32_t veioid, const QString& ocovideoid);
    mutable bool videosConhecidos = false;
    QSet<uint32_t> veiculosComVideo;

    // Customer ids that may be in table cliente (table without a key): the delete before
    // an insert runs only for these. Valid while clientesConhecidos; a handle given out,
    // a rollback or a table not made here leaves it unknown and every delete runs.
    void clientesVazios();
    mutable bool clientesConhecidos = false;
    QSet<uint32_t> clientesGravados;
    // The driver list the table holds: known while no other write, failure, rollback or
    // handle given out has come since it was stored.
    mutable bool listaMotoristasConhecida = false;
    bool falhaListaMotoristas = false;
    quint64 assinaturaMotoristas = 0;
    // Position-report insert, prepared once per load.
    dadosPreparada insRelatorioPosicoesPreparada;
    std::unique_ptr<dadosResumoOcorrencias> resumoOcorrencias;
};

#endif // DADOS_H
