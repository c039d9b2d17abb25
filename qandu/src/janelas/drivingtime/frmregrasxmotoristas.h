#ifndef FRMREGRASXMOTORISTAS_H
#define FRMREGRASXMOTORISTAS_H

#include <QDialog>
#include <QList>
#include <cstdint>

#include "core/sttempodirecaoregra.h"

namespace Ui {
class frmRegrasxMotoristas;
}
class cliConf;

// The cached driver groups, each with a column for its driving-time rule.
class frmRegrasxMotoristas : public QDialog
{
    Q_OBJECT

public:
    frmRegrasxMotoristas(QWidget* parent, cliConf* conf);
    ~frmRegrasxMotoristas() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void getGrupoMotoristas(QObject* solicitante);
    void getRegrasTempoDirecao(QObject* solicitante);

public slots:
    void show();
    void getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);

private slots:
    void on_btnCancelar_clicked();

private:
    void carregarGrupos();

    Ui::frmRegrasxMotoristas* ui;
    cliConf* conf;
    QList<stTempoDirecaoRegra> regrasTempoDirecao;
};

#endif
