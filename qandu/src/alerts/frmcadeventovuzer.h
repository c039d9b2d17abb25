#ifndef FRMCADEVENTOVUZER_H
#define FRMCADEVENTOVUZER_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the Vuzer family.
class frmCadEventoVuzer : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoVuzer(QWidget* parent, cliConf* conf);
    ~frmCadEventoVuzer() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void inserirEventoVuzer(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoVuzer(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoVuzer(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosVuzer(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getAssociacaoEventoVeiculoVuzer(QObject* solicitante);
    void getEventosEntidadeVuzer(QObject* solicitante);

public slots:
    // answers
    void getAssociacaoEventoVeiculoVuzerOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
