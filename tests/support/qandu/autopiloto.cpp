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
#include <QTextEdit>
#include <QTimer>
#include <QVariant>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <functional>

namespace {

// One line whatever the texts in it hold (a damaged plate may be any character): control
// characters and line or paragraph separators are written as \xHH or \uHHHH, a backslash
// as two.
QString umaLinha(const QString& texto)
{
    QString saida;
    saida.reserve(texto.size());
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        if (u == '\\')
            saida += QLatin1String("\\\\");
        else if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            saida += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029)
            saida += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            saida += c;
    }
    return saida;
}

void relatar(const QString& texto)
{
    std::fprintf(stderr, "autopiloto: %s\n", umaLinha(texto).toUtf8().constData());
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
// PLATE" for a vehicle window), "janela T class title" (a window come up), "veículo aberto
// T VEIOID ESPERA PLATE" (the vehicle window shows a vehicle asked for, ESPERA ms after its
// oldest ask still pending), "fechar T ...", "logar de novo T", "sair T". Each line is one
// line whatever a plate or a text in it holds (umaLinha).
// Alarms: the monitor's alert count of each vehicle is read every tick while logged in, that
// of a row each time the model tells it changed, and that of the occurrence's vehicle each
// time the link's decoder tells a new occurrence or an update of one (its signal novoEvento,
// codes 6 and 7: the program has then written the occurrence to its row). "alarmes base T"
// when the counts of a session are first taken, then "alarme T VEIOID 1 OCOOID" when a
// vehicle's count rose with the new occurrence OCOOID (a rise seen while the occurrence was
// handled, or at its telling), and "alarme T VEIOID N" when it rose by N with no new
// occurrence told for it (an initial or a pending load, a row shown again).
// The link indicator of the main window ("indicadorEnlace"), reached by name through the
// meta-object system: "indicador encontrado T CLASSE" or "indicador ausente", then "enlace T
// CONEXAO ESTADO NOME" at each change of a connection's state (0 principal, 1 events) and
// "descartados T N" when its count of dropped events changes.
// The message panel of the main window (the dock "dockMensagensSistema"): each line that
// comes up in it, other than the live events' own messages, is told once, oldest first, as
// "painel T TEXT" (TEXT on one line). A request given up comes with its vehicle's id in the
// link's signal pedidoAbandonado, before its line reaches the panel; the panel's line that
// tells it ("Sem resposta do serviço para" or "Resposta danificada do serviço para") takes
// the oldest give-up of the same text (letters and digits compared: a plate's control
// characters may show otherwise), else the oldest. When that is the vehicle window's
// request, it accounts for the oldest window asked for of that vehicle, told as
// "desistência de veículo T VEIOID PLATE" (the plate it was asked by). A window shown
// accounts for every ask of the vehicle it shows, by id: the window asks the link for its
// vehicle's panic-test state (its signal atuPanicoTeste(window, veioid)) each time it shows
// one, just before it is shown; it is told when it comes up, or then when it is already up.
// A session lost accounts for every one asked before. Once the
// run's time is up no window is opened any more, and the exit waits, at most
// QANDU_AUTOPILOTO_SOAK_ESPERA_MS (default 75000), until every vehicle window asked for is
// accounted for ("aguardando veículos T N" while it waits).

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
// A give-up whose line the panel has not shown in this long is dropped.
const qint64 VIDA_DESISTENCIA_MS = 30000;
// The link decoder's events of occurrences (novoEvento): a new one (its id first, its
// vehicle second) and an update of one (its id first, its vehicle sixth, as it was cached).
const int EVENTO_OCORRENCIA = 6;
const int EVENTO_ATUALIZACAO_OCORRENCIA = 7;
const int VEICULO_OCORRENCIA = 1;
const int VEICULO_ATUALIZACAO = 5;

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

// The program's own signals the operator listens to, connected by signature: a request
// given up on a connection, the decoder's live events, and the vehicle window's ask for
// the vehicle it is about to show.
class ReceptorPrograma : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The vehicle window come up: it shows the vehicle it last asked for.
    bool eventFilter(QObject* alvo, QEvent* evento) override;
public slots:
    void abandono(uint16_t codigo, uint32_t veioid, const QString& linha);
    void evento(uint16_t codigo, const QVariantList& dados);
    void veiculoDaJanela(QObject* janela, uint32_t veioid);

private:
    QHash<QObject*, quint32> veiculoDe;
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
    // Requests given up, as the link told them, until the panel shows their line.
    struct Desistencia
    {
        quint32 veioid = 0;
        bool janelaVeiculo = false;   // the vehicle window's request
        QString esqueleto;            // the line's letters and digits
        qint64 desde = 0;             // relogio
    };
    QList<Desistencia> desistencias;
    // The program's objects whose signals are connected, and the receiver.
    QList<QPointer<QObject>> ligados;
    ReceptorPrograma* receptor = nullptr;
    // Alert counts by vehicle id, from the base of the session on, and the monitor row last
    // seen showing each vehicle.
    QHash<quint32, int> alertas;
    QHash<quint32, int> linhaDoVeiculo;
    bool alertasBase = false;
    // Rises seen while no new occurrence was told for their vehicle: one told in the same
    // handling takes them; the rest are told without one once the handling is over.
    struct Subida
    {
        qint64 t = 0;
        quint32 veioid = 0;
        int n = 0;
    };
    QList<Subida> subidas;
    bool subidasAgendadas = false;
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

// The vehicle window shows the vehicle veioid: every ask of it still pending is answered
// by the one window.
void veiculoMostrado(quint32 veioid)
{
    const qint64 t = agora();
    QString placa;
    qint64 desde = -1;
    for (int i = 0; i < ensaio.veiculosPedidos.size();) {
        const Ensaio::PedidoVeiculo& p = ensaio.veiculosPedidos.at(i);
        if (p.veioid != veioid) {
            ++i;
            continue;
        }
        if (desde < 0) {
            desde = p.desde;
            placa = p.placa;
        }
        ensaio.veiculosPedidos.removeAt(i);
    }
    if (desde >= 0)
        relatar(QStringLiteral("veículo aberto %1 %2 %3 %4").arg(t).arg(veioid).arg(t - desde).arg(placa));
}

// The rises no new occurrence took in the handling they were seen in.
void relatarSubidas()
{
    ensaio.subidasAgendadas = false;
    for (const Ensaio::Subida& s : qAsConst(ensaio.subidas))
        relatar(QStringLiteral("alarme %1 %2 %3").arg(s.t).arg(s.veioid).arg(s.n));
    ensaio.subidas.clear();
}

// A vehicle's alert count read on row r of the monitor: a rise is an alarm that reached
// its row, kept until the handling it was seen in is over (a new occurrence told in it
// takes it).
void olharLinhaAlertas(const QAbstractItemModel* m, int r, bool base)
{
    const quint32 veioid = m->index(r, COLUNA_PLACA).data(Qt::UserRole).toUInt();
    if (veioid == 0)
        return;
    ensaio.linhaDoVeiculo.insert(veioid, r);
    const int contagem = m->index(r, COLUNA_ALERTAS).data().toString().toInt();
    const auto anterior = ensaio.alertas.find(veioid);
    if (anterior == ensaio.alertas.end()) {
        ensaio.alertas.insert(veioid, contagem);   // a row first seen: its count is the base
        return;
    }
    if (contagem > *anterior && !base) {
        ensaio.subidas.append({agora(), veioid, contagem - *anterior});
        if (!ensaio.subidasAgendadas) {
            ensaio.subidasAgendadas = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &relatarSubidas);
        }
    }
    *anterior = contagem;
}

