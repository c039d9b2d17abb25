// Preloaded into the qandu program by process tests (LD_PRELOAD): plays the operator.
// The first login dialog is filled with the password of QANDU_AUTOPILOTO_SENHA and
// confirmed; any later one is cancelled and the main window closed. Every message box is
// answered with its default button. Once the file named by QANDU_AUTOPILOTO_SAIR_ARQUIVO
// exists, the main window is closed (the exit question takes its default, "Sim"). Each step
// is written to the standard error as a line beginning with "autopiloto:".
//
// With QANDU_AUTOPILOTO_ACAO the main window's action of that text (accelerator marks left
// out) is triggered once, when the login has ended ("acao T text"); with
// QANDU_AUTOPILOTO_MONITOR=1 the updates reaching the monitor table's model are told as in the
// soak ("monitor T N"). Once the exit was asked, the answer to the exit question is told just
// before it is given ("resposta T text"). T: milliseconds since the epoch.
//
// With QANDU_AUTOPILOTO_SOAK=1 the operator stays instead for QANDU_AUTOPILOTO_SOAK_MS
// milliseconds (see "Ensaio" below), then closes the main window.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <iterator>
#include <functional>

namespace {

void relatar(const QString& texto)
{
    std::fprintf(stderr, "autopiloto: %s\n", texto.toUtf8().constData());
    std::fflush(stderr);
}

QPointer<QWidget> tratado;
int logins = 0;

void fecharJanelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("frmMain") && w->isVisible())
            QTimer::singleShot(0, w, [w] { w->close(); });
}

bool saidaPedida = false;

void olharSaida()
{
    if (saidaPedida)
        return;
    const QString arquivo = qEnvironmentVariable("QANDU_AUTOPILOTO_SAIR_ARQUIVO");
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    saidaPedida = true;
    relatar(QStringLiteral("sair"));
    fecharJanelaPrincipal();
}

void olharAcaoEMonitor();

void olhar()
{
    olharSaida();
    olharAcaoEMonitor();
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == tratado || !modal->isVisible())
        return;
    tratado = modal;
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
        relatar(QStringLiteral("caixa ") + caixa->text().simplified());
        QPointer<QMessageBox> alvo(caixa);
        QTimer::singleShot(0, caixa, [alvo] {
            if (!alvo)
                return;
            QAbstractButton* b = alvo->defaultButton();
            if (saidaPedida)
                relatar(QStringLiteral("resposta %1 %2")
                            .arg(QDateTime::currentMSecsSinceEpoch())
                            .arg(b ? b->text() : QString()));
            if (b)
                b->click();
            else
                alvo->done(0);
        });
        return;
    }
    auto* dialogo = qobject_cast<QDialog*>(modal);
    if (!dialogo || !dialogo->inherits("frmLogin"))
        return;
    ++logins;
    relatar(QStringLiteral("login %1 locale=%2").arg(logins).arg(QLocale().name()));
    if (logins > 1) {
        QTimer::singleShot(0, dialogo, [dialogo] {
            dialogo->reject();
            fecharJanelaPrincipal();
        });
        return;
    }
    if (auto* senha = dialogo->findChild<QLineEdit*>(QStringLiteral("txtSenha")))
        senha->setText(qEnvironmentVariable("QANDU_AUTOPILOTO_SENHA"));
    // Accepted from a timer of its own: the login runs inside it.
    QTimer::singleShot(0, dialogo, [dialogo] { dialogo->accept(); });
}

