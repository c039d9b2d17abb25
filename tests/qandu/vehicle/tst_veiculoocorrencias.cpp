// Occurrences of the vehicle window over a seeded cache: the viewed marks per unseen group,
// the three panels with their tab titles, conclusion, status relay and paging, and the
// cache signals it follows.
#include <QtTest>
#include <QTabWidget>

#include <memory>

#include "state/cliconf.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "vehicle/frmveiculo.h"
#include "vehicle/sframeevento.h"

static TempSettings tempSettings;

namespace {

const uint32_t VEICULO = 7001;
const uint32_t OUTRO = 7002;

dadosOcorrencia ocorrencia(uint64_t id, uint32_t eveoid, const QString& conf, uint32_t veioid = VEICULO,
                           bool vista = false)
{
    return dadosOcorrencia(id, veioid, conf, conf, QString(), QStringLiteral("2024-03-10 12:00:00"),
                           vista ? QStringLiteral("operador") : QString(),
                           vista ? QStringLiteral("2024-03-10 12:01:00") : QString(), eveoid, QString(), QString(), 0);
}

} // namespace

class tst_veiculoocorrencias : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    std::unique_ptr<frmVeiculo> janela;
    ModalBoxes caixas;
    QStringList pedidos;   // "37 id eveoid status conf" and "405 veioid", in order

    void guardarVeiculo(uint32_t id)
    {
        dadosVeiculo v;
        v.veioid = id;
        v.veiclioid = 1;
        v.veiplaca = QStringLiteral("OCO-%1").arg(id);
        conf->insVeiculo(v);
    }

    void mostrar(uint32_t id = VEICULO)
    {
        janela->mostrarVeiculo(id, {}, true);
    }

    QStringList titulos() const
    {
        QStringList t;
        auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        for (const char* nome : {"tabAlertas", "tabTextoLivre", "tabMacros"}) {
            QWidget* pagina = janela->findChild<QWidget*>(QLatin1String(nome));
            t << (abas && pagina ? abas->tabText(abas->indexOf(pagina)) : QString());
        }
        return t;
    }

    sFrameEvento* painel(int tipo) const
    {
        for (sFrameEvento* p : janela->findChildren<sFrameEvento*>())
            if (p->getTipo() == tipo)
                return p;
        return nullptr;
    }

