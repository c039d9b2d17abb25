// Answers of the administration: operator logins and their vehicles, IP-restriction
// profiles, vehicle groups, risk-manager vehicles and the vehicle icon colours.
#include "link/comandos.h"

#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QVariantList>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "state/transacaocache.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerArraysMantendoNumeros;
using leituraArrays::lerBloco;
using leituraArrays::lerQuantidadeArrays;

namespace {

constexpr size_t TAM_TEXTO_GRUPO = 4096;

enum class Codificacao { Latin1, Utf8 };

// Rows of decimal numbers and texts, in wire order.
QStringList linhaDe(const Campos& e, Codificacao codificacao)
{
    QStringList linha;
    for (int i = 0; i < e.quantidade(); ++i) {
        if (e.ehTexto(i))
            linha << (codificacao == Codificacao::Utf8 ? e.utf8(i) : e.latin1(i));
        else
            linha << QString::number(e.inteiro(i));
    }
    return linha;
}

} // namespace

void comandos::registrarAdministracao()
{
    registrarAck(62, &comandos::ack_getLogins);
    registrarAck(59, &comandos::ack_inserirLogin);
    registrarAck(66, &comandos::ack_atualizarLogin);
    registrarAck(61, &comandos::ack_excluirLogin);
    registrarAck(68, &comandos::ack_getAssociacaoLoginVeiculo);
    registrarAck(372, &comandos::ack_getPerfilRestricao);
    registrarAck(373, &comandos::ack_getIpsRestricao);
    registrarAck(371, &comandos::ack_getLoginsRestricao);
    registrarAck(388, &comandos::ack_carregarGrupoVeiculos);
    registrarAck(389, &comandos::ack_carregarVeiculosGruposVeiculos);
    registrarAck(391, &comandos::ack_carregarVeiculosGruposVeiculosSelecionados);
    registrarAck(390, &comandos::ack_associarVeiculosGruposVeiculos);
    registrarAck(393, &comandos::ack_checkLoginsAssociadosAGrupo);
    registrarAck(401, &comandos::ack_carregarGrupoVeiculosLogin);
    registrarAck(402, &comandos::ack_carregarGrupoVeiculosSelecionadosLogin);
    registrarAck(403, &comandos::ack_associarGruposVeiculosLogin);
    registrarAck(404, &comandos::ack_carregarFilhosGruposVeiculos);
    registrarAck(443, &comandos::ack_carregarGrupoVeiculosRegra1);
    registrarAck(444, &comandos::ack_carregarGrupoVeiculosRegra2);
    registrarAck(257, &comandos::ack_getVeiculosGerenciadora);
    registrarAck(274, &comandos::ack_configurarCorIconeVeiculos);
}

// ---------------------------------------------------------------- logins

// Passwords are never written to the debug log.
int comandos::ack_getLogins(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLogins()");
    Campos c;
    c.u32().texto().texto().texto().texto().u64().u64().u64();
    int r = 0;
    {
        transacaoCache transacao(conf);
        conf->limparLogins();
        r = lerArrays(cliente, c, [this](const Campos& e) {
            conf->insLogin(e.u32(0), e.latin1(1), e.latin1(2), e.latin1(3), e.latin1(4), e.inteiro(5),
                           e.inteiro(6), e.inteiro(7));
        });
    }
    if (r != 0)
        return r;
    emit getLoginsOk(nrTicket);
    return 0;
}

