#include "core/loginprofiler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTextCodec>
#include <chrono>

#include "core/sdebug.h"
#include "platform/processo.h"

namespace {

const char* const CABECALHO =
    "wall_ts,elapsed_ms,delta_ms,event,detail,count,bytes,"
    "working_set_kb,private_kb,user_cpu_ms,kernel_cpu_ms,thread_id";

int64_t relogioMonotonico()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool valorDesliga(const QString& valor)
{
    return valor == QLatin1String("0") || valor == QLatin1String("false") || valor == QLatin1String("off");
}

QString variavel(const char* nome)
{
    return QString::fromLocal8Bit(qgetenv(nome)).trimmed();
}

QString figura(int64_t valor)
{
    return valor < 0 ? QString() : QString::number(valor);
}

} // namespace

LoginProfiler::LoginProfiler()
    : relogio(relogioMonotonico), relogioParede(&QDateTime::currentDateTimeUtc)
{
}

LoginProfiler::~LoginProfiler()
{
    QMutexLocker trava(&mutex);
    closeFile();
}

LoginProfiler& LoginProfiler::instance()
{
    static LoginProfiler profiler;
    return profiler;
}

void LoginProfiler::setRelogio(Relogio novo)
{
    QMutexLocker trava(&mutex);
    relogio = novo ? std::move(novo) : Relogio(relogioMonotonico);
}

void LoginProfiler::setRelogioParede(RelogioParede novo)
{
    QMutexLocker trava(&mutex);
    relogioParede = novo ? std::move(novo) : RelogioParede(&QDateTime::currentDateTimeUtc);
}

bool LoginProfiler::readEnabled()
{
    const QString perfil = variavel("QANDU_LOGIN_PROFILE").toLower();
    if (perfil.isEmpty())
        return !variavel("QANDU_LOGIN_PROFILE_DIR").isEmpty();
    return !valorDesliga(perfil);
}

QString LoginProfiler::defaultDirectory()
{
    const QString dir = variavel("QANDU_LOGIN_PROFILE_DIR");
    if (!dir.isEmpty())
        return QDir(dir).absolutePath();
    const QString base = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(base).absoluteFilePath(QStringLiteral("login-profile"));
}

QString LoginProfiler::cleanLabel(const QString& label)
{
    QString limpo = label.left(80);
    for (QChar& c : limpo) {
        if (!(c.isLetter() || c.isDigit() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            c = QLatin1Char('_');
    }
    return limpo;
}

QString LoginProfiler::quoted(const QString& texto)
{
    QString campo = texto;
    campo.replace(QLatin1Char('"'), QLatin1String("\"\""));
    campo.replace(QLatin1Char('\r'), QLatin1Char(' '));
    campo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + campo + QLatin1Char('"');
}

FigurasProcesso LoginProfiler::processStats()
{
    return lerFigurasProcesso();
}

bool LoginProfiler::openFile(const QString& label)
{
    const QString dirPerfil = defaultDirectory();
    if (!QDir().mkpath(dirPerfil)) {
        SDEBUG(SDebug::Erros, "Nao foi possivel criar o diretorio %s\n", SDEBUG_TXT(dirPerfil));
        enabled = false;
        return false;
    }

    const QString base = QStringLiteral("qandu_login_%1_pid%2_%3")
                             .arg(relogioParede().toLocalTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz")))
                             .arg(QCoreApplication::applicationPid())
                             .arg(cleanLabel(label));
    // Two profiles opened within the same millisecond must not overwrite each other.
    const QDir dir(dirPerfil);
    QString nome = base + QStringLiteral(".csv");
    for (int n = 2; QFileInfo::exists(dir.absoluteFilePath(nome)); ++n)
        nome = QStringLiteral("%1-%2.csv").arg(base).arg(n);
    path = dir.absoluteFilePath(nome);

    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        SDEBUG(SDebug::Erros, "Nao foi possivel abrir %s\n", SDEBUG_TXT(path));
        enabled = false;
        path.clear();
        return false;
    }
    stream.setDevice(&file);
    stream.setCodec(QTextCodec::codecForLocale());
    // Text mode gives the platform's line break.
    stream << CABECALHO << '\n';
    inicio = relogio();
    relogioValido = true;
    last = -1;
    return true;
}

void LoginProfiler::closeFile()
{
    if (file.isOpen()) {
        stream.flush();
        stream.setDevice(nullptr);
        file.close();
    }
}

void LoginProfiler::writeRow(const QString& name, const QString& detail, int64_t count, int64_t bytes)
{
    const int64_t elapsed = relogioValido ? relogio() - inicio : 0;
    const int64_t delta = last >= 0 ? elapsed - last : 0;
    last = elapsed;
    const FigurasProcesso f = processStats();

    stream << quoted(relogioParede().toUTC().toString(Qt::ISODateWithMs)) << ','
           << elapsed << ','
           << delta << ','
           << quoted(name) << ','
           << quoted(detail) << ','
           << figura(count) << ','
           << figura(bytes) << ','
           << f.memoriaResidenteKb << ','
           << f.memoriaPrivadaKb << ','
           << f.cpuUsuarioMs << ','
           << f.cpuSistemaMs << ','
           << f.idThread << '\n';
}

void LoginProfiler::restart(const QString& label)
{
    QMutexLocker trava(&mutex);
    closeFile();
    path.clear();
    last = -1;

    enabled = readEnabled();
    const QString rotulo = label.isEmpty() ? QStringLiteral("login") : label;
    if (enabled && openFile(rotulo)) {
        writeRow(QStringLiteral("profile.start"), rotulo, -1, -1);
        stream.flush();
    }
}

void LoginProfiler::event(const QString& name, const QString& detail, int64_t count, int64_t bytes)
{
    QMutexLocker trava(&mutex);
    if (enabled && file.isOpen()) {
        writeRow(name, detail, count, bytes);
        stream.flush();
        return;
    }
    if (!readEnabled())
        return;
    enabled = true;
    const QString rotulo = QStringLiteral("lazy");
    if (openFile(rotulo)) {
        writeRow(QStringLiteral("profile.start"), rotulo, -1, -1);
        writeRow(name, detail, count, bytes);
        stream.flush();
    }
}

void LoginProfiler::finish(const QString& name, const QString& detail, int64_t count, int64_t bytes)
{
    QMutexLocker trava(&mutex);
    if (!(enabled && file.isOpen()))
        return;
    writeRow(name, detail, count, bytes);
    closeFile();
    enabled = false;
}

bool LoginProfiler::isEnabled()
{
    QMutexLocker trava(&mutex);
    return enabled;
}

bool LoginProfiler::isDetailEnabled()
{
    QMutexLocker trava(&mutex);
    if (!enabled)
        return false;
    const QString detalhe = variavel("QANDU_LOGIN_PROFILE_DETAIL").toLower();
    return !detalhe.isEmpty() && !valorDesliga(detalhe);
}

QString LoginProfiler::currentPath()
{
    QMutexLocker trava(&mutex);
    return path;
}
