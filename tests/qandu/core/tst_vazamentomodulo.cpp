// The leak check of the sanitizer build judges the program's own code: a block kept by a
// library unloaded before the check (the X platform's GL driver is) is named by its module
// and kept out of the verdict when the module is a GL driver, while a block our own code
// leaks still fails the run, its function named. Each case runs in a child process of this
// program, with only the suppressions built into it, as qandu runs.
#include <QtTest>
#include <QProcess>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
#define COM_VERIFICACAO_DE_VAZAMENTOS 1
#endif

namespace {

// Loads the module, lets it keep its block and unloads it, as the GL integration does.
int filhoModulo()
{
    void* m = dlopen(FUGA_DRI_LIB, RTLD_NOW | RTLD_LOCAL);
    if (!m) {
        std::fprintf(stderr, "dlopen: %s\n", dlerror());
        return 3;
    }
    auto fuga = reinterpret_cast<void (*)()>(dlsym(m, "fugaModulo"));
    if (!fuga)
        return 4;
    fuga();
    dlclose(m);
    return 0;
}

__attribute__((noinline)) void vazarBlocoProprio()
{
    void* volatile p = std::malloc(128);
    static_cast<char*>(p)[0] = 1;
    p = nullptr;
}

int filhoProprio()
{
    vazarBlocoProprio();
    return 0;
}

struct Execucao
{
    int codigo = -1;
    QByteArray erro;
};

Execucao executar(const QString& modo)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1"));
    env.remove(QStringLiteral("LSAN_OPTIONS"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {modo});
    Execucao e;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    e.erro = p.readAllStandardError();
    return e;
}

} // namespace

class tst_vazamentomodulo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef COM_VERIFICACAO_DE_VAZAMENTOS
        QSKIP("sem o verificador de vazamentos");
#endif
    }

    void moduloDescarregadoDeDriver()
    {
        const Execucao e = executar(QStringLiteral("--filho-modulo"));
        QVERIFY2(e.codigo == 0, e.erro.constData());
        QVERIFY2(!e.erro.contains("Sanitizer"), e.erro.constData());
    }

    void vazamentoProprio()
    {
        const Execucao e = executar(QStringLiteral("--filho-proprio"));
        QVERIFY2(e.codigo != 0, e.erro.constData());
        QVERIFY2(e.erro.contains("LeakSanitizer: detected memory leaks"), e.erro.constData());
        QVERIFY2(e.erro.contains("Direct leak of 128 byte(s)"), e.erro.constData());
        QVERIFY2(e.erro.contains("vazarBlocoProprio"), e.erro.constData());
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--filho-modulo") == 0)
        return filhoModulo();
    if (argc == 2 && std::strcmp(argv[1], "--filho-proprio") == 0)
        return filhoProprio();
    QCoreApplication app(argc, argv);
    tst_vazamentomodulo t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_vazamentomodulo.moc"
