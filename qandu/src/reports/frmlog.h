#ifndef FRMLOG_H
#define FRMLOG_H

#include <QDialog>
#include <QString>
#include <cstdint>

class tcpClient;
class cliConf;

// Server log reports.
class frmLog : public QDialog
{
    Q_OBJECT

public:
    frmLog(QWidget* parent, cliConf* conf);
    ~frmLog() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void report(QObject* solicitante);

    // requests
    void getLogins(QObject* solicitante);
    void getAcaoEmbarcadaQb900(QObject* solicitante);

public slots:
    // answers
    void getLoginsOk(uint16_t nrTicket);
    void getAcaoEmbarcadaQb900Ok(uint16_t nrTicket);
    void reportOk(uint16_t nrTicket, tcpClient* client);

private:
    cliConf* conf;
};

#endif
