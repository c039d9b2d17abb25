// Occurrences: writers of table ocorrencia, the viewed test and the occurrence readers.

#include "cache/dados.h"
#include "cache/dados_resumoocorrencias.h"
#include "cache/dados_sql.h"

#include "core/sdebug.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <limits>
#include <unordered_map>

#include <sqlite3.h>

namespace {

const char* const formatoData = "yyyy-MM-dd HH:mm:ss";

// The twelve columns of a dadosOcorrencia out of the current row, dates as stored.
dadosOcorrencia lerOcorrencia(const dadosSql::linha& l)
{
    return dadosOcorrencia(static_cast<uint64_t>(l.valor("ocooid").toLongLong()), l.u32("ocoveioid"),
                           l.txt("ocoeventoconf"), l.txt("ocoevento"), l.txt("ocoacao"), l.txt("ocodt_ocorrencia"),
                           l.txt("ocologinvisualizador"), l.txt("ocodt_visualizado"), l.u32("ocoeveoid"),
                           l.txt("ocotextomacro"), l.txt("ocovideoid"), l.u32("ocovideostatus"));
}

const QString& insertOcorrencia()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, "
        "ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, ocovideostatus) VALUES "
        "(:ocooid, :ocoveioid, :ocoeventoconf, :ocoevento, :ocoacao, :ocodt_ocorrencia, :ocologinvisualizador, "
        ":ocodt_visualizado, :ocoeveoid, :ocotextomacro, :ocovideoid, :ocovideostatus);");
    return sql;
}

// The same insert that leaves a stored id alone (nothing changes then).
const QString& insertOcorrenciaNova()
{
    static const QString sql = QString(insertOcorrencia()).replace(
        QLatin1String(":ocovideostatus);"), QLatin1String(":ocovideostatus) ON CONFLICT (ocooid) DO NOTHING"));
    return sql;
}

// An id past the signed range goes as its decimal text, as the driver sends it.
void vincularId(dadosPreparada& q, int indice, uint64_t ocooid)
{
    if (ocooid <= static_cast<uint64_t>(std::numeric_limits<qint64>::max()))
        q.inteiro(indice, static_cast<qint64>(ocooid));
    else
        q.texto(indice, QString::number(ocooid));
}

void vincularOcorrencia(dadosPreparada& q, const dadosOcorrencia& o)
{
    vincularId(q, 1, o.ocooid);
    q.inteiro(2, o.ocoveioid);
    q.texto(3, o.ocoeventoconf);
    q.texto(4, o.ocoevento);
    q.texto(5, o.ocoacao);
    q.texto(6, o.ocodt_ocorrencia);
    q.texto(7, o.ocologinvisualizador);
    q.texto(8, o.ocodt_visualizado);
    q.inteiro(9, o.ocoeveoid);
    q.texto(10, o.ocotextomacro);
    q.texto(11, o.ocovideoid);
    q.inteiro(12, o.ocovideostatus);
}

// Messages of the writers and readers run per live event, translated only when shown.
const char* const ERRO_INSERIR = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela ocorrencia.\nDetalhes: ");
const char* const ERRO_ATUALIZAR = QT_TRANSLATE_NOOP("dados", "Não foi possível atualizar a ocorrência.\nDetalhes: ");
const char* const ERRO_EXCLUIR = QT_TRANSLATE_NOOP("dados", "Não foi possível excluir a ocorrencia.\nDetalhes: ");
const char* const ERRO_VIDEO =
    QT_TRANSLATE_NOOP("dados", "Nao foi possivel atualizar o status de video da ocorrencia.\nDetalhes: ");
const char* const ERRO_LER = QT_TRANSLATE_NOOP("dados", "Erro ao obter dados da tabela ocorrencia.\nDetalhes: ");

const QString& selectOcorrencia()
{
    static const QString sql = QStringLiteral(
        "SELECT ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, ocologinvisualizador, "
        "ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, ocovideostatus FROM ocorrencia ");
    return sql;
}

// ---------------------------------------------------------------- writers

bool temVideo(const QString& ocovideoid)
{
    return !ocovideoid.isEmpty() && ocovideoid != QLatin1String("0");
}

} // namespace

