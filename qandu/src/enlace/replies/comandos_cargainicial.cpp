// Bulk answers of the login chain: customers, actuator types, vehicles, last positions,
// pending occurrences, the report list and the language list; and the pending
// occurrences of one vehicle.
//
// A bulk answer is an 8-bit number of arrays, then the arrays; each array is read
// whole into the connection's receive buffer and walked in place. The records of an
// array are stored in one transaction (the pending occurrences in one for the answer).
// The answers of the login's initial load are decoded a few arrays a pass of the receive
// loop, so that the progress window repaints between them; the login's pending
// occurrences are then stored a part a pass, each part in a transaction of its own.
#include "link/comandos.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "link/registroswire.h"
#include "link/tcpclient.h"
#include "replies/cargaemarrays.h"
#include "replies/leituraarrays.h"

namespace {

using cargaEmArrays::decodificarArrays;
using cargaEmArrays::emFatias;
using leituraArrays::abrirArray;
using leituraArrays::lerQuantidadeArrays;
using leituraArrays::percorrerArray;

constexpr int TOTAL_PASSOS_LOGIN = 7;

// Language element: id and two texts of at most 31 bytes.
struct IdiomaWire
{
    uint16_t id = 0;
    char locale[32] = {};
    char nome[32] = {};
    Destino destino[3] = {Destino(id), Destino(locale), Destino(nome)};

    IdiomaWire() = default;
    IdiomaWire(const IdiomaWire&) = delete;
    IdiomaWire& operator=(const IdiomaWire&) = delete;
    const Destino* destinos() const { return destino; }
    int quantidade() const { return 3; }
    void limpar()
    {
        id = 0;
        std::memset(locale, 0, sizeof(locale));
        std::memset(nome, 0, sizeof(nome));
    }
};

// Report definition of the report list.
struct RelatorioWire
{
    uint32_t reloid = 0;
    char relnome[registrosWire::TAM_TEXTO] = {};
    char relparametros[registrosWire::TAM_TEXTO] = {};
    char relicone[registrosWire::TAM_TEXTO] = {};
    uint8_t reltipo = 0;
    uint32_t relmenu = 0;
    uint16_t relcomando = 0;
    char reldispositivos[registrosWire::TAM_TEXTO] = {};
    uint32_t equipamento = 0;
    Destino destino[9] = {Destino(reloid),   Destino(relnome),    Destino(relparametros),
                          Destino(relicone), Destino(reltipo),    Destino(relmenu),
                          Destino(relcomando), Destino(reldispositivos), Destino(equipamento)};

    RelatorioWire() = default;
    RelatorioWire(const RelatorioWire&) = delete;
    RelatorioWire& operator=(const RelatorioWire&) = delete;
    const Destino* destinos() const { return destino; }
    int quantidade() const { return 9; }
    void limpar()
    {
        reloid = 0;
        std::memset(relnome, 0, sizeof(relnome));
        std::memset(relparametros, 0, sizeof(relparametros));
        std::memset(relicone, 0, sizeof(relicone));
        reltipo = 0;
        relmenu = 0;
        relcomando = 0;
        std::memset(reldispositivos, 0, sizeof(reldispositivos));
        equipamento = 0;
    }
};

// Targets and figures of one bulk answer, kept from pass to pass while it is decoded in
// slices.
template <typename Layout>
struct Leitura
{
    template <typename... Args>
    explicit Leitura(Args... args) : registro(args...)
    {
        duracao.start();
    }
    Layout registro;
    QElapsedTimer duracao;
    int registros = 0;
    qint64 insercao = 0;
    qint64 analise = 0;
    std::vector<dadosVeiculo> veiculos;
    QList<dadosVeiculo_posicao> posicoes;
    QList<dadosOcorrencia> ocorrencias;
    // Pending occurrences stored a part a pass: how many so far, and the load's errors.
    int gravadas = 0;
    cliConf::CargaOcorrencias carga;
};

// Occurrences stored between two looks at the slice's clock.
constexpr int PARTE_OCORRENCIAS = 2000;

QString detalheArrays(int arrays, qint64 duracao)
{
    return QStringLiteral("arrays=%1 duration_ms=%2").arg(arrays).arg(duracao);
}

QString detalheInsercao(int arrays, qint64 insercao, qint64 duracao)
{
    return QStringLiteral("arrays=%1 insert_ms=%2 duration_ms=%3").arg(arrays).arg(insercao).arg(duracao);
}

// The end of a list answered in arrays and stored a pass at a time: its profile line and the
// login step's signal.
template <typename Layout>
cargaEmArrays::Carga::Fim fimDaLista(comandos* cmd, std::shared_ptr<Leitura<Layout>> l, uint8_t arrays,
                                     const QString& evento, void (comandos::*sinal)(QObject*))
{
    return [cmd, l, arrays, evento, sinal](bool lido) {
        if (!lido)
            return 1;
        LoginProfiler::instance().event(evento, detalheInsercao(arrays, l->insercao, l->duracao.elapsed()),
                                        l->registros, -1);
        emit(cmd->*sinal)(cmd);
        return 0;
    };
}

} // namespace

