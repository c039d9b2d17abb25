// Answers of the keypad layouts, Kx71 macros and sequences, Wrp8 keyboards and
// embedded actions, from registers generated per seed (teclados.h).
#include <QRegularExpression>

#include <algorithm>

#include "frota.h"
#include "sorteio.h"
#include "teclados.h"
#include "testservice.h"

namespace testservice {

namespace {

const char* const LOGINS[] = {"operador", "central", "supervisor"};
const char* const PALAVRAS[] = {"Saída", "Chegada", "Parada", "Almoço", "Manutenção", "Carga", "Descarga", "Pernoite"};

QString palavra(Sorteio& s)
{
    return QString::fromUtf8(s.um(PALAVRAS));
}

// Texts each ended by a zero byte, Latin-1.
QByteArray listaTextos(const QStringList& textos)
{
    QByteArray b;
    for (const QString& t : textos)
        b += t.toLatin1() + '\0';
    return b;
}

template <typename T, typename Id>
int indicePor(const QVector<T>& v, quint32 id, Id campo)
{
    for (int i = 0; i < v.size(); ++i)
        if (v.at(i).*campo == id)
            return i;
    return -1;
}

template <typename T, typename Id>
bool remover(QVector<T>& v, quint32 id, Id campo)
{
    const int i = indicePor(v, id, campo);
    if (i >= 0)
        v.remove(i);
    return i >= 0;
}

// Inserts or replaces by id; id 0 takes a new one. The id used.
template <typename T, typename Id>
quint32 gravar(QVector<T>& v, T registro, Id campo, CadastrosTeclado& c)
{
    if (registro.*campo == 0)
        registro.*campo = c.novoId();
    const int i = indicePor(v, registro.*campo, campo);
    if (i >= 0)
        v[i] = registro;
    else
        v.append(registro);
    return registro.*campo;
}

QList<quint32> numerosDe(const QString& texto)
{
    QList<quint32> r;
    for (const QString& p : texto.split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts))
        r << p.toUInt();
    return r;
}

QString textoTeclasWrp8(const LayoutWrp8& l, bool comLayout)
{
    QStringList linhas;
    if (!comLayout)
        linhas << l.nome;
    for (const TeclaWrp8& t : l.teclas) {
        QString linha = QStringLiteral("%1 %2 %3").arg(t.tecla).arg(t.macro).arg(t.texto);
        linhas << (comLayout ? QString::number(l.oid) + QLatin1Char(' ') + linha : linha);
    }
    return linhas.join(QStringLiteral("\r\n"));
}

Bloco blocoMacro(const MacroKx71& m, bool comTipo)
{
    Bloco b;
    b.u32(m.mtkxoid).texto(m.nome).texto(m.conteudo).texto(m.macro);
    if (comTipo)
        b.u32(m.tmttoid).u32(m.sqmoid);
    return b.u8(m.inicial);
}

Bloco blocoMenu(const MenuKx71& m)
{
    return Bloco().u32(m.macro).texto(m.nome).u8(m.pos).u32(m.prox).u16(m.atalho).u8(m.tipo).u32(m.proxDefault).u8(m.enviar);
}

Bloco blocoAcaoQb900(quint32 laemoid, const AcaoQb900& a)
{
    Bloco b;
    if (laemoid)
        b.u32(laemoid);
    return b.u32(a.aemoid).texto(a.nome).u8(0).texto(a.condicao).texto(a.acao).u16(a.tempo);
}

} // namespace

EquipamentoTeclado equipamentoTeclado(const VeiculoFrota& v)
{
    if (v.veiserial0 == 235)
        return EquipamentoTeclado::Kx61;
    if (v.veiEquipModelo == 1 || v.veiEquipModelo == 8 || v.veiEquipModelo == 13 || v.veiEquipModelo == 22)
        return EquipamentoTeclado::Kx71;
    switch (v.veioid % 5) {
    case 1:
        return EquipamentoTeclado::Avl;
    case 2:
        return EquipamentoTeclado::Zolb;
    case 3:
        return EquipamentoTeclado::Wrp8;
    case 4:
        return EquipamentoTeclado::Qb900;
    default:
        return EquipamentoTeclado::Nenhum;
    }
}

