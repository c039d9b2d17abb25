// The main window's reactions, offscreen and without a service: command outcomes, pushed
// events and the popup queue, the notification count, the vehicle shortcuts, the
// "&Cadastro" menu built from small fleets, the configuration mode and the video cells.
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSplashScreen>
#include <QTableWidget>

#include "state/cliconf.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "drivingtime/frmcadgrupotdparametros.h"
#include "drivingtime/frmmanutencaoponto.h"
#include "geo/frmcadareaonline.h"
#include "geo/frmcadpontoreferencia.h"
#include "janela_apoio.h"
#include "map/graphicsitens.h"
#include "link/tcpclient.h"
#include "map/smapa.h"
#include "monitor/tabelamonitor.h"
#include "onboardareas/frmcadareaymr.h"
#include "reports/frmrelatorioposicoes.h"
#include "tempsettings.h"
#include "vehicle/frmveiculo.h"
#include "widgets/telacarregando.h"

static TempSettings tempSettings;

namespace {

// How a request ends without its answer.
enum { RECUSA, FALHA, SEM_RESPOSTA };

dadosVeiculo veiculo(uint32_t id, uint8_t modelo, uint8_t classe, const QString& placa = QStringLiteral("ABC1234"),
                     uint8_t serial0 = 0)
{
    return dadosVeiculo(id, 1, placa, QStringLiteral("Cavalo 6x2"), QStringLiteral("Branco"), QString(), 0, 0, serial0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(),
                        QString(), QString(), QString(), QStringLiteral("Frota A"), QStringLiteral("Norte"), modelo, 0,
                        classe, 0, 0, QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

// A vehicle in the cache and the monitor table, its row made the current one.
template <typename Janela>
void linhaAtual(Janela& j, uint32_t id)
{
    dadosVeiculo v = veiculo(id, 0, 0);
    j.conf.insVeiculo(v);
    tabelaMonitor* t = j.w->getTabelaMonitor();
    t->insVeiculo(v);
    const int alvo = t->linhaDoVeiculo(id);
    for (int r = 0; alvo >= 0 && r < t->model()->rowCount() && t->currentRow() != alvo; ++r)
        t->setCurrentIndex(t->model()->index(r, 0));
}

dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid, const QString& video = QString(), uint32_t status = 0)
{
    return dadosOcorrencia(id, veioid, QString(), QStringLiteral("evento"), QString(),
                           QStringLiteral("2024-03-10 10:00:%1").arg(id % 60, 2, 10, QLatin1Char('0')), QString(),
                           QString(), 1, QString(), video, status);
}

// Texts of a menu's entries; submenus as "[title]".
QStringList entradas(const QMenu* menu)
{
    QStringList l;
    for (QAction* a : menu->actions())
        l << (a->menu() ? QStringLiteral("[%1]").arg(a->text()) : a->text());
    return l;
}

QMenu* submenu(const QMenu* menu, const QString& titulo)
{
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == titulo)
            return a->menu();
    return nullptr;
}

dadosVeiculo_posicao posicao(uint32_t id)
{
    return dadosVeiculo_posicao(id, "2024-03-10 14:00:00", 40, 1, 0, 3, -25.5, -49.2, "Brasil", "PR", "Curitiba",
                                "Rua XV", "Centro", 0, 0, 1, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, "0", 0, "0", "", "", "", 0, 0, 0, 0, "", "", 0, 0, 0, 0, 0, 0);
}

QStringList ordenadas(QStringList l)
{
    l.sort();
    return l;
}

// Load screens shown (the windows' own labels and splashes).
int telasAbertas()
{
    int n = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && (qobject_cast<TelaCarregando*>(t) || qobject_cast<QSplashScreen*>(t)))
            ++n;
    return n;
}

int caixasComTitulo(const ModalBoxes& caixas, const QString& titulo)
{
    int n = 0;
    for (const ModalBoxes::Caixa& c : caixas.caixas())
        n += c.titulo == titulo ? 1 : 0;
    return n;
}

} // namespace

