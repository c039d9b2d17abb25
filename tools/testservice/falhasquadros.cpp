// Frame faults: frames the service writes, damaged on purpose once the login chain is
// answered, from a seeded generator, so a damaged link can be played again.

#include "testservice.h"

#include "conexaoservico.h"

#include <QMetaObject>

#include <algorithm>
#include <iterator>

namespace testservice {

namespace {

const quint64 PARTE_FALHAS = 300;

// The login chain ends in the monitor table: once the fleet is loaded it asks 210, 151,
// 21, 279, 347 and 207, in this order, on the principal connection, and 207's answer is
// the last one. Faults start when every one of them has been answered there, so a chain
// answered out of order (answers held back, scripts) ends as well.
const quint16 FIM_CADEIA[] = {210, 151, 21, 279, 347, 207};

const char* const NOMES[] = {"flip", "length", "count", "code", "cut", "double", "freeze"};
const TipoFalha TODOS[] = {TipoFalha::Inversao, TipoFalha::Comprimento, TipoFalha::Contagem, TipoFalha::Codigo,
                           TipoFalha::Corte,    TipoFalha::Duplicacao,  TipoFalha::Congelamento};
// "all": the kinds that damage frames; a freeze is named on its own.
const int DANOS = 6;

const quint16 EVENTO_MAXIMO = 9;    // event codes go from 1 to 9
const quint16 CODIGO_MAXIMO = 499;  // request codes stay below 500

QString nomesValidos()
{
    QStringList nomes;
    for (const char* n : NOMES)
        nomes << QString::fromLatin1(n);
    return nomes.join(QStringLiteral(", ")) + QStringLiteral(" ou all");
}

QList<TipoFalha> normalizados(QList<TipoFalha> tipos)
{
    // Fixed order: the same kinds draw the same faults whatever order they were given in.
    std::sort(tipos.begin(), tipos.end());
    tipos.erase(std::unique(tipos.begin(), tipos.end()), tipos.end());
    return tipos;
}

// One piece of a write: a frame of the service, or bytes that start none.
struct Trecho
{
    int inicio = 0;
    int fim = 0;              // one past the last byte
    bool quadro = false;      // 'A', 'N', 'E' or 'K' and a whole header
    bool temBloco = false;    // a whole block follows the header
    int parametros = 0;       // of that block
};

// End of the block that starts at p, or -1 when the bytes end before it does.
int fimDoBloco(const QByteArray& b, int p, int* parametros)
{
    const int n = b.size();
    if (p >= n)
        return -1;
    const int quantidade = quint8(b.at(p));
    int q = p + 1;
    for (int i = 0; i < quantidade; ++i) {
        if (n - q < 3)
            return -1;
        const int tamanho = quint8(b.at(q + 1)) | (quint8(b.at(q + 2)) << 8);
        q += 3;
        if (n - q < tamanho)
            return -1;
        q += tamanho;
    }
    *parametros = quantidade;
    return q;
}

// Reads the header at p and the block after it. *fim: where the block ends, the end of
// the bytes for a lone header, -1 when no whole block follows.
bool lerQuadro(const QByteArray& b, int p, Trecho* t, int* fim)
{
    const int n = b.size();
    if (n - p < 5)
        return false;
    const char tipo = b.at(p);
    if (tipo != 'A' && tipo != 'N' && tipo != 'E' && tipo != 'K')
        return false;
    *t = Trecho();
    t->inicio = p;
    t->quadro = true;
    if (n - p == 5) {
        *fim = n;
        return true;
    }
    *fim = fimDoBloco(b, p + 5, &t->parametros);
    t->temBloco = *fim >= 0;
    return true;
}

// Frames carry no length: a frame ends with its block when a frame (or the end of the
// write) follows it, else with its header when a frame follows that (an answer without a
// block); otherwise the bytes after the block (a raw array count, a payload) are its own,
// up to the end of the write.
QVector<Trecho> separarQuadros(const QByteArray& b)
{
    QVector<Trecho> trechos;
    const int n = b.size();
    // A frame starts at p: a header and a whole block, or lone headers (a few) and then one.
    auto comeca = [&b, n](int p) {
        for (int i = 0; i < 4 && p <= n; ++i, p += 5) {
            Trecho t;
            int fim = -1;
            if (p == n)
                return true;
            if (!lerQuadro(b, p, &t, &fim))
                return false;
            if (fim >= 0)
                return true;
        }
        return false;
    };
    for (int p = 0; p < n;) {
        Trecho t;
        int fimBloco = -1;
        if (!lerQuadro(b, p, &t, &fimBloco)) {
            trechos.append(Trecho{p, n});   // bytes that start no frame go as they are
            break;
        }
        if (fimBloco >= 0 && comeca(fimBloco)) {
            t.fim = fimBloco;
        } else if (comeca(p + 5)) {
            t.fim = p + 5;
            t.temBloco = false;
            t.parametros = 0;
        } else {
            t.fim = n;
        }
        trechos.append(t);
        p = t.fim;
    }
    return trechos;
}

bool aplicavel(TipoFalha tipo, const Trecho& t)
{
    const int tamanho = t.fim - t.inicio;
    switch (tipo) {
    case TipoFalha::Inversao:
        return tamanho > 5;
    case TipoFalha::Comprimento:
        return t.temBloco && t.parametros > 0;
    case TipoFalha::Contagem:
        return t.temBloco;
    case TipoFalha::Codigo:
    case TipoFalha::Corte:
    case TipoFalha::Duplicacao:
    case TipoFalha::Congelamento:
        return true;
    }
    return false;
}

quint16 lerU16(const QByteArray& b, int p) { return quint16(quint8(b.at(p)) | (quint8(b.at(p + 1)) << 8)); }

void gravarU16(QByteArray& b, int p, quint16 v)
{
    b[p] = char(v & 0xFF);
    b[p + 1] = char(v >> 8);
}

// Another code from 1 to maximo, each as likely.
quint16 outroCodigo(quint16 antigo, quint16 maximo, Sorteio& s)
{
    const bool dentro = antigo >= 1 && antigo <= maximo;
    quint16 novo = quint16(1 + s.ate(maximo - (dentro ? 1 : 0)));
    if (dentro && novo >= antigo)
        ++novo;
    return novo;
}

} // namespace

QString nomeFalha(TipoFalha tipo) { return QString::fromLatin1(NOMES[int(tipo)]); }

bool lerTiposFalha(const QString& texto, QList<TipoFalha>* tipos, QString* erro)
{
    auto falha = [erro](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return false;
    };
    QList<TipoFalha> lidos;
    for (const QString& parte : texto.split(QLatin1Char(','))) {
        const QString nome = parte.trimmed().toLower();
        if (nome.isEmpty())
            continue;
        if (nome == QLatin1String("all")) {
            lidos += QList<TipoFalha>(std::begin(TODOS), std::begin(TODOS) + DANOS);
            continue;
        }
        const auto n = std::find_if(std::begin(NOMES), std::end(NOMES),
                                    [&nome](const char* x) { return nome == QLatin1String(x); });
        if (n == std::end(NOMES))
            return falha(QStringLiteral("Falha desconhecida: %1 (use %2)").arg(parte.trimmed(), nomesValidos()));
        lidos << TODOS[n - std::begin(NOMES)];
    }
    if (lidos.isEmpty())
        return falha(QStringLiteral("Lista de falhas vazia (use %1)").arg(nomesValidos()));
    if (tipos)
        *tipos = normalizados(lidos);
    return true;
}

QString linhaFalha(const FalhaInjetada& f)
{
    const char t = f.tipoQuadro;
    const QString tipo = (t >= 0x20 && t < 0x7F) ? QString(QLatin1Char(t))
                                                 : QStringLiteral("0x%1").arg(quint8(t), 2, 16, QLatin1Char('0'));
    QString linha = QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(f.msDesdeInicio)
                        .arg(nomeConexao(f.tipoConexao), tipo)
                        .arg(f.codigo)
                        .arg(f.ticket)
                        .arg(nomeFalha(f.tipo));
    if (f.tipo == TipoFalha::Congelamento)
        linha += QStringLiteral(" %1").arg(f.duracaoMs);
    return linha;
}

// --- the service ---

QList<quint16> ServicoTeste::codigosFimCadeia()
{
    return QList<quint16>(std::begin(FIM_CADEIA), std::end(FIM_CADEIA));
}

void ServicoTeste::setFalhas(const OpcoesFalhas& opcoes)
{
    m_falhas = opcoes;
    m_falhas.tipos = normalizados(opcoes.tipos);
    m_sorteioFalhas = Sorteio::derivado(opcoes.semente, PARTE_FALHAS);
    m_falhasInjetadas.clear();
    m_ultimoCongelamento = TipoConexao::Desconhecida;
}

bool ServicoTeste::falhasValem(int conexao, quint16 pid) const
{
    return m_falhasAgora || m_conexoesFalhas.contains(conexao) || (pid != 0 && m_sessoesFalhas.contains(pid));
}

void ServicoTeste::cadeiaRespondida(int conexao, TipoConexao tipo, quint16 pid, quint16 codigo)
{
    if (tipo != TipoConexao::Principal
        || std::find(std::begin(FIM_CADEIA), std::end(FIM_CADEIA), codigo) == std::end(FIM_CADEIA))
        return;
    QSet<quint16>& respondidos = m_cadeias[conexao];
    respondidos.insert(codigo);
    if (respondidos.size() < int(std::size(FIM_CADEIA)))
        return;
    m_cadeias.remove(conexao);
    // A scripted login leaves no pid: the connection alone then.
    if (pid != 0)
        m_sessoesFalhas.insert(pid);
    else
        m_conexoesFalhas.insert(conexao);
    // The burst goes after the chain's last answer.
    if (pid != 0 && m_opcoes.rajadaEventos > 0)
        QMetaObject::invokeMethod(
            this, [this, pid] { enviarRajadaDaSessao(pid); }, Qt::QueuedConnection);
}

bool ServicoTeste::congelamentoSorteavel(TipoConexao tipo) const
{
    if (!m_falhas.tipos.contains(TipoFalha::Congelamento) || m_falhas.congelamentoMs <= 0)
        return false;
    if (m_falhas.conexaoCongelamento != TipoConexao::Desconhecida && tipo != m_falhas.conexaoCongelamento)
        return false;
    if (m_falhas.alternarCongelamento
        && ((tipo != TipoConexao::Principal && tipo != TipoConexao::Eventos) || tipo == m_ultimoCongelamento))
        return false;
    for (const Conexao* c : m_conexoes)
        if (c->congelada)
            return false;
    return m_fimCongelamento < 0 || m_relogioServico.elapsed() - m_fimCongelamento >= 2 * qint64(m_falhas.congelamentoMs);
}

QByteArray ServicoTeste::danificar(int conexao, TipoConexao tipoConexao, const QByteArray& bytes,
                                   int* inicioCongelamento)
{
    *inicioCongelamento = -1;
    QByteArray saida;
    saida.reserve(bytes.size());
    const double p = m_falhas.probabilidade;
    const bool congelavel = congelamentoSorteavel(tipoConexao);
    auto cabe = [congelavel](TipoFalha tipo, const Trecho& t) {
        return tipo == TipoFalha::Congelamento ? congelavel : aplicavel(tipo, t);
    };
    auto anotar = [this](const FalhaInjetada& f) {
        m_falhasInjetadas.append(f);
        if (m_limiteRegistros > 0 && m_falhasInjetadas.size() > m_limiteRegistros)
            m_falhasInjetadas.erase(m_falhasInjetadas.begin(),
                                    m_falhasInjetadas.begin() + (m_falhasInjetadas.size() - m_limiteRegistros));
        // Told from the event loop: a receiver may close the connection being written.
        QMetaObject::invokeMethod(
            this, [this, f] { emit falhaInjetada(f); }, Qt::QueuedConnection);
    };
    for (const Trecho& t : separarQuadros(bytes)) {
        const int tamanho = t.fim - t.inicio;
        const char* inicio = bytes.constData() + t.inicio;
        if (!t.quadro || *inicio == 'K'
            || !(double(m_sorteioFalhas.proximo() >> 11) * (1.0 / 9007199254740992.0) < p)) {
            saida.append(inicio, tamanho);
            continue;
        }
        // The kind drawn; one that does not fit the frame gives way to one that does.
        const QList<TipoFalha>& tipos = m_falhas.tipos;
        TipoFalha tipo = tipos.at(int(m_sorteioFalhas.ate(quint32(tipos.size()))));
        if (!cabe(tipo, t)) {
            QList<TipoFalha> cabem;
            for (TipoFalha x : tipos)
                if (cabe(x, t))
                    cabem << x;
            if (cabem.isEmpty()) {
                saida.append(inicio, tamanho);
                continue;
            }
            tipo = cabem.at(int(m_sorteioFalhas.ate(quint32(cabem.size()))));
        }

        QByteArray quadro(inicio, tamanho);
        FalhaInjetada f;
        f.msDesdeInicio = m_relogioServico.elapsed();
        f.conexao = conexao;
        f.tipoConexao = tipoConexao;
        f.tipoQuadro = quadro.at(0);
        f.codigo = lerU16(quadro, 1);
        f.ticket = lerU16(quadro, 3);
        f.tipo = tipo;
        if (tipo == TipoFalha::Congelamento) {
            // This frame and the rest of the write are the caller's to hold.
            f.duracaoMs = m_falhas.congelamentoMs;
            m_ultimoCongelamento = tipoConexao;
            anotar(f);
            *inicioCongelamento = t.inicio;
            return saida;
        }
        switch (tipo) {
        case TipoFalha::Inversao:
            f.posicao = 5 + int(m_sorteioFalhas.ate(quint32(tamanho - 5)));
            quadro[f.posicao] = char(quint8(quadro.at(f.posicao)) ^ quint8(1 + m_sorteioFalhas.ate(255)));
            break;
        case TipoFalha::Comprimento: {
            // The first parameter's header: count, index, then the length.
            f.posicao = 7;
            const quint16 antigo = lerU16(quadro, f.posicao);
            quint16 novo = m_sorteioFalhas.ate(2) == 0 ? quint16(0xFFFF) : quint16(m_sorteioFalhas.ate(0x10000));
            if (novo == antigo)
                novo = quint16(antigo ^ 0xFFFF);
            gravarU16(quadro, f.posicao, novo);
            break;
        }
        case TipoFalha::Contagem:
            f.posicao = 5;
            quadro[5] = char(quint8(quint8(quadro.at(5)) + 1 + m_sorteioFalhas.ate(255)));
            break;
        case TipoFalha::Codigo:
            f.posicao = 1;
            gravarU16(quadro, 1,
                      outroCodigo(f.codigo, f.tipoQuadro == 'E' ? EVENTO_MAXIMO : CODIGO_MAXIMO, m_sorteioFalhas));
            break;
        case TipoFalha::Corte:
            f.posicao = 1 + int(m_sorteioFalhas.ate(quint32(tamanho - 1)));
            quadro.truncate(f.posicao);
            break;
        case TipoFalha::Duplicacao:
            quadro += QByteArray(inicio, tamanho);
            break;
        case TipoFalha::Congelamento:
            break;
        }
        saida += quadro;
        anotar(f);
    }
    return saida;
}

} // namespace testservice
