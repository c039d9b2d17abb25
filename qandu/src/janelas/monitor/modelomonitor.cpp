#include "monitor/modelomonitor.h"

#include <QDateTime>

#include <algorithm>
#include <new>

#include "core/liberacaoemfatias.h"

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
// Rows of a stretch of the order when it is laid out anew; a stretch of twice as many is
// split.
constexpr int LINHAS_POR_TRECHO = 128;
// States of a cell: nothing written, built, present and empty (not built).
enum : uint8_t { AUSENTE = 0, FEITA = 1, VAZIA = 2 };
// The place of a cell present and empty.
constexpr uint16_t VAZIO = 1;

// Running counts over the stretches (a Fenwick tree, one-based): add d to entry i.
void somar(QVector<int>& soma, int i, int d)
{
    for (++i; i < soma.size(); i += i & -i)
        soma[i] += d;
}

// Sum of the first i entries.
int prefixo(const QVector<int>& soma, int i)
{
    int s = 0;
    for (; i > 0; i -= i & -i)
        s += soma.at(i);
    return s;
}

// The entry holding the k-th counted thing (from 0); *antes the count before the entry.
int procurar(const QVector<int>& soma, int k, int* antes)
{
    int passo = 1;
    while (passo * 2 < soma.size())
        passo *= 2;
    int pos = 0;
    int acumulado = 0;
    for (; passo > 0; passo >>= 1) {
        const int proximo = pos + passo;
        if (proximo < soma.size() && acumulado + soma.at(proximo) <= k) {
            pos = proximo;
            acumulado += soma.at(proximo);
        }
    }
    *antes = acumulado;
    return pos;
}
} // namespace

// What a sort compares of a row: the kind of its sort cell, the text's first eight
// characters (four in each, the first the most significant) and length, and the row's
// creation number. Most comparisons end here without reading the row or its text. Beside
// them, whether the row is hidden, so that shown rows are counted without the rows.
struct ChaveLinha
{
    uint64_t prefixo[2] = {0, 0};
    uint64_t serie = 0;
    int tamanho = 0;
    LinhaMonitor::TipoChave tipo = LinhaMonitor::SEM_CELULA;
    bool oculta = false;
};

// A stretch of the order: its rows in order with their sort keys, how many of them are
// shown, its place.
struct TrechoLinhas
{
    QVector<LinhaMonitor*> linhas;
    QVector<ChaveLinha> chaves;
    int visiveis = 0;
    int indice = 0;
};

// The first row of a stretch (null when it is empty) and its key.
struct PrimeiraDoTrecho
{
    ChaveLinha chave;
    LinhaMonitor* linha = nullptr;
};

// The cells of up to LINHAS_POR_BLOCO rows: a place per row and column, holding whether
// the cell is missing, present and empty, or built and which; the built cells packed in
// slices in the order they were made, so that the many cells a row never fills cost two
// bytes each and a fleet's rows touch only the memory of their written cells.
struct BlocoCelulas
{
    // A place: 0 nothing written, 1 present and empty, n >= 2 the built cell n - 2.
    static constexpr uint16_t PRIMEIRA = 2;
    static constexpr int POR_FATIA = 128;

    BlocoCelulas(int colunas, int linhas)
        : colunas(size_t(colunas)), linhas(linhas), total(size_t(colunas) * size_t(linhas)),
          lugares(new uint16_t[total]())
    {
    }
    ~BlocoCelulas()
    {
        for (size_t i = 0; i < total; ++i)
            if (lugares[i] >= PRIMEIRA)
                em(lugares[i])->~CelulaMonitor();
        for (CelulaMonitor* f : fatias)
            ::operator delete(f);
    }
    BlocoCelulas(const BlocoCelulas&) = delete;
    BlocoCelulas& operator=(const BlocoCelulas&) = delete;

    size_t indice(int coluna, int lugar) const { return size_t(lugar) * colunas + size_t(coluna); }
    uint8_t estado(size_t i) const { return lugares[i] >= PRIMEIRA ? FEITA : (lugares[i] ? VAZIA : AUSENTE); }
    CelulaMonitor* em(uint16_t lugar) const
    {
        const size_t n = size_t(lugar - PRIMEIRA);
        return fatias[n / POR_FATIA] + n % POR_FATIA;
    }
    // Raw memory for one more cell; the place that names it.
    uint16_t reservar()
    {
        if (!livres.empty()) {
            const uint16_t lugar = livres.back();
            livres.pop_back();
            return lugar;
        }
        if (usadas % POR_FATIA == 0)
            fatias.push_back(static_cast<CelulaMonitor*>(::operator new(sizeof(CelulaMonitor) * POR_FATIA)));
        return uint16_t(PRIMEIRA + usadas++);
    }

