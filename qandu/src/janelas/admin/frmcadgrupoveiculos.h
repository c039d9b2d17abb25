#ifndef FRMCADGRUPOVEICULOS_H
#define FRMCADGRUPOVEICULOS_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "admin/listapares.h"
#include "ui_dlgCadGrupoVeiculos.h"
#include "widgets/detalhependente.h"

class cliConf;

// Vehicle group register: the groups of the account and the vehicles of the current one.
// Everything lives at the service and is loaded again on request.
class frmCadGrupoVeiculos : public QDialog, private Ui::dlgCadGrupoVeiculos
{
    Q_OBJECT

public:
    frmCadGrupoVeiculos(QWidget* parent, cliConf* conf);
    ~frmCadGrupoVeiculos() override;

    // Kept for the main window's log-off: the window keeps its lists.
    void limpar();

public slots:
    // Opens the window when the operator may see vehicle groups (view bit 29).
    void show();

    // answers
    void carregarGrupoVeiculosOk(uint16_t nrTicket, QList<QStringList> lstGruposVeiculos);
    void carregarVeiculosGruposVeiculosOk(uint16_t nrTicket, QList<QStringList> lstVeiculosGruposVeiculos);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t nrTicket,
                                                      QList<QStringList> lstVeiculosGruposVeiculosSelecionados);
    void checkloginsOk(uint32_t tipo_msg);
    // A refused load of the group's vehicles ends that load, as does one the link gave up on;
    // the group's own controls stay unavailable.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void pedidoSemResposta(uint16_t nrTicket, uint16_t nrComando);

signals:
    // requests
    void inserirGrupoVeiculos(QObject* solicitante, QString nome, uint64_t clioid);
    void atualizarGrupoVeiculos(QObject* solicitante, QString nome, uint64_t groupId);
    void excluirGrupoVeiculos(QObject* solicitante, uint32_t grupoId);
    void checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupoId);
    void carregarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId);
    void carregarVeiculosGruposVeiculosSelecionados(QObject* solicitante, uint32_t grupoId);
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t clioid);
    void associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId, QList<uint32_t> lstVeioid);
    void showCadLogin();

private slots:
    void on_btnAdicionarGrupo_clicked();
    void on_btnEditarGrupo_clicked();
    void on_btnExcluirGrupo_clicked();
    void on_btnFechar_clicked();
    void on_tabListaGrupos_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_btnAddVeiculoGrupo_clicked();
    void on_btnRemoveVeiculoGrupo_clicked();
    void on_btnAtualizar_clicked();
    void on_btnVincular_clicked();
    void on_btnFiltrarVeiculos_clicked();
    void on_btnLimparFiltroVeiculos_clicked();
    void on_btnFiltrarVeiculosGrupo_clicked();
    void on_btnLimparFiltroVeiculoGrupo_clicked();
    void on_veiculosfiltro_returnPressed();
    void on_veiculosGrupofiltro_returnPressed();
    void enableButton();
    void disableButton();

private:
    bool meu(uint16_t nrTicket);
    bool perguntar(const QString& texto);
    void aviso(const QString& texto);
    bool lerNome(const QString& inicial, QString* nome);
    void recarregarGrupos();
    void encherVeiculos(QListWidget* lista, listapares::Pares& pares, const QList<QStringList>& linhas);
    // The controls disabled while a group's vehicles load.
    QList<QWidget*> controlesCarga() const;
    // The controls come back once both vehicle lists of the group on show have come.
    void verificarCarga();
    void ajustarAtualizar();
    // The answer to that request will not come (refused or given up): the group's own
    // controls stay unavailable until it is picked again.
    void terminarEspera(uint16_t nrComando, uint16_t nrTicket);

    cliConf* conf;
    listapares::Pares veiculosDisponiveis;
    listapares::Pares veiculosVinculados;
    // The group that "Excluir" asked about; 0 when no question is pending.
    uint32_t grupoExcluir = 0;
    // The vehicles available to the group on show and those linked to it, asked when it
    // became current.
    detalhePendente detalheDisponiveis;
    detalhePendente detalheVinculados;
    // Atualizar waits for the link sent for the group on show.
    bool atualizarAguardando = false;
    QString dicaAtualizar;
};

#endif
