#include "dlgconfigmacro.h"

#include "ui_dlgConfigMacro.h"

#include "core/logger.h"
#include "formgrid/formtext.h"
#include "model/group.h"
#include "model/macro.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>

#include <typeinfo>

namespace {

// Characters a macro name or sigla may not hold.
const QRegularExpression& nameForbidden()
{
    static const QRegularExpression re(QStringLiteral("[^_\\-()/.0-9a-zA-Z\\s]"));
    return re;
}

// The text without accents and forbidden characters, upper-cased.
QString cleanName(const QString& text)
{
    QString t = text.normalized(QString::NormalizationForm_D);
    t.remove(nameForbidden());
    return t.toUpper();
}

// Messages that carry no line break of their own start on a new line after another one.
void addMessage(QString& message, const QString& text)
{
    if (!message.isEmpty() && !text.startsWith(QLatin1Char('\n')))
        message += QLatin1Char('\n');
    message += text;
}

// A grid's text: 800 bytes, zero bytes after the last character.
QByteArray gridText(const TabledEditor* grid)
{
    QByteArray buffer(FormText::size, '\0');
    grid->readText(buffer.data(), buffer.size());
    return buffer;
}

// Loads a stored text, zero bytes as blanks.
void loadGrid(TabledEditor* grid, QByteArray text)
{
    text.replace('\0', ' ');
    grid->loadText(text.constData(), text.size());
}

} // namespace

dlgConfigMacro::dlgConfigMacro(Group* group_, Macro* macro_, QStringList* violationOptions_,
                               QStringList* timerOptions_, QStringList* anchorOptions_,
                               QStringList* reactionOptions_, QStringList* automationOptions_,
                               QStringList* validationOptions_, QStringList* secureSensorOptions_,
                               QStringList* secureActuatorOptions_, bool validationEnabled_, QWidget* parent,
                               bool secureModeEnabled_)
    : QDialog(parent)
    , ui(new Ui::dlgConfigMacro)
    , secureModeEnabled(secureModeEnabled_)
{
    Logger::instance()->log(QStringLiteral("Constructor"), this);
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    group = group_;
    macro = macro_;
    ui->tabWidget->setCurrentIndex(0);
    ui->tabAutomationIn->setCurrentIndex(0);
    violationOptions = violationOptions_;
    timerOptions = timerOptions_;
    anchorOptions = anchorOptions_;
    reactionOptions = reactionOptions_;
    automationOptions = automationOptions_;
    validationOptions = validationOptions_;
    secureSensorOptions = secureSensorOptions_;
    secureActuatorOptions = secureActuatorOptions_;
    validationEnabled = validationEnabled_;

    fillOptionTree(ui->treeValidation, validationOptions);
    fillOptionTree(ui->treeAutomation, automationOptions);

    if (secureModeEnabled) {
        buildSecureModeTree(ui->treeSecureModeSensors, secureSensorOptions);
        buildSecureModeTree(ui->treeSecureModeActuators, secureActuatorOptions);
    } else {
        ui->tabAutomationIn->removeTab(1);
    }
    if (!validationEnabled)
        ui->tabWidget->removeTab(1);

    ui->edtNumber->setValidator(new QIntValidator(1, 999, this));
    ui->edtShortcut->setValidator(new QIntValidator(0, 249, this));

    functionKeyEdits = { ui->edtF0, ui->edtF1, ui->edtF2, ui->edtF3, ui->edtF4,
                         ui->edtF5, ui->edtF6, ui->edtF7, ui->edtF8, ui->edtF9 };
    for (QLineEdit* edit : qAsConst(functionKeyEdits))
        edit->setMaxLength(3);

    registerFieldKinds();

    ui->treeViolation->installEventFilter(this);
    anchorSelected = false;

    connect(ui->tedForm, &TabledEditor::showInfo, this, &dlgConfigMacro::on_showFormInfo_triggered);
    connect(ui->tedConfText, &TabledEditor::showInfo, this, &dlgConfigMacro::on_showTextInfo_triggered);
    connect(ui->treeViolation, &QTreeWidget::itemChanged, this, &dlgConfigMacro::onViolationItemChanged,
            Qt::DirectConnection);

    loadMacro();

    connect(ui->treeValidation, &QTreeWidget::itemChanged, this, &dlgConfigMacro::onValidationItemChanged);
    applyKindRule();
}

dlgConfigMacro::~dlgConfigMacro()
{
    delete ui;
}

QString dlgConfigMacro::className() const
{
    return QString::fromLatin1(typeid(*this).name());
}

QString dlgConfigMacro::getNumber() const
{
    return ui->edtNumber->text();
}

QString dlgConfigMacro::getName() const
{
    return ui->edtName->text();
}

QString dlgConfigMacro::getSigla() const
{
    return ui->edtSigla->text();
}

