// Zolb layouts seeded beside the generated ones: one with macros on screen F9 only and one
// without macros. Added after the embarked layouts are chosen, so those stay as they were.
#include "teclados.h"

namespace testservice {

void semearLayoutsZolb(CadastrosTeclado& c)
{
    LayoutZolb f9;
    f9.oid = c.novoId();
    f9.nome = QStringLiteral("Somente F9");
    f9.login = QStringLiteral("teste");
    f9.configuracao = QStringLiteral("{ { 090101:Chegada:Chegada|[0000C000] } "
                                     "{ 090201:Placa:Placa: [CCCCCCC]|[0007C071] } "
                                     "{ 090301:Data:Data: [dd/dd/dd]|[0006D080] } "
                                     "{ 090401:Hora:Hora: [HH:HH]|[0006H051] } }");
    c.zolb << f9;
    LayoutZolb vazio;
    vazio.oid = c.novoId();
    vazio.nome = QStringLiteral("Sem macros");
    vazio.login = QStringLiteral("teste");
    vazio.configuracao = QStringLiteral("{ }");
    c.zolb << vazio;
}

} // namespace testservice
