// The interface in English and Spanish: no menu accelerator shared by two entries that do not
// share it in Portuguese, texts that fit their widgets at the default sizes, and sentences
// translated whole rather than glued from pieces.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>

#include <functional>

#include "core/filacaixas.h"
#include "admin/frmcadgrupocomando.h"
#include "admin/frmconfig.h"
#include "cache/dados.h"
#include "drivingtime/frmcadgrupoferiado.h"
#include "drivingtime/frmrotinasagendadas.h"
#include "core/dadosatuador.h"
#include "core/dadosveiculo.h"
#include "core/languagehelper.h"
#include "janela_apoio.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

void idioma(const char* locale)
{
    LanguageHelper h(QStringLiteral(":/translations/"), QStringLiteral("qandu"));
    QVERIFY2(h.installTranslators(QLocale(QLatin1String(locale))), locale);
}

dadosVeiculo veiculo(uint32_t id, uint8_t modelo, uint8_t classe)
{
    return dadosVeiculo(id, 1, QStringLiteral("ABC%1").arg(id), QStringLiteral("Cavalo 6x2"), QStringLiteral("Branco"),
                        QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        QString(), QString(), QString(), QString(), QString(), QStringLiteral("Frota A"),
                        QStringLiteral("Norte"), modelo, 0, classe, 0, 0, QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

// Two entries of one menu that answer the same Alt key: the menu and both entries, each
// named by its place among the window's actions (the same in every language).
struct Conflito
{
    int menu;
    int a;
    int b;
    QString textos;
    bool operator==(const Conflito& o) const { return menu == o.menu && a == o.a && b == o.b; }
};

// The main window of a login whose fleet offers every register, its menus built and sorted.
QList<Conflito> conflitosDosMenus()
{
    Janela j;
    const int modelosClasses[][2] = {{0, 0}, {1, 0}, {15, 0}, {3, 34}, {2, 103}, {2, 107}, {2, 116}};
    uint32_t id = 100;
    for (const auto& mc : modelosClasses) {
        dadosVeiculo v = veiculo(id++, uint8_t(mc[0]), uint8_t(mc[1]));
        j.conf.insVeiculo(v);
    }
    j.conf.setPermissaoVisualizacao(uint64_t(1) << 31);
    j.w->loginVeiculosOk(nullptr);
    j.w->loginFinalizado(false);

    const QList<QAction*> todas = j.w->findChildren<QAction*>();
    QList<Conflito> conflitos;
    const std::function<void(int, const QList<QAction*>&)> percorrer = [&](int menu,
                                                                           const QList<QAction*>& acoes) {
        QMultiMap<QString, QAction*> porTecla;
        for (QAction* a : acoes) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QString tecla = QKeySequence::mnemonic(a->text()).toString();
            if (!tecla.isEmpty())
                porTecla.insert(tecla, a);
            if (a->menu())
                percorrer(todas.indexOf(a), a->menu()->actions());
        }
        for (const QString& tecla : porTecla.uniqueKeys()) {
            const QList<QAction*> mesmas = porTecla.values(tecla);
            for (int x = 0; x < mesmas.size(); ++x)
                for (int y = 0; y < mesmas.size(); ++y) {
                    const int a = todas.indexOf(mesmas.at(x));
                    const int b = todas.indexOf(mesmas.at(y));
                    if (a < b)
                        conflitos << Conflito{menu, a, b,
                                              tecla + QStringLiteral(": ") + mesmas.at(x)->text()
                                                  + QStringLiteral(" / ") + mesmas.at(y)->text()};
                }
        }
    };
    percorrer(-1, j.w->menuBar()->actions());
    return conflitos;
}

// Texts that their widget cuts, among the widgets raiz shows: a label or button narrower
// than its text needs, a combo whose current text is wider than its field.
QStringList cortados(QWidget* raiz)
{
    QStringList r;
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(raiz))
            continue;
        QString texto;
        int precisa = 0;
        int tem = 0;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || l->text().isEmpty())
                continue;
            texto = l->text();
            precisa = l->sizeHint().width();
            tem = l->width();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty())
                continue;
            texto = b->text();
            precisa = b->sizeHint().width();
            tem = b->width();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->currentText().isEmpty())
                continue;
            QStyleOptionComboBox opcao;
            opcao.initFrom(c);
            opcao.editable = c->isEditable();
            opcao.currentText = c->currentText();
            texto = c->currentText();
            precisa = c->fontMetrics().horizontalAdvance(texto);
            tem = c->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, c).width();
        } else {
            continue;
        }
        if (tem < precisa)
            r << QStringLiteral("%1 \"%2\": %3 < %4").arg(w->objectName(), texto).arg(tem).arg(precisa);
    }
    return r;
}

} // namespace

