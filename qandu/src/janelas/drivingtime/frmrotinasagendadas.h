#ifndef FRMROTINASAGENDADAS_H
#define FRMROTINASAGENDADAS_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/strotinaagendada.h"

namespace Ui {
class frmRotinasAgendadas;
}
class cliConf;
class QTableWidgetItem;
class gravacoesLista;

// Monthly driving-time report routines: every list answer rebuilds the table; each change
// is one request, confirmed by the service and followed by a new list request.
class frmRotinasAgendadas : public QDialog
{
    Q_OBJECT

public:
    frmRotinasAgendadas(QWidget* parent, cliConf* conf);
    ~frmRotinasAgendadas() override;

    // The list keeps its content across logins; every opening asks again.
    void limpar() {}

    // A new routine as the editor first shows it: Monday to Friday 08:48, Saturday 00:00,
    // Sunday the rest day, no day of the month chosen.
    static stRotinaAgendada novaRotina();

signals:
    void getGrupoMotoristas(QObject* solicitante);
    void getGruposFeriados(QObject* solicitante);
    void inserirAtualizaRotinaAgendada(QObject* solicitante, int acao, stRotinaAgendada* rotina);
    void getRotinasAgendadasTD(QObject* solicitante);
    void killChild(int r);

public slots:
    void show();
    void getRotinasAgendadasTDok(uint16_t ticket, QList<stRotinaAgendada>* lista);
    void insereAtualizaRotinaAgendadaOK(uint16_t ticket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_twRotinas_itemDoubleClicked(QTableWidgetItem* item);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void carregarTabela();
    // The routine of the current row; false without one.
    bool rotinaAtual(stRotinaAgendada* rotina) const;
    // Runs the editor on the routine; true when it ended accepted.
    bool editar(stRotinaAgendada* rotina);
    // Sends the routine the editor saved (acao 1 new, 2 edited) and keeps it by ticket.
    void gravar(int acao, const stRotinaAgendada& rotina);
    void atualizarBotoes();
    // A save the service refused or never answered: the editor again with what was typed.
    void naoGravada(uint32_t id, uint16_t ticket, int resultado);

    cliConf* conf;
    Ui::frmRotinasAgendadas* ui;
    QList<stRotinaAgendada> listaRotinas;
    gravacoesLista* gravacoes;
    // What each save in flight sent, with its acao, by its ticket.
    QHash<uint16_t, QPair<int, stRotinaAgendada>> edicoes;
};

#endif
