#include "core/idioma.h"

Idioma::Idioma()
{
}

Idioma::Idioma(uint16_t idioid, const QString& idilocale, const QString& idinome)
    : idioid(idioid),
      idilocale(idilocale),
      idinome(idinome)
{
}

uint16_t Idioma::getIdEfetivo() const
{
    return getIdEfetivo(QLocale::system());
}

uint16_t Idioma::getIdEfetivo(const QLocale& sistema) const
{
    if (idioid != 1)
        return idioid;
    switch (sistema.language()) {
    case QLocale::English:
        return 4;
    case QLocale::Spanish:
        return 3;
    default:
        return 2;
    }
}
