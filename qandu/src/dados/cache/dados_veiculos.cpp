// Customers, vehicles and actuator types: writers of tables cliente, veiculo and
// atuador, the vehicle record readers, the keypad-terminal vehicle lists and the
// customer and actuator readers.

#include "cache/dados.h"
#include "cache/dados_sql.h"

#include "core/sdebug.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The columns of table veiculo, in table order.
const char* const colunasVeiculo[] = {
    "veioid", "veiclioid", "veiplaca", "veimodelo_marca", "veicor", "veidescricao", "porta_panico",
    "porta_bloqueio", "veiserial0", "veiserial1", "veisensor1", "veisensor2", "veisensor3", "veisensor4",
    "veisensor5", "veisensor6", "veisensor7", "veisensor8", "veisensor9", "veisensor10", "veisensor11",
    "veisensor12", "veiatuador1", "veiatuador2", "veiatuador3", "veiatuador4", "veiatuador5", "veiatuador6",
    "veiatuador7", "veiatuador8", "veisatelital", "veioperacao", "veirota", "veinota1", "veinota2",
    "veidescr1", "veidescr2", "veifrota", "veigrupo", "veiEquipModelo", "veicameras", "veiEquipClasse",
    "mpba", "veiCorIcone", "veivideovigilancia", "veidtcriacao", "veiEquipClasseNova"};
constexpr int totalColunasVeiculo = sizeof(colunasVeiculo) / sizeof(colunasVeiculo[0]);
constexpr int indiceVideoVigilancia = 44;

// "select <columns>" of the vehicle record readers, with or without veivideovigilancia.
QString selectVeiculo(bool comVideoVigilancia)
{
    QString sql = QStringLiteral("select ");
    bool primeira = true;
    for (int i = 0; i < totalColunasVeiculo; ++i) {
        if (!comVideoVigilancia && i == indiceVideoVigilancia)
            continue;
        if (!primeira)
            sql += QLatin1String(", ");
        sql += QLatin1String(colunasVeiculo[i]);
        primeira = false;
    }
    return sql;
}

uint8_t u8(const dadosSql::linha& l, const char* coluna)
{
    return static_cast<uint8_t>(l.u32(coluna));
}

// One vehicle record out of the current row. The id comes from the caller when given.
dadosVeiculo lerVeiculo(const dadosSql::linha& l, bool comVideoVigilancia, const uint32_t* veioid = nullptr)
{
    return dadosVeiculo(veioid ? *veioid : l.u32("veioid"), l.u32("veiclioid"), l.txt("veiplaca"),
                        l.txt("veimodelo_marca"), l.txt("veicor"), l.txt("veidescricao"), u8(l, "porta_panico"),
                        u8(l, "porta_bloqueio"), u8(l, "veiserial0"), u8(l, "veiserial1"), u8(l, "veisensor1"),
                        u8(l, "veisensor2"), u8(l, "veisensor3"), u8(l, "veisensor4"), u8(l, "veisensor5"),
                        u8(l, "veisensor6"), u8(l, "veisensor7"), u8(l, "veisensor8"), u8(l, "veisensor9"),
                        u8(l, "veisensor10"), u8(l, "veisensor11"), u8(l, "veisensor12"), u8(l, "veiatuador1"),
                        u8(l, "veiatuador2"), u8(l, "veiatuador3"), u8(l, "veiatuador4"), u8(l, "veiatuador5"),
                        u8(l, "veiatuador6"), u8(l, "veiatuador7"), u8(l, "veiatuador8"), u8(l, "veisatelital"),
                        u8(l, "veioperacao"), l.txt("veirota"), l.txt("veinota1"), l.txt("veinota2"),
                        l.txt("veidescr1"), l.txt("veidescr2"), l.txt("veifrota"), l.txt("veigrupo"),
                        u8(l, "veiEquipModelo"), u8(l, "veicameras"), u8(l, "veiEquipClasse"), u8(l, "mpba"),
                        u8(l, "veiCorIcone"), l.txt("veidtcriacao"), l.u32("veiEquipClasseNova"),
                        comVideoVigilancia && l.u32("veivideovigilancia") != 0 ? 1 : 0);
}

QList<dadosVeiculo> lerVeiculos(QSqlQuery& q, bool comVideoVigilancia)
{
    QList<dadosVeiculo> lista;
    const dadosSql::linha l(q);
    while (q.next())
        lista.append(lerVeiculo(l, comVideoVigilancia));
    return lista;
}

