// Driver register of each customer, kept as state: the list (316) and details (315) of
// the fleet's drivers, inserts and updates (314), deletes (205), the password request
// (216), branches (206), driver groups (207) with their changes (437 to 439), and group
// membership (440, 441).
#include <QBuffer>
#include <QDate>
#include <QColor>
#include <QImage>
#include <QRegularExpression>

#include "cadastrosadmin.h"
#include "frota.h"
#include "testservice.h"

namespace testservice {

namespace {

const QString FORMATO_DATA = QStringLiteral("yyyy-MM-dd");

// A JPEG of one colour, for the drivers whose photo is a real picture.
QByteArray jpegDe(int largura, int altura, quint32 semente)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(QColor::fromRgb(0xFF000000u | (semente * 2654435761u)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    return bytes;
}

} // namespace

QList<Resposta> ServicoTeste::respostaMotoristas(const Quadro& q)
{
    switch (q.codigo) {
    case 205: case 206: case 207: case 216: case 314: case 315: case 316:
    case 437: case 438: case 439: case 440: case 441:
        break;
    default:
        return {};
    }
    frota();
    CadastrosAdmin& c = cadastrosAdmin();
    const auto indice = [this](quint32 motoid) {
        for (int i = 0; i < m_frota.motoristas.size(); ++i)
            if (m_frota.motoristas.at(i).motoid == motoid)
                return i;
        return -1;
    };
    // The detail of a driver, made from the fleet on first use.
    const auto detalhe = [this, &c, &indice](quint32 motoid) -> DetalheMotoristaCadastro& {
        auto it = c.detalhesMotoristas.find(motoid);
        if (it != c.detalhesMotoristas.end())
            return *it;
        DetalheMotoristaCadastro d;
        const int i = indice(motoid);
        const MotoristaFrota m = i >= 0 ? m_frota.motoristas.at(i) : MotoristaFrota();
        static const char TIPOS[] = {'F', 'A', 'T'};
        d.mototp_mot = quint8(TIPOS[motoid % 3]);
        d.motochave = QString(m.moto_doc).remove(QRegularExpression(QStringLiteral("[^0-9]")));
        d.motodt_cnhvenc = QStringLiteral("2030-01-01");
        d.motofone = QStringLiteral("(11) 3333-4444");
        d.motocel = QStringLiteral("(11) 99999-0000");
        for (const FilialCadastro& f : c.filiais)
            if (f.filiclioid == m.motoclioid && d.motofilioid == 0)
                d.motofilioid = f.filioid;
        for (const GrupoMotoristaCadastro& g : c.gruposMotoristas)
            if (g.mogrclioid == m.motoclioid && !g.mogrexcluido && d.motomogroid == 0 && motoid % 2 == 0)
                d.motomogroid = g.mogroid;
        d.motochaveirooid = quint64(motoid) * 1000000007ull;
        d.motosenha = 1000 + motoid % 9000;
        // Every third driver with a photo of its own has a JPEG one.
        if (i > 2 && i % 3 == 0 && c.fotos.contains(motoid))
            c.fotos.insert(motoid, jpegDe(8 + i % 5, 6, motoid));
        return *c.detalhesMotoristas.insert(motoid, d);
    };
    QVector<QByteArray> elementos;
    auto arrays = [this, &q, &elementos] { return QList<Resposta>{respostaEmArrays(q.codigo, elementos)}; };

    switch (q.codigo) {
    case 316:
        for (const MotoristaFrota& m : m_frota.motoristas)
            elementos << Bloco().u32(m.motoid).texto(m.motonome).texto(m.motodt_invalidacao).u32(m.motogenerico)
                             .codificar();
        return arrays();
    case 315: {
        const quint32 id = q.bloco.lerU32(0);
        const int i = indice(id);
        if (i < 0)
            return {Resposta::nack(QStringLiteral("Motorista não encontrado."))};
        const DetalheMotoristaCadastro& d = detalhe(id);
        const MotoristaFrota& m = m_frota.motoristas.at(i);
        const QByteArray foto = c.fotos.value(id);
        Bloco b;
        b.texto(m.motonome).texto(QString(QLatin1Char(char(d.mototp_mot)))).texto(m.motodt_admissao)
            .texto(QString(QLatin1Char(char(d.mototp_chave)))).texto(d.motochave).texto(m.mototp_cnh)
            .texto(d.motodt_cnhvenc).texto(d.motofone).texto(d.motocel).u32(d.motofilioid).u32(d.motomogroid)
            .u64(d.motochaveirooid).u32(m.motologin).u32(d.motosenha).u32(quint32(foto.size())).u8(m.motogenerico)
            .u32(d.motopaisid).texto(m.motodt_invalidacao);
        return {Resposta::bruto(quadroAck(315, q.ticket, b) + foto)};
    }
    case 314: {
        quint32 id = q.bloco.lerU32(0);
        int i = indice(id);
        if (id == 0 || i < 0) {
            MotoristaFrota m;
            m.motoid = id ? id : c.proximoId++;
            m_frota.motoristas.append(m);
            i = m_frota.motoristas.size() - 1;
            id = m.motoid;
        }
        DetalheMotoristaCadastro& d = detalhe(id);
        MotoristaFrota& m = m_frota.motoristas[i];
        const Bloco& p = q.bloco;
        m.motonome = p.lerTexto(1);
        d.mototp_mot = p.lerU8(2);
        m.motodt_admissao = p.lerTexto(3);
        d.mototp_chave = p.lerU8(4);
        d.motochave = p.lerTexto(5);
        m.mototp_cnh = p.lerTexto(6);
        d.motodt_cnhvenc = p.lerTexto(7);
        d.motofone = p.lerTexto(8);
        d.motocel = p.lerTexto(9);
        d.motofilioid = p.lerU32(10);
        d.motomogroid = p.lerU32(11);
        d.motochaveirooid = p.lerU64(12);
        m.motologin = p.lerU32(13);
        d.motosenha = p.lerU32(14);
        m.motogenerico = p.lerU8(17);
        d.motopaisid = p.lerU32(18);
        m.mototp_doc = QString(QLatin1Char(char(d.mototp_chave)));
        m.moto_doc = d.motochave;
        for (const FilialCadastro& f : c.filiais)
            if (f.filioid == d.motofilioid)
                m.motoclioid = f.filiclioid;
        if (m.motoclioid == 0 && !m_frota.clientes.isEmpty())
            m.motoclioid = m_frota.clientes.first().clioid;
        if (p.lerU32(19) == 1)
            m.motodt_invalidacao = QDate(2024, 3, 10).toString(FORMATO_DATA);
        else if (p.lerU32(19) == 2)
            m.motodt_invalidacao.clear();
        if (p.lerU32(15) > 0)
            c.fotos.insert(id, p.valor(16));
        else
            c.fotos.remove(id);
        m_respostasGuardadas.remove(317);
        return {Resposta::ack(Bloco().u32(id).u8(1))};
    }
    case 205: {
        const quint32 id = q.bloco.lerU32(0);
        const int i = indice(id);
        if (i >= 0)
            m_frota.motoristas.remove(i);
        c.detalhesMotoristas.remove(id);
        c.fotos.remove(id);
        m_respostasGuardadas.remove(317);
        return {Resposta::ack(Bloco())};
    }
    case 216:
    case 439:
        return {Resposta::ack(Bloco())};
    case 206:
        for (const FilialCadastro& b : c.filiais)
            elementos << Bloco().u32(b.filioid).texto(b.filinome).u32(b.filiclioid).codificar();
        return arrays();
    case 207:
        for (const GrupoMotoristaCadastro& g : c.gruposMotoristas)
            elementos << Bloco().u32(g.mogroid).texto(g.mogrnome).u32(g.mogrclioid).u32(g.mogrexcluido).codificar();
        return arrays();
    case 437: {
        const quint32 grupo = q.bloco.lerU32(1);
        if (grupo == 0) {
            c.gruposMotoristas.append({c.proximoId++, q.bloco.lerTexto(2), q.bloco.lerU32(0), 0});
        } else {
            for (GrupoMotoristaCadastro& g : c.gruposMotoristas)
                if (g.mogroid == grupo)
                    g.mogrnome = q.bloco.lerTexto(2);
        }
        return {Resposta::ack(Bloco())};
    }
    case 438:
        for (GrupoMotoristaCadastro& g : c.gruposMotoristas)
            if (g.mogroid == q.bloco.lerU32(1))
                g.mogrexcluido = 1;
        return {Resposta::ack(Bloco())};
    case 440:
        for (const MotoristaFrota& m : m_frota.motoristas)
            elementos << Bloco().u32(m.motoid).u32(detalhe(m.motoid).motomogroid).codificar();
        return arrays();
    case 441: {
        const quint32 id = q.bloco.lerU32(0);
        if (indice(id) >= 0)
            detalhe(id).motomogroid = q.bloco.lerU32(2);
        return {Resposta::ack(Bloco().u32(id).u32(q.bloco.lerU32(2)))};
    }
    default:
        return {};
    }
}

} // namespace testservice
