#include "keypad/frmcadlayoutmacro.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "keypad/layoutzolb.h"
#include "keypad/sbuttonmacro.h"
#include "widgets/esperagravacao.h"
#include "widgets/valorguardado.h"

namespace {
constexpr int VIS_LAYOUT_MACRO_ZOLB = 9;
const QString PADRAO_NOME = QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)");
// Columns of the cached vehicle rows used here.
constexpr int COL_VEIOID = 0;
constexpr int COL_VEIPLACA = 2;
const QString TIPO_LAYOUT = QStringLiteral("layoutZolb");

QPushButton* botao(const QString& texto, const char* icone, const char* nome, QWidget* pai)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)), texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}
} // namespace

frmCadLayoutMacro::frmCadLayoutMacro(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf), detalhe(conf, this)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Layout de Macro Zolb"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_macro.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    montarJanela();
    detalhe.bloquear({ledtNome, btnSalvar});
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnAdicionar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutMacro::btnExcluir_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnSalvar_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnEmbarcar_clicked);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnDesembarcar_clicked);
    connect(lstwLayoutMacro, &QListWidget::currentItemChanged, this, &frmCadLayoutMacro::layoutMacroSelecionada);
    // Salvar waits while a save of the current entry is unanswered; a delete the service
    // accepts takes the entry out of the list.
    connect(lstwLayoutMacro, &QListWidget::currentItemChanged, this, &frmCadLayoutMacro::aplicarEsperaGravacao);
    connect(conf->gravacoes(), &gravacoesPendentes::mudou, this, &frmCadLayoutMacro::aplicarEsperaGravacao);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo == TIPO_LAYOUT && id != 0)
            removerEntrada(id);
    });
}

frmCadLayoutMacro::~frmCadLayoutMacro()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadLayoutMacro::montarJanela()
{
    lblLayoutMacro = new QLabel(tr("Lista de Layouts de Macro Zolb:"), this);
    lblLayoutMacro->setObjectName(QStringLiteral("lblLayoutMacro"));
    lstwLayoutMacro = new QListWidget(this);
    lstwLayoutMacro->setObjectName(QStringLiteral("lstwLayoutMacro"));
    btnAdicionar = botao(tr("&Adicionar"), "adicionar.png", "btnAdicionar", this);
    btnExcluir = botao(tr("E&xcluir"), "excluir.png", "btnExcluir", this);
    btnSalvar = botao(tr("&Salvar"), "salvar.png", "btnSalvar", this);
    btnFechar = botao(tr("&Fechar"), "fechar.png", "btnFechar", this);
    cboVeiculos = new QComboBox(this);
    cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    btnEmbarcar = botao(tr("E&mbarcar"), "embarcar.png", "btnEmbarcar", this);
    btnDesembarcar = botao(tr("&Desembarcar"), "desembarcar.png", "btnDesembarcar", this);

    auto* lista = new QVBoxLayout;
    lista->addWidget(lblLayoutMacro);
    lista->addWidget(lstwLayoutMacro);
    auto* botoes = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnExcluir),
                       static_cast<QWidget*>(btnSalvar), static_cast<QWidget*>(btnFechar)})
        botoes->addWidget(w);
    botoes->addStretch();
    botoes->addWidget(cboVeiculos);
    botoes->addWidget(btnEmbarcar);
    botoes->addWidget(btnDesembarcar);
    auto* topo = new QHBoxLayout;
    topo->addLayout(lista);
    topo->addLayout(botoes);

    fraLayoutMacro = new QFrame(this);
    fraLayoutMacro->setObjectName(QStringLiteral("fraLayoutMacro"));
    ledtNome = new QLineEdit(fraLayoutMacro);
    ledtNome->setValidator(new QRegularExpressionValidator(QRegularExpression(PADRAO_NOME), ledtNome));
    auto* nome = new QHBoxLayout;
    nome->addWidget(new QLabel(tr("Nome:"), fraLayoutMacro));
    nome->addWidget(ledtNome);
    tabTelas = new QTabWidget(fraLayoutMacro);
    for (int t = 0; t < TELAS_ZOLB; ++t) {
        auto* pagina = new QFrame;
        pagina->setObjectName(QStringLiteral("fraMacro") + QString::number(t));
        auto* grade = new QGridLayout(pagina);
        for (int b = 0; b < TECLAS_TELA_ZOLB; ++b) {
            auto* k = new sButtonMacro(QStringLiteral("M") + QString::number(b + 1), pagina, t, b);
            grade->addWidget(k, b + 1, 0);
            teclas << k;
        }
        tabTelas->addTab(pagina, QStringLiteral("F") + QString::number(t + 1));
    }
    auto* quadro = new QVBoxLayout(fraLayoutMacro);
    quadro->addLayout(nome);
    quadro->addWidget(tabTelas);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(topo);
    principal->addWidget(fraLayoutMacro);
}

