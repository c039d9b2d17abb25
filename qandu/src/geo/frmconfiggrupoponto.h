#ifndef FRMCONFIGGRUPOPONTO_H
#define FRMCONFIGGRUPOPONTO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Reference-point group configuration.
class frmConfigGrupoPonto : public QDialog
{
    Q_OBJECT

public:
    frmConfigGrupoPonto(QWidget* parent, cliConf* conf);
    ~frmConfigGrupoPonto() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
