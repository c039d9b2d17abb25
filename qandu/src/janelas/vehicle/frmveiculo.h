#ifndef FRMVEICULO_H
#define FRMVEICULO_H

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>

#include "core/registros.h"
#include "ui_dlgVeiculo.h"

class QCheckBox;
class QLabel;
class QTextEdit;
class tcpClient;
class cliConf;
class sFrameEvento;

// Detail window of one vehicle: data, last position, devices, camera image, security
// screens and the vehicle's occurrences.
class frmVeiculo : public QDialog, private Ui::dlgVeiculo
{
    Q_OBJECT
    // Wires the panic-test answer to its private slot.
    friend class frmMain;

public:
    frmVeiculo(QWidget* parent, cliConf* conf);
    ~frmVeiculo() override;

    // Shows the vehicle; with abrirAba the chosen tab opens and the security screens are cleared.
    void mostrarVeiculo(uint32_t veioid, const QList<uint32_t>& lstatg, bool abrirAba);
    void setAbrirImagem(bool abrir) { abrirImagem = abrir; }
    void setAbrirAlerta(bool abrir) { abrirAlerta = abrir; }
    void setAbrirTexto(bool abrir) { abrirTexto = abrir; }
    void setAbrirMacro(bool abrir) { abrirMacro = abrir; }
    bool getAbrirImagem() const { return abrirImagem; }
    bool getAbrirAlerta() const { return abrirAlerta; }
    bool getAbrirTexto() const { return abrirTexto; }
    bool getAbrirMacro() const { return abrirMacro; }
    uint32_t getVeioid() const { return veioid; }

    void limparDados();
    void limpar();

    // Date line of a decoded keypad password: the terminal's UTC day and hour placed in the
    // month of agora (a month back when 3600 s or more ahead), in the operator's zone.
    static QString textoDataSenha(cliConf* conf, uint8_t dia, const QString& hora, const QDateTime& agora);

    // The save dialog of the camera image; tests put their own chooser here.
    using EscolhaArquivo = std::function<QString(QWidget* pai, const QString& titulo, const QString& proposto,
                                                 const QString& filtro)>;
    static EscolhaArquivo escolherArquivoSalvar;

signals:
    void getDispositivosInibidos(QObject* solicitante, uint32_t veioid);
    void getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin);
    void atuPanicoTeste(QObject* solicitante, uint32_t veioid);
    void report(QObject* solicitante);
    void senhaOffline(QObject* solicitante, uint32_t veioid, QString senha);
    void decodificaSenha(QObject* solicitante, uint32_t veioid, QString senha);
    void decodificaSenhaWrp8(QObject* solicitante, uint32_t veioid, QString senha);
    void getContraSenhaQb900(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada, uint8_t removeSegSaida,
                             uint8_t desativaAnalise, QString senha);
    void getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico);
    void decodificaSenhaVORMDT(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaVORMDT(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    void decodificaSenhaHy730(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaHy730(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                               QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    void atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid,
                              uint8_t status, QString ocoeventoconf);
    void getOcoPendVeiooid(QObject* solicitante, uint32_t veioid);
    void inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, QString porenome, uint32_t porealtura,
                               uint32_t porelargura);
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text);

public slots:
    void getDispositivosInibidosOk(uint16_t nrTicket, const QList<uint32_t>& lstatg);
    void senhaOfflineOk(uint16_t nrTicket, QString contrasenha);
    void insVeiculo_posicao(const dadosVeiculo_posicao& veip);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void reportOk(uint16_t nrTicket, tcpClient* tcpcTemp);
    void getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg);
    void decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia, QString hora,
                           uint8_t entradaSaidaTipo, uint8_t entradaSaida, uint8_t seqMacro);
    void contraSenhaOk(uint16_t nrTicket, QString contraSenha);
    void getMotoristaOk(uint16_t nrTicket, QString motonome);
    void atualizarOcorrenciasNaoVisualizadas();
    void carregarOcorrencias();
    void concluirOcorrencia(dadosOcorrencia& oco);
    void concluirTodasOcorrencias(dadosOcorrencia& oco);
    void insOcorrencia(dadosOcorrencia oco);
    void insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void atualizarOcorrenciaStatus(dadosOcorrencia& oco, uint8_t status);
    void requestMorePending();
    void requestUpdateOccurrences();
    void inserirPontoReferenciaEvento(uint64_t ocooid, QString porenome, uint32_t porealtura, uint32_t porelargura);
    void decodificaSenhaWrp8Ok(uint32_t nrTicket, QString contraSenha, uint32_t dia, QString hora, double latitude,
                               double longitude, uint32_t saida);
    void decodificaSenhaVORMDTOk(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entradas, QVector<int32_t> saida, uint8_t alarme);
    void decodificaSenhaHy730Ok(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                QVector<int32_t> entrada, QVector<int32_t> saida, uint8_t alarme);
    void gerarContraSenhaVORMDTOk(uint16_t nrTicket, QString senha);
    void gerarContraSenhaHy730Ok(uint16_t nrTicket, QString senha);
    void getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& logins, QList<uint32_t>& senhas);
    void accept() override;
    void reject() override;
    void decodificaSenhaOkShared(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entrada, QVector<int32_t> saida, uint8_t alarme);

