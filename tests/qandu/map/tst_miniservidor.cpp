// The globe-viewer feed on loopback: which request heads get the document, its header
// lines and bytes against a fixture written by hand, the files it leaves, a document kept
// from one request to the next that follows every change of the cache, requests sent
// together, and a busy fixed port.
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <vector>

#include "state/cliconf.h"
#include "core/dadosocorrencia.h"
#include "core/dadosveiculo.h"
#include "core/dadosveiculo_posicao.h"
#include "map/miniservidor.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

dadosVeiculo veiculo(uint32_t veioid, uint32_t clioid, const QString& placa)
{
    dadosVeiculo v;
    v.veioid = veioid;
    v.veiclioid = clioid;
    v.veiplaca = placa;
    return v;
}

dadosVeiculo_posicao posicao(uint32_t veioid, const QString& data, double lat, double lon)
{
    dadosVeiculo_posicao p;
    p.veipveioid = veioid;
    p.veipdata = data;
    p.veiplatitude = lat;
    p.veiplongitude = lon;
    return p;
}

// Three vehicles: one without satellite fix (2), one with battery "n/d", one near
// reference point -7; texts that need escaping on the way.
void carregarFrota(cliConf& conf)
{
    conf.insCliente(1, QStringLiteral("Frota Norte"), QString(), QString());
    conf.insCliente(2, QStringLiteral("Transportes <Sul> & Cia"), QString(), QString());

    dadosVeiculo a = veiculo(11, 1, QStringLiteral("AAA-0001"));
    a.veidescricao = QStringLiteral("Carreta");
    a.veimodelo_marca = QStringLiteral("Volvo FH");
    a.veicor = QStringLiteral("Branca");
    a.veirota = QStringLiteral("R1");
    a.veinota1 = QStringLiteral("n1");
    a.veinota2 = QStringLiteral("n2");
    a.veidescr1 = QStringLiteral("d1");
    a.veidescr2 = QStringLiteral("d2");
    a.veifrota = QStringLiteral("F1");
    a.veigrupo = QStringLiteral("G1");
    a.veioperacao = 1;
    dadosVeiculo_posicao pa = posicao(11, QStringLiteral("2024-03-10 13:00:00"), -23.5, -46.633308);
    pa.veipvelocidade = 80;
    pa.veipignicao = 1;
    pa.veipbateria = 12;
    pa.veipBateria2 = QStringLiteral("12");
    pa.veipestado = QStringLiteral("SP");
    pa.veipmunicipio = QStringLiteral("São Paulo");
    pa.veiprua = QStringLiteral("Av. Paulista");
    pa.veipbairro = QStringLiteral("Bela Vista");
    pa.veipnumero = 1000;
    pa.veipsatelite = 2;
    pa.veipmemoria = 1;
    pa.veipporenome = QStringLiteral("Base");
    pa.veipGps2 = QStringLiteral("1");
    pa.veiphodometro = QStringLiteral("12345");
    pa.veiphorimetro = 125;
    pa.veiprpm = QStringLiteral("1500");
    pa.veiptemperatura1 = QStringLiteral("5");
    pa.veiptemperatura2 = QStringLiteral("6");
    pa.veiptemperatura3 = QStringLiteral("7");

    dadosVeiculo b = veiculo(12, 2, QStringLiteral("BBB-0002"));
    b.veinota1 = QStringLiteral("a]]>b");
    dadosVeiculo_posicao pb = posicao(12, QStringLiteral("2024-03-11 08:30:00"), 0.5, 10.25);
    pb.veipbloqueio = 1;
    pb.veipbateria = 12;
    pb.veipBateria2 = QStringLiteral("n/d");
    pb.veipGps2 = QStringLiteral("0");
    pb.veiphodometro = QStringLiteral("77");
    pb.veiphorimetro = 59;
    pb.veippontoreferencia_cod = 99;   // not in the name cache: no piece
    pb.veippontoreferencia_dist = 500;

    dadosVeiculo c = veiculo(13, 3, QStringLiteral("CCC-0003"));   // customer not cached
    c.veioperacao = 1;
    dadosVeiculo_posicao pc = posicao(13, QStringLiteral("2024-03-12 23:59:59"), -7.123456789, -35);
    pc.veipvelocidade = 45;
    pc.veipignicao = 1;
    pc.veipbateria = 13;
    pc.veipBateria2 = QStringLiteral("13");
    pc.veipestado = QStringLiteral("PB");
    pc.veipnumero = 7;
    pc.veipsatelite = 1;
    pc.veipmemoria = 1;
    pc.veipGps2 = QStringLiteral("n/d");
    pc.veiphodometro = QStringLiteral("0");
    pc.veippontoreferencia_cod = -7;
    pc.veippontoreferencia_dist = 1250;
    pc.veippontoreferencia_graus = 45;
    conf.nomesPontosReferencia.insert(7, QStringLiteral("Posto \"Sete\""));

    // Inserted out of plate order: the document follows the plates.
    for (dadosVeiculo* v : {&c, &a, &b})
        conf.insVeiculo(*v);
    for (const dadosVeiculo_posicao* p : {&pa, &pb, &pc})
        conf.insVeiculo_posicao(*p);
    for (uint64_t id : {501u, 502u})
        conf.insOcorrencia(dadosOcorrencia(id, 12, QStringLiteral("1"), QStringLiteral("Pânico"), QString(),
                                           QStringLiteral("2024-03-11 08:00:00"), QString(), QString(), 0,
                                           QString(), QString(), 0));
}

