#ifndef FRMLOG_H
#define FRMLOG_H

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui_dlgLog.h"

class cliConf;
class tcpClient;
class QAction;

// Server log reports: the filters of one log kind, sent as an HTML report request on
// a temporary report connection.
class frmLog : public QDialog, private Ui::dlgLog
{
    Q_OBJECT

public:
    frmLog(QWidget* parent, cliConf* conf);
    ~frmLog() override;

    // Back to the state of a window never used.
    void limpar();
    uint32_t getReloid() const { return reloid; }
    QString getStrV() const { return strV; }
    QStringList getValores() const { return strlValores; }

signals:
    void getLogins(QObject* solicitante);
    void getAcaoEmbarcadaQb900(QObject* solicitante);
    void report(QObject* solicitante);

public slots:
    void mostrar(QAction* act);
    void getLoginsOk(uint16_t ticket);
    void getAcaoEmbarcadaQb900Ok(uint16_t ticket);
    void reportOk(uint16_t ticket, tcpClient* tcpcTemp);
    void on_btnOk_clicked();
    void reject() override;

private:
    // One confirmed request: its kind and filters as they were at Ok, kept until its
    // connection is handed over. Each has a requester of its own, so a later request
    // neither changes nor drops it.
    struct PedidoLog
    {
        uint32_t reloid = 0;
        QString strV;
        QStringList valores;
        uint8_t reltipo = 0;
        bool entregue = false;   // its connection came (or it was dropped then)
        bool cancelado = false;  // the dialog closed before its connection came
    };

    bool meuPedido(uint16_t ticket);
    QObject* requisitante();
    void limparFiltros();
    void carregarFormatos();
    void iniciarDatas();
    void carregarVeiculos();
    void solicitarRelatorio(const QString& strV, const QStringList& strlValores, uint8_t reltipo);

    cliConf* conf;
    uint32_t reloid = 0;
    QString strV;
    QStringList strlValores;
    uint8_t reltipo = 0;
    QHash<QObject*, PedidoLog> pedidos;
    // The request the dialog as shown has confirmed; none after a new opening.
    QObject* pedidoMostrado = nullptr;
};

#endif
