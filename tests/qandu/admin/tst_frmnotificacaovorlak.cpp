// The notices window offscreen: groups by type code with their totals, removals by negated
// id and the count they give, lists inserted in one go, the three ways of concluding, the
// details boxes, the history query in service time, the reset on showing, the
// translation of the service's texts and the column widths, fitted when a tree shows and
// grown or narrowed by the notices that come and go while it shows, one by one or in a burst.
#include <QAction>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimeZone>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "admin/frmnotificacaovorlak.h"
#include "state/cliconf.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;


namespace {

notificacaoVorlak nota(int32_t id, uint32_t tipo, const QString& placa = QStringLiteral("ABC1234"),
                       const QString& texto = QString(), const QString& descricao = QStringLiteral("desc"))
{
    const QString t = texto.isEmpty() ? (tipo == 3 ? QStringLiteral("DIRECIONADO") : QStringLiteral("RETIRADO")) : texto;
    return notificacaoVorlak(static_cast<uint32_t>(id), tipo, t, descricao, placa,
                             QStringLiteral("10-03-2024 14:37:52"), QString(), QString());
}

// Each group as "title|Total=n|id,id,...".
QStringList arvore(const QTreeWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* g = t->topLevelItem(i);
        QStringList ids;
        for (int j = 0; j < g->childCount(); ++j)
            ids << QString::number(g->child(j)->data(0, Qt::UserRole).toUInt());
        r << g->text(0) + QLatin1Char('|') + g->text(1) + QLatin1Char('|') + ids.join(QLatin1Char(','));
    }
    return r;
}

QList<uint32_t> enviados(const QSignalSpy& spy)
{
    QList<uint32_t> r;
    for (const QList<QVariant>& a : spy)
        r << a.at(1).value<uint32_t>();
    return r;
}

QList<qint64> contagens(const QSignalSpy& spy)
{
    QList<qint64> r;
    for (const QList<QVariant>& a : spy)
        r << static_cast<int32_t>(a.at(0).value<uint32_t>());
    return r;
}

// Widths of every column of the tree.
QList<int> larguras(const QTreeWidget* t)
{
    QList<int> r;
    for (int i = 0; i < t->columnCount(); ++i)
        r << t->columnWidth(i);
    return r;
}

// Every row's texts, the groups with their notices.
QStringList linhas(const QTreeWidget* t)
{
    QStringList r;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* g = t->topLevelItem(i);
        r << g->text(0) + QLatin1Char('|') + g->text(1);
        for (int j = 0; j < g->childCount(); ++j) {
            QStringList textos;
            for (int c = 0; c < t->columnCount(); ++c)
                textos << g->child(j)->text(c);
            r << textos.join(QLatin1Char('|'));
        }
    }
    return r;
}

// The column sizes the tree would get now, each column resized to its contents.
QList<int> largurasAjustadas(QTreeWidget* t)
{
    const QList<int> antes = larguras(t);
    for (int i = 0; i < t->columnCount(); ++i)
        t->resizeColumnToContents(i);
    const QList<int> r = larguras(t);
    for (int i = 0; i < t->columnCount(); ++i)
        t->setColumnWidth(i, antes.at(i));
    return r;
}

// A notice of n of a few types, long texts and plates of varied widths; the widest plate
// and type text come halfway.
notificacaoVorlak notaVariada(int n, int total)
{
    static const char* const TIPOS[] = {"DIRECIONADO", "RETIRADO", "Sinal direcionado pela central de monitoramento"};
    const uint32_t tipo = uint32_t(n % 3) + 1;
    QString placa = QStringLiteral("P%1").arg(n % 97);
    QString texto = QString::fromLatin1(TIPOS[tipo - 1]);
    if (n == total / 2) {
        placa = QStringLiteral("WWWWWWWWWWWW-%1").arg(n);
        texto = QStringLiteral("Tipo de aviso com um nome muito mais comprido que os outros");
        return notificacaoVorlak(uint32_t(n + 1), 9, texto, QStringLiteral("d"), placa,
                                 QStringLiteral("10-03-2024 14:37:52"), QString(), QString());
    }
    return notificacaoVorlak(uint32_t(n + 1), tipo, texto, QStringLiteral("d"), placa,
                             QStringLiteral("10-03-2024 %1:00:00").arg(n % 24, 2, 10, QLatin1Char('0')), QString(),
                             QString());
}