// --- Ensaio: a long run against a service that damages frames ---
// Every login dialog is filled and confirmed, and a login that ends (a connection lost) is
// started again from the "Login" action. While logged in, a register, a report and a
// vehicle window are opened in turn, one each PASSO_MS, and closed at the next step; a
// modal dialog is rejected after VIDA_MODAL_MS. The updates reaching the monitor table's
// model are counted. Lines, times in milliseconds since the epoch (the clock the test
// service writes its events log with): "logado T", "deslogado T", "monitor T N" (T: the
// last update counted, N: updates so far), "abrir T ..." ("abrir T veículo linha ROW VEIOID
// PLATE" for a vehicle window), "janela T class title" (a window
// come up), "veículo aberto T PLACA ESPERA" (the vehicle window shows a plate asked for,
// ESPERA ms after it was asked), "fechar T ...", "logar de novo T", "sair T".
// Alarms: the monitor's alert count of each vehicle is read every tick while logged in, and
// that of a row each time the model tells it changed; "alarmes base T" when the counts of a
// session are first taken, then "alarme T VEIOID N" when a vehicle's count rose by N.
// The link indicator of the main window ("indicadorEnlace"), reached by name through the
// meta-object system: "indicador encontrado T CLASSE" or "indicador ausente", then "enlace T
// CONEXAO ESTADO NOME" at each change of a connection's state (0 principal, 1 events) and
// "descartados T N" when its count of dropped events changes.
// The message panel of the main window (the dock "dockMensagensSistema"): each line that
// comes up in it, other than the live events' own messages, is told once, oldest first, as
// "painel T TEXT" (TEXT on one line). A line that tells a request given up ("Sem resposta
// do serviço para" or "Resposta danificada do serviço para") accounts for the oldest
// vehicle window asked for of the vehicle whose plate it names in parentheses, looked up on
// the monitor when the line comes (a vehicle window's request that names none: a vehicle
// without a plate), told as "desistência de veículo T VEIOID PLATE" (the plate it was asked
// by); a window shown accounts for the asks of the vehicle its title names the same way. A
// session lost accounts for every one asked before. Once the run's time is up no window is opened any more, and
// the exit waits, at most QANDU_AUTOPILOTO_SOAK_ESPERA_MS (default 75000), until every
// vehicle window asked for is accounted for ("aguardando veículos T N" while it waits).

const qint64 PASSO_MS = 1000;
const int VIDA_MODAL_MS = 800;
const qint64 RELATO_MS = 500;
const qint64 FOLGA_LOGIN_MS = 1500;    // after a login, before the first window
const qint64 ESPERA_RELOGIN_MS = 3000; // logged out and idle this long: log in again
const int LINHAS_VEICULO = 50;         // vehicle windows come from the first rows
const char* const MARCA = "autopilotoTratado";
// The monitor model's columns: the plate (the vehicle's id under Qt::UserRole) and the
// count of alerts. Neither is one of the cells a row writes only when first read, so
// reading them makes the program do no work it would not do.
const int COLUNA_PLACA = 1;
const int COLUNA_ALERTAS = 25;
const qint64 PROCURA_INDICADOR_MS = 1000;
const qint64 ESPERA_VEICULOS_MS = 75000;     // at the end, for the vehicle windows asked
// The panel lines that tell a request given up, as the program writes them in pt_BR.
const char* const PREFIXOS_DESISTENCIA[] = {"Sem resposta do serviço para", "Resposta danificada do serviço para"};
// The request a vehicle window is opened by, as the panel names it.
const char* const PEDIDO_JANELA_VEICULO = "\"Lista de dispositivos inibidos\"";
// The live events' own messages in the panel: not told.
const char* const PREFIXOS_EVENTOS[] = {"Novo Alerta:", "Nova Ocorrência", "Atualização de Ocorrência",
                                        "Alerta de atualização de cadastro", "Alerta de remoção de cadastro",
                                        "Alerta desconhecido"};
const qint64 AUSENCIA_INDICADOR_MS = 3000;   // after the first login

// The link indicator's signal, when it has one.
class ReceptorIndicador : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    std::function<void(int, int)> aviso;
public slots:
    void mudou(int conexao, int estado)
    {
        if (aviso)
            aviso(conexao, estado);
    }
};

struct Indicador
{
    QPointer<QObject> objeto;
    QMetaMethod estado;               // int estado(int) or an enum of the same size
    QMetaMethod descartados;          // eventosDescartados()
    ReceptorIndicador* receptor = nullptr;
    int ultimo[2] = {-1, -1};
    qint64 ultimosDescartados = -1;
    bool relatadoAusente = false;
    qint64 proximaProcura = 0;
};

