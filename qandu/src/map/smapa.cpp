#include "map/smapa.h"

#include <QDockWidget>

#include "core/sdebug.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "map/frmlocalizarendereco.h"
#include "onboardareas/frmcadareaymr.h"

sMapa::sMapa(QDockWidget* d, cliConf* c) : QWidget(d), dock(d), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("mapaMonitor"));
    cadRota = new frmCadRota(this, conf);
    cadArea = new frmCadArea(this, conf);
    cadPontoReferencia = new frmCadPontoReferencia(this, conf);
    cadAreaYmr = new frmCadAreaYmr(this, conf);
    localizarEndereco = new frmLocalizarEndereco(this, conf);
}

sMapa::~sMapa()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void sMapa::limpar()
{
    cadRota->limpar();
    cadArea->limpar();
    cadPontoReferencia->limpar();
    cadAreaYmr->limpar();
    localizarEndereco->limpar();
}

void sMapa::insVeiculo_posicao(const dadosVeiculo_posicao&) {}
void sMapa::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>&) {}
void sMapa::removerVeiculo(uint32_t) {}
void sMapa::verMapa(double, double, bool) {}
void sMapa::setVeiculoHidden(uint32_t, bool) {}
void sMapa::configServMapa() {}
void sMapa::carregarRelatorioPosicoes() {}
void sMapa::adicionarRota() {}
void sMapa::removerRota() {}
void sMapa::adicionarArea() {}
void sMapa::exibirArea(const QList<uint32_t>&) {}
void sMapa::removerArea(const QList<uint32_t>&) {}
void sMapa::adicionarPontoReferencia() {}
void sMapa::exibirPontoReferencia(const QList<uint32_t>&) {}
void sMapa::removerPontoReferencia(const QList<uint32_t>&) {}
void sMapa::editar_ponto_referencia(dadosPontoReferencia&) {}
void sMapa::adicionarAreaYmr() {}
void sMapa::exibirAreaYmr(const QList<uint32_t>&) {}
void sMapa::removerAreaYmr(const QList<uint32_t>&) {}
void sMapa::editarAreaYmr(dadosAreaYmr&) {}
