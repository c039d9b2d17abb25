// The KML document of the globe-viewer feed.
#include "map/miniservidor_p.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <cstdlib>

#include "core/funcoes.h"

namespace {

const QString ICONE = QStringLiteral("caminhao_laranja_24px.png");
const QString ROTULO_PROXIMO = QStringLiteral("<br/>Ponto Referência próximo: ");

// Texts of the cache go into the viewer's HTML balloon: escaped, so that none can add
// markup or end the CDATA section.
QString h(const QString& texto)
{
    for (const QChar c : texto)
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"'))
            return texto.toHtmlEscaped();
    return texto;
}

QString coordenada(double graus)
{
    return QString::number(graus, 'g', 6);
}

QByteArray cabecaDocumento(const QString& diretorio)
{
    QString kml;
    kml += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<kml xmlns=\"http://earth.google.com/kml/2.2\">\n"
                          "<Document>\n"
                          "<Style id=\"estilo1\">\n"
                          "<IconStyle>\n"
                          "<Icon>\n");
    kml += QStringLiteral("<href>") + (diretorio + QLatin1Char('/') + ICONE).toHtmlEscaped()
           + QStringLiteral("</href>\n");
    kml += QStringLiteral("</Icon>\n"
                          "</IconStyle>\n"
                          "</Style>\n");
    return kml.toUtf8();
}

const QByteArray PE_DOCUMENTO = QByteArrayLiteral("</Document>\n</kml>\n");

} // namespace

bool miniServidor::gravarIcone(const QString& diretorio)
{
    QImage(QStringLiteral(":/main/imagens/") + ICONE).save(diretorio + QLatin1Char('/') + ICONE);
    return true;
}

miniServidor::Palavras miniServidor::palavras() const
{
    Palavras p;
    p.sim = tr("Sim");
    p.nao = tr("Não");
    p.tracos = tr("- -");
    p.textoLivre = tr("Sim - TEXTOLIVRE");
    p.de = tr(" de ");
    return p;
}

// The copy holds the fleet's positions: readable by its owner only.
bool miniServidor::Corpo::gravarCopia(const QString& diretorio) const
{
    QFile arquivo(diretorio + QStringLiteral("/veiculos.kml"));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QByteArray& peca : pecas)
        arquivo.write(peca);
    arquivo.close();
    return true;
}

QByteArray miniServidor::Corpo::juntar() const
{
    QByteArray documento;
    documento.reserve(int(tamanho));
    for (const QByteArray& peca : pecas)
        documento += peca;
    return documento;
}

std::shared_ptr<const miniServidor::Corpo> miniServidor::Documento::montar(const Lote& lote)
{
    gravarIcone(lote.diretorio);

    const bool outroDe = lote.palavras.de != palavras.de || de.isEmpty();
    palavras = lote.palavras;
    de = palavras.de.toUtf8();
    QSet<uint32_t> outrosClientes;
    for (auto it = lote.clientes.constBegin(); it != lote.clientes.constEnd(); ++it) {
        const QByteArray nome = h(it.value()).toUtf8();
        auto atual = clientes.find(it.key());
        if (atual == clientes.end() || atual.value() != nome) {
            clientes.insert(it.key(), nome);
            outrosClientes.insert(it.key());
        }
    }
    QSet<uint32_t> outrosPontos;
    for (auto it = lote.pontos.constBegin(); it != lote.pontos.constEnd(); ++it) {
        if (it.value().existe)
            pontos.insert(it.key(), h(it.value().texto).toUtf8());
        else
            pontos.remove(it.key());
        outrosPontos.insert(it.key());
    }

    for (uint32_t veioid : lote.removidos) {
        if (placemarks.remove(veioid) > 0)
            ordemValida = false;
    }
    QSet<uint32_t> formatados;
    for (const VeiculoLido& lido : lote.alterados) {
        const uint32_t veioid = lido.veiculo.getVeioid();
        auto it = placemarks.find(veioid);
        if (it == placemarks.end()) {
            it = placemarks.insert(veioid, Placemark());
            ordemValida = false;
        }
        const QByteArray placa = it->placa;
        formatar(lido, *it);
        if (it->placa != placa)
            ordemValida = false;
        formatados.insert(veioid);
    }
    for (auto it = lote.alertas.constBegin(); it != lote.alertas.constEnd(); ++it) {
        const auto p = placemarks.find(it.key());
        if (p != placemarks.end() && !formatados.contains(it.key())) {
            p->alertas = it.value();
            trocar(*p, TrechoAlertas, trecho(*p, TrechoAlertas));
        }
    }
    // A customer or reference point named anew, another " de ": the placemarks that show it.
    if (!outrosClientes.isEmpty() || !outrosPontos.isEmpty() || outroDe) {
        for (Placemark& p : placemarks) {
            if (formatados.contains(p.veioid))
                continue;
            if (outrosClientes.contains(p.clioid))
                trocar(p, TrechoCliente, trecho(p, TrechoCliente));
            if (p.temPonto && (outroDe || outrosPontos.contains(p.ponto)))
                trocar(p, TrechoProximo, trecho(p, TrechoProximo));
        }
    }

    // The cache's list is ordered by plate (byte order of the UTF-8 text), equal
    // plates by id.
    if (!ordemValida) {
        ordem.clear();
        ordem.reserve(placemarks.size());
        for (const Placemark& p : placemarks)
            ordem.push_back(&p);
        std::sort(ordem.begin(), ordem.end(), [](const Placemark* a, const Placemark* b) {
            const int c = qstrcmp(a->placa, b->placa);
            return c != 0 ? c < 0 : a->veioid < b->veioid;
        });
        ordemValida = true;
    }

    auto corpo = std::make_shared<Corpo>();
    corpo->pecas.reserve(ordem.size() + 2);
    corpo->pecas.push_back(cabecaDocumento(lote.diretorio));
    for (const Placemark* p : ordem)
        corpo->pecas.push_back(p->texto);
    corpo->pecas.push_back(PE_DOCUMENTO);
    for (const QByteArray& peca : corpo->pecas)
        corpo->tamanho += peca.size();
    corpo->copiaGravada = corpo->gravarCopia(lote.diretorio);
    return corpo;
}

