#ifndef FRMRELATORIOACAOEMBARCADAYMR_H
#define FRMRELATORIOACAOEMBARCADAYMR_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;
class QLabel;
class QListWidget;

// Report of the embedded actions last embarked on a vehicle's onboard computer.
class frmRelatorioAcaoEmbarcadaYmr : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioAcaoEmbarcadaYmr(QWidget* parent, cliConf* conf);
    ~frmRelatorioAcaoEmbarcadaYmr() override;

    // Back to the state of a window never used.
    void limpar();

    void setVeioid(uint32_t v) { veioid = v; }
    uint32_t getVeioid() const { return veioid; }
    // One item per row: text [2], data [1].
    void setAcoesEmbarcadas(const QList<QStringList>& linhas);
    void setStatusEmbarque(char status, const QString& data);

    QListWidget* getListaAcoes() const { return lstwAcoesEmbarcadas; }
    QLabel* getRotuloStatus() const { return lblStatusEmbarqueAcoesYmr; }

signals:
    // requests
    void getAcaoEmbarcadaAtualQb900(QObject* solicitante, uint32_t veioid, uint32_t aemoid);

public slots:
    // answers
    void getAcaoEmbarcadaAtualQb900Ok(uint16_t nrTicket, QString html);

private:
    uint32_t veioid = 0;
    cliConf* conf;
    QListWidget* lstwAcoesEmbarcadas = nullptr;
    QLabel* lblStatusEmbarqueAcoesYmr = nullptr;
};

#endif
