#ifndef OPTIONFILES_H
#define OPTIONFILES_H

#include <QString>

// Path of an option file ("zqt.ini", "zqt-en.ini", ...): the working directory first,
// then the program's folder. When neither holds it, the name itself.
QString optionFilePath(const QString& name);

#endif
