#include "guidance/frmcadrotaembarcadamapa.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstring>

#include "core/regiaoidioma.h"
#include "platform/codificacaolocal.h"

namespace {

class VisorPaginaRotaWeb : public VisorPaginaRota
{
public:
    explicit VisorPaginaRotaWeb(QWidget* pai)
        : VisorPaginaRota(pai), vista(new QWebEngineView(pai))
    {
        vista->setObjectName(QStringLiteral("wvAreaMapa"));
        connect(vista, &QWebEngineView::loadFinished, this, &VisorPaginaRota::carregado);
    }
    QWidget* widget() override { return vista; }
    void carregar(const QUrl& endereco) override { vista->load(endereco); }
    void executar(const QString& script) override { vista->page()->runJavaScript(script); }

private:
    QWebEngineView* vista;
};

// The route name of the record, in the service's 8-bit text.
QString nomeRota(const DadosMapa& dados)
{
    return deLocal8Bit(QByteArray(dados.rtenome, int(strnlen(dados.rtenome, sizeof dados.rtenome))));
}

// The page address as it may be logged or shown: the token masked.
QString semToken(const EnderecosRotas& e, const QString& idioma)
{
    return e.desenho(QStringLiteral("***"), idioma).toString();
}

} // namespace

frmCadRotaEmbarcadaMapa::FabricaVisor frmCadRotaEmbarcadaMapa::fabrica;
int frmCadRotaEmbarcadaMapa::prazoResposta = frmCadRotaEmbarcadaMapa::PRAZO_RESPOSTA_PADRAO_MS;

void frmCadRotaEmbarcadaMapa::setPrazoResposta(int ms)
{
    prazoResposta = ms;
}

void frmCadRotaEmbarcadaMapa::setFabricaVisor(FabricaVisor f)
{
    fabrica = std::move(f);
}

frmCadRotaEmbarcadaMapa::frmCadRotaEmbarcadaMapa(QWidget* parent, DadosMapa* dados, int ambiente)
    : QDialog(parent), ambiente(ambiente)
{
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint);
    montarForm();
    disponivel = dados->rtedisponivel;
    setWindowTitle(nomeRota(*dados));
    codigoIdioma = language();
    prazo = new QTimer(this);
    prazo->setSingleShot(true);
    connect(prazo, &QTimer::timeout, this, [this] { esperaEncerrada(false); });
    QString erro;
    if (!EnderecosRotas::ler(ambiente, &enderecos, &erro)) {
        QMessageBox::information(this, tr("Erro"), erro);
        // Told once the owner has taken the window.
        QTimer::singleShot(0, this, &frmCadRotaEmbarcadaMapa::encerrar);
        return;
    }
    lineEdit->hide();
    lineEdit->setText(enderecos.token().toString());
    pedirToken(*dados);
}

frmCadRotaEmbarcadaMapa::~frmCadRotaEmbarcadaMapa()
{
    // A progress box over the register goes with the window.
    delete progresso.data();
}

void frmCadRotaEmbarcadaMapa::montarForm()
{
    setObjectName(QStringLiteral("frmCadRotaEmbarcadaMapa"));
    setWindowTitle(tr("Mapa Rotas"));
    resize(1011, 608);
    wvAreaMapa = fabrica ? fabrica(this) : new VisorPaginaRotaWeb(this);
    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    btnFechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(lineEdit);
    geral->addWidget(wvAreaMapa->widget(), 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnFechar);
    rodape->addStretch();
    geral->addLayout(rodape);
    connect(btnFechar, &QPushButton::clicked, this, &frmCadRotaEmbarcadaMapa::on_btnFechar_clicked);
}

void frmCadRotaEmbarcadaMapa::pedirToken(const DadosMapa& dados)
{
    QJsonObject corpo;
    corpo.insert(QStringLiteral("identify"), double(dados.rtoid));
    corpo.insert(QStringLiteral("system"), QStringLiteral("qandu"));
    corpo.insert(QStringLiteral("idClient"), double(dados.clioid));
    corpo.insert(QStringLiteral("name"), nomeRota(dados));
    corpo.insert(QStringLiteral("idRiskManager"), double(dados.geroid));
    corpo.insert(QStringLiteral("tolerance"), double(dados.rtetolerancia));
    corpo.insert(QStringLiteral("language"), codigoIdioma);

    QNetworkRequest pedido(QUrl(lineEdit->text()));
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    auto* rede = new QNetworkAccessManager(this);
    token.clear();
    // Over the register, which it keeps from a second click meanwhile.
    aguardar(rede->post(pedido, QJsonDocument(corpo).toJson(QJsonDocument::Indented)), Espera::Token,
             parentWidget() ? parentWidget() : this);
}

void frmCadRotaEmbarcadaMapa::aguardar(QNetworkReply* reply, Espera qual, QWidget* dono)
{
    resposta = reply;
    esperando = qual;
    connect(reply, &QNetworkReply::finished, this, &frmCadRotaEmbarcadaMapa::respostaChegou);
    progresso = new QProgressDialog(tr("Aguardando o serviço de rotas..."), tr("Cancelar"), 0, 0, dono);
    progresso->setObjectName(QStringLiteral("progressoServicoRotas"));
    progresso->setWindowTitle(windowTitle());
    progresso->setWindowModality(Qt::WindowModal);
    progresso->setMinimumDuration(0);
    progresso->setAutoClose(false);
    progresso->setAutoReset(false);
    connect(progresso, &QProgressDialog::canceled, this, [this] { esperaEncerrada(true); });
    connect(progresso, &QDialog::rejected, this, [this] { esperaEncerrada(true); });
    prazo->start(prazoResposta);
    progresso->show();
    if (reply->isFinished())
        QTimer::singleShot(0, this, &frmCadRotaEmbarcadaMapa::respostaChegou);
}

