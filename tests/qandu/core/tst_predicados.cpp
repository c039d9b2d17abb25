// Equipment predicates of the fleet and of one vehicle, the rule check against a
// vehicle's devices, the panic test, the inhibited-device request and the driver check.

#include <QtTest>

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "cache/dados.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "modalboxes.h"

namespace {

struct veiculoFrota
{
    int modelo;
    int classe;
    int serial0;
    int serial1;
};

using Predicado = std::function<bool(cliConf&)>;

// The twelve predicates that the main window asks, in its order, plus isHesk.
const QList<QPair<QString, Predicado>>& predicados()
{
    static const QList<QPair<QString, Predicado>> lista = {
        {"isQb", [](cliConf& c) { return c.isQb(); }},
        {"isQb900", [](cliConf& c) { return c.isQb900(); }},
        {"isQb850", [](cliConf& c) { return c.isQb850(); }},
        {"isQb990", [](cliConf& c) { return c.isQb990(); }},
        {"isHy730", [](cliConf& c) { return c.isHy730(); }},
        {"isFennCarga", [](cliConf& c) { return c.isFennCarga(); }},
        {"isDlvGSM", [](cliConf& c) { return c.isDlvGSM(); }},
        {"isVuzer", [](cliConf& c) { return c.isVuzer(); }},
        {"isHorvalinta", [](cliConf& c) { return c.isHorvalinta(); }},
        {"isMelqurdaLight", [](cliConf& c) { return c.isMelqurdaLight(); }},
        {"isVorlakCaminhoneiro", [](cliConf& c) { return c.isVorlakCaminhoneiro(); }},
        {"temTecladoWrp8", [](cliConf& c) { return c.temTecladoWrp8(); }},
        {"isHesk", [](cliConf& c) { return c.isHesk(); }},
    };
    return lista;
}

QStringList verdadeiros(cliConf& c)
{
    QStringList nomes;
    for (const auto& p : predicados())
        if (p.second(c))
            nomes << p.first;
    return nomes;
}

// A vehicle whose model and class switch nothing on; tests change what they need.
dadosVeiculo veiculoNeutro(uint32_t veioid)
{
    dadosVeiculo v;
    v.veioid = veioid;
    v.veiclioid = 1;
    v.veiplaca = QStringLiteral("TST%1").arg(veioid);
    v.veiEquipModelo = 99;
    v.veiEquipClasse = 50;
    return v;
}

// Ids of the vehicles of the rule checks.
enum : uint32_t {
    COMPLETO = 1,  // sensors 21..32, actuators 11..18, Kx61 keypad on serial 1, model 22, satellite
    NU = 2,        // no device, no satellite, model 99
    SERIAL224 = 3, // 224 on serial 0, satellite, class 130
    WRP8 = 4,      // 203 on serial 1, satellite
    AUSENTE = 555  // not cached
};

} // namespace

Q_DECLARE_METATYPE(QList<veiculoFrota>)

class tst_predicados : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frota_data();
    void frota();
    void frotaDeixaErroParaDepois();
    void semBancoRespondeFalso();
    void frotaEscreveLinhaDeTestes();

    void portas_data();
    void portas();

    void validarEvento_data();
    void validarEvento();
    void validarEventoErroDeLeitura();

    void panico();
    void dispositivosInibidos();
    void motorista();
    void videovigilancia();

private:
    void inserir(const dadosVeiculo& v);
    std::unique_ptr<cliConf> conf;
};

void tst_predicados::init()
{
    conf.reset(new cliConf);
    QCOMPARE(conf->iniciarBd(), QString());
}

void tst_predicados::cleanup()
{
    conf.reset();
}

void tst_predicados::inserir(const dadosVeiculo& v)
{
    conf->getBd()->insVeiculo(v, 0);
    QCOMPARE(conf->getBd()->getErro(), QString());
}

// ---------------------------------------------------------------- fleet