bool frmCadLayoutMacro::minhaResposta(uint16_t nrTicket) const
{
    return conf->getComando(nrTicket).solicitante == this;
}

uint32_t frmCadLayoutMacro::idAtual() const
{
    const QListWidgetItem* item = lstwLayoutMacro->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

bool frmCadLayoutMacro::confirmar(const QString& pergunta)
{
    QMessageBox caixa(QMessageBox::Question, windowTitle(), pergunta, QMessageBox::NoButton, this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

void frmCadLayoutMacro::reiniciarTeclas()
{
    for (sButtonMacro* k : qAsConst(teclas)) {
        k->setText(QStringLiteral("M") + QString::number(k->botao + 1));
        k->macro.clear();
    }
    const QStringList viagem{tr("Inicio de viagem"), tr("Fim de viagem"), tr("Pernoite"), tr("Reinicio de viagem")};
    for (int i = 0; i < viagem.size(); ++i) {
        teclas.at(i)->setText(viagem.at(i));
        teclas.at(i)->macro = macroViagemZolb(i + 1, viagem.at(i));
    }
    tabTelas->setEnabled(false);
    teclasCarregadas = false;
}

void frmCadLayoutMacro::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    reiniciarTeclas();
    ledtNome->clear();
    nomeDado.clear();
    cboVeiculos->clear();
    cboVeiculos->addItem(tr("Selecione..."));
    for (const QStringList& v : conf->getVeiculosZolb())
        cboVeiculos->addItem(v.value(COL_VEIPLACA), v.value(COL_VEIOID));
    cboVeiculos->setCurrentIndex(0);
}

void frmCadLayoutMacro::show()
{
    if (!permissoes::permitir(conf->permissaoVisualizacao, VIS_LAYOUT_MACRO_ZOLB))
        return;
    const bool administrador = conf->isLoginAdministrador();
    cboVeiculos->setVisible(!administrador);
    btnEmbarcar->setVisible(!administrador);
    btnDesembarcar->setVisible(!administrador);
    QDialog::show();
    setEnabled(false);
    emit getLayoutMacro(this);
}

void frmCadLayoutMacro::getLayoutMacroOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes,
                                         QStringList logins)
{
    if (!minhaResposta(nrTicket))
        return;
    limpar();
    const QSignalBlocker bloqueio(lstwLayoutMacro);
    lstwLayoutMacro->clear();
    for (int i = 0; i < oids.size(); ++i) {
        auto* item = new QListWidgetItem(logins.value(i) + QStringLiteral(": ") + nomes.value(i), lstwLayoutMacro);
        item->setData(Qt::UserRole, oids.at(i));
    }
    lstwLayoutMacro->setCurrentRow(-1);
    detalhe.esquecer();
    setEnabled(true);
}

// A stored layout's keys are cleared and stay disabled until the answer to its last details
// request arrives; its name and Salvar wait for it too.
void frmCadLayoutMacro::layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current) {
        detalhe.esquecer();
        return;
    }
    const QString texto = current->text();
    const int doisPontos = texto.indexOf(QLatin1Char(':'));
    ledtNome->setText(texto.mid(doisPontos + 2));
    const uint32_t id = idAtual();
    if (id != 0) {
        reiniciarTeclas();
        const QString nome = ledtNome->text();
        detalhe.pedir(id, [this, id, nome] { emit getDetalhesLayoutMacro(this, id, nome); });
    } else {
        detalhe.esquecer();
        tabTelas->setEnabled(true);
        teclasCarregadas = true;
        idTeclas = 0;
    }
}

void frmCadLayoutMacro::getLayoutMacroDetalheOk(uint16_t nrTicket, QString configuracao)
{
    if (!detalhe.resposta(nrTicket, idAtual()))
        return;   // details of an entry no longer current, or asked before the last request
    aplicarEsperaGravacao();
    const QVariantList dados = conf->getComando(nrTicket).dados.toList();
    const uint32_t id = dados.value(0).toUInt();
    limpar();
    ledtNome->setText(dados.value(1).toString());
    nomeDado = dados.value(1).toString();
    for (const macroLayoutZolb& m : lerConfiguracaoZolb(configuracao)) {
        sButtonMacro* k = tecla(m.posicao);
        k->macro = m.texto;
        k->setText(m.nome);
    }
    tabTelas->setEnabled(true);
    teclasCarregadas = true;
    idTeclas = id;
}

void frmCadLayoutMacro::btnAdicionar_clicked()
{
    limpar();
    auto* item = new QListWidgetItem(QStringLiteral("*novo"), lstwLayoutMacro);
    item->setData(Qt::UserRole, 0u);
    lstwLayoutMacro->setCurrentItem(item);
}

bool frmCadLayoutMacro::salvando() const
{
    return lstwLayoutMacro->currentItem() && conf->gravacoes()->pendente(TIPO_LAYOUT, idAtual());
}