struct Ensaio
{
    QElapsedTimer relogio;
    qint64 duracao = 240000;
    QPointer<QMainWindow> principal;
    QPointer<QAction> acaoLogado;   // enabled only while logged in
    QPointer<QAction> acaoLogar;
    QPointer<QAbstractItemModel> modelo;
    bool logado = false;
    bool jaLogou = false;
    qint64 mudancaLogin = 0;        // relogio at the last login or logout
    qint64 ultimaTentativa = 0;
    quint64 atualizacoes = 0;
    quint64 relatadas = 0;
    qint64 ultimaAtualizacao = 0;
    qint64 proximoRelato = 0;
    qint64 proximoPasso = 0;
    int passo = 0;
    int cadastro = 0;
    int relatorio = 0;
    int veiculo = 0;
    int logins = 0;
    QList<QPointer<QWidget>> vistas; // windows open and already told
    bool saindo = false;
    bool saidaPedida = false;
    // Vehicle windows asked for and not yet shown: the row's plate and vehicle id, and when.
    struct PedidoVeiculo
    {
        QString placa;
        quint32 veioid = 0;
        qint64 desde = 0;
    };
    QList<PedidoVeiculo> veiculosPedidos;
    // The monitor the vehicles are asked from: a plate named later is looked up in it, as a
    // damaged update may have changed a vehicle's plate since it was asked for.
    QPointer<QAbstractItemView> monitor;
    // Alert counts by vehicle id, from the base of the session on.
    QHash<quint32, int> alertas;
    bool alertasBase = false;
    qint64 primeiroLogin = -1;
    Indicador indicador;
    // The message panel, and how many times each of its lines was there at the last look.
    QPointer<QTextEdit> painel;
    QHash<QString, int> linhasPainel;
    qint64 esperaVeiculos = ESPERA_VEICULOS_MS;
    qint64 fimDoTempo = -1;         // relogio when the run's time was up
    qint64 proximoAguardando = 0;
};

Ensaio ensaio;

bool emEnsaio()
{
    static const bool ligado = qEnvironmentVariableIntValue("QANDU_AUTOPILOTO_SOAK") != 0;
    return ligado;
}

qint64 agora()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void iniciarEnsaio()
{
    ensaio.relogio.start();
    bool ok = false;
    const qint64 ms = qEnvironmentVariable("QANDU_AUTOPILOTO_SOAK_MS").toLongLong(&ok);
    if (ok && ms > 0)
        ensaio.duracao = ms;
    const qint64 espera = qEnvironmentVariable("QANDU_AUTOPILOTO_SOAK_ESPERA_MS").toLongLong(&ok);
    if (ok && espera >= 0)
        ensaio.esperaVeiculos = espera;
    relatar(QStringLiteral("ensaio %1 ms").arg(ensaio.duracao));
}

QString semAtalho(QString texto)
{
    return texto.remove(QLatin1Char('&'));
}

// Leaf actions of a menu and its submenus, as the operator can choose them.
void juntarAcoes(const QMenu* menu, QList<QAction*>* acoes)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        if (a->menu())
            juntarAcoes(a->menu(), acoes);
        else
            acoes->append(a);
    }
}

QList<QAction*> acoesDoMenu(QMainWindow* w, const QString& titulo)
{
    QList<QAction*> acoes;
    for (QAction* a : w->menuBar()->actions())
        if (a->menu() && semAtalho(a->text()) == titulo)
            juntarAcoes(a->menu(), &acoes);
    return acoes;
}

QAbstractItemView* tabelaMonitor(QMainWindow* w)
{
    auto* t = w->findChild<QAbstractItemView*>(QStringLiteral("tbMonitor"));
    return t && t->inherits("tabelaMonitor") ? t : nullptr;
}

bool progressoVisivel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QProgressDialog"))
            return true;
    return false;
}

// A window the run opened (or the program showed on its own): closed at the next step.
bool janelaAberta(const QWidget* w)
{
    if (w == ensaio.principal || !w->isVisible() || w->windowModality() != Qt::NonModal)
        return false;
    const Qt::WindowType tipo = w->windowType();
    if (tipo != Qt::Window && tipo != Qt::Dialog)
        return false;
    for (const char* classe : {"frmMain", "frmLogin", "QMessageBox", "QProgressDialog", "QDockWidget", "QMenu"})
        if (w->inherits(classe))
            return false;
    return true;
}

void fecharJanelas()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (janelaAberta(w)) {
            relatar(QStringLiteral("fechar %1 %2 %3")
                        .arg(agora())
                        .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle()));
            QPointer<QWidget> alvo(w);
            QTimer::singleShot(0, w, [alvo] {
                if (alvo)
                    alvo->close();
            });
        }
}

// Each window that comes up is told once while it stays up.
void relatarJanelasNovas()
{
    for (int i = ensaio.vistas.size() - 1; i >= 0; --i)
        if (!ensaio.vistas.at(i) || !ensaio.vistas.at(i)->isVisible())
            ensaio.vistas.removeAt(i);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (janelaAberta(w) && !ensaio.vistas.contains(w)) {
            ensaio.vistas.append(w);
            relatar(QStringLiteral("janela %1 %2 %3")
                        .arg(agora())
                        .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle()));
        }
}

void disparar(QAction* acao)
{
    QPointer<QAction> alvo(acao);
    QTimer::singleShot(0, acao, [alvo] {
        if (alvo)
            alvo->trigger();
    });
}

