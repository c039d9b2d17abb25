// Writes and reads of the registers through the client state: values pass through
// unchanged, box titles, the signals of the area and reference-point writes, the
// justification replacement and the holiday structures.

#include <QtTest>

#include <functional>

#include "fachada_apoio.h"
#include "modalboxes.h"

using Operacao = std::function<void(cliConf&)>;
using Leitura = std::function<QString(cliConf&)>;
Q_DECLARE_METATYPE(Operacao)
Q_DECLARE_METATYPE(Leitura)

namespace {

// A text that would break a statement built by pasting it between quotes.
const QString HOSTIL = QStringLiteral("O'Brien\"; DROP TABLE rota; -- ' OR '1'='1 çãé");

QString juntar(const QList<QStringList>& linhas)
{
    QStringList partes;
    for (const QStringList& l : linhas)
        partes << l.join(QLatin1Char('|'));
    return partes.join(QLatin1Char(';'));
}

} // namespace

class tst_fachada_cadastros : public QObject
{
    Q_OBJECT

private slots:
    void init() { f.iniciar(); }
    void cleanup() { f.terminar(); }

    void gravaELe_data();
    void gravaELe();
    void tituloDaCaixa_data();
    void tituloDaCaixa();
    void sinaisDosRegistros_data();
    void sinaisDosRegistros();

    void insJustificativasEsvaziaMesmoQuandoAInsercaoFalha();
    void remLayoutKx71MacroMenu_data();
    void remLayoutKx71MacroMenu();
    void limparTabelaDeixaOErroParaOProximo();
    void wrp8QueFalhaNaoMostraCaixa();
    void wrp8MostraOErroPendenteComoErro();

    void leiturasSemCaixaNemRegistro();
    void getGrupoComandoUltimoEZero();
    void getEventosDosTipos2e6();
    void feriadosPorGrupo_data();
    void feriadosPorGrupo();
    void gruposDeFeriado();
    void feriadosDeixamOErroParaOProximo();
    void nomeDeGrupoExcluido();
    void apagaMotorista();
    void apagaMotoristaQueFalhaDeixaOErro();

private:
    fachadaFixture f;
};

// ---------------------------------------------------------------- round trips

