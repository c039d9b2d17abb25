#include "anchorlimits.h"

#include "options/optionfiles.h"

#include <QSettings>

const AnchorLimits& AnchorLimits::instance()
{
    static const AnchorLimits unico = fromFile(optionFilePath(QStringLiteral("zqt.ini")));
    return unico;
}

AnchorLimits AnchorLimits::fromFile(const QString& path)
{
    AnchorLimits limites;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("ancora"));
    limites.radiusDefault = ini.value(QStringLiteral("padrao")).toString().toInt();
    limites.anchorId = ini.value(QStringLiteral("1")).toString().toInt();
    limites.radiusMin = ini.value(QStringLiteral("min")).toString().toInt();
    limites.radiusMax = ini.value(QStringLiteral("max")).toString().toInt();
    ini.endGroup();
    return limites;
}
