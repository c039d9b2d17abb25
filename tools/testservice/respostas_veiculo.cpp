// Vehicle window of the client: inhibited devices (131) and occurrence status (37) with
// the update event it causes; device states and occurrence kinds of the fleet.
#include "frota.h"
#include "sorteio.h"
#include "testservice.h"

namespace testservice {

namespace {

// Own stream of draws, so that the other parts of the fleet stay as they were.
const quint64 PARTE_TIPOS_OCORRENCIA = 101;

const char* const TEXTOS_LIVRES[] = {"Pneu furado na BR", "Chegando ao cliente em 10 minutos",
                                     "Aguardando descarga", "Trânsito parado"};

QString u(const char* texto) { return QString::fromUtf8(texto); }

} // namespace

quint16 estadoDispositivo(quint8 codigo, bool ativo)
{
    if (codigo == 0)
        return 0;
    // Signed 16-bit on the wire: the code when active, minus the code otherwise.
    return ativo ? quint16(codigo) : quint16(-qint16(codigo));
}

void estadosComoCodigos(Frota& f)
{
    for (PosicaoFrota& p : f.posicoes) {
        const int i = f.indiceVeiculo(p.veipveioid);
        if (i < 0)
            continue;
        const VeiculoFrota& v = f.veiculos[i];
        for (size_t k = 0; k < p.sensor.size(); ++k)
            p.sensor[k] = estadoDispositivo(v.veisensor[k], p.sensor[k] != 0);
        for (size_t k = 0; k < p.atuador.size(); ++k)
            p.atuador[k] = estadoDispositivo(v.veiatuador[k], p.atuador[k] != 0);
    }
}

void variarTiposOcorrencias(Frota& f, quint64 semente)
{
    // Beside the rule alerts: free texts (2), macro messages (1, 3, 5, 8) and alarms (6).
    static const quint32 TIPOS[] = {2, 1, 3, 5, 8, 6};
    Sorteio s = Sorteio::derivado(semente, PARTE_TIPOS_OCORRENCIA);
    int proximo = 0;
    for (OcorrenciaFrota& o : f.ocorrencias) {
        if (o.ocoeveoid == 4 || !s.chance(350))
            continue;
        const quint32 tipo = TIPOS[proximo++ % int(sizeof TIPOS / sizeof TIPOS[0])];
        o.ocoeveoid = tipo;
        o.ocoacao.clear();
        if (tipo == 6) {
            o.ocoeventoconf = u("1 E 1");
            o.ocoevento = o.ocoeventoconf;
            o.ocotextomacro.clear();
            o.textoConf = o.ocoeventoconf;
            continue;
        }
        o.ocoeventoconf = tipo == 2 ? u("Texto livre") : u("Macro %1").arg(tipo);
        o.ocotextomacro = u(s.um(TEXTOS_LIVRES));
        o.ocoevento = o.ocoeventoconf;
        o.textoConf = o.ocoeventoconf + QLatin1Char('|') + o.ocotextomacro;
    }
}

void ServicoTeste::setDispositivosInibidos(quint32 veioid, const QList<quint32>& ids)
{
    if (ids.isEmpty())
        m_inibidos.remove(veioid);
    else
        m_inibidos.insert(veioid, ids);
}

QList<Resposta> ServicoTeste::respostaVeiculo(const Quadro& q)
{
    if (q.tipo != 'C')
        return {};
    switch (q.codigo) {
    case 131: {   // one array element of one id per inhibited device
        QVector<QByteArray> elementos;
        for (quint32 id : m_inibidos.value(q.bloco.lerU32(0)))
            elementos.append(Bloco().u32(id).codificar());
        return {respostaEmArrays(131, elementos)};
    }
    case 37: {    // accepted, then the update event carries the status back
        bool ok = false;
        AtualizacaoOcorrencia a;
        a.ocooid = q.bloco.lerU64(0, &ok);
        if (!ok)
            return {Resposta::nack(QStringLiteral("Ocorrência não informada."))};
        a.ocoeveoid = q.bloco.lerU32(1);
        a.status = char(q.bloco.lerU8(3));
        a.textoConf = q.bloco.lerTexto(4);
        a.login = m_opcoes.login;
        const int i = frota().indiceOcorrencia(a.ocooid);
        if (i >= 0) {
            const OcorrenciaFrota& o = m_frota.ocorrencias[i];
            a.textoConf = o.textoConf;
            a.ocoeveoid = o.ocoeveoid;
            a.videoid = o.ocovideoid;
            a.videostatus = o.ocovideostatus;
        }
        // The acceptance first, then the event at once: a request read in the same batch
        // (a page of 405) already sees the fleet changed.
        if (!enviarAck(q.conexao, q.codigo, q.ticket, Bloco()))
            return {Resposta::nenhuma()};
        a.dataHora = horarioEvento();
        enviarAtualizacaoOcorrencia(a);
        return {Resposta::nenhuma()};
    }
    default:
        return {};
    }
}

} // namespace testservice
