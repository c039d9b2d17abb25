// The main window's request and answer wiring, logged in against the test service: every
// request signal of every window reaches the principal connection as one request of the
// operation it names, and every answer signal of the decoder reaches its receivers once
// each, in their order.
#include <QSignalSpy>
#include <QtTest>
#include <QLineEdit>
#include <QSettings>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

#include "admin/frmconfig.h"
#include "state/cliconf.h"
#include "core/dadosmacrokx71.h"
#include "core/dadosrotas.h"
#include "core/notificacaovorlak.h"
#include "core/stferiado.h"
#include "core/strelatoriosgerados.h"
#include "core/strotinaagendada.h"
#include "core/stjustificativa.h"
#include "core/sttempodirecaoregra.h"
#include "geo/frmcadpontoreferencia.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "map/frmlocalizarendereco.h"
#include "core/ponto.h"
#include "core/rotograma.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "onboardareas/frmcadareaymr.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

Q_DECLARE_METATYPE(QList<uint8_t>)
Q_DECLARE_METATYPE(QList<uint16_t>)
Q_DECLARE_METATYPE(QList<uint32_t>)
Q_DECLARE_METATYPE(QList<uint64_t>)
Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(QVector<int32_t>)
Q_DECLARE_METATYPE(QList<DadosRotas>*)
Q_DECLARE_METATYPE(tcpClient*)
Q_DECLARE_METATYPE(QList<stRotinaAgendada>*)
Q_DECLARE_METATYPE(QList<stRelatoriosGerados>*)

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nh4-ligacoes");

QStringList avisosConnect;
QtMessageHandler anterior = nullptr;
void capturarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& msg)
{
    if (msg.contains(QLatin1String("QObject::connect")))
        avisosConnect.append(msg);
    if (anterior)
        anterior(tipo, contexto, msg);
}

// The requests of each emitter, in the order its signals are wired.
struct Emissor
{
    const char* classe;
    QList<const char*> sinais;
};

