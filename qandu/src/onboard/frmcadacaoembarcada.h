#ifndef FRMCADACAOEMBARCADA_H
#define FRMCADACAOEMBARCADA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Embedded action register.
class frmCadAcaoEmbarcada : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf);
    ~frmCadAcaoEmbarcada() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getAcaoEmbarcada(QObject* solicitante);
    void getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid);
    void insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, QString acemnome, int tempo1, QString condicao1,
                          QString acao1, int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                          QString acao3, int tempo4, QString condicao4, QString acao4);
    void excluirAcaoEmbarcada(QObject* solicitante, uint32_t logoid);
    void embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid);
    void desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid);

public slots:
    // answers
    void getAcaoEmbarcadaOk(uint16_t nrTicket);
    void getAcaoEmbarcadaDetalheOk(uint16_t nrTicket, QString nome, int tempo1, QString condicao1, QString acao1,
                                   int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                                   QString acao3, int tempo4, QString condicao4, QString acao4);
    void insAcaoEmbarcadaOk(uint16_t nrTicket, uint32_t acemoid);
    void excluirAcaoEmbarcadaOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
