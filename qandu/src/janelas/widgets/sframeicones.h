#ifndef SFRAMEICONES_H
#define SFRAMEICONES_H

#include <QFrame>
#include <QList>
#include <QPixmap>

class QGridLayout;
class QLabel;

// Grid of icon-and-text labels: one column per item (tipoLayout 0) or one row per item.
// tipoExibicao 0 shows the icons only, 1 the texts only, anything else both.
class SFrameIcones : public QFrame
{
    Q_OBJECT
public:
    SFrameIcones(QWidget* parent, int tipoLayout, int tipoExibicao);
    ~SFrameIcones() override;

    const QList<QLabel*>& rotulos() const { return labels; }

public slots:
    void addItem(QString toolTip, QPixmap icone);
    void limpar();

private:
    QString classe;
    QList<QLabel*> labels;
    int tipoLayout;
    int tipoExibicao;
    QGridLayout* grade;
};

#endif // SFRAMEICONES_H
