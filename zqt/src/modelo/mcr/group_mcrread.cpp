// Reading of the old binary .mcr files: a 369-byte header and 2036-byte macro records,
// little-endian, single-byte (Latin-1) texts.
#include "model/group.h"

#include "core/anchorlimits.h"
#include "model/macro.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

const int headerSize = 369;
const int recordSize = 2036;
const int flowEntries = 10;
const int violationSlots = 20;
const int automationSlots = 10;

// Text of a fixed field: up to its first NUL, never past the field's end.
QString fieldText(const char* field, int size)
{
    int n = 0;
    while (n < size && field[n] != '\0')
        ++n;
    return QString::fromLatin1(field, n);
}

qint16 readI16(const char* p)
{
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(p));
}

quint16 readU16(const char* p)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(p));
}

qint32 readI32(const char* p)
{
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(p));
}

quint32 readU32(const char* p)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(p));
}

// The field a record's box breaks ("position", "dimensions"), or empty when every box is in bounds.
QString geometryFault(const QByteArray& data)
{
    for (int inicio = headerSize; inicio + recordSize <= data.size(); inicio += recordSize) {
        const char* r = data.constData() + inicio;
        if (!Macro::isGeometryInRange(readI32(r + 112)) || !Macro::isGeometryInRange(readI32(r + 116)))
            return QStringLiteral("position");
        if (!Macro::isGeometryInRange(readI32(r + 120)) || !Macro::isGeometryInRange(readI32(r + 124)))
            return QStringLiteral("dimensions");
    }
    return QString();
}

} // namespace

bool Group::readMcr(const QString& path)
{
    filePath = path;
    // A FIFO or a device would block the read or never end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    file.close();

    if (data.size() < headerSize) {
        showWarning(tr("Erro!"),
                    tr("O arquivo %1 não é um grupo de macros válido: o cabeçalho está incompleto.")
                        .arg(QDir::toNativeSeparators(path)));
        return false;
    }

    const char* d = data.constData();
    const quint32 versao = readU32(d);
    qDebug().nospace() << "mcr version: " << versao;
    const QString falha = geometryFault(data);
    if (!falha.isEmpty()) {
        showWarning(tr("Erro!"), tr("Formato do arquivo inválido (%1).").arg(falha));
        return false;
    }
    version = static_cast<int>(versao);
    checkVersion(version);

    parseMcr(data);
    unreadBytes = (data.size() - headerSize) % recordSize;

    name = fieldText(d + 23, 50);
    description = fieldText(d + 73, 296).left(descriptionLimit);
    const QString data19 = fieldText(d + 4, 19);
    creationDate = QDateTime::fromString(data19, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    // A date that does not parse is kept as it stands rather than lost.
    creationDateText = creationDate.isValid() ? creationDate.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : data19;

    warnRepeated();
    modified = false;
    return true;
}

void Group::parseMcr(const QByteArray& data)
{
    // Boxes out of bounds would overflow the rectangle arithmetic: such a file builds nothing.
    if (!geometryFault(data).isEmpty())
        return;
    const int radius = AnchorLimits::instance().defaultRadius();
    for (int inicio = headerSize; inicio + recordSize <= data.size(); inicio += recordSize) {
        const char* r = data.constData() + inicio;

        const int nameLength = qMin(int(static_cast<uchar>(r[4])), 40);
        const int siglaLength = qMin(int(static_cast<uchar>(r[46])), 3);
        auto* macro = new Macro(QString::number(readI16(r)), fieldText(r + 5, nameLength),
                                QString::number(static_cast<uchar>(r[45])), fieldText(r + 47, siglaLength),
                                static_cast<qint8>(r[50]), r[51] == 0);

        macro->setPosition(QPoint(readI32(r + 112), readI32(r + 116)));
        macro->setDimensions(QRect(0, 0, readI32(r + 120), readI32(r + 124)));

        QStringList siglas;
        QList<quint16> numeros;
        QList<quint16> posicoes;
        for (int i = 0; i < flowEntries; ++i) {
            const char* e = r + 52 + 6 * i;
            const qint8 numero = static_cast<qint8>(e[0]);
            if (numero == 0)
                continue;
            siglas.append(fieldText(e + 2, 4));
            numeros.append(static_cast<quint16>(static_cast<qint16>(numero)));
            posicoes.append(static_cast<quint16>(i));
        }
        macro->setFlowSiglas(siglas);
        macro->setFlowNumbers(numeros);
        macro->setFlowPositions(posicoes);

        macro->setValidations(readU16(r + 434));
        QList<quint8> automacoes;
        for (int i = 0; i < automationSlots; ++i)
            automacoes.append(static_cast<quint8>(r[424 + i]));
        macro->setAutomations(automacoes);

        QList<quint8> ids;
        QList<quint8> reacoes;
        QList<quint16> tempos;
        for (int i = 0; i < violationSlots; ++i) {
            ids.append(static_cast<quint8>(r[384 + i]));
            reacoes.append(static_cast<quint8>(r[404 + i]));
            tempos.append(1);
        }
        macro->setViolationIds(ids);
        macro->setViolationReactions(reacoes);
        macro->setViolationTimes(tempos);

        macro->setAnchorRadius(static_cast<quint16>(radius));
        macro->setForm(r + 436, Macro::formSize);
        macro->setConfirmation(r + 1236, Macro::formSize);

        macros.append(macro);
    }
}
