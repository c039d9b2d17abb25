#include "onboardareas/frmconfiggrupoareasymr.h"

#include "core/sdebug.h"

namespace {

const char* const TIPO_NOMES = "nomesGruposAreasYmr";

const DefConfigGrupo DEF = {
    "frmConfigGrupoAreasYmr",
    "dlgConfigGrupoAreasYmr",
    QT_TRANSLATE_NOOP("dlgConfigGrupoAreasYmr", "Configuração de Áreas Ymr"),
    ":/main/imagens/config_grupo_areas_ymr.png",
    22,
    permissoes::Recusa::Acesso,
    "edtGrpAreas",
    "GrupoAreasYmr",
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasYmr", "ÁREA DE RISCO"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasYmr", "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"),
    QT_TRANSLATE_NOOP("frmConfigGrupoAreasYmr", "Erro na recepção dos nomes dos grupos de áreas!"),
    true,
    TIPO_NOMES,
};

} // namespace

frmConfigGrupoAreasYmr::frmConfigGrupoAreasYmr(QWidget* parent, cliConf* conf)
    : frmConfigGrupoNomes(parent, conf, DEF)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmConfigGrupoAreasYmr::~frmConfigGrupoAreasYmr()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmConfigGrupoAreasYmr::show()
{
    abrir();
}

void frmConfigGrupoAreasYmr::on_btnSalvar_clicked()
{
    salvar();
}

void frmConfigGrupoAreasYmr::getConfigGrupoAreasYmrOk(uint16_t nrTicket, QStringList strConfig)
{
    receber(nrTicket, strConfig);
}

void frmConfigGrupoAreasYmr::pedirNomes()
{
    emit getConfigGrupoAreasYmr(this);
}

void frmConfigGrupoAreasYmr::enviarNomes(const QString& nomes)
{
    emit insConfigGrupoAreasYmr(this, nomes);
}
