// The main window's actions: texts, keys, icons, status tips and states from the action
// tables; keys rebound by a translation; dock and toolbar toggles following their
// windows both ways; the managing-company refusal of "&Regras".
#include <QtTest>
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QImageReader>
#include <QShortcut>
#include <QToolBar>
#include <QTranslator>

#include "janela_apoio.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

const QString SH = QString(QChar(0x00AD));

QAction* acaoPorTexto(const frmMain& w, const QString& texto)
{
    QAction* achada = nullptr;
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == texto && !a->menu()) {
            if (achada)
                return nullptr; // two actions with one text
            achada = a;
        }
    return achada;
}

bool temImagem(const QString& nome)
{
    const QString caminho = QStringLiteral(":/main/imagens/") + nome;
    return QFile::exists(caminho) && !QImageReader(caminho).read().isNull();
}

// Rebinds two action keys and one window shortcut, and tries to rebind an untranslated one.
class TraducaoTeclas : public QTranslator
{
public:
    QString translate(const char* contexto, const char* fonte, const char*, int) const override
    {
        if (qstrcmp(contexto, "frmMain") != 0)
            return QString();
        const QString f = QString::fromUtf8(fonte);
        if (f == QLatin1String("Ctrl+1"))
            return QStringLiteral("Ctrl+Shift+F1");
        if (f == QLatin1String("Ctrl+L"))
            return QStringLiteral("F2");
        if (f == QLatin1String("Ctrl+G"))
            return QStringLiteral("F7");
        if (f == QLatin1String("Ctrl+Shift+R"))
            return QStringLiteral("F9");
        if (f == QStringLiteral("&Configurar \u00ed") + SH + QStringLiteral("cone ve\u00ed") + SH + QStringLiteral("culo"))
            return QStringLiteral("&Configure vehicle icon");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

QStringList teclasAtalhos(const frmMain& w)
{
    QStringList teclas;
    for (QShortcut* s : w.findChildren<QShortcut*>())
        teclas << s->key().toString();
    return teclas;
}

} // namespace

class tst_frmmainacoes : public QObject
{
    Q_OBJECT

private slots:
    // The read-only table checks share one window.
    void initTestCase() { comum.reset(new Janela); }
    void cleanupTestCase() { comum.reset(); }

