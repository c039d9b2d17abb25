#ifndef FRMCADGRUPO_H
#define FRMCADGRUPO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Reference-point group register.
class frmCadGrupo : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupo(QWidget* parent, cliConf* conf);
    ~frmCadGrupo() override;

    // Back to the state of a window never used.
    void limpar();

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
    // answers
    void getPontosGrupoOk(uint16_t nrTicket, QList<uint32_t> poreoids, QStringList porenomes,
                          QStringList poredescricoes, QStringList poreacoes);
    void getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void inserirGrupoOk(uint16_t nrTicket, uint32_t grpooid);
    void embarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);
    void desembarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);

private:
    cliConf* conf;
};

#endif
