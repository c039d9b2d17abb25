#include "alerts/frmcadeventovuzer.h"

namespace {

const perfilLinhaProduto PERFIL{
    "frmCadEventoVuzer", QT_TRANSLATE_NOOP("frmCadEventoVuzer", "Cadastro de Alertas Vuzer"), 7, 4, "O<Ic", true, false,
    {},
    {219}, false, "A",
    {},
    {517, 219}, false, true};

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
