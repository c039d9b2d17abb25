#include "platform/sinalsonoro.h"

#include <QApplication>

namespace {
SinalSonoro::Tocador& tocadorAtual()
{
    static SinalSonoro::Tocador t;
    return t;
}
} // namespace

void SinalSonoro::tocar()
{
    if (tocadorAtual())
        tocadorAtual()();
    else
        QApplication::beep();
}

void SinalSonoro::setTocador(Tocador tocador)
{
    tocadorAtual() = std::move(tocador);
}
