// The editor's main window and its group commands, offscreen.
#include "core/anchorlimits.h"
#include "dialogs/dlgnovamacro.h"
#include "graph/edge.h"
#include "graph/graphwidget.h"
#include "graph/node.h"
#include "mainwindow/mainwindow.h"
#include "model/group.h"
#include "model/macro.h"
#include "startup/startupoptions.h"
#include "tempsettings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScrollBar>

#include <climits>
#include <functional>

#include <sys/stat.h>

static TempSettings tempSettings;

namespace {

// Answers modal boxes and dialogs as they open: a queued handler for the next one, or
// the escape button (dialogs rejected). Records class, title and text of each.
class ModalScript : public QObject
{
public:
    struct Seen {
        QString classe;
        QString titulo;
        QString texto;
    };
    using Handler = std::function<void(QWidget*)>;

    ModalScript()
    {
        connect(&timer, &QTimer::timeout, this, &ModalScript::check);
        timer.start(10);
    }
    void then(Handler h) { handlers.append(h); }
    void answer(QMessageBox::StandardButton b)
    {
        then([b](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->button(b)->click();
        });
    }
    QList<Seen> seen;
    QStringList titles() const
    {
        QStringList t;
        for (const Seen& s : seen)
            t << s.titulo;
        return t;
    }

private:
    void check()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            for (QWidget* tl : QApplication::topLevelWidgets()) {
                if (tl->isVisible() && tl->isModal() && qobject_cast<QDialog*>(tl)) {
                    w = tl;
                    break;
                }
            }
        }
        if (!w || w == ultimo)
            return;
        ultimo = w;
        Seen s { QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), QString() };
        if (auto* box = qobject_cast<QMessageBox*>(w))
            s.texto = box->text();
        seen.append(s);
        QPointer<QWidget> alvo(w);
        if (!handlers.isEmpty()) {
            handlers.takeFirst()(w);
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (box->escapeButton())
                box->escapeButton()->click();
            else
                box->done(0);
        } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
            dlg->reject();
        }
        if (!alvo || !alvo->isVisible())
            ultimo = nullptr;
    }
    QTimer timer;
    QList<Handler> handlers;
    QPointer<QWidget> ultimo;
};

