#include "core/anchorlimits.h"
#include "graph/graphwidget.h"
#include "graph/node.h"
#include "model/group.h"
#include "model/macro.h"
#include "modalboxes.h"
#include "tempsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

static TempSettings tempSettings;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(TEST_DATA_DIR "/fixtures/") + name;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeText(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Keys of every object of a JSON text in the order they are written, each with the key
// under which the object (or the array holding it) stands.
struct ObjectKeys {
    QString parent;
    QStringList keys;
};

QList<ObjectKeys> keysInTextOrder(const QByteArray& json)
{
    struct Frame {
        bool object;
        QString parent;
        QStringList keys;
        bool expectKey;
        QString lastKey;
    };
    QList<ObjectKeys> result;
    QList<Frame> stack;
    for (int i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '"') {
            int j = i + 1;
            QByteArray raw;
            while (j < json.size() && json.at(j) != '"') {
                if (json.at(j) == '\\')
                    raw += json.at(j++);
                raw += json.at(j++);
            }
            if (!stack.isEmpty() && stack.last().object && stack.last().expectKey) {
                const QString key = QString::fromUtf8(raw);
                stack.last().keys.append(key);
                stack.last().lastKey = key;
                stack.last().expectKey = false;
            }
            i = j;
        } else if (c == '{' || c == '[') {
            QString parent;
            if (!stack.isEmpty())
                parent = stack.last().object ? stack.last().lastKey : stack.last().parent;
            stack.append(Frame { c == '{', parent, {}, c == '{', {} });
        } else if (c == '}' || c == ']') {
            if (stack.isEmpty())
                break;
            const Frame f = stack.takeLast();
            if (f.object)
                result.append(ObjectKeys { f.parent, f.keys });
        } else if (c == ',' && !stack.isEmpty() && stack.last().object) {
            stack.last().expectKey = true;
        }
    }
    return result;
}

const QStringList macroKeyOrder { "atalho", "automacao", "automation", "confirmacao", "confirmationText", "dimensions",
                                  "flow", "flowNum", "fluxoMacros", "form", "formulario", "idMacro", "informacao",
                                  "isSecurity", "name", "nome", "num", "position", "secureActuators", "secureSensors",
                                  "shortcut", "sigla", "type", "validacoes", "validationInt", "violacoes" };

Macro* newMacro(const QString& id, const QString& sigla, const QString& shortcut = QStringLiteral("0"))
{
    return new Macro(id, QStringLiteral("Macro ") + sigla, shortcut, sigla, 2, true);
}

const QStringList timers { "1", "1", "1", "0", "1" };

} // namespace

class tst_Group : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    QString copyToWork(const QString& name, const QString& as = QString())
    {
        const QString destino = work.filePath(as.isEmpty() ? QFileInfo(name).fileName() : as);
        QFile::remove(destino);
        return QFile::copy(fixture(name), destino) ? destino : QString();
    }
    Group* goldenGroup();

private slots:
    void initTestCase();
    void saveGolden();
    void savedKeyOrder_data();
    void savedKeyOrder();
    void emptyGroup();
    void roundTrip();
    void rewriteIndented();
    void versions_data();
    void versions();
    void oldVersionMacros();
    void tempoMigration_data();
    void tempoMigration();
    void saveFailure_data();
    void saveFailure();
    void rewriteFailure_data();
    void rewriteFailure();
    void missingFile();
    void saveChoosesFormBySuffix_data();
    void saveChoosesFormBySuffix();
    void nameAndDescription();
    void macroList();
    void renumberFlows();
    void anchorSequence();
    void wouldCreateAnchorSequence_data();
    void wouldCreateAnchorSequence();
    void geometryFromGraph();
};

void tst_Group::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(QFile::copy(fixture(QStringLiteral("zqt.ini")), work.filePath(QStringLiteral("zqt.ini"))));
    QVERIFY(QDir::setCurrent(work.path()));
    QCOMPARE(AnchorLimits::instance().anchorViolationId(), 12);
}