const QList<Emissor> EMISSORES = {
    {"tabelaMonitor",
     {"setAtuador", "pausarGprs", "textoLivreTeclado", "tempoEnvioPosicoes", "tempoEnvioPosicoesIgnDesligada",
      "tempoEnvioPosicoesPanico", "mascaramentoEntradas", "mascaramentoSaidas", "last", "tempoParado", "tempoParadoDel",
      "velMax", "velMaxDel", "setVelocidadeMaximaYmr", "setTempoVelocidadeMaximaYmr", "setVelocidadeMinimaYmr",
      "setTempoVelocidadeMinimaYmr", "atiAnaliseRef", "desAnaliseRef", "disparoAudioYmr", "relatorioMensagens",
      "relatorioOperacao", "relatorioLoginOnline", "getGrupoAtual", "relatorioPosicoes", "getRotas", "getGrupo",
      "getPontoReferencia", "getSequenciaMacroKx71", "trocarRotaVeiculoOperacao", "insPanicoTeste",
      "setSensorInibicao", "setTempoReportSatelital", "getMensagemAudioYmr", "setModoSeguroEntrada",
      "setModoSeguroSaida", "inserirPontoReferencia", "getGruposFeriados", "getGrupoMotoristas", "getLayoutRotograma",
      "bloquear", "desbloquear", "iniOperacao", "iniOperacaoSequenciamentoMacroKx71", "iniOperacaoDlv", "fimOperacao",
      "inserirInformacao", "getNotas", "getLayoutAtual", "getLayoutAtualWrp8", "getAcaoEmbarcadaAtual",
      "getEventosEntidade", "pausaAutomatica", "getComandosPendentes", "getLayoutZolbAtual", "getLayoutAtualAvl",
      "executarComando", "getLayoutAtualKx71", "requisitarImagem", "getUltimaImagem", "getEventosEntidadeQb900",
      "bloquearGradual", "fusoHorarioKx71", "fusoHorarioWrp8", "setHorimetro", "setHodometro", "setarSenhaCoacao",
      "resetarEstadoAlarme", "undoEstadoAlarme", "getLayoutAcaoEmbarcadaAtualQb900", "getLayoutGruposPontoAtual",
      "getMotoristasEmbarcados", "getEventosEntidadeDlv", "getEventosEntidadeHorvalinta",
      "getEventosEntidadeVuzer"}},
    {"sMapa",
     {"inserirRota", "getAreaMinima", "atualizarRota", "inserirArea", "atualizarArea", "getPontosArea",
      "inserirPontoReferencia", "atualizarPontoReferencia", "getPontosReferencia", "enviarRastreabilidade",
      "getAreasYmr", "inserirAtualizarAreaYmr"}},
    {"frmCadRota", {"getRotas", "getPontosRota", "inserirRota", "excluirRota"}},
    {"frmCadArea", {"getAreas", "excluirArea"}},
    {"frmCadPontoReferencia", {"getPontosReferencia", "excluirPontoReferencia"}},
    {"frmCadAreaYmr", {"getAreasYmr", "excluirAreaYmr"}},
    {"frmVeiculo",
     {"senhaOffline", "getDispositivosInibidos", "getMotorista", "atualizarOcorrencias",
      "getOcoPendVeiooid", "inserirPontoRefEvento", "textoLivreTeclado", "atuPanicoTeste", "decodificaSenha",
      "getContraSenhaQb900", "getSenhaMotoPadrao", "decodificaSenhaWrp8", "decodificaSenhaVORMDT",
      "gerarContraSenhaVORMDT", "decodificaSenhaHy730", "gerarContraSenhaHy730"}},
    {"frmCadEvento",
     {"inserirEvento", "excluirEvento", "atualizarEvento", "associarEventoVeiculos", "getMensagensKx61", "getAreas",
      "getPontosReferencia", "getMensagensZolb", "getAssociacaoEventoVeiculo", "getGrupoComando", "getAcaoEmbarcada",
      "getEventosEntidade"}},
    {"frmCadEventoQb900",
     {"inserirEventoQb900", "excluirEventoQb900", "atualizarEventoQb900", "associarEventoVeiculosQb900",
      "getMensagensKx71", "getAreasQb900", "getPontosReferenciaQb900", "getEventosEntidadeQb900",
      "getGrupoComandoQb900", "getLayoutAcaoEmbarcadaQb900", "getAssociacaoEventoVeiculoQb900",
      "getPontosReferenciaEmbarcadosYmr"}},
    {"frmCadEventoDlv",
     {"inserirEventoDlv", "excluirEventoDlv", "atualizarEventoDlv", "associarEventoVeiculosDlv",
      "getAssociacaoEventoVeiculoDlv", "getEventosEntidadeDlv"}},
    {"frmCadEventoHorvalinta",
     {"inserirEventoHorvalinta", "excluirEventoHorvalinta", "atualizarEventoHorvalinta",
      "associarEventoVeiculosHorvalinta", "getAssociacaoEventoVeiculoHorvalinta", "getEventosEntidadeHorvalinta"}},
    {"frmCadEventoMelqurdaLight",
     {"inserirEventoMelqurdaLight", "excluirEventoMelqurdaLight", "atualizarEventoMelqurdaLight",
      "associarEventoVeiculosMelqurdaLight", "getAssociacaoEventoVeiculoMelqurdaLight",
      "getEventosEntidadeMelqurdaLight"}},
    {"frmCadEventoVorlakCaminhoneiro",
     {"getLayoutWrp8", "getDetalhesLayoutWrp8", "getMensagensKx71", "inserirEventoVorlakCaminhoneiro",
      "excluirEventoVorlakCaminhoneiro", "atualizarEventoVorlakCaminhoneiro", "associarEventoVeiculosVorlakCaminhoneiro",
      "getAssociacaoEventoVeiculoVorlakCaminhoneiro", "getEventosEntidadeVorlakCaminhoneiro"}},
    {"frmCadEventoVuzer",
     {"inserirEventoVuzer", "excluirEventoVuzer", "atualizarEventoVuzer", "associarEventoVeiculosVuzer",
      "getAssociacaoEventoVeiculoVuzer", "getEventosEntidadeVuzer"}},
    {"frmCadLayoutTeclado",
     {"getLayoutTeclado", "excluirLayoutTeclado", "getDetalhesLayoutTeclado", "atualizarLayoutTeclado",
      "embarcarLayoutTeclado"}},
    {"frmCadLayoutMacro",
     {"insLayoutMacro", "getLayoutMacro", "getDetalhesLayoutMacro", "excluirLayoutMacro", "embarcarLayoutMacro",
      "desembarcarLayoutMacro"}},
    {"frmCadLayoutAvl",
     {"insLayoutAvl", "getLayoutAvl", "getDetalheLayoutAvl", "delLayoutAvl", "embarcarLayoutAvl",
      "desembarcarLayoutAvl"}},
    {"frmCadMacroKx71", {"insMacroKx71", "getMacroKx71", "delMacroKx71", "getDetalheMacroKx71"}},
    {"FrmCadJustificativaTempoDirecao", {"apagaJustificativas", "atualizaJustificativas"}},
    {"frmCadFrase", {"apagaFrases", "atualizaFrases"}},
    {"frmRegrasXMotGrupo",
     {"getRegrasTD", "carregarGrupoVeiculosRegra1", "carregarGrupoVeiculosRegra2", "insertGrupoRegra"}},
    {"frmCadGrupoFeriado", {"getGruposFeriados", "getFeriados", "insereAtualizaGrupoFeriado"}},
    {"frmRotinasAgendadas",
     {"getGrupoMotoristas", "getGruposFeriados", "inserirAtualizaRotinaAgendada", "getRotinasAgendadasTD"}},
    {"frmRelatoriosTDgerados", {"getRelatoriosTDgerados", "logDtDownload", "getGrupoMotoristas"}},
    {"frmCadGrupoTDParametros",
     {"getRegrasTempoDirecao", "inserirRegraTempoDirecao", "delRegraTempoDirecao", "updateRegraTempoDirecao",
      "alteraRegraTempoDirecaoAtiva"}},
    {"frmCadLayoutMacroKx71",
     {"getMotoristasEmbarcados", "insLayoutKx71", "delLayoutKx71", "blockLayoutKx71", "getLayoutKx71",
      "getDetalheLayoutKx71", "embarcarLayoutKx71", "desembarcarLayoutKx71"}},
    {"frmCadSequenciaMacroKx71",
     {"uploadSequenciaMacroKx71", "getSequenciaMacroKx71", "getDetalheSequenciaMacroKx71",
      "excluirSequenciaMacroKx71", "embarcarSequenciaMacroKx71", "desembarcarSequenciaMacroKx71"}},
    {"frmCadTecladoWrp8",
     {"getLayoutWrp8", "atualizarTecladoWrp8", "getDetalhesLayoutWrp8", "excluirLayoutTecladoWrp8",
      "buscarVeiculosEmbarcadosWrp8", "embarcarTecladoWrp8", "desembarcarLayoutWrp8"}},
    {"frmCadAcaoEmbarcada",
     {"getAcaoEmbarcada", "getDetalhesAcaoEmbarcada", "insAcaoEmbarcada", "excluirAcaoEmbarcada",
      "embarcarAcaoEmbarcada", "desembarcarAcaoEmbarcada"}},
    {"frmCadAcaoEmbarcadaQb900",
     {"insAcaoEmbarcadaQb900", "excluirAcaoEmbarcadaQb900", "getAcaoEmbarcadaQb900", "getAcaoEmbarcadaDetalheQb900",
      "getMacroKx71", "getMotoristas", "getAreasYmr", "getPontosReferencia", "getLayoutsGrupoPonto", "getLayoutKx71",
      "getMensagemAudioYmr"}},
    {"frmCadAcaoEmbarcadaDetalheQb900", {"getDetalheLayoutKx71", "getConfigGrupoPonto"}},
    {"frmCadLayoutAcaoEmbarcadaQb900",
     {"getMotoristasEmbarcados", "getAcaoEmbarcadaQb900", "embarcarLayoutAcaoEmbarcadaQb900",
      "desembarcarLayoutAcaoEmbarcadaQb900", "insLayoutAcaoEmbarcadaQb900", "excluirLayoutAcaoEmbarcadaQb900",
      "getLayoutAcaoEmbarcadaQb900", "getLayoutAcaoEmbarcadaDetalheQb900"}},
    {"frmCadGrupoAreasYMR",
     {"getAreasYmr", "getGrupoAreasYmr", "inserirGrupoAreasYmr", "getAreasYmrGrupo", "excluirGrupoAreasYmr",
      "embarcarGrupoAreasYmr", "desembarcarGrupoAreasYmr"}},
    {"frmConfigGrupoAreasYmr", {"getConfigGrupoAreasYmr", "insConfigGrupoAreasYmr"}},
    {"frmLayoutAreasYmr",
     {"getAreasYmr", "getGrupoAreasYmr", "getConfigGrupoAreasYmr", "getLayoutsGrupoAreasYmr",
      "getDetalheLayoutGrupoAreasYmr", "excluirLayoutGrupoAreasYmr", "insLayoutGrupoAreasYmr",
      "embarcarLayoutGrupoAreasYmr", "desembarcarLayoutGrupoAreasYmr", "getAreasYmrGrupo"}},
    {"frmCadSequenciaPontos", {"embarcarSequenciaPontosYmr", "getLayoutsGrupoPonto"}},
    {"frmRelatorioAcaoEmbarcadaYmr", {"getAcaoEmbarcadaAtualQb900"}},
    {"frmCadGrupo",
     {"getGrupo", "getPontosReferencia", "getPontosGrupo", "excluirGrupo", "manipularGrupoPontoAlvo", "embarcarGrupo",
      "desembarcarGrupo", "embarcarGrupoPontosMulti", "desembarcarGrupoPontosMulti"}},
    {"frmConfigGrupoPonto", {"getConfigGrupoPonto", "insConfigGrupoPonto"}},
    {"frmLayoutPonto",
     {"getPontosReferencia", "getGrupo", "getConfigGrupoPonto", "getPontosGrupo", "getLayoutsGrupoPonto",
      "insLayoutGrupoPonto", "getDetalheLayoutGrupoPonto", "excluirLayoutGrupoPonto", "embarcarLayoutGrupoPonto",
      "desembarcarLayoutGrupoPonto"}},
    {"FrmCadAreaOnline",
     {"getPontosArea", "getRotogramaEmbarque", "getAreasYmr", "getAreas", "excluirAreaYmr", "excluirArea",
      "excluirAreaCircular", "inserirAtualizarAreaCircular", "inserirAtualizarAreaYmr",
      "inserirAtualizarAreaComDescricao", "getAreaCircular", "autenticacaoAreaOnline"}},
    {"frmRotogramaFalado",
     {"getInfoSemParametro", "iuLayoutRotograma", "iuGrupoRotograma", "setAcoesRotograma",
      "associarPontoAreaGrupoRotograma", "getAreasYmr", "getPontosReferencia", "embarqueRotograma", "getAreaSetas",
      "getAreas", "getAreaCircular", "inserirAtualizarSeta", "autenticacaoAreaSetas"}},
    {"frmCadRotaEmbarcada", {"getRotasEmbarcadas", "delRotasEmbarcadas", "setRotasEmbarcadas", "embarcarRota",
                             "desembarcarRota"}},
    {"frmCadMotorista",
     {"getFiliais", "getMotoristas", "getGrupoMotoristas", "getListaMotoristas", "inserirAtualizarMotorista",
      "getDetalheMotorista", "excluirCadastroMotorista", "exibirSenhaMotorista"}},
    {"frmCadGrpMotorista", {"getGrupoMotoristas"}},
    {"frmEmbarqueMultiplosMotoristas",
     {"getMotoristas", "getMotoristasEmbarcados", "associarMotoristasVeiculo", "desassociarMotoristasVeiculo"}},
    {"frmCadTipoMacroKx71",
     {"getMacroKx71", "getTiposTempoDirecao", "setTipoTempoDirecaoMacroKx71", "getSequenciaMacroKx71"}},
    {"frmCadLogin",
     {"inserirLogin", "getLogins", "getAssociacaoLoginVeiculo", "associarLoginVeiculos", "atualizarLogin",
      "excluirLogin", "getVeiculosGerenciadora", "carregarFilhosGruposVeiculos", "carregarGrupoVeiculosLogin",
      "carregarGrupoVeiculosSelecionadosLogin", "associarGruposVeiculosLogin"}},
    {"frmCadGrupoVeiculos",
     {"inserirGrupoVeiculos", "atualizarGrupoVeiculos", "checkLoginsAntesDeExcluir", "excluirGrupoVeiculos",
      "associarVeiculosGruposVeiculos", "carregarGrupoVeiculos", "carregarVeiculosGruposVeiculos",
      "carregarVeiculosGruposVeiculosSelecionados"}},
    {"frmCancelarComando", {"cancelarComando"}},
    {"frmNotificacaoVorlak", {"getNotificacaoVorlak", "concluirNotificacoes"}},
    {"frmCadGrupoComando",
     {"inserirGrupoComando", "getGrupoComando", "excluirGrupoComando", "aplicarGrupoComando", "getAcaoEmbarcada"}},
    {"frmConfig",
     {"getConfTempoExp", "setConfTempoExp", "setPermissaoEspecial", "enviarRastreabilidade", "getPerfilRestricao",
      "getIpsRestricao", "getLoginsRestricao", "insertUpdatePerfilRestracaoIP", "setLoginsRestricao",
      "removePerfilRestricao"}},
    {"frmSenha", {"alterarSenha"}},
    {"frmRelatorioImagens", {"getUltimaImagem", "getListaPosImagem", "getPontoReferencia", "requisitarImagem"}},
    {"frmLog", {"getLogins", "getAcaoEmbarcadaQb900"}},
    {"frmConfigurarIconeVeiculo", {"configurarCorIconeVeiculos"}},
    {"frmMain",
     {"enviarFormularioZolb", "enviarFormularioAvl", "enviarFormularioMacroKx71", "getMacroKx71Atual", "sgnKeepAlive",
      "logDesconexao", "registraLogout"}},
    {"cliConf",
     {"enviarRastreabilidade", "sigGetDispositivosInibidos", "sigGetTokenVideoOcorrencia", "excluirGrupoMotorista",
      "salvarEditarGrupoMotorista", "getMotoristaGrupo", "getLogins", "carregarGrupoVeiculos",
      "carregarJustificativas", "getTiposTempoDirecao", "buscaMacroAjusteTempoDirecao", "insereMacroAjuste",
      "atualizaMacroAjuste", "excluirMacroAjuste", "getAusencias", "getJustificativasAusencia",
      "salvarEditarExcluirAusencia", "carregaFrases"}},
    {"comandos", {"getNotificacaoVorlakNaoConcluidas"}},
};

