#include "bench_apoio.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTimeZone>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include <ctime>

#include <malloc.h>
#include <sys/resource.h>

#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "monitor/tabelamonitor.h"

namespace bench {

namespace {
QElapsedTimer relogioSonda;
} // namespace

void marcarSonda()
{
    relogioSonda.start();
}

Aplicacao::Aplicacao(int& argc, char** argv)
    : QApplication(argc, argv)
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("BENCH_DESPACHOS_MS", &ok);
    if (ok)
        limiteUs = qint64(ms) * 1000;
    relogioSonda.start();
}

bool Aplicacao::notify(QObject* receptor, QEvent* evento)
{
    if (limiteUs < 0 || profundidade > 0 || QThread::currentThread() != thread())
        return QApplication::notify(receptor, evento);
    ++profundidade;
    const qint64 antes = tempoCpuUs();
    timespec monoAntes{};
    clock_gettime(CLOCK_MONOTONIC, &monoAntes);
    const int tipo = int(evento->type());
    const char* classe = receptor->metaObject()->className();
    const char* classePai = receptor->parent() ? receptor->parent()->metaObject()->className() : "-";
    const QString nome = receptor->objectName();
    const bool r = QApplication::notify(receptor, evento);
    const qint64 cpu = tempoCpuUs() - antes;
    --profundidade;
    if (cpu > limiteUs) {
        // The receiver may be gone: only what was read before is written.
        std::fprintf(stderr, "despacho: at %lld ms, %.1f ms CPU, event %d to %s \"%s\" (parent %s), from %lld.%06lld\n",
                     static_cast<long long>(relogioSonda.elapsed()), double(cpu) / 1000.0, tipo, classe,
                     qPrintable(nome), classePai, static_cast<long long>(monoAntes.tv_sec),
                     static_cast<long long>(monoAntes.tv_nsec / 1000));
    }
    return r;
}

const QString LOGIN = QStringLiteral("bench");
const QString SENHA = QStringLiteral("bench");

Cliente::Cliente()
    : cmd(nullptr, &conf),
      principal(nullptr, &conf, &cmd, tcpClient::Principal),
      eventos(nullptr, &conf, &cmd, tcpClient::Eventos)
{
    conf.iniciarBd();
    conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
    conf.setUsuario(QStringLiteral("Bench"));
    conf.setLogin(LOGIN);
    conf.setSenha(SENHA);
    conf.setPid(0);
}

bool Cliente::logar(quint16 porta, qint64 limiteMs)
{
    bool fim = false;
    bool erro = false;
    QObject contexto;
    QObject::connect(&cmd, &comandos::iniciarSegundaConexao, &contexto, [&] {
        eventos.setServPorta(QStringLiteral("127.0.0.1"), porta);
        eventos.conectar();
    });
    QObject::connect(&eventos, &QAbstractSocket::connected, &contexto, [&] {
        eventos.login(conf.getUsuario(), conf.getLogin(), conf.getSenha(), conf.getTimeZone());
    });
    QObject::connect(&eventos, &tcpClient::conexaoFalhou, &contexto, [&] { erro = fim = true; });
    QObject::connect(&cmd, &comandos::loginFinalizado, &contexto, [&](bool e) {
        erro = e;
        fim = true;
    });
    QObject::connect(&cmd, &comandos::loginRecusado, &contexto, [&](const QString&) { erro = fim = true; });

    QElapsedTimer relogio;
    relogio.start();
    principal.setServPorta(QStringLiteral("127.0.0.1"), porta);
    if (!conectarEsperando(principal))
        return false;
    principal.login(conf.getUsuario(), conf.getLogin(), conf.getSenha(), conf.getTimeZone());
    while (!fim && relogio.elapsed() < limiteMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return fim && !erro;
}

bool conectarEsperando(tcpClient& conexao, int ms)
{
    QEventLoop laco;
    bool conectou = false;
    QObject::connect(&conexao, &QAbstractSocket::connected, &laco, [&] {
        conectou = true;
        laco.quit();
    });
    QObject::connect(&conexao, &tcpClient::conexaoFalhou, &laco, &QEventLoop::quit);
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    conexao.conectar();
    if (conexao.isConectando())
        laco.exec();
    return conectou || conexao.state() == QAbstractSocket::ConnectedState;
}

void Cliente::fechar()
{
    principal.abort();
    eventos.abort();
}

ServicoExterno::~ServicoExterno()
{
    if (m_processo.state() != QProcess::NotRunning) {
        m_processo.terminate();
        if (!m_processo.waitForFinished(5000)) {
            m_processo.kill();
            m_processo.waitForFinished(5000);
        }
    }
}

bool ServicoExterno::iniciar(const QStringList& argumentos, QString* erro)
{
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processo.start(QStringLiteral(QANDU_TESTSERVICE), QStringList{QStringLiteral("--port"), QStringLiteral("0")}
                                                            + argumentos);
    if (!m_processo.waitForStarted(10000)) {
        *erro = m_processo.errorString();
        return false;
    }
    // First line: "Escutando em 127.0.0.1:<porta>".
    const QRegularExpression re(QStringLiteral("127\\.0\\.0\\.1:(\\d+)"));
    QByteArray lido;
    while (m_processo.waitForReadyRead(60000)) {
        lido += m_processo.readAll();
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(lido));
        if (m.hasMatch()) {
            m_porta = quint16(m.captured(1).toUInt());
            return m_porta != 0;
        }
    }
    *erro = QStringLiteral("no port printed: %1").arg(QString::fromUtf8(lido));
    return false;
}