void tst_predicados::frota_data()
{
    QTest::addColumn<QList<veiculoFrota>>("veiculos");
    QTest::addColumn<QStringList>("esperados");

    QTest::newRow("frota vazia") << QList<veiculoFrota>() << QStringList();
    QTest::newRow("neutro") << QList<veiculoFrota>({{99, 50, 0, 0}}) << QStringList();
    QTest::newRow("isQb") << QList<veiculoFrota>({{0, 50, 0, 0}}) << QStringList({"isQb"});
    QTest::newRow("isQb900") << QList<veiculoFrota>({{1, 50, 0, 0}}) << QStringList({"isQb900"});
    QTest::newRow("isQb850") << QList<veiculoFrota>({{8, 50, 0, 0}}) << QStringList({"isQb850"});
    QTest::newRow("isQb990") << QList<veiculoFrota>({{13, 50, 0, 0}}) << QStringList({"isQb990"});
    QTest::newRow("isHy730 87") << QList<veiculoFrota>({{87, 50, 0, 0}}) << QStringList({"isHy730"});
    QTest::newRow("isHy730 22") << QList<veiculoFrota>({{22, 50, 0, 0}}) << QStringList({"isHy730"});
    QTest::newRow("isFennCarga 15") << QList<veiculoFrota>({{15, 50, 0, 0}}) << QStringList({"isFennCarga"});
    QTest::newRow("isFennCarga 18") << QList<veiculoFrota>({{18, 50, 0, 0}}) << QStringList({"isFennCarga"});
    QTest::newRow("isDlvGSM") << QList<veiculoFrota>({{19, 181, 0, 0}}) << QStringList({"isDlvGSM"});
    QTest::newRow("DlvGSM so pelo modelo") << QList<veiculoFrota>({{19, 50, 0, 0}}) << QStringList();
    QTest::newRow("DlvGSM so pela classe") << QList<veiculoFrota>({{99, 181, 0, 0}}) << QStringList();
    QTest::newRow("isVuzer") << QList<veiculoFrota>({{99, 103, 0, 0}}) << QStringList({"isVuzer"});
    QTest::newRow("isHorvalinta") << QList<veiculoFrota>({{99, 106, 0, 0}}) << QStringList({"isHorvalinta"});
    QTest::newRow("classe 34 em modelo Dlv") << QList<veiculoFrota>({{3, 34, 0, 0}})
                                             << QStringList({"isDlvGSM", "isHorvalinta"});
    QTest::newRow("isMelqurdaLight") << QList<veiculoFrota>({{99, 108, 0, 0}}) << QStringList({"isMelqurdaLight"});
    QTest::newRow("isVorlakCaminhoneiro") << QList<veiculoFrota>({{99, 116, 0, 0}})
                                          << QStringList({"isVorlakCaminhoneiro"});
    QTest::newRow("temTecladoWrp8 so na serial 1") << QList<veiculoFrota>({{99, 50, 0, 203}})
                                                   << QStringList({"temTecladoWrp8"});
    QTest::newRow("isHesk") << QList<veiculoFrota>({{99, 173, 0, 0}}) << QStringList({"isHesk"});
    QTest::newRow("frota mista") << QList<veiculoFrota>({{99, 50, 0, 0}, {1, 107, 0, 0}, {15, 50, 203, 0}})
                                 << QStringList({"isQb900", "isFennCarga", "isMelqurdaLight", "temTecladoWrp8"});
}

void tst_predicados::frota()
{
    QFETCH(QList<veiculoFrota>, veiculos);
    QFETCH(QStringList, esperados);
    uint32_t id = 1;
    for (const veiculoFrota& f : veiculos) {
        dadosVeiculo v = veiculoNeutro(id++);
        v.veiEquipModelo = static_cast<uint8_t>(f.modelo);
        v.veiEquipClasse = static_cast<uint8_t>(f.classe);
        v.veiserial0 = static_cast<uint8_t>(f.serial0);
        v.veiserial1 = static_cast<uint8_t>(f.serial1);
        inserir(v);
    }
    ModalBoxes caixas;
    QCOMPARE(verdadeiros(*conf), esperados);
    QCOMPARE(caixas.quantidade(), 0);
}

// A failed query answers false without a box; its text waits for the next facade
// operation that shows errors.
void tst_predicados::frotaDeixaErroParaDepois()
{
    dadosVeiculo v = veiculoNeutro(1);
    v.veiEquipModelo = 0;
    inserir(v);
    QSqlQuery q(conf->getBd()->getDb());
    QVERIFY(q.exec(QStringLiteral("drop table veiculo")));

    ModalBoxes caixas;
    QVERIFY(!conf->isQb());
    QVERIFY(!conf->temTecladoWrp8());
    QCOMPARE(caixas.quantidade(), 0);

    // The next operation with a box shows both texts.
    QVERIFY(!conf->emPanico(1));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().texto.count(QStringLiteral("Erro ao obter dados da tabela veiculo.")), 2);
}

