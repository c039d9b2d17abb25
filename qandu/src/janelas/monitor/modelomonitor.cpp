#include "monitor/modelomonitor.h"

#include <QDateTime>

#include <algorithm>
#include <new>

QVariant CelulaMonitor::data(int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return exibicao;
    if (role == Qt::UserRole)
        return usuario;
    for (const QPair<int, QVariant>& p : outros)
        if (p.first == role)
            return p.second;
    if (role == Qt::BackgroundRole && dona && dona->fundo.style() != Qt::NoBrush)
        return dona->fundo;
    return QVariant();
}

void CelulaMonitor::setData(int role, const QVariant& valor)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        exibicao = valor;
        return;
    }
    if (role == Qt::UserRole) {
        usuario = valor;
        return;
    }
    if (role == Qt::BackgroundRole && !fundoProprio) {
        fundoProprio = true;
        if (dona)
            ++dona->fundosProprios;
    }
    for (QPair<int, QVariant>& p : outros)
        if (p.first == role) {
            p.second = valor;
            return;
        }
    outros.append(qMakePair(role, valor));
}

bool CelulaMonitor::operator<(const CelulaMonitor& outra) const
{
    const QVariant& a = exibicao;
    const QVariant& b = outra.exibicao;
    if (a.userType() == QMetaType::UnknownType)
        return false;
    if (b.userType() == QMetaType::UnknownType)
        return true;
    switch (a.userType()) {
    case QMetaType::Int:
        return a.toInt() < b.toInt();
    case QMetaType::UInt:
        return a.toUInt() < b.toUInt();
    case QMetaType::LongLong:
        return a.toLongLong() < b.toLongLong();
    case QMetaType::ULongLong:
        return a.toULongLong() < b.toULongLong();
    case QMetaType::Float:
        return a.toFloat() < b.toFloat();
    case QMetaType::Double:
        return a.toDouble() < b.toDouble();
    case QMetaType::QChar:
        return a.toChar() < b.toChar();
    case QMetaType::QDate:
        return a.toDate() < b.toDate();
    case QMetaType::QTime:
        return a.toTime() < b.toTime();
    case QMetaType::QDateTime:
        return a.toDateTime() < b.toDateTime();
    default:
        return a.toString().compare(b.toString()) < 0;
    }
}

namespace {
constexpr int LINHAS_POR_BLOCO = 64;
// States of a cell's place: nothing written, built, present and empty (not built).
enum : uint8_t { AUSENTE = 0, FEITA = 1, VAZIA = 2 };
} // namespace

// Raw places for the cells of LINHAS_POR_BLOCO rows, a column's places side by side. A
// cell is built in its place when first written, so that the many cells a row never
// fills cost one byte each.
struct BlocoCelulas
{
    explicit BlocoCelulas(int colunas)
        : total(size_t(colunas) * LINHAS_POR_BLOCO),
          memoria(static_cast<CelulaMonitor*>(::operator new(sizeof(CelulaMonitor) * total))),
          estados(new uint8_t[total]())
    {
    }
    ~BlocoCelulas()
    {
        for (size_t i = 0; i < total; ++i)
            if (estados[i] == FEITA)
                memoria[i].~CelulaMonitor();
        ::operator delete(memoria);
    }
    BlocoCelulas(const BlocoCelulas&) = delete;
    BlocoCelulas& operator=(const BlocoCelulas&) = delete;

    static size_t indice(int coluna, int lugar) { return size_t(coluna) * LINHAS_POR_BLOCO + size_t(lugar); }

    const size_t total;
    CelulaMonitor* const memoria;
    const std::unique_ptr<uint8_t[]> estados;
};

modeloMonitor::modeloMonitor(QObject* parent) : QAbstractTableModel(parent) {}

modeloMonitor::~modeloMonitor()
{
    apagarLinhas();
    qDeleteAll(titulos);
}

