#include "geo/frmconfiggrupoponto.h"

#include "core/sdebug.h"

namespace {

const char* const TIPO_NOMES = "nomesGruposPonto";

const DefConfigGrupo DEF = {
    "frmConfigGrupoPonto",
    "dlgConfigGrupoPonto",
    QT_TRANSLATE_NOOP("dlgConfigGrupoPonto", "Configuração de Grupo de Ponto"),
    ":/main/imagens/config_grupo_pontos.png",
    19,
    permissoes::Recusa::Padrao,
    "edt",
    "Grupo",
    QT_TRANSLATE_NOOP("frmConfigGrupoPonto", "PONTO PARADA NO CLIENTE"),
    QT_TRANSLATE_NOOP("frmConfigGrupoPonto", "PONTO DE CHECAGEM"),
    QT_TRANSLATE_NOOP("frmConfigGrupoPonto", "Erro na recepção dos nomes dos grupos!"),
    false,
    TIPO_NOMES,
};

} // namespace

frmConfigGrupoPonto::frmConfigGrupoPonto(QWidget* parent, cliConf* conf)
    : frmConfigGrupoNomes(parent, conf, DEF)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmConfigGrupoPonto::~frmConfigGrupoPonto()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmConfigGrupoPonto::show()
{
    abrir();
}

void frmConfigGrupoPonto::on_btnSalvar_clicked()
{
    salvar();
}

void frmConfigGrupoPonto::getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig)
{
    receber(nrTicket, strConfig);
}

void frmConfigGrupoPonto::pedirNomes()
{
    emit getConfigGrupoPonto(this);
}

void frmConfigGrupoPonto::enviarNomes(const QString& nomes)
{
    emit insConfigGrupoPonto(this, nomes);
}