void tst_fachada_cadastros::gravaELe_data()
{
    QTest::addColumn<Operacao>("gravar");
    QTest::addColumn<Leitura>("ler");
    QTest::addColumn<QString>("esperado");

    QTest::newRow("rota") << Operacao([](cliConf& c) { c.insRota(5, HOSTIL, 100, 2, 3, QStringLiteral("op")); })
                          << Leitura([](cliConf& c) { return juntar(c.getRotas()); })
                          << "rotoid|rotnome|rotraio|rotquantveiculos|rotquantpontos|rotlogin;5|" + HOSTIL
                                 + "|100|2|3|op";
    QTest::newRow("rota por id") << Operacao([](cliConf& c) { c.insRota(5, HOSTIL, 100, 2, 3, "op"); })
                                 << Leitura([](cliConf& c) { return c.getRota(5).join('|'); })
                                 << "5|" + HOSTIL + "|100|2|3|op";
    // One row by its id: the others stay as they were.
    QTest::newRow("rota atualizada e outra excluida") << Operacao([](cliConf& c) {
        c.insRota(5, "a", 100, 2, 3, "op");
        c.insRota(6, "b", 200, 4, 5, "op2");
        c.insRota(7, "c", 300, 6, 7, "op3");
        c.atuRota(5, HOSTIL, 150, 9);
        c.remRota(6);
    }) << Leitura([](cliConf& c) { return juntar(c.getRotas().mid(1)); })
      << "7|c|300|6|7|op3;5|" + HOSTIL + "|150|2|9|op";
    QTest::newRow("area excluida") << Operacao([](cliConf& c) {
        c.insArea(8, "a", 4, "op", "2024-01-02", 1, 3);
        c.insArea(9, "b", 5, "op2", "2024-01-03", 0, 2);
        c.remArea(8);
    }) << Leitura([](cliConf& c) { return juntar(c.getAreas().mid(1)); }) << "9|b|5|op2|2024-01-03|0|2";
    QTest::newRow("area") << Operacao([](cliConf& c) {
        c.insArea(8, QStringLiteral("Pátio"), 4, "op", "2024-01-02", 1, 3);
    }) << Leitura([](cliConf& c) { return c.getArea(8).join('|'); }) << "8|Pátio|4|op";
    QTest::newRow("pontos da rota") << Operacao([](cliConf& c) {
        c.insPontoRota(1, "a", 50, -23.5, -46.25);
        c.insPontoRota(2, "b", 60, -23.75, -46.5);
    }) << Leitura([](cliConf& c) {
        // Coordinates come as long decimal texts.
        QList<QStringList> linhas = c.getPontosRota();
        for (QStringList& l : linhas)
            for (int i = 3; i < l.size(); ++i)
                l[i] = QString::number(l.at(i).toDouble());
        return juntar(linhas);
    }) << "2|b|60|-23.75|-46.5;1|a|50|-23.5|-46.25";
    QTest::newRow("evento") << Operacao([](cliConf& c) {
        c.insEvento(9, "21 A 1", "11 L 1", HOSTIL, 1, QStringLiteral("America/Sao_Paulo"));
    }) << Leitura([](cliConf& c) {
        const dadosEvento e = c.getEvento(9);
        return QStringList({e.eveevento, e.eveacao, e.evelogin, QString::number(e.evetpequipamento), e.evetimezone})
            .join('|');
    }) << "21 A 1|11 L 1|" + HOSTIL + "|1|America/Sao_Paulo";
    QTest::newRow("veiculos do evento") << Operacao([](cliConf& c) {
        c.insEvento_veiculo(9, 100);
        c.insEvento_veiculo(9, 101);
        c.insEvento_veiculo(8, 102);
    }) << Leitura([](cliConf& c) { return c.getEvento_veiculo(9).join('|'); }) << "100|101";
    QTest::newRow("login com mascaras de 64 bits") << Operacao([](cliConf& c) {
        c.insLogin(3, "joao", HOSTIL, "j@x", "segredo", 0xFFFFFFFFFFFFFFFFull, 1ull << 63, 5);
    }) << Leitura([](cliConf& c) {
        const dadosLogin l = c.getLogin(3);
        return QStringList({l.loglogin, l.lognome, QString::number(l.logpermissao_visualizacao),
                            QString::number(l.logpermissao_comando), QString::number(l.logpermissao_especial)})
            .join('|');
    }) << "joao|" + HOSTIL + "|18446744073709551615|9223372036854775808|5";
    QTest::newRow("login atualizado") << Operacao([](cliConf& c) {
        c.insLogin(3, "joao", "João", "j@x", "s", 1, 2, 3);
        c.atuLogin(3, "João Silva", "js@x", "t", 4, 5, 6);
    }) << Leitura([](cliConf& c) {
        const dadosLogin l = c.getLogin(3);
        return QStringList({l.lognome, l.logemail, QString::number(l.logpermissao_especial)}).join('|');
    }) << "João Silva|js@x|6";
    QTest::newRow("relatorio") << Operacao([](cliConf& c) {
        c.insRelatorio(4, "Posições", "p", "i.png", 2, 7, 300, "d", 1);
    }) << Leitura([](cliConf& c) { return c.getRelatorio(4).join('|'); }) << "4|Posições|p|i.png|2|7|300|d";
    QTest::newRow("grupo de comando") << Operacao([](cliConf& c) { c.insGrupoComando(2, HOSTIL, "cfg"); })
                                      << Leitura([](cliConf& c) { return c.getGrupoComando(2).join('|'); })
                                      << "2|" + HOSTIL + "|cfg";
    QTest::newRow("grupo de comando excluido") << Operacao([](cliConf& c) {
        c.insGrupoComando(2, "a", "cfg");
        c.insGrupoComando(3, "b", "cfg3");
        c.remGrupoComando(2);
    }) << Leitura([](cliConf& c) { return juntar(c.getGrupoComando()); }) << "3|b|cfg3";
    QTest::newRow("acao embarcada") << Operacao([](cliConf& c) { c.insAcaoEmbarcada(6, "Ação", "op"); })
                                    << Leitura([](cliConf& c) { return c.getAcaoEmbarcada(6).join('|'); })
                                    << "6|Ação|op";
    QTest::newRow("acao Qb900 num layout") << Operacao([](cliConf& c) {
        c.insLayoutAcaoEmbarcadaQb900(1, "L");
        c.insAcaoEmbarcadaQb900(1, 7, "a7", 30, "cond", "acao");
        c.insAcaoEmbarcadaQb900(0, 8, "a8", 40, "c", "a");
    }) << Leitura([](cliConf& c) { return juntar(c.getLayoutAcaoEmbarcadaDetalheQb900(1)); })
                                           << "7|a7|30|cond|acao";
    QTest::newRow("macro Kx71") << Operacao([](cliConf& c) { c.insMacroKx71(11, "Chegada", "c", "m", 1, 0, 0); })
                                << Leitura([](cliConf& c) { return c.getMacroKx71Inicial().mtkxnome; })
                                << "Chegada";
    QTest::newRow("macro Kx71 atual") << Operacao([](cliConf& c) { c.insMacroKx71Atual(12, HOSTIL); })
                                      << Leitura([](cliConf& c) {
                                             QString nome;
                                             return c.getMacroKx71Atual(12, nome) ? nome : QStringLiteral("-");
                                         })
                                      << HOSTIL;
    QTest::newRow("sequencia de macros") << Operacao([](cliConf& c) { c.insSequenciaMacroKx71(3, "Seq"); })
                                         << Leitura([](cliConf& c) { return c.getSeqnomeBySqmoid(3); }) << "Seq";
    QTest::newRow("tipo de tempo de direcao")
        << Operacao([](cliConf& c) { c.insTipoMacroTempoDirecao("4", "Descanso"); })
        << Leitura([](cliConf& c) { return juntar(c.getTiposTempoDirecao()); }) << "4|Descanso";
    QTest::newRow("motorista") << Operacao([](cliConf& c) {
        c.insMotorista(21, HOSTIL, "B", "2020-01-01", "", "", "Filial", 1, 77, 0, "", "CPF", "123");
    }) << Leitura([](cliConf& c) { return c.getNomeMotorista(21); }) << HOSTIL;
    QTest::newRow("filiais") << Operacao([](cliConf& c) { c.insFilial(2, "Centro", 1); })
                             << Leitura([](cliConf& c) { return juntar(c.getFiliais(0)); })
                             << "filioid|filinome;2|Centro";
    QTest::newRow("grupos de motorista") << Operacao([](cliConf& c) {
        c.insGrupoMotorista(1, "Noite", 1, 0);
        c.insGrupoMotorista(2, "Velho", 1, 1);
    }) << Leitura([](cliConf& c) { return juntar(c.getGrupoMotoristaClioid(1)); }) << "1|Noite";
    QTest::newRow("audio Ymr") << Operacao([](cliConf& c) { c.insAudioYmr(3, "Alerta"); })
                               << Leitura([](cliConf& c) { return juntar(c.getAudioYmr()); }) << "3|Alerta";
    QTest::newRow("layouts Wrp8") << Operacao([](cliConf& c) {
        c.inserirLayoutMacroWrp8(1, "Teclado", "op");
        c.inserirDetalheMacroWrp8(1, 2, 30, HOSTIL);
    }) << Leitura([](cliConf& c) { return juntar(c.getLayoutMacroWrp8()) + '/' + juntar(c.getDetalheMacroWrp8(1)); })
                                  << "1|Teclado/2|30|" + HOSTIL;
    QTest::newRow("idioma") << Operacao([](cliConf& c) { c.insIdioma(4, "en_GB", "English"); })
                            << Leitura([](cliConf& c) { return c.getIdiomaById(4).getNome(); }) << "English";
    QTest::newRow("justificativas") << Operacao([](cliConf& c) {
        c.insJustificativas({1, 2}, {QStringLiteral("Chuva"), HOSTIL});
    }) << Leitura([](cliConf& c) {
        QStringList l;
        for (const stJustificativa& j : c.getJustificativas())
            l << QString::number(j.id) + ':' + j.descricao;
        return l.join('|');
    }) << "1:Chuva|2:" + HOSTIL;
    QTest::newRow("area Ymr") << Operacao([](cliConf& c) {
        c.insAreaYmr(5, "Ymr", "d", -23.5, -46.5, -23.25, -46.25, "op", "2024", 1, 2);
    }) << Leitura([](cliConf& c) {
        const dadosAreaYmr a = c.getAreaYmr(5);
        return a.areymrnome + '|' + QString::number(a.areymrlatitude2);
    }) << "Ymr|-23.25";
    QTest::newRow("area circular") << Operacao([](cliConf& c) {
        c.insAreaCircular(6, "Círculo", "d", -23.5, -46.5, 250.5, "op", "2024", 1, 2);
    }) << Leitura([](cliConf& c) {
        const QList<dadosAreaCircular> l = c.getAreasCircular();
        return l.isEmpty() ? QString() : l.first().nome + '|' + QString::number(l.first().raio);
    }) << "Círculo|250.5";
    QTest::newRow("limpar rotas") << Operacao([](cliConf& c) {
        c.insRota(1, "r", 1, 1, 1, "l");
        c.limparRotas();
    }) << Leitura([](cliConf& c) { return QString::number(c.getRotas().size()); }) << "1";
    QTest::newRow("remover evento") << Operacao([](cliConf& c) {
        c.insEvento(1, "a", "b", "l", 1, "z");
        c.insEvento(2, "a", "b", "l", 1, "z");
        c.remEvento(1);
    }) << Leitura([](cliConf& c) { return juntar(c.getEventos(1)).section(';', 1); }) << "2|a|b|l|z";
}

