#include "keypad/frmlayoutembarcado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/sdebug.h"
#include "core/statusembarque.h"

frmLayoutEmbarcado::frmLayoutEmbarcado(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("dlgLayoutEmbarcado"));
    resize(332, 300);
    auto* vbox = new QVBoxLayout(this);
    vbox->setSpacing(6);
    vbox->setContentsMargins(9, 9, 9, 9);
    lblNome = new QLabel(tr("Layout embarcado:"), this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lstwMacros = new QListWidget(this);
    lstwMacros->setObjectName(QStringLiteral("lstwMacros"));
    lblStatusEmbarqueLayout = new QLabel(this);
    lblStatusEmbarqueLayout->setObjectName(QStringLiteral("lblStatusEmbarqueLayout"));
    lblStatusEmbarqueLayout->setTextFormat(Qt::RichText);
    btnAbrir = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Abrir Formulário"), this);
    btnAbrir->setObjectName(QStringLiteral("btnAbrir"));
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addStretch();
    botoes->addWidget(btnAbrir);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    vbox->addWidget(lblNome);
    vbox->addWidget(lstwMacros);
    vbox->addWidget(lblStatusEmbarqueLayout);
    vbox->addLayout(botoes);
    connect(btnAbrir, &QPushButton::clicked, this, &frmLayoutEmbarcado::abrirFormulario);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

frmLayoutEmbarcado::~frmLayoutEmbarcado()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmLayoutEmbarcado::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    lstwMacros->clear();
    macros.clear();
    lblStatusEmbarqueLayout->clear();
}

void frmLayoutEmbarcado::setNomeLayout(const QString& texto)
{
    lblNome->setText(texto);
}

void frmLayoutEmbarcado::limparMacros()
{
    lstwMacros->clear();
}

void frmLayoutEmbarcado::adicionarMacro(const QString& texto)
{
    lstwMacros->addItem(texto);
}

void frmLayoutEmbarcado::setMacros(const QStringList& ids)
{
    macros = ids;
}

namespace {

// Texts of the embark status line, looked up in this window's context.
[[maybe_unused]] const char* const TEXTOS_STATUS_EMBARQUE[] = {
    QT_TRANSLATE_NOOP("frmLayoutEmbarcado", "Pendente desde %1"),
    QT_TRANSLATE_NOOP("frmLayoutEmbarcado", "Executado em %1"),
    QT_TRANSLATE_NOOP("frmLayoutEmbarcado", "Falha no embarque/desembarque. Por favor, realize a operação novamente."),
    QT_TRANSLATE_NOOP("frmLayoutEmbarcado", "Não há dados disponíveis sobre o status do último embarque"),
};

} // namespace

void frmLayoutEmbarcado::setStatusEmbarque(char status, const QString& data)
{
    SDEBUG(8, " %s\n", "setStatusEmbarque()");
    // The date comes from the service and the label shows rich text.
    lblStatusEmbarqueLayout->setText(textoStatusEmbarque("frmLayoutEmbarcado", status, data.toHtmlEscaped()));
}

void frmLayoutEmbarcado::abrirFormulario()
{
    const int linha = lstwMacros->currentRow();
    if (linha < 0) {
        QMessageBox::information(this, tr("Item não selecionado"), tr("é necessário selecionar um item da lista!"),
                                 QMessageBox::Ok);
        return;
    }
    oidMacro = macros.value(linha).toInt();
    SDEBUG(8, "mtkxoid=%d\n", oidMacro);
    accept();
}
