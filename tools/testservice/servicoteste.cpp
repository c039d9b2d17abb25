// The test service: listener, connections, login, scripted answers and waits.

#include "testservice.h"

#include "conexaoservico.h"
#include "formatos.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace testservice {

ServicoTeste::ServicoTeste(QObject* parent)
    : QObject(parent)
    , m_textoRecusa(QStringLiteral("Login ou senha incorretos."))
{
    qRegisterMetaType<testservice::Quadro>("testservice::Quadro");
    qRegisterMetaType<testservice::EventoEnviado>("testservice::EventoEnviado");
    qRegisterMetaType<testservice::FalhaInjetada>("testservice::FalhaInjetada");
    m_relogioServico.start();
}

ServicoTeste::~ServicoTeste()
{
    // No signal may reach this object while it is being destroyed.
    for (Conexao* c : qAsConst(m_conexoes)) {
        if (c->socket) {
            QObject::disconnect(c->socket, nullptr, this, nullptr);
            c->socket->abort();
            delete c->socket;
        }
        delete c->timerCongelamento;
        delete c->timerTaxa;
        delete c;
    }
    m_conexoes.clear();
    if (m_servidor)
        QObject::disconnect(m_servidor, nullptr, this, nullptr);
}

// --- listening ---

bool ServicoTeste::iniciar(quint16 porta)
{
    parar();
    m_erroInicio.clear();
    m_servidor = new QTcpServer(this);
    if (!m_servidor->listen(QHostAddress(QHostAddress::LocalHost), porta)) {
        m_erroInicio = m_servidor->errorString();
        delete m_servidor;
        m_servidor = nullptr;
        return false;
    }
    m_opcoes.porta = m_servidor->serverPort();
    m_relogioServico.restart();
    connect(m_servidor, &QTcpServer::newConnection, this, &ServicoTeste::novaConexao);
    return true;
}

void ServicoTeste::parar()
{
    if (m_servidor) {
        QObject::disconnect(m_servidor, nullptr, this, nullptr);
        m_servidor->close();
    }
    QList<int> ids;
    for (const Conexao* c : qAsConst(m_conexoes))
        ids.append(c->id);
    for (int id : ids) {
        Conexao* c = porId(id);
        if (!c || !c->aberta)
            continue;
        c->fechando = true;
        c->socket->abort();   // may finish the connection at once
        if ((c = porId(id)))
            conexaoEncerrada(c);
    }
    if (m_servidor) {
        m_servidor->deleteLater();
        m_servidor = nullptr;
    }
}

bool ServicoTeste::ativo() const { return m_servidor && m_servidor->isListening(); }

quint16 ServicoTeste::porta() const { return ativo() ? m_servidor->serverPort() : 0; }

QString ServicoTeste::erroInicio() const { return m_erroInicio; }

void ServicoTeste::setOpcoes(const OpcoesServico& opcoes)
{
    const bool ativos = eventosAtivos();
    m_opcoes = opcoes;
    if (!opcoes.tokenVideo.isEmpty())
        m_token = opcoes.tokenVideo;
    if (!opcoes.endpointVideo.isEmpty())
        m_endpointVideo = opcoes.endpointVideo;
    if (opcoes.classesDefinidas)
        setClasses(opcoes.classeServidor, opcoes.classeLocal);
    if (opcoes.permissoesDefinidas)
        setPermissoes(opcoes.permissoes[0], opcoes.permissoes[1], opcoes.permissoes[2]);
    setFalhas(opcoes.falhas);
    lerConfiguracoesUsuario();
    frotaMudou(true);
    if (ativos)
        iniciarEventos();
}

void ServicoTeste::setPermissoes(quint64 visualizacao, quint64 comando, quint64 especial)
{
    m_permVisualizacao = visualizacao;
    m_permComando = comando;
    m_permEspecial = especial;
}

void ServicoTeste::setClasses(quint32 servidor, quint32 local)
{
    m_classeServidor = servidor;
    m_classeLocal = local;
}

// --- connections ---