void tst_fachada_cadastros::gravaELe()
{
    QFETCH(Operacao, gravar);
    QFETCH(Leitura, ler);
    QFETCH(QString, esperado);

    ModalBoxes caixas;
    gravar(*f.conf);
    QCOMPARE(ler(*f.conf), esperado);
    QCOMPARE(caixas.quantidade(), 0);
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'rota'")), 1);
}

// ---------------------------------------------------------------- box titles

void tst_fachada_cadastros::tituloDaCaixa_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<QString>("titulo");

    const auto op = [](Operacao o) { return o; };
    QTest::newRow("insRota") << "rota" << op([](cliConf& c) { c.insRota(1, "r", 1, 1, 1, "l"); }) << "Erro";
    QTest::newRow("remRota") << "rota" << op([](cliConf& c) { c.remRota(1); }) << "Erro";
    QTest::newRow("atuRota") << "rota" << op([](cliConf& c) { c.atuRota(1, "r", 1, 1); }) << "Erro";
    QTest::newRow("remArea") << "area" << op([](cliConf& c) { c.remArea(1); }) << "Erro";
    QTest::newRow("remGrupoComando") << "grupo_comando" << op([](cliConf& c) { c.remGrupoComando(1); }) << "Erro";
    QTest::newRow("limparLogins") << "login" << op([](cliConf& c) { c.limparLogins(); }) << "Erro";
    QTest::newRow("remLogin_veiculo") << "login_veiculo" << op([](cliConf& c) { c.remLogin_veiculo(1); }) << "Erro";
    QTest::newRow("insFilial") << "filial" << op([](cliConf& c) { c.insFilial(1, "f", 1); }) << "Erro insFilial";
    QTest::newRow("limparFiliais") << "filial" << op([](cliConf& c) { c.limparFiliais(); }) << "Erro limparFiliais";
    QTest::newRow("insGrupoMotorista") << "grupoMotorista" << op([](cliConf& c) { c.insGrupoMotorista(1, "g", 1, 0); })
                                       << "Erro insGrupoMotorista";
    QTest::newRow("limparGrupoMotorista") << "grupoMotorista" << op([](cliConf& c) { c.limparGrupoMotorista(); })
                                          << "Erro limparGrupoMotorista";
    QTest::newRow("insAudioYmr") << "audioYmr" << op([](cliConf& c) { c.insAudioYmr(1, "a"); }) << "Erro insAudioYmr";
    QTest::newRow("limparAudioYmr") << "audioYmr" << op([](cliConf& c) { c.limparAudioYmr(); })
                                    << "Erro limparAudioYmr";
    QTest::newRow("insPontoReferenciaEmbarcadoYmr")
        << "pontosReferenciaEmbarcadosYmr" << op([](cliConf& c) { c.insPontoReferenciaEmbarcadoYmr(1, "p"); })
        << "Erro insPontoReferenciaEmbarcadoYmr";
    QTest::newRow("limparPontosReferenciaEmbarcadosYmr")
        << "pontosReferenciaEmbarcadosYmr" << op([](cliConf& c) { c.limparPontosReferenciaEmbarcadosYmr(); })
        << "Erro limparPontosReferenciaEmbarcadosYmr";
    QTest::newRow("insMacroKx71Atual") << "macro_teclado_kx71_atual"
                                       << op([](cliConf& c) { c.insMacroKx71Atual(1, "m"); })
                                       << "Erro insMacroKx71Atual";
    QTest::newRow("insVeiculoGerenciadora") << "veiculo_gerenciadora"
                                            << op([](cliConf& c) { c.insVeiculoGerenciadora(1, "p", "c"); })
                                            << "Erro insVeiculoGerenciadora";
    QTest::newRow("limparVeiculoGerenciadora") << "veiculo_gerenciadora"
                                               << op([](cliConf& c) { c.limparVeiculoGerenciadora(); })
                                               << "Erro limparVeiculoGerenciadora";
    QTest::newRow("insSequenciaMacroKx71") << "sequenciamento_macros"
                                           << op([](cliConf& c) { c.insSequenciaMacroKx71(1, "s"); })
                                           << "Erro insSequenciaMacroKx71";
    QTest::newRow("limparSequenciaMacroKx71") << "sequenciamento_macros"
                                              << op([](cliConf& c) { c.limparSequenciaMacroKx71(); })
                                              << "Erro limparSequenciaMacroKx71";
    QTest::newRow("getRotas") << "rota" << op([](cliConf& c) { QCOMPARE(c.getRotas().size(), 1); }) << "Erro";
    QTest::newRow("getAudioYmr") << "audioYmr" << op([](cliConf& c) { QVERIFY(c.getAudioYmr().isEmpty()); })
                                 << "Erro getAudioYmr";
    QTest::newRow("getPontosReferenciaEmbarcadosYmr")
        << "pontosReferenciaEmbarcadosYmr" << op([](cliConf& c) { c.getPontosReferenciaEmbarcadosYmr(); })
        << "Erro getPontosReferenciaEmbarcadosYmr";
    QTest::newRow("getMacroKx71Atual") << "macro_teclado_kx71_atual" << op([](cliConf& c) {
        QString nome = QStringLiteral("antes");
        QVERIFY(!c.getMacroKx71Atual(1, nome));
        QCOMPARE(nome, QStringLiteral("antes"));
    }) << "Erro getMacroKx71Atual";
    QTest::newRow("getFiliais") << "filial" << op([](cliConf& c) { c.getFiliais(0); }) << "Erro getFiliais";
    QTest::newRow("getGrupoMotorista") << "grupoMotorista" << op([](cliConf& c) { c.getGrupoMotorista(); })
                                       << "Erro getGrupoMotorista";
    QTest::newRow("getGrupoMotoristaFilioid") << "grupoMotorista"
                                              << op([](cliConf& c) { c.getGrupoMotoristaFilioid(1); })
                                              << "Erro getGrupoMotoristaFilioid";
    QTest::newRow("getGrupoMotoristaClioid") << "grupoMotorista"
                                             << op([](cliConf& c) { c.getGrupoMotoristaClioid(1); })
                                             << "Erro getGrupoMotoristaClioid";
    QTest::newRow("getNomeMotoristaBylogin") << "motorista" << op([](cliConf& c) {
        QCOMPARE(c.getNomeMotoristaBylogin(1, 1), QString());
    }) << "Erro ao recuperar o nome do motorista";
    QTest::newRow("getMotoristas") << "motorista" << op([](cliConf& c) { c.getMotoristas(true); }) << "Erro";
    QTest::newRow("getLogin") << "login" << op([](cliConf& c) { QCOMPARE(c.getLogin(1).logoid, 0u); }) << "Erro";
}

