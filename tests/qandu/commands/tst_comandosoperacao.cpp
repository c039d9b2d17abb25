// Operation start and end from a monitor row: the look-ups of a start matched by their
// tickets, the driver check, the start dialog's combos, rows and visibility by model and
// class, the action text, the request chosen, the embarked-drivers report kept apart from a
// start, the end question and the automatic pause.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <array>

#include "core/filacaixas.h"
#include "../monitor/tst_tabelamonitor_apoio.h"
#include "commands/smenudefuncoes.h"
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"

static TempSettings configuracoes;

namespace {

const QString SHY = QString(QChar(0x00AD));

struct Equipamento
{
    uint32_t id = 77;
    QString placa = QStringLiteral("OPE7A77");
    uint8_t modelo = 0;
    uint8_t classe = 0;
    uint8_t serial0 = 0;
    uint8_t serial1 = 0;
    uint8_t satelital = 0;
    std::array<uint8_t, 12> sensores{};
    std::array<uint8_t, 8> atuadores{};

    dadosVeiculo registro() const
    {
        const auto& s = sensores;
        const auto& a = atuadores;
        return dadosVeiculo(id, 12, placa, QString(), QString(), QString(), 0, 0, serial0, serial1, s[0], s[1], s[2],
                            s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], a[0], a[1], a[2], a[3], a[4],
                            a[5], a[6], a[7], satelital, 0, QString(), QString(), QString(), QString(), QString(),
                            QString(), QString(), modelo, 0, classe, 0, 0, QString(), 0, 0);
    }
};

Equipamento equipamento(uint8_t modelo, uint8_t classe)
{
    Equipamento e;
    e.modelo = modelo;
    e.classe = classe;
    return e;
}

// What the start dialog showed, read before it was closed.
struct Visto
{
    bool aberto = false;
    QString titulo;
    QString visiveis;
    QString linhas;
    QStringList rotas;
    QStringList sequencias;
    QStringList grupos;
    QStringList valores;
};

QString descrever(QDialog* d)
{
    QStringList v;
    for (const char* nome : {"cboRota", "cboSequenciaMacro", "cboGrupoAlvo", "scrRegras"}) {
        QWidget* w = d->findChild<QWidget*>(QLatin1String(nome));
        if (w && w->isVisible())
            v << QString::fromLatin1(nome);
    }
    return v.join(QLatin1Char(' '));
}

