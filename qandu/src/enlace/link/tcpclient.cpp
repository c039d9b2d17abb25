#include "link/tcpclient.h"
#include "core/filacaixas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <limits>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "link/proxyautenticacao.h"
#include "platform/sondastcp.h"

namespace {

int prazoQuadroPadrao = tcpClient::PRAZO_QUADRO;
int limiteSilencioPadrao = tcpClient::LIMITE_SILENCIO;

// No request waits for the ticket.
constexpr uint16_t SEM_PEDIDO = 0xFFFF;

// The receive buffer drops its consumed head once it is this large.
constexpr qint64 COMPACTAR_ENTRADA = 1 << 20;
// Bytes the receive loop takes from the socket at a time.
constexpr qint64 LEITURA_POR_VEZ = 1 << 20;

} // namespace

void tcpClient::setPrazoQuadroPadrao(int ms)
{
    prazoQuadroPadrao = ms > 0 ? ms : PRAZO_QUADRO;
}

void tcpClient::setLimiteSilencioPadrao(int ms)
{
    limiteSilencioPadrao = qMax(0, ms);
}

tcpClient::tcpClient(QObject* parent, cliConf* conf, comandos* cmd, int32_t tipo, QTimer* timerKeepAlive)
    : QTcpSocket(parent), tipo(tipo), conf(conf), cmd(cmd), timerKeepAlive(timerKeepAlive)
{
    switch (tipo) {
    case Principal:
        nome = QStringLiteral("tcpClientPrincipal");
        break;
    case Eventos:
        nome = QStringLiteral("tcpClientEventos");
        break;
    default:
        nome = QStringLiteral("tcpClientTemporaria");
        break;
    }
    nomeLog = nome.toLatin1();
    SDEBUG_TCP(16, " %s\n", "> Criando objeto");

    std::memset(bufferRequisicao, 0, sizeof(bufferRequisicao));
    std::memset(bufferRecepcao, 0, sizeof(bufferRecepcao));
    preencherConstrutores();
    prazoQuadro = prazoQuadroPadrao;
    timerPrazo = new QTimer(this);
    timerPrazo->setSingleShot(true);
    connect(timerPrazo, &QTimer::timeout, this, &tcpClient::prazoEsgotado);
    limiteSilencio = limiteSilencioPadrao;
    timerContinuacao = new QTimer(this);
    timerContinuacao->setSingleShot(true);
    timerContinuacao->setInterval(0);
    connect(timerContinuacao, &QTimer::timeout, this, &tcpClient::receberPacote);
    timerEnlace = new QTimer(this);
    timerEnlace->setInterval(TICK_ENLACE_MS);
    connect(timerEnlace, &QTimer::timeout, this, &tcpClient::verificarEnlace);
    connect(this, &QAbstractSocket::connected, this, &tcpClient::iniciarEnlace);

    connect(this, &QIODevice::readyRead, this, &tcpClient::receberPacote);
    connect(this, &QIODevice::bytesWritten, this, &tcpClient::continuarEscritas);
    connect(this, &QIODevice::bytesWritten, this, &tcpClient::verificarEntregas);
    connect(this, &QAbstractSocket::errorOccurred, this, &tcpClient::displayError);
    connect(this, &QAbstractSocket::disconnected, this, &tcpClient::conexaoEncerrada);
    connect(this, &QAbstractSocket::stateChanged, this, &tcpClient::status);
    connect(this, &QAbstractSocket::proxyAuthenticationRequired, this, &tcpClient::onProxyAuthenticationRequired);

    if (tipo == Principal && cmd)
        ligarCadeiaLogin();
}

tcpClient::~tcpClient()
{
    SDEBUG_TCP(16, " %s\n", "> Destruindo objeto");
    // Closed here, while the connection's own slots still exist: the socket's base
    // would otherwise report the state change to them after they are gone.
    abort();
    std::memset(bufferRequisicao, 0, sizeof(bufferRequisicao));
}

void tcpClient::ligarCadeiaLogin()
{
    // Each answer of the login chain starts the next request with the same requester.
    connect(cmd, &comandos::logado, this, &tcpClient::getClientes);
    connect(cmd, &comandos::logado, this, &tcpClient::getPontosReferencia);
    connect(cmd, &comandos::loginClientesOk, this, &tcpClient::getAtuadores);
    connect(cmd, &comandos::loginAtuadoresOk, this, &tcpClient::getVeiculos);
    connect(cmd, &comandos::loginVeiculosOk, this, &tcpClient::getLastVeiculos);
    connect(cmd, &comandos::loginLastVeiculosOk, this, &tcpClient::getOcorrenciasPendentes);
    connect(cmd, &comandos::loginOcorrenciasPendentesOk, this, &tcpClient::getRelatorios2);
    connect(cmd, &comandos::loginAutorizacaoChat, this, &tcpClient::getAutorizacaoChat);
    connect(cmd, &comandos::loginIsGerenciadora, this, &tcpClient::isLoginGerenciadora);
    connect(cmd, &comandos::getMotoristas, this, &tcpClient::getMotoristas);
    // Open notices, asked at the login only when pending occurrences are loaded.
    connect(cmd, &comandos::getNotificacaoVorlakNaoConcluidas, this, &tcpClient::getNotificacaoVorlakNaoConcluidas,
            Qt::UniqueConnection);
    connect(cmd, &comandos::getListaIdiomas, this, &tcpClient::getListaIdiomas);
    connect(cmd, &comandos::getUserConfigs, this, &tcpClient::getUserConfigs);
    connect(cmd, &comandos::getTokenVideoOcorrencia, this, &tcpClient::getTokenVideoOcorrencia);
}

