// The window of the alert-rule registers and its rule rows: construction, adding and
// removing rows, and the texts written from them.
#include "alerts/frmcadeventoabstract.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/sframeeventoitem.h"
#include "widgets/sframeeventoitemymr.h"
#include "widgets/textoregra.h"

namespace {

QPushButton* botao(QWidget* pai, const QString& texto, const char* icone)
{
    auto* b = new QPushButton(texto, pai);
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    return b;
}

QFrame* linhaHorizontal(QWidget* pai)
{
    auto* f = new QFrame(pai);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

template <typename T>
QList<T*> linhasDe(const QVBoxLayout* lay)
{
    QList<T*> r;
    for (int i = 0; i < lay->count(); ++i)
        if (auto* w = qobject_cast<T*>(lay->itemAt(i)->widget()))
            r.append(w);
    return r;
}

// The conditions text must stay below this length.
constexpr int TAMANHO_MAXIMO_EVENTO = 512;
// Action codes with a minimum value.
constexpr int INTERVALO_SATELITAL = 528;
constexpr int TEMPO_ENVIO_POSICOES = 515;
constexpr int TEMPO_MAXIMO_AGUARDE_MS = 60000;

void darFuso(sFrameEventoItemAbstract* linha, const QString& fuso)
{
    if (auto* l = qobject_cast<sFrameEventoItem*>(linha))
        l->setTexto(fuso);
    else if (auto* y = qobject_cast<sFrameEventoItemYmr*>(linha))
        y->setTexto(fuso);
}

} // namespace

frmCadEventoAbstract::frmCadEventoAbstract(QWidget* parent, cliConf* conf, uint8_t tipoEquipamento,
                                           const char* nomeClasse)
    : QDialog(parent), classe(QLatin1String(nomeClasse)), conf(conf), tipoEquipamento(tipoEquipamento)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_evento.png")));
    montarJanela();
    temporizadorAguarde.setSingleShot(true);
    temporizadorAguarde.setInterval(TEMPO_MAXIMO_AGUARDE_MS);
    connect(&temporizadorAguarde, &QTimer::timeout, this, &frmCadEventoAbstract::fecharJanelaAguarde);

    connect(this, &QDialog::rejected, this, &frmCadEventoAbstract::fechar);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadEventoAbstract::adicionar);
    connect(btnEditar, &QPushButton::clicked, this, &frmCadEventoAbstract::editar);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadEventoAbstract::salvar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadEventoAbstract::excluir);
    connect(btnVeiFora2Dentro, &QPushButton::clicked, this, &frmCadEventoAbstract::veiFora2dentro);
    connect(btnVeiDentro2Fora, &QPushButton::clicked, this, &frmCadEventoAbstract::veiDentro2fora);
    connect(btnAtualizar, &QPushButton::clicked, this, &frmCadEventoAbstract::associarEvento_veiculos);
    connect(conf, &cliConf::carregaEventos, this, &frmCadEventoAbstract::carregaEventos);
    connect(lstEventos, &QListWidget::currentItemChanged, this, &frmCadEventoAbstract::eventoSelecionado);
    ligarGravacoes();
}

