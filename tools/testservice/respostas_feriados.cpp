// Holiday tables with their holidays, scheduled driving-time report routines and the
// reports generated from them. 349 and 366 store by their acao (1 insert, 2 update,
// 3 delete) and answer with the header alone.
#include <QDate>

#include "testservice.h"

namespace testservice {

namespace {

const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");

RotinaTD rotinaInicial(quint32 id, const QString& nome, quint32 cliente)
{
    RotinaTD r;
    r.id = id;
    r.nome = nome;
    r.grupo = id * 10;
    r.feriados = 1;
    r.diaProcessamento = 5;
    r.diaInicial = 1;
    r.diaFinal = 28;
    r.relatorios[0] = r.relatorios[1] = r.relatorios[3] = 1;
    const quint32 jornada[7] = {28800, 28800, 28800, 28800, 28800, 14400, 0xFFFFFFFFu};
    std::copy(jornada, jornada + 7, r.jornada);
    r.evento[0] = r.evento[2] = r.evento[4] = 1;
    r.ajustes = r.colunaPdf = 1;
    r.referencia = id + 100;
    for (int i = 0; i < 28; ++i)
        r.analitico[i] = quint8(i % 2);
    for (int i = 0; i < 15; ++i)
        r.consolidado[i] = quint8((i + 1) % 2);
    r.assinatura = 1;
    r.cliente = cliente;
    for (int i = 0; i < 37; ++i)
        r.fixas[i] = (i == 20 || i == 21) ? 0 : 1;
    return r;
}

// The 111 fields of a 367 element.
Bloco blocoRotina(const RotinaTD& r)
{
    Bloco b;
    b.u32(r.id).texto(r.nome).u32(r.grupo).u32(r.feriados).u32(r.diaProcessamento).u32(r.diaInicial).u32(r.diaFinal);
    for (quint8 v : r.relatorios)
        b.u8(v);
    for (quint32 s : r.jornada)
        b.u32(s);
    for (quint8 v : r.evento)
        b.u8(v);
    b.u8(r.ajustes).u8(r.colunaPdf).u8(r.colunaCsv).u32(r.referencia);
    const auto faixa = [&b](const quint8* v, int de, int ate) {
        for (int i = de; i <= ate; ++i)
            b.u8(v[i]);
    };
    faixa(r.analitico, 0, 10);
    faixa(r.analitico, 13, 25);
    faixa(r.consolidado, 0, 7);
    faixa(r.consolidado, 10, 14);
    b.u8(r.consolidadoPdf).u8(r.consolidadoCsv).u8(r.assinatura);
    faixa(r.analitico, 11, 12);
    faixa(r.consolidado, 8, 9);
    b.u32(r.cliente);
    faixa(r.analitico, 26, 27);
    b.u8(r.razaoSocial).u8(r.cpf);
    faixa(r.fixas, 0, 8);
    faixa(r.fixas, 11, 19);
    faixa(r.fixas, 22, 29);
    faixa(r.fixas, 32, 36);
    faixa(r.fixas, 9, 10);
    faixa(r.fixas, 30, 31);
    return b;
}

// The routine of a 366 request (79 parameters); the flags it does not send keep base's.
RotinaTD rotinaDoPedido(const Bloco& p, const RotinaTD& base)
{
    RotinaTD r = base;
    r.id = p.lerU32(1);
    r.nome = p.lerTexto(2);
    r.grupo = p.lerU32(3);
    r.feriados = p.lerU32(4);
    r.diaProcessamento = p.lerU32(5);
    r.diaInicial = p.lerU32(6);
    r.diaFinal = p.lerU32(7);
    for (quint8 i = 0; i < 4; ++i)
        r.relatorios[i] = p.lerU8(8 + i);
    for (quint8 i = 0; i < 7; ++i)
        r.jornada[i] = p.lerU32(12 + i);
    for (quint8 i = 0; i < 5; ++i)
        r.evento[i] = p.lerU8(19 + i);
    r.idioma = p.lerU16(24);
    r.ajustes = p.lerU8(25);
    r.colunaCsv = p.lerU8(26);
    r.colunaPdf = p.lerU8(27);
    r.referencia = p.lerU32(28);
    for (quint8 i = 0; i < 26; ++i)
        r.analitico[i] = p.lerU8(29 + i);
    for (quint8 i = 0; i < 15; ++i)
        r.consolidado[i] = p.lerU8(55 + i);
    r.consolidadoPdf = p.lerU8(70);
    r.consolidadoCsv = p.lerU8(71);
    r.assinatura = p.lerU8(72);
    r.cliente = p.lerU32(74);
    r.analitico[26] = p.lerU8(75);
    r.analitico[27] = p.lerU8(76);
    r.razaoSocial = p.lerU8(77);
    r.cpf = p.lerU8(78);
    return r;
}

} // namespace

QVector<RotinaTD>& ServicoTeste::rotinasTD()
{
    if (!m_rotinasTDProntas) {
        const Frota& f = frota();
        m_rotinasTD = {rotinaInicial(1, QStringLiteral("Mensal"), f.clientes.isEmpty() ? 0 : f.clientes.first().clioid),
                       rotinaInicial(2, QStringLiteral("Quinzenal"), 0)};
        // One report per state, the generated one with its file on loopback.
        const char status[] = {'G', 'A', 'E', 'S'};
        m_relatoriosTD.clear();
        for (quint32 i = 0; i < 4; ++i)
            m_relatoriosTD.append({i + 1, QStringLiteral("Relatório %1").arg(i + 1), i, status[i],
                                   QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"),
                                   QStringLiteral("05/03/2024"),
                                   QStringLiteral("https://127.0.0.1/relatorios/%1.pdf").arg(i + 1), 7});
        m_rotinasTDProntas = true;
    }
    return m_rotinasTD;
}

QVector<RelatorioTD>& ServicoTeste::relatoriosTD()
{
    rotinasTD();
    return m_relatoriosTD;
}

QList<Resposta> ServicoTeste::respostaFeriadosRotinas(const Quadro& q)
{
    auto arrays = [this, &q](const QList<Bloco>& elementos) { return respostaEmArrays(q.codigo, elementos); };
    QList<Bloco> e;
    switch (q.codigo) {
    case 347:
        for (const ItemCadastro& g : cadastrosAdmin().gruposFeriados)
            e << Bloco().u32(g.id).texto(g.nome);
        return arrays(e);
    case 348:
        for (const FeriadoCadastro& h : cadastrosAdmin().feriados)
            e << Bloco().u32(h.feroid).texto(h.fernome).u32(h.ferfegoid).texto(h.ferdt_feriado);
        return arrays(e);
    case 349: {
        CadastrosAdmin& c = cadastrosAdmin();
        const quint8 acao = q.bloco.lerU8(0);
        quint32 id = q.bloco.lerU32(1);
        int indice = -1;
        for (int i = 0; i < c.gruposFeriados.size(); ++i)
            if (c.gruposFeriados.at(i).id == id)
                indice = i;
        if (acao != 1 && indice < 0)
            return {Resposta::nack(QStringLiteral("Tabela de feriados inexistente"))};
        for (int i = c.feriados.size() - 1; i >= 0; --i)
            if (acao != 1 && c.feriados.at(i).ferfegoid == id)
                c.feriados.remove(i);
        if (acao == 3) {
            c.gruposFeriados.remove(indice);
            return {Resposta::ackSemBloco()};
        }
        if (acao == 1) {
            id = c.proximoId++;
            c.gruposFeriados.append({id, q.bloco.lerTexto(2)});
        } else {
            c.gruposFeriados[indice].nome = q.bloco.lerTexto(2);
        }
        for (const Bloco& f : q.bloco.lerArray(3).elementos) {
            const quint32 feroid = f.lerU32(0);
            const QDate data = QDate::fromString(f.lerTexto(2), QStringLiteral("yyyy-MM-dd"));
            c.feriados.append({feroid ? feroid : c.proximoId++, f.lerTexto(1), id, data.toString(FORMATO_DATA)});
        }
        return {Resposta::ackSemBloco()};
    }
    case 367:
        for (const RotinaTD& r : rotinasTD())
            e << blocoRotina(r);
        return arrays(e);
    case 366: {
        QVector<RotinaTD>& rotinas = rotinasTD();
        const quint8 acao = q.bloco.lerU8(0);
        const quint32 id = q.bloco.lerU32(1);
        int indice = -1;
        for (int i = 0; i < rotinas.size(); ++i)
            if (rotinas.at(i).id == id)
                indice = i;
        if (acao != 1 && indice < 0)
            return {Resposta::nack(QStringLiteral("Agendamento inexistente"))};
        if (acao == 3) {
            rotinas.remove(indice);
        } else if (acao == 2) {
            rotinas[indice] = rotinaDoPedido(q.bloco, rotinas.at(indice));
        } else {
            RotinaTD base;
            for (int i = 0; i < 37; ++i)
                base.fixas[i] = (i == 20 || i == 21) ? 0 : 1;
            RotinaTD r = rotinaDoPedido(q.bloco, base);
            r.id = cadastrosAdmin().proximoId++;
            rotinas.append(r);
        }
        return {Resposta::ackSemBloco()};
    }
    case 350:
        for (const RelatorioTD& r : relatoriosTD())
            e << Bloco().u32(r.id).texto(r.nome).u32(r.grupo).u8(quint8(r.status)).texto(r.fim).texto(r.inicio)
                     .texto(r.processamento).texto(r.link).u32(r.cliente);
        return arrays(e);
    case 451:
        return {Resposta::ack(Bloco())};
    default:
        return {};
    }
}

} // namespace testservice
