#ifndef FRMCONFIGGRUPOAREASYMR_H
#define FRMCONFIGGRUPOAREASYMR_H

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Ymr area group configuration.
class frmConfigGrupoAreasYmr : public QDialog
{
    Q_OBJECT

public:
    frmConfigGrupoAreasYmr(QWidget* parent, cliConf* conf);
    ~frmConfigGrupoAreasYmr() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getConfigGrupoAreasYmr(QObject* solicitante);
    void insConfigGrupoAreasYmr(QObject* solicitante, QString strConfig);

public slots:
    // answers
    void getConfigGrupoAreasYmrOk(uint16_t nrTicket, QStringList strConfig);

private:
    cliConf* conf;
};

#endif
