#ifndef FRMRELATORIOACAOEMBARCADAYMR_H
#define FRMRELATORIOACAOEMBARCADAYMR_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui_dlgRelatorioAcaoEmbarcadaYmr.h"

class cliConf;

// Report of the embedded actions last embarked on a vehicle's onboard computer; the
// service's HTML report on one action opens in a window of its own.
class frmRelatorioAcaoEmbarcadaYmr : public QDialog, private Ui_dlgRelatorioAcaoEmbarcadaYmr
{
    Q_OBJECT

public:
    frmRelatorioAcaoEmbarcadaYmr(QWidget* parent, cliConf* conf);
    ~frmRelatorioAcaoEmbarcadaYmr() override;

    // Clears the vehicle and the list; the status line keeps its text.
    void limpar();

    void setVeioid(uint32_t v) { veioid = v; }
    uint32_t getVeioid() const { return veioid; }
    // One item per row: text [2], data [1].
    void setAcoesEmbarcadas(const QList<QStringList>& linhas);
    void setStatusEmbarque(char status, const QString& data);

    QListWidget* getListaAcoes() const { return lstwAcoesEmbarcadas; }
    QLabel* getRotuloStatus() const { return lblStatusEmbarqueAcoesYmr; }
    QPushButton* getBotaoOk() const { return btnOk; }

signals:
    // requests
    void getAcaoEmbarcadaAtualQb900(QObject* solicitante, uint32_t veioid, uint32_t aemoid);

public slots:
    // limpar(), then the window's own close.
    bool close();
    // answers
    void getAcaoEmbarcadaAtualQb900Ok(uint16_t nrTicket, QString html);

private slots:
    void on_btnOk_clicked();

private:
    uint32_t veioid = 0;
    cliConf* conf;
};

#endif
