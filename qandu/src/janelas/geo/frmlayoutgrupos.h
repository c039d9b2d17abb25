#ifndef FRMLAYOUTGRUPOS_H
#define FRMLAYOUTGRUPOS_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "admin/permissoes.h"
#include "widgets/detalhependente.h"

class cliConf;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolBox;

// What tells one group-layout register from the other: object names, texts, the view
// bit and which vehicles may carry a layout.
struct DefLayoutGrupos
{
    const char* contexto;        // the window's messages
    const char* contextoForm;    // the form's texts
    const char* titulo;
    const char* icone;
    int bit;
    permissoes::Recusa recusa;
    const char* objLayouts;
    const char* rotuloLayouts;
    const char* prefixoLista;    // list of group 5t+p+1: prefix, t+1, "_0", p+1
    const char* objToolbox[3];
    const char* objAdicionarItem;
    const char* objCopiar;
    const char* objExcluirItens;
    const char* textoAdicionarItem;
    const char* textoCopiar;
    const char* textoExcluirItens;
    const char* objVeiculos;
    bool semClasses107e108;      // vehicles of these equipment classes are not offered
    bool traduzirNomes;          // page titles through the reference-point type translation
    bool limparHabilitaAbas;     // limpar enables the tabs (else the layout list)
    const char* erroNomes;
    bool erroNomesTraduzido;
    const char* salvarVazio;
    const char* tituloEscolha;
    const char* perguntaCopia;   // %1 the member's name, %2 the group holding it
    const char* perguntaEmbarque;   // %1 the layout, %2 the plate
    const char* notaEmbarque;       // for vehicles of model 15 or 18
    const char* perguntaDesembarque;   // %1 the plate
    const char* tipoGravacao;    // kind of the layouts' saves and deletes
    const char* tipoMembro;      // kind of the members, whose accepted deletes drop them
    const char* tipoGrupoMembros;   // kind of the member groups Copiar offers
};

// A register of layouts that place members (Ymr areas, reference points) into 15
// numbered groups shown on three tabs of five pages: browse, build, edit, pick members,
// copy them from the service's member groups, save, delete, embark on one vehicle.
class frmLayoutGrupos : public QDialog
{
    Q_OBJECT

public:
    static constexpr int GRUPOS = 15;

    frmLayoutGrupos(QWidget* parent, cliConf* conf, const DefLayoutGrupos& def);
    ~frmLayoutGrupos() override;

    // Tabs and pages back to the first, group lists disabled and empty.
    void limpar();
    QListWidget* listaGrupo(int grupo) const { return listas.value(grupo - 1); }
    // The group whose page is on screen, 1..15.
    int grupoNaTela() const;
    bool isEditando() const { return editando; }
    bool isNovo() const { return novo; }

protected:
    // Requests of the concrete window.
    virtual void pedirAbertura() = 0;
    virtual void pedirLayouts() = 0;
    virtual void pedirDetalhe(uint32_t id) = 0;
    virtual void pedirExclusao(uint32_t id) = 0;
    virtual void pedirMembrosGrupo(uint32_t grupo) = 0;
    virtual void enviar(uint32_t id, const QString& nome, const QList<uint32_t>& membros,
                        const QList<uint16_t>& grupos) = 0;
    virtual void enviarEmbarque(uint32_t veioid, uint32_t id) = 0;
    virtual void enviarDesembarque(uint32_t veioid) = 0;
    // The cached candidates for the pick list, in cache order.
    virtual void candidatos(QStringList* nomes, QList<uint32_t>* ids) = 0;

    QString tt(const char* texto) const;
    bool meuPedido(uint16_t ticket) const;

    void abrir();
    void receberNomes(uint16_t ticket, const QStringList& nomes);
    void receberLayouts(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids);
    void receberDetalhe(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids,
                        const QList<uint16_t>& grupos);
    void receberGrupos(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes);
    void receberMembros(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes);

    void layoutAtualMudou(int linha);
    void adicionarLayout();
    void editarLayout();
    void excluirOuCancelar();
    void salvarLayout();
    void adicionarItens();
    void copiarDeGrupos();
    void excluirItens();
    void embarcarLayout();
    void desembarcarLayout();

    bool existe(uint32_t id) const;
    int grupoDe(uint32_t id) const;
    void retirar(uint32_t id);

    cliConf* conf;
    const DefLayoutGrupos& def;
    QListWidget* lstwLayouts = nullptr;
    QLineEdit* edtNome = nullptr;
    QTabWidget* tabWidget = nullptr;
    QToolBox* toolboxes[3] = {};
    QList<QListWidget*> listas;
    QComboBox* cmbVeiculos = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnAdicionarItem = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnExcluirItens = nullptr;
    QPushButton* btnEmbarcar = nullptr;
    QPushButton* btnDesembarcar = nullptr;
    bool editando = false;
    bool novo = false;
    QList<uint32_t> idsGrupos;
    QStringList nomesGrupos;

private:
    // Asks the entries of layout id; while editing, the editor waits for them.
    void pedirEntradas(uint32_t id);
    // The layout whose entries the lists show: the current row's, none for a new one.
    uint32_t idMostrado() const;
    // No answer of the entries or of Copiar awaited any more.
    void esquecerPedidos();
    void habilitarEdicao(bool editar);
    // Browse mode with the flags cleared, the lists emptied and the first pages shown.
    void voltarNavegacao();
    void acrescentar(QListWidget* lista, const QString& texto, uint32_t id);
    // A new edit (Adicionar, Editar) or its end: what was asked for the one before is dropped.
    void novaSessao();
    // The save of this window's edit ended; the edit stays unless the service accepted it.
    void gravacaoTerminada(uint16_t ticket, int resultado);
    // The editor while its save is unanswered: nothing changes what was sent.
    void travarEdicao(bool travar);
    // Copied members in arrival order; one already in a group waits for its question,
    // asked after the receive pass.
    void aplicarCopias();
    void perguntarCopia(int geracaoPedida);
    // A save of the edit on screen is unanswered.
    bool salvandoEdicao() const;
    // A member deleted at the service leaves the lists and the pick list.
    void membroExcluido(uint32_t id);
    // A layout deleted at the service leaves the list, and its edit ends.
    void layoutExcluido(uint32_t id);

    // The entries of the layout shown, asked of the service.
    detalhePendente entradas;
    // Member groups asked by Copiar while editing this layout, by ticket, with the group
    // page on screen when the copy was confirmed; answers to others are dropped.
    QHash<int, int> copiasPedidas;
    struct Copia
    {
        int alvo;
        QList<uint32_t> ids;
        QStringList nomes;
        int proximo;
    };
    QList<Copia> copiasRecebidas;
    bool perguntaAgendada = false;
    // Counts the edits: what was asked in one is dropped in the next.
    int geracao = 0;
    // The layout being edited (0 for a new one), whatever row the list shows.
    uint32_t idEdicao = 0;
    // The unanswered saves of this window by ticket, with the edit each was sent from.
    QHash<int, int> gravacoesEmCurso;
    bool travada = false;
    QString dicaSalvar;
    QSet<uint32_t> membrosExcluidos;
};

#endif
