// Geography of the cache: routes, polygon areas, reference points, point-group layouts,
// Ymr audio messages and embedded points, Ymr and circular areas.

#include <QtTest>

#include <QSqlRecord>
#include <cmath>

#include "cache/dados.h"
#include "cache_apoio.h"

namespace {

QStringList coluna(const QList<QStringList>& linhas, int i, int desde = 0)
{
    QStringList r;
    for (int n = desde; n < linhas.size(); ++n)
        r << linhas.at(n).value(i);
    return r;
}

// A coordinate text as the readers write it: 102 digits after the point.
void verificarCoordenada(const QString& texto, double esperado)
{
    const int ponto = texto.indexOf('.');
    QVERIFY2(ponto > 0, qPrintable(texto));
    QCOMPARE(texto.size() - ponto - 1, 102);
    bool ok = false;
    QCOMPARE(texto.toDouble(&ok), esperado);
    QVERIFY(ok);
}

dadosPontoReferencia pontoRef(uint32_t id, const QString& nome, uint8_t embarcado = 0)
{
    return dadosPontoReferencia(id, id + 1000, nome, "desc " + nome, -23.5 - id, -46.6 - id, -23.4 - id, -46.5 - id,
                                "acao", embarcado, "login", 0);
}

QList<QVariantList> linhas(const QSqlDatabase& db, const QString& sql)
{
    QList<QVariantList> r;
    QSqlQuery q(db);
    q.exec(sql);
    while (q.next()) {
        QVariantList l;
        for (int i = 0; i < q.record().count(); ++i)
            l << (q.isNull(i) ? QVariant() : q.value(i));
        r << l;
    }
    return r;
}

// Routes and areas of ids 1, 7 and 4000000000, as getRotas and getAreas list them.
QList<QStringList> rotasFixas()
{
    const QString h = apoio::textoHostil();
    return {{"1", "Alfa", "10", "2", "3", "ana"},
            {"4000000000", "Gama", "30", "4", "5", "bia"},
            {"7", h, "4000000000", "65535", "12", h + "login"}};
}

QList<QStringList> areasFixas()
{
    const QString h = apoio::textoHostil();
    return {{"1", "Alfa", "3", "ana", "2024-01-01", "0", "3"},
            {"4000000000", "Gama", "4", "bia", "d", "255", "0"},
            {"7", h, "65535", h + "l", h + "d", "1", "4000000000"}};
}

const QList<double> coordenadas{-23.55, -46.633308, 0.1, -0.000123456789012345, 179.99999999999997,
                                -89.123456789012345678, 12.345678901234567};

} // namespace

class tst_dados_geografia : public QObject
{
    Q_OBJECT

private slots:
    void rotas();
    void rotasOrdem();
    void pontosRota_data();
    void pontosRota();
    void areas();
    void pontosArea();
    void limpezas_data();
    void limpezas();
    void rotaOuAreaPorId_data();
    void rotaOuAreaPorId();
    void pontoReferenciaSubstitui();
    void pontoReferenciaValores();
    void pontosReferenciaOrdemEFiltro_data();
    void pontosReferenciaOrdemEFiltro();
    void pontosReferenciaLimite();
    void pontosReferenciaEmbarcados();
    void nomesPontosReferencia();
    void layoutGrupoPonto();
    void layoutGrupoPontoFalhaNoMeio();
    void audioEPontosEmbarcadosYmr();
    void areasYmr();
    void areasCirculares();
    void falhas_data();
    void falhas();
};

void tst_dados_geografia::rotas()
{
    apoio::cache bd;
    const QList<QStringList> vazia = bd->getRotas();
    QCOMPARE(vazia, (QList<QStringList>{{"rotoid", "rotnome", "rotraio", "rotquantveiculos", "rotquantpontos",
                                         "rotlogin"}}));
    const QString h = apoio::textoHostil();
    bd->insRota(1, "Outra", 10, 1, 2, "x");
    bd->insRota(7, h, 4000000000u, 65535, 12, h + "login");
    bd->insRota(7, h, 4000000000u, 65535, 12, h + "login");
    QCOMPARE(bd->getErro(), QString());
    const QList<QStringList> lista = bd->getRotas();
    QCOMPARE(lista.size(), 4);
    for (const QStringList& l : lista)
        QCOMPARE(l.size(), 6);
    // "O'BRIEN..." sorts before "OUTRA".
    QCOMPARE(lista.at(1), (QStringList{"7", h, "4000000000", "65535", "12", h + "login"}));
    QCOMPARE(lista.at(2), lista.at(1));
    QCOMPARE(lista.at(3), (QStringList{"1", "Outra", "10", "1", "2", "x"}));
    QCOMPARE(apoio::contar(bd.db(), "veiculo"), 0);
}

