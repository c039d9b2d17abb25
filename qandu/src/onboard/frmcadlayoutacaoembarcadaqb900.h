#ifndef FRMCADLAYOUTACAOEMBARCADAQB900_H
#define FRMCADLAYOUTACAOEMBARCADAQB900_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Qb900 embedded action layouts.
class frmCadLayoutAcaoEmbarcadaQb900 : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf);
    ~frmCadLayoutAcaoEmbarcadaQb900() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
