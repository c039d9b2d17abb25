#ifndef FRMNOTIFICACAOVORLAK_H
#define FRMNOTIFICACAOVORLAK_H

#include <QDialog>
#include <QString>
#include <cstdint>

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

private:
    cliConf* conf;
};

#endif
