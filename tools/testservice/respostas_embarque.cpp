// Drivers embarked per vehicle: what 222 lists, 180 replaces and 181 empties; the driver
// and login types of 178.
#include "frota.h"
#include "testservice.h"

namespace testservice {

namespace {

const char* const DATA_STATUS = "2024-03-10 14:00:00";

} // namespace

QList<quint32> ServicoTeste::motoristasEmbarcados(quint32 veioid)
{
    const auto definido = m_embarcados.constFind(veioid);
    if (definido != m_embarcados.constEnd())
        return *definido;
    // At first a vehicle holds the first two drivers of its customer.
    QList<quint32> ids;
    const Frota& f = frota();
    const int iv = f.indiceVeiculo(veioid);
    const quint32 clioid = iv >= 0 ? f.veiculos.at(iv).veiclioid : 0;
    for (const MotoristaFrota& m : f.motoristas)
        if (m.motoclioid == clioid && ids.size() < 2)
            ids << m.motoid;
    return ids;
}

void ServicoTeste::setRecusaEmbarque(quint32 veioid, const QString& texto)
{
    if (texto.isEmpty())
        m_recusasEmbarque.remove(veioid);
    else
        m_recusasEmbarque[veioid] = texto;
}

void ServicoTeste::setFiltrosMotorista(const QStringList& tipos, const QStringList& logins)
{
    m_tiposMotorista = tipos;
    m_tiposLogin = logins;
}

QList<Resposta> ServicoTeste::respostaEmbarque(const Quadro& q)
{
    if (q.tipo != 'C' || q.tipoConexao == TipoConexao::Report)
        return {};
    const Frota& f = frota();
    switch (q.codigo) {
    case 178:
        return {Resposta::ack(Bloco().texto(m_tiposMotorista.join(QStringLiteral("$|$")))
                                  .texto(m_tiposLogin.join(QStringLiteral("$|$"))))};
    case 222: {
        const quint32 veioid = q.bloco.lerU32(0);
        QVector<QByteArray> elementos{Bloco().u8('S').texto(QString::fromLatin1(DATA_STATUS)).codificar()};
        for (quint32 id : motoristasEmbarcados(veioid)) {
            MotoristaFrota m;
            for (const MotoristaFrota& candidato : f.motoristas)
                if (candidato.motoid == id)
                    m = candidato;
            const int ic = f.indiceCliente(m.motoclioid);
            elementos << Bloco().u32(id).u32(m.motologin).texto(m.motonome)
                             .texto(ic >= 0 ? f.clientes.at(ic).clinome : QString())
                             .texto(QStringLiteral("Gerenciadora Alfa")).codificar();
        }
        return {respostaEmArrays(222, elementos)};
    }
    case 180:
    case 181: {
        const quint32 veioid = q.bloco.lerU32(0);
        const auto recusa = m_recusasEmbarque.constFind(veioid);
        if (recusa != m_recusasEmbarque.constEnd())
            return {Resposta::nack(*recusa)};
        QList<quint32> ids;
        if (q.codigo == 180)
            for (const Bloco& e : q.bloco.lerArray(1).elementos)
                ids << e.lerU32(0);
        m_embarcados[veioid] = ids;
        return {Resposta::ack(Bloco().u32(m_tiposEmbarque.value(veioid, 0)))};
    }
    default:
        return {};
    }
}

} // namespace testservice
