#ifndef RESUMO_APOIO_H
#define RESUMO_APOIO_H

// The three occurrence-summary lists of a main window against the grouping statement run on
// the cache's occurrence table itself.

#include <QAction>
#include <QDockWidget>
#include <QListWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "cache/dados.h"
#include "mainwindow/frmmain.h"
#include "state/cliconf.h"

namespace resumoapoio {

// The grouping statement as the summary ran it, its ties in key order.
inline QString gruposOrdenados()
{
    return QStringLiteral(
        "SELECT ocoeventoconf, COUNT(ocooid) as count, ocoeveoid, count(case COALESCE(ocodt_visualizado, '') "
        "when '' then 1 else null end) as qtde_visualized FROM ocorrencia GROUP BY ocoeventoconf, ocoeveoid "
        "ORDER BY count DESC, ocoeventoconf, ocoeveoid");
}

inline QListWidget* lista(const frmMain& w, const char* doca)
{
    return qobject_cast<QListWidget*>(w.findChild<QDockWidget*>(QLatin1String(doca))->widget());
}

// The list of an alert id: macros 1, 3, 5 and 8, free texts 2, alerts the others.
inline const char* docaDoAlerta(int eveoid)
{
    switch (eveoid) {
    case 1:
    case 3:
    case 5:
    case 8:
        return "dockMacros";
    case 2:
        return "dockMensagens";
    default:
        return "dockAlertas";
    }
}

// "" when every list shows, in order, the statement's groups of its kind, each with its
// count, coloured when a not yet viewed occurrence has its text, and the counters their
// lists' totals; else what differs.
inline QString diferenca(const frmMain& w, cliConf& conf)
{
    const QSqlDatabase db = conf.getBd()->getDb();
    QSqlQuery q(db);
    if (!q.exec(gruposOrdenados()))
        return q.lastError().text();
    QMap<QString, QStringList> esperado;
    QMap<QString, qulonglong> totais;
    while (q.next()) {
        const QString texto = q.value(0).toString();
        QSqlQuery v(db);
        v.prepare(QStringLiteral("select count(*) from ocorrencia where ocoeventoconf = ? "
                                 "and COALESCE(ocodt_visualizado, '') = ''"));
        // The window asks with the text as read, a NULL one as the empty text.
        v.addBindValue(texto.isNull() ? QString(QLatin1String("")) : texto);
        if (!v.exec() || !v.next())
            return v.lastError().text();
        const char* doca = docaDoAlerta(q.value(2).toInt());
        esperado[QLatin1String(doca)] << QStringLiteral("%1 (%2)%3")
                                             .arg(texto, q.value(1).toString(),
                                                  v.value(0).toInt() > 0 ? QStringLiteral(" *") : QString());
        totais[QLatin1String(doca)] += q.value(1).toULongLong();
    }
    const QList<QPair<const char*, const char*>> docas = {{"dockAlertas", "acaoDockAlertas"},
                                                          {"dockMensagens", "acaoDockResumoMensagens"},
                                                          {"dockMacros", "acaoDockMacros"}};
    QString diferencas;
    for (const auto& par : docas) {
        const QString doca = QLatin1String(par.first);
        QStringList visto;
        QListWidget* l = lista(w, par.first);
        for (int i = 0; i < l->count(); ++i) {
            const QListWidgetItem* item = l->item(i);
            const QString contagem = item->text().mid(item->text().lastIndexOf(QLatin1Char('(')));
            visto << QStringLiteral("%1 %2%3")
                         .arg(item->data(Qt::UserRole).toString(), contagem,
                              item->background().style() != Qt::NoBrush ? QStringLiteral(" *") : QString());
        }
        if (visto != esperado.value(doca))
            diferencas += QStringLiteral("%1: [%2] esperado [%3]\n")
                              .arg(doca, visto.join(QLatin1String("; ")),
                                   esperado.value(doca).join(QLatin1String("; ")));
        const QString contador = w.findChild<QAction*>(QLatin1String(par.second))->iconText();
        if (contador != QString::number(totais.value(doca)))
            diferencas += QStringLiteral("%1: contador %2 esperado %3\n").arg(doca, contador).arg(totais.value(doca));
    }
    return diferencas;
}

} // namespace resumoapoio

#endif // RESUMO_APOIO_H
