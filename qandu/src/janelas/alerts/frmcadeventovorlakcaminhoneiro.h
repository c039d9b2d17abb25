#ifndef FRMCADEVENTOVORLAKCAMINHONEIRO_H
#define FRMCADEVENTOVORLAKCAMINHONEIRO_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "alerts/frmcadeventolinhaproduto.h"

class cliConf;

// Alert-rule register of the Vorlak Caminhoneiro (trucker) line: the Melqurda Light lists with the Wrp8 macro condition
// instead of 221 and without the actions 528 and 529; the vehicle panel stays for administrators.
class frmCadEventoVorlakCaminhoneiro : public frmCadEventoLinhaProduto
{
    Q_OBJECT

public:
    frmCadEventoVorlakCaminhoneiro(QWidget* parent, cliConf* conf);
    ~frmCadEventoVorlakCaminhoneiro() override;

signals:
    // requests
    void getLayoutWrp8(QObject* solicitante);
    void getDetalhesLayoutWrp8(QObject* solicitante, uint32_t oid, QString nome);
    void getMensagensKx71(QObject* solicitante);
    void inserirEventoVorlakCaminhoneiro(QObject* solicitante, QString eveevento, QString eveacao);
    void excluirEventoVorlakCaminhoneiro(QObject* solicitante, uint32_t eveoid);
    void atualizarEventoVorlakCaminhoneiro(QObject* solicitante, uint32_t eveoid, QString eveevento, QString eveacao);
    void associarEventoVeiculosVorlakCaminhoneiro(QObject* solicitante, uint32_t eveoid, QList<uint32_t> lstVeioid);
    void getAssociacaoEventoVeiculoVorlakCaminhoneiro(QObject* solicitante);
    void getEventosEntidadeVorlakCaminhoneiro(QObject* solicitante);

public slots:
    // answers
    void getLayoutWrp8Ok(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getAssociacaoEventoVeiculoVorlakCaminhoneiroOk(uint16_t nrTicket);

protected:
    void pedirListasExtras() override;
    void pedirRegras() override;
    void pedirInserir(const QString& evento, const QString& acao) override;
    void pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) override;
    void pedirExcluir(uint32_t eveoid) override;
    void pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos) override;
};

#endif
