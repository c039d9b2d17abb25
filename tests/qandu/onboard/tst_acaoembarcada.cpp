// The generic embedded action register: the condition and action texts built from its
// rows and split into rows again, the save frame, the answers it acts on (by ticket)
// and the boxes it shows.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include "../link/respostas_apoio.h"
#include "core/dadosatuador.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcada.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"

static TempSettings configuracoes;

using Linhas = QList<QPair<int, int>>;
Q_DECLARE_METATYPE(Linhas)

namespace {

// A client linked to a peer with a cache holding actuator types of the four letters.
struct Banca : Ligacao
{
    explicit Banca(uint64_t visualizacao = ~uint64_t(0))
    {
        conf.setPermissaoVisualizacao(visualizacao);
        pronto = conf.iniciarBd().isEmpty() && conectar();
        conf.insAtuador(dadosAtuador(12, QStringLiteral("Porta"), 'E', 1));
        conf.insAtuador(dadosAtuador(13, QStringLiteral("Painel"), 'E', 1));
        conf.insAtuador(dadosAtuador(14, QStringLiteral("Outro equipamento"), 'E', 2));
        conf.insAtuador(dadosAtuador(40, QStringLiteral("Entrada"), 'N', 1));
        conf.insAtuador(dadosAtuador(100, QStringLiteral("Sirene"), 'S', 1));
        conf.insAtuador(dadosAtuador(652, QStringLiteral("Fixo"), 'S', 1));
        conf.insAtuador(dadosAtuador(110, QStringLiteral("Saída"), 'n', 1));
    }
    ~Banca() { conf.finalizarBd(); }

    bool veiculo(uint32_t id, const QString& placa, int modelo, int classe)
    {
        QSqlQuery q(conf.getBd()->getDb());
        q.prepare(QStringLiteral("insert into veiculo (veioid, veiplaca, veiEquipModelo, veiEquipClasse) "
                                 "values (?, ?, ?, ?)"));
        for (const QVariant& v : {QVariant(id), QVariant(placa), QVariant(modelo), QVariant(classe)})
            q.addBindValue(v);
        return q.exec();
    }

    // A ticket of this window's request.
    uint16_t ticket(QObject* janela, uint32_t codigo, const QVariant& dados = QVariant())
    {
        return conf.novoComando(codigo, dados, janela);
    }
    // The ticket of the last request sent.
    uint16_t ultimo() const { return uint16_t(conf.quantidadeComandos() - 1); }

    bool pronto = false;
};

// The register wired to the connection as the main window does it.
struct Janela
{
    explicit Janela(Banca& b) : b(b), f(nullptr, &b.conf)
    {
        QObject::connect(&f, &frmCadAcaoEmbarcada::insAcaoEmbarcada, b.cliente, &tcpClient::insAcaoEmbarcada);
        QObject::connect(&f, &frmCadAcaoEmbarcada::getDetalhesAcaoEmbarcada, b.cliente,
                         &tcpClient::getDetalhesAcaoEmbarcada);
        QObject::connect(&f, &frmCadAcaoEmbarcada::excluirAcaoEmbarcada, b.cliente, &tcpClient::excluirAcaoEmbarcada);
        QObject::connect(&f, &frmCadAcaoEmbarcada::desembarcarAcaoEmbarcada, b.cliente,
                         &tcpClient::desembarcarAcaoEmbarcada);
    }
    sFrameEventoItem* linha(QVBoxLayout* l, int i) const
    {
        return qobject_cast<sFrameEventoItem*>(l->itemAt(i)->widget());
    }
    sFrameEventoItem* condicao(int bloco, int i) const { return linha(f.layoutEventos(bloco), i); }
    sFrameEventoItem* acao(int bloco, int i) const { return linha(f.layoutAcoes(bloco), i); }
    // Chooses the entry of that id and the state at that position, as the operator does.
    static void escolher(sFrameEventoItem* e, int id, int estado)
    {
        const int i = id < 0 ? 0 : e->cboEvento->findData(QString::number(id));
        QVERIFY(i >= 0);
        e->cboEvento->setCurrentIndex(i);
        e->cboEventoAtivado(i);
        if (estado >= 0)
            e->cboOperador->setCurrentIndex(estado);
    }

