#include "dlggroup.h"

#include "core/logger.h"
#include "descriptionlimit.h"
#include "ui_dlggroup.h"

dlgGroup::dlgGroup(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::dlgGroup)
{
    ui->setupUi(this);
    Logger::instance()->log(QStringLiteral("Constructor"), this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

dlgGroup::~dlgGroup()
{
    delete ui;
}

QString dlgGroup::className() const
{
    return QString::fromLatin1(metaObject()->className());
}

QString dlgGroup::groupName() const
{
    return ui->qleName->text();
}

QString dlgGroup::groupDescription() const
{
    return ui->qtextDescription->toPlainText();
}

void dlgGroup::setGroupName(const QString& text)
{
    ui->qleName->setText(text);
}

void dlgGroup::setGroupDescription(const QString& text)
{
    ui->qtextDescription->insertPlainText(text);
}

void dlgGroup::on_qpbOk_clicked()
{
    accept();
}

void dlgGroup::on_qpbCancel_clicked()
{
    reject();
}

void dlgGroup::on_qtextDescription_textChanged()
{
    const QString texto = ui->qtextDescription->toPlainText();
    if (fitsDescriptionLimit(texto))
        return;
    const bool antes = ui->qtextDescription->blockSignals(true);
    ui->qtextDescription->clear();
    ui->qtextDescription->insertPlainText(texto.left(descriptionLimit));
    ui->qtextDescription->blockSignals(antes);
}
