#ifndef FRMNOTIFICACAOVORLAK_H
#define FRMNOTIFICACAOVORLAK_H

#include <QDialog>
#include <QFrame>
#include <QList>
#include <QString>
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

signals:
    void getNotificacaoVorlak(QObject* solicitante, QString dtIni, QString dtFim, QString placa);
    void concluirNotificacoes(QObject* solicitante, uint32_t id);

public slots:
    void insereNotificacaoVorlak(notificacaoVorlak notificacao);
    void insereNotificacoesVorlak(QList<notificacaoVorlak> notificacoes);
    // True when a row was removed.
    bool removeNotificacaoVorlak(notificacaoVorlak notificacao);
    void clearNotificacoes();
    // Sets the history dates back to the last day; does not show the frame.
    void show();

protected:
    // Columns left to fit while the tree was hidden are fitted before it shows.
    void showEvent(QShowEvent* event) override;

private slots:
    void concluirTodasNotificacoes();
    void concluirNotificao();
    void treeNotificacao_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void getNotificacaoVorlak();

private:
    void inserirNotificacao(const notificacaoVorlak& notificacao, bool redimensionar);
    void redimensionarColunas();
    // Column fitting after a change: at once when visible and `imediato`, at the end of
    // the event loop's pass when visible, or when the tree next shows.
    void pedirRedimensionamento(bool imediato);
    void redimensionarPendentes();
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
    QTimer* timerColunas = nullptr;
    bool colunasPendentes = false;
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
    void getNotificacaoVorlakOk(notificacaoVorlak notificacao);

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
