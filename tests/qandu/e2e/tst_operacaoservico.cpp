// Operation start from the vehicle menu against the test service: the driver check of a
// vehicle with the driver device, the look-ups 222, 46, 26 and 261, the start dialog's
// contents by model and class, the question and the start frame each vehicle sends.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "admin_ligacao.h"
#include "cadastros.h"
#include "commands/smenudefuncoes.h"
#include "frota.h"
#include "modalboxes.h"
#include "sessaocomandos.h"
#include "teclados.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");
// Vehicles of the command fleet.
const quint32 KX71 = 9002;          // model 1, keypad 235 on serial 0, satellite
const quint32 KX71_107 = 9005;      // model 22, class 107, driver device 224 on serial 0
const quint32 CLASSE_103 = 9015;    // model 3, class 103

// What the start dialog showed and what was chosen in it.
struct Visto
{
    bool aberto = false;
    QString visiveis;
    QString linhas;
    quint32 rota = 0;
    quint32 sequencia = 0;
};

struct Sessao : SessaoComandos
{
    bool iniciar()
    {
        servico.setPermissoes(~quint64(0), quint64(1) << 1, 0);
        if (!SessaoComandos::iniciar(LOGIN, SENHA, 3, 5))
            return false;
        tcpClient* t = &estacao->principal;
        comandos* c = &estacao->cmd;
        tabelaMonitor* m = monitor.get();
        QObject::connect(m, &tabelaMonitor::getMotoristasEmbarcados, t, &tcpClient::getMotoristasEmbarcados);
        QObject::connect(m, &tabelaMonitor::getGrupo, t, &tcpClient::getGrupo);
        QObject::connect(m, &tabelaMonitor::getRotas, t, &tcpClient::getRotas);
        QObject::connect(m, &tabelaMonitor::getSequenciaMacroKx71, t, &tcpClient::getSequenciaMacroKx71);
        QObject::connect(m, &tabelaMonitor::iniOperacao, t, &tcpClient::iniOperacao);
        QObject::connect(m, &tabelaMonitor::iniOperacaoSequenciamentoMacroKx71, t,
                         &tcpClient::iniOperacaoSequenciamentoMacroKx71);
        QObject::connect(m, &tabelaMonitor::iniOperacaoDlv, t, &tcpClient::iniOperacaoDlv);
        QObject::connect(c, &comandos::getMotoristasEmbarcadosOk, m, &tabelaMonitor::getMotoristasEmbarcadosOk);
        QObject::connect(c, &comandos::getGrupoOk, m, &tabelaMonitor::getGrupoOk);
        QObject::connect(c, &comandos::getRotasOk, m, &tabelaMonitor::getRotasOk);
        QObject::connect(c, &comandos::getSequenciaMacroKx71Ok, m, &tabelaMonitor::getSequenciaMacroKx71Ok);
        return true;
    }

    void iniciarOperacao(quint32 veioid)
    {
        sMenuDeFuncoes* menu = monitor->montarMenuFuncoes(veioid);
        menu->findChild<QAction*>(QStringLiteral("actIniOperacao"))->trigger();
    }
};

} // namespace

