#ifndef FRMLAYOUTAREASYMR_H
#define FRMLAYOUTAREASYMR_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "geo/frmlayoutgrupos.h"

// Layouts that place Ymr areas into the 15 named area groups of an onboard computer.
class frmLayoutAreasYmr : public frmLayoutGrupos
{
    Q_OBJECT

public:
    frmLayoutAreasYmr(QWidget* parent, cliConf* conf);
    ~frmLayoutAreasYmr() override;

signals:
    // requests
    void getAreasYmr(QObject* solicitante);
    void getGrupoAreasYmr(QObject* solicitante);
    void getConfigGrupoAreasYmr(QObject* solicitante);
    void getLayoutsGrupoAreasYmr(QObject* solicitante);
    void getDetalheLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout);
    void excluirLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout);
    void insLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout, QString nomeLayout,
                                QList<uint32_t> lstAreasYmr, QList<uint16_t> lstGruposAreasYmr);
    void embarcarLayoutGrupoAreasYmr(QObject* solicitante, uint32_t veioid, uint32_t idLayout);
    // The vehicle's id goes in idLayout.
    void desembarcarLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout);
    void getAreasYmrGrupo(QObject* solicitante, uint32_t gprareymroid);

public slots:
    void show();
    // answers
    void getConfigGrupoAreasYmrOk(uint16_t nrTicket, QStringList strConfig);
    void getLayoutsGrupoAreasYmrOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoAreasYmrOk(uint16_t nrTicket, QStringList stlAreaYmrNome, QList<uint32_t> lstAreaYmrId,
                                         QList<uint16_t> lstGrupoId);
    void getGrupoAreasYmrOk(uint16_t nrTicket, QList<uint32_t> gprareymroids, QStringList gprareymrnomes);
    void getAreasYmrGrupoOk(uint16_t nrTicket, QList<uint32_t> areymroids, QStringList areymrnomes,
                            QStringList areymrdescricoes);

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
