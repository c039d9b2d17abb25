#include "jsonwriter.h"

#include <QIODevice>
#include <QJsonArray>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

// The text being built; with a device, it is written out whenever it grows past a
// piece, so that a large document never sits whole in memory.
struct JsonWriter::Output {
    static constexpr int piece = 64 * 1024;

    QByteArray text;
    QIODevice* device = nullptr;
    bool ok = true;

    void flush()
    {
        if (ok && !text.isEmpty())
            ok = device->write(text) == text.size();
        text.resize(0);
    }
    void step()
    {
        if (device && text.size() >= piece)
            flush();
    }
};

QByteArray JsonWriter::write(const QJsonObject& object, Format format)
{
    return write(QJsonValue(object), format);
}

QByteArray JsonWriter::write(const QJsonValue& value, Format format)
{
    Output out;
    writeValue(out, value, format == Indented, 0);
    if (format == Indented)
        out.text += '\n';
    return out.text;
}

bool JsonWriter::write(QIODevice& device, const QJsonObject& object, Format format)
{
    Output out;
    out.device = &device;
    // Reserved, so that emptying it after each piece keeps the memory.
    out.text.reserve(2 * Output::piece);
    writeValue(out, QJsonValue(object), format == Indented, 0);
    if (format == Indented)
        out.text += '\n';
    out.flush();
    return out.ok;
}

void JsonWriter::newLine(QByteArray& out, int level)
{
    out += '\n';
    out.append(level * 4, ' ');
}

// Indented, an empty array or object still breaks the line: "[", then "]" on a line of its own.
void JsonWriter::closeEmpty(QByteArray& out, char close, bool indented, int level)
{
    if (indented)
        newLine(out, level);
    out += close;
}

void JsonWriter::writeValue(Output& out, const QJsonValue& value, bool indented, int level)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.text += "null";
        break;
    case QJsonValue::Bool:
        out.text += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        writeNumber(out.text, value.toDouble());
        break;
    case QJsonValue::String:
        writeString(out.text, value.toString());
        break;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        out.text += '[';
        if (array.isEmpty()) {
            closeEmpty(out.text, ']', indented, level);
            break;
        }
        for (int i = 0; i < array.size(); ++i) {
            if (i > 0)
                out.text += ',';
            if (indented)
                newLine(out.text, level + 1);
            writeValue(out, array.at(i), indented, level + 1);
            out.step();
        }
        if (indented)
            newLine(out.text, level);
        out.text += ']';
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        // Keys in UTF-16 code-unit order (character-code order). The object usually
        // keeps them so already; otherwise they are sorted here. Each key is read once.
        struct Item {
            QString key;
            QJsonObject::const_iterator it;
        };
        std::vector<Item> itens;
        itens.reserve(size_t(object.size()));
        bool ordenado = true;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            QString key = it.key();
            if (!itens.empty() && !(itens.back().key < key))
                ordenado = false;
            itens.push_back({std::move(key), it});
        }
        if (!ordenado)
            std::stable_sort(itens.begin(), itens.end(),
                             [](const Item& a, const Item& b) { return a.key < b.key; });
        out.text += '{';
        if (itens.empty()) {
            closeEmpty(out.text, '}', indented, level);
            break;
        }
        for (size_t i = 0; i < itens.size(); ++i) {
            if (i > 0)
                out.text += ',';
            if (indented)
                newLine(out.text, level + 1);
            writeString(out.text, itens[i].key);
            out.text += indented ? ": " : ":";
            writeValue(out, itens[i].it.value(), indented, level + 1);
            out.step();
        }
        if (indented)
            newLine(out.text, level);
        out.text += '}';
        break;
    }
    }
}

namespace {

inline bool needsEscape(unsigned u)
{
    return u < 0x20 || u == '"' || u == '\\';
}

// Length of the escaped form of a unit that needs one.
inline int escapedLength(unsigned u)
{
    switch (u) {
    case '"': case '\\': case '\b': case '\f': case '\n': case '\r': case '\t': return 2;
    default: return 6;
    }
}

char* writeEscape(char* d, unsigned u)
{
    static const char hex[] = "0123456789abcdef";
    *d++ = '\\';
    switch (u) {
    case '"': *d++ = '"'; break;
    case '\\': *d++ = '\\'; break;
    case '\b': *d++ = 'b'; break;
    case '\f': *d++ = 'f'; break;
    case '\n': *d++ = 'n'; break;
    case '\r': *d++ = 'r'; break;
    case '\t': *d++ = 't'; break;
    default:
        *d++ = 'u';
        *d++ = '0';
        *d++ = '0';
        *d++ = hex[u >> 4];
        *d++ = hex[u & 0xf];
    }
    return d;
}

// Appends the units quoted and escaped, sized once. Units are ASCII (from UTF-16) or
// UTF-8 bytes: bytes from 0x80 up never need an escape.
template <typename Unit>
void appendQuoted(QByteArray& out, const Unit* src, int n)
{
    int total = n + 2;
    for (int i = 0; i < n; ++i)
        if (needsEscape(src[i]))
            total += escapedLength(src[i]) - 1;
    const int inicio = out.size();
    out.resize(inicio + total);
    char* d = out.data() + inicio;
    *d++ = '"';
    for (int i = 0; i < n; ++i) {
        const unsigned u = src[i];
        if (needsEscape(u))
            d = writeEscape(d, u);
        else
            *d++ = char(u);
    }
    *d = '"';
}

} // namespace

void JsonWriter::writeString(QByteArray& out, const QString& text)
{
    const ushort* const src = text.utf16();
    const int n = text.size();
    // ASCII text, the usual case, is written straight from UTF-16.
    for (int i = 0; i < n; ++i) {
        if (src[i] >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            appendQuoted(out, reinterpret_cast<const unsigned char*>(utf8.constData()), utf8.size());
            return;
        }
    }
    appendQuoted(out, src, n);
}

void JsonWriter::writeNumber(QByteArray& out, double number)
{
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    if (number == std::floor(number) && std::fabs(number) < 9007199254740992.0) {
        char buffer[24];
        const auto fim = std::to_chars(buffer, buffer + sizeof buffer, static_cast<qint64>(number)).ptr;
        out.append(buffer, int(fim - buffer));
        return;
    }
    out += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
}
