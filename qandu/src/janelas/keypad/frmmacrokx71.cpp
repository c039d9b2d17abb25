#include "keypad/frmmacrokx71.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTextEdit>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "keypad/macrokx71.h"
#include "widgets/valorguardado.h"

frmMacroKx71::frmMacroKx71(QWidget* parent, cliConf* conf, uint32_t oid, const QString& nome, const QString& macro)
    : QDialog(parent), oid(oid), classe(QStringLiteral("frmMacroKx71")), conf(conf), nomeDado(nome)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("dlgMacroKx71"));
    auto* vbox = new QVBoxLayout(this);
    vbox->setSpacing(6);
    vbox->setContentsMargins(9, 9, 9, 9);

    auto* linhaNome = new QHBoxLayout;
    linhaNome->setSpacing(6);
    auto* lblNome = new QLabel(tr("&Nome:"), this);
    ledtNome = new QLineEdit(this);
    ledtNome->setObjectName(QStringLiteral("ledtNome"));
    lblNome->setBuddy(ledtNome);
    linhaNome->addWidget(lblNome);
    linhaNome->addWidget(ledtNome);
    vbox->addLayout(linhaNome);

    auto* grade = new QGridLayout;
    grade->setSpacing(6);
    grade->addWidget(botaoCampo(tr("&Texto [ccc]"), "[cccccccccc]", "[CCCCCCCCCC]", "btnCampoTex_clicked()"), 0, 0);
    grade->addWidget(botaoCampo(tr("N&umérico [nn]"), "[nn]", "[NN]", "btnCampoNum_clicked()"), 0, 1);
    grade->addWidget(botaoCampo(tr("&Data [d]"), "[dd/dd/dd]", "[DD/DD/DD]", "btnCampoDat_clicked()"), 0, 2);
    grade->addWidget(botaoCampo(tr("&Hora [h]"), "[hh:hh]", "[HH:HH]", "btnCampoHor_clicked()"), 1, 0);
    grade->addWidget(botaoCampo(tr("Dec&imal [f]"), "[f,f]", "[F,F]", "btnCampoDecimal_clicked()"), 1, 1);
    grade->addWidget(botaoCampo(tr("Ch&ecagem [e]"), "[e]", "[E]", "btnCampoCheck_clicked()"), 1, 2);
    QPushButton* btnOculto = botaoCampo(tr("&Oculto [o]"), "[o]", "[O]", "btnCampoOculto_clicked()");
    grade->addWidget(btnOculto, 1, 3);
    grade->addWidget(botaoCampo(tr("&Seleção [r]"), "[r]", "[R]", "btnCampoRadio_clicked()"), 2, 0);
    grade->addWidget(botaoCampo(tr("&Login [l]"), "[llllll]", "[LLLLLL]", "btnCampoLogin_clicked()"), 2, 1);
    grade->addWidget(botaoCampo(tr("Senh&a [s]"), "[sssss]", "[SSSSS]", "btnCampoSenha_clicked()"), 2, 2);
    chkObrigatorio = new QCheckBox(tr("O&brigatório"), this);
    chkObrigatorio->setObjectName(QStringLiteral("chkObrigatorio"));
    grade->addWidget(chkObrigatorio, 0, 3);
    grade->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    vbox->addLayout(grade);

    tedtMacroEntrada = new QTextEdit(this);
    tedtMacroEntrada->setObjectName(QStringLiteral("tedtMacroEntrada"));
    tedtMacroEntrada->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tedtMacroEntrada->setAcceptRichText(false);
    vbox->addWidget(tedtMacroEntrada);
    chkLogout = new QCheckBox(tr("Utilizar como macro de logout"), this);
    chkLogout->setObjectName(QStringLiteral("chkLogout"));
    vbox->addWidget(chkLogout);
    tedtMacroFinal = new QTextEdit(this);
    tedtMacroFinal->setObjectName(QStringLiteral("tedtMacroFinal"));
    tedtMacroFinal->setReadOnly(true);
    tedtMacroFinal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* lblSimulacao = new QLabel(tr("Si&mulação:"), this);
    lblSimulacao->setBuddy(tedtMacroFinal);
    vbox->addWidget(lblSimulacao);
    vbox->addWidget(tedtMacroFinal);
    lblContador = new QLabel(tr("Caracteres: 0"), this);
    lblContador->setObjectName(QStringLiteral("lblContador"));
    vbox->addWidget(lblContador);

    btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    vbox->addLayout(botoes);

    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &frmMacroKx71::on_btnOk_clicked);
    connect(chkLogout, &QCheckBox::clicked, this, &frmMacroKx71::on_chkLogout_clicked);
    connect(tedtMacroEntrada, &QTextEdit::textChanged, this, &frmMacroKx71::on_tedtMacroEntrada_textChanged);
    connect(ledtNome, &QLineEdit::textChanged, this, &frmMacroKx71::on_ledtNome_textChanged);

    setWindowTitle(tr("Cadastro de Macro Kx71"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_kx71.png")));
    resize(365, 520);
    btnOculto->hide();

    ledtNome->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("([A-Z]*[a-z]*[0-9]* *_*)*")), this));
    ledtNome->setMaxLength(30);
    mostrarNomeGuardado(ledtNome, nome);
    QString texto = macro;
    if (texto.contains(MARCA_LOGOUT_KX71)) {
        texto.remove(MARCA_LOGOUT_KX71);
        chkLogout->setChecked(true);
    }
    tedtMacroEntrada->setPlainText(texto);
}

