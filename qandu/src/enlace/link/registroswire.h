#ifndef REGISTROSWIRE_H
#define REGISTROSWIRE_H

// Records that the service sends whole inside a parameter block: customers, vehicles,
// last positions, occurrences and their updates, removals, popup texts and notices.
// Each layout keeps fixed destinations (cleared numbers, zero-filled text buffers),
// hands them to tcpClient::parser or get_next_element in index order and builds the
// cache record from what arrived. A text keeps at most its capacity - 1 bytes and is
// taken up to its first zero byte. A layout points at its own members: it is never
// copied.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "core/registros.h"
#include "link/codec.h"

class cliConf;

namespace registrosWire {

constexpr size_t TAM_TEXTO = 512;
constexpr size_t TAM_TEXTO_LONGO = 4096;
constexpr size_t TAM_TEXTO_AVISO = 1024;
constexpr size_t TAM_CRIACAO_EVENTO = 32;

// Bytes of a buffer up to its first zero byte (at most capacidade), as text.
QString latin1(const char* buffer, size_t capacidade);
QString utf8(const char* buffer, size_t capacidade);
template <size_t N>
QString latin1(const char (&buffer)[N])
{
    return latin1(buffer, N);
}
template <size_t N>
QString utf8(const char (&buffer)[N])
{
    return utf8(buffer, N);
}

// ocoeventoconf and ocotextomacro out of the event-configuration text: split at "|"
// unless the text's leading code is 56 or 57; an empty first part keeps the whole text.
void dividirEventoConf(const QString& texto, QString* eventoconf, QString* textomacro);

// Base of the layouts: the destinations in index order.
template <int N>
class Layout
{
public:
    static constexpr int PARAMETROS = N;
    Layout() = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    const Destino* destinos() const { return destino; }
    int quantidade() const { return N; }
    // The block held every parameter of the record.
    static bool completo(int preenchidos) { return preenchidos >= N; }

protected:
    Destino destino[N];
};

// Customer: event 1 and the elements of the customer list.
class ClienteWire : public Layout<4>
{
public:
    ClienteWire();
    void limpar();
    // The customer answer reads the texts as Latin-1, the event as UTF-8.
    dadosCliente registro(bool textosUtf8) const;

    uint32_t clioid;
    char clinome[TAM_TEXTO];
    char clitelefone[TAM_TEXTO];
    char cliendereco[TAM_TEXTO];
};

// Actuator or sensor type: the elements of the actuator list.
class AtuadorWire : public Layout<4>
{
public:
    AtuadorWire();
    void limpar();
    dadosAtuador registro() const;

    uint16_t atuoid;
    char atudescricao[TAM_TEXTO];
    uint8_t atutipo;
    uint8_t atutpequipamento;
};

// Vehicle: event 2 (creation text of 32 bytes) and the elements of the vehicle list
// (512 bytes). The video-surveillance flag does not travel and is stored as 0.
class VeiculoWire : public Layout<46>
{
public:
    explicit VeiculoWire(bool cargaInicial);
    void limpar();
    dadosVeiculo registro() const;

    uint32_t veioid;
    uint32_t veiclioid;
    char veiplaca[TAM_TEXTO];
    char veimodelo_marca[TAM_TEXTO];
    char veicor[TAM_TEXTO];
    char veidescricao[TAM_TEXTO];
    uint8_t porta_panico;
    uint8_t porta_bloqueio;
    uint8_t veiserial0;
    uint8_t veiserial1;
    uint8_t veisensor[12]; // [0] is veisensor1
    uint8_t veiatuador[8]; // [0] is veiatuador1
    uint8_t veisatelital;
    uint8_t veioperacao;
    char veirota[TAM_TEXTO];
    char veinota1[TAM_TEXTO];
    char veinota2[TAM_TEXTO];
    char veidescr1[TAM_TEXTO];
    char veidescr2[TAM_TEXTO];
    char veifrota[TAM_TEXTO];
    char veigrupo[TAM_TEXTO];
    uint8_t veiEquipModelo;
    uint8_t veicameras;
    uint8_t veiEquipClasse;
    uint8_t mpba;
    uint8_t veiCorIcone;
    char veidtcriacao[TAM_TEXTO];
    uint32_t veiEquipClasseNova;
};

// Last position: event 5 and the elements of the last-position list.
class PosicaoWire : public Layout<56>
{
public:
    PosicaoWire();
    void limpar();
    dadosVeiculo_posicao registro() const;

