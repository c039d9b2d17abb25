// Request operations of the administration: operator logins and their permissions, the
// operator's password, command expiry and command groups, IP-restriction profiles,
// vehicle groups and the user configuration.
#include "link/tcpclient.h"

#include <cstring>

#include "state/cliconf.h"
#include "core/regiaoidioma.h"

namespace {

QVariant u64(uint64_t v)
{
    return QVariant(static_cast<qulonglong>(v));
}

QVariant baixo32(uint64_t v)
{
    return QVariant(static_cast<uint32_t>(v & 0xFFFFFFFFu));
}

QVariantList comIds(QVariantList contexto, const QList<uint32_t>& ids)
{
    for (uint32_t id : ids)
        contexto << QVariant(id);
    return contexto;
}

} // namespace

void tcpClient::esquecerQuadro()
{
    zerarRequisicao(TAM_BUFFER);
}

void tcpClient::inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                             uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)
{
    SDEBUG_TCP(16, " %s\n", "> inserirLogin()");
    QVariantList contexto;
    contexto << QVariant(login) << QVariant(nome) << QVariant(email) << QVariant(senha) << u64(perm_visualizacao)
             << u64(perm_comandos) << u64(perm_especial);
    QByteArray bSenha = senha.toLatin1();
    enviarComando(solicitante, 59, contexto, "ssssLLL",
                  {login.toLatin1(), 0, nome.toLatin1(), 1, email.toLatin1(), 2, bSenha, 3, perm_visualizacao, 4,
                   perm_comandos, 5, perm_especial, 6});
    bSenha.fill('\0');
    esquecerQuadro();
}

void tcpClient::alterarSenha(QObject* solicitante, QString senhaAtual, QString senhaNova)
{
    SDEBUG_TCP(16, " %s\n", "> alterarSenha()");
    QByteArray atual = senhaAtual.toLatin1();
    QByteArray nova = senhaNova.toLatin1();
    enviarComando(solicitante, 60, QVariant(), "ss", {atual, 0, nova, 1});
    atual.fill('\0');
    nova.fill('\0');
    esquecerQuadro();
}

void tcpClient::excluirLogin(QObject* solicitante, uint32_t logoid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirLogin()");
    enviarComando(solicitante, 61, QVariantList{QVariant(logoid)}, "U", {logoid, 0});
}

void tcpClient::getLogins(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getLogins()");
    enviarComando(solicitante, 62, QVariant(), "0", {0, 0});
}

void tcpClient::atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                               uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial)
{
    SDEBUG_TCP(16, " %s\n", "> atualizarLogin()");
    QVariantList contexto;
    contexto << QVariant(logoid) << QVariant(nome) << QVariant(email) << QVariant(senha) << u64(perm_visualizacao)
             << u64(perm_comandos) << u64(perm_especial);
    QByteArray bSenha = senha.toLatin1();
    enviarComando(solicitante, 66, contexto, "UsssLLL",
                  {logoid, 0, nome.toLatin1(), 1, email.toLatin1(), 2, bSenha, 3, perm_visualizacao, 4,
                   perm_comandos, 5, perm_especial, 6});
    bSenha.fill('\0');
    esquecerQuadro();
}

void tcpClient::associarLoginVeiculos(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstVeioid)
{
    SDEBUG_TCP(16, " %s\n", "> associarLoginVeiculos()");
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 67, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 67, comIds({QVariant(logoid)}, lstVeioid), "Ux",
                  {logoid, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho});
}

void tcpClient::getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid)
{
    SDEBUG_TCP(16, " %s\n", "> getAssociacaoLoginVeiculo()");
    enviarComando(solicitante, 68, QVariantList{QVariant(logoid)}, "U", {logoid, 0});
}

void tcpClient::getConfTempoExp(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getConfTempoExp()");
    enviarComando(solicitante, 125, QVariant(static_cast<int32_t>(0)), "0", {0, 0});
}

void tcpClient::setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp)
{
    SDEBUG_TCP(16, " %s\n", "> setConfTempoExp()");
    enviarComando(solicitante, 126, QVariant(static_cast<int32_t>(0)), "UUu",
                  {tempoGprs, 0, tempoSatelital, 1, gerarPopUp, 2});
}

