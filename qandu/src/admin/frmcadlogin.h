#ifndef FRMCADLOGIN_H
#define FRMCADLOGIN_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Operator login register.
class frmCadLogin : public QDialog
{
    Q_OBJECT

public:
    frmCadLogin(QWidget* parent, cliConf* conf);
    ~frmCadLogin() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void showCadGruposVeiculos();

    // requests
    void inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void getLogins(QObject* solicitante);
    void getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid);
    void associarLoginVeiculos(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstVeioid);
    void atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void excluirLogin(QObject* solicitante, uint32_t logoid);
    void getVeiculosGerenciadora(QObject* solicitante);
    void carregarFilhosGruposVeiculos(QObject* solicitande, uint32_t grupoId, uint32_t index, uint32_t selecionados);
    void carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid);
    void carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid);
    void associarGruposVeiculosLogin(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstGrupos);

public slots:
    // answers
    void getLoginsOk(uint16_t nrTicket);
    void getAssociacaoLoginVeiculoOk(uint16_t nrTicket, uint32_t logoid);
    void carregarFilhosGruposVeiculosOk(uint16_t nrTicket, QList<QStringList> lstRetorno, uint32_t index,
                                        uint32_t selecionados);
    void carregarGrupoVeiculosLoginOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t nrTicket, QList<QStringList> lstRetorno);

private:
    cliConf* conf;
};

#endif