class tst_operacaoservico : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(s.iniciar());
        QVERIFY(!s.servico.cadastros().rotas.isEmpty());
        QVERIFY(!s.servico.teclados().sequencias.isEmpty());
    }
    void init()
    {
        s.estacao->conf.setPermissaoComando(quint64(1) << 1);
        s.servico.limparQuadros();
    }

    void semMotoristaNadaEnvia()
    {
        s.servico.setMotoristasEmbarcados(KX71_107, {});
        ModalBoxes caixas;
        s.iniciarOperacao(KX71_107);
        QTRY_COMPARE_WITH_TIMEOUT(caixas.quantidade(), 1, 10000);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Atenção!"));
        QCOMPARE(caixas.ultima().texto,
                 QString::fromUtf8("Para Iní\u00adcio de Operação é necessário embarcar motorista."));
        QCOMPARE(s.codigosAteBarreira(), QList<int>({222}));
    }

    void inicio_data()
    {
        QTest::addColumn<quint32>("veiculo");
        QTest::addColumn<QString>("visiveis");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<int>("codigo");
        const QString basicas = QStringLiteral("515 509 530 521 502");
        QTest::newRow("modelo 22 classe 107 com motorista") << KX71_107 << "cboRota" << basicas + " 240" << 50;
        QTest::newRow("modelo 1") << KX71 << "cboRota cboSequenciaMacro"
                                  << basicas + " 528 529 514 249 250 251 248 247 232 233 240 245 253 254 228"
                                  << 269;
        QTest::newRow("classe 103") << CLASSE_103 << "cboRota" << basicas << 50;
    }
    void inicio()
    {
        QFETCH(quint32, veiculo);
        QFETCH(QString, visiveis);
        QFETCH(QString, linhas);
        QFETCH(int, codigo);
        if (veiculo == KX71_107)
            s.servico.setMotoristasEmbarcados(KX71_107, {s.servico.motoristasEmbarcados(KX71).value(0, 1)});

        ModalBoxes caixas;
        Visto visto;
        caixas.aoAbrir([&visto](QDialog* d) {
            visto.aberto = true;
            QStringList v;
            for (const char* nome : {"cboRota", "cboSequenciaMacro", "cboGrupoAlvo", "scrRegras"}) {
                QWidget* w = d->findChild<QWidget*>(QLatin1String(nome));
                if (w && w->isVisible())
                    v << QString::fromLatin1(nome);
            }
            visto.visiveis = v.join(QLatin1Char(' '));
            QStringList l;
            for (sFrameEventoItem* r : d->findChildren<sFrameEventoItem*>())
                l << r->cboEvento->currentData().toString();
            visto.linhas = l.join(QLatin1Char(' '));
            auto* rota = d->findChild<QComboBox*>(QStringLiteral("cboRota"));
            auto* sequencia = d->findChild<QComboBox*>(QStringLiteral("cboSequenciaMacro"));
            if (rota && rota->count() > 1)
                rota->setCurrentIndex(rota->count() - 1);
            if (sequencia && sequencia->isVisible() && sequencia->count() > 1)
                sequencia->setCurrentIndex(sequencia->count() - 1);
            visto.rota = rota ? rota->currentData().toUInt() : 0;
            visto.sequencia = sequencia ? sequencia->currentData().toUInt() : 0;
            d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        caixas.responder(QStringLiteral("&Sim"));
        s.iniciarOperacao(veiculo);
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', codigo, 15000, &q));
        QVERIFY(visto.aberto);
        QCOMPARE(visto.visiveis, visiveis);
        QCOMPARE(visto.linhas, linhas);
        QVERIFY(s.servico.cadastros().rotas.contains(visto.rota));
        QCOMPARE(caixas.quantidade(), 2);
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tem certeza que deseja iniciar operação?"));
        QCOMPARE(pedidosDe(s.servico, TipoConexao::Principal), QList<int>({222, 46, 26, 261, codigo}));
        QString modelo;
        if (codigo == 269) {
            bool daFrota = false;
            for (const auto& sq : s.servico.teclados().sequencias)
                daFrota = daFrota || sq.sqmoid == visto.sequencia;
            QVERIFY(daFrota);
            modelo = "43 0D 01 tt tt 03 00 04 00 " + hexVeiculo(veiculo) + " 01 04 00 " + hexVeiculo(visto.rota)
                     + " 02 04 00 " + hexVeiculo(visto.sequencia);
        } else {
            // Group 0 and an empty action text.
            modelo = "43 32 00 tt tt 04 00 04 00 " + hexVeiculo(veiculo) + " 01 04 00 " + hexVeiculo(visto.rota)
                     + " 02 04 00 00 00 00 00 03 00 00";
        }
        QCOMPARE(QString::fromLatin1(q.bruto.toHex(' ')), QString::fromLatin1(quadroHex(modelo, q.ticket).toHex(' ')));
    }

    // Without bit 1 the start request itself refuses after the question; nothing goes out.
    void semDireitoRecusaAposPergunta()
    {
        s.estacao->conf.setPermissaoComando(0);
        ModalBoxes caixas;
        bool aberto = false;
        caixas.aoAbrir([&aberto](QDialog* d) {
            aberto = true;
            d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        caixas.responder(QStringLiteral("&Sim"));
        s.iniciarOperacao(CLASSE_103);
        QTRY_COMPARE_WITH_TIMEOUT(caixas.quantidade(), 3, 15000);
        QVERIFY(aberto);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(s.codigosAteBarreira(), QList<int>({222, 46, 26, 261}));
    }

private:
    Sessao s;
};

QTEST_MAIN(tst_operacaoservico)
#include "tst_operacaoservico.moc"
