// Writes of the registers through the cache: inserts, removals and table empties.
#include "state/cliconf.h"

#include "cache/dados.h"
#include "core/sdebug.h"
#include "state/transacaocache.h"

// ---------------------------------------------------------------- alert rules and actuators

void cliConf::insAtuador(const dadosAtuador& atuador)
{
    executarBd([&](dados& d) { d.insAtuador(atuador); });
}

void cliConf::insRelatorioPosicoes(const QString& data, uint8_t velocidade, uint8_t ignicao, uint8_t bloqueio,
                                   uint8_t bateria, double latitude, double longitude, const QString& estado,
                                   const QString& municipio, const QString& rua, const QString& bairro,
                                   uint16_t numero, uint8_t satelite, uint8_t memoria, uint8_t gps, uint16_t rpm,
                                   const QString& ponto_referencia, uint32_t hodometro,
                                   const QString& temperatura1, const QString& temperatura2,
                                   const QString& bateria2, const QString& gps2, const QString& temperatura3)
{
    const dadosRelatorioPosicoes relatorio(data, velocidade, ignicao, bloqueio, bateria, latitude, longitude, estado,
                                           municipio, rua, bairro, numero, satelite, memoria, gps, rpm,
                                           ponto_referencia, hodometro, temperatura1, temperatura2, bateria2, gps2,
                                           temperatura3);
    executarBd([&](dados& d) { d.insRelatorioPosicoes(relatorio); });
}

void cliConf::insEvento(uint32_t eveoid, const QString& eveevento, const QString& eveacao, const QString& evelogin,
                        uint8_t evetpequipamento, QString evetimezone)
{
    const dadosEvento evento(eveoid, eveevento, eveacao, evelogin, evetpequipamento, evetimezone);
    executarBd([&](dados& d) { d.insEvento(evento); });
}

void cliConf::insEvento_veiculo(uint32_t eveoid, uint32_t veioid)
{
    executarBd([&](dados& d) { d.insEvento_veiculo(eveoid, veioid); });
}

void cliConf::remEvento(uint32_t eveoid)
{
    executarBd([&](dados& d) { d.remEvento(eveoid); });
}

void cliConf::remEventoFamilia(uint8_t tpEquipamento)
{
    executarBd([&](dados& d) { d.remEventoFamilia(tpEquipamento); });
}

void cliConf::remEvento_veiculo(uint32_t eveoid)
{
    executarBd([&](dados& d) { d.remEvento_veiculo(eveoid); });
}

void cliConf::remEvento_veiculoFamilia(uint8_t tpEquipamento)
{
    executarBd([&](dados& d) { d.remEvento_veiculoFamilia(tpEquipamento); });
}

// ---------------------------------------------------------------- routes, areas, reference points

void cliConf::insRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio, uint16_t rotquantveiculos,
                      uint16_t rotquantpontos, const QString& rotlogin)
{
    executarBd([&](dados& d) { d.insRota(rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin); });
}

void cliConf::insPontoRota(uint16_t ponindice, const QString& ponnome, int32_t ponraio, double ponlatitude,
                           double ponlongitude)
{
    executarBd([&](dados& d) {
        d.insPontoRota(ponindice, ponnome, static_cast<uint32_t>(ponraio), ponlatitude, ponlongitude);
    });
}

void cliConf::insPontosRota(const QVector<qint64>& indices, const QVector<ponto>& pontos)
{
    transacaoCache transacao(this);
    executarBd([&](dados& d) { d.insPontosRota(indices, pontos); });
}

void cliConf::guardarPontosRotaRecebidos(uint16_t nrTicket, const QList<ponto>& pontos)
{
    pontosRotaRecebidos = pontos;
    ticketPontosRota = nrTicket;
}

bool cliConf::tomarPontosRotaRecebidos(uint16_t nrTicket, QList<ponto>* pontos)
{
    if (ticketPontosRota != int(nrTicket))
        return false;
    *pontos = pontosRotaRecebidos;
    pontosRotaRecebidos = QList<ponto>();
    ticketPontosRota = -1;
    return true;
}

void cliConf::insArea(int32_t areoid, const QString& arenome, uint16_t arequantpontos, const QString& arelogin,
                      const QString& aredt_alteracao, uint8_t areregra, uint32_t areclasse)
{
    executarBd([&](dados& d) {
        d.insArea(static_cast<uint32_t>(areoid), arenome, arequantpontos, arelogin, aredt_alteracao, areregra,
                  areclasse);
    });
}

