#include "alerts/frmcadeventohorvalinta.h"

namespace {

const perfilLinhaProduto PERFIL{
    "frmCadEventoHorvalinta", QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Cadastro de Alertas Horvalinta"), 8, 4, "O<Ic", true, true,
    {},
    {219, 500}, false, "A",
    {},
    {517, 219}, true, true};

// Texts of the shared register window, looked up in this class's context.
[[maybe_unused]] const char* const TEXTOS_JANELA[] = {
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "&Fechar"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "&Salvar"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "&Adicionar"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "&Editar"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "E&xcluir"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "&>>"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "&<<"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "A&tualizar"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Lista de alertas:"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Veí\u00ad" "culos sem o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Veí\u00ad" "culos com o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Alertas:"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Ações:"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "&Cancelar"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Não há nenhum alerta!"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Não há nenhuma ação!"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Existe item sem valor preenchido."),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Tem certeza que deseja excluir este alerta?"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta",
                      "Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Deseja salvar mesmo assim?"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Erro"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Selecione ao menos um veí\u00ad" "culo."),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Selecione um alerta."),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Adicionar veí\u00ad" "culo a alerta"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Veí\u00ad" "culo não tem a configuração mí\u00adnima"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "&Sim"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "&Não"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as "
                      "alterações."),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar "
                      "novamente"),
    QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Nenhuma"),
};

} // namespace

frmCadEventoHorvalinta::frmCadEventoHorvalinta(QWidget* parent, cliConf* conf) : frmCadEventoLinhaProduto(parent, conf, PERFIL) {}

frmCadEventoHorvalinta::~frmCadEventoHorvalinta() = default;

void frmCadEventoHorvalinta::getAssociacaoEventoVeiculoHorvalintaOk(uint16_t nrTicket)
{
    receberAssociacao(nrTicket);
}

void frmCadEventoHorvalinta::pedirRegras()
{
    emit getEventosEntidadeHorvalinta(this);
    emit getAssociacaoEventoVeiculoHorvalinta(this);
}

void frmCadEventoHorvalinta::pedirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoHorvalinta(this, evento, acao);
}

void frmCadEventoHorvalinta::pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoHorvalinta(this, eveoid, evento, acao);
}

void frmCadEventoHorvalinta::pedirExcluir(uint32_t eveoid)
{
    emit excluirEventoHorvalinta(this, eveoid);
}

void frmCadEventoHorvalinta::pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosHorvalinta(this, eveoid, veiculos);
}
