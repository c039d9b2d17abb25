// Writes of the live data through the client state: what is stored, cached and
// announced, what an error shows and skips, and the two bulk loads of the login.

#include <QtTest>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "core/filacaixas.h"
#include "core/loginprofiler.h"
#include "fachada_apoio.h"
#include "modalboxes.h"

using Operacao = std::function<void(fachadaFixture&)>;
Q_DECLARE_METATYPE(Operacao)

namespace {

// A login profile written into a temporary folder while the object lives.
class perfilTemporario
{
public:
    perfilTemporario()
    {
        qunsetenv("QANDU_LOGIN_PROFILE");
        qputenv("QANDU_LOGIN_PROFILE_DIR", pasta.path().toLocal8Bit());
        LoginProfiler::instance().restart(QStringLiteral("fachada"));
        caminho = LoginProfiler::instance().currentPath();
    }
    ~perfilTemporario()
    {
        LoginProfiler::instance().finish(QStringLiteral("fim"));
        qunsetenv("QANDU_LOGIN_PROFILE_DIR");
    }

    // "event|detail|count" of the facade's rows, in order.
    QStringList eventos() const
    {
        QStringList lista;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return lista;
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
        for (const QString& linha : linhas) {
            QStringList campos = linha.split(QLatin1Char(','));
            if (campos.size() < 6)
                continue;
            for (QString& c : campos)
                c.remove(QLatin1Char('"'));
            if (campos.at(3).startsWith(QLatin1String("cliconf.")))
                lista << campos.at(3) + QLatin1Char('|') + campos.at(4) + QLatin1Char('|') + campos.at(5);
        }
        return lista;
    }

private:
    QTemporaryDir pasta;
    QString caminho;
};

QStringList idsOcorrencias(fachadaFixture& f)
{
    QStringList ids;
    QSqlQuery q(f.conf->getBd()->getDb());
    q.exec(QStringLiteral("SELECT ocooid FROM ocorrencia ORDER BY ocooid"));
    while (q.next())
        ids << q.value(0).toString();
    return ids;
}

QStringList idsPosicoes(fachadaFixture& f)
{
    QStringList ids;
    QSqlQuery q(f.conf->getBd()->getDb());
    q.exec(QStringLiteral("SELECT veipveioid FROM veiculo_posicao ORDER BY veipveioid"));
    while (q.next())
        ids << q.value(0).toString();
    return ids;
}

} // namespace

class tst_fachada_escrita : public QObject
{
    Q_OBJECT

private slots:
    void init() { f.iniciar(); }
    void cleanup() { f.terminar(); }

    void insClienteGuardaNoCache();
    void insVeiculoGuardaSubstituiEAvisa();
    void insVeiculo_posicaoAvisaALinhaGravada();
    void insOcorrenciaAvisa();
    void insOcorrenciaRepetidaAtualiza();

    void falhaMostraUmaCaixaEPulaOSucesso_data();
    void falhaMostraUmaCaixaEPulaOSucesso();
    void falhaMantemOCacheAnterior();
    void falhaNaRecepcaoMostraACaixaDepois();
    void erroPendenteNaoImpedeAEscrita_data();
    void erroPendenteNaoImpedeAEscrita();
    void erroPendenteEErroProprioEmCaixasSeparadas();

    void remVeiculoAvisaMesmoQuandoFalha_data();
    void remVeiculoAvisaMesmoQuandoFalha();
    void remClienteAvisaOsVeiculosAntesDeApagar();
    void remTodosVeiculosDeixaOErroParaOProximo();
    void remocaoDeOcorrencias_data();
    void remocaoDeOcorrencias();
    void isOcorrenciaVisualizada_data();
    void isOcorrenciaVisualizada();

    void cargaInicialPosicoes_data();
    void cargaInicialPosicoes();
    void cargaInicialOcorrencias_data();
    void cargaInicialOcorrencias();
    void cargaInicialUsaATransacaoDoChamador_data();
    void cargaInicialUsaATransacaoDoChamador();
    void cargaInicialComCommitQueFalha_data();
    void cargaInicialComCommitQueFalha();
    void commitDoChamadorQueFalhaEAvisado();

    void apagarTabelaEsvaziaOCacheCerto_data();
    void apagarTabelaEsvaziaOCacheCerto();

private:
    bool falharCommit();
    fachadaFixture f;
};

// ---------------------------------------------------------------- stores