    Banca& b;
    frmCadAcaoEmbarcada f;
};

QByteArray parametro(int indice, const QByteArray& bytes)
{
    QByteArray p(1, char(indice));
    p += char(bytes.size() & 0xFF);
    p += char(bytes.size() >> 8);
    return p + bytes;
}

} // namespace

class tst_acaoembarcada : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }
    void textos_data();
    void textos();
    void divisao_data();
    void divisao();
    void salvarQuadro();
    void carregarDetalhe();
    void salvarComoGuardado();
    void salvarRecusado_data();
    void salvarRecusado();
    void salvarTextoLongo();
    void excluirAposMudar();
    void embarqueEDesembarque();
    void permissaoEAdministrador();
    void linhasEDesativar();
};

// Rows given as (id, state) pairs; -1 is the placeholder.
void tst_acaoembarcada::textos_data()
{
    QTest::addColumn<Linhas>("condicoes");
    QTest::addColumn<Linhas>("acoes");
    QTest::addColumn<QString>("condicao");
    QTest::addColumn<QString>("acao");
    using L = Linhas;
    QTest::newRow("intocadas") << L{{-1, -1}} << L{{-1, -1}} << QString() << QStringLiteral(" E 0");
    QTest::newRow("tipo 69 ativado, tipo 83 ativar") << L{{12, 1}} << L{{100, 1}} << QStringLiteral("12 E 1")
                                                     << QStringLiteral("100 O 1");
    QTest::newRow("duas condições") << L{{12, 1}, {40, 0}} << L{{110, 0}} << QStringLiteral("12 E 1 40 N 0")
                                    << QStringLiteral("110 n 0");
    QTest::newRow("segunda condição em Selecione") << L{{12, 1}, {-1, -1}} << L{{-1, 1}} << QString()
                                                   << QStringLiteral(" E 1");
    QTest::newRow("duas ações intocadas") << L{{13, 0}} << L{{-1, -1}, {-1, -1}} << QStringLiteral("13 E 0")
                                          << QStringLiteral(" E 0  E 0");
    QTest::newRow("652 fica no segundo estado") << L{{12, 0}} << L{{652, -1}} << QStringLiteral("12 E 0")
                                                << QStringLiteral("652 O 1");
}

void tst_acaoembarcada::textos()
{
    QFETCH(Linhas, condicoes);
    QFETCH(Linhas, acoes);
    QFETCH(QString, condicao);
    QFETCH(QString, acao);
    Banca b;
    QVERIFY(b.pronto);
    Janela j(b);
    for (int i = 0; i < condicoes.size(); ++i) {
        j.f.adicionarItemEventoMacro2();
        Janela::escolher(j.condicao(1, i), condicoes.at(i).first, condicoes.at(i).second);
    }
    for (int i = 0; i < acoes.size(); ++i) {
        j.f.adicionarItemAcaoMacro2();
        Janela::escolher(j.acao(1, i), acoes.at(i).first, acoes.at(i).second);
    }
    QCOMPARE(j.f.getCondicao(j.f.layoutEventos(1)), condicao);
    QCOMPARE(j.f.getAcao(j.f.layoutAcoes(1)), acao);
}

void tst_acaoembarcada::divisao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("itens");
    QTest::newRow("vazio") << QString() << QStringList{QString()};
    QTest::newRow("dois campos") << QStringLiteral("12 E") << QStringList{QString()};
    QTest::newRow("um item") << QStringLiteral("12 E 1") << QStringList{QStringLiteral("12 E 1")};
    QTest::newRow("grupos de três") << QStringLiteral("12 E 1 40 N 0")
                                    << QStringList{QStringLiteral("12 E 1"), QStringLiteral("40 N 0")};
    QTest::newRow("sete campos") << QStringLiteral("12 E 1 40 N 0 9")
                                 << QStringList{QStringLiteral("12 E 1"), QStringLiteral("40 N 0")};
    QTest::newRow("duas ações intocadas") << QStringLiteral(" E 0  E 0")
                                          << QStringList{QStringLiteral(" E 0"), QStringLiteral(" E 0")};
}