void tst_predicados::semBancoRespondeFalso()
{
    cliConf semBanco;
    QCOMPARE(verdadeiros(semBanco), QStringList());
    QVERIFY(!semBanco.emPanico(1));
    QVERIFY(!semBanco.isVeiculoVideovigilancia(1));
    QVERIFY(semBanco.validaMotorista("1", "CPF", 1, 0, 1).isEmpty());
}

void tst_predicados::frotaEscreveLinhaDeTestes()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("debug.log"));
    sdebug.iniciaDebug(SDebug::Testes | SDebug::Arquivo, arquivo);
    for (const auto& p : predicados())
        p.second(*conf);
    sdebug.iniciaDebug(0, QString());

    QFile log(arquivo);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(log.readAll());
    for (const auto& p : predicados()) {
        const QString linha = QStringLiteral("cliConf::%1").arg(p.first);
        const QString corpo = QStringLiteral(" |  %1()").arg(p.first);
        if (p.first == QLatin1String("isHesk")) {
            QVERIFY2(!texto.contains(linha), qPrintable(texto));
            continue;
        }
        QVERIFY2(texto.contains(QRegularExpression(QRegularExpression::escape(linha) + QStringLiteral(" +")
                                                   + QRegularExpression::escape(corpo) + QStringLiteral("\\n"))),
                 qPrintable(p.first + QLatin1Char('\n') + texto));
    }
}

// ---------------------------------------------------------------- devices of one vehicle

void tst_predicados::portas_data()
{
    QTest::addColumn<QString>("teste");
    QTest::addColumn<uint>("veioid");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("esperado");

    QTest::newRow("serial 0") << "serial" << uint(COMPLETO) << 224 << true;
    QTest::newRow("serial 1") << "serial" << uint(COMPLETO) << 235 << true;
    QTest::newRow("serial sem o codigo") << "serial" << uint(COMPLETO) << 238 << false;
    QTest::newRow("serial acima de 255") << "serial" << uint(COMPLETO) << 256 + 235 << false;
    QTest::newRow("atuador 1") << "atuador" << uint(COMPLETO) << 11 << true;
    QTest::newRow("atuador 8") << "atuador" << uint(COMPLETO) << 18 << true;
    QTest::newRow("atuador ausente") << "atuador" << uint(COMPLETO) << 19 << false;
    QTest::newRow("atuador acima de 255") << "atuador" << uint(COMPLETO) << 256 + 11 << false;
    QTest::newRow("sensor 1") << "sensor" << uint(COMPLETO) << 21 << true;
    QTest::newRow("sensor 8") << "sensor" << uint(COMPLETO) << 28 << true;
    QTest::newRow("sensor 9 nao conta") << "sensor" << uint(COMPLETO) << 29 << false;
    QTest::newRow("sensor 12 nao conta") << "sensor" << uint(COMPLETO) << 32 << false;
    QTest::newRow("sensor acima de 255") << "sensor" << uint(COMPLETO) << 256 + 21 << false;
    QTest::newRow("veiculo ausente, codigo 0") << "sensor" << uint(AUSENTE) << 0 << true;
    QTest::newRow("veiculo ausente, serial 0") << "serial" << uint(AUSENTE) << 0 << true;
    QTest::newRow("veiculo ausente, atuador 11") << "atuador" << uint(AUSENTE) << 11 << false;
}

