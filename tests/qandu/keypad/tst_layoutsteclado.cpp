// The Kx61, AVL and Wrp8 keypad layout registers and the current Wrp8 layout window,
// linked to a loopback peer: the frames they send, the answers they act on (by ticket),
// the boxes they show.
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include "core/filacaixas.h"
#include "../link/respostas_apoio.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadtecladowrp8.h"
#include "keypad/frmlayoutatualwrp8.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

Q_DECLARE_METATYPE(QList<uint32_t>)

namespace {

// A client linked to a peer, with a cache and every view right unless told otherwise.
struct Banca : Ligacao
{
    explicit Banca(uint64_t visualizacao = ~uint64_t(0))
    {
        conf.setPermissaoVisualizacao(visualizacao);
        pronto = conf.iniciarBd().isEmpty() && conectar();
    }
    ~Banca() { conf.finalizarBd(); }

    bool veiculo(uint32_t id, const QString& placa, int serial0, int serial1, int satelital, int classe)
    {
        QSqlQuery q(conf.getBd()->getDb());
        q.prepare(QStringLiteral("insert into veiculo (veioid, veiplaca, veiserial0, veiserial1, veisatelital, "
                                 "veiEquipClasse) values (?, ?, ?, ?, ?, ?)"));
        for (const QVariant& v : {QVariant(id), QVariant(placa), QVariant(serial0), QVariant(serial1),
                                  QVariant(satelital), QVariant(classe)})
            q.addBindValue(v);
        return q.exec();
    }

    // The ticket of the last request sent (tickets count from 0 on a fresh connection).
    uint16_t ultimo() const { return uint16_t(conf.quantidadeComandos() - 1); }

    // The next n request frames, in order (5 s at most).
    QList<QByteArray> quadros(int n)
    {
        QList<QByteArray> lista;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            pendente += srv.recebido;
            srv.recebido.clear();
            for (int tam = tamanho(pendente); lista.size() < n && tam > 0; tam = tamanho(pendente)) {
                lista << pendente.left(tam);
                pendente.remove(0, tam);
            }
            if (lista.size() >= n)
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return lista;
    }
    QByteArray quadro() { return quadros(1).value(0); }
    // Requests sent so far: each one leaves a pending record.
    int pedidos() const { return conf.quantidadeComandos(); }

    // Size of the first whole frame ('C', code, ticket, count, then index, length and
    // bytes of each parameter); 0 while incomplete.
    static int tamanho(const QByteArray& b)
    {
        if (b.size() < 6)
            return 0;
        int pos = 6;
        for (int i = 0; i < uint8_t(b.at(5)); ++i) {
            if (pos + 3 > b.size())
                return 0;
            pos += 3 + (uint8_t(b.at(pos + 1)) | (uint8_t(b.at(pos + 2)) << 8));
        }
        return pos <= b.size() ? pos : 0;
    }

