// Writes of the live data through the cache: customers, vehicles, last positions and
// occurrences, with the two bulk loads of the login.
#include "state/cliconf.h"

#include <QElapsedTimer>

#include "cache/dados.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"

void cliConf::insCliente(uint32_t clioid, const QString& clinome, const QString& clitelefone,
                         const QString& cliendereco)
{
    const dadosCliente cliente(clioid, clinome, clitelefone, cliendereco);
    executarBd([&](dados& d) { d.insCliente(cliente); }, [&] { clientes.insert(clioid, cliente); });
}

void cliConf::insVeiculo(dadosVeiculo& veiculo)
{
    executarBd([&](dados& d) { d.insVeiculo(veiculo, 0); },
               [&] {
                   veiculos.insert(veiculo.veioid, veiculo);
                   emit sigInsVeiculo(veiculo);
               });
}

void cliConf::insVeiculo_posicao(const dadosVeiculo_posicao& posicao)
{
    executarBd([&](dados& d) { d.insVeiculo_posicao(posicao); },
               [&] {
                   // The row as the cache now holds it, known without reading it back.
                   emit sigInsVeiculo_posicao(dados::posicaoGravada(posicao));
               });
}

// The store runs in one transaction: the caller's when it opened one, else its own,
// committed before the views hear of the rows (a commit that fails keeps them silent).
void cliConf::insVeiculo_posicoesCargaInicial(QList<dadosVeiculo_posicao>& posicoes)
{
    const QString nome = QStringLiteral("cliconf.insVeiculo_posicoesCargaInicial");
    cargaInicial(
        nome, posicoes.size(), [&](dados& d) { d.insVeiculo_posicoesCargaInicial(posicoes); },
        [&] { emit insVeiculo_posicao_carga_inicial(posicoes); });
}

// Every element is stored even when an earlier one failed; the messages of all the
// failing ones come together in one box.
void cliConf::insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias)
{
    const QString nome = QStringLiteral("cliconf.insOcorrenciasCargaInicial");
    cargaInicial(
        nome, ocorrencias.size(), [&](dados& d) { d.insOcorrenciasCargaInicial(ocorrencias); },
        [&] { emit sigInsOcorrenciasCargaInicial(ocorrencias); });
}

void cliConf::gravarOcorrenciasCargaInicial(CargaOcorrencias& carga, const QList<dadosOcorrencia>& ocorrencias,
                                            int inicio, int fim)
{
    if (!bd)
        return;
    if (!carga.iniciada) {
        carga.iniciada = true;
        carga.anterior = bd->getErro();
    }
    QElapsedTimer relogio;
    relogio.start();
    const bool transacaoPropria = bd->abrirTransacaoPropria();
    bd->insOcorrenciasCargaInicial(ocorrencias, inicio, fim);
    if (transacaoPropria)
        bd->commitSqliteTransaction();
    carga.dbMs += relogio.elapsed();
    carga.propria += bd->getErro();
}

void cliConf::concluirOcorrenciasCargaInicial(CargaOcorrencias& carga, const QList<dadosOcorrencia>& ocorrencias)
{
    if (!bd)
        return;
    const QString evento = QStringLiteral("cliconf.insOcorrenciasCargaInicial");
    LoginProfiler::instance().event(evento + QStringLiteral(".db_done"), QStringLiteral("db_ms=%1").arg(carga.dbMs),
                                    ocorrencias.size(), -1);
    if (carga.propria.isEmpty()) {
        QElapsedTimer relogioUi;
        relogioUi.start();
        emit sigInsOcorrenciasCargaInicial(ocorrencias);
        LoginProfiler::instance().event(evento + QStringLiteral(".ui_done"),
                                        QStringLiteral("ui_ms=%1").arg(relogioUi.elapsed()), ocorrencias.size(), -1);
    }
    mostrarErro(carga.anterior);
    mostrarErro(carga.propria);
}