void tcpClient::setServPorta(QString servidor, uint16_t porta)
{
    this->servidor = servidor;
    this->porta = porta;
}

void tcpClient::setRelogio(std::function<QDateTime()> r)
{
    relogio = std::move(r);
}

QDateTime tcpClient::agora() const
{
    return relogio ? relogio() : QDateTime::currentDateTime();
}

void tcpClient::conectar()
{
    SDEBUG_TCP(16, " %s\n", "conectar()");
    abort();
    limparEntrada();
    pendentes.clear();
    perdaTratada = false;
    causaPerda.clear();
    bytesRecebidos = 0;
    // Nothing waits here: the outcome comes as connected() or conexaoFalhou().
    iniciarEsperaConexao();
    connectToHost(servidor, porta, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void tcpClient::login(QString usuario, QString login, QString senha, QTimeZone fuso)
{
    SDEBUG_TCP(16, " %s\n", "> login()");
    if (state() != QAbstractSocket::ConnectedState) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("login não enviado: conexão fechada")));
        return;
    }

    QString ipLocal;
    bool ipv4 = false;
    quint32 endereco = localAddress().toIPv4Address(&ipv4);
    if (ipv4)
        ipLocal = QHostAddress(endereco).toString().left(15);

    const QByteArray bUsuario = usuario.toLatin1();
    const QByteArray bLogin = login.toLatin1();
    QByteArray bSenha = senha.toLatin1();
    const QByteArray bIp = ipLocal.toLatin1();
    const QByteArray bLocale = QLocale().name().toLatin1();
    const QByteArray bVersaoQt = conf ? conf->getVersaoQt().toLatin1() : QByteArray();
    const QByteArray bFuso = fuso.id();
    const QByteArray bOs = conf ? conf->getOsInfo().toLatin1() : QByteArray();
    const uint16_t pid = conf ? conf->getPid() : 0;

    uint8_t* p = bufferRequisicao;
    p[0] = 'L';
    p[1] = 0x01;
    p[2] = 0x00;
    p[3] = conf ? conf->getVersaoCompilacao() : 0;
    p[4] = conf ? conf->getVersaoMaior() : 0;
    p[5] = conf ? conf->getVersaoMenor() : 0;
    p[6] = conf ? conf->getVersaoRevisao() : 0;
    const int cabecalho = 7;
    int n = montar_parametros("ssssHsssus", p + cabecalho, TAM_MAX_QUADRO - cabecalho,
                              {bUsuario, 0, bLogin, 1, bSenha, 2, bIp, 3, pid, 4, bLocale, 5, bVersaoQt, 6,
                               bFuso, 7, 0, 8, bOs, 9});
    bSenha.fill('\0');
    if (n < 0) {
        zerarRequisicao(TAM_MAX_QUADRO);
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("login não enviado: dados maiores que o quadro")));
        return;
    }
    enviar(p, cabecalho + n);
    // The frame carries the password: it does not stay in the buffer.
    zerarRequisicao(static_cast<size_t>(cabecalho + n));
}

void tcpClient::zerarRequisicao(size_t tamanho)
{
    if (tamanho > sizeof(bufferRequisicao))
        tamanho = sizeof(bufferRequisicao);
    std::memset(bufferRequisicao, 0, tamanho);
}

qint64 tcpClient::enviar(const void* dados, qint64 tamanho)
{
    if (timerKeepAlive && timerKeepAlive->isActive())
        timerKeepAlive->start(intervaloKeepAlive);
    if (!dados || tamanho <= 0)
        return 0;
    if (!isOpen())
        return -1;
    if (!escritasPendentes.isEmpty()) {
        EscritaPendente e;
        e.bytes = QByteArray(static_cast<const char*>(dados), int(tamanho));
        escritasPendentes.append(e);
        bytesPendentes += tamanho;
        return tamanho;
    }
    return write(static_cast<const char*>(dados), tamanho);
}

qint64 tcpClient::bytesToWrite() const
{
    return QTcpSocket::bytesToWrite() + bytesPendentes;
}

void tcpClient::close()
{
    descartarEscritas();
    QTcpSocket::close();
    perderEntregas();
}

qint64 tcpClient::writeData(const char* dados, qint64 tamanho)
{
    const qint64 r = QTcpSocket::writeData(dados, tamanho);
    if (r > 0)
        bytesAceitos += r;
    return r;
}

void tcpClient::vigiarEntrega(QObject* solicitante, uint16_t codigo)
{
    if (state() != QAbstractSocket::ConnectedState) {
        emit comandoEntregue(solicitante, codigo, false, tr("A conexão com o servidor foi encerrada antes do envio."));
        return;
    }
    EntregaVigiada e;
    e.fim = bytesAceitos + bytesPendentes;
    e.solicitante = solicitante;
    e.codigo = codigo;
    entregasVigiadas.append(e);
    verificarEntregas();
}

