#include "resources.h"

void registerResources()
{
    // Resource bundles are linked in as object files and register themselves at load time;
    // nothing further is needed here while the program carries no bundle of its own.
}