// A double click on a row of the monitor, as the operator opens a vehicle.
bool abrirVeiculo(QMainWindow* w)
{
    QAbstractItemView* tabela = tabelaMonitor(w);
    QAbstractItemModel* m = tabela ? tabela->model() : nullptr;
    if (!m || m->rowCount() == 0)
        return false;
    const int linha = ensaio.veiculo++ % qMin(m->rowCount(), LINHAS_VEICULO);
    const QModelIndex indice = m->index(linha, 1);
    tabela->scrollTo(indice);
    const QRect r = tabela->visualRect(indice);
    if (!r.isValid())
        return false;
    relatar(QStringLiteral("abrir %1 veículo linha %2 %3 %4")
                .arg(agora())
                .arg(linha)
                .arg(indice.data(Qt::UserRole).toUInt())
                .arg(indice.data().toString()));
    ensaio.monitor = tabela;
    ensaio.veiculosPedidos.append({indice.data().toString(), indice.data(Qt::UserRole).toUInt(), agora()});
    const QPoint p = r.center();
    const QPoint global = tabela->viewport()->mapToGlobal(p);
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons botoes = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(tipo, p, global, Qt::LeftButton, botoes, Qt::NoModifier);
        QApplication::sendEvent(tabela->viewport(), &e);
    }
    return true;
}

// The next window in turn: a register, a report, a vehicle.
void abrirProxima(QMainWindow* w)
{
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        switch (ensaio.passo++ % 3) {
        case 0: {
            const QList<QAction*> acoes = acoesDoMenu(w, QStringLiteral("Cadastro"));
            if (acoes.isEmpty())
                break;
            QAction* a = acoes.at(ensaio.cadastro++ % acoes.size());
            relatar(QStringLiteral("abrir %1 cadastro %2").arg(agora()).arg(semAtalho(a->text())));
            disparar(a);
            return;
        }
        case 1: {
            const QList<QAction*> acoes = acoesDoMenu(w, QStringLiteral("Relatórios"));
            if (acoes.isEmpty())
                break;
            QAction* a = acoes.at(ensaio.relatorio++ % acoes.size());
            relatar(QStringLiteral("abrir %1 relatório %2").arg(agora()).arg(semAtalho(a->text())));
            disparar(a);
            return;
        }
        default:
            if (abrirVeiculo(w))
                return;
            break;
        }
    }
}

void olharLinhasAlertas(const QAbstractItemModel* m, int primeira, int ultima, bool base);

void contarMonitor(QMainWindow* w)
{
    QAbstractItemView* tabela = tabelaMonitor(w);
    QAbstractItemModel* m = tabela ? tabela->model() : nullptr;
    if (!m || m == ensaio.modelo)
        return;
    ensaio.modelo = m;
    QObject::connect(m, &QAbstractItemModel::dataChanged, m, [] {
        ++ensaio.atualizacoes;
        ensaio.ultimaAtualizacao = agora();
    });
    QObject::connect(m, &QAbstractItemModel::dataChanged, m,
                     [m](const QModelIndex& de, const QModelIndex& ate) {
                         if (!ensaio.logado || !ensaio.alertasBase || m->columnCount() <= COLUNA_ALERTAS)
                             return;
                         if (de.column() > COLUNA_ALERTAS || ate.column() < COLUNA_ALERTAS)
                             return;
                         olharLinhasAlertas(m, de.row(), ate.row(), false);
                     });
}

void relatarMonitor()
{
    if (ensaio.atualizacoes == ensaio.relatadas)
        return;
    ensaio.relatadas = ensaio.atualizacoes;
    relatar(QStringLiteral("monitor %1 %2").arg(ensaio.ultimaAtualizacao).arg(ensaio.atualizacoes));
}

// The vehicles whose row on the monitor shows the plate now.
QSet<quint32> veioidsComPlaca(const QString& placa)
{
    QSet<quint32> ids;
    QAbstractItemModel* m = ensaio.monitor ? ensaio.monitor->model() : nullptr;
    for (int r = 0; m && r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, COLUNA_PLACA);
        if (i.data().toString() == placa)
            ids.insert(i.data(Qt::UserRole).toUInt());
    }
    ids.remove(0);
    return ids;
}

// The vehicle window shows a plate (when shown, or when its title changes while shown).
class OlhoVeiculo : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if ((evento->type() == QEvent::Show || evento->type() == QEvent::WindowTitleChange) && alvo->isWidgetType()
            && alvo->inherits("frmVeiculo")) {
            auto* w = static_cast<QWidget*>(alvo);
            if (w->isVisible())
                veiculoMostrado(w->windowTitle());
        }
        return false;
    }