// The text of a placemark's customer, alert count or nearest reference point as they
// stand now.
QByteArray miniServidor::Documento::trecho(const Placemark& p, Trecho t) const
{
    if (t == TrechoCliente)
        return clientes.value(p.clioid);
    if (t == TrechoAlertas)
        return QByteArray::number(p.alertas);
    if (!p.temPonto)
        return ROTULO_PROXIMO.toUtf8();
    const auto nome = pontos.constFind(p.ponto);
    if (nome == pontos.constEnd())
        return QByteArray();
    return p.proximo + de + nome.value();
}

void miniServidor::Documento::trocar(Placemark& p, Trecho t, const QByteArray& novo)
{
    const int diferenca = novo.size() - p.tamanho[t];
    if (diferenca == 0 && p.texto.mid(p.inicio[t], p.tamanho[t]) == novo)
        return;
    p.texto.replace(p.inicio[t], p.tamanho[t], novo);
    p.tamanho[t] = novo.size();
    for (int i = 0; i < TRECHOS; ++i)
        if (p.inicio[i] > p.inicio[t])
            p.inicio[i] += diferenca;
}

void miniServidor::Documento::formatar(const VeiculoLido& lido, Placemark& pm) const
{
    const dadosVeiculo& v = lido.veiculo;
    const dadosVeiculo_posicao& p = lido.posicao;
    const QString& sim = palavras.sim;
    const QString& nao = palavras.nao;
    const bool semSatelite = p.getVeipsatelite() == 2;
    auto s = [&](const QString& x) { return semSatelite ? palavras.tracos : x; };
    auto simNao = [&](int f) { return f != 0 ? sim : nao; };

    pm.veioid = v.getVeioid();
    pm.clioid = v.getVeiclioid();
    pm.alertas = lido.alertas;
    const int32_t ponto = p.getVeippontoreferencia_cod();
    pm.temPonto = ponto != 0;
    pm.ponto = static_cast<uint32_t>(std::llabs(static_cast<long long>(ponto)));
    pm.placa = v.getVeiplaca().toUtf8();
    pm.proximo.clear();
    if (pm.temPonto)
        pm.proximo = (ROTULO_PROXIMO + QString::number(p.getVeippontoreferencia_dist() / 1000.0, 'f', 2)
                      + QStringLiteral(" km ao ") + direcaoPorGraus(p.getVeippontoreferencia_graus()))
                         .toUtf8();

    // The texts between the customer, the alert count and the nearest reference point.
    QString d;
    d.reserve(1024);
    d += QStringLiteral("<Placemark>\n<description> <![CDATA[");
    d += QStringLiteral("<body><b>Equipamento: ") + h(v.getVeiplaca());
    d += QStringLiteral("</b><br/><br/>Cliente: ");
    QByteArray texto;
    texto.reserve(1536);
    texto += d.toUtf8();
    pm.inicio[TrechoCliente] = texto.size();
    const QByteArray cliente = trecho(pm, TrechoCliente);
    pm.tamanho[TrechoCliente] = cliente.size();
    texto += cliente;

    d.clear();
    d += QStringLiteral("<br/>Descrição: ") + h(v.getVeidescricao());
    d += QStringLiteral("<br/>Modelo: ") + h(v.getVeimodelo_marca());
    d += QStringLiteral("<br/>Cor: ") + h(v.getVeicor());
    d += QStringLiteral("<br/>Data Posição: ") + h(p.getVeipdata());
    d += QStringLiteral("<br/>Velocidade: ") + s(QString::number(p.getVeipvelocidade()) + QStringLiteral(" Km/h"));
    d += QStringLiteral("<br/>Ignição: ") + s(simNao(p.getVeipignicao()));
    d += QStringLiteral("<br/>Bloqueio: ") + s(simNao(p.getVeipbloqueio()));
    d += QStringLiteral("<br/>Bateria: ");
    if (p.getVeipBateria2() != QLatin1String("n/d"))
        d += s(QString::number(p.getVeipbateria()) + QStringLiteral(" V"));
    d += QStringLiteral("<br/>Latitude: ") + latitudeGMS(p.getVeiplatitude());
    d += QStringLiteral("<br/>Longitude: ") + longitudeGMS(p.getVeiplongitude());
    d += QStringLiteral("<br/>Estado: ") + h(p.getVeipestado());
    d += QStringLiteral("<br/>Municí\u00ADpio: ") + h(p.getVeipmunicipio());
    d += QStringLiteral("<br/>Rua: ") + h(p.getVeiprua());
    d += QStringLiteral("<br/>Bairro: ") + h(p.getVeipbairro());
    d += QStringLiteral("<br/>Número: ") + QString::number(p.getVeipnumero());
    d += QStringLiteral("<br/>Satélite: ");
    d += p.getVeipsatelite() == 0 ? nao : semSatelite ? palavras.textoLivre : sim;
    d += QStringLiteral("<br/>Memória: ") + s(simNao(p.getVeipmemoria()));
    d += QStringLiteral("<br/>Operação: ") + s(simNao(v.getVeioperacao()));
    d += QStringLiteral("<br/>Rota: ") + h(v.getVeirota());
    d += QStringLiteral("<br/>Nota1: ") + h(v.getVeinota1());
    d += QStringLiteral("<br/>Ponto Referência: ") + h(p.getVeipporenome());
    if (p.getVeipGps2() == QLatin1String("n/d"))
        d += QStringLiteral("<br/>GPS: ");
    else if (p.getVeipGps2() == QLatin1String("0"))
        d += QStringLiteral("<br/>GPS: Não");
    else
        d += QStringLiteral("<br/>GPS: Sim");
    d += QStringLiteral("<br/>Alertas: ");
    texto += d.toUtf8();
    pm.inicio[TrechoAlertas] = texto.size();
    const QByteArray alertas = trecho(pm, TrechoAlertas);
    pm.tamanho[TrechoAlertas] = alertas.size();
    texto += alertas;

    d.clear();
    d += QStringLiteral("<br/>Odômetro: ") + s(h(p.getVeiphodometro()) + QStringLiteral(" Km"));
    const uint32_t minutos = p.getVeiphorimetro();
    d += QStringLiteral("<br/>Horí\u00ADmetro: ")
         + s(QString::number(minutos / 60) + QStringLiteral(" h ") + QString::number(minutos % 60)
             + QStringLiteral(" m"));
    d += QStringLiteral("<br/>RPM: ") + h(p.getVeiprpm());
    d += QStringLiteral("<br/>Temperatura1: ") + s(h(p.getVeiptemperatura1()));
    d += QStringLiteral("<br/>Temperatura2: ") + s(h(p.getVeiptemperatura2()));
    d += QStringLiteral("<br/>Temperatura3: ") + s(h(p.getVeiptemperatura3()));
    texto += d.toUtf8();
    pm.inicio[TrechoProximo] = texto.size();
    const QByteArray proximo = trecho(pm, TrechoProximo);
    pm.tamanho[TrechoProximo] = proximo.size();
    texto += proximo;

    d.clear();
    d += QStringLiteral("<br/>Nota2: ") + h(v.getVeinota2());
    d += QStringLiteral("<br/>Descrição1: ") + h(v.getVeidescr1());
    d += QStringLiteral("<br/>Descrição2: ") + h(v.getVeidescr2());
    d += QStringLiteral("<br/>Frota: ") + h(v.getVeifrota());
    d += QStringLiteral("<br/>Grupo: ") + h(v.getVeigrupo());
    d += QStringLiteral("<br/>]]> </description>\n"
                        "<name></name>\n"
                        "<visibility>1</visibility>\n"
                        "<styleUrl>#estilo1</styleUrl>\n"
                        "<Point>\n"
                        "<altitudeMode>clampToGround</altitudeMode><coordinates>")
         + coordenada(p.getVeiplongitude()) + QLatin1Char(',') + coordenada(p.getVeiplatitude())
         + QStringLiteral("</coordinates>\n"
                          "</Point>\n"
                          "</Placemark>\n");
    texto += d.toUtf8();
    pm.texto = texto;
}