Sqlite::Sqlite()
{
    sqlite3_open(":memory:", &m_db);
}

Sqlite::~Sqlite()
{
    for (sqlite3_stmt* s : m_preparados)
        sqlite3_finalize(s);
    sqlite3_close(m_db);
}

bool Sqlite::exec(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* Sqlite::preparar(const char* verbo, const char* tabela, const char* colunas, int quantidade)
{
    QByteArray sql = QByteArray(verbo) + " INTO " + tabela + " (" + colunas + ") VALUES (";
    for (int i = 0; i < quantidade; ++i)
        sql += i ? ",?" : "?";
    sql += ")";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
        return nullptr;
    m_preparados.push_back(s);
    return s;
}

QVector<EventoQuadro> lerEventos(const QByteArray& quadros)
{
    QVector<EventoQuadro> eventos;
    qint64 pos = 0;
    while (pos + 5 <= quadros.size()) {
        EventoQuadro e;
        e.codigo = quint16(quint8(quadros[int(pos) + 1]) | (quint8(quadros[int(pos) + 2]) << 8));
        qint64 tamanho = 0;
        if (!testservice::Bloco::decodificar(quadros.constData() + pos + 5, quadros.size() - pos - 5, &e.bloco,
                                             &tamanho))
            break;
        pos += 5 + tamanho;
        eventos.append(e);
    }
    return eventos;
}

namespace {

qint64 chave(const testservice::Parametro& p)
{
    quint64 v = 0;
    for (int i = 0; i < p.valor.size() && i < 8; ++i)
        v |= quint64(quint8(p.valor[i])) << (8 * i);
    return qint64(v);
}

} // namespace

PisoEventos medirPisoEventos(const QVector<EventoQuadro>& eventos)
{
    Sqlite b;
    QHash<quint16, int> colunas;
    for (const EventoQuadro& e : eventos)
        colunas[e.codigo] = std::max(colunas.value(e.codigo), e.bloco.quantidade());
    QHash<quint16, sqlite3_stmt*> upserts;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        const QByteArray tabela = "evento" + QByteArray::number(it.key());
        QByteArray criar = "CREATE TABLE " + tabela + "(c0 INTEGER PRIMARY KEY";
        QByteArray nomes = "c0";
        for (int i = 1; i < it.value(); ++i) {
            criar += ", c" + QByteArray::number(i);
            nomes += ", c" + QByteArray::number(i);
        }
        if (!b.exec((criar + ")").constData()))
            return PisoEventos();
        sqlite3_stmt* s = b.preparar("INSERT OR REPLACE", tabela.constData(), nomes.constData(), it.value());
        if (!s)
            return PisoEventos();
        upserts.insert(it.key(), s);
    }
    const auto gravar = [&upserts](const EventoQuadro& e) {
        Vinculo v{upserts.value(e.codigo)};
        // The key and the numbers as integers, the rest as text.
        for (const testservice::Parametro& p : e.bloco.parametros()) {
            const int n = p.valor.size();
            if (v.i == 0 || n == 1 || n == 2 || n == 4 || n == 8)
                v.inteiro(chave(p));
            else
                v.texto(QString::fromLatin1(p.valor));
        }
        return v.executar();
    };
    // The rows are there before the clock, as the client's cache holds the fleet.
    QSet<QPair<quint16, qint64>> vistas;
    b.exec("BEGIN");
    for (const EventoQuadro& e : eventos)
        if (!vistas.contains({e.codigo, chave(e.bloco.parametros().value(0))})) {
            vistas.insert({e.codigo, chave(e.bloco.parametros().value(0))});
            gravar(e);
        }
    b.exec("COMMIT");

    const qint64 cpuAntes = tempoCpuUs();
    QElapsedTimer relogio;
    relogio.start();
    bool ok = true;
    for (const EventoQuadro& e : eventos)
        ok = gravar(e) && ok;
    PisoEventos p;
    if (ok) {
        p.us = relogio.nsecsElapsed() / 1000;
        p.cpuUs = tempoCpuUs() - cpuAntes;
    }
    return p;
}

