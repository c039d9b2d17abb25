// The Qb900 action editor: its form, the condition and action items written from its
// widgets and rows and read back, the answers it waits for, the save checks; and the
// search-and-pick dialog it opens.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "core/dadospontoreferencia.h"
#include "modalboxes.h"
#include "onboard/frmbuscar.h"
#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitemacaoymr.h"

static TempSettings configuracoes;

namespace {

const QStringList GRUPOS{QStringLiteral("G0"),  QStringLiteral("G1"),  QStringLiteral("G2"), QStringLiteral("G3"),
                         QStringLiteral("G4"),  QStringLiteral("G5"),  QStringLiteral("G6"), QStringLiteral("G7"),
                         QStringLiteral("G8"),  QStringLiteral("G9"),  QStringLiteral("G10"), QStringLiteral("G11"),
                         QStringLiteral("G12"), QStringLiteral("G13"), QStringLiteral("G14")};

// A cache with what the editor and the pick dialog read.
struct Cache
{
    Cache()
    {
        pronto = conf.iniciarBd().isEmpty();
        conf.insAtuador(dadosAtuador(1, QStringLiteral("Porta"), 'E', 2));
        conf.insAtuador(dadosAtuador(2, QStringLiteral("Sensor genérico"), 'E', 1));
        conf.insAtuador(dadosAtuador(212, QStringLiteral("Excluído"), 'E', 2));
        conf.insAtuador(dadosAtuador(30, QStringLiteral("Temperatura"), 'R', 2));
        conf.insAtuador(dadosAtuador(20, QStringLiteral("Sirene"), 'S', 2));
        conf.insAtuador(dadosAtuador(517, QStringLiteral("Fora da atuação"), 'S', 2));
        conf.insLayoutKx71(4, QStringLiteral("Frota"), 0);
        conf.insLayoutKx71(5, QStringLiteral("Outro"), 0);
        for (uint32_t m : {17u, 18u, 19u})
            conf.insMacroKx71(m, QStringLiteral("Macro %1").arg(m), QString(), QString(), 0, 0, 0);
        conf.insLayoutKx71Menu(4, 17, QStringLiteral("a"), 255, 0, 0, 0, 0, 0);
        conf.insLayoutKx71Menu(4, 18, QStringLiteral("b"), 3, 0, 0, 0, 0, 0);
        conf.insLayoutKx71Menu(5, 19, QStringLiteral("c"), 255, 0, 0, 0, 0, 0);
        conf.insAudioYmr(9, QStringLiteral("Alerta"));
        conf.insAreaYmr(70, QStringLiteral("Posto  Centro Sul"), QString(), 0, 0, 0, 0, QString(), QString(), 0, 0);
        conf.insAreaYmr(71, QStringLiteral("abc"), QString(), 0, 0, 0, 0, QString(), QString(), 0, 0);
        conf.insAreaYmr(72, QStringLiteral("Base Norte"), QString(), 0, 0, 0, 0, QString(), QString(), 0, 0);
        conf.insAreaYmr(73, QStringLiteral("Nova Base"), QString(), 0, 0, 0, 0, QString(), QString(), 0, 0);
        conf.insPontoReferencia(dadosPontoReferencia(80, 0, QStringLiteral("Garagem"), QString(), 0, 0, 0, 0,
                                                     QString(), 0, QString(), 0));
        conf.insLayoutGrupoPonto({12, 13}, {QStringLiteral("Layout A"), QStringLiteral("Layout B")});
    }
    ~Cache() { conf.finalizarBd(); }

    cliConf conf;
    bool pronto = false;
};

// An editor opened as the action list opens it, with the configuration answer given.
struct Editor
{
    explicit Editor(Cache& c, uint32_t aemoid = 0, uint8_t editar = 0, const QStringList& grupos = GRUPOS)
        : c(c), e(nullptr, &c.conf, 0, QString(), 0)
    {
        ligar(c, &e, &ticket);
        e.setAemoid(aemoid);
        e.setEditar(editar);
        e.prepararEdicao();
        responder(grupos);
    }
    // The group names request takes its ticket, as the connection gives it.
    static void ligar(Cache& c, frmCadAcaoEmbarcadaDetalheQb900* e, uint16_t* ticket)
    {
        QObject::connect(e, &frmCadAcaoEmbarcadaDetalheQb900::getConfigGrupoPonto, e,
                         [&c, ticket](QObject* s) { *ticket = c.conf.novoComando(182, QVariant(), s); });
    }
    // The answer to the last group names request.
    void responder(const QStringList& grupos) { e.getConfigGrupoPontoOk(ticket, grupos); }
    QString condicao() { return (e.gerarItens(e.layModulos) + e.montarCondicao()).simplified(); }
    QString acao() { return (e.gerarAcoes(e.layAtuacao) + e.montarAcao()).simplified(); }
    sFrameEventoItemAcaoYmr* modulo(int i) const
    {
        return qobject_cast<sFrameEventoItemAcaoYmr*>(e.layModulos->itemAt(i)->widget());
    }

