#ifndef FRMCADEVENTOABSTRACT_H
#define FRMCADEVENTOABSTRACT_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <initializer_list>

#include "widgets/embarqueaguarde.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class cliConf;
class esperaGravacao;
class sFrameEventoItemAbstract;

// What the alert-rule registers share: the window, the condition and action rows with the
// texts written from them, the rule list read from the cache, the browsing, new-rule and
// editing modes, and the vehicles moved in and out of the selected rule. Each family says
// which item kinds its rows offer, its limits and which requests it sends.
class frmCadEventoAbstract : public QDialog
{
    Q_OBJECT

public:
    frmCadEventoAbstract(QWidget* parent, cliConf* conf, uint8_t tipoEquipamento, const char* classe);
    ~frmCadEventoAbstract() override;

    QString classe;
    cliConf* conf;
    bool editando = false;
    QString timezoneEvento;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnVeiFora2Dentro = nullptr;
    QPushButton* btnVeiDentro2Fora = nullptr;
    QPushButton* btnAtualizar = nullptr;
    QListWidget* lstEventos = nullptr;
    QListWidget* lstVeiculosFora = nullptr;
    QListWidget* lstVeiculosDentro = nullptr;
    QLabel* lblListaEventos = nullptr;
    QLabel* lblVeiculosFora = nullptr;
    QLabel* lblVeiculosDentro = nullptr;
    QLabel* lblEventos = nullptr;
    QLabel* lblAcoes = nullptr;
    QScrollArea* scrEventos = nullptr;
    QScrollArea* scrAcoes = nullptr;
    QVBoxLayout* layPrincipal = nullptr;
    QVBoxLayout* layLista = nullptr;
    QVBoxLayout* layBotoes = nullptr;
    QVBoxLayout* layVeiculosFora = nullptr;
    QVBoxLayout* layBotoesVeiculos = nullptr;
    QVBoxLayout* layVeiculosDentro = nullptr;
    QVBoxLayout* layEventos = nullptr;
    QVBoxLayout* layAcoes = nullptr;
    QHBoxLayout* layCadastro = nullptr;
    QHBoxLayout* layAssociacao = nullptr;
    QFrame* frameAssociacao = nullptr;
    QFrame* frameEventos = nullptr;
    QFrame* frameAcoes = nullptr;
    QFrame* linha1 = nullptr;
    QFrame* linha2 = nullptr;

    // Wait window of the registers that wait for the links answer after an association.
    EmbarqueAguarde janelaAguarde;

    // The condition or action rows, in item order.
    QList<sFrameEventoItemAbstract*> linhasEvento() const;
    QList<sFrameEventoItemAbstract*> linhasAcao() const;
    // The conditions text of the rows.
    QString montarDescricaoEvento() const;
    // True while the conditions text is shorter than 512 characters.
    bool validarTamanhoDescricao() const;
    // Family code of the rules and vehicles: 1 generic, 2 Qb900, 4 Dlv, 7 to 10 product lines.
    uint8_t getTipoEquipamento() const { return tipoEquipamento; }
    // The rule taken by editar(), 0 outside an edit.
    uint32_t getEveoidEditado() const { return eveoidEditado; }
    // Longest wait for the links answer after an association (60 s unless changed).
    void setTempoMaximoAguarde(int ms) { temporizadorAguarde.setInterval(ms); }

public slots:
    // Hides QWidget::show: asks for the registers and the rules; the window appears with the
    // links answer.
    void show();
    // Back to browsing: no rows, the list and the vehicle panel enabled.
    void limpar();
    void adicionarItemEvento(QString eveevento = QString());
    void adicionarItemAcao(QString eveacao = QString());
    void removerItemEvento(QWidget* w);
    void removerItemAcao(QWidget* w);

private slots:
    void fechar();
    void adicionar();
    void editar();
    void salvar();
    void excluir();
    void veiFora2dentro();
    void veiDentro2fora();
    void associarEvento_veiculos();
    void carregaEventos();
    void eventoSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    // A save, delete or association of a rule answered, refused or given up.
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    // A rule deleted at the service leaves the list and any edit of it.
    void regraExcluida(const QString& tipo, uint32_t id);
    // A record the rows offer (a Wrp8 layout, an embedded action or its Qb900 layout, a
    // command group) deleted at the service is offered in them no more.
    void opcaoExcluida(const QString& tipo, uint32_t id);
    // Salvar waits while a save of the rule in the editor is unanswered.
    void avaliarSalvar();

protected:
    // Family differences.
    // Requests sent when the window opens (the rules and the links last).
    virtual void pedirAbertura() = 0;
    // The rules and then the links.
    virtual void pedirRegras() = 0;
    virtual void pedirInserir(const QString& evento, const QString& acao) = 0;
    virtual void pedirAtualizar(uint32_t eveoid, const QString& evento, const QString& acao) = 0;
    virtual void pedirExcluir(uint32_t eveoid) = 0;
    virtual void pedirAssociacao(uint32_t eveoid, const QList<uint32_t>& veiculos) = 0;
    // Run after the association was sent.
    virtual void aposAssociar() {}
    // Run after a delete or a cancel went back to browsing.
    virtual void aposExcluir() {}
    // Run at the end of limpar().
    virtual void aoLimpar() {}
    // Check of a condition add; shows its own box when it refuses. Rows loaded from a stored
    // rule are checked only when limitarCarregadas() holds.
    virtual bool podeAdicionarEvento() = 0;
    virtual bool limitarCarregadas() const { return false; }
    // Check of any action add; refuses silently.
    virtual bool podeAdicionarAcao() const { return true; }
    // First check of a save; shows its own box when it refuses.
    virtual bool podeSalvar() = 0;
    // The actions text; false when a value check failed (its boxes already shown).
    virtual bool montarAcoes(QString* acao) = 0;
    // Kind entries of the rows (id, description, type, mask): catalogue rows of the family.
    virtual QList<QStringList> tiposCondicao() = 0;
    virtual QList<QStringList> tiposAcao() = 0;
    // Codes never offered in the action rows.
    virtual QList<int> codigosForaDaAcao() const = 0;
    // Codes never offered in the condition rows.
    virtual QList<int> codigosForaDaCondicao() const { return {219}; }
    // Entries before the catalogue in an action row (id, description, type letter code).
    virtual QList<QStringList> entradasIniciaisAcao() const;
    // A new row of the family's row class.
    virtual sFrameEventoItemAbstract* criarLinha(QFrame* pai, int tipo);
    // Run once a condition row was added, or removed.
    virtual void aposAdicionarEvento(sFrameEventoItemAbstract*) {}
    virtual void aposRemoverEvento() {}
    // The administrator login hides the vehicle panel.
    virtual bool ocultarAssociacaoAdministrador() const { return true; }

