#include "platform/winhttphelper.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace {

QList<QSslCertificate> casExtras;
QList<QSslCertificate> casConfiaveis;  // system's and extras, loaded once after a change
bool casCarregadas = false;
int tempoConexaoMs = WinHttpHelper::TEMPO_CONEXAO_PADRAO_MS;
int tempoRecepcaoMs = WinHttpHelper::TEMPO_RECEPCAO_PADRAO_MS;

// Where the exchange stands: connecting and sending, waiting for the answer's
// headers, reading the body.
enum Fase { Envio, Espera, Corpo };

struct TextoErro {
    uint32_t codigo;
    const char* texto;
};

const TextoErro textosErro[] = {
    {WinHttpHelper::ERRO_TEMPO_ESGOTADO, QT_TRANSLATE_NOOP("WinHttpHelper", "A operação excedeu o tempo limite")},
    {WinHttpHelper::ERRO_INTERNO, QT_TRANSLATE_NOOP("WinHttpHelper", "Ocorreu um erro interno")},
    {WinHttpHelper::ERRO_URL_INVALIDA, QT_TRANSLATE_NOOP("WinHttpHelper", "A URL é inválida")},
    {WinHttpHelper::ERRO_ESQUEMA_DESCONHECIDO,
     QT_TRANSLATE_NOOP("WinHttpHelper", "O esquema da URL não foi reconhecido ou não é suportado")},
    {WinHttpHelper::ERRO_NOME_NAO_RESOLVIDO,
     QT_TRANSLATE_NOOP("WinHttpHelper", "Não foi possível resolver o nome do servidor")},
    {WinHttpHelper::ERRO_CANCELADO, QT_TRANSLATE_NOOP("WinHttpHelper", "A operação foi cancelada")},
    {WinHttpHelper::ERRO_SEM_CONEXAO,
     QT_TRANSLATE_NOOP("WinHttpHelper", "Não foi possível estabelecer conexão com o servidor")},
    {WinHttpHelper::ERRO_CONEXAO_ENCERRADA,
     QT_TRANSLATE_NOOP("WinHttpHelper", "A conexão com o servidor foi encerrada de forma anormal")},
    {WinHttpHelper::ERRO_RESPOSTA_INVALIDA,
     QT_TRANSLATE_NOOP("WinHttpHelper", "O servidor retornou uma resposta inválida ou não reconhecida")},
    {WinHttpHelper::ERRO_REDIRECIONAMENTO, QT_TRANSLATE_NOOP("WinHttpHelper", "O redirecionamento falhou")},
    {WinHttpHelper::ERRO_SEGURANCA,
     QT_TRANSLATE_NOOP("WinHttpHelper", "Ocorreu uma falha de segurança no canal seguro")},
};

uint32_t codigoDe(QNetworkReply::NetworkError erro)
{
    switch (erro) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return WinHttpHelper::ERRO_SEM_CONEXAO;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return WinHttpHelper::ERRO_CONEXAO_ENCERRADA;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return WinHttpHelper::ERRO_NOME_NAO_RESOLVIDO;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return WinHttpHelper::ERRO_TEMPO_ESGOTADO;
    case QNetworkReply::OperationCanceledError:
        return WinHttpHelper::ERRO_CANCELADO;
    case QNetworkReply::SslHandshakeFailedError:
        return WinHttpHelper::ERRO_SEGURANCA;
    case QNetworkReply::ProtocolUnknownError:
        return WinHttpHelper::ERRO_ESQUEMA_DESCONHECIDO;
    case QNetworkReply::ProtocolFailure:
        return WinHttpHelper::ERRO_RESPOSTA_INVALIDA;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return WinHttpHelper::ERRO_REDIRECIONAMENTO;
    default:
        return WinHttpHelper::ERRO_INTERNO;
    }
}

// Errors that say the transfer itself broke or a redirect was refused, as
// opposed to an answer with an HTTP error status.
bool falhaDeTransporte(QNetworkReply::NetworkError erro)
{
    if (erro == QNetworkReply::NoError)
        return false;
    return erro < QNetworkReply::ProxyAuthenticationRequiredError || erro == QNetworkReply::UnknownProxyError
        || erro == QNetworkReply::ProtocolFailure;
}

