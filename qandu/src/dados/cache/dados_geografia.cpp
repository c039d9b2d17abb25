// Geography: routes, polygon areas, reference points, point-group layouts, Ymr audio
// messages and embedded points, Ymr and circular areas; their writers and readers.

#include "cache/dados.h"
#include "cache/dados_sql.h"

#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

// ---------------------------------------------------------------- routes and polygon areas

void dados::insRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio, uint16_t rotquantveiculos,
                    uint16_t rotquantpontos, const QString& rotlogin)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("insert into rota (rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, "
                             "rotlogin) values (:rotoid, :rotnome, :rotraio, :rotquantveiculos, :rotquantpontos, "
                             ":rotlogin)"));
    q.bindValue(QStringLiteral(":rotoid"), rotoid);
    q.bindValue(QStringLiteral(":rotnome"), dadosSql::texto(rotnome));
    q.bindValue(QStringLiteral(":rotraio"), rotraio);
    q.bindValue(QStringLiteral(":rotquantveiculos"), static_cast<int>(rotquantveiculos));
    q.bindValue(QStringLiteral(":rotquantpontos"), static_cast<int>(rotquantpontos));
    q.bindValue(QStringLiteral(":rotlogin"), dadosSql::texto(rotlogin));
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela rota.\nDetalhes: "), q.lastError());
}

void dados::insPontoRota(uint16_t ponindice, const QString& ponnome, uint32_t ponraio, double ponlatitude,
                         double ponlongitude)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("insert into pontos_rota (ponindice, ponnome, ponraio, ponlatitude, ponlongitude) "
                             "values (:ponindice, :ponnome, :ponraio, :ponlatitude, :ponlongitude)"));
    q.bindValue(QStringLiteral(":ponindice"), static_cast<int>(ponindice));
    q.bindValue(QStringLiteral(":ponnome"), dadosSql::texto(ponnome));
    q.bindValue(QStringLiteral(":ponraio"), ponraio);
    q.bindValue(QStringLiteral(":ponlatitude"), ponlatitude);
    q.bindValue(QStringLiteral(":ponlongitude"), ponlongitude);
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela pontos_rota.\nDetalhes: "), q.lastError());
}

void dados::insPontosRota(const QVector<qint64>& indices, const QVector<ponto>& pontos)
{
    const int n = std::min(indices.size(), pontos.size());
    if (n == 0)
        return;
    dadosPreparada q;
    if (!q.preparar(db, QStringLiteral("insert into pontos_rota (ponindice, ponnome, ponraio, ponlatitude, "
                                       "ponlongitude) values (?, ?, ?, ?, ?)"))) {
        anexarErro(tr("Erro ao inserir dados na tabela pontos_rota.\nDetalhes: "), q.erro());
        return;
    }
    for (int i = 0; i < n; ++i) {
        const ponto& p = pontos.at(i);
        q.inteiro(1, indices.at(i));
        q.textoNaoNulo(2, p.descricao);
        q.inteiro(3, p.raio);
        q.real(4, p.y);
        q.real(5, p.x);
        if (!q.executar()) {
            anexarErro(tr("Erro ao inserir dados na tabela pontos_rota.\nDetalhes: "), q.erro());
            return;
        }
    }
}

void dados::insArea(uint32_t areoid, const QString& arenome, uint16_t arequantpontos, const QString& arelogin,
                    const QString& aredt_alteracao, uint8_t areregra, uint32_t areclasse)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("insert into area (areoid, arenome, arequantpontos, arelogin, aredt_alteracao, "
                             "areregra, areclasse ) values (:areoid, :arenome, :arequantpontos, :arelogin, "
                             ":aredt_alteracao, :areregra, :areclasse)"));
    q.bindValue(QStringLiteral(":areoid"), areoid);
    q.bindValue(QStringLiteral(":arenome"), dadosSql::texto(arenome));
    q.bindValue(QStringLiteral(":arequantpontos"), static_cast<int>(arequantpontos));
    q.bindValue(QStringLiteral(":arelogin"), dadosSql::texto(arelogin));
    q.bindValue(QStringLiteral(":aredt_alteracao"), dadosSql::texto(aredt_alteracao));
    q.bindValue(QStringLiteral(":areregra"), static_cast<int>(areregra));
    q.bindValue(QStringLiteral(":areclasse"), areclasse);
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela area.\nDetalhes: "), q.lastError());
}