void tst_acaoembarcada::divisao()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, itens);
    QCOMPARE(frmCadAcaoEmbarcada::dividirItens(texto), itens);
}

// A new action saved with one condition and one action in block 1, block 2 disabled and
// the two others untouched: the request frame, byte for byte.
void tst_acaoembarcada::salvarQuadro()
{
    Banca b;
    QVERIFY(b.pronto);
    Janela j(b);
    j.f.btnAdicionar->click();
    QCOMPARE(j.f.lstwAcaoEmbarcada->count(), 1);
    QCOMPARE(j.f.edtNome->text(), QStringLiteral("*novo"));
    QVERIFY(j.f.tabMacros->isEnabled());
    j.f.edtNome->setText(QStringLiteral("Acao"));
    Janela::escolher(j.condicao(0, 0), 12, 1);
    Janela::escolher(j.acao(0, 0), 100, 1);
    j.f.chkDesativar(1)->setChecked(true);
    QCOMPARE(j.f.spnTempoAtivacao(1)->value(), 0);
    j.f.btnSalvar->click();
    QVERIFY(!j.f.btnSalvar->isEnabled());

    const QByteArray vazio;
    const QByteArray intocada(" E 0");
    QByteArray esperado = QByteArray("C") + char(86) + char(0) + char(0) + char(0) + char(14);
    esperado += parametro(0, QByteArray(4, '\0')) + parametro(1, "Acao");
    esperado += parametro(2, QByteArray(1, char(1))) + parametro(3, "12 E 1") + parametro(4, "100 O 1");
    esperado += parametro(5, QByteArray(1, char(0xFF))) + parametro(6, vazio) + parametro(7, intocada);
    esperado += parametro(8, QByteArray(1, char(1))) + parametro(9, vazio) + parametro(10, intocada);
    esperado += parametro(11, QByteArray(1, char(1))) + parametro(12, vazio) + parametro(13, intocada);
    QVERIFY(b.srv.esperarBytes(esperado.size()));
    QCOMPARE(b.srv.recebido.toHex(' '), esperado.toHex(' '));
}

