#ifndef TST_TESTSERVICEFROTA_LEITURA_H
#define TST_TESTSERVICEFROTA_LEITURA_H

// Client side of the fleet tests: a raw socket that reads the service's frames,
// and readers of the wire records written here from the protocol's tables,
// apart from the service's own writers.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QtTest>

#include <tuple>

#include "testservice.h"

namespace frotateste {

using namespace testservice;

inline QByteArray hex(const char* texto) { return QByteArray::fromHex(QByteArray(texto).replace(' ', "")); }

// Login frame: user "u", login "op", password "pw", no address, the given pid
// (two bytes, little-endian), locale "pt", toolkit "5", zone "UTC", 0, empty system text.
inline QByteArray loginHex(quint16 pid = 0)
{
    QByteArray p(2, '\0');
    p[0] = char(pid & 0xFF);
    p[1] = char(pid >> 8);
    return hex("4C 01 00 01 04 1F 01 0A 00 01 00 75 01 02 00 6F 70 02 02 00 70 77 03 00 00 04 02 00") + p
        + hex("05 02 00 70 74 06 01 00 35 07 03 00 55 54 43 08 01 00 00 09 00 00");
}

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char(v >> 8);
    return b;
}

inline QByteArray le32(quint32 v) { return le16(quint16(v & 0xFFFF)) + le16(quint16(v >> 16)); }

// Parameterless request: 'C', code, ticket, one empty parameter.
inline QByteArray pedido(quint16 codigo, quint16 ticket) { return "C" + le16(codigo) + le16(ticket) + hex("01 00 00 00"); }

// Request with "U" parameters only.
inline QByteArray pedidoU(quint16 codigo, quint16 ticket, const QList<quint32>& valores)
{
    QByteArray b = "C" + le16(codigo) + le16(ticket) + char(valores.size());
    for (int i = 0; i < valores.size(); ++i)
        b += char(i) + le16(4) + le32(valores[i]);
    return b;
}

// Request with "s" parameters only.
inline QByteArray pedidoS(quint16 codigo, quint16 ticket, const QList<QByteArray>& textos)
{
    QByteArray b = "C" + le16(codigo) + le16(ticket) + char(textos.size());
    for (int i = 0; i < textos.size(); ++i)
        b += char(i) + le16(quint16(textos[i].size())) + textos[i];
    return b;
}

// One frame from the service: header and block.
struct QuadroServico
{
    char tipo = 0;
    quint16 codigo = 0;
    quint16 ticket = 0;
    Bloco bloco;
    QByteArray bruto;
};

class ClienteBruto
{
public:
    bool conectar(quint16 porta)
    {
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), porta);
        return socket.waitForConnected(5000);
    }

    void enviar(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }

    // The next frame; false when none is whole within ms.
    bool ler(QuadroServico* q, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            if (extrair(q))
                return true;
            if (t.elapsed() >= ms || socket.state() != QAbstractSocket::ConnectedState)
                return extrair(q);
            QTest::qWait(2);   // the service runs in this thread's event loop
        }
    }

    // n raw bytes, or what came within ms.
    QByteArray receber(int n, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        buffer += socket.readAll();
        while (buffer.size() < n && t.elapsed() < ms && socket.state() == QAbstractSocket::ConnectedState) {
            QTest::qWait(2);
            buffer += socket.readAll();
        }
        const QByteArray b = buffer.left(n);
        buffer.remove(0, b.size());
        return b;
    }

    // Every whole frame that arrives within ms.
    QList<QuadroServico> lerDurante(int ms)
    {
        QList<QuadroServico> lista;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QTest::qWait(5);
            QuadroServico q;
            while (extrair(&q))
                lista.append(q);
        }
        return lista;
    }

    QTcpSocket socket;
    QByteArray buffer;

private:
    bool extrair(QuadroServico* q)
    {
        buffer += socket.readAll();
        if (buffer.size() < 5)
            return false;
        const char* p = buffer.constData();
        QuadroServico r;
        r.tipo = p[0];
        r.codigo = quint16(quint8(p[1]) | quint8(p[2]) << 8);
        r.ticket = quint16(quint8(p[3]) | quint8(p[4]) << 8);
        qint64 tamanho = 5;
        if (r.tipo == 'K') {
            if (buffer.size() < 6)
                return false;
            tamanho = 6;
        } else {
            qint64 t = 0;
            if (!Bloco::decodificar(p + 5, buffer.size() - 5, &r.bloco, &t))
                return false;
            tamanho += t;
        }
        r.bruto = buffer.left(int(tamanho));
        buffer.remove(0, int(tamanho));
        *q = r;
        return true;
    }
};

