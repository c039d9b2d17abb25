#ifndef FRMCADACAOEMBARCADAQB900_H
#define FRMCADACAOEMBARCADAQB900_H

#include <QDialog>
#include <QString>
#include <cstdint>

#include "onboard/frmcadacaoembarcadadetalheqb900.h"

class cliConf;

// Qb900 embedded action register.
class frmCadAcaoEmbarcadaQb900 : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf, frmCadAcaoEmbarcadaDetalheQb900* detalhe);
    ~frmCadAcaoEmbarcadaQb900() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
