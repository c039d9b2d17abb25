#ifndef FRMCADROTA_H
#define FRMCADROTA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;
class ponto;

// Route register of a map window.
class frmCadRota : public QDialog
{
    Q_OBJECT

public:
    frmCadRota(QWidget* parent, cliConf* conf);
    ~frmCadRota() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void adicionarRota();
    void removerRota();
    void criarRotaPontos(const QList<ponto>& lstPontos);
    void getRotas(QObject* solicitante);
    void inserirRota(QObject* solicitante, const QString& rotnome, uint32_t rotraio, const QList<ponto>& lstPontos,
                     bool forcar);
    void getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar);
    void excluirRota(QObject* solicitante, uint32_t rotoid);

public slots:
    void getRotasOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