void tst_fachada_cadastros::tituloDaCaixa()
{
    QFETCH(QString, tabela);
    QFETCH(Operacao, operacao);
    QFETCH(QString, titulo);

    QVERIFY(f.quebrar(tabela));
    ModalBoxes caixas;
    operacao(*f.conf);
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, titulo);
    QCOMPARE(caixas.ultima().icone, QMessageBox::Critical);
    QVERIFY2(caixas.ultima().texto.contains(QStringLiteral("\nDetalhes: ")), qPrintable(caixas.ultima().texto));
}

// ---------------------------------------------------------------- signals

void tst_fachada_cadastros::sinaisDosRegistros_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<QString>("sinal");

    QTest::newRow("insAreaYmr") << "area_ymr" << Operacao([](cliConf& c) {
        c.insAreaYmr(5, "y", "d", 1.5, 2, 3, 4, "l", "dt", 1, 2);
    }) << "insAreaYmr";
    QTest::newRow("insAreaCircular") << "area_circular" << Operacao([](cliConf& c) {
        c.insAreaCircular(6, "c", "d", 1, 2, 3.5, "l", "dt", 1, 2);
    }) << "insAreaCircular";
    QTest::newRow("remPontoReferencia") << "ponto_referencia"
                                        << Operacao([](cliConf& c) { c.remPontoReferencia(7); })
                                        << "removerPontoReferencia";
    QTest::newRow("remAreaYmr") << "area_ymr" << Operacao([](cliConf& c) { c.remAreaYmr(8); }) << "removerAreaYmr";
}

