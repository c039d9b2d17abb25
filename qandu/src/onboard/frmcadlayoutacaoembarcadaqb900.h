#ifndef FRMCADLAYOUTACAOEMBARCADAQB900_H
#define FRMCADLAYOUTACAOEMBARCADAQB900_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Qb900 embedded action layouts.
class frmCadLayoutAcaoEmbarcadaQb900 : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf);
    ~frmCadLayoutAcaoEmbarcadaQb900() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void getAcaoEmbarcadaQb900(QObject* solicitante);
    void embarcarLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t veioid, uint32_t laemoid);
    void desembarcarLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t veioid);
    void insLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t laemoid, QString laemnome, QString aemoids);
    void excluirLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t laemoid);
    void getLayoutAcaoEmbarcadaQb900(QObject* solicitante);
    void getLayoutAcaoEmbarcadaDetalheQb900(QObject* solicitante, uint32_t laemoid);

public slots:
    // answers
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);
    void getAcaoEmbarcadaQb900Ok(uint16_t nrTicket);
    void getLayoutAcaoEmbarcadaQb900Ok(uint16_t nrTicket);
    void getLayoutAcaoEmbarcadaDetalheQb900Ok(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
