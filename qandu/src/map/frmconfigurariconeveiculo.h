#ifndef FRMCONFIGURARICONEVEICULO_H
#define FRMCONFIGURARICONEVEICULO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class cliConf;

// Vehicle icon colours.
class frmConfigurarIconeVeiculo : public QDialog
{
    Q_OBJECT

public:
    frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf);
    ~frmConfigurarIconeVeiculo() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    // requests
    void configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, QList<uint32_t> lstVeioid);

public slots:
    // answers
    void configurarCorIconeVeiculosOk(uint16_t nrTicket);

private:
    cliConf* conf;
};

#endif
