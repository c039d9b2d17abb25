// Route import from KML files: one route plotted on the map, or every line and track of a file
// sent to the service as a new route; and the page that tells how to make such a file.
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTimer>
#include <QVector>
#include <QXmlStreamReader>
#include <charconv>
#include <limits>

#include "core/sdebug.h"
#include "platform/codificacaolocal.h"
#include "map/graphicsitens.h"
#include "geo/frmcadrota.h"
#include "guidance/frmcadrotaembarcada.h"

namespace {

const int TAM_REGISTRO_PONTO = 532;

// A coordinates text as KML writes it: tuples separated by any white space (blanks, tabs,
// line ends, on one line or many), the fields of a tuple by commas. White space beside a
// comma separates nothing ("-46.25, -23.75" is one tuple). The tuples come out separated
// by one blank.
QString textoCoordenadas(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    const int n = texto.size();
    for (int i = 0; i < n;) {
        if (!texto.at(i).isSpace()) {
            r += texto.at(i++);
            continue;
        }
        while (i < n && texto.at(i).isSpace())
            ++i;
        const bool juntoDeVirgula = r.endsWith(QLatin1Char(',')) || (i < n && texto.at(i) == QLatin1Char(','));
        if (!r.isEmpty() && i < n && !juntoDeVirgula)
            r += QLatin1Char(' ');
    }
    return r;
}

// Tuples of such a text. Fewer than two (a point's, or none) carry no route.
int contarTuplas(const QString& texto)
{
    return texto.isEmpty() ? 0 : texto.count(QLatin1Char(' ')) + 1;
}

// A coordinate field as QStringRef::toDouble reads it. A plain decimal ("-46.5",
// "23") is read here, correctly rounded as Qt rounds it; anything else (blanks,
// a plus sign, an exponent, other letters) goes to Qt.
double numero(const QStringRef& campo, bool* ok)
{
    char texto[64];
    const int n = campo.size();
    bool simples = n > 0 && n < int(sizeof(texto));
    int digitos = 0;
    bool ponto = false;
    for (int i = 0; simples && i < n; ++i) {
        const ushort c = campo.at(i).unicode();
        if (c >= '0' && c <= '9')
            ++digitos;
        else if (c == '-' && i == 0)
            ;
        else if (c == '.' && !ponto && digitos > 0 && i + 1 < n)
            ponto = true;
        else
            simples = false;
        texto[i] = char(c);
    }
    if (simples && digitos > 0) {
        double valor = 0;
        const std::from_chars_result r = std::from_chars(texto, texto + n, valor);
        if (r.ec == std::errc() && r.ptr == texto + n) {
            *ok = true;
            return valor;
        }
    }
    return campo.toDouble(ok);
}

// The placemark being read, for the messages about its coordinates: its first name.
struct Marcador
{
    bool dentro = false;
    QString nome;