QString fixture(const QString& name)
{
    return QStringLiteral(TEST_DATA_DIR "/fixtures/window/") + name;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray iniWith(const QByteArray& tag)
{
    return "[violacao]\n1=" + tag + "-viol\n2=(RESERVADO)\n[timers]\n1=1\n2=0\n[ancora]\n1=12\npadrao=70\n"
           "[reacao]\n1=r\n[automacao]\n1=a\n[validacao]\n1=v\n"
           "[modo seguro sensores]\n1=sensor " + tag + "\n[modo seguro atuadores]\n1=atuador\n2=sirene\n";
}

// A .mcr of n whole records (numbers and siglas 1, 2, ...) and the first cut bytes of one more.
QByteArray mcrCortado(int n, int cortados)
{
    QByteArray data(369, '\0');
    data[0] = char(0x34);
    data[1] = char(0x08);
    data.replace(4, 19, "2019/05/31 14:02:00");
    data.replace(23, 5, "Velho");
    for (int i = 0; i <= n; ++i) {
        QByteArray r(2036, '\0');
        r[0] = char(i + 1);
        r[4] = 1;
        r[5] = 'A';
        r[46] = 1;
        r[47] = char('1' + i);
        r[51] = 1;
        r[120] = 121;
        r[124] = 81;
        data += i < n ? r : r.left(cortados);
    }
    return data;
}

QStringList infoLines(MainWindow& w)
{
    QStringList l;
    auto* lista = w.findChild<QListWidget*>(QStringLiteral("lstMacroInfos"));
    for (int i = 0; i < lista->count(); ++i)
        l << lista->item(i)->text();
    return l;
}

QAction* action(MainWindow& w, const char* name)
{
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

QList<QLabel*> statusLabels(MainWindow& w)
{
    return w.statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

int edgeCount(GraphWidget* g)
{
    int n = 0;
    for (QGraphicsItem* i : g->graphScene()->items()) {
        if (dynamic_cast<Edge*>(i))
            ++n;
    }
    return n;
}

void setSavedLanguage(const QString& code)
{
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("Zqt"));
    s.remove(QString());
    if (!code.isNull())
        s.setValue(QStringLiteral("MainWindow/locale"), code);
    s.sync();
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    QString copy(const QString& name)
    {
        const QString destino = work.filePath(name);
        QFile::remove(destino);
        QFile::copy(fixture(name), destino);
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
        return destino;
    }

private slots:
    void initTestCase();
    void init();
    void firstStart();
    void storedGeometryOnScreen_data();
    void storedGeometryOnScreen();
    void missingOptionFile();
    void readOptionList_data();
    void readOptionList();
    void optionFileByLanguage_data();
    void optionFileByLanguage();
    void languageSwitch();
    void startupLanguage_data();
    void startupLanguage();
    void lastDirIsPerUser();
    void openMcx();
    void openMcrBySuffix_data();
    void openMcrBySuffix();
    void statusBar();
    void forbiddenCharsOnOpen_data();
    void forbiddenCharsOnOpen();
    void badTagsNameLaterMacro();
    void closeAsksAboutChanges();
    void saveMcrGroupGoesThroughSaveAs();
    void saveAsMcrNameWritesMcx();
    void cutMcrSaysAndAsks();
    void newMacro();
    void description();
    void devComments();
    void repeatedNumbersAndSiglas();
    void notRegularFileRefused_data();
    void notRegularFileRefused();
};

void tst_MainWindow::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(QDir::setCurrent(work.path()));
    QVERIFY(writeFile(work.filePath("zqt.ini"), iniWith("pt")));
    for (const char* l : { "en", "es", "de", "fr" })
        QVERIFY(writeFile(work.filePath(QStringLiteral("zqt-%1.ini").arg(QLatin1String(l))), iniWith(l)));
    QCOMPARE(AnchorLimits::instance().defaultRadius(), 70);
}

void tst_MainWindow::init()
{
    // Portuguese, the texts' own language, unless a test says otherwise.
    setSavedLanguage(QStringLiteral("pt"));
    setStartupLanguage(QString());
}

void tst_MainWindow::firstStart()
{
    setSavedLanguage(QString());
    ModalScript boxes;
    MainWindow w;
    QCOMPARE(w.size(), QSize(400, 400));
    QCOMPARE(w.pos(), QPoint(200, 200));
    QCOMPARE(w.language(), QStringLiteral("en"));
    QCOMPARE(w.getViolationOptions(), QStringList({ "en-viol", "(RESERVADO)" }));
    QCOMPARE(w.getSecureSensorOptions(), QStringList({ "sensor en" }));
    QCOMPARE(w.getSecureActuatorOptions(), QStringList({ "atuador", "sirene" }));
    QCOMPARE(w.getTimerOptions(), QStringList({ "1", "0" }));
    QCOMPARE(w.getAnchorOptions(), QStringList({ "12" }));
    QVERIFY(boxes.seen.isEmpty());

    QCOMPARE(w.windowTitle(), QStringLiteral("Zqt - Tessivane"));
    QCOMPARE(infoLines(w).size(), 3);
    QVERIFY(!w.openGroup());
    for (const char* a : { "actionSelectAll", "actionSaveGroup", "actionSaveGroupAs", "actionCloseGroup",
                           "actionDelete", "actionZoomMinus", "actionZoomPlus" })
        QVERIFY2(!action(w, a)->isEnabled(), a);
    QVERIFY(action(w, "actionNewMacro")->isEnabled());
    QVERIFY(!action(w, "actionDebug")->isVisible());
    QVERIFY(!w.findChild<QDockWidget*>(QStringLiteral("dockDebugInfo"))->isVisibleTo(&w));
    QCOMPARE(statusLabels(w).size(), 7);
    QCOMPARE(statusLabels(w).at(5)->text(), QStringLiteral("100%"));
    QCOMPARE(w.graphView(), w.centralWidget());
    QVERIFY(!action(w, "actionNewMacro")->icon().isNull());
    QVERIFY(!action(w, "actionShowGrid")->icon().isNull());
}

// A stored size and position that do not fit, or are absurd: the window lies wholly on the
// available screen, absurd sizes giving the default.
void tst_MainWindow::storedGeometryOnScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("expected");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QTest::newRow("larger than the screen") << QSize(100000, 100000) << QPoint(90000, -90000) << screen;
    QTest::newRow("INT_MIN") << QSize(INT_MIN, INT_MIN) << QPoint(INT_MIN, INT_MIN) << QSize(400, 400);
    QTest::newRow("negative") << QSize(-5, 300) << QPoint(-500, 50) << QSize(400, 400);
    QTest::newRow("INT_MAX") << QSize(INT_MAX, INT_MAX) << QPoint(INT_MAX, INT_MAX) << QSize(400, 400);
    QTest::newRow("off to the right") << QSize(300, 250) << QPoint(5000, 100) << QSize(300, 250);
}

void tst_MainWindow::storedGeometryOnScreen()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    QFETCH(QSize, expected);
    {
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("Zqt"));
        s.setValue(QStringLiteral("MainWindow/size"), size);
        s.setValue(QStringLiteral("MainWindow/pos"), pos);
    }
    ModalScript boxes;
    MainWindow w;
    QCOMPARE(w.size(), expected.expandedTo(w.minimumSize()));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect r(w.pos(), w.size());
    QVERIFY2(area.contains(r), qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y())));
}

void tst_MainWindow::missingOptionFile()
{
    QTemporaryDir vazio;
    QVERIFY(QDir::setCurrent(vazio.path()));
    ModalScript boxes;
    {
        MainWindow w;
        QVERIFY(w.getViolationOptions().isEmpty());
    }
    QVERIFY(QDir::setCurrent(work.path()));
    // Once for each load of the construction.
    QCOMPARE(boxes.titles(), QStringList({ QString::fromUtf8("Atenção!"), QString::fromUtf8("Atenção!") }));
    QCOMPARE(boxes.seen.at(0).texto, QString::fromUtf8("O arquivo de dados zqt.ini não foi encontrado."));
}

