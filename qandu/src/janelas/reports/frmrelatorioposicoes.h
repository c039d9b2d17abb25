#ifndef FRMRELATORIOPOSICOES_H
#define FRMRELATORIOPOSICOES_H

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/dadosveiculo.h"

class cliConf;
class QTextEdit;

// Position report of one vehicle: an HTML table built from the cached rows, printable.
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
    QTextEdit* getTexto() const { return txtRelatorio; }
    QString getHtml() const { return html; }
    int getRelatoriosGerados() const { return relatoriosGerados; }

    // One position row of the table from the 19 cached texts.
    QString linhaPosicao(const QStringList& linha);

    QPushButton* btnMapa;

public slots:
    void iniciaRelatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString& dtIni, const QString& dtFim,
                                 uint16_t quantidade);
    // Rebuilds the report from the cache.
    void gerarRelatorioPosicoes();
    void criarCabecalho(const QStringList& cabecalho);

private slots:
    void imprimir();

private:
    cliConf* conf;
    dadosVeiculo veiculo;
    QTextEdit* txtRelatorio;
    QPushButton* btnImprimir;
    QPushButton* btnFechar;
    QString html;
    int relatoriosGerados = 0;
};

#endif