void tst_dados_geografia::rotasOrdem()
{
    apoio::cache bd;
    for (const char* nome : {"beta", "Alpha", "ALPHA2", "\xc3\xa1rvore", "\xc3\x81RVORE", "Zeta", "R_1", "ra1"})
        bd->insRota(1, QString::fromUtf8(nome), 1, 1, 1, "l");
    // Upper case folds only ASCII letters and the result compares as bytes ("RA1" < "R_1").
    QCOMPARE(coluna(bd->getRotas(), 1, 1), (QStringList{"Alpha", "ALPHA2", "beta", "ra1", "R_1", "Zeta",
                                                         QString::fromUtf8("ÁRVORE"), QString::fromUtf8("árvore")}));
}

void tst_dados_geografia::pontosRota_data()
{
    QTest::addColumn<double>("coordenada");
    for (double c : coordenadas)
        QTest::newRow(qPrintable(QString::number(c, 'g', 17))) << c;
}

// Coordinates go in as the exact double and read back as 102-decimal texts of it.
void tst_dados_geografia::pontosRota()
{
    QFETCH(double, coordenada);
    apoio::cache bd;
    bd->insPontoRota(2, apoio::textoHostil(), 50, coordenada, -coordenada);
    bd->insPontoRota(1, "A", 40, 1.5, 2.5);
    bd->insPontoRota(65535, "Z", 4000000000u, 3.5, 4.5);
    bd->insPontoRota(3, "C", 60, 5.5, 6.5);
    QCOMPARE(bd->getErro(), QString());
    const QList<QStringList> lista = bd->getPontosRota();
    QCOMPARE(coluna(lista, 0), (QStringList{"65535", "3", "2", "1"}));
    QCOMPARE(lista.at(0).at(2), QString("4000000000"));
    const QStringList linha = lista.at(2);
    QCOMPARE(linha.size(), 5);
    QCOMPARE(linha.at(1), apoio::textoHostil());
    QCOMPARE(linha.at(2), QString("50"));
    verificarCoordenada(linha.at(3), coordenada);
    verificarCoordenada(linha.at(4), -coordenada);
    QCOMPARE(apoio::valor(bd.db(), "select ponlatitude from pontos_rota where ponindice = 2").toDouble(), coordenada);
}

void tst_dados_geografia::areas()
{
    apoio::cache bd;
    const QStringList cabecalho{"areoid", "arenome", "arequantpontos", "arelogin", "aredt_alteracao", "areregra",
                                "areclasse"};
    QCOMPARE(bd->getAreas(), QList<QStringList>{cabecalho});
    const QString h = apoio::textoHostil();
    bd->insArea(5, "beta", 4, "l", "2024-01-01", 0, 3);
    bd->insArea(6, h, 65535, h + "l", h + "d", 1, 4000000000u);
    bd->insArea(7, "Alpha", 3, "l'", "d'", 255, 0);
    QCOMPARE(bd->getErro(), QString());
    const QList<QStringList> lista = bd->getAreas();
    QCOMPARE(lista.at(0), cabecalho);
    QCOMPARE(coluna(lista, 0, 1), (QStringList{"7", "5", "6"}));
    QCOMPARE(lista.at(3), (QStringList{"6", h, "65535", h + "l", h + "d", "1", "4000000000"}));
    QCOMPARE(lista.at(1), (QStringList{"7", "Alpha", "3", "l'", "d'", "255", "0"}));
    QCOMPARE(apoio::valor(bd.db(), "select typeof(areregra) from area where areoid = 6").toString(), QString("integer"));
}

void tst_dados_geografia::pontosArea()
{
    apoio::cache bd;
    QVERIFY(bd->getPontosArea().isEmpty());
    for (int i = 0; i < coordenadas.size(); ++i)
        bd->insPontoArea(uint16_t(coordenadas.size() - i), coordenadas.at(i), -coordenadas.at(i));
    QCOMPARE(bd->getErro(), QString());
    const QList<QStringList> lista = bd->getPontosArea();
    QCOMPARE(lista.size(), coordenadas.size());
    for (int n = 0; n < lista.size(); ++n) {
        QCOMPARE(lista.at(n).size(), 3);
        QCOMPARE(lista.at(n).at(0), QString::number(n + 1));
        const double c = coordenadas.at(coordenadas.size() - 1 - n);
        verificarCoordenada(lista.at(n).at(1), c);
        verificarCoordenada(lista.at(n).at(2), -c);
    }
}

