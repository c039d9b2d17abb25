// Checking of the recorded requests against the table of request formats.

#include "formatos.h"

#include <QtAlgorithms>

#include "testservice.h"

namespace testservice {

namespace {

// Bytes of a fixed-size letter; -1 for a text or an array, -2 for an unknown letter.
int tamanhoLetra(QChar letra)
{
    switch (letra.toLatin1()) {
    case '0':
        return 0;
    case 'c':
    case 'u':
        return 1;
    case 'h':
    case 'H':
        return 2;
    case 'i':
    case 'U':
        return 4;
    case 'L':
    case 'd':
        return 8;
    case 's':
    case 'x':
        return -1;
    default:
        return -2;
    }
}

} // namespace

TabelaFormatos::TabelaFormatos()
{
    // One line per request group.
    adicionar(formatosEquipamentos());
    adicionar(formatosTeclados());
    adicionar(formatosGeografia());
    adicionar(formatosAdministracao());
    adicionar(formatosTempoDirecao());
    adicionar(formatosRelatorios());
    adicionar(formatosNotificacoes());
    adicionar(formatosSessao());
}

void TabelaFormatos::adicionar(const QList<FormatosCodigo>& linhas)
{
    for (const FormatosCodigo& f : linhas) {
        Q_ASSERT_X(!m_formatos.contains(f.codigo), "TabelaFormatos", "código repetido");
        m_formatos.insert(f.codigo, f);
    }
}

const TabelaFormatos& TabelaFormatos::instancia()
{
    static const TabelaFormatos tabela;
    return tabela;
}

const FormatosCodigo* TabelaFormatos::buscar(quint16 codigo) const
{
    const auto it = m_formatos.constFind(codigo);
    return it == m_formatos.constEnd() ? nullptr : &*it;
}

QList<quint16> TabelaFormatos::codigos() const
{
    QList<quint16> c = m_formatos.keys();
    std::sort(c.begin(), c.end());
    return c;
}

QString TabelaFormatos::conferir(const FormatoPedido& formato, const Bloco& bloco)
{
    const QString& letras = formato.letras;
    const QList<Parametro>& p = bloco.parametros();
    if (p.size() != letras.size())
        return QStringLiteral("%1 elementos (esperado %2)").arg(p.size()).arg(letras.size());
    for (int k = 0; k < letras.size(); ++k) {
        const int indice = k < formato.indices.size() ? formato.indices.at(k) : k;
        if (p.at(k).indice != indice)
            return QStringLiteral("elemento %1 com índice %2 (esperado %3)").arg(k).arg(p.at(k).indice).arg(indice);
        const QChar letra = letras.at(k);
        const int tamanho = tamanhoLetra(letra);
        if (tamanho == -2)
            return QStringLiteral("letra '%1' desconhecida na tabela").arg(letra);
        if (tamanho >= 0 && p.at(k).valor.size() != tamanho)
            return QStringLiteral("elemento %1 ('%2') com %3 bytes (esperado %4)")
                .arg(indice)
                .arg(letra)
                .arg(p.at(k).valor.size())
                .arg(tamanho);
        if (letra != QLatin1Char('x'))
            continue;
        ArrayBloco array;
        QString erro;
        if (!ArrayBloco::decodificar(p.at(k).valor, &array, &erro))
            return QStringLiteral("elemento %1: array ilegível: %2").arg(indice).arg(erro);
        if (formato.maxElementos >= 0 && array.elementos.size() > formato.maxElementos)
            return QStringLiteral("elemento %1: array de %2 elementos (máximo %3)")
                .arg(indice)
                .arg(array.elementos.size())
                .arg(formato.maxElementos);
        FormatoPedido doElemento;
        doElemento.letras = formato.elemento;
        for (int e = 0; e < array.elementos.size(); ++e) {
            const QString r = conferir(doElemento, array.elementos.at(e));
            if (!r.isEmpty())
                return QStringLiteral("elemento %1, item %2 do array: %3").arg(indice).arg(e).arg(r);
        }
    }
    return QString();
}

QString TabelaFormatos::conferir(quint16 codigo, const Bloco& bloco) const
{
    const FormatosCodigo* f = buscar(codigo);
    if (!f)
        return QString();
    QStringList motivos;
    for (const FormatoPedido& v : f->variantes) {
        const QString r = conferir(v, bloco);
        if (r.isEmpty())
            return QString();
        motivos << QStringLiteral("%1 \"%2\": %3").arg(v.operacao, v.letras, r);
    }
    return QStringLiteral("formato do pedido %1 não confere: %2").arg(codigo).arg(motivos.join(QStringLiteral("; ")));
}

QList<Resposta> TabelaFormatos::resposta(const Quadro& pedido) const
{
    const FormatosCodigo* f = buscar(pedido.codigo);
    if (!f)
        return {};
    if (!pedido.valido())
        return {Resposta::nack(pedido.erro)};
    if (f->resposta == RespostaPadrao::AckVazio)
        return {Resposta::ack(Bloco())};
    if (f->resposta == RespostaPadrao::AckSemBloco)
        return {Resposta::ackSemBloco()};
    return {};
}

} // namespace testservice
