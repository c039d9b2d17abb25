#ifndef FRMCADEVENTOQB900_H
#define FRMCADEVENTOQB900_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the onboard computers.
class frmCadEventoQb900 : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoQb900(QWidget* parent, cliConf* conf);
    ~frmCadEventoQb900() override;

    // Back to the state of a window never used.
    void limpar();

public slots:
    void fecharJanelaAguardeYmr();

private:
    cliConf* conf;
};

#endif
