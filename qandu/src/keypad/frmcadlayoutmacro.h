#ifndef FRMCADLAYOUTMACRO_H
#define FRMCADLAYOUTMACRO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Zolb macro layout register.
class frmCadLayoutMacro : public QDialog
{
    Q_OBJECT

public:
    frmCadLayoutMacro(QWidget* parent, cliConf* conf);
    ~frmCadLayoutMacro() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void insLayoutMacro(QObject* solicitante, uint32_t acemoid, QString acemnome, QString configuracao);
    void getLayoutMacro(QObject* solicitante);
    void getDetalhesLayoutMacro(QObject* solicitante, uint32_t oid, QString nome);
    void excluirLayoutMacro(QObject* solicitante, uint32_t oid);
    void embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t oid);
    void desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid);

public slots:
    // answers
    void insLayoutMacroOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutMacroOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getLayoutMacroDetalheOk(uint16_t nrTicket, QString configuracao);

private:
    cliConf* conf;
};

#endif
