// Live events pushed by the service ('E' frames, codes 1 to 9): each is answered at
// once on the connection that got it, then stored through cliConf, then announced.
#include "link/comandos.h"

#include <QStringList>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "link/registroswire.h"

using namespace registrosWire;

namespace {

// Alert-rule id of the occurrences that mark an expired command.
constexpr uint32_t EVENTO_COMANDO_EXPIRADO = 4;

// Fields of the notice text of event 9.
constexpr int CAMPOS_NOTIFICACAO = 6;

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
    if (!responderEventoVivo(cliente, nrComando, nrTicket, cliente->parser(r.destinos(), r.quantidade()),
                             r.quantidade()))
        return -1;

    conf->remCliente(r.clioid);
    emit novoEvento(nrComando, QVariantList{r.clioid});
    return 0;
}

int comandos::evt_remVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "> evt_remVeiculo()");
    RemocaoVeiculoWire r;
    if (!responderEventoVivo(cliente, nrComando, nrTicket, cliente->parser(r.destinos(), r.quantidade()),
                             r.quantidade()))
        return -1;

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
    if (!responderEventoVivo(cliente, nrComando, nrTicket, cliente->parser(r.destinos(), r.quantidade()),
                             r.quantidade()))
        return -1;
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
    if (!responderEventoVivo(cliente, nrComando, nrTicket, cliente->parser(r.destinos(), r.quantidade()),
                             r.quantidade()))
        return -1;
    if (conf->isLoginAdministrador())
        return 0;

    const QString texto = r.texto();
    if (sdebug.ativo()) {
        SDEBUG(16, " %s\n", SDEBUG_TXT(texto));
        const QStringList campos = texto.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        for (int i = 0; i < CAMPOS_NOTIFICACAO && i < campos.size(); ++i)
            SDEBUG(16, " %s\n", SDEBUG_TXT(campos.at(i)));
    }

    const notificacaoVorlak notificacao = lerNotificacao(texto);
    // The id travels signed: zero or below withdraws the notice of the negated id.
    if (static_cast<int32_t>(notificacao.id) > 0)
        emit insereNotificacaoVorlak(notificacao);
    else
        emit removeNotificacaoVorlak(notificacao);
    return 0;
}
