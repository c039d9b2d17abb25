// Camera images and information texts from the monitor table against the test service: the
// frames as the service read them, and the information refused without the notes right.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "../monitor/tst_tabelamonitor_apoio.h"
#include "admin_ligacao.h"
#include "modalboxes.h"
#include "monitorligado.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("textos");
const QString SENHA = QStringLiteral("pw");

constexpr quint64 bit(int n) { return quint64(1) << n; }

QString hexVeiculo(quint32 veioid)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((veioid >> (8 * i)) & 0xFF);
    return QString::fromLatin1(b.toHex(' '));
}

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
        QTRY_VERIFY(monitor->rowCount() > 0);
        monitor->setCurrentIndex(monitor->model()->index(0, 0));
        veioid = monitor->getVeioidAtual();
        QVERIFY(veioid != 0);
    }

    void init() { servico.limparQuadros(); }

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
