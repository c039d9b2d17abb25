#ifndef FRMCADLAYOUTMACROKX71_H
#define FRMCADLAYOUTMACROKX71_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Kx71 macro layout register.
class frmCadLayoutMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadLayoutMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void insLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void delLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void blockLayoutKx71(QObject* solicitante, uint32_t ltkxoid, uint8_t estado);
    void getLayoutKx71(QObject* solicitante);
    void getDetalheLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void embarcarLayoutKx71(QObject* solicitante, uint32_t veioid, uint32_t ltkxoid);
    void desembarcarLayoutKx71(QObject* solicitante, uint32_t veioid);

public slots:
    // answers
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);
    void insLayoutKx71Ok(uint16_t nrTicket, uint32_t ltkxoid);
    void blockLayoutKx71Ok(uint16_t nrTicket);
    void getLayoutKx71Ok(uint16_t nrTicket);
    void getDetalheLayoutKx71Ok(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
