// Reads of the live data through the client state: the customer and vehicle caches read
// through, failed reads, the occurrence and icon-colour updates and the small services.

#include <QtTest>

#include <QTranslator>
#include <functional>

#include "fachada_apoio.h"
#include "modalboxes.h"

using Leitura = std::function<int(cliConf&)>;
Q_DECLARE_METATYPE(Leitura)

class tst_fachada_leitura : public QObject
{
    Q_OBJECT

private slots:
    void init() { f.iniciar(); }
    void cleanup() { f.terminar(); }

    void getVeiculoLeUmaVezEGuarda();
    void getVeiculoNaoGuardaOQueNaoExiste();
    void getClienteLeUmaVezEGuarda();
    void getClienteNaoGuardaOQueNaoExiste();
    void atuCorIconeVeiculoReleOVeiculo();
    void leituraQueFalha_data();
    void leituraQueFalha();
    void leituraComErroPendenteDevolveTudo();
    void leiturasSemBanco();
    void veiculosPanicoTeste_data();
    void veiculosPanicoTeste();

    void atuOcorrencia_data();
    void atuOcorrencia();
    void atuOcorrenciaVideo();
    void criarIndicesDuasVezes();
    void timeZonePadrao();
    void traduzirTipoPontoReferencia_data();
    void traduzirTipoPontoReferencia();

private:
    fachadaFixture f;
};

// A vehicle stored straight into the cache database (the vehicle cache does not know it).
static void gravarDireto(fachadaFixture& f, const dadosVeiculo& v)
{
    f.bd().insVeiculo(v, 0);
    QCOMPARE(f.bd().getErro(), QString());
}

void tst_fachada_leitura::getVeiculoLeUmaVezEGuarda()
{
    gravarDireto(f, fachadaFixture::veiculo(4, 1, QStringLiteral("QWE1234")));
    ModalBoxes caixas;
    QCOMPARE(f.conf->getVeiculo(4).veiplaca, QStringLiteral("QWE1234"));
    QVERIFY(f.conf->getVeiculosCache().contains(4));

    // Answered from the cache: the broken table is not asked.
    QVERIFY(f.quebrar(QStringLiteral("veiculo")));
    dadosVeiculo v = f.conf->getVeiculo(4);
    QCOMPARE(v.veiplaca, QStringLiteral("QWE1234"));
    QCOMPARE(caixas.quantidade(), 0);

    // A caller's change does not reach the cache.
    v.veiplaca = QStringLiteral("mudada");
    QCOMPARE(f.conf->getVeiculo(4).veiplaca, QStringLiteral("QWE1234"));
}

void tst_fachada_leitura::getVeiculoNaoGuardaOQueNaoExiste()
{
    ModalBoxes caixas;
    QCOMPARE(f.conf->getVeiculo(30).veioid, 0u);
    QVERIFY(f.conf->getVeiculosCache().isEmpty());
    gravarDireto(f, fachadaFixture::veiculo(30));
    QCOMPARE(f.conf->getVeiculo(30).veioid, 30u);
    QCOMPARE(caixas.quantidade(), 0);

    // A failed read caches nothing.
    QVERIFY(f.quebrar(QStringLiteral("veiculo")));
    QCOMPARE(f.conf->getVeiculo(31).veioid, 0u);
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(f.conf->getVeiculosCache().keys(), QList<uint32_t>({30}));
}