void cliConf::cargaInicial(const QString& evento, int quantidade, const std::function<void(dados&)>& gravar,
                           const std::function<void()>& anunciar)
{
    if (!bd)
        return;
    const QString anterior = bd->getErro();

    QElapsedTimer relogio;
    relogio.start();
    const bool transacaoPropria = bd->abrirTransacaoPropria();
    gravar(*bd);
    if (transacaoPropria)
        bd->commitSqliteTransaction();
    LoginProfiler::instance().event(evento + QStringLiteral(".db_done"),
                                    QStringLiteral("db_ms=%1").arg(relogio.elapsed()), quantidade, -1);

    const QString proprio = bd->getErro();
    if (proprio.isEmpty()) {
        QElapsedTimer relogioUi;
        relogioUi.start();
        anunciar();
        LoginProfiler::instance().event(evento + QStringLiteral(".ui_done"),
                                        QStringLiteral("ui_ms=%1").arg(relogioUi.elapsed()), quantidade, -1);
    }
    mostrarErro(anterior);
    mostrarErro(proprio);
}

// One the cache already holds is announced as updated: it is neither counted nor sounded again.
void cliConf::insOcorrencia(const dadosOcorrencia& ocorrencia)
{
    bool conhecida = false;
    executarBd(
        [&](dados& d) {
            conhecida = d.veioidOcorrencia(ocorrencia.ocooid) != 0;
            // A failed look-up is told by the write's own failure.
            d.getErro();
            d.insOcorrencia(ocorrencia);
        },
        [&] {
            if (!conhecida) {
                emit sigInsOcorrencia(ocorrencia);
                return;
            }
            dadosOcorrencia gravada = ocorrencia;
            emit atualizarOcorrencia(gravada);
        });
}

bool cliConf::isOcorrenciaVisualizada(const QString& ocoeventoconf)
{
    bool visualizada = true;
    executarBd([&](dados& d) { visualizada = d.isOcorrenciaVisualizada(ocoeventoconf); });
    return visualizada;
}

// The vehicle is dropped and announced whatever the delete's outcome.
void cliConf::remVeiculo(uint32_t veioid)
{
    const QString anterior = bd ? bd->getErro() : QString();
    QString proprio;
    if (bd) {
        bd->remVeiculo(veioid, veiculos.value(veioid).veiclioid);
        proprio = bd->getErro();
    }
    veiculos.remove(veioid);
    emit removerVeiculo(veioid);
    mostrarErro(anterior);
    mostrarErro(proprio);
}

// The customer's vehicles are announced as removed before the customer row goes; they
// stay in the cache.
void cliConf::remCliente(uint32_t clioid)
{
    const QString anterior = bd ? bd->getErro() : QString();
    QString proprio;
    if (bd) {
        const QStringList ids = bd->getVeiculosCliente(clioid);
        proprio = bd->getErro();
        for (const QString& id : ids)
            emit removerVeiculo(id.toUInt());
        if (bd) {
            bd->remCliente(clioid);
            proprio += bd->getErro();
        }
    }
    clientes.remove(clioid);
    mostrarErro(anterior);
    mostrarErro(proprio);
}

// Its error text is left for the next operation that takes it.
void cliConf::remTodosVeiculos()
{
    SDEBUG(8, "%s\n", " remTodosVeiculos()");
    if (bd)
        bd->remTodosVeiculos();
    veiculos.clear();
}

void cliConf::remOcorrenciaVeiculo(uint32_t veioid)
{
    executarBd([&](dados& d) { d.remOcorrenciaVeiculo(veioid); });
}

void cliConf::remOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, char modo)
{
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    executarBd([&](dados& d) { d.remOcorrencia(ocooid, ocoeventoconf, modo); },
               [&] { emit removerOcorrencia(ocorrencia); });
}

void cliConf::remOcorrencia(uint64_t ocooid, uint64_t ocoeveoid, char modo)
{
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    executarBd([&](dados& d) { d.remOcorrencia(ocooid, ocoeveoid, modo); },
               [&] { emit removerOcorrencia(ocorrencia); });
}

void cliConf::remOcorrenciasComandoExpirado(uint64_t ocooid)
{
    SDEBUG(8, "%s\n", " remOcorrenciasComandoExpirado()");
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    executarBd([&](dados& d) { d.remOcorrenciasComandoExpirado(ocorrencia); },
               [&] { emit removerOcorrencia(ocorrencia); });
}
