#ifndef FRMCADROTA_H
#define FRMCADROTA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Route register of a map window.
class frmCadRota : public QDialog
{
    Q_OBJECT

public:
    frmCadRota(QWidget* parent, cliConf* conf);
    ~frmCadRota() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void adicionarRota();
    void removerRota();

private:
    cliConf* conf;
};

#endif
