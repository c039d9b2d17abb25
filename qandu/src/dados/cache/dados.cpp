#include "cache/dados.h"
#include "cache/dados_resumoocorrencias.h"

#include "core/sdebug.h"

#include <QByteArray>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

#include <sqlite3.h>

#include <iterator>

dados::dados(QObject* parent)
    : QObject(parent),
      nome(QStringLiteral("dados")),
      nomeBanco(QStringLiteral(":memory:")),
      resumoOcorrencias(new dadosResumoOcorrencias)
{
    SDEBUG(4, " %s\n", "> Criando objeto");

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        erro += tr("O driver sqlite não está disponível.\nDetalhes: ") + db.lastError().text();
        return;
    }

    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeBanco);
    db.setDatabaseName(nomeBanco);

    if (!db.isOpen() && !db.open()) {
        erro += tr("Erro ao tentar abrir a base em memória.\nDetalhes: ") + db.lastError().text();
        return;
    }

    QString versao;
    QSqlQuery qVersao(QStringLiteral("SELECT sqlite_version()"), db);
    if (qVersao.next())
        versao = qVersao.value(0).toString();
    SDEBUG(4, " %s - %s\n", "> Versao SQLITE", SDEBUG_TXT(versao));

    const QString pragmas[] = {QStringLiteral("PRAGMA page_size = 32768"),
                               QStringLiteral("PRAGMA synchronous = OFF")};
    for (const QString& pragma : pragmas) {
        db.exec(pragma);
        if (db.lastError().isValid()) {
            anexarErro(tr("Erro\nDetalhes: "), db.lastError());
            SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        }
    }

    criarTabelas();
    popularTabelas();
    iniciarResumoOcorrencias();
}

dados::~dados()
{
    SDEBUG(4, " %s\n", "> Destruindo objeto");
    encerrarResumoOcorrencias();
}

QString dados::getErro()
{
    QString texto = erro;
    erro.clear();
    return texto;
}

QString dados::getNomeBanco()
{
    return nomeBanco;
}

QSqlDatabase dados::getDb() const
{
    // Whoever holds the handle may write to cliente and ocorrencia.
    clientesConhecidos = false;
    resumoOcorrencias->invalidar();
    videosConhecidos = false;
    listaMotoristasConhecida = false;
    return db;
}

const QStringList& dados::tabelasCache()
{
    static const QStringList lista = {
        QStringLiteral("timezone"),
        QStringLiteral("cliente"),
        QStringLiteral("veiculo"),
        QStringLiteral("veiculo_posicao"),
        QStringLiteral("atuador"),
        QStringLiteral("relatorio_posicoes"),
        QStringLiteral("evento"),
        QStringLiteral("evento_veiculo"),
        QStringLiteral("rota"),
        QStringLiteral("pontos_rota"),
        QStringLiteral("area"),
        QStringLiteral("pontos_area"),
        QStringLiteral("ocorrencia"),
        QStringLiteral("ponto_referencia"),
        QStringLiteral("login"),
        QStringLiteral("login_veiculo"),
        QStringLiteral("mensagem_teclado"),
        QStringLiteral("relatorio"),
        QStringLiteral("grupo_comando"),
        QStringLiteral("acao_embarcada"),
        QStringLiteral("macro_teclado_kx71"),
        QStringLiteral("detalhe_macro_teclado_kx71"),
        QStringLiteral("layout_teclado_kx71"),
        QStringLiteral("layout_macro_kx71"),
        QStringLiteral("macro_teclado_kx71_atual"),
        QStringLiteral("tipo_macro_tempo_direcao"),
        QStringLiteral("layout_acao_embarcada_qb900"),
        QStringLiteral("layout_acao_qb900"),
        QStringLiteral("acao_embarcada_qb900"),
        QStringLiteral("motorista"),
        QStringLiteral("area_ymr"),
        QStringLiteral("layout_grupo_ponto"),
        QStringLiteral("filial"),
        QStringLiteral("grupoMotorista"),
        QStringLiteral("audioYmr"),
        QStringLiteral("pontosReferenciaEmbarcadosYmr"),
        QStringLiteral("veiculo_gerenciadora"),
        QStringLiteral("sequenciamento_macros"),
        QStringLiteral("macros_Wrp8"),
        QStringLiteral("macros_detalhe_Wrp8"),
        QStringLiteral("feriado_grupo"),
        QStringLiteral("feriado"),
        QStringLiteral("area_circular"),
        QStringLiteral("idioma"),
        QStringLiteral("justificativa"),
    };
    return lista;
}