Group* tst_Group::goldenGroup()
{
    auto* g = new Group(QStringLiteral("Entregas"), QStringLiteral("Rota sul"));
    g->creationDateText = QStringLiteral("2024/03/05 08:09:10");

    auto* a = new Macro(QStringLiteral("12"), QStringLiteral("INICIO"), QStringLiteral("3"), QStringLiteral("AB"), 0, true);
    QByteArray form(800, ' ');
    form.replace(0, 16, "INICIO DE VIAGEM");
    a->setForm(form);
    QByteArray confirmacao(800, ' ');
    confirmacao.replace(0, 9, "CONFIRMA?");
    a->setConfirmation(confirmacao);
    a->setValidations(5);
    a->setAutomations({ 1, 3 });
    a->setViolationIds({ 3, 0, 12 });
    a->setViolationReactions({ 1, 0, 2 });
    a->setViolationTimes({ 300, 1, 0 });
    a->setAnchorRadius(250);
    a->setSecureSensors({ 0, 1, 2 });
    a->setSecureActuators({ 2 });
    a->setFlowSiglas({ "CD", "", "XY" });
    a->setFlowNumbers({ 20, 0, 7 });
    a->setFlowPositions({ 2, 4, 5 });
    a->setDimensions(QRect(0, 0, 121, 81));
    a->setPosition(QPoint(180, 40));
    g->addMacro(a);

    auto* b = new Macro(QStringLiteral("20"), QStringLiteral("Parada técnica"), QStringLiteral("0"), QStringLiteral("CD"),
                        1, false);
    QByteArray formB(800, ' ');
    formB.replace(0, 6, "PARADA");
    formB.replace(40, 7, "MOTIVO:");
    b->setForm(formB);
    b->setDimensions(QRect(0, 0, 140, 90));
    b->setPosition(QPoint(360, 40));
    g->addMacro(b);
    return g;
}

void tst_Group::saveGolden()
{
    QScopedPointer<Group> g(goldenGroup());
    const QString path = work.filePath(QStringLiteral("golden.mcx"));
    QVERIFY(g->saveMcx(path));
    QCOMPARE(contents(path), contents(fixture(QStringLiteral("golden/saved_group.mcx"))));
    QCOMPARE(g->getVersion(), 2100);
    QVERIFY(g->isModified());   // saving leaves the flag to the window
}

void tst_Group::savedKeyOrder_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("built in memory") << QString();
    QTest::newRow("read from a file") << QStringLiteral("read/roundtrip_in.mcx");
}

void tst_Group::savedKeyOrder()
{
    QFETCH(QString, source);

    ModalBoxes boxes;
    QScopedPointer<Group> g;
    if (source.isEmpty()) {
        g.reset(goldenGroup());
    } else {
        g.reset(new Group);
        QVERIFY(g->readMcx(copyToWork(source), &timers));
    }
    const QString path = work.filePath(QStringLiteral("ordem.mcx"));
    QVERIFY(g->saveMcx(path));
    const QByteArray text = contents(path);

    QVERIFY(!text.contains('\n'));
    QVERIFY(!text.contains(": "));
    QVERIFY(text.startsWith("{\"header\":{\"creationDate\":"));
    QCOMPARE(QString::fromUtf8(text).toUtf8(), text);

    int macroObjects = 0;
    for (const ObjectKeys& o : keysInTextOrder(text)) {
        if (o.parent == QLatin1String("macros")) {
            QCOMPARE(o.keys, macroKeyOrder);
            ++macroObjects;
        } else if (o.parent.isEmpty()) {
            QCOMPARE(o.keys, QStringList({ "header", "macros" }));
        } else if (o.parent == QLatin1String("header")) {
            QCOMPARE(o.keys, QStringList({ "creationDate", "description", "nMacros", "name", "version" }));
        } else if (o.parent == QLatin1String("dimensions")) {
            QCOMPARE(o.keys, QStringList({ "height", "width", "x", "y" }));
        } else if (o.parent == QLatin1String("position")) {
            QCOMPARE(o.keys, QStringList({ "x", "y" }));
        } else if (o.parent == QLatin1String("fluxoMacros")) {
            QCOMPARE(o.keys, QStringList({ "idMacro", "nome", "posicao" }));
        } else if (o.parent == QLatin1String("violacoes")) {
            QVERIFY(o.keys == QStringList({ "id", "reacao", "tempo" })
                    || o.keys == QStringList({ "id", "raio", "reacao", "tempo" }));
        } else {
            QFAIL(qPrintable(QStringLiteral("unexpected object under ") + o.parent));
        }
    }
    QCOMPARE(macroObjects, g->macroCount());

    const QJsonObject doc = QJsonDocument::fromJson(text).object();
    const QJsonObject header = doc.value("header").toObject();
    QCOMPARE(header.value("version"), QJsonValue(2100));
    QCOMPARE(header.value("nMacros"), QJsonValue(g->macroCount()));
    for (const QJsonValue& v : doc.value("macros").toArray()) {
        const QJsonObject m = v.toObject();
        QCOMPARE(m.size(), 26);
        QCOMPARE(m.value("num").toString(), QString::number(m.value("idMacro").toInt()));
        QCOMPARE(m.value("shortcut").toString(), QString::number(m.value("atalho").toInt()));
        QCOMPARE(m.value("name"), m.value("nome"));
        QCOMPARE(m.value("form"), m.value("formulario"));
        QCOMPARE(m.value("confirmationText"), m.value("confirmacao"));
        QCOMPARE(m.value("isSecurity").toBool(), !m.value("informacao").toBool());
        QCOMPARE(m.value("validationInt"), m.value("validacoes"));
        QCOMPARE(m.value("automation"), m.value("automacao"));
        const QJsonArray flow = m.value("flow").toArray();
        const QJsonArray flowNum = m.value("flowNum").toArray();
        QCOMPARE(flow.size(), 10);
        QCOMPARE(flowNum.size(), 10);
        for (const QJsonValue& l : m.value("fluxoMacros").toArray()) {
            const QJsonObject link = l.toObject();
            bool achou = false;
            for (int i = 0; i < 10; ++i)
                achou = achou || (flow.at(i) == link.value("nome") && flowNum.at(i) == link.value("idMacro"));
            QVERIFY(achou);
        }
    }
}

