#ifndef FRMCADLAYOUTAVL_H
#define FRMCADLAYOUTAVL_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// AVL layout register.
class frmCadLayoutAvl : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutAvl(QWidget* parent, cliConf* conf);
    ~frmCadLayoutAvl() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void insLayoutAvl(QObject* solicitante, uint32_t layavloid, QString layavlnome, QStringList lstlayavlmacros);
    void getLayoutAvl(QObject* solicitante);
    void getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void delLayoutAvl(QObject* solicitante, uint32_t layavloid);
    void embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid);
    void desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid);

public slots:
    // answers
    void insLayoutAvlOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutAvlOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalheLayoutAvlOk(uint16_t nrTicket, QString nome, QStringList lsttodas);

private:
    cliConf* conf;
};

#endif