void dados::anexarErro(const QString& mensagem, const QSqlError& erroSql)
{
    erro += mensagem + erroSql.text();
}

bool dados::preparar(dadosPreparada& st, const QString& sql, const QString& mensagem)
{
    if (st.pronta())
        return true;
    if (st.preparar(db, sql))
        return true;
    anexarErro(mensagem, st.erro());
    return false;
}

bool dados::tabelaExiste(const QString& tabela) const
{
    return db.tables(QSql::AllTables).contains(tabela, Qt::CaseSensitive);
}

// ---------------------------------------------------------------- fixed content

void dados::popularTabelas()
{
    SDEBUG(4, " %s\n", "popularTabelas");
    insTimezonesSuportados();
}

void dados::insTimezonesSuportados()
{
    SDEBUG(4, " %s\n", "insTimezonesSuportados");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO timezone(tznome) VALUES (:tz)"));

    QVariantList nomes;
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    nomes.reserve(ids.size());
    for (const QByteArray& id : ids)
        nomes.append(QString::fromUtf8(id));

    q.bindValue(QStringLiteral(":tz"), nomes);
    if (!q.execBatch()) {
        SDEBUG(4, " %s %s\n", "insTimezonesSuportados", SDEBUG_TXT(q.lastError().text()));
        erro += tr("Erro ao popular tabela timezone");
    }
}

// ---------------------------------------------------------------- transactions

void dados::openSqliteTransaction()
{
    if (db.transaction())
        SDEBUG(4, "%s\n", "transacao iniciada");
    else
        SDEBUG(4, "%s\n", SDEBUG_TXT(db.lastError().text()));
}

// Transaction of a bulk load that runs alone. SQLite refuses BEGIN inside an open
// transaction: the caller's one is kept then.
bool dados::abrirTransacaoPropria()
{
    if (!db.isOpen() || !db.transaction())
        return false;
    SDEBUG(4, "%s\n", "transacao iniciada");
    return true;
}

bool dados::transacaoAberta() const
{
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* h = *static_cast<sqlite3* const*>(handle.constData());
    return h && sqlite3_get_autocommit(h) == 0;
}

// A commit that fails is rolled back and reported: the rows of the bulk load are gone.
void dados::commitSqliteTransaction()
{
    if (db.commit()) {
        SDEBUG(4, "%s\n", "transacao finalizada");
        return;
    }
    const QSqlError erroCommit = db.lastError();
    anexarErro(tr("Erro ao finalizar a transação na base local. Os dados não foram gravados.\nDetalhes: "),
               erroCommit);
    SDEBUG(4, "%s\n", SDEBUG_TXT(erroCommit.text()));
    clientesConhecidos = false;
    listaMotoristasConhecida = false;
    falhaListaMotoristas = true;
    if (!db.rollback())
        SDEBUG(4, "%s\n", SDEBUG_TXT(db.lastError().text()));
}

void dados::clientesVazios()
{
    clientesGravados.clear();
    clientesConhecidos = true;
}

// ---------------------------------------------------------------- indexes

