#ifndef DLGGROUP_H
#define DLGGROUP_H

#include "core/zqtobject.h"

#include <QDialog>

namespace Ui {
class dlgGroup;
}

// Name and description of a macro group.
class dlgGroup : public QDialog, public ZqtObject
{
    Q_OBJECT

public:
    explicit dlgGroup(QWidget* parent = nullptr);
    ~dlgGroup() override;

    QString className() const override;

    QString groupName() const;
    QString groupDescription() const;
    void setGroupName(const QString& text);
    void setGroupDescription(const QString& text);

private slots:
    void on_qpbOk_clicked();
    void on_qpbCancel_clicked();
    void on_qtextDescription_textChanged();

private:
    Ui::dlgGroup* ui;
};

#endif
