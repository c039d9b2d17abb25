#ifndef FRMROTINASAGENDADAS_H
#define FRMROTINASAGENDADAS_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Scheduled driving-time report routines.
class frmRotinasAgendadas : public QDialog
{
    Q_OBJECT

public:
    frmRotinasAgendadas(QWidget* parent, cliConf* conf);
    ~frmRotinasAgendadas() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
