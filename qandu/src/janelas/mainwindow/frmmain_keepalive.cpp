// Keep-alive of the principal connection, the chat action and the globe viewer's
// network link.
#include "mainwindow/frmmain.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>

#include "admin/frmconfig.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "map/miniservidor.h"
#include "platform/navegador.h"
#include "widgets/avisoabertura.h"

namespace {

// Empty: the desktop's handler.
frmMain::AbridorUrl& abridorUrl()
{
    static frmMain::AbridorUrl abridor;
    return abridor;
}

// The fourteen lines of the network link to the feed at porta and caminho.
QByteArray linkKml(uint16_t porta, const QString& caminho, int segundos)
{
    const QString texto =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
                       "<NetworkLink>\n"
                       "<name>Posi\u00e7\u00e3o dos ve\u00ed\u00ad" "culos</name>\n"
                       "<refreshVisibility>0</refreshVisibility>\n"
                       "<flyToView>0</flyToView>\n"
                       "<Link>\n"
                       "<href>http://127.0.0.1:%1%2</href>\n"
                       "<refreshMode>onInterval</refreshMode>\n"
                       "<refreshInterval>%3</refreshInterval>\n"
                       "<viewRefreshMode>never</viewRefreshMode>\n"
                       "</Link>\n"
                       "</NetworkLink>\n"
                       "</kml>\n")
            .arg(porta)
            .arg(caminho)
            .arg(segundos);
    return texto.toUtf8();
}

} // namespace

void frmMain::setAbridorUrl(AbridorUrl abridor)
{
    abridorUrl() = std::move(abridor);
}

QString frmMain::caminhoLinkKml()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/posicao_veiculos.kml");
}

void frmMain::estouroKeep()
{
    timerKeepAlive->stop();
    emit sgnKeepAlive(this);
    timerKeepAlive->start(tcpPrincipal->getIntervaloKeepAlive());
}

void frmMain::keepCLicked(bool checked)
{
    if (!checked)
        timerKeepAlive->stop();
    else if (estadoLogin == Logado)
        timerKeepAlive->start(tcpPrincipal->getIntervaloKeepAlive());
}

// The service's authorisation shows the chat entry or hides it again.
void frmMain::habilitaChat(bool habilitar)
{
    if (conf->isLoginAdministrador())
        return;
    habilitarChat(habilitar);
    acaoChatOnline->setVisible(habilitar);
}

// Enables the entry only: it stays hidden until the service authorises the chat.
void frmMain::habilitarChat(bool habilitar)
{
    if (!acaoChatOnline)
        return;
    acaoChatOnline->setEnabled(habilitar);
}

void frmMain::chamarGoogleEarth()
{
    SDEBUG(1, " %s\n", " > chamarGoogleEarth()");
    if (!servidorKml || !servidorKml->isListening()) {
        SDEBUG(8, " %s\n", "sem servidor de posições");
        mensagemNova(tr("As posições só ficam disponíveis ao Google Earth depois do login."));
        return;
    }
    const QTime tempo = janConfig->getTempoUpdateGoogle();
    const int segundos = tempo.hour() * 3600 + tempo.minute() * 60 + tempo.second();
    SDEBUG(8, " intervalo=%d porta=%u\n", segundos, static_cast<unsigned>(servidorKml->getPorta()));

    const QString caminho = caminhoLinkKml();
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSaveFile arquivo(caminho);
    // The link names the feed's private path: the owner alone reads it.
    const bool gravado = arquivo.open(QIODevice::WriteOnly)
                         && arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                         && arquivo.write(linkKml(servidorKml->getPorta(), servidorKml->getCaminho(), segundos)) >= 0
                         && arquivo.commit();
    if (!gravado) {
        SDEBUG(2, " falha ao gravar %s\n", SDEBUG_TXT(caminho));
        QMessageBox::warning(this, windowTitle(),
                             tr("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
        return;
    }
    SDEBUG(8, " %s\n", "arquivo gravado");
    const QUrl link = QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath());
    const auto semVisualizador = [this] { AvisoAbertura::mostrar(this, AvisoAbertura::PosicoesGoogleEarth); };
    if (!(abridorUrl() ? abridorUrl()(link) : Navegador::abrirUrl(link, this, semVisualizador)))
        semVisualizador();
}
