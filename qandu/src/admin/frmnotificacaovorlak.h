#ifndef FRMNOTIFICACAOVORLAK_H
#define FRMNOTIFICACAOVORLAK_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/notificacaovorlak.h"

class cliConf;
class tcpClient;

// Monitoring-centre notices.
class frmNotificacaoVorlak : public QDialog
{
    Q_OBJECT

public:
    frmNotificacaoVorlak(QWidget* parent, cliConf* conf, tcpClient* principal);
    ~frmNotificacaoVorlak() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void atualizarNotificacoes(uint32_t cont);

public slots:
    void clearNotificacoes();

    // answers
    void insereNotificacaoVorlak(notificacaoVorlak notificacao);
    void insereNotificacoesVorlak(QList<notificacaoVorlak> notificacoes);
    void removeNotificacaoVorlak(notificacaoVorlak notificacao);
    void getNotificacaoVorlakOk(notificacaoVorlak notificacao);

private:
    cliConf* conf;
};

#endif