void tcpClient::verificarEntregas()
{
    // What left the socket's buffer went to the system while the connection was up.
    const qint64 entregues = bytesAceitos - QTcpSocket::bytesToWrite();
    while (!entregasVigiadas.isEmpty() && entregasVigiadas.first().fim <= entregues
           && state() == QAbstractSocket::ConnectedState) {
        const EntregaVigiada e = entregasVigiadas.takeFirst();
        emit comandoEntregue(e.solicitante, e.codigo, true, QString());
    }
}

void tcpClient::perderEntregas()
{
    if (entregasVigiadas.isEmpty())
        return;
    const QList<EntregaVigiada> perdidas = entregasVigiadas;
    entregasVigiadas.clear();
    const QString motivo = tr("A conexão com o servidor foi encerrada antes do envio.");
    SDEBUG_TCP(16, " %d pedidos não enviados: conexão encerrada\n", perdidas.size());
    for (const EntregaVigiada& e : perdidas)
        emit comandoEntregue(e.solicitante, e.codigo, false, motivo);
}

void tcpClient::descartarEscritas()
{
    escritasPendentes.clear();
    bytesPendentes = 0;
}

void tcpClient::keepAlive(QObject* solicitante)
{
    SDEBUG_TCP(16, " %s\n", "> keepAlive()");
    if (state() != QAbstractSocket::ConnectedState) {
        SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(QStringLiteral("keep-alive não enviado: conexão fechada")));
        return;
    }
    const uint16_t ticket = conf ? conf->novoComando(0, QVariant(), solicitante) : 0;
    uint8_t* p = bufferRequisicao;
    p[0] = 'K';
    p[1] = 0x00;
    p[2] = 0x00;
    p[3] = static_cast<uint8_t>(ticket & 0xFF);
    p[4] = static_cast<uint8_t>(ticket >> 8);
    int n = montar_parametros("0", p + 5, TAM_BUFFER - 5, {0, 0});
    enviar(p, 5 + n);
}

void tcpClient::puxarEntrada()
{
    if (posEntrada > 0 && (posEntrada == entrada.size() || posEntrada >= COMPACTAR_ENTRADA)) {
        entrada.remove(0, int(posEntrada));
        precisaEntrada = qMax<qint64>(0, precisaEntrada - posEntrada);
        posEntrada = 0;
    }
    qint64 n = QTcpSocket::bytesAvailable();
    // The receive loop takes a burst a part at a time, so that one pass never copies it
    // whole; once the connection has ended, whatever came is taken at once (the rest of a
    // frame cut short is decoded from what is held).
    if (recebendo && state() == QAbstractSocket::ConnectedState)
        n = qMin(n, LEITURA_POR_VEZ);
    if (n <= 0)
        return;
    // Read in place, into room kept from frame to frame while connected: the next bulk
    // answer is neither copied twice nor laid on freshly mapped pages.
    const int antes = entrada.size();
    entrada.resize(antes + int(n));
    entrada.reserve(entrada.capacity());
    const qint64 lidos = read(entrada.data() + antes, n);
    entrada.resize(antes + int(qMax<qint64>(0, lidos)));
    if (lidos > 0) {
        ultimoByte = agoraEnlace();
        bytesRecebidos += quint64(lidos);
        if (!chegadas.empty() && chegadas.back().quando == ultimoByte)
            chegadas.back().fim = bytesRecebidos;
        else
            chegadas.push_back({bytesRecebidos, ultimoByte});
    }
    // Only the bytes not yet decoded are kept.
    const quint64 lido = bytesRecebidos - quint64(entrada.size() - posEntrada);
    while (!chegadas.empty() && chegadas.front().fim <= lido)
        chegadas.pop_front();
}

qint64 tcpClient::chegadaDoByte(qint64 pos) const
{
    const quint64 indice = bytesRecebidos - quint64(entrada.size() - pos);
    for (const Chegada& c : chegadas)
        if (c.fim > indice)
            return c.quando;
    return ultimoByte;
}

void tcpClient::limparEntrada()
{
    // Never under a frame being decoded: its handler still reads it. The receive loop
    // drops it once that handler returns.
    if (recebendo) {
        entradaDescartada = true;
        return;
    }
    descartarContinuacao();
    entrada.clear();
    chegadas.clear();
    posEntrada = 0;
    precisaEntrada = 0;
    quadroDesde = -1;
    if (timerPrazo)
        timerPrazo->stop();
    filaAtraso.clear();
    emRajada = false;
    passesCheios = 0;
    avisarAtraso();
}

