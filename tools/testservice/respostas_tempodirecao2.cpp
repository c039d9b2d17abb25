// Driving-time rules of the customer: ids 0 ("Padrão") and 1 are the service's own, one
// rule is active; 418 inserts (acao 1) or deletes (acao 3), 436 changes, 465 activates.
#include "testservice.h"

namespace testservice {

namespace {

// Positions in RegraTD::valores (the 420 answer after id and name).
enum {
    V_ATIVO = 9,
    V_LIM_JORNADA = 12,
    V_TROCA_TURNO = 13,
    V_MOTORISTAS = 14,
    V_HORA_EXTRA = 15,
    V_TEMPO_ESPERA = 16,
    N_VALORES = 17
};

}

QList<Resposta> ServicoTeste::respostaRegrasTempoDirecao(const Quadro& q)
{
    if (m_regrasTD.isEmpty()) {
        // Ids 0 and 1 belong to the service; 0 is the active one.
        const quint32 ids[] = {0, 1, 2, 5, 6};
        const char* const nomes[] = {"Padrão", "Longa distância", "Urbana", "Noturna", "Rodízio"};
        for (quint32 i = 0; i < 5; ++i) {
            RegraTD r;
            r.id = ids[i];
            r.nome = QString::fromUtf8(nomes[i]);
            for (quint32 k = 0; k < 9; ++k)
                r.valores << 60 * (i + 1) + k;
            r.valores << (i == 0 ? 1 : 0) << 2640 + i << 3360 + i << (i == 2 ? 0 : 720) << i * 30 << i * 4 << 120
                      << i % 2;
            m_regrasTD << r;
        }
        m_proximaRegraTD = 7;
    }
    auto indice = [this](quint32 id) {
        for (int i = 0; i < m_regrasTD.size(); ++i)
            if (m_regrasTD.at(i).id == id)
                return i;
        return -1;
    };
    // The rule's values of a 418 (with the active flag) or 436 (without) request.
    auto lerValores = [&q](bool comAtiva) {
        QVector<quint32> v;
        for (quint8 k = 0; k < 9; ++k)
            v << q.bloco.lerU32(3 + k);
        quint8 p = 12;
        v << (comAtiva ? q.bloco.lerU32(p++) : 0);
        v << q.bloco.lerU32(p) << q.bloco.lerU32(p + 1) << q.bloco.lerU32(p + 2) << q.bloco.lerU32(p + 3) << 0
          << q.bloco.lerU32(p + 4) << q.bloco.lerU32(p + 5);
        return v;
    };

    switch (q.codigo) {
    case 420:
    case 442: {
        QVector<QByteArray> v;
        for (const RegraTD& r : m_regrasTD) {
            Bloco b;
            b.u32(r.id).texto(r.nome);
            for (int k = 0; k < N_VALORES; ++k) {
                // The short list has no shift change, driver count or waiting time.
                if (q.codigo == 442 && (k == V_TROCA_TURNO || k == V_MOTORISTAS || k == V_TEMPO_ESPERA))
                    continue;
                b.u32(r.valores.at(k));
            }
            v << b.codificar();
        }
        return {respostaEmArrays(q.codigo, v)};
    }
    case 418: {
        const quint8 acao = q.bloco.lerU8(0);
        const quint32 id = q.bloco.lerU32(1);
        if (acao == 3) {
            const int i = indice(id);
            if (id <= 1 || i < 0)
                return {Resposta::nack(QStringLiteral("Regra não pode ser removida"))};
            const quint32 motoristas = m_regrasTD.at(i).valores.at(V_MOTORISTAS);
            m_regrasTD[indice(0)].valores[V_MOTORISTAS] += motoristas;
            m_regrasTD.remove(i);
        } else {
            RegraTD r;
            r.id = m_proximaRegraTD++;
            r.nome = QString::fromLatin1(q.bloco.valor(2));
            r.valores = lerValores(true);
            r.valores[V_ATIVO] = 0;
            m_regrasTD << r;
        }
        return {Resposta::ackSemBloco()};
    }
    case 436: {
        const int i = indice(q.bloco.lerU32(1));
        if (i < 0 || m_regrasTD.at(i).id <= 1)
            return {Resposta::nack(QStringLiteral("Regra não pode ser alterada"))};
        RegraTD& r = m_regrasTD[i];
        const quint32 ativo = r.valores.at(V_ATIVO);
        const quint32 motoristas = r.valores.at(V_MOTORISTAS);
        r.nome = QString::fromLatin1(q.bloco.valor(2));
        r.valores = lerValores(false);
        r.valores[V_ATIVO] = ativo;
        r.valores[V_MOTORISTAS] = motoristas;
        return {Resposta::ackSemBloco()};
    }
    case 465: {
        const int i = indice(q.bloco.lerU32(0));
        if (i < 0)
            return {Resposta::nack(QStringLiteral("Regra inexistente"))};
        for (RegraTD& r : m_regrasTD)
            r.valores[V_ATIVO] = 0;
        m_regrasTD[i].valores[V_ATIVO] = 1;
        return {Resposta::ackSemBloco()};
    }
    default:
        return {};
    }
}

} // namespace testservice
