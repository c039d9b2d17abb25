// Live events: drawn from the fleet, pushed on the event connection, and
// matched with the client's replies.

#include "testservice.h"

#include "conexaoservico.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace testservice {

namespace {

const int HISTORICO_MAXIMO = 100000;
const int RAJADA_MAXIMA = 1000;   // events in one tick, after a stall

QString digitos(int n, Sorteio& s)
{
    QString t;
    for (int i = 0; i < n; ++i)
        t += QChar(u'0' + int(s.ate(10)));
    return t;
}

// Event-configuration text split the way the client stores it.
void dividirConf(OcorrenciaFrota& o)
{
    const QString codigo = o.textoConf.section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const uint n = codigo.toUInt(&ok);
    const bool composto = ok && (n == 56 || n == 57);
    o.ocoeventoconf.clear();
    o.ocotextomacro.clear();
    if (!composto) {
        const QStringList partes = o.textoConf.split(QLatin1Char('|'));
        o.ocoeventoconf = partes.value(0);
        o.ocotextomacro = partes.value(1);
    }
    if (o.ocoeventoconf.isEmpty())
        o.ocoeventoconf = o.textoConf;
}

} // namespace

// --- stream ---

void ServicoTeste::setEventosPorSegundo(double r)
{
    m_opcoes.eventosPorSegundo = r;
    if (eventosAtivos()) {
        if (r > 0) {
            m_relogioTaxa.restart();
            m_eventosNaTaxa = 0;
            recomecarPopups();
            m_timerEventos->setInterval(qBound(5, int(1000.0 / r), 100));
        } else {
            pararEventos();
        }
    }
}

bool ServicoTeste::iniciarEventos(double porSegundo)
{
    if (porSegundo >= 0)
        m_opcoes.eventosPorSegundo = porSegundo;
    const double r = m_opcoes.eventosPorSegundo;
    if (!(r > 0) || !std::isfinite(r)) {
        pararEventos();
        return false;
    }
    frota();
    if (!m_timerEventos) {
        m_timerEventos = new QTimer(this);
        connect(m_timerEventos, &QTimer::timeout, this, &ServicoTeste::tickEventos);
    }
    m_relogioTaxa.start();
    m_eventosNaTaxa = 0;
    recomecarPopups();
    m_timerEventos->start(qBound(5, int(1000.0 / r), 100));
    return true;
}

void ServicoTeste::setPopupsPorMinuto(double r)
{
    m_opcoes.popupsPorMinuto = std::isfinite(r) ? qMax(0.0, r) : 0.0;
    recomecarPopups();
}

void ServicoTeste::recomecarPopups()
{
    m_relogioPopups.start();
    m_popupsNaTaxa = 0;
}

void ServicoTeste::pararEventos()
{
    if (m_timerEventos)
        m_timerEventos->stop();
}

bool ServicoTeste::eventosAtivos() const { return m_timerEventos && m_timerEventos->isActive(); }

void ServicoTeste::definirPesoEvento(TipoEventoVivo tipo, int peso)
{
    m_pesosEventos.insert(quint16(tipo), qMax(0, peso));
}

void ServicoTeste::tickEventos()
{
    if (conexao(TipoConexao::Eventos) < 0) {
        // The rate counts from the moment a client listens.
        m_relogioTaxa.restart();
        m_eventosNaTaxa = 0;
        recomecarPopups();
        return;
    }
    const qint64 devidos = qint64(std::floor(m_opcoes.eventosPorSegundo * double(m_relogioTaxa.elapsed()) / 1000.0));
    if (devidos - m_eventosNaTaxa > RAJADA_MAXIMA)
        m_eventosNaTaxa = devidos - RAJADA_MAXIMA;
    while (m_eventosNaTaxa < devidos && eventosAtivos()) {
        if (enviarEventoFrota(sortearTipoEvento()) < 0)
            break;
        ++m_eventosNaTaxa;
    }
    // Popups at their own rate; after a stall one, not the backlog.
    const qint64 popups = qint64(std::floor(m_opcoes.popupsPorMinuto * double(m_relogioPopups.elapsed()) / 60000.0));
    if (popups - m_popupsNaTaxa > 1)
        m_popupsNaTaxa = popups - 1;
    if (m_popupsNaTaxa < popups && eventosAtivos() && enviarEventoFrota(TipoEventoVivo::Popup) >= 0)
        ++m_popupsNaTaxa;
}

