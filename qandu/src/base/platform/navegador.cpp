#include "platform/navegador.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ties a watched program to its owner: when the owner goes, the program is asked to end
// and killed a moment later if it has not, without a wait; the owner, half destroyed by
// then, hears nothing of it. The program's object lives on under the application until it
// has ended.
class GuardaProcesso : public QObject
{
public:
    GuardaProcesso(QObject* dono, QProcess* processo) : QObject(dono), processo(processo) {}
    ~GuardaProcesso() override
    {
        QProcess* p = processo;
        if (!p)
            return;
        QObject::disconnect(p, nullptr, nullptr, nullptr);
        if (p->state() == QProcess::NotRunning) {
            p->deleteLater();
            return;
        }
        QObject::connect(p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), p, &QObject::deleteLater);
        p->terminate();
        QTimer::singleShot(2000, p, [p] {
            if (p->state() != QProcess::NotRunning)
                p->kill();
        });
    }

private:
    QPointer<QProcess> processo;
};

// Started without a shell, its output where ours goes and nothing on its input, and with
// no wait for the start: false when the program is not on the search path or could not
// be forked; a later failure to run it comes as errorOccurred(FailedToStart).
bool iniciarProcesso(QProcess* processo, const QString& programa, const QStringList& argumentos)
{
    const QString caminho = programa.contains(QLatin1Char('/')) ? programa : QStandardPaths::findExecutable(programa);
    if (caminho.isEmpty())
        return false;
    processo->setProcessChannelMode(QProcess::ForwardedChannels);
    processo->setStandardInputFile(QProcess::nullDevice());
    processo->start(caminho, argumentos);
    return processo->state() != QProcess::NotRunning;
}

// The answer of "xdg-settings get default-web-browser", asked once without a wait.
struct PadraoSistema
{
    bool pedido = false;
    bool respondido = false;
    QString id;
};

PadraoSistema& padraoSistema()
{
    static PadraoSistema p;
    return p;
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
    auto* vigiado = new QProcess(QCoreApplication::instance());
    if (!iniciarProcesso(vigiado, programa, argumentos)) {
        delete vigiado;
        return false;
    }
    new GuardaProcesso(dono, vigiado);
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
    auto* processo = new QProcess(QCoreApplication::instance());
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
    QObject::connect(processo, &QProcess::errorOccurred, processo,
                     [processo, comContexto, alvo, falhou](QProcess::ProcessError erro) {
                         if (erro != QProcess::FailedToStart)
                             return;
                         processo->deleteLater();
                         if (falhou && (!comContexto || alvo))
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
    // xdg-settings answers from a process of its own: asked once, its answer kept. Until
    // it has answered, mimeapps.list tells.
    PadraoSistema& sistema = padraoSistema();
    if (sistema.respondido && !sistema.id.isEmpty())
        return sistema.id;
    if (!sistema.pedido) {
        sistema.pedido = true;
        auto* xdg = new QProcess(QCoreApplication::instance());
        QObject::connect(xdg, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), xdg,
                         [xdg](int codigo, QProcess::ExitStatus estado) {
                             PadraoSistema& s = padraoSistema();
                             s.respondido = true;
                             if (estado == QProcess::NormalExit && codigo == 0)
                                 s.id = QString::fromLocal8Bit(xdg->readAllStandardOutput()).trimmed();
                             xdg->deleteLater();
                         });
        QObject::connect(xdg, &QProcess::errorOccurred, xdg, [xdg](QProcess::ProcessError erro) {
            if (erro != QProcess::FailedToStart)
                return;
            padraoSistema().respondido = true;
            xdg->deleteLater();
        });
        xdg->setStandardInputFile(QProcess::nullDevice());
        const QString programa = QStandardPaths::findExecutable(QStringLiteral("xdg-settings"));
        if (programa.isEmpty()) {
            sistema.respondido = true;
            delete xdg;
        } else {
            xdg->start(programa, {QStringLiteral("get"), QStringLiteral("default-web-browser")});
            // Ended by the application's end at the latest.
            QTimer::singleShot(3000, xdg, [xdg] {
                if (xdg->state() != QProcess::NotRunning)
                    xdg->kill();
            });
        }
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
