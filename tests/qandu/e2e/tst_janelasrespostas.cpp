// The windows the main window opens on answers to the monitor table, logged in against the
// test service offscreen: the report windows, the current keypad layouts with the forms
// they send, the Qb900 action report, the Wrp8 cache and current layout, and the last image.
#include <QSignalSpy>
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextEdit>
#include <QTextTable>
#include <QTimeZone>
#include <QTimer>

#include <memory>

#include "cache/dados.h"
#include "state/cliconf.h"
#include "keypad/frmenviarformulariozolb.h"
#include "keypad/frmlayoutembarcado.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "tempsettings.h"
#include "testservice.h"
#include "teclados.h"
#include "vehicle/frmveiculo.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-janelas");

// Cell texts of the first table of a window's text view, row by row.
QList<QStringList> celulas(QDialog* janela)
{
    QList<QStringList> linhas;
    auto* texto = janela->findChild<QTextEdit*>();
    if (!texto)
        return linhas;
    for (QTextFrame* quadro : texto->document()->rootFrame()->childFrames()) {
        auto* tabela = qobject_cast<QTextTable*>(quadro);
        if (!tabela)
            continue;
        for (int r = 0; r < tabela->rows(); ++r) {
            QStringList linha;
            for (int c = 0; c < tabela->columns(); ++c) {
                const QTextTableCell celula = tabela->cellAt(r, c);
                QTextCursor cursor = celula.firstCursorPosition();
                cursor.setPosition(celula.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                linha << cursor.selectedText();
            }
            linhas << linha;
        }
        break;
    }
    return linhas;
}

QPushButton* botao(QDialog* janela, const QString& texto)
{
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

// What a handled window showed.
struct Vista
{
    QString titulo;
    QList<QStringList> tabela;
    QSize tamanho;
    bool pai = false;
};

struct Sessao
{
    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;

    bool abrir()
    {
        servico.setVeiculos(12);
        servico.setSemente(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        if (!servico.iniciar())
            return false;
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        return true;
    }

    tabelaMonitor* monitor() const { return w->getTabelaMonitor(); }
    tcpClient* principal() const { return w->getTcpPrincipal(); }
    testservice::CadastrosTeclado& teclados() { return servico.teclados(); }

    // Records the next window and closes it with its own button.
    void registrar(Vista* vista, const QString& textoBotao)
    {
        caixas.aoAbrir([vista, textoBotao](QDialog* d) {
            vista->titulo = d->windowTitle();
            vista->tabela = celulas(d);
            vista->tamanho = d->size();
            vista->pai = d->parentWidget() != nullptr;
            QPushButton* b = botao(d, textoBotao);
            QVERIFY2(b, qPrintable(textoBotao));
            b->click();
        });
    }
};

} // namespace

class tst_janelasrespostas : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sessao> s;
    uint32_t veiculo = 0;
    QString placa;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        s.reset(new Sessao);
        QVERIFY(s->abrir());
        QTRY_COMPARE_WITH_TIMEOUT(s->w->getEstadoLogin(), int(frmMain::Logado), 60000);
        s->conf.setTimeZone(QTimeZone("UTC"));
        const testservice::VeiculoFrota& v = s->servico.frota().veiculos.first();
        veiculo = v.veioid;
        placa = v.veiplaca;
        QVERIFY(!placa.isEmpty());
        QCOMPARE(s->conf.getVeiculo(veiculo).getVeiplaca(), placa);
    }

    void cleanupTestCase()
    {
        s.reset();
    }

    void init()
    {
        s->caixas.limpar();
        s->servico.limparQuadros();
    }

    // Each report opens its window with the header row and one row per entry.
    void relatorios_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("cabecalho");
        QTest::addColumn<int>("linhas");
        QTest::newRow("notas") << 58 << "&Sair" << QStringList{"Data", "Login", "Nota"} << 3;
        QTest::newRow("mensagens") << 78 << "&Sair" << QStringList{"Data Envio", "Mensagem", "Origem"} << 3;
        QTest::newRow("operação") << 80 << "&Sair"
                                  << QStringList{"Placa", QString::fromUtf8("Login in\u00ed\u00adcio"),
                                                 QString::fromUtf8("Data in\u00ed\u00adcio"), "Login fim", "Data fim",
                                                 "Rota"}
                                  << 1;
        QTest::newRow("logins online") << 81 << "&Fechar"
                                       << QStringList{"Login", "Ip local", QString::fromUtf8("Ip da conexão"),
                                                      QString::fromUtf8("Data da conexão")}
                                       << 1;
    }
    void relatorios()
    {
        QFETCH(int, codigo);
        QFETCH(QString, botao);
        QFETCH(QStringList, cabecalho);
        QFETCH(int, linhas);
        auto pedir = [&](QObject* solicitante) {
            switch (codigo) {
            case 58:
                s->principal()->getNotas(solicitante, veiculo, 10);
                break;
            case 78:
                s->principal()->relatorioMensagens(solicitante, veiculo, "2024-01-01 00:00:00", "2024-02-01 00:00:00", 10);
                break;
            case 80:
                s->principal()->relatorioOperacao(solicitante, veiculo, "2024-01-01 00:00:00", "2024-02-01 00:00:00", 10);
                break;
            default:
                s->principal()->relatorioLoginOnline(solicitante);
            }
        };

        // Asked by another window first: answers come in order on the one connection, so
        // when the monitor's window opens the other answer was handled and opened nothing.
        QObject outro;
        const int antes = s->caixas.quantidade();
        pedir(&outro);
        QVERIFY(s->servico.esperarQuadro('C', codigo, 5000));

        Vista vista;
        s->registrar(&vista, botao);
        pedir(s->monitor());
        QVERIFY(s->caixas.esperar(antes + 1, 10000));
        QCOMPARE(s->caixas.quantidade(), antes + 1);   // the other window's answer opened nothing
        QCOMPARE(vista.tabela.size(), 1 + linhas);
        QCOMPARE(vista.tabela.first(), cabecalho);
        if (codigo == 80)
            QCOMPARE(vista.tabela.at(1).first(), placa);
        if (codigo == 81) {
            QCOMPARE(vista.titulo, QStringLiteral("Relatório de login online"));
            QVERIFY(vista.pai);
            // "15/01/2024 12:00:00" of the service's zone, shown in the operator's (UTC).
            const QString data = vista.tabela.at(1).at(3);
            QVERIFY2(data.startsWith(QStringLiteral("15/01/2024 15:00:00 (UTC")), qPrintable(data));
            QVERIFY(data.endsWith(QLatin1Char(')')));
        } else {
            QVERIFY(!vista.pai);
        }
    }

    // The service's markup is rendered, not shown as text; an empty answer gives the header alone.
    void marcacaoEVazio()
    {
        testservice::Bloco nota;
        QVERIFY(testservice::montarRespostaEmArrays(
            QList<testservice::Bloco>{testservice::Bloco().texto("<b>urgente</b> e <i>frio</i>").texto("2024-01-15").texto("op")},
            &nota));
        s->servico.enfileirarResposta(58, testservice::Resposta::ack(nota));
        testservice::Bloco vazio;
        QVERIFY(testservice::montarRespostaEmArrays(QList<testservice::Bloco>{}, &vazio));
        s->servico.enfileirarResposta(78, testservice::Resposta::ack(vazio));

        Vista notas, mensagens;
        s->registrar(&notas, "&Sair");
        s->registrar(&mensagens, "&Sair");
        s->principal()->getNotas(s->monitor(), veiculo, 10);
        QVERIFY(s->caixas.esperar(1, 10000));
        s->principal()->relatorioMensagens(s->monitor(), veiculo, "2024-01-01 00:00:00", "2024-02-01 00:00:00", 10);
        QVERIFY(s->caixas.esperar(2, 10000));
        QCOMPARE(notas.tabela.size(), 2);
        QCOMPARE(notas.tabela.at(1), (QStringList{"2024-01-15", "op", "urgente e frio"}));
        QCOMPARE(mensagens.tabela.size(), 1);
    }

    // The online-login window reopens with the size it was closed with, also after a restart.
    void tamanhoLoginOnline()
    {
        Vista primeira, segunda;
        s->caixas.aoAbrir([&primeira](QDialog* d) {
            d->resize(640, 410);
            primeira.tamanho = d->size();
            botao(d, "&Fechar")->click();
        });
        s->principal()->relatorioLoginOnline(s->monitor());
        QVERIFY(s->caixas.esperar(1, 10000));
        QCOMPARE(s->conf.getTamJanRelLoginOnline(), QSize(640, 410));
        s->w->writeSettings();

        s->conf.setTamJanRelLoginOnline(QSize());
        s->w->readSettings(true);
        s->registrar(&segunda, "&Fechar");
        s->principal()->relatorioLoginOnline(s->monitor());
        QVERIFY(s->caixas.esperar(2, 10000));
        QCOMPARE(segunda.tamanho, QSize(640, 410));
    }

    void panicoTeste()
    {
        // The service's answer lists every third vehicle of the fleet.
        Vista com;
        s->registrar(&com, "&Fechar");
        s->principal()->executarComando(s->monitor(), 346, veiculo);
        QVERIFY(s->caixas.esperar(1, 10000));
        QCOMPARE(com.titulo, QString::fromUtf8("Relatório De Ve\u00ed\u00adculos em Teste de Pânico"));
        QStringList ids;
        for (const testservice::VeiculoFrota& v : s->servico.frota().veiculos)
            if (v.veioid % 3 == 0)
                ids << QString::number(v.veioid);
        const int emTeste = s->conf.getVeiculosPanicoTeste(ids.join(QLatin1Char(','))).size();
        QVERIFY(emTeste > 0);
        QCOMPARE(com.tabela.size(), 1 + emTeste);
        QCOMPARE(com.tabela.first().at(1), QStringLiteral("Placa"));

        testservice::Bloco nenhum;
        QVERIFY(testservice::montarRespostaEmArrays(QList<testservice::Bloco>{testservice::Bloco().u32(veiculo).u8(0)},
                                                    &nenhum));
        s->servico.enfileirarResposta(346, testservice::Resposta::ack(nenhum));
        Vista sem;
        s->registrar(&sem, "&Fechar");
        s->principal()->executarComando(s->monitor(), 346, veiculo);
        QVERIFY(s->caixas.esperar(2, 10000));
        QCOMPARE(sem.tabela.size(), 2);
        QCOMPARE(sem.tabela.at(1).first(), QString::fromUtf8("Não há nenhum veículo em teste de pânico."));
    }

    // A Zolb layout lists its macros; the second one's form goes out as request 102.
    void zolb()
    {
        testservice::CadastrosTeclado& c = s->teclados();
        QVERIFY(!c.zolb.isEmpty());
        c.zolb[0].configuracao = QStringLiteral("{010101:Saida:1}{010203:Entrega:2}");
        c.embarcadoZolb.insert(veiculo, c.zolb.at(0).oid);

        QStringList itens;
        QString tituloForm, mensagem;
        QDialog* escolha = nullptr;
        s->caixas.aoAbrir([&](QDialog* d) {
            escolha = d;
            auto* lista = d->findChild<QListWidget*>();
            for (int i = 0; i < lista->count(); ++i)
                itens << lista->item(i)->text();
            lista->setCurrentRow(1);
            botao(d, QString::fromUtf8("&Abrir formulário"))->click();
        });
        s->caixas.aoAbrir([&](QDialog* d) {
            auto* form = qobject_cast<frmEnviarFormularioZolb*>(d);
            QVERIFY(form);
            tituloForm = form->windowTitle();
            form->getBotaoEnviar()->click();
            mensagem = form->mensagem;
        });
        s->caixas.aoAbrir([](QDialog* d) { botao(d, "&Fechar")->click(); });
        s->principal()->getLayoutZolbAtual(s->monitor(), veiculo);
        testservice::Quadro pedido;
        QVERIFY(s->servico.esperarQuadro('C', 102, 10000, &pedido));
        QVERIFY(s->caixas.esperar(3, 10000));
        QCOMPARE(itens, (QStringList{"F1M1: Saida", "F1M2: Entrega"}));
        QCOMPARE(tituloForm, placa + QStringLiteral(" - Entrega"));
        QCOMPARE(pedido.bloco.lerU32(0), veiculo);
        QCOMPARE(pedido.bloco.lerU32(1), c.zolb.at(0).oid);
        QCOMPARE(pedido.bloco.lerTexto(2), mensagem);
        QVERIFY(mensagem.startsWith(QStringLiteral("010201:Entrega:")));
        QVERIFY(pedido.tipoConexao == testservice::TipoConexao::Principal);
        QVERIFY(escolha);
    }

    // No layout: a popup, no window.
    void semLayout_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zolb") << 103 << "Layout Zolb" << QString::fromUtf8("Nenhum layout Zolb embarcado no ve\u00ed\u00adculo %1.");
        QTest::newRow("avl") << 121 << "Layout AVL" << QString::fromUtf8("Nenhum layout AVL embarcado no ve\u00ed\u00adculo %1.");
    }
    void semLayout()
    {
        QFETCH(int, codigo);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        testservice::CadastrosTeclado& c = s->teclados();
        c.embarcadoZolb.remove(veiculo);
        c.embarcadoAvl.remove(veiculo);
        if (codigo == 103) {
            s->principal()->getLayoutZolbAtual(s->monitor(), veiculo);
        } else {
            // Every field present, id 0 (a block without them is the decoder's own notice).
            s->servico.definirResposta(121, [](const testservice::Quadro& q) {
                QByteArray textos;
                for (int i = 0; i < 64; ++i)
                    textos.append('-').append('\0');
                const testservice::Bloco b = testservice::Bloco().u32(0).texto(QString()).u32(quint32(textos.size()));
                return QList<testservice::Resposta>{
                    testservice::Resposta::bruto(testservice::quadroAck(121, q.ticket, b) + textos)};
            });
            s->principal()->getLayoutAtualAvl(s->monitor(), veiculo);
            QVERIFY(s->servico.esperarQuadro('C', 121, 5000));
            s->servico.definirResposta(121, nullptr);
        }
        QVERIFY(s->caixas.esperar(1, 10000));
        QCOMPARE(s->caixas.ultima().classe, QStringLiteral("QMessageBox"));
        QCOMPARE(s->caixas.ultima().titulo, titulo);
        QCOMPARE(s->caixas.ultima().texto, texto.arg(placa));
    }

    // The first AVL entry goes out with index 0, and the chooser comes back.
    void avl()
    {
        testservice::CadastrosTeclado& c = s->teclados();
        QVERIFY(!c.avl.isEmpty());
        c.embarcadoAvl.insert(veiculo, c.avl.at(0).oid);
        int vezes = 0;
        QStringList itens;
        s->caixas.aoAbrir([&](QDialog* d) {
            ++vezes;
            auto* lista = d->findChild<QListWidget*>();
            for (int i = 0; i < lista->count(); ++i)
                itens << lista->item(i)->text();
            lista->setCurrentRow(0);
            botao(d, QString::fromUtf8("&Enviar ao ve\u00ed\u00adculo"))->click();
        });
        // The same chooser comes back after the sending.
        s->caixas.aoAbrir([&](QDialog* d) {
            ++vezes;
            botao(d, "&Fechar")->click();
        });
        s->principal()->getLayoutAtualAvl(s->monitor(), veiculo);
        testservice::Quadro pedido;
        QVERIFY(s->servico.esperarQuadro('C', 122, 10000, &pedido));
        QTRY_COMPARE_WITH_TIMEOUT(vezes, 2, 10000);
        QCOMPARE(itens, QStringList(c.avl.at(0).textos));
        QCOMPARE(pedido.bloco.lerU32(0), veiculo);
        QCOMPARE(int(pedido.bloco.lerU8(1)), 0);
    }

    // 142, layout window, 165, form, 143, layout window again.
    void cicloKx71()
    {
        testservice::CadastrosTeclado& c = s->teclados();
        QVERIFY(!c.kx71.isEmpty() && !c.macros.isEmpty());
        const testservice::MacroKx71 macro = c.macros.at(0);
        testservice::LayoutKx71& l = c.kx71[0];
        l.menus = {testservice::MenuKx71{macro.mtkxoid, QStringLiteral("Viagem"), 1, macro.mtkxoid, 0, 0, 0, 1},
                   testservice::MenuKx71{macro.mtkxoid, QStringLiteral("Submenu"), 2, macro.mtkxoid, 0, 1, 0, 1},
                   testservice::MenuKx71{macro.mtkxoid, QString(), 3, macro.mtkxoid, 0, 0, 0, 1}};
        c.embarcadoKx71.insert(veiculo, l.ltkxoid);

        QStringList passos;
        QStringList listados;
        s->caixas.aoAbrir([&](QDialog* d) {
            auto* janela = qobject_cast<frmLayoutEmbarcado*>(d);
            QVERIFY(janela);
            passos << QStringLiteral("layout");
            for (int i = 0; i < janela->getListaMacros()->count(); ++i)
                listados << janela->getListaMacros()->item(i)->text();
            janela->getListaMacros()->setCurrentRow(0);
            janela->getBotaoAbrir()->click();
        });
        s->caixas.aoAbrir([&](QDialog* d) {
            passos << QStringLiteral("form:") + d->windowTitle();
            botao(d, "&Ok")->click();
        });
        s->caixas.aoAbrir([&](QDialog* d) {
            passos << QStringLiteral("layout");
            d->reject();
        });
        s->principal()->getLayoutAtualKx71(s->monitor(), veiculo);
        QVERIFY(s->servico.esperarQuadro('C', 143, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(passos.size(), 3, 10000);
        QCOMPARE(passos, (QStringList{"layout", QString::fromUtf8("form:Enviar formulário Kx71 - ") + macro.nome, "layout"}));
        QCOMPARE(listados.size(), 1);
        QList<int> codigos;
        for (const testservice::Quadro& q : s->servico.quadros('C'))
            if (q.codigo == 142 || q.codigo == 165 || q.codigo == 143)
                codigos << q.codigo;
        QCOMPARE(codigos, (QList<int>{142, 165, 143}));
        const testservice::Quadro formulario = s->servico.quadros('C', 143).last();
        QCOMPARE(formulario.bloco.lerU32(0), veiculo);
        QCOMPARE(formulario.bloco.lerU32(1), macro.mtkxoid);
    }

    // A Kx71 answer without entries opens the layout window with an empty list.
    void kx71SemEntradas()
    {
        testservice::CadastrosTeclado& c = s->teclados();
        c.embarcadoKx71.remove(veiculo);
        int linhas = -1;
        s->caixas.aoAbrir([&](QDialog* d) {
            auto* janela = qobject_cast<frmLayoutEmbarcado*>(d);
            QVERIFY(janela);
            linhas = janela->getListaMacros()->count();
            d->reject();
        });
        s->principal()->getLayoutAtualKx71(s->monitor(), veiculo);
        QVERIFY(s->caixas.esperar(1, 10000));
        QCOMPARE(linhas, 0);
    }

    // Two vehicles' Kx71 layouts asked before the first answer: each answer runs its own
    // window, titled with its vehicle, and each form goes to the vehicle its window names.
    void kx71DoisVeiculos()
    {
        testservice::CadastrosTeclado& c = s->teclados();
        QVERIFY(c.kx71.size() >= 2 && c.macros.size() >= 3);
        const testservice::VeiculoFrota& outro = s->servico.frota().veiculos.at(1);
        const QList<uint32_t> veiculos{veiculo, outro.veioid};
        const QStringList placas{placa, outro.veiplaca};
        QHash<uint32_t, uint32_t> macroDe;
        for (int i = 0; i < 2; ++i) {
            const testservice::MacroKx71 macro = c.macros.at(2 * i);
            testservice::LayoutKx71& l = c.kx71[i];
            // The service shows an entry as "Entrada <position>".
            l.menus = {testservice::MenuKx71{macro.mtkxoid, l.nome, quint8(i + 1), macro.mtkxoid, 0, 0, 0, 1}};
            c.embarcadoKx71.insert(veiculos.at(i), l.ltkxoid);
            macroDe.insert(veiculos.at(i), macro.mtkxoid);
        }

        // Each layout window: its macro opened once, then closed; each form sent.
        QStringList janelas;
        QStringList listados;
        for (int n = 0; n < 6; ++n)
            s->caixas.aoAbrir([&](QDialog* d) {
                auto* janela = qobject_cast<frmLayoutEmbarcado*>(d);
                if (!janela) {
                    QPushButton* ok = botao(d, "&Ok");
                    QVERIFY(ok);
                    ok->click();
                    return;
                }
                if (janelas.contains(d->windowTitle())) {
                    d->reject();
                    return;
                }
                janelas << d->windowTitle();
                listados << janela->getListaMacros()->item(0)->text();
                janela->getListaMacros()->setCurrentRow(0);
                janela->getBotaoAbrir()->click();
            });
        s->servico.reter(142);
        for (uint32_t v : veiculos)
            s->principal()->getLayoutAtualKx71(s->monitor(), v);
        QTRY_COMPARE_WITH_TIMEOUT(s->servico.retidas(142), 2, 10000);
        s->servico.liberar(142);
        QTRY_COMPARE_WITH_TIMEOUT(s->servico.quadros('C', 143).size(), 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(s->caixas.pendentes(), 0, 20000);
        janelas.sort();
        QStringList esperadas{placas.at(0) + QStringLiteral(" - ") + c.kx71.at(0).nome,
                              placas.at(1) + QStringLiteral(" - ") + c.kx71.at(1).nome};
        esperadas.sort();
        QCOMPARE(janelas, esperadas);
        listados.sort();
        QCOMPARE(listados, (QStringList{"Entrada 1", "Entrada 2"}));
        for (const testservice::Quadro& q : s->servico.quadros('C', 165))
            QCOMPARE(q.bloco.lerU32(0), macroDe.value(q.bloco.lerU32(1)));
        QSet<uint32_t> enviados;
        for (const testservice::Quadro& q : s->servico.quadros('C', 143)) {
            QCOMPARE(q.bloco.lerU32(1), macroDe.value(q.bloco.lerU32(0)));
            enviados.insert(q.bloco.lerU32(0));
        }
        QCOMPARE(enviados, QSet<uint32_t>(veiculos.cbegin(), veiculos.cend()));
        c.embarcadoKx71.remove(outro.veioid);
    }

    void qb900()
    {
        testservice::CadastrosTeclado& c = s->teclados();
        QVERIFY(!c.layoutsQb900.isEmpty());
        c.embarcadoQb900.insert(veiculo, c.layoutsQb900.at(0).laemoid);
        QSignalSpy resposta(s->w->getComandos(), &comandos::getLayoutAcaoEmbarcadaAtualQb900Ok);
        QObject outro;
        s->principal()->getLayoutAcaoEmbarcadaAtualQb900(&outro, veiculo);
        QVERIFY(resposta.wait(10000));
        auto* janela = s->w->findChild<QDialog*>(QStringLiteral("dlgRelatorioAcaoEmbarcadaYmr"));
        QVERIFY(janela);
        QVERIFY(!janela->isVisible());

        s->principal()->getLayoutAcaoEmbarcadaAtualQb900(s->monitor(), veiculo);
        QTRY_VERIFY_WITH_TIMEOUT(janela->isVisible(), 10000);
        auto* lista = janela->findChild<QListWidget*>(QStringLiteral("lstwAcoesEmbarcadas"));
        QCOMPARE(lista->count(), c.layoutsQb900.at(0).acoes.size());
        auto* status = janela->findChild<QLabel*>(QStringLiteral("lblStatusEmbarqueAcoesYmr"));
        QVERIFY(status->text().contains(QStringLiteral("2024-03-10 12:00:00")));
        janela->close();
    }

    // The list answer rebuilds the layouts; a key answer replaces one layout's keys.
    void cacheWrp8()
    {
        testservice::CadastrosTeclado& c = s->teclados();
        QVERIFY(c.wrp8.size() >= 2);
        QObject cadastro;
        auto contar = [this](const QString& sql) {
            QSqlQuery q(s->conf.getBd()->getDb());
            return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
        };
        QSignalSpy lista(s->w->getComandos(), &comandos::getLayoutWrp8Ok);
        s->principal()->getLayoutWrp8(&cadastro);
        QVERIFY(lista.wait(10000));
        QCOMPARE(s->conf.getLayoutMacroWrp8().size(), c.wrp8.size());

        QSignalSpy teclas(s->w->getComandos(), qOverload<uint16_t, QStringList, QStringList, QStringList, QStringList>(
                                                   &comandos::getDetalhesLayoutWrp8Ok));
        for (int i = 0; i < 2; ++i) {
            s->principal()->getDetalhesLayoutWrp8(&cadastro, c.wrp8.at(i).oid, c.wrp8.at(i).nome);
            QVERIFY(teclas.wait(10000));
        }
        const QList<QStringList> primeiras = s->conf.getDetalheMacroWrp8(int(c.wrp8.at(0).oid));
        QCOMPARE(primeiras.size(), c.wrp8.at(0).teclas.size());
        QCOMPARE(primeiras.first().at(0), QString::number(c.wrp8.at(0).teclas.first().tecla));
        QCOMPARE(s->conf.getDetalheMacroWrp8(int(c.wrp8.at(1).oid)).size(), c.wrp8.at(1).teclas.size());
        // Asked again, the keys of the first layout are replaced, not added.
        s->principal()->getDetalhesLayoutWrp8(&cadastro, c.wrp8.at(0).oid, c.wrp8.at(0).nome);
        QVERIFY(teclas.wait(10000));
        QCOMPARE(s->conf.getDetalheMacroWrp8(int(c.wrp8.at(0).oid)).size(), c.wrp8.at(0).teclas.size());
        QCOMPARE(s->conf.getDetalheMacroWrp8(int(c.wrp8.at(1).oid)).size(), c.wrp8.at(1).teclas.size());

        // A list answer keeps the keys of the layouts it lists; one it no longer lists goes
        // with its keys.
        const testservice::LayoutWrp8 retirado = c.wrp8.takeAt(1);
        s->principal()->getLayoutWrp8(&cadastro);
        QVERIFY(lista.wait(10000));
        QCOMPARE(s->conf.getDetalheMacroWrp8(int(c.wrp8.at(0).oid)).size(), c.wrp8.at(0).teclas.size());
        QCOMPARE(s->conf.getDetalheMacroWrp8(int(retirado.oid)).size(), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from macros_detalhe_Wrp8")), c.wrp8.at(0).teclas.size());
        QCOMPARE(s->conf.getLayoutMacroWrp8().size(), c.wrp8.size());
        c.wrp8.insert(1, retirado);
    }

    void layoutAtualWrp8()
    {
        testservice::CadastrosTeclado& c = s->teclados();
        c.embarcadoWrp8.insert(veiculo, c.wrp8.at(0).oid);
        int linhas = -1;
        QString primeira;
        s->caixas.aoAbrir([&](QDialog* d) {
            auto* tabela = d->findChild<QTableWidget*>(QStringLiteral("tblMacros"));
            QVERIFY(tabela);
            linhas = tabela->rowCount();
            primeira = tabela->item(0, 0)->text();
            botao(d, "Fechar")->click();
        });
        s->principal()->getLayoutAtualWrp8(s->monitor(), veiculo);
        QVERIFY(s->caixas.esperar(1, 10000));
        QCOMPARE(s->caixas.ultima().classe, QStringLiteral("frmLayoutAtualWrp8"));
        QCOMPARE(linhas, c.wrp8.at(0).teclas.size());
        QCOMPARE(primeira, QStringLiteral("F%1").arg(c.wrp8.at(0).teclas.first().tecla - 1));
    }

    // An image for the monitor is kept, 131 goes out, and the vehicle window opens on its image.
    void ultimaImagem()
    {
        uint32_t comCamera = 0;
        for (const testservice::VeiculoFrota& v : s->servico.frota().veiculos)
            if (v.veioid % 4 != 0) {
                comCamera = v.veioid;
                break;
            }
        QVERIFY(comCamera);
        frmVeiculo* janela = s->w->getJanelaVeiculo();
        janela->hide();

        // For another requester (the image report): nothing kept, nothing asked, nothing shown.
        QSignalSpy imagem(s->w->getComandos(), &comandos::getUltimaImagemOk);
        QObject relatorio;
        s->principal()->getUltimaImagem(&relatorio, comCamera, 0);
        QVERIFY(imagem.wait(10000));
        QVERIFY(s->conf.getVeiImagem(comCamera).isNull());
        QVERIFY(s->servico.quadros('C', 131).isEmpty());
        QVERIFY(!janela->isVisible());

        bool abrirImagemAoPedir = false;
        QMetaObject::Connection c = connect(&s->conf, &cliConf::sigGetDispositivosInibidos, this,
                                            [&] { abrirImagemAoPedir = janela->getAbrirImagem(); });
        s->principal()->getUltimaImagem(s->monitor(), comCamera, 0);
        testservice::Quadro inibidos;
        QVERIFY(s->servico.esperarQuadro('C', 131, 10000, &inibidos));
        disconnect(c);
        QCOMPARE(inibidos.bloco.lerU32(0), comCamera);
        QVERIFY(abrirImagemAoPedir);
        QTRY_VERIFY_WITH_TIMEOUT(janela->isVisible(), 10000);
        QCOMPARE(janela->getVeioid(), comCamera);
        QVERIFY(!janela->getAbrirImagem());
        QCOMPARE(s->conf.getVeiImagem(comCamera).size(), QSize(16, 16));
        QVERIFY(!s->conf.getVeiImagemData(comCamera).isEmpty());
        janela->hide();
    }
};

QTEST_MAIN(tst_janelasrespostas)
#include "tst_janelasrespostas.moc"
