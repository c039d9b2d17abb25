#ifndef FRMCADJUSTIFICATIVATEMPODIRECAO_H
#define FRMCADJUSTIFICATIVATEMPODIRECAO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driving-time justifications.
class FrmCadJustificativaTempoDirecao : public QDialog
{
    Q_OBJECT

public:
    FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf);
    ~FrmCadJustificativaTempoDirecao() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
