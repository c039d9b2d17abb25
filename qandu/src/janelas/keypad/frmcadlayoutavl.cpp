#include "keypad/frmcadlayoutavl.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "keypad/validadorteclado.h"
#include "widgets/perguntasimnao.h"
#include "widgets/valorguardado.h"

namespace {

constexpr int MACROS = 64;
constexpr int TAMANHO_MACRO = 80;
constexpr int BIT_VISUALIZACAO = 10;
const QString TIPO_LAYOUT = QStringLiteral("layoutAvl");

} // namespace

frmCadLayoutAvl::frmCadLayoutAvl(QWidget* parent, cliConf* conf)
    : frmCadastroLayout(parent, conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Layout AVL"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_teclado_kx61.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(tr("Lista de Layouts AVL:"), this));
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
    btnDesembarcar = novoBotao(tr("&Desembarcar"), ":/main/imagens/desembarcar.png");
    direita->addWidget(btnAdicionar);
    direita->addWidget(btnExcluir);
    direita->addWidget(btnSalvar);
    direita->addWidget(btnFechar);
    direita->addStretch();
    direita->addWidget(cmbVeiculos);
    direita->addWidget(btnEmbarcar);
    direita->addWidget(btnDesembarcar);
    topo->addLayout(direita);
    principal->addLayout(topo);

    auto* dados = new QWidget(this);
    editor = dados;
    aguardamDetalhe = {btnSalvar};
    auto* vDados = new QVBoxLayout(dados);
    vDados->setContentsMargins(0, 0, 0, 0);
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(tr("Nome:"), dados));
    txtNome = new QLineEdit(dados);
    validadorTeclado::aplicar(txtNome);
    linhaNome->addWidget(txtNome);
    vDados->addLayout(linhaNome);
    auto* area = new QScrollArea(dados);
    area->setWidgetResizable(true);
    auto* quadro = new QFrame(area);
    auto* grade = new QGridLayout(quadro);
    for (int n = 1; n <= MACROS; ++n) {
        auto* campo = new QLineEdit(quadro);
        campo->setMaxLength(TAMANHO_MACRO);
        validadorTeclado::aplicar(campo);
        grade->addWidget(new QLabel(QString::number(n), quadro), n - 1, 0);
        grade->addWidget(campo, n - 1, 1);
        txtMacros << campo;
    }
    area->setWidget(quadro);
    vDados->addWidget(area);
    principal->addWidget(dados);

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutAvl::adicionar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutAvl::excluir);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutAvl::salvar);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutAvl::embarcar);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmCadLayoutAvl::desembarcar);
    connect(lista, &QListWidget::currentItemChanged, this, &frmCadLayoutAvl::itemSelecionado);
    vigiarGravacoes(TIPO_LAYOUT, btnSalvar);
}

frmCadLayoutAvl::~frmCadLayoutAvl()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutAvl::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    txtNome->clear();
    nomeDado.clear();
    macrosDadas.clear();
    for (QLineEdit* c : txtMacros)
        c->clear();
}

void frmCadLayoutAvl::show()
{
    if (!permitido(BIT_VISUALIZACAO))
        return;
    const bool administrador = loginAdministrador();
    cmbVeiculos->setVisible(!administrador);
    btnEmbarcar->setVisible(!administrador);
    btnDesembarcar->setVisible(!administrador);
    limpar();
    emit getLayoutAvl(this);
    QList<QPair<QString, QVariant>> veiculos;
    // Rows of the vehicle query: id in column 0, plate in column 2.
    for (const QStringList& v : conf->getVeiculosLayoutAvl())
        veiculos << qMakePair(v.value(2), QVariant(v.value(0)));
    preencherVeiculos(veiculos);
    QDialog::show();
}

void frmCadLayoutAvl::getLayoutAvlOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins)
{
    if (!meuPedido(nrTicket))
        return;
    QDialog::show();
    QStringList textos;
    for (int i = 0; i < oids.size(); ++i)
        textos << logins.value(i) + QStringLiteral(": ") + nomes.value(i);
    preencherLista(oids, textos);
}

void frmCadLayoutAvl::itemSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    limpar();
    liberarEditor();
    if (!current)
        return;
    const uint32_t id = idAtual();
    if (id != 0) {
        pedirDetalhe(id, [this, id] { emit getDetalheLayoutAvl(this, id); });
    } else {
        txtNome->setText(current->text());
    }
}

void frmCadLayoutAvl::getDetalheLayoutAvlOk(uint16_t nrTicket, QString nome, QStringList lsttodas)
{
    if (!detalheDoAtual(nrTicket))
        return;
    txtNome->setText(nome);
    nomeDado = nome;
    if (lsttodas.size() < MACROS)
        return;
    // Shown whole; a text left alone goes back as stored, blanks and length as they are. The
    // fields take the first 64 of a longer list, so that a save does not blank them.
    macrosDadas = lsttodas.mid(0, MACROS);
    for (int n = 0; n < MACROS; ++n)
        mostrarNomeGuardado(txtMacros.at(n), lsttodas.at(n).trimmed());
}

void frmCadLayoutAvl::adicionar()
{
    limpar();
    adicionarNovo(tr("*novo"));
}

void frmCadLayoutAvl::salvar()
{
    // One click, one save: another waits for the first's answer.
    if (!lista->currentItem() || salvando())
        return;
    const QString nome = nomeGuardado(txtNome->text(), nomeDado);
    if (nome.isEmpty()) {
        nomeInvalido(txtNome);
        return;
    }
    QStringList macros;
    for (int n = 0; n < txtMacros.size(); ++n) {
        const QString mostrado = txtMacros.at(n)->text();
        const QString dado = macrosDadas.value(n);
        macros << (n < macrosDadas.size() && mostrado == dado.trimmed() ? dado : mostrado.trimmed());
    }
    const uint32_t id = idAtual();
    enviarGravacao(id, [&] { emit insLayoutAvl(this, id, nome, macros); });
}

void frmCadLayoutAvl::insLayoutAvlOk(uint16_t nrTicket, uint32_t)
{
    if (!meuPedido(nrTicket))
        return;
    limpar();
    emit getLayoutAvl(this);
}

void frmCadLayoutAvl::excluir()
{
    Entrada e;
    if (!exclusaoConfirmada(&e))
        return;
    excluirEntrada(e, [&] { emit delLayoutAvl(this, e.id); });
}

void frmCadLayoutAvl::embarcar()
{
    Entrada e;
    uint32_t veioid = 0;
    if (embarqueConfirmado(QString(), &e, &veioid))
        emit embarcarLayoutAvl(this, veioid, e.id);
}

void frmCadLayoutAvl::desembarcar()
{
    if (cmbVeiculos->currentIndex() < 1) {
        informar(tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    const uint32_t veioid = veiculoEscolhido();
    const QString texto = tr("Tem certeza que deseja desembarcar o layout do veículo") + QLatin1Char(' ')
                          + cmbVeiculos->currentText() + QLatin1Char('?');
    if (perguntarSimNao(this, tr("Desembarcar layout AVL"), texto, tr("&Sim"), tr("&Não")))
        emit desembarcarLayoutAvl(this, veioid);
}