    Cache& c;
    frmCadAcaoEmbarcadaDetalheQb900 e;
    uint16_t ticket = 0;
};

} // namespace

class tst_acaoembarcadaqb900 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }
    void formulario();
    void itensCondicao_data();
    void itensCondicao();
    void itensAcao_data();
    void itensAcao();
    void textosMalFormados();
    void guardadoIntacto_data();
    void guardadoIntacto();
    void mostraComoGuardado();
    void linhas();
    void macrosDoLayout();
    void execCarregaAcao();
    void nomesDosGrupos();
    void salvar_data();
    void salvar();
    void salvarSoAposCarregar();
    void aberturaAnterior_data();
    void aberturaAnterior();
    void buscar_data();
    void buscar();
    void buscarGrupos();
    void buscarSemSelecao();
};

void tst_acaoembarcadaqb900::formulario()
{
    Cache c;
    QVERIFY(c.pronto);
    frmCadAcaoEmbarcadaDetalheQb900 e(nullptr, &c.conf, 0, QString(), 0);
    QCOMPARE(e.objectName(), QStringLiteral("dlgCadAcaoEmbarcadaDetalheQb900"));
    QCOMPARE(e.cmbItemLimpador->itemText(1), QStringLiteral("Desligado"));
    QCOMPARE(e.cmbItemFreioMotor->itemText(1), QStringLiteral("Ligado"));
    QCOMPARE(e.cmbItemTravaBauLateral->itemText(2), QStringLiteral("Foro de modo seguro"));
    QCOMPARE(e.cmbItemTravaBau->itemText(2), QStringLiteral("Fora de modo seguro"));
    QCOMPARE(e.spnAcaoMaximaUrbana->maximum(), 255);
    QCOMPARE(e.spnAcaoIgnicaoDesligadaSatelital->maximum(), 65535);
    QCOMPARE(e.dspntemOdometro->maximum(), 1000.0);
    QCOMPARE(e.tbwItens->count(), 5);
    e.limpar();
    QCOMPARE(e.tbwItens->count(), 4);
    QCOMPARE(e.tbwItens->currentWidget(), e.tabModulos);
    QVERIFY(!e.btnSalvar->isEnabled());
    QCOMPARE(e.cmbItemGrupoPontos->itemData(1).toInt(), 2);
    QCOMPARE(e.cmbItemLayout->count(), 3);
    e.rbtnItemLogin->setChecked(true);
    QVERIFY(!e.rbtnItemNenhum->isChecked());
}

// Each condition text is read into the editor and written again unchanged.
void tst_acaoembarcadaqb900::itensCondicao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("escrito");
    auto caso = [](const char* nome, const char* texto, const char* escrito = nullptr) {
        QTest::newRow(nome) << QString::fromUtf8(texto) << QString::fromUtf8(escrito ? escrito : texto);
    };
    caso("operação e macro", "556 @ 2 0 537 m 17 4");
    caso("motorista login", "558 K 1 0");
    caso("relogin", "657 K 1 0");
    caso("horímetro", "565 U 42 0");
    caso("odômetro", "566 U 1234 0");
    caso("horário inicial", "567 U 510 0");
    caso("horário final", "568 U 1439 0");
    caso("modo seguro", "571 Z 1 0 573 Z 2 0 582 Z 3 0");
    caso("área", "553 r 2 70");
    caso("ponto", "554 r 3 80");
    caso("grupo de pontos", "555 r 2 12,3");
    caso("grupo sem layout", "555 r 2 3", "555 r 2 0,3");
    caso("telemetria", "590 K 1 0 600 K 1 0 602 K 1 0");
    caso("saídas", "592 Z 1 0 594 Z 2 0 593 Z 3 0 595 Z 1 0 603 Z 2 0");
    caso("código fora das tabelas", "999 K 1 0 565 U 7 0", "565 U 7 0");
    caso("módulo", "1 E 1 1");
    caso("módulo deslocado", "30 R 3 0");
    caso("módulo com valores que a linha não oferece", "1 E 1 9 1 E 7 0 65537 E 1 0 30 R 9 1");
}

