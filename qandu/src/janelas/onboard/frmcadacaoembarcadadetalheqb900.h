#ifndef FRMCADACAOEMBARCADADETALHEQB900_H
#define FRMCADACAOEMBARCADADETALHEQB900_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui_dlgCadAcaoEmbarcadaDetalheQb900.h"
#include "widgets/detalhependente.h"

class cliConf;
class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QLayout;
class QVBoxLayout;

// Editor of one Qb900 embedded action: a name, an activation time, the condition items
// (module rows and widgets) and the action items (actuation rows and widgets).
class frmCadAcaoEmbarcadaDetalheQb900 : public QDialog, public Ui::dlgCadAcaoEmbarcadaDetalheQb900
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaDetalheQb900(QWidget* parent, cliConf* conf, uint32_t aemoid, const QString& nome,
                                    uint8_t editar);
    ~frmCadAcaoEmbarcadaDetalheQb900() override;

    void setAemoid(uint32_t aemoid) { this->aemoid = aemoid; }
    void setNome(const QString& nome) { this->nome = nome; }
    void setEditar(uint8_t editar) { this->editar = editar; }
    QStringList getRetorno() const { return retorno; }
    // The next opening shows this result of an earlier save (as getRetorno gave it) instead
    // of the cached action.
    void setPrevia(const QStringList& dados) { previa = dados; }

    // Back to the state of a window never used.
    void limpar();
    // Cleared for the action set, and the group names asked: only the answer to this last
    // request loads the action. exec() does it on opening.
    void prepararEdicao();

    // One widget item: code, type, value, [extra,]flag, each followed by a blank.
    static QString formatarItem(int codigo, const QString& tipo, int valor, int obrigatorio, int extra = -1);
    QString montarCondicao();
    QString montarAcao();
    QString gerarItens(QLayout* layout);
    QString gerarAcoes(QLayout* layout);
    void carregarItens(QString aemcondicao);
    void carregarAcoes(QString aemacao);
    // The texts to save. A stored item goes back as stored while the operator leaves its row
    // or widget alone, and so does every item the editor does not offer; only what was edited
    // is written anew. A stored text that is not made of four-field items goes back whole.
    QString textoCondicao();
    QString textoAcao();

    // Items written by each row or widget: a key naming it, and its items.
    using Partes = QList<QPair<QString, QString>>;
    // Marks the combo entries added to show a stored value the combo does not offer; they go
    // at the next clearing.
    static constexpr int PAPEL_GUARDADO = Qt::UserRole + 7;

    QVBoxLayout* layModulos = nullptr;
    QVBoxLayout* layAtuacao = nullptr;

signals:
    // requests
    void getDetalheLayoutKx71(QObject* solicitante, uint32_t ltkxoid);
    void getConfigGrupoPonto(QObject* solicitante);

public slots:
    int exec() override;
    // answers
    void getDetalheLayoutKx71Ok(uint16_t nrTicket);
    void getConfigGrupoPontoOk(uint16_t nrTicket, QStringList stlConfig);

private slots:
    void on_btnSalvar_clicked();
    void on_tbtnItemArea_clicked();
    void on_tbtnItemPontos_clicked();
    void on_tbtnItemGrupoPontos_clicked();
    void on_tbtnItemCercaRota_clicked();
    void on_cmbAcaoControleImagem_currentIndexChanged(int index);
    void on_cmbItemLayout_currentIndexChanged(int index);
    void on_cmbAcaoLayout_currentIndexChanged(int index);
    void adicionarItemModulo(QString eveevento = QString());
    void adicionarItemAtuacao(QString eveevento = QString());
    void removerItemModulo(QWidget* w);
    void removerItemAtuacao(QWidget* w);
    void on_cmbItemArea_currentIndexChanged(int index);
    void on_cmbItemPontos_currentIndexChanged(int index);
    void on_cmbItemGrupoPontos_currentIndexChanged(int index);
    void on_cmbItemCercaRota_currentIndexChanged(int index);

private:
    void carregarDados();
    void preencherCombos();
    void motoristaExcluido(const QString& tipo, uint32_t id);
    void montarJanela();
    // The combo of a code of the condition or action widget tables; null for other codes.
    QComboBox* comboItem(uint32_t codigo) const;
    QComboBox* comboAcao(uint32_t codigo) const;
    QAbstractButton* botaoItem(uint32_t codigo) const;
    // Refills one side's macro combo from the cached layout; false when it waits on.
    void preencherMacros(QComboBox* macros, uint32_t& idLayout, uint32_t& idMacro);
    void trocarLayout(int index, QComboBox* layouts, QComboBox* macros, QComboBox* outroMacros, uint32_t& idLayout,
                      uint32_t& idMacroOutro);
    void informar(const QString& texto);

    struct ItemGuardado
    {
        QString texto;   // its four fields as stored
        QString dono;    // key of the row or widget that shows it; empty for none
    };
    Partes partesCondicao();
    Partes partesAcao();
    Partes partesLinhas(QLayout* layout, bool acao) const;
    static QString compor(const QList<ItemGuardado>& guardados, const QHash<QString, QString>& carregados,
                          const Partes& partes);
    // What every row and widget writes right after the stored action was read.
    void guardarCarregados();
    // A stored text kept whole: shown read only, its side of the editor disabled.
    void manterInteiro(QString* guardado, QLineEdit* campo, QWidget* lado, const QString& texto);
    bool mostrarValor(QAbstractSpinBox* caixa, double valor);

    QList<ItemGuardado> guardadosCondicao;
    QList<ItemGuardado> guardadosAcao;
    QHash<QString, QString> carregadosCondicao;
    QHash<QString, QString> carregadosAcao;
    QString condicaoInteira;
    QString acaoInteira;
    QLineEdit* ledtCondicaoGuardada = nullptr;
    QLineEdit* ledtAcaoGuardada = nullptr;
    // The form's own maximum of each spin box; a stored value above it widens it until cleared.
    QHash<QAbstractSpinBox*, double> maximos;
    // A stored macro waits for its layout's answer before it shows.
    bool macroItemGuardado = false;
    bool macroAcaoGuardado = false;

    cliConf* conf;
    QStringList retorno;
    QStringList previa;
    uint32_t aemoid = 0;
    QString nome;
    uint8_t editar = 0;
    uint32_t idArea = 0;
    uint32_t idPonto = 0;
    uint32_t grupoPontos = 0;
    uint32_t idLayoutGrupoPontos = 0;
    uint32_t idLayoutItem = 0;
    uint32_t idMacroItem = 0;
    uint32_t idLayoutAcao = 0;
    uint32_t idMacroAcao = 0;
    QList<QStringList> nomesGrupos;
    // Save stays off until the stored action has been loaded.
    bool dadosCarregados = false;
    // The group names asked on opening, whose answer loads the action.
    detalhePendente carga;
};

#endif
