// The .mcx and .mcr readers fed with mutated valid files (fixed seed): nothing a file holds may
// crash them or reach undefined behaviour, and every file they accept is saved and read back
// with the same content.
#include "core/anchorlimits.h"
#include "model/group.h"
#include "model/macro.h"
#include "modalboxes.h"
#include "tempsettings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

static TempSettings tempSettings;

namespace {

const quint32 seed = 0x5eed1e;
const int mcxRounds = 320;
const int mcrRounds = 200;

QString fixture(const QString& name)
{
    return QStringLiteral(TEST_DATA_DIR "/fixtures/") + name;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool store(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// A file described by "size N" and "offset: hex bytes" lines over zero bytes ('#' starts a comment).
QByteArray fromHexFixture(const QByteArray& text)
{
    QByteArray data;
    for (QByteArray line : text.split('\n')) {
        const int comentario = line.indexOf('#');
        if (comentario >= 0)
            line.truncate(comentario);
        line = line.trimmed();
        if (line.startsWith("size "))
            data = QByteArray(line.mid(5).toInt(), '\0');
        else if (line.contains(':')) {
            const int offset = line.left(line.indexOf(':')).toInt();
            const QByteArray bytes = QByteArray::fromHex(line.mid(line.indexOf(':') + 1));
            data.replace(offset, bytes.size(), bytes);
        }
    }
    return data;
}

// Numbers that sit on the edges of the fields the readers convert.
const qint64 edges[] = { 0,     1,          -1,         127,        128,         255,         256,
                         32767, 32768,      65535,      65536,      999999,      1000000,     1000001,
                         -1000001, 2147483647, -2147483647 - 1, 4294967295LL, 4294967296LL, 2147483468 };

class Mutator
{
public:
    explicit Mutator(quint32 s) : rng(s) {}

    int below(int n) { return n > 0 ? int(rng.bounded(quint32(n))) : 0; }
    qint64 edge() { return edges[below(int(sizeof edges / sizeof edges[0]))]; }

    // JSON text: numbers swapped for edge values, tokens and bytes changed, ranges cut or repeated.
    QByteArray mutateText(QByteArray t)
    {
        const int passos = 1 + below(4);
        for (int p = 0; p < passos && !t.isEmpty(); ++p) {
            const int at = below(t.size());
            switch (below(7)) {
            case 0:
            case 1:
            case 2: {   // a number in the text becomes an edge value
                int i = at;
                while (i < t.size() && !(isdigit(uchar(t.at(i))) && (i == 0 || !isalnum(uchar(t.at(i - 1))))))
                    ++i;
                if (i >= t.size())
                    break;
                if (i > 0 && t.at(i - 1) == '-')
                    --i;
                int fim = i + 1;
                while (fim < t.size() && (isdigit(uchar(t.at(fim))) || t.at(fim) == '.'))
                    ++fim;
                static const char* const extras[] = { "1e300", "2.5", "-0", "1e6" };
                const QByteArray novo = below(8) == 0 ? QByteArray(extras[below(4)]) : QByteArray::number(edge());
                t.replace(i, fim - i, novo);
                break;
            }
            case 3: {   // one byte replaced by a JSON token or any byte
                static const char tokens[] = "{}[]\":,0-e\\ u";
                t[at] = below(3) == 0 ? char(below(256)) : tokens[below(int(sizeof tokens) - 1)];
                break;
            }
            case 4:
                t.remove(at, 1 + below(24));
                break;
            case 5:
                t.insert(at, t.mid(below(t.size()), 1 + below(40)));
                break;
            case 6: {   // a string value gets NUL, quote escapes or non-ASCII text
                static const char* const textos[] = { "\\u0000", "\\\"", "\\u00e7", "\\ud83d\\ude00", "<", "\\t" };
                const int aspas = t.indexOf('"', at);
                if (aspas >= 0)
                    t.insert(aspas + 1, textos[below(6)]);
                break;
            }
            }
        }
        return t;
    }

    // Binary records: bytes flipped, 32-bit fields set to edge values, the length changed.
    QByteArray mutateBinary(QByteArray b)
    {
        const int passos = 1 + below(6);
        for (int p = 0; p < passos && !b.isEmpty(); ++p) {
            switch (below(5)) {
            case 0:
            case 1:
                b[below(b.size())] = char(below(256));
                break;
            case 2: {   // a box field or any aligned word of a record
                static const int campos[] = { 112, 116, 120, 124, 0, 4, 46, 50 };
                const int registros = qMax(1, (b.size() - 369) / 2036);
                const int at = 369 + 2036 * below(registros) + campos[below(8)];
                const qint64 v = edge();
                for (int i = 0; i < 4 && at + i < b.size(); ++i)
                    b[at + i] = char((v >> (8 * i)) & 0xFF);
                break;
            }
            case 3:
                b.truncate(below(b.size() + 1));
                break;
            case 4:
                b += b.mid(369, below(2036 + 1));
                break;
            }
        }
        return b;
    }

private:
    QRandomGenerator rng;
};

// A grid as the file keeps it: its text without trailing white space; a form reads "<" as a blank.
QString gridText(QByteArray grid, bool form)
{
    if (form)
        grid.replace('<', ' ');
    while (!grid.isEmpty() && QChar::isSpace(uchar(grid.back())))
        grid.chop(1);
    return QString::fromLatin1(grid.toHex());
}

// What a group file keeps, one line for the header and one per macro: every field the file
// carries (violations with id 0 and links without sigla or number are not written).
QStringList content(const Group& g)
{
    QStringList linhas { g.getName() + QLatin1Char('|') + g.getDescription() + QLatin1Char('|') + g.creationDateText };
    for (const Macro* m : g.getMacros()) {
        // Number and shortcut are numbers in the file: old key sets carry them as text, kept as read.
        QStringList c { QString::number(m->getId().toInt()), m->getName(), QString::number(m->getShortcut().toInt()),
                        m->getSigla(), QString::number(m->getType()),
                        QString::number(m->isSecurity()), gridText(m->getForm(), true),
                        gridText(m->getConfirmation(), false), QString::number(m->getValidations()),
                        QString::number(m->getAnchorRadius()) };
        for (const quint8 a : m->getAutomations())
            c << QStringLiteral("a%1").arg(a);
        const QList<quint8> ids = m->getViolationIds();
        for (int i = 0; i < ids.size(); ++i) {
            if (ids.at(i) != 0)
                c << QStringLiteral("v%1/%2/%3").arg(ids.at(i)).arg(m->getViolationReactions().value(i))
                         .arg(m->getViolationTimes().value(i));
        }
        for (const quint8 s : m->getSecureSensors())
            c << QStringLiteral("s%1").arg(s);
        for (const quint8 s : m->getSecureActuators())
            c << QStringLiteral("t%1").arg(s);
        const QStringList siglas = m->getFlowSiglas();
        for (int i = 0; i < siglas.size(); ++i) {
            const quint16 numero = m->getFlowNumbers().value(i);
            if (!siglas.at(i).isEmpty() && numero != 0)
                c << QStringLiteral("f%1>%2@%3").arg(siglas.at(i)).arg(numero)
                         .arg(m->getFlowPositions().value(i, quint16(i)));
        }
        const QRect d = m->getDimensions();
        c << QStringLiteral("box %1 %2 %3 %4 at %5 %6").arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height())
                 .arg(m->getPosition().x()).arg(m->getPosition().y());
        linhas << c.join(QLatin1Char('|'));
    }
    return linhas;
}

} // namespace

class tst_FuzzReaders : public QObject
{
    Q_OBJECT

private:
    // In memory where the system has it: every accepted file is written three times, synced each time.
    QTemporaryDir work { QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zqt-fuzz-XXXXXX")
                                                                   : QDir::tempPath() + QStringLiteral("/zqt-fuzz-XXXXXX") };
    QStringList timers { "1", "1", "1", "0", "1" };
    int accepted = 0;

