#ifndef FRMCONFIGGRUPOAREASYMR_H
#define FRMCONFIGGRUPOAREASYMR_H

#include <QString>
#include <QStringList>
#include <cstdint>

#include "geo/frmconfiggruponomes.h"

// The names of the 15 Ymr area groups.
class frmConfigGrupoAreasYmr : public frmConfigGrupoNomes
{
    Q_OBJECT

public:
    frmConfigGrupoAreasYmr(QWidget* parent, cliConf* conf);
    ~frmConfigGrupoAreasYmr() override;

signals:
    // requests
    void getConfigGrupoAreasYmr(QObject* solicitante);
    void insConfigGrupoAreasYmr(QObject* solicitante, QString strConfig);

public slots:
    void show();
    void on_btnSalvar_clicked();
    // answers
    void getConfigGrupoAreasYmrOk(uint16_t nrTicket, QStringList strConfig);

protected:
    void pedirNomes() override;
    void enviarNomes(const QString& nomes) override;
};

#endif
