// Alert rules: writers of tables evento and evento_veiculo and the rule readers.

#include "cache/dados.h"
#include "cache/dados_sql.h"

#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Vehicles of the family of an equipment type. Types without a family of their own
// take equipment model (type - 1), bound as ":modelo".
QString condicaoFamilia(uint8_t tipo, bool* usaModelo)
{
    *usaModelo = false;
    switch (tipo) {
    case 2:
        return QStringLiteral("(veiEquipModelo = 1 or veiEquipModelo in (15, 18, 13, 22, 8)) and "
                              "veiEquipClasse not in (24, 108, 107)");
    case 4:
        return QStringLiteral("veiEquipModelo in (3, 6, 14, 12) and veiEquipClasse in (41, 47, 34)");
    case 6:
        return QStringLiteral("(veiEquipModelo = 5 or veiEquipModelo in (15, 18, 13, 22, 8)) and "
                              "veiEquipClasse not in (24, 108, 107)");
    case 7:
        return QStringLiteral("veiEquipClasse = 103");
    case 8:
        return QStringLiteral("(veiEquipClasse = 106 or veiEquipClasse = 34)");
    case 9:
        return QStringLiteral("veiEquipModelo in (15, 18, 13, 22, 8) and (veiEquipClasse = 107 or "
                              "veiEquipClasse = 108)");
    case 10:
        return QStringLiteral("((veiEquipModelo in (15, 18, 13, 22, 8) and (veiEquipClasse = 116 or "
                              "veiEquipClasse = 117)) or veiEquipModelo = 10)");
    default:
        *usaModelo = true;
        return QStringLiteral("veiEquipModelo = :modelo and veiEquipClasse <> 24");
    }
}

} // namespace

// ---------------------------------------------------------------- writers

// Updates every stored row of the rule's id, or inserts the rule when none is stored.
void dados::insEvento(const dadosEvento& evento)
{
    const bool existe = getEvento(evento.eveoid).eveoid != 0;

    dadosSql::consulta q(db);
    if (existe)
        q.prepare(QStringLiteral("update evento set eveoid = :eveoid, eveevento = :eveevento, eveacao = :eveacao,"
                                 "evelogin=:evelogin, evetpequipamento=:evetpequipamento, "
                                 "evetimezone=:evetimezone where eveoid = :eveoid"));
    else
        q.prepare(QStringLiteral("insert into evento(eveoid, eveevento, eveacao, evelogin, evetpequipamento, "
                                 "evetimezone) values (:eveoid, :eveevento, :eveacao, :evelogin, "
                                 ":evetpequipamento, :evetimezone)"));
    q.bindValue(QStringLiteral(":eveoid"), evento.eveoid);
    q.bindValue(QStringLiteral(":eveevento"), dadosSql::texto(evento.eveevento));
    q.bindValue(QStringLiteral(":eveacao"), dadosSql::texto(evento.eveacao));
    q.bindValue(QStringLiteral(":evelogin"), dadosSql::texto(evento.evelogin));
    q.bindValue(QStringLiteral(":evetpequipamento"), static_cast<int>(evento.evetpequipamento));
    q.bindValue(QStringLiteral(":evetimezone"), dadosSql::texto(evento.evetimezone));
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela evento.\nDetalhes: "), q.lastError());
}