void cliConf::insPontoArea(uint16_t ponindice, double ponlatitude, double ponlongitude)
{
    executarBd([&](dados& d) { d.insPontoArea(ponindice, ponlatitude, ponlongitude); });
}

void cliConf::remRota(uint32_t rotoid)
{
    executarBd([&](dados& d) { d.remRota(rotoid); });
}

void cliConf::atuRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio, uint16_t rotquantpontos)
{
    executarBd([&](dados& d) { d.atuRota(rotoid, rotnome, rotraio, rotquantpontos); });
}

void cliConf::remArea(uint32_t areoid)
{
    executarBd([&](dados& d) { d.remArea(areoid); });
}

void cliConf::insPontoReferencia(dadosPontoReferencia ponto)
{
    executarBd([&](dados& d) { d.insPontoReferencia(ponto); });
}

void cliConf::remPontoReferencia(uint32_t poreoid)
{
    executarBd([&](dados& d) { d.remPontoReferencia(poreoid); }, [&] { emit removerPontoReferencia(poreoid); });
}

void cliConf::insLayoutGrupoPonto(const QList<uint32_t>& lgpoid, const QStringList& lgpnome)
{
    SDEBUG(8, " %s\n", "insLayoutGrupoPonto");
    executarBd([&](dados& d) { d.insLayoutGrupoPonto(lgpoid, lgpnome); });
}

void cliConf::insAreaYmr(uint32_t areymroid, const QString& areymrnome, const QString& areymrdescricao,
                         double areymrlatitude1, double areymrlongitude1, double areymrlatitude2,
                         double areymrlongitude2, const QString& areymrlogin, const QString& areymrdt_alteracao,
                         uint8_t areymrregra, uint32_t areymrclasse)
{
    dadosAreaYmr area(areymroid, areymrnome, areymrdescricao, areymrlatitude1, areymrlongitude1, areymrlatitude2,
                      areymrlongitude2, areymrlogin, areymrdt_alteracao, areymrregra, areymrclasse);
    executarBd([&](dados& d) { d.insAreaYmr(area); }, [&] { emit insAreaYmr(area); });
}

void cliConf::remAreaYmr(uint32_t areymroid)
{
    executarBd([&](dados& d) { d.remAreaYmr(areymroid); }, [&] { emit removerAreaYmr(areymroid); });
}

void cliConf::insAreaCircular(uint32_t id_area, QString nome, QString descricao, double latitude, double longitude,
                              double raio, QString login, QString data_alteracao, uint32_t regra, uint32_t classe)
{
    dadosAreaCircular area(id_area, nome, descricao, latitude, longitude, raio, login, data_alteracao, regra, classe);
    executarBd([&](dados& d) { d.insAreaCircular(area); }, [&] { emit insAreaCircular(area); });
}

void cliConf::insAudioYmr(uint16_t mesgoid, const QString& mesgnome)
{
    executarBd([&](dados& d) { d.insAudioYmr(mesgoid, mesgnome); }, {}, tr("Erro insAudioYmr"));
}

void cliConf::insPontoReferenciaEmbarcadoYmr(uint16_t lgpdporeoid, const QString& porenome)
{
    executarBd([&](dados& d) { d.insPontoReferenciaEmbarcadoYmr(lgpdporeoid, porenome); }, {},
               tr("Erro insPontoReferenciaEmbarcadoYmr"));
}

void cliConf::limparRotas()
{
    executarBd([](dados& d) { d.limparRotas(); });
}

void cliConf::limparPontosRota()
{
    pontosRotaRecebidos = QList<ponto>();
    ticketPontosRota = -1;
    executarBd([](dados& d) { d.limparPontosRota(); });
}

void cliConf::limparAreas()
{
    executarBd([](dados& d) { d.limparAreas(); });
}

void cliConf::limparPontosArea()
{
    executarBd([](dados& d) { d.limparPontosArea(); });
}

void cliConf::limparPontosReferencia()
{
    executarBd([](dados& d) { d.limparPontosReferencia(); });
}

void cliConf::limparAreasYmr()
{
    executarBd([](dados& d) { d.limparAreasYmr(); });
}

