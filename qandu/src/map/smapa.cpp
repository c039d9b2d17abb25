#include "map/smapa.h"

#include <QDockWidget>
#include <QToolBar>

#include "core/cliconf.h"
#include "link/tcpclient.h"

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
    barraFerramentas = new QToolBar(tr("Mapa"), this);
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
void sMapa::criarRotaPontos(const QList<ponto>&) {}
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
void sMapa::getPontosRotaOk(uint16_t, uint32_t) {}
void sMapa::getPontosAreaOk(uint16_t, uint32_t, const QList<double>&, const QList<double>&) {}
void sMapa::ocultarAreaYmr() {}
void sMapa::getMapaImagemOk(uint16_t, const QString&, const QString&, const QPixmap&) {}

void sMapa::getMapaImagem() {}

tcpClient* sMapa::getConexaoRelatorio() const
{
    return conexaoRelatorio.data();
}

// Only the connection asked for by this map is kept, through a guarded pointer: the
// next report request of any window replaces it.
void sMapa::reportOk(uint16_t nrTicket, tcpClient* conexao)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    conexaoRelatorio = conexao;
}

// answers
void sMapa::getAreaMinimaOk(uint32_t) {}
void sMapa::ocultarArea() {}
void sMapa::ocultarPontoReferencia() {}
