#ifndef FRMCADGRUPO_H
#define FRMCADGRUPO_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "geo/frmcadgrupomembros.h"

class QCheckBox;
class frmSelecionarVeiculos;

// Groups of embarked reference points, marked or not as target groups, sent to many
// vehicles at once through the vehicle picker.
class frmCadGrupo : public frmCadGrupoMembros
{
    Q_OBJECT

public:
    frmCadGrupo(QWidget* parent, cliConf* conf);
    ~frmCadGrupo() override;

signals:
    // requests
    void getGrupo(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getPontosGrupo(QObject* solicitante, uint32_t grpooid);
    void excluirGrupo(QObject* solicitante, uint32_t grpooid);
    void manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, QString grponome, QList<uint32_t> lstPontos,
                                 uint8_t alvo);
    void embarcarGrupo(QObject* solicitante, uint32_t veioid, uint32_t grpooid);
    void desembarcarGrupo(QObject* solicitante, uint32_t veioid);
    void embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, QList<uint32_t> lstVeioid);
    void desembarcarGrupoPontosMulti(QObject* solicitante, QList<uint32_t> lstVeioid);

public slots:
    void show();
    // answers
    void getPontosGrupoOk(uint16_t nrTicket, QList<uint32_t> poreoids, QStringList porenomes,
                          QStringList poredescricoes, QStringList poreacoes);
    void getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void inserirGrupoOk(uint16_t nrTicket, uint32_t grpooid);
    // Name, target mark, groups and both point lists emptied.
    void limpar();
    void embarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);
    void desembarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);

private slots:
    void embarcar();
    void desembarcar();
    void selecionarVeiculos();

protected:
    void pedirMembros(uint32_t id) override;
    void pedirExclusao(uint32_t id) override;
    void enviar(uint32_t id, const QString& nome, const QList<uint32_t>& membros) override;
    QList<Candidato> candidatos() override;
    void grupoMostrado(QListWidgetItem* item) override;

private:
    void informarDepois(const QString& mensagem);

    QCheckBox* chkAlvo = nullptr;
    QPushButton* btnEnviar = nullptr;
    frmSelecionarVeiculos* seletor = nullptr;
};

#endif
