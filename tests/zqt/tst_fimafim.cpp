// The editor end to end, offscreen: groups and macros made through the window's commands and
// dialogs, saved, reopened and compared; old .mcr files saved as .mcx; refusals of bad input.
#include "core/anchorlimits.h"
#include "formgrid/tablededitor.h"
#include "graph/edge.h"
#include "graph/graphwidget.h"
#include "graph/node.h"
#include "mainwindow/mainwindow.h"
#include "model/group.h"
#include "model/macro.h"
#include "model/validadormcx.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "tst_fimafim_apoio.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

static TempSettings tempSettings;

using namespace fimafim;

namespace {

const QString anchorText = QStringLiteral(
    "Não é possível criar macros seguidas com a análise de Âncoras, por favor consulte o manual e revise o "
    "sequenciamento das macros.");
const QString mcrNotice = QStringLiteral(
    "Esta versão do Zqt irá salvar o arquivo no formato MCX. O arquivo original será mantido, porém as "
    "alterações serão salvas no novo formato.");
const QString questionText = QStringLiteral("Ocorreram mudanças nas macros, deseja salvar\nestas alterações?");

template <typename T = QLineEdit>
T* filho(QWidget* w, const char* name)
{
    T* found = w->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s in %s", name, w->metaObject()->className());
    return found;
}

QAction* acao(MainWindow& w, const char* name)
{
    return filho<QAction>(&w, name);
}

QStringList infoLines(MainWindow& w)
{
    QStringList l;
    auto* lista = filho<QListWidget>(&w, "lstMacroInfos");
    for (int i = 0; i < lista->count(); ++i)
        l << lista->item(i)->text();
    return l;
}

QStringList arestas(GraphWidget* g)
{
    QStringList l;
    for (QGraphicsItem* i : g->graphScene()->items()) {
        if (auto* e = dynamic_cast<Edge*>(i))
            l << e->source()->getL1() + QStringLiteral("->") + e->target()->getL1();
    }
    l.sort();
    return l;
}

QStringList textos(const ModalBoxes& boxes)
{
    QStringList l;
    for (const ModalBoxes::Caixa& c : boxes.caixas())
        l << (c.texto.isEmpty() ? c.classe : c.texto);
    return l;
}

// Fields of the new-macro dialog, as the operator types them.
struct NovaMacro {
    QString numero, nome, atalho, sigla;
    int tipo = 1;   // list entry (type + 1)
    bool informacao = false;
};

void preencherNova(QDialog* d, const NovaMacro& m)
{
    filho(d, "edtNumber")->clear();
    QTest::keyClicks(filho(d, "edtNumber"), m.numero);
    filho(d, "edtName")->clear();
    QTest::keyClicks(filho(d, "edtName"), m.nome);
    filho(d, "edtShortcut")->clear();
    QTest::keyClicks(filho(d, "edtShortcut"), m.atalho);
    filho(d, "edtSigla")->clear();
    QTest::keyClicks(filho(d, "edtSigla"), m.sigla);
    filho<QComboBox>(d, "cbxType")->setCurrentIndex(m.tipo);
    filho<QRadioButton>(d, m.informacao ? "rbInfo" : "rbSecurity")->click();
}

// Types a text key by key; letters outside ASCII go as key events with their text.
void teclar(QWidget* w, const QString& texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

void digitar(TabledEditor* grid, int linha, int coluna, const QString& texto)
{
    grid->setCurrentCell(linha, coluna);
    QTest::keyClicks(grid, texto);
}

void inserirCampo(TabledEditor* grid, int linha, int coluna, const QString& tipo)
{
    grid->setCurrentCell(linha, coluna);
    for (QAction* a : grid->fieldMenu()->actions()) {
        if (a->text() == tipo) {
            a->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no field kind ") + tipo));
}

QTreeWidgetItem* violacao(QDialog* d, int row)
{
    return filho<QTreeWidget>(d, "treeViolation")->topLevelItem(row);
}

QLineEdit* campoViolacao(QDialog* d, int row, int column)
{
    QTreeWidget* t = filho<QTreeWidget>(d, "treeViolation");
    return qobject_cast<QLineEdit*>(t->itemWidget(t->topLevelItem(row), column));
}

void marcarViolacao(QDialog* d, int row)
{
    QTreeWidget* t = filho<QTreeWidget>(d, "treeViolation");
    t->setCurrentItem(t->topLevelItem(row));
    QTest::keyClick(t, Qt::Key_Space);
}

void digitarCampo(QLineEdit* campo, const QString& texto)
{
    campo->setFocus();
    campo->home(false);
    QTest::keyClicks(campo, texto);
}

// Applies "field=value" entries to a dialog as the operator would: typing into line edits,
// choosing a list entry ("cbxType"), or checking the anchor violation and typing its radius ("raio").
void aplicar(QDialog* d, const QStringList& campos)
{
    for (const QString& c : campos) {
        const QString nome = c.section(QLatin1Char('='), 0, 0);
        const QString valor = c.section(QLatin1Char('='), 1);
        if (nome == QLatin1String("cbxType")) {
            filho<QComboBox>(d, "cbxType")->setCurrentIndex(valor.toInt());
        } else if (nome == QLatin1String("raio")) {
            if (violacao(d, 4)->checkState(0) != Qt::Checked)
                marcarViolacao(d, 4);
            QLineEdit* raio = campoViolacao(d, 4, 2);
            raio->clear();
            digitarCampo(raio, valor);
        } else {
            QLineEdit* campo = filho(d, nome.toLatin1().constData());
            campo->clear();
            teclar(campo, valor);
        }
    }
}

QString comCaminho(QString texto, const QString& caminho)
{
    return texto.replace(QStringLiteral("%arquivo%"), QDir::toNativeSeparators(caminho));
}

} // namespace

class tst_FimAFim : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    std::unique_ptr<ModalBoxes> boxes;
    std::unique_ptr<MainWindow> janela;
    Arquivos arquivos;

    MainWindow& abrirJanela()
    {
        janela.reset(new MainWindow);
        arquivos = Arquivos();
        arquivos.ligar(*janela);
        janela->show();
        if (!QTest::qWaitForWindowExposed(janela.get()))
            qWarning("window not exposed");
        return *janela;
    }
    void novaMacro(const NovaMacro& m)
    {
        boxes->aoAbrir([m](QDialog* d) {
            depois(d, [d, m]() {
                preencherNova(d, m);
                filho<QPushButton>(d, "btnInsert")->click();
            });
        });
        acao(*janela, "actionNewMacro")->trigger();
    }
    // Double-click on the macro's box: the configuration dialog opens for it.
    void editar(const QString& sigla, std::function<void(QDialog*)> preencher,
                std::function<void(QDialog*)> seguinte = nullptr)
    {
        GraphWidget* g = janela->graphView();
        Node* node = g->findNode(sigla);
        QVERIFY2(node, qPrintable(sigla));
        g->ensureVisible(node);
        const QPoint p = g->mapFromScene(node->sceneBoundingRect().center());
        boxes->aoAbrir([preencher](QDialog* d) {
            depois(d, [d, preencher]() {
                preencher(d);
                filho<QPushButton>(d, "btnInsert")->click();
            });
        });
        if (seguinte)
            boxes->aoAbrir(seguinte);
        // The platform's order: press, release, double click, release.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QVERIFY(node->isSelected());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }
    QString copiar(const QString& fixture, const QString& nome)
    {
        const QString destino = work.filePath(nome);
        QFile::remove(destino);
        QFile::copy(QStringLiteral(TEST_DATA_DIR "/fixtures/") + fixture, destino);
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
        return destino;
    }
    QList<QStringList> valoresDoGrupo(bool semVazias = false) const
    {
        QList<QStringList> l;
        for (const Macro* m : janela->openGroup()->getMacros())
            l << valores(m, semVazias);
        return l;
    }
    void mudarDescricao(const QString& texto)
    {
        boxes->aoAbrir([texto](QDialog* d) {
            depois(d, [d, texto]() {
                filho(d, "edtDescription")->setText(texto);
                filho<QPushButton>(d, "pushButton")->click();
            });
        });
        auto* info = filho<QListWidget>(janela.get(), "lstMacroInfos");
        emit info->clicked(info->model()->index(2, 0));
    }
    // dlgGroup of the save-as steps, accepted with the name given (or as filled).
    void aceitarGrupo(const QString& nome = QString())
    {
        boxes->aoAbrir([nome](QDialog* d) {
            depois(d, [d, nome]() {
                if (!nome.isNull())
                    filho(d, "qleName")->setText(nome);
                filho<QPushButton>(d, "qpbOk")->click();
            });
        });
    }
    // Macro geometry as the boxes show it (a save copies it into the macros).
    void sincronizar()
    {
        for (Macro* m : janela->openGroup()->getMacros())
            janela->openGroup()->syncGeometry(m);
    }
    void compararGrupos(const QList<QStringList>& antes, const QList<QStringList>& depois)
    {
        QCOMPARE(depois.size(), antes.size());
        for (int i = 0; i < antes.size(); ++i)
            QCOMPARE(depois.at(i), antes.at(i));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createSaveReopen();
    void oldMcrSavedAsMcx_data();
    void oldMcrSavedAsMcx();
    void neverSavedQuestion_data();
    void neverSavedQuestion();
    void saveRefusals_data();
    void saveRefusals();
    void dialogRefusals_data();
    void dialogRefusals();
    void mcrNameSavedAsMcx_data();
    void mcrNameSavedAsMcx();
    void renamedSiglaKeepsLinks();
    void questionSaveRenumbers();
    void proposedName_data();
    void proposedName();
    void unnamedGroupFirstSave();
    void newMacroNumber_data();
    void newMacroNumber();
    void saveFailureTranslated();
    void openInvalidFile();
};

void tst_FimAFim::initTestCase()
{
    QVERIFY(work.isValid());
    QVERIFY(QDir::setCurrent(work.path()));
    QVERIFY(gravar(work.filePath(QStringLiteral("zqt.ini")), opcoes()));
    const AnchorLimits& limites = AnchorLimits::instance();
    QCOMPARE(limites.anchorViolationId(), 5);
    QCOMPARE(limites.defaultRadius(), 60);
    QCOMPARE(limites.minRadius(), 20);
    QCOMPARE(limites.maxRadius(), 400);
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("Zqt"));
    s.setValue(QStringLiteral("MainWindow/locale"), QStringLiteral("pt"));
}

void tst_FimAFim::init()
{
    boxes.reset(new ModalBoxes);
    QSettings temp(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                       + QStringLiteral("/Vorlak/zqttmp.ini"),
                   QSettings::IniFormat);
    temp.setValue(QStringLiteral("lastdir"), work.path());
}

void tst_FimAFim::cleanup()
{
    if (janela) {
        // Whatever is left is discarded, so that closing asks nothing more.
        if (janela->openGroup())
            janela->openGroup()->setModified(false);
        janela.reset();
    }
    QVERIFY2(boxes->pendentes() == 0, "answers left over: a box or dialog did not show");
    boxes.reset();
}

// A group made through the dialogs, saved and read back: every value the operator gave survives.
void tst_FimAFim::createSaveReopen()
{
    MainWindow& w = abrirJanela();

    boxes->aoAbrir([](QDialog* d) {
        depois(d, [d]() {
            QTest::keyClicks(filho(d, "qleName"), QStringLiteral("Coleta Sul"));
            QTest::keyClicks(filho<QPlainTextEdit>(d, "qtextDescription"), QStringLiteral("Rota de coleta"));
            filho<QPushButton>(d, "qpbOk")->click();
        });
    });
    acao(w, "actionNewGroup")->trigger();
    QVERIFY(w.openGroup());
    QCOMPARE(infoLines(w).value(0), QStringLiteral("Grupo de Macros: Coleta Sul"));
    const QString criacao = w.openGroup()->creationDateText;

    novaMacro({ QStringLiteral("1"), QStringLiteral("inicio"), QStringLiteral("5"), QStringLiteral("ini"), 1, false });
    novaMacro({ QStringLiteral("2"), QStringLiteral("coleta"), QString(), QStringLiteral("col"), 3, false });
    novaMacro({ QStringLiteral("3"), QStringLiteral("aviso"), QStringLiteral("7"), QStringLiteral("av"), 7, true });
    QCOMPARE(w.openGroup()->macroCount(), 3);
    QCOMPARE(w.graphView()->nodeList().size(), 3);

    // INI: form with a login and a date field, confirmation, a validation, two automations,
    // a timed violation with a reaction, links to COL (F1) and AV (F2).
    editar(QStringLiteral("INI"), [](QDialog* d) {
        auto* form = filho<TabledEditor>(d, "tedForm");
        digitar(form, 0, 0, QStringLiteral("ENTREGA NUM"));
        inserirCampo(form, 2, 0, QStringLiteral("Login"));
        digitar(form, 3, 0, QStringLiteral("DATA"));
        inserirCampo(form, 3, 5, QStringLiteral("Data"));
        digitar(filho<TabledEditor>(d, "tedConfText"), 1, 2, QStringLiteral("CONFIRMA?"));
        filho<QTreeWidget>(d, "treeValidation")->topLevelItem(1)->setCheckState(0, Qt::Checked);
        filho<QTreeWidget>(d, "treeAutomation")->topLevelItem(0)->setCheckState(0, Qt::Checked);
        filho<QTreeWidget>(d, "treeAutomation")->topLevelItem(2)->setCheckState(0, Qt::Checked);
        marcarViolacao(d, 2);
        digitarCampo(campoViolacao(d, 2, 1), QStringLiteral("200"));
        violacao(d, 2)->child(1)->setCheckState(0, Qt::Checked);
        QTest::keyClicks(filho(d, "edtF1"), QStringLiteral("col"));
        QTest::keyClicks(filho(d, "edtF2"), QStringLiteral("av"));
    });
    // COL: a text field of width 8 (asked in a box), the anchor violation with its time,
    // radius and a reaction, another violation with two reactions, a link to AV on F0.
    const auto largura = [](QDialog* d) {
        auto* pergunta = qobject_cast<QInputDialog*>(d);
        QVERIFY(pergunta);
        pergunta->setIntValue(8);
        depois(d, [d]() { d->accept(); });
    };
    editar(QStringLiteral("COL"), [](QDialog* d) {
        auto* form = filho<TabledEditor>(d, "tedForm");
        digitar(form, 0, 0, QStringLiteral("COLETA"));
        inserirCampo(form, 1, 0, QStringLiteral("Texto"));
        filho<QTreeWidget>(d, "treeAutomation")->topLevelItem(1)->setCheckState(0, Qt::Checked);
        marcarViolacao(d, 0);
        digitarCampo(campoViolacao(d, 0, 1), QStringLiteral("130"));
        violacao(d, 0)->child(0)->setCheckState(0, Qt::Checked);
        violacao(d, 0)->child(2)->setCheckState(0, Qt::Checked);
        marcarViolacao(d, 4);
        digitarCampo(campoViolacao(d, 4, 1), QStringLiteral("045"));
        QLineEdit* raio = campoViolacao(d, 4, 2);
        raio->clear();
        digitarCampo(raio, QStringLiteral("150"));
        violacao(d, 4)->child(1)->setCheckState(0, Qt::Checked);
        QTest::keyClicks(filho(d, "edtF0"), QStringLiteral("av"));
    }, largura);
    // AV, an information macro: a form line and a link back to INI on F9.
    editar(QStringLiteral("AV"), [](QDialog* d) {
        digitar(filho<TabledEditor>(d, "tedForm"), 0, 0, QStringLiteral("AVISO GERAL"));
        QTest::keyClicks(filho(d, "edtF9"), QStringLiteral("ini"));
    });
    QCOMPARE(textos(*boxes).join(QLatin1Char(' ')),
             QStringLiteral("dlgGroup dlgNovaMacro dlgNovaMacro dlgNovaMacro dlgConfigMacro dlgConfigMacro "
                            "QInputDialog dlgConfigMacro"));

    // What the dialogs wrote, read from the group before it is saved.
    Group* g = w.openGroup();
    const Macro* ini = g->findMacroBySigla(QStringLiteral("INI"));
    const Macro* col = g->findMacroBySigla(QStringLiteral("COL"));
    const Macro* av = g->findMacroBySigla(QStringLiteral("AV"));
    QVERIFY(ini && col && av);
    QCOMPARE(ini->getName(), QStringLiteral("INICIO"));
    QCOMPARE(ini->getShortcut(), QStringLiteral("5"));
    QCOMPARE(ini->getType(), 0);
    QVERIFY(ini->isSecurity());
    QCOMPARE(ini->getForm().left(40), QByteArray("ENTREGA NUM").leftJustified(40, ' '));
    QCOMPARE(ini->getForm().mid(80, 40), QByteArray("[LLLLL]").leftJustified(40, ' '));
    QCOMPARE(ini->getForm().mid(120, 40), QByteArray("DATA [dd/mm/aa]").leftJustified(40, ' '));
    QCOMPARE(ini->getConfirmation().mid(40, 40), QByteArray("  CONFIRMA?").leftJustified(40, ' '));
    QCOMPARE(int(ini->getValidations()), 2 | 16);
    QCOMPARE(ini->getAutomations(), (QList<quint8> { 1, 3 }));
    QCOMPARE(ini->getViolationIds(), QList<quint8> { 3 });
    QCOMPARE(ini->getViolationTimes(), QList<quint16> { 120 });
    QCOMPARE(ini->getViolationReactions(), QList<quint8> { 2 });
    QCOMPARE(ini->getFlowSiglas(), (QStringList { "COL", "AV" }));
    QCOMPARE(ini->getFlowNumbers(), (QList<quint16> { 2, 3 }));
    QCOMPARE(ini->getFlowPositions(), (QList<quint16> { 1, 2 }));
    QCOMPARE(col->getForm().mid(40, 40), QByteArray("[cccccc]").leftJustified(40, ' '));
    QCOMPARE(col->getShortcut(), QString());   // the anchor violation takes the shortcut away
    QCOMPARE(col->getViolationIds(), (QList<quint8> { 1, 5 }));
    QCOMPARE(col->getViolationTimes(), (QList<quint16> { 90, 45 }));
    QCOMPARE(col->getViolationReactions(), (QList<quint8> { 5, 2 }));
    QCOMPARE(int(col->getAnchorRadius()), 150);
    QCOMPARE(col->getAutomations(), QList<quint8> { 2 });
    QCOMPARE(col->getFlowSiglas(), QStringList { "AV" });
    QVERIFY(!av->isSecurity());
    QCOMPARE(av->getType(), 6);
    QCOMPARE(av->getShortcut(), QStringLiteral("7"));
    QCOMPARE(int(av->getAnchorRadius()), 60);
    QCOMPARE(av->getFlowSiglas(), QStringList { "INI" });
    QCOMPARE(av->getFlowPositions(), QList<quint16> { 9 });
    QCOMPARE(arestas(w.graphView()), QStringList({ "AV->INI", "COL->AV", "INI->AV", "INI->COL" }));
    QVERIFY(g->isModified());

    // "Salvar grupo": a named group never saved goes to the save dialog with its name.
    const QString arquivo = work.filePath(QStringLiteral("coleta.mcx"));
    QFile::remove(arquivo);
    arquivos.salvar << arquivo;
    boxes->limpar();
    acao(w, "actionSaveGroup")->trigger();
    QCOMPARE(boxes->quantidade(), 0);
    QCOMPARE(arquivos.pedidosSalvar.size(), 1);
    QCOMPARE(arquivos.pedidosSalvar.at(0).titulo, QStringLiteral("Salvar como"));
    QCOMPARE(arquivos.pedidosSalvar.at(0).inicio, work.path() + QStringLiteral("/Coleta Sul.mcx"));
    QCOMPARE(arquivos.pedidosSalvar.at(0).filtro, QStringLiteral("Arquivos de seq. de macros (*.mcx)"));
    QCOMPARE(g->getFilePath(), arquivo);
    QVERIFY(ler(arquivo).startsWith("{\"header\":{\"creationDate\":"));
    const QList<QStringList> salvos = valoresDoGrupo();

    // Closed (the question discarded: save as leaves the group modified) and opened again.
    boxes->responder(QMessageBox::Discard);
    acao(w, "actionCloseGroup")->trigger();
    QCOMPARE(textos(*boxes), QStringList { questionText });
    QVERIFY(!w.openGroup());
    arquivos.abrir << arquivo;
    acao(w, "actionLoadGroup")->trigger();
    QCOMPARE(arquivos.pedidosAbrir.value(0).inicio, work.path());
    QVERIFY(w.openGroup());
    QCOMPARE(boxes->quantidade(), 1);
    compararGrupos(salvos, valoresDoGrupo());
    QCOMPARE(w.openGroup()->getName(), QStringLiteral("Coleta Sul"));
    QCOMPARE(w.openGroup()->getDescription(), QStringLiteral("Rota de coleta"));
    QCOMPARE(w.openGroup()->creationDateText, criacao);
    QCOMPARE(w.graphView()->nodeList().size(), 3);
    QCOMPARE(arestas(w.graphView()), QStringList({ "AV->INI", "COL->AV", "INI->AV", "INI->COL" }));
    QVERIFY(!w.openGroup()->isModified());

    // The file as the operator client reads it: numbers, radius and links in place.
    const QJsonObject doc = QJsonDocument::fromJson(ler(arquivo)).object();
    QString falha;
    QVERIFY(validadorMcx().validar(doc, falha));
    const QJsonArray macros = doc.value(QStringLiteral("macros")).toArray();
    QCOMPARE(macros.size(), 3);
    const QJsonObject colJson = macros.at(1).toObject();
    QCOMPARE(colJson.value(QStringLiteral("idMacro")).toInt(), 2);
    const QJsonObject ancora = colJson.value(QStringLiteral("violacoes")).toArray().at(1).toObject();
    QCOMPARE(ancora.value(QStringLiteral("raio")).toInt(), 150);
    QCOMPARE(macros.at(0).toObject().value(QStringLiteral("fluxoMacros")).toArray().size(), 2);
}

void tst_FimAFim::oldMcrSavedAsMcx_data()
{
    QTest::addColumn<bool>("pelaPergunta");
    QTest::addColumn<bool>("escolher");   // a file chosen in the save dialog
    QTest::newRow("Salvar grupo") << false << true;
    QTest::newRow("Salvar in the question on closing") << true << true;
    QTest::newRow("Salvar grupo, save dialog cancelled") << false << false;
    QTest::newRow("question, save dialog cancelled") << true << false;
}

// An old binary file opens, is saved as .mcx through the notice and the save-as steps, and is
// left as it was.
void tst_FimAFim::oldMcrSavedAsMcx()
{
    QFETCH(bool, pelaPergunta);
    QFETCH(bool, escolher);

    RegistroMcr partida;
    partida.numero = 10;
    partida.nome = "PARTIDA";
    partida.atalho = 3;
    partida.sigla = "PA";
    partida.tipo = 0;
    partida.fluxos = { { 1, { 11, "CH" } } };
    partida.x = 100;
    partida.y = 50;
    partida.violacoes = QByteArray("\x01\x05", 2);
    partida.reacoes = QByteArray("\x03\x02", 2);
    partida.automacoes = "\x02";
    partida.validacoes = 4;
    partida.formulario = { "PARTIDA [dd/mm/aa]", "KM [nnnnn]" };
    partida.confirmacao = { "CONFIRMA PARTIDA?" };
    RegistroMcr chegada;
    chegada.numero = 11;
    chegada.nome = "CHEGADA";
    chegada.sigla = "CH";
    chegada.tipo = 5;
    chegada.tipoBloco = 0;
    chegada.fluxos = { { 0, { 10, "PA" } } };
    chegada.x = 300;
    chegada.y = 50;
    chegada.largura = 140;
    chegada.altura = 90;
    chegada.formulario = { "CHEGADA OK" };
    const QByteArray mcr = cabecalhoMcr(2000, "2019/05/31 14:02:00", "Rota Antiga", "Grupo do sistema anterior")
        + registroMcr(partida) + registroMcr(chegada);
    const QString velho = work.filePath(QStringLiteral("antigo.mcr"));
    QVERIFY(gravar(velho, mcr));
    const QString novo = work.filePath(QStringLiteral("antigo-novo.mcx"));
    QFile::remove(novo);

    MainWindow& w = abrirJanela();
    arquivos.abrir << velho;
    acao(w, "actionLoadGroup")->trigger();
    QVERIFY(w.openGroup());
    QCOMPARE(textos(*boxes), QStringList { QStringLiteral("O arquivo foi gerado em uma versão mais antiga do Zqt.") });
    QCOMPARE(w.openGroup()->macroCount(), 2);
    QCOMPARE(arestas(w.graphView()), QStringList({ "CH->PA", "PA->CH" }));
    QCOMPARE(infoLines(w).value(1), QStringLiteral("Data de Criação: 31/05/2019 14:02:00"));
    QVERIFY(!w.openGroup()->isModified());

    // A change (the description), then the group is saved.
    boxes->limpar();
    boxes->aoAbrir([](QDialog* d) {
        depois(d, [d]() {
            filho(d, "edtDescription")->setText(QStringLiteral("Grupo migrado"));
            filho<QPushButton>(d, "pushButton")->click();
        });
    });
    auto* info = filho<QListWidget>(&w, "lstMacroInfos");
    emit info->clicked(info->model()->index(2, 0));
    QVERIFY(w.openGroup()->isModified());

    QString nomeProposto;
    QString descricaoProposta;
    boxes->aoAbrir([&](QDialog* d) {
        nomeProposto = filho(d, "qleName")->text();
        descricaoProposta = filho<QPlainTextEdit>(d, "qtextDescription")->toPlainText();
        depois(d, [d]() {
            filho(d, "qleName")->setText(QStringLiteral("Rota Nova"));
            filho<QPushButton>(d, "qpbOk")->click();
        });
    });
    if (escolher)
        arquivos.salvar << novo;
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    bool fechou = false;
    if (pelaPergunta) {
        boxes->responder(QMessageBox::Save);
        fechou = w.close();
    } else {
        acao(w, "actionSaveGroup")->trigger();
    }
    const QString amanha = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    QStringList esperados { "dlgGroupDesc", mcrNotice, "dlgGroup" };
    if (pelaPergunta)
        esperados.insert(1, questionText);
    QCOMPARE(textos(*boxes), esperados);
    QCOMPARE(nomeProposto, QStringLiteral("Rota Antiga"));
    QCOMPARE(descricaoProposta, QStringLiteral("Grupo migrado"));
    QCOMPARE(arquivos.pedidosSalvar.size(), 1);
    QCOMPARE(arquivos.pedidosSalvar.at(0).inicio, work.path() + QStringLiteral("/Rota Nova.mcx"));
    QCOMPARE(fechou, pelaPergunta && escolher);
    if (!escolher) {
        // Nothing written: the old file as it was, the group still open and modified.
        QCOMPARE(ler(velho), mcr);
        QVERIFY(!QFile::exists(novo));
        QVERIFY(w.isVisible());
        QVERIFY(w.openGroup()->isModified());
        QCOMPARE(w.openGroup()->getFilePath(), velho);
        return;
    }

    // The old file is untouched; the new one passes the check and holds the same macros.
    QCOMPARE(ler(velho), mcr);
    const QByteArray gravado = ler(novo);
    const QJsonObject doc = QJsonDocument::fromJson(gravado).object();
    QString falha;
    QVERIFY2(validadorMcx().validar(doc, falha), qPrintable(falha));
    const QJsonObject header = doc.value(QStringLiteral("header")).toObject();
    QCOMPARE(header.value(QStringLiteral("version")).toInt(), 2100);
    QCOMPARE(header.value(QStringLiteral("name")).toString(), QStringLiteral("Rota Nova"));
    QCOMPARE(header.value(QStringLiteral("description")).toString(), QStringLiteral("Grupo migrado"));
    const QString criado = header.value(QStringLiteral("creationDate")).toString();
    QVERIFY2(criado.startsWith(hoje) || criado.startsWith(amanha), qPrintable(criado));
    QCOMPARE(header.value(QStringLiteral("nMacros")).toInt(), 2);

    const QList<QStringList> lidos = valoresDoGrupo(true);
    QCOMPARE(lidos.at(0).mid(0, 6), QStringList({ "numero=10", "nome=PARTIDA", "atalho=3", "sigla=PA", "tipo=0",
                                                   "seguranca=1" }));
    QVERIFY(lidos.at(0).contains(QStringLiteral("violacoes=1/3/1 5/2/1")));
    QVERIFY(lidos.at(0).contains(QStringLiteral("fluxo=CH/11/1")));
    QVERIFY(lidos.at(1).contains(QStringLiteral("dimensoes=0,0,140,90")));
    if (pelaPergunta) {
        QVERIFY(!w.isVisible());
        abrirJanela();
    } else {
        QCOMPARE(w.openGroup()->getFilePath(), novo);
        QVERIFY(w.openGroup()->isModified());
        w.openGroup()->setModified(false);
    }
    boxes->limpar();
    QVERIFY(janela->openGroupFile(novo));
    QCOMPARE(boxes->quantidade(), 0);
    compararGrupos(lidos, valoresDoGrupo(true));
    QCOMPARE(arestas(janela->graphView()), QStringList({ "CH->PA", "PA->CH" }));
    QCOMPARE(ler(velho), mcr);
}

void tst_FimAFim::neverSavedQuestion_data()
{
    QTest::addColumn<bool>("comNome");     // made by "Novo grupo" (named) or by "Nova macro" alone
    QTest::addColumn<QString>("escolha");  // answer of the save dialog: a file, none, or a folder that is not there
    QTest::newRow("unnamed, file chosen") << false << "novo.mcx";
    QTest::newRow("unnamed, dialog cancelled") << false << "";
    QTest::newRow("named, file chosen") << true << "novo.mcx";
    QTest::newRow("named, dialog cancelled") << true << "";
    QTest::newRow("named, file cannot be written") << true << "sumiu/novo.mcx";
}

// "Salvar" in the question for a group never saved goes through save as; when nothing is
// written the window stays open with the group as it was.
void tst_FimAFim::neverSavedQuestion()
{
    QFETCH(bool, comNome);
    QFETCH(QString, escolha);
    const QString arquivo = escolha.isEmpty() ? QString() : work.filePath(escolha);
    QFile::remove(work.filePath(QStringLiteral("novo.mcx")));

    MainWindow& w = abrirJanela();
    QStringList esperados;
    if (comNome) {
        aceitarGrupo(QStringLiteral("Grupo Novo"));
        acao(w, "actionNewGroup")->trigger();
        esperados << "dlgGroup";
    }
    novaMacro({ QStringLiteral("4"), QStringLiteral("unica"), QString(), QStringLiteral("un"), 2, false });
    esperados << "dlgNovaMacro" << questionText;
    QVERIFY(w.openGroup()->isModified());
    sincronizar();
    const QList<QStringList> antes = valoresDoGrupo();

    boxes->responder(QMessageBox::Save);
    if (!comNome) {
        aceitarGrupo(QStringLiteral("Sem Titulo"));
        esperados << "dlgGroup";
    }
    if (!escolha.isEmpty())
        arquivos.salvar << arquivo;
    const bool fechou = w.close();
    if (escolha.startsWith(QLatin1String("sumiu")))
        esperados << comCaminho(QStringLiteral("Não foi possível salvar o arquivo %arquivo%"), arquivo);
    QCOMPARE(textos(*boxes), esperados);
    QCOMPARE(arquivos.pedidosSalvar.size(), 1);
    QCOMPARE(arquivos.pedidosSalvar.at(0).inicio,
             work.path() + (comNome ? QStringLiteral("/Grupo Novo.mcx") : QStringLiteral("/Sem Titulo.mcx")));

    if (escolha == QLatin1String("novo.mcx")) {
        QVERIFY(fechou);
        QVERIFY(!w.isVisible());
        abrirJanela();
        boxes->limpar();
        QVERIFY(janela->openGroupFile(arquivo));
        QCOMPARE(boxes->quantidade(), 0);
        compararGrupos(antes, valoresDoGrupo());
        QCOMPARE(janela->openGroup()->getName(), comNome ? QStringLiteral("Grupo Novo") : QStringLiteral("Sem Titulo"));
    } else {
        QVERIFY(!fechou);
        QVERIFY(w.isVisible());
        QVERIFY(w.openGroup());
        QVERIFY(w.openGroup()->isModified());
        QVERIFY(w.openGroup()->getFilePath().isEmpty());
        compararGrupos(antes, valoresDoGrupo());
        QVERIFY(!QFile::exists(work.filePath(QStringLiteral("novo.mcx"))));
    }
}

void tst_FimAFim::saveRefusals_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("comando");          // 0 "Salvar grupo", 1 "Salvar grupo como", 2 "Salvar" in the question
    QTest::addColumn<bool>("semPasta");        // the file's folder is gone before the command
    QTest::addColumn<QStringList>("esperados");

    const QString proibidos = QStringLiteral(
        "Foram encontrados os seguintes caracteres não autorizados:\n\n&, +, @\n\nnas seguintes macros:\n\n"
        "PRIMEIRA ( & ,  + ,  @ )");
    const QString tags = QStringLiteral("Arquivo inválido, necessário ajuste da tag na linha\n3 - SEGUNDA");
    const QString ancoras = anchorText + QStringLiteral(" (Macro->B)");
    const QString falha = QStringLiteral("Não foi possível salvar o arquivo %arquivo%");

    const char* nomes[] = { "save", "save as", "question" };
    for (int c = 0; c < 3; ++c) {
        const QStringList pergunta = c == 2 ? QStringList { questionText } : QStringList();
        QTest::addRow("forbidden characters kept, %s", nomes[c])
            << "window/forbidden.mcx" << c << false << (pergunta + QStringList { proibidos });
        QTest::addRow("bad form tags, %s", nomes[c])
            << "window/badtags.mcx" << c << false << (pergunta + QStringList { tags });
    }
    QTest::addRow("anchor macros in a row, save") << "e2e/anchors.mcx" << 0 << false << QStringList { ancoras };
    QTest::addRow("anchor macros in a row, save as") << "e2e/anchors.mcx" << 1 << false << QStringList { ancoras };
    QTest::addRow("file cannot be written, save") << "e2e/base.mcx" << 0 << true << QStringList { falha };
    QTest::addRow("file cannot be written, save as")
        << "e2e/base.mcx" << 1 << true << QStringList { "dlgGroup", falha };
    QTest::addRow("file cannot be written, question")
        << "e2e/base.mcx" << 2 << true << QStringList { questionText, falha };
}

// Save, save as and the question refuse with their message and lose nothing: no file is
// written, the group keeps its macros and stays modified, the window stays open.
void tst_FimAFim::saveRefusals()
{
    QFETCH(QString, fixture);
    QFETCH(int, comando);
    QFETCH(bool, semPasta);
    QFETCH(QStringList, esperados);

    QTemporaryDir pasta(work.filePath(QStringLiteral("recusa-XXXXXX")));
    const QString arquivo = pasta.filePath(QStringLiteral("grupo.mcx"));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/fixtures/") + fixture, arquivo));
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);

    MainWindow& w = abrirJanela();
    if (fixture.contains(QLatin1String("forbidden")))
        boxes->responder(QMessageBox::No);
    QVERIFY(w.openGroupFile(arquivo));
    mudarDescricao(QStringLiteral("alterada"));
    boxes->limpar();
    QVERIFY(w.openGroup()->isModified());
    sincronizar();
    const QList<QStringList> antes = valoresDoGrupo();

    // The folder of the file goes away: nothing can be written there.
    QString alvo = arquivo;
    const QString movida = pasta.path() + QStringLiteral("-movida");
    if (semPasta) {
        QVERIFY(QDir().rename(pasta.path(), movida));
        alvo = movida + QStringLiteral("/grupo.mcx");
    }
    const QByteArray noDisco = ler(alvo);
    QVERIFY(!noDisco.isEmpty());

    if (comando == 2)
        boxes->responder(QMessageBox::Save);
    if (fixture.contains(QLatin1String("forbidden")))
        boxes->responder(QMessageBox::No);
    if (comando == 1 && semPasta) {
        aceitarGrupo();
        arquivos.salvar << arquivo;
    }
    bool fechou = false;
    switch (comando) {
    case 0: acao(w, "actionSaveGroup")->trigger(); break;
    case 1: acao(w, "actionSaveGroupAs")->trigger(); break;
    case 2:
        fechou = w.close();
        break;
    }

    QStringList textosEsperados;
    for (const QString& t : qAsConst(esperados))
        textosEsperados << comCaminho(t, arquivo);
    QCOMPARE(textos(*boxes), textosEsperados);
    QVERIFY(!fechou);
    QVERIFY(w.isVisible());
    QVERIFY(w.openGroup());
    QVERIFY(w.openGroup()->isModified());
    QCOMPARE(w.openGroup()->getFilePath(), arquivo);
    compararGrupos(antes, valoresDoGrupo());
    QCOMPARE(ler(alvo), noDisco);
    QVERIFY(!QFile::exists(arquivo) || !semPasta);
    if (semPasta)
        QDir(movida).removeRecursively();
}

void tst_FimAFim::dialogRefusals_data()
{
    QTest::addColumn<QString>("comando");        // "nova": new macro; "editar": configuration of COL
    QTest::addColumn<QStringList>("ruim");       // what the operator types, bad input included
    QTest::addColumn<QStringList>("conserto");   // what the operator changes after the refusal
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("guardados");  // values of the macro once accepted

    const QStringList nova { "edtNumber=9", "edtName=nova", "edtShortcut=12", "edtSigla=nv", "cbxType=3" };
    const QStringList guardada { "numero=9", "nome=NOVA", "atalho=12", "sigla=NV", "tipo=2", "seguranca=1" };
    auto trocar = [](QStringList l, const QString& de, const QString& para) {
        l[l.indexOf(de)] = para;
        return l;
    };
    QTest::newRow("new macro, number taken")
        << "nova" << (nova + QStringList { "edtNumber=001" }) << QStringList { "edtNumber=9" } << "Erro!"
        << "O número da macro já existe." << guardada;
    QTest::newRow("new macro, number zero")
        << "nova" << (nova + QStringList { "edtNumber=0" }) << QStringList { "edtNumber=09" } << "Erro!"
        << "O campo 'Numero' deve ser maior que zero." << guardada;
    QTest::newRow("new macro, shortcut taken")
        << "nova" << (nova + QStringList { "edtShortcut=05" }) << QStringList { "edtShortcut=12" } << "Erro!"
        << "O atalho da macro já existe." << guardada;
    QTest::newRow("new macro, shortcut too big")
        << "nova" << (nova + QStringList { "edtShortcut=250" }) << QStringList { "edtShortcut=012" } << "Erro!"
        << "\nO campo 'Atalho' deve ser maior que zero e menor que 249." << guardada;
    QTest::newRow("new macro, sigla taken")
        << "nova" << (nova + QStringList { "edtSigla=col" }) << QStringList { "edtSigla=nv" } << "Erro!"
        << "A sigla da macro já existe." << guardada;
    QTest::newRow("new macro, no name")
        << "nova" << (nova + QStringList { "edtName=" }) << QStringList { "edtName=outra" } << "Erro!"
        << "O campo \"Nome\"' da macro deve ser preenchido!" << trocar(guardada, "nome=NOVA", "nome=OUTRA");
    QTest::newRow("new macro, no type")
        << "nova" << (nova + QStringList { "cbxType=0" }) << QStringList { "cbxType=6" } << "Erro!"
        << "Deve ser definido o tipo da macro!" << trocar(guardada, "tipo=2", "tipo=5");
    QTest::newRow("new macro, accent in the name")
        << "nova" << (nova + QStringList { "edtName=ação" }) << QStringList() << "Erro!"
        << "O nome da macro não pode conter acentos!" << trocar(guardada, "nome=NOVA", "nome=ACAO");

    // The configuration of COL: a new name, a form line, an automation, a timed violation and a
    // link to INI on F3, besides the bad input.
    const QStringList editada { "nome=RECOLHA", "form1=KM" + QString(38, QLatin1Char(' ')), "automacoes=3",
                                "fluxo=INI/1/3" };
    QTest::newRow("configuration, sigla taken")
        << "editar" << QStringList { "edtSigla=INI" } << QStringList { "edtSigla=CX" } << "Erro!"
        << "\nA sigla da macro já existe." << (editada + QStringList { "sigla=CX", "violacoes=3/0/70" });
    QTest::newRow("configuration, number taken")
        << "editar" << QStringList { "edtNumber=4" } << QStringList { "edtNumber=8" } << "Erro!"
        << "O número da macro já existe." << (editada + QStringList { "numero=8", "sigla=COL" });
    QTest::newRow("configuration, unknown function key")
        << "editar" << QStringList { "edtF5=ZZ" } << QStringList { "edtF5=" } << "Atenção!"
        << "Sigla da função F5 não existe!" << (editada + QStringList { "violacoes=3/0/70" });
    QTest::newRow("configuration, radius above the limit")
        << "editar" << QStringList { "raio=450" } << QStringList { "raio=250" } << "Erro!"
        << "O valor de 'Violação de Âncora' é maior que o máximo permitido (400);"
        << (editada + QStringList { "raio=250", "violacoes=3/0/70 5/0/0", "atalho=0" });
    QTest::newRow("configuration, radius below the limit")
        << "editar" << QStringList { "raio=10" } << QStringList { "raio=20" } << "Erro!"
        << "O valor de 'Violação de Âncora'' é menor que o mínimo permitido (20)."
        << (editada + QStringList { "raio=20", "violacoes=3/0/70 5/0/0" });
    QTest::newRow("configuration, anchor macro after anchor macro")
        << "editar" << QStringList { "raio=100", "edtF0=AN" } << QStringList { "edtF0=" } << "Atenção!" << anchorText
        << (editada + QStringList { "raio=100", "violacoes=3/0/70 5/0/0" });
    QTest::newRow("configuration, accent in the name")
        << "editar" << QStringList { "edtName=recolhã" } << QStringList() << "Erro!"
        << "\nO nome da macro não pode conter acentos!" << editada;
}

// The macro commands refuse bad input with their message and keep the dialog open with all
// that the operator typed: after the one fix the macro holds every other value.
void tst_FimAFim::dialogRefusals()
{
    QFETCH(QString, comando);
    QFETCH(QStringList, ruim);
    QFETCH(QStringList, conserto);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QFETCH(QStringList, guardados);

    MainWindow& w = abrirJanela();
    QVERIFY(w.openGroupFile(copiar(QStringLiteral("e2e/base.mcx"), QStringLiteral("base.mcx"))));
    const int antes = w.openGroup()->macroCount();
    QStringList vistos;
    if (comando == QLatin1String("nova")) {
        boxes->aoAbrir([ruim](QDialog* d) {
            depois(d, [d, ruim]() {
                aplicar(d, ruim);
                filho<QPushButton>(d, "btnInsert")->click();
            });
        });
        boxes->aoAbrir([&vistos, conserto](QDialog* d) {
            for (const char* c : { "edtNumber", "edtName", "edtShortcut", "edtSigla" })
                vistos << filho(d, c)->text();
            depois(d, [d, conserto]() {
                aplicar(d, conserto);
                filho<QPushButton>(d, "btnInsert")->click();
            });
        });
        acao(w, "actionNewMacro")->trigger();
        QCOMPARE(w.openGroup()->macroCount(), antes + 1);
    } else {
        const auto deNovo = [&vistos, conserto](QDialog* d) {
            vistos << filho(d, "edtName")->text() << filho(d, "edtF3")->text();
            depois(d, [d, conserto]() {
                aplicar(d, conserto);
                filho<QPushButton>(d, "btnInsert")->click();
            });
        };
        editar(QStringLiteral("COL"), [ruim](QDialog* d) {
            aplicar(d, { "edtName=recolha", "edtF3=ini" });
            digitar(filho<TabledEditor>(d, "tedForm"), 1, 0, QStringLiteral("KM"));
            filho<QTreeWidget>(d, "treeAutomation")->topLevelItem(2)->setCheckState(0, Qt::Checked);
            marcarViolacao(d, 2);
            digitarCampo(campoViolacao(d, 2, 1), QStringLiteral("110"));
            aplicar(d, ruim);
        }, deNovo);
        QCOMPARE(w.openGroup()->macroCount(), antes);
    }

    QCOMPARE(boxes->quantidade(), 3);
    const ModalBoxes::Caixa recusa = boxes->caixas().at(1);
    QCOMPARE(recusa.titulo, titulo);
    QCOMPARE(recusa.texto, texto);
    // The dialog came back with what the operator had typed (name and sigla may be corrected).
    QVERIFY(!vistos.isEmpty());
    if (comando == QLatin1String("editar"))
        QCOMPARE(vistos.value(1), QStringLiteral("INI"));

    QString sigla;
    for (const QString& g : guardados) {
        if (g.startsWith(QLatin1String("sigla=")))
            sigla = g.mid(6);
    }
    if (sigla.isEmpty())
        sigla = comando == QLatin1String("nova") ? QStringLiteral("NV") : QStringLiteral("COL");
    const Macro* m = w.openGroup()->findMacroBySigla(sigla);
    QVERIFY2(m, qPrintable(sigla));
    const QStringList v = valores(m);
    for (const QString& g : guardados)
        QVERIFY2(v.contains(g), qPrintable(g + QStringLiteral(" not in ") + v.join(QStringLiteral(" | "))));
    QVERIFY(w.graphView()->findNode(sigla));
}

void tst_FimAFim::mcrNameSavedAsMcx_data()
{
    QTest::addColumn<bool>("jaExiste");
    QTest::addColumn<bool>("substituir");
    QTest::newRow("no .mcx of that name") << false << false;
    QTest::newRow(".mcx there, replaced") << true << true;
    QTest::newRow(".mcx there, kept") << true << false;
}

// A name with the suffix mcr typed in the save dialog: the notice, then the group is written as
// .mcx beside it; an .mcx already there is replaced only when the operator says so. The old
// file of that name is never written.
void tst_FimAFim::mcrNameSavedAsMcx()
{
    QFETCH(bool, jaExiste);
    QFETCH(bool, substituir);
    const QString pedido = work.filePath(QStringLiteral("destino.mcr"));
    const QString gerado = work.filePath(QStringLiteral("destino.mcx"));
    const QByteArray velho = cabecalhoMcr(2100, "2020/01/01 00:00:00", "Velho", "");
    QVERIFY(gravar(pedido, velho));
    QFile::remove(gerado);
    if (jaExiste)
        QVERIFY(gravar(gerado, "outro arquivo"));

    MainWindow& w = abrirJanela();
    QVERIFY(w.openGroupFile(copiar(QStringLiteral("e2e/base.mcx"), QStringLiteral("base.mcx"))));
    const QString original = w.openGroup()->getFilePath();
    aceitarGrupo();
    arquivos.salvar << pedido;
    boxes->responder(QMessageBox::Ok);
    if (jaExiste)
        boxes->responder(substituir ? QMessageBox::Yes : QMessageBox::No);
    acao(w, "actionSaveGroupAs")->trigger();

    QStringList esperados { "dlgGroup", mcrNotice };
    if (jaExiste)
        esperados << comCaminho(QStringLiteral("O arquivo %arquivo% já existe."), gerado);
    QCOMPARE(textos(*boxes), esperados);
    if (jaExiste)
        QCOMPARE(boxes->caixas().last().informativo, QStringLiteral("Deseja substituí-lo?"));
    QCOMPARE(ler(pedido), velho);
    if (jaExiste && !substituir) {
        QCOMPARE(ler(gerado), QByteArray("outro arquivo"));
        QCOMPARE(w.openGroup()->getFilePath(), original);
    } else {
        QCOMPARE(w.openGroup()->getFilePath(), gerado);
        const QJsonObject doc = QJsonDocument::fromJson(ler(gerado)).object();
        QString falha;
        QVERIFY2(validadorMcx().validar(doc, falha), qPrintable(falha));
        QCOMPARE(doc.value(QStringLiteral("macros")).toArray().size(), 3);
    }
}

// A macro whose sigla changes in its configuration keeps the links of the other macros to it,
// in the graph and in the file.
void tst_FimAFim::renamedSiglaKeepsLinks()
{
    MainWindow& w = abrirJanela();
    const QString arquivo = copiar(QStringLiteral("e2e/base.mcx"), QStringLiteral("renomear.mcx"));
    QVERIFY(w.openGroupFile(arquivo));
    QCOMPARE(arestas(w.graphView()), QStringList { "INI->COL" });
    editar(QStringLiteral("COL"), [](QDialog* d) {
        aplicar(d, { "edtSigla=cl", "edtF2=ini" });
    });
    QCOMPARE(arestas(w.graphView()), QStringList({ "CL->INI", "INI->CL" }));
    const Macro* ini = w.openGroup()->findMacroBySigla(QStringLiteral("INI"));
    QCOMPARE(ini->getFlowSiglas(), QStringList { "CL" });

    acao(w, "actionSaveGroup")->trigger();
    QVERIFY(!w.openGroup()->isModified());
    boxes->limpar();
    QVERIFY(w.openGroupFile(arquivo));
    QCOMPARE(boxes->quantidade(), 0);
    QCOMPARE(arestas(w.graphView()), QStringList({ "CL->INI", "INI->CL" }));
    QCOMPARE(w.openGroup()->findMacroBySigla(QStringLiteral("INI"))->getFlowNumbers(), QList<quint16> { 2 });
}

// "Salvar" in the question writes the links with the numbers of the macros they name, as
// "Salvar grupo" does.
void tst_FimAFim::questionSaveRenumbers()
{
    MainWindow& w = abrirJanela();
    const QString arquivo = copiar(QStringLiteral("e2e/stale.mcx"), QStringLiteral("renumerar.mcx"));
    QVERIFY(w.openGroupFile(arquivo));
    QCOMPARE(w.openGroup()->findMacroBySigla(QStringLiteral("A"))->getFlowNumbers(), QList<quint16> { 7 });
    mudarDescricao(QStringLiteral("outra"));
    boxes->responder(QMessageBox::Save);
    QVERIFY(w.close());
    const QJsonObject doc = QJsonDocument::fromJson(ler(arquivo)).object();
    const QJsonObject link = doc.value(QStringLiteral("macros")).toArray().at(0).toObject()
                                 .value(QStringLiteral("fluxoMacros")).toArray().at(0).toObject();
    QCOMPARE(link.value(QStringLiteral("nome")).toString(), QStringLiteral("B"));
    QCOMPARE(link.value(QStringLiteral("idMacro")).toInt(), 12);
    QCOMPARE(link.value(QStringLiteral("posicao")).toInt(), 3);
}

void tst_FimAFim::proposedName_data()
{
    QTest::addColumn<bool>("comPasta");   // "lastdir" stored
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("proposto");   // after the folder
    QTest::newRow("plain name") << true << "Rota Sul" << "/Rota Sul.mcx";
    QTest::newRow("separators") << true << "../../etc/rota\\sul" << "/.._.._etc_rota_sul.mcx";
    QTest::newRow("no folder stored") << false << "Rota Sul" << "/Rota Sul.mcx";
}

// The save dialog proposes "lastdir", the group's name and .mcx; a name read from a file names
// a file there, never another folder.
void tst_FimAFim::proposedName()
{
    QFETCH(bool, comPasta);
    QFETCH(QString, nome);
    QFETCH(QString, proposto);
    if (!comPasta) {
        QSettings temp(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/Vorlak/zqttmp.ini"),
                       QSettings::IniFormat);
        temp.remove(QStringLiteral("lastdir"));
    }
    MainWindow& w = abrirJanela();
    QVERIFY(w.openGroupFile(copiar(QStringLiteral("e2e/base.mcx"), QStringLiteral("pasta.mcx"))));
    aceitarGrupo(nome);
    acao(w, "actionSaveGroupAs")->trigger();
    QCOMPARE(arquivos.pedidosSalvar.size(), 1);
    QCOMPARE(arquivos.pedidosSalvar.at(0).inicio, (comPasta ? work.path() : QString()) + proposto);
}

// "Nova macro" with no group open makes an unnamed group: its first "Salvar grupo" asks for the
// name in an empty dlgGroup, then for the file.
void tst_FimAFim::unnamedGroupFirstSave()
{
    MainWindow& w = abrirJanela();
    novaMacro({ QStringLiteral("3"), QStringLiteral("so"), QString(), QStringLiteral("so"), 2, false });
    QVERIFY(w.openGroup());
    QString nomeVisto = QStringLiteral("?");
    boxes->aoAbrir([&nomeVisto](QDialog* d) {
        nomeVisto = filho(d, "qleName")->text();
        depois(d, [d]() {
            filho(d, "qleName")->setText(QStringLiteral("Avulso"));
            filho<QPushButton>(d, "qpbOk")->click();
        });
    });
    const QString arquivo = work.filePath(QStringLiteral("avulso.mcx"));
    QFile::remove(arquivo);
    arquivos.salvar << arquivo;
    acao(w, "actionSaveGroup")->trigger();
    QCOMPARE(nomeVisto, QString());
    QCOMPARE(arquivos.pedidosSalvar.value(0).inicio, work.path() + QStringLiteral("/Avulso.mcx"));
    QCOMPARE(w.openGroup()->getFilePath(), arquivo);
    QCOMPARE(QJsonDocument::fromJson(ler(arquivo)).object().value(QStringLiteral("header")).toObject()
                 .value(QStringLiteral("name")).toString(),
             QStringLiteral("Avulso"));
}

void tst_FimAFim::newMacroNumber_data()
{
    QTest::addColumn<QString>("numero");    // typed
    QTest::addColumn<QString>("campo");     // what the field shows
    QTest::addColumn<QString>("guardado");  // number of the macro
    QTest::newRow("plain") << "7" << "7" << "7";
    QTest::newRow("leading zeros") << "007" << "007" << "7";
    QTest::newRow("letters refused") << "1a2" << "12" << "12";
}

// The number of a new macro is a number, as the file keeps it.
void tst_FimAFim::newMacroNumber()
{
    QFETCH(QString, numero);
    QFETCH(QString, campo);
    QFETCH(QString, guardado);
    MainWindow& w = abrirJanela();
    QString visto;
    boxes->aoAbrir([&visto, numero](QDialog* d) {
        preencherNova(d, { numero, QStringLiteral("num"), QString(), QStringLiteral("nm"), 2, false });
        visto = filho(d, "edtNumber")->text();
        depois(d, [d]() { filho<QPushButton>(d, "btnInsert")->click(); });
    });
    acao(w, "actionNewMacro")->trigger();
    QCOMPARE(visto, campo);
    QVERIFY(w.openGroup()->findMacroById(guardado));
    QCOMPARE(w.openGroup()->getMacros().value(0)->getShortcut(), QStringLiteral("0"));
}

// The new messages are translated with the rest of the window.
void tst_FimAFim::saveFailureTranslated()
{
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("Zqt"));
    s.setValue(QStringLiteral("MainWindow/locale"), QStringLiteral("en"));
    QVERIFY(gravar(work.filePath(QStringLiteral("zqt-en.ini")), opcoes()));
    MainWindow& w = abrirJanela();
    s.setValue(QStringLiteral("MainWindow/locale"), QStringLiteral("pt"));
    QVERIFY(w.openGroupFile(copiar(QStringLiteral("e2e/base.mcx"), QStringLiteral("ingles.mcx"))));
    aceitarGrupo();
    const QString destino = work.filePath(QStringLiteral("sumiu/ingles.mcx"));
    arquivos.salvar << destino;
    acao(w, "actionSaveGroupAs")->trigger();
    QCOMPARE(boxes->caixas().last().titulo, QStringLiteral("Error!"));
    QCOMPARE(boxes->caixas().last().texto,
             QStringLiteral("Could not save the file ") + QDir::toNativeSeparators(destino));
}

