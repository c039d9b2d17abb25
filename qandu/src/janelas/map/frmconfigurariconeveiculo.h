#ifndef FRMCONFIGURARICONEVEICULO_H
#define FRMCONFIGURARICONEVEICULO_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class cliConf;

// Vehicle icon colours: one colour given to the selected vehicles at once.
class frmConfigurarIconeVeiculo : public QDialog
{
    Q_OBJECT

public:
    frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf);
    ~frmConfigurarIconeVeiculo() override;

    // Back to the state of a window never used.
    void limpar();
    void carregarVeiculos();
    QLineEdit* ledtTexto = nullptr;
    QListWidget* lstwVeiculos = nullptr;
    QComboBox* cmbIcone = nullptr;
    QPushButton* btnAlterarIcone = nullptr;

signals:
    // requests
    void configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, QList<uint32_t> lstVeioid);

public slots:
    int exec() override;
    // answers
    void configurarCorIconeVeiculosOk(uint16_t nrTicket);
    // A refused change gives the vehicles back the codes they had.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString& erro);
    // So does a change the connection did not send.
    void comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, const QString& motivo);
    void on_tbtnFiltrar_clicked();
    void on_tbtnFiltroLimpar_clicked();
    void on_btnAlterarIcone_clicked();

private:
    // A colour change sent and not answered yet: its request's ticket (-1 until known), the
    // vehicles and the codes they had before it.
    struct Mudanca
    {
        int ticket = -1;
        uint32_t serie = 0;
        QList<uint32_t> ids;
        QHash<uint32_t, uint8_t> anteriores;
    };
    // The change of this ticket in pendentes; -1 when none.
    int indiceDe(uint16_t nrTicket) const;
    void desfazer(int indice);

    cliConf* conf;
    // In the order they were sent.
    QList<Mudanca> pendentes;
    uint32_t series = 0;
};

#endif
