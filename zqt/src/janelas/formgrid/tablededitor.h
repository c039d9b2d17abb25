#ifndef TABLEDEDITOR_H
#define TABLEDEDITOR_H

#include "core/zqtobject.h"

#include <QBrush>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>

// One field kind offered by the field menu.
struct FieldCommand {
    QByteArray menuText;
    QByteArray markup;
    bool fixedWidth = true;
    int defaultWidth = 0;
};

// One field placed on the grid.
struct FieldOption {
    int line = 0;
    int column = 0;
    int width = 0;
};

// Character grid of a macro form (20 lines of 40 cells) with the field markup.
class TabledEditor : public QTableWidget, public ZqtObject
{
    Q_OBJECT

public:
    explicit TabledEditor(QWidget* parent = nullptr);
    ~TabledEditor() override;

    QString className() const override;

    void addCommand(const QByteArray& menuText, const QByteArray& markup, bool fixedWidth, int defaultWidth);
    void buildMenu();
    void setAnchorWidget(QWidget* widget);

    void loadText(const char* text, int length);
    void readText(char* buffer, int length) const;
    void getOptions(char* buffer, int size) const;

    int findOption(int line, int column) const;
    void writeOption(int line, int column, const QByteArray& markup, bool lock);
    void removeOption(int& line, int& column);
    void setOptionCase(int index, bool upper);

    QMenu* fieldMenu() { return &menu; }
    int optionCount() const { return options.size(); }
    FieldOption option(int index) const { return *options.at(index); }
    bool isFieldCell(int line, int column) const;

    static QColor highlightColor() { return QColor(200, 255, 200, 127); }

public slots:
    void insertOption();
    void makeOptionObrigatory();
    void makeOptionNotObrigatory();
    void on_selected_cell_changed(int currentRow, int currentColumn, int previousRow, int previousColumn);

signals:
    void showInfo(int iRow, int iCol);
    void optionInserted(int iRow, int iCol, int iLen);
    void optionRemoved(int iRow, int iCol, int iLen);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ensureCurrentCell();
    void setPlain(QTableWidgetItem* cell);
    QBrush normalBackground(int line) const { return (line % 2) ? oddBackground : evenBackground; }

    QPointer<QWidget> anchor;
    QMenu menu;
    QMap<QByteArray, FieldCommand*> commands;
    QList<FieldOption*> options;
    QBrush evenBackground;
    QBrush oddBackground;
    int pastEndLine = -1;   // line of a field that ended in the last column, leaving no cell current
};

#endif
