#ifndef FRMCADSEQUENCIAPONTOS_H
#define FRMCADSEQUENCIAPONTOS_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Reference-point sequences uploaded from CSV files.
class frmCadSequenciaPontos : public QDialog
{
    Q_OBJECT

public:
    frmCadSequenciaPontos(QWidget* parent, cliConf* conf);
    ~frmCadSequenciaPontos() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
