#ifndef FRMLAYOUTPONTO_H
#define FRMLAYOUTPONTO_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "geo/frmlayoutgrupos.h"

// Layouts that place embarked reference points into the 15 named point groups.
class frmLayoutPonto : public frmLayoutGrupos
{
    Q_OBJECT

public:
    frmLayoutPonto(QWidget* parent, cliConf* conf);
    ~frmLayoutPonto() override;

signals:
    // requests
    void getConfigGrupoPonto(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getGrupo(QObject* solicitante);
    void getLayoutsGrupoPonto(QObject* solicitante);
    void insLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout, QString nomeLayout, QList<uint32_t> lstPontos,
                             QList<uint16_t> lstGrupos);
    void getDetalheLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void excluirLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    void embarcarLayoutGrupoPonto(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    // The vehicle's id goes in idLayout.
    void desembarcarLayoutGrupoPonto(QObject* solicitante, uint32_t idLayout);
    // The id of a reference-point group.
    void getPontosGrupo(QObject* solicitante, uint32_t grpooid);

public slots:
    void show();
    // answers
    void getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoPontoOk(uint16_t nrTicket, QStringList stlNomePonto, QList<uint32_t> lstPontoId,
                                      QList<uint16_t> lstGrupoId);
    void getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void getPontosGrupoOk(uint16_t nrTicket, QList<uint32_t> poreoids, QStringList porenomes,
                          QStringList poredescricoes, QStringList poreacoes);

protected:
    void pedirAbertura() override;
    void pedirLayouts() override;
    void pedirDetalhe(uint32_t id) override;
    void pedirExclusao(uint32_t id) override;
    void pedirMembrosGrupo(uint32_t grupo) override;
    void enviar(uint32_t id, const QString& nome, const QList<uint32_t>& membros,
                const QList<uint16_t>& grupos) override;
    void enviarEmbarque(uint32_t veioid, uint32_t id) override;
    void enviarDesembarque(uint32_t veioid) override;
    void candidatos(QStringList* nomes, QList<uint32_t>* ids) override;
};

#endif
