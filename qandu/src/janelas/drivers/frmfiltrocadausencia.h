#ifndef FRMFILTROCADAUSENCIA_H
#define FRMFILTROCADAUSENCIA_H

#include <QDateTime>
#include <QDialog>
#include <cstdint>
#include <functional>

namespace Ui {
class frmFiltroCadAusencia;
}
class cliConf;

// Driver and interval (at most 31 days) of the absence list.
class frmFiltroCadAusencia : public QDialog
{
    Q_OBJECT

public:
    frmFiltroCadAusencia(QWidget* parent, cliConf* conf);
    ~frmFiltroCadAusencia() override;

    // Now; replaced by tests.
    static std::function<QDateTime()> relogio;

private slots:
    void on_btnOK_clicked();
    void on_btnCancelar_clicked();

private:
    bool validarDados();
    void motoristaExcluido(const QString& tipo, uint32_t id);

    Ui::frmFiltroCadAusencia* ui;
    cliConf* conf;
};

#endif
