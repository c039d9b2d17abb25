#ifndef FRMCADLOGINDETALHE_H
#define FRMCADLOGINDETALHE_H

#include <QDialog>
#include <QString>
#include <cstdint>

#include "ui_dlgCadLoginDetalhe.h"

class cliConf;
class esperaGravacao;

// Creates or edits one operator login: names, e-mail, password and the view and
// command masks as check boxes. Talks to no connection: it emits what was saved.
class frmCadLoginDetalhe : public QDialog, private Ui::dlgCadLoginDetalhe
{
    Q_OBJECT

public:
    frmCadLoginDetalhe(QWidget* parent, cliConf* conf);
    ~frmCadLoginDetalhe() override;

public slots:
    // Fills the dialog for a new login (editando false) or for the cached login logoid
    // and runs it modally.
    int exec(uint32_t logoid, bool editando = false);
    // A new login.
    int exec() override { return exec(0, false); }

signals:
    void inserirLogin(const QString& login, const QString& nome, const QString& email, const QString& senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLogin(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);

private slots:
    void on_btnSalvar_clicked();
    void on_btnSelecionarVisualizar_clicked();
    void on_btnDesselecionarVisualizar_clicked();
    void on_btnSelecionarComandos_clicked();
    void on_btnDesselecionarComandos_clicked();
    void on_chkVisJanCadSequenciaMacroKx71_toggled(bool checked);

private:
    void limpar();
    void marcarVisualizacao(bool marcar);
    void marcarComandos(bool marcar);
    void erro(const QString& texto, QWidget* campo);
    // The login's name, e-mail and masks in the form, as the service holds them or as sent.
    void preencher(const QString& nome, const QString& email, uint64_t visualizacao, uint64_t comandos);
    void preencherDoCache();
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);

    cliConf* conf;
    bool editando = false;
    uint32_t logoid = 0;
    // The stored name and e-mail of the login being edited, as the cache gave them.
    QString nomeDado;
    QString emailDado;
    // The form waits while a save of the login is unanswered.
    esperaGravacao* espera = nullptr;
    // This opening's own save in flight; -1 without one.
    int ticketSalvo = -1;
    // Opened while an earlier save of the login was unanswered: it shows what that save sent
    // and takes the login as the service holds it once the save ends.
    bool aguardandoOutra = false;
    // Each opening its own; a closed editor brought back after a refusal is still this one.
    quint64 abertura = 0;
};

#endif
