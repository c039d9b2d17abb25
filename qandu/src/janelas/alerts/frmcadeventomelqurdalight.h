#ifndef FRMCADEVENTOMELQURDALIGHT_H
#define FRMCADEVENTOMELQURDALIGHT_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "alerts/frmcadeventolinhaproduto.h"

class cliConf;

// Alert-rule register of the Melqurda Light (cargo terminal) line: fixed lists of condition and action codes.
class frmCadEventoMelqurdaLight : public frmCadEventoLinhaProduto
{
    Q_OBJECT

public:
    frmCadEventoMelqurdaLight(QWidget* parent, cliConf* conf);
    ~frmCadEventoMelqurdaLight() override;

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

protected:
    void pedirRegras() override;
    void pedirInserir(const QString& evento, const QString& acao) override;
    void pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void pedirExcluir(uint32_t eveoid) override;
    void pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
};

#endif
