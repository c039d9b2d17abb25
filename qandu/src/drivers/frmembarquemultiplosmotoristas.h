#ifndef FRMEMBARQUEMULTIPLOSMOTORISTAS_H
#define FRMEMBARQUEMULTIPLOSMOTORISTAS_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Bulk embarking of drivers.
class frmEmbarqueMultiplosMotoristas : public QDialog
{
    Q_OBJECT

public:
    frmEmbarqueMultiplosMotoristas(QWidget* parent, cliConf* conf);
    ~frmEmbarqueMultiplosMotoristas() override;

    // Back to the state of a window never used.
    void limpar();
    // Appends a result text of the service to the list of results.
    void adicionarResultado(const QString& resultado);
    const QStringList& getResultados() const { return resultados; }

signals:
    void recuperaRelatorioMotoristasEmbarcados(uint32_t veioid);

    // requests
    void getMotoristas(QObject* solicitante);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, QList<uint32_t> lstIds);
    void desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid);

public slots:
    // answers
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t nrComando, uint16_t nrTicket, uint32_t tipo);

private:
    cliConf* conf;
    QStringList resultados;
};

#endif
