#include "jsonwriter.h"

#include <QJsonArray>
#include <QLocale>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>

QByteArray JsonWriter::write(const QJsonObject& object, Format format)
{
    return write(QJsonValue(object), format);
}

QByteArray JsonWriter::write(const QJsonValue& value, Format format)
{
    QByteArray out;
    writeValue(out, value, format == Indented, 0);
    if (format == Indented)
        out += '\n';
    return out;
}

void JsonWriter::newLine(QByteArray& out, int level)
{
    out += '\n';
    out.append(level * 4, ' ');
}

void JsonWriter::writeValue(QByteArray& out, const QJsonValue& value, bool indented, int level)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        writeNumber(out, value.toDouble());
        break;
    case QJsonValue::String:
        writeString(out, value.toString());
        break;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        out += '[';
        if (array.isEmpty()) {
            out += ']';
            break;
        }
        for (int i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ',';
            if (indented)
                newLine(out, level + 1);
            writeValue(out, array.at(i), indented, level + 1);
        }
        if (indented)
            newLine(out, level);
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        // Keys in UTF-16 code-unit order (character-code order). The object usually
        // keeps them so already; otherwise they are sorted here.
        QVector<QJsonObject::const_iterator> itens;
        itens.reserve(object.size());
        bool ordenado = true;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!itens.isEmpty() && !(itens.last().key() < it.key()))
                ordenado = false;
            itens.append(it);
        }
        if (!ordenado)
            std::stable_sort(itens.begin(), itens.end(),
                             [](const QJsonObject::const_iterator& a, const QJsonObject::const_iterator& b) {
                                 return a.key() < b.key();
                             });
        out += '{';
        if (itens.isEmpty()) {
            out += '}';
            break;
        }
        for (int i = 0; i < itens.size(); ++i) {
            if (i > 0)
                out += ',';
            if (indented)
                newLine(out, level + 1);
            writeString(out, itens.at(i).key());
            out += indented ? ": " : ":";
            writeValue(out, itens.at(i).value(), indented, level + 1);
        }
        if (indented)
            newLine(out, level);
        out += '}';
        break;
    }
    }
}

void JsonWriter::writeString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    const char* const dados = utf8.constData();
    const int n = utf8.size();
    // Runs of bytes that need no escape are appended whole.
    int inicio = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char u = static_cast<unsigned char>(dados[i]);
        if (u >= 0x20 && u != '"' && u != '\\')
            continue;
        out.append(dados + inicio, i - inicio);
        inicio = i + 1;
        switch (u) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 0xf];
        }
    }
    out.append(dados + inicio, n - inicio);
    out += '"';
}

void JsonWriter::writeNumber(QByteArray& out, double number)
{
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    if (number == std::floor(number) && std::fabs(number) < 9007199254740992.0) {
        out += QByteArray::number(static_cast<qint64>(number));
        return;
    }
    out += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
}