void dados::insPontoArea(uint16_t ponindice, double ponlatitude, double ponlongitude)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("insert into pontos_area (ponindice, ponlatitude, ponlongitude) values "
                             "(:ponindice, :ponlatitude, :ponlongitude)"));
    q.bindValue(QStringLiteral(":ponindice"), static_cast<int>(ponindice));
    q.bindValue(QStringLiteral(":ponlatitude"), ponlatitude);
    q.bindValue(QStringLiteral(":ponlongitude"), ponlongitude);
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela pontos_area.\nDetalhes: "), q.lastError());
}

void dados::remRota(uint32_t rotoid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("delete from rota where rotoid = :rotoid"));
    q.bindValue(QStringLiteral(":rotoid"), rotoid);
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir a rota.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::atuRota(uint32_t rotoid, const QString& rotnome, uint32_t rotraio, uint16_t rotquantpontos)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("update rota set rotnome = :rotnome, rotraio = :rotraio, rotquantpontos = :rotquantpontos "
                             "where rotoid = :rotoid"));
    q.bindValue(QStringLiteral(":rotnome"), dadosSql::texto(rotnome));
    q.bindValue(QStringLiteral(":rotraio"), rotraio);
    q.bindValue(QStringLiteral(":rotquantpontos"), static_cast<int>(rotquantpontos));
    q.bindValue(QStringLiteral(":rotoid"), rotoid);
    if (!q.exec()) {
        anexarErro(tr("Erro ao atualizar dados na tabela rota.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remArea(uint32_t areoid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("delete from area where areoid = :areoid"));
    q.bindValue(QStringLiteral(":areoid"), areoid);
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir a area.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparRotas()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from rota"))) {
        anexarErro(tr("Erro ao limpar a tabela rota.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparPontosRota()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from pontos_rota"))) {
        anexarErro(tr("Erro ao limpar a tabela pontos_rota.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparAreas()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from area"))) {
        anexarErro(tr("Erro ao limpar a tabela area.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparPontosArea()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from pontos_area"))) {
        anexarErro(tr("Erro ao limpar a tabela pontos_area.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// ---------------------------------------------------------------- reference points

void dados::insPontoReferencia(const dadosPontoReferencia& ponto)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela ponto_referencia.\nDetalhes: ");
    if (!preparar(insPontoReferenciaPreparada,
                  QStringLiteral("INSERT INTO ponto_referencia (poreoid, poreid_embarcado, porenome, poredescricao, "
                                 "porelatitude1, porelongitude1, porelatitude2, porelongitude2, poreacao, "
                                 "poreembarcado, porelogin, porejafoiembarcado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?)"),
                  mensagem))
        return;
    dadosPreparada& q = insPontoReferenciaPreparada;
    q.inteiro(1, ponto.poreoid);
    q.inteiro(2, ponto.poreid_embarcado);
    q.texto(3, ponto.porenome);
    q.texto(4, ponto.poredescricao);
    q.real(5, ponto.porelatitude1);
    q.real(6, ponto.porelongitude1);
    q.real(7, ponto.porelatitude2);
    q.real(8, ponto.porelongitude2);
    q.texto(9, ponto.poreacao);
    q.inteiro(10, ponto.poreembarcado);
    q.texto(11, ponto.porelogin);
    q.inteiro(12, ponto.porejafoiembarcado);
    if (!q.executar())
        anexarErro(mensagem, q.erro());
}

void dados::remPontoReferencia(uint32_t poreoid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("DELETE FROM ponto_referencia WHERE poreoid == :poreoid"));
    q.bindValue(QStringLiteral(":poreoid"), poreoid);
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir a ponto_referencia.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparPontosReferencia()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("DELETE FROM ponto_referencia"))) {
        anexarErro(tr("Erro ao limpar a tabela ponto_referencia.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// One row per position of the id list; a position without a name gets the empty name.
// Every insert is checked: a failure is reported even when later inserts succeed.
void dados::insLayoutGrupoPonto(const QList<uint32_t>& lgpoid, const QStringList& lgpnome)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("insert into layout_grupo_ponto(lgpoid, lgpnome) values(:lgpoid, :lgpnome)"));
    bool falhou = false;
    for (int i = 0; i < lgpoid.size(); ++i) {
        q.bindValue(QStringLiteral(":lgpoid"), lgpoid.at(i));
        q.bindValue(QStringLiteral(":lgpnome"), dadosSql::texto(i < lgpnome.size() ? lgpnome.at(i) : QString()));
        if (!q.exec() && !falhou) {
            falhou = true;
            anexarErro(tr("Erro ao inserir dados na tabela layout_grupo_ponto.\nDetalhes: "), q.lastError());
        }
    }
}

void dados::limparLayoutGrupoPonto()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from layout_grupo_ponto"))) {
        anexarErro(tr("Erro ao limpar a tabela layout_grupo_ponto.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::insAudioYmr(uint16_t mesgoid, const QString& mesgnome)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("insert into audioYmr (mesgoid, mesgnome) values (:mesgoid, :mesgnome)"));
    q.bindValue(QStringLiteral(":mesgoid"), static_cast<int>(mesgoid));
    q.bindValue(QStringLiteral(":mesgnome"), dadosSql::texto(mesgnome));
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela audioYmr.\nDetalhes: "), q.lastError());
}

void dados::limparAudioYmr()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from audioYmr"))) {
        anexarErro(tr("Erro ao limpar a tabela audioYmr.\nDetalhes: "), q.lastError());
        SDEBUG(4, "erro = %s", SDEBUG_TXT(erro));
    }
}

void dados::insPontoReferenciaEmbarcadoYmr(uint16_t lgpdporeoid, const QString& porenome)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("insert into pontosReferenciaEmbarcadosYmr (lgpdporeoid, porenome) values "
                             "(:lgpdporeoid, :porenome)"));
    q.bindValue(QStringLiteral(":lgpdporeoid"), static_cast<int>(lgpdporeoid));
    q.bindValue(QStringLiteral(":porenome"), dadosSql::texto(porenome));
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela pontosReferenciaEmbarcadosYmr.\nDetalhes: "), q.lastError());
}