bool nomeValido(const QByteArray& nome)
{
    static const QByteArray especiais("!#$%&'*+-.^_`|~");
    for (char c : nome) {
        const bool alfanumerico = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alfanumerico && !especiais.contains(c))
            return false;
    }
    return true;
}

bool valorValido(const QByteArray& valor)
{
    return !valor.contains('\r') && !valor.contains('\n') && !valor.contains('\0');
}

QString detalhe(uint32_t codigo, const QString& extra)
{
    const QString texto = WinHttpHelper::errorText(codigo);
    return extra.isEmpty() ? texto : texto + QStringLiteral(" - ") + extra;
}

// The server (or the proxy) could not be reached at all.
bool semConexao(QNetworkReply::NetworkError erro)
{
    return erro == QNetworkReply::ConnectionRefusedError || erro == QNetworkReply::HostNotFoundError
        || erro == QNetworkReply::ProxyConnectionRefusedError || erro == QNetworkReply::ProxyNotFoundError;
}

// The proxy's credentials answer its first authentication demand only, so a refused
// password means one resend, not a loop; the toolkit makes that resend itself. They go
// to a named proxy only: without one, a 407 comes from the server itself.
struct AutenticacaoProxy {
    const WinHttpHelper::ProxyConfig& proxy;
    int demandas = 0;
    bool reenviou = false;

    void responder(QAuthenticator* autenticador)
    {
        if (++demandas == 1 && proxy.enabled && !proxy.host.isEmpty() && !proxy.user.isEmpty()) {
            autenticador->setUser(proxy.user);
            autenticador->setPassword(proxy.password);
            reenviou = true;
        }
    }
};

// One request and its answer, driven by a local event loop (user input excluded)
// until the reply ends or a time limit passes.
struct Troca {
    Fase fase = Envio;
    bool esgotado = false;
    bool temStatus = false;
    int status = 0;
    QNetworkReply::NetworkError erro = QNetworkReply::NoError;
    QString textoQt;
    QList<QSslError> errosSsl;
    QByteArray corpo;

    // Completed, whatever the HTTP status.
    bool concluida() const
    {
        return !esgotado && !falhaDeTransporte(erro) && (temStatus || erro == QNetworkReply::NoError);
    }

    void executar(QNetworkAccessManager& gerente, const QNetworkRequest& pedido, AutenticacaoProxy& autenticacao)
    {
        QEventLoop laco;
        QTimer relogio;
        relogio.setSingleShot(true);
        auto avancar = [&](Fase nova) {
            if (nova > fase)
                fase = nova;
            relogio.start(tempoRecepcaoMs);
        };
        QObject::connect(&gerente, &QNetworkAccessManager::proxyAuthenticationRequired, &laco,
                         [&](const QNetworkProxy&, QAuthenticator* autenticador) {
                             avancar(Espera);
                             autenticacao.responder(autenticador);
                         });

        QNetworkReply* resposta = gerente.get(pedido);
        // Progress counts only while the reply runs and, for the body, once its status arrived.
        auto recebendo = [&] {
            if (!esgotado && resposta->isRunning()
                && resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
                avancar(Corpo);
        };
        QObject::connect(resposta, &QNetworkReply::encrypted, &laco, [&] {
            if (!esgotado && resposta->isRunning())
                avancar(Espera);
        });
        QObject::connect(resposta, &QNetworkReply::metaDataChanged, &laco, recebendo);
        QObject::connect(resposta, &QNetworkReply::readyRead, &laco, recebendo);
        QObject::connect(resposta, &QNetworkReply::downloadProgress, &laco, recebendo);
        QObject::connect(resposta, &QNetworkReply::sslErrors, &laco,
                         [&](const QList<QSslError>& erros) { errosSsl = erros; });
        QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
        QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
            esgotado = true;
            resposta->abort();
        });

        relogio.start(tempoConexaoMs);
        if (!resposta->isFinished())
            laco.exec(QEventLoop::ExcludeUserInputEvents);
        relogio.stop();

        const QVariant codigo = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        temStatus = codigo.isValid();
        status = codigo.toInt();
        erro = resposta->error();
        textoQt = resposta->errorString();
        corpo = resposta->isOpen() ? resposta->readAll() : QByteArray();
        // A body shorter than the length its headers announced was cut off, whatever the
        // reply says; a compressed body is measured after decoding, so it is not compared.
        const QVariant tamanho = resposta->header(QNetworkRequest::ContentLengthHeader);
        if (temStatus && !esgotado && !falhaDeTransporte(erro) && tamanho.isValid()
            && !resposta->hasRawHeader("Content-Encoding") && corpo.size() < tamanho.toLongLong()) {
            erro = QNetworkReply::RemoteHostClosedError;
            if (fase < Corpo)
                fase = Corpo;
        }
        resposta->disconnect(&laco);
        delete resposta;
    }
};

} // namespace

