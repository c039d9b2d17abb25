#include "alerts/frmcadevento.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/sframeeventoitem.h"

namespace {

// Texts of the shared register window, looked up in this class's context.
[[maybe_unused]] const char* const TEXTOS_JANELA[] = {
    QT_TRANSLATE_NOOP("frmCadEvento", "&Fechar"),
    QT_TRANSLATE_NOOP("frmCadEvento", "&Salvar"),
    QT_TRANSLATE_NOOP("frmCadEvento", "&Adicionar"),
    QT_TRANSLATE_NOOP("frmCadEvento", "&Editar"),
    QT_TRANSLATE_NOOP("frmCadEvento", "E&xcluir"),
    QT_TRANSLATE_NOOP("frmCadEvento", "&>>"),
    QT_TRANSLATE_NOOP("frmCadEvento", "&<<"),
    QT_TRANSLATE_NOOP("frmCadEvento", "A&tualizar"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Lista de alertas:"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Veí\u00ad" "culos sem o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Veí\u00ad" "culos com o alerta:"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Alertas:"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Ações:"),
    QT_TRANSLATE_NOOP("frmCadEvento", "&Cancelar"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Não há nenhum alerta!"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Não há nenhuma ação!"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Existe item sem valor preenchido."),
    QT_TRANSLATE_NOOP("frmCadEvento", "Tem certeza que deseja excluir este alerta?"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Estes itens do alerta não podem ser exibidos e serão removidos ao salvar:"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Deseja salvar mesmo assim?"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Erro"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Selecione ao menos um veí\u00ad" "culo."),
    QT_TRANSLATE_NOOP("frmCadEvento", "Selecione um alerta."),
    QT_TRANSLATE_NOOP("frmCadEvento", "Adicionar veí\u00ad" "culo a alerta"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Veí\u00ad" "culo não tem a configuração mí\u00adnima"),
    QT_TRANSLATE_NOOP("frmCadEvento", "&Sim"),
    QT_TRANSLATE_NOOP("frmCadEvento", "&Não"),
    QT_TRANSLATE_NOOP("frmCadEvento",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar as "
                      "alterações."),
    QT_TRANSLATE_NOOP("frmCadEvento",
                      "Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar "
                      "novamente"),
    QT_TRANSLATE_NOOP("frmCadEvento", "O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital"),
    QT_TRANSLATE_NOOP("frmCadEvento",
                      "O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Nenhuma"),
    QT_TRANSLATE_NOOP("frmCadEvento", "Todos os sensores"),
};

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