void tst_predicados::portas()
{
    QFETCH(QString, teste);
    QFETCH(uint, veioid);
    QFETCH(int, codigo);
    QFETCH(bool, esperado);

    dadosVeiculo v = veiculoNeutro(COMPLETO);
    v.veiserial0 = 224;
    v.veiserial1 = 235;
    uint8_t* atuadores[] = {&v.veiatuador1, &v.veiatuador2, &v.veiatuador3, &v.veiatuador4,
                            &v.veiatuador5, &v.veiatuador6, &v.veiatuador7, &v.veiatuador8};
    for (int i = 0; i < 8; ++i)
        *atuadores[i] = static_cast<uint8_t>(11 + i);
    uint8_t* sensores[] = {&v.veisensor1, &v.veisensor2, &v.veisensor3, &v.veisensor4,
                           &v.veisensor5, &v.veisensor6, &v.veisensor7, &v.veisensor8,
                           &v.veisensor9, &v.veisensor10, &v.veisensor11, &v.veisensor12};
    for (int i = 0; i < 12; ++i)
        *sensores[i] = static_cast<uint8_t>(21 + i);
    inserir(v);

    const uint16_t c = static_cast<uint16_t>(codigo);
    ModalBoxes caixas;
    if (teste == QLatin1String("serial"))
        QCOMPARE(conf->isPortaPanicoBloqueio(veioid, c), esperado);
    else if (teste == QLatin1String("atuador"))
        QCOMPARE(conf->isPortaAtuador(veioid, c), esperado);
    else
        QCOMPARE(conf->isPortaSensor(veioid, c), esperado);
    QCOMPARE(caixas.quantidade(), 0);
}

// ---------------------------------------------------------------- rule check

void tst_predicados::validarEvento_data()
{
    QTest::addColumn<uint>("veioid");
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<bool>("checarEventos");
    QTest::addColumn<bool>("checarAcoes");
    QTest::addColumn<bool>("esperado");

    const uint completo = COMPLETO, nu = NU, s224 = SERIAL224, wrp8 = WRP8, ausente = AUSENTE;

    QTest::newRow("textos vazios") << nu << "" << "" << true << true << true;
    // Sensors: any of the twelve inputs, the two codes that fit everywhere, 541 with 224.
    QTest::newRow("sensor na entrada 1") << completo << "21 E 1" << "" << true << true << true;
    QTest::newRow("sensor na entrada 9") << completo << "29 E 1" << "" << true << true << true;
    QTest::newRow("sensor ausente") << completo << "40 E 1" << "" << true << true << false;
    QTest::newRow("sensor sem checar") << completo << "40 E 1" << "" << false << true << true;
    QTest::newRow("234 em qualquer veiculo") << nu << "234 E 1" << "" << true << true << true;
    QTest::newRow("517 em qualquer veiculo") << nu << "517 S 1" << "" << true << true << true;
    QTest::newRow("541 com 224") << s224 << "541 E 1" << "" << true << true << true;
    QTest::newRow("541 sem 224") << completo << "541 E 1" << "" << true << true << false;
    QTest::newRow("sensor acima de 255") << completo << "277 E 1" << "" << true << true << false;
    // The list entry's letter decides, not the letter in the text.
    QTest::newRow("letra da lista") << completo << "29 S 1" << "" << true << true << true;
    QTest::newRow("codigo fora da lista") << nu << "777 E 1" << "" << true << true << true;
    // Keypad accessories.
    QTest::newRow("508 com 235") << completo << "508 M 1" << "" << true << true << true;
    QTest::newRow("508 sem 235") << nu << "508 M 1" << "" << true << true << false;
    QTest::newRow("509 nunca") << completo << "509 M 1" << "" << true << true << false;
    QTest::newRow("531 sem 238") << completo << "531 M 1" << "" << true << true << false;
    QTest::newRow("537 com 224") << s224 << "537 M 1" << "" << true << true << true;
    QTest::newRow("673 com 203") << wrp8 << "673 M 1" << "" << true << true << true;
    QTest::newRow("673 sem 203") << completo << "673 M 1" << "" << true << true << false;
    // 665 needs one of the listed models; other "O" codes fit.
    QTest::newRow("665 modelo 22") << completo << "665 O 1" << "" << true << true << true;
    QTest::newRow("665 modelo 99") << nu << "665 O 1" << "" << true << true << false;
    QTest::newRow("666 qualquer modelo") << nu << "666 O 1" << "" << true << true << true;
    // Actuators.
    QTest::newRow("atuador na saida 8") << completo << "18 S 1" << "" << true << true << true;
    QTest::newRow("atuador ausente") << completo << "41 S 1" << "" << true << true << false;
    QTest::newRow("segundo item nao cabe") << completo << "21 E 1 40 E 1" << "" << true << true << false;
    QTest::newRow("tokens sobrando ignorados") << completo << "21 E 1 40 E" << "" << true << true << true;
    QTest::newRow("veiculo ausente") << ausente << "21 E 1" << "" << true << true << false;
    QTest::newRow("veiculo ausente, 234") << ausente << "234 E 1" << "" << true << true << true;

    // Actions.
    QTest::newRow("acao em atuador") << completo << "" << "11 S 1" << true << true << true;
    QTest::newRow("acao em atuador ausente") << completo << "" << "41 S 1" << true << true << false;
    QTest::newRow("acao sem checar") << completo << "" << "41 S 1" << true << false << true;
    QTest::newRow("acao em sensor") << nu << "" << "21 E 1" << true << true << true;
    QTest::newRow("514 com teclado") << completo << "" << "514 X 1" << true << true << true;
    QTest::newRow("514 com 203") << wrp8 << "" << "514 X 1" << true << true << true;
    QTest::newRow("514 sem teclado") << nu << "" << "514 X 1" << true << true << false;
    QTest::newRow("514 sem checar") << nu << "" << "514 X 1" << true << false << true;
    // Satellite actions are checked always.
    QTest::newRow("528 com satelite") << completo << "" << "528 X 1" << true << true << true;
    QTest::newRow("528 sem satelite") << nu << "" << "528 X 1" << false << false << false;
    QTest::newRow("529 classe 130") << s224 << "" << "529 X 1" << false << false << false;
    QTest::newRow("528 depois de outro item") << nu << "" << "234 S 1 528 X 1" << true << true << false;
}

