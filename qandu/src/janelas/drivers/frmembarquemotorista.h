#ifndef FRMEMBARQUEMOTORISTA_H
#define FRMEMBARQUEMOTORISTA_H

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui_dlgEmbarqueMotorista.h"

class cliConf;

// Drivers searched, gathered into a list and embarked on one vehicle, or every driver of
// one vehicle disembarked.
class frmEmbarqueMotorista : public QDialog, private Ui::dlgEmbarqueMotorista
{
    Q_OBJECT

public:
    frmEmbarqueMotorista(QWidget* parent, cliConf* conf);
    ~frmEmbarqueMotorista() override;

    // Day the hiring periods count back from; the current date while none is set.
    void setDataReferencia(const QDate& data) { dataReferencia = data; }

signals:
    // requests
    void getFiltrosMotorista(QObject* solicitante);
    void getMotoristas(QObject* solicitante);
    void associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, QList<uint32_t> lstIds);
    void desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid);

public slots:
    void show();
    // answers
    void getFiltrosMotoristaOk(uint16_t nrTicket, QStringList stlTipoMotorista, QStringList stlTipoLogin);
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas);

private slots:
    void on_btnPesquisar_clicked();
    void on_btnLimpar_clicked();
    void on_btnLimparLista_clicked();
    void on_btnAdicionar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();

private:
    // A driver the service deleted is offered and sent no more.
    void motoristaExcluido(const QString& tipo, uint32_t id);
    void limparTela();
    void carregarTabela(const QList<QStringList>& motoristas);
    bool naLista(const QString& motoid) const;
    QList<uint32_t> idsDaLista() const;

    cliConf* conf;
    bool pesquisa = false;
    QList<QStringList> todosMotoristas;
    QList<QStringList> motoristasDisponiveis;
    QList<QStringList> resultadoPesquisa;
    QDate dataReferencia;
};

#endif
