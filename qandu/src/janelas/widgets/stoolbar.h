#ifndef STOOLBAR_H
#define STOOLBAR_H

#include <QToolBar>

// Toolbar that announces every show or hide; one made always visible refuses to hide.
class sToolBar : public QToolBar
{
    Q_OBJECT
public:
    sToolBar(const QString& titulo, QWidget* parent = nullptr, bool sempreVisivel = false);
    ~sToolBar() override;

public slots:
    void setVisible(bool visivel) override;

signals:
    void visible(bool visivel);

private:
    const bool sempreVisivel;
};

#endif // STOOLBAR_H
