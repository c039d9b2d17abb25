#include "macro.h"

#include "core/anchorlimits.h"
#include "core/logger.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonValue>

#include <typeinfo>

namespace {

const int legacyFlowSize = 10;
const int oldViolationSlots = 20;

QString decimal(const QJsonValue& value)
{
    return QString::number(value.toInt());
}

quint8 low8(const QJsonValue& value)
{
    return static_cast<quint8>(value.toInt() & 0xFF);
}

quint16 low16(const QJsonValue& value)
{
    return static_cast<quint16>(value.toInt() & 0xFFFF);
}

QList<quint8> bytesOf(const QJsonValue& value)
{
    QList<quint8> lista;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& v : array)
        lista.append(low8(v));
    return lista;
}

template <typename T>
QJsonArray arrayOf(const QList<T>& lista)
{
    QJsonArray array;
    for (const T v : lista)
        array.append(static_cast<int>(v));
    return array;
}

QRect rectOf(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    return QRect(o.value(QStringLiteral("x")).toInt(), o.value(QStringLiteral("y")).toInt(),
                 o.value(QStringLiteral("width")).toInt(), o.value(QStringLiteral("height")).toInt());
}

QPoint pointOf(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    return QPoint(o.value(QStringLiteral("x")).toInt(), o.value(QStringLiteral("y")).toInt());
}

} // namespace

Macro::Macro(const QJsonObject& object, int version)
    : form(formSize, ' ')
    , confirmation(formSize, ' ')
{
    Logger::instance()->log(QStringLiteral("Constructor"), this);
    if (version == 2000)
        readOld(object);
    else
        readCurrent(object);
}

Macro::Macro(const QString& id_, const QString& name_, const QString& shortcut_, const QString& sigla_,
             int type_, bool information)
    : id(id_)
    , name(name_)
    , shortcut(shortcut_)
    , sigla(sigla_)
    , type(type_)
    , security(!information)
    , form(formSize, ' ')
    , confirmation(formSize, ' ')
{
    Logger::instance()->log(QStringLiteral("Constructor"), this);
}

Macro::~Macro() = default;

QString Macro::className() const
{
    return QString::fromLatin1(typeid(*this).name());
}

int Macro::boundedCoordinate(double value)
{
    return qRound(qBound(double(-geometryLimit), value, double(geometryLimit)));
}

QByteArray Macro::gridFromBytes(const char* bytes, int length, bool blankLessThan)
{
    QByteArray grid(formSize, ' ');
    const int n = bytes ? qBound(0, length, int(formSize)) : 0;
    for (int i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\0' && !(blankLessThan && c == '<'))
            grid[i] = c;
    }
    return grid;
}

QByteArray Macro::gridFromText(const QString& text, bool blankLessThan)
{
    // One byte per cell; characters outside Latin-1 become '?'.
    const QByteArray bytes = text.left(formSize).toLatin1();
    return gridFromBytes(bytes.constData(), bytes.size(), blankLessThan);
}

QString Macro::textFromGrid(const QByteArray& grid)
{
    int fim = grid.size();
    while (fim > 0) {
        const char c = grid.at(fim - 1);
        if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r')
            break;
        --fim;
    }
    return QString::fromLatin1(grid.constData(), fim);
}

void Macro::setForm(const char* bytes, int length)
{
    form = gridFromBytes(bytes, length, true);
}

void Macro::setConfirmation(const QByteArray& bytes)
{
    confirmation = bytes;
    confirmation.replace('\0', ' ');
}

void Macro::setConfirmation(const char* bytes, int length)
{
    confirmation = gridFromBytes(bytes, length, false);
}

bool Macro::hasReaction(quint8 index, quint8 bit) const
{
    if (index >= violationReactions.size() || bit >= 8)
        return false;
    return (violationReactions.at(index) >> bit) & 1;
}

bool Macro::usesAnchor() const
{
    const AnchorLimits& limites = AnchorLimits::instance();
    for (const quint8 v : violationIds) {
        if (limites.isAnchorViolation(v))
            return true;
    }
    return false;
}

