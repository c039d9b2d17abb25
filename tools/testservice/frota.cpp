// Fleet generator of the test service.

#include "frota.h"

#include "sorteio.h"

#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace testservice {

namespace {

// Independent sequences, so that a change in one part leaves the others as they were.
enum Parte : quint64 {
    PARTE_CLIENTES = 1,
    PARTE_VEICULOS,
    PARTE_POSICOES,
    PARTE_OCORRENCIAS,
    PARTE_PONTOS,
    PARTE_MOTORISTAS,
    PARTE_NOTIFICACOES,
    PARTE_SENTINELAS,
};

const quint32 PRIMEIRO_CLIENTE = 100;
const quint32 PRIMEIRO_VEICULO = 10001;
const quint32 PRIMEIRO_PONTO = 3001;
const quint32 PRIMEIRO_MOTORISTA = 20001;
// Reference-point ids that positions name but the point list leaves out.
const quint32 PRIMEIRO_PONTO_AUSENTE = 90001;
const qint32 PRIMEIRA_NOTIFICACAO = 7001;
// Above 32 bits: a client that keeps only the low half mixes occurrences up.
const quint64 PRIMEIRA_OCORRENCIA = Q_UINT64_C(0x100000000) + 1000;

struct Cidade
{
    const char* nome;
    const char* uf;
    const char* ddd;
    qint32 latitude;    // micro-degrees
    qint32 longitude;
    const char* bairros[6];
};

const Cidade CIDADES[] = {
    {"São Paulo", "SP", "11", -23550520, -46633309, {"Sé", "Mooca", "Pinheiros", "Lapa", "Santana", "Tatuapé"}},
    {"Guarulhos", "SP", "11", -23454300, -46533300,
     {"Centro", "Cumbica", "Bonsucesso", "Vila Galvão", "Pimentas", "Taboão"}},
    {"Campinas", "SP", "19", -22905600, -47060800,
     {"Centro", "Cambuí", "Barão Geraldo", "Taquaral", "Jardim Chapadão", "Vila Industrial"}},
    {"Ribeirão Preto", "SP", "16", -21177500, -47810300,
     {"Centro", "Jardim Paulista", "Ribeirânia", "Campos Elíseos", "Ipiranga", "Vila Tibério"}},
    {"Curitiba", "PR", "41", -25428400, -49273300,
     {"Centro", "Batel", "Água Verde", "Boqueirão", "Cidade Industrial", "Portão"}},
    {"Londrina", "PR", "43", -23310300, -51162800,
     {"Centro", "Gleba Palhano", "Cinco Conjuntos", "Jardim Bandeirantes", "Vila Nova", "Aeroporto"}},
    {"Joinville", "SC", "47", -26304500, -48848700,
     {"Centro", "América", "Boa Vista", "Costa e Silva", "Pirabeiraba", "Itaum"}},
    {"Porto Alegre", "RS", "51", -30034600, -51217700,
     {"Centro Histórico", "Moinhos de Vento", "Navegantes", "Partenon", "Sarandi", "Cristal"}},
    {"Belo Horizonte", "MG", "31", -19916700, -43934500,
     {"Centro", "Savassi", "Pampulha", "Barreiro", "Venda Nova", "Funcionários"}},
    {"Contagem", "MG", "31", -19931700, -44053600,
     {"Centro", "Eldorado", "Cidade Industrial", "Riacho das Pedras", "Ressaca", "Nacional"}},
    {"Uberlândia", "MG", "34", -18918600, -48277200,
     {"Centro", "Santa Mônica", "Tibery", "Martins", "Custódio Pereira", "Umuarama"}},
    {"Rio de Janeiro", "RJ", "21", -22906800, -43172900,
     {"Centro", "Tijuca", "Barra da Tijuca", "Méier", "Penha", "Campo Grande"}},
    {"Goiânia", "GO", "62", -16686900, -49264800,
     {"Setor Central", "Setor Bueno", "Setor Oeste", "Campinas", "Jardim Goiás", "Setor Marista"}},
    {"Salvador", "BA", "71", -12977700, -38501600,
     {"Comércio", "Pituba", "Barra", "Rio Vermelho", "Cabula", "Itapuã"}},
    {"Recife", "PE", "81", -8047600, -34877000,
     {"Boa Vista", "Boa Viagem", "Casa Amarela", "Imbiribeira", "Madalena", "Santo Amaro"}},
    {"Cuiabá", "MT", "65", -15601000, -56097400,
     {"Centro Norte", "Porto", "Coxipó", "Jardim das Américas", "Goiabeiras", "CPA"}},
};
const int N_CIDADES = int(sizeof CIDADES / sizeof CIDADES[0]);

struct Rodovia
{
    const char* nome;
    int de;
    int para;
};

const Rodovia RODOVIAS[] = {
    {"Rodovia Presidente Dutra (BR-116)", 0, 11},
    {"Rodovia Régis Bittencourt (BR-116)", 0, 4},
    {"Rodovia Fernão Dias (BR-381)", 0, 8},
    {"Rodovia Anhanguera (SP-330)", 0, 2},
    {"Rodovia Anhanguera (SP-330)", 2, 3},
    {"Rodovia do Café (BR-376)", 4, 5},
    {"Rodovia BR-101", 4, 6},
    {"Rodovia BR-101", 6, 7},
    {"Rodovia BR-050", 10, 12},
};

const char* const RUAS[] = {
    "Avenida Brasil", "Rua XV de Novembro", "Rua Sete de Setembro", "Avenida Getúlio Vargas",
    "Rua Marechal Deodoro", "Avenida Presidente Vargas", "Rua Tiradentes", "Avenida Juscelino Kubitschek",
    "Rua Dom Pedro II", "Rua Barão do Rio Branco", "Avenida Santos Dumont", "Rua São Paulo",
    "Rua das Palmeiras", "Avenida dos Bandeirantes", "Rua Rui Barbosa", "Avenida Independência",
    "Rua Floriano Peixoto", "Avenida das Indústrias", "Rua José Bonifácio", "Rua Duque de Caxias",
};

const char* const SOBRENOMES[] = {
    "Silva", "Santos", "Oliveira", "Souza", "Rodrigues", "Ferreira", "Alves", "Pereira", "Lima", "Gomes",
    "Costa", "Ribeiro", "Martins", "Carvalho", "Almeida", "Lopes", "Soares", "Fernandes", "Vieira", "Barbosa",
    "Rocha", "Dias", "Nascimento", "Andrade", "Moreira", "Nunes", "Marques", "Machado", "Mendes", "Freitas",
    "Cardoso", "Ramos", "Gonçalves", "Araújo", "Teixeira", "Correia", "Assunção", "Figueiredo", "Brandão",
    "Magalhães",
};

const char* const NOMES[] = {
    "João", "José", "Antônio", "Francisco", "Carlos", "Paulo", "Pedro", "Lucas", "Luiz", "Marcos",
    "Gabriel", "Rafael", "Daniel", "Marcelo", "Bruno", "Eduardo", "Felipe", "Raimundo", "Rodrigo", "Sebastião",
    "Márcio", "Fábio", "Cláudio", "André", "Sérgio", "Maria", "Ana", "Francisca", "Adriana", "Juliana",
    "Márcia", "Fernanda", "Patrícia", "Aline", "Luciana", "Vânia", "Conceição",
};

enum Porte { PESADO, MEDIO, LEVE, VAN, CARRO };

struct Modelo
{
    const char* nome;
    Porte porte;
};

const Modelo MODELOS[] = {
    {"Scania R 450", PESADO},
    {"Scania G 410", PESADO},
    {"Volvo FH 540", PESADO},
    {"Volvo VM 270", MEDIO},
    {"Mercedes-Benz Actros 2651", PESADO},
    {"Mercedes-Benz Atego 2430", MEDIO},
    {"Volkswagen Constellation 24.280", MEDIO},
    {"Volkswagen Delivery 11.180", LEVE},
    {"Iveco Tector 240E30", MEDIO},
    {"DAF XF 530", PESADO},
    {"Ford Cargo 2429", MEDIO},
    {"Fiat Fiorino", CARRO},
    {"Fiat Strada", CARRO},
    {"Renault Master", VAN},
    {"Mercedes-Benz Sprinter 416", VAN},
    {"Toyota Hilux", CARRO},
    {"Chevrolet S10", CARRO},
    {"Volkswagen Saveiro", CARRO},
};

const char* const DESCRICOES[][4] = {
    {"Cavalo mecânico", "Carreta sider", "Bitrem graneleiro", "Carreta frigorífica"},
    {"Truck baú", "Toco refrigerado", "Truck graneleiro", "Truck sider"},
    {"VUC baú", "3/4 baú", "VUC refrigerado", "3/4 carroceria"},
    {"Van de entregas", "Van refrigerada", "Van de entregas", "Van executiva"},
    {"Utilitário", "Picape de apoio", "Veículo de escolta", "Utilitário"},
};

const char* const CORES[] = {"Branco", "Prata", "Preto", "Vermelho", "Azul", "Cinza", "Amarelo", "Verde"};

// Onboard equipment: model and class codes as the client's fleet checks know them.
struct Equipamento
{
    quint8 modelo;
    quint8 classe;
    quint32 classeNova;
    quint8 cameras;
    int peso;
};

const Equipamento EQUIPAMENTOS[] = {
    {1, 24, 1024, 0, 18},  {8, 24, 1008, 0, 10},  {13, 24, 1013, 0, 10}, {0, 24, 1000, 0, 6},
    {15, 41, 2015, 0, 8},  {18, 41, 2018, 0, 4},  {22, 130, 2022, 2, 6}, {3, 34, 3003, 0, 8},
    {6, 47, 3006, 0, 5},   {19, 103, 4019, 0, 6}, {6, 107, 5006, 0, 5},  {23, 116, 6023, 1, 6},
    {14, 172, 7014, 4, 4}, {87, 130, 2087, 0, 4},
};

// Actuator and sensor list sent at login: code, description, type letter, equipment type.
const struct
{
    quint16 codigo;
    const char* descricao;
    char tipo;
    quint8 equipamento;
} ATUADORES[] = {
    {1, "Botão de pânico", 'E', 1},
    {2, "Porta do motorista", 'E', 1},
    {3, "Porta do carona", 'E', 1},
    {4, "Porta do baú", 'E', 1},
    {5, "Engate da carreta", 'E', 1},
    {6, "Ignição", 'E', 1},
    {7, "Violação do painel", 'E', 1},
    {8, "Sensor de janela", 'E', 1},
    {9, "Trava da quinta roda", 'E', 4},
    {10, "Sensor de combustível", 'E', 1},
    {11, "Desengate", 'E', 8},
    {12, "Porta lateral", 'E', 1},
    {20, "Bloqueio do motor", 'S', 1},
    {21, "Sirene", 'S', 1},
    {22, "Trava do baú", 'S', 1},
    {23, "Pisca-alerta", 'S', 1},
    {24, "Trava da quinta roda", 'S', 4},
    {25, "Alarme da cabine", 'S', 1},
    {26, "Corte de combustível", 'S', 8},
    {30, "Velocidade", 'I', 1},
    {31, "Tempo parado", 'I', 1},
    {32, "Temperatura do baú", 'I', 1},
    {40, "Área", 'R', 1},
    {41, "Ponto de referência", 'P', 1},
    {50, "Macro de teclado", 'M', 1},
    {56, "Macro composta", 'M', 1},
    {57, "Formulário composto", 'M', 1},
    {235, "Teclado Kx61", 'X', 1},
    {516, "Horário", '<', 1},
    {538, "Câmera", 'F', 1},
    // Inputs and outputs of the generic embedded actions.
    {78, "Entrada auxiliar", 'N', 1},
    {110, "Saída auxiliar", 'n', 1},
    // Qb900 module types.
    {301, "Módulo de temperatura GSM", 'G', 2},
    {302, "Módulo satelital", 'H', 2},
    {303, "Teclado conectado", 'J', 2},
    // Condition and action types of the Qb900 and product-line alert registers.
    {241, "Motor ligado", 'O', 7},
    {510, "Velocidade máxima", '<', 3},
    {513, "Mensagem ao motorista", 'A', 7},
    {515, "Tempo de envio de posições", 'A', 7},
    {528, "Intervalo de posições satelital", 'A', 3},
    {529, "Limpar memória", 'A', 3},
    {534, "Grupo de comandos", 'y', 2},
    {535, "Cerca eletrônica", 'c', 7},
    {536, "Ação embarcada", 'T', 1},
    {537, "Mensagem Kx71", 'M', 3},
    {673, "Macro Wrp8", 'M', 1},
};

const quint8 SENSORES[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12};
const quint8 SAIDAS[] = {21, 22, 23, 24, 25, 26};

// Alert rules that raise the generated occurrences.
struct Regra
{
    quint32 eveoid;
    const char* conf;
    const char* evento;
    const char* acao;
    int peso;
};

const Regra REGRAS[] = {
    {501, "1 E 1", "1 E 1", "21 S 1 20 S 1", 6},
    {502, "2 E 1", "2 E 1 6 E 0", "21 S 1", 14},
    {503, "4 E 1", "4 E 1", "22 S 1", 14},
    {504, "5 E 0", "5 E 0", "21 S 1 23 S 1", 6},
    {505, "30 > 90", "30 > 90", "25 S 1", 18},
    {506, "40 r Área^de^risco,77", "40 r Área^de^risco,77", "21 S 1", 8},
    {507, "7 E 1", "7 E 1", "20 S 1", 4},
    {508, "56 M 9|1,2", "56 M 9|1,2", "25 S 1", 5},
    {509, "50 M 12", "50 M 12", "", 12},
    {510, "31 I 30", "31 I 30", "25 S 1", 10},
    {4, "20 S 1", "20 S 1", "", 3},
};

const char* const MACROS[] = {
    "Parada para refeição", "Início de viagem", "Fim de viagem", "Abastecimento", "Pernoite",
    "Descarga iniciada", "Aguardando liberação",
};

const char* const OPERADORES[] = {"operador.sp", "central.noturna", "marcia.lopes", "joao.pereira"};

QString u(const char* texto) { return QString::fromUtf8(texto); }

QString numero(int largura, Sorteio& s)
{
    QString t;
    for (int i = 0; i < largura; ++i)
        t += QChar(u'0' + int(s.ate(10)));
    return t;
}

QString placa(Sorteio& s)
{
    auto letra = [&s]() { return QChar(u'A' + int(s.ate(26))); };
    QString p;
    p += letra();
    p += letra();
    p += letra();
    if (s.chance(500))
        return p + QLatin1Char('-') + numero(4, s);   // old form
    // Mercosul form; one draw per statement keeps the order fixed.
    p += numero(1, s);
    p += letra();
    p += numero(2, s);
    return p;
}

double grau(qint32 micro) { return double(micro) / 1e6; }

QString pessoa(Sorteio& s)
{
    QString nome = u(s.um(NOMES));
    nome += QLatin1Char(' ') + u(s.um(SOBRENOMES));
    nome += QLatin1Char(' ') + u(s.um(SOBRENOMES));
    return nome;
}

QString cpf(Sorteio& s)
{
    int d[11];
    for (int i = 0; i < 9; ++i)
        d[i] = int(s.ate(10));
    for (int k = 9; k < 11; ++k) {
        int soma = 0;
        for (int i = 0; i < k; ++i)
            soma += d[i] * (k + 1 - i);
        const int r = soma % 11;
        d[k] = r < 2 ? 0 : 11 - r;
    }
    QString t;
    for (int i = 0; i < 11; ++i) {
        if (i == 3 || i == 6)
            t += QLatin1Char('.');
        else if (i == 9)
            t += QLatin1Char('-');
        t += QChar(u'0' + d[i]);
    }
    return t;
}

QString regiao(const QString& uf)
{
    if (uf == QLatin1String("PR") || uf == QLatin1String("SC") || uf == QLatin1String("RS"))
        return QStringLiteral("Grupo Sul");
    if (uf == QLatin1String("BA") || uf == QLatin1String("PE"))
        return QStringLiteral("Grupo Nordeste");
    if (uf == QLatin1String("GO") || uf == QLatin1String("MT"))
        return QStringLiteral("Grupo Centro-Oeste");
    return QStringLiteral("Grupo Sudeste");
}

template <typename T>
const T& porPeso(const T* lista, int n, Sorteio& s)
{
    int total = 0;
    for (int i = 0; i < n; ++i)
        total += lista[i].peso;
    int x = int(s.ate(quint32(total)));
    for (int i = 0; i < n; ++i) {
        if (x < lista[i].peso)
            return lista[i];
        x -= lista[i].peso;
    }
    return lista[n - 1];
}

template <typename T, typename Chave, typename F>
int buscar(const QVector<T>& lista, Chave chave, F chaveDe)
{
    // Lists are kept in key order; an edited list falls back to a walk.
    const auto it = std::lower_bound(lista.cbegin(), lista.cend(), chave,
                                     [&](const T& a, Chave c) { return chaveDe(a) < c; });
    if (it != lista.cend() && chaveDe(*it) == chave)
        return int(it - lista.cbegin());
    for (int i = 0; i < lista.size(); ++i)
        if (chaveDe(lista[i]) == chave)
            return i;
    return -1;
}

// Fills a position's place: around a town, on a highway, or inside a reference point.
void lugar(PosicaoFrota& p, int cidadeBase, const QVector<PontoReferenciaFrota>& pontos, Sorteio& s)
{
    p.veippais = QStringLiteral("Brasil");
    const int tipo = int(s.ate(100));
    if (tipo < 18) {
        const Rodovia& r = s.um(RODOVIAS);
        const Cidade& a = CIDADES[r.de];
        const Cidade& b = CIDADES[r.para];
        const qint64 t = s.entre(50, 950);   // thousandths of the way
        p.veiplatitude = grau(qint32(a.latitude + (qint64(b.latitude) - a.latitude) * t / 1000 + s.entre(-3000, 3000)));
        p.veiplongitude =
            grau(qint32(a.longitude + (qint64(b.longitude) - a.longitude) * t / 1000 + s.entre(-3000, 3000)));
        const Cidade& perto = t < 500 ? a : b;
        p.veipestado = u(perto.uf);
        p.veipmunicipio = u(perto.nome);
        p.veiprua = u(r.nome);
        p.veipbairro = QStringLiteral("Zona rural");
        p.veipnumero = quint16(s.entre(1, 600));   // km
        return;
    }
    if (tipo < 32 && !pontos.isEmpty()) {
        const PontoReferenciaFrota& pr = pontos[int(s.ate(quint32(pontos.size())))];
        p.veiplatitude = (pr.porelatitude1 + pr.porelatitude2) / 2;
        p.veiplongitude = (pr.porelongitude1 + pr.porelongitude2) / 2;
        p.veipporenome = pr.porenome;
        p.veippontoreferencia_cod = pr.poreoid;
        p.veippontoreferencia_dist = quint32(s.entre(0, 150));
        p.veippontoreferencia_graus = quint16(s.entre(0, 359));
        // The address of the point's town: its description carries it.
        const QStringList partes = pr.poredescricao.split(QStringLiteral(" - "));
        p.veipmunicipio = partes.value(0);
        p.veipestado = partes.value(1);
        p.veiprua = u(s.um(RUAS));
        p.veipbairro = partes.value(2);
        p.veipnumero = quint16(s.entre(1, 3000));
        return;
    }
    const Cidade& c = CIDADES[tipo < 90 ? cidadeBase : int(s.ate(N_CIDADES))];
    p.veiplatitude = grau(c.latitude + s.entre(-90000, 90000));
    p.veiplongitude = grau(c.longitude + s.entre(-90000, 90000));
    p.veipestado = u(c.uf);
    p.veipmunicipio = u(c.nome);
    p.veiprua = u(s.um(RUAS));
    p.veipbairro = u(s.um(c.bairros));
    p.veipnumero = quint16(s.entre(1, 4000));
}

} // namespace

