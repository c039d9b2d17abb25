// The occurrence summary kept in memory beside table ocorrencia, so that the main window's
// summary and the viewed test read it instead of grouping the whole table. The writers of
// the table keep it: each change statement runs with SQLite's pre-update hook on, which
// hands over every row it inserts, updates or deletes (a row a REPLACE takes away too);
// the login's bulk load counts its own rows; a clear empties it. A rollback, a failed write
// or a handle given out make it invalid, and the next read makes it again from the table.

#define SQLITE_ENABLE_PREUPDATE_HOOK 1

#include "cache/dados_resumoocorrencias.h"

#include "cache/dados.h"

#include "core/sdebug.h"

#include <QSqlDriver>
#include <QVariant>

#include <algorithm>
#include <vector>

#include <sqlite3.h>

namespace {

// Columns of table ocorrencia (its CREATE statement) the summary reads.
constexpr int COLUNA_EVENTOCONF = 2;
constexpr int COLUNA_VISUALIZADO = 7;
constexpr int COLUNA_EVEOID = 8;

struct Linha
{
    dadosResumoOcorrencias::Grupo grupo{QByteArray(), false, 0, false};
    bool naoVista = false;
};

// One side of a changed row; false when its values are not the writers' kinds.
bool lerLinha(sqlite3* bd, int (*ler)(sqlite3*, int, sqlite3_value**), Linha& l)
{
    sqlite3_value* v = nullptr;
    if (ler(bd, COLUNA_EVENTOCONF, &v) != SQLITE_OK)
        return false;
    const int tipoTexto = sqlite3_value_type(v);
    l.grupo.textoNulo = tipoTexto == SQLITE_NULL;
    if (tipoTexto == SQLITE_TEXT)
        l.grupo.texto =
            QByteArray::fromRawData(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    else if (!l.grupo.textoNulo)
        return false;
    if (ler(bd, COLUNA_EVEOID, &v) != SQLITE_OK)
        return false;
    const int tipoId = sqlite3_value_type(v);
    l.grupo.eveoidNulo = tipoId == SQLITE_NULL;
    if (tipoId == SQLITE_INTEGER)
        l.grupo.eveoid = sqlite3_value_int64(v);
    else if (!l.grupo.eveoidNulo)
        return false;
    if (ler(bd, COLUNA_VISUALIZADO, &v) != SQLITE_OK)
        return false;
    // Not viewed: COALESCE(ocodt_visualizado, '') = ''.
    const int tipoData = sqlite3_value_type(v);
    l.naoVista = tipoData == SQLITE_NULL || (tipoData == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
    return true;
}

} // namespace

uint qHash(const dadosResumoOcorrencias::Grupo& g, uint semente)
{
    return qHash(g.texto, semente) ^ qHash(g.eveoid, semente) ^ uint(g.textoNulo) ^ (uint(g.eveoidNulo) << 1);
}

// ---------------------------------------------------------------- the counts

void dadosResumoOcorrencias::limpar()
{
    grupos.clear();
    naoVistasPorTexto.clear();
    estado = Valido;
}

void dadosResumoOcorrencias::recomecar()
{
    grupos.clear();
    naoVistasPorTexto.clear();
    estado = Invalido;
}

void dadosResumoOcorrencias::concluirRecomeco()
{
    if (estado != Irrepresentavel)
        estado = Valido;
}

// The key owns its bytes when it is stored: the text may point into SQLite's row.
void dadosResumoOcorrencias::somarGrupo(const Grupo& g, qint64 quantidade, qint64 naoVistas)
{
    auto it = grupos.find(g);
    if (it == grupos.end())
        it = grupos.insert(Grupo{QByteArray(g.texto.constData(), g.texto.size()), g.textoNulo, g.eveoid, g.eveoidNulo},
                           Contagem());
    it->quantidade += quantidade;
    it->naoVistas += naoVistas;
    if (it->quantidade < 0 || it->naoVistas < 0) {
        // More left a group than the summary holds: it has not followed the table.
        invalidar();
        return;
    }
    if (it->quantidade == 0)
        grupos.erase(it);
    if (g.textoNulo || naoVistas == 0)
        return;
    auto t = naoVistasPorTexto.find(g.texto);
    if (t == naoVistasPorTexto.end())
        t = naoVistasPorTexto.insert(QByteArray(g.texto.constData(), g.texto.size()), 0);
    *t += naoVistas;
    if (*t < 0)
        invalidar();
    else if (*t == 0)
        naoVistasPorTexto.erase(t);
}

void dadosResumoOcorrencias::somar(const Grupo& g, bool naoVista, int sinal)
{
    if (estado == Valido)
        somarGrupo(g, sinal, naoVista ? sinal : 0);
}

QList<QStringList> dadosResumoOcorrencias::linhas() const
{
    std::vector<QHash<Grupo, Contagem>::const_iterator> itens;
    itens.reserve(size_t(grupos.size()));
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it)
        itens.push_back(it);
    // SQLite's order: count descending, then the text (NULL first, then its bytes), then the
    // id (NULL first).
    std::sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) {
        const Grupo& x = a.key();
        const Grupo& y = b.key();
        if (a.value().quantidade != b.value().quantidade)
            return a.value().quantidade > b.value().quantidade;
        if (x.textoNulo != y.textoNulo)
            return x.textoNulo;
        if (x.texto != y.texto)
            return x.texto < y.texto;
        if (x.eveoidNulo != y.eveoidNulo)
            return x.eveoidNulo;
        return x.eveoid < y.eveoid;
    });
    QList<QStringList> linhas;
    linhas.reserve(int(itens.size()));
    for (const auto& it : itens) {
        const Grupo& g = it.key();
        linhas.append({g.textoNulo ? QString() : QString::fromUtf8(g.texto), QString::number(it.value().quantidade),
                       g.eveoidNulo ? QString() : QString::number(g.eveoid), QString::number(it.value().naoVistas)});
    }
    return linhas;
}