frmCadEventoAbstract::~frmCadEventoAbstract()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadEventoAbstract::montarJanela()
{
    btnFechar = botao(this, tr("&Fechar"), "fechar.png");
    btnSalvar = botao(this, tr("&Salvar"), "salvar.png");
    btnAdicionar = botao(this, tr("&Adicionar"), "adicionar.png");
    btnEditar = botao(this, tr("&Editar"), "editar.png");
    btnExcluir = botao(this, tr("E&xcluir"), "excluir.png");
    frameAssociacao = new QFrame(this);
    btnVeiFora2Dentro = botao(frameAssociacao, tr("&>>"), nullptr);
    btnVeiDentro2Fora = botao(frameAssociacao, tr("&<<"), nullptr);
    btnAtualizar = botao(frameAssociacao, tr("A&tualizar"), nullptr);
    lstEventos = new QListWidget(this);
    lstEventos->setSelectionMode(QAbstractItemView::SingleSelection);
    lstVeiculosFora = new QListWidget(frameAssociacao);
    lstVeiculosDentro = new QListWidget(frameAssociacao);
    lstVeiculosFora->setSelectionMode(QAbstractItemView::MultiSelection);
    lstVeiculosDentro->setSelectionMode(QAbstractItemView::MultiSelection);
    lblListaEventos = new QLabel(tr("Lista de alertas:"), this);
    lblVeiculosFora = new QLabel(tr("Veí\u00ad" "culos sem o alerta:"), frameAssociacao);
    lblVeiculosDentro = new QLabel(tr("Veí\u00ad" "culos com o alerta:"), frameAssociacao);
    lblEventos = new QLabel(tr("Alertas:"), this);
    lblAcoes = new QLabel(tr("Ações:"), this);
    frameEventos = new QFrame;
    frameAcoes = new QFrame;
    scrEventos = new QScrollArea(this);
    scrAcoes = new QScrollArea(this);
    scrEventos->setWidget(frameEventos);
    scrAcoes->setWidget(frameAcoes);
    scrEventos->setWidgetResizable(true);
    scrAcoes->setWidgetResizable(true);
    linha1 = linhaHorizontal(this);
    linha2 = linhaHorizontal(this);

    layPrincipal = new QVBoxLayout(this);
    layCadastro = new QHBoxLayout;
    layLista = new QVBoxLayout;
    layBotoes = new QVBoxLayout;
    layLista->addWidget(lblListaEventos);
    layLista->addWidget(lstEventos);
    for (QPushButton* b : {btnAdicionar, btnEditar, btnExcluir, btnSalvar, btnFechar})
        layBotoes->addWidget(b);
    layBotoes->addStretch();
    layCadastro->addLayout(layLista);
    layCadastro->addLayout(layBotoes);

    layAssociacao = new QHBoxLayout(frameAssociacao);
    layVeiculosFora = new QVBoxLayout;
    layBotoesVeiculos = new QVBoxLayout;
    layVeiculosDentro = new QVBoxLayout;
    layVeiculosFora->addWidget(lblVeiculosFora);
    layVeiculosFora->addWidget(lstVeiculosFora);
    layBotoesVeiculos->addStretch();
    for (QPushButton* b : {btnVeiFora2Dentro, btnVeiDentro2Fora, btnAtualizar})
        layBotoesVeiculos->addWidget(b);
    layBotoesVeiculos->addStretch();
    layVeiculosDentro->addWidget(lblVeiculosDentro);
    layVeiculosDentro->addWidget(lstVeiculosDentro);
    layAssociacao->addLayout(layVeiculosFora);
    layAssociacao->addLayout(layBotoesVeiculos);
    layAssociacao->addLayout(layVeiculosDentro);

    layEventos = new QVBoxLayout(frameEventos);
    layAcoes = new QVBoxLayout(frameAcoes);

    layPrincipal->addLayout(layCadastro);
    layPrincipal->addWidget(linha1);
    layPrincipal->addWidget(frameAssociacao);
    layPrincipal->addWidget(linha2);
    layPrincipal->addWidget(lblEventos);
    layPrincipal->addWidget(scrEventos);
    layPrincipal->addWidget(lblAcoes);
    layPrincipal->addWidget(scrAcoes);
}

// ---------------------------------------------------------------- rows

QList<QStringList> frmCadEventoAbstract::catalogo(const char* letras, uint8_t mascara) const
{
    QList<QStringList> r;
    for (const char* l = letras; *l; ++l)
        r += conf->getAtuadores(static_cast<uint8_t>(*l), mascara ? mascara : tipoEquipamento);
    return r;
}

sFrameEventoItemAbstract* frmCadEventoAbstract::criarLinha(QFrame* pai, int tipo)
{
    return new sFrameEventoItem(pai, conf, tipo, 3);
}

QList<QStringList> frmCadEventoAbstract::entradasIniciaisAcao() const
{
    return {{QStringLiteral("-1"), tr("Nenhuma"), QString::number('O')},
            {QStringLiteral("0"), tr("Todos os sensores"), QString::number('E')}};
}

