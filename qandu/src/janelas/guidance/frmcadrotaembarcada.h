#ifndef FRMCADROTAEMBARCADA_H
#define FRMCADROTAEMBARCADA_H

#include <QByteArray>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <cstdint>

#include "core/dadosrotas.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class cliConf;

// Routes embedded in onboard equipment: list, inclusion, deletion, drawing of the path on
// the route-drawing service and embarking on vehicles. Saved routes are never edited.
class frmCadRotaEmbarcada : public QDialog
{
    Q_OBJECT

public:
    frmCadRotaEmbarcada(QWidget* parent, cliConf* conf);
    ~frmCadRotaEmbarcada() override;

    // Back to the state of a window never used.
    void limpar();

    // Longest name that the service's 512-byte field holds with its terminating zero.
    static constexpr int TAMANHO_MAXIMO_NOME = 511;
    // True when the service's 8-bit encoding of route names holds every character of nome;
    // otherwise shows the box that names the others, titled titulo.
    static bool nomeRotaCodificavel(QWidget* pai, const QString& titulo, const QString& nome);

signals:
    // requests
    void getRotasEmbarcadas(QObject* solicitante, uint32_t idRota);
    void delRotasEmbarcadas(QObject* solicitante, uint32_t idRota);
    void setRotasEmbarcadas(QObject* solicitante, uint32_t idRota, char* rtenome, uint32_t rtetolerancia,
                            uint8_t rtereacao, uint8_t rtedisponivel);
    void embarcarRota(QObject* solicitante, uint32_t oid, QList<uint32_t> lstVeioid);
    void desembarcarRota(QObject* solicitante, uint32_t oid, QList<uint32_t> lstVeioid);

    // answers
    void embarqueOK();

public slots:
    void exibir();

    // answers
    // Only the answer to the last list request fills the list, in place of what it held.
    void getRotasEmbarcadasOk(uint16_t nrTicket, QList<DadosRotas>* ltDadosCmd);
    void delRotasEmbarcadasOk(uint32_t& retCmd);
    void embarcarRotaOk(uint32_t& retCmd);
    void desembarcarRotaOk(uint32_t& retCmd);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnSalvar_clicked();
    void on_btnExcluir_clicked();
    void on_btnAbrirMapa_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnFechar_clicked();
    void on_lstwLayoutsCadRotaEmbarcada_clicked(const QModelIndex& index);
    void on_edtNome_textChanged(const QString& arg1);

private:
    void informarDepois(const QString& titulo, const QString& texto);
    void montarForm();
    void montaGridRotasEmbarcadas();
    void exibirRotasEmbarcadas();
    void desabilitaObjetos();
    void habilitaObjetos();
    void limpaObjetos(bool flg);
    bool ConsisteObjetos();
    bool ValidaNomeRota(const QString& nome);
    void TratarReacao(uint8_t& reacao) const;
    void MontarReacao(uint8_t reacao);
    bool AtualizaBD(bool AssociaMapa);
    void CarregaDadosMapa(DadosMapa& DadosMP, int linha);
    void ChamadaMapa();
    // The row shown as a click shows it.
    void mostrarLinha(int linha);
    // The one visible selected row; otherwise the "Selecione uma Rota!" box and -1.
    int linhaEscolhida();
    // Rows whose name holds the text stay visible (see the inclusion flag); hidden rows
    // leave the selection.
    void filtrar(const QString& texto);
    QString celula(int linha, int coluna) const;
    int linhaAtual() const;
    QString nomeSimplificado() const;
    // The listed route's name as the service sent it.
    QByteArray nomeListado(int linha) const;
    // A write of a route ended; the service deleted a route.
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    void rotaExcluida(const QString& tipo, uint32_t id);
    // Opens the drawing of the listed route of that name (once the list asked is in).
    void desenharRota(const QString& nome);

    cliConf* conf;
    bool inclusao = false;
    // A drawing window is being opened or runs.
    bool mapaEmUso = false;
    // The route the drawing window was opened for: what marking it available sends.
    struct RotaListada
    {
        uint32_t rtoid = 0;
        QByteArray nome;
        uint32_t tolerancia = 0;
        uint8_t reacao = 0;
    };
    RotaListada rotaMapa;
    QList<int> linhasSelecionadas;
    // Ticket of the last list request; -1 when none is awaited.
    int ticketLista = -1;
    // A new route as typed, until the service answers its save.
    struct Inclusao
    {
        QString nome;
        QString tolerancia;
        uint8_t reacao = 0;
    };
    QHash<uint16_t, Inclusao> inclusoes;
    // The route whose drawing opens once the list in flight is in.
    QString desenharDepois;

    QLineEdit* edtNome = nullptr;
    QTableWidget* lstwLayoutsCadRotaEmbarcada = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnAbrirMapa = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnEmbarcar = nullptr;
    QLineEdit* edtCadNome = nullptr;
    QLineEdit* lineEditTolerancia = nullptr;
    QCheckBox* checkBoxBloqueio = nullptr;
    QCheckBox* checkBoxSirene = nullptr;
    QCheckBox* checkBoxBuzzer = nullptr;
    QCheckBox* checkBoxAlerta = nullptr;
};

#endif
