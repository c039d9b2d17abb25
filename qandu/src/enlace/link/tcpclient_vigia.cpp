// The link watch of a connection: the deadline of a frame that stops making progress,
// requests left unanswered, a damaged answer given up, and what the operator is told.
#include "link/tcpclient.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <limits>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "platform/sondastcp.h"

namespace {

// No request waits for the ticket.
constexpr uint16_t SEM_PEDIDO = 0xFFFF;

} // namespace

qint64 tcpClient::agoraEnlace() const
{
    if (relogioEnlace)
        return relogioEnlace();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void tcpClient::setRelogioEnlace(std::function<qint64()> r)
{
    relogioEnlace = std::move(r);
}

void tcpClient::iniciarEnlace()
{
    ligarSondas();
    ultimoQuadro = agoraEnlace();
    ultimoByte = ultimoQuadro;
    quadroDesde = -1;
    progressoDesde = -1;
    completoMedido = -1;
    perdaTratada = false;
    causaPerda.clear();
    pedidosDesde.clear();
    ultimaVerificacaoPedidos = -1;
    abandonadoEnviado = -1;
    timerEnlace->start();
    verificarEnlace();
}

void tcpClient::ligarSondas()
{
    setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    if (!ligarSondasTcp(socketDescriptor(), SONDA_OCIOSO_S, SONDA_INTERVALO_S, SONDA_QUANTIDADE))
        SDEBUG_TCP(16, " %s\n", "sondas de keep-alive do TCP não ligadas");
}

void tcpClient::anotarQuadroLido()
{
    ++quadrosLidos;
    ultimoQuadro = agoraEnlace();
}

void tcpClient::anotarPedido(uint16_t ticket)
{
    PedidoVigiado p;
    p.desde = agoraEnlace();
    p.enviado = p.desde;
    p.veioid = veiculoPedido;
    pedidosDesde.insert(ticket, p);
    SDEBUG_TCP(16, " pedido %u com o ticket %u enviado (veículo %u)\n", pendentes.value(ticket, SEM_PEDIDO), ticket,
               veiculoPedido);
}

void tcpClient::esquecerPedido(uint16_t ticket)
{
    pedidosDesde.remove(ticket);
}

int tcpClient::enviarComandoVeiculo(uint32_t veioid, QObject* solicitante, uint16_t codigo, const QVariant& contexto,
                                    const char* formato, std::initializer_list<ValorParam> valores)
{
    veiculoPedido = veioid;
    const int ticket = enviarComando(solicitante, codigo, contexto, formato, valores);
    veiculoPedido = 0;
    return ticket;
}

void tcpClient::adiarPedidos(qint64 t)
{
    // While a frame is arriving at the read position the requests behind it wait for it:
    // their time stands still from when it began or they were sent, the later, for as long
    // as bytes keep coming. A frame that stopped arriving holds no request up.
    if (ultimaVerificacaoPedidos >= 0 && quadroDesde >= 0 && quadroDoPrazo == quadrosLidos) {
        const qint64 de = qMax(ultimaVerificacaoPedidos, quadroDesde);
        const qint64 ate = qMin(t, ultimoByte + supervisaoEnlace::LIMITE_ESPERA);
        for (PedidoVigiado& p : pedidosDesde) {
            const qint64 d = ate - qMax(de, p.enviado);
            if (d > 0) {
                p.desde += d;
                p.adiamentoQuadro += d;
            }
        }
    }
    ultimaVerificacaoPedidos = qMax(ultimaVerificacaoPedidos, t);
}

void tcpClient::confirmarAdiamento()
{
    // The frame arrived whole and was taken: it was slow, not dead, and the wait for it is kept.
    for (PedidoVigiado& p : pedidosDesde)
        p.adiamentoQuadro = 0;
}

void tcpClient::desfazerAdiamento()
{
    // The frame was damaged: the requests whose answers are not among the bytes held behind
    // it were waiting all along. Taken back once those bytes are decoded.
    for (PedidoVigiado& p : pedidosDesde) {
        p.adiamentoDesfeito += p.adiamentoQuadro;
        p.adiamentoQuadro = 0;
    }
    ultimaVerificacaoPedidos = qMax(ultimaVerificacaoPedidos, agoraEnlace());
}

qint64 tcpClient::pedidoMaisAntigo()
{
    const qint64 t = agoraEnlace();
    if (!recebendo && !continuacaoAgendada)
        for (PedidoVigiado& p : pedidosDesde) {
            p.desde -= p.adiamentoDesfeito;
            p.adiamentoDesfeito = 0;
        }
    adiarPedidos(t);
    struct Abandono
    {
        uint16_t ticket;
        uint16_t codigo;
        uint32_t veioid;
    };
    QVector<Abandono> abandonos;
    qint64 mais = -1;
    for (auto it = pedidosDesde.begin(); it != pedidosDesde.end();) {
        // A request left unanswered past the frame deadline is no longer watched; on the
        // principal it is told by name, so the operator asks again. Its answer is still
        // taken if it comes.
        if (t - it->desde > prazoQuadro) {
            const uint16_t ticket = it.key();
            const uint16_t codigo = pendentes.value(ticket, SEM_PEDIDO);
            SDEBUG_TCP(16, " pedido %u com o ticket %u sem resposta há %lld ms\n", codigo, ticket,
                       static_cast<long long>(t - it->desde));
            if (codigo != SEM_PEDIDO && tipo == Principal)
                abandonos.append({ticket, codigo, it->veioid});
            abandonadoEnviado = qMax(abandonadoEnviado, it->enviado);
            it = pedidosDesde.erase(it);
            continue;
        }
        if (mais < 0 || it->desde < mais)
            mais = it->desde;
        ++it;
    }
    // Told after the walk: a slot may send a new request.
    for (const Abandono& a : abandonos)
        avisarAbandono(a.ticket, a.codigo, a.veioid, false, prazoQuadro / 1000);
    return mais;
}

void tcpClient::avisarAbandono(uint16_t ticket, uint16_t codigo, uint32_t veioid, bool danificada, int segundos)
{
    const QString comando = comandos::descricaoComando(codigo);
    const QString placa = veioid != 0 && conf ? conf->getPlacaVeiculo(int(veioid)) : QString();
    QString linha;
    if (danificada)
        linha = placa.isEmpty()
                    ? tr("Resposta danificada do serviço para \"%1\"; peça de novo.").arg(comando)
                    : tr("Resposta danificada do serviço para \"%1\" (%2); peça de novo.").arg(comando, placa);
    else
        linha = placa.isEmpty()
                    ? tr("Sem resposta do serviço para \"%1\" em %2 s; peça de novo.").arg(comando).arg(segundos)
                    : tr("Sem resposta do serviço para \"%1\" (%2) em %3 s; peça de novo.")
                          .arg(comando, placa)
                          .arg(segundos);
    ++pedidosAbandonados;
    // The reading that follows is told even when it did not change: it closes the give-up.
    leituraForcada = true;
    emit pedidoAbandonado(codigo, veioid, linha);
    emit pedidoSemResposta(ticket, codigo);
    if (conf)
        conf->gravacoes()->perdida(ticket);
}

qint64 tcpClient::inicioPrazo() const
{
    return qMax(quadroDesde, progressoDesde);
}

void tcpClient::armarPrazo()
{
    // Counted from the frame's first byte, then from the last of its parameters or arrays
    // that completed: a slow frame that keeps growing is not cut, one that stopped is.
    const qint64 t = agoraEnlace();
    if (quadroDesde < 0 || quadroDoPrazo != quadrosLidos) {
        quadroDoPrazo = quadrosLidos;
        quadroDesde = t;
        varridoRelativo = 0;
        progressoDesde = t;
        progressoQuadro = qMax<qint64>(0, completoMedido);
    } else if (completoMedido > progressoQuadro) {
        progressoQuadro = completoMedido;
        progressoDesde = t;
    }
    timerPrazo->start(int(qBound<qint64>(0, inicioPrazo() + prazoQuadro - t, 0x7FFFFFFF)));
}

void tcpClient::prazoEsgotado()
{
    if (perdaTratada || recebendo || continuacao || posEntrada >= entrada.size()
        || state() != QAbstractSocket::ConnectedState || quadroDesde < 0)
        return;
    const qint64 t = agoraEnlace();
    const qint64 inicio = inicioPrazo();
    if (t - inicio < prazoQuadro) {
        timerPrazo->start(int(qBound<qint64>(0, inicio + prazoQuadro - t, 0x7FFFFFFF)));
        return;
    }
    // The service closed nothing: the cause says what the client saw.
    const QString causa =
        ultimoByte <= quadroDesde
            ? tr("Sem dados do serviço há %1 s; conexão encerrada").arg((t - ultimoByte) / 1000)
            : tr("Resposta do serviço incompleta há %1 s; conexão encerrada").arg((t - inicio) / 1000);
    SDEBUG_TCP(16, " quadro incompleto há %lld ms, sem progresso há %lld ms (limite %d ms): conexão encerrada\n",
               static_cast<long long>(t - quadroDesde), static_cast<long long>(t - inicio), prazoQuadro);
    // Once: a box opened by the error's handlers runs an event loop, where the link tick
    // would find the same deadline again.
    perdaTratada = true;
    timerPrazo->stop();
    causaPerda = causa;
    QPointer<tcpClient> vivo(this);
    setSocketError(QAbstractSocket::SocketTimeoutError);
    setErrorString(causa);
    emit errorOccurred(QAbstractSocket::SocketTimeoutError);
    if (vivo && state() != QAbstractSocket::UnconnectedState)
        abort();
}

bool tcpClient::abandonarRespostaDanificada()
{
    // Only the principal's answers: events keep their own way back in step (and their refusal).
    if (tipo != Principal || !conf || !cmd || recebendo || continuacao || continuacaoAgendada || quadroDesde < 0
        || perdaTratada)
        return false;
    if (agoraEnlace() - quadroDesde < supervisaoEnlace::LIMITE_ESPERA)
        return false;
    puxarEntrada();
    const qint64 fim = entrada.size();
    if (fim - posEntrada < formaQuadro::TAM_CABECALHO)
        return false;
    const char* base = entrada.constData();
    const uint8_t* p = reinterpret_cast<const uint8_t*>(base) + posEntrada;
    if (p[0] != 'A' && p[0] != 'N')
        return false;
    const uint16_t codigo = static_cast<uint16_t>(p[1] | (p[2] << 8));
    const uint16_t ticket = static_cast<uint16_t>(p[3] | (p[4] << 8));
    // Still incomplete with every byte that came: a whole one is left to the receive loop.
    if (formaQuadro::medir(p, fim - posEntrada, cmd->forma(p[0], codigo)).estado != formaQuadro::Estado::Incompleto)
        return false;
    // A whole answer to another request still waiting, somewhere behind its start: the
    // service went on, so this one will never end as announced.
    // Places already passed over stay so (an answer never comes before its request), but
    // for one that was still incomplete.
    qint64 achado = -1;
    qint64 incerto = -1;
    qint64 pos = posEntrada + qMax<qint64>(1, varridoRelativo);
    for (; pos + formaQuadro::TAM_CABECALHO <= fim; ++pos) {
        const char c = base[pos];
        if (c != 'A' && c != 'N')
            continue;
        const uint8_t* q = reinterpret_cast<const uint8_t*>(base) + pos;
        if (static_cast<uint16_t>(q[3] | (q[4] << 8)) == ticket)
            continue;
        bool incompleto = false;
        if (!candidatoQuadro(pos, &incompleto))
            continue;
        if (!incompleto) {
            achado = pos;
            break;
        }
        if (incerto < 0)
            incerto = pos;
    }
    if (achado < 0) {
        varridoRelativo = (incerto >= 0 ? incerto : pos) - posEntrada;
        return false;
    }
    // Whole frames from there to the end of what came, or another whole frame further on
    // (past one damaged in its turn): the service went on, and this answer's bytes are
    // those before them. A lone look-alike followed by bytes that are no frame may be
    // this answer still arriving.
    qint64 fimResposta = fim;
    qint64 k = achado;
    int inteiros = 0;
    for (;;) {
        bool incompleto = false;
        qint64 tamanho = 0;
        if (!candidatoQuadro(k, &incompleto, &tamanho) || incompleto)
            break;
        k += tamanho;
        ++inteiros;
        if (k >= fim) {
            fimResposta = achado;
            break;
        }
    }
    for (qint64 q = k + 1; fimResposta != achado && inteiros < 2 && q + formaQuadro::TAM_CABECALHO <= fim; ++q) {
        if (base[q] != 'A' && base[q] != 'N')
            continue;
        bool incompleto = false;
        if (candidatoQuadro(q, &incompleto) && !incompleto)
            fimResposta = achado;
    }
    if (inteiros >= 2)
        fimResposta = achado;
    // Only an answer whose bytes stopped coming is given up.
    if (agoraEnlace() - chegadaDoByte(fimResposta - 1) < supervisaoEnlace::LIMITE_ESPERA) {
        varridoRelativo = achado - posEntrada;
        return false;
    }
    const bool esperada = pendentes.value(ticket, SEM_PEDIDO) == codigo;
    const uint32_t veioid = pedidosDesde.value(ticket).veioid;
    SDEBUG_TCP(16, " resposta %c %u com o ticket %u danificada: %lld bytes descartados até uma resposta inteira\n",
               p[0], codigo, ticket, static_cast<long long>(achado - posEntrada));
    if (esperada) {
        pendentes.remove(ticket);
        esquecerPedido(ticket);
        conf->esquecerSenhaComando(ticket, codigo);
    }
    desfazerAdiamento();
    ++quadrosDescartados;
    varridoRelativo = 0;
    posEntrada = achado;
    precisaEntrada = 0;
    quadroDesde = -1;
    progressoDesde = -1;
    completoMedido = -1;
    timerPrazo->stop();
    if (esperada)
        avisarAbandono(ticket, codigo, veioid, true, 0);
    return true;
}

void tcpClient::verificarEnlace()
{
    // A loss already told stays so until the connection is made again, even while the
    // failure's handlers still hold it open.
    if (perdaTratada && state() != QAbstractSocket::UnconnectedState)
        return;
    const bool ligado = state() == QAbstractSocket::ConnectedState;
    if (ligado && quadroDesde >= 0 && !recebendo && !perdaTratada) {
        if (agoraEnlace() - inicioPrazo() >= prazoQuadro) {
            QPointer<tcpClient> vivo(this);
            prazoEsgotado();
            if (!vivo)
                return;
        } else if (abandonarRespostaDanificada()) {
            // What follows is decoded from the event loop, not from inside this tick.
            continuarRecepcao();
        }
    }
    const bool aindaLigado = state() == QAbstractSocket::ConnectedState;
    const qint64 pedido = aindaLigado ? pedidoMaisAntigo() : -1;
    // Any byte that comes is data coming: a frame still arriving is not waited for.
    const qint64 quadro = aindaLigado && quadroDesde >= 0 ? qMax(inicioPrazo(), ultimoByte) : -1;
    const qint64 dado = qMax(ultimoQuadro, ultimoByte);
    // A request given up on a link where nothing came after it was sent: not live.
    const bool semDados = abandonadoEnviado >= 0 && dado <= abandonadoEnviado;
    const supervisaoEnlace::Leitura leitura = supervisaoEnlace::ler(aindaLigado, agoraEnlace(), dado, quadro, pedido,
                                                                    limiteSilencioEfetivo(), semDados);
    if (leitura == leituraEnlace && !leituraForcada)
        return;
    leituraForcada = false;
    leituraEnlace = leitura;
    emit enlaceMudou(leitura.estado, leitura.espera, leitura.segundos);
}

int tcpClient::limiteSilencioEfetivo() const
{
    // A connection that keeps itself alive is never silent because of its own period.
    if (limiteSilencio <= 0 || !timerKeepAlive)
        return limiteSilencio;
    return qMax(limiteSilencio, intervaloKeepAlive + FOLGA_SILENCIO);
}

int tcpClient::pisoLimiteSilencio()
{
    return INTERVALO_KEEPALIVE + FOLGA_SILENCIO;
}

QString tcpClient::textoFalha(QAbstractSocket::SocketError erro) const
{
    // What this side saw, when it ended the connection itself.
    if (!causaPerda.isEmpty())
        return causaPerda;
    // The socket tells some causes only in its own text (the system's words).
    const QString sistema = errorString();
    const auto diz = [&sistema](const char* texto) {
        return sistema == QLatin1String(texto)
               || sistema == QCoreApplication::translate("QNativeSocketEngine", texto);
    };
    if (erro == QAbstractSocket::ConnectionRefusedError || diz("Connection refused"))
        return tr("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.");
    if (diz("Connection reset by peer"))
        return tr("Conexão interrompida pelo servidor ou pela rede.");
    if (erro == QAbstractSocket::RemoteHostClosedError)
        return tr("Conexão encerrada pelo servidor.");
    if (erro == QAbstractSocket::HostNotFoundError)
        return tr("Servidor não encontrado. Por favor verifique o servidor e a porta.");
    if (erro == QAbstractSocket::SocketTimeoutError || diz("Connection timed out"))
        return tr("O servidor não respondeu a tempo.");
    if (diz("Network unreachable") || diz("Host unreachable"))
        return tr("Rede inacessível: não há caminho até o servidor.");
    return tr("Falha na comunicação com o servidor (erro %1).").arg(int(erro));
}

bool tcpClient::respostaSemPedidoAceita(uint16_t codigo)
{
    // The login's answer (its frame carries no ticket of a request), the Kx71 macro list
    // that is only ever answered, and the deletes of the alert families that no request
    // sends, which the service may still answer or push.
    switch (codigo) {
    case 1:
    case 134:
    case 276:
    case 282:
    case 325:
    case 331:
    case 340:
        return true;
    default:
        return false;
    }
}