void tst_fachada_leitura::getClienteLeUmaVezEGuarda()
{
    f.bd().insCliente(dadosCliente(6, QStringLiteral("Seis"), QStringLiteral("tel"), QStringLiteral("end")));
    ModalBoxes caixas;
    QCOMPARE(f.conf->getCliente(6).clinome, QStringLiteral("Seis"));
    QVERIFY(f.quebrar(QStringLiteral("cliente")));
    const dadosCliente c = f.conf->getCliente(6);
    QCOMPARE(c.clioid, 6u);
    QCOMPARE(c.clitelefone, QStringLiteral("tel"));
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_fachada_leitura::getClienteNaoGuardaOQueNaoExiste()
{
    ModalBoxes caixas;
    QCOMPARE(f.conf->getCliente(8).clioid, 0u);
    QVERIFY(f.conf->getClientesCache().isEmpty());
    f.bd().insCliente(dadosCliente(8, QStringLiteral("Oito"), QString(), QString()));
    QCOMPARE(f.conf->getCliente(8).clinome, QStringLiteral("Oito"));
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_fachada_leitura::atuCorIconeVeiculoReleOVeiculo()
{
    dadosVeiculo v = fachadaFixture::veiculo(3);
    f.conf->insVeiculo(v);
    f.conf->insVeiculo_posicao(fachadaFixture::posicao(3));
    f.sinais.clear();
    QCOMPARE(f.conf->getVeiculo(3).veiCorIcone, uint8_t(0));

    ModalBoxes caixas;
    f.conf->atuCorIconeVeiculo(5, 3);
    QCOMPARE(f.nomesSinais(), QStringList({"sigInsVeiculo_posicao"}));
    QCOMPARE(f.sinais.first().valor.value<dadosVeiculo_posicao>().veipveioid, 3u);
    QVERIFY(!f.conf->getVeiculosCache().contains(3));
    QCOMPARE(f.conf->getVeiculo(3).veiCorIcone, uint8_t(5));
    QCOMPARE(caixas.quantidade(), 0);
}

// Each read of a broken table shows one "Erro" box and gives the empty answer, a
// caption row only where the reader puts one first.
void tst_fachada_leitura::leituraQueFalha_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<Leitura>("leitura");
    QTest::addColumn<int>("esperado");

    QTest::newRow("getVeiculos") << "veiculo" << Leitura([](cliConf& c) { return c.getVeiculos().size(); }) << 0;
    QTest::newRow("getVeiculosKx71") << "veiculo" << Leitura([](cliConf& c) { return c.getVeiculosKx71().size(); })
                                     << 0;
    QTest::newRow("getVeiculosZolb") << "veiculo" << Leitura([](cliConf& c) { return c.getVeiculosZolb().size(); })
                                     << 0;
    QTest::newRow("getPlacaVeiculo") << "veiculo"
                                     << Leitura([](cliConf& c) { return c.getPlacaVeiculo(1).size(); }) << 0;
    QTest::newRow("getClientes") << "cliente" << Leitura([](cliConf& c) { return c.getClientes().size(); }) << 0;
    QTest::newRow("cadClientes: so a legenda")
        << "cliente" << Leitura([](cliConf& c) { return c.cadClientes().size(); }) << 1;
    QTest::newRow("getRelatorioPosicoes: so a legenda")
        << "relatorio_posicoes" << Leitura([](cliConf& c) { return c.getRelatorioPosicoes().size(); }) << 1;
    QTest::newRow("getVeiculo_posicao") << "veiculo_posicao"
                                        << Leitura([](cliConf& c) { return int(c.getVeiculo_posicao(1).veipveioid); })
                                        << 0;
    QTest::newRow("getVeiculosProximos") << "veiculo_posicao"
                                         << Leitura([](cliConf& c) { return c.getVeiculosProximos().size(); }) << 0;
    QTest::newRow("getOcorrencias") << "ocorrencia" << Leitura([](cliConf& c) { return c.getOcorrencias(1).size(); })
                                    << 0;
    QTest::newRow("getOcorrencia") << "ocorrencia"
                                   << Leitura([](cliConf& c) { return int(c.getOcorrencia(1).ocooid); }) << 0;
    QTest::newRow("getOcorrenciasResumo") << "ocorrencia"
                                          << Leitura([](cliConf& c) { return c.getOcorrenciasResumo().size(); }) << 0;
    QTest::newRow("getOcorrenciasResumoFiltro")
        << "ocorrencia" << Leitura([](cliConf& c) { return c.getOcorrenciasResumoFiltro("A").size(); }) << 0;
    QTest::newRow("getUltimaMacro") << "ocorrencia"
                                    << Leitura([](cliConf& c) { return int(c.getUltimaMacro(1).ocooid); }) << 0;
}

void tst_fachada_leitura::leituraQueFalha()
{
    QFETCH(QString, tabela);
    QFETCH(Leitura, leitura);
    QFETCH(int, esperado);

    QVERIFY(f.quebrar(tabela));
    ModalBoxes caixas;
    QCOMPARE(leitura(*f.conf), esperado);
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
    QVERIFY2(caixas.ultima().texto.contains(QStringLiteral("\nDetalhes: ")), qPrintable(caixas.ultima().texto));
}

void tst_fachada_leitura::leituraComErroPendenteDevolveTudo()
{
    dadosVeiculo a = fachadaFixture::veiculo(1);
    dadosVeiculo b = fachadaFixture::veiculo(2);
    f.conf->insVeiculo(a);
    f.conf->insVeiculo(b);
    const QString pendente = f.deixarErroPendente();

    ModalBoxes caixas;
    QCOMPARE(f.conf->getVeiculos().size(), 2);
    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY(caixas.ultima().texto.startsWith(pendente));
    // The text was taken: the next read is silent.
    QCOMPARE(f.conf->getClientes().size(), 0);
    QCOMPARE(caixas.quantidade(), 1);
}

void tst_fachada_leitura::leiturasSemBanco()
{
    cliConf semBanco;
    ModalBoxes caixas;
    const QPair<QString, int> info = semBanco.getUltimoVideoEventoRiscoInfo(1);
    QCOMPARE(info.first, QString());
    QCOMPARE(info.second, 0);
    QCOMPARE(semBanco.getUltimoVideoEventoRisco(1), QString());
    QCOMPARE(semBanco.getVeiculo(1).veioid, 0u);
    QCOMPARE(semBanco.getVeiculos().size(), 0);
    QVERIFY(!semBanco.getTimeZonePadrao().isValid());
    QVERIFY(semBanco.getVeiculosPanicoTeste(QStringLiteral("1")).isEmpty());
    semBanco.apagaMotorista(1);
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_fachada_leitura::veiculosPanicoTeste_data()
{
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QStringList>("placas");
    QTest::addColumn<bool>("recusado");
    QTest::newRow("dois veiculos") << "9,4" << QStringList{"AAA0004", "ZZZ0009"} << false;
    QTest::newRow("veiculo sem posicao") << "4,6" << QStringList{"AAA0004"} << false;
    QTest::newRow("lista injetada") << "4) OR (1=1" << QStringList{} << true;
}

// Forwarded to the cache: no box; a refused list leaves its text for the next facade call.
void tst_fachada_leitura::veiculosPanicoTeste()
{
    QFETCH(QString, ids);
    QFETCH(QStringList, placas);
    QFETCH(bool, recusado);
    f.conf->insCliente(1, QStringLiteral("Transportes Ávila"), QString(), QString());
    for (uint32_t id : {9u, 4u, 6u}) {
        dadosVeiculo v = fachadaFixture::veiculo(id, 1, QStringLiteral("%1%2").arg(id == 9 ? "ZZZ" : "AAA").arg(id, 4, 10, QLatin1Char('0')));
        f.conf->insVeiculo(v);
        if (id != 6)
            f.conf->insVeiculo_posicao(fachadaFixture::posicao(id));
    }
    ModalBoxes caixas;
    const QList<QStringList> linhas = f.conf->getVeiculosPanicoTeste(ids);
    QStringList obtidas;
    for (const QStringList& l : linhas)
        obtidas << l.value(1);
    QCOMPARE(obtidas, placas);
    if (!linhas.isEmpty()) {
        QCOMPARE(linhas.first().value(0), QStringLiteral("Transportes Ávila"));
        QCOMPARE(linhas.first().value(6), QStringLiteral("São Paulo"));
    }
    QCOMPARE(caixas.quantidade(), 0);

    f.conf->insRota(1, QStringLiteral("r"), 1, 1, 1, QStringLiteral("l"));
    QCOMPARE(caixas.quantidade(), recusado ? 1 : 0);
    if (recusado)
        QVERIFY2(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao obter dados da tabela veiculo_posicao.")),
                 qPrintable(caixas.ultima().texto));
}

// ---------------------------------------------------------------- occurrence updates

void tst_fachada_leitura::atuOcorrencia_data()
{
    QTest::addColumn<char>("modo");
    QTest::addColumn<QStringList>("visualizadas");
    QTest::newRow("V marca as anteriores do tipo") << 'V' << QStringList({"1", "2", "3"});
    QTest::newRow("outro modo marca so a dada") << 'X' << QStringList({"3"});
}

// Vehicle 1: occurrences 1 to 3 of type A, 4 of type B; vehicle 2: 5 of type A.
void tst_fachada_leitura::atuOcorrencia()
{
    QFETCH(char, modo);
    QFETCH(QStringList, visualizadas);

    for (uint64_t id = 1; id <= 3; ++id)
        f.conf->insOcorrencia(fachadaFixture::ocorrencia(id, 1, QStringLiteral("A")));
    f.conf->insOcorrencia(fachadaFixture::ocorrencia(4, 1, QStringLiteral("B")));
    f.conf->insOcorrencia(fachadaFixture::ocorrencia(5, 2, QStringLiteral("A")));
    f.sinais.clear();

    ModalBoxes caixas;
    f.conf->atuOcorrencia(3, QStringLiteral("A"), QStringLiteral("operador"), QStringLiteral("2024-05-02 08:00:00"),
                          modo);
    QCOMPARE(f.nomesSinais(), QStringList({"atualizarOcorrencia"}));
    const dadosOcorrencia o = f.sinais.first().valor.value<dadosOcorrencia>();
    QCOMPARE(o.ocooid, 3ull);
    QCOMPARE(o.ocologinvisualizador, QStringLiteral("operador"));

    QStringList ids;
    QSqlQuery q(f.bd().getDb());
    QVERIFY(q.exec(QStringLiteral("SELECT ocooid FROM ocorrencia WHERE ocologinvisualizador = 'operador' ORDER BY 1")));
    while (q.next())
        ids << q.value(0).toString();
    QCOMPARE(ids, visualizadas);
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_fachada_leitura::atuOcorrenciaVideo()
{
    f.conf->insOcorrencia(fachadaFixture::ocorrencia(7, 1));
    f.sinais.clear();
    ModalBoxes caixas;
    f.conf->atuOcorrenciaVideo(7, QStringLiteral("vid-77"), 2);
    QCOMPARE(f.nomesSinais(), QStringList({"atualizarOcorrencia"}));
    QCOMPARE(f.sinais.first().valor.value<dadosOcorrencia>().ocovideoid, QStringLiteral("vid-77"));
    QCOMPARE(f.conf->getUltimoVideoEventoRiscoInfo(1), qMakePair(QStringLiteral("vid-77"), 2));
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_fachada_leitura::criarIndicesDuasVezes()
{
    ModalBoxes caixas;
    f.conf->criarIndices();
    QCOMPARE(caixas.quantidade(), 0);
    f.conf->criarIndices();
    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao criar indices na base local.")));
}

// ---------------------------------------------------------------- services

void tst_fachada_leitura::timeZonePadrao()
{
    f.conf->featureToggles.fusoHorario = false;
    QCOMPARE(f.conf->getTimeZonePadrao().id(), QByteArray("America/Sao_Paulo"));
    f.conf->featureToggles.fusoHorario = true;
    QCOMPARE(f.conf->getTimeZonePadrao().isValid(),
             f.conf->getListTimezone().contains(QTimeZone(QTimeZone::systemTimeZoneId())));
}

void tst_fachada_leitura::traduzirTipoPontoReferencia_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("parada") << "PONTO PARADA NO CLIENTE" << "<PONTO PARADA NO CLIENTE>";
    QTest::newRow("checagem") << "PONTO DE CHECAGEM" << "<PONTO DE CHECAGEM>";
    QTest::newRow("minusculas ficam") << "ponto de checagem" << "ponto de checagem";
    QTest::newRow("outro tipo fica") << "GARAGEM" << "GARAGEM";
}

namespace {

// Marks every text of the cliConf context.
class tradutorDeTeste : public QTranslator
{
public:
    QString translate(const char* contexto, const char* fonte, const char*, int) const override
    {
        if (qstrcmp(contexto, "cliConf") != 0)
            return QString();
        return QLatin1Char('<') + QString::fromUtf8(fonte) + QLatin1Char('>');
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void tst_fachada_leitura::traduzirTipoPontoReferencia()
{
    QFETCH(QString, tipo);
    QFETCH(QString, esperado);
    tradutorDeTeste tradutor;
    QCoreApplication::installTranslator(&tradutor);
    const QString traduzido = f.conf->traduzirTipoPontoReferencia(tipo);
    const QString livre = f.conf->traduzir(QStringLiteral("Ocorrência %1").arg(tipo));
    QCoreApplication::removeTranslator(&tradutor);

    QCOMPARE(traduzido, esperado);
    QCOMPARE(livre, QStringLiteral("<Ocorrência %1>").arg(tipo));
}

QTEST_MAIN(tst_fachada_leitura)
#include "tst_fachada_leitura.moc"
