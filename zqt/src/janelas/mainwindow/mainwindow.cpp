#include "mainwindow.h"

#include "core/logger.h"
#include "dialogs/dlgabout.h"
#include "graph/graphwidget.h"
#include "model/group.h"
#include "options/optionfiles.h"
#include "startup/startupoptions.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

const QString organizacao = QStringLiteral("Vorlak");
const QString aplicacao = QStringLiteral("Zqt");

// Per-user file that keeps the last folder of the open and save dialogs.
QString tempSettingsPath()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QLatin1Char('/') + organizacao + QStringLiteral("/zqttmp.ini");
}

// A stored geometry wholly on the available screen at its position (else the primary one): a
// size with a side not positive or beyond what a widget may have gives the default, a larger
// one the screen's, and the window moves the least that brings it onto the screen.
QRect geometriaNaTela(QSize tamanho, const QPoint& posicao)
{
    const QSize padrao(400, 400);
    if (tamanho.width() <= 0 || tamanho.height() <= 0 || tamanho.width() > QWIDGETSIZE_MAX
        || tamanho.height() > QWIDGETSIZE_MAX)
        tamanho = padrao;
    QScreen* tela = QGuiApplication::screenAt(posicao);
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    if (!tela)
        return QRect(QPoint(), tamanho);
    const QRect area = tela->availableGeometry();
    tamanho = tamanho.boundedTo(area.size());
    const auto limitar = [](qint64 v, qint64 menor, qint64 maior) { return int(qMax(menor, qMin(maior, v))); };
    return QRect(QPoint(limitar(posicao.x(), area.left(), qint64(area.left()) + area.width() - tamanho.width()),
                        limitar(posicao.y(), area.top(), qint64(area.top()) + area.height() - tamanho.height())),
                 tamanho);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    validationEnabled = true;
    systemLocaleName = QLocale::system().name();

    ui->setupUi(this);
    readSettings();

    if (isDebugMode()) {
        Logger::instance()->setListWidget(ui->lstDebugInfo);
        Logger::instance()->startSession();
        ui->actionDebug->setVisible(true);
        ui->dockDebugInfo->show();
        Logger::instance()->log(QStringLiteral("Constructor"), this);
    } else {
        ui->actionDebug->setVisible(false);
        ui->dockDebugInfo->hide();
    }

    createStatusBar();
    updateActions();

    graph = new GraphWidget;
    setCentralWidget(graph);
    connectGraphSignals();

    loadOptionLists();
    updateGroupInfo();
    if (isDebugMode())
        Logger::instance()->log(QStringLiteral("locale ") + systemLocaleName, this);
    applyLanguage(currentLanguage);

    tempSettings = new QSettings(tempSettingsPath(), QSettings::IniFormat, this);

    ui->dockMacroInfos->raise();
    ui->dockDebugInfo->raise();
    resizeDocks({ ui->dockMacroInfos }, { 110 }, Qt::Vertical);
}

MainWindow::~MainWindow()
{
    if (group) {
        graph->clear();
        delete group;
        group = nullptr;
    }
    delete graph;
    graph = nullptr;
    delete ui;
    ui = nullptr;
}

QString MainWindow::className() const
{
    return QString::fromLatin1(metaObject()->className());
}

void MainWindow::setFileToOpen(const QString& path)
{
    fileToOpen = path;
}

void MainWindow::setTitleSuffix(const QString& suffix)
{
    titleSuffix = suffix;
    setWindowTitle(tr("Zqt - Tessivane") + titleSuffix);
}

void MainWindow::createStatusBar()
{
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(statusBar());
        if (i == 0) {
            label->setMinimumSize(label->sizeHint());
            statusBar()->addWidget(label, 0);
        } else {
            label->setAlignment(Qt::AlignCenter);
            statusBar()->addWidget(label, 1);
        }
        statusLabels.append(label);
    }
    statusLabels.at(5)->setText(QStringLiteral("100%"));
}

void MainWindow::connectGraphSignals()
{
    connect(graph, &GraphWidget::newMouseClick, this, &MainWindow::graphMouseClick, Qt::DirectConnection);
    connect(graph, &GraphWidget::newPosition, this, &MainWindow::graphNewPosition, Qt::DirectConnection);
    connect(graph, &GraphWidget::selectedItems, this, &MainWindow::graphSelectedItems, Qt::DirectConnection);
    connect(graph, &GraphWidget::deletedItem, this, &MainWindow::graphDeletedItem, Qt::DirectConnection);
    connect(graph, &GraphWidget::editShape, this, &MainWindow::editMacro, Qt::DirectConnection);
}

