#ifndef SOBXVFB_H
#define SOBXVFB_H

// Tests of the web engine need a display: the program runs itself again under xvfb-run.

#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace sobxvfb {

// Under xvfb-run already: returns at once with true. Otherwise runs the program again
// under it and returns false only when that could not start.
inline bool garantir(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QANDU_SOB_XVFB"))
        return true;
    qputenv("QANDU_SOB_XVFB", "1");
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The web engine, D-Bus and fontconfig keep allocations of their own past exit under X.
    qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":detect_leaks=0");
    std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a")};
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
    std::fprintf(stderr, "xvfb-run: %s\n", std::strerror(errno));
    return false;
}

} // namespace sobxvfb

#endif // SOBXVFB_H
