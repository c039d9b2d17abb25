// Predefined keypad messages, Kx71 macro sequences and the Wrp8 keyboard layouts.

#include "cache/dados.h"

#include "cache/dados_parametros.h"
#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace dadosParametros;

// ---------------------------------------------------------------- keypad messages

void dados::limparMensagem_teclado(int32_t menttipo)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from mensagem_teclado where menttipo = :menttipo"),
                  {{":menttipo", menttipo}})) {
        anexarErro(tr("Erro ao limpar a tabela mensagem_teclado.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::insMensagem_teclado(const QString& mentmensagem, int32_t menttipo)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into mensagem_teclado (mentmensagem, menttipo) "
                                 "values (:mentmensagem, :menttipo)"),
                  {{":mentmensagem", texto(mentmensagem)}, {":menttipo", menttipo}}))
        anexarErro(tr("Erro ao inserir dados na tabela mensagem_teclado.\nDetalhes: "), q.lastError());
}

QStringList dados::getMensagensTeclado(int32_t menttipo)
{
    QStringList mensagens;
    QSqlQuery q(db);
    bool ok;
    if (menttipo == -1) {
        ok = executar(q, QStringLiteral("select mentmensagem from mensagem_teclado  order by upper(mentmensagem) "));
    } else {
        ok = executar(q,
                      QStringLiteral("select mentmensagem from mensagem_teclado  where menttipo = :menttipo "
                                     " order by upper(mentmensagem) "),
                      {{":menttipo", menttipo}});
    }
    if (!ok)
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela mensagem_teclado.\nDetalhes: "), q);
    while (q.next())
        mensagens.append(q.value(QStringLiteral("mentmensagem")).toString());
    return mensagens;
}

// ---------------------------------------------------------------- macro sequences

void dados::limparSequenciaMacroKx71()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from sequenciamento_macros"))) {
        anexarErro(tr("Erro ao limpar a tabela sequenciamento_macros.\nDetalhes: "), q.lastError());
        SDEBUG(4, "erro = %s\n", SDEBUG_TXT(erro));
    }
}

void dados::insSequenciaMacroKx71(uint32_t sqmoid, const QString& sqmnome)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("insert into sequenciamento_macros (sqmoid, sqmnome) values (:sqmoid, :sqmnome)"),
                  {{":sqmoid", u32(sqmoid)}, {":sqmnome", texto(sqmnome)}}))
        anexarErro(tr("Erro ao inserir dados na tabela sequenciamento_macros.\nDetalhes: "), q.lastError());
}

QList<dadosSequenciaMacroKx71> dados::getSequenciaMacroKx71()
{
    QList<dadosSequenciaMacroKx71> sequencias;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select sqmoid, sqmnome from sequenciamento_macros order by sqmnome")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: "), q);
    while (q.next()) {
        sequencias.append(dadosSequenciaMacroKx71(q.value(QStringLiteral("sqmoid")).toUInt(),
                                                  q.value(QStringLiteral("sqmnome")).toString()));
    }
    return sequencias;
}

QString dados::getSeqnomeBySqmoid(int32_t sqmoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select sqmnome from sequenciamento_macros where sqmoid = :sqmoid"),
                  {{":sqmoid", sqmoid}})) {
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela sequenciamento_macros.\nDetalhes: "), q);
        return QString();
    }
    if (!q.first())
        return QString();
    return q.value(QStringLiteral("sqmnome")).toString();
}

// ---------------------------------------------------------------- Wrp8 keyboard layouts
// These operations answer through their result only; they leave the error text alone.

bool dados::apagarLayoutMacroWrp8()
{
    SDEBUG(4, " %s\n", "criarMacro_Wrp8");
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from macros_Wrp8 ")))
        return false;
    return executar(q, QStringLiteral("delete from macros_detalhe_Wrp8 "));
}