QStringList textos(QComboBox* c)
{
    QStringList r;
    for (int i = 0; c && i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The table with a vehicle, the catalogue of the fixed items and a connection stand-in that
// gives each request a ticket and records it.
struct Banca
{
    Fixture f;
    QStringList pedidos;
    QList<uint16_t> tickets;

    explicit Banca(const Equipamento& e = Equipamento())
    {
        f.conf.setPermissaoComando(~uint64_t(0));
        adicionar(e);
        escolher(e.id);
        const struct
        {
            uint16_t codigo;
            const char* nome;
            char tipo;
        } CATALOGO[] = {{515, "Tempo parado", 'A'},  {509, "Ignição", 'O'},     {530, "Velocidade", 'A'},
                        {521, "Pânico", 'O'},        {502, "Intervalo", 'A'},   {528, "Satélite", 'A'},
                        {529, "Satélite parado", 'A'}, {514, "Mensagem", 'A'}, {246, "Portas", 'E'},
                        {240, "Sirene", 'O'}};
        for (const auto& c : CATALOGO)
            f.conf.insAtuador(dadosAtuador(c.codigo, QString::fromUtf8(c.nome), uint8_t(c.tipo), 1));
        f.conf.insRota(5, QStringLiteral("Rota Norte"), 100, 1, 2, QStringLiteral("op"));
        f.conf.insSequenciaMacroKx71(8, QStringLiteral("Sequência A"));

        tabelaMonitor* t = f.tabela;
        const auto registrar = [this](uint32_t codigo, QVariant dados, QObject* s) {
            tickets << f.conf.novoComando(codigo, dados, s);
        };
        QObject::connect(t, &tabelaMonitor::getMotoristasEmbarcados, t, [this, registrar](QObject* s, uint32_t v) {
            pedidos << QStringLiteral("222 %1").arg(v);
            registrar(222, QVariant(v), s);
        });
        QObject::connect(t, &tabelaMonitor::getGrupo, t, [this, registrar](QObject* s) {
            pedidos << QStringLiteral("46");
            registrar(46, QVariant(), s);
        });
        QObject::connect(t, &tabelaMonitor::getRotas, t, [this, registrar](QObject* s) {
            pedidos << QStringLiteral("26");
            registrar(26, QVariant(), s);
        });
        QObject::connect(t, &tabelaMonitor::getSequenciaMacroKx71, t, [this, registrar](QObject* s) {
            pedidos << QStringLiteral("261");
            registrar(261, QVariant(), s);
        });
        QObject::connect(t, &tabelaMonitor::iniOperacao, t,
                         [this](QObject* s, uint32_t v, uint32_t r, uint32_t g, const QString& a) {
                             pedidos << QStringLiteral("iniOperacao %1 %2 %3 [%4]%5")
                                            .arg(v).arg(r).arg(g).arg(a, s == f.tabela ? "" : " ?");
                         });
        QObject::connect(t, &tabelaMonitor::iniOperacaoSequenciamentoMacroKx71, t,
                         [this](QObject* s, uint32_t v, uint32_t r, uint32_t q) {
                             pedidos << QStringLiteral("iniOperacaoSequenciamentoMacroKx71 %1 %2 %3%4")
                                            .arg(v).arg(r).arg(q).arg(s == f.tabela ? "" : " ?");
                         });
        QObject::connect(t, &tabelaMonitor::iniOperacaoDlv, t, [this](QObject* s, uint32_t v, uint32_t r, uint32_t g) {
            pedidos << QStringLiteral("iniOperacaoDlv %1 %2 %3%4").arg(v).arg(r).arg(g).arg(s == f.tabela ? "" : " ?");
        });
        QObject::connect(t, &tabelaMonitor::fimOperacao, t, [this](QObject* s, uint32_t v) {
            pedidos << QStringLiteral("fimOperacao %1%2").arg(v).arg(s == f.tabela ? "" : " ?");
        });
        QObject::connect(t, &tabelaMonitor::pausaAutomatica, t, [this](QObject* s, uint32_t v, uint32_t a) {
            pedidos << QStringLiteral("pausaAutomatica %1 %2%3").arg(v).arg(a).arg(s == f.tabela ? "" : " ?");
        });
    }

    void adicionar(const Equipamento& e)
    {
        dadosVeiculo v = e.registro();
        f.conf.insVeiculo(v);
        f.tabela->insVeiculo(v);
    }

    void escolher(uint32_t veioid)
    {
        const int alvo = f.tabela->linhaDoVeiculo(veioid);
        for (int r = 0; alvo >= 0 && r < f.tabela->model()->rowCount(); ++r) {
            f.tabela->setCurrentIndex(f.tabela->model()->index(r, 0));
            if (f.tabela->currentRow() == alvo)
                return;
        }
    }

    uint16_t ultimo() const { return tickets.isEmpty() ? 0 : tickets.last(); }

    void responderMotoristas(uint16_t ticket, const QList<uint32_t>& ids)
    {
        f.tabela->getMotoristasEmbarcadosOk(ticket, ids, {}, {}, {}, {}, 'S', QString());
    }

    // Start click, drivers, groups, routes: the macro-sequence answer opens the dialog.
    void iniciar(const QList<uint32_t>& motoristas = {3})
    {
        f.tabela->cmdIniOperacao();
        responderMotoristas(ultimo(), motoristas);
        if (tickets.size() < 4)
            return;
        const uint16_t grupo = tickets.at(tickets.size() - 3);
        f.tabela->getGrupoOk(grupo, {40, 41, 42}, {"Alvo", "Comum", "Outro alvo"}, {1, 0, 2});
        f.tabela->getRotasOk(tickets.at(tickets.size() - 2));
        f.tabela->getSequenciaMacroKx71Ok(ultimo());
        // The dialog runs once the answer's handling has returned.
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
    }

    // Queues the handling of the start dialog: records it, picks the second entry of each
    // visible combo, optionally edits the rows, then accepts or rejects it.
    void aoAbrirInicio(ModalBoxes& caixas, Visto* visto, bool aceitar,
                       std::function<void(QDialog*)> editar = nullptr)
    {
        caixas.aoAbrir([visto, aceitar, editar](QDialog* d) {
            if (d->objectName() != QLatin1String("dlgInicioOperacao")) {
                d->reject();
                return;
            }
            visto->aberto = true;
            visto->titulo = d->windowTitle();
            visto->visiveis = descrever(d);
            QStringList linhas;
            for (sFrameEventoItem* l : d->findChildren<sFrameEventoItem*>()) {
                linhas << l->cboEvento->currentData().toString();
                visto->valores << l->ledValor->text();
            }
            visto->linhas = linhas.join(QLatin1Char(' '));
            visto->rotas = textos(d->findChild<QComboBox*>(QStringLiteral("cboRota")));
            visto->sequencias = textos(d->findChild<QComboBox*>(QStringLiteral("cboSequenciaMacro")));
            visto->grupos = textos(d->findChild<QComboBox*>(QStringLiteral("cboGrupoAlvo")));
            for (const char* nome : {"cboRota", "cboSequenciaMacro", "cboGrupoAlvo"}) {
                auto* c = d->findChild<QComboBox*>(QLatin1String(nome));
                if (c && c->isVisible() && c->count() > 1)
                    c->setCurrentIndex(1);
            }
            if (editar)
                editar(d);
            d->findChild<QPushButton*>(aceitar ? QStringLiteral("btnOk") : QStringLiteral("btnCancelar"))->click();
        });
    }
};

} // namespace

Q_DECLARE_METATYPE(Equipamento)

class tst_comandosoperacao : public QObject
{
    Q_OBJECT

private slots:
    void dialogoPorEquipamento_data();
    void dialogoPorEquipamento();
    void textoDaAcao();
    void motoristaObrigatorio_data();
    void motoristaObrigatorio();
    void cancelarNaoEnvia();
    void relatorioNaoViraInicio();
    void veiculoFixadoNoInicio();
    void respostasDeOutrosIgnoradas();
    void fimOperacao();
    void pausaAutomatica();
    void entradasDoMenu();
};

void tst_comandosoperacao::dialogoPorEquipamento_data()
{
    QTest::addColumn<Equipamento>("equipamento");
    QTest::addColumn<QString>("visiveis");
    QTest::addColumn<QString>("linhas");
    QTest::addColumn<QString>("pedido");

    const QString basicas = QStringLiteral("515 509 530 521 502");
    const QString acaoBasica = QStringLiteral("515 I 120 509 O 0 530 I 60 521 O 0 502 I 60");
    QTest::newRow("genérico: V5, S5") << equipamento(0, 0) << "cboRota cboGrupoAlvo scrRegras" << basicas
                                      << "iniOperacao 77 5 40 [" + acaoBasica + "]";
    QTest::newRow("Kx71 modelo 1: V1, S2") << equipamento(1, 0) << "cboRota cboSequenciaMacro" << basicas
                                           << "iniOperacaoSequenciamentoMacroKx71 77 5 8";
    QTest::newRow("modelo 22 classe 107: V1, S1") << equipamento(22, 107) << "cboRota" << basicas
                                                  << "iniOperacao 77 5 0 []";
    QTest::newRow("VorMDT 18 classe 108: V1, S1") << equipamento(18, 108) << "cboRota" << basicas
                                                  << "iniOperacao 77 5 0 []";
    QTest::newRow("classe 103: V1, S4") << equipamento(3, 103) << "cboRota" << basicas << "iniOperacaoDlv 77 5 0";
    QTest::newRow("classe 103 num Kx71: V1, S2") << equipamento(13, 103) << "cboRota" << basicas
                                                 << "iniOperacaoSequenciamentoMacroKx71 77 5 0";
    QTest::newRow("modelo 3 classe 41: V2, S3") << equipamento(3, 41) << "cboRota cboGrupoAlvo" << basicas
                                                << "iniOperacaoDlv 77 5 40";
    QTest::newRow("modelo 14 classe 47: V2, S5") << equipamento(14, 47) << "cboRota cboGrupoAlvo" << basicas
                                                 << "iniOperacao 77 5 40 [" + acaoBasica + "]";
    QTest::newRow("modelo 6 classe 34: V3, S4") << equipamento(6, 34) << "cboRota cboGrupoAlvo scrRegras" << basicas
                                                << "iniOperacaoDlv 77 5 40";
    QTest::newRow("modelo 12 classe 0: V3, S5") << equipamento(12, 0) << "cboRota cboGrupoAlvo scrRegras" << basicas
                                                << "iniOperacao 77 5 40 [" + acaoBasica + "]";
    QTest::newRow("modelo 10 classe 113: V4, S5 com as linhas ocultas")
        << equipamento(10, 113) << "cboRota" << basicas << "iniOperacao 77 5 0 [" + acaoBasica + "]";

    Equipamento portas = equipamento(0, 0);
    portas.satelital = 1;
    portas.serial1 = 238;
    portas.atuadores[2] = 240;
    portas.sensores[7] = 246;
    portas.sensores[8] = 196;   // sensor ports past the eighth are not looked at
    QTest::newRow("satélite, teclado serial e portas")
        << portas << "cboRota cboGrupoAlvo scrRegras" << basicas + " 528 529 514 246 240"
        << "iniOperacao 77 5 40 [" + acaoBasica + " 528 I 30 529 I 15 514 I 0 246 E 0 240 O 0]";
}

void tst_comandosoperacao::dialogoPorEquipamento()
{
    QFETCH(Equipamento, equipamento);
    QFETCH(QString, visiveis);
    QFETCH(QString, linhas);
    QFETCH(QString, pedido);

    Banca b(equipamento);
    ModalBoxes caixas;
    Visto visto;
    b.aoAbrirInicio(caixas, &visto, true);
    caixas.responder(QStringLiteral("&Sim"));
    b.iniciar();

    QVERIFY(visto.aberto);
    QCOMPARE(visto.titulo, QString::fromUtf8("Iní") + SHY + QString::fromUtf8("cio de operação - OPE7A77"));
    QCOMPARE(visto.visiveis, visiveis);
    QCOMPARE(visto.linhas, linhas);
    QCOMPARE(visto.valores.mid(0, 5), QStringList({"120", "", "60", "", "60"}));
    QCOMPARE(visto.rotas, QStringList({"Nenhuma", "Rota Norte"}));
    QCOMPARE(visto.sequencias, QStringList({"Manter sequenciamento atual", QString::fromUtf8("Sequência A")}));
    // Groups whose target flag is 0 are left out.
    QCOMPARE(visto.grupos, QStringList({"Nenhum", "Alvo", "Outro alvo"}));
    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(caixas.caixas().at(1).titulo, QStringLiteral("Envio de comando"));
    QCOMPARE(caixas.caixas().at(1).texto, QString::fromUtf8("Tem certeza que deseja iniciar operação?"));
    QCOMPARE(b.pedidos, QStringList({"222 77", "46", "26", "261", pedido}));
    QVERIFY(b.f.tabela->findChildren<QDialog*>().isEmpty());
}

// Inner spaces of a value become "^", an empty value gives the operator's index.
void tst_comandosoperacao::textoDaAcao()
{
    Banca b;
    ModalBoxes caixas;
    Visto visto;
    b.aoAbrirInicio(caixas, &visto, true, [](QDialog* d) {
        d->findChild<sFrameEventoItem*>(QStringLiteral("regra515"))->ledValor->setText(QStringLiteral("  1 2 3 "));
        d->findChild<sFrameEventoItem*>(QStringLiteral("regra509"))->cboOperador->setCurrentIndex(1);
        d->findChild<sFrameEventoItem*>(QStringLiteral("regra530"))->ledValor->setText(QStringLiteral("   "));
    });
    caixas.responder(QStringLiteral("&Sim"));
    b.iniciar();
    QVERIFY(visto.aberto);
    QCOMPARE(b.pedidos.value(4), QStringLiteral("iniOperacao 77 5 40 [515 I 1^2^3 509 O 1 530 I 0 521 O 0 502 I 60]"));
}

void tst_comandosoperacao::motoristaObrigatorio_data()
{
    QTest::addColumn<int>("serial0");
    QTest::addColumn<int>("serial1");
    QTest::addColumn<QList<uint32_t>>("motoristas");
    QTest::addColumn<bool>("recusa");
    QTest::newRow("224 na porta 0, sem motorista") << 224 << 0 << QList<uint32_t>() << true;
    QTest::newRow("224 na porta 1, sem motorista") << 0 << 224 << QList<uint32_t>() << true;
    QTest::newRow("224 com motorista") << 224 << 0 << QList<uint32_t>({9}) << false;
    QTest::newRow("sem 224, sem motorista") << 235 << 0 << QList<uint32_t>() << false;
}

void tst_comandosoperacao::motoristaObrigatorio()
{
    QFETCH(int, serial0);
    QFETCH(int, serial1);
    QFETCH(QList<uint32_t>, motoristas);
    QFETCH(bool, recusa);
    Equipamento e = equipamento(22, 107);
    e.serial0 = uint8_t(serial0);
    e.serial1 = uint8_t(serial1);
    Banca b(e);
    ModalBoxes caixas;
    b.f.tabela->cmdIniOperacao();
    b.responderMotoristas(b.ultimo(), motoristas);
    if (recusa) {
        QTRY_COMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Atenção!"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Para Iní") + SHY + QString::fromUtf8("cio de Operação é necessário embarcar motorista."));
        QCOMPARE(b.pedidos, QStringList({"222 77"}));
    } else {
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(b.pedidos, QStringList({"222 77", "46", "26", "261"}));
    }
    QVERIFY(b.f.tabela->findChildren<frmRelatorioMotoristasEmbarcados*>().isEmpty());
}

