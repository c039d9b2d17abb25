// Operations of cliConf used by the service link.
#include "state/cliconf.h"

#include "cache/dados.h"

QList<uint32_t> cliConf::getVeioidsTodos()
{
    // Forwarded as it is: the cache's error text waits for the next call that takes it.
    return bd ? bd->getVeioidsTodos() : QList<uint32_t>();
}