void tcpClient::inserirGrupoComando(QObject* solicitante, uint32_t grcooid, QString grconome, QString grcoconfiguracao)
{
    SDEBUG_TCP(16, " %s\n", "> inserirGrupoComando()");
    enviarComando(solicitante, 127, QVariant(static_cast<int32_t>(0)), "Uss",
                  {grcooid, 0, grconome.toLatin1(), 1, grcoconfiguracao.toLatin1(), 2});
}

void tcpClient::excluirGrupoComando(QObject* solicitante, uint32_t grcooid)
{
    SDEBUG_TCP(16, " %s\n", "> excluirGrupoComando()");
    enviarComando(solicitante, 128, QVariant(static_cast<int32_t>(0)), "U", {grcooid, 0});
}

void tcpClient::getGrupoComando(QObject* solicitante, uint32_t grcooid)
{
    SDEBUG_TCP(16, " %s\n", "> getGrupoComando()");
    enviarComando(solicitante, 129, QVariant(static_cast<int32_t>(0)), "U", {grcooid, 0});
}

void tcpClient::aplicarGrupoComando(QObject* solicitante, uint32_t grcooid, uint32_t veioid)
{
    SDEBUG_TCP(16, " %s\n", "> aplicarGrupoComando()");
    enviarComando(solicitante, 130, QVariant(static_cast<int32_t>(0)), "UU", {grcooid, 0, veioid, 1});
}

void tcpClient::getLoginsRestricao(QObject* solicitante, uint32_t peroid)
{
    SDEBUG_TCP(16, " %s\n", "> getLoginsRestricao()");
    enviarComando(solicitante, 371, QVariant(), "U", {peroid, 0});
}

void tcpClient::getPerfilRestricao(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> getPerfilRestricao()");
    enviarComando(solicitante, 372, QVariant(), "0", {0, 0});
}

void tcpClient::getIpsRestricao(QObject* solicitante, uint32_t peroid)
{
    SDEBUG_TCP(16, " %s\n", "> getIpsRestricao()");
    enviarComando(solicitante, 373, QVariant(), "U", {peroid, 0});
}

void tcpClient::insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil,
                                              QList<QString> listaIps)
{
    SDEBUG_TCP(16, " %s\n", "> insertUpdatePerfilRestracaoIP()");
    QByteArray array(TAM_BUFFER, '\0');
    uint8_t* buffer = reinterpret_cast<uint8_t*>(array.data());
    array_begin(buffer, static_cast<size_t>(array.size()));
    QVariantList contexto;
    contexto << QVariant(codPerfil) << QVariant(nomePerfil);
    for (const QString& ip : listaIps) {
        array_add("s", {ip.toLatin1(), 0});
        contexto << QVariant(ip);
    }
    const int tamanho = array_end();
    if (tamanho < 0) {
        recusarComando(solicitante, 374, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 374, contexto, "Usx",
                  {codPerfil, 0, nomePerfil.toLatin1(), 1, static_cast<const uint8_t*>(buffer), 2, tamanho});
}

void tcpClient::setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin)
{
    SDEBUG_TCP(16, " %s\n", "> setLoginsRestricao()");
    QByteArray array;
    const int tamanho = montarArrayIds(array, listalogin);
    if (tamanho < 0) {
        recusarComando(solicitante, 375, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 375, comIds({QVariant(codPerfil)}, listalogin), "Ux",
                  {codPerfil, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho});
}

void tcpClient::removePerfilRestricao(QObject* solicitante, uint32_t peroid)
{
    SDEBUG_TCP(16, " %s\n", "> removePerfilRestricao()");
    enviarComando(solicitante, 376, QVariant(), "U", {peroid, 0});
}

void tcpClient::inserirGrupoVeiculos(QObject* solicitante, QString nome, uint64_t clioid)
{
    SDEBUG_TCP(16, " %s\n", "> inserirGrupoVeiculos()");
    enviarComando(solicitante, 387, QVariantList{QVariant(nome), baixo32(clioid)}, "sL",
                  {nome.toLatin1(), 0, clioid, 1});
}

void tcpClient::carregarGrupoVeiculos(QObject* solicitante, uint64_t clioid)
{
    SDEBUG_TCP(16, " %s\n", "> carregarGrupoVeiculos()");
    // 'd' with an integer: its eight bytes as they are, not a double.
    enviarComando(solicitante, 388, QVariantList{baixo32(clioid)}, "d", {clioid, 0});
}

void tcpClient::carregarVeiculosGruposVeiculos(QObject* solicitande, uint32_t grupoId)
{
    SDEBUG_TCP(16, " %s\n", "> carregarVeiculosGruposVeiculos()");
    enviarComando(solicitande, 389, QVariantList{QVariant(grupoId)}, "U", {grupoId, 0});
}

void tcpClient::associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupoId, QList<uint32_t> lstVeioid)
{
    SDEBUG_TCP(16, " %s\n", "> associarVeiculosGruposVeiculos()");
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstVeioid);
    if (tamanho < 0) {
        recusarComando(solicitante, 390, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 390, comIds({QVariant(grupoId)}, lstVeioid), "Ux",
                  {grupoId, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho});
}

