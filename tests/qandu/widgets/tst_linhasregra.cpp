// Rule rows driven by a small owner: stored sides load into rows and compose back.

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "cache/dados.h"
#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "core/dadospontoreferencia.h"
#include "frota.h"
#include "tst_linhasregra_dono.h"

using Linha = donoRegras::Linha;
Q_DECLARE_METATYPE(Linha)

namespace {

// Items of the fixture on top of the generated fleet's actuator types (same codes replaced).
const struct
{
    uint16_t codigo;
    const char* descricao;
    char letra;
} CATALOGO[] = {
    {7, "Saída 7", 'S'},          {12, "Porta lateral", 'E'},      {30, "Velocidade", '<'},
    {45, "Área", 'r'},            {56, "Temperatura interna", '2'}, {57, "Umidade", '2'},
    {60, "Ponto", 'p'},           {61, "Rotação", 'R'},             {70, "Cerca", 'c'},
    {73, "Parada", 'F'},          {221, "Temperatura 1", '<'},      {245, "Ignição ligada", 'O'},
    {300, "Entrada 300", 'E'},    {310, "Temperatura", 'R'},        {320, "Saída 320", 'S'},
    {330, "Gps", 'G'},            {340, "Satélite", 'H'},           {350, "Conector", 'J'},
    {508, "Mensagem Kx61", 'M'},  {510, "Velocidade exclusiva", '<'}, {513, "Texto", 'A'},
    {516, "Horário", '<'},        {529, "Limpar", 'E'},             {534, "Grupo de comandos", 'y'},
    {536, "Ação embarcada", 'T'}, {537, "Mensagem Kx71", 'M'},      {538, "Câmera", 'i'},
    {652, "Saída fixa", 'O'},     {673, "Macro Wrp8", 'M'},
};

entradaItem entrada(const QString& texto, const QString& dado) { return {texto, dado}; }

} // namespace

class tst_linhasregra : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;

    dados& bd() { return *conf->getBd(); }

    QList<entradaItem> entradas(const QList<int>& codigos, bool instancias = false)
    {
        QList<entradaItem> l;
        for (int c : codigos) {
            const dadosAtuador a = conf->getAtuador(static_cast<uint16_t>(c));
            if (instancias && (c == 56 || c == 57)) {
                for (int n = 1; n <= 3; ++n)
                    l.append(entrada(a.atudescricao + QStringLiteral(" %1").arg(n), QString::number(c)));
            } else {
                l.append(entrada(a.atudescricao, QString::number(c)));
            }
        }
        return l;
    }

    QList<entradaItem> condicoes(Linha linha)
    {
        return entradas({12, 30, 45, 516, 56, 57, 245, 60, 61, 70, 73, 221, 510, 513, 652, 7, 508, 537, 673},
                        linha == Linha::Ymr);
    }

    QList<entradaItem> acoes()
    {
        QList<entradaItem> l{entrada(QStringLiteral("Nenhuma"), QStringLiteral("-1")),
                             entrada(QStringLiteral("Todos os sensores"), QStringLiteral("0"))};
        return l + entradas({7, 12, 534, 536, 538, 652});
    }

    QList<entradaItem> modulos()
    {
        return QList<entradaItem>{entrada(QStringLiteral("Nenhuma"), QStringLiteral("-1"))}
               + entradas({300, 310, 320, 330, 340, 350});
    }

    // The texts a row shows, in layout order, the hidden widgets left out.
    static QString mostrado(const sFrameEventoItemAbstract* l)
    {
        QStringList t;
        for (int i = 0; i < l->layout->count(); ++i) {
            const QWidget* w = l->layout->itemAt(i)->widget();
            if (!w || w->isHidden() || w == l->btnAdd || w == l->btnRem)
                continue;
            if (auto* c = qobject_cast<const QComboBox*>(w))
                t << c->currentText();
            else if (auto* e = qobject_cast<const QLineEdit*>(w))
                t << e->text();
            else if (auto* r = qobject_cast<const QLabel*>(w))
                t << r->text();
        }
        return t.join(QStringLiteral(" / "));
    }

    std::unique_ptr<donoRegras> dono(Linha linha, int tipo)
    {
        QList<entradaItem> e;
        if (linha == Linha::AcaoYmr)
            e = modulos();
        else
            e = sFrameEventoItemAbstract::tipoCondicao(tipo) ? condicoes(linha) : acoes();
        return std::make_unique<donoRegras>(conf.get(), linha, tipo, e, QStringLiteral("America/Sao_Paulo"));
    }

