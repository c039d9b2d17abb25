// Reports asked while others are still being answered, through the whole main window against
// the test service: two position reports whose answers land in either order, and a report on
// the temporary connection while the map fetches its image. Each report reaches its own
// window, under its own vehicle.
#include <QtTest>
#include <QSignalSpy>

#include <memory>

#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "map/graphicsitens.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "operadorlogin.h"
#include "reports/abridorrelatorio.h"
#include "reports/frmrelatorio.h"
#include "reports/frmrelatorioposicoes.h"
#include "state/cliconf.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString SENHA = QStringLiteral("s3nha-paralelos");

struct Sessao
{
    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;

    bool entrar()
    {
        servico.setVeiculos(4);
        w = operadorlogin::abrirJanela(servico, caixas, conf, QStringLiteral("op"), SENHA);
        if (!w || !QTest::qWaitFor([this] { return w->getEstadoLogin() == int(frmMain::Logado); }, 60000))
            return false;
        // The map's own image at the end of the login is over before the test asks anything.
        return QTest::qWaitFor([this] { return w->getMapa()->getConexaoRelatorio() != nullptr; }, 10000);
    }

    tabelaMonitor* tabela() const { return w->getTabelaMonitor(); }
};

// How many of the report's rows lie on this longitude (its cell as the report writes it).
int linhasNaLongitude(const frmRelatorioPosicoes* janela, double longitude)
{
    return janela->getHtml().count(QStringLiteral("<td align='center'>%1</td>").arg(longitude, 0, 'f', 6));
}

// The longitudes of the positions the map draws for the report, first to last.
QList<double> longitudesNoMapa(const sMapa* mapa)
{
    QList<double> r;
    for (const graphicsPontoLinhas* p = mapa->getUltimoPontoRelatorio(); p;
         p = p->linhaAnterior ? p->linhaAnterior->p1 : nullptr)
        r.prepend(static_cast<const ponto&>(*p).x);
    return r;
}

} // namespace

