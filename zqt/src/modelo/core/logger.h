#ifndef LOGGER_H
#define LOGGER_H

#include <QPointer>
#include <QString>

class QListWidget;
class ZqtObject;

// Debug log of the editor: one line per event, to a file and to the debug panel.
// Writes nothing until a session was started.
class Logger
{
public:
    static Logger* instance();

    void setFile(const QString& fileName);
    QString file() const { return fileName; }
    void setListWidget(QListWidget* list);
    bool isEnabled() const { return enabled; }

    bool startSession();
    bool write(const QString& text);
    bool log(const QString& text, const ZqtObject* object);

private:
    Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    QString fileName;
    bool enabled = false;
    QPointer<QListWidget> listView;
};

#endif