void ServicoTeste::novaConexao()
{
    while (m_servidor && m_servidor->hasPendingConnections()) {
        QTcpSocket* s = m_servidor->nextPendingConnection();
        if (!s)
            break;
        s->setParent(nullptr);
        auto* c = new Conexao;
        const int id = m_proximaConexao++;
        c->id = id;
        c->socket = s;
        m_conexoes.append(c);
        connect(s, &QTcpSocket::readyRead, this, [this, id] {
            if (Conexao* x = porId(id))
                lerConexao(x);
        });
        connect(s, &QTcpSocket::disconnected, this, [this, id] {
            if (Conexao* x = porId(id))
                conexaoEncerrada(x);
        });
        emit conexaoNova(id);
        // A peer may have written and closed before we saw the connection.
        if ((c = porId(id)) && s->bytesAvailable() > 0)
            lerConexao(c);
        if ((c = porId(id)) && c->aberta && s->state() != QAbstractSocket::ConnectedState)
            conexaoEncerrada(c);
    }
}

void ServicoTeste::lerConexao(Conexao* c)
{
    if (c->socket)
        c->buffer.append(c->socket->readAll());
    if (c->descartar)
        c->buffer.clear();
    if (c->lendo)
        return;   // the running loop below takes the new bytes
    c->lendo = true;
    for (;;) {
        Quadro q;
        qint64 tamanho = 0;
        const LeitorQuadros::Resultado r = m_leitor.ler(c->buffer, &q, &tamanho);
        if (r == LeitorQuadros::Incompleto)
            break;
        c->buffer.remove(0, int(tamanho));
        if (r == LeitorQuadros::Invalido) {
            // Frames carry no length: nothing after this point can be followed.
            registrar(c, q);
            if (m_fecharEmInvalido) {
                c->descartar = true;
                c->buffer.clear();
                fechar(c);
                break;
            }
            continue;   // the buffer is empty now; pick up bytes that came meanwhile
        }
        if (q.tipo == 'L') {
            bool ok = false;
            const quint16 pid = q.bloco.lerU16(4, &ok);
            c->tipo = (ok && pid != 0) ? TipoConexao::Eventos : TipoConexao::Principal;
        } else if (q.tipo == 'R') {
            c->tipo = TipoConexao::Report;
        }
        registrar(c, q);
        tratar(c, q);
    }
    // The answers to one read go out together, as the frames came. Still reading: a close
    // that the write meets is finished below.
    if (c->socket && c->aberta && !c->fechando && c->socket->state() == QAbstractSocket::ConnectedState)
        c->socket->flush();
    c->lendo = false;
    if (c->finalizar) {
        c->finalizar = false;
        conexaoEncerrada(c);
    }
}

void ServicoTeste::conexaoEncerrada(Conexao* c)
{
    if (!m_conexoes.contains(c))
        return;
    if (c->aberta) {
        c->aberta = false;
        if (c->socket && c->socket->bytesAvailable() > 0)
            lerConexao(c);
    }
    if (c->lendo) {
        c->finalizar = true;
        return;
    }
    if (!c->buffer.isEmpty()) {
        Quadro q;
        q.tipo = c->buffer.at(0);
        q.bruto = c->buffer;
        q.erro = QStringLiteral("conexão encerrada no meio do quadro (%1 bytes)").arg(c->buffer.size());
        c->buffer.clear();
        registrar(c, q);
    }
    // What a freeze still held is never written.
    if (c->congelada) {
        c->congelada = false;
        m_fimCongelamento = m_relogioServico.elapsed();
        ContagemEventos& n = m_contagens[c->id];
        n.retidos -= c->eventosRetidos.size();
        n.perdidos += c->eventosRetidos.size();
    }
    delete c->timerCongelamento;
    c->timerCongelamento = nullptr;
    delete c->timerTaxa;
    c->timerTaxa = nullptr;
    m_conexoes.removeOne(c);
    const int id = c->id;
    if (c->socket) {
        QObject::disconnect(c->socket, nullptr, this, nullptr);
        c->socket->deleteLater();
        c->socket = nullptr;
    }
    delete c;
    emit conexaoFechada(id);
}

void ServicoTeste::fechar(Conexao* c)
{
    if (!c->aberta || c->fechando)
        return;
    if (c->congelada) {
        // After what the freeze holds, as a close after a write would be.
        c->fecharAposCongelamento = true;
        return;
    }
    if (!c->porTaxa.isEmpty()) {
        // After the bytes still paced, as a close after a write would be.
        c->fecharAposTaxa = true;
        return;
    }
    c->fechando = true;
    const int id = c->id;
    QTcpSocket* s = c->socket;
    // Writes still pending go out before the close; may finish the connection at once.
    s->disconnectFromHost();
    if ((c = porId(id)) && c->aberta && s->state() == QAbstractSocket::UnconnectedState)
        conexaoEncerrada(c);
}

