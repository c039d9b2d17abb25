// The rows of the last position report.

#include "cache/dados.h"

#include "cache/dados_parametros.h"
#include "core/sdebug.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace dadosParametros;

namespace {

// A reading of -125 means no sensor: it is stored as an empty text.
QString temperatura(const QString& valor)
{
    bool ok = false;
    const int numero = valor.toInt(&ok, 10);
    return (ok && numero == -125) ? QString(QLatin1String("")) : valor;
}

// "yyyy-MM-dd hh:mm:ss" or "yyyy-MM-ddThh:mm:ss" as "dd-MM-yyyy hh:mm:ss"; anything
// else gives an empty text.
QString dataDiaPrimeiro(const QString& data)
{
    QString iso = data;
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    const QDateTime dataHora = QDateTime::fromString(iso, Qt::ISODate);
    if (!dataHora.isValid())
        return QString(QLatin1String(""));
    return dataHora.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

} // namespace

// One prepared insert for every row, so a bulk answer reuses it.
void dados::insRelatorioPosicoes(const dadosRelatorioPosicoes& r)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela relatorio_posicoes\nDetalhes: ");
    if (!preparar(insRelatorioPosicoesPreparada,
                  QStringLiteral("insert into relatorio_posicoes (data, velocidade, ignicao, bloqueio, bateria, "
                                 "latitude, longitude, estado, municipio, rua, bairro, numero, satelite, memoria, "
                                 "gps, rpm, ponto_referencia, hodometro, temperatura1, temperatura2, bateria2, gps2, "
                                 "temperatura3) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?)"),
                  mensagem))
        return;
    dadosPreparada& q = insRelatorioPosicoesPreparada;
    q.texto(1, r.data);
    q.inteiro(2, r.velocidade);
    q.inteiro(3, r.ignicao);
    q.inteiro(4, r.bloqueio);
    q.inteiro(5, r.bateria);
    q.real(6, r.latitude);
    q.real(7, r.longitude);
    q.texto(8, r.estado);
    q.texto(9, r.municipio);
    q.texto(10, r.rua);
    q.texto(11, r.bairro);
    q.inteiro(12, r.numero);
    q.inteiro(13, r.satelite);
    q.inteiro(14, r.memoria);
    q.inteiro(15, r.gps);
    q.inteiro(16, r.rpm);
    q.texto(17, r.ponto_referencia);
    q.inteiro(18, r.hodometro);
    q.texto(19, temperatura(r.temperatura1));
    q.texto(20, temperatura(r.temperatura2));
    q.texto(21, r.bateria2);
    q.texto(22, r.gps2);
    q.texto(23, temperatura(r.temperatura3));
    if (!q.executar())
        anexarErro(mensagem, q.erro());
}

void dados::limparRelatorioPosicoes()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from relatorio_posicoes"))) {
        anexarErro(tr("Erro ao limpar a tabela relatorio_posicoes.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparRelatorio()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from relatorio"))) {
        anexarErro(tr("Erro ao limpar a tabela relatorio.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// A caption row, then one row per stored position in the order stored.
QList<QStringList> dados::getRelatorioPosicoes()
{
    SDEBUG(4, " %s\n", "getRelatorioPosicoes()");
    QList<QStringList> linhas;
    linhas.append({tr("Data"), tr("Velocidade"), tr("Ignição"), tr("Bloqueio"), tr("Bateria"), tr("Latitude"),
                   tr("Longitude"), tr("Estado"),
                   // a soft hyphen follows the accented i
                   tr("Munic\u00ed\u00adpio"), tr("Rua"), tr("Bairro"), tr("Número"), tr("Satélite"),
                   tr("Memória"), tr("GPS"), tr("Ponto Ref. Emb."), tr("Temp. 1"), tr("Temp. 2"), tr("Temp. 3")});

    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select data, velocidade, ignicao, bloqueio, bateria2, latitude, longitude, "
                                    "estado, municipio, rua, bairro, numero, satelite, memoria, gps2, "
                                    "ponto_referencia, temperatura1, temperatura2, temperatura3 "
                                    "from relatorio_posicoes")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "), q);

    static const char* const colunas[] = {"velocidade", "ignicao", "bloqueio", "bateria2", "latitude", "longitude",
                                          "estado", "municipio", "rua", "bairro", "numero", "satelite", "memoria",
                                          "gps2", "ponto_referencia", "temperatura1", "temperatura2",
                                          "temperatura3"};
    while (q.next()) {
        QStringList linha;
        linha.append(dataDiaPrimeiro(q.value(QStringLiteral("data")).toString()));
        for (const char* coluna : colunas)
            linha.append(q.value(QLatin1String(coluna)).toString());
        linhas.append(linha);
    }
    return linhas;
}
