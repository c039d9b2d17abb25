#ifndef FRMCADMACROKX71_H
#define FRMCADMACROKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Kx71 macro register.
class frmCadMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void insMacroKx71(QObject* solicitante, uint32_t mtkxoid);
    void getMacroKx71(QObject* solicitante);
    void delMacroKx71(QObject* solicitante, uint32_t mtkxoid);
    void getDetalheMacroKx71(QObject* solicitante, uint32_t mtkxoid);

public slots:
    // answers
    void insMacroKx71Ok(uint16_t nrTicket, uint32_t mtkxoid);
    void getMacroKx71Ok(uint16_t nrTicket);
    void delMacroOk(uint16_t nrTicket);
    void getDetalheMacroKx71Ok(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
