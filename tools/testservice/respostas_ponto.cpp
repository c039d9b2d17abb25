// Time clock of the drivers: events (428; 429 inserts or updates, 430 deletes) and
// absences (435; 434 inserts, updates or deletes), a generated month per driver. Drivers
// with ids below 10 that no test or change touched keep the fixed answers of the
// administration, which the decoder tests read.
#include "testservice.h"

namespace testservice {

namespace {

const char* const FORMATO = "yyyy-MM-dd hh:mm:ss";

QString descricaoTipo(quint32 tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("Jornada");
    case 2: return QStringLiteral("Refeição");
    case 4: return QStringLiteral("Inicio de Jornada");
    case 7: return QStringLiteral("Fim de Jornada");
    case 9: return QStringLiteral("Parada");
    default: return QStringLiteral("Evento %1").arg(tipo);
    }
}

} // namespace

QVector<MacroPonto>& ServicoTeste::pontoMacros(quint32 motorista)
{
    if (!m_pontoGerado.contains(motorista)) {
        m_pontoGerado.insert(motorista);
        if (!m_pontoMes.isValid())
            m_pontoMes = QDate::currentDate().addDays(-QDate::currentDate().day() + 1);
        const Frota& f = frota();
        QVector<MacroPonto>& lista = m_pontoMacros[motorista];
        // A working day: start, stop, restart 7 hours later (one second more on odd days), end.
        const struct { int h, m, s; quint32 tipo; } dia[] = {{7, 0, 0, 4}, {11, 0, 0, 9}, {18, 0, 0, 4}, {19, 0, 0, 7}};
        for (int d = 0; d < m_pontoMes.daysInMonth(); ++d) {
            const QDate data = m_pontoMes.addDays(d);
            for (const auto& e : dia) {
                MacroPonto m;
                m.idMacro = m_proximoPonto++;
                m.tipo = e.tipo;
                m.descricao = descricaoTipo(e.tipo);
                const int s = e.s + (e.h == 18 && d % 2 ? 1 : 0);
                m.data = QDateTime(data, QTime(e.h, e.m, s)).toString(QLatin1String(FORMATO));
                if (d % 5 == 4) {
                    // A vehicle the fleet no longer has.
                    m.veiculo = 990000 + quint32(d);
                    m.placa = QStringLiteral("ZZZ%1").arg(d, 4, 10, QLatin1Char('0'));
                } else if (!f.veiculos.isEmpty()) {
                    const auto& v = f.veiculos.at(d % f.veiculos.size());
                    m.veiculo = v.veioid;
                    m.placa = v.veiplaca;
                }
                lista << m;
            }
        }
        // Not in time order: the client sorts.
        std::reverse(lista.begin(), lista.end());
        QVector<AusenciaPonto>& ausencias = m_pontoAusencias[motorista];
        ausencias << AusenciaPonto{m_proximoPonto++, 2, m_pontoMes.addDays(9).toString(Qt::ISODate),
                                   m_pontoMes.addDays(11).toString(Qt::ISODate)}
                  << AusenciaPonto{m_proximoPonto++, 1, m_pontoMes.addDays(19).toString(Qt::ISODate),
                                   m_pontoMes.addDays(19).toString(Qt::ISODate)}
                  << AusenciaPonto{m_proximoPonto++, 2, m_pontoMes.addDays(24).toString(Qt::ISODate),
                                   m_pontoMes.addDays(25).toString(Qt::ISODate)};
    }
    return m_pontoMacros[motorista];
}

QVector<AusenciaPonto>& ServicoTeste::pontoAusencias(quint32 motorista)
{
    pontoMacros(motorista);
    return m_pontoAusencias[motorista];
}