bool ServicoTeste::escrever(Conexao* c, const QByteArray& bytes, int* inicioRetido)
{
    if (inicioRetido)
        *inicioRetido = -1;
    if (!c || !c->aberta || c->fechando || !c->socket
        || c->socket->state() != QAbstractSocket::ConnectedState)
        return false;
    if (c->congelada) {
        c->retido += bytes;
        if (inicioRetido)
            *inicioRetido = 0;
        return true;
    }
    // Frame faults, when on, take the bytes here: every frame the service writes passes by.
    int congelarDe = -1;
    const QByteArray saida = m_falhas.ligadas() && falhasValem(c->id, c->pid)
                                 ? danificar(c->id, c->tipo, bytes, &congelarDe)
                                 : bytes;
    const bool escrito = escreverSocket(c, saida);
    if (congelarDe >= 0) {
        congelarConexao(c, m_falhas.congelamentoMs);
        c->retido += bytes.mid(congelarDe);
        if (inicioRetido)
            *inicioRetido = congelarDe;
    }
    if (!c->lendo)
        c->socket->flush();
    return escrito;
}

ServicoTeste::Conexao* ServicoTeste::porId(int id) const
{
    for (Conexao* c : m_conexoes)
        if (c->id == id)
            return c;
    return nullptr;
}

QString ServicoTeste::loginDoQuadro(const Quadro& q) const
{
    const Conexao* c = porId(q.conexao);
    return c ? m_loginsSessoes.value(c->pid, m_opcoes.login) : m_opcoes.login;
}

ServicoTeste::Conexao* ServicoTeste::buscar(int id) const
{
    for (Conexao* c : m_conexoes)
        if (c->id == id && c->aberta)
            return c;
    return nullptr;
}

QList<int> ServicoTeste::conexoes() const
{
    QList<int> ids;
    for (const Conexao* c : m_conexoes)
        if (c->aberta)
            ids.append(c->id);
    return ids;
}

bool ServicoTeste::conexaoAberta(int conexao) const { return buscar(conexao) != nullptr; }

TipoConexao ServicoTeste::tipoConexao(int conexao) const
{
    const Conexao* c = buscar(conexao);
    return c ? c->tipo : TipoConexao::Desconhecida;
}

int ServicoTeste::conexao(TipoConexao tipo) const
{
    for (int i = m_conexoes.size() - 1; i >= 0; --i)
        if (m_conexoes[i]->aberta && m_conexoes[i]->tipo == tipo)
            return m_conexoes[i]->id;
    return -1;
}

// --- frames received ---

void ServicoTeste::registrar(Conexao* c, Quadro& q)
{
    q.sequencia = ++m_sequencia;
    q.conexao = c->id;
    q.tipoConexao = c->tipo;
    m_registros.append(Registro{q, false});
    if (m_limiteRegistros > 0 && m_registros.size() > m_limiteRegistros)
        m_registros.remove(0, m_registros.size() - m_limiteRegistros);
    emit quadroRecebido(q);
}

void ServicoTeste::tratar(Conexao* c, const Quadro& q)
{
    switch (q.tipo) {
    case 'L':
        tratarLogin(c, q);
        break;
    case 'R':
        tratarReport(c, q);
        break;
    case 'K':
        if (q.valido() && m_responderKeepAlive)
            escrever(c, quadroKeepAlive(q.ticket));
        break;
    case 'C': {
        QList<Resposta> respostas;
        if (!roteiro(q, &respostas))
            respostas = m_roteiroPadrao ? m_roteiroPadrao(q) : responderPadrao(q);
        if (guardarRetida(q, respostas))
            break;
        responder(c, q, respostas);
        break;
    }
    case 'A':
    case 'N':
        registrarRespostaEvento(q);   // replies to events; nothing is answered
        break;
    default:
        break;
    }
}

bool ServicoTeste::roteiro(const Quadro& q, QList<Resposta>* respostas)
{
    auto fila = m_filas.find(q.codigo);
    if (fila != m_filas.end() && !fila->isEmpty()) {
        *respostas = {fila->dequeue()};
        return true;
    }
    const auto r = m_roteiros.constFind(q.codigo);
    if (r != m_roteiros.constEnd()) {
        *respostas = (*r)(q);
        return true;
    }
    return false;
}

