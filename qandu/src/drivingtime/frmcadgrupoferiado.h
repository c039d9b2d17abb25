#ifndef FRMCADGRUPOFERIADO_H
#define FRMCADGRUPOFERIADO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Holiday tables.
class frmCadGrupoFeriado : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoFeriado(QWidget* parent, cliConf* conf);
    ~frmCadGrupoFeriado() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
