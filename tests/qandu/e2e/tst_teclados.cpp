// The keypad layout, Kx71 macro and sequence, Wrp8 and embedded action answers against
// the test service's generated registers: each request once, the signal it brings back
// with its arguments, and the cache rows the list answers leave.
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "core/dadosmacrokx71.h"
#include "estacao.h"
#include "modalboxes.h"
#include "teclados.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::CadastrosTeclado;
using testservice::Quadro;
using Chamar = std::function<void(tcpClient&, QObject*)>;
using Verificar = std::function<void(Estacao&, const QList<QVariant>&)>;

Q_DECLARE_METATYPE(Chamar)
Q_DECLARE_METATYPE(Verificar)
Q_DECLARE_METATYPE(QList<uint32_t>)
Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(testservice::Resposta)

namespace {
const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

// Where the ticket of a signal is: first, second (165), a 32-bit first (360, 361), none.
enum Ticket { Primeiro, Segundo, Primeiro32, Nenhum };
} // namespace
Q_DECLARE_METATYPE(Ticket)

class tst_teclados : public QObject
{
    Q_OBJECT

    std::unique_ptr<testservice::ServicoTeste> servico;
    std::unique_ptr<Estacao> estacao;
    // A vehicle with something embarked of each kind, and one with nothing.
    uint32_t vKx61 = 0, vKx71 = 0, vAvl = 0, vZolb = 0, vWrp8 = 0, vQb900 = 0, vNenhum = 0;

    CadastrosTeclado& cad() { return servico->teclados(); }

    static uint32_t primeiroDe(const QHash<quint32, quint32>& h)
    {
        QList<quint32> v = h.keys();
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? 0 : v.first();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
        qRegisterMetaType<dadosMacroKx71>("dadosMacroKx71");
        servico.reset(new testservice::ServicoTeste);
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        servico->setVeiculos(30);
        servico->setSemente(9);
        QVERIFY(servico->iniciar());
        CadastrosTeclado& c = cad();
        // Kinds the generated fleet lacks are embarked here on vehicles with nothing.
        QList<quint32> livres;
        for (const testservice::VeiculoFrota& v : servico->frota().veiculos)
            if (testservice::equipamentoTeclado(v) == testservice::EquipamentoTeclado::Nenhum)
                livres << v.veioid;
        QVERIFY(livres.size() >= 3);
        vNenhum = livres.takeFirst();
        if (c.embarcadoKx71.isEmpty())
            c.embarcadoKx71.insert(livres.takeFirst(), c.kx71.at(0).ltkxoid);
        if (c.embarcadoKx61.isEmpty())
            c.embarcadoKx61.insert(livres.takeFirst(), c.kx61.at(0).lateoid);
        vKx61 = primeiroDe(c.embarcadoKx61);
        vKx71 = primeiroDe(c.embarcadoKx71);
        vAvl = primeiroDe(c.embarcadoAvl);
        vZolb = primeiroDe(c.embarcadoZolb);
        vWrp8 = primeiroDe(c.embarcadoWrp8);
        vQb900 = primeiroDe(c.embarcadoQb900);
        QVERIFY(vKx61 && vKx71 && vAvl && vZolb && vWrp8 && vQb900);
        estacao.reset(new Estacao(servico->porta()));
        QVERIFY(estacao->logar(LOGIN, SENHA));
        QVERIFY(estacao->esperarFim(60000));
        QVERIFY(!estacao->erro);
    }

    void cleanupTestCase()
    {
        estacao.reset();
        servico.reset();
    }

    void principal_data();
    void principal()
    {
        QFETCH(int, codigo);
        QFETCH(Chamar, chamar);
        QFETCH(QByteArray, sinal);
        QFETCH(Ticket, ticket);
        QFETCH(Verificar, verificar);
        ModalBoxes caixas;
        Estacao& e = *estacao;
        QSignalSpy spy(&e.cmd, sinal.constData());
        QVERIFY(spy.isValid());
        QSignalSpy inesperadas(&e.principal, &tcpClient::novoEvento);
        servico->limparQuadros();
        QObject janela;
        chamar(e.principal, &janela);
        Quadro pedido;
        QVERIFY(servico->esperarQuadro('C', codigo, 5000, &pedido));
        QVERIFY2(pedido.valido(), qPrintable(pedido.descricao()));
        QVERIFY(spy.wait(5000) || !spy.isEmpty());
        QCOMPARE(inesperadas.size(), 0);
        QCOMPARE(caixas.quantidade(), 0);
        const QList<QVariant> args = spy.at(0);
        if (ticket != Nenhum) {
            const uint32_t t = ticket == Segundo ? args.at(1).value<uint16_t>()
                               : ticket == Primeiro32 ? args.at(0).value<uint32_t>()
                                                      : args.at(0).value<uint16_t>();
            QCOMPARE(t, uint32_t(pedido.ticket));
            QCOMPARE(e.conf.getComando(uint16_t(t)).solicitante, &janela);
        }
        verificar(e, args);
    }

    void bordas_data();
    void bordas();
    void avisos_data();
    void avisos();
    void macroAtual_data();
    void macroAtual();
    void duasAssinaturasWrp8();
};

