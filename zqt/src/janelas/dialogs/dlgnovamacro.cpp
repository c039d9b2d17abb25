#include "dlgnovamacro.h"

#include "core/logger.h"
#include "ui_dlgnovamacro.h"

#include <QIntValidator>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

const QRegularExpression& notAllowed()
{
    static const QRegularExpression padrao(QStringLiteral("[^_\\-()/.0-9a-zA-Z\\s]"));
    return padrao;
}

QString corrected(const QString& text)
{
    QString t = text.normalized(QString::NormalizationForm_D);
    t.remove(notAllowed());
    return t.toUpper();
}

} // namespace

dlgNovaMacro::dlgNovaMacro(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::dlgNovaMacro)
{
    ui->setupUi(this);
    Logger::instance()->log(QStringLiteral("Constructor"), this);
    // The file keeps the number as a number: digits only, as in the configuration dialog.
    ui->edtNumber->setValidator(new QIntValidator(1, 999, this));
    ui->edtShortcut->setValidator(new QIntValidator(0, 249, this));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->edtNumber->setFocus();
}

dlgNovaMacro::~dlgNovaMacro()
{
    delete ui;
}

QString dlgNovaMacro::className() const
{
    return QString::fromLatin1(metaObject()->className());
}

void dlgNovaMacro::finishCheck(bool ok)
{
    if (ok)
        accept();
    else
        reject();
}

void dlgNovaMacro::showFieldError(const QString& message)
{
    QMessageBox::warning(this, tr("Erro!"), message, QMessageBox::Ok);
}

void dlgNovaMacro::showNumberExists()
{
    ui->edtNumber->setFocus();
    showFieldError(tr("O número da macro já existe."));
}

void dlgNovaMacro::showShortcutExists()
{
    ui->edtShortcut->setFocus();
    showFieldError(tr("O atalho da macro já existe."));
}

void dlgNovaMacro::showSiglaExists()
{
    ui->edtSigla->setFocus();
    showFieldError(tr("A sigla da macro já existe."));
}

bool dlgNovaMacro::isInformation() const
{
    return ui->rbInfo->isChecked();
}

QString dlgNovaMacro::macroName() const
{
    return ui->edtName->text();
}

QString dlgNovaMacro::macroNumber() const
{
    return ui->edtNumber->text();
}

QString dlgNovaMacro::macroShortcut() const
{
    return ui->edtShortcut->text();
}

QString dlgNovaMacro::macroSigla() const
{
    return ui->edtSigla->text();
}

int dlgNovaMacro::macroType() const
{
    return ui->cbxType->currentIndex() - 1;
}

bool dlgNovaMacro::validateFields()
{
    QString mensagem;
    QWidget* foco = nullptr;
    bool erro = false;

    if (ui->edtNumber->text().isEmpty()) {
        mensagem = tr("O campo \"Número\" da macro deve ser preenchido!");
        foco = ui->edtNumber;
        erro = true;
    } else if (ui->edtNumber->text().toInt() < 1) {
        mensagem = tr("O campo 'Numero' deve ser maior que zero.");
        foco = ui->edtNumber;
        erro = true;
    } else if (ui->edtName->text().isEmpty()) {
        mensagem = tr("O campo \"Nome\"' da macro deve ser preenchido!");
        foco = ui->edtName;
        erro = true;
    } else if (ui->edtSigla->text().isEmpty()) {
        mensagem = tr("O campo \"Sigla\" da macro deve ser preenchido!");
        foco = ui->edtSigla;
        erro = true;
    } else if (ui->cbxType->currentIndex() == 0) {
        mensagem = tr("Deve ser definido o tipo da macro!");
        ui->cbxType->setFocus();
        erro = true;
    }

    const QString nome = ui->edtName->text();
    if (!nome.contains(notAllowed())) {
        ui->edtName->setText(nome.toUpper());
    } else {
        mensagem = tr("O nome da macro não pode conter acentos!");
        ui->edtName->setFocus();
        ui->edtName->setText(corrected(nome));
        erro = true;
    }

    const QString sigla = ui->edtSigla->text();
    if (!sigla.contains(notAllowed())) {
        ui->edtSigla->setText(sigla.toUpper());
    } else {
        mensagem = tr("A sigla não pode conter acentos!");
        ui->edtSigla->setFocus();
        ui->edtSigla->setText(corrected(sigla));
        erro = true;
    }

    const QString atalho = ui->edtShortcut->text();
    if (!atalho.isEmpty()) {
        bool ok = false;
        const int valor = atalho.toInt(&ok);
        if (!ok || valor < 0 || valor > 249) {
            mensagem = tr("\nO campo 'Atalho' deve ser maior que zero e menor que 249.");
            ui->edtShortcut->setFocus();
            erro = true;
        }
    }

    if (!erro) {
        emit check(ui->edtNumber->text(), ui->edtShortcut->text(), ui->edtSigla->text());
        return false;
    }
    showFieldError(mensagem);
    if (foco)
        foco->setFocus();
    return true;
}

void dlgNovaMacro::on_btnInsert_clicked()
{
    validateFields();
}

void dlgNovaMacro::on_btnCancelar_clicked()
{
    reject();
}

void dlgNovaMacro::on_edtName_textEdited(const QString& text)
{
    const int cursor = ui->edtName->cursorPosition();
    ui->edtName->setText(text.toUpper());
    ui->edtName->setCursorPosition(cursor);
}

void dlgNovaMacro::on_edtSigla_textEdited(const QString& text)
{
    const int cursor = ui->edtSigla->cursorPosition();
    ui->edtSigla->setText(text.toUpper());
    ui->edtSigla->setCursorPosition(cursor);
}