// Elements of every array of a bulk answer, in order; false when one cannot be read.
inline bool lerArrays(const Bloco& resposta, QList<Bloco>* elementos, int* arrays = nullptr)
{
    elementos->clear();
    for (const Parametro& p : resposta.parametros()) {
        ArrayBloco a;
        if (!ArrayBloco::decodificar(p.valor, &a))
            return false;
        elementos->append(a.elementos);
    }
    if (arrays)
        *arrays = resposta.quantidade();
    return true;
}

// --- record readers, index by index ---

inline QString textoUtf8(const Bloco& b, quint8 i) { return QString::fromUtf8(b.valor(i)); }

inline ClienteFrota lerCliente(const Bloco& b, bool utf8 = false)
{
    ClienteFrota c;
    c.clioid = b.lerU32(0);
    c.clinome = utf8 ? textoUtf8(b, 1) : b.lerTexto(1);
    c.clitelefone = utf8 ? textoUtf8(b, 2) : b.lerTexto(2);
    c.cliendereco = utf8 ? textoUtf8(b, 3) : b.lerTexto(3);
    return c;
}

inline VeiculoFrota lerVeiculo(const Bloco& b)
{
    VeiculoFrota v;
    v.veioid = b.lerU32(0);
    v.veiclioid = b.lerU32(1);
    v.veiplaca = b.lerTexto(2);
    v.veimodelo_marca = b.lerTexto(3);
    v.veicor = b.lerTexto(4);
    v.veidescricao = b.lerTexto(5);
    v.porta_panico = b.lerU8(6);
    v.porta_bloqueio = b.lerU8(7);
    v.veiserial0 = b.lerU8(8);
    v.veiserial1 = b.lerU8(9);
    for (int i = 0; i < 8; ++i) {
        v.veisensor[size_t(i)] = b.lerU8(quint8(10 + i));
        v.veiatuador[size_t(i)] = b.lerU8(quint8(18 + i));
    }
    v.veisatelital = b.lerU8(26);
    v.veioperacao = b.lerU8(27);
    v.veirota = b.lerTexto(28);
    v.veinota1 = b.lerTexto(29);
    v.veinota2 = b.lerTexto(30);
    v.veidescr1 = b.lerTexto(31);
    v.veidescr2 = b.lerTexto(32);
    v.veifrota = b.lerTexto(33);
    v.veigrupo = b.lerTexto(34);
    v.veiEquipModelo = b.lerU8(35);
    for (int i = 0; i < 4; ++i)
        v.veisensor[size_t(8 + i)] = b.lerU8(quint8(36 + i));
    v.veicameras = b.lerU8(40);
    v.veiEquipClasse = b.lerU8(41);
    v.mpba = b.lerU8(42);
    v.veiCorIcone = b.lerU8(43);
    v.veidtcriacao = b.lerTexto(44);
    v.veiEquipClasseNova = b.lerU32(45);
    return v;
}

inline PosicaoFrota lerPosicao(const Bloco& b)
{
    PosicaoFrota p;
    p.veipveioid = b.lerU32(0);
    p.veipdata = b.lerTexto(1);
    p.veipvelocidade = b.lerU8(2);
    p.veipignicao = b.lerU8(3);
    p.veipbloqueio = b.lerU8(4);
    p.veipbateria = b.lerU8(5);
    p.veiplatitude = b.lerReal(6);
    p.veiplongitude = b.lerReal(7);
    p.veipestado = b.lerTexto(8);
    p.veipmunicipio = b.lerTexto(9);
    p.veiprua = b.lerTexto(10);
    p.veipbairro = b.lerTexto(11);
    p.veippais = b.lerTexto(12);
    p.veipnumero = b.lerU16(13);
    p.veipsatelite = b.lerU8(14);
    p.veipmemoria = b.lerU8(15);
    p.veipporenome = b.lerTexto(16);
    for (int i = 0; i < 4; ++i) {
        p.sensor[size_t(i)] = b.lerU16(quint8(17 + i));
        p.atuador[size_t(i)] = b.lerU16(quint8(21 + i));
    }
    p.gps = b.lerU8(25);
    p.veiphodometro = b.lerTexto(26);
    p.veiprpm = b.lerTexto(27);
    p.veiptemperatura1 = b.lerTexto(28);
    p.veiptemperatura2 = b.lerTexto(29);
    p.veippontoreferencia_cod = b.lerU32(30);
    p.veippontoreferencia_dist = b.lerU32(31);
    p.veippontoreferencia_graus = b.lerU16(32);
    for (int i = 0; i < 8; ++i)
        p.sensor[size_t(4 + i)] = b.lerU16(quint8(33 + i));
    for (int i = 0; i < 4; ++i)
        p.atuador[size_t(4 + i)] = b.lerU16(quint8(41 + i));
    p.veiphorimetro = b.lerU32(45);
    p.veiptemperatura3 = b.lerTexto(46);
    p.veipmotoristalogin = b.lerU32(47);
    p.veipBateria2 = b.lerTexto(48);
    p.veipGps2 = b.lerTexto(49);
    p.tempDig1 = b.lerReal(50);
    p.tempDig2 = b.lerReal(51);
    p.tempDig3 = b.lerReal(52);
    p.umidDig1 = b.lerReal(53);
    p.umidDig2 = b.lerReal(54);
    p.umidDig3 = b.lerReal(55);
    return p;
}

