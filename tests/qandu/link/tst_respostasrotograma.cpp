// Answers of the spoken route guidance and the embedded routes: the records handed to
// the receivers, which hold them only during the signal.
#include <QSignalSpy>
#include <QtTest>

#include "respostas_apoio.h"

using testservice::Bloco;

namespace {

Bloco grupo(quint32 id, const QString& nome)
{
    Bloco b = Bloco().u32(id).u32(3).textoUtf8(nome);
    for (quint32 v = 1; v <= 11; ++v)
        b.u32(v * 10 + id);
    return b;
}

} // namespace

class tst_respostasrotograma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    void layoutsEMensagens()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QList<MapIntStr> layouts;
        MapIntStr entrada;
        MapIntStr saida;
        QObject::connect(&l.cmd, &comandos::getRotogramasOk, [&](MapIntStr& m) { layouts << m; });
        QObject::connect(&l.cmd, &comandos::getLayoutRotogramaOK, [&](MapIntStr& m) { layouts << m; });
        QObject::connect(&l.cmd, &comandos::getMensagensRotogramasOk, [&](MapIntStr& e, MapIntStr& s) {
            entrada = e;
            saida = s;
        });
        const QString acentos = QStringLiteral("Rotação São João");
        QVERIFY(entregar(l, respostaEmArrays(394, 1, {Bloco().u32(1).textoUtf8("Antigo"),
                                                      Bloco().u32(2).textoUtf8(acentos),
                                                      Bloco().u32(1).textoUtf8("Novo")}, 2)));
        QVERIFY(entregar(l, respostaEmArrays(459, 2, {Bloco().u32(9).textoUtf8("Monitor")})));
        QVERIFY(entregar(l, respostaEmArrays(399, 3, {Bloco().u32(1).u8('R').texto("Entrada"),
                                                      Bloco().u32(2).u8('r').texto("Saída"),
                                                      Bloco().u32(3).u8('C').texto("Atenção"),
                                                      Bloco().u32(4).u8('x').texto("Nenhum")})));
        QTRY_COMPARE(entrada.size(), 2);
        QCOMPARE(layouts.size(), 2);
        // A repeated key keeps the later name; UTF-8 names arrive intact.
        QCOMPARE(layouts.at(0), (MapIntStr{{1, QStringLiteral("Novo")}, {2, acentos}}));
        QCOMPARE(layouts.at(1), (MapIntStr{{9, QStringLiteral("Monitor")}}));
        // Messages are Latin-1; 'C' goes to both maps, 'x' to neither.
        QCOMPARE(entrada, (MapIntStr{{1, QStringLiteral("Entrada")}, {3, QStringLiteral("Atenção")}}));
        QCOMPARE(saida, (MapIntStr{{2, QStringLiteral("Saída")}, {3, QStringLiteral("Atenção")}}));
    }

    void grupos()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        GruposRotograma lista;
        QList<grupoRotograma> salvos;
        QList<uint32_t> layoutSalvo;
        QStringList nomeLayoutSalvo;
        QObject::connect(&l.cmd, &comandos::getGruposRotogramaOk, [&](GruposRotograma& g) { lista = g; });
        QObject::connect(&l.cmd, &comandos::iuGrupoRotogramaOk, [&](grupoRotograma& g) { salvos << g; });
        QObject::connect(&l.cmd, &comandos::iuLayoutRotogramaOk, [&](uint32_t id, const QString& nome) {
            layoutSalvo << id;
            nomeLayoutSalvo << nome;
        });
        QVERIFY(entregar(l, respostaEmArrays(395, 1, {grupo(1, QStringLiteral("Trecho ç")), grupo(2, "B")})));
        // Two arrays of two elements: one signal per array, its first element.
        QVERIFY(entregar(l, respostaEmArrays(378, 2, {grupo(5, "Cinco"), grupo(6, "Seis"), grupo(7, "Sete"),
                                                      grupo(8, "Oito")}, 2)));
        // An element short of its fourteen fields emits nothing.
        QVERIFY(entregar(l, respostaEmArrays(379, 3, {Bloco().u32(9).u32(3).texto("curto")})));
        QVERIFY(entregar(l, testservice::quadroAck(397, 4, Bloco().u32(12).textoUtf8(QStringLiteral("Ônibus")))));
        QVERIFY(entregar(l, testservice::quadroAck(397, 5, Bloco().u32(13))));
        QTRY_COMPARE(layoutSalvo.size(), 1);
        QTest::qWait(50);
        QCOMPARE(layoutSalvo, QList<uint32_t>{12});
        QCOMPARE(nomeLayoutSalvo, QStringList{QStringLiteral("Ônibus")});

        QCOMPARE(lista.keys(), (QList<uint32_t>{1, 2}));
        const grupoRotograma g = lista.value(1);
        QCOMPARE(g.nome, QStringLiteral("Trecho ç"));
        QCOMPARE(g.idLayout, 3u);
        // Wire fields 4 to 14 hold 11..111 + id, in the action order.
        QCOMPARE(g.velEntradaSeco, 11u);
        QCOMPARE(g.velEntradaChuva, 21u);
        QCOMPARE(g.tempoAtivar, 31u);
        QCOMPARE(g.audioEntrar, 41u);
        QCOMPARE(g.limiteVelocidadeEntrada, 51u);
        QCOMPARE(g.velSaidaSeco, 61u);
        QCOMPARE(g.velSaidaChuva, 71u);
        QCOMPARE(g.audioSair, 81u);
        QCOMPARE(g.limiteVelocidadeSaida, 91u);
        QCOMPARE(int(g.restaurarConfPadrao), 101);
        QCOMPARE(int(g.regra), 111);
        QVERIFY(g.pontos.isEmpty() && g.areas.isEmpty());

        QCOMPARE(salvos.size(), 2);
        QCOMPARE(salvos.at(0).id, 5u);
        QCOMPARE(salvos.at(1).id, 7u);
        QCOMPARE(salvos.at(1).nome, QStringLiteral("Sete"));
    }

    void vinculosFrasesSetasEmbarques()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QList<RelacaoGrupoPontoArea> vinculos;
        QList<areaSeta> setas;
        QMap<uint32_t, rotogramaEmbarque> embarques;
        QObject::connect(&l.cmd, &comandos::getPontosAreasRotogramaOk,
                         [&](QList<RelacaoGrupoPontoArea>& v) { vinculos = v; });
        QObject::connect(&l.cmd, &comandos::getAreaSetasOK, [&](QList<areaSeta>& s) { setas = s; });
        QObject::connect(&l.cmd, &comandos::getRotogramaEmbarqueOk,
                         [&](QMap<uint32_t, rotogramaEmbarque>& e) { embarques = e; });
        QList<QList<stFrase>> frases;
        Gravador g;
        QObject::connect(&l.cmd, &comandos::getFraseOk, [&](uint16_t ticket, const QList<stFrase>& f) {
            frases << f;
            g.emitidos << QStringLiteral("getFraseOk %1").arg(ticket);
        });
        g.ouvir(&l.cmd, &comandos::comandoAceito, "comandoAceito");

        QVERIFY(entregar(l, respostaEmArrays(414, 1, {Bloco().u32(1).u32(10).u8('A').texto("CIRCULAR"),
                                                      Bloco().u32(1).u32(11).u8('P')})));
        QVERIFY(entregar(l, respostaEmArrays(446, 2, {Bloco().u32(10001).texto("A").texto("Título").texto("Frase é"),
                                                      Bloco().u32(10002)})));
        QVERIFY(entregar(l, respostaEmArrays(452, 3, {Bloco().u32(1).texto("S").u32(2).real(45.75).u32(60).u32(40)
                                                          .u32(5).u32(10001).u32(9).u8(1).real(1).real(2).real(3)
                                                          .real(4),
                                                      Bloco().u32(1).texto("ESQUERDA").u32(3)})));
        QVERIFY(entregar(l, respostaEmArrays(454, 4, {Bloco().u32(30).textoUtf8(QStringLiteral("Veículo"))
                                                          .textoUtf8("ABC1234").u32(1).u32(2).u32(3).u32(4)})));
        QTRY_COMPARE(embarques.size(), 1);

        QCOMPARE(vinculos.size(), 2);
        QCOMPARE(vinculos.at(0).tipo, 'A');
        QCOMPARE(vinculos.at(0).tipoArea, QStringLiteral("CIRCULAR"));
        QCOMPARE(vinculos.at(0).idItem, 10u);
        QCOMPARE(vinculos.at(1).tipo, 'P');
        QCOMPARE(vinculos.at(1).tipoArea, QString());

        QCOMPARE(g.emitidos, (QStringList{"getFraseOk 2", "comandoAceito 446 2"}));
        QCOMPARE(frases.at(0).size(), 2);
        QCOMPARE(frases.at(0).at(0).frase, QStringLiteral("Frase é"));
        QCOMPARE(frases.at(0).at(0).titulo, QStringLiteral("Título"));
        QCOMPARE(frases.at(0).at(1).id, 10002);
        QCOMPARE(frases.at(0).at(1).frase, QString());

        QCOMPARE(setas.size(), 2);
        QCOMPARE(QByteArray(setas.at(0).direcao), QByteArray("S"));
        QCOMPARE(setas.at(0).angulo, 45.75);
        QCOMPARE(setas.at(0).idSeta, 2u);
        QCOMPARE(setas.at(0).velocidadeSeco, 60u);
        QCOMPARE(setas.at(0).audio, 10001u);
        QCOMPARE(setas.at(0).valor, 9u);
        QCOMPARE(int(setas.at(0).marca), 1);
        QCOMPARE(setas.at(0).valores[3], 4.0);
        // A longer direction keeps its first three characters; the next field is read.
        QCOMPARE(QByteArray(setas.at(1).direcao), QByteArray("ESQ"));
        QCOMPARE(setas.at(1).idSeta, 3u);
        QCOMPARE(setas.at(1).angulo, 0.0);

        const rotogramaEmbarque e = embarques.value(30);
        QCOMPARE(e.texto1, QStringLiteral("Veículo"));
        QCOMPARE(e.texto2, QStringLiteral("ABC1234"));
        QCOMPARE(e.valor4, 4u);
    }

    void rotasEmbarcadas()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        QList<DadosRotas> rotas;
        int ticket = -1;
        QObject::connect(&l.cmd, &comandos::getRotasEmbarcadasOk, [&](uint16_t t, QList<DadosRotas>* r) {
            ticket = t;
            rotas = *r;
        });
        const QByteArray latin1("Rota \xe7\xe3o", 8);
        Bloco longa = Bloco().u32(2).bytes(QByteArray(600, 'n'));
        QVERIFY(entregar(l, respostaEmArrays(460, 1, {Bloco().u32(1).bytes(latin1).u32(300).u8(3).u8(1).u32(7).u32(42),
                                                      longa}, 1)));
        QTRY_COMPARE(rotas.size(), 2);
        QCOMPARE(ticket, 1);
        QCOMPARE(rotas.at(0).idRota, 1u);
        QCOMPARE(QByteArray(rotas.at(0).rtenome), latin1);
        QCOMPARE(rotas.at(0).rtetolerancia, 300u);
        QCOMPARE(int(rotas.at(0).rtereacao), 3);
        QCOMPARE(int(rotas.at(0).rtedisponivel), 1);
        QCOMPARE(rotas.at(0).idCliente, 42u);
        QCOMPARE(rotas.at(0).idGerenciadora, 7u);
        // A name past the member is cut to 511 bytes and terminated; missing fields are 0.
        QCOMPARE(QByteArray(rotas.at(1).rtenome), QByteArray(511, 'n'));
        QCOMPARE(rotas.at(1).rtetolerancia, 0u);
        QCOMPARE(rotas.at(1).idCliente, 0u);
    }

    void resultados_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<uint>("resultado");
        for (int c = 461; c <= 464; ++c) {
            QTest::addRow("%d 0 e 5", c) << c << respostaEmArrays(quint16(c), 1, {Bloco().u32(0), Bloco().u32(5)}, 1)
                                         << 5u;
            QTest::addRow("%d sem arrays", c) << c << testservice::quadroAck(quint16(c), 1, Bloco()) << 0u;
        }
        QTest::newRow("segundo elemento ignorado")
            << 463 << respostaEmArrays(463, 1, {Bloco().u32(8), Bloco().u32(9)}) << 8u;
    }

    void resultados()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, quadro);
        QFETCH(uint, resultado);
        Ligacao l;
        QVERIFY(l.conectar());
        QList<uint> vistos;
        auto anotar = [&](uint32_t& r) { vistos << r; };
        QObject::connect(&l.cmd, &comandos::delRotasEmbarcadasOk, [&](uint32_t& r) { anotar(r), vistos << 461; });
        QObject::connect(&l.cmd, &comandos::setRotasEmbarcadasOk, [&](uint32_t& r) { anotar(r), vistos << 462; });
        QObject::connect(&l.cmd, &comandos::embarcarRotaOk, [&](uint32_t& r) { anotar(r), vistos << 463; });
        QObject::connect(&l.cmd, &comandos::desembarcarRotaOk, [&](uint32_t& r) { anotar(r), vistos << 464; });
        QVERIFY(entregar(l, quadro));
        QTRY_COMPARE(vistos.size(), 2);
        QCOMPARE(vistos, (QList<uint>{resultado, uint(codigo)}));
    }
};

QTEST_MAIN(tst_respostasrotograma)
#include "tst_respostasrotograma.moc"
