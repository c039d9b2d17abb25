#include "startupoptions.h"

namespace {
bool debugMode = false;
}

bool isDebugMode()
{
    return debugMode;
}

void setDebugMode(bool on)
{
    debugMode = on;
}