private slots:
    void init()
    {
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        conf->setLogin(QStringLiteral("operador"));
        conf->setPermissaoVisualizacao(~uint64_t(0));
        conf->insCliente(1, QStringLiteral("Cliente"), QString(), QString());
        guardarVeiculo(VEICULO);
        guardarVeiculo(OUTRO);
        janela.reset(new frmVeiculo(nullptr, conf.get()));
        pedidos.clear();
        connect(janela.get(), &frmVeiculo::atualizarOcorrencias, this,
                [this](QObject* s, uint64_t id, uint32_t eveoid, uint32_t veioid, uint8_t status, const QString& c) {
                    QVERIFY(s == janela.get());
                    pedidos << QStringLiteral("37 %1 %2 %3 %4 %5").arg(id).arg(eveoid).arg(veioid).arg(status).arg(c);
                });
        connect(janela.get(), &frmVeiculo::getOcoPendVeiooid, this, [this](QObject* s, uint32_t veioid) {
            QVERIFY(s == janela.get());
            pedidos << QStringLiteral("405 %1").arg(veioid);
        });
        caixas.limpar();
    }

    void cleanup()
    {
        janela.reset();
        conf.reset();
    }

    // One viewed mark per unseen group, except free texts and the macros marked when opened.
    void marcasPorGrupo()
    {
        const uint64_t grande = Q_UINT64_C(0x100000000) + 5;
        conf->insOcorrencia(ocorrencia(10, 501, "1 E 1"));
        conf->insOcorrencia(ocorrencia(12, 501, "1 E 1"));
        conf->insOcorrencia(ocorrencia(grande, 502, "2 E 1"));
        conf->insOcorrencia(ocorrencia(13, 502, "2 E 1", VEICULO, true));
        conf->insOcorrencia(ocorrencia(14, 4, "20 S 1"));
        conf->insOcorrencia(ocorrencia(15, 6, "7 E 1"));
        conf->insOcorrencia(ocorrencia(16, 1, "Macro 1"));
        for (uint32_t e : {2u, 3u, 5u, 8u})
            conf->insOcorrencia(ocorrencia(20 + e, e, QStringLiteral("Mensagem %1").arg(e)));
        conf->insOcorrencia(ocorrencia(40, 501, "1 E 1", OUTRO));
        mostrar();
        QStringList esperado = {QStringLiteral("37 12 501 7001 86 1 E 1"),
                                QStringLiteral("37 %1 502 7001 86 2 E 1").arg(grande),
                                QStringLiteral("37 14 4 7001 86 20 S 1"), QStringLiteral("37 15 6 7001 86 7 E 1"),
                                QStringLiteral("37 16 1 7001 86 Macro 1")};
        QStringList marcas = pedidos.filter(QStringLiteral(" 86 "));
        std::sort(marcas.begin(), marcas.end());
        std::sort(esperado.begin(), esperado.end());
        QCOMPARE(marcas, esperado);
        // Alerts 10, 12, big, 13, 14, 15; free text 22; macros 16, 23, 25, 28.
        QCOMPARE(titulos(), (QStringList{"Alertas (6)", "Texto livre (1)", "Macros (4)"}));
        QCOMPARE(painel(sFrameEvento::ALERTA)->getTotalOcorrencias(), 6);
        QCOMPARE(painel(sFrameEvento::TEXTO_LIVRE)->getTotalOcorrencias(), 1);
        QCOMPARE(painel(sFrameEvento::MACRO)->getTotalOcorrencias(), 4);
    }

    void semOcorrencias()
    {
        mostrar();
        QVERIFY(pedidos.filter(QStringLiteral("37 ")).isEmpty());
        QCOMPARE(titulos(), (QStringList{"Alertas (0)", "Texto livre (0)", "Macros (0)"}));
    }

    // Concluding an alert: its status, then a page request when it was the only one.
    void concluir_data()
    {
        QTest::addColumn<int>("alertas");
        QTest::addColumn<int>("eveoid");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("único alerta") << 1 << 501 << QStringList{"37 100 501 7001 67 1 E 1", "405 7001"};
        QTest::newRow("dois alertas") << 2 << 501 << QStringList{"37 100 501 7001 67 1 E 1"};
        QTest::newRow("comando expirado") << 2 << 4 << QStringList{"37 100 4 7001 79 1 E 1"};
    }
    void concluir()
    {
        QFETCH(int, alertas);
        QFETCH(int, eveoid);
        QFETCH(QStringList, esperado);
        for (int i = 0; i < alertas; ++i)
            conf->insOcorrencia(ocorrencia(100 + uint64_t(i), uint32_t(eveoid), "1 E 1", VEICULO, true));
        mostrar();
        pedidos.clear();
        dadosOcorrencia o = conf->getOcorrencia(100);
        janela->concluirOcorrencia(o);
        QCOMPARE(pedidos, esperado);
        // Conclude-all sends 'C' whatever the event id, and never pages.
        pedidos.clear();
        janela->concluirTodasOcorrencias(o);
        QCOMPARE(pedidos, QStringList{QStringLiteral("37 100 %1 7001 67 1 E 1").arg(eveoid)});
    }

    // The panels' status relay pages only for the last macro or free text concluded.
    void statusDosPaineis_data()
    {
        QTest::addColumn<int>("eveoid");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("pagina");
        QTest::newRow("texto livre concluído") << 2 << 79 << true;
        QTest::newRow("texto livre visto") << 2 << 73 << false;
        QTest::newRow("macro 3 concluída") << 3 << 79 << true;
        QTest::newRow("macro 8 concluída") << 8 << 79 << true;
        QTest::newRow("macro 1 concluída") << 1 << 79 << false;
        QTest::newRow("macro vista") << 5 << 73 << false;
    }
    void statusDosPaineis()
    {
        QFETCH(int, eveoid);
        QFETCH(int, status);
        QFETCH(bool, pagina);
        conf->insOcorrencia(ocorrencia(200, uint32_t(eveoid), "Mensagem", VEICULO, true));
        mostrar();
        pedidos.clear();
        dadosOcorrencia o = conf->getOcorrencia(200);
        janela->atualizarOcorrenciaStatus(o, uint8_t(status));
        QStringList esperado{QStringLiteral("37 200 %1 7001 %2 Mensagem").arg(eveoid).arg(status)};
        if (pagina)
            esperado << QStringLiteral("405 7001");
        QCOMPARE(pedidos, esperado);
    }

    // Cache signals: only the vehicle shown, only while the window is visible; the initial
    // load marks once.
    void sinaisDoCache()
    {
        mostrar();
        pedidos.clear();
        dadosOcorrencia deOutro = ocorrencia(300, 501, "1 E 1", OUTRO);
        conf->insOcorrencia(deOutro);
        janela->insOcorrencia(deOutro);
        janela->atualizarOcorrencia(deOutro);
        QVERIFY(pedidos.isEmpty());

        const QList<dadosOcorrencia> carga = {ocorrencia(301, 501, "1 E 1"), ocorrencia(302, 501, "1 E 1"),
                                              ocorrencia(303, 502, "2 E 1")};
        for (const dadosOcorrencia& o : carga)
            conf->insOcorrencia(o);
        QList<dadosOcorrencia> comOutro = carga;
        comOutro.prepend(deOutro);
        janela->insOcorrenciasCargaInicial(comOutro);
        QStringList marcas = pedidos;
        std::sort(marcas.begin(), marcas.end());
        QCOMPARE(marcas, (QStringList{"37 302 501 7001 86 1 E 1", "37 303 502 7001 86 2 E 1"}));

        // An update of the vehicle shown reloads the panels; nothing is sent.
        pedidos.clear();
        QCOMPARE(titulos().first(), QStringLiteral("Alertas (0)"));
        dadosOcorrencia atualizada = carga.first();
        janela->atualizarOcorrencia(atualizada);
        QCOMPARE(titulos().first(), QStringLiteral("Alertas (3)"));
        QVERIFY(pedidos.isEmpty());

        // Hidden: a new occurrence sends nothing, an update reloads nothing.
        janela->hide();
        dadosOcorrencia nova = ocorrencia(304, 501, "1 E 1");
        conf->insOcorrencia(nova);
        janela->insOcorrencia(nova);
        janela->insOcorrenciasCargaInicial({nova});
        janela->atualizarOcorrencia(nova);
        QVERIFY(pedidos.isEmpty());
        QCOMPARE(titulos().first(), QStringLiteral("Alertas (3)"));
    }

    // After a page of occurrences: marks only while visible, the panels reloaded in any case.
    void novaPagina()
    {
        mostrar();
        conf->insOcorrencia(ocorrencia(400, 501, "1 E 1"));
        pedidos.clear();
        janela->requestUpdateOccurrences();
        QCOMPARE(pedidos, QStringList{"37 400 501 7001 86 1 E 1"});
        QCOMPARE(titulos().first(), QStringLiteral("Alertas (1)"));

        janela->hide();
        conf->insOcorrencia(ocorrencia(401, 502, "2 E 1"));
        pedidos.clear();
        janela->requestUpdateOccurrences();
        QVERIFY(pedidos.isEmpty());
        QCOMPARE(titulos().first(), QStringLiteral("Alertas (2)"));
    }

    void pontoDeReferencia()
    {
        mostrar();
        QList<QVariantList> pontos;
        connect(janela.get(), &frmVeiculo::inserirPontoRefEvento, this,
                [&](QObject* s, uint64_t id, const QString& nome, uint32_t altura, uint32_t largura) {
                    QVERIFY(s == janela.get());
                    pontos << QVariantList{qulonglong(id), nome, altura, largura};
                });
        emit painel(sFrameEvento::MACRO)->inserirPontoReferenciaEvento(Q_UINT64_C(0x100000001), "Posto", 30, 40);
        QCOMPARE(pontos, (QList<QVariantList>{{qulonglong(0x100000001), "Posto", 30u, 40u}}));
    }
};

QTEST_MAIN(tst_veiculoocorrencias)
#include "tst_veiculoocorrencias.moc"