void tst_fachada_escrita::insClienteGuardaNoCache()
{
    ModalBoxes caixas;
    f.conf->insCliente(7, QStringLiteral("Transportes Ávila"), QStringLiteral("11 5555"), QStringLiteral("Rua A"));
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM cliente WHERE clioid = 7")), 1);

    // Answered from the customer cache: no query reaches the broken table.
    QVERIFY(f.quebrar(QStringLiteral("cliente")));
    const dadosCliente c = f.conf->getCliente(7);
    QCOMPARE(c.clioid, 7u);
    QCOMPARE(c.clinome, QStringLiteral("Transportes Ávila"));
    QCOMPARE(c.cliendereco, QStringLiteral("Rua A"));
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_fachada_escrita::insVeiculoGuardaSubstituiEAvisa()
{
    ModalBoxes caixas;
    QString placaVistaPeloSlot;
    connect(f.conf.get(), &cliConf::sigInsVeiculo, this,
            [&](dadosVeiculo& v) { placaVistaPeloSlot = f.conf->getVeiculo(v.veioid).veiplaca; });

    dadosVeiculo v = fachadaFixture::veiculo(5, 1, QStringLiteral("AAA0001"));
    f.conf->insVeiculo(v);
    v.veiplaca = QStringLiteral("BBB0002");
    f.conf->insVeiculo(v);

    QCOMPARE(f.nomesSinais(), QStringList({"sigInsVeiculo", "sigInsVeiculo"}));
    QCOMPARE(f.sinais.last().valor.value<dadosVeiculo>().veiplaca, QStringLiteral("BBB0002"));
    QCOMPARE(placaVistaPeloSlot, QStringLiteral("BBB0002"));
    QCOMPARE(f.conf->getVeiculosCache().value(5).veiplaca, QStringLiteral("BBB0002"));
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM veiculo WHERE veioid = 5 AND veiplaca = 'BBB0002'")), 1);
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM veiculo")), 1);
    QCOMPARE(caixas.quantidade(), 0);
}

// The signal carries the row as stored (a temperature of -125 is kept empty), not the argument.
void tst_fachada_escrita::insVeiculo_posicaoAvisaALinhaGravada()
{
    ModalBoxes caixas;
    f.conf->insVeiculo_posicao(
        fachadaFixture::posicao(9, QStringLiteral("2024-05-01 10:00:00"), QStringLiteral("-125")));
    f.conf->insVeiculo_posicao(fachadaFixture::posicao(9, QStringLiteral("2024-05-01 10:05:00")));

    QCOMPARE(f.nomesSinais(), QStringList({"sigInsVeiculo_posicao", "sigInsVeiculo_posicao"}));
    const dadosVeiculo_posicao primeira = f.sinais.first().valor.value<dadosVeiculo_posicao>();
    QCOMPARE(primeira.veipveioid, 9u);
    QCOMPARE(primeira.veiptemperatura1, QString(""));
    QCOMPARE(primeira.veipmunicipio, QStringLiteral("São Paulo"));
    QCOMPARE(f.sinais.last().valor.value<dadosVeiculo_posicao>().veipdata, QStringLiteral("2024-05-01 10:05:00"));
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM veiculo_posicao")), 1);
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_fachada_escrita::insOcorrenciaAvisa()
{
    ModalBoxes caixas;
    f.conf->insOcorrencia(fachadaFixture::ocorrencia(41, 3, QStringLiteral("Pânico")));
    QCOMPARE(f.nomesSinais(), QStringList({"sigInsOcorrencia"}));
    const dadosOcorrencia o = f.sinais.first().valor.value<dadosOcorrencia>();
    QCOMPARE(o.ocooid, 41ull);
    QCOMPARE(o.ocoeventoconf, QStringLiteral("Pânico"));
    QCOMPARE(idsOcorrencias(f), QStringList({"41"}));
    QCOMPARE(caixas.quantidade(), 0);
}

// One already cached, delivered again, is an update: not announced as new.
void tst_fachada_escrita::insOcorrenciaRepetidaAtualiza()
{
    ModalBoxes caixas;
    f.conf->insOcorrencia(fachadaFixture::ocorrencia(41, 3, QStringLiteral("Pânico")));
    f.sinais.clear();
    f.conf->insOcorrencia(fachadaFixture::ocorrencia(41, 3, QStringLiteral("Pânico visto")));
    QCOMPARE(f.nomesSinais(), QStringList({"atualizarOcorrencia"}));
    const dadosOcorrencia o = f.sinais.first().valor.value<dadosOcorrencia>();
    QCOMPARE(o.ocooid, 41ull);
    QCOMPARE(o.ocoeventoconf, QStringLiteral("Pânico visto"));
    QCOMPARE(idsOcorrencias(f), QStringList({"41"}));
    f.conf->insOcorrencia(fachadaFixture::ocorrencia(42, 3, QStringLiteral("Pânico")));
    QCOMPARE(f.nomesSinais(), QStringList({"atualizarOcorrencia", "sigInsOcorrencia"}));
    QCOMPARE(caixas.quantidade(), 0);
}

// ---------------------------------------------------------------- errors

void tst_fachada_escrita::falhaMostraUmaCaixaEPulaOSucesso_data()
{
    QTest::addColumn<Operacao>("preparar");
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<QString>("mensagem");

    const auto quebrar = [](const char* tabela) {
        return Operacao([tabela](fachadaFixture& x) { QVERIFY(x.quebrar(QLatin1String(tabela))); });
    };
    const auto recusarRemocao = [](const char* tabela) {
        return Operacao([tabela](fachadaFixture& x) {
            x.conf->insOcorrencia(fachadaFixture::ocorrencia(2, 1, QStringLiteral("A"), 10));
            x.sinais.clear();
            QVERIFY(x.exec(QStringLiteral("CREATE TRIGGER nao_apaga BEFORE DELETE ON %1 "
                                          "BEGIN SELECT RAISE(ABORT, 'recusado'); END")
                               .arg(QLatin1String(tabela))));
        });
    };

    QTest::newRow("insCliente") << quebrar("cliente")
                                << Operacao([](fachadaFixture& x) { x.conf->insCliente(1, "n", "t", "e"); })
                                << "Erro ao inserir dados na tabela cliente.";
    QTest::newRow("insVeiculo") << quebrar("veiculo") << Operacao([](fachadaFixture& x) {
        dadosVeiculo v = fachadaFixture::veiculo(1);
        x.conf->insVeiculo(v);
    }) << "Erro ao inserir dados na tabela veiculo.";
    QTest::newRow("insVeiculo_posicao")
        << quebrar("veiculo_posicao")
        << Operacao([](fachadaFixture& x) { x.conf->insVeiculo_posicao(fachadaFixture::posicao(1)); })
        << "Erro ao inserir dados na tabela veiculo_posicao.";
    QTest::newRow("insOcorrencia")
        << quebrar("ocorrencia")
        << Operacao([](fachadaFixture& x) { x.conf->insOcorrencia(fachadaFixture::ocorrencia(1, 1)); })
        << "Erro ao inserir dados na tabela ocorrencia.";
    QTest::newRow("remOcorrencia por tipo")
        << recusarRemocao("ocorrencia")
        << Operacao([](fachadaFixture& x) { x.conf->remOcorrencia(2, QStringLiteral("A"), 'C'); })
        << "Não foi possível excluir a ocorrencia.";
    QTest::newRow("remOcorrencia por alerta")
        << recusarRemocao("ocorrencia")
        << Operacao([](fachadaFixture& x) { x.conf->remOcorrencia(2, uint64_t(10), 'C'); })
        << "Não foi possível excluir a ocorrencia.";
    QTest::newRow("remOcorrenciasComandoExpirado")
        << recusarRemocao("ocorrencia")
        << Operacao([](fachadaFixture& x) { x.conf->remOcorrenciasComandoExpirado(2); })
        << "Não foi possível excluir a ocorrencia.";
    QTest::newRow("remOcorrenciaVeiculo") << recusarRemocao("ocorrencia")
                                          << Operacao([](fachadaFixture& x) { x.conf->remOcorrenciaVeiculo(1); })
                                          << "Não foi possível excluir as ocorrencia do veículo.";
    QTest::newRow("carga de posicoes") << quebrar("veiculo_posicao") << Operacao([](fachadaFixture& x) {
        QList<dadosVeiculo_posicao> l{fachadaFixture::posicao(1)};
        x.conf->insVeiculo_posicoesCargaInicial(l);
    }) << "Erro ao inserir dados na tabela veiculo_posicao.";
    QTest::newRow("carga de ocorrencias") << quebrar("ocorrencia") << Operacao([](fachadaFixture& x) {
        x.conf->insOcorrenciasCargaInicial({fachadaFixture::ocorrencia(1, 1), fachadaFixture::ocorrencia(2, 1)});
    }) << "Erro ao inserir dados na tabela ocorrencia.";
}

void tst_fachada_escrita::falhaMostraUmaCaixaEPulaOSucesso()
{
    QFETCH(Operacao, preparar);
    QFETCH(Operacao, operacao);
    QFETCH(QString, mensagem);

    preparar(f);
    ModalBoxes caixas;
    operacao(f);

    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
    QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
    QVERIFY2(caixas.ultima().texto.startsWith(mensagem + QStringLiteral("\nDetalhes: ")),
             qPrintable(caixas.ultima().texto));
    QVERIFY2(caixas.ultima().texto.size() > mensagem.size() + 11, "the driver's text follows");
    QCOMPARE(f.nomesSinais(), QStringList());
}

void tst_fachada_escrita::falhaMantemOCacheAnterior()
{
    dadosVeiculo v = fachadaFixture::veiculo(5, 1, QStringLiteral("AAA0001"));
    f.conf->insVeiculo(v);
    f.conf->insCliente(3, QStringLiteral("antes"), QString(), QString());
    QVERIFY(f.falharInsercao(QStringLiteral("veiculo"), QStringLiteral("1")));
    QVERIFY(f.falharInsercao(QStringLiteral("cliente"), QStringLiteral("1")));

    ModalBoxes caixas;
    v.veiplaca = QStringLiteral("ZZZ9999");
    f.conf->insVeiculo(v);
    f.conf->insCliente(3, QStringLiteral("depois"), QString(), QString());

    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(f.conf->getVeiculosCache().value(5).veiplaca, QStringLiteral("AAA0001"));
    QCOMPARE(f.conf->getClientesCache().value(3).clinome, QStringLiteral("antes"));
    QCOMPARE(f.nomesSinais(), QStringList({"sigInsVeiculo"}));
}

// A write that fails while a connection decodes (an answer or event stored) shows its box
// once the pass has ended, so that the connection keeps reading meanwhile.
void tst_fachada_escrita::falhaNaRecepcaoMostraACaixaDepois()
{
    QVERIFY(f.falharInsercao(QStringLiteral("cliente"), QStringLiteral("1")));
    ModalBoxes caixas;
    {
        const filaCaixas::EmRecepcao passe;
        f.conf->insCliente(3, QStringLiteral("depois"), QString(), QString());
        QCOMPARE(caixas.quantidade(), 0);
    }
    QTRY_COMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
    QVERIFY2(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao inserir dados na tabela cliente.")),
             qPrintable(caixas.ultima().texto));
    QVERIFY(!filaCaixas::emRecepcao());
}

// A text that an earlier operation left untaken is shown, and the write that follows is
// judged on its own outcome: it stores, caches and announces.
void tst_fachada_escrita::erroPendenteNaoImpedeAEscrita_data()
{
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<QString>("sinal");
    QTest::addColumn<Operacao>("verificar");

    const Operacao nada = [](fachadaFixture&) {};
    QTest::newRow("insCliente") << Operacao([](fachadaFixture& x) { x.conf->insCliente(4, "c", "", ""); })
                                << QString() << Operacao([](fachadaFixture& x) {
                                       QCOMPARE(x.conf->getClientesCache().value(4).clinome, QStringLiteral("c"));
                                   });
    QTest::newRow("insVeiculo") << Operacao([](fachadaFixture& x) {
        dadosVeiculo v = fachadaFixture::veiculo(8);
        x.conf->insVeiculo(v);
    }) << "sigInsVeiculo" << Operacao([](fachadaFixture& x) { QVERIFY(x.conf->getVeiculosCache().contains(8)); });
    QTest::newRow("insVeiculo_posicao")
        << Operacao([](fachadaFixture& x) { x.conf->insVeiculo_posicao(fachadaFixture::posicao(8)); })
        << "sigInsVeiculo_posicao" << nada;
    QTest::newRow("insOcorrencia")
        << Operacao([](fachadaFixture& x) { x.conf->insOcorrencia(fachadaFixture::ocorrencia(8, 8)); })
        << "sigInsOcorrencia" << nada;
    QTest::newRow("carga de posicoes") << Operacao([](fachadaFixture& x) {
        QList<dadosVeiculo_posicao> l{fachadaFixture::posicao(1), fachadaFixture::posicao(2)};
        x.conf->insVeiculo_posicoesCargaInicial(l);
    }) << "insVeiculo_posicao_carga_inicial" << nada;
    QTest::newRow("carga de ocorrencias") << Operacao([](fachadaFixture& x) {
        x.conf->insOcorrenciasCargaInicial({fachadaFixture::ocorrencia(1, 1)});
    }) << "sigInsOcorrenciasCargaInicial" << nada;
    QTest::newRow("remOcorrencia") << Operacao([](fachadaFixture& x) {
        x.conf->remOcorrencia(1, QStringLiteral("Pânico"), 'C');
    }) << "removerOcorrencia" << nada;
    QTest::newRow("insAreaYmr") << Operacao([](fachadaFixture& x) {
        x.conf->insAreaYmr(3, "y", "d", 1, 2, 3, 4, "l", "d", 0, 0);
    }) << "insAreaYmr" << nada;
    QTest::newRow("remPontoReferencia")
        << Operacao([](fachadaFixture& x) { x.conf->remPontoReferencia(3); }) << "removerPontoReferencia" << nada;
}

void tst_fachada_escrita::erroPendenteNaoImpedeAEscrita()
{
    QFETCH(Operacao, operacao);
    QFETCH(QString, sinal);
    QFETCH(Operacao, verificar);

    const QString pendente = f.deixarErroPendente();
    ModalBoxes caixas;
    operacao(f);

    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY2(caixas.ultima().texto.startsWith(pendente), qPrintable(caixas.ultima().texto));
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
    QCOMPARE(f.nomesSinais(), sinal.isEmpty() ? QStringList() : QStringList({sinal}));
    verificar(f);
}

void tst_fachada_escrita::erroPendenteEErroProprioEmCaixasSeparadas()
{
    QVERIFY(f.quebrar(QStringLiteral("veiculo")));
    const QString pendente = f.deixarErroPendente();
    ModalBoxes caixas;
    dadosVeiculo v = fachadaFixture::veiculo(1);
    f.conf->insVeiculo(v);

    QCOMPARE(caixas.quantidade(), 2);
    QVERIFY(caixas.caixas().at(0).texto.startsWith(pendente));
    QVERIFY(!caixas.caixas().at(0).texto.contains(QStringLiteral("tabela veiculo")));
    QVERIFY(caixas.caixas().at(1).texto.startsWith(QStringLiteral("Erro ao inserir dados na tabela veiculo.")));
    QCOMPARE(f.nomesSinais(), QStringList());
    QVERIFY(!f.conf->getVeiculosCache().contains(1));
}

// ---------------------------------------------------------------- removals

void tst_fachada_escrita::remVeiculoAvisaMesmoQuandoFalha_data()
{
    QTest::addColumn<bool>("falhar");
    QTest::newRow("apaga") << false;
    QTest::newRow("falha ao apagar") << true;
}

void tst_fachada_escrita::remVeiculoAvisaMesmoQuandoFalha()
{
    QFETCH(bool, falhar);
    dadosVeiculo v = fachadaFixture::veiculo(12);
    f.conf->insVeiculo(v);
    f.sinais.clear();
    if (falhar)
        QVERIFY(f.exec(QStringLiteral("CREATE TRIGGER nao_apaga BEFORE DELETE ON veiculo "
                                      "BEGIN SELECT RAISE(ABORT, 'recusado'); END")));

    ModalBoxes caixas;
    f.conf->remVeiculo(12);

    QCOMPARE(f.nomesSinais(), QStringList({"removerVeiculo"}));
    QCOMPARE(f.sinais.first().valor.toUInt(), 12u);
    QVERIFY(!f.conf->getVeiculosCache().contains(12));
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM veiculo")), falhar ? 1 : 0);
    QCOMPARE(caixas.quantidade(), falhar ? 1 : 0);
    if (falhar)
        QVERIFY(caixas.ultima().texto.startsWith(QStringLiteral("Não foi possível excluir o veículo.")));
}

void tst_fachada_escrita::remClienteAvisaOsVeiculosAntesDeApagar()
{
    f.conf->insCliente(1, QStringLiteral("um"), QString(), QString());
    f.conf->insCliente(2, QStringLiteral("dois"), QString(), QString());
    for (uint32_t id : {10u, 11u, 12u}) {
        dadosVeiculo v = fachadaFixture::veiculo(id, 1);
        f.conf->insVeiculo(v);
    }
    dadosVeiculo outro = fachadaFixture::veiculo(20, 2);
    f.conf->insVeiculo(outro);
    f.sinais.clear();

    QList<int> clientesNoMomento;
    connect(f.conf.get(), &cliConf::removerVeiculo, this, [&](uint32_t) {
        clientesNoMomento << f.contar(QStringLiteral("SELECT count(*) FROM cliente WHERE clioid = 1"));
    });

    ModalBoxes caixas;
    f.conf->remCliente(1);
    QStringList ids;
    for (const sinalGravado& s : f.sinais)
        ids << s.nome + QLatin1Char(' ') + s.valor.toString();
    ids.sort();
    QCOMPARE(ids, QStringList({"removerVeiculo 10", "removerVeiculo 11", "removerVeiculo 12"}));
    QCOMPARE(clientesNoMomento, QList<int>({1, 1, 1}));
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM cliente WHERE clioid = 1")), 0);
    QVERIFY(!f.conf->getClientesCache().contains(1));
    // The vehicles themselves stay.
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM veiculo")), 4);
    QCOMPARE(f.conf->getVeiculosCache().size(), 4);

    // A customer without vehicles announces nothing.
    f.conf->insCliente(3, QStringLiteral("tres"), QString(), QString());
    f.sinais.clear();
    f.conf->remCliente(3);
    QCOMPARE(f.nomesSinais(), QStringList());
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM cliente WHERE clioid = 3")), 0);
    QCOMPARE(caixas.quantidade(), 0);
}

// The delete's failure is shown by the next operation, which still does its own work.
void tst_fachada_escrita::remTodosVeiculosDeixaOErroParaOProximo()
{
    dadosVeiculo v = fachadaFixture::veiculo(1);
    f.conf->insVeiculo(v);
    QVERIFY(f.quebrar(QStringLiteral("veiculo")));

    ModalBoxes caixas;
    f.conf->remTodosVeiculos();
    QCOMPARE(caixas.quantidade(), 0);
    QVERIFY(f.conf->getVeiculosCache().isEmpty());

    f.conf->insCliente(9, QStringLiteral("nove"), QString(), QString());
    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY(caixas.ultima().texto.startsWith(QStringLiteral("Não foi possível excluir o veículo.")));
    QCOMPARE(f.conf->getClientesCache().value(9).clinome, QStringLiteral("nove"));
}

void tst_fachada_escrita::remocaoDeOcorrencias_data()
{
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<QStringList>("restantes");
    QTest::addColumn<qulonglong>("anunciada");

    QTest::newRow("tipo, modo C") << Operacao([](fachadaFixture& x) { x.conf->remOcorrencia(3, "A", 'C'); })
                                  << QStringList({"4", "5", "6"}) << 3ull;
    QTest::newRow("tipo, outro modo") << Operacao([](fachadaFixture& x) { x.conf->remOcorrencia(3, "A", 'X'); })
                                      << QStringList({"1", "2", "4", "5", "6"}) << 3ull;
    QTest::newRow("alerta, modo C")
        << Operacao([](fachadaFixture& x) { x.conf->remOcorrencia(3, uint64_t(10), 'C'); })
        << QStringList({"4", "5", "6"}) << 3ull;
    QTest::newRow("alerta, outro modo")
        << Operacao([](fachadaFixture& x) { x.conf->remOcorrencia(3, uint64_t(10), 'V'); })
        << QStringList({"1", "2", "4", "5", "6"}) << 3ull;
    QTest::newRow("comando expirado")
        << Operacao([](fachadaFixture& x) { x.conf->remOcorrenciasComandoExpirado(2); }) << QStringList({"5", "6"})
        << 2ull;
    QTest::newRow("id nao guardado") << Operacao([](fachadaFixture& x) { x.conf->remOcorrencia(99, "A", 'C'); })
                                     << QStringList({"1", "2", "3", "4", "5", "6"}) << 0ull;
}

// Vehicle 1: occurrences 1 to 4 of type A and alert 10, 5 of type B and alert 20;
// vehicle 2: occurrence 6 of type A and alert 10.
void tst_fachada_escrita::remocaoDeOcorrencias()
{
    QFETCH(Operacao, operacao);
    QFETCH(QStringList, restantes);
    QFETCH(qulonglong, anunciada);

    for (uint64_t id = 1; id <= 4; ++id)
        f.conf->insOcorrencia(fachadaFixture::ocorrencia(id, 1, QStringLiteral("A"), 10));
    f.conf->insOcorrencia(fachadaFixture::ocorrencia(5, 1, QStringLiteral("B"), 20));
    f.conf->insOcorrencia(fachadaFixture::ocorrencia(6, 2, QStringLiteral("A"), 10));
    f.sinais.clear();

    ModalBoxes caixas;
    operacao(f);
    QCOMPARE(idsOcorrencias(f), restantes);
    QCOMPARE(f.nomesSinais(), QStringList({"removerOcorrencia"}));
    QCOMPARE(f.sinais.first().valor.value<dadosOcorrencia>().ocooid, anunciada);
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_fachada_escrita::isOcorrenciaVisualizada_data()
{
    QTest::addColumn<QString>("visualizado");
    QTest::addColumn<bool>("quebrar");
    QTest::addColumn<bool>("esperado");
    QTest::addColumn<int>("quantasCaixas");

    QTest::newRow("sem ocorrencia do tipo") << "-" << false << true << 0;
    QTest::newRow("visualizada") << "2024-05-01 11:00:00" << false << true << 0;
    QTest::newRow("nao visualizada") << "" << false << false << 0;
    QTest::newRow("consulta falha") << "" << true << true << 1;
}

void tst_fachada_escrita::isOcorrenciaVisualizada()
{
    QFETCH(QString, visualizado);
    QFETCH(bool, quebrar);
    QFETCH(bool, esperado);
    QFETCH(int, quantasCaixas);

    if (visualizado != QLatin1String("-")) {
        dadosOcorrencia o = fachadaFixture::ocorrencia(1, 1, QStringLiteral("Cerca"));
        o.ocodt_visualizado = visualizado;
        f.conf->insOcorrencia(o);
    }
    if (quebrar)
        QVERIFY(f.quebrar(QStringLiteral("ocorrencia")));
    ModalBoxes caixas;
    QCOMPARE(f.conf->isOcorrenciaVisualizada(QStringLiteral("Cerca")), esperado);
    QCOMPARE(caixas.quantidade(), quantasCaixas);
}

// ---------------------------------------------------------------- bulk loads

void tst_fachada_escrita::cargaInicialPosicoes_data()
{
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<int>("falhaNo");
    QTest::addColumn<QStringList>("gravadas");

    QTest::newRow("lista vazia") << 0 << 0 << QStringList();
    QTest::newRow("tres") << 3 << 0 << QStringList({"1", "2", "3"});
    QTest::newRow("terceira falha") << 4 << 3 << QStringList({"1", "2"});
}

void tst_fachada_escrita::cargaInicialPosicoes()
{
    QFETCH(int, quantidade);
    QFETCH(int, falhaNo);
    QFETCH(QStringList, gravadas);

    QList<dadosVeiculo_posicao> lista;
    for (int i = 1; i <= quantidade; ++i)
        lista << fachadaFixture::posicao(static_cast<uint32_t>(i));
    if (falhaNo)
        QVERIFY(f.falharInsercao(QStringLiteral("veiculo_posicao"),
                                 QStringLiteral("NEW.veipveioid = %1").arg(falhaNo)));

    perfilTemporario perfil;
    ModalBoxes caixas;
    f.conf->insVeiculo_posicoesCargaInicial(lista);

    QCOMPARE(idsPosicoes(f), gravadas);
    const QString n = QString::number(quantidade);
    const QStringList eventos = perfil.eventos();
    if (falhaNo) {
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto.count(QStringLiteral("Erro ao inserir dados na tabela veiculo_posicao.")), 1);
        QCOMPARE(f.nomesSinais(), QStringList());
        QCOMPARE(eventos.size(), 1);
    } else {
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(f.nomesSinais(), QStringList({"insVeiculo_posicao_carga_inicial"}));
        QCOMPARE(f.sinais.first().valor.toInt(), quantidade);
        QCOMPARE(eventos.size(), 2);
        const QRegularExpression ui(
            QStringLiteral("^cliconf\\.insVeiculo_posicoesCargaInicial\\.ui_done\\|ui_ms=\\d+\\|") + n + '$');
        QVERIFY2(ui.match(eventos.at(1)).hasMatch(), qPrintable(eventos.at(1)));
    }
    const QRegularExpression db(
        QStringLiteral("^cliconf\\.insVeiculo_posicoesCargaInicial\\.db_done\\|db_ms=\\d+\\|") + n + '$');
    QVERIFY2(db.match(eventos.value(0)).hasMatch(), qPrintable(eventos.value(0)));
}

void tst_fachada_escrita::cargaInicialOcorrencias_data()
{
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<QString>("falham");
    QTest::addColumn<QStringList>("gravadas");

    QTest::newRow("lista vazia") << 0 << QString() << QStringList();
    QTest::newRow("tres") << 3 << QString() << QStringList({"1", "2", "3"});
    QTest::newRow("duas falham") << 5 << "2, 4" << QStringList({"1", "3", "5"});
}

void tst_fachada_escrita::cargaInicialOcorrencias()
{
    QFETCH(int, quantidade);
    QFETCH(QString, falham);
    QFETCH(QStringList, gravadas);

    QList<dadosOcorrencia> lista;
    for (int i = 1; i <= quantidade; ++i)
        lista << fachadaFixture::ocorrencia(static_cast<uint64_t>(i), 1);
    if (!falham.isEmpty())
        QVERIFY(f.falharInsercao(QStringLiteral("ocorrencia"), QStringLiteral("NEW.ocooid IN (%1)").arg(falham)));

    perfilTemporario perfil;
    ModalBoxes caixas;
    f.conf->insOcorrenciasCargaInicial(lista);

    QCOMPARE(idsOcorrencias(f), gravadas);
    const QStringList eventos = perfil.eventos();
    QVERIFY2(eventos.value(0).startsWith(QStringLiteral("cliconf.insOcorrenciasCargaInicial.db_done|db_ms=")),
             qPrintable(eventos.value(0)));
    QVERIFY(eventos.value(0).endsWith(QLatin1Char('|') + QString::number(quantidade)));
    if (!falham.isEmpty()) {
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto.count(QStringLiteral("Erro ao inserir dados na tabela ocorrencia.")), 2);
        QCOMPARE(f.nomesSinais(), QStringList());
        QCOMPARE(eventos.size(), 1);
    } else {
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(f.nomesSinais(), QStringList({"sigInsOcorrenciasCargaInicial"}));
        QCOMPARE(f.sinais.first().valor.toInt(), quantidade);
        QCOMPARE(eventos.size(), 2);
        QVERIFY(eventos.at(1).startsWith(QStringLiteral("cliconf.insOcorrenciasCargaInicial.ui_done|ui_ms=")));
    }
}

// A transaction opened by the caller is left to the caller: rolling it back undoes the load.
void tst_fachada_escrita::cargaInicialUsaATransacaoDoChamador_data()
{
    QTest::addColumn<Operacao>("carga");
    QTest::addColumn<QString>("tabela");
    QTest::newRow("posicoes") << Operacao([](fachadaFixture& x) {
        QList<dadosVeiculo_posicao> l{fachadaFixture::posicao(1), fachadaFixture::posicao(2)};
        x.conf->insVeiculo_posicoesCargaInicial(l);
    }) << "veiculo_posicao";
    QTest::newRow("ocorrencias") << Operacao([](fachadaFixture& x) {
        x.conf->insOcorrenciasCargaInicial({fachadaFixture::ocorrencia(1, 1), fachadaFixture::ocorrencia(2, 1)});
    }) << "ocorrencia";
}

void tst_fachada_escrita::cargaInicialUsaATransacaoDoChamador()
{
    QFETCH(Operacao, carga);
    QFETCH(QString, tabela);

    ModalBoxes caixas;
    f.conf->openSqliteTransaction();
    carga(f);
    QCOMPARE(f.nomesSinais().size(), 1);
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM ") + tabela), 2);
    QVERIFY(f.conf->getBd()->getDb().rollback());
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM ") + tabela), 0);
    QCOMPARE(caixas.quantidade(), 0);
}

// Rows inserted into veiculo_posicao or ocorrencia add an orphan to a deferred foreign key,
// so the commit of their transaction fails.
bool tst_fachada_escrita::falharCommit()
{
    return f.exec(QStringLiteral("PRAGMA foreign_keys = ON"))
           && f.exec(QStringLiteral("CREATE TABLE pai (id INTEGER PRIMARY KEY)"))
           && f.exec(QStringLiteral("CREATE TABLE filho (pid INTEGER REFERENCES pai(id) "
                                    "DEFERRABLE INITIALLY DEFERRED)"))
           && f.exec(QStringLiteral("CREATE TRIGGER orfao1 AFTER INSERT ON veiculo_posicao "
                                    "BEGIN INSERT INTO filho VALUES (999); END"))
           && f.exec(QStringLiteral("CREATE TRIGGER orfao2 AFTER INSERT ON ocorrencia "
                                    "BEGIN INSERT INTO filho VALUES (999); END"));
}

void tst_fachada_escrita::cargaInicialComCommitQueFalha_data()
{
    cargaInicialUsaATransacaoDoChamador_data();
}

// Without a caller's transaction the load commits its own before announcing the rows;
// a failed commit is shown and nothing is announced.
void tst_fachada_escrita::cargaInicialComCommitQueFalha()
{
    QFETCH(Operacao, carga);
    QFETCH(QString, tabela);
    QVERIFY(falharCommit());

    ModalBoxes caixas;
    carga(f);
    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY2(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao finalizar a transação na base local.")),
             qPrintable(caixas.ultima().texto));
    QCOMPARE(f.nomesSinais(), QStringList());
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM ") + tabela), 0);
    // No transaction is left open.
    QVERIFY(f.conf->getBd()->getDb().transaction());
    QVERIFY(f.conf->getBd()->getDb().rollback());
}

void tst_fachada_escrita::commitDoChamadorQueFalhaEAvisado()
{
    QVERIFY(falharCommit());
    ModalBoxes caixas;
    f.conf->openSqliteTransaction();
    f.conf->insVeiculo_posicao(fachadaFixture::posicao(1));
    QCOMPARE(caixas.quantidade(), 0);
    f.conf->commitSqliteTransaction();
    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao finalizar a transação na base local.")));
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM veiculo_posicao")), 0);
}

// ---------------------------------------------------------------- table clearing

void tst_fachada_escrita::apagarTabelaEsvaziaOCacheCerto_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<int>("clientes");
    QTest::addColumn<int>("veiculos");
    QTest::newRow("cliente") << "cliente" << 0 << 1;
    QTest::newRow("veiculo") << "veiculo" << 1 << 0;
    QTest::newRow("outra tabela") << "ocorrencia" << 1 << 1;
}

void tst_fachada_escrita::apagarTabelaEsvaziaOCacheCerto()
{
    QFETCH(QString, tabela);
    QFETCH(int, clientes);
    QFETCH(int, veiculos);

    f.conf->insCliente(1, QStringLiteral("c"), QString(), QString());
    dadosVeiculo v = fachadaFixture::veiculo(2);
    f.conf->insVeiculo(v);
    f.conf->apagarTabela(tabela);
    QCOMPARE(f.conf->getClientesCache().size(), clientes);
    QCOMPARE(f.conf->getVeiculosCache().size(), veiculos);
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM cliente")), clientes);
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM veiculo")), veiculos);
}

QTEST_MAIN(tst_fachada_escrita)
#include "tst_fachada_escrita.moc"
