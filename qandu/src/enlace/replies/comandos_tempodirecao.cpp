// Answers of driving time: the rule lists and their acknowledgements, justifications,
// the time-clock macros and absences of a driver, scheduled routines, generated reports
// and the holiday tables.
#include "link/comandos.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <cstring>
#include <vector>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "state/transacaocache.h"
#include "link/registroswire.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

using leituraArrays::abrirArray;
using leituraArrays::Campos;
using leituraArrays::lerArrays;
using leituraArrays::lerArraysMantendoNumeros;
using leituraArrays::lerQuantidadeArrays;

namespace {

constexpr size_t TAM_NOME_ROTINA = 257;   // at most 256 bytes
constexpr size_t TAM_DATA = 33;           // at most 32 bytes
constexpr size_t TAM_LINK = 513;          // at most 512 bytes

// Full rule list: members 1 to 11, ativa, 12 to 16, hrExtraPermitida, tempoEspera.
std::vector<Destino> destinosRegra(stTempoDirecaoRegra& r, char (&nome)[registrosWire::TAM_TEXTO], bool curta)
{
    std::vector<Destino> d{Destino(r.id),           Destino(nome),          Destino(r.jornada),
                           Destino(r.conducaoDiaria), Destino(r.conducaoContinua), Destino(r.descansoAnterior),
                           Destino(r.paradas),      Destino(r.jornadasSemana), Destino(r.descansoSemana),
                           Destino(r.trocaJornada), Destino(r.almoco),      Destino(r.ativa),
                           Destino(r.hrsTrabSemana), Destino(r.hrsDirSemana), Destino(r.limJornada)};
    if (!curta)
        d.insert(d.end(), {Destino(r.trocaTurno), Destino(r.qtdMotoristas)});
    d.push_back(Destino(r.hrExtraPermitida));
    if (!curta)
        d.push_back(Destino(r.tempoEspera));
    return d;
}

// Routine element: 111 fields straight into the record's members.
std::vector<Destino> destinosRotina(stRotinaAgendada& r, char* nome)
{
    std::vector<Destino> d{Destino(r.id),           Destino::deTexto(nome, TAM_NOME_ROTINA),
                           Destino(r.grupoMotoristas), Destino(r.tabelaFeriados), Destino(r.diaProcessamento),
                           Destino(r.diaInicial),   Destino(r.diaFinal),     Destino(r.analiticoCsv),
                           Destino(r.analiticoPdf), Destino(r.consolidadoCsv), Destino(r.consolidadoPdf)};
    for (int32_t& dia : r.jornadaSemanal)
        d.push_back(Destino(dia));
    d.insert(d.end(), {Destino(r.eventoCsv), Destino(r.eventoPdf), Destino(r.eventoPorMotorista),
                       Destino(r.detalhadoCsv), Destino(r.detalhadoPdf), Destino(r.gerarAjustes),
                       Destino(r.analiticoColPdf), Destino(r.analiticoColCsv), Destino(r.referencia)});
    const auto faixa = [&d](uint8_t* colunas, int de, int ate) {
        for (int i = de; i <= ate; ++i)
            d.push_back(Destino(colunas[i]));
    };
    faixa(r.colunasAnalitico, 0, 10);
    faixa(r.colunasAnalitico, 13, 25);
    faixa(r.colunasConsolidado, 0, 7);
    faixa(r.colunasConsolidado, 10, 14);
    d.insert(d.end(), {Destino(r.consolidadoColPdf), Destino(r.consolidadoColCsv), Destino(r.assinaturaObrigatoria)});
    faixa(r.colunasAnalitico, 11, 12);
    faixa(r.colunasConsolidado, 8, 9);
    d.push_back(Destino(r.cliente));
    faixa(r.colunasAnalitico, 26, 27);
    d.insert(d.end(), {Destino(r.razaoSocial), Destino(r.cpfMotorista)});
    faixa(r.colunasFixas, 0, 8);
    faixa(r.colunasFixas, 11, 19);
    faixa(r.colunasFixas, 22, 29);
    faixa(r.colunasFixas, 32, 36);
    faixa(r.colunasFixas, 9, 10);
    faixa(r.colunasFixas, 30, 31);
    return d;
}

// Arrays of records read straight into one record's members: after each element the text
// targets are cleared and a copy goes to usar; numbers the element omits keep the values
// of the element before (0 before the first). novoRegistro runs before each array.
int lerRegistros(tcpClient* cliente, const std::vector<Destino>& destinos,
                 const std::function<void()>& limparTextos, const std::function<void()>& novoRegistro,
                 const std::function<void()>& usar)
{
    uint8_t arrays = 0;
    if (!lerQuantidadeArrays(cliente, &arrays))
        return 1;
    for (int i = 0; i < arrays; ++i) {
        if (!abrirArray(cliente))
            return 1;
        if (novoRegistro)
            novoRegistro();
        while (cliente->get_next_element(destinos.data(), int(destinos.size())) != -1) {
            usar();
            limparTextos();
        }
    }
    return 0;
}

} // namespace