    // Follows the placemark's tags; true when the token was one of them.
    bool seguir(const QXmlStreamReader& xml, QXmlStreamReader::TokenType tipo)
    {
        if ((tipo != QXmlStreamReader::StartElement && tipo != QXmlStreamReader::EndElement)
            || xml.name() != QLatin1String("Placemark"))
            return false;
        dentro = tipo == QXmlStreamReader::StartElement;
        nome.clear();
        return true;
    }
    bool querNome() const { return dentro && nome.isEmpty(); }
};

// The elements around the reader that the import tells apart.
enum class Elemento : char { Outro, Pasta, Marcador, Linha };

Elemento elementoDe(const QStringRef& nome)
{
    if (nome == QLatin1String("Folder"))
        return Elemento::Pasta;
    if (nome == QLatin1String("Placemark"))
        return Elemento::Marcador;
    if (nome == QLatin1String("LineString") || nome == QLatin1String("LinearRing"))
        return Elemento::Linha;
    return Elemento::Outro;
}

// The open elements around the reader's token.
class Caminho
{
public:
    // Follows every token; at a start tag, pai() is the element around it.
    void seguir(const QXmlStreamReader& xml, QXmlStreamReader::TokenType tipo)
    {
        if (tipo == QXmlStreamReader::StartElement) {
            paiAtual = abertos.isEmpty() ? Elemento::Outro : abertos.last();
            abertos << elementoDe(xml.name());
        } else if (tipo == QXmlStreamReader::EndElement && !abertos.isEmpty()) {
            abertos.removeLast();
        }
    }
    Elemento pai() const { return paiAtual; }
    // The element of the last start tag was read through its end tag.
    void lido()
    {
        if (!abertos.isEmpty())
            abertos.removeLast();
    }

private:
    QVector<Elemento> abertos;
    Elemento paiAtual = Elemento::Outro;
};

// A name element of KML (no namespace, or any KML version's), not an author's (atom:name) or
// another vocabulary's.
bool nomeKml(const QXmlStreamReader& xml)
{
    if (xml.name() != QLatin1String("name"))
        return false;
    const QStringRef ns = xml.namespaceUri();
    return ns.isEmpty() || ns.startsWith(QLatin1String("http://www.opengis.net/kml/"))
           || ns.startsWith(QLatin1String("http://earth.google.com/kml/"));
}

// At a start tag: true, with its tuples as textoCoordenadas writes them, when the element is a
// line of the file: a line's or a ring's coordinates, or a track, read through its end tag (one
// gx:coord a point, "lon lat alt"). Other coordinates (a point's, an overlay's corners) and any
// other element: false, nothing read.
bool lerLinha(QXmlStreamReader& xml, Caminho& caminho, QString* texto)
{
    const QStringRef nome = xml.name();
    if (nome == QLatin1String("coordinates") && caminho.pai() == Elemento::Linha) {
        *texto = textoCoordenadas(xml.readElementText());
        caminho.lido();
        return true;
    }
    if (nome != QLatin1String("Track"))
        return false;
    texto->clear();
    int nivel = 1;
    while (nivel > 0 && !xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType tipo = xml.readNext();
        if (tipo == QXmlStreamReader::EndElement) {
            --nivel;
        } else if (tipo == QXmlStreamReader::StartElement) {
            if (nivel > 1 || xml.name() != QLatin1String("coord")) {
                ++nivel;
                continue;
            }
            const QString tupla = textoCoordenadas(xml.readElementText()).replace(QLatin1Char(' '), QLatin1Char(','));
            if (tupla.isEmpty())
                continue;
            if (!texto->isEmpty())
                *texto += QLatin1Char(' ');
            *texto += tupla;
        }
    }
    caminho.lido();
    return true;
}

// A name in a message about a route: long ones are cut.
QString nomeCurto(const QString& nome)
{
    const int maximo = 60;
    return nome.size() <= maximo ? nome : nome.left(maximo - 3) + QStringLiteral("...");
}

} // namespace

int frmCadRota::maxPontosRota = 1000000;

frmCadRota::EscolhaArquivo frmCadRota::escolherArquivo = [](QWidget* pai, const QString& titulo,
                                                            const QString& pasta, const QString& filtro) {
    return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
};

void frmCadRota::erroImportacao(const QString& texto)
{
    if (!caixasCaladas)
        QMessageBox::critical(this, tr("Erro na importação"), texto, QMessageBox::Ok);
}

bool frmCadRota::lerArquivo(QByteArray* dados)
{
    const QString nome = escolherArquivo(this, tr("Escolha o arquivo"), QCoreApplication::applicationDirPath(),
                                         tr("Arquivos KML (*.kml);;Todos os Arquivos (*)"));
    QFile arquivo(nome);
    // Read as bytes: the XML reader takes CR, LF and CRLF alike, where the text mode would drop
    // every CR and join the tuples of a file with CR-only line ends.
    if (nome.isEmpty() || !arquivo.open(QIODevice::ReadOnly)) {
        erroImportacao(tr("Erro ao ler arquivo: %1").arg(nome));
        return false;
    }
    *dados = arquivo.readAll();
    return true;
}

bool frmCadRota::erroXml(const QXmlStreamReader& xml)
{
    if (!xml.hasError())
        return false;
    qDebug() << "KML parsing error: " << xml.errorString();
    erroImportacao(tr("Erro ao ler arquivo KML: %1").arg(xml.errorString()));
    return true;
}