private:
    static void veiculoMostrado(const QString& placa)
    {
        // Every ask of that vehicle still pending is answered by the one window, told once
        // under each plate it was asked by.
        const QSet<quint32> ids = veioidsComPlaca(placa);
        QSet<QString> relatadas;
        for (int i = 0; i < ensaio.veiculosPedidos.size();) {
            const Ensaio::PedidoVeiculo p = ensaio.veiculosPedidos.at(i);
            if (p.placa != placa && !ids.contains(p.veioid)) {
                ++i;
                continue;
            }
            const qint64 t = agora();
            if (!relatadas.contains(p.placa))
                relatar(QStringLiteral("veículo aberto %1 %2 %3").arg(t).arg(p.placa).arg(t - p.desde));
            relatadas.insert(p.placa);
            ensaio.veiculosPedidos.removeAt(i);
        }
    }
};

// A vehicle's alert count on rows [primeira, ultima] of the monitor: a rise is an alarm that
// reached its row. Each change of a row is looked at as the model tells it, so that a
// conclusion and a new occurrence of one vehicle handled within one tick are seen as a fall
// and a rise, not as no change.
void olharLinhasAlertas(const QAbstractItemModel* m, int primeira, int ultima, bool base)
{
    const qint64 t = agora();
    for (int r = primeira; r <= ultima; ++r) {
        const quint32 veioid = m->index(r, COLUNA_PLACA).data(Qt::UserRole).toUInt();
        if (veioid == 0)
            continue;
        const int contagem = m->index(r, COLUNA_ALERTAS).data().toString().toInt();
        const auto anterior = ensaio.alertas.find(veioid);
        if (anterior == ensaio.alertas.end()) {
            ensaio.alertas.insert(veioid, contagem);   // a row first seen: its count is the base
            continue;
        }
        if (contagem > *anterior && !base)
            relatar(QStringLiteral("alarme %1 %2 %3").arg(t).arg(veioid).arg(contagem - *anterior));
        *anterior = contagem;
    }
}

// Each vehicle's count of alerts on the monitor, every tick (rows the model told nothing of).
void olharAlertas(QMainWindow* w)
{
    if (!ensaio.logado) {
        ensaio.alertas.clear();
        ensaio.alertasBase = false;
        return;
    }
    // The session's rows and counts come with the login: the base is taken once they settled.
    if (ensaio.relogio.elapsed() - ensaio.mudancaLogin < FOLGA_LOGIN_MS)
        return;
    QAbstractItemView* tabela = tabelaMonitor(w);
    QAbstractItemModel* m = tabela ? tabela->model() : nullptr;
    if (!m || m->columnCount() <= COLUNA_ALERTAS)
        return;
    const bool base = !ensaio.alertasBase;
    olharLinhasAlertas(m, 0, m->rowCount() - 1, base);
    if (base) {
        ensaio.alertasBase = true;
        relatar(QStringLiteral("alarmes base %1").arg(agora()));
    }
}

QString nomeEstado(const QObject* indicador, int estado)
{
    const QMetaObject* mo = indicador->metaObject();
    const int e = mo->indexOfEnumerator("Estado");
    if (e >= 0) {
        if (const char* nome = mo->enumerator(e).valueToKey(estado))
            return QString::fromLatin1(nome);
    }
    static const char* const NOMES[] = {"Desligado", "Vivo", "Aguardando", "Silencioso", "Perdido"};
    return estado >= 0 && estado < 5 ? QString::fromLatin1(NOMES[estado]) : QStringLiteral("?");
}

void relatarEstado(int conexao, int estado)
{
    Indicador& ind = ensaio.indicador;
    if (conexao < 0 || conexao > 1 || ind.ultimo[conexao] == estado || !ind.objeto)
        return;
    ind.ultimo[conexao] = estado;
    relatar(QStringLiteral("enlace %1 %2 %3 %4").arg(agora()).arg(conexao).arg(estado).arg(nomeEstado(ind.objeto, estado)));
}

QMetaMethod metodo(const QObject* o, const char* nome, int parametros)
{
    const QMetaObject* mo = o->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Signal && m.name() == nome && m.parameterCount() == parametros)
            return m;
    }
    return QMetaMethod();
}

