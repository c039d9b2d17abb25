#ifndef FRMCADEVENTOHORVALINTA_H
#define FRMCADEVENTOHORVALINTA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the Horvalinta family.
class frmCadEventoHorvalinta : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoHorvalinta(QWidget* parent, cliConf* conf);
    ~frmCadEventoHorvalinta() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void inserirEventoHorvalinta(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoHorvalinta(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoHorvalinta(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosHorvalinta(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getAssociacaoEventoVeiculoHorvalinta(QObject* solicitante);
    void getEventosEntidadeHorvalinta(QObject* solicitante);

public slots:
    // answers
    void getAssociacaoEventoVeiculoHorvalintaOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
