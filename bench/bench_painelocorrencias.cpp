// 2,000 occurrences of one vehicle loaded into an alert panel (rule groups, totals,
// ordering after each insertion) against the same rows added to a bare QTreeWidget,
// neither shown: a hidden panel sizes its columns to their contents when it is shown.
// The figure is the ratio of the two times.
//
//   bench_painelocorrencias [occurrences] [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

#include "state/cliconf.h"
#include "core/registros.h"
#include "core/sdebug.h"
#include "vehicle/sframeevento.h"

namespace {

QList<dadosOcorrencia> ocorrencias(int n)
{
    QList<dadosOcorrencia> lista;
    for (int i = 0; i < n; ++i) {
        const QString regra = QStringLiteral("Regra%1").arg(i % 12);
        const QString data = QStringLiteral("2026-01-01 %1:%2:%3")
                                 .arg((i / 3600) % 24, 2, 10, QLatin1Char('0'))
                                 .arg((i / 60) % 60, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        lista << dadosOcorrencia(uint64_t(i + 1), 7, regra, QStringLiteral("Evento%1").arg(i), QString(), data,
                                 QString(), QString(), 7 + uint32_t(i % 3), QString(),
                                 i % 5 ? QString() : QStringLiteral("v%1").arg(i), 4);
    }
    return lista;
}

qint64 medirPainel(cliConf* conf, const QList<dadosOcorrencia>& lista)
{
    sFrameEvento painel(nullptr, sFrameEvento::ALERTA, conf);
    QElapsedTimer t;
    t.start();
    for (const dadosOcorrencia& o : lista)
        painel.inserirOcorrencia(o);
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1000;
}

qint64 medirArvore(const QList<dadosOcorrencia>& lista)
{
    QTreeWidget arvore;
    arvore.setHeaderLabels({QStringLiteral("Alerta"), QStringLiteral("Horário"), QStringLiteral("Vídeo"),
                            QStringLiteral("Visualizado por"), QStringLiteral("Visualizado em")});
    auto* raiz = new QTreeWidgetItem(&arvore);
    QElapsedTimer t;
    t.start();
    for (const dadosOcorrencia& o : lista) {
        auto* l = new QTreeWidgetItem(raiz);
        l->setText(0, o.ocoevento);
        l->setText(1, o.ocodt_ocorrencia);
        l->setText(3, o.ocologinvisualizador);
        l->setText(4, o.ocodt_visualizado);
        l->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(o.ocooid));
    }
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1000;
}

int argumento(const QStringList& args, int i, int padrao)
{
    bool ok = false;
    const int v = args.value(i).toInt(&ok);
    return ok && v > 0 ? v : padrao;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdebug.iniciaDebug(0, QString());
    const QStringList args = app.arguments();
    const int n = argumento(args, 1, 2000);
    const int repeticoes = argumento(args, 2, 3);

    cliConf conf;
    const QList<dadosOcorrencia> lista = ocorrencias(n);
    qint64 painel = -1;
    qint64 arvore = -1;
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 p = medirPainel(&conf, lista);
        const qint64 a = medirArvore(lista);
        painel = painel < 0 ? p : std::min(painel, p);
        arvore = arvore < 0 ? a : std::min(arvore, a);
    }
    std::printf("%d occurrences of one vehicle (best of %d runs): alert panel, grouped and ordered after each "
                "insertion %lld us; bare QTreeWidget, rows appended %lld us; ratio %.2f\n",
                n, repeticoes, static_cast<long long>(painel), static_cast<long long>(arvore),
                double(painel) / double(std::max<qint64>(arvore, 1)));
    return 0;
}
