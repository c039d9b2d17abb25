// Accessory, sensor, block and actuator rows of the vehicle window, over a seeded cache,
// and the inhibited-device answer that redraws them.
#include <QtTest>
#include <QLabel>

#include <memory>

#include "state/cliconf.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "vehicle/frmveiculo.h"

static TempSettings tempSettings;

Q_DECLARE_METATYPE(QList<uint32_t>)

namespace {

const uint32_t VEICULO = 5001;

// The image a label shows, as its resource name ("-240", "0"); empty when it shows none,
// "?" when it is an image of no state.
QString nomeImagem(const QLabel* rotulo)
{
    const QPixmap p = rotulo->pixmap(Qt::ReturnByValue);
    if (p.isNull())
        return QString();
    const QImage imagem = p.toImage();
    static const QStringList candidatos = {"-240", "240", "0", "235", "-232", "232", "234", "-234", "satelital",
                                           "camera", "-245", "245"};
    for (const QString& c : candidatos)
        if (QPixmap(QStringLiteral(":/main/imagens/%1.png").arg(c)).toImage() == imagem)
            return c;
    return QStringLiteral("?");
}

} // namespace

class tst_veiculodispositivos : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    std::unique_ptr<frmVeiculo> janela;
    ModalBoxes caixas;

    QLabel* rotulo(const QString& nome) const
    {
        QLabel* l = janela->findChild<QLabel*>(nome);
        if (!l)
            qWarning("rótulo %s ausente", qPrintable(nome));
        return l;
    }

    static dadosVeiculo veiculo()
    {
        dadosVeiculo v;
        v.veioid = VEICULO;
        v.veiclioid = 1;
        v.veiplaca = QStringLiteral("ABC-1234");
        return v;
    }

    static dadosVeiculo_posicao posicao()
    {
        dadosVeiculo_posicao p;
        p.veipveioid = VEICULO;
        p.veipdata = QStringLiteral("2024-03-10 13:00:00");
        return p;
    }

    void guardar(dadosVeiculo v, const dadosVeiculo_posicao& p)
    {
        conf->insVeiculo(v);
        conf->insVeiculo_posicao(p);
    }

    void mostrar(const QList<uint32_t>& inibidos = {})
    {
        janela->mostrarVeiculo(VEICULO, inibidos, true);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    }

    void init()
    {
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        conf->insCliente(1, QStringLiteral("Cliente"), QString(), QString());
        conf->insAtuador(dadosAtuador(240, QStringLiteral("Sensor de teto"), 'E', 1));
        conf->insAtuador(dadosAtuador(3, QStringLiteral("Porta do carona"), 'E', 1));
        conf->insAtuador(dadosAtuador(235, QStringLiteral("Teclado Kx61"), 'X', 1));
        conf->insAtuador(dadosAtuador(245, QStringLiteral("Trava"), 'S', 1));
        conf->insAtuador(dadosAtuador(232, QStringLiteral("Sirene"), 'S', 1));
        conf->insAtuador(dadosAtuador(77, QStringLiteral("   "), 'E', 1));
        janela.reset(new frmVeiculo(nullptr, conf.get()));
        caixas.limpar();
    }

    void cleanup()
    {
        janela.reset();
        conf.reset();
    }

    // One sensor on an input: its text, image and whether the row shows.
    void sensores_data()
    {
        QTest::addColumn<int>("entrada");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("satelite");
        QTest::addColumn<QList<uint32_t>>("inibidos");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("imagem");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("inibido") << 3 << 240 << -240 << 0 << QList<uint32_t>{240} << "Sensor de teto (inibido)"
                                 << "-240" << true;
        QTest::newRow("inibido, estado positivo") << 4 << 240 << 240 << 0 << QList<uint32_t>{3, 240}
                                                  << "Sensor de teto (inibido)" << "240" << true;
        QTest::newRow("sem leitura: imagem do tipo") << 3 << 240 << 0 << 0 << QList<uint32_t>{} << "Sensor de teto"
                                                     << "240" << true;
        QTest::newRow("outro inibido") << 12 << 240 << -240 << 0 << QList<uint32_t>{3} << "Sensor de teto" << "-240"
                                       << true;
        QTest::newRow("satélite reduzido") << 1 << 240 << -240 << 2 << QList<uint32_t>{} << "Sensor de teto" << "0"
                                           << true;
        QTest::newRow("satélite completo") << 1 << 240 << -240 << 1 << QList<uint32_t>{} << "Sensor de teto"
                                           << "-240" << true;
        QTest::newRow("estado sem imagem") << 3 << 3 << -3 << 0 << QList<uint32_t>{} << "Porta do carona" << ""
                                           << true;
        QTest::newRow("tipo fora do cache, linha 3") << 3 << 99 << -99 << 0 << QList<uint32_t>{} << "" << ""
                                                     << false;
        QTest::newRow("descrição em branco, linha 2") << 2 << 77 << 77 << 0 << QList<uint32_t>{} << "" << ""
                                                      << false;
        QTest::newRow("tipo fora do cache, linha 7") << 7 << 99 << 0 << 0 << QList<uint32_t>{} << "" << "" << true;
        QTest::newRow("tipo fora do cache, inibido") << 3 << 99 << -99 << 0 << QList<uint32_t>{99} << " (inibido)"
                                                     << "" << true;
    }
    void sensores()
    {
        QFETCH(int, entrada);
        QFETCH(int, tipo);
        QFETCH(int, estado);
        QFETCH(int, satelite);
        QFETCH(QList<uint32_t>, inibidos);
        QFETCH(QString, texto);
        QFETCH(QString, imagem);
        QFETCH(bool, visivel);
        dadosVeiculo v = veiculo();
        dadosVeiculo_posicao p = posicao();
        uint8_t* tipos[12] = {&v.veisensor1, &v.veisensor2, &v.veisensor3, &v.veisensor4,
                              &v.veisensor5, &v.veisensor6, &v.veisensor7, &v.veisensor8,
                              &v.veisensor9, &v.veisensor10, &v.veisensor11, &v.veisensor12};
        uint16_t* estados[12] = {&p.sensor1, &p.sensor2, &p.sensor3, &p.sensor4,  &p.sensor5,  &p.sensor6,
                                 &p.sensor7, &p.sensor8, &p.sensor9, &p.sensor10, &p.sensor11, &p.sensor12};
        *tipos[entrada - 1] = uint8_t(tipo);
        *estados[entrada - 1] = uint16_t(int16_t(estado));
        p.veipsatelite = uint8_t(satelite);
        guardar(v, p);
        mostrar(inibidos);

        for (int k = 1; k <= 12; ++k) {
            QLabel* img = rotulo(QStringLiteral("lblPixmapSensor%1").arg(k));
            QLabel* txt = rotulo(QStringLiteral("lblSensor%1").arg(k));
            QVERIFY(img && txt);
            if (k == entrada) {
                QCOMPARE(txt->text(), texto);
                QCOMPARE(nomeImagem(img), imagem);
                QCOMPARE(!txt->isHidden(), visivel);
            } else {
                // No sensor: rows 1 to 4 hidden, the others empty.
                QCOMPARE(txt->text(), QString());
                QCOMPARE(nomeImagem(img), QString());
                QCOMPARE(txt->isHidden(), k <= 4);
                QCOMPARE(img->isHidden(), k <= 4);
            }
        }
    }

    // A vehicle with three sensors after one with twelve: rows 4 to 12 emptied.
    void sensoresDeOutroVeiculo()
    {
        dadosVeiculo v = veiculo();
        v.veisensor1 = v.veisensor2 = v.veisensor3 = v.veisensor4 = v.veisensor5 = v.veisensor6 = 240;
        v.veisensor7 = v.veisensor8 = v.veisensor9 = v.veisensor10 = v.veisensor11 = v.veisensor12 = 240;
        guardar(v, posicao());
        mostrar();
        QCOMPARE(rotulo("lblSensor12")->text(), QStringLiteral("Sensor de teto"));

        v.veisensor4 = v.veisensor5 = v.veisensor6 = v.veisensor7 = v.veisensor8 = 0;
        v.veisensor9 = v.veisensor10 = v.veisensor11 = v.veisensor12 = 0;
        conf->insVeiculo(v);
        janela->mostrarVeiculo(VEICULO, {}, false);
        QCOMPARE(rotulo("lblSensor3")->text(), QStringLiteral("Sensor de teto"));
        QVERIFY(rotulo("lblSensor4")->isHidden());
        QVERIFY(rotulo("lblPixmapSensor4")->isHidden());
        for (int k = 5; k <= 12; ++k) {
            QVERIFY(!rotulo(QStringLiteral("lblSensor%1").arg(k))->isHidden());
            QCOMPARE(rotulo(QStringLiteral("lblSensor%1").arg(k))->text(), QString());
            QCOMPARE(nomeImagem(rotulo(QStringLiteral("lblPixmapSensor%1").arg(k))), QString());
        }
    }

    // The block row by the vehicle's block fields, the position and the kind of login.
    void bloqueio_data()
    {
        QTest::addColumn<int>("mpba");
        QTest::addColumn<int>("porta");
        QTest::addColumn<int>("bloqueado");
        QTest::addColumn<int>("satelite");
        QTest::addColumn<bool>("configuracao");
        QTest::addColumn<QString>("texto");   // empty: no block row
        QTest::addColumn<QString>("imagem");
        QTest::newRow("bloqueado") << 0 << 1 << 1 << 0 << false << "Bloqueio" << "234";
        QTest::newRow("desbloqueado") << 0 << 1 << 0 << 0 << false << "Bloqueio" << "-234";
        QTest::newRow("progressivo") << 1 << 1 << 0 << 0 << false << "Bloqueio progressivo" << "-234";
        QTest::newRow("progressivo sem porta") << 1 << 0 << 1 << 0 << false << "Bloqueio progressivo" << "234";
        QTest::newRow("mpba 2") << 2 << 1 << 1 << 0 << false << "" << "";
        QTest::newRow("sem porta de bloqueio") << 0 << 0 << 1 << 0 << false << "" << "";
        QTest::newRow("satélite reduzido") << 0 << 1 << 1 << 2 << false << "Bloqueio" << "0";
        QTest::newRow("modo configuração") << 0 << 1 << 1 << 0 << true << "Bloqueio" << "0";
    }
    void bloqueio()
    {
        QFETCH(int, mpba);
        QFETCH(int, porta);
        QFETCH(int, bloqueado);
        QFETCH(int, satelite);
        QFETCH(bool, configuracao);
        QFETCH(QString, texto);
        QFETCH(QString, imagem);
        dadosVeiculo v = veiculo();
        v.mpba = uint8_t(mpba);
        v.porta_bloqueio = uint8_t(porta);
        dadosVeiculo_posicao p = posicao();
        p.veipbloqueio = uint8_t(bloqueado);
        p.veipsatelite = uint8_t(satelite);
        guardar(v, p);
        conf->setLoginAdministrador(configuracao);
        mostrar();
        conf->setLoginAdministrador(false);
        QLabel* txt = rotulo("lblAtuador");
        QLabel* img = rotulo("lblPixmapAtuador");
        QCOMPARE(txt->isHidden(), texto.isEmpty());
        QCOMPARE(img->isHidden(), texto.isEmpty());
        if (!texto.isEmpty())
            QCOMPARE(txt->text(), texto);
        QCOMPARE(nomeImagem(img), imagem);
    }

    // Serial accessories, satellite link and camera; actuators with their state images.
    void acessoriosEAtuadores_data()
    {
        QTest::addColumn<int>("satelite");
        QTest::addColumn<QStringList>("esperado");   // text=image of accessory rows 1-4, then actuators 1-3
        QTest::newRow("completo") << 0
                                  << QStringList{"Teclado Kx61=235", "-", "-", "Vídeo Vigilância=camera",
                                                 "Sirene=-232", "Trava Inteligente=245", "-"};
        QTest::newRow("satélite reduzido") << 2
                                           << QStringList{"Teclado Kx61=0", "-", "Satelital=satelital",
                                                          "Vídeo Vigilância=camera", "Sirene=0",
                                                          "Trava Inteligente=0", "-"};
    }
    void acessoriosEAtuadores()
    {
        QFETCH(int, satelite);
        QFETCH(QStringList, esperado);
        dadosVeiculo v = veiculo();
        v.veiserial0 = 235;
        v.veisatelital = satelite != 0;
        v.veiatuador1 = 232;
        v.veiatuador2 = 245;
        v.veiatuador3 = 99;   // not cached
        dadosVeiculo_posicao p = posicao();
        p.atuador1 = uint16_t(int16_t(-232));
        p.atuador2 = 245;
        p.atuador3 = uint16_t(int16_t(-99));
        p.veipsatelite = uint8_t(satelite);
        guardar(v, p);
        mostrar();
        QStringList visto;
        auto ler = [&](const QString& img, const QString& txt) {
            QLabel* i = rotulo(img);
            QLabel* t = rotulo(txt);
            QCOMPARE(i->isHidden(), t->isHidden());
            visto << (t->isHidden() ? QStringLiteral("-") : t->text() + QLatin1Char('=') + nomeImagem(i));
        };
        for (int k = 1; k <= 4; ++k)
            ler(QStringLiteral("lblPixmapAcessorio%1").arg(k), QStringLiteral("lblAcessorio%1").arg(k));
        for (int k = 1; k <= 3; ++k)
            ler(QStringLiteral("lblPixmapAtuador%1").arg(k), QStringLiteral("lblAtuador%1").arg(k));
        QCOMPARE(visto, esperado);
    }

    // The answer redraws the window only for its own request of the vehicle shown.
    void respostaInibidos_data()
    {
        QTest::addColumn<bool>("daJanela");
        QTest::addColumn<uint>("veiculoPedido");
        QTest::addColumn<QString>("texto");
        QTest::newRow("pedido da janela") << true << uint(VEICULO) << "Sensor de teto (inibido)";
        QTest::newRow("pedido de outro") << false << uint(VEICULO) << "Sensor de teto";
        QTest::newRow("veículo anterior") << true << uint(VEICULO + 1) << "Sensor de teto";
    }
    void respostaInibidos()
    {
        QFETCH(bool, daJanela);
        QFETCH(uint, veiculoPedido);
        QFETCH(QString, texto);
        dadosVeiculo v = veiculo();
        v.veisensor1 = 240;
        dadosVeiculo_posicao p = posicao();
        p.sensor1 = 240;
        guardar(v, p);
        mostrar();
        QCOMPARE(rotulo("lblSensor1")->text(), QStringLiteral("Sensor de teto"));
        QObject outro;
        const uint16_t ticket =
            conf->novoComando(131, QVariant(uint32_t(veiculoPedido)), daJanela ? static_cast<QObject*>(janela.get()) : &outro);
        janela->getDispositivosInibidosOk(ticket, QList<uint32_t>{240});
        QCOMPARE(rotulo("lblSensor1")->text(), texto);
    }
};

QTEST_MAIN(tst_veiculodispositivos)
#include "tst_veiculodispositivos.moc"