void tst_Group::emptyGroup()
{
    Group g(QStringLiteral("Vazio"), QString());
    g.creationDateText = QStringLiteral("2024/01/02 03:04:05");
    const QString path = work.filePath(QStringLiteral("vazio.mcx"));
    QVERIFY(g.saveMcx(path));
    QCOMPARE(contents(path), contents(fixture(QStringLiteral("golden/empty_group.mcx"))));

    // A new group dates itself now.
    Group novo;
    QCOMPARE(novo.creationDateText, novo.getCreationDate().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    QVERIFY(qAbs(novo.getCreationDate().secsTo(QDateTime::currentDateTime())) < 60);
}

void tst_Group::roundTrip()
{
    const QString in = copyToWork(QStringLiteral("read/roundtrip_in.mcx"));
    ModalBoxes boxes;
    Group g;
    QVERIFY(g.readMcx(in, &timers));
    QCOMPARE(boxes.quantidade(), 0);
    QVERIFY(!g.isModified());
    QCOMPARE(g.getFilePath(), in);
    QCOMPARE(g.getName(), QStringLiteral("Frota Norte"));
    QCOMPARE(g.getDescription(), QStringLiteral("Grupo de teste com acentuação"));
    QCOMPARE(g.creationDateText, QStringLiteral("31/05/2019 14:02:00"));
    QCOMPARE(g.macroCount(), 3);

    const Macro* ab = g.findMacroBySigla(QStringLiteral("AB"));
    QVERIFY(ab);
    QCOMPARE(ab->getFlowNumbers(), QList<quint16>({ 300, 7 }));
    QCOMPARE(ab->getFlowPositions(), QList<quint16>({ 2, 5 }));
    QCOMPARE(ab->getViolationTimes(), QList<quint16>({ 300, 240 }));
    QCOMPARE(int(ab->getAnchorRadius()), 400);
    QCOMPARE(ab->getValidations(), quint16(65535));
    QCOMPARE(ab->getAutomations(), QList<quint8>({ 1, 2, 250 }));
    QCOMPARE(ab->getForm().mid(7, 1), QByteArray("\xC7"));
    QCOMPARE(ab->getForm().mid(40, 5), QByteArray("NOTA:"));
    const Macro* cd = g.findMacroBySigla(QStringLiteral("CD"));
    QVERIFY(cd);
    QCOMPARE(cd->getViolationTimes(), QList<quint16>({ 1 }));   // the file loses it, the macro keeps it

    // The rewritten file keeps unknown keys and loses the placeholder time.
    const QJsonObject rewritten = QJsonDocument::fromJson(contents(in)).object();
    QCOMPARE(rewritten.value("header").toObject().value("origem"), QJsonValue("manual"));
    const QJsonObject violacao =
        rewritten.value("macros").toArray().at(1).toObject().value("violacoes").toArray().at(0).toObject();
    QVERIFY(!violacao.contains("tempo"));
    QCOMPARE(violacao.value("reacao"), QJsonValue(3));

    const QString out = work.filePath(QStringLiteral("roundtrip_out.mcx"));
    QVERIFY(g.saveMcx(out));
    QCOMPARE(contents(out), contents(fixture(QStringLiteral("read/roundtrip_out.mcx"))));

    // Reading the saved file and saving again gives the same bytes.
    const QString copia = work.filePath(QStringLiteral("roundtrip_again.mcx"));
    QFile::remove(copia);
    QVERIFY(QFile::copy(out, copia));
    Group denovo;
    QVERIFY(denovo.readMcx(copia, &timers));
    const QString out2 = work.filePath(QStringLiteral("roundtrip_out2.mcx"));
    QVERIFY(denovo.saveMcx(out2));
    QCOMPARE(contents(out2), contents(out));
}

void tst_Group::rewriteIndented()
{
    const QString path = copyToWork(QStringLiteral("read/compact_small.mcx"));
    ModalBoxes boxes;
    Group g;
    QVERIFY(g.readMcx(path, nullptr));
    QCOMPARE(boxes.quantidade(), 0);
    const QByteArray esperado = contents(fixture(QStringLiteral("read/compact_small_rewritten.mcx")));
    QCOMPARE(contents(path), esperado);

    Group outra;
    QVERIFY(outra.readMcx(path, nullptr));
    QCOMPARE(contents(path), esperado);
}

void tst_Group::versions_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("read");
    QTest::addColumn<QString>("box");

    const QString antiga = QStringLiteral("O arquivo foi gerado em uma versão mais antiga do Zqt.");
    QTest::newRow("2100") << QByteArray("2100") << 2100 << QString();
    QTest::newRow("text 2.1.0.0") << QByteArray("\"2.1.0.0\"") << 2100 << QString();
    QTest::newRow("text 2.0.0.0") << QByteArray("\"2.0.0.0\"") << 2000 << antiga;
    QTest::newRow("1999") << QByteArray("1999") << 1999 << antiga;
    QTest::newRow("text not a number") << QByteArray("\"abc\"") << 0 << antiga;
    QTest::newRow("2200") << QByteArray("2200") << 2200
                          << QStringLiteral("O arquivo foi gerado em uma versão mais nova do Zqt  e pode conter "
                                            "funcionalidades não suportadas. Faça o download da versão mais recente "
                                            "do Zqt na página da Vorlak (");
}

