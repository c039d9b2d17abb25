#ifndef FRMCADEVENTOVUZER_H
#define FRMCADEVENTOVUZER_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the Vuzer family.
class frmCadEventoVuzer : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoVuzer(QWidget* parent, cliConf* conf);
    ~frmCadEventoVuzer() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