void tst_acaoembarcada::carregarDetalhe()
{
    Banca b;
    QVERIFY(b.pronto);
    b.conf.insAcaoEmbarcada(7, QStringLiteral("Noite"), QStringLiteral("ana"));
    Janela j(b);
    QSignalSpy detalhe(&j.f, &frmCadAcaoEmbarcada::getDetalhesAcaoEmbarcada);
    j.f.getAcaoEmbarcadaOk(b.ticket(&j.f, 88));
    QCOMPARE(j.f.lstwAcaoEmbarcada->count(), 1);
    QCOMPARE(j.f.lstwAcaoEmbarcada->item(0)->text(), QStringLiteral("ana: Noite"));
    j.f.lstwAcaoEmbarcada->setCurrentRow(0);
    const uint16_t pedido = b.ultimo();
    QCOMPARE(detalhe.size(), 1);
    QCOMPARE(detalhe.at(0).at(1).toUInt(), 7u);
    QCOMPARE(j.f.layoutEventos(0)->count(), 0);

    // Another window's ticket changes nothing.
    QObject outro;
    j.f.getAcaoEmbarcadaDetalheOk(b.ticket(&outro, 89), QStringLiteral("X"), 3, QStringLiteral("12 E 1"), QString(), 3,
                                  QString(), QString(), 3, QString(), QString(), 3, QString(), QString());
    QVERIFY(j.f.edtNome->text().isEmpty());

    j.f.getAcaoEmbarcadaDetalheOk(pedido, QStringLiteral("Noite"), 0,
                                  QStringLiteral("12 E 1 40 N 0 9"), QStringLiteral(" E 0  E 0"), 30,
                                  QStringLiteral("99 E 1"), QStringLiteral("100 O 1"), 255, QString(),
                                  QStringLiteral(" E 0"), 254, QStringLiteral("12 E"), QStringLiteral("110 n 1"));
    QCOMPARE(j.f.edtNome->text(), QStringLiteral("Noite"));
    QCOMPARE(j.f.spnTempoAtivacao(0)->value(), 1);
    QCOMPARE(j.f.spnTempoAtivacao(1)->value(), 30);
    QVERIFY(j.f.chkDesativar(2)->isChecked());
    QCOMPARE(j.f.spnTempoAtivacao(2)->value(), 0);
    QVERIFY(!j.f.areaEventos(2)->isEnabled());
    QCOMPARE(j.f.spnTempoAtivacao(3)->value(), 254);
    QCOMPARE(j.f.layoutEventos(0)->count(), 2);
    QCOMPARE(j.f.layoutAcoes(0)->count(), 2);
    QCOMPARE(j.f.layoutEventos(3)->count(), 1);
    // Read back: what the rows make of what was loaded.
    QCOMPARE(j.f.getCondicao(j.f.layoutEventos(0)), QStringLiteral("12 E 1 40 N 0"));
    QCOMPARE(j.f.getAcao(j.f.layoutAcoes(0)), QStringLiteral(" E 0  E 0"));
    // An id the list does not offer keeps an entry of its own and is written back.
    QCOMPARE(j.f.getCondicao(j.f.layoutEventos(1)), QStringLiteral("99 E 1"));
    QCOMPARE(j.f.getAcao(j.f.layoutAcoes(1)), QStringLiteral("100 O 1"));
    QCOMPARE(j.f.getCondicao(j.f.layoutEventos(3)), QString());
    QCOMPARE(j.f.getAcao(j.f.layoutAcoes(3)), QStringLiteral("110 n 1"));
}

// A stored action renamed and saved: every block the operator left alone goes back as
// stored (a time the box cannot show, tokens that make no item, an empty action); the block
// edited goes as its rows now read.
void tst_acaoembarcada::salvarComoGuardado()
{
    Banca b;
    QVERIFY(b.pronto);
    b.conf.insAcaoEmbarcada(7, QStringLiteral("Noite"), QStringLiteral("ana"));
    Janela j(b);
    j.f.getAcaoEmbarcadaOk(b.ticket(&j.f, 88));
    j.f.lstwAcaoEmbarcada->setCurrentRow(0);
    j.f.getAcaoEmbarcadaDetalheOk(b.ultimo(), QStringLiteral("Noite"), 0,
                                  QStringLiteral("12 E 1 40 N 0 9"), QString(), 30, QStringLiteral("99 E 1"),
                                  QStringLiteral("100 O 1"), 255, QString(), QStringLiteral(" E 0"), 254,
                                  QStringLiteral("12 E"), QStringLiteral("110 n 1"));
    QCOMPARE(j.f.spnTempoAtivacao(0)->value(), 1);
    j.f.edtNome->setText(QStringLiteral("Madrugada"));
    Janela::escolher(j.condicao(1, 0), 13, 1);
    QSignalSpy salvar(&j.f, &frmCadAcaoEmbarcada::insAcaoEmbarcada);
    ModalBoxes caixas;
    j.f.btnSalvar->click();
    QCOMPARE(caixas.quantidade(), 0);
    QCOMPARE(salvar.size(), 1);
    const QList<QVariant> a = salvar.first();
    QCOMPARE(a.at(1).toUInt(), 7u);
    QCOMPARE(a.at(2).toString(), QStringLiteral("Madrugada"));
    const QStringList textos{a.at(4).toString(), a.at(5).toString(), a.at(7).toString(), a.at(8).toString(),
                             a.at(10).toString(), a.at(11).toString(), a.at(13).toString(), a.at(14).toString()};
    QCOMPARE(textos, (QStringList{"12 E 1 40 N 0 9", "", "13 E 1", "100 O 1", "", " E 0", "12 E", "110 n 1"}));
    QCOMPARE((QList<int>{a.at(3).toInt(), a.at(6).toInt(), a.at(9).toInt(), a.at(12).toInt()}),
             (QList<int>{0, 30, 255, 254}));
}