void tst_MainWindow::readOptionList_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QStringList>("list");

    QTest::newRow("order by id, empty left out") << QByteArray("3=C\n1=A\nx=B\n2=\n") << QStringList({ "A", "C" });
    QTest::newRow("numeric order") << QByteArray("10=dez\n2=dois\n1=um\n") << QStringList({ "um", "dois", "dez" });
    QTest::newRow("not positive") << QByteArray("0=zero\n-1=menos\n1=um\n") << QStringList({ "um" });
    QTest::newRow("unquoted comma") << QByteArray("1=a, b\n2=\"c, d\"\n") << QStringList({ "c, d" });
    QTest::newRow("reserved kept") << QByteArray("1=(reservado)\n2=x\n") << QStringList({ "(reservado)", "x" });
    QTest::newRow("accents") << QByteArray("1=Análise de âncora\n") << QStringList({ QString::fromUtf8("Análise de âncora") });
    QTest::newRow("empty group") << QByteArray() << QStringList();
}

void tst_MainWindow::readOptionList()
{
    QFETCH(QByteArray, group);
    QFETCH(QStringList, list);
    const QString path = work.filePath(QStringLiteral("lista.ini"));
    QVERIFY(writeFile(path, "[outro]\n1=nao\n[grupo]\n" + group));
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    QStringList lida { QStringLiteral("antes") };
    MainWindow::readOptionList(ini, QStringLiteral("grupo"), lida);
    QCOMPARE(lida, list);
}

void tst_MainWindow::optionFileByLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tag");
    QTest::newRow("es_AR") << "es_AR" << "es";
    QTest::newRow("pt_BR") << "pt_BR" << "pt";
    QTest::newRow("pt") << "pt" << "pt";
    QTest::newRow("de") << "de" << "de";
    QTest::newRow("fr") << "fr" << "fr";
    QTest::newRow("empty") << "" << "pt";
}

void tst_MainWindow::optionFileByLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, tag);
    setSavedLanguage(code);
    ModalScript boxes;
    MainWindow w;
    QCOMPARE(w.language(), code);
    QCOMPARE(w.getViolationOptions().value(0), tag + QStringLiteral("-viol"));
}

void tst_MainWindow::languageSwitch()
{
    setSavedLanguage(QStringLiteral("en"));
    ModalScript boxes;
    MainWindow w;
    w.setTitleSuffix(QStringLiteral(" - 4.2.3 "));
    w.show();
    QVERIFY(w.openGroupFile(copy(QStringLiteral("three.mcx"))));
    QCoreApplication::processEvents();

    // English, as the first start chose.
    QCOMPARE(action(w, "actionLoadGroup")->text(), QStringLiteral("&Load group"));

    // The same language again: nothing is reloaded.
    QVERIFY(writeFile(work.filePath("zqt-en.ini"), iniWith("en2")));
    action(w, "actionEnglish_2")->trigger();
    QCOMPARE(w.getViolationOptions().value(0), QStringLiteral("en-viol"));

    action(w, "actionPortugues")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(w.language(), QStringLiteral("pt"));
    QCOMPARE(w.getViolationOptions().value(0), QStringLiteral("pt-viol"));
    QCOMPARE(action(w, "actionLoadGroup")->text(), QStringLiteral("&Carregar grupo"));
    // The title keeps its suffix and the info list the group's data.
    QCOMPARE(w.windowTitle(), QStringLiteral("Zqt - Tessivane - 4.2.3 "));
    QCOMPARE(infoLines(w).value(0), QStringLiteral("Grupo de Macros: Entregas"));

    action(w, "actionEspanhol_2")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(action(w, "actionLoadGroup")->text(), QStringLiteral("&Cargar grupo"));
    QCOMPARE(infoLines(w).value(0), QStringLiteral("Grupo de macros: Entregas"));
    action(w, "actionDeutsche")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(action(w, "actionLoadGroup")->text(), QStringLiteral("Gruppe &laden"));
    action(w, "actionFrence")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(action(w, "actionLoadGroup")->text(), QStringLiteral("&Charger un groupe"));
    QCOMPARE(w.getViolationOptions().value(0), QStringLiteral("fr-viol"));
    QVERIFY(writeFile(work.filePath("zqt-en.ini"), iniWith("en")));

    // The language is saved when the window closes.
    w.close();
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("Zqt"));
    QCOMPARE(s.value(QStringLiteral("MainWindow/locale")).toString(), QStringLiteral("fr"));
}

// The language given with "-l" is the language of that run: it wins over the saved one and is
// not stored; one chosen in the menu meanwhile is.
void tst_MainWindow::startupLanguage_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("stored");
    const QStringList spanish { "&Archivo", "&Opciones", "A&yuda" };
    const QStringList portuguese { "&Arquivo", "&Opções", "&Ajuda" };
    QTest::newRow("-l es") << "es" << "" << spanish << "en";
    QTest::newRow("-l pt") << "pt" << "" << portuguese << "en";
    QTest::newRow("-l es_AR") << "es_AR" << "" << spanish << "en";
    QTest::newRow("without -l") << "" << "" << QStringList { "&File", "&Options", "&Help" } << "en";
    QTest::newRow("-l es, then Portuguese") << "es" << "actionPortugues" << portuguese << "pt";
    QTest::newRow("-l es, then Spanish") << "es" << "actionEspanhol_2" << spanish << "es";
}

