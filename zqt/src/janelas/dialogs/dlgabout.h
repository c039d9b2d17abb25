#ifndef DLGABOUT_H
#define DLGABOUT_H

#include "core/zqtobject.h"

#include <QDialog>

namespace Ui {
class dlgAbout;
}

// Name and version of the editor.
class dlgAbout : public QDialog, public ZqtObject
{
    Q_OBJECT

public:
    explicit dlgAbout(QWidget* parent = nullptr);
    ~dlgAbout() override;

    QString className() const override;

private:
    Ui::dlgAbout* ui;
};

#endif
