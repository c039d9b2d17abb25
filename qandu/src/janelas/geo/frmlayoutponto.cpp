#include "geo/frmlayoutponto.h"

#include "state/cliconf.h"
#include "core/sdebug.h"

namespace {

const char* const TIPO_LAYOUT = "layoutPontos";
const char* const TIPO_MEMBRO = "pontoReferencia";
const char* const TIPO_GRUPO = "grupoPontos";

const DefLayoutGrupos DEF = {
    "frmLayoutPonto",
    "dlgLayoutPonto",
    QT_TRANSLATE_NOOP("dlgLayoutPonto", "Layout de Pontos"),
    ":/main/imagens/layout_pontos.png",
    20,
    permissoes::Recusa::Padrao,
    "lstwLayouts",
    QT_TRANSLATE_NOOP("dlgLayoutPonto", "Lista de layouts:"),
    "lstwPontos",
    {"tb15", "tb610", "tb1115"},
    "btnAdicionarPonto",
    "btnCopiarPonto",
    "btnExcluirPonto",
    QT_TRANSLATE_NOOP("dlgLayoutPonto", "Adicionar Ponto"),
    QT_TRANSLATE_NOOP("dlgLayoutPonto", "Copiar pontos do grupo"),
    QT_TRANSLATE_NOOP("dlgLayoutPonto", "Excluir Pontos Selecionados"),
    "cbVeiculos",
    true,
    true,
    true,
    QT_TRANSLATE_NOOP("frmLayoutPonto", "Erro na recepção dos nomes dos grupos!"),
    true,
    QT_TRANSLATE_NOOP("frmLayoutPonto", "Por favor, selecione pelo menos um ponto antes de salvar!"),
    QT_TRANSLATE_NOOP("frmLayoutPonto", "Lista de pontos"),
    QT_TRANSLATE_NOOP("frmLayoutPonto", "O ponto %1 já foi encontrado na lista %2!\nVocê deseja manter o ponto no "
                                        "grupo ou mover para o novo grupo?"),
    QT_TRANSLATE_NOOP("frmLayoutPonto",
                      "Tem certeza que deseja embarcar o layout de grupos de pontos \"%1\" no veí\u00AD" "culo %2?"),
    QT_TRANSLATE_NOOP("frmLayoutPonto", "\n\nObs. Para este veí\u00AD" "culo serão embarcados apenas os grupos "
                                        "\"PONTO PARADA NO CLIENTE\" e \"PONTO DE CHECAGEM\" \nNão serão embarcados "
                                        "os demais pontos."),
    QT_TRANSLATE_NOOP("frmLayoutPonto",
                      "Tem certeza que deseja desembarcar o layout de grupos de pontos do veí\u00AD" "culo %1?"),
    TIPO_LAYOUT,
    TIPO_MEMBRO,
    TIPO_GRUPO,
};

} // namespace

frmLayoutPonto::frmLayoutPonto(QWidget* parent, cliConf* conf) : frmLayoutGrupos(parent, conf, DEF)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
}

frmLayoutPonto::~frmLayoutPonto()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLayoutPonto::show()
{
    abrir();
}

void frmLayoutPonto::pedirAbertura()
{
    emit getPontosReferencia(this);
    emit getGrupo(this);
    emit getConfigGrupoPonto(this);
}

void frmLayoutPonto::pedirLayouts()
{
    emit getLayoutsGrupoPonto(this);
}

void frmLayoutPonto::pedirDetalhe(uint32_t id)
{
    emit getDetalheLayoutGrupoPonto(this, id);
}

void frmLayoutPonto::pedirExclusao(uint32_t id)
{
    emit excluirLayoutGrupoPonto(this, id);
}

void frmLayoutPonto::pedirMembrosGrupo(uint32_t grupo)
{
    emit getPontosGrupo(this, grupo);
}

void frmLayoutPonto::enviar(uint32_t id, const QString& nome, const QList<uint32_t>& membros,
                            const QList<uint16_t>& grupos)
{
    emit insLayoutGrupoPonto(this, id, nome, membros, grupos);
}

void frmLayoutPonto::enviarEmbarque(uint32_t veioid, uint32_t id)
{
    emit embarcarLayoutGrupoPonto(this, veioid, id);
}

void frmLayoutPonto::enviarDesembarque(uint32_t veioid)
{
    emit desembarcarLayoutGrupoPonto(this, veioid);
}

void frmLayoutPonto::candidatos(QStringList* nomes, QList<uint32_t>* ids)
{
    for (const dadosPontoReferencia& p : conf->getPontosReferencia(true, false)) {
        *nomes << p.getPorenome();
        *ids << p.getPoreoid();
    }
}

void frmLayoutPonto::getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig)
{
    receberNomes(nrTicket, strConfig);
}

void frmLayoutPonto::getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds)
{
    receberLayouts(nrTicket, stlNomes, lstIds);
}

void frmLayoutPonto::getDetalheLayoutGrupoPontoOk(uint16_t nrTicket, QStringList stlNomePonto,
                                                  QList<uint32_t> lstPontoId, QList<uint16_t> lstGrupoId)
{
    receberDetalhe(nrTicket, stlNomePonto, lstPontoId, lstGrupoId);
}

void frmLayoutPonto::getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t>)
{
    SDEBUG(1, " %s\n", "getGrupoOk()");
    receberGrupos(nrTicket, grpooids, grponomes);
}

void frmLayoutPonto::getPontosGrupoOk(uint16_t nrTicket, QList<uint32_t> poreoids, QStringList porenomes,
                                      QStringList, QStringList)
{
    receberMembros(nrTicket, poreoids, porenomes);
}
