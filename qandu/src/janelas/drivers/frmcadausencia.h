#ifndef FRMCADAUSENCIA_H
#define FRMCADAUSENCIA_H

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/stjustificativa.h"

namespace Ui {
class frmCadAusencia;
}
class cliConf;
class salvarAoAceitar;

// Adds (1), changes (2) or deletes (3) one absence of a driver; sends the request and
// closes when the service accepts it, the opener then reloads its list.
class frmCadAusencia : public QDialog
{
    Q_OBJECT

public:
    frmCadAusencia(QWidget* parent, cliConf* conf, int32_t idAusencia, const QString& justificativa, int16_t modo,
                   qint64 idMotorista, const QDate& primeira, const QDate& ultima);
    ~frmCadAusencia() override;

    // Today; replaced by tests.
    static std::function<QDate()> hoje;

signals:
    void getJustificativasAusencia(QObject* req);
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista,
                                     int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal);

public slots:
    void getJustificativasAusenciaOk(uint16_t ticket, QList<stJustificativa> lista);

private slots:
    void on_btnOK_clicked();
    void on_btnFechar_clicked();
    bool validarDados();

private:
    Ui::frmCadAusencia* ui;
    cliConf* conf;
    int16_t modo;
    int32_t idAusencia;
    int32_t idMotorista;
    QString justificativa;
    int32_t justificativaEscolhida = 0;
    // Ticket of this form's request of the absence types; -1 once answered.
    int ticketTipos = -1;
    QDate inicio;
    QDate fim;
    QDate primeira;
    QDate ultima;
    // The form closes when the service accepts its request.
    salvarAoAceitar* gravacao = nullptr;
    // The service accepted the delete of the driver.
    bool motoristaExcluido = false;
};

#endif