void tst_MainWindow::startupLanguage()
{
    QFETCH(QString, given);
    QFETCH(QString, chosen);
    QFETCH(QStringList, menus);
    QFETCH(QString, stored);
    setSavedLanguage(QStringLiteral("en"));
    setStartupLanguage(given);
    ModalScript boxes;
    {
        MainWindow w;
        w.show();
        if (!chosen.isEmpty())
            action(w, qPrintable(chosen))->trigger();
        const auto titles = [&w]() {
            QStringList t;
            for (QAction* a : w.menuBar()->actions())
                if (a->menu())
                    t << a->menu()->title();
            return t;
        };
        // The language change the translators post arrives.
        QCoreApplication::processEvents();
        QCOMPARE(titles(), menus);
        QCOMPARE(w.language(), chosen.isEmpty() && !given.isEmpty() ? given : stored);
        w.close();
    }
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("Zqt"));
    QCOMPARE(s.value(QStringLiteral("MainWindow/locale")).toString(), stored);
    QVERIFY(boxes.seen.isEmpty());
}

void tst_MainWindow::lastDirIsPerUser()
{
    ModalScript boxes;
    MainWindow w;
    auto* temp = w.findChild<QSettings*>();
    QVERIFY(temp);
    const QString esperado = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Vorlak/zqttmp.ini");
    QCOMPARE(temp->fileName(), esperado);
    QVERIFY(!esperado.startsWith(QDir::tempPath() + QStringLiteral("/zqttmp")));
    QCOMPARE(temp->format(), QSettings::IniFormat);

    // The open command starts in "lastdir" and keeps the folder of the file chosen.
    temp->setValue(QStringLiteral("lastdir"), work.path());
    temp->sync();
    QTemporaryDir outra;
    const QString arquivo = outra.filePath(QStringLiteral("three.mcx"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("three.mcx")), arquivo));
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
    QString inicio;
    boxes.then([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        if (!dlg)
            return;
        inicio = dlg->directory().absolutePath();
        dlg->selectFile(arquivo);
        QMetaObject::invokeMethod(dlg, "accept");
    });
    action(w, "actionLoadGroup")->trigger();
    QCOMPARE(boxes.seen.value(0).classe, QStringLiteral("QFileDialog"));
    QCOMPARE(inicio, work.path());
    QVERIFY(w.openGroup());
    QCOMPARE(w.openGroup()->macroCount(), 3);
    QSettings noDisco(esperado, QSettings::IniFormat);
    QCOMPARE(noDisco.value(QStringLiteral("lastdir")).toString(), outra.path());
}

void tst_MainWindow::openMcx()
{
    ModalScript boxes;
    MainWindow w;
    const QString path = copy(QStringLiteral("three.mcx"));
    w.setFileToOpen(path);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.openGroup());
    QCOMPARE(w.openGroup()->macroCount(), 3);
    QCOMPARE(w.graphView()->nodeList().size(), 3);
    QCOMPARE(edgeCount(w.graphView()), 3);
    QCOMPARE(w.graphView()->findNode(QStringLiteral("CO"))->pos(), QPointF(300, 60));
    QCOMPARE(infoLines(w), QStringList({ "Grupo de Macros: Entregas", QString::fromUtf8("Data de Criação: 05/03/2024 08:09:10"),
                                         QString::fromUtf8("Descrição: Rota sul") }));
    QVERIFY(!action(w, "actionSaveGroup")->isEnabled());
    for (const char* a : { "actionSaveGroupAs", "actionCloseGroup", "actionDelete", "actionSelectAll",
                           "actionZoomPlus", "actionZoomMinus" })
        QVERIFY2(action(w, a)->isEnabled(), a);
    QVERIFY(action(w, "actionSelecao")->isChecked());
    QVERIFY(boxes.seen.isEmpty());
    // Opened once only.
    QVERIFY(readFile(path).contains('\n'));

    // Close group: nothing modified, no question.
    action(w, "actionCloseGroup")->trigger();
    QVERIFY(!w.openGroup());
    QCOMPARE(w.graphView()->nodeList().size(), 0);
    QCOMPARE(infoLines(w).value(0), QStringLiteral("Grupo de Macros: sem grupo"));
    QCOMPARE(infoLines(w).value(2), QString::fromUtf8("Descrição: (sem descrição)"));
    QVERIFY(!action(w, "actionCloseGroup")->isEnabled());
    QVERIFY(boxes.seen.isEmpty());
}

void tst_MainWindow::openMcrBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("mcr") << "old.mcr" << true;
    QTest::newRow("MCR goes to the mcx reader") << "old.MCR" << false;
}

