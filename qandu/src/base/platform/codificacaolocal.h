#ifndef CODIFICACAOLOCAL_H
#define CODIFICACAOLOCAL_H

#include <QByteArray>
#include <QString>
#include <cstddef>

class QTextCodec;

// The 8-bit encoding of the workstation in which the service keeps some names:
// Windows-1252 whatever the locale of this machine is.
QTextCodec* codecLocal8Bit();
QByteArray paraLocal8Bit(const QString& texto);
QString deLocal8Bit(const QByteArray& bytes);
// The characters of the text that the encoding cannot hold, each once, in order of
// appearance; empty when the whole text fits.
QString foraDeLocal8Bit(const QString& texto);
// The text in that encoding in a zeroed field of largura bytes: at most largura - 1 of
// them, so the field always ends with a zero.
void paraCampoLocal8Bit(const QString& texto, char* campo, size_t largura);

#endif // CODIFICACAOLOCAL_H
