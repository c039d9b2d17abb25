#ifndef FRMCADACAOEMBARCADADETALHEQB900_H
#define FRMCADACAOEMBARCADADETALHEQB900_H

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Editor of one Qb900 embedded action.
class frmCadAcaoEmbarcadaDetalheQb900 : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaDetalheQb900(QWidget* parent, cliConf* conf, uint32_t aemoid, const QString& nome, bool edicao);
    ~frmCadAcaoEmbarcadaDetalheQb900() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getDetalheLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void getConfigGrupoPonto(QObject* solicitante);

public slots:
    // answers
    void getDetalheLayoutKx71Ok(uint16_t nrTicket);
    void getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig);

private:
    cliConf* conf;
};

#endif
