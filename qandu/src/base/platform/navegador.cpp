#include "platform/navegador.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A watched program: when its owner goes, it is asked to end, then killed; the owner,
// half destroyed by then, hears nothing of it.
class ProcessoVigiado : public QProcess
{
public:
    using QProcess::QProcess;
    ~ProcessoVigiado() override
    {
        blockSignals(true);
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(2000)) {
            kill();
            waitForFinished(1000);
        }
    }
};

// Started without a shell, its output where ours goes and nothing on its input.
bool iniciarProcesso(QProcess* processo, const QString& programa, const QStringList& argumentos)
{
    processo->setProcessChannelMode(QProcess::ForwardedChannels);
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->start(programa, argumentos);
    return processo->waitForStarted();
}

Navegador::Lancador& lancador()
{
    static Navegador::Lancador l;
    return l;
}

Navegador::ConsultaPadrao& consulta()
{
    static Navegador::ConsultaPadrao c;
    return c;
}

Navegador::AbridorUrl& abridor()
{
    static Navegador::AbridorUrl a;
    return a;
}

} // namespace

QString Navegador::padrao()
{
    return (consulta() ? consulta()() : consultarSistema()).trimmed().toLower();
}

QStringList Navegador::programasPara(const QString& idPadrao)
{
    const QString id = idPadrao.toLower();
    if (id.contains(QLatin1String("edge")))
        return {QStringLiteral("microsoft-edge"), QStringLiteral("microsoft-edge-stable")};
    if (id.contains(QLatin1String("chrome")) || id.contains(QLatin1String("chromium")))
        return {QStringLiteral("google-chrome"), QStringLiteral("chromium")};
    return {QStringLiteral("microsoft-edge"), QStringLiteral("google-chrome"),
            QStringLiteral("microsoft-edge-stable"), QStringLiteral("chromium")};
}

bool Navegador::iniciar(const QString& programa, const QStringList& argumentos, QObject* dono, QProcess** processo)
{
    if (processo)
        *processo = nullptr;
    if (lancador())
        return lancador()(programa, argumentos);
    if (!dono)
        return QProcess::startDetached(programa, argumentos);
    auto* vigiado = new ProcessoVigiado(dono);
    if (!iniciarProcesso(vigiado, programa, argumentos)) {
        delete vigiado;
        return false;
    }
    if (processo)
        *processo = vigiado;
    return true;
}

bool Navegador::abrirUrl(const QUrl& url, QObject* contexto, std::function<void()> falhou)
{
    if (abridor())
        return abridor()(url);
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(url);
    // Its exit code tells whether a program took the link; it may run as long as that program.
    auto* processo = new ProcessoVigiado(QCoreApplication::instance());
    if (!iniciarProcesso(processo, xdgOpen,
                         {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)})) {
        delete processo;
        return false;
    }
    const bool comContexto = contexto != nullptr;
    const QPointer<QObject> alvo(contexto);
    QObject::connect(processo, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), processo,
                     [processo, comContexto, alvo, falhou](int codigo, QProcess::ExitStatus estado) {
                         processo->deleteLater();
                         if ((estado != QProcess::NormalExit || codigo != 0) && falhou && (!comContexto || alvo))
                             falhou();
                     });
    return true;
}

void Navegador::setLancador(Lancador l)
{
    lancador() = std::move(l);
}

void Navegador::setConsultaPadrao(ConsultaPadrao c)
{
    consulta() = std::move(c);
}

void Navegador::setAbridorUrl(AbridorUrl a)
{
    abridor() = std::move(a);
}

QString Navegador::consultarSistema()
{
    QProcess xdg;
    xdg.start(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    if (xdg.waitForFinished(3000) && xdg.exitStatus() == QProcess::NormalExit && xdg.exitCode() == 0) {
        const QString id = QString::fromLocal8Bit(xdg.readAllStandardOutput()).trimmed();
        if (!id.isEmpty())
            return id;
    } else if (xdg.state() != QProcess::NotRunning) {
        xdg.kill();
        xdg.waitForFinished(1000);
    }
    QStringList arquivos;
    for (const QString& pasta : QStandardPaths::standardLocations(QStandardPaths::ConfigLocation))
        arquivos << pasta + QStringLiteral("/mimeapps.list");
    for (const QString& pasta : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        arquivos << pasta + QStringLiteral("/mimeapps.list");
    for (const QString& caminho : qAsConst(arquivos)) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString id = lerMimeapps(QString::fromUtf8(f.readAll()));
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

QString Navegador::lerMimeapps(const QString& texto)
{
    bool padroes = false;
    for (const QString& bruta : texto.split(QLatin1Char('\n'))) {
        const QString linha = bruta.trimmed();
        if (linha.startsWith(QLatin1Char('['))) {
            padroes = linha == QLatin1String("[Default Applications]");
            continue;
        }
        if (!padroes)
            continue;
        const int igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0 || linha.left(igual).trimmed() != QLatin1String("x-scheme-handler/http"))
            continue;
        const QString primeiro = linha.mid(igual + 1).section(QLatin1Char(';'), 0, 0).trimmed();
        if (!primeiro.isEmpty())
            return primeiro;
    }
    return QString();
}

QStringList Navegador::argumentosApp(const QUrl& pagina)
{
    return {QStringLiteral("--app=%1").arg(pagina.toString()),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--no-default-browser-check"),
            QStringLiteral("--force-device-scale-factor=0.8"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--disable-extensions"),
            QStringLiteral("--disable-component-extensions-with-background-pages"),
            QStringLiteral("--disable-features=ExtensionsMenuAccessControl,ExtensionsToolbarMenu,"
                           "msEdgeAccountSwitching,EdgeSignupIntegration,SigninReauthNotifications"),
            QStringLiteral("--inprivate")};
}

bool Navegador::gravarPrivado(const QString& caminho, const QByteArray& dados, QString* erro)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        *erro = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    QFile arquivo;
    if (!arquivo.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *erro = arquivo.errorString();
        return false;
    }
    const bool gravado = arquivo.write(dados) == dados.size() && arquivo.flush();
    if (!gravado)
        *erro = arquivo.errorString();
    arquivo.close();
    if (!gravado)
        QFile::remove(caminho);
    return gravado;
}
