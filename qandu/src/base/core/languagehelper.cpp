#include "core/languagehelper.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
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

namespace {

// The translators of the language in use; a restart into another language replaces them.
QPointer<QTranslator> tradutorPrograma;
QPointer<QTranslator> tradutorToolkit;

void substituir(QPointer<QTranslator>& atual, QTranslator* novo)
{
    if (atual) {
        QCoreApplication::removeTranslator(atual);
        delete atual;
    }
    atual = novo;
    if (novo)
        QCoreApplication::installTranslator(novo);
}

} // namespace

bool LanguageHelper::installTranslators(const QLocale& locale)
{
    bool ok = true;

    auto* programa = new QTranslator(QCoreApplication::instance());
    if (!programa->load(prefixoArquivo + QLatin1Char('_') + locale.name(), diretorioTraducoes)) {
        delete programa;
        programa = nullptr;
        ok = false;
    }
    substituir(tradutorPrograma, programa);

    auto* toolkit = new QTranslator(QCoreApplication::instance());
    if (!toolkit->load(QStringLiteral("qt_") + locale.name(), QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        delete toolkit;
        toolkit = nullptr;
        ok = false;
    }
    substituir(tradutorToolkit, toolkit);
    return ok;
}
