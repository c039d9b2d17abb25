#ifndef MACRO_H
#define MACRO_H

#include "core/zqtobject.h"

#include <QByteArray>
#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QDataStream;

// Macro type: the index of the type lists of the dialogs.
enum eType : int {
    InicioViagem = 0,
    Parada = 1,
    Operacao = 2,
    Solicitacao = 3,
    ReinicioViagem = 4,
    FimViagem = 5,
    Especiais = 6
};

// One macro of a keypad-terminal macro group.
class Macro : public ZqtObject
{
public:
    static constexpr int formSize = 800;   // 20 lines of 40 cells
    // Largest magnitude of a box coordinate or size: far beyond any scene the graph shows,
    // far below where the box arithmetic (x + width) would overflow.
    static constexpr int geometryLimit = 1000000;

    static bool isGeometryInRange(double value) { return value >= -geometryLimit && value <= geometryLimit; }
    // A graph coordinate as the file keeps it: rounded, held within the limit.
    static int boundedCoordinate(double value);

    Macro(const QJsonObject& object, int version);
    Macro(const QString& id, const QString& name, const QString& shortcut, const QString& sigla,
          int type, bool information);
    ~Macro() override;

    QString className() const override;

    void toJson(QJsonObject& object) const;
    // Rows of one macro in the data-stream form of a group (Group::saveMcr).
    static void writeStream(QDataStream& stream, const Macro& macro);
    static QColor colorForType(int type);

    QString getId() const { return id; }
    void setId(const QString& value) { id = value; }
    QString getName() const { return name; }
    void setName(const QString& value) { name = value; }
    QString getShortcut() const { return shortcut; }
    void setShortcut(const QString& value) { shortcut = value; }
    QString getSigla() const { return sigla; }
    void setSigla(const QString& value) { sigla = value; }
    int getType() const { return type; }
    void setType(int value) { type = value; }
    bool isSecurity() const { return security; }
    void setSecurity(bool value) { security = value; }

    QByteArray getForm() const { return form; }
    void setForm(const QByteArray& bytes) { form = bytes; }
    void setForm(const char* bytes, int length);
    void setFieldTable(const QByteArray& bytes) { fieldTable = bytes; }
    QByteArray getConfirmation() const { return confirmation; }
    void setConfirmation(const QByteArray& bytes);
    void setConfirmation(const char* bytes, int length);

    quint16 getValidations() const { return validations; }
    void setValidations(quint16 value) { validations = value; }
    QList<quint8> getAutomations() const { return automations; }
    void setAutomations(const QList<quint8>& value) { automations = value; }

    QList<quint8> getViolationIds() const { return violationIds; }
    void setViolationIds(const QList<quint8>& value) { violationIds = value; }
    int indexOfViolation(quint8 violationId) const { return violationIds.indexOf(violationId); }
    QList<quint8> getViolationReactions() const { return violationReactions; }
    void setViolationReactions(const QList<quint8>& value) { violationReactions = value; }
    bool hasReaction(quint8 index, quint8 bit) const;
    QList<quint16> getViolationTimes() const { return violationTimes; }
    void setViolationTimes(const QList<quint16>& value) { violationTimes = value; }
    quint16 getViolationTime(quint8 index) const { return violationTimes.value(index, 0); }
    // Whether one of the violations is the anchor analysis of the option settings.
    bool usesAnchor() const;

    QList<quint8> getSecureSensors() const { return secureSensors; }
    void setSecureSensors(const QList<quint8>& value) { secureSensors = value; }
    QList<quint8> getSecureActuators() const { return secureActuators; }
    void setSecureActuators(const QList<quint8>& value) { secureActuators = value; }
    quint16 getAnchorRadius() const { return anchorRadius; }
    void setAnchorRadius(quint16 value) { anchorRadius = value; }

    QStringList getFlowSiglas() const { return flowSiglas; }
    void setFlowSiglas(const QStringList& value) { flowSiglas = value; }
    QList<quint16> getFlowNumbers() const { return flowNumbers; }
    void setFlowNumbers(const QList<quint16>& value) { flowNumbers = value; }
    QList<quint16> getFlowPositions() const { return flowPositions; }
    void setFlowPositions(const QList<quint16>& value) { flowPositions = value; }

    QRect getDimensions() const { return dimensions; }
    void setDimensions(const QRect& value) { dimensions = value; }
    QPoint getPosition() const { return position; }
    void setPosition(const QPoint& value) { position = value; }

private:
    void readCurrent(const QJsonObject& object);
    void readOld(const QJsonObject& object);
    static QByteArray gridFromText(const QString& text, bool blankLessThan);
    static QByteArray gridFromBytes(const char* bytes, int length, bool blankLessThan);
    static QString textFromGrid(const QByteArray& grid);

    QString id;
    QString name;
    QString shortcut;
    QString sigla;
    int type = 0;
    bool security = false;
    QByteArray form;
    QByteArray fieldTable;
    QByteArray confirmation;
    QStringList reservedList;
    quint16 validations = 0;
    QList<quint8> automations;
    QList<quint8> violationIds;
    QList<quint8> violationReactions;
    QList<quint16> violationTimes;
    QList<quint8> secureSensors;
    QList<quint8> secureActuators;
    quint16 anchorRadius = 0;
    QStringList flowSiglas;
    QList<quint16> flowNumbers;
    QList<quint16> flowPositions;
    QRect dimensions = QRect(0, 0, 100, 80);
    QPoint position = QPoint(0, 0);
};

#endif