void MainWindow::updateActions()
{
    if (group) {
        const bool temMacros = group->macroCount() > 0;
        ui->actionSelectAll->setEnabled(temMacros);
        ui->actionDelete->setEnabled(temMacros);
        ui->actionZoomMinus->setEnabled(temMacros);
        ui->actionZoomPlus->setEnabled(temMacros);
        ui->actionSaveGroup->setEnabled(group->isModified());
        ui->actionSaveGroupAs->setEnabled(true);
        ui->actionSelecao->setEnabled(true);
        ui->actionCloseGroup->setEnabled(true);
        ui->actionSelecao->setChecked(true);
    } else {
        ui->actionSelectAll->setEnabled(false);
        ui->actionSaveGroup->setEnabled(false);
        ui->actionSaveGroupAs->setEnabled(false);
        ui->actionCloseGroup->setEnabled(false);
        ui->actionDelete->setEnabled(false);
        ui->actionZoomMinus->setEnabled(false);
        ui->actionZoomPlus->setEnabled(false);
    }
}

void MainWindow::updateGroupInfo()
{
    ui->lstMacroInfos->clear();
    if (group) {
        ui->lstMacroInfos->addItem(tr("Grupo de Macros: ") + group->getName());
        ui->lstMacroInfos->addItem(tr("Data de Criação: ") + group->creationDateText);
        ui->lstMacroInfos->addItem(tr("Descrição: ") + group->getDescription());
    } else {
        ui->lstMacroInfos->addItem(tr("Grupo de Macros: ") + tr("sem grupo"));
        ui->lstMacroInfos->addItem(tr("Data de Criação: "));
        ui->lstMacroInfos->addItem(tr("Descrição: ") + tr("(sem descrição)"));
    }
}

void MainWindow::graphMouseClick(QPoint p)
{
    statusLabels.at(6)->setText(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()));
}

void MainWindow::graphNewPosition(QPoint p, QRectF rect, QString a, QString b, QString c)
{
    if (p == QPoint(0, 0)) {
        statusLabels.at(1)->clear();
        statusLabels.at(2)->clear();
        statusLabels.at(3)->clear();
    } else {
        statusLabels.at(1)->setText(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()));
        statusLabels.at(2)->setText(QStringLiteral("%1 x %2")
                                        .arg(static_cast<int>(rect.height()))
                                        .arg(static_cast<int>(rect.width())));
        statusLabels.at(3)->setText(QStringLiteral("%1 %2 %3").arg(a, b, c));
    }
    if (group)
        group->setModified(true);
    updateActions();
}

void MainWindow::graphSelectedItems(int n)
{
    updateActions();
    if (n > 1)
        statusLabels.at(3)->setText(QString::number(n) + tr(" objetos selecionados"));
}