void tst_MainWindow::openMcrBySuffix()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);

    // Header (version 2100, date, name) and one record with number 4, name "A", sigla "A".
    QByteArray data(369 + 2036, '\0');
    data[0] = char(0x34);
    data[1] = char(0x08);
    data.replace(4, 19, "2019/05/31 14:02:00");
    data.replace(23, 5, "Velho");
    const int r = 369;
    data[r] = 4;
    data[r + 4] = 1;
    data[r + 5] = 'A';
    data[r + 46] = 1;
    data[r + 47] = 'A';
    data[r + 51] = 1;
    data[r + 120] = 121;
    data[r + 124] = 81;
    const QString path = work.filePath(name);
    QVERIFY(writeFile(path, data));

    ModalScript boxes;
    MainWindow w;
    QCOMPARE(w.openGroupFile(path), opens);
    QCOMPARE(w.openGroup() != nullptr, opens);
    if (opens) {
        QVERIFY(boxes.seen.isEmpty());
        QCOMPARE(w.openGroup()->macroCount(), 1);
        QCOMPARE(w.graphView()->nodeList().size(), 1);
        QCOMPARE(infoLines(w).value(0), QStringLiteral("Grupo de Macros: Velho"));
        QCOMPARE(infoLines(w).value(1), QString::fromUtf8("Data de Criação: 31/05/2019 14:02:00"));
    } else {
        QCOMPARE(boxes.seen.last().texto, QString::fromUtf8("Não foi possível abrir o arquivo ") + path);
        QCoreApplication::processEvents();
        QCOMPARE(infoLines(w).value(0), QStringLiteral("Grupo de Macros: sem grupo"));
        QVERIFY(!action(w, "actionCloseGroup")->isEnabled());
        // Nothing is left that a later save could write over the file with.
        action(w, "actionSaveGroup")->trigger();
        action(w, "actionSaveGroupAs")->trigger();
    }
    QCOMPARE(readFile(path), data);
}

void tst_MainWindow::statusBar()
{
    ModalScript boxes;
    MainWindow w;
    QVERIFY(w.openGroupFile(copy(QStringLiteral("three.mcx"))));
    const QList<QLabel*> l = statusLabels(w);
    QVERIFY(!action(w, "actionSaveGroup")->isEnabled());

    emit w.graphView()->newPosition(QPoint(10, 20), QRectF(0, 0, 121.5, 81.5), QStringLiteral("CO"),
                                    QStringLiteral("COLETA"), QStringLiteral("2"));
    QCOMPARE(l.at(1)->text(), QStringLiteral("(10,20)"));
    QCOMPARE(l.at(2)->text(), QStringLiteral("81 x 121"));
    QCOMPARE(l.at(3)->text(), QStringLiteral("CO COLETA 2"));
    QVERIFY(w.openGroup()->isModified());
    QVERIFY(action(w, "actionSaveGroup")->isEnabled());

    emit w.graphView()->selectedItems(3);
    QCOMPARE(l.at(3)->text(), QStringLiteral("3 objetos selecionados"));
    emit w.graphView()->newPosition(QPoint(0, 0), QRectF(), QString(), QString(), QString());
    QVERIFY(l.at(1)->text().isEmpty());
    QVERIFY(l.at(2)->text().isEmpty());
    QVERIFY(l.at(3)->text().isEmpty());
    emit w.graphView()->newMouseClick(QPoint(7, 8));
    QCOMPARE(l.at(6)->text(), QStringLiteral("(7,8)"));
    QCOMPARE(l.at(5)->text(), QStringLiteral("100%"));
    QVERIFY(l.at(0)->text().isEmpty());

    // Delete: the selected boxes leave the graph and their macros the group.
    w.graphView()->findNode(QStringLiteral("CO"))->setSelected(true);
    action(w, "actionDelete")->trigger();
    QCOMPARE(w.openGroup()->macroCount(), 2);
    QVERIFY(!w.openGroup()->findMacroBySigla(QStringLiteral("CO")));
    QCOMPARE(edgeCount(w.graphView()), 1);

    // The window closes only after the question (discarded here).
    boxes.answer(QMessageBox::Discard);
    w.close();
    QCOMPARE(boxes.seen.size(), 1);
}

void tst_MainWindow::forbiddenCharsOnOpen_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("corrected") << true;
    QTest::newRow("kept") << false;
}

void tst_MainWindow::forbiddenCharsOnOpen()
{
    QFETCH(bool, yes);
    ModalScript boxes;
    boxes.answer(yes ? QMessageBox::Yes : QMessageBox::No);
    MainWindow w;
    QVERIFY(w.openGroupFile(copy(QStringLiteral("forbidden.mcx"))));
    QCOMPARE(boxes.seen.value(0).titulo, QStringLiteral("Caracteres Incompatíveis"));
    QCOMPARE(boxes.seen.value(0).texto,
             QString::fromUtf8("Foram encontrados os seguintes caracteres não autorizados:\n\n&, +, @\n\n"
                               "nas seguintes macros:\n\nPRIMEIRA ( & ,  + ,  @ )"));
    const Macro* m = w.openGroup()->findMacroBySigla(QStringLiteral("AB"));
    if (yes) {
        QCOMPARE(boxes.titles().value(1), QStringLiteral("Sucesso"));
        QCOMPARE(m->getForm().left(6), QByteArray("aEb c "));
        QCOMPARE(m->getConfirmation().left(4), QByteArray("ok$ "));
    } else {
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(m->getForm().left(6), QByteArray("a&b+c "));
    }
    // The correction is a change of the group, to be saved.
    QCOMPARE(w.openGroup()->isModified(), yes);
}

