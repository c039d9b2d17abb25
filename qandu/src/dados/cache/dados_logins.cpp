// Operator logins with their permission masks, the vehicles each login may see, the
// managing company's vehicles, the report list, command groups and generic embedded
// actions. Passwords are stored as received and never written to the debug log.

#include "cache/dados.h"

#include "cache/dados_parametros.h"
#include "cache/dados_preparada.h"
#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace dadosParametros;

// ---------------------------------------------------------------- writers

void dados::insLogin(const dadosLogin& login)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into login (logoid, loglogin, lognome, logemail, logsenha, "
                                 "logpermissao_visualizacao, logpermissao_comando, logpermissao_especial) values "
                                 "(:logoid, :loglogin, :lognome, :logemail, :logsenha, :logpermissao_visualizacao, "
                                 ":logpermissao_comando, :logpermissao_especial)"),
                  {{":logoid", u32(login.logoid)},
                   {":loglogin", texto(login.loglogin)},
                   {":lognome", texto(login.lognome)},
                   {":logemail", texto(login.logemail)},
                   {":logsenha", texto(login.logsenha)},
                   {":logpermissao_visualizacao", mascara(login.logpermissao_visualizacao)},
                   {":logpermissao_comando", mascara(login.logpermissao_comando)},
                   {":logpermissao_especial", mascara(login.logpermissao_especial)}}))
        anexarErro(tr("Erro ao inserir dados na tabela login.\nDetalhes: "), q.lastError());
}

void dados::insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into login_veiculo (logvlogoid, logvveioid) "
                                 "values (:logvlogoid, :logvveioid)"),
                  {{":logvlogoid", u32(logvlogoid)}, {":logvveioid", u32(logvveioid)}}))
        anexarErro(tr("Erro ao inserir dados na tabela login_veiculo.\nDetalhes: "), q.lastError());
}

void dados::insRelatorio(uint32_t reloid, const QString& relnome, const QString& relparametros,
                         const QString& relicone, uint8_t reltipo, uint32_t relmenu, uint16_t relcomando,
                         const QString& reldispositivos, int32_t equipamento)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into relatorio (reloid, relnome, relparametros, relicone, reltipo, relmenu, "
                                 "relcomando, reldispositivos, equipamento) values (:reloid, :relnome, "
                                 ":relparametros, :relicone, :reltipo, :relmenu, :relcomando, :reldispositivos, "
                                 ":equipamento)"),
                  {{":reloid", u32(reloid)},
                   {":relnome", texto(relnome)},
                   {":relparametros", texto(relparametros)},
                   {":relicone", texto(relicone)},
                   {":reltipo", int(reltipo)},
                   {":relmenu", u32(relmenu)},
                   {":relcomando", int(relcomando)},
                   {":reldispositivos", texto(reldispositivos)},
                   {":equipamento", equipamento}}))
        anexarErro(tr("Erro ao inserir dados na tabela relatorio.\nDetalhes: "), q.lastError());
}

void dados::insGrupoComando(uint32_t grcooid, const QString& grconome, const QString& grcoconfiguracao)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into grupo_comando (grcooid, grconome, grcoconfiguracao) "
                                 "values (:grcooid, :grconome, :grcoconfiguracao)"),
                  {{":grcooid", u32(grcooid)},
                   {":grconome", texto(grconome)},
                   {":grcoconfiguracao", texto(grcoconfiguracao)}}))
        anexarErro(tr("Erro ao inserir dados na tabela grupo_comando.\nDetalhes: "), q.lastError());
}

void dados::insAcaoEmbarcada(uint32_t acemoid, const QString& acemnome, const QString& acemlogin)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into acao_embarcada (acemoid, acemnome, acemlogin) "
                                 "values (:acemoid, :acemnome, :acemlogin)"),
                  {{":acemoid", u32(acemoid)}, {":acemnome", texto(acemnome)}, {":acemlogin", texto(acemlogin)}}))
        anexarErro(tr("Erro ao inserir dados na tabela acao_embarcada.\nDetalhes: "), q.lastError());
}

void dados::insVeiculoGerenciadora(uint32_t veigoid, const QString& veigplaca, const QString& veigclinome)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into veiculo_gerenciadora (veigoid, veigplaca, veigclinome) "
                                 "values (:veigoid, :veigplaca, :veigclinome)"),
                  {{":veigoid", u32(veigoid)}, {":veigplaca", texto(veigplaca)}, {":veigclinome", texto(veigclinome)}}))
        anexarErro(tr("Erro ao inserir dados na tabela veiculo_gerenciadora.\nDetalhes: "), q.lastError());
}

