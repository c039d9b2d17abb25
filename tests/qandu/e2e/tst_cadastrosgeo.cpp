// The registers of the customer through the test service: alert rules of every family,
// routes, areas, reference points, Ymr and circular areas, web-map access, route
// guidance and embedded routes; each request recorded, answered, cached and announced.
#include <QSignalSpy>
#include <QtTest>

#include "cadastros.h"
#include "estacao.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("pw");

QStringList linhas(Estacao& e, const QString& sql)
{
    QStringList r;
    QSqlQuery q(e.conf.getBd()->getDb());
    if (!q.exec(sql))
        return {QStringLiteral("erro: ") + sql};
    while (q.next()) {
        QStringList c;
        for (int i = 0; q.value(i).isValid(); ++i)
            c << q.value(i).toString();
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

ponto pt(double x, double y, const QString& d = QString())
{
    ponto p(x, y);
    p.descricao = d;
    return p;
}

} // namespace

class tst_cadastrosgeo : public QObject
{
    Q_OBJECT

private:
    testservice::ServicoTeste* s = nullptr;
    Estacao* e = nullptr;
    QObject dono;

    // The request of this code reached the service and its answer was handled.
    bool pedido(quint16 codigo) { return s->esperarQuadro('C', codigo, 10000); }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QList<double>>("QList<double>");
        s = new testservice::ServicoTeste;
        s->setLogin(LOGIN);
        s->setSenha(SENHA);
        s->setVeiculos(3);
        s->setSemente(5);
        QVERIFY(s->iniciar());
        e = new Estacao(s->porta());
        QVERIFY(e->logar(LOGIN, SENHA) && e->esperarFim(60000) && !e->erro);
        s->limparQuadros();
    }

    void cleanupTestCase()
    {
        delete e;
        delete s;
    }

    void regras()
    {
        QSignalSpy links(&e->cmd, &comandos::getAssociacaoEventoVeiculoOk);
        QSignalSpy inserido(&e->cmd, &comandos::inserirEventoVuzerOk);
        tcpClient& t = e->principal;
        t.getEventosEntidade(&dono);
        t.getEventosEntidadeQb900(&dono);
        t.getEventosEntidadeDlv(&dono);
        t.getEventosEntidadeVuzer(&dono);
        t.getEventosEntidadeHorvalinta(&dono);
        t.getEventosEntidadeMelqurdaLight(&dono);
        t.getEventosEntidadeVorlakCaminhoneiro(&dono);
        t.getAssociacaoEventoVeiculo(&dono);
        QVERIFY(pedido(343));
        QTRY_COMPARE(links.count(), 1);
        QCOMPARE(linhas(*e, "select evetpequipamento, count(*) from evento group by 1 order by 1"),
                 (QStringList{"1|11", "2|2", "4|2", "7|2", "8|2", "9|2", "10|2"}));
        const testservice::Cadastros& c = s->cadastros();
        int vinculosGenericos = 0;
        for (const auto& r : c.regras)
            if (r.familia == 1)
                vinculosGenericos += r.veiculos.size();
        QCOMPARE(linhas(*e, "select count(*) from evento_veiculo"), QStringList{QString::number(vinculosGenericos)});

        // An insert changes the service's register and comes back in the next list.
        t.inserirEventoVuzer(&dono, QStringLiteral("Ignição ligada"), QStringLiteral("Bloquear"));
        QTRY_COMPARE(inserido.count(), 1);
        const uint32_t id = inserido.at(0).at(0).value<uint32_t>();
        QVERIFY(s->cadastros().regras.contains(id));
        t.getEventosEntidadeVuzer(&dono);
        QTRY_COMPARE(linhas(*e, QStringLiteral("select eveevento, evetpequipamento from evento where eveoid = %1").arg(id)),
                     QStringList{QStringLiteral("Ignição ligada|7")});
    }

    void rotasEAreas()
    {
        QSignalSpy rotas(&e->cmd, &comandos::getRotasOk);
        QSignalSpy pontos(&e->cmd, &comandos::getPontosRotaOk);
        QSignalSpy areas(&e->cmd, &comandos::getAreasOk);
        QSignalSpy vertices(&e->cmd, &comandos::getPontosAreaOk);
        QSignalSpy areaNova(&e->cmd, &comandos::inserirAreaOk);
        tcpClient& t = e->principal;
        t.inserirRota2(&dono, QStringLiteral("Nova rota"), 70, {pt(-46.6, -23.5, "A"), pt(-46.7, -23.6, "B")}, false);
        QVERIFY(pedido(268));
        t.getRotas(&dono);
        QTRY_COMPARE(rotas.count(), 1);
        QCOMPARE(linhas(*e, "select count(*) from rota"), QStringList{QString::number(s->cadastros().rotas.size())});
        QCOMPARE(linhas(*e, "select rotraio, rotquantpontos from rota where rotnome = 'Nova rota'"),
                 QStringList{"70|2"});
        e->conf.limparPontosRota();
        t.getPontosRota(&dono, 2001, false);
        QTRY_COMPARE(pontos.count(), 1);
        QCOMPARE(pontos.at(0).at(1).value<uint32_t>(), 2001u);
        QCOMPARE(linhas(*e, "select count(*) from pontos_rota"),
                 QStringList{QString::number(s->cadastros().rotas.value(2001).pontos.size())});

        t.getAreas(&dono);
        QTRY_COMPARE(areas.count(), 1);
        QCOMPARE(linhas(*e, "select areoid, areregra from area order by 1"),
                 (QStringList{"3000|0", "3001|1", "3002|1"}));
        t.inserirArea(&dono, "Área nova", {pt(-49.0, -25.0), pt(-49.1, -25.0), pt(-49.1, -25.1)}, false, 0);
        QTRY_COMPARE(areaNova.count(), 1);
        const uint32_t nova = areaNova.at(0).at(0).value<uint32_t>();
        t.getPontosArea(&dono, nova);
        QTRY_COMPARE(vertices.count(), 1);
        QCOMPARE(vertices.at(0).at(1).value<uint32_t>(), nova);
        QCOMPARE(vertices.at(0).at(2).value<QList<double>>(), (QList<double>{-25.0, -25.0, -25.1}));
        QCOMPARE(vertices.at(0).at(3).value<QList<double>>(), (QList<double>{-49.0, -49.1, -49.1}));
        t.excluirArea(&dono, nova);
        t.getAreas(&dono);
        QTRY_COMPARE(areas.count(), 2);
        QCOMPARE(linhas(*e, "select count(*) from area"), QStringList{"3"});
    }

    void pontosReferencia()
    {
        QSignalSpy novo(&e->cmd, &comandos::inserirPontoReferenciaOk);
        QSignalSpy lista(&e->cmd, &comandos::getPontosReferenciaOk);
        QSignalSpy nome(&e->cmd, &comandos::getPontoReferenciaOk);
        tcpClient& t = e->principal;
        t.inserirPontoReferencia(&dono, "Posto Novo", "BR-116", -25.5, -49.25, -25.6, -49.2, "", 0);
        QTRY_COMPARE(novo.count(), 1);
        const uint32_t id = novo.at(0).at(0).value<uint32_t>();
        t.getPontosReferencia(&dono);
        QTRY_COMPARE(lista.count(), 1);
        QCOMPARE(linhas(*e, QStringLiteral("select porenome, poredescricao from ponto_referencia where poreoid = %1")
                                .arg(id)),
                 QStringList{"Posto Novo|BR-116"});
        t.getPontoReferencia(&dono, id);
        QTRY_COMPARE(nome.count(), 1);
        QCOMPARE(nome.at(0).at(1).toString(), QStringLiteral("Posto Novo"));
    }

    void areasYmrECirculares()
    {
        QSignalSpy ymr(&e->cmd, &comandos::getAreasYmrOk);
        QSignalSpy circulares(&e->cmd, &comandos::getAreaCircularOk);
        QSignalSpy acesso(&e->cmd, &comandos::autenticacaoAreaOnlineOk);
        QSignalSpy minima(&e->cmd, &comandos::getAreaMinimaOk);
        tcpClient& t = e->principal;
        t.getAreasYmr(&dono);
        t.getPontosReferenciaEmbarcadosYmr(&dono);
        t.getAreaCircular(&dono);
        t.autenticacaoAreaOnline(&dono);
        t.getAreaMinima(&dono);
        QTRY_COMPARE(minima.count(), 1);
        QCOMPARE(ymr.count(), 1);
        QCOMPARE(linhas(*e, "select areymroid, areymrregra from area_ymr order by 1"),
                 (QStringList{"5000|0", "5001|1", "5002|1"}));
        QCOMPARE(linhas(*e, "select lgpdporeoid from pontosReferenciaEmbarcadosYmr order by 1"),
                 (QStringList{"7", "4464"}));
        QCOMPARE(circulares.count(), 1);
        QCOMPARE(linhas(*e, "select id_area, raio from area_circular order by 1"), (QStringList{"6000|300", "6001|150.5"}));
        QCOMPARE(acesso.count(), 1);
        QVERIFY(acesso.at(0).at(3).toString().startsWith(QStringLiteral("http://127.0.0.1:")));
        QVERIFY(!acesso.at(0).at(2).toString().isEmpty());
        QCOMPARE(minima.at(0).at(0).value<uint32_t>(), s->cadastros().areaMinima);
    }

    void rotogramaERotasEmbarcadas()
    {
        MapIntStr layouts;
        MapIntStr entrada;
        QList<DadosRotas> rotas;
        uint32_t resultado = 0;
        QObject::connect(&e->cmd, &comandos::getRotogramasOk, &dono, [&](MapIntStr& m) { layouts = m; });
        QObject::connect(&e->cmd, &comandos::getMensagensRotogramasOk, &dono,
                         [&](MapIntStr& m, MapIntStr&) { entrada = m; });
        QObject::connect(&e->cmd, &comandos::getRotasEmbarcadasOk, &dono, [&](uint16_t, QList<DadosRotas>* r) { rotas = *r; });
        QObject::connect(&e->cmd, &comandos::embarcarRotaOk, &dono, [&](uint32_t& r) { resultado = r; });
        tcpClient& t = e->principal;
        t.getInfoSemParametro(&dono, 394);
        t.getInfoSemParametro(&dono, 399);
        t.getRotasEmbarcadas(&dono, 0);
        t.embarcarRota(&dono, 8000, {1});
        QTRY_COMPARE(resultado, 1u);
        QCOMPARE(layouts.value(7000), QStringLiteral("Rotograma São Paulo"));
        QCOMPARE(entrada.keys(), (QList<int>{1, 3}));
        QCOMPARE(rotas.size(), 2);
        QCOMPARE(rotas.at(0).idGerenciadora, 7u);
        QCOMPARE(rotas.at(0).idCliente, s->cadastros().rotasEmbarcadas.value(8000).cliente);
        QCOMPARE(QByteArray(rotas.at(0).rtenome), s->cadastros().rotasEmbarcadas.value(8000).nome);
    }
};

QTEST_MAIN(tst_cadastrosgeo)
#include "tst_cadastrosgeo.moc"
