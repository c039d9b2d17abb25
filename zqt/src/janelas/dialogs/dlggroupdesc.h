#ifndef DLGGROUPDESC_H
#define DLGGROUPDESC_H

#include "core/zqtobject.h"

#include <QDialog>

namespace Ui {
class dlgGroupDesc;
}

// Edits the description of the open group.
class dlgGroupDesc : public QDialog, public ZqtObject
{
    Q_OBJECT

public:
    dlgGroupDesc(QWidget* parent, const QString& description);
    ~dlgGroupDesc() override;

    QString className() const override;

signals:
    void newDescription(QString text);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_edtDescription_textChanged(const QString& text);

private:
    Ui::dlgGroupDesc* ui;
};

#endif
