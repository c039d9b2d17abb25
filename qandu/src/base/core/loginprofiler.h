#ifndef LOGINPROFILER_H
#define LOGINPROFILER_H

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <functional>

struct FigurasProcesso;

// Login-time profile: one CSV file per login with a row per milestone, written only
// when QANDU_LOGIN_PROFILE / QANDU_LOGIN_PROFILE_DIR say so.
class LoginProfiler
{
public:
    // Monotonic clock in milliseconds; replaceable so that tests need not sleep.
    using Relogio = std::function<int64_t()>;
    // Wall clock (file names and wall_ts); replaceable for the same reason.
    using RelogioParede = std::function<QDateTime()>;

    LoginProfiler();
    ~LoginProfiler();
    LoginProfiler(const LoginProfiler&) = delete;
    LoginProfiler& operator=(const LoginProfiler&) = delete;

    // The process-wide profiler.
    static LoginProfiler& instance();

    void restart(const QString& label = QString());
    void event(const QString& name, const QString& detail = QString(), int64_t count = -1, int64_t bytes = -1);
    void finish(const QString& name, const QString& detail = QString(), int64_t count = -1, int64_t bytes = -1);
    bool isEnabled();
    // Finer milestones (QANDU_LOGIN_PROFILE_DETAIL) while a profile is on.
    bool isDetailEnabled();
    // Path of the profile file being written (or last written); empty when none.
    QString currentPath();

    void setRelogio(Relogio relogio);
    void setRelogioParede(RelogioParede relogio);

    static bool readEnabled();
    static QString defaultDirectory();
    // Letters, digits, '_', '-' and '.' kept, others '_', at most 80 characters.
    static QString cleanLabel(const QString& label);
    // A CSV field in double quotes, quotes doubled, line breaks as spaces.
    static QString quoted(const QString& texto);

private:
    bool openFile(const QString& label);
    void closeFile();
    void writeRow(const QString& name, const QString& detail, int64_t count, int64_t bytes);
    static FigurasProcesso processStats();

    QMutex mutex;
    QFile file;
    QTextStream stream;
    Relogio relogio;
    RelogioParede relogioParede;
    bool relogioValido = false;
    int64_t inicio = 0;
    int64_t last = -1;
    bool enabled = false;
    QString path;
};

#endif // LOGINPROFILER_H