struct Resposta
{
    QByteArray cabecalho;
    QByteArray corpo;
    int status = 0;
};

// Changes of the cache after a first document, made as the service's events, the login
// and the windows make them.
enum Mudanca {
    PosicaoNova,
    CargaDePosicoes,
    VeiculoAlterado,
    PlacaNova,
    VeiculoNovo,
    PlacaRepetida,
    VeiculoRemovido,
    ClienteRenomeado,
    ClienteRemovido,
    NomeDePonto,
    NomesDePontoLimpos,
    OcorrenciaNova,
    OcorrenciasRemovidas,
    CargaDeOcorrencias,
    CorDoIcone,
    TodosRemovidos,
    FrotaTrocada,
    IdiomaTrocado,
};

// Plates and descriptions of the placemarks in document order.
QStringList placasDoDocumento(const QString& doc)
{
    QStringList placas;
    const QRegularExpression re(QStringLiteral("Equipamento: ([^<]*)</b>.*?<br/>Descrição: ([^<]*)<br/>"));
    for (auto it = re.globalMatch(doc); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        placas << m.captured(1) + QLatin1Char('|') + m.captured(2);
    }
    return placas;
}

Resposta separar(const QByteArray& bruto)
{
    Resposta r;
    const int fim = bruto.indexOf("\r\n\r\n");
    if (fim < 0)
        return r;
    r.cabecalho = bruto.left(fim + 4);
    r.corpo = bruto.mid(fim + 4);
    const QList<QByteArray> linha = bruto.left(bruto.indexOf("\r\n")).split(' ');
    if (linha.size() >= 2)
        r.status = linha.at(1).toInt();
    return r;
}

} // namespace

class tst_miniservidor : public QObject
{
    Q_OBJECT

    QTemporaryDir pasta;
    QString diretorioTrabalho;
    std::unique_ptr<cliConf> conf;
    std::unique_ptr<QWidget> janela;
    miniServidor* servidor = nullptr;
    ModalBoxes caixas;

    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(servidor->getPorta()); }
    QByteArray caminho() const { return servidor->getCaminho().toLatin1(); }

    // Sends the pieces one at a time, each seen by the server before the next, and
    // returns all the server wrote until it closed.
    QByteArray pedir(const QList<QByteArray>& pedacos)
    {
        QTcpSocket cliente;
        QSignalSpy fechou(&cliente, &QTcpSocket::disconnected);
        cliente.connectToHost(QHostAddress::LocalHost, servidor->getPorta());
        if (!cliente.waitForConnected(5000))
            return "sem conexão";
        for (int i = 0; i < pedacos.size(); ++i) {
            cliente.write(pedacos.at(i));
            cliente.flush();
            if (i + 1 < pedacos.size()) {
                // The server holds the piece and has answered nothing yet.
                if (!QTest::qWaitFor([this] { return pendenteNoServidor() > 0; }, 5000))
                    return "o servidor não recebeu o pedaço";
                if (cliente.bytesAvailable() > 0 || cliente.state() != QAbstractSocket::ConnectedState)
                    return "respondeu antes do fim do cabeçalho";
            }
        }
        if (!fechou.wait(10000) && cliente.state() == QAbstractSocket::ConnectedState)
            return "sem fim";
        return cliente.readAll();
    }

    qint64 pendenteNoServidor() const
    {
        qint64 n = 0;
        for (QTcpSocket* s : servidor->findChildren<QTcpSocket*>())
            n += s->bytesAvailable();
        return n;
    }

