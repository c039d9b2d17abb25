// Camera images and information texts from the monitor table against the test service: the
// frames as the service read them, and the information refused without the notes right.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "../monitor/tst_tabelamonitor_apoio.h"
#include "admin_ligacao.h"
#include "geo/frmpontoreferencia.h"
#include "modalboxes.h"
#include "sessaocomandos.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"
#include "widgets/textoregra.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("textos");
const QString SENHA = QStringLiteral("pw");

constexpr quint64 bit(int n) { return quint64(1) << n; }

} // namespace

class tst_textosmonitor : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    QList<QLineEdit*> filtros;
    std::unique_ptr<tabelaMonitor> monitor;
    quint32 veioid = 0;

    // Codes of the principal connection's requests up to a barrier request of code 71.
    QList<int> codigosAteBarreira()
    {
        estacao->principal.getComandosPendentes(nullptr, 1);
        Quadro q;
        if (!servico.esperarQuadro('C', 71, 10000, &q))
            return {-1};
        QList<int> r;
        for (const Quadro& c : servico.quadros('C'))
            if (c.tipoConexao == TipoConexao::Principal && c.codigo != 71)
                r << c.codigo;
        return r;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setVeiculos(2);
        servico.setPermissoes(~quint64(0), ~quint64(0), 0);
        QVERIFY(servico.iniciar());
        estacao.reset(new Estacao(servico.porta()));
        monitor.reset(new tabelaMonitor(nullptr, &estacao->conf, &filtros));
        ligarMonitor(*estacao, *monitor);
        QVERIFY(estacao->logar(LOGIN, SENHA) && estacao->esperarFim(60000) && !estacao->erro);
        monitor->setPronta(true);
        tcpClient* t = &estacao->principal;
        connect(monitor.get(), &tabelaMonitor::requisitarImagem, t, &tcpClient::requisitarImagem);
        connect(monitor.get(), &tabelaMonitor::inserirInformacao, t, &tcpClient::inserirInformacao);
        connect(monitor.get(), &tabelaMonitor::textoLivreTeclado, t, &tcpClient::textoLivreTeclado);
        connect(monitor.get(), &tabelaMonitor::disparoAudioYmr, t, &tcpClient::disparoAudioYmr);
        connect(monitor.get(), &tabelaMonitor::trocarRotaVeiculoOperacao, t, &tcpClient::trocarRotaVeiculoOperacao);
        connect(monitor.get(), &tabelaMonitor::inserirPontoReferencia, t, &tcpClient::inserirPontoReferencia);
        estacao->conf.insAudioYmr(0x1234, QStringLiteral("Aviso E2E"));
        estacao->conf.insRota(0x0A0B0C, QStringLiteral("Rota E2E"), 100, 0, 2, LOGIN);
        QTRY_VERIFY(monitor->rowCount() > 0);
        monitor->setCurrentIndex(monitor->model()->index(0, 0));
        veioid = monitor->getVeioidAtual();
        QVERIFY(veioid != 0);
    }

    void init()
    {
        estacao->conf.setPermissaoComando(~quint64(0));
        servico.limparQuadros();
    }

    // Keypad free text, Ymr audio and route change as the service reads them.
    void pedidos_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("resto");   // fields after the vehicle
        QTest::newRow("texto livre") << QByteArray("cmdTextoLivreTeclado") << 11 << "01 04 00 \"Oi 1\"";
        QTest::newRow("áudio Ymr") << QByteArray("cmdDisparoAudioYmr") << 213 << "01 02 00 34 12";
        QTest::newRow("troca de rota") << QByteArray("cmdTrocarRotaVeiculoOperacao") << 266 << "01 04 00 0C 0B 0A 00";
    }
    void pedidos()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, codigo);
        QFETCH(QString, resto);
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) {
            if (auto* l = d->findChild<QLineEdit*>(QStringLiteral("ledTextoLivre")))
                l->setText(QStringLiteral("Oi 1"));
            if (auto* c = d->findChild<QComboBox*>(QStringLiteral("cboItens"))) {
                const int i = qMax(c->findData(0x1234u), c->findData(0x0A0B0Cu));
                c->setCurrentIndex(i);
            }
            d->accept();
        });
        QVERIFY(QMetaObject::invokeMethod(monitor.get(), slot.constData()));
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', codigo, 10000, &q));
        const QString inicio = QStringLiteral("43 %1 %2 tt tt 02 00 04 00 ")
                                   .arg(codigo & 0xFF, 2, 16, QLatin1Char('0'))
                                   .arg(codigo >> 8, 2, 16, QLatin1Char('0'));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 QString::fromLatin1(quadroHex(inicio + hexVeiculo(veioid) + QLatin1Char(' ') + resto, q.ticket)
                                         .toHex(' ')));
    }

    void imagens_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("fim");   // camera and immediate-sending fields
        QTest::newRow("todas as câmeras") << QByteArray("cmdRequisitarImagem") << 0 << "05 06 01 00 01";
        QTest::newRow("câmera 3") << QByteArray("cmdRequisitarImagem") << 3 << "03 06 01 00 01";
        QTest::newRow("gravar, todas") << QByteArray("cmdGravarImagem") << 0 << "05 06 01 00 00";
    }
    void imagens()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, indice);
        QFETCH(QString, fim);
        ModalBoxes caixas;
        caixas.aoAbrir([indice](QDialog* d) {
            if (auto* c = d->findChild<QComboBox*>(QStringLiteral("cboCameras")))
                c->setCurrentIndex(indice);
            d->accept();
        });
        QVERIFY(QMetaObject::invokeMethod(monitor.get(), slot.constData()));
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', 145, 10000, &q));
        QCOMPARE(q.tipoConexao, TipoConexao::Principal);
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 QString::fromLatin1(quadroHex("43 91 00 tt tt 07 00 04 00 " + hexVeiculo(veioid)
                                                   + " 01 04 00 00 00 00 00 02 01 00 01 03 01 00 01 04 01 00 01 05 01 00 "
                                                   + fim,
                                               q.ticket)
                                         .toHex(' ')));
    }

    // A point at a vehicle at -23.5/-46.25: the centre's corners as IEEE doubles, the action
    // picked in the dialog, embarkable; the service's new id is announced.
    void pontoReferencia()
    {
        Pos p;
        p.veioid = veioid;
        p.latitude = -23.5;
        p.longitude = -46.25;
        estacao->conf.insVeiculo_posicao(p.registro());
        QSignalSpy novo(&estacao->cmd, &comandos::inserirPontoReferenciaOk);
        ModalBoxes caixas;
        QString acao;
        caixas.aoAbrir([&acao](QDialog* d) {
            auto* j = qobject_cast<frmPontoReferencia*>(d);
            if (j && !j->linhasAcao().isEmpty()) {
                j->setNome(QStringLiteral("Base E2E"));
                j->setEmbarcavel(true);
                sFrameEventoItem* linha = j->linhasAcao().first();
                if (linha->cboEvento->count() > 1) {
                    linha->cboEvento->setCurrentIndex(1);
                    linha->cboEventoAtivado(1);
                }
                acao = textoRegra::item(linha, textoRegra::Lado::Acao);
            }
            QTimer::singleShot(0, d, &QDialog::accept);
        });
        QVERIFY(QMetaObject::invokeMethod(monitor.get(), "cmdCriarPontoReferencia"));
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', 38, 10000, &q));
        QVERIFY(!acao.trimmed().isEmpty());
        const QString lat = QStringLiteral("00 00 00 00 00 80 37 C0");
        const QString lon = QStringLiteral("00 00 00 00 00 20 47 C0");
        const QString tamanhoAcao = QStringLiteral("%1 %2")
                                        .arg(acao.size() & 0xFF, 2, 16, QLatin1Char('0'))
                                        .arg(acao.size() >> 8, 2, 16, QLatin1Char('0'));
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                 QString::fromLatin1(quadroHex("43 26 00 tt tt 08 00 08 00 \"Base E2E\" 01 00 00 02 08 00 " + lat
                                                   + " 03 08 00 " + lon + " 04 08 00 " + lat + " 05 08 00 " + lon
                                                   + " 06 " + tamanhoAcao + " \"" + acao + "\" 07 01 00 01",
                                               q.ticket)
                                         .toHex(' ')));
        QTRY_COMPARE_WITH_TIMEOUT(novo.count(), 1, 10000);
        QVERIFY(novo.at(0).at(0).toUInt() != 0);
    }

    void informacao_data()
    {
        QTest::addColumn<quint64>("direitos");
        QTest::newRow("com o direito de notas") << bit(2);
        QTest::newRow("sem o direito de notas") << (~quint64(0) & ~bit(2));
    }
    void informacao()
    {
        QFETCH(quint64, direitos);
        estacao->conf.setPermissaoComando(direitos);
        const int linha = monitor->currentRow();
        monitor->setItem(linha, tabelaMonitor::COL_FROTA, CelulaMonitor(QStringLiteral("  Frota   Sul ")));
        ModalBoxes caixas;
        QString inicial;
        caixas.aoAbrir([&inicial](QDialog* d) {
            auto* l = d->findChild<QLineEdit*>(QStringLiteral("ledInformacao"));
            inicial = l ? l->text() : QString();
            if (l)
                l->setText(QStringLiteral("  Frota Norte "));
            d->accept();
        });
        QVERIFY(QMetaObject::invokeMethod(monitor.get(), "cmdInserirFrota"));
        QCOMPARE(inicial, QStringLiteral("Frota Sul"));
        if (direitos & bit(2)) {
            Quadro q;
            QVERIFY(servico.esperarQuadro('C', 114, 10000, &q));
            QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')),
                     QString::fromLatin1(quadroHex("43 72 00 tt tt 03 00 04 00 " + hexVeiculo(veioid)
                                                       + " 01 01 00 04 02 0B 00 \"Frota Norte\"",
                                                   q.ticket)
                                             .toHex(' ')));
            QCOMPARE(caixas.quantidade(), 1);
        } else {
            QCOMPARE(caixas.quantidade(), 2);
            QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
            QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
            QCOMPARE(codigosAteBarreira(), QList<int>());
        }
    }
};

QTEST_MAIN(tst_textosmonitor)
#include "tst_textosmonitor.moc"
