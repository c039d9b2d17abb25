#ifndef STARTUPOPTIONS_H
#define STARTUPOPTIONS_H

// Debug mode of the run, chosen by the command line ("-d") before the main window is built.
bool isDebugMode();
void setDebugMode(bool on);

#endif
