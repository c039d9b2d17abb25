#ifndef FRMRELATORIOIMAGENS_H
#define FRMRELATORIOIMAGENS_H

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <cstdint>

class cliConf;

// Image report.
class frmRelatorioImagens : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioImagens(QWidget* parent, cliConf* conf);
    ~frmRelatorioImagens() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem);
    void getListaPosImagem(QObject* solicitante, uint32_t veioid, QString dataInicial, QString dataFinal,
                           uint32_t quantidade);
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay,
                          uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);

public slots:
    // answers
    void getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg);
    void getListaPosImagemOk(uint16_t nrTicket, QString xml);
    void getPontoReferenciaOk(uint16_t nrTicket, QString porenome);
    void requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem);

private:
    cliConf* conf;
};

#endif