void cliConf::limparLayoutGrupoPonto()
{
    executarBd([](dados& d) { d.limparLayoutGrupoPonto(); });
}

void cliConf::limparAudioYmr()
{
    executarBd([](dados& d) { d.limparAudioYmr(); }, {}, tr("Erro limparAudioYmr"));
}

void cliConf::limparPontosReferenciaEmbarcadosYmr()
{
    executarBd([](dados& d) { d.limparPontosReferenciaEmbarcadosYmr(); }, {},
               tr("Erro limparPontosReferenciaEmbarcadosYmr"));
}

void cliConf::limparAreasCircular()
{
    executarBd([](dados& d) { d.limparAreasCircular(); });
}

void cliConf::limparRelatorioPosicoes()
{
    executarBd([](dados& d) { d.limparRelatorioPosicoes(); });
}

void cliConf::limparRelatorio()
{
    executarBd([](dados& d) { d.limparRelatorio(); });
}

void cliConf::limparOcorrencias()
{
    executarBd([](dados& d) { d.limparOcorrencias(); });
}

// ---------------------------------------------------------------- logins, reports, command groups

void cliConf::insLogin(uint32_t logoid, const QString& loglogin, const QString& lognome, const QString& logemail,
                       const QString& logsenha, uint64_t logpermissao_visualizacao, uint64_t logpermissao_comando,
                       uint64_t logpermissao_especial)
{
    const dadosLogin registro(logoid, loglogin, lognome, logemail, logsenha, logpermissao_visualizacao,
                              logpermissao_comando, logpermissao_especial);
    executarBd([&](dados& d) { d.insLogin(registro); });
}

void cliConf::insLogin_veiculo(uint32_t logoid, uint32_t veioid)
{
    executarBd([&](dados& d) { d.insLogin_veiculo(logoid, veioid); });
}

void cliConf::remLogin(uint32_t logoid)
{
    executarBd([&](dados& d) { d.remLogin(logoid); });
}

void cliConf::remLogin_veiculo(uint32_t logoid)
{
    executarBd([&](dados& d) { d.remLogin_veiculo(logoid); });
}

void cliConf::limparLogins()
{
    executarBd([](dados& d) { d.limparLogins(); });
}

void cliConf::limparLogin_veiculo()
{
    executarBd([](dados& d) { d.limparLogin_veiculo(); });
}

void cliConf::insRelatorio(uint32_t reloid, const QString& relnome, const QString& relparametros,
                           const QString& relicone, uint8_t reltipo, uint32_t relmenu, uint16_t relcomando,
                           const QString& reldispositivos, int32_t equipamento)
{
    executarBd([&](dados& d) {
        d.insRelatorio(reloid, relnome, relparametros, relicone, reltipo, relmenu, relcomando, reldispositivos,
                       equipamento);
    });
}

void cliConf::insGrupoComando(uint32_t grcooid, const QString& grconome, const QString& grcoconfiguracao)
{
    executarBd([&](dados& d) { d.insGrupoComando(grcooid, grconome, grcoconfiguracao); });
}

void cliConf::remGrupoComando(uint32_t grcooid)
{
    executarBd([&](dados& d) { d.remGrupoComando(grcooid); });
}

void cliConf::limparGrupoComando()
{
    executarBd([](dados& d) { d.limparGrupoComando(); });
}

void cliConf::insVeiculoGerenciadora(uint32_t veigoid, const QString& veigplaca, const QString& veigclinome)
{
    executarBd([&](dados& d) { d.insVeiculoGerenciadora(veigoid, veigplaca, veigclinome); }, {},
               tr("Erro insVeiculoGerenciadora"));
}

void cliConf::limparVeiculoGerenciadora()
{
    executarBd([](dados& d) { d.limparVeiculoGerenciadora(); }, {}, tr("Erro limparVeiculoGerenciadora"));
}

// ---------------------------------------------------------------- embedded actions

void cliConf::insAcaoEmbarcada(uint32_t acemoid, const QString& acemnome, const QString& acemlogin)
{
    executarBd([&](dados& d) { d.insAcaoEmbarcada(acemoid, acemnome, acemlogin); });
}

void cliConf::limparAcaoEmbarcada()
{
    executarBd([](dados& d) { d.limparAcaoEmbarcada(); });
}

