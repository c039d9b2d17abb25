#ifndef MODELOMONITOR_H
#define MODELOMONITOR_H

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableWidgetItem>
#include <QVector>
#include <cstdint>

// One row of the monitor table: its cells (created on demand), its number in the
// model's table of places and whether a filter hides it.
struct LinhaMonitor
{
    explicit LinhaMonitor(int colunas) : celulas(colunas, nullptr) {}
    ~LinhaMonitor() { qDeleteAll(celulas); }
    LinhaMonitor(const LinhaMonitor&) = delete;
    LinhaMonitor& operator=(const LinhaMonitor&) = delete;

    QVector<QTableWidgetItem*> celulas;
    int id = 0;           // index in the table of places
    uint64_t serie = 0;   // creation number: the order of rows whose keys are equal
    bool oculta = false;
    // The sort cell's text, read when the row is placed: no cell, no text, a text, other data.
    enum TipoChave : uint8_t { SEM_CELULA, SEM_TEXTO, TEXTO, OUTRO };
    TipoChave tipoChave = SEM_CELULA;
    QString chave;
};

// Holds every row of the monitor table in order, hidden ones included, and shows the
// view only the rows no filter hides. A row moves to its sorted place alone, and a row
// hidden or shown is one removal or insertion for the view, so a live event costs the
// same whatever the size of the fleet. Between iniciarLote() and terminarLote() the view
// is told once, at the end, of new rows, hidings and orders.
class modeloMonitor : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit modeloMonitor(QObject* parent = nullptr);
    ~modeloMonitor() override;

    // Every row, hidden ones included.
    int total() const { return linhas.size(); }
    int colunas() const { return titulos.size(); }
    void setTitulos(const QStringList& t);
    QTableWidgetItem* titulo(int coluna) const;

    // Index of a row in the order.
    int posicao(const LinhaMonitor* l) const { return posicoes.at(l->id); }
    LinhaMonitor* linhaEm(int linha) const { return linha >= 0 && linha < linhas.size() ? linhas.at(linha) : nullptr; }
    QTableWidgetItem* item(int linha, int coluna) const;
    // Stores the cell (the model owns it), deleting the one it replaces.
    void setItem(int linha, int coluna, QTableWidgetItem* celula);
    // The cell, created when missing; its type tells its column.
    QTableWidgetItem* celula(int linha, int coluna);
    static int colunaDaCelula(const QTableWidgetItem* celula);

    void inserirLinha(int linha);
    void removerLinha(int linha);
    void setTotal(int n);
    void limpar();

    bool oculta(int linha) const;
    void setOculta(int linha, bool ocultar);

    // Moves one row to its place in the order; returns its new index.
    int reposicionar(int linha, int coluna, Qt::SortOrder ordem);
    void ordenar(int coluna, Qt::SortOrder ordem);
    // Tells the view that the cells of a row changed.
    void linhaAlterada(int linha);

    // View row of a row (-1 when hidden) and the other way round.
    int linhaVisivel(int linha) const;
    int linhaDaVisivel(int visivel) const;

    void iniciarLote();
    void terminarLote();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void lerChave(LinhaMonitor* l) const;
    bool menor(const LinhaMonitor* a, const LinhaMonitor* b) const;
    void moverLinha(int de, int para);
    void renumerar(int de, int ate);
    int primeiraVisivelDesde(int pos) const;
    void reconstruirVisiveis();

    QVector<LinhaMonitor*> linhas;
    // The rows' places, kept in small contiguous tables so that moving a row renumbers
    // the rows it passes without visiting them: ids in order, and place by id.
    QVector<int> idsEmOrdem;
    QVector<int> posicoes;
    QVector<int> idsLivres;
    QVector<LinhaMonitor*> visiveis;
    QVector<QTableWidgetItem*> titulos;
    uint64_t proximaSerie = 1;
    int colunaOrdem = -1;
    Qt::SortOrder ordemAtual = Qt::AscendingOrder;
    int lote = 0;
    bool visiveisSujos = false;
};

#endif