void tst_Group::versions()
{
    QFETCH(QByteArray, version);
    QFETCH(int, read);
    QFETCH(QString, box);

    const QString path = work.filePath(QStringLiteral("versao.mcx"));
    QVERIFY(writeText(path, "{\"header\":{\"creationDate\":\"x\",\"description\":\"\",\"nMacros\":0,\"name\":\"V\","
                            "\"version\":" + version + "},\"macros\":[]}"));
    ModalBoxes boxes;
    Group g;
    QVERIFY(g.readMcx(path, nullptr));
    QCOMPARE(g.getVersion(), read);
    if (box.isEmpty()) {
        QCOMPARE(boxes.quantidade(), 0);
    } else {
        QCOMPARE(boxes.quantidade(), 1);
        QCOMPARE(boxes.ultima().titulo, QStringLiteral("Atenção!"));
        QCOMPARE(boxes.ultima().icone, QMessageBox::Warning);
        QVERIFY2(boxes.ultima().texto.startsWith(box), qPrintable(boxes.ultima().texto));
        if (read > 2100) {
            QVERIFY(boxes.ultima().texto.contains(QStringLiteral("<a href=")));
            QVERIFY(boxes.ultima().texto.endsWith(QStringLiteral("</a>)")));
        }
    }
}

void tst_Group::oldVersionMacros()
{
    const QString path = copyToWork(QStringLiteral("read/old_version.mcx"));
    ModalBoxes boxes;
    Group g;
    QVERIFY(g.readMcx(path, nullptr));
    QCOMPARE(boxes.quantidade(), 1);
    QCOMPARE(g.getVersion(), 2000);
    QCOMPARE(g.macroCount(), 1);
    const Macro* m = g.getMacros().first();
    QCOMPARE(m->getId(), QStringLiteral("9"));
    QCOMPARE(m->getSigla(), QStringLiteral("OL"));
    QCOMPARE(m->getForm().left(3), QByteArray("A<B"));
    QCOMPARE(m->getFlowNumbers(), QList<quint16>({ 12, 0, 300 }));
    QCOMPARE(m->getViolationTimes().mid(0, 2), QList<quint16>({ 300, 20 }));
}