sFrameEventoItemAbstract* frmCadEventoAbstract::novaLinha(QFrame* pai, QVBoxLayout* lista, int tipo,
                                                          const QList<QStringList>& tipos, const QList<int>& fora)
{
    sFrameEventoItemAbstract* linha = criarLinha(pai, tipo);
    lista->addWidget(linha);
    for (const QStringList& t : tipos) {
        if (t.size() >= 2 && !fora.contains(t.at(0).toInt()))
            linha->cboEvento->addItem(t.at(1), t.at(0));
    }
    connect(linha->cboEvento, QOverload<int>::of(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    return linha;
}

void frmCadEventoAbstract::adicionarItemEvento(QString eveevento)
{
    SDEBUG(1, " %s\n", " > adicionarItemEvento()");
    if ((eveevento.isEmpty() || limitarCarregadas()) && !podeAdicionarEvento())
        return;
    sFrameEventoItemAbstract* linha = novaLinha(frameEventos, layEventos, 0, tiposCondicao(), codigosForaDaCondicao());
    darFuso(linha, timezoneEvento);
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemEvento(); });
    connect(linha, &sFrameEventoItemAbstract::removerItemEvento, this, &frmCadEventoAbstract::removerItemEvento);
    if (!eveevento.isEmpty()) {
        linha->carregar(eveevento);
    } else {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    }
    aposAdicionarEvento(linha);
}

void frmCadEventoAbstract::adicionarItemAcao(QString eveacao)
{
    SDEBUG(1, " %s\n", " > adicionarItemAcao()");
    if (!podeAdicionarAcao())
        return;
    QList<QStringList> tipos = entradasIniciaisAcao();
    tipos += tiposAcao();
    sFrameEventoItemAbstract* linha = novaLinha(frameAcoes, layAcoes, 1, tipos, codigosForaDaAcao());
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemAcao(); });
    connect(linha, &sFrameEventoItemAbstract::removerItemAcao, this, &frmCadEventoAbstract::removerItemAcao);
    if (!eveacao.isEmpty()) {
        linha->carregar(eveacao);
    } else {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    }
}

void frmCadEventoAbstract::removerItemEvento(QWidget* w)
{
    if (layEventos->count() <= 1 || layEventos->indexOf(w) < 0)
        return;
    layEventos->removeWidget(w);
    delete w;
    aposRemoverEvento();
}

void frmCadEventoAbstract::removerItemAcao(QWidget* w)
{
    if (layAcoes->count() <= 1 || layAcoes->indexOf(w) < 0)
        return;
    layAcoes->removeWidget(w);
    delete w;
}

QList<sFrameEventoItemAbstract*> frmCadEventoAbstract::linhasEvento() const
{
    return linhasDe<sFrameEventoItemAbstract>(layEventos);
}

QList<sFrameEventoItemAbstract*> frmCadEventoAbstract::linhasAcao() const
{
    return linhasDe<sFrameEventoItemAbstract>(layAcoes);
}

// ---------------------------------------------------------------- texts

QString frmCadEventoAbstract::montarDescricaoEvento() const
{
    return textoRegra::compor(linhasEvento(), textoRegra::Lado::Condicao, true);
}

bool frmCadEventoAbstract::validarTamanhoDescricao() const
{
    return montarDescricaoEvento().size() < TAMANHO_MAXIMO_EVENTO;
}

bool frmCadEventoAbstract::podeAdicionarPorTamanho()
{
    if (validarTamanhoDescricao())
        return true;
    caixaInformacao(tr("Identificamos um número elevado de alertas.Remova um ou mais alertas antes de salvar "
                             "as alterações."));
    return false;
}

bool frmCadEventoAbstract::podeSalvarPorTamanho()
{
    if (validarTamanhoDescricao())
        return true;
    caixaCritica(tr("Identificamos um número elevado de alertas.Remova um ou mais alertas e tente salvar "
                          "novamente"));
    return false;
}

