#ifndef FRMCADLOGIN_H
#define FRMCADLOGIN_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Operator login register.
class frmCadLogin : public QDialog
{
    Q_OBJECT

public:
    frmCadLogin(QWidget* parent, cliConf* conf);
    ~frmCadLogin() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void showCadGruposVeiculos();

private:
    cliConf* conf;
};

#endif
