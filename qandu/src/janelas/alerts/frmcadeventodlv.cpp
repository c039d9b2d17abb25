#include "alerts/frmcadeventodlv.h"

#include <QLabel>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"

namespace {

// Items of a Dlv rule side.
constexpr int MAXIMO_ITENS = 3;
// Requests whose answer the wait window expects: association, rules, links.
constexpr uint16_t ASSOCIAR_DLV = 278;
constexpr uint16_t REGRAS_DLV = 279;
constexpr uint16_t ASSOCIACOES_DLV = 280;

} // namespace

frmCadEventoDlv::frmCadEventoDlv(QWidget* parent, cliConf* conf)
    : frmCadEventoAbstract(parent, conf, 4, "frmCadEventoDlv")
{
    setWindowTitle(tr("Cadastro de Alertas Dlv/Fenn-300"));
    lblVeiculosDentro->setText(tr("Veículos com o alerta:"));
    limpar();
}

frmCadEventoDlv::~frmCadEventoDlv() = default;

void frmCadEventoDlv::getAssociacaoEventoVeiculoDlvOk(uint16_t nrTicket)
{
    if (receberAssociacao(nrTicket))
        fecharJanelaAguardeDlv();
}

void frmCadEventoDlv::comandoRecusado(uint16_t comando, uint16_t ticket, QString)
{
    recusaEncerraEspera(comando, ticket, {ASSOCIAR_DLV, REGRAS_DLV, ASSOCIACOES_DLV});
}

void frmCadEventoDlv::fecharJanelaAguardeDlv()
{
    fecharJanelaAguarde();
}

void frmCadEventoDlv::pedirAbertura()
{
    pedirRegras();
}

void frmCadEventoDlv::pedirRegras()
{
    emit getEventosEntidadeDlv(this);
    emit getAssociacaoEventoVeiculoDlv(this);
}

void frmCadEventoDlv::pedirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoDlv(this, evento, acao);
}

void frmCadEventoDlv::pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoDlv(this, eveoid, evento, acao);
}

void frmCadEventoDlv::pedirExcluir(uint32_t eveoid)
{
    emit excluirEventoDlv(this, eveoid);
}

void frmCadEventoDlv::pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosDlv(this, eveoid, veiculos);
}

void frmCadEventoDlv::aposAssociar()
{
    pedirRegras();
    abrirJanelaAguarde();
}

void frmCadEventoDlv::aoLimpar()
{
    // A cancelled login ends a wait too.
    fecharJanelaAguardeDlv();
}

bool frmCadEventoDlv::verificarQtdItensEvento() const
{
    return layEventos->count() < MAXIMO_ITENS;
}

bool frmCadEventoDlv::podeAdicionarEvento()
{
    if (verificarQtdItensEvento())
        return true;
    caixaInformacao(tr("Limite de 3 alertas atingido."));
    return false;
}

bool frmCadEventoDlv::podeAdicionarAcao() const
{
    return layAcoes->count() < MAXIMO_ITENS;
}

bool frmCadEventoDlv::podeSalvar()
{
    if (layEventos->count() <= MAXIMO_ITENS)
        return true;
    caixaCritica(tr("Quantidade de alertas superior a 3."));
    return false;
}

QString frmCadEventoDlv::montarDescricaoAcao() const
{
    return montarAcoesSemVerificar();
}

bool frmCadEventoDlv::montarAcoes(QString* acao)
{
    *acao = montarDescricaoAcao();
    return true;
}

QList<QStringList> frmCadEventoDlv::tiposCondicao()
{
    QList<QStringList> tipos = catalogo("ESO<Ic");
    if (conf->getPontosReferenciaEmb().size() > 1)
        tipos += catalogo("p");
    if (conf->getAreas().size() > 1)
        tipos += catalogo("r");
    return tipos;
}

QList<QStringList> frmCadEventoDlv::tiposAcao()
{
    return catalogo("ESA");
}

QList<int> frmCadEventoDlv::codigosForaDaAcao() const
{
    return {517, 219};
}
