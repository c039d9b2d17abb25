// Command groups and pending commands against the test service: the group window opened,
// saved, deleted and applied with the exact frames, and the pending commands of a vehicle
// asked from the monitor table, listed, sorted and cancelled.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "admin/frmcadgrupocomando.h"
#include "admin/frmcancelarcomando.h"
#include "admin_ligacao.h"
#include "core/regiaoidioma.h"
#include "frota.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "monitorligado.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");
const quint32 VEICULO = 1234;
const QString PLACA = QStringLiteral("QAB1234");

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmCadGrupoComando> grupos;
    std::unique_ptr<frmCancelarComando> pendentes;
    QList<QLineEdit*> filtros;
    std::unique_ptr<tabelaMonitor> monitor;

    bool iniciar()
    {
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        testservice::ParametrosFrota p;
        p.veiculos = 6;
        p.semente = 3;
        testservice::Frota f = testservice::Frota::gerar(p);
        testservice::VeiculoFrota v = f.veiculos.first();
        v.veioid = VEICULO;
        v.veiplaca = PLACA;
        v.veiEquipModelo = 0;
        v.veiEquipClasse = 0;
        f.veiculos.append(v);
        f.veiculos[1].veiEquipModelo = 0;
        f.veiculos[1].veiEquipClasse = 24;
        servico.setFrota(f);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        monitor.reset(new tabelaMonitor(nullptr, &estacao->conf, &filtros));
        ligarMonitor(*estacao, *monitor);
        if (!estacao->logar(LOGIN, SENHA) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        monitor->setPronta(true);

        tcpClient* t = &estacao->principal;
        comandos* c = &estacao->cmd;
        grupos.reset(new frmCadGrupoComando(nullptr, &estacao->conf));
        QObject::connect(grupos.get(), &frmCadGrupoComando::inserirGrupoComando, t, &tcpClient::inserirGrupoComando);
        QObject::connect(grupos.get(), &frmCadGrupoComando::getGrupoComando, t, &tcpClient::getGrupoComando);
        QObject::connect(grupos.get(), &frmCadGrupoComando::excluirGrupoComando, t, &tcpClient::excluirGrupoComando);
        QObject::connect(grupos.get(), &frmCadGrupoComando::aplicarGrupoComando, t, &tcpClient::aplicarGrupoComando);
        QObject::connect(grupos.get(), &frmCadGrupoComando::getAcaoEmbarcada, t, &tcpClient::getAcaoEmbarcada);
        QObject::connect(c, &comandos::inserirGrupoComandoOk, grupos.get(), &frmCadGrupoComando::inserirGrupoComandoOk);
        QObject::connect(c, &comandos::getGrupoComandoOk, grupos.get(), &frmCadGrupoComando::getGrupoComandoOk);

        pendentes.reset(new frmCancelarComando(nullptr, &estacao->conf));
        QObject::connect(monitor.get(), &tabelaMonitor::getComandosPendentes, t, &tcpClient::getComandosPendentes);
        QObject::connect(c, &comandos::getComandosPendentesOk, pendentes.get(),
                         &frmCancelarComando::getComandosPendentesOk);
        QObject::connect(pendentes.get(), &frmCancelarComando::cancelarComando, t, &tcpClient::cancelarComando);
        QObject::connect(c, &comandos::cancelarComandoOk, pendentes.get(), &frmCancelarComando::cancelarComandoOk);
        servico.limparQuadros();
        return true;
    }

    QList<int> codigos() const
    {
        QList<int> r;
        for (const Quadro& q : servico.quadros('C'))
            if (q.tipoConexao == TipoConexao::Principal)
                r << q.codigo;
        return r;
    }
    bool esperarPedido(int codigo, Quadro* q)
    {
        return servico.esperarQuadro('C', codigo, 10000, q);
    }
    // Shown and the list answered.
    bool abrir()
    {
        grupos->show();
        return estacao->esperar([this] { return grupos->isEnabled(); }, 10000);
    }
    int linhaDoGrupo(quint32 id) const
    {
        for (int i = 0; i < grupos->lstwGrupoComando->count(); ++i)
            if (grupos->lstwGrupoComando->item(i)->data(Qt::UserRole).toUInt() == id)
                return i;
        return -1;
    }
    // The monitor's current row on the vehicle, as a click leaves it.
    bool escolherVeiculo(quint32 veioid)
    {
        const int alvo = monitor->linhaDoVeiculo(veioid);
        for (int v = 0; alvo >= 0 && v < monitor->model()->rowCount(); ++v) {
            monitor->setCurrentIndex(monitor->model()->index(v, 0));
            if (monitor->currentRow() == alvo)
                return true;
        }
        return false;
    }
};

