#ifndef FRMCADTIPOMACROKX71_H
#define FRMCADTIPOMACROKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driving-time event type of each Kx71 macro.
class frmCadTipoMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadTipoMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadTipoMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getMacroKx71(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);
    void setTipoTempoDirecaoMacroKx71(QObject* solicitante, int macroId, int tipo);
    void getSequenciaMacroKx71(QObject* solicitante);

public slots:
    // answers
    void getMacroKx71Ok(uint16_t nrTicket);
    void getTiposTempoDirecaoOk(uint16_t nrTicket);
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