bool dados::substituirLayoutsMacroWrp8(const QList<uint32_t>& ids, const QStringList& nomes,
                                       const QStringList& logins)
{
    // The list holds every layout: their names are rewritten, the keys of the unlisted go.
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select distinct lwrdlwrsoid from macros_detalhe_Wrp8")))
        return false;
    QList<uint32_t> comTeclas;
    while (q.next())
        comTeclas << q.value(0).toUInt();
    bool ok = true;
    const QSet<uint32_t> listados(ids.cbegin(), ids.cend());
    for (uint32_t id : qAsConst(comTeclas))
        if (!listados.contains(id))
            ok = apagarDetalheMacroWrp8(int32_t(id)) && ok;
    QSqlQuery nomesAntigos(db);
    ok = executar(nomesAntigos, QStringLiteral("delete from macros_Wrp8")) && ok;
    for (int i = 0; i < ids.size(); ++i)
        ok = inserirLayoutMacroWrp8(int32_t(ids.at(i)), nomes.value(i), logins.value(i)) && ok;
    return ok;
}

bool dados::inserirLayoutMacroWrp8(int32_t lwrsoid, const QString& lwrsnome, const QString& lwrloglogin)
{
    SDEBUG(4, " %s\n", "criarMacro_Wrp8");
    QSqlQuery q(db);
    return executar(q,
                    QStringLiteral("insert into macros_Wrp8( lwrsoid, lwrsnome, lwrloglogin) "
                                   "values ( :lwrsoid, :lwrsnome, :lwrloglogin )"),
                    {{":lwrsoid", lwrsoid}, {":lwrsnome", lwrsnome}, {":lwrloglogin", lwrloglogin}});
}

bool dados::apagarDetalheMacroWrp8(int32_t lwrsoid)
{
    SDEBUG(4, " %s\n", "apagarDetalheMacroWrp8");
    QSqlQuery q(db);
    return executar(q, QStringLiteral("delete from macros_detalhe_Wrp8 where lwrdlwrsoid = :lwrdlwrsoid "),
                    {{":lwrdlwrsoid", lwrsoid}});
}

bool dados::inserirDetalheMacroWrp8(int32_t lwrsoid, int32_t lwrdnr_tecla, int32_t lwrdnr_macro,
                                    const QString& lwrdtexto)
{
    SDEBUG(4, " %s\n", "inserirDetalheMacroWrp8");
    QSqlQuery q(db);
    return executar(q,
                    QStringLiteral("insert into macros_detalhe_Wrp8( lwrdlwrsoid, lwrdnr_tecla, lwrdnr_macro, "
                                   "lwrdtexto) values ( :lwrdlwrsoid, :lwrdnr_tecla, :lwrdnr_macro, :lwrdtexto) "),
                    {{":lwrdnr_tecla", lwrdnr_tecla},
                     {":lwrdnr_macro", lwrdnr_macro},
                     {":lwrdtexto", lwrdtexto},
                     {":lwrdlwrsoid", lwrsoid}});
}

// A failed statement is logged at the errors level; the result is the empty list.
QList<QStringList> dados::getLayoutMacroWrp8()
{
    SDEBUG(4, " %s\n", "criarMacro_Wrp8");
    QList<QStringList> linhas;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select lwrsoid, lwrsnome from macros_Wrp8 ")))
        SDEBUG(2, " %s%s\n", "erro=", SDEBUG_TXT(q.lastError().text()));
    while (q.next()) {
        linhas.append({q.value(QStringLiteral("lwrsoid")).toString(), q.value(QStringLiteral("lwrsnome")).toString()});
    }
    return linhas;
}

QList<QStringList> dados::getDetalheMacroWrp8(int idLayout)
{
    SDEBUG(4, " %s\n", "criarMacro_Wrp8");
    QList<QStringList> linhas;
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select lwrdnr_tecla, lwrdnr_macro, lwrdtexto from macros_detalhe_Wrp8 "
                                 "where lwrdlwrsoid = :idLayout "),
                  {{":idLayout", idLayout}}))
        SDEBUG(2, " %s%s\n", "erro=", SDEBUG_TXT(q.lastError().text()));
    while (q.next()) {
        linhas.append({q.value(QStringLiteral("lwrdnr_tecla")).toString(),
                       q.value(QStringLiteral("lwrdnr_macro")).toString(),
                       q.value(QStringLiteral("lwrdtexto")).toString()});
    }
    return linhas;
}
