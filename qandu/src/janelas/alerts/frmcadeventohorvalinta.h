#ifndef FRMCADEVENTOHORVALINTA_H
#define FRMCADEVENTOHORVALINTA_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "alerts/frmcadeventolinhaproduto.h"

class cliConf;

// Alert-rule register of the Horvalinta (trailer) line: as Vuzer without 500; the limit also stops loaded rows.
class frmCadEventoHorvalinta : public frmCadEventoLinhaProduto
{
    Q_OBJECT

public:
    frmCadEventoHorvalinta(QWidget* parent, cliConf* conf);
    ~frmCadEventoHorvalinta() override;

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

protected:
    void pedirRegras() override;
    void pedirInserir(const QString& evento, const QString& acao) override;
    void pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void pedirExcluir(uint32_t eveoid) override;
    void pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
};

#endif