void tcpClient::receberPacote()
{
    // Bytes that arrive while a frame is being decoded stay in the socket until the
    // running pass takes them.
    if (recebendo)
        return;
    recebendo = true;
    const filaCaixas::EmRecepcao passe;
    continuacaoAgendada = false;
    timerPrazo->stop();
    SDEBUG_TCP(16, " %s\n", "> receberPacote()");

    // A frame is decoded only once it is whole, so no handler ever waits for bytes and
    // one connection never holds back another. A burst gives the event loop a pass after
    // each slice, from the loop itself, not nested in this one.
    relogioFatia.start();
    const bool rajada = tipo == Eventos && conf;
    bool transacao = false;
    bool fimDaFatia = false;
    const int tamTabela = comandos::TAM_TABELA;
    const int tamTabelaEvento = comandos::TAM_TABELA_EVENTO;
    // An answer decoded in slices goes on first: the frames behind it wait their turn, for
    // the next pass when its last slice used this one up.
    if (continuacao && (!continuarFatiado() || relogioFatia.elapsed() >= fatiaRecepcao))
        fimDaFatia = true;
    // More bytes are taken while the socket holds them and the slice lasts; a slice that
    // runs out with bytes left goes on in the next pass.
    const auto tomarMais = [&] {
        if (QTcpSocket::bytesAvailable() <= 0)
            return false;
        if (relogioFatia.elapsed() >= fatiaRecepcao)
            fimDaFatia = true;
        return !fimDaFatia;
    };
    while (!fimDaFatia) {
        puxarEntrada();
        const qint64 disponivel = entrada.size() - posEntrada;
        if (disponivel <= 0 || entrada.size() < precisaEntrada) {
            if (tomarMais())
                continue;
            break;
        }
        const uint8_t* p = reinterpret_cast<const uint8_t*>(entrada.constData()) + posEntrada;
        const uint8_t tipoQuadro = p[0];
        if (!formaQuadro::podeIniciarQuadro(p, disponivel, tamTabela, tamTabelaEvento)) {
            ressincronizar("tipo ou código desconhecido");
            continue;
        }
        if (disponivel < formaQuadro::TAM_CABECALHO) {
            precisaEntrada = posEntrada + formaQuadro::TAM_CABECALHO;
            completoMedido = 0;
            if (tomarMais())
                continue;
            break;
        }
        const uint16_t codigo = static_cast<uint16_t>(p[1] | (p[2] << 8));
        const uint16_t ticket = static_cast<uint16_t>(p[3] | (p[4] << 8));
        const formaQuadro::Forma forma = cmd ? cmd->forma(tipoQuadro, codigo) : formaQuadro::Forma::bloco();
        const formaQuadro::Medida medida = formaQuadro::medir(p, disponivel, forma);
        if (medida.estado == formaQuadro::Estado::Incompleto) {
            completoMedido = medida.completo;
            // A short frame (an event, a refusal) still waiting while whole frames already
            // follow it to the end of what came was damaged: nothing is held behind it.
            if (forma.tipo == formaQuadro::Forma::BlocoSimples) {
                if (tomarMais())
                    continue;
                if (!fimDaFatia && cadeiaAteOFim(posEntrada + 1)) {
                    ressincronizar("quadro incompleto seguido de quadros inteiros");
                    continue;
                }
                break;
            }
            // Measured again once its next parameter, array or payload step is held.
            precisaEntrada = posEntrada + qMin(medida.tamanho, medida.completo + formaQuadro::PASSO_BRUTO + 3);
            if (tomarMais())
                continue;
            break;
        }
        // A whole frame must end where another can start.
        if (medida.estado == formaQuadro::Estado::Malformado
            || !formaQuadro::podeIniciarQuadro(p + medida.tamanho, disponivel - medida.tamanho, tamTabela,
                                               tamTabelaEvento)) {
            ressincronizar(medida.motivo ? medida.motivo : "o quadro não termina onde outro começa");
            continue;
        }
        precisaEntrada = 0;
        // The requests behind the frame waited for it up to now; whether that wait is kept
        // depends on the frame being taken once whole.
        const bool esperado = quadroDesde >= 0 && quadroDoPrazo == quadrosLidos;
        if (esperado)
            adiarPedidos(agoraEnlace());
        if (rajada && tipoQuadro == 'E' && (emRajada || !filaAtraso.empty()) && eventoAtrasavel(codigo)) {
            if (esperado)
                confirmarAdiamento();
            // Behind a burst, occurrences wait their turn: the vehicle and position
            // events that follow them go first.
            filaAtraso.emplace_back(entrada.constData() + posEntrada, int(medida.tamanho));
            posEntrada += medida.tamanho;
            anotarQuadroLido();
            if (relogioFatia.elapsed() >= fatiaRecepcao) {
                fimDaFatia = true;
                break;
            }
            continue;
        }
        if (rajada && !transacao)
            transacao = conf->abrirTransacaoEventos();
        const qint64 inicio = posEntrada;
        fimQuadro = posEntrada + medida.tamanho;
        posEntrada += formaQuadro::TAM_CABECALHO;
        fatiasPermitidas = true;
        const bool tratado = despachar(tipoQuadro, codigo, ticket);
        fatiasPermitidas = false;
        if (esperado) {
            // Refused once whole (nobody asked, another request's ticket, unreadable): it was
            // damaged after all, and the requests behind it were waiting all along.
            if (tratado)
                confirmarAdiamento();
            else
                desfazerAdiamento();
        }
        if (continuacao && quadroVigente()) {
            // The handler left the rest for the next passes; the frame is whole, so no
            // deadline runs for it meanwhile.
            fimContinuacao = fimQuadro;
            fimQuadro = -1;
            quadroDesde = -1;
            fimDaFatia = true;
            break;
        }
        const bool fatiado = continuacao != nullptr;
        descartarContinuacao();
        // What the handler left of its frame is passed over; it never reads past it.
        if (tratado && !fatiado && posEntrada != fimQuadro) {
            SDEBUG_TCP(16, " quadro %c %u: lidos %lld de %lld bytes\n", tipoQuadro, codigo,
                       static_cast<long long>(posEntrada - inicio), static_cast<long long>(medida.tamanho));
            Q_ASSERT_X(false, "tcpClient::receberPacote",
                       qPrintable(QStringLiteral("handler of %1 %2 read %3 of %4 bytes")
                                      .arg(QChar(tipoQuadro))
                                      .arg(codigo)
                                      .arg(posEntrada - inicio)
                                      .arg(medida.tamanho)));
        }
        posEntrada = qMin<qint64>(fimQuadro, entrada.size());
        fimQuadro = -1;
        if (entradaDescartada || !isOpen()) {
            // The handler closed or reopened this connection: what was held belongs to the old one.
            entradaDescartada = false;
            entrada.clear();
            posEntrada = 0;
            precisaEntrada = 0;
        }
        SDEBUG_TCP(8, "DEB_PACOTE:  %d %d %d\n", tipoQuadro, codigo, static_cast<int>(entrada.size() - posEntrada));
        anotarQuadroLido();

        if (relogioFatia.elapsed() >= fatiaRecepcao) {
            fimDaFatia = true;
            break;
        }
    }
    if (rajada) {
        // What is left of the slice goes to the held-back events, at least one a pass.
        bool primeiro = true;
        while (!filaAtraso.empty() && isOpen() && (primeiro || !fimDaFatia)) {
            if (!transacao)
                transacao = conf->abrirTransacaoEventos();
            despacharAtrasado();
            primeiro = false;
            if (relogioFatia.elapsed() >= fatiaRecepcao)
                fimDaFatia = true;
        }
        // Slices in a row that could not take everything held start a burst; it ends once
        // nothing is held back.
        if (fimDaFatia) {
            if (++passesCheios >= PASSES_RAJADA)
                emRajada = true;
        } else if (filaAtraso.empty()) {
            passesCheios = 0;
            emRajada = false;
        }
        avisarAtraso();
    }
    if (!filaAtraso.empty() && !isOpen()) {
        // Closed under the backlog: nothing can be answered any more.
        SDEBUG_TCP(16, " conexão fechada com %d eventos atrasados\n", int(filaAtraso.size()));
        filaAtraso.clear();
        emRajada = false;
        avisarAtraso();
    }
    if (fimDaFatia || !filaAtraso.empty())
        continuarRecepcao();
    if (transacao)
        conf->fecharTransacaoEventos();
    if (state() == QAbstractSocket::UnconnectedState && isOpen() && !continuacaoAgendada
        && posEntrada < entrada.size())
        decodificarResto();
    recebendo = false;
    if (entradaDescartada) {
        entradaDescartada = false;
        limparEntrada();
    }
    if (state() != QAbstractSocket::ConnectedState) {
        if (!continuacaoAgendada)
            limparEntrada();
    } else if (posEntrada < entrada.size() && !continuacaoAgendada) {
        armarPrazo();
    } else if (posEntrada >= entrada.size()) {
        quadroDesde = -1;
    }
    if (excluirAoTerminar)
        deleteLater();
}

