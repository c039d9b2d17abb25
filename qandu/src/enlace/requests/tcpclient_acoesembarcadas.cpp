// Request operations of the embedded actions: generic actions of up to four blocks,
// Qb900 actions and the Qb900 action layouts.
#include "link/tcpclient.h"

#include "state/cliconf.h"

void tcpClient::insAcaoEmbarcada(QObject* solicitante, uint32_t acemoid, QString acemnome, int tempo1,
                                 QString condicao1, QString acao1, int tempo2, QString condicao2, QString acao2,
                                 int tempo3, QString condicao3, QString acao3, int tempo4, QString condicao4,
                                 QString acao4)
{
    SDEBUG_TCP(16, " %s\n", "> insAcaoEmbarcada()");
    // Block k sits at indices 3k-1 (time, its low byte), 3k (conditions) and 3k+1 (actions).
    const auto baixo = [](int tempo) { return static_cast<uint8_t>(tempo & 0xFF); };
    enviarComando(solicitante, 86, QVariant(acemoid), "Usussussussuss",
                  {acemoid, 0, acemnome.toLatin1(), 1,
                   baixo(tempo1), 2, condicao1.toLatin1(), 3, acao1.toLatin1(), 4,
                   baixo(tempo2), 5, condicao2.toLatin1(), 6, acao2.toLatin1(), 7,
                   baixo(tempo3), 8, condicao3.toLatin1(), 9, acao3.toLatin1(), 10,
                   baixo(tempo4), 11, condicao4.toLatin1(), 12, acao4.toLatin1(), 13});
}

void tcpClient::excluirAcaoEmbarcada(QObject* solicitante, uint32_t logoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirAcaoEmbarcada()");
    enviarComando(solicitante, 87, QVariant(logoid), "U", {logoid, 0});
}

void tcpClient::getAcaoEmbarcada(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getAcaoEmbarcada()");
    enviarComando(solicitante, 88, QVariant(), "0", {0, 0});
}

void tcpClient::getDetalhesAcaoEmbarcada(QObject* solicitante, uint32_t acemoid)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalhesAcaoEmbarcada()");
    enviarComando(solicitante, 89, QVariant(acemoid), "U", {acemoid, 0});
}

void tcpClient::getAcaoEmbarcadaAtual(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getAcaoEmbarcadaAtual()");
    enviarComandoVeiculo(veioid, solicitante, 90, QVariant(), "U", {veioid, 0});
}

int tcpClient::construirAcaoEmbarcadaAtual(QObject* solicitante, uint16_t comando, uint32_t veioid)
{
    Q_UNUSED(comando);
    getAcaoEmbarcadaAtual(solicitante, veioid);
    return 0;
}

void tcpClient::desembarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarAcaoEmbarcada()");
    enviarComandoVeiculo(veioid, solicitante, 91, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::embarcarAcaoEmbarcada(QObject* solicitante, uint32_t veioid, uint32_t acemoid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarAcaoEmbarcada()");
    enviarComandoVeiculo(veioid, solicitante, 92, QVariant(acemoid), "UU", {veioid, 0, acemoid, 1});
}

void tcpClient::insAcaoEmbarcadaQb900(QObject* solicitante, uint32_t aemoid, QString aemnome, uint16_t aemtempo,
                                      QString aemcondicao, QString aemacao)
{
    SDEBUG_TCP(16, " %s\n", "> insAcaoEmbarcadaQb900()");
    // The time goes last, after a fixed byte 0 at index 2.
    enviarComando(solicitante, 166, QVariant(), "Usussh",
                  {aemoid, 0, aemnome.toLatin1(), 1, 0, 2, aemcondicao.toLatin1(), 3, aemacao.toLatin1(), 4, aemtempo,
                   5});
}

void tcpClient::excluirAcaoEmbarcadaQb900(QObject* solicitante, uint32_t aemoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirAcaoEmbarcadaQb900()");
    enviarComando(solicitante, 167, QVariant(aemoid), "U", {aemoid, 0});
}

void tcpClient::getAcaoEmbarcadaQb900(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getAcaoEmbarcadaQb900()");
    enviarComando(solicitante, 168, QVariant(), "0", {0, 0});
}

void tcpClient::getAcaoEmbarcadaDetalheQb900(QObject* solicitante, uint32_t aemoid)
{
    SDEBUG_TCP(16, " %s\n", "> getAcaoEmbarcadaDetalheQb900()");
    enviarComando(solicitante, 169, QVariant(aemoid), "U", {aemoid, 0});
}

void tcpClient::getAcaoEmbarcadaAtualQb900(QObject* solicitante, uint32_t veioid, uint32_t aemoid)
{
    SDEBUG_TCP(16, " %s\n", "> getAcaoEmbarcadaAtualQb900()");
    enviarComandoVeiculo(veioid, solicitante, 170, QVariant(veioid), "UU", {veioid, 0, aemoid, 1});
}

void tcpClient::desembarcarLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarLayoutAcaoEmbarcadaQb900()");
    enviarComandoVeiculo(veioid, solicitante, 171, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::embarcarLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t veioid, uint32_t laemoid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarLayoutAcaoEmbarcadaQb900()");
    enviarComandoVeiculo(veioid, solicitante, 172, QVariant(laemoid), "UU", {veioid, 0, laemoid, 1});
}

void tcpClient::insLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t laemoid, QString laemnome,
                                            QString aemoids)
{
    SDEBUG_TCP(16, " %s\n", "> insLayoutAcaoEmbarcadaQb900()");
    enviarComando(solicitante, 173, QVariant(laemoid), "Uss", {laemoid, 0, laemnome.toLatin1(), 1, aemoids.toLatin1(), 2});
}

void tcpClient::excluirLayoutAcaoEmbarcadaQb900(QObject* solicitante, uint32_t laemoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirLayoutAcaoEmbarcadaQb900()");
    enviarComando(solicitante, 174, QVariant(laemoid), "U", {laemoid, 0});
}

void tcpClient::getLayoutAcaoEmbarcadaQb900(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutAcaoEmbarcadaQb900()");
    enviarComando(solicitante, 175, QVariant(), "0", {0, 0});
}

void tcpClient::getLayoutAcaoEmbarcadaAtualQb900(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutAcaoEmbarcadaAtualQb900()");
    enviarComandoVeiculo(veioid, solicitante, 176, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::getLayoutAcaoEmbarcadaDetalheQb900(QObject* solicitante, uint32_t laemoid)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutAcaoEmbarcadaDetalheQb900()");
    enviarComando(solicitante, 177, QVariant(laemoid), "U", {laemoid, 0});
}