void tst_Group::tempoMigration_data()
{
    QTest::addColumn<bool>("withTimers");
    QTest::addColumn<QByteArray>("violacao");
    QTest::addColumn<bool>("kept");

    QTest::newRow("timer option 0, tempo 1: removed") << true << QByteArray(R"({"id":4,"reacao":0,"tempo":1})") << false;
    QTest::newRow("timer option 0, tempo 2: kept") << true << QByteArray(R"({"id":4,"reacao":0,"tempo":2})") << true;
    QTest::newRow("timer option 1: kept") << true << QByteArray(R"({"id":3,"reacao":0,"tempo":1})") << true;
    QTest::newRow("id past the list: kept") << true << QByteArray(R"({"id":9,"reacao":0,"tempo":1})") << true;
    QTest::newRow("id 0: kept") << true << QByteArray(R"({"id":0,"reacao":0,"tempo":1})") << true;
    QTest::newRow("no timer list: kept") << false << QByteArray(R"({"id":4,"reacao":0,"tempo":1})") << true;
}

void tst_Group::tempoMigration()
{
    QFETCH(bool, withTimers);
    QFETCH(QByteArray, violacao);
    QFETCH(bool, kept);

    const QString path = work.filePath(QStringLiteral("tempo.mcx"));
    QVERIFY(writeText(path, R"({"header":{"creationDate":"x","description":"","nMacros":1,"name":"T","version":2100},
        "macros":[{"atalho":1,"automacao":[],"confirmacao":"","dimensions":{},"fluxoMacros":[],"formulario":"",
        "idMacro":1,"informacao":true,"nome":"M","num":"1","position":{},"sigla":"M","validacoes":0,
        "violacoes":[)" + violacao + "]}]}"));
    Group g;
    QVERIFY(g.readMcx(path, withTimers ? &timers : nullptr));
    const QJsonObject lida = QJsonDocument::fromJson(violacao).object();
    QCOMPARE(g.getMacros().first()->getViolationTime(0), quint16(lida.value("tempo").toInt()));

    const QJsonObject v = QJsonDocument::fromJson(contents(path))
                              .object().value("macros").toArray().at(0).toObject()
                              .value("violacoes").toArray().at(0).toObject();
    QCOMPARE(v.contains("tempo"), kept);
    QCOMPARE(v.value("id"), lida.value("id"));
}

void tst_Group::saveFailure_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("folder missing") << "folder";
    QTest::newRow("write cut short") << "limit";
    QTest::newRow("commit refused") << "longname";
}

void tst_Group::saveFailure()
{
    QFETCH(QString, how);

    ModalBoxes boxes;
    Group g;
    QVERIFY(g.readMcx(copyToWork(QStringLiteral("read/old_version.mcx")), nullptr));
    QCOMPARE(g.getVersion(), 2000);
    g.setModified(true);

    QTemporaryDir pasta;
    QString path;
    const QByteArray anterior("conteúdo anterior");
    if (how == QLatin1String("folder")) {
        path = pasta.filePath(QStringLiteral("nao/existe/grupo.mcx"));
        QVERIFY(!g.saveMcx(path));
        QVERIFY(!QFile::exists(path));
    } else if (how == QLatin1String("longname")) {
        // The finished file is first given a name 7 characters longer than its own, which cannot exist.
        const QString nome = QString(246, QLatin1Char('g')) + QStringLiteral(".mcx");
        path = pasta.filePath(nome);
        QVERIFY(writeText(path, anterior));
        QFile sonda(path + QStringLiteral(".abcdef"));
        if (sonda.open(QIODevice::WriteOnly)) {
            sonda.remove();
            QSKIP("file system takes names past 255 bytes");
        }
        QVERIFY(!g.saveMcx(path));
        QCOMPARE(contents(path), anterior);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList(nome));
    } else {
        path = pasta.filePath(QStringLiteral("grupo.mcx"));
        QVERIFY(writeText(path, anterior));
        // Writes past 64 bytes fail, as on a full disk.
        rlimit antes {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &antes), 0);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit curto = antes;
        curto.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &curto), 0);
        const bool ok = g.saveMcx(path);
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, handler);
        QVERIFY(!ok);
        QCOMPARE(contents(path), anterior);
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "grupo.mcx" }));
    }
    // Nothing is taken as saved.
    QCOMPARE(g.getVersion(), 2000);
    QVERIFY(g.isModified());

    // The same group saves once the file can be written.
    const QString bom = pasta.filePath(QStringLiteral("bom.mcx"));
    QVERIFY(g.saveMcx(bom));
    QCOMPARE(g.getVersion(), 2100);
    QVERIFY(QJsonDocument::fromJson(contents(bom)).isObject());
}

