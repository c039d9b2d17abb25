#ifndef FRMCADGRUPOVEICULOS_H
#define FRMCADGRUPOVEICULOS_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Vehicle group register.
class frmCadGrupoVeiculos : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoVeiculos(QWidget* parent, cliConf* conf);
    ~frmCadGrupoVeiculos() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void showCadLogin();

private:
    cliConf* conf;
};

#endif