void tst_comandosoperacao::cancelarNaoEnvia()
{
    Banca b;
    ModalBoxes caixas;
    Visto visto;
    b.aoAbrirInicio(caixas, &visto, false);
    b.iniciar();
    QVERIFY(visto.aberto);
    QCOMPARE(caixas.quantidade(), 1);   // the dialog alone: no question
    QCOMPARE(b.pedidos.size(), 4);

    // "&Não" in the question sends nothing either.
    Visto segundo;
    b.aoAbrirInicio(caixas, &segundo, true);
    caixas.responder(QStringLiteral("&Não"));
    b.iniciar();
    QVERIFY(segundo.aberto);
    QCOMPARE(caixas.quantidade(), 3);
    QCOMPARE(b.pedidos.size(), 8);
    QVERIFY(!b.pedidos.last().startsWith(QLatin1String("ini")));
}

// The start waits for the answer of its own request: a report asked after a start whose
// answer was refused or lost opens the report, and the start's answer is not taken twice.
void tst_comandosoperacao::relatorioNaoViraInicio()
{
    Banca b;
    b.f.tabela->cmdIniOperacao();
    const uint16_t inicio = b.ultimo();
    // The start's 222 is refused: no answer comes. The operator asks for the report.
    b.f.tabela->recuperaRelatorioMotoristasEmbarcados(77);
    const uint16_t relatorio = b.ultimo();
    QVERIFY(relatorio != inicio);
    b.responderMotoristas(relatorio, {3, 4});
    QCOMPARE(b.f.tabela->findChildren<frmRelatorioMotoristasEmbarcados*>().size(), 1);
    QCOMPARE(b.pedidos, QStringList({"222 77", "222 77"}));

    // The start's own answer still starts; a repeated one opens the report.
    b.responderMotoristas(inicio, {3});
    QCOMPARE(b.pedidos, QStringList({"222 77", "222 77", "46", "26", "261"}));
    b.responderMotoristas(inicio, {3});
    QCOMPARE(b.f.tabela->findChildren<frmRelatorioMotoristasEmbarcados*>().size(), 2);
    QCOMPARE(b.pedidos.size(), 5);
}

