// Drivers, the customer's branches and driver groups; the customer register list.

#include "cache/dados.h"

#include "cache/dados_parametros.h"
#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace dadosParametros;

// ---------------------------------------------------------------- writers

// A driver of an id already stored replaces the old row (key with ON CONFLICT REPLACE).
void dados::insMotorista(uint32_t motoid, const QString& motonome, const QString& mototp_cnh,
                         const QString& motodt_admissao, const QString& mototp_moto, const QString& mototp_tipo,
                         const QString& filinome, uint32_t motoclioid, uint32_t motologin, uint32_t motogenerico,
                         const QString& motodt_invalidacao, const QString& mototp_doc, const QString& moto_doc)
{
    // Called once per driver of a list: the message is only looked up when it is shown.
    const auto mensagem = [] { return tr("Erro ao inserir dados na tabela motorista.\nDetalhes: "); };
    listaMotoristasConhecida = false;
    if (!insMotoristaPreparada.pronta()
        && !preparar(insMotoristaPreparada,
                     QStringLiteral("INSERT INTO motorista (motoid, motonome, mototp_cnh, motodt_admissao, "
                                    "mototp_moto, mototp_tipo, filinome, motoclioid, motologin, motogenerico, "
                                    "motodt_invalidacao, mototp_doc, moto_doc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                    "?, ?, ?, ?);"),
                     mensagem())) {
        falhaListaMotoristas = true;
        return;
    }
    // Values bound by position, in column order.
    dadosPreparada& q = insMotoristaPreparada;
    q.inteiro(1, motoid);
    q.texto(2, motonome);
    q.texto(3, mototp_cnh);
    q.texto(4, motodt_admissao);
    q.texto(5, mototp_moto);
    q.texto(6, mototp_tipo);
    q.texto(7, filinome);
    q.inteiro(8, motoclioid);
    q.inteiro(9, motologin);
    q.inteiro(10, motogenerico);
    q.texto(11, motodt_invalidacao);
    q.texto(12, mototp_doc);
    q.texto(13, moto_doc);
    if (!q.executar()) {
        falhaListaMotoristas = true;
        anexarErro(mensagem(), q.erro());
    }
}

void dados::apagaMotoristas()
{
    listaMotoristasConhecida = false;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("DELETE FROM motorista;"))) {
        falhaListaMotoristas = true;
        anexarErro(tr("Erro ao deletar motoristas da tabela motorista.\nDetalhes: "), q.lastError());
    }
}

void dados::apagaMotorista(uint32_t motoid)
{
    listaMotoristasConhecida = false;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("DELETE FROM motorista WHERE motoid = :motoid"), {{":motoid", u32(motoid)}}))
        anexarErro(tr("Erro ao deletar motorista da tabela motorista.\nDetalhes: "), q.lastError());
}

void dados::limparMotoristas()
{
    listaMotoristasConhecida = false;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from motorista;")))
        anexarErro(tr("Erro ao excluir dados na tabela motorista.\nDetalhes: "), q.lastError());
}

bool dados::motoristasSaoALista(quint64 assinatura) const
{
    return listaMotoristasConhecida && assinatura == assinaturaMotoristas;
}

void dados::iniciarListaMotoristas()
{
    listaMotoristasConhecida = false;
    falhaListaMotoristas = false;
}

// Known only when every write of the replacement went through.
void dados::concluirListaMotoristas(quint64 assinatura)
{
    assinaturaMotoristas = assinatura;
    listaMotoristasConhecida = !falhaListaMotoristas;
}

void dados::insFilial(uint32_t filioid, const QString& filinome, uint32_t filiclioid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("insert into filial (filioid, filinome, filiclioid) "
                                 "values (:filioid, :filinome, :filiclioid)"),
                  {{":filioid", u32(filioid)}, {":filinome", texto(filinome)}, {":filiclioid", u32(filiclioid)}}))
        anexarErro(tr("Erro ao inserir dados na tabela filial.\nDetalhes: "), q.lastError());
}

void dados::limparFiliais()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from filial"))) {
        anexarErro(tr("Erro ao limpar a tabela filial.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::insGrupoMotorista(uint32_t mogroid, const QString& mogrnome, uint32_t mogrclioid, uint32_t mogrexcluido)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela grupoMotorista.\nDetalhes: ");
    if (!preparar(insGrupoMotoristaPreparada,
                  QStringLiteral("insert into grupoMotorista (mogroid, mogrnome, mogrclioid, mogrexcluido) "
                                 "values (?, ?, ?, ?)"),
                  mensagem))
        return;
    dadosPreparada& q = insGrupoMotoristaPreparada;
    q.inteiro(1, mogroid);
    q.textoNaoNulo(2, mogrnome);
    q.inteiro(3, mogrclioid);
    q.inteiro(4, mogrexcluido);
    if (!q.executar())
        anexarErro(mensagem, q.erro());
}