// The 31 columns of the keypad-terminal vehicle lists.
const char* const colunasVeiculoTeclado[] = {
    "veioid", "veiclioid", "veiplaca", "veimodelo_marca", "veicor", "veidescricao", "porta_panico",
    "porta_bloqueio", "veiserial0", "veiserial1", "veisensor1", "veisensor2", "veisensor3", "veisensor4",
    "veisensor5", "veisensor6", "veisensor7", "veisensor8", "veisensor9", "veisensor10", "veisensor11",
    "veisensor12", "veiatuador1", "veiatuador2", "veiatuador3", "veiatuador4", "veiatuador5", "veiatuador6",
    "veiatuador7", "veiatuador8", "veisatelital"};

} // namespace

// ---------------------------------------------------------------- customers

void dados::insCliente(const dadosCliente& cliente)
{
    const QString mensagem = tr("Erro ao inserir dados na tabela cliente.\nDetalhes: ");
    // The delete's own failure says nothing: the insert's tells.
    // The table has no key: the delete scans it, so it runs only when the id may be there.
    const bool talvezPresente = !clientesConhecidos || clientesGravados.contains(cliente.clioid);
    clientesGravados.insert(cliente.clioid);
    if (talvezPresente
        && (remClientePreparada.pronta()
            || remClientePreparada.preparar(db, QStringLiteral("delete from cliente where clioid = :clioid")))) {
        remClientePreparada.inteiro(1, cliente.clioid);
        remClientePreparada.executar();
    }

    QString nomeCliente = cliente.clinome;
    nomeCliente.replace(QLatin1Char('\''), QLatin1Char(' '));

    if (!preparar(insClientePreparada,
                  QStringLiteral("insert into cliente (clioid, clinome, clitelefone, cliendereco) "
                                 "values (:clioid, :clinome, :clitelefone, :cliendereco)"),
                  mensagem))
        return;
    dadosPreparada& q = insClientePreparada;
    q.inteiro(1, cliente.clioid);
    q.textoNaoNulo(2, nomeCliente);
    q.textoNaoNulo(3, cliente.clitelefone);
    q.textoNaoNulo(4, cliente.cliendereco);
    if (!q.executar())
        anexarErro(mensagem, q.erro());
}

void dados::remCliente(uint32_t clioid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("delete from cliente where clioid = :clioid"));
    q.bindValue(QStringLiteral(":clioid"), clioid);
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir o cliente.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
    }
}

QList<dadosCliente> dados::getClientes()
{
    QList<dadosCliente> lista;
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select clioid, clinome, clitelefone, cliendereco from cliente order by clinome"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela cliente.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    const dadosSql::linha l(q);
    while (q.next())
        lista.append(dadosCliente(l.u32("clioid"), l.txt("clinome"), l.txt("clitelefone"), l.txt("cliendereco")));
    return lista;
}

dadosCliente dados::getCliente(uint32_t clioid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select clinome, clitelefone, cliendereco from cliente where clioid = :clioid"));
    q.bindValue(QStringLiteral(":clioid"), clioid);
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela cliente.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return dadosCliente();
    }
    if (!q.first())
        return dadosCliente();
    const dadosSql::linha l(q);
    return dadosCliente(clioid, l.txt("clinome"), l.txt("clitelefone"), l.txt("cliendereco"));
}

// ---------------------------------------------------------------- vehicles

