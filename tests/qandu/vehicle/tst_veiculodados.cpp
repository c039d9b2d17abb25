// The vehicle window's data tab over a seeded cache: the texts of the register and position
// fields (units, sentinels, driver, date, coordinates, nearest reference point), the
// equipment model names, the status lamps and the title of the vehicle-data group.
#include <QtTest>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimeZone>

#include <functional>
#include <memory>

#include "state/cliconf.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "vehicle/frmveiculo.h"

static TempSettings tempSettings;


namespace {

const uint32_t VEICULO = 1200;
const uint32_t OUTRO = 1300;
const QString DADOS_VEICULO = QStringLiteral("Dados do ve\u00ed\u00adculo");
const QString TITULO_REDUZIDO = QStringLiteral("Dados do veículo - inf. reduzida / Mensagem via Satélite");
const QString NAO_LOGADO = QStringLiteral("Não logado");

// Changes the cached vehicle, its position (veipveioid 0: no position stored) and the cache.
using Ajuste = std::function<void(cliConf&, dadosVeiculo&, dadosVeiculo_posicao&)>;
using Textos = QMap<QString, QString>;

dadosVeiculo veiculoBase(uint32_t id = VEICULO)
{
    dadosVeiculo v;
    v.veioid = id;
    v.veiclioid = 1;
    v.veiplaca = QStringLiteral("ABC-1234");
    v.veicor = QStringLiteral("Prata");
    v.veimodelo_marca = QStringLiteral("Volvo FH 540");
    v.veiEquipModelo = 2;
    return v;
}

dadosVeiculo_posicao posicaoBase(uint32_t id = VEICULO)
{
    dadosVeiculo_posicao p;
    p.veipveioid = id;
    p.veipdata = QStringLiteral("2024-03-10 13:00:00");
    p.veipvelocidade = 72;
    p.veiphodometro = QStringLiteral("123456");
    p.veiprpm = QStringLiteral("1800");
    p.veipBateria2 = QStringLiteral("12.6");
    p.veiphorimetro = 125;
    p.veiptemperatura1 = QStringLiteral("21.5");
    p.veiptemperatura2 = QStringLiteral("22");
    p.veiptemperatura3 = QStringLiteral("-3");
    p.tempDig1 = 23.5;
    p.tempDig2 = 24;
    p.tempDig3 = 25;
    p.umidDig1 = 55;
    p.umidDig2 = 60.5;
    p.umidDig3 = 70;
    p.veiplatitude = -23.5505;
    p.veiplongitude = -46.6333;
    p.veipestado = QStringLiteral("SP");
    p.veipmunicipio = QStringLiteral("São Paulo");
    p.veiprua = QStringLiteral("Av. Paulista");
    p.veippontoreferencia_cod = 40;
    p.veippontoreferencia_dist = 1250;
    p.veippontoreferencia_graus = 45;
    p.veipGps2 = QStringLiteral("1");
    return p;
}

// The resource image a label shows: "ativado", "desativado", "0"; empty for none, "?" for another.
QString nomeImagem(const QLabel* rotulo)
{
    const QPixmap p = rotulo->pixmap(Qt::ReturnByValue);
    if (p.isNull())
        return QString();
    for (const char* c : {"ativado", "desativado", "0"})
        if (QPixmap(QStringLiteral(":/main/imagens/%1.png").arg(QLatin1String(c))).toImage() == p.toImage())
            return QLatin1String(c);
    return QStringLiteral("?");
}

const QStringList LAMPADAS{"lblPixmapIgnicao", "lblPixmapBloqueio", "lblPixmapGps",        "lblPixmapSatelite",
                           "lblPixmapOperacao", "lblPixmapPanico",  "lblPixmapPanicoTeste"};

} // namespace

Q_DECLARE_METATYPE(Ajuste)
Q_DECLARE_METATYPE(Textos)