void dados::limparPontosReferenciaEmbarcadosYmr()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from pontosReferenciaEmbarcadosYmr"))) {
        anexarErro(tr("Erro ao limpar a tabela pontosReferenciaEmbarcadosYmr.\nDetalhes: "), q.lastError());
        SDEBUG(4, "erro = %s", SDEBUG_TXT(erro));
    }
}

// ---------------------------------------------------------------- Ymr and circular areas

void dados::insAreaYmr(const dadosAreaYmr& area)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral(
        "insert into area_ymr (areymroid, areymrnome, areymrdescricao, areymrlatitude1, areymrlongitude1, "
        "areymrlatitude2, areymrlongitude2, areymrlogin, areymrdt_alteracao, areymrregra, areymrclasse) values "
        "(:areymroid, :areymrnome, :areymrdescricao, :areymrlatitude1, :areymrlongitude1, :areymrlatitude2, "
        ":areymrlongitude2, :areymrlogin, :areymrdt_alteracao, :areymrregra, :areymrclasse)"));
    q.bindValue(QStringLiteral(":areymroid"), area.areymroid);
    q.bindValue(QStringLiteral(":areymrnome"), area.areymrnome);
    q.bindValue(QStringLiteral(":areymrdescricao"), area.areymrdescricao);
    q.bindValue(QStringLiteral(":areymrlatitude1"), area.areymrlatitude1);
    q.bindValue(QStringLiteral(":areymrlongitude1"), area.areymrlongitude1);
    q.bindValue(QStringLiteral(":areymrlatitude2"), area.areymrlatitude2);
    q.bindValue(QStringLiteral(":areymrlongitude2"), area.areymrlongitude2);
    q.bindValue(QStringLiteral(":areymrlogin"), area.areymrlogin);
    q.bindValue(QStringLiteral(":areymrdt_alteracao"), area.areymrdt_alteracao);
    q.bindValue(QStringLiteral(":areymrregra"), area.areymrregra != 0);
    q.bindValue(QStringLiteral(":areymrclasse"), area.areymrclasse);
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela area_ymr.\nDetalhes: "), q.lastError());
}

