#ifndef FRMCONFIGGRUPOPONTO_H
#define FRMCONFIGGRUPOPONTO_H

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Reference-point group configuration.
class frmConfigGrupoPonto : public QDialog
{
    Q_OBJECT

public:
    frmConfigGrupoPonto(QWidget* parent, cliConf* conf);
    ~frmConfigGrupoPonto() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getConfigGrupoPonto(QObject* solicitante);
    void insConfigGrupoPonto(QObject* solicitante, QString strConfig);

public slots:
    // answers
    void getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig);

private:
    cliConf* conf;
};

#endif
