#ifndef FRMLAYOUTEMBARCADO_H
#define FRMLAYOUTEMBARCADO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Keypad layout embarked on a vehicle.
class frmLayoutEmbarcado : public QDialog
{
    Q_OBJECT

public:
    frmLayoutEmbarcado(QWidget* parent, cliConf* conf);
    ~frmLayoutEmbarcado() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