QList<Resposta> ServicoTeste::responderPadrao(const Quadro& q)
{
    // Requests without a script: the fleet answers the login chain, the table of request
    // formats the plain acknowledgements; others get nothing.
    if (!m_respostasFrota)
        return {};
    if (q.valido()) {
        const QList<Resposta> paginado = respostaRelatorioPaginado(q);
        if (!paginado.isEmpty())
            return paginado;
        const QList<Resposta> imagens = respostaImagens(q);
        if (!imagens.isEmpty())
            return imagens;
        const QList<Resposta> senha = respostaAlterarSenha(q);
        if (!senha.isEmpty())
            return senha;
        const QList<Resposta> g = respostaGruposComandos(q);
        if (!g.isEmpty())
            return g;
        const QList<Resposta> r = respostaRelatorios(q);
        if (!r.isEmpty())
            return r;
        const QList<Resposta> seguranca = respostaSeguranca(q);
        if (!seguranca.isEmpty())
            return seguranca;
        const QList<Resposta> t = respostaTeclados(q);
        if (!t.isEmpty())
            return t;
        const QList<Resposta> c = respostaCadastros(q);
        if (!c.isEmpty())
            return c;
    }
    if (q.tipoConexao == TipoConexao::Report)
        return {};
    if (q.valido()) {
        const QList<Resposta> k = respostaConfiguracao(q);
        if (!k.isEmpty())
            return k;
    }
    if (q.valido()) {
        const QList<Resposta> embarque = respostaEmbarque(q);
        if (!embarque.isEmpty())
            return embarque;
    }
    if (q.valido()) {
        const QList<Resposta> m = respostaMotoristas(q);
        if (!m.isEmpty())
            return m;
    }
    if (q.valido()) {
        const QList<Resposta> feriados = respostaFeriadosRotinas(q);
        if (!feriados.isEmpty())
            return feriados;
    }
    if (q.valido()) {
        const QList<Resposta> p = respostaPonto(q);
        if (!p.isEmpty())
            return p;
    }
    if (q.valido()) {
        const QList<Resposta> r = respostaAdministracao(q);
        if (!r.isEmpty())
            return r;
    }
    if (q.valido()) {
        const QList<Resposta> n = respostaNotificacoes(q);
        if (!n.isEmpty())
            return n;
    }
    const TabelaFormatos& formatos = TabelaFormatos::instancia();
    if (!q.valido() && formatos.buscar(q.codigo))
        return formatos.resposta(q);   // refused with the reason
    if (q.valido()) {
        const QList<Resposta> v = respostaVeiculo(q);
        if (!v.isEmpty())
            return v;
    }
    const QList<Resposta> generica = respostaGenerica(q);
    if (!generica.isEmpty())
        return generica;
    const QList<Resposta> r = respostaFrota(q);
    return r.isEmpty() ? formatos.resposta(q) : r;
}

void ServicoTeste::responder(Conexao* c, const Quadro& q, const QList<Resposta>& respostas)
{
    // Kept apart: closing may finish the connection.
    const int id = c->id;
    const TipoConexao tipo = c->tipo;
    const quint16 pid = c->pid;
    bool respondeu = false;
    for (const Resposta& r : respostas) {
        const quint16 codigo = r.codigo < 0 ? q.codigo : quint16(r.codigo);
        const quint16 ticket = r.ticket < 0 ? q.ticket : quint16(r.ticket);
        QByteArray bytes;
        switch (r.tipo) {
        case Resposta::Ack:
            bytes = r.bytes.isEmpty() ? quadroAck(codigo, ticket, r.bloco) : cabecalho('A', codigo, ticket) + r.bytes;
            if (bytes.isEmpty())
                qWarning("testservice: resposta ao código %u não enviada: %s", codigo,
                         qPrintable(r.bloco.erro()));
            break;
        case Resposta::AckSemBloco:
            bytes = quadroAckSemBloco(codigo, ticket);
            break;
        case Resposta::Nack:
            bytes = quadroNack(codigo, ticket, r.texto);
            break;
        case Resposta::Bruto:
            bytes = r.bytes;
            break;
        case Resposta::Nenhuma:
            break;
        }
        if (!bytes.isEmpty())
            respondeu = escrever(c, bytes) || respondeu;
        if (r.fecharDepois) {
            fechar(c);
            break;
        }
    }
    if (respondeu)
        cadeiaRespondida(id, tipo, pid, q.codigo);
}

