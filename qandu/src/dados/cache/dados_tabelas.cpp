// Table creators of the cache. Each runs its CREATE statement and then looks for
// the table in the connection's table list; a missing table appends
// "Erro ao criar tabela <name>" and the next creator runs anyway.

#include "cache/dados.h"
#include "cache/dados_resumoocorrencias.h"

#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

void dados::criarTabelas()
{
    criarTabelaTimeZone();
    criarTabelaCliente();
    criarTabelaVeiculo();
    criarTabelaVeiculo_posicao();
    criarTabelaAtuador();
    criarTabelaRelatorio_posicoes();
    criarTabelaEvento();
    criarTabelaEvento_veiculo();
    criarTabelaRota();
    criarTabelaPontosRota();
    criarTabelaArea();
    criarTabelaPontosArea();
    criarTabelaOcorrencia();
    criarTabelaPontoReferencia();
    criarTabelaLogin();
    criarTabelaLogin_veiculo();
    criarTabelaMensagem_teclado();
    criarTabelaRelatorio();
    criarTabelaGrupoComando();
    criarTabelaAcaoEmbarcada();
    criarTabelasKx71();
    criarTabelasAcaoEmbarcadaQb900();
    criarTabelaMotorista();
    criarTabelaAreaYmr();
    criarTabelaLayoutGrupoPonto();
    criarTabelaFilial();
    criarTabelaGrupoMotorista();
    criarTabelaAudioYmr();
    criarTabelaPontosReferenciaEmbarcadosYmr();
    criarTabelaVeiculoGerenciadora();
    criarTabelaSequenciaMacroKx71();
    criarTabelaMacroWrp8();
    criarTabelaFeriados();
    criarTabelaAreaCircular();
    criarTabelaIdioma();
    criarTabelaJustificativa();
}