void tst_Group::rewriteFailure_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("no room for the temporary name") << "longname";
    QTest::newRow("read-only file") << "readonly";
}

void tst_Group::rewriteFailure()
{
    QFETCH(QString, how);

    QString path;
    if (how == QLatin1String("longname")) {
        // The rewrite goes through a temporary file named after the file, 7 characters longer.
        const QString nome = QString(246, QLatin1Char('g')) + QStringLiteral(".mcx");
        QFile sonda(work.filePath(nome + QStringLiteral(".abcdef")));
        if (sonda.open(QIODevice::WriteOnly)) {
            sonda.remove();
            QSKIP("file system takes names past 255 bytes");
        }
        path = copyToWork(QStringLiteral("read/compact_small.mcx"), nome);
    } else {
        path = copyToWork(QStringLiteral("read/compact_small.mcx"), QStringLiteral("somente_leitura.mcx"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (QFileInfo(path).isWritable()) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QSKIP("running with rights that write read-only files");
        }
    }
    QVERIFY(!path.isEmpty());
    const QByteArray original = contents(path);

    ModalBoxes boxes;
    Group g;
    QVERIFY(g.readMcx(path, nullptr));
    QCOMPARE(g.getName(), QStringLiteral("G"));
    QCOMPARE(g.getVersion(), 2100);
    QCOMPARE(boxes.quantidade(), 1);
    QCOMPARE(boxes.ultima().titulo, QStringLiteral("Atenção!"));
    QVERIFY2(boxes.ultima().texto.startsWith(QStringLiteral("Não foi possível regravar o arquivo")),
             qPrintable(boxes.ultima().texto));
    QCOMPARE(contents(path), original);
    const QString inicio = QFileInfo(path).fileName().left(20) + QLatin1Char('*');
    QCOMPARE(QDir(work.path()).entryList({ inicio }, QDir::Files | QDir::Hidden), QStringList(QFileInfo(path).fileName()));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(path);
}

void tst_Group::missingFile()
{
    ModalBoxes boxes;
    Group g(QStringLiteral("Antes"), QString());
    QVERIFY(!g.readMcx(work.filePath(QStringLiteral("nao_existe.mcx")), nullptr));
    QCOMPARE(g.getFilePath(), QString());
    QCOMPARE(g.getName(), QStringLiteral("Antes"));
    QCOMPARE(boxes.quantidade(), 0);
}

void tst_Group::saveChoosesFormBySuffix_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("json");

    QTest::newRow("mcx") << "forma.mcx" << true;
    QTest::newRow("MCR in capitals") << "forma.MCR" << true;
    QTest::newRow("no suffix") << "forma" << true;
    QTest::newRow("mcr") << "forma.mcr" << false;
}

void tst_Group::saveChoosesFormBySuffix()
{
    QFETCH(QString, file);
    QFETCH(bool, json);

    // Only the lower-case suffix mcr selects the data-stream form, which begins with the
    // version little-endian (2100: 34 08 00 00).
    QScopedPointer<Group> g(goldenGroup());
    const QString path = work.filePath(file);
    QFile::remove(path);
    QVERIFY(g->saveAs(path));
    QCOMPARE(g->getFilePath(), QString());
    if (json)
        QCOMPARE(contents(path), contents(fixture(QStringLiteral("golden/saved_group.mcx"))));
    else
        QCOMPARE(contents(path).left(4), QByteArray::fromHex("34080000"));

    const QString outro = work.filePath(QStringLiteral("via_save_") + file);
    QFile::remove(outro);
    g->setFilePath(outro);
    QVERIFY(g->save());
    QCOMPARE(g->getFilePath(), outro);
    QCOMPARE(QJsonDocument::fromJson(contents(outro)).isObject(), json);
    QCOMPARE(contents(outro).startsWith(QByteArray::fromHex("34080000")), !json);
}