// Rows run in order: the lists load the cache the later requests read.
void tst_teclados::principal_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<Chamar>("chamar");
    QTest::addColumn<QByteArray>("sinal");
    QTest::addColumn<Ticket>("ticket");
    QTest::addColumn<Verificar>("verificar");
    CadastrosTeclado* c = &cad();
    auto linha = [](const char* nome, int codigo, Chamar chamar, const char* sinal, Ticket t, Verificar v) {
        QTest::newRow(nome) << codigo << chamar << QByteArray(sinal) << t << v;
    };
    const QStringList m15 = QVector<QString>(15, "m").toList(), d15 = QVector<QString>(15, "d").toList();
    const QStringList p5 = QVector<QString>(5, "p").toList();
    const uint32_t kx61 = c->kx61.at(0).lateoid, zolb = c->zolb.at(0).oid, avl = c->avl.at(0).oid;
    const uint32_t macro = c->macros.at(1).mtkxoid, layout = c->kx71.at(0).ltkxoid;
    const uint32_t sequencia = c->sequencias.at(0).sqmoid, wrp8 = c->wrp8.at(0).oid;
    const uint32_t acao = c->acoes.at(0).acemoid, qb900 = c->acoesQb900.at(0).aemoid;
    const uint32_t layoutQb900 = c->layoutsQb900.at(0).laemoid;
    const uint32_t vKx61 = this->vKx61, vKx71 = this->vKx71, vAvl = this->vAvl, vZolb = this->vZolb;
    const uint32_t vWrp8 = this->vWrp8, vQb900 = this->vQb900, vNenhum = this->vNenhum;

    // ---- Kx61
    linha("52", 52, [=](tcpClient& t, QObject* s) { t.atualizarLayoutTeclado(s, 0, "Novo", m15, d15, p5); },
          SIGNAL(atualizarLayoutTecladoOk(uint16_t, uint32_t)), Primeiro, [c](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), c->kx61.last().lateoid);
              QCOMPARE(c->kx61.last().textos.mid(30), QStringList(QVector<QString>(5, "p").toList()));
          });
    linha("54", 54, [](tcpClient& t, QObject* s) { t.getLayoutTeclado(s); },
          SIGNAL(getLayoutTecladoOk(uint16_t, QList<uint32_t>, QStringList)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<QList<uint32_t>>().size(), c->kx61.size());
              QCOMPARE(a.at(2).toStringList().at(0), c->kx61.at(0).latenome);
          });
    linha("55", 55, [=](tcpClient& t, QObject* s) { t.getDetalhesLayoutTeclado(s, kx61); },
          SIGNAL(getDetalhesLayoutTecladoOk(uint16_t, QString, QStringList, QStringList, QStringList)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) {
              const QStringList& textos = c->kx61.at(0).textos;
              QCOMPARE(a.at(1).toString(), c->kx61.at(0).latenome);
              QCOMPARE(a.at(2).toStringList(), textos.mid(0, 15));
              QCOMPARE(a.at(3).toStringList(), textos.mid(15, 15));
              QCOMPARE(a.at(4).toStringList(), textos.mid(30, 5));
          });
    linha("79", 79, [](tcpClient& t, QObject* s) { t.getMensagensKx61(s); },
          SIGNAL(getMensagensKx61Ok(uint16_t, QStringList)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(1).toStringList(), c->mensagensKx61); });
    linha("113", 113, [](tcpClient& t, QObject* s) { t.getMensagensZolb(s); },
          SIGNAL(getMensagensZolbOk(uint16_t, QStringList)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(1).toStringList(), c->mensagensZolb); });
    linha("153", 153, [](tcpClient& t, QObject* s) { t.getMensagensKx71(s); },
          SIGNAL(getMensagensKx71Ok(uint16_t, QStringList)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(1).toStringList(), c->mensagensKx71); });

    // ---- Zolb
    linha("97", 97, [](tcpClient& t, QObject* s) { t.insLayoutMacro(s, 0, "Z", "{FFMM01:Saída:1}"); },
          SIGNAL(insLayoutMacroOk(uint16_t, uint32_t)), Primeiro, [c](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), c->zolb.last().oid);
              QCOMPARE(c->zolb.last().configuracao, QString::fromUtf8("{FFMM01:Saída:1}"));
          });
    linha("99", 99, [](tcpClient& t, QObject* s) { t.getLayoutMacro(s); },
          SIGNAL(getLayoutMacroOk(uint16_t, QList<uint32_t>, QStringList, QStringList)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<QList<uint32_t>>().last(), c->zolb.last().oid);
              QCOMPARE(a.at(3).toStringList().at(0), c->zolb.at(0).login);
          });
    linha("100", 100, [=](tcpClient& t, QObject* s) { t.getDetalhesLayoutMacro(s, zolb, "Z"); },
          SIGNAL(getLayoutMacroDetalheOk(uint16_t, QString)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(1).toString(), c->zolb.at(0).configuracao); });
    linha("103", 103, [=](tcpClient& t, QObject* s) { t.getLayoutZolbAtual(s, vZolb); },
          SIGNAL(getLayoutZolbAtualOk(uint16_t, uint32_t, QString, QString)), Primeiro,
          [c, vZolb](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), c->embarcadoZolb.value(vZolb));
              QVERIFY(a.at(3).toString().startsWith("{FFMM01:"));
          });

    // ---- AVL
    linha("115", 115, [](tcpClient& t, QObject* s) {
              t.insLayoutAvl(s, 0, "A", QStringList(QVector<QString>(64, "x").toList()));
          },
          SIGNAL(insLayoutAvlOk(uint16_t, uint32_t)), Primeiro, [c](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), c->avl.last().oid);
              QCOMPARE(c->avl.last().textos.size(), 64);
          });
    linha("117", 117, [](tcpClient& t, QObject* s) { t.getLayoutAvl(s); },
          SIGNAL(getLayoutAvlOk(uint16_t, QList<uint32_t>, QStringList, QStringList)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(2).toStringList().at(1), c->avl.at(1).nome); });
    linha("118", 118, [=](tcpClient& t, QObject* s) { t.getDetalheLayoutAvl(s, avl); },
          SIGNAL(getDetalheLayoutAvlOk(uint16_t, QString, QStringList)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).toString(), c->avl.at(0).nome);
              QCOMPARE(a.at(2).toStringList(), c->avl.at(0).textos);
          });
    linha("121", 121, [=](tcpClient& t, QObject* s) { t.getLayoutAtualAvl(s, vAvl); },
          SIGNAL(getLayoutAtualAvlOk(uint16_t, uint32_t, QString, QStringList)), Primeiro,
          [c, vAvl](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), c->embarcadoAvl.value(vAvl));
              QVERIFY(a.at(3).toStringList().size() >= 64);
          });

    // ---- Kx71 macros
    linha("363", 363, [](tcpClient& t, QObject* s) { t.getMacroKx71(s); }, SIGNAL(getMacroKx71Ok(uint16_t)), Primeiro,
          [c](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from macro_teclado_kx71"), c->macros.size());
              const testservice::MacroKx71& m = c->macros.at(0);
              QCOMPARE(e.contar(QStringLiteral("select count(*) from macro_teclado_kx71 where mtkxoid = %1 and "
                                               "mtkxinicial = 1 and mtkxsqmoid = %2 and mtkxnome = '%3'")
                                    .arg(m.mtkxoid).arg(m.sqmoid).arg(m.nome)),
                       1);
              QCOMPARE(e.contar("select count(*) from macro_teclado_kx71 where mtkxinicial = 1"), 1);
          });
    linha("135", 135, [=](tcpClient& t, QObject* s) { t.getDetalheMacroKx71(s, macro); },
          SIGNAL(getDetalheMacroKx71Ok(uint16_t)), Primeiro, [c, macro](Estacao& e, const QList<QVariant>&) {
              const testservice::MacroKx71& m = c->macros.at(1);
              QCOMPARE(e.contar(QStringLiteral("select count(*) from detalhe_macro_teclado_kx71 where dtkxmtkxoid = %1")
                                    .arg(macro)),
                       m.campos.size());
              QCOMPARE(e.contar(QStringLiteral("select dtkxcoluna from detalhe_macro_teclado_kx71 where "
                                               "dtkxmtkxoid = %1 and dtkxtipo = %2")
                                    .arg(macro)
                                    .arg(m.campos.at(0).tipo)),
                       int(m.campos.at(0).coluna));
          });
    linha("132", 132, [=](tcpClient& t, QObject* s) { t.insMacroKx71(s, macro); },
          SIGNAL(insMacroKx71Ok(uint16_t, uint32_t)), Primeiro,
          [macro](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(1).value<uint32_t>(), macro); });
    linha("165", 165, [=](tcpClient& t, QObject* s) { t.getMacroKx71Atual(s, macro, vKx71); },
          SIGNAL(getMacroKx71AtualOk(dadosMacroKx71, uint16_t)), Segundo, [c](Estacao&, const QList<QVariant>& a) {
              const dadosMacroKx71 m = a.at(0).value<dadosMacroKx71>();
              QCOMPARE(m.getMtkxoid(), c->macros.at(1).mtkxoid);
              QCOMPARE(m.getMtkxconteudo(), c->macros.at(1).conteudo);
              QVERIFY(m.getCampos().isEmpty());
          });
    linha("362", 362, [](tcpClient& t, QObject* s) { t.getTiposTempoDirecao(s); },
          SIGNAL(getTiposTempoDirecaoOk(uint16_t)), Primeiro, [](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from tipo_macro_tempo_direcao where tmttoid in (1, 2)"), 2);
          });

    // ---- Kx71 layouts
    linha("138", 138, [](tcpClient& t, QObject* s) { t.getLayoutKx71(s); }, SIGNAL(getLayoutKx71Ok(uint16_t)), Primeiro,
          [c](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from layout_teclado_kx71"), c->kx71.size());
              QCOMPARE(e.contar(QStringLiteral("select ltkxtravado from layout_teclado_kx71 where ltkxoid = %1")
                                    .arg(c->kx71.at(1).ltkxoid)),
                       int(c->kx71.at(1).travado));
          });
    linha("139", 139, [=](tcpClient& t, QObject* s) { t.getDetalheLayoutKx71(s, layout); },
          SIGNAL(getDetalheLayoutKx71Ok(uint16_t)), Primeiro, [c, layout](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar(QStringLiteral("select count(*) from layout_macro_kx71 where lttmltkxoid = %1").arg(layout)),
                       c->kx71.at(0).menus.size());
          });
    linha("136", 136, [=](tcpClient& t, QObject* s) { t.insLayoutKx71(s, layout); },
          SIGNAL(insLayoutKx71Ok(uint16_t, uint32_t)), Primeiro, [c, layout](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), layout);
              // The save sends the entries the cache holds for the layout.
              QVERIFY(c->kx71.at(0).menus.size() >= 4);
          });
    linha("458", 458, [=](tcpClient& t, QObject* s) { t.blockLayoutKx71(s, layout, 1); },
          SIGNAL(blockLayoutKx71Ok(uint16_t)), Primeiro,
          [c](Estacao&, const QList<QVariant>&) { QCOMPARE(int(c->kx71.at(0).travado), 1); });
    linha("142", 142, [=](tcpClient& t, QObject* s) { t.getLayoutAtualKx71(s, vKx71); },
          SIGNAL(getLayoutAtualMacroKx71Ok(uint16_t, uint32_t, QString, QList<QStringList>, char, QString)), Primeiro,
          [c, vKx71](Estacao& e, const QList<QVariant>& a) {
              const int i = [&] {
                  for (int k = 0; k < c->kx71.size(); ++k)
                      if (c->kx71.at(k).ltkxoid == c->embarcadoKx71.value(vKx71))
                          return k;
                  return -1;
              }();
              QVERIFY(i >= 0);
              const testservice::LayoutKx71& l = c->kx71.at(i);
              QCOMPARE(a.at(1).value<uint32_t>(), vKx71);
              QCOMPARE(a.at(2).toString(), l.nome);
              const QList<QStringList> linhas = a.at(3).value<QList<QStringList>>();
              QCOMPARE(linhas.size(), l.menus.size());
              QCOMPARE(linhas.at(1), (QStringList{QString::number(l.menus.at(1).macro), l.menus.at(1).nome,
                                                  QString::number(l.menus.at(1).pos), QString::number(l.menus.at(1).prox),
                                                  QString::number(l.menus.at(1).atalho),
                                                  QString::number(l.menus.at(1).tipo),
                                                  QString::number(l.menus.at(1).proxDefault),
                                                  QString::number(l.menus.at(1).enviar),
                                                  QStringLiteral("Entrada %1").arg(l.menus.at(1).pos)}));
              QCOMPARE(a.at(4).value<char>(), 'E');
              QCOMPARE(a.at(5).toString(), QString("2024-03-10 12:00:00"));
              int tipo0 = 0;
              for (const testservice::MenuKx71& m : l.menus)
                  tipo0 += m.tipo == 0 && e.contar(QStringLiteral("select count(*) from macro_teclado_kx71_atual where "
                                                                  "mtkxaoid = %1").arg(m.prox)) == 1;
              QVERIFY(tipo0 > 0);
              QCOMPARE(e.contar("select count(*) from macro_teclado_kx71_atual"), tipo0);
          });

    // ---- Sequences
    linha("220", 220, [=](tcpClient& t, QObject* s) { t.uploadSequenciaMacroKx71(s, {vKx71}, "abc"); },
          SIGNAL(uploadSequenciaMacroKx71Ok(uint16_t)), Primeiro,
          [c](Estacao&, const QList<QVariant>&) { QCOMPARE(c->sequencias.size(), 3); });
    linha("261", 261, [](tcpClient& t, QObject* s) { t.getSequenciaMacroKx71(s); },
          SIGNAL(getSequenciaMacroKx71Ok(uint16_t)), Primeiro, [c](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from sequenciamento_macros"), c->sequencias.size());
          });
    linha("264", 264, [=](tcpClient& t, QObject* s) { t.embarcarSequenciaMacroKx71(s, sequencia, {vNenhum}); },
          SIGNAL(embarcarSequenciaMacroKx71Ok(uint16_t)), Primeiro,
          [c, vNenhum](Estacao&, const QList<QVariant>&) { QVERIFY(c->sequencias.at(0).veiculos.contains(vNenhum)); });
    linha("262", 262, [=](tcpClient& t, QObject* s) { t.getDetalheSequenciaMacroKx71(s, sequencia); },
          SIGNAL(getDetalheSequenciaMacroKx71Ok(uint16_t, uint32_t, QString, QList<uint32_t>)), Primeiro,
          [c, sequencia](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), sequencia);
              QCOMPARE(a.at(2).toString(), c->sequencias.at(0).descricao);
              QCOMPARE(a.at(3).value<QList<uint32_t>>(), c->sequencias.at(0).veiculos);
          });
    linha("265", 265, [=](tcpClient& t, QObject* s) { t.desembarcarSequenciaMacroKx71(s, {vNenhum}); },
          SIGNAL(desembarcarSequenciaMacroKx71Ok(uint16_t)), Primeiro,
          [c, vNenhum](Estacao&, const QList<QVariant>&) { QVERIFY(!c->sequencias.at(0).veiculos.contains(vNenhum)); });

    // ---- Wrp8
    linha("352", 352, [](tcpClient& t, QObject* s) { t.atualizarTecladoWrp8(s, 0, "W", "1 2 abc\r\n3 4 de f"); },
          SIGNAL(atualizarTecladoWrp8Ok(uint16_t, uint32_t)), Primeiro, [c](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), c->wrp8.last().oid);
              QCOMPARE(c->wrp8.last().teclas.size(), 2);
          });
    linha("353", 353, [](tcpClient& t, QObject* s) { t.getLayoutWrp8(s); },
          SIGNAL(getLayoutWrp8Ok(uint16_t, QList<uint32_t>, QStringList, QStringList)), Primeiro,
          [c](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(2).toStringList().at(0), c->wrp8.at(0).nome); });
    linha("354", 354, [=](tcpClient& t, QObject* s) { t.getDetalhesLayoutWrp8(s, wrp8, "W"); },
          SIGNAL(getDetalhesLayoutWrp8Ok(uint16_t, QStringList, QStringList, QStringList, QStringList)), Primeiro,
          [c, wrp8](Estacao&, const QList<QVariant>& a) {
              const testservice::LayoutWrp8& l = c->wrp8.at(0);
              QCOMPARE(a.at(1).toStringList(), QStringList(QVector<QString>(l.teclas.size(), QString::number(wrp8)).toList()));
              QCOMPARE(a.at(2).toStringList().at(0), QString::number(l.teclas.at(0).tecla));
              QCOMPARE(a.at(4).toStringList().at(0), l.teclas.at(0).texto);   // '^' kept
          });
    linha("356", 356, [=](tcpClient& t, QObject* s) { t.buscarVeiculosEmbarcadosWrp8(s, c->embarcadoWrp8.value(vWrp8)); },
          SIGNAL(buscarVeiculosEmbarcadosWrp8Ok(uint16_t, QList<uint32_t>, QStringList)), Primeiro,
          [vWrp8](Estacao&, const QList<QVariant>& a) { QVERIFY(a.at(1).value<QList<uint32_t>>().contains(vWrp8)); });
    linha("360", 360, [=](tcpClient& t, QObject* s) { t.decodificaSenhaWrp8(s, vWrp8, "abc"); },
          SIGNAL(decodificaSenhaWrp8Ok(uint32_t, QString, uint32_t, QString, double, double, uint32_t)), Primeiro32,
          [](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).toString(), QString("cba"));
              QCOMPARE(a.at(2).value<uint32_t>(), 3u);
              QCOMPARE(a.at(4).toDouble(), -23.5);
              QCOMPARE(a.at(6).value<uint32_t>(), 1u);
          });
    linha("361", 361, [=](tcpClient& t, QObject* s) { t.getLayoutAtualWrp8(s, vWrp8); },
          SIGNAL(getLayoutAtualWrp8Ok(uint32_t, QString, QList<uint32_t>, QList<uint32_t>, QStringList)), Primeiro32,
          [c, vWrp8](Estacao&, const QList<QVariant>& a) {
              const testservice::LayoutWrp8* l = nullptr;
              for (const testservice::LayoutWrp8& x : c->wrp8)
                  if (x.oid == c->embarcadoWrp8.value(vWrp8))
                      l = &x;
              QVERIFY(l);
              QCOMPARE(a.at(1).toString(), QString(l->nome).replace('^', ' '));
              QCOMPARE(a.at(2).value<QList<uint32_t>>().size(), l->teclas.size());
              QCOMPARE(a.at(3).value<QList<uint32_t>>().at(0), l->teclas.at(0).macro);
              QCOMPARE(a.at(4).toStringList().at(0), QString(l->teclas.at(0).texto).replace('^', ' '));
          });
    linha("355", 355, [](tcpClient& t, QObject* s) { t.excluirLayoutTecladoWrp8(s, 0); },
          SIGNAL(excluirLayoutWrp8Ok(uint16_t)), Primeiro, [](Estacao&, const QList<QVariant>&) {});

    // ---- Generic embedded actions
    linha("86", 86, [](tcpClient& t, QObject* s) {
              t.insAcaoEmbarcada(s, 0, "Nova", 5, "c1", "a1", 6, "c2", "a2", 7, "", "", 8, "", "");
          },
          SIGNAL(insAcaoEmbarcadaOk(uint16_t, uint32_t)), Primeiro, [c](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), c->acoes.last().acemoid);
              QCOMPARE(int(c->acoes.last().tempo[1]), 6);
          });
    linha("88", 88, [](tcpClient& t, QObject* s) { t.getAcaoEmbarcada(s); }, SIGNAL(getAcaoEmbarcadaOk(uint16_t)),
          Primeiro, [c](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from acao_embarcada"), c->acoes.size());
              QCOMPARE(e.contar(QStringLiteral("select count(*) from acao_embarcada where acemoid = %1 and acemlogin = '%2'")
                                    .arg(c->acoes.at(0).acemoid)
                                    .arg(c->acoes.at(0).login)),
                       1);
          });
    linha("89", 89, [=](tcpClient& t, QObject* s) { t.getDetalhesAcaoEmbarcada(s, acao); },
          SIGNAL(getAcaoEmbarcadaDetalheOk(uint16_t, QString, int, QString, QString, int, QString, QString, int, QString,
                                           QString, int, QString, QString)),
          Primeiro, [c](Estacao&, const QList<QVariant>& a) {
              const testservice::AcaoGenerica& x = c->acoes.at(0);
              QCOMPARE(a.at(1).toString(), x.nome);
              QCOMPARE(a.at(2).toInt(), int(x.tempo[0]));
              QCOMPARE(a.at(3).toString(), x.condicao[0]);
              QCOMPARE(a.at(7).toString(), x.acao[1]);
              QCOMPARE(a.at(11).toInt(), int(x.tempo[3]));
          });
    linha("87", 87, [=](tcpClient& t, QObject* s) { t.excluirAcaoEmbarcada(s, c->acoes.last().acemoid + 1000); },
          SIGNAL(excluirAcaoEmbarcadaOk(uint16_t)), Primeiro, [](Estacao&, const QList<QVariant>&) {});

    // ---- Qb900
    linha("166", 166, [](tcpClient& t, QObject* s) { t.insAcaoEmbarcadaQb900(s, 0, "Q", 90, "IGN=1", "SAIDA9"); },
          SIGNAL(insAcaoEmbarcadaQb900Ok(uint16_t, uint32_t)), Primeiro, [c](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), c->acoesQb900.last().aemoid);
              QCOMPARE(int(c->acoesQb900.last().tempo), 90);
          });
    linha("168", 168, [](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaQb900(s); },
          SIGNAL(getAcaoEmbarcadaQb900Ok(uint16_t)), Primeiro, [c](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from acao_embarcada_qb900"), c->acoesQb900.size());
              QCOMPARE(e.contar("select count(*) from acao_embarcada_qb900 where aemtempo = 0 and aemcondicao = ''"),
                       c->acoesQb900.size());
          });
    linha("169", 169, [=](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaDetalheQb900(s, qb900); },
          SIGNAL(getAcaoEmbarcadaDetalheQb900Ok(uint16_t)), Primeiro, [c, qb900](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar(QStringLiteral("select aemtempo from acao_embarcada_qb900 where aemoid = %1 and "
                                               "aemcondicao = '%2'")
                                    .arg(qb900)
                                    .arg(c->acoesQb900.at(0).condicao)),
                       int(c->acoesQb900.at(0).tempo));
          });
    linha("175", 175, [](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaQb900(s); },
          SIGNAL(getLayoutAcaoEmbarcadaQb900Ok(uint16_t)), Primeiro, [c](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from layout_acao_embarcada_qb900"), c->layoutsQb900.size());
          });
    linha("177", 177, [=](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaDetalheQb900(s, layoutQb900); },
          SIGNAL(getLayoutAcaoEmbarcadaDetalheQb900Ok(uint16_t)), Primeiro,
          [c, layoutQb900](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar(QStringLiteral("select count(*) from layout_acao_qb900 where lamlaemoid = %1").arg(layoutQb900)),
                       c->layoutsQb900.at(0).acoes.size());
              QCOMPARE(e.contar("select count(*) from acao_embarcada_qb900"), c->acoesQb900.size());
          });
    linha("170", 170, [=](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaAtualQb900(s, vQb900, 0); },
          SIGNAL(getAcaoEmbarcadaAtualQb900Ok(uint16_t, QString)), Primeiro, [c](Estacao&, const QList<QVariant>& a) {
              QVERIFY(a.at(1).toString().startsWith("<html>"));
              QVERIFY(a.at(1).toString().contains(c->acoesQb900.at(0).nome) ||
                      a.at(1).toString().contains(c->acoesQb900.at(1).nome));
          });
    linha("176", 176, [=](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaAtualQb900(s, vQb900); },
          SIGNAL(getLayoutAcaoEmbarcadaAtualQb900Ok(uint16_t, QList<QStringList>, char, QString)), Primeiro,
          [c, vQb900](Estacao&, const QList<QVariant>& a) {
              const QList<QStringList> linhas = a.at(1).value<QList<QStringList>>();
              QCOMPARE(linhas.size(), 2);
              QCOMPARE(linhas.at(0).size(), 3);
              bool achou = false;
              for (const testservice::LayoutQb900& l : c->layoutsQb900)
                  if (l.laemoid == c->embarcadoQb900.value(vQb900))
                      achou = linhas.at(0).at(0) == l.nome && linhas.at(0).at(1) == QString::number(l.acoes.at(0));
              QVERIFY(achou);
              QCOMPARE(a.at(2).value<char>(), 'E');
          });
    linha("133", 133, [=](tcpClient& t, QObject* s) { t.delMacroKx71(s, macro); }, SIGNAL(delMacroOk(uint16_t)),
          Primeiro, [c](Estacao&, const QList<QVariant>&) { QCOMPARE(c->macros.size(), 4); });
    Q_UNUSED(vKx61);
    Q_UNUSED(vAvl);
    Q_UNUSED(kx61);
    Q_UNUSED(avl);
}

