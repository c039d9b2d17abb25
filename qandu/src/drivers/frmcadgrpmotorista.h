#ifndef FRMCADGRPMOTORISTA_H
#define FRMCADGRPMOTORISTA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driver group register.
class frmCadGrpMotorista : public QDialog
{
    Q_OBJECT

public:
    frmCadGrpMotorista(QWidget* parent, cliConf* conf);
    ~frmCadGrpMotorista() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