private slots:
    void initTestCase()
    {
        // A working directory whose path needs escaping in the icon's href.
        diretorioTrabalho = pasta.path() + QStringLiteral("/a&b");
        QVERIFY(QDir().mkpath(diretorioTrabalho));
        QVERIFY(QDir::setCurrent(diretorioTrabalho));
        diretorioTrabalho = QDir::currentPath();
    }

    void init()
    {
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        janela.reset(new QWidget);
        servidor = new miniServidor(janela.get(), conf.get());
        QVERIFY(servidor->iniciar());
        QVERIFY(servidor->getPorta() != 0);
        caixas.limpar();
    }

    void cleanup()
    {
        janela.reset();
        servidor = nullptr;
        conf.reset();
    }

    void pedidos_data()
    {
        QTest::addColumn<QList<QByteArray>>("pedacos");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("comCorpo");
        // @C is the secret path, @H the expected Host value.
        const QByteArray fim = "\r\n\r\n";
        QTest::newRow("GET") << QList<QByteArray>{"GET @C HTTP/1.1\r\nHost: @H\r\nAccept: */*" + fim} << 200
                             << true;
        QTest::newRow("GET com consulta") << QList<QByteArray>{"GET @C?BBOX=1,2,3,4 HTTP/1.1\r\nhost:@H" + fim}
                                          << 200 << true;
        QTest::newRow("HTTP/1.0") << QList<QByteArray>{"GET @C HTTP/1.0\r\nHost: @H" + fim} << 200 << true;
        QTest::newRow("HEAD") << QList<QByteArray>{"HEAD @C HTTP/1.1\r\nHost: @H" + fim} << 200 << false;
        QTest::newRow("em pedaços") << QList<QByteArray>{"GET @C HT", "TP/1.1\r\nHo", "st: @H\r\n", "\r\n"}
                                    << 200 << true;
        QTest::newRow("POST") << QList<QByteArray>{"POST @C HTTP/1.1\r\nHost: @H\r\nContent-Length: 0" + fim}
                              << 404 << false;
        QTest::newRow("get minúsculo") << QList<QByteArray>{"get @C HTTP/1.1\r\nHost: @H" + fim} << 404 << false;
        QTest::newRow("raiz") << QList<QByteArray>{"GET / HTTP/1.1\r\nHost: @H" + fim} << 404 << false;
        QTest::newRow("caminho sem a barra final")
            << QList<QByteArray>{"GET @C- HTTP/1.1\r\nHost: @H" + fim} << 404 << false;
        QTest::newRow("caminho com sufixo")
            << QList<QByteArray>{"GET @Cveiculos.kml HTTP/1.1\r\nHost: @H" + fim} << 404 << false;
        QTest::newRow("Host localhost") << QList<QByteArray>{"GET @C HTTP/1.1\r\nHost: localhost:@P" + fim} << 404
                                        << false;
        QTest::newRow("Host de fora") << QList<QByteArray>{"GET @C HTTP/1.1\r\nHost: exemplo.invalid" + fim} << 404
                                      << false;
        QTest::newRow("sem Host") << QList<QByteArray>{"GET @C HTTP/1.1\r\nAccept: */*" + fim} << 404 << false;
        QTest::newRow("dois Host") << QList<QByteArray>{"GET @C HTTP/1.1\r\nHost: @H\r\nHost: @H" + fim} << 404
                                   << false;
        QTest::newRow("sem versão") << QList<QByteArray>{"GET @C\r\nHost: @H" + fim} << 404 << false;
        QTest::newRow("cabeçalho longo demais")
            << QList<QByteArray>{"GET @C HTTP/1.1\r\nHost: @H\r\nX: " + QByteArray(miniServidor::LIMITE_CABECALHO, 'x')}
            << 404 << false;
        QTest::newRow("longo em pedaços")
            << QList<QByteArray>{"GET @C HTTP/1.1\r\nHost: @H\r\nX: ", QByteArray(miniServidor::LIMITE_CABECALHO / 2, 'x'),
                                 QByteArray(miniServidor::LIMITE_CABECALHO, 'y') + fim}
            << 404 << false;
    }

    // Only a GET or HEAD of the secret path naming 127.0.0.1 and the port is answered.
    void pedidos()
    {
        QFETCH(QList<QByteArray>, pedacos);
        QFETCH(int, status);
        QFETCH(bool, comCorpo);
        carregarFrota(*conf);
        for (QByteArray& p : pedacos)
            p.replace("@C", caminho()).replace("@H", host()).replace("@P", QByteArray::number(servidor->getPorta()));
        const Resposta r = separar(pedir(pedacos));
        QCOMPARE(r.status, status);
        QCOMPARE(!r.corpo.isEmpty(), comCorpo);
        if (status == 200) {
            const QByteArray corpo = servidor->montarKml().toUtf8();
            QVERIFY(r.cabecalho.contains("\r\nContent-Length: " + QByteArray::number(corpo.size()) + "\r\n"));
            if (comCorpo)
                QCOMPARE(r.corpo, corpo);
        } else {
            QVERIFY(!r.cabecalho.contains("kml"));
        }
        QCOMPARE(caixas.quantidade(), 0);
    }

    // The header lines in order, and a body equal to the fixture byte for byte.
    void documentoDeTresVeiculos()
    {
        carregarFrota(*conf);
        QFile::remove(QStringLiteral("veiculos.kml"));
        QFile::remove(QStringLiteral("caminhao_laranja_24px.png"));
        const QByteArray bruto = pedir({"GET " + caminho() + " HTTP/1.1\r\nHost: " + host() + "\r\n\r\n"});
        const Resposta r = separar(bruto);

        const QList<QByteArray> linhas = r.cabecalho.split('\n');
        QCOMPARE(linhas.size(), 8);
        for (int i = 0; i < 7; ++i)
            QVERIFY2(linhas.at(i).endsWith('\r'), linhas.at(i).constData());
        QCOMPARE(linhas.at(0), QByteArray("HTTP/1.1 200 OK\r"));
        QVERIFY2(QRegularExpression(QStringLiteral("^Date: (Sun|Mon|Tue|Wed|Thu|Fri|Sat), \\d\\d "
                                                   "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} "
                                                   "([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d GMT\r$"))
                     .match(QString::fromLatin1(linhas.at(1)))
                     .hasMatch(),
                 linhas.at(1).constData());
        QCOMPARE(linhas.at(2), QByteArray("Server: qandu/2.2.4\r"));
        QCOMPARE(linhas.at(3), "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r");
        QCOMPARE(linhas.at(4), QByteArray("Connection: Keep-Alive\r"));
        QCOMPARE(linhas.at(5), QByteArray("Content-type: text/kml\r"));
        QCOMPARE(linhas.at(6), QByteArray("\r"));

        QFile fixture(QStringLiteral(TEST_DATA_DIR "/miniservidor_tres.kml"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray esperado = fixture.readAll();
        esperado.replace("@DIR@", diretorioTrabalho.toUtf8().replace("&", "&amp;"));
        QCOMPARE(QString::fromUtf8(r.corpo), QString::fromUtf8(esperado));
        QCOMPARE(r.corpo, esperado);

        // The copy beside it: the same bytes, readable by the owner alone; and the icon.
        QFile copia(QStringLiteral("veiculos.kml"));
        QVERIFY(copia.open(QIODevice::ReadOnly));
        QCOMPARE(copia.readAll(), esperado);
        QCOMPARE(copia.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                        | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        const QImage icone(QStringLiteral("caminhao_laranja_24px.png"));
        QCOMPARE(icone.size(), QSize(24, 18));
        QVERIFY(icone.hasAlphaChannel());
    }

    void documentoAcompanhaCache_data()
    {
        QTest::addColumn<int>("mudanca");
        QTest::addColumn<bool>("muda");   // whether the document changes
        QTest::newRow("posição nova") << int(PosicaoNova) << true;
        QTest::newRow("carga de posições") << int(CargaDePosicoes) << true;
        QTest::newRow("veículo alterado") << int(VeiculoAlterado) << true;
        QTest::newRow("placa nova") << int(PlacaNova) << true;
        QTest::newRow("veículo novo") << int(VeiculoNovo) << true;
        QTest::newRow("placa repetida") << int(PlacaRepetida) << true;
        QTest::newRow("veículo removido") << int(VeiculoRemovido) << true;
        QTest::newRow("cliente renomeado") << int(ClienteRenomeado) << true;
        QTest::newRow("cliente removido") << int(ClienteRemovido) << true;
        QTest::newRow("nome de ponto") << int(NomeDePonto) << true;
        QTest::newRow("nomes de ponto limpos") << int(NomesDePontoLimpos) << true;
        QTest::newRow("ocorrência nova") << int(OcorrenciaNova) << true;
        QTest::newRow("ocorrências removidas") << int(OcorrenciasRemovidas) << true;
        QTest::newRow("carga de ocorrências") << int(CargaDeOcorrencias) << true;
        QTest::newRow("cor do ícone") << int(CorDoIcone) << false;
        QTest::newRow("todos removidos") << int(TodosRemovidos) << true;
        QTest::newRow("frota trocada") << int(FrotaTrocada) << true;
        QTest::newRow("idioma") << int(IdiomaTrocado) << true;
    }

    // After a first document, a change of the cache: the server's next document is the
    // one a new server builds from the cache, in the cache's order of plates.
    void documentoAcompanhaCache()
    {
        QFETCH(int, mudanca);
        QFETCH(bool, muda);
        carregarFrota(*conf);
        const QString antes = servidor->montarKml();
        QTranslator ingles;
        switch (Mudanca(mudanca)) {
        case PosicaoNova: {
            dadosVeiculo_posicao p = conf->getVeiculo_posicao(12);
            p.veipdata = QStringLiteral("2024-04-01 10:00:00");
            p.veiplatitude = -1.5;
            p.veipsatelite = 2;
            conf->insVeiculo_posicao(p);
            break;
        }
        case CargaDePosicoes: {
            QList<dadosVeiculo_posicao> lista{posicao(11, QStringLiteral("2024-04-02 10:00:00"), 1, 2),
                                              posicao(13, QStringLiteral("2024-04-02 11:00:00"), 3, 4)};
            lista[0].veiptemperatura1 = QStringLiteral("-125");
            conf->insVeiculo_posicoesCargaInicial(lista);
            break;
        }
        case VeiculoAlterado: {
            dadosVeiculo v = conf->getVeiculo(11);
            v.veinota1 = QStringLiteral("nota <nova>");
            v.veiclioid = 2;
            conf->insVeiculo(v);
            break;
        }
        case PlacaNova: {
            dadosVeiculo v = conf->getVeiculo(11);
            v.veiplaca = QStringLiteral("ZZZ-0009");
            conf->insVeiculo(v);
            break;
        }
        case VeiculoNovo: {
            dadosVeiculo v = veiculo(14, 1, QStringLiteral("ABC-0004"));
            conf->insVeiculo(v);
            conf->insVeiculo_posicao(posicao(14, QStringLiteral("2024-04-03 10:00:00"), 5, 6));
            break;
        }
        case PlacaRepetida: {
            // Equal plates keep the ids' order, whichever came first.
            for (uint32_t id : {16u, 15u}) {
                dadosVeiculo v = veiculo(id, 1, QStringLiteral("BBB-0002"));
                v.veidescricao = QString::number(id);
                conf->insVeiculo(v);
            }
            break;
        }
        case VeiculoRemovido:
            conf->remVeiculo(12);
            break;
        case ClienteRenomeado:
            conf->insCliente(1, QStringLiteral("Frota Norte & Leste"), QString(), QString());
            break;
        case ClienteRemovido:
            conf->remCliente(2);
            break;
        case NomeDePonto:
            conf->nomesPontosReferencia.insert(99, QStringLiteral("Posto <99>"));
            conf->nomesPontosReferencia.insert(7, QStringLiteral("Sete novo"));
            break;
        case NomesDePontoLimpos:
            conf->nomesPontosReferencia.clear();
            break;
        case OcorrenciaNova:
            conf->insOcorrencia(dadosOcorrencia(503, 11, QStringLiteral("1"), QStringLiteral("Pânico"), QString(),
                                                QStringLiteral("2024-03-11 09:00:00"), QString(), QString(), 0,
                                                QString(), QString(), 0));
            break;
        case OcorrenciasRemovidas:
            conf->remOcorrencia(502, QStringLiteral("1"), 'C');
            break;
        case CargaDeOcorrencias:
            conf->insOcorrenciasCargaInicial({dadosOcorrencia(504, 13, QStringLiteral("2"), QStringLiteral("Macro"),
                                                              QString(), QStringLiteral("2024-03-12 09:00:00"),
                                                              QString(), QString(), 0, QString(), QString(), 0)});
            break;
        case CorDoIcone:
            conf->atuCorIconeVeiculo(3, 13);
            break;
        case TodosRemovidos:
            conf->remTodosVeiculos();
            break;
        case FrotaTrocada: {
            // A new login's fleet: the table emptied without a word, then filled.
            conf->apagarTabela(QStringLiteral("veiculo"));
            dadosVeiculo v = veiculo(21, 1, QStringLiteral("NOV-0021"));
            conf->insVeiculo(v);
            break;
        }
        case IdiomaTrocado:
            QVERIFY(ingles.load(QStringLiteral(":/translations/qandu_en_GB.qm")));
            QCoreApplication::installTranslator(&ingles);
            break;
        }
        const QString depois = servidor->montarKml();
        const QString novo = miniServidor(nullptr, conf.get()).montarKml();
        QCoreApplication::removeTranslator(&ingles);
        QCOMPARE(depois != antes, muda);
        QCOMPARE(depois, novo);

        QStringList ordemDoCache;
        for (const dadosVeiculo& v : conf->getVeiculos())
            ordemDoCache << v.getVeiplaca() + QLatin1Char('|') + v.getVeidescricao();
        QCOMPARE(placasDoDocumento(depois), ordemDoCache);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // Requests sent together share builds: each gets the whole document, the HEADs
    // their header alone, and the copy beside them holds the last one.
    void pedidosJuntos()
    {
        carregarFrota(*conf);
        const QByteArray esperado = servidor->montarKml().toUtf8();
        std::vector<std::unique_ptr<QTcpSocket>> clientes;
        QList<QByteArray> recebidos;
        int fechados = 0;
        for (int i = 0; i < 12; ++i) {
            clientes.push_back(std::make_unique<QTcpSocket>());
            QTcpSocket* c = clientes.back().get();
            recebidos << QByteArray();
            connect(c, &QTcpSocket::readyRead, this, [c, i, &recebidos] { recebidos[i] += c->readAll(); });
            connect(c, &QTcpSocket::disconnected, this, [c, i, &recebidos, &fechados] {
                recebidos[i] += c->readAll();
                ++fechados;
            });
            c->connectToHost(QHostAddress::LocalHost, servidor->getPorta());
        }
        for (int i = 0; i < 12; ++i) {
            QVERIFY(clientes[size_t(i)]->waitForConnected(5000));
            clientes[size_t(i)]->write((i % 4 == 3 ? "HEAD " : "GET ") + caminho() + " HTTP/1.1\r\nHost: " + host()
                                       + "\r\n\r\n");
        }
        QTRY_COMPARE_WITH_TIMEOUT(fechados, 12, 20000);
        for (int i = 0; i < 12; ++i) {
            const Resposta r = separar(recebidos.at(i));
            QCOMPARE(r.status, 200);
            QVERIFY(r.cabecalho.contains("\r\nContent-Length: " + QByteArray::number(esperado.size()) + "\r\n"));
            QCOMPARE(r.corpo, i % 4 == 3 ? QByteArray() : esperado);
        }
        QFile copia(QStringLiteral("veiculos.kml"));
        QVERIFY(copia.open(QIODevice::ReadOnly));
        QCOMPARE(copia.readAll(), esperado);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // A client gone before its answer is left alone, the others answered.
    void clienteQueSaiu()
    {
        carregarFrota(*conf);
        QTcpSocket sai;
        sai.connectToHost(QHostAddress::LocalHost, servidor->getPorta());
        QVERIFY(sai.waitForConnected(5000));
        sai.write("GET " + caminho() + " HTTP/1.1\r\nHost: " + host() + "\r\n\r\n");
        QVERIFY(sai.waitForBytesWritten(5000));
        sai.abort();
        const Resposta r = separar(pedir({"GET " + caminho() + " HTTP/1.1\r\nHost: " + host() + "\r\n\r\n"}));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.corpo, servidor->montarKml().toUtf8());
        QCOMPARE(caixas.quantidade(), 0);
    }

    // A copy left readable by an earlier run is made owner-only again.
    void copiaAntigaFechada()
    {
        QFile antiga(QStringLiteral("veiculos.kml"));
        QVERIFY(antiga.open(QIODevice::WriteOnly));
        antiga.write("velho");
        antiga.close();
        QVERIFY(antiga.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        const QString doc = servidor->montarKml();
        QVERIFY(doc.endsWith(QStringLiteral("<Document>\n<Style id=\"estilo1\">\n<IconStyle>\n<Icon>\n<href>")
                             + diretorioTrabalho.toHtmlEscaped()
                             + QStringLiteral("/caminhao_laranja_24px.png</href>\n</Icon>\n</IconStyle>\n</Style>\n"
                                              "</Document>\n</kml>\n")));
        QCOMPARE(antiga.permissions() & QFileDevice::ReadOther, QFileDevice::Permissions());
        QVERIFY(antiga.open(QIODevice::ReadOnly));
        QCOMPARE(antiga.readAll(), doc.toUtf8());
    }

    // In English the words change and the labels stay.
    void palavrasTraduzidas()
    {
        carregarFrota(*conf);
        QTranslator ingles;
        QVERIFY(ingles.load(QStringLiteral(":/translations/qandu_en_GB.qm")));
        QCoreApplication::installTranslator(&ingles);
        const QString doc = servidor->montarKml();
        QCoreApplication::removeTranslator(&ingles);
        QVERIFY(doc.contains(QStringLiteral("<br/>Satélite: Yes - FREE TEXT<br/>Memória: - -")));
        QVERIFY(doc.contains(QStringLiteral("<br/>Ignição: No<br/>Bloqueio: Yes<br/>")));
        QVERIFY(doc.contains(QStringLiteral("1.25 km ao NE of Posto")));
        QVERIFY(doc.contains(QStringLiteral("<br/>GPS: Não<br/>")));
    }

    // A head that never ends does not hold the connection.
    void pedidoIncompletoFechado()
    {
        servidor->setPrazoCabecalho(50);
        QTcpSocket cliente;
        QSignalSpy fechou(&cliente, &QTcpSocket::disconnected);
        cliente.connectToHost(QHostAddress::LocalHost, servidor->getPorta());
        QVERIFY(cliente.waitForConnected(5000));
        cliente.write("GET " + caminho() + " HTTP/1.1\r\nHost: " + host() + "\r\n");
        QVERIFY(fechou.wait(10000));
        QCOMPARE(cliente.readAll(), QByteArray());
        QTRY_VERIFY(servidor->findChildren<QTcpSocket*>().isEmpty());
    }

    // Each server has a path of its own.
    void caminhosDistintos()
    {
        miniServidor outro(nullptr, conf.get());
        QVERIFY(QRegularExpression(QStringLiteral("^/[0-9a-f]{32}/$")).match(outro.getCaminho()).hasMatch());
        QVERIFY(outro.getCaminho() != servidor->getCaminho());
    }

    // A fixed port already taken: the box (after the call), no port, the object alive and answering nothing.
    void portaFixaOcupada()
    {
        QTcpServer ocupante;
        QVERIFY(ocupante.listen(QHostAddress::LocalHost, 0));
        conf->setTipoPortaGoogle(1);
        conf->setVlrPortaPadraoGoogle(ocupante.serverPort());
        auto* fixo = new miniServidor(janela.get(), conf.get());
        QVERIFY(!fixo->iniciar());
        QCOMPARE(fixo->getPorta(), uint16_t(0));
        QVERIFY(!fixo->isListening());
        // Started by a login answer: the box waits for the end of the receive pass.
        QCOMPARE(caixas.quantidade(), 0);
        QVERIFY(caixas.esperar(1, 5000));
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("MINI SERVER"));
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Servidor Interno não pode ser inicializado. Informe outra porta."));
        QVERIFY(fixo->responder("GET " + fixo->getCaminho().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1:0\r\n\r\n")
                    .startsWith("HTTP/1.1 404 "));

        // Free again: the fixed port is listened on.
        ocupante.close();
        auto* livre = new miniServidor(janela.get(), conf.get());
        QVERIFY(livre->iniciar());
        QCOMPARE(livre->getPorta(), conf->getVlrPortaPadraoGoogle());
    }
};

QTEST_MAIN(tst_miniservidor)
#include "tst_miniservidor.moc"
