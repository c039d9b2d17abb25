#ifndef FRMCADGRUPOFERIADO_H
#define FRMCADGRUPOFERIADO_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <cstdint>

#include "core/stferiado.h"

namespace Ui {
class frmCadGrupoFeriado;
}
class cliConf;
class gravacoesLista;

// Holiday tables of the customer, refilled from the cache at every holidays answer; each
// change is one request, shown after the service confirmed it and the tables came again.
class frmCadGrupoFeriado : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoFeriado(QWidget* parent, cliConf* conf);
    ~frmCadGrupoFeriado() override;

    // The list keeps its last refill across logins.
    void limpar() {}

signals:
    void getGruposFeriados(QObject* solicitante);
    void getFeriados(QObject* solicitante);
    void insereAtualizaGrupoFeriado(QObject* solicitante, int acao, int id, QString nome, QList<stFeriado>* feriados);
    void closeChild(int r);

public slots:
    void show();
    void getFeriadosOK(uint16_t ticket);
    void insereAtualizaGrupoFeriadoOK(uint16_t nrTicket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_twGrupos_doubleClicked(QModelIndex index);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void carregarGrupos();
    void abrirTabela(bool editar);
    // Runs the editor on the table (acao 1 new, 2 edited) and sends what it saved; with
    // feriados, the editor shows them instead of the cached ones.
    void editarTabela(int acao, int id, const QString& nome, const QList<stFeriado>* feriados);
    void atualizarBotoes();
    // A save the service refused or never answered: the editor again with what was typed.
    void naoGravada(uint32_t id, uint16_t ticket, int resultado);

    Ui::frmCadGrupoFeriado* ui;
    cliConf* conf;
    QMap<int, QString> grupos;
    gravacoesLista* gravacoes;
    // What each save in flight sent, by its ticket.
    struct Edicao
    {
        int acao = 0;
        int id = 0;
        QString nome;
        QList<stFeriado> feriados;
    };
    QHash<uint16_t, Edicao> edicoes;
};

#endif