// --- login and report attachment ---

Bloco ServicoTeste::blocoLogin(quint16 pid, const QByteArray& identificador) const
{
    Bloco b;
    b.u16(pid)
        .texto(m_mensagemLogin)
        .u64(m_permVisualizacao)
        .u64(m_permComando)
        .u64(m_permEspecial)
        .u32(m_classeServidor)
        .u32(m_classeLocal)
        .bytes(identificador);
    return b;
}

void ServicoTeste::tratarLogin(Conexao* c, const Quadro& q)
{
    QList<Resposta> respostas;
    if (roteiro(q, &respostas)) {
        responder(c, q, respostas);
        return;
    }

    auto recusar = [&](const QString& motivo) {
        escrever(c, quadroNack(1, q.ticket, motivo));
        emit loginRecusado(c->id, motivo);
    };

    bool temPid = false;
    const quint16 pid = q.bloco.lerU16(4, &temPid);
    if (!q.valido() || !temPid || !q.bloco.contem(1) || !q.bloco.contem(2)) {
        recusar(QStringLiteral("Quadro de login incompleto."));
        return;
    }
    // Compared as the Latin-1 bytes the client sent.
    if (q.bloco.valor(1) != m_opcoes.login.toLatin1() || q.bloco.valor(2) != m_opcoes.senha.toLatin1()) {
        recusar(m_textoRecusa);
        return;
    }

    if (pid != 0 && falharLoginEventos(c, q))
        return;

    quint16 pidLogin = pid;
    QByteArray identificador;
    if (pid == 0) {
        pidLogin = m_proximoPid++;
        if (m_proximoPid == 0)
            m_proximoPid = 1;
        QRandomGenerator gerador(m_opcoes.semente ^ (quint32(pidLogin) * 2654435761u));
        identificador.resize(16);
        for (int i = 0; i < 16; ++i)
            identificador[i] = char(gerador.bounded(256));
        m_sessoes.insert(pidLogin, identificador);
        m_loginsSessoes.insert(pidLogin, QString::fromLatin1(q.bloco.valor(1)));
        m_pidSessao = pidLogin;
        m_identificadorSessao = identificador;
    } else {
        const auto s = m_sessoes.constFind(pid);
        if (s == m_sessoes.constEnd()) {
            recusar(QStringLiteral("Sessao nao encontrada."));
            return;
        }
        identificador = *s;
    }
    c->pid = pidLogin;
    escrever(c, quadroAck(1, q.ticket, blocoLogin(pidLogin, identificador)));
    emit loginAceito(c->id, pidLogin);
    // A burst that waited for the session's event connection.
    if (pid != 0 && m_rajadasPendentes.remove(pidLogin))
        QMetaObject::invokeMethod(
            this, [this, pidLogin] { enviarRajadaDaSessao(pidLogin); }, Qt::QueuedConnection);
}

void ServicoTeste::tratarReport(Conexao* c, const Quadro& q)
{
    QList<Resposta> respostas;
    if (roteiro(q, &respostas)) {
        responder(c, q, respostas);
        return;
    }
    const auto s = m_sessoes.constFind(q.pid);
    if (q.valido() && s != m_sessoes.constEnd() && *s == q.identificador) {
        c->pid = q.pid;
        escrever(c, quadroAckSemBloco(q.codigo, q.ticket));
    } else {
        escrever(c, quadroNack(q.codigo, q.ticket, QStringLiteral("Sessão inválida.")));
    }
}

// --- scripts ---

void ServicoTeste::enfileirarResposta(quint16 codigo, const Resposta& resposta)
{
    m_filas[codigo].enqueue(resposta);
}

void ServicoTeste::definirResposta(quint16 codigo, Roteiro roteiro)
{
    if (roteiro)
        m_roteiros.insert(codigo, std::move(roteiro));
    else
        m_roteiros.remove(codigo);
}

void ServicoTeste::limparRespostas()
{
    m_filas.clear();
    m_roteiros.clear();
    m_roteiroPadrao = nullptr;
}

// --- pushing ---

