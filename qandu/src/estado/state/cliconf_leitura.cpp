// Reads of the live data through the cache: vehicles and customers (with their record
// caches), positions, occurrences and the small services around them.
#include "state/cliconf_fachada.h"

#include <QCoreApplication>

#include "core/sdebug.h"

// ---------------------------------------------------------------- vehicles and customers

QList<dadosVeiculo> cliConf::getVeiculos()
{
    return lerBd([](dados& d) { return d.getVeiculos(); });
}

// Read-through: a cached vehicle answers without a query; one found in the cache
// database is kept, one not stored is asked for again next time.
dadosVeiculo cliConf::getVeiculo(uint32_t veioid)
{
    const auto it = veiculos.constFind(veioid);
    if (it != veiculos.constEnd())
        return it.value();
    if (!bd)
        return dadosVeiculo();
    const dadosVeiculo veiculo = bd->getVeiculo(veioid);
    if (!mostrarErroBd() && veiculo.veioid != 0)
        veiculos.insert(veioid, veiculo);
    return veiculo;
}

const dadosVeiculo* cliConf::veiculoGuardado(uint32_t veioid)
{
    auto it = veiculos.constFind(veioid);
    if (it == veiculos.constEnd()) {
        getVeiculo(veioid);
        it = veiculos.constFind(veioid);
    }
    return it != veiculos.constEnd() ? &it.value() : nullptr;
}

QList<dadosVeiculo> cliConf::getVeiculosKx71()
{
    return lerBd([](dados& d) { return d.getVeiculosKx71(); });
}

QList<dadosVeiculo> cliConf::getVeiculosKx61()
{
    return lerBd([](dados& d) { return d.getVeiculosKx61(); });
}

QList<dadosVeiculo> cliConf::getVeiculosVorMDT()
{
    return lerBd([](dados& d) { return d.getVeiculosVorMDT(); });
}

QList<QStringList> cliConf::getVeiculosZolb()
{
    return lerBd([](dados& d) { return d.getVeiculosZolb(); });
}

QList<QStringList> cliConf::getVeiculosWrp8()
{
    return lerBd([](dados& d) { return d.getVeiculosWrp8(); });
}

QList<QStringList> cliConf::getVeiculosLayoutAvl()
{
    return lerBd([](dados& d) { return d.getVeiculosLayoutAvl(); });
}

QList<QStringList> cliConf::getVeiculosProximos()
{
    return lerBd([](dados& d) { return d.getVeiculosProximos(); });
}

QString cliConf::getPlacaVeiculo(int veioid)
{
    return lerBd([&](dados& d) { return d.getPlacaVeiculo(veioid); });
}

dadosCliente cliConf::getCliente(uint32_t clioid)
{
    const auto it = clientes.constFind(clioid);
    if (it != clientes.constEnd())
        return it.value();
    if (!bd)
        return dadosCliente();
    const dadosCliente cliente = bd->getCliente(clioid);
    if (!mostrarErroBd() && cliente.clioid != 0)
        clientes.insert(clioid, cliente);
    return cliente;
}

QList<dadosCliente> cliConf::getClientes()
{
    return lerBd([](dados& d) { return d.getClientes(); });
}

QList<QStringList> cliConf::cadClientes()
{
    return lerBd([](dados& d) { return d.cadClientes(); });
}

// ---------------------------------------------------------------- positions

dadosVeiculo_posicao cliConf::getVeiculo_posicao(uint32_t veioid)
{
    return lerBd([&](dados& d) { return d.getVeiculo_posicao(veioid); });
}

QList<QStringList> cliConf::getRelatorioPosicoes()
{
    return lerBd([](dados& d) { return d.getRelatorioPosicoes(); });
}

// The next getVeiculo reads the row with the new colour; the map and the monitor table
// redraw the vehicle from the position signal.
void cliConf::atuCorIconeVeiculo(uint8_t cor, uint32_t veioid)
{
    if (!bd)
        return;
    bd->atuCorIconeVeiculo(cor, veioid);
    veiculos.remove(veioid);
    emit sigInsVeiculo_posicao(getVeiculo_posicao(veioid));
    mostrarErroBd();
}

// ---------------------------------------------------------------- occurrences

QList<dadosOcorrencia> cliConf::getOcorrencias(uint64_t veioid)
{
    return lerBd([&](dados& d) { return d.getOcorrencias(veioid); });
}

QHash<uint32_t, int> cliConf::contarOcorrenciasPorVeiculo()
{
    return lerBd([](dados& d) { return d.contarOcorrenciasPorVeiculo(); });
}