void Macro::readCurrent(const QJsonObject& o)
{
    id = decimal(o.value(QStringLiteral("idMacro")));
    name = o.value(QStringLiteral("nome")).toString();
    shortcut = decimal(o.value(QStringLiteral("atalho")));
    sigla = o.value(QStringLiteral("sigla")).toString();
    type = o.value(QStringLiteral("type")).toInt();
    security = !o.value(QStringLiteral("informacao")).toBool();
    form = gridFromText(o.value(QStringLiteral("formulario")).toString(), true);
    confirmation = gridFromText(o.value(QStringLiteral("confirmacao")).toString(), false);
    validations = low16(o.value(QStringLiteral("validacoes")));
    dimensions = rectOf(o.value(QStringLiteral("dimensions")));
    position = pointOf(o.value(QStringLiteral("position")));
    automations = bytesOf(o.value(QStringLiteral("automacao")));

    const AnchorLimits& limites = AnchorLimits::instance();
    bool temRaio = false;
    const QJsonArray violacoes = o.value(QStringLiteral("violacoes")).toArray();
    for (const QJsonValue& v : violacoes) {
        const QJsonObject e = v.toObject();
        const quint8 vid = low8(e.value(QStringLiteral("id")));
        violationIds.append(vid);
        violationReactions.append(low8(e.value(QStringLiteral("reacao"))));
        violationTimes.append(low16(e.value(QStringLiteral("tempo"))));
        if (!temRaio && limites.isAnchorViolation(vid) && e.contains(QStringLiteral("raio"))) {
            anchorRadius = low16(e.value(QStringLiteral("raio")));
            temRaio = true;
        }
    }
    if (!temRaio)
        anchorRadius = static_cast<quint16>(limites.defaultRadius());

    secureSensors = bytesOf(o.value(QStringLiteral("secureSensors")));
    secureActuators = bytesOf(o.value(QStringLiteral("secureActuators")));

    const QJsonArray fluxo = o.value(QStringLiteral("fluxoMacros")).toArray();
    for (const QJsonValue& v : fluxo) {
        const QJsonObject e = v.toObject();
        flowSiglas.append(e.value(QStringLiteral("nome")).toString());
        flowNumbers.append(low16(e.value(QStringLiteral("idMacro"))));
        flowPositions.append(low16(e.value(QStringLiteral("posicao"))));
    }
}

void Macro::readOld(const QJsonObject& o)
{
    id = o.value(QStringLiteral("num")).toString();
    name = o.value(QStringLiteral("name")).toString();
    shortcut = o.value(QStringLiteral("shortcut")).toString();
    sigla = o.value(QStringLiteral("sigla")).toString();
    type = o.value(QStringLiteral("type")).toInt();
    security = o.value(QStringLiteral("isSecurity")).toBool();
    form = gridFromText(o.value(QStringLiteral("form")).toString(), false);
    confirmation = gridFromText(o.value(QStringLiteral("confirmationText")).toString(), false);
    validations = low16(o.value(QStringLiteral("validationInt")));
    dimensions = rectOf(o.value(QStringLiteral("dimensions")));
    position = pointOf(o.value(QStringLiteral("position")));
    automations = bytesOf(o.value(QStringLiteral("automation")));

    const QJsonArray violation = o.value(QStringLiteral("violation")).toArray();
    const QJsonArray timers = o.value(QStringLiteral("violationTimers")).toArray();
    for (int i = 0; i < oldViolationSlots; ++i) {
        violationIds.append(low8(violation.at(i)));
        violationReactions.append(low8(violation.at(i + oldViolationSlots)));
        violationTimes.append(low16(timers.at(i)));
    }

    const QJsonArray flow = o.value(QStringLiteral("flow")).toArray();
    const QJsonArray flowNum = o.value(QStringLiteral("flowNum")).toArray();
    for (int i = 0; i < flow.size(); ++i) {
        flowSiglas.append(flow.at(i).toString());
        flowNumbers.append(low16(flowNum.at(i)));
        flowPositions.append(static_cast<quint16>(i));
    }

    anchorRadius = static_cast<quint16>(AnchorLimits::instance().defaultRadius());
}

