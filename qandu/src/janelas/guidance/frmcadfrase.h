#ifndef FRMCADFRASE_H
#define FRMCADFRASE_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Custom phrases of the route guidance.
class frmCadFrase : public QDialog
{
    Q_OBJECT

public:
    frmCadFrase(QWidget* parent, cliConf* conf);
    ~frmCadFrase() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