class tst_relatoriosparalelos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    // Two vehicles' position reports asked before either answer: the window shows the last
    // asked, its rows only under its plate, whichever answer lands first; the earlier report
    // answered late changes nothing, and "&Mapa" draws the rows shown.
    void posicoesDeDoisVeiculos_data()
    {
        QTest::addColumn<bool>("segundaPrimeiro");
        QTest::newRow("primeira resposta antes da segunda") << false;
        QTest::newRow("primeira resposta atrasada") << true;
    }
    void posicoesDeDoisVeiculos()
    {
        QFETCH(bool, segundaPrimeiro);
        Sessao s;
        QVERIFY(s.entrar());
        const testservice::Frota& frota = s.servico.frota();
        const testservice::VeiculoFrota& v1 = frota.veiculos.at(0);
        const testservice::VeiculoFrota& v2 = frota.veiculos.at(1);
        const double lon1 = frota.posicoes.at(frota.indicePosicao(v1.veioid)).veiplongitude;
        const double lon2 = frota.posicoes.at(frota.indicePosicao(v2.veioid)).veiplongitude;
        QVERIFY(lon1 != lon2);
        QVERIFY(v1.veiplaca != v2.veiplaca);
        auto* janela = s.w->findChild<frmRelatorioPosicoes*>();
        QVERIFY(janela);
        QSignalSpy aceitos(s.w->getComandos(), &comandos::comandoAceito);
        auto respostasAceitas = [&aceitos] {
            int n = 0;
            for (const QList<QVariant>& a : aceitos)
                n += a.at(0).value<uint16_t>() == 15 ? 1 : 0;
            return n;
        };

        s.servico.reter(15);
        tabelaMonitor* t = s.tabela();
        const QString inicio = QStringLiteral("2024-01-15 00:00");
        const QString fim = QStringLiteral("2024-01-16 00:00");
        emit t->relatorioPosicoes(t, v1.veioid, inicio, fim, 20);
        QVERIFY(s.servico.esperarQuadro('C', 15, 10000));
        emit t->relatorioPosicoes(t, v2.veioid, inicio, fim, 20);
        QVERIFY(s.servico.esperarQuadro('C', 15, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(s.servico.retidas(15), 2, 10000);

        if (segundaPrimeiro)
            QCOMPARE(s.servico.liberarRecentes(15, 1), 1);
        else
            QCOMPARE(s.servico.liberar(15, 1), 1);
        QTRY_COMPARE_WITH_TIMEOUT(respostasAceitas(), 1, 10000);
        // The first report's answer alone is never shown under the second's plate.
        if (segundaPrimeiro) {
            QVERIFY(janela->isVisible());
            QCOMPARE(linhasNaLongitude(janela, lon2), 20);
            QCOMPARE(linhasNaLongitude(janela, lon1), 0);
        } else {
            QCOMPARE(janela->getRelatoriosGerados(), 0);
        }
        QCOMPARE(s.servico.liberar(15), 1);
        QTRY_COMPARE_WITH_TIMEOUT(respostasAceitas(), 2, 10000);

        QVERIFY(janela->isVisible());
        QCOMPARE(janela->getRelatoriosGerados(), 1);
        QVERIFY2(janela->getHtml().contains(QStringLiteral("Placa: ") + v2.veiplaca), qPrintable(v2.veiplaca));
        QVERIFY(!janela->getHtml().contains(v1.veiplaca));
        QCOMPARE(linhasNaLongitude(janela, lon2), 20);
        QCOMPARE(linhasNaLongitude(janela, lon1), 0);
        QCOMPARE(janela->getHtml().count(QStringLiteral("<tr bgcolor='#F1F4F7'>")), 20);

        janela->getBotaoMapa()->click();
        QCOMPARE(longitudesNoMapa(s.w->getMapa()), QVector<double>(20, lon2).toList());
    }

    // A report asked of the service while the map fetches its image, before the report's
    // connection is handed over or after its request went out with the answer still to come:
    // the map's connection never ends the report's, whose window opens.
    void relatorioEnquantoOMapaBusca_data()
    {
        QTest::addColumn<bool>("respostaPendente");
        QTest::newRow("antes de a conexão chegar") << false;
        QTest::newRow("com a resposta pendente") << true;
    }
    void relatorioEnquantoOMapaBusca()
    {
        QFETCH(bool, respostaPendente);
        Sessao s;
        QVERIFY(s.entrar());
        const uint32_t veioid = s.servico.frota().veiculos.at(0).veioid;
        QSignalSpy imagens(s.w->getComandos(), &comandos::getMapaImagemOk);
        s.servico.limparQuadros();
        s.servico.reter(124);
        // "Ocorrências por Alerta", shown as HTML.
        s.tabela()->reportGetRelatorio(2, veioid, QStringLiteral("ss"),
                                       {QStringLiteral("01/01/2024 00:00"), QStringLiteral("02/01/2024 00:00")}, 1);
        if (respostaPendente)
            QVERIFY(s.servico.esperarQuadro('C', 124, 10000));
        s.w->getMapa()->getMapaImagem();
        QVERIFY(s.servico.esperarQuadro('C', 386, 10000));
        QVERIFY(imagens.wait(10000) || !imagens.isEmpty());
        if (!respostaPendente)
            QVERIFY(s.servico.esperarQuadro('C', 124, 10000));
        QCOMPARE(s.servico.liberar(124), 1);
        QTRY_VERIFY_WITH_TIMEOUT(s.w->getRelatorios()->atual() != nullptr, 10000);
        QVERIFY(s.w->getRelatorios()->atual()->navegador()->toPlainText().contains(QString::number(veioid)));
    }
};

QTEST_MAIN(tst_relatoriosparalelos)
#include "tst_relatoriosparalelos.moc"