void comandos::registrarTempoDirecao()
{
    registrarAck(420, &comandos::ack_getRegrasTempoDirecao);
    registrarAck(442, &comandos::ack_getRegrasTD);
    registrarAck(418, &comandos::ack_inserirAtualizarRegraTempoDirecao);
    registrarAck(436, &comandos::ack_atualizarRegraTempoDirecao);
    registrarAck(465, &comandos::ack_alterarRegraTempoDirecaoAtiva);
    registrarAck(445, &comandos::ack_insertGrupoRegraOk);
    registrarAck(425, &comandos::ack_getJustificativaTempoDirecao);
    registrarAck(433, &comandos::ack_getJustificativasAusencia);
    registrarAck(428, &comandos::ack_getMacrosAjuste);
    registrarAck(435, &comandos::ack_getAusencias);
    registrarAck(367, &comandos::ack_getRotinasAgendadas);
    registrarAck(366, &comandos::ack_inserirAtualizarRotinaAgendada);
    registrarAck(350, &comandos::ack_getRelatoriosTDgerados);
    registrarAck(347, &comandos::ack_getGrupoFeriados);
    registrarAck(348, &comandos::ack_getFeriados);
    registrarAck(349, &comandos::ack_insereAtualizaGrupoFeriado);
}

// ---------------------------------------------------------------- driving-time rules

namespace {

int lerRegras(tcpClient* cliente, bool curta, QList<stTempoDirecaoRegra>* regras)
{
    char nome[registrosWire::TAM_TEXTO] = {};
    stTempoDirecaoRegra regra;
    const std::vector<Destino> destinos = destinosRegra(regra, nome, curta);
    return lerRegistros(
        cliente, destinos, [&nome] { std::memset(nome, 0, sizeof(nome)); }, {},
        [&] {
            regra.nome = registrosWire::latin1(nome);
            regras->append(regra);
        });
}

} // namespace

int comandos::ack_getRegrasTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getRegrasTempoDirecao()");
    QList<stTempoDirecaoRegra> regras;
    const int r = lerRegras(cliente, false, &regras);
    if (r != 0)
        return r;
    emit getRegrasTempoDirecaoOk(nrTicket, &regras);
    return 0;
}

int comandos::ack_getRegrasTD(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getRegrasTD()");
    QList<stTempoDirecaoRegra> regras;
    const int r = lerRegras(cliente, true, &regras);
    if (r != 0)
        return r;
    emit getRegrasTDOk(nrTicket, &regras);
    return 0;
}

// The four acknowledgements end with the header: nothing is read.
int comandos::ack_inserirAtualizarRegraTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(cliente);
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_inserirAtualizarRegraTempoDirecao()");
    emit inserirAtualizarRegraTempoDirecaoOK(nrTicket);
    return 0;
}

int comandos::ack_atualizarRegraTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(cliente);
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_atualizarRegraTempoDirecao()");
    emit atualizarRegraTempoDirecaoOK(nrTicket);
    return 0;
}

