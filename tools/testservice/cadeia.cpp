// The generated fleet inside the service, and the answers of the login chain.

#include "testservice.h"

#include <QCryptographicHash>

namespace testservice {

namespace {

const quint64 PARTE_EVENTOS = 100;

template <typename T, typename F>
QVector<QByteArray> codificar(const QVector<T>& lista, F bloco)
{
    QVector<QByteArray> saida;
    saida.reserve(lista.size());
    for (const T& x : lista)
        saida.append(bloco(x).codificar());
    return saida;
}

// Dates the notice search may carry, in the forms the service knows.
QDateTime lerData(const QString& texto, bool fim)
{
    static const char* const FORMATOS[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "dd-MM-yyyy HH:mm:ss",
                                           "dd/MM/yyyy HH:mm:ss", "yyyy/MM/dd HH:mm:ss"};
    const QString t = texto.trimmed();
    for (const char* f : FORMATOS) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return QDateTime(d.date(), d.time(), Qt::UTC);
    }
    for (const char* f : {"yyyy-MM-dd", "dd/MM/yyyy", "dd-MM-yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return QDateTime(d, fim ? QTime(23, 59, 59) : QTime(0, 0, 0), Qt::UTC);
    }
    return QDateTime();
}

QString placaSimples(const QString& placa)
{
    QString p = placa.toUpper();
    p.remove(QLatin1Char('-'));
    return p.trimmed();
}

} // namespace

// --- fleet ---

void ServicoTeste::setVeiculos(int n)
{
    m_opcoes.veiculos = n;
    frotaMudou(true);
}

void ServicoTeste::setSemente(quint32 s)
{
    m_opcoes.semente = s;
    frotaMudou(true);
}

void ServicoTeste::setOcorrenciasPorVeiculo(double media)
{
    m_opcoes.ocorrenciasPorVeiculo = media;
    frotaMudou(true);
}

void ServicoTeste::setReferencia(const QDateTime& horario)
{
    m_opcoes.referencia = horario;
    m_opcoes.referenciaAgora = false;
    frotaMudou(true);
}

const Frota& ServicoTeste::frota()
{
    if (!m_frotaPronta) {
        ParametrosFrota p;
        p.veiculos = m_opcoes.veiculos;
        p.semente = m_opcoes.semente;
        p.ocorrenciasPorVeiculo = m_opcoes.ocorrenciasPorVeiculo;
        p.referencia = m_opcoes.referenciaAgora ? agoraNoServico() : m_opcoes.referencia;
        m_frota = Frota::gerar(p);
        if (m_opcoes.frotaComandos)
            acrescentarFrotaComandos(m_frota);
        m_frotaPronta = true;
        m_sorteioEventos = Sorteio::derivado(m_opcoes.semente, PARTE_EVENTOS);
        m_relogioEventos = p.referencia.isValid() ? p.referencia : referenciaPadrao();
    }
    return m_frota;
}

void ServicoTeste::setFrota(const Frota& frota)
{
    m_frota = frota;
    m_frotaPronta = true;
    m_respostasGuardadas.clear();
    m_cadastros.reset();
    m_cadastrosAdminProntos = false;
    m_sorteioEventos = Sorteio::derivado(m_opcoes.semente, PARTE_EVENTOS);
    m_relogioEventos = frota.parametros.referencia.isValid() ? frota.parametros.referencia : referenciaPadrao();
}

void ServicoTeste::setElementosPorArray(int n)
{
    m_elementosPorArray = qMax(0, n);
    m_respostasGuardadas.clear();
}

void ServicoTeste::frotaMudou(bool regenerar)
{
    m_respostasGuardadas.clear();
    m_cadastrosAdminProntos = false;
    if (regenerar)
        m_frotaPronta = false;
    m_cadastros.reset();
}

void ServicoTeste::setConfiguracaoUsuario(quint16 idioma, const QString& fuso)
{
    m_idiomaUsuario = idioma;
    m_fusoUsuario = fuso;
}

void ServicoTeste::setTokenVideo(const QString& token, const QString& tipo, quint32 expira, const QString& endpoint)
{
    m_token = token;
    m_tipoToken = tipo;
    m_expiraToken = expira;
    m_endpointVideo = endpoint;
}

// --- answers ---

QList<quint16> ServicoTeste::codigosFrota()
{
    return {4,   5,   6,   8,   26,  41,  42,  64,  79,  88,  113, 123, 125, 129,
            317, 338, 345, 363, 368, 377, 385, 405, 410, 421, 422, 450, 466};
}

Resposta ServicoTeste::respostaEmArrays(quint16 codigo, const QVector<QByteArray>& elementos)
{
    Bloco b;
    QString erro;
    if (!montarRespostaEmArrays(elementos, &b, &erro, m_elementosPorArray)) {
        // The protocol cannot carry it: tell both sides instead of sending half a list.
        qWarning("testservice: resposta ao código %u não cabe num quadro: %s", codigo, qPrintable(erro));
        return Resposta::nack(QStringLiteral("Resposta grande demais para um quadro: %1").arg(erro));
    }
    return Resposta::ack(b);
}

QList<Resposta> ServicoTeste::respostaEmArrays(quint16 codigo, const QList<Bloco>& elementos)
{
    QVector<QByteArray> v;
    v.reserve(elementos.size());
    for (const Bloco& b : elementos)
        v << b.codificar();
    return {respostaEmArrays(codigo, v)};
}

Resposta ServicoTeste::respostaGuardada(quint16 codigo, const std::function<QVector<QByteArray>()>& elementos)
{
    const auto it = m_respostasGuardadas.constFind(codigo);
    if (it != m_respostasGuardadas.constEnd())
        return *it;
    Resposta r = respostaEmArrays(codigo, elementos());
    // Kept encoded: a repeated answer costs a write only.
    if (r.tipo == Resposta::Ack)
        r.bytes = r.bloco.codificar();
    m_respostasGuardadas.insert(codigo, r);
    return r;
}

QList<Resposta> ServicoTeste::respostaFrota(const Quadro& q)
{
    const Frota& f = frota();
    switch (q.codigo) {
    case 4:
    case 368:   // customers
        return {respostaGuardada(368, [&f] {
            return codificar(f.clientes, [](const ClienteFrota& c) { return blocoCliente(c); });
        })};
    case 8:     // actuator and sensor types
        return {respostaGuardada(8, [&f] { return codificar(f.atuadores, blocoAtuador); })};
    case 5:
        return {respostaGuardada(5, [&f] { return codificar(f.veiculos, blocoVeiculo); })};
    case 6:     // last positions
        return {respostaGuardada(6, [&f] { return codificar(f.posicoes, blocoPosicao); })};
    case 42: {  // open occurrences; order, limit and time window are recorded, not applied
        return {respostaGuardada(42, [&f] { return codificar(f.ocorrencias, blocoOcorrencia); })};
    }
    case 405: { // open occurrences of one vehicle
        bool ok = false;
        const quint32 veioid = q.bloco.lerU32(2, &ok);
        if (!ok)
            return {Resposta::nack(QStringLiteral("Veículo não informado."))};
        // At most the limit asked for (index 1), the oldest first.
        const quint32 limite = q.bloco.lerU32(1);
        const int n = limite > 0x7FFFFFFFu ? -1 : int(limite);
        return {respostaEmArrays(405, codificar(f.ocorrenciasDoVeiculo(veioid).mid(0, n), blocoOcorrencia))};
    }
    case 123:   // report list
        return {respostaGuardada(123, [&f] { return codificar(f.relatorios, blocoRelatorio); })};
    case 41:    // reference points
        return {respostaGuardada(41, [&f] { return codificar(f.pontos, blocoPontoReferencia); })};
    case 317:   // drivers
        return {respostaGuardada(317, [&f] { return codificar(f.motoristas, blocoMotorista); })};
    case 421:   // languages
        return {respostaGuardada(421, [&f] { return codificar(f.idiomas, blocoIdioma); })};
    case 385: { // notices not concluded
        return {respostaGuardada(385, [&f] {
            QVector<NotificacaoFrota> abertas;
            for (const NotificacaoFrota& n : f.notificacoes)
                if (n.dataConclusao.isEmpty())
                    abertas.append(n);
            return codificar(abertas, blocoNotificacao);
        })};
    }
    case 377: { // notice search: dates and plate, each ignored when empty or unreadable
        const QDateTime ini = lerData(q.bloco.lerTexto(0), false);
        const QDateTime fim = lerData(q.bloco.lerTexto(1), true);
        const QString placa = placaSimples(q.bloco.lerTexto(2));
        QVector<NotificacaoFrota> achadas;
        for (const NotificacaoFrota& n : f.notificacoes) {
            const QDateTime d = lerData(n.dataHora, false);
            if (!placa.isEmpty() && placaSimples(n.placa) != placa)
                continue;
            if ((ini.isValid() && d < ini) || (fim.isValid() && d > fim))
                continue;
            achadas.append(n);
        }
        return {respostaEmArrays(377, codificar(achadas, blocoNotificacao))};
    }
    case 338:
        return {Resposta::ack(Bloco().u32(m_gerenciadora ? 1 : 0))};
    case 345:
        return {Resposta::ack(Bloco().u32(m_chat ? 1 : 0))};
    case 450:
        return {Resposta::ack(Bloco().u16(m_contexto))};
    case 422: {
        ConfiguracaoUsuario u{m_idiomaUsuario, m_fusoUsuario};
        configuracaoGuardada(loginDoQuadro(q), &u);
        return {Resposta::ack(Bloco().u16(u.idioma).texto(u.fuso))};
    }
    case 466: {
        QString token = m_token;
        if (token.isEmpty()) {
            // Fixed by the seed, never logged.
            const QByteArray base = "qandu-testservice-video-" + QByteArray::number(m_opcoes.semente);
            token = QString::fromLatin1(QCryptographicHash::hash(base, QCryptographicHash::Sha256).toHex());
        }
        return {Resposta::ack(
            Bloco().texto(token).texto(m_tipoToken).u32(m_expiraToken).texto(m_endpointVideo))};
    }
    case 64: {  // keypad layout embarked on a vehicle; only the id when there is none
        const int i = f.indiceVeiculo(q.bloco.lerU32(0));
        if (i < 0)
            return {Resposta::ack(Bloco().u32(0))};
        const VeiculoFrota& v = f.veiculos[i];
        if (v.veiserial0 == 235)
            return {Resposta::ack(Bloco().u32(900 + v.veioid % 7).texto(QStringLiteral("Layout Kx61 Padrão")))};
        if (v.veiEquipModelo == 1 || v.veiEquipModelo == 8 || v.veiEquipModelo == 13 || v.veiEquipModelo == 22)
            return {Resposta::ack(Bloco().u32(800 + v.veioid % 5).texto(QStringLiteral("Layout Kx71 Frota")))};
        return {Resposta::ack(Bloco().u32(0))};
    }
    // Registers the client loads after the login: empty lists and a plain configuration.
    case 26:
    case 88:
    case 129:
    case 410:
        return {Resposta::ack(Bloco())};
    case 125:   // command expiry: GPRS and satellite seconds, popup on expiry
        return {Resposta::ack(Bloco().u32(300).u32(1800).u8(1))};
    case 79:
    case 113:   // keypad message lists: no bytes follow
        return {Resposta::ack(Bloco().u32(0))};
    case 363:   // Kx71 macros: a 32-bit number of arrays, here none
        return {Resposta::bruto(cabecalho('A', q.codigo, q.ticket) + QByteArray(4, '\0'))};
    default:
        return {};
    }
}

} // namespace testservice
