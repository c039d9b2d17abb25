#ifndef MINISERVIDOR_H
#define MINISERVIDOR_H

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QThreadPool>
#include <cstdint>
#include <memory>

class cliConf;
class QTcpSocket;
class QTimer;
class QWidget;

// The loopback feed of vehicle positions for the external globe viewer. Each server
// has a random path of its own, the only one the feed is given under: a GET or HEAD of
// that path with the Host of the listening address gets the KML document of every
// cached vehicle, anything else a 404.
// From the first request on, the feed follows the cache's changes and keeps each
// vehicle's placemark: a build reads on the GUI thread only what changed, a slice at a
// time, and writes the document on a thread of its own; the requests that arrive
// meanwhile share the next build.
class miniServidor : public QTcpServer
{
    Q_OBJECT

public:
    miniServidor(QObject* parent, cliConf* conf);
    ~miniServidor() override;

    // Listens on 127.0.0.1: the fixed port of the settings when so chosen, else any.
    // A failure is told in a box titled "MINI SERVER"; the port stays 0.
    bool iniciar();
    uint16_t getPorta() const { return porta; }
    // "/" + 32 random hexadecimal digits + "/".
    QString getCaminho() const { return caminho; }

    // The KML document of every cached vehicle, built at once; also writes the icon and
    // "veiculos.kml" into the working directory.
    QString montarKml();
    static bool gravarIcone(const QString& diretorio);

    // The answer to one request head (request line and header lines, up to the empty
    // line): the feed for the secret path, else a 404.
    QByteArray responder(const QByteArray& cabecalho);

    // Longest request head read; a longer one is answered 404.
    static constexpr int LIMITE_CABECALHO = 8192;
    // A connection that sends no whole head in this time is dropped (10 s).
    void setPrazoCabecalho(int ms) { prazoCabecalhoMs = ms; }

private slots:
    void tratarConexao();

private:
    struct Palavras;
    struct Nome;
    struct VeiculoLido;
    struct Lote;
    struct Corpo;
    class Documento;
    class Frota;

    // A request waiting for the document.
    struct Pedido
    {
        QPointer<QTcpSocket> socket;
        bool somenteCabecalho = false;
    };
    enum class Fase { Parada, Lendo, Montando };

    void setPorta(uint16_t p) { porta = p; }
    void lerPedido(QTcpSocket* socket, QTimer* prazo);
    void enviar(QTcpSocket* socket, const QByteArray& cabecalho, const std::shared_ptr<const Corpo>& corpo);
    void terminarEnvio(QTcpSocket* socket, bool falhou);
    bool pedidoValido(const QByteArray& cabecalho, bool* somenteCabecalho) const;
    QWidget* janelaPai() const;
    Palavras palavras() const;

    // Builds: one at a time, its requests answered together.
    void agendarMontagem();
    void iniciarMontagem();
    void lerFatia(bool deUmaVez);
    void montada(uint64_t numero);
    void concluirMontagem();
    std::shared_ptr<const Corpo> montarAgora();
    void responderPedidos(const QList<Pedido>& pedidos, const std::shared_ptr<const Corpo>& corpo);

    uint16_t porta = 0;
    cliConf* conf;
    QString caminho;
    int prazoCabecalhoMs = 10000;

    std::unique_ptr<Frota> frota;
    std::unique_ptr<Documento> documento;
    std::unique_ptr<Lote> lote;
    Fase fase = Fase::Parada;
    uint64_t montagens = 0;
    std::shared_ptr<const Corpo> corpoMontado;
    QList<Pedido> aguardando;
    QList<Pedido> emMontagem;
    bool montagemAgendada = false;
    QByteArray trechoEnvio;
    QThreadPool montador;
};

#endif
