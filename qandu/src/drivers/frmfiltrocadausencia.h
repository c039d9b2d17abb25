#ifndef FRMFILTROCADAUSENCIA_H
#define FRMFILTROCADAUSENCIA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Filter of the absence list.
class frmFiltroCadAusencia : public QDialog
{
    Q_OBJECT

public:
    frmFiltroCadAusencia(QWidget* parent, cliConf* conf);
    ~frmFiltroCadAusencia() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
