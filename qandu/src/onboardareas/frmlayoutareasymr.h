#ifndef FRMLAYOUTAREASYMR_H
#define FRMLAYOUTAREASYMR_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Ymr area layouts.
class frmLayoutAreasYmr : public QDialog
{
    Q_OBJECT

public:
    frmLayoutAreasYmr(QWidget* parent, cliConf* conf);
    ~frmLayoutAreasYmr() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
