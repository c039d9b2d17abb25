#ifndef SMAPA_H
#define SMAPA_H

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "core/registros.h"

class QDockWidget;
class QToolBar;
class cliConf;
class ponto;
class tcpClient;
class frmCadArea;
class frmCadAreaYmr;
class frmCadPontoReferencia;
class frmCadRota;
class frmLocalizarEndereco;

// The map window of the "Mapa" dock, with the registers it opens.
class sMapa : public QWidget
{
    Q_OBJECT

public:
    sMapa(QDockWidget* dock, cliConf* conf);
    ~sMapa() override;

    void limpar();
    frmCadRota* getCadRota() const { return cadRota; }
    frmCadArea* getCadArea() const { return cadArea; }
    frmCadPontoReferencia* getCadPontoReferencia() const { return cadPontoReferencia; }
    frmCadAreaYmr* getCadAreaYmr() const { return cadAreaYmr; }
    frmLocalizarEndereco* getLocalizarEndereco() const { return localizarEndereco; }
    // The map's own toolbar, which its window shows.
    QToolBar* getBarraFerramentas() const { return barraFerramentas; }
    // Report connection handed to this map; null once it is gone.
    tcpClient* getConexaoRelatorio() const;
    // Requests the image of the current centre and zoom.
    void getMapaImagem();

signals:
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

    // requests
    void getAreaMinima(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);
    void getAreasYmr(QObject* solicitante);

public slots:
    void insVeiculo_posicao(const dadosVeiculo_posicao& posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes);
    void removerVeiculo(uint32_t veioid);
    void verMapa(double latitude, double longitude, bool centralizar);
    void setVeiculoHidden(uint32_t veioid, bool oculto);
    void configServMapa();
    void carregarRelatorioPosicoes();
    void adicionarRota();
    void removerRota();
    void criarRotaPontos(const QList<ponto>& lstPontos);
    void adicionarArea();
    void exibirArea(const QList<uint32_t>& ids);
    void removerArea(const QList<uint32_t>& ids);
    void adicionarPontoReferencia();
    void exibirPontoReferencia(const QList<uint32_t>& ids);
    void removerPontoReferencia(const QList<uint32_t>& ids);
    void editar_ponto_referencia(dadosPontoReferencia& ponto);
    void adicionarAreaYmr();
    void exibirAreaYmr(const QList<uint32_t>& ids);
    void removerAreaYmr(const QList<uint32_t>& ids);
    void editarAreaYmr(dadosAreaYmr& area);
    void getPontosRotaOk(uint16_t nrTicket, uint32_t rotoid);
    void getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, const QList<double>& latitudes,
                         const QList<double>& longitudes);
    void ocultarAreaYmr();
    void reportOk(uint16_t nrTicket, tcpClient* conexao);
    void getMapaImagemOk(uint16_t nrTicket, const QString& cidade, const QString& uf, const QPixmap& imagem);

    // answers
    void getAreaMinimaOk(uint32_t valorAreaMinima);
    void ocultarArea();
    void ocultarPontoReferencia();

private:
    QDockWidget* dock;
    cliConf* conf;
    frmCadRota* cadRota;
    frmCadArea* cadArea;
    frmCadPontoReferencia* cadPontoReferencia;
    frmCadAreaYmr* cadAreaYmr;
    frmLocalizarEndereco* localizarEndereco;
    QToolBar* barraFerramentas;
    QPointer<tcpClient> conexaoRelatorio;
};

#endif
