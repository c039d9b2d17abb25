#ifndef FRMCADEVENTOABSTRACT_H
#define FRMCADEVENTOABSTRACT_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QFrame;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class cliConf;
class sFrameEventoItem;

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

    // The condition or action rows, in item order.
    QList<sFrameEventoItem*> linhasEvento() const;
    QList<sFrameEventoItem*> linhasAcao() const;
    // The conditions text of the rows.
    QString montarDescricaoEvento() const;
    // Equipment type of the family's rules and vehicles: 1 generic, 4 Dlv.
    uint8_t getTipoEquipamento() const { return tipoEquipamento; }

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
    // Run at the end of limpar().
    virtual void aoLimpar() {}
    // Check of an interactive condition add; shows its own box when it refuses.
    virtual bool podeAdicionarEvento() = 0;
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

    // Catalogue rows of the type letters for the family's mask, in the order given.
    QList<QStringList> catalogo(const char* letras) const;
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

private:
    void montarJanela();
    sFrameEventoItem* novaLinha(QFrame* pai, QVBoxLayout* lista, int tipo, const QList<QStringList>& tipos,
                                const QList<int>& fora);
    void modoEdicao();
    // A row that would write an empty word or an item without its operand.
    bool itemIncompleto() const;
    uint32_t eveoidAtual() const;

    uint8_t tipoEquipamento;
    // The rule taken by editar(); a rebuilt list cannot change it.
    uint32_t eveoidEditado = 0;
};

#endif
