#include "optionfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString optionFilePath(const QString& name)
{
    if (QFileInfo(name).isFile())
        return name;
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        if (QFileInfo(beside).isFile())
            return beside;
    }
    return name;
}
