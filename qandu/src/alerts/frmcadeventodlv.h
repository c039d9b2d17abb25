#ifndef FRMCADEVENTODLV_H
#define FRMCADEVENTODLV_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the Dlv family.
class frmCadEventoDlv : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoDlv(QWidget* parent, cliConf* conf);
    ~frmCadEventoDlv() override;

    // Back to the state of a window never used.
    void limpar();

public slots:
    void fecharJanelaAguardeDlv();

    // answers
    void getAssociacaoEventoVeiculoDlvOk(uint16_t nrTicket);

signals:
    // requests
    void inserirEventoDlv(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoDlv(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoDlv(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosDlv(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getAssociacaoEventoVeiculoDlv(QObject* solicitante);
    void getEventosEntidadeDlv(QObject* solicitante);

private:
    cliConf* conf;
};

#endif
