#ifndef FRMCADLAYOUTAVL_H
#define FRMCADLAYOUTAVL_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// AVL layout register.
class frmCadLayoutAvl : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutAvl(QWidget* parent, cliConf* conf);
    ~frmCadLayoutAvl() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
