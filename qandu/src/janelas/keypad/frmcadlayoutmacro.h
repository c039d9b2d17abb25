#ifndef FRMCADLAYOUTMACRO_H
#define FRMCADLAYOUTMACRO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "widgets/detalhependente.h"

class cliConf;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class sButtonMacro;

// Zolb macro layout register: a name and 36 keys on nine screens, stored as one
// configuration text.
class frmCadLayoutMacro : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutMacro(QWidget* parent, cliConf* conf);
    ~frmCadLayoutMacro() override;

    // Key number 1 to 36.
    sButtonMacro* tecla(int numero) const { return teclas.value(numero - 1); }

signals:
    // requests
    void insLayoutMacro(QObject* solicitante, uint32_t acemoid, QString acemnome, QString configuracao);
    void getLayoutMacro(QObject* solicitante);
    void getDetalhesLayoutMacro(QObject* solicitante, uint32_t oid, QString nome);
    void excluirLayoutMacro(QObject* solicitante, uint32_t oid);
    void embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t oid);
    void desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid);

public slots:
    void limpar();
    void show();
    // answers
    void insLayoutMacroOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutMacroOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getLayoutMacroDetalheOk(uint16_t nrTicket, QString configuracao);

private slots:
    void btnAdicionar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnEmbarcar_clicked();
    void btnDesembarcar_clicked();
    void layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem* previous);

private:
    void montarJanela();
    // Every key back to its first state (the trip macros on F1), the screens disabled.
    void reiniciarTeclas();
    bool minhaResposta(uint16_t nrTicket) const;
    bool confirmar(const QString& pergunta);
    uint32_t idAtual() const;
    // A save of the current entry is unanswered.
    bool salvando() const;
    // Salvar follows the wait for the current entry's save.
    void aplicarEsperaGravacao();
    // The entry of this id when the list still holds it.
    void removerEntrada(uint32_t id);

    cliConf* conf;
    QLabel* lblLayoutMacro = nullptr;
    QListWidget* lstwLayoutMacro = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnFechar = nullptr;
    QComboBox* cboVeiculos = nullptr;
    QPushButton* btnEmbarcar = nullptr;
    QPushButton* btnDesembarcar = nullptr;
    QFrame* fraLayoutMacro = nullptr;
    QLineEdit* ledtNome = nullptr;
    // The stored name the details gave.
    QString nomeDado;
    QTabWidget* tabTelas = nullptr;
    QList<sButtonMacro*> teclas;
    // Id of the layout whose keys are on screen; 0 for a new one or none.
    uint32_t idTeclas = 0;
    bool teclasCarregadas = false;
    // The keys of the current layout, asked of the service.
    detalhePendente detalhe;
    QString dicaSalvar;
    bool salvarAguardando = false;
};

#endif