// The vehicle of the click holds through the four answers, whatever row is current then.
void tst_comandosoperacao::veiculoFixadoNoInicio()
{
    Equipamento outro = equipamento(1, 0);
    outro.id = 78;
    outro.placa = QStringLiteral("OUT7B78");
    Banca b;
    b.adicionar(outro);
    b.escolher(77);
    ModalBoxes caixas;
    Visto visto;
    b.aoAbrirInicio(caixas, &visto, true);
    caixas.responder(QStringLiteral("&Sim"));
    b.f.tabela->cmdIniOperacao();
    b.escolher(78);
    QCOMPARE(b.f.tabela->getVeioidAtual(), 78u);
    b.responderMotoristas(b.ultimo(), {3});
    b.f.tabela->getSequenciaMacroKx71Ok(b.ultimo());
    // The dialog runs once the answer's handling has returned.
    QTRY_VERIFY(visto.aberto);
    QTRY_COMPARE(filaCaixas::pendentes(), 0);
    QVERIFY(visto.titulo.endsWith(QLatin1String("OPE7A77")));
    QCOMPARE(visto.visiveis, QStringLiteral("cboRota cboGrupoAlvo scrRegras"));
    QVERIFY(b.pedidos.last().startsWith(QLatin1String("iniOperacao 77 5 ")));
}

