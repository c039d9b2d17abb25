#ifndef FRMCADACAOEMBARCADAQB900_H
#define FRMCADACAOEMBARCADAQB900_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "onboard/frmcadacaoembarcadadetalheqb900.h"

class cliConf;

// Qb900 embedded action register.
class frmCadAcaoEmbarcadaQb900 : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf, frmCadAcaoEmbarcadaDetalheQb900* detalhe);
    ~frmCadAcaoEmbarcadaQb900() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void insAcaoEmbarcadaQb900(QObject* solicitante, uint32_t aemoid, QString aemnome, uint16_t aemtempo,
                               QString aemcondicao, QString aemacao);
    void excluirAcaoEmbarcadaQb900(QObject* solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaQb900(QObject* solicitante);
    void getAcaoEmbarcadaDetalheQb900(QObject* solicitante, uint32_t aemoid);
    void getMacroKx71(QObject* solicitante);
    void getMotoristas(QObject* solicitante);
    void getAreasYmr(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getLayoutsGrupoPonto(QObject* solicitante);
    void getLayoutKx71(QObject* solicitante);
    void getMensagemAudioYmr(QObject* solicitante);

public slots:
    // answers
    void insAcaoEmbarcadaQb900Ok(uint16_t nrTicket, uint32_t aemoid);
    void getAcaoEmbarcadaQb900Ok(uint16_t nrTicket);
    void getAcaoEmbarcadaDetalheQb900Ok(uint16_t nrTicket);
    void getMacroKx71Ok(uint16_t nrTicket);
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void getAreasYmrOk(uint16_t nrTicket);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getLayoutKx71Ok(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
