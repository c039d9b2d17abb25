#ifndef FRMLOCALIZARENDERECO_H
#define FRMLOCALIZARENDERECO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;
class tcpClient;

// Address search of a map window.
class frmLocalizarEndereco : public QDialog
{
    Q_OBJECT

public:
    frmLocalizarEndereco(QWidget* parent, cliConf* conf);
    ~frmLocalizarEndereco() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void report(QObject* solicitante);

public slots:
    void reportOk(uint16_t nrTicket, tcpClient* conexao);
    void getMapaEnderecoOk(uint16_t nrTicket, const QStringList& ufs, const QStringList& cidades,
                           const QStringList& ruas, const QList<uint32_t>& ceps, const QList<double>& longitudes,
                           const QList<double>& latitudes);

private:
    cliConf* conf;
};

#endif
