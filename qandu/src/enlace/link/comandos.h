#ifndef COMANDOS_H
#define COMANDOS_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/dadosmacrokx71.h"
#include "core/areaseta.h"
#include "core/dadosrotas.h"
#include "core/notificacaovorlak.h"
#include "core/rotograma.h"
#include "core/stjustificativa.h"
#include "core/strelatoriosgerados.h"
#include "core/strotinaagendada.h"
#include "core/sttempodirecaoregra.h"
#include "link/formaquadro.h"

class cliConf;
class tcpClient;
struct Destino;

// The reply and event decoder: every acknowledgement ('A'), refusal ('N') and event
// ('E') that a connection receives is handed to the handler of its code in one of
// three tables. A handler reads the rest of its frame from the connection, stores
// what it received through cliConf and emits a signal; it returns 0 when it handled
// the frame and any other value when it could not (the connection then reports an
// unexpected answer).
//
// Feature decoders live in replies/comandos_<feature>.cpp: each file defines a
// registration function (declared below in its section) that sets its table entries
// with registrarAck, registrarNack and registrarEvento, and adds one call to
// registrarDecodificadores() in link/comandos_tabelas.cpp.
namespace leituraArrays {
class Campos;
}

class comandos : public QObject
{
    Q_OBJECT

public:
    static constexpr int TAM_TABELA = 693;
    static constexpr int TAM_TABELA_EVENTO = 10;
    // Reason of the refusal of an event whose parameters could not all be read.
    static constexpr const char* MOTIVO_QUANTIDADE = "Erro na quantidade de parametros";
    // Read into cleared buffers of this size by the refusal handlers.
    static constexpr int TAM_TEXTO = 512;