bool frmCadRota::tamanhoAceito(const QString& nome, int pontos)
{
    const bool cabe = static_cast<uint64_t>(pontos) * TAM_REGISTRO_PONTO <= std::numeric_limits<uint32_t>::max();
    if (cabe && pontos <= maxPontosRota)
        return true;
    erroImportacao(tr("A rota %1 possui %2 pontos; o máximo é %3.").arg(nome).arg(pontos).arg(maxPontosRota));
    return false;
}

bool frmCadRota::coordenadasAceitas(const QList<ponto>& pontos, const QString& marcador)
{
    for (const ponto& p : pontos) {
        if (coordenadaNoMapa(p.y, p.x))
            continue;
        const QLocale c = QLocale::c();
        const QString x = c.toString(p.x, 'g', QLocale::FloatingPointShortest);
        const QString y = c.toString(p.y, 'g', QLocale::FloatingPointShortest);
        qDebug() << "Coordenada inválida: " << marcador << x << y;
        erroImportacao(tr("Coordenada inválida no marcador \"%1\": %2, %3").arg(nomeCurto(marcador), x, y));
        return false;
    }
    return true;
}

// Both imports take a KML document with coordinates or a track: the multiple import reads lines
// outside any folder too, each placemark a route of its own.
bool frmCadRota::isValidKMLFile(QXmlStreamReader& xml, bool multipleRoutes)
{
    Q_UNUSED(multipleRoutes);
    bool kml = false, coordenadas = false;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef n = xml.name();
        if (n == QLatin1String("kml"))
            kml = true;
        else if (n == QLatin1String("coordinates") || n == QLatin1String("Track"))
            coordenadas = true;
    }
    return kml && coordenadas;
}

// One tuple (longitude, latitude, further fields ignored) appended to pontos; false
// (after its box) when one of the two is not a number. A tuple without a comma adds
// nothing.
bool frmCadRota::converterTupla(const QStringRef& tupla, QList<ponto>* pontos)
{
    const int virgula = tupla.indexOf(QLatin1Char(','));
    if (virgula < 0)
        return true;
    const int outra = tupla.indexOf(QLatin1Char(','), virgula + 1);
    const QStringRef campoX = tupla.left(virgula);
    const QStringRef campoY = outra < 0 ? tupla.mid(virgula + 1) : tupla.mid(virgula + 1, outra - virgula - 1);
    bool okX = false, okY = false;
    const double x = numero(campoX, &okX);
    const double y = numero(campoY, &okY);
    if (!okX || !okY) {
        qDebug() << "Falha ao converter a coordenada: " << campoX << campoY;
        erroImportacao(tr("Falha ao converter a coordenada: %1, %2").arg(campoX).arg(campoY));
        return false;
    }
    pontos->append(ponto(x, y));
    return true;
}

QList<ponto> frmCadRota::processCoordinates(const QStringList& coordinateList)
{
    QList<ponto> pontos;
    pontos.reserve(coordinateList.size());
    for (const QString& tupla : coordinateList)
        if (!converterTupla(QStringRef(&tupla), &pontos))
            return {};
    return pontos;
}

// processCoordinates over the tuples of a text from textoCoordenadas, walked in place.
QList<ponto> frmCadRota::converterTuplas(const QString& texto)
{
    QList<ponto> pontos;
    pontos.reserve(contarTuplas(texto));
    int inicio = 0;
    for (;;) {
        const int fim = texto.indexOf(QLatin1Char(' '), inicio);
        const QStringRef tupla = texto.midRef(inicio, fim < 0 ? -1 : fim - inicio);
        if (!converterTupla(tupla, &pontos))
            return {};
        if (fim < 0)
            return pontos;
        inicio = fim + 1;
    }
}

