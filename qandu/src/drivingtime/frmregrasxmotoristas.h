#ifndef FRMREGRASXMOTORISTAS_H
#define FRMREGRASXMOTORISTAS_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driving-time rules of drivers.
class frmRegrasxMotoristas : public QDialog
{
    Q_OBJECT

public:
    frmRegrasxMotoristas(QWidget* parent, cliConf* conf);
    ~frmRegrasxMotoristas() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