namespace {

using testservice::ArrayBloco;
using testservice::Bloco;
using testservice::Resposta;

// The arrays of a bulk answer after the header: a one-byte count, or four with largo.
QByteArray emArrays(const QList<QList<Bloco>>& arrays, bool largo = false)
{
    Bloco b;
    for (const QList<Bloco>& elementos : arrays) {
        ArrayBloco a;
        for (const Bloco& e : elementos)
            a.adicionar(e);
        b.array(a);
    }
    QByteArray corpo = b.codificar();
    if (largo)
        corpo = QByteArray(1, corpo.at(0)) + QByteArray(3, '\0') + corpo.mid(1);
    return corpo;
}

// A block followed by a text list.
QByteArray comTextos(Bloco bloco, const QStringList& textos)
{
    QByteArray t;
    for (const QString& x : textos)
        t += x.toLatin1() + '\0';
    return bloco.u32(quint32(t.size())).codificar() + t;
}

QStringList numerados(int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QString::number(i);
    return r;
}

Resposta bruta(const QByteArray& depoisDoCabecalho, int codigo = -1)
{
    Resposta r = Resposta::ack();
    r.bytes = depoisDoCabecalho;
    if (codigo >= 0)
        r.comCodigo(quint16(codigo));
    return r;
}

Resposta semTicketPendente(Resposta r)
{
    r.ticket = 0xFFF0;
    return r;
}

Bloco macro(quint32 id, const QString& nome)
{
    return Bloco().u32(id).texto(nome).texto("c").texto("m").u8(0);
}

Bloco macro363(quint32 id, const QString& nome, quint32 tipo, quint32 sequencia)
{
    return Bloco().u32(id).texto(nome).texto("c").texto("m").u32(tipo).u32(sequencia).u8(0);
}

// Current-layout entry: layout name, the eight menu fields, the entry's text.
Bloco entrada(const QString& layout, quint32 macro, quint32 prox, quint8 tipo)
{
    return Bloco().texto(layout).u32(macro).texto(QStringLiteral("E%1").arg(macro)).u8(1).u32(prox).u16(0).u8(tipo)
        .u32(0).u8(0).texto("t");
}

} // namespace