void dados::insAreaCircular(const dadosAreaCircular& area)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("insert into area_circular (id_area, nome, descricao, latitude, longitude,  raio, "
                             "login, data_alteracao, regra, classe ) values (:id_area, :nome, :descricao, "
                             ":latitude, :longitude,  :raio, :login, :data, :regra , :classe)"));
    q.bindValue(QStringLiteral(":id_area"), area.id_area);
    q.bindValue(QStringLiteral(":nome"), area.nome);
    q.bindValue(QStringLiteral(":descricao"), area.descricao);
    q.bindValue(QStringLiteral(":latitude"), area.latitude);
    q.bindValue(QStringLiteral(":longitude"), area.longitude);
    q.bindValue(QStringLiteral(":raio"), area.raio);
    q.bindValue(QStringLiteral(":login"), area.login);
    q.bindValue(QStringLiteral(":data"), area.data_alteracao);
    q.bindValue(QStringLiteral(":regra"), area.regra);
    q.bindValue(QStringLiteral(":classe"), area.classe);
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela circular.\nDetalhes: "), q.lastError());
}

void dados::remAreaYmr(uint32_t areymroid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("delete from area_ymr where areymroid = :areymroid"));
    q.bindValue(QStringLiteral(":areymroid"), areymroid);
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir a area_ymr.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparAreasYmr()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from area_ymr"))) {
        anexarErro(tr("Erro ao limpar a tabela area_ymr.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::limparAreasCircular()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from area_circular"))) {
        anexarErro(tr("Erro ao limpar a tabela area_circular.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

// ---------------------------------------------------------------- readers

QList<QStringList> dados::getRotas()
{
    const QStringList colunas{QStringLiteral("rotoid"),           QStringLiteral("rotnome"),
                              QStringLiteral("rotraio"),          QStringLiteral("rotquantveiculos"),
                              QStringLiteral("rotquantpontos"),   QStringLiteral("rotlogin")};
    QList<QStringList> lista{colunas};
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin "
                             "from rota order by upper(rotnome)"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela rota.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    lista += dadosSql::linhasTexto(q);
    return lista;
}

// Route points, highest index first; coordinates with 102 decimals.
QList<QStringList> dados::getPontosRota()
{
    QList<QStringList> lista;
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select ponindice, ponnome, ponraio, ponlatitude, ponlongitude from  pontos_rota "
                             "order by ponindice desc"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela pontos_rota.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    const dadosSql::linha l(q);
    while (q.next())
        lista.append(QStringList{l.txt("ponindice"), l.txt("ponnome"), l.txt("ponraio"),
                                 dadosSql::coordenada(l.dbl("ponlatitude")),
                                 dadosSql::coordenada(l.dbl("ponlongitude"))});
    return lista;
}

QList<QStringList> dados::getAreas()
{
    const QStringList colunas{QStringLiteral("areoid"),          QStringLiteral("arenome"),
                              QStringLiteral("arequantpontos"),  QStringLiteral("arelogin"),
                              QStringLiteral("aredt_alteracao"), QStringLiteral("areregra"),
                              QStringLiteral("areclasse")};
    QList<QStringList> lista{colunas};
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra, "
                             "areclasse from area order by upper(arenome) "));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela area.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    lista += dadosSql::linhasTexto(q);
    return lista;
}

// Area vertices, lowest index first; coordinates with 102 decimals.
QList<QStringList> dados::getPontosArea()
{
    QList<QStringList> lista;
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select ponindice, ponlatitude, ponlongitude from pontos_area order by ponindice"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela pontos_area.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    const dadosSql::linha l(q);
    while (q.next())
        lista.append(QStringList{l.txt("ponindice"), dadosSql::coordenada(l.dbl("ponlatitude")),
                                 dadosSql::coordenada(l.dbl("ponlongitude"))});
    return lista;
}

namespace {

const char* const colunasPontoReferencia[] = {
    "poreoid",        "poreid_embarcado", "porenome", "poredescricao", "porelatitude1", "porelongitude1",
    "porelatitude2",  "porelongitude2",   "poreacao", "poreembarcado", "porelogin",     "porejafoiembarcado"};

} // namespace

QList<QStringList> dados::getPontosReferenciaEmb()
{
    QStringList colunas;
    for (const char* coluna : colunasPontoReferencia)
        colunas.append(QLatin1String(coluna));
    QList<QStringList> lista{colunas};
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("SELECT ") + dadosSql::juntar(colunasPontoReferencia, 12)
              + QStringLiteral(" FROM ponto_referencia WHERE poreembarcado = 1 ORDER BY poreoid"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela ponto_referencia.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    lista += dadosSql::linhasTexto(q);
    return lista;
}

QList<QStringList> dados::getLayoutGrupoPonto()
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select lgpoid, lgpnome from layout_grupo_ponto"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela layout_grupo_ponto.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}

// Every point (or the embarked ones only) by name, byte order; at most 600 when limited.
QList<dadosPontoReferencia> dados::getPontosReferencia(bool somenteEmbarcados, bool limitar)
{
    QList<dadosPontoReferencia> lista;
    QString sql = QStringLiteral("SELECT ") + dadosSql::juntar(colunasPontoReferencia, 12)
                  + QStringLiteral(" FROM ponto_referencia ");
    sql += somenteEmbarcados ? QStringLiteral(" WHERE poreembarcado == 1 ") : QStringLiteral(" ");
    sql += QStringLiteral(" ORDER BY porenome ");
    if (limitar)
        sql += QStringLiteral(" LIMIT ") + QString::number(600);

    // Stepped on the connection's own handle, the columns in the order of colunasPontoReferencia.
    dadosPreparada q;
    if (q.preparar(db, sql)) {
        const auto txt = [&q](int c) { return q.valor(c).toString(); };
        const auto u32 = [&q](int c) { return q.valor(c).toUInt(); };
        const auto dbl = [&q](int c) { return q.valor(c).toDouble(); };
        while (q.proximaLinha())
            lista.append(dadosPontoReferencia(u32(0), u32(1), txt(2), txt(3), dbl(4), dbl(5), dbl(6), dbl(7), txt(8),
                                              static_cast<uint8_t>(u32(9)), txt(10),
                                              static_cast<uint32_t>(q.valor(11).toInt())));
    }
    if (q.erro().isValid()) {
        lista.clear();
        anexarErro(tr("Erro ao obter dados da tabela ponto_referencia.\nDetalhes: "), q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
    return lista;
}

QMap<uint32_t, QString> dados::getNomesPontosReferencia()
{
    QMap<uint32_t, QString> nomes;
    dadosSql::consulta q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT poreoid, porenome FROM ponto_referencia"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela ponto_referencia.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return nomes;
    }
    const dadosSql::linha l(q);
    while (q.next())
        nomes.insert(l.u32("poreoid"), l.txt("porenome"));
    return nomes;
}
