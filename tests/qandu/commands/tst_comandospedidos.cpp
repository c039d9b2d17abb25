// The monitor table's requests that ask no text: which request each slot emits for which
// vehicle, the questions of the confirmed ones and of the panic test, the notes dialog,
// the map with the grid filter, the chat, and the menu entries that reach them.
#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

#include "../monitor/tst_tabelamonitor_apoio.h"
#include "commands/smenudefuncoes.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QString SHY = QString(QChar(0x00AD));

dadosVeiculo veiculoCom(uint32_t id, const QString& placa, uint8_t serial0, uint8_t serial1, uint8_t satelital,
                        uint8_t modelo = 0)
{
    return dadosVeiculo(id, 12, placa, QStringLiteral("Modelo X"), QStringLiteral("Branco"), QString(), 0, 0,
                        serial0, serial1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, satelital, 0,
                        QString(), QString(), QString(), QString(), QString(), QString(), QString(), modelo, 0, 0, 0,
                        0, QString(), 0, 0);
}

// Every emission of the table's request signals, as "name(arg,arg)"; the table itself
// reads "tabela".
class Gravador
{
public:
    explicit Gravador(tabelaMonitor* t) : tabela(t)
    {
        static const QList<QByteArray> sinais = {
            "pausarGprs",         "mascaramentoEntradas", "mascaramentoSaidas", "insPanicoTeste",
            "last",               "atiAnaliseRef",        "desAnaliseRef",      "getGrupoAtual",
            "getAcaoEmbarcadaAtual", "getLayoutAtual",    "getLayoutZolbAtual", "getLayoutAtualWrp8",
            "getLayoutAtualKx71", "getLayoutAtualAvl",    "getUltimaImagem",    "getNotas",
            "verMapa",            "mostraTelaChatLogin"};
        const QMetaObject* mo = t->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal && sinais.contains(m.name()))
                espioes.emplace_back(m.name(), std::make_unique<QSignalSpy>(t, m));
        }
    }

    QStringList emitidos() const
    {
        QStringList r;
        for (const auto& e : espioes) {
            for (const QList<QVariant>& args : *e.second) {
                QStringList textos;
                for (const QVariant& v : args) {
                    if (v.canConvert<QObject*>() && v.userType() == QMetaType::QObjectStar)
                        textos << (qvariant_cast<QObject*>(v) == tabela ? QStringLiteral("tabela")
                                                                        : QStringLiteral("outro"));
                    else
                        textos << v.toString();
                }
                r << QString::fromLatin1(e.first) + QLatin1Char('(') + textos.join(QLatin1Char(',')) + QLatin1Char(')');
            }
        }
        return r;
    }

    void limpar()
    {
        for (auto& e : espioes)
            e.second->clear();
    }

private:
    tabelaMonitor* tabela;
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> espioes;
};

// The row of a vehicle made current.
void tornarAtual(Fixture& f, uint32_t veioid)
{
    const int alvo = f.tabela->linhaDoVeiculo(veioid);
    for (int v = 0; alvo >= 0 && v < f.tabela->model()->rowCount(); ++v) {
        f.tabela->setCurrentIndex(f.tabela->model()->index(v, 0));
        if (f.tabela->currentRow() == alvo)
            return;
    }
    QFAIL("vehicle without a row");
}

void inserir(Fixture& f, const dadosVeiculo& v)
{
    dadosVeiculo copia = v;
    f.conf.insVeiculo(copia);
    f.tabela->insVeiculo(copia);
}

} // namespace

class tst_comandospedidos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    void semPergunta_data();
    void semPergunta();
    void confirmados_data();
    void confirmados();
    void panicoTeste();
    void notas_data();
    void notas();
    void mapa();
    void chat();
    void semVeiculoNadaPerguntadoNemEnviado();
    void entradasDoMenuComOVeiculoDoMenu();
};

