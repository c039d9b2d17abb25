// Request operations of the Kx71 macros, layouts and forms. The macro and layout
// inserts read the record the editor has just stored in the cache.
#include "link/tcpclient.h"

#include "state/cliconf.h"
#include "core/dadoslayoutkx71.h"
#include "core/dadosmacrokx71.h"

namespace {

const char* const NOME_MENU_PRINCIPAL = "Principal";
const uint8_t POSICAO_MENU_PRINCIPAL = 255;

bool ehMenuPrincipal(const dadosLayoutKx71Menu& m)
{
    return m.lttmpos == POSICAO_MENU_PRINCIPAL && m.lttmnome == QLatin1String(NOME_MENU_PRINCIPAL);
}

// The entries as sent: the main menu first. When the first entry is not the main menu,
// every main-menu entry is dropped and one pointing at the initial macro leads.
QList<dadosLayoutKx71Menu> menusParaEnvio(QList<dadosLayoutKx71Menu> menus, uint32_t macroInicial)
{
    if (!menus.isEmpty() && ehMenuPrincipal(menus.first()))
        return menus;
    for (int i = menus.size() - 1; i >= 0; --i)
        if (ehMenuPrincipal(menus.at(i)))
            menus.removeAt(i);
    menus.prepend(dadosLayoutKx71Menu(0, macroInicial, QLatin1String(NOME_MENU_PRINCIPAL), POSICAO_MENU_PRINCIPAL,
                                      macroInicial, 0, 1, 0, 0));
    return menus;
}

} // namespace

void tcpClient::insMacroKx71(QObject* solicitante, uint32_t mtkxoid)
{
    SDEBUG_TCP(16, " %s\n", "> insMacroKx71()");
    if (!podeEnviar(132, solicitante))
        return;
    const dadosMacroKx71 macro = conf ? conf->getMacroKx71(mtkxoid) : dadosMacroKx71();
    const QByteArray nome = macro.mtkxnome.toLatin1();
    const QByteArray conteudo = macro.mtkxconteudo.toLatin1();
    const QByteArray texto = macro.mtkxmacro.toLatin1();
    if (macro.campos.isEmpty()) {
        enviarComando(solicitante, 132, QVariant(mtkxoid), "Usss",
                      {macro.mtkxoid, 0, nome, 1, conteudo, 2, texto, 3});
        return;
    }
    QByteArray array(TAM_BUFFER, '\0');
    uint8_t* buffer = reinterpret_cast<uint8_t*>(array.data());
    array_begin(buffer, static_cast<size_t>(array.size()));
    for (const dadosMacroKx71Campo& c : macro.campos) {
        array_add("HuHu", {c.dtkxtipo, 0, c.dtkxfuncao, 1, c.dtkxcoluna, 2, c.dtkxobrigatorio, 3});
        SDEBUG_TCP(16, " dtkxtipo=%d dtkxfuncao=%d dtkxcoluna=%d dtkxobrigatorio=%d\n", c.dtkxtipo, c.dtkxfuncao,
                   c.dtkxcoluna, c.dtkxobrigatorio);
    }
    const int tamanho = array_end();
    if (tamanho < 0) {
        recusarComando(solicitante, 132, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 132, QVariant(mtkxoid), "Usssx",
                  {macro.mtkxoid, 0, nome, 1, conteudo, 2, texto, 3, static_cast<const uint8_t*>(buffer), 4,
                   tamanho});
}

void tcpClient::delMacroKx71(QObject* solicitante, uint32_t mtkxoid)
{
    SDEBUG_TCP(16, " %s\n", "> delMacroKx71()");
    enviarComando(solicitante, 133, QVariant(mtkxoid), "U", {mtkxoid, 0});
}

void tcpClient::getDetalheMacroKx71(QObject* solicitante, uint32_t mtkxoid)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalheMacroKx71()");
    enviarComando(solicitante, 135, QVariant(mtkxoid), "U", {mtkxoid, 0});
}