void tst_comandosoperacao::respostasDeOutrosIgnoradas()
{
    Banca b;
    ModalBoxes caixas;
    QObject outro;
    b.f.tabela->cmdIniOperacao();
    b.responderMotoristas(b.f.conf.novoComando(222, QVariant(77u), &outro), {});
    QVERIFY(b.f.tabela->findChildren<frmRelatorioMotoristasEmbarcados*>().isEmpty());
    b.responderMotoristas(b.ultimo(), {3});
    QCOMPARE(b.pedidos.size(), 4);
    b.f.tabela->getGrupoOk(b.f.conf.novoComando(46, QVariant(), &outro), {50}, {"Alheio"}, {1});
    QVERIFY(b.f.tabela->getGruposIds().isEmpty());
    b.f.tabela->getSequenciaMacroKx71Ok(b.f.conf.novoComando(261, QVariant(), &outro));
    // An answer of the table's own that no start waits for opens nothing.
    b.f.tabela->getSequenciaMacroKx71Ok(b.f.conf.novoComando(261, QVariant(), b.f.tabela));
    QTRY_COMPARE(filaCaixas::pendentes(), 0);
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_comandosoperacao::fimOperacao()
{
    Banca b;
    ModalBoxes caixas;
    caixas.responder(QStringLiteral("&Sim"));
    b.f.tabela->cmdFimOperacao();
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Envio de comando"));
    QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tem certeza que deseja finalizar operação?"));
    QCOMPARE(b.pedidos, QStringList({"fimOperacao 77"}));
    caixas.responder(QStringLiteral("&Não"));
    b.f.tabela->cmdFimOperacao();
    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(b.pedidos.size(), 1);

    // No current row: nothing is asked.
    b.f.tabela->setCurrentIndex(QModelIndex());
    b.f.tabela->cmdFimOperacao();
    b.f.tabela->cmdIniOperacao();
    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(b.pedidos.size(), 1);
}

void tst_comandosoperacao::pausaAutomatica()
{
    Banca b;
    ModalBoxes caixas;
    b.f.tabela->cmdPausaAutomaticaAtivar();
    b.f.tabela->cmdPausaAutomaticaDesativar();
    b.f.tabela->setCurrentIndex(QModelIndex());
    b.f.tabela->cmdPausaAutomaticaAtivar();
    QCOMPARE(b.pedidos, QStringList({"pausaAutomatica 77 1", "pausaAutomatica 77 0"}));
    QCOMPARE(caixas.quantidade(), 0);
}

// The menu's entries run these slots on the menu's vehicle, not the current row's.
void tst_comandosoperacao::entradasDoMenu()
{
    Equipamento outro = equipamento(0, 0);
    outro.id = 78;
    outro.placa = QStringLiteral("OUT7B78");
    Banca b;
    b.adicionar(outro);
    b.escolher(78);
    sMenuDeFuncoes* menu = b.f.tabela->montarMenuFuncoes(77);
    ModalBoxes caixas;
    caixas.responder(QStringLiteral("&Sim"));
    for (const char* nome : {"actPausaAutomaticaAtivar", "actPausaAutomaticaDesativar", "actFimOperacao",
                             "actIniOperacao"}) {
        QAction* a = menu->findChild<QAction*>(QLatin1String(nome));
        QVERIFY2(a, nome);
        a->trigger();
    }
    QCOMPARE(b.pedidos,
             QStringList({"pausaAutomatica 77 1", "pausaAutomatica 77 0", "fimOperacao 77", "222 77"}));
}

QTEST_MAIN(tst_comandosoperacao)
#include "tst_comandosoperacao.moc"