QList<Resposta> ServicoTeste::respostaPonto(const Quadro& q)
{
    const Bloco& p = q.bloco;
    auto arrays = [this, &q](const QList<Bloco>& elementos) { return respostaEmArrays(q.codigo, elementos); };
    const QList<Resposta> aceito{Resposta::ack(Bloco())};
    switch (q.codigo) {
    case 428: {
        if (p.lerU32(0) < 10 && !m_pontoGerado.contains(p.lerU32(0)))
            return {};
        const QString inicio = p.lerTexto(1);
        const QString fim = p.lerTexto(2);
        if (!m_pontoMes.isValid()) {
            const QDate d = QDate::fromString(inicio.left(10), Qt::ISODate);
            if (d.isValid())
                m_pontoMes = d.addDays(1 - d.day());
        }
        QList<Bloco> e;
        for (const MacroPonto& m : pontoMacros(p.lerU32(0)))
            if (m.data >= inicio && m.data <= fim)
                e << Bloco()
                         .u32(m.origem)
                         .u32(m.idMacro)
                         .texto(m.descricao)
                         .u32(m.tipo)
                         .texto(m.data)
                         .u32(m.veiculo)
                         .u32(m.justificativa)
                         .texto(m.placa);
        return arrays(e);
    }
    case 429: {
        QVector<MacroPonto>& lista = pontoMacros(p.lerU32(3));
        MacroPonto m;
        m.origem = p.lerU32(0);
        m.idMacro = p.lerU32(1);
        m.data = p.lerTexto(2);
        m.veiculo = p.lerU32(4);
        m.tipo = p.lerU32(5);
        m.justificativa = p.lerU32(6);
        m.descricao = descricaoTipo(m.tipo);
        for (const VeiculoFrota& v : frota().veiculos)
            if (v.veioid == m.veiculo)
                m.placa = v.veiplaca;
        if (m.idMacro == 0) {
            m.origem = 1;
            m.idMacro = m_proximoPonto++;
            lista << m;
            return aceito;
        }
        for (MacroPonto& a : lista)
            if (a.idMacro == m.idMacro && a.origem == m.origem) {
                if (m.placa.isEmpty() && m.veiculo == a.veiculo)
                    m.placa = a.placa;
                a = m;
                return aceito;
            }
        return {Resposta::nack(QStringLiteral("Macro não encontrada."))};
    }
    case 430: {
        for (auto it = m_pontoMacros.begin(); it != m_pontoMacros.end(); ++it)
            for (int i = 0; i < it->size(); ++i)
                if (it->at(i).origem == p.lerU32(0) && it->at(i).idMacro == p.lerU32(1)) {
                    it->remove(i);
                    return aceito;
                }
        return {Resposta::nack(QStringLiteral("Macro não encontrada."))};
    }
    case 434: {
        QVector<AusenciaPonto>& lista = pontoAusencias(p.lerU32(1));
        const AusenciaPonto a{p.lerU32(0), p.lerU32(2), p.lerTexto(3).left(10), p.lerTexto(4).left(10)};
        const quint32 tipo = p.lerU32(5);
        if (tipo == 1) {
            lista << a;
            lista.last().id = m_proximoPonto++;
            return aceito;
        }
        for (int i = 0; i < lista.size(); ++i)
            if (lista.at(i).id == a.id) {
                if (tipo == 3)
                    lista.remove(i);
                else
                    lista[i] = a;
                return aceito;
            }
        return {Resposta::nack(QStringLiteral("Ausência não encontrada."))};
    }
    case 435: {
        if (p.lerU32(0) < 10 && !m_pontoGerado.contains(p.lerU32(0)))
            return {};
        const QString inicio = p.lerTexto(1).left(10);
        const QString fim = p.lerTexto(2).left(10);
        QHash<quint32, QString> nomes;
        for (const ItemCadastro& j : cadastrosAdmin().justificativasAusencia)
            nomes.insert(j.id, j.nome);
        QList<Bloco> e;
        for (const AusenciaPonto& a : pontoAusencias(p.lerU32(0)))
            if (a.fim >= inicio && a.inicio <= fim)
                e << Bloco().u32(a.id).texto(nomes.value(a.justificativa)).texto(a.inicio).texto(a.fim);
        return arrays(e);
    }
    default:
        return {};
    }
}

} // namespace testservice
