#include "alerts/frmcadeventovorlakcaminhoneiro.h"

#include "state/cliconf.h"

namespace {

const perfilLinhaProduto PERFIL{
    "frmCadEventoVorlakCaminhoneiro", QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Cadastro de Alertas Vorlak Caminhoneiro"), 10, 3, "ESO<crM", false, false,
    {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 500, 502, 503, 510, 511, 516, 517, 535, 537, 651, 654, 673, 1000, 1001},
    {}, true, "ESOA",
    {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 513, 514, 515, 517, 535},
    {}, false, false};

// Texts of the shared register window, looked up in this class's context.
[[maybe_unused]] const char* const TEXTOS_JANELA[] = {
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "&Fechar"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "&Salvar"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "&Adicionar"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "&Editar"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "E&xcluir"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "&>>"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "&<<"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "A&tualizar"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Lista de alertas:"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Veí\u00ad" "culos sem o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Veí\u00ad" "culos com o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Alertas:"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Ações:"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "&Cancelar"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Não há nenhum alerta!"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Não há nenhuma ação!"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Existe item sem valor preenchido."),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Tem certeza que deseja excluir este alerta?"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro",
                      "Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Deseja salvar mesmo assim?"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Erro"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Selecione ao menos um veí\u00ad" "culo."),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Selecione um alerta."),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Adicionar veí\u00ad" "culo a alerta"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Veí\u00ad" "culo não tem a configuração mí\u00adnima"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "&Sim"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "&Não"),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as "
                      "alterações."),
    QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar "
                      "novamente"),
};

} // namespace

frmCadEventoVorlakCaminhoneiro::frmCadEventoVorlakCaminhoneiro(QWidget* parent, cliConf* conf) : frmCadEventoLinhaProduto(parent, conf, PERFIL) {}

frmCadEventoVorlakCaminhoneiro::~frmCadEventoVorlakCaminhoneiro() = default;

void frmCadEventoVorlakCaminhoneiro::getAssociacaoEventoVeiculoVorlakCaminhoneiroOk(uint16_t nrTicket)
{
    receberAssociacao(nrTicket);
}

void frmCadEventoVorlakCaminhoneiro::pedirListasExtras()
{
    emit getMensagensKx71(conf);
    emit getLayoutWrp8(this);
}

void frmCadEventoVorlakCaminhoneiro::getLayoutWrp8Ok(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList)
{
    if (!ticketProprio(nrTicket))
        return;
    for (int i = 0; i < oids.size() && i < nomes.size(); ++i)
        emit getDetalhesLayoutWrp8(this, oids.at(i), nomes.at(i));
}

void frmCadEventoVorlakCaminhoneiro::pedirRegras()
{
    emit getEventosEntidadeVorlakCaminhoneiro(this);
    emit getAssociacaoEventoVeiculoVorlakCaminhoneiro(this);
}

void frmCadEventoVorlakCaminhoneiro::pedirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoVorlakCaminhoneiro(this, evento, acao);
}

void frmCadEventoVorlakCaminhoneiro::pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoVorlakCaminhoneiro(this, eveoid, evento, acao);
}

void frmCadEventoVorlakCaminhoneiro::pedirExcluir(uint32_t eveoid)
{
    emit excluirEventoVorlakCaminhoneiro(this, eveoid);
}

void frmCadEventoVorlakCaminhoneiro::pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosVorlakCaminhoneiro(this, eveoid, veiculos);
}
