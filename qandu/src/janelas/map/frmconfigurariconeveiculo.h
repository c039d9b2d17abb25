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
    // The previous codes of a change awaiting its answer, found again by its ids.
    QHash<uint32_t, uint8_t> tirarPendente(uint16_t nrTicket);
    // Gives the vehicles back the codes they had.
    void desfazer(const QHash<uint32_t, uint8_t>& anteriores);

    cliConf* conf;
    QList<QPair<QList<uint32_t>, QHash<uint32_t, uint8_t>>> pendentes;
};

#endif