void tst_comandospedidos::semPergunta_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("serial0");
    QTest::addColumn<int>("serial1");
    QTest::addColumn<int>("satelital");
    QTest::addColumn<QString>("esperado");   // empty: nothing

    QTest::newRow("posição") << QByteArray("cmdLast") << 0 << 0 << 0 << "last(tabela,31)";
    QTest::newRow("ativar análise") << QByteArray("cmdAtiAnaliseRef") << 0 << 0 << 0 << "atiAnaliseRef(tabela,31)";
    QTest::newRow("desativar análise") << QByteArray("cmdDesAnaliseRef") << 0 << 0 << 0
                                       << "desAnaliseRef(tabela,31)";
    QTest::newRow("grupo atual") << QByteArray("cmdGetGrupoAtual") << 0 << 0 << 0 << "getGrupoAtual(tabela,31)";
    QTest::newRow("ação embarcada atual") << QByteArray("cmdGetAcaoEmbarcadaAtual") << 0 << 0 << 0
                                          << "getAcaoEmbarcadaAtual(tabela,31)";
    QTest::newRow("layout, Zolb na porta 0") << QByteArray("cmdGetLayoutAtual") << 238 << 0 << 0
                                             << "getLayoutZolbAtual(tabela,31)";
    QTest::newRow("layout, Zolb na porta 1") << QByteArray("cmdGetLayoutAtual") << 235 << 238 << 0
                                             << "getLayoutAtual(tabela,31)";
    QTest::newRow("layout, sem terminal") << QByteArray("cmdGetLayoutAtual") << 0 << 0 << 1
                                          << "getLayoutAtual(tabela,31)";
    QTest::newRow("layout Wrp8") << QByteArray("cmdGetLayoutAtualWrp8") << 0 << 0 << 0
                                 << "getLayoutAtualWrp8(tabela,31)";
    QTest::newRow("layout Kx71") << QByteArray("cmdGetLayoutAtualKx71") << 0 << 0 << 0
                                 << "getLayoutAtualKx71(tabela,31)";
    QTest::newRow("AVL com satélite") << QByteArray("cmdGetLayoutAtualAvl") << 235 << 0 << 1
                                      << "getLayoutAtualAvl(tabela,31)";
    QTest::newRow("AVL sem satélite") << QByteArray("cmdGetLayoutAtualAvl") << 235 << 0 << 0 << QString();
    QTest::newRow("última imagem") << QByteArray("cmdGetUltimaImagem") << 0 << 0 << 0
                                   << "getUltimaImagem(tabela,31,0)";
}

void tst_comandospedidos::semPergunta()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, serial0);
    QFETCH(int, serial1);
    QFETCH(int, satelital);
    QFETCH(QString, esperado);

    Fixture f;
    f.conf.setPermissaoComando(0);   // these slots test no right of their own
    inserir(f, veiculoCom(31, QStringLiteral("AAA0031"), uint8_t(serial0), uint8_t(serial1), uint8_t(satelital)));
    tornarAtual(f, 31);
    Gravador g(f.tabela);
    ModalBoxes caixas;
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(g.emitidos(), esperado.isEmpty() ? QStringList() : QStringList{esperado});
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_comandospedidos::confirmados_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<QString>("sinal");
    QTest::newRow("pausar GPRS") << QByteArray("cmdPausarGprs")
                                 << QString::fromUtf8("Tem certeza que deseja pausar conexão GPRS?") << "pausarGprs";
    QTest::newRow("mascarar entradas") << QByteArray("cmdMascaramentoEntradas")
                                       << QStringLiteral("Tem certeza que deseja mascarar entradas?")
                                       << "mascaramentoEntradas";
    QTest::newRow("mascarar saídas") << QByteArray("cmdMascaramentoSaidas")
                                     << QString::fromUtf8("Tem certeza que deseja mascarar saídas?")
                                     << "mascaramentoSaidas";
}

