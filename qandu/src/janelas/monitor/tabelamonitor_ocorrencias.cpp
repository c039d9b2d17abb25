// Occurrences, the summary filter, alert sounds and driver names of the monitor table.
#include <QElapsedTimer>
#include <QHash>
#include <QHeaderView>
#include <QSound>

#include "state/cliconf.h"
#include "core/loginprofiler.h"
#include "monitor/modelomonitor.h"
#include "monitor/tabelamonitor.h"

namespace {

class TocadorQSound : public TocadorSom
{
public:
    void tocar(const QString& arquivo) override { QSound::play(arquivo); }
};

bool ehMacro(uint32_t tipo)
{
    return tipo == 1 || tipo == 3 || tipo == 5;
}

} // namespace

void tabelaMonitor::setTocadorSom(TocadorSom* t)
{
    tocador.reset(t);
}

void tabelaMonitor::tocarSomOcorrencia(uint32_t tipo)
{
    if (!conf || !conf->getCargaInicialOk())
        return;
    QString arquivo;
    bool ligado = false;
    if (tipo == 0) {
        arquivo = conf->getSomPanico();
        ligado = conf->getSomPanicoHabilitado();
    } else if (ehMacro(tipo)) {
        arquivo = conf->getSomMacro();
        ligado = conf->getSomMacroHabilitado();
    } else if (tipo == 2) {
        arquivo = conf->getSomTextoLivre();
        ligado = conf->getSomTextoLivreHabilitado();
    } else {
        arquivo = conf->getSomAlerta();
        ligado = conf->getSomAlertaHabilitado();
    }
    if (arquivo.isEmpty() || !ligado)
        return;
    if (!tocador)
        tocador.reset(new TocadorQSound);
    tocador->tocar(arquivo);
}

void tabelaMonitor::insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias)
{
    if (ocorrencias.isEmpty() || !conf)
        return;
    // Per vehicle its count and the index of its newest macro occurrence, in one pass.
    struct Contagem
    {
        int n = 0;
        int macro = -1;
    };
    QHash<uint32_t, Contagem> contagens;
    // At most one count per row.
    contagens.reserve(qMin(ocorrencias.size(), rowCount() + 1));
    for (int k = 0; k < ocorrencias.size(); ++k) {
        const dadosOcorrencia& o = ocorrencias.at(k);
        const uint32_t v = o.getOcoveioid();
        if (v == 0)
            continue;
        Contagem& c = contagens[v];
        ++c.n;
        if (ehMacro(o.getOcoeveoid())
            && (c.macro < 0 || o.ocodt_ocorrencia > ocorrencias.at(c.macro).ocodt_ocorrencia))
            c.macro = k;
    }
    modelo->iniciarLote();
    const QBrush fundo = pincelSolido(QColor(QRgb(conf->getCorOcorrencia())));
    for (auto it = contagens.constBegin(); it != contagens.constEnd(); ++it) {
        const int macro = it->macro;
        // A row nothing has read yet writes them when it is first read.
        if (LinhaPendente* p = pendenteNova(it.key())) {
            if (macro >= 0) {
                p->comMacro = true;
                p->macro = conf->montarDescricaoEvento(ocorrencias.at(macro).getOcoeventoconf(), false, false);
            } else {
                p->macroVazia = true;
            }
            p->ocorrencias += it->n;
            if (!repinturaPendente) {
                p->fundo = LinhaPendente::FUNDO_FIXO;
                p->pincel = fundo;
            }
            continue;
        }
        const int linha = linhaDoVeiculo(it.key());
        if (linha < 0)
            continue;
        if (macro >= 0)
            celula(linha, colunas[COL_MACRO])
                ->setText(conf->montarDescricaoEvento(ocorrencias.at(macro).getOcoeventoconf(), false, false));
        else
            modelo->celulaVazia(linha, colunas[COL_MACRO]);
        CelulaMonitor* alertas = celula(linha, colunas[COL_ALERTAS]);
        alertas->setText(QString::number(alertas->text().toInt() + it->n));
        // A suspended grid repaints every row when it resumes.
        if (!repinturaPendente)
            aplicarFundoLinha(linha, fundo);
    }
    if (isSortingEnabled())
        modelo->ordenar(horizontalHeader()->sortIndicatorSection(), horizontalHeader()->sortIndicatorOrder());
    modelo->terminarLote();
    viewport()->update();
}

void tabelaMonitor::insOcorrencia(const dadosOcorrencia& oco)
{
    tocarSomOcorrencia(oco.getOcoeveoid());
    const uint32_t veioid = oco.getOcoveioid();
    if (!conf || veioid == 0)
        return;
    // The row's memory is asked for at once: it arrives while the cache is read.
    modelo->anteciparLinha(indiceLinhas.value(veioid));
    int linha = linhaDoVeiculo(veioid);
    if (linha < 0)
        return;
    modelo->escreverAdiada(linha);
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    const int cols[2] = {colunas[COL_MACRO], colunas[COL_ALERTAS]};
    const bool tinhaAlertas = item(linha, cols[1]) != nullptr;
    CelulaMonitor* itens[2];
    garantirCelulas(linha, cols, 2, itens);
    const QString macro = conf->montarDescricaoEvento(conf->getUltimaMacro(veioid).getOcoeventoconf(), false, false);
    if (itens[0]->text() != macro)
        itens[0]->setText(macro);
    int base = itens[1]->text().toInt();
    if (!tinhaAlertas)
        base = conf->contarOcorrencias(veioid) - 1;
    const int n = base + 1;
    itens[1]->setText(QString::number(n));
    colorirPorContagem(linha, n);
    atualizarLinhaPosicao(posicao, concluirLinha(linha));
}

