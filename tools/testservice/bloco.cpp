// Parameter blocks and arrays of the service protocol.

#include "testservice.h"

#include <cstring>

namespace testservice {

namespace {

QByteArray le(quint64 v, int largura)
{
    QByteArray b(largura, '\0');
    for (int i = 0; i < largura; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

quint64 lerLe(const char* p, int n)
{
    quint64 v = 0;
    for (int i = 0; i < n; ++i)
        v |= quint64(quint8(p[i])) << (8 * i);
    return v;
}

quint64 numero(const Bloco& b, quint8 indice, int largura, bool* ok)
{
    bool existe = false;
    const QByteArray v = b.valor(indice, &existe);
    const bool bom = existe && v.size() <= largura;
    if (ok)
        *ok = bom;
    return bom ? lerLe(v.constData(), v.size()) : 0;
}

} // namespace

Bloco& Bloco::anexar(const QByteArray& valor)
{
    const int indice = m_parametros.isEmpty() ? 0 : m_parametros.last().indice + 1;
    if (indice > 255 && m_erro.isEmpty())
        m_erro = QStringLiteral("índice de parâmetro acima de 255");
    return adicionar(quint8(indice & 0xFF), valor);
}

Bloco& Bloco::adicionar(quint8 indice, const QByteArray& valor)
{
    if (m_erro.isEmpty()) {
        if (m_parametros.size() >= 255)
            m_erro = QStringLiteral("mais de 255 parâmetros num bloco");
        else if (valor.size() > 0xFFFF)
            m_erro = QStringLiteral("valor de %1 bytes no parâmetro %2 (máximo 65535)")
                         .arg(valor.size())
                         .arg(indice);
    }
    m_parametros.append(Parametro{indice, valor});
    return *this;
}

Bloco& Bloco::vazio() { return anexar(QByteArray()); }
Bloco& Bloco::u8(quint8 v) { return anexar(le(v, 1)); }
Bloco& Bloco::u16(quint16 v) { return anexar(le(v, 2)); }
Bloco& Bloco::u32(quint32 v) { return anexar(le(v, 4)); }
Bloco& Bloco::u64(quint64 v) { return anexar(le(v, 8)); }
Bloco& Bloco::i16(qint16 v) { return anexar(le(quint16(v), 2)); }
Bloco& Bloco::i32(qint32 v) { return anexar(le(quint32(v), 4)); }
Bloco& Bloco::i64(qint64 v) { return anexar(le(quint64(v), 8)); }

Bloco& Bloco::real(double v)
{
    quint64 bits;
    static_assert(sizeof bits == sizeof v, "double de 8 bytes");
    std::memcpy(&bits, &v, sizeof bits);
    return anexar(le(bits, 8));
}

Bloco& Bloco::texto(const QString& v) { return anexar(v.toLatin1()); }
Bloco& Bloco::textoUtf8(const QString& v) { return anexar(v.toUtf8()); }
Bloco& Bloco::bytes(const QByteArray& v) { return anexar(v); }

Bloco& Bloco::array(const ArrayBloco& v)
{
    if (!v.valido()) {
        if (m_erro.isEmpty())
            m_erro = v.erro();
        return anexar(QByteArray());
    }
    return anexar(v.codificar());
}

bool Bloco::contem(quint8 indice) const
{
    for (const Parametro& p : m_parametros)
        if (p.indice == indice)
            return true;
    return false;
}

QByteArray Bloco::valor(quint8 indice, bool* existe) const
{
    for (const Parametro& p : m_parametros) {
        if (p.indice == indice) {
            if (existe)
                *existe = true;
            return p.valor;
        }
    }
    if (existe)
        *existe = false;
    return QByteArray();
}

quint8 Bloco::lerU8(quint8 i, bool* ok) const { return quint8(numero(*this, i, 1, ok)); }
quint16 Bloco::lerU16(quint8 i, bool* ok) const { return quint16(numero(*this, i, 2, ok)); }
quint32 Bloco::lerU32(quint8 i, bool* ok) const { return quint32(numero(*this, i, 4, ok)); }
quint64 Bloco::lerU64(quint8 i, bool* ok) const { return numero(*this, i, 8, ok); }

double Bloco::lerReal(quint8 indice, bool* ok) const
{
    bool existe = false;
    const QByteArray v = valor(indice, &existe);
    const bool bom = existe && v.size() == 8;
    if (ok)
        *ok = bom;
    if (!bom)
        return 0.0;
    const quint64 bits = lerLe(v.constData(), 8);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

QString Bloco::lerTexto(quint8 indice, bool* ok) const
{
    bool existe = false;
    const QByteArray v = valor(indice, &existe);
    if (ok)
        *ok = existe;
    return QString::fromLatin1(v);
}

ArrayBloco Bloco::lerArray(quint8 indice, bool* ok, QString* erro) const
{
    ArrayBloco a;
    bool existe = false;
    const QByteArray v = valor(indice, &existe);
    if (!existe) {
        if (ok)
            *ok = false;
        if (erro)
            *erro = QStringLiteral("parâmetro %1 ausente").arg(indice);
        return a;
    }
    const bool bom = ArrayBloco::decodificar(v, &a, erro);
    if (ok)
        *ok = bom;
    return a;
}

QByteArray Bloco::codificar() const
{
    if (!valido())
        return QByteArray();
    QByteArray saida;
    saida.append(char(m_parametros.size()));
    for (const Parametro& p : m_parametros) {
        saida.append(char(p.indice));
        saida.append(le(quint64(p.valor.size()), 2));
        saida.append(p.valor);
    }
    return saida;
}

bool Bloco::decodificar(const char* dados, qint64 disponivel, Bloco* saida, qint64* tamanho)
{
    Bloco b;
    *tamanho = 0;
    if (disponivel < 1)
        return false;
    const int quantidade = quint8(dados[0]);
    qint64 pos = 1;
    for (int i = 0; i < quantidade; ++i) {
        if (disponivel - pos < 3)
            return false;
        const quint8 indice = quint8(dados[pos]);
        const qint64 comprimento = qint64(lerLe(dados + pos + 1, 2));
        pos += 3;
        if (disponivel - pos < comprimento)
            return false;
        b.m_parametros.append(Parametro{indice, QByteArray(dados + pos, int(comprimento))});
        pos += comprimento;
    }
    *tamanho = pos;
    if (saida)
        *saida = b;
    return true;
}

bool Bloco::decodificar(const QByteArray& dados, Bloco* saida, qint64* tamanho)
{
    qint64 t = 0;
    const bool ok = decodificar(dados.constData(), dados.size(), saida, &t);
    if (tamanho)
        *tamanho = t;
    return ok;
}

// --- arrays ---

ArrayBloco& ArrayBloco::adicionar(const Bloco& elemento)
{
    elementos.append(elemento);
    return *this;
}

QString ArrayBloco::erro() const
{
    if (elementos.size() > 0xFFFF)
        return QStringLiteral("array com %1 elementos (máximo 65535)").arg(elementos.size());
    qint64 total = 6;
    for (int i = 0; i < elementos.size(); ++i) {
        if (!elementos[i].valido())
            return QStringLiteral("elemento %1: %2").arg(i).arg(elementos[i].erro());
        total += elementos[i].codificar().size();
    }
    if (total > 0xFFFF)
        return QStringLiteral("array de %1 bytes não cabe num parâmetro (máximo 65535)").arg(total);
    return QString();
}

bool ArrayBloco::valido() const { return erro().isEmpty(); }

QByteArray ArrayBloco::codificar() const
{
    if (!valido())
        return QByteArray();
    QByteArray saida;
    saida.append('\x01');
    saida.append('\x00');
    saida.append(le(2, 2));
    saida.append(le(quint64(elementos.size()), 2));
    for (const Bloco& e : elementos)
        saida.append(e.codificar());
    return saida;
}

bool ArrayBloco::decodificar(const QByteArray& valor, ArrayBloco* saida, QString* erro)
{
    auto falha = [erro](const QString& texto) {
        if (erro)
            *erro = texto;
        return false;
    };
    const char* p = valor.constData();
    const qint64 n = valor.size();
    if (n < 4)
        return falha(QStringLiteral("array com %1 bytes, menos que o cabeçalho").arg(n));
    if (quint8(p[0]) != 1)
        return falha(QStringLiteral("array com contagem de blocos %1 (esperado 1)").arg(quint8(p[0])));
    if (quint8(p[1]) != 0)
        return falha(QStringLiteral("array com índice %1 (esperado 0)").arg(quint8(p[1])));
    const int largura = int(lerLe(p + 2, 2));
    if (largura < 1 || largura > 4)
        return falha(QStringLiteral("array com largura de contagem %1 (aceito 1 a 4)").arg(largura));
    if (n < 4 + largura)
        return falha(QStringLiteral("array termina antes da contagem de elementos"));
    const quint64 quantidade = lerLe(p + 4, largura);
    qint64 pos = 4 + largura;
    ArrayBloco a;
    for (quint64 i = 0; i < quantidade; ++i) {
        Bloco b;
        qint64 t = 0;
        if (pos >= n || !Bloco::decodificar(p + pos, n - pos, &b, &t))
            return falha(QStringLiteral("array anuncia %1 elementos e termina no elemento %2")
                             .arg(quantidade)
                             .arg(i));
        a.elementos.append(b);
        pos += t;
    }
    if (pos != n)
        return falha(QStringLiteral("array com %1 bytes sobrando após o último elemento").arg(n - pos));
    if (saida)
        *saida = a;
    if (erro)
        erro->clear();
    return true;
}

} // namespace testservice
