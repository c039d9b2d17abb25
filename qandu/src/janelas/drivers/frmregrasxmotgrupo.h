#ifndef FRMREGRASXMOTGRUPO_H
#define FRMREGRASXMOTGRUPO_H

#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

#include "core/sttempodirecaoregra.h"
#include "widgets/detalhependente.h"

namespace Ui {
class frmRegrasXMotGrupo;
}
class cliConf;
class QCloseEvent;

// Links driver groups to driving-time rules from either side of two rule choosers.
class frmRegrasXMotGrupo : public QDialog
{
    Q_OBJECT

public:
    frmRegrasXMotGrupo(QWidget* parent, cliConf* conf);
    ~frmRegrasXMotGrupo() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void getRegrasTD(QObject* req);
    void carregarGrupoVeiculosRegra1(QObject* solicitante, int32_t regraid);
    void carregarGrupoVeiculosRegra2(QObject* solicitante, int32_t regraid);
    void insertGrupoRegra(QObject* solicitante, int32_t regraid, int32_t idmoto);
    void killChild(int r);

public slots:
    void show();
    void getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);
    void carregarGrupoRegra1Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos);
    void carregarGrupoRegra2Ok(uint16_t ticket, QList<QStringList> lstGruposVeiculos);
    void insertGrupoRegraOk(uint16_t nrTicket);

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void on_cbRegras_currentIndexChanged(int index);
    void on_cbRegrasTo_currentIndexChanged(int index);
    void on_btnVincularAdicionando_clicked();
    void on_btnVincularSubstituindo_clicked();
    void enableDisableButtons();

private:
    void carregarRegras();
    int32_t regraEsquerda() const;
    int32_t regraDireita() const;
    // Asks the groups of each side's rule chosen now.
    void pedirGrupos1();
    void pedirGrupos2();

    Ui::frmRegrasXMotGrupo* ui;
    cliConf* conf;
    QList<stTempoDirecaoRegra> regras;
    bool carregando = false;
    // The groups of the rule each side shows, asked of the service: the list and the button
    // that links its groups wait for the answer for that rule.
    detalhePendente grupos1;
    detalhePendente grupos2;
};

#endif
