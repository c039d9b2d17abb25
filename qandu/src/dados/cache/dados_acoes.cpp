// Embedded actions of the Qb900 onboard computer, their layouts and the links between
// them.

#include "cache/dados.h"

#include "cache/dados_parametros.h"
#include "core/sdebug.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace dadosParametros;

// ---------------------------------------------------------------- writers

// Updates the action when it is stored, inserts it otherwise; a layout id other than 0
// also links the action to that layout.
void dados::insAcaoEmbarcadaQb900(uint32_t laemoid, uint32_t aemoid, const QString& aemnome, uint16_t aemtempo,
                                  const QString& aemcondicao, const QString& aemacao)
{
    const bool existe = !getAcaoEmbarcadaQb900(aemoid).isEmpty();

    QSqlQuery q(db);
    if (existe) {
        if (!executar(q,
                      QStringLiteral("update acao_embarcada_qb900 set aemtempo = :aemtempo, aemnome = :aemnome, "
                                     "aemcondicao = :aemcondicao, aemacao = :aemacao where aemoid = :aemoid;"),
                      {{":aemtempo", int(aemtempo)},
                       {":aemnome", texto(aemnome)},
                       {":aemcondicao", texto(aemcondicao)},
                       {":aemacao", texto(aemacao)},
                       {":aemoid", u32(aemoid)}}))
            anexarErro(tr("Erro ao alterar dados na tabela acao_embarcada_qb900.\nDetalhes: "), q.lastError());
    } else {
        if (!executar(q,
                      QStringLiteral("insert into acao_embarcada_qb900 (aemoid, aemtempo, aemnome,  aemcondicao, "
                                     "aemacao) values(:aemoid, :aemtempo, :aemnome, :aemcondicao, :aemacao);"),
                      {{":aemoid", u32(aemoid)},
                       {":aemtempo", int(aemtempo)},
                       {":aemnome", texto(aemnome)},
                       {":aemcondicao", texto(aemcondicao)},
                       {":aemacao", texto(aemacao)}}))
            anexarErro(tr("Erro ao inserir dados na tabela acao_embarcada_qb900.\nDetalhes: "), q.lastError());
    }

    if (laemoid != 0) {
        QSqlQuery vinculo(db);
        if (!executar(vinculo,
                      QStringLiteral("insert into layout_acao_qb900 (lamlaemoid, lamaemoid) "
                                     "values (:lamlaemoid, :lamaemoid)"),
                      {{":lamlaemoid", u32(laemoid)}, {":lamaemoid", u32(aemoid)}}))
            anexarErro(tr("Erro ao inserir dados na tabela layout_acao_qb900.\nDetalhes: "), vinculo.lastError());
    }
}

void dados::insLayoutAcaoEmbarcadaQb900(uint32_t laemoid, const QString& laemnome)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into layout_acao_embarcada_qb900(laemoid, laemnome) "
                                 "values (:laemoid, :laemnome)"),
                  {{":laemoid", u32(laemoid)}, {":laemnome", texto(laemnome)}}))
        anexarErro(tr("Erro ao inserir dados na tabela acao_embarcada_qb900.\nDetalhes: "), q.lastError());
}

// The layout and its links go; its actions stay.
void dados::excluirLayoutAcaoEmbarcadaQb900(uint32_t laemoid)
{
    QSqlQuery vinculos(db);
    if (!executar(vinculos, QStringLiteral("delete from layout_acao_qb900 where lamlaemoid = :lamlaemoid"),
                  {{":lamlaemoid", u32(laemoid)}}))
        anexarErro(tr("Erro ao excluir dados na tabela acao_qb900.\nDetalhes: "), vinculos.lastError());

    QSqlQuery layout(db);
    if (!executar(layout, QStringLiteral("delete from layout_acao_embarcada_qb900 where laemoid = :laemoid"),
                  {{":laemoid", u32(laemoid)}}))
        anexarErro(tr("Erro ao excluir dados na tabela acao_embarcada_qb900.\nDetalhes: "), layout.lastError());
}

