#ifndef FRMCADSEQUENCIAMACROKX71_H
#define FRMCADSEQUENCIAMACROKX71_H

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;

// Kx71 macro sequences.
class frmCadSequenciaMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmCadSequenciaMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadSequenciaMacroKx71() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void uploadSequenciaMacroKx71(QObject* solicitante, QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo);
    void getSequenciaMacroKx71(QObject* solicitante);
    void getDetalheSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid);
    void excluirSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid);
    void embarcarSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid, QList<uint32_t> lstVeioid);
    void desembarcarSequenciaMacroKx71(QObject* solicitante, QList<uint32_t> lstVeioid);

public slots:
    // answers
    void uploadSequenciaMacroKx71Ok(uint16_t nrTicket);
    void getSequenciaMacroKx71Ok(uint16_t nrTicket);
    void getDetalheSequenciaMacroKx71Ok(uint16_t nrTicket, uint32_t sqmoid, QString sqmdescricao,
                                        QList<uint32_t> lstVeioids);
    void embarcarSequenciaMacroKx71Ok(uint16_t nrTicket);
    void desembarcarSequenciaMacroKx71Ok(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
