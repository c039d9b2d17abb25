#ifndef FRMCADTECLADOWRP8_H
#define FRMCADTECLADOWRP8_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Wrp8 keyboard layouts.
class frmCadTecladoWrp8 : public QDialog
{
    Q_OBJECT

public:
    frmCadTecladoWrp8(QWidget* parent, cliConf* conf);
    ~frmCadTecladoWrp8() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getLayoutWrp8(QObject* solicitante);
    void atualizarTecladoWrp8(QObject* solicitante, uint32_t lateoid, QString latenome, QString lstlatemens);
    void getDetalhesLayoutWrp8(QObject* solicitante, uint32_t oid, QString nome);
    void excluirLayoutTecladoWrp8(QObject* solicitante, uint32_t lateoid);
    void buscarVeiculosEmbarcadosWrp8(QObject* solicitante, uint32_t lateoid);
    void embarcarTecladoWrp8(QObject* solicitante, uint32_t veioid, uint32_t lateoid);
    void desembarcarLayoutWrp8(QObject* solicitante, uint32_t veioid);

public slots:
    // answers
    void excluirLayoutWrp8Ok();
    void atualizarTecladoWrp8Ok(uint32_t lateoid);
    void getLayoutWrp8Ok(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void buscarVeiculosEmbarcadosWrp8Ok(QList<uint32_t> veioids, QStringList placas);
    void getDetalhesLayoutWrp8Ok(uint16_t nrTicket, QStringList teclas, QStringList macros, QStringList textos);

private:
    cliConf* conf;
};

#endif
