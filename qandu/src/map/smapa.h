#ifndef SMAPA_H
#define SMAPA_H

#include <QList>
#include <QWidget>
#include <cstdint>

#include "core/registros.h"

class QDockWidget;
class cliConf;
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

signals:
    void report(QObject* solicitante);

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

private:
    QDockWidget* dock;
    cliConf* conf;
    frmCadRota* cadRota;
    frmCadArea* cadArea;
    frmCadPontoReferencia* cadPontoReferencia;
    frmCadAreaYmr* cadAreaYmr;
    frmLocalizarEndereco* localizarEndereco;
};

#endif
