// A Qb900 embedded action edited twice in a row, through the main window against the test
// service: the action opens again only once its save is answered and the list renewed, so the
// second save carries the first one's change; a refused save opens its editor again with
// what was typed, the next edit showing what the service holds; a refused delete leaves the row.
#include <QtTest>
#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>

#include <memory>

#include "../e2e/operadorlogin.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "onboard/frmcadacaoembarcadaqb900.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "state/cliconf.h"
#include "teclados.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-qb900-voo");
const QString CONFIRMAR = QStringLiteral("&Sim");

QListWidgetItem* itemDeTexto(QListWidget* lista, const QString& texto)
{
    const QList<QListWidgetItem*> achados = lista->findItems(texto, Qt::MatchExactly);
    return achados.isEmpty() ? nullptr : achados.first();
}

// Runs fazer once the editor's action is loaded (Salvar available), from a timer.
void quandoCarregado(frmCadAcaoEmbarcadaDetalheQb900* e, std::function<void()> fazer)
{
    auto* espera = new QTimer(e);
    auto decorrido = std::make_shared<QElapsedTimer>();
    decorrido->start();
    QObject::connect(espera, &QTimer::timeout, e, [e, espera, fazer, decorrido] {
        if (!e->btnSalvar->isEnabled()) {
            if (decorrido->elapsed() > 60000) {
                espera->deleteLater();
                e->reject();
            }
            return;
        }
        espera->deleteLater();
        espera->stop();
        fazer();
    });
    espera->start(10);
}

// The time of a 166 frame, its last two bytes.
int tempoDe(const testservice::Quadro& q)
{
    const QByteArray b = q.bruto.right(2);
    return quint8(b.at(0)) | (quint8(b.at(1)) << 8);
}

} // namespace