TipoEventoVivo ServicoTeste::sortearTipoEvento()
{
    static const struct
    {
        TipoEventoVivo tipo;
        int peso;
    } PADRAO[] = {
        {TipoEventoVivo::Posicao, 60},           {TipoEventoVivo::NovaOcorrencia, 10},
        {TipoEventoVivo::AtualizacaoOcorrencia, 10}, {TipoEventoVivo::AtualizacaoCliente, 3},
        {TipoEventoVivo::AtualizacaoVeiculo, 5}, {TipoEventoVivo::Popup, 0},
        {TipoEventoVivo::Notificacao, 8},        {TipoEventoVivo::RemocaoCliente, 0},
        {TipoEventoVivo::RemocaoVeiculo, 0},
    };
    int total = 0;
    for (const auto& p : PADRAO)
        total += m_pesosEventos.value(quint16(p.tipo), p.peso);
    if (total <= 0)
        return TipoEventoVivo::Posicao;
    int x = int(m_sorteioEventos.ate(quint32(total)));
    for (const auto& p : PADRAO) {
        const int peso = m_pesosEventos.value(quint16(p.tipo), p.peso);
        if (x < peso)
            return p.tipo;
        x -= peso;
    }
    return TipoEventoVivo::Posicao;
}

QString ServicoTeste::horarioEvento()
{
    if (m_opcoes.referenciaAgora)
        return textoHorario(agoraNoServico());
    // A clock of its own, so that the same seed gives the same events.
    m_relogioEventos = m_relogioEventos.addSecs(m_sorteioEventos.entre(1, 5));
    return textoHorario(m_relogioEventos);
}

// --- events drawn from the fleet ---

