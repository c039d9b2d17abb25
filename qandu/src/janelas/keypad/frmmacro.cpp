#include "keypad/frmmacro.h"

#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QTextCursor>

#include "core/sdebug.h"
#include "keypad/macrozolb.h"

namespace {
const QString PADRAO_NOME = QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)");
}

frmMacro::frmMacro(const QString& macro, const QString& nome, int pag, int pos, QWidget* parent)
    : QDialog(parent), pagina(pag), posicao(pos)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowTitle(tr("Cadastro de Macro Zolb"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/macro_zolb.png")));
    resize(365, 520);
    ledtNome->setText(nome);
    ultimoNome = nome;

    txtMacroEnt->setWordWrapMode(QTextOption::WrapAnywhere);
    txtMacroEnt->setLineWrapMode(QTextEdit::FixedColumnWidth);
    txtMacroEnt->setLineWrapColumnOrWidth(1000);
    txtMacroFinal->setReadOnly(true);
    txtMacroFinal->setWordWrapMode(QTextOption::WrapAnywhere);
    txtMacroFinal->setLineWrapMode(QTextEdit::FixedColumnWidth);
    txtMacroFinal->setLineWrapColumnOrWidth(1000);
    lblMacroZolb->hide();
    ledtNome->setValidator(new QRegularExpressionValidator(QRegularExpression(PADRAO_NOME), ledtNome));
    montarFontes();

    connect(txtMacroEnt, &QTextEdit::textChanged, this, qOverload<>(&frmMacro::trataTexto));
    connect(ledtNome, &QLineEdit::textChanged, this, qOverload<QString>(&frmMacro::trataTexto));
    if (!macro.isEmpty())
        carregarMacro(macro);
}

frmMacro::~frmMacro()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

QString frmMacro::getNome() const
{
    return ledtNome->text();
}

QString frmMacro::getMacro() const
{
    return lblMacroZolb->text();
}

void frmMacro::montarFontes()
{
    const QFont courier(QStringLiteral("Courier"), 10);
    txtMacroEnt->setCurrentFont(courier);
    txtMacroFinal->setCurrentFont(courier);
}

void frmMacro::carregarMacro(const QString& macro)
{
    const macroZolbCarregada m = carregarMacroZolb(macro);
    pagina = m.pagina;
    posicao = m.posicao;
    ledtNome->setText(m.nome);
    ultimoNome = m.nome;
    montarFontes();
    txtMacroEnt->setPlainText(m.texto);
}

void frmMacro::trataTexto(QString)
{
    trataTexto();
}

// Filter, line limit, preview, stored text and counter, after every change.
void frmMacro::trataTexto()
{
    montarFontes();
    const QString texto = txtMacroEnt->toPlainText();
    const int cursor = txtMacroEnt->textCursor().position();

    const QString filtrado = filtrarCaracteresZolb(texto);
    if (filtrado != texto) {
        recolocarTexto(filtrado, cursor);
        return;
    }
    const QString quebrado = quebrarLinhasZolb(texto);
    if (quebrado != texto) {
        recolocarTexto(quebrado, cursor + 1);
        return;
    }
    txtMacroFinal->setHtml(previaMacroZolb(texto));
    trataMacro();
    montarFontes();
    contarCaracteres();
}

void frmMacro::recolocarTexto(const QString& texto, int cursor)
{
    txtMacroEnt->setPlainText(texto);
    QTextCursor c = txtMacroEnt->textCursor();
    c.setPosition(qBound(0, cursor, texto.size()));
    txtMacroEnt->setTextCursor(c);
}

QString frmMacro::trataTextoCampo(QString texto)
{
    return previaCampoZolb(texto);
}

void frmMacro::trataMacro()
{
    lblMacroZolb->setText(comporMacroZolb(txtMacroEnt->toPlainText(), ledtNome->text(), pagina, posicao));
}

QString frmMacro::trataMacroCampo(QString texto, int linha, int coluna)
{
    return registroCampoZolb(texto, linha, coluna);
}

void frmMacro::contarCaracteres()
{
    const QString texto = txtMacroEnt->toPlainText();
    contagem = contarCaracteresZolb(ledtNome->text(), texto);
    if (contagem <= LIMITE_CARACTERES_ZOLB) {
        lblContador->setText(tr("Caracteres: ") + QString::number(contagem));
        ultimoTextoValido = texto;
        return;
    }
    // A name alone over the limit would otherwise put the same text back forever.
    if (ultimoTextoValido != texto)
        txtMacroEnt->setPlainText(ultimoTextoValido);
    avisarLimite();
}

void frmMacro::avisarLimite()
{
    QMessageBox::information(this, windowTitle(),
                             tr("Limite de ") + QString::number(LIMITE_CARACTERES_ZOLB) + tr(" caracteres excedido!"),
                             QMessageBox::Ok);
}

// A name edit is undone only when it raises the count above the limit.
void frmMacro::on_ledtNome_textEdited(QString text)
{
    const int nova = contarCaracteresZolb(text, txtMacroEnt->toPlainText());
    if (nova <= LIMITE_CARACTERES_ZOLB || nova <= contagem) {
        ultimoNome = text;
        return;
    }
    ledtNome->setText(ultimoNome);
    avisarLimite();
}

bool frmMacro::verificaMacro()
{
    const QString erro = verificarMacroZolb(ledtNome->text(), txtMacroEnt->toPlainText());
    if (erro.isEmpty())
        return true;
    QMessageBox::critical(this, tr("Erro"), erro, QMessageBox::Ok);
    return false;
}

void frmMacro::on_btnOk_clicked()
{
    if (verificaMacro())
        accept();
}

void frmMacro::on_btnRemover_clicked()
{
    txtMacroEnt->clear();
    txtMacroFinal->clear();
    ledtNome->clear();
    lblMacroZolb->clear();
    reject();
}

void frmMacro::inserirCampo(const QString& obrigatorio, const QString& opcional)
{
    txtMacroEnt->insertPlainText(chkObrig->isChecked() ? obrigatorio : opcional);
    txtMacroEnt->setFocus();
}

void frmMacro::on_btnCampoTex_clicked()
{
    inserirCampo(QStringLiteral("[CCCCCCCCCC]"), QStringLiteral("[cccccccccc]"));
}

void frmMacro::on_btnCampoNum_clicked()
{
    inserirCampo(QStringLiteral("[NN]"), QStringLiteral("[nn]"));
}

void frmMacro::on_btnCampoDat_clicked()
{
    inserirCampo(QStringLiteral("[DD/DD/DD]"), QStringLiteral("[dd/dd/dd]"));
}

void frmMacro::on_btnCampoHor_clicked()
{
    inserirCampo(QStringLiteral("[HH:HH]"), QStringLiteral("[hh:hh]"));
}
