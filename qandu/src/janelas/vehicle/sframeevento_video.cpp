// Event videos of the alert panel: the token, the page fetch, the page file and the
// browser window.
#include "vehicle/sframeevento.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTreeWidget>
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

QString novoNome(const char* modelo)
{
    return QString::fromLatin1(modelo).arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

int intervaloClique()
{
    return qMax(QApplication::doubleClickInterval(), 1000);
}

} // namespace

// Also raised from the token's answer: the box opens after that receive pass.
void sFrameEvento::avisoVideo(const QString& detalhe)
{
    const QString titulo = tr("Erro");
    const QString texto = tr("Erro ao obter ultimo video de ocorrencia.\nDetalhes: ") + detalhe;
    filaCaixas::depois(this, [this, titulo, texto] { QMessageBox::warning(this, titulo, texto); });
}

void sFrameEvento::videoCelulaClicada(QTreeWidgetItem* item, int coluna)
{
    if (!item || coluna != 2)
        return;
    const QString link = item->data(2, Qt::UserRole).toString();
    if (link.isEmpty())
        return;
    const int64_t agora = QDateTime::currentMSecsSinceEpoch();
    // The second click of a double click opens nothing more.
    if (videoClicado == item && agora - videoClicadoEm <= intervaloClique())
        return;
    videoClicado = item;
    videoClicadoEm = agora;
    abrirVideoEvento(link);
}

bool sFrameEvento::abrirVideoEvento(const QString& link)
{
    QString id = link.trimmed();
    if (id.isEmpty())
        return false;
    if (id.startsWith(PREFIXO_VIDEO, Qt::CaseInsensitive)) {
        id = id.mid(PREFIXO_VIDEO.size());
        if (id.isEmpty())
            return false;
    }
    if (!conf) {
        avisoVideo(QString());
        return false;
    }

    if (conf->tokenVideoExpirado()) {
        linkVideoPendente = id;
        const int64_t agora = QDateTime::currentMSecsSinceEpoch();
        if (!aguardandoToken || agora - pedidoTokenEm > ESPERA_TOKEN_MAXIMA_MS) {
            aguardandoToken = true;
            pedidoTokenEm = agora;
            emit conf->sigGetTokenVideoOcorrencia(this);
        }
        return false;
    }

    const QString endpoint = conf->getEndpointTokenVideo().trimmed();
    const QString tipoToken = conf->getTipoTokenVideo();
    if (endpoint.isEmpty() || tipoToken.isEmpty()) {
        QStringList faltas;
        if (endpoint.isEmpty())
            faltas << QStringLiteral("endpoint vazio");
        if (tipoToken.isEmpty())
            faltas << QStringLiteral("tipo vazio");
        avisoVideo(faltas.join(QStringLiteral(", ")));
        return false;
    }
    QString base = endpoint;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString url = WinHttpHelper::urlVideo(base, id);
    const QString token = conf->getTokenVideo().trimmed();
    const WinHttpHelper::Cabecalhos cabecalhos = WinHttpHelper::cabecalhosVideo(token);
    // The token itself never reaches the log.
    SDEBUG(8, " abrirVideoEvento curl: curl.exe -v -X GET \"%s\" -H \"Accept: */*\" -H \"User-Agent: QANDUClient\" "
              "-H \"Authorization: Bearer (%d caracteres)\"\n",
           url.toLatin1().constData(), static_cast<int>(token.size()));

    WinHttpHelper::ProxyConfig proxy;
    proxy.enabled = conf->getProxyHabilitado();
    proxy.host = conf->getProxyHost();
    proxy.port = conf->getProxyPorta();
    proxy.user = conf->getProxyUsuario();
    proxy.password = conf->getProxySenha();

    // The page is asked for without a wait; the steps below run when it comes.
    WinHttpHelper::get(url, cabecalhos, proxy, this,
                       [this](const WinHttpHelper::Resultado& r) { abrirPaginaVideo(r); });
    return true;
}

void sFrameEvento::abrirPaginaVideo(const WinHttpHelper::Resultado& resposta)
{
    if (!resposta.concluida) {
        avisoVideo(resposta.erro);
        return;
    }
    if (resposta.status < 200 || resposta.status > 299) {
        avisoVideo(QStringLiteral("HTTP %1").arg(resposta.status));
        return;
    }
    const QByteArray& corpo = resposta.corpo;
    if (corpo.isEmpty()) {
        avisoVideo(QStringLiteral("html vazio"));
        return;
    }

    // Readable by the operator only: the page may carry the token.
    const QString pagina = QDir::temp().absoluteFilePath(novoNome("qandu_video_%1.html"));
    QString motivo;
    const bool gravado = Navegador::gravarPrivado(pagina, corpo, &motivo);
    if (!gravado) {
        avisoVideo(motivo);
        return;
    }

    paginasVideo << pagina;
    const QStringList argumentos = Navegador::argumentosApp(QUrl::fromLocalFile(pagina));
    bool iniciado = false;
    for (const QString& programa : Navegador::programasPara(Navegador::padrao())) {
        if (iniciarNavegador(programa, argumentos)) {
            iniciado = true;
            break;
        }
    }
    if (!iniciado) {
        const auto semNavegador = [this] { AvisoAbertura::mostrar(this, AvisoAbertura::VideoOcorrencia); };
        if (!Navegador::abrirUrl(QUrl::fromLocalFile(pagina), this, semNavegador))
            semNavegador();
    }
}

bool sFrameEvento::iniciarNavegador(const QString& programa, const QStringList& argumentos)
{
    const QString perfil = QDir::temp().absoluteFilePath(novoNome("sfe_browser_%1"));
    ::mkdir(QFile::encodeName(perfil).constData(), S_IRWXU);
    QProcess* processo = nullptr;
    if (!Navegador::iniciar(programa, QStringList{QStringLiteral("--user-data-dir=%1").arg(perfil)} + argumentos, this,
                            &processo)) {
        QDir(perfil).removeRecursively();
        return false;
    }
    diretoriosTemporarios << perfil;
    // The profile goes as soon as its browser ends.
    if (processo)
        connect(processo, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, [this, processo, perfil] {
            QDir(perfil).removeRecursively();
            diretoriosTemporarios.removeOne(perfil);
            processo->deleteLater();
        });
    return true;
}

void sFrameEvento::onVideoTokenAtualizado()
{
    aguardandoToken = false;
    if (linkVideoPendente.isEmpty())
        return;
    const QString id = linkVideoPendente;
    linkVideoPendente.clear();
    // A token that arrives unusable ends the wait; the next opening asks again.
    if (!conf || conf->tokenVideoExpirado())
        return;
    abrirVideoEvento(id);
}
