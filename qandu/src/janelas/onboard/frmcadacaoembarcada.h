#ifndef FRMCADACAOEMBARCADA_H
#define FRMCADACAOEMBARCADA_H

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "keypad/frmcadastrolayout.h"

class cliConf;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class sFrameEventoItem;

// Register of the generic embedded actions: a name and four blocks, each an activation
// time, condition rows and action rows, turned into the texts the service keeps.
class frmCadAcaoEmbarcada : public frmCadastroLayout
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf);
    ~frmCadAcaoEmbarcada() override;

    // Longest text (Latin-1 bytes) that the detail answer carries back.
    static constexpr int TAMANHO_MAXIMO_TEXTO = 511;

    // The items of a loaded text, three fields each; a text of fewer than three fields
    // gives one empty item (an empty row), a last incomplete group is dropped.
    static QStringList dividirItens(const QString& texto);

    // Widgets read by the tests and by the main window.
    QListWidget* lstwAcaoEmbarcada = nullptr;
    QComboBox* cboVeiculos = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnEmbarcar = nullptr;
    QPushButton* btnDesembarcar = nullptr;
    QLineEdit* edtNome = nullptr;
    QTabWidget* tabMacros = nullptr;

    QCheckBox* chkDesativar(int bloco) const { return blocos.at(size_t(bloco)).chkDesativar; }
    QSpinBox* spnTempoAtivacao(int bloco) const { return blocos.at(size_t(bloco)).spnTempo; }
    QVBoxLayout* layoutEventos(int bloco) const { return blocos.at(size_t(bloco)).vbloEventos; }
    QVBoxLayout* layoutAcoes(int bloco) const { return blocos.at(size_t(bloco)).vbloAcoes; }
    QFrame* areaEventos(int bloco) const { return blocos.at(size_t(bloco)).fraEventos; }
    QFrame* areaAcoes(int bloco) const { return blocos.at(size_t(bloco)).fraAcoes; }

    // The condition and action texts of the block whose rows lie in vblo.
    QString getCondicao(QVBoxLayout* vblo);
    QString getAcao(QVBoxLayout* vblo);

signals:
    // requests
    void getAcaoEmbarcada(QObject* solicitante);
    void getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid);
    void insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, QString acemnome, int tempo1, QString condicao1,
                          QString acao1, int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                          QString acao3, int tempo4, QString condicao4, QString acao4);
    void excluirAcaoEmbarcada(QObject* solicitante, uint32_t logoid);
    void embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid);
    void desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid);

public slots:
    // Back to the state of a window never used.
    void limpar();
    void show();

    void adicionarItemEventoMacro1(QString eveevento = QString());
    void adicionarItemEventoMacro2(QString eveevento = QString());
    void adicionarItemEventoMacro3(QString eveevento = QString());
    void adicionarItemEventoMacro4(QString eveevento = QString());
    void adicionarItemAcaoMacro1(QString eveacao = QString());
    void adicionarItemAcaoMacro2(QString eveacao = QString());
    void adicionarItemAcaoMacro3(QString eveacao = QString());
    void adicionarItemAcaoMacro4(QString eveacao = QString());
    void removerItemEventoMacro1(QWidget* w);
    void removerItemEventoMacro2(QWidget* w);
    void removerItemEventoMacro3(QWidget* w);
    void removerItemEventoMacro4(QWidget* w);
    void removerItemAcaoMacro1(QWidget* w);
    void removerItemAcaoMacro2(QWidget* w);
    void removerItemAcaoMacro3(QWidget* w);
    void removerItemAcaoMacro4(QWidget* w);

    // answers
    void getAcaoEmbarcadaOk(uint16_t nrTicket);
    void getAcaoEmbarcadaDetalheOk(uint16_t nrTicket, QString nome, int tempo1, QString condicao1, QString acao1,
                                   int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                                   QString acao3, int tempo4, QString condicao4, QString acao4);
    void insAcaoEmbarcadaOk(uint16_t nrTicket, uint32_t acemoid);
    void excluirAcaoEmbarcadaOk(uint16_t nrTicket);

private slots:
    void btnAdicionar_clicked();
    void btnFechar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnEmbarcar_clicked();
    void btnDesembarcar_clicked();
    void acaoEmbarcadaSelecionada(QListWidgetItem* current, QListWidgetItem* previous);
    void chkDesativarMacro1_clicked(bool checked);
    void chkDesativarMacro2_clicked(bool checked);
    void chkDesativarMacro3_clicked(bool checked);
    void chkDesativarMacro4_clicked(bool checked);

private:
    struct Bloco
    {
        QFrame* fraMacro = nullptr;
        QCheckBox* chkDesativar = nullptr;
        QSpinBox* spnTempo = nullptr;
        QFrame* fraEventos = nullptr;
        QFrame* fraAcoes = nullptr;
        QVBoxLayout* vbloEventos = nullptr;
        QVBoxLayout* vbloAcoes = nullptr;
        // The stored block and what the form showed of it: a part still showing it is sent
        // back as stored (a time outside the box's range, tokens that make no item).
        bool guardado = false;
        int tempoGuardado = 0;
        int tempoMostrado = 0;
        bool desativadoMostrado = false;
        QString condicaoGuardada;
        QString condicaoMostrada;
        QString acaoGuardada;
        QString acaoMostrada;
    };

    void montarJanela();
    void montarBloco(int n);
    // Appends one row to a block's list and hands it its item.
    void adicionarItem(int bloco, bool acao, const QString& item);
    void removerItem(int bloco, bool acao, QWidget* w);
    void desativarBloco(int bloco, bool checked);
    // Rows from the last to the first.
    static void esvaziar(QVBoxLayout* vblo);
    // The row's first list: "Selecione..." then the actuator types of the two letters.
    void preencherAtuadores(sFrameEventoItem* item, char tipo1, char tipo2);
    // A text or a name that the detail answer could not carry back whole.
    bool textoLongo(const QString& texto) const;

    QString classe;
    QLabel* lblAcaoEmbarcada = nullptr;
    QFrame* fraAcaoEmbarcada = nullptr;
    std::array<Bloco, 4> blocos;
    // The stored name the details answer gave.
    QString nomeDado;
    // Ticket of the save in flight; -1 when none: Salvar waits for its answer.
    int ticketSalvar = -1;
    QString dicaSalvar;
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
};

#endif
