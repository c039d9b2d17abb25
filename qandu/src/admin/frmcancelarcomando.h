#ifndef FRMCANCELARCOMANDO_H
#define FRMCANCELARCOMANDO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Cancelling of pending commands.
class frmCancelarComando : public QDialog
{
    Q_OBJECT

public:
    frmCancelarComando(QWidget* parent, cliConf* conf);
    ~frmCancelarComando() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid);

public slots:
    // answers
    void getComandosPendentesOk(uint16_t nrTicket, QList<uint64_t> lstComoids, QList<uint32_t> lstLogoids,
                                QStringList lstLogins, QStringList lstComandos, QStringList lstDtEnvio,
                                QStringList lstParametros);
    void cancelarComandoOk(uint16_t nrTicket, uint64_t comoid);

private:
    cliConf* conf;
};

#endif
