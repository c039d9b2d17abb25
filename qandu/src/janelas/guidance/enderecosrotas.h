#ifndef ENDERECOSROTAS_H
#define ENDERECOSROTAS_H

// Where the route-drawing service lives: the environment chosen in the settings and the
// two base addresses of each environment (the token and route endpoints share one, the
// drawing page has its own). Settings group "rotaEmbarcada".

#include <QString>
#include <QUrl>

struct EnderecosRotas
{
    enum Ambiente { Producao = 0, Homologacao = 1, Desenvolvimento = 2 };

    QUrl api;       // base of "/security/generate-token" and "/router"
    QUrl pagina;    // base of "/oauth2/redirect"

    QUrl token() const;
    QUrl rota() const;
    QUrl desenho(const QString& token, const QString& idioma) const;

    // Environment of the setting "rotaEmbarcada/ambiente": 1 homologation, 2 development,
    // anything else (0, the default, among them) production.
    static int ambienteConfigurado();
    // The environment's addresses from the settings (defaults when absent). Production, also
    // for an unknown environment, takes https only; the others take http or https. False
    // with a message otherwise.
    static bool ler(int ambiente, EnderecosRotas* saida, QString* erro);
    // Settings keys of the two addresses of an environment.
    static QString chaveApi(int ambiente);
    static QString chavePagina(int ambiente);
};

#endif