void tst_dados_geografia::limpezas_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<QString>("tabela");
    QTest::newRow("limparRotas") << 0 << "rota";
    QTest::newRow("limparPontosRota") << 1 << "pontos_rota";
    QTest::newRow("limparAreas") << 2 << "area";
    QTest::newRow("limparPontosArea") << 3 << "pontos_area";
    QTest::newRow("limparPontosReferencia") << 4 << "ponto_referencia";
    QTest::newRow("limparLayoutGrupoPonto") << 5 << "layout_grupo_ponto";
    QTest::newRow("limparAudioYmr") << 6 << "audioYmr";
    QTest::newRow("limparPontosReferenciaEmbarcadosYmr") << 7 << "pontosReferenciaEmbarcadosYmr";
    QTest::newRow("limparAreasYmr") << 8 << "area_ymr";
    QTest::newRow("limparAreasCircular") << 9 << "area_circular";
}

// Each clear empties its own table only; clearing an empty table reports nothing.
void tst_dados_geografia::limpezas()
{
    QFETCH(int, operacao);
    QFETCH(QString, tabela);
    apoio::cache bd;
    const auto limpar = [&]() {
        switch (operacao) {
        case 0: bd->limparRotas(); break;
        case 1: bd->limparPontosRota(); break;
        case 2: bd->limparAreas(); break;
        case 3: bd->limparPontosArea(); break;
        case 4: bd->limparPontosReferencia(); break;
        case 5: bd->limparLayoutGrupoPonto(); break;
        case 6: bd->limparAudioYmr(); break;
        case 7: bd->limparPontosReferenciaEmbarcadosYmr(); break;
        case 8: bd->limparAreasYmr(); break;
        case 9: bd->limparAreasCircular(); break;
        }
    };
    limpar();
    QCOMPARE(bd->getErro(), QString());

    bd->insRota(1, "r", 1, 1, 1, "l");
    bd->insPontoRota(1, "p", 1, 1, 1);
    bd->insArea(1, "a", 1, "l", "d", 1, 1);
    bd->insPontoArea(1, 1, 1);
    bd->insPontoReferencia(pontoRef(1, "p"));
    bd->insLayoutGrupoPonto({1}, {"g"});
    bd->insAudioYmr(1, "m");
    bd->insPontoReferenciaEmbarcadoYmr(1, "e");
    bd->insAreaYmr(dadosAreaYmr(1, "y", "d", 1, 2, 3, 4, "l", "d", 1, 1));
    bd->insAreaCircular(dadosAreaCircular(1, "c", "d", 1, 2, 3, "l", "d", 1, 1));
    const QStringList tabelas{"rota", "pontos_rota", "area", "pontos_area", "ponto_referencia", "layout_grupo_ponto",
                              "audioYmr", "pontosReferenciaEmbarcadosYmr", "area_ymr", "area_circular"};
    limpar();
    QCOMPARE(bd->getErro(), QString());
    for (const QString& t : tabelas)
        QCOMPARE(apoio::contar(bd.db(), t), t == tabela ? 0 : 1);
}

void tst_dados_geografia::rotaOuAreaPorId_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<uint>("id");
    QTest::addColumn<QList<QStringList>>("rotas");
    QTest::addColumn<QList<QStringList>>("areas");
    const QString h = apoio::textoHostil();
    const QList<QStringList> r = rotasFixas();
    const QList<QStringList> a = areasFixas();
    QTest::newRow("remRota 7") << 0 << 7u << QList<QStringList>{r.at(0), r.at(1)} << a;
    QTest::newRow("remRota 4000000000") << 0 << 4000000000u << QList<QStringList>{r.at(0), r.at(2)} << a;
    QTest::newRow("remRota ausente") << 0 << 8u << r << a;
    QTest::newRow("remRota 0") << 0 << 0u << r << a;
    // Name, radius and point count change; vehicles and login stay.
    QTest::newRow("atuRota 7") << 1 << 7u
                               << QList<QStringList>{r.at(0), {"7", "Beta", "55", "65535", "9", h + "login"}, r.at(1)}
                               << a;
    QTest::newRow("atuRota 4000000000")
        << 1 << 4000000000u << QList<QStringList>{r.at(0), {"4000000000", "Beta", "55", "4", "9", "bia"}, r.at(2)}
        << a;
    QTest::newRow("atuRota ausente") << 1 << 8u << r << a;
    QTest::newRow("atuRota nome hostil") << 2 << 1u
                                         << QList<QStringList>{r.at(1), r.at(2), {"1", h + "2", "55", "2", "9", "ana"}}
                                         << a;
    QTest::newRow("remArea 7") << 3 << 7u << r << QList<QStringList>{a.at(0), a.at(1)};
    QTest::newRow("remArea 4000000000") << 3 << 4000000000u << r << QList<QStringList>{a.at(0), a.at(2)};
    QTest::newRow("remArea ausente") << 3 << 8u << r << a;
}

