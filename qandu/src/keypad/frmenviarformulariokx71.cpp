#include "keypad/frmenviarformulariokx71.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "core/sdebug.h"

namespace {
// Equipment model whose forms can be filled but not sent.
constexpr int MODELO_SEM_ENVIO = 22;
}

frmEnviarFormularioKx71::frmEnviarFormularioKx71(QWidget* parent, cliConf* conf)
    : QDialog(parent), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("dlgEnviarFormularioKx71"));
    auto* vbox = new QVBoxLayout(this);
    lblMacro = new QLabel(this);
    lblMacro->setObjectName(QStringLiteral("lblMacro"));
    lblMacro->setTextFormat(Qt::PlainText);
    cmbResposta = new QComboBox(this);
    cmbResposta->setObjectName(QStringLiteral("cmbResposta"));
    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Enviar"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancel);
    vbox->addWidget(lblMacro);
    vbox->addWidget(cmbResposta);
    vbox->addLayout(botoes);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
}

frmEnviarFormularioKx71::~frmEnviarFormularioKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmEnviarFormularioKx71::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
}

// The reply choice lists the macro entries of the embarked layout.
void frmEnviarFormularioKx71::setDados(uint32_t oid, const QList<QStringList>& linhas, uint32_t veioid)
{
    mtkxoid = oid;
    linhasLayout = linhas;
    veiculo = conf->getVeiculo(veioid);
    cmbResposta->clear();
    idsResposta.clear();
    cmbResposta->addItem(tr("Nenhuma"));
    idsResposta << QStringLiteral("0");
    for (const QStringList& l : linhas) {
        if (l.size() < 9 || l.at(5).toInt() != 0 || l.at(1).isEmpty())
            continue;
        cmbResposta->addItem(l.at(8));
        idsResposta << l.at(3);
    }
    btnOk->setEnabled(veiculo.getEquipModelo() != MODELO_SEM_ENVIO);
}

void frmEnviarFormularioKx71::setMacro(dadosMacroKx71 macro)
{
    setWindowTitle(tr("Enviar formulário Kx71 - ") + macro.getMtkxnome());
    lblMacro->setText(macro.getMtkxmacro());
}

// The form shows no inputs of its own yet: the message is empty.
QString frmEnviarFormularioKx71::criarMensagem() const
{
    return QString();
}

uint32_t frmEnviarFormularioKx71::getOidResposta() const
{
    return idsResposta.value(cmbResposta->currentIndex()).toUInt();
}
