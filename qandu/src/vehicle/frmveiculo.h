#ifndef FRMVEICULO_H
#define FRMVEICULO_H

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <cstdint>

#include "core/registros.h"

class tcpClient;
class cliConf;

// Detail window of one vehicle.
class frmVeiculo : public QDialog
{
    Q_OBJECT

public:
    frmVeiculo(QWidget* parent, cliConf* conf);
    ~frmVeiculo() override;

    // Back to the state of a window never used.
    void limpar();
    // Loads the vehicle with its inhibited devices and shows the window; with abrirAba
    // the tab asked for by the open-on flags is selected and the flags are used up.
    void mostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg, bool abrirAba);
    void setAbrirAlerta(bool abrir) { abrirAlerta = abrir; }
    void setAbrirTexto(bool abrir) { abrirTexto = abrir; }
    void setAbrirMacro(bool abrir) { abrirMacro = abrir; }
    void setAbrirImagem(bool abrir) { abrirImagem = abrir; }
    bool getAbrirAlerta() const { return abrirAlerta; }
    bool getAbrirTexto() const { return abrirTexto; }
    bool getAbrirMacro() const { return abrirMacro; }
    bool getAbrirImagem() const { return abrirImagem; }
    uint32_t getVeioid() const { return veioid; }
    const QList<uint32_t>& dispositivosInibidosAtuais() const { return dispositivosInibidos; }
    // Empties the text box, then closes.
    void accept() override;

signals:
    void report(QObject* solicitante);

    // requests
    void senhaOffline(QObject* solicitante, uint32_t veioid, QString senha);
    void getDispositivosInibidos(QObject* solicitante, uint32_t veioid);
    void getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin);
    void atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid,
                              uint8_t status, QString ocoeventoconf);
    void getOcorrenciasPendentes(QObject* solicitante);
    void getOcoPendVeiooid(QObject* solicitante, uint32_t mveioid);
    void inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, QString porenome, uint32_t porealtura,
                               uint32_t porelargura);
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, QString text);
    void atuPanicoTeste(QObject* solicitante, uint32_t veioid);
    void decodificaSenha(QObject* solicitante, uint32_t veioid, QString senha);
    void getContraSenhaQb900(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada, uint8_t removeSegSaida,
                             uint8_t desativaAnalise, QString senha);
    void getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico);
    void decodificaSenhaWrp8(QObject* solicitante, uint32_t veioid, QString senha);
    void decodificaSenhaVORMDT(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaVORMDT(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    void decodificaSenhaHy730(QObject* solicitante, uint32_t veioid, QString senha);
    void gerarContraSenhaHy730(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                               QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);

public slots:
    void insVeiculo_posicao(const dadosVeiculo_posicao& posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes);
    void insOcorrencia(const dadosOcorrencia& ocorrencia);
    void insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& ocorrencia);

    // answers
    void senhaOfflineOk(uint16_t nrTicket, QString contrasenha);
    void getDispositivosInibidosOk(uint16_t nrTicket, QList<uint32_t> lstatg);
    void getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg);
    void reportOk(uint16_t nrTicket, tcpClient* client);
    void getMotoristaOk(uint16_t nrTicket, QString motonome);
    void slot_estadoVeiculoPanicoTeste(uint32_t veioid, uint8_t estado);
    void requestUpdateOccurrences();
    void decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia, QString hora,
                           uint8_t entradaSaidaTipo, uint8_t entradaSaida, uint8_t seqMacro);
    void contraSenhaOk(uint16_t nrTicket, QString contraSenha);
    void getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& lstLogins, QList<uint32_t>& lstSenhas);
    void decodificaSenhaWrp8Ok(uint32_t nrTicket, QString contraSenha, uint32_t dia, QString hora, double latitude,
                               double longitude, uint32_t saida);
    void decodificaSenhaVORMDTOk(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entradas, QVector<int32_t> saidas, uint8_t alarme);
    void gerarContraSenhaVORMDTOk(uint16_t nrTicket, QString contraSenha);
    void decodificaSenhaHy730Ok(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                QVector<int32_t> entradas, QVector<int32_t> saidas, uint8_t alarme);
    void gerarContraSenhaHy730Ok(uint16_t nrTicket, QString contraSenha);

private:
    cliConf* conf;
    uint32_t veioid = 0;
    QList<uint32_t> dispositivosInibidos;
    bool abrirAlerta = false;
    bool abrirTexto = false;
    bool abrirMacro = false;
    bool abrirImagem = false;
};

#endif
