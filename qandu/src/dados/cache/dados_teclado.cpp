// Kx71 keypad macros, their fields, the macro layouts with their buttons, the macros
// of the layout on a vehicle and the driving-time macro types.

#include "cache/dados.h"

#include "cache/dados_parametros.h"
#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace dadosParametros;

// ---------------------------------------------------------------- writers

void dados::insMacroKx71(uint32_t mtkxoid, const QString& nome, const QString& conteudo, const QString& macro,
                         uint8_t inicial, int32_t mtkxtmttoid, int32_t mtkxsqmoid)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela macro_teclado_kx71.\nDetalhes: ");
    QSqlQuery apaga(db);
    if (!executar(apaga, QStringLiteral("delete from macro_teclado_kx71 where mtkxoid = :mtkxoid"),
                  {{":mtkxoid", u32(mtkxoid)}}))
        anexarErro(mensagem, apaga.lastError());

    QSqlQuery insere(db);
    if (!executar(insere,
                  QStringLiteral("insert into macro_teclado_kx71 (mtkxoid, mtkxnome, mtkxconteudo, mtkxmacro, "
                                 "mtkxinicial, mtkxtmttoid, mtkxsqmoid) values (:mtkxoid, :mtkxnome, "
                                 ":mtkxconteudo, :mtkxmacro, :mtkxinicial, :mtkxtmttoid, :mtkxsqmoid)"),
                  {{":mtkxoid", u32(mtkxoid)},
                   {":mtkxnome", texto(nome)},
                   {":mtkxconteudo", texto(conteudo)},
                   {":mtkxmacro", texto(macro)},
                   {":mtkxinicial", int(inicial)},
                   {":mtkxtmttoid", mtkxtmttoid},
                   {":mtkxsqmoid", mtkxsqmoid}}))
        anexarErro(mensagem, insere.lastError());
}

void dados::insMacroKx71Campo(uint32_t mtkxoid, uint16_t tipo, uint8_t funcao, uint16_t coluna, uint8_t obrigatorio)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into detalhe_macro_teclado_kx71 (dtkxmtkxoid, dtkxtipo, dtkxfuncao, "
                                 "dtkxcoluna, dtkxobrigatorio) values (:dtkxmtkxoid, :dtkxtipo, :dtkxfuncao, "
                                 ":dtkxcoluna, :dtkxobrigatorio)"),
                  {{":dtkxmtkxoid", u32(mtkxoid)},
                   {":dtkxtipo", int(tipo)},
                   {":dtkxfuncao", int(funcao)},
                   {":dtkxcoluna", int(coluna)},
                   {":dtkxobrigatorio", int(obrigatorio)}}))
        anexarErro(tr("Erro ao inserir dados na tabela detalhe_macro_teclado_kx71.\nDetalhes: "), q.lastError());
}

void dados::insLayoutKx71(uint32_t ltkxoid, const QString& nome, uint8_t travado)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela layout_teclado_kx71.\nDetalhes: ");
    QSqlQuery apaga(db);
    if (!executar(apaga, QStringLiteral("delete from layout_teclado_kx71 where ltkxoid = :ltkxoid"),
                  {{":ltkxoid", u32(ltkxoid)}}))
        anexarErro(mensagem, apaga.lastError());

    QSqlQuery insere(db);
    if (!executar(insere,
                  QStringLiteral("insert into layout_teclado_kx71 (ltkxoid, ltkxnome, ltkxtravado) "
                                 "values (:ltkxoid, :ltkxnome, :ltkxtravado)"),
                  {{":ltkxoid", u32(ltkxoid)}, {":ltkxnome", texto(nome)}, {":ltkxtravado", int(travado)}}))
        anexarErro(mensagem, insere.lastError());
}

