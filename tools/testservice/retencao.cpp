// Answers held back by code, to let a test reorder them.
#include "testservice.h"

namespace testservice {

void ServicoTeste::reter(quint16 codigo)
{
    if (!m_codigosRetidos.contains(codigo))
        m_codigosRetidos << codigo;
}

bool ServicoTeste::guardarRetida(const Quadro& q, const QList<Resposta>& respostas)
{
    if (!m_codigosRetidos.contains(q.codigo))
        return false;
    m_retidas << Retida{q, respostas};
    return true;
}

int ServicoTeste::liberar(quint16 codigo, int n)
{
    return liberarNaOrdem(codigo, n, false);
}

int ServicoTeste::liberarRecentes(quint16 codigo, int n)
{
    return liberarNaOrdem(codigo, n, true);
}

int ServicoTeste::liberarNaOrdem(quint16 codigo, int n, bool recentes)
{
    int escritas = 0;
    while (n < 0 || escritas < n) {
        int achada = -1;
        for (int i = 0; i < m_retidas.size(); ++i) {
            if (m_retidas.at(i).quadro.codigo != codigo)
                continue;
            achada = i;
            if (!recentes)
                break;
        }
        if (achada < 0)
            break;
        const Retida r = m_retidas.takeAt(achada);
        if (Conexao* c = buscar(r.quadro.conexao))
            responder(c, r.quadro, r.respostas);
        ++escritas;
    }
    if (retidas(codigo) == 0)
        m_codigosRetidos.removeAll(codigo);
    return escritas;
}

int ServicoTeste::retidas(quint16 codigo) const
{
    int n = 0;
    for (const Retida& r : m_retidas)
        n += r.quadro.codigo == codigo ? 1 : 0;
    return n;
}

} // namespace testservice