// Announced with the record or id on success; nothing after a failure.
void tst_fachada_cadastros::sinaisDosRegistros()
{
    QFETCH(QString, tabela);
    QFETCH(Operacao, operacao);
    QFETCH(QString, sinal);

    ModalBoxes caixas;
    operacao(*f.conf);
    QCOMPARE(f.nomesSinais(), QStringList({sinal}));
    const QVariant valor = f.sinais.first().valor;
    if (sinal == QLatin1String("insAreaYmr")) {
        QCOMPARE(valor.value<dadosAreaYmr>().areymroid, 5u);
        QCOMPARE(valor.value<dadosAreaYmr>().areymrlatitude1, 1.5);
    } else if (sinal == QLatin1String("insAreaCircular")) {
        QCOMPARE(valor.value<dadosAreaCircular>().id_area, 6u);
        QCOMPARE(valor.value<dadosAreaCircular>().raio, 3.5);
    } else {
        QVERIFY(valor.toUInt() == 7u || valor.toUInt() == 8u);
    }
    QCOMPARE(caixas.quantidade(), 0);

    f.sinais.clear();
    QVERIFY(f.quebrar(tabela));
    operacao(*f.conf);
    QCOMPARE(f.nomesSinais(), QStringList());
    QCOMPARE(caixas.quantidade(), 1);
}

