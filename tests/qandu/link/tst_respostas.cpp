// The answer slots of the client state: the rules, keypad messages, inhibited devices
// and drivers they store, who they act for, and the answers they refuse because the
// ticket's pending request is of another kind or no longer there.
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

#include "cache/dados.h"
#include "state/cliconf.h"
#include "modalboxes.h"

namespace {

using SlotInsercao = void (cliConf::*)(uint32_t, uint16_t);
using SlotTicket = void (cliConf::*)(uint16_t);
using SlotMensagens = void (cliConf::*)(uint16_t, QStringList);
using SlotQualquer = std::function<void(cliConf*, uint16_t)>;

QVariantList regra(uint32_t eveoid, const QString& evento, const QString& acao)
{
    return QVariantList{eveoid, evento, acao};
}

} // namespace

Q_DECLARE_METATYPE(SlotInsercao)
Q_DECLARE_METATYPE(SlotTicket)
Q_DECLARE_METATYPE(SlotMensagens)
Q_DECLARE_METATYPE(SlotQualquer)

class tst_respostas : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    QObject janela;

    QSqlQuery sql(const QString& texto, const QVariantList& valores = {})
    {
        QSqlQuery q(conf->getBd()->getDb());
        if (!q.prepare(texto))
            qWarning("%s", qPrintable(q.lastError().text()));
        for (const QVariant& v : valores)
            q.addBindValue(v);
        if (!q.exec())
            qWarning("%s | %s", qPrintable(q.lastError().text()), qPrintable(texto));
        return q;
    }

    int contar(const QString& texto, const QVariantList& valores = {})
    {
        QSqlQuery q = sql(texto, valores);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // eveevento, eveacao, evelogin, evetpequipamento, evetimezone of the rule; empty when absent.
    QStringList lerRegra(uint32_t eveoid)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT eveevento, eveacao, evelogin, evetpequipamento, evetimezone "
                                         "FROM evento WHERE eveoid = ?"),
                          {eveoid});
        if (!q.next())
            return {};
        QStringList r;
        for (int i = 0; i < 5; ++i)
            r << q.value(i).toString();
        return r;
    }

    QList<uint32_t> associados(uint32_t eveoid)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT evvveioid FROM evento_veiculo WHERE evveveoid = ? ORDER BY evvveioid"),
                          {eveoid});
        QList<uint32_t> r;
        while (q.next())
            r << q.value(0).toUInt();
        return r;
    }

    QStringList mensagens(int tipo)
    {
        QSqlQuery q = sql(QStringLiteral("SELECT mentmensagem FROM mensagem_teclado WHERE menttipo = ? ORDER BY rowid"),
                          {tipo});
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    void semearRegra(uint32_t eveoid, const QList<uint32_t>& veiculos)
    {
        conf->insEvento(eveoid, QStringLiteral("antigo"), QStringLiteral("antiga"), QStringLiteral("outro"), 1,
                        QStringLiteral("America/Sao_Paulo"));
        for (uint32_t v : veiculos)
            conf->insEvento_veiculo(eveoid, v);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    }

    void init()
    {
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        conf->setLogin(QStringLiteral("operador"));
    }

    void cleanup() { conf.reset(); }

    // ---------------------------------------------------------------- rules

    void regraInserida_data()
    {
        QTest::addColumn<SlotInsercao>("slot");
        QTest::addColumn<uint>("codigo");
        QTest::addColumn<int>("equipamento");
        QTest::newRow("generico") << &cliConf::inserirEventoOk << 17u << 1;
        QTest::newRow("dlv") << &cliConf::inserirEventoDlvOk << 275u << 4;
        QTest::newRow("vuzer pelo slot dlv") << &cliConf::inserirEventoDlvOk << 281u << 7;
        QTest::newRow("horvalinta") << &cliConf::inserirEventoHorvalintaOk << 324u << 8;
        QTest::newRow("melqurda light") << &cliConf::inserirEventoMelqurdaLightOk << 330u << 9;
        QTest::newRow("vorlak caminhoneiro") << &cliConf::inserirEventoVorlakCaminhoneiroOk << 339u << 10;
    }

    void regraInserida()
    {
        QFETCH(SlotInsercao, slot);
        QFETCH(uint, codigo);
        QFETCH(int, equipamento);
        QSignalSpy recarga(conf.get(), &cliConf::carregaEventos);
        // The request remembers the login of its time; the rule takes the current one.
        const uint16_t t = conf->novoComando(codigo, QVariantList{QStringLiteral("1 E 1"), QStringLiteral("2 S 1"),
                                                                  QStringLiteral("antigo")},
                                             &janela);
        (conf.get()->*slot)(321, t);
        QCOMPARE(lerRegra(321), (QStringList{QStringLiteral("1 E 1"), QStringLiteral("2 S 1"),
                                             QStringLiteral("operador"), QString::number(equipamento),
                                             QStringLiteral("America/Sao_Paulo")}));
        QCOMPARE(recarga.size(), 1);
    }

    void regraAtualizada_data()
    {
        QTest::addColumn<SlotTicket>("slot");
        QTest::addColumn<uint>("codigo");
        QTest::addColumn<int>("equipamento");
        QTest::newRow("generico") << &cliConf::atualizarEventoOk << 19u << 1;
        QTest::newRow("qb900 pelo slot generico") << &cliConf::atualizarEventoOk << 149u << 2;
        QTest::newRow("dlv") << &cliConf::atualizarEventoDlvOk << 277u << 4;
        QTest::newRow("vuzer pelo slot dlv") << &cliConf::atualizarEventoDlvOk << 283u << 7;
        QTest::newRow("horvalinta") << &cliConf::atualizarEventoHorvalintaOk << 326u << 8;
        QTest::newRow("melqurda light") << &cliConf::atualizarEventoMelqurdaLightOk << 332u << 9;
        QTest::newRow("vorlak caminhoneiro") << &cliConf::atualizarEventoVorlakCaminhoneiroOk << 341u << 10;
    }

    // The texts of the request replace the cached ones; the associations stay.
    void regraAtualizada()
    {
        QFETCH(SlotTicket, slot);
        QFETCH(uint, codigo);
        QFETCH(int, equipamento);
        semearRegra(40, {7, 8});
        QSignalSpy recarga(conf.get(), &cliConf::carregaEventos);
        const uint16_t t = conf->novoComando(codigo, regra(40, QStringLiteral("novo"), QStringLiteral("nova")), &janela);
        (conf.get()->*slot)(t);
        QCOMPARE(lerRegra(40), (QStringList{QStringLiteral("novo"), QStringLiteral("nova"), QStringLiteral("operador"),
                                            QString::number(equipamento), QStringLiteral("America/Sao_Paulo")}));
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM evento WHERE eveoid = 40")), 1);
        QCOMPARE(associados(40), (QList<uint32_t>{7, 8}));
        QCOMPARE(recarga.size(), 1);
    }

    void regraExcluida_data()
    {
        QTest::addColumn<SlotTicket>("slot");
        QTest::newRow("generico") << &cliConf::excluirEventoOk;
        QTest::newRow("dlv") << &cliConf::excluirEventoDlvOk;
    }

    void regraExcluida()
    {
        QFETCH(SlotTicket, slot);
        semearRegra(50, {3});
        semearRegra(51, {});
        QSignalSpy recarga(conf.get(), &cliConf::carregaEventos);
        const uint16_t t = conf->novoComando(18, QVariantList{50u}, &janela);
        (conf.get()->*slot)(t);
        QVERIFY(lerRegra(50).isEmpty());
        QVERIFY(!lerRegra(51).isEmpty());
        QCOMPARE(associados(50), QList<uint32_t>{3});
        QCOMPARE(recarga.size(), 1);
    }

    void regraAssociada_data()
    {
        QTest::addColumn<SlotTicket>("slot");
        QTest::addColumn<uint>("codigo");
        QTest::addColumn<QVariantList>("pedido");
        QTest::addColumn<QList<uint32_t>>("esperado");
        const QVariantList tres{60u, 9u, 2u, 5u};
        QTest::newRow("generico, tres veiculos") << &cliConf::associarEventoVeiculoOk << 20u << tres
                                                 << QList<uint32_t>{2, 5, 9};
        QTest::newRow("dlv, tres veiculos") << &cliConf::associarEventoVeiculoDlvOk << 278u << tres
                                            << QList<uint32_t>{2, 5, 9};
        QTest::newRow("melqurda light pelo slot dlv") << &cliConf::associarEventoVeiculoDlvOk << 333u << tres
                                                      << QList<uint32_t>{2, 5, 9};
        QTest::newRow("vorlak caminhoneiro pelo slot dlv") << &cliConf::associarEventoVeiculoDlvOk << 342u << tres
                                                           << QList<uint32_t>{2, 5, 9};
        QTest::newRow("nenhum veiculo") << &cliConf::associarEventoVeiculoOk << 20u << QVariantList{60u}
                                        << QList<uint32_t>{};
    }

    // The request's vehicles replace whatever the rule had; other rules keep theirs.
    void regraAssociada()
    {
        QFETCH(SlotTicket, slot);
        QFETCH(uint, codigo);
        QFETCH(QVariantList, pedido);
        QFETCH(QList<uint32_t>, esperado);
        semearRegra(60, {1, 2, 4});
        semearRegra(61, {1});
        QSignalSpy recarga(conf.get(), &cliConf::carregaEventos);
        (conf.get()->*slot)(conf->novoComando(codigo, pedido, &janela));
        QCOMPARE(associados(60), esperado);
        QCOMPARE(associados(61), QList<uint32_t>{1});
        QCOMPARE(recarga.size(), 0);
    }

    // ---------------------------------------------------------------- refused answers

    void respostaDescartada_data()
    {
        QTest::addColumn<SlotQualquer>("slot");
        QTest::addColumn<uint>("codigo");
        QTest::addColumn<QVariant>("dadosPedido");
        QTest::addColumn<bool>("ticketValido");

        using F = SlotQualquer;
        const F inserir = [](cliConf* c, uint16_t t) { c->inserirEventoOk(70, t); };
        const F atualizar = [](cliConf* c, uint16_t t) { c->atualizarEventoOk(t); };
        const F excluir = [](cliConf* c, uint16_t t) { c->excluirEventoOk(t); };
        const F associar = [](cliConf* c, uint16_t t) { c->associarEventoVeiculoOk(t); };
        const QVariant lista = QVariantList{70u, QStringLiteral("x"), QStringLiteral("y")};

        // A ticket reissued after the list was emptied now belongs to another request.
        QTest::newRow("insercao com pedido de mensagens") << inserir << 79u << lista << true;
        QTest::newRow("insercao com pedido de atualizacao") << inserir << 19u << lista << true;
        QTest::newRow("atualizacao com pedido de insercao") << atualizar << 17u << lista << true;
        QTest::newRow("atualizacao com keep-alive") << atualizar << 0u << QVariant() << true;
        QTest::newRow("exclusao com pedido de associacao") << excluir << 20u << lista << true;
        QTest::newRow("associacao com pedido de exclusao") << associar << 18u << lista << true;
        QTest::newRow("insercao, ticket nunca emitido") << inserir << 17u << lista << false;
        QTest::newRow("associacao, ticket nunca emitido") << associar << 20u << lista << false;
        // Requests of the right kind whose context lacks what the slot reads.
        QTest::newRow("insercao sem textos") << inserir << 17u << QVariant(QVariantList{QStringLiteral("x")}) << true;
        QTest::newRow("atualizacao sem acao") << atualizar << 19u << QVariant(QVariantList{70u, QStringLiteral("x")})
                                              << true;
        QTest::newRow("exclusao sem lista") << excluir << 18u << QVariant(70u) << true;
        QTest::newRow("associacao sem lista") << associar << 20u << QVariant() << true;
    }

    void respostaDescartada()
    {
        QFETCH(SlotQualquer, slot);
        QFETCH(uint, codigo);
        QFETCH(QVariant, dadosPedido);
        QFETCH(bool, ticketValido);
        semearRegra(70, {1, 2});
        ModalBoxes caixas;
        QSignalSpy recarga(conf.get(), &cliConf::carregaEventos);
        uint16_t t = conf->novoComando(codigo, dadosPedido, &janela);
        if (!ticketValido)
            t = static_cast<uint16_t>(t + 1);
        slot(conf.get(), t);
        QCOMPARE(lerRegra(70), (QStringList{QStringLiteral("antigo"), QStringLiteral("antiga"), QStringLiteral("outro"),
                                            QStringLiteral("1"), QStringLiteral("America/Sao_Paulo")}));
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM evento")), 1);
        QCOMPARE(associados(70), (QList<uint32_t>{1, 2}));
        QCOMPARE(recarga.size(), 0);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // A failed removal is shown and the rule is stored again all the same.
    void atualizacaoComFalhaNaRemocao()
    {
        semearRegra(80, {});
        sql(QStringLiteral("CREATE TRIGGER falha BEFORE DELETE ON evento BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        ModalBoxes caixas;
        QSignalSpy recarga(conf.get(), &cliConf::carregaEventos);
        conf->atualizarEventoOk(conf->novoComando(19, regra(80, QStringLiteral("n"), QStringLiteral("a")), &janela));
        // The box opens once the handling has returned.
        QTRY_COMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM evento WHERE eveoid = 80 AND eveevento = 'n'")), 1);
        QCOMPARE(recarga.size(), 1);
    }

    // ---------------------------------------------------------------- keypad messages

    void mensagensTeclado_data()
    {
        QTest::addColumn<SlotMensagens>("slot");
        QTest::addColumn<uint>("codigo");
        QTest::addColumn<int>("tipo");
        QTest::newRow("kx61") << &cliConf::getMensagensKx61Ok << 79u << 0;
        QTest::newRow("zolb") << &cliConf::getMensagensZolbOk << 113u << 1;
        QTest::newRow("kx71") << &cliConf::getMensagensKx71Ok << 153u << 2;
    }

    // Asked by the client state: the messages of the type are replaced, in list order,
    // and those of the other types stay.
    void mensagensTeclado()
    {
        QFETCH(SlotMensagens, slot);
        QFETCH(uint, codigo);
        QFETCH(int, tipo);
        for (int outro = 0; outro < 3; ++outro)
            conf->getBd()->insMensagem_teclado(QStringLiteral("velha %1").arg(outro), outro);
        const QStringList novas{QStringLiteral("Parada"), QStringLiteral("Saída"), QStringLiteral("Chegada")};
        (conf.get()->*slot)(conf->novoComando(codigo, QVariant(), conf.get()), novas);
        for (int outro = 0; outro < 3; ++outro)
            QCOMPARE(mensagens(outro), outro == tipo ? novas : QStringList{QStringLiteral("velha %1").arg(outro)});
    }

    void mensagensTecladoIgnoradas_data()
    {
        QTest::addColumn<bool>("doCliConf");
        QTest::addColumn<uint>("codigo");
        QTest::addColumn<bool>("ticketValido");
        QTest::newRow("pedido de uma janela") << false << 153u << true;
        QTest::newRow("pedido do cliConf de outro tipo") << true << 113u << true;
        QTest::newRow("ticket nunca emitido") << true << 153u << false;
    }

    void mensagensTecladoIgnoradas()
    {
        QFETCH(bool, doCliConf);
        QFETCH(uint, codigo);
        QFETCH(bool, ticketValido);
        conf->getBd()->insMensagem_teclado(QStringLiteral("guardada"), 2);
        uint16_t t = conf->novoComando(codigo, QVariant(), doCliConf ? static_cast<QObject*>(conf.get()) : &janela);
        if (!ticketValido)
            t = static_cast<uint16_t>(t + 1);
        conf->getMensagensKx71Ok(t, {QStringLiteral("nova")});
        QCOMPARE(mensagens(2), QStringList{QStringLiteral("guardada")});
    }

    // A clearing that fails is shown and the new list is not stored.
    void mensagensTecladoFalhaAoLimpar()
    {
        conf->getBd()->insMensagem_teclado(QStringLiteral("guardada"), 2);
        sql(QStringLiteral("CREATE TRIGGER falha BEFORE DELETE ON mensagem_teclado "
                           "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        ModalBoxes caixas;
        conf->getMensagensKx71Ok(conf->novoComando(153, QVariant(), conf.get()), {QStringLiteral("nova")});
        // The box opens once the handling has returned.
        QTRY_COMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(mensagens(2), QStringList{QStringLiteral("guardada")});
    }

    // ---------------------------------------------------------------- inhibited devices

    void dispositivosInibidos_data()
    {
        QTest::addColumn<bool>("doCliConf");
        QTest::addColumn<uint>("codigo");
        QTest::addColumn<QVariant>("dadosPedido");
        QTest::addColumn<bool>("abre");
        QTest::newRow("relay do cliConf") << true << 131u << QVariant(42u) << true;
        QTest::newRow("pedido de uma janela") << false << 131u << QVariant(42u) << false;
        QTest::newRow("ticket do cliConf de outro pedido") << true << 153u << QVariant(42u) << false;
        QTest::newRow("pedido sem veiculo") << true << 131u << QVariant() << false;
    }

    void dispositivosInibidos()
    {
        QFETCH(bool, doCliConf);
        QFETCH(uint, codigo);
        QFETCH(QVariant, dadosPedido);
        QFETCH(bool, abre);
        QSignalSpy abertura(conf.get(), &cliConf::sigMostrarVeiculo);
        const uint16_t t = conf->novoComando(codigo, dadosPedido, doCliConf ? static_cast<QObject*>(conf.get()) : &janela);
        conf->getDispositivosInibidosOk(t, {3, 17});
        QCOMPARE(abertura.size(), abre ? 1 : 0);
        if (abre) {
            QCOMPARE(abertura.at(0).at(0).value<uint32_t>(), 42u);
            QCOMPARE(abertura.at(0).at(1).value<QList<uint32_t>>(), (QList<uint32_t>{3, 17}));
        }
    }

    // The relay of the client state takes a ticket that its answer finds.
    void dispositivosInibidosPeloRelay()
    {
        QSignalSpy abertura(conf.get(), &cliConf::sigMostrarVeiculo);
        connect(conf.get(), &cliConf::sigGetDispositivosInibidos, this, [this](QObject* solicitante, uint32_t veioid) {
            const uint16_t t = conf->novoComando(131, veioid, solicitante);
            conf->getDispositivosInibidosOk(t, {});
        });
        conf->getDispositivosInibidos(9);
        QCOMPARE(abertura.size(), 1);
        QCOMPARE(abertura.at(0).at(0).value<uint32_t>(), 9u);
    }

    // ---------------------------------------------------------------- drivers

    void motoristas()
    {
        sql(QStringLiteral("INSERT INTO motorista (motoid, motonome) VALUES (99, 'antigo')"));
        const QStringList completo{QStringLiteral("5"), QStringLiteral("Ana"), QStringLiteral("D"),
                                   QStringLiteral("2020-01-02"), QStringLiteral("m"), QStringLiteral("t"),
                                   QStringLiteral("Filial"), QStringLiteral("7"), QStringLiteral("123"),
                                   QStringLiteral("1"), QString(), QStringLiteral("CPF"), QStringLiteral("000")};
        QStringList semNumero = completo;
        semNumero[0] = QStringLiteral("6");
        semNumero[8] = QStringLiteral("abc");
        const QStringList curta{QStringLiteral("8"), QStringLiteral("Curta")};
        // Whoever asked: the ticket is not looked at.
        conf->getMotoristasOk(4321, {completo, curta, semNumero});

        QSqlQuery q = sql(QStringLiteral("SELECT motoid, motonome, motoclioid, motologin, motogenerico, mototp_doc, "
                                         "moto_doc, filinome FROM motorista ORDER BY motoid"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 5);
        QCOMPARE(q.value(1).toString(), QStringLiteral("Ana"));
        QCOMPARE(q.value(2).toInt(), 7);
        QCOMPARE(q.value(3).toInt(), 123);
        QCOMPARE(q.value(4).toInt(), 1);
        QCOMPARE(q.value(5).toString(), QStringLiteral("CPF"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("000"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("Filial"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 6);
        QCOMPARE(q.value(3).toInt(), 0);
        QVERIFY(!q.next());
    }

    void motoristasListaVazia()
    {
        sql(QStringLiteral("INSERT INTO motorista (motoid, motonome) VALUES (99, 'antigo')"));
        conf->getMotoristasOk(0, {});
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM motorista")), 0);
    }

    // The same list received again leaves the table as it is; any write between the two,
    // or a list that differs in one field, has the second replace the table all the same.
    void motoristasListaRepetida_data()
    {
        QTest::addColumn<QString>("entre");
        QTest::newRow("nada") << QString();
        QTest::newRow("apagaMotorista") << QStringLiteral("apagaMotorista");
        QTest::newRow("insMotorista") << QStringLiteral("insMotorista");
        QTest::newRow("limparMotoristas") << QStringLiteral("limparMotoristas");
        QTest::newRow("apagarTabela") << QStringLiteral("apagarTabela");
        QTest::newRow("limparTabela") << QStringLiteral("limparTabela");
        QTest::newRow("escrita pela conexão") << QStringLiteral("conexao");
        QTest::newRow("outra lista") << QStringLiteral("outraLista");
        QTest::newRow("nulo por vazio") << QStringLiteral("vazio");
    }

    void motoristasListaRepetida()
    {
        QFETCH(QString, entre);
        auto motorista = [](int id, const QString& nome, const QString& invalidacao) {
            return QStringList{QString::number(id), nome, QStringLiteral("D"), QStringLiteral("2020-01-02"),
                               QStringLiteral("m"), QStringLiteral("t"), QStringLiteral("Filial"),
                               QStringLiteral("7"), QString::number(300 + id), QStringLiteral("0"), invalidacao,
                               QStringLiteral("CPF"), QStringLiteral("000")};
        };
        const QList<QStringList> lista{motorista(5, QStringLiteral("Ana"), QString()),
                                       motorista(6, QStringLiteral("Bia"), QStringLiteral("2021-01-01"))};
        // Held from before the lists: taking the handle later would make the table unknown.
        QSqlDatabase db = conf->getBd()->getDb();
        auto consultar = [&db](const QString& texto) {
            QSqlQuery q(db);
            if (!q.exec(texto))
                qWarning("%s", qPrintable(q.lastError().text()));
            return q;
        };
        auto escritas = [&] {
            QSqlQuery q = consultar(QStringLiteral("SELECT total_changes()"));
            return q.next() ? q.value(0).toLongLong() : -1;
        };
        QSignalSpy gravados(conf.get(), &cliConf::motoristasGravados);
        conf->getMotoristasOk(1, lista);
        if (entre == QLatin1String("apagaMotorista"))
            conf->apagaMotorista(5);
        else if (entre == QLatin1String("insMotorista"))
            conf->insMotorista(5, QStringLiteral("Outra"), {}, {}, {}, {}, {}, 0, 0, 0, {}, {}, {});
        else if (entre == QLatin1String("limparMotoristas"))
            conf->limparMotoristas();
        else if (entre == QLatin1String("apagarTabela"))
            conf->apagarTabela(QStringLiteral("motorista"));
        else if (entre == QLatin1String("limparTabela"))
            conf->limparTabela(QStringLiteral("motorista"));
        else if (entre == QLatin1String("conexao"))
            conf->getBd()->getDb().exec(QStringLiteral("UPDATE motorista SET motonome = 'Outra' WHERE motoid = 5"));
        else if (entre == QLatin1String("outraLista"))
            conf->getMotoristasOk(2, {motorista(5, QStringLiteral("Outra"), QString()), lista.at(1)});
        else if (entre == QLatin1String("vazio"))
            conf->getMotoristasOk(2, {motorista(5, QStringLiteral("Ana"), QStringLiteral("")), lista.at(1)});
        const qint64 antes = escritas();
        conf->getMotoristasOk(3, lista);
        if (entre.isEmpty())
            QCOMPARE(escritas(), antes);
        else
            QVERIFY(escritas() > antes);
        QCOMPARE(gravados.count(), entre == QLatin1String("outraLista") || entre == QLatin1String("vazio") ? 3 : 2);
        QSqlQuery q = consultar(QStringLiteral("SELECT motoid, motonome, motologin, motodt_invalidacao IS NULL, "
                                               "motodt_invalidacao FROM motorista ORDER BY motoid"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 5);
        QCOMPARE(q.value(1).toString(), QStringLiteral("Ana"));
        QCOMPARE(q.value(2).toInt(), 305);
        QCOMPARE(q.value(3).toInt(), 1);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 6);
        QCOMPARE(q.value(1).toString(), QStringLiteral("Bia"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("2021-01-01"));
        QVERIFY(!q.next());
    }

    // ---------------------------------------------------------------- search order, datum shift

    void ordemFiltro()
    {
        QCOMPARE(conf->getOrdemFiltro(), 1u);
        conf->setOrdemFiltro(0);
        QCOMPARE(conf->getOrdemFiltro(), 0u);
    }

    void funcoesDaTangente()
    {
        // 3-4-5 triangle: the tangent 3/4 has cosine 4/5 and sine 3/5.
        QCOMPARE(cliConf::cosDaTangente(0.75), 0.8);
        QCOMPARE(cliConf::senDaTangente(0.75), 0.6);
        QCOMPARE(cliConf::cosDaTangente(0.0), 1.0);
        QCOMPARE(cliConf::senDaTangente(-0.75), -0.6);
        // (a / b) * z / sqrt(x^2 + y^2) with x, y = 3, 4.
        QCOMPARE(cliConf::tanLatitudeAuxiliar(10.0, 3.0, 4.0, 2.0, 1.0), 4.0);
    }
};

QTEST_MAIN(tst_respostas)
#include "tst_respostas.moc"
