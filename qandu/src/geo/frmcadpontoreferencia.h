#ifndef FRMCADPONTOREFERENCIA_H
#define FRMCADPONTOREFERENCIA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/registros.h"

class cliConf;

// Reference-point register of a map window.
class frmCadPontoReferencia : public QDialog
{
    Q_OBJECT

public:
    frmCadPontoReferencia(QWidget* parent, cliConf* conf);
    ~frmCadPontoReferencia() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void adicionarPontoReferencia();
    void exibirPontoReferencia(const QList<uint32_t>& ids);
    void removerPontoReferencia(const QList<uint32_t>& ids);
    void editar_ponto_referencia(dadosPontoReferencia& ponto);
    void getPontosReferencia(QObject* solicitante);
    void excluirPontoReferencia(QObject* solicitante, uint32_t poreoid);

public slots:
    void getPontosReferenciaOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
