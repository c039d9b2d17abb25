#include "core/regiaoidioma.h"

RegiaoIdioma* RegiaoIdioma::instance()
{
    // Never destroyed: it outlives every main window of the process.
    static RegiaoIdioma* const holder = new RegiaoIdioma();
    return holder;
}
