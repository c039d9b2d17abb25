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
