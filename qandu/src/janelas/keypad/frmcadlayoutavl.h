#ifndef FRMCADLAYOUTAVL_H
#define FRMCADLAYOUTAVL_H

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "keypad/frmcadastrolayout.h"

class cliConf;
class QLineEdit;
class QPushButton;

// AVL layout register: 64 macro texts under a name.
class frmCadLayoutAvl : public frmCadastroLayout
{
    Q_OBJECT

public:
    frmCadLayoutAvl(QWidget* parent, cliConf* conf);
    ~frmCadLayoutAvl() override;

    QLineEdit* getNome() const { return txtNome; }
    const QList<QLineEdit*>& getMacros() const { return txtMacros; }
    QPushButton* getBotaoEmbarcar() const { return btnEmbarcar; }
    QPushButton* getBotaoDesembarcar() const { return btnDesembarcar; }

signals:
    // requests
    void insLayoutAvl(QObject* solicitante, uint32_t layavloid, QString layavlnome, QStringList lstlayavlmacros);
    void getLayoutAvl(QObject* solicitante);
    void getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void delLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid);
    void desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid);

public slots:
    // Empties the name and the 64 macro fields.
    void limpar();
    void show();
    // answers
    void insLayoutAvlOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutAvlOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalheLayoutAvlOk(uint16_t nrTicket, QString nome, QStringList lsttodas);

private slots:
    void adicionar();
    void salvar();
    void excluir();
    void itemSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void embarcar();
    void desembarcar();

private:
    QLineEdit* txtNome = nullptr;
    // The stored name the details answer gave.
    QString nomeDado;
    // The stored texts the details answer gave, as given.
    QStringList macrosDadas;
    QList<QLineEdit*> txtMacros;
    QPushButton* btnEmbarcar = nullptr;
    QPushButton* btnDesembarcar = nullptr;
};

#endif
