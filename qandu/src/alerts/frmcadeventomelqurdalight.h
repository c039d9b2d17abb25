#ifndef FRMCADEVENTOMELQURDALIGHT_H
#define FRMCADEVENTOMELQURDALIGHT_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the MelqurdaLight family.
class frmCadEventoMelqurdaLight : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoMelqurdaLight(QWidget* parent, cliConf* conf);
    ~frmCadEventoMelqurdaLight() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void inserirEventoMelqurdaLight(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoMelqurdaLight(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoMelqurdaLight(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosMelqurdaLight(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getAssociacaoEventoVeiculoMelqurdaLight(QObject* solicitante);
    void getEventosEntidadeMelqurdaLight(QObject* solicitante);

public slots:
    // answers
    void getAssociacaoEventoVeiculoMelqurdaLightOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