frmMacroKx71::~frmMacroKx71() = default;

QPushButton* frmMacroKx71::botaoCampo(const QString& texto, const char* opcional, const char* obrigatorio,
                                      const char* rastro)
{
    auto* b = new QPushButton(texto, this);
    const QString campo = QString::fromLatin1(opcional);
    const QString campoObrigatorio = QString::fromLatin1(obrigatorio);
    connect(b, &QPushButton::clicked, this, [this, campo, campoObrigatorio, rastro] {
        SDEBUG(1, " %s\n", rastro);
        tedtMacroEntrada->textCursor().insertText(chkObrigatorio->isChecked() ? campoObrigatorio : campo);
        tedtMacroEntrada->setFocus();
    });
    return b;
}

QString frmMacroKx71::getMacro() const
{
    return tedtMacroEntrada->toPlainText();
}

bool frmMacroKx71::getLogout() const
{
    return chkLogout->isChecked();
}

QString frmMacroKx71::getNome() const
{
    return nomeGuardado(ledtNome->text(), nomeDado);
}

QString frmMacroKx71::conteudo() const
{
    return conteudoMacroKx71(getMacro());
}

void frmMacroKx71::carregar(const QString& macro)
{
    SDEBUG(1, "carregar() %s\n", SDEBUG_TXT(macro));
    definirFonte();
    QString texto = macro;
    const bool logout = texto.contains(MARCA_LOGOUT_KX71);
    texto.remove(MARCA_LOGOUT_KX71);
    tedtMacroEntrada->setPlainText(texto);
    if (logout)
        chkLogout->setChecked(true);
}

bool frmMacroKx71::verificarMacro()
{
    const QString erro = verificarMacroKx71(ledtNome->text(), getMacro());
    if (erro.isEmpty())
        return true;
    QMessageBox::critical(this, tr("Erro"), erro, QMessageBox::Ok);
    return false;
}

void frmMacroKx71::gravar(uint32_t oidMacro)
{
    SDEBUG(1, "gravar() oid = %d\n", int(oidMacro));
    selecao = 0;
    for (const dadosMacroKx71Campo& c : camposMacroKx71(getMacro(), getLogout(), oid))
        conf->insMacroKx71Campo(oid, c.dtkxtipo, c.dtkxfuncao, c.dtkxcoluna, c.dtkxobrigatorio);
}