void cliConf::insAcaoEmbarcadaQb900(uint32_t laemoid, uint32_t aemoid, const QString& aemnome, uint16_t aemtempo,
                                    const QString& aemcondicao, const QString& aemacao)
{
    SDEBUG(8, " %s\n", "insAcaoEmbarcadaQb900");
    executarBd([&](dados& d) { d.insAcaoEmbarcadaQb900(laemoid, aemoid, aemnome, aemtempo, aemcondicao, aemacao); });
}

void cliConf::insLayoutAcaoEmbarcadaQb900(uint32_t laemoid, const QString& laemnome)
{
    SDEBUG(8, " %s\n", "insLayoutAcaoEmbarcadaQb900");
    executarBd([&](dados& d) { d.insLayoutAcaoEmbarcadaQb900(laemoid, laemnome); });
}

void cliConf::exlcuirLayoutAcaoEmbarcadaQb900O(uint32_t laemoid)
{
    SDEBUG(8, " %s\n", "exlcuirLayoutAcaoEmbarcadaQb900O");
    executarBd([&](dados& d) { d.excluirLayoutAcaoEmbarcadaQb900(laemoid); });
}

void cliConf::substituirAcoesEmbarcadasQb900(const QList<QPair<uint32_t, QString>>& acoes)
{
    SDEBUG(8, " %s\n", "substituirAcoesEmbarcadasQb900");
    executarBd([&](dados& d) { d.substituirAcoesEmbarcadasQb900(acoes); });
}

void cliConf::limparAcaoEmbarcadaQb900()
{
    executarBd([](dados& d) { d.limparAcaoEmbarcadaQb900(); });
}

void cliConf::limparLayoutAcaoEmbarcadaQb900()
{
    executarBd([](dados& d) { d.limparLayoutAcaoEmbarcadaQb900(); });
}

void cliConf::limparLayoutAcaoQb900()
{
    executarBd([](dados& d) { d.limparLayoutAcaoQb900(); });
}

// ---------------------------------------------------------------- keypad macros and layouts

void cliConf::insMacroKx71(uint32_t mtkxoid, const QString& mtkxnome, const QString& mtkxconteudo,
                           const QString& mtkxmacro, uint8_t mtkxinicial, int32_t mtkxtmttoid, int32_t mtkxsqmoid)
{
    executarBd([&](dados& d) {
        d.insMacroKx71(mtkxoid, mtkxnome, mtkxconteudo, mtkxmacro, mtkxinicial, mtkxtmttoid, mtkxsqmoid);
    });
}

void cliConf::insMacroKx71Campo(uint32_t mtkxoid, uint16_t tipo, uint8_t funcao, uint16_t coluna,
                                uint8_t obrigatorio)
{
    executarBd([&](dados& d) { d.insMacroKx71Campo(mtkxoid, tipo, funcao, coluna, obrigatorio); });
}

void cliConf::insLayoutKx71(uint32_t ltkxoid, const QString& ltkxnome, uint8_t ltkxtravado)
{
    executarBd([&](dados& d) { d.insLayoutKx71(ltkxoid, ltkxnome, ltkxtravado); });
}

void cliConf::insLayoutKx71Menu(uint32_t ltkxoid, uint32_t mtkxoid, const QString& nome, uint8_t pos,
                                uint32_t mtkxoidprox, uint16_t atalho, uint8_t tipo, uint32_t prox_default,
                                uint8_t enviar)
{
    executarBd([&](dados& d) {
        d.insLayoutKx71Menu(ltkxoid, mtkxoid, nome, pos, mtkxoidprox, atalho, tipo, prox_default, enviar);
    });
}

void cliConf::insMacroKx71Atual(uint32_t mtkxaoid, const QString& mtkxanome)
{
    executarBd([&](dados& d) { d.insMacroKx71Atual(mtkxaoid, mtkxanome); }, {}, tr("Erro insMacroKx71Atual"));
}

void cliConf::insSequenciaMacroKx71(uint32_t sqmoid, const QString& sqmnome)
{
    executarBd([&](dados& d) { d.insSequenciaMacroKx71(sqmoid, sqmnome); }, {}, tr("Erro insSequenciaMacroKx71"));
}

