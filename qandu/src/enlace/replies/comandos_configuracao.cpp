// Answers of the configuration dialog's requests that the generic tables leave out.
#include "link/comandos.h"

void comandos::registrarConfiguracao()
{
    // A refused profile carries its reason like any other refusal.
    registrarNack(374, &comandos::nack_generico);
}
