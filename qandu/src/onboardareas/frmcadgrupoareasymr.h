#ifndef FRMCADGRUPOAREASYMR_H
#define FRMCADGRUPOAREASYMR_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Ymr area groups embarked.
class frmCadGrupoAreasYMR : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoAreasYMR(QWidget* parent, cliConf* conf);
    ~frmCadGrupoAreasYMR() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getAreasYmr(QObject* solicitante);
    void getGrupoAreasYmr(QObject* solicitante);
    void inserirGrupoAreasYmr(QObject* solicitante, uint32_t gprareymroid, QString gprareymrnome,
                              QList<uint32_t> lstAreasYmr);
    void getAreasYmrGrupo(QObject* solicitante, uint32_t gprareymroid);
    void excluirGrupoAreasYmr(QObject* solicitante, uint32_t gprareymroid);
    void embarcarGrupoAreasYmr(QObject* solicitante, uint32_t veioid, uint32_t gprareymroid);
    void desembarcarGrupoAreasYmr(QObject* solicitante, uint32_t veioid);

public slots:
    // answers
    void getGrupoAreasYmrOk(uint16_t nrTicket, QList<uint32_t> gprareymroids, QStringList gprareymrnomes);
    void getAreasYmrGrupoOk(uint16_t nrTicket, QList<uint32_t> areymroids, QStringList areymrnomes,
                            QStringList areymrdescricoes);
    void inserirGrupoAreasYmrOk(uint16_t nrTicket, uint32_t gprareymroid);

private:
    cliConf* conf;
};

#endif
