// Fleet checks: does any cached vehicle carry a given equipment model, class or serial
// accessory. And a few vehicle flags read from the vehicle and occurrence tables.

#include "cache/dados.h"

#include "cache/dados_parametros.h"
#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace dadosParametros;

// True when the statement yields a row. A failed statement is reported and gives false.
#define DADOS_VERIFICAR_FROTA(nomeVerificacao, sql)                                          \
    do {                                                                                      \
        SDEBUG(4, " %s\n", nomeVerificacao);                                                  \
        QSqlQuery q(db);                                                                      \
        if (!executar(q, (sql))) {                                                            \
            DADOS_ERRO_LEITURA(dados::tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q); \
            return false;                                                                     \
        }                                                                                     \
        return q.first();                                                                     \
    } while (0)

bool dados::isQb()
{
    DADOS_VERIFICAR_FROTA("isQb()", QStringLiteral("select veioid from veiculo where veiEquipModelo = 0;"));
}

bool dados::isQb900()
{
    DADOS_VERIFICAR_FROTA("isQb900()", QStringLiteral("select veioid from veiculo where veiEquipModelo = 1;"));
}

bool dados::isQb850()
{
    DADOS_VERIFICAR_FROTA("isQb850()", QStringLiteral("select veioid from veiculo where veiEquipModelo = 8;"));
}

bool dados::isQb990()
{
    DADOS_VERIFICAR_FROTA("isQb990()", QStringLiteral("select veioid from veiculo where veiEquipModelo = 13;"));
}

bool dados::isFennCarga()
{
    DADOS_VERIFICAR_FROTA("isFennCarga()",
                          QStringLiteral("select veioid from veiculo where veiEquipModelo in ( 15, 18 );"));
}

bool dados::isHy730()
{
    DADOS_VERIFICAR_FROTA("isHy730()",
                          QStringLiteral("select veioid from veiculo where veiEquipModelo in ( 87, %1 );").arg(22));
}

bool dados::isDlvGSM()
{
    DADOS_VERIFICAR_FROTA("isDlvGSM()",
                          QStringLiteral("select veioid from veiculo where veiEquipModelo IN (3, 6, 14, 19, 23) and "
                                         "veiEquipClasse IN (34, 41, 47, 177, 178, 179, 180, 181, 252, 254, 255);"));
}

bool dados::isVuzer()
{
    DADOS_VERIFICAR_FROTA("isVuzer()", QStringLiteral("select veioid from veiculo where veiEquipClasse = 103;"));
}

bool dados::isHorvalinta()
{
    DADOS_VERIFICAR_FROTA("isHorvalinta()",
                          QStringLiteral("select veioid from veiculo where veiEquipClasse in (106,34) LIMIT 1;"));
}

bool dados::isHesk()
{
    DADOS_VERIFICAR_FROTA("isHesk()",
                          QStringLiteral("select veioid from veiculo where veiEquipClasse in (172,173) LIMIT 1;"));
}

bool dados::isMelqurdaLight()
{
    DADOS_VERIFICAR_FROTA("isMelqurdaLight()",
                          QStringLiteral("select veioid from veiculo where veiEquipClasse in (107,108) LIMIT 1;"));
}

bool dados::isVorlakCaminhoneiro()
{
    DADOS_VERIFICAR_FROTA("isVorlakCaminhoneiro()",
                          QStringLiteral("select veioid from veiculo where veiEquipClasse in ")
                              + QStringLiteral("(%1,%2)").arg(116).arg(117) + QStringLiteral(" LIMIT 1;"));
}

bool dados::temTecladoWrp8()
{
    DADOS_VERIFICAR_FROTA("temTecladoWrp8()",
                          QStringLiteral("select veioid from veiculo where ") + QStringLiteral("%1").arg(203)
                              + QStringLiteral(" in (  veiserial0, veiserial1 ) LIMIT 1;"));
}

// ---------------------------------------------------------------- vehicle flags

bool dados::existePontosReferenciaEmb()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("SELECT EXISTS(SELECT null FROM ponto_referencia WHERE poreembarcado = 1) "
                                    "as existe")))
        DADOS_ERRO_LEITURA(tr("Erro ao verificar se existe ponto de referencia embarcado.\nDetalhes: "), q);
    bool existe = false;
    while (q.next())
        existe = q.value(0).toInt() == 1;
    return existe;
}

// Whether the vehicle has a cached occurrence of the panic alert (id 0).
bool dados::emPanico(uint32_t veioid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("SELECT COUNT(ocoeveoid) AS count FROM ocorrencia where ocoeveoid = :ocoeveoid "
                                 "and ocoveioid = :ocoveioid"),
                  {{":ocoeveoid", 0}, {":ocoveioid", u32(veioid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela ocorrencia para verificar se há pânico.\nDetalhes: "),
                           q);
    if (!q.first())
        return false;
    return q.value(0).toInt() != 0;
}

bool dados::isVeiculoVideovigilancia(int veioid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("SELECT veivideovigilancia FROM veiculo WHERE veioid = :veioid"),
                  {{":veioid", veioid}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da coluna veivideovigilancia da tabela veiculo.\nDetalhes: "), q);
    if (!q.first())
        return false;
    return q.value(0).toBool();
}

// A failed statement is logged at the errors level; the result is the empty list.
QList<uint32_t> dados::getVeioidsTodos()
{
    QList<uint32_t> ids;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select veioid from veiculo")))
        SDEBUG(2, " %s%s\n", "erro=", SDEBUG_TXT(q.lastError().text()));
    while (q.next())
        ids.append(q.value(QStringLiteral("veioid")).toUInt());
    return ids;
}
