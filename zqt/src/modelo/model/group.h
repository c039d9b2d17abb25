#ifndef GROUP_H
#define GROUP_H

#include "core/zqtobject.h"
#include "model/jsonwriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class GraphWidget;
class Macro;
class QWidget;

// The open macro group: header data, its macros and its files.
class Group : public ZqtObject
{
    Q_DECLARE_TR_FUNCTIONS(Group)

public:
    static constexpr int currentVersion = 2100;
    static constexpr int descriptionLimit = 280;

    explicit Group(const QString& name = QString(), const QString& description = QString());
    ~Group() override;

    QString className() const override;

    bool readMcx(const QString& path, const QStringList* timers);
    bool saveMcx(const QString& path);
    bool saveMcr(const QString& path);
    // Old binary .mcr files (read only).
    bool readMcr(const QString& path);
    void parseMcr(const QByteArray& data);
    bool save();
    bool saveAs(const QString& path);
    bool checkVersion(int version);

    bool renumberFlows();
    bool findAnchorSequence(QString& sigla) const;
    bool wouldCreateAnchorSequence(const QString& sigla, bool anchor, const QStringList& flowSiglas) const;
    static void checkAnchorSequence(const QString& sigla);
    static void showAnchorSequenceWarning();

    void addMacro(Macro* macro);
    // Takes the macro out of the group; the caller owns it afterwards.
    Macro* removeMacroBySigla(const QString& sigla);
    Macro* removeMacro(Macro* macro);
    void clear();
    Macro* findMacroById(const QString& id) const;
    Macro* findMacroBySigla(const QString& sigla) const;
    Macro* findMacroByShortcut(const QString& shortcut) const;
    // Numbers and siglas held by more than one macro, each once, in group order.
    QStringList repeatedNumbers() const;
    QStringList repeatedSiglas() const;
    QList<Macro*> getMacros() const { return macros; }
    int macroCount() const { return macros.size(); }

    int getVersion() const { return version; }
    QString getName() const { return name; }
    void setName(const QString& value);
    QString getDescription() const { return description.left(descriptionLimit); }
    void setDescription(const QString& value);
    QString getFilePath() const { return filePath; }
    void setFilePath(const QString& path) { filePath = path; }
    // Bytes after the last whole record of the .mcr file read: a record cut short, not read.
    qint64 getUnreadBytes() const { return unreadBytes; }
    void setUnreadBytes(qint64 value) { unreadBytes = value; }
    bool isModified() const { return modified; }
    void setModified(bool value) { modified = value; }
    QDateTime getCreationDate() const { return creationDate; }

    void setGraph(GraphWidget* view);
    GraphWidget* getGraph() const;
    void syncGeometry(Macro* macro);
    void deleteSelectedNodes();

    // Creation date as shown and saved ("creationDate"); read and set directly.
    QString creationDateText;

private:
    QWidget* boxParent() const;
    void showWarning(const QString& title, const QString& text) const;
    void warnRepeated() const;
    bool writeFile(const QString& path, const QJsonObject& document, JsonWriter::Format format) const;
    bool hasMacro(const QString& sigla, quint16 number) const;

    int version = currentVersion;
    QString name;
    QString description;
    QString filePath;
    QDateTime creationDate;
    bool modified = false;
    qint64 unreadBytes = 0;
    QList<Macro*> macros;
    QPointer<GraphWidget> graph;
};

#endif