CadastrosTeclado CadastrosTeclado::gerar(const Frota& frota)
{
    CadastrosTeclado c;
    c.semente = frota.parametros.semente;
    c.veiculos = frota.veiculos.size();
    c.proximoId = 1000;
    Sorteio s = Sorteio::derivado(c.semente, 21);

    for (int i = 0; i < 3; ++i) {
        LayoutKx61 l;
        l.lateoid = c.novoId();
        l.latenome = QStringLiteral("Layout Kx61 %1").arg(i + 1);
        for (int t = 0; t < 35; ++t)
            l.textos << (t < 15 ? QStringLiteral("Mensagem %1 %2").arg(t + 1).arg(palavra(s))
                                : t < 30 ? QStringLiteral("DEF%1").arg(t - 14) : QStringLiteral("Pré %1").arg(t - 29));
        c.kx61 << l;
    }
    for (int i = 0; i < 3; ++i) {
        LayoutZolb l;
        l.oid = c.novoId();
        l.nome = QStringLiteral("Zolb %1").arg(i + 1);
        l.login = QString::fromLatin1(s.um(LOGINS));
        for (int b = 1; b <= 4; ++b)
            l.configuracao += QStringLiteral("{FFMM%1:%2:%3}").arg(b, 2, 10, QLatin1Char('0')).arg(palavra(s)).arg(b);
        c.zolb << l;
    }
    for (int i = 0; i < 2; ++i) {
        LayoutAvl l;
        l.oid = c.novoId();
        l.nome = QStringLiteral("AVL %1").arg(i + 1);
        l.login = QString::fromLatin1(s.um(LOGINS));
        const int n = 64 + int(s.ate(8));
        for (int t = 0; t < n; ++t)
            l.textos << QStringLiteral("Macro %1 %2").arg(t + 1).arg(palavra(s));
        c.avl << l;
    }
    for (int i = 0; i < 2; ++i) {
        SequenciaKx71 q;
        q.sqmoid = c.novoId();
        q.nome = QStringLiteral("Sequência %1").arg(i + 1);
        q.descricao = QStringLiteral("Sequência de entrega %1").arg(i + 1);
        c.sequencias << q;
    }
    for (int i = 0; i < 5; ++i) {
        MacroKx71 m;
        m.mtkxoid = c.novoId();
        m.nome = QStringLiteral("Macro %1").arg(palavra(s));
        m.conteudo = QStringLiteral("Conteúdo %1").arg(i + 1);
        m.macro = QStringLiteral("#M%1").arg(i + 1);
        m.inicial = i == 0 ? 1 : 0;
        m.tmttoid = i % 2 ? quint32(i) : 0;
        m.sqmoid = i < 2 ? c.sequencias.at(i).sqmoid : 0;
        for (int k = 0, n = 1 + int(s.ate(3)); k < n; ++k)
            m.campos << CampoKx71{c.novoId(), quint16(300 + k), quint8(k % 3), quint16(10 * (k + 1)), quint8(k % 2)};
        c.macros << m;
    }
    for (int i = 0; i < 2; ++i) {
        LayoutKx71 l;
        l.ltkxoid = c.novoId();
        l.nome = QStringLiteral("Kx71 %1").arg(i + 1);
        l.travado = quint8(i % 2);
        for (int k = 0; k < 4; ++k) {
            const MacroKx71& m = c.macros.at((i + k) % c.macros.size());
            const MacroKx71& prox = c.macros.at((i + k + 1) % c.macros.size());
            l.menus << MenuKx71{m.mtkxoid, m.nome, quint8(k + 1), prox.mtkxoid, quint16(k ? 10 + k : 0),
                                quint8(k % 3 == 2 ? 1 : 0), c.macros.at(0).mtkxoid, quint8(k % 2)};
        }
        c.kx71 << l;
    }
    for (int i = 0; i < 2; ++i) {
        LayoutWrp8 l;
        l.oid = c.novoId();
        l.nome = QStringLiteral("Teclado^Wrp8^%1").arg(i + 1);
        l.login = QString::fromLatin1(s.um(LOGINS));
        // Keys 1 to 5 and macros 1 to 4, as the register lays them out.
        for (int k = 1; k <= 4; ++k)
            l.teclas << TeclaWrp8{quint32(k + i), quint32(1 + (k - 1 + i) % 4),
                                  QStringLiteral("Texto^%1^%2").arg(palavra(s)).arg(k)};
        c.wrp8 << l;
    }
    for (int i = 0; i < 2; ++i) {
        AcaoGenerica a;
        a.acemoid = c.novoId();
        a.nome = QStringLiteral("Ação %1").arg(palavra(s));
        a.login = QString::fromLatin1(s.um(LOGINS));
        for (int b = 0; b < 4; ++b) {
            a.tempo[size_t(b)] = quint8(s.ate(60));
            // Items of three fields: a sensor of the fleet and an output, or an untouched block.
            a.condicao[size_t(b)] = b < 2 ? QStringLiteral("%1 E 1").arg(1 + b) : QString();
            a.acao[size_t(b)] = b < 2 ? QStringLiteral("%1 O 1").arg(21 + b) : QStringLiteral(" E 0");
        }
        c.acoes << a;
    }
    for (int i = 0; i < 4; ++i)
        c.acoesQb900 << AcaoQb900{c.novoId(), QStringLiteral("Qb900 %1").arg(palavra(s)), quint16(30 * (i + 1)),
                                  QStringLiteral("IGN=%1").arg(i % 2), QStringLiteral("SAIDA%1").arg(i + 1)};
    for (int i = 0; i < 2; ++i) {
        LayoutQb900 l;
        l.laemoid = c.novoId();
        l.nome = QStringLiteral("Layout Qb900 %1").arg(i + 1);
        l.acoes << c.acoesQb900.at(i).aemoid << c.acoesQb900.at(i + 2).aemoid;
        c.layoutsQb900 << l;
    }
    for (int i = 0; i < 6; ++i) {
        c.mensagensKx61 << QStringLiteral("Kx61 %1").arg(palavra(s));
        c.mensagensZolb << QStringLiteral("Zolb %1").arg(palavra(s));
        c.mensagensKx71 << QStringLiteral("Kx71 %1").arg(palavra(s));
    }

    for (int i = 0; i < frota.veiculos.size(); ++i) {
        const quint32 v = frota.veiculos.at(i).veioid;
        switch (equipamentoTeclado(frota.veiculos.at(i))) {
        case EquipamentoTeclado::Kx61:
            c.embarcadoKx61.insert(v, c.kx61.at(i % c.kx61.size()).lateoid);
            break;
        case EquipamentoTeclado::Kx71:
            c.embarcadoKx71.insert(v, c.kx71.at(i % c.kx71.size()).ltkxoid);
            c.sequencias[i % c.sequencias.size()].veiculos << v;
            break;
        case EquipamentoTeclado::Avl:
            c.embarcadoAvl.insert(v, c.avl.at(i % c.avl.size()).oid);
            c.embarcadoAcao.insert(v, c.acoes.at(i % c.acoes.size()).acemoid);
            break;
        case EquipamentoTeclado::Zolb:
            c.embarcadoZolb.insert(v, c.zolb.at(i % c.zolb.size()).oid);
            break;
        case EquipamentoTeclado::Wrp8:
            c.embarcadoWrp8.insert(v, c.wrp8.at(i % c.wrp8.size()).oid);
            break;
        case EquipamentoTeclado::Qb900:
            c.embarcadoQb900.insert(v, c.layoutsQb900.at(i % c.layoutsQb900.size()).laemoid);
            break;
        case EquipamentoTeclado::Nenhum:
            break;
        }
    }
    semearLayoutsZolb(c);
    return c;
}