void Relogio::iniciar()
{
    cpuAntes = tempoCpuMs();
    parede.start();
}

Tempo Relogio::parar() const
{
    return Tempo{parede.elapsed(), tempoCpuMs() - cpuAntes};
}

void isolarPastas(const QString& pasta)
{
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"})
        qputenv(v, pasta.toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QDir::setCurrent(pasta);
}

void configurarJanela(quint16 porta)
{
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), porta);
    s.setValue(QStringLiteral("janLogin/login"), LOGIN);
    s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Bench"));
}

Janela::Janela() = default;
Janela::~Janela() = default;

namespace {

qint64 faltasPaginaFio()
{
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return qint64(r.ru_minflt) + qint64(r.ru_majflt);
}

// The GUI thread's time in the kernel, in ms (the scheduler's tick).
qint64 tempoSistemaFioMs()
{
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return qint64(r.ru_stime.tv_sec) * 1000 + r.ru_stime.tv_usec / 1000;
}

// Memory the allocator holds from the system (its arenas and mapped blocks), in kB.
qint64 heapSistemaKb()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64((m.arena + m.hblkhd) / 1024);
}

// Tells when a widget of the window is painted.
class VigiaPintura : public QObject
{
public:
    bool pintou = false;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            pintou = true;
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

void logarJanela(Janela& j, qint64 limiteMs)
{
    Relogio relogio;
    bool pressionado = false;
    // The stalls are counted up to the end of the first paint of the filled window: the
    // beat that follows that paint is the last one.
    bool pausasContadas = false;
    VigiaPintura pintura;
    qint64 ultimaCpu = 0;
    qint64 faltasAntes = 0;
    qint64 sistemaAntesMs = 0;
    qint64 heapAntesKb = 0;
    QElapsedTimer ultimaBatida;
    QElapsedTimer visto;
    QElapsedTimer desdeFim;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* login = qobject_cast<frmLogin*>(modal)) {
            if (pressionado)
                return;
            if (!visto.isValid())
                visto.start();
            if (visto.elapsed() < 100)
                return;
            login->getCampoSenha()->setText(SENHA);
            pressionado = true;
            faltasAntes = faltasPaginaFio();
            sistemaAntesMs = tempoSistemaFioMs();
            heapAntesKb = heapSistemaKb();
            relogio.iniciar();
            marcarSonda();
            ultimaCpu = tempoCpuUs();
            ultimaBatida.start();
            login->getBotaoOk()->click();
        } else if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
            std::fprintf(stderr, "%s: box \"%s\": %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(caixa->windowTitle()), qPrintable(caixa->text()));
            ++j.caixas;
            j.titulosCaixas.append(caixa->windowTitle());
            caixa->done(QMessageBox::Cancel);
        }
    });
    vigia.start();
    // The heartbeat, from the press to the first paint of the window after the end of the
    // login chain.
    QTimer pulso;
    pulso.setTimerType(Qt::PreciseTimer);
    pulso.setInterval(5);
    QObject::connect(&pulso, &QTimer::timeout, [&] {
        if (!pressionado || pausasContadas)
            return;
        const qint64 cpu = tempoCpuUs();
        if (ultimaBatida.isValid()) {
            if (cpu - ultimaCpu > j.maiorPausaCpuUs) {
                j.maiorPausaCpuUs = cpu - ultimaCpu;
                j.maiorPausaFimMs = relogio.decorrido();
            }
            j.maiorPausaUs = std::max(j.maiorPausaUs, ultimaBatida.nsecsElapsed() / 1000);
        }
        ultimaCpu = cpu;
        ultimaBatida.start();
        // A window with nothing left to paint a second after the end painted before it.
        if (j.t.ms >= 0 && (pintura.pintou || desdeFim.elapsed() >= 1000))
            pausasContadas = true;
    });
    pulso.start();
    j.conf = std::make_unique<cliConf>();
    j.w = std::make_unique<frmMain>(j.conf.get(), qApp, nullptr, Qt::WindowFlags());
    QWidget* grade = j.w->getTabelaMonitor()->viewport();
    // Connected after the window's own receiver: the clock stops as the window's end of
    // the login chain returns, before the events that follow it.
    QObject contexto;
    QObject::connect(j.w.get(), &frmMain::loginConcluido, &contexto, [&] {
        if (pressionado && j.t.ms < 0 && j.w->getEstadoLogin() == frmMain::Logado) {
            j.t = relogio.parar();
            j.faltasPagina = faltasPaginaFio() - faltasAntes;
            j.sistemaMs = tempoSistemaFioMs() - sistemaAntesMs;
            j.heapCresceuKb = heapSistemaKb() - heapAntesKb;
            desdeFim.start();
            // From here on, the first paint of the filled grid ends the count.
            pintura.pintou = false;
            grade->installEventFilter(&pintura);
        }
    });
    while (pressionado && j.t.ms < 0 && j.w->getEstadoLogin() != frmMain::Deslogado
           && relogio.decorrido() < limiteMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    while (j.t.ms >= 0 && !pausasContadas)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    grade->removeEventFilter(&pintura);
    j.pintadaAposFim = pintura.pintou;
}

