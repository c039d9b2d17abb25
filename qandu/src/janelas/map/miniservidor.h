#ifndef MINISERVIDOR_H
#define MINISERVIDOR_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTcpServer>
#include <cstdint>

class cliConf;
class dadosCliente;
class dadosVeiculo;
class dadosVeiculo_posicao;
class QTcpSocket;
class QWidget;

// The loopback feed of vehicle positions for the external globe viewer. Each server
// has a random path of its own, the only one the feed is given under: a GET or HEAD of
// that path with the Host of the listening address gets the KML document of every
// cached vehicle, anything else a 404.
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

    // The KML document of every cached vehicle; also writes the icon and "veiculos.kml"
    // into the working directory.
    QString montarKml();
    bool gravarIcone(const QString& diretorio);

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
    void setPorta(uint16_t p) { porta = p; }
    void lerPedido(QTcpSocket* socket);
    void enviar(QTcpSocket* socket, const QByteArray& resposta);
    bool pedidoValido(const QByteArray& cabecalho, bool* somenteCabecalho) const;
    QString descricao(const dadosVeiculo& v, const dadosCliente& c, const dadosVeiculo_posicao& p, int alertas) const;
    QWidget* janelaPai() const;

    uint16_t porta = 0;
    cliConf* conf;
    QString caminho;
    QFile arquivoKml;
    int prazoCabecalhoMs = 10000;
};

#endif
