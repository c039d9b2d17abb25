#ifndef DLGCONFIGMACRO_H
#define DLGCONFIGMACRO_H

#include "core/zqtobject.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QStringList>

class Group;
class Macro;
class QKeyEvent;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class dlgConfigMacro;
}

// Configuration of one macro of the open group. Nothing of the macro changes until OK passes
// every check; then all values are written at once and the dialog is accepted.
class dlgConfigMacro : public QDialog, public ZqtObject
{
    Q_OBJECT

public:
    static constexpr int maxViolations = 20;
    static constexpr int maxViolationSeconds = 240;

    // The option lists belong to the caller and are never changed here; a null validation or
    // automation list leaves that page empty. The secure-mode page is shown only when asked.
    dlgConfigMacro(Group* group, Macro* macro, QStringList* violationOptions, QStringList* timerOptions,
                   QStringList* anchorOptions, QStringList* reactionOptions, QStringList* automationOptions,
                   QStringList* validationOptions, QStringList* secureSensorOptions,
                   QStringList* secureActuatorOptions, bool validationEnabled, QWidget* parent = nullptr,
                   bool secureModeEnabled = false);
    ~dlgConfigMacro() override;

    QString className() const override;

    // Field values, for the caller after an accepted run.
    QString getNumber() const;
    QString getName() const;
    QString getSigla() const;
    int getType() const;

    // Seconds of a "m:ss" time text; a missing or non-numeric part counts 0.
    static int timeFieldSeconds(const QString& text);

    // Cursor position of the form grids, 1-based as the grids report it.
    void on_showFormInfo_triggered(int iRow, int iCol);
    void on_showTextInfo_triggered(int iRow, int iCol);

public slots:
    void on_btnInsert_clicked();
    void on_btnCancelar_clicked();
    void on_btnValidate_clicked();
    void on_rbSecurity_clicked();
    void on_rbInfo_clicked();
    void on_edtF0_textEdited(const QString& arg1);
    void on_edtF1_textEdited(const QString& arg1);
    void on_edtF2_textEdited(const QString& arg1);
    void on_edtF3_textEdited(const QString& arg1);
    void on_edtF4_textEdited(const QString& arg1);
    void on_edtF5_textEdited(const QString& arg1);
    void on_edtF6_textEdited(const QString& arg1);
    void on_edtF7_textEdited(const QString& arg1);
    void on_edtF8_textEdited(const QString& arg1);
    void on_edtF9_textEdited(const QString& arg1);
    void on_edtName_textEdited(const QString& arg1);
    void on_edtSigla_textEdited(const QString& arg1);
    void on_treeViolation_doubleClicked(const QModelIndex& index);
    void on_treeViolation_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_treeViolation_clicked(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    // frame
    void loadMacro();
    void applyKindRule();
    void registerFieldKinds();
    bool checkFields();
    bool otherMacroHas(QString (Macro::*field)() const, const QString& value) const;
    void writeBack();
    void upperCaseEdit(QLineEdit* edit, const QString& text);

    // validation, automation and secure-mode pages
    static bool isReservedOption(const QString& option);
    void fillOptionTree(QTreeWidget* tree, const QStringList* options);
    void buildSecureModeTree(QTreeWidget* tree, const QStringList* options);
    void loadValidations();
    void loadAutomations();
    void loadSecureModeStates(QTreeWidget* tree, const QList<quint8>& states);
    QList<quint8> readSecureModeStates(QTreeWidget* tree) const;
    void onValidationItemChanged(QTreeWidgetItem* item, int column);
    void writeValidations(const QByteArray& form);
    void writeAutomations();
    void writeSecureMode();

    // violation page
    void buildViolationTree();
    int anchorRow() const;
    QLineEdit* checkedRadiusField() const;
    void limitLoadedViolations();
    void showViolationLimit();
    QLineEdit* fieldAt(QTreeWidgetItem* item, int column) const;
    void onViolationItemChanged(QTreeWidgetItem* item, int column);
    void onTimeTextChanged(const QString& text);
    bool checkAnchorRadius(QString& message);
    void writeViolations();

    // function keys page
    void loadFunctionKeys();
    bool verifyFunctionKeys(bool showSuccess);
    const Macro* resolveSigla(const QString& sigla) const;
    bool anchorSequenceConflict() const;
    void writeFunctionKeys();

    bool anchorSelected = false;
    Group* group = nullptr;
    Macro* macro = nullptr;
    Ui::dlgConfigMacro* ui = nullptr;
    const bool secureModeEnabled;
    const bool timersEnabled = true;
    const bool radiusEnabled = true;
    int timeColumn = 0;
    int radiusColumn = 0;
    quint16 anchorRadius = 0;
    bool validationEnabled = true;
    QStringList* violationOptions = nullptr;
    QStringList* timerOptions = nullptr;
    QStringList* anchorOptions = nullptr;
    QStringList* reactionOptions = nullptr;
    QStringList* automationOptions = nullptr;
    QStringList* validationOptions = nullptr;
    QStringList* secureSensorOptions = nullptr;
    QStringList* secureActuatorOptions = nullptr;
    QList<QLineEdit*> functionKeyEdits;
    QString storedSigla;   // the macro's sigla when the dialog opened
    bool validationGuard = false;
    bool loadingViolations = false;
    int violationJustChecked = -1;   // row checked by the last click or Space, for the count limit
};

#endif
