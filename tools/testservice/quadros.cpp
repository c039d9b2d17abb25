// Frames of the service protocol: writers (service to client) and the reader
// of the frames the client sends.

#include "testservice.h"

#include "formatos.h"

namespace testservice {

namespace {

quint64 lerLe(const char* p, int n)
{
    quint64 v = 0;
    for (int i = 0; i < n; ++i)
        v |= quint64(quint8(p[i])) << (8 * i);
    return v;
}

// Raw trailer announced as a byte count in one parameter of the block.
LeitorQuadros::TamanhoAnexo anexoNoIndice(quint8 indice)
{
    return [indice](const Bloco& b) -> qint64 {
        bool ok = false;
        const quint32 n = b.lerU32(indice, &ok);
        return ok ? qint64(n) : -1;
    };
}

QString hex(quint8 b) { return QStringLiteral("0x%1").arg(b, 2, 16, QLatin1Char('0')); }

} // namespace

// --- writers ---

QByteArray cabecalho(char tipo, quint16 codigo, quint16 ticket)
{
    QByteArray b(5, '\0');
    b[0] = tipo;
    b[1] = char(codigo & 0xFF);
    b[2] = char(codigo >> 8);
    b[3] = char(ticket & 0xFF);
    b[4] = char(ticket >> 8);
    return b;
}

QByteArray quadroAck(quint16 codigo, quint16 ticket, const Bloco& bloco)
{
    if (!bloco.valido())
        return QByteArray();
    return cabecalho('A', codigo, ticket) + bloco.codificar();
}

QByteArray quadroAckSemBloco(quint16 codigo, quint16 ticket) { return cabecalho('A', codigo, ticket); }

QByteArray quadroNack(quint16 codigo, quint16 ticket, const QString& motivo)
{
    Bloco b;
    b.texto(motivo);
    if (!b.valido())
        return QByteArray();
    return cabecalho('N', codigo, ticket) + b.codificar();
}

QByteArray quadroEvento(quint16 codigo, quint16 ticket, const Bloco& bloco)
{
    if (!bloco.valido())
        return QByteArray();
    return cabecalho('E', codigo, ticket) + bloco.codificar();
}

QByteArray quadroKeepAlive(quint16 ticket) { return cabecalho('K', 0, ticket) + QByteArray(1, '\0'); }

// --- frame description ---

QString Quadro::descricao() const
{
    const QString letra = (tipo >= 0x20 && tipo < 0x7F) ? QString(QLatin1Char(tipo)) : hex(quint8(tipo));
    QString s = QStringLiteral("%1 código %2 ticket %3, %4 bytes, conexão %5")
                    .arg(letra)
                    .arg(codigo)
                    .arg(ticket)
                    .arg(bruto.size())
                    .arg(conexao);
    if (!erro.isEmpty())
        s += QStringLiteral(" [") + erro + QLatin1Char(']');
    return s;
}

// --- answers ---

Resposta Resposta::nenhuma() { return Resposta(); }

Resposta Resposta::ack(const Bloco& bloco)
{
    Resposta r;
    r.tipo = Ack;
    r.bloco = bloco;
    return r;
}

Resposta Resposta::ackSemBloco()
{
    Resposta r;
    r.tipo = AckSemBloco;
    return r;
}

Resposta Resposta::nack(const QString& motivo)
{
    Resposta r;
    r.tipo = Nack;
    r.texto = motivo;
    return r;
}

Resposta Resposta::bruto(const QByteArray& bytes)
{
    Resposta r;
    r.tipo = Bruto;
    r.bytes = bytes;
    return r;
}

Resposta Resposta::fechar()
{
    Resposta r;
    r.fecharDepois = true;
    return r;
}

// --- reader ---

LeitorQuadros::LeitorQuadros()
{
    m_anexos.insert(32, anexoNoIndice(3));   // area vertices, 16 bytes each
    m_anexos.insert(44, anexoNoIndice(2));   // point ids, 4 bytes each
    m_anexos.insert(111, anexoNoIndice(3));  // point ids, 4 bytes each
    m_anexos.insert(220, anexoNoIndice(0));  // macro sequence file
    m_anexos.insert(221, anexoNoIndice(1));  // reference-point sequence file
    m_anexos.insert(267, anexoNoIndice(3));  // route points, 532 bytes each
    m_anexos.insert(268, anexoNoIndice(3));  // route points, 532 bytes each
}

void LeitorQuadros::setTamanhoAnexo(quint16 codigo, TamanhoAnexo funcao)
{
    if (funcao)
        m_anexos.insert(codigo, std::move(funcao));
    else
        m_anexos.remove(codigo);
}

LeitorQuadros::Resultado LeitorQuadros::ler(const QByteArray& buffer, Quadro* quadro, qint64* tamanho) const
{
    *tamanho = 0;
    const char* p = buffer.constData();
    const qint64 n = buffer.size();
    if (n < 1)
        return Incompleto;

    Quadro q;
    q.tipo = p[0];
    auto invalido = [&](const QString& motivo) {
        q.bruto = buffer;
        q.erro = motivo;
        *quadro = q;
        *tamanho = n;
        return Invalido;
    };

    qint64 pos = 0;
    switch (q.tipo) {
    case 'L':
        if (n < 7)
            return Incompleto;
        q.codigo = quint16(lerLe(p + 1, 2));
        q.versao = QByteArray(p + 3, 4);
        q.temBloco = true;
        pos = 7;
        break;
    case 'C':
    case 'K':
    case 'N':
        if (n < 5)
            return Incompleto;
        q.codigo = quint16(lerLe(p + 1, 2));
        q.ticket = quint16(lerLe(p + 3, 2));
        q.temBloco = true;
        pos = 5;
        break;
    case 'A':
        if (n < 5)
            return Incompleto;
        q.codigo = quint16(lerLe(p + 1, 2));
        q.ticket = quint16(lerLe(p + 3, 2));
        pos = 5;
        break;
    case 'R':
        if (n < 23)
            return Incompleto;
        q.codigo = quint16(lerLe(p + 1, 2));
        q.ticket = quint16(lerLe(p + 3, 2));
        q.pid = quint16(lerLe(p + 5, 2));
        q.identificador = QByteArray(p + 7, 16);
        pos = 23;
        break;
    default:
        return invalido(QStringLiteral("tipo de quadro desconhecido %1").arg(hex(quint8(q.tipo))));
    }

    if (q.temBloco) {
        qint64 t = 0;
        if (!Bloco::decodificar(p + pos, n - pos, &q.bloco, &t))
            return Incompleto;
        pos += t;
    }

    if (q.tipo == 'C') {
        const auto it = m_anexos.constFind(q.codigo);
        if (it != m_anexos.constEnd()) {
            const qint64 anexo = (*it)(q.bloco);
            if (anexo < 0)
                return invalido(QStringLiteral("quadro C %1 sem o tamanho dos dados que o seguem").arg(q.codigo));
            if (anexo > ANEXO_MAXIMO)
                return invalido(QStringLiteral("quadro C %1 anuncia %2 bytes após o bloco (máximo %3)")
                                    .arg(q.codigo)
                                    .arg(anexo)
                                    .arg(ANEXO_MAXIMO));
            if (n - pos < anexo)
                return Incompleto;
            q.anexo = QByteArray(p + pos, int(anexo));
            pos += anexo;
        }
    }

    // Well-formed frames that break a rule of their type keep a note.
    if (q.tipo == 'L' && q.codigo != 1)
        q.erro = QStringLiteral("login com campo fixo %1 (esperado 1)").arg(q.codigo);
    else if (q.tipo == 'K' && q.codigo != 0)
        q.erro = QStringLiteral("keep-alive com código %1 (esperado 0)").arg(q.codigo);
    else if (q.tipo == 'R' && q.codigo != 85)
        q.erro = QStringLiteral("quadro R com código %1 (esperado 85)").arg(q.codigo);
    else if (q.tipo == 'C')
        q.erro = TabelaFormatos::instancia().conferir(q.codigo, q.bloco);

    q.bruto = buffer.left(int(pos));
    *quadro = q;
    *tamanho = pos;
    return Completo;
}

} // namespace testservice