    // Catalogue rows of the type letters for an equipment mask (0: the family code), in the
    // order given.
    QList<QStringList> catalogo(const char* letras, uint8_t mascara = 0) const;
    // The 512-character limit on adding a condition and on saving, with their boxes.
    bool podeAdicionarPorTamanho();
    bool podeSalvarPorTamanho();
    // The actions text, after the minimum values of 528 and 515 were checked (one box per
    // offending row): (failed, text).
    QPair<bool, QString> montarAcaoComMinimos();
    // The wait window: opened modally until fecharJanelaAguarde, the time limit or limpar.
    void abrirJanelaAguarde();
    void fecharJanelaAguarde();
    // A refusal of one of the codes for a request of this window ends the wait.
    void recusaEncerraEspera(uint16_t comando, uint16_t ticket, std::initializer_list<uint16_t> codigos);
    // The actions text of the rows, with no check.
    QString montarAcoesSemVerificar() const;
    // Links answer: the list rebuilt, browsing, shown. False when the ticket is not this
    // register's request.
    bool receberAssociacao(uint16_t nrTicket);
    // True when the ticket is a request of this window.
    bool ticketProprio(uint16_t nrTicket) const;
    // A text in the translation context of the family's class.
    QString traduzir(const char* texto) const;
    void caixaCritica(const QString& texto);
    void caixaInformacao(const QString& texto);
    // Question box with "&Sim" (default) and "&Não"; true for "&Sim".
    bool perguntar(const QString& texto);

private:
    void montarJanela();
    void ligarGravacoes();
    sFrameEventoItemAbstract* novaLinha(QFrame* pai, QVBoxLayout* lista, int tipo, const QList<QStringList>& tipos,
                                        const QList<int>& fora);
    // Stored items of the edited rule that no row could show; saving asks before dropping them.
    bool confirmarItensPerdidos();
    void modoEdicao();
    // A row that would write an empty word or an item without its operand.
    bool itemIncompleto() const;
    // A Wrp8 macro condition whose layout lists no macro, or none chosen.
    bool macroWrp8Ausente() const;
    uint32_t eveoidAtual() const;

    uint8_t tipoEquipamento;
    // The rule taken by editar(); a rebuilt list cannot change it.
    uint32_t eveoidEditado = 0;
    QStringList itensPerdidos;
    QTimer temporizadorAguarde;
    // A new rule or an edit is open (from adicionar or editar to limpar).
    bool editorAberto = false;
    // The save sent from the open editor, -1 when none is unanswered.
    int ticketSalvar = -1;
    // Writes sent by this window and not answered yet: saves, deletes, and the vehicles
    // sent for each association.
    QSet<uint16_t> gravacoesProprias;
    QSet<uint16_t> exclusoesProprias;
    QHash<uint16_t, QList<uint32_t>> veiculosEnviados;
    // "A&tualizar" waits while the vehicles of the current rule are being saved.
    esperaGravacao* esperaVeiculos = nullptr;
};

#endif