void tst_acaoembarcada::salvarRecusado_data()
{
    QTest::addColumn<bool>("comCondicao");
    QTest::addColumn<bool>("comAcao");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("texto");
    QTest::newRow("sem alerta") << false << true << QStringLiteral("A")
                                << QStringLiteral("é necessário que um alerta seja selecionado!");
    QTest::newRow("sem ação") << true << false << QStringLiteral("A")
                              << QStringLiteral("é necessário que uma ação seja selecionada!");
    QTest::newRow("sem nome") << true << true << QStringLiteral("   ") << QStringLiteral("Nome inválido!");
}

void tst_acaoembarcada::salvarRecusado()
{
    QFETCH(bool, comCondicao);
    QFETCH(bool, comAcao);
    QFETCH(QString, nome);
    QFETCH(QString, texto);
    Banca b;
    QVERIFY(b.pronto);
    Janela j(b);
    QSignalSpy salvar(&j.f, &frmCadAcaoEmbarcada::insAcaoEmbarcada);
    j.f.btnAdicionar->click();
    j.f.edtNome->setText(nome);
    if (comCondicao)
        Janela::escolher(j.condicao(0, 0), 12, 1);
    if (comAcao)
        Janela::escolher(j.acao(0, 0), 100, 1);
    ModalBoxes caixas;
    j.f.btnSalvar->click();
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().texto, texto);
    QCOMPARE(salvar.size(), 0);
    QVERIFY(j.f.btnSalvar->isEnabled());

    // Disabling a block lets the save without alert pass.
    if (!comCondicao) {
        j.f.chkDesativar(3)->setChecked(true);
        j.f.btnSalvar->click();
        QCOMPARE(salvar.size(), 1);
        QCOMPARE(salvar.at(0).at(12).toInt(), 255);
    }
}

// The detail answer carries at most 511 bytes per text: a longer name or text is not sent.
void tst_acaoembarcada::salvarTextoLongo()
{
    Banca b;
    QVERIFY(b.pronto);
    Janela j(b);
    QSignalSpy salvar(&j.f, &frmCadAcaoEmbarcada::insAcaoEmbarcada);
    j.f.btnAdicionar->click();
    Janela::escolher(j.condicao(0, 0), 12, 1);
    Janela::escolher(j.acao(0, 0), 100, 1);
    ModalBoxes caixas;
    j.f.edtNome->setText(QString(512, QLatin1Char('n')));
    j.f.btnSalvar->click();
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(salvar.size(), 0);
    QVERIFY(j.f.btnSalvar->isEnabled());

    // 86 condition rows make a text of 86 * 7 - 1 = 601 bytes.
    j.f.edtNome->setText(QString(511, QLatin1Char('n')));
    for (int i = 1; i < 86; ++i) {
        j.f.adicionarItemEventoMacro1();
        Janela::escolher(j.condicao(0, i), 12, 1);
    }
    j.f.btnSalvar->click();
    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(salvar.size(), 0);
    QVERIFY(b.srv.colher(50).isEmpty());

    // 73 rows: 510 bytes, sent.
    for (int i = 85; i >= 73; --i)
        j.f.removerItemEventoMacro1(j.condicao(0, i));
    QCOMPARE(j.f.layoutEventos(0)->count(), 73);
    j.f.btnSalvar->click();
    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(salvar.size(), 1);
    QCOMPARE(salvar.at(0).at(4).toString().size(), 510);
}

