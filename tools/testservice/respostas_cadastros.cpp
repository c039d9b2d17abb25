// Answers of the customer's registers kept in Cadastros: alert rules, routes, areas,
// reference points, point groups, Ymr areas, circular areas and web-map access, spoken
// route guidance and embedded routes. Requests that change a register change it here.
#include <QCryptographicHash>

#include <cmath>

#include "cadastros.h"
#include "frota.h"
#include "testservice.h"

namespace testservice {

namespace {

// Family of each alert-rule code: insert, delete, update, associate, list, links.
struct FamiliaRegras
{
    quint8 numero;
    quint16 codigos[6];
};
const FamiliaRegras FAMILIAS[] = {
    {1, {17, 18, 19, 20, 21, 22}},        {2, {147, 148, 149, 150, 151, 152}},
    {4, {275, 276, 277, 278, 279, 280}},  {7, {281, 282, 283, 284, 285, 286}},
    {8, {324, 325, 326, 327, 328, 329}},  {9, {330, 331, 332, 333, 334, 335}},
    {10, {339, 340, 341, 342, 343, 344}},
};

// Kind (0 to 5) and family of an alert-rule code; false for other codes.
bool familiaDe(quint16 codigo, int* tipo, quint8* familia)
{
    for (const FamiliaRegras& f : FAMILIAS)
        for (int i = 0; i < 6; ++i)
            if (f.codigos[i] == codigo) {
                *tipo = i;
                *familia = f.numero;
                return true;
            }
    return false;
}

// Alert-rule family of a vehicle's equipment model and class: 2 Qb900, 7 Vuzer, 8 Horvalinta,
// 9 Melqurda Light, 10 Vorlak Caminhoneiro; 0 for the others.
quint8 familiaDoVeiculo(quint8 modelo, quint8 classe)
{
    const bool modeloYmr = modelo == 15 || modelo == 18 || modelo == 13 || modelo == 22 || modelo == 8;
    if (modeloYmr && (classe == 107 || classe == 108))
        return 9;
    if ((modeloYmr && (classe == 116 || classe == 117)) || modelo == 10)
        return 10;
    if ((modelo == 1 || modeloYmr) && classe != 24 && classe != 108 && classe != 107)
        return 2;
    if (classe == 103)
        return 7;
    if (classe == 106 || classe == 34)
        return 8;
    return 0;
}

QVector<quint32> idsDoArray(const Bloco& b, quint8 indice)
{
    QVector<quint32> ids;
    for (const Bloco& e : b.lerArray(indice).elementos)
        ids << e.lerU32(0);
    return ids;
}

} // namespace

Cadastros Cadastros::gerar(const Frota& f)
{
    Cadastros c;
    quint32 id = 1000;
    // The generic and Dlv registers start from the fleet's rules, linked to every vehicle
    // of their family.
    QVector<quint32> genericos, dlv;
    for (const VeiculoFrota& v : f.veiculos) {
        if (v.veiEquipModelo == 0 && v.veiEquipClasse != 24)
            genericos << v.veioid;
        const bool modeloDlv = v.veiEquipModelo == 3 || v.veiEquipModelo == 6 || v.veiEquipModelo == 12
                               || v.veiEquipModelo == 14;
        if (modeloDlv && (v.veiEquipClasse == 34 || v.veiEquipClasse == 41 || v.veiEquipClasse == 47))
            dlv << v.veioid;
    }
    for (const RegraFrota& rf : regrasFrota()) {
        Regra r;
        r.evento = rf.evento;
        r.acao = rf.acao;
        r.login = QStringLiteral("operador");
        r.fuso = QStringLiteral("America/Sao_Paulo");
        r.veiculos = genericos;
        c.regras.insert(rf.eveoid, r);
    }
    for (const RegraFrota& rf : regrasFrota().mid(0, 2)) {
        Regra r;
        r.familia = 4;
        r.evento = rf.evento;
        r.acao = rf.acao;
        r.login = QStringLiteral("operador");
        r.fuso = QStringLiteral("America/Sao_Paulo");
        r.veiculos = dlv;
        c.regras.insert(++id, r);
    }
    // The Qb900 and product-line registers: rules in the rule grammar, the first linked to the
    // family's first two vehicles.
    for (const FamiliaRegras& fam : FAMILIAS) {
        if (fam.numero == 1 || fam.numero == 4)
            continue;
        QVector<quint32> daFamilia;
        for (const VeiculoFrota& v : f.veiculos)
            if (familiaDoVeiculo(v.veiEquipModelo, v.veiEquipClasse) == fam.numero)
                daFamilia << v.veioid;
        for (int i = 0; i < 2; ++i) {
            Regra r;
            r.familia = fam.numero;
            r.evento = QStringLiteral("516 > %1:00 6 E %2").arg(18 + i).arg(i);
            r.acao = QStringLiteral("513 I Avisar^a^central^%1").arg(fam.numero);
            r.login = QStringLiteral("operador");
            r.fuso = QStringLiteral("America/Sao_Paulo");
            if (i == 0)
                r.veiculos = daFamilia.mid(0, 2);
            c.regras.insert(++id, r);
        }
    }
    for (int i = 0; i < 3; ++i) {
        Rota r;
        r.nome = QStringLiteral("Rota %1 São Paulo - Campinas").arg(i + 1);
        r.raio = 50 + 10 * quint32(i);
        r.veiculos = quint16(i);
        r.login = QStringLiteral("operador");
        for (int k = 0; k < 3 + i; ++k)
            r.pontos << PontoRota{QStringLiteral("Ponto %1").arg(k), quint32(20 + k), -46.6 - k * 0.01, -23.5 - k * 0.01};
        c.rotas.insert(2000 + quint32(i), r);
    }
    for (int i = 0; i < 3; ++i) {
        Area a;
        a.nome = QStringLiteral("Área %1").arg(i + 1);
        a.login = QStringLiteral("operador");
        a.data = QStringLiteral("2024-03-0%1 10:00:00").arg(i + 1);
        a.regra = quint32(i);    // 0, 1, 2: any non-zero is the rule flag
        a.classe = quint32(i + 1);
        for (int k = 0; k < 4 + i; ++k)
            a.vertices << VerticeArea{-49.0 - k * 0.01, -25.0 - (k % 2) * 0.01};
        c.areas.insert(3000 + quint32(i), a);
    }
    for (int i = 0; i < 2; ++i) {
        Grupo g;
        g.nome = QStringLiteral("Grupo de pontos %1").arg(i + 1);
        g.alvo = quint8(i);
        for (int k = i; k < f.pontos.size() && k < i + 3; ++k)
            g.itens << f.pontos.at(k).poreoid;
        c.gruposPontos.insert(4000 + quint32(i), g);
    }
    c.configGruposPontos = QStringLiteral("PONTO PARADA NO CLIENTE@|@PONTO DE CHECAGEM@|@@|@@|@@|@Clientes@|@Postos@|@"
                                          "Bases@|@@|@@|@@|@@|@@|@@|@");
    Layout lp;
    lp.nome = QStringLiteral("Layout de pontos");
    for (int k = 0; k < f.pontos.size() && k < 3; ++k)
        lp.itens << qMakePair(f.pontos.at(k).poreoid, quint16(k + 1));
    c.layoutsPontos.insert(4500, lp);
    for (int i = 0; i < 3; ++i) {
        AreaYmr a;
        a.nome = QStringLiteral("Ymr %1").arg(i + 1);
        a.descricao = QStringLiteral("Pátio %1").arg(i + 1);
        a.lat1 = -23.5 - i * 0.1;
        a.lon1 = -46.7 - i * 0.1;
        a.lat2 = a.lat1 - 0.05;
        a.lon2 = a.lon1 + 0.05;
        a.login = QStringLiteral("operador");
        a.data = QStringLiteral("2024-03-10 08:00:00");
        a.regra = quint32(2 * i);
        a.classe = 1;
        c.areasYmr.insert(5000 + quint32(i), a);
    }
    Grupo gy;
    gy.nome = QStringLiteral("Grupo Ymr");
    gy.itens = {5000, 5001, 5999};   // 5999: no such area
    c.gruposYmr.insert(5500, gy);
    // Fifteen names: the fixed two, three blanks, then groups 6 to 15.
    c.configGruposYmr = QStringLiteral("ÁREA DE RISCO@|@CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)@|@@|@@|@@|@Entrada@|@"
                                       "Saída@|@@|@@|@@|@@|@@|@@|@@|@Pátio");
    Layout ly;
    ly.nome = QStringLiteral("Layout Ymr");
    ly.itens = {qMakePair(quint32(5000), quint16(1)), qMakePair(quint32(5001), quint16(2))};
    c.layoutsYmr.insert(5600, ly);
    // One id needs more than 16 bits: the client keeps the low ones.
    c.pontosEmbarcadosYmr = {qMakePair(quint32(7), QStringLiteral("Doca 7")),
                             qMakePair(quint32(70000), QStringLiteral("Doca 70000"))};
    for (int i = 0; i < 2; ++i) {
        Circular a;
        a.nome = QStringLiteral("Círculo %1").arg(i + 1);
        a.descricao = QStringLiteral("Raio em metros");
        a.latitude = QStringLiteral("-23.55%1").arg(i);
        a.longitude = QStringLiteral("-46.63%1").arg(i);
        a.raio = i ? QStringLiteral("150.5") : QStringLiteral("300");
        a.login = QStringLiteral("operador");
        a.data = QStringLiteral("2024-03-10 09:00");
        a.regra = quint32(i);
        a.classe = 2;
        c.circulares.insert(6000 + quint32(i), a);
    }
    c.layoutsRotograma = {{7000, QStringLiteral("Rotograma São Paulo")}, {7001, QStringLiteral("Serra")}};
    c.nomesGruposRotograma = {{7100, QStringLiteral("Trecho urbano")}, {7101, QStringLiteral("Descida")}};
    c.gruposRotograma = {{7100, {7000, 60, 40, 10, 1, 1, 50, 30, 2, 1, 0, 1}},
                         {7101, {7001, 80, 60, 5, 3, 1, 70, 50, 4, 1, 1, 0}}};
    c.mensagensRotograma = {{1, {'R', QStringLiteral("Entrando em trecho urbano")}},
                            {2, {'r', QStringLiteral("Saindo do trecho")}},
                            {3, {'C', QStringLiteral("Atenção à sinalização")}}};
    for (int i = 0; i < 2; ++i) {
        RotaEmbarcada r;
        r.nome = QByteArray("Rota embarcada \xe7", 16) + QByteArray::number(i + 1);
        r.tolerancia = 100 + quint32(i);
        r.reacao = quint8(i + 1);
        r.cliente = f.clientes.isEmpty() ? 1 : f.clientes.first().clioid;
        r.gerenciadora = 7;
        c.rotasEmbarcadas.insert(8000 + quint32(i), r);
    }
    return c;
}

Cadastros& ServicoTeste::cadastros()
{
    if (!m_cadastros) {
        m_cadastros = std::make_shared<Cadastros>(Cadastros::gerar(frota()));
        if (m_opcoes.pontosRotaLonga > 0) {
            // About 12.5 m a step, the heading drifting a little each step.
            Cadastros::Rota r;
            r.nome = QStringLiteral("Rota longa");
            r.raio = 100;
            r.login = m_opcoes.login;
            double lon = -49.2;
            double lat = -25.5;
            const double passo = 12.5 / 111000.0;
            for (int i = 0; i < m_opcoes.pontosRotaLonga; ++i) {
                const double rumo = 0.7 + 0.3 * std::sin(i / 500.0);
                lat += passo * std::cos(rumo);
                lon += passo * std::sin(rumo) / std::cos(lat * M_PI / 180.0);
                r.pontos << PontoRota{QString(), 0, lon, lat};
            }
            m_cadastros->rotas.insert(m_cadastros->novoId(), r);
        }
    }
    return *m_cadastros;
}

QList<Resposta> ServicoTeste::respostaCadastros(const Quadro& q)
{
    const Bloco& b = q.bloco;
    auto lista = [this, &q](const QList<Bloco>& elementos) {
        QVector<QByteArray> v;
        for (const Bloco& e : elementos)
            v << e.codificar();
        return QList<Resposta>{respostaEmArrays(q.codigo, v)};
    };
    const QList<Resposta> vazio = {Resposta::ack(Bloco())};

    int tipo = 0;
    quint8 familia = 0;
    if (familiaDe(q.codigo, &tipo, &familia)) {
        Cadastros& c = cadastros();
        switch (tipo) {
        case 0: {   // insert: condition, action
            Cadastros::Regra r;
            r.familia = familia;
            r.evento = b.lerTexto(0);
            r.acao = b.lerTexto(1);
            r.login = m_opcoes.login;
            const quint32 id = c.novoId();
            c.regras.insert(id, r);
            if (familia == 2)
                return {};   // answered as a plain acceptance
            return {Resposta::ack(Bloco().u32(id))};
        }
        case 1:
            c.regras.remove(b.lerU32(0));
            return familia == 2 ? QList<Resposta>{} : vazio;
        case 2: {
            auto it = c.regras.find(b.lerU32(0));
            if (it != c.regras.end()) {
                it->evento = b.lerTexto(1);
                it->acao = b.lerTexto(2);
            }
            return vazio;
        }
        case 3: {
            auto it = c.regras.find(b.lerU32(0));
            if (it != c.regras.end())
                it->veiculos = idsDoArray(b, 1);
            return familia == 2 ? QList<Resposta>{} : vazio;
        }
        case 4: {
            QList<Bloco> e;
            for (auto it = c.regras.cbegin(); it != c.regras.cend(); ++it)
                if (it->familia == familia)
                    e << Bloco().u32(it.key()).texto(it->evento).texto(it->acao).texto(it->login).texto(it->fuso);
            return lista(e);
        }
        default: {
            QList<Bloco> e;
            for (auto it = c.regras.cbegin(); it != c.regras.cend(); ++it)
                if (it->familia == familia)
                    for (quint32 v : it->veiculos)
                        e << Bloco().u32(it.key()).u32(v);
            return lista(e);
        }
        }
    }

    switch (q.codigo) {
    // Routes.
    case 23:
    case 110:
    case 268: {
        Cadastros& c = cadastros();
        Cadastros::Rota r;
        r.nome = b.lerTexto(0);
        r.raio = b.lerU32(1);
        r.login = m_opcoes.login;
        if (q.codigo == 268)
            lerPontosRota(q.anexo, &r.pontos);
        else
            for (const Bloco& e : b.lerArray(2).elementos)
                r.pontos << PontoRota{e.lerTexto(0), e.lerU32(1), e.lerReal(3), e.lerReal(2)};
        const quint32 id = c.novoId();
        c.rotas.insert(id, r);
        return {Resposta::ack(Bloco().u32(id))};
    }
    case 25:
        cadastros().rotas.remove(b.lerU32(0));
        return vazio;
    case 26: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        for (auto it = c.rotas.cbegin(); it != c.rotas.cend(); ++it)
            e << Bloco().u32(it.key()).texto(it->nome).u32(it->raio).u16(it->veiculos)
                     .u16(quint16(it->pontos.size())).texto(it->login);
        return lista(e);
    }
    case 27: {
        QList<Bloco> e;
        const Cadastros::Rota r = cadastros().rotas.value(b.lerU32(0));
        for (int i = 0; i < r.pontos.size(); ++i)
            e << Bloco().u16(quint16(i)).texto(r.pontos.at(i).texto).u32(r.pontos.at(i).numero)
                     .real(r.pontos.at(i).latitude).real(r.pontos.at(i).longitude);
        return lista(e);
    }
    // Polygon areas.
    case 32: {
        Cadastros& c = cadastros();
        Cadastros::Area a;
        a.nome = b.lerTexto(0);
        a.regra = b.lerU8(1);
        a.classe = b.lerU32(2);
        a.login = m_opcoes.login;
        a.data = textoHorario(agoraNoServico());
        lerVerticesArea(q.anexo, &a.vertices);
        const quint32 id = c.novoId();
        c.areas.insert(id, a);
        return {Resposta::ack(Bloco().u32(id))};
    }
    case 34:
        cadastros().areas.remove(b.lerU32(0));
        return vazio;
    case 36: {
        QByteArray bruto;
        for (const VerticeArea& v : cadastros().areas.value(b.lerU32(0)).vertices) {
            const double par[2] = {v.longitude, v.latitude};
            bruto.append(reinterpret_cast<const char*>(par), 16);
        }
        return {Resposta::bruto(quadroAck(36, q.ticket, Bloco().u32(quint32(bruto.size()))) + bruto)};
    }
    case 410: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        for (auto it = c.areas.cbegin(); it != c.areas.cend(); ++it)
            e << Bloco().u32(it.key()).texto(it->nome).u16(quint16(it->vertices.size())).texto(it->login)
                     .texto(it->data).u32(it->regra).u32(it->classe);
        return lista(e);
    }
    // Reference points: kept in the fleet, whose list answer is rebuilt after a change.
    case 38:
    case 39: {
        const int d = q.codigo == 39 ? 1 : 0;
        PontoReferenciaFrota p;
        p.poreoid = q.codigo == 39 ? b.lerU32(0) : cadastros().novoId();
        p.porenome = b.lerTexto(quint8(d));
        p.poredescricao = b.lerTexto(quint8(d + 1));
        p.porelatitude1 = b.lerReal(quint8(d + 2));
        p.porelongitude1 = b.lerReal(quint8(d + 3));
        p.porelatitude2 = b.lerReal(quint8(d + 4));
        p.porelongitude2 = b.lerReal(quint8(d + 5));
        p.poreacao = b.lerTexto(quint8(d + 6));
        p.porelogin = m_opcoes.login;
        frota();
        bool trocado = false;
        for (PontoReferenciaFrota& x : m_frota.pontos)
            if (x.poreoid == p.poreoid) {
                x = p;
                trocado = true;
            }
        if (!trocado)
            m_frota.pontos.append(p);
        m_respostasGuardadas.remove(41);
        return q.codigo == 38 ? QList<Resposta>{Resposta::ack(Bloco().u32(p.poreoid))} : vazio;
    }
    case 40: {
        frota();
        const quint32 id = b.lerU32(0);
        for (int i = m_frota.pontos.size() - 1; i >= 0; --i)
            if (m_frota.pontos.at(i).poreoid == id)
                m_frota.pontos.remove(i);
        m_respostasGuardadas.remove(41);
        return vazio;
    }
    case 112: {
        for (const PontoReferenciaFrota& p : frota().pontos)
            if (p.poreoid == b.lerU32(0))
                return {Resposta::ack(Bloco().texto(p.porenome))};
        return {Resposta::ack(Bloco())};
    }
    // Point groups and their layouts.
    case 44:
    case 111: {
        Cadastros& c = cadastros();
        quint32 id = b.lerU32(0);
        if (!id)
            id = c.novoId();
        Cadastros::Grupo& g = c.gruposPontos[id];
        g.nome = b.lerTexto(1);
        g.alvo = q.codigo == 111 ? b.lerU8(2) : 0;
        lerIds(q.anexo, &g.itens);
        return {Resposta::ack(Bloco().u32(id))};
    }
    case 45:
        cadastros().gruposPontos.remove(b.lerU32(0));
        return vazio;
    case 46: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        for (auto it = c.gruposPontos.cbegin(); it != c.gruposPontos.cend(); ++it)
            e << Bloco().u32(it.key()).texto(it->nome).u32(quint32(it->itens.size())).texto(QString()).u8(it->alvo);
        return lista(e);
    }
    case 47: {
        QList<Bloco> e;
        const QVector<quint32> itens = cadastros().gruposPontos.value(b.lerU32(0)).itens;
        for (const PontoReferenciaFrota& p : frota().pontos)
            if (itens.contains(p.poreoid))
                e << Bloco().u32(p.poreoid).texto(p.porenome).texto(p.poredescricao).texto(p.poreacao);
        return lista(e);
    }
    case 182:
        return {Resposta::ack(Bloco().texto(cadastros().configGruposPontos))};
    case 183:
        cadastros().configGruposPontos = b.lerTexto(0);
        return vazio;
    case 226:
        return {Resposta::ack(Bloco().texto(cadastros().configGruposYmr))};
    case 227:
        cadastros().configGruposYmr = b.lerTexto(0);
        return vazio;
    case 184:
    case 228: {
        QList<Bloco> e;
        const QMap<quint32, Cadastros::Layout>& m = q.codigo == 184 ? cadastros().layoutsPontos : cadastros().layoutsYmr;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            e << (q.codigo == 184 ? Bloco().u32(it.key()).texto(it->nome) : Bloco().texto(it->nome).u32(it.key()));
        return lista(e);
    }
    case 185:
    case 231: {
        Cadastros& c = cadastros();
        quint32 id = b.lerU32(0);
        if (!id)
            id = c.novoId();
        Cadastros::Layout& l = (q.codigo == 185 ? c.layoutsPontos : c.layoutsYmr)[id];
        l.nome = b.lerTexto(1);
        l.itens.clear();
        for (const Bloco& e : b.lerArray(2).elementos)
            l.itens << qMakePair(e.lerU32(0), quint16(e.lerU32(1)));
        return vazio;
    }
    case 189:
        cadastros().layoutsPontos.remove(b.lerU32(0));
        return vazio;
    case 230:
        cadastros().layoutsYmr.remove(b.lerU32(0));
        return vazio;
    case 186:
    case 229: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        const Cadastros::Layout l = (q.codigo == 186 ? c.layoutsPontos : c.layoutsYmr).value(b.lerU32(0));
        for (const auto& item : l.itens) {
            QString nome;
            if (q.codigo == 229)
                nome = c.areasYmr.value(item.first).nome;
            else
                for (const PontoReferenciaFrota& p : frota().pontos)
                    if (p.poreoid == item.first)
                        nome = p.porenome;
            e << Bloco().u32(item.first).texto(nome).u16(item.second);
        }
        return lista(e);
    }
    case 218: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        if (!c.layoutsPontos.isEmpty() && b.lerU32(0) % 2) {
            const auto it = c.layoutsPontos.cbegin();
            for (auto g = c.gruposPontos.cbegin(); g != c.gruposPontos.cend(); ++g)
                e << Bloco().u32(it.key()).texto(it->nome).u32(g.key()).texto(g->nome).texto(it->nome);
        }
        return lista(e);
    }
    case 235:
    case 236:
        return {Resposta::ack(Bloco().texto(q.codigo == 235 ? QStringLiteral("Grupo enviado aos veículos.")
                                                             : QStringLiteral("Grupo removido dos veículos.")))};
    // Ymr areas and groups.
    case 190: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        for (auto it = c.areasYmr.cbegin(); it != c.areasYmr.cend(); ++it)
            e << Bloco().u32(it.key()).texto(it->nome).texto(it->descricao).real(it->lat1).real(it->lon1)
                     .real(it->lat2).real(it->lon2).texto(it->login).texto(it->data).u32(it->regra).u32(it->classe);
        return lista(e);
    }
    case 191: {
        Cadastros& c = cadastros();
        quint32 id = b.lerU32(0);
        if (!id)
            id = c.novoId();
        Cadastros::AreaYmr& a = c.areasYmr[id];
        a.nome = b.lerTexto(1);
        a.descricao = b.lerTexto(2);
        a.lat1 = b.lerReal(3);
        a.lon1 = b.lerReal(4);
        a.lat2 = b.lerReal(5);
        a.lon2 = b.lerReal(6);
        a.regra = b.lerU8(7);
        a.classe = b.lerU32(8);
        a.login = m_opcoes.login;
        a.data = textoHorario(agoraNoServico());
        return {Resposta::ack(Bloco().u32(id).u8(1))};
    }
    case 192:
        cadastros().areasYmr.remove(b.lerU32(0));
        return vazio;
    case 193: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        for (auto it = c.gruposYmr.cbegin(); it != c.gruposYmr.cend(); ++it)
            e << Bloco().u32(it.key()).texto(it->nome).u32(quint32(it->itens.size())).texto(QString());
        return lista(e);
    }
    case 194: {
        Cadastros& c = cadastros();
        quint32 id = b.lerU32(0);
        if (!id)
            id = c.novoId();
        Cadastros::Grupo& g = c.gruposYmr[id];
        g.nome = b.lerTexto(1);
        g.itens = idsDoArray(b, 2);
        return {Resposta::ack(Bloco().u32(id))};
    }
    case 195: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        for (quint32 a : c.gruposYmr.value(b.lerU32(0)).itens)
            e << Bloco().u32(a).texto(c.areasYmr.value(a).nome).texto(c.areasYmr.value(a).descricao);
        return lista(e);
    }
    case 196:
        cadastros().gruposYmr.remove(b.lerU32(0));
        return vazio;
    case 219: {
        QList<Bloco> e;
        for (const auto& p : cadastros().pontosEmbarcadosYmr)
            e << Bloco().u32(p.first).texto(p.second);
        return lista(e);
    }
    case 221:
        return vazio;
    // Circular areas and the web-map pages.
    case 411: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        for (auto it = c.circulares.cbegin(); it != c.circulares.cend(); ++it)
            e << Bloco().u32(it.key()).texto(it->nome).texto(it->descricao).texto(it->latitude).texto(it->longitude)
                     .texto(it->raio).texto(it->login).texto(it->data).u32(it->regra).u32(it->classe);
        return lista(e);
    }
    case 417: {
        Cadastros& c = cadastros();
        quint32 id = b.lerU32(0);
        if (!id)
            id = c.novoId();
        Cadastros::Circular& a = c.circulares[id];
        a.nome = b.lerTexto(1);
        a.descricao = b.lerTexto(2);
        a.latitude = QString::number(b.lerReal(3), 'f', 6);
        a.longitude = QString::number(b.lerReal(4), 'f', 6);
        a.raio = QString::number(b.lerU32(5));
        a.regra = b.lerU8(6);
        a.classe = b.lerU32(7);
        a.login = m_opcoes.login;
        a.data = textoHorario(agoraNoServico());
        return vazio;
    }
    case 412:
        cadastros().circulares.remove(b.lerU32(0));
        return vazio;
    case 413:
    case 455: {
        // The key opens the page; fixed by the seed, never logged.
        const QByteArray base = "qandu-testservice-mapa-" + QByteArray::number(m_opcoes.semente);
        const QString chave = QString::fromLatin1(QCryptographicHash::hash(base, QCryptographicHash::Sha1).toHex());
        const QString pagina = q.codigo == 413 ? QStringLiteral("areas") : QStringLiteral("setas");
        return {Resposta::ack(Bloco().u32(4242).texto(chave).texto(
            QStringLiteral("http://127.0.0.1:%1/%2").arg(porta()).arg(pagina)))};
    }
    case 457:
        return {Resposta::ack(Bloco().u32(0).u32(cadastros().areaMinima))};
    // Spoken route guidance.
    case 394:
    case 459: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        for (auto it = c.layoutsRotograma.cbegin(); it != c.layoutsRotograma.cend(); ++it)
            e << Bloco().u32(it.key()).textoUtf8(it.value());
        return lista(e);
    }
    case 397: {
        Cadastros& c = cadastros();
        quint32 id = b.lerU32(0);
        if (!id)
            id = c.novoId();
        c.layoutsRotograma[id] = b.lerTexto(1);
        return {Resposta::ack(Bloco().u32(id).textoUtf8(c.layoutsRotograma.value(id)))};
    }
    case 395:
    case 378:
    case 379: {
        Cadastros& c = cadastros();
        QList<quint32> ids = c.gruposRotograma.keys();
        if (q.codigo != 395) {
            quint32 id = b.lerU32(0);
            if (!id)
                id = c.novoId();
            QVector<quint32> valores(12, 0);
            valores[0] = b.lerU32(1);
            c.gruposRotograma[id] = valores;
            c.nomesGruposRotograma[id] = b.lerTexto(2);
            ids = {id};
        }
        QList<Bloco> e;
        for (quint32 id : ids) {
            const QVector<quint32> v = c.gruposRotograma.value(id);
            Bloco g = Bloco().u32(id).u32(v.value(0)).textoUtf8(c.nomesGruposRotograma.value(id));
            for (int k = 1; k < 12; ++k)
                g.u32(v.value(k));
            e << g;
        }
        return lista(e);
    }
    case 414: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        if (!c.areas.isEmpty())
            e << Bloco().u32(7100).u32(c.areas.firstKey()).u8('A').texto("AREA");
        if (!c.circulares.isEmpty())
            e << Bloco().u32(7100).u32(c.circulares.firstKey()).u8('A').texto("CIRCULAR");
        if (!frota().pontos.isEmpty())
            e << Bloco().u32(7101).u32(frota().pontos.first().poreoid).u8('P').texto(QString());
        return lista(e);
    }
    case 399: {
        QList<Bloco> e;
        for (const auto& m : cadastros().mensagensRotograma)
            e << Bloco().u32(m.first).u8(quint8(m.second.first)).texto(m.second.second);
        return lista(e);
    }
    case 446:
        return lista({Bloco().u32(10001).texto("A").texto(QStringLiteral("Curva")).texto(QStringLiteral("Curva perigosa à frente")),
                      Bloco().u32(10002).texto("A").texto(QStringLiteral("Escola")).texto(QStringLiteral("Reduza a velocidade"))});
    case 452:
        return lista({Bloco().u32(b.lerU32(0)).texto("E").u32(1).real(90.5).u32(60).u32(40).u32(10).u32(10001).u32(0)
                          .u8(0).real(-23.5).real(-46.6).real(-23.51).real(-46.61),
                      Bloco().u32(b.lerU32(0)).texto("S").u32(2).real(270.0).u32(80).u32(60).u32(0).u32(0).u32(0)
                          .u8(1).real(-23.52).real(-46.62).real(-23.53).real(-46.63)});
    case 454: {
        QList<Bloco> e;
        for (const VeiculoFrota& v : frota().veiculos.mid(0, 2))
            e << Bloco().u32(v.veioid).textoUtf8(v.veiplaca).textoUtf8(QStringLiteral("Embarcado às 10:00"))
                     .u32(b.lerU32(0)).u32(1).u32(0).u32(0);
        return lista(e);
    }
    // Embedded routes: the results are the service's own values (1 done).
    case 460: {
        QList<Bloco> e;
        const Cadastros& c = cadastros();
        for (auto it = c.rotasEmbarcadas.cbegin(); it != c.rotasEmbarcadas.cend(); ++it)
            e << Bloco().u32(it.key()).bytes(it->nome).u32(it->tolerancia).u8(it->reacao).u8(it->disponivel)
                     .u32(it->gerenciadora).u32(it->cliente);
        return lista(e);
    }
    case 461:
        return lista({Bloco().u32(cadastros().rotasEmbarcadas.remove(b.lerU32(0)) ? 1 : 0)});
    case 462: {
        Cadastros& c = cadastros();
        quint32 id = b.lerU32(0);
        if (!id)
            id = c.novoId();
        Cadastros::RotaEmbarcada& r = c.rotasEmbarcadas[id];
        r.nome = b.valor(1);
        r.tolerancia = b.lerU32(2);
        r.reacao = b.lerU8(3);
        r.disponivel = b.lerU8(4);
        return lista({Bloco().u32(1)});
    }
    case 463:
    case 464: {
        QList<quint32> veiculos;
        for (const Bloco& e : b.lerArray(1).elementos)
            veiculos << e.lerU32(0);
        Cadastros& c = cadastros();
        (q.codigo == 463 ? c.embarquesRota : c.desembarquesRota) << qMakePair(b.lerU32(0), veiculos);
        return lista({Bloco().u32(1)});
    }
    default:
        return {};
    }
}

} // namespace testservice
