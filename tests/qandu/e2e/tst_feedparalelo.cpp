// The globe-viewer feed of a main window logged in with 10,000 vehicles: 30 GETs of its
// secret path sent at once are all answered in full, and a live position sent after them
// reaches its grid row before the last answer has ended. A GET after them carries the
// new position.
#include <QtTest>
#include <QDir>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

#include "state/cliconf.h"
#include "map/miniservidor.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3gr3d0-feed");
constexpr int VEICULOS = 10000;
constexpr int PEDIDOS = 30;

int linhaDe(const tabelaMonitor* t, quint32 veioid)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 1) && t->item(r, 1)->data(Qt::UserRole).toUInt() == veioid)
            return r;
    return -1;
}

// One viewer: its request, all it received until the feed closed.
struct Leitor
{
    QTcpSocket socket;
    QByteArray bruto;
    bool fechado = false;
};

struct Resposta
{
    int status = 0;
    int tamanhoDeclarado = -1;
    QByteArray corpo;
};

Resposta separar(const QByteArray& bruto)
{
    Resposta r;
    const int fim = bruto.indexOf("\r\n\r\n");
    if (fim < 0)
        return r;
    const QList<QByteArray> linhas = bruto.left(fim).split('\n');
    const QList<QByteArray> status = linhas.first().split(' ');
    r.status = status.value(1).toInt();
    for (const QByteArray& l : linhas)
        if (l.startsWith("Content-Length: "))
            r.tamanhoDeclarado = l.mid(16).trimmed().toInt();
    r.corpo = bruto.mid(fim + 4);
    return r;
}

} // namespace

class tst_feedparalelo : public QObject
{
    Q_OBJECT

    QTemporaryDir pasta;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        // The feed leaves its copy and icon in the working directory.
        QVERIFY(pasta.isValid());
        QVERIFY(QDir::setCurrent(pasta.path()));
    }

    void pedidosParalelos()
    {
        testservice::ServicoTeste servico;
        servico.setVeiculos(VEICULOS);
        servico.setSemente(9);
        servico.setOcorrenciasPorVeiculo(1);
        ModalBoxes caixas;
        cliConf conf;
        auto w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 240000);
        QTRY_VERIFY_WITH_TIMEOUT(servico.conexao(testservice::TipoConexao::Eventos) >= 0, 20000);
        const tabelaMonitor* tabela = w->getTabelaMonitor();
        QCOMPARE(tabela->rowCount(), VEICULOS);
        const miniServidor* feed = w->getServidorKml();
        QVERIFY(feed);
        QVERIFY(feed->getPorta() != 0);
        const QByteArray pedido = "GET " + feed->getCaminho().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1:"
                                  + QByteArray::number(feed->getPorta()) + "\r\n\r\n";

        // Completions in order: the index of each answer as it ends, -1 for the grid row.
        QList<int> ordem;
        std::vector<std::unique_ptr<Leitor>> leitores;
        for (int i = 0; i < PEDIDOS; ++i) {
            leitores.push_back(std::make_unique<Leitor>());
            Leitor* l = leitores.back().get();
            connect(&l->socket, &QTcpSocket::readyRead, this, [l] { l->bruto += l->socket.readAll(); });
            connect(&l->socket, &QTcpSocket::disconnected, this, [l, i, &ordem] {
                l->bruto += l->socket.readAll();
                l->fechado = true;
                ordem << i;
            });
            l->socket.connectToHost(QHostAddress::LocalHost, feed->getPorta());
        }
        for (const auto& l : leitores) {
            QVERIFY(l->socket.waitForConnected(10000));
            QCOMPARE(l->socket.write(pedido), qint64(pedido.size()));
        }
        for (const auto& l : leitores)
            QVERIFY(l->socket.bytesToWrite() == 0 || l->socket.waitForBytesWritten(10000));

        // Then a live position of the first vehicle, with a date of its own.
        testservice::PosicaoFrota p = servico.frota().posicoes.first();
        p.veipdata = QStringLiteral("2031-02-03 04:05:06");
        const QString dataNaGrade = conf.converterHorarioServidorLocal(p.veipdata, "yyyy-MM-dd HH:mm:ss");
        auto linhaAtualizada = [&] {
            const int r = linhaDe(tabela, p.veipveioid);
            return r >= 0 && tabela->item(r, 5)->text() == dataNaGrade;
        };
        QVERIFY(!linhaAtualizada());
        bool vista = false;
        connect(tabela->model(), &QAbstractItemModel::dataChanged, this, [&] {
            if (!vista && linhaAtualizada()) {
                vista = true;
                ordem << -1;
            }
        });
        QVERIFY(servico.enviarPosicao(p) >= 0);

        QTRY_VERIFY_WITH_TIMEOUT(vista, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(ordem.size(), PEDIDOS + 1, 240000);
        const int posicaoDaLinha = ordem.indexOf(-1);
        QVERIFY2(posicaoDaLinha < PEDIDOS,
                 qPrintable(QStringLiteral("the grid row changed after all %1 answers").arg(PEDIDOS)));

        // Every answer whole: the declared length, every vehicle, the document's end.
        for (int i = 0; i < PEDIDOS; ++i) {
            const Resposta r = separar(leitores[size_t(i)]->bruto);
            QVERIFY2(r.status == 200, qPrintable(QStringLiteral("answer %1: status %2, %3 bytes")
                                                     .arg(i)
                                                     .arg(r.status)
                                                     .arg(leitores[size_t(i)]->bruto.size())));
            QCOMPARE(r.corpo.size(), r.tamanhoDeclarado);
            QCOMPARE(r.corpo.count("<Placemark>"), VEICULOS);
            QVERIFY(r.corpo.endsWith("</Placemark>\n</Document>\n</kml>\n"));
        }

        // A viewer's next refresh shows the new position.
        Leitor depois;
        connect(&depois.socket, &QTcpSocket::readyRead, this, [&] { depois.bruto += depois.socket.readAll(); });
        connect(&depois.socket, &QTcpSocket::disconnected, this, [&] { depois.fechado = true; });
        depois.socket.connectToHost(QHostAddress::LocalHost, feed->getPorta());
        QVERIFY(depois.socket.waitForConnected(10000));
        depois.socket.write(pedido);
        QTRY_VERIFY_WITH_TIMEOUT(depois.fechado, 120000);
        depois.bruto += depois.socket.readAll();
        const Resposta r = separar(depois.bruto);
        QCOMPARE(r.status, 200);
        QCOMPARE(r.corpo.count("<Placemark>"), VEICULOS);
        QCOMPARE(r.corpo.count("<br/>Data Posição: 2031-02-03 04:05:06<br/>"), 1);

        QCOMPARE(caixas.quantidade(), 1);   // the login dialog, nothing else
    }
};

QTEST_MAIN(tst_feedparalelo)
#include "tst_feedparalelo.moc"
