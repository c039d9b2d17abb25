#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "core/zqtobject.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QRectF>
#include <QStringList>
#include <QTranslator>

#include <functional>

class GraphWidget;
class Group;
class Macro;
class QLabel;
class QSettings;

namespace Ui {
class MainWindow;
}

// The editor's main window: the flow graph of the open group, its menus, toolbar, docks
// and status bar, and the group and macro commands.
class MainWindow : public QMainWindow, public ZqtObject
{
    Q_OBJECT

public:
    // Answer of the unsaved-changes question.
    enum SaveAnswer { NoQuestion, Save, Discard, Cancel };

    // Asks for the file of the open and save commands: parent, caption, start file or folder,
    // filter; an empty answer means none was chosen.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QString className() const override;

    void setFileToOpen(const QString& path);
    // Replaces the platform's open and save dialogs (a null chooser keeps the current one).
    void setFileChoosers(FileChooser open, FileChooser save);
    // Text appended to the window title (version, debug mark); kept across language changes.
    void setTitleSuffix(const QString& suffix);

    void updateActions();
    void updateGroupInfo();
    void loadOptionLists();
    static void readOptionList(QSettings& settings, const QString& group, QStringList& list);
    void loadLanguage(const QString& code);
    void applyLanguage(const QString& code);
    void readSettings();
    void writeSettings();

    bool createGroup(const QString& name, const QString& description);
    void closeGroup();
    bool openGroupFile(const QString& path);
    void buildGraph();
    bool addMacroLinks(Macro* macro);
    bool updateMacroLinks(const QStringList& oldSiglas, Macro* macro);
    SaveAnswer maybeSave();
    bool saveGroupFileAs(const QString& name);
    bool checkForbiddenChars();
    void collectForbiddenChars(QStringList& macroEntries, QStringList& characters) const;
    static bool askYesNo(const QString& title, const QString& text, const QString& informativeText);

    Group* openGroup() const { return group; }
    GraphWidget* graphView() const { return graph; }
    QString language() const { return currentLanguage; }
    QStringList getViolationOptions() const { return violationOptions; }
    QStringList getTimerOptions() const { return timerOptions; }
    QStringList getAnchorOptions() const { return anchorOptions; }
    QStringList getReactionOptions() const { return reactionOptions; }
    QStringList getAutomationOptions() const { return automationOptions; }
    QStringList getValidationOptions() const { return validationOptions; }
    QStringList getSecureSensorOptions() const { return secureSensorOptions; }
    QStringList getSecureActuatorOptions() const { return secureActuatorOptions; }

public slots:
    bool isMacroFormValid();
    void checkNewMacro(QString number, QString shortcut, QString sigla);

private slots:
    void on_actionExit_triggered();
    void on_actionShowGrid_triggered();
    void on_actionZoomPlus_triggered();
    void on_actionZoomMinus_triggered();
    void on_actionSelectAll_triggered();
    void on_actionSelecao_triggered();
    void on_actionInfo_triggered(bool checked);
    void on_actionDebug_triggered(bool checked);
    void on_dockMacroInfos_visibilityChanged(bool visible);
    void on_dockDebugInfo_visibilityChanged(bool visible);
    void on_dockMacroInfos_featuresChanged(QDockWidget::DockWidgetFeatures features);
    void on_action_About_triggered();
    void on_action_AboutQt_triggered();
    void on_actionEnglish_2_triggered();
    void on_actionEspanhol_2_triggered();
    void on_actionPortugues_triggered();
    void on_actionFrence_triggered();
    void on_actionDeutsche_triggered();

    void on_actionNewGroup_triggered();
    void on_actionNewMacro_triggered();
    void on_actionLoadGroup_triggered();
    void on_actionSaveGroup_triggered();
    void on_actionSaveGroupAs_triggered();
    void on_actionCloseGroup_triggered();
    void on_actionDelete_triggered();
    void on_lstMacroInfos_clicked(const QModelIndex& index);

    void graphMouseClick(QPoint p);
    void graphNewPosition(QPoint p, QRectF rect, QString a, QString b, QString c);
    void graphSelectedItems(int n);
    void graphDeletedItem(QString sigla);
    void editMacro(QString number);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createStatusBar();
    void connectGraphSignals();
    void switchTranslator(QTranslator& translator, const QString& file);
    void selectLanguage(const QString& code);
    bool saveAsSteps();
    bool saveNeverSaved();
    void reportSaveFailure(const QString& path);
    bool confirmReplace(const QString& path);
    // A .mcr read short of its last record: said when opened, asked before it is saved.
    void reportCutRecord();
    bool confirmCutSave();
    void followRenamedSigla(const QString& oldSigla, const QString& oldNumber, const Macro* macro);
    QString lastDir() const;
    void storeLastDir(const QString& file);
    bool isUnnamed() const;
    bool readsAsMcr(const QString& path) const;
    void showFormatNotice();

    Ui::MainWindow* ui;
    Group* group = nullptr;
    GraphWidget* graph = nullptr;
    QString fileToOpen;
    FileChooser openFileChooser;
    FileChooser saveFileChooser;
    QString systemLocaleName;
    QString currentLanguage;
    // What the settings keep: a language chosen in the menu, not one given at start-up.
    QString savedLanguage;
    QString titleSuffix;
    QTranslator appTranslator;
    QTranslator qtTranslator;
    QSettings* tempSettings = nullptr;
    QList<QLabel*> statusLabels;
    bool validationEnabled = true;

    QStringList violationOptions;
    QStringList timerOptions;
    QStringList anchorOptions;
    QStringList reactionOptions;
    QStringList automationOptions;
    QStringList validationOptions;
    QStringList secureSensorOptions;
    QStringList secureActuatorOptions;
};

#endif
