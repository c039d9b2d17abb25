#ifndef FRMCADGRPMOTORISTA_H
#define FRMCADGRPMOTORISTA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui_frmCadGrpMotorista.h"

class cliConf;

// Driver groups of the cache, refilled by every group answer (the current group kept);
// add, rename, delete.
class frmCadGrpMotorista : public QDialog
{
    Q_OBJECT

public:
    frmCadGrpMotorista(QWidget* parent, cliConf* conf);
    ~frmCadGrpMotorista() override;

    // Back to the state of a window never used.
    void limpar();

    Ui::frmCadGrpMotorista* ui;

signals:
    // requests
    void getGrupoMotoristas(QObject* solicitante);

public slots:
    void show();
    // answers
    void getListaGrpMotoristas(uint16_t nrComando, uint16_t nrTicket);
    void getListaGrpMotoristas(QList<QStringList> lstGrupos, uint16_t nrTicket);
    void editExcGrupo(QString tipo = QString());

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    void recarregarGrupos();

    cliConf* conf;
    uint32_t idEscolhido = 0;
    QString nomeEscolhido;
};

#endif