CadastrosTeclado& ServicoTeste::teclados()
{
    const Frota& f = frota();
    if (!m_teclados || m_teclados->semente != f.parametros.semente || m_teclados->veiculos != f.veiculos.size())
        m_teclados.reset(new CadastrosTeclado(CadastrosTeclado::gerar(f)));
    return *m_teclados;
}

QList<Resposta> ServicoTeste::respostaTeclados(const Quadro& q)
{
    CadastrosTeclado& c = teclados();
    const Bloco& p = q.bloco;
    const quint32 id = p.lerU32(0);
    auto arrays = [this, &q](const QList<Bloco>& elementos) { return respostaEmArrays(q.codigo, elementos); };
    auto bruto = [&q](const Bloco& bloco, const QByteArray& depois) {
        return QList<Resposta>{Resposta::bruto(quadroAck(q.codigo, q.ticket, bloco) + depois)};
    };
    auto novoId = [](quint32 oid) { return QList<Resposta>{Resposta::ack(Bloco().u32(oid))}; };
    const QList<Resposta> aceito{Resposta::ack(Bloco())};
    const QList<Resposta> naoEncontrado{Resposta::nack(QStringLiteral("Registro não encontrado."))};
    // Embarked on a vehicle: the vehicle id at index 0 and, to embark, the register at index 1.
    auto embarcar = [&](QHash<quint32, quint32>& onde) {
        onde.insert(id, p.lerU32(1));
        return aceito;
    };
    auto desembarcar = [&](QHash<quint32, quint32>& onde) {
        onde.remove(id);
        return aceito;
    };

    switch (q.codigo) {
    // ---- Kx61
    case 52: {
        LayoutKx61 l;
        l.lateoid = id;
        l.latenome = p.lerTexto(1);
        for (int i = 0; i < 35; ++i)
            l.textos << p.lerTexto(quint8(2 + i));
        return novoId(gravar(c.kx61, l, &LayoutKx61::lateoid, c));
    }
    case 53:
        remover(c.kx61, id, &LayoutKx61::lateoid);
        return aceito;
    case 54: {
        QList<Bloco> e;
        for (const LayoutKx61& l : c.kx61)
            e << Bloco().u32(l.lateoid).texto(l.latenome);
        return arrays(e);
    }
    case 55: {
        const int i = indicePor(c.kx61, id, &LayoutKx61::lateoid);
        if (i < 0)
            return naoEncontrado;
        const QByteArray t = listaTextos(c.kx61.at(i).textos);
        return bruto(Bloco().texto(c.kx61.at(i).latenome).u32(quint32(t.size())), t);
    }
    case 56:
        return embarcar(c.embarcadoKx61);
    case 79:
    case 113:
    case 153: {
        const QByteArray t =
            listaTextos(q.codigo == 79 ? c.mensagensKx61 : q.codigo == 113 ? c.mensagensZolb : c.mensagensKx71);
        return bruto(Bloco().u32(quint32(t.size())), t);
    }

    // ---- Zolb
    case 97:
        return novoId(gravar(c.zolb, LayoutZolb{id, p.lerTexto(1), QStringLiteral("teste"), p.lerTexto(2)},
                             &LayoutZolb::oid, c));
    case 98:
        remover(c.zolb, id, &LayoutZolb::oid);
        return aceito;
    case 99: {
        QList<Bloco> e;
        for (const LayoutZolb& l : c.zolb)
            e << Bloco().u32(l.oid).texto(l.nome).texto(l.login);
        return arrays(e);
    }
    case 100: {
        const int i = indicePor(c.zolb, id, &LayoutZolb::oid);
        return i < 0 ? naoEncontrado : QList<Resposta>{Resposta::ack(Bloco().texto(c.zolb.at(i).configuracao))};
    }
    case 101:
        return embarcar(c.embarcadoZolb);
    case 103: {
        const int i = indicePor(c.zolb, c.embarcadoZolb.value(id), &LayoutZolb::oid);
        if (i < 0)
            return {Resposta::ack(Bloco().u32(0).texto(QString()).texto(QString()))};
        const LayoutZolb& l = c.zolb.at(i);
        return {Resposta::ack(Bloco().u32(l.oid).texto(l.nome).texto(l.configuracao))};
    }
    case 104:
        return desembarcar(c.embarcadoZolb);

    // ---- AVL
    case 115: {
        LayoutAvl l{id, p.lerTexto(1), QStringLiteral("teste"), {}};
        for (const Bloco& b : p.lerArray(2).elementos)
            l.textos << b.lerTexto(0);
        return novoId(gravar(c.avl, l, &LayoutAvl::oid, c));
    }
    case 116:
        remover(c.avl, id, &LayoutAvl::oid);
        return aceito;
    case 117: {
        QList<Bloco> e;
        for (const LayoutAvl& l : c.avl)
            e << Bloco().u32(l.oid).texto(l.nome).texto(l.login);
        return arrays(e);
    }
    case 118:
    case 121: {
        const int i = indicePor(c.avl, q.codigo == 118 ? id : c.embarcadoAvl.value(id), &LayoutAvl::oid);
        if (i < 0)
            return q.codigo == 118 ? naoEncontrado : QList<Resposta>{Resposta::ack(Bloco().u32(0))};
        const QByteArray t = listaTextos(c.avl.at(i).textos);
        return bruto(Bloco().u32(c.avl.at(i).oid).texto(c.avl.at(i).nome).u32(quint32(t.size())), t);
    }
    case 119:
        return embarcar(c.embarcadoAvl);
    case 120:
        return desembarcar(c.embarcadoAvl);

    // ---- Kx71 macros and layouts
    case 132: {
        MacroKx71 m;
        m.mtkxoid = id;
        m.nome = p.lerTexto(1);
        m.conteudo = p.lerTexto(2);
        m.macro = p.lerTexto(3);
        for (const Bloco& b : p.lerArray(4).elementos)
            m.campos << CampoKx71{c.novoId(), b.lerU16(0), b.lerU8(1), b.lerU16(2), b.lerU8(3)};
        return novoId(gravar(c.macros, m, &MacroKx71::mtkxoid, c));
    }
    case 133:
        remover(c.macros, id, &MacroKx71::mtkxoid);
        return aceito;
    case 135: {
        const int i = indicePor(c.macros, id, &MacroKx71::mtkxoid);
        QList<Bloco> e;
        if (i >= 0)
            for (const CampoKx71& k : c.macros.at(i).campos)
                e << Bloco().u32(k.dtkxoid).u16(k.tipo).u8(k.funcao).u16(k.coluna).u8(k.obrigatorio);
        return arrays(e);
    }
    case 363: {
        QList<Bloco> e;
        for (const MacroKx71& m : c.macros)
            e << blocoMacro(m, true);
        Bloco b;
        if (!montarRespostaEmArrays(e, &b))
            return {};
        const QByteArray corpo = b.codificar();
        QByteArray contagem(4, '\0');
        contagem[0] = char(corpo.at(0));
        return {Resposta::bruto(cabecalho('A', q.codigo, q.ticket) + contagem + corpo.mid(1))};
    }
    case 165: {
        // The macro asked for, when the vehicle has a Kx71 layout; none otherwise.
        const int i = indicePor(c.macros, id, &MacroKx71::mtkxoid);
        if (!c.embarcadoKx71.contains(p.lerU32(1)) || i < 0)
            return arrays({});
        return arrays({blocoMacro(c.macros.at(i), false)});
    }
    case 136: {
        LayoutKx71 l;
        l.ltkxoid = id;
        l.nome = p.lerTexto(1);
        for (const Bloco& b : p.lerArray(2).elementos)
            l.menus << MenuKx71{b.lerU32(0), b.lerTexto(1), b.lerU8(2), b.lerU32(3),
                                b.lerU16(4), b.lerU8(5), b.lerU32(6), b.lerU8(7)};
        const int i = indicePor(c.kx71, id, &LayoutKx71::ltkxoid);
        if (i >= 0)
            l.travado = c.kx71.at(i).travado;
        return novoId(gravar(c.kx71, l, &LayoutKx71::ltkxoid, c));
    }
    case 137:
        remover(c.kx71, id, &LayoutKx71::ltkxoid);
        return aceito;
    case 138: {
        QList<Bloco> e;
        for (const LayoutKx71& l : c.kx71)
            e << Bloco().u32(l.ltkxoid).texto(l.nome).u8(l.travado);
        return arrays(e);
    }
    case 139: {
        const int i = indicePor(c.kx71, id, &LayoutKx71::ltkxoid);
        QList<Bloco> e;
        if (i >= 0)
            for (const MenuKx71& m : c.kx71.at(i).menus)
                e << blocoMenu(m);
        return arrays(e);
    }
    case 140:
        return embarcar(c.embarcadoKx71);
    case 141:
        return desembarcar(c.embarcadoKx71);
    case 142: {
        const int i = indicePor(c.kx71, c.embarcadoKx71.value(id), &LayoutKx71::ltkxoid);
        if (i < 0)
            return arrays({});
        QList<Bloco> e{Bloco().u8('E').texto(QStringLiteral("2024-03-10 12:00:00"))};
        for (const MenuKx71& m : c.kx71.at(i).menus) {
            Bloco b;
            b.texto(c.kx71.at(i).nome);
            const Bloco menu = blocoMenu(m);
            for (const Parametro& x : menu.parametros())
                b.bytes(x.valor);
            e << b.texto(QStringLiteral("Entrada %1").arg(m.pos));
        }
        return arrays(e);
    }
    case 458: {
        const int i = indicePor(c.kx71, id, &LayoutKx71::ltkxoid);
        if (i >= 0)
            c.kx71[i].travado = p.lerU8(1);
        return aceito;
    }

    // ---- Sequences
    case 220: {
        SequenciaKx71 s;
        s.nome = QStringLiteral("Sequência enviada %1").arg(q.ticket);
        s.descricao = QStringLiteral("%1 bytes").arg(q.anexo.size());
        for (const Bloco& b : p.lerArray(1).elementos)
            s.veiculos << b.lerU32(0);
        gravar(c.sequencias, s, &SequenciaKx71::sqmoid, c);
        return aceito;
    }
    case 261: {
        QList<Bloco> e;
        for (const SequenciaKx71& s : c.sequencias)
            e << Bloco().u32(s.sqmoid).texto(s.nome);
        return arrays(e);
    }
    case 262: {
        const int i = indicePor(c.sequencias, id, &SequenciaKx71::sqmoid);
        if (i < 0)
            return naoEncontrado;
        QStringList ids;
        for (quint32 v : c.sequencias.at(i).veiculos)
            ids << QString::number(v);
        const QByteArray t = listaTextos(ids);
        return bruto(Bloco().u32(id).texto(c.sequencias.at(i).descricao).u32(quint32(t.size())), t);
    }
    case 263:
        remover(c.sequencias, id, &SequenciaKx71::sqmoid);
        return aceito;
    case 264:
    case 265: {
        const ArrayBloco a = p.lerArray(q.codigo == 264 ? 1 : 0);
        for (SequenciaKx71& s : c.sequencias)
            for (const Bloco& b : a.elementos) {
                s.veiculos.removeAll(b.lerU32(0));
                if (q.codigo == 264 && s.sqmoid == id)
                    s.veiculos << b.lerU32(0);
            }
        return aceito;
    }

    // ---- Wrp8
    case 352: {
        LayoutWrp8 l{id, p.lerTexto(1).replace(QLatin1Char(' '), QLatin1Char('^')), QStringLiteral("teste"), {}};
        for (const QString& linha : p.lerTexto(2).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const QStringList x = linha.split(QLatin1Char(' '));
            if (x.size() >= 3)
                l.teclas << TeclaWrp8{x.at(0).toUInt(), x.at(1).toUInt(), x.mid(2).join(QLatin1Char('^'))};
        }
        return novoId(gravar(c.wrp8, l, &LayoutWrp8::oid, c));
    }
    case 353: {
        QList<Bloco> e;
        for (const LayoutWrp8& l : c.wrp8)
            e << Bloco().u32(l.oid).texto(l.nome).texto(l.login);
        return arrays(e);
    }
    case 354: {
        const int i = indicePor(c.wrp8, id, &LayoutWrp8::oid);
        return i < 0 ? naoEncontrado : QList<Resposta>{Resposta::ack(Bloco().texto(textoTeclasWrp8(c.wrp8.at(i), true)))};
    }
    case 355:
        remover(c.wrp8, id, &LayoutWrp8::oid);
        return aceito;
    case 356: {
        QList<Bloco> e;
        const Frota& f = frota();
        for (const VeiculoFrota& v : f.veiculos)
            if (c.embarcadoWrp8.value(v.veioid) == id && c.embarcadoWrp8.contains(v.veioid))
                e << Bloco().u32(v.veioid).texto(v.veiplaca);
        return arrays(e);
    }
    case 357:
        return embarcar(c.embarcadoWrp8);
    case 358:
        return desembarcar(c.embarcadoWrp8);
    case 360: {
        QString contra = p.lerTexto(1);
        std::reverse(contra.begin(), contra.end());
        return {Resposta::ack(Bloco().texto(contra).u8(3).texto(QStringLiteral("12:34")).real(-23.5).real(-46.6).u8(1))};
    }
    case 362: {
        QList<Bloco> e;
        e << Bloco().texto(QStringLiteral("1")).texto(QStringLiteral("Jornada"))
          << Bloco().texto(QStringLiteral("2")).texto(QStringLiteral("Refeição"))
          << Bloco().texto(QStringLiteral("4")).texto(QStringLiteral("Inicio de Jornada"))
          << Bloco().texto(QStringLiteral("7")).texto(QStringLiteral("Fim de Jornada"))
          << Bloco().texto(QStringLiteral("9")).texto(QStringLiteral("Parada"));
        return arrays(e);
    }
    case 364: {
        // Driving-time type of a Kx71 macro: the next 363 carries it.
        const int i = indicePor(c.macros, id, &MacroKx71::mtkxoid);
        if (i < 0)
            return naoEncontrado;
        c.macros[i].tmttoid = p.lerU32(1);
        return aceito;
    }
    case 361: {
        const int i = indicePor(c.wrp8, c.embarcadoWrp8.value(id), &LayoutWrp8::oid);
        if (i < 0)
            return aceito;
        return {Resposta::ack(Bloco().texto(textoTeclasWrp8(c.wrp8.at(i), false)))};
    }

    // ---- Generic embedded actions
    case 86: {
        AcaoGenerica a;
        a.acemoid = id;
        a.nome = p.lerTexto(1);
        a.login = QStringLiteral("teste");
        for (int b = 0; b < 4; ++b) {
            a.tempo[size_t(b)] = p.lerU8(quint8(2 + 3 * b));
            a.condicao[size_t(b)] = p.lerTexto(quint8(3 + 3 * b));
            a.acao[size_t(b)] = p.lerTexto(quint8(4 + 3 * b));
        }
        return novoId(gravar(c.acoes, a, &AcaoGenerica::acemoid, c));
    }
    case 87:
        remover(c.acoes, id, &AcaoGenerica::acemoid);
        return aceito;
    case 88: {
        QList<Bloco> e;
        for (const AcaoGenerica& a : c.acoes)
            e << Bloco().u32(a.acemoid).texto(a.nome).texto(a.login);
        return arrays(e);
    }
    case 89: {
        const int i = indicePor(c.acoes, id, &AcaoGenerica::acemoid);
        if (i < 0)
            return naoEncontrado;
        const AcaoGenerica& a = c.acoes.at(i);
        Bloco b;
        b.texto(a.nome);
        for (size_t k = 0; k < 4; ++k)
            b.u8(a.tempo[k]).texto(a.condicao[k]).texto(a.acao[k]);
        return {Resposta::ack(b)};
    }
    case 90: {
        const int i = indicePor(c.acoes, c.embarcadoAcao.value(id), &AcaoGenerica::acemoid);
        if (i < 0)
            return {Resposta::ack(Bloco().u32(0))};
        return {Resposta::ack(Bloco().u32(c.acoes.at(i).acemoid).texto(c.acoes.at(i).nome))};
    }
    case 91:
        return desembarcar(c.embarcadoAcao);
    case 92:
        return embarcar(c.embarcadoAcao);

    // ---- Qb900 actions and layouts
    case 166:
        return novoId(gravar(c.acoesQb900, AcaoQb900{id, p.lerTexto(1), p.lerU16(5), p.lerTexto(3), p.lerTexto(4)},
                             &AcaoQb900::aemoid, c));
    case 167:
        remover(c.acoesQb900, id, &AcaoQb900::aemoid);
        return aceito;
    case 168:
    case 169: {
        QList<Bloco> e;
        for (const AcaoQb900& a : c.acoesQb900)
            if (q.codigo == 168)
                e << Bloco().u32(a.aemoid).texto(a.nome);
            else if (id == 0 || a.aemoid == id)
                e << blocoAcaoQb900(0, a);
        return arrays(e);
    }
    case 170: {
        const int i = indicePor(c.layoutsQb900, c.embarcadoQb900.value(id), &LayoutQb900::laemoid);
        QString html = QStringLiteral("<html><body><h3>%1</h3><ul>")
                           .arg(i < 0 ? QStringLiteral("Nenhuma ação embarcada") : c.layoutsQb900.at(i).nome);
        if (i >= 0)
            for (quint32 a : c.layoutsQb900.at(i).acoes) {
                const int k = indicePor(c.acoesQb900, a, &AcaoQb900::aemoid);
                if (k >= 0)
                    html += QStringLiteral("<li>%1</li>").arg(c.acoesQb900.at(k).nome);
            }
        return {Resposta::ack(Bloco().texto(html + QStringLiteral("</ul></body></html>")))};
    }
    case 171:
        return desembarcar(c.embarcadoQb900);
    case 172:
        return embarcar(c.embarcadoQb900);
    case 173:
        gravar(c.layoutsQb900, LayoutQb900{id, p.lerTexto(1), numerosDe(p.lerTexto(2))}, &LayoutQb900::laemoid, c);
        return aceito;
    case 174:
        remover(c.layoutsQb900, id, &LayoutQb900::laemoid);
        return aceito;
    case 175: {
        QList<Bloco> e;
        for (const LayoutQb900& l : c.layoutsQb900)
            e << Bloco().u32(l.laemoid).texto(l.nome);
        return arrays(e);
    }
    case 176:
    case 177: {
        const quint32 laemoid = q.codigo == 176 ? c.embarcadoQb900.value(id) : id;
        const int i = indicePor(c.layoutsQb900, laemoid, &LayoutQb900::laemoid);
        if (i < 0)
            return arrays({});
        QList<Bloco> e;
        if (q.codigo == 176)
            e << Bloco().u8('E').texto(QStringLiteral("2024-03-10 12:00:00"));
        for (quint32 a : c.layoutsQb900.at(i).acoes) {
            const int k = indicePor(c.acoesQb900, a, &AcaoQb900::aemoid);
            if (k < 0)
                continue;
            const AcaoQb900& x = c.acoesQb900.at(k);
            e << (q.codigo == 176 ? Bloco().texto(c.layoutsQb900.at(i).nome).u32(x.aemoid).texto(x.nome)
                                  : blocoAcaoQb900(laemoid, x));
        }
        return arrays(e);
    }
    default:
        return {};
    }
}

} // namespace testservice
