#include "dlggroupdesc.h"

#include "core/logger.h"
#include "descriptionlimit.h"
#include "ui_dlggroupdesc.h"

dlgGroupDesc::dlgGroupDesc(QWidget* parent, const QString& description)
    : QDialog(parent)
    , ui(new Ui::dlgGroupDesc)
{
    ui->setupUi(this);
    Logger::instance()->log(QStringLiteral("Constructor"), this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->edtDescription->setText(description);
    ui->edtDescription->selectAll();
}

dlgGroupDesc::~dlgGroupDesc()
{
    delete ui;
}

QString dlgGroupDesc::className() const
{
    return QString::fromLatin1(metaObject()->className());
}

void dlgGroupDesc::on_pushButton_clicked()
{
    emit newDescription(ui->edtDescription->text());
    accept();
}

void dlgGroupDesc::on_pushButton_2_clicked()
{
    reject();
}

void dlgGroupDesc::on_edtDescription_textChanged(const QString& text)
{
    if (fitsDescriptionLimit(text))
        return;
    const bool antes = ui->edtDescription->blockSignals(true);
    ui->edtDescription->clear();
    ui->edtDescription->setText(text.left(descriptionLimit));
    ui->edtDescription->blockSignals(antes);
}
