#ifndef FRMCADEVENTOMELQURDALIGHT_H
#define FRMCADEVENTOMELQURDALIGHT_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the MelqurdaLight family.
class frmCadEventoMelqurdaLight : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoMelqurdaLight(QWidget* parent, cliConf* conf);
    ~frmCadEventoMelqurdaLight() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