    const size_t colunas;
    const int linhas;
    const size_t total;
    const std::unique_ptr<uint16_t[]> lugares;
    std::vector<CelulaMonitor*> fatias;
    std::vector<uint16_t> livres;   // places of destroyed cells, lent again
    size_t usadas = 0;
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
        // Every place of a block must be nameable in two bytes.
        const int linhas = qBound(1, (0xFFFF - BlocoCelulas::PRIMEIRA + 1) / n, LINHAS_POR_BLOCO);
        blocosCelulas.emplace_back(new BlocoCelulas(n, linhas));
        BlocoCelulas* bloco = blocosCelulas.back().get();
        for (int k = linhas - 1; k >= 0; --k)
            lugaresLivres.emplace_back(bloco, k);
    }
    l->bloco = lugaresLivres.back().first;
    l->lugar = lugaresLivres.back().second;
    lugaresLivres.pop_back();
    return l;
}

CelulaMonitor* modeloMonitor::feita(const LinhaMonitor* l, int coluna)
{
    const uint16_t lugar = l->bloco->lugares[l->bloco->indice(coluna, l->lugar)];
    return lugar >= BlocoCelulas::PRIMEIRA ? l->bloco->em(lugar) : nullptr;
}

CelulaMonitor* modeloMonitor::fazerCelula(LinhaMonitor* l, int coluna)
{
    BlocoCelulas* b = l->bloco;
    uint16_t& lugar = b->lugares[b->indice(coluna, l->lugar)];
    if (lugar >= BlocoCelulas::PRIMEIRA)
        return b->em(lugar);
    const uint16_t novo = b->reservar();
    CelulaMonitor* c = new (b->em(novo)) CelulaMonitor;
    c->dona = l;
    c->col = int16_t(coluna);
    lugar = novo;
    return c;
}

void modeloMonitor::desfazerCelulas(LinhaMonitor* l)
{
    BlocoCelulas* b = l->bloco;
    for (size_t k = 0; k < b->colunas; ++k) {
        uint16_t& lugar = b->lugares[b->indice(int(k), l->lugar)];
        if (lugar >= BlocoCelulas::PRIMEIRA) {
            b->em(lugar)->~CelulaMonitor();
            b->livres.push_back(lugar);
        }
        lugar = 0;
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
    for (const auto& t : trechos)
        qDeleteAll(t->linhas);
    trechos.clear();
    somaLinhas.clear();
    somaVisiveis.clear();
    primeiras.clear();
    totalLinhas = 0;
    totalVisiveis = 0;
    ++geracao;
    lugaresLivres.clear();
    blocosCelulas.clear();
}

// The last index is only a guess: rows placed or taken out before it are not visited, so
// the stretch is searched when it no longer holds the row there, outwards from the guess
// (each row placed or taken out before it moved it by one).
int modeloMonitor::lugarNoTrecho(const LinhaMonitor* l)
{
    const QVector<LinhaMonitor*>& linhas = l->trecho->linhas;
    const int n = linhas.size();
    const int palpite = qBound(0, l->noTrecho, qMax(0, n - 1));
    if (palpite < n && linhas.at(palpite) == l) {
        l->noTrecho = palpite;
        return palpite;
    }
    for (int d = 1; palpite - d >= 0 || palpite + d < n; ++d) {
        if (palpite + d < n && linhas.at(palpite + d) == l) {
            l->noTrecho = palpite + d;
            return l->noTrecho;
        }
        if (palpite - d >= 0 && linhas.at(palpite - d) == l) {
            l->noTrecho = palpite - d;
            return l->noTrecho;
        }
    }
    l->noTrecho = -1;
    return -1;
}

int modeloMonitor::posicao(const LinhaMonitor* l) const
{
    return prefixo(somaLinhas, l->trecho->indice) + lugarNoTrecho(l);
}

int modeloMonitor::trechoDaLinha(int pos, int* inicio) const
{
    return procurar(somaLinhas, pos, inicio);
}

LinhaMonitor* modeloMonitor::linhaEChave(int pos, ChaveLinha** chave) const
{
    int inicio = 0;
    TrechoLinhas* t = trechos[size_t(trechoDaLinha(pos, &inicio))].get();
    *chave = &t->chaves[pos - inicio];
    return t->linhas.at(pos - inicio);
}

// The writes of an event ask for the same row many times: found once per order.
LinhaMonitor* modeloMonitor::linhaEm(int linha) const
{
    if (linha < 0 || linha >= totalLinhas)
        return nullptr;
    if (linha == ultimaLinha && geracaoAchada == geracao)
        return ultimaLinhaAchada;
    int inicio = 0;
    const int t = trechoDaLinha(linha, &inicio);
    ultimaLinha = linha;
    ultimaLinhaAchada = trechos[size_t(t)]->linhas.at(linha - inicio);
    geracaoAchada = geracao;
    return ultimaLinhaAchada;
}

QVector<LinhaMonitor*> modeloMonitor::emOrdem() const
{
    QVector<LinhaMonitor*> ordem;
    ordem.reserve(totalLinhas);
    for (const auto& t : trechos)
        ordem += t->linhas;
    return ordem;
}

void modeloMonitor::refazerContagens()
{
    const int n = int(trechos.size());
    somaLinhas.fill(0, n + 1);
    somaVisiveis.fill(0, n + 1);
    primeiras.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        trechos[size_t(i)]->indice = i;
        somaLinhas[i + 1] = trechos[size_t(i)]->linhas.size();
        somaVisiveis[i + 1] = trechos[size_t(i)]->visiveis;
        anotarPrimeira(trechos[size_t(i)].get());
    }
    for (int i = 1; i <= n; ++i) {
        const int pai = i + (i & -i);
        if (pai <= n) {
            somaLinhas[pai] += somaLinhas.at(i);
            somaVisiveis[pai] += somaVisiveis.at(i);
        }
    }
    ++geracao;
}

