#ifndef FRMCADEVENTODLV_H
#define FRMCADEVENTODLV_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the Dlv family.
class frmCadEventoDlv : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoDlv(QWidget* parent, cliConf* conf);
    ~frmCadEventoDlv() override;

    // Back to the state of a window never used.
    void limpar();

public slots:
    void fecharJanelaAguardeDlv();

private:
    cliConf* conf;
};

#endif
