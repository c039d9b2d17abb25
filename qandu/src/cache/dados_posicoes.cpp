// Last positions of the vehicles: the upsert of table veiculo_posicao and its readers.

#include "cache/dados.h"
#include "cache/dados_sql.h"

#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Columns of veiculo_posicao in the order of the upsert (veippais after veipBateria2).
const char* const colunasUpsert[] = {
    "veipveioid", "veipdata", "veipvelocidade", "veipignicao", "veipbloqueio", "veipbateria", "veiplatitude",
    "veiplongitude", "veipestado", "veipmunicipio", "veiprua", "veipbairro", "veipnumero", "veipsatelite",
    "veipmemoria", "veipporenome", "sensor1", "sensor2", "sensor3", "sensor4", "sensor5", "sensor6", "sensor7",
    "sensor8", "sensor9", "sensor10", "sensor11", "sensor12", "atuador1", "atuador2", "atuador3", "atuador4",
    "atuador5", "atuador6", "atuador7", "atuador8", "gps", "veiphodometro", "veiphorimetro", "veiprpm",
    "veiptemperatura1", "veiptemperatura2", "veiptemperatura3", "veippontoreferencia_cod",
    "veippontoreferencia_dist", "veippontoreferencia_graus", "veipmotoristalogin", "veipGps2", "veipBateria2",
    "veippais", "tempDig1", "tempDig2", "tempDig3", "umidDig1", "umidDig2", "umidDig3"};

// Columns of veiculo_posicao in table order.
const char* const colunasPosicao[] = {
    "veipveioid", "veipdata", "veipvelocidade", "veipignicao", "veipbloqueio", "veipbateria", "veiplatitude",
    "veiplongitude", "veippais", "veipestado", "veipmunicipio", "veiprua", "veipbairro", "veipnumero",
    "veipsatelite", "veipmemoria", "veipporenome", "sensor1", "sensor2", "sensor3", "sensor4", "sensor5",
    "sensor6", "sensor7", "sensor8", "sensor9", "sensor10", "sensor11", "sensor12", "atuador1", "atuador2",
    "atuador3", "atuador4", "atuador5", "atuador6", "atuador7", "atuador8", "gps", "veiphodometro",
    "veiphorimetro", "veiprpm", "veiptemperatura1", "veiptemperatura2", "veiptemperatura3",
    "veippontoreferencia_cod", "veippontoreferencia_dist", "veippontoreferencia_graus", "veipmotoristalogin",
    "veipGps2", "veipBateria2", "tempDig1", "tempDig2", "tempDig3", "umidDig1", "umidDig2", "umidDig3"};

constexpr int totalColunas = 56;
static_assert(sizeof(colunasUpsert) / sizeof(colunasUpsert[0]) == totalColunas, "56 columns");
static_assert(sizeof(colunasPosicao) / sizeof(colunasPosicao[0]) == totalColunas, "56 columns");

QString sqlUpsert()
{
    QString colunas;
    QString parametros;
    QString atribuicoes;
    for (int i = 0; i < totalColunas; ++i) {
        const QString nome = QLatin1String(colunasUpsert[i]);
        if (i) {
            colunas += QLatin1String(", ");
            parametros += QLatin1String(", ");
        }
        colunas += nome;
        parametros += QLatin1Char(':') + nome;
        if (i > 0) {
            if (i > 1)
                atribuicoes += QLatin1String(", ");
            atribuicoes += nome + QLatin1String("=:") + nome;
        }
    }
    return QStringLiteral("INSERT INTO veiculo_posicao(") + colunas + QStringLiteral(") VALUES (") + parametros
           + QStringLiteral(") ON CONFLICT(veipveioid) DO UPDATE SET ") + atribuicoes + QStringLiteral(";");
}

// A temperature text of -125 means "no sensor" and is stored as the empty text.
QVariant temperatura(const QString& texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok, 10);
    if (ok && valor == -125)
        return QVariant(QString(QLatin1String("")));
    return QVariant(texto);
}

