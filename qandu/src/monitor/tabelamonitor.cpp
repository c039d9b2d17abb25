#include "monitor/tabelamonitor.h"

#include <QHeaderView>
#include <QLineEdit>

#include "core/cliconf.h"
#include "core/sdebug.h"

namespace {
const char* const FORMATO_DATA = "yyyy-MM-dd HH:mm:ss";
}

tabelaMonitor::tabelaMonitor(QWidget* parent, cliConf* c, QList<QLineEdit*>* f)
    : QTableWidget(parent), conf(c), filtros(f)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("tbMonitor"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    criarColunas();
}

tabelaMonitor::~tabelaMonitor()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void tabelaMonitor::criarColunas()
{
    colunas = QStringList{
        tr("Cliente"),        tr("Placa"),           tr("Motorista Logado"), tr("Modelo"),
        tr("Cor"),            tr("Data posição"),    tr("Velocidade"),       tr("Ignição"),
        tr("Bloqueio"),       tr("Bateria"),         tr("Latitude"),         tr("Longitude"),
        tr("Pais"),           tr("Estado"),          tr("Município"),        tr("Rua"),
        tr("Bairro"),         tr("Número"),          tr("Satélite"),         tr("Memória"),
        tr("Operação"),       tr("Rota"),            tr("Nota1"),            tr("Ponto de referência embarcado"),
        tr("GPS"),            tr("Alertas"),         tr("Odômetro"),         tr("Horímetro"),
        tr("RPM"),            tr("Temper. 1"),       tr("Temper. 2"),        tr("Temper. 3"),
        tr("Temp. Digital 1"), tr("Temp. Digital 2"), tr("Temp. Digital 3"), tr("Umid. Digital 1"),
        tr("Umid. Digital 2"), tr("Umid. Digital 3"), tr("Ponto de referência próximo"), tr("Nota2"),
        tr("Descrição1"),     tr("Descrição2"),      tr("Frota"),            tr("Grupo"),
        tr("Macro"),          tr("Vídeo")};
    indiceColunas.resize(colunas.size());
    for (int i = 0; i < colunas.size(); ++i)
        indiceColunas[i] = i;
    setColumnCount(colunas.size());
    for (int i = 0; i < colunas.size(); ++i)
        setHorizontalHeaderItem(i, new QTableWidgetItem(colunas.at(i)));
    horizontalHeader()->setSectionsMovable(true);
}

uint32_t tabelaMonitor::getVeioidAtual() const
{
    const QTableWidgetItem* atual = currentItem();
    if (!atual)
        return 0;
    const QTableWidgetItem* placa = item(atual->row(), coluna(COL_PLACA));
    return placa ? placa->data(Qt::UserRole).toUInt() : 0;
}

void tabelaMonitor::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    setRowCount(0);
    linhas.clear();
}

QTableWidgetItem* tabelaMonitor::celula(int linha, int col)
{
    QTableWidgetItem* i = item(linha, col);
    if (!i) {
        i = new QTableWidgetItem;
        setItem(linha, col, i);
    }
    return i;
}

void tabelaMonitor::insVeiculo(dadosVeiculo& veiculo)
{
    const uint32_t veioid = veiculo.getVeioid();
    int linha = linhaVeiculo(veioid);
    if (linha < 0) {
        linha = rowCount();
        insertRow(linha);
        linhas.insert(veioid, linha);
    }
    celula(linha, coluna(COL_CLIENTE))
        ->setText(conf->getClientesCache().value(veiculo.getVeiclioid()).getClinome());
    QTableWidgetItem* placa = celula(linha, coluna(COL_PLACA));
    placa->setText(veiculo.getVeiplaca());
    placa->setData(Qt::UserRole, veioid);
}

void tabelaMonitor::preencherLinhaPosicao(const dadosVeiculo_posicao& posicao, int linha)
{
    if (linha < 0)
        return;
    QTableWidgetItem* data = celula(linha, coluna(COL_DATA_POSICAO));
    data->setText(conf->converterHorarioServidorLocal(posicao.getVeipdata(), QString::fromLatin1(FORMATO_DATA)));
    data->setData(Qt::UserRole, posicao.getVeipveioid());
}

void tabelaMonitor::insVeiculo_posicao(const dadosVeiculo_posicao& posicao)
{
    preencherLinhaPosicao(posicao, linhaVeiculo(posicao.getVeipveioid()));
}

void tabelaMonitor::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes)
{
    const bool atualizando = updatesEnabled();
    setUpdatesEnabled(false);
    for (const dadosVeiculo_posicao& p : posicoes)
        preencherLinhaPosicao(p, linhaVeiculo(p.getVeipveioid()));
    setUpdatesEnabled(atualizando);
}

void tabelaMonitor::reindexarLinhas()
{
    linhas.clear();
    for (int r = 0; r < rowCount(); ++r)
        if (const QTableWidgetItem* placa = item(r, coluna(COL_PLACA)))
            linhas.insert(placa->data(Qt::UserRole).toUInt(), r);
}

void tabelaMonitor::removerVeiculo(uint32_t veioid)
{
    const int linha = linhaVeiculo(veioid);
    if (linha < 0)
        return;
    removeRow(linha);
    reindexarLinhas();
}

void tabelaMonitor::disableUpdateGrid()
{
    setUpdatesEnabled(false);
}

void tabelaMonitor::enableUpdateGrid()
{
    setUpdatesEnabled(true);
}

void tabelaMonitor::insOcorrencia(const dadosOcorrencia&) {}

void tabelaMonitor::insOcorrenciasCargaInicial(const QList<dadosOcorrencia>&) {}

void tabelaMonitor::atualizarOcorrencia(dadosOcorrencia&) {}

void tabelaMonitor::filtrar(const QString& texto)
{
    filtroTexto = texto;
}

void tabelaMonitor::filtrarColunas()
{
    if (rowCount() == 0)
        return;
    if (filtroTexto.isEmpty())
        for (int r = 0; r < rowCount(); ++r)
            setRowHidden(r, false);
    for (int c = 0; c < filtros->size(); ++c) {
        const QString texto = filtros->at(c)->text();
        if (texto.isEmpty())
            continue;
        for (int r = 0; r < rowCount(); ++r) {
            if (isRowHidden(r))
                continue;
            const QTableWidgetItem* i = item(r, c);
            if (!(i ? i->text() : QString()).contains(texto, Qt::CaseInsensitive))
                setRowHidden(r, true);
        }
    }
}

void tabelaMonitor::ocultarColuna(int col, bool ocultar)
{
    const int logica = coluna(col);
    setColumnHidden(logica, ocultar);
    if (logica < filtros->size())
        filtros->at(logica)->clear();
    filtrarColunas();
}

void tabelaMonitor::recuperaRelatorioMotoristasEmbarcados(uint32_t) {}

void tabelaMonitor::ajustarTamColunas(bool) {}

void tabelaMonitor::ajustarTamLinhas(bool) {}

void tabelaMonitor::repintarTabela() {}
