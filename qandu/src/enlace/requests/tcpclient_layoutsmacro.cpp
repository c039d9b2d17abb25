// Request operations of the Zolb and AVL keypad layouts and forms.
#include "link/tcpclient.h"

#include "state/cliconf.h"

namespace {

// The AVL terminal holds at most 64 macros.
const int MAX_MACROS_AVL = 64;

} // namespace

void tcpClient::getLayoutMacroAtual(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutMacroAtual()");
    enviarComandoVeiculo(veioid, solicitante, 90, QVariant(), "U", {veioid, 0});
}

void tcpClient::insLayoutMacro(QObject* solicitante, uint32_t acemoid, QString acemnome, QString configuracao)
{
    SDEBUG_TCP(16, " %s\n", "> insLayoutMacro()");
    enviarComando(solicitante, 97, QVariantList{QVariant(acemoid)}, "Uss",
                  {acemoid, 0, acemnome.toLatin1(), 1, configuracao.toLatin1(), 2});
}

void tcpClient::excluirLayoutMacro(QObject* solicitante, uint32_t oid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirLayoutMacro()");
    enviarComando(solicitante, 98, QVariant(oid), "U", {oid, 0});
}

void tcpClient::getLayoutMacro(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutMacro()");
    enviarComando(solicitante, 99, QVariant(), "0", {0, 0});
}

void tcpClient::getDetalhesLayoutMacro(QObject* solicitante, uint32_t oid, QString nome)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalhesLayoutMacro()");
    // The name is not sent: it comes back to the requester with the ticket.
    enviarComando(solicitante, 100, QVariantList{QVariant(oid), QVariant(nome)}, "U", {oid, 0});
}

void tcpClient::embarcarLayoutMacro(QObject* solicitante, uint32_t veioid, uint32_t oid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarLayoutMacro()");
    enviarComandoVeiculo(veioid, solicitante, 101, QVariant(oid), "UU", {veioid, 0, oid, 1});
}

void tcpClient::enviarFormularioZolb(QObject* solicitante, uint32_t veioid, uint32_t latmoid, QString configuracao)
{
    SDEBUG_TCP(16, " %s\n", "> enviarFormularioZolb()");
    enviarComandoVeiculo(veioid, solicitante, 102, QVariant(veioid), "UUs",
                         {veioid, 0, latmoid, 1, configuracao.toLatin1(), 2});
}

void tcpClient::getLayoutZolbAtual(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutZolbAtual()");
    enviarComandoVeiculo(veioid, solicitante, 103, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::desembarcarLayoutMacro(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarLayoutMacro()");
    enviarComandoVeiculo(veioid, solicitante, 104, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::getMensagensZolb(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getMensagensZolb()");
    enviarComando(solicitante, 113, QVariant(), "0", {0, 0});
}

void tcpClient::insLayoutAvl(QObject* solicitante, uint32_t layavloid, QString layavlnome, QStringList lstlayavlmacros)
{
    SDEBUG_TCP(16, " %s\n", "> insLayoutAvl()");
    if (!podeEnviar(115, solicitante))
        return;
    const int n = qMin(static_cast<int>(lstlayavlmacros.size()), MAX_MACROS_AVL);
    if (lstlayavlmacros.size() > n)
        SDEBUG_TCP(16, " insLayoutAvl: %d %s\n", static_cast<int>(lstlayavlmacros.size()) - n,
                   SDEBUG_TXT(QStringLiteral("macros além da 64ª não enviadas")));
    QByteArray array(TAM_BUFFER, '\0');
    uint8_t* buffer = reinterpret_cast<uint8_t*>(array.data());
    array_begin(buffer, static_cast<size_t>(array.size()));
    for (int i = 0; i < n; ++i)
        array_add("s", {lstlayavlmacros.at(i).toLatin1(), 0});
    const int tamanho = array_end();
    if (tamanho < 0) {
        recusarComando(solicitante, 115, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 115, QVariant(), "Usx",
                  {layavloid, 0, layavlnome.toLatin1(), 1, static_cast<const uint8_t*>(buffer), 2, tamanho});
}

void tcpClient::delLayoutAvl(QObject* solicitante, uint32_t layavloid)
{
    SDEBUG_TCP(16, " %s\n", "> delLayoutAvl()");
    enviarComando(solicitante, 116, QVariantList{QVariant(layavloid)}, "U", {layavloid, 0});
}

void tcpClient::getLayoutAvl(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutAvl()");
    enviarComando(solicitante, 117, QVariant(), "0", {0, 0});
}

void tcpClient::getDetalheLayoutAvl(QObject* solicitante, uint32_t layavloid)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalheLayoutAvl()");
    enviarComando(solicitante, 118, QVariantList{QVariant(layavloid)}, "U", {layavloid, 0});
}

void tcpClient::embarcarLayoutAvl(QObject* solicitante, uint32_t veioid, uint32_t layavloid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarLayoutAvl()");
    enviarComandoVeiculo(veioid, solicitante, 119, QVariant(), "UU", {veioid, 0, layavloid, 1});
}

void tcpClient::desembarcarLayoutAvl(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarLayoutAvl()");
    enviarComandoVeiculo(veioid, solicitante, 120, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::getLayoutAtualAvl(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutAtualAvl()");
    enviarComandoVeiculo(veioid, solicitante, 121, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::enviarFormularioAvl(QObject* solicitante, uint32_t veioid, uint8_t layavlind)
{
    SDEBUG_TCP(16, " %s\n", "> enviarFormularioAvl()");
    enviarComandoVeiculo(veioid, solicitante, 122, QVariant(veioid), "Uu", {veioid, 0, layavlind, 1});
}
