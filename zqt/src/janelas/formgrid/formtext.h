#ifndef FORMTEXT_H
#define FORMTEXT_H

#include <QRegularExpression>
#include <QString>

// Form text of a macro: 20 lines of 40 one-byte cells, line after line, blank = space.
namespace FormText {
constexpr int lines = 20;
constexpr int columns = 40;
constexpr int size = lines * columns;
}

// Characters the terminals do not accept (compiled once).
const QRegularExpression& forbiddenCharsPattern();

// Whether one stored byte is forbidden; a zero byte is a blank, never forbidden.
bool isForbiddenByte(unsigned char byte);

// 0 when the field tags of the text are right, else the 1-based number of the first bad line.
int checkFormTags(const char* text, int length);

// Replaces each forbidden byte in place ("&" E, "+" blank, "@" $, "\" /, "|" !, others -).
void replaceForbiddenChars(char* data, int size);

// The text without its trailing white space.
QString trimRight(const QString& text);

#endif
