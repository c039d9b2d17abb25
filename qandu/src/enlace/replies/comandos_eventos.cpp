// Live events pushed by the service ('E' frames, codes 1 to 9): each is answered at
// once on the connection that got it, then stored through cliConf, then announced.
#include "link/comandos.h"

#include <QByteArray>
#include <QStringList>
#include <iterator>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "link/codec.h"
#include "link/registroswire.h"

using namespace registrosWire;

namespace {

// Alert-rule id of the occurrences that mark an expired command.
constexpr uint32_t EVENTO_COMANDO_EXPIRADO = 4;

// Fields of the notice text of event 9.
constexpr int CAMPOS_NOTIFICACAO = 6;

// Widths of the records of the events that take something off the operator's view: a
// number's bytes, or minus the most bytes of a text (its buffer's size).
constexpr int textoDe(size_t capacidade) { return -int(capacidade); }
constexpr int LARGURAS_REMOCAO_CLIENTE[] = {4};
constexpr int LARGURAS_REMOCAO_VEICULO[] = {4, 4};
// Occurrence update: a conclusion removes occurrences.
constexpr int LARGURAS_ATUALIZACAO_OCORRENCIA[] = {8,
                                                   1,
                                                   textoDe(TAM_TEXTO_LONGO),
                                                   textoDe(TAM_TEXTO),
                                                   textoDe(TAM_TEXTO),
                                                   4,
                                                   textoDe(TAM_TEXTO),
                                                   4};
// Notice: an id of zero or below withdraws one.
constexpr int LARGURAS_NOTIFICACAO[] = {textoDe(TAM_TEXTO_AVISO)};
static_assert(int(std::size(LARGURAS_REMOCAO_CLIENTE)) == RemocaoClienteWire::PARAMETROS, "larguras");
static_assert(int(std::size(LARGURAS_REMOCAO_VEICULO)) == RemocaoVeiculoWire::PARAMETROS, "larguras");
static_assert(int(std::size(LARGURAS_ATUALIZACAO_OCORRENCIA)) == AtualizacaoOcorrenciaWire::PARAMETROS, "larguras");
static_assert(int(std::size(LARGURAS_NOTIFICACAO)) == TextoAvisoWire::PARAMETROS, "larguras");

} // namespace

void comandos::registrarEventos()
{
    registrarEvento(1, &comandos::evt_atuCliente);
    registrarEvento(2, &comandos::evt_atuVeiculo);
    registrarEvento(3, &comandos::evt_remCliente);
    registrarEvento(4, &comandos::evt_remVeiculo);
    registrarEvento(5, &comandos::evt_posicao);
    registrarEvento(6, &comandos::evt_ocorrencia);
    registrarEvento(7, &comandos::evt_atuOcorrencia);
    registrarEvento(8, &comandos::evt_popup);
    registrarEvento(9, &comandos::evt_notificacao_vorlak);
}

// The reply goes out before anything is stored: 'A' for a whole record, 'N' with the
// reason when fields are missing. False when the record is not to be used.
bool comandos::responderEventoVivo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket, int lidos, int esperados)
{
    if (lidos < esperados) {
        SDEBUG(16, " evento %u: %d de %d parametros\n", nrComando, lidos, esperados);
        cliente->recusarEvento(nrTicket, nrComando, MOTIVO_QUANTIDADE);
        return false;
    }
    cliente->responderEvento(nrTicket, nrComando);
    return true;
}

comandos::BlocoEvento comandos::lerBlocoEvento(tcpClient* cliente, const Destino* destinos, const int* larguras,
                                               int quantidade)
{
    BlocoEvento r;
    QByteArray bloco;
    uint8_t contagem = 0;
    r.inteiro = cliente->leia(&contagem, 1) == 1;
    if (!r.inteiro)
        return r;
    r.contagem = contagem;
    r.exato = contagem == quantidade;
    bloco.append(char(contagem));
    for (int i = 0; i < contagem; ++i) {
        uint8_t cabecalho[3] = {0, 0, 0};
        if (cliente->leia(cabecalho, 3) < 3) {
            r.inteiro = false;
            break;
        }
        const int comprimento = cabecalho[1] | (cabecalho[2] << 8);
        const int antes = bloco.size();
        bloco.append(reinterpret_cast<const char*>(cabecalho), 3);
        bloco.resize(antes + 3 + comprimento);
        const qint64 chegados = cliente->leia(bloco.data() + antes + 3, comprimento);
        if (chegados < comprimento) {
            // Only what arrived is matched: the parameter then runs past the end.
            bloco.resize(antes + 3 + int(qMax<qint64>(0, chegados)));
            r.inteiro = false;
            break;
        }
        if (i < quantidade) {
            const int largura = larguras[i];
            r.exato = r.exato && cabecalho[0] == i && (largura >= 0 ? comprimento == largura : comprimento <= -largura);
        }
    }
    r.exato = r.exato && r.inteiro;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bloco.constData());
    r.lidos = codec::lerElemento(p, p + bloco.size(), nullptr, destinos, quantidade);
    return r;
}

