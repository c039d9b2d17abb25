#include "reports/frmsenha.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "platform/sinalsonoro.h"
#include "widgets/medidas.h"

namespace {
QFrame* linha(QWidget* pai)
{
    auto* f = new QFrame(pai);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}
} // namespace

frmSenha::frmSenha(QWidget* parent, cliConf* conf)
    : QDialog(parent), nome(QStringLiteral("frmSenha")), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    const QString dica = tr("De ") + QString::number(TAM_MINIMO) + tr(" a ") + QString::number(TAM_MAXIMO)
                         + tr(" caracteres");
    auto edicao = [this, &dica] {
        auto* e = new QLineEdit(this);
        e->setMaxLength(TAM_MAXIMO);
        e->setEchoMode(QLineEdit::Password);
        e->setToolTip(dica);
        // As wide as the login's fields, whatever the stored size.
        e->setMinimumWidth(larguraParaCaracteres(e, CARACTERES_CREDENCIAL));
        return e;
    };
    edtSenhaAtual = edicao();
    edtNovaSenha = edicao();
    edtRepitaSenha = edicao();
    lblSenhaAtual = new QLabel(tr("&Senha atual:"), this);
    lblSenhaAtual->setBuddy(edtSenhaAtual);
    lblNovaSenha = new QLabel(tr("&Nova senha:"), this);
    lblNovaSenha->setBuddy(edtNovaSenha);
    lblRepitaSenha = new QLabel(tr("&Repita a nova senha:"), this);
    lblRepitaSenha->setBuddy(edtRepitaSenha);
    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);

    setWindowTitle(tr("Senha"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/password.png")));
    auto* vertical = new QVBoxLayout(this);
    auto* atual = new QHBoxLayout;
    atual->addWidget(lblSenhaAtual);
    atual->addWidget(edtSenhaAtual);
    atual->addStretch();
    vertical->addLayout(atual);
    vertical->addWidget(linha(this));
    auto* nova = new QHBoxLayout;
    nova->addWidget(lblNovaSenha);
    nova->addWidget(edtNovaSenha);
    nova->addWidget(lblRepitaSenha);
    nova->addWidget(edtRepitaSenha);
    vertical->addLayout(nova);
    vertical->addWidget(linha(this));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    vertical->addLayout(botoes);

    connect(btnOk, &QPushButton::clicked, this, qOverload<>(&frmSenha::alterarSenha));
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

frmSenha::~frmSenha()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmSenha::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    close();
    edtSenhaAtual->clear();
    edtNovaSenha->clear();
    edtRepitaSenha->clear();
    senhaPendente.clear();
}

void frmSenha::show()
{
    SDEBUG(1, " %s\n", " > show()");
    edtSenhaAtual->clear();
    edtNovaSenha->clear();
    edtRepitaSenha->clear();
    edtSenhaAtual->setFocus(Qt::OtherFocusReason);
    btnOk->setEnabled(!conf->isLoginEmail());
    QDialog::show();
}

void frmSenha::alterarSenha()
{
    SDEBUG(1, " %s\n", " > alterarSenha()");
    QString erro;
    if (edtSenhaAtual->text() != conf->getSenha())
        erro += tr("A senha atual não confere!") + QLatin1Char('\n');
    if (edtNovaSenha->text().size() < TAM_MINIMO)
        erro += tr("A nova senha tem menos de ") + QString::number(TAM_MINIMO) + tr(" caracteres!") + QLatin1Char('\n');
    if (edtRepitaSenha->text() != edtNovaSenha->text())
        erro += tr("A nova senha não confere com a nova senha repetida!") + QLatin1Char('\n');
    if (erro.isEmpty()) {
        senhaPendente = edtNovaSenha->text();
        emit alterarSenha(this, edtSenhaAtual->text(), edtNovaSenha->text());
        accept();
        return;
    }
    SinalSonoro::tocar();
    QMessageBox::critical(this, tr("Erro ao alterar a senha"), erro, QMessageBox::Ok);
}

void frmSenha::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    if (nrComando != 60 || senhaPendente.isEmpty() || conf->getComando(nrTicket).solicitante != this)
        return;
    conf->setSenha(senhaPendente);
    senhaPendente.clear();
}
