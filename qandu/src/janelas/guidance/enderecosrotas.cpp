#include "guidance/enderecosrotas.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrlQuery>

namespace {

const char* const NOMES[] = {"producao", "homologacao", "desenvolvimento"};
// Placeholders until the deployment sets the real hosts.
const char* const PADRAO_API[] = {"https://api.rotas.vorlak.example", "https://api.rotas-hml.vorlak.example",
                                  "https://api.rotas-dev.vorlak.example"};
const char* const PADRAO_PAGINA[] = {"https://mapa.rotas.vorlak.example", "http://mapa.rotas-hml.vorlak.example",
                                     "http://mapa.rotas-dev.vorlak.example"};

// An unknown environment is production.
int indice(int ambiente)
{
    return ambiente == EnderecosRotas::Homologacao ? 1 : ambiente == EnderecosRotas::Desenvolvimento ? 2 : 0;
}

QUrl comCaminho(QUrl base, const QString& caminho)
{
    QString p = base.path();
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    base.setPath(p + caminho);
    return base;
}

bool aceitavel(const QUrl& u, bool producao)
{
    if (!u.isValid() || u.host().isEmpty() || u.hasQuery() || u.hasFragment() || !u.userInfo().isEmpty())
        return false;
    const QString s = u.scheme().toLower();
    return s == QLatin1String("https") || (!producao && s == QLatin1String("http"));
}

} // namespace

QUrl EnderecosRotas::token() const
{
    return comCaminho(api, QStringLiteral("/security/generate-token"));
}

QUrl EnderecosRotas::rota() const
{
    return comCaminho(api, QStringLiteral("/router"));
}

QUrl EnderecosRotas::desenho(const QString& token, const QString& idioma) const
{
    QUrl u = comCaminho(pagina, QStringLiteral("/oauth2/redirect"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("token"), QString::fromLatin1(QUrl::toPercentEncoding(token)));
    q.addQueryItem(QStringLiteral("language"), QString::fromLatin1(QUrl::toPercentEncoding(idioma)));
    u.setQuery(q);
    return u;
}

QString EnderecosRotas::chaveApi(int ambiente)
{
    return QStringLiteral("rotaEmbarcada/%1Api").arg(QLatin1String(NOMES[indice(ambiente)]));
}

QString EnderecosRotas::chavePagina(int ambiente)
{
    return QStringLiteral("rotaEmbarcada/%1Pagina").arg(QLatin1String(NOMES[indice(ambiente)]));
}

int EnderecosRotas::ambienteConfigurado()
{
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    bool ok = false;
    const int a = s.value(QStringLiteral("rotaEmbarcada/ambiente"), 0).toInt(&ok);
    return ok && (a == Homologacao || a == Desenvolvimento) ? a : int(Producao);
}

bool EnderecosRotas::ler(int ambiente, EnderecosRotas* saida, QString* erro)
{
    const int i = indice(ambiente);
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    const QUrl api(s.value(chaveApi(ambiente), QLatin1String(PADRAO_API[i])).toString(), QUrl::StrictMode);
    const QUrl pagina(s.value(chavePagina(ambiente), QLatin1String(PADRAO_PAGINA[i])).toString(), QUrl::StrictMode);
    const bool producao = i == 0;
    for (const QUrl* u : {&api, &pagina})
        if (!aceitavel(*u, producao)) {
            if (erro)
                *erro = QCoreApplication::translate("frmCadRotaEmbarcadaMapa",
                                                    "Endereço do serviço de rotas inválido: %1")
                            .arg(u->toDisplayString());
            return false;
        }
    saida->api = api;
    saida->pagina = pagina;
    return true;
}
