#ifndef FRMCADLAYOUTMACROKX71_H
#define FRMCADLAYOUTMACROKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Kx71 macro layout register.
class frmCadLayoutMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadLayoutMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
