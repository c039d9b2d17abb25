// Settings the service keeps for the operator: command expiry, the special mask, the user
// configuration, the usage record and the IP-restriction profiles.
#include "cadastrosadmin.h"
#include "testservice.h"

namespace testservice {

void ServicoTeste::setTempoExpiracao(quint32 gprs, quint32 satelital, quint8 gerarPopUp)
{
    m_tempoExpDefinido = true;
    m_tempoExpGprs = gprs;
    m_tempoExpSatelital = satelital;
    m_tempoExpPopUp = gerarPopUp;
}

QList<Resposta> ServicoTeste::respostaConfiguracao(const Quadro& q)
{
    const bool perfis = q.codigo >= 371 && q.codigo <= 376;
    if (!perfis && q.codigo != 125 && q.codigo != 126 && q.codigo != 259 && q.codigo != 423 && q.codigo != 449)
        return {};
    const bool restrito = q.codigo == 259 || perfis;
    if (restrito && !m_administrador.isEmpty() && m_opcoes.login != m_administrador)
        return {Resposta::nack(QStringLiteral("Operação permitida somente ao administrador."))};

    CadastrosAdmin& c = cadastrosAdmin();
    const auto perfil = [&c](quint32 id) -> PerfilIpCadastro* {
        for (PerfilIpCadastro& p : c.perfisIp)
            if (p.id == id)
                return &p;
        return nullptr;
    };
    const auto arrays = [this, &q](const QList<Bloco>& elementos) { return respostaEmArrays(q.codigo, elementos); };
    QList<Bloco> e;

    switch (q.codigo) {
    case 125:
        if (!m_tempoExpDefinido)
            return {};
        return {Resposta::ack(Bloco().u32(m_tempoExpGprs).u32(m_tempoExpSatelital).u8(m_tempoExpPopUp))};
    case 126:
        setTempoExpiracao(q.bloco.lerU32(0), q.bloco.lerU32(1), q.bloco.lerU8(2));
        return {Resposta::ack(Bloco())};
    case 259:
    case 423:
    case 449:
        return {Resposta::ack(Bloco())};
    case 372:
        for (const PerfilIpCadastro& p : c.perfisIp)
            e << Bloco().u32(p.id).texto(p.nome);
        return arrays(e);
    case 373:
        if (const PerfilIpCadastro* p = perfil(q.bloco.lerU32(0)))
            for (int k = 0; k < p->ips.size(); ++k)
                e << Bloco().u32(quint32(k + 1)).texto(p->ips.at(k));
        return arrays(e);
    case 371: {
        // Every login; the profile's id marks the linked ones.
        const PerfilIpCadastro* p = perfil(q.bloco.lerU32(0));
        if (!p)
            return arrays(e);
        for (const LoginCadastro& l : c.logins)
            e << Bloco().u32(l.logoid).texto(l.login).texto(l.nome).u32(p->logins.contains(l.logoid) ? p->id : 0);
        return arrays(e);
    }
    case 374: {
        QStringList ips;
        for (const Bloco& b : q.bloco.lerArray(2).elementos)
            ips << b.lerTexto(0);
        PerfilIpCadastro* p = perfil(q.bloco.lerU32(0));
        if (q.bloco.lerU32(0) == 0) {
            c.perfisIp.append({c.proximoId++, q.bloco.lerTexto(1), ips, {}});
        } else if (p) {
            p->nome = q.bloco.lerTexto(1);
            p->ips = ips;
        } else {
            return {Resposta::nack(QStringLiteral("Perfil não encontrado."))};
        }
        return {Resposta::ack(Bloco())};
    }
    case 375: {
        PerfilIpCadastro* p = perfil(q.bloco.lerU32(0));
        if (!p)
            return {Resposta::nack(QStringLiteral("Perfil não encontrado."))};
        p->logins.clear();
        for (const Bloco& b : q.bloco.lerArray(1).elementos)
            p->logins << b.lerU32(0);
        return {Resposta::ack(Bloco())};
    }
    case 376:
        for (int i = 0; i < c.perfisIp.size(); ++i)
            if (c.perfisIp.at(i).id == q.bloco.lerU32(0))
                c.perfisIp.remove(i--);
        return {Resposta::ack(Bloco())};
    default:
        return {};
    }
}

} // namespace testservice
