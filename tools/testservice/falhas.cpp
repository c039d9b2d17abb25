// Failures the service plays on demand: event logins closed or refused, the principal
// connection closed.
#include "testservice.h"

namespace testservice {

bool ServicoTeste::falharLoginEventos(Conexao* c, const Quadro& q)
{
    switch (m_falhaEventos) {
    case FalhaEventos::Nenhuma:
        return false;
    case FalhaEventos::Fechar:
        fechar(c);
        return true;
    case FalhaEventos::Recusar:
        escrever(c, quadroNack(1, q.ticket, QStringLiteral("Conexao de eventos recusada.")));
        return true;
    }
    return false;
}

bool ServicoTeste::fecharPrincipal()
{
    const int id = conexao(TipoConexao::Principal);
    return id >= 0 && fecharConexao(id);
}

} // namespace testservice