void comandos::registrarCargaInicial()
{
    registrarAck(4, &comandos::ack_getClientes);
    registrarAck(368, &comandos::ack_getClientes);
    registrarAck(5, &comandos::ack_getVeiculos);
    registrarAck(6, &comandos::ack_getLastVeiculos);
    registrarAck(8, &comandos::ack_getAtuadores);
    registrarAck(42, &comandos::ack_getOcorrenciasPendentes);
    registrarAck(405, &comandos::ack_getOcoPendVeiooid);
    registrarAck(123, &comandos::ack_getRelatorios2);
    registrarAck(421, &comandos::ack_getListaIdiomas);
}

int comandos::ack_getClientes(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getClientes()");
    auto l = std::make_shared<Leitura<registrosWire::ClienteWire>>();
    LoginProfiler::instance().event(QStringLiteral("ack_getClientes.begin"), QString(), -1, -1);

    ++passoLogin;
    emit loginProgresso(passoLogin, TOTAL_PASSOS_LOGIN, tr("Obtendo dados: Clientes"));

    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    const auto porArray = [this, l](tcpClient* c) {
        if (!abrirArray(c))
            return false;
        // Each customer is stored as it is read.
        l->registros += percorrerArray(c, l->registro, [this](const registrosWire::ClienteWire& x) {
            const dadosCliente cli = x.registro(false);
            conf->insCliente(cli.clioid, cli.clinome, cli.clitelefone, cli.cliendereco);
        });
        return true;
    };
    const auto fim = [this, l, arrays](bool lido) {
        if (!lido)
            return 1;
        LoginProfiler::instance().event(QStringLiteral("ack_getClientes.done"),
                                        detalheArrays(arrays, l->duracao.elapsed()), l->registros, -1);
        emit loginClientesOk(this);
        return 0;
    };
    return decodificarArrays(cliente, emFatias(conf), arrays, porArray, fim);
}

int comandos::ack_getAtuadores(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getAtuadores()");
    auto l = std::make_shared<Leitura<registrosWire::AtuadorWire>>();
    LoginProfiler::instance().event(QStringLiteral("ack_getAtuadores.begin"), QString(), -1, -1);

    ++passoLogin;
    emit loginProgresso(passoLogin, TOTAL_PASSOS_LOGIN, tr("Obtendo dados: Atuadores"));

    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    const auto porArray = [this, l](tcpClient* c) {
        if (!abrirArray(c))
            return false;
        QList<dadosAtuador> lista;
        l->registros += percorrerArray(c, l->registro,
                                       [&lista](const registrosWire::AtuadorWire& a) { lista.append(a.registro()); });
        QElapsedTimer relogio;
        relogio.start();
        conf->openSqliteTransaction();
        for (const dadosAtuador& a : lista)
            conf->insAtuador(a);
        conf->commitSqliteTransaction();
        l->insercao += relogio.elapsed();
        return true;
    };
    return decodificarArrays(cliente, emFatias(conf), arrays, porArray,
                             fimDaLista(this, l, arrays, QStringLiteral("ack_getAtuadores.done"), &comandos::loginAtuadoresOk));
}

int comandos::ack_getVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getVeiculos()");
    auto l = std::make_shared<Leitura<registrosWire::VeiculoWire>>(true);
    LoginProfiler::instance().event(QStringLiteral("ack_getVeiculos.begin"), QString(), -1, -1);

    ++passoLogin;
    emit loginProgresso(passoLogin, TOTAL_PASSOS_LOGIN, tr("Obtendo dados: Veículos"));

    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    // A login replaces the fleet.
    conf->apagarTabela(QStringLiteral("veiculo"));
    const auto porArray = [this, l](tcpClient* c) {
        if (!abrirArray(c))
            return false;
        l->veiculos.clear();
        l->registros += percorrerArray(
            c, l->registro, [l](const registrosWire::VeiculoWire& v) { l->veiculos.push_back(v.registro()); });
        QElapsedTimer relogio;
        relogio.start();
        conf->openSqliteTransaction();
        for (dadosVeiculo& v : l->veiculos)
            conf->insVeiculo(v);
        conf->commitSqliteTransaction();
        l->insercao += relogio.elapsed();
        return true;
    };
    return decodificarArrays(cliente, emFatias(conf), arrays, porArray,
                             fimDaLista(this, l, arrays, QStringLiteral("ack_getVeiculos.done"), &comandos::loginVeiculosOk));
}