void frmCadRota::importar()
{
    SDEBUG(1, " %s\n", "importar()");
    QByteArray dados;
    if (!lerArquivo(&dados))
        return;
    QXmlStreamReader verificacao(dados);
    QXmlStreamReader xml(dados);
    if (!isValidKMLFile(verificacao, false)) {
        erroImportacao(tr("Arquivo KML inválido!"));
        return;
    }
    // The first placemark with a line or a track is plotted whole, every segment of it; the
    // lines after it are only counted, so an error there stops nothing.
    QList<ponto> pontos;
    Marcador marcador;
    Caminho caminho;
    bool plotadaLida = false;
    bool marcadorContado = false;
    int outras = 0;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType tipo = xml.readNext();
        caminho.seguir(xml, tipo);
        if (marcador.seguir(xml, tipo)) {
            if (!marcador.dentro && !pontos.isEmpty())
                plotadaLida = true;
            marcadorContado = false;
            continue;
        }
        if (tipo != QXmlStreamReader::StartElement)
            continue;
        if (nomeKml(xml) && caminho.pai() == Elemento::Marcador && marcador.querNome() && !plotadaLida) {
            marcador.nome = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            caminho.lido();
            continue;
        }
        QString texto;
        if (!lerLinha(xml, caminho, &texto) || contarTuplas(texto) < 2)
            continue;
        if (plotadaLida) {
            if (!marcadorContado)
                ++outras;
            marcadorContado = marcador.dentro;
            continue;
        }
        const QList<ponto> linha = converterTuplas(texto);
        if (linha.isEmpty()) {
            erroImportacao(tr("Rota sem nenhuma coordenada."));
            return;
        }
        if (!coordenadasAceitas(linha, marcador.nome))
            return;
        pontos += linha;
        // A line outside any placemark stands alone.
        if (!marcador.dentro)
            plotadaLida = true;
    }
    if (!plotadaLida && erroXml(xml))
        return;
    if (pontos.isEmpty()) {
        erroImportacao(tr("Rota sem nenhuma coordenada."));
        return;
    }
    if (!tamanhoAceito(QString(), pontos.size()))
        return;
    // The other routes are left to "Importar várias..." only where it would take this file.
    bool enviaria = false;
    if (outras > 0) {
        const QScopedValueRollback<bool> calado(caixasCaladas, true);
        QList<RotaArquivo> lidas;
        QMap<QString, int> rotas;
        enviaria = rotasParaEnvio(dados, 100, &lidas, &rotas);
    }
    hide();
    emit criarRotaPontos(pontos);
    QString texto = tr("Rota importada com sucesso!");
    if (outras > 0 && enviaria)
        texto += QStringLiteral("\n\n")
                 + tr("O arquivo tem mais %1 rota(s), que não foram plotadas. Para enviar todas as rotas do "
                      "arquivo ao servidor, use \"Importar várias...\".")
                       .arg(outras);
    else if (outras > 0)
        texto += QStringLiteral("\n\n") + tr("O arquivo tem mais %1 rota(s), que não foram plotadas.").arg(outras);
    QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
}