    // A group read from a file is saved as .mcx and read again: the same content comes back.
    void checkSavedAndReadBack(Group& lido, const QByteArray& entrada)
    {
        ++accepted;
        const QString saida = work.filePath(QStringLiteral("saved.mcx"));
        QVERIFY(lido.saveAs(saida));
        Group relido;
        QVERIFY(relido.readMcx(saida, &timers));
        const QStringList depois = content(relido);
        const QStringList antes = content(lido);
        QCOMPARE(depois.size(), antes.size());
        for (int i = 0; i < antes.size(); ++i)
            QCOMPARE(depois.at(i), antes.at(i));
    }

private slots:
    void initTestCase();
    void mcxReader();
    void mcrReader();
};

void tst_FuzzReaders::initTestCase()
{
    QVERIFY(work.isValid());
    // Anchor limits come from the fixture option file.
    QVERIFY(QDir::setCurrent(fixture(QString())));
    QCOMPARE(AnchorLimits::instance().anchorViolationId(), 12);
}

void tst_FuzzReaders::mcxReader()
{
    const QStringList nomes { "window/three.mcx", "read/roundtrip_in.mcx", "read/old_version.mcx",
                              "e2e/anchors.mcx", "check/old_numeric.mcx", "window/repeated.mcx" };
    QList<QByteArray> sementes;
    for (const QString& n : nomes) {
        sementes << contents(fixture(n));
        QVERIFY2(!sementes.last().isEmpty(), qPrintable(n));
    }
    ModalBoxes boxes;
    boxes.intervalo(0);
    Mutator mutador(seed);
    const QString entrada = work.filePath(QStringLiteral("in.mcx"));
    accepted = 0;
    for (int i = 0; i < mcxRounds; ++i) {
        const QByteArray dados = mutador.mutateText(sementes.at(i % sementes.size()));
        QVERIFY(store(entrada, dados));
        Group g;
        if (g.readMcx(entrada, &timers))
            checkSavedAndReadBack(g, dados);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(i).arg(QString::fromLatin1(dados.left(3000)))));
    }
    // The mutations keep enough files readable for the round trip to be tried.
    QVERIFY2(accepted > mcxRounds / 10, qPrintable(QString::number(accepted)));
}

void tst_FuzzReaders::mcrReader()
{
    const QByteArray semente = fromHexFixture(contents(fixture(QStringLiteral("fuzz/group.mcr.hex"))));
    QCOMPARE(semente.size(), 369 + 2 * 2036);
    ModalBoxes boxes;
    boxes.intervalo(0);
    Mutator mutador(seed + 1);
    const QString entrada = work.filePath(QStringLiteral("in.mcr"));
    accepted = 0;
    for (int i = 0; i < mcrRounds; ++i) {
        const QByteArray dados = mutador.mutateBinary(semente);
        QVERIFY(store(entrada, dados));
        Group g;
        if (g.readMcr(entrada))
            checkSavedAndReadBack(g, dados);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("round %1 (%2 bytes)").arg(i).arg(dados.size())));
    }
    QVERIFY2(accepted > mcrRounds / 10, qPrintable(QString::number(accepted)));
}

QTEST_MAIN(tst_FuzzReaders)
#include "tst_fuzzreaders.moc"