void tst_acaoembarcadaqb900::itensCondicao()
{
    QFETCH(QString, texto);
    QFETCH(QString, escrito);
    Cache c;
    QVERIFY(c.pronto);
    Editor e(c);
    // Rows read come after the empty row of the opening, which writes nothing.
    QCOMPARE(e.e.layModulos->count(), 1);
    e.e.carregarItens(texto);
    // A macro needs its layout's answer.
    e.e.getDetalheLayoutKx71Ok(c.conf.novoComando(139, QVariant(4u), &e.e));
    QCOMPARE(e.condicao(), escrito);
}

void tst_acaoembarcadaqb900::itensAcao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("escrito");
    auto caso = [](const char* nome, const char* texto, const char* escrito = nullptr) {
        QTest::newRow(nome) << QString::fromUtf8(texto) << QString::fromUtf8(escrito ? escrito : texto);
    };
    caso("velocidade urbana", "618 v 60 1");
    caso("velocidades na ordem", "618 v 80 2 618 v 60 1 618 v 70 3", "618 v 60 1 618 v 70 3 618 v 80 2");
    caso("velocidade de marca desconhecida", "618 v 80 5 621 K 1 0", "621 K 1 0");
    caso("intervalos", "619 # 10 1 619 # 20 2 619 # 300 3 619 # 900 4");
    caso("contadores", "624 K 1 0 625 K 1 0");
    caso("delta e urbano", "626 d 3 0 627 u 2 0");
    caso("posição", "623 p 2 0");
    caso("modo seguro", "630 Z 1 0 647 Z 2 0 641 Z 1 0");
    caso("macro", "605 m 19 5");
    caso("áudio", "615 a 9 0");
    caso("câmeras", "617 f 2 5 649 U 30 0 650 U 4 0");
    caso("atuação", "20 S 1 1");
    caso("atuação com código de widget", "600 S 1 1");
}

void tst_acaoembarcadaqb900::itensAcao()
{
    QFETCH(QString, texto);
    QFETCH(QString, escrito);
    Cache c;
    QVERIFY(c.pronto);
    Editor e(c);
    e.e.carregarAcoes(texto);
    e.e.getDetalheLayoutKx71Ok(c.conf.novoComando(139, QVariant(5u), &e.e));
    // An actuator the rows do not offer keeps its row and is written back; no widget takes it.
    QCOMPARE(e.acao(), escrito);
}

void tst_acaoembarcadaqb900::textosMalFormados()
{
    Cache c;
    QVERIFY(c.pronto);
    Editor e(c);
    e.e.limpar();
    e.e.carregarItens(QStringLiteral("556 @ 2 0 565 U"));
    e.e.carregarAcoes(QStringLiteral("618 v 60"));
    QCOMPARE(e.e.cmbItemOperacao->currentIndex(), 0);
    QCOMPARE(e.e.spnAcaoMaximaUrbana->value(), 0);
    QCOMPARE(e.e.layModulos->count(), 0);
    QCOMPARE(e.e.montarCondicao(), QString());
    QCOMPARE(e.e.formatarItem(555, QStringLiteral("r"), 2, 3, 12), QStringLiteral("555 r 2 12,3 "));
    QCOMPARE(e.e.formatarItem(556, QStringLiteral("@"), 2, 0), QStringLiteral("556 @ 2 0 "));
    // Every one-decimal odometer reads back unchanged.
    for (int d = 1; d <= 10000; ++d) {
        e.e.dspntemOdometro->setValue(d / 10.0);
        const QString item = e.e.montarCondicao();
        e.e.dspntemOdometro->setValue(0.0);
        e.e.carregarItens(item);
        if (qRound(e.e.dspntemOdometro->value() * 10) != d)
            QFAIL(qPrintable(QStringLiteral("odômetro %1: %2").arg(d).arg(item)));
    }
}

