#ifndef FRMCADGRUPOMEMBROS_H
#define FRMCADGRUPOMEMBROS_H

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
class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QValidator;
class QVBoxLayout;

// Names made only of ASCII letters, digits, blanks and ! ? * . ( ) - _.
QValidator* validadorNomeGrupo(QObject* pai);

// What tells one register of member groups from the other: texts, object names, the
// view bit and its refusal.
struct DefCadGrupo
{
    const char* contexto;        // translation of the messages
    const char* contextoForm;    // translation of the window's own texts
    const char* titulo;
    const char* icone;
    int bit;
    permissoes::Recusa recusa;
    const char* objLista;
    const char* objFora;
    const char* objDentro;
    const char* rotuloLista;
    const char* rotuloFora;
    const char* rotuloDentro;
    const char* textoExcluir;    // caption of the delete button
    const char* textoNovo;       // name of a group added and not yet stored
    const char* nomeInvalido;
    const char* semMembros;
    const char* maximo;          // before the number
    const char* espacoMaximo;    // untranslated text between it and the number
    const char* remova;          // after the line break
    const char* perguntaExclusao;
    const char* tipoGravacao;    // kind of the groups' saves and deletes
    const char* tipoMembro;      // kind of the members, whose accepted deletes drop them
};

// A register of named groups of up to 800 members kept by the service: the group list,
// the name, the members and the other candidates side by side, add, delete and save.
// The concrete windows send the requests and add their embark controls.
class frmCadGrupoMembros : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MAXIMO_MEMBROS = 800;

    frmCadGrupoMembros(QWidget* parent, cliConf* conf, const DefCadGrupo& def);
    ~frmCadGrupoMembros() override;

protected:
    struct Candidato
    {
        uint32_t id;
        QString nome;
        QString descricao;
    };

    // Requests of the concrete window.
    virtual void pedirMembros(uint32_t id) = 0;
    virtual void pedirExclusao(uint32_t id) = 0;
    virtual void enviar(uint32_t id, const QString& nome, const QList<uint32_t>& membros) = 0;
    // The cached candidates, in cache order.
    virtual QList<Candidato> candidatos() = 0;
    // After the name of a selected group was shown.
    virtual void grupoMostrado(QListWidgetItem*) {}

    QString tt(const char* texto) const;
    bool meuPedido(uint16_t ticket) const;
    // True for the answer to the last members request while its group is still current;
    // the member lists and Salvar are usable again then.
    bool membrosDoAtual(uint16_t ticket);
    bool permitido() const;
    void limparListas();
    // The groups of a list answer (text, id under the user role) in place of the stored ones;
    // groups not stored yet stay, and so does the group being edited. The new items, in
    // answer order.
    QList<QListWidgetItem*> substituirGrupos(const QList<uint32_t>& ids, const QStringList& nomes);
    // The service stored the save of ticket (a new group under novoId); true when that group
    // is the one on screen, whose edit ends then.
    bool salvamentoAceito(uint16_t ticket, uint32_t novoId);
    // Both lists refilled from the cache with the answer's members in the in list.
    void aplicarMembros(const QList<uint32_t>& membros);
    void adicionarGrupo();
    void excluirGrupo();
    void salvar();
    void moverSelecionados(QListWidget* de, QListWidget* para);
    void carregarFora();
    static uint32_t idDe(const QListWidgetItem* item);

    cliConf* conf;
    const DefCadGrupo& def;
    QVBoxLayout* principal = nullptr;
    QVBoxLayout* colunaBotoes = nullptr;
    QHBoxLayout* linhaNome = nullptr;
    QListWidget* lstGrupos = nullptr;
    QListWidget* lstFora = nullptr;
    QListWidget* lstDentro = nullptr;
    QLineEdit* ledtNome = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnSair = nullptr;
    QPushButton* btnAdi = nullptr;
    QPushButton* btnExc = nullptr;
    QPushButton* btnSalvar = nullptr;

private:
    struct Salvamento
    {
        uint32_t id;
        int serie;   // of a group not stored yet
    };
    void selecionado(QListWidgetItem* atual);
    static int serieDe(const QListWidgetItem* item);
    static bool eh(const QListWidgetItem* item, const Salvamento& s);
    // A save of the group (id, or the unsaved one of serie) is unanswered.
    bool salvando(uint32_t id, int serie) const;
    // Salvar waits while the save of the group on screen is unanswered.
    void atualizarSalvar();
    void grupoExcluido(uint32_t id);
    void membroExcluido(uint32_t id);
    // Members of the last answer that neither list could show.
    int naoExibidos = 0;
    // The current group's members asked of the service; until they come the member lists
    // and Salvar wait.
    detalhePendente membrosPendentes;
    // The stored group's name as the list gave it; empty for a group not yet stored.
    QString nomeDado;
    // Unanswered saves by ticket.
    QHash<int, Salvamento> salvamentos;
    int proximaSerie = 0;
    bool salvarEsperando = false;
    QString dicaSalvar;
    // Members deleted at the service, never offered again.
    QSet<uint32_t> membrosExcluidos;
};

#endif