// Found by name, asked through the meta-object system: the program may have none.
void olharIndicador(QMainWindow* w)
{
    Indicador& ind = ensaio.indicador;
    if (!ind.objeto) {
        const qint64 t = ensaio.relogio.elapsed();
        if (t < ind.proximaProcura)
            return;
        ind.proximaProcura = t + PROCURA_INDICADOR_MS;
        QObject* o = w->findChild<QObject*>(QStringLiteral("indicadorEnlace"));
        if (!o) {
            if (!ind.relatadoAusente && ensaio.primeiroLogin >= 0 && t - ensaio.primeiroLogin >= AUSENCIA_INDICADOR_MS) {
                ind.relatadoAusente = true;
                relatar(QStringLiteral("indicador ausente"));
            }
            return;
        }
        ind.objeto = o;
        ind.estado = metodo(o, "estado", 1);
        ind.descartados = metodo(o, "eventosDescartados", 0);
        relatar(QStringLiteral("indicador encontrado %1 %2%3%4")
                    .arg(agora())
                    .arg(QString::fromLatin1(o->metaObject()->className()))
                    .arg(ind.estado.isValid() ? QString() : QStringLiteral(" sem estado(int)"))
                    .arg(ind.descartados.isValid() ? QString() : QStringLiteral(" sem eventosDescartados()")));
        if (o->metaObject()->indexOfSignal("estadoMudou(int,int)") >= 0) {
            ind.receptor = new ReceptorIndicador(o);
            ind.receptor->aviso = [](int conexao, int estado) { relatarEstado(conexao, estado); };
            QObject::connect(o, SIGNAL(estadoMudou(int,int)), ind.receptor, SLOT(mudou(int,int)));
        }
    }
    // Read as well as heard: a change the signal missed still shows.
    if (ind.estado.isValid()) {
        for (int conexao = 0; conexao < 2; ++conexao) {
            int estado = -1;
            if (ind.estado.invoke(ind.objeto, Qt::DirectConnection,
                                  QGenericReturnArgument(ind.estado.typeName(), &estado), Q_ARG(int, conexao)))
                relatarEstado(conexao, estado);
        }
    }
    if (ind.descartados.isValid()) {
        quint64 n = 0;
        if (ind.descartados.invoke(ind.objeto, Qt::DirectConnection,
                                   QGenericReturnArgument(ind.descartados.typeName(), &n))
            && qint64(n) != ind.ultimosDescartados) {
            ind.ultimosDescartados = qint64(n);
            relatar(QStringLiteral("descartados %1 %2").arg(agora()).arg(n));
        }
    }
}

bool comecaCom(const QString& texto, const char* const* prefixos, int n)
{
    for (int i = 0; i < n; ++i)
        if (texto.startsWith(QString::fromUtf8(prefixos[i])))
            return true;
    return false;
}

// A request given up that names a plate: the oldest ask of that plate is accounted for.
void desistenciaNoPainel(const QString& texto)
{
    // The vehicles whose plate on the monitor the line names now; a line of the vehicle
    // window's request that names none is of a vehicle without a plate.
    QSet<quint32> ids;
    static const QRegularExpression placa(QStringLiteral("\\(([^()]*)\\)(;| em \\d+ s;)"));
    const QRegularExpressionMatch m = placa.match(texto);
    if (m.hasMatch())
        ids = veioidsComPlaca(m.captured(1));
    else if (texto.contains(QLatin1String(PEDIDO_JANELA_VEICULO)))
        ids = veioidsComPlaca(QString());
    for (int i = 0; i < ensaio.veiculosPedidos.size(); ++i) {
        const Ensaio::PedidoVeiculo p = ensaio.veiculosPedidos.at(i);
        if (!ids.contains(p.veioid) && !(m.hasMatch() && m.captured(1) == p.placa))
            continue;
        relatar(QStringLiteral("desistência de veículo %1 %2 %3").arg(agora()).arg(p.veioid).arg(p.placa));
        ensaio.veiculosPedidos.removeAt(i);
        return;
    }
}

