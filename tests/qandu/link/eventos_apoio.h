#ifndef LINK_EVENTOS_APOIO_H
#define LINK_EVENTOS_APOIO_H

// An event connection logged in to the test service without the login chain: a
// principal login gives the session's pid, the event connection logs in with it, and
// the service pushes its frames there. The cache is seeded from the service's fleet,
// and what the client announces is recorded in emission order.

#include <QSignalSpy>
#include <QStringList>
#include <QTimeZone>
#include <QVariantList>
#include <QtTest>

#include <cstring>
#include <memory>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "conexaotcp.h"
#include "testservice.h"

// The real decoders, with a login answer that only keeps the pid (the real one
// would start the login chain).
class comandosEventos : public comandos
{
public:
    explicit comandosEventos(cliConf* conf) : comandos(nullptr, conf)
    {
        registrarAck(1, static_cast<Tratador>(&comandosEventos::ack_loginTeste));
    }

    int ack_loginTeste(tcpClient* c, uint16_t, uint16_t)
    {
        uint16_t pid = 0;
        char mensagem[comandos::TAM_TEXTO];
        std::memset(mensagem, 0, sizeof(mensagem));
        uint64_t v = 0, cmd = 0, esp = 0;
        uint32_t classeServidor = 0, classeLocal = 0;
        uint8_t identificador[16] = {};
        if (c->parser({pid, mensagem, v, cmd, esp, classeServidor, classeLocal, identificador}) < 8)
            return -1;
        getConf()->setPid(pid);
        emit loginAceito(pid, QString());
        return 0;
    }
};

// One announced effect: a data signal of cliConf, an event of comandos or the
// connection's unexpected-answer popup.
struct Anuncio
{
    QString nome;
    QVariantList dados;
};

class LigacaoEventos
{
public:
    testservice::ServicoTeste servico;
    cliConf conf;
    comandosEventos cmd{&conf};
    std::unique_ptr<tcpClient> principal;
    std::unique_ptr<tcpClient> eventos;
    int conexao = -1;
    QList<Anuncio> anuncios;

    ~LigacaoEventos()
    {
        if (eventos)
            eventos->abort();
        if (principal)
            principal->abort();
    }

    // Logs both connections in and seeds the cache with the fleet's customers,
    // vehicles and open occurrences. False when a step fails.
    bool iniciar(int veiculos = 6, quint32 semente = 11)
    {
        servico.setVeiculos(veiculos);
        servico.setSemente(semente);
        if (!servico.iniciar() || !conf.iniciarBd().isEmpty())
            return false;
        const QTimeZone fuso("America/Sao_Paulo");
        QSignalSpy aceitos(&cmd, &comandos::loginAceito);
        principal.reset(new tcpClient(nullptr, &conf, &cmd, tcpClient::Principal));
        principal->setServPorta(QStringLiteral("127.0.0.1"), servico.porta());
        // Tests have the service answer with tickets of their own.
        principal->setRespostasAvulsasAceitas(true);
        if (!conectarEsperando(*principal))
            return false;
        principal->login(QStringLiteral("u"), servico.opcoes().login, servico.opcoes().senha, fuso);
        if (!aceitos.wait(5000))
            return false;
        eventos.reset(new tcpClient(nullptr, &conf, &cmd, tcpClient::Eventos));
        eventos->setServPorta(QStringLiteral("127.0.0.1"), servico.porta());
        eventos->setRespostasAvulsasAceitas(true);
        if (!conectarEsperando(*eventos))
            return false;
        eventos->login(QStringLiteral("u"), servico.opcoes().login, servico.opcoes().senha, fuso);
        if (!aceitos.wait(5000) || !servico.esperarConexao(testservice::TipoConexao::Eventos, 5000, &conexao))
            return false;
        semear();
        gravar();
        return true;
    }

    QStringList nomes() const
    {
        QStringList r;
        for (const Anuncio& a : anuncios)
            r << a.nome;
        return r;
    }