class tst_veiculodados : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    std::unique_ptr<frmVeiculo> janela;
    ModalBoxes caixas;
    QList<QPair<uint32_t, uint32_t>> pedidosMotorista;

    template <typename T = QLineEdit>
    T* w(const QString& nome) const
    {
        T* o = janela->findChild<T*>(nome);
        if (!o)
            qWarning("widget %s ausente", qPrintable(nome));
        return o;
    }

    void mostrar(const Ajuste& ajuste, uint32_t id = VEICULO)
    {
        dadosVeiculo v = veiculoBase(id);
        dadosVeiculo_posicao p = posicaoBase(id);
        if (ajuste)
            ajuste(*conf, v, p);
        conf->insVeiculo(v);
        if (p.veipveioid != 0)
            conf->insVeiculo_posicao(p);
        janela->mostrarVeiculo(id, {}, true);
    }

    static Ajuste pos(std::function<void(dadosVeiculo_posicao&)> f)
    {
        return [f](cliConf&, dadosVeiculo&, dadosVeiculo_posicao& p) { f(p); };
    }
    static Ajuste vei(std::function<void(dadosVeiculo&)> f)
    {
        return [f](cliConf&, dadosVeiculo& v, dadosVeiculo_posicao&) { f(v); };
    }

    static void linha(const char* nome, const Ajuste& ajuste, const Textos& textos)
    {
        QTest::newRow(nome) << ajuste << textos;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Ajuste>();
        qRegisterMetaType<Textos>();
    }

    void init()
    {
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        conf->setTimeZone(QTimeZone("UTC"));
        conf->insCliente(1, QStringLiteral("Transportes Lima"), QString(), QString());
        conf->insCliente(2, QStringLiteral("Outra Empresa"), QString(), QString());
        conf->nomesPontosReferencia.insert(40, QStringLiteral("Posto Norte"));
        conf->nomesPontosReferencia.insert(7, QStringLiteral("Garagem"));
        // Login 57 of the vehicle's customer, 58 generic, 59 of another customer.
        conf->insMotorista(1, QStringLiteral("João Silva"), QString(), QString(), QString(), QString(), QString(), 1,
                           57, 0, QString(), QString(), QString());
        conf->insMotorista(2, QStringLiteral("Motorista Genérico"), QString(), QString(), QString(), QString(),
                           QString(), 2, 58, 1, QString(), QString(), QString());
        conf->insMotorista(3, QStringLiteral("Fulano"), QString(), QString(), QString(), QString(), QString(), 2, 59,
                           0, QString(), QString(), QString());
        janela.reset(new frmVeiculo(nullptr, conf.get()));
        pedidosMotorista.clear();
        connect(janela.get(), &frmVeiculo::getMotorista, this,
                [this](QObject* s, uint32_t veioid, uint32_t login) {
                    if (s == janela.get())
                        pedidosMotorista << qMakePair(veioid, login);
                });
        caixas.limpar();
    }

    void cleanup()
    {
        janela.reset();
        conf.reset();
        QCOMPARE(caixas.quantidade(), 0);
    }

    // Cached vehicle and position → the texts of the data tab. Every text written shows its
    // start (cursor at 0), except a driver's name, after which the cursor stays at the end.
    void textos_data()
    {
        QTest::addColumn<Ajuste>("ajuste");
        QTest::addColumn<Textos>("textos");

        linha("completo", nullptr,
              {{"ledtPlaca", "ABC-1234"},
               {"ledtCor", "Prata"},
               {"ledtModelo", "Volvo FH 540"},
               {"ledtEqModelo", "V8821"},
               {"ledtCliente", "Transportes Lima"},
               {"ledtVelocidade", "72 km/h"},
               {"ledtHodometro", "123456 km"},
               {"ledtRpm", "1800"},
               {"ledtBateria", "12.6 V"},
               {"ledtHorimetro", "2 h 5 m"},
               {"ledtAd1Valor", "21.5"},
               {"ledtAd2Valor", "22"},
               {"ledtAd3Valor", "-3"},
               {"ledtTd1Valor", "23.50"},
               {"ledtTd2Valor", "24.00"},
               {"ledtTd3Valor", "25.00"},
               {"ledtUm1Valor", "55.0"},
               {"ledtUm2Valor", "60.5"},
               {"ledtUm3Valor", "70.0"},
               {"ledtMotorista", NAO_LOGADO},
               {"ledtData", "2024-03-10 16:00:00"},
               {"ledtLatitude", QStringLiteral("23° 33' 1.80\" S")},
               {"ledtLongitude", QStringLiteral("46° 37' 59.88\" W")},
               {"ledtUf", "SP"},
               {"ledtMunicipio", QStringLiteral("São Paulo")},
               {"ledtRua", "Av. Paulista"},
               {"ledtReferencia", "1.25 km NE de Posto Norte"}});

        // Units and sentinels of the readings.
        linha("parado", pos([](auto& p) { p.veipvelocidade = 0; }), {{"ledtVelocidade", "0 km/h"}});
        linha("255 km/h", pos([](auto& p) { p.veipvelocidade = 255; }), {{"ledtVelocidade", "255 km/h"}});
        linha("hodômetro vazio", pos([](auto& p) { p.veiphodometro.clear(); }), {{"ledtHodometro", ""}});
        linha("hodômetro em branco", pos([](auto& p) { p.veiphodometro = "   "; }), {{"ledtHodometro", ""}});
        linha("rpm vazio", pos([](auto& p) { p.veiprpm.clear(); }), {{"ledtRpm", ""}});
        linha("bateria n/d", pos([](auto& p) { p.veipBateria2 = "n/d"; }), {{"ledtBateria", ""}});
        linha("bateria N/D", pos([](auto& p) { p.veipBateria2 = "N/D"; }), {{"ledtBateria", "N/D V"}});
        linha("bateria vazia", pos([](auto& p) { p.veipBateria2.clear(); }), {{"ledtBateria", "- -"}});
        linha("bateria em branco", pos([](auto& p) { p.veipBateria2 = "   "; }), {{"ledtBateria", "- -"}});
        linha("horímetro 0", pos([](auto& p) { p.veiphorimetro = 0; }), {{"ledtHorimetro", "0 h 0 m"}});
        linha("horímetro 59", pos([](auto& p) { p.veiphorimetro = 59; }), {{"ledtHorimetro", "0 h 59 m"}});
        linha("horímetro 60", pos([](auto& p) { p.veiphorimetro = 60; }), {{"ledtHorimetro", "1 h 0 m"}});
        linha("horímetro máximo", pos([](auto& p) { p.veiphorimetro = 4294967295u; }),
              {{"ledtHorimetro", "71582788 h 15 m"}});
        linha("temperaturas vazias ou em branco", pos([](auto& p) {
                  p.veiptemperatura1.clear();
                  p.veiptemperatura2 = "  ";
                  p.veiptemperatura3 = " 12.5 ";
              }),
              {{"ledtAd1Valor", ""}, {"ledtAd2Valor", ""}, {"ledtAd3Valor", " 12.5 "}});
        linha("temperatura sem sensor (-125)", pos([](auto& p) { p.veiptemperatura2 = "-125"; }),
              {{"ledtAd1Valor", "21.5"}, {"ledtAd2Valor", ""}});

        linha("temperatura digital -125", pos([](auto& p) { p.tempDig1 = p.tempDig2 = p.tempDig3 = -125.0; }),
              {{"ledtTd1Valor", "N/A"}, {"ledtTd2Valor", "N/A"}, {"ledtTd3Valor", "N/A"}});
        linha("temperatura digital -40", pos([](auto& p) { p.tempDig2 = -40.0; }), {{"ledtTd2Valor", "-40.00"}});
        linha("temperatura digital -40.01", pos([](auto& p) { p.tempDig2 = -40.01; }), {{"ledtTd2Valor", "ERROR"}});
        linha("temperatura digital 200", pos([](auto& p) { p.tempDig3 = 200.0; }), {{"ledtTd3Valor", "200.00"}});
        linha("temperatura digital 200.01", pos([](auto& p) { p.tempDig3 = 200.01; }), {{"ledtTd3Valor", "ERROR"}});
        linha("temperatura digital 0", pos([](auto& p) { p.tempDig1 = 0.0; }), {{"ledtTd1Valor", "0.00"}});
        linha("temperatura digital -125.5", pos([](auto& p) { p.tempDig1 = -125.5; }), {{"ledtTd1Valor", "ERROR"}});

        linha("umidade -125", pos([](auto& p) { p.umidDig1 = p.umidDig2 = p.umidDig3 = -125.0; }),
              {{"ledtUm1Valor", "N/A"}, {"ledtUm2Valor", "N/A"}, {"ledtUm3Valor", "N/A"}});
        linha("umidade 0", pos([](auto& p) { p.umidDig2 = 0.0; }), {{"ledtUm2Valor", "ERROR"}});
        linha("umidade negativa", pos([](auto& p) { p.umidDig2 = -3.0; }), {{"ledtUm2Valor", "ERROR"}});
        linha("umidade 0.5", pos([](auto& p) { p.umidDig3 = 0.5; }), {{"ledtUm3Valor", "0.5"}});
        linha("umidade 100", pos([](auto& p) { p.umidDig1 = 100.0; }), {{"ledtUm1Valor", "100.0"}});
        linha("umidade 100.1", pos([](auto& p) { p.umidDig1 = 100.1; }), {{"ledtUm1Valor", "ERROR"}});

        // A reduced satellite message: the readings it lacks show "- -".
        const QString tracos = QStringLiteral("- -");
        linha("satélite reduzido", pos([](auto& p) { p.veipsatelite = 2; }),
              {{"ledtVelocidade", tracos},
               {"ledtHodometro", tracos},
               {"ledtRpm", tracos},
               {"ledtBateria", tracos},
               {"ledtHorimetro", tracos},
               {"ledtAd1Valor", tracos},
               {"ledtAd2Valor", tracos},
               {"ledtAd3Valor", tracos},
               {"ledtPlaca", "ABC-1234"},
               {"ledtData", "2024-03-10 16:00:00"},
               {"ledtRua", "Av. Paulista"},
               {"ledtReferencia", "1.25 km NE de Posto Norte"}});
        linha("satélite completo", pos([](auto& p) { p.veipsatelite = 1; }),
              {{"ledtVelocidade", "72 km/h"}, {"ledtHorimetro", "2 h 5 m"}, {"ledtAd1Valor", "21.5"}});

        // No cached position: the readings of a record of zeros.
        linha("sem posição", pos([](auto& p) { p.veipveioid = 0; }),
              {{"ledtPlaca", "ABC-1234"},
               {"ledtCliente", "Transportes Lima"},
               {"ledtVelocidade", "0 km/h"},
               {"ledtHodometro", ""},
               {"ledtRpm", ""},
               {"ledtBateria", "- -"},
               {"ledtHorimetro", "0 h 0 m"},
               {"ledtAd1Valor", ""},
               {"ledtAd2Valor", ""},
               {"ledtAd3Valor", ""},
               {"ledtTd1Valor", "0.00"},
               {"ledtTd2Valor", "0.00"},
               {"ledtTd3Valor", "0.00"},
               {"ledtUm1Valor", "ERROR"},
               {"ledtUm2Valor", "ERROR"},
               {"ledtUm3Valor", "ERROR"},
               {"ledtMotorista", NAO_LOGADO},
               {"ledtUf", ""},
               {"ledtMunicipio", ""},
               {"ledtRua", ""},
               {"ledtReferencia", ""}});
        linha("cliente fora do cache", vei([](auto& v) { v.veiclioid = 99; }), {{"ledtCliente", ""}});

        // Driver of the last position.
        linha("motorista do cliente", pos([](auto& p) { p.veipmotoristalogin = 57; }),
              {{"ledtMotorista", QStringLiteral("João Silva")}});
        linha("motorista genérico", pos([](auto& p) { p.veipmotoristalogin = 58; }),
              {{"ledtMotorista", QStringLiteral("Motorista Genérico")}});
        linha("motorista de outro cliente", pos([](auto& p) { p.veipmotoristalogin = 59; }),
              {{"ledtMotorista", NAO_LOGADO}});
        linha("motorista desconhecido", pos([](auto& p) { p.veipmotoristalogin = 60; }),
              {{"ledtMotorista", NAO_LOGADO}});

        // Date in the operator's zone; coordinates in degrees, minutes and seconds.
        linha("fuso de Manaus", [](cliConf& c, dadosVeiculo&, dadosVeiculo_posicao&) {
                  c.setTimeZone(QTimeZone("America/Manaus"));
              },
              {{"ledtData", "2024-03-10 12:00:00"}});
        linha("norte e leste", pos([](auto& p) {
                  p.veiplatitude = 1.5;
                  p.veiplongitude = 10.25;
              }),
              {{"ledtLatitude", QStringLiteral("1° 30' 0.00\" N")}, {"ledtLongitude", QStringLiteral("10° 15' 0.00\" E")}});

        // Nearest reference point: distance in km with 2 decimals, bearing, name.
        auto ref = [](int32_t cod, uint32_t dist, uint16_t graus) {
            return pos([=](auto& p) {
                p.veippontoreferencia_cod = cod;
                p.veippontoreferencia_dist = dist;
                p.veippontoreferencia_graus = graus;
            });
        };
        linha("referência de código negativo", ref(-40, 1250, 45), {{"ledtReferencia", "1.25 km NE de Posto Norte"}});
        linha("referência fora do índice", ref(41, 1250, 45), {{"ledtReferencia", ""}});
        linha("sem referência", ref(0, 1250, 45), {{"ledtReferencia", ""}});
        linha("referência a 0 m", ref(7, 0, 0), {{"ledtReferencia", "0.00 km N de Garagem"}});
        linha("referência a 999 m", ref(7, 999, 22), {{"ledtReferencia", "1.00 km N de Garagem"}});
        linha("referência a 123456 m", ref(7, 123456, 23), {{"ledtReferencia", "123.46 km NE de Garagem"}});
        linha("referência a leste", ref(7, 5, 90), {{"ledtReferencia", "0.01 km E de Garagem"}});
        linha("referência a sudeste", ref(7, 1000, 135), {{"ledtReferencia", "1.00 km SE de Garagem"}});
        linha("referência ao sul", ref(7, 1000, 180), {{"ledtReferencia", "1.00 km S de Garagem"}});
        linha("referência a sudoeste", ref(7, 1000, 225), {{"ledtReferencia", "1.00 km SO de Garagem"}});
        linha("referência a oeste", ref(7, 1000, 270), {{"ledtReferencia", "1.00 km O de Garagem"}});
        linha("referência a noroeste", ref(7, 1000, 315), {{"ledtReferencia", "1.00 km NO de Garagem"}});
        linha("referência a 338 graus", ref(7, 1000, 338), {{"ledtReferencia", "1.00 km N de Garagem"}});
        linha("referência a 405 graus", ref(7, 1000, 405), {{"ledtReferencia", "1.00 km NE de Garagem"}});
    }
    void textos()
    {
        QFETCH(Ajuste, ajuste);
        QFETCH(Textos, textos);
        mostrar(ajuste);
        QStringList diferencas;
        for (auto it = textos.begin(); it != textos.end(); ++it) {
            QLineEdit* e = w(it.key());
            QVERIFY(e);
            if (e->text() != it.value())
                diferencas << QStringLiteral("%1: \"%2\", esperado \"%3\"").arg(it.key(), e->text(), it.value());
            const bool nome = it.key() == "ledtMotorista" && it.value() != NAO_LOGADO;
            if (e->cursorPosition() != (nome ? e->text().size() : 0))
                diferencas << QStringLiteral("%1: cursor em %2").arg(it.key()).arg(e->cursorPosition());
        }
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas.join(QStringLiteral("; "))));
    }

    // Equipment model and class → the model's name; classes 106 and 162 are trailers.
    void modeloEquipamento_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("nome");
        auto L = [](int modelo, int classe, const char* nome) {
            QTest::addRow("%d/%d", modelo, classe) << modelo << classe << QString::fromLatin1(nome);
        };
        L(0, 5, "Carga");
        for (int m : {1, 8, 13}) {
            L(m, 107, "MELQURDA LIGHT");
            L(m, 108, "MELQURDA LIGHT SAT");
            L(m, 116, "VORLAK CAMINHONEIRO");
            L(m, 117, "VORLAK CAMINHONEIRO VENDAS");
            L(m, 5, "YMR");
        }
        L(1, 0, "YMR");
        L(2, 0, "V8821");
        L(3, 0, "DLV");
        L(4, 0, "Tolv-260");
        L(5, 0, "Tolv-210");
        L(6, 0, "DLV ZEV");
        L(9, 0, "Tolv 250");
        L(10, 0, "Q7P");
        L(11, 0, "Tolv 250A");
        L(12, 0, "DLV Ostrel");
        L(14, 0, "Fenn300");
        L(15, 0, "VorMDT");
        L(18, 0, "VorMDT");
        L(16, 0, "Tolv-210N");
        L(17, 0, "Jr 610");
        L(20, 0, "Nwe4190");
        L(22, 0, "Hy730");
        L(24, 117, "Hy430");
        for (int m : {7, 19, 21, 23, 25, 200, 255})
            L(m, 0, "");
        // Trailers, whatever the model.
        L(22, 162, "CARRETA");
        L(1, 106, "CARRETA");
        L(0, 162, "CARRETA");
        L(7, 106, "CARRETA");
        L(255, 162, "CARRETA");
        L(2, 105, "V8821");
        L(2, 163, "V8821");
    }
    void modeloEquipamento()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(QString, nome);
        mostrar(vei([=](auto& v) {
            v.veiEquipModelo = uint8_t(modelo);
            v.veiEquipClasse = uint8_t(classe);
        }));
        QCOMPARE(w("ledtEqModelo")->text(), nome);
        QCOMPARE(w("ledtEqModelo")->cursorPosition(), 0);
    }

    // The seven lamps (ignition, block, GPS, satellite, operation, panic, panic test) and the
    // vehicle-data group's title and look.
    void lampadas_data()
    {
        QTest::addColumn<Ajuste>("ajuste");
        QTest::addColumn<QStringList>("imagens");
        QTest::addColumn<bool>("reduzida");
        const QString d = QStringLiteral("desativado"), a = QStringLiteral("ativado"), z = QStringLiteral("0");
        auto L = [](const char* nome, const Ajuste& f, const QStringList& imagens, bool reduzida = false) {
            QTest::newRow(nome) << f << imagens << reduzida;
        };
        L("tudo desligado", pos([](auto& p) { p.veipGps2 = "0"; }), {d, d, d, d, d, d, d});
        L("ignição", pos([](auto& p) { p.veipignicao = 1; p.veipGps2.clear(); }), {a, d, d, d, d, d, d});
        L("ignição 7", pos([](auto& p) { p.veipignicao = 7; p.veipGps2.clear(); }), {a, d, d, d, d, d, d});
        L("bloqueio", pos([](auto& p) { p.veipbloqueio = 1; p.veipGps2.clear(); }), {d, a, d, d, d, d, d});
        L("gps 1", nullptr, {d, d, a, d, d, d, d});
        L("gps 01", pos([](auto& p) { p.veipGps2 = "01"; }), {d, d, a, d, d, d, d});
        L("gps 2", pos([](auto& p) { p.veipGps2 = "2"; }), {d, d, d, d, d, d, d});
        L("gps ilegível", pos([](auto& p) { p.veipGps2 = "sim"; }), {d, d, d, d, d, d, d});
        L("satélite", pos([](auto& p) { p.veipsatelite = 1; }), {d, d, a, a, d, d, d});
        L("satélite 3", pos([](auto& p) { p.veipsatelite = 3; }), {d, d, a, a, d, d, d});
        L("em operação", vei([](auto& v) { v.veioperacao = 1; }), {d, d, a, d, a, d, d});
        L("pânico", [](cliConf& c, dadosVeiculo&, dadosVeiculo_posicao&) {
              c.insOcorrencia(dadosOcorrencia(90, VEICULO, "Pânico", "Pânico", QString(), "2024-03-10 12:59:00",
                                              QString(), QString(), 0, QString(), QString(), 0));
          },
          {d, d, a, d, d, a, d});
        L("pânico de outro veículo", [](cliConf& c, dadosVeiculo&, dadosVeiculo_posicao&) {
              c.insOcorrencia(dadosOcorrencia(91, OUTRO, "Pânico", "Pânico", QString(), "2024-03-10 12:59:00",
                                              QString(), QString(), 0, QString(), QString(), 0));
          },
          {d, d, a, d, d, d, d});
        L("outro alerta", [](cliConf& c, dadosVeiculo&, dadosVeiculo_posicao&) {
              c.insOcorrencia(dadosOcorrencia(92, VEICULO, "Porta", "Porta", QString(), "2024-03-10 12:59:00",
                                              QString(), QString(), 4, QString(), QString(), 0));
          },
          {d, d, a, d, d, d, d});
        // A reduced satellite message: no information on ignition, block, GPS and panic.
        L("satélite reduzido", [](cliConf& c, dadosVeiculo& v, dadosVeiculo_posicao& p) {
              p.veipsatelite = 2;
              p.veipignicao = 1;
              p.veipbloqueio = 1;
              v.veioperacao = 1;
              c.insOcorrencia(dadosOcorrencia(93, VEICULO, "Pânico", "Pânico", QString(), "2024-03-10 12:59:00",
                                              QString(), QString(), 0, QString(), QString(), 0));
          },
          {z, z, z, a, a, z, d}, true);
        L("satélite reduzido, sem operação", pos([](auto& p) { p.veipsatelite = 2; }), {z, z, z, a, d, z, d}, true);
        L("sem posição", [](cliConf& c, dadosVeiculo& v, dadosVeiculo_posicao& p) {
              p.veipveioid = 0;
              v.veioperacao = 1;
              c.insOcorrencia(dadosOcorrencia(94, VEICULO, "Pânico", "Pânico", QString(), "2024-03-10 12:59:00",
                                              QString(), QString(), 0, QString(), QString(), 0));
          },
          {d, d, d, d, a, a, d});
    }
    void lampadas()
    {
        QFETCH(Ajuste, ajuste);
        QFETCH(QStringList, imagens);
        QFETCH(bool, reduzida);
        mostrar(ajuste);
        QStringList atuais;
        for (const QString& l : LAMPADAS) {
            QLabel* r = w<QLabel>(l);
            QVERIFY(r);
            atuais << nomeImagem(r);
        }
        QCOMPARE(atuais, imagens);
        QGroupBox* g = w<QGroupBox>("groupBox");
        QCOMPARE(g->title(), reduzida ? TITULO_REDUZIDO : DADOS_VEICULO);
        QCOMPARE(g->styleSheet(), reduzida ? QStringLiteral("QGroupBox::title {color:red;}") : QString());
    }

    // After a reduced satellite message, the next vehicle without one gets the normal title,
    // look and readings.
    void voltaDoSateliteReduzido()
    {
        mostrar(pos([](auto& p) { p.veipsatelite = 2; }));
        QCOMPARE(w<QGroupBox>("groupBox")->title(), TITULO_REDUZIDO);
        QCOMPARE(w("ledtVelocidade")->text(), QStringLiteral("- -"));

        mostrar(nullptr, OUTRO);
        QCOMPARE(w<QGroupBox>("groupBox")->title(), DADOS_VEICULO);
        QCOMPARE(w<QGroupBox>("groupBox")->styleSheet(), QString());
        QCOMPARE(w("ledtVelocidade")->text(), QStringLiteral("72 km/h"));
        QCOMPARE(w("ledtAd1Valor")->text(), QStringLiteral("21.5"));
        QCOMPARE(w("ledtTd1Valor")->text(), QStringLiteral("23.50"));
        QCOMPARE(nomeImagem(w<QLabel>("lblPixmapSatelite")), QStringLiteral("desativado"));
    }

    // A vehicle shown after another keeps nothing of it: the fields the second one has no
    // value for are empty.
    void nadaDoVeiculoAnterior()
    {
        mostrar(pos([](auto& p) { p.veipmotoristalogin = 57; }));
        QCOMPARE(w("ledtMotorista")->text(), QStringLiteral("João Silva"));
        mostrar(
            [](cliConf&, dadosVeiculo& v, dadosVeiculo_posicao& p) {
                v.veiplaca.clear();
                v.veicor.clear();
                v.veimodelo_marca.clear();
                v.veiEquipModelo = 7;
                v.veiclioid = 99;
                p = dadosVeiculo_posicao();
                p.veipveioid = OUTRO;
            },
            OUTRO);
        for (const char* e : {"ledtPlaca", "ledtCor", "ledtModelo", "ledtEqModelo", "ledtCliente", "ledtHodometro",
                              "ledtRpm", "ledtAd1Valor", "ledtUf", "ledtMunicipio", "ledtRua", "ledtReferencia"})
            QVERIFY2(w(e)->text().isEmpty(), e);
        QCOMPARE(w("ledtMotorista")->text(), NAO_LOGADO);
        QCOMPARE(w("ledtVelocidade")->text(), QStringLiteral("0 km/h"));
    }

    // The driver's name: asked from the service only when the cache has none; the answer fills
    // the field only for this window; a name once found stays for the window's life.
    void motorista()
    {
        mostrar(pos([](auto& p) { p.veipmotoristalogin = 0; }));
        QCOMPARE(pedidosMotorista.size(), 0);

        mostrar(pos([](auto& p) { p.veipmotoristalogin = 57; }));
        QCOMPARE(w("ledtMotorista")->text(), QStringLiteral("João Silva"));
        QCOMPARE(pedidosMotorista.size(), 0);

        mostrar(pos([](auto& p) { p.veipmotoristalogin = 59; }));
        QCOMPARE(w("ledtMotorista")->text(), NAO_LOGADO);
        QCOMPARE(pedidosMotorista, (QList<QPair<uint32_t, uint32_t>>{{VEICULO, 59}}));

        QObject outro;
        janela->getMotoristaOk(conf->novoComando(217, QVariant(VEICULO), &outro), QStringLiteral("De outro"));
        QCOMPARE(w("ledtMotorista")->text(), NAO_LOGADO);
        janela->getMotoristaOk(conf->novoComando(217, QVariant(VEICULO), janela.get()), QStringLiteral("Beltrano"));
        QCOMPARE(w("ledtMotorista")->text(), QStringLiteral("Beltrano"));
        QCOMPARE(w("ledtMotorista")->cursorPosition(), QStringLiteral("Beltrano").size());

        // The name found for login 57 stays, even after the cache changes it.
        conf->insMotorista(1, QStringLiteral("João Renomeado"), QString(), QString(), QString(), QString(), QString(),
                           1, 57, 0, QString(), QString(), QString());
        QCOMPARE(conf->getNomeMotoristaBylogin(57, int(VEICULO)), QStringLiteral("João Renomeado"));
        mostrar(pos([](auto& p) { p.veipmotoristalogin = 57; }));
        QCOMPARE(w("ledtMotorista")->text(), QStringLiteral("João Silva"));
        // The answer is not kept: the next showing asks again.
        pedidosMotorista.clear();
        mostrar(pos([](auto& p) { p.veipmotoristalogin = 59; }));
        QCOMPARE(w("ledtMotorista")->text(), NAO_LOGADO);
        QCOMPARE(pedidosMotorista.size(), 1);
    }
};

QTEST_MAIN(tst_veiculodados)
#include "tst_veiculodados.moc"