bool tcpClient::continuarFatiado()
{
    if (!quadroVigente()) {
        // Closed by this side or reopened: the rest goes with the bytes held.
        descartarContinuacao();
        entradaDescartada = false;
        entrada.clear();
        posEntrada = 0;
        precisaEntrada = 0;
        return true;
    }
    fimQuadro = fimContinuacao;
    fatiasPermitidas = true;
    const int r = continuacao->continuar(this);
    fatiasPermitidas = false;
    if (r == FATIA_PENDENTE && quadroVigente()) {
        fimQuadro = -1;
        return false;
    }
    const bool vigente = quadroVigente();
    descartarContinuacao(r == FATIA_PENDENTE || !vigente);
    if (!vigente) {
        fimQuadro = -1;
        entradaDescartada = false;
        entrada.clear();
        posEntrada = 0;
        precisaEntrada = 0;
        return true;
    }
    if (r == 0) {
        SDEBUG_TCP(16, " %s\n", "PKT_ACK ok");
    } else {
        erroComando(codigoContinuacao);
    }
    terminarGravacao(tipoContinuacao, ticketContinuacao, r == 0);
    if (posEntrada != fimQuadro)
        SDEBUG_TCP(16, " quadro %u em fatias: %lld bytes não lidos\n", codigoContinuacao,
                   static_cast<long long>(fimQuadro - posEntrada));
    posEntrada = qMin<qint64>(fimQuadro, entrada.size());
    fimQuadro = -1;
    anotarQuadroLido();
    return true;
}

void tcpClient::descartarContinuacao(bool soltar)
{
    if (!continuacao)
        return;
    // Destroyed after the member is cleared: nothing it runs can find it half gone.
    std::unique_ptr<Continuacao> fim = std::move(continuacao);
    fimContinuacao = -1;
    if (soltar)
        fim->abandonar();
}

int tcpClient::decodificarEmFatias(std::unique_ptr<Continuacao> c)
{
    if (!c)
        return 1;
    if (fatiasPermitidas && fimQuadro >= 0 && !continuacao) {
        continuacao = std::move(c);
        return FATIA_PENDENTE;
    }
    // Whole, now: outside a pass no slice ever runs out.
    const bool permitidas = fatiasPermitidas;
    fatiasPermitidas = false;
    int r = FATIA_PENDENTE;
    while (r == FATIA_PENDENTE)
        r = c->continuar(this);
    fatiasPermitidas = permitidas;
    return r;
}

bool tcpClient::fatiaEsgotada() const
{
    return fatiasPermitidas && relogioFatia.isValid() && relogioFatia.elapsed() >= fatiaRecepcao;
}

