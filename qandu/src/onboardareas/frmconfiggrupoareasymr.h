#ifndef FRMCONFIGGRUPOAREASYMR_H
#define FRMCONFIGGRUPOAREASYMR_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Ymr area group configuration.
class frmConfigGrupoAreasYmr : public QDialog
{
    Q_OBJECT

public:
    frmConfigGrupoAreasYmr(QWidget* parent, cliConf* conf);
    ~frmConfigGrupoAreasYmr() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
