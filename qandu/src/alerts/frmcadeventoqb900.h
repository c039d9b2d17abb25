#ifndef FRMCADEVENTOQB900_H
#define FRMCADEVENTOQB900_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the onboard computers.
class frmCadEventoQb900 : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoQb900(QWidget* parent, cliConf* conf);
    ~frmCadEventoQb900() override;

    // Back to the state of a window never used.
    void limpar();

public slots:
    void fecharJanelaAguardeYmr();

    // answers
    void getAssociacaoEventoVeiculoQb900Ok(uint16_t nrTicket);

signals:
    // requests
    void inserirEventoQb900(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoQb900(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoQb900(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosQb900(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getMensagensKx71(QObject* solicitante);
    void getAreasQb900(QObject* solicitante);
    void getPontosReferenciaQb900(QObject* solicitante);
    void getEventosEntidadeQb900(QObject* solicitante);
    void getGrupoComandoQb900(QObject* solicitante, uint32_t grcooid);
    void getLayoutAcaoEmbarcadaQb900(QObject* solicitante);
    void getAssociacaoEventoVeiculoQb900(QObject* solicitante);
    void getPontosReferenciaEmbarcadosYmr(QObject* solicitante);

private:
    cliConf* conf;
};

#endif