void tcpClient::decodificarResto()
{
    // The connection ended in the middle of a frame: its handler reads what came, finds
    // it short as when a read fails, keeps what it could and reports the answer.
    const uint8_t* p = reinterpret_cast<const uint8_t*>(entrada.constData()) + posEntrada;
    const qint64 disponivel = entrada.size() - posEntrada;
    if (disponivel >= formaQuadro::TAM_CABECALHO
        && formaQuadro::podeIniciarQuadro(p, disponivel, comandos::TAM_TABELA, comandos::TAM_TABELA_EVENTO)) {
        SDEBUG_TCP(16, " conexão encerrada com %lld bytes de um quadro incompleto\n",
                   static_cast<long long>(disponivel));
        const uint8_t tipoQuadro = p[0];
        const uint16_t codigo = static_cast<uint16_t>(p[1] | (p[2] << 8));
        const uint16_t ticket = static_cast<uint16_t>(p[3] | (p[4] << 8));
        fimQuadro = entrada.size();
        posEntrada += formaQuadro::TAM_CABECALHO;
        despachar(tipoQuadro, codigo, ticket);
        fimQuadro = -1;
    }
    posEntrada = entrada.size();
}

void tcpClient::conexaoEncerrada()
{
    descartarEscritas();
    perderEntregas();
    // Whole frames still held are decoded, then what is left of the last one.
    if (!recebendo && posEntrada < entrada.size() + QTcpSocket::bytesAvailable())
        QMetaObject::invokeMethod(this, &tcpClient::receberPacote, Qt::QueuedConnection);
}

void tcpClient::continuarRecepcao()
{
    if (continuacaoAgendada)
        return;
    continuacaoAgendada = true;
    // A zero timer, not a posted call: the window's own timers still run between slices.
    timerContinuacao->start();
}

bool tcpClient::cadeiaAteOFim(qint64 inicio)
{
    for (qint64 k = inicio; k < entrada.size(); ++k) {
        qint64 pos = k;
        int inteiros = 0;
        for (;;) {
            bool incompleto = false;
            qint64 tamanho = 0;
            if (!candidatoQuadro(pos, &incompleto, &tamanho))
                break;
            if (incompleto || pos + tamanho == entrada.size()) {
                if (inteiros + (incompleto ? 0 : 1) > 0)
                    return true;
                break;
            }
            pos += tamanho;
            ++inteiros;
        }
    }
    return false;
}

bool tcpClient::candidatoQuadro(qint64 pos, bool* incompleto, qint64* tamanho)
{
    *incompleto = false;
    const qint64 n = entrada.size() - pos;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(entrada.constData()) + pos;
    if (!formaQuadro::podeIniciarQuadro(p, n, comandos::TAM_TABELA, comandos::TAM_TABELA_EVENTO))
        return false;
    if (n < formaQuadro::TAM_CABECALHO) {
        *incompleto = true;
        return true;
    }
    const uint16_t codigo = static_cast<uint16_t>(p[1] | (p[2] << 8));
    const uint16_t ticket = static_cast<uint16_t>(p[3] | (p[4] << 8));
    if (!cmd || !cmd->temTratador(p[0], codigo))
        return false;
    // An answer names a request of its own code that this connection is waiting for.
    if ((p[0] == 'A' || p[0] == 'N') && pendentes.value(ticket, SEM_PEDIDO) != codigo)
        return false;
    const formaQuadro::Medida m = formaQuadro::medir(p, n, cmd->forma(p[0], codigo));
    if (m.estado == formaQuadro::Estado::Incompleto) {
        *incompleto = true;
        return true;
    }
    if (tamanho)
        *tamanho = m.tamanho;
    return m.estado == formaQuadro::Estado::Inteiro
           && formaQuadro::podeIniciarQuadro(p + m.tamanho, n - m.tamanho, comandos::TAM_TABELA,
                                             comandos::TAM_TABELA_EVENTO);
}

void tcpClient::ressincronizar(const char* motivo)
{
    const qint64 inicio = posEntrada;
    const qint64 held = entrada.size() - inicio;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(entrada.constData()) + inicio;
    const uint8_t tipoQuadro = p[0];
    const int codigo = held >= 3 ? (p[1] | (p[2] << 8)) : -1;
    qint64 pos = inicio + 1;
    for (; pos < entrada.size(); ++pos) {
        bool incompleto = false;
        if (candidatoQuadro(pos, &incompleto))
            break;
    }
    const uint16_t ticket = held >= formaQuadro::TAM_CABECALHO ? static_cast<uint16_t>(p[3] | (p[4] << 8)) : 0;
    const bool cabecalho = held >= formaQuadro::TAM_CABECALHO;
    posEntrada = pos;
    precisaEntrada = 0;
    desfazerAdiamento();
    // Not a frame taken: an incomplete frame found after it keeps the deadline of the
    // damaged one, so a chain of damaged answers holds the connection no longer than one.
    ++quadrosDescartados;
    progressoQuadro = std::numeric_limits<qint64>::max();
    if (tipoQuadro == 'E')
        ++eventosDescartados;
    SDEBUG_TCP(16, " quadro malformado (%s): %lld bytes descartados; até agora %llu quadros e %llu eventos\n",
               motivo, static_cast<long long>(pos - inicio), static_cast<unsigned long long>(quadrosDescartados),
               static_cast<unsigned long long>(eventosDescartados));
    if (tipoQuadro == 'E') {
        // Refused as a short event is, so that the service may send it again.
        if (cabecalho && cmd && codigo < comandos::TAM_TABELA_EVENTO && cmd->temTratador('E', uint16_t(codigo)))
            recusarEvento(ticket, uint16_t(codigo), comandos::MOTIVO_QUANTIDADE);
        emit eventosDescartadosMudou(eventosDescartados);
        return;
    }
    // A damaged answer is still reported as an unexpected answer to its request; bytes
    // that only look like an answer nobody waits for are not.
    if ((tipoQuadro == 'A' || tipoQuadro == 'N') && codigo > 0 && codigo < comandos::TAM_TABELA) {
        if (!conf) {
            erroComando(static_cast<uint16_t>(codigo));
        } else if (cabecalho && pendentes.value(ticket, SEM_PEDIDO) == codigo) {
            const uint32_t veioid = pedidosDesde.value(ticket).veioid;
            pendentes.remove(ticket);
            esquecerPedido(ticket);
            erroComando(static_cast<uint16_t>(codigo));
            // Its request is given up: named, so the operator asks again.
            if (tipo == Principal)
                avisarAbandono(ticket, static_cast<uint16_t>(codigo), veioid, true, 0);
            else
                conf->gravacoes()->perdida(ticket);
        }
    }
}