LinhaMonitor* modeloMonitor::novaLinha()
{
    const int n = titulos.size();
    auto* l = new LinhaMonitor;
    if (n == 0)
        return l;
    if (lugaresLivres.empty()) {
        blocosCelulas.emplace_back(new BlocoCelulas(n));
        BlocoCelulas* bloco = blocosCelulas.back().get();
        for (int k = LINHAS_POR_BLOCO - 1; k >= 0; --k)
            lugaresLivres.emplace_back(bloco, k);
    }
    l->bloco = lugaresLivres.back().first;
    l->lugar = lugaresLivres.back().second;
    lugaresLivres.pop_back();
    return l;
}

CelulaMonitor* modeloMonitor::feita(const LinhaMonitor* l, int coluna)
{
    const size_t i = BlocoCelulas::indice(coluna, l->lugar);
    return l->bloco->estados[i] == FEITA ? l->bloco->memoria + i : nullptr;
}

CelulaMonitor* modeloMonitor::fazerCelula(LinhaMonitor* l, int coluna)
{
    const size_t i = BlocoCelulas::indice(coluna, l->lugar);
    CelulaMonitor* c = l->bloco->memoria + i;
    if (l->bloco->estados[i] != FEITA) {
        new (c) CelulaMonitor;
        c->dona = l;
        c->col = int16_t(coluna);
        l->bloco->estados[i] = FEITA;
    }
    return c;
}

void modeloMonitor::desfazerCelulas(LinhaMonitor* l)
{
    BlocoCelulas* b = l->bloco;
    const int n = int(b->total / LINHAS_POR_BLOCO);
    for (int k = 0; k < n; ++k) {
        const size_t i = BlocoCelulas::indice(k, l->lugar);
        if (b->estados[i] == FEITA)
            b->memoria[i].~CelulaMonitor();
        b->estados[i] = AUSENTE;
    }
}

void modeloMonitor::apagarLinha(LinhaMonitor* l)
{
    if (l->bloco) {
        desfazerCelulas(l);
        lugaresLivres.emplace_back(l->bloco, l->lugar);
    }
    delete l;
}

void modeloMonitor::apagarLinhas()
{
    qDeleteAll(linhas);
    linhas.clear();
    lugaresLivres.clear();
    blocosCelulas.clear();
}

QIcon modeloMonitor::icone(const QString& caminho)
{
    auto it = icones.constFind(caminho);
    if (it == icones.constEnd())
        it = icones.insert(caminho, QIcon(caminho));
    return it.value();
}

void modeloMonitor::setTitulos(const QStringList& t)
{
    beginResetModel();
    apagarLinhas();
    idsEmOrdem.clear();
    posicoes.clear();
    idsLivres.clear();
    visiveis.clear();
    qDeleteAll(titulos);
    titulos.clear();
    for (const QString& texto : t)
        titulos.append(new QTableWidgetItem(texto));
    endResetModel();
}

QTableWidgetItem* modeloMonitor::titulo(int coluna) const
{
    return coluna >= 0 && coluna < titulos.size() ? titulos.at(coluna) : nullptr;
}

void modeloMonitor::adiar(int linha, uint64_t colunas, std::function<void(int)> escrever)
{
    LinhaMonitor* l = linhaEm(linha);
    if (!l)
        return;
    colunasAdiadas = colunas;
    l->adiada = std::move(escrever);
}

bool modeloMonitor::adiada(int linha) const
{
    const LinhaMonitor* l = linhaEm(linha);
    return l && l->adiada;
}

void modeloMonitor::descartarAdiamento(int linha)
{
    if (LinhaMonitor* l = linhaEm(linha))
        l->adiada = nullptr;
}

// Runs a row's waiting writer before a cell of its columns is read or written. The writer
// is taken off the row first, so that its own reads and writes go straight through.
void modeloMonitor::prepararLinha(LinhaMonitor* l, int coluna) const
{
    if (!l->adiada || coluna < 0 || coluna >= 64 || !((colunasAdiadas >> coluna) & 1U))
        return;
    const std::function<void(int)> escrever = std::move(l->adiada);
    l->adiada = nullptr;
    escrever(posicao(l));
}

