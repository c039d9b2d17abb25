#ifndef FRMLAYOUTEMBARCADO_H
#define FRMLAYOUTEMBARCADO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;
class QLabel;
class QListWidget;
class QPushButton;

// Kx71 keypad layout embarked on a vehicle: its macros, of which the operator opens one
// as a form, and the status of the last embark.
class frmLayoutEmbarcado : public QDialog
{
    Q_OBJECT

public:
    frmLayoutEmbarcado(QWidget* parent, cliConf* conf);
    ~frmLayoutEmbarcado() override;

    // Back to the state of a window never used.
    void limpar();

    void setNomeLayout(const QString& texto);
    void limparMacros();
    void adicionarMacro(const QString& texto);
    // Ids of the macros, one per row, in row order.
    void setMacros(const QStringList& ids);
    void setStatusEmbarque(char status, const QString& data);
    // The macro chosen by the last acceptance.
    int getOidMacro() const { return oidMacro; }

    QListWidget* getListaMacros() const { return lstwMacros; }
    QLabel* getRotuloNome() const { return lblNome; }
    QLabel* getRotuloStatus() const { return lblStatusEmbarqueLayout; }
    QPushButton* getBotaoAbrir() const { return btnAbrir; }

public slots:
    void abrirFormulario();

private:
    cliConf* conf;
    QStringList macros;
    int oidMacro = 0;
    QLabel* lblNome = nullptr;
    QListWidget* lstwMacros = nullptr;
    QLabel* lblStatusEmbarqueLayout = nullptr;
    QPushButton* btnAbrir = nullptr;
    QPushButton* btnCancelar = nullptr;
};

#endif