void tcpClient::encerrarEExcluir()
{
    abort();
    close();
    if (recebendo)
        excluirAoTerminar = true;
    else
        deleteLater();
}

bool tcpClient::despachar(uint8_t tipoQuadro, uint16_t codigo, uint16_t ticket)
{
    comandos::Tratador tratador = nullptr;
    const char* ok = nullptr;
    if (cmd && tipoQuadro == 'A' && codigo < comandos::TAM_TABELA) {
        tratador = cmd->tabelaAck[codigo];
        ok = "PKT_ACK ok";
    } else if (cmd && tipoQuadro == 'N' && codigo < comandos::TAM_TABELA) {
        tratador = cmd->tabelaNack[codigo];
        ok = "PKT_NACK ok";
    } else if (cmd && tipoQuadro == 'E' && codigo < comandos::TAM_TABELA_EVENTO) {
        tratador = cmd->tabelaEvento[codigo];
        ok = "PKT_EVENTO ok";
    } else if (tipoQuadro == 'K' && codigo == 0) {
        uint8_t contagem = 0;
        leia(&contagem, 1);
        return true;
    } else {
        tratarComandoDesconhecido(tipoQuadro);
        return false;
    }

    if (tipoQuadro == 'A' || tipoQuadro == 'N') {
        // An answer is taken only for a request of its own code; the request stays waiting.
        const uint16_t pedido = pendentes.value(ticket, SEM_PEDIDO);
        if (pedido != SEM_PEDIDO && pedido != codigo) {
            SDEBUG_TCP(16, " resposta %u com o ticket %u do comando %u recusada\n", codigo, ticket, pedido);
            erroComando(codigo);
            return false;
        }
        // Nobody asked: neither a success nor a refusal is told.
        if (pedido == SEM_PEDIDO && conf && !respostasAvulsasAceitas && !respostaSemPedidoAceita(codigo)) {
            ++respostasSemPedido;
            SDEBUG_TCP(16, " resposta %c %u com o ticket %u sem pedido à espera: recusada (%llu até agora)\n",
                       tipoQuadro, codigo, ticket, static_cast<unsigned long long>(respostasSemPedido));
            return false;
        }
        if (pedido != SEM_PEDIDO) {
            pendentes.remove(ticket);
            esquecerPedido(ticket);
        }
    }

    ultimoComando = codigo;
    if (!tratador) {
        erroComando(codigo);
        return false;
    }
    int r = (cmd->*tratador)(this, codigo, ticket);
    if (conf && (tipoQuadro == 'A' || tipoQuadro == 'N'))
        conf->esquecerSenhaComando(ticket, codigo);
    if (r == FATIA_PENDENTE && continuacao) {
        // Reported once the last slice has run.
        codigoContinuacao = codigo;
        ticketContinuacao = ticket;
        tipoContinuacao = tipoQuadro;
        return true;
    }
    terminarGravacao(tipoQuadro, ticket, r == 0);
    if (r == 0)
        SDEBUG_TCP(16, " %s\n", ok);
    else
        erroComando(codigo);
    return r == 0;
}

void tcpClient::terminarGravacao(uint8_t tipoQuadro, uint16_t ticket, bool lida)
{
    // The outcome of a write waited for by ticket: an answer read whole accepts it, a
    // refusal refuses it, an answer that could not be read leaves it unknown.
    if (!conf || (tipoQuadro != 'A' && tipoQuadro != 'N'))
        return;
    if (tipoQuadro == 'N')
        conf->gravacoes()->recusada(ticket);
    else if (lida)
        conf->gravacoes()->respondida(ticket);
    else
        conf->gravacoes()->perdida(ticket);
}

