#ifndef MODELOMONITOR_H
#define MODELOMONITOR_H

#include <QAbstractTableModel>
#include <QHash>
#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QPair>
#include <QStringList>
#include <QTableWidgetItem>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct LinhaMonitor;
struct BlocoCelulas;

// One cell of the monitor table, held inline in its row: the display text and the user
// data in place, the few other roles in a short list. The background is the row's unless
// the cell has one of its own. Reads and writes in the manner of a table widget item.
class CelulaMonitor
{
public:
    CelulaMonitor() = default;
    explicit CelulaMonitor(const QString& texto) : exibicao(texto) {}

    QVariant data(int role) const;
    void setData(int role, const QVariant& valor);
    QString text() const { return exibicao.toString(); }
    // Whether text() reads as `texto`, without making the text when it is one.
    bool textoIgual(const QString& texto) const
    {
        if (exibicao.userType() == QMetaType::QString)
            return *static_cast<const QString*>(exibicao.constData()) == texto;
        return text() == texto;
    }
    void setText(const QString& texto) { setData(Qt::DisplayRole, texto); }
    QIcon icon() const { return qvariant_cast<QIcon>(data(Qt::DecorationRole)); }
    void setIcon(const QIcon& icone) { setData(Qt::DecorationRole, icone); }
    QString toolTip() const { return data(Qt::ToolTipRole).toString(); }
    void setToolTip(const QString& dica) { setData(Qt::ToolTipRole, dica); }
    QBrush background() const { return qvariant_cast<QBrush>(data(Qt::BackgroundRole)); }
    void setBackground(const QBrush& fundo) { setData(Qt::BackgroundRole, fundo); }
    QBrush foreground() const { return qvariant_cast<QBrush>(data(Qt::ForegroundRole)); }
    void setForeground(const QBrush& frente) { setData(Qt::ForegroundRole, frente); }
    QFont font() const { return qvariant_cast<QFont>(data(Qt::FontRole)); }
    void setFont(const QFont& fonte) { setData(Qt::FontRole, fonte); }
    int textAlignment() const { return data(Qt::TextAlignmentRole).toInt(); }
    void setTextAlignment(int alinhamento) { setData(Qt::TextAlignmentRole, alinhamento); }
    // Column of the cell, -1 outside a table.
    int coluna() const { return col; }

    // The order of the display values: numbers and dates by value, the rest by text.
    bool operator<(const CelulaMonitor& outra) const;

private:
    friend class modeloMonitor;
    friend struct LinhaMonitor;

    QVariant exibicao;   // display and edit
    QVariant usuario;    // Qt::UserRole
    QVector<QPair<int, QVariant>> outros;
    LinhaMonitor* dona = nullptr;
    int16_t col = -1;
    bool fundoProprio = false;
};

// One row of the monitor table: its place in one of the model's blocks of cells, its
// background, its number in the model's table of places and whether a filter hides it.
struct LinhaMonitor
{
    LinhaMonitor() = default;
    LinhaMonitor(const LinhaMonitor&) = delete;
    LinhaMonitor& operator=(const LinhaMonitor&) = delete;

    BlocoCelulas* bloco = nullptr;
    int lugar = 0;   // the row's place in its block
    QBrush fundo;
    int fundosProprios = 0;   // cells with a background of their own
    int id = 0;           // index in the table of places
    uint64_t serie = 0;   // creation number: the order of rows whose keys are equal
    bool oculta = false;
    // The sort cell's text, read when the row is placed: no cell, no text, a text, other data.
    enum TipoChave : uint8_t { SEM_CELULA, SEM_TEXTO, TEXTO, OUTRO };
    TipoChave tipoChave = SEM_CELULA;
    QString chave;
    // Writes the cells whose writing waits for their first read; given the row's index.
    std::function<void(int)> adiada;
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
    // One loaded icon per resource path, shared by the cells that show it.
    QIcon icone(const QString& caminho);
    QTableWidgetItem* titulo(int coluna) const;

    // Index of a row in the order.
    int posicao(const LinhaMonitor* l) const { return posicoes.at(l->id); }
    LinhaMonitor* linhaEm(int linha) const { return linha >= 0 && linha < linhas.size() ? linhas.at(linha) : nullptr; }
    // The cell, null while nothing was written to it.
    CelulaMonitor* item(int linha, int coluna) const;
    // Replaces the cell's contents.
    void setItem(int linha, int coluna, const CelulaMonitor& celula);
    // The cell, made present when missing.
    CelulaMonitor* celula(int linha, int coluna);
    // Makes a missing cell present and empty, without building it until it is read.
    void celulaVazia(int linha, int coluna);
    // The cell when something was written to it; null when it is missing or present and
    // still empty.
    CelulaMonitor* celulaEscrita(int linha, int coluna) const;
    static int colunaDaCelula(const CelulaMonitor* celula) { return celula ? celula->coluna() : -1; }
    // Background of every cell of a row (cells' own backgrounds are dropped).
    void setFundoLinha(int linha, const QBrush& fundo);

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

    // The cells of the columns in `colunas` (a bit per column, the same for every row) of
    // a row are written by `escrever` when one of them is first read or written.
    void adiar(int linha, uint64_t colunas, std::function<void(int)> escrever);
    bool adiada(int linha) const;
    // The row's waiting writer is dropped unrun: its cells are about to be written anew.
    void descartarAdiamento(int linha);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void prepararLinha(LinhaMonitor* l, int coluna) const;
    // The built cell, null when it is missing or present and empty.
    static CelulaMonitor* feita(const LinhaMonitor* l, int coluna);
    static CelulaMonitor* fazerCelula(LinhaMonitor* l, int coluna);
    static void desfazerCelulas(LinhaMonitor* l);
    void lerChave(LinhaMonitor* l) const;
    bool menor(const LinhaMonitor* a, const LinhaMonitor* b) const;
    void moverLinha(int de, int para);
    void renumerar(int de, int ate);
    int primeiraVisivelDesde(int pos) const;
    void reconstruirVisiveis();
    LinhaMonitor* novaLinha();
    void apagarLinha(LinhaMonitor* l);
    void apagarLinhas();

    QVector<LinhaMonitor*> linhas;
    // The rows' places, kept in small contiguous tables so that moving a row renumbers
    // the rows it passes without visiting them: ids in order, and place by id.
    QVector<int> idsEmOrdem;
    QVector<int> posicoes;
    QVector<int> idsLivres;
    QVector<LinhaMonitor*> visiveis;
    QVector<QTableWidgetItem*> titulos;
    // Cells of many rows per allocation, built when first written; the places of removed
    // rows are lent again.
    std::vector<std::unique_ptr<BlocoCelulas>> blocosCelulas;
    std::vector<std::pair<BlocoCelulas*, int>> lugaresLivres;
    QHash<QString, QIcon> icones;
    uint64_t proximaSerie = 1;
    int colunaOrdem = -1;
    Qt::SortOrder ordemAtual = Qt::AscendingOrder;
    int lote = 0;
    bool visiveisSujos = false;
    uint64_t colunasAdiadas = 0;
};

#endif