bool frmCadRota::lerRotas(QXmlStreamReader& xml, uint32_t raio, QList<RotaArquivo>* rotas)
{
    // A folder's lines: one per placemark (every segment of it, lines and tracks), or a line
    // outside any placemark; each with the file line where it starts.
    struct Linha
    {
        QString marcador;
        qint64 linha = 0;
        QList<ponto> pontos;
    };
    // A folder, or a line outside every folder (solta), in the order they start.
    struct Pasta
    {
        QString nome;
        qint64 linha = 0;
        bool solta = false;
        QList<Linha> linhas;
    };
    QList<Pasta> pastas;
    // The open folders, the innermost last. A line belongs to the innermost folder around it,
    // so a track's folder keeps its line past a nested folder of points.
    QList<int> abertas;
    Marcador marcador;
    Caminho caminho;
    qint64 linhaMarcador = 0;
    int pastaDoMarcador = -1;   // the folder (or loose line) that holds the current placemark's line
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType tipo = xml.readNext();
        caminho.seguir(xml, tipo);
        const bool inicio = tipo == QXmlStreamReader::StartElement;
        const bool fim = tipo == QXmlStreamReader::EndElement;
        if ((inicio || fim) && xml.name() == QLatin1String("Folder")) {
            if (inicio) {
                Pasta p;
                p.linha = xml.lineNumber();
                pastas << p;
                abertas << pastas.size() - 1;
            } else if (!abertas.isEmpty()) {
                abertas.removeLast();
            }
            continue;
        }
        if ((inicio || fim) && xml.name() == QLatin1String("Placemark")) {
            if (fim && pastaDoMarcador >= 0)
                pastas[pastaDoMarcador].linhas.last().marcador = marcador.nome;
            marcador.dentro = inicio;
            marcador.nome.clear();
            linhaMarcador = xml.lineNumber();
            pastaDoMarcador = -1;
            continue;
        }
        if (!inicio)
            continue;
        if (nomeKml(xml)) {
            // A folder or a placemark takes its own first name element.
            if (caminho.pai() == Elemento::Pasta && !abertas.isEmpty() && pastas.at(abertas.last()).nome.isEmpty()) {
                pastas[abertas.last()].nome = xml.readElementText();
                caminho.lido();
            } else if (caminho.pai() == Elemento::Marcador && marcador.querNome()) {
                marcador.nome = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                caminho.lido();
            }
            continue;
        }
        QString texto;
        if (lerLinha(xml, caminho, &texto)) {
            if (contarTuplas(texto) < 2)
                continue;
            const int pasta = marcador.dentro && pastaDoMarcador >= 0 ? pastaDoMarcador
                              : abertas.isEmpty()                     ? -1
                                                                      : abertas.last();
            // The route's name as known so far: its folder's, or its placemark's.
            QString nomeDaRota = pasta >= 0 && !pastas.at(pasta).solta ? pastas.at(pasta).nome : QString();
            if (nomeDaRota.isEmpty())
                nomeDaRota = marcador.nome;
            QList<ponto> pontos = converterTuplas(texto);
            if (pontos.isEmpty()) {
                erroImportacao(tr("Rota %1 sem nenhuma coordenada.").arg(nomeDaRota));
                return false;
            }
            if (!coordenadasAceitas(pontos, marcador.nome.isEmpty() ? nomeDaRota : marcador.nome))
                return false;
            for (ponto& p : pontos)
                p.raio = raio;
            if (marcador.dentro && pastaDoMarcador >= 0) {
                pastas[pastaDoMarcador].linhas.last().pontos += pontos;
                continue;
            }
            Linha l;
            l.linha = marcador.dentro ? linhaMarcador : xml.lineNumber();
            l.pontos = pontos;
            int destino = pasta;
            if (destino < 0) {
                // Outside every folder: a route of its own, named by its placemark.
                Pasta solta;
                solta.solta = true;
                solta.linha = l.linha;
                pastas << solta;
                destino = pastas.size() - 1;
            }
            pastas[destino].linhas << l;
            if (marcador.dentro)
                pastaDoMarcador = destino;
        }
    }
    if (erroXml(xml))
        return false;
    // A loose line takes its placemark's name; a folder of one line gives it its name (its
    // placemark's when the folder has none); the lines of a folder of several take their
    // placemarks' names, or the folder's name and their place in it.
    for (const Pasta& p : pastas) {
        for (int i = 0; i < p.linhas.size(); ++i) {
            const Linha& l = p.linhas.at(i);
            RotaArquivo r;
            r.pontos = l.pontos;
            if (p.solta) {
                r.nome = l.marcador;
                r.linha = l.linha;
            } else if (p.linhas.size() == 1) {
                r.nome = p.nome.isEmpty() ? l.marcador : p.nome;
                r.linha = p.linha;
            } else {
                r.linha = l.linha;
                if (!l.marcador.trimmed().isEmpty())
                    r.nome = l.marcador;
                else if (!p.nome.trimmed().isEmpty())
                    r.nome = p.nome + QLatin1Char(' ') + QString::number(i + 1);
            }
            rotas->append(r);
        }
    }
    return true;
}

bool frmCadRota::pedirRaio(uint32_t* raio)
{
    QDialog janela(this);
    janela.setWindowTitle(tr("Raio das rotas"));
    auto* grade = new QGridLayout(&janela);
    auto* rotulo = new QLabel(tr("&Raio das rotas"), &janela);
    auto* spbRaio = new QSpinBox(&janela);
    spbRaio->setObjectName(QStringLiteral("spbRaio"));
    spbRaio->setRange(100, 10000);
    spbRaio->setValue(100);
    rotulo->setBuddy(spbRaio);
    auto* btnOk = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &janela);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    auto* btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &janela);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(btnOk, &QPushButton::clicked, &janela, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, &janela, &QDialog::reject);
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(spbRaio, 0, 1);
    grade->addWidget(btnOk, 1, 0);
    grade->addWidget(btnCancelar, 1, 1);
    if (janela.exec() != QDialog::Accepted)
        return false;
    *raio = static_cast<uint32_t>(spbRaio->value());
    return true;
}

