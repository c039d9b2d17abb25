#ifndef FRMCADLOGIN_H
#define FRMCADLOGIN_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "admin/listapares.h"
#include "ui_dlgCadLogin.h"
#include "widgets/detalhependente.h"

class cliConf;
class frmCadLoginDetalhe;
class QTreeWidget;
class QTreeWidgetItem;

// Operator login register: the logins, and for the login on show the vehicles and the
// vehicle groups it may see.
class frmCadLogin : public QDialog, public Ui::dlgCadLogin
{
    Q_OBJECT

public:
    frmCadLogin(QWidget* parent, cliConf* conf);
    ~frmCadLogin() override;

    // Resets the login and vehicle part.
    void limpar();

public slots:
    // Opens the window when the operator may see logins (view bit 0) or assign vehicles (24).
    void show();

    // answers
    void getLoginsOk(uint16_t nrTicket);
    void getAssociacaoLoginVeiculoOk(uint16_t nrTicket, uint32_t logoid);
    void carregarGrupoVeiculosLoginOk(uint16_t nrTicket, QList<QStringList> lstGruposVeiculosLogin);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t nrTicket, QList<QStringList> lstGruposVeiculosLogin);
    void carregarFilhosGruposVeiculosOk(uint16_t nrTicket, QList<QStringList> lstVeiculosGruposVeiculosSelecionados,
                                        uint32_t index, uint32_t selecionados);
    // A refused load of this window's groups ends that load, as does one the link gave up on.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void pedidoSemResposta(uint16_t nrTicket, uint16_t nrComando);

    void inserirLoginEmit(const QString& login, const QString& nome, const QString& email, const QString& senha,
                          uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLoginEmit(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                            uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void reenable_btnAtualizar();
    // A record the service deleted: a vehicle group leaves both trees and what Atualizar sends.
    void registroExcluido(const QString& tipo, uint32_t id);

signals:
    // requests
    void getLogins(QObject* solicitante);
    void getVeiculosGerenciadora(QObject* solicitante);
    void getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid);
    void inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void excluirLogin(QObject* solicitante, uint32_t logoid);
    void associarLoginVeiculos(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstVeioid);
    void carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid);
    void carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid);
    void carregarFilhosGruposVeiculos(QObject* solicitante, uint32_t grupoId, uint32_t index, uint32_t selecionados);
    void associarGruposVeiculosLogin(QObject* solicitante, uint32_t grupoId, QList<uint32_t> lstVeioid);
    void showCadGruposVeiculos();

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_lstwLogins_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_btnSelecionar_clicked();
    void on_btnDesselecionar_clicked();
    void on_btnAtualizar_clicked();
    void on_btnFiltrarVeicNaoPerm_clicked();
    void on_btnFiltroLimparVeicNaoPerm_clicked();
    void on_btnFiltrarVeicPerm_clicked();
    void on_btnFiltroLimparVeicPerm_clicked();
    void on_btnFechar_clicked();
    void on_btnGrpSelecionar_clicked();
    void on_btnGrpDesselecionar_clicked();
    void on_btnAddGrupo_clicked();
    void on_btnGrpFiltrarVeicNaoPerm_clicked();
    void on_btnFiltroLimparGrpVeicNaoPerm_clicked();
    void on_btnGrpFiltrarVeicPerm_clicked();
    void on_btnFiltroLimparGrpVeicPerm_clicked();

private:
    bool meu(uint16_t nrTicket);
    bool podeDirecionar() const;
    // The login id of the current entry; 0 without one.
    uint32_t loginAtual() const;
    void carregarLogins();
    void ajustarBtnAtualizar();
    void desabilitarCampos();
    void habilitarCampos();
    // A group tree (1: the permitted one) filled anew from a group answer.
    void encherArvore(bool selecionados, const QList<QStringList>& linhas);
    // Asks the vehicles of each group of a tree; only these answers fill it.
    void pedirFilhos(bool selecionados, const listapares::Pares& pares);
    // The controls come back once no group answer of the login on show is awaited.
    void verificarCarga();
    // A list of the login on show was refused or lost.
    bool cargaPerdida() const;
    // The answer to that request will not come (refused or given up).
    void terminarEspera(uint16_t nrComando, uint16_t nrTicket);
    // The vehicle lists take input while their answer has come and no group load runs.
    void ajustarListasVeiculos();
    void filtrarVeiculos(QLineEdit* texto, QListWidget* lista);
    void moverGrupo(QTreeWidget* de, QTreeWidget* para, listapares::Pares& paresDe, listapares::Pares& paresPara);
    void filtrarGrupos(QLineEdit* texto, QTreeWidget* arvore);
    void limparFiltroGrupos(QLineEdit* texto, QTreeWidget* arvore, const listapares::Pares& pares,
                            uint32_t selecionados);

    cliConf* conf;
    frmCadLoginDetalhe* frmDetalhe = nullptr;
    listapares::Pares listaVeicNaoPerm;
    listapares::Pares listaVeicPerm;
    listapares::Pares listaGrpVeicNaoPerm;
    listapares::Pares listaGrpVeicPerm;
    // The answers awaited for the login on show: its vehicles and both group lists.
    detalhePendente detalheVeiculos;
    detalhePendente detalheGrupos;
    detalhePendente detalheGruposPermitidos;
    // Group vehicle requests of the trees as they are now, by ticket: the tree (true for the
    // permitted one) and the group.
    struct PedidoFilhos
    {
        bool selecionados = false;
        uint32_t grupo = 0;
    };
    QHash<uint16_t, PedidoFilhos> filhosPendentes;
    // Login whose vehicles the lists hold and whose permitted groups the right tree holds.
    uint32_t logoidVeiculos = 0;
    uint32_t logoidGrupos = 0;
    bool carregandoGrupos = false;
    bool atualizando = false;   // the two seconds after "Atualizar"
};

#endif
