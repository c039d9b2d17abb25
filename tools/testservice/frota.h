#ifndef TESTSERVICE_FROTA_H
#define TESTSERVICE_FROTA_H

// Generated fleet of the test service: customers, actuator types, vehicles,
// last positions, open occurrences and the small registers a login asks for,
// all derived from one seed. The same parameters give the same fleet, byte
// for byte, on every machine: the generator uses its own pseudo-random
// sequence and integer arithmetic only.
//
// Records are plain structs whose members carry the names of the client's
// cache columns, so a test can compare the cache against them field by field.
// Times are wall-clock texts of the service zone, "yyyy-MM-dd HH:mm:ss".

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

#include <array>

namespace testservice {

class Bloco;

// Fixed wall-clock reference of a generated fleet: 2024-03-10 14:00:00.
QDateTime referenciaPadrao();
// The current wall clock of America/Sao_Paulo (UTC-3 when the zone is unknown).
QDateTime agoraNoServico();
// "yyyy-MM-dd HH:mm:ss" of a wall-clock time.
QString textoHorario(const QDateTime& horario);
// Notices carry their dates as "dd-MM-yyyy HH:mm:ss"; other texts (yyyy-MM-dd first) are turned into it.
QString textoHorarioNotificacao(const QDateTime& horario);
QString textoHorarioNotificacao(const QString& horario);

struct ParametrosFrota
{
    int veiculos = 10;
    quint32 semente = 1;
    double ocorrenciasPorVeiculo = 3.0;   // average; the total is round(veiculos * media)
    // Wall-clock time the fleet's times are counted back from, held as UTC
    // so that no zone shifts it; invalid means referenciaPadrao().
    QDateTime referencia;
};

struct ClienteFrota
{
    quint32 clioid = 0;
    QString clinome;
    QString clitelefone;
    QString cliendereco;
};

struct AtuadorFrota
{
    quint16 atuoid = 0;
    QString atudescricao;
    quint8 atutipo = 0;             // type letter as a character code ('E' sensor, 'S' output ...)
    quint8 atutpequipamento = 0;
};

struct VeiculoFrota
{
    quint32 veioid = 0;
    quint32 veiclioid = 0;
    QString veiplaca;               // "ABC-1234" or "ABC1D23"
    QString veimodelo_marca;
    QString veicor;
    QString veidescricao;
    quint8 porta_panico = 0;
    quint8 porta_bloqueio = 0;
    quint8 veiserial0 = 0;
    quint8 veiserial1 = 0;
    std::array<quint8, 12> veisensor{};   // [0] is veisensor1 ... [11] veisensor12
    std::array<quint8, 8> veiatuador{};   // [0] is veiatuador1 ... [7] veiatuador8
    quint8 veisatelital = 0;
    quint8 veioperacao = 0;
    QString veirota;
    QString veinota1;
    QString veinota2;
    QString veidescr1;
    QString veidescr2;
    QString veifrota;
    QString veigrupo;
    quint8 veiEquipModelo = 0;
    quint8 veicameras = 0;
    quint8 veiEquipClasse = 0;
    quint8 mpba = 0;
    quint8 veiCorIcone = 0;
    QString veidtcriacao;
    quint32 veiEquipClasseNova = 0;
};

struct PosicaoFrota
{
    quint32 veipveioid = 0;
    QString veipdata;
    quint8 veipvelocidade = 0;
    quint8 veipignicao = 0;
    quint8 veipbloqueio = 0;
    quint8 veipbateria = 0;
    double veiplatitude = 0.0;
    double veiplongitude = 0.0;
    QString veipestado;             // state, "SP"
    QString veipmunicipio;
    QString veiprua;
    QString veipbairro;
    QString veippais;
    quint16 veipnumero = 0;
    quint8 veipsatelite = 0;
    quint8 veipmemoria = 0;
    QString veipporenome;
    std::array<quint16, 12> sensor{};     // [0] is sensor1
    std::array<quint16, 8> atuador{};     // [0] is atuador1
    quint8 gps = 0;
    QString veiphodometro;
    QString veiprpm;
    QString veiptemperatura1;
    QString veiptemperatura2;
    quint32 veippontoreferencia_cod = 0;
    quint32 veippontoreferencia_dist = 0;
    quint16 veippontoreferencia_graus = 0;
    quint32 veiphorimetro = 0;
    QString veiptemperatura3;
    quint32 veipmotoristalogin = 0;
    QString veipBateria2;
    QString veipGps2;
    double tempDig1 = 0.0;
    double tempDig2 = 0.0;
    double tempDig3 = 0.0;
    double umidDig1 = 0.0;
    double umidDig2 = 0.0;
    double umidDig3 = 0.0;
};

struct OcorrenciaFrota
{
    quint64 ocooid = 0;
    quint32 ocoveioid = 0;
    // Event-configuration text as sent (index 2), and the two members the
    // client derives from it.
    QString textoConf;
    QString ocoeventoconf;
    QString ocotextomacro;
    QString ocoevento;
    QString ocoacao;
    QString ocodt_ocorrencia;
    QString ocologinvisualizador;   // empty: not viewed
    QString ocodt_visualizado;
    quint32 ocoeveoid = 0;          // 4: expired command
    QString ocovideoid;
    quint32 ocovideostatus = 0;
};

// Occurrence update pushed as event 7.
struct AtualizacaoOcorrencia
{
    quint64 ocooid = 0;
    char status = 'I';              // 'V', 'I', 'C', 'O'; any other: video state
    QString textoConf;
    QString login;
    QString dataHora;
    quint32 ocoeveoid = 0;
    QString videoid;
    quint32 videostatus = 0;
};

struct RelatorioFrota
{
    quint32 reloid = 0;
    QString relnome;
    QString relparametros;
    QString relicone;
    quint8 reltipo = 0;
    quint32 relmenu = 0;
    quint16 relcomando = 0;
    QString reldispositivos;
    quint32 equipamento = 0;
};

struct PontoReferenciaFrota
{
    quint32 poreoid = 0;
    quint32 poreid_embarcado = 0;
    QString porenome;
    QString poredescricao;
    double porelatitude1 = 0.0;
    double porelongitude1 = 0.0;
    double porelatitude2 = 0.0;
    double porelongitude2 = 0.0;
    QString poreacao;
    quint8 poreembarcado = 0;
    QString porelogin;
    quint8 porejafoiembarcado = 0;
};

struct MotoristaFrota
{
    quint32 motoid = 0;
    QString motonome;
    QString mototp_cnh;
    QString motodt_admissao;
    QString mototp_moto;
    QString mototp_tipo;
    QString filinome;
    quint32 motoclioid = 0;
    quint32 motologin = 0;
    quint8 motogenerico = 0;
    QString motodt_invalidacao;
    QString mototp_doc;
    QString moto_doc;
};

struct IdiomaFrota
{
    quint16 id = 0;                 // 1: the system language
    QString locale;
    QString nome;
};

// Notice of the monitoring centre.
struct NotificacaoFrota
{
    qint32 id = 0;
    qint32 idTipo = 0;
    QString tipo;                   // "DIRECIONADO", "RETIRADO"
    QString descricao;
    QString placa;
    QString dataHora;               // service zone
    QString dataConclusao;          // empty while open
    QString loginConclusao;
};

struct Frota
{
    ParametrosFrota parametros;
    QVector<ClienteFrota> clientes;
    QVector<AtuadorFrota> atuadores;
    QVector<VeiculoFrota> veiculos;
    QVector<PosicaoFrota> posicoes;         // one per vehicle, in vehicle order
    QVector<OcorrenciaFrota> ocorrencias;   // open ones, by id
    QVector<RelatorioFrota> relatorios;
    QVector<PontoReferenciaFrota> pontos;
    QVector<MotoristaFrota> motoristas;
    QVector<IdiomaFrota> idiomas;
    QVector<NotificacaoFrota> notificacoes;
    quint64 proximaOcorrencia = 0;          // id of the next new occurrence
    qint32 proximaNotificacao = 0;