int ServicoTeste::enviarEventoFrota(TipoEventoVivo tipo)
{
    if (conexao(TipoConexao::Eventos) < 0)
        return -1;
    const Frota& f = frota();
    Sorteio& s = m_sorteioEventos;
    const bool temVeiculos = !f.veiculos.isEmpty();
    if (!temVeiculos && tipo != TipoEventoVivo::Notificacao)
        tipo = TipoEventoVivo::Popup;
    if (tipo == TipoEventoVivo::AtualizacaoOcorrencia && f.ocorrencias.isEmpty())
        tipo = TipoEventoVivo::NovaOcorrencia;
    if ((tipo == TipoEventoVivo::AtualizacaoCliente || tipo == TipoEventoVivo::RemocaoCliente) && f.clientes.isEmpty())
        tipo = TipoEventoVivo::Popup;
    const VeiculoFrota veiculo = temVeiculos ? f.veiculos[int(s.ate(quint32(f.veiculos.size())))] : VeiculoFrota();

    switch (tipo) {
    case TipoEventoVivo::Posicao: {
        const int i = f.indicePosicao(veiculo.veioid);
        PosicaoFrota p = i >= 0 ? f.posicoes[i] : PosicaoFrota();
        p.veipveioid = veiculo.veioid;
        if (s.chance(100))
            p.veipignicao = quint8(!p.veipignicao);
        p.sensor[5] = estadoDispositivo(veiculo.veisensor[5], p.veipignicao);
        if (p.veipignicao) {
            // Moves a few hundred metres.
            p.veiplatitude = double(qRound64(p.veiplatitude * 1e6) + s.entre(-3000, 3000)) / 1e6;
            p.veiplongitude = double(qRound64(p.veiplongitude * 1e6) + s.entre(-3000, 3000)) / 1e6;
            p.veipvelocidade = quint8(s.entre(0, 110));
            p.veiprpm = QString::number(s.entre(700, 2400));
        } else {
            p.veipvelocidade = 0;
            p.veiprpm = QStringLiteral("0");
        }
        p.veipdata = horarioEvento();
        p.veipmemoria = 0;
        return enviarPosicao(p);
    }
    case TipoEventoVivo::NovaOcorrencia: {
        OcorrenciaFrota o;
        sortearRegra(o, veiculo, s);
        o.ocodt_ocorrencia = horarioEvento();
        return enviarNovaOcorrencia(o);
    }
    case TipoEventoVivo::AtualizacaoOcorrencia: {
        const OcorrenciaFrota& o = f.ocorrencias[int(s.ate(quint32(f.ocorrencias.size())))];
        AtualizacaoOcorrencia a;
        a.ocooid = o.ocooid;
        a.textoConf = o.textoConf;
        a.ocoeveoid = o.ocoeveoid;
        a.videoid = o.ocovideoid;
        a.videostatus = o.ocovideostatus;
        const int sorte = int(s.ate(100));
        if (sorte < 10 && !o.ocovideoid.isEmpty()) {
            a.status = 'X';   // new video state
            a.videostatus = o.ocovideostatus % 3 + 1;
        } else {
            a.status = sorte < 55 ? 'I' : 'O';
            a.login = sortearOperador(s);
            a.dataHora = horarioEvento();
        }
        return enviarAtualizacaoOcorrencia(a);
    }
    case TipoEventoVivo::AtualizacaoCliente: {
        ClienteFrota c = f.clientes[int(s.ate(quint32(f.clientes.size())))];
        const QString ddd = c.clitelefone.mid(1, 2);
        const QString meio = digitos(4, s);
        const QString fim = digitos(4, s);
        c.clitelefone = QStringLiteral("(%1) 9%2-%3").arg(ddd, meio, fim);
        return enviarCliente(c);
    }
    case TipoEventoVivo::AtualizacaoVeiculo: {
        VeiculoFrota v = veiculo;
        static const char* const NOTAS[] = {"Em manutenção", "Liberado após vistoria", "Troca de motorista",
                                            "Carga de alto valor", ""};
        v.veinota1 = QString::fromUtf8(s.um(NOTAS));
        v.veiCorIcone = quint8(s.ate(8));
        return enviarVeiculo(v);
    }
    case TipoEventoVivo::RemocaoCliente:
        return enviarRemocaoCliente(f.clientes[int(s.ate(quint32(f.clientes.size())))].clioid);
    case TipoEventoVivo::RemocaoVeiculo:
        return enviarRemocaoVeiculo(veiculo.veioid, veiculo.veiclioid);
    case TipoEventoVivo::Popup: {
        static const char* const TEXTOS[] = {
            "Atenção: veículo %1 parado em local não autorizado.|Contate o motorista.",
            "Veículo %1 sem comunicação há mais de 2 horas.",
            "Central de monitoramento: escolta designada para o veículo %1.",
            "Mensagem do motorista do veículo %1:|Pneu furado, aguardando socorro.",
        };
        const QString placa = temVeiculos ? veiculo.veiplaca : QStringLiteral("-");
        return enviarPopup(QString::fromUtf8(s.um(TEXTOS)).arg(placa));
    }
    case TipoEventoVivo::Notificacao: {
        QVector<int> abertas;
        for (int i = 0; i < f.notificacoes.size(); ++i)
            if (f.notificacoes[i].dataConclusao.isEmpty())
                abertas.append(i);
        NotificacaoFrota n;
        if (!abertas.isEmpty() && s.chance(300)) {
            n = f.notificacoes[abertas[int(s.ate(quint32(abertas.size())))]];
            n.id = -n.id;   // withdrawn
        } else {
            const bool direcionado = s.chance(600);
            n.id = f.proximaNotificacao;
            n.idTipo = direcionado ? 1 : 2;
            n.tipo = direcionado ? QStringLiteral("DIRECIONADO") : QStringLiteral("RETIRADO");
            n.descricao = direcionado ? QStringLiteral("Sinal Direcionado") : QStringLiteral("Sinal Retirado");
            n.placa = veiculo.veiplaca;
            n.dataHora = textoHorarioNotificacao(horarioEvento());
        }
        return enviarNotificacao(n);
    }
    }
    return -1;
}

// --- events with given contents ---

quint16 ServicoTeste::proximoTicketEvento()
{
    if (++m_ticketEvento == 0)
        m_ticketEvento = 1;
    return m_ticketEvento;
}