QVector<RegraFrota> regrasFrota()
{
    QVector<RegraFrota> r;
    for (const Regra& e : REGRAS)
        r.append({e.eveoid, u(e.evento), u(e.acao)});
    return r;
}

void sortearRegra(OcorrenciaFrota& o, const VeiculoFrota& v, Sorteio& s)
{
    const Regra& r = porPeso(REGRAS, int(sizeof REGRAS / sizeof REGRAS[0]), s);
    o.ocoveioid = v.veioid;
    o.ocoeveoid = r.eveoid;
    o.ocoeventoconf = u(r.conf);
    o.ocotextomacro.clear();
    o.textoConf = o.ocoeventoconf;
    if (r.eveoid == 509) {
        // Keypad macro: its text travels after a bar.
        o.ocotextomacro = u(s.um(MACROS));
        o.textoConf += QLatin1Char('|') + o.ocotextomacro;
    }
    o.ocoevento = u(r.evento);
    o.ocoacao = u(r.acao);
    o.ocovideoid.clear();
    o.ocovideostatus = 0;
    if (v.veicameras > 0 && s.chance(300)) {
        o.ocovideoid = QStringLiteral("vid-%1").arg(quint32(s.proximo()), 8, 16, QLatin1Char('0'));
        o.ocovideostatus = quint32(s.entre(0, 5));
    }
}

