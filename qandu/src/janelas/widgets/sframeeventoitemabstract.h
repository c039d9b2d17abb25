#ifndef SFRAMEEVENTOITEMABSTRACT_H
#define SFRAMEEVENTOITEMABSTRACT_H

#include <QFrame>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;
class cliConf;

// One editable row of a rule side: an item of the actuator-type catalogue with its state,
// operator or value. The owner fills cboEvento, connects the signals and loads or prepares the
// row; the item texts are composed by textoRegra.
class sFrameEventoItemAbstract : public QFrame
{
    Q_OBJECT
public:
    sFrameEventoItemAbstract(QWidget* parent, cliConf* conf, int tipo, uint8_t reservado);
    ~sFrameEventoItemAbstract() override;

    QLabel* lblEvento = nullptr;
    QLabel* lblFusoHorario = nullptr;
    QComboBox* cboEvento = nullptr;
    QComboBox* cboOperador = nullptr;
    QComboBox* cboOpcao = nullptr;
    QComboBox* cboAuxiliar = nullptr;
    QLineEdit* ledValor = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRem = nullptr;
    QComboBox* cboLayoutWrp8 = nullptr;
    QComboBox* cboMacroWrp8 = nullptr;
    cliConf* conf = nullptr;
    QHBoxLayout* layout = nullptr;
    QString classe;
    int tipo = 0;
    uint8_t reservado = 0;

    // Condition kinds (0, 2, 4, 6) ask removal with removerItemEvento.
    static bool tipoCondicao(int tipo) { return tipo == 0 || tipo == 2 || tipo == 4 || tipo == 6; }
    // Type letter of the item of the last preparation; 0 before any or for an unknown item.
    char letraItem() const { return letra; }
    // Code of the item of the last preparation (0 also for the all-sensors entry).
    uint16_t codigoItem() const { return codigo; }
    // The chosen entry is one the row added for a loaded item that the owner does not offer;
    // the row shows that item as it was stored.
    bool itemGuardado() const;
    // The item text as it was loaded, while the row shows it as loaded; empty once the operator
    // (or the owner) changed the row. Owners write it back as it is, so a stored item that the
    // row cannot show in full survives a save for another change.
    QString itemIntacto() const;
    // Makes the row composed from its widgets, as for an item that was never stored (the
    // owner's model of a new rule).
    void esquecerCarregado();
    // Stored value token of the chosen entry of a selector, for an entry the row added to show a
    // stored value that the selector does not offer; null for the entries the row offers.
    static QVariant valorGuardado(const QComboBox* c);

public slots:
    virtual void cboEventoAtivado(int index, const QString& operador = QString(), const QString& valor = QString()) = 0;
    virtual void carregar(QString streve) = 0;

signals:
    void removerItemEvento(QWidget* w);
    void removerItemAcao(QWidget* w);

protected slots:
    virtual void btnRemClicked();

protected:
    // Differences between the generic row and the Qb900 alert row.
    enum class Familia { Generica, Ymr };

    // Builds the widgets and the layout; extra goes after cboAuxiliar.
    void montar(bool comFuso, bool comWrp8, QWidget* extra = nullptr);
    QString traduzir(const char* texto) const;
    // Replaces the value validator by a fresh one (null: none).
    void trocarValidador(QValidator* validador);
    // Item preparation and loading of the three-token rows.
    void prepararItem(Familia familia, int index, const QString& operador, const QString& valor, const QString& fuso);
    void carregarItem(Familia familia, const QString& streve);
    void listarMacrosWrp8(int index);
    // Entry of the row's own in cboEvento for a loaded item that no entry offers, one per code,
    // keeping the stored operator and value; added when missing. Returns its position.
    int adicionarItemGuardado(const QString& codigo, const QString& operador, const QString& valor);
    // Operator and value kept by entry index of cboEvento; empty for the owner's entries.
    QStringList guardadoEm(int index) const;
    // State positions 0 to ultima in cboOperador, all with datum dado; each shown as the value
    // it stands for (the position plus deslocamento). The last one is chosen.
    void listarPosicoes(const QString& dado, int ultima, int deslocamento);
    // Position that a stored value names, or -1 when it is no small position.
    static int posicaoGuardada(const QString& valor);
    QString desconhecido(const QString& codigo) const;
    // Adds to c an entry that shows a stored value the list does not offer and chooses it; the
    // owners write token as its value.
    static void guardarEscolha(QComboBox* c, const QString& texto, const QVariant& dado, const QVariant& token);
    // The loaded item text is kept while the row shows it untouched (none with an empty token).
    void lembrarCarregado(const QStringList& tokens);
    // Code token of a stored item: the number it names, or -1 when it names no 16-bit code in
    // plain decimal.
    static int codigoDoToken(const QString& token);

    char letra = 0;
    uint16_t codigo = 0;

private:
    // The stored item of entry index as it was loaded; false for the owner's entries.
    bool prepararItemGuardado(int index);
    // Entry of another instance n of the multi-instance item of entry i.
    int instancia(int i, int n);
    void prepararWrp8(const QString& valor);
    void prepararComparacao(Familia familia, const QString& operador, const QString& valor);
    QPointer<QValidator> validador;
    // Chosen entries and value of the selectors after cboEvento, for telling an edited row.
    QStringList estadoDosCampos() const;
    QComboBox* comboExtra = nullptr;
    QString carregado;
    QPersistentModelIndex entradaCarregada;
    QStringList estadoCarregado;
};

#endif // SFRAMEEVENTOITEMABSTRACT_H
