#ifndef FRMROTOGRAMAFALADO_H
#define FRMROTOGRAMAFALADO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Spoken route guidance.
class frmRotogramaFalado : public QDialog
{
    Q_OBJECT

public:
    frmRotogramaFalado(QWidget* parent, cliConf* conf);
    ~frmRotogramaFalado() override;

    // Back to the state of a window never used.
    void limpar();

public slots:
    void updateDadosDeRotograma();

private:
    cliConf* conf;
};

#endif