class tst_frmmainidiomas : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { idioma("pt_BR"); }

    // Walks the menu bar and every menu: each Alt key that two entries of one menu share in
    // English or Spanish is shared by the same two in Portuguese.
    void aceleradoresDosMenus_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_GB") << QStringLiteral("en_GB");
        QTest::newRow("es_AR") << QStringLiteral("es_AR");
    }

    void aceleradoresDosMenus()
    {
        QFETCH(QString, locale);
        idioma("pt_BR");
        const QList<Conflito> portugues = conflitosDosMenus();
        idioma(qPrintable(locale));
        QStringList novos;
        for (const Conflito& c : conflitosDosMenus())
            if (!portugues.contains(c))
                novos << c.textos;
        for (const QString& n : qAsConst(novos))
            qWarning("%s", qPrintable(n));
        QCOMPARE(novos.size(), 0);
    }

    // The settings dialog and the command-group register of the main window, at the sizes it
    // gives them when nothing is stored: every tab of the dialog in turn and the register with
    // its vehicle list cut no text.
    void textosCabem_data()
    {
        aceleradoresDosMenus_data();
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR");
    }
    void textosCabem()
    {
        QFETCH(QString, locale);
        idioma(qPrintable(locale));
        Janela j;
        dadosVeiculo v = veiculo(7, 0, 0);
        j.conf.insVeiculo(v);
        j.conf.setPermissaoVisualizacao(~uint64_t(0));
        j.conf.setLogin(QStringLiteral("ana"));
        QStringList cortes;

        // Logged in, the dialog opens on the answer of its own request.
        auto* dialogo = j.w->findChild<frmConfig*>();
        QVERIFY(dialogo);
        dialogo->logon();
        dialogo->exec();
        dialogo->getConfTempoExpOk(j.conf.novoComando(125, QVariant(), dialogo), 60, 60, 0);
        QVERIFY(QTest::qWaitForWindowExposed(dialogo));
        auto* abas = dialogo->findChild<QTabWidget*>(QStringLiteral("tbwConfiguracao"));
        QVERIFY(abas);
        for (int i = 0; i < abas->count(); ++i) {
            if (!abas->isTabEnabled(i))
                continue;
            abas->setCurrentIndex(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QString& c : cortados(abas->widget(i)))
                cortes << abas->tabText(i) + QStringLiteral(": ") + c;
        }
        dialogo->reject();

        // The vehicles arrive after the window is shown, as with the service.
        auto* grupos = j.w->findChild<frmCadGrupoComando*>();
        QVERIFY(grupos);
        grupos->show();
        QVERIFY(QTest::qWaitForWindowExposed(grupos));
        grupos->limpar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        cortes << cortados(grupos);
        grupos->close();

        for (const QString& c : qAsConst(cortes))
            qWarning("%s", qPrintable(c));
        QCOMPARE(cortes.size(), 0);
    }

    // Sentences shown whole in the language in use: the connector of a rule's description,
    // the boxes after a holiday table or a schedule is saved or deleted, the question before a
    // command group is applied (its names in place), and the refusal to load the same layout
    // again, which reads as a layout sent to the vehicle, not as a person boarding it.
    void frasesInteiras_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("frases");
        QTest::newRow("en_GB") << QStringLiteral("en_GB")
                               << QStringList{"Door ACTIVATED _AND_ Siren DEACTIVATED",
                                              "Holiday table saved successfully!",
                                              "Holiday table deleted successfully!",
                                              "Schedule added successfully!",
                                              "Schedule updated successfully!",
                                              "Schedule deleted successfully!",
                                              "Are you sure you want to apply \"Bloqueio 50%\" to vehicle ABC7?",
                                              "The layout must be changed before it can be loaded onto this vehicle "
                                              "again!"};
        QTest::newRow("es_AR") << QStringLiteral("es_AR")
                               << QStringList{QString::fromUtf8("Door ACTIVADO _Y_ Siren DESACTIVADO"),
                                              QString::fromUtf8("¡Tabla de feriados guardada con éxito!"),
                                              QString::fromUtf8("¡Tabla de feriados eliminada con éxito!"),
                                              QString::fromUtf8("¡Programación agregada con éxito!"),
                                              QString::fromUtf8("¡Programación actualizada con éxito!"),
                                              QString::fromUtf8("¡Programación eliminada con éxito!"),
                                              QString::fromUtf8("¿Está seguro de que desea aplicar \"Bloqueio 50%\" "
                                                                "al vehículo ABC7?"),
                                              QString::fromUtf8("¡Es necesario modificar el layout antes de volver a "
                                                                "cargarlo en este vehículo!")};
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR")
                               << QStringList{QString::fromUtf8("Door ATIVADO _E_ Siren DESATIVADO"),
                                              QString::fromUtf8("Tabela de Feriados \"Salva\" com Sucesso!"),
                                              QString::fromUtf8("Tabela de Feriados \"Excluí\u00adda\" com Sucesso!"),
                                              QString::fromUtf8("Agendamento Adicionado com Sucesso!"),
                                              QString::fromUtf8("Agendamento Atualizado com Sucesso!"),
                                              QString::fromUtf8("Agendamento Excluí\u00addo com Sucesso!"),
                                              QString::fromUtf8("Tem certeza que deseja aplicar \"Bloqueio 50%\" no "
                                                                "veículo ABC7?"),
                                              QString::fromUtf8("É preciso alterar o layout para embarcar neste "
                                                                "veículo novamente!")};
    }

    void frasesInteiras()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, frases);
        idioma(qPrintable(locale));
        cliConf conf;
        QVERIFY(conf.iniciarBd().isEmpty());
        conf.insAtuador(dadosAtuador(12, QStringLiteral("Door"), 'E', 1));
        conf.insAtuador(dadosAtuador(20, QStringLiteral("Siren"), 'S', 1));
        dadosVeiculo v = veiculo(7, 0, 0);
        conf.insVeiculo(v);
        QStringList vistas{conf.montarDescricaoEvento(QStringLiteral("12 E 1 20 S 0"), false, false)};

        ModalBoxes caixas;
        frmCadGrupoFeriado feriados(nullptr, &conf);
        for (int acao : {2, 3}) {
            feriados.insereAtualizaGrupoFeriadoOK(conf.novoComando(0, QVariant(acao), &feriados));
            // The box opens once the answer's handling has returned.
            QTRY_COMPARE(filaCaixas::pendentes(), 0);
            vistas << caixas.ultima().texto;
        }
        frmRotinasAgendadas rotinas(nullptr, &conf);
        for (int acao : {1, 2, 3}) {
            rotinas.insereAtualizaRotinaAgendadaOK(conf.novoComando(0, QVariant(acao), &rotinas));
            // The box opens once the answer's handling has returned.
            QTRY_COMPARE(filaCaixas::pendentes(), 0);
            vistas << caixas.ultima().texto;
        }

        frmCadGrupoComando grupos(nullptr, &conf);
        conf.getBd()->insGrupoComando(42, QStringLiteral("Bloqueio 50%"), QStringLiteral("533 y 1 "));
        grupos.getGrupoComandoOk(conf.novoComando(129, QVariant(), &grupos));
        grupos.limpar();
        grupos.lstwGrupoComando->setCurrentRow(0);
        grupos.cboVeiculos->setCurrentIndex(1);
        caixas.responder(QMessageBox::No);
        grupos.btnAplicar->click();
        vistas << caixas.ultima().texto;

        vistas << QCoreApplication::translate("frmCadLayoutMacroKx71",
                                              "É preciso alterar o layout para embarcar neste veículo novamente!");
        QCOMPARE(vistas, frases);
    }
};

QTEST_MAIN(tst_frmmainidiomas)
#include "tst_frmmainidiomas.moc"