bool frmCadRota::rotasParaEnvio(const QByteArray& dados, uint32_t raio, QList<RotaArquivo>* lidas,
                                QMap<QString, int>* rotas)
{
    QXmlStreamReader verificacao(dados);
    QXmlStreamReader xml(dados);
    if (!isValidKMLFile(verificacao, true)) {
        erroImportacao(tr("Arquivo KML inválido!"));
        return false;
    }
    if (!lerRotas(xml, raio, lidas))
        return false;
    if (lidas->isEmpty()) {
        if (!caixasCaladas)
            QMessageBox::warning(this, windowTitle(), tr("Nenhuma rota encontrada no arquivo."), QMessageBox::Ok);
        return false;
    }
    // Names as the registers take them, one route each: the import stores with the force flag,
    // so a second route of a name would replace the first.
    for (const RotaArquivo& r : *lidas)
        if (r.nome.trimmed().isEmpty()) {
            erroImportacao(tr("Nome inválido! A rota da linha %1 do arquivo não tem nome; nenhuma rota foi enviada.")
                               .arg(r.linha));
            return false;
        }
    for (int i = 0; i < lidas->size(); ++i) {
        const RotaArquivo& r = lidas->at(i);
        const auto outra = rotas->constFind(r.nome);
        if (outra != rotas->cend()) {
            erroImportacao(tr("O arquivo tem mais de uma rota com o nome \"%1\" (linhas %2 e %3); nenhuma rota foi "
                              "enviada.")
                               .arg(nomeCurto(r.nome))
                               .arg(lidas->at(*outra).linha)
                               .arg(r.linha));
            return false;
        }
        rotas->insert(r.nome, i);
    }
    for (auto it = rotas->cbegin(); it != rotas->cend(); ++it)
        if (!tamanhoAceito(it.key(), lidas->at(*it).pontos.size()))
            return false;
    // Route names travel in the service's 8-bit encoding, as the embedded routes' do.
    for (auto it = rotas->cbegin(); it != rotas->cend(); ++it) {
        if (caixasCaladas ? !foraDeLocal8Bit(it.key()).isEmpty()
                          : !frmCadRotaEmbarcada::nomeRotaCodificavel(this, windowTitle(), it.key()))
            return false;
    }
    return true;
}

void frmCadRota::importarVarias()
{
    SDEBUG(1, " %s\n", "importarVarias()");
    uint32_t raio = 0;
    if (!pedirRaio(&raio))
        return;
    QByteArray dados;
    if (!lerArquivo(&dados))
        return;
    QList<RotaArquivo> lidas;
    QMap<QString, int> rotas;
    if (!rotasParaEnvio(dados, raio, &lidas, &rotas))
        return;
    // Each route written waits until it is known to have gone with the connection up.
    rotasEmEnvio.clear();
    rotasNaoEnviadas.clear();
    rotasDoArquivo = rotas.size();
    enviandoRotas = true;
    if (auto* botao = findChild<QPushButton*>(QStringLiteral("btnImportarVarias")))
        botao->setEnabled(false);
    for (auto it = rotas.cbegin(); it != rotas.cend(); ++it) {
        const QList<ponto>& pontos = lidas.at(*it).pontos;
        rotasEmEnvio << it.key();
        enviandoRota = true;
        recusada = false;
        emit inserirRota(this, it.key(), raio, pontos, true);
        enviandoRota = false;
        if (recusada) {
            rotasEmEnvio.removeLast();
            rotasNaoEnviadas << QStringLiteral("\"%1\": %2").arg(nomeCurto(it.key()), motivoNaoEnviada);
            continue;
        }
        qDebug() << "Inserindo rota: " << it.key();
        qDebug() << "Rota com " << pontos.size() << " coordenadas e raio " << raio;
    }
    enviandoRotas = false;
    if (rotasEmEnvio.isEmpty())
        concluirEnvio();
}

void frmCadRota::comandoNaoEnviado(QObject* solicitante, uint16_t, const QString& motivo)
{
    if (!enviandoRota || solicitante != this)
        return;
    recusada = true;
    motivoNaoEnviada = motivo;
}

