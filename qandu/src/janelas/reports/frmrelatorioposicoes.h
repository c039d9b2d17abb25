#ifndef FRMRELATORIOPOSICOES_H
#define FRMRELATORIOPOSICOES_H

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/dadosveiculo.h"

class cliConf;
class QTextEdit;

// Position report of one vehicle: an HTML table built from the cached rows, printable.
// It shows the answer to the last report asked only, under that report's vehicle, and keeps
// those rows for the map: an earlier report answered late changes nothing here.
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

signals:
    // "&Mapa": the rows shown, the caption row first.
    void desenharNoMapa(const QList<QStringList>& linhas);

public slots:
    void iniciaRelatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString& dtIni, const QString& dtFim,
                                 uint16_t quantidade);
    // An accepted position report: when it answers the last report asked, the window shows
    // and rebuilds from the cache the answer has just filled. False for any other answer.
    bool relatorioAceito(uint16_t ticket);
    // Rebuilds the report from the cache, under the vehicle of the last report asked.
    void gerarRelatorioPosicoes();
    void criarCabecalho(const QStringList& cabecalho);

private slots:
    void imprimir();

private:
    // The last report asked, as its request's context holds it.
    struct Pedido
    {
        uint32_t veioid = 0;
        QString dtIni;
        QString dtFim;
        uint16_t quantidade = 0;
        bool ativo = false;
    };

    cliConf* conf;
    Pedido pedido;
    // The vehicle of the last report asked, and that of the rows shown.
    dadosVeiculo veiculoPedido;
    dadosVeiculo veiculo;
    QList<QStringList> linhas;
    QTextEdit* txtRelatorio;
    QPushButton* btnImprimir;
    QPushButton* btnFechar;
    QString html;
    int relatoriosGerados = 0;
};

#endif