void tabelaMonitor::atualizarOcorrencia(dadosOcorrencia& oco)
{
    const uint32_t veioid = oco.getOcoveioid();
    if (!conf || veioid == 0)
        return;
    modelo->anteciparLinha(indiceLinhas.value(veioid));
    int linha = linhaDoVeiculo(veioid);
    if (linha < 0)
        return;
    modelo->escreverAdiada(linha);
    const int n = conf->contarOcorrencias(veioid);
    CelulaMonitor* alertas = celula(linha, colunas[COL_ALERTAS]);
    const QString texto = QString::number(n);
    if (alertas->text() != texto)
        alertas->setText(texto);
    colorirPorContagem(linha, n);
    linha = concluirLinha(linha);
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    if (static_cast<int64_t>(posicao.getVeiplatitude()) != 0)
        atualizarLinhaPosicao(posicao, linha);
}

void tabelaMonitor::filtroResumoEventos(QList<uint32_t> lista)
{
    if (lista.isEmpty())
        return;
    pararFiltroEmFatias();
    filtroResumo = lista;
    filtroTexto.clear();
    const QSet<uint32_t> ids(lista.begin(), lista.end());
    modelo->iniciarLote();
    for (int r = 0; r < rowCount(); ++r) {
        if (!item(r, colunas[COL_PLACA]))
            continue;
        const uint32_t id = veioidDaLinha(r);
        const bool oculta = !ids.contains(id);
        setRowHidden(r, oculta);
        emit setVeiculoHidden(id, oculta);
    }
    modelo->terminarLote();
}

QString tabelaMonitor::getMotorista(long motooLoguin, long veioid)
{
    ContadoresCarga& k = contadoresCarga;
    // The login and the vehicle, both 32-bit numbers.
    const uint64_t chave = (uint64_t(uint32_t(motooLoguin)) << 32) | uint32_t(veioid);
    if (perfilDetalhado)
        ++k.driverReq;
    const QString memo = memoMotoristas.value(chave);
    if (!memo.isEmpty()) {
        if (perfilDetalhado)
            ++k.memoHit;
        return memo;
    }
    if (!conf)
        return QString();
    if (!cachesMotoristaProntos)
        rebuildCacheMotoristasLogin();
    const uint32_t login = static_cast<uint32_t>(motooLoguin);
    QString nome;
    const uint32_t cliente = conf->getVeiculo(static_cast<uint32_t>(veioid)).getVeiclioid();
    if (cliente != 0) {
        nome = cacheMotoristaCliente.value((uint64_t(login) << 32) | cliente);
        if (!nome.isEmpty() && perfilDetalhado)
            ++k.specificHit;
    }
    if (nome.isEmpty()) {
        nome = cacheMotoristaGenerico.value(login);
        if (!nome.isEmpty() && perfilDetalhado)
            ++k.genericHit;
    }
    if (nome.isEmpty()) {
        if (perfilDetalhado)
            ++k.fallbackSql;
        nome = conf->getNomeMotoristaBylogin(static_cast<int>(motooLoguin), static_cast<int>(veioid));
        if (nome.isEmpty() && perfilDetalhado)
            ++k.empty;
    }
    memoMotoristas.insert(chave, nome);
    return nome;
}

void tabelaMonitor::rebuildCacheMotoristasLogin()
{
    QElapsedTimer relogio;
    relogio.start();
    cacheMotoristaGenerico.clear();
    cacheMotoristaCliente.clear();
    const QVector<dadosMotoristaLogin> linhas = conf ? conf->getMotoristasLogin() : QVector<dadosMotoristaLogin>();
    cacheMotoristaGenerico.reserve(linhas.size());
    cacheMotoristaCliente.reserve(linhas.size());
    int genericos = 0, especificos = 0, ignorados = 0;
    for (const dadosMotoristaLogin& m : linhas) {
        if (m.login == 0) {
            ++ignorados;
        } else if (m.generico) {
            cacheMotoristaGenerico.insert(m.login, m.nome);
            ++genericos;
        } else if (m.cliente != 0) {
            cacheMotoristaCliente.insert((uint64_t(m.login) << 32) | m.cliente, m.nome);
            ++especificos;
        } else {
            ++ignorados;
        }
    }
    cachesMotoristaProntos = true;
    LoginProfiler::instance().event(QStringLiteral("tabelamonitor.rebuildCacheMotoristasLogin.done"),
                                    QStringLiteral("duration_ms=%1 total=%2 generic=%3 specific=%4 ignored=%5")
                                        .arg(relogio.elapsed())
                                        .arg(linhas.size())
                                        .arg(genericos)
                                        .arg(especificos)
                                        .arg(ignorados),
                                    linhas.size(), -1);
}

QString tabelaMonitor::getMotoId(QString nomeMotorista)
{
    QString id;
    if (!conf)
        return id;
    for (const QStringList& l : conf->getMotoristas(false))
        if (l.size() >= 2 && l.at(1) == nomeMotorista)
            id = l.at(0);
    return id;
}
