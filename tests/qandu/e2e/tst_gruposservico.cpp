// The Ymr area groups, the point group names and the point layouts against the test
// service: its seeded groups (one member the cache lacks), its fifteen names kept
// across a save, and its stored layouts. The two Ymr group dialogs of the main window
// open on the service's fifteen names.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBox>
#include <QtTest>

#include "estacao.h"
#include "geo/frmconfiggrupoponto.h"
#include "geo/frmlayoutponto.h"
#include "modalboxes.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "onboardareas/frmconfiggrupoareasymr.h"
#include "onboardareas/frmlayoutareasymr.h"
#include "tempsettings.h"
#include "textoslista.h"

static TempSettings configuracoes;

namespace {

const QString LOGIN = QStringLiteral("grupos");
const QString SENHA = QStringLiteral("pw");

template <typename T>
T* filho(QWidget* w, const char* nome)
{
    return w->findChild<T*>(QLatin1String(nome));
}

} // namespace

class tst_gruposservico : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        s.setLogin(LOGIN);
        s.setSenha(SENHA);
        s.setVeiculos(6);
        s.setSemente(9);
        QVERIFY(s.iniciar());
        e.reset(new Estacao(s.porta()));
        QVERIFY(e->logar(LOGIN, SENHA) && e->esperarFim(60000) && !e->erro);
        e->conf.setPermissaoVisualizacao(~uint64_t(0));
    }
    void cleanupTestCase() { e.reset(); }

    // Group 5500 holds areas 5000, 5001 and 5999, which is no area: the save asks before dropping it.
    void grupoAreasYmr()
    {
        ModalBoxes caixas;
        frmCadGrupoAreasYMR j(nullptr, &e->conf);
        j.setWindowModality(Qt::NonModal);
        tcpClient* t = &e->principal;
        comandos* c = &e->cmd;
        connect(&j, &frmCadGrupoAreasYMR::getAreasYmr, t, &tcpClient::getAreasYmr);
        connect(&j, &frmCadGrupoAreasYMR::getGrupoAreasYmr, t, &tcpClient::getGrupoAreasYmr);
        connect(&j, &frmCadGrupoAreasYMR::getAreasYmrGrupo, t, &tcpClient::getAreasYmrGrupo);
        connect(&j, &frmCadGrupoAreasYMR::inserirGrupoAreasYmr, t, &tcpClient::inserirGrupoAreasYmr);
        connect(c, &comandos::getGrupoAreasYmrOk, &j, &frmCadGrupoAreasYMR::getGrupoAreasYmrOk);
        connect(c, &comandos::getAreasYmrGrupoOk, &j, &frmCadGrupoAreasYMR::getAreasYmrGrupoOk);
        connect(c, &comandos::inserirGrupoAreasYmrOk, &j, &frmCadGrupoAreasYMR::inserirGrupoAreasYmrOk);
        j.show();
        auto* grupos = filho<QListWidget>(&j, "lstwGrupoAreasYmr");
        QTRY_COMPARE_WITH_TIMEOUT(textos(grupos), QStringList{"Grupo Ymr"}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(e->conf.getAreasYmr().size(), 3, 10000);
        grupos->setCurrentRow(0);
        auto* dentro = filho<QListWidget>(&j, "lstwAreaYmrDentro");
        QTRY_COMPARE_WITH_TIMEOUT(textos(dentro), (QStringList{"Ymr 1", "Ymr 2"}), 10000);
        QCOMPARE(textos(filho<QListWidget>(&j, "lstwAreaYmrFora")), QStringList{"Ymr 3"});

        caixas.responder(QStringLiteral("&Sim"));
        filho<QPushButton>(&j, "btnSalvar")->click();
        QCOMPARE(caixas.quantidade(), 1);
        QVERIFY(caixas.ultima().texto.startsWith(QStringLiteral("1 ")));
        // The answer to the save reloads the list.
        QTRY_COMPARE_WITH_TIMEOUT(s.quadros('C').last().codigo, quint16(193), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(textos(grupos), QStringList{"Grupo Ymr"}, 10000);
        grupos->setCurrentRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(textos(dentro), (QStringList{"Ymr 1", "Ymr 2"}), 10000);
        // Nothing missing any more: the next save asks nothing.
        filho<QPushButton>(&j, "btnSalvar")->click();
        QCOMPARE(caixas.quantidade(), 1);
    }

    // The service's names shown, a name changed and saved, read back whole.
    void nomesELayoutsDePontos()
    {
        ModalBoxes caixas;
        frmConfigGrupoPonto nomes(nullptr, &e->conf);
        tcpClient* t = &e->principal;
        comandos* c = &e->cmd;
        connect(&nomes, &frmConfigGrupoPonto::getConfigGrupoPonto, t, &tcpClient::getConfigGrupoPonto);
        connect(&nomes, &frmConfigGrupoPonto::insConfigGrupoPonto, t, &tcpClient::insConfigGrupoPonto);
        connect(c, &comandos::getConfigGrupoPontoOk, &nomes, &frmConfigGrupoPonto::getConfigGrupoPontoOk);
        nomes.show();
        QTRY_VERIFY_WITH_TIMEOUT(nomes.isVisible(), 10000);
        QCOMPARE(nomes.campo(6)->text(), QStringLiteral("Clientes"));
        nomes.campo(9)->setText(QStringLiteral("Docas"));
        QSignalSpy aceitos(c, &comandos::comandoAceito);
        filho<QPushButton>(&nomes, "btnSalvar")->click();
        QVERIFY(aceitos.wait(10000));
        QCOMPARE(caixas.quantidade(), 0);

        frmLayoutPonto j(nullptr, &e->conf);
        connect(&j, &frmLayoutPonto::getConfigGrupoPonto, t, &tcpClient::getConfigGrupoPonto);
        connect(&j, &frmLayoutPonto::getPontosReferencia, t, &tcpClient::getPontosReferencia);
        connect(&j, &frmLayoutPonto::getGrupo, t, &tcpClient::getGrupo);
        connect(&j, &frmLayoutPonto::getLayoutsGrupoPonto, t, &tcpClient::getLayoutsGrupoPonto);
        connect(&j, &frmLayoutPonto::getDetalheLayoutGrupoPonto, t, &tcpClient::getDetalheLayoutGrupoPonto);
        connect(c, &comandos::getConfigGrupoPontoOk, &j, &frmLayoutPonto::getConfigGrupoPontoOk);
        connect(c, &comandos::getLayoutsGrupoPontoOk, &j, &frmLayoutPonto::getLayoutsGrupoPontoOk);
        connect(c, &comandos::getDetalheLayoutGrupoPontoOk, &j, &frmLayoutPonto::getDetalheLayoutGrupoPontoOk);
        connect(c, &comandos::getGrupoOk, &j, &frmLayoutPonto::getGrupoOk);
        j.show();
        QTRY_VERIFY_WITH_TIMEOUT(j.isVisible(), 10000);
        auto* caixa1 = filho<QToolBox>(&j, "tb15");
        auto* caixa2 = filho<QToolBox>(&j, "tb610");
        QCOMPARE(caixa1->itemText(0), QStringLiteral("PONTO PARADA NO CLIENTE"));
        QCOMPARE(caixa2->itemText(0), QStringLiteral("Clientes"));
        QCOMPARE(caixa2->itemText(3), QStringLiteral("Docas"));
        QTRY_COMPARE_WITH_TIMEOUT(textos(filho<QListWidget>(&j, "lstwLayouts")), QStringList{"Layout de pontos"},
                                  10000);
        QTRY_COMPARE_WITH_TIMEOUT(j.listaGrupo(1)->count() + j.listaGrupo(2)->count() + j.listaGrupo(3)->count(), 3,
                                  10000);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // Ctrl+Alt+0 and Ctrl+Alt+1 of the main window, wired as it wires them: both open on the
    // fifteen names, with no box.
    void nomesELayoutsDeAreasYmr()
    {
        ModalBoxes caixas;
        tcpClient* t = &e->principal;
        comandos* c = &e->cmd;
        frmConfigGrupoAreasYmr nomes(nullptr, &e->conf);
        connect(&nomes, &frmConfigGrupoAreasYmr::getConfigGrupoAreasYmr, t, &tcpClient::getConfigGrupoAreasYmr);
        connect(&nomes, &frmConfigGrupoAreasYmr::insConfigGrupoAreasYmr, t, &tcpClient::insConfigGrupoAreasYmr);
        connect(c, &comandos::getConfigGrupoAreasYmrOk, &nomes, &frmConfigGrupoAreasYmr::getConfigGrupoAreasYmrOk);

        frmLayoutAreasYmr j(nullptr, &e->conf);
        connect(&j, &frmLayoutAreasYmr::getAreasYmr, t, &tcpClient::getAreasYmr);
        connect(&j, &frmLayoutAreasYmr::getGrupoAreasYmr, t, &tcpClient::getGrupoAreasYmr);
        connect(&j, &frmLayoutAreasYmr::getConfigGrupoAreasYmr, t, &tcpClient::getConfigGrupoAreasYmr);
        connect(&j, &frmLayoutAreasYmr::getLayoutsGrupoAreasYmr, t, &tcpClient::getLayoutsGrupoAreasYmr);
        connect(&j, &frmLayoutAreasYmr::getDetalheLayoutGrupoAreasYmr, t, &tcpClient::getDetalheLayoutGrupoAreasYmr);
        connect(&j, &frmLayoutAreasYmr::getAreasYmrGrupo, t, &tcpClient::getAreasYmrGrupo);
        connect(c, &comandos::getConfigGrupoAreasYmrOk, &j, &frmLayoutAreasYmr::getConfigGrupoAreasYmrOk);
        connect(c, &comandos::getLayoutsGrupoAreasYmrOk, &j, &frmLayoutAreasYmr::getLayoutsGrupoAreasYmrOk);
        connect(c, &comandos::getDetalheLayoutGrupoAreasYmrOk, &j, &frmLayoutAreasYmr::getDetalheLayoutGrupoAreasYmrOk);
        connect(c, &comandos::getGrupoAreasYmrOk, &j, &frmLayoutAreasYmr::getGrupoAreasYmrOk);
        connect(c, &comandos::getAreasYmrGrupoOk, &j, &frmLayoutAreasYmr::getAreasYmrGrupoOk);

        QMetaObject::invokeMethod(&nomes, "show");
        QTRY_VERIFY_WITH_TIMEOUT(nomes.isVisible(), 10000);
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(nomes.campo(1)->text(), QStringLiteral("ÁREA DE RISCO"));
        QCOMPARE(nomes.campo(2)->text(), QStringLiteral("CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"));
        QCOMPARE(nomes.campo(5)->text(), QString());
        QCOMPARE(nomes.campo(6)->text(), QStringLiteral("Entrada"));
        QCOMPARE(nomes.campo(7)->text(), QStringLiteral("Saída"));
        QCOMPARE(nomes.campo(15)->text(), QStringLiteral("Pátio"));
        nomes.close();

        QMetaObject::invokeMethod(&j, "show");
        QTRY_VERIFY_WITH_TIMEOUT(j.isVisible(), 10000);
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(filho<QToolBox>(&j, "tab1to5")->itemText(0), QStringLiteral("ÁREA DE RISCO"));
        QCOMPARE(filho<QToolBox>(&j, "tab6to10")->itemText(1), QStringLiteral("Saída"));
        QCOMPARE(filho<QToolBox>(&j, "tab11to15")->itemText(4), QStringLiteral("Pátio"));
        QTRY_COMPARE_WITH_TIMEOUT(textos(filho<QListWidget>(&j, "lstwLayoutsAreasYmr")), QStringList{"Layout Ymr"},
                                  10000);
        QTRY_COMPARE_WITH_TIMEOUT(textos(j.listaGrupo(1)) + textos(j.listaGrupo(2)), (QStringList{"Ymr 1", "Ymr 2"}),
                                  10000);
        QCOMPARE(caixas.quantidade(), 0);
        j.close();
    }

private:
    testservice::ServicoTeste s;
    std::unique_ptr<Estacao> e;
};

QTEST_MAIN(tst_gruposservico)
#include "tst_gruposservico.moc"