private slots:
    void on_btnGerarSenha_clicked();
    void on_btnSalvarImagem_clicked();
    void on_btnValidarSenha900_clicked();
    void on_btnGerarSenha900_clicked();
    void on_btnMostrarSenhaMotoPadrao_clicked();
    void on_ledtSenha900_textChanged(QString text);
    void textoLivreChanged();
    void cmdTextoLivreTeclado();
    void slot_estadoVeiculoPanicoTeste(uint32_t veioid, uint8_t panicoteste);
    void on_btnValidarSenhaVormdt_clicked();
    void on_btnGerarContraSenha_clicked();

private:
    // Data tab (frmveiculo_dados.cpp).
    void carregarDados(const dadosVeiculo& veiculo);
    void carregarImagemStatus(const dadosVeiculo& veiculo);
    QString gerarPontoReferenciaProximo();
    QString buscarNomeMotorista(uint32_t motologin, uint32_t veioid);
    // manterRespostas: a refresh of the vehicle shown keeps the groups its answers opened.
    void verificarTeclado(bool manterRespostas);
    void verificarEquipamento(uint8_t flag);
    void verificarClasse(const dadosVeiculo& veiculo);
    void mostrarEventos(uint32_t veioid);
    void trocarCorFundoLineEdit(QWidget* edit);
    void configurarCorEdit();
    // Writes a read-only edit and shows the start of its text.
    void escreverCampo(QLineEdit* edit, const QString& texto);

    // Device panels (frmveiculo_dispositivos.cpp).
    void ocultarAcessorios();
    void ocultarSensores();
    void ocultarAtuadores();
    void carregarAcessorios(const dadosVeiculo& veiculo);
    void carregarSensores(const dadosVeiculo& veiculo, const QList<uint32_t>& lstatg);
    void carregarAtuadores(const dadosVeiculo& veiculo);
    void mostrarDispositivo(uint32_t veioid, uint16_t atuoid, const QString& imagem, QLabel* lblPixmap,
                            QLabel* lblTexto);
    void mostrarSensor(uint8_t atuoid, int16_t valor, QLabel* lblPixmap, QLabel* lblTexto,
                       const QList<uint32_t>& lstatg, const dadosVeiculo_posicao& posicao);

    // Security screens (frmveiculo_seguranca.cpp, frmveiculo_vormdt.cpp).
    void limparTelaSeguranca();
    // The answer's ticket was asked by this window (and, when asked, for the vehicle shown).
    bool respostaDestaJanela(uint16_t nrTicket, bool doVeiculoMostrado);
    void informar(const QString& texto);
    void mostrarPosicaoSenha(double latitude, double longitude);
    QList<QCheckBox*> caixasLiberarEntrada() const;
    QList<QCheckBox*> caixasAlarmeEntrada() const;
    QList<QCheckBox*> caixasLiberarSaida() const;
    void mostrarDispositivoSenha(QCheckBox* caixa, int32_t valor);

    // The widgets hidden on a configuration-mode login.
    QList<QWidget*> widgetsModoConfiguracao() const;

    QString classe;
    cliConf* conf;
    bool abrirImagem = false;
    bool abrirAlerta = false;
    bool abrirTexto = false;
    bool abrirMacro = false;
    uint32_t veioid = 0;
    uint8_t equipModelo = 0;
    QLabel* lblVeiculoMapa = nullptr;
    QLabel* lblVeiculoMapaVormdt = nullptr;
    double latitudeSenha = 0;
    double longitudeSenha = 0;
    // Vehicle of the decoded spot on the security screens; 0 once they are cleared.
    uint32_t veioidSenha = 0;
    // The map request of the decoded spot the screens wait for: its ticket (-1: none) and
    // vehicle. Any other answer is late or another's.
    int ticketMapa = -1;
    uint32_t veioidMapa = 0;
    uint32_t alarmeDecodificado = 0;
    sFrameEvento* frameAlertas = nullptr;
    sFrameEvento* frameTextoLivre = nullptr;
    sFrameEvento* frameMacros = nullptr;
    uint32_t qtdAlertas = 0;
    uint32_t qtdTextoLivre = 0;
    uint32_t qtdMacros = 0;
    QTextEdit* txtTextoLivre = nullptr;
    QLabel* lblCaracteres = nullptr;
    uint16_t qtdCaracteres = 0;
    uint16_t maxCaracteres = 0;
    QString textoLivreAnterior;
    QVector<int32_t> entradasDecodificadas;
    QVector<int32_t> saidasDecodificadas;
    QString tituloAbaSeguranca;
    uint32_t motoristaLogin = 0;
    QMap<QString, QString> nomesMotoristas;
};

#endif
