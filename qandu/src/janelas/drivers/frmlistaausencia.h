#ifndef FRMLISTAAUSENCIA_H
#define FRMLISTAAUSENCIA_H

#include <QDate>
#include <QDialog>
#include <QList>
#include <QMap>
#include <cstdint>

#include "core/stjustificativa.h"

namespace Ui {
class frmListaAusencia;
}
class cliConf;
class QTableWidgetItem;

// The absences of one driver in an interval; changes go through the absence form.
class frmListaAusencia : public QDialog
{
    Q_OBJECT

public:
    frmListaAusencia(QWidget* parent, int32_t idMotorista, const QDate& inicio, const QDate& fim,
                     const QString& nomeMotorista, cliConf* conf);
    ~frmListaAusencia() override;

signals:
    void getAusencias(QObject* solicitante, int32_t idmotorista, QDate dataini, QDate datafim);

public slots:
    void getAusenciaOk(uint16_t ticket, QList<stAusencia> lista);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_lstAusencia_itemClicked(QTableWidgetItem* item);

private:
    void carregarAusencias();
    void editar(int16_t modo);
    // An absence is unanswered, or accepted and not in the rows yet.
    bool aguardando() const;
    void seguirGravacoes();
    void executarForm(QDialog* form);

    Ui::frmListaAusencia* ui;
    cliConf* conf;
    int32_t idMotorista;
    QDate inicio;
    QDate fim;
    QMap<int, stAusencia> ausenciasPorLinha;
    // Ticket of the last list asked (-1: none since an absence was accepted).
    int ticketLista = -1;
    bool listaVelha = false;
    bool formAberto = false;
    // The service accepted the delete of the driver.
    bool motoristaExcluido = false;
};

#endif
