#ifndef E2E_ESTACAO_H
#define E2E_ESTACAO_H

// The client side of a login as the main window wires it: client state with its cache,
// the one decoder, the principal and event connections. It does what the main window
// does around the chain: pid 0 and the principal login, the event connection's login
// when the chain ends, the cache indexes when the login has finished.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTimeZone>

#include <functional>

#include "cache/dados.h"
#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "reports/abridorrelatorio.h"
#include "conexaotcp.h"
#include "testservice.h"

struct Estacao
{
    explicit Estacao(quint16 porta)
        : cmd(nullptr, &conf),
          relatorios(&cmd, nullptr, &conf),
          principal(nullptr, &conf, &cmd, tcpClient::Principal),
          eventos(nullptr, &conf, &cmd, tcpClient::Eventos),
          porta(porta)
    {
        conf.iniciarBd();
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        QObject::connect(&cmd, &comandos::loginProgresso, &cmd, [this](int passo, int total, const QString& texto) {
            passos << passo;
            totais << total;
            rotulos << texto;
        });
        QObject::connect(&cmd, &comandos::habilitarChat, &cmd, [this](bool h) { chat = h; });
        // As the main window does: the event connection's login once it is up, nothing
        // waiting for it inside the answer that asks for it.
        QObject::connect(&cmd, &comandos::iniciarSegundaConexao, &cmd, [this] {
            eventos.setServPorta(QStringLiteral("127.0.0.1"), this->porta);
            eventos.conectar();
        });
        QObject::connect(&eventos, &QAbstractSocket::connected, &cmd, [this] {
            eventos.login(conf.getUsuario(), conf.getLogin(), conf.getSenha(), conf.getTimeZone());
        });
        QObject::connect(&eventos, &tcpClient::conexaoFalhou, &cmd, [this] { falhaEventos = true; });
        QObject::connect(&cmd, &comandos::loginFinalizado, &cmd, [this](bool erro) {
            finalizado = true;
            this->erro = erro;
            if (!erro)
                conf.criarIndices();
        });
        QObject::connect(&cmd, &comandos::loginRecusado, &cmd, [this](const QString& m) { recusa = m; });
    }

    ~Estacao()
    {
        principal.abort();
        eventos.abort();
    }

    // The operator confirmed the login dialog.
    bool logar(const QString& login, const QString& senha)
    {
        conf.setUsuario(QStringLiteral("Operador"));
        conf.setLogin(login);
        conf.setSenha(senha);
        conf.setPid(0);
        finalizado = false;
        principal.setServPorta(QStringLiteral("127.0.0.1"), porta);
        if (!conectarEsperando(principal))
            return false;
        principal.login(conf.getUsuario(), conf.getLogin(), conf.getSenha(), conf.getTimeZone());
        return true;
    }

    // A cancel: both connections dropped, the flags and the cache reset.
    void cancelar()
    {
        principal.abort();
        eventos.abort();
        conf.setOcorrenciasCarregadas(false);
        conf.setCargaInicialOk(false);
        conf.finalizarBd();
        conf.iniciarBd();
        passos.clear();
        totais.clear();
        rotulos.clear();
    }

    bool esperar(const std::function<bool()>& condicao, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!condicao() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condicao();
    }

    bool esperarFim(int ms = 120000)
    {
        return esperar([this] { return finalizado; }, ms);
    }

    int contar(const QString& sql)
    {
        QSqlQuery q(conf.getBd()->getDb());
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    cliConf conf;
    comandos cmd;
    abridorRelatorio relatorios;
    tcpClient principal;
    tcpClient eventos;
    quint16 porta;
    QList<int> passos;
    QList<int> totais;
    QStringList rotulos;
    bool chat = false;
    bool finalizado = false;
    bool erro = false;
    bool falhaEventos = false;
    QString recusa;
};

// Codes of the requests of one connection kind, in arrival order.
inline QList<int> pedidosDe(const testservice::ServicoTeste& s, testservice::TipoConexao tipo)
{
    QList<int> codigos;
    for (const testservice::Quadro& q : s.quadros('C'))
        if (q.tipoConexao == tipo)
            codigos << q.codigo;
    return codigos;
}

#endif // E2E_ESTACAO_H
