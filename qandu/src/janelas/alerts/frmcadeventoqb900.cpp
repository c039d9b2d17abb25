#include "alerts/frmcadeventoqb900.h"

#include <QComboBox>
#include <QVBoxLayout>

#include <algorithm>

#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "core/sdebug.h"
#include "widgets/sframeeventoitemymr.h"

namespace {

// Mask of most Qb900 kinds; some are read with the wider mask 3.
constexpr uint8_t MASCARA = 2;
constexpr uint8_t MASCARA_AMPLA = 3;
// The condition that only a rule of a single condition may hold.
constexpr int CONDICAO_UNICA = 510;
// Conditions offered three times, numbered.
constexpr int INSTANCIAS = 3;
// Requests whose refusal ends the wait: association, links.
constexpr uint16_t ASSOCIAR_QB900 = 150;
constexpr uint16_t ASSOCIACOES_QB900 = 152;

void removerCondicaoUnica(sFrameEventoItemAbstract* linha)
{
    const int i = linha->cboEvento->findData(QString::number(CONDICAO_UNICA));
    // A row showing it keeps it: removing the chosen entry would change the rule.
    if (i >= 0 && i != linha->cboEvento->currentIndex())
        linha->cboEvento->removeItem(i);
}

} // namespace

frmCadEventoQb900::frmCadEventoQb900(QWidget* parent, cliConf* conf)
    : frmCadEventoAbstract(parent, conf, 2, "frmCadEventoQb900")
{
    setWindowTitle(tr("Cadastro de Alertas - Ymr"));
    limpar();
}

frmCadEventoQb900::~frmCadEventoQb900() = default;

void frmCadEventoQb900::getAssociacaoEventoVeiculoQb900Ok(uint16_t nrTicket)
{
    if (receberAssociacao(nrTicket))
        fecharJanelaAguardeYmr();
}

void frmCadEventoQb900::fecharJanelaAguardeYmr()
{
    fecharJanelaAguarde();
}

void frmCadEventoQb900::comandoRecusado(uint16_t comando, uint16_t ticket, QString)
{
    recusaEncerraEspera(comando, ticket, {ASSOCIAR_QB900, ASSOCIACOES_QB900});
}

void frmCadEventoQb900::recarregar(Recarga tipo)
{
    // Only this family's: another register's rules and links stay as the service gave them.
    if (tipo == Recarga::Salvar || tipo == Recarga::Excluir)
        conf->remEventoFamilia(getTipoEquipamento());
    conf->remEvento_veiculoFamilia(getTipoEquipamento());
    emit getMensagensKx71(conf);
    emit getAreasQb900(this);
    if (tipo == Recarga::Salvar)
        emit getPontosReferenciaEmbarcadosYmr(this);
    emit getPontosReferenciaQb900(this);
    if (tipo == Recarga::Abertura)
        emit getPontosReferenciaEmbarcadosYmr(this);
    emit getGrupoComandoQb900(this, conf->getGrupoComandoUltimo());
    emit getLayoutAcaoEmbarcadaQb900(this);
    emit getEventosEntidadeQb900(this);
    emit getAssociacaoEventoVeiculoQb900(this);
}

void frmCadEventoQb900::pedirAbertura()
{
    recarregar(Recarga::Abertura);
}

void frmCadEventoQb900::pedirRegras()
{
    recarregar(Recarga::Salvar);
}

void frmCadEventoQb900::aposExcluir()
{
    recarregar(Recarga::Excluir);
}

void frmCadEventoQb900::aposAssociar()
{
    recarregar(Recarga::Associar);
    abrirJanelaAguarde();
}

void frmCadEventoQb900::aoLimpar()
{
    // A cancelled login ends a wait too.
    fecharJanelaAguarde();
}

void frmCadEventoQb900::pedirInserir(const QString& evento, const QString& acao)
{
    emit inserirEventoQb900(this, evento, acao);
}

