#ifndef FRMCADEVENTO_H
#define FRMCADEVENTO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;

// Alert-rule register of the generic equipment.
class frmCadEvento : public QDialog
{
    Q_OBJECT

public:
    frmCadEvento(QWidget* parent, cliConf* conf);
    ~frmCadEvento() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void inserirEvento(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEvento(QObject* solicitante, uint32_t eveoid);
    void atualizarEvento(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculos(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getMensagensKx61(QObject* solicitante);
    void getAreas(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getMensagensZolb(QObject* solicitante);
    void getAssociacaoEventoVeiculo(QObject* solicitante);
    void getGrupoComando(QObject* solicitante, uint32_t grcooid);
    void getAcaoEmbarcada(QObject* solicitante);
    void getEventosEntidade(QObject* solicitante);

public slots:
    // answers
    void getAssociacaoEventoVeiculoOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
