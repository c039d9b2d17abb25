#ifndef FRMLAYOUTPONTO_H
#define FRMLAYOUTPONTO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Reference-point layouts.
class frmLayoutPonto : public QDialog
{
    Q_OBJECT

public:
    frmLayoutPonto(QWidget* parent, cliConf* conf);
    ~frmLayoutPonto() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getPontosReferencia(QObject* solicitante);
    void getGrupo(QObject* solicitante);
    void getConfigGrupoPonto(QObject* solicitante);
    void getPontosGrupo(QObject* solicitante, uint32_t grpooid);
    void getLayoutsGrupoPonto(QObject* solicitante);
    void insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, QString nomeLayout, QList<uint32_t> lstPontos,
                             QList<uint16_t> lstGrupos);
    void getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    void desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);

public slots:
    // answers
    void getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig);
    void getPontosGrupoOk(uint16_t nrTicket, QList<uint32_t> poreoids, QStringList porenomes,
                          QStringList poredescricoes, QStringList poreacoes);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoPontoOk(uint16_t nrTicket, QStringList stlNomePonto, QList<uint32_t> lstPontoId,
                                      QList<uint16_t> lstGrupoId);

private:
    cliConf* conf;
};

#endif