// The delete answer removes the entry whose id went with the request, not the current one.
void tst_acaoembarcada::excluirAposMudar()
{
    Banca b;
    QVERIFY(b.pronto);
    b.conf.insAcaoEmbarcada(7, QStringLiteral("Noite"), QStringLiteral("ana"));
    b.conf.insAcaoEmbarcada(8, QStringLiteral("Dia"), QStringLiteral("ana"));
    b.conf.insAcaoEmbarcada(9, QStringLiteral("Tarde"), QStringLiteral("ana"));
    Janela j(b);
    j.f.getAcaoEmbarcadaOk(b.ticket(&j.f, 88));
    QCOMPARE(j.f.lstwAcaoEmbarcada->count(), 3);
    j.f.lstwAcaoEmbarcada->setCurrentRow(1);
    const QString nome = j.f.lstwAcaoEmbarcada->currentItem()->text();
    b.srv.colher(50);
    ModalBoxes caixas;
    caixas.responder(QStringLiteral("&Sim"));
    j.f.btnExcluir->click();
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja excluir a Ação Embarcada \"%1\"?").arg(nome));
    QTRY_VERIFY(b.srv.recebido.contains(QByteArray("C") + char(87)));
    const uint16_t ticket = uint16_t(b.conf.quantidadeComandos() - 1);
    j.f.lstwAcaoEmbarcada->setCurrentRow(2);
    j.f.excluirAcaoEmbarcadaOk(ticket);
    QCOMPARE(j.f.lstwAcaoEmbarcada->count(), 2);
    QCOMPARE(j.f.lstwAcaoEmbarcada->item(0)->text(), QStringLiteral("ana: Noite"));
    QCOMPARE(j.f.lstwAcaoEmbarcada->item(1)->text(), QStringLiteral("ana: Tarde"));
    QCOMPARE(j.f.lstwAcaoEmbarcada->currentItem()->text(), QStringLiteral("ana: Tarde"));
}

void tst_acaoembarcada::embarqueEDesembarque()
{
    Banca b;
    QVERIFY(b.pronto);
    QVERIFY(b.veiculo(501, QStringLiteral("AAA1111"), 0, 3));
    QVERIFY(b.veiculo(502, QStringLiteral("BBB2222"), 0, 24));
    QVERIFY(b.veiculo(503, QStringLiteral("CCC3333"), 1, 3));
    b.conf.insAcaoEmbarcada(7, QStringLiteral("Noite"), QStringLiteral("ana"));
    Janela j(b);
    QSignalSpy embarcar(&j.f, &frmCadAcaoEmbarcada::embarcarAcaoEmbarcada);
    QSignalSpy desembarcar(&j.f, &frmCadAcaoEmbarcada::desembarcarAcaoEmbarcada);
    QSignalSpy lista(&j.f, &frmCadAcaoEmbarcada::getAcaoEmbarcada);
    ModalBoxes caixas;
    j.f.show();
    QCOMPARE(lista.size(), 1);
    QCOMPARE(j.f.cboVeiculos->count(), 2);
    QCOMPARE(j.f.cboVeiculos->itemText(1), QStringLiteral("AAA1111"));
    j.f.getAcaoEmbarcadaOk(b.ticket(&j.f, 88));

    j.f.btnEmbarcar->click();
    QCOMPARE(caixas.ultima().texto, QStringLiteral("Veículo deve ser selecionado para a embarcação"));
    j.f.btnDesembarcar->click();
    QCOMPARE(caixas.ultima().texto, QStringLiteral("Você deve selecionar um veículo para desembarcar!"));
    QCOMPARE(desembarcar.size(), 0);
    j.f.cboVeiculos->setCurrentIndex(1);
    j.f.lstwAcaoEmbarcada->setCurrentItem(nullptr);
    j.f.btnEmbarcar->click();
    QCOMPARE(caixas.ultima().texto, QStringLiteral("é necessario selecionar uma ação!"));
    j.f.lstwAcaoEmbarcada->setCurrentRow(0);
    caixas.responder(QStringLiteral("&Sim"));
    j.f.btnEmbarcar->click();
    QCOMPARE(caixas.ultima().texto,
             QStringLiteral("Tem certeza que deseja embarcar \"ana: Noite\" no veículo AAA1111?"));
    QCOMPARE(embarcar.size(), 1);
    QCOMPARE(embarcar.at(0).at(1).toUInt(), 501u);
    QCOMPARE(embarcar.at(0).at(2).toUInt(), 7u);
    caixas.responder(QStringLiteral("&Não"));
    j.f.btnDesembarcar->click();
    QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja desembarcar a macro do veículo  AAA1111?"));
    QCOMPARE(desembarcar.size(), 0);
    caixas.responder(QStringLiteral("&Sim"));
    j.f.btnDesembarcar->click();
    QCOMPARE(desembarcar.size(), 1);
    QCOMPARE(desembarcar.at(0).at(1).toUInt(), 501u);
    QTRY_VERIFY(b.srv.recebido.contains(QByteArray("C") + char(91)));
    j.f.hide();
}