// The login name is never changed.
void dados::atuLogin(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                     uint64_t permissao_visualizacao, uint64_t permissao_comando, uint64_t permissao_especial)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("update login set lognome = :lognome, logemail = :logemail, logsenha = :logsenha, "
                                 "logpermissao_visualizacao = :logpermissao_visualizacao, "
                                 "logpermissao_comando = :logpermissao_comando, "
                                 "logpermissao_especial = :logpermissao_especial where logoid = :logoid"),
                  {{":lognome", texto(nome)},
                   {":logemail", texto(email)},
                   {":logsenha", texto(senha)},
                   {":logpermissao_visualizacao", mascara(permissao_visualizacao)},
                   {":logpermissao_comando", mascara(permissao_comando)},
                   {":logpermissao_especial", mascara(permissao_especial)},
                   {":logoid", u32(logoid)}})) {
        anexarErro(tr("Não foi possível atualizar o login em memória.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remLogin(uint32_t logoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from login where logoid = :logoid"), {{":logoid", u32(logoid)}})) {
        anexarErro(tr("Não foi possível excluir o login.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remLogin_veiculo(uint32_t logvlogoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from login_veiculo where logvlogoid = :logvlogoid"),
                  {{":logvlogoid", u32(logvlogoid)}})) {
        anexarErro(tr("Não foi possível excluir de login_veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparLogins()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from login"))) {
        anexarErro(tr("Erro ao limpar a tabela login.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparLogin_veiculo()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from login_veiculo"))) {
        anexarErro(tr("Erro ao limpar a tabela login_veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparGrupoComando()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from grupo_comando"))) {
        anexarErro(tr("Erro ao limpar a tabela grupo_comando.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remGrupoComando(uint32_t grcooid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from grupo_comando where grcooid = :grcooid"),
                  {{":grcooid", u32(grcooid)}})) {
        anexarErro(tr("Não foi possível excluir o grupo_comando.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparAcaoEmbarcada()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from acao_embarcada"))) {
        anexarErro(tr("Erro ao limpar a tabela acao_embarcada.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparVeiculoGerenciadora()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from veiculo_gerenciadora"))) {
        anexarErro(tr("Erro ao limpar a tabela veiculo_gerenciadora.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro = ", SDEBUG_TXT(erro));
    }
}

// ---------------------------------------------------------------- list readers

QList<QStringList> dados::getLogins()
{
    QList<QStringList> linhas;
    linhas.append({QStringLiteral("logoid"), QStringLiteral("loglogin"), QStringLiteral("lognome"),
                   QStringLiteral("logemail"), QStringLiteral("logsenha"), QStringLiteral("logpermissao_visualizacao"),
                   QStringLiteral("logpermissao_comando"), QStringLiteral("logpermissao_especial")});
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select logoid, loglogin, lognome, logemail, logsenha, logpermissao_visualizacao, "
                                    "logpermissao_comando, logpermissao_especial from login order by upper(loglogin)")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela logins.\nDetalhes: "), q);
    linhas += linhasDeTexto(q, {"logoid", "loglogin", "lognome", "logemail", "logsenha", "logpermissao_visualizacao",
                                "logpermissao_comando", "logpermissao_especial"});
    return linhas;
}

// The rows of a statement with the login id bound, its three columns as texts, stepped on
// the connection's own handle (the driver keeps no copy of the rows).
QList<QStringList> dados::linhasDoLogin(const QString& sql, uint32_t logoid, const QString& mensagem)
{
    QList<QStringList> linhas;
    dadosPreparada q;
    if (q.preparar(db, sql)) {
        q.inteiro(1, logoid);
        while (q.proximaLinha())
            linhas.append(QStringList{q.valor(0).toString(), q.valor(1).toString(), q.valor(2).toString()});
    }
    if (q.erro().isValid()) {
        linhas.clear();
        anexarErro(mensagem, q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
    return linhas;
}

QList<QStringList> dados::getLoginVeiculosFora(uint32_t logoid)
{
    return linhasDoLogin(
        QStringLiteral("select veigoid, veigclinome, veigplaca from veiculo_gerenciadora "
                       "where veigoid not in (select logvveioid from login_veiculo where logvlogoid = :logvlogoid ) "
                       "order by upper(veigclinome), veigplaca"),
        logoid, tr("Erro ao obter dados na consulta login_veiculo.\nDetalhes: "));
}

QList<QStringList> dados::getLoginVeiculosDentro(uint32_t logoid)
{
    return linhasDoLogin(QStringLiteral("select veigoid, veigclinome, veigplaca from login_veiculo, veiculo_gerenciadora "
                                        "where logvveioid = veigoid and logvlogoid = :logvlogoid "
                                        "order by upper(veigclinome), veigplaca"),
                         logoid, tr("Erro ao obter dados na consulta login_veiculos.\nDetalhes: "));
}

QList<QStringList> dados::getRelatorios()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select reloid, relnome, relparametros, relicone, reltipo, relmenu, relcomando, "
                                    "reldispositivos from relatorio")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela relatorio.\nDetalhes: "), q);
    return linhasDeTexto(q, {"reloid", "relnome", "relparametros", "relicone", "reltipo", "relmenu", "relcomando",
                             "reldispositivos"});
}