// A catalogue that renders the service's texts in English, in one context only.
class Catalogo : public QTranslator
{
public:
    QString translate(const char* contexto, const char* fonte, const char*, int) const override
    {
        if (QByteArray(contexto) != "FrameNotificacaoVorlak")
            return QString();
        if (QByteArray(fonte) == "DIRECIONADO")
            return QStringLiteral("DIRECTED");
        if (QByteArray(fonte) == "Sinal Direcionado")
            return QStringLiteral("Signal directed");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_frmnotificacaovorlak : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    std::unique_ptr<frmNotificacaoVorlak> janela;

    FrameNotificacaoVorlak* pendentes() const { return janela->getFrameNotificacoes(); }
    FrameNotificacaoVorlak* historico() const { return janela->getFrameHistorico(); }
    QTreeWidget* tree() const { return pendentes()->getTree(); }
    template <typename T>
    T* filho(QObject* o, const char* nome) const
    {
        return o->findChild<T*>(QLatin1String(nome));
    }
    // "Pesquisar" with this plate: the ticket its request took.
    uint16_t pesquisar(const QString& placa = QString())
    {
        filho<QLineEdit>(historico(), "edtPlaca")->setText(placa);
        QTest::mouseClick(filho<QPushButton>(historico(), "btnPesquisar"), Qt::LeftButton);
        return uint16_t(conf->quantidadeComandos() - 1);
    }
    // A notice of the answer to the history's search, made first when none was.
    void daConsulta(const notificacaoVorlak& n)
    {
        if (ticketConsulta < 0)
            ticketConsulta = pesquisar();
        janela->getNotificacaoVorlakOk(uint16_t(ticketConsulta), n);
    }
    int ticketConsulta = -1;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<notificacaoVorlak>("notificacaoVorlak");
    }

    void init()
    {
        conf.reset(new cliConf);
        conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
        janela.reset(new frmNotificacaoVorlak(nullptr, conf.get(), nullptr));
        // A search takes its ticket as the link gives it.
        connect(janela.get(), &frmNotificacaoVorlak::getNotificacaoVorlak, janela.get(),
                [this](QObject* s) { conf->novoComando(377, QVariant(), s); });
        ticketConsulta = -1;
    }

    void cleanup()
    {
        janela.reset();
        conf.reset();
    }

    void forma()
    {
        QCOMPARE(janela->windowTitle(), QString("Notificações"));
        auto* abas = filho<QTabWidget>(janela.get(), "tabWidget");
        QCOMPARE(abas->tabText(0), QString("Notificações"));
        QCOMPARE(abas->tabText(1), QString("Histórico"));
        QCOMPARE(abas->currentIndex(), 0);
        QCOMPARE(tree()->headerItem()->text(2), QString("Data"));
        QCOMPARE(tree()->columnCount(), 3);
        QTreeWidget* h = historico()->getTree();
        QCOMPARE(h->columnCount(), 5);
        QCOMPARE(h->headerItem()->text(3), QString("Concluído por"));
        QCOMPARE(h->headerItem()->text(4), QString::fromUtf8("Concluí\u00ADdo em"));
        QCOMPARE(filho<QPushButton>(pendentes(), "btnConcluirTodos")->text(), QString("Concluir &todos"));
        QCOMPARE(filho<QPushButton>(pendentes(), "btnConcluir")->text(), QString("&Concluir"));
        QVERIFY(!filho<QPushButton>(historico(), "btnConcluir"));
        QVERIFY(!filho<QDateTimeEdit>(pendentes(), "dtInicio"));
    }

    // Groups by type code in arrival order, titles kept, totals counted, rows appended.
    void grupos()
    {
        QSignalSpy conta(janela.get(), &frmNotificacaoVorlak::atualizarNotificacoes);
        janela->insereNotificacaoVorlak(nota(12, 3));
        QCOMPARE(arvore(tree()), QStringList{"DIRECIONADO|Total=1|12"});
        QTreeWidgetItem* g = tree()->topLevelItem(0);
        QVERIFY(g->isExpanded());
        QCOMPARE(g->data(0, Qt::UserRole).toUInt(), 3u);
        const QTreeWidgetItem* n = g->child(0);
        QCOMPARE(n->text(0), QString());
        QCOMPARE(n->toolTip(0), QString("DIRECIONADO"));
        QCOMPARE(n->text(1), QString("ABC1234"));
        QCOMPARE(n->text(2), QString("10-03-2024 14:37:52"));
        QCOMPARE(n->data(0, Qt::UserRole + 1).toUInt(), 3u);
        QCOMPARE(n->data(0, Qt::UserRole + 2).toString(), QString("desc"));

        janela->insereNotificacaoVorlak(nota(20, 4));
        janela->insereNotificacaoVorlak(nota(13, 3, QStringLiteral("XYZ9876"), QStringLiteral("OUTRO TEXTO")));
        QCOMPARE(arvore(tree()), (QStringList{"DIRECIONADO|Total=2|12,13", "RETIRADO|Total=1|20"}));
        QCOMPARE(tree()->topLevelItem(0)->child(1)->toolTip(0), QString("OUTRO TEXTO"));
        QCOMPARE(contagens(conta), (QList<qint64>{1, 1, 1}));
        QVERIFY(tree()->columnWidth(1) > 0);
    }