void esperar(qint64 ms)
{
    QElapsedTimer t;
    t.start();
    QTimer fim;
    fim.setTimerType(Qt::PreciseTimer);
    fim.setSingleShot(true);
    fim.start(int(ms));
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

qint64 memoriaResidenteKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

qint64 tempoCpuUs()
{
    // The thread's own clock counts to the nanosecond; getrusage's thread times follow the
    // scheduler's tick (4 ms here), too coarse for measures of a few tens of milliseconds.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

qint64 tempoCpuMs()
{
    return tempoCpuUs() / 1000;
}

double mediana(std::vector<double> valores)
{
    if (valores.empty())
        return 0;
    std::sort(valores.begin(), valores.end());
    const size_t n = valores.size();
    return n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

qint64 mediana(const std::vector<qint64>& valores)
{
    return qint64(mediana(std::vector<double>(valores.begin(), valores.end())));
}

int argumento(const QStringList& args, int i, int padrao)
{
    bool ok = false;
    const int v = args.value(i).toInt(&ok);
    return ok && v > 0 ? v : padrao;
}

bool medirPar(int repeticoes, const std::function<qint64()>& medida, const std::function<qint64()>& piso, Par* par)
{
    for (int i = 0; i < repeticoes; ++i) {
        const qint64 m = medida();
        const qint64 p = piso();
        if (m < 0 || p < 0)
            return false;
        par->melhor = par->melhor < 0 ? m : std::min(par->melhor, m);
        par->melhorPiso = par->melhorPiso < 0 ? p : std::min(par->melhorPiso, p);
        par->razoes.push_back(double(m) / double(std::max<qint64>(1, p)));
    }
    return true;
}

} // namespace bench