void tst_comandospedidos::confirmados()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, pergunta);
    QFETCH(QString, sinal);

    Fixture f;
    f.conf.setPermissaoComando(0);
    f.novo(31, QStringLiteral("AAA0031"));
    tornarAtual(f, 31);
    Gravador g(f.tabela);
    ModalBoxes caixas;
    caixas.responder(QStringLiteral("&Sim"));
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(caixas.ultima().titulo, QStringLiteral("Envio de comando"));
    QCOMPARE(caixas.ultima().texto, pergunta);
    QCOMPARE(caixas.ultima().botoes, QStringList({"&Sim", QString::fromUtf8("&Não")}));
    QCOMPARE(g.emitidos(), QStringList{sinal + "(tabela,31)"});

    // "&Não" sends nothing.
    g.limpar();
    caixas.responder(QString::fromUtf8("&Não"));
    QVERIFY(QMetaObject::invokeMethod(f.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 2);
    QCOMPARE(g.emitidos(), QStringList());
}

void tst_comandospedidos::panicoTeste()
{
    Fixture f;
    f.conf.setPermissaoComando(0);
    f.novo(31, QStringLiteral("ABC1234"));
    tornarAtual(f, 31);
    Gravador g(f.tabela);
    ModalBoxes caixas;
    caixas.responder(QString::fromUtf8("&Não"));
    f.tabela->cmdPanicoTeste();
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(g.emitidos(), QStringList());
    QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Pânico teste"));
    QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tem certeza que deseja atribuir pânico teste para este veí")
                                        + SHY + QStringLiteral("culo(Placa: ABC1234) ?"));
    QCOMPARE(caixas.ultima().botoes, QStringList({"&Sim", QString::fromUtf8("&Não")}));

    caixas.responder(QStringLiteral("&Sim"));
    f.tabela->cmdPanicoTeste();
    QCOMPARE(g.emitidos(), QStringList{"insPanicoTeste(tabela,31,ABC1234)"});
}

void tst_comandospedidos::notas_data()
{
    QTest::addColumn<int>("valor");       // -1: untouched
    QTest::addColumn<QString>("botao");   // empty: the dialog is closed
    QTest::addColumn<QString>("esperado");
    QTest::newRow("sem mexer") << -1 << "&Ok" << "getNotas(tabela,31,10)";
    QTest::newRow("37") << 37 << "&Ok" << "getNotas(tabela,31,37)";
    QTest::newRow("abaixo de 1") << 0 << "&Ok" << "getNotas(tabela,31,1)";
    QTest::newRow("acima de 100") << 101 << "&Ok" << "getNotas(tabela,31,100)";
    QTest::newRow("cancelar") << 37 << "&Cancelar" << QString();
    QTest::newRow("fechar") << 37 << QString() << QString();
}

void tst_comandospedidos::notas()
{
    QFETCH(int, valor);
    QFETCH(QString, botao);
    QFETCH(QString, esperado);

    Fixture f;
    f.novo(31, QStringLiteral("AAA0031"));
    tornarAtual(f, 31);
    Gravador g(f.tabela);
    ModalBoxes caixas;
    struct Visto
    {
        QString titulo, rotulo, dica, classeLayout;
        int minimo = 0, maximo = 0, inicial = 0;
        QStringList ordem;
        bool filhoDaTabela = false, icones = false;
    } visto;
    caixas.aoAbrir([&](QDialog* d) {
        visto.titulo = d->windowTitle();
        visto.filhoDaTabela = d->parentWidget() == f.tabela;
        visto.classeLayout = QString::fromLatin1(d->layout()->metaObject()->className());
        for (int i = 0; i < d->layout()->count(); ++i) {
            QWidget* w = d->layout()->itemAt(i)->widget();
            if (auto* l = qobject_cast<QLabel*>(w))
                visto.ordem << l->text();
            else if (auto* b = qobject_cast<QPushButton*>(w))
                visto.ordem << b->text();
            else if (w)
                visto.ordem << QString::fromLatin1(w->metaObject()->className());
        }
        auto* spin = d->findChild<QSpinBox*>(QStringLiteral("spnQuantidade"));
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk"));
        auto* cancelar = d->findChild<QPushButton*>(QStringLiteral("btnCancelar"));
        if (!spin || !ok || !cancelar) {
            d->reject();
            return;
        }
        visto.minimo = spin->minimum();
        visto.maximo = spin->maximum();
        visto.inicial = spin->value();
        visto.dica = spin->toolTip();
        visto.icones = !ok->icon().isNull() && !cancelar->icon().isNull();
        if (valor >= 0)
            spin->setValue(valor);
        if (botao.isEmpty())
            d->close();
        else
            (botao == QLatin1String("&Ok") ? ok : cancelar)->click();
    });
    f.tabela->cmdGetNotas();
    QCOMPARE(caixas.quantidade(), 1);
    QCOMPARE(g.emitidos(), esperado.isEmpty() ? QStringList() : QStringList{esperado});
    QCOMPARE(visto.titulo, QString());
    QVERIFY(visto.filhoDaTabela);
    QCOMPARE(visto.classeLayout, QStringLiteral("QHBoxLayout"));
    QCOMPARE(visto.ordem, QStringList({"Quantidade", "QSpinBox", "&Ok", "&Cancelar"}));
    QCOMPARE(visto.minimo, 1);
    QCOMPARE(visto.maximo, 100);
    QCOMPARE(visto.inicial, 10);
    QCOMPARE(visto.dica, QString::fromUtf8("Máximo de 100 notas"));
    QVERIFY(visto.icones);
    // The dialog lives for the call only.
    QTRY_COMPARE(f.tabela->findChildren<QDialog*>().size(), 0);
}

