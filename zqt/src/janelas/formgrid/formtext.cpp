#include "formtext.h"

const QRegularExpression& forbiddenCharsPattern()
{
    static const QRegularExpression padrao(QStringLiteral("[^0-9a-zA-Z,.;:?!\\[\\]\\s_\\-/$%]"));
    return padrao;
}

bool isForbiddenByte(unsigned char byte)
{
    if (byte == 0)
        return false;
    if (byte >= 0x80)
        return true;
    if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'))
        return false;
    switch (byte) {
    case ',': case '.': case ';': case ':': case '?': case '!': case '[': case ']':
    case '_': case '-': case '/': case '$': case '%':
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
        return false;
    default:
        return true;
    }
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\0';
}

} // namespace

int checkFormTags(const char* text, int length)
{
    if (!text || length <= 0)
        return 0;
    const int n = qMin(length, FormText::size);

    for (int linha = 0; linha < FormText::lines; ++linha) {
        int saldo = 0;
        for (int col = 0; col < FormText::columns; ++col) {
            const int i = linha * FormText::columns + col;
            if (i >= n)
                break;
            if (text[i] == '[')
                ++saldo;
            else if (text[i] == ']')
                --saldo;
        }
        if (saldo != 0)
            return linha + 1;
    }

    for (int linha = 0; linha < FormText::lines; ++linha) {
        for (int col = 0; col < FormText::columns; ++col) {
            const int i = linha * FormText::columns + col;
            if (i >= n)
                return 0;
            if (text[i] != '[')
                continue;
            int j = col + 1;
            for (;;) {
                const int k = linha * FormText::columns + j;
                if (j >= FormText::columns || k >= n)
                    return linha + 1;
                const char c = text[k];
                if (c == ']')
                    break;
                if (isBlank(c) || c == '[')
                    return linha + 1;
                ++j;
            }
            col = j;
        }
    }
    return 0;
}

void replaceForbiddenChars(char* data, int size)
{
    if (!data)
        return;
    for (int i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (!isForbiddenByte(c))
            continue;
        switch (c) {
        case '&': data[i] = 'E'; break;
        case '+': data[i] = ' '; break;
        case '@': data[i] = '$'; break;
        case '\\': data[i] = '/'; break;
        case '|': data[i] = '!'; break;
        default: data[i] = '-'; break;
        }
    }
}

QString trimRight(const QString& text)
{
    int fim = text.size();
    while (fim > 0 && text.at(fim - 1).isSpace())
        --fim;
    return text.left(fim);
}
