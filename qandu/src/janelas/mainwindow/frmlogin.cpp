#include "mainwindow/frmlogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/medidas.h"

frmLogin::frmLogin(QWidget* parent, cliConf* c) : QDialog(parent), conf(c)
{
    SDEBUG(1, " %s\n", "> Criando objeto");

    // Placed from the toolkit's initial size, before any widget exists; later
    // showings keep this position.
    const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    move(tela.width() / 2 - width() - width() / 2, tela.height() / 2 - 4 * height());

    auto* lblInformacao = new QLabel(
        tr("Digite seu login e senha. Se necessário use o configurador para ajustar as propriedades de conexão."), this);
    lblInformacao->setWordWrap(true);
    auto* lblFigura = new QLabel(this);
    lblFigura->setPixmap(QPixmap(QStringLiteral(":/main/imagens/password.png")));
    lblFigura->setMaximumWidth(80);

    txtUsuario = new QLineEdit(this);
    txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    connect(txtUsuario, &QLineEdit::textChanged, conf, &cliConf::setUsuario);
    auto* lblUsuario = new QLabel(tr("&Usuário:"), this);
    lblUsuario->setBuddy(txtUsuario);

    txtLogin = new QLineEdit(this);
    txtLogin->setObjectName(QStringLiteral("txtLogin"));
    connect(txtLogin, &QLineEdit::textChanged, conf, &cliConf::setLogin);
    auto* lblLogin = new QLabel(tr("&Login:"), this);
    lblLogin->setBuddy(txtLogin);

    txtSenha = new QLineEdit(this);
    txtSenha->setObjectName(QStringLiteral("txtSenha"));
    txtSenha->setEchoMode(QLineEdit::Password);
    txtSenha->setFocus(Qt::OtherFocusReason);
    connect(txtSenha, &QLineEdit::textChanged, conf, &cliConf::setSenha);
    auto* lblSenha = new QLabel(tr("&Senha:"), this);
    lblSenha->setBuddy(txtSenha);

    chkNaoCarregarOcorrencias = new QCheckBox(tr("Não carregar ocorrências"), this);
    connect(chkNaoCarregarOcorrencias, &QCheckBox::toggled, conf, &cliConf::setNaoCarregarOcorrencias);
    chkModoConfiguracao = new QCheckBox(tr("Modo configuração"), this);
    connect(chkModoConfiguracao, &QCheckBox::toggled, conf, &cliConf::setLoginAdministrador);
    connect(chkModoConfiguracao, &QCheckBox::toggled, this, &frmLogin::disableOrEnableNaoCarregarOcorrencias);

    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    btnOk->setDefault(true);
    btnOk->setMinimumWidth(90);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    btnCancelar->setMinimumWidth(90);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    btnConfigurar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/configurar.png")), tr("Co&nfigurar"), this);
    btnConfigurar->setMinimumWidth(90);

    // Each field shows a whole name however small the stored size is.
    for (QLineEdit* campo : {txtUsuario, txtLogin, txtSenha}) {
        connect(campo, &QLineEdit::returnPressed, btnOk, &QPushButton::click);
        campo->setMinimumWidth(larguraParaCaracteres(campo, CARACTERES_CREDENCIAL));
    }

    auto* linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);

    auto* topo = new QHBoxLayout;
    topo->addWidget(lblFigura);
    topo->addWidget(lblInformacao);
    auto* campos = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lblUsuario, txtUsuario, lblLogin, txtLogin, lblSenha, txtSenha})
        campos->addWidget(w);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnConfigurar);
    botoes->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(linha);
    layout->addLayout(campos);
    layout->addWidget(chkNaoCarregarOcorrencias);
    layout->addWidget(chkModoConfiguracao);
    layout->addLayout(botoes);

    setWindowTitle(tr("Login"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/password.png")));
}

frmLogin::~frmLogin()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

int frmLogin::exec()
{
    SDEBUG(1, " %s\n", " > exec()");
    txtSenha->clear();
    txtSenha->setFocus(Qt::OtherFocusReason);
    chkNaoCarregarOcorrencias->setChecked(false);
    chkModoConfiguracao->setChecked(false);
    return QDialog::exec();
}

void frmLogin::disableOrEnableNaoCarregarOcorrencias(bool checked)
{
    chkNaoCarregarOcorrencias->setChecked(checked);
    chkNaoCarregarOcorrencias->setEnabled(!checked);
    txtSenha->setEnabled(true);
}
