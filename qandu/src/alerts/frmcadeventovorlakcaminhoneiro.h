#ifndef FRMCADEVENTOVORLAKCAMINHONEIRO_H
#define FRMCADEVENTOVORLAKCAMINHONEIRO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the VorlakCaminhoneiro family.
class frmCadEventoVorlakCaminhoneiro : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoVorlakCaminhoneiro(QWidget* parent, cliConf* conf);
    ~frmCadEventoVorlakCaminhoneiro() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