// One row by its id: that row goes or changes, the other rows and the other table stay.
void tst_dados_geografia::rotaOuAreaPorId()
{
    QFETCH(int, operacao);
    QFETCH(uint, id);
    QFETCH(QList<QStringList>, rotas);
    QFETCH(QList<QStringList>, areas);
    apoio::cache bd;
    const QString h = apoio::textoHostil();
    for (const QStringList& l : rotasFixas())
        bd->insRota(l.at(0).toUInt(), l.at(1), l.at(2).toUInt(), uint16_t(l.at(3).toUInt()),
                    uint16_t(l.at(4).toUInt()), l.at(5));
    for (const QStringList& l : areasFixas())
        bd->insArea(l.at(0).toUInt(), l.at(1), uint16_t(l.at(2).toUInt()), l.at(3), l.at(4),
                    uint8_t(l.at(5).toUInt()), l.at(6).toUInt());
    QCOMPARE(bd->getErro(), QString());
    switch (operacao) {
    case 0: bd->remRota(id); break;
    case 1: bd->atuRota(id, "Beta", 55, 9); break;
    case 2: bd->atuRota(id, h + "2", 55, 9); break;
    case 3: bd->remArea(id); break;
    }
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(bd->getRotas().mid(1), rotas);
    QCOMPARE(bd->getAreas().mid(1), areas);
    QCOMPARE(apoio::contar(bd.db(), "veiculo"), 0);
}

void tst_dados_geografia::pontoReferenciaSubstitui()
{
    apoio::cache bd;
    bd->insPontoReferencia(dadosPontoReferencia(9, 19, "nome", "desc", 1, 2, 3, 4, "acao", 1, "login", 1));
    bd->insPontoReferencia(pontoRef(2, "outro"));
    dadosPontoReferencia vazio;
    vazio.poreoid = 9;
    vazio.porenome = "so o nome";
    bd->insPontoReferencia(vazio);
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(apoio::contar(bd.db(), "ponto_referencia"), 2);
    QCOMPARE(linhas(bd.db(), "select * from ponto_referencia where poreoid = 9"),
             (QList<QVariantList>{{9, 0, "so o nome", QVariant(), 0.0, 0.0, 0.0, 0.0, QVariant(), 0, QVariant(), 0}}));

    bd->remPontoReferencia(77);
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(apoio::contar(bd.db(), "ponto_referencia"), 2);
    bd->remPontoReferencia(9);
    QCOMPARE(apoio::contar(bd.db(), "ponto_referencia"), 1);
}

void tst_dados_geografia::pontoReferenciaValores()
{
    apoio::cache bd;
    const QString h = apoio::textoHostil();
    const dadosPontoReferencia p(4000000000u, 4000000001u, h + "n", h + "d", coordenadas.at(2), coordenadas.at(3),
                                 coordenadas.at(4), coordenadas.at(5), h + "a", 1, h + "l", uint32_t(-1));
    bd->insPontoReferencia(p);
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(apoio::valor(bd.db(), "select porejafoiembarcado from ponto_referencia").toInt(), -1);
    QCOMPARE(apoio::valor(bd.db(), "select poreembarcado from ponto_referencia").toInt(), 1);
    const QList<dadosPontoReferencia> lista = bd->getPontosReferencia(false, false);
    QCOMPARE(lista.size(), 1);
    const dadosPontoReferencia& l = lista.at(0);
    QCOMPARE(l.poreoid, p.poreoid);
    QCOMPARE(l.poreid_embarcado, p.poreid_embarcado);
    QCOMPARE(l.porenome, p.porenome);
    QCOMPARE(l.poredescricao, p.poredescricao);
    QCOMPARE(l.porelatitude1, p.porelatitude1);
    QCOMPARE(l.porelongitude1, p.porelongitude1);
    QCOMPARE(l.porelatitude2, p.porelatitude2);
    QCOMPARE(l.porelongitude2, p.porelongitude2);
    QCOMPARE(l.poreacao, p.poreacao);
    QCOMPARE(l.poreembarcado, p.poreembarcado);
    QCOMPARE(l.porelogin, p.porelogin);
    QCOMPARE(int32_t(l.porejafoiembarcado), -1);
}

