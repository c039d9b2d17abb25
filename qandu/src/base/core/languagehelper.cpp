#include "core/languagehelper.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

LanguageHelper::LanguageHelper(const QString& diretorio, const QString& prefixo)
    : diretorioTraducoes(diretorio), prefixoArquivo(prefixo)
{
}

QLocale LanguageHelper::supportedLocale(const QLocale& locale)
{
    const QString nome = locale.name();
    if (nome.startsWith(QLatin1String("en")))
        return QLocale(QStringLiteral("en_GB"));
    if (nome.startsWith(QLatin1String("es")))
        return QLocale(QStringLiteral("es_AR"));
    return QLocale(QStringLiteral("pt_BR"));
}

bool LanguageHelper::installTranslators(const QLocale& locale)
{
    bool ok = true;

    // Owned by the application; translators are never removed.
    auto* programa = new QTranslator(QCoreApplication::instance());
    if (programa->load(prefixoArquivo + QLatin1Char('_') + locale.name(), diretorioTraducoes))
        QCoreApplication::installTranslator(programa);
    else {
        delete programa;
        ok = false;
    }

    auto* toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QStringLiteral("qt_") + locale.name(), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else {
        delete toolkit;
        ok = false;
    }
    return ok;
}