void tst_MainWindow::badTagsNameLaterMacro()
{
    ModalScript boxes;
    MainWindow w;
    QVERIFY(w.openGroupFile(copy(QStringLiteral("badtags.mcx"))));
    QVERIFY(boxes.seen.isEmpty());
    QVERIFY(!w.isMacroFormValid());
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.at(0).titulo, QStringLiteral("Erro!"));
    QCOMPARE(boxes.seen.at(0).texto, QString::fromUtf8("Arquivo inválido, necessário ajuste da tag na linha\n3 - SEGUNDA"));
}

void tst_MainWindow::closeAsksAboutChanges()
{
    ModalScript boxes;
    MainWindow w;
    w.show();
    QVERIFY(w.openGroupFile(copy(QStringLiteral("three.mcx"))));
    w.openGroup()->setModified(true);

    boxes.answer(QMessageBox::Cancel);
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(boxes.seen.value(0).texto, QString::fromUtf8("Ocorreram mudanças nas macros, deseja salvar\nestas alterações?"));

    // Save for a group that was read from a file writes it back and lets the window close.
    const QString path = w.openGroup()->getFilePath();
    QVERIFY(writeFile(path, "{}"));
    boxes.answer(QMessageBox::Save);
    QVERIFY(w.close());
    QCOMPARE(boxes.seen.size(), 2);
    QVERIFY(readFile(path).startsWith("{\"header\""));
}

void tst_MainWindow::saveMcrGroupGoesThroughSaveAs()
{
    QByteArray data(369, '\0');
    data[0] = char(0x34);
    data[1] = char(0x08);
    data.replace(23, 5, "Velho");
    const QString path = work.filePath(QStringLiteral("keep.mcr"));
    QVERIFY(writeFile(path, data));

    ModalScript boxes;
    MainWindow w;
    QVERIFY(w.openGroupFile(path));
    w.openGroup()->setModified(true);
    action(w, "actionSaveGroup")->trigger();
    QCOMPARE(boxes.seen.size(), 2);
    QVERIFY(boxes.seen.at(0).texto.contains(QStringLiteral("MCX")));
    QCOMPARE(boxes.seen.at(1).classe, QStringLiteral("dlgGroup"));
    QCOMPARE(readFile(path), data);
    QVERIFY(w.openGroup()->isModified());
}

void tst_MainWindow::saveAsMcrNameWritesMcx()
{
    ModalScript boxes;
    MainWindow w;
    QVERIFY(w.openGroupFile(copy(QStringLiteral("three.mcx"))));
    QTemporaryDir destino;
    const QString pedido = destino.filePath(QStringLiteral("novo.mcr"));
    boxes.then([](QWidget* dlg) {
        QCOMPARE(dlg->findChild<QLineEdit*>(QStringLiteral("qleName"))->text(), QStringLiteral("Entregas"));
        QMetaObject::invokeMethod(dlg, "accept");
    });
    boxes.then([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        dlg->selectFile(pedido);
        QMetaObject::invokeMethod(dlg, "accept");
    });
    action(w, "actionSaveGroupAs")->trigger();
    // The old layout is read only: the notice, then the group written as .mcx beside it.
    QCOMPARE(boxes.seen.size(), 3);
    QVERIFY(boxes.seen.at(2).texto.contains(QStringLiteral("MCX")));
    QVERIFY(!QFile::exists(pedido));
    const QString gravado = destino.filePath(QStringLiteral("novo.mcx"));
    QVERIFY(readFile(gravado).startsWith("{\"header\""));
    QCOMPARE(w.openGroup()->getFilePath(), gravado);
}