bool WinHttpHelper::get(const QString& url, const Cabecalhos& headers, QByteArray* body, QString* error,
                        const ProxyConfig& proxy)
{
    return get(url, headers, body, error, nullptr, proxy);
}

bool WinHttpHelper::get(const QString& url, const Cabecalhos& headers, QByteArray* body, QString* error,
                        int* status, const ProxyConfig& proxy)
{
    if (status)
        *status = 0;
    if (body)
        body->clear();
    if (error)
        error->clear();
    auto falha = [error](const QString& texto) {
        if (error)
            *error = texto;
        return false;
    };

    if (url.isEmpty())
        return falha(tr("URL vazia"));
    QUrl alvo(url);
    if (!alvo.isValid())
        return falha(tr("WinHttpCrackUrl falhou: %1").arg(errorText(ERRO_URL_INVALIDA)));
    const QString esquema = alvo.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        return falha(tr("WinHttpCrackUrl falhou: %1").arg(errorText(ERRO_ESQUEMA_DESCONHECIDO)));
    if (alvo.host().isEmpty())
        return falha(tr("Host vazio"));
    const bool seguro = esquema == QLatin1String("https");

    // Only host, port, path and query go out; credentials in the URL are never sent.
    alvo.setScheme(esquema);
    alvo.setUserInfo(QString());
    alvo.setFragment(QString());
    if (alvo.port() == 0)
        alvo.setPort(-1);
    if (alvo.path().isEmpty())
        alvo.setPath(QStringLiteral("/"));

    QNetworkRequest pedido(alvo);
    pedido.setRawHeader("User-Agent", "QANDUClient");
    bool autorizacao = false;
    for (const QPair<QByteArray, QByteArray>& par : headers) {
        if (par.first.isEmpty() || par.second.isEmpty())
            continue;
        if (!nomeValido(par.first))
            return falha(tr("WinHttpAddRequestHeaders falhou: %1").arg(tr("nome de cabeçalho inválido")));
        if (!valorValido(par.second))
            return falha(tr("WinHttpAddRequestHeaders falhou: %1")
                             .arg(tr("valor inválido no cabeçalho %1").arg(QString::fromLatin1(par.first))));
        if (qstricmp(par.first.constData(), "Authorization") == 0) {
            if (!seguro)
                return falha(tr("WinHttpAddRequestHeaders falhou: %1")
                                 .arg(tr("o cabeçalho Authorization só é enviado por https")));
            autorizacao = true;
        }
        pedido.setRawHeader(par.first, par.second);
    }
    // A redirect never carries the credentials to another server or down to http.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        autorizacao ? QNetworkRequest::SameOriginRedirectPolicy
                                    : QNetworkRequest::NoLessSafeRedirectPolicy);
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (seguro) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!casExtras.isEmpty()) {
            if (!casCarregadas) {
                casConfiaveis = QSslConfiguration::systemCaCertificates() + ssl.caCertificates() + casExtras;
                casCarregadas = true;
            }
            ssl.setCaCertificates(casConfiaveis);
        }
        pedido.setSslConfiguration(ssl);
    }

    QNetworkAccessManager gerente;
    if (proxy.enabled && !proxy.host.isEmpty())
        gerente.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host, proxy.port));
    else
        gerente.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    AutenticacaoProxy autenticacao{proxy};
    Troca troca;
    troca.executar(gerente, pedido, autenticacao);
    // A 407 gets the request once more, from a proxy or not: the toolkit has already
    // resent it when the proxy's credentials answered the demand.
    bool reenviado = autenticacao.reenviou;
    if (troca.concluida() && troca.status == 407 && !reenviado) {
        reenviado = true;
        troca = Troca();
        troca.executar(gerente, pedido, autenticacao);
    }

    if (status)
        *status = troca.status;
    if (troca.concluida()) {
        if (body)
            *body = troca.corpo;
        return true;
    }

    Fase fase = troca.fase;
    uint32_t codigo = codigoDe(troca.erro);
    QString extra;
    if (troca.esgotado) {
        codigo = ERRO_TEMPO_ESGOTADO;
        extra = fase == Envio ? tr("conexão sem resposta em %1 ms").arg(tempoConexaoMs)
                              : tr("nenhum dado recebido em %1 ms").arg(tempoRecepcaoMs);
    } else if (troca.erro == QNetworkReply::SslHandshakeFailedError) {
        fase = Envio;
        QStringList textos;
        for (const QSslError& e : troca.errosSsl)
            textos << e.errorString();
        extra = textos.isEmpty() ? troca.textoQt : textos.join(QStringLiteral("; "));
    } else if (codigo == ERRO_REDIRECIONAMENTO) {
        fase = Espera;
        extra = troca.erro == QNetworkReply::InsecureRedirectError
            ? tr("redirecionamento para outro servidor ou para http recusado")
            : tr("redirecionamentos demais");
    } else if (codigo == ERRO_INTERNO) {
        extra = troca.textoQt;
    }

    const QString texto = detalhe(codigo, extra);
    if (fase == Corpo) {
        // Waiting for more of the body is where a stalled or dropped transfer shows;
        // bytes that arrived but cannot be decoded fail the read itself.
        if (codigo == ERRO_RESPOSTA_INVALIDA)
            return falha(tr("WinHttpReadData falhou: %1").arg(texto));
        return falha(tr("WinHttpQueryDataAvailable falhou: %1").arg(texto));
    }
    if (reenviado)
        return falha(tr("Falha ao reenviar apos autenticacao de proxy: %1").arg(texto));
    if (fase == Envio && !troca.esgotado && semConexao(troca.erro))
        return falha(tr("WinHttpConnect falhou: %1").arg(texto));
    if (fase == Espera)
        return falha(tr("WinHttpReceiveResponse falhou: %1").arg(texto));
    return falha(tr("WinHttpSendRequest falhou: %1").arg(texto));
}

