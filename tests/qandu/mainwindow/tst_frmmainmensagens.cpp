// The system message log (plain text, whole lines within its size), the occurrence
// summaries built from the cache, a click on a summary entry, and the chat page.
#include <QtTest>
#include <QAction>
#include <QDesktopServices>
#include <QDockWidget>
#include <QListWidget>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "janela_apoio.h"
#include "resumo_apoio.h"
#include "mainwindow/frmchatlogin.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

const QRegularExpression LINHA(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d [^<>]*(<b>[^<>]*</b>)?$"));

dadosVeiculo veiculo(uint32_t id, const QString& placa)
{
    return dadosVeiculo(id, 1, placa, QStringLiteral("Cavalo 6x2"), QStringLiteral("Branco"), QString(), 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(),
                        QString(), QString(), QStringLiteral("Frota A"), QStringLiteral("Norte"), 0, 0, 0, 0, 0,
                        QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid, const QString& conf, uint32_t eveoid, bool vista = false)
{
    return dadosOcorrencia(id, veioid, conf, QStringLiteral("evento"), QString(), QStringLiteral("2024-03-10 10:00:00"),
                           QString(), vista ? QStringLiteral("2024-03-10 10:05:00") : QString(), eveoid, QString(),
                           QString(), 0);
}

QListWidget* lista(const frmMain& w, const char* dock)
{
    return qobject_cast<QListWidget*>(w.findChild<QDockWidget*>(QLatin1String(dock))->widget());
}

QString semDuasPalavras(QString t)
{
    for (int i = 0; i < 2; ++i)
        if (t.contains(QLatin1Char(' ')))
            t = t.mid(t.indexOf(QLatin1Char(' ')) + 1);
    return t;
}

// Counts one kind of event of an object.
class ContaEventos : public QObject
{
public:
    ContaEventos(QObject* alvo, QEvent::Type tipo) : tipo(tipo) { alvo->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        n += e->type() == tipo;
        return false;
    }
    const QEvent::Type tipo;
    int n = 0;
};

// Opened links, through the desktop's handler for https.
class Abertos : public QObject
{
    Q_OBJECT
public:
    Abertos() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "abrir"); }
    ~Abertos() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> urls;
public slots:
    void abrir(const QUrl& url) { urls << url; }
};

} // namespace