namespace {
const char* const INDICES[] = {
    "CREATE INDEX idx_atuador_atuoid ON atuador(atuoid);",
    "CREATE INDEX idx_atuador_atutipo ON atuador(atutipo);",
    "CREATE INDEX idx_atuador_atutpequipamento ON atuador(atutpequipamento);",
    "CREATE INDEX idx_ocorrencia_ocooid ON ocorrencia(ocooid);",
    "CREATE INDEX idx_ocorrencia_ocoeventoconf ON ocorrencia(ocoeventoconf COLLATE NOCASE);",
    "CREATE INDEX idx_ocorrencia_ocoveioid ON ocorrencia(ocoveioid);",
    "CREATE INDEX idx_ocorrencia_ocodt_ocorrencia ON ocorrencia(ocodt_ocorrencia);",
    "CREATE INDEX idx_pontoref_poreoid ON ponto_referencia(poreoid);",
    "CREATE INDEX idx_pontoref_porenome ON ponto_referencia(porenome COLLATE NOCASE);",
    "CREATE INDEX idx_veioculo_posicao_veipveioid ON veiculo_posicao(veipveioid);",
    "CREATE INDEX idx_veiculo_veioid ON veiculo(veioid);",
    "CREATE INDEX idx_veiculo_clioid ON veiculo(veiclioid);",
};
} // namespace

int dados::quantidadeIndices()
{
    return int(std::size(INDICES));
}

void dados::criarIndices()
{
    // Each statement is tested on its own: one failing index does not hide behind a later success.
    for (int i = 0; i < quantidadeIndices(); ++i)
        criarIndice(i);
}

void dados::criarIndice(int i)
{
    if (i < 0 || i >= quantidadeIndices())
        return;
    db.exec(QString::fromLatin1(INDICES[i]));
    if (db.lastError().isValid())
        anexarErro(tr("Erro ao criar indices na base local.\nDetalhes: "), db.lastError());
}

// ---------------------------------------------------------------- clears by name

void dados::limparTabela(QString tabela)
{
    const QString mensagem = tr("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela);
    if (!tabelasCache().contains(tabela)) {
        erro += mensagem + tr("a tabela não pertence à base local.");
        SDEBUG(4, "erro = %s", SDEBUG_TXT(erro));
        return;
    }
    if (tabela == QLatin1String("ocorrencia"))
        resumoOcorrencias->invalidar();
    else if (tabela == QLatin1String("motorista"))
        listaMotoristasConhecida = false;
    db.exec(QStringLiteral("delete from ") + tabela);
    if (db.lastError().isValid()) {
        anexarErro(mensagem, db.lastError());
        SDEBUG(4, "erro = %s", SDEBUG_TXT(erro));
    } else if (tabela == QLatin1String("cliente")) {
        clientesVazios();
    }
}

void dados::apagarTabela(QString tabela)
{
    const QString mensagem = tr("Erro ao limpar a tabela %1.\nDetalhes: ").arg(tabela);
    if (!tabelasCache().contains(tabela)) {
        erro += mensagem + tr("a tabela não pertence à base local.");
        return;
    }
    if (tabela == QLatin1String("ocorrencia"))
        resumoOcorrencias->invalidar();
    else if (tabela == QLatin1String("motorista"))
        listaMotoristasConhecida = false;
    QSqlQuery q(db);
    // A statement that cannot be prepared keeps the preparation's error.
    if (!q.prepare(QStringLiteral("delete from ") + tabela) || !q.exec())
        anexarErro(mensagem, q.lastError());
    else if (tabela == QLatin1String("cliente"))
        clientesVazios();
}

void dados::excluirTabelas()
{
    static const char* const nomes[] = {"cliente", "veiculo", "veiculo_posicao", "atuador",
                                        "relatorio_posicoes"};
    for (const char* tabela : nomes) {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("drop table ") + QString::fromLatin1(tabela)) || !q.exec())
            anexarErro(tr("Erro ao excluir a tabela %1.\nDetalhes: ").arg(QString::fromLatin1(tabela)),
                       q.lastError());
        else if (qstrcmp(tabela, "cliente") == 0)
            clientesVazios();
    }
}
