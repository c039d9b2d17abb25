// Settings the service keeps for the operator: command expiry, the special mask, the user
// configuration, the usage record and the IP-restriction profiles.
#include "cadastrosadmin.h"
#include "testservice.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace testservice {

bool ServicoTeste::configuracaoGuardada(const QString& login, ConfiguracaoUsuario* configuracao) const
{
    const auto c = m_configuracoesLogin.constFind(login);
    if (c == m_configuracoesLogin.constEnd())
        return false;
    if (configuracao)
        *configuracao = *c;
    return true;
}

// {"login": {"idioma": 3, "fuso": "America/Sao_Paulo"}, ...}; a file that cannot be read
// leaves nothing kept, and the next 423 writes it again.
void ServicoTeste::lerConfiguracoesUsuario()
{
    if (m_opcoes.configuracoesUsuario.isEmpty())
        return;
    QFile arquivo(m_opcoes.configuracoesUsuario);
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    const QJsonObject todos = QJsonDocument::fromJson(arquivo.readAll()).object();
    for (auto it = todos.constBegin(); it != todos.constEnd(); ++it) {
        const QJsonObject u = it.value().toObject();
        const int idioma = u.value(QStringLiteral("idioma")).toInt(-1);
        if (idioma < 0 || idioma > 65535)
            continue;
        m_configuracoesLogin.insert(it.key(), {quint16(idioma), u.value(QStringLiteral("fuso")).toString()});
    }
}

void ServicoTeste::gravarConfiguracoesUsuario() const
{
    if (m_opcoes.configuracoesUsuario.isEmpty())
        return;
    QJsonObject todos;
    for (auto it = m_configuracoesLogin.constBegin(); it != m_configuracoesLogin.constEnd(); ++it)
        todos.insert(it.key(), QJsonObject{{QStringLiteral("idioma"), int(it->idioma)},
                                           {QStringLiteral("fuso"), it->fuso}});
    QSaveFile arquivo(m_opcoes.configuracoesUsuario);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(QJsonDocument(todos).toJson()) < 0 || !arquivo.commit())
        qWarning("qandu-testservice: configuração de usuário não gravada em %s",
                 qPrintable(m_opcoes.configuracoesUsuario));
}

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
    case 423:
        m_configuracoesLogin.insert(loginDoQuadro(q), {q.bloco.lerU16(0), q.bloco.lerTexto(1)});
        gravarConfiguracoesUsuario();
        return {Resposta::ack(Bloco())};
    case 259:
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