QList<QStringList> dados::getGrupoComando()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select grcooid, grconome, grcoconfiguracao from grupo_comando")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "), q);
    return linhasDeTexto(q, {"grcooid", "grconome", "grcoconfiguracao"});
}

QList<QStringList> dados::getAcaoEmbarcada()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select acemoid, acemnome, acemlogin from acao_embarcada")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "), q);
    return linhasDeTexto(q, {"acemoid", "acemnome", "acemlogin"});
}

// ---------------------------------------------------------------- readers by id

dadosLogin dados::getLogin(uint32_t logoid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select logoid, loglogin, lognome, logemail, logsenha, logpermissao_visualizacao, "
                                 "logpermissao_comando, logpermissao_especial from login where logoid = :logoid"),
                  {{":logoid", u32(logoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela login.\nDetalhes: "), q);
    if (!q.first())
        return dadosLogin();
    return dadosLogin(logoid, q.value(QStringLiteral("loglogin")).toString(),
                      q.value(QStringLiteral("lognome")).toString(), q.value(QStringLiteral("logemail")).toString(),
                      q.value(QStringLiteral("logsenha")).toString(),
                      q.value(QStringLiteral("logpermissao_visualizacao")).toString().toULongLong(),
                      q.value(QStringLiteral("logpermissao_comando")).toString().toULongLong(),
                      q.value(QStringLiteral("logpermissao_especial")).toString().toULongLong());
}

QStringList dados::getLogin_veiculo(uint32_t logvlogoid)
{
    QStringList ids;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select logvveioid from login_veiculo where logvlogoid = :logvlogoid"),
                  {{":logvlogoid", u32(logvlogoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela login_veiculo.\nDetalhes: "), q);
    while (q.next())
        ids.append(q.value(QStringLiteral("logvveioid")).toString());
    return ids;
}

QStringList dados::getRelatorio(uint32_t reloid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select reloid,relnome,relparametros,relicone, reltipo, relmenu, relcomando, "
                                 "reldispositivos from relatorio where reloid = :reloid"),
                  {{":reloid", u32(reloid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela relatorio.\nDetalhes: "), q);
    QStringList valores;
    for (const QStringList& linha : linhasDeTexto(q, {"reloid", "relnome", "relparametros", "relicone", "reltipo",
                                                      "relmenu", "relcomando", "reldispositivos"}))
        valores += linha;
    return valores;
}

// A group that is no longer cached reads as "[excluído]".
QStringList dados::getGrupoComando(uint32_t grcooid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select grcooid, grconome, grcoconfiguracao from grupo_comando "
                                 "where grcooid = :grcooid"),
                  {{":grcooid", u32(grcooid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "), q);
    QStringList valores;
    for (const QStringList& linha : linhasDeTexto(q, {"grcooid", "grconome", "grcoconfiguracao"}))
        valores += linha;
    if (valores.isEmpty())
        valores << QString::number(grcooid) << tr("[excluído]") << QString(QLatin1String(""));
    return valores;
}

QStringList dados::getAcaoEmbarcada(uint32_t acemoid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select acemoid, acemnome, acemlogin from acao_embarcada where acemoid = :acemoid"),
                  {{":acemoid", u32(acemoid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela acao_embarcada.\nDetalhes: "), q);
    QStringList valores;
    for (const QStringList& linha : linhasDeTexto(q, {"acemoid", "acemnome", "acemlogin"}))
        valores += linha;
    if (valores.isEmpty())
        valores << QString::number(acemoid) << tr("[excluído]") << tr("[login]");
    return valores;
}

// The highest stored id is read, but 0 is what every caller sends to the service as
// the command-group id of its request, and so is returned.
uint32_t dados::getGrupoComandoUltimo()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select max(grcooid) as grcooid from grupo_comando ")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela grupo_comando.\nDetalhes: "), q);
    while (q.next()) {
    }
    return 0;
}
