// Security screens of the vehicle window: the Wrp8 password decode and the default
// driver's last passwords.
#include "cadastrosadmin.h"
#include "testservice.h"

namespace testservice {

QList<Resposta> ServicoTeste::respostaSeguranca(const Quadro& q)
{
    if (q.tipo != 'C' || q.tipoConexao == TipoConexao::Report)
        return {};
    switch (q.codigo) {
    case 360: {   // counter-password, day, hour, latitude, longitude, output (0: the block output)
        const QString senha = q.bloco.lerTexto(1);
        return {Resposta::ack(Bloco().texto(contraSenhaDe(senha)).u8(quint8(1 + senha.size() % 28)).texto("08:15")
                                  .real(-23.5).real(-46.6).u8(0))};
    }
    case 319: {   // one element (login, password) per password asked for
        const quint32 veioid = q.bloco.lerU32(0);
        QList<quint32> senhas;
        if (m_senhasPadrao.contains(veioid))
            senhas = m_senhasPadrao.value(veioid);
        else
            for (quint32 k = 1, n = qMin<quint32>(q.bloco.lerU32(1), 9); k <= n; ++k)
                senhas << 1111 * k;
        QVector<QByteArray> elementos;
        for (quint32 senha : senhas)
            elementos << Bloco().u32(veioid % 1000 + 7000).u32(senha).codificar();
        return {respostaEmArrays(319, elementos)};
    }
    default:
        return {};
    }
}

} // namespace testservice
