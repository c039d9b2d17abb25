// Security screens of the vehicle window: the default driver's last passwords, as scripted
// per vehicle.
#include "cadastrosadmin.h"
#include "testservice.h"

namespace testservice {

QList<Resposta> ServicoTeste::respostaSeguranca(const Quadro& q)
{
    if (q.tipo != 'C' || q.tipoConexao == TipoConexao::Report)
        return {};
    switch (q.codigo) {
    case 319: {   // one element (login, password) per password asked for
        // Only for vehicles given passwords of their own; the administration answer otherwise.
        const quint32 veioid = q.bloco.lerU32(0);
        if (!m_senhasPadrao.contains(veioid))
            return {};
        QVector<QByteArray> elementos;
        for (quint32 senha : m_senhasPadrao.value(veioid))
            elementos << Bloco().u32(veioid % 1000 + 7000).u32(senha).codificar();
        return {respostaEmArrays(319, elementos)};
    }
    default:
        return {};
    }
}

} // namespace testservice
