#ifndef CAMINHOPROGRAMAS_H
#define CAMINHOPROGRAMAS_H

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

// A search path (PATH) that holds only the given stand-in programs, shell scripts named
// by their keys, while the object lives. Scripts call other programs by full path.
class CaminhoProgramas
{
public:
    explicit CaminhoProgramas(const QMap<QString, QByteArray>& programas = {}) : antes(qgetenv("PATH"))
    {
        for (auto it = programas.cbegin(); it != programas.cend(); ++it) {
            QFile script(pasta.filePath(it.key()));
            if (script.open(QIODevice::WriteOnly))
                script.write("#!/bin/sh\n" + it.value() + '\n');
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(pasta.path()));
    }
    ~CaminhoProgramas() { qputenv("PATH", antes); }
    CaminhoProgramas(const CaminhoProgramas&) = delete;
    CaminhoProgramas& operator=(const CaminhoProgramas&) = delete;

    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }

    // A stand-in that writes its pid beside itself and stays open, as a browser left running.
    static QByteArray aberto() { return QByteArrayLiteral("echo $$ > \"$0.pid\"\nexec /bin/sleep 60"); }

    // The pid the stand-in `nome` wrote with aberto(), 0 when none.
    pid_t pidGravado(const QString& nome) const
    {
        QFile arquivoPid(arquivo(nome + QStringLiteral(".pid")));
        return arquivoPid.open(QIODevice::ReadOnly) ? arquivoPid.readAll().trimmed().toInt() : 0;
    }

    // Whether the process still ran; one still running is killed.
    static bool vivoEncerrado(pid_t pid)
    {
        const bool vivo = ::kill(pid, 0) == 0;
        if (vivo)
            ::kill(pid, SIGKILL);
        return vivo;
    }

    // Whether the process ends (asked to by its owner going) within ms, the event loop
    // running meanwhile so that it is reaped; one still running then is killed.
    static bool encerrado(pid_t pid, int ms = 10000)
    {
        return QTest::qWaitFor([pid] { return ::kill(pid, 0) != 0; }, ms) || !vivoEncerrado(pid);
    }

    // Rows for a missing or failing desktop handler: column "xdgOpen", the stand-in's
    // script or empty for none. Its program map is semProgramas(xdgOpen).
    static void linhasSemProgramas()
    {
        QTest::addColumn<QByteArray>("xdgOpen");
        QTest::newRow("sem xdg-open") << QByteArray();
        QTest::newRow("xdg-open falha") << QByteArray("exit 3");
    }
    static QMap<QString, QByteArray> semProgramas(const QByteArray& xdgOpen)
    {
        return xdgOpen.isEmpty() ? QMap<QString, QByteArray>() : QMap<QString, QByteArray>{{"xdg-open", xdgOpen}};
    }

    // Rows for a browser that ends by itself or is still open at exit: columns "navegador"
    // (the stand-in's script) and "termina".
    static void linhasNavegador()
    {
        QTest::addColumn<QByteArray>("navegador");
        QTest::addColumn<bool>("termina");
        QTest::newRow("fecha") << QByteArray("exit 0") << true;
        QTest::newRow("aberto na saida") << aberto() << false;
    }

private:
    QTemporaryDir pasta;
    QByteArray antes;
};

#endif