// Signals whose operation has another name.
QByteArray operacao(const QByteArray& classe, const QByteArray& sinal)
{
    static const QHash<QByteArray, QByteArray> outros = {
        {"inserirRota", "inserirRota2"},
        {"atualizarRota", "atualizarRota2"},
        {"embarqueRotograma", "embarqueLayoutRotograma"},
        {"getAreasQb900", "getAreas"},
        {"getPontosReferenciaQb900", "getPontosReferencia"},
        {"getGrupoComandoQb900", "getGrupoComando"},
        {"excluirEventoDlv", "excluirEvento"},
        {"excluirEventoHorvalinta", "excluirEvento"},
        {"excluirEventoMelqurdaLight", "excluirEvento"},
        {"excluirEventoVorlakCaminhoneiro", "excluirEvento"},
        {"excluirEventoVuzer", "excluirEvento"},
        {"sigGetDispositivosInibidos", "getDispositivosInibidos"},
        {"sigGetTokenVideoOcorrencia", "getTokenVideoOcorrencia"},
        {"sgnKeepAlive", "keepAlive"},
        {"getRegrasTempoDirecao", "getTempoDirecaoRegras"},
        {"getRegrasTD", "getTDRegras"},
        {"inserirRegraTempoDirecao", "insereRegraTempoDirecao"},
        {"delRegraTempoDirecao", "insereRegraTempoDirecao"},
        {"updateRegraTempoDirecao", "alteraRegraTempoDirecao"},
        {"getRotinasAgendadasTD", "getRotinasAgendadas"},
    };
    Q_UNUSED(classe);
    return outros.value(sinal, sinal);
}

