#include "startupoptions.h"

namespace {
bool debugMode = false;
QString language;
}

bool isDebugMode()
{
    return debugMode;
}

void setDebugMode(bool on)
{
    debugMode = on;
}

QString startupLanguage()
{
    return language;
}

void setStartupLanguage(const QString& code)
{
    language = code;
}
