#ifndef FRMCADGRUPOTDPARAMETROS_H
#define FRMCADGRUPOTDPARAMETROS_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driving-time rule register.
class frmCadGrupoTDParametros : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoTDParametros(QWidget* parent, cliConf* conf);
    ~frmCadGrupoTDParametros() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
