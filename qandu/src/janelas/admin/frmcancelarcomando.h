#ifndef FRMCANCELARCOMANDO_H
#define FRMCANCELARCOMANDO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QGridLayout;
class QPushButton;
class QTableWidget;
class cliConf;

// The commands the service still holds for one vehicle; one of them is cancelled at a time.
class frmCancelarComando : public QDialog
{
    Q_OBJECT

public:
    frmCancelarComando(QWidget* parent, cliConf* conf);
    ~frmCancelarComando() override;

    QTableWidget* tbwComandos = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QGridLayout* gridLayout = nullptr;

signals:
    // requests
    void cancelarComando(QObject* solicitante, uint64_t comoid, uint32_t logoid, uint32_t veioid);

public slots:
    // Empties the table, leaving its four headers.
    void limpar();
    // answers
    void getComandosPendentesOk(uint16_t nrTicket, QList<uint64_t> lstComoids, QList<uint32_t> lstLogoids,
                                QStringList lstLogins, QStringList lstComandos, QStringList lstDtEnvio,
                                QStringList lstParametros);
    void cancelarComandoOk(uint16_t nrTicket, uint64_t comoid);
    void btnCancelar_clicked();

private:
    void criarColunas();
    // True when nrTicket is the last list of pending commands asked.
    bool ultimoPedido(uint16_t nrTicket);

    cliConf* conf;
    QStringList cabecalho;
    uint32_t veioid = 0;
};

#endif