bool comandos::responderEventoLido(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket, const BlocoEvento& bloco,
                                   int quantidade, bool remove, int* resultado)
{
    if (remove && !bloco.exato) {
        SDEBUG(16, " evento %u: bloco de %d parametros fora da forma do registro; recusado como danificado\n",
               nrComando, bloco.contagem);
        cliente->recusarEvento(nrTicket, nrComando, MOTIVO_QUANTIDADE);
        cliente->contarEventoDanificado();
        *resultado = !bloco.inteiro || bloco.contagem < quantidade ? -1 : 0;
        return false;
    }
    *resultado = -1;
    return responderEventoVivo(cliente, nrComando, nrTicket, bloco.lidos, quantidade);
}

int comandos::evt_atuCliente(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_atuCliente()");
    ClienteWire r;
    if (!responderEventoVivo(cliente, nrComando, nrTicket, cliente->parser(r.destinos(), r.quantidade()),
                             r.quantidade()))
        return -1;

    // The service writes these texts in UTF-8: the message shows them as stored.
    const dadosCliente c = r.registro(true);
    conf->insCliente(c.clioid, c.clinome, c.clitelefone, c.cliendereco);
    emit novoEvento(nrComando, QVariantList{c.clioid, c.clinome, c.clitelefone, c.cliendereco});
    return 0;
}

int comandos::evt_atuVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_atuVeiculo()");
    VeiculoWire r(false);
    if (!responderEventoVivo(cliente, nrComando, nrTicket, cliente->parser(r.destinos(), r.quantidade()),
                             r.quantidade()))
        return -1;

    dadosVeiculo veiculo = r.registro();
    conf->insVeiculo(veiculo);
    emit novoEvento(nrComando,
                    QVariantList{r.veiclioid, latin1(r.veiplaca), latin1(r.veimodelo_marca), latin1(r.veicor)});
    return 0;
}

int comandos::evt_remCliente(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_remCliente()");
    RemocaoClienteWire r;
    const BlocoEvento bloco = lerBlocoEvento(cliente, r.destinos(), LARGURAS_REMOCAO_CLIENTE, r.quantidade());
    int resultado = 0;
    if (!responderEventoLido(cliente, nrComando, nrTicket, bloco, r.quantidade(), true, &resultado))
        return resultado;

    conf->remCliente(r.clioid);
    emit novoEvento(nrComando, QVariantList{r.clioid});
    return 0;
}

int comandos::evt_remVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_remVeiculo()");
    RemocaoVeiculoWire r;
    const BlocoEvento bloco = lerBlocoEvento(cliente, r.destinos(), LARGURAS_REMOCAO_VEICULO, r.quantidade());
    int resultado = 0;
    if (!responderEventoLido(cliente, nrComando, nrTicket, bloco, r.quantidade(), true, &resultado))
        return resultado;

    conf->remVeiculo(r.veioid);
    emit novoEvento(nrComando, QVariantList{r.veioid, r.segundoId});
    return 0;
}

int comandos::evt_posicao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_posicao()");
    PosicaoWire r;
    if (!responderEventoVivo(cliente, nrComando, nrTicket, cliente->parser(r.destinos(), r.quantidade()),
                             r.quantidade()))
        return -1;
    if (conf->isLoginAdministrador())
        return 0;

    conf->insVeiculo_posicao(r.registro());
    emit novoEvento(nrComando, QVariantList{r.veipveioid, static_cast<int>(r.veipbloqueio)});
    return 0;
}

