#include "alerts/frmcadeventohorvalinta.h"

namespace {

const perfilLinhaProduto PERFIL{
    "frmCadEventoHorvalinta", QT_TRANSLATE_NOOP("frmCadEventoHorvalinta", "Cadastro de Alertas Horvalinta"), 8, 4, "O<Ic", true, true,
    {},
    {219, 500}, false, "A",
    {},
    {517, 219}, true, true};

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
