#include "logger.h"

#include "zqtobject.h"

#include <QDateTime>
#include <QFile>
#include <QListWidget>

Logger* Logger::instance()
{
    static Logger* unico = new Logger;
    return unico;
}

void Logger::setFile(const QString& name)
{
    fileName = name;
}

void Logger::setListWidget(QListWidget* list)
{
    listView = list;
}

bool Logger::startSession()
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.close();
    enabled = true;
    write(QStringLiteral(">>>>>>>> Debug Session Started. <<<<<<<<"));
    return true;
}

bool Logger::write(const QString& text)
{
    if (!enabled)
        return true;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + QStringLiteral(" - ") + text;
    const bool ok = file.write(line.toUtf8() + '\n') >= 0;
    if (listView) {
        listView->addItem(line);
        listView->scrollToBottom();
    }
    file.close();
    return ok;
}

bool Logger::log(const QString& text, const ZqtObject* object)
{
    if (!enabled)
        return false;
    const QString nome = object ? object->className() : QString();
    return write(nome + QStringLiteral(" - ") + text);
}