// A button found at the same layout, macro, position and type is updated; any other
// button is added as a new row.
void dados::insLayoutKx71Menu(uint32_t ltkxoid, uint32_t mtkxoid, const QString& nome, uint8_t pos,
                              uint32_t mtkxoidprox, uint16_t atalho, uint8_t tipo, uint32_t prox_default,
                              uint8_t enviar)
{
    const dadosLayoutKx71Menu atual = getLayoutKx71Menu(ltkxoid, mtkxoid, pos);
    const bool existe = atual.lttmltkxoid == ltkxoid && atual.lttmmtkxoid == mtkxoid && atual.lttmpos == pos
                        && atual.tipo == tipo;

    const QString sql = existe
        ? QStringLiteral("update layout_macro_kx71 set lttmnome = :lttmnome, lttmmtkxoidprox = :lttmmtkxoidprox, "
                         "atalho = :atalho, tipo = :tipo, prox_default = :prox_default, enviar = :enviar "
                         "where lttmltkxoid = :lttmltkxoid and lttmmtkxoid = :lttmmtkxoid and lttmpos = :lttmpos")
        : QStringLiteral("insert into layout_macro_kx71 (lttmltkxoid, lttmmtkxoid, lttmnome, lttmpos, "
                         "lttmmtkxoidprox, atalho, tipo, prox_default, enviar) values (:lttmltkxoid, "
                         ":lttmmtkxoid, :lttmnome, :lttmpos, :lttmmtkxoidprox, :atalho, :tipo, :prox_default, "
                         ":enviar) ");
    QSqlQuery q(db);
    if (!executar(q, sql,
                  {{":lttmltkxoid", u32(ltkxoid)},
                   {":lttmmtkxoid", u32(mtkxoid)},
                   {":lttmnome", nome},
                   {":lttmpos", int(pos)},
                   {":lttmmtkxoidprox", u32(mtkxoidprox)},
                   {":atalho", int(atalho)},
                   {":tipo", int(tipo)},
                   {":prox_default", u32(prox_default)},
                   {":enviar", int(enviar)}}))
        anexarErro(tr("Erro ao inserir dados na tabela layout_macro_kx71.\nDetalhes: "), q.lastError());
}

void dados::insMacroKx71Atual(uint32_t mtkxaoid, const QString& nome)
{
    QSqlQuery apaga(db);
    if (!executar(apaga, QStringLiteral("delete from macro_teclado_kx71_atual where mtkxaoid = :mtkxaoid"),
                  {{":mtkxaoid", u32(mtkxaoid)}}))
        anexarErro(tr("Erro ao inserir/apagar dados na tabela macro_teclado_kx71_atual.\nDetalhes: "),
                   apaga.lastError());

    QSqlQuery insere(db);
    if (!executar(insere,
                  QStringLiteral("insert into macro_teclado_kx71_atual (mtkxaoid, mtkxanome) "
                                 "values (:mtkxaoid, :mtkxanome)"),
                  {{":mtkxaoid", u32(mtkxaoid)}, {":mtkxanome", texto(nome)}}))
        anexarErro(tr("Erro ao inserir dados na tabela macro_teclado_kx71_atual.\nDetalhes: "), insere.lastError());
}

void dados::insTipoMacroTempoDirecao(const QString& tmttoid, const QString& tmttdescricao)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela tipo_macro_tempo_direcao.\nDetalhes: ");
    qlonglong id = 0;
    if (!idDeTexto(tmttoid, id)) {
        erro += mensagem + tr("o id \"%1\" não é um número.").arg(tmttoid);
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return;
    }

    QSqlQuery apaga(db);
    if (!executar(apaga, QStringLiteral("delete from tipo_macro_tempo_direcao where tmttoid = :tmttoid"),
                  {{":tmttoid", id}}))
        anexarErro(mensagem, apaga.lastError());

    QSqlQuery insere(db);
    if (!executar(insere,
                  QStringLiteral("insert into tipo_macro_tempo_direcao (tmttoid, tmttdescricao) "
                                 "values (:tmttoid, :tmttdescricao)"),
                  {{":tmttoid", id}, {":tmttdescricao", texto(tmttdescricao)}}))
        anexarErro(mensagem, insere.lastError());
}

void dados::remMacroKx71Campos(uint32_t mtkxoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from detalhe_macro_teclado_kx71 where dtkxmtkxoid = :dtkxmtkxoid"),
                  {{":dtkxmtkxoid", u32(mtkxoid)}}))
        anexarErro(tr("Não foi possível excluir de detalhe_macro_teclado_kx71.\nDetalhes: "), q.lastError());
    SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
}

void dados::remLayoutKx71Menus(uint32_t ltkxoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from layout_macro_kx71 where lttmltkxoid = :lttmltkxoid"),
                  {{":lttmltkxoid", u32(ltkxoid)}}))
        anexarErro(tr("Não foi possível excluir de detalhe_macro_teclado_kx71.\nDetalhes: "), q.lastError());
    SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
}