    static Frota gerar(const ParametrosFrota& parametros);

    // Index in its list, or -1.
    int indiceCliente(quint32 clioid) const;
    int indiceVeiculo(quint32 veioid) const;
    int indicePosicao(quint32 veioid) const;
    int indiceOcorrencia(quint64 ocooid) const;
    int indiceNotificacao(qint32 id) const;
    QVector<OcorrenciaFrota> ocorrenciasDoVeiculo(quint32 veioid) const;
};

// Vehicles of every group of the vehicle command menu (frotacomandos.cpp): ids from 9001,
// plates "CMD9001" and on, each with a copy of the first position, and report rows offered
// in the vehicle menu. Needs a fleet with at least one customer and one vehicle.
void acrescentarFrotaComandos(Frota& frota);

// Vehicle window (respostas_veiculo.cpp).
// A device state: the code when active, minus the code otherwise, 0 without a device.
quint16 estadoDispositivo(quint8 codigo, bool ativo);
// Sensor and actuator states of the positions as such codes.
void estadosComoCodigos(Frota& f);
// Some occurrences become free texts, macro messages and alarms.
void variarTiposOcorrencias(Frota& f, quint64 semente);

// Alert rules of the fleet, those its occurrences name: id, conditions, actions.
struct RegraFrota
{
    quint32 eveoid = 0;
    QString evento;
    QString acao;
};
QVector<RegraFrota> regrasFrota();

// --- wire records ---
// Each builds one parameter block numbered 0, 1, 2 ... in the record's order.

// Customer, 4 parameters; texts in Latin-1, or UTF-8 as the customer event carries them.
Bloco blocoCliente(const ClienteFrota& c, bool utf8 = false);
Bloco blocoAtuador(const AtuadorFrota& a);                  // 4
Bloco blocoVeiculo(const VeiculoFrota& v);                  // 46
Bloco blocoPosicao(const PosicaoFrota& p);                  // 56
Bloco blocoOcorrencia(const OcorrenciaFrota& o);            // 11, bulk element
Bloco blocoOcorrenciaEvento(const OcorrenciaFrota& o);      // 9, event 6
Bloco blocoAtualizacaoOcorrencia(const AtualizacaoOcorrencia& a);   // 8, event 7
Bloco blocoRelatorio(const RelatorioFrota& r);              // 9
Bloco blocoPontoReferencia(const PontoReferenciaFrota& p);  // 12
Bloco blocoMotorista(const MotoristaFrota& m);              // 13
Bloco blocoIdioma(const IdiomaFrota& i);                    // 3
Bloco blocoNotificacao(const NotificacaoFrota& n);          // 8, list element
// Text of event 9: id|idTipo|tipo|descricao|placa|dataHora.
QString textoNotificacao(const NotificacaoFrota& n);

// Bulk answer: the elements packed into as few arrays as fit (each array at
// most 65535 bytes and, when maxElementos > 0, at most that many elements),
// one array parameter each. Fails when more than 255 arrays would be needed
// or an element alone does not fit an array.
bool montarRespostaEmArrays(const QVector<QByteArray>& elementos, Bloco* saida, QString* erro = nullptr,
                            int maxElementos = 0);
bool montarRespostaEmArrays(const QList<Bloco>& elementos, Bloco* saida, QString* erro = nullptr,
                            int maxElementos = 0);

} // namespace testservice

#endif