    bool pronto = false;
    ModalBoxes caixas;
    QByteArray pendente;
};

QStringList combo(QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

QStringList textos(const QList<QLineEdit*>& caixas)
{
    QStringList t;
    for (const QLineEdit* c : caixas)
        t << c->text();
    return t;
}

// Types each character as a key press with its text, accented letters included.
void digitar(QLineEdit* caixa, const QString& texto)
{
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QPushButton* botao(QWidget* janela, const QString& texto)
{
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

const QStringList MENSAGENS_PADRAO{"INICIO DE VIAGEM", "FIM DE VIAGEM", "REINICIO DE VIAGEM", "PERNOITE",
                                   "", "", "", "", "", "", "", "", "", "", ""};
const QStringList PRECONF_PADRAO{"ACIDENTE NA VIA", "ACIDENTE COM VEICULOS", "CONFIRMAR PEDIDO DE COMUNICACAO",
                                 "ACEITAR MENSAGEM", "REJEITAR MENSAGEM"};

// Wires a register's requests to the connection.
void ligar(frmCadLayoutTeclado& j, tcpClient* t)
{
    QObject::connect(&j, &frmCadLayoutTeclado::getLayoutTeclado, t, &tcpClient::getLayoutTeclado);
    QObject::connect(&j, &frmCadLayoutTeclado::getDetalhesLayoutTeclado, t, &tcpClient::getDetalhesLayoutTeclado);
    QObject::connect(&j, &frmCadLayoutTeclado::atualizarLayoutTeclado, t, &tcpClient::atualizarLayoutTeclado);
    QObject::connect(&j, &frmCadLayoutTeclado::excluirLayoutTeclado, t, &tcpClient::excluirLayoutTeclado);
    QObject::connect(&j, &frmCadLayoutTeclado::embarcarLayoutTeclado, t, &tcpClient::embarcarLayoutTeclado);
}

void ligar(frmCadLayoutAvl& j, tcpClient* t)
{
    QObject::connect(&j, &frmCadLayoutAvl::insLayoutAvl, t, &tcpClient::insLayoutAvl);
    QObject::connect(&j, &frmCadLayoutAvl::getLayoutAvl, t, &tcpClient::getLayoutAvl);
    QObject::connect(&j, &frmCadLayoutAvl::getDetalheLayoutAvl, t, &tcpClient::getDetalheLayoutAvl);
    QObject::connect(&j, &frmCadLayoutAvl::delLayoutAvl, t, &tcpClient::delLayoutAvl);
    QObject::connect(&j, &frmCadLayoutAvl::embarcarLayoutAvl, t, &tcpClient::embarcarLayoutAvl);
    QObject::connect(&j, &frmCadLayoutAvl::desembarcarLayoutAvl, t, &tcpClient::desembarcarLayoutAvl);
}

void ligar(frmCadTecladoWrp8& j, tcpClient* t)
{
    QObject::connect(&j, &frmCadTecladoWrp8::getLayoutWrp8, t, &tcpClient::getLayoutWrp8);
    QObject::connect(&j, &frmCadTecladoWrp8::getDetalhesLayoutWrp8, t, &tcpClient::getDetalhesLayoutWrp8);
    QObject::connect(&j, &frmCadTecladoWrp8::atualizarTecladoWrp8, t, &tcpClient::atualizarTecladoWrp8);
    QObject::connect(&j, &frmCadTecladoWrp8::excluirLayoutTecladoWrp8, t, &tcpClient::excluirLayoutTecladoWrp8);
    QObject::connect(&j, &frmCadTecladoWrp8::buscarVeiculosEmbarcadosWrp8, t,
                     &tcpClient::buscarVeiculosEmbarcadosWrp8);
    QObject::connect(&j, &frmCadTecladoWrp8::embarcarTecladoWrp8, t, &tcpClient::embarcarTecladoWrp8);
    QObject::connect(&j, &frmCadTecladoWrp8::desembarcarLayoutWrp8, t, &tcpClient::desembarcarLayoutWrp8);
}

// The code of a request frame ('C', code, ticket, ...).
int codigo(const QByteArray& q)
{
    return q.size() < 3 || q.at(0) != 'C' ? -1 : int(uint8_t(q.at(1)) | (uint8_t(q.at(2)) << 8));
}

// Puts "EN " before every text of one context.
class Catalogo : public QTranslator
{
public:
    explicit Catalogo(const char* contexto) : contexto(contexto) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* ctx, const char* fonte, const char*, int) const override
    {
        return qstrcmp(ctx, contexto) == 0 ? QStringLiteral("EN ") + QString::fromUtf8(fonte) : QString();
    }

private:
    const char* contexto;
};

} // namespace

class tst_layoutsteclado : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    }

    // ---- shared

    void semPermissao_data()
    {
        QTest::addColumn<int>("janela");
        QTest::addColumn<int>("bit");
        QTest::newRow("Kx61") << 0 << 2;
        QTest::newRow("AVL") << 1 << 10;
    }
    void semPermissao()
    {
        QFETCH(int, janela);
        QFETCH(int, bit);
        Banca b(~uint64_t(0) & ~(uint64_t(1) << bit));
        QVERIFY(b.pronto);
        std::unique_ptr<frmCadastroLayout> j;
        if (janela == 0) {
            auto* k = new frmCadLayoutTeclado(nullptr, &b.conf);
            ligar(*k, b.cliente);
            QMetaObject::invokeMethod(k, "show");
            j.reset(k);
        } else {
            auto* a = new frmCadLayoutAvl(nullptr, &b.conf);
            ligar(*a, b.cliente);
            QMetaObject::invokeMethod(a, "show");
            j.reset(a);
        }
        QVERIFY(b.caixas.esperar(1));
        QCOMPARE(b.caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!j->isVisible());
        QCOMPARE(b.pedidos(), 0);
        QCOMPARE(j->getVeiculos()->count(), 0);
    }

    // ---- Kx61

    void kx61Abertura()
    {
        Banca b;
        QVERIFY(b.pronto);
        QVERIFY(b.veiculo(10, "BBB0002", 235, 0, 0, 5));
        QVERIFY(b.veiculo(11, "AAA0001", 0, 235, 0, 5));
        QVERIFY(b.veiculo(12, "CCC0003", 235, 0, 0, 24));
        QVERIFY(b.veiculo(13, "DDD0004", 0, 235, 0, 106));
        QVERIFY(b.veiculo(14, "EEE0005", 203, 0, 0, 5));
        frmCadLayoutTeclado j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        QVERIFY(j.isVisible());
        QCOMPARE(codigo(b.quadro()), 54);
        QCOMPARE(textos(j.getMensagens()), MENSAGENS_PADRAO);
        QCOMPARE(textos(j.getDefeitos()), QStringList(QVector<QString>(15).toList()));
        QCOMPARE(textos(j.getPreconfiguradas()), PRECONF_PADRAO);
        QVERIFY(j.getNome()->text().isEmpty());
        QCOMPARE(combo(j.getVeiculos()), (QStringList{"Selecione...", "AAA0001", "BBB0002"}));
        QCOMPARE(j.getVeiculos()->itemData(1).toUInt(), 11u);
        QVERIFY(j.getBotaoEmbarcar()->isVisibleTo(&j));

        b.conf.setLoginAdministrador(true);
        j.show();
        QVERIFY(!j.getVeiculos()->isVisibleTo(&j));
        QVERIFY(!j.getBotaoEmbarcar()->isVisibleTo(&j));
    }

