#ifndef MINISERVIDOR_H
#define MINISERVIDOR_H

#include <QString>
#include <QTcpServer>
#include <cstdint>

class cliConf;

// The loopback feed of vehicle positions for the external globe viewer. Each server
// has a random path of its own, the only one the feed is given under.
class miniServidor : public QTcpServer
{
    Q_OBJECT

public:
    miniServidor(QObject* parent, cliConf* conf);
    ~miniServidor() override;

    // Listens on 127.0.0.1: the fixed port of the settings when so chosen, else any.
    bool iniciar();
    uint16_t getPorta() const { return serverPort(); }
    // "/" + 32 random hexadecimal digits + "/".
    QString getCaminho() const { return caminho; }

private:
    cliConf* conf;
    QString caminho;
};

#endif
