#ifndef FRMCADGRUPOVEICULOS_H
#define FRMCADGRUPOVEICULOS_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Vehicle group register.
class frmCadGrupoVeiculos : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoVeiculos(QWidget* parent, cliConf* conf);
    ~frmCadGrupoVeiculos() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void showCadLogin();

    // requests
    void inserirGrupoVeiculos(QObject* solicitante, QString nome, uint64_t clioid);
    void atualizarGrupoVeiculos(QObject* solicitante, QString nome, uint64_t grupoId);
    void checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupoId);
    void excluirGrupoVeiculos(QObject* solicitante, uint32_t grupoId);
    void associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId, QList<uint32_t> lstVeioid);
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t clioid);
    void carregarVeiculosGruposVeiculos(QObject* solicitande, uint32_t grupoId);
    void carregarVeiculosGruposVeiculosSelecionados(QObject* solicitande, uint32_t grupoId);

public slots:
    // answers
    void carregarGrupoVeiculosOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarVeiculosGruposVeiculosOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void checkloginsOk(uint32_t valueReturn);

private:
    cliConf* conf;
};

#endif
