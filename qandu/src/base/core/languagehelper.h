#ifndef LANGUAGEHELPER_H
#define LANGUAGEHELPER_H

#include <QLocale>
#include <QString>

// Maps a locale onto one of the interface languages and installs its translators in place of
// those of the language used before.
class LanguageHelper
{
public:
    LanguageHelper() = default;
    LanguageHelper(const QString& diretorio, const QString& prefixo);

    static QLocale supportedLocale(const QLocale& locale);
    bool installTranslators(const QLocale& locale);

private:
    QString diretorioTraducoes;
    QString prefixoArquivo;
};

#endif