void tcpClient::tratarComandoDesconhecido(uint8_t identificador)
{
    SDEBUG_TCP(8, " %s%d\n", "XXXXXXXXXXXXXXXXXXXX bytesAvailable = ",
               static_cast<int>(entrada.size() - posEntrada + QTcpSocket::bytesAvailable()));
    SDEBUG_TCP(8, " %s%d\n", "PKT_DESCONHECIDO XXXXXXXXXXXXXXXXXXXX bytesAvailable = ", identificador);
    // Frames carry no length: everything buffered is dropped to get back in step.
    if (fimQuadro >= 0) {
        posEntrada = fimQuadro;
    } else {
        posEntrada = entrada.size();
        while (QTcpSocket::bytesAvailable() > 0) {
            qint64 n = read(reinterpret_cast<char*>(bufferDescarte), sizeof(bufferDescarte));
            if (n <= 0)
                break;
        }
    }
}

void tcpClient::erroComando(uint16_t codigo)
{
    const QString descricao = comandos::descricaoComando(codigo);
    SDEBUG_TCP(16, " %s%s\n", "erroComando( )", SDEBUG_TXT(descricao));
    if (codigo == 0)
        return;
    QVariantList dados;
    dados << tr("Resposta inesperada do servidor")
          << tr("Ocorreu uma resposta inesperada do servidor ao executar o comando: ") + QStringLiteral("<br>")
                 + descricao;
    emit novoEvento(8, dados);
}

void tcpClient::displayError(QAbstractSocket::SocketError socketError)
{
    emit fecharJanelaAguardeYmr();
    emit fecharJanelaAguardeDlv();
    SDEBUG_TCP(16, " %s%d\n", "displayError()", static_cast<int>(socketError));
    QString texto;
    switch (socketError) {
    case QAbstractSocket::ConnectionRefusedError:
        texto = tr("Conexão recusada pelo servidor. Verifique se o nome e a porta do servidor estão corretos.");
        break;
    case QAbstractSocket::RemoteHostClosedError:
        texto = tr("Conexão encerrada pelo servidor.");
        break;
    case QAbstractSocket::HostNotFoundError:
        texto = tr("Servidor não encontrado. Por favor verifique o servidor e a porta.");
        break;
    default:
        texto = textoFalha(socketError);
        break;
    }
    // The system's own words stay in the debug log.
    SDEBUG_TCP(16, " %s (%s)\n", SDEBUG_TXT(texto), SDEBUG_TXT(errorString()));
}

void tcpClient::status(QAbstractSocket::SocketState socketState)
{
    static const char* const nomes[] = {
        "socketState=UnconnectedState", "socketState=HostLookupState", "socketState=ConnectingState",
        "socketState=ConnectedState",   "socketState=BoundState",      "socketState=ListeningState",
        "socketState=ClosingState",
    };
    SDEBUG_TCP(16, " %s\n", "status()");
    const int i = static_cast<int>(socketState);
    if (i >= 0 && i < 7)
        SDEBUG_TCP(16, " %s\n", nomes[i]);
    if (socketState == QAbstractSocket::UnconnectedState && conf) {
        // A write whose answer can no longer come is lost.
        const QList<uint16_t> tickets = pendentes.tickets();
        for (uint16_t t : tickets)
            conf->gravacoes()->perdida(t);
    }
    if (socketState == QAbstractSocket::UnconnectedState && timerEnlace) {
        timerEnlace->stop();
        pedidosDesde.clear();
        verificarEnlace();
    }
}

void tcpClient::onProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator)
{
    // Credentials go only to the configured proxy.
    responderAutenticacaoProxy(conf, proxy.hostName(), authenticator);
}

bool tcpClient::eventoAtrasavel(uint16_t codigo)
{
    // Occurrences, their updates, popups and notices. Customers, vehicles and positions
    // keep their order among themselves and go first.
    return codigo >= 6 && codigo <= 9;
}

bool tcpClient::despacharAtrasado()
{
    if (filaAtraso.empty())
        return false;
    QByteArray quadro = std::move(filaAtraso.front());
    filaAtraso.pop_front();
    if (quadro.size() < formaQuadro::TAM_CABECALHO)
        return false;
    // Decoded in the place of the receive buffer, which waits meanwhile.
    QByteArray guardada;
    guardada.swap(entrada);
    const qint64 pos = posEntrada;
    const qint64 precisa = precisaEntrada;
    entrada.swap(quadro);
    const uint8_t* p = reinterpret_cast<const uint8_t*>(entrada.constData());
    const uint16_t codigo = static_cast<uint16_t>(p[1] | (p[2] << 8));
    const uint16_t ticket = static_cast<uint16_t>(p[3] | (p[4] << 8));
    fimQuadro = entrada.size();
    posEntrada = formaQuadro::TAM_CABECALHO;
    QElapsedTimer relogioEvento;
    relogioEvento.start();
    despachar('E', codigo, ticket);
    const double us = double(relogioEvento.nsecsElapsed()) / 1000.0;
    mediaEventoUs = mediaEventoUs <= 0 ? us : mediaEventoUs * 0.9 + us * 0.1;
    fimQuadro = -1;
    entrada.swap(guardada);
    posEntrada = pos;
    precisaEntrada = precisa;
    return true;
}

void tcpClient::avisarAtraso()
{
    const double trabalhoMs = double(filaAtraso.size()) * mediaEventoUs / 1000.0;
    const int mostrar = trabalhoMs > LIMITE_ATRASO_MS ? int(filaAtraso.size()) : 0;
    if (mostrar == atrasoMostrado)
        return;
    atrasoMostrado = mostrar;
    emit atrasoMudou(mostrar);
}