void cliConf::insTipoMacroTempoDirecao(const QString& tmttoid, const QString& tmttdescricao)
{
    executarBd([&](dados& d) { d.insTipoMacroTempoDirecao(tmttoid, tmttdescricao); });
}

void cliConf::remMacroKx71Campos(uint32_t mtkxoid)
{
    executarBd([&](dados& d) { d.remMacroKx71Campos(mtkxoid); });
}

void cliConf::remLayoutKx71Menus(uint32_t ltkxoid)
{
    executarBd([&](dados& d) { d.remLayoutKx71Menus(ltkxoid); });
}

void cliConf::remMacroKx71(uint32_t mtkxoid)
{
    executarBd([&](dados& d) { d.remMacroKx71(mtkxoid); });
}

void cliConf::remSequenciaMacroKx71(uint32_t sqmoid)
{
    executarBd([&](dados& d) { d.remSequenciaMacroKx71(sqmoid); });
}

void cliConf::remLayoutKx71(uint32_t ltkxoid)
{
    executarBd([&](dados& d) { d.remLayoutKx71(ltkxoid); });
}

// True when the delete left no error text, whatever the cache operation returned.
bool cliConf::remLayoutKx71MacroMenu(uint32_t ltkxoid, uint32_t mtkxoid, int32_t pos, uint32_t mtkxoidPrincipal)
{
    return executarBd([&](dados& d) { d.remLayoutKx71MacroMenu(ltkxoid, mtkxoid, pos, mtkxoidPrincipal); });
}

void cliConf::limparMacroKx71()
{
    executarBd([](dados& d) { d.limparMacroKx71(); });
}

void cliConf::limparLayoutKx71()
{
    executarBd([](dados& d) { d.limparLayoutKx71(); });
}

void cliConf::limparSequenciaMacroKx71()
{
    executarBd([](dados& d) { d.limparSequenciaMacroKx71(); }, {}, tr("Erro limparSequenciaMacroKx71"));
}

// The four Wrp8 operations report failure only through their result, which is not
// used: their boxes show what earlier operations left.
void cliConf::inserirLayoutMacroWrp8(uint32_t lwrsoid, QString lwrsnome, QString lwrloglogin)
{
    SDEBUG(4, " %s\n", "criarMacro_Wrp8");
    executarBd([&](dados& d) { d.inserirLayoutMacroWrp8(static_cast<int32_t>(lwrsoid), lwrsnome, lwrloglogin); },
               {}, tr("Erro inserirLayoutMacroWrp8"));
}

void cliConf::inserirDetalheMacroWrp8(uint32_t lwrsoid, uint32_t lwrdnr_tecla, uint32_t lwrdnr_macro,
                                      QString lwrdtexto)
{
    SDEBUG(4, " %s\n", "inserirDetalheMacroWrp8");
    executarBd(
        [&](dados& d) {
            d.inserirDetalheMacroWrp8(static_cast<int32_t>(lwrsoid), static_cast<int32_t>(lwrdnr_tecla),
                                      static_cast<int32_t>(lwrdnr_macro), lwrdtexto);
        },
        {}, tr("Erro inserirDetalheMacroWrp8"));
}

void cliConf::apagarLayoutMacroWrp8()
{
    SDEBUG(4, " %s\n", "criarMacro_Wrp8");
    executarBd([](dados& d) { d.apagarLayoutMacroWrp8(); }, {}, tr("Erro apagarLayoutMacroWrp8"));
}

void cliConf::apagarDetalheMacroWrp8(uint32_t lwrsoid)
{
    SDEBUG(4, " %s\n", "apagarDetalheMacroWrp8");
    executarBd([&](dados& d) { d.apagarDetalheMacroWrp8(static_cast<int32_t>(lwrsoid)); }, {},
               tr("Erro apagarDetalheMacroWrp8"));
}

void cliConf::substituirLayoutsMacroWrp8(const QList<uint32_t>& ids, const QStringList& nomes,
                                         const QStringList& logins)
{
    executarBd([&](dados& d) { d.substituirLayoutsMacroWrp8(ids, nomes, logins); }, {},
               tr("Erro inserirLayoutMacroWrp8"));
}

void cliConf::editarLayoutKx71(const QObject* editor, uint32_t ltkxoid)
{
    layoutsKx71EmEdicao.insert(editor, ltkxoid);
}

