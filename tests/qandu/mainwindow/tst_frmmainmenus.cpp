// The menu bar: its entries in order, the static menus sorted by the accent- and
// case-insensitive key, the hidden chat entry; the key, the comparison and the recursive
// sort of a menu.
#include <QtTest>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "janela_apoio.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

const QString SH = QString(QChar(0x00AD));

QStringList textos(const QList<QAction*>& acoes)
{
    QStringList l;
    for (QAction* a : acoes)
        l << (a->isSeparator() ? QStringLiteral("--") : a->menu() ? QStringLiteral("[%1]").arg(a->text()) : a->text());
    return l;
}

QMenu* menuDaBarra(const frmMain& w, const QString& titulo)
{
    for (QAction* a : w.menuBar()->actions())
        if (a->menu() && a->text() == titulo)
            return a->menu();
    return nullptr;
}

} // namespace

class tst_frmmainmenus : public QObject
{
    Q_OBJECT

private slots:
    void barraDeMenus()
    {
        Janela j;
        QCOMPARE(textos(j.w->menuBar()->actions()),
                 (QStringList{"[&Arquivo]", "[&Exibir]", "[&Ferramentas]", "[&Cadastro]", "[&Relatórios]", "[&Logs]",
                              "Chat-Online", "--", "[A&juda]"}));
        QAction* chat = j.w->getActionChat();
        QCOMPARE(chat->parent(), static_cast<QObject*>(j.w->menuBar()));
        QVERIFY(!chat->isVisible());
        QVERIFY(!chat->isEnabled());
        QVERIFY(menuDaBarra(*j.w, QStringLiteral("&Cadastro"))->actions().isEmpty());
        QVERIFY(menuDaBarra(*j.w, QStringLiteral("&Relatórios"))->actions().isEmpty());
    }