// ---------------------------------------------------------------- particular operations

void tst_fachada_cadastros::insJustificativasEsvaziaMesmoQuandoAInsercaoFalha()
{
    f.conf->insJustificativas({1, 2}, {QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM justificativa")), 2);

    ModalBoxes caixas;
    // Lists of different lengths: the insert is refused, the table was emptied before.
    f.conf->insJustificativas({3, 4}, {QStringLiteral("c")});
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM justificativa")), 0);
    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao inserir dados na tabela JUSTIFICATIVA.")));

    // A new list replaces the table whole.
    f.conf->insJustificativas({5}, {QStringLiteral("e")});
    QCOMPARE(f.conf->getJustificativas().size(), 1);
    QCOMPARE(f.conf->getJustificativas().first().descricao, QStringLiteral("e"));
}

void tst_fachada_cadastros::remLayoutKx71MacroMenu_data()
{
    QTest::addColumn<bool>("falhar");
    QTest::newRow("apaga") << false;
    QTest::newRow("falha ao apagar") << true;
}

void tst_fachada_cadastros::remLayoutKx71MacroMenu()
{
    QFETCH(bool, falhar);
    f.conf->insLayoutKx71(1, QStringLiteral("L"), 0);
    f.conf->insLayoutKx71Menu(1, 10, QStringLiteral("botão"), 2, 0, 0, 0, 0, 1);
    if (falhar)
        QVERIFY(f.exec(QStringLiteral("CREATE TRIGGER nao_apaga BEFORE DELETE ON layout_macro_kx71 "
                                      "BEGIN SELECT RAISE(ABORT, 'recusado'); END")));
    ModalBoxes caixas;
    QCOMPARE(f.conf->remLayoutKx71MacroMenu(1, 10, 2, 0), !falhar);
    QCOMPARE(caixas.quantidade(), falhar ? 1 : 0);
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM layout_macro_kx71")), falhar ? 1 : 0);
}

// The empty by name shows nothing; the next operation shows its text and still stores.
void tst_fachada_cadastros::limparTabelaDeixaOErroParaOProximo()
{
    ModalBoxes caixas;
    f.conf->limparTabela(QStringLiteral("nao_existe"));
    QCOMPARE(caixas.quantidade(), 0);
    f.conf->insRota(1, QStringLiteral("r"), 1, 1, 1, QStringLiteral("l"));
    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY2(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao limpar a tabela nao_existe.\nDetalhes: ")),
             qPrintable(caixas.ultima().texto));
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM rota")), 1);

    f.conf->insFeriado("1", "1", "Natal", "25/12/2024");
    f.conf->limparTabela(QStringLiteral("feriado"));
    QCOMPARE(f.contar(QStringLiteral("SELECT count(*) FROM feriado")), 0);
    QCOMPARE(caixas.quantidade(), 1);
}

void tst_fachada_cadastros::wrp8QueFalhaNaoMostraCaixa()
{
    QVERIFY(f.quebrar(QStringLiteral("macros_Wrp8")));
    QVERIFY(f.quebrar(QStringLiteral("macros_detalhe_Wrp8")));
    ModalBoxes caixas;
    f.conf->inserirLayoutMacroWrp8(1, QStringLiteral("t"), QStringLiteral("op"));
    f.conf->inserirDetalheMacroWrp8(1, 1, 1, QStringLiteral("x"));
    f.conf->apagarDetalheMacroWrp8(1);
    f.conf->apagarLayoutMacroWrp8();
    QCOMPARE(caixas.quantidade(), 0);
}

// A text left by an earlier call is shown under the plain title: it is not the Wrp8
// operation's own.
void tst_fachada_cadastros::wrp8MostraOErroPendenteComoErro()
{
    const QString pendente = f.deixarErroPendente();
    ModalBoxes caixas;
    f.conf->inserirLayoutMacroWrp8(1, QStringLiteral("t"), QStringLiteral("op"));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
    QVERIFY(caixas.ultima().texto.startsWith(pendente));
    QCOMPARE(f.conf->getLayoutMacroWrp8().size(), 1);
}

void tst_fachada_cadastros::leiturasSemCaixaNemRegistro()
{
    ModalBoxes caixas;
    QCOMPARE(f.conf->getRota(42), QStringList({"42", "[excluído]", "0", "0", "0", "[login]"}));
    QCOMPARE(f.conf->getArea(43), QStringList({"43", "[excluído]", "0", "[login]"}));
    QCOMPARE(f.conf->getGrupoComando(44), QStringList({"44", "[excluído]", ""}));
    QCOMPARE(f.conf->getAcaoEmbarcada(45), QStringList({"45", "[excluído]", "[login]"}));
    QString nome = QStringLiteral("intacto");
    QVERIFY(!f.conf->getMacroKx71Atual(46, nome));
    QCOMPARE(nome, QStringLiteral("intacto"));
    QCOMPARE(f.conf->getEvento(47).eveoid, 0u);
    QCOMPARE(f.conf->getRotas().size(), 1);
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_fachada_cadastros::getGrupoComandoUltimoEZero()
{
    f.conf->insGrupoComando(5, QStringLiteral("a"), QString());
    f.conf->insGrupoComando(9, QStringLiteral("b"), QString());
    QCOMPARE(f.conf->getGrupoComandoUltimo(), 0u);
}

void tst_fachada_cadastros::getEventosDosTipos2e6()
{
    f.conf->insEvento(1, "a", "b", "l", 2, "z");
    f.conf->insEvento(2, "a", "b", "l", 6, "z");
    f.conf->insEvento(3, "a", "b", "l", 1, "z");
    const auto ids = [&](int tipo) {
        QStringList l;
        const QList<QStringList> linhas = f.conf->getEventos(tipo);
        for (int i = 1; i < linhas.size(); ++i)
            l << linhas.at(i).first();
        return l;
    };
    QCOMPARE(ids(6), QStringList({"2", "1"}));
    QCOMPARE(ids(2), QStringList({"2", "1"}));
    QCOMPARE(ids(1), QStringList({"3"}));
    QCOMPARE(f.conf->getEventos(1).first().first(), QStringLiteral("eveoid"));
}

void tst_fachada_cadastros::feriadosPorGrupo_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QDate>("esperada");
    QTest::newRow("dia/mes/ano") << "25/12/2024" << QDate(2024, 12, 25);
    QTest::newRow("outra forma") << "2024-12-25" << QDate();
    QTest::newRow("dia impossivel") << "31/02/2024" << QDate();
}

void tst_fachada_cadastros::feriadosPorGrupo()
{
    QFETCH(QString, data);
    QFETCH(QDate, esperada);
    f.conf->insGrupoFeriado(QStringLiteral("3"), QStringLiteral("Nacionais"));
    f.conf->insFeriado(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("Natal"), data);
    f.conf->insFeriado(QStringLiteral("11"), QStringLiteral("4"), QStringLiteral("Outro"), data);

    const QList<stFeriado> feriados = f.conf->getFeriadosByGrupo(3);
    QCOMPARE(feriados.size(), 1);
    QCOMPARE(feriados.first().id, 10);
    QCOMPARE(feriados.first().nome, QStringLiteral("Natal"));
    QCOMPARE(feriados.first().data, esperada);
    QCOMPARE(feriados.first().data.isValid(), esperada.isValid());
}

void tst_fachada_cadastros::gruposDeFeriado()
{
    f.conf->insGrupoFeriado(QStringLiteral("3"), QStringLiteral("Três"));
    f.conf->insGrupoFeriado(QStringLiteral("1"), QStringLiteral("Um"));
    f.conf->insFeriado(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("a"), QStringLiteral("01/01/2025"));
    f.conf->insFeriado(QStringLiteral("11"), QStringLiteral("3"), QStringLiteral("b"), QStringLiteral("02/01/2025"));

    const QMap<int, QString> mapa = f.conf->getMapGruposFeriado();
    QCOMPARE(mapa.firstKey(), 1);
    QCOMPARE(mapa.values(), QStringList({"Um", "Três"}));

    QList<stGrupoFeriado> grupos;
    stGrupoFeriado existente;
    existente.id = 99;
    grupos << existente;
    f.conf->getGruposFeriadoComFeriados(grupos);
    QCOMPARE(grupos.size(), 3);
    QCOMPARE(grupos.first().id, 99);
    QCOMPARE(grupos.at(1).id, 3);
    QCOMPARE(grupos.at(1).descricao, QStringLiteral("Três"));
    QCOMPARE(grupos.at(1).feriados.size(), 2);
    QCOMPARE(grupos.at(1).feriados.at(1).data, QDate(2025, 1, 2));
    QCOMPARE(grupos.at(2).feriados.size(), 0);
}

void tst_fachada_cadastros::feriadosDeixamOErroParaOProximo()
{
    QVERIFY(f.quebrar(QStringLiteral("feriado_grupo")));
    QVERIFY(f.quebrar(QStringLiteral("feriado")));
    ModalBoxes caixas;
    QVERIFY(f.conf->getMapGruposFeriado().isEmpty());
    QVERIFY(f.conf->getFeriadosByGrupo(1).isEmpty());
    QList<stGrupoFeriado> grupos;
    f.conf->getGruposFeriadoComFeriados(grupos);
    QVERIFY(grupos.isEmpty());
    QCOMPARE(caixas.quantidade(), 0);

    f.conf->getRotas();
    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY(caixas.ultima().texto.contains(QStringLiteral("feriado")));
}

void tst_fachada_cadastros::nomeDeGrupoExcluido()
{
    f.conf->insGrupoMotorista(4, QStringLiteral("Antigo"), 1, 1);
    ModalBoxes caixas;
    QCOMPARE(f.conf->getNomeGrupoMotorista(4, 1), QStringLiteral("Antigo - Grupo Excluído"));
    QCOMPARE(f.conf->getNomeGrupoMotorista(4, 0), QString());
    QCOMPARE(caixas.quantidade(), 0);
}

static QStringList idsMotoristas(cliConf& c)
{
    QStringList ids;
    const QList<QStringList> linhas = c.getMotoristas(false);
    for (const QStringList& l : linhas)
        ids << l.value(0);
    return ids;
}

// The driver register's delete: only that driver leaves the cache, with no box.
void tst_fachada_cadastros::apagaMotorista()
{
    for (uint32_t id : {3u, 8u, 12u})
        f.conf->insMotorista(id, QStringLiteral("Motorista %1").arg(id), "B", "2020-01-01", "", "", "Filial", 1,
                             70 + id, 0, "", "CPF", QString::number(id));
    const QStringList antes = idsMotoristas(*f.conf);
    QCOMPARE(antes.size(), 3);
    ModalBoxes caixas;
    f.conf->apagaMotorista(8);
    f.conf->apagaMotorista(99);
    QStringList esperados = antes;
    esperados.removeAll(QStringLiteral("8"));
    QCOMPARE(idsMotoristas(*f.conf), esperados);
    QCOMPARE(f.conf->getNomeMotorista(8), QString());
    QCOMPARE(f.conf->getNomeMotorista(12), QStringLiteral("Motorista 12"));
    QCOMPARE(caixas.quantidade(), 0);
}

// No box of its own: the text waits for the next facade call, which shows it.
void tst_fachada_cadastros::apagaMotoristaQueFalhaDeixaOErro()
{
    QVERIFY(f.quebrar(QStringLiteral("motorista")));
    ModalBoxes caixas;
    f.conf->apagaMotorista(1);
    QCOMPARE(caixas.quantidade(), 0);
    f.conf->insRota(1, QStringLiteral("r"), 1, 1, 1, QStringLiteral("l"));
    QCOMPARE(caixas.quantidade(), 1);
    QVERIFY2(caixas.ultima().texto.startsWith(QStringLiteral("Erro ao deletar motorista da tabela motorista.")),
             qPrintable(caixas.ultima().texto));
}

QTEST_MAIN(tst_fachada_cadastros)
#include "tst_fachada_cadastros.moc"
