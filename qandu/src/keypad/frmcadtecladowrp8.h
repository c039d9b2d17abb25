#ifndef FRMCADTECLADOWRP8_H
#define FRMCADTECLADOWRP8_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Wrp8 keyboard layouts.
class frmCadTecladoWrp8 : public QDialog
{
    Q_OBJECT

public:
    frmCadTecladoWrp8(QWidget* parent, cliConf* conf);
    ~frmCadTecladoWrp8() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
