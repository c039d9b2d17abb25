#ifndef FRMCADSEQUENCIAPONTOS_H
#define FRMCADSEQUENCIAPONTOS_H

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;

// Reference-point sequences uploaded from CSV files.
class frmCadSequenciaPontos : public QDialog
{
    Q_OBJECT

public:
    frmCadSequenciaPontos(QWidget* parent, cliConf* conf);
    ~frmCadSequenciaPontos() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void embarcarSequenciaPontosYmr(QObject* solicitante, uint32_t veioid, QByteArray byteArrayArquivo,
                                    uint32_t layoutPontos);
    void getLayoutsGrupoPonto(QObject* solicitante);

public slots:
    // answers
    void embarcarSequenciaPontosYmrOk(uint16_t nrTicket);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);

private:
    cliConf* conf;
};

#endif
