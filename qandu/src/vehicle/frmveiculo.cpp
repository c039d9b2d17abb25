#include "vehicle/frmveiculo.h"

#include "core/sdebug.h"

frmVeiculo::frmVeiculo(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmVeiculo::~frmVeiculo()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmVeiculo::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    veioid = 0;
    dispositivosInibidos.clear();
    abrirAlerta = abrirTexto = abrirMacro = abrirImagem = false;
}

void frmVeiculo::mostrarVeiculo(uint32_t id, QList<uint32_t> lstatg, bool abrirAba)
{
    SDEBUG(1, " %s%u\n", " > mostrarVeiculo() ", static_cast<unsigned>(id));
    veioid = id;
    dispositivosInibidos = lstatg;
    if (abrirAba)
        abrirAlerta = abrirTexto = abrirMacro = abrirImagem = false;
    show();
}

void frmVeiculo::accept()
{
    QDialog::accept();
}

void frmVeiculo::insVeiculo_posicao(const dadosVeiculo_posicao&)
{
}

void frmVeiculo::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>&)
{
}

void frmVeiculo::insOcorrencia(const dadosOcorrencia&)
{
}

void frmVeiculo::insOcorrenciasCargaInicial(const QList<dadosOcorrencia>&)
{
}

void frmVeiculo::atualizarOcorrencia(dadosOcorrencia&)
{
}

// answers
void frmVeiculo::senhaOfflineOk(uint16_t, QString) {}
void frmVeiculo::getDispositivosInibidosOk(uint16_t, QList<uint32_t>) {}
void frmVeiculo::getMapaImagemOk(uint16_t, QString, QString, QPixmap) {}
void frmVeiculo::reportOk(uint16_t, tcpClient*) {}
void frmVeiculo::getMotoristaOk(uint16_t, QString) {}
void frmVeiculo::slot_estadoVeiculoPanicoTeste(uint32_t, uint8_t) {}
void frmVeiculo::requestUpdateOccurrences() {}
void frmVeiculo::decodificaSenhaOk(uint16_t, double, double, uint8_t, QString, uint8_t, uint8_t, uint8_t) {}
void frmVeiculo::contraSenhaOk(uint16_t, QString) {}
void frmVeiculo::getSenhaMotoristaPadraoOk(uint16_t, QList<uint32_t>&, QList<uint32_t>&) {}
void frmVeiculo::decodificaSenhaWrp8Ok(uint32_t, QString, uint32_t, QString, double, double, uint32_t) {}
void frmVeiculo::decodificaSenhaVORMDTOk(uint16_t, uint8_t, QString, double, double, QVector<int32_t>, QVector<int32_t>,
                                         uint8_t) {}
void frmVeiculo::gerarContraSenhaVORMDTOk(uint16_t, QString) {}
void frmVeiculo::decodificaSenhaHy730Ok(uint16_t, uint8_t, QString, double, double, QVector<int32_t>, QVector<int32_t>,
                                        uint8_t) {}
void frmVeiculo::gerarContraSenhaHy730Ok(uint16_t, QString) {}