    void kx61Validadores_data()
    {
        QTest::addColumn<int>("caixa");   // 0 name, 1 message 5, 2 defect 1
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aceito");
        const QString longo = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcde");   // 32
        for (int c = 0; c < 3; ++c) {
            const QByteArray n = QByteArray::number(c);
            QTest::newRow("cedilha " + n) << c << QString::fromUtf8("aço") << "ao";
            QTest::newRow("barra " + n) << c << "a/b" << "ab";
            QTest::newRow("virgula " + n) << c << "a,b" << "ab";
            QTest::newRow("permitidos " + n) << c << "Az09!?*.()-_ x" << "Az09!?*.()-_ x";
        }
        QTest::newRow("33 na mensagem") << 1 << longo + "f" << longo;
        QTest::newRow("33 no defeito") << 2 << longo + "f" << longo;
        QTest::newRow("33 no nome") << 0 << longo + "f" << longo + "f";
    }
    void kx61Validadores()
    {
        QFETCH(int, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, aceito);
        frmCadLayoutTeclado j(nullptr, nullptr);
        QLineEdit* e = caixa == 0 ? j.getNome() : caixa == 1 ? j.getMensagens().at(4) : j.getDefeitos().at(0);
        digitar(e, digitado);
        QCOMPARE(e->text(), aceito);
        QVERIFY(j.getPreconfiguradas().at(0)->isReadOnly());
    }

    // The defaults and the new entry's text are put in, and saved, in the program's language.
    void kx61Traduzido()
    {
        Catalogo catalogo("frmCadLayoutTeclado");
        QCoreApplication::installTranslator(&catalogo);
        Banca b;
        QVERIFY(b.pronto);
        frmCadLayoutTeclado j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        botao(&j, "EN &Adicionar")->click();
        QCOMPARE(j.getNome()->text(), QStringLiteral("EN *novo"));
        QCOMPARE(j.getMensagens().at(0)->text(), QStringLiteral("EN INICIO DE VIAGEM"));
        QCOMPARE(j.getPreconfiguradas().at(4)->text(), QStringLiteral("EN REJEITAR MENSAGEM"));
        QSignalSpy salvar(&j, &frmCadLayoutTeclado::atualizarLayoutTeclado);
        botao(&j, "EN &Salvar")->click();
        QCoreApplication::removeTranslator(&catalogo);
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(salvar.at(0).at(3).toStringList().at(3), QStringLiteral("EN PERNOITE"));
        QCOMPARE(salvar.at(0).at(5).toStringList().at(0), QStringLiteral("EN ACIDENTE NA VIA"));
    }

