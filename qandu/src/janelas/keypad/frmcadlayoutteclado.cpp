#include "keypad/frmcadlayoutteclado.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "keypad/validadorteclado.h"
#include "widgets/valorguardado.h"

namespace {

constexpr int MENSAGENS = 15;
constexpr int PRECONFIGURADAS = 5;
constexpr int TAMANHO_TEXTO = 32;
constexpr int BIT_VISUALIZACAO = 2;
const QString TIPO_LAYOUT = QStringLiteral("layoutKx61");

const char* const MENSAGENS_PADRAO[] = {
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "INICIO DE VIAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "FIM DE VIAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "REINICIO DE VIAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "PERNOITE"),
};

const char* const PRECONFIGURADAS_PADRAO[] = {
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "ACIDENTE NA VIA"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "ACIDENTE COM VEICULOS"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "CONFIRMAR PEDIDO DE COMUNICACAO"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "ACEITAR MENSAGEM"),
    QT_TRANSLATE_NOOP("frmCadLayoutTeclado", "REJEITAR MENSAGEM"),
};

const char* const PICTOGRAMAS[] = {
    ":/main/imagens/kx61_acidente_na_via.png",
    ":/main/imagens/kx61_acidente_com_veiculos.png",
    ":/main/imagens/kx61_confirmar_pedido_comunicao.png",
    ":/main/imagens/kx61_aceitar_mensagem.png",
    ":/main/imagens/kx61_rejeitar_mensagem.png",
};

QStringList textos(const QList<QLineEdit*>& caixas)
{
    QStringList t;
    for (const QLineEdit* c : caixas)
        t << c->text();
    return t;
}

} // namespace

frmCadLayoutTeclado::frmCadLayoutTeclado(QWidget* parent, cliConf* conf)
    : frmCadastroLayout(parent, conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Layout de Teclados"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_teclado_kx61.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(tr("Lista de Layouts de Teclado:"), this));
    lista = new QListWidget(this);
    esquerda->addWidget(lista);
    topo->addLayout(esquerda);
    auto* direita = new QVBoxLayout;
    auto* btnAdicionar = novoBotao(tr("&Adicionar"), ":/main/imagens/adicionar.png");
    auto* btnExcluir = novoBotao(tr("E&xcluir"), ":/main/imagens/excluir.png");
    auto* btnSalvar = novoBotao(tr("&Salvar"), ":/main/imagens/salvar.png");
    auto* btnFechar = novoBotao(tr("&Fechar"), ":/main/imagens/fechar.png");
    cmbVeiculos = new QComboBox(this);
    btnEmbarcar = novoBotao(tr("E&mbarcar"), ":/main/imagens/embarcar.png");
    for (QPushButton* b : {btnAdicionar, btnExcluir, btnSalvar, btnFechar})
        direita->addWidget(b);
    direita->addStretch();
    direita->addWidget(cmbVeiculos);
    direita->addWidget(btnEmbarcar);
    topo->addLayout(direita);
    principal->addLayout(topo);

    auto* dados = new QFrame(this);
    editor = dados;
    aguardamDetalhe = {btnSalvar};
    auto* gradeDados = new QGridLayout(dados);
    gradeDados->addWidget(new QLabel(tr("Nome:"), dados), 0, 0);
    txtNome = new QLineEdit(dados);
    gradeDados->addWidget(txtNome, 0, 1, 1, 2);

    auto coluna = [&](const QString& titulo, QList<QLineEdit*>* caixas, int col) {
        auto* quadro = new QFrame(dados);
        auto* v = new QVBoxLayout(quadro);
        v->addWidget(new QLabel(titulo, quadro));
        for (int i = 0; i < MENSAGENS; ++i) {
            auto* c = new QLineEdit(quadro);
            c->setMaxLength(TAMANHO_TEXTO);
            v->addWidget(c);
            *caixas << c;
        }
        v->addStretch();
        gradeDados->addWidget(quadro, 1, col);
    };
    coluna(tr("Mensagens:"), &txtMensagens, 0);
    coluna(tr("Defeito:"), &txtDefeitos, 1);

    auto* quadroPre = new QFrame(dados);
    auto* gradePre = new QGridLayout(quadroPre);
    gradePre->addWidget(new QLabel(tr("Pré-configurada:"), quadroPre), 0, 0, 1, 2);
    for (int i = 0; i < PRECONFIGURADAS; ++i) {
        auto* pictograma = new QLabel(quadroPre);
        pictograma->setPixmap(QPixmap(QString::fromLatin1(PICTOGRAMAS[i])));
        auto* c = new QLineEdit(quadroPre);
        c->setMaxLength(TAMANHO_TEXTO);
        c->setReadOnly(true);
        gradePre->addWidget(pictograma, i + 1, 0);
        gradePre->addWidget(c, i + 1, 1);
        txtPreconfiguradas << c;
    }
    for (int r = PRECONFIGURADAS + 1; r <= MENSAGENS; ++r)
        gradePre->addWidget(new QWidget(quadroPre), r, 0, 1, 2);
    gradeDados->addWidget(quadroPre, 1, 2);
    principal->addWidget(dados);

    configurarValidadores();

    connect(lista, &QListWidget::currentItemChanged, this, &frmCadLayoutTeclado::layoutSelecionado);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutTeclado::adicionar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutTeclado::excluir);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutTeclado::salvar);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutTeclado::embarcar);
    vigiarGravacoes(TIPO_LAYOUT, btnSalvar);
    limpar();
}

