#include "bench_apoio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimeZone>
#include <QTimer>
#include <QRegularExpression>

#include <algorithm>

#include <sys/resource.h>

namespace bench {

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
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return (qint64(uso.ru_utime.tv_sec) + uso.ru_stime.tv_sec) * 1000000 + uso.ru_utime.tv_usec
           + uso.ru_stime.tv_usec;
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
