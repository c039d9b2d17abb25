#ifndef FRMCADGRUPOAREASYMR_H
#define FRMCADGRUPOAREASYMR_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Ymr area groups embarked.
class frmCadGrupoAreasYMR : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoAreasYMR(QWidget* parent, cliConf* conf);
    ~frmCadGrupoAreasYMR() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