    void kx61SalvarNovo()
    {
        Banca b;
        QVERIFY(b.pronto);
        frmCadLayoutTeclado j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        b.quadros(1);
        botao(&j, "&Adicionar")->click();
        QCOMPARE(j.getNome()->text(), QStringLiteral("*novo"));
        QCOMPARE(b.pedidos(), 1);   // a new entry asks nothing
        j.getNome()->setText(QStringLiteral("  L1 "));
        QSignalSpy salvar(&j, &frmCadLayoutTeclado::atualizarLayoutTeclado);
        botao(&j, "&Salvar")->click();
        const uint16_t ticketSalvar = b.ultimo();
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(salvar.at(0).at(1).value<uint32_t>(), 0u);
        QCOMPARE(salvar.at(0).at(2).toString(), QStringLiteral("L1"));
        QCOMPARE(salvar.at(0).at(3).toStringList(), MENSAGENS_PADRAO);
        QCOMPARE(salvar.at(0).at(5).toStringList(), PRECONF_PADRAO);
        // 'C', 52, ticket, 37 parameters: the id, then name, 15 + 15 + 5 texts.
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), 52);
        QCOMPARE(int(uint8_t(q.at(5))), 37);
        QVERIFY(q.contains("L1"));
        QVERIFY(q.contains("CONFIRMAR PEDIDO DE COMUNICACAO"));

        // The save answer of this window clears the boxes and asks for the list again.
        j.getMensagens().at(0)->setText("x");
        j.atualizarLayoutTecladoOk(b.ultimo(), 77);
        QCOMPARE(codigo(b.quadro()), 54);
        QCOMPARE(j.getMensagens().at(0)->text(), MENSAGENS_PADRAO.at(0));
        // One of another window is ignored.
        QObject outro;
        const uint16_t alheio = b.conf.novoComando(52, QVariant(), &outro);
        j.getMensagens().at(0)->setText("x");
        j.atualizarLayoutTecladoOk(alheio, 77);
        QCOMPARE(b.pedidos(), 4);
        QCOMPARE(j.getMensagens().at(0)->text(), QStringLiteral("x"));

        // Salvar waits until the link has the service's answer to the save.
        QVERIFY(!botao(&j, "&Salvar")->isEnabled());
        b.srv.escrever(testservice::quadroAck(52, ticketSalvar, testservice::Bloco().u32(77)));
        QTRY_VERIFY(botao(&j, "&Salvar")->isEnabled());

        // A blank name is refused.
        j.getNome()->setText(QStringLiteral("   "));
        botao(&j, "&Salvar")->click();
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Nome inválido!"));
        QCOMPARE(salvar.count(), 1);
    }

    void kx61Embarcar()
    {
        Banca b;
        QVERIFY(b.pronto);
        QVERIFY(b.veiculo(1234, "ABC1234", 235, 0, 0, 5));
        frmCadLayoutTeclado j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        j.getLayoutTecladoOk(b.ultimo(), {5, 6}, {"Cinco", "Seis"});
        QCOMPARE(j.getLista()->count(), 2);
        QVERIFY(!j.getLista()->currentItem());

        botao(&j, "E&mbarcar")->click();
        QCOMPARE(b.caixas.ultima().texto,
                 QStringLiteral("Você deve selecionar um layout e um veículo para embarcar!"));

        j.getLista()->setCurrentRow(0);
        j.getVeiculos()->setCurrentIndex(1);
        b.quadros(2);
        b.caixas.responder(QStringLiteral("&Sim"));
        botao(&j, "E&mbarcar")->click();
        QCOMPARE(b.caixas.ultima().texto,
                 QStringLiteral("Tem certeza que deseja embarcar o layout \"Cinco\" no veículo ABC1234?"));
        QCOMPARE(b.caixas.ultima().botoes, (QStringList{"&Sim", "&Não"}));
        const QByteArray q = b.quadro();
        QCOMPARE(q.size(), 20);
        const uint16_t t = b.ultimo();
        QByteArray esperado = hex("43 38 00 00 00 02 00 04 00 D2 04 00 00 01 04 00 05 00 00 00");
        esperado[3] = char(t & 0xFF);
        esperado[4] = char(t >> 8);
        QCOMPARE(paraHex(q), paraHex(esperado));
    }

    // A detail answer counts only for the last request of the entry still current; until
    // it comes the boxes show the defaults and cannot be edited.
    void kx61Detalhe()
    {
        Banca b;
        QVERIFY(b.pronto);
        frmCadLayoutTeclado j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        j.getLayoutTecladoOk(b.ultimo(), {5, 6}, {"Cinco", "Seis"});
        QStringList mens, def, pre;
        for (int i = 0; i < 15; ++i) {
            mens << QStringLiteral("M%1").arg(i);
            def << QStringLiteral("D%1").arg(i);
        }
        for (int i = 0; i < 5; ++i)
            pre << QStringLiteral("P%1").arg(i);

        j.getLista()->setCurrentRow(0);
        const uint16_t t5 = b.ultimo();
        QVERIFY(!j.getEditor()->isEnabled());
        j.getLista()->setCurrentRow(1);
        const uint16_t t6 = b.ultimo();
        QVERIFY(t6 != t5);
        j.getDetalhesLayoutTecladoOk(t5, "Cinco", mens, def, pre);
        QVERIFY(j.getNome()->text().isEmpty());
        QCOMPARE(textos(j.getMensagens()), MENSAGENS_PADRAO);
        QVERIFY(!j.getEditor()->isEnabled());

        j.getDetalhesLayoutTecladoOk(t6, "Seis", mens, def, pre);
        QVERIFY(j.getEditor()->isEnabled());
        QCOMPARE(j.getNome()->text(), QStringLiteral("Seis"));
        QCOMPARE(textos(j.getMensagens()), mens);
        QCOMPARE(textos(j.getDefeitos()), def);
        QCOMPARE(textos(j.getPreconfiguradas()), pre);

        // 14 messages: only the name.
        j.getLista()->setCurrentRow(0);
        j.getDetalhesLayoutTecladoOk(b.ultimo(), "Cinco", mens.mid(0, 14), def, pre);
        QCOMPARE(j.getNome()->text(), QStringLiteral("Cinco"));
        QCOMPARE(textos(j.getMensagens()), MENSAGENS_PADRAO);
        QCOMPARE(textos(j.getPreconfiguradas()), PRECONF_PADRAO);
    }

    void kx61Excluir()
    {
        Banca b;
        QVERIFY(b.pronto);
        frmCadLayoutTeclado j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        j.getLayoutTecladoOk(b.ultimo(), {5, 6}, {"Cinco", "Seis"});
        j.getLista()->setCurrentRow(0);
        b.quadros(2);
        b.caixas.responder(QStringLiteral("&Não"));
        botao(&j, "E&xcluir")->click();
        QCOMPARE(j.getLista()->count(), 2);
        QCOMPARE(b.pedidos(), 2);
        b.caixas.responder(QStringLiteral("&Sim"));
        botao(&j, "E&xcluir")->click();
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Tem certeza que deseja excluir o Layout \"Cinco\"?"));
        // The delete (53); the entry stays until the service accepts it, then the entry that
        // became current asks for its details (55).
        QByteArray q = b.quadro();
        QCOMPARE(codigo(q), 53);
        QVERIFY(q.endsWith(hex("00 04 00 05 00 00 00")));
        QCOMPARE(j.getLista()->count(), 2);
        b.srv.escrever(testservice::quadroAck(53, b.ultimo(), testservice::Bloco()));
        QTRY_COMPARE(j.getLista()->count(), 1);
        q = b.quadro();
        QCOMPARE(codigo(q), 55);
        QVERIFY(q.endsWith(hex("00 04 00 06 00 00 00")));
    }

    // ---- AVL

    void avlSalvar()
    {
        Banca b;
        QVERIFY(b.pronto);
        QVERIFY(b.veiculo(20, "SAT0001", 0, 235, 1, 5));
        QVERIFY(b.veiculo(21, "SEM0001", 235, 0, 0, 5));
        frmCadLayoutAvl j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        QCOMPARE(codigo(b.quadro()), 117);
        QCOMPARE(combo(j.getVeiculos()), (QStringList{"Selecione...", "SAT0001"}));
        j.getLayoutAvlOk(b.ultimo(), {3}, {"Rota"}, {"ana"});
        QCOMPARE(j.getLista()->item(0)->text(), QStringLiteral("ana: Rota"));

        botao(&j, "&Adicionar")->click();
        QCOMPARE(j.getNome()->text(), QStringLiteral("*novo"));
        j.getNome()->setText(QStringLiteral("  Nome   do  layout "));
        j.getMacros().at(0)->setText(QStringLiteral("  a  b  "));
        j.getMacros().at(63)->setText(QStringLiteral("fim"));
        QSignalSpy salvar(&j, &frmCadLayoutAvl::insLayoutAvl);
        
        botao(&j, "&Salvar")->click();
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(salvar.at(0).at(1).value<uint32_t>(), 0u);
        QCOMPARE(salvar.at(0).at(2).toString(), QStringLiteral("Nome do layout"));
        const QStringList macros = salvar.at(0).at(3).toStringList();
        QCOMPARE(macros.size(), 64);
        QCOMPARE(macros.at(0), QStringLiteral("a  b"));
        QCOMPARE(macros.at(63), QStringLiteral("fim"));
        QCOMPARE(macros.mid(1, 62), QStringList(QVector<QString>(62).toList()));
        QCOMPARE(codigo(b.quadro()), 115);

        // The save answer clears the fields and asks for the list again.
        j.insLayoutAvlOk(b.ultimo(), 9);
        QVERIFY(j.getNome()->text().isEmpty());
        QCOMPARE(codigo(b.quadro()), 117);
    }

    void avlDetalhe()
    {
        Banca b;
        QVERIFY(b.pronto);
        frmCadLayoutAvl j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        j.getLayoutAvlOk(b.ultimo(), {3, 4}, {"Um", "Dois"}, {"ana", "bia"});
        QStringList todas;
        for (int i = 0; i < 64; ++i)
            todas << QStringLiteral(" t%1 ").arg(i);
        todas[5] = QString(90, QLatin1Char('x'));

        j.getLista()->setCurrentRow(0);
        QVERIFY(!j.getEditor()->isEnabled());
        // More texts than fields: the fields show the first 64, so a save does not blank them.
        j.getDetalheLayoutAvlOk(b.ultimo(), "Um", todas + QStringList{"extra"});
        QCOMPARE(j.getNome()->text(), QStringLiteral("Um"));
        QCOMPARE(j.getMacros().at(0)->text(), QStringLiteral("t0"));
        QCOMPARE(j.getMacros().at(63)->text(), QStringLiteral("t63"));
        QVERIFY(j.getEditor()->isEnabled());

        j.getLista()->setCurrentRow(1);
        const uint16_t dois = b.ultimo();
        j.getLista()->setCurrentRow(0);
        j.getDetalheLayoutAvlOk(dois, "Dois", todas);   // answer for an entry no longer current
        QVERIFY(j.getNome()->text().isEmpty());
        QVERIFY(!j.getEditor()->isEnabled());
        j.getDetalheLayoutAvlOk(b.ultimo(), "Um", todas);
        QCOMPARE(j.getMacros().at(0)->text(), QStringLiteral("t0"));
        // A stored text longer than the box is shown whole.
        QCOMPARE(j.getMacros().at(5)->text(), QString(90, QLatin1Char('x')));

        // Texts left alone go back as stored; an edited one as typed, trimmed.
        j.getMacros().at(1)->setText(QStringLiteral(" novo "));
        QSignalSpy salvar(&j, &frmCadLayoutAvl::insLayoutAvl);
        botao(&j, "&Salvar")->click();
        QCOMPARE(salvar.at(0).at(1).value<uint32_t>(), 3u);
        const QStringList enviadas = salvar.at(0).at(3).toStringList();
        QCOMPARE(enviadas.at(0), QStringLiteral(" t0 "));
        QCOMPARE(enviadas.at(1), QStringLiteral("novo"));
        QCOMPARE(enviadas.at(5), QString(90, QLatin1Char('x')));
    }

    void avlDesembarcar()
    {
        Banca b;
        QVERIFY(b.pronto);
        QVERIFY(b.veiculo(20, "SAT0001", 0, 235, 1, 5));
        frmCadLayoutAvl j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        botao(&j, "&Desembarcar")->click();
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Você deve selecionar um veículo para desembarcar!"));
        j.getVeiculos()->setCurrentIndex(1);
        b.quadros(1);
        b.caixas.responder(QStringLiteral("&Sim"));
        botao(&j, "&Desembarcar")->click();
        QCOMPARE(b.caixas.ultima().titulo, QStringLiteral("Desembarcar layout AVL"));
        QCOMPARE(b.caixas.ultima().texto,
                 QStringLiteral("Tem certeza que deseja desembarcar o layout do veículo SAT0001?"));
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), 120);
        QVERIFY(q.endsWith(hex("00 04 00 14 00 00 00")));
    }

    // ---- Wrp8

    void wrp8Texto_data()
    {
        QTest::addColumn<QStringList>("caixas");   // "key macro text" of the boxes filled
        QTest::addColumn<QString>("esperado");
        QTest::newRow("exemplo") << QStringList{"1 1 Inicio de viagem", "1 3 Parada", "3 2   Fim  de   viagem "}
                                 << "1 1 Inicio^de^viagem\r\n1 2 Parada\r\n3 1 Fim^de^viagem";
        QTest::newRow("so F0_3") << QStringList{"1 3 Fim"} << "1 1 Fim";
        QTest::newRow("brancos") << QStringList{"5 4  a   b "} << "5 1 a^b";
        QTest::newRow("so brancos") << QStringList{"2 2    "} << "";
        QString todas;
        QStringList cheias;
        for (int k = 1; k <= 5; ++k)
            for (int m = 1; m <= 4; ++m) {
                cheias << QStringLiteral("%1 %2 t%1%2").arg(k).arg(m);
                todas += QStringLiteral("%1 %2 t%1%2\r\n").arg(k).arg(m);
            }
        todas.chop(2);
        QTest::newRow("todas") << cheias << todas;
    }
    void wrp8Texto()
    {
        QFETCH(QStringList, caixas);
        QFETCH(QString, esperado);
        frmCadTecladoWrp8 j(nullptr, nullptr);
        for (const QString& c : caixas)
            j.getMacro(c.section(' ', 0, 0).toInt(), c.section(' ', 1, 1).toInt())->setText(c.section(' ', 2));
        QCOMPARE(j.textoLayout(), esperado);
    }

    void wrp8SalvarNovo()
    {
        Banca b;
        QVERIFY(b.pronto);
        QVERIFY(b.veiculo(30, "WRP0001", 0, 203, 0, 5));
        frmCadTecladoWrp8 j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        QVERIFY(!j.isEnabled());
        QCOMPARE(codigo(b.quadro()), 353);
        QCOMPARE(combo(j.getVeiculos()), (QStringList{"Selecione...", "WRP0001"}));
        j.getLayoutWrp8Ok(b.ultimo(), {7}, {"Rota"}, {"ana"});
        QVERIFY(j.isEnabled());
        botao(&j, "Adicionar")->click();
        QCOMPARE(j.getNome()->text(), QStringLiteral("Novo"));
        QCOMPARE(b.pedidos(), 1);

        // All empty: the warning and no frame.
        b.caixas.responder(QStringLiteral("&Sim"));
        botao(&j, "Salvar")->click();
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Não e possivel salvar um layout vazio!"));
        QCOMPARE(b.caixas.ultima().icone, QMessageBox::Warning);
        QVERIFY(j.isEnabled());
        QCOMPARE(b.pedidos(), 1);

        j.getMacro(1, 1)->setText("Inicio de viagem");
        QSignalSpy salvar(&j, &frmCadTecladoWrp8::atualizarTecladoWrp8);
        b.caixas.responder(QStringLiteral("&Sim"));
        botao(&j, "Salvar")->click();
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Tem certeza que deseja salvar o layout?"));
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(salvar.at(0).at(1).value<uint32_t>(), 0u);
        QCOMPARE(salvar.at(0).at(2).toString(), QStringLiteral("Novo"));
        QCOMPARE(salvar.at(0).at(3).toString(), QStringLiteral("1 1 Inicio^de^viagem"));
        QCOMPARE(codigo(b.quadro()), 352);
        QVERIFY(!j.isEnabled());

        // The save answer of another requester does nothing; this window's asks the list.
        QObject outro;
        j.atualizarTecladoWrp8Ok(b.conf.novoComando(352, QVariant(), &outro), 8);
        QCOMPARE(b.pedidos(), 3);
        j.atualizarTecladoWrp8Ok(b.ultimo() - 1, 8);
        QCOMPARE(codigo(b.quadro()), 353);
    }

    // Saving a stored layout asks first which vehicles carry it and names them.
    void wrp8SalvarArmazenado()
    {
        Banca b;
        QVERIFY(b.pronto);
        frmCadTecladoWrp8 j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        j.getLayoutWrp8Ok(b.ultimo(), {7, 8}, {"Rota", "Outra"}, {"ana", "bia"});
        j.getLista()->setCurrentRow(0);
        QCOMPARE(j.getNome()->text(), QStringLiteral("Rota"));
        j.getDetalhesLayoutWrp8Ok(b.ultimo(), {"1", "1", "6", "2"}, {"1", "3", "1", "5"},
                                  {"Inicio^de^viagem", "Parada", "x", "y"});
        QCOMPARE(j.getMacro(1, 1)->text(), QStringLiteral("Inicio de viagem"));
        QCOMPARE(j.getMacro(1, 3)->text(), QStringLiteral("Parada"));
        QVERIFY(j.getMacro(2, 1)->text().isEmpty());
        b.quadros(2);

        botao(&j, "Salvar")->click();
        QVERIFY(!j.isEnabled());
        QCOMPARE(j.getOperacaoPendente(), 2);
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), 356);
        QVERIFY(q.endsWith(hex("00 04 00 07 00 00 00")));
        const uint16_t t356 = b.ultimo();

        QList<uint32_t> ids;
        QStringList placas;
        for (int i = 0; i < 25; ++i) {
            ids << uint32_t(100 + i);
            placas << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        }
        // Answers of another requester or for another layout change nothing.
        QObject outro;
        j.buscarVeiculosEmbarcadosWrp8Ok(b.conf.novoComando(356, QVariantList{7u}, &outro), ids, placas);
        j.buscarVeiculosEmbarcadosWrp8Ok(b.conf.novoComando(356, QVariantList{8u}, &j), ids, placas);
        QCOMPARE(j.getOperacaoPendente(), 2);
        QCOMPARE(b.caixas.quantidade(), 0);

        QSignalSpy salvar(&j, &frmCadTecladoWrp8::atualizarTecladoWrp8);
        b.caixas.responder(QStringLiteral("&Sim"));
        j.buscarVeiculosEmbarcadosWrp8Ok(t356, ids, placas);
        // The question opens once the answer's handling has returned.
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QString lista = QStringLiteral("O layout esta embarcado nos seguintes veiculos:\n");
        for (int i = 0; i < 25; ++i)
            lista += placas.at(i) + (i % 10 == 9 ? QStringLiteral(" \n") : QStringLiteral(" "));
        QCOMPARE(b.caixas.ultima().texto, lista + "\nA alteração será válida apenas para novos embarques\n"
                                              "Tem certeza que deseja salvar o layout?");
        QCOMPARE(b.caixas.ultima().texto.split('\n').at(3).count(' '), 5);
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(salvar.at(0).at(1).value<uint32_t>(), 7u);
        QCOMPARE(salvar.at(0).at(3).toString(), QStringLiteral("1 1 Inicio^de^viagem\r\n1 2 Parada"));
        QCOMPARE(j.getOperacaoPendente(), 0);
        QVERIFY(!j.isEnabled());

        // The service refuses the save: the dialog comes back.
        j.comandoRecusado(352, b.ultimo(), QStringLiteral("erro"));
        QVERIFY(j.isEnabled());
    }

    // A name stored with "^" for its blanks shows them as blanks; left untouched it goes back
    // as stored, typed anew it goes as typed.
    void wrp8NomeComBrancos_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("enviado");
        QTest::newRow("intocado") << QString() << "Meu^layout";
        QTest::newRow("alterado") << "Meu layout novo" << "Meu layout novo";
    }
    void wrp8NomeComBrancos()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, enviado);
        Banca b;
        QVERIFY(b.pronto);
        frmCadTecladoWrp8 j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        j.getLayoutWrp8Ok(b.ultimo(), {7}, {"Meu^layout"}, {"teste"});
        QCOMPARE(j.getLista()->item(0)->text(), QStringLiteral("teste: Meu layout"));
        j.getLista()->setCurrentRow(0);
        QCOMPARE(j.getNome()->text(), QStringLiteral("Meu layout"));
        j.getDetalhesLayoutWrp8Ok(b.ultimo(), {"1"}, {"1"}, {"Parada"});
        b.quadros(2);
        if (!digitado.isEmpty())
            j.getNome()->setText(digitado);
        botao(&j, "Salvar")->click();
        QCOMPARE(codigo(b.quadro()), 356);
        QSignalSpy salvar(&j, &frmCadTecladoWrp8::atualizarTecladoWrp8);
        b.caixas.responder(QStringLiteral("&Sim"));
        j.buscarVeiculosEmbarcadosWrp8Ok(b.ultimo(), {}, {});
        QTRY_COMPARE(salvar.count(), 1);
        QCOMPARE(salvar.at(0).at(2).toString(), enviado);
        QCOMPARE(salvar.at(0).at(3).toString(), QStringLiteral("1 1 Parada"));
    }

    void wrp8Recusa_data()
    {
        QTest::addColumn<bool>("excluir");
        QTest::newRow("salvar") << false;
        QTest::newRow("excluir") << true;
    }
    void wrp8Recusa()
    {
        QFETCH(bool, excluir);
        Banca b;
        QVERIFY(b.pronto);
        frmCadTecladoWrp8 j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        j.getLayoutWrp8Ok(b.ultimo(), {7}, {"Rota"}, {"ana"});
        j.getLista()->setCurrentRow(0);
        // Salvar waits for the layout's details.
        j.getDetalhesLayoutWrp8Ok(b.ultimo(), {}, {}, {});
        botao(&j, excluir ? "Excluir" : "Salvar")->click();
        QCOMPARE(j.getOperacaoPendente(), excluir ? 1 : 2);
        // A refusal of another window's request or of another command leaves it waiting.
        QObject outro;
        j.comandoRecusado(356, b.conf.novoComando(356, QVariantList{7u}, &outro), QString());
        j.comandoRecusado(354, b.ultimo() - 1, QString());
        QVERIFY(!j.isEnabled());
        j.comandoRecusado(356, b.ultimo() - 1, QString());
        QVERIFY(j.isEnabled());
        QCOMPARE(j.getOperacaoPendente(), 0);
    }

    void wrp8Excluir()
    {
        Banca b;
        QVERIFY(b.pronto);
        frmCadTecladoWrp8 j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        j.getLayoutWrp8Ok(b.ultimo(), {7}, {"Rota"}, {"ana"});
        j.getLista()->setCurrentRow(0);
        botao(&j, "Excluir")->click();
        b.quadros(3);
        b.caixas.responder(QStringLiteral("&Sim"));
        j.buscarVeiculosEmbarcadosWrp8Ok(b.ultimo(), {1}, {"AAA0001"});
        // The question opens once the answer's handling has returned.
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("O layout esta embarcado nos seguintes veiculos:\nAAA0001 \n"
                                                         "Tem certeza que deseja excluir o Layout \"ana: Rota\"?"));
        QCOMPARE(b.caixas.ultima().titulo, QStringLiteral("Layout Wrp8"));
        // The entry stays until the service accepts the delete.
        QCOMPARE(j.getLista()->count(), 1);
        QCOMPARE(codigo(b.quadro()), 355);
        QVERIFY(!j.isEnabled());
        j.excluirLayoutWrp8Ok(b.ultimo());
        QCOMPARE(codigo(b.quadro()), 353);
        j.getLayoutWrp8Ok(b.ultimo(), {}, {}, {});
        QVERIFY(j.isEnabled());
    }

    // ---- current Wrp8 layout

    void layoutAtual()
    {
        Banca b;
        QVERIFY(b.pronto);
        QSignalSpy atual(&b.cmd, &comandos::getLayoutAtualWrp8Ok);
        QVERIFY(entregar(b, testservice::quadroAck(361, 3,
                                                   testservice::Bloco().texto("Rota^A\r\n1 1 Inicio^de^viagem"))));
        QCOMPARE(atual.count(), 1);
        const QList<QVariant> a = atual.at(0);
        frmLayoutAtualWrp8 janela;
        janela.carregarLayout(a.at(1).toString(), a.at(2).value<QList<uint32_t>>(), a.at(3).value<QList<uint32_t>>(),
                              a.at(4).toStringList());
        QCOMPARE(janela.getRotuloNome()->text(), QStringLiteral("Rota A"));
        QTableWidget* t = janela.getTabela();
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("F0"));
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Macro 1"));
        QCOMPARE(t->item(0, 2)->text(), QStringLiteral("Inicio de viagem"));
    }
};

QTEST_MAIN(tst_layoutsteclado)
#include "tst_layoutsteclado.moc"
