// Answers of the alert rules: which signals each code emits and in which order, the
// family number stored with each listed rule, and the rule-vehicle links.
#include <QSignalSpy>
#include <QtTest>

#include "respostas_apoio.h"

using testservice::Bloco;

namespace {

Bloco regra(quint32 id, const QString& condicao, const QString& login = QStringLiteral("op"))
{
    return Bloco().u32(id).texto(condicao).texto(QStringLiteral("ação %1").arg(id)).texto(login).texto("-03:00");
}

void ouvirTudo(Gravador& g, comandos* c)
{
    g.ouvir(c, &comandos::comandoAceito, "comandoAceito");
    g.ouvir(c, &comandos::inserirEventoOk, "inserirEventoOk");
    g.ouvir(c, &comandos::excluirEventoOk, "excluirEventoOk");
    g.ouvir(c, &comandos::atualizarEventoOk, "atualizarEventoOk");
    g.ouvir(c, &comandos::associarEventoVeiculoOk, "associarEventoVeiculoOk");
    g.ouvir(c, &comandos::getAssociacaoEventoVeiculoOk, "getAssociacaoEventoVeiculoOk");
    g.ouvir(c, &comandos::getAssociacaoEventoVeiculoQb900Ok, "getAssociacaoEventoVeiculoQb900Ok");
    g.ouvir(c, &comandos::inserirEventoDlvOk, "inserirEventoDlvOk");
    g.ouvir(c, &comandos::inserirEventoVuzerOk, "inserirEventoVuzerOk");
    g.ouvir(c, &comandos::inserirEventoHorvalintaOk, "inserirEventoHorvalintaOk");
    g.ouvir(c, &comandos::inserirEventoMelqurdaLightOk, "inserirEventoMelqurdaLightOk");
    g.ouvir(c, &comandos::inserirEventoVorlakCaminhoneiroOk, "inserirEventoVorlakCaminhoneiroOk");
    g.ouvir(c, &comandos::excluirEventoDlvOk, "excluirEventoDlvOk");
    g.ouvir(c, &comandos::excluirEventoVuzerOk, "excluirEventoVuzerOk");
    g.ouvir(c, &comandos::excluirEventoHorvalintaOk, "excluirEventoHorvalintaOk");
    g.ouvir(c, &comandos::excluirEventoMelqurdaLightOk, "excluirEventoMelqurdaLightOk");
    g.ouvir(c, &comandos::excluirEventoVorlakCaminhoneiroOk, "excluirEventoVorlakCaminhoneiroOk");
    g.ouvir(c, &comandos::atualizarEventoDlvOk, "atualizarEventoDlvOk");
    g.ouvir(c, &comandos::atualizarEventoVuzerOk, "atualizarEventoVuzerOk");
    g.ouvir(c, &comandos::atualizarEventoHorvalintaOk, "atualizarEventoHorvalintaOk");
    g.ouvir(c, &comandos::atualizarEventoMelqurdaLightOk, "atualizarEventoMelqurdaLightOk");
    g.ouvir(c, &comandos::atualizarEventoVorlakCaminhoneiroOk, "atualizarEventoVorlakCaminhoneiroOk");
    g.ouvir(c, &comandos::associarEventoVeiculoDlvOk, "associarEventoVeiculoDlvOk");
    g.ouvir(c, &comandos::associarEventoVeiculoVuzerOk, "associarEventoVeiculoVuzerOk");
    g.ouvir(c, &comandos::associarEventoVeiculoHorvalintaOk, "associarEventoVeiculoHorvalintaOk");
    g.ouvir(c, &comandos::associarEventoVeiculoMelqurdaLightOk, "associarEventoVeiculoMelqurdaLightOk");
    g.ouvir(c, &comandos::associarEventoVeiculoVorlakCaminhoneiroOk, "associarEventoVeiculoVorlakCaminhoneiroOk");
    g.ouvir(c, &comandos::getAssociacaoEventoVeiculoDlvOk, "getAssociacaoEventoVeiculoDlvOk");
    g.ouvir(c, &comandos::getAssociacaoEventoVeiculoVuzerOk, "getAssociacaoEventoVeiculoVuzerOk");
    g.ouvir(c, &comandos::getAssociacaoEventoVeiculoHorvalintaOk, "getAssociacaoEventoVeiculoHorvalintaOk");
    g.ouvir(c, &comandos::getAssociacaoEventoVeiculoMelqurdaLightOk, "getAssociacaoEventoVeiculoMelqurdaLightOk");
    g.ouvir(c, &comandos::getAssociacaoEventoVeiculoVorlakCaminhoneiroOk,
            "getAssociacaoEventoVeiculoVorlakCaminhoneiroOk");
}

const char* const FAMILIAS[5] = {"Dlv", "Vuzer", "Horvalinta", "MelqurdaLight", "VorlakCaminhoneiro"};
const int NUMEROS[5] = {4, 7, 8, 9, 10};

} // namespace