class tst_frmmainmensagens : public QObject
{
    Q_OBJECT

private slots:
    void primeiraLinha()
    {
        Janela j;
        const QString painel = j.w->getPainelMensagens();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d <b>Entrada no sistema</b><br>$"))
                     .match(painel)
                     .hasMatch(),
                 qPrintable(painel));
    }

    void textoSemMarcacao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("negrito");
        QTest::addColumn<QString>("linha");
        QTest::newRow("marcacao do servico") << "a <i>b</i> & c" << false << "a &lt;i&gt;b&lt;/i&gt; &amp; c";
        QTest::newRow("negrito") << "Logoff" << true << "<b>Logoff</b>";
        QTest::newRow("negrito escapado") << "<br>" << true << "<b>&lt;br&gt;</b>";
        QTest::newRow("quebra de linha") << "um\ndois" << false << "um<br>dois";
    }

    void textoSemMarcacao()
    {
        QFETCH(QString, texto);
        QFETCH(bool, negrito);
        QFETCH(QString, linha);
        Janela j;
        j.w->mensagemNova(texto, negrito);
        const QString painel = j.w->getPainelMensagens();
        const int espaco = painel.indexOf(QLatin1Char(' '));
        QVERIFY(painel.mid(espaco + 1).startsWith(linha + QStringLiteral("<br>")));
    }

    // The log keeps whole lines only, about 10000 characters of them, newest first.
    void cortaEmLinhasInteiras()
    {
        Janela j;
        for (int i = 0; i < 600; ++i)
            j.w->mensagemNova(QStringLiteral("mensagem %1 <x> ").arg(i) + QString(i % 37, QLatin1Char('z')), i % 3 == 0);
        const QString painel = j.w->getPainelMensagens();
        QVERIFY(painel.size() <= 10000 + 200);
        QVERIFY(painel.size() > 9000);
        QVERIFY(painel.endsWith(QStringLiteral("<br>")));
        const QStringList linhas = painel.split(QStringLiteral("<br>"));
        QVERIFY(linhas.last().isEmpty());
        for (int i = 0; i < linhas.size() - 1; ++i)
            QVERIFY2(LINHA.match(linhas.at(i)).hasMatch(), qPrintable(linhas.at(i)));
        QVERIFY(linhas.first().contains(QStringLiteral("mensagem 599 ")));
    }

    // A burst of lines reaches the dock whole, in a few fillings of its text rather than
    // one per line; a scroll bar the text needs stays on through each filling.
    void docaDoPainel()
    {
        Janela j;
        j.w->resize(900, 700);
        auto* texto = qobject_cast<QTextBrowser*>(
            j.w->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"))->widget());
        QVERIFY(texto);
        QTRY_VERIFY(texto->toPlainText().contains(QStringLiteral("Entrada no sistema")));
        const auto visto = [&] {
            QTextDocument d;
            d.setHtml(j.w->getPainelMensagens());
            return d.toPlainText();
        };
        int preenchimentos = 0;
        ContaEventos larguras(texto->viewport(), QEvent::Resize);
        connect(texto->document(), &QTextDocument::contentsChanged, [&] { ++preenchimentos; });
        for (int rodada = 0; rodada < 2; ++rodada) {
            preenchimentos = 0;
            for (int i = 0; i < 150; ++i)
                j.w->mensagemNova(QStringLiteral("rodada %1 linha %2").arg(rodada).arg(i), i % 2 == 0);
            QTRY_COMPARE(texto->toPlainText(), visto());
            QVERIFY2(preenchimentos <= 6, qPrintable(QString::number(preenchimentos)));
            QCOMPARE(texto->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            if (texto->isVisible())
                QVERIFY(texto->verticalScrollBar()->isVisible());
            if (rodada == 0)
                larguras.n = 0;
        }
        // The text already needed the bar: the view kept its width.
        QCOMPARE(larguras.n, 0);
    }

    // The dock shows what the log's HTML shows, character for character and bold for bold,
    // however the lines came: broken lines, empty ones, blanks, and a burst long enough to
    // drop the oldest lines. A text starting with "*" is added in bold.
    void docaMostraOPainel_data()
    {
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("quebras em negrito") << QStringList{"*um\ndois", "três", "*quatro\n\ncinco\n", "seis"};
        QTest::newRow("brancos") << QStringList{"a  b", " c ", "\td\t", "e \n f", "*", "", "\n", "*<b>x</b> & y"};
        QStringList rajada;
        for (int i = 0; i < 700; ++i)
            rajada << (i % 3 == 0 ? QStringLiteral("*") : QString()) + QStringLiteral("rajada %1\n detalhe %1").arg(i);
        QTest::newRow("rajada que corta o painel") << rajada;
    }

    void docaMostraOPainel()
    {
        QFETCH(QStringList, textos);
        Janela j;
        j.w->resize(900, 700);
        auto* texto = qobject_cast<QTextBrowser*>(
            j.w->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"))->widget());
        QVERIFY(texto);
        for (const QString& t : textos)
            j.w->mensagemNova(t.startsWith(QLatin1Char('*')) ? t.mid(1) : t, t.startsWith(QLatin1Char('*')));
        QTextDocument esperado;
        esperado.setHtml(j.w->getPainelMensagens());
        const QString plano = esperado.toPlainText();
        QTRY_COMPARE_WITH_TIMEOUT(texto->toPlainText(), plano, 10000);
        // A line break is one position in both, so positions match.
        for (int i = 0; i < plano.size(); ++i) {
            if (plano.at(i) == QLatin1Char('\n'))
                continue;
            QTextCursor a(&esperado);
            a.setPosition(i + 1);
            QTextCursor b(texto->document());
            b.setPosition(i + 1);
            QVERIFY2((a.charFormat().fontWeight() > QFont::Normal) == (b.charFormat().fontWeight() > QFont::Normal),
                     qPrintable(QStringLiteral("%1 at %2").arg(plano.mid(qMax(0, i - 20), 40)).arg(i)));
        }
    }

    // Kinds, icons, texts, counts, colours and totals of the three lists.
    void resumos()
    {
        Janela j;
        frmMain& w = *j.w;
        j.conf.setCorOcorrencia(0xFFFFC0);
        dadosVeiculo v = veiculo(40, QStringLiteral("AAA1111"));
        j.conf.insVeiculo(v);
        struct Grupo
        {
            QString conf;
            uint32_t eveoid;
            int quantos;
            bool vista;
        };
        const QList<Grupo> grupos{{QStringLiteral("1:A:1"), 6, 3, false},   {QStringLiteral("2:B:1"), 0, 2, true},
                                  {QStringLiteral("3:C:1"), 9, 1, false},   {QStringLiteral("4:D:1"), 4, 1, true},
                                  {QStringLiteral("macro kx"), 1, 2, true}, {QStringLiteral("texto livre aqui"), 2, 4, false},
                                  {QStringLiteral("zolb"), 5, 1, true}};
        uint64_t id = 0;
        for (const Grupo& g : grupos)
            for (int i = 0; i < g.quantos; ++i)
                j.conf.insOcorrencia(ocorrencia(++id, 40, g.conf, g.eveoid, g.vista));
        QTRY_COMPARE(lista(w, "dockAlertas")->count(), 4);
        QCOMPARE(lista(w, "dockMensagens")->count(), 1);
        QCOMPARE(lista(w, "dockMacros")->count(), 2);

        auto item = [&](const char* dock, const QString& conf) -> QListWidgetItem* {
            QListWidget* l = lista(w, dock);
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->data(Qt::UserRole).toString() == conf)
                    return l->item(i);
            return nullptr;
        };
        auto descricao = [&](const QString& conf) { return j.conf.montarDescricaoEvento(conf, false, false); };
        struct Esperado
        {
            const char* dock;
            QString conf;
            QString texto;
            QString dica;
            QString icone;
            bool colorido;
        };
        const QList<Esperado> esperados{
            {"dockAlertas", "1:A:1", "Alarme: " + descricao("1:A:1") + " (3)", "Alerta", "resumo_eventos.png", true},
            {"dockAlertas", "2:B:1", descricao("2:B:1") + " (2)", "Pânico", "resumo_panico.png", false},
            {"dockAlertas", "3:C:1", descricao("3:C:1") + " (1)", "Pânico teste", "panico_teste.png", true},
            {"dockAlertas", "4:D:1", descricao("4:D:1") + " (1)", "Alerta", "resumo_eventos.png", false},
            {"dockMacros", "macro kx", semDuasPalavras(descricao("macro kx")) + " (2)", "Macro KX61",
             "resumo_macro_kx61.png", false},
            {"dockMensagens", "texto livre aqui", semDuasPalavras(descricao("texto livre aqui")) + " (4)", "Texto livre",
             "resumo_texto_livre.png", true},
            {"dockMacros", "zolb", semDuasPalavras(descricao("zolb")) + " (1)", "Macro ZOLB", "resumo_macro_zolb.png",
             false},
        };
        for (const Esperado& e : esperados) {
            QListWidgetItem* i = item(e.dock, e.conf);
            QVERIFY2(i, qPrintable(e.conf));
            QCOMPARE(i->text(), e.texto);
            QCOMPARE(i->toolTip(), e.dica);
            const QIcon esperado(QStringLiteral(":/main/imagens/") + e.icone);
            QCOMPARE(i->icon().pixmap(32).toImage(), esperado.pixmap(32).toImage());
            QCOMPARE(i->background().style() != Qt::NoBrush, e.colorido);
            if (e.colorido)
                QCOMPARE(i->background().color(), QColor(QRgb(0xFFFFC0)));
        }
        // Largest group first.
        QCOMPARE(lista(w, "dockAlertas")->item(0)->data(Qt::UserRole).toString(), QStringLiteral("1:A:1"));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("acaoDockAlertas"))->iconText(), QStringLiteral("7"));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("acaoDockResumoMensagens"))->iconText(), QStringLiteral("4"));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("acaoDockMacros"))->iconText(), QStringLiteral("3"));
    }

    void descricaoSemEspaco()
    {
        Janela j;
        dadosVeiculo v = veiculo(40, QStringLiteral("AAA1111"));
        j.conf.insVeiculo(v);
        const QString conf = QStringLiteral("X");
        const QString descricao = j.conf.montarDescricaoEvento(conf, false, false);
        if (descricao.contains(QLatin1Char(' ')))
            QSKIP("the description of this rule text has blanks");
        j.conf.insOcorrencia(ocorrencia(1, 40, conf, 1));
        QTRY_COMPARE(lista(*j.w, "dockMacros")->count(), 1);
        QCOMPARE(lista(*j.w, "dockMacros")->item(0)->text(), descricao + QStringLiteral(" (1)"));
    }

    void dezAtualizacoesUmaReconstrucao()
    {
        Janela j;
        dadosVeiculo v = veiculo(40, QStringLiteral("AAA1111"));
        j.conf.insVeiculo(v);
        const int antes = j.w->getReconstrucoesResumo();
        for (int i = 1; i <= 10; ++i)
            j.conf.insOcorrencia(ocorrencia(uint64_t(i), 40, QStringLiteral("1:A:1"), 6));
        QCOMPARE(j.w->getReconstrucoesResumo(), antes);
        QTRY_COMPARE(j.w->getReconstrucoesResumo(), antes + 1);
        QCoreApplication::processEvents();
        QCOMPARE(j.w->getReconstrucoesResumo(), antes + 1);
        QCOMPARE(lista(*j.w, "dockAlertas")->item(0)->text().right(5), QStringLiteral(" (10)"));
    }

    // Under a stream of occurrences a large cache's summary is rebuilt now and then, not on
    // every pass of the event loop, and its last rebuild counts every occurrence.
    void resumoGrandeEspacado()
    {
        Janela j;
        dadosVeiculo v = veiculo(40, QStringLiteral("AAA1111"));
        j.conf.insVeiculo(v);
        QList<dadosOcorrencia> carga;
        for (int i = 1; i <= 60000; ++i)
            carga << ocorrencia(uint64_t(i), 40, QStringLiteral("%1:A:1").arg(i % 50), 6);
        j.conf.insOcorrenciasCargaInicial(carga);
        const int antes = j.w->getReconstrucoesResumo();
        QTRY_COMPARE(j.w->getReconstrucoesResumo(), antes + 1);
        constexpr int PASSOS = 20;
        for (int i = 1; i <= PASSOS; ++i) {
            j.conf.insOcorrencia(ocorrencia(uint64_t(60000 + i), 40, QStringLiteral("0:A:1"), 6));
            QCoreApplication::processEvents();
        }
        const int durante = j.w->getReconstrucoesResumo() - antes - 1;
        QVERIFY2(durante < PASSOS / 2, qPrintable(QString::number(durante)));
        const QString total = QStringLiteral(" (%1)").arg(60000 / 50 + PASSOS);
        QTRY_VERIFY(lista(*j.w, "dockAlertas")->item(0)->text().endsWith(total));
    }

    // A random sequence of occurrence changes through the client state, as the event decoder
    // makes them (new, replaced, viewed, treated, closed, expired, a login's load): each time the
    // window has caught up, every list shows the grouping statement's groups of its kind in its
    // order, with its counts and colours, and the counters their lists' totals.
    void resumoSegueSequenciaAleatoria()
    {
        Janela j;
        frmMain& w = *j.w;
        j.conf.setCorOcorrencia(0xFFFFC0);
        for (uint32_t id = 1; id <= 4; ++id) {
            dadosVeiculo v = veiculo(id, QStringLiteral("PLA%1").arg(id));
            j.conf.insVeiculo(v);
        }
        const QStringList textos{QStringLiteral("1:A:1"), QStringLiteral("texto livre aqui"), QStringLiteral("zolb"),
                                 QStringLiteral("macro kx"), QStringLiteral(""), QStringLiteral("2:B:1")};
        const QList<uint32_t> alertas{0, 1, 2, 5, 6, 9, 509};
        QRandomGenerator g(94);
        uint64_t proximo = 0;
        QList<uint64_t> ids;
        auto nova = [&](uint64_t id) {
            return ocorrencia(id, uint32_t(1 + g.bounded(4)), textos.at(int(g.bounded(textos.size()))),
                              alertas.at(int(g.bounded(alertas.size()))), g.bounded(4) == 0);
        };
        auto existente = [&]() { return ids.isEmpty() ? uint64_t(1) : ids.at(int(g.bounded(ids.size()))); };
        QString feito;
        for (int passo = 0; passo < 120; ++passo) {
            const int k = int(g.bounded(100));
            if (k < 40) {
                const uint64_t id = g.bounded(5) == 0 ? existente() : ++proximo;
                ids << id;
                j.conf.insOcorrencia(nova(id));
                feito = QStringLiteral("nova %1").arg(id);
            } else if (k < 60) {
                const uint64_t id = existente();
                const char modo = g.bounded(2) ? 'V' : 'I';
                j.conf.atuOcorrencia(id, j.conf.getOcorrencia(id).ocoeventoconf, QStringLiteral("op"),
                                     QStringLiteral("2024-03-10 11:00:00"), modo);
                feito = QStringLiteral("vista %1 %2").arg(id).arg(modo);
            } else if (k < 72) {
                const uint64_t id = existente();
                const char modo = g.bounded(2) ? 'C' : 'F';
                j.conf.remOcorrencia(id, uint64_t(j.conf.getOcorrencia(id).ocoeveoid), modo);
                feito = QStringLiteral("tratada %1 %2").arg(id).arg(modo);
            } else if (k < 84) {
                const uint64_t id = existente();
                const char modo = g.bounded(2) ? 'C' : 'F';
                j.conf.remOcorrencia(id, j.conf.getOcorrencia(id).ocoeventoconf, modo);
                feito = QStringLiteral("encerrada %1 %2").arg(id).arg(modo);
            } else if (k < 92) {
                j.conf.remOcorrenciasComandoExpirado(existente());
                feito = QStringLiteral("comando expirado");
            } else {
                // The login's load: the table emptied, then the answer's occurrences.
                QList<dadosOcorrencia> carga;
                const int n = int(g.bounded(60));
                for (int i = 0; i < n; ++i)
                    carga << nova(g.bounded(10) == 0 && !ids.isEmpty() ? existente() : ++proximo);
                j.conf.limparOcorrencias();
                j.conf.insOcorrenciasCargaInicial(carga);
                ids.clear();
                for (const dadosOcorrencia& o : carga)
                    ids << o.ocooid;
                feito = QStringLiteral("carga %1").arg(n);
            }
            if (passo % 3 != 2)
                continue;
            QString d;
            QTRY_VERIFY2_WITH_TIMEOUT((d = resumoapoio::diferenca(w, j.conf)).isEmpty(),
                                      qPrintable(QStringLiteral("passo %1 (%2): %3").arg(passo).arg(feito, d)), 10000);
        }
        // No error box on the way.
        QVERIFY2(j.caixas.quantidade() == 0, qPrintable(j.caixas.ultima().texto));
    }

    // A click filters the monitor to the vehicles of that kind and clears the other lists' selection.
    void cliqueFiltra()
    {
        Janela j;
        frmMain& w = *j.w;
        tabelaMonitor* t = w.getTabelaMonitor();
        for (uint32_t id : {40u, 41u, 42u}) {
            dadosVeiculo v = veiculo(id, QStringLiteral("PLA%1").arg(id));
            j.conf.insVeiculo(v);
            t->insVeiculo(v);
        }
        j.conf.insOcorrencia(ocorrencia(1, 40, QStringLiteral("1:A:1"), 6));
        j.conf.insOcorrencia(ocorrencia(2, 41, QStringLiteral("texto livre aqui"), 2));
        j.conf.insOcorrencia(ocorrencia(3, 42, QStringLiteral("zolb"), 5));
        QTRY_COMPARE(lista(w, "dockMacros")->count(), 1);
        QListWidget* alertas = lista(w, "dockAlertas");
        QListWidget* mensagens = lista(w, "dockMensagens");
        QListWidget* macros = lista(w, "dockMacros");
        alertas->item(0)->setSelected(true);
        macros->item(0)->setSelected(true);
        QListWidgetItem* clicado = mensagens->item(0);
        clicado->setSelected(true);
        emit mensagens->itemClicked(clicado);
        QVERIFY(alertas->selectedItems().isEmpty());
        QVERIFY(macros->selectedItems().isEmpty());
        QCOMPARE(mensagens->selectedItems().size(), 1);
        for (uint32_t id : {40u, 41u, 42u})
            QCOMPARE(t->isRowHidden(t->linhaDoVeiculo(id)), id != 41);
        w.eventoSelecionado(nullptr);
    }

    void progressoNaBarra()
    {
        Janela j;
        j.w->progresso(10, 1, QStringLiteral("Recebendo 3 de 7"));
        QCOMPARE(j.w->statusBar()->currentMessage(), QStringLiteral("Recebendo 3 de 7"));
    }

    void paginaChat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caminho");
        QTest::newRow("espanhol") << "es_AR" << "/qandu/spanish/";
        QTest::newRow("portugues") << "pt_BR" << "/qandu/brazil/";
        QTest::newRow("ingles") << "en_GB" << "/qandu/brazil/";
    }

    // The page opens from the menu and from a vehicle's chat command alike; the dialog never shows.
    void paginaChat()
    {
        QFETCH(QString, locale);
        QFETCH(QString, caminho);
        const QLocale antes;
        QLocale::setDefault(QLocale(locale));
        {
            Abertos abertos;
            Janela j;
            QAction* chat = j.w->getActionChat();
            j.w->habilitaChat(true);
            chat->trigger();
            j.w->getChatLogin()->mostraTelaLogin(QStringLiteral("AAA1111"));
            j.w->getChatLogin()->mostraTelaLogin(QStringLiteral("BBB2222"));
            QCOMPARE(abertos.urls.size(), 3);
            for (const QUrl& u : abertos.urls) {
                QCOMPARE(u, abertos.urls.first());
                QCOMPARE(u.scheme(), QStringLiteral("https"));
                QVERIFY2(u.toString().endsWith(caminho), qPrintable(u.toString()));
                QVERIFY(!u.hasQuery());
            }
            QVERIFY(!j.w->getChatLogin()->isVisible());
        }
        QLocale::setDefault(antes);
    }

    // The host is a setting; whatever scheme it names, the page is reached over https.
    void hostDoChat_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("endereco");
        QTest::newRow("host") << "chat.exemplo.net" << "https://chat.exemplo.net/qandu/brazil/";
        QTest::newRow("com esquema") << "http://chat.exemplo.net/" << "https://chat.exemplo.net/qandu/brazil/";
        QTest::newRow("com porta") << "chat.exemplo.net:8443" << "https://chat.exemplo.net:8443/qandu/brazil/";
    }

    void hostDoChat()
    {
        QFETCH(QString, valor);
        QFETCH(QString, endereco);
        const QLocale antes;
        QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
        QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu")).setValue(QStringLiteral("janConfig/servidorChat"),
                                                                             valor);
        {
            Janela j;
            QCOMPARE(j.w->getChatLogin()->getEndereco(), endereco);
        }
        QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu")).remove(QStringLiteral("janConfig/servidorChat"));
        QLocale::setDefault(antes);
    }
};

QTEST_MAIN(tst_frmmainmensagens)
#include "tst_frmmainmensagens.moc"
