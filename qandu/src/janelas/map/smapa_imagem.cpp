// Image sources of the map window and the fetch of the image of the current frame.
#include "map/smapa.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSettings>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"

namespace {

// An address of four decimal groups without the leading zeros the address box allows: a
// URL would read "010" as octal.
QString semZerosAEsquerda(const QString& host)
{
    static const QRegularExpression ipv4(QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    const QRegularExpressionMatch m = ipv4.match(host);
    if (!m.hasMatch())
        return host;
    QStringList grupos;
    for (int i = 1; i <= 4; ++i)
        grupos << QString::number(m.captured(i).toUInt());
    return grupos.join(QLatin1Char('.'));
}

// The private map server listens on 8080 unless its address names a port.
QString comPorta(const QString& endereco)
{
    const int doisPontos = endereco.lastIndexOf(QLatin1Char(':'));
    if (doisPontos > 0 && doisPontos < endereco.size() - 1) {
        bool ok = false;
        endereco.mid(doisPontos + 1).toUInt(&ok);
        if (ok)
            return semZerosAEsquerda(endereco.left(doisPontos)) + endereco.mid(doisPontos);
    }
    return semZerosAEsquerda(endereco) + QStringLiteral(":8080");
}

} // namespace

void sMapa::configServMapa()
{
    SDEBUG(1, " %s\n", " > configServMapa()");
    const int32_t tipo = conf->getTipoServidorMapa();
    const uint32_t classe = conf->classeLocal;
    sMapaServidor* anterior = servMapaAtual;
    sMapaServidor* escolhido = nullptr;
    if (tipo == 1 && (classe & 1u)) {
        SDEBUG(1, " %s\n", "permite mapserver");
        servMapaMS->setHost(comPorta(conf->getMapaMapServerEnd()));
        escolhido = servMapaMS;
    } else if (tipo == 2 && (classe & 2u)) {
        SDEBUG(1, " %s\n", "permite geoportal");
        servMapaGP->setHost(conf->getMapaWebEnd());
        QSettings s;
        s.beginGroup(QStringLiteral("janConfig"));
        servMapaGP->setTicket(
            s.value(QStringLiteral("mapaTicket"), QString::fromLatin1(sMapaServidor::TICKET_PADRAO)).toString());
        s.endGroup();
        escolhido = servMapaGP;
    } else {
        // A source the login does not allow is not fetched from; the operator's choice stays.
        SDEBUG(1, " %s\n", "permite qandu");
        escolhido = servMapaQD;
    }
    if (escolhido != anterior)
        escolhido->copiarQuadro(*anterior);
    servMapaAtual = escolhido;
}

void sMapa::getMapaImagem()
{
    SDEBUG(1, " %s\n", " > getMapaImagem()");
    mensagemStatus(tr("Solicitando mapa..."), 0);
    if (servMapaAtual == servMapaMS || servMapaAtual == servMapaGP) {
        downloadFile();
        return;
    }
    emit report(this);
}

// Only the connection asked for by this map is kept, through a guarded pointer: the
// next report request of any window replaces it.
void sMapa::reportOk(uint16_t nrTicket, tcpClient* conexao)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    SDEBUG(1, " %s\n", "continuando");
    conexaoRelatorio = conexao;
    if (conexao)
        conexao->getMapaImagem(this, servMapaAtual->CY, servMapaAtual->CX, servMapaAtual->Z, servMapaAtual->W,
                               servMapaAtual->H);
}

void sMapa::getMapaImagemOk(uint16_t nrTicket, const QString& cidade, const QString& uf, const QPixmap& pixImg)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    SDEBUG(1, " %s\n", "continuando");
    aplicarImagem(cidade, uf, pixImg);
}

void sMapa::setDesenhoSuspenso(bool suspenso)
{
    if (suspenso == desenhoSuspenso) {
        setUpdatesEnabled(!suspenso);
        return;
    }
    desenhoSuspenso = suspenso;
    // A route drawn in slices may hold the view already (reterVista): its mode is kept.
    if (suspenso) {
        if (!vistaRetida) {
            modoAtualizacaoVista = view->viewportUpdateMode();
            view->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        }
        setUpdatesEnabled(false);
        return;
    }
    if (!vistaRetida)
        view->setViewportUpdateMode(static_cast<QGraphicsView::ViewportUpdateMode>(modoAtualizacaoVista));
    setUpdatesEnabled(true);
    view->viewport()->update();
}

void sMapa::aplicarImagem(const QString& cidade, const QString& uf, const QPixmap& pixImg)
{
    lblCidadeUf->setText(cidade.left(48) + QLatin1Char('-') + uf.left(16));
    imagem = pixImg;
    setUpdatesEnabled(false);
    view->imagem = pixImg;
    cena->setBackgroundBrush(QBrush(imagem));
    setUpdatesEnabled(!desenhoSuspenso);
    mensagemStatus(tr("Imagem recebida."), 2000);
}

// The web sources: a GET of the source's image URL; a later fetch replaces an earlier one.
void sMapa::downloadFile()
{
    SDEBUG(1, " %s\n", "downloadFile()");
    if (downloadAtual) {
        QNetworkReply* antiga = downloadAtual;
        downloadAtual = nullptr;
        antiga->abort();
    }
    const QString url = servMapaAtual->getUrl();
    if (url.isEmpty())
        return;
    bufferDownload.clear();
    QNetworkReply* resposta = rede->get(QNetworkRequest(QUrl(url)));
    downloadAtual = resposta;
    connect(resposta, &QNetworkReply::downloadProgress, this, &sMapa::updateDataReadProgress);
}

void sMapa::downloadTerminado(QNetworkReply* resposta)
{
    resposta->deleteLater();
    if (resposta != downloadAtual)
        return;
    downloadAtual = nullptr;
    progressoDownload->hide();
    if (resposta->error() != QNetworkReply::NoError) {
        SDEBUG(2, " erro=%s\n", SDEBUG_TXT(resposta->errorString()));
        mensagemStatus(tr("Erro ao obter imagem do mapa."), 0);
        return;
    }
    bufferImagem = resposta->readAll();
    QPixmap pix;
    if (!pix.loadFromData(bufferImagem)) {
        mensagemStatus(tr("Erro ao obter imagem do mapa."), 0);
        return;
    }
    aplicarImagem(QString(), QString(), pix);
}

void sMapa::updateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    progressoDownload->show();
    progressoDownload->setMaximum(static_cast<int>(qMax<qint64>(totalBytes, 0)));
    progressoDownload->setValue(static_cast<int>(bytesRead));
}

void sMapa::httpState(int) {}

tcpClient* sMapa::getConexaoRelatorio() const
{
    return conexaoRelatorio.data();
}
