#ifndef TEMPSETTINGS_H
#define TEMPSETTINGS_H

#include <QByteArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QString>

// Isolates settings and standard locations of a test in a temporary folder.
// Create one before the application object.
class TempSettings
{
public:
    TempSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit() + "/config");
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit() + "/data");
        qputenv("XDG_CACHE_HOME", dir.path().toLocal8Bit() + "/cache");
        qputenv("HOME", dir.path().toLocal8Bit());
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

#endif