// A stored action goes back as stored, except what the operator edited: items and values the
// editor does not offer, values past a widget's range, the stored order and a text not made of
// four-field items.
void tst_acaoembarcadaqb900::guardadoIntacto_data()
{
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<QString>("acao");
    QTest::addColumn<QString>("edicao");
    QTest::addColumn<QString>("condicaoSalva");
    QTest::addColumn<QString>("acaoSalva");
    const QString c = QStringLiteral("300 E 1 9 565 U 500 0 12 Z 1 0");
    const QString a = QStringLiteral("21 S 1 0 300 E 7 1");
    QTest::newRow("sem edição") << c << a << "" << c << a;
    QTest::newRow("horímetro editado") << c << a << "horimetro" << "300 E 1 9 565 U 20 0 12 Z 1 0" << a;
    QTest::newRow("item novo") << c << a << "odometro" << c + " 566 U 125 0" << a;
    QTest::newRow("velocidade editada") << c << "618 v 300 1 21 S 1 0" << "velocidade" << c << "618 v 90 1 21 S 1 0";
    QTest::newRow("item desmarcado") << "556 @ 2 0 12 Z 1 0" << a << "operacao" << "12 Z 1 0" << a;
    const QString ordem = QStringLiteral("565 U 05 0 556 @ 2 0 558 K 1 0 559 K 1 0");
    QTest::newRow("ordem, zeros e repetidos") << ordem << "618 v 060 1 618 v 70 1" << "" << ordem
                                              << "618 v 060 1 618 v 70 1";
    const QString fora = QStringLiteral("571 Z 7 0 557 m 99 0 553 r 9 999 567 U 2000 0 556 @ 4 0 600 K 2 0");
    const QString foraAcao = QStringLiteral("618 v 300 1 619 # 5 1 618 v 80 7 617 f 9 8 623 p 5 0 615 a 77 0 "
                                            "649 U 4294967295 0 630 Z 3 0");
    QTest::newRow("fora das listas e das faixas") << fora << foraAcao << "" << fora << foraAcao;
    QTest::newRow("fora das faixas, outro editado")
        << fora << foraAcao << "horimetro" << fora + " 565 U 20 0" << foraAcao;
    QTest::newRow("textos inteiros") << "556 @ 2 0 565 U" << "618 v 60" << "" << "556 @ 2 0 565 U" << "618 v 60";
    QTest::newRow("condição inteira, ação editada")
        << "556  @ 2 0 565" << a << "velocidade" << "556 @ 2 0 565" << a + " 618 v 90 1";
}

void tst_acaoembarcadaqb900::guardadoIntacto()
{
    QFETCH(QString, condicao);
    QFETCH(QString, acao);
    QFETCH(QString, edicao);
    QFETCH(QString, condicaoSalva);
    QFETCH(QString, acaoSalva);
    Cache c;
    QVERIFY(c.pronto);
    c.conf.insAcaoEmbarcadaQb900(0, 44, QStringLiteral("Guardada"), 0, condicao, acao);
    Editor e(c, 44, 1);
    if (edicao == QLatin1String("horimetro"))
        e.e.spnItemHorimetro->setValue(20);
    else if (edicao == QLatin1String("odometro"))
        e.e.dspntemOdometro->setValue(12.5);
    else if (edicao == QLatin1String("velocidade"))
        e.e.spnAcaoMaximaUrbana->setValue(90);
    else if (edicao == QLatin1String("operacao"))
        e.e.cmbItemOperacao->setCurrentIndex(0);
    ModalBoxes caixas;
    QCOMPARE(e.e.textoCondicao(), condicaoSalva);
    QCOMPARE(e.e.textoAcao(), acaoSalva);
    QCOMPARE(caixas.quantidade(), 0);
}

// What the widgets cannot offer shows as stored; the next action finds the widgets as the form
// made them.
void tst_acaoembarcadaqb900::mostraComoGuardado()
{
    Cache c;
    QVERIFY(c.pronto);
    c.conf.insAcaoEmbarcadaQb900(0, 44, QStringLiteral("Fora"), 0, QStringLiteral("565 U 500 0 571 Z 7 0 557 m 99 0"),
                                 QStringLiteral("618 v 300 1 617 f 9 8"));
    c.conf.insAcaoEmbarcadaQb900(0, 45, QStringLiteral("Inteira"), 0, QStringLiteral("556 @ 2 0 565 U"),
                                 QStringLiteral("618 v 60 1"));
    Editor e(c, 44, 1);
    QCOMPARE(e.e.spnItemHorimetro->value(), 500);
    QCOMPARE(e.e.cmbItemDesengate->currentText(), QStringLiteral("7"));
    QCOMPARE(e.e.cmbItemIdentificacao->currentText(), QStringLiteral("99"));
    QCOMPARE(e.e.spnAcaoMaximaUrbana->value(), 300);
    QCOMPARE(e.e.cmbAcaoControleImagem->currentText(), QStringLiteral("9"));
    QCOMPARE(e.e.cmbAcaoCameras->currentText(), QStringLiteral("8"));
    auto* condicaoGuardada = e.e.findChild<QLineEdit*>(QStringLiteral("ledtCondicaoGuardada"));
    QVERIFY(condicaoGuardada);
    QVERIFY(condicaoGuardada->isHidden());

    const int entradas = e.e.cmbItemDesengate->count();
    e.e.setAemoid(45);
    e.e.prepararEdicao();
    e.responder(GRUPOS);
    QCOMPARE(e.e.spnItemHorimetro->maximum(), 99);
    QCOMPARE(e.e.spnAcaoMaximaUrbana->maximum(), 255);
    QCOMPARE(e.e.cmbItemDesengate->count(), entradas - 1);
    QCOMPARE(e.e.cmbAcaoControleImagem->currentIndex(), 0);
    // A text not made of four-field items: shown whole, read only, its side closed to edits.
    QVERIFY(!condicaoGuardada->isHidden());
    QVERIFY(condicaoGuardada->isReadOnly());
    QCOMPARE(condicaoGuardada->text(), QStringLiteral("556 @ 2 0 565 U"));
    QVERIFY(!e.e.tbwItens->isEnabled());
    QVERIFY(e.e.tbwAcoes->isEnabled());
    QCOMPARE(e.e.spnAcaoMaximaUrbana->value(), 60);
    QCOMPARE(e.e.textoCondicao(), QStringLiteral("556 @ 2 0 565 U"));
    e.e.limpar();
    QVERIFY(condicaoGuardada->isHidden());
    QVERIFY(e.e.tbwItens->isEnabled());
}