    void acoes_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("icone");
        QTest::addColumn<QString>("dica");
        auto linha = [](const QString& t, const char* k, const char* i, const QString& d) {
            QTest::newRow(qPrintable(t)) << t << QString::fromLatin1(k) << QString::fromLatin1(i) << d;
        };
        linha(QStringLiteral("&Login"), "Ctrl+L", "password.png", QStringLiteral("Efetuar login no sistema"));
        linha(QStringLiteral("&Sair"), "Ctrl+Q", "sair.png", QStringLiteral("Sair do sistema"));
        linha(QStringLiteral("&Janela de mapa"), "Ctrl+N", "novo_mapa.png", QStringLiteral("&Janela do mapa"));
        linha(QStringLiteral("&Configurar sistema"), "Ctrl+O", "configurar.png",
              QStringLiteral("Configurações do sistema"));
        linha(QStringLiteral("&Configurar \u00ed") + SH + QStringLiteral("cone ve\u00ed") + SH + QStringLiteral("culo"),
              "", "veiculo_0.png",
              QStringLiteral("Configurações do \u00ed") + SH + QStringLiteral("cone do ve\u00ed") + SH
                  + QStringLiteral("culo"));
        linha(QStringLiteral("&Ver ve\u00ed") + SH + QStringLiteral("culos no Google Earth"), "Ctrl+P", "earth.png",
              QStringLiteral("Visualizar ve\u00ed") + SH + QStringLiteral("culos no Google Earth"));
        linha(QStringLiteral("&Sobre"), "", "sobre.png", QStringLiteral("Sobre o QANDU"));
        linha(QStringLiteral("&Manual"), "", "manual.png", QStringLiteral("Manual do usuário QANDU"));
        linha(QStringLiteral("&Sobre Qt"), "", "sobreqt.png", QStringLiteral("Sobre a biblioteca Qt"));
        linha(QStringLiteral("&Mensagens"), "Ctrl+S", "mensagens.png", QStringLiteral("Janela de mensagens"));
        linha(QStringLiteral("&Colunas"), "Ctrl+B", "colunas.png", QStringLiteral("Janela de colunas"));
        linha(QStringLiteral("&Resumo de Alertas"), "Ctrl+E", "resumo_eventos.png",
              QStringLiteral("Janela de resumo de alertas"));
        linha(QStringLiteral("&Resumo de Mensagens"), "Ctrl+R", "resumo_texto_livre.png",
              QStringLiteral("Janela de resumo de mensagens"));
        linha(QStringLiteral("&Resumo de Macros"), "Ctrl+T", "resumo_macro_zolb.png",
              QStringLiteral("Janela de resumo de macros"));
        linha(QStringLiteral("&Mapa do monitor"), "Ctrl+M", "mapa.png", QStringLiteral("Janela do mapa do monitor"));
        linha(QStringLiteral("&Notificações Vorlak"), "", "qandu.png", QString());
        linha(QStringLiteral("&Alertas"), "Ctrl+1", "cadastro_evento.png", QStringLiteral("Janela para cadastro de alertas"));
        linha(QStringLiteral("&Alertas YMR"), "Ctrl+2", "cadastro_evento.png",
              QStringLiteral("Janela para cadastro de alertas YMR"));
        linha(QStringLiteral("&Alertas Vorlak Caminhoneiro"), "", "cadastro_evento.png",
              QStringLiteral("Janela para cadastro de alertas Vorlak Caminhoneiro"));
        linha(QStringLiteral("&Layout de Teclado KX61"), "Ctrl+6", "cadastro_layout_teclado_kx61.png",
              QStringLiteral("Janela para cadastro de layout de teclado"));
        linha(QStringLiteral("&Layout Macro WRP8"), "", "cadastro_layout_kx71.png",
              QStringLiteral("Janela para cadastro de Layout Teclado GV4"));
        linha(QStringLiteral("&Sequência de macro KX71/VorMDT"), "Ctrl+Shift+8", "cadastro_macro_kx71_upload.png",
              QStringLiteral("Janela para upload de sequência de macro KX71"));
        linha(QStringLiteral("&Configuração de Grupo de áreas YMR"), "Ctrl+Alt+0", "config_grupo_areas_ymr.png",
              QStringLiteral("Janela para configuração de grupos de áreas YMR"));
        linha(QStringLiteral("&Layout de Áreas YMR"), "Ctrl+Alt+1", "layout_areas_ymr.png",
              QStringLiteral("Janela para layout de áreas YMR"));
        linha(QStringLiteral("&Desenhar Área Online"), "", "desenhar-area-online.png", QString());
        linha(QStringLiteral("&Rota Embarcável"), "", "RotaEmbarcada/MenuCadRotaEmbarcada.png", QString());
        linha(QStringLiteral("&Logins"), "Ctrl+-", "cadastro_login.png", QStringLiteral("Janela para cadastro de logins"));
        linha(QStringLiteral("&Grupos de Veículos"), "Ctrl+Alt+2", "add_grupos_veiculos.png",
              QStringLiteral("Janela para cadastro de grupos de veiculos"));
        linha(QStringLiteral("&Grupo de comandos"), "Ctrl+0", "cadastro_grupo_comando.png",
              QStringLiteral("Janela para cadastro de grupos de comandos"));
        linha(QStringLiteral("&Alterar senha"), "Ctrl+=", "password.png",
              QStringLiteral("Janela para alterar a senha do usuário logado"));
        linha(QStringLiteral("&Vínculo Motoristas Grupo"), "", "cadastro_motorista.png",
              QStringLiteral("Janela para associar motoristas a grupo de motoristas"));
        linha(QStringLiteral("&Configuração de Macro"), "", "tempoDirecaoMacro.png",
              QStringLiteral("Janela para configuração de tempo de direção - macro KX71"));
        linha(QStringLiteral("&Relatórios Gerados"), "", "tempoDirecao_relatorio.png", QString());
        linha(QStringLiteral("Justificativas"), "", "justificativa_add.gif", QString());
        linha(QStringLiteral("Manutenção de Ponto"), "", "time.gif", QString());
        linha(QStringLiteral("Justificativas de Ausencia"), "", "justif_ausencia.gif", QString());
        linha(QStringLiteral("&Motoristas x regras"), "", "tempoDirecao_feriado.png", QString());
        linha(QStringLiteral("De associação de Grupos de ve\u00ed") + SH + QStringLiteral("culos"), "",
              "relatorio_ultimas_notas.png",
              QStringLiteral("Janela para log de associação de Grupos de ve\u00ed") + SH + QStringLiteral("culos"));
        linha(QStringLiteral("De erro ao embarcar ação embarcada YMR"), "", "relatorio_ultimas_notas.png",
              QStringLiteral("Janela para log de erro ao embarcar ação embarcada YMR"));
    }