// The values of the request as recorded with its ticket: texts and masks in request order.
// The password is taken out of the record by the connection once the answer is handled.
int comandos::ack_inserirLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_inserirLogin()");
    Campos c;
    c.u32();
    if (lerBloco(cliente, c) < 1) {
        caixaDepois(QMessageBox::Critical, tr("Inserir login"), tr("Erro ao inserir login."));
        return 0;
    }
    const QVariantList v = conf->getComando(nrTicket).dados.toList();
    if (v.size() >= 7)
        conf->insLogin(c.u32(0), v.at(0).toString(), v.at(1).toString(), v.at(2).toString(), v.at(3).toString(),
                       v.at(4).toULongLong(), v.at(5).toULongLong(), v.at(6).toULongLong());
    else
        SDEBUG(16, " %s\n", "pedido sem os dados do login");
    emit getLoginsOk(nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_atualizarLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_atualizarLogin()");
    cliente->parser(nullptr, 0);
    const QVariantList v = conf->getComando(nrTicket).dados.toList();
    if (v.size() >= 7)
        conf->atuLogin(v.at(0).toUInt(), v.at(1).toString(), v.at(2).toString(), v.at(3).toString(),
                       v.at(4).toULongLong(), v.at(5).toULongLong(), v.at(6).toULongLong());
    else
        SDEBUG(16, " %s\n", "pedido sem os dados do login");
    emit getLoginsOk(nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_excluirLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_excluirLogin()");
    cliente->parser(nullptr, 0);
    const QVariantList v = conf->getComando(nrTicket).dados.toList();
    if (!v.isEmpty())
        conf->remLogin(v.at(0).toUInt());
    emit getLoginsOk(nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getAssociacaoLoginVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getAssociacaoLoginVeiculo()");
    const QVariantList v = conf->getComando(nrTicket).dados.toList();
    const uint32_t logoid = v.isEmpty() ? 0 : v.at(0).toUInt();
    Campos c;
    c.u32();
    int r = 0;
    {
        transacaoCache transacao(conf);
        conf->limparLogin_veiculo();
        r = lerArrays(cliente, c, [this, logoid](const Campos& e) { conf->insLogin_veiculo(logoid, e.u32(0)); });
    }
    if (r != 0)
        return r;
    emit getAssociacaoLoginVeiculoOk(nrTicket, logoid);
    return 0;
}

// ---------------------------------------------------------------- IP restriction

int comandos::ack_getPerfilRestricao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Campos c;
    c.u32().texto();
    QList<QStringList> linhas;
    const int r = lerArrays(cliente, c, [&linhas](const Campos& e) { linhas << linhaDe(e, Codificacao::Latin1); });
    if (r != 0)
        return r;
    emit getPerfilRestricaoOk(static_cast<int16_t>(nrTicket), linhas);
    return 0;
}

int comandos::ack_getIpsRestricao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Campos c;
    c.u32().texto();
    QList<QStringList> linhas;
    const int r = lerArrays(cliente, c, [&linhas](const Campos& e) { linhas << linhaDe(e, Codificacao::Latin1); });
    if (r != 0)
        return r;
    emit getIpsRestricaoOk(static_cast<int16_t>(nrTicket), linhas);
    return 0;
}

int comandos::ack_getLoginsRestricao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getLoginsRestricao()");
    Campos c;
    c.u32().texto().texto().u32();
    QList<QStringList> linhas;
    const int r = lerArrays(cliente, c, [&linhas](const Campos& e) { linhas << linhaDe(e, Codificacao::Latin1); });
    if (r != 0)
        return r;
    emit getLoginsRestricaoOk(static_cast<int16_t>(nrTicket), linhas);
    return 0;
}

// ---------------------------------------------------------------- vehicle groups

namespace {

// Group lists: texts in 4096-byte targets cleared after each element, numbers kept.
int lerGrupos(tcpClient* cliente, Campos& c, Codificacao codificacao, QList<QStringList>* linhas)
{
    return lerArraysMantendoNumeros(cliente, c, false,
                                    [&](const Campos& e) { linhas->append(linhaDe(e, codificacao)); });
}

Campos& idNome(Campos& c)
{
    return c.u32().texto(TAM_TEXTO_GRUPO);
}

Campos& idDoisTextos(Campos& c)
{
    return c.u32().texto(TAM_TEXTO_GRUPO).texto(TAM_TEXTO_GRUPO);
}

} // namespace

