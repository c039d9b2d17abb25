#include "guidance/frmcadrotaembarcadamapa.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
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
    QString erro;
    if (!EnderecosRotas::ler(ambiente, &enderecos, &erro)) {
        QMessageBox::information(this, tr("Erro"), erro);
        return;
    }
    lineEdit->hide();
    lineEdit->setText(enderecos.token().toString());
    pedirToken(*dados);
}

frmCadRotaEmbarcadaMapa::~frmCadRotaEmbarcadaMapa() = default;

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
    connect(rede, &QNetworkAccessManager::finished, this, &frmCadRotaEmbarcadaMapa::ReplyFinished);
    token.clear();
    QNetworkReply* resposta = rede->post(pedido, QJsonDocument(corpo).toJson(QJsonDocument::Indented));
    const Espera fim = aguardar(resposta);
    if (fim == Espera::Cancelada)
        return;
    if (fim == Espera::Esgotada) {
        QMessageBox::information(this, tr("Erro"), tr("O serviço de rotas não respondeu a tempo!"));
        return;
    }
    if (resposta->error() != QNetworkReply::NoError) {
        QMessageBox::information(this, tr("Erro"), resposta->errorString());
        return;
    }
    obtido = true;
    const QUrl pagina = enderecos.desenho(token, codigoIdioma);
    lineEdit->setText(semToken(enderecos, codigoIdioma));
    qDebug().noquote() << semToken(enderecos, codigoIdioma);
    wvAreaMapa->carregar(pagina);
    lineEdit->setEnabled(false);
    connect(wvAreaMapa, &VisorPaginaRota::carregado, this, &frmCadRotaEmbarcadaMapa::loadFinished);
}

frmCadRotaEmbarcadaMapa::Espera frmCadRotaEmbarcadaMapa::aguardar(QNetworkReply* resposta)
{
    if (resposta->isFinished())
        return Espera::Respondida;
    // Over the register, which it keeps from a second click meanwhile.
    QProgressDialog progresso(tr("Aguardando o serviço de rotas..."), tr("Cancelar"), 0, 0,
                              parentWidget() ? parentWidget() : this);
    progresso.setObjectName(QStringLiteral("progressoServicoRotas"));
    progresso.setWindowTitle(windowTitle());
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(0);
    progresso.setAutoClose(false);
    progresso.setAutoReset(false);
    bool cancelada = false;
    QEventLoop espera;
    QTimer prazo;
    prazo.setSingleShot(true);
    connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    connect(&prazo, &QTimer::timeout, &espera, &QEventLoop::quit);
    connect(&progresso, &QProgressDialog::canceled, &espera, [&] {
        cancelada = true;
        espera.quit();
    });
    connect(&progresso, &QDialog::rejected, &espera, [&] {
        cancelada = true;
        espera.quit();
    });
    prazo.start(prazoResposta);
    progresso.show();
    espera.exec();
    if (resposta->isFinished())
        return Espera::Respondida;
    resposta->abort();
    return cancelada ? Espera::Cancelada : Espera::Esgotada;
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

// A close and the Escape key both end here.
void frmCadRotaEmbarcadaMapa::reject()
{
    consultarRota();
    QDialog::reject();
}

void frmCadRotaEmbarcadaMapa::closeEvent(QCloseEvent* evento)
{
    consultarRota();
    QDialog::closeEvent(evento);
    evento->accept();
}

void frmCadRotaEmbarcadaMapa::consultarRota()
{
    if (consultado || !obtido)
        return;
    consultado = true;
    const QUrl endereco = enderecos.rota();
    QNetworkRequest pedido(endereco);
    pedido.setRawHeader("Authorization", QStringLiteral("token %1 language %2").arg(token, codigoIdioma).toUtf8());
    auto* rede = new QNetworkAccessManager(this);
    connect(rede, &QNetworkAccessManager::finished, this, &frmCadRotaEmbarcadaMapa::ReplyFinishedRet);
    QEventLoop espera;
    connect(rede, &QNetworkAccessManager::finished, &espera, &QEventLoop::quit);
    rede->get(pedido);
    espera.exec();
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