int dlgConfigMacro::getType() const
{
    return ui->cbxType->currentIndex();
}

void dlgConfigMacro::registerFieldKinds()
{
    TabledEditor* grid = ui->tedForm;
    if (validationEnabled) {
        grid->addCommand(tr("Login").toUtf8(), "[LLLLL]", true, 0);
        grid->addCommand(tr("Senha").toUtf8(), "[SSSSS]", true, 0);
    }
    grid->addCommand(tr("Data").toUtf8(), "[dd/mm/aa]", true, 0);
    grid->addCommand(tr("Hora").toUtf8(), "[hh:mm]", true, 0);
    grid->addCommand(tr("Data/Hora").toUtf8(), "[dd/mm/aa][hh:mm]", true, 0);
    grid->addCommand(tr("Checagem").toUtf8(), "[e]", true, 0);
    grid->addCommand(tr("Seleção").toUtf8(), "[r]", true, 0);
    grid->addCommand(tr("Texto").toUtf8(), "[c]", false, 12);
    grid->addCommand(tr("Numérico").toUtf8(), "[n]", false, 10);
    grid->addCommand(tr("Decimal").toUtf8(), "[f]", false, 10);
    grid->buildMenu();
    grid->setAnchorWidget(this);
}

void dlgConfigMacro::loadMacro()
{
    if (!macro)
        return;
    storedSigla = macro->getSigla();
    ui->edtNumber->setText(macro->getId());
    ui->edtSigla->setText(macro->getSigla());
    ui->edtName->setText(macro->getName());
    ui->edtShortcut->setText(macro->getShortcut());
    ui->cbxType->setCurrentIndex(macro->getType());
    if (macro->isSecurity())
        ui->rbSecurity->setChecked(true);
    else
        ui->rbInfo->setChecked(true);

    loadGrid(ui->tedForm, macro->getForm());
    loadGrid(ui->tedConfText, macro->getConfirmation());

    loadValidations();
    loadAutomations();
    buildViolationTree();
    loadSecureModeStates(ui->treeSecureModeSensors, macro->getSecureSensors());
    loadSecureModeStates(ui->treeSecureModeActuators, macro->getSecureActuators());
    loadFunctionKeys();
}

void dlgConfigMacro::applyKindRule()
{
    const bool information = ui->rbInfo->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> { ui->tabAutomationIn, ui->treeValidation, ui->treeViolation,
                                                        ui->tedConfText, ui->lblTextInfo, ui->lblTextLegend })
        w->setVisible(!information);
    for (QWidget* w : std::initializer_list<QWidget*> { ui->lblInfo, ui->lblInfo2, ui->lblInfo3, ui->lblInfo4 })
        w->setVisible(information);
}

void dlgConfigMacro::on_rbSecurity_clicked()
{
    applyKindRule();
}

void dlgConfigMacro::on_rbInfo_clicked()
{
    applyKindRule();
}

void dlgConfigMacro::upperCaseEdit(QLineEdit* edit, const QString& text)
{
    edit->setText(text.toUpper());
}

void dlgConfigMacro::on_edtName_textEdited(const QString& arg1)
{
    upperCaseEdit(ui->edtName, arg1);
}

void dlgConfigMacro::on_edtSigla_textEdited(const QString& arg1)
{
    upperCaseEdit(ui->edtSigla, arg1);
}

void dlgConfigMacro::on_showFormInfo_triggered(int iRow, int iCol)
{
    ui->lblFormInfo->setText(QStringLiteral("L: ") + QString::number(iRow) + QStringLiteral(", C: ")
                             + QString::number(iCol));
}

void dlgConfigMacro::on_showTextInfo_triggered(int iRow, int iCol)
{
    ui->lblTextInfo->setText(QStringLiteral("L: ") + QString::number(iRow) + QStringLiteral(", C: ")
                             + QString::number(iCol));
}

// Whether a macro other than this one holds the value (numbers and siglas may repeat in a file).
bool dlgConfigMacro::otherMacroHas(QString (Macro::*field)() const, const QString& value) const
{
    const QList<Macro*> macros = group ? group->getMacros() : QList<Macro*>();
    for (const Macro* m : macros) {
        if (m != macro && (m->*field)() == value)
            return true;
    }
    return false;
}