int comandos::ack_alterarRegraTempoDirecaoAtiva(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(cliente);
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_alterarRegraTempoDirecaoAtiva()");
    emit alterarRegraTempoDirecaoAtivaOK(nrTicket);
    return 0;
}

int comandos::ack_insertGrupoRegraOk(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(cliente);
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_insertGrupoRegraOk()");
    emit insertGrupoRegraOk(nrTicket);
    return 0;
}

// ---------------------------------------------------------------- justifications, time clock, absences

int comandos::ack_getJustificativaTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "ack_getJustificativaTempoDirecao()");
    Campos c;
    c.u32().texto();
    QVariantList ids, nomes;
    const int r = lerArrays(cliente, c, [&](const Campos& e) {
        ids << QVariant(static_cast<int>(e.i32(0)));
        nomes << QVariant(e.utf8(1));
    });
    if (r != 0)
        return r;
    {
        transacaoCache transacao(conf);
        conf->insJustificativas(ids, nomes);
    }
    emit getJustificativaTempoDirecaoOk(nrTicket);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getJustificativasAusencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getJustificativasAusencia()");
    Campos c;
    c.u32().texto();
    QList<stJustificativa> lista;
    const int r = lerArrays(cliente, c, [&lista](const Campos& e) {
        stJustificativa j;
        j.id = e.i32(0);
        j.descricao = e.latin1(1);
        lista << j;
    });
    if (r != 0)
        return r;
    emit getJustificativasAusenciaOk(nrTicket, lista);
    return 0;
}

int comandos::ack_getMacrosAjuste(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    SDEBUG(16, " %s\n", "ack_getMacrosAjuste()");
    Campos c;
    c.u32().u32().texto().u32().texto().u32().u32().texto();
    QList<stMacroAjustes> lista;
    const int r = lerArrays(cliente, c, [&lista](const Campos& e) {
        stMacroAjustes m;
        m.origem = e.u32(0);
        m.idMacro = e.u32(1);
        m.macro = e.latin1(2);
        m.tipo = e.u32(3);
        m.dataHora = QDateTime::fromString(e.latin1(4), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        m.veioid = e.u32(5);
        m.justificativa = e.u32(6);
        m.texto = e.latin1(7);
        lista << m;
    });
    if (r != 0)
        return r;
    emit getMacrosAjusteOk(nrTicket, lista);
    emit comandoAceito(nrComando, nrTicket);
    return 0;
}

int comandos::ack_getAusencias(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getAusencias()");
    using registrosWire::TAM_TEXTO;
    uint32_t id = 0;
    char justificativa[TAM_TEXTO] = {};
    char inicio[TAM_TEXTO] = {};
    char fim[TAM_TEXTO] = {};
    const std::vector<Destino> destinos{Destino(id), Destino(justificativa), Destino(inicio), Destino(fim)};
    QList<stAusencia> lista;
    const QString formato = QStringLiteral("yyyy-MM-dd");
    // The day texts are not cleared: an element without a day takes the one before.
    const int r = lerRegistros(
        cliente, destinos,
        [&] {
            id = 0;
            std::memset(justificativa, 0, sizeof(justificativa));
        },
        {},
        [&] {
            stAusencia a;
            a.id = static_cast<int32_t>(id);
            a.justificativa = registrosWire::latin1(justificativa);
            a.inicio = QDate::fromString(registrosWire::latin1(inicio), formato);
            a.fim = QDate::fromString(registrosWire::latin1(fim), formato);
            lista << a;
        });
    if (r != 0)
        return r;
    emit getAusenciaOk(nrTicket, lista);
    return 0;
}

// ---------------------------------------------------------------- routines and generated reports

int comandos::ack_getRotinasAgendadas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getRotinasAgendadas()");
    char nome[TAM_NOME_ROTINA] = {};
    stRotinaAgendada rotina;
    const std::vector<Destino> destinos = destinosRotina(rotina, nome);
    QList<stRotinaAgendada> lista;
    const int r = lerRegistros(
        cliente, destinos, [&nome] { std::memset(nome, 0, sizeof(nome)); },
        [&rotina] { rotina = stRotinaAgendada(); },
        [&] {
            rotina.nome = registrosWire::latin1(nome, sizeof(nome));
            lista << rotina;
        });
    if (r != 0)
        return r;
    emit getRotinasAgendadasOK(nrTicket, &lista);
    return 0;
}

