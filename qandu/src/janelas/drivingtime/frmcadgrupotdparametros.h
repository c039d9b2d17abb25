#ifndef FRMCADGRUPOTDPARAMETROS_H
#define FRMCADGRUPOTDPARAMETROS_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <cstdint>

#include "core/sttempodirecaoregra.h"

namespace Ui {
class frmCadGrupoTDParametros;
}
class cliConf;
class QCloseEvent;
class TelaCarregando;
class gravacoesLista;

// The customer's driving-time rules: which one is active, add, edit, delete.
// Every change is one request; the table changes only through the next list answer.
class frmCadGrupoTDParametros : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoTDParametros(QWidget* parent, cliConf* conf);
    ~frmCadGrupoTDParametros() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void getRegrasTempoDirecao(QObject* req);
    void delRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);
    void inserirRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);
    void updateRegraTempoDirecao(QObject* req, int acao, stTempoDirecaoRegra* regra);
    void alteraRegraTempoDirecaoAtiva(QObject* req, stTempoDirecaoRegra* regra);
    void killChild(int r);

public slots:
    void show();
    void getRegrasTempoDirecaoOk(uint16_t ticket, QList<stTempoDirecaoRegra>* regras);
    void closeEvent(QCloseEvent* e) override;
    void insereAtualizaRegraTempoDirecaoOK(uint16_t nrTicket);
    void atualizaRegraTempoDirecaoOK(uint16_t nrTicket);
    void alteraRegraTempoDirecaoAtivaOK(uint16_t nrTicket);
    // Ends the wait when the refused request was this window's.
    void closeLoadScreen(QObject* solicitante);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnFechar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_twRegras_doubleClicked(QModelIndex index);
    void on_twRegras_itemPressed();

private:
    void carregarTabela();
    void atualizarBotoes();
    void mostrarCarregando();
    // Runs the editor on the rule; true when it ended accepted.
    bool editar(stTempoDirecaoRegra* regra);
    // Reloads the list when the confirmed request was ours.
    void recarregarSeMeu(uint16_t nrTicket);
    QString nomeRegraAtiva() const;
    // Sends the rule the editor saved (acao 1 new, 2 edited) and keeps it by ticket.
    void gravar(int acao, const stTempoDirecaoRegra& regra);
    // A save the service refused or never answered: the editor again with what was typed.
    void naoGravada(uint32_t id, uint16_t ticket, int resultado);

    Ui::frmCadGrupoTDParametros* ui;
    cliConf* conf;
    QList<stTempoDirecaoRegra> regras;
    QStringList nomesRegras;
    TelaCarregando* telaCarregando;
    gravacoesLista* gravacoes;
    // What each save in flight sent, with its acao, by its ticket.
    QHash<uint16_t, QPair<int, stTempoDirecaoRegra>> edicoes;
};

#endif