CelulaMonitor* modeloMonitor::item(int linha, int coluna) const
{
    if (linha < 0 || linha >= linhas.size() || coluna < 0 || coluna >= titulos.size())
        return nullptr;
    LinhaMonitor* l = linhas.at(linha);
    prepararLinha(l, coluna);
    const uint8_t estado = l->bloco->estados[BlocoCelulas::indice(coluna, l->lugar)];
    return estado == AUSENTE ? nullptr : fazerCelula(l, coluna);
}

void modeloMonitor::setItem(int linha, int coluna, const CelulaMonitor& celula)
{
    CelulaMonitor* alvo = this->celula(linha, coluna);
    if (!alvo || alvo == &celula)
        return;
    if (alvo->fundoProprio)
        --alvo->dona->fundosProprios;
    alvo->exibicao = celula.exibicao;
    alvo->usuario = celula.usuario;
    alvo->outros = celula.outros;
    alvo->fundoProprio = celula.fundoProprio;
    if (alvo->fundoProprio)
        ++alvo->dona->fundosProprios;
    linhaAlterada(linha);
}

CelulaMonitor* modeloMonitor::celula(int linha, int coluna)
{
    if (linha < 0 || linha >= linhas.size() || coluna < 0 || coluna >= titulos.size())
        return nullptr;
    LinhaMonitor* l = linhas.at(linha);
    prepararLinha(l, coluna);
    return fazerCelula(l, coluna);
}

CelulaMonitor* modeloMonitor::celulaEscrita(int linha, int coluna) const
{
    if (linha < 0 || linha >= linhas.size() || coluna < 0 || coluna >= titulos.size())
        return nullptr;
    LinhaMonitor* l = linhas.at(linha);
    prepararLinha(l, coluna);
    return feita(l, coluna);
}

void modeloMonitor::celulaVazia(int linha, int coluna)
{
    if (linha < 0 || linha >= linhas.size() || coluna < 0 || coluna >= titulos.size())
        return;
    LinhaMonitor* l = linhas.at(linha);
    prepararLinha(l, coluna);
    uint8_t& estado = l->bloco->estados[BlocoCelulas::indice(coluna, l->lugar)];
    if (estado == AUSENTE)
        estado = VAZIA;
}

void modeloMonitor::setFundoLinha(int linha, const QBrush& fundo)
{
    LinhaMonitor* l = linhaEm(linha);
    if (!l)
        return;
    if (l->fundosProprios > 0) {
        for (int k = 0; k < titulos.size(); ++k) {
            CelulaMonitor* c = feita(l, k);
            if (!c || !c->fundoProprio)
                continue;
            c->fundoProprio = false;
            for (int j = 0; j < c->outros.size(); ++j)
                if (c->outros.at(j).first == Qt::BackgroundRole) {
                    c->outros.remove(j);
                    break;
                }
        }
        l->fundosProprios = 0;
    }
    l->fundo = fundo;
}

void modeloMonitor::renumerar(int de, int ate)
{
    const int* ids = idsEmOrdem.constData();
    int* pos = posicoes.data();
    for (int i = qMax(de, 0); i <= ate && i < idsEmOrdem.size(); ++i)
        pos[ids[i]] = i;
}

int modeloMonitor::primeiraVisivelDesde(int pos) const
{
    const auto antes = [this](const LinhaMonitor* l, int p) { return posicao(l) < p; };
    return int(std::lower_bound(visiveis.begin(), visiveis.end(), pos, antes) - visiveis.begin());
}