void dados::insVeiculo(const dadosVeiculo& veiculo, uint8_t /*origem*/)
{
    // Run per live event: the message is translated only when it is shown.
    static const char* const mensagem = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela veiculo.\nDetalhes: ");
    if (!insVeiculoPreparada.pronta()) {
        QString colunas;
        QString valores;
        for (int i = 0; i < totalColunasVeiculo; ++i) {
            if (i) {
                colunas += QLatin1String(", ");
                valores += QLatin1String(", ");
            }
            colunas += QLatin1String(colunasVeiculo[i]);
            valores += QLatin1Char(':') + QLatin1String(colunasVeiculo[i]);
        }
        if (!preparar(insVeiculoPreparada,
                      QStringLiteral("INSERT INTO veiculo (") + colunas + QStringLiteral(") values (") + valores
                          + QStringLiteral(");"),
                      tr(mensagem)))
            return;
    }
    // Values bound by position, in the order of colunasVeiculo.
    dadosPreparada& q = insVeiculoPreparada;
    int i = 0;
    const auto n = [&q, &i](qint64 valor) { q.inteiro(++i, valor); };
    const auto txt = [&q, &i](const QString& valor) { q.texto(++i, valor); };
    n(veiculo.veioid);
    n(veiculo.veiclioid);
    txt(veiculo.veiplaca);
    txt(veiculo.veimodelo_marca);
    txt(veiculo.veicor);
    txt(veiculo.veidescricao);
    for (uint8_t v : {veiculo.porta_panico, veiculo.porta_bloqueio, veiculo.veiserial0, veiculo.veiserial1,
                      veiculo.veisensor1, veiculo.veisensor2, veiculo.veisensor3, veiculo.veisensor4,
                      veiculo.veisensor5, veiculo.veisensor6, veiculo.veisensor7, veiculo.veisensor8,
                      veiculo.veisensor9, veiculo.veisensor10, veiculo.veisensor11, veiculo.veisensor12,
                      veiculo.veiatuador1, veiculo.veiatuador2, veiculo.veiatuador3, veiculo.veiatuador4,
                      veiculo.veiatuador5, veiculo.veiatuador6, veiculo.veiatuador7, veiculo.veiatuador8,
                      veiculo.veisatelital, veiculo.veioperacao})
        n(v);
    for (const QString* t : {&veiculo.veirota, &veiculo.veinota1, &veiculo.veinota2, &veiculo.veidescr1,
                             &veiculo.veidescr2, &veiculo.veifrota, &veiculo.veigrupo})
        txt(*t);
    for (uint8_t v : {veiculo.veiEquipModelo, veiculo.veicameras, veiculo.veiEquipClasse, veiculo.mpba,
                      veiculo.veiCorIcone, veiculo.veivideovigilancia})
        n(v);
    txt(dadosSql::textoDataHora(veiculo.veidtcriacao));
    n(veiculo.veiEquipClasseNova);

    if (!q.executar())
        anexarErro(tr(mensagem), q.erro());
}

void dados::remVeiculo(uint32_t veioid, uint32_t /*clioid*/)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("delete from veiculo where veioid = :veioid"));
    q.bindValue(QStringLiteral(":veioid"), veioid);
    if (!q.exec()) {
        anexarErro(tr("Não foi possível excluir o veículo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s %s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::remTodosVeiculos()
{
    dadosSql::consulta q(db);
    if (!q.exec(QStringLiteral("delete from veiculo"))) {
        anexarErro(tr("Não foi possível excluir o veículo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s %s\n", "erro=", SDEBUG_TXT(erro));
    }
}

void dados::atuCorIconeVeiculo(uint8_t cor, uint32_t veioid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("update veiculo set veiCorIcone = :cor where veioid = :veioid"));
    q.bindValue(QStringLiteral(":cor"), static_cast<int>(cor));
    q.bindValue(QStringLiteral(":veioid"), veioid);
    if (!q.exec())
        anexarErro(tr("Erro ao atualizar dados na tabela veiculo.\nDetalhes: "), q.lastError());
}


QList<dadosVeiculo> dados::getVeiculos()
{
    dadosSql::consulta q(db);
    q.prepare(selectVeiculo(true) + QStringLiteral(" from veiculo order by veiplaca "));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return lerVeiculos(q, true);
}

QList<dadosVeiculo> dados::getVeiculosKx71()
{
    dadosSql::consulta q(db);
    q.prepare(selectVeiculo(false)
              + QStringLiteral(" from veiculo where veiEquipModelo in ( 1, 8, 13, 22 ) order by veiplaca "));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return lerVeiculos(q, false);
}

QList<dadosVeiculo> dados::getVeiculosVorMDT()
{
    dadosSql::consulta q(db);
    q.prepare(selectVeiculo(false) + QStringLiteral(" from veiculo where veiEquipModelo in (15,18 ) order by veiplaca "));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return lerVeiculos(q, false);
}

QList<dadosVeiculo> dados::getVeiculosKx61()
{
    dadosSql::consulta q(db);
    q.prepare(selectVeiculo(false)
              + QStringLiteral(" from veiculo where (veiserial0 = 235 OR veiserial1 = 235)  and not "
                               "(veiEquipClasse in (24,106)) order by veiplaca"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return lerVeiculos(q, false);
}

dadosVeiculo dados::getVeiculo(uint32_t veioid)
{
    dadosSql::consulta q(db);
    q.prepare(selectVeiculo(true) + QStringLiteral(" from veiculo where veioid = :veioid"));
    q.bindValue(QStringLiteral(":veioid"), veioid);
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return dadosVeiculo();
    }
    if (!q.first())
        return dadosVeiculo();
    return lerVeiculo(dadosSql::linha(q), true, &veioid);
}

QString dados::getPlacaVeiculo(int veioid)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select veiplaca from veiculo where veioid = :veioid"));
    q.bindValue(QStringLiteral(":veioid"), veioid);
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return QString();
    }
    if (!q.first())
        return QString();
    return q.value(0).toString();
}

// ---------------------------------------------------------------- keypad-terminal vehicle lists

QList<QStringList> dados::getVeiculosZolb()
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select ") + dadosSql::juntar(colunasVeiculoTeclado, 31)
              + QStringLiteral(" from veiculo where (veiserial0 = 238 OR veiserial1 = 238) and veiEquipClasse <> 24"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}

QList<QStringList> dados::getVeiculosWrp8()
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select ") + dadosSql::juntar(colunasVeiculoTeclado, 31)
              + QStringLiteral(" from veiculo where (veiserial0 = 203 OR veiserial1 = 203) and veiEquipClasse <> 24"));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}