    void remover_data()
    {
        QTest::addColumn<QList<int32_t>>("ids");
        QTest::addColumn<int32_t>("remocao");
        QTest::addColumn<QStringList>("depois");
        QTest::addColumn<bool>("conta");
        QTest::newRow("ultima do grupo") << QList<int32_t>{12} << -12 << QStringList() << true;
        QTest::newRow("uma de duas") << QList<int32_t>{12, 14} << -12 << QStringList{"DIRECIONADO|Total=1|14"} << true;
        QTest::newRow("nenhuma casa") << QList<int32_t>{12} << -99 << QStringList{"DIRECIONADO|Total=1|12"} << false;
        QTest::newRow("arvore vazia") << QList<int32_t>{} << -12 << QStringList() << false;
        QTest::newRow("repetida: a ultima") << QList<int32_t>{5, 7, 5} << -5 << QStringList{"DIRECIONADO|Total=2|5,7"}
                                            << true;
        QTest::newRow("id zero") << QList<int32_t>{0, 3} << 0 << QStringList{"DIRECIONADO|Total=1|3"} << true;
    }

    // Only a row that leaves lowers the count.
    void remover()
    {
        QFETCH(QList<int32_t>, ids);
        QFETCH(int32_t, remocao);
        QFETCH(QStringList, depois);
        QFETCH(bool, conta);
        for (int32_t id : ids)
            pendentes()->insereNotificacaoVorlak(nota(id, 3, QStringLiteral("P%1").arg(tree()->topLevelItemCount())));
        QSignalSpy spy(janela.get(), &frmNotificacaoVorlak::atualizarNotificacoes);
        janela->removeNotificacaoVorlak(nota(remocao, 0));
        QCOMPARE(arvore(tree()), depois);
        QCOMPARE(contagens(spy), conta ? QList<qint64>{-1} : QList<qint64>{});
    }

    void lista()
    {
        QSignalSpy conta(janela.get(), &frmNotificacaoVorlak::atualizarNotificacoes);
        janela->insereNotificacoesVorlak({});
        QCOMPARE(conta.count(), 0);
        janela->insereNotificacoesVorlak({nota(1, 3), nota(2, 4), nota(3, 3)});
        QCOMPARE(contagens(conta), QList<qint64>{3});
        QCOMPARE(arvore(tree()), (QStringList{"DIRECIONADO|Total=2|1,3", "RETIRADO|Total=1|2"}));
        QVERIFY(tree()->updatesEnabled());
        QVERIFY(tree()->columnWidth(1) > 0);
        // A tree left without updates stays so.
        tree()->setUpdatesEnabled(false);
        pendentes()->insereNotificacoesVorlak({nota(4, 5)});
        QVERIFY(!tree()->updatesEnabled());
    }

    void concluirTodos_data()
    {
        QTest::addColumn<QList<int32_t>>("ids");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QList<uint32_t>>("esperados");
        QTest::newRow("vazia") << QList<int32_t>{} << QString() << QList<uint32_t>{};
        QTest::newRow("nao") << QList<int32_t>{1, 2} << "&Não" << QList<uint32_t>{};
        // Types 3, 4, 3, 3, 4: groups 3 (1, 3, 4) and 4 (2, 5).
        QTest::newRow("sim") << QList<int32_t>{1, 2, 3, 4, 5} << "&Sim" << QList<uint32_t>{4, 3, 1, 5, 2};
    }

    void concluirTodos()
    {
        QFETCH(QList<int32_t>, ids);
        QFETCH(QString, resposta);
        QFETCH(QList<uint32_t>, esperados);
        const QList<uint32_t> tipos{3, 4, 3, 3, 4};
        for (int i = 0; i < ids.size(); ++i)
            janela->insereNotificacaoVorlak(nota(ids.at(i), tipos.at(i)));
        QSignalSpy pedidos(janela.get(), &frmNotificacaoVorlak::concluirNotificacoes);
        ModalBoxes caixas;
        if (!resposta.isEmpty())
            caixas.responder(resposta);
        QTest::mouseClick(filho<QPushButton>(pendentes(), "btnConcluirTodos"), Qt::LeftButton);
        QCOMPARE(enviados(pedidos), esperados);
        QCOMPARE(caixas.quantidade(), ids.isEmpty() ? 0 : 1);
        if (!ids.isEmpty()) {
            QCOMPARE(caixas.ultima().titulo, QString("Concluir todas as notificações"));
            QCOMPARE(caixas.ultima().texto, QString("Concluir todos poderá concluir notificações que não estejam "
                                                    "sendo exibidos. Deseja continuar?"));
            QCOMPARE(caixas.ultima().botoes, (QStringList{"&Sim", "&Não"}));
            QCOMPARE(pedidos.isEmpty() ? nullptr : pedidos.first().at(0).value<QObject*>(),
                     pedidos.isEmpty() ? nullptr : static_cast<QObject*>(pendentes()));
        }
        // Rows leave only with the service's removals.
        QCOMPARE(tree()->topLevelItemCount() > 0, !ids.isEmpty());
    }