int ServicoTeste::enviarEventoVivo(TipoEventoVivo tipo, const Bloco& bloco, quint64 ocooid, quint32 veioid)
{
    const int c = conexao(TipoConexao::Eventos);
    if (c < 0)
        return -1;
    if (!bloco.valido()) {
        qWarning("testservice: evento %u não enviado: %s", quint16(tipo), qPrintable(bloco.erro()));
        return -1;
    }
    const quint16 ticket = proximoTicketEvento();
    const QByteArray quadro = quadroEvento(quint16(tipo), ticket, bloco);
    EventoEnviado e;
    e.sequencia = m_sequenciaEventos + 1;
    e.conexao = c;
    e.codigo = quint16(tipo);
    e.ticket = ticket;
    e.ocooid = ocooid;
    e.veioid = veioid;
    ContagemEventos& contagem = m_contagens[c];
    if (m_rajada) {
        m_rajada->inicios.append(m_rajada->bytes.size());
        m_rajada->bytes += quadro;
        m_rajada->sequencias.append(e.sequencia);
    } else if (m_gravacaoEventos) {
        // Written by the caller, later: counted as written now.
        m_gravacaoEventos->append(quadro);
        e.msEscrito = QDateTime::currentMSecsSinceEpoch();
        ++contagem.escritos;
    } else {
        Conexao* conexao = buscar(c);
        int retidoDe = -1;
        if (!escrever(conexao, quadro, &retidoDe))
            return -1;
        if (retidoDe >= 0) {
            conexao->eventosRetidos.append(e.sequencia);
            ++contagem.retidos;
        } else {
            e.msEscrito = QDateTime::currentMSecsSinceEpoch();
            ++contagem.escritos;
        }
    }
    m_sequenciaEventos = e.sequencia;
    m_eventos.append(e);
    m_aguardandoResposta[quint64(c) << 16 | ticket].append(e.sequencia);
    ++m_eventosSemResposta;
    if (m_eventos.size() > HISTORICO_MAXIMO) {
        if (m_eventos.first().resposta == 0)
            --m_eventosSemResposta;
        m_eventos.removeFirst();
    }
    m_respostasGuardadas.clear();
    emit eventoEnviado(e);
    if (e.msEscrito != 0)
        emit eventoEscrito(e);
    return int(ticket);
}

int ServicoTeste::indiceEvento(quint64 sequencia) const
{
    // Sequences run without gaps from the first event kept.
    if (m_eventos.isEmpty() || sequencia < m_eventos.first().sequencia)
        return -1;
    const quint64 i = sequencia - m_eventos.first().sequencia;
    return i < quint64(m_eventos.size()) ? int(i) : -1;
}

void ServicoTeste::eventoEscritoEm(int conexao, quint64 sequencia, qint64 ms)
{
    ++m_contagens[conexao].escritos;
    const int i = indiceEvento(sequencia);
    if (i < 0)
        return;
    m_eventos[i].msEscrito = ms;
    emit eventoEscrito(m_eventos.at(i));
}

int ServicoTeste::enviarRajadaOcorrencias(int n)
{
    const int id = conexao(TipoConexao::Eventos);
    if (id < 0 || m_rajada)
        return -1;
    Rajada rajada;
    m_rajada = &rajada;
    int feitos = 0;
    for (int i = 0; i < n; ++i)
        if (enviarEventoFrota(TipoEventoVivo::NovaOcorrencia) >= 0)
            ++feitos;
    m_rajada = nullptr;
    if (rajada.bytes.isEmpty())
        return feitos;
    Conexao* c = buscar(id);
    int retidoDe = -1;
    const bool escrito = escrever(c, rajada.bytes, &retidoDe);
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    ContagemEventos& contagem = m_contagens[id];
    for (int k = 0; k < rajada.sequencias.size(); ++k) {
        const quint64 sequencia = rajada.sequencias.at(k);
        if (retidoDe >= 0 && rajada.inicios.at(k) >= retidoDe) {
            c->eventosRetidos.append(sequencia);
            ++contagem.retidos;
        } else if (escrito) {
            eventoEscritoEm(id, sequencia, agora);
        }
    }
    return feitos;
}

void ServicoTeste::enviarRajadaDaSessao(quint16 pid)
{
    if (m_opcoes.rajadaEventos <= 0 || m_rajadasFeitas.contains(pid))
        return;
    const Conexao* c = buscar(conexao(TipoConexao::Eventos));
    if (!c || c->pid != pid) {
        m_rajadasPendentes.insert(pid);
        return;
    }
    m_rajadasFeitas.insert(pid);
    enviarRajadaOcorrencias(m_opcoes.rajadaEventos);
}

int ServicoTeste::enviarPosicao(const PosicaoFrota& p)
{
    frota();
    const int t = enviarEventoVivo(TipoEventoVivo::Posicao, blocoPosicao(p));
    if (t >= 0) {
        const int i = m_frota.indicePosicao(p.veipveioid);
        if (i >= 0)
            m_frota.posicoes[i] = p;
        else
            m_frota.posicoes.append(p);
    }
    return t;
}

