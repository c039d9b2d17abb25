#ifndef FRMCADROTA_H
#define FRMCADROTA_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/ponto.h"

class QLineEdit;
class QListWidget;
class QXmlStreamReader;
class cliConf;

// Route register of a map window: the cached routes as "login: name Raio: n metros"
// rows; adds, edits and shows routes through the map, deletes them at the service and
// imports routes from KML files (one plotted on the map, or many sent as new routes).
class frmCadRota : public QDialog
{
    Q_OBJECT

public:
    frmCadRota(QWidget* parent, cliConf* conf);
    ~frmCadRota() override;

    // The open-file dialog; tests put an answer in its place.
    using EscolhaArquivo = std::function<QString(QWidget* pai, const QString& titulo, const QString& pasta,
                                                 const QString& filtro)>;
    static EscolhaArquivo escolherArquivo;
    // Most points one imported route may carry (1,000,000; tests lower it).
    static int maxPontosRota;

signals:
    void adicionarRota();
    void criarRotaPontos(const QList<ponto>& lstPontos);
    void excluirRota(QObject* solicitante, uint32_t rotoid);
    void getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar);
    void getRotas(QObject* solicitante);
    void inserirRota(QObject* solicitante, const QString& rotnome, uint32_t rotraio, const QList<ponto>& lstPontos,
                     bool forcar);
    void removerRota();

public slots:
    void show();
    void getRotasOk(uint16_t nrTicket);
    void limpar();
    // A route of the multiple import that the connection did not send.
    void comandoNaoEnviado(QObject* solicitante, uint16_t nrComando, const QString& motivo);
    // A route of the multiple import written: gone to the connection, or lost with it.
    void comandoEntregue(QObject* solicitante, uint16_t nrComando, bool entregue, const QString& motivo);

private slots:
    void adicionar();
    void editar();
    void exibir();
    void remover();
    void excluir();
    void carregaRotas();
    void edtFiltro_textChanged(const QString& text);
    void janela_finished(int result);
    void excluido(const QString& tipo, uint32_t id);
    void importar();
    void importarVarias();
    bool isValidKMLFile(QXmlStreamReader& xml, bool multipleRoutes);
    QList<ponto> processCoordinates(const QStringList& coordinateList);
    void ajuda();

private:
    // A route read by the multiple import: its name and the file line that gives it.
    struct RotaArquivo
    {
        QString nome;
        qint64 linha = 0;
        QList<ponto> pontos;
    };
    // Every route of a KML file, in file order; false (after its box) on an error.
    bool lerRotas(QXmlStreamReader& xml, uint32_t raio, QList<RotaArquivo>* rotas);
    // The routes the multiple import would send of a file, each name to its place in lidas;
    // false (after its box) when the file is refused.
    bool rotasParaEnvio(const QByteArray& dados, uint32_t raio, QList<RotaArquivo>* lidas,
                        QMap<QString, int>* rotas);
    // The multiple import's box, once every route written is known to have gone or not.
    void concluirEnvio();
    void pedirPontos(bool editar);
    // Chooses and reads a KML file; false (after its box) when it cannot be read.
    bool lerArquivo(QByteArray* dados);
    void erroImportacao(const QString& texto);
    // True (after its box) when the parser met an XML error.
    bool erroXml(const QXmlStreamReader& xml);
    // False (after its box) when a route is too long to be sent.
    bool tamanhoAceito(const QString& nome, int pontos);
    // False (after its box naming the placemark) when a point is not a finite longitude
    // and latitude on the globe.
    bool coordenadasAceitas(const QList<ponto>& pontos, const QString& marcador);
    // The radius of the routes of a multiple import; false when the operator cancelled.
    bool pedirRaio(uint32_t* raio);
    // One coordinates tuple into pontos; false (after its box) when a field is not a number.
    bool converterTupla(const QStringRef& tupla, QList<ponto>* pontos);
    // processCoordinates over the tuples of a coordinates text.
    QList<ponto> converterTuplas(const QString& texto);

    cliConf* conf;
    QLineEdit* edtFiltro;
    QListWidget* lstRotas;
    // While the multiple import sends one route: set, with the reason, when it was not sent.
    bool enviandoRota = false;
    bool recusada = false;
    QString motivoNaoEnviada;
    // The routes of the multiple import written and not yet known to have gone, in order;
    // the ones not sent, as the box lists them; how many the file held.
    QStringList rotasEmEnvio;
    QStringList rotasNaoEnviadas;
    int rotasDoArquivo = 0;
    bool enviandoRotas = false;
    // Set while the import's checks run without their boxes.
    bool caixasCaladas = false;
};

#endif