// Scripted answers for the edge cases: the signal (or none, with the unexpected-answer
// notice), what the cache holds, and that the next answer is still read in step.
void tst_teclados::bordas_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<Chamar>("chamar");
    QTest::addColumn<Resposta>("resposta");
    QTest::addColumn<QByteArray>("sinal");
    QTest::addColumn<bool>("responde");
    QTest::addColumn<Verificar>("verificar");
    auto linha = [](const char* nome, int codigo, Chamar chamar, const Resposta& r, const char* sinal, bool responde,
                    Verificar v) { QTest::newRow(nome) << codigo << chamar << r << QByteArray(sinal) << responde << v; };
    const Chamar detalhesKx61 = [](tcpClient& t, QObject* s) { t.getDetalhesLayoutTeclado(s, 5); };
    const char* sinal55 = SIGNAL(getDetalhesLayoutTecladoOk(uint16_t, QString, QStringList, QStringList, QStringList));
    linha("55 com 35 textos", 55, detalhesKx61, bruta(comTextos(Bloco().texto("L"), numerados(35))), sinal55, true,
          [](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(2).toStringList(), numerados(15));
              QCOMPARE(a.at(3).toStringList(), numerados(30).mid(15));
              QCOMPARE(a.at(4).toStringList(), numerados(35).mid(30));
          });
    linha("55 com 34 textos", 55, detalhesKx61, bruta(comTextos(Bloco().texto("L"), numerados(34))), sinal55, false,
          {});
    linha("55 com 40 textos", 55, detalhesKx61, bruta(comTextos(Bloco().texto("L"), numerados(40))), sinal55, true,
          [](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(4).toStringList(), numerados(35).mid(30)); });
    linha("55 com texto vazio e sem zero final", 55, detalhesKx61,
          bruta(Bloco().texto("L").u32(38).codificar() + QByteArray(34, '\0') + QByteArray("ab\0c", 4)), sinal55, true,
          [](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(4).toStringList(), (QStringList{"", "", "", "", "ab"})); });

    const Chamar macros = [](tcpClient& t, QObject* s) { t.getMacroKx71(s); };
    const QList<Bloco> a1{macro363(11, "A", 0, 0), Bloco().u32(12).texto("B")};
    const QList<Bloco> a2{macro363(13, "C", 4, 5)};
    const QList<Bloco> a134{macro(11, "A"), Bloco().u32(12).texto("B")};
    linha("363 02 00 00 00 le dois arrays", 363, macros, bruta(emArrays({a1, a2}, true)),
          SIGNAL(getMacroKx71Ok(uint16_t)), true, [](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from macro_teclado_kx71"), 3);
              QCOMPARE(e.contar("select mtkxtmttoid * 10 + mtkxsqmoid from macro_teclado_kx71 where mtkxoid = 13"), 45);
          });
    // The client never asks 134: its answer comes under a ticket no request waits on (an
    // answer under the 363's ticket would be refused as another request's).
    linha("134 02 00 00 00 le um byte", 363, macros,
          semTicketPendente(bruta(QByteArray("\x02\x00\x00\x00", 4) + emArrays({a134}).mid(1), 134)),
          SIGNAL(getMacroKx71Ok(uint16_t)), true, [](Estacao& e, const QList<QVariant>&) {
              // Count 2: an empty array from the three zero bytes, then the one array.
              QCOMPARE(e.contar("select count(*) from macro_teclado_kx71"), 2);
          });
    linha("363 primeiro sem numeros", 363, macros,
          bruta(emArrays({{Bloco().adicionar(1, "X"), macro363(20, "B", 3, 4), Bloco().u32(21).texto("C")}}, true)),
          SIGNAL(getMacroKx71Ok(uint16_t)), true, [](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from macro_teclado_kx71 where mtkxoid = 0 and mtkxinicial = 1 and "
                                "mtkxtmttoid = 0 and mtkxsqmoid = 0"),
                       1);
              QCOMPARE(e.contar("select mtkxtmttoid * 10 + mtkxsqmoid from macro_teclado_kx71 where mtkxoid = 20"), 34);
              QCOMPARE(e.contar("select count(*) from macro_teclado_kx71 where mtkxoid = 21 and mtkxinicial = 0 and "
                                "mtkxtmttoid = 0 and mtkxsqmoid = 0"),
                       1);
          });
    linha("142 sem arrays", 142, [](tcpClient& t, QObject* s) { t.getLayoutAtualKx71(s, 77); }, bruta(emArrays({})),
          SIGNAL(getLayoutAtualMacroKx71Ok(uint16_t, uint32_t, QString, QList<QStringList>, char, QString)), true,
          [](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).value<uint32_t>(), 77u);
              QCOMPARE(a.at(2).toString(), QString());
              QVERIFY(a.at(3).value<QList<QStringList>>().isEmpty());
              QCOMPARE(a.at(4).value<char>(), 'N');
              QCOMPARE(a.at(5).toString(), QString());
          });
    linha("142 so tipo 0 no cache", 142, [](tcpClient& t, QObject* s) { t.getLayoutAtualKx71(s, 78); },
          bruta(emArrays({{Bloco().u8('D').texto("2024-01-01"), entrada("L1", 501, 601, 0), entrada("L1", 502, 602, 1)},
                          {entrada("L2", 503, 603, 0)}})),
          SIGNAL(getLayoutAtualMacroKx71Ok(uint16_t, uint32_t, QString, QList<QStringList>, char, QString)), true,
          [](Estacao& e, const QList<QVariant>& a) {
              QCOMPARE(a.at(2).toString(), QString("L2"));
              QCOMPARE(a.at(3).value<QList<QStringList>>().size(), 3);
              QCOMPARE(a.at(4).value<char>(), 'D');
              QCOMPARE(e.contar("select count(*) from macro_teclado_kx71_atual where mtkxaoid in (601, 603)"), 2);
              QCOMPARE(e.contar("select count(*) from macro_teclado_kx71_atual where mtkxaoid = 602"), 0);
          });
    linha("138 herda a trava", 138, [](tcpClient& t, QObject* s) { t.getLayoutKx71(s); },
          bruta(emArrays({{Bloco().u32(1).texto("A"), Bloco().u32(2).texto("B").u8(1), Bloco().u32(3).texto("C")}})),
          SIGNAL(getLayoutKx71Ok(uint16_t)), true, [](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select ltkxtravado from layout_teclado_kx71 where ltkxoid = 1"), 0);
              QCOMPARE(e.contar("select ltkxtravado from layout_teclado_kx71 where ltkxoid = 3"), 1);
          });
    linha("139 numeros herdados", 139, [](tcpClient& t, QObject* s) { t.getDetalheLayoutKx71(s, 40); },
          bruta(emArrays({{Bloco().u32(7).texto("A").u8(1).u32(8).u16(9).u8(0).u32(5).u8(1),
                           Bloco().adicionar(1, "B").adicionar(2, QByteArray(1, 2))}})),
          SIGNAL(getDetalheLayoutKx71Ok(uint16_t)), true, [](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from layout_macro_kx71 where lttmltkxoid = 40 and lttmmtkxoid = 7 "
                                "and lttmpos = 2 and lttmnome = 'B'"),
                       1);
          });
    linha("261 sem arrays esvazia", 261, [](tcpClient& t, QObject* s) { t.getSequenciaMacroKx71(s); },
          bruta(emArrays({})), SIGNAL(getSequenciaMacroKx71Ok(uint16_t)), true,
          [](Estacao& e, const QList<QVariant>&) { QCOMPARE(e.contar("select count(*) from sequenciamento_macros"), 0); });
    linha("262 ids", 262, [](tcpClient& t, QObject* s) { t.getDetalheSequenciaMacroKx71(s, 4); },
          bruta(comTextos(Bloco().u32(4).texto("D"), {"12", "345", "abc"})),
          SIGNAL(getDetalheSequenciaMacroKx71Ok(uint16_t, uint32_t, QString, QList<uint32_t>)), true,
          [](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(3).value<QList<uint32_t>>(), (QList<uint32_t>{12, 345, 0}));
          });
    linha("362 id que nao e numero", 362, [](tcpClient& t, QObject* s) { t.getTiposTempoDirecao(s); },
          bruta(emArrays({{Bloco().texto("x1").texto("Ruim"), Bloco().texto("7").texto("Bom")}})),
          SIGNAL(getTiposTempoDirecaoOk(uint16_t)), true, [](Estacao& e, const QList<QVariant>&) {
              QCOMPARE(e.contar("select count(*) from tipo_macro_tempo_direcao where tmttdescricao = 'Ruim'"), 0);
              QCOMPARE(e.contar("select count(*) from tipo_macro_tempo_direcao where tmttoid = 7"), 1);
          });
    linha("354 linhas curtas", 354, [](tcpClient& t, QObject* s) { t.getDetalhesLayoutWrp8(s, 3, "W"); },
          Resposta::ack(Bloco().texto("3 1 12 a^b\r\n3 2\r\n3 4 5 x y\r\n")),
          SIGNAL(getDetalhesLayoutWrp8Ok(uint16_t, QStringList, QStringList, QStringList, QStringList)), true,
          [](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(2).toStringList(), (QStringList{"1", "4"}));
              QCOMPARE(a.at(4).toStringList(), (QStringList{"a^b", "x"}));
          });
    linha("361 teclas", 361, [](tcpClient& t, QObject* s) { t.getLayoutAtualWrp8(s, 3); },
          Resposta::ack(Bloco().texto("Meu^Layout\r\n3 12 a^^b\r\nx 1 c\r\n9\r\n")),
          SIGNAL(getLayoutAtualWrp8Ok(uint32_t, QString, QList<uint32_t>, QList<uint32_t>, QStringList)), true,
          [](Estacao&, const QList<QVariant>& a) {
              QCOMPARE(a.at(1).toString(), QString("Meu Layout"));
              QCOMPARE(a.at(2).value<QList<uint32_t>>(), (QList<uint32_t>{3, 0}));
              QCOMPARE(a.at(3).value<QList<uint32_t>>(), (QList<uint32_t>{12, 1}));
              QCOMPARE(a.at(4).toStringList(), (QStringList{"a  b", "c"}));
          });
    linha("103 configuracao de 65535 bytes", 103, [](tcpClient& t, QObject* s) { t.getLayoutZolbAtual(s, 3); },
          Resposta::ack(Bloco().u32(1).texto("Z").texto(QString(65535, 'c'))),
          SIGNAL(getLayoutZolbAtualOk(uint16_t, uint32_t, QString, QString)), true,
          [](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(3).toString().size(), 65535); });
    linha("170 relatorio de 4095 bytes", 170, [](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaAtualQb900(s, 3, 0); },
          Resposta::ack(Bloco().texto(QString(4095, 'h'))), SIGNAL(getAcaoEmbarcadaAtualQb900Ok(uint16_t, QString)),
          true, [](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(1).toString().size(), 4095); });
    linha("170 relatorio maior que o buffer", 170,
          [](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaAtualQb900(s, 3, 0); },
          Resposta::ack(Bloco().texto(QString(5000, 'h'))), SIGNAL(getAcaoEmbarcadaAtualQb900Ok(uint16_t, QString)),
          true, [](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(1).toString().size(), 4095); });
    linha("176 sem arrays", 176, [](tcpClient& t, QObject* s) { t.getLayoutAcaoEmbarcadaAtualQb900(s, 3); },
          bruta(emArrays({})), SIGNAL(getLayoutAcaoEmbarcadaAtualQb900Ok(uint16_t, QList<QStringList>, char, QString)),
          true, [](Estacao&, const QList<QVariant>& a) {
              QVERIFY(a.at(1).value<QList<QStringList>>().isEmpty());
              QCOMPARE(a.at(2).value<char>(), 'N');
          });
    linha("121 lista de textos maior que o buffer", 121, [](tcpClient& t, QObject* s) { t.getLayoutAtualAvl(s, 3); },
          bruta(comTextos(Bloco().u32(2).texto("A"), QStringList(QVector<QString>(7000, "0123456789").toList()))),
          SIGNAL(getLayoutAtualAvlOk(uint16_t, uint32_t, QString, QStringList)), true,
          [](Estacao&, const QList<QVariant>& a) { QCOMPARE(a.at(3).toStringList().size(), 65536 / 11); });
}

