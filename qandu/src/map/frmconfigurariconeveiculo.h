#ifndef FRMCONFIGURARICONEVEICULO_H
#define FRMCONFIGURARICONEVEICULO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Vehicle icon colours.
class frmConfigurarIconeVeiculo : public QDialog
{
    Q_OBJECT

public:
    frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf);
    ~frmConfigurarIconeVeiculo() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