    void concluir_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<int>("linha");   // -1: the group row itself; -2: nothing current
        QTest::addColumn<QList<uint32_t>>("esperados");
        QTest::newRow("uma") << 0 << 1 << QList<uint32_t>{9};
        QTest::newRow("id zero") << 0 << 0 << QList<uint32_t>{};
        QTest::newRow("grupo") << 0 << -1 << QList<uint32_t>{8, 9, 0};
        QTest::newRow("sem atual") << 0 << -2 << QList<uint32_t>{};
    }

    // No question is asked.
    void concluir()
    {
        QFETCH(int, grupo);
        QFETCH(int, linha);
        QFETCH(QList<uint32_t>, esperados);
        janela->insereNotificacoesVorlak({nota(0, 3), nota(9, 3), nota(8, 3), nota(30, 4)});
        QTreeWidgetItem* g = tree()->topLevelItem(grupo);
        if (linha == -2)
            tree()->setCurrentItem(nullptr);
        else
            tree()->setCurrentItem(linha < 0 ? g : g->child(linha));
        QSignalSpy pedidos(janela.get(), &frmNotificacaoVorlak::concluirNotificacoes);
        ModalBoxes caixas;
        QTest::mouseClick(filho<QPushButton>(pendentes(), "btnConcluir"), Qt::LeftButton);
        QCOMPARE(enviados(pedidos), esperados);
        QCOMPARE(caixas.quantidade(), 0);
    }

    void detalhes_data()
    {
        QTest::addColumn<bool>("deHistorico");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QList<uint32_t>>("esperados");
        QTest::newRow("concluir") << false << "&Concluir" << QList<uint32_t>{41};
        QTest::newRow("fechar") << false << "&Fechar" << QList<uint32_t>{};
        QTest::newRow("historico") << true << "OK" << QList<uint32_t>{};
    }

    void detalhes()
    {
        QFETCH(bool, deHistorico);
        QFETCH(QString, resposta);
        QFETCH(QList<uint32_t>, esperados);
        const notificacaoVorlak n = nota(41, 3, QStringLiteral("ABC1234"), QString(), QStringLiteral("Sinal Direcionado"));
        if (deHistorico)
            daConsulta(n);
        else
            janela->insereNotificacaoVorlak(n);
        QTreeWidget* t = deHistorico ? historico()->getTree() : tree();
        QSignalSpy pedidos(janela.get(), &frmNotificacaoVorlak::concluirNotificacoes);
        ModalBoxes caixas;
        caixas.responder(resposta);
        // A group row shows nothing.
        emit t->itemDoubleClicked(t->topLevelItem(0), 0);
        QCOMPARE(caixas.quantidade(), 0);
        QTreeWidgetItem* item = t->topLevelItem(0)->child(0);
        emit t->itemDoubleClicked(item, 1);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QString("Sinal Direcionado"));
        QCOMPARE(caixas.ultima().texto, QString("Placa ABC1234 - Sinal Direcionado"));
        const QStringList botoes = deHistorico ? QStringList{"OK"} : QStringList{"&Concluir", "&Fechar"};
        QCOMPARE(caixas.ultima().botoes, botoes);
        QCOMPARE(enviados(pedidos), esperados);
    }

    // The notice's removal pushed while its question is open: "&Concluir" still concludes
    // the notice the question named, and the rows left stay as they are.
    void detalhesRemovidaSobAPergunta()
    {
        janela->insereNotificacaoVorlak(nota(41, 3, QStringLiteral("ABC1234"), QString(), QStringLiteral("Sinal")));
        janela->insereNotificacaoVorlak(nota(42, 3, QStringLiteral("DEF5678"), QString(), QStringLiteral("Sinal")));
        QSignalSpy pedidos(janela.get(), &frmNotificacaoVorlak::concluirNotificacoes);
        ModalBoxes caixas;
        bool removida = false;
        caixas.segurar([&] {
            removida = pendentes()->removeNotificacaoVorlak(nota(-41, 0));
            return true;
        });
        caixas.responder(QStringLiteral("&Concluir"));
        QTreeWidgetItem* item = tree()->topLevelItem(0)->child(0);
        QCOMPARE(item->text(1), QStringLiteral("ABC1234"));
        emit tree()->itemDoubleClicked(item, 1);
        QCOMPARE(caixas.quantidade(), 1);
        QVERIFY(removida);
        QCOMPARE(enviados(pedidos), QList<uint32_t>{41});
        QCOMPARE(arvore(tree()), QStringList{"DIRECIONADO|Total=1|42"});
    }

    // The dates typed in the operator's zone go in service time; the plate as typed.
    void consulta()
    {
        conf->setTimeZone(QTimeZone("America/Manaus"));
        daConsulta(nota(5, 3));
        QSignalSpy pedidos(janela.get(), &frmNotificacaoVorlak::getNotificacaoVorlak);
        QSignalSpy conta(janela.get(), &frmNotificacaoVorlak::atualizarNotificacoes);
        filho<QDateTimeEdit>(historico(), "dtInicio")->setDateTime(QDateTime(QDate(2024, 3, 9), QTime(23, 30)));
        filho<QDateTimeEdit>(historico(), "dtFim")->setDateTime(QDateTime(QDate(2024, 3, 10), QTime(14, 5)));
        filho<QLineEdit>(historico(), "edtPlaca")->setText(QStringLiteral("abc 12"));
        QTest::mouseClick(filho<QPushButton>(historico(), "btnPesquisar"), Qt::LeftButton);
        QCOMPARE(pedidos.count(), 1);
        const QList<QVariant> a = pedidos.first();
        QCOMPARE(a.at(0).value<QObject*>(), static_cast<QObject*>(historico()));
        QCOMPARE(a.at(1).toString(), QString("2024-03-10 00:30"));
        QCOMPARE(a.at(2).toString(), QString("2024-03-10 15:05"));
        QCOMPARE(a.at(3).toString(), QString("abc 12"));
        QCOMPARE(historico()->getTree()->topLevelItemCount(), 0);

        notificacaoVorlak achada(7, 4, "RETIRADO", "Sinal Retirado", "XYZ9876", "10-03-2024 09:00:00",
                                 "10-03-2024 09:10:00", "central");
        janela->getNotificacaoVorlakOk(uint16_t(conf->quantidadeComandos() - 1), achada);
        const QTreeWidgetItem* n = historico()->getTree()->topLevelItem(0)->child(0);
        QCOMPARE(n->text(3), QString("central"));
        QCOMPARE(n->text(4), QString("10-03-2024 09:10:00"));
        QCOMPARE(conta.count(), 0);
        QCOMPARE(tree()->topLevelItemCount(), 0);
    }

    // Two searches before their answers, the answers in either order: the history shows the
    // last search's notices alone, each once, as after a double click on "Pesquisar". Shown
    // again, the window takes no answer of a search made before.
    void consultaMaisRecente_data()
    {
        QTest::addColumn<bool>("duploClique");
        QTest::addColumn<bool>("primeiraPorUltimo");
        QTest::newRow("outra placa") << false << false;
        QTest::newRow("outra placa, a primeira atrasada") << false << true;
        QTest::newRow("duplo clique") << true << false;
        QTest::newRow("duplo clique, a primeira atrasada") << true << true;
    }

    void consultaMaisRecente()
    {
        QFETCH(bool, duploClique);
        QFETCH(bool, primeiraPorUltimo);
        const QString placa = QStringLiteral("HUT5073");
        const QString outra = QStringLiteral("ZZZ9Z99");
        const uint16_t primeira = pesquisar(placa);
        const uint16_t segunda = pesquisar(duploClique ? placa : outra);
        QVERIFY(primeira != segunda);
        const QList<notificacaoVorlak> achadas = {nota(7001, 3, placa), nota(7002, 3, placa)};
        const QList<notificacaoVorlak> daSegunda = duploClique ? achadas : QList<notificacaoVorlak>{nota(7101, 3, outra)};
        const auto responder = [this](uint16_t ticket, const QList<notificacaoVorlak>& notas) {
            for (const notificacaoVorlak& n : notas)
                janela->getNotificacaoVorlakOk(ticket, n);
        };
        if (primeiraPorUltimo) {
            responder(segunda, daSegunda);
            responder(primeira, achadas);
        } else {
            responder(primeira, achadas);
            responder(segunda, daSegunda);
        }
        QTreeWidget* t = historico()->getTree();
        const QStringList esperada{duploClique ? "DIRECIONADO|Total=2|7001,7002" : "DIRECIONADO|Total=1|7101"};
        QCOMPARE(arvore(t), esperada);

        janela->show();
        responder(segunda, daSegunda);
        QCOMPARE(t->topLevelItemCount(), 0);
    }

    // Shown again: the history emptied and its dates back to the last day; the pending tab kept.
    void mostrar_data()
    {
        QTest::addColumn<bool>("comoWidget");
        QTest::newRow("show") << false;
        QTest::newRow("QWidget::show") << true;
    }

    void mostrar()
    {
        QFETCH(bool, comoWidget);
        janela->insereNotificacaoVorlak(nota(1, 3));
        daConsulta(nota(2, 3));
        auto* inicio = filho<QDateTimeEdit>(historico(), "dtInicio");
        auto* fim = filho<QDateTimeEdit>(historico(), "dtFim");
        inicio->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        fim->setDateTime(QDateTime(QDate(2020, 1, 2), QTime(0, 0)));
        const QDateTime relogio = conf->getDataHoraAtual();
        const QDateTime antes(relogio.date(), relogio.time());
        if (comoWidget) {
            QAction acao(nullptr);
            connect(&acao, &QAction::triggered, janela.get(), &QWidget::show);
            acao.trigger();
        } else {
            janela->show();
        }
        QVERIFY(janela->isVisible());
        QCOMPARE(historico()->getTree()->topLevelItemCount(), 0);
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QVERIFY(qAbs(fim->dateTime().secsTo(antes)) < 120);
        QCOMPARE(inicio->dateTime().secsTo(fim->dateTime()), qint64(86400));
        QTest::mouseClick(filho<QPushButton>(janela.get(), "pushOk"), Qt::LeftButton);
        QVERIFY(!janela->isVisible());
    }

    void colunasAoAbrir_data()
    {
        QTest::addColumn<int>("avisos");
        QTest::addColumn<int>("daLista");   // the first ones arrive as the login's list
        QTest::addColumn<bool>("limpar");
        QTest::newRow("1000 avisos") << 1000 << 0 << false;
        QTest::newRow("lista e avisos") << 600 << 400 << false;
        QTest::newRow("poucos") << 7 << 0 << false;
        QTest::newRow("limpa antes de abrir") << 300 << 0 << true;
    }

    // Opened after the notices came in hidden, the window shows the same rows and the same
    // column widths as one whose columns were resized after every notice.
    void colunasAoAbrir()
    {
        QFETCH(int, avisos);
        QFETCH(int, daLista);
        QFETCH(bool, limpar);
        frmNotificacaoVorlak referencia(nullptr, conf.get(), nullptr);
        QTreeWidget* ref = referencia.getFrameNotificacoes()->getTree();
        auto redimensionar = [ref] {
            for (int c = 0; c < ref->columnCount(); ++c)
                ref->resizeColumnToContents(c);
        };
        QList<notificacaoVorlak> lista;
        for (int i = 0; i < daLista; ++i)
            lista << notaVariada(i, avisos);
        if (!lista.isEmpty()) {
            janela->insereNotificacoesVorlak(lista);
            referencia.insereNotificacoesVorlak(lista);
            redimensionar();
        }
        for (int i = daLista; i < avisos; ++i) {
            janela->insereNotificacaoVorlak(notaVariada(i, avisos));
            referencia.insereNotificacaoVorlak(notaVariada(i, avisos));
            redimensionar();
        }
        if (limpar) {
            janela->clearNotificacoes();
            referencia.clearNotificacoes();
        }
        const QList<int> antigas = larguras(ref);
        // Hidden, the columns wait for the window to open.
        if (!limpar)
            QVERIFY(larguras(tree()) != antigas);

        janela->show();
        referencia.show();
        QCOMPARE(linhas(tree()), linhas(ref));
        QCOMPARE(tree()->topLevelItemCount() > 0, !limpar);
        QCOMPARE(larguras(tree()), larguras(ref));
        // The last column fills the tree; the others keep the widths of the hidden resizes.
        QCOMPARE(larguras(tree()).mid(0, tree()->columnCount() - 1), antigas.mid(0, tree()->columnCount() - 1));
    }

    void colunasVisivel_data()
    {
        QTest::addColumn<bool>("deHistorico");
        QTest::newRow("pendentes") << false;
        QTest::newRow("historico") << true;
    }

    // Open, the tree still fits its columns to each notice that arrives.
    void colunasVisivel()
    {
        QFETCH(bool, deHistorico);
        janela->show();
        filho<QTabWidget>(janela.get(), "tabWidget")->setCurrentIndex(deHistorico ? 1 : 0);
        QTreeWidget* t = deHistorico ? historico()->getTree() : tree();
        auto inserir = [&](const notificacaoVorlak& n) {
            if (deHistorico)
                daConsulta(n);
            else
                janela->insereNotificacaoVorlak(n);
        };
        for (int i = 0; i < 20; ++i)
            inserir(nota(i + 1, 3, QStringLiteral("P%1").arg(i)));
        QTRY_COMPARE(larguras(t), largurasAjustadas(t));
        const int antes = t->columnWidth(1);
        inserir(nota(30, 3, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW")));
        inserir(nota(31, 7, QStringLiteral("XYZ"), QStringLiteral("Tipo de aviso com um nome comprido")));
        QTRY_VERIFY(t->columnWidth(1) > antes);
        QCOMPARE(larguras(t), largurasAjustadas(t));
    }

    // The pending tab behind the history: its columns fit when it comes to the front.
    void colunasAoTrocarAba()
    {
        janela->show();
        auto* abas = filho<QTabWidget>(janela.get(), "tabWidget");
        abas->setCurrentIndex(1);
        janela->insereNotificacaoVorlak(nota(1, 3, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW")));
        const QList<int> atras = larguras(tree());
        abas->setCurrentIndex(0);
        QCOMPARE(larguras(tree()), largurasAjustadas(tree()));
        QVERIFY(larguras(tree()) != atras);
    }

    // Open, a notice grows at once the columns its row needs and no other: a column the
    // operator widened keeps its width. A notice that leaves narrows the columns it held;
    // one that held none changes none. Behind the other tab, the columns wait and fit as the
    // tab comes back, notices gone included.
    void colunasSoCrescem()
    {
        janela->show();
        auto* abas = filho<QTabWidget>(janela.get(), "tabWidget");
        for (int i = 0; i < 30; ++i)
            janela->insereNotificacaoVorlak(nota(i + 1, 3 + i % 2, QStringLiteral("P%1").arg(i)));
        QCOMPARE(larguras(tree()), largurasAjustadas(tree()));
        const QList<int> ajustadas = larguras(tree());
        tree()->setColumnWidth(0, ajustadas.at(0) + 60);
        janela->insereNotificacaoVorlak(nota(100, 3, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW")));
        QCOMPARE(tree()->columnWidth(0), ajustadas.at(0) + 60);
        QVERIFY(tree()->columnWidth(1) > ajustadas.at(1));
        QCOMPARE(tree()->columnWidth(1), largurasAjustadas(tree()).at(1));
        QCOMPARE(pendentes()->larguraAjustada(1), tree()->columnWidth(1));

        const QList<int> crescidas = larguras(tree());
        janela->removeNotificacaoVorlak(nota(-5, 0));
        QCOMPARE(larguras(tree()), crescidas);
        janela->removeNotificacaoVorlak(nota(-100, 0));
        QVERIFY(tree()->columnWidth(1) < crescidas.at(1));
        QCOMPARE(tree()->columnWidth(1), largurasAjustadas(tree()).at(1));
        QCOMPARE(tree()->columnWidth(0), ajustadas.at(0) + 60);

        abas->setCurrentIndex(1);
        const QList<int> antes = larguras(tree());
        janela->insereNotificacaoVorlak(
            nota(200, 9, QStringLiteral("P200"), QStringLiteral("Um tipo de aviso de nome muito comprido")));
        QCOMPARE(larguras(tree()), antes);
        abas->setCurrentIndex(0);
        QCOMPARE(larguras(tree()), largurasAjustadas(tree()));
        const int comTipoLongo = tree()->columnWidth(0);
        QVERIFY(comTipoLongo > ajustadas.at(0) + 60);
        abas->setCurrentIndex(1);
        janela->removeNotificacaoVorlak(nota(-200, 0));
        QCOMPARE(tree()->columnWidth(0), comTipoLongo);
        abas->setCurrentIndex(0);
        QCOMPARE(larguras(tree()), largurasAjustadas(tree()));
        QVERIFY(tree()->columnWidth(0) < comTipoLongo);
    }

    // After a list the rows are measured a slice at a time; notices that come and go
    // meanwhile, the widest among them, are counted where they stand, and the columns end
    // fitted to the rows left.
    void colunasAposLista()
    {
        janela->show();
        QList<notificacaoVorlak> lista;
        for (int i = 0; i < 600; ++i)
            lista << notaVariada(i, 600);
        janela->insereNotificacoesVorlak(lista);
        QCOMPARE(larguras(tree()), largurasAjustadas(tree()));
        const QList<int> antes = larguras(tree());
        for (int k = 0; k < 6; ++k) {
            janela->removeNotificacaoVorlak(nota(-(k * 97 + 3), 0));
            janela->insereNotificacaoVorlak(nota(1000 + k, 2 + k % 3, QStringLiteral("N%1").arg(k)));
            if (k == 2)
                janela->removeNotificacaoVorlak(nota(-301, 0));
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(larguras(tree()), largurasAjustadas(tree()));
        QVERIFY(tree()->columnWidth(0) < antes.at(0));
        QVERIFY(tree()->columnWidth(1) < antes.at(1));
        const QList<int> ajustadas = largurasAjustadas(tree());
        for (int c = 0; c + 1 < tree()->columnCount(); ++c)
            QCOMPARE(pendentes()->larguraAjustada(c), ajustadas.at(c));
        // Closing and opening a group takes its notices out of the fitting and back.
        QTreeWidgetItem* grupo = tree()->topLevelItem(0);
        grupo->setExpanded(false);
        QCOMPARE(larguras(tree()), largurasAjustadas(tree()));
        grupo->setExpanded(true);
        QCOMPARE(larguras(tree()), largurasAjustadas(tree()));
    }

    void rajada_data()
    {
        QTest::addColumn<int>("largura");
        QTest::newRow("larga") << 900;
        // The columns pass the tree's width: the last one is not stretched.
        QTest::newRow("estreita") << 260;
    }

    // Open, notices that come and go in a burst, painted together, leave the rows of the
    // same notices taken one by one and the columns fitted to them; the tree paints again.
    // Widened, the last column fills the tree and keeps filling it as notices come.
    void rajada()
    {
        QFETCH(int, largura);
        frmNotificacaoVorlak umAUm(nullptr, conf.get(), nullptr);
        QTreeWidget* ref = umAUm.getFrameNotificacoes()->getTree();
        for (frmNotificacaoVorlak* j : {janela.get(), &umAUm}) {
            j->resize(largura, 400);
            j->show();
        }
        constexpr int total = 60;
        auto passar = [](frmNotificacaoVorlak* j, int i) {
            if (i % 7 == 6)
                j->removeNotificacaoVorlak(nota(-(i - 3), 0));
            else
                j->insereNotificacaoVorlak(notaVariada(i, total));
        };
        for (int i = 0; i < total; ++i)
            passar(janela.get(), i);
        for (int i = 0; i < total; ++i) {
            passar(&umAUm, i);
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(tree()->viewport()->updatesEnabled() && tree()->header()->updatesEnabled());
        QTRY_VERIFY(ref->viewport()->updatesEnabled());
        QCOMPARE(linhas(tree()), linhas(ref));
        // 52 notices came, 8 left, the widest among them.
        QCOMPARE(linhas(tree()).size(), 44 + tree()->topLevelItemCount());
        QCOMPARE(larguras(tree()), largurasAjustadas(tree()));
        QCOMPARE(larguras(tree()), larguras(ref));
        QHeaderView* h = tree()->header();
        const int ultima = tree()->columnCount() - 1;
        if (largura < 400) {
            QVERIFY(h->length() > h->viewport()->width());
            QCOMPARE(tree()->columnWidth(ultima), pendentes()->larguraAjustada(ultima));
            janela->resize(1200, 400);
        }
        QTRY_COMPARE(h->length(), h->viewport()->width());
        const int cheia = tree()->columnWidth(ultima);
        QVERIFY(cheia > pendentes()->larguraAjustada(ultima));
        for (int i = 0; i < 5; ++i)
            janela->insereNotificacaoVorlak(nota(500 + i, 2, QStringLiteral("P%1").arg(i)));
        QTRY_VERIFY(tree()->viewport()->updatesEnabled());
        QCOMPARE(tree()->columnWidth(ultima), cheia);
        QCOMPARE(h->length(), h->viewport()->width());
    }

    void limpar()
    {
        janela->insereNotificacaoVorlak(nota(1, 3));
        daConsulta(nota(2, 3));
        janela->clearNotificacoes();
        QCOMPARE(tree()->topLevelItemCount(), 0);
        QCOMPARE(historico()->getTree()->topLevelItemCount(), 0);
    }

    // The service's type text and description go through the frame's catalogue; a text it
    // lacks shows as sent, accents included.
    void traducao()
    {
        Catalogo catalogo;
        QCoreApplication::installTranslator(&catalogo);
        janela->insereNotificacaoVorlak(
            nota(1, 3, QStringLiteral("ABC1234"), QStringLiteral("DIRECIONADO"), QStringLiteral("Sinal Direcionado")));
        janela->insereNotificacaoVorlak(
            nota(2, 8, QStringLiteral("ABC1234"), QStringLiteral("Veículo parado"), QStringLiteral("Pânico")));
        QCoreApplication::removeTranslator(&catalogo);
        const QTreeWidgetItem* g = tree()->topLevelItem(0);
        QCOMPARE(g->text(0), QString("DIRECTED"));
        QCOMPARE(g->child(0)->toolTip(0), QString("DIRECTED"));
        QCOMPARE(g->child(0)->data(0, Qt::UserRole + 2).toString(), QString("Signal directed"));
        const QTreeWidgetItem* outro = tree()->topLevelItem(1);
        QCOMPARE(outro->text(0), QString("Veículo parado"));
        QCOMPARE(outro->child(0)->data(0, Qt::UserRole + 2).toString(), QString("Pânico"));
    }
};

QTEST_MAIN(tst_frmnotificacaovorlak)
#include "tst_frmnotificacaovorlak.moc"