class tst_acoesqb900emvoo : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadAcaoEmbarcadaQb900* cadastro = nullptr;
    // List answers since the test began (its frames are cleared then).
    std::unique_ptr<QSignalSpy> listas;

    QPushButton* botao(const char* nome) const { return cadastro->findChild<QPushButton*>(QLatin1String(nome)); }
    // The register opened, the action current and its details in.
    bool escolher(const QString& nome)
    {
        cadastro->hide();
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Ação Embarcada YMR"))
                a->trigger();
        QListWidget* lista = cadastro->getListaAcoes();
        // Every list asked is in: a later one would build the list again under the pick.
        if (!QTest::qWaitFor(
                [&] {
                    return cadastro->isVisible() && itemDeTexto(lista, nome)
                           && listas->size() >= servico.quadros('C', 168).size();
                },
                10000))
            return false;
        lista->setCurrentItem(itemDeTexto(lista, nome));
        return QTest::qWaitFor([this] { return botao("btnEditar")->isEnabled(); }, 10000);
    }
    // The next action editor: time (above 0) and name set when given, then saved; read and
    // closed with tempo -1.
    void editor(int tempo, const QString& nome, int* tempoVisto = nullptr, QString* nomeVisto = nullptr)
    {
        caixas.aoAbrir([=](QDialog* d) {
            auto* e = qobject_cast<frmCadAcaoEmbarcadaDetalheQb900*>(d);
            if (!e) {
                d->reject();
                return;
            }
            quandoCarregado(e, [=] {
                if (tempoVisto)
                    *tempoVisto = e->spnTempoAtivacao->value();
                if (nomeVisto)
                    *nomeVisto = e->ledtNome->text();
                if (tempo < 0) {
                    e->reject();
                    return;
                }
                if (tempo > 0)
                    e->spnTempoAtivacao->setValue(tempo);
                if (!nome.isEmpty())
                    e->ledtNome->setText(nome);
                e->btnSalvar->click();
            });
        });
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(4);
        servico.setSemente(13);
        const QString condicao = QStringLiteral("1 E 1 1");
        const QString efeito = QStringLiteral("618 v 60 1");
        servico.teclados().acoesQb900 << testservice::AcaoQb900{31, QStringLiteral("Pernoite"), 30, condicao, efeito}
                                      << testservice::AcaoQb900{32, QStringLiteral("Parada"), 30, condicao, efeito}
                                      << testservice::AcaoQb900{33, QStringLiteral("Garagem"), 30, condicao, efeito};
        w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        cadastro = w->findChild<frmCadAcaoEmbarcadaQb900*>();
        QVERIFY(cadastro);
    }

    void cleanupTestCase()
    {
        w->close();
        w.reset();
    }

    void init()
    {
        caixas.limpar();
        servico.limparQuadros();
        listas.reset(new QSignalSpy(w->getComandos(), &comandos::getAcaoEmbarcadaQb900Ok));
    }

    // Time 30 -> 45 saved, the answer held; opened again meanwhile and renamed: the second
    // save keeps 45.
    void editadaDuasVezes()
    {
        QVERIFY(escolher(QStringLiteral("Pernoite")));
        servico.reter(166);
        const auto soltar = qScopeGuard([this] { servico.liberar(166); });
        caixas.responder(CONFIRMAR);
        editor(45, QString());
        botao("btnEditar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(166), 1, 10000);
        int tempoVisto = -1;
        caixas.responder(CONFIRMAR);
        editor(0, QStringLiteral("Pernoite B"), &tempoVisto);
        // Opened again before the answer: it waits.
        QMetaObject::invokeMethod(cadastro, "on_btnEditar_clicked");
        QVERIFY(!botao("btnEditar")->isEnabled());
        servico.liberar(166);
        if (caixas.pendentes() > 0)
            QVERIFY(escolher(QStringLiteral("Pernoite")));
        if (caixas.pendentes() > 0)
            botao("btnEditar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(servico.quadros('C', 166).size(), 2, 10000);
        QCOMPARE(tempoVisto, 45);
        const testservice::Quadro segundo = servico.quadros('C', 166).at(1);
        QCOMPARE(segundo.bloco.lerTexto(1), QStringLiteral("Pernoite B"));
        QCOMPARE(tempoDe(segundo), 45);
    }

    // Refused: the editor again with the typed time; closed, the next edit shows the stored one.
    void recusadaReabre()
    {
        QVERIFY(escolher(QStringLiteral("Parada")));
        servico.enfileirarResposta(166, testservice::Resposta::nack(QStringLiteral("Ação em uso")));
        caixas.responder(CONFIRMAR);
        editor(50, QString());
        // The refusal's box.
        caixas.responder(QMessageBox::Ok);
        int reaberto = -1;
        editor(-1, QString(), &reaberto);
        botao("btnEditar")->click();
        QTRY_VERIFY_WITH_TIMEOUT(caixas.pendentes() == 0, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(reaberto, 50, 10000);
        int depois = -1;
        editor(-1, QString(), &depois);
        QTRY_VERIFY_WITH_TIMEOUT(botao("btnEditar")->isEnabled(), 10000);
        botao("btnEditar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(depois, 30, 10000);
        QCOMPARE(servico.quadros('C', 166).size(), 1);
    }

    // Rows named so in the layout window's two action lists.
    int nasListasDeLayout(const QString& nome) const
    {
        auto* layouts = w->findChild<frmCadLayoutAcaoEmbarcadaQb900*>();
        return layouts->getListaAcoes()->findItems(nome, Qt::MatchExactly).size()
               + layouts->getListaAcoesEmbarcadas()->findItems(nome, Qt::MatchExactly).size();
    }

    // A refused delete leaves the row; an accepted one takes it out, also from the layout
    // window open beside.
    void exclusao_data()
    {
        QTest::addColumn<bool>("recusada");
        QTest::newRow("recusada") << true;
        QTest::newRow("aceita") << false;
    }
    void exclusao()
    {
        QFETCH(bool, recusada);
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Layout de Ação Embarcada YMR"))
                a->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(nasListasDeLayout(QStringLiteral("Garagem")), 1, 10000);
        QVERIFY(escolher(QStringLiteral("Garagem")));
        if (recusada)
            servico.enfileirarResposta(167, testservice::Resposta::nack(QStringLiteral("Ação embarcada")));
        caixas.responder(CONFIRMAR);
        QSignalSpy fim(conf.gravacoes(), &gravacoesPendentes::terminada);
        botao("btnExcluir")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!fim.isEmpty(), 10000);
        QCOMPARE(itemDeTexto(cadastro->getListaAcoes(), QStringLiteral("Garagem")) != nullptr, recusada);
        QCOMPARE(nasListasDeLayout(QStringLiteral("Garagem")), recusada ? 1 : 0);
    }
};

QTEST_MAIN(tst_acoesqb900emvoo)
#include "tst_acoesqb900emvoo.moc"
