#ifndef FRMFILTROAJUSTETEMPODIRECAO_H
#define FRMFILTROAJUSTETEMPODIRECAO_H

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <functional>

namespace Ui {
class frmFiltroAjusteTempoDirecao;
}
class cliConf;

// Driver and period (at most 31 days) of the time-clock maintenance. Built only once the
// cache holds the valid drivers and the driving-time types, or the wait gave up.
class frmFiltroAjusteTempoDirecao : public QDialog
{
    Q_OBJECT

public:
    frmFiltroAjusteTempoDirecao(QWidget* parent, cliConf* conf);
    ~frmFiltroAjusteTempoDirecao() override;

    // False when the drivers or the types never reached the cache (or the wait was
    // cancelled): the caller must not run the dialog.
    bool carregado() const { return pronto; }

    // Now, and the longest wait for the cache (ms); replaced by tests.
    static std::function<QDateTime()> relogio;
    static int limiteEsperaMs;

signals:
    void carregarJustificativas(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);

private slots:
    void on_btnOK_clicked();
    void on_btnFechar_clicked();
    void on_filtroMotorista_textChanged(const QString& arg1);

private:
    bool validarFiltro();

    Ui::frmFiltroAjusteTempoDirecao* ui;
    cliConf* conf;
    bool pronto = false;
};

#endif
