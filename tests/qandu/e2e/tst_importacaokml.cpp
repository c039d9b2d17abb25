// KML route import of the route register: the single import plots the first placemark with
// a line on the map (a recorder in its place); the multiple import sends one 268 per line, in
// name order, to the test service, names in Windows-1252; every error box, nothing sent.
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

#include "cadastros.h"
#include "estacao.h"
#include "geo/frmcadrota.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("pw");

QString fixture(const QString& nome)
{
    return QStringLiteral(TEST_DATA_DIR "/kml/") + nome;
}

// A file with one folder and one line placemark whose second tuple is this one.
QString arquivoComTupla(const QTemporaryDir& pasta, const QString& tupla)
{
    const QString caminho = pasta.filePath(QStringLiteral("tupla.kml"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml><Document><name>Mapa</name>"
            "<Folder><name>Serra</name><Placemark><name>Trecho Sul</name><LineString><coordinates>\n"
            "  -46.5,-23.5,0\n  "
            + tupla.toUtf8()
            + "\n</coordinates></LineString></Placemark></Folder>"
              "<Folder><name>Litoral</name><Placemark><LineString><coordinates>\n"
              "  -46.3,-23.9\n  -46.2,-23.95\n</coordinates></LineString></Placemark></Folder></Document></kml>\n");
    return caminho;
}

// A file with one folder ("Serra") and one line placemark with this coordinates text.
QString arquivoComCoordenadas(const QTemporaryDir& pasta, const QString& coordenadas)
{
    const QString caminho = pasta.filePath(QStringLiteral("coordenadas.kml"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml><Folder><name>Serra</name><Placemark><LineString>"
            "<coordinates>"
            + coordenadas.toUtf8() + "</coordinates></LineString></Placemark></Folder></kml>\n");
    return caminho;
}

// A GPS track as a converter writes it: the track's folder holds a "Points" folder of point
// placemarks, then a "Path" placemark with the line; optionally inside a "Tracks" folder. Every
// line ends with fim.
QString arquivoDeTrilha(const QTemporaryDir& pasta, const QByteArray& fim, bool dentroDeTrilhas)
{
    const QString caminho = pasta.filePath(QStringLiteral("trilha.kml"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    const QList<QByteArray> tuplas{"-46.5,-23.5,760", "-46.25,-23.75,770", "-46,-24,780"};
    QList<QByteArray> l{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                        "<kml xmlns=\"http://www.opengis.net/kml/2.2\">", "<Document>", "<name>GPS</name>"};
    if (dentroDeTrilhas)
        l << "<Folder>" << "<name>Tracks</name>";
    l << "<Folder>" << "<name>Trilha da serra</name>" << "<Folder>" << "<name>Points</name>";
    for (int i = 0; i < tuplas.size(); ++i)
        l << "<Placemark>" << "<name>Trilha da serra-" + QByteArray::number(i) + "</name>"
          << "<Point><coordinates>" + tuplas.at(i) + "</coordinates></Point>" << "</Placemark>";
    l << "</Folder>" << "<Placemark>" << "<name>Path</name>" << "<LineString>" << "<tessellate>1</tessellate>"
      << "<coordinates>" << tuplas << "</coordinates>" << "</LineString>" << "</Placemark>" << "</Folder>";
    if (dentroDeTrilhas)
        l << "</Folder>";
    l << "</Document>" << "</kml>";
    QByteArray texto;
    for (const QByteArray& linha : l)
        texto += linha + fim;
    f.write(texto);
    return caminho;
}

// Longitude and latitude of the k-th 532-byte point record.
QPointF pontoDoRegistro(const QByteArray& anexo, int k)
{
    double x = 0, y = 0;
    const QByteArray r = anexo.mid(532 * k, 532);
    if (r.size() == 532) {
        x = qFromLittleEndian<double>(r.constData() + 516);
        y = qFromLittleEndian<double>(r.constData() + 524);
    }
    return QPointF(x, y);
}

QString caixaTexto(const ModalBoxes::Caixa& c)
{
    return c.titulo + QLatin1Char('|') + c.texto;
}

// The single import's success box when the file holds n routes more than it plotted.
QString plotadaDeixando(int n)
{
    return QStringLiteral("Rota importada com sucesso!\n\nO arquivo tem mais %1 rota(s), que não foram plotadas. "
                          "Para enviar todas as rotas do arquivo ao servidor, use \"Importar várias...\".")
        .arg(n);
}

// The same box when "Importar várias..." would refuse the file: no advice to use it.
QString plotadaSemEnvio(int n)
{
    return QStringLiteral("Rota importada com sucesso!\n\nO arquivo tem mais %1 rota(s), que não foram plotadas.")
        .arg(n);
}

QString escreverArquivo(const QTemporaryDir& pasta, const QByteArray& conteudo)
{
    const QString caminho = pasta.filePath(QStringLiteral("rotas.kml"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        return QString();
    return caminho;
}

// The points of a coordinates text as tools write them: one tuple a line, altitude kept.
QByteArray tuplas(const QVector<QPointF>& pontos, const QByteArray& entre = "\n")
{
    QByteArray r;
    for (const QPointF& p : pontos)
        r += QByteArray::number(p.x(), 'g', 17) + ',' + QByteArray::number(p.y(), 'g', 17) + ",0" + entre;
    return r;
}

// A track whose fix was lost once, as a GPS converter writes it: a folder per track holding a
// folder of its points and one "Path" placemark, a MultiGeometry of one line per segment.
QByteArray trilhaDeSegmentos(const QVector<QPointF>& primeiro, const QVector<QPointF>& segundo)
{
    QByteArray pontos;
    int i = 0;
    for (const QPointF& p : primeiro + segundo)
        pontos += "<Placemark><name>Trilha da serra-" + QByteArray::number(i++)
                  + "</name><Point><coordinates>" + tuplas({p}, "") + "</coordinates></Point></Placemark>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\n"
           "<Document>\n<name>GPS device</name>\n<Snippet/>\n"
           "<Style id=\"lineStyle\"><LineStyle><color>99ffac59</color><width>6</width></LineStyle></Style>\n"
           "<Folder>\n<name>Tracks</name>\n<Folder>\n<name>Trilha da serra</name>\n<Snippet/>\n"
           "<Folder>\n<name>Points</name>\n"
           + pontos
           + "</Folder>\n<Placemark>\n<name>Path</name>\n<styleUrl>#lineStyle</styleUrl>\n<MultiGeometry>\n"
             "<LineString>\n<tessellate>1</tessellate>\n<coordinates>\n"
           + tuplas(primeiro)
           + "</coordinates>\n</LineString>\n<LineString>\n<tessellate>1</tessellate>\n<coordinates>\n"
           + tuplas(segundo)
           + "</coordinates>\n</LineString>\n</MultiGeometry>\n</Placemark>\n</Folder>\n</Folder>\n"
             "</Document>\n</kml>\n";
}

// A layer of the web map-maker: one folder, one named placemark per line, markers between.
QByteArray camadaDoMapa(const QList<QPair<QByteArray, QVector<QPointF>>>& linhas)
{
    QByteArray r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
                   "  <Document>\n    <name>Rotas da frota</name>\n    <description/>\n"
                   "    <Style id=\"line-1267FF-5000-nodesc-normal\"><LineStyle><color>ffff6712</color>"
                   "<width>5</width></LineStyle></Style>\n"
                   "    <Folder>\n      <name>Camada sem título</name>\n"
                   "      <Placemark>\n        <name>Garagem</name>\n"
                   "        <Point>\n          <coordinates>\n            -46.7,-23.6,0\n          </coordinates>\n"
                   "        </Point>\n      </Placemark>\n";
    for (const auto& l : linhas)
        r += "      <Placemark>\n        <name>" + l.first
             + "</name>\n        <styleUrl>#line-1267FF-5000-nodesc</styleUrl>\n        <LineString>\n"
               "          <tessellate>1</tessellate>\n          <coordinates>\n"
             + tuplas(l.second) + "          </coordinates>\n        </LineString>\n      </Placemark>\n";
    return r + "    </Folder>\n  </Document>\n</kml>\n";
}

// A GIS layer export: one folder per layer, one placemark per feature, its MultiLineString as
// a MultiGeometry of lines whose tuples stand on one line; named only when given a name field.
QByteArray exportacaoGis(const QList<QPair<QByteArray, QList<QVector<QPointF>>>>& feicoes)
{
    QByteArray r = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
                   "<Document id=\"root_doc\">\n<Schema name=\"rodovias\" id=\"rodovias\">\n"
                   "\t<SimpleField name=\"codigo\" type=\"int\"></SimpleField>\n</Schema>\n"
                   "<Folder><name>rodovias</name>\n";
    int codigo = 0;
    for (const auto& f : feicoes) {
        r += "  <Placemark>\n";
        if (!f.first.isEmpty())
            r += "\t<name>" + f.first + "</name>\n";
        r += "\t<ExtendedData><SchemaData schemaUrl=\"#rodovias\">\n\t\t<SimpleData name=\"codigo\">"
             + QByteArray::number(++codigo) + "</SimpleData>\n\t</SchemaData></ExtendedData>\n      <MultiGeometry>";
        for (const QVector<QPointF>& l : f.second)
            r += "<LineString><coordinates>" + tuplas(l, " ").trimmed() + "</coordinates></LineString>";
        r += "</MultiGeometry>\n  </Placemark>\n";
    }
    return r + "</Folder>\n</Document></kml>\n";
}

using Linhas = QList<QVector<QPointF>>;

// A placemark of a desktop globe with a drawn path.
QByteArray marcaDeLinha(const QByteArray& nome, const QVector<QPointF>& pontos, const QByteArray& recuo)
{
    return recuo + "<Placemark>\n" + recuo + "\t<name>" + nome + "</name>\n" + recuo
           + "\t<styleUrl>#m_ylw-pushpin</styleUrl>\n" + recuo + "\t<LineString>\n" + recuo
           + "\t\t<tessellate>1</tessellate>\n" + recuo + "\t\t<coordinates>\n" + recuo + "\t\t\t"
           + tuplas(pontos, " ") + "\n" + recuo + "\t\t</coordinates>\n" + recuo + "\t</LineString>\n" + recuo
           + "</Placemark>\n";
}

// A place file of a desktop globe: a Document holding a line placemark of its own and a
// folder with a line placemark, the loose one first or after the folder.
QByteArray lugaresComLinhaSolta(bool soltaPrimeiro, const QByteArray& solta, const QVector<QPointF>& pontosSolta,
                                const QByteArray& pasta, const QVector<QPointF>& pontosPasta)
{
    const QByteArray linhaSolta = marcaDeLinha(solta, pontosSolta, "\t");
    const QByteArray linhaPasta = "\t<Folder>\n\t\t<name>" + pasta + "</name>\n\t\t<open>1</open>\n"
                                  + marcaDeLinha("Caminho", pontosPasta, "\t\t") + "\t</Folder>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"http://www.google.com/kml/ext/2.2\" "
           "xmlns:kml=\"http://www.opengis.net/kml/2.2\" xmlns:atom=\"http://www.w3.org/2005/Atom\">\n"
           "<Document>\n\t<name>Meus lugares.kml</name>\n"
           "\t<Style id=\"m_ylw-pushpin\">\n\t\t<LineStyle>\n\t\t\t<color>ff0000ff</color>\n\t\t</LineStyle>\n"
           "\t</Style>\n"
           + (soltaPrimeiro ? linhaSolta + linhaPasta : linhaPasta + linhaSolta) + "</Document>\n</kml>\n";
}

// A GIS export through the libkml driver: each layer a Document of its own under the root
// one, no Folder; a feature's name as its name element, a multi-line as a MultiGeometry, one
// tuple a line. With one layer its features stand in the root Document.
QByteArray exportacaoLibkml(const QList<QPair<QByteArray, QList<QPair<QByteArray, Linhas>>>>& camadas)
{
    const auto linha = [](const QVector<QPointF>& pontos, const QByteArray& recuo) {
        QByteArray r = recuo + "<LineString>\n" + recuo + "  <coordinates>\n";
        for (const QPointF& p : pontos)
            r += recuo + "    " + QByteArray::number(p.x(), 'g', 17) + ',' + QByteArray::number(p.y(), 'g', 17) + '\n';
        return r + recuo + "  </coordinates>\n" + recuo + "</LineString>\n";
    };
    QByteArray r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"http://www.google.com/kml/ext/2.2\" "
                   "xmlns:kml=\"http://www.opengis.net/kml/2.2\" xmlns:atom=\"http://www.w3.org/2005/Atom\">\n"
                   "  <Document id=\"root_doc\">\n";
    const bool umaCamada = camadas.size() == 1;
    for (const auto& c : camadas) {
        const QByteArray recuo = umaCamada ? "    " : "      ";
        if (!umaCamada)
            r += "    <Document id=\"" + c.first + "\">\n      <name>" + c.first + "</name>\n";
        r += recuo + "<Schema name=\"" + c.first + "\" id=\"" + c.first + ".schema\">\n" + recuo
             + "  <SimpleField name=\"number\" type=\"int\"></SimpleField>\n" + recuo + "</Schema>\n";
        int numero = 0;
        for (const auto& f : c.second) {
            r += recuo + "<Placemark id=\"" + c.first + '.' + QByteArray::number(++numero) + "\">\n";
            if (!f.first.isEmpty())
                r += recuo + "  <name>" + f.first + "</name>\n";
            r += recuo + "  <ExtendedData>\n" + recuo + "    <SchemaData schemaUrl=\"#" + c.first + ".schema\">\n"
                 + recuo + "      <SimpleData name=\"number\">" + QByteArray::number(numero) + "</SimpleData>\n"
                 + recuo + "    </SchemaData>\n" + recuo + "  </ExtendedData>\n";
            if (f.second.size() == 1) {
                r += linha(f.second.first(), recuo + "  ");
            } else {
                r += recuo + "  <MultiGeometry>\n";
                for (const QVector<QPointF>& l : f.second)
                    r += linha(l, recuo + "    ");
                r += recuo + "  </MultiGeometry>\n";
            }
            r += recuo + "</Placemark>\n";
        }
        if (!umaCamada)
            r += "    </Document>\n";
    }
    return r + "  </Document>\n</kml>\n";
}

// A recorded track as a desktop globe or a phone logger writes it: its times, then one
// gx:coord a point ("lon lat alt"), then the values recorded at each point.
QByteArray trilhaGx(const QVector<QPointF>& pontos, const QByteArray& recuo)
{
    QByteArray r = recuo + "<gx:Track>\n" + recuo + "  <altitudeMode>clampToGround</altitudeMode>\n";
    for (int i = 0; i < pontos.size(); ++i)
        r += recuo + "  <when>2024-05-01T12:" + QByteArray::number(10 + i) + ":00Z</when>\n";
    for (const QPointF& p : pontos)
        r += recuo + "  <gx:coord>" + QByteArray::number(p.x(), 'g', 17) + ' ' + QByteArray::number(p.y(), 'g', 17)
             + " 760</gx:coord>\n";
    r += recuo + "  <ExtendedData>\n" + recuo + "    <SchemaData schemaUrl=\"#dados\">\n" + recuo
         + "      <gx:SimpleArrayData name=\"speed\">\n";
    for (int i = 0; i < pontos.size(); ++i)
        r += recuo + "        <gx:value>" + QByteArray::number(5 + i) + "</gx:value>\n";
    return r + recuo + "      </gx:SimpleArrayData>\n" + recuo + "    </SchemaData>\n" + recuo + "  </ExtendedData>\n"
           + recuo + "</gx:Track>\n";
}

// A placemark with a recorded track; a track of several segments as a gx:MultiTrack.
QByteArray marcaDeTrilha(const QByteArray& nome, const Linhas& segmentos, const QByteArray& recuo)
{
    QByteArray r = recuo + "<Placemark>\n" + recuo + "\t<name>" + nome + "</name>\n" + recuo
                   + "\t<styleUrl>#msn_track</styleUrl>\n";
    if (segmentos.size() == 1)
        return r + trilhaGx(segmentos.first(), recuo + "\t") + recuo + "</Placemark>\n";
    r += recuo + "\t<gx:MultiTrack>\n" + recuo + "\t\t<altitudeMode>clampToGround</altitudeMode>\n" + recuo
         + "\t\t<gx:interpolate>0</gx:interpolate>\n";
    for (const QVector<QPointF>& s : segmentos)
        r += trilhaGx(s, recuo + "\t\t");
    return r + recuo + "\t</gx:MultiTrack>\n" + recuo + "</Placemark>\n";
}

// A place file of a desktop globe (or a phone logger) around these features.
QByteArray arquivoDoGlobo(const QByteArray& corpo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"http://www.google.com/kml/ext/2.2\" "
           "xmlns:kml=\"http://www.opengis.net/kml/2.2\" xmlns:atom=\"http://www.w3.org/2005/Atom\">\n"
           "<Document>\n\t<name>Passeio.kml</name>\n"
           "\t<Style id=\"track\">\n\t\t<IconStyle>\n\t\t\t<Icon>\n"
           "\t\t\t\t<href>http://earth.google.com/images/kml-icons/track-directional/track-0.png</href>\n"
           "\t\t\t</Icon>\n\t\t</IconStyle>\n\t\t<LineStyle>\n\t\t\t<color>99ffac59</color>\n"
           "\t\t\t<width>6</width>\n\t\t</LineStyle>\n\t</Style>\n"
           + corpo + "</Document>\n</kml>\n";
}

// GPS tracks as gpsbabel writes them with track=1: the "Tracks" folder holds a folder per track
// (a folder of its points, then its "Path" line, unless lines=0); after it each track again, as
// a placemark of its name with a gx:MultiTrack, one gx:Track per segment.
QByteArray trilhasDoGpsbabel(const QList<QPair<QByteArray, Linhas>>& trilhas, bool linhas)
{
    const auto fixo = [](const QPointF& p, const char* entre) {
        return QByteArray::number(p.x(), 'f', 6) + entre + QByteArray::number(p.y(), 'f', 6) + entre + "760.00";
    };
    QByteArray r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\n"
                   "  <Document>\n    <name>GPS device</name>\n"
                   "    <snippet>Created Wed May  1 12:30:00 2024</snippet>\n"
                   "    <LookAt>\n      <gx:TimeSpan>\n        <begin>2024-05-01T12:10:00Z</begin>\n"
                   "        <end>2024-05-01T12:25:00Z</end>\n      </gx:TimeSpan>\n"
                   "      <longitude>-46.300000</longitude>\n      <latitude>-23.500000</latitude>\n"
                   "      <range>40000.000000</range>\n    </LookAt>\n"
                   "    <!-- Normal track style -->\n    <Style id=\"track_n\">\n      <IconStyle>\n"
                   "        <scale>.5</scale>\n        <Icon>\n"
                   "          <href>https://earth.google.com/images/kml-icons/track-directional/track-none.png</href>\n"
                   "        </Icon>\n      </IconStyle>\n      <LabelStyle>\n        <scale>0</scale>\n"
                   "      </LabelStyle>\n    </Style>\n"
                   "    <Style id=\"lineStyle\">\n      <LineStyle>\n        <color>99ffac59</color>\n"
                   "        <width>6</width>\n      </LineStyle>\n    </Style>\n"
                   "    <Folder>\n      <name>Tracks</name>\n";
    for (const auto& t : trilhas) {
        r += "      <Folder>\n        <name>" + t.first + "</name>\n        <Snippet/>\n"
             "        <description>\n          <![CDATA[<table><tr><td><b>Distance</b> 1.2 mi </td></tr></table>]]>\n"
             "        </description>\n        <Folder>\n          <name>Points</name>\n";
        int i = 0;
        for (const QVector<QPointF>& s : t.second)
            for (const QPointF& p : s)
                r += "          <Placemark>\n            <name>" + t.first + '-' + QByteArray::number(i++)
                     + "</name>\n            <Snippet/>\n            <styleUrl>#track</styleUrl>\n"
                       "            <Point>\n              <coordinates>" + fixo(p, ",")
                     + "</coordinates>\n            </Point>\n          </Placemark>\n";
        r += "        </Folder>\n";
        if (linhas) {
            r += "        <Placemark>\n          <name>Path</name>\n          <styleUrl>#lineStyle</styleUrl>\n";
            if (t.second.size() > 1)
                r += "          <MultiGeometry>\n";
            for (const QVector<QPointF>& s : t.second) {
                r += "          <LineString>\n            <tessellate>1</tessellate>\n            <coordinates>\n";
                for (const QPointF& p : s)
                    r += fixo(p, ",") + '\n';
                r += "            </coordinates>\n          </LineString>\n";
            }
            if (t.second.size() > 1)
                r += "          </MultiGeometry>\n";
            r += "        </Placemark>\n";
        }
        r += "      </Folder>\n";
    }
    r += "    </Folder>\n";
    for (const auto& t : trilhas) {
        r += "    <Placemark>\n      <name>" + t.first + "</name>\n      <styleUrl>#multiTrack</styleUrl>\n"
             "      <gx:MultiTrack>\n";
        int i = 0;
        for (const QVector<QPointF>& s : t.second) {
            r += "        <gx:Track>\n";
            for (int k = 0; k < s.size(); ++k)
                r += "          <when>2024-05-01T12:" + QByteArray::number(10 + i++) + ":00Z</when>\n";
            for (const QPointF& p : s)
                r += "          <gx:coord>" + fixo(p, " ") + "</gx:coord>\n";
            r += "        </gx:Track>\n";
        }
        r += "      </gx:MultiTrack>\n    </Placemark>\n";
    }
    return r + "  </Document>\n</kml>\n";
}

// An image laid over the map by its four corners, before a folder of lines.
QByteArray sobreposicaoELinhas(const QVector<QPointF>& primeira, const QVector<QPointF>& segunda)
{
    return arquivoDoGlobo("\t<GroundOverlay>\n\t\t<name>Planta do pátio</name>\n\t\t<Icon>\n"
                          "\t\t\t<href>files/planta.jpg</href>\n\t\t\t<viewBoundScale>0.75</viewBoundScale>\n"
                          "\t\t</Icon>\n\t\t<gx:LatLonQuad>\n\t\t\t<coordinates>\n"
                          "\t\t\t\t-46.71,-23.61,0 -46.69,-23.61,0 -46.69,-23.59,0 -46.71,-23.59,0 \n"
                          "\t\t\t</coordinates>\n\t\t</gx:LatLonQuad>\n\t</GroundOverlay>\n"
                          "\t<Folder>\n\t\t<name>Acessos</name>\n"
                          + marcaDeLinha("Portão norte", primeira, "\t\t") + marcaDeLinha("Portão sul", segunda, "\t\t")
                          + "\t</Folder>\n");
}

// Folders and a placemark whose author stands before their own names.
QByteArray comAutores(const QVector<QPointF>& serra, const QVector<QPointF>& litoral, const QVector<QPointF>& acesso)
{
    const QByteArray equipe = "\t\t<atom:author>\n\t\t\t<atom:name>Equipe</atom:name>\n\t\t</atom:author>\n";
    return arquivoDoGlobo("\t<atom:author>\n\t\t<atom:name>Frota</atom:name>\n\t</atom:author>\n"
                          "\t<Folder>\n" + equipe + "\t\t<name>Serra</name>\n" + marcaDeLinha("Caminho", serra, "\t\t")
                          + "\t</Folder>\n\t<Folder>\n" + equipe + "\t\t<name>Litoral</name>\n"
                          + marcaDeLinha("Caminho", litoral, "\t\t")
                          + "\t</Folder>\n\t<Placemark>\n\t\t<atom:author>\n"
                            "\t\t\t<atom:name>Autor da marca</atom:name>\n\t\t</atom:author>\n"
                            "\t\t<atom:link href=\"https://example.org/acesso\"/>\n"
                            "\t\t<name>Acesso</name>\n\t\t<LineString>\n\t\t\t<coordinates>"
                          + tuplas(acesso, " ") + "</coordinates>\n\t\t</LineString>\n\t</Placemark>\n");
}

// A placemark with a polygon: its outer and inner rings.
QByteArray poligono(const QVector<QPointF>& externo, const QVector<QPointF>& interno)
{
    return arquivoDoGlobo("\t<Placemark>\n\t\t<name>Pátio</name>\n\t\t<Polygon>\n\t\t\t<outerBoundaryIs>\n"
                          "\t\t\t\t<LinearRing>\n\t\t\t\t\t<coordinates>\n"
                          + tuplas(externo)
                          + "\t\t\t\t\t</coordinates>\n\t\t\t\t</LinearRing>\n\t\t\t</outerBoundaryIs>\n"
                            "\t\t\t<innerBoundaryIs>\n\t\t\t\t<LinearRing>\n\t\t\t\t\t<coordinates>\n"
                          + tuplas(interno)
                          + "\t\t\t\t\t</coordinates>\n\t\t\t\t</LinearRing>\n\t\t\t</innerBoundaryIs>\n"
                            "\t\t</Polygon>\n\t</Placemark>\n");
}

// Two folders of one line each, in the namespace the root declares (a KML version's), every
// element with this prefix ("kml:" or none).
QByteArray pastasNoNamespace(const QByteArray& ns, const QByteArray& prefixo, const QVector<QPointF>& serra,
                             const QVector<QPointF>& litoral)
{
    const auto pasta = [&prefixo](const QByteArray& nome, const QVector<QPointF>& pontos) {
        const QByteArray p = "<" + prefixo, f = "</" + prefixo;
        return "  " + p + "Folder>\n    " + p + "name>" + nome + f + "name>\n    " + p + "Placemark>\n      " + p
               + "name>Caminho" + f + "name>\n      " + p + "LineString>\n        " + p + "coordinates>\n"
               + tuplas(pontos) + "        " + f + "coordinates>\n      " + f + "LineString>\n    " + f
               + "Placemark>\n  " + f + "Folder>\n";
    };
    const QByteArray declaracao = prefixo.isEmpty() ? "xmlns" : "xmlns:" + prefixo.left(prefixo.size() - 1);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + prefixo + "kml " + declaracao + "=\"" + ns + "\">\n<"
           + prefixo + "Document>\n  <" + prefixo + "name>Rotas.kml</" + prefixo + "name>\n" + pasta("Serra", serra)
           + pasta("Litoral", litoral) + "</" + prefixo + "Document>\n</" + prefixo + "kml>\n";
}

// The line (1-based) of the n-th occurrence (from 1) of trecho in texto.
int linhaDe(const QByteArray& texto, const QByteArray& trecho, int n)
{
    int i = -1;
    for (int k = 0; k < n; ++k)
        i = texto.indexOf(trecho, i + 1);
    return i < 0 ? 0 : texto.left(i).count('\n') + 1;
}

// The message boxes seen, without the radius dialog.
QList<ModalBoxes::Caixa> mensagens(const ModalBoxes& caixas)
{
    QList<ModalBoxes::Caixa> r;
    for (const ModalBoxes::Caixa& c : caixas.caixas())
        if (c.classe == QLatin1String("QMessageBox"))
            r << c;
    return r;
}

} // namespace

class tst_importacaokml : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testservice::ServicoTeste> s;
    std::unique_ptr<Estacao> e;
    std::unique_ptr<frmCadRota> rota;
    QList<QList<ponto>> plotadas;
    QStringList escolhas;   // folders the file dialog was opened in

    QList<testservice::Quadro> rotasEnviadas() const
    {
        QList<testservice::Quadro> r;
        for (const testservice::Quadro& q : s->quadros('C'))
            if (q.codigo == 268)
                r << q;
        return r;
    }
    // The multiple import with this radius (0: the radius dialog cancelled).
    void importarVarias(ModalBoxes& caixas, int raio)
    {
        caixas.aoAbrir([raio](QDialog* d) {
            if (raio == 0) {
                d->reject();
                return;
            }
            d->findChild<QSpinBox*>(QStringLiteral("spbRaio"))->setValue(raio);
            d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        rota->findChild<QPushButton*>(QStringLiteral("btnImportarVarias"))->click();
    }
    void usarArquivo(const QString& caminho)
    {
        frmCadRota::escolherArquivo = [this, caminho](QWidget*, const QString& titulo, const QString& pasta,
                                                      const QString& filtro) {
            escolhas << titulo + QLatin1Char('|') + filtro;
            Q_UNUSED(pasta);
            return caminho;
        };
    }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        s.reset(new testservice::ServicoTeste);
        s->setLogin(LOGIN);
        s->setSenha(SENHA);
        s->setVeiculos(2);
        QVERIFY(s->iniciar());
        e.reset(new Estacao(s->porta()));
        QVERIFY(e->logar(LOGIN, SENHA) && e->esperarFim(60000) && !e->erro);
        rota.reset(new frmCadRota(nullptr, &e->conf));
        connect(rota.get(), &frmCadRota::inserirRota, &e->principal, &tcpClient::inserirRota2);
        connect(&e->principal, &tcpClient::comandoNaoEnviado, rota.get(), &frmCadRota::comandoNaoEnviado);
        connect(&e->principal, &tcpClient::comandoEntregue, rota.get(), &frmCadRota::comandoEntregue);
        connect(rota.get(), &frmCadRota::criarRotaPontos, this,
                [this](const QList<ponto>& l) { plotadas << l; });
    }

    void cleanupTestCase()
    {
        rota.reset();
        e.reset();
        s.reset();
    }

    void init()
    {
        plotadas.clear();
        escolhas.clear();
        s->limparQuadros();
        frmCadRota::maxPontosRota = 1000000;
    }

    // The markers' single tuples are skipped; the first line route is plotted and the box
    // counts the one left; a tuple of one field is skipped, a fourth field ignored.
    void importarPlota()
    {
        usarArquivo(fixture(QStringLiteral("duas_rotas.kml")));
        ModalBoxes caixas;
        rota->QDialog::show();   // visible, without asking for the list
        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        QCOMPARE(escolhas, QStringList{"Escolha o arquivo|Arquivos KML (*.kml);;Todos os Arquivos (*)"});
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixaTexto(caixas.ultima()), QStringLiteral("Cadastro de Rotas|") + plotadaDeixando(1));
        QVERIFY(!rota->isVisible());
        QCOMPARE(plotadas.size(), 1);
        const QList<ponto>& p = plotadas.first();
        QCOMPARE(p.size(), 3);
        const QList<QPair<double, double>> esperados{{-46.5, -23.5}, {-46.25, -23.75}, {-46.0, -24.0}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(p.at(i).x, esperados.at(i).first);
            QCOMPARE(p.at(i).y, esperados.at(i).second);
            QCOMPARE(p.at(i).raio, 0u);
            QVERIFY(p.at(i).descricao.isEmpty());
        }
        QVERIFY(rotasEnviadas().isEmpty());
    }

    // One 268 per folder in name order (Beta, Teta, Zeta, alpha); radius, flag 1, 532 bytes
    // per point with the radius in every point.
    void importarVarias()
    {
        usarArquivo(fixture(QStringLiteral("pastas.kml")));
        ModalBoxes caixas;
        importarVarias(caixas, 350);
        QCOMPARE(mensagens(caixas).size(), 1);
        QCOMPARE(caixaTexto(caixas.ultima()), QStringLiteral("Cadastro de Rotas|Informações enviadas ao servidor!"));
        QTRY_COMPARE_WITH_TIMEOUT(rotasEnviadas().size(), 4, 10000);
        const QList<testservice::Quadro> q = rotasEnviadas();
        const QStringList nomes{"Beta", "Teta", "Zeta", "alpha"};
        const QList<int> quantos{2, 3, 2, 3};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(q.at(i).bloco.lerTexto(0), nomes.at(i));
            QCOMPARE(q.at(i).bloco.lerU32(1), 350u);
            QCOMPARE(q.at(i).bloco.lerU8(2), quint8(1));
            QCOMPARE(q.at(i).bloco.lerU32(3), quint32(532 * quantos.at(i)));
            QCOMPARE(q.at(i).anexo.size(), 532 * quantos.at(i));
            for (int k = 0; k < quantos.at(i); ++k) {
                const QByteArray r = q.at(i).anexo.mid(532 * k, 532);
                QCOMPARE(r.left(512), QByteArray(512, '\0'));
                QCOMPARE(r.mid(512, 4).toHex(), QByteArray("5e010000"));   // 350
            }
        }
        // Beta's first point: longitude -46.5, latitude -23.5.
        QCOMPARE(q.at(0).anexo.mid(516, 8).toHex(' '), QByteArray("00 00 00 00 00 40 47 c0"));
        QCOMPARE(q.at(0).anexo.mid(524, 8).toHex(' '), QByteArray("00 00 00 00 00 80 37 c0"));
        // Teta: 11, 12 first.
        QCOMPARE(q.at(1).anexo.mid(516, 8).toHex(' '), QByteArray("00 00 00 00 00 00 26 40"));
        // The service stored them, in that order.
        QTRY_COMPARE_WITH_TIMEOUT(s->cadastros().rotas.size() >= 4, true, 10000);
    }

    void erros_data()
    {
        QTest::addColumn<bool>("varias");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QStringList>("caixasEsperadas");
        const QString erro = QStringLiteral("Erro na importação|");
        QTest::newRow("sem arquivo") << false << QString()
                                     << QStringList{erro + "Erro ao ler arquivo: "};
        QTest::newRow("inexistente") << true << "/nao/existe.kml"
                                     << QStringList{erro + "Erro ao ler arquivo: /nao/existe.kml"};
        QTest::newRow("sem kml") << false << fixture("sem_kml.kml") << QStringList{erro + "Arquivo KML inválido!"};
        QTest::newRow("varias sem pasta, marca sem nome")
            << true << fixture("sem_pasta.kml")
            << QStringList{erro + "Nome inválido! A rota da linha 2 do arquivo não tem nome; nenhuma rota foi "
                                  "enviada."};
        QTest::newRow("coordenada ruim")
            << false << fixture("coordenada_ruim.kml")
            << QStringList{erro + "Falha ao converter a coordenada: -46.5, x1", erro + "Rota sem nenhuma coordenada."};
        QTest::newRow("varias coordenada ruim")
            << true << fixture("coordenada_ruim.kml")
            << QStringList{erro + "Falha ao converter a coordenada: -46.5, x1",
                           erro + "Rota Ruim sem nenhuma coordenada."};
        QTest::newRow("varias pasta sem pontos")
            << true << fixture("pasta_sem_pontos.kml") << QStringList{erro + "Rota Vazia sem nenhuma coordenada."};
        QTest::newRow("varias xml quebrado")
            << true << fixture("quebrado.kml")
            << QStringList{erro + "Erro ao ler arquivo KML: Opening and ending tag mismatch."};
    }

    // Each error shows its box and nothing is plotted or sent.
    void erros()
    {
        QFETCH(bool, varias);
        QFETCH(QString, arquivo);
        QFETCH(QStringList, caixasEsperadas);
        usarArquivo(arquivo);
        ModalBoxes caixas;
        if (varias)
            importarVarias(caixas, 200);
        else
            rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        QStringList vistas;
        for (const ModalBoxes::Caixa& c : mensagens(caixas))
            vistas << caixaTexto(c);
        QCOMPARE(vistas, caixasEsperadas);
        QVERIFY(plotadas.isEmpty());
        // A later request fences the connection: anything sent before it arrived first.
        e->principal.getRotas(this);
        QVERIFY(s->esperarQuadro('C', 26, 10000));
        QVERIFY(rotasEnviadas().isEmpty());
    }

    // Coordinates that are not finite, or beyond the globe, refuse the file: one box that
    // names the placemark and the tuple; nothing plotted, nothing sent.
    void coordenadasForaDoGlobo_data()
    {
        QTest::addColumn<bool>("varias");
        QTest::addColumn<QString>("tupla");
        QTest::addColumn<QString>("valores");
        const QList<QPair<QString, QString>> tuplas{{"nan,-23.4,0", "nan, -23.4"},
                                                    {"-46.4,inf,0", "-46.4, inf"},
                                                    {"-46.4,-inf", "-46.4, -inf"},
                                                    {"-46.4,1e308,0", "-46.4, 1e+308"},
                                                    {"1e308,-23.4", "1e+308, -23.4"},
                                                    {"-180.5,-23.4", "-180.5, -23.4"},
                                                    {"-46.4,90.01", "-46.4, 90.01"}};
        for (bool varias : {false, true})
            for (const auto& t : tuplas)
                QTest::newRow(qPrintable((varias ? QStringLiteral("varias ") : QString()) + t.first))
                    << varias << t.first << t.second;
    }

    void coordenadasForaDoGlobo()
    {
        QFETCH(bool, varias);
        QFETCH(QString, tupla);
        QFETCH(QString, valores);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        usarArquivo(arquivoComTupla(pasta, tupla));
        ModalBoxes caixas;
        if (varias)
            importarVarias(caixas, 200);
        else
            rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        QStringList vistas;
        for (const ModalBoxes::Caixa& c : mensagens(caixas))
            vistas << caixaTexto(c);
        QCOMPARE(vistas, QStringList{QStringLiteral("Erro na importação|Coordenada inválida no marcador \"Trecho "
                                                    "Sul\": ")
                                     + valores});
        QCOMPARE(mensagens(caixas).first().icone, QMessageBox::Critical);
        QVERIFY(plotadas.isEmpty());
        e->principal.getRotas(this);
        QVERIFY(s->esperarQuadro('C', 26, 10000));
        QVERIFY(rotasEnviadas().isEmpty());
    }

    // The edges of the globe are coordinates like any other.
    void coordenadasNaBorda()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        usarArquivo(arquivoComTupla(pasta, QStringLiteral("-180,90,0\n  180,-90")));
        ModalBoxes caixas;
        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        QCOMPARE(caixaTexto(caixas.ultima()), QStringLiteral("Cadastro de Rotas|") + plotadaDeixando(1));
        QCOMPARE(plotadas.size(), 1);
        QCOMPARE(plotadas.first().size(), 3);
        QCOMPARE(plotadas.first().at(1).x, -180.0);
        QCOMPARE(plotadas.first().at(2).y, -90.0);
    }

    // Numbers read as Qt reads them in the C locale, to the last bit: plain decimals,
    // long ones, halfway cases, signs, exponents, tabs and leading zeros.
    void numeros_data()
    {
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("latitude");
        QTest::newRow("curtos") << "-46.633308" << "-23.55052";
        QTest::newRow("inteiros e zero negativo") << "-0" << "17";
        QTest::newRow("zeros a esquerda") << "-046.50" << "007";
        QTest::newRow("um decimo") << "0.1" << "-0.3";
        QTest::newRow("metade exata entre dois doubles")
            << "1.00000000000000011102230246251565404236316680908203125" << "-0.30000000000000004";
        QTest::newRow("muitos digitos") << "-46.63330899999999999999999999999999999999999999999999999999999"
                                        << "89.999999999999999999999";
        QTest::newRow("mais de sessenta caracteres")
            << "-46.6333089999999999999999999999999999999999999999999999999999999999999999" << "-23.5";
        QTest::newRow("sinal de mais e expoente") << "+46.5" << "-2.35E1";
        QTest::newRow("tabulacoes") << "\t-46.5" << "-23.5\t";
        QTest::newRow("ponto no fim") << "46." << "-23.5";
    }
    void numeros()
    {
        QFETCH(QString, longitude);
        QFETCH(QString, latitude);
        bool okX = false, okY = false;
        const double x = longitude.toDouble(&okX);
        const double y = latitude.toDouble(&okY);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        usarArquivo(arquivoComTupla(pasta, longitude + QLatin1Char(',') + latitude + QStringLiteral(",0")));
        ModalBoxes caixas;
        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        if (!okX || !okY) {
            QCOMPARE(caixaTexto(mensagens(caixas).first()),
                     QStringLiteral("Erro na importação|Falha ao converter a coordenada: %1, %2").arg(longitude, latitude));
            QVERIFY(plotadas.isEmpty());
            return;
        }
        QCOMPARE(plotadas.size(), 1);
        QCOMPARE(plotadas.first().size(), 2);
        const ponto& p = plotadas.first().at(1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&p.x), 8).toHex(),
                 QByteArray(reinterpret_cast<const char*>(&x), 8).toHex());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&p.y), 8).toHex(),
                 QByteArray(reinterpret_cast<const char*>(&y), 8).toHex());
    }

    // The single import reads only what it needs: an error after the first route is unseen.
    void leiturasParciais()
    {
        ModalBoxes caixas;
        usarArquivo(fixture(QStringLiteral("quebrado.kml")));
        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        QCOMPARE(caixaTexto(caixas.ultima()), QStringLiteral("Cadastro de Rotas|Rota importada com sucesso!"));
        QCOMPARE(plotadas.size(), 1);
    }

    // Tuples are separated by any white space, as KML writes them: all on one line, by tabs,
    // two on a line, across line ends; blanks beside a comma still join a tuple's fields.
    // Both imports keep every point, in order.
    void tuplasSeparadas_data()
    {
        QTest::addColumn<QString>("coordenadas");
        QTest::addColumn<QVector<QPointF>>("pontos");
        const QVector<QPointF> tres{{1, 2}, {3, 4}, {5, 6}};
        QTest::newRow("numa linha, por espaços") << "1,2,0 3,4,0 5,6,0" << tres;
        QTest::newRow("numa linha, por tabulações") << "1,2\t3,4\t\t5,6" << tres;
        QTest::newRow("duas por linha") << "\n  1,2,0 3,4,0\n  5,6,0 7,8,0\n"
                                        << QVector<QPointF>{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
        QTest::newRow("linhas e espaços") << "1,2,0\r\n3,4,0  5,6,0\r\n" << tres;
        QTest::newRow("espaço depois da vírgula")
            << "-46.25, -23.75 -46.5 ,-23.5" << QVector<QPointF>{{-46.25, -23.75}, {-46.5, -23.5}};
    }

    void tuplasSeparadas()
    {
        QFETCH(QString, coordenadas);
        QFETCH(QVector<QPointF>, pontos);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        usarArquivo(arquivoComCoordenadas(pasta, coordenadas));
        ModalBoxes caixas;
        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        QCOMPARE(caixaTexto(caixas.ultima()), QStringLiteral("Cadastro de Rotas|Rota importada com sucesso!"));
        QCOMPARE(plotadas.size(), 1);
        QVector<QPointF> plotados;
        for (const ponto& p : plotadas.first())
            plotados << QPointF(p.x, p.y);
        QCOMPARE(plotados, pontos);

        importarVarias(caixas, 100);
        QCOMPARE(caixaTexto(caixas.ultima()), QStringLiteral("Cadastro de Rotas|Informações enviadas ao servidor!"));
        QTRY_COMPARE_WITH_TIMEOUT(rotasEnviadas().size(), 1, 10000);
        const testservice::Quadro q = rotasEnviadas().first();
        QCOMPARE(q.bloco.lerU32(3), quint32(532 * pontos.size()));
        QTRY_COMPARE_WITH_TIMEOUT(rotasEnviadas().first().anexo.size(), 532 * pontos.size(), 10000);
        for (int k = 0; k < pontos.size(); ++k)
            QCOMPARE(pontoDoRegistro(rotasEnviadas().first().anexo, k), pontos.at(k));
    }

    // A track whose line lies past a nested folder of points is sent as one route named after
    // the track's folder, with its points in file order, whatever the line ends; the single
    // import plots the same line.
    void trilhaEmPastasAninhadas_data()
    {
        QTest::addColumn<QByteArray>("fim");
        QTest::addColumn<bool>("dentroDeTrilhas");
        const QList<QPair<const char*, QByteArray>> fins{{"LF", "\n"}, {"CR", "\r"}, {"CRLF", "\r\n"}};
        for (const auto& f : fins)
            for (bool trilhas : {false, true})
                QTest::newRow(qPrintable(QString::fromLatin1(f.first) + (trilhas ? " em Tracks" : "")))
                    << f.second << trilhas;
    }

    void trilhaEmPastasAninhadas()
    {
        QFETCH(QByteArray, fim);
        QFETCH(bool, dentroDeTrilhas);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        usarArquivo(arquivoDeTrilha(pasta, fim, dentroDeTrilhas));
        const QVector<QPointF> pontos{{-46.5, -23.5}, {-46.25, -23.75}, {-46, -24}};
        ModalBoxes caixas;
        importarVarias(caixas, 250);
        QCOMPARE(mensagens(caixas).size(), 1);
        QCOMPARE(caixaTexto(caixas.ultima()), QStringLiteral("Cadastro de Rotas|Informações enviadas ao servidor!"));
        QTRY_COMPARE_WITH_TIMEOUT(rotasEnviadas().size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(rotasEnviadas().first().anexo.size(), 532 * 3, 10000);
        const testservice::Quadro q = rotasEnviadas().first();
        QCOMPARE(q.bloco.lerTexto(0), QStringLiteral("Trilha da serra"));
        QCOMPARE(q.bloco.lerU32(1), 250u);
        QCOMPARE(q.bloco.lerU32(3), quint32(532 * 3));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(pontoDoRegistro(q.anexo, k), pontos.at(k));
        // One route only: a later request finds nothing else before it.
        e->principal.getRotas(this);
        QVERIFY(s->esperarQuadro('C', 26, 10000));
        QCOMPARE(rotasEnviadas().size(), 1);

        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        QCOMPARE(caixaTexto(caixas.ultima()), QStringLiteral("Cadastro de Rotas|Rota importada com sucesso!"));
        QCOMPARE(plotadas.size(), 1);
        QVector<QPointF> plotados;
        for (const ponto& p : plotadas.first())
            plotados << QPointF(p.x, p.y);
        QCOMPARE(plotados, pontos);
    }

    // A file without a line (points only, in a folder or beside an empty one) sends nothing and
    // says so; the success box does not show.
    void arquivoSemRota_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("só pontos") << QByteArray("<Folder><name>Paradas</name><Placemark><name>A</name><Point>"
                                                 "<coordinates>-46.5,-23.5,0</coordinates></Point></Placemark>"
                                                 "</Folder>");
        QTest::newRow("ponto fora das pastas")
            << QByteArray("<Folder><name>Vazia</name></Folder><Placemark><name>A</name><Point><coordinates>\n"
                          "-46.5,-23.5\n</coordinates></Point></Placemark>");
    }

    void arquivoSemRota()
    {
        QFETCH(QByteArray, corpo);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString caminho = pasta.filePath(QStringLiteral("sem_rota.kml"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml><Document>" + corpo + "</Document></kml>\n");
        f.close();
        usarArquivo(caminho);
        ModalBoxes caixas;
        importarVarias(caixas, 100);
        QStringList vistas;
        for (const ModalBoxes::Caixa& c : mensagens(caixas))
            vistas << caixaTexto(c);
        QCOMPARE(vistas, QStringList{QStringLiteral("Cadastro de Rotas|Nenhuma rota encontrada no arquivo.")});
        QCOMPARE(mensagens(caixas).first().icone, QMessageBox::Warning);
        e->principal.getRotas(this);
        QVERIFY(s->esperarQuadro('C', 26, 10000));
        QVERIFY(rotasEnviadas().isEmpty());
    }

    // Route names go out in Windows-1252, as the embedded routes' do ("€" as 0x80, "–" as
    // 0x96), and come back in the list as they were written.
    void nomesEmWindows1252()
    {
        usarArquivo(fixture(QStringLiteral("nomes_1252.kml")));
        ModalBoxes caixas;
        importarVarias(caixas, 100);
        QCOMPARE(mensagens(caixas).size(), 1);
        QCOMPARE(caixaTexto(caixas.ultima()), QStringLiteral("Cadastro de Rotas|Informações enviadas ao servidor!"));
        QTRY_COMPARE_WITH_TIMEOUT(rotasEnviadas().size(), 2, 10000);
        const QList<testservice::Quadro> q = rotasEnviadas();
        // In name order: "A" before "R".
        QCOMPARE(q.at(0).bloco.valor(0), QByteArray("A\xe7" "a\xed \x96 Sul"));
        QCOMPARE(q.at(1).bloco.valor(0), QByteArray("Rota \x80"));
        QCOMPARE(q.at(0).bloco.lerU32(3), quint32(532 * 4));
        QCOMPARE(q.at(1).bloco.lerU32(3), quint32(532 * 3));

        QSignalSpy lista(&e->cmd, &comandos::getRotasOk);
        e->principal.getRotas(this);
        QVERIFY(lista.wait(10000));
        QStringList nomes;
        for (const QStringList& linha : e->conf.getRotas())
            nomes << linha;
        QVERIFY2(nomes.contains(QStringLiteral("Rota €")), qPrintable(nomes.join(QLatin1Char('|'))));
        QVERIFY2(nomes.contains(QStringLiteral("Açaí – Sul")), qPrintable(nomes.join(QLatin1Char('|'))));
    }

    // A name with a character Windows-1252 cannot hold refuses the import with the embedded
    // routes' box, naming those characters; no route of the file is sent.
    void nomeForaDoWindows1252()
    {
        usarArquivo(fixture(QStringLiteral("nome_fora_1252.kml")));
        ModalBoxes caixas;
        importarVarias(caixas, 100);
        QCOMPARE(mensagens(caixas).size(), 1);
        QCOMPARE(caixaTexto(caixas.ultima()),
                 QStringLiteral("Cadastro de Rotas|O nome da Rota contém caracteres não aceitos: 北京✓"));
        QCOMPARE(caixas.ultima().icone, QMessageBox::Information);
        e->principal.getRotas(this);
        QVERIFY(s->esperarQuadro('C', 26, 10000));
        QVERIFY(rotasEnviadas().isEmpty());
    }

    // Cancelling the radius shows no file dialog and no box.
    void raioCancelado()
    {
        ModalBoxes caixas;
        usarArquivo(fixture(QStringLiteral("pastas.kml")));
        importarVarias(caixas, 0);
        QVERIFY(escolhas.isEmpty());
        QVERIFY(mensagens(caixas).isEmpty());
    }

    // A route past the cap on points is refused before anything is sent.
    void limiteDePontos()
    {
        frmCadRota::maxPontosRota = 2;
        ModalBoxes caixas;
        usarArquivo(fixture(QStringLiteral("pastas.kml")));
        importarVarias(caixas, 100);
        QCOMPARE(mensagens(caixas).size(), 1);
        QCOMPARE(caixaTexto(caixas.ultima()),
                 QStringLiteral("Erro na importação|A rota Teta possui 3 pontos; o máximo é 2."));
        usarArquivo(fixture(QStringLiteral("duas_rotas.kml")));
        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro na importação"));
        QVERIFY(plotadas.isEmpty());
        QVERIFY(rotasEnviadas().isEmpty());
    }

    // Files as tools write them. Every point of every line and track reaches a 268: the segments of one
    // placemark make one route, in file order; a folder of several lines sends each under its
    // placemark's name (the folder's name and its place when it has none); a folder of one line
    // keeps the folder's name; no two routes share a name. The single import plots the first
    // placemark with a line whole and counts the routes it left.
    void todasAsLinhas_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QStringList>("nomes");      // as sent, in name order
        QTest::addColumn<Linhas>("rotas");           // the points of each, same order
        QTest::addColumn<QVector<QPointF>>("plotados");
        QTest::addColumn<int>("deixadas");
        const QVector<QPointF> a{{-46.5, -23.5}, {-46.45, -23.52}, {-46.4, -23.55}, {-46.35, -23.6}, {-46.3, -23.62}};
        const QVector<QPointF> b{{-46.1, -23.7}, {-46.05, -23.75}};
        const QVector<QPointF> c{{-45.5, -23.1}, {-45.4, -23.2}, {-45.3, -23.3}};
        QTest::newRow("trilha de dois segmentos")
            << trilhaDeSegmentos(a, b) << QStringList{"Trilha da serra"} << Linhas{a + b} << a + b << 0;
        QTest::newRow("pasta de duas marcas")
            << camadaDoMapa({{"Rota Sul", b}, {"Rota Norte", a}}) << QStringList{"Rota Norte", "Rota Sul"}
            << Linhas{a, b} << b << 1;
        QTest::newRow("exportação de GIS")
            << exportacaoGis({{"SP-055", {a, b}}, {"SP-099", {c}}}) << QStringList{"SP-055", "SP-099"}
            << Linhas{a + b, c} << a + b << 1;
        QTest::newRow("exportação de GIS sem nomes")
            << exportacaoGis({{"", {c}}, {"", {a, b}}}) << QStringList{"rodovias 1", "rodovias 2"}
            << Linhas{c, a + b} << c << 1;
        QTest::newRow("exportação de GIS de uma feição")
            << exportacaoGis({{"SP-055", {a, b}}}) << QStringList{"rodovias"} << Linhas{a + b} << a + b << 0;
        QTest::newRow("linha solta antes de uma pasta")
            << lugaresComLinhaSolta(true, "Acesso", c, "Serra", a) << QStringList{"Acesso", "Serra"} << Linhas{c, a}
            << c << 1;
        QTest::newRow("linha solta depois de uma pasta")
            << lugaresComLinhaSolta(false, "Acesso", c, "Serra", a) << QStringList{"Acesso", "Serra"}
            << Linhas{c, a} << a << 1;
        QTest::newRow("libkml, duas camadas")
            << exportacaoLibkml({{"routes", {{"Rota 2", {b}}, {"Rota 1", {c}}}}, {"tracks", {{"Trilha", {a, b}}}}})
            << QStringList{"Rota 1", "Rota 2", "Trilha"} << Linhas{c, b, a + b} << b << 2;
        QTest::newRow("libkml, uma camada")
            << exportacaoLibkml({{"tracks", {{"Trilha", {a, b}}, {"Volta", {c}}}}}) << QStringList{"Trilha", "Volta"}
            << Linhas{a + b, c} << a + b << 1;
        // Recorded tracks are lines like any other; a gx:MultiTrack's tracks are one route.
        const QVector<QPointF> ida{{-46.6, -23.5}, {-46.58, -23.51}, {-46.56, -23.53}, {-46.54, -23.55}};
        const QVector<QPointF> volta{{-46.54, -23.56}, {-46.55, -23.555}, {-46.56, -23.54},
                                     {-46.57, -23.53}, {-46.58, -23.52},  {-46.59, -23.505}};
        const QVector<QPointF> t3{{-45.9, -23.2}, {-45.91, -23.21}, {-45.92, -23.22}};
        QTest::newRow("trilha ao lado de uma linha numa pasta")
            << arquivoDoGlobo("\t<Folder>\n\t\t<name>Passeio</name>\n" + marcaDeLinha("Ida", ida, "\t\t")
                              + marcaDeTrilha("Volta", {volta}, "\t\t") + "\t</Folder>\n")
            << QStringList{"Ida", "Volta"} << Linhas{ida, volta} << ida << 1;
        QTest::newRow("multitrilha solta antes de uma linha solta")
            << arquivoDoGlobo(marcaDeTrilha("Gravada", {a, t3}, "\t") + marcaDeLinha("Acesso", c, "\t"))
            << QStringList{"Acesso", "Gravada"} << Linhas{c, a + t3} << a + t3 << 1;
        QTest::newRow("só uma trilha, de um registrador")
            << arquivoDoGlobo(marcaDeTrilha("Trajeto 2024-05-01", {volta}, "\t")) << QStringList{"Trajeto 2024-05-01"}
            << Linhas{volta} << volta << 0;
        QTest::newRow("gpsbabel, track=1,lines=0")
            << trilhasDoGpsbabel({{"ACTIVE LOG", {ida, t3}}, {"Serra 2", {volta}}, {"Serra 1", {c}}}, false)
            << QStringList{"ACTIVE LOG", "Serra 1", "Serra 2"} << Linhas{ida + t3, c, volta} << ida + t3 << 2;
        // Only lines and tracks are routes: an image's corners are not.
        QTest::newRow("sobreposição antes de duas linhas")
            << sobreposicaoELinhas(ida, c) << QStringList{"Portão norte", "Portão sul"} << Linhas{ida, c} << ida
            << 1;
        QTest::newRow("polígono") << poligono(a, t3) << QStringList{"Pátio"} << Linhas{a + t3} << a + t3 << 0;
        // A name is the folder's or placemark's own, not its author's.
        QTest::newRow("autores antes dos nomes")
            << comAutores(ida, c, b) << QStringList{"Acesso", "Litoral", "Serra"} << Linhas{b, c, ida} << ida << 2;
        for (const char* ns : {"http://earth.google.com/kml/2.0", "http://earth.google.com/kml/2.1"})
            QTest::newRow(ns) << pastasNoNamespace(ns, "", a, c) << QStringList{"Litoral", "Serra"} << Linhas{c, a}
                              << a << 1;
        QTest::newRow("prefixo kml:") << pastasNoNamespace("http://www.opengis.net/kml/2.2", "kml:", a, c)
                                      << QStringList{"Litoral", "Serra"} << Linhas{c, a} << a << 1;
        QTest::newRow("pasta sem nome de uma linha")
            << arquivoDoGlobo("\t<Folder>\n" + marcaDeLinha("Ida", ida, "\t\t") + "\t</Folder>\n")
            << QStringList{"Ida"} << Linhas{ida} << ida << 0;
    }

    void todasAsLinhas()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QStringList, nomes);
        QFETCH(Linhas, rotas);
        QFETCH(QVector<QPointF>, plotados);
        QFETCH(int, deixadas);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        usarArquivo(escreverArquivo(pasta, arquivo));
        ModalBoxes caixas;
        importarVarias(caixas, 100);
        QTRY_COMPARE_WITH_TIMEOUT(mensagens(caixas).size(), 1, 10000);
        QCOMPARE(caixaTexto(mensagens(caixas).first()),
                 QStringLiteral("Cadastro de Rotas|Informações enviadas ao servidor!"));
        // A later request fences the connection: every route sent arrived before it.
        e->principal.getRotas(this);
        QVERIFY(s->esperarQuadro('C', 26, 10000));
        const QList<testservice::Quadro> q = rotasEnviadas();
        QStringList enviados;
        for (const testservice::Quadro& r : q)
            enviados << r.bloco.lerTexto(0);
        QCOMPARE(enviados, nomes);
        for (int i = 0; i < q.size(); ++i) {
            QCOMPARE(q.at(i).bloco.lerU32(3), quint32(532 * rotas.at(i).size()));
            QCOMPARE(q.at(i).anexo.size(), 532 * rotas.at(i).size());
            QVector<QPointF> recebidos;
            for (int k = 0; k < rotas.at(i).size(); ++k)
                recebidos << pontoDoRegistro(q.at(i).anexo, k);
            QCOMPARE(recebidos, rotas.at(i));
        }

        caixas.limpar();
        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        QCOMPARE(mensagens(caixas).size(), 1);
        QCOMPARE(caixaTexto(mensagens(caixas).first()),
                 QStringLiteral("Cadastro de Rotas|")
                     + (deixadas ? plotadaDeixando(deixadas) : QStringLiteral("Rota importada com sucesso!")));
        QCOMPARE(plotadas.size(), 1);
        QVector<QPointF> vistos;
        for (const ponto& p : plotadas.first())
            vistos << QPointF(p.x, p.y);
        QCOMPARE(vistos, plotados);
    }

    // Two routes of one name, or a route without a name, refuse the file with a box that
    // tells where they are; nothing is sent, not even the routes that are right. The single
    // import of such a file plots its first line and does not send the operator to
    // "Importar várias...".
    void arquivoRecusado_data()
    {
        QTest::addColumn<QByteArray>("pastas");   // from line 3 of the file
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("deixadas");        // routes the single import leaves
        const QByteArray linha = "<LineString><coordinates>-46.5,-23.5,0 -46.4,-23.6,0</coordinates></LineString>";
        const QByteArray outra = "<LineString><coordinates>-46.3,-23.7,0 -46.2,-23.8,0</coordinates></LineString>";
        const QString duas = QStringLiteral("Erro na importação|O arquivo tem mais de uma rota com o nome \"%1\" "
                                            "(linhas %2 e %3); nenhuma rota foi enviada.");
        const QString semNome = QStringLiteral("Erro na importação|Nome inválido! A rota da linha %1 do arquivo não "
                                               "tem nome; nenhuma rota foi enviada.");
        QTest::newRow("duas pastas de um nome")
            << "<Folder><name>Serra</name>\n<Placemark><name>Path</name>" + linha + "</Placemark>\n</Folder>\n"
                   "<Folder><name>Serra</name>\n<Placemark><name>Path</name>" + outra + "</Placemark>\n</Folder>\n"
            << duas.arg(QStringLiteral("Serra")).arg(3).arg(6) << 2;
        QTest::newRow("duas marcas de um nome numa pasta")
            << "<Folder><name>Camada</name>\n<Placemark><name>Trecho</name>" + linha
                   + "</Placemark>\n<Placemark><name>Trecho</name>" + outra + "</Placemark>\n</Folder>\n"
            << duas.arg(QStringLiteral("Trecho")).arg(4).arg(5) << 2;
        QTest::newRow("pasta de uma linha com o nome de uma marca")
            << "<Folder><name>Camada</name>\n<Placemark><name>Serra</name>" + linha
                   + "</Placemark>\n<Placemark><name>Vale</name>" + outra + "</Placemark>\n</Folder>\n"
                     "<Folder><name>Serra</name>\n<Placemark>" + outra + "</Placemark>\n</Folder>\n"
            << duas.arg(QStringLiteral("Serra")).arg(4).arg(7) << 3;
        QTest::newRow("pasta sem nome")
            << "<Folder>\n<Placemark>" + linha + "</Placemark>\n</Folder>\n" << semNome.arg(3) << 1;
        QTest::newRow("nome em branco")
            << "<Folder><name> \t </name>\n<Placemark>" + linha + "</Placemark>\n</Folder>\n" << semNome.arg(3)
            << 1;
        QTest::newRow("marcas sem nome em pasta sem nome")
            << "<Folder>\n<Placemark>" + linha + "</Placemark>\n<Placemark>" + outra + "</Placemark>\n</Folder>\n"
            << semNome.arg(4) << 2;
        QTest::newRow("linha solta sem nome") << "<Placemark>" + linha + "</Placemark>\n" << semNome.arg(3) << 1;
        QTest::newRow("linha solta de nome em branco")
            << "<Placemark><name> </name>" + linha + "</Placemark>\n" << semNome.arg(3) << 1;
        QTest::newRow("linha solta com o nome de uma pasta")
            << "<Placemark><name>Boa</name>" + linha + "</Placemark>\n" << duas.arg(QStringLiteral("Boa")).arg(3).arg(4)
            << 1;
        QTest::newRow("trilha solta sem nome")
            << QByteArray("<Placemark><gx:Track xmlns:gx=\"http://www.google.com/kml/ext/2.2\">"
                          "<when>2024-05-01T12:10:00Z</when><when>2024-05-01T12:11:00Z</when>"
                          "<gx:coord>-46.5 -23.5 760</gx:coord><gx:coord>-46.4 -23.6 770</gx:coord></gx:Track>"
                          "</Placemark>\n")
            << semNome.arg(3) << 1;
        QTest::newRow("linhas soltas de um nome")
            << "<Placemark><name>Serra</name>" + linha + "</Placemark>\n<Placemark><name>Serra</name>" + outra
                   + "</Placemark>\n"
            << duas.arg(QStringLiteral("Serra")).arg(3).arg(4) << 2;
    }

    void arquivoRecusado()
    {
        QFETCH(QByteArray, pastas);
        QFETCH(QString, caixa);
        QFETCH(int, deixadas);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        usarArquivo(escreverArquivo(
            pasta, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml><Document><name>Mapa</name>\n" + pastas
                       + "<Folder><name>Boa</name><Placemark><LineString><coordinates>1,2 3,4</coordinates>"
                         "</LineString></Placemark></Folder>\n</Document></kml>\n"));
        ModalBoxes caixas;
        importarVarias(caixas, 100);
        QStringList vistas;
        for (const ModalBoxes::Caixa& c : mensagens(caixas))
            vistas << caixaTexto(c);
        QCOMPARE(vistas, QStringList{caixa});
        QCOMPARE(mensagens(caixas).first().icone, QMessageBox::Critical);
        e->principal.getRotas(this);
        QVERIFY(s->esperarQuadro('C', 26, 10000));
        QVERIFY(rotasEnviadas().isEmpty());

        caixas.limpar();
        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        vistas.clear();
        for (const ModalBoxes::Caixa& c : mensagens(caixas))
            vistas << caixaTexto(c);
        QCOMPARE(vistas, QStringList{QStringLiteral("Cadastro de Rotas|") + plotadaSemEnvio(deixadas)});
        QCOMPARE(plotadas.size(), 1);
    }

    // gpsbabel's track=1 writes each track twice: a folder of its name holding its line, and a
    // placemark of that name with its gx:MultiTrack. The names rule refuses the file, naming
    // both, and nothing is sent; the single import plots the first track's line.
    void trilhaEscritaDuasVezes()
    {
        const QVector<QPointF> ida{{-46.6, -23.5}, {-46.58, -23.51}, {-46.56, -23.53}};
        const QVector<QPointF> volta{{-46.54, -23.56}, {-46.55, -23.555}, {-46.56, -23.54}, {-46.57, -23.53}};
        const QByteArray arquivo = trilhasDoGpsbabel({{"ACTIVE LOG", {ida, volta}}, {"Serra", {volta}}}, true);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        usarArquivo(escreverArquivo(pasta, arquivo));
        ModalBoxes caixas;
        importarVarias(caixas, 100);
        // A later request fences the connection: anything sent before it arrived first.
        e->principal.getRotas(this);
        QVERIFY(s->esperarQuadro('C', 26, 10000));
        QVERIFY(rotasEnviadas().isEmpty());
        QStringList vistas;
        for (const ModalBoxes::Caixa& c : mensagens(caixas))
            vistas << caixaTexto(c);
        const QByteArray nome = "<name>ACTIVE LOG</name>";
        QCOMPARE(vistas, QStringList{QStringLiteral("Erro na importação|O arquivo tem mais de uma rota com o nome "
                                                    "\"ACTIVE LOG\" (linhas %1 e %2); nenhuma rota foi enviada.")
                                         .arg(linhaDe(arquivo, nome, 1) - 1)
                                         .arg(linhaDe(arquivo, nome, 2) - 1)});

        caixas.limpar();
        rota->findChild<QPushButton*>(QStringLiteral("btnImportar"))->click();
        vistas.clear();
        for (const ModalBoxes::Caixa& c : mensagens(caixas))
            vistas << caixaTexto(c);
        QCOMPARE(vistas, QStringList{QStringLiteral("Cadastro de Rotas|") + plotadaSemEnvio(3)});
        QCOMPARE(plotadas.size(), 1);
        QVector<QPointF> plotados;
        for (const ponto& p : plotadas.first())
            plotados << QPointF(p.x, p.y);
        QCOMPARE(plotados, ida + volta);
    }

    // A route the service refuses by closing the connection (longer than it reads after a
    // request): the route before it is stored; the box names it and the one queued after it,
    // and the success box does not show.
    void conexaoEncerradaNoEnvio()
    {
        const int n = int(testservice::LeitorQuadros::ANEXO_MAXIMO / 532) + 1;
        QByteArray grande;
        grande.reserve(n * 24);
        for (int i = 0; i < n; ++i)
            grande += "-46." + QByteArray::number(100000 + i) + ",-23.5\n";
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        usarArquivo(escreverArquivo(
            pasta, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml><Document>\n"
                   "<Folder><name>A</name><Placemark><LineString><coordinates>1,2 3,4</coordinates></LineString>"
                   "</Placemark></Folder>\n<Folder><name>Grande</name><Placemark><LineString><coordinates>\n"
                       + grande
                       + "</coordinates></LineString></Placemark></Folder>\n"
                         "<Folder><name>Z</name><Placemark><LineString><coordinates>5,6 7,8</coordinates></LineString>"
                         "</Placemark></Folder>\n</Document></kml>\n"));
        ModalBoxes caixas;
        importarVarias(caixas, 100);
        QTRY_COMPARE_WITH_TIMEOUT(mensagens(caixas).size(), 1, 60000);
        const QString perdida = QStringLiteral("A conexão com o servidor foi encerrada antes do envio.");
        QCOMPARE(caixaTexto(mensagens(caixas).first()),
                 QStringLiteral("Cadastro de Rotas|Rotas não enviadas ao servidor:\n\"Grande\": ") + perdida
                     + QStringLiteral("\n\"Z\": ") + perdida
                     + QStringLiteral("\n\nAs demais rotas foram enviadas ao servidor."));
        QCOMPARE(mensagens(caixas).first().icone, QMessageBox::Warning);
        QVERIFY(!rotasEnviadas().isEmpty());
        QCOMPARE(rotasEnviadas().first().bloco.lerTexto(0), QStringLiteral("A"));
        QCOMPARE(rotasEnviadas().first().anexo.size(), 2 * 532);

        // Logged in again for what follows.
        QTRY_VERIFY_WITH_TIMEOUT(e->principal.state() == QAbstractSocket::UnconnectedState, 10000);
        e->cancelar();
        QVERIFY(e->logar(LOGIN, SENHA) && e->esperarFim(60000) && !e->erro);
    }

    // The help page: an information box with the steps, the link as text.
    void ajuda()
    {
        ModalBoxes caixas;
        rota->findChild<QPushButton*>(QStringLiteral("btnAjuda"))->click();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Criar arquivo KML"));
        QCOMPARE(caixas.ultima().icone, QMessageBox::Information);
        QVERIFY(caixas.ultima().texto.contains(QStringLiteral("9. Salve o arquivo KML no seu computador.")));
        QVERIFY(!caixas.ultima().texto.contains(QStringLiteral("<a ")));
    }
};

QTEST_MAIN(tst_importacaokml)
#include "tst_importacaokml.moc"