int comandos::evt_ocorrencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_ocorrencia()");
    OcorrenciaWire r(false);
    if (!responderEventoVivo(cliente, nrComando, nrTicket, cliente->parser(r.destinos(), r.quantidade()),
                             r.quantidade()))
        return -1;
    if (conf->isLoginAdministrador())
        return 0;

    const dadosOcorrencia o = r.registro();
    conf->insOcorrencia(o);
    emit novoEvento(nrComando, QVariantList{static_cast<qint64>(o.ocooid), o.ocoveioid, o.ocoeventoconf, o.ocoevento,
                                            o.ocoacao, utf8(r.ocodt_ocorrencia), QString(), QString(), o.ocoeveoid,
                                            o.ocotextomacro});

    if (o.ocoeveoid == EVENTO_COMANDO_EXPIRADO && conf->getGerarPopUp())
        emit novoEvento(8, QVariantList{tr("Comando expirado"),
                                        conf->montarDescricaoEvento(utf8(r.ocoevento), false, false)});
    return 0;
}

int comandos::evt_atuOcorrencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_atuOcorrencia()");
    AtualizacaoOcorrenciaWire r;
    const BlocoEvento bloco = lerBlocoEvento(cliente, r.destinos(), LARGURAS_ATUALIZACAO_OCORRENCIA, r.quantidade());
    // Only a conclusion removes occurrences; a viewing or a video state is read as any update.
    const bool conclusao = r.status == 'C' || r.status == 'O';
    int resultado = 0;
    if (!responderEventoLido(cliente, nrComando, nrTicket, bloco, r.quantidade(), conclusao, &resultado))
        return resultado;
    if (conf->isLoginAdministrador())
        return 0;

    const uint64_t ocooid = r.ocooid;
    const char status = static_cast<char>(r.status);
    QString ocoeventoconf;
    QString ocotextomacro;
    r.dividir(&ocoeventoconf, &ocotextomacro);

    // The vehicle is read while the occurrence is still cached, so that a conclusion
    // can still be told with the vehicle's plate.
    const uint32_t veioid = conf->getVeioidOcorrencia(ocooid);
    const QString placa = veioid != 0 ? conf->getVeiculo(veioid).veiplaca : QString();

    switch (status) {
    case 'V':
    case 'I':
        conf->atuOcorrencia(ocooid, ocoeventoconf, r.login(), r.data(), status);
        break;
    case 'C':
    case 'O':
        conf->atuOcorrencia(ocooid, ocoeventoconf, r.login(), r.data(), status);
        if (r.ocoeveoid == EVENTO_COMANDO_EXPIRADO && status == 'C')
            conf->remOcorrenciasComandoExpirado(ocooid);
        else
            conf->remOcorrencia(ocooid, static_cast<uint64_t>(r.ocoeveoid), status);
        break;
    default:
        conf->atuOcorrenciaVideo(ocooid, r.videoid(), r.ocovideostatus);
        break;
    }

    // After the five values of the update: the occurrence's vehicle id and plate, as
    // read before the update (0 and empty when the occurrence was not cached).
    emit novoEvento(nrComando, QVariantList{static_cast<qint64>(ocooid), static_cast<int>(r.status),
                                            utf8(r.ocoeventoconf), utf8(r.loginvisualizador), utf8(r.dt_visualizado),
                                            veioid, placa});
    return 0;
}

int comandos::evt_popup(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_popup()");
    TextoAvisoWire r;
    if (!responderEventoVivo(cliente, nrComando, nrTicket, cliente->parser(r.destinos(), r.quantidade()),
                             r.quantidade()))
        return -1;
    if (conf->isLoginAdministrador())
        return 0;

    emit novoEvento(8, QVariantList{tr("Pop-up"), r.texto()});
    return 0;
}

int comandos::evt_notificacao_vorlak(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_notificacao_vorlak()");
    TextoAvisoWire r;
    const BlocoEvento bloco = lerBlocoEvento(cliente, r.destinos(), LARGURAS_NOTIFICACAO, r.quantidade());
    const QString texto = r.texto();
    const notificacaoVorlak notificacao = lerNotificacao(texto);
    // The id travels signed: zero or below withdraws the notice of the negated id.
    const bool retirada = bloco.lidos > 0 && static_cast<int32_t>(notificacao.id) <= 0;
    int resultado = 0;
    if (!responderEventoLido(cliente, nrComando, nrTicket, bloco, r.quantidade(), retirada, &resultado))
        return resultado;
    if (conf->isLoginAdministrador())
        return 0;

    if (sdebug.ativo()) {
        SDEBUG(16, " %s\n", SDEBUG_TXT(texto));
        const QStringList campos = texto.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        for (int i = 0; i < CAMPOS_NOTIFICACAO && i < campos.size(); ++i)
            SDEBUG(16, " %s\n", SDEBUG_TXT(campos.at(i)));
    }

    if (retirada)
        emit removeNotificacaoVorlak(notificacao);
    else
        emit insereNotificacaoVorlak(notificacao);
    return 0;
}
