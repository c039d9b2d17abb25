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
#include "widgets/esperagravacao.h"

namespace {
// View permission of the Kx71 macro register.
constexpr uint64_t PERMISSAO_MACROS_KX71 = 0x1000;
const QString TIPO_MACRO = QStringLiteral("macroKx71");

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
    if (!conf)
        return;
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& tipo, uint32_t id, int resultado, uint16_t ticket) {
                if (tipo == TIPO_MACRO && enviadas.contains(ticket))
                    gravacaoTerminada(id, resultado, enviadas.take(ticket));
            });
    // A delete the service accepted takes the macro out of the cache and the list.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != TIPO_MACRO || id == 0)
            return;
        this->conf->remMacroKx71Campos(id);
        this->conf->remMacroKx71(id);
        removerLinha(id);
    });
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
    if (!criarMacro(0))
        removerLinha(0);
}

void frmCadMacroKx71::removerLinha(uint32_t oid)
{
    // A list answer may have refilled the list under the editor (the item is gone then):
    // of the placeholders (id 0), only the last one added goes.
    for (int i = lstwLista->count() - 1; i >= 0; --i) {
        if (idLinha(lstwLista->item(i)) == oid) {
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
    // While a save of the macro is unanswered, the editor starts from what it sent.
    const QVariantList enviado = conf->gravacoes()->enviado(TIPO_MACRO, oid).toList();
    if (enviado.size() == 2)
        return editarMacro(oid, enviado.at(0).toString(), enviado.at(1).toString());
    const dadosMacroKx71 macro = conf->getMacroKx71(oid);
    return editarMacro(oid, macro.getMtkxnome(), macro.getMtkxmacro());
}

bool frmCadMacroKx71::editarMacro(uint32_t oid, const QString& nome, const QString& macro)
{
    frmMacroKx71 editor(this, conf, oid, nome, macro);
    if (editor.exec() != QDialog::Accepted)
        return false;
    QString texto = editor.getMacro();
    if (editor.getLogout())
        texto += MARCA_LOGOUT_KX71;
    // The request reads the macro from the cache: it is written there for it and the stored
    // one put back at once; the cache takes the new one when the service accepts it.
    Envio envio;
    envio.guardada = macroGuardada(oid);
    conf->remMacroKx71Campos(oid);
    conf->insMacroKx71(oid, editor.getNome(), editor.conteudo(), texto, 0, 0, 0);
    editor.gravar(oid);
    envio.enviada = conf->getMacroKx71(oid);
    const int ticket = gravacao::enviar(
        conf, this, TIPO_MACRO, oid, [&] { emit insMacroKx71(this, oid); },
        QVariantList{editor.getNome(), texto});
    reporMacro(oid, envio.guardada, envio.guardada.macro);
    if (ticket >= 0)
        enviadas.insert(uint16_t(ticket), envio);
    return true;
}

frmCadMacroKx71::Guardada frmCadMacroKx71::macroGuardada(uint32_t oid)
{
    Guardada g;
    for (const QStringList& m : conf->getMacroKx71())
        if (m.value(0).toUInt() == oid) {
            g.existia = true;
            g.sequencia = m.value(5).toInt();
        }
    g.macro = conf->getMacroKx71(oid);
    g.tipo = conf->getTipoMacroKx71(int(oid));
    return g;
}

void frmCadMacroKx71::reporMacro(uint32_t oid, const Guardada& g, const dadosMacroKx71& macro)
{
    conf->remMacroKx71Campos(oid);
    if (!g.existia) {
        conf->remMacroKx71(oid);
        return;
    }
    conf->insMacroKx71(oid, macro.getMtkxnome(), macro.getMtkxconteudo(), macro.getMtkxmacro(),
                       g.macro.getMtkxinicial(), g.tipo, g.sequencia);
    for (const dadosMacroKx71Campo& c : macro.getCampos())
        conf->insMacroKx71Campo(oid, c.getDtkxtipo(), c.getDtkxfuncao(), c.getDtkxcoluna(), c.getDtkxobrigatorio());
}

void frmCadMacroKx71::gravacaoTerminada(uint32_t oid, int resultado, const Envio& envio)
{
    if (resultado == gravacoesPendentes::Aceita) {
        // A new macro comes with the list its answer asks for.
        if (oid != 0) {
            Guardada g = envio.guardada;
            g.existia = true;
            reporMacro(oid, g, envio.enviada);
        }
        return;
    }
    // Refused or given up: the cache still holds the stored macro, and the edit opens again
    // to be corrected and saved, unless a later save of the macro is on its way.
    if (conf->gravacoes()->pendente(TIPO_MACRO, oid))
        return;
    const QString nome = envio.enviada.getMtkxnome();
    const QString macro = envio.enviada.getMtkxmacro();
    filaCaixas::janelaDepois(this, [this, oid, nome, macro] {
        if (!editarMacro(oid, nome, macro) && oid == 0)
            removerLinha(0);
    });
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
        gravacao::excluir(conf, this, TIPO_MACRO, oid, [&] { emit delMacroKx71(this, oid); });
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
