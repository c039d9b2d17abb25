// Readers of single records and registers: the newest macro occurrence of a vehicle,
// reference points, Ymr and circular areas, the id lists of alert rules and customers,
// the header rows of routes, areas and point-group layouts, and the Ymr registers.

#include "cache/dados.h"

#include "cache/dados_parametros.h"
#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace dadosParametros;

namespace {

dadosAreaYmr areaYmrDaLinha(const QSqlQuery& q)
{
    return dadosAreaYmr(q.value(QStringLiteral("areymroid")).toUInt(), q.value(QStringLiteral("areymrnome")).toString(),
                        q.value(QStringLiteral("areymrdescricao")).toString(),
                        q.value(QStringLiteral("areymrlatitude1")).toDouble(),
                        q.value(QStringLiteral("areymrlongitude1")).toDouble(),
                        q.value(QStringLiteral("areymrlatitude2")).toDouble(),
                        q.value(QStringLiteral("areymrlongitude2")).toDouble(),
                        q.value(QStringLiteral("areymrlogin")).toString(),
                        q.value(QStringLiteral("areymrdt_alteracao")).toString(),
                        q.value(QStringLiteral("areymrregra")).toUInt() != 0 ? 1 : 0,
                        q.value(QStringLiteral("areymrclasse")).toUInt());
}

const QString colunasAreaYmr = QStringLiteral(
    "select areymroid, areymrnome, areymrdescricao, areymrlatitude1, areymrlongitude1, areymrlatitude2, "
    "areymrlongitude2, areymrlogin, areymrdt_alteracao, areymrregra, areymrclasse from area_ymr ");

} // namespace

// ---------------------------------------------------------------- records

