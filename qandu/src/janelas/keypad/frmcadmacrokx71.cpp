#include "keypad/frmcadmacrokx71.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "keypad/frmmacrokx71.h"
#include "keypad/macrokx71.h"

namespace {
// View permission of the Kx71 macro register.
constexpr uint64_t PERMISSAO_MACROS_KX71 = 0x1000;

uint32_t idLinha(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}
} // namespace

frmCadMacroKx71::frmCadMacroKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), classe(QStringLiteral("frmCadMacroKx71")), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("dlgCadMacroKx71"));
    auto* hbox = new QHBoxLayout(this);
    hbox->setSpacing(6);
    hbox->setContentsMargins(9, 9, 9, 9);
    auto* vbox = new QVBoxLayout;
    vbox->setSpacing(6);
    vbox->addWidget(new QLabel(tr("Lista de macros Kx71:"), this));
    lstwLista = new QListWidget(this);
    lstwLista->setObjectName(QStringLiteral("lstwLista"));
    vbox->addWidget(lstwLista);
    hbox->addLayout(vbox);
    auto* botoes = new QVBoxLayout;
    botoes->setSpacing(6);
    QPushButton* btnAdicionar = botao(QIcon(QStringLiteral(":/main/imagens/adicionar.png")), tr("&Adicionar"), "btnAdicionar");
    QPushButton* btnEditar = botao(QIcon(QStringLiteral(":/main/imagens/editar.png")), tr("&Editar"), "btnEditar");
    QPushButton* btnExcluir = botao(QIcon(QStringLiteral(":/main/imagens/excluir.png")), tr("E&xcluir"), "btnExcluir");
    QPushButton* btnFechar = botao(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), "btnFechar");
    for (QPushButton* b : {btnAdicionar, btnEditar, btnExcluir, btnFechar})
        botoes->addWidget(b);
    botoes->addStretch();
    hbox->addLayout(botoes);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadMacroKx71::on_btnAdicionar_clicked);
    connect(btnEditar, &QPushButton::clicked, this, &frmCadMacroKx71::on_btnEditar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadMacroKx71::on_btnExcluir_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);

    setWindowTitle(tr("Cadastro de Macro Kx71"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_kx71.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

frmCadMacroKx71::~frmCadMacroKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

QPushButton* frmCadMacroKx71::botao(const QIcon& icone, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(icone, texto, this);
    b->setObjectName(QLatin1String(nome));
    return b;
}

void frmCadMacroKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    lstwLista->clear();
}

void frmCadMacroKx71::show()
{
    SDEBUG(1, " %s\n", "show()");
    if (!(conf->permissaoVisualizacao & PERMISSAO_MACROS_KX71)) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    emit getMacroKx71(this);
    QDialog::show();
}

void frmCadMacroKx71::getMacroKx71Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getMacroKx71Ok()");
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    SDEBUG(1, " %s\n", "continuando (solicitante = esta janela)");
    lstwLista->clear();
    for (const QStringList& m : conf->getMacroKx71()) {
        // Members of a macro sequence are kept by the sequence register.
        if (m.value(5).toUInt() != 0)
            continue;
        auto* item = new QListWidgetItem(m.value(1), lstwLista);
        item->setData(Qt::UserRole, m.value(0));
    }
    lstwLista->setCurrentRow(0);
}

void frmCadMacroKx71::on_btnAdicionar_clicked()
{
    SDEBUG(1, " %s\n", "adicionar()");
    auto* item = new QListWidgetItem(tr("*novo"), lstwLista);
    item->setData(Qt::UserRole, 0);
    lstwLista->setCurrentItem(item);
    if (criarMacro(0))
        return;
    // A list answer may have refilled the list under the editor (the item is gone then):
    // only a placeholder goes, the last one added.
    for (int i = lstwLista->count() - 1; i >= 0; --i) {
        if (idLinha(lstwLista->item(i)) == 0) {
            delete lstwLista->takeItem(i);
            return;
        }
    }
}

void frmCadMacroKx71::on_btnEditar_clicked()
{
    SDEBUG(1, " %s\n", "editar()");
    QListWidgetItem* item = lstwLista->currentItem();
    if (!item)
        return;
    const uint32_t oid = idLinha(item);
    if (oid != 0)
        emit getDetalheMacroKx71(this, oid);
    else
        criarMacro(0);
}

void frmCadMacroKx71::getDetalheMacroKx71Ok(uint16_t nrTicket)
{
    SDEBUG(1, " %s\n", "getDetalheMacroKx71Ok()");
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != this)
        return;
    SDEBUG(1, " %s\n", "continuando");
    // The editor runs once the answer's receive pass has ended.
    const uint32_t oid = pedido.dados.toUInt();
    filaCaixas::janelaDepois(this, [this, oid] { criarMacro(oid); });
}

bool frmCadMacroKx71::criarMacro(uint32_t oid)
{
    SDEBUG(1, "criarMacro() oid=%d\n", int(oid));
    const dadosMacroKx71 macro = conf->getMacroKx71(oid);
    frmMacroKx71 editor(this, conf, oid, macro.getMtkxnome(), macro.getMtkxmacro());
    if (editor.exec() != QDialog::Accepted)
        return false;
    QString texto = editor.getMacro();
    if (editor.getLogout())
        texto += MARCA_LOGOUT_KX71;
    // The old fields go only now: a cancelled edit keeps them.
    conf->remMacroKx71Campos(oid);
    conf->insMacroKx71(oid, editor.getNome(), editor.conteudo(), texto, 0, 0, 0);
    editor.gravar(oid);
    emit insMacroKx71(this, oid);
    return true;
}

void frmCadMacroKx71::insMacroKx71Ok(uint16_t nrTicket, uint32_t)
{
    SDEBUG(1, " %s\n", "insMacroKx71Ok()");
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    SDEBUG(1, " %s\n", "continuando");
    emit getMacroKx71(this);
}

void frmCadMacroKx71::on_btnExcluir_clicked()
{
    SDEBUG(1, " %s\n", "excluir()");
    const QListWidgetItem* atual = lstwLista->currentItem();
    if (!atual)
        return;
    // Taken before the question: a list answer may rebuild or empty the list while it is open.
    const uint32_t oid = idLinha(atual);
    QMessageBox caixa(QMessageBox::Question, tr("Excluir macro"),
                      tr("Tem certeza que deseja excluir a macro \"%1\"?").arg(atual->text()), QMessageBox::NoButton,
                      this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    if (caixa.clickedButton() != sim)
        return;
    if (oid != 0)
        emit delMacroKx71(this, oid);
}

void frmCadMacroKx71::delMacroOk(uint16_t nrTicket)
{
    const uint32_t oid = conf->getComando(nrTicket).dados.toUInt();
    for (int i = 0; i < lstwLista->count(); ++i) {
        if (idLinha(lstwLista->item(i)) == oid) {
            delete lstwLista->takeItem(i);
            return;
        }
    }
}
