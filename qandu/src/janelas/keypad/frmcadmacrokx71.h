#ifndef FRMCADMACROKX71_H
#define FRMCADMACROKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;
class QListWidget;
class QPushButton;

// Kx71 macro register.
class frmCadMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();
    QListWidget* getLista() const { return lstwLista; }

signals:
    // requests
    void insMacroKx71(QObject* solicitante, uint32_t mtkxoid);
    void getMacroKx71(QObject* solicitante);
    void delMacroKx71(QObject* solicitante, uint32_t mtkxoid);
    void getDetalheMacroKx71(QObject* solicitante, uint32_t mtkxoid);

public slots:
    // Opens the window when the operator may see the macros, and asks for them.
    void show();
    // answers
    void insMacroKx71Ok(uint16_t nrTicket, uint32_t mtkxoid);
    void getMacroKx71Ok(uint16_t nrTicket);
    void delMacroOk(uint16_t nrTicket);
    void getDetalheMacroKx71Ok(uint16_t nrTicket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    // Runs the editor for one macro; true when it was accepted, stored and sent.
    bool criarMacro(uint32_t oid);
    QPushButton* botao(const QIcon& icone, const QString& texto, const char* nome);

    QString classe;
    cliConf* conf;
    QListWidget* lstwLista = nullptr;
};

#endif
