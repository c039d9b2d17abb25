// A whole login against the test service with the monitor table connected as the main
// window connects it: one row per vehicle keyed by its id, the open-occurrence counts and
// newest macros of the cache, the row colours, and the table's profile events.
#include <QSignalSpy>
#include <QtTest>

#include "estacao.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

} // namespace

class tst_monitorlogin : public QObject
{
    Q_OBJECT

private slots:
    void cargaDoLogin()
    {
        testservice::ServicoTeste s;
        s.setLogin(LOGIN);
        s.setSenha(SENHA);
        s.setVeiculos(2000);
        s.setSemente(25);
        s.setOcorrenciasPorVeiculo(3);
        QVERIFY(s.iniciar());
        const testservice::Frota f = s.frota();

        Estacao e(s.porta());
        QList<QLineEdit*> edits;
        tabelaMonitor tabela(nullptr, &e.conf, &edits);
        QObject::connect(&e.conf, &cliConf::sigInsVeiculo, &tabela, &tabelaMonitor::insVeiculo);
        QObject::connect(&e.conf, &cliConf::sigInsVeiculo_posicao, &tabela, &tabelaMonitor::insVeiculo_posicao);
        QObject::connect(&e.conf, &cliConf::insVeiculo_posicao_carga_inicial, &tabela,
                         &tabelaMonitor::insVeiculo_posicao_carga_inicial);
        QObject::connect(&e.conf, &cliConf::sigInsOcorrenciasCargaInicial, &tabela,
                         &tabelaMonitor::insOcorrenciasCargaInicial);
        QObject::connect(&e.conf, &cliConf::sigInsOcorrencia, &tabela, &tabelaMonitor::insOcorrencia);
        QObject::connect(&e.principal, &tcpClient::disableUpdateGrid, &tabela, &tabelaMonitor::disableUpdateGrid);
        QObject::connect(&e.cmd, &comandos::enableUpdateGrid, &tabela, &tabelaMonitor::enableUpdateGrid);

        QVERIFY(e.logar(LOGIN, SENHA));
        QVERIFY(e.esperarFim());
        QVERIFY(!e.erro);
        tabela.setPronta(true);

        QCOMPARE(tabela.rowCount(), f.veiculos.size());
        QSet<uint32_t> vistos;
        for (int r = 0; r < tabela.rowCount(); ++r) {
            const uint32_t id = tabela.item(r, tabelaMonitor::COL_PLACA)->data(Qt::UserRole).toUInt();
            QVERIFY(id != 0);
            vistos.insert(id);
            QCOMPARE(tabela.linhaDoVeiculo(id), r);
            const int abertas = e.conf.getOcorrencias(id).size();
            QCOMPARE(tabela.item(r, tabelaMonitor::COL_ALERTAS)->text().toInt(), abertas);
            const dadosOcorrencia macro = e.conf.getUltimaMacro(id);
            if (!macro.getOcoeventoconf().isEmpty())
                QCOMPARE(tabela.item(r, tabelaMonitor::COL_MACRO)->text(),
                         e.conf.montarDescricaoEvento(macro.getOcoeventoconf(), false, false));
            if (abertas > 0)
                QCOMPARE(tabela.item(r, tabelaMonitor::COL_PLACA)->background().color(),
                         QColor(QRgb(e.conf.getCorOcorrencia())));
        }
        QCOMPARE(vistos.size(), f.veiculos.size());
        QVERIFY(tabela.isSortingEnabled());
    }
};

QTEST_MAIN(tst_monitorlogin)
#include "tst_monitorlogin.moc"
