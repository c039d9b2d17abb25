#include "platform/winhttphelper.h"

#include <QAuthenticator>
#include <QPointer>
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
    WinHttpHelper::ProxyConfig proxy;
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

// What one request and its answer left.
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

    // Taken from the reply once it ended.
    void colher(QNetworkReply* resposta)
    {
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
    }
};

// The result of an exchange that completed or failed, as the error texts name its steps.
WinHttpHelper::Resultado resultadoDe(const Troca& troca, bool reenviado)
{
    WinHttpHelper::Resultado r;
    r.status = troca.status;
    if (troca.concluida()) {
        r.concluida = true;
        r.corpo = troca.corpo;
        return r;
    }

    Fase fase = troca.fase;
    uint32_t codigo = codigoDe(troca.erro);
    QString extra;
    if (troca.esgotado) {
        codigo = WinHttpHelper::ERRO_TEMPO_ESGOTADO;
        extra = fase == Envio ? WinHttpHelper::tr("conexão sem resposta em %1 ms").arg(tempoConexaoMs)
                              : WinHttpHelper::tr("nenhum dado recebido em %1 ms").arg(tempoRecepcaoMs);
    } else if (troca.erro == QNetworkReply::SslHandshakeFailedError) {
        fase = Envio;
        QStringList textos;
        for (const QSslError& e : troca.errosSsl)
            textos << e.errorString();
        extra = textos.isEmpty() ? troca.textoQt : textos.join(QStringLiteral("; "));
    } else if (codigo == WinHttpHelper::ERRO_REDIRECIONAMENTO) {
        fase = Espera;
        extra = troca.erro == QNetworkReply::InsecureRedirectError
            ? WinHttpHelper::tr("redirecionamento para outro servidor ou para http recusado")
            : WinHttpHelper::tr("redirecionamentos demais");
    } else if (codigo == WinHttpHelper::ERRO_INTERNO) {
        extra = troca.textoQt;
    }

    const QString texto = detalhe(codigo, extra);
    if (fase == Corpo) {
        // Waiting for more of the body is where a stalled or dropped transfer shows;
        // bytes that arrived but cannot be decoded fail the read itself.
        if (codigo == WinHttpHelper::ERRO_RESPOSTA_INVALIDA)
            r.erro = WinHttpHelper::tr("WinHttpReadData falhou: %1").arg(texto);
        else
            r.erro = WinHttpHelper::tr("WinHttpQueryDataAvailable falhou: %1").arg(texto);
    } else if (reenviado) {
        r.erro = WinHttpHelper::tr("Falha ao reenviar apos autenticacao de proxy: %1").arg(texto);
    } else if (fase == Envio && !troca.esgotado && semConexao(troca.erro)) {
        r.erro = WinHttpHelper::tr("WinHttpConnect falhou: %1").arg(texto);
    } else if (fase == Espera) {
        r.erro = WinHttpHelper::tr("WinHttpReceiveResponse falhou: %1").arg(texto);
    } else {
        r.erro = WinHttpHelper::tr("WinHttpSendRequest falhou: %1").arg(texto);
    }
    return r;
}

