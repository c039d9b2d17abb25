// Answers of the driver, driving-time and administration registers, generated from the
// fleet and its registers; inserts, updates and deletes change the registers.
#include <QDate>

#include "cadastrosadmin.h"
#include "frota.h"
#include "testservice.h"

namespace testservice {

namespace {

QVector<quint32> idsDoArray(const Bloco& bloco, quint8 indice)
{
    QVector<quint32> ids;
    for (const Bloco& e : bloco.lerArray(indice).elementos)
        ids << e.lerU32(0);
    return ids;
}

} // namespace

CadastrosAdmin& ServicoTeste::cadastrosAdmin()
{
    if (!m_cadastrosAdminProntos) {
        m_cadastrosAdmin = CadastrosAdmin::gerar(frota());
        m_cadastrosAdminProntos = true;
    }
    return m_cadastrosAdmin;
}

QList<Resposta> ServicoTeste::respostaAdministracao(const Quadro& q)
{
    const Frota& f = frota();
    CadastrosAdmin& c = cadastrosAdmin();
    auto arrays = [this, &q](const QList<Bloco>& elementos) { return respostaEmArrays(q.codigo, elementos); };
    QList<Bloco> e;

    switch (q.codigo) {
    // ---- drivers
    case 217: {
        const quint32 login = q.bloco.lerU32(1);
        for (const MotoristaFrota& m : f.motoristas)
            if (m.motologin == login)
                return {Resposta::ack(Bloco().texto(m.motonome))};
        return {Resposta::ack(Bloco().texto(QString()))};
    }
    case 319:
        for (quint32 k = 0; k < qMin(5u, q.bloco.lerU32(1)); ++k)
            e << Bloco().u32(300000 + k).u32(1000 + k);
        return arrays(e);
    case 210:
        for (const ItemCadastro& a : c.audios)
            e << Bloco().u32(a.id).texto(a.nome);
        return arrays(e);

    // ---- driving time
    case 418:
    case 420:
    case 436:
    case 442:
    case 465:
        return respostaRegrasTempoDirecao(q);
    // Driver groups of a rule (-1: every group) and a group moved to a rule.
    case 443:
    case 444: {
        const qint32 regra = qint32(q.bloco.lerU32(0));
        for (const GrupoMotoristaCadastro& g : c.gruposMotoristas)
            if (!g.mogrexcluido && (regra == -1 || c.regrasGruposMotoristas.value(g.mogroid) == regra))
                e << Bloco().u32(g.mogroid).texto(g.mogrnome);
        return arrays(e);
    }
    case 445:
        c.regrasGruposMotoristas.insert(q.bloco.lerU32(1), qint32(q.bloco.lerU32(0)));
        return {Resposta::ackSemBloco()};
    case 425:
        for (const ItemCadastro& j : c.justificativas)
            e << Bloco().u32(j.id).textoUtf8(j.nome);
        return arrays(e);
    case 426: {
        const quint32 id = q.bloco.lerU32(0);
        const QString nome = q.bloco.lerTexto(1);
        bool achou = false;
        for (ItemCadastro& j : c.justificativas)
            if (j.id == id) {
                j.nome = nome;
                achou = true;
            }
        if (!achou)
            c.justificativas.append({id ? id : c.proximoId++, nome});
        return {Resposta::ack(Bloco())};
    }
    case 427:
        for (int i = c.justificativas.size() - 1; i >= 0; --i)
            if (c.justificativas.at(i).id == q.bloco.lerU32(0))
                c.justificativas.remove(i);
        return {Resposta::ack(Bloco())};
    case 433:
        for (const ItemCadastro& j : c.justificativasAusencia)
            e << Bloco().u32(j.id).texto(j.nome);
        return arrays(e);
    case 428: {
        // Macros of the driver: two at the same time with different types.
        const quint32 motoid = q.bloco.lerU32(0);
        const QString dia = QStringLiteral("2024-03-0%1 %2");
        e << Bloco().u32(1).u32(motoid * 10 + 1).texto(QStringLiteral("INICIO JORNADA")).u32(2)
                 .texto(dia.arg(4).arg(QStringLiteral("08:00:00"))).u32(f.veiculos.isEmpty() ? 0 : f.veiculos.first().veioid)
                 .u32(0).texto(QStringLiteral("início"));
        e << Bloco().u32(1).u32(motoid * 10 + 2).texto(QStringLiteral("PARADA")).u32(5)
                 .texto(dia.arg(4).arg(QStringLiteral("12:00:00"))).u32(0).u32(1).texto(QString());
        e << Bloco().u32(2).u32(motoid * 10 + 3).texto(QStringLiteral("REFEICAO")).u32(3)
                 .texto(dia.arg(4).arg(QStringLiteral("12:00:00"))).u32(0).u32(0).texto(QString());
        return arrays(e);
    }
    case 435:
        // The second absence names the thirtieth of February.
        e << Bloco().u32(1).texto(QStringLiteral("Férias")).texto("2024-03-01").texto("2024-03-15");
        e << Bloco().u32(2).texto(QStringLiteral("Atestado médico")).texto("2024-02-30").texto("2024-02-30");
        return arrays(e);
    // ---- logins and IP restriction
    case 62:
        for (const LoginCadastro& l : c.logins)
            e << Bloco().u32(l.logoid).texto(l.login).texto(l.nome).texto(l.email).texto(l.senha)
                     .u64(l.permissao_visualizacao).u64(l.permissao_comando).u64(l.permissao_especial);
        return arrays(e);
    case 59: {
        LoginCadastro l;
        l.logoid = c.proximoId++;
        l.login = q.bloco.lerTexto(0);
        l.nome = q.bloco.lerTexto(1);
        l.email = q.bloco.lerTexto(2);
        l.senha = q.bloco.lerTexto(3);
        l.permissao_visualizacao = q.bloco.lerU64(4);
        l.permissao_comando = q.bloco.lerU64(5);
        l.permissao_especial = q.bloco.lerU64(6);
        c.logins.append(l);
        return {Resposta::ack(Bloco().u32(l.logoid))};
    }
    case 66: {
        const int i = c.indiceLogin(q.bloco.lerU32(0));
        if (i >= 0) {
            LoginCadastro& l = c.logins[i];
            l.nome = q.bloco.lerTexto(1);
            l.email = q.bloco.lerTexto(2);
            l.senha = q.bloco.lerTexto(3);
            l.permissao_visualizacao = q.bloco.lerU64(4);
            l.permissao_comando = q.bloco.lerU64(5);
            l.permissao_especial = q.bloco.lerU64(6);
        }
        return {Resposta::ack(Bloco())};
    }
    case 61: {
        const int i = c.indiceLogin(q.bloco.lerU32(0));
        if (i >= 0)
            c.logins.remove(i);
        return {Resposta::ack(Bloco())};
    }
    case 67: {
        const int i = c.indiceLogin(q.bloco.lerU32(0));
        if (i >= 0)
            c.logins[i].veiculos = idsDoArray(q.bloco, 1);
        return {Resposta::ack(Bloco())};
    }
    case 68: {
        const int i = c.indiceLogin(q.bloco.lerU32(0));
        if (i >= 0)
            for (quint32 v : c.logins.at(i).veiculos)
                e << Bloco().u32(v);
        return arrays(e);
    }
    // ---- vehicle groups: names in UTF-8
    case 388:
        for (const GrupoVeiculosCadastro& g : c.gruposVeiculos)
            e << Bloco().u32(g.id).textoUtf8(g.nome);
        return arrays(e);
    case 401:
    case 402: {
        // The groups a login may not see (401) or may see (402).
        const int i = c.indiceLogin(quint32(q.bloco.lerU64(0)));
        for (const GrupoVeiculosCadastro& g : c.gruposVeiculos)
            if ((i >= 0 && c.logins.at(i).gruposVeiculos.contains(g.id)) == (q.codigo == 402))
                e << Bloco().u32(g.id).textoUtf8(g.nome);
        return arrays(e);
    }
    case 389:
    case 391: {
        // The vehicles outside the group (389) or in it (391).
        const int ig = c.indiceGrupoVeiculos(q.bloco.lerU32(0));
        for (const VeiculoFrota& v : f.veiculos) {
            const bool noGrupo = ig >= 0 && c.gruposVeiculos.at(ig).veiculos.contains(v.veioid);
            if (noGrupo != (q.codigo == 391))
                continue;
            const int ic = f.indiceCliente(v.veiclioid);
            e << Bloco().u32(v.veioid).textoUtf8(v.veiplaca).textoUtf8(ic >= 0 ? f.clientes.at(ic).clinome : QString());
        }
        return arrays(e);
    }
    case 390: {
        const int ig = c.indiceGrupoVeiculos(q.bloco.lerU32(0));
        if (ig >= 0)
            c.gruposVeiculos[ig].veiculos = idsDoArray(q.bloco, 1);
        return {Resposta::ack(Bloco().u32(1))};
    }
    case 403: {
        const int i = c.indiceLogin(q.bloco.lerU32(0));
        if (i >= 0)
            c.logins[i].gruposVeiculos = idsDoArray(q.bloco, 1);
        return {Resposta::ack(Bloco().u32(1))};
    }
    case 387:
        c.gruposVeiculos.append({c.proximoId++, q.bloco.lerTexto(0), quint32(q.bloco.lerU64(1)), {}});
        return {Resposta::ack(Bloco())};
    case 400: {
        const int ig = c.indiceGrupoVeiculos(quint32(q.bloco.lerU64(1)));
        if (ig >= 0)
            c.gruposVeiculos[ig].nome = q.bloco.lerTexto(0);
        return {Resposta::ack(Bloco())};
    }
    case 392: {
        const int ig = c.indiceGrupoVeiculos(q.bloco.lerU32(0));
        if (ig >= 0)
            c.gruposVeiculos.remove(ig);
        return {Resposta::ack(Bloco())};
    }
    case 393: {
        quint32 logins = 0;
        for (const LoginCadastro& l : c.logins)
            logins += l.gruposVeiculos.contains(q.bloco.lerU32(0)) ? 1 : 0;
        return {Resposta::ack(Bloco().u32(logins ? 1 : 2))};
    }
    case 404: {
        // Children of a group: its vehicles, with the group's position and tree of the request.
        const int ig = c.indiceGrupoVeiculos(q.bloco.lerU32(0));
        if (ig >= 0) {
            const QVector<quint32>& vs = c.gruposVeiculos.at(ig).veiculos;
            for (int k = 0; k < vs.size(); ++k) {
                const int iv = f.indiceVeiculo(vs.at(k));
                e << Bloco().u32(vs.at(k)).textoUtf8(iv >= 0 ? f.veiculos.at(iv).veiplaca : QString())
                         .textoUtf8(c.gruposVeiculos.at(ig).nome).u32(q.bloco.lerU32(1)).u32(q.bloco.lerU32(2));
            }
        }
        return arrays(e);
    }

    // ---- risk-manager vehicles and icon colours
    case 257:
        for (const VeiculoGerenciadoraCadastro& v : c.veiculosGerenciadora)
            e << Bloco().u32(v.veigoid).texto(v.veigplaca).texto(v.veigclinome);
        return arrays(e);
    case 274:
        return {Resposta::ack(Bloco())};
    default:
        return {};
    }
}

} // namespace testservice
