#include "reports/frmrelatorio.h"

#include <QTextBrowser>
#include <QTextCodec>
#include <QVBoxLayout>
#include <cstring>

frmRelatorio::frmRelatorio(char* html, uint32_t tamanho, QWidget* parent, cliConf* conf, uint32_t reloid)
    : QDialog(parent), html(html), tamanho(tamanho), conf(conf), reloid(reloid), texto(new QTextBrowser(this))
{
    setWindowTitle(tr("Relatório"));
    texto->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    // The buffer ends with a zero byte; the text stops at the first one.
    const int n = html ? static_cast<int>(strnlen(html, tamanho)) : 0;
    const QByteArray bytes = QByteArray::fromRawData(html ? html : "", n);
    QTextCodec* codec = QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("ISO-8859-1"));
    texto->setHtml(codec->toUnicode(bytes));
}

frmRelatorio::~frmRelatorio()
{
    delete[] html;
}
