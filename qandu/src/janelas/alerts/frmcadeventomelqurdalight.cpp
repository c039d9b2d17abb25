#include "alerts/frmcadeventomelqurdalight.h"

namespace {

const perfilLinhaProduto PERFIL{
    "frmCadEventoMelqurdaLight", QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Cadastro de Alertas Melqurda Light"), 9, 3, "ESO<crM", false, false,
    {221, 231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 500, 502, 503, 510, 511, 516, 517, 535, 537, 651, 654, 1000, 1001},
    {}, true, "ESOA",
    {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 513, 514, 515, 517, 528, 529, 535},
    {}, false, true};

// Texts of the shared register window, looked up in this class's context.
[[maybe_unused]] const char* const TEXTOS_JANELA[] = {
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "&Fechar"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "&Salvar"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "&Adicionar"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "&Editar"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "E&xcluir"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "&>>"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "&<<"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "A&tualizar"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Lista de alertas:"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Veí\u00ad" "culos sem o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Veí\u00ad" "culos com o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Alertas:"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Ações:"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "&Cancelar"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Não há nenhum alerta!"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Não há nenhuma ação!"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Existe item sem valor preenchido."),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Tem certeza que deseja excluir este alerta?"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight",
                      "Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Deseja salvar mesmo assim?"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Erro"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Selecione ao menos um veí\u00ad" "culo."),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Selecione um alerta."),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Adicionar veí\u00ad" "culo a alerta"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Veí\u00ad" "culo não tem a configuração mí\u00adnima"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "&Sim"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "&Não"),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as "
                      "alterações."),
    QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar "
                      "novamente"),
};

} // namespace

frmCadEventoMelqurdaLight::frmCadEventoMelqurdaLight(QWidget* parent, cliConf* conf) : frmCadEventoLinhaProduto(parent, conf, PERFIL) {}

frmCadEventoMelqurdaLight::~frmCadEventoMelqurdaLight() = default;

void frmCadEventoMelqurdaLight::getAssociacaoEventoVeiculoMelqurdaLightOk(uint16_t nrTicket)
{
    receberAssociacao(nrTicket);
}

void frmCadEventoMelqurdaLight::pedirRegras()
{
    emit getEventosEntidadeMelqurdaLight(this);
    emit getAssociacaoEventoVeiculoMelqurdaLight(this);
}

void frmCadEventoMelqurdaLight::pedirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoMelqurdaLight(this, evento, acao);
}

void frmCadEventoMelqurdaLight::pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoMelqurdaLight(this, eveoid, evento, acao);
}

void frmCadEventoMelqurdaLight::pedirExcluir(uint32_t eveoid)
{
    emit excluirEventoMelqurdaLight(this, eveoid);
}

void frmCadEventoMelqurdaLight::pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosMelqurdaLight(this, eveoid, veiculos);
}
