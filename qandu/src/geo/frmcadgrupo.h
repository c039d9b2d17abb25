#ifndef FRMCADGRUPO_H
#define FRMCADGRUPO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Reference-point group register.
class frmCadGrupo : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupo(QWidget* parent, cliConf* conf);
    ~frmCadGrupo() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
