#include "platform/processo.h"

#include <QFile>
#include <QList>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Value in kB of a "Nome:   1234 kB" line; -1 when absent or unreadable.
int64_t campoKb(const QList<QByteArray>& linhas, const QByteArray& nome)
{
    for (const QByteArray& linha : linhas) {
        if (!linha.startsWith(nome) || linha.size() <= nome.size() || linha.at(nome.size()) != ':')
            continue;
        QByteArray valor = linha.mid(nome.size() + 1).trimmed();
        if (valor.endsWith("kB"))
            valor.chop(2);
        bool ok = false;
        const qlonglong kb = valor.trimmed().toLongLong(&ok);
        return (ok && kb >= 0) ? kb : -1;
    }
    return -1;
}

int64_t msDeTimeval(const timeval& tv)
{
    return static_cast<int64_t>(tv.tv_sec) * 1000 + static_cast<int64_t>(tv.tv_usec) / 1000;
}

} // namespace

bool lerMemoriaStatus(const QByteArray& status, int64_t* residenteKb, int64_t* privadaKb)
{
    const QList<QByteArray> linhas = status.split('\n');
    const int64_t rss = campoKb(linhas, "VmRSS");
    int64_t privada = campoKb(linhas, "RssAnon");
    if (privada < 0)
        privada = campoKb(linhas, "VmData");
    if (residenteKb)
        *residenteKb = rss;
    if (privadaKb)
        *privadaKb = privada;
    return rss >= 0;
}

FigurasProcesso lerFigurasProcesso()
{
    FigurasProcesso f;

    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        lerMemoriaStatus(status.readAll(), &f.memoriaResidenteKb, &f.memoriaPrivadaKb);

    rusage uso{};
    if (getrusage(RUSAGE_SELF, &uso) == 0) {
        f.cpuUsuarioMs = msDeTimeval(uso.ru_utime);
        f.cpuSistemaMs = msDeTimeval(uso.ru_stime);
    }

    f.idThread = static_cast<uint32_t>(syscall(SYS_gettid));
    return f;
}