void dados::conhecerVideos()
{
    veiculosComVideo.clear();
    dadosPreparada q;
    videosConhecidos = q.preparar(db, QStringLiteral("SELECT DISTINCT ocoveioid FROM ocorrencia WHERE ocovideoid IS "
                                                     "NOT NULL AND ocovideoid NOT IN ('', '0')"));
    while (videosConhecidos && q.proximaLinha())
        veiculosComVideo.insert(q.valor(0).toUInt());
    if (q.erro().isValid())
        videosConhecidos = false;
}

void dados::anotarVideo(uint32_t veioid, const QString& ocovideoid)
{
    if (videosConhecidos && temVideo(ocovideoid))
        veiculosComVideo.insert(veioid);
}

// A new id goes in without the pre-update hook and the summary counts the occurrence itself;
// a stored id is replaced by the key's REPLACE, whose delete the hook hands to the summary.
void dados::insOcorrencia(const dadosOcorrencia& o)
{
    anotarVideo(o.ocoveioid, o.ocovideoid);
    if (resumoOcorrencias->valido()) {
        dadosPreparada& nova = insOcorrenciaNovaPreparada;
        if (!nova.pronta() && !preparar(nova, insertOcorrenciaNova(), tr(ERRO_INSERIR)))
            return;
        vincularOcorrencia(nova, o);
        if (!nova.executar()) {
            resumoOcorrencias->invalidar();
            anexarErro(tr(ERRO_INSERIR), nova.erro());
            return;
        }
        if (sqlite3_changes(conexaoSqlite()) == 1) {
            // Stored as bound: the text in UTF-8 (a null one NULL), a null or empty date no view.
            resumoOcorrencias->somar({o.ocoeventoconf.toUtf8(), o.ocoeventoconf.isNull(), o.ocoeveoid, false},
                                     o.ocodt_visualizado.isEmpty(), 1);
            return;
        }
    }
    if (!insOcorrenciaPreparada.pronta() && !preparar(insOcorrenciaPreparada, insertOcorrencia(), tr(ERRO_INSERIR)))
        return;
    vincularOcorrencia(insOcorrenciaPreparada, o);
    ganchoResumoOcorrencias gancho(*this);
    if (!insOcorrenciaPreparada.executar()) {
        resumoOcorrencias->invalidar();
        anexarErro(tr(ERRO_INSERIR), insOcorrenciaPreparada.erro());
    }
}

// One statement for the whole list; a failing element does not stop the load.
void dados::insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias)
{
    insOcorrenciasCargaInicial(ocorrencias, 0, ocorrencias.size());
}

void dados::insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias, int inicio, int fim)
{
    inicio = qMax(0, inicio);
    fim = qMin(fim, ocorrencias.size());
    if (inicio >= fim)
        return;
    const QString mensagem = tr("Erro ao inserir dados na tabela ocorrencia.\nDetalhes: ");
    // When it cannot be prepared every element would fail the same way: one message says it.
    if (!preparar(insOcorrenciaPreparada, insertOcorrencia(), mensagem))
        return;
    // The summary counts the load's own rows: per row, a hash of its group in place of the
    // pre-update hook. A row that replaced a stored one leaves the table one row short of
    // the count, and the summary is made again from the table.
    struct Grupo
    {
        QString texto;
        uint32_t eveoid;
        bool operator==(const Grupo& g) const
        {
            return eveoid == g.eveoid && texto.isNull() == g.texto.isNull() && texto == g.texto;
        }
    };
    struct HashGrupo
    {
        size_t operator()(const Grupo& g) const { return qHash(g.texto) ^ g.eveoid ^ uint(g.texto.isNull()); }
    };
    const bool resumir = resumoOcorrencias->valido();
    const qint64 antes = resumir ? contarOcorrencias() : -1;
    std::unordered_map<Grupo, dadosResumoOcorrencias::Contagem, HashGrupo> grupos;
    qint64 gravadas = 0;
    for (int i = inicio; i < fim; ++i) {
        const dadosOcorrencia& o = ocorrencias.at(i);
        anotarVideo(o.ocoveioid, o.ocovideoid);
        vincularOcorrencia(insOcorrenciaPreparada, o);
        if (!insOcorrenciaPreparada.executar()) {
            anexarErro(mensagem, insOcorrenciaPreparada.erro());
            continue;
        }
        if (!resumir)
            continue;
        ++gravadas;
        dadosResumoOcorrencias::Contagem& c = grupos[Grupo{o.ocoeventoconf, o.ocoeveoid}];
        ++c.quantidade;
        // Bound as it is: a null date is NULL, an empty one the empty text; neither is a view.
        if (o.ocodt_visualizado.isEmpty())
            ++c.naoVistas;
    }
    if (!resumir)
        return;
    if (antes < 0 || contarOcorrencias() - antes != gravadas) {
        resumoOcorrencias->invalidar();
        return;
    }
    for (const auto& par : grupos)
        resumoOcorrencias->somarGrupo({par.first.texto.toUtf8(), par.first.texto.isNull(), par.first.eveoid, false},
                                      par.second.quantidade, par.second.naoVistas);
}

