// Holiday groups and holidays, driving-time justifications, the languages offered by
// the service and the platform's time zones.

#include "cache/dados.h"

#include "cache/dados_parametros.h"
#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace dadosParametros;

// ---------------------------------------------------------------- writers

// Replaces the holiday of that id. Only the insert's failure is reported.
void dados::insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome,
                       const QString& ferdt_feriado)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela feriado.\nDetalhes: ");
    qlonglong id = 0;
    qlonglong grupo = 0;
    if (!idDeTexto(feroid, id) || !idDeTexto(ferfegoid, grupo)) {
        erro += mensagem + tr("o id \"%1\" ou o grupo \"%2\" não é um número.").arg(feroid, ferfegoid);
        return;
    }

    QSqlQuery apaga(db);
    executar(apaga, QStringLiteral("delete from feriado where feroid = :feroid"), {{":feroid", id}});

    QSqlQuery insere(db);
    if (!executar(insere,
                  QStringLiteral("insert into feriado (feroid, ferfegoid, fernome, ferdt_feriado) "
                                 "values (:feroid, :ferfegoid, :fernome, :ferdt_feriado)"),
                  {{":feroid", id}, {":ferfegoid", grupo}, {":fernome", texto(fernome)},
                   {":ferdt_feriado", texto(ferdt_feriado)}}))
        anexarErro(mensagem, insere.lastError());
}

void dados::insGrupoFeriado(const QString& fegoid, const QString& fegdescricao)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela feriado_grupo.\nDetalhes: ");
    qlonglong id = 0;
    if (!idDeTexto(fegoid, id)) {
        erro += mensagem + tr("o id \"%1\" não é um número.").arg(fegoid);
        return;
    }

    QSqlQuery apaga(db);
    executar(apaga, QStringLiteral("delete from feriado_grupo where fegoid = :fegoid"), {{":fegoid", id}});

    QSqlQuery insere(db);
    if (!executar(insere,
                  QStringLiteral("insert into feriado_grupo (fegoid, fegdescricao) values (:fegoid, :fegdescricao)"),
                  {{":fegoid", id}, {":fegdescricao", texto(fegdescricao)}}))
        anexarErro(mensagem, insere.lastError());
}

void dados::insIdioma(uint16_t idIdioma, const QString& locale, const QString& nomeIdioma)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("INSERT INTO idioma values(:idIdioma, :locale, :nomeIdioma)"),
                  {{":idIdioma", int(idIdioma)}, {":locale", texto(locale)}, {":nomeIdioma", texto(nomeIdioma)}}))
        anexarErro(tr("Erro ao inserir dados na tabela idioma.\nDetalhes: "), q.lastError());
}

// One batch, row i made of ids[i] and textos[i]. Lists of different lengths would pair
// ids with the wrong texts, so they are refused whole.
void dados::insJustificativas(const QList<int>& ids, const QStringList& textos)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela JUSTIFICATIVA.\nDetalhes: ");
    if (ids.size() != textos.size()) {
        erro += mensagem + tr("%1 ids para %2 textos.").arg(ids.size()).arg(textos.size());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return;
    }
    if (ids.isEmpty())
        return;

    QVariantList valoresId;
    QVariantList valoresTexto;
    valoresId.reserve(ids.size());
    valoresTexto.reserve(textos.size());
    for (int i = 0; i < ids.size(); ++i) {
        valoresId.append(ids.at(i));
        valoresTexto.append(texto(textos.at(i)));
    }

    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT into justificativa values(?,?)"))) {
        anexarErro(mensagem, q.lastError());
        return;
    }
    q.addBindValue(valoresId);
    q.addBindValue(valoresTexto);
    if (!q.execBatch())
        anexarErro(mensagem, q.lastError());
}

void dados::limparJustificativas()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from justificativa"))) {
        anexarErro(tr("Erro ao limpar a tabela justificativa.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// ---------------------------------------------------------------- holiday and justification readers

QList<QStringList> dados::getGruposFeriado()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select * from feriado_grupo")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela feriado_grupo.\nDetalhes: "), q);
    return linhasDeTexto(q, {"fegoid", "fegdescricao"});
}

QList<QStringList> dados::getFeriadosByGrupo(int fegoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select * from feriado where ferfegoid = :ferfegoid"), {{":ferfegoid", fegoid}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela feriado.\nDetalhes: "), q);
    return linhasDeTexto(q, {"feroid", "fernome", "ferdt_feriado"});
}

// A failed statement is logged at the errors level; the result is the empty list.
QList<stJustificativa> dados::getJustificativas()
{
    QList<stJustificativa> lista;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("SELECT jusoid, jusnome from justificativa")))
        SDEBUG(2, " %s%s\n", "erro=", SDEBUG_TXT(q.lastError().text()));
    while (q.next()) {
        stJustificativa justificativa;
        justificativa.id = q.value(0).toInt();
        justificativa.descricao = q.value(1).toString();
        lista.append(justificativa);
    }
    return lista;
}

// ---------------------------------------------------------------- time zones and languages
// These readers leave the error text alone: a failure reads as an empty table.

QTimeZone dados::getTimeZoneById(QString nome)
{
    SDEBUG(4, " %s\n", "getTimeZoneById");
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("SELECT * FROM timezone WHERE tznome = :nome"), {{":nome", texto(nome)}})
        || !q.first())
        return QTimeZone();
    return QTimeZone(q.value(QStringLiteral("tznome")).toString().toUtf8());
}

QList<QTimeZone> dados::getListTimezone()
{
    SDEBUG(4, " %s\n", "getListTimezones");
    QList<QTimeZone> zonas;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select tznome from timezone order by tznome")))
        return zonas;
    while (q.next())
        zonas.append(QTimeZone(q.value(QStringLiteral("tznome")).toString().toUtf8()));
    return zonas;
}

namespace {

Idioma idiomaDaLinha(const QSqlQuery& q)
{
    return Idioma(static_cast<uint16_t>(q.value(QStringLiteral("idioid")).toUInt()),
                  q.value(QStringLiteral("idilocale")).toString(), q.value(QStringLiteral("idinome")).toString());
}

} // namespace

QList<Idioma> dados::getListaIdiomas()
{
    SDEBUG(4, " %s\n", "getListaIdiomas");
    QList<Idioma> idiomas;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("SELECT idioid, idilocale, idinome FROM idioma WHERE idioid > 1 "
                                    "ORDER BY idinome;")))
        return idiomas;
    while (q.next())
        idiomas.append(idiomaDaLinha(q));
    return idiomas;
}

Idioma dados::getIdiomaById(uint16_t idioid, bool* encontrado)
{
    SDEBUG(4, " %s\n", "getIdiomaById");
    if (encontrado)
        *encontrado = false;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("SELECT idioid, idilocale, idinome FROM idioma WHERE idioid = :ididioma"),
                  {{":ididioma", int(idioid)}})
        || !q.first())
        return Idioma(0, QString(), QString());
    if (encontrado)
        *encontrado = true;
    return idiomaDaLinha(q);
}
