#ifndef FRMEMBARQUEMULTIPLOSMOTORISTAS_H
#define FRMEMBARQUEMULTIPLOSMOTORISTAS_H

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/dadoscliente.h"
#include "core/dadosveiculo.h"

class cliConf;
class TelaCarregando;
class QTableWidget;

namespace Ui {
class frmEmbarqueMultiplosMotoristas;
}

// Bulk embarking of drivers: the complete driver list of each chosen vehicle is sent,
// adding to, replacing or removing from what the vehicle holds.
class frmEmbarqueMultiplosMotoristas : public QDialog
{
    Q_OBJECT

public:
    frmEmbarqueMultiplosMotoristas(QWidget* parent, cliConf* conf);
    ~frmEmbarqueMultiplosMotoristas() override;

    // Tables, filters and combos emptied; pending embarks and the last batch kept.
    void limpar();
    // Appends a result text of the service to the list of results.
    void adicionarResultado(const QString& resultado);
    const QStringList& getResultados() const { return resultados; }
    // Day the hiring periods count back from; the current date while none is set.
    void setDataReferencia(const QDate& data) { dataReferencia = data; }

    // The vehicles whose equipment takes a driver list, in their order.
    static QList<dadosVeiculo> veiculosCompativeis(const QList<dadosVeiculo>& veiculos);

signals:
    // requests
    void getMotoristas(QObject* solicitante);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, QList<uint32_t> lstIds);
    void desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid);

    void recuperaRelatorioMotoristasEmbarcados(uint32_t veioid);

public slots:
    void show();
    // Ends the wait when the refused request was this window's.
    void closeLoadScreen(QObject* solicitante);
    // answers
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> infoMotoristas);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t nrComando, uint16_t nrTicket, uint32_t tipo);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private slots:
    void on_cbCliente_activated(int index);
    void on_btnPesquisar_clicked();
    void on_tbwMotoristas_clicked(const QModelIndex& index);
    void on_cbPlaca_activated(int index);
    void on_btnEmbarcarAdicionando_clicked();
    void on_btnEmbarcarSubistituindo_clicked();
    void on_btnDesembarcarMotoristaSel_clicked();
    void on_btnDesembarcarTodos_clicked();
    void on_btnLimpar_clicked();
    void on_frmEmbarqueMultiplosMotoristas_finished(int result);

private:
    void on_btn_relatorio_clicked();

    void prepararTabelas();
    // The first showing grows the window to its tables' columns, within the screen.
    void tamanhoDeAbertura();
    void preencherMotoristas(const QList<QStringList>& motoristas);
    void preencherVeiculos(const QList<dadosVeiculo>& veiculos);
    void preencherPlacas(const QList<dadosVeiculo>& veiculos);
    QList<QStringList> motoristasDoCliente(uint32_t clioid) const;
    QList<dadosVeiculo> veiculosDoCliente(uint32_t clioid) const;
    QList<QStringList> aplicarFiltros(const QList<QStringList>& motoristas) const;
    dadosVeiculo veiculoPorId(uint32_t veioid) const;
    void selecionarCliente(uint32_t clioid);
    uint32_t clienteAtual() const;
    static QList<uint32_t> idsSelecionados(const QTableWidget* tabela, int coluna);
    void limparResultado();
    bool embarqueJaEnviado(QList<uint32_t> veiculos, QList<uint32_t> motoristas, int tipo) const;
    // What a confirmed batch does to one vehicle's driver list.
    enum class Mudanca { Adicionar, Remover, Substituir, RemoverTodos };
    // Queues the change on each vehicle; a vehicle's changes go out one at a time.
    void enfileirar(const QList<uint32_t>& veiculos, Mudanca mudanca, const QList<uint32_t>& motoristas);
    // Sends the vehicle's next change once nothing of it is in flight: built on the list the
    // service holds, as its last accepted write left it or as asked again.
    void avancar(uint32_t veioid);
    // A write or an embarked-driver request of a vehicle ended.
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    // A driver the service deleted is offered and sent no more.
    void motoristaExcluido(const QString& tipo, uint32_t id);
    bool confirmar(const QString& texto);
    QDate hoje() const;

    Ui::frmEmbarqueMultiplosMotoristas* ui;
    cliConf* conf;
    QList<QStringList> listaMotoristas;
    QList<dadosCliente> listaClientes;
    QList<dadosVeiculo> listaVeiculos;
    // The changes of a vehicle waiting their turn; the list the service holds, when known
    // from the answer or the accepted write just before.
    struct Operacao
    {
        Mudanca mudanca = Mudanca::Adicionar;
        QList<uint32_t> motoristas;
    };
    struct FilaVeiculo
    {
        QList<Operacao> operacoes;
        int consulta = -1;
        bool baseConhecida = false;
        QList<uint32_t> base;
    };
    QHash<uint32_t, FilaVeiculo> filas;
    // Embarked-driver requests of the queues, by ticket: the vehicle.
    QHash<uint16_t, uint32_t> consultas;
    // Lists sent by 180 (181: empty), by ticket, until answered; the answers whose kind
    // says the list was not taken whole.
    QHash<uint16_t, QList<uint32_t>> enviados;
    QSet<uint16_t> naoAplicados;
    QSet<uint32_t> motoristasExcluidos;
    QList<uint32_t> ultimosVeiculos;
    QList<uint32_t> ultimosMotoristas;
    int ultimoTipo = NENHUM;
    TelaCarregando* telaCarregando = nullptr;
    QStringList resultados;
    // Success, not-removed and failure lines of the result, translated at the first answer.
    QStringList linhasDoResultado;
    QDate dataReferencia;
    bool tamanhoAjustado = false;
    // Vehicle rows whose texts are all black since the last result reset; else only the
    // rows marked as failed since then differ.
    bool placasPretas = false;
    QList<int> linhasFalha;

    static constexpr int NENHUM = 999;
};

#endif
