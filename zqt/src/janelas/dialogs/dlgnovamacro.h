#ifndef DLGNOVAMACRO_H
#define DLGNOVAMACRO_H

#include "core/zqtobject.h"

#include <QDialog>

namespace Ui {
class dlgNovaMacro;
}

// Number, name, sigla, shortcut, type and kind of a new macro.
class dlgNovaMacro : public QDialog, public ZqtObject
{
    Q_OBJECT

public:
    explicit dlgNovaMacro(QWidget* parent = nullptr);
    ~dlgNovaMacro() override;

    QString className() const override;

    void finishCheck(bool ok);
    void showNumberExists();
    void showShortcutExists();
    void showSiglaExists();
    void showFieldError(const QString& message);

    bool isInformation() const;
    QString macroName() const;
    QString macroNumber() const;
    QString macroShortcut() const;
    QString macroSigla() const;
    int macroType() const;

    // True when an error was found and shown; otherwise emits check.
    bool validateFields();

signals:
    void check(QString number, QString shortcut, QString sigla);

private slots:
    void on_btnInsert_clicked();
    void on_btnCancelar_clicked();
    void on_edtName_textEdited(const QString& text);
    void on_edtSigla_textEdited(const QString& text);

private:
    Ui::dlgNovaMacro* ui;
};

#endif
