#include "core/logger.h"
#include "core/resources.h"
#include "mainwindow/mainwindow.h"
#include "startup/startupoptions.h"
#include "startup/version.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

int main(int argc, char* argv[])
{
    registerResources();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zqt"));
    QApplication::setApplicationVersion(versionText());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zqt"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QCoreApplication::translate("main", "File to open"));
    const QCommandLineOption debugOption(QStringLiteral("d"), QCoreApplication::translate("main", "Enable debug logs"));
    parser.addOption(debugOption);
    const QCommandLineOption languageOption(
        QStringList { QStringLiteral("l"), QStringLiteral("locale") },
        QCoreApplication::translate("main", "Set application language to <language>."), QStringLiteral("language"));
    parser.addOption(languageOption);
    parser.process(app);

    const QStringList posicionais = parser.positionalArguments();
    const QString arquivo = posicionais.isEmpty() ? QString() : posicionais.first();
    setDebugMode(parser.isSet(debugOption));

    Logger::instance()->setFile(QStringLiteral("debug.log"));

    if (parser.isSet(languageOption))
        setStartupLanguage(parser.value(languageOption));
    const QString idioma = parser.isSet(languageOption) ? parser.value(languageOption) : QLocale::system().name();
    QTranslator tradutor;
    // zqt_pt_BR falls back to zqt_pt; an unknown language installs nothing.
    if (tradutor.load(QStringLiteral("zqt_") + idioma, QStringLiteral(":/translations"))) {
        app.installTranslator(&tradutor);
        qDebug().noquote() << "language" << idioma << "catalogue" << tradutor.filePath();
    } else {
        qDebug().noquote() << "language" << idioma << "no catalogue";
    }

    MainWindow janela;
    // The whole available area, placed on it, so the window is on screen also where it cannot be maximized.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        janela.setGeometry(tela->availableGeometry());
    janela.setFileToOpen(arquivo);

    QString sufixo = QStringLiteral(" - ") + versionText();
    if (isDebugMode())
        sufixo += QStringLiteral(" - Debug");
    janela.setTitleSuffix(sufixo);

    if (isDebugMode()) {
        janela.setGeometry(1600, 58, 800, 842);
        janela.showNormal();
        qDebug().noquote() << "dir " + QDir::currentPath();
    } else {
        janela.showMaximized();
    }
    return app.exec();
}