// Codes fixed by the protocol for the requests whose signal and operation differ.
int codigoEsperado(const QByteArray& sinal)
{
    static const QHash<QByteArray, int> codigos = {
        {"inserirRota", 268},
        {"atualizarRota", 267},
        {"excluirEventoDlv", 18},
        {"excluirEventoHorvalinta", 18},
        {"excluirEventoMelqurdaLight", 18},
        {"excluirEventoVorlakCaminhoneiro", 18},
        {"excluirEventoVuzer", 18},
        {"getAreasQb900", 410},
        {"getRegrasTempoDirecao", 420},
        {"getRegrasTD", 442},
        {"inserirRegraTempoDirecao", 418},
        {"delRegraTempoDirecao", 418},
        {"updateRegraTempoDirecao", 436},
    };
    return codigos.value(sinal, -1);
}

// Request codes that are a parameter of the request.
uint16_t codigoParametro(const QByteArray& sinal)
{
    static const QHash<QByteArray, uint16_t> codigos = {
        {"executarComando", 346}, {"getInfoSemParametro", 394}, {"iuLayoutRotograma", 397},
        {"iuGrupoRotograma", 378}, {"embarqueRotograma", 382},
    };
    return codigos.value(sinal, 0);
}

// Arguments of one call, made from the parameter types and freed with it.
class Argumentos
{
public:
    Argumentos(const QMetaMethod& metodo, QObject* solicitante, const QByteArray& sinal)
    {
        ponteiros.append(nullptr);
        const QList<QByteArray> tipos = metodo.parameterTypes();
        for (const QByteArray& t : tipos) {
            QByteArray tipo = t;
            if (tipo.startsWith("const "))
                tipo = tipo.mid(6);
            if (tipo.endsWith('&'))
                tipo.chop(1);
            ponteiros.append(criar(tipo, solicitante, sinal));
        }
    }
    ~Argumentos()
    {
        for (auto& a : apagar)
            a();
    }
    Argumentos(const Argumentos&) = delete;
    Argumentos& operator=(const Argumentos&) = delete;
    void** argv() { return ponteiros.data(); }
    bool completos() const { return !ponteiros.mid(1).contains(nullptr); }
    QByteArray faltando;

private:
    template <typename T>
    void* guardar(T valor)
    {
        T* p = new T(std::move(valor));
        apagar.append([p] { delete p; });
        return p;
    }

