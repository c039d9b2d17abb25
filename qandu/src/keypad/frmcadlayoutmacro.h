#ifndef FRMCADLAYOUTMACRO_H
#define FRMCADLAYOUTMACRO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Zolb macro layout register.
class frmCadLayoutMacro : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutMacro(QWidget* parent, cliConf* conf);
    ~frmCadLayoutMacro() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
