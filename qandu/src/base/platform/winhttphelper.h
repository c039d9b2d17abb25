#ifndef WINHTTPHELPER_H
#define WINHTTPHELPER_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>

#include <cstdint>

// Synchronous GET over HTTP or HTTPS: QNetworkAccessManager driven by a local
// event loop (user input excluded) until the body is read or a step failed.
// Certificates are always verified; the Authorization header is sent only over
// https; the proxy's credentials go to a named proxy only; connect and receive
// time-outs end a call that would otherwise hang.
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

    // True when the exchange completed and the body was read, whatever the HTTP
    // status; false with the error text set otherwise. body and error are cleared first.
    static bool get(const QString& url, const Cabecalhos& headers, QByteArray* body, QString* error,
                    const ProxyConfig& proxy);
    // Same, with the answer's HTTP status in status (0 when none arrived).
    static bool get(const QString& url, const Cabecalhos& headers, QByteArray* body, QString* error,
                    int* status, const ProxyConfig& proxy);
    // Without a proxy.
    static bool get(const QString& url, const Cabecalhos& headers, QByteArray* body, QString* error);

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