void dados::criarTabelaTimeZone()
{
    SDEBUG(4, " %s\n", "criarTabelaTimeZone");
    QSqlQuery q(QStringLiteral("CREATE TABLE IF NOT EXISTS timezone(tzid INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
                               "tznome TEXT NOT NULL);"),
                db);
    if (!tabelaExiste(QStringLiteral("timezone"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaTimeZone", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("timezone");
    }
}

void dados::criarTabelaCliente()
{
    SDEBUG(4, " %s\n", "criarTabelaCliente");
    QSqlQuery q(QStringLiteral("create table cliente(clioid INTEGER, clinome TEXT, clitelefone TEXT, cliendereco TEXT)"),
                db);
    if (!tabelaExiste(QStringLiteral("cliente"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaCliente", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("cliente");
    } else if (!q.lastError().isValid()) {
        // Made here, so empty.
        clientesVazios();
    }
}

void dados::criarTabelaVeiculo()
{
    SDEBUG(4, " %s\n", "criarTabelaVeiculo");
    QSqlQuery q(QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS veiculo(veioid INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
                    "veiclioid INTEGER, veiplaca TEXT, veimodelo_marca TEXT, veicor TEXT, veidescricao TEXT, "
                    "porta_panico INTEGER, porta_bloqueio INTEGER, veiserial0 INTEGER, veiserial1 INTEGER, "
                    "veisensor1 INTEGER, veisensor2 INTEGER, veisensor3 INTEGER, veisensor4 INTEGER, "
                    "veisensor5 INTEGER, veisensor6 INTEGER, veisensor7 INTEGER, veisensor8 INTEGER, "
                    "veisensor9 INTEGER, veisensor10 INTEGER, veisensor11 INTEGER, veisensor12 INTEGER, "
                    "veiatuador1 INTEGER, veiatuador2 INTEGER, veiatuador3 INTEGER, veiatuador4 INTEGER, "
                    "veiatuador5 INTEGER, veiatuador6 INTEGER, veiatuador7 INTEGER, veiatuador8 INTEGER, "
                    "veisatelital INTEGER, veioperacao INTEGER, veirota TEXT, veinota1 TEXT, veinota2 TEXT, "
                    "veidescr1 TEXT, veidescr2 TEXT, veifrota TEXT, veigrupo TEXT, veiEquipModelo INTEGER, "
                    "veicameras INTEGER, veiEquipClasse INTEGER, mpba INTEGER, veiCorIcone INTEGER, "
                    "veivideovigilancia INTEGER NOT NULL DEFAULT 0, veidtcriacao TEXT,  veiEquipClasseNova INTEGER);"),
                db);
    if (!tabelaExiste(QStringLiteral("veiculo"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaVeiculo", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("veiculo");
    }
    verificarColunasVeiculo();
}

// A veiculo table made before the video-surveillance flag existed gains the column.
void dados::verificarColunasVeiculo()
{
    QSqlQuery q(db);
    bool achou = false;
    if (q.exec(QStringLiteral("PRAGMA table_info(veiculo)"))) {
        while (q.next()) {
            if (q.value(1).toString().compare(QLatin1String("veivideovigilancia"), Qt::CaseInsensitive) == 0) {
                achou = true;
                break;
            }
        }
    }
    if (achou)
        return;
    if (!q.exec(QStringLiteral("ALTER TABLE veiculo ADD COLUMN veivideovigilancia INTEGER NOT NULL DEFAULT 0"))) {
        anexarErro(tr("Erro ao atualizar a tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::criarTabelaVeiculo_posicao()
{
    SDEBUG(4, " %s\n", "criarTabelaVeiculo_posicao");
    QSqlQuery q(QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS veiculo_posicao(veipveioid INTEGER PRIMARY KEY, veipdata TEXT, "
                    "veipvelocidade REAL, veipignicao INTEGER, veipbloqueio INTEGER, veipbateria INTEGER, "
                    "veiplatitude REAL, veiplongitude REAL, veippais TEXT, veipestado TEXT, veipmunicipio TEXT, "
                    "veiprua TEXT, veipbairro TEXT, veipnumero INTEGER, veipsatelite INTEGER, veipmemoria INTEGER, "
                    "veipporenome TEXT, sensor1 INTEGER, sensor2 INTEGER, sensor3 INTEGER, sensor4 INTEGER, "
                    "sensor5 INTEGER, sensor6 INTEGER, sensor7 INTEGER, sensor8 INTEGER, sensor9 INTEGER, "
                    "sensor10 INTEGER, sensor11 INTEGER, sensor12 INTEGER, atuador1 INTEGER, atuador2 INTEGER, "
                    "atuador3 INTEGER, atuador4 INTEGER, atuador5 INTEGER, atuador6 INTEGER, atuador7 INTEGER, "
                    "atuador8 INTEGER, gps INTEGER, veiphodometro TEXT, veiphorimetro INT, veiprpm TEXT, "
                    "veiptemperatura1 TEXT, veiptemperatura2 TEXT, veiptemperatura3 TEXT, "
                    "veippontoreferencia_cod INTEGER, veippontoreferencia_dist INTEGER, "
                    "veippontoreferencia_graus INTEGER, veipmotoristalogin INTEGER, veipGps2 TEXT, "
                    "veipBateria2 TEXT, tempDig1 REAL, tempDig2 REAL, tempDig3 REAL, umidDig1 REAL, "
                    "umidDig2 REAL, umidDig3 REAL);"),
                db);
    if (!tabelaExiste(QStringLiteral("veiculo_posicao"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaVeiculo_posicao", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("veiculo_posicao");
    }
}

void dados::criarTabelaAtuador()
{
    SDEBUG(4, " %s\n", "criarTabelaAtuador()");
    QSqlQuery q(QStringLiteral("CREATE TABLE atuador (atuoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
                               "atudescricao TEXT, atutipo INTEGER, atutpequipamento INTEGER);"),
                db);
    if (!tabelaExiste(QStringLiteral("atuador"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaAtuador()", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("atuador");
    }
}

void dados::criarTabelaRelatorio_posicoes()
{
    SDEBUG(4, " %s\n", "criarTabelaRelatorio_posicoes");
    QSqlQuery q(QStringLiteral(
                    "create table relatorio_posicoes (data TEXT, velocidade INTEGER, ignicao INTEGER, "
                    "bloqueio INTEGER, bateria INTEGER, latitude REAL, longitude REAL, estado TEXT, "
                    "municipio TEXT, rua TEXT, bairro TEXT, numero INTEGER, satelite INTEGER, memoria INTEGER, "
                    "gps INTEGER, rpm INTEGER, ponto_referencia TEXT, hodometro INTEGER, temperatura1 TEXT, "
                    "temperatura2 TEXT, bateria2 TEXT, gps2 TEXT, temperatura3 TEXT)"),
                db);
    if (!tabelaExiste(QStringLiteral("relatorio_posicoes"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaRelatorio_posicoes", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("relatorio_posicoes");
    }
}

void dados::criarTabelaEvento()
{
    SDEBUG(4, " %s\n", "criarTabelaEvento");
    QSqlQuery q(QStringLiteral("create table evento (eveoid INTEGER, eveevento TEXT, eveacao TEXT, evelogin TEXT, "
                               "evetpequipamento INTEGER, evetimezone TEXT)"),
                db);
    if (!tabelaExiste(QStringLiteral("evento"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaEvento", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("evento");
    }
}

void dados::criarTabelaEvento_veiculo()
{
    SDEBUG(4, " %s\n", "criarTabelaEvento_veiculo");
    QSqlQuery q(QStringLiteral("create table evento_veiculo(evveveoid INTEGER, evvveioid INTEGER)"), db);
    if (!tabelaExiste(QStringLiteral("evento_veiculo"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaEvento_veiculo", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("evento_veiculo");
    }
}

void dados::criarTabelaRota()
{
    SDEBUG(4, " %s\n", "criarTabelaRota");
    QSqlQuery q(QStringLiteral("create table rota (rotoid INTEGER, rotnome TEXT, rotraio INTEGER, "
                               "rotquantveiculos INTEGER, rotquantpontos INTEGER, rotlogin TEXT)"),
                db);
    if (!tabelaExiste(QStringLiteral("rota"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaRota", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("rota");
    }
}

void dados::criarTabelaPontosRota()
{
    SDEBUG(4, " %s\n", "criarTabelaPontosRota");
    QSqlQuery q(QStringLiteral("create table pontos_rota(ponindice INTEGER, ponnome TEXT, ponraio INTEGER, "
                               "ponlatitude REAL, ponlongitude REAL)"),
                db);
    if (!tabelaExiste(QStringLiteral("pontos_rota"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaPontosRota", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("pontos_rota");
    }
}

void dados::criarTabelaArea()
{
    SDEBUG(4, " %s\n", "criarTabelaArea");
    QSqlQuery q(QStringLiteral("create table area(areoid INTEGER, arenome TEXT, arequantpontos INTEGER, "
                               "arelogin TEXT, aredt_alteracao TEXT, areregra BOOL, areclasse INTEGER )"),
                db);
    if (!tabelaExiste(QStringLiteral("area"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaArea", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("area");
    }
}

void dados::criarTabelaPontosArea()
{
    SDEBUG(4, " %s\n", "criarTabelaPontosArea");
    QSqlQuery q(QStringLiteral("create table pontos_area(ponindice INTEGER, ponlatitude REAL, ponlongitude REAL)"),
                db);
    if (!tabelaExiste(QStringLiteral("pontos_area"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaPontosArea", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("pontos_area");
    }
}

void dados::criarTabelaOcorrencia()
{
    SDEBUG(4, " %s\n", "criarTabelaOcorrencia");
    // A table made again is summarised from its rows at the next read.
    resumoOcorrencias->invalidar();
    QSqlQuery q(QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS ocorrencia(ocooid INTEGER PRIMARY KEY ON CONFLICT REPLACE, "
                    "ocoveioid INTEGER, ocoeventoconf TEXT,ocoevento TEXT, ocoacao TEXT, ocodt_ocorrencia TEXT, "
                    "ocologinvisualizador TEXT, ocodt_visualizado TEXT, ocoeveoid INTEGER, ocotextomacro TEXT, "
                    "ocovideoid varchar, ocovideostatus int);"),
                db);
    if (!tabelaExiste(QStringLiteral("ocorrencia"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaOcorrencia", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("ocorrencia");
        return;
    }
    conhecerVideos();
}

void dados::criarTabelaPontoReferencia()
{
    SDEBUG(4, " %s\n", "criarTabelaPontoReferencia");
    QSqlQuery q(QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS ponto_referencia(poreoid INTEGER PRIMARY KEY ON CONFLICT REPLACE,"
                    "poreid_embarcado INTEGER, porenome TEXT, poredescricao TEXT, porelatitude1 REAL, "
                    "porelongitude1 REAL, porelatitude2 REAL, porelongitude2 REAL, poreacao TEXT, "
                    "poreembarcado INTEGER, porelogin TEXT, porejafoiembarcado INTEGER);"),
                db);
    if (!tabelaExiste(QStringLiteral("ponto_referencia"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaPontoReferencia", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("ponto_referencia");
    }
}

void dados::criarTabelaLogin()
{
    SDEBUG(4, " %s\n", "criarTabelaLogin");
    QSqlQuery q(QStringLiteral("create table login(logoid INTEGER, loglogin TEXT, lognome TEXT, logemail TEXT, "
                               "logsenha TEXT, logpermissao_visualizacao TEXT, logpermissao_comando TEXT, "
                               "logpermissao_especial TEXT)"),
                db);
    if (!tabelaExiste(QStringLiteral("login"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaLogin", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("login");
    }
}

void dados::criarTabelaLogin_veiculo()
{
    SDEBUG(4, " %s\n", "criarTabelaLogin_veiculo");
    QSqlQuery q(QStringLiteral("create table login_veiculo(logvlogoid INTEGER, logvveioid INTEGER)"), db);
    if (!tabelaExiste(QStringLiteral("login_veiculo"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaLogin_veiculo", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("login_veiculo");
    }
}

void dados::criarTabelaMensagem_teclado()
{
    SDEBUG(4, " %s\n", "criarTabelaMensagem_teclado");
    QSqlQuery q(QStringLiteral("create table mensagem_teclado (mentmensagem TEXT, menttipo INTEGER)"), db);
    if (!tabelaExiste(QStringLiteral("mensagem_teclado"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaMensagem_teclado", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("mensagem_teclado");
    }
}

void dados::criarTabelaRelatorio()
{
    SDEBUG(4, " %s\n", "criarTabelaRelatorio");
    QSqlQuery q(QStringLiteral("create table relatorio (reloid INTEGER, relnome TEXT, relparametros TEXT, "
                               "relicone TEXT, reltipo INTEGER, relmenu INTEGER, relcomando INTEGER, "
                               "reldispositivos TEXT, equipamento INTEGER)"),
                db);
    if (!tabelaExiste(QStringLiteral("relatorio"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaRelatorio", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("relatorio");
    }
}

void dados::criarTabelaGrupoComando()
{
    SDEBUG(4, " %s\n", "criarTabelaGrupoComando");
    QSqlQuery q(QStringLiteral("create table grupo_comando (grcooid INTEGER, grconome TEXT, grcoconfiguracao TEXT)"),
                db);
    if (!tabelaExiste(QStringLiteral("grupo_comando"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaGrupoComando", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("grupo_comando");
    }
}

void dados::criarTabelaAcaoEmbarcada()
{
    SDEBUG(4, " %s\n", "criarTabelaAcaoEmbarcada");
    QSqlQuery q(QStringLiteral("create table acao_embarcada (acemoid INTEGER, acemnome TEXT, acemlogin TEXT)"), db);
    if (!tabelaExiste(QStringLiteral("acao_embarcada"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaAcaoEmbarcada", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("acao_embarcada");
    }
}

void dados::criarTabelasKx71()
{
    SDEBUG(4, "%s\n", " criarTabelasKx71()");
    struct Tabela {
        const char* nome;
        const char* sql;
    };
    static const Tabela tabelas[] = {
        {"macro_teclado_kx71",
         "create table macro_teclado_kx71(mtkxoid INTEGER, mtkxnome TEXT, mtkxconteudo TEXT, mtkxmacro TEXT, "
         "mtkxinicial INTEGER, mtkxtmttoid INTEGER, mtkxsqmoid INTEGER)"},
        {"detalhe_macro_teclado_kx71",
         "CREATE TABLE IF NOT EXISTS detalhe_macro_teclado_kx71(dtkxoid INTEGER PRIMARY KEY AUTOINCREMENT, "
         "dtkxmtkxoid INTEGER, dtkxtipo INTEGER, dtkxfuncao INTEGER, dtkxcoluna INTEGER, dtkxobrigatorio INTEGER);"},
        {"layout_teclado_kx71",
         "create table layout_teclado_kx71(ltkxoid INTEGER, ltkxnome TEXT, ltkxlogin TEXT, ltkxtravado INTEGER)"},
        {"layout_macro_kx71",
         "create table layout_macro_kx71(lttmltkxoid INTEGER, lttmmtkxoid INTEGER, lttmnome TEXT, lttmpos INTEGER, "
         "lttmmtkxoidprox INTEGER, atalho INTEGER, tipo INTEGER, prox_default INTEGER, enviar INTEGER)"},
        {"macro_teclado_kx71_atual", "create table macro_teclado_kx71_atual(mtkxaoid INTEGER, mtkxanome TEXT)"},
        {"tipo_macro_tempo_direcao", "create table tipo_macro_tempo_direcao(tmttoid INTEGER, tmttdescricao TEXT)"},
    };
    QSqlQuery q(db);
    for (const Tabela& t : tabelas) {
        q.exec(QString::fromLatin1(t.sql));
        const QString tabela = QString::fromLatin1(t.nome);
        if (!tabelaExiste(tabela)) {
            SDEBUG(4, " %s %s\n", "criarTabelasKx71", SDEBUG_TXT(q.lastError().text()));
            erro += tr("Erro ao criar tabela ") + tabela;
        }
    }
}

void dados::criarTabelasAcaoEmbarcadaQb900()
{
    SDEBUG(4, " %s\n", "criarTabelasAcaoEmbarcadaQb900");
    QSqlQuery q(db);

    q.exec(QStringLiteral("create table layout_acao_embarcada_qb900 (laemoid INTEGER, laemnome TEXT)"));
    if (!tabelaExiste(QStringLiteral("layout_acao_embarcada_qb900"))) {
        SDEBUG(4, " layout_acao_embarcada_qb900 detalhes %s", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("layout_acao_embarcada_qb900");
    }

    q.exec(QStringLiteral("create table layout_acao_qb900 (lamlaemoid INTEGER, lamaemoid INTEGER)"));
    if (!tabelaExiste(QStringLiteral("layout_acao_qb900"))) {
        SDEBUG(4, " layout_acao_qb900 detalhes %s", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("layout_acao_qb900");
    }

    q.exec(QStringLiteral("create table acao_embarcada_qb900 (aemoid INTEGER, aemnome TEXT, aemtempo INTEGER, "
                          "aemcondicao TEXT, aemacao TEXT)"));
    if (!tabelaExiste(QStringLiteral("acao_embarcada_qb900"))) {
        SDEBUG(4, " acao_embarcada_qb900 detalhes %s", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("acao_embarcada_qb900");
    }
}

void dados::criarTabelaMotorista()
{
    SDEBUG(4, " %s\n", "criarTabelaMotorista");
    QSqlQuery q(QStringLiteral(
                    "CREATE TABLE motorista (motoid INTEGER PRIMARY KEY ON CONFLICT REPLACE, motonome text, "
                    "mototp_cnh text, motodt_admissao text, mototp_moto text, mototp_tipo text, filinome text, "
                    "motoclioid INTEGER, motologin INTEGER, motogenerico INTEGER, motodt_invalidacao text, "
                    "mototp_doc text, moto_doc text);"),
                db);
    if (!tabelaExiste(QStringLiteral("motorista"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaMotorista", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("motorista");
    }
}

void dados::criarTabelaAreaYmr()
{
    SDEBUG(4, " %s\n", "criarTabelaAreaYmr");
    QSqlQuery q(QStringLiteral(
                    "create table area_ymr(areymroid INTEGER, areymrnome TEXT, areymrdescricao TEXT, "
                    "areymrlatitude1 REAL, areymrlongitude1 REAL, areymrlatitude2 REAL, areymrlongitude2 REAL, "
                    "areymrlogin TEXT, areymrdt_alteracao TEXT, areymrregra BOOL, areymrclasse INTEGER)"),
                db);
    if (!tabelaExiste(QStringLiteral("area_ymr"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaAreaYmr", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("area_ymr");
    }
}

void dados::criarTabelaLayoutGrupoPonto()
{
    SDEBUG(4, " %s\n", "criarTabelaLayoutGrupoPonto");
    QSqlQuery q(QStringLiteral("create table layout_grupo_ponto(lgpoid INTEGER, lgpnome TEXT)"), db);
    if (!tabelaExiste(QStringLiteral("layout_grupo_ponto"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaLayoutGrupoPonto", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("layout_grupo_ponto");
    }
}

void dados::criarTabelaFilial()
{
    SDEBUG(4, " %s\n", "criarTabelaFilial");
    QSqlQuery q(QStringLiteral("CREATE TABLE filial(filioid INTEGER PRIMARY KEY ON CONFLICT REPLACE, filinome TEXT, "
                               "filiclioid INTEGER);"),
                db);
    if (!tabelaExiste(QStringLiteral("filial"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaFilial", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("filial");
    }
}

void dados::criarTabelaGrupoMotorista()
{
    SDEBUG(4, " %s\n", "criarTabelaGrupoMotorista");
    QSqlQuery q(QStringLiteral("create table grupoMotorista(mogroid INTEGER, mogrnome TEXT, mogrclioid INTEGER, "
                               "mogrexcluido INTEGER)"),
                db);
    if (!tabelaExiste(QStringLiteral("grupoMotorista"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaGrupoMotorista", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("grupoMotorista");
    }
}

void dados::criarTabelaAudioYmr()
{
    SDEBUG(4, " %s\n", "criarTabelaAudioYmr");
    QSqlQuery q(QStringLiteral("create table audioYmr(mesgoid INTEGER, mesgnome TEXT)"), db);
    if (!tabelaExiste(QStringLiteral("audioYmr"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaAudioYmr", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("audioYmr");
    }
}

void dados::criarTabelaPontosReferenciaEmbarcadosYmr()
{
    SDEBUG(4, " %s\n", "criarTabelaPontosReferenciaEmbarcadosYmr");
    QSqlQuery q(QStringLiteral("create table pontosReferenciaEmbarcadosYmr (lgpdporeoid INTEGER, porenome TEXT)"), db);
    if (!tabelaExiste(QStringLiteral("pontosReferenciaEmbarcadosYmr"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaPontosReferenciaEmbarcadosYmr", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("pontosReferenciaEmbarcadosYmr");
    }
}

void dados::criarTabelaVeiculoGerenciadora()
{
    SDEBUG(4, " %s\n", "criarTabelaVeiculoGerenciadora");
    QSqlQuery q(QStringLiteral("create table veiculo_gerenciadora(veigoid INTEGER, veigplaca TEXT, veigclinome TEXT)"),
                db);
    if (!tabelaExiste(QStringLiteral("veiculo_gerenciadora"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaVeiculoGerenciadora", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("veiculo_gerenciadora");
    }
}

void dados::criarTabelaSequenciaMacroKx71()
{
    SDEBUG(4, " %s\n", "criarTabelaSequenciaMacroKx71");
    QSqlQuery q(QStringLiteral("create table sequenciamento_macros(sqmoid INTEGER, sqmnome TEXT)"), db);
    if (!tabelaExiste(QStringLiteral("sequenciamento_macros"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaSequenciaMacroKx71", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("sequenciamento_macros");
    }
}

void dados::criarTabelaMacroWrp8()
{
    SDEBUG(4, " %s\n", "criarMacro_Wrp8");
    QSqlQuery q(db);

    q.exec(QStringLiteral("create table macros_Wrp8( lwrsoid INTEGER, lwrsnome TEXT, lwrloglogin TEXT )"));
    if (!tabelaExiste(QStringLiteral("macros_Wrp8"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaMacroWrp8", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("macros_Wrp8");
    }

    q.exec(QStringLiteral("create table macros_detalhe_Wrp8( lwrdlwrsoid INTEGER, lwrdnr_tecla INTEGER, "
                          "lwrdnr_macro INTEGER, lwrdtexto TEXT )"));
    if (!tabelaExiste(QStringLiteral("macros_detalhe_Wrp8"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaMacroWrp8", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("macros_detalhe_Wrp8");
    }
}

// Both statements run first, then both checks.
void dados::criarTabelaFeriados()
{
    SDEBUG(4, " %s\n", "criarTabelaFeriados");
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE feriado_grupo ( fegoid integer, fegdescricao text)"));
    const QString erroGrupo = q.lastError().text();
    q.exec(QStringLiteral("CREATE TABLE feriado (feroid integer, ferfegoid integer, fernome text, "
                          "ferdt_feriado timestamp)"));
    const QString erroFeriado = q.lastError().text();

    if (!tabelaExiste(QStringLiteral("feriado_grupo"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaFeriados", SDEBUG_TXT(erroGrupo));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("feriado_grupo");
    }
    if (!tabelaExiste(QStringLiteral("feriado"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaFeriados", SDEBUG_TXT(erroFeriado));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("feriado");
    }
}

void dados::criarTabelaAreaCircular()
{
    SDEBUG(4, " %s\n", "criarTabelaAreaCircular");
    QSqlQuery q(QStringLiteral(
                    "create table area_circular( id_area INTEGER, nome TEXT, descricao TEXT, latitude REAL, "
                    "longitude REAL,  raio REAL, login TEXT, data_alteracao TEXT, regra BOOL, classe INTEGER)"),
                db);
    if (!tabelaExiste(QStringLiteral("area_circular"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaAreaCircular", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("area_circular");
    }
}

void dados::criarTabelaIdioma()
{
    SDEBUG(4, " %s\n", "criarTabelaIdioma");
    QSqlQuery q(QStringLiteral("CREATE TABLE IF NOT EXISTS idioma(idioid integer PRIMARY KEY ON CONFLICT REPLACE, "
                               "idilocale text NOT NULL, idinome text NOT NULL);"),
                db);
    if (!tabelaExiste(QStringLiteral("idioma"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaIdioma", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("IDIOMA");
    }
}

void dados::criarTabelaJustificativa()
{
    SDEBUG(4, " %s\n", "criarTabelaJustificativa");
    QSqlQuery q(QStringLiteral("CREATE table justificativa (jusoid INTEGER, jusnome TEXT)"), db);
    if (!tabelaExiste(QStringLiteral("justificativa"))) {
        SDEBUG(4, " %s %s\n", "criarTabelaJustificativa", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao criar tabela ") + QStringLiteral("justificativa");
    }
}
