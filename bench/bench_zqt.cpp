// zqt: opening and saving a group of 999 macros, every page of every macro filled (the
// form, the confirmation screen, validations, automations, violations, secure-mode
// sensors and actuators, the flow), from a .mcx file generated before the clock. The
// floor is a bare QJsonDocument parse and compact write of the same file; both read
// and write the file. The figure is the ratio of the two times.
//
//   bench_zqt [macros] [repetitions]

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "bench_apoio.h"
#include "model/group.h"
#include "model/macro.h"

namespace {

// A page of 20 lines of 40 printable cells.
QByteArray pagina(int macro, char base)
{
    QByteArray p(Macro::formSize, ' ');
    for (int i = 0; i < p.size(); ++i)
        p[i] = char(base + (macro + i) % 26);
    return p;
}

QString sigla(int i)
{
    return QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
}

bool gerar(const QString& caminho, int quantidade)
{
    Group g(QStringLiteral("Bench"), QStringLiteral("Grupo gerado para medir abrir e salvar"));
    for (int i = 1; i <= quantidade; ++i) {
        auto* m = new Macro(QString::number(i), QStringLiteral("Macro %1 de teste").arg(i),
                            QString::number(i % 100), sigla(i), i % 4, i % 2 == 0);
        m->setForm(pagina(i, 'A'));
        m->setConfirmation(pagina(i, 'a'));
        m->setValidations(quint16(i % 512));
        m->setAutomations({quint8(i % 7), quint8(i % 5), quint8(i % 3), 1});
        m->setViolationIds({1, 2, 3, 4});
        m->setViolationReactions({quint8(i % 8), 1, 2, 3});
        m->setViolationTimes({quint16(10 + i % 50), 20, 30, 40});
        m->setSecureSensors({1, 2, 3});
        m->setSecureActuators({1, 2});
        m->setAnchorRadius(quint16(100 + i % 400));
        const int seguinte = i % quantidade + 1;
        m->setFlowSiglas({sigla(seguinte), sigla((i + 1) % quantidade + 1)});
        m->setFlowNumbers({quint16(seguinte), quint16((i + 1) % quantidade + 1)});
        m->setFlowPositions({0, 1});
        m->setPosition(QPoint(40 * (i % 30), 60 * (i / 30)));
        m->setDimensions(QRect(0, 0, 120, 40));
        g.addMacro(m);
    }
    return g.saveMcx(caminho);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int quantidade = bench::argumento(args, 1, 999);
    const int repeticoes = bench::argumento(args, 2, 5);

    QTemporaryDir dir;
    const QString origem = dir.filePath(QStringLiteral("grupo.mcx"));
    if (!dir.isValid() || !gerar(origem, quantidade)) {
        std::fprintf(stderr, "bench_zqt: the group could not be generated\n");
        return 1;
    }
    const qint64 bytes = QFileInfo(origem).size();

    // Processor time of this thread (file reads and writes included); the ratio is the
    // median of the runs' ratios.
    qint64 zqt = std::numeric_limits<qint64>::max();
    qint64 piso = std::numeric_limits<qint64>::max();
    std::vector<double> razoes;
    for (int r = 0; r < repeticoes; ++r) {
        const qint64 inicioZqt = bench::tempoCpuUs();
        {
            Group g;
            if (!g.readMcx(origem, nullptr) || g.getMacros().size() != quantidade
                || !g.saveMcx(dir.filePath(QStringLiteral("salvo.mcx")))) {
                std::fprintf(stderr, "bench_zqt: open and save failed\n");
                return 1;
            }
        }
        const qint64 tempoZqt = bench::tempoCpuUs() - inicioZqt;
        zqt = std::min(zqt, tempoZqt);

        const qint64 inicioPiso = bench::tempoCpuUs();
        {
            QFile entrada(origem);
            QFile saida(dir.filePath(QStringLiteral("json.mcx")));
            if (!entrada.open(QIODevice::ReadOnly) || !saida.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "bench_zqt: files\n");
                return 1;
            }
            const QJsonDocument d = QJsonDocument::fromJson(entrada.readAll());
            if (d.isNull() || saida.write(d.toJson(QJsonDocument::Compact)) <= 0) {
                std::fprintf(stderr, "bench_zqt: bare JSON failed\n");
                return 1;
            }
        }
        const qint64 tempoPiso = std::max<qint64>(1, bench::tempoCpuUs() - inicioPiso);
        piso = std::min(piso, tempoPiso);
        razoes.push_back(double(tempoZqt) / double(tempoPiso));
    }

    std::printf("zqt open and save of %d macros (%lld kB .mcx, best of %d): %.1f ms CPU; floor, bare QJsonDocument "
                "parse and compact write: %.1f ms CPU; ratio (median of the runs) %.2f\n",
                quantidade, static_cast<long long>(bytes / 1024), repeticoes, zqt / 1e3, piso / 1e3,
                bench::mediana(razoes));
    return 0;
}
