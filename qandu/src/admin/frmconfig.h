#ifndef FRMCONFIG_H
#define FRMCONFIG_H

#include <QDialog>
#include <QTime>

class QApplication;
class QCheckBox;
class QTimeEdit;
class cliConf;
class frmMain;

// The configuration dialog: connection, look, sounds, globe viewer and keep-alive.
class frmConfig : public QDialog
{
    Q_OBJECT

public:
    frmConfig(QWidget* parent, cliConf* conf, QApplication* app, frmMain* principal, cliConf* confPrincipal);
    ~frmConfig() override;

    void limpar();
    // Refresh interval of the globe viewer's link.
    QTime getTempoUpdateGoogle() const;
    void setTempoUpdateGoogle(const QTime& tempo);
    bool getKeepAlive() const;
    void setKeepAlive(bool ligado);
    bool getEnviarLogConexao() const;
    void setEnviarLogConexao(bool enviar);
    QCheckBox* getCaixaKeepAlive() const { return chkKeepAlive; }

signals:
    void signalExibirEscolhaReiniciarQanduIdioma(char origem);
    void signalProxyAlterado();
    void ajustarTamColunas(bool ajustar);
    void ajustarTamLinhas(bool ajustar);
    void repintarTabela();
    void signalEnviarUserConfigs();
    void keepCLicked(bool checked);

public slots:
    int exec() override;

private:
    cliConf* conf;
    QApplication* app;
    frmMain* principal;
    QTimeEdit* tmeUpdateGoogle;
    QCheckBox* chkKeepAlive;
    QCheckBox* chkEnviarLogConexao;
};

#endif
