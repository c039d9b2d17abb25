#ifndef LEITORPDF_H
#define LEITORPDF_H

// Reads a PDF file back through poppler's command-line tools.
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace leitorPdf {

inline QString executar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The "Key: value" lines of pdfinfo.
inline QString info(const QString& arquivo, const QString& chave)
{
    const QString saida = executar(QStringLiteral("pdfinfo"), {arquivo});
    const QRegularExpression linha(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(chave)),
                                   QRegularExpression::MultilineOption);
    return linha.match(saida).captured(1).trimmed();
}

inline int paginas(const QString& arquivo)
{
    const QString n = info(arquivo, QStringLiteral("Pages"));
    return n.isEmpty() ? -1 : n.toInt();
}

// Width and height in points of the first page.
inline QSizeF tamanhoPagina(const QString& arquivo)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("([0-9.]+) x ([0-9.]+) pts"))
                                          .match(info(arquivo, QStringLiteral("Page size")));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Text of one page (from 1), or of every page when pagina is 0.
inline QString texto(const QString& arquivo, int pagina = 0)
{
    QStringList args;
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    args << arquivo << QStringLiteral("-");
    return executar(QStringLiteral("pdftotext"), args);
}

} // namespace leitorPdf

#endif
