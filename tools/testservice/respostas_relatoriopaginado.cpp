// Paged HTML reports on a report connection: a report of as many pages as the test
// asked for, and the server log kinds answering with the values they received.
#include <zlib.h>

#include "testservice.h"

namespace testservice {

namespace {

const QList<quint32> TIPOS_LOG = {27, 28, 29, 30, 46};

// Page k of a paged report: its number and a table row, the page closed by a zero
// byte that stands in for the last ">".
QByteArray paginaRelatorio(quint32 reloid, int k, int total)
{
    return "<html><body><h2>Relat\xf3rio " + QByteArray::number(reloid) + "</h2><p>P\xe1gina "
           + QByteArray::number(k + 1) + " de " + QByteArray::number(total)
           + "</p><table border=\"1\"><tr><td>linha " + QByteArray::number(k + 1)
           + "</td></tr></table></body></html" + QByteArray(1, '\0');
}

} // namespace

QList<Resposta> ServicoTeste::respostaRelatorioPaginado(const Quadro& q)
{
    if (q.codigo != 124 || q.tipoConexao != TipoConexao::Report)
        return {};
    const quint32 reloid = q.bloco.lerU32(0);
    QByteArray conteudo;
    if (m_paginasRelatorio.contains(reloid)) {
        const int total = m_paginasRelatorio.value(reloid);
        for (int k = 0; k < total; ++k)
            conteudo += paginaRelatorio(reloid, k, total);
    } else if (TIPOS_LOG.contains(reloid)) {
        // Values from index 3 up to the four the client adds itself.
        conteudo = "<html><body><h2>Log " + QByteArray::number(reloid) + "</h2><ul>";
        for (int i = 3; i < q.bloco.quantidade() - 4; ++i)
            conteudo += "<li>" + q.bloco.lerTexto(quint8(i)).toLatin1() + "</li>";
        conteudo += "</ul></body></html>";
    } else {
        return {};
    }
    if (conteudo.isEmpty())
        conteudo = QByteArray(1, '\0');
    uLongf n = compressBound(uLong(conteudo.size()));
    QByteArray z(int(n), 0);
    if (compress(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(conteudo.constData()),
                 uLong(conteudo.size())) != Z_OK)
        return {};
    z.resize(int(n));
    return {Resposta::bruto(quadroAck(124, q.ticket, Bloco().u32(quint32(conteudo.size())).u32(quint32(z.size()))) + z)};
}

} // namespace testservice
