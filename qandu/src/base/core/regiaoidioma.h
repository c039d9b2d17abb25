#ifndef REGIAOIDIOMA_H
#define REGIAOIDIOMA_H

#include <QString>

#include "core/idioma.h"

// Process-wide holder of the chosen interface language and time zone; created on first
// use and kept until the process ends. It reads, stores and sends nothing by itself.
class RegiaoIdioma
{
public:
    static RegiaoIdioma* instance();

    void setIdioma(Idioma idioma) { this->idioma = idioma; }
    Idioma getIdioma() const { return idioma; }
    Idioma& getIdiomaRef() { return idioma; }

    // An empty id stands for the default zone of the login.
    void setTimeZone(const QString& timeZone) { this->timeZone = timeZone; }
    QString getTimeZone() const { return timeZone; }

private:
    RegiaoIdioma() = default;
    RegiaoIdioma(const RegiaoIdioma&) = delete;
    RegiaoIdioma& operator=(const RegiaoIdioma&) = delete;

    // The system language until the login configuration or the operator chooses one.
    Idioma idioma{1, QString(), QString()};
    QString timeZone;
};

#endif // REGIAOIDIOMA_H