// Opening a file that is not a group: the change in hand is saved first when the operator says
// so, the file is refused with the reader's message and its own, and it is left as it was.
void tst_FimAFim::openInvalidFile()
{
    MainWindow& w = abrirJanela();
    const QString grupo = copiar(QStringLiteral("e2e/base.mcx"), QStringLiteral("antes.mcx"));
    const QString invalido = copiar(QStringLiteral("check/no_nmacros.mcx"), QStringLiteral("invalido.mcx"));
    const QByteArray bytes = ler(invalido);
    QVERIFY(w.openGroupFile(grupo));
    mudarDescricao(QStringLiteral("guardada"));
    boxes->limpar();

    boxes->responder(QMessageBox::Save);
    arquivos.abrir << invalido;
    acao(w, "actionLoadGroup")->trigger();
    QCOMPARE(textos(*boxes), QStringList({ questionText, QStringLiteral("Formato do arquivo inválido (nMacros)."),
                                           QStringLiteral("Não foi possível abrir o arquivo ") + invalido }));
    QCOMPARE(ler(invalido), bytes);
    QVERIFY(!w.openGroup());
    QVERIFY(!acao(w, "actionSaveGroup")->isEnabled());
    const QJsonObject doc = QJsonDocument::fromJson(ler(grupo)).object();
    QCOMPARE(doc.value(QStringLiteral("header")).toObject().value(QStringLiteral("description")).toString(),
             QStringLiteral("guardada"));
}

QTEST_MAIN(tst_FimAFim)
#include "tst_fimafim.moc"
