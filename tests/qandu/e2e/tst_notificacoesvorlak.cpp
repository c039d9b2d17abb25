// The notices window against the test service: the pending list of the login and the
// count it gives, pushed notices and removals, concluding all of them (one 384 per row, in
// order, the rows leaving with the service's removals), a refused conclusion, the history
// query in service time, and a login in administrator mode.
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeZone>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "admin/frmnotificacaovorlak.h"
#include "admin_ligacao.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::NotificacaoFrota;
using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

NotificacaoFrota notificacao(qint32 id, qint32 tipo, const QString& placa, const QString& data,
                             const QString& conclusao = QString())
{
    NotificacaoFrota n;
    n.id = id;
    n.idTipo = tipo;
    n.tipo = tipo == 1 ? QStringLiteral("DIRECIONADO") : QStringLiteral("RETIRADO");
    n.descricao = tipo == 1 ? QStringLiteral("Sinal Direcionado") : QStringLiteral("Sinal Retirado");
    n.placa = placa;
    n.dataHora = data;
    n.dataConclusao = conclusao;
    if (!conclusao.isEmpty())
        n.loginConclusao = QStringLiteral("central");
    return n;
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

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmNotificacaoVorlak> janela;
    qint64 contagem = 0;

    // Three open notices (types 1, 2, 1) and one concluded; the window wired as the main
    // window wires it before the login.
    bool iniciar(const QString& fuso = QStringLiteral("America/Sao_Paulo"), bool administrador = false)
    {
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setVeiculos(6);
        servico.setSemente(3);
        testservice::Frota f = servico.frota();
        f.notificacoes = {notificacao(7001, 1, "AAA1111", "10-03-2024 12:00:00"),
                          notificacao(7002, 2, "BBB2222", "10-03-2024 12:30:00"),
                          notificacao(7003, 1, "CCC3333", "10-03-2024 13:00:00"),
                          notificacao(7004, 2, "DDD4444", "08-03-2024 09:00:00", "08-03-2024 09:10:00")};
        f.proximaNotificacao = 7005;
        servico.setFrota(f);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        estacao->conf.setTimeZone(QTimeZone(fuso.toLatin1()));
        estacao->conf.setLoginAdministrador(administrador);
        janela.reset(new frmNotificacaoVorlak(nullptr, &estacao->conf, &estacao->principal));
        comandos* c = &estacao->cmd;
        tcpClient* t = &estacao->principal;
        QObject::connect(c, &comandos::insereNotificacaoVorlak, janela.get(), &frmNotificacaoVorlak::insereNotificacaoVorlak);
        QObject::connect(c, &comandos::insereNotificacoesVorlak, janela.get(),
                         &frmNotificacaoVorlak::insereNotificacoesVorlak);
        QObject::connect(c, &comandos::removeNotificacaoVorlak, janela.get(), &frmNotificacaoVorlak::removeNotificacaoVorlak);
        QObject::connect(c, &comandos::getNotificacaoVorlakOk, janela.get(), &frmNotificacaoVorlak::getNotificacaoVorlakOk);
        QObject::connect(janela.get(), &frmNotificacaoVorlak::getNotificacaoVorlak, t, &tcpClient::getNotificacaoVorlak);
        QObject::connect(janela.get(), &frmNotificacaoVorlak::concluirNotificacoes, t, &tcpClient::concluirNotificacoes);
        QObject::connect(janela.get(), &frmNotificacaoVorlak::atualizarNotificacoes, janela.get(),
                         [this](uint32_t cont) { contagem += static_cast<int32_t>(cont); });
        if (!estacao->logar(LOGIN, SENHA) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        return servico.esperarConexao(TipoConexao::Eventos, 10000);
    }

    QTreeWidget* pendentes() const { return janela->getFrameNotificacoes()->getTree(); }
    QTreeWidget* historico() const { return janela->getFrameHistorico()->getTree(); }
    template <typename T>
    T* filho(QObject* o, const char* nome) const
    {
        return o->findChild<T*>(QLatin1String(nome));
    }
    int linhas(QTreeWidget* t) const
    {
        int n = 0;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            n += t->topLevelItem(i)->childCount();
        return n;
    }
    bool esperar(const std::function<bool()>& condicao, int ms = 10000) { return estacao->esperar(condicao, ms); }
};

} // namespace

