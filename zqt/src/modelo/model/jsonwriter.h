#ifndef JSONWRITER_H
#define JSONWRITER_H

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

class QIODevice;

// UTF-8 JSON text of a value, with the keys of every object in ascending order of
// character codes. Compact: no white space between tokens. Indented: four spaces per
// level, an empty array or object opened and closed on two lines, and a final line break.
class JsonWriter
{
public:
    enum Format { Compact, Indented };

    static QByteArray write(const QJsonObject& object, Format format);
    static QByteArray write(const QJsonValue& value, Format format);
    // The same text written to a device in pieces; false at the first short write.
    static bool write(QIODevice& device, const QJsonObject& object, Format format);

private:
    struct Output;
    static void writeValue(Output& out, const QJsonValue& value, bool indented, int level);
    static void writeString(QByteArray& out, const QString& text);
    static void writeNumber(QByteArray& out, double number);
    static void newLine(QByteArray& out, int level);
    static void closeEmpty(QByteArray& out, char close, bool indented, int level);
};

#endif
