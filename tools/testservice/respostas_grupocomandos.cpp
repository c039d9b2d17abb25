// Command groups kept as the client stores them, and the pending commands of each vehicle
// with their cancelling.
#include "frota.h"
#include "testservice.h"

namespace testservice {

QList<ServicoTeste::GrupoComandos>& ServicoTeste::gruposComandos()
{
    if (!m_gruposComandosProntos) {
        m_gruposComandosProntos = true;
        m_gruposComandos = {
            {5, QStringLiteral("Bloqueio total"), QStringLiteral("533 y 0 509 O 1 521 O 0")},
            {6, QStringLiteral("Inicio de viagem"), QStringLiteral("533 y 1 536 84 0 515 I 120")},
        };
    }
    return m_gruposComandos;
}

QList<ServicoTeste::ComandoPendente>& ServicoTeste::comandosPendentes(quint32 veioid)
{
    auto i = m_comandosPendentes.find(veioid);
    if (i != m_comandosPendentes.end())
        return *i;
    QDateTime referencia = frota().parametros.referencia;
    if (!referencia.isValid())
        referencia = referenciaPadrao();
    const quint64 base = (quint64(1) << 32) + quint64(veioid) * 10;
    QList<ComandoPendente> lista{
        {base, 1, QStringLiteral("teste"), QStringLiteral("Bloquear"), textoHorario(referencia.addSecs(-600)),
         QStringLiteral("porta=1")},
        {base + 1, 7, QStringLiteral("operador"), QStringLiteral("Desbloquear"),
         textoHorario(referencia.addSecs(-300)), QString()},
    };
    return *m_comandosPendentes.insert(veioid, lista);
}

QList<Resposta> ServicoTeste::respostaGruposComandos(const Quadro& q)
{
    auto emArrays = [this, &q](const QList<Bloco>& elementos) {
        QVector<QByteArray> v;
        for (const Bloco& b : elementos)
            v << b.codificar();
        return QList<Resposta>{respostaEmArrays(q.codigo, v)};
    };
    switch (q.codigo) {
    case 127: {
        QList<GrupoComandos>& grupos = gruposComandos();
        GrupoComandos g{q.bloco.lerU32(0), q.bloco.lerTexto(1), q.bloco.lerTexto(2)};
        int i = 0;
        while (i < grupos.size() && (g.id == 0 || grupos.at(i).id != g.id))
            ++i;
        if (g.id == 0)
            g.id = m_proximoGrupoComandos++;
        if (i < grupos.size())
            grupos[i] = g;
        else
            grupos.append(g);
        return {Resposta::ack(Bloco().u32(g.id))};
    }
    case 128: {
        const quint32 id = q.bloco.lerU32(0);
        QList<GrupoComandos>& grupos = gruposComandos();
        for (int i = 0; i < grupos.size(); ++i)
            if (grupos.at(i).id == id) {
                grupos.removeAt(i);
                break;
            }
        return {Resposta::ack(Bloco())};
    }
    case 129: {
        QList<Bloco> e;
        for (const GrupoComandos& g : gruposComandos())
            e << Bloco().u32(g.id).texto(g.nome).texto(g.configuracao);
        return emArrays(e);
    }
    case 130:
        m_gruposAplicados.append({q.bloco.lerU32(0), q.bloco.lerU32(1)});
        return {Resposta::ack(Bloco())};
    case 71: {
        QList<Bloco> e;
        for (const ComandoPendente& c : comandosPendentes(q.bloco.lerU32(0)))
            e << Bloco().u64(c.comoid).u32(c.logoid).texto(c.login).texto(c.comando).texto(c.dataEnvio)
                     .texto(c.parametros);
        return emArrays(e);
    }
    case 70: {
        const quint64 comoid = q.bloco.lerU64(0);
        QList<ComandoPendente>& lista = comandosPendentes(q.bloco.lerU32(2));
        for (int i = 0; i < lista.size(); ++i)
            if (lista.at(i).comoid == comoid) {
                lista.removeAt(i);
                break;
            }
        return {Resposta::ack(Bloco())};
    }
    default:
        return {};
    }
}

} // namespace testservice