bool WinHttpHelper::get(const QString& url, const Cabecalhos& headers, QByteArray* body, QString* error)
{
    return get(url, headers, body, error, ProxyConfig());
}

QString WinHttpHelper::errorText(uint32_t code)
{
    for (const TextoErro& t : textosErro) {
        if (t.codigo == code)
            return QStringLiteral("%1 (WinHTTP %2)").arg(tr(t.texto).trimmed()).arg(code);
    }
    return QStringLiteral("WinHTTP error %1").arg(code);
}

void WinHttpHelper::setCertificadosCaExtras(const QList<QSslCertificate>& certificados)
{
    casExtras = certificados;
    casConfiaveis.clear();
    casCarregadas = false;
}

QList<QSslCertificate> WinHttpHelper::certificadosCaExtras()
{
    return casExtras;
}

void WinHttpHelper::setTemposLimite(int conexaoMs, int recepcaoMs)
{
    tempoConexaoMs = conexaoMs > 0 ? conexaoMs : TEMPO_CONEXAO_PADRAO_MS;
    tempoRecepcaoMs = recepcaoMs > 0 ? recepcaoMs : TEMPO_RECEPCAO_PADRAO_MS;
}

int WinHttpHelper::tempoLimiteConexao()
{
    return tempoConexaoMs;
}

int WinHttpHelper::tempoLimiteRecepcao()
{
    return tempoRecepcaoMs;
}

QString WinHttpHelper::urlVideo(const QString& endpoint, const QString& referencia)
{
    // "." and ".." would climb the path instead of naming a video.
    if (referencia.isEmpty() || referencia == QLatin1String(".") || referencia == QLatin1String(".."))
        return QString();
    return QStringLiteral("%1/video_viewer/%2")
        .arg(endpoint, QString::fromLatin1(QUrl::toPercentEncoding(referencia)));
}

WinHttpHelper::Cabecalhos WinHttpHelper::cabecalhosVideo(const QString& token)
{
    const QString autorizacao = token.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive)
        ? token : QStringLiteral("Bearer ") + token;
    Cabecalhos c;
    c << qMakePair(QByteArray("Accept"), QByteArray("*/*"));
    c << qMakePair(QByteArray("User-Agent"), QByteArray("QANDUClient"));
    c << qMakePair(QByteArray("Authorization"), autorizacao.toUtf8());
    return c;
}
