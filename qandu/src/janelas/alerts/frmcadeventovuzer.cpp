#include "alerts/frmcadeventovuzer.h"

namespace {

const perfilLinhaProduto PERFIL{
    "frmCadEventoVuzer", QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Cadastro de Alertas Vuzer"), 7, 4, "O<Ic", true, false,
    {},
    {219}, false, "A",
    {},
    {517, 219}, false, true};

// Texts of the shared register window, looked up in this class's context.
[[maybe_unused]] const char* const TEXTOS_JANELA[] = {
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "&Fechar"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "&Salvar"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "&Adicionar"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "&Editar"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "E&xcluir"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "&>>"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "&<<"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "A&tualizar"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Lista de alertas:"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Veí\u00ad" "culos sem o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Veí\u00ad" "culos com o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Alertas:"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Ações:"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "&Cancelar"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Não há nenhum alerta!"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Não há nenhuma ação!"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Existe item sem valor preenchido."),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Tem certeza que deseja excluir este alerta?"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Deseja salvar mesmo assim?"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Erro"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Selecione ao menos um veí\u00ad" "culo."),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Selecione um alerta."),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Adicionar veí\u00ad" "culo a alerta"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Veí\u00ad" "culo não tem a configuração mí\u00adnima"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "&Sim"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "&Não"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as "
                      "alterações."),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar "
                      "novamente"),
    QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Nenhuma"),
};

} // namespace

frmCadEventoVuzer::frmCadEventoVuzer(QWidget* parent, cliConf* conf) : frmCadEventoLinhaProduto(parent, conf, PERFIL) {}

frmCadEventoVuzer::~frmCadEventoVuzer() = default;

void frmCadEventoVuzer::getAssociacaoEventoVeiculoVuzerOk(uint16_t nrTicket)
{
    receberAssociacao(nrTicket);
}

void frmCadEventoVuzer::pedirRegras()
{
    emit getEventosEntidadeVuzer(this);
    emit getAssociacaoEventoVeiculoVuzer(this);
}

void frmCadEventoVuzer::pedirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoVuzer(this, evento, acao);
}

void frmCadEventoVuzer::pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoVuzer(this, eveoid, evento, acao);
}

void frmCadEventoVuzer::pedirExcluir(uint32_t eveoid)
{
    emit excluirEventoVuzer(this, eveoid);
}

void frmCadEventoVuzer::pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosVuzer(this, eveoid, veiculos);
}