QString hexDe(const Quadro& q, const char* modelo)
{
    return quadroHex(QString::fromLatin1(modelo), q.ticket).toHex(' ');
}

QStringList cabecalhos(const QTableWidget* t)
{
    QStringList r;
    for (int c = 0; c < t->columnCount(); ++c)
        r << t->horizontalHeaderItem(c)->text();
    return r;
}

} // namespace

class tst_grupocomandos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    void abrirESalvarNovo()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        s.grupos->show();
        QVERIFY(!s.grupos->isEnabled());
        QVERIFY(s.estacao->esperar([&s] { return s.grupos->isEnabled(); }, 10000));
        QCOMPARE(s.codigos(), QList<int>({88, 129}));
        QCOMPARE(s.grupos->lstwGrupoComando->count(), 2);
        QCOMPARE(s.grupos->lstwGrupoComando->item(0)->text(), QString("Bloqueio total"));
        QVERIFY(!s.grupos->lstwGrupoComando->currentItem());

        // Vehicles of family 0 and class not 24, by plate, after "Selecione...".
        QStringList esperadas;
        for (const dadosVeiculo& v : s.estacao->conf.getVeiculos())
            if (v.getVeiEquipModelo() == 0 && v.getVeiEquipClasse() != 24)
                esperadas << v.getVeiplaca();
        QStringList vistas;
        for (int i = 1; i < s.grupos->cboVeiculos->count(); ++i)
            vistas << s.grupos->cboVeiculos->itemText(i);
        QCOMPARE(s.grupos->cboVeiculos->itemText(0), QString("Selecione..."));
        QCOMPARE(vistas, esperadas);
        QVERIFY(vistas.contains(PLACA));
        QVERIFY(!vistas.contains(s.servico.frota().veiculos.at(1).veiplaca));

        s.servico.limparQuadros();
        s.grupos->btnAdicionar->click();
        s.grupos->btnSalvar->click();
        Quadro q;
        QVERIFY(s.esperarPedido(127, &q));
        // The fleet's actuator types 536, 515 and 528 bring their default items.
        QCOMPARE(q.bruto.toHex(' '), hexDe(q, "43 7F 00 tt tt 03 00 04 00 00 00 00 00 01 05 00 2A 6E 6F 76 6F 02 23 00 "
                                              "\"533 y 1 536 84 0 515 I 120 528 I 30\""));
        QVERIFY(s.esperarPedido(129, &q));
        QVERIFY(s.estacao->esperar([&s] { return s.linhaDoGrupo(7) >= 0; }, 10000));
        QCOMPARE(s.grupos->lstwGrupoComando->count(), 3);
        QCOMPARE(s.grupos->lstwGrupoComando->item(s.linhaDoGrupo(7))->text(), QString("*novo"));
        QVERIFY(s.grupos->itensAcao().isEmpty());
    }

    void aplicarEExcluir()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.grupos->lstwGrupoComando->setCurrentRow(s.linhaDoGrupo(5));
        s.grupos->cboVeiculos->setCurrentIndex(s.grupos->cboVeiculos->findData(VEICULO));
        s.servico.limparQuadros();
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        s.grupos->btnAplicar->click();
        QCOMPARE(m.ultima().texto, QString("Tem certeza que deseja aplicar \"Bloqueio total\" no veículo %1?").arg(PLACA));
        Quadro q;
        QVERIFY(s.esperarPedido(130, &q));
        QCOMPARE(q.bruto.toHex(' '), hexDe(q, "43 82 00 tt tt 02 00 04 00 D2 04 00 00 01 04 00 05 00 00 00"));
        QTRY_COMPARE(s.servico.gruposAplicados().size(), 1);
        QCOMPARE(s.servico.gruposAplicados().first(), qMakePair(VEICULO, quint32(5)));

        m.responder(QStringLiteral("&Sim"));
        s.grupos->btnExcluir->click();
        QVERIFY(s.esperarPedido(128, &q));
        QCOMPARE(q.bruto.toHex(' '), hexDe(q, "43 80 00 tt tt 01 00 04 00 05 00 00 00"));
        // The entry goes when the service accepts the delete.
        QTRY_COMPARE(s.linhaDoGrupo(5), -1);
        QTRY_COMPARE(s.servico.gruposComandos().size(), 1);
    }

    // "-" on a row while sanitizers watch: the row goes after its own signal returned.
    void menosNaLinha()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.grupos->lstwGrupoComando->setCurrentRow(s.linhaDoGrupo(5));
        QCOMPARE(s.grupos->itensAcao().size(), 2);
        QPointer<sFrameEventoItem> primeira = s.grupos->itensAcao().first();
        primeira->btnRem->click();
        QTRY_VERIFY(primeira.isNull());
        QCOMPARE(s.grupos->itensAcao().size(), 1);
        s.grupos->itensAcao().first()->btnRem->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(s.grupos->itensAcao().size(), 1);
    }

    void pendentes()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        s.servico.comandosPendentes(VEICULO) = {
            {0x100000005ull, 7, "operador", "Bloquear", "2024-03-10 13:50:00", "porta=1"},
            {0x100000003ull, 1, "teste", "Desbloquear", "2024-03-10 13:55:00", ""},
            {0xFFFFFFFFull, 3, "ana", "Sirene", "2024-03-10 13:40:00", "t=5"},
        };
        QVERIFY(s.escolherVeiculo(VEICULO));
        s.monitor->cmdCancelarComando();
        QTRY_VERIFY(s.pendentes->isVisible());
        QCOMPARE(s.pendentes->windowTitle(), QString("Cancelar Comando - %1").arg(PLACA));
        QTableWidget* t = s.pendentes->tbwComandos;
        QCOMPARE(cabecalhos(t), QStringList({"Login", "Comando", "Parâmetros", "Data de Envio"}));
        QCOMPARE(t->rowCount(), 3);

        t->sortItems(0, Qt::DescendingOrder);
        int linha = -1;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 1)->data(Qt::UserRole).toULongLong() == 0x100000005ull)
                linha = r;
        QCOMPARE(linha, 1);
        QCOMPARE(t->item(linha, 0)->text(), QString("operador"));
        QVERIFY(t->item(linha, 3)->text().startsWith("2024-03-10 13:50:00"));

        // Refused: the row stays.
        s.servico.enfileirarResposta(70, testservice::Resposta::nack(QStringLiteral("Comando já enviado")));
        QSignalSpy recusas(&s.estacao->cmd, &comandos::comandoRecusado);
        t->selectRow(linha);
        s.pendentes->btnCancelar->click();
        Quadro q;
        QVERIFY(s.esperarPedido(70, &q));
        QCOMPARE(q.bruto.toHex(' '), hexDe(q, "43 46 00 tt tt 03 00 08 00 05 00 00 00 01 00 00 00 01 04 00 07 00 00 00 "
                                              "02 04 00 D2 04 00 00"));
        QVERIFY(recusas.wait(10000));
        QCOMPARE(t->rowCount(), 3);

        // Accepted: the row goes with the ack, not before.
        QSignalSpy aceitos(&s.estacao->cmd, &comandos::cancelarComandoOk);
        s.pendentes->btnCancelar->click();
        QCOMPARE(t->rowCount(), 3);
        QVERIFY(aceitos.wait(10000));
        QCOMPARE(aceitos.first().at(1).value<uint64_t>(), uint64_t(0x100000005ull));
        QCOMPARE(t->rowCount(), 2);
        for (int r = 0; r < t->rowCount(); ++r)
            QVERIFY(t->item(r, 1)->data(Qt::UserRole).toULongLong() != 0x100000005ull);
        QCOMPARE(s.servico.comandosPendentes(VEICULO).size(), 2);
    }

    // The main window: its menu action reaches the window's own gated show, and the
    // pending-command window's size is kept in the settings.
    void janelaPrincipal()
    {
        testservice::ServicoTeste servico;
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setVeiculos(4);
        QVERIFY(servico.iniciar());
        QSettings ajustes(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        ajustes.clear();
        ajustes.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        ajustes.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        ajustes.setValue(QStringLiteral("janLogin/login"), LOGIN);
        ajustes.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        cliConf conf;
        std::unique_ptr<frmMain> w(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        auto* janela = w->findChild<frmCadGrupoComando*>();
        QVERIFY(janela);
        QAction* acao = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Grupo de comandos"))
                acao = a;
        QVERIFY(acao);
        // The requests that end the login are in before the window asks.
        QVERIFY(servico.esperarQuadro('C', 207, 10000));
        servico.limparQuadros();
        acao->trigger();
        QVERIFY(janela->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(janela->isEnabled(), 10000);
        QList<int> codigos;
        for (const Quadro& q : servico.quadros('C'))
            if (q.codigo == 88 || q.codigo == 129)
                codigos << q.codigo;
        QCOMPARE(codigos, QList<int>({88, 129}));
        QCOMPARE(janela->lstwGrupoComando->count(), 2);

        // The pending-command window's size is kept and restored.
        auto* pendentes = w->findChild<frmCancelarComando*>();
        QVERIFY(pendentes);
        pendentes->resize(640, 410);
        w->writeSettings();
        QCOMPARE(QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu"))
                     .value(QStringLiteral("janCancelarComando/size")).toSize(),
                 QSize(640, 410));
        pendentes->resize(200, 150);
        w->readSettings(true);
        QCOMPARE(pendentes->size(), QSize(640, 410));
    }

    void pendentesSemDireito()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        s.estacao->conf.setPermissaoComando(~uint64_t(8));
        QVERIFY(s.escolherVeiculo(VEICULO));
        ModalBoxes m;
        s.monitor->cmdCancelarComando();
        QCOMPARE(m.quantidade(), 1);
        QCOMPARE(m.ultima().titulo, QString("Restrição"));
        QCOMPARE(m.ultima().texto, QString("Permissão negada!"));
        QVERIFY(!s.codigos().contains(71));
        QVERIFY(!s.pendentes->isVisible());
    }

    void pendentesVazio()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        s.servico.comandosPendentes(VEICULO).clear();
        QVERIFY(s.escolherVeiculo(VEICULO));
        s.monitor->cmdCancelarComando();
        QTRY_VERIFY(s.pendentes->isVisible());
        QCOMPARE(s.pendentes->tbwComandos->rowCount(), 0);
        QCOMPARE(s.pendentes->tbwComandos->columnCount(), 4);
        s.servico.limparQuadros();
        s.pendentes->btnCancelar->click();
        QCoreApplication::processEvents();
        QVERIFY(!s.codigos().contains(70));
    }
};

QTEST_MAIN(tst_grupocomandos)
#include "tst_grupocomandos.moc"
