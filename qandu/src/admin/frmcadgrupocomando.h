#ifndef FRMCADGRUPOCOMANDO_H
#define FRMCADGRUPOCOMANDO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Command group register.
class frmCadGrupoComando : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoComando(QWidget* parent, cliConf* conf);
    ~frmCadGrupoComando() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void inserirGrupoComando(QObject* solicitante, uint32_t grcooid, QString grconome, QString grcoconfiguracao);
    void getGrupoComando(QObject* solicitante, uint32_t grcooid);
    void excluirGrupoComando(QObject* solicitante, uint32_t grcooid);
    void aplicarGrupoComando(QObject* solicitante, uint32_t grcooid, uint32_t veioid);
    void getAcaoEmbarcada(QObject* solicitante);

public slots:
    // answers
    void inserirGrupoComandoOk(uint16_t nrTicket, uint32_t oid);
    void getGrupoComandoOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
