#ifndef FRMCADLAYOUTMACROKX71_H
#define FRMCADLAYOUTMACROKX71_H

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/dadoslayoutkx71.h"
#include "core/dadoslayoutkx71menu.h"
#include "core/dadosmacrokx71.h"
#include "keypad/frmcadastrolayout.h"
#include "ui_dlgCadLayoutMacroKx71.h"

class cliConf;
class QPushButton;

// Kx71 macro layouts: the list of layouts with their lock, embark and save, and the
// emulated keypad on which the menu tree of the shown layout is walked and built. The
// layout being edited lives in the cache; every keypad edit is written there at once, and
// the layout answers other windows ask for leave it alone while it is edited.
class frmCadLayoutMacroKx71 : public frmCadastroLayout, private Ui::dlgCadLayoutMacroKx71
{
    Q_OBJECT

public:
    frmCadLayoutMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadLayoutMacroKx71() override;

    uint32_t getLtkxoidAtual() const { return ltkxoidAtual; }
    uint32_t getMtkxoidAtual() const { return mtkxoidatual; }
    int getProfundidade() const { return lstmtkx.size(); }

signals:
    // requests
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void insLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void delLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void blockLayoutKx71(QObject* solicitante, uint32_t ltkxoid, uint8_t estado);
    void getLayoutKx71(QObject* solicitante);
    void getDetalheLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void embarcarLayoutKx71(QObject* solicitante, uint32_t veioid, uint32_t ltkxoid);
    void desembarcarLayoutKx71(QObject* solicitante, uint32_t veioid);

public slots:
    void show();
    // Back to the state of a window never used (the edited layout's id is kept).
    void limpar();
    // answers
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);
    void insLayoutKx71Ok(uint16_t nrTicket, uint32_t ltkxoid);
    void blockLayoutKx71Ok(uint16_t nrTicket);
    void getLayoutKx71Ok(uint16_t nrTicket);
    void getDetalheLayoutKx71Ok(uint16_t nrTicket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnSalvar_clicked();
    void on_btnExcluir_clicked();
    void on_btnCancelar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnbloquearedicao_clicked();
    void on_lstwLayoutMacroKx71_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);

    // keypad
    void on_btnF0_clicked() { selecionaMacro(0); }
    void on_btnF1_clicked() { selecionaMacro(1); }
    void on_btnF2_clicked() { selecionaMacro(2); }
    void on_btnF3_clicked() { selecionaMacro(3); }
    void on_btnF4_clicked() { selecionaMacro(4); }
    void on_btnF5_clicked() { selecionaMacro(5); }
    void on_btnF6_clicked() { selecionaMacro(6); }
    void on_btnF7_clicked() { selecionaMacro(7); }
    void on_btnF8_clicked() { selecionaMacro(8); }
    void on_btnF9_clicked() { selecionaMacro(9); }
    void on_btnIr0_clicked() { irParaMacro(0); }
    void on_btnIr1_clicked() { irParaMacro(1); }
    void on_btnIr2_clicked() { irParaMacro(2); }
    void on_btnIr3_clicked() { irParaMacro(3); }
    void on_btnIr4_clicked() { irParaMacro(4); }
    void on_btnIr5_clicked() { irParaMacro(5); }
    void on_btnIr6_clicked() { irParaMacro(6); }
    void on_btnEsc_clicked();
    void on_btnBack_clicked();
    void on_btnLimparMacro_clicked();
    void on_btnAdicionarRaiz_clicked();
    void on_btnRemoverRaiz_clicked();
    void on_lstwRaizes_currentRowChanged(int currentRow);
    void on_ledtAtalho_editingFinished();

private:
    void limparTeclado();
    void carregarMacro(dadosMacroKx71 macro);
    void carregarMenus(dadosLayoutKx71 layout, uint32_t mtkxoid);
    void preencherCmbProximaMacro();
    QList<dadosLayoutKx71Menu> listarMenusUsados();
    void preencherLstwRaizes(QList<dadosLayoutKx71Menu> menus);
    void selecionaMacro(int pos);
    void irParaMacro(uint8_t pos);
    void escolherMacro(int pos, const dadosLayoutKx71Menu& menu, const QList<dadosLayoutKx71Menu>& usados,
                       uint32_t ltkxoid);
    void salvarMacro();
    int guardaPropriedadesMacroAtual();

    void aplicarTrava();
    // Nothing edits the layout while its details are awaited or while it is locked.
    bool edicaoLivre() const { return !layoutTravado && !aguardandoDetalhe(); }
    bool salvarLivre() const override { return edicaoLivre(); }
    // The keys and the macro's properties follow the wait for the shown layout's details.
    void aplicarEspera();
    // The macro of the root row named texto (kind 1 or 2); the last match counts.
    uint32_t macroDaRaiz(const dadosLayoutKx71& layout, const QString& texto) const;
    uint32_t proximaEscolhida() const;
    void erro(const QString& texto);

    QPushButton* teclasF[10] = {};
    QPushButton* teclasIr[7] = {};
    // Macros left through Ir keys, most recent last, each with the key it was left by.
    QList<dadosMacroKx71> lstmtkx;
    QList<uint8_t> lstTeclasHistorico;
    uint32_t ltkxoidAtual = 0;
    // The stored name of the layout shown, as its details gave it.
    QString nomeDado;
    uint32_t mtkxoidatual = 0;
    QList<QStringList> lstMacros;
    QList<dadosLayoutKx71Menu> lstMenusUsados;
    QList<uint16_t> lstAtalhos;
    uint8_t teclaAtual = 0;
    uint32_t mtkxoidIr = 0;
    bool removendoRaiz = false;
    bool layoutTravado = false;
    // No properties are stored before a macro has been shown since the last clearing.
    bool macroMostrada = false;
    QIcon iconeTravar;
    QIcon iconeDestravar;
    int idxVeiculoEmbarque = -1;
    int linhaLayoutEmbarque = -1;
    // Lock asked of the service, written to the cache when acknowledged.
    struct Trava
    {
        QString nome;
        uint8_t estado = 0;
    };
    QHash<uint32_t, Trava> travasPendentes;
    // Name and lock of each save sent, by ticket, written to the cache when accepted.
    QHash<uint16_t, Trava> gravacoesEnviadas;
};

#endif