    uint32_t veipveioid;
    char veipdata[TAM_TEXTO];
    uint8_t veipvelocidade;
    uint8_t veipignicao;
    uint8_t veipbloqueio;
    uint8_t veipbateria;
    double veiplatitude;
    double veiplongitude;
    char veipestado[TAM_TEXTO];
    char veipmunicipio[TAM_TEXTO];
    char veiprua[TAM_TEXTO];
    char veipbairro[TAM_TEXTO];
    char veippais[TAM_TEXTO];
    uint16_t veipnumero;
    uint8_t veipsatelite;
    uint8_t veipmemoria;
    char veipporenome[TAM_TEXTO];
    uint16_t sensor[12];  // [0] is sensor1
    uint16_t atuador[8];  // [0] is atuador1
    uint8_t gps;
    char veiphodometro[TAM_TEXTO];
    char veiprpm[TAM_TEXTO];
    char veiptemperatura1[TAM_TEXTO];
    char veiptemperatura2[TAM_TEXTO];
    uint32_t veippontoreferencia_cod;
    uint32_t veippontoreferencia_dist;
    uint16_t veippontoreferencia_graus;
    uint32_t veiphorimetro;
    char veiptemperatura3[TAM_TEXTO];
    uint32_t veipmotoristalogin;
    char veipBateria2[TAM_TEXTO];
    char veipGps2[TAM_TEXTO];
    double tempDig1;
    double tempDig2;
    double tempDig3;
    double umidDig1;
    double umidDig2;
    double umidDig3;
};

// Occurrence: event 6 (9 parameters, action text of 512 bytes) and the elements of the
// pending-occurrence lists (11 parameters: the viewer's login and time at 6 and 7, the
// action text of 4096 bytes).
class OcorrenciaWire : public Layout<11>
{
public:
    explicit OcorrenciaWire(bool cargaInicial);
    void limpar();
    int quantidade() const { return parametros; }
    bool completo(int preenchidos) const { return preenchidos >= parametros; }
    dadosOcorrencia registro() const;

    uint64_t ocooid;
    uint32_t ocoveioid;
    char ocoeventoconf[TAM_TEXTO_LONGO];
    char ocoevento[TAM_TEXTO_LONGO];
    char ocoacao[TAM_TEXTO_LONGO];
    char ocodt_ocorrencia[TAM_TEXTO];
    char ocologinvisualizador[TAM_TEXTO];
    char ocodt_visualizado[TAM_TEXTO];
    uint32_t ocoeveoid;
    char ocovideoid[TAM_TEXTO];
    uint32_t ocovideostatus;

private:
    int parametros;
};

// Occurrence update: event 7. The status is 'V', 'I', 'C', 'O' or a new video state.
class AtualizacaoOcorrenciaWire : public Layout<8>
{
public:
    AtualizacaoOcorrenciaWire();
    void limpar();
    void dividir(QString* eventoconf, QString* textomacro) const;
    QString login() const { return latin1(loginvisualizador); }
    QString data() const { return latin1(dt_visualizado); }
    // All 512 bytes may be text: up to the first zero byte or the 512th byte. UTF-8,
    // as the video id of a new occurrence, so that both store the same id.
    QString videoid() const { return utf8(ocovideoid); }

    uint64_t ocooid;
    uint8_t status;
    char ocoeventoconf[TAM_TEXTO_LONGO];
    char loginvisualizador[TAM_TEXTO];
    char dt_visualizado[TAM_TEXTO];
    uint32_t ocoeveoid;
    char ocovideoid[TAM_TEXTO];
    uint32_t ocovideostatus;
};

// Customer removal: event 3.
class RemocaoClienteWire : public Layout<1>
{
public:
    RemocaoClienteWire();
    void limpar() { clioid = 0; }
    uint32_t clioid;
};

// Vehicle removal: event 4; the second id is passed on as received.
class RemocaoVeiculoWire : public Layout<2>
{
public:
    RemocaoVeiculoWire();
    void limpar() { veioid = 0; segundoId = 0; }
    uint32_t veioid;
    uint32_t segundoId;
};

// One text of at most 1023 bytes: the popup (event 8) and the notice (event 9).
class TextoAvisoWire : public Layout<1>
{
public:
    TextoAvisoWire();
    void limpar();
    QString texto() const { return latin1(buffer); }
    char buffer[TAM_TEXTO_AVISO];
};

// The notice text of event 9: id|idTipo|tipo|descricao|placa|dataHora. The ids are
// signed decimals (0 when no number); fields that are not there stay empty. An id of
// zero or below (read back as int32_t) announces the removal of the notice -id.
notificacaoVorlak lerNotificacao(const QString& texto);

// Element of the notice lists; both dates are converted to the operator's zone.
class NotificacaoWire : public Layout<8>
{
public:
    NotificacaoWire();
    void limpar();
    notificacaoVorlak registro(cliConf* conf) const;

    uint32_t id;
    uint32_t idTipo;
    char tipo[TAM_TEXTO];
    char descricao[TAM_TEXTO];
    char dataHora[TAM_TEXTO];
    char dataConclusao[TAM_TEXTO];
    char loginConclusao[TAM_TEXTO];
    char placa[TAM_TEXTO];
};

} // namespace registrosWire

#endif // REGISTROSWIRE_H