int comandos::ack_getLastVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getLastVeiculos()");
    auto l = std::make_shared<Leitura<registrosWire::PosicaoWire>>();
    LoginProfiler::instance().event(QStringLiteral("ack_getLastVeiculos.begin"), QString(), -1, -1);

    ++passoLogin;
    emit loginProgresso(passoLogin, TOTAL_PASSOS_LOGIN, tr("Obtendo dados: últimas posições dos veículos"));

    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    const auto porArray = [this, l](tcpClient* c) {
        if (!abrirArray(c))
            return false;
        l->posicoes.clear();
        l->registros += percorrerArray(
            c, l->registro, [l](const registrosWire::PosicaoWire& p) { l->posicoes.append(p.registro()); });
        if (l->posicoes.isEmpty())
            return true;
        QElapsedTimer relogio;
        relogio.start();
        conf->openSqliteTransaction();
        conf->insVeiculo_posicoesCargaInicial(l->posicoes);
        conf->commitSqliteTransaction();
        l->insercao += relogio.elapsed();
        return true;
    };
    return decodificarArrays(cliente, emFatias(conf), arrays, porArray,
                             fimDaLista(this, l, arrays, QStringLiteral("ack_getLastVeiculos.done"), &comandos::loginLastVeiculosOk));
}

int comandos::ack_getOcorrenciasPendentes(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getOcorrenciasPendentes()");
    auto l = std::make_shared<Leitura<registrosWire::OcorrenciaWire>>(true);
    const bool carregar = conf->getCarregarOcorrencias();
    const int flagCarregar = carregar ? 1 : 0;
    LoginProfiler::instance().event(QStringLiteral("ack_getOcorrenciasPendentes.begin"),
                                    QStringLiteral("load_occurrences=%1").arg(flagCarregar), -1, -1);

    // Only the first answer of a login is a step of the chain.
    const bool primeiraCarga = !conf->getOcorrenciasCarregadas();
    if (primeiraCarga) {
        ++passoLogin;
        emit loginProgresso(passoLogin, TOTAL_PASSOS_LOGIN, tr("Obtendo dados: Ocorrências pendentes"));
    }
    // Decided before the list is cleared: a later answer is not sliced.
    const bool fatiar = emFatias(conf);

    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    conf->limparOcorrencias();

    // The list of every array is stored at once, after the last one.
    const auto porArray = [l, carregar](tcpClient* c) {
        if (!abrirArray(c))
            return false;
        if (!carregar)
            return true;
        QElapsedTimer relogio;
        relogio.start();
        l->registros += percorrerArray(
            c, l->registro, [l](const registrosWire::OcorrenciaWire& o) { l->ocorrencias.append(o.registro()); });
        l->analise += relogio.elapsed();
        return true;
    };
    const auto fim = [this, l, arrays, flagCarregar, primeiraCarga, fatiar, cliente](bool lido) {
        if (!lido)
            return 1;
        if (!l->ocorrencias.isEmpty() && primeiraCarga && fatiar) {
            // At the login the list is stored a part a pass, each in a transaction of its
            // own, and announced once after the last.
            QElapsedTimer relogio;
            relogio.start();
            do {
                if (!cliente->quadroVigente())
                    return 1;
                const int ate = qMin(l->gravadas + PARTE_OCORRENCIAS, l->ocorrencias.size());
                conf->gravarOcorrenciasCargaInicial(l->carga, l->ocorrencias, l->gravadas, ate);
                l->gravadas = ate;
            } while (l->gravadas < l->ocorrencias.size() && !cliente->fatiaEsgotada());
            l->insercao += relogio.elapsed();
            if (l->gravadas < l->ocorrencias.size())
                return tcpClient::FATIA_PENDENTE;
            relogio.restart();
            conf->concluirOcorrenciasCargaInicial(l->carga, l->ocorrencias);
            l->insercao += relogio.elapsed();
        } else if (!l->ocorrencias.isEmpty()) {
            QElapsedTimer relogio;
            relogio.start();
            conf->openSqliteTransaction();
            if (primeiraCarga) {
                conf->insOcorrenciasCargaInicial(l->ocorrencias);
            } else {
                for (const dadosOcorrencia& o : qAsConst(l->ocorrencias))
                    conf->insOcorrencia(o);
            }
            conf->commitSqliteTransaction();
            l->insercao += relogio.elapsed();
        }
        const qint64 insercao = l->insercao;
        LoginProfiler::instance().event(
            QStringLiteral("ack_getOcorrenciasPendentes.done"),
            QStringLiteral("arrays=%1 load_occurrences=%2 parse_ms=%3 insert_ms=%4 duration_ms=%5")
                .arg(arrays)
                .arg(flagCarregar)
                .arg(l->analise)
                .arg(insercao)
                .arg(l->duracao.elapsed()),
            l->registros, -1);

        // Freed in a later pass of the event loop: a login's hundred thousand records are
        // not added to this one.
        QTimer::singleShot(0, this, [lista = std::move(l->ocorrencias)] {});
        if (primeiraCarga) {
            conf->setOcorrenciasCarregadas(true);
            conf->setCargaInicialOk(true);
            emit loginOcorrenciasPendentesOk(this);
        } else {
            emit requestUpdateOccurrences();
        }
        return 0;
    };
    // Let go while its parts were being stored: the rows no view has heard of go too.
    const auto abandono = [this, l] {
        if (l->gravadas > 0)
            conf->limparOcorrencias();
    };
    return decodificarArrays(cliente, fatiar, arrays, porArray, fim, abandono);
}