QString sortearOperador(Sorteio& s) { return u(s.um(OPERADORES)); }

QDateTime referenciaPadrao() { return QDateTime(QDate(2024, 3, 10), QTime(14, 0, 0), Qt::UTC); }

QDateTime agoraNoServico()
{
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const QTimeZone zona(QByteArrayLiteral("America/Sao_Paulo"));
    const QDateTime local = zona.isValid() ? utc.toTimeZone(zona) : utc.addSecs(-3 * 3600);
    return QDateTime(local.date(), QTime(local.time().hour(), local.time().minute(), local.time().second()),
                     Qt::UTC);
}

QString textoHorario(const QDateTime& horario) { return horario.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QString textoHorarioNotificacao(const QDateTime& horario)
{
    return horario.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

QString textoHorarioNotificacao(const QString& horario)
{
    const QDateTime d = QDateTime::fromString(horario, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return d.isValid() ? textoHorarioNotificacao(d) : horario;
}

// --- lookups ---

int Frota::indiceCliente(quint32 clioid) const
{
    return buscar(clientes, clioid, [](const ClienteFrota& c) { return c.clioid; });
}

int Frota::indiceVeiculo(quint32 veioid) const
{
    return buscar(veiculos, veioid, [](const VeiculoFrota& v) { return v.veioid; });
}

int Frota::indicePosicao(quint32 veioid) const
{
    return buscar(posicoes, veioid, [](const PosicaoFrota& p) { return p.veipveioid; });
}

int Frota::indiceOcorrencia(quint64 ocooid) const
{
    return buscar(ocorrencias, ocooid, [](const OcorrenciaFrota& o) { return o.ocooid; });
}

int Frota::indiceNotificacao(qint32 id) const
{
    return buscar(notificacoes, id, [](const NotificacaoFrota& n) { return n.id; });
}

QVector<OcorrenciaFrota> Frota::ocorrenciasDoVeiculo(quint32 veioid) const
{
    QVector<OcorrenciaFrota> lista;
    for (const OcorrenciaFrota& o : ocorrencias)
        if (o.ocoveioid == veioid)
            lista.append(o);
    return lista;
}

// --- generation ---

Frota Frota::gerar(const ParametrosFrota& parametros)
{
    Frota f;
    f.parametros = parametros;
    const int nVeiculos = qMax(0, parametros.veiculos);
    const quint64 semente = parametros.semente;
    const QDateTime ref = parametros.referencia.isValid() ? parametros.referencia : referenciaPadrao();
    auto antes = [&ref](qint64 segundos) { return textoHorario(ref.addSecs(-segundos)); };

    // Actuator and sensor list.
    for (const auto& a : ATUADORES)
        f.atuadores.append(AtuadorFrota{a.codigo, u(a.descricao), quint8(a.tipo), a.equipamento});

    // Customers, each with several vehicles and a home town.
    Sorteio sc = Sorteio::derivado(semente, PARTE_CLIENTES);
    QVector<int> cidadeDoCliente;
    QVector<int> veiculosDoCliente;
    for (int atribuidos = 0; atribuidos < nVeiculos;) {
        const int k = qMin(sc.chance(150) ? sc.entre(10, 30) : sc.entre(1, 8), nVeiculos - atribuidos);
        atribuidos += k;
        const int cidade = int(sc.ate(N_CIDADES));
        const Cidade& c = CIDADES[cidade];
        ClienteFrota cli;
        cli.clioid = PRIMEIRO_CLIENTE + quint32(f.clientes.size());
        const QString s1 = u(sc.um(SOBRENOMES));
        const QString s2 = u(sc.um(SOBRENOMES));
        switch (sc.ate(10)) {
        case 0: cli.clinome = QStringLiteral("Transportadora ") + s1; break;
        case 1: cli.clinome = s1 + QStringLiteral(" & ") + s2 + QStringLiteral(" Transportes Ltda"); break;
        case 2: cli.clinome = QStringLiteral("Expresso ") + u(c.nome); break;
        case 3: cli.clinome = u("Rodoviário ") + s1; break;
        case 4: cli.clinome = s1 + QStringLiteral(" Alimentos S.A."); break;
        case 5: cli.clinome = QStringLiteral("Distribuidora ") + s1 + QStringLiteral(" Ltda"); break;
        case 6: cli.clinome = u("Logística ") + s1; break;
        case 7: cli.clinome = u("Cooperativa Agrícola de ") + u(c.nome); break;
        case 8: cli.clinome = u("Frigorífico ") + s1 + QLatin1Char(' ') + s2; break;
        default: cli.clinome = s1 + u(" Mudanças"); break;
        }
        // Draws in separate statements: the order of function arguments is not fixed.
        const bool fixo = sc.chance(700);
        QString prefixo = fixo ? QString::number(sc.entre(2, 3)) : QStringLiteral("9");
        prefixo += numero(fixo ? 3 : 4, sc);
        const QString sufixo = numero(4, sc);
        cli.clitelefone = QStringLiteral("(%1) %2-%3").arg(u(c.ddd), prefixo, sufixo);
        cli.cliendereco = QStringLiteral("%1, %2 - %3, %4 - %5")
                              .arg(u(sc.um(RUAS)))
                              .arg(sc.entre(10, 3999))
                              .arg(u(sc.um(c.bairros)), u(c.nome), u(c.uf));
        f.clientes.append(cli);
        cidadeDoCliente.append(cidade);
        veiculosDoCliente.append(k);
    }

    // Reference points, around the towns.
    Sorteio sp = Sorteio::derivado(semente, PARTE_PONTOS);
    static const char* const LOCAIS[] = {"Centro de Distribuição", "Posto", "Pátio", "Cliente", "Base",
                                         "Garagem", "Armazém", "Terminal"};
    const int nPontos = nVeiculos == 0 ? 0 : qMax(3, nVeiculos / 8);
    for (int i = 0; i < nPontos; ++i) {
        const Cidade& c = CIDADES[sp.ate(N_CIDADES)];
        const QString bairro = u(sp.um(c.bairros));
        const qint32 lat = c.latitude + sp.entre(-80000, 80000);
        const qint32 lon = c.longitude + sp.entre(-80000, 80000);
        const qint32 h = sp.entre(1800, 7200);
        const qint32 w = sp.entre(1800, 7200);
        PontoReferenciaFrota p;
        p.poreoid = PRIMEIRO_PONTO + quint32(i);
        p.poreid_embarcado = sp.chance(400) ? quint32(sp.entre(1, 250)) : 0;
        p.porenome = u(sp.um(LOCAIS)) + QLatin1Char(' ') + bairro + QLatin1Char(' ') + QString::number(i + 1);
        p.poredescricao = u(c.nome) + QStringLiteral(" - ") + u(c.uf) + QStringLiteral(" - ") + bairro;
        p.porelatitude1 = grau(lat + h);
        p.porelongitude1 = grau(lon - w);
        p.porelatitude2 = grau(lat - h);
        p.porelongitude2 = grau(lon + w);
        p.poreacao = sp.chance(300) ? QStringLiteral("21 S 1") : QString();
        p.poreembarcado = quint8(p.poreid_embarcado != 0);
        p.porelogin = u(sp.um(OPERADORES));
        p.porejafoiembarcado = quint8(p.poreembarcado || sp.chance(100));
        f.pontos.append(p);
    }

    // Drivers of each customer.
    Sorteio sm = Sorteio::derivado(semente, PARTE_MOTORISTAS);
    QVector<QVector<quint32>> loginsDoCliente(f.clientes.size());
    static const char* const CNH[] = {"E", "E", "D", "C", "AE", "B"};
    static const char* const VINCULOS[] = {"Frota", "Frota", "Agregado", "Terceiro"};
    for (int ci = 0; ci < f.clientes.size(); ++ci) {
        const int n = sm.entre(1, veiculosDoCliente[ci] + 1);
        for (int k = 0; k < n; ++k) {
            MotoristaFrota m;
            m.motoid = PRIMEIRO_MOTORISTA + quint32(f.motoristas.size());
            m.motonome = pessoa(sm);
            m.mototp_cnh = u(sm.um(CNH));
            m.motodt_admissao = ref.addDays(-sm.entre(100, 5000)).toString(QStringLiteral("yyyy-MM-dd"));
            m.mototp_moto = u(sm.um(VINCULOS));
            m.mototp_tipo = sm.chance(100) ? QStringLiteral("Ajudante") : QStringLiteral("Motorista");
            m.filinome = sm.chance(600) ? QStringLiteral("Matriz")
                                        : QStringLiteral("Filial ") + u(CIDADES[cidadeDoCliente[ci]].nome);
            m.motoclioid = f.clientes[ci].clioid;
            m.motologin = 300000 + m.motoid - PRIMEIRO_MOTORISTA;
            m.motogenerico = quint8(f.motoristas.isEmpty());
            if (m.motogenerico)
                m.motonome = u("MOTORISTA GENÉRICO");
            m.motodt_invalidacao = sm.chance(50) ? antes(sm.entre(1, 400) * 86400) : QString();
            m.mototp_doc = QStringLiteral("CPF");
            m.moto_doc = cpf(sm);
            f.motoristas.append(m);
            loginsDoCliente[ci].append(m.motologin);
        }
    }

    // Vehicles and their last positions.
    Sorteio sv = Sorteio::derivado(semente, PARTE_VEICULOS);
    Sorteio sq = Sorteio::derivado(semente, PARTE_POSICOES);
    Sorteio ss = Sorteio::derivado(semente, PARTE_SENTINELAS);
    QSet<QString> placas;
    for (int ci = 0; ci < f.clientes.size(); ++ci) {
        const QString uf = u(CIDADES[cidadeDoCliente[ci]].uf);
        const int frotas = sv.entre(1, 3);
        for (int k = 0; k < veiculosDoCliente[ci]; ++k) {
            VeiculoFrota v;
            v.veioid = PRIMEIRO_VEICULO + quint32(f.veiculos.size());
            v.veiclioid = f.clientes[ci].clioid;
            do
                v.veiplaca = placa(sv);
            while (placas.contains(v.veiplaca));
            placas.insert(v.veiplaca);
            const Modelo& mod = sv.um(MODELOS);
            v.veimodelo_marca = u(mod.nome);
            v.veicor = u(sv.um(CORES));
            v.veidescricao = u(DESCRICOES[mod.porte][sv.ate(4)]);
            const bool frio = v.veidescricao.contains(u("frig")) || v.veidescricao.contains(u("refrig"));

            const Equipamento& eq = porPeso(EQUIPAMENTOS, int(sizeof EQUIPAMENTOS / sizeof EQUIPAMENTOS[0]), sv);
            v.veiEquipModelo = eq.modelo;
            v.veiEquipClasse = eq.classe;
            v.veiEquipClasseNova = eq.classeNova;
            v.veicameras = eq.cameras;
            v.veiserial0 = sv.chance(150) ? 235 : 0;
            v.veiserial1 = sv.chance(80) ? 240 : 0;
            if (v.veiserial1 == 0 && v.veioid % 5 == 2 && v.veiEquipClasse != 24)
                v.veiserial1 = 238;   // Zolb keypad

            // Sensor inputs: the panic button first, then distinct devices.
            QVector<quint8> livres(std::begin(SENSORES), std::end(SENSORES));
            const int nSensores = sv.entre(3, sv.chance(200) ? 12 : 8);
            for (int i = 0; i < nSensores && !livres.isEmpty(); ++i) {
                const int j = i == 0 ? 0 : int(sv.ate(quint32(livres.size())));
                v.veisensor[size_t(i)] = livres.takeAt(j);
            }
            v.porta_panico = 1;
            v.porta_bloqueio = 1;
            v.veiatuador[0] = 20;   // engine block on output 1
            QVector<quint8> saidas(std::begin(SAIDAS), std::end(SAIDAS));
            const int nSaidas = sv.entre(1, 4);
            for (int i = 1; i < nSaidas; ++i)
                v.veiatuador[size_t(i)] = saidas.takeAt(int(sv.ate(quint32(saidas.size()))));
            v.veisatelital = quint8(sv.chance(100));
            v.veioperacao = quint8(sv.chance(900));
            const Rodovia& r = sv.um(RODOVIAS);
            v.veirota = sv.chance(400) ? u(CIDADES[r.de].nome) + QStringLiteral(" x ") + u(CIDADES[r.para].nome)
                                       : QString();
            static const char* const NOTAS[] = {"Revisão agendada", "Motorista com rastreador pessoal",
                                                "Escolta obrigatória", "Carga de alto valor"};
            v.veinota1 = sv.chance(200) ? u(sv.um(NOTAS)) : QString();
            v.veinota2 = sv.chance(80) ? u(sv.um(NOTAS)) : QString();
            v.veidescr1 = mod.porte == PESADO ? QStringLiteral("Carreta ") + placa(sv) : QString();
            v.veidescr2 = frio ? QStringLiteral("Frio") : QString();
            v.veifrota = QStringLiteral("Frota %1").arg(sv.entre(1, frotas), 2, 10, QLatin1Char('0'));
            v.veigrupo = regiao(uf);
            v.mpba = quint8(sv.chance(100));
            v.veiCorIcone = quint8(sv.ate(8));
            const qint64 dias = sv.entre(30, 2500);
            v.veidtcriacao = antes(dias * 86400 + sv.entre(0, 86399));
            f.veiculos.append(v);

            PosicaoFrota p;
            p.veipveioid = v.veioid;
            p.veipdata = antes(sq.chance(850) ? sq.entre(5, 900) : sq.entre(3600, 72 * 3600));
            p.veipignicao = quint8(sq.chance(550));
            p.veipvelocidade = p.veipignicao ? quint8(sq.entre(0, 110)) : 0;
            p.veipbloqueio = quint8(sq.chance(20));
            p.veipbateria = quint8(!sq.chance(30));
            lugar(p, cidadeDoCliente[ci], f.pontos, sq);
            p.veipsatelite = quint8(v.veisatelital && sq.chance(300));
            p.veipmemoria = quint8(sq.chance(30));
            for (int i = 0; i < 12; ++i)
                p.sensor[size_t(i)] = v.veisensor[size_t(i)] ? quint16(sq.chance(150)) : 0;
            p.sensor[5] = p.veipignicao;
            for (int i = 0; i < 8; ++i)
                p.atuador[size_t(i)] = v.veiatuador[size_t(i)] ? quint16(sq.chance(50)) : 0;
            p.atuador[0] = p.veipbloqueio;
            p.gps = quint8(!sq.chance(20));
            p.veiphodometro = QStringLiteral("%1.%2").arg(sq.entre(1000, 900000)).arg(sq.ate(10));
            p.veiprpm = p.veipignicao ? QString::number(sq.entre(700, 2400)) : QStringLiteral("0");
            p.veiphorimetro = quint32(sq.entre(100, 60000));
            p.veipmotoristalogin =
                sq.chance(600) ? loginsDoCliente[ci][int(sq.ate(quint32(loginsDoCliente[ci].size())))] : 0;
            // Volts, the number alone: the client adds the unit.
            p.veipBateria2 = sq.chance(300) ? QStringLiteral("%1.%2").arg(sq.entre(11, 13)).arg(sq.ate(10))
                                            : QString();
            p.veipGps2 = sq.chance(200) ? QStringLiteral("3D") : QString();
            if (frio) {
                const int t = sq.entre(-2200, -1200);   // hundredths of a degree
                p.veiptemperatura1 = QString::number(t / 100.0, 'f', 1);
                p.tempDig1 = t / 100.0;
                p.tempDig2 = (t + sq.entre(-150, 150)) / 100.0;
                p.umidDig1 = sq.entre(4000, 9000) / 100.0;
            }
            // What the service sends for readings it does not have, and free text by satellite.
            if (ss.chance(100))
                p.veipBateria2 = QStringLiteral("n/d");
            if (ss.chance(100))
                p.veipGps2 = QStringLiteral("n/d");
            if (!frio && ss.chance(300)) {
                p.veiptemperatura1 = QStringLiteral("-125");
                p.tempDig1 = p.tempDig2 = p.tempDig3 = -125.0;
                p.umidDig1 = p.umidDig2 = p.umidDig3 = -125.0;
            }
            if (v.veisatelital && ss.chance(300))
                p.veipsatelite = 2;
            if (p.veippontoreferencia_cod == 0 && ss.chance(50)) {
                p.veippontoreferencia_cod = PRIMEIRO_PONTO_AUSENTE + ss.ate(20);
                p.veippontoreferencia_dist = quint32(ss.entre(100, 20000));
                p.veippontoreferencia_graus = quint16(ss.entre(0, 359));
            }
            f.posicoes.append(p);
        }
    }

    // Open occurrences: spread over the vehicles, numbered in time order.
    Sorteio so = Sorteio::derivado(semente, PARTE_OCORRENCIAS);
    const double media = qMax(0.0, parametros.ocorrenciasPorVeiculo);
    const int nOcorrencias = nVeiculos == 0 ? 0 : qRound(nVeiculos * media);
    f.ocorrencias.reserve(nOcorrencias);
    QVector<qint64> segundos;
    segundos.reserve(nOcorrencias);
    for (int i = 0; i < nOcorrencias; ++i) {
        const VeiculoFrota& v = f.veiculos[int(so.ate(quint32(nVeiculos)))];
        OcorrenciaFrota o;
        sortearRegra(o, v, so);
        const qint64 s = so.entre(60, 6 * 3600);
        o.ocodt_ocorrencia = antes(s);
        if (so.chance(200)) {
            o.ocologinvisualizador = sortearOperador(so);
            o.ocodt_visualizado = antes(qMax<qint64>(0, s - so.entre(30, 1800)));
        }
        f.ocorrencias.append(o);
        segundos.append(s);
    }
    QVector<int> ordem(nOcorrencias);
    for (int i = 0; i < nOcorrencias; ++i)
        ordem[i] = i;
    // Oldest first; ties keep the order they were drawn in.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return segundos[a] > segundos[b]; });
    QVector<OcorrenciaFrota> ordenadas;
    ordenadas.reserve(nOcorrencias);
    for (int i = 0; i < nOcorrencias; ++i) {
        ordenadas.append(f.ocorrencias[ordem[i]]);
        ordenadas.last().ocooid = PRIMEIRA_OCORRENCIA + quint64(i);
    }
    f.ocorrencias = ordenadas;
    f.proximaOcorrencia = PRIMEIRA_OCORRENCIA + quint64(nOcorrencias);
    variarTiposOcorrencias(f, semente);
    estadosComoCodigos(f);

    // Report list: parameter items "KK..RRCCf0|f1[|f2]" (kind, row, column, fields).
    const struct
    {
        quint32 reloid;
        const char* nome;
        const char* parametros;
        quint8 tipo;
        quint32 menu;
        quint16 comando;
        const char* dispositivos;
        quint32 equipamento;
    } RELATORIOS[] = {
        {11, "Relatório de Paradas",
         "01000000Início|,06000001|,01000100Fim|,06000101|,01000200Tempo parado|,02000201010|100|25", 3, 0, 0, "", 0},
        {15, "Relatório de Posições", "", 1, 0, 15, "", 0},
        {2, "Ocorrências por Alerta", "01000000Início|,06000001|,01000100Fim|,06000101|,07000201000|,08000301008|", 7,
         0, 0, "", 0},
        {12, "Relatório de Temperatura", "06000001|,06000101|", 1, 1, 0, "32", 0},
        {43, "Jornada - Espelho de Ponto", "06000001|,06000101|,07000201004|", 6, 0, 0, "", 1},
        {45, "Jornada - Horas Extras", "06000001|,07000101004|", 6, 0, 0, "", 1},
        {47, "Jornada - Analítico", "06000001|,06000101|,07000201006|,07000301004|", 6, 0, 0, "", 1},
        {48, "Jornada - Consolidado", "06000001|,06000101|,07000201006|,07000301004|", 6, 0, 0, "", 1},
        {49, "Embarque de Rotograma", "06000001|,06000101|,10000200|", 1, 0, 0, "", 0},
        {50, "Jornada - Semanal", "04000001|,04000101|,07000201006|,07000301004|", 6, 0, 0, "", 1},
        {218, "Layout de Grupo de Pontos Atual", "", 0, 0, 218, "", 0},
        {222, "Motoristas Embarcados", "", 0, 0, 222, "", 0},
        {3, "Grupo Atual do Veículo", "", 0, 0, 82, "", 0},
        {23, "Alterações de Rotograma", "06000001|,06000101|,11000200|", 1, 0, 0, "", 0},
        {31, "Árvore de Eventos", "06000001|,06000101|,09000200|5", 31, 0, 0, "", 0},
    };
    for (const auto& r : RELATORIOS)
        f.relatorios.append(RelatorioFrota{r.reloid, u(r.nome), u(r.parametros),
                                           QStringLiteral("relatorio%1.png").arg(r.reloid), r.tipo, r.menu,
                                           r.comando, u(r.dispositivos), r.equipamento});

    f.idiomas = {
        IdiomaFrota{1, QStringLiteral("system"), u("Padrão do sistema")},
        IdiomaFrota{2, QStringLiteral("pt_BR"), u("Português (Brasil)")},
        IdiomaFrota{3, QStringLiteral("en_GB"), u("English")},
        IdiomaFrota{4, QStringLiteral("es_AR"), u("Español")},
    };

    // Notices of the monitoring centre.
    Sorteio sn = Sorteio::derivado(semente, PARTE_NOTIFICACOES);
    const int nNotificacoes = nVeiculos == 0 ? 0 : qMax(2, nVeiculos / 25);
    for (int i = 0; i < nNotificacoes; ++i) {
        NotificacaoFrota n;
        n.id = PRIMEIRA_NOTIFICACAO + i;
        const bool direcionado = sn.chance(600);
        n.idTipo = direcionado ? 1 : 2;
        n.tipo = direcionado ? QStringLiteral("DIRECIONADO") : QStringLiteral("RETIRADO");
        n.descricao = direcionado ? QStringLiteral("Sinal Direcionado") : QStringLiteral("Sinal Retirado");
        n.placa = f.veiculos[int(sn.ate(quint32(nVeiculos)))].veiplaca;
        const qint64 s = sn.entre(600, 86400);
        n.dataHora = textoHorarioNotificacao(antes(s));
        if (sn.chance(300)) {
            n.dataConclusao = textoHorarioNotificacao(antes(s - sn.entre(60, 500)));
            n.loginConclusao = QStringLiteral("central.monitoramento");
        }
        f.notificacoes.append(n);
    }
    f.proximaNotificacao = PRIMEIRA_NOTIFICACAO + nNotificacoes;
    return f;
}

} // namespace testservice