int cliConf::contarOcorrencias(uint32_t veioid)
{
    return lerBd([&](dados& d) { return d.contarOcorrencias(veioid); });
}

dadosOcorrencia cliConf::getOcorrencia(uint64_t ocooid)
{
    return lerBd([&](dados& d) { return d.getOcorrencia(ocooid); });
}

uint32_t cliConf::getVeioidOcorrencia(uint64_t ocooid)
{
    return lerBd([&](dados& d) { return d.veioidOcorrencia(ocooid); });
}

dadosOcorrencia cliConf::getUltimaMacro(uint32_t veioid)
{
    return lerBd([&](dados& d) { return d.getUltimaMacro(veioid); });
}

QList<QStringList> cliConf::getOcorrenciasResumo()
{
    return lerBd([](dados& d) { return d.getOcorrenciasResumo(); });
}

QList<uint32_t> cliConf::getOcorrenciasResumoFiltro(const QString& tipo)
{
    return lerBd([&](dados& d) { return d.getOcorrenciasResumoFiltro(tipo); });
}

QList<QStringList> cliConf::getOcorrenciasNaoVisualizadas(uint64_t veioid)
{
    return lerBd([&](dados& d) { return d.getOcorrenciasNaoVisualizadas(veioid); });
}

QString cliConf::getUltimoVideoEventoRisco(int veioid)
{
    return bd ? bd->getUltimoVideoEventoRisco(veioid) : QString();
}

QPair<QString, int> cliConf::getUltimoVideoEventoRiscoInfo(int veioid)
{
    if (!bd)
        return qMakePair(QString(), 0);
    const QPair<QString, int32_t> info = bd->getUltimoVideoEventoRiscoInfo(veioid);
    return qMakePair(info.first, static_cast<int>(info.second));
}

QHash<uint32_t, QPair<QString, int>> cliConf::getUltimosVideosEventoRisco()
{
    return bd ? bd->getUltimosVideosEventoRisco() : QHash<uint32_t, QPair<QString, int>>();
}

// Mode 'V' marks every unviewed occurrence of the vehicle and type up to ocooid; one
// signal carries the occurrence as the cache now holds it.
void cliConf::atuOcorrencia(uint64_t ocooid, const QString& ocoeventoconf, const QString& ocologinvisualizador,
                            const QString& ocodt_visualizado, char modo)
{
    if (!bd)
        return;
    bd->atuOcorrencia(ocooid, ocoeventoconf, ocologinvisualizador, ocodt_visualizado, modo);
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    if (!mostrarErroBd())
        emit atualizarOcorrencia(ocorrencia);
}

void cliConf::atuOcorrenciaVideo(uint64_t ocooid, const QString& ocovideoid, uint32_t ocovideostatus)
{
    if (!bd)
        return;
    bd->atuOcorrenciaVideo(ocooid, ocovideoid, ocovideostatus);
    dadosOcorrencia ocorrencia = getOcorrencia(ocooid);
    if (!mostrarErroBd())
        emit atualizarOcorrencia(ocorrencia);
}

// ---------------------------------------------------------------- services

void cliConf::criarIndices()
{
    executarBd([](dados& d) { d.criarIndices(); });
}

int cliConf::getQuantidadeIndices() const
{
    return dados::quantidadeIndices();
}

void cliConf::criarIndice(int i)
{
    executarBd([i](dados& d) { d.criarIndice(i); });
}

QTimeZone cliConf::getTimeZonePadrao()
{
    QString nome = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    if (!featureToggles.fusoHorario)
        nome = FUSO_SERVIDOR;
    return bd ? bd->getTimeZoneById(nome) : QTimeZone();
}

QList<QTimeZone> cliConf::getListTimezone()
{
    return bd ? bd->getListTimezone() : QList<QTimeZone>();
}

QList<Idioma> cliConf::getListaIdiomas()
{
    return bd ? bd->getListaIdiomas() : QList<Idioma>();
}

Idioma cliConf::getIdiomaById(uint16_t id)
{
    return bd ? bd->getIdiomaById(id) : Idioma();
}

QString cliConf::traduzir(QString texto)
{
    const QByteArray fonte = texto.toUtf8();
    return QCoreApplication::translate("cliConf", fonte.constData());
}

QString cliConf::traduzirTipoPontoReferencia(QString tipo)
{
    if (tipo == QLatin1String("PONTO PARADA NO CLIENTE"))
        return tr("PONTO PARADA NO CLIENTE");
    if (tipo == QLatin1String("PONTO DE CHECAGEM"))
        return tr("PONTO DE CHECAGEM");
    return tipo;
}