void dados::limparGrupoMotorista()
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("delete from grupoMotorista"))) {
        anexarErro(tr("Erro ao limpar a tabela grupoMotorista.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// ---------------------------------------------------------------- driver readers

// Drivers of that login who are generic or belong to the vehicle's customer.
QString dados::getNomeMotoristaBylogin(int32_t motologin, int32_t veioid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("SELECT motonome FROM motorista m WHERE m.motologin = :motologin AND ( "
                                 "m.motogenerico IS TRUE OR EXISTS ( SELECT 1 FROM veiculo v "
                                 "WHERE v.veiclioid = m.motoclioid AND v.veioid = :veioid ) )"),
                  {{":motologin", motologin}, {":veioid", veioid}})) {
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela motorista.\nDetalhes: "), q);
        return QString();
    }
    if (!q.first())
        return QString();
    return q.value(0).toString();
}

// Another driver of the branch's customer with the same document or the same login.
QStringList dados::validaMotorista(QString moto_doc, QString mototp_doc, uint32_t motologin, uint32_t motoid,
                                   uint32_t filioid)
{
    QString sql = QStringLiteral("select motonome, mototp_doc, moto_doc, motologin from motorista where "
                                 "((mototp_doc = :mototp_doc and moto_doc = :moto_doc) OR (motologin = :motologin)) "
                                 "AND (motoclioid = (select filiclioid from filial where filioid = :filioid))");
    if (motoid != 0)
        sql += QStringLiteral(" AND (motoid != :motoid)");

    QSqlQuery q(db);
    bool ok;
    if (motoid != 0) {
        ok = executar(q, sql,
                      {{":mototp_doc", texto(mototp_doc)},
                       {":moto_doc", texto(moto_doc)},
                       {":motologin", u32(motologin)},
                       {":filioid", u32(filioid)},
                       {":motoid", u32(motoid)}});
    } else {
        ok = executar(q, sql,
                      {{":mototp_doc", texto(mototp_doc)},
                       {":moto_doc", texto(moto_doc)},
                       {":motologin", u32(motologin)},
                       {":filioid", u32(filioid)}});
    }
    if (!ok) {
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela.\nDetalhes: "), q);
        return QStringList();
    }
    if (!q.first())
        return QStringList();

    QStringList conflito;
    conflito.append(q.value(QStringLiteral("motonome")).toString());
    if (q.value(QStringLiteral("motologin")).toUInt() == motologin)
        conflito.append(QStringLiteral("LOGIN"));
    if (q.value(QStringLiteral("mototp_doc")).toString() == mototp_doc
        && q.value(QStringLiteral("moto_doc")).toString() == moto_doc)
        conflito.append(QStringLiteral("DOCUMENTO"));
    return conflito;
}

QList<QStringList> dados::getMotoristas(bool somenteValidos)
{
    QString sql = QStringLiteral("SELECT motoid, motonome, mototp_cnh, motodt_admissao, mototp_moto, mototp_tipo, "
                                 "filinome, motoclioid, motologin, motogenerico, motodt_invalidacao, mototp_doc, "
                                 "moto_doc from motorista ");
    if (somenteValidos)
        sql += QStringLiteral("WHERE NULLIF(motodt_invalidacao, '') IS NULL");
    sql += QStringLiteral(" ORDER BY UPPER(motonome);");

    QSqlQuery q(db);
    if (!executar(q, sql))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela motorista.\nDetalhes: "), q);
    return linhasDeTexto(q, {"motoid", "motonome", "motogenerico", "motologin", "motoclioid"});
}

namespace {
const char* const SQL_MOTORISTAS_LOGIN = "SELECT motonome, motogenerico, motologin, motoclioid FROM motorista "
                                         "WHERE motologin IS NOT NULL AND motologin <> 0;";
}

QList<QStringList> dados::getMotoristasLoginCache()
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!executar(q, QString::fromLatin1(SQL_MOTORISTAS_LOGIN)))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela motorista.\nDetalhes: "), q);
    return linhasDeTexto(q, {"motonome", "motogenerico", "motologin", "motoclioid"});
}

// Stepped on the connection's own handle: the driver would keep a copy of every row.
QVector<dadosMotoristaLogin> dados::getMotoristasLogin()
{
    QVector<dadosMotoristaLogin> motoristas;
    dadosPreparada q;
    if (q.preparar(db, QString::fromLatin1(SQL_MOTORISTAS_LOGIN))) {
        while (q.proximaLinha()) {
            dadosMotoristaLogin m;
            m.nome = q.valor(0).toString();
            m.generico = q.valor(1).toUInt() != 0;
            m.login = q.valor(2).toUInt();
            m.cliente = q.valor(3).toUInt();
            motoristas.append(m);
        }
    }
    if (q.erro().isValid()) {
        motoristas.clear();
        anexarErro(tr("Erro ao obter dados da tabela motorista.\nDetalhes: "), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
    return motoristas;
}

QString dados::getNomeMotorista(int32_t motoid)
{
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("SELECT motonome FROM motorista WHERE motoid = :motoid"), {{":motoid", motoid}})) {
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela motorista.\nDetalhes: "), q);
        return QString();
    }
    if (!q.first())
        return QString();
    return q.value(0).toString();
}

