#ifndef FRMCANCELARCOMANDO_H
#define FRMCANCELARCOMANDO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Cancelling of pending commands.
class frmCancelarComando : public QDialog
{
    Q_OBJECT

public:
    frmCancelarComando(QWidget* parent, cliConf* conf);
    ~frmCancelarComando() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