void frmMacroKx71::definirFonte()
{
    const QFont courier(QStringLiteral("Courier"), 10);
    tedtMacroEntrada->setCurrentFont(courier);
    tedtMacroFinal->setCurrentFont(courier);
}

// Sets the entry's text anew (a change of its own, so the refresh runs again).
void frmMacroKx71::definirTexto(const QString& texto, int cursor)
{
    tedtMacroEntrada->setPlainText(texto);
    QTextCursor c = tedtMacroEntrada->textCursor();
    c.setPosition(qBound(0, cursor, texto.length()));
    tedtMacroEntrada->setTextCursor(c);
}

// One pass over the entry; false when it stopped (the text was set anew or is too long).
bool frmMacroKx71::tratarTexto()
{
    SDEBUG(1, " %s\n", "tratarTexto()");
    definirFonte();
    QString texto = getMacro();
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (linhas.size() > MACROKX71_MAX_LINHAS) {
        QMessageBox::critical(this, tr("Erro"),
                              tr("Número máximo de linhas igual a:") + QString::number(MACROKX71_MAX_LINHAS)
                                  + tr(".\nAgora a macro está com ") + QString::number(linhas.size())
                                  + tr(" linhas"),
                              QMessageBox::Ok);
        return false;
    }
    if (eliminarCarcEspeciais(texto)) {
        definirTexto(texto, tedtMacroEntrada->textCursor().position());
        return false;
    }
    bool quebrou = false;
    for (QString& l : linhas) {
        if (l.length() > MACROKX71_MAX_COLUNAS) {
            l.insert(MACROKX71_MAX_COLUNAS, QLatin1Char('\n'));
            quebrou = true;
        }
    }
    if (quebrou) {
        definirTexto(linhas.join(QLatin1Char('\n')), tedtMacroEntrada->textCursor().position() + 1);
        return false;
    }
    htmlPrevia = previaMacroKx71(texto);
    tedtMacroFinal->setHtml(htmlPrevia);
    definirFonte();
    return true;
}

void frmMacroKx71::contarCaracteres()
{
    const int n = tedtMacroFinal->toPlainText().length();
    if (n <= MACROKX71_MAX_CARACTERES) {
        contador = n;
        lblContador->setText(tr("Caracteres: ") + QString::number(n));
        ultimoTexto = getMacro();
        return;
    }
    tedtMacroEntrada->setPlainText(ultimoTexto);
    QMessageBox::information(this, windowTitle(),
                             tr("Limite de ") + QString::number(MACROKX71_MAX_CARACTERES) + tr(" caracteres excedido!"),
                             QMessageBox::Ok);
}

void frmMacroKx71::on_tedtMacroEntrada_textChanged()
{
    if (tratarTexto())
        contarCaracteres();
}

void frmMacroKx71::on_ledtNome_textChanged(const QString&)
{
    tratarTexto();
}

void frmMacroKx71::on_chkLogout_clicked(bool checked)
{
    SDEBUG(1, " %s\n", "btnCampoLogoff_clicked()");
    if (!checked)
        return;
    QMessageBox caixa(QMessageBox::Question, windowTitle(),
                      tr("Tem certeza que deseja transformar esta macro em uma macro de logout?"), QMessageBox::NoButton,
                      this);
    QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    if (caixa.clickedButton() == sim) {
        tedtMacroEntrada->append(QString(QChar(1)));
        tedtMacroEntrada->setFocus();
        return;
    }
    chkLogout->setChecked(false);
    tedtMacroEntrada->setPlainText(getMacro().remove(QChar(1)));
}

void frmMacroKx71::on_btnOk_clicked()
{
    SDEBUG(1, " %s\n", "btnOk_clicked()");
    if (contarCamposMacroKx71(getMacro()) > MACROKX71_MAX_CAMPOS) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Limite de ") + QString::number(MACROKX71_MAX_CAMPOS) + tr(" campos excedido!"),
                                 QMessageBox::Ok);
        return;
    }
    if (verificarMacro())
        accept();
}