void modeloMonitor::inserirLinha(int linha)
{
    linha = qBound(0, linha, int(linhas.size()));
    LinhaMonitor* nova = novaLinha();
    nova->serie = proximaSerie++;
    if (idsLivres.isEmpty()) {
        nova->id = posicoes.size();
        posicoes.append(linha);
    } else {
        nova->id = idsLivres.takeLast();
    }
    linhas.insert(linha, nova);
    idsEmOrdem.insert(linha, nova->id);
    renumerar(linha, linhas.size() - 1);
    if (lote > 0) {
        visiveisSujos = true;
        return;
    }
    const int v = primeiraVisivelDesde(linha);
    beginInsertRows(QModelIndex(), v, v);
    visiveis.insert(v, nova);
    endInsertRows();
}

void modeloMonitor::removerLinha(int linha)
{
    if (linha < 0 || linha >= linhas.size())
        return;
    LinhaMonitor* l = linhas.at(linha);
    const int v = linhaVisivel(linha);
    if (v >= 0)
        beginRemoveRows(QModelIndex(), v, v);
    if (v >= 0)
        visiveis.remove(v);
    linhas.remove(linha);
    idsEmOrdem.remove(linha);
    idsLivres.append(l->id);
    renumerar(linha, linhas.size() - 1);
    if (v >= 0)
        endRemoveRows();
    apagarLinha(l);
}

void modeloMonitor::setTotal(int n)
{
    if (n <= 0) {
        limpar();
        return;
    }
    iniciarLote();
    while (linhas.size() < n)
        inserirLinha(linhas.size());
    terminarLote();
    while (linhas.size() > n)
        removerLinha(linhas.size() - 1);
}

void modeloMonitor::limpar()
{
    beginResetModel();
    apagarLinhas();
    idsEmOrdem.clear();
    posicoes.clear();
    idsLivres.clear();
    visiveis.clear();
    visiveisSujos = false;
    lote = 0;
    endResetModel();
}

bool modeloMonitor::oculta(int linha) const
{
    return linha >= 0 && linha < linhas.size() && linhas.at(linha)->oculta;
}

void modeloMonitor::setOculta(int linha, bool ocultar)
{
    if (linha < 0 || linha >= linhas.size())
        return;
    LinhaMonitor* l = linhas.at(linha);
    if (l->oculta == ocultar)
        return;
    if (lote > 0 || visiveisSujos) {
        l->oculta = ocultar;
        visiveisSujos = true;
        return;
    }
    const int v = primeiraVisivelDesde(linha);
    if (ocultar) {
        beginRemoveRows(QModelIndex(), v, v);
        visiveis.remove(v);
        l->oculta = true;
        endRemoveRows();
    } else {
        beginInsertRows(QModelIndex(), v, v);
        visiveis.insert(v, l);
        l->oculta = false;
        endInsertRows();
    }
}

void modeloMonitor::lerChave(LinhaMonitor* l) const
{
    prepararLinha(l, colunaOrdem);
    const uint8_t estado = l->bloco->estados[BlocoCelulas::indice(colunaOrdem, l->lugar)];
    const CelulaMonitor* c = estado == FEITA ? feita(l, colunaOrdem) : nullptr;
    const QVariant v = c ? c->exibicao : QVariant();
    l->chave.clear();
    if (estado == AUSENTE) {
        l->tipoChave = LinhaMonitor::SEM_CELULA;
    } else if (!v.isValid()) {
        l->tipoChave = LinhaMonitor::SEM_TEXTO;
    } else if (v.userType() == QMetaType::QString) {
        l->tipoChave = LinhaMonitor::TEXTO;
        l->chave = v.toString();
    } else {
        l->tipoChave = LinhaMonitor::OUTRO;
    }
}