    void* criar(const QByteArray& tipo, QObject* solicitante, const QByteArray& sinal)
    {
        const QList<ponto> pontos{ponto(-46.6, -23.5), ponto(-46.7, -23.6), ponto(-46.8, -23.5)};
        if (tipo == "QObject*")
            return guardar<QObject*>(solicitante);
        if (tipo == "uint8_t")
            return guardar<uint8_t>(1);
        if (tipo == "uint16_t")
            return guardar<uint16_t>(codigoParametro(sinal) ? codigoParametro(sinal) : 1);
        if (tipo == "uint32_t")
            return guardar<uint32_t>(1);
        if (tipo == "uint64_t")
            return guardar<uint64_t>(1);
        if (tipo == "int16_t")
            return guardar<int16_t>(1);
        if (tipo == "int32_t")
            return guardar<int32_t>(1);
        if (tipo == "int")
            return guardar<int>(1);
        if (tipo == "char")
            return guardar<char>('0');
        if (tipo == "bool")
            return guardar<bool>(false);
        if (tipo == "double")
            return guardar<double>(-23.5);
        if (tipo == "QString")
            return guardar<QString>(QStringLiteral("x"));
        if (tipo == "QStringList" || tipo == "QList<QString>")   // as many as a keypad layout holds
            return guardar<QStringList>(QVector<QString>(16, QStringLiteral("x")).toList());
        if (tipo == "QDateTime")
            return guardar<QDateTime>(QDateTime(QDate(2024, 3, 10), QTime(14, 37, 52)));
        if (tipo == "QDate")
            return guardar<QDate>(QDate(2024, 3, 10));
        if (tipo == "QList<stMacroAjustes>")
            return guardar<QList<stMacroAjustes>>(QList<stMacroAjustes>());
        if (tipo == "QList<stAusencia>")
            return guardar<QList<stAusencia>>(QList<stAusencia>());
        if (tipo == "QList<stJustificativa>")
            return guardar<QList<stJustificativa>>(QList<stJustificativa>());
        if (tipo == "QList<stFrase>")
            return guardar<QList<stFrase>>(QList<stFrase>());
        if (tipo == "QByteArray")
            return guardar<QByteArray>("x");
        if (tipo == "char*") {
            auto* texto = static_cast<char*>(guardar<std::array<char, 8>>({'R', 'o', 't', 'a', 0, 0, 0, 0}));
            return guardar<char*>(texto);
        }
        if (tipo == "QList<uint8_t>")
            return guardar<QList<uint8_t>>({1});
        if (tipo == "QList<uint16_t>")
            return guardar<QList<uint16_t>>({1});
        if (tipo == "QList<uint32_t>")
            return guardar<QList<uint32_t>>({1});
        if (tipo == "QList<uint64_t>")
            return guardar<QList<uint64_t>>({1});
        if (tipo == "QList<double>")
            return guardar<QList<double>>({1.0});
        if (tipo == "QVector<int32_t>")
            return guardar<QVector<int32_t>>({0, 1});
        if (tipo == "QList<QStringList>")
            return guardar<QList<QStringList>>({{QStringLiteral("x")}});
        if (tipo == "QList<ponto>")
            return guardar<QList<ponto>>(pontos);
        if (tipo == "QList<areaSeta>")
            return guardar<QList<areaSeta>>({areaSeta()});
        if (tipo == "acoesEmbarcadas")
            return guardar<acoesEmbarcadas>(acoesEmbarcadas());
        if (tipo == "QVariantList")
            return guardar<QVariantList>({});
        if (tipo == "QPixmap")
            return guardar<QPixmap>(QPixmap());
        if (tipo == "dadosMacroKx71")
            return guardar<dadosMacroKx71>(dadosMacroKx71());
        if (tipo == "notificacaoVorlak")
            return guardar<notificacaoVorlak>(notificacaoVorlak());
        if (tipo == "QList<notificacaoVorlak>")
            return guardar<QList<notificacaoVorlak>>({});
        if (tipo == "tcpClient*")
            return guardar<tcpClient*>(nullptr);
        if (tipo == "QList<DadosRotas>*")
            return guardar<QList<DadosRotas>*>(nullptr);
        if (tipo == "stTempoDirecaoRegra*")
            return guardar<stTempoDirecaoRegra*>(
                static_cast<stTempoDirecaoRegra*>(guardar<stTempoDirecaoRegra>(stTempoDirecaoRegra())));
        if (tipo == "QList<stFeriado>*")
            return guardar<QList<stFeriado>*>(
                static_cast<QList<stFeriado>*>(guardar<QList<stFeriado>>(QList<stFeriado>())));
        if (tipo == "stRotinaAgendada*")
            return guardar<stRotinaAgendada*>(static_cast<stRotinaAgendada*>(guardar<stRotinaAgendada>(stRotinaAgendada())));
        if (tipo == "QList<stRotinaAgendada>*")
            return guardar<QList<stRotinaAgendada>*>(
                static_cast<QList<stRotinaAgendada>*>(guardar<QList<stRotinaAgendada>>(QList<stRotinaAgendada>())));
        if (tipo == "QList<stRelatoriosGerados>*")
            return guardar<QList<stRelatoriosGerados>*>(static_cast<QList<stRelatoriosGerados>*>(
                guardar<QList<stRelatoriosGerados>>(QList<stRelatoriosGerados>())));
        if (tipo == "QList<stTempoDirecaoRegra>*")
            return guardar<QList<stTempoDirecaoRegra>*>(static_cast<QList<stTempoDirecaoRegra>*>(
                guardar<QList<stTempoDirecaoRegra>>(QList<stTempoDirecaoRegra>())));
        faltando = tipo;
        return nullptr;
    }

