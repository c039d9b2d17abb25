// Reads of the registers through the cache.
#include "state/cliconf_fachada.h"

#include "core/sdebug.h"

// ---------------------------------------------------------------- alert rules and actuators

QList<QStringList> cliConf::getEventos(int tipoEquipamento)
{
    return lerBd([&](dados& d) { return d.getEventos(tipoEquipamento); });
}

dadosEvento cliConf::getEvento(uint32_t eveoid)
{
    return lerBd([&](dados& d) { return d.getEvento(eveoid); });
}

QList<QStringList> cliConf::getEventoVeiculosFora(uint32_t eveoid, uint8_t familia)
{
    return lerBd([&](dados& d) { return d.getEventoVeiculosFora(eveoid, familia); });
}

QList<QStringList> cliConf::getEventoVeiculosDentro(uint32_t eveoid, uint8_t familia)
{
    return lerBd([&](dados& d) { return d.getEventoVeiculosDentro(eveoid, familia); });
}

QStringList cliConf::getEvento_veiculo(uint32_t eveoid)
{
    return lerBd([&](dados& d) { return d.getEvento_veiculo(eveoid); });
}

QList<QStringList> cliConf::getAtuadores(uint8_t atutipo, uint8_t tiposEquipamento)
{
    return lerBd([&](dados& d) { return d.getAtuadores(atutipo, tiposEquipamento); });
}

dadosAtuador cliConf::getAtuador(uint16_t atuoid)
{
    return lerBd([&](dados& d) { return d.getAtuador(atuoid); });
}

// ---------------------------------------------------------------- geographic registers

QList<QStringList> cliConf::getRotas()
{
    return lerBd([](dados& d) { return d.getRotas(); });
}

QStringList cliConf::getRota(uint32_t rotoid)
{
    return lerBd([&](dados& d) { return d.getRota(rotoid); });
}

QList<QStringList> cliConf::getPontosRota()
{
    return lerBd([](dados& d) { return d.getPontosRota(); });
}

QList<QStringList> cliConf::getAreas()
{
    return lerBd([](dados& d) { return d.getAreas(); });
}

QStringList cliConf::getArea(uint32_t areoid)
{
    return lerBd([&](dados& d) { return d.getArea(areoid); });
}

QList<QStringList> cliConf::getPontosArea()
{
    return lerBd([](dados& d) { return d.getPontosArea(); });
}

QList<dadosPontoReferencia> cliConf::getPontosReferencia(bool apenasEmbarcados, bool limitar)
{
    return lerBd([&](dados& d) { return d.getPontosReferencia(apenasEmbarcados, limitar); });
}

QMap<uint32_t, QString> cliConf::getNomesPontosReferencia()
{
    return lerBd([](dados& d) { return d.getNomesPontosReferencia(); });
}

dadosPontoReferencia cliConf::getPontoReferencia(uint32_t poreoid)
{
    return lerBd([&](dados& d) { return d.getPontoReferencia(poreoid); });
}

QList<QStringList> cliConf::getPontosReferenciaEmb()
{
    return lerBd([](dados& d) { return d.getPontosReferenciaEmb(); });
}

bool cliConf::existePontosReferenciaEmb()
{
    return lerBd([](dados& d) { return d.existePontosReferenciaEmb(); });
}

QList<QStringList> cliConf::getLayoutGrupoPonto()
{
    return lerBd([](dados& d) { return d.getLayoutGrupoPonto(); });
}

QStringList cliConf::getLayoutGrupoPonto(uint32_t lgpoid)
{
    return lerBd([&](dados& d) { return d.getLayoutGrupoPonto(lgpoid); });
}

QList<dadosAreaYmr> cliConf::getAreasYmr()
{
    return lerBd([](dados& d) { return d.getAreasYmr(); });
}

dadosAreaYmr cliConf::getAreaYmr(uint32_t areymroid)
{
    return lerBd([&](dados& d) { return d.getAreaYmr(areymroid); });
}

QList<dadosAreaCircular> cliConf::getAreasCircular()
{
    return lerBd([](dados& d) { return d.getAreasCircular(); });
}

QList<QStringList> cliConf::getAudioYmr()
{
    return lerBd([](dados& d) { return d.getAudioYmr(); }, tr("Erro getAudioYmr"));
}

QList<QStringList> cliConf::getPontosReferenciaEmbarcadosYmr()
{
    return lerBd([](dados& d) { return d.getPontosReferenciaEmbarcadosYmr(); },
                 tr("Erro getPontosReferenciaEmbarcadosYmr"));
}

// ---------------------------------------------------------------- keypad terminals and driving-time types

QList<QStringList> cliConf::getMacroKx71()
{
    SDEBUG(1, "%s\n", "getMacroKx71() ");
    return lerBd([](dados& d) { return d.getMacroKx71(); });
}

dadosMacroKx71 cliConf::getMacroKx71(uint32_t mtkxoid)
{
    SDEBUG(1, "%s\n", "getMacroKx71() ");
    return lerBd([&](dados& d) { return d.getMacroKx71(mtkxoid); });
}

