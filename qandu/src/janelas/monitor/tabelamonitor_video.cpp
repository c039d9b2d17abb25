// Event videos of the monitor table: the access token, the viewer page fetched over
// HTTPS into a private folder, and the browser application window that shows it.
#include "monitor/tabelamonitor.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <sys/stat.h>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "platform/navegador.h"
#include "platform/winhttphelper.h"
#include "widgets/avisoabertura.h"

namespace {

const QLatin1String PREFIXO_VIDEO("videoevento://");
// A token request unanswered this long no longer holds back the next one.
constexpr int ESPERA_TOKEN_MS = 30000;

QString uuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

QString tabelaMonitor::pastaVideos()
{
    if (!pastaVideo) {
        pastaVideo.reset(new QTemporaryDir(QDir::temp().absoluteFilePath(QStringLiteral("qandu_videos_XXXXXX"))));
        if (!pastaVideo->isValid())
            return QString();
        QFile::setPermissions(pastaVideo->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return pastaVideo->isValid() ? pastaVideo->path() : QString();
}

void tabelaMonitor::abrirVideoPorRef(QString ref)
{
    // Also run from the token's answer: the box opens after that receive pass.
    auto aviso = [this](const QString& detalhe) {
        const QString titulo = tr("Erro");
        const QString texto = tr("Erro ao obter ultimo video de ocorrencia.\nDetalhes: ") + detalhe;
        filaCaixas::depois(this, [this, titulo, texto] { QMessageBox::warning(this, titulo, texto); });
    };
    ref = ref.trimmed();
    if (ref.isEmpty())
        return;
    if (ref.startsWith(PREFIXO_VIDEO, Qt::CaseInsensitive)) {
        ref = ref.mid(PREFIXO_VIDEO.size());
        if (ref.isEmpty())
            return;
    }
    if (!conf) {
        aviso(QString());
        return;
    }
    if (conf->tokenVideoExpirado()) {
        refVideoPendente = ref;
        if (!tokenVideoSolicitado) {
            tokenVideoSolicitado = true;
            if (!esperaTokenVideo) {
                esperaTokenVideo = new QTimer(this);
                esperaTokenVideo->setSingleShot(true);
                connect(esperaTokenVideo, &QTimer::timeout, this, [this] { tokenVideoSolicitado = false; });
            }
            esperaTokenVideo->start(ESPERA_TOKEN_MS);
            emit conf->sigGetTokenVideoOcorrencia(this);
        }
        return;
    }

    QString endpoint = conf->getEndpointTokenVideo().trimmed();
    const QString tipo = conf->getTipoTokenVideo();
    QStringList faltas;
    if (endpoint.isEmpty())
        faltas << tr("endpoint vazio");
    if (tipo.isEmpty())
        faltas << tr("tipo vazio");
    if (!faltas.isEmpty()) {
        aviso(faltas.join(QStringLiteral(", ")));
        return;
    }
    while (endpoint.endsWith(QLatin1Char('/')))
        endpoint.chop(1);
    // The token only travels over an encrypted connection.
    if (QUrl(endpoint).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        aviso(tr("endpoint sem https"));
        return;
    }
    const QString url = WinHttpHelper::urlVideo(endpoint, ref);
    const QString token = conf->getTokenVideo().trimmed();
    const WinHttpHelper::Cabecalhos cabecalhos = WinHttpHelper::cabecalhosVideo(token);
    SDEBUG(8, " abrirVideoPorRef curl: curl -v -X GET \"%s\" -H \"Accept: */*\" -H \"User-Agent: QANDUClient\" "
              "-H \"Authorization: Bearer ***\"\n",
           url.toLatin1().constData());
    SDEBUG(8, " abrirVideoPorRef powershell: Invoke-WebRequest -Uri \"%s\" -Headers @{\"Accept\"=\"*/*\"; "
              "\"User-Agent\"=\"QANDUClient\"; \"Authorization\"=\"Bearer ***\"}\n",
           url.toLatin1().constData());

    WinHttpHelper::ProxyConfig proxy;
    proxy.enabled = conf->getProxyHabilitado();
    proxy.host = conf->getProxyHost();
    proxy.port = conf->getProxyPorta();
    proxy.user = conf->getProxyUsuario();
    proxy.password = conf->getProxySenha();
    // The page is asked for without a wait; the steps below run when it comes.
    WinHttpHelper::get(url, cabecalhos, proxy, this, [this, ref](const WinHttpHelper::Resultado& r) {
        abrirPaginaVideo(ref, r);
    });
}

void tabelaMonitor::abrirPaginaVideo(const QString& ref, const WinHttpHelper::Resultado& resposta)
{
    auto aviso = [this](const QString& detalhe) {
        QMessageBox::warning(this, tr("Erro"), tr("Erro ao obter ultimo video de ocorrencia.\nDetalhes: ") + detalhe);
    };
    const int status = resposta.status;
    // 401: the token was refused; one new token and one more try.
    if (status == 401 && refRepetidaApos401 != ref) {
        refRepetidaApos401 = ref;
        refVideoPendente = ref;
        tokenVideoSolicitado = true;
        emit conf->sigGetTokenVideoOcorrencia(this);
        return;
    }
    refRepetidaApos401.clear();
    if (status != 0 && (status < 200 || status > 299)) {
        aviso(QStringLiteral("HTTP %1").arg(status));
        return;
    }
    if (!resposta.concluida) {
        aviso(resposta.erro);
        return;
    }
    const QByteArray& corpo = resposta.corpo;
    if (corpo.isEmpty()) {
        aviso(tr("html vazio"));
        return;
    }

    const QString pasta = pastaVideos();
    const QString pagina = QDir(pasta).absoluteFilePath(QStringLiteral("qandu_video_%1.html").arg(uuid()));
    QString motivo;
    if (pasta.isEmpty() || !Navegador::gravarPrivado(pagina, corpo, &motivo)) {
        aviso(motivo);
        return;
    }
    const QStringList argumentos = Navegador::argumentosApp(QUrl::fromLocalFile(pagina));
    for (const QString& programa : Navegador::programasPara(Navegador::padrao()))
        if (iniciarNavegadorApp(programa, argumentos))
            return;
    const auto semNavegador = [this] { AvisoAbertura::mostrar(this, AvisoAbertura::VideoOcorrencia); };
    if (!Navegador::abrirUrl(QUrl::fromLocalFile(pagina), this, semNavegador))
        semNavegador();
}

bool tabelaMonitor::iniciarNavegadorApp(const QString& programa, const QStringList& argumentos)
{
    cleanupFinishedBrowsers();
    const QString pasta = pastaVideos();
    if (pasta.isEmpty())
        return false;
    const QString perfil = QDir(pasta).absoluteFilePath(QStringLiteral("tm_browser_%1").arg(uuid()));
    ::mkdir(QFile::encodeName(perfil).constData(), S_IRWXU);
    QProcess* processo = nullptr;
    if (!Navegador::iniciar(programa, QStringList{QStringLiteral("--user-data-dir=%1").arg(perfil)} + argumentos, this,
                            &processo)) {
        QDir(perfil).removeRecursively();
        return false;
    }
    diretoriosPerfil << perfil;
    // The profile goes as soon as its browser ends.
    if (processo) {
        processosNavegador << processo;
        connect(processo, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                &tabelaMonitor::cleanupFinishedBrowsers);
    }
    return true;
}

void tabelaMonitor::cleanupFinishedBrowsers()
{
    int d = 0;
    for (int p = 0; p < processosNavegador.size();) {
        QProcess* processo = processosNavegador.at(p);
        if (processo && processo->state() != QProcess::NotRunning) {
            ++p;
            if (d < diretoriosPerfil.size())
                ++d;
            continue;
        }
        if (processo)
            processo->deleteLater();
        processosNavegador.removeAt(p);
        if (d < diretoriosPerfil.size()) {
            if (!diretoriosPerfil.at(d).isEmpty())
                QDir(diretoriosPerfil.at(d)).removeRecursively();
            diretoriosPerfil.removeAt(d);
        }
    }
}

void tabelaMonitor::onVideoTokenAtualizado()
{
    tokenVideoSolicitado = false;
    if (esperaTokenVideo)
        esperaTokenVideo->stop();
    if (refVideoPendente.isEmpty())
        return;
    const QString ref = refVideoPendente;
    refVideoPendente.clear();
    abrirVideoPorRef(ref);
}

void tabelaMonitor::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString)
{
    if (nrComando != 466 || !conf || conf->getComando(nrTicket).solicitante != this)
        return;
    tokenVideoSolicitado = false;
    if (esperaTokenVideo)
        esperaTokenVideo->stop();
}