void tst_acaoembarcadaqb900::linhas()
{
    Cache c;
    QVERIFY(c.pronto);
    Editor e(c);
    QCOMPARE(e.e.layModulos->count(), 1);
    QCOMPARE(e.e.layAtuacao->count(), 1);
    auto* m = e.modulo(0);
    // "Nenhuma", then letters E, S, O, R, G, J, H of equipment mask 2 without the excluded ids.
    QCOMPARE(m->cboEvento->count(), 5);
    QCOMPARE(m->cboEvento->itemData(0).toString(), QStringLiteral("-1"));
    QCOMPARE(m->cboEvento->itemText(1), QStringLiteral("Porta"));
    emit m->removerItemEvento(m);
    QCOMPARE(e.e.layModulos->count(), 1);
    m->btnAdd->click();
    QCOMPARE(e.e.layModulos->count(), 2);
    // The remove button takes its own row out, the click handled before it goes.
    e.modulo(1)->btnRem->click();
    QCOMPARE(e.e.layModulos->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m->btnAdd->click();
    QCOMPARE(e.e.layModulos->count(), 2);
    // Two rows with the first at "Nenhuma": only the second's item, without a leading blank.
    e.modulo(1)->carregar(QStringLiteral("1 E 1 0"));
    QCOMPARE(e.e.gerarItens(e.e.layModulos), QStringLiteral("1 E 1 0 "));
    auto* a = qobject_cast<sFrameEventoItemAcaoYmr*>(e.e.layAtuacao->itemAt(0)->widget());
    QCOMPARE(a->cboEvento->count(), 2);
}

// Choosing a condition layout while an action macro is selected keeps the action macro.
void tst_acaoembarcadaqb900::macrosDoLayout()
{
    Cache c;
    QVERIFY(c.pronto);
    Editor e(c);
    QSignalSpy pedidos(&e.e, &frmCadAcaoEmbarcadaDetalheQb900::getDetalheLayoutKx71);
    e.e.cmbAcaoLayout->setCurrentIndex(2);
    QCOMPARE(pedidos.size(), 1);
    QCOMPARE(pedidos.at(0).at(1).toUInt(), 5u);
    e.e.getDetalheLayoutKx71Ok(c.conf.novoComando(139, QVariant(5u), &e.e));
    QCOMPARE(e.e.cmbAcaoMacro->count(), 2);
    e.e.cmbAcaoMacro->setCurrentIndex(1);
    e.e.cmbItemLayout->setCurrentIndex(1);
    QCOMPARE(pedidos.size(), 2);
    // Another window's ticket changes nothing.
    QObject outro;
    e.e.getDetalheLayoutKx71Ok(c.conf.novoComando(139, QVariant(4u), &outro));
    QCOMPARE(e.e.cmbItemMacro->count(), 1);
    e.e.getDetalheLayoutKx71Ok(c.conf.novoComando(139, QVariant(4u), &e.e));
    // Only entries at position 255 with a named macro are offered.
    QCOMPARE(e.e.cmbItemMacro->count(), 2);
    QCOMPARE(e.e.cmbItemMacro->itemText(1), QStringLiteral("Macro 17"));
    QCOMPARE(e.e.cmbAcaoMacro->currentText(), QStringLiteral("Macro 19"));
}

void tst_acaoembarcadaqb900::execCarregaAcao()
{
    Cache c;
    QVERIFY(c.pronto);
    c.conf.insAcaoEmbarcadaQb900(0, 44, QStringLiteral("Guardada"), 0,
                                 QStringLiteral("1 E 1 1 556 @ 3 0 555 r 2 12,3"), QStringLiteral("20 S 1 1 618 v 60 1"));
    frmCadAcaoEmbarcadaDetalheQb900 e(nullptr, &c.conf, 0, QString(), 0);
    QSignalSpy configuracao(&e, &frmCadAcaoEmbarcadaDetalheQb900::getConfigGrupoPonto);
    uint16_t ticket = 0;
    Editor::ligar(c, &e, &ticket);
    e.setAemoid(44);
    e.setNome(QStringLiteral("Guardada"));
    e.setEditar(1);
    ModalBoxes caixas;
    QString titulo, nome, grupo, condicao, acao;
    bool salvarAntes = true;
    int modulos = -1;
    caixas.aoAbrir([&](QDialog*) {
        titulo = e.windowTitle();
        salvarAntes = e.btnSalvar->isEnabled();
        e.getConfigGrupoPontoOk(ticket, GRUPOS);
        nome = e.ledtNome->text();
        grupo = e.ledtItemGrupoPontos->text();
        modulos = e.layModulos->count();
        condicao = (e.gerarItens(e.layModulos) + e.montarCondicao()).simplified();
        acao = (e.gerarAcoes(e.layAtuacao) + e.montarAcao()).simplified();
        caixas.responder(QStringLiteral("&Sim"));
        QTimer::singleShot(0, e.btnSalvar, &QPushButton::click);
    });
    const int resultado = e.exec();
    QCOMPARE(configuracao.size(), 1);
    QCOMPARE(titulo, QStringLiteral("Cadastro de Ações Embarcadas - Ymr Guardada"));
    QVERIFY(!salvarAntes);
    QCOMPARE(nome, QStringLiteral("Guardada"));
    QCOMPARE(grupo, QStringLiteral("G3"));
    QCOMPARE(modulos, 1);
    QCOMPARE(condicao, QStringLiteral("1 E 1 1 556 @ 3 0 555 r 2 12,3"));
    QCOMPARE(acao, QStringLiteral("20 S 1 1 618 v 60 1"));
    QCOMPARE(resultado, 1);
    QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja alterar esta ação embarcada?"));
    QCOMPARE(e.getRetorno(), (QStringList{QStringLiteral("44"), QStringLiteral("Guardada"), QStringLiteral("0"),
                                          condicao, acao}));
}

void tst_acaoembarcadaqb900::nomesDosGrupos()
{
    Cache c;
    QVERIFY(c.pronto);
    frmCadAcaoEmbarcadaDetalheQb900 e(nullptr, &c.conf, 0, QString(), 0);
    uint16_t ticket = 0;
    Editor::ligar(c, &e, &ticket);
    e.prepararEdicao();
    ModalBoxes caixas;
    e.getConfigGrupoPontoOk(ticket, GRUPOS.mid(0, 14));
    // The box opens once the answer's handling has returned.
    QTRY_COMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().texto, QStringLiteral("Erro na recepção dos nomes dos grupos!"));
    // Loading goes on all the same.
    QCOMPARE(e.layModulos->count(), 1);
    QVERIFY(e.btnSalvar->isEnabled());
    // Another window's answer is ignored.
    e.prepararEdicao();
    QObject outro;
    e.getConfigGrupoPontoOk(c.conf.novoComando(182, QVariant(), &outro), GRUPOS);
    QCOMPARE(e.layModulos->count(), 0);
    QCOMPARE(caixas.quantidade(), 1);
}

