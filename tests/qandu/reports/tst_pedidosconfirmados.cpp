// Requests that wait for a report connection (server logs, the address search) against the
// test service: what goes out is what the operator confirmed, whatever is chosen or typed
// while the connection comes; a later log opens its own dialog and leaves the first alone.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <vector>

#include "../e2e/estacao.h"
#include "map/frmlocalizarendereco.h"
#include "modalboxes.h"
#include "reports/frmlog.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;

namespace {
const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

// What the main window does for a report request: a temporary connection of its own for
// each requester, attached with 'R' once connected; the answer hands it over. The
// attachments wait until soltar, as a slow connection would.
struct Ponte : QObject
{
    Ponte(Estacao& e, quint16 porta) : e(e), porta(porta) {}
    void report(QObject* solicitante)
    {
        auto* t = new tcpClient(nullptr, &e.conf, &e.cmd, tcpClient::Temporaria);
        conexoes.emplace_back(t);
        t->setServPorta(QStringLiteral("127.0.0.1"), porta);
        connect(t, &QAbstractSocket::connected, t, [this, t, solicitante] { esperando.append({t, solicitante}); });
        t->conectar();
    }
    // Attaches the connections up so far; the number attached.
    int soltar()
    {
        const QList<QPair<tcpClient*, QObject*>> agora = esperando;
        esperando.clear();
        for (const auto& p : agora)
            p.first->report(p.second);
        return agora.size();
    }
    ~Ponte() override
    {
        for (auto& c : conexoes)
            c->abort();
    }
    Estacao& e;
    quint16 porta;
    std::vector<std::unique_ptr<tcpClient>> conexoes;
    QList<QPair<tcpClient*, QObject*>> esperando;
};

// The texts of a 124 request's values (after the ids and the format, before the context).
QStringList valores(const Quadro& q)
{
    QStringList r;
    for (quint8 i = 3; i + 4 < q.bloco.quantidade(); ++i)
        r << q.bloco.lerTexto(i);
    return r;
}
} // namespace

class tst_pedidosconfirmados : public QObject
{
    Q_OBJECT

    std::unique_ptr<testservice::ServicoTeste> servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<Ponte> ponte;

    void abrirLog(frmLog& log, int tipo)
    {
        QAction acao;
        acao.setData(tipo);
        log.mostrar(&acao);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<tcpClient*>("tcpClient*");
        servico.reset(new testservice::ServicoTeste);
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        servico->setVeiculos(4);
        servico->setSemente(5);
        QVERIFY(servico->iniciar());
        estacao.reset(new Estacao(servico->porta()));
        QVERIFY(estacao->logar(LOGIN, SENHA));
        QVERIFY(estacao->esperarFim(60000));
        QVERIFY(!estacao->erro);
        ponte.reset(new Ponte(*estacao, servico->porta()));
    }

    void cleanupTestCase()
    {
        ponte.reset();
        estacao.reset();
        servico.reset();
    }

    // Kind 29 confirmed; while its connection comes, kind 27 is chosen with a vehicle (and
    // confirmed too, or not): 29 goes out with its own three values, 27 only when confirmed,
    // with its own five; the dialog showing 27 stays open until its own request goes.
    void logConfirmadoEOutroEscolhido_data()
    {
        QTest::addColumn<bool>("segundoConfirmado");
        QTest::newRow("27 so escolhido") << false;
        QTest::newRow("27 confirmado tambem") << true;
    }
    void logConfirmadoEOutroEscolhido()
    {
        QFETCH(bool, segundoConfirmado);
        ModalBoxes caixas;
        Estacao& e = *estacao;
        frmLog log(nullptr, &e.conf);
        connect(&e.cmd, &comandos::reportOk, &log, &frmLog::reportOk);
        connect(&log, &frmLog::report, ponte.get(), &Ponte::report);
        servico->limparQuadros();

        abrirLog(log, 29);
        QTest::mouseClick(log.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ponte->esperando.size(), 1, 10000);
        abrirLog(log, 27);
        auto* veiculos = log.findChild<QComboBox*>("cmbVeiculo");
        QVERIFY(veiculos->count() > 1);
        veiculos->setCurrentIndex(1);
        const QString veiculo = veiculos->currentData().toString();
        if (segundoConfirmado) {
            QTest::mouseClick(log.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(ponte->esperando.size(), 2, 10000);
        }
        QCOMPARE(ponte->soltar(), segundoConfirmado ? 2 : 1);

        Quadro primeiro;
        QVERIFY(servico->esperarQuadro('C', 124, 10000, &primeiro));
        QCOMPARE(primeiro.bloco.lerU32(0), 29u);
        QCOMPARE(valores(primeiro).size(), 3);
        QCOMPARE(valores(primeiro).last(), QStringLiteral("10"));
        if (!segundoConfirmado) {
            // The dialog shows 27, untouched, and asks it when confirmed.
            QVERIFY(log.isVisible());
            QCOMPARE(log.getReloid(), 27u);
            QCOMPARE(log.windowTitle(), QString::fromUtf8("Log de associação de veículos"));
            QTest::mouseClick(log.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(ponte->esperando.size(), 1, 10000);
            QCOMPARE(ponte->soltar(), 1);
        }
        Quadro segundo;
        QVERIFY(servico->esperarQuadro('C', 124, 10000, &segundo));
        QCOMPARE(segundo.bloco.lerU32(0), 27u);
        const QStringList v = valores(segundo);
        QCOMPARE(v.size(), 5);
        QCOMPARE(v.at(2), veiculo);
        QCOMPARE(v.at(3), QStringLiteral("%"));
        QCOMPARE(v.at(4), QStringLiteral("10"));
        QTRY_VERIFY_WITH_TIMEOUT(!log.isVisible(), 10000);
        QCOMPARE(servico->quadros('C', 124).size(), 2);
    }

    // The fields typed on after Pesquisar, while the connection comes, are not the search.
    void enderecoDoPesquisar()
    {
        ModalBoxes caixas;
        Estacao& e = *estacao;
        frmLocalizarEndereco f(nullptr, &e.conf);
        connect(&e.cmd, &comandos::reportOk, &f, &frmLocalizarEndereco::reportOk);
        connect(&f, &frmLocalizarEndereco::report, ponte.get(), &Ponte::report);
        servico->limparQuadros();
        f.getLedUf()->setText(QStringLiteral(" SP "));
        f.getLedCidade()->setText(QStringLiteral("Campinas"));
        f.getLedRua()->setText(QStringLiteral("Rua A"));
        f.getMapaEndereco();
        QTRY_COMPARE_WITH_TIMEOUT(ponte->esperando.size(), 1, 10000);
        f.getLedUf()->setText(QStringLiteral("RJ"));
        f.getLedCidade()->clear();
        f.getLedRua()->setText(QStringLiteral("Rua B"));
        QCOMPARE(ponte->soltar(), 1);
        Quadro q;
        QVERIFY(servico->esperarQuadro('C', 106, 10000, &q));
        QCOMPARE(q.bloco.parametros().value(0).valor, QByteArray("SP"));
        QCOMPARE(q.bloco.parametros().value(1).valor, QByteArray("Campinas"));
        QCOMPARE(q.bloco.parametros().value(2).valor, QByteArray("Rua A"));
    }
};

QTEST_MAIN(tst_pedidosconfirmados)
#include "tst_pedidosconfirmados.moc"