// The action list: the listed actions in the list's order, each under its new name with
// the time, condition and action the cache holds for it (time 0 and empty texts for one
// not held yet); actions no longer listed go.
void dados::substituirAcoesEmbarcadasQb900(const QList<QPair<uint32_t, QString>>& acoes)
{
    struct Detalhes
    {
        int aemtempo;
        QString aemcondicao;
        QString aemacao;
    };
    QHash<uint32_t, Detalhes> guardados;
    QSqlQuery leitura(db);
    if (!executar(leitura, QStringLiteral("select aemoid, aemtempo, aemcondicao, aemacao from acao_embarcada_qb900"))) {
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela acao_embarcada_qb900.\nDetalhes: "), leitura);
        return;
    }
    while (leitura.next())
        guardados.insert(uint32_t(leitura.value(0).toLongLong()),
                         {leitura.value(1).toInt(), leitura.value(2).toString(), leitura.value(3).toString()});
    leitura.finish();

    limparAcaoEmbarcadaQb900();
    QSqlQuery insercao(db);
    QSqlQuery nome(db);
    QSet<uint32_t> inseridas;
    for (const QPair<uint32_t, QString>& a : acoes) {
        if (inseridas.contains(a.first)) {
            // Listed twice: the last name holds, as a second insert of the same id would.
            if (!executar(nome,
                          QStringLiteral("update acao_embarcada_qb900 set aemnome = :aemnome where aemoid = :aemoid"),
                          {{":aemnome", texto(a.second)}, {":aemoid", u32(a.first)}}))
                anexarErro(tr("Erro ao alterar dados na tabela acao_embarcada_qb900.\nDetalhes: "), nome.lastError());
            continue;
        }
        inseridas.insert(a.first);
        const Detalhes d = guardados.value(a.first, Detalhes{0, QString(), QString()});
        if (!executar(insercao,
                      QStringLiteral("insert into acao_embarcada_qb900 (aemoid, aemtempo, aemnome,  aemcondicao, "
                                     "aemacao) values(:aemoid, :aemtempo, :aemnome, :aemcondicao, :aemacao);"),
                      {{":aemoid", u32(a.first)},
                       {":aemtempo", d.aemtempo},
                       {":aemnome", texto(a.second)},
                       {":aemcondicao", texto(d.aemcondicao)},
                       {":aemacao", texto(d.aemacao)}}))
            anexarErro(tr("Erro ao inserir dados na tabela acao_embarcada_qb900.\nDetalhes: "), insercao.lastError());
    }
}

void dados::limparAcaoEmbarcadaQb900()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from acao_embarcada_qb900"))) {
        anexarErro(tr("Não foi possível excluir de acao_embarcada_qb900.\nDetalhes: "), q.lastError());
        SDEBUG(4, "erro=%s\n", SDEBUG_TXT(erro));
    }
}

void dados::limparLayoutAcaoEmbarcadaQb900()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from layout_acao_embarcada_qb900"))) {
        anexarErro(tr("Não foi possível excluir de layout_acao_embarcada_qb900.\nDetalhes: "), q.lastError());
        SDEBUG(4, "erro=%s\n", SDEBUG_TXT(erro));
    }
    limparLayoutAcaoQb900();
}

void dados::limparLayoutAcaoQb900()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from layout_acao_qb900;")))
        anexarErro(tr("Erro ao excluir dados na tabela layout_acao_qb900.\nDetalhes: "), q.lastError());
}

// ---------------------------------------------------------------- readers

QList<QStringList> dados::getAcaoEmbarcadaQb900()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select aemoid, aemnome from acao_embarcada_qb900")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela acao_embarcada_qb900.\nDetalhes: "), q);
    return linhasDeTexto(q, {"aemoid", "aemnome"});
}

// The five values of every stored row of that id, one after the other.
QStringList dados::getAcaoEmbarcadaQb900(uint32_t aemoid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select aemoid, aemnome, aemtempo, aemcondicao, aemacao from acao_embarcada_qb900 "
                                 "where aemoid = :aemoid"),
                  {{":aemoid", u32(aemoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela acao_embarcada_qb900.\nDetalhes: "), q);
    QStringList valores;
    for (const QStringList& linha : linhasDeTexto(q, {"aemoid", "aemnome", "aemtempo", "aemcondicao", "aemacao"}))
        valores += linha;
    return valores;
}

QList<QStringList> dados::getLayoutAcaoEmbarcadaQb900()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select laemoid, laemnome from  layout_acao_embarcada_qb900")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela layout_acao_embarcada_qb900.\nDetalhes: "), q);
    return linhasDeTexto(q, {"laemoid", "laemnome"});
}

QList<QStringList> dados::getLayoutAcaoEmbarcadaDetalheQb900(uint32_t laemoid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select a.aemoid, a.aemnome, a.aemtempo, a.aemcondicao, a.aemacao from "
                                 "layout_acao_qb900 la inner join acao_embarcada_qb900 a on a.aemoid = la.lamaemoid "
                                 "where la.lamlaemoid = :lamlaemoid;"),
                  {{":lamlaemoid", u32(laemoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela acao_embarcada_qb900.\nDetalhes: "), q);
    return linhasDeTexto(q, {"aemoid", "aemnome", "aemtempo", "aemcondicao", "aemacao"});
}
