// 10,000 pending notices inserted as one list into the notices window (groups by type code,
// totals, one column resize at the end, updates off meanwhile) against the same rows added
// to a bare QTreeWidget with updates off. Both trees are shown; the figure is the ratio of
// the two times.
//
//   bench_notificacoes [notices] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

#include "admin/frmnotificacaovorlak.h"
#include "bench_apoio.h"
#include "state/cliconf.h"
#include "core/sdebug.h"

namespace {

QList<notificacaoVorlak> notificacoes(int n)
{
    static const char* const TIPOS[] = {"DIRECIONADO", "RETIRADO", "Sinal Direcionado", "Sinal Retirado"};
    QList<notificacaoVorlak> lista;
    for (int i = 0; i < n; ++i) {
        const uint32_t tipo = uint32_t(i % 4) + 1;
        const QString data = QStringLiteral("10-03-2024 %1:%2:%3")
                                 .arg((i / 3600) % 24, 2, 10, QLatin1Char('0'))
                                 .arg((i / 60) % 60, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        lista << notificacaoVorlak(uint32_t(7000 + i), tipo, QString::fromLatin1(TIPOS[tipo - 1]),
                                   QStringLiteral("Notificação %1").arg(i),
                                   QStringLiteral("ABC%1").arg(i % 10000, 4, 10, QLatin1Char('0')), data, QString(),
                                   QString());
    }
    return lista;
}

qint64 medirJanela(cliConf* conf, const QList<notificacaoVorlak>& lista)
{
    frmNotificacaoVorlak janela(nullptr, conf, nullptr);
    janela.show();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    janela.insereNotificacoesVorlak(lista);
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1000;
}

qint64 medirArvore(const QList<notificacaoVorlak>& lista)
{
    QTreeWidget arvore;
    arvore.setHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Placa"), QStringLiteral("Data")});
    arvore.resize(555, 450);
    arvore.show();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    arvore.setUpdatesEnabled(false);
    QHash<uint32_t, QTreeWidgetItem*> grupos;
    for (const notificacaoVorlak& n : lista) {
        QTreeWidgetItem*& g = grupos[n.getIdTipo()];
        if (!g) {
            g = new QTreeWidgetItem(&arvore);
            g->setText(0, n.getTipo());
            g->setExpanded(true);
        }
        auto* l = new QTreeWidgetItem(g);
        l->setText(1, n.getPlaca());
        l->setText(2, n.getDataHora());
        l->setData(0, Qt::UserRole, n.getId());
    }
    arvore.setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1000;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int n = bench::argumento(args, 1, 10000);
    const int repeticoes = bench::argumento(args, 2, 3);

    cliConf conf;
    const QList<notificacaoVorlak> lista = notificacoes(n);
    qint64 janela = -1;
    qint64 arvore = -1;
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 j = medirJanela(&conf, lista);
        const qint64 a = medirArvore(lista);
        janela = janela < 0 ? j : std::min(janela, j);
        arvore = arvore < 0 ? a : std::min(arvore, a);
    }
    std::printf("%d pending notices as one list (best of %d runs): notices window, grouped with totals and one "
                "column resize %lld us; bare QTreeWidget with updates off %lld us; ratio %.2f\n",
                n, repeticoes, static_cast<long long>(janela), static_cast<long long>(arvore),
                double(janela) / double(std::max<qint64>(arvore, 1)));
    return 0;
}