    QVector<void*> ponteiros;
    QList<std::function<void()>> apagar;
};

// The one method of this name (and signature, when one is given) of a class.
QMetaMethod metodo(const QMetaObject* mo, const QByteArray& nome, QMetaMethod::MethodType tipo, int parametros = -1)
{
    QMetaMethod achado;
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != tipo || (m.name() != nome && m.methodSignature() != nome))
            continue;
        if (parametros >= 0 && m.parameterCount() != parametros)
            continue;
        if (achado.isValid())
            return QMetaMethod();   // ambiguous
        achado = m;
    }
    return achado;
}

// Receivers of a signal, counted as the toolkit counts them for the sender.
struct Contagem : QObject
{
    static int receptores(const QObject* emissor, const QByteArray& sinal)
    {
        int (QObject::*contar)(const char*) const = &Contagem::receivers;
        return (emissor->*contar)(QByteArray("2" + sinal).constData());
    }
};

// Records, and swallows, the slot calls that a signal emitted from another thread posts
// to its receivers: they are posted in connection order.
class Sonda : public QObject
{
public:
    QList<QObject*> chamados;
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::MetaCall)
            return false;
        chamados.append(alvo);
        return true;
    }
};

} // namespace

class tst_ligacoes : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    std::unique_ptr<ModalBoxes> caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    // The requester of every request sent here: no window takes the answers as its own,
    // so none follows them with requests of its own.
    QObject neutro;

    // The object of the main window named by its class.
    QObject* objeto(const QByteArray& classe)
    {
        if (classe == "frmMain")
            return w.get();
        if (classe == "cliConf")
            return &conf;
        if (classe == "comandos")
            return w->getComandos();
        if (classe == "tabelaMonitor")
            return w->getTabelaMonitor();
        if (classe == "sMapa")
            return w->getMapa();
        if (classe == "frmConfig")
            return w->getJanelaConfig();
        QObject* achado = nullptr;
        for (QObject* o : w->findChildren<QObject*>()) {
            if (classe != o->metaObject()->className())
                continue;
            if (achado)
                return nullptr;   // not the one instance the wiring names
            achado = o;
        }
        return achado;
    }

    QList<Quadro> pedidosDesde(quint64 sequencia, TipoConexao tipo)
    {
        QList<Quadro> l;
        for (const Quadro& q : servico.quadros())
            if (q.sequencia > sequencia && q.tipoConexao == tipo && (q.tipo == 'C' || q.tipo == 'K'))
                l << q;
        return l;
    }

    // A keep-alive written on the principal connection, waited for until the k-th keep-alive
    // after *sequencia has arrived: the frames written before it have arrived too.
    bool cerca(quint64* sequencia, int k = 1)
    {
        const quint64 antes = *sequencia;
        w->getTcpPrincipal()->keepAlive(this);
        QList<quint64> ks;
        const auto chegou = [&] {
            ks.clear();
            for (const Quadro& q : pedidosDesde(antes, TipoConexao::Principal))
                if (q.tipo == 'K')
                    ks << q.sequencia;
            return ks.size() >= k;
        };
        if (!QTest::qWaitFor(chegou, 30000))
            return false;
        *sequencia = ks.at(k - 1);
        return true;
    }

    quint64 ultimaSequencia()
    {
        const QList<Quadro> todos = servico.quadros();
        return todos.isEmpty() ? 0 : todos.last().sequencia;
    }

    // The request frames that each action writes on the principal connection, with fences
    // between them (keep-alives that each action writes itself counted in k).
    QList<QList<Quadro>> escritos(const QList<std::function<void()>>& acoes, int k = 0,
                                  QList<Quadro>* eventos = nullptr)
    {
        QList<QList<Quadro>> resultado;
        quint64 inicio = ultimaSequencia();
        if (!cerca(&inicio))
            return resultado;
        const quint64 primeiro = inicio;
        for (const auto& acao : acoes) {
            acao();
            quint64 fim = inicio;
            if (!cerca(&fim, 1 + k))
                return resultado;
            QList<Quadro> l;
            for (const Quadro& q : pedidosDesde(inicio, TipoConexao::Principal))
                if (q.sequencia < fim)
                    l << q;
            resultado << l;
            inicio = fim;
        }
        if (eventos)
            *eventos = pedidosDesde(primeiro, TipoConexao::Eventos);
        return resultado;
    }

    // Calls a method with the arguments; a signal is emitted.
    static void chamar(QObject* alvo, const QMetaMethod& m, Argumentos& a)
    {
        QMetaObject::metacall(alvo, QMetaObject::InvokeMetaMethod, m.methodIndex(), a.argv());
    }