int ServicoTeste::enviarNovaOcorrencia(OcorrenciaFrota o)
{
    frota();
    if (o.ocooid == 0)
        o.ocooid = m_frota.proximaOcorrencia;
    if (o.ocoeventoconf.isEmpty() && o.ocotextomacro.isEmpty())
        dividirConf(o);
    // A new occurrence has not been viewed.
    o.ocologinvisualizador.clear();
    o.ocodt_visualizado.clear();
    const int t = enviarEventoVivo(TipoEventoVivo::NovaOcorrencia, blocoOcorrenciaEvento(o), o.ocooid, o.ocoveioid);
    if (t >= 0) {
        const int i = m_frota.indiceOcorrencia(o.ocooid);
        if (i >= 0)
            m_frota.ocorrencias[i] = o;
        else
            m_frota.ocorrencias.append(o);
        m_frota.proximaOcorrencia = qMax(m_frota.proximaOcorrencia, o.ocooid + 1);
    }
    return t;
}

int ServicoTeste::enviarAtualizacaoOcorrencia(const AtualizacaoOcorrencia& a)
{
    frota();
    const int t = enviarEventoVivo(TipoEventoVivo::AtualizacaoOcorrencia, blocoAtualizacaoOcorrencia(a));
    if (t < 0)
        return t;
    QVector<OcorrenciaFrota>& lista = m_frota.ocorrencias;
    const int i = m_frota.indiceOcorrencia(a.ocooid);
    if (i < 0)
        return t;
    const quint32 veioid = lista[i].ocoveioid;
    const quint32 regra = lista[i].ocoeveoid;
    // 'V' and 'C' reach every occurrence of the vehicle and rule up to this id.
    auto alcancadas = [&](const OcorrenciaFrota& o) {
        return o.ocoveioid == veioid && o.ocoeveoid == regra && o.ocooid <= a.ocooid;
    };
    auto visto = [&](OcorrenciaFrota& o) {
        o.ocologinvisualizador = a.login;
        o.ocodt_visualizado = a.dataHora;
    };
    switch (a.status) {
    case 'V':
        for (OcorrenciaFrota& o : lista)
            if (alcancadas(o) && o.ocologinvisualizador.isEmpty())
                visto(o);
        break;
    case 'I':
        visto(lista[i]);
        break;
    case 'C':
        for (int k = lista.size() - 1; k >= 0; --k) {
            const OcorrenciaFrota& o = lista[k];
            const bool sai = regra == 4 ? (o.ocoveioid == veioid && o.ocoeveoid == 4) : alcancadas(o);
            if (sai)
                lista.remove(k);
        }
        break;
    case 'O':
        lista.remove(i);
        break;
    default:
        lista[i].ocovideoid = a.videoid;
        lista[i].ocovideostatus = a.videostatus;
        break;
    }
    return t;
}

int ServicoTeste::enviarCliente(const ClienteFrota& c)
{
    frota();
    const int t = enviarEventoVivo(TipoEventoVivo::AtualizacaoCliente, blocoCliente(c, true));
    if (t >= 0) {
        const int i = m_frota.indiceCliente(c.clioid);
        if (i >= 0)
            m_frota.clientes[i] = c;
        else
            m_frota.clientes.append(c);
    }
    return t;
}

int ServicoTeste::enviarVeiculo(const VeiculoFrota& v)
{
    frota();
    const int t = enviarEventoVivo(TipoEventoVivo::AtualizacaoVeiculo, blocoVeiculo(v));
    if (t >= 0) {
        const int i = m_frota.indiceVeiculo(v.veioid);
        if (i >= 0)
            m_frota.veiculos[i] = v;
        else
            m_frota.veiculos.append(v);
    }
    return t;
}

int ServicoTeste::enviarRemocaoCliente(quint32 clioid)
{
    frota();
    const int t = enviarEventoVivo(TipoEventoVivo::RemocaoCliente, Bloco().u32(clioid));
    if (t >= 0) {
        const int i = m_frota.indiceCliente(clioid);
        if (i >= 0)
            m_frota.clientes.remove(i);
        QVector<quint32> saem;
        for (const VeiculoFrota& v : qAsConst(m_frota.veiculos))
            if (v.veiclioid == clioid)
                saem.append(v.veioid);
        for (quint32 veioid : saem) {
            m_frota.veiculos.remove(m_frota.indiceVeiculo(veioid));
            const int p = m_frota.indicePosicao(veioid);
            if (p >= 0)
                m_frota.posicoes.remove(p);
        }
        for (int k = m_frota.ocorrencias.size() - 1; k >= 0; --k)
            if (saem.contains(m_frota.ocorrencias[k].ocoveioid))
                m_frota.ocorrencias.remove(k);
    }
    return t;
}

