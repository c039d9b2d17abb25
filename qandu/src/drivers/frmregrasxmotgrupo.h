#ifndef FRMREGRASXMOTGRUPO_H
#define FRMREGRASXMOTGRUPO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driving-time rules of driver groups.
class frmRegrasXMotGrupo : public QDialog
{
    Q_OBJECT

public:
    frmRegrasXMotGrupo(QWidget* parent, cliConf* conf);
    ~frmRegrasXMotGrupo() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
