// A module built under a GL driver's file name, loaded and unloaded by the leak test: it
// keeps a block past the process's end, as the system's GL driver does.
#include <cstdlib>

namespace {
void* guardado = nullptr;
}

extern "C" __attribute__((visibility("default"))) void fugaModulo()
{
    guardado = std::realloc(nullptr, 128);
}
