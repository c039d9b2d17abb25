#ifndef SCOMBOEVENTO_H
#define SCOMBOEVENTO_H

#include <QComboBox>

// Combo whose tool tip can follow a signal (the chosen entry's text).
class sComboEvento : public QComboBox
{
    Q_OBJECT
public:
    explicit sComboEvento(QWidget* parent = nullptr);
    ~sComboEvento() override;

public slots:
    void setToolTip(const QString& texto);
};

#endif // SCOMBOEVENTO_H