    void menusFixos_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entradas");
        QTest::newRow("arquivo") << "&Arquivo" << QStringList{"&Login", "--", "&Sair"};
        QTest::newRow("exibir") << "&Exibir"
                                << QStringList{"&Arquivo",
                                               "&Exibir",
                                               "&Ferramentas",
                                               "&Filtro",
                                               "&Filtro de Colunas",
                                               "&Resumos",
                                               "--",
                                               "&Colunas",
                                               "&Mapa do monitor",
                                               "&Mensagens",
                                               "&Notificações Vorlak",
                                               "&Resumo de Alertas",
                                               "&Resumo de Macros",
                                               "&Resumo de Mensagens"};
        QTest::newRow("ferramentas") << "&Ferramentas"
                                     << QStringList{QStringLiteral("&Configurar \u00ed") + SH + QStringLiteral("cone ve\u00ed")
                                                        + SH + QStringLiteral("culo"),
                                                    "&Configurar sistema", "&Janela de mapa",
                                                    QStringLiteral("&Ver ve\u00ed") + SH
                                                        + QStringLiteral("culos no Google Earth")};
        QTest::newRow("logs") << "&Logs"
                              << QStringList{QStringLiteral("De associação de Grupos de ve\u00ed") + SH
                                                 + QStringLiteral("culos"),
                                             QStringLiteral("De associação de ve\u00ed") + SH + QStringLiteral("culos"),
                                             "De configuração de restrição de condição e ação de alerta e ação embarcada",
                                             "De erro ao embarcar ação embarcada YMR",
                                             "De tempo de expiração de comando GPRS e satelital"};
        QTest::newRow("ajuda") << "A&juda" << QStringList{"&Manual", "&Sobre", "&Sobre Qt"};
    }

    void menusFixos()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entradas);
        Janela j;
        QMenu* m = menuDaBarra(*j.w, menu);
        QVERIFY(m);
        QCOMPARE(textos(m->actions()), entradas);
    }

    void normalizar_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("chave");
        QTest::newRow("acentos") << QStringLiteral("&Ação Embarcável") << "&Acao Embarcavel";
        QTest::newRow("hifen brando") << QStringLiteral("ve\u00ed") + SH + QStringLiteral("culo") << "veiculo";
        QTest::newRow("compatibilidade") << QStringLiteral("\ufb01m \u00bd") << "fim 12";
        QTest::newRow("fora do ascii") << QStringLiteral("a\u65e5\u672cb") << "ab";
        QTest::newRow("vazio") << QString() << QString();
        QTest::newRow("caixa mantida") << "Mapa DO Monitor" << "Mapa DO Monitor";
    }

    void normalizar()
    {
        QFETCH(QString, texto);
        QFETCH(QString, chave);
        QCOMPARE(normalizarTexto(texto), chave);
    }

    void comparar_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("menor");
        const QString icone = QStringLiteral("&Configurar \u00ed") + SH + QStringLiteral("cone ve\u00ed") + SH
                              + QStringLiteral("culo");
        QTest::newRow("prefixo") << "&Filtro" << "&Filtro de Colunas" << true;
        QTest::newRow("prefixo invertido") << "&Filtro de Colunas" << "&Filtro" << false;
        QTest::newRow("acento ignorado") << icone << "&Configurar sistema" << true;
        QTest::newRow("acento ignorado invertido") << "&Configurar sistema" << icone << false;
        QTest::newRow("e comercial primeiro") << "&Relatórios Gerados" << "Justificativas" << true;
        QTest::newRow("sem e comercial depois") << "Justificativas" << "&Vinculo de Regras a Grupos" << false;
        QTest::newRow("caixa ignorada") << "abc" << "ABD" << true;
        QTest::newRow("iguais") << "Ação" << "acao" << false;
        QTest::newRow("veiculos") << QStringLiteral("De associação de Grupos de ve\u00ed") + SH + QStringLiteral("culos")
                                  << QStringLiteral("De associação de ve\u00ed") + SH + QStringLiteral("culos") << true;
        // A null text stands for a null action.
        QTest::newRow("nula primeiro") << QString() << "&Alertas" << true;
        QTest::newRow("nula nunca depois") << "&Alertas" << QString() << false;
        QTest::newRow("duas nulas") << QString() << QString() << false;
    }

    void comparar()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, menor);
        QAction acaoA(a);
        QAction acaoB(b);
        QCOMPARE(compararTextoAcao(a.isNull() ? nullptr : &acaoA, b.isNull() ? nullptr : &acaoB), menor);
    }

    // Submenus are sorted too, by their titles among the entries; invisible entries go.
    void ordenarMenuRecursivo()
    {
        QObject dono;
        QMenu menu;
        QMenu sub(QStringLiteral("&Jornada"));
        auto nova = [&dono](const QString& t) { return new QAction(t, &dono); };
        QAction* oculta = nova(QStringLiteral("&Escondida"));
        oculta->setVisible(false);
        QAction* subOculta = nova(QStringLiteral("&Zeta"));
        subOculta->setVisible(false);
        sub.addActions({nova(QStringLiteral("&Relatórios")), subOculta, nova(QStringLiteral("&Administração"))});
        menu.addActions({nova(QStringLiteral("Justificativas")), nova(QStringLiteral("&Motorista")), oculta,
                         nova(QStringLiteral("&Ação Embarcada"))});
        menu.addMenu(&sub);
        ordenarMenu(&menu);
        QCOMPARE(textos(menu.actions()),
                 (QStringList{"&Ação Embarcada", "[&Jornada]", "&Motorista", "Justificativas"}));
        QCOMPARE(textos(sub.actions()), (QStringList{"&Administração", "&Relatórios"}));
        // Shown again later, the entry stays out until the menu is rebuilt.
        oculta->setVisible(true);
        QVERIFY(!menu.actions().contains(oculta));
        QMenu vazio;
        ordenarMenu(&vazio);
        QVERIFY(vazio.actions().isEmpty());
    }
};

QTEST_MAIN(tst_frmmainmenus)
#include "tst_frmmainmenus.moc"
