#ifndef FRMENVIARFORMULARIOKX71_H
#define FRMENVIARFORMULARIOKX71_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/dadosmacrokx71.h"
#include "core/dadosveiculo.h"

class cliConf;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// One input field of a Kx71 form.
struct stCampoFormulario
{
    uint8_t tipo;        // 0 decimal, 1 numeric (login, password), 2 text, 3 selection, 4 check, 5 date, 6 time
    QWidget* campo;      // belongs to the dialog
    uint8_t obrigatorio;
};

// Form sending to a Kx71 terminal: one form per instance.
class frmEnviarFormularioKx71 : public QDialog
{
    Q_OBJECT

public:
    frmEnviarFormularioKx71(QWidget* parent, cliConf* conf);
    ~frmEnviarFormularioKx71() override;

    // Back to the state of a window never used.
    void limpar();

    void setDados(uint32_t mtkxoid, const QList<QStringList>& linhas, uint32_t veioid);
    // Title and form from the macro's text.
    void setMacro(dadosMacroKx71 macro);
    QString criarMensagem() const;
    // 0 for none, 4294967295 for free text, else the reply macro chosen.
    uint32_t getOidResposta() const { return oidResposta; }
    QList<QStringList> getListaCampos() const { return linhasLayout; }

    QPushButton* getBotaoOk() const { return btnOk; }
    QComboBox* getComboResposta() const { return cmbResposta; }
    QList<stCampoFormulario> getCampos() const { return campos; }

    // Field markup of one line rewritten as seven-character tokens "[X,www]".
    static QString prepararLinhaMacro(QString linha);

public slots:
    void on_btnOk_clicked();

private slots:
    void on_cmbResposta_currentIndexChanged(int index);

private:
    void processarMacro(const QString& macro);
    void processarLinhaMacro(const QString& linha);
    void carregarMacrosResposta(const QList<QStringList>& linhas);
    QWidget* criarCampo(QChar letra, int largura, stCampoFormulario* campo);
    static QString formatarTamanho(int tamanho);
    QString mensagem(bool ocultarSenhas) const;

    cliConf* conf;
    dadosVeiculo veiculo;
    uint32_t oidResposta = 0;
    QList<stCampoFormulario> campos;
    QList<QStringList> linhasLayout;
    QVBoxLayout* layoutFormulario = nullptr;
    QStringList idsResposta;
    QFrame* frmPrincipal = nullptr;
    QComboBox* cmbResposta = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

#endif
