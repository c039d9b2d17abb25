// Request formats of the session's own records: the disconnection record sent at the end
// of a login chain and the logout record of a logoff. Both get the plain acknowledgement.

#include "formatos.h"

namespace testservice {

QList<FormatosCodigo> formatosSessao()
{
    return {
        {258, RespostaPadrao::AckVazio, {{"logDesconexao", "ssUUsus"}}},
        {271, RespostaPadrao::AckVazio, {{"registraLogout", "0"}}},
    };
}

} // namespace testservice