    const testservice::Frota& frota() { return servico.frota(); }

    // The first recorded announcement of that name; empty when none.
    Anuncio anuncio(const QString& nome) const
    {
        for (const Anuncio& a : anuncios)
            if (a.nome == nome)
                return a;
        return Anuncio();
    }

    static dadosOcorrencia paraOcorrencia(const testservice::OcorrenciaFrota& o)
    {
        return dadosOcorrencia(o.ocooid, o.ocoveioid, o.ocoeventoconf, o.ocoevento, o.ocoacao, o.ocodt_ocorrencia,
                               o.ocologinvisualizador, o.ocodt_visualizado, o.ocoeveoid, o.ocotextomacro,
                               o.ocovideoid, o.ocovideostatus);
    }

private:
    void semear()
    {
        const testservice::Frota& f = servico.frota();
        for (const testservice::ClienteFrota& c : f.clientes)
            conf.insCliente(c.clioid, c.clinome, c.clitelefone, c.cliendereco);
        for (const testservice::VeiculoFrota& v : f.veiculos) {
            dadosVeiculo d;
            d.veioid = v.veioid;
            d.veiclioid = v.veiclioid;
            d.veiplaca = v.veiplaca;
            conf.insVeiculo(d);
        }
        for (const testservice::OcorrenciaFrota& o : f.ocorrencias)
            conf.insOcorrencia(paraOcorrencia(o));
    }

    void anotar(const QString& nome, const QVariantList& dados = {}) { anuncios.append({nome, dados}); }

    void gravar()
    {
        QObject::connect(&conf, &cliConf::sigInsVeiculo, [this](dadosVeiculo& v) {
            anotar(QStringLiteral("sigInsVeiculo"), {v.veioid});
        });
        QObject::connect(&conf, &cliConf::sigInsVeiculo_posicao, [this](dadosVeiculo_posicao p) {
            anotar(QStringLiteral("sigInsVeiculo_posicao"), {p.veipveioid});
        });
        QObject::connect(&conf, &cliConf::sigInsOcorrencia, [this](dadosOcorrencia o) {
            anotar(QStringLiteral("sigInsOcorrencia"), {static_cast<qulonglong>(o.ocooid)});
        });
        QObject::connect(&conf, &cliConf::atualizarOcorrencia, [this](dadosOcorrencia& o) {
            anotar(QStringLiteral("atualizarOcorrencia"), {static_cast<qulonglong>(o.ocooid)});
        });
        QObject::connect(&conf, &cliConf::removerOcorrencia, [this](dadosOcorrencia& o) {
            anotar(QStringLiteral("removerOcorrencia"), {static_cast<qulonglong>(o.ocooid)});
        });
        QObject::connect(&conf, &cliConf::removerVeiculo, [this](uint32_t veioid) {
            anotar(QStringLiteral("removerVeiculo"), {veioid});
        });
        QObject::connect(&cmd, &comandos::novoEvento, [this](uint16_t codigo, QVariantList lista) {
            anotar(QStringLiteral("novoEvento(%1)").arg(codigo), lista);
        });
        QObject::connect(&cmd, &comandos::insereNotificacaoVorlak, [this](notificacaoVorlak n) {
            anotar(QStringLiteral("insereNotificacaoVorlak"),
                   {static_cast<int>(n.id), static_cast<int>(n.idTipo), n.tipo, n.descricao, n.placa, n.dataHora});
        });
        QObject::connect(&cmd, &comandos::removeNotificacaoVorlak, [this](notificacaoVorlak n) {
            anotar(QStringLiteral("removeNotificacaoVorlak"), {static_cast<int>(n.id)});
        });
        QObject::connect(eventos.get(), &tcpClient::novoEvento, [this](uint16_t codigo, QVariantList lista) {
            anotar(QStringLiteral("inesperada(%1)").arg(codigo), lista);
        });
    }
};

#endif // LINK_EVENTOS_APOIO_H