// A .mcr that ends inside a record: its whole records are shown with a box that names the file
// and the bytes left unread; saving asks first, and No writes nothing.
void tst_MainWindow::cutMcrSaysAndAsks()
{
    QTemporaryDir pasta;
    const QString path = pasta.filePath(QStringLiteral("cortado.mcr"));
    const QByteArray data = mcrCortado(2, 1000);
    QVERIFY(writeFile(path, data));

    ModalScript boxes;
    MainWindow w;
    QVERIFY(w.openGroupFile(path));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.at(0).titulo, QString::fromUtf8("Atenção!"));
    QCOMPARE(boxes.seen.at(0).texto, QString::fromUtf8("O arquivo %1 termina no meio de uma macro: 1000 bytes do fim "
                                                       "não foram lidos.")
                                         .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(w.openGroup()->macroCount(), 2);
    QCOMPARE(w.graphView()->nodeList().size(), 2);
    QVERIFY(w.openGroup()->findMacroBySigla(QStringLiteral("2")));

    // Save: the format notice, then the question; No (also Escape) writes nothing.
    w.openGroup()->setModified(true);
    boxes.seen.clear();
    action(w, "actionSaveGroup")->trigger();
    QCOMPARE(boxes.seen.size(), 2);
    QVERIFY(boxes.seen.at(0).texto.contains(QStringLiteral("MCX")));
    QCOMPARE(boxes.seen.at(1).titulo, QString::fromUtf8("Atenção!"));
    QVERIFY(boxes.seen.at(1).texto.contains(QStringLiteral("1000 bytes")));
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("cortado.mcr")});
    QCOMPARE(readFile(path), data);
    QVERIFY(w.openGroup()->isModified());

    // Closing asks to save; Save leads to the same question, and No keeps the window open.
    boxes.seen.clear();
    boxes.answer(QMessageBox::Save);
    QVERIFY(!w.close());
    QCOMPARE(boxes.seen.size(), 3);
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("cortado.mcr")});

    // Yes goes on to the name and the file: the whole records are written as .mcx.
    boxes.seen.clear();
    boxes.then([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
    boxes.answer(QMessageBox::Yes);
    boxes.then([](QWidget* dlg) { QMetaObject::invokeMethod(dlg, "accept"); });
    const QString gravado = pasta.filePath(QStringLiteral("Velho.mcx"));
    boxes.then([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        dlg->selectFile(gravado);
        QMetaObject::invokeMethod(dlg, "accept");
    });
    action(w, "actionSaveGroup")->trigger();
    QCOMPARE(boxes.seen.size(), 4);
    const QJsonArray macros = QJsonDocument::fromJson(readFile(gravado)).object().value("macros").toArray();
    QCOMPARE(macros.size(), 2);
    QCOMPARE(readFile(path), data);
    // Once saved, the group no longer asks.
    boxes.seen.clear();
    w.openGroup()->setModified(true);
    action(w, "actionSaveGroup")->trigger();
    QVERIFY(boxes.seen.isEmpty());
}

void tst_MainWindow::newMacro()
{
    ModalScript boxes;
    MainWindow w;
    w.show();
    QVERIFY(w.openGroupFile(copy(QStringLiteral("three.mcx"))));
    auto preencher = [](const QString& numero, const QString& sigla) {
        return [numero, sigla](QWidget* dlg) {
            dlg->findChild<QLineEdit*>(QStringLiteral("edtNumber"))->setText(numero);
            dlg->findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(QStringLiteral("Nova"));
            dlg->findChild<QLineEdit*>(QStringLiteral("edtSigla"))->setText(sigla);
            dlg->findChild<QComboBox*>(QStringLiteral("cbxType"))->setCurrentIndex(2);
            QTimer::singleShot(0, dlg->findChild<QPushButton*>(QStringLiteral("btnInsert")), &QPushButton::click);
        };
    };
    // A number that exists is refused and the dialog stays; a new one is added.
    boxes.then(preencher(QStringLiteral("2"), QStringLiteral("NV")));
    boxes.then([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
    boxes.then(preencher(QStringLiteral("9"), QStringLiteral("NV")));
    action(w, "actionNewMacro")->trigger();
    // The dialog was answered twice: refused first, then accepted.
    QCOMPARE(boxes.seen.value(1).texto, QString::fromUtf8("O número da macro já existe."));
    const Macro* m = w.openGroup()->findMacroById(QStringLiteral("9"));
    QVERIFY(m);
    QCOMPARE(m->getName(), QStringLiteral("NOVA"));
    QCOMPARE(m->getType(), 1);
    QCOMPARE(m->getShortcut(), QStringLiteral("0"));
    QCOMPARE(m->getAnchorRadius(), quint16(70));
    QVERIFY(w.graphView()->findNode(QStringLiteral("NV")));
    QVERIFY(w.openGroup()->isModified());
    QVERIFY(action(w, "actionSaveGroup")->isEnabled());

    boxes.answer(QMessageBox::Discard);
    w.close();
}

void tst_MainWindow::description()
{
    ModalScript boxes;
    MainWindow w;
    QVERIFY(w.openGroupFile(copy(QStringLiteral("three.mcx"))));
    boxes.then([](QWidget* dlg) {
        auto* edt = dlg->findChild<QLineEdit*>(QStringLiteral("edtDescription"));
        QCOMPARE(edt->text(), QStringLiteral("Rota sul"));
        edt->setText(QStringLiteral("Rota norte"));
        dlg->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    auto* lista = w.findChild<QListWidget*>(QStringLiteral("lstMacroInfos"));
    emit lista->clicked(lista->model()->index(1, 0));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(w.openGroup()->getDescription(), QStringLiteral("Rota norte"));
    QCOMPARE(infoLines(w).value(2), QString::fromUtf8("Descrição: Rota norte"));
    w.openGroup()->setModified(false);
}

void tst_MainWindow::devComments()
{
    ModalScript boxes;
    MainWindow w;
    QTest::keyClick(&w, Qt::Key_F12);
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.at(0).titulo, QStringLiteral("Dev Comments"));
    QCOMPARE(boxes.seen.at(0).texto, QStringLiteral("Last updated - 16/Abr/2018"));
}

// Two macros of number 5 and two of sigla AB: announced on opening, and each keeps its own box,
// configuration, links and deletion.
void tst_MainWindow::repeatedNumbersAndSiglas()
{
    ModalScript boxes;
    MainWindow w;
    w.resize(1200, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString path = copy(QStringLiteral("repeated.mcx"));
    QVERIFY(w.openGroupFile(path));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.last().titulo, QString::fromUtf8("Atenção!"));
    QCOMPARE(boxes.seen.last().texto, QString::fromUtf8("O arquivo contém macros repetidas.\nNúmeros repetidos: 5\n"
                                                        "Siglas repetidas: \"AB\""));

    Group* g = w.openGroup();
    GraphWidget* view = w.graphView();
    const QList<Macro*> macros = g->getMacros();
    QCOMPARE(macros.size(), 3);
    QCOMPARE(view->nodeList().size(), 3);
    for (Macro* m : macros) {
        QVERIFY(view->findNode(m));
        QCOMPARE(view->findNode(m)->pos(), QPointF(m->getPosition()));
        QCOMPARE(view->findNode(m)->getL3(), m->getName());
    }
    QCOMPARE(view->findNode(macros.at(2))->rect(), QRectF(0, 0, 150, 90));

    // A double click on the second box of number 5 opens that macro.
    view->setGrid(false);
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    QString aberta;
    boxes.then([&aberta](QWidget* d) {
        aberta = d->findChild<QLineEdit*>(QStringLiteral("edtName"))->text();
        static_cast<QDialog*>(d)->reject();
    });
    QWidget* vp = view->viewport();
    const QPoint segunda = view->mapFromScene(QPointF(360, 100));
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, segunda);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, segunda);
    QCOMPARE(view->getCurrentNode(), view->findNode(macros.at(1)));
    QMouseEvent duplo(QEvent::MouseButtonDblClick, segunda, vp->mapToGlobal(segunda), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &duplo);
    QCOMPARE(aberta, QStringLiteral("SEGUNDA"));
    QCOMPARE(boxes.seen.size(), 2);

    // Saved: every box where it was, every link with the macro it names.
    QVERIFY(!g->renumberFlows());
    const QString saida = work.filePath(QStringLiteral("repeated_saved.mcx"));
    QVERIFY(g->saveAs(saida));
    const QJsonArray salvas = QJsonDocument::fromJson(readFile(saida)).object().value("macros").toArray();
    QCOMPARE(salvas.size(), 3);
    const QList<QPoint> posicoes { QPoint(60, 60), QPoint(300, 60), QPoint(60, 300) };
    for (int i = 0; i < 3; ++i) {
        const QJsonObject p = salvas.at(i).toObject().value("position").toObject();
        QCOMPARE(QPoint(p.value("x").toInt(), p.value("y").toInt()), posicoes.at(i));
    }
    QCOMPARE(salvas.at(2).toObject().value("dimensions").toObject().value("width").toInt(), 150);
    QCOMPARE(salvas.at(0).toObject().value("fluxoMacros").toArray().at(0).toObject().value("idMacro").toInt(), 7);
    QCOMPARE(salvas.at(2).toObject().value("fluxoMacros").toArray().at(0).toObject().value("idMacro").toInt(), 5);

    // The second macro of sigla AB renamed: the link that holds its number follows it.
    boxes.then([](QWidget* d) {
        d->findChild<QLineEdit*>(QStringLiteral("edtSigla"))->setText(QStringLiteral("EF"));
        d->findChild<QPushButton*>(QStringLiteral("btnInsert"))->click();
    });
    const QPoint terceira = view->mapFromScene(QPointF(135, 345));
    view->deselectAll();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, terceira);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, terceira);
    QMouseEvent outro(QEvent::MouseButtonDblClick, terceira, vp->mapToGlobal(terceira), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &outro);
    QCOMPARE(boxes.seen.size(), 3);
    QCOMPARE(macros.at(2)->getSigla(), QStringLiteral("EF"));
    QCOMPARE(macros.at(0)->getSigla(), QStringLiteral("AB"));
    QCOMPARE(macros.at(0)->getFlowSiglas(), QStringList { "EF" });
    QCOMPARE(macros.at(0)->getFlowNumbers(), QList<quint16> { 7 });
    QVERIFY(!g->renumberFlows());

    // Opened again: deleting the second box of sigla AB deletes that macro, not the first one.
    QVERIFY(w.openGroupFile(copy(QStringLiteral("repeated.mcx"))));
    QCOMPARE(boxes.seen.size(), 4);
    g = w.openGroup();
    Macro* segundaAB = g->getMacros().at(2);
    view->deselectAll();
    view->findNode(segundaAB)->setMarked(true);
    action(w, "actionDelete")->trigger();
    QCOMPARE(g->macroCount(), 2);
    QCOMPARE(g->getMacros().at(0)->getName(), QStringLiteral("PRIMEIRA"));
    QCOMPARE(g->getMacros().at(1)->getName(), QStringLiteral("SEGUNDA"));
    QCOMPARE(view->nodeList().size(), 2);
    QCOMPARE(view->findNode(g->getMacros().at(0))->pos(), QPointF(60, 60));
    QCOMPARE(boxes.seen.size(), 4);
}

void tst_MainWindow::notRegularFileRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fifo");
    QTest::newRow("FIFO named .mcx") << work.filePath(QStringLiteral("fila.mcx")) << true;
    QTest::newRow("FIFO named .mcr") << work.filePath(QStringLiteral("fila.mcr")) << true;
    QTest::newRow("device") << QStringLiteral("/dev/null") << false;
}

// A FIFO would block the read: such paths are refused at once with the open error.
void tst_MainWindow::notRegularFileRefused()
{
    QFETCH(QString, path);
    QFETCH(bool, fifo);
    if (fifo) {
        QFile::remove(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    ModalScript boxes;
    MainWindow w;
    QVERIFY(!w.openGroupFile(path));
    QVERIFY(!w.openGroup());
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.last().texto, QString::fromUtf8("Não foi possível abrir o arquivo ") + path);
    if (fifo)
        QVERIFY(QFile::remove(path));
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