dadosMacroKx71 cliConf::getMacroKx71Inicial()
{
    return lerBd([](dados& d) { return d.getMacroKx71Inicial(); });
}

// nome is written only when the macro is stored.
bool cliConf::getMacroKx71Atual(uint32_t mtkxaoid, QString& nome)
{
    return lerBd([&](dados& d) { return d.getMacroKx71Atual(mtkxaoid, nome); }, tr("Erro getMacroKx71Atual"));
}

int cliConf::getTipoMacroKx71(int mtkxoid)
{
    return lerBd([&](dados& d) { return static_cast<int>(d.getTipoMacroKx71(mtkxoid)); });
}

QList<QStringList> cliConf::getTiposTempoDirecao()
{
    SDEBUG(1, "%s\n", "getTiposTempoDirecao() ");
    return lerBd([](dados& d) { return d.getTiposTempoDirecao(); });
}

QList<QStringList> cliConf::getLayoutKx71()
{
    return lerBd([](dados& d) { return d.getLayoutKx71(); });
}

dadosLayoutKx71 cliConf::getLayoutKx71(uint32_t ltkxoid)
{
    return lerBd([&](dados& d) { return d.getLayoutKx71(ltkxoid); });
}

dadosLayoutKx71Menu cliConf::getLayoutKx71Menu(uint32_t lttmltkxoid, uint32_t lttmmtkxoid, uint8_t lttmpos)
{
    return lerBd([&](dados& d) { return d.getLayoutKx71Menu(lttmltkxoid, lttmmtkxoid, lttmpos); });
}

QList<dadosSequenciaMacroKx71> cliConf::getSequenciaMacroKx71()
{
    return lerBd([](dados& d) { return d.getSequenciaMacroKx71(); });
}

QString cliConf::getSeqnomeBySqmoid(int sqmoid)
{
    return bd ? bd->getSeqnomeBySqmoid(sqmoid) : QString();
}

QStringList cliConf::getMensagensTeclado(int menttipo)
{
    return lerBd([&](dados& d) { return d.getMensagensTeclado(menttipo); });
}

QList<QStringList> cliConf::getLayoutMacroWrp8()
{
    SDEBUG(4, " %s\n", "getLayoutMacroWrp8");
    return lerBd([](dados& d) { return d.getLayoutMacroWrp8(); }, tr("Erro getLayoutMacroWrp8"));
}

QList<QStringList> cliConf::getDetalheMacroWrp8(int idLayout)
{
    SDEBUG(4, " %s\n", "getDetalheMacroWrp8");
    return lerBd([&](dados& d) { return d.getDetalheMacroWrp8(idLayout); }, tr("Erro getDetalheMacroWrp8"));
}

// ---------------------------------------------------------------- embedded actions

QList<QStringList> cliConf::getAcaoEmbarcada()
{
    return lerBd([](dados& d) { return d.getAcaoEmbarcada(); });
}

QStringList cliConf::getAcaoEmbarcada(uint32_t acemoid)
{
    return lerBd([&](dados& d) { return d.getAcaoEmbarcada(acemoid); });
}

QList<QStringList> cliConf::getAcaoEmbarcadaQb900()
{
    return lerBd([](dados& d) { return d.getAcaoEmbarcadaQb900(); });
}

QStringList cliConf::getAcaoEmbarcadaQb900(uint32_t aemoid)
{
    return lerBd([&](dados& d) { return d.getAcaoEmbarcadaQb900(aemoid); });
}

QList<QStringList> cliConf::getLayoutAcaoEmbarcadaQb900()
{
    return lerBd([](dados& d) { return d.getLayoutAcaoEmbarcadaQb900(); });
}

QList<QStringList> cliConf::getLayoutAcaoEmbarcadaDetalheQb900(uint32_t laemoid)
{
    return lerBd([&](dados& d) { return d.getLayoutAcaoEmbarcadaDetalheQb900(laemoid); });
}

// ---------------------------------------------------------------- logins, reports, command groups

QList<QStringList> cliConf::getLogins()
{
    return lerBd([](dados& d) { return d.getLogins(); });
}

dadosLogin cliConf::getLogin(uint32_t logoid)
{
    return lerBd([&](dados& d) { return d.getLogin(logoid); });
}

QStringList cliConf::getLogin_veiculo(uint32_t logoid)
{
    return lerBd([&](dados& d) { return d.getLogin_veiculo(logoid); });
}

QList<QStringList> cliConf::getLoginVeiculosFora(uint32_t logoid)
{
    return lerBd([&](dados& d) { return d.getLoginVeiculosFora(logoid); });
}

QList<QStringList> cliConf::getLoginVeiculosDentro(uint32_t logoid)
{
    return lerBd([&](dados& d) { return d.getLoginVeiculosDentro(logoid); });
}

void cliConf::atuLogin(uint32_t logoid, const QString& lognome, const QString& logemail, const QString& logsenha,
                       uint64_t logpermissao_visualizacao, uint64_t logpermissao_comando,
                       uint64_t logpermissao_especial)
{
    executarBd([&](dados& d) {
        d.atuLogin(logoid, lognome, logemail, logsenha, logpermissao_visualizacao, logpermissao_comando,
                   logpermissao_especial);
    });
}