void dados::remEvento(uint32_t eveoid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("delete from evento where eveoid = :eveoid"));
    q.bindValue(QStringLiteral(":eveoid"), eveoid);
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir o evento.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remEventoTodos()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from evento where evetpequipamento = 2"))) {
        anexarErro(tr("Não foi possível excluir o evento.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::insEvento_veiculo(uint32_t eveoid, uint32_t veioid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("insert into evento_veiculo (evveveoid, evvveioid) values (:eveoid, :veioid)"));
    q.bindValue(QStringLiteral(":eveoid"), eveoid);
    q.bindValue(QStringLiteral(":veioid"), veioid);
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela evento_veiculo.\nDetalhes: "), q.lastError());
}

void dados::remEvento_veiculo(uint32_t eveoid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("delete from evento_veiculo where evveveoid = :eveoid"));
    q.bindValue(QStringLiteral(":eveoid"), eveoid);
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir de evento_veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remEvento_veiculo_Todos()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from evento_veiculo"))) {
        anexarErro(tr("Não foi possível excluir de evento_veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remEventoFamilia(uint8_t tpEquipamento)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("delete from evento where evetpequipamento = :tipo"));
    q.bindValue(QStringLiteral(":tipo"), static_cast<int>(tpEquipamento));
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir o evento.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// Only the links of other families' cached rules stay.
void dados::remEvento_veiculoFamilia(uint8_t tpEquipamento)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("delete from evento_veiculo where evveveoid not in "
                             "(select eveoid from evento where evetpequipamento <> :tipo)"));
    q.bindValue(QStringLiteral(":tipo"), static_cast<int>(tpEquipamento));
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir de evento_veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// ---------------------------------------------------------------- readers

dadosEvento dados::getEvento(uint32_t eveoid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select eveevento, eveacao, evelogin, evetpequipamento, evetimezone from evento "
                             "where eveoid = :eveoid"));
    q.bindValue(QStringLiteral(":eveoid"), eveoid);
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela evento.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return dadosEvento();
    }
    if (!q.first())
        return dadosEvento();
    const dadosSql::linha l(q);
    return dadosEvento(eveoid, l.txt("eveevento"), l.txt("eveacao"), l.txt("evelogin"),
                       static_cast<uint8_t>(l.u32("evetpequipamento")), l.txt("evetimezone"));
}

// A header row of the five column names, then the rules of the type, newest first.
// Types 2 and 6 share their rules.
QList<QStringList> dados::getEventos(int32_t tpEquipamento)
{
    QList<QStringList> lista;
    lista.append(QStringList{QStringLiteral("eveoid"), QStringLiteral("eveevento"), QStringLiteral("eveacao"),
                             QStringLiteral("evelogin"), QStringLiteral("evetimezone")});
    SDEBUG(4, " %s\n", "> Carregando eventos");

    dadosSql::consulta q(db);
    if (tpEquipamento == 2 || tpEquipamento == 6) {
        q.prepare(QStringLiteral("select eveoid, eveevento, eveacao ,evelogin, evetimezone from evento where "
                                 "(evetpequipamento = 2 or evetpequipamento = 6)  order by eveoid desc"));
    } else {
        q.prepare(QStringLiteral("select eveoid, eveevento, eveacao, evelogin, evetimezone from evento where "
                                 "(evetpequipamento = :tipo) order by eveoid desc"));
        q.bindValue(QStringLiteral(":tipo"), tpEquipamento);
    }
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela eventos.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    const dadosSql::linha l(q);
    while (q.next())
        lista.append(QStringList{l.txt("eveoid"), l.txt("eveevento"), l.txt("eveacao"), l.txt("evelogin"),
                                 l.txt("evetimezone")});
    return lista;
}

// Vehicles of the type's family that the rule is not associated with.
QList<QStringList> dados::getEventoVeiculosFora(uint32_t eveoid, uint8_t tpEquipamento)
{
    bool usaModelo = false;
    const QString familia = condicaoFamilia(tpEquipamento, &usaModelo);
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select veioid,clinome,veiplaca from veiculo,cliente where veiclioid = clioid and "
                             "veioid not in (select evvveioid from evento_veiculo where evveveoid = :eveoid)")
              + QStringLiteral(" and ") + familia + QStringLiteral(" order by upper(clinome), veiplaca"));
    q.bindValue(QStringLiteral(":eveoid"), eveoid);
    if (usaModelo)
        q.bindValue(QStringLiteral(":modelo"), static_cast<int>(tpEquipamento) - 1);
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados na consulta Eventos_veículos.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}

// Vehicles of the type's family that the rule is associated with.
QList<QStringList> dados::getEventoVeiculosDentro(uint32_t eveoid, uint8_t tpEquipamento)
{
    bool usaModelo = false;
    const QString familia = condicaoFamilia(tpEquipamento, &usaModelo);
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select veioid, clinome, veiplaca from evento_veiculo, veiculo, cliente where "
                             "veiclioid = clioid and evvveioid = veioid and evveveoid = :eveoid")
              + QStringLiteral(" and ") + familia + QStringLiteral(" order by upper(clinome), veiplaca"));
    q.bindValue(QStringLiteral(":eveoid"), eveoid);
    if (usaModelo)
        q.bindValue(QStringLiteral(":modelo"), static_cast<int>(tpEquipamento) - 1);
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados na consulta Eventos_veículos.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}
