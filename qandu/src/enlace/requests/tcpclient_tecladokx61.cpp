// Request operations of the Kx61 keyboard layouts and messages.
#include "link/tcpclient.h"

#include "state/cliconf.h"

void tcpClient::atualizarLayoutTeclado(QObject* solicitante, uint32_t lateoid, QString latenome,
                                       QStringList lstlatemens, QStringList lstlatedef, QStringList lstlatepreconf)
{
    SDEBUG_TCP(16, " %s\n", "> atualizarLayoutTeclado()");
    // 15 messages, 15 definitions and 5 preconfigured texts, read by position.
    if (lstlatemens.size() < 15 || lstlatedef.size() < 15 || lstlatepreconf.size() < 5) {
        SDEBUG_TCP(16, " atualizarLayoutTeclado: %s (%d, %d, %d)\n",
                   SDEBUG_TXT(QStringLiteral("recusado: listas de textos incompletas")),
                   static_cast<int>(lstlatemens.size()), static_cast<int>(lstlatedef.size()),
                   static_cast<int>(lstlatepreconf.size()));
        return;
    }
    QByteArray t[35];
    for (int i = 0; i < 15; ++i) {
        t[i] = lstlatemens.at(i).toLatin1();
        t[15 + i] = lstlatedef.at(i).toLatin1();
    }
    for (int i = 0; i < 5; ++i)
        t[30 + i] = lstlatepreconf.at(i).toLatin1();
    enviarComando(solicitante, 52, QVariantList{QVariant(lateoid)}, "Ussssssssssssssssssssssssssssssssssss",
                  {lateoid, 0,     latenome.toLatin1(), 1, t[0],  2,  t[1],  3,  t[2],  4,  t[3],  5,
                   t[4],    6,     t[5],  7,  t[6],  8,  t[7],  9,  t[8],  10, t[9],  11, t[10], 12,
                   t[11],   13,    t[12], 14, t[13], 15, t[14], 16, t[15], 17, t[16], 18, t[17], 19,
                   t[18],   20,    t[19], 21, t[20], 22, t[21], 23, t[22], 24, t[23], 25, t[24], 26,
                   t[25],   27,    t[26], 28, t[27], 29, t[28], 30, t[29], 31, t[30], 32, t[31], 33,
                   t[32],   34,    t[33], 35, t[34], 36});
}

void tcpClient::excluirLayoutTeclado(QObject* solicitante, uint32_t lateoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirLayoutTeclado()");
    enviarComando(solicitante, 53, QVariantList{QVariant(lateoid)}, "U", {lateoid, 0});
}

void tcpClient::getLayoutTeclado(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutTeclado()");
    enviarComando(solicitante, 54, QVariant(), "0", {0, 0});
}

void tcpClient::getDetalhesLayoutTeclado(QObject* solicitante, uint32_t lateoid)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalhesLayoutTeclado()");
    enviarComando(solicitante, 55, QVariantList{QVariant(lateoid)}, "U", {lateoid, 0});
}

void tcpClient::embarcarLayoutTeclado(QObject* solicitante, uint32_t veioid, uint32_t lateoid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarLayoutTeclado()");
    enviarComandoVeiculo(veioid, solicitante, 56, QVariant(), "UU", {veioid, 0, lateoid, 1});
}

void tcpClient::getLayoutAtual(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutAtual()");
    enviarComandoVeiculo(veioid, solicitante, 64, QVariant(), "U", {veioid, 0});
}

void tcpClient::getMensagensKx61(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getMensagensKx61()");
    enviarComando(solicitante, 79, QVariant(), "0", {0, 0});
}
