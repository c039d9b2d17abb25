// Operations of the cache used only by the bulk loads of the client state.

#include "cache/dados.h"
#include "cache/dados_sql.h"

#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool dados::abrirTransacaoPropria()
{
    // SQLite refuses BEGIN inside an open transaction: the caller's one is kept then.
    if (!db.isOpen() || !db.transaction())
        return false;
    SDEBUG(4, "%s\n", "transacao iniciada");
    return true;
}

void dados::insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias)
{
    if (ocorrencias.isEmpty())
        return;
    const QString mensagem = tr("Erro ao inserir dados na tabela ocorrencia.\nDetalhes: ");
    dadosSql::consulta q(db);
    if (!q.prepare(QStringLiteral(
            "INSERT INTO ocorrencia (ocooid, ocoveioid, ocoeventoconf, ocoevento, ocoacao, ocodt_ocorrencia, "
            "ocologinvisualizador, ocodt_visualizado, ocoeveoid, ocotextomacro, ocovideoid, ocovideostatus) VALUES "
            "(:ocooid, :ocoveioid, :ocoeventoconf, :ocoevento, :ocoacao, :ocodt_ocorrencia, :ocologinvisualizador, "
            ":ocodt_visualizado, :ocoeveoid, :ocotextomacro, :ocovideoid, :ocovideostatus);"))) {
        // Every element would fail the same way: one message says it.
        anexarErro(mensagem, q.lastError());
        return;
    }
    for (const dadosOcorrencia& o : ocorrencias) {
        q.bindValue(QStringLiteral(":ocooid"), static_cast<qulonglong>(o.ocooid));
        q.bindValue(QStringLiteral(":ocoveioid"), o.ocoveioid);
        q.bindValue(QStringLiteral(":ocoeventoconf"), o.ocoeventoconf);
        q.bindValue(QStringLiteral(":ocoevento"), o.ocoevento);
        q.bindValue(QStringLiteral(":ocoacao"), o.ocoacao);
        q.bindValue(QStringLiteral(":ocodt_ocorrencia"), o.ocodt_ocorrencia);
        q.bindValue(QStringLiteral(":ocologinvisualizador"), o.ocologinvisualizador);
        q.bindValue(QStringLiteral(":ocodt_visualizado"), o.ocodt_visualizado);
        q.bindValue(QStringLiteral(":ocoeveoid"), o.ocoeveoid);
        q.bindValue(QStringLiteral(":ocotextomacro"), o.ocotextomacro);
        q.bindValue(QStringLiteral(":ocovideoid"), o.ocovideoid);
        q.bindValue(QStringLiteral(":ocovideostatus"), o.ocovideostatus);
        // A failing element does not stop the load; the messages accumulate.
        if (!q.exec())
            anexarErro(mensagem, q.lastError());
    }
}
