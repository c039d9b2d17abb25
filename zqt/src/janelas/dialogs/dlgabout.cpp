#include "dlgabout.h"

#include "startup/version.h"
#include "ui_dlgabout.h"

dlgAbout::dlgAbout(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::dlgAbout)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->lblInfo->setText(ui->lblInfo->text().arg(versionText()));
    // 439 pixels wide; as tall as the text needs with the fonts in use, at least 120.
    setFixedSize(439, qMax(120, heightForWidth(439) > 0 ? heightForWidth(439) : sizeHint().height()));
}

dlgAbout::~dlgAbout()
{
    delete ui;
}

QString dlgAbout::className() const
{
    return QString::fromLatin1(metaObject()->className());
}
