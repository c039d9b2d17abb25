#include "group.h"

#include <QDebug>

bool Group::saveMcr(const QString& path)
{
    // The data-stream form is not written yet: refuse rather than leave a partial file.
    qWarning() << "Formato mcr ainda não suportado para gravação:" << path;
    return false;
}
