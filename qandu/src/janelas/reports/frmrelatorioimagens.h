#ifndef FRMRELATORIOIMAGENS_H
#define FRMRELATORIOIMAGENS_H

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/dadosveiculo.h"
#include "ui_dlgRelatorioImagens.h"
#include "widgets/detalhependente.h"

class cliConf;
class QCheckBox;
class QDomElement;
class SInformacoesImagens;

// Image report of one vehicle's onboard cameras: the positions with images of a period,
// the panel of the selected one, its image fetched from the service or asked of the vehicle,
// saved as PNG, and filters by camera and by image presence. The one window serves each
// vehicle in turn: answers asked for another vehicle are not its.
class frmRelatorioImagens : public QDialog, public Ui::dlgRelatorioImagens
{
    Q_OBJECT

public:
    frmRelatorioImagens(QWidget* parent, cliConf* conf);
    ~frmRelatorioImagens() override;

    void setInformacoes(uint32_t veioid);
    // Back to the state of a window never used.
    void limpar();

    // Text of the nearest reference point: "1.50 km NE de P".
    static QString textoReferencia(const QStringList& dados, const QString& nome);
    // The panel's text as last built, before the text edit reads it.
    QString getHtmlPainel() const { return htmlPainel; }

signals:
    // requests
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t id_imagem);
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t idImagem, uint8_t nrImagens, uint8_t delay,
                          uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);
    void signalCellClicked(int row, int column);
    void getListaPosImagem(QObject* solicitante, uint32_t veioid, QString dataInicial, QString dataFinal,
                           uint32_t quantidade);
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);

public slots:
    void show();
    // answers
    void getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg);
    void requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem);
    void getListaPosImagemOk(uint16_t nrTicket, QString xml);
    void getPontoReferenciaOk(uint16_t nrTicket, QString porenome);

private slots:
    void on_btnBuscar_clicked();
    void on_btnSalvarRecuperar_clicked();
    void on_tblwArquivos_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_btnAnterior_clicked();
    void on_btnPosterior_clicked();
    void on_chkCam1_clicked(bool checked);
    void on_chkCam2_clicked(bool checked);
    void on_chkCam3_clicked(bool checked);
    void on_chkCam4_clicked(bool checked);
    void on_chkCam5_clicked(bool checked);
    void on_chkComImagem_clicked(bool checked);
    void on_chkSemImagem_clicked(bool checked);
    void on_btnFiltrar_clicked();
    void on_btnLimparFiltro_clicked();
    void limparLista();
    void tblwArquivos_clicked(int row, int column);

private:
    void parser(QString xml);
    void informarDepois(const QString& titulo, const QString& texto);
    SInformacoesImagens* lerLinha(const QDomElement& linha);
    void adicionarLinha(const SInformacoesImagens* registro);
    void montarHtml(const QStringList& entradas, const QStringList& saidas, const QStringList& dados,
                    const QString& referencia);
    QString traduz(uint16_t id);
    QString ativos(const QStringList& lista);
    void desabilitarFiltros();
    void habilitarFiltros();
    void filtrarComImagem();
    void filtrarSemImagem();
    void filtrarCameras(int mascara);
    void preencherTabela();
    void restaurarLista();
    void cameraClicada(int indice, bool checked);
    void caixaImagemClicada(QCheckBox* clicada, QCheckBox* outra, bool checked);
    void salvarImagem(const SInformacoesImagens* registro);
    void mostrarIndisponivel();
    bool confirmar(const QString& titulo, const QString& texto);
    bool ehMeu(uint16_t nrTicket);
    // True for this window's request asked for the vehicle it shows now.
    bool doVeiculoMostrado(uint16_t nrTicket);
    // Another vehicle shown: nothing of the one before stays to be filtered or asked for.
    void esquecerVeiculo();
    // The image id of the record on the current row; 0 without one.
    uint32_t imagemMostrada() const;
    // Asks the service for an image of the vehicle; the picture shows when the answer is
    // for the image of the current row.
    void pedirImagem(uint32_t idImagem);

    cliConf* conf;
    dadosVeiculo veiculo;
    uint32_t veioid = 0;
    uint16_t indicePontoReferencia = 0;
    int qtdeRegistros = 0;
    QList<SInformacoesImagens*> listaAtual;
    QList<SInformacoesImagens*> listaCompleta;
    QList<SInformacoesImagens*> listaFiltro;
    uint8_t filtrado = 0;
    QString htmlPainel;
    // The image asked for the current row.
    detalhePendente detalheImagem;
};

#endif
