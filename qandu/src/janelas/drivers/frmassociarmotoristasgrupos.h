#ifndef FRMASSOCIARMOTORISTASGRUPOS_H
#define FRMASSOCIARMOTORISTASGRUPOS_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui_frmassociarmotoristasgrupos.h"

class cliConf;
class QComboBox;
class QListWidget;

// Moves drivers between driver groups; the lists change when the service confirms.
class frmassociarmotoristasgrupos : public QDialog
{
    Q_OBJECT

public:
    frmassociarmotoristasgrupos(QWidget* parent, cliConf* conf);
    ~frmassociarmotoristasgrupos() override;

    int exec() override;
    // Empties both group choosers and both driver lists.
    void limpar();

    Ui::frmassociarmotoristasgrupos* ui;

signals:
    void getGrupoMotoristas(QObject* solicitante);
    void getListaMotoristas(QObject* solicitante);
    void getDadosMotoristas(QObject* solicitante);
    void setGrupoMotorista(QObject* solicitante, uint32_t motooid, uint32_t idGrupoOLD, uint32_t idGrupoNEW);

public slots:
    void getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket);
    void getDadosMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void setGrupoMotoristaOk(uint16_t nrTicket, uint32_t motooid, uint32_t mogroid);

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_3_currentIndexChanged(int index);

private:
    void habilitarSetas();
    void filtrar(QComboBox* escolha, QListWidget* lista);
    void mover(QListWidget* origem, QComboBox* destino);

    cliConf* conf;
    QList<QStringList> motoristas;
    QList<QStringList> vinculos;
};

#endif