void modeloMonitor::anotarPrimeira(const TrechoLinhas* t)
{
    if (t->linhas.isEmpty()) {
        primeiras[size_t(t->indice)].linha = nullptr;
        return;
    }
    primeiras[size_t(t->indice)].linha = t->linhas.first();
    primeiras[size_t(t->indice)].chave = t->chaves.first();
}

void modeloMonitor::refazerTrechos(const QVector<LinhaMonitor*>& ordem, const QVector<ChaveLinha>& chaves)
{
    trechos.clear();
    totalLinhas = ordem.size();
    totalVisiveis = 0;
    for (int i = 0; i < ordem.size(); i += LINHAS_POR_TRECHO) {
        trechos.emplace_back(new TrechoLinhas);
        TrechoLinhas* t = trechos.back().get();
        t->linhas = ordem.mid(i, LINHAS_POR_TRECHO);
        t->chaves = chaves.mid(i, LINHAS_POR_TRECHO);
        for (int k = 0; k < t->linhas.size(); ++k) {
            LinhaMonitor* l = t->linhas.at(k);
            l->trecho = t;
            l->noTrecho = k;
            if (!l->oculta)
                ++t->visiveis;
        }
        totalVisiveis += t->visiveis;
    }
    refazerContagens();
}

void modeloMonitor::dividirTrecho(TrechoLinhas* t)
{
    const int metade = t->linhas.size() / 2;
    auto* novo = new TrechoLinhas;
    novo->linhas = t->linhas.mid(metade);
    novo->chaves = t->chaves.mid(metade);
    t->linhas.resize(metade);
    t->chaves.resize(metade);
    for (int k = 0; k < novo->linhas.size(); ++k) {
        LinhaMonitor* l = novo->linhas.at(k);
        l->trecho = novo;
        l->noTrecho = k;
        if (!l->oculta) {
            ++novo->visiveis;
            --t->visiveis;
        }
    }
    trechos.emplace(trechos.begin() + t->indice + 1, novo);
    refazerContagens();
}

void modeloMonitor::colocar(LinhaMonitor* l, int pos, const ChaveLinha& chave)
{
    if (trechos.empty()) {
        trechos.emplace_back(new TrechoLinhas);
        refazerContagens();
    }
    TrechoLinhas* t = nullptr;
    int noTrecho = 0;
    if (pos >= totalLinhas) {
        t = trechos.back().get();
        noTrecho = t->linhas.size();
    } else {
        int inicio = 0;
        t = trechos[size_t(trechoDaLinha(qMax(pos, 0), &inicio))].get();
        noTrecho = qMax(pos, 0) - inicio;
    }
    t->linhas.insert(noTrecho, l);
    t->chaves.insert(noTrecho, chave);
    t->chaves[noTrecho].oculta = l->oculta;
    l->trecho = t;
    l->noTrecho = noTrecho;
    if (noTrecho == 0)
        anotarPrimeira(t);
    ++totalLinhas;
    somar(somaLinhas, t->indice, 1);
    if (!l->oculta) {
        ++t->visiveis;
        ++totalVisiveis;
        somar(somaVisiveis, t->indice, 1);
    }
    ++geracao;
    if (t->linhas.size() > 2 * LINHAS_POR_TRECHO)
        dividirTrecho(t);
}

ChaveLinha modeloMonitor::retirar(LinhaMonitor* l)
{
    TrechoLinhas* t = l->trecho;
    const int noTrecho = lugarNoTrecho(l);
    const ChaveLinha chave = t->chaves.at(noTrecho);
    t->linhas.remove(noTrecho);
    t->chaves.remove(noTrecho);
    if (noTrecho == 0)
        anotarPrimeira(t);
    l->trecho = nullptr;
    --totalLinhas;
    somar(somaLinhas, t->indice, -1);
    if (!l->oculta) {
        --t->visiveis;
        --totalVisiveis;
        somar(somaVisiveis, t->indice, -1);
    }
    ++geracao;
    // Many thin stretches are laid out anew.
    if (int(trechos.size()) > totalLinhas / (LINHAS_POR_TRECHO / 4) + 4)
        refazerTrechos(emOrdem(), chavesEmOrdem());
    return chave;
}