void tst_acaoembarcadaqb900::salvar_data()
{
    QTest::addColumn<int>("ligadaGprs");
    QTest::addColumn<int>("desligadaSatelital");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<bool>("comMacro");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("gprs 5") << 5 << 0 << 0 << false
                            << QStringLiteral("O valor de ignição ligada GPRS deve ser maior ou igual a 10 segundos!");
    QTest::newRow("satelital 899")
        << 0 << 899 << 0 << false
        << QStringLiteral("O valor de ignição desligada satelital deve ser maior ou igual a 900 segundos!");
    QTest::newRow("satelital 900") << 0 << 900 << 0 << false << QString();
    QTest::newRow("tempo com macro")
        << 0 << 0 << 30 << true << QStringLiteral("Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!");
    QTest::newRow("tempo sem macro") << 0 << 0 << 30 << false << QString();
}

void tst_acaoembarcadaqb900::salvar()
{
    QFETCH(int, ligadaGprs);
    QFETCH(int, desligadaSatelital);
    QFETCH(int, tempo);
    QFETCH(bool, comMacro);
    QFETCH(QString, mensagem);
    Cache c;
    QVERIFY(c.pronto);
    Editor e(c);
    QSignalSpy aceito(&e.e, &QDialog::accepted);
    e.e.ledtNome->setText(QStringLiteral("Nova"));
    e.modulo(0)->carregar(QStringLiteral("1 E 1 1"));
    e.e.spnAcaoIgnicaoLigadaGprs->setValue(ligadaGprs);
    e.e.spnAcaoIgnicaoDesligadaSatelital->setValue(desligadaSatelital);
    e.e.spnTempoAtivacao->setValue(tempo);
    e.e.spnAcaoMaximaUrbana->setValue(60);
    if (comMacro)
        e.e.cmbItemLayout->setCurrentIndex(1);
    ModalBoxes caixas;
    e.e.btnSalvar->click();
    if (!mensagem.isEmpty()) {
        QCOMPARE(caixas.ultima().texto, mensagem);
        QCOMPARE(aceito.size(), 0);
        QVERIFY(e.e.getRetorno().isEmpty());
        return;
    }
    QCOMPARE(caixas.quantidade(), 0);
    QCOMPARE(aceito.size(), 1);
    QStringList retorno = e.e.getRetorno();
    QCOMPARE(retorno.size(), 5);
    QCOMPARE(retorno.at(0), QStringLiteral("0"));
    QCOMPARE(retorno.at(2), QString::number(tempo));
    QCOMPARE(retorno.at(3), QStringLiteral("1 E 1 1"));
    QVERIFY(retorno.at(4).startsWith(QStringLiteral("618 v 60 1")));
}

