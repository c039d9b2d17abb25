#ifndef FRMCADEVENTOVORLAKCAMINHONEIRO_H
#define FRMCADEVENTOVORLAKCAMINHONEIRO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Alert-rule register of the VorlakCaminhoneiro family.
class frmCadEventoVorlakCaminhoneiro : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoVorlakCaminhoneiro(QWidget* parent, cliConf* conf);
    ~frmCadEventoVorlakCaminhoneiro() override;

    // Back to the state of a window never used.
    void limpar();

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

private:
    cliConf* conf;
};

#endif
