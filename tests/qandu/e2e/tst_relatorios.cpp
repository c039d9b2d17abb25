// The answers of reports, panic tests, images, passwords, the map and the pending
// commands against the test service: each request once on the principal connection
// with the signal it brings back, and the report payloads on a temporary connection.
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

#include <functional>

#include "estacao.h"
#include "modalboxes.h"
#include "reports/frmrelatorio.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;
using Chamar = std::function<void(tcpClient&, QObject*)>;
using Verificar = std::function<void(Estacao&, const QList<QVariant>&)>;

Q_DECLARE_METATYPE(Chamar)
Q_DECLARE_METATYPE(Verificar)
Q_DECLARE_METATYPE(QList<uint32_t>)
Q_DECLARE_METATYPE(QList<uint64_t>)
Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(QVector<int32_t>)

namespace {
const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");
}

class tst_relatorios : public QObject
{
    Q_OBJECT

    std::unique_ptr<testservice::ServicoTeste> servico;
    std::unique_ptr<Estacao> estacao;
    uint32_t VEICULO = 0;     // first vehicle of the fleet, with a camera
    uint32_t SEM_CAMERA = 0;  // a vehicle whose id is a multiple of 4

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<uint64_t>>("QList<uint64_t>");
        qRegisterMetaType<QList<double>>("QList<double>");
        qRegisterMetaType<QVector<int32_t>>("QVector<int32_t>");
        qRegisterMetaType<tcpClient*>("tcpClient*");
        servico.reset(new testservice::ServicoTeste);
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        servico->setVeiculos(8);
        servico->setSemente(5);
        QVERIFY(servico->iniciar());
        for (const testservice::VeiculoFrota& v : servico->frota().veiculos) {
            if (v.veioid % 4 == 0 && !SEM_CAMERA)
                SEM_CAMERA = v.veioid;
            if (v.veioid % 4 != 0 && !VEICULO)
                VEICULO = v.veioid;
        }
        QVERIFY(VEICULO && SEM_CAMERA);
        servico->setDispositivosInibidos(VEICULO, {3, 9});
        estacao.reset(new Estacao(servico->porta()));
        QVERIFY(estacao->logar(LOGIN, SENHA));
        QVERIFY(estacao->esperarFim(60000));
        QVERIFY(!estacao->erro);
    }

    void cleanupTestCase()
    {
        estacao.reset();
        servico.reset();
    }

    void principal_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<Chamar>("chamar");
        QTest::addColumn<QByteArray>("sinal");
        QTest::addColumn<Verificar>("verificar");
        const uint32_t v = VEICULO;
        const uint32_t semCamera = SEM_CAMERA;

        QTest::newRow("15") << 15 << Chamar([v](tcpClient& t, QObject* s) {
            t.relatorioPosicoes(s, v, "2024-01-15 00:00:00", "2024-01-16 00:00:00", 100);
        }) << QByteArray(SIGNAL(comandoAceito(uint16_t, uint16_t)))
                            << Verificar([](Estacao& e, const QList<QVariant>& a) {
                                   QCOMPARE(a.at(0).value<uint16_t>(), uint16_t(15));
                                   QCOMPARE(e.contar("select count(*) from relatorio_posicoes"), 20);
                               });
        QTest::newRow("58") << 58 << Chamar([v](tcpClient& t, QObject* s) { t.getNotas(s, v, 3); })
                            << QByteArray(SIGNAL(getNotasOk(uint16_t, QStringList, QStringList, QStringList)))
                            << Verificar([v](Estacao&, const QList<QVariant>& a) {
                                   QCOMPARE(a.at(1).toStringList().size(), 3);
                                   QCOMPARE(a.at(1).toStringList().at(0),
                                            QString::fromUtf8("Texto 0 do veículo %1").arg(v));
                               });
        QTest::newRow("337") << 337 << Chamar([v](tcpClient& t, QObject* s) { t.insPanicoTeste(s, v, "ABC1234"); })
                             << QByteArray(SIGNAL(comandoAceito(uint16_t, uint16_t)))
                             << Verificar([](Estacao&, const QList<QVariant>& a) {
                                    QCOMPARE(a.at(0).value<uint16_t>(), uint16_t(337));
                                });
        QTest::newRow("336") << 336 << Chamar([v](tcpClient& t, QObject* s) { t.atuPanicoTeste(s, v); })
                             << QByteArray(SIGNAL(sig_estadoVeiculoPanicoTeste(uint32_t, uint8_t)))
                             << Verificar([v](Estacao&, const QList<QVariant>& a) {
                                    QCOMPARE(a.at(0).value<uint32_t>(), v);
                                    QCOMPARE(a.at(1).value<uint8_t>(), uint8_t(v % 2));
                                });
        QTest::newRow("145") << 145 << Chamar([v](tcpClient& t, QObject* s) { t.requisitarImagem(s, v, 0, 1, 0, 1, 1, 1); })
                             << QByteArray(SIGNAL(requisistarImagemOk(uint16_t, uint8_t, uint32_t)))
                             << Verificar([v](Estacao&, const QList<QVariant>& a) {
                                    QCOMPARE(a.at(2).value<uint32_t>(), v * 10 + 1);
                                });
        QTest::newRow("144") << 144 << Chamar([v](tcpClient& t, QObject* s) { t.getUltimaImagem(s, v, 0); })
                             << QByteArray(SIGNAL(getUltimaImagemOk(uint16_t, QString, QPixmap)))
                             << Verificar([](Estacao&, const QList<QVariant>& a) {
                                    QCOMPARE(a.at(1).toString(), QString::fromUtf8("15/01/2024 às 12:00"));
                                    QVERIFY(!a.at(2).value<QPixmap>().isNull());
                                });
        QTest::newRow("144 sem camera") << 144 << Chamar([semCamera](tcpClient& t, QObject* s) { t.getUltimaImagem(s, semCamera, 0); })
                                        << QByteArray(SIGNAL(getUltimaImagemOk(uint16_t, QString, QPixmap)))
                                        << Verificar([](Estacao&, const QList<QVariant>& a) {
                                               QVERIFY(a.at(2).value<QPixmap>().isNull());
                                           });
        QTest::newRow("146") << 146 << Chamar([v](tcpClient& t, QObject* s) { t.senhaOffline(s, v, "abc9"); })
                             << QByteArray(SIGNAL(senhaOfflineOk(uint16_t, QString)))
                             << Verificar([](Estacao&, const QList<QVariant>& a) {
                                    QCOMPARE(a.at(1).toString(), QString("9CBA"));
                                });
        QTest::newRow("369") << 369 << Chamar([v](tcpClient& t, QObject* s) { t.decodificaSenhaVORMDT(s, v, "123"); })
                             << QByteArray(SIGNAL(decodificaSenhaVORMDTOk(uint16_t, uint8_t, QString, double, double,
                                                                         QVector<int32_t>, QVector<int32_t>, uint8_t)))
                             << Verificar([](Estacao&, const QList<QVariant>& a) {
                                    QCOMPARE(a.at(6).value<QVector<int32_t>>(), (QVector<int32_t>{0, 1, 2, 3, 4}));
                                });
        QTest::newRow("71") << 71 << Chamar([v](tcpClient& t, QObject* s) { t.getComandosPendentes(s, v); })
                            << QByteArray(SIGNAL(getComandosPendentesOk(uint16_t, QList<uint64_t>, QList<uint32_t>,
                                                                        QStringList, QStringList, QStringList,
                                                                        QStringList)))
                            << Verificar([v](Estacao& e, const QList<QVariant>& a) {
                                   QCOMPARE(a.at(1).value<QList<uint64_t>>(),
                                            (QList<uint64_t>{(uint64_t(1) << 32) + uint64_t(v) * 10,
                                                             (uint64_t(1) << 32) + uint64_t(v) * 10 + 1}));
                                   QCOMPARE(a.at(5).toStringList().at(0),
                                            "2024-03-10 13:50:00 " + e.conf.getDescricaoTimezone());
                               });
        QTest::newRow("70") << 70 << Chamar([v](tcpClient& t, QObject* s) { t.cancelarComando(s, 101, 1, v); })
                            << QByteArray(SIGNAL(cancelarComandoOk(uint16_t, uint64_t)))
                            << Verificar([](Estacao&, const QList<QVariant>& a) {
                                   QCOMPARE(a.at(1).value<uint64_t>(), 101ull);
                               });
        QTest::newRow("131") << 131 << Chamar([v](tcpClient& t, QObject* s) { t.getDispositivosInibidos(s, v); })
                             << QByteArray(SIGNAL(getDispositivosInibidosOk(uint16_t, QList<uint32_t>)))
                             << Verificar([](Estacao&, const QList<QVariant>& a) {
                                    QCOMPARE(a.at(1).value<QList<uint32_t>>(), (QList<uint32_t>{3, 9}));
                                });
    }

    void principal()
    {
        QFETCH(int, codigo);
        QFETCH(Chamar, chamar);
        QFETCH(QByteArray, sinal);
        QFETCH(Verificar, verificar);
        ModalBoxes caixas;
        Estacao& e = *estacao;
        QSignalSpy spy(&e.cmd, sinal.constData());
        QSignalSpy inesperadas(&e.principal, &tcpClient::novoEvento);
        servico->limparQuadros();
        QObject janela;
        chamar(e.principal, &janela);
        Quadro pedido;
        QVERIFY(servico->esperarQuadro('C', codigo, 5000, &pedido));
        QVERIFY2(pedido.valido(), qPrintable(pedido.descricao()));
        QVERIFY(spy.wait(5000) || !spy.isEmpty());
        QCOMPARE(inesperadas.size(), 0);
        const QList<QVariant> args = spy.at(0);
        if (codigo != 336 && codigo != 15 && codigo != 337) {
            QCOMPARE(e.conf.getComando(args.at(0).value<uint16_t>()).solicitante, &janela);
            QCOMPARE(args.at(0).value<uint16_t>(), pedido.ticket);
        }
        verificar(e, args);
    }

    // 'R' attaches the temporary connection; reportOk hands it over and 124 comes back
    // on it as the kind of the request.
    void conexaoTemporaria()
    {
        ModalBoxes caixas;
        Estacao& e = *estacao;
        tcpClient temporaria(nullptr, &e.conf, &e.cmd, tcpClient::Temporaria);
        temporaria.setServPorta(QStringLiteral("127.0.0.1"), servico->porta());
        QVERIFY(conectarEsperando(temporaria));
        QObject janela;
        QSignalSpy report(&e.cmd, &comandos::reportOk);
        temporaria.report(&janela);
        QVERIFY(report.wait(5000));
        QCOMPARE(report.at(0).at(1).value<tcpClient*>(), &temporaria);
        QCOMPARE(e.conf.getComando(report.at(0).at(0).value<uint16_t>()).solicitante, &janela);

        QSignalSpy posicoes(&e.cmd, &comandos::carregarRelatorioPosicoes);
        temporaria.getRelatorio2(&janela, 10, VEICULO, "ss", {"2024-01-15 00:00", "2024-01-16 00:00"}, 16);
        QVERIFY(posicoes.wait(5000));
        QCOMPARE(e.contar("select count(*) from relatorio_posicoes"), 5);

        temporaria.getRelatorio2(&janela, 10, VEICULO, "ss", {"2024-01-15 00:00", "2024-01-16 00:00"}, 1);
        QTRY_VERIFY_WITH_TIMEOUT(e.relatorios.atual() != nullptr, 5000);
        QVERIFY(e.relatorios.atual()->navegador()->toPlainText().contains(QString::fromUtf8("Veículo")));
        QCOMPARE(e.relatorios.atual()->getReloid(), 10u);
        temporaria.abort();
    }
};

QTEST_MAIN(tst_relatorios)
#include "tst_relatorios.moc"