private slots:
    void initTestCase()
    {
        anterior = qInstallMessageHandler(capturarAvisos);
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<int16_t>("int16_t");
        qRegisterMetaType<int32_t>("int32_t");
        qRegisterMetaType<QList<uint8_t>>("QList<uint8_t>");
        qRegisterMetaType<QList<uint16_t>>("QList<uint16_t>");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<uint64_t>>("QList<uint64_t>");
        qRegisterMetaType<QList<double>>("QList<double>");
        qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
        qRegisterMetaType<QVector<int32_t>>("QVector<int32_t>");
        qRegisterMetaType<QList<stMacroAjustes>>("QList<stMacroAjustes>");
        qRegisterMetaType<QList<stAusencia>>("QList<stAusencia>");
        qRegisterMetaType<QList<stJustificativa>>("QList<stJustificativa>");
        qRegisterMetaType<QList<stFrase>>("QList<stFrase>");
        qRegisterMetaType<QList<DadosRotas>*>("QList<DadosRotas>*");
        qRegisterMetaType<tcpClient*>("tcpClient*");
        qRegisterMetaType<QList<stRotinaAgendada>*>("QList<stRotinaAgendada>*");
        qRegisterMetaType<QList<stRelatoriosGerados>*>("QList<stRelatoriosGerados>*");
        qRegisterMetaType<dadosMacroKx71>("dadosMacroKx71");
        qRegisterMetaType<notificacaoVorlak>("notificacaoVorlak");
        qRegisterMetaType<QList<notificacaoVorlak>>("QList<notificacaoVorlak>");

        servico.setVeiculos(8);
        servico.setSemente(3);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        s.clear();
        s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
        s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
        s.setValue(QStringLiteral("janLogin/login"), LOGIN);
        // An e-mail user: the audit records are sent for such logins only.
        s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("operador@vorlak.com.br"));

        // The operator types the password and presses Enter; every later box is closed.
        caixas.reset(new ModalBoxes);
        caixas->aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        // The keep-alive goes out only when asked for below.
        w->getTimerKeepAlive()->stop();
    }

    void cleanupTestCase()
    {
        w.reset();
        caixas.reset();
        qInstallMessageHandler(anterior);
        QVERIFY2(avisosConnect.isEmpty(), qPrintable(avisosConnect.join('\n')));
    }

    void pedidos_data()
    {
        QTest::addColumn<QByteArray>("classe");
        QTest::addColumn<QByteArray>("sinal");
        for (const Emissor& e : EMISSORES)
            for (const char* s : e.sinais)
                QTest::addRow("%s::%s", e.classe, s) << QByteArray(e.classe) << QByteArray(s);
    }

    // One request frame on the principal connection, of the code the named operation sends
    // when called directly; nothing on the event connection.
    void pedidos()
    {
        QFETCH(QByteArray, classe);
        QFETCH(QByteArray, sinal);
        QObject* emissor = objeto(classe);
        QVERIFY2(emissor, "no single window of this class");
        const QMetaMethod m = metodo(emissor->metaObject(), sinal, QMetaMethod::Signal);
        QVERIFY2(m.isValid(), "no single signal of this name");
        tcpClient* principal = w->getTcpPrincipal();
        const QMetaMethod op =
            metodo(principal->metaObject(), operacao(classe, sinal), QMetaMethod::Slot, m.parameterCount());
        QVERIFY2(op.isValid(), "no operation for the signal");

        Argumentos a(m, &neutro, sinal);
        QVERIFY2(a.completos(), a.faltando.constData());
        QSignalSpy aceitos(w->getComandos(), &comandos::comandoAceito);
        // The signal, then the operation called directly, which must send the same code.
        Argumentos direto(op, &neutro, sinal);
        QList<Quadro> eventos;
        const QList<QList<Quadro>> partes =
            escritos({[&] { chamar(emissor, m, a); }, [&] { chamar(principal, op, direto); }},
                     sinal == "sgnKeepAlive" ? 1 : 0, &eventos);
        QCOMPARE(partes.size(), 2);
        QVERIFY(eventos.isEmpty());
        // The reload that an earlier row's acceptance (38, 39, 191) asks of the map's
        // point and Ymr area registers is no part of this row.
        const auto semRecargas = [&](const QList<Quadro>& quadros) {
            QList<Quadro> r;
            for (const Quadro& q : quadros) {
                QObject* s = q.tipo == 'C' ? conf.getComando(q.ticket).solicitante : nullptr;
                const bool recarga = s && s != emissor
                                     && (s == w->getMapa()->getCadPontoReferencia() || s == w->getMapa()->getCadAreaYmr());
                if (!recarga)
                    r << q;
            }
            return r;
        };
        const QList<Quadro> enviados = semRecargas(partes.at(0));
        const QList<Quadro> diretos = semRecargas(partes.at(1));
        if (sinal == "mascaramentoEntradas" || sinal == "mascaramentoSaidas") {
            // Operations that send nothing.
            QVERIFY(enviados.isEmpty());
            QVERIFY(diretos.isEmpty());
            return;
        }
        QStringList codigos;
        for (const Quadro& q : enviados)
            codigos << QStringLiteral("%1%2").arg(q.tipo).arg(q.codigo);
        QVERIFY2(enviados.size() == 1, qPrintable(codigos.join(' ')));
        const Quadro q = enviados.first();
        QVERIFY2(q.valido(), qPrintable(q.descricao()));
        if (sinal == "sgnKeepAlive") {
            QCOMPARE(q.tipo, 'K');
            return;
        }
        QCOMPARE(q.tipo, 'C');
        if (codigoEsperado(sinal) >= 0)
            QCOMPARE(int(q.codigo), codigoEsperado(sinal));
        if (QList<int>{37, 258, 260, 271}.contains(q.codigo)) {
            // The service's plain acceptance of requests that nothing else answers.
            const auto aceito = [&] {
                for (const QList<QVariant>& r : aceitos)
                    if (r.at(0).toUInt() == q.codigo && r.at(1).toUInt() == q.ticket)
                        return true;
                return false;
            };
            QVERIFY(QTest::qWaitFor(aceito, 30000));
        }
        QCOMPARE(diretos.size(), 1);
        QCOMPARE(diretos.first().codigo, q.codigo);
    }

    // The monitor's driver-group request names no operation and the embedded-route save
    // answer no window: both reach nothing.
    void lacunas()
    {
        QCOMPARE(Contagem::receptores(w->getTabelaMonitor(), "getGrupoMotorista(QObject*)"), 0);
        const QMetaMethod salvar = metodo(&comandos::staticMetaObject, "setRotasEmbarcadasOk", QMetaMethod::Signal);
        QVERIFY(salvar.isValid());
        QCOMPARE(Contagem::receptores(w->getComandos(), salvar.methodSignature()), 0);
    }

    void respostas_data()
    {
        QTest::addColumn<QByteArray>("sinal");
        QTest::addColumn<QByteArray>("receptores");
        const QList<QPair<const char*, const char*>> tabela = {
#include "tst_ligacoes_respostas.h"
        };
        for (const auto& r : tabela)
            QTest::newRow(r.first) << QByteArray(r.first) << QByteArray(r.second);
    }

    // Each answer reaches every receiver once, first to last in connection order.
    void respostas()
    {
        QFETCH(QByteArray, sinal);
        QFETCH(QByteArray, receptores);
        comandos* cmd = w->getComandos();
        const QMetaMethod m = metodo(cmd->metaObject(), sinal, QMetaMethod::Signal);
        QVERIFY2(m.isValid(), "no single signal of this name");
        QList<QObject*> esperados;
        for (const QByteArray& c : receptores.split(',')) {
            QObject* o = objeto(c);
            QVERIFY2(o, c.constData());
            esperados << o;
        }
        // An answer passing the decoder's own value by reference cannot be posted: its
        // receivers are counted instead.
        for (const QByteArray& t : m.parameterTypes()) {
            if (t.endsWith('&') && !t.startsWith("const ")) {
                QCOMPARE(Contagem::receptores(cmd, m.methodSignature()), esperados.size());
                return;
            }
        }

        Argumentos a(m, cmd, sinal);
        QVERIFY2(a.completos(), a.faltando.constData());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        Sonda sonda;
        qApp->installEventFilter(&sonda);
        std::unique_ptr<QThread> outra(QThread::create([&] { chamar(cmd, m, a); }));
        outra->start();
        QVERIFY(outra->wait(10000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        qApp->removeEventFilter(&sonda);

        // Only the application's own windows count: the sockets still busy with the login chain,
        // Qt's own objects (the map's web engine) and the test service's post calls of their own.
        const auto nome = [](QObject* o) {
            return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(':') + o->objectName();
        };
        QStringList chamados;
        for (QObject* o : sonda.chamados) {
            const QByteArray classe = o->metaObject()->className();
            if (!qobject_cast<QAbstractSocket*>(o) && !qobject_cast<QTcpServer*>(o) && !classe.startsWith('Q')
                && !classe.startsWith("testservice::"))
                chamados << nome(o);
        }
        QStringList nomesEsperados;
        for (QObject* o : esperados)
            nomesEsperados << nome(o);
        QCOMPARE(chamados, nomesEsperados);
    }
};

QTEST_MAIN(tst_ligacoes)
#include "tst_ligacoes.moc"
