// Command-line options of qandu-testservice.

#include "testservice.h"

#include <QCommandLineParser>
#include <QUrl>

#include <cmath>

namespace testservice {

namespace {

// Bulk answers hold at most 255 arrays of 65535 bytes: the last positions of
// 40,000 vehicles take 238 of them, those of 43,000 do not fit.
const int VEICULOS_MAXIMO = 40000;
const double OCORRENCIAS_TOTAL_MAXIMO = 150000.0;
const double EVENTOS_MAXIMO = 10000.0;
const double POPUPS_MAXIMO = 6000.0;
const double OCORRENCIAS_MAXIMO = 100.0;
const double PROBABILIDADE_FALHA_PADRAO = 0.05;
const int CONGELAMENTO_MAXIMO_MS = 3600000;
const int RAJADA_MAXIMA = 100000;

void definir(QCommandLineParser& p)
{
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.addOption({QStringLiteral("port"), QStringLiteral("Porta em 127.0.0.1 (0 = qualquer porta livre)."),
                 QStringLiteral("porta"), QStringLiteral("0")});
    p.addOption({QStringLiteral("login"), QStringLiteral("Login aceito (padrão: teste)."),
                 QStringLiteral("login")});
    p.addOption({QStringLiteral("password"), QStringLiteral("Senha aceita (padrão: teste)."),
                 QStringLiteral("senha")});
    p.addOption({QStringLiteral("vehicles"), QStringLiteral("Veículos da frota gerada (padrão: 10, até 40000)."),
                 QStringLiteral("n")});
    p.addOption({QStringLiteral("seed"), QStringLiteral("Semente da frota gerada (padrão: 1)."),
                 QStringLiteral("s")});
    p.addOption({QStringLiteral("events-per-second"),
                 QStringLiteral("Eventos ao vivo por segundo (padrão: 0)."), QStringLiteral("r")});
    p.addOption({QStringLiteral("route-points"),
                 QStringLiteral("Pontos de mais uma rota guardada, \"Rota longa\" (padrão: 0, até 1000000)."),
                 QStringLiteral("n")});
    p.addOption({QStringLiteral("taxa"),
                 QStringLiteral("Bytes por segundo com que o serviço entrega o que escreve em cada conexão, como "
                                "um enlace lento (padrão: 0, sem limite)."),
                 QStringLiteral("BYTES_POR_S")});
    p.addOption({QStringLiteral("popups-per-minute"),
                 QStringLiteral("Popups por minuto entre os eventos ao vivo (padrão: 1)."), QStringLiteral("r")});
    p.addOption({QStringLiteral("occurrences-per-vehicle"),
                 QStringLiteral("Média de ocorrências abertas por veículo (padrão: 3)."), QStringLiteral("m")});
    p.addOption({QStringLiteral("reference-time"),
                 QStringLiteral("Horário de referência da frota, \"aaaa-MM-dd hh:mm:ss\" no fuso do serviço, "
                                "ou \"now\" (padrão: 2024-03-10 14:00:00)."),
                 QStringLiteral("horario")});
    p.addOption({QStringLiteral("video-token"), QStringLiteral("Token de vídeo de eventos respondido ao cliente."),
                 QStringLiteral("token")});
    p.addOption({QStringLiteral("video-endpoint"),
                 QStringLiteral("Endereço do serviço de vídeo de eventos respondido com o token."),
                 QStringLiteral("url")});
    p.addOption({QStringLiteral("map-port"),
                 QStringLiteral("Porta em 127.0.0.1 do servidor HTTP de imagens de mapa (0 = qualquer porta livre)."),
                 QStringLiteral("porta")});
    p.addOption({QStringLiteral("classes"),
                 QStringLiteral("Valores de classe da resposta de login, servidor e local (ex.: 0,1)."),
                 QStringLiteral("S,L")});
    p.addOption({QStringLiteral("permissions"),
                 QStringLiteral("Máscaras de permissão da resposta de login: visualização, comando e especial (ex.: 2,0,3)."),
                 QStringLiteral("V,C,S")});
    p.addOption({QStringLiteral("command-fleet"),
                 QStringLiteral("Acrescenta à frota veículos de cada grupo do menu de comandos (ids a partir de 9001).")});
    p.addOption({QStringLiteral("record"),
                 QStringLiteral("Grava cada quadro recebido, uma linha em hexadecimal com o tipo da conexão."),
                 QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("route-drawing-port"),
                 QStringLiteral("Porta em 127.0.0.1 do substituto do serviço de desenho de rotas (0 = qualquer porta livre)."),
                 QStringLiteral("porta")});
    p.addOption({QStringLiteral("route-drawing-cert"),
                 QStringLiteral("Certificado PEM do desenho de rotas (https com --route-drawing-key)."),
                 QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("route-drawing-key"), QStringLiteral("Chave PEM do desenho de rotas."),
                 QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("route-drawing-status"),
                 QStringLiteral("Status HTTP da consulta de rota do desenho de rotas (padrão 200)."),
                 QStringLiteral("status")});
    p.addOption({QStringLiteral("faults"),
                 QStringLiteral("Danifica quadros escritos depois da cadeia de login: flip, length, count, code, cut, "
                                "double, separados por vírgula, ou all (os seis); freeze para a escrita numa conexão "
                                "por um tempo, sem fechá-la."),
                 QStringLiteral("tipos")});
    p.addOption({QStringLiteral("fault-probability"),
                 QStringLiteral("Probabilidade de cada quadro ser danificado, de 0 a 1 (padrão: 0.05)."),
                 QStringLiteral("p")});
    p.addOption({QStringLiteral("fault-seed"), QStringLiteral("Semente das falhas (padrão: 1)."), QStringLiteral("s")});
    p.addOption({QStringLiteral("freeze-ms"),
                 QStringLiteral("Duração de cada freeze em milissegundos (padrão: 15000); outro só começa depois do "
                                "dobro disso."),
                 QStringLiteral("ms")});
    p.addOption({QStringLiteral("freeze-connection"),
                 QStringLiteral("Conexão que um freeze pode parar: principal, events, any (padrão) ou alternate "
                                "(principal e eventos, uma de cada vez)."),
                 QStringLiteral("conexao")});
    p.addOption({QStringLiteral("events-burst"),
                 QStringLiteral("Depois da cadeia de login de cada sessão, escreve N novas ocorrências de uma vez na "
                                "conexão de eventos."),
                 QStringLiteral("n")});
    p.addOption({QStringLiteral("events-log"),
                 QStringLiteral("Grava cada evento escrito, cada resposta do cliente a um evento, cada freeze e cada "
                                "pedido da conexão principal, uma linha com milissegundos desde 1970."),
                 QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("fault-log"),
                 QStringLiteral("Grava cada falha injetada, uma linha: milissegundos desde o início, conexão, tipo do "
                                "quadro, código, ticket e falha."),
                 QStringLiteral("arquivo")});
    p.addOption({QStringLiteral("user-config"),
                 QStringLiteral("Guarda neste arquivo o idioma e o fuso que cada login envia (423), lidos de novo "
                                "na próxima execução."),
                 QStringLiteral("arquivo")});
    p.addHelpOption();
    p.addVersionOption();
}

} // namespace

bool lerOpcoes(const QStringList& argumentos, OpcoesServico* opcoes, QString* erro, bool* pediuAjuda)
{
    auto falha = [erro](const QString& texto) {
        if (erro)
            *erro = texto;
        return false;
    };
    if (pediuAjuda)
        *pediuAjuda = false;

    QCommandLineParser p;
    definir(p);
    if (!p.parse(argumentos))
        return falha(p.errorText());
    if (p.isSet(QStringLiteral("help")) || p.isSet(QStringLiteral("version"))) {
        if (pediuAjuda)
            *pediuAjuda = true;
        return true;
    }
    if (!p.positionalArguments().isEmpty())
        return falha(QStringLiteral("Argumento inesperado: %1").arg(p.positionalArguments().first()));

    OpcoesServico o;
    bool ok = false;
    if (p.isSet(QStringLiteral("port"))) {
        const uint porta = p.value(QStringLiteral("port")).toUInt(&ok);
        if (!ok || porta > 65535)
            return falha(QStringLiteral("Porta inválida: %1 (use 0 a 65535)").arg(p.value(QStringLiteral("port"))));
        o.porta = quint16(porta);
    }
    if (p.isSet(QStringLiteral("login")))
        o.login = p.value(QStringLiteral("login"));
    if (p.isSet(QStringLiteral("password")))
        o.senha = p.value(QStringLiteral("password"));
    for (const QString& campo : {QStringLiteral("login"), QStringLiteral("password")}) {
        // Compared as Latin-1 bytes: other characters would all become '?'.
        const QString v = p.value(campo);
        if (p.isSet(campo) && QString::fromLatin1(v.toLatin1()) != v)
            return falha(QStringLiteral("--%1 tem caracteres fora do Latin-1").arg(campo));
    }
    if (p.isSet(QStringLiteral("vehicles"))) {
        const int n = p.value(QStringLiteral("vehicles")).toInt(&ok);
        if (!ok || n < 0 || n > VEICULOS_MAXIMO)
            return falha(QStringLiteral("Quantidade de veículos inválida: %1 (use 0 a %2)")
                             .arg(p.value(QStringLiteral("vehicles")))
                             .arg(VEICULOS_MAXIMO));
        o.veiculos = n;
    }
    if (p.isSet(QStringLiteral("seed"))) {
        const uint s = p.value(QStringLiteral("seed")).toUInt(&ok);
        if (!ok)
            return falha(QStringLiteral("Semente inválida: %1 (use 0 a 4294967295)").arg(p.value(QStringLiteral("seed"))));
        o.semente = s;
    }
    if (p.isSet(QStringLiteral("events-per-second"))) {
        const double r = p.value(QStringLiteral("events-per-second")).toDouble(&ok);
        if (!ok || !std::isfinite(r) || r < 0 || r > EVENTOS_MAXIMO)
            return falha(QStringLiteral("Taxa de eventos inválida: %1 (use 0 a %2)")
                             .arg(p.value(QStringLiteral("events-per-second")))
                             .arg(EVENTOS_MAXIMO));
        o.eventosPorSegundo = r;
    }
    if (p.isSet(QStringLiteral("route-points"))) {
        const int n = p.value(QStringLiteral("route-points")).toInt(&ok);
        if (!ok || n < 0 || n > 1000000)
            return falha(QStringLiteral("Pontos de rota inválidos: %1 (use 0 a 1000000)")
                             .arg(p.value(QStringLiteral("route-points"))));
        o.pontosRotaLonga = n;
    }
    if (p.isSet(QStringLiteral("taxa"))) {
        const qlonglong t = p.value(QStringLiteral("taxa")).toLongLong(&ok);
        if (!ok || t < 0)
            return falha(QStringLiteral("Taxa de bytes inválida: %1 (use 0 ou mais bytes por segundo)")
                             .arg(p.value(QStringLiteral("taxa"))));
        o.taxaBytesPorSegundo = t;
    }
    if (p.isSet(QStringLiteral("popups-per-minute"))) {
        const double r = p.value(QStringLiteral("popups-per-minute")).toDouble(&ok);
        if (!ok || !std::isfinite(r) || r < 0 || r > POPUPS_MAXIMO)
            return falha(QStringLiteral("Taxa de popups inválida: %1 (use 0 a %2)")
                             .arg(p.value(QStringLiteral("popups-per-minute")))
                             .arg(POPUPS_MAXIMO));
        o.popupsPorMinuto = r;
    }
    if (p.isSet(QStringLiteral("occurrences-per-vehicle"))) {
        const double m = p.value(QStringLiteral("occurrences-per-vehicle")).toDouble(&ok);
        if (!ok || !std::isfinite(m) || m < 0 || m > OCORRENCIAS_MAXIMO)
            return falha(QStringLiteral("Média de ocorrências inválida: %1 (use 0 a %2)")
                             .arg(p.value(QStringLiteral("occurrences-per-vehicle")))
                             .arg(OCORRENCIAS_MAXIMO));
        o.ocorrenciasPorVeiculo = m;
    }
    if (o.veiculos * o.ocorrenciasPorVeiculo > OCORRENCIAS_TOTAL_MAXIMO)
        return falha(QStringLiteral("Ocorrências demais: %1 veículos com média %2 passam de %3 (não cabem numa resposta)")
                         .arg(o.veiculos)
                         .arg(o.ocorrenciasPorVeiculo)
                         .arg(OCORRENCIAS_TOTAL_MAXIMO));
    if (p.isSet(QStringLiteral("reference-time"))) {
        const QString t = p.value(QStringLiteral("reference-time")).trimmed();
        if (t == QLatin1String("now")) {
            o.referenciaAgora = true;
        } else {
            const QDateTime d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!d.isValid())
                return falha(QStringLiteral("Horário de referência inválido: %1 (use aaaa-MM-dd hh:mm:ss ou now)")
                                 .arg(t));
            o.referencia = QDateTime(d.date(), d.time(), Qt::UTC);
        }
    }
    if (p.isSet(QStringLiteral("map-port"))) {
        const uint porta = p.value(QStringLiteral("map-port")).toUInt(&ok);
        if (!ok || porta > 65535)
            return falha(QStringLiteral("Porta de mapa inválida: %1 (use 0 a 65535)").arg(p.value(QStringLiteral("map-port"))));
        o.portaMapa = int(porta);
    }
    if (p.isSet(QStringLiteral("classes"))) {
        const QStringList partes = p.value(QStringLiteral("classes")).split(QLatin1Char(','));
        bool okS = false;
        bool okL = false;
        const uint s = partes.value(0).trimmed().toUInt(&okS);
        const uint l = partes.value(1).trimmed().toUInt(&okL);
        if (partes.size() != 2 || !okS || !okL)
            return falha(QStringLiteral("Classes inválidas: %1 (use S,L com dois inteiros sem sinal)")
                             .arg(p.value(QStringLiteral("classes"))));
        o.classesDefinidas = true;
        o.classeServidor = s;
        o.classeLocal = l;
    }
    if (p.isSet(QStringLiteral("permissions"))) {
        const QStringList partes = p.value(QStringLiteral("permissions")).split(QLatin1Char(','));
        bool todas = partes.size() == 3;
        for (int i = 0; todas && i < 3; ++i)
            o.permissoes[i] = partes.at(i).trimmed().toULongLong(&todas);
        if (!todas)
            return falha(QStringLiteral("Permissões inválidas: %1 (use V,C,S com três inteiros sem sinal)")
                             .arg(p.value(QStringLiteral("permissions"))));
        o.permissoesDefinidas = true;
    }
    if (p.isSet(QStringLiteral("command-fleet")))
        o.frotaComandos = true;
    if (p.isSet(QStringLiteral("record"))) {
        o.gravacao = p.value(QStringLiteral("record"));
        if (o.gravacao.isEmpty())
            return falha(QStringLiteral("Arquivo de gravação vazio (use --record arquivo)"));
    }
    if (p.isSet(QStringLiteral("video-token")))
        o.tokenVideo = p.value(QStringLiteral("video-token"));
    if (p.isSet(QStringLiteral("video-endpoint"))) {
        const QUrl u(p.value(QStringLiteral("video-endpoint")), QUrl::StrictMode);
        if (!u.isValid() || (u.scheme() != QLatin1String("https") && u.scheme() != QLatin1String("http"))
            || u.host().isEmpty())
            return falha(QStringLiteral("Endereço de vídeo inválido: %1 (use https://host[:porta][/caminho])")
                             .arg(p.value(QStringLiteral("video-endpoint"))));
        o.endpointVideo = u.toString();
    }
    if (p.isSet(QStringLiteral("route-drawing-port"))) {
        const uint porta = p.value(QStringLiteral("route-drawing-port")).toUInt(&ok);
        if (!ok || porta > 65535)
            return falha(QStringLiteral("Porta do desenho de rotas inválida: %1 (use 0 a 65535)")
                             .arg(p.value(QStringLiteral("route-drawing-port"))));
        o.portaDesenhoRotas = int(porta);
    }
    o.certificadoDesenhoRotas = p.value(QStringLiteral("route-drawing-cert"));
    o.chaveDesenhoRotas = p.value(QStringLiteral("route-drawing-key"));
    if (o.certificadoDesenhoRotas.isEmpty() != o.chaveDesenhoRotas.isEmpty())
        return falha(QStringLiteral("Use --route-drawing-cert e --route-drawing-key juntos"));
    if (p.isSet(QStringLiteral("route-drawing-status"))) {
        const int status = p.value(QStringLiteral("route-drawing-status")).toInt(&ok);
        if (!ok || status < 100 || status > 599)
            return falha(QStringLiteral("Status do desenho de rotas inválido: %1 (use 100 a 599)")
                             .arg(p.value(QStringLiteral("route-drawing-status"))));
        o.statusRotaDesenho = status;
    }
    if (p.isSet(QStringLiteral("faults"))) {
        QString motivo;
        if (!lerTiposFalha(p.value(QStringLiteral("faults")), &o.falhas.tipos, &motivo))
            return falha(motivo);
        o.falhas.probabilidade = PROBABILIDADE_FALHA_PADRAO;
    } else {
        for (const char* opcao : {"fault-probability", "fault-seed", "fault-log", "freeze-ms", "freeze-connection"})
            if (p.isSet(QString::fromLatin1(opcao)))
                return falha(QStringLiteral("--%1 só vale com --faults").arg(QString::fromLatin1(opcao)));
    }
    if (p.isSet(QStringLiteral("fault-probability"))) {
        const double prob = p.value(QStringLiteral("fault-probability")).toDouble(&ok);
        if (!ok || !std::isfinite(prob) || prob < 0 || prob > 1)
            return falha(QStringLiteral("Probabilidade de falha inválida: %1 (use 0 a 1)")
                             .arg(p.value(QStringLiteral("fault-probability"))));
        o.falhas.probabilidade = prob;
    }
    if (p.isSet(QStringLiteral("fault-seed"))) {
        const uint s = p.value(QStringLiteral("fault-seed")).toUInt(&ok);
        if (!ok)
            return falha(QStringLiteral("Semente de falhas inválida: %1 (use 0 a 4294967295)")
                             .arg(p.value(QStringLiteral("fault-seed"))));
        o.falhas.semente = s;
    }
    if (p.isSet(QStringLiteral("freeze-ms"))) {
        const int ms = p.value(QStringLiteral("freeze-ms")).toInt(&ok);
        if (!ok || ms <= 0 || ms > CONGELAMENTO_MAXIMO_MS)
            return falha(QStringLiteral("Duração de freeze inválida: %1 (use 1 a %2)")
                             .arg(p.value(QStringLiteral("freeze-ms")))
                             .arg(CONGELAMENTO_MAXIMO_MS));
        o.falhas.congelamentoMs = ms;
    }
    if (p.isSet(QStringLiteral("freeze-connection"))) {
        const QString nome = p.value(QStringLiteral("freeze-connection")).trimmed().toLower();
        if (nome == QLatin1String("principal"))
            o.falhas.conexaoCongelamento = TipoConexao::Principal;
        else if (nome == QLatin1String("events"))
            o.falhas.conexaoCongelamento = TipoConexao::Eventos;
        else if (nome == QLatin1String("any"))
            o.falhas.conexaoCongelamento = TipoConexao::Desconhecida;
        else if (nome == QLatin1String("alternate"))
            o.falhas.alternarCongelamento = true;
        else
            return falha(QStringLiteral("Conexão de freeze inválida: %1 (use principal, events, any ou alternate)")
                             .arg(p.value(QStringLiteral("freeze-connection"))));
    }
    for (const char* opcao : {"freeze-ms", "freeze-connection"})
        if (p.isSet(QString::fromLatin1(opcao)) && !o.falhas.tipos.contains(TipoFalha::Congelamento))
            return falha(QStringLiteral("--%1 só vale com freeze em --faults").arg(QString::fromLatin1(opcao)));
    if (p.isSet(QStringLiteral("events-burst"))) {
        const int n = p.value(QStringLiteral("events-burst")).toInt(&ok);
        if (!ok || n < 0 || n > RAJADA_MAXIMA)
            return falha(QStringLiteral("Rajada de eventos inválida: %1 (use 0 a %2)")
                             .arg(p.value(QStringLiteral("events-burst")))
                             .arg(RAJADA_MAXIMA));
        o.rajadaEventos = n;
    }
    if (p.isSet(QStringLiteral("events-log"))) {
        o.registroEventos = p.value(QStringLiteral("events-log"));
        if (o.registroEventos.isEmpty())
            return falha(QStringLiteral("Arquivo de registro de eventos vazio (use --events-log arquivo)"));
    }
    if (p.isSet(QStringLiteral("fault-log"))) {
        o.registroFalhas = p.value(QStringLiteral("fault-log"));
        if (o.registroFalhas.isEmpty())
            return falha(QStringLiteral("Arquivo de registro de falhas vazio (use --fault-log arquivo)"));
    }
    if (p.isSet(QStringLiteral("user-config"))) {
        o.configuracoesUsuario = p.value(QStringLiteral("user-config"));
        if (o.configuracoesUsuario.isEmpty())
            return falha(QStringLiteral("Arquivo de configuração de usuário vazio (use --user-config arquivo)"));
    }
    if (opcoes)
        *opcoes = o;
    return true;
}

QString textoAjuda()
{
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Serviço de teste do qandu: faz o papel do serviço de rastreamento em 127.0.0.1."));
    definir(p);
    return p.helpText();
}

} // namespace testservice
