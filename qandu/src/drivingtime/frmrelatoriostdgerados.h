#ifndef FRMRELATORIOSTDGERADOS_H
#define FRMRELATORIOSTDGERADOS_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Generated driving-time reports.
class frmRelatoriosTDgerados : public QDialog
{
    Q_OBJECT

public:
    frmRelatoriosTDgerados(QWidget* parent, cliConf* conf);
    ~frmRelatoriosTDgerados() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