int comandos::ack_getOcoPendVeiooid(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, "%s\n", " ack_getOcoPendVeiooid()");
    registrosWire::OcorrenciaWire registro(true);
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    QList<dadosOcorrencia> lista;
    for (int i = 0; i < arrays; ++i) {
        if (!abrirArray(cliente))
            return 1;
        lista.clear();
        percorrerArray(cliente, registro,
                       [&lista](const registrosWire::OcorrenciaWire& o) { lista.append(o.registro()); });
        // The cache replaces an occurrence with the same id.
        conf->openSqliteTransaction();
        for (const dadosOcorrencia& o : lista)
            conf->insOcorrencia(o);
        conf->commitSqliteTransaction();
    }
    emit requestUpdateOccurrences();
    return 0;
}

int comandos::ack_getRelatorios2(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getRelatorios2()");
    QElapsedTimer duracao;
    duracao.start();
    LoginProfiler& perfil = LoginProfiler::instance();
    perfil.event(QStringLiteral("ack_getRelatorios2.begin"), QString(), -1, -1);

    RelatorioWire registro;
    // A later login of the same run loads the list again.
    conf->limparRelatorio();
    ++passoLogin;
    emit loginProgresso(passoLogin, TOTAL_PASSOS_LOGIN, tr("Obtendo dados: Cadastro de relatórios"));

    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    int registros = 0;
    for (int i = 0; i < arrays; ++i) {
        if (!abrirArray(cliente))
            return 1;
        conf->openSqliteTransaction();
        registros += percorrerArray(cliente, registro, [this](const RelatorioWire& r) {
            conf->insRelatorio(r.reloid, registrosWire::latin1(r.relnome), registrosWire::latin1(r.relparametros),
                               registrosWire::latin1(r.relicone), r.reltipo, r.relmenu, r.relcomando,
                               registrosWire::latin1(r.reldispositivos), static_cast<int32_t>(r.equipamento));
        });
        conf->commitSqliteTransaction();
    }
    perfil.event(QStringLiteral("ack_getRelatorios2.done"), detalheArrays(arrays, duracao.elapsed()), registros, -1);
    emit loginAutorizacaoChat(this);
    return 0;
}

int comandos::ack_getListaIdiomas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    IdiomaWire registro;
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    conf->apagarTabela(QStringLiteral("idioma"));
    conf->openSqliteTransaction();
    for (int i = 0; i < arrays; ++i) {
        if (!abrirArray(cliente)) {
            // What was stored stays; the transaction is not left open.
            conf->commitSqliteTransaction();
            return 1;
        }
        percorrerArray(cliente, registro, [this](const IdiomaWire& idioma) {
            conf->insIdioma(idioma.id, registrosWire::latin1(idioma.locale), registrosWire::latin1(idioma.nome));
        });
    }
    conf->commitSqliteTransaction();
    return 0;
}
