// The .mcx structural check and the upload dialog of a Kx71 macro sequence.
#include <QtTest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include "keypad/frmuploadsequenciamacrokx71.h"
#include "keypad/validadormcx.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

QJsonObject macroBoa()
{
    return QJsonDocument::fromJson(R"({"atalho":1,"automacao":[],"confirmacao":"s",
        "dimensions":{"height":1,"width":2,"x":3,"y":4},
        "fluxoMacros":[{"idMacro":1,"nome":"a","posicao":0}],
        "formulario":"f","idMacro":7,"informacao":null,"nome":"n","num":2,
        "position":{"x":1.5,"y":2},"sigla":"S","validacoes":[],
        "violacoes":[{"id":1,"reacao":2,"tempo":3}]})")
        .object();
}

QJsonObject headerBom(const QJsonValue& versao = 2100)
{
    return QJsonObject{{"version", versao}, {"name", "g"}, {"description", "d"}, {"creationDate", "2024-01-01"},
                       {"nMacros", 9}};
}

QJsonObject documento(const QJsonArray& macros, const QJsonObject& header = headerBom())
{
    return QJsonObject{{"header", header}, {"macros", macros}};
}

// The good macro with one key changed (a null value removes the key).
QJsonObject macroCom(const QString& chave, const QJsonValue& valor)
{
    QJsonObject m = macroBoa();
    if (valor.isUndefined())
        m.remove(chave);
    else
        m.insert(chave, valor);
    return m;
}

} // namespace

Q_DECLARE_METATYPE(QJsonObject)

class tst_uploadsequenciamacro : public QObject
{
    Q_OBJECT

    QTemporaryDir pasta;
    ModalBoxes caixas;
    QString escolhido;
    QString pedido;   // caption and filter of the last file choice