// The order of the cells' own comparison (a cell without text after any text), rows
// without the cell last in either order, then the order the rows were created in.
bool modeloMonitor::menor(const LinhaMonitor* a, const LinhaMonitor* b) const
{
    using L = LinhaMonitor;
    if (a->tipoChave == L::SEM_CELULA || b->tipoChave == L::SEM_CELULA) {
        if (a->tipoChave != b->tipoChave)
            return b->tipoChave == L::SEM_CELULA;
        return a->serie < b->serie;
    }
    const bool asc = ordemAtual == Qt::AscendingOrder;
    const L* p = asc ? a : b;
    const L* q = asc ? b : a;
    int r = 0;
    if (p->tipoChave == L::OUTRO || q->tipoChave == L::OUTRO) {
        // Only a built cell holds other data; the other key reads as an empty cell.
        const CelulaMonitor vazia;
        const CelulaMonitor* x = feita(p, colunaOrdem);
        const CelulaMonitor* y = feita(q, colunaOrdem);
        const CelulaMonitor& cx = x ? *x : vazia;
        const CelulaMonitor& cy = y ? *y : vazia;
        r = cx < cy ? -1 : (cy < cx ? 1 : 0);
    } else if (p->tipoChave == L::SEM_TEXTO || q->tipoChave == L::SEM_TEXTO) {
        r = int(p->tipoChave == L::SEM_TEXTO) - int(q->tipoChave == L::SEM_TEXTO);
    } else {
        r = p->chave.compare(q->chave);
    }
    if (r != 0)
        return r < 0;
    return a->serie < b->serie;
}

int modeloMonitor::reposicionar(int linha, int coluna, Qt::SortOrder ordem)
{
    if (linha < 0 || linha >= linhas.size() || coluna < 0 || coluna >= titulos.size())
        return linha;
    if (coluna != colunaOrdem || ordem != ordemAtual) {
        LinhaMonitor* l = linhas.at(linha);
        ordenar(coluna, ordem);
        return posicao(l);
    }
    LinhaMonitor* l = linhas.at(linha);
    lerChave(l);
    const auto cmp = [this](const LinhaMonitor* a, const LinhaMonitor* b) { return menor(a, b); };
    int para = linha;
    if (linha > 0 && menor(l, linhas.at(linha - 1)))
        para = int(std::lower_bound(linhas.begin(), linhas.begin() + linha, l, cmp) - linhas.begin());
    else if (linha + 1 < linhas.size() && menor(linhas.at(linha + 1), l))
        para = int(std::lower_bound(linhas.begin() + linha + 1, linhas.end(), l, cmp) - linhas.begin()) - 1;
    if (para != linha)
        moverLinha(linha, para);
    return para;
}

void modeloMonitor::moverLinha(int de, int para)
{
    LinhaMonitor* l = linhas.at(de);
    int visDe = -1, visPara = -1;
    if (lote == 0 && !visiveisSujos && !l->oculta) {
        visDe = primeiraVisivelDesde(de);
        if (para > de)
            visPara = primeiraVisivelDesde(para + 1) - 1;
        else
            visPara = primeiraVisivelDesde(para);
    }
    const bool moveNaVista = visDe >= 0 && visPara != visDe;
    if (moveNaVista)
        beginMoveRows(QModelIndex(), visDe, visDe, QModelIndex(), visPara > visDe ? visPara + 1 : visPara);
    if (para > de) {
        std::rotate(linhas.begin() + de, linhas.begin() + de + 1, linhas.begin() + para + 1);
        std::rotate(idsEmOrdem.begin() + de, idsEmOrdem.begin() + de + 1, idsEmOrdem.begin() + para + 1);
    } else {
        std::rotate(linhas.begin() + para, linhas.begin() + de, linhas.begin() + de + 1);
        std::rotate(idsEmOrdem.begin() + para, idsEmOrdem.begin() + de, idsEmOrdem.begin() + de + 1);
    }
    renumerar(qMin(de, para), qMax(de, para));
    if (moveNaVista) {
        if (visPara > visDe)
            std::rotate(visiveis.begin() + visDe, visiveis.begin() + visDe + 1, visiveis.begin() + visPara + 1);
        else
            std::rotate(visiveis.begin() + visPara, visiveis.begin() + visDe, visiveis.begin() + visDe + 1);
        endMoveRows();
    }
    if (lote > 0 && !l->oculta)
        visiveisSujos = true;
}