int ServicoTeste::enviarRemocaoVeiculo(quint32 veioid, quint32 segundoId)
{
    frota();
    const int t = enviarEventoVivo(TipoEventoVivo::RemocaoVeiculo, Bloco().u32(veioid).u32(segundoId));
    if (t >= 0) {
        const int i = m_frota.indiceVeiculo(veioid);
        if (i >= 0)
            m_frota.veiculos.remove(i);
        const int p = m_frota.indicePosicao(veioid);
        if (p >= 0)
            m_frota.posicoes.remove(p);
        for (int k = m_frota.ocorrencias.size() - 1; k >= 0; --k)
            if (m_frota.ocorrencias[k].ocoveioid == veioid)
                m_frota.ocorrencias.remove(k);
    }
    return t;
}

int ServicoTeste::enviarPopup(const QString& texto)
{
    return enviarEventoVivo(TipoEventoVivo::Popup, Bloco().texto(texto));
}

int ServicoTeste::enviarNotificacao(const NotificacaoFrota& n)
{
    frota();
    const int t = enviarEventoVivo(TipoEventoVivo::Notificacao, Bloco().texto(textoNotificacao(n)));
    if (t >= 0) {
        if (n.id > 0) {
            const int i = m_frota.indiceNotificacao(n.id);
            if (i >= 0)
                m_frota.notificacoes[i] = n;
            else
                m_frota.notificacoes.append(n);
            m_frota.proximaNotificacao = qMax(m_frota.proximaNotificacao, n.id + 1);
        } else {
            const int i = m_frota.indiceNotificacao(-n.id);
            if (i >= 0)
                m_frota.notificacoes.remove(i);
        }
    }
    return t;
}

// --- replies ---

void ServicoTeste::registrarRespostaEvento(const Quadro& q)
{
    if (!q.valido())
        return;
    // By ticket: a reply under a changed code still answers its event, the code's own first.
    const auto fila = m_aguardandoResposta.find(quint64(q.conexao) << 16 | q.ticket);
    int escolhido = -1;
    if (fila != m_aguardandoResposta.end()) {
        for (int k = 0; k < fila->size() && escolhido < 0; ++k) {
            const int i = indiceEvento(fila->at(k));
            if (i >= 0 && m_eventos.at(i).codigo == q.codigo)
                escolhido = k;
        }
        if (escolhido < 0 && !fila->isEmpty())
            escolhido = 0;
    }
    if (escolhido < 0) {
        if (tipoConexao(q.conexao) == TipoConexao::Eventos) {
            ++m_contagens[q.conexao].avulsas;
            emit respostaEventoAvulsa(q);
        }
        return;
    }
    const quint64 sequencia = fila->takeAt(escolhido);
    if (fila->isEmpty())
        m_aguardandoResposta.erase(fila);
    ContagemEventos& contagem = m_contagens[q.conexao];
    if (q.tipo == 'A')
        ++contagem.confirmados;
    else
        ++contagem.recusados;
    const int i = indiceEvento(sequencia);
    if (i < 0)
        return;
    EventoEnviado& e = m_eventos[i];
    e.resposta = q.tipo;
    e.msResposta = QDateTime::currentMSecsSinceEpoch();
    if (q.tipo == 'N')
        e.motivo = q.bloco.lerTexto(0);
    --m_eventosSemResposta;
    emit eventoRespondido(e);
}

void ServicoTeste::limparEventosEnviados()
{
    m_eventos.clear();
    m_eventosSemResposta = 0;
    m_contagens.clear();
    m_aguardandoResposta.clear();
    for (Conexao* c : qAsConst(m_conexoes))
        c->eventosRetidos.clear();
}

ContagemEventos ServicoTeste::contagemEventos(int conexao) const
{
    if (conexao >= 0)
        return m_contagens.value(conexao);
    ContagemEventos soma;
    for (const ContagemEventos& n : m_contagens) {
        soma.escritos += n.escritos;
        soma.retidos += n.retidos;
        soma.perdidos += n.perdidos;
        soma.confirmados += n.confirmados;
        soma.recusados += n.recusados;
        soma.avulsas += n.avulsas;
    }
    return soma;
}

bool ServicoTeste::esperarRespostasEventos(int timeoutMs)
{
    if (m_eventosSemResposta == 0)
        return true;
    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    connect(this, &ServicoTeste::eventoRespondido, &laco, [&] {
        if (m_eventosSemResposta == 0)
            laco.quit();
    });
    limite.start(qMax(0, timeoutMs));
    laco.exec();
    return m_eventosSemResposta == 0;
}

} // namespace testservice
