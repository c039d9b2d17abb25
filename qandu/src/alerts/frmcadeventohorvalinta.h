#ifndef FRMCADEVENTOHORVALINTA_H
#define FRMCADEVENTOHORVALINTA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the Horvalinta family.
class frmCadEventoHorvalinta : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoHorvalinta(QWidget* parent, cliConf* conf);
    ~frmCadEventoHorvalinta() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
