#ifndef FRMCONFIG_H
#define FRMCONFIG_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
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

    // requests
    void getConfTempoExp(QObject* solicitante);
    void setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    void setPermissaoEspecial(QObject* solicitante, uint64_t logpermissao_especial);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);
    void getPerfilRestricao(QObject* solicitante);
    void getIpsRestricao(QObject* solicitante, uint32_t peroid);
    void getLoginsRestricao(QObject* solicitante, uint32_t peroid);
    void insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil,
                                       QList<QString> listaIps);
    void setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin);
    void removePerfilRestricao(QObject* solicitante, uint32_t peroid);

public slots:
    int exec() override;

    // answers
    void getConfTempoExpOk(uint16_t nrTicket, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    void getPerfilRestricaoOk(int16_t nrTicket, QList<QStringList> linhas);
    void getIpsRestricaoOk(int16_t nrTicket, QList<QStringList> linhas);
    void getLoginsRestricaoOk(int16_t nrTicket, QList<QStringList> linhas);

private:
    cliConf* conf;
    QApplication* app;
    frmMain* principal;
    QTimeEdit* tmeUpdateGoogle;
    QCheckBox* chkKeepAlive;
    QCheckBox* chkEnviarLogConexao;
};

#endif
