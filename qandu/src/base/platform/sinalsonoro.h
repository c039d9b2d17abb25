#ifndef SINALSONORO_H
#define SINALSONORO_H

#include <functional>

// The system beep that goes with an error box. The call can be replaced (tests
// count the beeps: the offscreen platform has no bell).
class SinalSonoro
{
public:
    using Tocador = std::function<void()>;

    static void tocar();
    // Replacement; an empty function brings QApplication::beep back.
    static void setTocador(Tocador tocador);
};

#endif