void tst_predicados::validarEvento()
{
    QFETCH(uint, veioid);
    QFETCH(QString, condicao);
    QFETCH(QString, acao);
    QFETCH(bool, checarEventos);
    QFETCH(bool, checarAcoes);
    QFETCH(bool, esperado);

    dados* bd = conf->getBd();
    const QList<QPair<int, char>> lista = {{21, 'E'}, {29, 'E'}, {40, 'E'},  {234, 'E'}, {277, 'E'},
                                           {541, 'E'}, {517, 'S'}, {11, 'S'}, {18, 'S'},  {41, 'S'},
                                           {508, 'M'}, {509, 'M'}, {531, 'M'}, {537, 'M'}, {673, 'M'},
                                           {665, 'O'}, {666, 'O'}, {514, 'X'}, {528, 'X'}, {529, 'X'}};
    for (const auto& e : lista)
        bd->insAtuador(dadosAtuador(static_cast<uint16_t>(e.first), QStringLiteral("d%1").arg(e.first),
                                    static_cast<uint8_t>(e.second), 1));

    dadosVeiculo completo = veiculoNeutro(COMPLETO);
    completo.veiserial1 = 235;
    completo.veiEquipModelo = 22;
    completo.veisatelital = 1;
    uint8_t* sensores[] = {&completo.veisensor1, &completo.veisensor2, &completo.veisensor3,
                           &completo.veisensor4, &completo.veisensor5, &completo.veisensor6,
                           &completo.veisensor7, &completo.veisensor8, &completo.veisensor9,
                           &completo.veisensor10, &completo.veisensor11, &completo.veisensor12};
    for (int i = 0; i < 12; ++i)
        *sensores[i] = static_cast<uint8_t>(21 + i);
    uint8_t* atuadores[] = {&completo.veiatuador1, &completo.veiatuador2, &completo.veiatuador3,
                            &completo.veiatuador4, &completo.veiatuador5, &completo.veiatuador6,
                            &completo.veiatuador7, &completo.veiatuador8};
    for (int i = 0; i < 8; ++i)
        *atuadores[i] = static_cast<uint8_t>(11 + i);
    inserir(completo);
    inserir(veiculoNeutro(NU));
    dadosVeiculo s224 = veiculoNeutro(SERIAL224);
    s224.veiserial0 = 224;
    s224.veisatelital = 1;
    s224.veiEquipClasse = 130;
    inserir(s224);
    dadosVeiculo wrp8 = veiculoNeutro(WRP8);
    wrp8.veiserial1 = 203;
    wrp8.veisatelital = 1;
    inserir(wrp8);

    bd->insEvento(dadosEvento(70, condicao, acao, QStringLiteral("op"), 1, QStringLiteral("America/Sao_Paulo")));
    QCOMPARE(bd->getErro(), QString());

    ModalBoxes caixas;
    QCOMPARE(conf->validarEventoVeiculo(veioid, 70, checarEventos, checarAcoes), esperado);
    QCOMPARE(caixas.quantidade(), 0);
}