void frmCadRota::comandoEntregue(QObject* solicitante, uint16_t nrComando, bool entregue, const QString& motivo)
{
    if (solicitante != this || nrComando != 268 || rotasEmEnvio.isEmpty())
        return;
    const QString nome = rotasEmEnvio.takeFirst();
    if (!entregue)
        rotasNaoEnviadas << QStringLiteral("\"%1\": %2").arg(nomeCurto(nome), motivo);
    // Told from inside the connection's own handlers: the box waits for the event loop.
    if (rotasEmEnvio.isEmpty() && !enviandoRotas)
        QTimer::singleShot(0, this, &frmCadRota::concluirEnvio);
}

void frmCadRota::concluirEnvio()
{
    if (auto* botao = findChild<QPushButton*>(QStringLiteral("btnImportarVarias")))
        botao->setEnabled(true);
    const QStringList naoEnviadas = rotasNaoEnviadas;
    const int total = rotasDoArquivo;
    rotasNaoEnviadas.clear();
    rotasDoArquivo = 0;
    if (naoEnviadas.isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("Informações enviadas ao servidor!"), QMessageBox::Ok);
        return;
    }
    QString texto = tr("Rotas não enviadas ao servidor:") + QLatin1Char('\n') + naoEnviadas.join(QLatin1Char('\n'));
    if (naoEnviadas.size() < total)
        texto += QStringLiteral("\n\n") + tr("As demais rotas foram enviadas ao servidor.");
    QMessageBox::warning(this, windowTitle(), texto, QMessageBox::Ok);
}

void frmCadRota::ajuda()
{
    const QString pagina = QStringLiteral(
        "<html><head><style>"
        "body { font-family: Arial, sans-serif; margin: 10px; font-weight: normal; }"
        "h1 { font-size: 18px; font-weight: bold; margin-bottom: 10px; }"
        "p { margin-top: 5px; margin-bottom: 5px; }"
        "a { color: #0074C2; text-decoration: none; } a:hover { text-decoration: underline; }"
        ".passo { line-height: 0.5; } .nota { color: red; }"
        "</style></head><body>"
        "<h1>%1</h1><p>%2</p>"
        "<p class=\"passo\">1. %3 %4</p><p class=\"passo\">2. %5</p><p class=\"passo\">3. %6</p>"
        "<p class=\"passo\">4. %7</p><p class=\"passo\">5. %8</p><p class=\"passo\">6. %9</p>"
        "<p class=\"passo\">7. %10</p><p class=\"passo\">8. %11</p><p>9. %12</p>"
        "<p>%13</p><p class=\"nota\">%14</p></body></html>");
    const QString texto =
        pagina.arg(tr("Instruções para criar um arquivo KML no Google My Maps"),
                   tr("O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as etapas "
                      "abaixo para criar um arquivo KML:"),
                   tr("Acesse o Google My Maps em"), QStringLiteral("https://www.google.com/mymaps"),
                   tr("Logue na sua conta Google, ou crie uma caso não tenha."),
                   tr("Clique em 'Criar um novo mapa' ou selecione um mapa existente."),
                   tr("Adicione a(s) rota(s) desejada(s)."),
                   tr("No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e "
                      "selecione 'Exportar para KML/KMZ'."),
                   tr("Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione apenas a "
                      "rota desejada."))
            .arg(tr("Selecione a opção 'Exportar como KML em vez de KMZ. Nem todos os ícones são compatíveis.'."),
                 tr("Clique em 'Download'."), tr("Salve o arquivo KML no seu computador."),
                 tr("Seu arquivo KML agora está pronto para ser importado no QANDU."),
                 tr("Caso possua mais de uma rota, utilizar a opção 'importar várias', se não, utilizar a opção "
                    "'importar e plotar'."));
    QMessageBox caixa(QMessageBox::Information, tr("Criar arquivo KML"), texto, QMessageBox::Ok);
    caixa.setDefaultButton(QMessageBox::Ok);
    caixa.setTextFormat(Qt::RichText);
    caixa.setTextInteractionFlags(Qt::NoTextInteraction);
    if (auto* grade = qobject_cast<QGridLayout*>(caixa.layout()))
        grade->addItem(new QSpacerItem(850, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grade->rowCount(), 0,
                       1, grade->columnCount());
    caixa.exec();
}