    void acoes()
    {
        QFETCH(QString, texto);
        QFETCH(QString, tecla);
        QFETCH(QString, icone);
        QFETCH(QString, dica);
        Janela& j = *comum;
        QAction* a = acaoPorTexto(*j.w, texto);
        QVERIFY(a);
        QCOMPARE(a->shortcut().toString(), tecla);
        QVERIFY2(temImagem(icone), qPrintable(icone));
        QVERIFY(!a->icon().isNull());
        QCOMPARE(a->statusTip(), dica);
        QCOMPARE(a->parent(), static_cast<QObject*>(j.w.get()));
    }

    // Check state, icon text and data of the toggles, counters and log entries.
    void estados_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("marcavel");
        QTest::addColumn<bool>("marcada");
        QTest::addColumn<QString>("textoIcone");
        QTest::addColumn<QVariant>("dado");
        auto linha = [](const QString& t, bool m, bool c, const QString& i, const QVariant& d = QVariant()) {
            QTest::newRow(qPrintable(t)) << t << m << c << i << d;
        };
        for (const char* t : {"&Arquivo", "&Exibir", "&Resumos", "&Ferramentas", "&Filtro"})
            linha(QString::fromUtf8(t), true, true, QString::fromUtf8(t).remove(QLatin1Char('&')));
        linha(QStringLiteral("&Filtro de Colunas"), true, false, QStringLiteral("Filtro de Colunas"));
        for (const char* t : {"&Mensagens", "&Colunas", "&Mapa do monitor"})
            linha(QString::fromUtf8(t), true, true, QStringLiteral(" "));
        for (const char* t : {"&Resumo de Alertas", "&Resumo de Mensagens", "&Resumo de Macros"})
            linha(QString::fromUtf8(t), true, true, QStringLiteral("0"));
        linha(QStringLiteral("&Notificações Vorlak"), false, false, QStringLiteral("0"));
        linha(QStringLiteral("&Sair"), false, false, QStringLiteral("Sair"));
        linha(QStringLiteral("De associação de Grupos de ve\u00ed") + SH + QStringLiteral("culos"), false, false,
              QStringLiteral("De associação de Grupos de ve\u00ed") + SH + QStringLiteral("culos"), 46);
        linha(QStringLiteral("De associação de ve\u00ed") + SH + QStringLiteral("culos"), false, false,
              QStringLiteral("De associação de ve\u00ed") + SH + QStringLiteral("culos"), 27);
        linha(QStringLiteral("De erro ao embarcar ação embarcada YMR"), false, false,
              QStringLiteral("De erro ao embarcar ação embarcada YMR"), 28);
        linha(QStringLiteral("De tempo de expiração de comando GPRS e satelital"), false, false,
              QStringLiteral("De tempo de expiração de comando GPRS e satelital"), 29);
        linha(QStringLiteral("De configuração de restrição de condição e ação de alerta e ação embarcada"), false,
              false, QStringLiteral("De configuração de restrição de condição e ação de alerta e ação embarcada"), 30);
    }

    void estados()
    {
        QFETCH(QString, texto);
        QFETCH(bool, marcavel);
        QFETCH(bool, marcada);
        QFETCH(QString, textoIcone);
        QFETCH(QVariant, dado);
        Janela& j = *comum;
        QAction* a = acaoPorTexto(*j.w, texto);
        QVERIFY(a);
        QCOMPARE(a->isCheckable(), marcavel);
        QCOMPARE(a->isChecked(), marcada);
        QCOMPARE(a->iconText(), textoIcone);
        QCOMPARE(a->data().toUInt(), dado.toUInt());
    }

    // The eleven window shortcuts, on the whole window.
    void atalhos()
    {
        Janela& j = *comum;
        QStringList teclas;
        for (QShortcut* s : j.w->findChildren<QShortcut*>()) {
            teclas << s->key().toString();
            QCOMPARE(s->context(), Qt::WindowShortcut);
        }
        teclas.sort();
        QCOMPARE(teclas, (QStringList{"Ctrl+A", "Ctrl+D", "Ctrl+F", "Ctrl+G", "Ctrl+H", "Ctrl+I", "Ctrl+J", "Ctrl+K",
                                      "Ctrl+Shift+G", "Ctrl+Shift+R", "Ctrl+Shift+T"}));
    }

    // A translation rebinds the translated keys; the three untranslated shortcuts stay.
    void traducaoReassocia()
    {
        TraducaoTeclas traducao;
        QCoreApplication::installTranslator(&traducao);
        {
            Janela j;
            QCOMPARE(acaoPorTexto(*j.w, QStringLiteral("&Alertas"))->shortcut().toString(),
                     QStringLiteral("Ctrl+Shift+F1"));
            QCOMPARE(acaoPorTexto(*j.w, QStringLiteral("&Login"))->shortcut().toString(), QStringLiteral("F2"));
            QCOMPARE(acaoPorTexto(*j.w, QStringLiteral("&Alertas YMR"))->shortcut().toString(),
                     QStringLiteral("Ctrl+2"));
            // The soft hyphens are part of the key that finds the translation.
            QVERIFY(acaoPorTexto(*j.w, QStringLiteral("&Configure vehicle icon")));
            const QStringList teclas = teclasAtalhos(*j.w);
            QVERIFY(teclas.contains(QStringLiteral("F7")));
            QVERIFY(!teclas.contains(QStringLiteral("Ctrl+G")));
            QVERIFY(teclas.contains(QStringLiteral("Ctrl+Shift+R")));
            QVERIFY(!teclas.contains(QStringLiteral("F9")));
        }
        QCoreApplication::removeTranslator(&traducao);
    }