class tst_frmmainreacoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu")).clear();
    }

    // Every image of the resources can be read, the converted GIF files included.
    void imagens()
    {
        QDirIterator it(QStringLiteral(":/main/imagens"), QDirIterator::Subdirectories);
        int lidas = 0;
        while (it.hasNext()) {
            const QString caminho = it.next();
            if (it.fileInfo().isDir())
                continue;
            QVERIFY2(!QImage(caminho).isNull(), qPrintable(caminho));
            ++lidas;
        }
        QVERIFY(lidas > 0);
        for (const char* nome : {"settings.gif", "video.png", "videoCinza.png", "211.png", "tempoDirecao.png",
                                 "relatorio_login_online.png", "cadastro_layout_macro.png", "filtrar.png",
                                 "filtrar_limpar.png", "embarcar.png", "desembarcar.png"})
            QVERIFY2(QFile::exists(QStringLiteral(":/main/imagens/") + QLatin1String(nome)), nome);
    }

    // ------------------------------------------------------------ command outcomes

    void recusado()
    {
        Janela j;
        frmMain& w = *j.w;
        QSignalSpy fechar(&j.conf, &cliConf::closeLoadScreen);
        w.comandoRecusado(15, 3, QStringLiteral("Veículo <sem> posições"));
        const QStringList esperadas{negrito(QStringLiteral("Comando recusado pelo servidor:")),
                                    QStringLiteral("Comando relatório de posições"),
                                    QStringLiteral("Veículo &lt;sem&gt; posições")};
        QCOMPARE(linhasPainel(w), esperadas);
        // The box opens once the answer's handling has returned.
        QTRY_COMPARE(j.caixas.quantidade(), 1);
        QCOMPARE(j.caixas.ultima().titulo, QStringLiteral("Comando recusado"));
        QCOMPARE(j.caixas.ultima().texto, QStringLiteral("Veículo <sem> posições"));
        QCOMPARE(j.caixas.ultima().icone, QMessageBox::Critical);
        QCOMPARE(fechar.count(), 1);
        // The lines do not depend on the ticket: the same refusal again shows them again.
        w.comandoRecusado(15, 9, QStringLiteral("Veículo <sem> posições"));
        QCOMPARE(linhasPainel(w), esperadas + esperadas);
        QTRY_COMPARE(j.caixas.quantidade(), 2);
    }

    void falhaEDuplicado()
    {
        Janela j;
        frmMain& w = *j.w;
        w.comandoComErro(15, 1, QStringLiteral("erro"));
        QCOMPARE(linhasPainel(w), (QStringList{negrito(QStringLiteral("Falha no comando:")),
                                               QStringLiteral("Comando relatório de posições"), QStringLiteral("erro")}));
        QCOMPARE(j.caixas.quantidade(), 0);
        w.comandoAceito_ou_duplicado_msg(15, 2, QStringLiteral("duplicado"));
        QCOMPARE(linhasPainel(w).mid(0, 3),
                 (QStringList{negrito(QStringLiteral("Comando aceito pelo servidor:")),
                              QStringLiteral("Comando relatório de posições"), QStringLiteral("duplicado")}));
        QCOMPARE(w.findChild<frmEmbarqueMultiplosMotoristas*>()->getResultados(), QStringList{"duplicado"});
    }

    // A refusal or failure ends only the wait of the window that asked: another window's
    // request of the same code, or a ticket that names no request, leaves a waiting window
    // as it is (load screen, buttons, the rule being made active).
    void recusaSoDoSolicitante_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("esperando");
        QTest::addColumn<QString>("aposPropria");
        const struct
        {
            const char* janela;
            const char* esperando;
            const char* aposPropria;
        } casos[] = {
            {"regras lista", "tela 1|Editar 0|E&xcluir 0|Regra 2", "tela 0|Editar 1|E&xcluir 1|Regra 2"},
            {"regras ativa", "tela 0|Consultar 1|E&xcluir 0|Regra 1", "tela 0|Consultar 1|E&xcluir 0|Regra 2"},
            {"ponto", "tela 1|Adicionar 0", "tela 0|Adicionar 0"},
            {"embarque", "tela 1", "tela 0"},
        };
        const char* const modos[] = {"recusa", "falha", "sem resposta"};
        for (const auto& c : casos)
            for (int modo = RECUSA; modo <= SEM_RESPOSTA; ++modo)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(c.janela, modos[modo])))
                    << QString::fromLatin1(c.janela) << modo << QString::fromLatin1(c.esperando)
                    << QString::fromLatin1(c.aposPropria);
    }

    void recusaSoDoSolicitante()
    {
        QFETCH(QString, janela);
        QFETCH(int, modo);
        QFETCH(QString, esperando);
        QFETCH(QString, aposPropria);
        Janela j;
        frmMain& w = *j.w;
        j.conf.setPermissaoVisualizacao(~uint64_t(0));
        QCOMPARE(telasAbertas(), 0);
        auto* regras = w.findChild<frmCadGrupoTDParametros*>();
        auto* embarque = w.findChild<frmEmbarqueMultiplosMotoristas*>();
        QVERIFY(regras && embarque);
        std::unique_ptr<frmManutencaoPonto> ponto;
        QObject* dono = nullptr;
        QObject* outra = regras;
        uint16_t codigo = 0;
        if (janela.startsWith(QLatin1String("regras"))) {
            QList<stTempoDirecaoRegra> lista;
            for (int i = 0; i < 4; ++i) {
                stTempoDirecaoRegra r;
                r.id = i;
                r.nome = QStringLiteral("Regra %1").arg(i);
                r.ativa = i == 2 ? 1 : 0;
                lista << r;
            }
            regras->getRegrasTempoDirecaoOk(j.conf.novoComando(420, QVariant(), regras), &lista);
            if (janela == QLatin1String("regras lista")) {
                // Opened again: a new list asked.
                regras->show();
                codigo = 420;
            } else {
                j.caixas.responder(QStringLiteral("&Sim"));
                regras->findChild<QTableWidget*>(QStringLiteral("twRegras"))->setCurrentCell(1, 0);
                QMetaObject::invokeMethod(regras, "on_twRegras_itemPressed");
                codigo = 465;
            }
            dono = regras;
            outra = embarque;
        } else if (janela == QLatin1String("ponto")) {
            ponto.reset(new frmManutencaoPonto(nullptr, 7, QDateTime(QDate(2025, 3, 1), QTime(0, 0)),
                                               QDateTime(QDate(2025, 3, 31), QTime(23, 59, 59)),
                                               QStringLiteral("Motorista"), &j.conf));
            dono = ponto.get();
            codigo = 428;
        } else {
            embarque->show();
            dono = embarque;
            codigo = 317;
        }
        const auto estado = [&] {
            QString e = QStringLiteral("tela %1").arg(telasAbertas());
            const auto botao = [](QWidget* pai, const char* nome) {
                auto* b = pai->findChild<QPushButton*>(QLatin1String(nome));
                return QStringLiteral("|%1 %2").arg(b->text()).arg(int(b->isEnabled()));
            };
            if (dono == regras)
                e += botao(regras, "btnEditar") + botao(regras, "btnExcluir") + QLatin1Char('|')
                     + regras->findChild<QLineEdit*>(QStringLiteral("lndRegraAtiva"))->text();
            else if (dono == ponto.get())
                e += botao(ponto.get(), "btnAdicionar");
            return e;
        };
        const auto responder = [&](uint16_t ticket) {
            if (modo == FALHA)
                w.comandoComErro(codigo, ticket, QStringLiteral("erro"));
            else if (modo == RECUSA)
                w.comandoRecusado(codigo, ticket, QStringLiteral("recusado"));
            else
                emit w.getTcpPrincipal()->pedidoSemResposta(ticket, codigo);
        };
        QCOMPARE(estado(), esperando);

        responder(j.conf.novoComando(codigo, QVariant(), outra));
        QCOMPARE(estado(), esperando);
        responder(60000);
        QCOMPARE(estado(), esperando);

        responder(j.conf.novoComando(codigo, QVariant(), dono));
        QCOMPARE(estado(), aposPropria);
        if (modo == SEM_RESPOSTA)
            return;
        // Each outcome keeps its lines and its box.
        const QString titulo =
            modo == FALHA ? QStringLiteral("Falha no comando:") : QStringLiteral("Comando recusado pelo servidor:");
        QCOMPARE(linhasPainel(w).count(negrito(titulo)), 3);
        if (modo == RECUSA)
            QTRY_COMPARE_WITH_TIMEOUT(caixasComTitulo(j.caixas, QStringLiteral("Comando recusado")), 3, 20000);
    }

    void aceitoSilencioso_data()
    {
        QTest::addColumn<int>("codigo");
        for (int c : {26, 27, 28, 85, 379, 396, 398, 415})
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }

    void aceitoSilencioso()
    {
        QFETCH(int, codigo);
        Janela j;
        j.w->comandoAceito(uint16_t(codigo), 1);
        QVERIFY(linhasPainel(*j.w).isEmpty());
    }

    void aceitoComSeguimento()
    {
        Janela j;
        frmMain& w = *j.w;
        auto* relatorio = w.findChild<frmRelatorioPosicoes*>();
        // The report shows the answer to the last report asked only, not another vehicle's.
        tabelaMonitor* monitor = w.getTabelaMonitor();
        const QString inicio = QStringLiteral("2024-01-15 00:00");
        const QString fim = QStringLiteral("2024-01-16 00:00");
        const uint16_t outro = j.conf.novoComando(15, QVariantList{7u, inicio, fim, 10u}, monitor);
        const uint16_t pedido = j.conf.novoComando(15, QVariantList{8u, inicio, fim, 10u}, monitor);
        relatorio->iniciaRelatorioPosicoes(monitor, 8, inicio, fim, 10);
        w.comandoAceito(15, outro);
        QVERIFY(!relatorio->isVisible());
        QCOMPARE(relatorio->getRelatoriosGerados(), 0);
        w.comandoAceito(15, pedido);
        QVERIFY(relatorio->isVisible());
        QCOMPARE(relatorio->getRelatoriosGerados(), 1);
        const QStringList aceito{negrito(QStringLiteral("Comando aceito pelo servidor:")),
                                 QStringLiteral("Comando relatório de posições")};
        QCOMPARE(linhasPainel(w), aceito + aceito);

        // 38 and 39 open the docked map's register, whichever map asked (it tests its right).
        j.conf.setPermissaoVisualizacao(~uint64_t(0));
        w.comandoAceito(38, 1);
        QVERIFY(w.getMapa()->getCadPontoReferencia()->isVisible());

        auto* online = w.findChild<FrmCadAreaOnline*>();
        w.comandoAceito(416, 1);
        w.comandoAceito(417, 1);
        QCOMPARE(online->getProgresso(), 2);

        // A password request that the driver register did not make shows nothing.
        auto* motorista = w.findChild<frmCadMotorista*>();
        const int caixas = j.caixas.quantidade();
        w.comandoAceito(216, j.conf.novoComando(216, QVariant(7u), &w));
        QVERIFY(!motorista->isVisible());
        QCOMPARE(j.caixas.quantidade(), caixas);
    }

    void aceitoAreaYmr()
    {
        Janela j;
        frmMain& w = *j.w;
        auto* online = w.findChild<FrmCadAreaOnline*>();
        w.comandoAceito(191, j.conf.novoComando(191, QVariant(), online));
        QCOMPARE(online->getProgresso(), 1);

        j.conf.setPermissaoVisualizacao(~uint64_t(0));
        w.comandoAceito(191, j.conf.novoComando(191, QVariant(), w.getMapa()));
        QVERIFY(w.getMapa()->getCadAreaYmr()->isVisible());
        w.getMapa()->getCadAreaYmr()->hide();

        w.novaJanelaMapa();
        w.novaJanelaMapa();
        QCOMPARE(w.getJanelasMapa().size(), 2);
        auto* extra = qobject_cast<sMapa*>(w.getJanelasMapa().at(1)->centralWidget());
        QVERIFY(extra);
        w.comandoAceito(191, j.conf.novoComando(191, QVariant(), extra));
        QVERIFY(extra->getCadAreaYmr()->isVisible());
        QVERIFY(!w.getMapa()->getCadAreaYmr()->isVisible());

        // A window gone before the answer: nothing opens, nothing breaks.
        auto* primeiro = qobject_cast<sMapa*>(w.getJanelasMapa().at(0)->centralWidget());
        const uint16_t ticket = j.conf.novoComando(191, QVariant(), primeiro);
        delete w.getJanelasMapa().at(0);
        QCOMPARE(w.getJanelasMapa().size(), 1);
        w.comandoAceito(191, ticket);
        QVERIFY(!w.getMapa()->getCadAreaYmr()->isVisible());
        QCOMPARE(online->getProgresso(), 1);
    }

    // ------------------------------------------------------------ pushed events

    void eventosNoPainel_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QVariantList>("dados");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cliente") << 1
                                 << QVariantList{7, QStringLiteral("Transportes <Sul>"), QStringLiteral("11 5555"),
                                                 QStringLiteral("Rua & 1")}
                                 << QStringLiteral("Alerta de atualização de cadastro de clientes: Transportes "
                                                   "&lt;Sul&gt; - 11 5555 - Rua &amp; 1");
        QTest::newRow("cliente removido") << 3 << QVariantList{} << QStringLiteral("Alerta de remoção de cadastro de clientes");
        QTest::newRow("veiculo removido") << 4 << QVariantList{} << QStringLiteral("Alerta de remoção de cadastro de veículos");
        QTest::newRow("desconhecido 9") << 9 << QVariantList{} << QStringLiteral("Alerta desconhecido");
        QTest::newRow("desconhecido 0") << 0 << QVariantList{} << QStringLiteral("Alerta desconhecido");
        QTest::newRow("veiculo atualizado") << 2 << QVariantList{1} << QString();
        QTest::newRow("posicao") << 5 << QVariantList{1} << QString();
    }

    void eventosNoPainel()
    {
        QFETCH(int, tipo);
        QFETCH(QVariantList, dados);
        QFETCH(QString, texto);
        Janela j;
        j.w->novoEvento(uint16_t(tipo), dados);
        if (texto.isEmpty())
            QVERIFY(linhasPainel(*j.w).isEmpty());
        else
            QCOMPARE(linhasPainel(*j.w), (QStringList{negrito(QStringLiteral("Novo Alerta:")), texto}));
        QCOMPARE(j.w->getPopupsPendentes(), 0);
    }

    void eventosDeOcorrencia()
    {
        Janela j;
        frmMain& w = *j.w;
        dadosVeiculo v = veiculo(40, 0, 0, QStringLiteral("AB<1"));
        j.conf.insVeiculo(v);
        j.conf.insOcorrencia(ocorrencia(900, 40));
        const QString cond = QStringLiteral("1:A:1");
        const QString acao = QStringLiteral("2:S:1");
        w.novoEvento(6, QVariantList{quint64(900), 40, QString(), cond, acao});
        const QString esperado = QStringLiteral("Nova Ocorrência: AB&lt;1<br> Alerta:")
                                 + j.conf.montarDescricaoEvento(cond, false, false).toHtmlEscaped()
                                 + QStringLiteral("<br>Ação:")
                                 + j.conf.montarDescricaoEvento(acao, true, false).toHtmlEscaped();
        QCOMPARE(w.getPainelMensagens().count(QStringLiteral("Nova Ocorrência: AB&lt;1<br> Alerta:")), 1);
        QVERIFY(w.getPainelMensagens().contains(esperado));
        w.novoEvento(7, QVariantList{quint64(900), QStringLiteral("V")});
        QCOMPARE(linhasPainel(w).mid(0, 2), (QStringList{negrito(QStringLiteral("Novo Alerta:")),
                                                          QStringLiteral("Atualização de Ocorrência: AB&lt;1 Visualizado")}));
        w.novoEvento(7, QVariantList{quint64(900), QStringLiteral("C")});
        QCOMPARE(linhasPainel(w).at(1), QStringLiteral("Atualização de Ocorrência: AB&lt;1 Concluído"));
    }

    void estadoDaAtualizacao_data()
    {
        QTest::addColumn<qulonglong>("ocooid");
        QTest::addColumn<QVariant>("estado");
        QTest::addColumn<QString>("texto");
        // The decoder sends the status character as its code.
        QTest::newRow("V do decodificador") << qulonglong(900) << QVariant(int('V'))
                                            << QStringLiteral("Atualização de Ocorrência: AB&lt;1 Visualizado");
        QTest::newRow("I do decodificador") << qulonglong(900) << QVariant(int('I'))
                                            << QStringLiteral("Atualização de Ocorrência: AB&lt;1 Concluído");
        QTest::newRow("V em texto") << qulonglong(900) << QVariant(QStringLiteral("V"))
                                    << QStringLiteral("Atualização de Ocorrência: AB&lt;1 Visualizado");
        // Concluded, the occurrence has already left the cache: no plate.
        QTest::newRow("fora do cache") << qulonglong(901) << QVariant(int('C'))
                                       << QStringLiteral("Atualização de Ocorrência:  Concluído");
    }

    void estadoDaAtualizacao()
    {
        QFETCH(qulonglong, ocooid);
        QFETCH(QVariant, estado);
        QFETCH(QString, texto);
        Janela j;
        dadosVeiculo v = veiculo(40, 0, 0, QStringLiteral("AB<1"));
        j.conf.insVeiculo(v);
        j.conf.insOcorrencia(ocorrencia(900, 40));
        j.w->novoEvento(7, QVariantList{ocooid, estado, QString(), QStringLiteral("joana"), QString(), 40,
                                        QStringLiteral("AB<1")});
        QCOMPARE(linhasPainel(*j.w), (QStringList{negrito(QStringLiteral("Novo Alerta:")), texto}));
    }

    // A refused login is told in the panel at once and in a box once the answer's receive
    // pass has ended, not from inside it.
    void loginRecusadoDepoisDaRecepcao()
    {
        Janela j;
        j.w->loginRecusado(QStringLiteral("Acesso negado."));
        QVERIFY(linhasPainel(*j.w).contains(QStringLiteral("Login recusado")));
        QCOMPARE(j.caixas.quantidade(), 0);
        QVERIFY(j.caixas.esperar(1, 5000));
        QCOMPARE(j.caixas.ultima().texto, QStringLiteral("Acesso negado."));
        QCOMPARE(j.caixas.ultima().titulo, j.w->windowTitle());
        QCOMPARE(j.caixas.ultima().icone, QMessageBox::Warning);
    }

    void popup()
    {
        Janela j;
        frmMain& w = *j.w;
        w.novoEvento(8, QVariantList{QStringLiteral("T"), QStringLiteral("a|b^c")});
        QVERIFY(linhasPainel(w).isEmpty());
        QCOMPARE(w.getPopupsPendentes(), 1);
        QVERIFY(j.caixas.esperar(1, 5000));
        QCOMPARE(j.caixas.ultima().titulo, QStringLiteral("T"));
        QCOMPARE(j.caixas.ultima().texto,
                 QStringLiteral("<html><body><font size=\"4\">a<br>b c</font></body></html>"));
        QCOMPARE(j.caixas.ultima().icone, QMessageBox::Information);
        QCOMPARE(w.getPopupsPendentes(), 0);
    }

    // Every popup waiting at a tick is shown in it, oldest first; the timer starts again
    // only after the last box.
    void popupsEmOrdem()
    {
        Janela j;
        frmMain& w = *j.w;
        for (const char* t : {"um", "dois", "tres"})
            w.novoEvento(8, QVariantList{QString::fromLatin1(t), QStringLiteral("x")});
        w.mostrarPopup();
        // One box at a time, each shown when the one before it closes.
        QTRY_COMPARE(j.caixas.quantidade(), 3);
        QStringList titulos;
        for (const ModalBoxes::Caixa& c : j.caixas.caixas())
            titulos << c.titulo;
        QCOMPARE(titulos, (QStringList{"um", "dois", "tres"}));
        QCOMPARE(w.getPopupsPendentes(), 0);
    }

    void resumoUmaVez()
    {
        Janela j;
        frmMain& w = *j.w;
        dadosVeiculo v = veiculo(40, 0, 0);
        j.conf.insVeiculo(v);
        QList<dadosOcorrencia> carga;
        for (int i = 1; i <= 100; ++i)
            carga << ocorrencia(uint64_t(i), 40);
        for (const dadosOcorrencia& o : carga)
            w.atualizarOcorrenciasCargaInicial({o});
        QCOMPARE(w.getReconstrucoesResumo(), 0);
        QTRY_COMPARE(w.getReconstrucoesResumo(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(w.getReconstrucoesResumo(), 1);
        // Through the client state's signals as well.
        j.conf.insOcorrencia(ocorrencia(101, 40));
        j.conf.insOcorrencia(ocorrencia(102, 40));
        QTRY_COMPARE(w.getReconstrucoesResumo(), 2);
    }

    void notificacoes_data()
    {
        QTest::addColumn<QList<uint32_t>>("somas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("nova") << QList<uint32_t>{1} << "1";
        QTest::newRow("lista e remocao") << QList<uint32_t>{5, uint32_t(-1)} << "4";
        QTest::newRow("remocao em zero") << QList<uint32_t>{uint32_t(-1)} << "0";
        QTest::newRow("abaixo de zero e de volta") << QList<uint32_t>{uint32_t(-1), uint32_t(-1), 2} << "2";
    }

    void notificacoes()
    {
        QFETCH(QList<uint32_t>, somas);
        QFETCH(QString, texto);
        Janela j;
        QCOMPARE(j.w->getAcaoNotificacoes()->iconText(), QStringLiteral("0"));
        for (uint32_t s : somas)
            j.w->atualizarNotificacoes(s);
        QCOMPARE(j.w->getAcaoNotificacoes()->iconText(), texto);
    }

    // ------------------------------------------------------------ vehicle window

    void atalhosVeiculo()
    {
        Janela j;
        frmMain& w = *j.w;
        QSignalSpy pedidos(&j.conf, &cliConf::sigGetDispositivosInibidos);
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(pedidos.at(0).at(1).value<uint32_t>(), uint32_t(0));
        // The answer for vehicle 0 opens nothing.
        w.mostrarVeiculo(0, QList<uint32_t>{3});
        QVERIFY(!w.getJanelaVeiculo()->isVisible());

        QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(w.getJanelaVeiculo()->getAbrirAlerta());
        QTest::keyClick(&w, Qt::Key_J, Qt::ControlModifier);
        QVERIFY(w.getJanelaVeiculo()->getAbrirTexto());
        QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(w.getJanelaVeiculo()->getAbrirMacro());
        QCOMPARE(pedidos.count(), 4);

        // The answer opens the window with the fresh list and uses up the flags.
        w.mostrarVeiculo(77, QList<uint32_t>{3, 5});
        QVERIFY(w.getJanelaVeiculo()->isVisible());
        QCOMPARE(w.getJanelaVeiculo()->getVeioid(), uint32_t(77));
        QVERIFY(!w.getJanelaVeiculo()->getAbrirAlerta());
        QVERIFY(!w.getJanelaVeiculo()->getAbrirMacro());

        // The last image asks for the current row's vehicle.
        QSignalSpy imagem(w.getTabelaMonitor(), &tabelaMonitor::getUltimaImagem);
        QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(imagem.count(), 0);
        linhaAtual(j, 40);
        QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(imagem.count(), 1);
    }

    // The camera and Kx71 free-text keys reach the monitor table's commands: the two camera
    // dialogs, and the free text's refusal without the right.
    void atalhosCamerasTextoLivre()
    {
        Janela j;
        j.conf.setPermissaoComando(0);
        linhaAtual(j, 40);
        QMap<QString, QShortcut*> atalhos;
        for (QShortcut* s : j.w->findChildren<QShortcut*>())
            atalhos.insert(s->key().toString(), s);
        const QList<QPair<QString, QString>> casos = {{"Ctrl+Shift+R", "Requisitar Imagem (GPRS)"},
                                                      {"Ctrl+Shift+G", "Gravar Imagem (Módulo)"},
                                                      {"Ctrl+Shift+T", "Restrição"}};
        for (const auto& c : casos) {
            QVERIFY2(atalhos.contains(c.first), qPrintable(c.first));
            const int antes = j.caixas.quantidade();
            emit atalhos.value(c.first)->activated();
            QCOMPARE(j.caixas.quantidade(), antes + 1);
            QCOMPARE(j.caixas.ultima().titulo, c.second);
        }
    }

    // ------------------------------------------------------------ register menu

    void menuCadastro_data()
    {
        QTest::addColumn<QList<int>>("frota");   // pairs of model and class
        QTest::addColumn<bool>("gerenciadora");
        QTest::addColumn<bool>("bit31");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("jornada");
        const QStringList fixas{"[&Rotograma Falado]", "&Rota Embarcável", "&Logins", "&Grupos de Veículos",
                                "&Alterar senha"};
        const QStringList carga{"&Alertas YMR",       "&Embarque de Motoristas",         "&Layout de Pontos",
                                "&Motorista",         "&Sequência de macro KX71/VorMDT", "&Layout de Áreas YMR",
                                "&Upload pontos de referência", "&Grupo de Motoristas"};
        const QStringList jornadaCompleta{"[&Configurações]", "[&Relatórios]", "[&Administração]"};
        QTest::newRow("sem familia") << QList<int>{} << false << false << fixas << QStringList{};
        QTest::newRow("sem familia, bit 31")
            << QList<int>{} << false << true << fixas + QStringList{"&Desenhar Área Online"} << QStringList{};
        QTest::newRow("so carga") << QList<int>{15, 0} << false << false
                                  << fixas + carga + QStringList{"[&Jornada]", "&Vínculo Motoristas Grupo"}
                                  << jornadaCompleta;
        QTest::newRow("gerenciadora") << QList<int>{18, 0} << true << false
                                      << fixas + carga + QStringList{"[&Jornada]"}
                                      << QStringList{"[&Configurações]", "[&Relatórios]"};
        QTest::newRow("computador de bordo")
            << QList<int>{1, 0} << false << false
            << fixas + carga
                   + QStringList{"[&Jornada]", "&Vínculo Motoristas Grupo", "&Macros KX71", "&Layout Macro KX71",
                                 "&Ação Embarcada YMR", "&Layout de Ação Embarcada YMR",
                                 "&Grupo de áreas YMR embarcadas", "&Configuração de Grupo de Pontos",
                                 "&Configuração de Grupo de áreas YMR"}
            << jornadaCompleta;
        QTest::newRow("modelo 0") << QList<int>{0, 0} << false << false
                                  << fixas
                                         + QStringList{"&Alertas", "&Ação Embarcada", "&Grupo de pontos embarcados",
                                                       "&Layout AVL", "&Layout de Teclado KX61", "&Layout Macro ZOLB",
                                                       "&Grupo de comandos"}
                                  << QStringList{};
        QTest::newRow("familias por classe") << QList<int>{3, 34, 2, 103, 2, 107, 2, 116} << false << false
                                             << fixas
                                                    + QStringList{"&Alertas Horvalinta", "&Alertas Melqurda Light",
                                                                  "&Alertas Vorlak Caminhoneiro",
                                                                  "&Alertas DLV/FENN-300", "&Alertas Vuzer",
                                                                  "&Grupo de pontos embarcados"}
                                             << QStringList{};
    }

    void menuCadastro()
    {
        QFETCH(QList<int>, frota);
        QFETCH(bool, gerenciadora);
        QFETCH(bool, bit31);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, jornada);
        Janela j;
        for (int i = 0; i + 1 < frota.size(); i += 2) {
            dadosVeiculo v = veiculo(uint32_t(100 + i), uint8_t(frota.at(i)), uint8_t(frota.at(i + 1)));
            j.conf.insVeiculo(v);
        }
        j.conf.setLoginGerenciadora(gerenciadora);
        j.conf.setPermissaoVisualizacao(bit31 ? (uint64_t(1) << 31) : 0);
        QSignalSpy acerto(j.w.get(), &frmMain::acertarFiltroColunas);
        j.w->loginVeiculosOk(nullptr);
        QCOMPARE(acerto.count(), 1);
        QCOMPARE(ordenadas(entradas(j.w->getMenuCadastro())), ordenadas(menu));
        QMenu* mJornada = submenu(j.w->getMenuCadastro(), QStringLiteral("&Jornada"));
        QCOMPARE(mJornada ? entradas(mJornada) : QStringList{}, jornada);
        QCOMPARE(entradas(submenu(j.w->getMenuCadastro(), QStringLiteral("&Rotograma Falado"))),
                 (QStringList{"&Rotograma Falado", "&Frases Personalizadas"}));
        if (mJornada) {
            QStringList config{"&Agendamento Mensal", "&Cadastro de Feriados", "&Configuração de Macro", "&Regras"};
            if (!gerenciadora)
                config << "&Vinculo de Regras a Grupos";
            QCOMPARE(entradas(submenu(mJornada, QStringLiteral("&Configurações"))), config);
            QVERIFY(submenu(mJornada, QStringLiteral("&Relatórios"))->isEnabled());
        }
    }

    // A second build with another fleet keeps nothing of the first.
    void segundoLogin()
    {
        Janela j;
        dadosVeiculo v = veiculo(1, 0, 0);
        j.conf.insVeiculo(v);
        j.w->loginVeiculosOk(nullptr);
        QVERIFY(entradas(j.w->getMenuCadastro()).contains(QStringLiteral("&Alertas")));
        j.w->cancelarLogin(true);
        QVERIFY(j.w->getMenuCadastro()->actions().isEmpty());
        j.w->loginVeiculosOk(nullptr);
        QCOMPARE(entradas(j.w->getMenuCadastro()).size(), 5);
        QCOMPARE(j.w->getAcoesCadastro().size(), 3);
    }

    void ordemAlfabetica()
    {
        Janela j;
        dadosVeiculo v = veiculo(1, 15, 0);
        j.conf.insVeiculo(v);
        j.w->loginVeiculosOk(nullptr);
        j.w->loginFinalizado(false);
        const QStringList textos = entradas(j.w->getMenuCadastro());
        // "&Ação..." sorts as "&acao", "[&Jornada]" by its title.
        const int alertas = textos.indexOf(QStringLiteral("&Alertas YMR"));
        const int alterar = textos.indexOf(QStringLiteral("&Alterar senha"));
        const int upload = textos.indexOf(QStringLiteral("&Upload pontos de referência"));
        QVERIFY(alertas >= 0 && alertas < alterar && alterar < upload);
        QCOMPARE(textos.indexOf(QStringLiteral("&Vínculo Motoristas Grupo")), textos.size() - 1);
    }

    // 601 cached points: the first 600 by name are drawn, all hidden; the action ends
    // enabled and off even when it was on.
    void pontosReferenciaNoLogin()
    {
        Janela j;
        dadosVeiculo v = veiculo(1, 15, 0);
        j.conf.insVeiculo(v);
        for (uint32_t i = 601; i >= 1; --i)   // stored out of name order
            j.conf.insPontoReferencia(dadosPontoReferencia(i, 0, QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')),
                                                           QString(), -23.5 + i * 1e-4, -46.6, 0, 0, QString(), 0,
                                                           QString(), 0));
        sMapa* mapa = j.w->getMapa();
        mapa->actVisPontosReferencia->setChecked(true);
        j.w->loginVeiculosOk(nullptr);
        j.w->loginFinalizado(false);
        QSet<QString> nomes;
        for (const graphicsImagemPontoReferencia* p : mapa->getPontosReferencia()) {
            nomes.insert(p->pore.getPorenome());
            QVERIFY2(!p->isVisible(), qPrintable(p->pore.getPorenome()));
        }
        QSet<QString> esperados;
        for (int i = 1; i <= 600; ++i)
            esperados.insert(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')));
        QCOMPARE(mapa->getPontosReferencia().size(), 600);
        QCOMPARE(nomes, esperados);
        QVERIFY(mapa->actVisPontosReferencia->isEnabled());
        QVERIFY(!mapa->actVisPontosReferencia->isChecked());
    }

    void modoConfiguracao()
    {
        Janela j;
        frmMain& w = *j.w;
        dadosVeiculo v = veiculo(1, 15, 0);
        j.conf.insVeiculo(v);
        j.conf.setLoginAdministrador(true);
        w.habilitarChat(true);
        w.telaModoAdministrador(true);
        const tabelaMonitor* t = w.getTabelaMonitor();
        for (int c = 0; c < tabelaMonitor::TOTAL_COLUNAS; ++c) {
            const bool oculta = c >= 2;
            QCOMPARE(t->isColumnHidden(t->coluna(c)), oculta);
            QCOMPARE(w.getCaixasColunas().at(c)->isChecked(), !oculta);
            QCOMPARE(w.getCaixasColunas().at(c)->isEnabled(), !oculta);
        }
        for (const char* nome : {"acaoDockMensagens", "acaoDockAlertas", "acaoDockResumoMensagens", "acaoDockMacros"}) {
            QAction* a = w.findChild<QAction*>(QString::fromLatin1(nome));
            QVERIFY2(a && !a->isChecked() && !a->isEnabled(), nome);
        }
        for (const char* nome : {"acaoConfigurarIcone", "acaoGoogleEarth", "acaoResumos", "acaoFiltroColunas"})
            QVERIFY2(!w.findChild<QAction*>(QString::fromLatin1(nome))->isEnabled(), nome);
        QVERIFY(!w.getActionChat()->isVisible());
        QVERIFY(!w.getActionChat()->isEnabled());
        w.loginVeiculosOk(nullptr);
        QMenu* mJornada = submenu(w.getMenuCadastro(), QStringLiteral("&Jornada"));
        QVERIFY(mJornada);
        QVERIFY(!submenu(mJornada, QStringLiteral("&Relatórios"))->isEnabled());

        // Back to normal: everything shown again; the chat stays as it was.
        w.telaModoAdministrador(false);
        for (int c = 0; c < tabelaMonitor::TOTAL_COLUNAS; ++c) {
            QVERIFY(!t->isColumnHidden(t->coluna(c)));
            QVERIFY(w.getCaixasColunas().at(c)->isChecked());
        }
        QVERIFY(w.findChild<QAction*>(QStringLiteral("acaoDockMacros"))->isChecked());
        QVERIFY(w.findChild<QAction*>(QStringLiteral("acaoResumos"))->isEnabled());
        QVERIFY(!w.getActionChat()->isVisible());
    }

    // ------------------------------------------------------------ map windows and videos

    void janelasMapa()
    {
        Janela j;
        frmMain& w = *j.w;
        w.novaJanelaMapa();
        QCOMPARE(w.getJanelasMapa().size(), 1);
        QMainWindow* primeira = w.getJanelasMapa().first();
        QCOMPARE(primeira->windowTitle(), QStringLiteral("Mapa"));
        QVERIFY(qobject_cast<sMapa*>(primeira->centralWidget()));
        QVERIFY(primeira->isVisible());
        primeira->close();
        w.novaJanelaMapa();
        QCOMPARE(w.getJanelasMapa().size(), 1);
        QVERIFY(w.getJanelasMapa().first() != primeira);
        // The logout closes and deletes them.
        w.cancelarLogin(true);
        QVERIFY(w.getJanelasMapa().isEmpty());
    }

    void iconesVideo_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("icone");
        QTest::newRow("4") << "77" << 4 << "Visualizar" << "videoevento://77" << true;
        QTest::newRow("3") << "77" << 3 << "Vídeo indisponível." << "" << false;
        QTest::newRow("5") << "77" << 5 << "Vídeo indisponível." << "" << false;
        QTest::newRow("1") << "77" << 1 << "Carregando..." << "" << true;
        QTest::newRow("9") << "77" << 9 << "" << "" << false;
        QTest::newRow("id 0") << "0" << 4 << "" << "" << false;
    }

    // The first position of a vehicle whose row a text filter hides makes its map icon
    // hidden; one whose row the filter shows makes it shown; both show once the filter goes.
    void iconeNovoSobFiltro()
    {
        Janela j;
        tabelaMonitor* t = j.w->getTabelaMonitor();
        sMapa* mapa = j.w->getMapa();
        for (uint32_t id : {51u, 52u}) {
            dadosVeiculo v = veiculo(id, 0, 0, QStringLiteral("FIL00%1").arg(id));
            j.conf.insVeiculo(v);
            t->insVeiculo(v);
        }
        t->filtrar(QStringLiteral("FIL0051"));
        QVERIFY(!mapa->getVeiculo(51) && !mapa->getVeiculo(52));
        j.conf.insVeiculo_posicao(posicao(52));
        j.conf.insVeiculo_posicao(posicao(51));
        QVERIFY(t->isRowHidden(t->linhaDoVeiculo(52)));
        QVERIFY(mapa->getVeiculo(51) && mapa->getVeiculo(52));
        QVERIFY(mapa->getVeiculo(51)->isVisible());
        QVERIFY(!mapa->getVeiculo(52)->isVisible());
        // A later position keeps it hidden.
        j.conf.insVeiculo_posicao(posicao(52));
        QVERIFY(!mapa->getVeiculo(52)->isVisible());
        t->removerFiltro();
        QVERIFY(mapa->getVeiculo(51)->isVisible() && mapa->getVeiculo(52)->isVisible());
    }

    void iconesVideo()
    {
        QFETCH(QString, video);
        QFETCH(int, status);
        QFETCH(QString, dica);
        QFETCH(QString, link);
        QFETCH(bool, icone);
        Janela j;
        frmMain& w = *j.w;
        tabelaMonitor* t = w.getTabelaMonitor();
        dadosVeiculo v = veiculo(40, 0, 0);
        j.conf.insVeiculo(v);
        t->insVeiculo(v);
        // A vehicle without occurrences beside it.
        dadosVeiculo outro = veiculo(41, 0, 0);
        j.conf.insVeiculo(outro);
        t->insVeiculo(outro);
        t->setSortingEnabled(true);
        const bool zero = video == QLatin1String("0");
        if (!zero) {
            j.conf.insOcorrencia(ocorrencia(1, 40, QStringLiteral("55"), 4));
            w.aplicarIconesVideo();
            const CelulaMonitor* antes = t->item(t->linhaDoVeiculo(40), t->coluna(tabelaMonitor::COL_VIDEO));
            QCOMPARE(antes->data(Qt::UserRole).toString(), QStringLiteral("videoevento://55"));
        }
        // A later pass with the newer occurrence's video resets the cell first.
        j.conf.insOcorrencia(ocorrencia(2, 40, video, uint32_t(status)));
        w.aplicarIconesVideo();
        CelulaMonitor* c = t->item(t->linhaDoVeiculo(40), t->coluna(tabelaMonitor::COL_VIDEO));
        QVERIFY(c);
        QCOMPARE(c->toolTip(), dica);
        QCOMPARE(c->data(Qt::UserRole).toString(), link);
        QCOMPARE(c->data(Qt::UserRole + 1).toInt(), zero ? 0 : status);
        QCOMPARE(!c->icon().isNull(), icone);
        QVERIFY(t->isSortingEnabled());
        // Its cell stays empty.
        const CelulaMonitor* semVideo = t->item(t->linhaDoVeiculo(41), t->coluna(tabelaMonitor::COL_VIDEO));
        QVERIFY(semVideo);
        QVERIFY(semVideo->text().isEmpty() && semVideo->toolTip().isEmpty() && semVideo->icon().isNull());
        QVERIFY(semVideo->data(Qt::UserRole).toString().isEmpty());
        QCOMPARE(semVideo->data(Qt::UserRole + 1).toInt(), 0);
    }
};

QTEST_MAIN(tst_frmmainreacoes)
#include "tst_frmmainreacoes.moc"