// The panel's lines, newest first, each "hh:mm:ss text"; a text may run over lines.
void lerPainel()
{
    if (!ensaio.painel)
        return;
    static const QRegularExpression hora(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d "));
    QStringList linhas;
    for (const QString& l : ensaio.painel->toPlainText().split(QLatin1Char('\n'))) {
        if (hora.match(l).hasMatch() || linhas.isEmpty())
            linhas << l;
        else
            linhas.last() += QLatin1Char(' ') + l;
    }
    QHash<QString, int> agoraNoPainel;
    QStringList novas;
    for (int i = linhas.size() - 1; i >= 0; --i) {
        const QString linha = linhas.at(i).simplified();
        if (linha.isEmpty())
            continue;
        const int vezes = ++agoraNoPainel[linha];
        if (vezes > ensaio.linhasPainel.value(linha))
            novas << linha;
    }
    ensaio.linhasPainel = agoraNoPainel;
    const qint64 t = agora();
    for (const QString& linha : qAsConst(novas)) {
        const QString texto = hora.match(linha).hasMatch() ? linha.mid(9) : linha;
        if (comecaCom(texto, PREFIXOS_EVENTOS, int(std::size(PREFIXOS_EVENTOS))))
            continue;
        relatar(QStringLiteral("painel %1 %2").arg(t).arg(texto));
        if (comecaCom(texto, PREFIXOS_DESISTENCIA, int(std::size(PREFIXOS_DESISTENCIA))))
            desistenciaNoPainel(texto);
    }
}

void olharPainel(QMainWindow* w)
{
    if (ensaio.painel)
        return;
    auto* dock = w->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"));
    auto* painel = dock ? qobject_cast<QTextEdit*>(dock->widget()) : nullptr;
    if (!painel)
        return;
    ensaio.painel = painel;
    relatar(QStringLiteral("painel encontrado %1").arg(agora()));
    QObject::connect(painel, &QTextEdit::textChanged, painel, &lerPainel);
    lerPainel();
}

// Message boxes take their default button, the login dialog is confirmed (rejected once
// the run is over), any other modal dialog is rejected after a moment. The progress of a
// login is left alone.
void olharModalEnsaio()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->property(MARCA).toBool() || modal->inherits("QProgressDialog"))
        return;
    auto* dialogo = qobject_cast<QDialog*>(modal);
    if (!dialogo)
        return;
    modal->setProperty(MARCA, true);
    QPointer<QDialog> alvo(dialogo);
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
        relatar(QStringLiteral("caixa ") + caixa->text().simplified());
        QTimer::singleShot(0, caixa, [alvo] {
            if (!alvo)
                return;
            alvo->setProperty(MARCA, QVariant());
            auto* c = static_cast<QMessageBox*>(alvo.data());
            if (QAbstractButton* b = c->defaultButton())
                b->click();
            else
                c->done(0);
        });
        return;
    }
    if (modal->inherits("frmLogin") && !ensaio.saindo) {
        ++ensaio.logins;
        ensaio.ultimaTentativa = ensaio.relogio.elapsed();
        relatar(QStringLiteral("login %1").arg(ensaio.logins));
        if (auto* senha = modal->findChild<QLineEdit*>(QStringLiteral("txtSenha")))
            senha->setText(qEnvironmentVariable("QANDU_AUTOPILOTO_SENHA"));
        // Accepted from a timer of its own: the login runs inside it.
        QTimer::singleShot(0, dialogo, [alvo] {
            if (!alvo)
                return;
            alvo->setProperty(MARCA, QVariant());
            alvo->accept();
        });
        return;
    }
    relatar(QStringLiteral("fechar %1 %2 %3")
                .arg(agora())
                .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle()));
    QTimer::singleShot(ensaio.saindo ? 0 : VIDA_MODAL_MS, dialogo, [alvo] {
        if (!alvo)
            return;
        alvo->setProperty(MARCA, QVariant());
        alvo->reject();
    });
}

void olharLoginEnsaio()
{
    QMainWindow* w = ensaio.principal;
    if (!ensaio.acaoLogado)
        ensaio.acaoLogado = w->findChild<QAction*>(QStringLiteral("acaoNovaJanelaMapa"));
    if (!ensaio.acaoLogar)
        ensaio.acaoLogar = w->findChild<QAction*>(QStringLiteral("acaoLogar"));
    const qint64 t = ensaio.relogio.elapsed();
    const bool logado = ensaio.acaoLogado && ensaio.acaoLogado->isEnabled();
    if (logado != ensaio.logado) {
        ensaio.logado = logado;
        ensaio.mudancaLogin = t;
        relatar(QStringLiteral("%1 %2").arg(logado ? QStringLiteral("logado") : QStringLiteral("deslogado")).arg(agora()));
        // The loss shown: the windows asked before it are accounted for.
        if (!logado)
            ensaio.veiculosPedidos.clear();
        if (logado) {
            ensaio.jaLogou = true;
            ensaio.proximoPasso = t + FOLGA_LOGIN_MS;
            if (ensaio.primeiroLogin < 0)
                ensaio.primeiroLogin = t;
        }
    }
    // The program shows the first login itself; a login lost is started again here.
    if (logado || !ensaio.jaLogou || ensaio.saindo || !ensaio.acaoLogar || QApplication::activeModalWidget()
        || progressoVisivel() || t - ensaio.mudancaLogin < ESPERA_RELOGIN_MS
        || t - ensaio.ultimaTentativa < ESPERA_RELOGIN_MS)
        return;
    ensaio.ultimaTentativa = t;
    relatar(QStringLiteral("logar de novo %1").arg(agora()));
    disparar(ensaio.acaoLogar);
}