void tst_teclados::bordas()
{
    QFETCH(int, codigo);
    QFETCH(Chamar, chamar);
    QFETCH(Resposta, resposta);
    QFETCH(QByteArray, sinal);
    QFETCH(bool, responde);
    QFETCH(Verificar, verificar);
    Estacao& e = *estacao;
    std::unique_ptr<QSignalSpy> spy(sinal.isEmpty() ? nullptr : new QSignalSpy(&e.cmd, sinal.constData()));
    QSignalSpy inesperadas(&e.principal, &tcpClient::novoEvento);
    QSignalSpy seguinte(&e.cmd, &comandos::getMensagensKx71Ok);
    servico->enfileirarResposta(quint16(codigo), resposta);
    QObject janela;
    chamar(e.principal, &janela);
    // The next answer on the connection must still be read whole.
    e.principal.getMensagensKx71(&janela);
    QVERIFY(seguinte.wait(10000));
    QCOMPARE(seguinte.at(0).at(1).toStringList(), cad().mensagensKx71);
    QCOMPARE(spy ? spy->size() : 0, responde ? 1 : 0);
    QCOMPARE(inesperadas.size(), responde ? 0 : 1);
    if (verificar)
        verificar(e, spy && !spy->isEmpty() ? spy->at(0) : QList<QVariant>());
}

