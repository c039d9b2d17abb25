#ifndef FRMCADTIPOMACROKX71_H
#define FRMCADTIPOMACROKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

namespace Ui {
class frmCadTipoMacroKx71;
}
class cliConf;
class QListWidgetItem;

// Driving-time event type of each Kx71 macro.
class frmCadTipoMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadTipoMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadTipoMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void getMacroKx71(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);
    void setTipoTempoDirecaoMacroKx71(QObject* solicitante, int macroId, int tipo);
    void getSequenciaMacroKx71(QObject* solicitante);

public slots:
    void show();
    // answers
    void getMacroKx71Ok(uint16_t nrTicket);
    void getTiposTempoDirecaoOk(uint16_t nrTicket);
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);

private slots:
    void setTipoItemAtual(QListWidgetItem* item);
    void on_btnSalvar_clicked();
    void on_btnFechar_2_clicked();
    void on_lstwLista_2_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);

private:
    bool meu(uint16_t nrTicket);

    Ui::frmCadTipoMacroKx71* ui;
    cliConf* conf;
    int linhaAtual = 0;
};

#endif
