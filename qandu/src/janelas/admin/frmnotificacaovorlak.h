#ifndef FRMNOTIFICACAOVORLAK_H
#define FRMNOTIFICACAOVORLAK_H

#include <QDialog>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVector>
#include <climits>
#include <cstdint>

#include "core/notificacaovorlak.h"

class cliConf;
class tcpClient;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class Ui_frmNotificacaoVorlak;

// One tab of the notices window: the pending notices (kind 0), grouped by type code, or
// the history query (kind 1).
class FrameNotificacaoVorlak : public QFrame
{
    Q_OBJECT

public:
    enum Tipo { Pendentes = 0, Historico = 1 };

    FrameNotificacaoVorlak(QWidget* pagina, cliConf* conf, int tipo);
    ~FrameNotificacaoVorlak() override;

    QTreeWidget* getTree() const { return treeNotificacao; }
    // The width each column's rows and title ask for (what fitting it to its contents gives).
    int larguraAjustada(int coluna) const;

signals:
    void getNotificacaoVorlak(QObject* solicitante, QString dtIni, QString dtFim, QString placa);
    void concluirNotificacoes(QObject* solicitante, uint32_t id);

public slots:
    void insereNotificacaoVorlak(notificacaoVorlak notificacao);
    void insereNotificacoesVorlak(QList<notificacaoVorlak> notificacoes);
    // True when a row was removed.
    bool removeNotificacaoVorlak(notificacaoVorlak notificacao);
    // A notice of a search's answer: the history takes only those of its last search.
    void notificacaoDaConsulta(uint16_t nrTicket, const notificacaoVorlak& notificacao);
    void clearNotificacoes();
    // Sets the history dates back to the last day; does not show the frame.
    void show();

protected:
    // Columns left to fit while the tree was hidden are fitted before it shows.
    void showEvent(QShowEvent* event) override;
    // A new font or style measures every row again.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void concluirTodasNotificacoes();
    void concluirNotificao();
    void treeNotificacao_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void getNotificacaoVorlak();

private:
    void inserirNotificacao(const notificacaoVorlak& notificacao, bool redimensionar);
    // Every column set to the width its rows and title ask for: by the counts when
    // `pelasMedidas` and every row is counted, else as resizeColumnToContents sets it.
    void redimensionarColunas(bool pelasMedidas);
    // After a change: while the tree shows, at once, and growing only (a notice came) or
    // narrowing only (one left); else when the tree next shows.
    void pedirRedimensionamento(bool crescer);
    // The widths the rows ask for are kept per column as a count of rows by width, so
    // that a notice that comes or leaves measures only its own row and its group's.
    // A row's width in one column (-1: every column) counted in (delta 1) or out (-1).
    void contarLinha(const QModelIndex& linha, int nivel, int delta, int coluna = -1);
    // The notices of a group, as it opens (1) or closes (-1): a closed group's rows are
    // not fitted.
    void contarFilhos(QTreeWidgetItem* grupo, int delta);
    // Every row measured again, a slice of rows per pass of the event loop; the columns
    // take the widths once the last is measured.
    void contarTudo();
    void fatiaMedidas();
    // Whether the row (j: the notice's place, -1 the group's own row) of group g is in
    // the counts: all are but those a recount has not reached yet.
    bool contada(int g, int j) const { return g < grupoMedido || (g == grupoMedido && j < linhaMedida); }
    QModelIndex indiceGrupo(QTreeWidgetItem* grupo) const;
    // No row and no count left; the columns keep their widths.
    void esvaziar();
    // Before a notice comes or goes: notices that follow one another closely are painted
    // together.
    void aposMudanca();
    // The rows, the header and the scroll bars stop painting (true) or paint again.
    void reterPintura(bool reter);
    // The width a column asks of one cell, as the tree measures it when fitting.
    int larguraDoIndice(const QModelIndex& indice, int nivel, int coluna) const;
    int larguraTitulo(int coluna) const;
    void concluirGrupo(QTreeWidgetItem* grupo);
    static QString traduzir(const QString& texto);
    static QString textoTotal(int quantidade);

    QTreeWidget* treeNotificacao = nullptr;
    cliConf* conf = nullptr;
    int tipo = Pendentes;
    QPushButton* btnConcluirTodos = nullptr;
    QPushButton* btnConcluir = nullptr;
    QDateTimeEdit* dtInicio = nullptr;
    QDateTimeEdit* dtFim = nullptr;
    QLineEdit* edtPlaca = nullptr;
    QPushButton* btnPesquisar = nullptr;
    // Per column: rows by the width they ask for; a recount under way stands before the
    // row `linhaMedida` of group `grupoMedido` (the group's own row at -1).
    QVector<QMap<int, int>> medidas;
    int grupoMedido = INT_MAX;
    int linhaMedida = -1;
    QTimer* timerMedidas = nullptr;
    QTimer* timerPintura = nullptr;
    // The tree's parts do not paint until the paint timer ends.
    bool pinturaRetida = false;
    // The width each column was last fitted to; valid while `ajusteValido`.
    QVector<int> ajuste;
    bool ajusteValido = false;
    // The columns wait for the tree to show to be fitted.
    bool colunasPendentes = false;
    // Ticket of the history's last search; -1 when none is awaited.
    int ticketConsulta = -1;
};

// Monitoring-centre notices: the pending ones, kept current by the service, and the history.
class frmNotificacaoVorlak : public QDialog
{
    Q_OBJECT

public:
    frmNotificacaoVorlak(QWidget* parent, cliConf* conf, tcpClient* conexao);
    ~frmNotificacaoVorlak() override;

    // Back to the state of a window never used.
    void limpar();

    FrameNotificacaoVorlak* getFrameNotificacoes() const { return frameNotificacoes; }
    FrameNotificacaoVorlak* getFrameHistorico() const { return frameHistorico; }

signals:
    // +1, a list's size, or 4294967295 (minus one) for a removed row.
    void atualizarNotificacoes(uint32_t cont);
    // Requests of the two tabs, the tab as requester.
    void getNotificacaoVorlak(QObject* solicitante, QString dtIni, QString dtFim, QString placa);
    void concluirNotificacoes(QObject* solicitante, uint32_t id);

public slots:
    void clearNotificacoes();
    void show();

    // answers
    void insereNotificacaoVorlak(notificacaoVorlak notificacao);
    void insereNotificacoesVorlak(QList<notificacaoVorlak> notificacoes);
    void removeNotificacaoVorlak(notificacaoVorlak notificacao);
    void getNotificacaoVorlakOk(uint16_t nrTicket, notificacaoVorlak notificacao);

protected:
    // The main window's action shows the window as a plain widget: the history is reset here.
    void showEvent(QShowEvent* event) override;

private slots:
    void on_pushOk_clicked();

private:
    void reiniciarHistorico();

    Ui_frmNotificacaoVorlak* ui = nullptr;
    FrameNotificacaoVorlak* frameNotificacoes = nullptr;
    FrameNotificacaoVorlak* frameHistorico = nullptr;
};

#endif