class tst_notificacoesvorlak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    // The login's list raises the count by three; a pushed notice of a new type makes its
    // group, its removal takes row and group; a removal matching nothing leaves the count.
    void listaEEventos()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.esperar([&] { return s.linhas(s.pendentes()) == 3; }));
        QCOMPARE(s.contagem, qint64(3));
        QCOMPARE(arvore(s.pendentes()), (QStringList{"DIRECIONADO|Total=2|7001,7003", "RETIRADO|Total=1|7002"}));
        // List dates arrive in service time and show in the operator's zone (the same here).
        QCOMPARE(s.pendentes()->topLevelItem(0)->child(0)->text(2), QString("10-03-2024 12:00:00"));

        NotificacaoFrota n;
        n.id = 12;
        n.idTipo = 3;
        n.tipo = QStringLiteral("DIRECIONADO");
        n.descricao = QStringLiteral("desc");
        n.placa = QStringLiteral("ABC1234");
        n.dataHora = QStringLiteral("2024-03-10 14:37:52");
        QVERIFY(s.servico.enviarNotificacao(n) >= 0);
        QVERIFY(s.esperar([&] { return s.pendentes()->topLevelItemCount() == 3; }));
        QCOMPARE(arvore(s.pendentes()).last(), QString("DIRECIONADO|Total=1|12"));
        QCOMPARE(s.pendentes()->topLevelItem(2)->child(0)->text(2), QString("2024-03-10 14:37:52"));
        QCOMPARE(s.contagem, qint64(4));

        n.id = -12;
        QVERIFY(s.servico.enviarNotificacao(n) >= 0);
        QVERIFY(s.esperar([&] { return s.pendentes()->topLevelItemCount() == 2; }));
        QCOMPARE(s.contagem, qint64(3));
        QVERIFY(s.servico.enviarNotificacao(n) >= 0);
        QVERIFY(s.servico.esperarRespostasEventos(10000));
        QCOMPARE(s.contagem, qint64(3));
        QCOMPARE(s.linhas(s.pendentes()), 3);
    }

    // "Concluir &todos", "&Sim": one 384 per row, group by group, last row first; the rows
    // leave as the service pushes their removals.
    void concluirTodos()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.esperar([&] { return s.linhas(s.pendentes()) == 3; }));
        NotificacaoFrota n = notificacao(12, 3, "ABC1234", "10-03-2024 14:37:52");
        QVERIFY(s.servico.enviarNotificacao(n) >= 0);
        QVERIFY(s.esperar([&] { return s.linhas(s.pendentes()) == 4; }));
        s.servico.limparQuadros();
        QSignalSpy aceitos(&s.estacao->cmd, &comandos::comandoAceito);

        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(s.filho<QPushButton>(s.janela.get(), "btnConcluirTodos"), Qt::LeftButton);
        QCOMPARE(caixas.quantidade(), 1);
        QVERIFY(s.esperar([&] { return s.servico.quadros('C', 384).size() == 4; }));
        QList<quint32> ids;
        Quadro doze;
        for (const Quadro& q : s.servico.quadros('C', 384)) {
            QCOMPARE(q.tipoConexao, TipoConexao::Principal);
            ids << q.bloco.lerU32(0);
            if (ids.last() == 12)
                doze = q;
        }
        QCOMPARE(ids, (QList<quint32>{7003, 7001, 7002, 12}));
        QCOMPARE(doze.bruto.toHex(' '), quadroHex("43 80 01 tt tt 01 00 04 00 0C 00 00 00", doze.ticket).toHex(' '));

        QVERIFY(s.esperar([&] { return s.pendentes()->topLevelItemCount() == 0; }));
        QVERIFY(s.esperar([&] { return aceitos.count() == 4; }));
        QCOMPARE(aceitos.first().at(0).value<uint16_t>(), uint16_t(384));
        QCOMPARE(s.contagem, qint64(0));
    }

    // A refused conclusion leaves its row; the next one goes through.
    void recusa()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.esperar([&] { return s.linhas(s.pendentes()) == 3; }));
        s.servico.enfileirarResposta(384, testservice::Resposta::nack(QStringLiteral("Notificação já concluída.")));
        QSignalSpy recusas(&s.estacao->cmd, &comandos::comandoRecusado);
        QTreeWidget* t = s.pendentes();
        auto concluir = [&](int grupo, int linha) {
            t->setCurrentItem(t->topLevelItem(grupo)->child(linha));
            QTest::mouseClick(s.filho<QPushButton>(s.janela.get(), "btnConcluir"), Qt::LeftButton);
        };
        concluir(1, 0);   // 7002, refused
        QVERIFY(recusas.wait(10000));
        QCOMPARE(recusas.first().at(0).value<uint16_t>(), uint16_t(384));
        QCOMPARE(recusas.first().at(2).toString(), QString("Notificação já concluída."));
        concluir(0, 0);   // 7001
        QVERIFY(s.esperar([&] { return s.linhas(t) == 2; }));
        QCOMPARE(arvore(t), (QStringList{"DIRECIONADO|Total=1|7003", "RETIRADO|Total=1|7002"}));
        QCOMPARE(s.contagem, qint64(2));
    }

    // With the operator in another zone, 377 carries the dates in service time; the answer
    // shows its dates in the operator's zone, with who concluded and when.
    void historico()
    {
        Sessao s;
        QVERIFY(s.iniciar(QStringLiteral("America/Manaus")));
        s.janela->show();
        s.filho<QDateTimeEdit>(s.janela.get(), "dtInicio")->setDateTime(QDateTime(QDate(2024, 3, 7), QTime(23, 30)));
        s.filho<QDateTimeEdit>(s.janela.get(), "dtFim")->setDateTime(QDateTime(QDate(2024, 3, 9), QTime(14, 5)));
        s.servico.limparQuadros();
        QTest::mouseClick(s.filho<QPushButton>(s.janela.get(), "btnPesquisar"), Qt::LeftButton);
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 377, 10000, &q));
        QCOMPARE(q.bruto.toHex(' '),
                 quadroHex("43 79 01 tt tt 03 00 10 00 \"2024-03-08 00:30\" 01 10 00 \"2024-03-09 15:05\" 02 00 00",
                           q.ticket)
                     .toHex(' '));
        QVERIFY(s.esperar([&] { return s.linhas(s.historico()) == 1; }));
        const QTreeWidgetItem* n = s.historico()->topLevelItem(0)->child(0);
        QCOMPARE(n->text(1), QString("DDD4444"));
        QCOMPARE(n->text(2), QString("08-03-2024 08:00:00"));
        QCOMPARE(n->text(3), QString("central"));
        QCOMPARE(n->text(4), QString("08-03-2024 08:10:00"));
        QCOMPARE(s.contagem, qint64(3));
        s.janela->hide();
    }

    // Two searches whose answers the service holds, then gives together: the history shows
    // the second search's notices alone, each once (a double click on "Pesquisar" too).
    void historicoDuasConsultas_data()
    {
        QTest::addColumn<QString>("segunda");
        QTest::addColumn<QStringList>("esperada");
        QTest::newRow("outra placa") << "BBB2222" << QStringList{"RETIRADO|Total=1|7002"};
        QTest::newRow("duplo clique") << "AAA1111" << QStringList{"DIRECIONADO|Total=1|7001"};
    }

    void historicoDuasConsultas()
    {
        QFETCH(QString, segunda);
        QFETCH(QStringList, esperada);
        Sessao s;
        QVERIFY(s.iniciar());
        s.janela->show();
        s.filho<QDateTimeEdit>(s.janela.get(), "dtInicio")->setDateTime(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        s.filho<QDateTimeEdit>(s.janela.get(), "dtFim")->setDateTime(QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
        QSignalSpy achadas(&s.estacao->cmd, &comandos::getNotificacaoVorlakOk);
        s.servico.reter(377);
        for (const QString& placa : {QStringLiteral("AAA1111"), segunda}) {
            s.filho<QLineEdit>(s.janela.get(), "edtPlaca")->setText(placa);
            QTest::mouseClick(s.filho<QPushButton>(s.janela.get(), "btnPesquisar"), Qt::LeftButton);
        }
        QVERIFY(s.esperar([&] { return s.servico.retidas(377) == 2; }));
        QCOMPARE(s.servico.liberar(377), 2);
        QVERIFY(s.esperar([&] { return achadas.count() == 2; }));
        QCOMPARE(arvore(s.historico()), esperada);
        s.janela->hide();
    }

    // Administrator mode: no list, pushed notices dropped, the count stays at zero.
    void administrador()
    {
        Sessao s;
        QVERIFY(s.iniciar(QStringLiteral("America/Sao_Paulo"), true));
        QVERIFY(s.servico.enviarNotificacao(notificacao(12, 3, "ABC1234", "10-03-2024 14:37:52")) >= 0);
        QVERIFY(s.servico.esperarRespostasEventos(10000));
        QCOMPARE(s.pendentes()->topLevelItemCount(), 0);
        QCOMPARE(s.contagem, qint64(0));
    }
};

QTEST_MAIN(tst_notificacoesvorlak)
#include "tst_notificacoesvorlak.moc"