private:
    std::unique_ptr<Janela> comum;

private slots:

    // Closing a dock unchecks its toggle, in the menu and on the toolbar alike; the toggle shows it again.
    void docasSeguemAlternancias_data()
    {
        QTest::addColumn<QString>("dock");
        QTest::addColumn<QString>("texto");
        QTest::newRow("mensagens") << "dockMensagensSistema" << "&Mensagens";
        QTest::newRow("colunas") << "dockColunas" << "&Colunas";
        QTest::newRow("alertas") << "dockAlertas" << "&Resumo de Alertas";
        QTest::newRow("resumo mensagens") << "dockMensagens" << "&Resumo de Mensagens";
        QTest::newRow("macros") << "dockMacros" << "&Resumo de Macros";
        QTest::newRow("mapa") << "dockMapa" << "&Mapa do monitor";
    }

    void docasSeguemAlternancias()
    {
        QFETCH(QString, dock);
        QFETCH(QString, texto);
        Janela& j = *comum;
        auto* d = j.w->findChild<QDockWidget*>(dock);
        QVERIFY(d);
        QAction* a = acaoPorTexto(*j.w, texto);
        QVERIFY(a->isChecked());
        QVERIFY(d->close());
        QVERIFY(!d->isVisible());
        QVERIFY(!a->isChecked());
        a->trigger();
        QVERIFY(a->isChecked());
        QVERIFY(d->isVisible());
    }

    void barrasSeguemAlternancias_data()
    {
        QTest::addColumn<QString>("barra");
        QTest::addColumn<QString>("texto");
        QTest::newRow("arquivo") << "toolBarArquivo" << "&Arquivo";
        QTest::newRow("exibir") << "toolBarExibir" << "&Exibir";
        QTest::newRow("resumos") << "toolBarResumos" << "&Resumos";
        QTest::newRow("ferramentas") << "toolBarFerramentas" << "&Ferramentas";
    }

    void barrasSeguemAlternancias()
    {
        QFETCH(QString, barra);
        QFETCH(QString, texto);
        Janela& j = *comum;
        auto* b = j.w->findChild<QToolBar*>(barra);
        QVERIFY(b);
        QAction* a = acaoPorTexto(*j.w, texto);
        // Hidden another way, as the toolbar area's context menu does.
        b->toggleViewAction()->trigger();
        QVERIFY(!b->isVisible());
        QVERIFY(!a->isChecked());
        a->trigger();
        QVERIFY(b->isVisible());
        QVERIFY(a->isChecked());
    }

    void regrasGerenciadora()
    {
        Janela& j = *comum;
        j.caixas.limpar();
        j.conf.setLoginGerenciadora(true);
        acaoPorTexto(*j.w, QStringLiteral("&Regras"))->trigger();
        QCOMPARE(j.caixas.quantidade(), 1);
        QCOMPARE(j.caixas.ultima().titulo, QStringLiteral("Atenção!"));
        QCOMPARE(j.caixas.ultima().texto, QStringLiteral("Função indisponível para Gerenciadoras"));
        for (QWidget* janela : QApplication::topLevelWidgets())
            QVERIFY2(janela == j.w.get() || !janela->isVisible() || janela->inherits("QMenu"),
                     qPrintable(janela->objectName()));
    }
};

QTEST_MAIN(tst_frmmainacoes)
#include "tst_frmmainacoes.moc"