QNetworkReply* frmCadRotaEmbarcadaMapa::terminarEspera()
{
    QNetworkReply* reply = resposta;
    if (!reply)
        return nullptr;
    resposta = nullptr;
    prazo->stop();
    if (progresso) {
        progresso->disconnect(this);
        progresso->hide();
        progresso->deleteLater();
    }
    reply->disconnect(this);
    return reply;
}

void frmCadRotaEmbarcadaMapa::respostaChegou()
{
    QNetworkReply* reply = terminarEspera();
    if (!reply)
        return;
    if (esperando == Espera::Token) {
        tokenChegou(reply);
        return;
    }
    ReplyFinishedRet(reply);
    encerrar();
}

void frmCadRotaEmbarcadaMapa::esperaEncerrada(bool cancelada)
{
    QNetworkReply* reply = terminarEspera();
    if (!reply)
        return;
    reply->abort();
    associado = false;
    if (!cancelada)
        QMessageBox::information(this, tr("Erro"), tr("O serviço de rotas não respondeu a tempo!"));
    encerrar();
}

void frmCadRotaEmbarcadaMapa::tokenChegou(QNetworkReply* reply)
{
    ReplyFinished(reply);
    if (reply->error() != QNetworkReply::NoError) {
        QMessageBox::information(this, tr("Erro"), reply->errorString());
        encerrar();
        return;
    }
    obtido = true;
    const QUrl pagina = enderecos.desenho(token, codigoIdioma);
    lineEdit->setText(semToken(enderecos, codigoIdioma));
    qDebug().noquote() << semToken(enderecos, codigoIdioma);
    connect(wvAreaMapa, &VisorPaginaRota::carregado, this, &frmCadRotaEmbarcadaMapa::loadFinished);
    wvAreaMapa->carregar(pagina);
    lineEdit->setEnabled(false);
    // Modal as a run of exec() is, without a loop of its own.
    setWindowModality(Qt::ApplicationModal);
    show();
}

void frmCadRotaEmbarcadaMapa::ReplyFinished(QNetworkReply* reply)
{
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    token = doc.isObject() ? doc.object().value(QStringLiteral("token")).toString() : QString();
}

void frmCadRotaEmbarcadaMapa::loadFinished(bool)
{
    wvAreaMapa->executar(QStringLiteral("initMap();"));
}

QString frmCadRotaEmbarcadaMapa::language()
{
    const QString nome = RegiaoIdioma::instance()->getIdioma().getNome();
    if (nome == QLatin1String("English"))
        return QStringLiteral("en");
    if (nome == QString::fromUtf8("Español"))
        return QStringLiteral("es");
    return QStringLiteral("pt-br");
}

bool frmCadRotaEmbarcadaMapa::RetAssociaMapa()
{
    return associado;
}

void frmCadRotaEmbarcadaMapa::on_btnFechar_clicked()
{
    close();
}

// A close and the Escape key both end here: the window stays up until the route query
// is over (answered, failed, cancelled or past its limit).
void frmCadRotaEmbarcadaMapa::reject()
{
    if (encerrado) {
        QDialog::reject();
        return;
    }
    consultarRota();
}

void frmCadRotaEmbarcadaMapa::closeEvent(QCloseEvent* evento)
{
    // The dialog's own handling rejects it, which starts the route query; the window
    // closes when that is over.
    QDialog::closeEvent(evento);
}

void frmCadRotaEmbarcadaMapa::consultarRota()
{
    if (resposta)
        return;
    if (consultado || !obtido) {
        encerrar();
        return;
    }
    consultado = true;
    const QUrl endereco = enderecos.rota();
    QNetworkRequest pedido(endereco);
    pedido.setRawHeader("Authorization", QStringLiteral("token %1 language %2").arg(token, codigoIdioma).toUtf8());
    auto* rede = new QNetworkAccessManager(this);
    aguardar(rede->get(pedido), Espera::Rota, this);
}

void frmCadRotaEmbarcadaMapa::encerrar()
{
    if (encerrado)
        return;
    encerrado = true;
    if (isVisible())
        QDialog::reject();
    emit encerrada(associado);
}

void frmCadRotaEmbarcadaMapa::ReplyFinishedRet(QNetworkReply* replyRet)
{
    const int status = replyRet->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 200) {
        associado = true;
    } else if (status == 204) {
        associado = false;
        if (disponivel == 0)
            QMessageBox::information(this, tr("Aviso"), tr("Nenhum trajeto foi associado!"));
    } else {
        associado = false;
        QMessageBox::information(this, tr("Rotas Embarcadas"), tr("Erro(%1), ao associar o Mapa!").arg(status));
    }
    qDebug() << "---------";
    qDebug().noquote() << enderecos.rota().toString();
    qDebug() << "---------";
    if (replyRet->error() != QNetworkReply::NoError) {
        QMessageBox::information(this, tr("Rotas Embarcadas"),
                                 tr("Erro ao associar Mapa! - %1").arg(replyRet->errorString()));
        associado = false;
    }
}