// ---------------------------------------------------------------- branches, groups, customers

QList<QStringList> dados::getFiliais(int motoid)
{
    QList<QStringList> linhas;
    linhas.append({QStringLiteral("filioid"), QStringLiteral("filinome")});
    QSqlQuery q(db);
    bool ok;
    if (motoid <= 0) {
        ok = executar(q, QStringLiteral("SELECT filioid, filinome FROM filial ORDER BY UPPER(filinome)"));
    } else {
        ok = executar(q,
                      QStringLiteral("SELECT f.filioid, f.filinome FROM filial f JOIN motorista m ON "
                                     "m.motoclioid = f.filiclioid WHERE m.motoid = :motoid ORDER BY UPPER(f.filinome)"),
                      {{":motoid", motoid}});
    }
    if (!ok)
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela filial.\nDetalhes: "), q);
    linhas += linhasDeTexto(q, {"filioid", "filinome"});
    return linhas;
}

QList<QStringList> dados::getGrupoMotorista()
{
    QList<QStringList> linhas;
    linhas.append({QStringLiteral("mogroid"), QStringLiteral("mogrnome")});
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select mogroid, mogrnome from grupoMotorista where mogrexcluido = 0 "
                                    "order by upper(mogrnome)")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "), q);
    linhas += linhasDeTexto(q, {"mogroid", "mogrnome"});
    return linhas;
}

QList<QStringList> dados::getGrupoMotoristaFilioid(uint32_t filioid)
{
    QList<QStringList> linhas;
    linhas.append({QStringLiteral("mogroid"), QStringLiteral("mogrnome")});
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select mogroid, mogrnome from grupoMotorista where mogrclioid = (select filiclioid "
                                 "from filial where filioid = :filioid) and mogrexcluido = 0 order by upper(mogrnome)"),
                  {{":filioid", u32(filioid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "), q);
    linhas += linhasDeTexto(q, {"mogroid", "mogrnome"});
    return linhas;
}

QList<QStringList> dados::getGrupoMotoristaClioid(uint32_t clioid)
{
    QSqlQuery q(db);
    if (!executar(q,
                  QStringLiteral("select mogroid, mogrnome from grupoMotorista where mogrclioid = :mogrclioid "
                                 "and mogrexcluido = 0 order by upper(mogrnome)"),
                  {{":mogrclioid", u32(clioid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "), q);
    return linhasDeTexto(q, {"mogroid", "mogrnome"});
}

uint32_t dados::getClienteGrupoMotorista(uint32_t mogroid, bool* encontrado)
{
    *encontrado = false;
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select mogrclioid from grupoMotorista where mogroid = :mogroid"),
                  {{":mogroid", u32(mogroid)}}))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "), q);
    if (!q.first())
        return 0;
    *encontrado = true;
    return q.value(0).toUInt();
}

// With excluido 0 a deleted group has no name; otherwise its name is marked as deleted.
QString dados::getNomeGrupoMotorista(int mogroid, int excluido)
{
    QSqlQuery q(db);
    const bool ok = excluido == 0
        ? executar(q,
                   QStringLiteral("select mogrnome from grupoMotorista where mogroid = :mogroid and mogrexcluido = 0"),
                   {{":mogroid", mogroid}})
        : executar(q, QStringLiteral("select mogrnome, mogrexcluido from grupoMotorista where mogroid = :mogroid"),
                   {{":mogroid", mogroid}});
    if (!ok)
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela grupoMotorista.\nDetalhes: "), q);
    if (!q.first())
        return QString();
    const QString nomeGrupo = q.value(QStringLiteral("mogrnome")).toString();
    if (excluido != 0 && q.value(QStringLiteral("mogrexcluido")).toInt() != 0)
        return nomeGrupo + tr(" - Grupo Excluído");
    return nomeGrupo;
}

QList<QStringList> dados::cadClientes()
{
    QList<QStringList> linhas;
    linhas.append({tr("Nome"), tr("Telefone"), tr("Endereço")});
    QSqlQuery q(db);
    if (!executar(q, QStringLiteral("select clinome, clitelefone, cliendereco from cliente")))
        DADOS_ERRO_LEITURA(tr("Erro ao obter dados da tabela cliente.\nDetalhes: "), q);
    linhas += linhasDeTexto(q, {"clinome", "clitelefone", "cliendereco"});
    return linhas;
}
