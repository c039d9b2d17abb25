#ifndef FRMCADSEQUENCIAMACROKX71_H
#define FRMCADSEQUENCIAMACROKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Kx71 macro sequences.
class frmCadSequenciaMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadSequenciaMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadSequenciaMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
