#ifndef IDIOMA_H
#define IDIOMA_H

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <cstdint>

// A language offered by the service (table idioma); id 1 stands for the system language.
class Idioma
{
public:
    Idioma();
    Idioma(uint16_t idioid, const QString& idilocale, const QString& idinome);
    Idioma(const Idioma&) = default;
    Idioma(Idioma&&) = default;
    Idioma& operator=(const Idioma&) = default;
    Idioma& operator=(Idioma&&) = default;
    ~Idioma() = default;

    uint16_t getIdioid() const { return idioid; }
    QString getIdilocale() const { return idilocale; }
    QString getIdinome() const { return idinome; }

    uint16_t getId() const { return idioid; }
    QString getLocale() const { return idilocale; }
    QString getNome() const { return idinome; }

    void setId(uint16_t id) { idioid = id; }
    void setLocale(const QString& locale) { idilocale = locale; }
    void setNome(const QString& nome) { idinome = nome; }

    // Id to send to the service: 1 becomes the system language (4 English, 3 Spanish,
    // 2 any other); every other id is sent as it is.
    uint16_t getIdEfetivo() const;
    // The same, judged from the given locale instead of the system one.
    uint16_t getIdEfetivo(const QLocale& sistema) const;

    uint16_t idioid = 0;
    QString idilocale;
    QString idinome;
};

Q_DECLARE_METATYPE(Idioma)

#endif // IDIOMA_H
