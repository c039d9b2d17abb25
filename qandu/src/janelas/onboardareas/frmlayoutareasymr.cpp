#include "onboardareas/frmlayoutareasymr.h"

#include "state/cliconf.h"
#include "core/sdebug.h"

namespace {

const char* const TIPO_LAYOUT = "layoutAreasYmr";
const char* const TIPO_MEMBRO = "areaYmr";
const char* const TIPO_GRUPO = "grupoAreasYmr";

const DefLayoutGrupos DEF = {
    "frmLayoutAreasYmr",
    "dlgLayoutAreasYmr",
    QT_TRANSLATE_NOOP("dlgLayoutAreasYmr", "Layout de Áreas Ymr"),
    ":/main/imagens/layout_areas_ymr.png",
    23,
    permissoes::Recusa::Acesso,
    "lstwLayoutsAreasYmr",
    QT_TRANSLATE_NOOP("dlgLayoutAreasYmr", "Lista de layouts de Áreas Ymr:"),
    "lstwAreasYmr",
    {"tab1to5", "tab6to10", "tab11to15"},
    "btnAdicionarAreaYmr",
    "btnCopiarAreaYmr",
    "btnExcluirAreaYmr",
    QT_TRANSLATE_NOOP("dlgLayoutAreasYmr", "Adicionar Área Ymr"),
    QT_TRANSLATE_NOOP("dlgLayoutAreasYmr", "Copiar áreas Ymr do grupo"),
    QT_TRANSLATE_NOOP("dlgLayoutAreasYmr", "Excluir Áreas Ymr Selecionadas"),
    "cmbVeiculos",
    false,
    false,
    false,
    QT_TRANSLATE_NOOP("frmLayoutAreasYmr", "Erro na recepção dos nomes dos grupos de áreas Ymr!"),
    true,
    QT_TRANSLATE_NOOP("frmLayoutAreasYmr", "Por favor, selecione pelo menos uma área Ymr antes de salvar!"),
    QT_TRANSLATE_NOOP("frmLayoutAreasYmr", "Lista de áreas Ymr"),
    QT_TRANSLATE_NOOP("frmLayoutAreasYmr", "A área ymr %1 já foi encontrada na lista %2!\n Você deseja manter a "
                                           "área ymr no grupo ou mover para um novo grupo?"),
    QT_TRANSLATE_NOOP("frmLayoutAreasYmr",
                      "Tem certeza que deseja embarcar o layout de grupos de áreas Ymr \"%1\"no veí\u00AD" "culo %2?"),
    QT_TRANSLATE_NOOP("frmLayoutAreasYmr", "\n\nObs. Para este veí\u00AD" "culo serão embarcados apenas os grupos "
                                           "\"ÁREA DE RISCO\" e \"CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)\""),
    QT_TRANSLATE_NOOP("frmLayoutAreasYmr",
                      "Tem certeza que deseja desembarcar o layout de grupos de áreas Ymr do veí\u00AD" "culo %1?"),
    TIPO_LAYOUT,
    TIPO_MEMBRO,
    TIPO_GRUPO,
};

} // namespace

frmLayoutAreasYmr::frmLayoutAreasYmr(QWidget* parent, cliConf* conf) : frmLayoutGrupos(parent, conf, DEF)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmLayoutAreasYmr::~frmLayoutAreasYmr()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLayoutAreasYmr::show()
{
    abrir();
}

void frmLayoutAreasYmr::pedirAbertura()
{
    emit getAreasYmr(this);
    emit getGrupoAreasYmr(this);
    emit getConfigGrupoAreasYmr(this);
}

void frmLayoutAreasYmr::pedirLayouts()
{
    emit getLayoutsGrupoAreasYmr(this);
}

void frmLayoutAreasYmr::pedirDetalhe(uint32_t id)
{
    emit getDetalheLayoutGrupoAreasYmr(this, id);
}

void frmLayoutAreasYmr::pedirExclusao(uint32_t id)
{
    emit excluirLayoutGrupoAreasYmr(this, id);
}

void frmLayoutAreasYmr::pedirMembrosGrupo(uint32_t grupo)
{
    emit getAreasYmrGrupo(this, grupo);
}

void frmLayoutAreasYmr::enviar(uint32_t id, const QString& nome, const QList<uint32_t>& membros,
                               const QList<uint16_t>& grupos)
{
    emit insLayoutGrupoAreasYmr(this, id, nome, membros, grupos);
}

void frmLayoutAreasYmr::enviarEmbarque(uint32_t veioid, uint32_t id)
{
    emit embarcarLayoutGrupoAreasYmr(this, veioid, id);
}

void frmLayoutAreasYmr::enviarDesembarque(uint32_t veioid)
{
    emit desembarcarLayoutGrupoAreasYmr(this, veioid);
}

void frmLayoutAreasYmr::candidatos(QStringList* nomes, QList<uint32_t>* ids)
{
    for (const dadosAreaYmr& a : conf->getAreasYmr()) {
        *nomes << a.getAreymrnome();
        *ids << a.getAreymroid();
    }
}

void frmLayoutAreasYmr::getConfigGrupoAreasYmrOk(uint16_t nrTicket, QStringList strConfig)
{
    receberNomes(nrTicket, strConfig);
}

void frmLayoutAreasYmr::getLayoutsGrupoAreasYmrOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds)
{
    receberLayouts(nrTicket, stlNomes, lstIds);
}

void frmLayoutAreasYmr::getDetalheLayoutGrupoAreasYmrOk(uint16_t nrTicket, QStringList stlAreaYmrNome,
                                                        QList<uint32_t> lstAreaYmrId, QList<uint16_t> lstGrupoId)
{
    receberDetalhe(nrTicket, stlAreaYmrNome, lstAreaYmrId, lstGrupoId);
}

void frmLayoutAreasYmr::getGrupoAreasYmrOk(uint16_t nrTicket, QList<uint32_t> gprareymroids,
                                           QStringList gprareymrnomes)
{
    receberGrupos(nrTicket, gprareymroids, gprareymrnomes);
}

void frmLayoutAreasYmr::getAreasYmrGrupoOk(uint16_t nrTicket, QList<uint32_t> areymroids, QStringList areymrnomes,
                                           QStringList)
{
    receberMembros(nrTicket, areymroids, areymrnomes);
}