// Rows [primeira, ultima] of the monitor. Each change of a row is looked at as the model
// tells it, so that a conclusion and a new occurrence of one vehicle handled within one
// tick are seen as a fall and a rise, not as no change.
void olharLinhasAlertas(const QAbstractItemModel* m, int primeira, int ultima, bool base)
{
    for (int r = primeira; r <= ultima; ++r)
        olharLinhaAlertas(m, r, base);
}

// The model whose counts are followed, once the session's base was taken.
const QAbstractItemModel* modeloAlertas()
{
    const QAbstractItemModel* m = ensaio.modelo;
    if (!m || !ensaio.logado || !ensaio.alertasBase || m->columnCount() <= COLUNA_ALERTAS)
        return nullptr;
    return m;
}

// The vehicle's row read now, found where it was last seen or looked for.
void olharAlertasDoVeiculo(quint32 veioid)
{
    const QAbstractItemModel* m = modeloAlertas();
    if (!m || veioid == 0)
        return;
    int r = ensaio.linhaDoVeiculo.value(veioid, -1);
    if (r < 0 || r >= m->rowCount() || m->index(r, COLUNA_PLACA).data(Qt::UserRole).toUInt() != veioid) {
        r = -1;
        for (int i = 0; i < m->rowCount() && r < 0; ++i)
            if (m->index(i, COLUNA_PLACA).data(Qt::UserRole).toUInt() == veioid)
                r = i;
    }
    if (r >= 0)
        olharLinhaAlertas(m, r, false);
}

void ReceptorPrograma::evento(uint16_t codigo, const QVariantList& dados)
{
    const int posicao = codigo == EVENTO_OCORRENCIA              ? VEICULO_OCORRENCIA
                        : codigo == EVENTO_ATUALIZACAO_OCORRENCIA ? VEICULO_ATUALIZACAO
                                                                  : -1;
    if (posicao < 0 || dados.size() <= posicao || !modeloAlertas())
        return;
    const quint32 veioid = dados.at(posicao).toUInt();
    // The program wrote the occurrence to its row before telling it.
    olharAlertasDoVeiculo(veioid);
    if (codigo != EVENTO_OCORRENCIA)
        return;
    // Its own rise is the vehicle's newest: seen while it was written, or just now.
    for (int i = ensaio.subidas.size() - 1; i >= 0; --i) {
        Ensaio::Subida& s = ensaio.subidas[i];
        if (s.veioid != veioid)
            continue;
        relatar(QStringLiteral("alarme %1 %2 1 %3").arg(s.t).arg(veioid).arg(dados.at(0).toULongLong()));
        if (--s.n == 0)
            ensaio.subidas.removeAt(i);
        return;
    }
}