private slots:
    void init()
    {
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        testservice::ParametrosFrota p;
        p.veiculos = 3;
        for (const testservice::AtuadorFrota& a : testservice::Frota::gerar(p).atuadores)
            bd().insAtuador(dadosAtuador(a.atuoid, a.atudescricao, a.atutipo, a.atutpequipamento));
        for (const auto& a : CATALOGO)
            bd().insAtuador(dadosAtuador(a.codigo, QString::fromUtf8(a.descricao), static_cast<uint8_t>(a.letra), 3));
        bd().insArea(123, QStringLiteral("Patio Norte"), 4, QStringLiteral("ana"), QString(), 0, 0);
        bd().insArea(124, QStringLiteral("Patio, Sul"), 4, QStringLiteral("ana"), QString(), 0, 0);
        bd().insPontoReferencia(dadosPontoReferencia(1, 9, QStringLiteral("Posto, Centro"), QString(), 0, 0, 0, 0,
                                                     QString(), 1, QStringLiteral("ana"), 1));
        bd().insPontoReferencia(dadosPontoReferencia(2, 10, QStringLiteral("Nunca embarcado"), QString(), 0, 0, 0,
                                                     0, QString(), 1, QStringLiteral("ana"), 0));
        bd().insPontoReferenciaEmbarcadoYmr(9, QStringLiteral("Posto, Centro"));
        bd().insMensagem_teclado(QStringLiteral("Chegada ao cliente"), 2);
        bd().insMensagem_teclado(QStringLiteral("Saída Kx61"), 0);
        bd().insGrupoComando(77, QStringLiteral("Bloqueio geral"), QString());
        bd().insLayoutAcaoEmbarcadaQb900(88, QStringLiteral("Layout carga"));
    }

    void cleanup() { conf.reset(); }

    void idaEVolta_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("regra");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("esperado");

        const QString exGen = QStringLiteral("12 E 1 30 > 80 45 R Patio^Norte,123");
        QTest::newRow("exemplo condições genérico") << Linha::Generica << 0 << exGen << 3 << exGen;
        QTest::newRow("exemplo ações genérico") << Linha::Generica << 1 << "7 O 1 0 E 1" << 2 << "7 O 1 0 E 1";
        const QString exYmr = QStringLiteral("516 > 08:30 56 < 4.5|2 245 O 1 45 R Patio^Norte,123");
        QTest::newRow("exemplo condições Ymr") << Linha::Ymr << 0 << exYmr << 4 << exYmr;
        QTest::newRow("exemplo ações Ymr") << Linha::Ymr << 1 << "0 E 1 538 i 0,1,5,1,1,1" << 2
                                           << "0 E 1 538 i 0,1,5,1,1,1";
        QTest::newRow("seis tokens") << Linha::Generica << 0 << "12 E 1 30 < 80" << 2 << "12 E 1 30 < 80";
        QTest::newRow("sete tokens") << Linha::Generica << 0 << "12 E 1 30 < 80 45" << 2 << "12 E 1 30 < 80";
        QTest::newRow("vazio") << Linha::Generica << 0 << "" << 1 << "12 E 0";
        QTest::newRow("529 genérico") << Linha::Generica << 1 << "529 E 1" << 1 << "";
        QTest::newRow("529 Ymr") << Linha::Ymr << 1 << "529 O 0 7 O 1" << 2 << "7 O 1";
        QTest::newRow("câmera genérica") << Linha::Generica << 1 << "538 i 0,1,3,1,1,0" << 1 << "538 i 0,1,3,1,1,0";
        QTest::newRow("câmera Ymr") << Linha::Ymr << 1 << "538 i 0,1,5,1,1,0" << 1 << "538 i 0,1,5,1,1,0";
        QTest::newRow("área com vírgula") << Linha::Generica << 0 << "45 r Patio,^Sul,124" << 1
                                          << "45 r Patio,^Sul,124";
        QTest::newRow("área com vírgula Ymr") << Linha::Ymr << 0 << "45 R Patio,^Sul,124" << 1
                                              << "45 R Patio,^Sul,124";
        QTest::newRow("ponto com vírgula") << Linha::Generica << 0 << "60 P 9,Posto,^Centro" << 1
                                           << "60 P 9,Posto,^Centro";
        QTest::newRow("ponto com vírgula Ymr") << Linha::Ymr << 0 << "60 p 9,Posto,^Centro" << 1
                                               << "60 p 9,Posto,^Centro";
        QTest::newRow("instância 3") << Linha::Ymr << 0 << "56 < 7|3 57 > -2.5|1" << 2 << "56 < 7|3 57 > -2.5|1";
        QTest::newRow("245 e 652") << Linha::Ymr << 0 << "245 O 1 652 O 0" << 2 << "245 O 1 652 O 0";
        QTest::newRow("652 sem valor") << Linha::Generica << 0 << "652 O " << 1 << "652 O 1";
        QTest::newRow("grupo e layout") << Linha::Generica << 1 << "534 121 77 536 84 0" << 2
                                        << "534 121 77 536 84 0";
        QTest::newRow("layout Ymr") << Linha::Ymr << 1 << "536 84 88" << 1 << "536 84 88";
        QTest::newRow("mensagem Kx71") << Linha::Ymr << 0 << "537 M Chegada^ao^cliente" << 1
                                       << "537 M Chegada^ao^cliente";
        QTest::newRow("mensagem Kx61") << Linha::Generica << 0 << "508 M Saída^Kx61" << 1 << "508 M Saída^Kx61";
        QTest::newRow("F, c, R, texto") << Linha::Ymr << 0 << "73 F 0 70 c 1 61 < 900 513 I Ola^mundo" << 4
                                        << "73 F 0 70 c 1 61 < 900 513 I Ola^mundo";
        QTest::newRow("mais de três tokens num item") << Linha::Generica << 0 << "12 E 1 30 > 80 7" << 2
                                                      << "12 E 1 30 > 80";
        QTest::newRow("módulos Qb900") << Linha::AcaoYmr << 0 << "300 E 1 0 310 R 3 1" << 2
                                       << "300 E 1 0 310 R 3 1";
        QTest::newRow("atuação Qb900") << Linha::AcaoYmr << 8 << "320 S 1 1" << 1 << "320 S 1 1";
    }

    void idaEVolta()
    {
        QFETCH(Linha, linha);
        QFETCH(int, tipo);
        QFETCH(QString, regra);
        QFETCH(int, linhas);
        QFETCH(QString, esperado);

        if (linha == Linha::AcaoYmr && tipo == 8) {
            donoRegras d(conf.get(), linha, tipo,
                         QList<entradaItem>{entrada(QStringLiteral("Nenhuma"), QStringLiteral("-1"))}
                             + entradas({320}));
            d.carregarRegra(regra);
            QCOMPARE(d.linhas().size(), linhas);
            QCOMPARE(d.compor(), esperado);
            return;
        }
        auto d = dono(linha, tipo);
        d->carregarRegra(regra);
        QCOMPARE(d->linhas().size(), linhas);
        QCOMPARE(d->compor(), esperado);
    }

    // The worked example's rows show what they stand for.
    void exemploMostraEscolhas()
    {
        auto d = dono(Linha::Ymr, 0);
        d->carregarRegra(QStringLiteral("516 > 08:30 56 < 4.5|2 245 O 1 45 R Patio^Norte,123"));
        const auto l = d->linhas();
        QCOMPARE(l.at(0)->ledValor->text(), QStringLiteral("08:30"));
        QVERIFY(!l.at(0)->lblFusoHorario->isHidden());
        QCOMPARE(l.at(1)->cboEvento->currentText(), QStringLiteral("Temperatura interna 2"));
        QCOMPARE(l.at(1)->ledValor->text(), QStringLiteral("4.5"));
        QCOMPARE(l.at(2)->cboOperador->count(), 1);
        QCOMPARE(l.at(2)->cboOperador->currentText(), QStringLiteral("ATIVADO"));
        QCOMPARE(l.at(3)->cboOperador->currentText(), QStringLiteral("Patio Norte"));
        QCOMPARE(l.at(3)->cboOpcao->currentText(), QStringLiteral("DENTRO"));
    }

    void camera_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("envio");
        QTest::newRow("todas, não enviar") << Linha::Generica << "538 5 0" << "Todas as câmeras"
                                           << "Não enviar imediatamente";
        QTest::newRow("câmera 3, enviar") << Linha::Generica << "538 3 1" << "Câmera 3" << "Enviar imediatamente";
        QTest::newRow("Ymr câmera 3") << Linha::Ymr << "538 3 1" << "Câmera 3" << "Enviar imediatamente";
    }

    void camera()
    {
        QFETCH(Linha, linha);
        QFETCH(QString, item);
        QFETCH(QString, camera);
        QFETCH(QString, envio);
        auto d = dono(linha, 1);
        auto* l = d->adicionar(item);
        QCOMPARE(l->cboOperador->currentText(), camera);
        QCOMPARE(l->cboOpcao->currentText(), envio);
    }

    // A comparison stored with an operator that the row does not offer shows that operator and
    // its value, and writes both back.
    void operadorDesconhecido_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::newRow("< genérico") << Linha::Generica << "30 = 80" << "=" << "80";
        QTest::newRow("< Ymr") << Linha::Ymr << "30 = 80" << "=" << "80";
        QTest::newRow("2 Ymr") << Linha::Ymr << "56 >= 4|1" << ">=" << "4";
        QTest::newRow("R Ymr") << Linha::Ymr << "61 ! 900" << "!" << "900";
    }

    void operadorDesconhecido()
    {
        QFETCH(Linha, linha);
        QFETCH(QString, item);
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        auto d = dono(linha, 0);
        auto* l = d->adicionar(item);
        QCOMPARE(l->cboEvento->currentData().toString(), item.section(QLatin1Char(' '), 0, 0));
        QCOMPARE(l->cboOperador->currentText(), operador);
        QCOMPARE(l->ledValor->text(), valor);
        QCOMPARE(d->compor(), item);
        // Typing another value keeps the stored operator.
        l->ledValor->clear();
        QTest::keyClicks(l->ledValor, QStringLiteral("7"));
        QCOMPARE(d->compor(), item.section(QLatin1Char(' '), 0, 1) + QStringLiteral(" 7")
                                  + (linha == Linha::Ymr && item.startsWith(QLatin1String("56")) ? "|1" : ""));
    }

    // What the row does not offer (a code beyond the catalogue or no number, a state, letter,
    // operator, area, camera or mandatory flag of no entry) is shown as stored and written back
    // unchanged while the operator leaves the row alone; choosing an entry recomposes the row.
    void guardadoIntacto_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("mostra");
        QTest::addColumn<QString>("editado");

        for (Linha linha : {Linha::Generica, Linha::Ymr}) {
            const char* f = linha == Linha::Ymr ? " Ymr" : "";
            auto caso = [&](const char* nome, int tipo, const char* item, const char* mostra, const char* editado) {
                QTest::newRow(qPrintable(QString::fromUtf8(nome) + QLatin1String(f)))
                    << linha << tipo << QString::fromUtf8(item) << QString::fromUtf8(mostra)
                    << QString::fromUtf8(editado);
            };
            caso("código sem número", 1, "abc E 1", "código abc desconhecido / 1", "abc E 0");
            caso("código de 17 bits", 1, "65536 E 1", "código 65536 desconhecido / 1", "65536 E 0");
            caso("código de 17 bits sobre outro", 1, "65548 E 1", "código 65548 desconhecido / 1", "65548 E 0");
            caso("código com zero à esquerda", 1, "012 E 1", "código 012 desconhecido / 1", "012 E 0");
            caso("estado 7", 0, "12 E 7", "Porta lateral / 7", "12 E 0");
            caso("estado 10", 0, "12 E 10", "Porta lateral / 10", "12 E 0");
            caso("outra letra", 0, "12 Z 1", "Porta lateral / Z 1", "12 E 0");
            caso("outra letra na ação", 1, "7 S 1", "Saída 7 / S 1", "7 O 0");
            caso("operador desconhecido", 0, "30 ! 80", "Velocidade / ! / 80", "30 > 80");
            caso("área sem id", 0, "45 R Patio", "Área / Patio / DENTRO", "45 R Patio^Norte,123");
            caso("área fora de dentro e fora", 0, "45 X Patio^Norte,123", "Área / Patio Norte / X",
                 "45 X Patio^Norte,123");
            caso("câmera curta", 1, "538 i 0,1", "Câmera / i 0,1 / Enviar imediatamente", "538 i 0,1,5,1,1,1");
            caso("câmera com outros campos", 1, "538 i 0,1,3,2,2,0", "Câmera / Câmera 3 / Não enviar imediatamente",
                 "538 i 0,1,5,1,1,0");
            caso("envio desconhecido", 1, "538 i 0,1,3,1,1,7", "Câmera / Câmera 3 / 7", "538 i 0,1,5,1,1,7");
        }
        QTest::newRow("245 Ymr em 0") << Linha::Ymr << 0 << "245 O 0" << "Ignição ligada / 0" << "245 O 1";
        QTest::newRow("ponto sem nome") << Linha::Generica << 0 << "60 P 7" << "Ponto / 7 / DENTRO"
                                        << "60 P 9,Posto,^Centro";
        QTest::newRow("letra sem lista") << Linha::Generica << 0 << "56 < 4" << "Temperatura interna / < 4"
                                         << "56 < 4";
        QTest::newRow("obrigatório 9 Ymr") << Linha::AcaoYmr << 0 << "300 E 1 9" << "Entrada 300 / Ativar / 9"
                                           << "300 E 0 9";
        QTest::newRow("estado 7 Ymr") << Linha::AcaoYmr << 0 << "300 E 7 1" << "Entrada 300 / 7" << "300 E 0 1";
        QTest::newRow("outra letra Ymr") << Linha::AcaoYmr << 0 << "300 Z 1 0" << "Entrada 300 / Z 1"
                                         << "300 E 0 0";
        QTest::newRow("código de 17 bits Ymr") << Linha::AcaoYmr << 0 << "65836 E 1 0"
                                               << "código 65836 desconhecido / 1" << "65836 E 0 0";
    }

    void guardadoIntacto()
    {
        QFETCH(Linha, linha);
        QFETCH(int, tipo);
        QFETCH(QString, item);
        auto d = dono(linha, tipo);
        d->carregarRegra(item);
        QCOMPARE(d->linhas().size(), 1);
        sFrameEventoItemAbstract* l = d->linhas().first();
        QTEST(mostrado(l), "mostra");
        QCOMPARE(d->compor(), item);
        // Saved for another change and opened again: still the same.
        auto outro = dono(linha, tipo);
        outro->carregarRegra(d->compor());
        QCOMPARE(outro->compor(), item);
        // The operator picks the first entry the row offers: the row is composed anew.
        l->cboOperador->setCurrentIndex(0);
        emit l->cboOperador->activated(0);
        QTEST(d->compor(), "editado");
    }

    // The text as loaded stands only while its entry is the chosen one: an owner that takes
    // entries out of the item selector gets the row's own composition.
    void intactoSoNaEntradaCarregada()
    {
        auto d = dono(Linha::Ymr, 1);
        auto* l = d->adicionar(QStringLiteral("538 i 0,1,3,2,2,0"));
        const int antes = l->cboEvento->findData(QStringLiteral("7"));
        QVERIFY(antes >= 0 && antes < l->cboEvento->currentIndex());
        l->cboEvento->removeItem(antes);
        QCOMPARE(d->compor(), QStringLiteral("538 i 0,1,3,2,2,0"));
        l->cboEvento->removeItem(l->cboEvento->currentIndex());
        QVERIFY(d->compor() != QStringLiteral("538 i 0,1,3,2,2,0"));
        // Loading another item, or preparing the row, forgets the first.
        l->carregar(QStringLiteral("12 E 01"));
        QCOMPARE(d->compor(), QStringLiteral("12 E 01"));
        l->cboEventoAtivado(l->cboEvento->currentIndex());
        QCOMPARE(d->compor(), QStringLiteral("12 E 0"));
    }

    // An instance outside the listed ones, loaded into a row that had another item, replaces
    // it with an entry of its own; loaded twice, it does not add a second one.
    void instanciaForaDaLista_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("evento");
        QTest::newRow("quarta") << "56 < 7|4" << "Temperatura interna 4";
        QTest::newRow("zero") << "56 < 7|0" << "Temperatura interna";
        QTest::newRow("sem instância") << "57 < 7" << "Umidade";
        QTest::newRow("após a última de 57") << "57 < 7|4" << "Umidade 4";
    }

    void instanciaForaDaLista()
    {
        QFETCH(QString, item);
        QFETCH(QString, evento);
        auto d = dono(Linha::Ymr, 0);
        auto* l = d->adicionar(QStringLiteral("12 E 1"));
        l->carregar(item);
        QCOMPARE(l->cboEvento->currentData().toString(), item.section(QLatin1Char(' '), 0, 0));
        QCOMPARE(l->cboEvento->currentText(), evento);
        QCOMPARE(textoRegra::item(l, textoRegra::Lado::Condicao), item);
        const int entradas = l->cboEvento->count();
        l->carregar(item);
        QCOMPARE(l->cboEvento->count(), entradas);
        QCOMPARE(textoRegra::item(l, textoRegra::Lado::Condicao), item);
    }

    // A stored item that a selector of the row does not offer gets an entry of its own: the
    // row shows it and composes it back unchanged.
    void itemGuardado_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("operador");

        const QString desconhecido = QStringLiteral("código 99999 desconhecido");
        QTest::newRow("atuador desconhecido") << Linha::Generica << 0 << "99999 E 1" << desconhecido << "1";
        QTest::newRow("atuador desconhecido Ymr") << Linha::Ymr << 0 << "99999 E 1" << desconhecido << "1";
        QTest::newRow("atuador desconhecido na ação") << Linha::Generica << 1 << "99999 O 0" << desconhecido << "0";
        QTest::newRow("valor digitado") << Linha::Generica << 0 << "99999 > 80" << desconhecido << ">";
        QTest::newRow("valor com circunflexo") << Linha::Ymr << 1 << "99999 I a^b" << desconhecido << "I";
        QTest::newRow("código de ação nas condições") << Linha::Generica << 0 << "534 121 77"
                                                      << "Grupo de comandos" << "121";
        QTest::newRow("código de condição nas ações") << Linha::Generica << 1 << "70 c 1" << "Cerca" << "1";
        QTest::newRow("245 nas ações Ymr") << Linha::Ymr << 1 << "245 O 1" << "Ignição ligada" << "1";
        QTest::newRow("instância fora da lista") << Linha::Ymr << 0 << "56 < 7|4" << "Temperatura interna 4"
                                                 << "<";
        QTest::newRow("após a última de 57") << Linha::Ymr << 0 << "57 > -2.5|4" << "Umidade 4" << ">";
        QTest::newRow("instância zero") << Linha::Ymr << 0 << "56 < 7|0" << "Temperatura interna" << "<";
        QTest::newRow("sem instância") << Linha::Ymr << 0 << "57 < 7" << "Umidade" << "<";
        QTest::newRow("Todos os sensores nas condições") << Linha::Generica << 0 << "0 E 1" << "código 0 desconhecido"
                                                        << "1";
        QTest::newRow("módulo desconhecido") << Linha::AcaoYmr << 0 << "999 E 1 0" << "código 999 desconhecido" << "1";
        QTest::newRow("módulo deslocado desconhecido") << Linha::AcaoYmr << 0 << "999 G 3 1"
                                                       << "código 999 desconhecido" << "3";
        QTest::newRow("atuação desconhecida") << Linha::AcaoYmr << 8 << "99999 S 1 1" << desconhecido << "1";
        QTest::newRow("área desconhecida") << Linha::Generica << 0 << "45 R Patio^Velho,999" << "Área"
                                           << "Patio Velho";
        QTest::newRow("área desconhecida Ymr") << Linha::Ymr << 0 << "45 r Patio,^Sul,998" << "Área"
                                               << "Patio, Sul";
        QTest::newRow("ponto desconhecido") << Linha::Generica << 0 << "60 P 7,Posto^Sul" << "Ponto" << "Posto Sul";
        QTest::newRow("ponto desconhecido Ymr") << Linha::Ymr << 0 << "60 p 7,Posto^Sul" << "Ponto" << "Posto Sul";
        QTest::newRow("grupo desconhecido") << Linha::Generica << 1 << "534 121 78" << "Grupo de comandos"
                                            << "código 78 desconhecido";
        QTest::newRow("ação embarcada desconhecida") << Linha::Generica << 1 << "536 84 99" << "Ação embarcada"
                                                     << "código 99 desconhecido";
        QTest::newRow("layout Ymr desconhecido") << Linha::Ymr << 1 << "536 84 99" << "Ação embarcada"
                                                 << "código 99 desconhecido";
        QTest::newRow("mensagem fora da lista") << Linha::Ymr << 0 << "537 M Outra^mensagem" << "Mensagem Kx71"
                                                << "Outra mensagem";
        QTest::newRow("mensagem Kx61 fora da lista") << Linha::Generica << 0 << "508 M Outra^mensagem"
                                                     << "Mensagem Kx61" << "Outra mensagem";
        QTest::newRow("mensagem sem lista") << Linha::Ymr << 0 << "508 M Saída^Kx61" << "Mensagem Kx61"
                                            << "Saída Kx61";
        QTest::newRow("câmera fora da lista") << Linha::Generica << 1 << "538 i 0,1,7,1,1,1" << "Câmera" << "7";
        QTest::newRow("conhecido") << Linha::Generica << 0 << "12 E 1" << "Porta lateral" << "ATIVADO";
        QTest::newRow("instância conhecida") << Linha::Ymr << 0 << "56 < 7|3" << "Temperatura interna 3" << "<";
    }

    void itemGuardado()
    {
        QFETCH(Linha, linha);
        QFETCH(int, tipo);
        QFETCH(QString, item);
        QFETCH(QString, evento);
        QFETCH(QString, operador);
        auto d = dono(linha, tipo);
        d->carregarRegra(item);
        QCOMPARE(d->linhas().size(), 1);
        const sFrameEventoItemAbstract* l = d->linhas().first();
        QCOMPARE(l->cboEvento->currentText(), evento);
        QCOMPARE(l->cboOperador->currentText(), operador);
        QCOMPARE(d->compor(), item);
        // Saved and opened again: still the same.
        auto outro = dono(linha, tipo);
        outro->carregarRegra(d->compor());
        QCOMPARE(outro->compor(), item);
    }

    // The operator may leave a stored item for an offered one, and come back to it.
    void itemGuardadoTrocado_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("valorDigitado");
        QTest::addColumn<QString>("outro");
        QTest::newRow("estado") << Linha::Generica << "99999 E 1" << false << "99999 E 0";
        QTest::newRow("valor") << Linha::Generica << "99999 > 80" << true << "99999 < 70";
        QTest::newRow("estado Ymr") << Linha::Ymr << "99999 E 1" << false << "99999 E 0";
        QTest::newRow("valor Ymr") << Linha::Ymr << "99999 < 7|4" << true << "99999 O 1";
        QTest::newRow("código de ação") << Linha::Generica << "534 121 77" << true << "534 121 78";
    }

    void itemGuardadoTrocado()
    {
        QFETCH(Linha, linha);
        QFETCH(QString, item);
        QFETCH(bool, valorDigitado);
        auto d = dono(linha, 0);
        auto* l = d->adicionar(item);
        const int guardado = l->cboEvento->currentIndex();
        QVERIFY(guardado > 0);
        QCOMPARE(l->ledValor->isHidden(), !valorDigitado);
        if (!valorDigitado) {
            // Owners that write the chosen position get the stored one too.
            QCOMPARE(l->cboOperador->currentData().toString(), item.section(QLatin1Char(' '), 1, 1));
            QCOMPARE(QString::number(l->cboOperador->currentIndex()), item.section(QLatin1Char(' '), 2, 2));
        }

        const int velocidade = l->cboEvento->findData(QStringLiteral("30"));
        l->cboEvento->setCurrentIndex(velocidade);
        emit l->cboEvento->activated(velocidade);
        QVERIFY(!l->ledValor->isHidden());
        QVERIFY(!l->ledValor->isReadOnly());
        l->ledValor->setText(QStringLiteral("90"));
        QCOMPARE(d->compor(), QStringLiteral("30 > 90"));

        l->cboEvento->setCurrentIndex(guardado);
        emit l->cboEvento->activated(guardado);
        QCOMPARE(d->compor(), item);

        // The same item stored otherwise, loaded into the row again: its entry takes the new form.
        QFETCH(QString, outro);
        const int entradas = l->cboEvento->count();
        l->carregar(outro);
        QCOMPARE(l->cboEvento->count(), entradas);
        QCOMPARE(d->compor(), outro);
    }

    void wrp8()
    {
        auto d = dono(Linha::Generica, 0);
        // No layout cached: the stored layout and macro keep entries of their own.
        auto* sem = d->adicionar(QStringLiteral("673 M 5&2&3&Macro^dois"));
        QVERIFY(sem->cboOperador->isHidden());
        QVERIFY(!sem->cboLayoutWrp8->isHidden());
        QCOMPARE(sem->cboLayoutWrp8->count(), 1);
        QCOMPARE(sem->cboLayoutWrp8->currentText(), QStringLiteral("código 5 desconhecido"));
        QCOMPARE(sem->cboMacroWrp8->currentText(), QStringLiteral("Macro dois"));
        QCOMPARE(textoRegra::item(sem, textoRegra::Lado::Condicao), QStringLiteral("673 M 5&2&3&Macro^dois"));

        QVERIFY(bd().inserirLayoutMacroWrp8(4, QStringLiteral("Outro"), QStringLiteral("ana")));
        QVERIFY(bd().inserirLayoutMacroWrp8(5, QStringLiteral("Layout^cinco"), QStringLiteral("ana")));
        QVERIFY(bd().inserirDetalheMacroWrp8(5, 1, 1, QStringLiteral("Macro^um")));
        QVERIFY(bd().inserirDetalheMacroWrp8(5, 2, 3, QStringLiteral("Macro^dois")));
        auto* com = d->adicionar(QStringLiteral("673 M 5&2&3&Macro^dois"));
        QCOMPARE(com->cboLayoutWrp8->currentText(), QStringLiteral("Layout cinco"));
        QCOMPARE(com->cboMacroWrp8->currentText(), QStringLiteral("Macro dois"));
        QCOMPARE(textoRegra::item(com, textoRegra::Lado::Condicao), QStringLiteral("673 M 5&2&3&Macro^dois"));

        // Unknown layout and macro, unknown macro of a known layout: entries of their own.
        auto* outro = d->adicionar(QStringLiteral("673 M 9&9&9&x^y"));
        QCOMPARE(outro->cboLayoutWrp8->count(), 3);
        QCOMPARE(outro->cboLayoutWrp8->currentText(), QStringLiteral("código 9 desconhecido"));
        QCOMPARE(outro->cboMacroWrp8->currentText(), QStringLiteral("x y"));
        QCOMPARE(textoRegra::item(outro, textoRegra::Lado::Condicao), QStringLiteral("673 M 9&9&9&x^y"));
        auto* macro = d->adicionar(QStringLiteral("673 M 5&7&7&Velha"));
        QCOMPARE(macro->cboLayoutWrp8->currentText(), QStringLiteral("Layout cinco"));
        QCOMPARE(macro->cboMacroWrp8->count(), 3);
        QCOMPARE(macro->cboMacroWrp8->currentText(), QStringLiteral("Velha"));
        QCOMPARE(textoRegra::item(macro, textoRegra::Lado::Condicao), QStringLiteral("673 M 5&7&7&Velha"));
        // Choosing another layout lists its macros.
        com->cboLayoutWrp8->setCurrentIndex(0);
        QCOMPARE(com->cboMacroWrp8->count(), 0);
    }

    void validadores_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        const QString h = QStringLiteral("516 > ");
        QTest::newRow("516 0:00") << Linha::Ymr << h << "0:00" << true;
        QTest::newRow("516 23:59") << Linha::Ymr << h << "23:59" << true;
        QTest::newRow("516 24:00") << Linha::Ymr << h << "24:00" << false;
        QTest::newRow("516 12:60") << Linha::Ymr << h << "12:60" << false;
        QTest::newRow("516 genérico 23:59") << Linha::Generica << h << "23:59" << true;
        QTest::newRow("221 -40") << Linha::Ymr << "221 > " << "-40" << true;
        QTest::newRow("221 40") << Linha::Ymr << "221 > " << "40" << true;
        QTest::newRow("221 41") << Linha::Ymr << "221 > " << "41" << false;
        QTest::newRow("56 -3.25") << Linha::Ymr << "56 > |1" << "-3.25" << true;
        QTest::newRow("56 3.255") << Linha::Ymr << "56 > |1" << "3.255" << false;
        QTest::newRow("57 3.2") << Linha::Ymr << "57 > |1" << "3.2" << true;
        QTest::newRow("57 3.25") << Linha::Ymr << "57 > |1" << "3.25" << false;
        QTest::newRow("513 texto") << Linha::Ymr << "513 I " << "Ola (mundo)!" << true;
        QTest::newRow("513 acento") << Linha::Generica << "513 I " << "Olá" << false;
        QTest::newRow("513 ponto e vírgula") << Linha::Generica << "513 I " << "a;b" << false;
        QTest::newRow("30 inteiro") << Linha::Generica << "30 > " << "80" << true;
        QTest::newRow("30 decimal") << Linha::Generica << "30 > " << "8.5" << false;
    }

    void validadores()
    {
        QFETCH(Linha, linha);
        QFETCH(QString, item);
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        auto d = dono(linha, 0);
        auto* l = d->adicionar(item);
        QVERIFY(!l->ledValor->isHidden());
        QVERIFY(l->ledValor->validator());
        QString t = texto;
        int pos = 0;
        QCOMPARE(l->ledValor->validator()->validate(t, pos) == QValidator::Acceptable, aceito);
    }

    void fusoHorario()
    {
        auto d = dono(Linha::Ymr, 0);
        auto* l = d->adicionar(QStringLiteral("516 > 08:30"));
        const QTimeZone tz("America/Sao_Paulo");
        QCOMPARE(l->lblFusoHorario->text(),
                 QStringLiteral("(") + conf->getOffsetTimezone(tz) + QStringLiteral(") ") + conf->getNomeTimezone(tz));
        QVERIFY(!l->lblFusoHorario->isHidden());
        l->cboEvento->setCurrentIndex(0);
        l->cboEventoAtivado(0);
        QVERIFY(l->lblFusoHorario->isHidden());
    }

    void item510EscondeMais()
    {
        auto ymr = dono(Linha::Ymr, 0);
        auto* l = ymr->adicionar(QStringLiteral("510 > 90"));
        QVERIFY(l->btnAdd->isHidden());
        QCOMPARE(l->cboOperador->count(), 2);
        l->carregar(QStringLiteral("12 E 1"));
        QVERIFY(!l->btnAdd->isHidden());

        auto gen = dono(Linha::Generica, 0);
        auto* g = gen->adicionar(QStringLiteral("510 > 90"));
        QCOMPARE(g->cboOperador->count(), 1);
        QCOMPARE(g->cboOperador->itemText(0), QStringLiteral(">"));
    }

    void palavrasDeEstado_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("palavras");
        QTest::newRow("condição") << Linha::Generica << 0 << "12 E 0" << QStringList{"DESATIVADO", "ATIVADO"};
        QTest::newRow("todos os sensores") << Linha::Generica << 1 << "0 E 0" << QStringList{"DESINIBIR", "INIBIR"};
        QTest::newRow("sensor na ação") << Linha::Ymr << 1 << "12 E 0" << QStringList{"DESINIBIR", "INIBIR"};
        QTest::newRow("saída na ação") << Linha::Ymr << 1 << "7 O 0" << QStringList{"DESATIVAR", "ATIVAR"};
        QTest::newRow("módulo E") << Linha::AcaoYmr << 0 << "300 E 0 1"
                                  << QStringList{"Desativar", "Ativar", "Inverter estado"};
        QTest::newRow("módulo R") << Linha::AcaoYmr << 0 << "310 R 1 1"
                                  << QStringList{QStringLiteral("Abaixo da temp. mí\u00adnima"),
                                                 QStringLiteral("Entre o mí\u00adnimo e o máximo"),
                                                 QStringLiteral("Acima da temp. máxima")};
        QTest::newRow("módulo G") << Linha::AcaoYmr << 0 << "330 G 1 1"
                                  << QStringList{QStringLiteral("Válido"), QStringLiteral("Inválido"),
                                                 QStringLiteral("Violação")};
    }

    void palavrasDeEstado()
    {
        QFETCH(Linha, linha);
        QFETCH(int, tipo);
        QFETCH(QString, item);
        QFETCH(QStringList, palavras);
        auto d = dono(linha, tipo);
        auto* l = d->adicionar(item);
        QStringList textos;
        for (int i = 0; i < l->cboOperador->count(); ++i)
            textos << l->cboOperador->itemText(i);
        QCOMPARE(textos, palavras);
    }

    void atuacaoQb900()
    {
        donoRegras d(conf.get(), Linha::AcaoYmr, 8,
                     QList<entradaItem>{entrada(QStringLiteral("Nenhuma"), QStringLiteral("-1"))} + entradas({320}));
        auto* l = d.adicionar();
        QCOMPARE(l->cboOperador->count(), 0);
        QCOMPARE(d.compor(), QString());
        l->cboEvento->setCurrentIndex(1);
        l->cboEventoAtivado(1);
        QCOMPARE(l->cboOperador->count(), 2);
        QCOMPARE(l->cboOperador->itemText(0), QStringLiteral("Desligado"));
        QCOMPARE(l->cboOperador->itemText(1), QStringLiteral("Ligado"));
        l->cboOperador->setCurrentIndex(1);
        QCOMPARE(d.compor(), QStringLiteral("320 S 1 1"));
        l->carregar(QStringLiteral("-1 S 0 0"));
        QCOMPARE(l->cboEvento->currentIndex(), 1);
    }

    void carregarQb900_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<int>("obrigatorio");
        QTest::newRow("R 3") << "310 R 3 1" << "310" << 2 << 1;
        QTest::newRow("G 1") << "330 G 1 1" << "330" << 0 << 1;
        QTest::newRow("G 0") << "330 G 0 1" << "330" << 0 << 1;
        QTest::newRow("H 2") << "340 H 2 0" << "340" << 1 << 0;
        QTest::newRow("J 1 não obrigatório") << "350 J 1 0" << "350" << 0 << 0;
        QTest::newRow("oito tokens") << "300 E 2 0 310 R 1 1" << "300" << 2 << 0;
        QTest::newRow("três tokens") << "300 E 2" << "320" << 2 << 1;
        QTest::newRow("cinco tokens") << "300 E 2 0 1" << "320" << 2 << 1;
        QTest::newRow("seis tokens") << "300 E 2 0 1 1" << "320" << 2 << 1;
        QTest::newRow("sete tokens") << "300 E 2 0 1 1 1" << "320" << 2 << 1;
        QTest::newRow("código desconhecido") << "999 E 1 0" << "999" << 1 << 0;
    }

    void carregarQb900()
    {
        QFETCH(QString, item);
        QFETCH(QString, codigo);
        QFETCH(int, posicao);
        QFETCH(int, obrigatorio);
        auto d = dono(Linha::AcaoYmr, 0);
        auto* l = static_cast<sFrameEventoItemAcaoYmr*>(d->adicionar(QStringLiteral("320 S 2 1")));
        l->carregar(item);
        QCOMPARE(l->cboEvento->currentData().toString(), codigo);
        QCOMPARE(l->cboOperador->currentIndex(), posicao);
        QCOMPARE(l->cboObrigatorio->currentIndex(), obrigatorio);
        QVERIFY(l->cboObrigatorio->isHidden());
    }

    void obrigatorioVisivelNosBlocos()
    {
        auto d = std::make_unique<donoRegras>(conf.get(), Linha::AcaoYmr, 2, modulos());
        auto* l = static_cast<sFrameEventoItemAcaoYmr*>(d->adicionar(QStringLiteral("300 E 1 0")));
        QVERIFY(!l->cboObrigatorio->isHidden());
    }

    void sinaisDeRemocao_data()
    {
        QTest::addColumn<Linha>("linha");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("evento");
        QTest::addColumn<int>("acao");
        for (Linha linha : {Linha::Generica, Linha::Ymr, Linha::AcaoYmr}) {
            for (int tipo = -1; tipo <= 9; ++tipo) {
                const bool condicao = tipo == 0 || tipo == 2 || tipo == 4 || tipo == 6;
                const bool acao = tipo >= 0 && tipo <= 8 && !condicao;
                QTest::addRow("linha %d tipo %d", int(linha), tipo) << linha << tipo << int(condicao) << int(acao);
            }
        }
    }

    void sinaisDeRemocao()
    {
        QFETCH(Linha, linha);
        QFETCH(int, tipo);
        QFETCH(int, evento);
        QFETCH(int, acao);
        sFrameEventoItemAbstract* l = nullptr;
        if (linha == Linha::Generica)
            l = new sFrameEventoItem(nullptr, conf.get(), tipo, 3);
        else if (linha == Linha::Ymr)
            l = new sFrameEventoItemYmr(nullptr, conf.get(), tipo, 3);
        else
            l = new sFrameEventoItemAcaoYmr(nullptr, conf.get(), tipo, 3);
        std::unique_ptr<sFrameEventoItemAbstract> dono(l);
        QSignalSpy ev(l, &sFrameEventoItemAbstract::removerItemEvento);
        QSignalSpy ac(l, &sFrameEventoItemAbstract::removerItemAcao);
        QMetaObject::invokeMethod(l, "btnRemClicked");
        QCOMPARE(ev.count(), evento);
        QCOMPARE(ac.count(), acao);
        const QSignalSpy& emitido = evento ? ev : ac;
        if (!emitido.isEmpty())
            QCOMPARE(emitido.first().first().value<QWidget*>(), static_cast<QWidget*>(l));
    }

    void donoRemoveSoComOutraLinha()
    {
        auto d = dono(Linha::Generica, 0);
        d->carregarRegra(QStringLiteral("12 E 1 30 > 80"));
        QTest::mouseClick(d->linhas().at(0)->btnRem, Qt::LeftButton);
        QCOMPARE(d->linhas().size(), 1);
        QTest::mouseClick(d->linhas().at(0)->btnRem, Qt::LeftButton);
        QCOMPARE(d->linhas().size(), 1);
        QTest::mouseClick(d->linhas().at(0)->btnAdd, Qt::LeftButton);
        QCOMPARE(d->linhas().size(), 2);
    }

    void somenteLeitura()
    {
        auto d = dono(Linha::Generica, 7);
        auto* l = d->adicionar(QStringLiteral("7 O 1"));
        QVERIFY(l->btnAdd->isHidden());
        QVERIFY(l->btnRem->isHidden());
        QVERIFY(l->cboEvento->isHidden());
        QVERIFY(!l->lblEvento->isHidden());
        QCOMPARE(l->lblEvento->text(), QStringLiteral("Saída 7"));
        QCOMPARE(l->cboOperador->currentText(), QStringLiteral("ATIVAR"));
    }

    void pontosJaEmbarcados()
    {
        auto d = dono(Linha::Generica, 0);
        auto* l = d->adicionar(QStringLiteral("60 p 9,x"));
        QCOMPARE(l->cboOperador->count(), 1);
        QCOMPARE(l->cboOperador->currentText(), QStringLiteral("Posto, Centro"));
        QCOMPARE(l->cboOpcao->currentText(), QStringLiteral("FORA"));
    }

    void layoutDesembarcar()
    {
        auto d = dono(Linha::Generica, 1);
        auto* l = d->adicionar(QStringLiteral("536 84 0"));
        QCOMPARE(l->cboOperador->currentText(), QStringLiteral("Desembarcar"));
    }

    void itemMalFormado()
    {
        auto d = dono(Linha::Generica, 0);
        auto* l = d->adicionar(QStringLiteral("30 > 80"));
        l->carregar(QStringLiteral("12 E"));
        QCOMPARE(textoRegra::item(l, textoRegra::Lado::Condicao), QStringLiteral("30 > 80"));
    }

    void acaoAparaValor()
    {
        auto d = dono(Linha::Generica, 0);
        auto* l = d->adicionar(QStringLiteral("513 I a"));
        l->ledValor->setText(QStringLiteral(" dois nomes "));
        QCOMPARE(textoRegra::item(l, textoRegra::Lado::Condicao), QStringLiteral("513 I ^dois^nomes^"));
        QCOMPARE(textoRegra::item(l, textoRegra::Lado::Acao), QStringLiteral("513 I dois^nomes"));
    }
};

QTEST_MAIN(tst_linhasregra)
#include "tst_linhasregra.moc"