// Until the configuration answer has loaded the stored action, nothing is saved.
void tst_acaoembarcadaqb900::salvarSoAposCarregar()
{
    Cache c;
    QVERIFY(c.pronto);
    frmCadAcaoEmbarcadaDetalheQb900 e(nullptr, &c.conf, 0, QString(), 0);
    e.setEditar(1);
    e.limpar();
    e.ledtNome->setText(QStringLiteral("Só widgets"));
    e.spnAcaoMaximaUrbana->setValue(60);
    QSignalSpy aceito(&e, &QDialog::accepted);
    ModalBoxes caixas;
    QVERIFY(!e.btnSalvar->isEnabled());
    QMetaObject::invokeMethod(&e, "on_btnSalvar_clicked");
    QCOMPARE(aceito.size(), 0);
    QCOMPARE(caixas.quantidade(), 0);
    QVERIFY(e.getRetorno().isEmpty());
    // "Nenhuma" rows and empty widgets: the save is refused with its message.
    Editor vazio(c);
    vazio.e.ledtNome->setText(QStringLiteral("Vazia"));
    vazio.e.btnSalvar->click();
    QCOMPARE(caixas.ultima().texto,
             QStringLiteral("Deve ser selecionado itens de analise e ações para salvar a ação embarcada!"));
}

void tst_acaoembarcadaqb900::aberturaAnterior_data()
{
    QTest::addColumn<bool>("anteriorAntes");
    QTest::newRow("a anterior primeiro") << true;
    QTest::newRow("a anterior depois") << false;
}

// Opened, closed before its answer and opened again: the answer to the first opening loads
// nothing, in whichever order the two come; the action's rows come once, with the answer to
// the last opening, and Salvar waits for it.
void tst_acaoembarcadaqb900::aberturaAnterior()
{
    QFETCH(bool, anteriorAntes);
    Cache c;
    QVERIFY(c.pronto);
    c.conf.insAcaoEmbarcadaQb900(0, 44, QStringLiteral("Guardada"), 0, QStringLiteral("1 E 1 1"),
                                 QStringLiteral("20 S 1 1"));
    frmCadAcaoEmbarcadaDetalheQb900 e(nullptr, &c.conf, 0, QString(), 0);
    uint16_t ticket = 0;
    Editor::ligar(c, &e, &ticket);
    e.setAemoid(44);
    e.setEditar(1);
    e.prepararEdicao();
    const uint16_t anterior = ticket;
    e.prepararEdicao();
    QVERIFY(ticket != anterior);
    const auto linhas = [&e] { return (e.gerarItens(e.layModulos) + e.montarCondicao()).simplified(); };
    if (anteriorAntes) {
        e.getConfigGrupoPontoOk(anterior, GRUPOS);
        QCOMPARE(e.layModulos->count(), 0);
        QVERIFY(!e.btnSalvar->isEnabled());
    }
    e.getConfigGrupoPontoOk(ticket, GRUPOS);
    QCOMPARE(linhas(), QStringLiteral("1 E 1 1"));
    QVERIFY(e.btnSalvar->isEnabled());
    if (!anteriorAntes)
        e.getConfigGrupoPontoOk(anterior, GRUPOS);
    QCOMPARE(e.layModulos->count(), 1);
    QCOMPARE(linhas(), QStringLiteral("1 E 1 1"));
}

