#ifndef FRMCADLOGINDETALHE_H
#define FRMCADLOGINDETALHE_H

#include <QDialog>
#include <QString>
#include <cstdint>

#include "ui_dlgCadLoginDetalhe.h"

class cliConf;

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
    int exec(uint32_t logoid = 0, bool editando = false);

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

    cliConf* conf;
    bool editando = false;
    uint32_t logoid = 0;
    // The stored name and e-mail of the login being edited, as the cache gave them.
    QString nomeDado;
    QString emailDado;
};

#endif
