#include "link/tcpclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLocale>
#include <QTimer>
#include <cstring>

#include "core/cliconf.h"
#include "link/comandos.h"
#include "link/proxyautenticacao.h"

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

    connect(this, &QIODevice::readyRead, this, &tcpClient::receberPacote);
    connect(this, &QAbstractSocket::errorOccurred, this, &tcpClient::displayError);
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

bool tcpClient::conectar()
{
    SDEBUG_TCP(16, " %s\n", "conectar()");
    abort();
    connectToHost(servidor, porta, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return waitForConnected(ESPERA_CONEXAO);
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
    return write(static_cast<const char*>(dados), tamanho);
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

void tcpClient::receberPacote()
{
    // Bytes that arrive while a frame is being read only add to the buffer that the
    // running loop reads.
    if (recebendo)
        return;
    recebendo = true;
    SDEBUG_TCP(16, " %s\n", "> receberPacote()");
    SDEBUG_TCP(16, " %s\n", "inicio:");

    // The event loop runs between frames only once a burst has held the thread for a
    // slice: a flood of small frames costs no loop pass each, and the window still
    // repaints while it lasts.
    QElapsedTimer fatia;
    fatia.start();
    const bool rajada = tipo == Eventos && conf;
    bool transacao = rajada && conf->abrirTransacaoEventos();
    while (bytesAvailable() > 0) {
        SDEBUG_TCP(16, " %s\n", "inicio:");
        uint8_t cabecalho[5] = {0, 0, 0, 0, 0};
        leia(cabecalho, 1);
        leia(cabecalho + 1, 2);
        leia(cabecalho + 3, 2);
        const uint8_t tipoQuadro = cabecalho[0];
        const uint16_t codigo = static_cast<uint16_t>(cabecalho[1] | (cabecalho[2] << 8));
        const uint16_t ticket = static_cast<uint16_t>(cabecalho[3] | (cabecalho[4] << 8));

        despachar(tipoQuadro, codigo, ticket);

        SDEBUG_TCP(8, "DEB_PACOTE:  %d %d %d\n", tipoQuadro, codigo, static_cast<int>(bytesAvailable()));
        if (fatia.elapsed() >= FATIA_RECEPCAO_MS) {
            if (transacao)
                conf->fecharTransacaoEventos();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            transacao = rajada && bytesAvailable() > 0 && conf->abrirTransacaoEventos();
            fatia.restart();
        }
    }
    if (transacao)
        conf->fecharTransacaoEventos();
    recebendo = false;
    if (excluirAoTerminar)
        deleteLater();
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

void tcpClient::despachar(uint8_t tipoQuadro, uint16_t codigo, uint16_t ticket)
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
        return;
    } else {
        tratarComandoDesconhecido(tipoQuadro);
        return;
    }

    ultimoComando = codigo;
    if (!tratador) {
        erroComando(codigo);
        return;
    }
    int r = (cmd->*tratador)(this, codigo, ticket);
    if (conf && (tipoQuadro == 'A' || tipoQuadro == 'N'))
        conf->esquecerSenhaComando(ticket, codigo);
    if (r == 0)
        SDEBUG_TCP(16, " %s\n", ok);
    else
        erroComando(codigo);
}

void tcpClient::tratarComandoDesconhecido(uint8_t identificador)
{
    SDEBUG_TCP(8, " %s%d\n", "XXXXXXXXXXXXXXXXXXXX bytesAvailable = ", static_cast<int>(bytesAvailable()));
    SDEBUG_TCP(8, " %s%d\n", "PKT_DESCONHECIDO XXXXXXXXXXXXXXXXXXXX bytesAvailable = ", identificador);
    // Frames carry no length: everything buffered is dropped to get back in step.
    while (bytesAvailable() > 0) {
        qint64 n = read(reinterpret_cast<char*>(bufferDescarte), sizeof(bufferDescarte));
        if (n <= 0)
            break;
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
        texto = tr("O seguinte erro ocorreu: %1.").arg(errorString());
        break;
    }
    SDEBUG_TCP(16, " %s\n", SDEBUG_TXT(texto));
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
}

void tcpClient::onProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator)
{
    // Credentials go only to the configured proxy.
    responderAutenticacaoProxy(conf, proxy.hostName(), authenticator);
}