// The map centres on the cached position (0, 0 without one) and the grid keeps the plate's rows.
void tst_comandospedidos::mapa()
{
    Fixture f;
    f.novo(31, QStringLiteral("AAA0031"));
    f.novo(32, QStringLiteral("BBB0032"));
    f.novo(33, QStringLiteral("CCC0033"));
    Pos p;
    p.veioid = 32;
    p.latitude = -23.5;
    p.longitude = -46.25;
    p.data = servicoHaMinutos(1);
    f.posicao(p);
    Gravador g(f.tabela);

    tornarAtual(f, 32);
    f.tabela->cmdVerMapa();
    QCOMPARE(g.emitidos(), QStringList{"verMapa(-23.5,-46.25,true)"});
    QVERIFY(!f.tabela->isRowHidden(f.tabela->linhaDoVeiculo(32)));
    QVERIFY(f.tabela->isRowHidden(f.tabela->linhaDoVeiculo(31)));
    QVERIFY(f.tabela->isRowHidden(f.tabela->linhaDoVeiculo(33)));

    f.tabela->removerFiltro();
    g.limpar();
    tornarAtual(f, 33);
    f.tabela->cmdVerMapa();
    QCOMPARE(g.emitidos(), QStringList{"verMapa(0,0,true)"});
    QVERIFY(!f.tabela->isRowHidden(f.tabela->linhaDoVeiculo(33)));
    QVERIFY(f.tabela->isRowHidden(f.tabela->linhaDoVeiculo(31)));
    QVERIFY(f.tabela->isRowHidden(f.tabela->linhaDoVeiculo(32)));
}

void tst_comandospedidos::chat()
{
    Fixture f;
    f.novo(31, QStringLiteral("AAA0031"));
    tornarAtual(f, 31);
    Gravador g(f.tabela);
    ModalBoxes caixas;
    f.tabela->cmdChatOnline();
    f.tabela->setCurrentIndex(QModelIndex());
    f.tabela->cmdChatOnline();
    QCOMPARE(g.emitidos(), QStringList({"mostraTelaChatLogin(AAA0031)", "mostraTelaChatLogin()"}));
    QCOMPARE(caixas.quantidade(), 0);
}