void tst_acaoembarcadaqb900::buscar_data()
{
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<QStringList>("nomes");
    QTest::newRow("sem caixa") << QStringLiteral("centro") << QStringList{QStringLiteral("Posto Centro Sul")};
    QTest::newRow("ponto casa qualquer") << QStringLiteral("a.c") << QStringList{QStringLiteral("abc")};
    QTest::newRow("início") << QStringLiteral("^Base") << QStringList{QStringLiteral("Base Norte")};
    QTest::newRow("inválida") << QStringLiteral("(") << QStringList();
}

void tst_acaoembarcadaqb900::buscar()
{
    QFETCH(QString, padrao);
    QFETCH(QStringList, nomes);
    Cache c;
    QVERIFY(c.pronto);
    frmBuscar b(nullptr, &c.conf, 0);
    auto* lista = b.findChild<QListWidget*>(QStringLiteral("lstwRespostas"));
    QCOMPARE(lista->count(), 4);
    b.findChild<QLineEdit*>(QStringLiteral("ledtBuscar"))->setText(padrao);
    b.findChild<QPushButton*>(QStringLiteral("btnBuscar"))->click();
    QStringList vistos;
    for (int i = 0; i < lista->count(); ++i)
        vistos << lista->item(i)->text();
    QCOMPARE(vistos, nomes);
}

void tst_acaoembarcadaqb900::buscarGrupos()
{
    Cache c;
    QVERIFY(c.pronto);
    frmBuscar b(nullptr, &c.conf, 2);
    b.setGrupos({{QStringLiteral("0"), QStringLiteral("Clientes")}, {QStringLiteral("3"), QStringLiteral("Postos")}});
    ModalBoxes caixas;
    int antes = -1, depois = -1, vazia = -1;
    caixas.aoAbrir([&](QDialog* d) {
        auto* lista = d->findChild<QListWidget*>(QStringLiteral("lstwRespostas"));
        auto* layouts = d->findChild<QComboBox*>(QStringLiteral("cmbLayoutGrupoPontos"));
        antes = lista->count();
        layouts->setCurrentIndex(2);
        depois = lista->count();
        layouts->setCurrentIndex(0);
        vazia = lista->count();
        layouts->setCurrentIndex(2);
        lista->setCurrentRow(1);
        QTimer::singleShot(0, d->findChild<QPushButton*>(QStringLiteral("btnOk")), &QPushButton::click);
    });
    QCOMPARE(b.exec(), int(QDialog::Accepted));
    QCOMPARE(antes, 0);
    QCOMPARE(depois, 2);
    QCOMPARE(vazia, 0);
    QCOMPARE(b.getOid(), 3u);
    QCOMPARE(b.getTexto(), QStringLiteral("Postos"));
    QCOMPARE(b.getOidLayout(), 13u);
}

void tst_acaoembarcadaqb900::buscarSemSelecao()
{
    Cache c;
    QVERIFY(c.pronto);
    frmBuscar b(nullptr, &c.conf, 3);
    ModalBoxes caixas;
    caixas.aoAbrir([&](QDialog* d) {
        QTimer::singleShot(0, d->findChild<QPushButton*>(QStringLiteral("btnOk")), &QPushButton::click);
        QTimer::singleShot(50, d->findChild<QPushButton*>(QStringLiteral("btnCancelar")), &QPushButton::click);
    });
    QCOMPARE(b.exec(), int(QDialog::Rejected));
    QStringList textos;
    for (const ModalBoxes::Caixa& cx : caixas.caixas())
        textos << cx.texto;
    QVERIFY2(textos.contains(QStringLiteral("é necessário selecionar um item da lista!")), qPrintable(textos.join('|')));
    QCOMPARE(b.getOid(), 0u);
}

QTEST_MAIN(tst_acaoembarcadaqb900)
#include "tst_acaoembarcadaqb900.moc"
