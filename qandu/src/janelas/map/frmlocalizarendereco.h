#ifndef FRMLOCALIZARENDERECO_H
#define FRMLOCALIZARENDERECO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class cliConf;
class tcpClient;

// Address search of a map window: UF, city and street asked of the service on a temporary
// connection; a result row is shown on the map.
class frmLocalizarEndereco : public QDialog
{
    Q_OBJECT

public:
    frmLocalizarEndereco(QWidget* parent, cliConf* conf);
    ~frmLocalizarEndereco() override;

    // Back to the state of a window never used.
    void limpar();
    QLineEdit* getLedUf() const { return ledUf; }
    QLineEdit* getLedCidade() const { return ledCidade; }
    QLineEdit* getLedRua() const { return ledRua; }
    QTableWidget* getResultado() const { return tbwResultado; }

signals:
    void report(QObject* solicitante);
    void verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom);

public slots:
    void show();
    void getMapaEndereco();
    void reportOk(uint16_t nrTicket, tcpClient* conexao);
    void getMapaEnderecoOk(uint16_t nrTicket, const QStringList& ufs, const QStringList& cidades,
                           const QStringList& ruas, const QList<uint32_t>& ceps, const QList<double>& longitudes,
                           const QList<double>& latitudes);
    void btnLimpar_clicked();
    void btnVerMapa_clicked();
    void tbwResultado_itemDoubleClicked(QTableWidgetItem* item);
    void tbwResultado_criarColunas();

private:
    cliConf* conf;
    QLineEdit* ledUf = nullptr;
    QLineEdit* ledCidade = nullptr;
    QLineEdit* ledRua = nullptr;
    QTableWidget* tbwResultado = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* btnVerMapa = nullptr;
    // UF, city and street of the last search, as Pesquisar took them.
    QStringList pesquisa;
};

#endif