class tst_respostasregras : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    // The 30 codes of the shared handlers: the signals in order, or the family stored.
    void familias_data()
    {
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<QStringList>("sinais");
        QTest::addColumn<int>("familia");
        const int bases[5] = {275, 281, 324, 330, 339};
        for (int f = 0; f < 5; ++f) {
            const int b = bases[f];
            const QString nome = QLatin1String(FAMILIAS[f]);
            auto linha = [&](int codigo, const char* oque) -> QTestData& {
                return QTest::addRow("%d %s %s", codigo, oque, FAMILIAS[f]);
            };
            linha(b, "inserir") << testservice::quadroAck(quint16(b), 40, Bloco().u32(901))
                                << QStringList{QStringLiteral("inserirEvento%1Ok 901 40").arg(nome),
                                               QStringLiteral("comandoAceito %1 40").arg(b)}
                                << -1;
            // Only the first family has a delete signal of its own.
            const QString exclusao = f == 0 ? QStringLiteral("excluirEventoDlvOk 41")
                                            : QStringLiteral("excluirEventoVuzerOk 41");
            linha(b + 1, "excluir") << testservice::quadroAck(quint16(b + 1), 41, Bloco())
                                    << QStringList{QStringLiteral("comandoAceito %1 41").arg(b + 1), exclusao} << -1;
            linha(b + 2, "atualizar") << testservice::quadroAck(quint16(b + 2), 42, Bloco().u32(5))
                                      << QStringList{QStringLiteral("comandoAceito %1 42").arg(b + 2),
                                                     QStringLiteral("atualizarEvento%1Ok 42").arg(nome)}
                                      << -1;
            linha(b + 3, "associar") << testservice::quadroAck(quint16(b + 3), 43, Bloco())
                                     << QStringList{QStringLiteral("comandoAceito %1 43").arg(b + 3),
                                                    QStringLiteral("associarEventoVeiculo%1Ok 43").arg(nome)}
                                     << -1;
            linha(b + 4, "lista") << respostaEmArrays(quint16(b + 4), 44, {regra(7, "c")}) << QStringList()
                                  << NUMEROS[f];
            linha(b + 5, "associacoes") << respostaEmArrays(quint16(b + 5), 45, {Bloco().u32(7).u32(70)})
                                        << QStringList{QStringLiteral("getAssociacaoEventoVeiculo%1Ok 45").arg(nome)}
                                        << -1;
        }
    }

    void familias()
    {
        QFETCH(QByteArray, quadro);
        QFETCH(QStringList, sinais);
        QFETCH(int, familia);
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        l.conf.insEvento(7, "velha", "a", "op", 1, "");
        l.conf.insEvento_veiculo(3, 30);
        Gravador g;
        ouvirTudo(g, &l.cmd);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, quadro));
        QTRY_COMPARE(g.emitidos, sinais);
        QVERIFY(inesperadas.isEmpty());
        if (familia >= 0) {
            // The rule already cached takes the family of this list.
            QCOMPARE(linhasSql(l.conf, "select eveoid, eveevento, evetpequipamento from evento"),
                     QStringList{QStringLiteral("7|c|%1").arg(familia)});
        }
        if (sinais.size() == 1 && sinais.first().startsWith(QLatin1String("getAssociacao"))) {
            // Any family's association list empties the links of all families first.
            QCOMPARE(linhasSql(l.conf, "select evveveoid, evvveioid from evento_veiculo"), QStringList{"7|70"});
        }
    }

    void genericasEQb900_data()
    {
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<QStringList>("sinais");
        QTest::newRow("17") << testservice::quadroAck(17, 2, Bloco().u32(55))
                            << QStringList{"inserirEventoOk 55 2", "comandoAceito 17 2"};
        QTest::newRow("17 sem id") << testservice::quadroAck(17, 2, Bloco()) << QStringList();
        QTest::newRow("18") << testservice::quadroAck(18, 3, Bloco()) << QStringList{"comandoAceito 18 3",
                                                                                        "excluirEventoOk 3"};
        QTest::newRow("19") << testservice::quadroAck(19, 4, Bloco()) << QStringList{"comandoAceito 19 4",
                                                                                        "atualizarEventoOk 4"};
        QTest::newRow("20") << testservice::quadroAck(20, 5, Bloco())
                            << QStringList{"comandoAceito 20 5", "associarEventoVeiculoOk 5"};
        QTest::newRow("149") << testservice::quadroAck(149, 6, Bloco())
                             << QStringList{"comandoAceito 149 6", "atualizarEventoOk 6"};
        QTest::newRow("275 sem id") << testservice::quadroAck(275, 2, Bloco()) << QStringList();
    }

    void genericasEQb900()
    {
        QFETCH(QByteArray, quadro);
        QFETCH(QStringList, sinais);
        Ligacao l;
        QVERIFY(l.conectar());
        Gravador g;
        ouvirTudo(g, &l.cmd);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, quadro));
        if (sinais.isEmpty()) {
            // An insert answer without its id is an unexpected answer.
            QTRY_COMPARE(inesperadas.count(), 1);
            QVERIFY(g.emitidos.isEmpty());
        } else {
            QTRY_COMPARE(g.emitidos, sinais);
            QVERIFY(inesperadas.isEmpty());
        }
    }

    // Generic and Qb900 lists: family 1 and 2; an element without its id keeps the
    // previous one; the texts of a shorter element leave no tail of a longer one.
    void listas()
    {
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        Gravador g;
        ouvirTudo(g, &l.cmd);
        Bloco semId;
        semId.adicionar(1, "curta").adicionar(2, "b").adicionar(3, "op").adicionar(4, "");
        QVERIFY(entregar(l, respostaEmArrays(21, 8, {regra(1, QString(5000, 'x')), regra(2, "condição longa"), semId},
                                             2)));
        QTRY_COMPARE(linhasSql(l.conf, "select eveoid, eveevento, evetpequipamento from evento order by eveoid"),
                     (QStringList{QStringLiteral("1|%1|1").arg(QString(4095, 'x')), "2|curta|1"}));
        QCOMPARE(l.conf.getEvento(2).eveacao, QStringLiteral("b"));

        QVERIFY(entregar(l, respostaEmArrays(151, 9, {regra(2, "qb")})));
        QTRY_COMPARE(linhasSql(l.conf, "select eveoid, evetpequipamento from evento order by eveoid"),
                     (QStringList{"1|1", "2|2"}));
        QVERIFY(g.emitidos.isEmpty());

        // A list with no arrays: the family holds no rule at the service; another family's
        // rules stay, and nothing is emitted.
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, testservice::quadroAck(21, 10, Bloco())));
        QTRY_COMPARE(linhasSql(l.conf, "select eveoid, evetpequipamento from evento order by eveoid"),
                     QStringList{"2|2"});
        QVERIFY(g.emitidos.isEmpty());
        QVERIFY(inesperadas.isEmpty());

        // A rule deleted at the service is gone with the family's next list.
        QVERIFY(entregar(l, respostaEmArrays(285, 14, {regra(7, "a"), regra(8, "b")})));
        QTRY_COMPARE(linhasSql(l.conf, "select eveoid, evetpequipamento from evento order by eveoid"),
                     (QStringList{"2|2", "7|7", "8|7"}));
        QVERIFY(entregar(l, respostaEmArrays(285, 15, {regra(8, "b")})));
        QTRY_COMPARE(linhasSql(l.conf, "select eveoid, evetpequipamento from evento order by eveoid"),
                     (QStringList{"2|2", "8|7"}));
    }

    // Each association list replaces the links of its family's rules (and links of no cached
    // rule); another family's links stay.
    void associacoes()
    {
        Ligacao l;
        QVERIFY(l.conf.iniciarBd().isEmpty());
        QVERIFY(l.conectar());
        l.conf.insEvento(3, "a", "b", "c", 1, "d");
        l.conf.insEvento(4, "a", "b", "c", 2, "d");
        l.conf.insEvento(5, "a", "b", "c", 1, "d");
        l.conf.insEvento(6, "a", "b", "c", 7, "d");
        for (uint32_t regra : {3u, 4u, 6u, 9u})
            l.conf.insEvento_veiculo(regra, regra * 10);
        Gravador g;
        ouvirTudo(g, &l.cmd);
        QVERIFY(entregar(l, respostaEmArrays(152, 11, {Bloco().u32(4).u32(41)})));
        QTRY_COMPARE(g.emitidos, QStringList{"getAssociacaoEventoVeiculoQb900Ok 11"});
        QCOMPARE(linhasSql(l.conf, "select evveveoid, evvveioid from evento_veiculo order by 1"),
                 (QStringList{"3|30", "4|41", "6|60"}));
        QVERIFY(entregar(l, respostaEmArrays(22, 12, {Bloco().u32(5).u32(50), Bloco().u32(5).u32(51)}, 1)));
        QTRY_COMPARE(g.emitidos.size(), 2);
        QCOMPARE(g.emitidos.last(), QStringLiteral("getAssociacaoEventoVeiculoOk 12"));
        QCOMPARE(linhasSql(l.conf, "select evveveoid, evvveioid from evento_veiculo order by 2"),
                 (QStringList{"4|41", "5|50", "5|51", "6|60"}));
        QVERIFY(entregar(l, respostaEmArrays(286, 13, {Bloco().u32(6).u32(61)})));
        QTRY_COMPARE(g.emitidos.size(), 3);
        QCOMPARE(g.emitidos.last(), QStringLiteral("getAssociacaoEventoVeiculoVuzerOk 13"));
        QCOMPARE(linhasSql(l.conf, "select evveveoid, evvveioid from evento_veiculo order by 2"),
                 (QStringList{"4|41", "5|50", "5|51", "6|61"}));
        // Zero arrays: the family's links are emptied and the signal still goes out.
        QVERIFY(entregar(l, testservice::quadroAck(22, 14, Bloco())));
        QTRY_COMPARE(g.emitidos.size(), 4);
        QCOMPARE(linhasSql(l.conf, "select evveveoid, evvveioid from evento_veiculo order by 2"),
                 (QStringList{"4|41", "6|61"}));
    }
};

QTEST_MAIN(tst_respostasregras)
#include "tst_respostasregras.moc"
