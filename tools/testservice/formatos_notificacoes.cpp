// Request formats of the monitoring centre's notices: history, conclusion, pending list.

#include "formatos.h"

namespace testservice {

QList<FormatosCodigo> formatosNotificacoes()
{
    return {
        {377, RespostaPadrao::Nenhuma, {{"getNotificacaoVorlak", "sss"}}},
        {384, RespostaPadrao::Nenhuma, {{"concluirNotificacoes", "U"}}},
        {385, RespostaPadrao::Nenhuma, {{"getNotificacaoVorlakNaoConcluidas", "0"}}},
    };
}

} // namespace testservice
