// Every entry of the main window chosen in turn after a login against the test service: the
// menu bar with its submenus, the toolbars, the toolbar-area menu, the map dock's toolbar and
// context menus, and the vehicle menu of the monitor table for each kind of vehicle. An entry
// must open a window, show a box, switch a state or be disabled; the few whose effect is
// another are listed below with the reason and what they do instead. What each box says is
// logged, and a warning or error box fails the entry unless it is listed as expected.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>

#include <functional>
#include <memory>

#include "admin/frmcancelarcomando.h"
#include "commands/smenudefuncoes.h"
#include "frota.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "map/smapa.h"
#include "map/smenumapa.h"
#include "monitor/tabelamonitor.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "state/cliconf.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("pw-entradas");
// Vehicle of the Vorlak Caminhoneiro family, which the command fleet lacks.
const quint32 CAMINHONEIRO = 9101;
// How long an entry has to show its effect: the service answers on loopback.
const int ESPERA_MS = 5000;

const QString MENU_VEICULO = QStringLiteral("Monitor/Menu do veículo");
const QString MAPA = QStringLiteral("Mapa do monitor");

// Boxes are answered with their negative button (the helper alone would press the default
// one, "&Sim" of a command or of the exit question): no command goes out, "&Sair" and the
// logoff of "&Login" leave the session as it is.
class RecusaPadrao : public QObject
{
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Show)
            return false;
        auto* caixa = qobject_cast<QMessageBox*>(objeto);
        if (!caixa || caixa->escapeButton())
            return false;
        for (QMessageBox::ButtonRole papel : {QMessageBox::RejectRole, QMessageBox::NoRole})
            for (QAbstractButton* b : caixa->buttons())
                if (caixa->buttonRole(b) == papel) {
                    caixa->setEscapeButton(b);
                    return false;
                }
        return false;
    }
};

// Windows a person sees: menus and tooltips left out.
QList<QWidget*> janelasVisiveis()
{
    QList<QWidget*> r;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && !qobject_cast<QMenu*>(t) && t->windowType() != Qt::ToolTip
            && t->windowType() != Qt::Popup)
            r << t;
    return r;
}

// A warning or critical box: something went wrong or could not be done.
bool deErro(const ModalBoxes::Caixa& c)
{
    return c.icone == QMessageBox::Warning || c.icone == QMessageBox::Critical;
}

// What a box says, or which dialog opened.
QString descrever(const ModalBoxes::Caixa& c)
{
    if (!c.classe.contains(QLatin1String("MessageBox")))
        return QStringLiteral("diálogo \"%1\"").arg(c.titulo);
    QString tipo = QStringLiteral("caixa");
    switch (c.icone) {
    case QMessageBox::Information: tipo = QStringLiteral("caixa de informação"); break;
    case QMessageBox::Warning: tipo = QStringLiteral("caixa de aviso"); break;
    case QMessageBox::Critical: tipo = QStringLiteral("caixa de erro"); break;
    case QMessageBox::Question: tipo = QStringLiteral("pergunta"); break;
    default: break;
    }
    return QStringLiteral("%1 \"%2\": \"%3\"").arg(tipo, c.titulo, c.texto.simplified());
}

QStringList nomes(const QList<QWidget*>& janelas)
{
    QStringList r;
    for (QWidget* j : janelas)
        r << QString::fromLatin1(j->metaObject()->className()) + QStringLiteral(" \"") + j->windowTitle()
                 + QLatin1Char('"');
    return r;
}

struct Entrada
{
    // Fixed entries: the action, and the menus it is reached through.
    QPointer<QAction> acao;
    QList<QPointer<QMenu>> menus;
    // Entries of a context menu built on demand: the widget that gets the right click, where,
    // and the texts from the menu's top down to the entry.
    std::function<QWidget*()> alvo;
    std::function<QPoint()> ponto;
    std::function<bool()> antes;   // what the right click needs (the vehicle's row made current)
    QStringList caminho;
    quint32 veioid = 0;            // the vehicle whose menu it is
    bool desabilitada = false;     // as the menu was built
};

