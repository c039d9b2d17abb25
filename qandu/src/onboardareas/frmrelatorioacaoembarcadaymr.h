#ifndef FRMRELATORIOACAOEMBARCADAYMR_H
#define FRMRELATORIOACAOEMBARCADAYMR_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Report of the embedded actions last embarked.
class frmRelatorioAcaoEmbarcadaYmr : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioAcaoEmbarcadaYmr(QWidget* parent, cliConf* conf);
    ~frmRelatorioAcaoEmbarcadaYmr() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