QVector<ChaveLinha> modeloMonitor::chavesEmOrdem() const
{
    QVector<ChaveLinha> chaves;
    chaves.reserve(totalLinhas);
    for (const auto& t : trechos)
        chaves += t->chaves;
    return chaves;
}

void modeloMonitor::trocarOculta(LinhaMonitor* l, bool ocultar)
{
    if (l->oculta == ocultar)
        return;
    l->oculta = ocultar;
    l->trecho->chaves[lugarNoTrecho(l)].oculta = ocultar;
    const int d = ocultar ? -1 : 1;
    l->trecho->visiveis += d;
    totalVisiveis += d;
    somar(somaVisiveis, l->trecho->indice, d);
    ++geracao;
}

int modeloMonitor::visiveisAntes(const TrechoLinhas* t) const
{
    return prefixo(somaVisiveis, t->indice);
}

LinhaMonitor* modeloMonitor::visivelNumero(int visivel) const
{
    if (visivel < 0 || visivel >= totalVisiveis)
        return nullptr;
    int antes = 0;
    const TrechoLinhas* t = trechos[size_t(procurar(somaVisiveis, visivel, &antes))].get();
    int k = visivel - antes;
    for (int i = 0; i < t->chaves.size(); ++i)
        if (!t->chaves.at(i).oculta && k-- == 0)
            return t->linhas.at(i);
    return nullptr;
}

LinhaMonitor* modeloMonitor::linhaDaVista(int visivel) const
{
    if (visiveisSujos)
        return visivel >= 0 && visivel < vista.size() ? vista.at(visivel) : nullptr;
    if (geracaoLida != geracao || ultimaVista != visivel) {
        ultimaLinhaVista = visivelNumero(visivel);
        ultimaVista = visivel;
        geracaoLida = geracao;
    }
    return ultimaLinhaVista;
}

void modeloMonitor::congelarVista()
{
    if (visiveisSujos)
        return;
    vista.clear();
    vista.reserve(totalVisiveis);
    for (const auto& t : trechos)
        for (LinhaMonitor* l : t->linhas)
            if (!l->oculta)
                vista.append(l);
    visiveisSujos = true;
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
    vista.clear();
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
    prepararLinhaToda(l);
}

// The row's background may wait with its writer: it runs before the background of any
// cell is read or the row's is written.
void modeloMonitor::prepararLinhaToda(LinhaMonitor* l) const
{
    if (!l->adiada)
        return;
    const std::function<void(int)> escrever = std::move(l->adiada);
    l->adiada = nullptr;
    escrever(posicao(l));
}

void modeloMonitor::escreverAdiada(int linha)
{
    if (LinhaMonitor* l = linhaEm(linha))
        prepararLinhaToda(l);
}

CelulaMonitor* modeloMonitor::item(int linha, int coluna) const
{
    if (linha < 0 || linha >= totalLinhas || coluna < 0 || coluna >= titulos.size())
        return nullptr;
    LinhaMonitor* l = linhaEm(linha);
    prepararLinha(l, coluna);
    const uint8_t estado = l->bloco->estado(l->bloco->indice(coluna, l->lugar));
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
    if (linha < 0 || linha >= totalLinhas || coluna < 0 || coluna >= titulos.size())
        return nullptr;
    LinhaMonitor* l = linhaEm(linha);
    prepararLinha(l, coluna);
    return fazerCelula(l, coluna);
}

void modeloMonitor::celulas(int linha, const int* cols, int n, CelulaMonitor** saida)
{
    LinhaMonitor* l = linhaEm(linha);
    for (int k = 0; k < n; ++k) {
        saida[k] = nullptr;
        if (!l || cols[k] < 0 || cols[k] >= titulos.size())
            continue;
        prepararLinha(l, cols[k]);
        saida[k] = fazerCelula(l, cols[k]);
    }
}

void modeloMonitor::escreverTextos(int linha, const int* cols, const QString* textos, int n)
{
    LinhaMonitor* l = linhaEm(linha);
    if (!l)
        return;
    for (int k = 0; k < n; ++k) {
        if (cols[k] < 0 || cols[k] >= titulos.size())
            continue;
        prepararLinha(l, cols[k]);
        uint16_t& lugar = l->bloco->lugares[l->bloco->indice(cols[k], l->lugar)];
        // An unbuilt cell reads as the empty text already.
        if (lugar < BlocoCelulas::PRIMEIRA && textos[k].isEmpty()) {
            lugar = VAZIO;
            continue;
        }
        CelulaMonitor* c = fazerCelula(l, cols[k]);
        if (!c->textoIgual(textos[k]))
            c->setText(textos[k]);
    }
}