bool dadosResumoOcorrencias::visualizada(const QString& texto) const
{
    return naoVistasPorTexto.value(texto.toUtf8()) == 0;
}

// ---------------------------------------------------------------- SQLite's hooks

void dadosResumoOcorrencias::gancho(void* resumo, sqlite3* bd, int operacao, const char* base, const char* tabela,
                                    long long, long long)
{
    auto* r = static_cast<dadosResumoOcorrencias*>(resumo);
    if (r->estado != Valido || qstrcmp(tabela, "ocorrencia") != 0 || qstrcmp(base, "main") != 0)
        return;
    Linha antes;
    Linha depois;
    if ((operacao != SQLITE_INSERT && !lerLinha(bd, sqlite3_preupdate_old, antes))
        || (operacao != SQLITE_DELETE && !lerLinha(bd, sqlite3_preupdate_new, depois))) {
        r->estado = Irrepresentavel;
        return;
    }
    if (operacao == SQLITE_UPDATE && antes.grupo == depois.grupo && antes.naoVista == depois.naoVista)
        return;
    if (operacao != SQLITE_INSERT)
        r->somar(antes.grupo, antes.naoVista, -1);
    if (operacao != SQLITE_DELETE)
        r->somar(depois.grupo, depois.naoVista, 1);
}

void dadosResumoOcorrencias::desfeito(void* resumo)
{
    static_cast<dadosResumoOcorrencias*>(resumo)->invalidar();
}

// ---------------------------------------------------------------- dados

sqlite3* dados::conexaoSqlite() const
{
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void dados::iniciarResumoOcorrencias()
{
    if (sqlite3* bd = conexaoSqlite())
        sqlite3_rollback_hook(bd, &dadosResumoOcorrencias::desfeito, resumoOcorrencias.get());
    // The table a new cache makes is empty; one made before it is counted.
    if (tabelaExiste(QStringLiteral("ocorrencia"))) {
        const QString anterior = erro;
        if (!recalcularResumoOcorrencias(QString()))
            erro = anterior;
    }
}

void dados::encerrarResumoOcorrencias()
{
    if (sqlite3* bd = conexaoSqlite()) {
        sqlite3_rollback_hook(bd, nullptr, nullptr);
        sqlite3_preupdate_hook(bd, nullptr, nullptr);
    }
}

bool dados::recalcularResumoOcorrencias(const QString& mensagem)
{
    dadosResumoOcorrencias& r = *resumoOcorrencias;
    dadosPreparada q;
    if (!q.preparar(db, QStringLiteral("SELECT ocoeventoconf, ocoeveoid, COUNT(*), SUM(COALESCE(ocodt_visualizado, "
                                       "'') = '') FROM ocorrencia GROUP BY ocoeventoconf, ocoeveoid"))) {
        anexarErro(mensagem, q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        r.invalidar();
        return false;
    }
    r.recomecar();
    while (q.proximaLinha()) {
        const QVariant texto = q.valor(0);
        const QVariant eveoid = q.valor(1);
        const dadosResumoOcorrencias::Grupo g{texto.toString().toUtf8(), texto.isNull(), eveoid.toLongLong(),
                                              eveoid.isNull()};
        if ((!g.textoNulo && texto.type() != QVariant::String)
            || (!g.eveoidNulo && eveoid.type() != QVariant::LongLong))
            r.marcarIrrepresentavel();
        else
            r.somarGrupo(g, q.valor(2).toLongLong(), q.valor(3).toLongLong());
    }
    if (q.erro().isValid()) {
        anexarErro(mensagem, q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        r.invalidar();
        return false;
    }
    r.concluirRecomeco();
    return true;
}

qint64 dados::contarOcorrencias()
{
    dadosPreparada q;
    if (!q.preparar(db, QStringLiteral("SELECT count(*) FROM ocorrencia")) || !q.proximaLinha())
        return -1;
    return q.valor(0).toLongLong();
}

// ---------------------------------------------------------------- while a writer runs

ganchoResumoOcorrencias::ganchoResumoOcorrencias(dados& d)
    : bd(d.resumoOcorrencias->valido() ? d.conexaoSqlite() : nullptr)
{
    if (bd)
        sqlite3_preupdate_hook(bd, &dadosResumoOcorrencias::gancho, d.resumoOcorrencias.get());
}

ganchoResumoOcorrencias::~ganchoResumoOcorrencias()
{
    if (bd)
        sqlite3_preupdate_hook(bd, nullptr, nullptr);
}
