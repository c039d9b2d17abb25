#ifndef FRMRELATORIOMOTORISTASEMBARCADOS_H
#define FRMRELATORIOMOTORISTASEMBARCADOS_H

#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

#include "ui_dlgRelatorioMotoristasEmbarcados.h"

class cliConf;

// The drivers embarked in a vehicle's terminal and the outcome of its last embark.
class frmRelatorioMotoristasEmbarcados : public QDialog, private Ui::dlgRelatorioMotoristasEmbarcados
{
    Q_OBJECT

public:
    frmRelatorioMotoristasEmbarcados(QWidget* parent, cliConf* conf);
    ~frmRelatorioMotoristasEmbarcados() override;

    void carregarDados(uint32_t veioid, const QList<uint32_t>& ids, const QStringList& nomes,
                       const QList<uint32_t>& logins, const QStringList& clientes, const QStringList& gerenciadoras,
                       char embStatus, QString embDtStatus);
    QTableWidget* tabela() const { return tblwMotoristas; }
    QLabel* rotuloMotoristas() const { return lblMotoristas; }
    QLabel* rotuloStatus() const { return lblStatusEmbarque; }

private:
    cliConf* conf;
};

#endif