// A listed entry: its effect is none of a window, a box or a switched state, or it needs
// something to work on first.
struct Excecao
{
    QString motivo;
    std::function<void()> preparo;                      // what the entry works on
    std::function<std::function<bool()>()> observar;    // taken before the entry: has its effect come?
};

// A warning or error box that an entry is expected to show here: how its text starts, and why.
struct ErroEsperado
{
    QString inicio;
    QString motivo;
};

} // namespace

class tst_todasasentradas : public QObject
{
    Q_OBJECT

    QTemporaryDir semProgramas;
    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    RecusaPadrao recusa;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    QHash<QString, Entrada> entradas;
    QStringList ordem;   // the entries' paths, menu bar first
    QHash<QString, Excecao> excecoes;
    QHash<QString, QString> obrigatorias;   // entries that must be enabled once logged in, and why
    QHash<QString, ErroEsperado> errosEsperados;
    QGraphicsRectItem* figura = nullptr;     // a shape of the map for its shape menus
    QList<QMenu*> menusForma;                // and those menus
    quint32 veiculo = 0;                     // the vehicle of the entry being chosen

    sMapa* mapa() const { return w->getMapa(); }
    tabelaMonitor* monitor() const { return w->getTabelaMonitor(); }

    bool escolherVeiculo(quint32 veioid)
    {
        const int alvo = monitor()->linhaDoVeiculo(veioid);
        for (int v = 0; alvo >= 0 && v < monitor()->model()->rowCount(); ++v) {
            monitor()->setCurrentIndex(monitor()->model()->index(v, 0));
            if (monitor()->currentRow() == alvo)
                return true;
        }
        return false;
    }

    // Anything the entry asked the service before this has been answered when it returns. The
    // pending-commands window shows every answer to its request: it is hidden again.
    bool barreira()
    {
        auto* pendentes = w->findChild<frmCancelarComando*>();
        const bool visivel = pendentes && pendentes->isVisible();
        QObject marca;
        bool respondida = false;
        connect(w->getComandos(), &comandos::getComandosPendentesOk, &marca, [&](uint16_t ticket) {
            if (conf.getComando(ticket).solicitante == &marca)
                respondida = true;
        });
        w->getTcpPrincipal()->getComandosPendentes(&marca, 0);
        if (!QTest::qWaitFor([&] { return respondida; }, 10000))
            return false;
        if (pendentes && !visivel)
            pendentes->hide();
        return true;
    }