QString frmCadEventoAbstract::montarAcoesSemVerificar() const
{
    return textoRegra::compor(linhasAcao(), textoRegra::Lado::Acao);
}

QPair<bool, QString> frmCadEventoAbstract::montarAcaoComMinimos()
{
    bool falhou = false;
    for (const sFrameEventoItemAbstract* l : linhasAcao()) {
        if (l->ledValor->isHidden())
            continue;
        const int codigo = l->cboEvento->currentData().toString().toInt();
        const int valor = l->ledValor->text().trimmed().toInt();
        if (codigo == INTERVALO_SATELITAL && valor < 5) {
            caixaCritica(tr("O valor mínimo é de 5 minutos para ação Intervalo de Posições Satelital"));
            falhou = true;
        } else if (codigo == TEMPO_ENVIO_POSICOES && valor < 120) {
            caixaCritica(
                tr("O valor mínimo é de 120 segundos (2 minutos) para a ação Tempo de Envio de Posições"));
            falhou = true;
        }
    }
    return {falhou, montarAcoesSemVerificar()};
}

bool frmCadEventoAbstract::itemIncompleto() const
{
    const QList<QPair<QList<sFrameEventoItemAbstract*>, textoRegra::Lado>> lados{
        {linhasEvento(), textoRegra::Lado::Condicao}, {linhasAcao(), textoRegra::Lado::Acao}};
    for (const auto& lado : lados) {
        for (const sFrameEventoItemAbstract* l : lado.first) {
            const QString item = textoRegra::item(l, lado.second, true);
            if (item.isEmpty())
                continue;
            if (item.split(QLatin1Char(' ')).contains(QString()) || l->cboOperador->currentIndex() < 0)
                return true;
        }
    }
    return false;
}

bool frmCadEventoAbstract::macroWrp8Ausente() const
{
    for (const sFrameEventoItemAbstract* l : linhasEvento()) {
        const QComboBox* macro = l->cboMacroWrp8;
        if (!macro || !l->cboLayoutWrp8 || l->cboLayoutWrp8->isHidden()
            || textoRegra::item(l, textoRegra::Lado::Condicao).isEmpty())
            continue;
        if (macro->currentIndex() < 0 || macro->currentData().toString().isEmpty())
            return true;
    }
    return false;
}

QString frmCadEventoAbstract::traduzir(const char* texto) const
{
    return QCoreApplication::translate(qPrintable(classe), texto);
}

void frmCadEventoAbstract::caixaCritica(const QString& texto)
{
    QMessageBox::critical(this, windowTitle(), texto, QMessageBox::Ok);
}

void frmCadEventoAbstract::caixaInformacao(const QString& texto)
{
    QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
}

// ---------------------------------------------------------------- wait window

void frmCadEventoAbstract::abrirJanelaAguarde()
{
    if (janelaAguarde.isAguardando())
        return;
    janelaAguarde.setAguardando(true);
    janelaAguarde.setWindowFlags(Qt::SplashScreen);
    temporizadorAguarde.start();
    janelaAguarde.exec();
    // However it closed, the next association may wait again.
    temporizadorAguarde.stop();
    janelaAguarde.setAguardando(false);
}

void frmCadEventoAbstract::fecharJanelaAguarde()
{
    if (!janelaAguarde.isAguardando())
        return;
    SDEBUG(1, " %s\n", " > fecharJanelaAguarde()");
    temporizadorAguarde.stop();
    janelaAguarde.setPermiteFechar(true);
    janelaAguarde.setAguardando(false);
    janelaAguarde.close();
}

void frmCadEventoAbstract::recusaEncerraEspera(uint16_t comando, uint16_t ticket,
                                               std::initializer_list<uint16_t> codigos)
{
    for (uint16_t c : codigos)
        if (c == comando && ticketProprio(ticket)) {
            fecharJanelaAguarde();
            return;
        }
}

bool frmCadEventoAbstract::perguntar(const QString& texto)
{
    QMessageBox caixa(QMessageBox::Question, windowTitle(), texto, QMessageBox::NoButton, this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == sim;
}
