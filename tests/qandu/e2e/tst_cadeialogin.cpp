// A whole login against the test service: the principal login, the chain of requests
// in its order (configuration mode and "no occurrences" included), the cache holding
// exactly the generated fleet, and the event connection logged in with the received pid.
#include <QSignalSpy>
#include <QtTest>

#include <QHash>

#include "estacao.h"
#include "modalboxes.h"

using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

void configurar(testservice::ServicoTeste& s, int veiculos, quint32 semente, double ocorrencias)
{
    s.setLogin(LOGIN);
    s.setSenha(SENHA);
    s.setVeiculos(veiculos);
    s.setSemente(semente);
    s.setOcorrenciasPorVeiculo(ocorrencias);
}

// Every customer, actuator type and vehicle of the fleet, field by field.
void conferirCadastros(Estacao& e, const testservice::Frota& f)
{
    QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM cliente")), f.clientes.size());
    for (const testservice::ClienteFrota& c : f.clientes) {
        const dadosCliente r = e.conf.getCliente(c.clioid);
        QCOMPARE(r.clioid, c.clioid);
        QCOMPARE(r.clinome, c.clinome);
        QCOMPARE(r.clitelefone, c.clitelefone);
        QCOMPARE(r.cliendereco, c.cliendereco);
    }
    QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM atuador")), f.atuadores.size());

    const QList<dadosVeiculo> veiculos = e.conf.getVeiculos();
    QCOMPARE(veiculos.size(), f.veiculos.size());
    QHash<uint32_t, dadosVeiculo> porId;
    for (const dadosVeiculo& v : veiculos)
        porId.insert(v.veioid, v);
    for (const testservice::VeiculoFrota& v : f.veiculos) {
        QVERIFY(porId.contains(v.veioid));
        const dadosVeiculo& r = porId[v.veioid];
        QCOMPARE(r.veiclioid, v.veiclioid);
        QCOMPARE(r.veiplaca, v.veiplaca);
        QCOMPARE(r.veimodelo_marca, v.veimodelo_marca);
        QCOMPARE(r.veicor, v.veicor);
        QCOMPARE(r.veidescricao, v.veidescricao);
        QCOMPARE(r.porta_panico, v.porta_panico);
        QCOMPARE(r.porta_bloqueio, v.porta_bloqueio);
        QCOMPARE(r.veiserial0, v.veiserial0);
        QCOMPARE(r.veiserial1, v.veiserial1);
        QCOMPARE(r.veisensor1, v.veisensor[0]);
        QCOMPARE(r.veisensor8, v.veisensor[7]);
        QCOMPARE(r.veisensor9, v.veisensor[8]);
        QCOMPARE(r.veisensor12, v.veisensor[11]);
        QCOMPARE(r.veiatuador1, v.veiatuador[0]);
        QCOMPARE(r.veiatuador8, v.veiatuador[7]);
        QCOMPARE(r.veirota, v.veirota);
        QCOMPARE(r.veifrota, v.veifrota);
        QCOMPARE(r.veigrupo, v.veigrupo);
        QCOMPARE(r.veiEquipModelo, v.veiEquipModelo);
        QCOMPARE(r.veiEquipClasse, v.veiEquipClasse);
        QCOMPARE(r.veicameras, v.veicameras);
        QCOMPARE(r.veiCorIcone, v.veiCorIcone);
        QCOMPARE(r.veiEquipClasseNova, v.veiEquipClasseNova);
        QCOMPARE(r.veidtcriacao.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), v.veidtcriacao);
    }
}

void conferirPosicoes(Estacao& e, const testservice::Frota& f)
{
    QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM veiculo_posicao")), f.posicoes.size());
    for (const testservice::PosicaoFrota& p : f.posicoes) {
        const dadosVeiculo_posicao r = e.conf.getVeiculo_posicao(p.veipveioid);
        QCOMPARE(r.veipveioid, p.veipveioid);
        QCOMPARE(r.veipdata, p.veipdata);
        QCOMPARE(r.veipvelocidade, p.veipvelocidade);
        QCOMPARE(r.veipignicao, p.veipignicao);
        QCOMPARE(r.veiplatitude, p.veiplatitude);
        QCOMPARE(r.veiplongitude, p.veiplongitude);
        QCOMPARE(r.veipestado, p.veipestado);
        QCOMPARE(r.veipmunicipio, p.veipmunicipio);
        QCOMPARE(r.veiprua, p.veiprua);
        QCOMPARE(r.veippais, p.veippais);
        QCOMPARE(r.veipnumero, p.veipnumero);
        QCOMPARE(r.sensor1, p.sensor[0]);
        QCOMPARE(r.sensor12, p.sensor[11]);
        QCOMPARE(r.atuador8, p.atuador[7]);
        QCOMPARE(r.veiphodometro, p.veiphodometro);
        QCOMPARE(r.veiphorimetro, p.veiphorimetro);
        QCOMPARE(r.veipmotoristalogin, p.veipmotoristalogin);
        QCOMPARE(r.veipBateria2, p.veipBateria2);
        QCOMPARE(r.veipGps2, p.veipGps2);
        QCOMPARE(r.tempDig1, p.tempDig1);
        QCOMPARE(r.umidDig3, p.umidDig3);
    }
}