frmCadLayoutTeclado::~frmCadLayoutTeclado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutTeclado::configurarValidadores()
{
    validadorTeclado::aplicar(txtNome);
    for (QLineEdit* c : txtMensagens + txtDefeitos)
        validadorTeclado::aplicar(c);
}

void frmCadLayoutTeclado::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    txtNome->clear();
    nomeDado.clear();
    for (QLineEdit* c : txtMensagens + txtDefeitos)
        c->clear();
    for (int i = 0; i < 4; ++i)
        txtMensagens.at(i)->setText(tr(MENSAGENS_PADRAO[i]));
    for (int i = 0; i < PRECONFIGURADAS; ++i)
        txtPreconfiguradas.at(i)->setText(tr(PRECONFIGURADAS_PADRAO[i]));
}

void frmCadLayoutTeclado::show()
{
    if (!permitido(BIT_VISUALIZACAO))
        return;
    const bool administrador = loginAdministrador();
    cmbVeiculos->setVisible(!administrador);
    btnEmbarcar->setVisible(!administrador);
    limpar();
    emit getLayoutTeclado(this);
    QList<QPair<QString, QVariant>> veiculos;
    for (const dadosVeiculo& v : conf->getVeiculosKx61())
        veiculos << qMakePair(v.veiplaca, QVariant::fromValue(uint(v.veioid)));
    preencherVeiculos(veiculos);
    QDialog::show();
}

void frmCadLayoutTeclado::getLayoutTecladoOk(uint16_t nrTicket, QList<uint32_t> lateoids, QStringList latenomes)
{
    if (!meuPedido(nrTicket))
        return;
    QDialog::show();
    preencherLista(lateoids, latenomes);
}

void frmCadLayoutTeclado::layoutSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    limpar();
    liberarEditor();
    if (!current)
        return;
    const uint32_t id = idDe(current);
    if (id != 0) {
        pedirDetalhe(id, [this, id] { emit getDetalhesLayoutTeclado(this, id); });
    } else {
        txtNome->setText(current->text());
    }
}

void frmCadLayoutTeclado::getDetalhesLayoutTecladoOk(uint16_t nrTicket, QString latenome, QStringList lstlatemens,
                                                     QStringList lstlatedef, QStringList lstlatepreconf)
{
    if (!detalheDoAtual(nrTicket))
        return;
    txtNome->setText(latenome);
    nomeDado = latenome;
    if (lstlatemens.size() != MENSAGENS)
        return;
    // Shown whole, so that a text left alone is sent back as stored.
    for (int k = 0; k < MENSAGENS; ++k) {
        mostrarNomeGuardado(txtMensagens.at(k), lstlatemens.at(k));
        mostrarNomeGuardado(txtDefeitos.at(k), lstlatedef.value(k));
    }
    for (int k = 0; k < PRECONFIGURADAS; ++k)
        mostrarNomeGuardado(txtPreconfiguradas.at(k), lstlatepreconf.value(k));
}

void frmCadLayoutTeclado::adicionar()
{
    limpar();
    adicionarNovo(tr("*novo"));
}

void frmCadLayoutTeclado::editar()
{
}

void frmCadLayoutTeclado::salvar()
{
    // One click, one save: another waits for the first's answer.
    if (!lista->currentItem() || salvando())
        return;
    const QString nome = nomeGuardado(txtNome->text(), nomeDado);
    if (nome.isEmpty()) {
        nomeInvalido(txtNome);
        return;
    }
    const uint32_t id = idAtual();
    // A stored text left alone goes back as stored, longer than its box or not.
    const QStringList mensagens = textos(txtMensagens);
    const QStringList defeitos = textos(txtDefeitos);
    const QStringList preconfiguradas = textos(txtPreconfiguradas);
    enviarGravacao(id, [&] {
        emit atualizarLayoutTeclado(this, id, nome, mensagens, defeitos, preconfiguradas);
    });
}

void frmCadLayoutTeclado::atualizarLayoutTecladoOk(uint16_t nrTicket, uint32_t)
{
    if (!meuPedido(nrTicket))
        return;
    limpar();
    emit getLayoutTeclado(this);
}

void frmCadLayoutTeclado::excluir()
{
    Entrada e;
    if (!exclusaoConfirmada(&e))
        return;
    excluirEntrada(e, [&] { emit excluirLayoutTeclado(this, e.id); });
}

void frmCadLayoutTeclado::embarcar()
{
    Entrada e;
    uint32_t veioid = 0;
    if (embarqueConfirmado(QStringLiteral("?"), &e, &veioid))
        emit embarcarLayoutTeclado(this, veioid, e.id);
}
