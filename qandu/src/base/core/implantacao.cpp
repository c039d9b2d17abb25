#include "core/implantacao.h"

// The build gives both (qandu/CMakeLists.txt); these are the shipped values.
#ifndef QANDU_SERVIDOR_PADRAO
#define QANDU_SERVIDOR_PADRAO "rastreamento.vorlak.com.br"
#endif
#ifndef QANDU_PORTA_PADRAO
#define QANDU_PORTA_PADRAO 8515
#endif

static_assert(QANDU_PORTA_PADRAO > 0 && QANDU_PORTA_PADRAO <= 65535, "QANDU_PORTA_PADRAO: a TCP port");

namespace implantacao {

QString servidorServico()
{
    return QStringLiteral(QANDU_SERVIDOR_PADRAO);
}

uint16_t portaServico()
{
    return static_cast<uint16_t>(QANDU_PORTA_PADRAO);
}

} // namespace implantacao