void tst_Group::nameAndDescription()
{
    Group g(QStringLiteral("G"), QString(300, QLatin1Char('d')));
    QCOMPARE(g.getDescription().size(), 280);
    QVERIFY(!g.isModified());

    g.setName(QStringLiteral("G"));
    QVERIFY(!g.isModified());
    g.setName(QStringLiteral("H"));
    QVERIFY(g.isModified());
    g.setModified(false);

    const QString longa = QString(280, QLatin1Char('a')) + QString(20, QLatin1Char('b'));
    g.setDescription(longa);
    QCOMPARE(g.getDescription(), QString(280, QLatin1Char('a')));
    QVERIFY(g.isModified());
    g.setModified(false);
    g.setDescription(longa);   // differs from the stored 280 characters
    QVERIFY(g.isModified());
    g.setModified(false);
    g.setDescription(QString(280, QLatin1Char('a')));
    QVERIFY(!g.isModified());
}

void tst_Group::macroList()
{
    Group g;
    g.addMacro(newMacro("1", "A", "5"));
    QVERIFY(g.isModified());
    g.addMacro(newMacro("2", "B", "0"));
    g.addMacro(newMacro("3", "C", "0"));
    QCOMPARE(g.macroCount(), 3);

    QCOMPARE(g.findMacroById("2")->getSigla(), QStringLiteral("B"));
    QVERIFY(!g.findMacroById("02"));
    QCOMPARE(g.findMacroByShortcut("0")->getSigla(), QStringLiteral("B"));
    QVERIFY(!g.findMacroBySigla("a"));

    g.setModified(false);
    QVERIFY(!g.removeMacroBySigla("Z"));
    QVERIFY(!g.isModified());
    QScopedPointer<Macro> fora(g.removeMacroBySigla("B"));
    QVERIFY(fora);
    QCOMPARE(fora->getId(), QStringLiteral("2"));
    QVERIFY(g.isModified());
    QCOMPARE(g.macroCount(), 2);

    g.setModified(false);
    g.clear();
    QCOMPARE(g.macroCount(), 0);
    QVERIFY(!g.isModified());
}

void tst_Group::renumberFlows()
{
    Group g;
    Macro* x = newMacro("12", "X");
    Macro* y = newMacro("3", "Y");
    y->setFlowSiglas({ "X", "", "NADA", "Z" });
    y->setFlowNumbers({ 7, 9, 4, 300 });
    Macro* z = newMacro("abc", "Z");
    g.addMacro(x);
    g.addMacro(y);
    g.addMacro(z);

    QVERIFY(g.renumberFlows());
    // X is renumbered; the empty sigla, the unknown sigla and a number that is not one stay.
    QCOMPARE(y->getFlowNumbers(), QList<quint16>({ 12, 9, 4, 300 }));
    QVERIFY(!g.renumberFlows());

    // A number read in full is set back to the macro's number.
    Macro* w = newMacro("300", "W");
    g.addMacro(w);
    y->setFlowSiglas({ "W" });
    y->setFlowNumbers({ 44 });
    QVERIFY(g.renumberFlows());
    QCOMPARE(y->getFlowNumbers(), QList<quint16>({ 300 }));
}

void tst_Group::anchorSequence()
{
    Group g;
    Macro* a = newMacro("1", "A");
    Macro* b = newMacro("2", "B");
    Macro* c = newMacro("3", "C");
    a->setViolationIds({ 3, 12 });
    a->setFlowSiglas({ "", "C", "B" });
    a->setFlowNumbers({ 0, 3, 2 });
    b->setViolationIds({ 12 });
    c->setViolationIds({ 3 });
    g.addMacro(a);
    g.addMacro(b);
    g.addMacro(c);

    QString sigla;
    QVERIFY(g.findAnchorSequence(sigla));
    QCOMPARE(sigla, QStringLiteral("B"));

    b->setViolationIds({ 0, 4 });
    sigla.clear();
    QVERIFY(!g.findAnchorSequence(sigla));
    QVERIFY(sigla.isEmpty());

    const QString texto = QStringLiteral("Não é possível criar macros seguidas com a análise de Âncoras, por favor "
                                         "consulte o manual e revise o sequenciamento das macros.");
    ModalBoxes boxes;
    Group::checkAnchorSequence(QStringLiteral("B"));
    QCOMPARE(boxes.quantidade(), 1);
    QCOMPARE(boxes.ultima().titulo, QStringLiteral("Atenção!"));
    QCOMPARE(boxes.ultima().texto, texto + QStringLiteral(" (Macro->B)"));
    QCOMPARE(boxes.ultima().icone, QMessageBox::Warning);
    Group::showAnchorSequenceWarning();
    QCOMPARE(boxes.quantidade(), 2);
    QCOMPARE(boxes.ultima().texto, texto);
}

