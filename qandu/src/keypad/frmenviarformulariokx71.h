#ifndef FRMENVIARFORMULARIOKX71_H
#define FRMENVIARFORMULARIOKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Form sending to a Kx71 terminal.
class frmEnviarFormularioKx71 : public QDialog
{
    Q_OBJECT

public:
    frmEnviarFormularioKx71(QWidget* parent, cliConf* conf);
    ~frmEnviarFormularioKx71() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