void vincularPosicao(dadosSql::consulta& q, const dadosVeiculo_posicao& p)
{
    const auto v = [&q](const char* coluna, const QVariant& valor) {
        q.bindValue(QLatin1Char(':') + QLatin1String(coluna), valor);
    };
    const auto u8 = [&v](const char* coluna, uint8_t valor) { v(coluna, static_cast<int>(valor)); };
    const auto s16 = [&v](const char* coluna, uint16_t valor) {
        v(coluna, static_cast<int>(static_cast<int16_t>(valor)));
    };

    v("veipveioid", p.veipveioid);
    v("veipdata", p.veipdata);
    u8("veipvelocidade", p.veipvelocidade);
    u8("veipignicao", p.veipignicao);
    u8("veipbloqueio", p.veipbloqueio);
    u8("veipbateria", p.veipbateria);
    v("veiplatitude", p.veiplatitude);
    v("veiplongitude", p.veiplongitude);
    v("veipestado", p.veipestado);
    v("veipmunicipio", p.veipmunicipio);
    v("veiprua", p.veiprua);
    v("veipbairro", p.veipbairro);
    v("veipnumero", static_cast<int>(p.veipnumero));
    u8("veipsatelite", p.veipsatelite);
    u8("veipmemoria", p.veipmemoria);
    v("veipporenome", p.veipporenome);
    const uint16_t sensores[] = {p.sensor1, p.sensor2, p.sensor3, p.sensor4,  p.sensor5,  p.sensor6,
                                 p.sensor7, p.sensor8, p.sensor9, p.sensor10, p.sensor11, p.sensor12};
    for (int i = 0; i < 12; ++i)
        s16(colunasUpsert[16 + i], sensores[i]);
    const uint16_t atuadores[] = {p.atuador1, p.atuador2, p.atuador3, p.atuador4,
                                  p.atuador5, p.atuador6, p.atuador7, p.atuador8};
    for (int i = 0; i < 8; ++i)
        s16(colunasUpsert[28 + i], atuadores[i]);
    u8("gps", p.gps);
    v("veiphodometro", p.veiphodometro);
    v("veiphorimetro", p.veiphorimetro);
    v("veiprpm", p.veiprpm);
    v("veiptemperatura1", temperatura(p.veiptemperatura1));
    v("veiptemperatura2", temperatura(p.veiptemperatura2));
    v("veiptemperatura3", temperatura(p.veiptemperatura3));
    v("veippontoreferencia_cod", p.veippontoreferencia_cod);
    v("veippontoreferencia_dist", p.veippontoreferencia_dist);
    v("veippontoreferencia_graus", static_cast<int>(p.veippontoreferencia_graus));
    v("veipmotoristalogin", p.veipmotoristalogin);
    v("veipGps2", p.veipGps2);
    v("veipBateria2", p.veipBateria2);
    v("veippais", p.veippais);
    v("tempDig1", p.tempDig1);
    v("tempDig2", p.tempDig2);
    v("tempDig3", p.tempDig3);
    v("umidDig1", p.umidDig1);
    v("umidDig2", p.umidDig2);
    v("umidDig3", p.umidDig3);
}

} // namespace

void dados::insVeiculo_posicao(const dadosVeiculo_posicao& posicao)
{
    dadosSql::consulta q(db);
    q.prepare(sqlUpsert());
    vincularPosicao(q, posicao);
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: "), q.lastError());
}

void dados::insVeiculo_posicoesCargaInicial(const QList<dadosVeiculo_posicao>& posicoes)
{
    if (posicoes.isEmpty())
        return;
    dadosSql::consulta q(db);
    q.prepare(sqlUpsert());
    for (const dadosVeiculo_posicao& posicao : posicoes) {
        vincularPosicao(q, posicao);
        if (!q.exec()) {
            anexarErro(tr("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: "), q.lastError());
            return;
        }
    }
}

