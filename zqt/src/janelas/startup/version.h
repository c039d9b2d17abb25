#ifndef VERSION_H
#define VERSION_H

#include <QString>

// Version of the editor as shown in the title and the about box: "4.2.3 ".
inline QString versionText()
{
    return QStringLiteral("%1.%2.%3%4").arg(4).arg(2).arg(3).arg(QStringLiteral(" "));
}

#endif
