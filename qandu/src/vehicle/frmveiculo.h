#ifndef FRMVEICULO_H
#define FRMVEICULO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/registros.h"

class cliConf;

// Detail window of one vehicle.
class frmVeiculo : public QDialog
{
    Q_OBJECT

public:
    frmVeiculo(QWidget* parent, cliConf* conf);
    ~frmVeiculo() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void report(QObject* solicitante);

public slots:
    void insVeiculo_posicao(const dadosVeiculo_posicao& posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes);
    void insOcorrencia(const dadosOcorrencia& ocorrencia);
    void insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& ocorrencia);

private:
    cliConf* conf;
};

#endif
