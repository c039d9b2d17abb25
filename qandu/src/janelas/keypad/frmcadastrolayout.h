#ifndef FRMCADASTROLAYOUT_H
#define FRMCADASTROLAYOUT_H

#include <QDialog>
#include <QPointer>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

#include "widgets/detalhependente.h"
#include "widgets/esperagravacao.h"

class cliConf;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// What the keypad layout registers share: the list of stored layouts (id under the user
// role, 0 for an entry not yet stored), the vehicle box headed by "Selecione...", the
// requester test of answers, the detail request awaited for the current entry, the save and
// delete of an entry waited for by record, and the question and notice boxes.
class frmCadastroLayout : public QDialog
{
    Q_OBJECT

public:
    frmCadastroLayout(QWidget* parent, cliConf* conf);
    ~frmCadastroLayout() override;

    QListWidget* getLista() const { return lista; }
    QComboBox* getVeiculos() const { return cmbVeiculos; }
    QWidget* getEditor() const { return editor; }

protected:
    // True when the ticket's request was made by this window.
    bool meuPedido(uint16_t ticket);
    // The view bit; without it the refusal box is shown and false returned.
    bool permitido(int bit) const;
    bool loginAdministrador() const;

    // An entry as a question names it and the action after the question acts on it:
    // taken before the question, since answers may rebuild the list while it is open.
    struct Entrada
    {
        uint32_t id = 0;
        QString nome;
    };

    // Empties the list and appends one entry per layout, none current.
    void preencherLista(const QList<uint32_t>& oids, const QStringList& textos);
    // Appends an entry not yet stored and makes it current.
    void adicionarNovo(const QString& texto);
    static uint32_t idDe(const QListWidgetItem* item);
    uint32_t idAtual() const;
    // The current entry; false with none.
    bool entradaAtual(Entrada* entrada) const;
    // Removes the entry of this id when the list still holds it; of the entries not yet
    // stored (id 0), the current one, else the last.
    void removerEntrada(uint32_t id);

    // "Selecione..." without data, then one entry per (plate, vehicle id).
    void preencherVeiculos(const QList<QPair<QString, QVariant>>& veiculos);
    // The chosen vehicle's id; 0 with "Selecione..." or nothing chosen.
    uint32_t veiculoEscolhido() const;

    // A detail request for the current entry, emitted by emitir: the editor and what waits
    // with it stay disabled until its answer.
    template <class F> void pedirDetalhe(uint32_t id, F&& emitir)
    {
        detalhe.bloquear(QList<QWidget*>{editor} + aguardamDetalhe);
        detalhe.pedir(id, std::forward<F>(emitir));
    }
    // True for the answer to this window's last detail request while its entry is still
    // current; the editor is enabled again then.
    bool detalheDoAtual(uint16_t ticket);
    // No answer awaited: the editor is usable.
    void liberarEditor();
    // True while the current entry's details are awaited.
    bool aguardandoDetalhe() const { return detalhe.pendente(); }

    // The kind of record the register writes, and its Salvar: while a save of the current
    // entry is unanswered Salvar waits (and says why); a delete of the kind the service
    // accepts, from this window or another, takes the entry out of the list.
    void vigiarGravacoes(const QString& tipo, QPushButton* salvar);
    // A save of the current entry is unanswered: a second one sends nothing.
    bool salvando() const;
    // Sends the save of entry id through emitir, registered by record; the ticket, -1 when
    // none went out.
    template <class F> int enviarGravacao(uint32_t id, F&& emitir)
    {
        const int ticket = gravacao::enviar(conf, this, tipoGravacao, id, std::forward<F>(emitir));
        aplicarEsperaGravacao();
        return ticket;
    }
    // Sends the delete of entry e through emitir. A stored entry leaves the list once the
    // service accepts it; one not stored yet (id 0) leaves at once.
    template <class F> void excluirEntrada(const Entrada& e, F&& emitir)
    {
        gravacao::excluir(conf, this, tipoGravacao, e.id, std::forward<F>(emitir));
        if (e.id == 0)
            removerEntrada(0);
    }
    // Whether Salvar is usable apart from a save in flight (the details it waits for).
    virtual bool salvarLivre() const { return !aguardandoDetalhe(); }
    // Salvar follows the wait for the current entry's save.
    void aplicarEsperaGravacao();

    // A push button of the window with an icon of the resources.
    QPushButton* novoBotao(const QString& texto, const char* icone);

    // Question box titled with the window's title, "&Sim" the default; true on "&Sim".
    bool perguntar(const QString& texto, const QString& nao);
    bool perguntar(const QString& texto);
    void informar(const QString& texto);
    // The current entry, once the operator confirmed the removal the question names;
    // false otherwise.
    bool exclusaoConfirmada(Entrada* entrada);
    // The current entry and the chosen vehicle, once both are chosen and the embark
    // question (its text ending in fim) is confirmed; false otherwise, with the notice when
    // either is missing.
    bool embarqueConfirmado(const QString& fim, Entrada* entrada, uint32_t* veioid);
    // "Nome inválido!" titled "Erro"; the focus goes to the name box.
    void nomeInvalido(QLineEdit* nome);

    cliConf* conf;
    QListWidget* lista = nullptr;
    QComboBox* cmbVeiculos = nullptr;
    QWidget* editor = nullptr;
    // Besides the editor, what waits for the current entry's details too (Salvar).
    QList<QWidget*> aguardamDetalhe;

private:
    detalhePendente detalhe;
    QString tipoGravacao;
    QPointer<QPushButton> salvarGravacao;
    // Salvar's own tooltip while the wait's replaces it.
    QString dicaSalvar;
    bool salvarAguardando = false;
};

#endif