// Answers that tell the operator nothing is embarked, as notices.
void tst_teclados::avisos_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<Chamar>("chamar");
    QTest::addColumn<Resposta>("resposta");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    const Resposta gerada = Resposta::nenhuma();
    const uint32_t nenhum = vNenhum;
    QTest::newRow("121 so o id") << 121 << Chamar([=](tcpClient& t, QObject* s) { t.getLayoutAtualAvl(s, nenhum); })
                                 << gerada << "Layout Atual" << "Nenhum layout AVL embarcado.";
    QTest::newRow("361 uma linha") << 361 << Chamar([](tcpClient& t, QObject* s) { t.getLayoutAtualWrp8(s, 1); })
                                   << Resposta::ack(Bloco().texto("So^nome\r\n")) << "Layout Atual"
                                   << "Nenhum layout de teclado embarcado.";
    QTest::newRow("361 sem campo") << 361 << Chamar([=](tcpClient& t, QObject* s) { t.getLayoutAtualWrp8(s, nenhum); })
                                   << gerada << "Layout Atual" << "Nenhum layout de teclado embarcado.";
    QTest::newRow("90 um campo") << 90 << Chamar([=](tcpClient& t, QObject* s) { t.getAcaoEmbarcadaAtual(s, nenhum); })
                                 << gerada << QString::fromUtf8("Ação Embarcada Atual")
                                 << QString::fromUtf8("Nenhuma Ação Embarcada.");
    const uint32_t comAcao = primeiroDe(cad().embarcadoAcao);
    QTest::newRow("90 com acao") << 90 << Chamar([=](tcpClient& t, QObject* s) { t.getLayoutMacroAtual(s, comAcao); })
                                 << gerada << QString::fromUtf8("Ação Embarcada Atual")
                                 << [&] {
                                        for (const testservice::AcaoGenerica& a : cad().acoes)
                                            if (a.acemoid == cad().embarcadoAcao.value(comAcao))
                                                return a.nome;
                                        return QString();
                                    }();
}

