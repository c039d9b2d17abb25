#ifndef FRMCADGRUPOAREASYMR_H
#define FRMCADGRUPOAREASYMR_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "geo/frmcadgrupomembros.h"

class QComboBox;

// Groups of Ymr areas embarked, as a whole, on the onboard computer of one vehicle.
class frmCadGrupoAreasYMR : public frmCadGrupoMembros
{
    Q_OBJECT

public:
    frmCadGrupoAreasYMR(QWidget* parent, cliConf* conf);
    ~frmCadGrupoAreasYMR() override;

    // Name, groups and both area lists emptied.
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
    void show();
    // answers
    void getAreasYmrGrupoOk(uint16_t nrTicket, QList<uint32_t> areymroids, QStringList areymrnomes,
                            QStringList areymrdescricoes);
    void getGrupoAreasYmrOk(uint16_t nrTicket, QList<uint32_t> gprareymroids, QStringList gprareymrnomes);
    void inserirGrupoAreasYmrOk(uint16_t nrTicket, uint32_t gprareymroid);

private slots:
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();

protected:
    void pedirMembros(uint32_t id) override;
    void pedirExclusao(uint32_t id) override;
    void enviar(uint32_t id, const QString& nome, const QList<uint32_t>& membros) override;
    QList<Candidato> candidatos() override;

private:
    QComboBox* cbmVeiculos = nullptr;
    QPushButton* btnEmbarcar = nullptr;
    QPushButton* btnDesembarcar = nullptr;
};

#endif