// Without the pre-update hook SQLite empties the table at once.
void dados::limparOcorrencias()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("DELETE FROM ocorrencia"))) {
        resumoOcorrencias->invalidar();
        anexarErro(tr("Erro ao limpar a tabela ocorrencia.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return;
    }
    resumoOcorrencias->limpar();
}

// 'V' marks the given occurrence and every older one of the same vehicle and type.
void dados::atuOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, const QString& login,
                          const QString& data, char modo)
{
    const uint32_t veioid = veioidOcorrencia(ocooid);
    const QString comparacao = modo == 'V' ? QStringLiteral("<=") : QStringLiteral("=");
    dadosPreparada& q = modo == 'V' ? atuOcorrenciasAnterioresPreparada : atuOcorrenciaPreparada;
    if (!q.pronta()
        && !q.preparar(db, QStringLiteral("UPDATE ocorrencia SET ocologinvisualizador = :login, "
                                          "ocodt_visualizado = :data WHERE ocooid ")
                               + comparacao
                               + QStringLiteral(" :ocooid AND ocoveioid = :ocoveioid AND ocoeventoconf = "
                                                ":ocoeventoconf AND length(COALESCE(ocodt_visualizado, '')) == 0"))) {
        anexarErro(tr(ERRO_ATUALIZAR), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return;
    }
    q.textoNaoNulo(1, login);
    q.textoNaoNulo(2, data);
    vincularId(q, 3, ocooid);
    q.inteiro(4, veioid);
    q.textoNaoNulo(5, ocoeventoconf);
    ganchoResumoOcorrencias gancho(*this);
    if (!q.executar()) {
        resumoOcorrencias->invalidar();
        anexarErro(tr(ERRO_ATUALIZAR), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// 'C' removes the given occurrence and every older one of the same vehicle and alert.
void dados::remOcorrencia(uint64_t ocooid, uint64_t ocoeveoid, char modo)
{
    const uint32_t veioid = veioidOcorrencia(ocooid);
    dadosPreparada& q = modo == 'C' ? remOcorrenciasAlertaAnterioresPreparada : remOcorrenciaAlertaPreparada;
    if (!q.pronta()
        && !q.preparar(db, QStringLiteral("DELETE FROM ocorrencia WHERE ocooid ")
                               + (modo == 'C' ? QStringLiteral("<=") : QStringLiteral("="))
                               + QStringLiteral(" :ocooid AND ocoveioid = :ocoveioid AND ocoeveoid = :ocoeveoid"))) {
        anexarErro(tr(ERRO_EXCLUIR), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return;
    }
    vincularId(q, 1, ocooid);
    q.inteiro(2, veioid);
    vincularId(q, 3, ocoeveoid);
    ganchoResumoOcorrencias gancho(*this);
    if (!q.executar()) {
        resumoOcorrencias->invalidar();
        anexarErro(tr(ERRO_EXCLUIR), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, char modo)
{
    const uint32_t veioid = veioidOcorrencia(ocooid);
    const QString comparacao = modo == 'C' ? QStringLiteral("<=") : QStringLiteral("=");

    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("DELETE FROM ocorrencia WHERE ocooid ") + comparacao
              + QStringLiteral(" :ocooid AND ocoveioid = :ocoveioid AND ocoeventoconf = :ocoeventoconf"));
    q.bindValue(QStringLiteral(":ocooid"), static_cast<qulonglong>(ocooid));
    q.bindValue(QStringLiteral(":ocoveioid"), veioid);
    q.bindValue(QStringLiteral(":ocoeventoconf"), dadosSql::texto(ocoeventoconf));
    ganchoResumoOcorrencias gancho(*this);
    if (!q.exec()) {
        resumoOcorrencias->invalidar();
        anexarErro(tr("Não foi possível excluir a ocorrencia.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remOcorrenciasComandoExpirado(dadosOcorrencia ocorrencia)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :ocoveioid AND ocoeveoid = :ocoeveoid"));
    q.bindValue(QStringLiteral(":ocoveioid"), ocorrencia.ocoveioid);
    q.bindValue(QStringLiteral(":ocoeveoid"), ocorrencia.ocoeveoid);
    ganchoResumoOcorrencias gancho(*this);
    if (!q.exec()) {
        resumoOcorrencias->invalidar();
        anexarErro(tr("Não foi possível excluir a ocorrencia.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remOcorrenciaVeiculo(uint32_t veioid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("DELETE FROM ocorrencia WHERE ocoveioid = :ocoveioid"));
    q.bindValue(QStringLiteral(":ocoveioid"), veioid);
    ganchoResumoOcorrencias gancho(*this);
    if (!q.exec()) {
        resumoOcorrencias->invalidar();
        anexarErro(tr("Não foi possível excluir as ocorrencia do veículo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::atuOcorrenciaVideo(uint64_t ocooid, const QString& ocovideoid, uint32_t ocovideostatus)
{
    dadosPreparada& q = atuOcorrenciaVideoPreparada;
    if (!q.pronta()
        && !q.preparar(db, QStringLiteral("UPDATE ocorrencia SET ocovideoid = :ocovideoid, "
                                          "ocovideostatus = :ocovideostatus WHERE ocooid = :ocooid"))) {
        anexarErro(tr(ERRO_VIDEO), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return;
    }
    if (videosConhecidos && temVideo(ocovideoid)) {
        const uint32_t veioid = veioidOcorrencia(ocooid);
        if (veioid != 0)
            veiculosComVideo.insert(veioid);
    }
    q.textoNaoNulo(1, ocovideoid);
    q.inteiro(2, ocovideostatus);
    vincularId(q, 3, ocooid);
    if (!q.executar()) {
        anexarErro(tr(ERRO_VIDEO), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// True when every occurrence of the type text carries a viewed date (also when there is none):
// from the summary, or from the table when the summary cannot hold its values.
bool dados::isOcorrenciaVisualizada(const QString& ocoeventoconf)
{
    const QString mensagem =
        tr("Erro ao obter dados da tabela ocorrencia para verificar se está visualizada.\nDetalhes: ");
    if (!resumoOcorrencias->valido() && !resumoOcorrencias->irrepresentavel()
        && !recalcularResumoOcorrencias(mensagem))
        return true;
    if (resumoOcorrencias->valido())
        return resumoOcorrencias->visualizada(ocoeventoconf);
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select ocodt_visualizado from ocorrencia where ocoeventoconf = :ocoeventoconf"));
    q.bindValue(QStringLiteral(":ocoeventoconf"), dadosSql::texto(ocoeventoconf));
    if (!q.exec()) {
        anexarErro(mensagem, q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return true;
    }
    while (q.next()) {
        if (q.value(0).toString().isEmpty())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- readers

uint32_t dados::veioidOcorrencia(uint64_t ocooid)
{
    dadosPreparada& q = selVeioidOcorrenciaPreparada;
    if (!q.pronta() && !q.preparar(db, QStringLiteral("SELECT ocoveioid FROM ocorrencia WHERE ocooid = :ocooid"))) {
        anexarErro(tr(ERRO_LER), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return 0;
    }
    vincularId(q, 1, ocooid);
    uint32_t veioid = 0;
    if (q.proximaLinha())
        veioid = q.valor(0).toUInt();
    else if (q.erro().isValid())
        anexarErro(tr(ERRO_LER), q.erro());
    q.reiniciar();
    return veioid;
}

dadosOcorrencia dados::getOcorrencia(uint64_t ocooid)
{
    return lerUmaOcorrencia(selOcorrenciaPreparada, QStringLiteral("WHERE ocooid = :ocooid"), ocooid);
}

// The vehicle's newest occurrence raised by alert 1, 3 or 5: the vehicle's rows through its
// index, newest first.
dadosOcorrencia dados::getUltimaMacro(uint32_t veioid)
{
    return lerUmaOcorrencia(selUltimaMacroPreparada,
                            QStringLiteral("WHERE ocoveioid = :ocoveioid AND ocoeveoid in (1, 3 ,5) "
                                           "ORDER BY ocodt_ocorrencia DESC LIMIT 1"),
                            veioid);
}

// The first row of a reader of whole occurrences, prepared once with its condition; an empty
// record when there is none (message appended on error).
dadosOcorrencia dados::lerUmaOcorrencia(dadosPreparada& q, const QString& condicao, uint64_t chave)
{
    if (!q.pronta() && !q.preparar(db, selectOcorrencia() + condicao)) {
        anexarErro(tr(ERRO_LER), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return dadosOcorrencia();
    }
    vincularId(q, 1, chave);
    if (!q.proximaLinha()) {
        if (q.erro().isValid()) {
            anexarErro(tr(ERRO_LER), q.erro());
            SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        }
        q.reiniciar();
        return dadosOcorrencia();
    }
    // Columns in the order of selectOcorrencia(), which is the record's.
    const auto txt = [&q](int c) { return q.valor(c).toString(); };
    const auto u32 = [&q](int c) { return q.valor(c).toUInt(); };
    const dadosOcorrencia lida(static_cast<uint64_t>(q.valor(0).toLongLong()), u32(1), txt(2), txt(3), txt(4),
                               txt(5), txt(6), txt(7), u32(8), txt(9), txt(10), u32(11));
    q.reiniciar();
    return lida;
}

// The occurrences of one vehicle, by type text and newest first, dates in the operator's zone.
QList<dadosOcorrencia> dados::getOcorrencias(uint64_t veioid)
{
    QList<dadosOcorrencia> lista;
    dadosSql::consulta q(db);
    q.prepare(selectOcorrencia()
              + QStringLiteral("WHERE ocoveioid = :ocoveioid ORDER BY ocoeventoconf, ocooid DESC"));
    q.bindValue(QStringLiteral(":ocoveioid"), static_cast<qulonglong>(veioid));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela ocorrencia em getOcorrencias.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    const QString formato = QLatin1String(formatoData);
    const dadosSql::linha l(q);
    while (q.next()) {
        dadosOcorrencia o = lerOcorrencia(l);
        if (conversorHorario) {
            o.ocodt_ocorrencia = conversorHorario(o.ocodt_ocorrencia, formato);
            o.ocodt_visualizado = conversorHorario(o.ocodt_visualizado, formato);
        }
        lista.append(o);
    }
    return lista;
}

// The rows of the grouping statement below, read from the summary; the statement itself when
// the summary cannot hold the table's values. Ties come in the order of their keys.
QList<QStringList> dados::getOcorrenciasResumo()
{
    const QString mensagem = tr("Erro ao obter dados da tabela ocorrencia para resumo.\nDetalhes: ");
    if (!resumoOcorrencias->valido() && !resumoOcorrencias->irrepresentavel()
        && !recalcularResumoOcorrencias(mensagem))
        return {};
    if (resumoOcorrencias->valido())
        return resumoOcorrencias->linhas();
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral(
        "SELECT ocoeventoconf, COUNT(ocooid) as count, ocoeveoid, count(case COALESCE(ocodt_visualizado, '') "
        "when '' then 1 else null end) as qtde_visualized FROM ocorrencia GROUP BY ocoeventoconf, ocoeveoid "
        "ORDER BY count DESC, ocoeventoconf, ocoeveoid"));
    if (!q.exec()) {
        anexarErro(mensagem, q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}

QList<QStringList> dados::getOcorrenciasNaoVisualizadas(uint64_t veioid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("SELECT MAX(ocooid) AS ocooid, ocoeveoid, ocoeventoconf FROM ocorrencia WHERE "
                             "ocoveioid = :ocoveioid AND COALESCE(ocodt_visualizado, '') = '' GROUP BY "
                             "ocoeventoconf, ocoeveoid"));
    q.bindValue(QStringLiteral(":ocoveioid"), static_cast<qulonglong>(veioid));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela ocorrencia para getOcorrenciasNaoVisualizadas.\nDetalhes: "),
                   q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}

QList<uint32_t> dados::getOcorrenciasResumoFiltro(const QString& ocoeventoconf)
{
    QList<uint32_t> lista;
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("SELECT DISTINCT ocoveioid FROM ocorrencia WHERE ocoeventoconf = :ocoeventoconf "
                             "ORDER BY ocoveioid"));
    q.bindValue(QStringLiteral(":ocoeventoconf"), dadosSql::texto(ocoeventoconf));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela ocorrencia para getOcorrenciasResumoFiltro.\nDetalhes: "),
                   q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    while (q.next())
        lista.append(q.value(0).toUInt());
    return lista;
}

// Video of the vehicle's latest occurrence that has one (id other than NULL, "" and "0"):
// the vehicle's rows through its index.
QPair<QString, int32_t> dados::getUltimoVideoEventoRiscoInfo(int32_t veioid)
{
    const QString mensagem = tr("Erro ao obter ultimo video de ocorrencia.\nDetalhes: ");
    QPair<QString, int32_t> video(QString(), 0);
    // A vehicle never written with a video has none.
    if (videosConhecidos && !veiculosComVideo.contains(uint32_t(veioid)))
        return video;
    dadosPreparada& q = selUltimoVideoPreparada;
    if (!q.pronta()
        && !q.preparar(db, QStringLiteral("SELECT COALESCE(ocovideoid, ''), COALESCE(ocovideostatus, 0) FROM ocorrencia "
                                          "WHERE ocoveioid = :ocoveioid AND (ocovideoid IS NOT NULL AND ocovideoid NOT IN "
                                          "('', '0')) ORDER BY ocodt_ocorrencia DESC LIMIT 1"))) {
        anexarErro(mensagem, q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return video;
    }
    q.inteiro(1, veioid);
    if (q.proximaLinha()) {
        video.first = q.valor(0).toString();
        video.second = q.valor(1).toInt();
    } else if (q.erro().isValid()) {
        anexarErro(mensagem, q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
    q.reiniciar();
    return video;
}

QHash<uint32_t, QPair<QString, int32_t>> dados::getUltimosVideosEventoRisco()
{
    QHash<uint32_t, QPair<QString, int32_t>> videos;
    // One pass over the table keeping each vehicle's latest row with a video (a null date
    // before any other, equal dates the first met): walking the vehicle index would read every
    // occurrence at random, and sorting the rows costs more than the pass.
    QHash<uint32_t, QString> datas;
    dadosPreparada q;
    if (q.preparar(db, QStringLiteral("SELECT ocoveioid, COALESCE(ocovideoid, ''), COALESCE(ocovideostatus, 0), "
                                      "ocodt_ocorrencia FROM ocorrencia NOT INDEXED WHERE ocovideoid IS NOT NULL "
                                      "AND ocovideoid NOT IN ('', '0')"))) {
        while (q.proximaLinha()) {
            const uint32_t veioid = q.valor(0).toUInt();
            const QString data = q.valor(3).toString();
            auto it = datas.find(veioid);
            if (it != datas.end() && (data.isNull() || (!it.value().isNull() && data <= it.value())))
                continue;
            if (it == datas.end())
                datas.insert(veioid, data);
            else
                it.value() = data;
            videos.insert(veioid, qMakePair(q.valor(1).toString(), q.valor(2).toInt()));
        }
    }
    if (q.erro().isValid()) {
        videos.clear();
        anexarErro(tr("Erro ao obter ultimo video de ocorrencia.\nDetalhes: "), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
    return videos;
}

QString dados::getUltimoVideoEventoRisco(int32_t veioid)
{
    return getUltimoVideoEventoRiscoInfo(veioid).first;
}

int dados::contarOcorrencias(uint32_t veioid)
{
    const QString mensagem = tr("Erro ao obter dados da tabela ocorrencia em getOcorrencias.\nDetalhes: ");
    dadosPreparada& q = contOcorrenciasVeiculoPreparada;
    if (!q.pronta() && !q.preparar(db, QStringLiteral("SELECT COUNT(*) FROM ocorrencia WHERE ocoveioid = :ocoveioid"))) {
        anexarErro(mensagem, q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return 0;
    }
    q.inteiro(1, veioid);
    int n = 0;
    if (q.proximaLinha()) {
        n = q.valor(0).toInt();
    } else if (q.erro().isValid()) {
        anexarErro(mensagem, q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
    q.reiniciar();
    return n;
}

QHash<uint32_t, int> dados::contarOcorrenciasPorVeiculo()
{
    QHash<uint32_t, int> contagem;
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("SELECT ocoveioid, COUNT(*) FROM ocorrencia GROUP BY ocoveioid"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela ocorrencia em contarOcorrenciasPorVeiculo.\nDetalhes: "),
                   q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return contagem;
    }
    while (q.next())
        contagem.insert(q.value(0).toUInt(), q.value(1).toInt());
    return contagem;
}
