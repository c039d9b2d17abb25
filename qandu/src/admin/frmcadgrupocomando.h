#ifndef FRMCADGRUPOCOMANDO_H
#define FRMCADGRUPOCOMANDO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Command group register.
class frmCadGrupoComando : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoComando(QWidget* parent, cliConf* conf);
    ~frmCadGrupoComando() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
