#ifndef FRMCADLAYOUTTECLADO_H
#define FRMCADLAYOUTTECLADO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Kx61 keypad layout register.
class frmCadLayoutTeclado : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutTeclado(QWidget* parent, cliConf* conf);
    ~frmCadLayoutTeclado() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