void tst_teclados::avisos()
{
    QFETCH(int, codigo);
    QFETCH(Chamar, chamar);
    QFETCH(Resposta, resposta);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    Estacao& e = *estacao;
    if (resposta.tipo != Resposta::Nenhuma)
        servico->enfileirarResposta(quint16(codigo), resposta);
    QSignalSpy avisos(&e.cmd, &comandos::novoEvento);
    QSignalSpy inesperadas(&e.principal, &tcpClient::novoEvento);
    QObject janela;
    chamar(e.principal, &janela);
    QVERIFY(avisos.wait(5000));
    QCOMPARE(avisos.at(0).at(0).value<uint16_t>(), uint16_t(8));
    QCOMPARE(avisos.at(0).at(1).toList(), (QVariantList{titulo, texto}));
    QCOMPARE(inesperadas.size(), 0);
}

// 165 reads every array and element and keeps the first; with none there is no
// record, and in every case the next answer is read in step.
void tst_teclados::macroAtual_data()
{
    QTest::addColumn<QByteArray>("arrays");
    QTest::addColumn<int>("mtkxoid");   // -1: no record
    QTest::newRow("sem arrays") << emArrays({}) << -1;
    QTest::newRow("array vazio") << emArrays({{}}) << -1;
    QTest::newRow("dois elementos") << emArrays({{macro(51, "A"), macro(52, "B")}}) << 51;
    QTest::newRow("dois arrays") << emArrays({{macro(61, "A")}, {macro(62, "B"), macro(63, "C")}}) << 61;
}

