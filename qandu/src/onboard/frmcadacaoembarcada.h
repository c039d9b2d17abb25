#ifndef FRMCADACAOEMBARCADA_H
#define FRMCADACAOEMBARCADA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Embedded action register.
class frmCadAcaoEmbarcada : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf);
    ~frmCadAcaoEmbarcada() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
