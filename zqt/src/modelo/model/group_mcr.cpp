#include "group.h"

#include "macro.h"

#include <QDataStream>
#include <QDebug>
#include <QSaveFile>
#include <QtEndian>

namespace {

// Stream version 11, big-endian.
constexpr int streamVersion = QDataStream::Qt_4_5;
static_assert(streamVersion == 11, "stream version of the .mcr data-stream form");

} // namespace

// The data-stream form: the header, then every macro (Macro::writeStream). The .mcr reader
// reads only the old fixed records, not this form.
bool Group::saveMcr(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qWarning() << "Erro ao abrir o arquivo para escrita!" << path << file.errorString();
        return false;
    }

    QByteArray dados;
    QDataStream stream(&dados, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    // Bytes reversed: the file begins with the version little-endian, as the old header does.
    stream << qbswap(qint32(version));
    stream << name << description << creationDateText;
    stream << qint32(macros.size());
    for (Macro* macro : qAsConst(macros)) {
        syncGeometry(macro);
        Macro::writeStream(stream, *macro);
    }

    if (file.write(dados) != dados.size() || !file.commit()) {
        qWarning() << "Erro ao gravar o arquivo" << path << file.errorString();
        return false;
    }
    return true;
}
