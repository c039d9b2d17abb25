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
class QLabel;
class QPushButton;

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
    void setMacro(dadosMacroKx71 macro);
    QString criarMensagem() const;
    // 0 for none, else the reply macro chosen.
    uint32_t getOidResposta() const;
    QList<QStringList> getListaCampos() const { return linhasLayout; }

    uint32_t getMtkxoid() const { return mtkxoid; }
    uint32_t getVeioid() const { return veiculo.getVeioid(); }
    QPushButton* getBotaoOk() const { return btnOk; }

private:
    cliConf* conf;
    uint32_t mtkxoid = 0;
    dadosVeiculo veiculo;
    QList<QStringList> linhasLayout;
    QStringList idsResposta;
    QLabel* lblMacro = nullptr;
    QComboBox* cmbResposta = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

#endif
