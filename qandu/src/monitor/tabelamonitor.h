#ifndef TABELAMONITOR_H
#define TABELAMONITOR_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QVector>
#include <cstdint>

#include "core/registros.h"

class QLineEdit;
class cliConf;

// The monitor table: one row per vehicle in 46 fixed columns, fed by the vehicle,
// position and occurrence signals of the client state.
class tabelaMonitor : public QTableWidget
{
    Q_OBJECT

public:
    // Logical numbers of the columns that the table reads or writes.
    enum Coluna { COL_CLIENTE = 0, COL_PLACA = 1, COL_DATA_POSICAO = 5, COL_VIDEO = 45, TOTAL_COLUNAS = 46 };

    tabelaMonitor(QWidget* parent, cliConf* conf, QList<QLineEdit*>* filtros);
    ~tabelaMonitor() override;

    // Titles of the columns, in logical order.
    const QStringList& getColunas() const { return colunas; }
    // Logical column of a kind of cell.
    int coluna(int indice) const { return indiceColunas.value(indice, indice); }
    // Row of a vehicle, -1 when it has none.
    int linhaVeiculo(uint32_t veioid) const { return linhas.value(veioid, -1); }
    uint32_t getVeioidAtual() const;
    // Empties the table (logout).
    void limpar();

signals:
    void verMapa(double latitude, double longitude, bool centralizar);
    void setVeiculoHidden(uint32_t veioid, bool oculto);
    void relatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString& inicio, const QString& fim,
                           uint16_t quantidade);
    void report(QObject* solicitante);
    void getRelatorioImagens(uint32_t veioid);
    void mostraTelaChatLogin(const QString& placa);

public slots:
    void insVeiculo(dadosVeiculo& veiculo);
    void insVeiculo_posicao(const dadosVeiculo_posicao& posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes);
    void removerVeiculo(uint32_t veioid);
    void disableUpdateGrid();
    void enableUpdateGrid();
    void insOcorrencia(const dadosOcorrencia& ocorrencia);
    void insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& ocorrencia);
    void filtrar(const QString& texto);
    void filtrarColunas();
    void ocultarColuna(int coluna, bool ocultar);
    void recuperaRelatorioMotoristasEmbarcados(uint32_t veioid);
    void ajustarTamColunas(bool ajustar);
    void ajustarTamLinhas(bool ajustar);
    void repintarTabela();

private:
    void criarColunas();
    // Fills the cell of a row, creating its item when missing.
    QTableWidgetItem* celula(int linha, int coluna);
    void preencherLinhaPosicao(const dadosVeiculo_posicao& posicao, int linha);
    void reindexarLinhas();

    cliConf* conf;
    QList<QLineEdit*>* filtros;
    QStringList colunas;
    QVector<int> indiceColunas;
    QHash<uint32_t, int> linhas;
    QString filtroTexto;
};

#endif
