#ifndef FRMFILTROAJUSTETEMPODIRECAO_H
#define FRMFILTROAJUSTETEMPODIRECAO_H

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

namespace Ui {
class frmFiltroAjusteTempoDirecao;
}
class cliConf;
class TelaCarregando;
class QTimer;

// Driver and period (at most 31 days) of the time-clock maintenance. Its driver list is
// filled once the cache holds the valid drivers and the driving-time types: at once when
// they are there, else when their answers arrive, behind a load screen, without holding
// the event loop. The wait gives up after limiteEsperaMs or a click on the load screen.
class frmFiltroAjusteTempoDirecao : public QDialog
{
    Q_OBJECT

public:
    frmFiltroAjusteTempoDirecao(QWidget* parent, cliConf* conf);
    ~frmFiltroAjusteTempoDirecao() override;

    // True once the driver list is filled; false while waiting and after giving up.
    bool carregado() const { return pronto; }
    // True while the drivers or the types are awaited.
    bool aguardando() const { return esperando; }
    // Shown modally as soon as it is filled (now, when it already is); deleted when it
    // closes, or when the wait gives up (after its message).
    void exibirQuandoCarregado();

    // Now, and the longest wait for the cache (ms); replaced by tests.
    static std::function<QDateTime()> relogio;
    static int limiteEsperaMs;

signals:
    void carregarJustificativas(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);
    // The wait for the cache ended: filled, or given up (its message already shown).
    void esperaConcluida(bool carregado);

private slots:
    void on_btnOK_clicked();
    void on_btnFechar_clicked();
    void on_filtroMotorista_textChanged(const QString& arg1);

private:
    bool validarFiltro();
    // Reads both lists; true (and the driver list filled) when both hold rows.
    bool lerListas();
    void motoristaExcluido(const QString& tipo, uint32_t id);
    void concluirEspera(bool ok);
    void exibir();

    Ui::frmFiltroAjusteTempoDirecao* ui;
    cliConf* conf;
    bool pronto = false;
    bool esperando = false;
    bool exibirAoCarregar = false;
    TelaCarregando* tela = nullptr;
    QTimer* limite = nullptr;
};

#endif