// Occurrence of a bulk answer (11 parameters) or of event 6 (9).
inline OcorrenciaFrota lerOcorrencia(const Bloco& b, bool evento = false)
{
    OcorrenciaFrota o;
    o.ocooid = b.lerU64(0);
    o.ocoveioid = b.lerU32(1);
    o.textoConf = b.lerTexto(2);
    o.ocoevento = b.lerTexto(3);
    o.ocoacao = b.lerTexto(4);
    o.ocodt_ocorrencia = b.lerTexto(5);
    const quint8 d = evento ? 0 : 2;
    if (!evento) {
        o.ocologinvisualizador = b.lerTexto(6);
        o.ocodt_visualizado = b.lerTexto(7);
    }
    o.ocoeveoid = b.lerU32(quint8(6 + d));
    o.ocovideoid = textoUtf8(b, quint8(7 + d));
    o.ocovideostatus = b.lerU32(quint8(8 + d));
    return o;
}

inline NotificacaoFrota lerNotificacao(const Bloco& b)
{
    NotificacaoFrota n;
    n.id = qint32(b.lerU32(0));
    n.idTipo = qint32(b.lerU32(1));
    n.tipo = b.lerTexto(2);
    n.descricao = b.lerTexto(3);
    n.dataHora = b.lerTexto(4);
    n.dataConclusao = b.lerTexto(5);
    n.loginConclusao = b.lerTexto(6);
    n.placa = b.lerTexto(7);
    return n;
}

// --- every field, for comparisons ---

inline auto campos(const ClienteFrota& c) { return std::tie(c.clioid, c.clinome, c.clitelefone, c.cliendereco); }

inline auto campos(const VeiculoFrota& v)
{
    return std::tie(v.veioid, v.veiclioid, v.veiplaca, v.veimodelo_marca, v.veicor, v.veidescricao, v.porta_panico,
                    v.porta_bloqueio, v.veiserial0, v.veiserial1, v.veisensor, v.veiatuador, v.veisatelital,
                    v.veioperacao, v.veirota, v.veinota1, v.veinota2, v.veidescr1, v.veidescr2, v.veifrota,
                    v.veigrupo, v.veiEquipModelo, v.veicameras, v.veiEquipClasse, v.mpba, v.veiCorIcone,
                    v.veidtcriacao, v.veiEquipClasseNova);
}

inline auto campos(const PosicaoFrota& p)
{
    return std::tie(p.veipveioid, p.veipdata, p.veipvelocidade, p.veipignicao, p.veipbloqueio, p.veipbateria,
                    p.veiplatitude, p.veiplongitude, p.veipestado, p.veipmunicipio, p.veiprua, p.veipbairro,
                    p.veippais, p.veipnumero, p.veipsatelite, p.veipmemoria, p.veipporenome, p.sensor, p.atuador,
                    p.gps, p.veiphodometro, p.veiprpm, p.veiptemperatura1, p.veiptemperatura2,
                    p.veippontoreferencia_cod, p.veippontoreferencia_dist, p.veippontoreferencia_graus,
                    p.veiphorimetro, p.veiptemperatura3, p.veipmotoristalogin, p.veipBateria2, p.veipGps2,
                    p.tempDig1, p.tempDig2, p.tempDig3, p.umidDig1, p.umidDig2, p.umidDig3);
}

// The wire fields of an occurrence (the split members are not on the wire).
inline auto campos(const OcorrenciaFrota& o)
{
    return std::tie(o.ocooid, o.ocoveioid, o.textoConf, o.ocoevento, o.ocoacao, o.ocodt_ocorrencia,
                    o.ocologinvisualizador, o.ocodt_visualizado, o.ocoeveoid, o.ocovideoid, o.ocovideostatus);
}

inline auto campos(const NotificacaoFrota& n)
{
    return std::tie(n.id, n.idTipo, n.tipo, n.descricao, n.dataHora, n.dataConclusao, n.loginConclusao, n.placa);
}

template <typename T>
bool mesmos(const T& a, const T& b)
{
    return campos(a) == campos(b);
}

} // namespace frotateste

#endif
