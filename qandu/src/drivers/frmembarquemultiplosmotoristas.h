#ifndef FRMEMBARQUEMULTIPLOSMOTORISTAS_H
#define FRMEMBARQUEMULTIPLOSMOTORISTAS_H

#include <QDialog>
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

private:
    cliConf* conf;
    QStringList resultados;
};

#endif
