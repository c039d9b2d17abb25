// The KML document of the globe-viewer feed.
#include "map/miniservidor.h"

#include <QDir>
#include <QImage>

#include <cstdlib>

#include "state/cliconf.h"
#include "core/dadoscliente.h"
#include "core/dadosveiculo.h"
#include "core/dadosveiculo_posicao.h"
#include "core/funcoes.h"
#include "core/sdebug.h"

namespace {

const QString ICONE = QStringLiteral("caminhao_laranja_24px.png");

// Texts of the cache go into the viewer's HTML balloon: escaped, so that none can add
// markup or end the CDATA section.
QString h(const QString& texto)
{
    return texto.toHtmlEscaped();
}

QString coordenada(double graus)
{
    return QString::number(graus, 'g', 6);
}

} // namespace

bool miniServidor::gravarIcone(const QString& diretorio)
{
    QImage(QStringLiteral(":/main/imagens/") + ICONE).save(diretorio + QLatin1Char('/') + ICONE);
    return true;
}

QString miniServidor::montarKml()
{
    SDEBUG(8, " %s\n", "FUNCTION montaKml()");
    const QString diretorio = QDir::currentPath();
    gravarIcone(diretorio);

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

    const QHash<uint32_t, int> ocorrencias = conf->contarOcorrenciasPorVeiculo();
    for (const dadosVeiculo& v : conf->getVeiculos()) {
        const dadosCliente c = conf->getCliente(v.getVeiclioid());
        const dadosVeiculo_posicao p = conf->getVeiculo_posicao(v.getVeioid());
        const int alertas = ocorrencias.value(v.getVeioid());
        kml += QStringLiteral("<Placemark>\n<description> <![CDATA[") + descricao(v, c, p, alertas)
               + QStringLiteral("<br/>]]> </description>\n"
                                "<name></name>\n"
                                "<visibility>1</visibility>\n"
                                "<styleUrl>#estilo1</styleUrl>\n"
                                "<Point>\n"
                                "<altitudeMode>clampToGround</altitudeMode><coordinates>")
               + coordenada(p.getVeiplongitude()) + QLatin1Char(',') + coordenada(p.getVeiplatitude())
               + QStringLiteral("</coordinates>\n"
                                "</Point>\n"
                                "</Placemark>\n");
    }
    kml += QStringLiteral("</Document>\n</kml>\n");

    // The copy holds the fleet's positions: readable by its owner only.
    if (arquivoKml.isOpen())
        arquivoKml.close();
    if (arquivoKml.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        arquivoKml.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        arquivoKml.write(kml.toUtf8());
        arquivoKml.close();
    } else {
        SDEBUG(2, " %s\n", "veiculos.kml não gravado");
    }
    return kml;
}

QString miniServidor::descricao(const dadosVeiculo& v, const dadosCliente& c, const dadosVeiculo_posicao& p,
                                int alertas) const
{
    const QString sim = tr("Sim");
    const QString nao = tr("Não");
    const bool semSatelite = p.getVeipsatelite() == 2;
    const QString tracos = tr("- -");
    auto s = [&](const QString& x) { return semSatelite ? tracos : x; };
    auto simNao = [&](int f) { return f != 0 ? sim : nao; };

    QString d;
    d += QStringLiteral("<body><b>Equipamento: ") + h(v.getVeiplaca());
    d += QStringLiteral("</b><br/><br/>Cliente: ") + h(c.getClinome());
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
    d += p.getVeipsatelite() == 0 ? nao : semSatelite ? tr("Sim - TEXTOLIVRE") : sim;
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
    d += QStringLiteral("<br/>Alertas: ") + QString::number(alertas);
    d += QStringLiteral("<br/>Odômetro: ") + s(h(p.getVeiphodometro()) + QStringLiteral(" Km"));
    const uint32_t minutos = p.getVeiphorimetro();
    d += QStringLiteral("<br/>Horí\u00ADmetro: ")
         + s(QString::number(minutos / 60) + QStringLiteral(" h ") + QString::number(minutos % 60)
             + QStringLiteral(" m"));
    d += QStringLiteral("<br/>RPM: ") + h(p.getVeiprpm());
    d += QStringLiteral("<br/>Temperatura1: ") + s(h(p.getVeiptemperatura1()));
    d += QStringLiteral("<br/>Temperatura2: ") + s(h(p.getVeiptemperatura2()));
    d += QStringLiteral("<br/>Temperatura3: ") + s(h(p.getVeiptemperatura3()));

    const int32_t ponto = p.getVeippontoreferencia_cod();
    if (ponto == 0) {
        d += QStringLiteral("<br/>Ponto Referência próximo: ");
    } else {
        const uint32_t chave = static_cast<uint32_t>(std::llabs(static_cast<long long>(ponto)));
        const auto it = conf->nomesPontosReferencia.constFind(chave);
        if (it != conf->nomesPontosReferencia.constEnd())
            d += QStringLiteral("<br/>Ponto Referência próximo: ")
                 + QString::number(p.getVeippontoreferencia_dist() / 1000.0, 'f', 2) + QStringLiteral(" km ao ")
                 + direcaoPorGraus(p.getVeippontoreferencia_graus()) + tr(" de ") + h(it.value());
    }
    d += QStringLiteral("<br/>Nota2: ") + h(v.getVeinota2());
    d += QStringLiteral("<br/>Descrição1: ") + h(v.getVeidescr1());
    d += QStringLiteral("<br/>Descrição2: ") + h(v.getVeidescr2());
    d += QStringLiteral("<br/>Frota: ") + h(v.getVeifrota());
    d += QStringLiteral("<br/>Grupo: ") + h(v.getVeigrupo());
    return d;
}
