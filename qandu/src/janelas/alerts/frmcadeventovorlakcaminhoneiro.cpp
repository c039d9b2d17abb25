#include "alerts/frmcadeventovorlakcaminhoneiro.h"

#include "state/cliconf.h"

namespace {

const perfilLinhaProduto PERFIL{
    "frmCadEventoVorlakCaminhoneiro", QT_TRANSLATE_NOOP("frmCadEventoVorlakCaminhoneiro", "Cadastro de Alertas Vorlak Caminhoneiro"), 10, 3, "ESO<crM", false, false,
    {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 500, 502, 503, 510, 511, 516, 517, 535, 537, 651, 654, 673, 1000, 1001},
    {}, true, "ESOA",
    {231, 232, 234, 240, 241, 247, 248, 250, 251, 253, 254, 513, 514, 515, 517, 535},
    {}, false, false};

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
