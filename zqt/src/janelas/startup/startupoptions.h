#ifndef STARTUPOPTIONS_H
#define STARTUPOPTIONS_H

#include <QString>

// Debug mode of the run, chosen by the command line ("-d") before the main window is built.
bool isDebugMode();
void setDebugMode(bool on);

// Language given on the command line ("-l"), empty without one: the main window uses it for
// the run in place of its saved language, and does not store it.
QString startupLanguage();
void setStartupLanguage(const QString& code);

#endif