dadosPontoReferencia dados::getPontoReferencia(uint32_t poreoid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("SELECT poreoid, poreid_embarcado, porenome, poredescricao, porelatitude1, "
                                 "porelongitude1, porelatitude2, porelongitude2, poreacao, poreembarcado, porelogin, "
                                 "porejafoiembarcado FROM ponto_referencia WHERE poreoid = :poreoid"),
                  {{":poreoid", u32(poreoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela ponto_referencia.\nDetalhes: "), q);
    if (!q.first())
        return dadosPontoReferencia();
    return dadosPontoReferencia(q.value(QStringLiteral("poreoid")).toUInt(),
                                q.value(QStringLiteral("poreid_embarcado")).toUInt(),
                                q.value(QStringLiteral("porenome")).toString(),
                                q.value(QStringLiteral("poredescricao")).toString(),
                                q.value(QStringLiteral("porelatitude1")).toDouble(),
                                q.value(QStringLiteral("porelongitude1")).toDouble(),
                                q.value(QStringLiteral("porelatitude2")).toDouble(),
                                q.value(QStringLiteral("porelongitude2")).toDouble(),
                                q.value(QStringLiteral("poreacao")).toString(),
                                static_cast<uint8_t>(q.value(QStringLiteral("poreembarcado")).toUInt()),
                                q.value(QStringLiteral("porelogin")).toString(),
                                static_cast<uint32_t>(q.value(QStringLiteral("porejafoiembarcado")).toInt()));
}

QList<dadosAreaYmr> dados::getAreasYmr()
{
    QList<dadosAreaYmr> areas;
    QSqlQuery q(db);
    if (!executar(q, colunasAreaYmr + QStringLiteral("order by upper(areymrnome) ")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela area_ymr.\nDetalhes: "), q);
    while (q.next())
        areas.append(areaYmrDaLinha(q));
    return areas;
}

dadosAreaYmr dados::getAreaYmr(uint32_t areymroid)
{
    QSqlQuery q(db);
    if (!executar(q, colunasAreaYmr + QStringLiteral("where areymroid = :areymroid"), {{":areymroid", u32(areymroid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela area_ymr.\nDetalhes: "), q);
    if (!q.first())
        return dadosAreaYmr();
    return areaYmrDaLinha(q);
}

QList<dadosAreaCircular> dados::getAreasCircular()
{
    QList<dadosAreaCircular> areas;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral(" select id_area, nome, descricao, latitude, longitude, raio, login, "
                                    "data_alteracao, regra, classe  from area_circular order by upper(nome) ")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela area_circular.\nDetalhes: "), q);
    while (q.next()) {
        areas.append(dadosAreaCircular(q.value(QStringLiteral("id_area")).toUInt(),
                                       q.value(QStringLiteral("nome")).toString(),
                                       q.value(QStringLiteral("descricao")).toString(),
                                       q.value(QStringLiteral("latitude")).toDouble(),
                                       q.value(QStringLiteral("longitude")).toDouble(),
                                       q.value(QStringLiteral("raio")).toDouble(),
                                       q.value(QStringLiteral("login")).toString(),
                                       q.value(QStringLiteral("data_alteracao")).toString(),
                                       q.value(QStringLiteral("regra")).toBool() ? 1u : 0u,
                                       q.value(QStringLiteral("classe")).toUInt()));
    }
    return areas;
}

// ---------------------------------------------------------------- id lists and header rows

QStringList dados::getEvento_veiculo(uint32_t evveveoid)
{
    QStringList ids;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select evvveioid from evento_veiculo where evveveoid = :evveveoid"),
                  {{":evveveoid", u32(evveveoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela evento_veiculo.\nDetalhes: "), q);
    while (q.next())
        ids.append(q.value(QStringLiteral("evvveioid")).toString());
    return ids;
}

QStringList dados::getVeiculosCliente(uint32_t veiclioid)
{
    QStringList ids;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select veioid from veiculo where veiclioid = :veiclioid"),
                  {{":veiclioid", u32(veiclioid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q);
    while (q.next())
        ids.append(q.value(QStringLiteral("veioid")).toString());
    return ids;
}

// A route no longer cached reads as "[excluído]".
QStringList dados::getRota(uint32_t rotoid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin "
                                 "from rota where rotoid = :rotoid"),
                  {{":rotoid", u32(rotoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela rota.\nDetalhes: "), q);
    QStringList valores;
    for (const QStringList& linha :
         linhasDeTexto(q, {"rotoid", "rotnome", "rotraio", "rotquantveiculos", "rotquantpontos", "rotlogin"}))
        valores += linha;
    if (valores.isEmpty()) {
        valores << QString::number(rotoid) << tr("[excluído]") << QStringLiteral("0") << QStringLiteral("0")
                << QStringLiteral("0") << tr("[login]");
    }
    return valores;
}

QStringList dados::getArea(uint32_t areoid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select areoid, arenome, arequantpontos, arelogin from area where areoid = :areoid"),
                  {{":areoid", u32(areoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela area.\nDetalhes: "), q);
    QStringList valores;
    for (const QStringList& linha : linhasDeTexto(q, {"areoid", "arenome", "arequantpontos", "arelogin"}))
        valores += linha;
    if (valores.isEmpty())
        valores << QString::number(areoid) << tr("[excluído]") << QStringLiteral("0") << tr("[login]");
    return valores;
}

QStringList dados::getLayoutGrupoPonto(uint32_t lgpoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select lgpoid, lgpnome from layout_grupo_ponto where lgpoid = :lgpoid"),
                  {{":lgpoid", u32(lgpoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela layout_grupo_ponto.\nDetalhes: "), q);
    QStringList valores;
    for (const QStringList& linha : linhasDeTexto(q, {"lgpoid", "lgpnome"}))
        valores += linha;
    return valores;
}

// ---------------------------------------------------------------- Ymr registers

QList<QStringList> dados::getAudioYmr()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select mesgoid, mesgnome from audioYmr order by mesgoid"))) {
        anexarErro(tr("Erro ao obter dados da tabela audioYmr.\nDetalhes: "), q.lastError());
        SDEBUG(4, "%s%s", "erro=", SDEBUG_TXT(erro));
    }
    return linhasDeTexto(q, {"mesgoid", "mesgnome"});
}

QList<QStringList> dados::getPontosReferenciaEmbarcadosYmr()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select lgpdporeoid, porenome from pontosReferenciaEmbarcadosYmr "
                                    "order by lgpdporeoid"))) {
        anexarErro(tr("Erro ao obter dados da tabela pontosReferenciaEmbarcadosYmr.\nDetalhes: "), q.lastError());
        SDEBUG(4, "%s%s", "erro=", SDEBUG_TXT(erro));
    }
    return linhasDeTexto(q, {"lgpdporeoid", "porenome"});
}