void modeloMonitor::ordenar(int coluna, Qt::SortOrder ordem)
{
    if (coluna < 0 || coluna >= titulos.size())
        return;
    colunaOrdem = coluna;
    ordemAtual = ordem;
    iniciarLote();
    for (LinhaMonitor* l : qAsConst(linhas))
        lerChave(l);
    const auto cmp = [this](const LinhaMonitor* a, const LinhaMonitor* b) { return menor(a, b); };
    // Rows already in order (a fleet loaded in the order of its sort key) need one pass.
    if (!std::is_sorted(linhas.begin(), linhas.end(), cmp))
        std::sort(linhas.begin(), linhas.end(), cmp);
    for (int i = 0; i < linhas.size(); ++i)
        idsEmOrdem[i] = linhas.at(i)->id;
    renumerar(0, linhas.size() - 1);
    visiveisSujos = true;
    terminarLote();
}

void modeloMonitor::sort(int column, Qt::SortOrder order)
{
    ordenar(column, order);
}

void modeloMonitor::linhaAlterada(int linha)
{
    if (lote > 0 || visiveisSujos)
        return;
    const int v = linhaVisivel(linha);
    if (v >= 0)
        emit dataChanged(index(v, 0), index(v, titulos.size() - 1));
}

int modeloMonitor::linhaVisivel(int linha) const
{
    if (linha < 0 || linha >= linhas.size())
        return -1;
    LinhaMonitor* l = linhas.at(linha);
    if (visiveisSujos)
        return visiveis.indexOf(l);
    if (l->oculta)
        return -1;
    const int v = primeiraVisivelDesde(linha);
    return v < visiveis.size() && visiveis.at(v) == l ? v : -1;
}

int modeloMonitor::linhaDaVisivel(int visivel) const
{
    return visivel >= 0 && visivel < visiveis.size() ? posicao(visiveis.at(visivel)) : -1;
}

void modeloMonitor::iniciarLote()
{
    ++lote;
}

void modeloMonitor::terminarLote()
{
    if (lote > 0 && --lote == 0 && visiveisSujos)
        reconstruirVisiveis();
}

void modeloMonitor::reconstruirVisiveis()
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList antigos = persistentIndexList();
    QVector<LinhaMonitor*> donos;
    donos.reserve(antigos.size());
    for (const QModelIndex& i : antigos)
        donos.append(i.row() >= 0 && i.row() < visiveis.size() ? visiveis.at(i.row()) : nullptr);
    visiveis.clear();
    visiveis.reserve(linhas.size());
    for (LinhaMonitor* l : qAsConst(linhas))
        if (!l->oculta)
            visiveis.append(l);
    visiveisSujos = false;
    QModelIndexList novos;
    novos.reserve(antigos.size());
    for (int k = 0; k < antigos.size(); ++k) {
        const int v = donos.at(k) ? linhaVisivel(posicao(donos.at(k))) : -1;
        novos.append(v >= 0 ? index(v, antigos.at(k).column()) : QModelIndex());
    }
    changePersistentIndexList(antigos, novos);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int modeloMonitor::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : visiveis.size();
}

int modeloMonitor::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : titulos.size();
}

QVariant modeloMonitor::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= visiveis.size() || index.column() >= titulos.size())
        return QVariant();
    LinhaMonitor* l = visiveis.at(index.row());
    prepararLinha(l, index.column());
    const uint8_t estado = l->bloco->estados[BlocoCelulas::indice(index.column(), l->lugar)];
    if (estado == FEITA)
        return feita(l, index.column())->data(role);
    // An empty cell shows only the row's background.
    if (estado == VAZIA && role == Qt::BackgroundRole && l->fundo.style() != Qt::NoBrush)
        return l->fundo;
    return QVariant();
}

QVariant modeloMonitor::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < titulos.size())
        return titulos.at(section)->data(role);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags modeloMonitor::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
