#ifndef FRMCONFIGGRUPOPONTO_H
#define FRMCONFIGGRUPOPONTO_H

#include <QString>
#include <QStringList>
#include <cstdint>

#include "geo/frmconfiggruponomes.h"

// The names of the 15 point groups.
class frmConfigGrupoPonto : public frmConfigGrupoNomes
{
    Q_OBJECT

public:
    frmConfigGrupoPonto(QWidget* parent, cliConf* conf);
    ~frmConfigGrupoPonto() override;

signals:
    // requests
    void getConfigGrupoPonto(QObject* solicitante);
    void insConfigGrupoPonto(QObject* solicitante, QString strConfig);

public slots:
    void show();
    void on_btnSalvar_clicked();
    // answers
    void getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig);

protected:
    void pedirNomes() override;
    void enviarNomes(const QString& nomes) override;
};

#endif