void Macro::toJson(QJsonObject& o) const
{
    const QString formText = textFromGrid(form);
    const QString confirmationText = textFromGrid(confirmation);

    o.insert(QStringLiteral("idMacro"), id.toInt());
    o.insert(QStringLiteral("num"), id);
    o.insert(QStringLiteral("nome"), name);
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("sigla"), sigla);
    o.insert(QStringLiteral("atalho"), shortcut.toInt());
    o.insert(QStringLiteral("shortcut"), shortcut);
    o.insert(QStringLiteral("type"), type);
    o.insert(QStringLiteral("formulario"), formText);
    o.insert(QStringLiteral("form"), formText);
    o.insert(QStringLiteral("confirmacao"), confirmationText);
    o.insert(QStringLiteral("confirmationText"), confirmationText);
    o.insert(QStringLiteral("informacao"), !security);
    o.insert(QStringLiteral("isSecurity"), security);
    o.insert(QStringLiteral("validacoes"), int(validations));
    o.insert(QStringLiteral("validationInt"), int(validations));

    QJsonArray fluxo;
    QJsonArray flow;
    QJsonArray flowNum;
    for (int i = 0; i < flowSiglas.size(); ++i) {
        const quint16 numero = flowNumbers.value(i, 0);
        if (!flowSiglas.at(i).isEmpty() && numero != 0) {
            QJsonObject link;
            link.insert(QStringLiteral("nome"), flowSiglas.at(i));
            link.insert(QStringLiteral("idMacro"), int(numero));
            link.insert(QStringLiteral("posicao"), int(flowPositions.value(i, static_cast<quint16>(i))));
            fluxo.append(link);
        }
    }
    for (int i = 0; i < legacyFlowSize; ++i) {
        flow.append(flowSiglas.value(i));
        flowNum.append(int(flowNumbers.value(i, 0)));
    }
    o.insert(QStringLiteral("fluxoMacros"), fluxo);
    o.insert(QStringLiteral("flow"), flow);
    o.insert(QStringLiteral("flowNum"), flowNum);

    const AnchorLimits& limites = AnchorLimits::instance();
    QJsonArray violacoes;
    for (int i = 0; i < violationIds.size(); ++i) {
        const quint8 vid = violationIds.at(i);
        if (vid == 0)
            continue;
        QJsonObject v;
        v.insert(QStringLiteral("id"), int(vid));
        v.insert(QStringLiteral("reacao"), int(violationReactions.value(i, 0)));
        v.insert(QStringLiteral("tempo"), int(violationTimes.value(i, 0)));
        if (limites.isAnchorViolation(vid))
            v.insert(QStringLiteral("raio"), int(anchorRadius));
        violacoes.append(v);
    }
    o.insert(QStringLiteral("violacoes"), violacoes);

    o.insert(QStringLiteral("automacao"), arrayOf(automations));
    o.insert(QStringLiteral("automation"), arrayOf(automations));
    o.insert(QStringLiteral("secureSensors"), arrayOf(secureSensors));
    o.insert(QStringLiteral("secureActuators"), arrayOf(secureActuators));

    QJsonObject dim;
    dim.insert(QStringLiteral("x"), dimensions.x());
    dim.insert(QStringLiteral("y"), dimensions.y());
    dim.insert(QStringLiteral("width"), dimensions.width());
    dim.insert(QStringLiteral("height"), dimensions.height());
    o.insert(QStringLiteral("dimensions"), dim);

    QJsonObject pos;
    pos.insert(QStringLiteral("x"), position.x());
    pos.insert(QStringLiteral("y"), position.y());
    o.insert(QStringLiteral("position"), pos);
}

QColor Macro::colorForType(int type)
{
    switch (type) {
    case 1: return QColor(128, 128, 0);
    case 2: return QColor(255, 255, 0);
    case 3: return QColor(0, 128, 0);
    case 4: return QColor(153, 153, 153);
    case 5: return QColor(0, 128, 128);
    case 6: return QColor(255, 255, 255);
    default: return QColor(192, 220, 192);
    }
}

void Macro::writeStream(QDataStream& stream, const Macro& macro)
{
    stream << macro.id << macro.name << macro.shortcut << macro.sigla;
    stream << qint32(macro.type);
    stream << macro.security;
    // Count and bytes; an empty array, null or not, has count 0.
    for (const QByteArray* bytes : { &macro.form, &macro.fieldTable, &macro.confirmation })
        stream.writeBytes(bytes->constData(), uint(bytes->size()));
    stream << macro.reservedList;
    stream << qint16(macro.validations);
    stream << macro.automations << macro.violationIds;
    stream << macro.violationTimes;
    stream << macro.secureSensors << macro.secureActuators;
    stream << macro.flowSiglas;
    stream << macro.flowNumbers;
    // Reactions, flow positions and the anchor radius are not part of this form.
    stream << macro.dimensions;
    stream << macro.position;
}