// A rule that is not cached fits; a failed read of the rule shows its box and fits too.
void tst_predicados::validarEventoErroDeLeitura()
{
    inserir(veiculoNeutro(NU));
    ModalBoxes caixas;
    QVERIFY(conf->validarEventoVeiculo(NU, 999, true, true));
    QCOMPARE(caixas.quantidade(), 0);

    QSqlQuery q(conf->getBd()->getDb());
    QVERIFY(q.exec(QStringLiteral("drop table evento")));
    QVERIFY(conf->validarEventoVeiculo(NU, 1, true, true));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
    QVERIFY2(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao obter dados da tabela evento.")),
             qPrintable(caixas.ultima().texto));
}

// ---------------------------------------------------------------- panic, inhibited devices, drivers

void tst_predicados::panico()
{
    dadosOcorrencia panico;
    panico.ocooid = 1;
    panico.ocoveioid = 7;
    panico.ocoeveoid = 0;
    dadosOcorrencia alerta;
    alerta.ocooid = 2;
    alerta.ocoveioid = 8;
    alerta.ocoeveoid = 5;
    conf->getBd()->insOcorrencia(panico);
    conf->getBd()->insOcorrencia(alerta);
    QCOMPARE(conf->getBd()->getErro(), QString());

    ModalBoxes caixas;
    QVERIFY(conf->emPanico(7));
    QVERIFY(!conf->emPanico(8));
    QVERIFY(!conf->emPanico(9));
    QCOMPARE(caixas.quantidade(), 0);

    QSqlQuery q(conf->getBd()->getDb());
    QVERIFY(q.exec(QStringLiteral("drop table ocorrencia")));
    QVERIFY(!conf->emPanico(7));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
    QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
    QVERIFY(caixas.ultima().texto.startsWith(
        QStringLiteral("Erro ao obter dados da tabela ocorrencia para verificar se há pânico.")));
    QCOMPARE(conf->getBd()->getErro(), QString());
}

void tst_predicados::dispositivosInibidos()
{
    qRegisterMetaType<uint32_t>("uint32_t");
    QSignalSpy pedido(conf.get(), &cliConf::sigGetDispositivosInibidos);
    conf->getDispositivosInibidos(4000000000u);
    QCOMPARE(pedido.count(), 1);
    QCOMPARE(pedido.at(0).at(0).value<QObject*>(), static_cast<QObject*>(conf.get()));
    QCOMPARE(pedido.at(0).at(1).value<uint32_t>(), 4000000000u);
}

void tst_predicados::motorista()
{
    dados* bd = conf->getBd();
    bd->insFilial(3, QStringLiteral("Matriz"), 10);
    bd->insMotorista(1, QStringLiteral("Ana"), QString(), QString(), QString(), QString(), QStringLiteral("Matriz"),
                     10, 55, 0, QString(), QStringLiteral("CPF"), QStringLiteral("123"));
    QCOMPARE(bd->getErro(), QString());

    ModalBoxes caixas;
    QCOMPARE(conf->validaMotorista("123", "CPF", 99, 0, 3), QStringList({"Ana", "DOCUMENTO"}));
    QCOMPARE(conf->validaMotorista("999", "CPF", 55, 0, 3), QStringList({"Ana", "LOGIN"}));
    QCOMPARE(conf->validaMotorista("123", "CPF", 55, 0, 3), QStringList({"Ana", "LOGIN", "DOCUMENTO"}));
    // The driver being edited does not clash with itself.
    QVERIFY(conf->validaMotorista("123", "CPF", 55, 1, 3).isEmpty());
    QVERIFY(conf->validaMotorista("123", "RG", 99, 0, 3).isEmpty());
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_predicados::videovigilancia()
{
    dadosVeiculo com = veiculoNeutro(1);
    com.veivideovigilancia = 1;
    inserir(com);
    inserir(veiculoNeutro(2));
    QVERIFY(conf->isVeiculoVideovigilancia(1));
    QVERIFY(!conf->isVeiculoVideovigilancia(2));
    QVERIFY(!conf->isVeiculoVideovigilancia(3));
}

QTEST_MAIN(tst_predicados)
#include "tst_predicados.moc"
