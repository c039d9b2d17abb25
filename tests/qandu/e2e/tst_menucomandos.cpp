// The vehicle command menu against the test service: actuators, block, unblock, sensor
// inhibition, safe mode and the pending-command request confirmed and sent with the exact
// frames; refusals without the command right; the vehicle fixed when a command starts.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <memory>

#include "../monitor/tst_tabelamonitor_apoio.h"
#include "admin_ligacao.h"
#include "commands/smenudefuncoes.h"
#include "frota.h"
#include "modalboxes.h"
#include "sessaocomandos.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");
// Vehicles of the command fleet: generic with a dry block, Kx71 with a progressive block,
// model 10 with mpba 2.
const quint32 GENERICO = 9001;
const quint32 KX71 = 9002;
const quint32 MPBA2 = 9003;
const quint32 ATUACAO_INIBICAO = 9009;

constexpr quint64 bit(int n) { return quint64(1) << n; }

struct Sessao : SessaoComandos
{
    bool iniciar()
    {
        servico.setPermissoes(~quint64(0), bit(4), 0);
        if (!SessaoComandos::iniciar(LOGIN, SENHA, 3, 5))
            return false;
        tcpClient* t = &estacao->principal;
        tabelaMonitor* m = monitor.get();
        QObject::connect(m, &tabelaMonitor::setAtuador, t, &tcpClient::setAtuador);
        QObject::connect(m, &tabelaMonitor::bloquear, t, &tcpClient::bloquear);
        QObject::connect(m, &tabelaMonitor::desbloquear, t, &tcpClient::desbloquear);
        QObject::connect(m, &tabelaMonitor::setSensorInibicao, t, &tcpClient::setSensorInibicao);
        QObject::connect(m, &tabelaMonitor::setModoSeguroSaida, t, &tcpClient::setModoSeguroSaida);
        QObject::connect(m, &tabelaMonitor::setModoSeguroEntrada, t, &tcpClient::setModoSeguroEntrada);
        QObject::connect(m, &tabelaMonitor::getComandosPendentes, t, &tcpClient::getComandosPendentes);
        servico.limparQuadros();
        return true;
    }
};

QString hexDe(const Quadro& q, const QString& modelo)
{
    return QString::fromLatin1(quadroHex(modelo, q.ticket).toHex(' '));
}

// Host zone for one test.
struct ZonaHost
{
    explicit ZonaHost(const QByteArray& zona) : anterior(qgetenv("TZ"))
    {
        qputenv("TZ", zona);
        tzset();
    }
    ~ZonaHost()
    {
        qputenv("TZ", anterior);
        tzset();
    }
    QByteArray anterior;
};

} // namespace