void frmCadLayoutMacro::aplicarEsperaGravacao()
{
    if (salvando()) {
        if (!salvarAguardando)
            dicaSalvar = btnSalvar->toolTip();
        salvarAguardando = true;
        btnSalvar->setEnabled(false);
        btnSalvar->setToolTip(esperaGravacao::texto());
    } else if (salvarAguardando) {
        salvarAguardando = false;
        btnSalvar->setToolTip(dicaSalvar);
        btnSalvar->setEnabled(!detalhe.pendente() && !detalhe.perdido());
    }
}

void frmCadLayoutMacro::removerEntrada(uint32_t id)
{
    // Of the new ones (id 0), the current first.
    int linha = id == 0 && idAtual() == 0 ? lstwLayoutMacro->currentRow() : -1;
    for (int i = lstwLayoutMacro->count() - 1; linha < 0 && i >= 0; --i)
        if (lstwLayoutMacro->item(i)->data(Qt::UserRole).toUInt() == id)
            linha = i;
    if (linha >= 0)
        delete lstwLayoutMacro->takeItem(linha);
}

void frmCadLayoutMacro::btnSalvar_clicked()
{
    // One click, one save: another waits for the first's answer.
    if (!lstwLayoutMacro->currentItem() || salvando())
        return;
    // The keys on screen must be the current entry's own.
    if (!teclasCarregadas || idTeclas != idAtual())
        return;
    const QString nome = nomeGuardado(ledtNome->text(), nomeDado);
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"), QMessageBox::Ok);
        ledtNome->setFocus();
        return;
    }
    QSet<QString> nomes;
    QStringList macros;
    for (const sButtonMacro* k : qAsConst(teclas)) {
        macros << k->macro;
        if (k->macro.isEmpty())
            continue;
        const QString n = k->text().trimmed().toUpper();
        if (nomes.contains(n)) {
            QMessageBox::critical(this, tr("Erro"),
                                  tr("Macro com nome repetido: ") + QLatin1Char('"') + n + QStringLiteral("\"."),
                                  QMessageBox::Ok);
            return;
        }
        nomes.insert(n);
    }
    const uint32_t id = idAtual();
    const QString configuracao = escreverConfiguracaoZolb(macros);
    gravacao::enviar(conf, this, TIPO_LAYOUT, id, [&] { emit insLayoutMacro(this, id, nome, configuracao); });
}

void frmCadLayoutMacro::insLayoutMacroOk(uint16_t nrTicket, uint32_t)
{
    if (!minhaResposta(nrTicket))
        return;
    limpar();
    emit getLayoutMacro(this);
}

void frmCadLayoutMacro::btnExcluir_clicked()
{
    const QListWidgetItem* item = lstwLayoutMacro->currentItem();
    if (!item)
        return;
    // Taken before the question: a list answer may rebuild the list while it is open.
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    if (!confirmar(tr("Tem certeza que deseja excluir o layout \"%1\"?").arg(item->text())))
        return;
    // A stored entry goes once the service accepts the delete; a new one at once.
    gravacao::excluir(conf, this, TIPO_LAYOUT, id, [&] { emit excluirLayoutMacro(this, id); });
    if (id == 0)
        removerEntrada(0);
}

void frmCadLayoutMacro::btnEmbarcar_clicked()
{
    if (cboVeiculos->currentIndex() < 1 || lstwLayoutMacro->currentRow() < 0) {
        QMessageBox::information(this, windowTitle(), tr("Você deve selecionar um layout e um veículo para embarcar!"),
                                 QMessageBox::Ok);
        return;
    }
    const QListWidgetItem* item = lstwLayoutMacro->currentItem();
    if (!item)
        return;
    // Taken before the question: a detail answer empties the vehicle box while it is open.
    const uint32_t veioid = cboVeiculos->currentData().toUInt();
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    const QString pergunta = tr("Tem certeza que deseja embarcar") + QStringLiteral(" \"") + item->text()
                             + QStringLiteral("\" ") + tr("no veículo") + QLatin1Char(' ') + cboVeiculos->currentText()
                             + QLatin1Char('?');
    if (confirmar(pergunta))
        emit embarcarLayoutMacro(this, veioid, id);
}

void frmCadLayoutMacro::btnDesembarcar_clicked()
{
    if (cboVeiculos->currentIndex() < 1) {
        QMessageBox::information(this, windowTitle(), tr("Você deve selecionar um veículo para desembarcar!"),
                                 QMessageBox::Ok);
        return;
    }
    const uint32_t veioid = cboVeiculos->currentData().toUInt();
    if (confirmar(tr("Tem certeza que deseja desembarcar a macro do veículo ") + cboVeiculos->currentText()
                  + QLatin1Char('?')))
        emit desembarcarLayoutMacro(this, veioid);
}