QList<QStringList> dados::getVeiculosLayoutAvl()
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("select ") + dadosSql::juntar(colunasVeiculoTeclado, 31)
              + QStringLiteral(" from veiculo where ( (veisatelital <> 0) and ( (veiserial0 = 235) OR "
                               "(veiserial1 = 235)) ) "));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela veiculo.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return {};
    }
    return dadosSql::linhasTexto(q);
}

// ---------------------------------------------------------------- actuator types

void dados::insAtuador(const dadosAtuador& atuador)
{
    dadosSql::consulta q(db);
    q.prepare(QStringLiteral("INSERT INTO atuador(atuoid, atudescricao, atutipo, atutpequipamento) values "
                             "(:atuoid, :atudescricao, :atutipo, :atutpequipamento);"));
    q.bindValue(QStringLiteral(":atuoid"), static_cast<int>(atuador.atuoid));
    q.bindValue(QStringLiteral(":atudescricao"), atuador.atudescricao);
    q.bindValue(QStringLiteral(":atutipo"), static_cast<int>(atuador.atutipo));
    q.bindValue(QStringLiteral(":atutpequipamento"), static_cast<int>(atuador.atutpequipamento));
    if (!q.exec())
        anexarErro(tr("Erro ao inserir dados na tabela atuador\nDetalhes: "), q.lastError());
}

QList<QStringList> dados::getAtuadores(uint8_t tipo, uint8_t tpEquipamento)
{
    QList<QStringList> lista;
    QString sql = QStringLiteral("SELECT atuoid, atudescricao, atutipo, atutpequipamento FROM atuador ");
    if (tipo != 0)
        sql += QStringLiteral("WHERE atutipo = :atutipo");
    sql += QStringLiteral(" ORDER BY atutipo, atudescricao");

    dadosSql::consulta q(db);
    q.prepare(sql);
    if (tipo != 0)
        q.bindValue(QStringLiteral(":atutipo"), static_cast<int>(tipo));
    if (!q.exec()) {
        anexarErro(tr("Erro ao obter dados da tabela atuador.\nDetalhes: "), q.lastError());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return lista;
    }
    const dadosSql::linha l(q);
    const uint32_t mascara = tpEquipamento;
    while (q.next()) {
        if ((l.u32("atutpequipamento") & mascara) == 0)
            continue;
        lista.append(QStringList{l.txt("atuoid"), l.txt("atudescricao"), l.txt("atutipo"),
                                 l.txt("atutpequipamento")});
    }
    return lista;
}

dadosAtuador dados::getAtuador(uint16_t atuoid)
{
    const QString mensagem = tr("Erro ao obter dados da tabela atuador.\nDetalhes: ");
    dadosPreparada& q = selAtuadorPreparada;
    if (!q.pronta()
        && !q.preparar(db, QStringLiteral("SELECT atudescricao, atutipo, atutpequipamento FROM atuador WHERE atuoid = "
                                          ":atuoid"))) {
        anexarErro(mensagem, q.erro());
        SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        return dadosAtuador();
    }
    q.inteiro(1, atuoid);
    if (!q.proximaLinha()) {
        if (q.erro().isValid()) {
            anexarErro(mensagem, q.erro());
            SDEBUG(4, " %s%s\n", "erro=", SDEBUG_TXT(erro));
        }
        q.reiniciar();
        return dadosAtuador();
    }
    const dadosAtuador lido(atuoid, q.valor(0).toString(), static_cast<uint8_t>(q.valor(1).toUInt()),
                            static_cast<uint8_t>(q.valor(2).toUInt()));
    q.reiniciar();
    return lido;
}