    using Tratador = int (comandos::*)(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    comandos(QObject* parent, cliConf* conf);
    ~comandos() override;

    // Indexed by command code (acknowledgements and refusals) and by event code.
    Tratador tabelaAck[TAM_TABELA];
    Tratador tabelaNack[TAM_TABELA];
    Tratador tabelaEvento[TAM_TABELA_EVENTO];

    void registrarAck(uint16_t nrComando, Tratador tratador);
    void registrarNack(uint16_t nrComando, Tratador tratador);
    void registrarEvento(uint16_t nrComando, Tratador tratador);

    // What follows the header of a frame of this type and code, told by its handler
    // (link/comandos_formas.cpp).
    formaQuadro::Forma forma(uint8_t tipoQuadro, uint16_t nrComando) const;
    // True when a handler of its own (not the placeholder) takes this frame.
    bool temTratador(uint8_t tipoQuadro, uint16_t nrComando) const;

    // Text naming a command code, for log lines and messages.
    static QString descricaoComando(uint16_t nrComando);

    cliConf* getConf() const { return conf; }

    QString getFileNameKml() const { return fileNameKml; }
    void setFileNameKml(const QString& v) { fileNameKml = v; }
    QString getFileNamePdf() const { return fileNamePdf; }
    void setFileNamePdf(const QString& v) { fileNamePdf = v; }
    QString getFileNameCsv() const { return fileNameCsv; }
    void setFileNameCsv(const QString& v) { fileNameCsv = v; }

    // Generic handlers
    int stub_comando(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_generico(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int nack_generico(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int nack_generico_erro_traduzido(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int nack_login(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int nack_processaLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Decoders of the features follow here, one section per feature, each with its
    // registration function.

    // Login answer and the answers that complete the login (replies/comandos_login.cpp)
    void registrarLogin();
    int ack_login(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_isLoginGerenciadora(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAutorizacaoChat(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getContexto(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getTokenVideoOcorrencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getUserConfigs(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Initial load of the login chain (replies/comandos_cargainicial.cpp)
    void registrarCargaInicial();
    int ack_getClientes(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAtuadores(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLastVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getOcorrenciasPendentes(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getOcoPendVeiooid(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRelatorios2(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getListaIdiomas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int32_t getPassoLogin() const { return passoLogin; }

    // Live events (replies/comandos_eventos.cpp)
    void registrarEventos();
    int evt_atuCliente(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int evt_atuVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int evt_remCliente(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int evt_remVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int evt_posicao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int evt_ocorrencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int evt_atuOcorrencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int evt_popup(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int evt_notificacao_vorlak(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Monitoring-centre notices and the current keypad layout (replies/comandos_notificacoes.cpp)
    void registrarNotificacoes();
    int ack_getNotificacaoVorlak(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getNotificacaoVorlakNaoConcluidas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Geographic registers (replies/comandos_geografia.cpp)
    void registrarGeografia();
    int ack_getPontosReferencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Drivers (replies/comandos_motoristas.cpp)
    void registrarMotoristas();
    int ack_getMotoristas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Report connection and report payload (replies/comandos_relatorios.cpp)
    void registrarRelatorios();
    int ack_report(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRelatorio2(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    // Payload buffers above this size count as not allocated (tests lower it).
    static uint64_t limiteAlocacao;
    // A box raised by a decoder, shown once the receive pass has ended (filaCaixas).
    static void caixaDepois(QMessageBox::Icon icone, const QString& titulo, const QString& texto);

    // Operation reports and panic tests (replies/comandos_operacoes.cpp)
    void registrarOperacoes();
    int ack_relatorioPosicoes(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getNotas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_relatorioMensagens(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_relatorioOperacao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_relatorioLoginOnline(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_panicoTeste(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_atuPanicoTeste(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_listVeiculosPanicoTeste(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Vehicle images, map image and address search (replies/comandos_imagens.cpp)
    void registrarImagens();
    int ack_getUltimaImagem(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_RequisitarImagem(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_listaPosImagem(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMapaImagem(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMapaEndereco(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Equipment passwords (replies/comandos_senhas.cpp)
    void registrarSenhas();
    int ack_senhaOffline(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getContraSenha(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_decodificaSenha(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_decodificaSenhaVORMDT(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_gerarContraSenhaVORMDT(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_decodificaSenhaHy730(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_gerarContraSenhaHy730(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Pending commands and command groups (replies/comandos_pendentes.cpp)
    void registrarPendentes();
    int ack_getComandosPendentes(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_cancelarComando(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getConfTempoExp(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirGrupoComando(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoComando(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDispositivosInibidos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Keypad layouts and macros, macro sequences, Wrp8 keyboards and onboard actions
    // (replies/comandos_layoutsteclado.cpp, comandos_macroskx71.cpp,
    // comandos_sequenciaswrp8.cpp, comandos_acoesembarcadas.cpp)
    void registrarLayoutsTeclado();
    void registrarMacrosKx71();
    void registrarSequenciasWrp8();
    void registrarAcoesEmbarcadas();
    int ack_atualizarLayoutTeclado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutTeclado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalhesLayoutTeclado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagensKx61(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagensZolb(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagensKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirLayoutMacro(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutMacro(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutMacroDetalhe(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutZolbAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_insLayoutAvl(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAvl(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheLayoutAvl(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAtualAvl(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_insMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_delMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMacroComTipoKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMacroKx71Atual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getTiposTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_insLayoutKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_blockLayoutKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheLayoutKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAtualKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_uploadSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarcarSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_desembarcarSequenciaMacroKx71(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarTecladoWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalhesLayoutWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_excluirLayoutTecladoWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_buscarVeiculosEmbarcadosWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_decodificaSenhaWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAtualWrp8(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_insAcaoEmbarcada(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_delAcaoEmbarcada(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcada(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaDetalhe(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_insAcaoEmbarcadaQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaDetalheQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAcaoEmbarcadaAtualQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAcaoEmbarcadaQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAcaoEmbarcadaAtualQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutAcaoEmbarcadaDetalheQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    // Readers shared by these answers.
    int lerIdGravado(tcpClient* cliente, uint16_t nrComando, uint32_t* oid);
    int lerListaLayouts(tcpClient* cliente, QList<uint32_t>* oids, QStringList* nomes, QStringList* logins);
    int lerMensagensTeclado(tcpClient* cliente, QStringList* textos, bool* responder);
    int lerTextosAvl(tcpClient* cliente, uint32_t n, QStringList* textos);
    int lerListaMacros(tcpClient* cliente, bool comTipo);
    void lerEstadoEmbarque(tcpClient* cliente, char* status, QString* data);
    int lerAcoesQb900(tcpClient* cliente, int base, const char* logArray);
    // Alert rules of every equipment family (replies/comandos_regras.cpp)
    void registrarRegras();
    int ack_inserirEvento(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_excluirEvento(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarEvento(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_associarEventoVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getEventosEntidade(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAssociacaoEventoVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarEventoQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getEventosEntidadeQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAssociacaoEventoVeiculoQb900(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    // Shared by the Dlv, Vuzer, Horvalinta, MelqurdaLight and VorlakCaminhoneiro codes.
    int ack_inserirEventoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_excluirEventoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarEventoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_associarEventoVeiculoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getEventosEntidadeDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAssociacaoEventoVeiculoDlv(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Routes, polygon areas and reference points (replies/comandos_rotasareas.cpp)
    void registrarRotasAreas();
    int ack_inserirRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontosRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirArea(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getArea(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontosArea(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirPontoReferencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontoReferencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Point groups and their layouts (replies/comandos_grupospontos.cpp)
    void registrarGruposPontos();
    int ack_inserirGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_manipularGrupoPontoAlvo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontosGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getConfigGrupoPonto(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutsGrupoPonto(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheLayoutGrupoPonto(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutGruposPontoAtual(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarcarGrupoPontosMulti(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_desembarcarGrupoPontosMulti(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Ymr areas, their groups and layouts (replies/comandos_areasymr.cpp)
    void registrarAreasYmr();
    int ack_getAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirAtualizarAreaYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAreasYmrGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontosReferenciaEmbarcadosYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarcarSequenciaPontosYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getConfigGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutsGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheLayoutGrupoAreasYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Circular areas, web-map access and the minimal area (replies/comandos_areacircular.cpp)
    void registrarAreaCircular();
    int ack_getAreaCircular(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_autenticacaoAreaOnline(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_autenticacaoAreaSetas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAreaMinima(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Spoken route guidance (replies/comandos_rotograma.cpp)
    void registrarRotograma();
    int ack_getRotogramas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGruposRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_iuLayoutRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_iuGrupoRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPontosAreasRotograma(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagensRotogramas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getFrase(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAreaSetas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLayoutRotogramaEmbarcado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Routes embedded in onboard equipment (replies/comandos_rotasembarcadas.cpp)
    void registrarRotasEmbarcadas();
    int ack_getRotasEmbarcadas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_delRotasEmbarcadas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_setRotasEmbarcadas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarcarRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_desembarcarRota(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    // Driver register, branches, driver groups and audio messages (replies/comandos_motoristas.cpp)
    int ack_getFiltrosMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getListaMotoristas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDetalheMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirAtualizarMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMotoristasEmbarcados(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getSenhaMotoristaPadrao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_embarquemot_multiplo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getDadosMotoristas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_setGrupoMotorista(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getFiliais(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoMotoristas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMensagemAudioYmr(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Driving-time rules, justifications, time clock, absences, routines, generated reports
    // and holidays (replies/comandos_tempodirecao.cpp)
    void registrarTempoDirecao();
    int ack_getRegrasTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRegrasTD(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirAtualizarRegraTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarRegraTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_alterarRegraTempoDirecaoAtiva(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_insertGrupoRegraOk(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getJustificativaTempoDirecao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getJustificativasAusencia(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getMacrosAjuste(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAusencias(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRotinasAgendadas(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirAtualizarRotinaAgendada(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getRelatoriosTDgerados(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getGrupoFeriados(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getFeriados(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_insereAtualizaGrupoFeriado(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Operator logins, IP restriction, vehicle groups, risk-manager vehicles and icon
    // colours (replies/comandos_administracao.cpp)
    void registrarAdministracao();
    int ack_getLogins(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_inserirLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_atualizarLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_excluirLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getAssociacaoLoginVeiculo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getPerfilRestricao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getIpsRestricao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getLoginsRestricao(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarVeiculosGruposVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarVeiculosGruposVeiculosSelecionados(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_associarVeiculosGruposVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_checkLoginsAssociadosAGrupo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculosLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculosSelecionadosLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_associarGruposVeiculosLogin(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarFilhosGruposVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculosRegra1(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_carregarGrupoVeiculosRegra2(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_getVeiculosGerenciadora(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);
    int ack_configurarCorIconeVeiculos(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket);

    // Configuration dialog: the refusal of a saved IP-restriction profile.
    void registrarConfiguracao();

signals:
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void comandoComErro(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void progresso(uint16_t nrComando, uint16_t nrTicket, QString texto);
    void novoEvento(uint16_t nrComando, QVariantList lstDados);
    // A whole HTML report (pages ended by zero bytes) for its window.
    void relatorioHtml(const QByteArray& html, uint32_t reloid);

    // Login and login chain
    void logado(QObject* solicitante);
    void loginAceito(uint16_t pid, QString mensagem);
    void loginRecusado(QString msg);
    void loginFinalizado(bool erro);
    void loginIsGerenciadora(QObject* solicitante);
    void getMotoristas(QObject* solicitante);
    void getListaIdiomas(QObject* solicitante);
    void getUserConfigs(QObject* solicitante);
    void getNotificacaoVorlakNaoConcluidas(QObject* solicitante);
    void loginProgresso(int bytesRead, int bytesTotal, QString sLabel);
    void loginClientesOk(QObject* solicitante);
    void loginAtuadoresOk(QObject* solicitante);
    void loginVeiculosOk(QObject* solicitante);
    void loginLastVeiculosOk(QObject* solicitante);
    void loginOcorrenciasPendentesOk(QObject* solicitante);
    void loginPontosReferenciaOk(QObject* solicitante);
    void loginAutorizacaoChat(QObject* solicitante);
    void requestUpdateOccurrences();
    void getDadosMotoristas(QObject* solicitante);
    void getTokenVideoOcorrencia(QObject* solicitante);

    // Operator account, chat and look
    void habilitarChat(bool habilitar);
    void disableUpdateGrid();
    void enableUpdateGrid();
    void iniciarSegundaConexao();
    void tratarLookAndFeel(uint16_t iLookAndFeel);
    void notificarLookAndFeel();
    void tratarConfiguracoesLogin(uint16_t idIdioma, QString timezone);

    // Signals of the feature decoders follow here, one section per feature.

    // Live events and monitoring-centre notices
    void insereNotificacaoVorlak(notificacaoVorlak notificacao);
    void removeNotificacaoVorlak(notificacaoVorlak notificacao);
    void getNotificacaoVorlakOk(uint16_t nrTicket, notificacaoVorlak notificacao);
    void insereNotificacoesVorlak(QList<notificacaoVorlak> notificacoes);

    // Geographic registers
    void getPontosReferenciaOk(uint16_t nrTicket);

    // Drivers
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);

    // Reports
    void reportOk(uint16_t nrTicket, tcpClient* client);
    void carregarRelatorioPosicoes();
    void getNotasOk(uint16_t nrTicket, QStringList lstnotas, QStringList lstdatas, QStringList lstlogins);
    void relatorioMensagensOk(uint16_t nrTicket, QStringList lstdatasenvio, QStringList lstmensagens,
                              QStringList lstorigens);
    void relatorioOperacaoOk(uint16_t nrTicket, QList<uint32_t> lstveioid, QStringList lstloginini,
                             QStringList lstdataini, QStringList lstloginfim, QStringList lstdatafim,
                             QList<uint32_t> lstrotaoid, QStringList lstrotanome);
    void relatorioLoginOnlineOk(uint16_t nrTicket, QList<uint32_t> lstlogoid, QStringList lstloglogin,
                                QStringList lstip_login, QStringList lstip_conexao, QStringList lstdataconexao);
    void sig_estadoVeiculoPanicoTeste(uint32_t veioid, uint8_t estado);
    void sig_relatorioVeiculosPanicoTeste(uint16_t nrTicket, QString veioids);

    // Images and the map
    void getUltimaImagemOk(uint16_t nrTicket, QString data, QPixmap pixImg);
    void requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem);
    void getListaPosImagemOk(uint16_t nrTicket, QString xml);
    void getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg);
    void getMapaEnderecoOk(uint16_t nrTicket, QStringList ufs, QStringList cidades, QStringList ruas,
                           QList<uint32_t> ceps, QList<double> longitudes, QList<double> latitudes);

    // Equipment passwords
    void senhaOfflineOk(uint16_t nrTicket, QString contrasenha);
    void contraSenhaOk(uint16_t nrTicket, QString contraSenha);
    void decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia, QString hora,
                           uint8_t entradaSaidaTipo, uint8_t entradaSaida, uint8_t seqMacro);
    void decodificaSenhaVORMDTOk(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                 QVector<int32_t> entradas, QVector<int32_t> saidas, uint8_t alarme);
    void gerarContraSenhaVORMDTOk(uint16_t nrTicket, QString contraSenha);
    void decodificaSenhaHy730Ok(uint16_t nrTicket, uint8_t dia, QString hora, double latitude, double longitude,
                                QVector<int32_t> entradas, QVector<int32_t> saidas, uint8_t alarme);
    void gerarContraSenhaHy730Ok(uint16_t nrTicket, QString contraSenha);

    // Pending commands and command groups
    void getComandosPendentesOk(uint16_t nrTicket, QList<uint64_t> lstComoids, QList<uint32_t> lstLogoids,
                                QStringList lstLogins, QStringList lstComandos, QStringList lstDtEnvio,
                                QStringList lstParametros);
    void cancelarComandoOk(uint16_t nrTicket, uint64_t comoid);
    void getConfTempoExpOk(uint16_t nrTicket, uint32_t tempoGprs, uint32_t tempoSatelital, uint8_t gerarPopUp);
    void inserirGrupoComandoOk(uint16_t nrTicket, uint32_t oid);
    void getGrupoComandoOk(uint16_t nrTicket);
    void getDispositivosInibidosOk(uint16_t nrTicket, QList<uint32_t> lstatg);

    // Keypad layouts and macros, macro sequences, Wrp8 keyboards and onboard actions
    void atualizarLayoutTecladoOk(uint16_t nrTicket, uint32_t lateoid);
    void getLayoutTecladoOk(uint16_t nrTicket, QList<uint32_t> lateoids, QStringList latenomes);
    void getDetalhesLayoutTecladoOk(uint16_t nrTicket, QString latenome, QStringList lstlatemens,
                                    QStringList lstlatedef, QStringList lstlatepreconf);
    void getMensagensKx61Ok(uint16_t nrTicket, QStringList lsttodas);
    void getMensagensZolbOk(uint16_t nrTicket, QStringList lsttodas);
    void getMensagensKx71Ok(uint16_t nrTicket, QStringList lsttodas);
    void insLayoutMacroOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutMacroOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getLayoutMacroDetalheOk(uint16_t nrTicket, QString configuracao);
    void getLayoutZolbAtualOk(uint16_t nrTicket, uint32_t oid, QString nome, QString configuracao);
    void insLayoutAvlOk(uint16_t nrTicket, uint32_t oid);
    void getLayoutAvlOk(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalheLayoutAvlOk(uint16_t nrTicket, QString nome, QStringList lsttodas);
    void getLayoutAtualAvlOk(uint16_t nrTicket, uint32_t oid, QString nome, QStringList lsttodas);
    void insMacroKx71Ok(uint16_t nrTicket, uint32_t mtkxoid);
    void delMacroOk(uint16_t nrTicket);
    void getMacroKx71Ok(uint16_t nrTicket);
    void getDetalheMacroKx71Ok(uint16_t nrTicket);
    void getMacroKx71AtualOk(dadosMacroKx71 mtkx, uint16_t nrTicket);
    void getTiposTempoDirecaoOk(uint16_t nrTicket);
    void insLayoutKx71Ok(uint16_t nrTicket, uint32_t ltkxoid);
    void blockLayoutKx71Ok(uint16_t nrTicket);
    void getLayoutKx71Ok(uint16_t nrTicket);
    void getDetalheLayoutKx71Ok(uint16_t nrTicket);
    void getLayoutAtualMacroKx71Ok(uint16_t ticketAtual, uint32_t layavloid, QString nome,
                                   QList<QStringList> lsttodas, char embStatus, QString embDtStatus);
    void uploadSequenciaMacroKx71Ok(uint16_t nrTicket);
    void getSequenciaMacroKx71Ok(uint16_t nrTicket);
    void getDetalheSequenciaMacroKx71Ok(uint16_t nrTicket, uint32_t sqmoid, QString sqmdescricao,
                                        QList<uint32_t> lstVeioids);
    void embarcarSequenciaMacroKx71Ok(uint16_t nrTicket);
    void desembarcarSequenciaMacroKx71Ok(uint16_t nrTicket);
    void atualizarTecladoWrp8Ok(uint16_t nrTicket, uint32_t lateoid);
    void getLayoutWrp8Ok(uint16_t nrTicket, QList<uint32_t> oids, QStringList nomes, QStringList logins);
    void getDetalhesLayoutWrp8Ok(uint16_t nrTicket, QStringList teclas, QStringList macros, QStringList textos);
    void getDetalhesLayoutWrp8Ok(uint16_t nrTicket, QStringList layouts, QStringList teclas, QStringList macros,
                                 QStringList textos);
    void excluirLayoutWrp8Ok(uint16_t nrTicket);
    void buscarVeiculosEmbarcadosWrp8Ok(uint16_t nrTicket, QList<uint32_t> veioids, QStringList placas);
    void decodificaSenhaWrp8Ok(uint32_t nrTicket, QString contraSenha, uint32_t dia, QString hora, double latitude,
                               double longitude, uint32_t saida);
    void getLayoutAtualWrp8Ok(uint32_t nrTicket, QString nome, QList<uint32_t> teclas, QList<uint32_t> macros,
                              QStringList textos);
    void insAcaoEmbarcadaOk(uint16_t nrTicket, uint32_t acemoid);
    void excluirAcaoEmbarcadaOk(uint16_t nrTicket);
    void getAcaoEmbarcadaOk(uint16_t nrTicket);
    void getAcaoEmbarcadaDetalheOk(uint16_t nrTicket, QString nome, int tempo1, QString condicao1, QString acao1,
                                   int tempo2, QString condicao2, QString acao2, int tempo3, QString condicao3,
                                   QString acao3, int tempo4, QString condicao4, QString acao4);
    void insAcaoEmbarcadaQb900Ok(uint16_t nrTicket, uint32_t aemoid);
    void getAcaoEmbarcadaQb900Ok(uint16_t nrTicket);
    void getAcaoEmbarcadaDetalheQb900Ok(uint16_t nrTicket);
    void getAcaoEmbarcadaAtualQb900Ok(uint16_t nrTicket, QString html);
    void getLayoutAcaoEmbarcadaQb900Ok(uint16_t nrTicket);
    void getLayoutAcaoEmbarcadaAtualQb900Ok(uint16_t nrTicket, QList<QStringList> lstAcaoEmbarcada,
                                            char embarqueStatus, QString dtEmbStatus);
    void getLayoutAcaoEmbarcadaDetalheQb900Ok(uint16_t nrTicket);
    // Alert rules
    void inserirEventoOk(uint32_t eveoid, uint16_t nrTicket);
    void excluirEventoOk(uint16_t nrTicket);
    void atualizarEventoOk(uint16_t nrTicket);
    void associarEventoVeiculoOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoQb900Ok(uint16_t nrTicket);
    void inserirEventoDlvOk(uint32_t eveoid, uint16_t nrTicket);
    void inserirEventoVuzerOk(uint32_t eveoid, uint16_t nrTicket);
    void inserirEventoHorvalintaOk(uint32_t eveoid, uint16_t nrTicket);
    void inserirEventoMelqurdaLightOk(uint32_t eveoid, uint16_t nrTicket);
    void inserirEventoVorlakCaminhoneiroOk(uint32_t eveoid, uint16_t nrTicket);
    void excluirEventoDlvOk(uint16_t nrTicket);
    void excluirEventoVuzerOk(uint16_t nrTicket);
    void excluirEventoHorvalintaOk(uint16_t nrTicket);
    void excluirEventoMelqurdaLightOk(uint16_t nrTicket);
    void excluirEventoVorlakCaminhoneiroOk(uint16_t nrTicket);
    void atualizarEventoDlvOk(uint16_t nrTicket);
    void atualizarEventoVuzerOk(uint16_t nrTicket);
    void atualizarEventoHorvalintaOk(uint16_t nrTicket);
    void atualizarEventoMelqurdaLightOk(uint16_t nrTicket);
    void atualizarEventoVorlakCaminhoneiroOk(uint16_t nrTicket);
    void associarEventoVeiculoDlvOk(uint16_t nrTicket);
    void associarEventoVeiculoVuzerOk(uint16_t nrTicket);
    void associarEventoVeiculoHorvalintaOk(uint16_t nrTicket);
    void associarEventoVeiculoMelqurdaLightOk(uint16_t nrTicket);
    void associarEventoVeiculoVorlakCaminhoneiroOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoDlvOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoVuzerOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoHorvalintaOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoMelqurdaLightOk(uint16_t nrTicket);
    void getAssociacaoEventoVeiculoVorlakCaminhoneiroOk(uint16_t nrTicket);

    // Routes, polygon areas and reference points
    void getRotasOk(uint16_t nrTicket);
    void getPontosRotaOk(uint16_t nrTicket, uint32_t rotoid);
    void inserirAreaOk(uint32_t areoid, uint16_t nrTicket);
    void getAreasOk(uint16_t nrTicket);
    void getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, QList<double> lstlatitudes, QList<double> lstlongitudes);
    void inserirPontoReferenciaOk(uint32_t poreoid, uint16_t nrTicket);
    void getPontoReferenciaOk(uint16_t nrTicket, QString porenome);

    // Point groups and their layouts
    void inserirGrupoOk(uint16_t nrTicket, uint32_t grpooid);
    void getGrupoOk(uint16_t nrTicket, QList<uint32_t> grpooids, QStringList grponomes, QList<uint8_t> grpoalvos);
    void getPontosGrupoOk(uint16_t nrTicket, QList<uint32_t> poreoids, QStringList porenomes,
                          QStringList poredescricoes, QStringList poreacoes);
    void getConfigGrupoPontoOk(uint16_t nrTicket, QStringList strConfig);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoPontoOk(uint16_t nrTicket, QStringList stlNomePonto, QList<uint32_t> lstPontoId,
                                      QList<uint16_t> lstGrupoId);
    void getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t lgpoid, QString nomeLayout,
                                     QList<uint32_t> lytGrpPontosAtuaisIds, QStringList lytGrpPontosAtuaisNomes,
                                     QStringList gprNomelayoutPontosAtuais);
    void embarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);
    void desembarcarGrupoPontosMultiOk(uint16_t nrTicket, QString mensagem);

    // Ymr areas, their groups and layouts
    void getAreasYmrOk(uint16_t nrTicket);
    void inserirAtualizarAreasYmrOk(uint32_t poreoid, uint16_t nrTicket);
    void getGrupoAreasYmrOk(uint16_t nrTicket, QList<uint32_t> gprareymroids, QStringList gprareymrnomes);
    void inserirGrupoAreasYmrOk(uint16_t nrTicket, uint32_t gprareymroid);
    void getAreasYmrGrupoOk(uint16_t nrTicket, QList<uint32_t> areymroids, QStringList areymrnomes,
                            QStringList areymrdescricoes);
    void embarcarSequenciaPontosYmrOk(uint16_t nrTicket);
    void getConfigGrupoAreasYmrOk(uint16_t nrTicket, QStringList strConfig);
    void getLayoutsGrupoAreasYmrOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getDetalheLayoutGrupoAreasYmrOk(uint16_t nrTicket, QStringList stlAreaYmrNome, QList<uint32_t> lstAreaYmrId,
                                         QList<uint16_t> lstGrupoId);

    // Circular areas, web-map access and the minimal area
    void getAreaCircularOk(uint16_t nrTicket);
    void autenticacaoAreaOnlineOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);
    void autenticacaoAreaSetasOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);
    void getAreaMinimaOk(uint32_t valorAreaMinima);

    // Spoken route guidance: the containers are the decoder's, valid during the signal
    void getRotogramasOk(MapIntStr& layouts);
    void getLayoutRotogramaOK(MapIntStr& layouts);
    void getGruposRotogramaOk(GruposRotograma& grupos);
    void iuLayoutRotogramaOk(uint32_t id, QString name);
    void iuGrupoRotogramaOk(grupoRotograma& grupo);
    void getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>& list);
    void getMensagensRotogramasOk(MapIntStr& lstEntrada, MapIntStr& lstSaida);
    void getFraseOk(uint16_t nrTicket, QList<stFrase> frases);
    void getAreaSetasOK(QList<areaSeta>& setas);
    void getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque>& rotogramasEmbarque);

    // Embedded routes: the list and the result are the decoder's, valid during the signal
    void getRotasEmbarcadasOk(uint16_t nrTicket, QList<DadosRotas>* ltDadosCmd);
    void delRotasEmbarcadasOk(uint32_t& retCmd);
    void setRotasEmbarcadasOk(uint32_t& retCmd);
    void embarcarRotaOk(uint32_t& retCmd);
    void desembarcarRotaOk(uint32_t& retCmd);
    // Driver register, branches, driver groups and audio messages
    void getFiltrosMotoristaOk(uint16_t nrTicket, QStringList stlTipoMotorista, QStringList stlTipoLogin);
    void getListaMotoristasOk(QList<QStringList> lstRetorno, uint16_t nrTicket);
    // fotoIlegivel: the photo's bytes when they are no picture (pixImgMapa then null).
    void getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot, QString motodt_contratacao,
                               QString mototp_chave, QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
                               QString motofone, QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                               uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha, QPixmap pixImgMapa,
                               bool motoGenerico, uint32_t motopaisid, QString dt_invalidacao,
                               QByteArray fotoIlegivel);
    void inserirAtualizarMotoristaOk(uint32_t motooid, uint16_t nrTicket);
    void getMotoristaOk(uint16_t nrTicket, QString motonome);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   QStringList lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   QStringList lstMotoristasEmbarcadosCliente,
                                   QStringList lstMotoristasEmbarcadosGerenciadora, char embStatus,
                                   QString embDtStatus);
    void getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& lstLogins, QList<uint32_t>& lstSenhas);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t nrComando, uint16_t nrTicket, uint32_t tipo);
    void getDadosMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void setGrupoMotoristaOk(uint16_t nrTicket, uint32_t motoid, uint32_t mogroid);
    void grupoMotoristaOk(uint16_t nrComando, uint16_t nrTicket);
    void getMensagemAudioYmrOk(uint16_t nrTicket);

    // Driving-time rules, justifications, time clock, absences, routines, generated reports
    // and holidays. The list pointers are valid only while the signal is delivered.
    void getRegrasTempoDirecaoOk(uint16_t nrTicket, QList<stTempoDirecaoRegra>* regras);
    void getRegrasTDOk(uint16_t nrTicket, QList<stTempoDirecaoRegra>* regras);
    void inserirAtualizarRegraTempoDirecaoOK(uint16_t nrTicket);
    void atualizarRegraTempoDirecaoOK(uint16_t nrTicket);
    void alterarRegraTempoDirecaoAtivaOK(uint16_t nrTicket);
    void insertGrupoRegraOk(uint16_t nrTicket);
    void getJustificativaTempoDirecaoOk(uint16_t nrTicket);
    void getJustificativasAusenciaOk(uint16_t nrTicket, QList<stJustificativa> justificativas);
    void getMacrosAjusteOk(uint16_t nrTicket, QList<stMacroAjustes> macros);
    void getAusenciaOk(uint16_t nrTicket, QList<stAusencia> ausencias);
    void getRotinasAgendadasOK(uint16_t nrTicket, QList<stRotinaAgendada>* lista);
    void inserirAtualizarRotinaAgendadaOK(uint16_t nrTicket);
    void getRelatoriosTDgeradosOK(uint16_t nrTicket, QList<stRelatoriosGerados>* lista);
    void getGrupoFeriadosOk(uint16_t nrTicket);
    void getFeriadosOk(uint16_t nrTicket);
    void insereAtualizaGrupoFeriadoOK(uint16_t nrTicket);

    // Operator logins, IP restriction, vehicle groups, risk-manager vehicles and icon colours
    void getLoginsOk(uint16_t nrTicket);
    void getAssociacaoLoginVeiculoOk(uint16_t nrTicket, uint32_t logoid);
    void getPerfilRestricaoOk(int16_t nrTicket, QList<QStringList> linhas);
    void getIpsRestricaoOk(int16_t nrTicket, QList<QStringList> linhas);
    void getLoginsRestricaoOk(int16_t nrTicket, QList<QStringList> linhas);
    void carregarGrupoVeiculosOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarVeiculosGruposVeiculosOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void checkloginsOk(uint32_t valueReturn);
    void carregarGrupoVeiculosLoginOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarFilhosGruposVeiculosOk(uint16_t nrTicket, QList<QStringList> lstRetorno, uint32_t index,
                                        uint32_t selecionados);
    void carregarGrupoVeiculosRegra1Ok(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void carregarGrupoVeiculosRegra2Ok(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void getVeiculosGerenciadoraOk(uint16_t nrTicket);
    void configurarCorIconeVeiculosOk(uint16_t nrTicket);

private:
    void preencherTabelas();
    void registrarGenericos();
    void registrarDecodificadores();
    // Reads a block whose text at index 0 is the reason of a refusal into a cleared
    // buffer of TAM_TEXTO bytes; the number of values stored.
    int lerTextoRecusa(tcpClient* cliente, char* texto);
    // Live events: the 'A' reply of a whole record, else the 'N' with the reason; false
    // when the record is not to be used.
    bool responderEventoVivo(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket, int lidos, int esperados);
    // A live event's block, read whole so that nothing of a damaged frame is left behind,
    // then matched to the record's destinations as parser matches them (a narrower number
    // gives the same number, a longer value is cut, parameters past the record dropped).
    struct BlocoEvento
    {
        bool inteiro = false; // every byte of the block arrived
        bool exato = false;   // exactly the record: index k at position k, each of its width
        int contagem = 0;     // parameters announced
        int lidos = 0;        // destinations filled
    };
    // larguras: a number's bytes, or minus the most bytes of a text (its buffer's size).
    BlocoEvento lerBlocoEvento(tcpClient* cliente, const Destino* destinos, const int* larguras, int quantidade);
    // The reply to an event read with lerBlocoEvento. One that takes something off the
    // operator's view (remove) is carried out only from exactly its record: any other
    // block is refused like a damaged event and counted as one, with *resultado -1 for a
    // block short of the record (reported as a short event is) and 0 for one of another
    // shape (nothing else told). Any other event is answered as responderEventoVivo does
    // (*resultado -1 when short). False when the record is not to be used.
    bool responderEventoLido(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket, const BlocoEvento& bloco,
                             int quantidade, bool remove, int* resultado);
    // Notice answers: the array count and every array, each notice to porNotificacao.
    bool lerNotificacoes(tcpClient* cliente, int* arrays, qint64* msPercurso,
                         const std::function<void(const notificacaoVorlak&)>& porNotificacao);

    // Report payload (replies/comandos_relatorios.cpp).
    static char* alocarPayload(uint64_t n);
    static void erroAlocacao(const QString& texto);
    QString pedirNomeArquivo(const QString& inicio, const QString& extensao);
    void avisarArquivoSalvo(const QString& texto);
    void salvarRelatorioKml(const char* dados, uint32_t tamanho);
    void salvarRelatorio(const char* dados, uint32_t tamanho, const QString& extensao);
    void carregarPosicoes(const char* dados, uint32_t tamanho);
    // Equipment passwords: one text field of the given buffer size.
    int lerContraSenha(tcpClient* cliente, size_t capacidade, QString* texto);
    // Images: the raw bytes after a block decoded as a picture; false when they could
    // not be read (the allocation box already shown for a failed allocation). With
    // bruto, bytes that are no picture are kept there.
    bool lerImagem(tcpClient* cliente, uint32_t n, QPixmap* imagem, QByteArray* bruto = nullptr);

    cliConf* conf;
    int32_t passoLogin = 0;
    // Targets of the embark answers, laid out at the first one: a batch brings one
    // answer per vehicle.
    std::unique_ptr<leituraArrays::Campos> camposEmbarcados;
    std::unique_ptr<leituraArrays::Campos> camposEmbarqueMultiplo;
    QString fileNameKml;
    QString fileNamePdf;
    QString fileNameCsv;
};

#endif // COMANDOS_H
