#ifndef FRMRELATORIOPOSICOES_H
#define FRMRELATORIOPOSICOES_H

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <cstdint>

class cliConf;

// Vehicle position report.
class frmRelatorioPosicoes : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioPosicoes(QWidget* parent, cliConf* conf);
    ~frmRelatorioPosicoes() override;

    // Back to the state of a window never used.
    void limpar();
    // The "&Mapa" button, which draws the report on the map.
    QPushButton* getBotaoMapa() const { return btnMapa; }

    // Appends the rows of the received position report to the window's table.
    void gerarRelatorioPosicoes();
    int getRelatoriosGerados() const { return relatoriosGerados; }

public slots:
    void iniciaRelatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString& inicio, const QString& fim, uint16_t quantidade);

private:
    cliConf* conf;
    QPushButton* btnMapa;
    int relatoriosGerados = 0;
};

#endif
