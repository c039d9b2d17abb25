#ifndef SOBXVFB_H
#define SOBXVFB_H

// Tests of the web engine need a display: the program runs itself again under xvfb-run.

#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace sobxvfb {

// Under xvfb-run already: returns at once with true. Otherwise runs the program again
// under it (with the screen given as "WxHxD", else xvfb-run's own) and returns false only
// when that could not start.
inline bool garantir(int argc, char** argv, const char* tela = nullptr)
{
    if (qEnvironmentVariableIsSet("QANDU_SOB_XVFB"))
        return true;
    qputenv("QANDU_SOB_XVFB", "1");
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The web engine, D-Bus and fontconfig keep allocations of their own past exit under X.
    qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":detect_leaks=0");
    std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a")};
    std::vector<char> servidor;
    if (tela) {
        const char prefixo[] = "-screen 0 ";
        servidor.assign(prefixo, prefixo + sizeof(prefixo) - 1);
        servidor.insert(servidor.end(), tela, tela + std::strlen(tela) + 1);
        args.push_back(const_cast<char*>("-s"));
        args.push_back(servidor.data());
    }
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    // The X server outlives the test by a moment: it keeps none of the runner's files (locks).
    for (int fd = 3; fd < 1024; ++fd)
        if (const int marcas = fcntl(fd, F_GETFD); marcas >= 0)
            fcntl(fd, F_SETFD, marcas | FD_CLOEXEC);
    execvp("xvfb-run", args.data());
    std::fprintf(stderr, "xvfb-run: %s\n", std::strerror(errno));
    return false;
}

// Under xvfb-run already: returns -1 at once. Otherwise runs the program under it once per
// screen ("WxHxD"), one run after the other, and returns the status to exit with: 0 when
// every run passed.
inline int emCadaTela(int argc, char** argv, std::initializer_list<const char*> telas)
{
    if (qEnvironmentVariableIsSet("QANDU_SOB_XVFB"))
        return -1;
    int falhas = 0;
    for (const char* tela : telas) {
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t filho = fork();
        if (filho < 0)
            return 1;
        if (filho == 0) {
            garantir(argc, argv, tela);
            _exit(127);
        }
        int estado = 0;
        while (waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            std::fprintf(stderr, "screen %s: failed\n", tela);
            ++falhas;
        }
    }
    return falhas ? 1 : 0;
}

} // namespace sobxvfb

#endif // SOBXVFB_H
