#ifndef FRMCADMOTORISTA_H
#define FRMCADMOTORISTA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driver register.
class frmCadMotorista : public QDialog
{
    Q_OBJECT

public:
    frmCadMotorista(QWidget* parent, cliConf* conf);
    ~frmCadMotorista() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
