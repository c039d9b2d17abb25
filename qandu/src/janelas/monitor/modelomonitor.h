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
struct TrechoLinhas;
struct ChaveLinha;
struct PrimeiraDoTrecho;
class liberacaoEmFatias;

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
        // Nothing written reads as the empty text.
        if (!exibicao.isValid())
            return texto.isEmpty();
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
// background, its stretch of the order, and whether a filter hides it.
struct LinhaMonitor
{
    LinhaMonitor() = default;
    LinhaMonitor(const LinhaMonitor&) = delete;
    LinhaMonitor& operator=(const LinhaMonitor&) = delete;

    BlocoCelulas* bloco = nullptr;
    int lugar = 0;   // the row's place in its block
    QBrush fundo;
    int fundosProprios = 0;   // cells with a background of their own
    TrechoLinhas* trecho = nullptr;
    // Where the row last stood in its stretch: checked before the stretch is searched.
    mutable int noTrecho = 0;
    uint64_t serie = 0;   // creation number: the order of rows whose keys are equal
    bool oculta = false;
    // The sort cell's text, read when the row is placed: no cell, no text, a text, other
    // data. Its kind and its first characters stand beside the row in its stretch.
    enum TipoChave : uint8_t { SEM_CELULA, SEM_TEXTO, TEXTO, OUTRO };
    QString chave;
    // Writes the cells whose writing waits for their first read; given the row's index.
    std::function<void(int)> adiada;
};