void tst_acaoembarcada::permissaoEAdministrador()
{
    {
        Banca b(~uint64_t(0x10));
        QVERIFY(b.pronto);
        Janela j(b);
        QSignalSpy lista(&j.f, &frmCadAcaoEmbarcada::getAcaoEmbarcada);
        ModalBoxes caixas;
        j.f.show();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(lista.size(), 0);
        QVERIFY(!j.f.isVisible());
    }
    Banca b(0x10);
    QVERIFY(b.pronto);
    b.conf.setLoginAdministrador(true);
    Janela j(b);
    QSignalSpy lista(&j.f, &frmCadAcaoEmbarcada::getAcaoEmbarcada);
    j.f.show();
    QCOMPARE(lista.size(), 1);
    QVERIFY(j.f.isVisible());
    QVERIFY(j.f.cboVeiculos->isHidden());
    QVERIFY(j.f.btnEmbarcar->isHidden());
    QVERIFY(j.f.btnDesembarcar->isHidden());
    QVERIFY(!j.f.tabMacros->isEnabled());
    j.f.hide();
}

void tst_acaoembarcada::linhasEDesativar()
{
    Banca b;
    QVERIFY(b.pronto);
    Janela j(b);
    j.f.btnAdicionar->click();
    // The only row stays.
    emit j.condicao(0, 0)->removerItemEvento(j.condicao(0, 0));
    QCOMPARE(j.f.layoutEventos(0)->count(), 1);
    // "+" appends an empty row at the end of the same list.
    Janela::escolher(j.acao(2, 0), 100, 1);
    j.acao(2, 0)->btnAdd->click();
    QCOMPARE(j.f.layoutAcoes(2)->count(), 2);
    QCOMPARE(j.acao(2, 1)->cboEvento->currentIndex(), 0);
    QCOMPARE(j.f.layoutAcoes(1)->count(), 1);
    j.acao(2, 0)->btnRem->click();
    QCOMPARE(j.f.layoutAcoes(2)->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(j.f.getAcao(j.f.layoutAcoes(2)), QStringLiteral(" E 0"));
    // The condition list offers types 69 then 78 of equipment mask 1.
    QCOMPARE(j.condicao(0, 0)->cboEvento->count(), 4);
    QCOMPARE(j.condicao(0, 0)->cboEvento->itemText(3), QStringLiteral("Entrada"));

    j.f.spnTempoAtivacao(0)->setValue(90);
    j.f.chkDesativar(0)->setChecked(true);
    QVERIFY(!j.f.spnTempoAtivacao(0)->isEnabled());
    j.f.chkDesativar(0)->setChecked(false);
    QCOMPARE(j.f.spnTempoAtivacao(0)->value(), 1);
    QVERIFY(j.f.areaAcoes(0)->isEnabled());
}

QTEST_MAIN(tst_acaoembarcada)
#include "tst_acaoembarcada.moc"