#define LISTA_GRUPOS(decoder, sinal, campos, codificacao)                                                           \
    int comandos::decoder(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)                               \
    {                                                                                                              \
        Q_UNUSED(nrComando);                                                                                       \
        SDEBUG(16, " %s\n", #decoder "()");                                                                        \
        Campos c;                                                                                                  \
        campos(c);                                                                                                 \
        QList<QStringList> linhas;                                                                                 \
        const int r = lerGrupos(cliente, c, codificacao, &linhas);                                                 \
        if (r != 0)                                                                                                \
            return r;                                                                                              \
        emit sinal(nrTicket, linhas);                                                                              \
        return 0;                                                                                                  \
    }

LISTA_GRUPOS(ack_carregarGrupoVeiculos, carregarGrupoVeiculosOk, idNome, Codificacao::Utf8)
LISTA_GRUPOS(ack_carregarVeiculosGruposVeiculos, carregarVeiculosGruposVeiculosOk, idDoisTextos, Codificacao::Utf8)
LISTA_GRUPOS(ack_carregarVeiculosGruposVeiculosSelecionados, carregarVeiculosGruposVeiculosSelecionadosOk,
             idDoisTextos, Codificacao::Utf8)
LISTA_GRUPOS(ack_carregarGrupoVeiculosLogin, carregarGrupoVeiculosLoginOk, idNome, Codificacao::Utf8)
LISTA_GRUPOS(ack_carregarGrupoVeiculosSelecionadosLogin, carregarGrupoVeiculosSelecionadosLoginOk, idNome,
             Codificacao::Utf8)
LISTA_GRUPOS(ack_carregarGrupoVeiculosRegra1, carregarGrupoVeiculosRegra1Ok, idNome, Codificacao::Latin1)
LISTA_GRUPOS(ack_carregarGrupoVeiculosRegra2, carregarGrupoVeiculosRegra2Ok, idNome, Codificacao::Latin1)

#undef LISTA_GRUPOS

int comandos::ack_carregarFilhosGruposVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_carregarFilhosGruposVeiculos()");
    Campos c;
    idDoisTextos(c).u32().u32();
    QList<QStringList> linhas;
    uint32_t indice = 0;
    uint32_t selecionados = 0;
    const int r = lerArraysMantendoNumeros(cliente, c, false, [&](const Campos& e) {
        linhas << linhaDe(e, Codificacao::Utf8);
        indice = e.u32(3);
        selecionados = e.u32(4);
    });
    if (r != 0)
        return r;
    emit carregarFilhosGruposVeiculosOk(nrTicket, linhas, indice, selecionados);
    return 0;
}

namespace {

// One block of one number; the box when it is missing.
int lerAssociacao(tcpClient* cliente, const QString& titulo)
{
    Campos c;
    c.u32();
    if (lerBloco(cliente, c) >= 1)
        return 0;
    comandos::caixaDepois(QMessageBox::Critical, titulo, comandos::tr("Erro ao fazer a associacao."));
    return 1;
}

} // namespace

int comandos::ack_associarVeiculosGruposVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "ack_associarVeiculosGruposVeiculos()");
    return lerAssociacao(cliente, tr("Associar Veiculos com o Grupo"));
}

int comandos::ack_associarGruposVeiculosLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "ack_associarGruposVeiculosLogin()");
    return lerAssociacao(cliente, tr("Associar Grupos de Veiculos com o Login"));
}

int comandos::ack_checkLoginsAssociadosAGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrTicket);
    SDEBUG(16, " > ack_checkLoginsAssociadosAGrupo() %s \n", descricaoComando(nrComando).toLatin1().constData());
    Campos c;
    c.u32();
    if (lerBloco(cliente, c) < 1)
        return 1;
    emit checkloginsOk(c.u32(0));
    return 0;
}

// ---------------------------------------------------------------- risk-manager vehicles, icon colours

int comandos::ack_getVeiculosGerenciadora(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    Q_UNUSED(nrTicket);
    SDEBUG(16, " %s\n", "> ack_getVeiculosGerenciadora()");
    Campos c;
    c.u32().texto().texto();
    transacaoCache transacao(conf);
    // The answer is the whole list: it replaces what an earlier answer left.
    conf->limparVeiculoGerenciadora();
    return lerArrays(cliente, c, [this](const Campos& e) {
        conf->insVeiculoGerenciadora(e.u32(0), e.latin1(1), e.latin1(2));
    });
}

int comandos::ack_configurarCorIconeVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> ack_configurarCorIconeVeiculos()");
    cliente->parser(nullptr, 0);
    emit comandoAceito(nrComando, nrTicket);
    emit configurarCorIconeVeiculosOk(nrTicket);
    return 0;
}
