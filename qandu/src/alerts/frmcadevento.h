#ifndef FRMCADEVENTO_H
#define FRMCADEVENTO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the generic equipment.
class frmCadEvento : public QDialog
{
    Q_OBJECT

public:
    frmCadEvento(QWidget* parent, cliConf* conf);
    ~frmCadEvento() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
