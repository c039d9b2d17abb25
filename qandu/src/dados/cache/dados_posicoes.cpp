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

const QString& sqlUpsert()
{
    static const QString sql = [] {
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
    }();
    return sql;
}

// A temperature text of -125 means "no sensor" and is stored as the empty text.
QString temperatura(const QString& texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok, 10);
    if (ok && valor == -125)
        return QString(QLatin1String(""));
    return texto;
}

// Values bound by position, in the order of colunasUpsert.
void vincularPosicao(dadosPreparada& q, const dadosVeiculo_posicao& p)
{
    int i = 0;
    const auto n = [&q, &i](qint64 valor) { q.inteiro(++i, valor); };
    const auto s16 = [&n](uint16_t valor) { n(static_cast<int16_t>(valor)); };
    const auto txt = [&q, &i](const QString& valor) { q.texto(++i, valor); };
    const auto real = [&q, &i](double valor) { q.real(++i, valor); };

    n(p.veipveioid);
    txt(p.veipdata);
    for (uint8_t v : {p.veipvelocidade, p.veipignicao, p.veipbloqueio, p.veipbateria})
        n(v);
    real(p.veiplatitude);
    real(p.veiplongitude);
    for (const QString* t : {&p.veipestado, &p.veipmunicipio, &p.veiprua, &p.veipbairro})
        txt(*t);
    n(p.veipnumero);
    n(p.veipsatelite);
    n(p.veipmemoria);
    txt(p.veipporenome);
    for (uint16_t v : {p.sensor1, p.sensor2, p.sensor3, p.sensor4, p.sensor5, p.sensor6, p.sensor7, p.sensor8,
                       p.sensor9, p.sensor10, p.sensor11, p.sensor12, p.atuador1, p.atuador2, p.atuador3,
                       p.atuador4, p.atuador5, p.atuador6, p.atuador7, p.atuador8})
        s16(v);
    n(p.gps);
    txt(p.veiphodometro);
    n(p.veiphorimetro);
    txt(p.veiprpm);
    txt(temperatura(p.veiptemperatura1));
    txt(temperatura(p.veiptemperatura2));
    txt(temperatura(p.veiptemperatura3));
    n(p.veippontoreferencia_cod);
    n(p.veippontoreferencia_dist);
    n(p.veippontoreferencia_graus);
    n(p.veipmotoristalogin);
    txt(p.veipGps2);
    txt(p.veipBateria2);
    txt(p.veippais);
    for (double v : {p.tempDig1, p.tempDig2, p.tempDig3, p.umidDig1, p.umidDig2, p.umidDig3})
        real(v);
}

} // namespace

void dados::insVeiculo_posicao(const dadosVeiculo_posicao& posicao)
{
    // Run per live event: the message is translated only when it is shown.
    static const char* const mensagem =
        QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: ");
    if (!insPosicaoPreparada.pronta() && !preparar(insPosicaoPreparada, sqlUpsert(), tr(mensagem)))
        return;
    vincularPosicao(insPosicaoPreparada, posicao);
    if (!insPosicaoPreparada.executar())
        anexarErro(tr(mensagem), insPosicaoPreparada.erro());
}

dadosVeiculo_posicao dados::posicaoGravada(dadosVeiculo_posicao posicao)
{
    posicao.veiptemperatura1 = temperatura(posicao.veiptemperatura1);
    posicao.veiptemperatura2 = temperatura(posicao.veiptemperatura2);
    posicao.veiptemperatura3 = temperatura(posicao.veiptemperatura3);
    return posicao;
}

void dados::insVeiculo_posicoesCargaInicial(const QList<dadosVeiculo_posicao>& posicoes)
{
    if (posicoes.isEmpty())
        return;
    const QString mensagem = tr("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: ");
    if (!preparar(insPosicaoPreparada, sqlUpsert(), mensagem))
        return;
    for (const dadosVeiculo_posicao& posicao : posicoes) {
        vincularPosicao(insPosicaoPreparada, posicao);
        if (!insPosicaoPreparada.executar()) {
            anexarErro(mensagem, insPosicaoPreparada.erro());
            return;
        }
    }
}

dadosVeiculo_posicao dados::getVeiculo_posicao(uint32_t veioid)
{
    const QString mensagem = tr("Erro ao obter dados da tabela veiculo_posicao.\nDetalhes: ");
    dadosPreparada& q = selPosicaoPreparada;
    if (!q.pronta()
        && !q.preparar(db, QStringLiteral("SELECT ") + dadosSql::juntar(colunasPosicao, totalColunas)
                               + QStringLiteral(" FROM veiculo_posicao WHERE veipveioid = :veioid"))) {
        anexarErro(mensagem, q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return dadosVeiculo_posicao();
    }
    q.inteiro(1, veioid);
    if (!q.proximaLinha()) {
        if (q.erro().isValid()) {
            anexarErro(mensagem, q.erro());
            SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        }
        q.reiniciar();
        return dadosVeiculo_posicao();
    }

    // Columns in table order, which is the order of the record's constructor.
    const auto txt = [&q](int c) { return q.valor(c).toString(); };
    const auto u32 = [&q](int c) { return q.valor(c).toUInt(); };
    const auto i32 = [&q](int c) { return q.valor(c).toInt(); };
    const auto dbl = [&q](int c) { return q.valor(c).toDouble(); };
    const auto u8 = [&u32](int c) { return static_cast<uint8_t>(u32(c)); };
    const auto u16 = [&u32](int c) { return static_cast<uint16_t>(u32(c)); };
    const auto s16 = [&i32](int c) { return static_cast<uint16_t>(i32(c)); };
    const dadosVeiculo_posicao lido(
        veioid, txt(1), u8(2), u8(3), u8(4), u8(5), dbl(6), dbl(7), txt(8), txt(9), txt(10), txt(11), txt(12),
        u16(13), u8(14), u8(15), txt(16), s16(17), s16(18), s16(19), s16(20), s16(21), s16(22), s16(23),
        s16(24), s16(25), s16(26), s16(27), s16(28), s16(29), s16(30), s16(31), s16(32), s16(33), s16(34),
        s16(35), s16(36), static_cast<uint8_t>(i32(37)), txt(38), static_cast<uint32_t>(i32(39)), txt(40),
        txt(41), txt(42), txt(43), i32(44), u32(45), u16(46), u32(47), txt(48), txt(49), dbl(50), dbl(51),
        dbl(52), dbl(53), dbl(54), dbl(55));
    q.reiniciar();
    return lido;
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