void tcpClient::carregarVeiculosGruposVeiculosSelecionados(QObject* solicitande, uint32_t grupoId)
{
    SDEBUG_TCP(16, " %s\n", "> carregarVeiculosGruposVeiculosSelecionados()");
    enviarComando(solicitande, 391, QVariantList{QVariant(grupoId)}, "U", {grupoId, 0});
}

void tcpClient::excluirGrupoVeiculos(QObject* solicitante, uint32_t grupoId)
{
    SDEBUG_TCP(16, " %s\n", "> excluirGrupoVeiculos()");
    enviarComando(solicitante, 392, QVariantList{QVariant(grupoId)}, "U", {grupoId, 0});
}

void tcpClient::checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupoId)
{
    SDEBUG_TCP(16, " %s\n", "> checkLoginsAntesDeExcluir()");
    enviarComando(solicitante, 393, QVariantList{QVariant(grupoId)}, "U", {grupoId, 0});
}

void tcpClient::atualizarGrupoVeiculos(QObject* solicitante, QString nome, uint64_t grupoId)
{
    SDEBUG_TCP(16, " %s\n", "> atualizarGrupoVeiculos()");
    enviarComando(solicitante, 400, QVariantList{QVariant(nome), baixo32(grupoId)}, "sL",
                  {nome.toLatin1(), 0, grupoId, 1});
}

void tcpClient::carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid)
{
    SDEBUG_TCP(16, " %s\n", "> carregarGrupoVeiculosLogin()");
    enviarComando(solicitante, 401, QVariantList{baixo32(logoid)}, "L", {logoid, 0});
}

void tcpClient::carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid)
{
    SDEBUG_TCP(16, " %s\n", "> carregarGrupoVeiculosSelecionadosLogin()");
    enviarComando(solicitante, 402, QVariantList{baixo32(logoid)}, "L", {logoid, 0});
}

void tcpClient::associarGruposVeiculosLogin(QObject* solicitante, uint32_t logoid, QList<uint32_t> lstGrupos)
{
    SDEBUG_TCP(16, " %s\n", "> associarGruposVeiculosLogin()");
    QByteArray array;
    const int tamanho = montarArrayIds(array, lstGrupos);
    if (tamanho < 0) {
        recusarComando(solicitante, 403, RecusaTamanho);
        return;
    }
    enviarComando(solicitante, 403, comIds({QVariant(logoid)}, lstGrupos), "Ux",
                  {logoid, 0, reinterpret_cast<const uint8_t*>(array.constData()), 1, tamanho});
}

void tcpClient::carregarFilhosGruposVeiculos(QObject* solicitande, uint32_t grupoId, uint32_t index,
                                             uint32_t selecionados)
{
    SDEBUG_TCP(16, " %s\n", "> carregarFilhosGruposVeiculos()");
    enviarComando(solicitande, 404, QVariantList{QVariant(grupoId)}, "UUU",
                  {grupoId, 0, index, 1, selecionados, 2});
}

void tcpClient::setUserConfigs(QObject* solicitante)
{
    const RegiaoIdioma* regiao = RegiaoIdioma::instance();
    enviarUserConfigs(solicitante, regiao->getIdioma().getId(), regiao->getTimeZone());
}
