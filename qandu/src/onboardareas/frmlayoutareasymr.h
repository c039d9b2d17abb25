#ifndef FRMLAYOUTAREASYMR_H
#define FRMLAYOUTAREASYMR_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Ymr area layouts.
class frmLayoutAreasYmr : public QDialog
{
    Q_OBJECT

public:
    frmLayoutAreasYmr(QWidget* parent, cliConf* conf);
    ~frmLayoutAreasYmr() override;

    // Back to the state of a window never used.
    void limpar();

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
    void desembarcarLayoutGrupoAreasYmr(QObject* solicitante, uint32_t idLayout);
    void getAreasYmrGrupo(QObject* solicitante, uint32_t gprareymroid);

public slots:
    // answers
    void getConfigGrupoAreasYmrOk(uint16_t nrTicket, QStringList strConfig);
    void getLayoutsGrupoAreasYmrOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoAreasYmrOk(uint16_t nrTicket, QStringList stlAreaYmrNome, QList<uint32_t> lstAreaYmrId,
                                         QList<uint16_t> lstGrupoId);
    void getGrupoAreasYmrOk(uint16_t nrTicket, QList<uint32_t> gprareymroids, QStringList gprareymrnomes);
    void getAreasYmrGrupoOk(uint16_t nrTicket, QList<uint32_t> areymroids, QStringList areymrnomes,
                            QStringList areymrdescricoes);

private:
    cliConf* conf;
};

#endif
