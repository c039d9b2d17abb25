#ifndef FRMCADGRUPOCOMANDO_H
#define FRMCADGRUPOCOMANDO_H

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class cliConf;
class sFrameEventoItem;

// Command group register: the groups the service keeps, each a name and a list of actions
// edited as rule rows, saved, deleted and applied to a vehicle.
class frmCadGrupoComando : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoComando(QWidget* parent, cliConf* conf);
    ~frmCadGrupoComando() override;

    // The action rows, top to bottom.
    QList<sFrameEventoItem*> itensAcao() const;

    QLabel* lblGrupoComando = nullptr;
    QListWidget* lstwGrupoComando = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnFechar = nullptr;
    QComboBox* cboVeiculos = nullptr;
    QPushButton* btnAplicar = nullptr;
    QFrame* fraGrupoComando = nullptr;
    QLineEdit* ledNome = nullptr;
    QCheckBox* chkInicioOperacao = nullptr;
    QScrollArea* scrAcoes = nullptr;
    QFrame* fraAcoes = nullptr;
    QVBoxLayout* layoutAcoes = nullptr;

signals:
    // requests
    void inserirGrupoComando(QObject* solicitante, uint32_t grcooid, QString grconome, QString grcoconfiguracao);
    void getGrupoComando(QObject* solicitante, uint32_t grcooid);
    void excluirGrupoComando(QObject* solicitante, uint32_t grcooid);
    void aplicarGrupoComando(QObject* solicitante, uint32_t veioid, uint32_t grcooid);
    void getAcaoEmbarcada(QObject* solicitante);

public slots:
    void show();
    // Name, vehicles and rows cleared; the group list stays.
    void limpar();
    // answers
    void inserirGrupoComandoOk(uint16_t nrTicket, uint32_t oid);
    void getGrupoComandoOk(uint16_t nrTicket);

    void itemSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void carregarItemAcao(QString configuracao);
    void adicionarItemAcao(QString eveacao);
    void adicionarItemAcao();
    void removerItemAcao(QWidget* w);
    void btnAdicionar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnAplicar_clicked();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // The action area as wide as its widest row and as high as its first rows.
    void ajustarAreaAcoes();
    // Rows being built from the new-group model.
    bool carregandoModelo = false;
    bool meu(uint16_t nrTicket);
    void removerItensAcao();
    void preencherItens(sFrameEventoItem* linha);
    // The entry's group id; 0 for an unsaved one.
    static uint32_t idDe(const QListWidgetItem* item);
    // Information box naming the missing group choice.
    void semGrupo();
    bool confirmar(const QString& texto);
    // The edit on show ends: its save, if any, no longer holds Salvar.
    void terminarEdicao();
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    void grupoExcluido(const QString& tipo, uint32_t id);

    cliConf* conf;
    // The stored group's name as the cache gave it; empty for a new group.
    QString nomeDado;
    // The group each save in flight names (0 for a new one), by its ticket.
    QHash<uint16_t, uint32_t> salvamentos;
    // List reloads asked after a save of another group than the one on show: they keep
    // the form as it is.
    QSet<uint16_t> recargasMantendo;
    // The save of the edit on show while unanswered; -1 without one.
    int ticketEdicao = -1;
    QString dicaSalvar;
};

#endif
