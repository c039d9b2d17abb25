#ifndef FRMLAYOUTPONTO_H
#define FRMLAYOUTPONTO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Reference-point layouts.
class frmLayoutPonto : public QDialog
{
    Q_OBJECT

public:
    frmLayoutPonto(QWidget* parent, cliConf* conf);
    ~frmLayoutPonto() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