// Holds every row of the monitor table in order, hidden ones included, and shows the
// view only the rows no filter hides. The order is kept in short stretches of rows with
// running counts of rows and of shown rows over them, so that finding a row's index,
// moving a row to its sorted place, hiding or showing it costs the same whatever the size
// of the fleet. A row hidden or shown is one removal or insertion for the view; a row that
// moves is, when the view's rows are all alike (setLinhasIguaisNaVista), a repaint of the
// rows it passes with the view's kept indexes carried along. Between iniciarLote() and
// terminarLote() the view is told once, at the end, of new rows, hidings and orders.
class modeloMonitor : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit modeloMonitor(QObject* parent = nullptr);
    ~modeloMonitor() override;

    // Every row, hidden ones included.
    int total() const { return totalLinhas; }
    int colunas() const { return titulos.size(); }
    void setTitulos(const QStringList& t);
    // One loaded icon per resource path, shared by the cells that show it.
    QIcon icone(const QString& caminho);
    QTableWidgetItem* titulo(int coluna) const;

    // Index of a row in the order.
    int posicao(const LinhaMonitor* l) const;
    LinhaMonitor* linhaEm(int linha) const;
    // The cell, null while nothing was written to it.
    CelulaMonitor* item(int linha, int coluna) const;
    // Replaces the cell's contents.
    void setItem(int linha, int coluna, const CelulaMonitor& celula);
    // The cell, made present when missing.
    CelulaMonitor* celula(int linha, int coluna);
    // The cells of n columns of one row, made present when missing.
    void celulas(int linha, const int* colunas, int n, CelulaMonitor** saida);
    // Asks the processor for the memory of the row's built cells and of their texts at
    // once, ahead of a write that reads them one after the other.
    void anteciparLinha(const LinhaMonitor* l) const;
    // Whether the text of a present cell of the row holds texto (case aside); an empty
    // cell stays unbuilt.
    bool linhaContem(int linha, const QString& texto) const;
    // Writes the texts of n columns of one row where they differ; an empty text leaves a
    // cell nothing was written to present and empty, unbuilt.
    void escreverTextos(int linha, const int* colunas, const QString* textos, int n);
    // Makes a missing cell present and empty, without building it until it is read.
    void celulaVazia(int linha, int coluna);
    // The same for n columns of one row.
    void celulasVazias(int linha, const int* colunas, int n);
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
    // Every row gone from the view at once; with liberacao the rows and their cells are
    // handed to it, to be freed a slice at a time.
    void limpar(liberacaoEmFatias* liberacao);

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

    // Whether every row of the view has the same height and its own place (no view row
    // resized, hidden or moved by hand): a moved row is then a repaint for the view.
    void setLinhasIguaisNaVista(std::function<bool()> iguais) { linhasIguais = std::move(iguais); }

    // The cells of the columns in `colunas` (a bit per column, the same for every row) of
    // a row are written by `escrever` when one of them is first read or written, and before
    // the background of any of the row's cells is read or the row's is set.
    void adiar(int linha, uint64_t colunas, std::function<void(int)> escrever);
    bool adiada(int linha) const;
    // The row's waiting writer is dropped unrun: its cells are about to be written anew.
    void descartarAdiamento(int linha);
    // The row's waiting writer runs now.
    void escreverAdiada(int linha);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void prepararLinha(LinhaMonitor* l, int coluna) const;
    void prepararLinhaToda(LinhaMonitor* l) const;
    // The built cell, null when it is missing or present and empty.
    static CelulaMonitor* feita(const LinhaMonitor* l, int coluna);
    static CelulaMonitor* fazerCelula(LinhaMonitor* l, int coluna);
    static void desfazerCelulas(LinhaMonitor* l);
    void lerChave(LinhaMonitor* l, ChaveLinha& k) const;
    bool menor(const ChaveLinha& ka, const LinhaMonitor* a, const ChaveLinha& kb, const LinhaMonitor* b) const;
    template <typename LinhaA, typename LinhaB>
    bool menorDe(const ChaveLinha& ka, LinhaA a, const ChaveLinha& kb, LinhaB b) const;
    void moverLinha(int de, int para);
    int lugarOrdenado(const ChaveLinha& chave, const LinhaMonitor* l) const;
    int primeiraVisivelDesde(int pos) const;
    void reconstruirVisiveis();
    LinhaMonitor* novaLinha();
    void apagarLinha(LinhaMonitor* l);
    void apagarLinhas();

    // The order: stretches of rows, with running counts of rows and shown rows over them.
    void colocar(LinhaMonitor* l, int pos, const ChaveLinha& chave);
    ChaveLinha retirar(LinhaMonitor* l);
    void trocarOculta(LinhaMonitor* l, bool ocultar);
    int trechoDaLinha(int pos, int* inicio) const;
    // The row's index in its stretch.
    static int lugarNoTrecho(const LinhaMonitor* l);
    // The row at an index of the order and its sort key.
    LinhaMonitor* linhaEChave(int pos, ChaveLinha** chave) const;
    int visiveisAntes(const TrechoLinhas* t) const;
    LinhaMonitor* visivelNumero(int visivel) const;
    LinhaMonitor* linhaDaVista(int visivel) const;
    QVector<LinhaMonitor*> emOrdem() const;
    QVector<ChaveLinha> chavesEmOrdem() const;
    void refazerTrechos(const QVector<LinhaMonitor*>& ordem, const QVector<ChaveLinha>& chaves);
    void refazerContagens();
    void dividirTrecho(TrechoLinhas* t);
    // Keeps the copy of the stretch's first row and key.
    void anotarPrimeira(const TrechoLinhas* t);
    // The rows the view knows while a batch changes the order: kept from its first change.
    void congelarVista();

    std::vector<std::unique_ptr<TrechoLinhas>> trechos;
    QVector<int> somaLinhas;     // running counts by stretch, one-based
    QVector<int> somaVisiveis;
    // The first row of each stretch and its key, side by side.
    std::vector<PrimeiraDoTrecho> primeiras;
    int totalLinhas = 0;
    int totalVisiveis = 0;
    QVector<LinhaMonitor*> vista;
    // The last view row read and the order it was read in.
    mutable int ultimaVista = -1;
    mutable LinhaMonitor* ultimaLinhaVista = nullptr;
    mutable uint64_t geracaoLida = 0;
    uint64_t geracao = 1;
    // The last row found by its index and the order it was found in.
    mutable int ultimaLinha = -1;
    mutable LinhaMonitor* ultimaLinhaAchada = nullptr;
    mutable uint64_t geracaoAchada = 0;
    std::function<bool()> linhasIguais;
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
