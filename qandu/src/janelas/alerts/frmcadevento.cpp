#include "alerts/frmcadevento.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/sframeeventoitem.h"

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
    return validarTamanhoDescricao();
}

bool frmCadEvento::podeAdicionarEvento()
{
    return podeAdicionarPorTamanho();
}

bool frmCadEvento::podeSalvar()
{
    return podeSalvarPorTamanho();
}

QPair<bool, QString> frmCadEvento::montarDescricaoAcao()
{
    return montarAcaoComMinimos();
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