void tst_Group::wouldCreateAnchorSequence_data()
{
    QTest::addColumn<QString>("sigla");
    QTest::addColumn<bool>("anchor");
    QTest::addColumn<QStringList>("flows");
    QTest::addColumn<bool>("result");

    // A uses anchor analysis and leads to B; B and C do not.
    QTest::newRow("B becomes anchor") << "B" << true << QStringList() << true;
    QTest::newRow("B stays without") << "B" << false << QStringList() << false;
    QTest::newRow("C anchor, new link to A") << "C" << true << QStringList { "A" } << true;
    QTest::newRow("C without, new link to A") << "C" << false << QStringList { "A" } << false;
    QTest::newRow("A loses anchor") << "A" << false << QStringList() << false;
    QTest::newRow("A keeps anchor, stored links used") << "A" << true << QStringList { "C" } << false;
}

void tst_Group::wouldCreateAnchorSequence()
{
    QFETCH(QString, sigla);
    QFETCH(bool, anchor);
    QFETCH(QStringList, flows);
    QFETCH(bool, result);

    Group g;
    Macro* a = newMacro("1", "A");
    a->setViolationIds({ 12 });
    a->setFlowSiglas({ "B" });
    a->setFlowNumbers({ 2 });
    Macro* b = newMacro("2", "B");
    b->setViolationIds({ 3 });
    Macro* c = newMacro("3", "C");
    g.addMacro(a);
    g.addMacro(b);
    g.addMacro(c);
    QCOMPARE(g.wouldCreateAnchorSequence(sigla, anchor, flows), result);
}

void tst_Group::geometryFromGraph()
{
    GraphWidget graph;
    graph.setGrid(false);
    Group g;
    g.setGraph(&graph);
    Macro* a = newMacro("1", "A");
    Macro* b = newMacro("2", "B");
    Macro* semCaixa = newMacro("3", "S");
    semCaixa->setPosition(QPoint(7, 8));
    semCaixa->setDimensions(QRect(0, 0, 99, 66));
    graph.addMacroNode(a);
    graph.addMacroNode(b);
    g.addMacro(a);
    g.addMacro(b);
    g.addMacro(semCaixa);
    QCOMPARE(a->getPosition(), QPoint(180, 40));
    QCOMPARE(b->getPosition(), QPoint(360, 40));

    graph.findNode("A")->setPos(417.6, 95.2);
    graph.findNode("B")->setRect(QRectF(0, 0, 150.4, 90.6));

    const QString path = work.filePath(QStringLiteral("geometria.mcx"));
    QVERIFY(g.saveMcx(path));
    QCOMPARE(a->getPosition(), QPoint(418, 95));
    QCOMPARE(a->getDimensions(), QRect(0, 0, 121, 81));
    QCOMPARE(b->getDimensions(), QRect(0, 0, 150, 91));
    QCOMPARE(semCaixa->getPosition(), QPoint(7, 8));
    QCOMPARE(semCaixa->getDimensions(), QRect(0, 0, 99, 66));

    // Reopened, every box keeps its size and place.
    ModalBoxes boxes;
    Group reaberto;
    QVERIFY(reaberto.readMcx(path, nullptr));
    QCOMPARE(reaberto.findMacroBySigla("B")->getDimensions(), QRect(0, 0, 150, 91));
    QCOMPARE(reaberto.findMacroBySigla("A")->getPosition(), QPoint(418, 95));

    // Deleting through the group asks the graph.
    connect(&graph, &GraphWidget::deletedItem, this, [&g](const QString& s) { delete g.removeMacroBySigla(s); });
    graph.findNode("A")->setMarked(true);
    g.deleteSelectedNodes();
    QVERIFY(!g.findMacroBySigla("A"));
    QCOMPARE(g.macroCount(), 2);
    QVERIFY(!graph.findNode("A"));
}

QTEST_MAIN(tst_Group)
#include "tst_group.moc"