void dados::remLayoutKx71(uint32_t ltkxoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from layout_teclado_kx71 where ltkxoid = :ltkxoid"),
                  {{":ltkxoid", u32(ltkxoid)}}))
        anexarErro(tr("Não foi possível excluir de layout_teclado_kx71.\nDetalhes: "), q.lastError());
}

void dados::remMacroKx71(uint32_t mtkxoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from macro_teclado_kx71 where mtkxoid = :mtkxoid"),
                  {{":mtkxoid", u32(mtkxoid)}}))
        anexarErro(tr("Não foi possível excluir de macro_teclado_kx71.\nDetalhes: "), q.lastError());
}

void dados::remSequenciaMacroKx71(uint32_t sqmoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from sequenciamento_macros where sqmoid = :sqmoid"),
                  {{":sqmoid", u32(sqmoid)}}))
        anexarErro(tr("Não foi possível excluir de sequenciamento_macros.\nDetalhes: "), q.lastError());
}

bool dados::remLayoutKx71MacroMenu(uint32_t ltkxoid, uint32_t mtkxoid, int32_t pos, uint32_t mtkxoidPrincipal)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("delete from layout_macro_kx71 where lttmltkxoid = :lttmltkxoid "
                                 "and lttmmtkxoid = :lttmmtkxoid"),
                  {{":lttmltkxoid", u32(ltkxoid)}, {":lttmmtkxoid", u32(mtkxoid)}})) {
        anexarErro(tr("Não foi possível excluir de macro relacionada com o botão.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "Erro = ", SDEBUG_TXT(erro));
        return false;
    }

    if (mtkxoidPrincipal != 0) {
        QSqlQuery principal(db);
        if (!executar(principal,
                      QStringLiteral("delete from layout_macro_kx71 where lttmltkxoid = :lttmltkxoid "
                                     "and lttmmtkxoid = :lttmmtkxoid and lttmpos = :lttmpos"),
                      {{":lttmltkxoid", u32(ltkxoid)}, {":lttmmtkxoid", u32(mtkxoidPrincipal)}, {":lttmpos", pos}})) {
            anexarErro(tr("Não foi possível excluir de macro principal relacionada com o botão.\nDetalhes: "),
                       principal.lastError());
            SDEBUG(4, " %s%s\n", "Erro = ", SDEBUG_TXT(erro));
            return false;
        }
    }
    return true;
}

void dados::limparMacroKx71()
{
    QSqlQuery campos(db);
    if (!executar(campos, QStringLiteral("delete from detalhe_macro_teclado_kx71"))) {
        anexarErro(tr("Não foi possível excluir de detalhe_macro_teclado_kx71.\nDetalhes: "), campos.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
    QSqlQuery macros(db);
    if (!executar(macros, QStringLiteral("delete from macro_teclado_kx71"))) {
        anexarErro(tr("Não foi possível excluir de macro_teclado_kx71.\nDetalhes: "), macros.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparLayoutKx71()
{
    QSqlQuery botoes(db);
    if (!executar(botoes, QStringLiteral("delete from layout_macro_kx71"))) {
        anexarErro(tr("Não foi possível excluir de layout_macro_kx71.\nDetalhes: "), botoes.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
    QSqlQuery layouts(db);
    if (!executar(layouts, QStringLiteral("delete from layout_teclado_kx71"))) {
        anexarErro(tr("Não foi possível excluir de layout_teclado_kx71.\nDetalhes: "), layouts.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remLayoutsKx71Exceto(const QSet<uint32_t>& manter)
{
    QSet<uint32_t> ids;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select ltkxoid as id from layout_teclado_kx71 "
                                    "union select lttmltkxoid as id from layout_macro_kx71"))) {
        anexarErro(tr("Não foi possível excluir de layout_teclado_kx71.\nDetalhes: "), q.lastError());
        return;
    }
    while (q.next())
        ids.insert(q.value(0).toUInt());
    for (uint32_t id : qAsConst(ids)) {
        if (manter.contains(id))
            continue;
        remLayoutKx71Menus(id);
        QSqlQuery layout(db);
        if (!executar(layout, QStringLiteral("delete from layout_teclado_kx71 where ltkxoid = :ltkxoid"),
                      {{":ltkxoid", u32(id)}}))
            anexarErro(tr("Não foi possível excluir de layout_teclado_kx71.\nDetalhes: "), layout.lastError());
    }
}

// ---------------------------------------------------------------- list readers

QList<QStringList> dados::getMacroKx71()
{
    SDEBUG(1, " %s\n", "getMacroKx71()");
    QList<QStringList> linhas;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select mtkxoid, mtkxnome, mtkxconteudo, mtkxmacro, mtkxinicial, mtkxsqmoid "
                                    "from macro_teclado_kx71")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela macro_teclado_kx71.\nDetalhes: "), q);
    while (q.next()) {
        linhas.append({q.value(QStringLiteral("mtkxoid")).toString(), q.value(QStringLiteral("mtkxnome")).toString(),
                       q.value(QStringLiteral("mtkxconteudo")).toString(),
                       q.value(QStringLiteral("mtkxmacro")).toString(),
                       q.value(QStringLiteral("mtkxinicial")).toString(),
                       q.value(QStringLiteral("mtkxsqmoid")).toString()});
    }
    return linhas;
}

QList<QStringList> dados::getLayoutKx71()
{
    QList<QStringList> linhas;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select ltkxoid, ltkxnome, ltkxtravado from layout_teclado_kx71 ")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela layout_teclado_kx71.\nDetalhes: "), q);
    while (q.next()) {
        linhas.append({q.value(QStringLiteral("ltkxoid")).toString(), q.value(QStringLiteral("ltkxnome")).toString(),
                       q.value(QStringLiteral("ltkxtravado")).toString()});
    }
    return linhas;
}

QList<QStringList> dados::getTiposTempoDirecao()
{
    SDEBUG(1, " %s\n", "getTiposTempoDirecao()");
    QList<QStringList> linhas;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select tmttoid,tmttdescricao from tipo_macro_tempo_direcao")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela tipo_macro_tempo_direcao.\nDetalhes: "), q);
    while (q.next()) {
        linhas.append({q.value(QStringLiteral("tmttoid")).toString(),
                       q.value(QStringLiteral("tmttdescricao")).toString()});
    }
    return linhas;
}

// ---------------------------------------------------------------- record readers

dadosMacroKx71 dados::getMacroKx71(uint32_t mtkxoid)
{
    SDEBUG(1, "getMacroKx71() mtkxoid = %u\n", mtkxoid);
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select mtkxnome, mtkxconteudo, mtkxmacro, mtkxinicial from macro_teclado_kx71 "
                                 "where mtkxoid = :mtkxoid"),
                  {{":mtkxoid", u32(mtkxoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela macro_teclado_kx71.\nDetalhes: "), q);
    if (!q.first())
        return dadosMacroKx71();

    dadosMacroKx71 macro(mtkxoid, q.value(QStringLiteral("mtkxnome")).toString(),
                         q.value(QStringLiteral("mtkxconteudo")).toString(),
                         q.value(QStringLiteral("mtkxmacro")).toString(),
                         static_cast<uint8_t>(q.value(QStringLiteral("mtkxinicial")).toUInt()));

    QSqlQuery campos(db);
    if (!executar(campos,
                  QStringLiteral("select dtkxoid,dtkxmtkxoid,dtkxtipo, dtkxfuncao, dtkxcoluna, dtkxobrigatorio "
                                 "from detalhe_macro_teclado_kx71 where dtkxmtkxoid = :dtkxmtkxoid order by dtkxoid "),
                  {{":dtkxmtkxoid", u32(mtkxoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela detalhe_macro_teclado_kx71.\nDetalhes: "), campos);
    while (campos.next()) {
        macro.insCampo(campos.value(QStringLiteral("dtkxoid")).toUInt(),
                       campos.value(QStringLiteral("dtkxmtkxoid")).toUInt(),
                       static_cast<uint16_t>(campos.value(QStringLiteral("dtkxtipo")).toUInt()),
                       static_cast<uint8_t>(campos.value(QStringLiteral("dtkxfuncao")).toUInt()),
                       static_cast<uint16_t>(campos.value(QStringLiteral("dtkxcoluna")).toUInt()),
                       static_cast<uint8_t>(campos.value(QStringLiteral("dtkxobrigatorio")).toUInt()));
    }
    return macro;
}

dadosMacroKx71 dados::getMacroKx71Inicial()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select mtkxoid from macro_teclado_kx71 where mtkxinicial = 1")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela macro_teclado_kx71.\nDetalhes: "), q);
    if (!q.first())
        return dadosMacroKx71();
    return getMacroKx71(q.value(QStringLiteral("mtkxoid")).toUInt());
}

namespace {

dadosLayoutKx71Menu menuDaLinha(const QSqlQuery& q)
{
    return dadosLayoutKx71Menu(q.value(QStringLiteral("lttmltkxoid")).toUInt(),
                               q.value(QStringLiteral("lttmmtkxoid")).toUInt(),
                               q.value(QStringLiteral("lttmnome")).toString(),
                               static_cast<uint8_t>(q.value(QStringLiteral("lttmpos")).toUInt()),
                               q.value(QStringLiteral("lttmmtkxoidprox")).toUInt(),
                               static_cast<uint16_t>(q.value(QStringLiteral("atalho")).toUInt()),
                               static_cast<uint8_t>(q.value(QStringLiteral("tipo")).toUInt()),
                               q.value(QStringLiteral("prox_default")).toUInt(),
                               static_cast<uint8_t>(q.value(QStringLiteral("enviar")).toUInt()));
}

} // namespace

dadosLayoutKx71 dados::getLayoutKx71(uint32_t ltkxoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select ltkxnome, ltkxtravado from layout_teclado_kx71 where ltkxoid = :ltkxoid"),
                  {{":ltkxoid", u32(ltkxoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela layout_teclado_kx71.\nDetalhes: "), q);
    if (!q.first())
        return dadosLayoutKx71();

    dadosLayoutKx71 layout(ltkxoid, q.value(QStringLiteral("ltkxnome")).toString(),
                           static_cast<uint8_t>(q.value(QStringLiteral("ltkxtravado")).toUInt()));

    QSqlQuery menus(db);
    if (!executar(menus,
                  QStringLiteral("select lttmltkxoid, lttmmtkxoid, lttmnome, lttmpos, lttmmtkxoidprox, atalho, tipo, "
                                 "prox_default, enviar from layout_macro_kx71 where lttmltkxoid = :lttmltkxoid "
                                 "and lttmmtkxoid != 0 order by lttmmtkxoid "),
                  {{":lttmltkxoid", u32(ltkxoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela layout_macro_kx71.\nDetalhes: "), menus);
    while (menus.next())
        layout.menus.append(menuDaLinha(menus));
    return layout;
}

dadosLayoutKx71Menu dados::getLayoutKx71Menu(uint32_t lttmltkxoid, uint32_t lttmmtkxoid, uint8_t lttmpos)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select lttmltkxoid, lttmmtkxoid, lttmnome, lttmpos, lttmmtkxoidprox, atalho, tipo, "
                                 "prox_default, enviar from layout_macro_kx71 where lttmltkxoid = :lttmltkxoid "
                                 "and lttmmtkxoid = :lttmmtkxoid and lttmpos = :lttmpos"),
                  {{":lttmltkxoid", u32(lttmltkxoid)}, {":lttmmtkxoid", u32(lttmmtkxoid)}, {":lttmpos", int(lttmpos)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela layout_macro_kx71.\nDetalhes: "), q);
    if (!q.first())
        return dadosLayoutKx71Menu();
    return menuDaLinha(q);
}

bool dados::getMacroKx71Atual(uint32_t mtkxaoid, QString& mtkxanome)
{
    SDEBUG(1, "getMacroKx71() mtkxaoid = %u\n", mtkxaoid);
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select mtkxanome from macro_teclado_kx71_atual where mtkxaoid = :mtkxaoid"),
                  {{":mtkxaoid", u32(mtkxaoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela macro_teclado_kx71_atual.\nDetalhes: "), q);
    if (!q.first())
        return false;
    mtkxanome = q.value(QStringLiteral("mtkxanome")).toString();
    return true;
}

int32_t dados::getTipoMacroKx71(int32_t mtkxoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select mtkxtmttoid from macro_teclado_kx71 where mtkxoid = :mtkxoid"),
                  {{":mtkxoid", mtkxoid}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter mtkxtmttoid da tabela macro_teclado_kx71.\nDetalhes: "), q);
    if (!q.first())
        return 0;
    return q.value(0).toInt();
}