    QString arquivo(const QString& nome, const QByteArray& bytes)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QString();
        return caminho;
    }

    // Picks the path through the dialog's file button.
    void escolher(frmUploadSequenciaMacroKx71& d, const QString& caminho)
    {
        escolhido = caminho;
        d.findChild<QToolButton*>(QStringLiteral("tbtnArquivo"))->click();
    }

    static QByteArray mcx(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        QVERIFY(pasta.isValid());
        frmUploadSequenciaMacroKx71::escolherArquivo = [this](QWidget*, const QString& titulo, const QString&,
                                                               const QString& filtro) -> QString {
            pedido = titulo + QLatin1Char('|') + filtro;
            return escolhido;
        };
    }

    void init() { caixas.limpar(); }

    void validar_data()
    {
        QTest::addColumn<QJsonObject>("doc");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("erro");
        const QJsonArray boas{macroBoa(), macroBoa()};
        QTest::newRow("vazio") << QJsonObject() << false << "Invalid Json content";
        QTest::newRow("vetor") << QJsonDocument::fromJson("[1,2]").object() << false << "Invalid Json content";
        QTest::newRow("sem header") << QJsonObject{{"x", 1}} << false << "header";
        QTest::newRow("header texto") << QJsonObject{{"header", "h"}, {"macros", QJsonArray()}} << false << "header";
        QJsonObject h = headerBom();
        h.insert("creationDate", 5);
        QTest::newRow("data numero") << documento(boas, h) << false << "creation date";
        h = headerBom();
        h.remove("version");
        QTest::newRow("sem versao") << documento(boas, h) << false << "version";
        h = headerBom();
        h.remove("nMacros");
        QTest::newRow("sem nMacros") << documento(boas, h) << false << "nMacros";
        QTest::newRow("macros objeto") << QJsonObject{{"header", headerBom()}, {"macros", QJsonObject()}} << false
                                       << "macros";
        QTest::newRow("macros vazio") << documento(QJsonArray()) << true << "";
        QTest::newRow("valida") << documento(boas) << true << "";
        const QJsonArray ruins{macroCom("atalho", QJsonValue::Undefined)};
        QTest::newRow("versao texto") << documento(ruins, headerBom("2100")) << true << "";
        QTest::newRow("versao 2099.5") << documento(ruins, headerBom(2099.5)) << true << "";
        QTest::newRow("sem atalho") << documento(ruins) << false << "atalho";
        QTest::newRow("atalho nulo") << documento({macroCom("atalho", QJsonValue::Null)}) << true << "";
        QTest::newRow("dimensions sem x")
            << documento({macroCom("dimensions", QJsonObject{{"height", 1}, {"width", 1}, {"y", 1}})}) << false << "x";
        QTest::newRow("dimensions vetor") << documento({macroCom("dimensions", QJsonArray())}) << false
                                          << "dimensions";
        QTest::newRow("position sem x") << documento({macroCom("position", QJsonObject{{"y", 1}})}) << false
                                        << "position -> x";
        QTest::newRow("posicao texto")
            << documento({macroCom("fluxoMacros", QJsonArray{QJsonObject{{"idMacro", 1}, {"nome", "a"}, {"posicao", "0"}}})})
            << false << "fluxoMacros -> posicao";
        QTest::newRow("fluxo numero") << documento({macroCom("fluxoMacros", QJsonArray{3})}) << false
                                      << "fluxoMacros -> idMacro";
        QTest::newRow("sem tempo")
            << documento({macroCom("violacoes", QJsonArray{QJsonObject{{"id", 1}, {"reacao", 2}}})}) << false
            << "violacoes -> tempo";
        QTest::newRow("violacoes vazio") << documento({macroCom("violacoes", QJsonArray())}) << true << "";
        QTest::newRow("sigla numero") << documento({macroCom("sigla", 3)}) << false << "sigla";
        QTest::newRow("segunda falha")
            << documento({macroBoa(), macroCom("nome", QJsonValue::Undefined), macroCom("atalho", QJsonValue::Undefined)})
            << false << "nome";
    }

    void validar()
    {
        QFETCH(QJsonObject, doc);
        QFETCH(bool, ok);
        QFETCH(QString, erro);
        QString texto;
        QCOMPARE(validadorMcx().validar(doc, &texto), ok);
        if (!ok)
            QCOMPARE(texto, erro);
    }

    // Each refused file: the box's text, and whether the earlier good choice stays.
    void recusas_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("mantem");
        QTest::newRow("erro") << "e.mcx" << mcx(documento({macroCom("atalho", QJsonValue::Undefined)}))
                              << "O arquivo contém erros [ atalho ]" << true;
        QTest::newRow("json ruim") << "j.mcx" << QByteArray("{not json") << "O arquivo contém erros [ Invalid Json content ]"
                                   << true;
        QTest::newRow("versao") << "v.mcx" << mcx(documento({macroBoa()}, headerBom(2000)))
                                << "Versão inválida do arquivo MCX, utilize o arquivo .bin" << true;
        QTest::newRow("vazio") << "z.bin" << QByteArray() << "O arquivo selecionado é vazio!" << false;
        QTest::newRow("grande") << "g.bin" << QByteArray(524289, 'a')
                                << "O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!" << false;
        QTest::newRow("mcx grande") << "g.mcx" << QByteArray(600000, '{')
                                    << "O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!" << false;
    }

    void recusas()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QFETCH(bool, mantem);
        frmUploadSequenciaMacroKx71 d(nullptr, nullptr);
        const QString bom = arquivo(QStringLiteral("bom.mcx"), mcx(documento({macroBoa()})));
        escolher(d, bom);
        QCOMPARE(pedido, QStringLiteral("Escolha o arquivo|Arquivos de seq. de macros (*.mcx)"));
        QCOMPARE(d.getArquivo(), bom);
        const QString ruim = arquivo(nome, bytes);
        QVERIFY(!ruim.isEmpty());
        escolher(d, ruim);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, texto);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Upload de sequência de macro"));
        QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
        QCOMPARE(d.getArquivo(), mantem ? bom : QString());
        QCOMPARE(d.getBytes().isEmpty(), !mantem);
    }

    void arquivoInexistente()
    {
        frmUploadSequenciaMacroKx71 d(nullptr, nullptr);
        const QString caminho = pasta.filePath(QStringLiteral("nao-existe.mcx"));
        escolher(d, caminho);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Erro ao ler o arquivos [ ") + caminho + "]");
        escolher(d, QString());   // cancelled: nothing happens
        QCOMPARE(caixas.quantidade(), 1);
        QVERIFY(d.getArquivo().isEmpty());
    }

    // Bytes handed over: a zero byte after an "mcx" file only; the limit is the file's own size.
    void entrega_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("entregue");
        const QByteArray doc = mcx(documento({macroBoa()}));
        QByteArray cem = doc + QByteArray(100 - doc.size(), ' ');
        QTest::newRow("mcx 100") << "a.mcx" << cem << cem + QByteArray(1, '\0');
        QByteArray maximo = doc + QByteArray(524288 - doc.size(), ' ');
        QTest::newRow("mcx 524288") << "m.mcx" << maximo << maximo + QByteArray(1, '\0');
        QTest::newRow("bin 524288") << "b.bin" << QByteArray(524288, 'b') << QByteArray(524288, 'b');
        QTest::newRow("MCX maiusculo") << "c.MCX" << QByteArray("nao e json") << QByteArray("nao e json");
    }

    void entrega()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, entregue);
        QVERIFY(bytes.size() >= 10);
        frmUploadSequenciaMacroKx71 d(nullptr, nullptr);
        QSignalSpy envio(&d, &frmUploadSequenciaMacroKx71::uploadSequenciaMacroKx71);
        escolher(d, arquivo(nome, bytes));
        QCOMPARE(caixas.quantidade(), 0);
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk"));
        caixas.responder(QStringLiteral("&Não"));
        ok->click();
        QCOMPARE(envio.count(), 0);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja enviar o arquivo?"));
        QCOMPARE(caixas.ultima().botoes, (QStringList{"&Sim", "&Não"}));
        QCOMPARE(d.result(), 0);
        caixas.responder(QStringLiteral("&Sim"));
        ok->click();
        QCOMPARE(envio.count(), 1);
        QVERIFY(envio.at(0).at(0).value<QList<uint32_t>>().isEmpty());
        const QByteArray dados = envio.at(0).at(1).toByteArray();
        QCOMPARE(dados.size(), entregue.size());
        QVERIFY(dados == entregue);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void okSemArquivo()
    {
        frmUploadSequenciaMacroKx71 d(nullptr, nullptr);
        QSignalSpy envio(&d, &frmUploadSequenciaMacroKx71::uploadSequenciaMacroKx71);
        escolher(d, arquivo(QStringLiteral("x.bin"), "abc"));
        escolher(d, arquivo(QStringLiteral("vazio.bin"), QByteArray()));
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Você deve selecionar um arquivo para enviar a sequência de macro Kx71!"));
        QCOMPARE(caixas.ultima().icone, QMessageBox::Information);
        QCOMPARE(envio.count(), 0);
    }
};

QTEST_MAIN(tst_uploadsequenciamacro)
#include "tst_uploadsequenciamacro.moc"