void cliConf::encerrarEdicaoLayoutKx71(const QObject* editor)
{
    layoutsKx71EmEdicao.remove(editor);
}

bool cliConf::layoutKx71EditadoPorOutro(uint32_t ltkxoid, const QObject* solicitante) const
{
    for (auto i = layoutsKx71EmEdicao.cbegin(); i != layoutsKx71EmEdicao.cend(); ++i)
        if (i.value() == ltkxoid && i.key() != solicitante)
            return true;
    return false;
}

void cliConf::remLayoutsKx71Fora(const QList<uint32_t>& listados)
{
    QSet<uint32_t> manter(listados.cbegin(), listados.cend());
    for (uint32_t id : qAsConst(layoutsKx71EmEdicao))
        manter.insert(id);
    executarBd([&](dados& d) { d.remLayoutsKx71Exceto(manter); });
}

// ---------------------------------------------------------------- drivers, branches, driver groups

void cliConf::insMotorista(uint32_t motoid, const QString& motonome, const QString& mototp_cnh,
                           const QString& motodt_admissao, const QString& mototp_moto, const QString& mototp_tipo,
                           const QString& filinome, uint32_t motoclioid, uint32_t motologin, uint32_t motogenerico,
                           const QString& motodt_invalidacao, const QString& mototp_doc, const QString& moto_doc)
{
    SDEBUG(8, " %s\n", "insMotorista");
    executarBd([&](dados& d) {
        d.insMotorista(motoid, motonome, mototp_cnh, motodt_admissao, mototp_moto, mototp_tipo, filinome, motoclioid,
                       motologin, motogenerico, motodt_invalidacao, mototp_doc, moto_doc);
    });
}

void cliConf::limparMotoristas()
{
    executarBd([](dados& d) { d.limparMotoristas(); });
}

void cliConf::insFilial(uint32_t filioid, const QString& filinome, uint32_t filiclioid)
{
    executarBd([&](dados& d) { d.insFilial(filioid, filinome, filiclioid); }, {}, tr("Erro insFilial"));
}

void cliConf::limparFiliais()
{
    executarBd([](dados& d) { d.limparFiliais(); }, {}, tr("Erro limparFiliais"));
}

void cliConf::insGrupoMotorista(uint32_t mogroid, const QString& mogrnome, uint32_t mogrclioid,
                                uint32_t mogrexcluido)
{
    executarBd([&](dados& d) { d.insGrupoMotorista(mogroid, mogrnome, mogrclioid, mogrexcluido); }, {},
               tr("Erro insGrupoMotorista"));
}

void cliConf::limparGrupoMotorista()
{
    executarBd([](dados& d) { d.limparGrupoMotorista(); }, {}, tr("Erro limparGrupoMotorista"));
}

// ---------------------------------------------------------------- holidays, languages, justifications

void cliConf::insFeriado(const QString& feroid, const QString& ferfegoid, const QString& fernome,
                         const QString& ferdt_feriado)
{
    executarBd([&](dados& d) { d.insFeriado(feroid, ferfegoid, fernome, ferdt_feriado); });
}

void cliConf::insGrupoFeriado(const QString& fegoid, const QString& fegdescricao)
{
    executarBd([&](dados& d) { d.insGrupoFeriado(fegoid, fegdescricao); });
}

void cliConf::insIdioma(uint16_t idioid, QString idilocale, QString idinome)
{
    executarBd([&](dados& d) { d.insIdioma(idioid, idilocale, idinome); });
}

// The table is emptied first; a failed empty does not stop the insert, and one box
// shows the texts of both.
void cliConf::insJustificativas(QVariantList ids, QVariantList textos)
{
    QList<int> numeros;
    numeros.reserve(ids.size());
    for (const QVariant& id : qAsConst(ids))
        numeros.append(id.toInt());
    QStringList nomes;
    nomes.reserve(textos.size());
    for (const QVariant& texto : qAsConst(textos))
        nomes.append(texto.toString());
    executarBd([&](dados& d) {
        d.limparJustificativas();
        d.insJustificativas(numeros, nomes);
    });
}

// Takes no error text: a failure waits for the next operation that takes it.
void cliConf::limparTabela(QString tabela)
{
    if (bd)
        bd->limparTabela(tabela);
}