void tst_comandospedidos::semVeiculoNadaPerguntadoNemEnviado()
{
    Fixture f;
    f.novo(31, QStringLiteral("AAA0031"));
    f.tabela->setCurrentIndex(QModelIndex());
    QCOMPARE(f.tabela->currentRow(), -1);
    Gravador g(f.tabela);
    ModalBoxes caixas;
    caixas.responder(QStringLiteral("&Sim"));
    for (const char* slot :
         {"cmdPausarGprs", "cmdMascaramentoEntradas", "cmdMascaramentoSaidas", "cmdPanicoTeste", "cmdLast",
          "cmdAtiAnaliseRef", "cmdDesAnaliseRef", "cmdGetGrupoAtual", "cmdGetAcaoEmbarcadaAtual", "cmdGetLayoutAtual",
          "cmdGetLayoutAtualWrp8", "cmdGetLayoutAtualKx71", "cmdGetLayoutAtualAvl", "cmdGetUltimaImagem",
          "cmdGetNotas", "cmdVerMapa"})
        QVERIFY2(QMetaObject::invokeMethod(f.tabela, slot), slot);
    QCOMPARE(caixas.quantidade(), 0);
    QCOMPARE(g.emitidos(), QStringList());
}

// Each entry of the vehicle menu reaches its slot, with the menu's vehicle although another
// row is current.
void tst_comandospedidos::entradasDoMenuComOVeiculoDoMenu()
{
    Fixture f;
    f.conf.setPermissaoComando(0);
    f.novo(30, QStringLiteral("OUT0030"));
    inserir(f, veiculoCom(41, QStringLiteral("KXA0041"), 235, 0, 1, 1));
    inserir(f, veiculoCom(42, QStringLiteral("WRP0042"), 203, 0, 0, 0));
    tornarAtual(f, 30);
    Gravador g(f.tabela);

    const QMap<QString, QString> esperados = {
        {"actPausarGprs", "pausarGprs(tabela,%1)"},
        {"actMascaramentoEntradas", "mascaramentoEntradas(tabela,%1)"},
        {"actMascaramentoSaidas", "mascaramentoSaidas(tabela,%1)"},
        {"actPanicoTeste", "insPanicoTeste(tabela,%1,%2)"},
        {"actLast", "last(tabela,%1)"},
        {"actAtiAnaliseRef", "atiAnaliseRef(tabela,%1)"},
        {"actDesAnaliseRef", "desAnaliseRef(tabela,%1)"},
        {"actGetLayoutAtual", "getLayoutAtual(tabela,%1)"},
        {"actGetLayoutAtualWrp8", "getLayoutAtualWrp8(tabela,%1)"},
        {"actGetLayoutAtualKx71", "getLayoutAtualKx71(tabela,%1)"},
        {"actGetLayoutAtualAvl", "getLayoutAtualAvl(tabela,%1)"},
        {"actGetUltimaImagem", "getUltimaImagem(tabela,%1,0)"},
        {"actGetNotas", "getNotas(tabela,%1,10)"},
        {"actVerMapa", "verMapa(0,0,true)"},
        {"actChatOnline", "mostraTelaChatLogin(%2)"},
    };
    QStringList alcancadas, erradas;
    for (uint32_t veioid : {41u, 42u}) {
        const QString placa = f.conf.getVeiculo(veioid).getVeiplaca();
        sMenuDeFuncoes* menu = f.tabela->montarMenuFuncoes(veioid);
        for (auto it = esperados.cbegin(); it != esperados.cend(); ++it) {
            QAction* a = menu->findChild<QAction*>(it.key());
            if (!a || alcancadas.contains(it.key()))
                continue;
            g.limpar();
            ModalBoxes caixas;
            caixas.responder(QStringLiteral("&Sim"));
            caixas.aoAbrir([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
            a->trigger();
            const QStringList emitidos = g.emitidos();
            const QString esperado =
                QString(it.value()).replace(QLatin1String("%1"), QString::number(veioid)).replace(QLatin1String("%2"), placa);
            if (emitidos == QStringList{esperado})
                alcancadas << it.key();
            else
                erradas << it.key() + QStringLiteral(": ") + emitidos.join(QLatin1Char(' '));
            f.tabela->removerFiltro();
        }
    }
    QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(QLatin1String("; "))));
    alcancadas.sort();
    QStringList todas = esperados.keys();
    QCOMPARE(alcancadas, todas);
}

QTEST_MAIN(tst_comandospedidos)
#include "tst_comandospedidos.moc"