QList<QStringList> cliConf::getRelatorios()
{
    return lerBd([](dados& d) { return d.getRelatorios(); });
}

QStringList cliConf::getRelatorio(uint32_t reloid)
{
    return lerBd([&](dados& d) { return d.getRelatorio(reloid); });
}

QList<QStringList> cliConf::getGrupoComando()
{
    return lerBd([](dados& d) { return d.getGrupoComando(); });
}

QStringList cliConf::getGrupoComando(uint32_t grcooid)
{
    return lerBd([&](dados& d) { return d.getGrupoComando(grcooid); });
}

// The cache answers 0 in every case; the command-group request carries it as its id.
uint32_t cliConf::getGrupoComandoUltimo()
{
    return lerBd([](dados& d) { return d.getGrupoComandoUltimo(); });
}

// ---------------------------------------------------------------- drivers, branches, justifications, holidays

QList<QStringList> cliConf::getMotoristas(bool apenasValidos)
{
    return lerBd([&](dados& d) { return d.getMotoristas(apenasValidos); });
}

QList<QStringList> cliConf::getMotoristasLoginCache()
{
    return lerBd([](dados& d) { return d.getMotoristasLoginCache(); });
}

QVector<dadosMotoristaLogin> cliConf::getMotoristasLogin()
{
    return lerBd([](dados& d) { return d.getMotoristasLogin(); });
}

QString cliConf::getNomeMotorista(int motoid)
{
    return lerBd([&](dados& d) { return d.getNomeMotorista(motoid); });
}

QString cliConf::getNomeMotoristaBylogin(int motologin, int veioid)
{
    return lerBd([&](dados& d) { return d.getNomeMotoristaBylogin(motologin, veioid); },
                 tr("Erro ao recuperar o nome do motorista"));
}

QList<QStringList> cliConf::getFiliais(int motoid)
{
    return lerBd([&](dados& d) { return d.getFiliais(motoid); }, tr("Erro getFiliais"));
}

QList<QStringList> cliConf::getGrupoMotorista()
{
    return lerBd([](dados& d) { return d.getGrupoMotorista(); }, tr("Erro getGrupoMotorista"));
}

QList<QStringList> cliConf::getGrupoMotoristaFilioid(uint32_t filioid)
{
    return lerBd([&](dados& d) { return d.getGrupoMotoristaFilioid(filioid); }, tr("Erro getGrupoMotoristaFilioid"));
}

QList<QStringList> cliConf::getGrupoMotoristaClioid(uint32_t clioid)
{
    return lerBd([&](dados& d) { return d.getGrupoMotoristaClioid(clioid); }, tr("Erro getGrupoMotoristaClioid"));
}

uint32_t cliConf::getClienteGrupoMotorista(uint32_t mogroid, bool* encontrado)
{
    return lerBd([&](dados& d) { return d.getClienteGrupoMotorista(mogroid, encontrado); },
                 tr("Erro getClienteGrupoMotorista"));
}

QString cliConf::getNomeGrupoMotorista(int mogroid, int incluirExcluido)
{
    return bd ? bd->getNomeGrupoMotorista(mogroid, incluirExcluido) : QString();
}

QList<stJustificativa> cliConf::getJustificativas()
{
    return lerBd([](dados& d) { return d.getJustificativas(); });
}

namespace {

// Rows of feroid, fernome and ferdt_feriado; dates stored as "dd/MM/yyyy".
QList<stFeriado> feriadosDasLinhas(const QList<QStringList>& linhas)
{
    QList<stFeriado> feriados;
    feriados.reserve(linhas.size());
    for (const QStringList& linha : linhas) {
        stFeriado feriado;
        feriado.id = linha.value(0).toInt();
        feriado.nome = linha.value(1);
        feriado.data = QDate::fromString(linha.value(2), QStringLiteral("dd/MM/yyyy"));
        feriados.append(feriado);
    }
    return feriados;
}

} // namespace

// The three holiday reads leave a failure's text for the next operation that takes it.
QMap<int, QString> cliConf::getMapGruposFeriado()
{
    QMap<int, QString> grupos;
    if (!bd)
        return grupos;
    const QList<QStringList> linhas = bd->getGruposFeriado();
    for (const QStringList& linha : linhas)
        grupos.insert(linha.value(0).toInt(), linha.value(1));
    return grupos;
}

QList<stFeriado> cliConf::getFeriadosByGrupo(int fegoid)
{
    return bd ? feriadosDasLinhas(bd->getFeriadosByGrupo(fegoid)) : QList<stFeriado>();
}

void cliConf::getGruposFeriadoComFeriados(QList<stGrupoFeriado>& grupos)
{
    if (!bd)
        return;
    const QList<QStringList> linhas = bd->getGruposFeriado();
    for (const QStringList& linha : linhas) {
        stGrupoFeriado grupo;
        grupo.id = linha.value(0).toInt();
        grupo.descricao = linha.value(1);
        grupo.feriados = feriadosDasLinhas(bd->getFeriadosByGrupo(grupo.id));
        grupos.append(grupo);
    }
}