bool dlgConfigMacro::checkFields()
{
    QString message;

    // The number must be 1 to 999; "007" and "7" are the same number.
    bool numeroOk = false;
    const int numero = ui->edtNumber->text().toInt(&numeroOk);
    if (!numeroOk || numero < 1) {
        message += tr("O campo 'Numero' deve ser maior que zero.");
        ui->edtNumber->setFocus();
    } else {
        if (otherMacroHas(&Macro::getId, QString::number(numero))) {
            message += tr("O número da macro já existe.");
            ui->edtNumber->setFocus();
        }
    }

    const QByteArray form = gridText(ui->tedForm);
    const int linha = checkFormTags(form.constData(), form.size());
    if (linha > 0) {
        addMessage(message, tr("Arquivo inválido, necessário ajuste da tag na linha") + QStringLiteral("\n")
                                + QString::number(linha));
        ui->tabWidget->setCurrentIndex(0);
    }

    if (ui->edtSigla->text().isEmpty()) {
        message += QStringLiteral("\n") + tr("O campo 'Sigla' deve ser preenchido.");
        ui->edtSigla->setFocus();
    } else {
        if (otherMacroHas(&Macro::getSigla, ui->edtSigla->text())) {
            message += QStringLiteral("\n") + tr("A sigla da macro já existe.");
            ui->edtSigla->setFocus();
        }
    }

    if (!ui->edtShortcut->text().isEmpty() && !anchorSelected) {
        const int atalho = ui->edtShortcut->text().toInt();
        if (atalho < 0 || atalho > 249) {
            message += QStringLiteral("\n") + tr("O campo 'Atalho' deve ser maior que zero e menor que 249.");
            ui->edtShortcut->setFocus();
        }
    }

    if (ui->edtName->text().contains(nameForbidden())) {
        message += QStringLiteral("\n") + tr("O nome da macro não pode conter acentos!");
        ui->edtName->setFocus();
    }
    ui->edtName->setText(cleanName(ui->edtName->text()));

    if (ui->edtSigla->text().contains(nameForbidden())) {
        message += QStringLiteral("\n") + tr("A sigla não pode conter acentos!");
        ui->edtSigla->setFocus();
    }
    ui->edtSigla->setText(cleanName(ui->edtSigla->text()));

    QString radiusMessage;
    if (!checkAnchorRadius(radiusMessage))
        addMessage(message, radiusMessage);

    if (message.isEmpty())
        return true;
    QMessageBox::warning(this, tr("Erro!"), message, QMessageBox::Ok);
    return false;
}

void dlgConfigMacro::on_btnInsert_clicked()
{
    if (!macro)
        return;
    if (anchorSelected && !ui->edtShortcut->text().isEmpty() && ui->edtShortcut->text() != QLatin1String("0")) {
        QMessageBox box(QMessageBox::NoIcon, tr("Atenção!"),
                        tr("A violação de âncora foi selecionada, ao confirmar essa ação, o atalho será excluído"),
                        QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(tr("Sim"));
        box.button(QMessageBox::No)->setText(tr("Não"));
        box.setEscapeButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    if (!checkFields())
        return;
    if (!verifyFunctionKeys(false))
        return;
    writeBack();
    accept();
}

void dlgConfigMacro::writeBack()
{
    ui->edtNumber->setText(QString::number(ui->edtNumber->text().toInt()));
    macro->setId(ui->edtNumber->text());
    if (anchorSelected)
        ui->edtShortcut->clear();
    macro->setShortcut(ui->edtShortcut->text());
    macro->setSigla(ui->edtSigla->text());
    macro->setName(ui->edtName->text());
    macro->setType(ui->cbxType->currentIndex());
    macro->setSecurity(ui->rbSecurity->isChecked());

    // Zero bytes after the last character are blanks to every reader; stored as blanks.
    QByteArray form = gridText(ui->tedForm);
    form.replace('\0', ' ');
    macro->setForm(form);
    QByteArray campos(FormText::size, '\0');
    ui->tedForm->getOptions(campos.data(), campos.size());
    macro->setFieldTable(campos.left(240));
    macro->setConfirmation(gridText(ui->tedConfText));

    writeValidations(form);
    writeAutomations();
    writeViolations();
    writeSecureMode();
    writeFunctionKeys();
    // The radius belongs to the anchor violations: kept as it was when none is chosen.
    if (checkedRadiusField())
        macro->setAnchorRadius(anchorRadius);
}

void dlgConfigMacro::on_btnCancelar_clicked()
{
    reject();
}

void dlgConfigMacro::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);

    QTreeWidget* tree = ui->treeViolation;
    QWidget* foco = focusWidget();
    const bool retorno = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (retorno && foco && (foco == tree || tree->isAncestorOf(foco))) {
        QTreeWidgetItem* atual = tree->currentItem();
        if (atual && foco == tree && tree->currentColumn() == 0) {
            QLineEdit* tempo = timeColumn > 0 ? fieldAt(atual, timeColumn) : nullptr;
            if (!tempo)
                return;
            tempo->setFocus();
        } else if (atual) {
            // back from a field of the row to the row itself
            tree->setCurrentItem(atual, 0);
            tree->setFocus();
        }
    }
    if (event->key() == Qt::Key_Escape)
        reject();
}
