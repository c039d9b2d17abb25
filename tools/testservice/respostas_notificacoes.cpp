// Notices of the monitoring centre concluded by the operator: 384 marks the notice as
// concluded, acknowledges, then pushes its removal (event 9 with the negated id).
#include <QTimer>

#include "testservice.h"

namespace testservice {

QList<Resposta> ServicoTeste::respostaNotificacoes(const Quadro& q)
{
    if (q.codigo != 384)
        return {};
    bool ok = false;
    const quint32 id = q.bloco.lerU32(0, &ok);
    frota();
    const int i = ok && id > 0 && id <= quint32(INT32_MAX) ? m_frota.indiceNotificacao(qint32(id)) : -1;
    if (i < 0 || !m_frota.notificacoes[i].dataConclusao.isEmpty())
        return {Resposta::nack(QStringLiteral("Notificação não encontrada."))};

    NotificacaoFrota& n = m_frota.notificacoes[i];
    // As the list answers carry their dates.
    n.dataConclusao = textoHorarioNotificacao(agoraNoServico());
    n.loginConclusao = m_opcoes.login;
    m_respostasGuardadas.remove(385);

    // After the acknowledgement has been written.
    NotificacaoFrota remocao = n;
    remocao.id = -n.id;
    QTimer::singleShot(0, this, [this, remocao] {
        enviarEventoVivo(TipoEventoVivo::Notificacao, Bloco().texto(textoNotificacao(remocao)));
    });
    return {Resposta::ack()};
}

} // namespace testservice
