#ifndef FRMCADGRPMOTORISTA_H
#define FRMCADGRPMOTORISTA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driver group register.
class frmCadGrpMotorista : public QDialog
{
    Q_OBJECT

public:
    frmCadGrpMotorista(QWidget* parent, cliConf* conf);
    ~frmCadGrpMotorista() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getGrupoMotoristas(QObject* solicitante);

public slots:
    // answers
    void getListaGrpMotoristas(uint16_t nrComando, uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