void olharEnsaio()
{
    olharModalEnsaio();
    if (ensaio.saidaPedida)
        return;
    if (!ensaio.principal) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("frmMain"))
                ensaio.principal = qobject_cast<QMainWindow*>(w);
        if (!ensaio.principal)
            return;
    }
    QMainWindow* w = ensaio.principal;
    contarMonitor(w);
    olharPainel(w);
    relatarJanelasNovas();
    olharIndicador(w);
    const qint64 t = ensaio.relogio.elapsed();
    if (t >= ensaio.proximoRelato) {
        ensaio.proximoRelato = t + RELATO_MS;
        relatarMonitor();
    }
    olharLoginEnsaio();
    olharAlertas(w);

    if (!ensaio.saindo && t >= ensaio.duracao) {
        // No more windows; the vehicle windows asked are waited for, then the exit.
        if (ensaio.fimDoTempo < 0) {
            ensaio.fimDoTempo = t;
            relatar(QStringLiteral("fim do tempo %1").arg(agora()));
            fecharJanelas();
        }
        if (!ensaio.veiculosPedidos.isEmpty() && t - ensaio.fimDoTempo < ensaio.esperaVeiculos) {
            if (t >= ensaio.proximoAguardando) {
                ensaio.proximoAguardando = t + PASSO_MS;
                relatar(QStringLiteral("aguardando veículos %1 %2").arg(agora()).arg(ensaio.veiculosPedidos.size()));
            }
            return;
        }
        ensaio.saindo = true;
        relatar(QStringLiteral("fim do ensaio"));
    }
    if (ensaio.saindo) {
        // Windows and dialogs first; then the main window, whose question takes "Sim".
        fecharJanelas();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !modal->inherits("QProgressDialog"))
            return;
        relatarMonitor();
        ensaio.saidaPedida = true;
        relatar(QStringLiteral("sair %1").arg(agora()));
        fecharJanelaPrincipal();
        return;
    }
    if (!ensaio.logado || QApplication::activeModalWidget() || t < ensaio.proximoPasso)
        return;
    ensaio.proximoPasso = t + PASSO_MS;
    fecharJanelas();
    abrirProxima(w);
}

// --- Action and monitor of a process test (QANDU_AUTOPILOTO_ACAO, QANDU_AUTOPILOTO_MONITOR) ---

bool acaoFeita = false;

void olharAcaoEMonitor()
{
    const QString texto = qEnvironmentVariable("QANDU_AUTOPILOTO_ACAO");
    const bool monitor = qEnvironmentVariableIntValue("QANDU_AUTOPILOTO_MONITOR") != 0;
    if (texto.isEmpty() && !monitor)
        return;
    QMainWindow* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->inherits("frmMain"))
            w = qobject_cast<QMainWindow*>(t);
    if (!w)
        return;
    if (monitor) {
        contarMonitor(w);
        const qint64 t = agora();
        if (t >= ensaio.proximoRelato) {
            ensaio.proximoRelato = t + 100;
            relatarMonitor();
        }
    }
    if (texto.isEmpty() || acaoFeita || saidaPedida)
        return;
    auto* logado = w->findChild<QAction*>(QStringLiteral("acaoNovaJanelaMapa"));
    if (!logado || !logado->isEnabled() || QApplication::activeModalWidget())
        return;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (semAtalho(a->text()) != texto || !a->isEnabled())
            continue;
        acaoFeita = true;
        relatar(QStringLiteral("acao %1 %2").arg(agora()).arg(texto));
        disparar(a);
        return;
    }
}

void iniciar()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    if (emEnsaio()) {
        iniciarEnsaio();
        QCoreApplication::instance()->installEventFilter(new OlhoVeiculo(timer));
        QObject::connect(timer, &QTimer::timeout, timer, &olharEnsaio);
    } else {
        QObject::connect(timer, &QTimer::timeout, timer, &olhar);
    }
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(iniciar)

#include "autopiloto.moc"
