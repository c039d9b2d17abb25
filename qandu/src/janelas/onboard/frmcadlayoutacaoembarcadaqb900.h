#ifndef FRMCADLAYOUTACAOEMBARCADAQB900_H
#define FRMCADLAYOUTACAOEMBARCADAQB900_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui_dlgCadLayoutAcaoEmbarcadaQb900.h"
#include "widgets/detalhependente.h"

class cliConf;
class gravacoesLista;
class QValidator;

// Qb900 embedded action layouts: named sets of actions, saved on the service and
// embarked on one vehicle.
class frmCadLayoutAcaoEmbarcadaQb900 : public QDialog, private Ui::dlgCadLayoutAcaoEmbarcadaQb900
{
    Q_OBJECT

public:
    frmCadLayoutAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf);
    ~frmCadLayoutAcaoEmbarcadaQb900() override;

    // Empties the lists, the name and the vehicle combo.
    void limpar();

    QListWidget* getListaLayouts() const { return lstwLayouts; }
    QListWidget* getListaAcoes() const { return lstwAcoes; }
    QListWidget* getListaAcoesEmbarcadas() const { return lstwAcoesEmbarcadas; }
    QComboBox* getComboVeiculos() const { return cmbVeiculos; }
    QLineEdit* getCampoNome() const { return ledtNome; }
    uint32_t getLaemoidSelecionado() const { return laemoidSelecionado; }

signals:
    // requests
    void getAcaoEmbarcadaQb900(QObject* solicitante);
    void desembarcarLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t veioid);
    void embarcarLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t veioid, uint32_t laemoid);
    void insLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t laemoid, QString laemnome, QString aemoids);
    void excluirLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t laemoid);
    void getLayoutAcaoEmbarcadaQb900(QObject* solicitante);
    void getLayoutAcaoEmbarcadaDetalheQb900(QObject* solicitante, uint32_t laemoid);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);

public slots:
    void show();
    // answers
    void getAcaoEmbarcadaQb900Ok(uint16_t nrTicket);
    void getLayoutAcaoEmbarcadaQb900Ok(uint16_t nrTicket);
    void getLayoutAcaoEmbarcadaDetalheQb900Ok(uint16_t nrTicket);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);
    // An accepted delete takes its layout out of the cache; the list is shown again from it.
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);

private slots:
    void on_lstwLayouts_currentRowChanged(int currentRow);
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSalvar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnAdicionarAcao_clicked();
    void on_btnRemoverAcao_clicked();

private:
    // Shows the stored layouts; the layout being edited stays current, with its edit.
    void carregarLayouts();
    // Salvar waits for the layout's actions and while its save is unanswered or not listed again.
    void atualizarSalvar();
    void carregarAcoesEmbarcadas();
    void carregarAcoes();
    void carregarVeiculos();
    static QValidator* novoValidadorNome(QObject* pai);
    bool minhaResposta(uint16_t nrTicket) const;
    void informar(const QString& texto);
    bool perguntar(const QString& texto);
    // Moves the selected items of one list to the other.
    static void moverSelecionados(QListWidget* origem, QListWidget* destino);

    cliConf* conf;
    uint32_t laemoidSelecionado = 0;
    // The stored layout's name as the list gave it; empty for a new layout.
    QString nomeDado;
    // The actions of the current layout, asked of the service.
    detalhePendente detalhe;
    // The layout each delete in flight names, by its ticket.
    QHash<uint16_t, uint32_t> exclusoes;
    // Saves and deletes in flight, by layout.
    gravacoesLista* gravacoes;
    // The name each save in flight sent, by its ticket.
    QHash<uint16_t, QString> salvamentos;
    // A new layout the service took: the next list shows it current by this name.
    QString novoAceito;
};

#endif
