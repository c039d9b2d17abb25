#ifndef FRMRELATORIOIMAGENS_H
#define FRMRELATORIOIMAGENS_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Image report.
class frmRelatorioImagens : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioImagens(QWidget* parent, cliConf* conf);
    ~frmRelatorioImagens() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
