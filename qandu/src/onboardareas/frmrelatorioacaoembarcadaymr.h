#ifndef FRMRELATORIOACAOEMBARCADAYMR_H
#define FRMRELATORIOACAOEMBARCADAYMR_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Report of the embedded actions last embarked.
class frmRelatorioAcaoEmbarcadaYmr : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioAcaoEmbarcadaYmr(QWidget* parent, cliConf* conf);
    ~frmRelatorioAcaoEmbarcadaYmr() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getAcaoEmbarcadaAtualQb900(QObject* solicitante, uint32_t veioid, uint32_t aemoid);

public slots:
    // answers
    void getAcaoEmbarcadaAtualQb900Ok(uint16_t nrTicket, QString html);

private:
    cliConf* conf;
};

#endif