void tst_teclados::macroAtual()
{
    QFETCH(QByteArray, arrays);
    QFETCH(int, mtkxoid);
    Estacao& e = *estacao;
    QSignalSpy spy(&e.cmd, &comandos::getMacroKx71AtualOk);
    QSignalSpy inesperadas(&e.principal, &tcpClient::novoEvento);
    QSignalSpy seguinte(&e.cmd, &comandos::getMensagensKx71Ok);
    servico->enfileirarResposta(165, bruta(arrays));
    QObject janela;
    e.principal.getMacroKx71Atual(&janela, 1, 2);
    e.principal.getMensagensKx71(&janela);
    QVERIFY(seguinte.wait(10000));
    QCOMPARE(seguinte.at(0).at(1).toStringList(), cad().mensagensKx71);
    if (mtkxoid < 0) {
        QCOMPARE(spy.size(), 0);
        QCOMPARE(inesperadas.size(), 1);
        return;
    }
    QCOMPARE(spy.size(), 1);
    const dadosMacroKx71 m = spy.at(0).at(0).value<dadosMacroKx71>();
    QCOMPARE(m.getMtkxoid(), uint32_t(mtkxoid));
    QCOMPARE(m.getMtkxnome(), QString("A"));
    QCOMPARE(int(m.getMtkxinicial()), 0);
    QCOMPARE(inesperadas.size(), 0);
}

// 354 emits the three-list form for the register, then the four-list form.
void tst_teclados::duasAssinaturasWrp8()
{
    Estacao& e = *estacao;
    QList<int> ordem;
    const auto tres = QOverload<uint16_t, QStringList, QStringList, QStringList>::of(&comandos::getDetalhesLayoutWrp8Ok);
    const auto quatro =
        QOverload<uint16_t, QStringList, QStringList, QStringList, QStringList>::of(&comandos::getDetalhesLayoutWrp8Ok);
    QStringList textos;
    QMetaObject::Connection c1 = connect(&e.cmd, tres, this, [&](uint16_t, QStringList, QStringList, QStringList t) {
        ordem << 3;
        textos = t;
    });
    QMetaObject::Connection c2 =
        connect(&e.cmd, quatro, this, [&](uint16_t, QStringList, QStringList, QStringList, QStringList) { ordem << 4; });
    servico->enfileirarResposta(354, Resposta::ack(Bloco().texto("9 1 2 t^x")));
    QObject janela;
    e.principal.getDetalhesLayoutWrp8(&janela, 9, "W");
    QTRY_COMPARE(ordem.size(), 2);
    disconnect(c1);
    disconnect(c2);
    QCOMPARE(ordem, (QList<int>{3, 4}));
    QCOMPARE(textos, QStringList{"t^x"});
}

QTEST_MAIN(tst_teclados)
#include "tst_teclados.moc"