void tst_dados_geografia::pontosReferenciaOrdemEFiltro_data()
{
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<QList<int>>("embarcados");
    QTest::addColumn<bool>("soEmbarcados");
    QTest::addColumn<QStringList>("esperado");

    QTest::newRow("Alpha, beta") << QStringList{"beta", "Alpha"} << QList<int>{0, 0} << false
                                 << QStringList{"Alpha", "beta"};
    QTest::newRow("Beta, alpha") << QStringList{"alpha", "Beta"} << QList<int>{0, 0} << false
                                 << QStringList{"Beta", "alpha"};
    QTest::newRow("acentos depois") << QStringList{QString::fromUtf8("Ábaco"), "zeta", "Zeta"} << QList<int>{0, 0, 0}
                                    << false << QStringList{"Zeta", "zeta", QString::fromUtf8("Ábaco")};
    QTest::newRow("so embarcados") << QStringList{"a", "b", "c", "d"} << QList<int>{0, 1, 2, 1} << true
                                   << QStringList{"b", "d"};
    QTest::newRow("todos") << QStringList{"a", "b", "c"} << QList<int>{0, 1, 2} << false
                           << QStringList{"a", "b", "c"};
}

void tst_dados_geografia::pontosReferenciaOrdemEFiltro()
{
    QFETCH(QStringList, nomes);
    QFETCH(QList<int>, embarcados);
    QFETCH(bool, soEmbarcados);
    QFETCH(QStringList, esperado);
    apoio::cache bd;
    for (int i = 0; i < nomes.size(); ++i)
        bd->insPontoReferencia(pontoRef(uint32_t(i + 1), nomes.at(i), uint8_t(embarcados.at(i))));
    QStringList obtidos;
    for (const dadosPontoReferencia& p : bd->getPontosReferencia(soEmbarcados, false))
        obtidos << p.porenome;
    QCOMPARE(obtidos, esperado);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_geografia::pontosReferenciaLimite()
{
    apoio::cache bd;
    bd->openSqliteTransaction();
    for (uint32_t i = 1; i <= 601; ++i)
        bd->insPontoReferencia(pontoRef(i, QString("P%1").arg(i, 4, 10, QChar('0')), i % 2));
    bd->commitSqliteTransaction();
    const QList<dadosPontoReferencia> limitada = bd->getPontosReferencia(false, true);
    QCOMPARE(limitada.size(), 600);
    QCOMPARE(limitada.last().porenome, QString("P0600"));
    QCOMPARE(bd->getPontosReferencia(false, false).size(), 601);
    QCOMPARE(bd->getPontosReferencia(true, true).size(), 301);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_geografia::nomesPontosReferencia()
{
    apoio::cache bd;
    QCOMPARE(bd->getNomesPontosReferencia(), (QMap<uint32_t, QString>{}));
    const QString h = apoio::textoHostil();
    bd->insPontoReferencia(pontoRef(7, "zeta", 1));
    bd->insPontoReferencia(pontoRef(4000000000u, h));
    bd->insPontoReferencia(pontoRef(3, "alpha"));
    bd->insPontoReferencia(pontoRef(7, "eta"));
    QCOMPARE(bd->getErro(), QString());
    const QMap<uint32_t, QString> esperado{{3, "alpha"}, {7, "eta"}, {4000000000u, h}};
    QCOMPARE(bd->getNomesPontosReferencia(), esperado);
    QCOMPARE(bd->getErro(), QString());
}

void tst_dados_geografia::pontosReferenciaEmbarcados()
{
    apoio::cache bd;
    const QStringList cabecalho{"poreoid",       "poreid_embarcado", "porenome",       "poredescricao",
                                "porelatitude1", "porelongitude1",   "porelatitude2",  "porelongitude2",
                                "poreacao",      "poreembarcado",    "porelogin",      "porejafoiembarcado"};
    QCOMPARE(bd->getPontosReferenciaEmb(), QList<QStringList>{cabecalho});
    bd->insPontoReferencia(dadosPontoReferencia(8, 18, "b", "d", -23.55, -46.6, 1, 2, "a", 1, "l", 3));
    bd->insPontoReferencia(pontoRef(3, "c", 1));
    bd->insPontoReferencia(pontoRef(5, "x", 0));
    bd->insPontoReferencia(pontoRef(6, "y", 2));
    const QList<QStringList> lista = bd->getPontosReferenciaEmb();
    QCOMPARE(lista.at(0), cabecalho);
    QCOMPARE(coluna(lista, 0, 1), (QStringList{"3", "8"}));
    QCOMPARE(lista.at(2), (QStringList{"8", "18", "b", "d", "-23.55", "-46.6", "1", "2", "a", "1", "l", "3"}));
}

void tst_dados_geografia::layoutGrupoPonto()
{
    apoio::cache bd;
    bd->insLayoutGrupoPonto({}, {});
    QCOMPARE(apoio::contar(bd.db(), "layout_grupo_ponto"), 0);
    const QString h = apoio::textoHostil();
    bd->insLayoutGrupoPonto({4, 2, 4}, {"d'", h, "d2"});
    QCOMPARE(bd->getLayoutGrupoPonto(), (QList<QStringList>{{"4", "d'"}, {"2", h}, {"4", "d2"}}));
    bd->limparLayoutGrupoPonto();
    // Lists of unequal length: every id is stored, extra names are ignored.
    bd->insLayoutGrupoPonto({1, 2}, {"um"});
    bd->insLayoutGrupoPonto({3}, {"tres", "sobra"});
    QCOMPARE(bd->getLayoutGrupoPonto(), (QList<QStringList>{{"1", "um"}, {"2", ""}, {"3", "tres"}}));
    QCOMPARE(bd->getErro(), QString());
}

// A failed insert is reported even when the inserts after it succeed.
void tst_dados_geografia::layoutGrupoPontoFalhaNoMeio()
{
    apoio::cache bd;
    QVERIFY(apoio::falharInsercao(bd.db(), "layout_grupo_ponto", "NEW.lgpoid = 2"));
    bd->insLayoutGrupoPonto({1, 2, 3}, {"a", "b", "c"});
    const QString erro = bd->getErro();
    QVERIFY2(erro.startsWith("Erro ao inserir dados na tabela layout_grupo_ponto.\nDetalhes: "), qPrintable(erro));
    QVERIFY(erro.contains("falha de teste"));
    QCOMPARE(bd->getLayoutGrupoPonto(), (QList<QStringList>{{"1", "a"}, {"3", "c"}}));
}

void tst_dados_geografia::audioEPontosEmbarcadosYmr()
{
    apoio::cache bd;
    const QString h = apoio::textoHostil();
    bd->insAudioYmr(65535, h);
    bd->insAudioYmr(65535, "d'agua");
    bd->insPontoReferenciaEmbarcadoYmr(7, h);
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(linhas(bd.db(), "select mesgoid, mesgnome from audioYmr order by rowid"),
             (QList<QVariantList>{{65535, h}, {65535, "d'agua"}}));
    QCOMPARE(linhas(bd.db(), "select lgpdporeoid, porenome from pontosReferenciaEmbarcadosYmr"),
             (QList<QVariantList>{{7, h}}));
    QCOMPARE(apoio::contar(bd.db(), "veiculo"), 0);
}

void tst_dados_geografia::areasYmr()
{
    apoio::cache bd;
    const QString h = apoio::textoHostil();
    bd->insAreaYmr(dadosAreaYmr(3, "baixo", "", 1, 1, 1, 1, "", "", 0, 0));
    bd->insAreaYmr(dadosAreaYmr(5, h, h + "d", coordenadas.at(0), coordenadas.at(3), coordenadas.at(4),
                                coordenadas.at(5), h + "l", h + "dt", 1, 4000000000u));
    bd->insAreaYmr(dadosAreaYmr(5, "dup", "", 0, 0, 0, 0, "", "", 0, 0));
    bd->insAreaYmr(dadosAreaYmr(9, "alto", "", 1, 1, 1, 1, "", "", 7, 0));
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(linhas(bd.db(), "select * from area_ymr where areymrnome <> 'dup' and areymroid = 5"),
             (QList<QVariantList>{{5, h, h + "d", coordenadas.at(0), coordenadas.at(3), coordenadas.at(4),
                                   coordenadas.at(5), h + "l", h + "dt", 1, 4000000000ll}}));
    QCOMPARE(apoio::valor(bd.db(), "select areymrregra from area_ymr where areymroid = 9").toInt(), 1);
    bd->remAreaYmr(5);
    bd->remAreaYmr(77);
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(linhas(bd.db(), "select areymroid from area_ymr order by areymroid"),
             (QList<QVariantList>{{3}, {9}}));
}

void tst_dados_geografia::areasCirculares()
{
    apoio::cache bd;
    const QString h = apoio::textoHostil();
    bd->insAreaCircular(dadosAreaCircular(4000000000u, h, h + "d", coordenadas.at(5), coordenadas.at(6), 65000, h + "l",
                                          h + "dt", 2, 4000000001u));
    bd->insAreaCircular(dadosAreaCircular(1, "b", "", 0, 0, 0.5, "", "", 0, 0));
    QCOMPARE(bd->getErro(), QString());
    QCOMPARE(linhas(bd.db(), "select * from area_circular order by rowid limit 1"),
             (QList<QVariantList>{{4000000000ll, h, h + "d", coordenadas.at(5), coordenadas.at(6), 65000.0, h + "l",
                                   h + "dt", 2, 4000000001ll}}));
    QCOMPARE(apoio::contar(bd.db(), "area_circular"), 2);
}

void tst_dados_geografia::falhas_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("mensagem");
    const QString ins = "Erro ao inserir dados na tabela %1.\nDetalhes: ";
    const QString lim = "Erro ao limpar a tabela %1.\nDetalhes: ";
    const QString obt = "Erro ao obter dados da tabela %1.\nDetalhes: ";
    QTest::newRow("insRota") << 0 << "rota" << ins.arg("rota");
    QTest::newRow("insPontoRota") << 1 << "pontos_rota" << ins.arg("pontos_rota");
    QTest::newRow("insArea") << 2 << "area" << ins.arg("area");
    QTest::newRow("insPontoArea") << 3 << "pontos_area" << ins.arg("pontos_area");
    QTest::newRow("insPontoReferencia") << 4 << "ponto_referencia" << ins.arg("ponto_referencia");
    QTest::newRow("remPontoReferencia") << 5 << "ponto_referencia"
                                        << QString::fromUtf8("Não foi possível excluir a ponto_referencia.\nDetalhes: ");
    QTest::newRow("insLayoutGrupoPonto") << 6 << "layout_grupo_ponto" << ins.arg("layout_grupo_ponto");
    QTest::newRow("insAudioYmr") << 7 << "audioYmr" << ins.arg("audioYmr");
    QTest::newRow("insPontoReferenciaEmbarcadoYmr") << 8 << "pontosReferenciaEmbarcadosYmr"
                                                    << ins.arg("pontosReferenciaEmbarcadosYmr");
    QTest::newRow("insAreaYmr") << 9 << "area_ymr" << ins.arg("area_ymr");
    QTest::newRow("insAreaCircular") << 10 << "area_circular" << ins.arg("circular");
    QTest::newRow("remAreaYmr") << 11 << "area_ymr" << QString::fromUtf8("Não foi possível excluir a area_ymr.\nDetalhes: ");
    QTest::newRow("limparRotas") << 12 << "rota" << lim.arg("rota");
    QTest::newRow("limparPontosRota") << 13 << "pontos_rota" << lim.arg("pontos_rota");
    QTest::newRow("limparAreas") << 14 << "area" << lim.arg("area");
    QTest::newRow("limparPontosArea") << 15 << "pontos_area" << lim.arg("pontos_area");
    QTest::newRow("limparPontosReferencia") << 16 << "ponto_referencia" << lim.arg("ponto_referencia");
    QTest::newRow("limparLayoutGrupoPonto") << 17 << "layout_grupo_ponto" << lim.arg("layout_grupo_ponto");
    QTest::newRow("limparAudioYmr") << 18 << "audioYmr" << lim.arg("audioYmr");
    QTest::newRow("limparPontosReferenciaEmbarcadosYmr") << 19 << "pontosReferenciaEmbarcadosYmr"
                                                         << lim.arg("pontosReferenciaEmbarcadosYmr");
    QTest::newRow("limparAreasYmr") << 20 << "area_ymr" << lim.arg("area_ymr");
    QTest::newRow("limparAreasCircular") << 21 << "area_circular" << lim.arg("area_circular");
    QTest::newRow("getRotas") << 22 << "rota" << obt.arg("rota");
    QTest::newRow("getPontosRota") << 23 << "pontos_rota" << obt.arg("pontos_rota");
    QTest::newRow("getAreas") << 24 << "area" << obt.arg("area");
    QTest::newRow("getPontosArea") << 25 << "pontos_area" << obt.arg("pontos_area");
    QTest::newRow("getPontosReferenciaEmb") << 26 << "ponto_referencia" << obt.arg("ponto_referencia");
    QTest::newRow("getLayoutGrupoPonto") << 27 << "layout_grupo_ponto" << obt.arg("layout_grupo_ponto");
    QTest::newRow("getPontosReferencia") << 28 << "ponto_referencia" << obt.arg("ponto_referencia");
    QTest::newRow("getNomesPontosReferencia") << 29 << "ponto_referencia" << obt.arg("ponto_referencia");
    QTest::newRow("remRota") << 30 << "rota" << QString::fromUtf8("Não foi possível excluir a rota.\nDetalhes: ");
    QTest::newRow("atuRota") << 31 << "rota" << "Erro ao atualizar dados na tabela rota.\nDetalhes: ";
    QTest::newRow("remArea") << 32 << "area" << QString::fromUtf8("Não foi possível excluir a area.\nDetalhes: ");
}

void tst_dados_geografia::falhas()
{
    QFETCH(int, operacao);
    QFETCH(QString, tabela);
    QFETCH(QString, mensagem);
    apoio::cache bd;
    QVERIFY(apoio::executar(bd.db(), "DROP TABLE " + tabela));
    int linhasResultado = 0;
    switch (operacao) {
    case 0: bd->insRota(1, "r", 1, 1, 1, "l"); break;
    case 1: bd->insPontoRota(1, "p", 1, 1, 1); break;
    case 2: bd->insArea(1, "a", 1, "l", "d", 1, 1); break;
    case 3: bd->insPontoArea(1, 1, 1); break;
    case 4: bd->insPontoReferencia(pontoRef(1, "p")); break;
    case 5: bd->remPontoReferencia(1); break;
    case 6: bd->insLayoutGrupoPonto({1, 2}, {"a", "b"}); break;
    case 7: bd->insAudioYmr(1, "m"); break;
    case 8: bd->insPontoReferenciaEmbarcadoYmr(1, "e"); break;
    case 9: bd->insAreaYmr(dadosAreaYmr(1, "y", "d", 1, 2, 3, 4, "l", "d", 1, 1)); break;
    case 10: bd->insAreaCircular(dadosAreaCircular(1, "c", "d", 1, 2, 3, "l", "d", 1, 1)); break;
    case 11: bd->remAreaYmr(1); break;
    case 12: bd->limparRotas(); break;
    case 13: bd->limparPontosRota(); break;
    case 14: bd->limparAreas(); break;
    case 15: bd->limparPontosArea(); break;
    case 16: bd->limparPontosReferencia(); break;
    case 17: bd->limparLayoutGrupoPonto(); break;
    case 18: bd->limparAudioYmr(); break;
    case 19: bd->limparPontosReferenciaEmbarcadosYmr(); break;
    case 20: bd->limparAreasYmr(); break;
    case 21: bd->limparAreasCircular(); break;
    case 22: linhasResultado = bd->getRotas().size() - 1; break;
    case 23: linhasResultado = bd->getPontosRota().size(); break;
    case 24: linhasResultado = bd->getAreas().size() - 1; break;
    case 25: linhasResultado = bd->getPontosArea().size(); break;
    case 26: linhasResultado = bd->getPontosReferenciaEmb().size() - 1; break;
    case 27: linhasResultado = bd->getLayoutGrupoPonto().size(); break;
    case 28: linhasResultado = bd->getPontosReferencia(true, true).size(); break;
    case 29: linhasResultado = bd->getNomesPontosReferencia().size(); break;
    case 30: bd->remRota(1); break;
    case 31: bd->atuRota(1, "r", 1, 1); break;
    case 32: bd->remArea(1); break;
    }
    QCOMPARE(linhasResultado, 0);
    const QString erro = bd->getErro();
    QVERIFY2(erro.startsWith(mensagem), qPrintable(erro));
    QVERIFY2(erro.contains("no such table"), qPrintable(erro));
    QCOMPARE(erro.count(mensagem), 1);
}

QTEST_GUILESS_MAIN(tst_dados_geografia)
#include "tst_dados_geografia.moc"