int ServicoTeste::enviarEvento(int conexao, quint16 codigo, const Bloco& bloco, int ticket)
{
    Conexao* c = buscar(conexao);
    if (!c)
        return -1;
    if (!bloco.valido()) {
        qWarning("testservice: evento %u não enviado: %s", codigo, qPrintable(bloco.erro()));
        return -1;
    }
    const quint16 t = ticket >= 0 ? quint16(ticket) : proximoTicketEvento();
    if (m_gravacaoEventos) {
        m_gravacaoEventos->append(quadroEvento(codigo, t, bloco));
        return int(t);
    }
    return escrever(c, quadroEvento(codigo, t, bloco)) ? int(t) : -1;
}

bool ServicoTeste::enviarAck(int conexao, quint16 codigo, quint16 ticket, const Bloco& bloco)
{
    const QByteArray bytes = quadroAck(codigo, ticket, bloco);
    if (bytes.isEmpty()) {
        qWarning("testservice: resposta ao código %u não enviada: %s", codigo, qPrintable(bloco.erro()));
        return false;
    }
    return escrever(buscar(conexao), bytes);
}

bool ServicoTeste::enviarNack(int conexao, quint16 codigo, quint16 ticket, const QString& motivo)
{
    return escrever(buscar(conexao), quadroNack(codigo, ticket, motivo));
}

bool ServicoTeste::enviarBruto(int conexao, const QByteArray& bytes)
{
    return escrever(buscar(conexao), bytes);
}

bool ServicoTeste::enviarBrutoEFechar(int conexao, const QByteArray& bytes)
{
    Conexao* c = buscar(conexao);
    if (!c)
        return false;
    const bool ok = escrever(c, bytes);
    fechar(c);
    return ok;
}

bool ServicoTeste::fecharConexao(int conexao)
{
    Conexao* c = buscar(conexao);
    if (!c)
        return false;
    fechar(c);
    return true;
}

// --- recorded frames and waits ---

QList<Quadro> ServicoTeste::quadros() const
{
    QList<Quadro> lista;
    for (const Registro& r : m_registros)
        lista.append(r.quadro);
    return lista;
}

QList<Quadro> ServicoTeste::quadros(char tipo, int codigo) const
{
    QList<Quadro> lista;
    for (const Registro& r : m_registros)
        if (r.quadro.tipo == tipo && (codigo < 0 || r.quadro.codigo == codigo))
            lista.append(r.quadro);
    return lista;
}

void ServicoTeste::limparQuadros() { m_registros.clear(); }

bool ServicoTeste::esperarQuadro(char tipo, int codigo, int timeoutMs, Quadro* saida)
{
    return esperarQuadro(
        [tipo, codigo](const Quadro& q) { return q.tipo == tipo && (codigo < 0 || q.codigo == codigo); },
        timeoutMs, saida);
}

bool ServicoTeste::esperarQuadro(const std::function<bool(const Quadro&)>& filtro, int timeoutMs,
                                 Quadro* saida)
{
    auto procurar = [&]() {
        for (Registro& r : m_registros) {
            if (!r.entregue && filtro(r.quadro)) {
                r.entregue = true;
                if (saida)
                    *saida = r.quadro;
                return true;
            }
        }
        return false;
    };
    if (procurar())
        return true;

    bool achou = false;
    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    connect(this, &ServicoTeste::quadroRecebido, &laco, [&](const Quadro&) {
        if (!achou && procurar()) {
            achou = true;
            laco.quit();
        }
    });
    limite.start(qMax(0, timeoutMs));
    laco.exec();
    return achou;
}

bool ServicoTeste::esperarConexao(TipoConexao tipo, int timeoutMs, int* conexao)
{
    auto ver = [&]() {
        const int id = this->conexao(tipo);
        if (id >= 0 && conexao)
            *conexao = id;
        return id >= 0;
    };
    if (ver())
        return true;
    bool achou = false;
    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    auto testar = [&]() {
        if (!achou && ver()) {
            achou = true;
            laco.quit();
        }
    };
    connect(this, &ServicoTeste::conexaoNova, &laco, testar);
    connect(this, &ServicoTeste::quadroRecebido, &laco, testar);
    limite.start(qMax(0, timeoutMs));
    laco.exec();
    return achou;
}

bool ServicoTeste::esperarFechamento(int conexao, int timeoutMs)
{
    if (!conexaoAberta(conexao))
        return true;
    bool fechou = false;
    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    connect(this, &ServicoTeste::conexaoFechada, &laco, [&](int id) {
        if (id == conexao) {
            fechou = true;
            laco.quit();
        }
    });
    limite.start(qMax(0, timeoutMs));
    laco.exec();
    return fechou;
}

} // namespace testservice