void tcpClient::insLayoutKx71(QObject* solicitante, uint32_t ltkxoid)
{
    SDEBUG_TCP(16, " %s\n", "> insLayoutKx71()");
    if (!podeEnviar(136, solicitante))
        return;
    const dadosLayoutKx71 layout = conf ? conf->getLayoutKx71(ltkxoid) : dadosLayoutKx71();
    const dadosMacroKx71 inicial = conf ? conf->getMacroKx71Inicial() : dadosMacroKx71();
    const QList<dadosLayoutKx71Menu> menus = menusParaEnvio(layout.menus, inicial.mtkxoid);

    QByteArray array(TAM_BUFFER, '\0');
    uint8_t* buffer = reinterpret_cast<uint8_t*>(array.data());
    array_begin(buffer, static_cast<size_t>(array.size()));
    for (const dadosLayoutKx71Menu& m : menus) {
        array_add("UsuUHuUu", {m.lttmmtkxoid, 0, m.lttmnome.toLatin1(), 1, m.lttmpos, 2, m.lttmmtkxoidprox, 3,
                               m.atalho, 4, m.tipo, 5, m.prox_default, 6, m.enviar, 7});
        SDEBUG_TCP(16,
                   "lttmmtkxoid=%d lttmnome=%s lttmpos=%d lttmmtkxoidprox=%d atalho=%d tipo=%d prox_default=%d "
                   "enviar=%d \n",
                   static_cast<int>(m.lttmmtkxoid), SDEBUG_TXT(m.lttmnome), m.lttmpos,
                   static_cast<int>(m.lttmmtkxoidprox), m.atalho, m.tipo, static_cast<int>(m.prox_default),
                   m.enviar);
    }
    const int tamanho = array_end();
    if (tamanho < 0) {
        recusarComando(solicitante, 136, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 136, QVariant(ltkxoid), "Usx",
                  {layout.ltkxoid, 0, layout.ltkxnome.toLatin1(), 1, static_cast<const uint8_t*>(buffer), 2,
                   tamanho});
}

void tcpClient::delLayoutKx71(QObject* solicitante, uint32_t ltkxoid)
{
    SDEBUG_TCP(16, " %s\n", "> delLayoutKx71()");
    enviarComando(solicitante, 137, QVariant(ltkxoid), "U", {ltkxoid, 0});
}

void tcpClient::getLayoutKx71(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutKx71()");
    enviarComando(solicitante, 138, QVariant(), "0", {0, 0});
}

void tcpClient::getDetalheLayoutKx71(QObject* solicitante, uint32_t ltkxoid)
{
    SDEBUG_TCP(16, " %s\n", "> getDetalheLayoutKx71()");
    enviarComando(solicitante, 139, QVariant(ltkxoid), "U", {ltkxoid, 0});
}

void tcpClient::embarcarLayoutKx71(QObject* solicitante, uint32_t veioid, uint32_t ltkxoid)
{
    SDEBUG_TCP(16, " %s\n", "> embarcarLayoutKx71()");
    enviarComandoVeiculo(veioid, solicitante, 140, QVariant(), "UU", {veioid, 0, ltkxoid, 1});
}

void tcpClient::desembarcarLayoutKx71(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> desembarcarLayoutKx71()");
    enviarComandoVeiculo(veioid, solicitante, 141, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::getLayoutAtualKx71(QObject* solicitante, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getLayoutAtualKx71()");
    enviarComandoVeiculo(veioid, solicitante, 142, QVariant(veioid), "U", {veioid, 0});
}

void tcpClient::enviarFormularioMacroKx71(QObject* solicitante, uint32_t veioid, uint32_t mtkxoid,
                                          uint32_t oidResposta, QString dados)
{
    SDEBUG_TCP(16, " %s\n", "> enviarFormularioMacroKx71()");
    enviarComando(solicitante, 143, QVariant(veioid), "UUUs",
                  {veioid, 0, mtkxoid, 1, oidResposta, 2, dados.toLatin1(), 3});
}

void tcpClient::getMensagensKx71(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getMensagensKx71()");
    enviarComando(solicitante, 153, QVariant(), "0", {0, 0});
}

void tcpClient::getMacroKx71Atual(QObject* solicitante, uint32_t mtkxoid, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> getMacroKx71Atual()");
    enviarComando(solicitante, 165, QVariant(veioid), "UU", {mtkxoid, 0, veioid, 1});
}

void tcpClient::getMacroKx71(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getMacroKx71()");
    enviarComando(solicitante, 363, QVariant(), "0", {0, 0});
}

void tcpClient::blockLayoutKx71(QObject* solicitante, uint32_t ltkxoid, uint8_t estado)
{
    SDEBUG_TCP(16, " %s\n", "> blockLayoutKx71()");
    enviarComando(solicitante, 458, QVariant(ltkxoid), "Uc", {ltkxoid, 0, estado, 1});
}
