#ifndef FRMCADTIPOMACROKX71_H
#define FRMCADTIPOMACROKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driving-time event type of each Kx71 macro.
class frmCadTipoMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadTipoMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadTipoMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
