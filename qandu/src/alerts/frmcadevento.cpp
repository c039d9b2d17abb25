#include "alerts/frmcadevento.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "core/sdebug.h"
#include "widgets/sframeeventoitem.h"

namespace {

// The conditions text must stay below this length.
constexpr int TAMANHO_MAXIMO_EVENTO = 512;
// Action codes with a minimum value.
constexpr int INTERVALO_SATELITAL = 528;
constexpr int TEMPO_ENVIO_POSICOES = 515;

} // namespace

frmCadEvento::frmCadEvento(QWidget* parent, cliConf* conf) : frmCadEventoAbstract(parent, conf, 1, "frmCadEvento")
{
    setWindowTitle(tr("Cadastro de Alertas"));
    limpar();
}

frmCadEvento::~frmCadEvento() = default;

void frmCadEvento::getAssociacaoEventoVeiculoOk(uint16_t nrTicket)
{
    receberAssociacao(nrTicket);
}

void frmCadEvento::pedirAbertura()
{
    emit getMensagensKx61(conf);
    emit getMensagensZolb(conf);
    emit getAreas(this);
    emit getPontosReferencia(this);
    emit getGrupoComando(this, conf->getGrupoComandoUltimo());
    emit getAcaoEmbarcada(this);
    pedirRegras();
}

void frmCadEvento::pedirRegras()
{
    emit getEventosEntidade(this);
    emit getAssociacaoEventoVeiculo(this);
}

void frmCadEvento::pedirInserir(const QString& evento, const QString& acao)
{
    emit inserirEvento(this, evento, acao);
}

void frmCadEvento::pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao)
{
    emit atualizarEvento(this, eveoid, evento, acao);
}

void frmCadEvento::pedirExcluir(uint32_t eveoid)
{
    emit excluirEvento(this, eveoid);
}

void frmCadEvento::pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos)
{
    emit associarEventoVeiculos(this, eveoid, veiculos);
}

bool frmCadEvento::verificarTamanhoEvento() const
{
    return montarDescricaoEvento().size() < TAMANHO_MAXIMO_EVENTO;
}

bool frmCadEvento::podeAdicionarEvento()
{
    if (verificarTamanhoEvento())
        return true;
    caixaInformacao(tr("Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as "
                       "alterações."));
    return false;
}

bool frmCadEvento::podeSalvar()
{
    if (verificarTamanhoEvento())
        return true;
    caixaCritica(tr("Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar novamente"));
    return false;
}

QPair<bool, QString> frmCadEvento::montarDescricaoAcao()
{
    bool falhou = false;
    for (const sFrameEventoItem* l : linhasAcao()) {
        if (l->ledValor->isHidden())
            continue;
        const int codigo = l->cboEvento->currentData().toString().toInt();
        const int valor = l->ledValor->text().trimmed().toInt();
        if (codigo == INTERVALO_SATELITAL && valor < 5) {
            caixaCritica(tr("O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital"));
            falhou = true;
        } else if (codigo == TEMPO_ENVIO_POSICOES && valor < 120) {
            caixaCritica(tr("O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições"));
            falhou = true;
        }
    }
    return {falhou, montarAcoesSemVerificar()};
}

bool frmCadEvento::montarAcoes(QString* acao)
{
    const QPair<bool, QString> r = montarDescricaoAcao();
    *acao = r.second;
    return !r.first;
}

QList<QStringList> frmCadEvento::tiposCondicao()
{
    QList<QStringList> tipos = catalogo("ESO<Ic");
    if (conf->getAreas().size() > 1)
        tipos += catalogo("r");
    if (conf->existePontosReferenciaEmb())
        tipos += catalogo("p");
    const QList<QStringList> mensagens = catalogo("M");
    // The first and second message kinds: Kx61 and Zolb terminals.
    for (int i = 0; i < 2 && i < mensagens.size(); ++i)
        if (conf->getMensagensTeclado(i).size() >= 2)
            tipos.append(mensagens.at(i));
    return tipos;
}

QList<QStringList> frmCadEvento::tiposAcao()
{
    return catalogo("ESAyT");
}

QList<int> frmCadEvento::codigosForaDaAcao() const
{
    return {517, 219, 529};
}
