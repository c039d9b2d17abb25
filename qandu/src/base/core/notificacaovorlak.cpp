#include "core/notificacaovorlak.h"

notificacaoVorlak::notificacaoVorlak()
{
}

notificacaoVorlak::notificacaoVorlak(uint32_t id, uint32_t idTipo, const QString& tipo,
                                     const QString& descricao, const QString& placa, const QString& dataHora,
                                     const QString& dataConclusao, const QString& loginConclusao)
    : id(id),
      idTipo(idTipo),
      tipo(tipo),
      descricao(descricao),
      placa(placa),
      dataHora(dataHora),
      dataConclusao(dataConclusao),
      loginConclusao(loginConclusao)
{
}