void MainWindow::loadOptionLists()
{
    QString nome = QStringLiteral("zqt.ini");
    if (currentLanguage.contains(QLatin1String("es")))
        nome = QStringLiteral("zqt-es.ini");
    else if (currentLanguage.contains(QLatin1String("en")))
        nome = QStringLiteral("zqt-en.ini");
    else if (currentLanguage.contains(QLatin1String("de")))
        nome = QStringLiteral("zqt-de.ini");
    else if (currentLanguage.contains(QLatin1String("fr")))
        nome = QStringLiteral("zqt-fr.ini");

    const QString caminho = optionFilePath(nome);
    if (!QFileInfo(caminho).isFile()) {
        QMessageBox::warning(this, tr("Atenção!"), tr("O arquivo de dados zqt.ini não foi encontrado."),
                             QMessageBox::Ok);
        return;
    }
    QSettings ini(caminho, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    readOptionList(ini, QStringLiteral("violacao"), violationOptions);
    readOptionList(ini, QStringLiteral("timers"), timerOptions);
    readOptionList(ini, QStringLiteral("ancora"), anchorOptions);
    readOptionList(ini, QStringLiteral("reacao"), reactionOptions);
    readOptionList(ini, QStringLiteral("automacao"), automationOptions);
    readOptionList(ini, QStringLiteral("validacao"), validationOptions);
    readOptionList(ini, QStringLiteral("modo seguro sensores"), secureSensorOptions);
    readOptionList(ini, QStringLiteral("modo seguro atuadores"), secureActuatorOptions);
}

void MainWindow::readOptionList(QSettings& settings, const QString& groupName, QStringList& list)
{
    list.clear();
    settings.beginGroup(groupName);
    QMap<int, QString> porId;
    const QStringList chaves = settings.childKeys();
    for (const QString& chave : chaves) {
        bool ok = false;
        const int id = chave.toInt(&ok, 10);
        if (!ok || id < 1)
            continue;
        porId.insert(id, settings.value(chave).toString());
    }
    for (const QString& texto : qAsConst(porId)) {
        if (!texto.isEmpty())
            list.append(texto);
    }
    settings.endGroup();
}

void MainWindow::switchTranslator(QTranslator& translator, const QString& file)
{
    if (translator.load(file)) {
        QApplication::removeTranslator(&translator);
        QApplication::installTranslator(&translator);
    }
}

void MainWindow::loadLanguage(const QString& code)
{
    currentLanguage = code;
    savedLanguage = code;
    QLocale::setDefault(QLocale(code));
    switchTranslator(appTranslator, QStringLiteral(":/translations/zqt_%1.qm").arg(code));
    switchTranslator(qtTranslator, QStringLiteral(":/translations/qt_%1.qm").arg(code));
}

void MainWindow::applyLanguage(const QString& code)
{
    QLocale::setDefault(QLocale(code));
    switchTranslator(appTranslator, QStringLiteral(":/translations/zqt_%1.qm").arg(code));
    switchTranslator(qtTranslator, QStringLiteral(":/translations/qt_%1.qm").arg(code));
    loadOptionLists();
}

void MainWindow::selectLanguage(const QString& code)
{
    savedLanguage = code;
    if (code == currentLanguage)
        return;
    currentLanguage = code;
    applyLanguage(code);
}

void MainWindow::on_actionEnglish_2_triggered()
{
    selectLanguage(QStringLiteral("en"));
}

void MainWindow::on_actionEspanhol_2_triggered()
{
    selectLanguage(QStringLiteral("es"));
}

void MainWindow::on_actionPortugues_triggered()
{
    selectLanguage(QStringLiteral("pt"));
}

void MainWindow::on_actionFrence_triggered()
{
    selectLanguage(QStringLiteral("fr"));
}

void MainWindow::on_actionDeutsche_triggered()
{
    selectLanguage(QStringLiteral("de"));
}

void MainWindow::readSettings()
{
    QSettings settings(organizacao, aplicacao);
    settings.beginGroup(QStringLiteral("MainWindow"));
    const QRect g = geometriaNaTela(settings.value(QStringLiteral("size"), QSize(400, 400)).toSize(),
                                    settings.value(QStringLiteral("pos"), QPoint(200, 200)).toPoint());
    resize(g.size());
    move(g.topLeft());
    savedLanguage = settings.value(QStringLiteral("locale"), QStringLiteral("en")).toString();
    currentLanguage = startupLanguage().isEmpty() ? savedLanguage : startupLanguage();
    settings.endGroup();
}

void MainWindow::writeSettings()
{
    QSettings settings(organizacao, aplicacao);
    settings.beginGroup(QStringLiteral("MainWindow"));
    settings.setValue(QStringLiteral("size"), size());
    settings.setValue(QStringLiteral("pos"), pos());
    settings.setValue(QStringLiteral("locale"), savedLanguage);
    settings.endGroup();
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

void MainWindow::on_actionShowGrid_triggered()
{
    graph->setGrid(ui->actionShowGrid->isChecked());
}

void MainWindow::on_actionZoomPlus_triggered()
{
    graph->zoomIn();
}

void MainWindow::on_actionZoomMinus_triggered()
{
    graph->zoomOut();
}

void MainWindow::on_actionSelectAll_triggered()
{
    graph->toggleSelectAll();
}

void MainWindow::on_actionSelecao_triggered()
{
    ui->actionSelecao->setChecked(true);
}

void MainWindow::on_actionInfo_triggered(bool checked)
{
    ui->dockMacroInfos->setVisible(checked);
}

void MainWindow::on_actionDebug_triggered(bool checked)
{
    if (isDebugMode())
        ui->dockDebugInfo->setVisible(checked);
}

void MainWindow::on_dockMacroInfos_visibilityChanged(bool visible)
{
    ui->actionInfo->setChecked(visible);
}

void MainWindow::on_dockDebugInfo_visibilityChanged(bool visible)
{
    ui->actionDebug->setChecked(visible);
}

void MainWindow::on_dockMacroInfos_featuresChanged(QDockWidget::DockWidgetFeatures)
{
}

void MainWindow::on_action_About_triggered()
{
    dlgAbout about(this);
    about.exec();
}

void MainWindow::on_action_AboutQt_triggered()
{
    QApplication::aboutQt();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        const QString nome = QLocale::system().name();
        const int corte = nome.lastIndexOf(QLatin1Char('_'));
        loadLanguage(corte >= 0 ? nome.left(corte) : QString());
    } else if (event->type() == QEvent::LanguageChange && ui) {
        ui->retranslateUi(this);
        // The form's texts come back bare: the title suffix and the group's data are shown again.
        if (!titleSuffix.isEmpty())
            setWindowTitle(windowTitle() + titleSuffix);
        updateGroupInfo();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F12) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Dev Comments"),
                        QStringLiteral("Last updated - 16/Abr/2018"), QMessageBox::Ok);
        box.exec();
    }
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && group)
        group->deleteSelectedNodes();
}

void MainWindow::mousePressEvent(QMouseEvent*)
{
    graph->deselectAll();
}

void MainWindow::mouseReleaseEvent(QMouseEvent*)
{
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!fileToOpen.isEmpty()) {
        const QString arquivo = fileToOpen;
        fileToOpen.clear();
        openGroupFile(arquivo);
    }
}

QString MainWindow::lastDir() const
{
    return tempSettings ? tempSettings->value(QStringLiteral("lastdir")).toString() : QString();
}

void MainWindow::storeLastDir(const QString& file)
{
    if (!tempSettings)
        return;
    tempSettings->setValue(QStringLiteral("lastdir"), QFileInfo(file).absolutePath());
    tempSettings->sync();
}