void modeloMonitor::anteciparLinha(const LinhaMonitor* l) const
{
    if (!l || !l->bloco || !l->trecho)
        return;
    const TrechoLinhas* t = l->trecho;
    const BlocoCelulas* b = l->bloco;
    const uint16_t* lugares = &b->lugares[b->indice(0, l->lugar)];
    __builtin_prefetch(lugares);
    if (l->noTrecho >= 0 && l->noTrecho < t->linhas.size()) {
        __builtin_prefetch(t->linhas.constData() + l->noTrecho);
        __builtin_prefetch(t->chaves.constData() + l->noTrecho);
    }
    const int n = titulos.size();
    for (int c = 0; c < n; ++c)
        if (lugares[c] >= BlocoCelulas::PRIMEIRA)
            __builtin_prefetch(b->em(lugares[c]));
    for (int c = 0; c < n; ++c) {
        if (lugares[c] < BlocoCelulas::PRIMEIRA)
            continue;
        const QVariant& v = b->em(lugares[c])->exibicao;
        if (v.userType() == QMetaType::QString)
            // The text's header, not constData(): that would read the header to find the text.
            __builtin_prefetch(const_cast<QString*>(static_cast<const QString*>(v.constData()))->data_ptr());
    }
}

bool modeloMonitor::linhaContem(int linha, const QString& texto) const
{
    LinhaMonitor* l = linhaEm(linha);
    if (!l)
        return false;
    for (int c = 0; c < titulos.size(); ++c) {
        prepararLinha(l, c);
        const uint8_t estado = l->bloco->estado(l->bloco->indice(c, l->lugar));
        if (estado == AUSENTE)
            continue;
        if (estado == VAZIA) {
            if (texto.isEmpty())
                return true;
            continue;
        }
        const QVariant& v = feita(l, c)->exibicao;
        if (v.userType() == QMetaType::QString) {
            if (static_cast<const QString*>(v.constData())->contains(texto, Qt::CaseInsensitive))
                return true;
        } else if (v.toString().contains(texto, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

CelulaMonitor* modeloMonitor::celulaEscrita(int linha, int coluna) const
{
    if (linha < 0 || linha >= totalLinhas || coluna < 0 || coluna >= titulos.size())
        return nullptr;
    LinhaMonitor* l = linhaEm(linha);
    prepararLinha(l, coluna);
    return feita(l, coluna);
}

void modeloMonitor::celulaVazia(int linha, int coluna)
{
    if (linha < 0 || linha >= totalLinhas || coluna < 0 || coluna >= titulos.size())
        return;
    LinhaMonitor* l = linhaEm(linha);
    prepararLinha(l, coluna);
    uint16_t& lugar = l->bloco->lugares[l->bloco->indice(coluna, l->lugar)];
    if (lugar == AUSENTE)
        lugar = VAZIO;
}

void modeloMonitor::celulasVazias(int linha, const int* colunas, int n)
{
    if (linha < 0 || linha >= totalLinhas)
        return;
    LinhaMonitor* l = linhaEm(linha);
    for (int k = 0; k < n; ++k) {
        if (colunas[k] < 0 || colunas[k] >= titulos.size())
            continue;
        prepararLinha(l, colunas[k]);
        uint16_t& lugar = l->bloco->lugares[l->bloco->indice(colunas[k], l->lugar)];
        if (lugar == AUSENTE)
            lugar = VAZIO;
    }
}

void modeloMonitor::setFundoLinha(int linha, const QBrush& fundo)
{
    LinhaMonitor* l = linhaEm(linha);
    if (!l)
        return;
    prepararLinhaToda(l);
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

// Shown rows placed before the index pos of the order.
int modeloMonitor::primeiraVisivelDesde(int pos) const
{
    if (pos <= 0)
        return 0;
    if (pos >= totalLinhas)
        return totalVisiveis;
    int inicio = 0;
    const TrechoLinhas* t = trechos[size_t(trechoDaLinha(pos, &inicio))].get();
    int v = visiveisAntes(t);
    for (int k = 0; k < pos - inicio; ++k)
        if (!t->chaves.at(k).oculta)
            ++v;
    return v;
}

void modeloMonitor::inserirLinha(int linha)
{
    linha = qBound(0, linha, totalLinhas);
    LinhaMonitor* nova = novaLinha();
    nova->serie = proximaSerie++;
    ChaveLinha chave;
    chave.serie = nova->serie;
    if (lote > 0 || visiveisSujos) {
        congelarVista();
        colocar(nova, linha, chave);
        return;
    }
    const int v = primeiraVisivelDesde(linha);
    beginInsertRows(QModelIndex(), v, v);
    colocar(nova, linha, chave);
    endInsertRows();
}

void modeloMonitor::removerLinha(int linha)
{
    LinhaMonitor* l = linhaEm(linha);
    if (!l)
        return;
    const int v = linhaVisivel(linha);
    if (v >= 0)
        beginRemoveRows(QModelIndex(), v, v);
    if (v >= 0 && visiveisSujos)
        vista.remove(v);
    retirar(l);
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
    while (totalLinhas < n)
        inserirLinha(totalLinhas);
    terminarLote();
    while (totalLinhas > n)
        removerLinha(totalLinhas - 1);
}

void modeloMonitor::limpar()
{
    limpar(nullptr);
}

void modeloMonitor::limpar(liberacaoEmFatias* liberacao)
{
    beginResetModel();
    if (liberacao && (!trechos.empty() || !blocosCelulas.empty())) {
        // The rows first (a row's cells stay in its block), then the blocks; a block's
        // cells count as its rows.
        auto linhas = std::make_shared<std::vector<std::unique_ptr<TrechoLinhas>>>(std::move(trechos));
        auto blocos = std::make_shared<std::vector<std::unique_ptr<BlocoCelulas>>>(std::move(blocosCelulas));
        trechos.clear();
        blocosCelulas.clear();
        liberacao->acrescentar([linhas, blocos](int partes) {
            while (partes > 0 && !linhas->empty()) {
                QVector<LinhaMonitor*>& l = linhas->back()->linhas;
                for (; partes > 0 && !l.isEmpty(); --partes)
                    delete l.takeLast();
                if (l.isEmpty())
                    linhas->pop_back();
            }
            while (partes > 0 && !blocos->empty()) {
                partes -= blocos->back()->linhas;
                blocos->pop_back();
            }
            return linhas->empty() && blocos->empty();
        });
    }
    apagarLinhas();
    vista.clear();
    visiveisSujos = false;
    lote = 0;
    endResetModel();
}

bool modeloMonitor::oculta(int linha) const
{
    const LinhaMonitor* l = linhaEm(linha);
    return l && l->oculta;
}

void modeloMonitor::setOculta(int linha, bool ocultar)
{
    LinhaMonitor* l = linhaEm(linha);
    if (!l || l->oculta == ocultar)
        return;
    if (lote > 0 || visiveisSujos) {
        congelarVista();
        trocarOculta(l, ocultar);
        return;
    }
    const int v = primeiraVisivelDesde(linha);
    if (ocultar) {
        beginRemoveRows(QModelIndex(), v, v);
        trocarOculta(l, true);
        endRemoveRows();
    } else {
        beginInsertRows(QModelIndex(), v, v);
        trocarOculta(l, false);
        endInsertRows();
    }
}

void modeloMonitor::lerChave(LinhaMonitor* l, ChaveLinha& k) const
{
    prepararLinha(l, colunaOrdem);
    const uint8_t estado = l->bloco->estado(l->bloco->indice(colunaOrdem, l->lugar));
    const CelulaMonitor* c = estado == FEITA ? feita(l, colunaOrdem) : nullptr;
    static const QVariant nenhum;
    const QVariant& v = c ? c->exibicao : nenhum;
    if (estado == AUSENTE) {
        k.tipo = LinhaMonitor::SEM_CELULA;
        l->chave.clear();
    } else if (!v.isValid()) {
        k.tipo = LinhaMonitor::SEM_TEXTO;
        l->chave.clear();
    } else if (v.userType() == QMetaType::QString) {
        k.tipo = LinhaMonitor::TEXTO;
        l->chave = *static_cast<const QString*>(v.constData());
    } else {
        k.tipo = LinhaMonitor::OUTRO;
        l->chave.clear();
    }
    k.serie = l->serie;
    k.prefixo[0] = k.prefixo[1] = 0;
    k.tamanho = l->chave.size();
    const ushort* u = l->chave.utf16();
    for (int i = 0; i < 8 && i < k.tamanho; ++i)
        k.prefixo[i / 4] |= uint64_t(u[i]) << (16 * (3 - i % 4));
}

// The order of the cells' own comparison (a cell without text after any text), rows
// without the cell last in either order, then the order the rows were created in. The rows
// are asked for only when their keys do not decide.
template <typename LinhaA, typename LinhaB>
bool modeloMonitor::menorDe(const ChaveLinha& ka, LinhaA a, const ChaveLinha& kb, LinhaB b) const
{
    using L = LinhaMonitor;
    if (ka.tipo == L::SEM_CELULA || kb.tipo == L::SEM_CELULA) {
        if (ka.tipo != kb.tipo)
            return kb.tipo == L::SEM_CELULA;
        return ka.serie < kb.serie;
    }
    const bool asc = ordemAtual == Qt::AscendingOrder;
    const ChaveLinha& kp = asc ? ka : kb;
    const ChaveLinha& kq = asc ? kb : ka;
    int r = 0;
    if (kp.tipo == L::OUTRO || kq.tipo == L::OUTRO) {
        // Only a built cell holds other data; the other key reads as an empty cell.
        const L* p = asc ? a() : b();
        const L* q = asc ? b() : a();
        const CelulaMonitor vazia;
        const CelulaMonitor* x = feita(p, colunaOrdem);
        const CelulaMonitor* y = feita(q, colunaOrdem);
        const CelulaMonitor& cx = x ? *x : vazia;
        const CelulaMonitor& cy = y ? *y : vazia;
        r = cx < cy ? -1 : (cy < cx ? 1 : 0);
    } else if (kp.tipo == L::SEM_TEXTO || kq.tipo == L::SEM_TEXTO) {
        r = int(kp.tipo == L::SEM_TEXTO) - int(kq.tipo == L::SEM_TEXTO);
    } else if (kp.prefixo[0] != kq.prefixo[0]) {
        r = kp.prefixo[0] < kq.prefixo[0] ? -1 : 1;
    } else if (kp.prefixo[1] != kq.prefixo[1]) {
        r = kp.prefixo[1] < kq.prefixo[1] ? -1 : 1;
    } else if (kp.tamanho != kq.tamanho || kp.tamanho > 8) {
        const L* p = asc ? a() : b();
        const L* q = asc ? b() : a();
        r = p->chave.compare(q->chave);
    }
    if (r != 0)
        return r < 0;
    return ka.serie < kb.serie;
}

bool modeloMonitor::menor(const ChaveLinha& ka, const LinhaMonitor* a, const ChaveLinha& kb,
                          const LinhaMonitor* b) const
{
    return menorDe(ka, [a] { return a; }, kb, [b] { return b; });
}

// The index a row takes in the order with its key: the count of the other rows before it.
// The stretches are told apart by their first rows, read side by side, and one stretch is
// searched; the row itself, still where it stood, is passed over.
int modeloMonitor::lugarOrdenado(const ChaveLinha& chave, const LinhaMonitor* l) const
{
    const TrechoLinhas* proprio = l->trecho;
    const int noProprio = lugarNoTrecho(l);
    // The first row of stretch i other than l: null when the stretch holds no other.
    const auto primeira = [&](int i, const ChaveLinha** k) -> const LinhaMonitor* {
        if (i != proprio->indice || noProprio != 0) {
            *k = &primeiras[size_t(i)].chave;
            return primeiras[size_t(i)].linha;
        }
        if (proprio->linhas.size() < 2)
            return nullptr;
        *k = &proprio->chaves.at(1);
        return proprio->linhas.at(1);
    };
    // Whether the stretch's first row comes before l; a stretch without one answers as the
    // nearest one before it that has one.
    const auto antes = [&](int i) {
        for (; i >= 0; --i) {
            const ChaveLinha* k = nullptr;
            if (const LinhaMonitor* p = primeira(i, &k))
                return menor(*k, p, chave, l);
        }
        return false;
    };
    int de = 0;
    int ate = int(trechos.size());
    while (de < ate) {
        const int meio = de + (ate - de) / 2;
        if (antes(meio))
            de = meio + 1;
        else
            ate = meio;
    }
    // The last stretch whose first row comes before l, one that has such a row.
    int t = de - 1;
    const ChaveLinha* k = nullptr;
    while (t >= 0 && !primeira(t, &k))
        --t;
    if (t < 0)
        return 0;
    const TrechoLinhas* trecho = trechos[size_t(t)].get();
    const bool comProprio = trecho == proprio;
    int base = prefixo(somaLinhas, t);
    if (proprio->indice < t)
        --base;
    // The stretch's rows other than l, numbered without it.
    const int n = trecho->linhas.size() - (comProprio ? 1 : 0);
    int a = 0;
    int b = n;
    while (a < b) {
        const int meio = a + (b - a) / 2;
        const int j = comProprio && meio >= noProprio ? meio + 1 : meio;
        if (menorDe(trecho->chaves.at(j), [trecho, j] { return trecho->linhas.at(j); }, chave, [l] { return l; }))
            a = meio + 1;
        else
            b = meio;
    }
    return base + a;
}

int modeloMonitor::reposicionar(int linha, int coluna, Qt::SortOrder ordem)
{
    if (linha < 0 || linha >= totalLinhas || coluna < 0 || coluna >= titulos.size())
        return linha;
    ChaveLinha* lida = nullptr;
    LinhaMonitor* l = linhaEChave(linha, &lida);
    if (coluna != colunaOrdem || ordem != ordemAtual) {
        ordenar(coluna, ordem);
        return posicao(l);
    }
    lerChave(l, *lida);
    if (lugarNoTrecho(l) == 0)
        anotarPrimeira(l->trecho);
    const ChaveLinha chave = *lida;
    int para = linha;
    ChaveLinha* vizinha = nullptr;
    LinhaMonitor* anterior = linha > 0 ? linhaEChave(linha - 1, &vizinha) : nullptr;
    LinhaMonitor* seguinte = nullptr;
    if ((anterior && menor(chave, l, *vizinha, anterior))
        || (linha + 1 < totalLinhas && (seguinte = linhaEChave(linha + 1, &vizinha))
            && menor(*vizinha, seguinte, chave, l)))
        para = lugarOrdenado(chave, l);
    if (para != linha)
        moverLinha(linha, para);
    return para;
}

void modeloMonitor::moverLinha(int de, int para)
{
    LinhaMonitor* l = linhaEm(de);
    if (lote > 0 || visiveisSujos || l->oculta) {
        if (lote > 0 && !l->oculta)
            congelarVista();
        colocar(l, para, retirar(l));
        return;
    }
    const int visDe = primeiraVisivelDesde(de);
    const int visPara = para > de ? primeiraVisivelDesde(para + 1) - 1 : primeiraVisivelDesde(para);
    if (visPara == visDe) {
        colocar(l, para, retirar(l));
        return;
    }
    if (!linhasIguais || !linhasIguais()) {
        beginMoveRows(QModelIndex(), visDe, visDe, QModelIndex(), visPara > visDe ? visPara + 1 : visPara);
        colocar(l, para, retirar(l));
        endMoveRows();
        return;
    }
    colocar(l, para, retirar(l));
    // The view's rows stay where they are: the rows passed show their new contents, and
    // the indexes the view keeps (current row, selection) go with their rows.
    const int primeira = qMin(visDe, visPara);
    const int ultima = qMax(visDe, visPara);
    QModelIndexList antes;
    QModelIndexList depois;
    for (const QModelIndex& i : persistentIndexList()) {
        const int r = i.row();
        if (r < primeira || r > ultima)
            continue;
        antes.append(i);
        depois.append(index(r == visDe ? visPara : (visPara > visDe ? r - 1 : r + 1), i.column()));
    }
    if (!antes.isEmpty())
        changePersistentIndexList(antes, depois);
    emit dataChanged(index(primeira, 0), index(ultima, titulos.size() - 1));
}

void modeloMonitor::ordenar(int coluna, Qt::SortOrder ordem)
{
    if (coluna < 0 || coluna >= titulos.size())
        return;
    colunaOrdem = coluna;
    ordemAtual = ordem;
    iniciarLote();
    QVector<QPair<ChaveLinha, LinhaMonitor*>> linhas;
    linhas.reserve(totalLinhas);
    for (const auto& t : trechos)
        for (int k = 0; k < t->linhas.size(); ++k)
            linhas.append(qMakePair(t->chaves.at(k), t->linhas.at(k)));
    for (auto& par : linhas)
        lerChave(par.second, par.first);
    const auto cmp = [this](const QPair<ChaveLinha, LinhaMonitor*>& a, const QPair<ChaveLinha, LinhaMonitor*>& b) {
        return menor(a.first, a.second, b.first, b.second);
    };
    // Rows already in order (a fleet loaded in the order of its sort key) need one pass.
    if (!std::is_sorted(linhas.begin(), linhas.end(), cmp))
        std::sort(linhas.begin(), linhas.end(), cmp);
    QVector<LinhaMonitor*> ordemNova;
    QVector<ChaveLinha> chaves;
    ordemNova.reserve(linhas.size());
    chaves.reserve(linhas.size());
    for (const auto& par : qAsConst(linhas)) {
        chaves.append(par.first);
        ordemNova.append(par.second);
    }
    congelarVista();
    refazerTrechos(ordemNova, chaves);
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
    const LinhaMonitor* l = linhaEm(linha);
    if (!l)
        return -1;
    if (visiveisSujos)
        return vista.indexOf(const_cast<LinhaMonitor*>(l));
    if (l->oculta)
        return -1;
    return primeiraVisivelDesde(linha);
}

int modeloMonitor::linhaDaVisivel(int visivel) const
{
    const LinhaMonitor* l = linhaDaVista(visivel);
    return l ? posicao(l) : -1;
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
        donos.append(i.row() >= 0 && i.row() < vista.size() ? vista.at(i.row()) : nullptr);
    vista.clear();
    vista.squeeze();
    visiveisSujos = false;
    ++geracao;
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
    if (parent.isValid())
        return 0;
    return visiveisSujos ? vista.size() : totalVisiveis;
}

int modeloMonitor::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : titulos.size();
}

QVariant modeloMonitor::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= titulos.size())
        return QVariant();
    LinhaMonitor* l = linhaDaVista(index.row());
    if (!l)
        return QVariant();
    if (role == Qt::BackgroundRole)
        prepararLinhaToda(l);
    else
        prepararLinha(l, index.column());
    const uint16_t lugar = l->bloco->lugares[l->bloco->indice(index.column(), l->lugar)];
    if (lugar >= BlocoCelulas::PRIMEIRA)
        return l->bloco->em(lugar)->data(role);
    // An empty cell shows only the row's background.
    if (lugar == VAZIO && role == Qt::BackgroundRole && l->fundo.style() != Qt::NoBrush)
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