int comandos::ack_inserirAtualizarRotinaAgendada(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(cliente);
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_inserirAtualizarRotinaAgendada()");
    emit inserirAtualizarRotinaAgendadaOK(nrTicket);
    return 0;
}

int comandos::ack_getRelatoriosTDgerados(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getRelatoriosTDgerados()");
    char nome[TAM_NOME_ROTINA] = {};
    char dataFim[TAM_DATA] = {};
    char dataInicio[TAM_DATA] = {};
    char dataProcessamento[TAM_DATA] = {};
    char link[TAM_LINK] = {};
    stRelatoriosGerados relatorio;
    const std::vector<Destino> destinos{Destino(relatorio.id),     Destino(nome),
                                        Destino(relatorio.grupoMotoristas), Destino(relatorio.status),
                                        Destino(dataFim),          Destino(dataInicio),
                                        Destino(dataProcessamento), Destino(link),
                                        Destino(relatorio.cliente)};
    const QString formato = QStringLiteral("dd/MM/yyyy");
    QList<stRelatoriosGerados> lista;
    const int r = lerRegistros(
        cliente, destinos,
        [&] {
            std::memset(nome, 0, sizeof(nome));
            for (char* data : {dataFim, dataInicio, dataProcessamento})
                std::memset(data, 0, TAM_DATA);
            std::memset(link, 0, sizeof(link));
        },
        [&relatorio] { relatorio = stRelatoriosGerados(); },
        [&] {
            relatorio.nome = registrosWire::latin1(nome);
            relatorio.link = registrosWire::latin1(link);
            relatorio.dataFim = QDate::fromString(registrosWire::latin1(dataFim), formato);
            relatorio.dataInicio = QDate::fromString(registrosWire::latin1(dataInicio), formato);
            relatorio.dataProcessamento = QDate::fromString(registrosWire::latin1(dataProcessamento), formato);
            lista << relatorio;
        });
    if (r != 0)
        return r;
    emit getRelatoriosTDgeradosOK(nrTicket, &lista);
    return 0;
}

// ---------------------------------------------------------------- holidays

int comandos::ack_getGrupoFeriados(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getGrupoFeriados()");
    Campos c;
    c.u32().texto();
    int r = 0;
    {
        transacaoCache transacao(conf);
        r = lerArraysMantendoNumeros(
            cliente, c, false,
            [this](const Campos& e) { conf->insGrupoFeriado(QString::number(e.i32(0)), e.latin1(1)); },
            [this] { conf->limparTabela(QStringLiteral("feriado_grupo")); });
    }
    if (r != 0)
        return r;
    emit getGrupoFeriadosOk(nrTicket);
    return 0;
}

int comandos::ack_getFeriados(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_getFeriados()");
    Campos c;
    c.u32().texto().u32().texto(32);
    int r = 0;
    {
        transacaoCache transacao(conf);
        r = lerArraysMantendoNumeros(
            cliente, c, false,
            [this](const Campos& e) {
                conf->insFeriado(QString::number(e.i32(0)), QString::number(e.i32(2)), e.latin1(1), e.latin1(3));
            },
            [this] { conf->limparTabela(QStringLiteral("feriado")); });
    }
    if (r != 0)
        return r;
    emit getFeriadosOk(nrTicket);
    return 0;
}

int comandos::ack_insereAtualizaGrupoFeriado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(cliente);
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "ack_insereAtualizaGrupoFeriado()");
    emit insereAtualizaGrupoFeriadoOK(nrTicket);
    return 0;
}
