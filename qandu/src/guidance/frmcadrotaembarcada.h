#ifndef FRMCADROTAEMBARCADA_H
#define FRMCADROTAEMBARCADA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Routes embedded in onboard equipment.
class frmCadRotaEmbarcada : public QDialog
{
    Q_OBJECT

public:
    frmCadRotaEmbarcada(QWidget* parent, cliConf* conf);
    ~frmCadRotaEmbarcada() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