void ReceptorPrograma::veiculoDaJanela(QObject* janela, uint32_t veioid)
{
    if (sender() != janela || !janela->isWidgetType())
        return;
    // Asked just before the window is shown; one already up shows it now.
    veiculoDe.insert(janela, veioid);
    if (static_cast<QWidget*>(janela)->isVisible())
        veiculoMostrado(veioid);
}

bool ReceptorPrograma::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::Show && veiculoDe.contains(alvo))
        veiculoMostrado(veiculoDe.value(alvo));
    return false;
}

// Each vehicle's count of alerts on the monitor, every tick (rows the model told nothing of).
void olharAlertas(QMainWindow* w)
{
    if (!ensaio.logado) {
        ensaio.alertas.clear();
        ensaio.linhaDoVeiculo.clear();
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

// A text's letters and digits: how the panel shows a plate's other characters may differ.
QString esqueleto(const QString& texto)
{
    QString s;
    for (const QChar c : texto)
        if (c.isLetterOrNumber())
            s += c;
    return s;
}

void ReceptorPrograma::abandono(uint16_t, uint32_t veioid, const QString& linha)
{
    ensaio.desistencias.append(
        {veioid, linha.contains(QLatin1String(PEDIDO_JANELA_VEICULO)), esqueleto(linha), ensaio.relogio.elapsed()});
}

// The panel's line of a request given up: the give-up it tells, and when that is the vehicle
// window's request, the oldest ask of its vehicle is accounted for.
void desistenciaNoPainel(const QString& texto)
{
    const qint64 t = ensaio.relogio.elapsed();
    while (!ensaio.desistencias.isEmpty() && t - ensaio.desistencias.first().desde > VIDA_DESISTENCIA_MS)
        ensaio.desistencias.removeFirst();
    if (ensaio.desistencias.isEmpty())
        return;
    const QString chave = esqueleto(texto);
    int k = 0;
    for (int i = 0; i < ensaio.desistencias.size(); ++i)
        if (ensaio.desistencias.at(i).esqueleto == chave) {
            k = i;
            break;
        }
    const Ensaio::Desistencia d = ensaio.desistencias.takeAt(k);
    if (!d.janelaVeiculo || d.veioid == 0)
        return;
    for (int i = 0; i < ensaio.veiculosPedidos.size(); ++i) {
        const Ensaio::PedidoVeiculo p = ensaio.veiculosPedidos.at(i);
        if (p.veioid != d.veioid)
            continue;
        relatar(QStringLiteral("desistência de veículo %1 %2 %3").arg(agora()).arg(p.veioid).arg(p.placa));
        ensaio.veiculosPedidos.removeAt(i);
        return;
    }
}

// The program's objects of the main window whose signals the operator listens to: the
// connections (one made for each report among them), the decoder and the vehicle window.
void ligarPrograma(QMainWindow* w)
{
    if (!ensaio.receptor)
        ensaio.receptor = new ReceptorPrograma(QCoreApplication::instance());
    for (int i = ensaio.ligados.size() - 1; i >= 0; --i)
        if (!ensaio.ligados.at(i))
            ensaio.ligados.removeAt(i);
    for (QObject* o : w->children()) {
        const char* sinal = nullptr;
        const char* slot = nullptr;
        if (o->inherits("tcpClient")) {
            sinal = SIGNAL(pedidoAbandonado(uint16_t,uint32_t,QString));
            slot = SLOT(abandono(uint16_t,uint32_t,QString));
        } else if (o->inherits("comandos")) {
            sinal = SIGNAL(novoEvento(uint16_t,QVariantList));
            slot = SLOT(evento(uint16_t,QVariantList));
        } else if (o->inherits("frmVeiculo")) {
            sinal = SIGNAL(atuPanicoTeste(QObject*,uint32_t));
            slot = SLOT(veiculoDaJanela(QObject*,uint32_t));
        }
        if (!sinal || ensaio.ligados.contains(o))
            continue;
        ensaio.ligados.append(o);
        if (o->inherits("frmVeiculo"))
            o->installEventFilter(ensaio.receptor);
        if (!QObject::connect(o, sinal, ensaio.receptor, slot))
            relatar(QStringLiteral("sem o sinal %1 de %2").arg(QString::fromLatin1(sinal + 1),
                                                                QString::fromLatin1(o->metaObject()->className())));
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
        ligarPrograma(w);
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
        QObject::connect(timer, &QTimer::timeout, timer, &olharEnsaio);
    } else {
        QObject::connect(timer, &QTimer::timeout, timer, &olhar);
    }
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(iniciar)

#include "autopiloto.moc"
