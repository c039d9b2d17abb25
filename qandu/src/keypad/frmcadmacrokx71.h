#ifndef FRMCADMACROKX71_H
#define FRMCADMACROKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Kx71 macro register.
class frmCadMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
