#ifndef FRMCADEVENTOVUZER_H
#define FRMCADEVENTOVUZER_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "alerts/frmcadeventolinhaproduto.h"

class cliConf;

// Alert-rule register of the Vuzer (motorcycle) line: kinds O, <, I and c, points and areas while cached.
class frmCadEventoVuzer : public frmCadEventoLinhaProduto
{
    Q_OBJECT

public:
    frmCadEventoVuzer(QWidget* parent, cliConf* conf);
    ~frmCadEventoVuzer() override;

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

protected:
    void pedirRegras() override;
    void pedirInserir(const QString& evento, const QString& acao) override;
    void pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void pedirExcluir(uint32_t eveoid) override;
    void pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
};

#endif