// One GET: the request, at most one resend after a 407, then the result handed over.
// Lives on the heap until it is over; gone with its requester's context.
class Conversa : public QObject
{
public:
    Conversa(const QNetworkRequest& pedido, const WinHttpHelper::ProxyConfig& proxy, QObject* contexto,
             WinHttpHelper::Retorno retorno)
        : pedido(pedido), contexto(contexto), temContexto(contexto != nullptr), retorno(std::move(retorno))
    {
        autenticacao.proxy = proxy;
        if (proxy.enabled && !proxy.host.isEmpty())
            gerente.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host, proxy.port));
        else
            gerente.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        relogio.setSingleShot(true);
        connect(&relogio, &QTimer::timeout, this, [this] {
            troca.esgotado = true;
            if (resposta)
                resposta->abort();
        });
        connect(&gerente, &QNetworkAccessManager::proxyAuthenticationRequired, this,
                [this](const QNetworkProxy&, QAuthenticator* autenticador) {
                    avancar(Espera);
                    autenticacao.responder(autenticador);
                });
        // Gone with the requester: nothing is handed over.
        if (contexto)
            connect(contexto, &QObject::destroyed, this, [this] {
                if (resposta) {
                    resposta->disconnect(this);
                    resposta->abort();
                }
                deleteLater();
            });
    }

    void enviar()
    {
        troca = Troca();
        resposta = gerente.get(pedido);
        QNetworkReply* r = resposta;
        // Progress counts only while the reply runs and, for the body, once its status arrived.
        auto recebendo = [this, r] {
            if (!troca.esgotado && r->isRunning() && r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
                avancar(Corpo);
        };
        connect(r, &QNetworkReply::encrypted, this, [this, r] {
            if (!troca.esgotado && r->isRunning())
                avancar(Espera);
        });
        connect(r, &QNetworkReply::metaDataChanged, this, recebendo);
        connect(r, &QNetworkReply::readyRead, this, recebendo);
        connect(r, &QNetworkReply::downloadProgress, this, recebendo);
        connect(r, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& erros) { troca.errosSsl = erros; });
        connect(r, &QNetworkReply::finished, this, &Conversa::terminou);
        relogio.start(tempoConexaoMs);
        if (r->isFinished())
            QTimer::singleShot(0, this, &Conversa::terminou);
    }

private:
    void avancar(Fase nova)
    {
        if (nova > troca.fase)
            troca.fase = nova;
        relogio.start(tempoRecepcaoMs);
    }

    void terminou()
    {
        QNetworkReply* r = resposta;
        if (!r)
            return;
        resposta = nullptr;
        relogio.stop();
        troca.colher(r);
        r->disconnect(this);
        r->deleteLater();
        // A 407 gets the request once more, from a proxy or not: the toolkit has already
        // resent it when the proxy's credentials answered the demand.
        if (!reenviado && autenticacao.reenviou)
            reenviado = true;
        if (troca.concluida() && troca.status == 407 && !reenviado) {
            reenviado = true;
            enviar();
            return;
        }
        // Handed over from copies: the requester may run a box, or drop it, meanwhile.
        const WinHttpHelper::Retorno entregar = retorno;
        const WinHttpHelper::Resultado resultado = resultadoDe(troca, reenviado);
        const bool vivo = !temContexto || contexto;
        deleteLater();
        if (vivo)
            entregar(resultado);
    }

    QNetworkAccessManager gerente;
    QNetworkRequest pedido;
    QPointer<QObject> contexto;
    bool temContexto;
    WinHttpHelper::Retorno retorno;
    AutenticacaoProxy autenticacao;
    Troca troca;
    bool reenviado = false;
    QTimer relogio;
    QNetworkReply* resposta = nullptr;
};

// The failure of a request refused before anything was sent, handed over from the event loop.
void entregarFalha(QObject* contexto, const WinHttpHelper::Retorno& retorno, const QString& texto)
{
    WinHttpHelper::Resultado r;
    r.erro = texto;
    const QPointer<QObject> alvo(contexto);
    const bool comContexto = contexto != nullptr;
    QTimer::singleShot(0, [alvo, comContexto, retorno, r] {
        if (!comContexto || alvo)
            retorno(r);
    });
}

} // namespace

void WinHttpHelper::get(const QString& url, const Cabecalhos& headers, const ProxyConfig& proxy, QObject* contexto,
                        Retorno retorno)
{
    auto falha = [&](const QString& texto) { entregarFalha(contexto, retorno, texto); };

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

    auto* conversa = new Conversa(pedido, proxy, contexto, std::move(retorno));
    conversa->enviar();
}

void WinHttpHelper::get(const QString& url, const Cabecalhos& headers, QObject* contexto, Retorno retorno)
{
    get(url, headers, ProxyConfig(), contexto, std::move(retorno));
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
