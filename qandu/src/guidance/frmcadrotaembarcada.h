#ifndef FRMCADROTAEMBARCADA_H
#define FRMCADROTAEMBARCADA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/dadosrotas.h"

class cliConf;

// Routes embedded in onboard equipment.
class frmCadRotaEmbarcada : public QDialog
{
    Q_OBJECT

public:
    frmCadRotaEmbarcada(QWidget* parent, cliConf* conf);
    ~frmCadRotaEmbarcada() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getRotasEmbarcadas(QObject* solicitante, uint32_t idRota);
    void delRotasEmbarcadas(QObject* solicitante, uint32_t idRota);
    void setRotasEmbarcadas(QObject* solicitante, uint32_t idRota, char* rtenome, uint32_t rtetolerancia,
                            uint8_t rtereacao, uint8_t rtedisponivel);

    // answers
    void embarqueOK();

public slots:
    // answers
    void getRotasEmbarcadasOk(QList<DadosRotas>* ltDadosCmd);
    void delRotasEmbarcadasOk(uint32_t& retCmd);
    void embarcarRotaOk(uint32_t& retCmd);
    void desembarcarRotaOk(uint32_t& retCmd);

private:
    cliConf* conf;
};

#endif
