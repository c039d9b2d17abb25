#ifndef WINHTTPHELPER_H
#define WINHTTPHELPER_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

// GET over HTTP or HTTPS on QNetworkAccessManager, without a wait: the call starts the
// exchange and returns, the result comes later from the event loop. Certificates are
// always verified; the Authorization header is sent only over https; the proxy's
// credentials go to a named proxy only; connect and receive time-outs end an exchange that
// would otherwise hang.
class WinHttpHelper
{
    Q_DECLARE_TR_FUNCTIONS(WinHttpHelper)

public:
    struct ProxyConfig {
        bool enabled = false;
        QString host;
        uint16_t port = 0;
        QString user;
        QString password;  // in clear; never logged
    };

    // Header pairs, name then value, added in order (a later name replaces an earlier one).
    using Cabecalhos = QList<QPair<QByteArray, QByteArray>>;

    // Error numbers of the failed steps (same numbers as the Windows HTTP client).
    enum Erro : uint32_t {
        ERRO_TEMPO_ESGOTADO = 12002,
        ERRO_INTERNO = 12004,
        ERRO_URL_INVALIDA = 12005,
        ERRO_ESQUEMA_DESCONHECIDO = 12006,
        ERRO_NOME_NAO_RESOLVIDO = 12007,
        ERRO_CANCELADO = 12017,
        ERRO_SEM_CONEXAO = 12029,
        ERRO_CONEXAO_ENCERRADA = 12030,
        ERRO_RESPOSTA_INVALIDA = 12152,
        ERRO_REDIRECIONAMENTO = 12156,
        ERRO_SEGURANCA = 12175
    };

    static constexpr int TEMPO_CONEXAO_PADRAO_MS = 60000;
    static constexpr int TEMPO_RECEPCAO_PADRAO_MS = 30000;

    // What one exchange gave. concluida: the exchange completed and the body was read,
    // whatever the HTTP status; otherwise erro tells the step that failed. status: the
    // answer's HTTP status, 0 when none arrived.
    struct Resultado {
        bool concluida = false;
        QByteArray corpo;
        QString erro;
        int status = 0;
    };
    using Retorno = std::function<void(const Resultado&)>;

    // Starts the GET and returns at once. retorno gets the result from the event loop once
    // the exchange is over (never from inside this call), and not at all when contexto is
    // destroyed first (the exchange is then dropped).
    static void get(const QString& url, const Cabecalhos& headers, const ProxyConfig& proxy, QObject* contexto,
                    Retorno retorno);
    // Without a proxy.
    static void get(const QString& url, const Cabecalhos& headers, QObject* contexto, Retorno retorno);

    // "<text> (WinHTTP <code>)", or "WinHTTP error <code>" for an unknown code.
    static QString errorText(uint32_t code);

    // Certificates trusted besides the system's; verification stays on.
    static void setCertificadosCaExtras(const QList<QSslCertificate>& certificados);
    static QList<QSslCertificate> certificadosCaExtras();

    // Connect: until the connection is up (TLS done, or the first answer over
    // plain http). Receive: longest silence while waiting for or reading the answer.
    static void setTemposLimite(int conexaoMs, int recepcaoMs);
    static int tempoLimiteConexao();
    static int tempoLimiteRecepcao();

    // "<endpoint>/video_viewer/<reference>" with the reference as one path segment.
    static QString urlVideo(const QString& endpoint, const QString& referencia);
    // Accept, User-Agent and Authorization ("Bearer <token>", the token kept when
    // it already starts with "Bearer ") for the event-video page, in UTF-8.
    static Cabecalhos cabecalhosVideo(const QString& token);
};

#endif // WINHTTPHELPER_H