dadosVeiculo_posicao dados::getVeiculo_posicao(uint32_t veioid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("SELECT ") + dadosSql::juntar(colunasPosicao, totalColunas)
              + QStringLiteral(" FROM veiculo_posicao WHERE veipveioid = :veioid"));
    q.bindValue(QStringLiteral(":veioid"), veioid);
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return dadosVeiculo_posicao();
    }
    if (!q.first())
        return dadosVeiculo_posicao();

    const dadosSql::linha l(q);
    const auto u8 = [&l](const char* c) { return static_cast<uint8_t>(l.u32(c)); };
    const auto u16 = [&l](const char* c) { return static_cast<uint16_t>(l.u32(c)); };
    const auto s16 = [&l](const char* c) { return static_cast<uint16_t>(l.i32(c)); };
    return dadosVeiculo_posicao(
        veioid, l.txt("veipdata"), u8("veipvelocidade"), u8("veipignicao"), u8("veipbloqueio"), u8("veipbateria"),
        l.dbl("veiplatitude"), l.dbl("veiplongitude"), l.txt("veippais"), l.txt("veipestado"),
        l.txt("veipmunicipio"), l.txt("veiprua"), l.txt("veipbairro"), u16("veipnumero"), u8("veipsatelite"),
        u8("veipmemoria"), l.txt("veipporenome"), s16("sensor1"), s16("sensor2"), s16("sensor3"), s16("sensor4"),
        s16("sensor5"), s16("sensor6"), s16("sensor7"), s16("sensor8"), s16("sensor9"), s16("sensor10"),
        s16("sensor11"), s16("sensor12"), s16("atuador1"), s16("atuador2"), s16("atuador3"), s16("atuador4"),
        s16("atuador5"), s16("atuador6"), s16("atuador7"), s16("atuador8"), static_cast<uint8_t>(l.i32("gps")),
        l.txt("veiphodometro"), static_cast<uint32_t>(l.i32("veiphorimetro")), l.txt("veiprpm"),
        l.txt("veiptemperatura1"), l.txt("veiptemperatura2"), l.txt("veiptemperatura3"),
        l.i32("veippontoreferencia_cod"), l.u32("veippontoreferencia_dist"), u16("veippontoreferencia_graus"),
        l.u32("veipmotoristalogin"), l.txt("veipGps2"), l.txt("veipBateria2"), l.dbl("tempDig1"),
        l.dbl("tempDig2"), l.dbl("tempDig3"), l.dbl("umidDig1"), l.dbl("umidDig2"), l.dbl("umidDig3"));
}

QList<QStringList> dados::getVeiculosProximos()
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select veiplaca, veiplatitude, veiplongitude from veiculo,veiculo_posicao "
                             "where veioid = veipveioid "));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}

// The ids come as decimal numbers separated by commas; each one becomes a bound value.
QList<QStringList> dados::getVeiculosPanicoTeste(const QString& veiculos)
{
    const QString mensagem = tr("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: ");
    QVariantList ids;
    const QStringList partes = veiculos.split(QLatin1Char(','));
    for (const QString& parte : partes) {
        const QString id = parte.trimmed();
        if (id.isEmpty())
            continue;
        bool ok = false;
        const qulonglong valor = id.toULongLong(&ok, 10);
        if (!ok || valor > 0xFFFFFFFFull) {
            erro += mensagem + tr("identificador de veículo inválido: %1").arg(id);
            SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
            return {};
        }
        ids.append(static_cast<uint32_t>(valor));
    }
    if (ids.isEmpty())
        return {};

    QString marcadores;
    for (int i = 0; i < ids.size(); ++i)
        marcadores += QLatin1String(i ? ", ?" : "?");

    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select clinome, veiplaca, veipdata, veipvelocidade, veipignicao, veipestado, "
                             "veipmunicipio, veiprua from veiculo_posicao    join veiculo on(veipveioid = veioid)"
                             "   join cliente on(veiclioid = clioid)where veioid in (")
              + marcadores + QStringLiteral(") order by veiplaca"));
    for (int i = 0; i < ids.size(); ++i)
        q.addBindValue(ids.at(i));
    if (!q.exec()) {
        anexarErro(mensagem, q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}