void frmCadEventoQb900::pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEventoQb900(this, eveoid, evento, acao);
}

void frmCadEventoQb900::pedirExcluir(uint32_t eveoid)
{
    emit excluirEventoQb900(this, eveoid);
}

void frmCadEventoQb900::pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculosQb900(this, eveoid, veiculos);
}

bool frmCadEventoQb900::podeAdicionarEvento()
{
    return podeAdicionarPorTamanho();
}

bool frmCadEventoQb900::podeSalvar()
{
    return podeSalvarPorTamanho();
}

QPair<bool, QString> frmCadEventoQb900::montarAcaoEvento()
{
    return montarAcaoComMinimos();
}

bool frmCadEventoQb900::montarAcoes(QString* acao)
{
    const QPair<bool, QString> r = montarAcaoEvento();
    *acao = r.second;
    return !r.first;
}

sFrameEventoItemAbstract* frmCadEventoQb900::criarLinha(QFrame* pai, int tipo)
{
    return new sFrameEventoItemYmr(pai, conf, tipo, 3);
}

QList<QStringList> frmCadEventoQb900::tiposCondicao()
{
    QList<QStringList> tipos = catalogo("ESO<Ic", MASCARA) + catalogo("F", MASCARA_AMPLA);
    if (conf->getAreas().size() > 1)
        tipos += catalogo("r", MASCARA);
    if (conf->getPontosReferenciaEmbarcadosYmr().size() > 1)
        tipos += catalogo("p", MASCARA_AMPLA);
    if (conf->getMensagensTeclado(2).size() > 1)
        tipos += catalogo("M", MASCARA);
    tipos += catalogo("R", MASCARA);
    for (const QStringList& t : catalogo("2", MASCARA_AMPLA)) {
        const int codigo = t.value(0).toInt();
        if (codigo != 56 && codigo != 57) {
            tipos.append(t);
            continue;
        }
        for (int n = 1; n <= INSTANCIAS; ++n) {
            QStringList instancia = t;
            instancia[1] = t.value(1) + QLatin1Char(' ') + QString::number(n);
            tipos.append(instancia);
        }
    }
    // Shown in the order of their texts.
    std::stable_sort(tipos.begin(), tipos.end(),
                     [](const QStringList& a, const QStringList& b) { return a.value(1) < b.value(1); });
    return tipos;
}

QList<int> frmCadEventoQb900::codigosForaDaCondicao() const
{
    return {539, 555, 623, 1003, 552, 554, 541, 219, 220, 520, 519, 674, 680, 681, 673, 675};
}

QList<QStringList> frmCadEventoQb900::tiposAcao()
{
    return catalogo("ESAyTi", MASCARA);
}

QList<int> frmCadEventoQb900::codigosForaDaAcao() const
{
    return {517, 541, 219, 220, 536, 529};
}

void frmCadEventoQb900::aposAdicionarEvento(sFrameEventoItemAbstract* linha)
{
    if (layEventos->count() <= 1)
        return;
    removerCondicaoUnica(linha);
    if (auto* primeira = qobject_cast<sFrameEventoItemAbstract*>(layEventos->itemAt(0)->widget()))
        removerCondicaoUnica(primeira);
}

void frmCadEventoQb900::aposRemoverEvento()
{
    if (layEventos->count() != 1)
        return;
    auto* linha = qobject_cast<sFrameEventoItemAbstract*>(layEventos->itemAt(0)->widget());
    if (!linha || linha->cboEvento->findData(QString::number(CONDICAO_UNICA)) >= 0)
        return;
    const dadosAtuador a = conf->getAtuador(CONDICAO_UNICA);
    if (a.atuoid != CONDICAO_UNICA)
        return;
    // Back in the place of its text.
    int i = 0;
    while (i < linha->cboEvento->count() && !(a.atudescricao < linha->cboEvento->itemText(i)))
        ++i;
    linha->cboEvento->insertItem(i, a.atudescricao, QString::number(a.atuoid));
}

