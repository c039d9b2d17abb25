#include "platform/codificacaolocal.h"

#include <QTextCodec>
#include <QVector>
#include <cstring>

QTextCodec* codecLocal8Bit()
{
    static QTextCodec* const codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

QByteArray paraLocal8Bit(const QString& texto)
{
    QTextCodec* codec = codecLocal8Bit();
    return codec ? codec->fromUnicode(texto) : texto.toLatin1();
}

QString deLocal8Bit(const QByteArray& bytes)
{
    QTextCodec* codec = codecLocal8Bit();
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

QString foraDeLocal8Bit(const QString& texto)
{
    QTextCodec* codec = codecLocal8Bit();
    QString fora;
    const QVector<uint> pontos = texto.toUcs4();
    for (const uint ponto : pontos) {
        const QString caractere = QString::fromUcs4(&ponto, 1);
        const bool cabe = codec ? codec->canEncode(caractere) : ponto <= 0xFF;
        if (!cabe && !fora.contains(caractere))
            fora += caractere;
    }
    return fora;
}

void paraCampoLocal8Bit(const QString& texto, char* campo, size_t largura)
{
    if (!campo || largura == 0)
        return;
    std::memset(campo, 0, largura);
    const QByteArray bytes = paraLocal8Bit(texto);
    const size_t n = qMin(static_cast<size_t>(bytes.size()), largura - 1);
    std::memcpy(campo, bytes.constData(), n);
}