class tst_menucomandos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(s.iniciar());
        QVERIFY(s.escolherVeiculo(GENERICO));
    }
    void init()
    {
        s.estacao->conf.setPermissaoComando(bit(4));
        s.monitor->setRelogio(nullptr);
        s.servico.limparQuadros();
    }

    void sireneComDireito()
    {
        QCOMPARE(s.estacao->conf.permissaoComando, bit(4));   // from the login answer
        QAction* sirene = s.entrada(GENERICO, "actSireneOn");
        QVERIFY(sirene);
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        sirene->trigger();
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 9, 10000, &q));
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Envio de comando"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja ativar sirene?"));
        QCOMPARE(caixas.ultima().botoes, QStringList({"&Sim", "&Não"}));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 hexDe(q, "43 09 00 tt tt 02 00 04 00 " + hexVeiculo(GENERICO)
                              + " 01 0F 00 01 00 02 00 01 00 02 00 01 00 F0 01 01 00 01"));
    }

    void atuadorRecusadoOuNegado_data()
    {
        QTest::addColumn<quint64>("direitos");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("sem o bit 4") << bit(0) << QString() << QStringLiteral("Restrição");
        QTest::newRow("&Não") << bit(4) << QStringLiteral("&Não") << QStringLiteral("Envio de comando");
    }
    void atuadorRecusadoOuNegado()
    {
        QFETCH(quint64, direitos);
        QFETCH(QString, resposta);
        QFETCH(QString, titulo);
        s.estacao->conf.setPermissaoComando(direitos);
        ModalBoxes caixas;
        if (!resposta.isEmpty())
            caixas.responder(resposta);
        s.entrada(GENERICO, "actSireneOff")->trigger();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, titulo);
        if (direitos == bit(0))
            QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(s.codigosAteBarreira(), QList<int>());
    }

    void bloqueio_data()
    {
        QTest::addColumn<QByteArray>("zona");
        QTest::addColumn<quint32>("veiculo");
        QTest::addColumn<int>("velocidade");
        QTest::addColumn<int>("idade");   // seconds; -1: no readable date
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("inicio");   // start of the text

        const QString detalhada = QStringLiteral("Tem certeza que deseja bloquear este veículo?\n\nVelocidade: ");
        const QString parado = QStringLiteral("Não foi detectado o veículo em movimento. Deseja realmente enviar o "
                                              "comando de bloqueio para o equipamento?");
        const QString aviso = QStringLiteral("Envio de Comando");
        const QString seco = QString::fromUtf8("Não é possí\u00advel enviar um comando de bloqueio para um "
                                               "veí\u00adculo em movimento com bloqueio do tipo seco (dravitune)!");
        const QString progressivo = QStringLiteral("O veículo encontra-se em movimento. Deseja realmente enviar o "
                                                   "comando de bloqueio progressivo para o equipamento?");
        for (const QByteArray& zona : {QByteArray("UTC"), QByteArray("America/Sao_Paulo")}) {
            const auto linha = [&](const char* nome) -> QTestData& { return QTest::newRow((zona + ": " + nome).constData()); };
            const QString t1 = QStringLiteral("CMD%1 - Envio de comando").arg(GENERICO);
            linha("5 km/h, 300 s") << zona << GENERICO << 5 << 300 << t1 << detalhada + "5km/h\nIgnição: Ligada\n";
            linha("5 km/h, 301 s") << zona << GENERICO << 5 << 301 << t1 << parado;
            linha("6 km/h, 300 s, mpba 0") << zona << GENERICO << 6 << 300 << aviso << seco;
            linha("6 km/h, 301 s, mpba 0") << zona << GENERICO << 6 << 301 << t1 << detalhada + "6km/h\n";
            linha("6 km/h, 300 s, mpba 1") << zona << KX71 << 6 << 300 << QStringLiteral("CMD%1 - Envio de comando").arg(KX71)
                                           << progressivo;
            linha("6 km/h, 300 s, mpba 2") << zona << MPBA2 << 6 << 300 << aviso << seco;
            linha("0 km/h, data ilegível") << zona << GENERICO << 0 << -1 << t1 << parado;
        }
    }
    void bloqueio()
    {
        QFETCH(QByteArray, zona);
        QFETCH(quint32, veiculo);
        QFETCH(int, velocidade);
        QFETCH(int, idade);
        QFETCH(QString, titulo);
        QFETCH(QString, inicio);
        ZonaHost host(zona);
        s.estacao->conf.setPermissaoComando(bit(0));
        const QDateTime agora(QDate(2024, 3, 10), QTime(17, 0, 0), Qt::UTC);
        s.monitor->setRelogio([agora] { return agora; });
        Pos p;
        p.veioid = veiculo;
        p.velocidade = uint8_t(velocidade);
        p.data = idade < 0 ? QStringLiteral("--") : agora.addSecs(-idade)
                                                         .toTimeZone(QTimeZone("America/Sao_Paulo"))
                                                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        s.estacao->conf.insVeiculo_posicao(p.registro());

        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        s.entrada(veiculo, "actBloqueioOn")->trigger();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, titulo);
        QVERIFY2(caixas.ultima().texto.startsWith(inicio), qPrintable(caixas.ultima().texto));
        const bool enviado = titulo != QLatin1String("Envio de Comando");
        if (inicio.startsWith(QLatin1String("Tem certeza")))
            QVERIFY(caixas.ultima().texto.endsWith(QStringLiteral("Data da última posição: ") + p.data));
        if (enviado) {
            Quadro q;
            QVERIFY(s.servico.esperarQuadro('C', 2, 10000, &q));
            QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                     hexDe(q, "43 02 00 tt tt 01 00 04 00 " + hexVeiculo(veiculo)));
        } else {
            QCOMPARE(caixas.ultima().icone, QMessageBox::Warning);
            QCOMPARE(s.codigosAteBarreira(), QList<int>());
        }
    }

    void desbloqueio()
    {
        s.estacao->conf.setPermissaoComando(bit(0));
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        s.entrada(MPBA2, "actBloqueioOff")->trigger();
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 3, 10000, &q));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tem certeza que deseja desbloquear este veí\u00adculo?"));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')), hexDe(q, "43 03 00 tt tt 01 00 04 00 " + hexVeiculo(MPBA2)));
    }

    void inibirTodos()
    {
        s.estacao->conf.setPermissaoComando(bit(11));
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        s.entrada(GENERICO, "actInibirTodosSensores")->trigger();
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 107, 10000, &q));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja inibir todos os sensores?"));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 hexDe(q, "43 6B 00 tt tt 04 00 04 00 " + hexVeiculo(GENERICO)
                              + " 01 01 00 00 02 01 00 01 03 02 00 00 00"));
    }

    // The B-train pair is wired in the actuation-and-inhibition group too.
    void desengateBitremNoGrupoDeAtuacaoEInibicao()
    {
        s.estacao->conf.setPermissaoComando(bit(11));
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        QAction* a = s.entrada(ATUACAO_INIBICAO, "actDesengateBitremInib");
        QVERIFY(a);
        QVERIFY(a->associatedWidgets().size() == 1);
        a->trigger();
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 107, 10000, &q));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 hexDe(q, "43 6B 00 tt tt 04 00 04 00 " + hexVeiculo(ATUACAO_INIBICAO)
                              + " 01 01 00 00 02 01 00 01 03 02 00 C4 00"));
    }

    void todasAsSaidasEmModoSeguro()
    {
        s.estacao->conf.setPermissaoComando(bit(15));
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        s.entrada(KX71, "actTodasSaidasModoSeguroOn")->trigger();
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 215, 10000, &q));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tem certeza que deseja ativar todas as saídas em modo seguro?"));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 hexDe(q, "43 D7 00 tt tt 02 00 04 00 " + hexVeiculo(KX71)
                              + " 01 0F 00 01 00 02 00 01 00 02 00 01 00 01 01 01 00 01"));
    }

    void todasAsEntradasForaDoModoSeguro()
    {
        s.estacao->conf.setPermissaoComando(bit(15));
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        s.entrada(KX71, "actTodasEntradasModoSeguroOff")->trigger();
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 214, 10000, &q));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 hexDe(q, "43 D6 00 tt tt 02 00 04 00 " + hexVeiculo(KX71)
                              + " 01 0F 00 01 00 02 00 01 00 02 00 01 00 01 01 01 00 00"));
    }

    void semDireitoNadaEnviado_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<quint64>("direitos");
        QTest::newRow("inibição sem o bit 11") << QByteArray("actSensorCapoInib") << (~quint64(0) & ~bit(11));
        QTest::newRow("todos os sensores sem o bit 11")
            << QByteArray("actDesinibirTodosSensores") << (~quint64(0) & ~bit(11));
        QTest::newRow("modo seguro sem o bit 15") << QByteArray("actTodasSaidasModoSeguroOn")
                                                  << (~quint64(0) & ~bit(15));
        QTest::newRow("cancelar sem o bit 3") << QByteArray("actCancelarComando") << (~quint64(0) & ~bit(3));
        QTest::newRow("bloqueio sem o bit 0") << QByteArray("actBloqueioProgressivoOn") << (~quint64(0) & ~bit(0));
    }
    void semDireitoNadaEnviado()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(quint64, direitos);
        s.estacao->conf.setPermissaoComando(direitos);
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        s.entrada(KX71, entrada.constData())->trigger();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(s.codigosAteBarreira(), QList<int>());
    }

    void cancelarComandoSemPergunta()
    {
        s.estacao->conf.setPermissaoComando(bit(3));
        ModalBoxes caixas;
        s.entrada(MPBA2, "actCancelarComando")->trigger();
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 71, 10000, &q));
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')), hexDe(q, "43 47 00 tt tt 01 00 04 00 " + hexVeiculo(MPBA2)));
    }

    void panicoOffNaoFazNada()
    {
        s.estacao->conf.setPermissaoComando(~quint64(0));
        ModalBoxes caixas;
        s.monitor->cmdPanicoOff();
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(s.codigosAteBarreira(), QList<int>());
    }

    // The menu's vehicle, not the row that is current when the entry is chosen.
    void veiculoFixadoPeloMenu()
    {
        QVERIFY(s.escolherVeiculo(GENERICO));
        QAction* sirene = s.entrada(KX71, "actSireneOn");
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        sirene->trigger();
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', 9, 10000, &q));
        QVERIFY(QString::fromLatin1(q.bruto.toHex(' ')).contains(" 04 00 " + hexVeiculo(KX71) + " "));
    }

    // Without a vehicle nothing is asked and nothing is sent.
    void semVeiculoNadaPerguntado()
    {
        s.monitor->setCurrentIndex(QModelIndex());
        QCOMPARE(s.monitor->currentRow(), -1);
        ModalBoxes caixas;
        s.monitor->cmdSireneOn();
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(s.codigosAteBarreira(), QList<int>());
        QVERIFY(s.escolherVeiculo(GENERICO));
    }

    // A right click on a row runs that vehicle's menu.
    void cliqueDireito()
    {
        QVERIFY(s.escolherVeiculo(KX71));
        QString titulo;
        QStringList submenus;
        // Looks for the open menu, records it and closes it; checks come after it is closed.
        QTimer procura;
        procura.setInterval(10);
        QObject::connect(&procura, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<sMenuDeFuncoes*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            procura.stop();
            titulo = menu->title();
            for (QMenu* m : menu->findChildren<QMenu*>())
                submenus << m->objectName();
            menu->close();
        });
        procura.start();
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), s.monitor->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(s.monitor->viewport(), &evento);
        procura.stop();
        QCOMPARE(titulo, QStringLiteral("CMD%1").arg(KX71));
        QVERIFY(submenus.contains("menuModoSeguroSensores"));
        QCOMPARE(s.monitor->getMenuFuncoes()->getVeioid(), KX71);
    }

private:
    Sessao s;
};

QTEST_MAIN(tst_menucomandos)
#include "tst_menucomandos.moc"
