#include "alerts/frmcadeventomelqurdalight.h"

namespace {

const perfilLinhaProduto PERFIL{
    "frmCadEventoMelqurdaLight", QT_TRANSLATE_NOOP("frmCadEventoMelqurdaLight", "Cadastro de Alertas Melqurda Light"), 9, 3, "ESO<crM", false, false,
    {221, 231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 500, 502, 503, 510, 511, 516, 517, 535, 537, 651, 654, 1000, 1001},
    {}, true, "ESOA",
    {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 513, 514, 515, 517, 528, 529, 535},
    {}, false, true};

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
