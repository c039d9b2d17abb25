// Answers of the operation reports, report payloads, panic tests, images, equipment
// passwords and the map, generated from the fleet.
#include <QDateTime>
#include <zlib.h>

#include "cadastrosadmin.h"
#include "frota.h"
#include "mapa.h"
#include "testservice.h"

namespace testservice {

namespace {

QByteArray comprimir(const QByteArray& dados);

void anexarU32(QByteArray& b, quint32 v)
{
    for (int s = 24; s >= 0; s -= 8)
        b.append(char((v >> s) & 0xFF));
}

void anexarPedaco(QByteArray& png, const char* tipo, const QByteArray& dados)
{
    anexarU32(png, quint32(dados.size()));
    const QByteArray corpo = QByteArray(tipo, 4) + dados;
    png += corpo;
    anexarU32(png, quint32(crc32(0, reinterpret_cast<const Bytef*>(corpo.constData()), uInt(corpo.size()))));
}

} // namespace

// A square PNG of one colour (8-bit RGB), written here from the format.
QByteArray pngDe(int lado, quint32 semente)
{
    const quint32 cor = semente * 2654435761u;
    QByteArray linhas;
    for (int y = 0; y < lado; ++y) {
        linhas.append(char(0));   // filter: none
        for (int x = 0; x < lado; ++x)
            linhas.append(char(cor >> 16)).append(char(cor >> 8)).append(char(cor));
    }
    QByteArray ihdr;
    anexarU32(ihdr, quint32(lado));
    anexarU32(ihdr, quint32(lado));
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    anexarPedaco(png, "IHDR", ihdr);
    anexarPedaco(png, "IDAT", comprimir(linhas));
    anexarPedaco(png, "IEND", QByteArray());
    return png;
}

// The service's own rule for counter-passwords: the password reversed, upper case,
// at most 31 characters.
QString contraSenhaDe(const QString& senha)
{
    QString r;
    for (int i = senha.size() - 1; i >= 0 && r.size() < 31; --i)
        r += senha.at(i).toUpper();
    return r;
}

namespace {

QByteArray comprimir(const QByteArray& dados)
{
    uLongf n = compressBound(uLong(dados.size()));
    QByteArray saida(int(n), 0);
    if (compress(reinterpret_cast<Bytef*>(saida.data()), &n, reinterpret_cast<const Bytef*>(dados.constData()),
                 uLong(dados.size())) != Z_OK)
        return {};
    saida.resize(int(n));
    return saida;
}

// Content of a report of the given kind for one vehicle.
QByteArray conteudoRelatorio(quint8 tipo, quint32 veioid, const PosicaoFrota* p)
{
    const QString base = QStringLiteral("2024/01/15 12:%1:00");
    switch (tipo) {
    case 1: {
        QByteArray h = "<html><body><table><tr><th>Ve\xed" "culo</th><th>Hora</th></tr>";
        for (int i = 0; i < 5; ++i)
            h += "<tr><td>" + QByteArray::number(veioid) + "</td><td>" + base.arg(i, 2, 10, QChar('0')).toLatin1()
                 + "</td></tr>";
        return h + "</table></body></html>";
    }
    case 2:
        return "%PDF-1.1\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\n"
               "trailer<</Root 1 0 R>>\n%%EOF\n";
    case 4:
        return "veiculo;hora\n" + QByteArray::number(veioid) + ";" + base.arg(0, 2, 10, QChar('0')).toLatin1() + "\n";
    case 8:
        return "<?xml version=\"1.0\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\"><Placemark><name>"
               + QByteArray::number(veioid) + "</name></Placemark></kml>";
    case 16: {
        QByteArray t = "latitude;longitude;data\n";
        const double lat = p ? p->veiplatitude : -23.5;
        const double lon = p ? p->veiplongitude : -46.6;
        for (int i = 0; i < 5; ++i)
            t += QByteArray::number(lat + i * 0.001, 'f', 6) + ";" + QByteArray::number(lon, 'f', 6) + ";"
                 + base.arg(i, 2, 10, QChar('0')).toLatin1() + "\n";
        return t;
    }
    default:
        return "?";
    }
}

Bloco blocoPosicaoRelatorio(const PosicaoFrota& p, int i)
{
    Bloco e;
    const QString data = QDateTime(QDate(2024, 1, 15), QTime(0, 0)).addSecs(i * 30).toString("yyyy-MM-dd hh:mm:ss");
    e.texto(data).u8(quint8(i % 120)).u8(quint8(i % 2)).u8(0).u8(90).real(p.veiplatitude + i * 1e-5);
    e.real(p.veiplongitude).texto(p.veipestado).texto(p.veipmunicipio).texto(p.veiprua).texto(p.veipbairro);
    // Every fourth row came as satellite free text (2), every fifth has no battery
    // reading and the GPS cycles through "n/d", "0" and a fix.
    const quint8 satelite = i % 4 == 1 ? 2 : quint8(9);
    const char* bateria = i % 5 == 2 ? "n/d" : "12.6";
    const char* gps = i % 3 == 0 ? "1" : i % 3 == 1 ? "n/d" : "0";
    e.u16(p.veipnumero).u8(satelite).u8(0).u8(1).u16(quint16(1500 + i % 500)).texto(QString()).u32(quint32(100000 + i));
    e.u32(0).u32(0).texto(bateria).texto(gps).u32(0).texto("21.5").texto(QString()).texto(QString());
    return e;
}

} // namespace

QList<Resposta> ServicoTeste::respostaRelatorios(const Quadro& q)
{
    const Frota& f = frota();
    auto arrays = [this, &q](const QList<Bloco>& elementos) { return respostaEmArrays(q.codigo, elementos); };
    bool ok = false;
    const quint32 veioid = q.bloco.lerU32(0, &ok);
    const int iv = ok ? f.indiceVeiculo(veioid) : -1;
    const int ip = ok ? f.indicePosicao(veioid) : -1;
    const PosicaoFrota* pos = ip >= 0 ? &f.posicoes.at(ip) : nullptr;
    const bool relatorio = q.tipoConexao == TipoConexao::Report;

    switch (q.codigo) {
    case 124: {
        if (!relatorio)
            return {Resposta::nack(QStringLiteral("Conexão de relatório esperada."))};
        const quint32 veiculo = q.bloco.lerU32(1);
        const quint8 tipo = q.bloco.lerU8(2);
        const int i = f.indicePosicao(veiculo);
        const QByteArray conteudo = conteudoRelatorio(tipo, veiculo, i >= 0 ? &f.posicoes.at(i) : nullptr);
        const QByteArray z = comprimir(conteudo);
        Resposta r = Resposta::bruto(quadroAck(124, q.ticket, Bloco().u32(quint32(conteudo.size())).u32(quint32(z.size())))
                                     + z);
        return {r};
    }
    case 15: {
        if (!pos)
            return {Resposta::nack(QStringLiteral("Veículo não encontrado."))};
        QList<Bloco> e;
        for (int i = 0; i < m_posicoesRelatorio; ++i)
            e << blocoPosicaoRelatorio(*pos, i);
        return arrays(e);
    }
    case 58:
    case 78: {
        QList<Bloco> e;
        for (int i = 0; i < 3; ++i)
            e << Bloco().texto(QStringLiteral("Texto %1 do veículo %2").arg(i).arg(veioid))
                     .texto(QStringLiteral("2024-01-15 12:0%1:00").arg(i))
                     .texto(q.codigo == 58 ? QStringLiteral("operador") : QStringLiteral("central"));
        return arrays(e);
    }
    case 80: {
        QList<Bloco> e;
        e << Bloco().u32(veioid).texto("operador").texto("2024-01-15 08:00:00").texto("operador2")
                 .texto("2024-01-15 18:00:00").u32(7).texto("Rota 7");
        return arrays(e);
    }
    case 81: {
        QList<Bloco> e;
        e << Bloco().u32(1).texto("teste").texto("127.0.0.1").texto("127.0.0.1").texto("15/01/2024 12:00:00");
        return arrays(e);
    }
    case 82:
        return {Resposta::ack(veioid % 2 ? Bloco().u32(veioid).texto(QStringLiteral("Grupo %1").arg(veioid)) : Bloco())};
    case 337:
        return {Resposta::ack(Bloco().u8(1))};
    case 336:
        return {Resposta::ack(Bloco().u32(veioid).u8(quint8(veioid % 2)))};
    case 346: {
        QList<Bloco> e;
        for (const VeiculoFrota& v : f.veiculos)
            e << Bloco().u32(v.veioid).u8(v.veioid % 3 == 0 ? 1 : 0);
        return arrays(e);
    }
    case 144: {
        // Every fourth vehicle has no camera.
        if (iv < 0 || veioid % 4 == 0)
            return {Resposta::ack(Bloco())};
        const QByteArray img = pngDe(16, veioid);
        return {Resposta::bruto(quadroAck(144, q.ticket, Bloco().textoUtf8(QStringLiteral("15/01/2024 às 12:00"))
                                                              .u32(quint32(img.size())))
                                + img)};
    }
    case 145:
        return {Resposta::ack(Bloco().u8(1).u32(veioid * 10 + 1))};
    case 163: {
        QByteArray xml = "<imagens>";
        for (int i = 0; i < 3; ++i)
            xml += "<imagem id=\"" + QByteArray::number(veioid * 10 + i) + "\" data=\"2024-01-15 12:0"
                   + QByteArray::number(i) + ":00\"/>";
        xml += "</imagens>";
        return {Resposta::bruto(quadroAck(163, q.ticket, Bloco().u32(quint32(xml.size()))) + xml)};
    }
    case 105:
    case 386: {
        // The frame of the request: latitude, longitude, width in metres, image width and height.
        QuadroMapa quadro;
        bool ok = false;
        const double latitude = q.bloco.lerReal(0, &ok);
        if (ok) {
            quadro.cy = latitude;
            quadro.cx = q.bloco.lerReal(1);
            quadro.z = q.bloco.lerU64(2);
            quadro.largura = int(q.bloco.lerU32(3));
            quadro.altura = int(q.bloco.lerU32(4));
        }
        if (quadro.z == 0)
            return {Resposta::nack(QStringLiteral("Zoom inválido."))};
        QString cidade;
        QString uf;
        const QByteArray img = renderizarMapa(quadro, &cidade, &uf);
        return {Resposta::bruto(quadroAck(q.codigo, q.ticket, Bloco().texto(cidade).texto(uf).u32(quint32(img.size())))
                                + img)};
    }
    case 106: {
        QList<Bloco> e;
        e << Bloco().textoUtf8("SP").textoUtf8(QStringLiteral("São Paulo")).textoUtf8(QStringLiteral("Avenida Paulista"))
                 .u32(1310100).real(-46.6544).real(-23.5632);
        e << Bloco().textoUtf8("SP").textoUtf8(QStringLiteral("Campinas")).textoUtf8(QStringLiteral("Rua Conceição"))
                 .u32(13010050).real(-47.06).real(-22.90);
        return arrays(e);
    }
    case 146:
        return {Resposta::ack(Bloco().texto(contraSenhaDe(q.bloco.lerTexto(1))))};
    case 200:
        return {Resposta::ack(Bloco().texto(contraSenhaDe(q.bloco.lerTexto(4))))};
    case 370:
    case 432:
        return {Resposta::ack(Bloco().texto(contraSenhaDe(q.bloco.lerTexto(1))))};
    case 201: {
        const int n = q.bloco.lerTexto(1).size();
        return {Resposta::ack(Bloco().real(-23.5).real(-46.6).u8(quint8(n % 7)).texto("12:34").u8(1).u8(2).u8(3))};
    }
    case 369:
    case 431: {
        Bloco b;
        b.u8(quint8(veioid % 7)).texto("12:34").real(-23.5).real(-46.6).u8(1);
        for (int i = 0; i < 8; ++i)
            b.i32(i % 2);
        for (int i = 0; i < 5; ++i)
            b.i32(i);
        return {Resposta::ack(b)};
    }
    default:
        return {};
    }
}

} // namespace testservice