    // Opens the widget's context menu as a right click does and chooses the entry by its path,
    // submenu by submenu, with the keyboard. Empty on success, else what stopped it.
    QString escolherNoMenu(QWidget* alvo, const QPoint& p, const QStringList& caminho)
    {
        QString falha = QStringLiteral("o menu não abriu");
        int nivel = 0;
        QTimer passo;
        passo.setInterval(5);
        connect(&passo, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* escolhida = nullptr;
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator() && a->text() == caminho.value(nivel))
                    escolhida = a;
            if (!escolhida || !escolhida->isEnabled()) {
                passo.stop();
                falha = escolhida ? QStringLiteral("\"%1\" desabilitada").arg(caminho.value(nivel))
                                  : QStringLiteral("\"%1\" não está no menu").arg(caminho.value(nivel));
                while (QWidget* aberto = QApplication::activePopupWidget())
                    aberto->close();
                return;
            }
            menu->setActiveAction(escolhida);
            if (escolhida->menu() && nivel + 1 < caminho.size()) {
                ++nivel;   // the submenu is open now; the next look goes into it
                return;
            }
            passo.stop();
            falha.clear();
            QTest::keyClick(menu, Qt::Key_Return);
        });
        passo.start();
        QContextMenuEvent evento(QContextMenuEvent::Mouse, p, alvo->mapToGlobal(p));
        QCoreApplication::sendEvent(alvo, &evento);
        passo.stop();
        return falha;
    }

    // --- collecting the entries ---

    void acrescentarFixa(const QString& caminho, QAction* a, const QList<QPointer<QMenu>>& menus)
    {
        for (const Entrada& e : qAsConst(entradas))
            if (e.acao == a)
                return;   // a toolbar button of an entry already in a menu
        if (entradas.contains(caminho))
            return;
        Entrada e;
        e.acao = a;
        e.menus = menus;
        entradas.insert(caminho, e);
        ordem << caminho;
    }

    void percorrerMenu(QMenu* menu, const QString& prefixo, QList<QPointer<QMenu>> menus)
    {
        emit menu->aboutToShow();   // as when it opens: some menus hide what does not apply
        menus << menu;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QString caminho = prefixo + QLatin1Char('/') + a->text();
            if (a->menu())
                percorrerMenu(a->menu(), caminho, menus);
            else
                acrescentarFixa(caminho, a, menus);
        }
    }

    void percorrerBarra(QToolBar* barra, const QString& prefixo)
    {
        for (QAction* a : barra->actions())
            if (!a->isSeparator() && a->isVisible() && !qobject_cast<QWidgetAction*>(a))
                acrescentarFixa(prefixo + QLatin1Char('/') + a->text(), a, {});
    }

    // The entries of a menu built on demand, with their paths from its top.
    static void percorrerSobDemanda(QMenu* menu, const QStringList& acima, bool desabilitado,
                                    QList<std::pair<QStringList, bool>>& r)
    {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QStringList caminho = acima + QStringList{a->text()};
            const bool fora = desabilitado || !a->isEnabled();
            if (a->menu())
                percorrerSobDemanda(a->menu(), caminho, fora, r);
            else
                r.append({caminho, fora});
        }
    }

    void coletarMenuVeiculo()
    {
        QList<quint32> veiculos;
        for (const testservice::VeiculoFrota& v : servico.frota().veiculos)
            if (v.veioid >= 9001)
                veiculos << v.veioid;
        bool cabecalho = false;
        for (quint32 veioid : veiculos) {
            sMenuDeFuncoes* menu = monitor()->montarMenuFuncoes(veioid);
            QList<std::pair<QStringList, bool>> itens;
            percorrerSobDemanda(menu, {}, false, itens);
            for (const auto& [caminho, fora] : itens) {
                // The heading is the plate: one row for all vehicles.
                const bool titulo = caminho.size() == 1 && caminho.first() == menu->title();
                if (titulo && cabecalho)
                    continue;
                const QString nome = MENU_VEICULO + QLatin1Char('/')
                                     + (titulo ? QStringLiteral("(placa)") : caminho.join(QLatin1Char('/')));
                if (entradas.contains(nome))
                    continue;
                cabecalho = cabecalho || titulo;
                Entrada e;
                e.alvo = [this] { return monitor()->viewport(); };
                e.ponto = [this, veioid] {
                    const int linha = monitor()->linhaDoVeiculo(veioid);
                    return monitor()->visualRect(monitor()->model()->index(linha, 0)).center();
                };
                e.antes = [this, veioid] { return escolherVeiculo(veioid); };
                e.caminho = caminho;
                e.veioid = veioid;
                e.desabilitada = fora;
                entradas.insert(nome, e);
                ordem << nome;
            }
        }
    }

    // A point of the map's view with no shape under it.
    QPoint pontoVazio() const
    {
        graphicsViewMapa* v = mapa()->getView();
        for (int y = 40; y < v->viewport()->height(); y += 17)
            for (int x = 40; x < v->viewport()->width(); x += 17)
                if (!v->itemAt(QPoint(x, y)) && QPoint(x, y) != v->viewport()->rect().center())
                    return {x, y};
        return {};
    }

    void coletarMenusMapa()
    {
        // The empty map's menu, through a right click on the view.
        sMenuMapa modelo(QString(), mapa(), QPoint(), nullptr);
        for (QAction* a : modelo.actions()) {
            Entrada e;
            e.alvo = [this] { return mapa()->getView()->viewport(); };
            e.ponto = [this] { return pontoVazio(); };
            e.caminho = QStringList{a->text()};
            const QString nome = MAPA + QStringLiteral("/Menu do mapa/") + a->text();
            entradas.insert(nome, e);
            ordem << nome;
        }
        // The shape menus, built as the view builds them for the shape under the click.
        figura = mapa()->getCena()->addRect(QRectF(0, 0, 10, 10));
        const std::pair<const char*, std::function<QMenu*()>> formas[] = {
            {"Menu do ponto de referência", [this] { return new sMenuPontoReferencia(QString(), figura, nullptr); }},
            {"Menu da área", [this] { return new sMenuArea(QString(), figura, nullptr); }},
            {"Menu da área YMR", [this] { return new sMenuAreaYmr(QString(), figura, nullptr); }},
        };
        for (const auto& [titulo, construir] : formas) {
            QMenu* menu = construir();
            menusForma << menu;
            for (QAction* a : menu->actions()) {
                const QString nome = MAPA + QLatin1Char('/') + QString::fromUtf8(titulo) + QLatin1Char('/') + a->text();
                Entrada e;
                e.acao = a;
                entradas.insert(nome, e);
                ordem << nome;
            }
        }
    }

    void coletar()
    {
        for (QAction* a : w->menuBar()->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            if (a->menu())
                percorrerMenu(a->menu(), a->text(), {});
            else
                acrescentarFixa(a->text(), a, {});
        }
        for (QToolBar* barra : w->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
            percorrerBarra(barra, QStringLiteral("Barra ") + barra->windowTitle());
        std::unique_ptr<QMenu> barras(w->createPopupMenu());
        for (QAction* a : barras->actions())
            if (!a->isSeparator())
                acrescentarFixa(QStringLiteral("Menu das barras/") + a->text(), a, {});
        percorrerBarra(mapa()->getBarraFerramentas(), MAPA);
        coletarMenusMapa();
        coletarMenuVeiculo();
    }

    // --- the listed entries ---

    void definirExcecoes()
    {
        const auto mudouZoom = [this] {
            const uint64_t z = mapa()->getServidorAtual()->Z;
            return std::function<bool()>([this, z] { return mapa()->getServidorAtual()->Z != z; });
        };
        const auto zoomMedio = [this] { mapa()->setZoom(3); };
        excecoes.insert(MAPA + QStringLiteral("/Aproximar"),
                        {QStringLiteral("aproxima o mapa: a largura do quadro diminui"), zoomMedio, mudouZoom});
        excecoes.insert(MAPA + QStringLiteral("/Afastar"),
                        {QStringLiteral("afasta o mapa: a largura do quadro aumenta"), zoomMedio, mudouZoom});
        excecoes.insert(MAPA + QStringLiteral("/Menu do mapa/Centralizar"),
                        {QStringLiteral("o ponto clicado passa a ser o centro do mapa"), nullptr, [this] {
                             const double cx = mapa()->getServidorAtual()->CX;
                             const double cy = mapa()->getServidorAtual()->CY;
                             return std::function<bool()>([this, cx, cy] {
                                 return mapa()->getServidorAtual()->CX != cx || mapa()->getServidorAtual()->CY != cy;
                             });
                         }});
        for (const char* forma : {"Menu do ponto de referência", "Menu da área", "Menu da área YMR"})
            excecoes.insert(MAPA + QLatin1Char('/') + QString::fromUtf8(forma) + QStringLiteral("/Ocultar"),
                            {QStringLiteral("oculta a figura em que o menu foi aberto"),
                             [this] { figura->setVisible(true); },
                             [this] { return std::function<bool()>([this] { return !figura->isVisible(); }); }});
        // Acting on a route being drawn: with none they have nothing to work on.
        const auto desenhandoRota = [this] {
            if (!mapa()->actDesenharRota->isChecked())
                mapa()->actDesenharRota->trigger();
        };
        excecoes.insert(MAPA + QStringLiteral("/Insere um novo ponto na rota"),
                        {QStringLiteral("acrescenta um ponto à rota em desenho"), desenhandoRota, [this] {
                             const void* ultimo = mapa()->getUltimoPontoRota();
                             return std::function<bool()>(
                                 [this, ultimo] { return mapa()->getUltimoPontoRota() != ultimo; });
                         }});
        excecoes.insert(MAPA + QStringLiteral("/Salvar"),
                        {QStringLiteral("salva a rota em desenho (pede o nome)"), desenhandoRota, nullptr});
        // Sent at once, with no question: the service's acceptance goes to the system messages.
        const auto aceito = [this](int codigo) {
            return [this, codigo] {
                const int pedidos = servico.quadros('C', codigo).size();
                const int linhas = w->getPainelMensagens().count(QStringLiteral("Comando aceito pelo servidor:"));
                return std::function<bool()>([this, codigo, pedidos, linhas] {
                    return servico.quadros('C', codigo).size() > pedidos
                           && w->getPainelMensagens().count(QStringLiteral("Comando aceito pelo servidor:")) > linhas;
                });
            };
        };
        const QString semPergunta = QStringLiteral("pedido enviado sem pergunta; o aceite vai para as mensagens do sistema");
        const std::pair<const char*, int> pedidos[] = {
            {"Comandos/Requisitar posição", 7},
            {"Comandos/Ativar análise de referência", 76},
            {"Comandos/Desativar análise de referência", 77},
            {"Comandos/Pausa automática/Ativar pausa automática", 424},
            {"Comandos/Pausa automática/Desativar pausa automática", 424},
        };
        for (const auto& [caminho, codigo] : pedidos)
            excecoes.insert(MENU_VEICULO + QLatin1Char('/') + QString::fromUtf8(caminho),
                            {semPergunta, nullptr, aceito(codigo)});
        // The docked map centres on the vehicle and the monitor keeps its row alone.
        excecoes.insert(
            MENU_VEICULO + QStringLiteral("/Ver posição no mapa"),
            {QStringLiteral("centra o mapa do monitor no veículo e filtra o monitor pela placa"),
             [this] {
                 const dadosVeiculo_posicao p = conf.getVeiculo_posicao(veiculo);
                 mapa()->getServidorAtual()->CX = p.getVeiplongitude() + 1.0;
                 mapa()->getServidorAtual()->CY = p.getVeiplatitude() + 1.0;
             },
             [this] {
                 return std::function<bool()>([this] {
                     const dadosVeiculo_posicao p = conf.getVeiculo_posicao(veiculo);
                     const int linha = monitor()->linhaDoVeiculo(veiculo);
                     int mostradas = 0;
                     for (int r = 0; r < monitor()->rowCount(); ++r)
                         mostradas += monitor()->isRowHidden(r) ? 0 : 1;
                     return mapa()->getServidorAtual()->CX == p.getVeiplongitude()
                            && mapa()->getServidorAtual()->CY == p.getVeiplatitude() && !monitor()->isRowHidden(linha)
                            && mostradas == 1;
                 });
             }});
        excecoes.insert(MENU_VEICULO + QStringLiteral("/(placa)"),
                        {QStringLiteral("o cabeçalho nomeia o veículo; escolhê-lo só fecha o menu"), nullptr,
                         [] { return std::function<bool()>([] { return true; }); }});

        // The test's PATH holds no program at all, so nothing can open what these entries hand over.
        const ErroEsperado semNavegador{QStringLiteral("Não foi possível abrir o Chat-Online."),
                                        QStringLiteral("nenhum navegador no PATH do teste")};
        errosEsperados.insert(QStringLiteral("Chat-Online"), semNavegador);
        errosEsperados.insert(MENU_VEICULO + QStringLiteral("/Chat-Online"), semNavegador);
        errosEsperados.insert(QString::fromUtf8("&Ferramentas/&Ver ve\u00ed\u00adculos no Google Earth"),
                              {QStringLiteral("Não foi possível abrir as posições dos veículos no Google Earth."),
                               QStringLiteral("nenhum programa que abra .kml no PATH do teste")});

        const QString mapaLogado = QStringLiteral("o mapa oferece os seus cadastros");
        for (const char* t : {"&Cadastro de Pontos de referências", "&Cadastro de Áreas", "&Cadastro de Áreas YMR",
                              "&Cadastro de Rotas"})
            obrigatorias.insert(MAPA + QLatin1Char('/') + QString::fromUtf8(t), mapaLogado);
        const QString fimLogin = QStringLiteral("habilitada ao fim do login");
        for (const char* t : {"&Ferramentas/&Janela de mapa", "&Ferramentas/&Ver ve\u00ed\u00adculos no Google Earth",
                              "&Cadastro/&Logins", "&Cadastro/&Alterar senha", "&Cadastro/&Vínculo Motoristas Grupo"})
            obrigatorias.insert(QString::fromUtf8(t), fimLogin);
    }

    // --- state before and after an entry ---

    struct Estado
    {
        QList<QWidget*> janelas;
        QList<std::pair<QPointer<QAction>, bool>> marcadas;
    };

    Estado estado() const
    {
        Estado e;
        e.janelas = janelasVisiveis();
        for (QAction* a : w->findChildren<QAction*>())
            if (a->isCheckable())
                e.marcadas.append({a, a->isChecked()});
        return e;
    }

    // What the entry did: a new window, a box or a switched state; empty when nothing.
    QString efeito(const Estado& antes, QAction* propria) const
    {
        if (caixas.quantidade() > 0) {
            QStringList ditas;
            for (const ModalBoxes::Caixa& c : caixas.caixas())
                ditas << descrever(c);
            return ditas.join(QStringLiteral("; "));
        }
        for (QWidget* j : janelasVisiveis())
            if (!antes.janelas.contains(j))
                return QStringLiteral("janela \"%1\"").arg(j->windowTitle());
        for (const auto& [a, marcada] : antes.marcadas)
            if (a && a->isChecked() != marcada)
                return a == propria ? QStringLiteral("alternância") : QStringLiteral("modo \"%1\"").arg(a->text());
        return QString();
    }

    // Back to the state before the entry: new windows closed, switches set back.
    void restaurar(const Estado& antes)
    {
        for (int volta = 0; volta < 3; ++volta)
            for (const auto& [a, marcada] : antes.marcadas)
                if (a && a->isEnabled() && a->isChecked() != marcada)
                    a->trigger();
        for (int volta = 0; volta < 3; ++volta)
            for (QWidget* j : janelasVisiveis())
                if (!antes.janelas.contains(j)) {
                    j->close();
                    if (j->isVisible())
                        j->hide();
                }
        monitor()->removerFiltro();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        // Outside programs (browser, globe viewer, chat) cannot start: nothing is found.
        QVERIFY(semProgramas.isValid());
        qputenv("PATH", semProgramas.path().toLocal8Bit());
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        qApp->installEventFilter(&recusa);

        testservice::ParametrosFrota p;
        p.veiculos = 20;
        p.semente = 70;
        testservice::Frota frota = testservice::Frota::gerar(p);
        testservice::acrescentarFrotaComandos(frota);
        testservice::VeiculoFrota caminhoneiro = frota.veiculos.last();
        caminhoneiro.veioid = CAMINHONEIRO;
        caminhoneiro.veiplaca = QStringLiteral("CAM%1").arg(CAMINHONEIRO);
        caminhoneiro.veiEquipModelo = 22;
        caminhoneiro.veiEquipClasse = 116;
        frota.veiculos.append(caminhoneiro);
        testservice::PosicaoFrota posicao = frota.posicoes.last();
        posicao.veipveioid = CAMINHONEIRO;
        frota.posicoes.append(posicao);
        servico.setFrota(frota);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());

        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), LOGIN);
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QVERIFY(!fimLogin.isEmpty() || fimLogin.wait(20000));
        QVERIFY(barreira());
        // Every permission bit, a customer login, the chat allowed: every entry is offered.
        QCOMPARE(conf.permissaoVisualizacao, ~uint64_t(0));
        QVERIFY(!conf.isLoginGerenciadora());
        QVERIFY(escolherVeiculo(9001));
        coletar();
        definirExcecoes();
        caixas.limpar();
    }

    void cleanupTestCase()
    {
        qDeleteAll(menusForma);
        menusForma.clear();
        w.reset();
        qApp->removeEventFilter(&recusa);
    }

    // Each listed entry is one the walk meets.
    void listadas()
    {
        QStringList ausentes;
        for (const QString& c : excecoes.keys() + obrigatorias.keys() + errosEsperados.keys())
            if (!entradas.contains(c))
                ausentes << c;
        QCOMPARE(ausentes, QStringList());
    }

    void entrada_data()
    {
        QTest::addColumn<QString>("caminho");
        for (const QString& c : qAsConst(ordem))
            QTest::newRow(c.toUtf8().constData()) << c;
    }

    void entrada()
    {
        QFETCH(QString, caminho);
        const Entrada e = entradas.value(caminho);
        const Excecao excecao = excecoes.value(caminho);
        QVERIFY(w->isVisible());
        QCOMPARE(nomes(janelasVisiveis()).join(QStringLiteral(", ")), nomes({w.get()}).join(QStringLiteral(", ")));

        veiculo = e.veioid;
        const Estado inicial = estado();
        if (excecao.preparo)
            excecao.preparo();
        if (e.antes)
            QVERIFY(e.antes());

        bool desabilitada = e.desabilitada;
        if (e.acao) {
            desabilitada = desabilitada || !e.acao->isEnabled();
            for (const QPointer<QMenu>& m : e.menus)
                desabilitada = desabilitada || !m || !m->menuAction()->isEnabled();
        }
        if (desabilitada) {
            restaurar(inicial);
            qInfo("desabilitada");
            QVERIFY2(!obrigatorias.contains(caminho), qPrintable(QStringLiteral("desabilitada, mas ")
                                                                 + obrigatorias.value(caminho)));
            return;
        }

        caixas.limpar();
        const Estado antes = estado();
        const std::function<bool()> propria = excecao.observar ? excecao.observar() : nullptr;
        QString falha;
        if (e.acao)
            e.acao->trigger();
        else
            falha = escolherNoMenu(e.alvo(), e.ponto(), e.caminho);
        QString visto;
        const bool ok = falha.isEmpty() && QTest::qWaitFor([&] {
                            visto = efeito(antes, e.acao);
                            return !visto.isEmpty() || (propria && propria());
                        }, ESPERA_MS);
        QVERIFY(barreira());
        // Every box, including those the answers brought while waiting.
        const QList<ModalBoxes::Caixa> vistas = caixas.caixas();
        restaurar(inicial);
        caixas.limpar();
        qInfo("efeito: %s", qPrintable(!visto.isEmpty() ? visto : ok ? excecao.motivo : QStringLiteral("nenhum")));
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
        const ErroEsperado esperado = errosEsperados.value(caminho);
        QStringList erros;
        for (const ModalBoxes::Caixa& c : vistas)
            if (deErro(c) && (esperado.inicio.isEmpty() || !c.texto.startsWith(esperado.inicio)))
                erros << descrever(c);
        QVERIFY2(erros.isEmpty(),
                 qPrintable(QStringLiteral("caixa de erro não esperada: ") + erros.join(QStringLiteral("; "))));
        if (!esperado.inicio.isEmpty())
            qInfo("esperada: %s", qPrintable(esperado.motivo));
        QVERIFY2(ok, "nenhum efeito: nem janela, nem caixa, nem alternância");
    }
};

QTEST_MAIN(tst_todasasentradas)
#include "tst_todasasentradas.moc"