void conferirOcorrencias(Estacao& e, const testservice::Frota& f)
{
    QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM ocorrencia")), f.ocorrencias.size());
    for (const testservice::OcorrenciaFrota& o : f.ocorrencias) {
        const dadosOcorrencia r = e.conf.getOcorrencia(o.ocooid);
        QCOMPARE(r.ocooid, o.ocooid);
        QCOMPARE(r.ocoveioid, o.ocoveioid);
        QCOMPARE(r.ocoeventoconf, o.ocoeventoconf);
        QCOMPARE(r.ocotextomacro, o.ocotextomacro);
        QCOMPARE(r.ocoevento, o.ocoevento);
        QCOMPARE(r.ocoacao, o.ocoacao);
        QCOMPARE(r.ocodt_ocorrencia, o.ocodt_ocorrencia);
        QCOMPARE(r.ocologinvisualizador, o.ocologinvisualizador);
        QCOMPARE(r.ocodt_visualizado, o.ocodt_visualizado);
        QCOMPARE(r.ocoeveoid, o.ocoeveoid);
        QCOMPARE(r.ocovideoid, o.ocovideoid);
        QCOMPARE(r.ocovideostatus, o.ocovideostatus);
    }
}

} // namespace

class tst_cadeialogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    void cadeia_data()
    {
        QTest::addColumn<bool>("administrador");
        QTest::addColumn<bool>("carregarOcorrencias");
        QTest::addColumn<QList<int>>("pedidos");
        QTest::addColumn<QList<int>>("passos");
        QTest::newRow("completa") << false << true
                                  << QList<int>{368, 41, 317, 338, 385, 421, 422, 8, 5, 6, 42, 123, 345}
                                  << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("modo configuracao") << true << true
                                           << QList<int>{368, 41, 317, 338, 385, 421, 422, 8, 5, 123, 345}
                                           << QList<int>{1, 2, 3, 4};
        QTest::newRow("sem ocorrencias") << false << false
                                         << QList<int>{368, 41, 317, 338, 421, 422, 8, 5, 6, 123, 345}
                                         << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("configuracao sem ocorrencias") << true << false
                                                      << QList<int>{368, 41, 317, 338, 421, 422, 8, 5, 123, 345}
                                                      << QList<int>{1, 2, 3, 4};
    }

    void cadeia()
    {
        QFETCH(bool, administrador);
        QFETCH(bool, carregarOcorrencias);
        QFETCH(QList<int>, pedidos);
        QFETCH(QList<int>, passos);
        testservice::ServicoTeste s;
        configurar(s, 120, 7, 4);
        QVERIFY(s.iniciar());
        const testservice::Frota f = s.frota();
        QVERIFY(!f.ocorrencias.isEmpty());

        Estacao e(s.porta());
        e.conf.setLoginAdministrador(administrador);
        e.conf.setNaoCarregarOcorrencias(!carregarOcorrencias);
        QSignalSpy cargaOcorrencias(&e.conf, &cliConf::sigInsOcorrenciasCargaInicial);
        QVERIFY(e.logar(LOGIN, SENHA));
        QVERIFY(e.esperarFim());
        QVERIFY(!e.erro);
        QVERIFY(!e.falhaEventos);
        QVERIFY2(e.recusa.isEmpty(), qPrintable(e.recusa));

        // Order of the requests on the principal connection.
        QCOMPARE(pedidosDe(s, TipoConexao::Principal), pedidos);
        QVERIFY(pedidosDe(s, TipoConexao::Eventos).isEmpty());
        for (const testservice::Quadro& q : s.quadros('C'))
            QVERIFY(q.valido());

        // The two logins: pid 0 on the principal, the received pid on the event connection.
        const QList<testservice::Quadro> logins = s.quadros('L');
        QCOMPARE(logins.size(), 2);
        QCOMPARE(logins.at(0).tipoConexao, TipoConexao::Principal);
        QCOMPARE(logins.at(0).bloco.lerU16(4), quint16(0));
        QCOMPARE(logins.at(1).tipoConexao, TipoConexao::Eventos);
        QVERIFY(s.pidSessao() != 0);
        QCOMPARE(logins.at(1).bloco.lerU16(4), s.pidSessao());
        QCOMPARE(logins.at(1).bloco.lerTexto(1), LOGIN);
        QCOMPARE(logins.at(1).bloco.lerTexto(2), SENHA);
        QCOMPARE(e.conf.getPid(), s.pidSessao());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(e.conf.identificadorLogin), 16), s.identificadorSessao());
        QVERIFY(s.conexao(TipoConexao::Eventos) > 0);

        // Progress: one step per bulk answer, against a total of 7.
        QCOMPARE(e.passos, passos);
        for (int total : e.totais)
            QCOMPARE(total, 7);
        QCOMPARE(e.rotulos.last(), QStringLiteral("Obtendo dados: Cadastro de relatórios"));
        QVERIFY(e.chat);

        conferirCadastros(e, f);
        if (administrador) {
            QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM veiculo_posicao")), 0);
        } else {
            conferirPosicoes(e, f);
        }
        if (!administrador && carregarOcorrencias) {
            QCOMPARE(cargaOcorrencias.size(), 1);
            conferirOcorrencias(e, f);
            QVERIFY(e.conf.getCargaInicialOk());
        } else {
            QVERIFY(cargaOcorrencias.isEmpty());
            QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM ocorrencia")), 0);
        }
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM relatorio")), f.relatorios.size());
        QCOMPARE(e.contar(QStringLiteral("SELECT count(*) FROM idioma")), f.idiomas.size());
    }

    // After a cancel the next login counts its steps from 1 again and the occurrences
    // go through the bulk load again.
    void segundoLoginAposCancelar()
    {
        testservice::ServicoTeste s;
        configurar(s, 30, 3, 2);
        QVERIFY(s.iniciar());
        const testservice::Frota f = s.frota();
        Estacao e(s.porta());
        QSignalSpy cargaOcorrencias(&e.conf, &cliConf::sigInsOcorrenciasCargaInicial);
        QVERIFY(e.logar(LOGIN, SENHA));
        QVERIFY(e.esperarFim());
        QCOMPARE(cargaOcorrencias.size(), 1);
        const quint16 primeiroPid = s.pidSessao();

        e.cancelar();
        QVERIFY(e.logar(LOGIN, SENHA));
        QVERIFY(e.esperarFim());
        QVERIFY(!e.erro);
        QCOMPARE(e.passos, (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(cargaOcorrencias.size(), 2);
        QVERIFY(s.pidSessao() != primeiroPid);
        QCOMPARE(e.conf.getPid(), s.pidSessao());
        conferirCadastros(e, f);
        conferirOcorrencias(e, f);
    }

    // A refused step stops the chain: no later request, no event connection.
    void passoRecusado()
    {
        testservice::ServicoTeste s;
        configurar(s, 10, 5, 1);
        s.enfileirarResposta(5, testservice::Resposta::nack(QString::fromUtf8("Frota indisponível")));
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        QVERIFY(e.logar(LOGIN, SENHA));
        QVERIFY(e.esperar([&e] { return !e.recusa.isEmpty(); }, 30000));
        QTest::qWait(200);
        QCOMPARE(e.recusa, QString::fromUtf8("Frota indisponível"));
        QCOMPARE(pedidosDe(s, TipoConexao::Principal), (QList<int>{368, 41, 317, 338, 385, 421, 422, 8, 5}));
        QCOMPARE(s.quadros('L').size(), 1);
        QVERIFY(!e.finalizado);
    }

    void loginRecusado()
    {
        testservice::ServicoTeste s;
        configurar(s, 10, 5, 1);
        QVERIFY(s.iniciar());
        Estacao e(s.porta());
        QVERIFY(e.logar(LOGIN, QStringLiteral("errada")));
        QVERIFY(e.esperar([&e] { return !e.recusa.isEmpty(); }, 30000));
        QCOMPARE(e.recusa, s.textoLoginRecusado());
        QVERIFY(s.quadros('C').isEmpty());
        QCOMPARE(e.conf.getPid(), quint16(0));
    }
};

QTEST_MAIN(tst_cadeialogin)
#include "tst_cadeialogin.moc"
