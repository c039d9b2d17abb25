// The command-group configuration string and the register window over a cache of its own:
// strings read into rows and written back, the new group, rows added and removed, the
// save, delete and apply checks with their boxes, and answers of other windows.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "admin/configuracaogrupocomando.h"
#include "admin/frmcadgrupocomando.h"
#include "cache/dados.h"
#include "state/cliconf.h"
#include "core/dadosatuador.h"
#include "larguracampo.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"

static TempSettings configuracoes;

namespace cfg = configuracaoGrupoComando;

namespace {

const QString SEM_GRUPO = QStringLiteral("é necessario selecionar um grupo de comandos!");

struct Janela
{
    Janela()
    {
        conf.iniciarBd();
        dados& bd = *conf.getBd();
        bd.insAtuador(dadosAtuador(509, QStringLiteral("Bloqueio"), 'O', 1));
        bd.insAtuador(dadosAtuador(521, QStringLiteral("Sirene"), 'O', 1));
        bd.insAtuador(dadosAtuador(502, QStringLiteral("Velocidade"), '<', 1));
        bd.insAtuador(dadosAtuador(536, QStringLiteral("Ação embarcada"), 'T', 1));
        bd.insAtuador(dadosAtuador(513, QStringLiteral("Mensagem"), 'A', 1));
        bd.insAtuador(dadosAtuador(6, QStringLiteral("Ignição"), 'E', 1));
        bd.insAtuador(dadosAtuador(9, QStringLiteral("Fora da máscara"), 'E', 4));
        janela.reset(new frmCadGrupoComando(nullptr, &conf));
    }

    // The list answer of this window over these groups.
    void listar(const QList<QStringList>& grupos)
    {
        conf.getBd()->limparGrupoComando();
        for (const QStringList& g : grupos)
            conf.getBd()->insGrupoComando(g.at(0).toUInt(), g.at(1), g.at(2));
        janela->getGrupoComandoOk(conf.novoComando(129, QVariant(), janela.get()));
    }

    // One stored group, current.
    void escolher(const QString& configuracao, uint32_t id = 42)
    {
        listar({{QString::number(id), QStringLiteral("Grupo"), configuracao}});
        janela->lstwGrupoComando->setCurrentRow(0);
    }

    QString salvar()
    {
        QSignalSpy s(janela.get(), &frmCadGrupoComando::inserirGrupoComando);
        janela->btnSalvar->click();
        return s.count() == 1 ? s.at(0).at(3).toString() : QStringLiteral("<nada>");
    }

    QList<sFrameEventoItem*> linhas() const { return janela->itensAcao(); }

    cliConf conf;
    std::unique_ptr<frmCadGrupoComando> janela;
};

} // namespace

class tst_cadgrupocomando : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    void ler_data()
    {
        QTest::addColumn<QString>("configuracao");
        QTest::addColumn<bool>("completa");
        QTest::addColumn<bool>("inicio");
        QTest::addColumn<QStringList>("acoes");
        QTest::newRow("resto incompleto") << "533 y 0 509 O 1 521" << true << false << QStringList{"509 O 1"};
        QTest::newRow("sem ações") << "533 y 1 " << false << false << QStringList();
        QTest::newRow("três tokens") << "533 y 1" << false << false << QStringList();
        QTest::newRow("vazia") << "" << false << false << QStringList();
        QTest::newRow("duas ações") << "533 y 1 536 84 0 515 I 120" << true << true
                                    << QStringList{"536 84 0", "515 I 120"};
        QTest::newRow("token vazio conta") << "533 y 0  509 O 1" << true << false << QStringList{" 509 O"};
        QTest::newRow("marca não numérica") << "533 y x 509 O 1" << true << false << QStringList{"509 O 1"};
    }
    void ler()
    {
        QFETCH(QString, configuracao);
        const cfg::Leitura l = cfg::ler(configuracao);
        QTEST(l.completa, "completa");
        QTEST(l.inicioOperacao, "inicio");
        QTEST(l.acoes, "acoes");
    }

    void acao_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("dado");
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("comValor");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("536 vira 84") << "536" << "0" << 0 << false << "" << "536 84 0";
        QTest::newRow("534 vira 121") << "534" << "12" << 3 << false << "" << "534 121 12";
        QTest::newRow("escolha por índice") << "509" << "O" << 1 << false << "" << "509 O 1";
        QTest::newRow("valor com espaços") << "513" << "I" << 0 << true << "  a b  c " << "513 I a^b^^c";
        QTest::newRow("comparação") << "502" << "<" << 1 << true << "60" << "502 < 60";
        QTest::newRow("todos os sensores") << "0" << "E" << 1 << false << "" << "0 E 1";
    }
    void acao()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, dado);
        QFETCH(int, indice);
        QFETCH(bool, comValor);
        QFETCH(QString, valor);
        QTEST(cfg::acao(codigo, dado, indice, comValor, valor), "esperado");
    }

    void compor()
    {
        QCOMPARE(cfg::compor(true, {}), QString("533 y 1 "));
        QCOMPARE(cfg::compor(false, {}), QString("533 y 0 "));
        QCOMPARE(cfg::compor(false, {"509 O 1", "521 O 0"}), QString("533 y 0 509 O 1 521 O 0"));
    }

    // A stored string shown as rows and saved back from them.
    void idaEVolta_data()
    {
        QTest::addColumn<QString>("configuracao");
        QTest::addColumn<bool>("marcadaAntes");
        QTest::addColumn<QStringList>("itens");
        QTest::addColumn<QString>("salva");
        QTest::newRow("resto descartado") << "533 y 0 509 O 1 521" << true << QStringList{"509"} << "533 y 0 509 O 1";
        QTest::newRow("curta mantém a caixa desmarcada") << "533 y 1 " << false << QStringList{"-1"} << "533 y 0 ";
        QTest::newRow("curta mantém a caixa marcada") << "533 y 0" << true << QStringList{"-1"} << "533 y 1 ";
        QTest::newRow("espaços no valor") << "533 y 1 513 I a^b" << false << QStringList{"513"} << "533 y 1 513 I a^b";
        QTest::newRow("código fora da lista") << "533 y 1 999 O 1 509 O 0" << false << QStringList{"999", "509"}
                                              << "533 y 1 999 O 1 509 O 0";
        QTest::newRow("comparação") << "533 y 1 502 < 60 536 84 0" << false << QStringList{"502", "536"}
                                    << "533 y 1 502 < 60 536 84 0";
    }
    void idaEVolta()
    {
        QFETCH(QString, configuracao);
        QFETCH(bool, marcadaAntes);
        QFETCH(QStringList, itens);
        Janela j;
        j.janela->chkInicioOperacao->setChecked(marcadaAntes);
        j.escolher(configuracao);
        QCOMPARE(j.janela->ledNome->text(), QString("Grupo"));
        QStringList vistos;
        for (const sFrameEventoItem* l : j.linhas())
            vistos << l->cboEvento->currentData().toString();
        QCOMPARE(vistos, itens);
        QTEST(j.salvar(), "salva");
    }

    void valorComEspacosVoltaComEspacos()
    {
        Janela j;
        j.escolher("533 y 1 513 I a^b");
        QCOMPARE(j.linhas().first()->ledValor->text(), QString("a b"));
        j.linhas().first()->ledValor->setText(" x  y ");
        QCOMPARE(j.salvar(), QString("533 y 1 513 I x^^y"));
    }

    void novoGrupo()
    {
        Janela j;
        j.listar({});
        QSignalSpy s(j.janela.get(), &frmCadGrupoComando::inserirGrupoComando);
        j.janela->btnAdicionar->click();
        QCOMPARE(j.janela->lstwGrupoComando->currentItem()->text(), QString("*novo"));
        QCOMPARE(j.janela->ledNome->text(), QString("*novo"));
        QVERIFY(j.janela->chkInicioOperacao->isChecked());
        QCOMPARE(j.linhas().size(), 8);
        j.janela->btnSalvar->click();
        QCOMPARE(s.count(), 1);
        QCOMPARE(s.at(0).at(1).toUInt(), 0u);
        QCOMPARE(s.at(0).at(2).toString(), QString("*novo"));
        QCOMPARE(s.at(0).at(3).toString(), QString("533 y 1 536 84 0 509 O 0 521 O 0 502 < 60"));
    }

    void todasNenhuma()
    {
        Janela j;
        j.escolher("533 y 1 ");
        j.janela->chkInicioOperacao->setChecked(true);
        j.linhas().first()->btnAdd->click();
        QCOMPARE(j.linhas().size(), 2);
        QCOMPARE(j.salvar(), QString("533 y 1 "));
        j.janela->ledNome->setText("  Dois   nomes ");
        QSignalSpy s(j.janela.get(), &frmCadGrupoComando::inserirGrupoComando);
        j.janela->btnSalvar->click();
        QCOMPARE(s.at(0).at(1).toUInt(), 42u);
        QCOMPARE(s.at(0).at(2).toString(), QString("Dois nomes"));
    }

    // Items of a stored group that the catalogue no longer offers are shown and saved as
    // they were stored.
    void guardadosDesconhecidos()
    {
        Janela j;
        j.escolher("533 y 1 700 O 1 701 I 5 abc E 1 65536 E 1");
        QStringList textos;
        for (const sFrameEventoItem* l : j.linhas())
            textos << l->cboEvento->currentText();
        QCOMPARE(textos, QStringList({"código 700 desconhecido", "código 701 desconhecido", "código abc desconhecido",
                                      "código 65536 desconhecido"}));
        QCOMPARE(j.salvar(), QString("533 y 1 700 O 1 701 I 5 abc E 1 65536 E 1"));
    }

    // With no actuator cached, the new-group model leaves every row on "Nenhuma" with no
    // entry of the model's own, and the save sends the bare configuration.
    void novoGrupoSemAtuadores()
    {
        cliConf conf;
        conf.iniciarBd();
        frmCadGrupoComando janela(nullptr, &conf);
        janela.getGrupoComandoOk(conf.novoComando(129, QVariant(), &janela));
        QSignalSpy s(&janela, &frmCadGrupoComando::inserirGrupoComando);
        janela.btnAdicionar->click();
        for (const sFrameEventoItem* l : janela.itensAcao()) {
            QCOMPARE(l->cboEvento->currentData().toString(), QString("-1"));
            for (int i = 0; i < l->cboEvento->count(); ++i)
                QVERIFY2(!l->cboEvento->itemText(i).startsWith("Desconhecido"), qPrintable(l->cboEvento->itemText(i)));
        }
        janela.btnSalvar->click();
        QCOMPARE(s.count(), 1);
        QCOMPARE(s.at(0).at(3).toString(), QString("533 y 1 "));
    }

    void itensDaLinha()
    {
        Janela j;
        j.escolher("533 y 1 ");
        const QComboBox* c = j.linhas().first()->cboEvento;
        QStringList textos, dados;
        for (int i = 0; i < c->count(); ++i) {
            textos << c->itemText(i);
            dados << c->itemData(i).toString();
        }
        QCOMPARE(textos, QStringList({"Nenhuma", "Bloqueio", "Sirene", "Velocidade", "Todos os sensores", "Ignição",
                                      "Mensagem", "Ação embarcada"}));
        QCOMPARE(dados, QStringList({"-1", "509", "521", "502", "0", "6", "513", "536"}));
    }

    void maisEMenos()
    {
        Janela j;
        j.escolher("533 y 1 ");
        QCOMPARE(j.linhas().size(), 1);
        QPointer<sFrameEventoItem> unica = j.linhas().first();
        unica->btnRem->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(unica);
        QCOMPARE(j.linhas().size(), 1);

        unica->btnAdd->click();
        unica->btnAdd->click();
        QCOMPARE(j.linhas().size(), 3);
        QPointer<sFrameEventoItem> meio = j.linhas().at(1);
        meio->btnRem->click();
        QCOMPARE(j.linhas().size(), 2);
        QVERIFY(!j.linhas().contains(meio.data()));
        QTRY_VERIFY(meio.isNull());
    }

    void excluir_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<int>("pedidos");
        QTest::addColumn<int>("restam");
        QTest::newRow("sim") << "&Sim" << false << 1 << 0;
        QTest::newRow("não") << "&Não" << false << 0 << 1;
        QTest::newRow("novo só sai da lista") << "&Sim" << true << 0 << 1;
    }
    void excluir()
    {
        QFETCH(QString, resposta);
        QFETCH(bool, novo);
        Janela j;
        j.escolher("533 y 1 ");
        if (novo)
            j.janela->btnAdicionar->click();
        QSignalSpy s(j.janela.get(), &frmCadGrupoComando::excluirGrupoComando);
        const QString nome = j.janela->lstwGrupoComando->currentItem()->text();
        ModalBoxes m;
        m.responder(resposta);
        j.janela->btnExcluir->click();
        QCOMPARE(m.quantidade(), 1);
        QCOMPARE(m.ultima().titulo, QString("Cadastro de Grupo de Comandos"));
        QCOMPARE(m.ultima().texto, QString("Tem certeza que deseja excluir o grupo de comandos \"%1\"?").arg(nome));
        QCOMPARE(m.ultima().botoes, QStringList({"&Sim", "&Não"}));
        QTEST(s.count(), "pedidos");
        if (s.count()) {
            QCOMPARE(s.at(0).at(1).toUInt(), 42u);
            // A stored group leaves the list when the service accepts its delete.
            QCOMPARE(j.janela->lstwGrupoComando->count(), 1);
            j.conf.gravacoes()->anunciarExclusao(QStringLiteral("grupoComando"), 42);
        }
        QTEST(j.janela->lstwGrupoComando->count(), "restam");
    }

    void recusas_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("texto");
        QTest::newRow("aplicar o novo") << "aplicarNovo" << SEM_GRUPO;
        QTest::newRow("aplicar sem grupo") << "aplicarSemGrupo" << SEM_GRUPO;
        QTest::newRow("aplicar sem veículo") << "aplicarSemVeiculo" << QString::fromUtf8("Ve\u00ed\u00adculo deve ser selecionado!");
        QTest::newRow("salvar sem grupo") << "salvarSemGrupo" << SEM_GRUPO;
        QTest::newRow("salvar sem ação") << "salvarSemAcao" << QString("Não há nenhuma ação!");
    }
    void recusas()
    {
        QFETCH(QString, caso);
        Janela j;
        j.escolher("533 y 0 509 O 1");
        QSignalSpy aplicar(j.janela.get(), &frmCadGrupoComando::aplicarGrupoComando);
        QSignalSpy salvar(j.janela.get(), &frmCadGrupoComando::inserirGrupoComando);
        ModalBoxes m;
        if (caso == "aplicarNovo") {
            j.janela->btnAdicionar->click();
            j.janela->cboVeiculos->addItem("ABC1234", 1234u);
            j.janela->cboVeiculos->setCurrentIndex(1);
            j.janela->btnAplicar->click();
        } else if (caso == "aplicarSemGrupo") {
            j.janela->lstwGrupoComando->setCurrentItem(nullptr);
            j.janela->btnAplicar->click();
        } else if (caso == "aplicarSemVeiculo") {
            j.janela->btnAplicar->click();
        } else if (caso == "salvarSemGrupo") {
            // The last entry deleted: its rows stay shown.
            m.responder(QStringLiteral("&Sim"));
            j.janela->btnExcluir->click();
            QVERIFY(m.esperar(1));
            j.conf.gravacoes()->anunciarExclusao(QStringLiteral("grupoComando"), 42);
            m.limpar();
            QCOMPARE(j.linhas().size(), 1);
            j.janela->btnSalvar->click();
        } else {
            j.janela->carregarItemAcao("533 y 1");
            for (sFrameEventoItem* l : j.linhas())
                delete l;
            j.janela->btnSalvar->click();
        }
        QCOMPARE(m.quantidade(), 1);
        QCOMPARE(m.ultima().titulo, QString("Cadastro de Grupo de Comandos"));
        QTEST(m.ultima().texto, "texto");
        QCOMPARE(aplicar.count(), 0);
        QCOMPARE(salvar.count(), 0);
    }

    // An answer rebuilding the list under the open question, another group current after it:
    // the group the question named is sent all the same, and only its row goes.
    void respostaSobACaixa_data()
    {
        QTest::addColumn<bool>("aplicar");
        QTest::addColumn<bool>("reconstruir");
        QTest::newRow("aplicar") << true << false;
        QTest::newRow("aplicar, lista refeita") << true << true;
        QTest::newRow("excluir") << false << false;
        QTest::newRow("excluir, lista refeita") << false << true;
    }
    void respostaSobACaixa()
    {
        QFETCH(bool, aplicar);
        QFETCH(bool, reconstruir);
        Janela j;
        j.escolher("533 y 0 509 O 1");
        j.janela->cboVeiculos->addItem("ABC1234", 1234u);
        j.janela->cboVeiculos->setCurrentIndex(1);
        QSignalSpy sAplicar(j.janela.get(), &frmCadGrupoComando::aplicarGrupoComando);
        QSignalSpy sExcluir(j.janela.get(), &frmCadGrupoComando::excluirGrupoComando);
        ModalBoxes m;
        m.intervalo(50);
        QTimer::singleShot(0, [&j, &m, reconstruir] {
            if (reconstruir) {
                j.listar({{"43", "Outro", "533 y 0"}, {"42", "Grupo", "533 y 0"}});
                j.janela->lstwGrupoComando->setCurrentRow(0);
            }
            m.responder(QStringLiteral("&Sim"));
        });
        (aplicar ? j.janela->btnAplicar : j.janela->btnExcluir)->click();
        QCOMPARE(m.quantidade(), 1);
        QCOMPARE(sAplicar.count(), aplicar ? 1 : 0);
        QCOMPARE(sExcluir.count(), aplicar ? 0 : 1);
        if (aplicar) {
            QCOMPARE(sAplicar.at(0).at(1).toUInt(), 1234u);
            QCOMPARE(sAplicar.at(0).at(2).toUInt(), 42u);
        } else {
            QCOMPARE(sExcluir.at(0).at(1).toUInt(), 42u);
            j.conf.gravacoes()->anunciarExclusao(QStringLiteral("grupoComando"), 42);
        }
        QStringList restantes;
        for (int i = 0; i < j.janela->lstwGrupoComando->count(); ++i)
            restantes << j.janela->lstwGrupoComando->item(i)->text();
        if (reconstruir)
            QCOMPARE(restantes, aplicar ? QStringList({"Outro", "Grupo"}) : QStringList({"Outro"}));
        else
            QCOMPARE(restantes, aplicar ? QStringList({"Grupo"}) : QStringList());
    }

    void aplicar()
    {
        Janela j;
        j.escolher("533 y 0 509 O 1", 5);
        j.janela->cboVeiculos->addItem("ABC1234", 1234u);
        j.janela->cboVeiculos->setCurrentIndex(1);
        QSignalSpy s(j.janela.get(), &frmCadGrupoComando::aplicarGrupoComando);
        ModalBoxes m;
        m.responder(QStringLiteral("&Não"));
        m.responder(QStringLiteral("&Sim"));
        j.janela->btnAplicar->click();
        QCOMPARE(s.count(), 0);
        j.janela->btnAplicar->click();
        QCOMPARE(m.quantidade(), 2);
        QCOMPARE(m.ultima().texto, QString("Tem certeza que deseja aplicar \"Grupo\" no veículo ABC1234?"));
        QCOMPARE(m.ultima().botoes, QStringList({"&Sim", "&Não"}));
        QCOMPARE(s.count(), 1);
        QCOMPARE(s.at(0).at(1).toUInt(), 1234u);
        QCOMPARE(s.at(0).at(2).toUInt(), 5u);
    }

    void grupoForaDoCache()
    {
        Janela j;
        j.listar({{"42", "Grupo", "533 y 0 509 O 1"}, {"43", "Outro", "533 y 1 "}});
        j.janela->lstwGrupoComando->setCurrentRow(0);
        QCOMPARE(j.linhas().size(), 1);
        // Another window's list answer replaced the cache.
        j.conf.getBd()->limparGrupoComando();
        j.janela->lstwGrupoComando->setCurrentRow(1);
        QVERIFY(j.janela->ledNome->text().isEmpty());
        QVERIFY(j.linhas().isEmpty());
    }

    void respostasDeOutraJanela()
    {
        Janela j;
        j.escolher("533 y 0 509 O 1");
        QObject outra;
        j.conf.getBd()->insGrupoComando(43, "Outro", "533 y 1 ");
        j.janela->getGrupoComandoOk(j.conf.novoComando(129, QVariant(), &outra));
        QSignalSpy s(j.janela.get(), &frmCadGrupoComando::getGrupoComando);
        j.janela->inserirGrupoComandoOk(j.conf.novoComando(127, QVariant(), &outra), 9);
        QCOMPARE(j.janela->lstwGrupoComando->count(), 1);
        QCOMPARE(j.linhas().size(), 1);
        QCOMPARE(s.count(), 0);
        // A save answer of this window for a group it did not save here: the list is asked
        // again, the form of the group on show stays.
        j.janela->inserirGrupoComandoOk(j.conf.novoComando(127, QVariant(), j.janela.get()), 9);
        QCOMPARE(s.count(), 1);
        QCOMPARE(j.linhas().size(), 1);
    }

    // Group 42 saved, then 43 picked and edited before the save's answer lands: the answer
    // and the list reload it asks leave 43's form as it is; the save answer of the group on
    // show empties the form and reloads, as before.
    void respostaDoSalvarDeOutroGrupo()
    {
        Janela j;
        j.listar({{"42", "Grupo", "533 y 0 509 O 1"}, {"43", "Outro", "533 y 1 509 O 0 521 O 1"}});
        int ticketSalvar = -1;
        int ticketLista = -1;
        connect(j.janela.get(), &frmCadGrupoComando::inserirGrupoComando, j.janela.get(),
                [&](QObject* s, uint32_t id) { ticketSalvar = j.conf.novoComando(127, QVariant(id), s); });
        connect(j.janela.get(), &frmCadGrupoComando::getGrupoComando, j.janela.get(),
                [&](QObject* s) { ticketLista = j.conf.novoComando(129, QVariant(), s); });
        j.janela->lstwGrupoComando->setCurrentRow(0);
        QCOMPARE(j.salvar(), QStringLiteral("533 y 0 509 O 1"));
        QVERIFY(ticketSalvar >= 0);
        j.janela->lstwGrupoComando->setCurrentRow(1);
        const int linhas = j.linhas().size();
        QVERIFY(linhas > 0);
        j.janela->ledNome->setText(QStringLiteral("Outro editado"));
        j.janela->inserirGrupoComandoOk(uint16_t(ticketSalvar), 42);
        QVERIFY(ticketLista >= 0);
        QCOMPARE(j.janela->ledNome->text(), QStringLiteral("Outro editado"));
        QCOMPARE(j.linhas().size(), linhas);
        j.janela->getGrupoComandoOk(uint16_t(ticketLista));
        QCOMPARE(j.janela->lstwGrupoComando->count(), 2);
        QCOMPARE(j.janela->lstwGrupoComando->currentItem()->text(), QStringLiteral("Outro"));
        QCOMPARE(j.janela->ledNome->text(), QStringLiteral("Outro editado"));
        QCOMPARE(j.linhas().size(), linhas);

        ticketLista = -1;
        QVERIFY(j.salvar() != QStringLiteral("<nada>"));
        j.janela->inserirGrupoComandoOk(uint16_t(ticketSalvar), 43);
        QVERIFY(ticketLista >= 0);
        QVERIFY(j.janela->ledNome->text().isEmpty());
        QVERIFY(j.linhas().isEmpty());
    }

    void mostrar_data()
    {
        QTest::addColumn<bool>("permitido");
        QTest::addColumn<bool>("administrador");
        QTest::newRow("sem o direito") << false << false;
        QTest::newRow("operador") << true << false;
        QTest::newRow("administrador") << true << true;
    }
    void mostrar()
    {
        QFETCH(bool, permitido);
        QFETCH(bool, administrador);
        Janela j;
        j.conf.permissaoVisualizacao = permitido ? uint64_t(0x800) : ~uint64_t(0x800);
        j.conf.setLoginAdministrador(administrador);
        QStringList pedidos;
        QObject::connect(j.janela.get(), &frmCadGrupoComando::getAcaoEmbarcada, [&] { pedidos << "88"; });
        QObject::connect(j.janela.get(), &frmCadGrupoComando::getGrupoComando, [&] { pedidos << "129"; });
        ModalBoxes m;
        j.janela->show();
        if (!permitido) {
            QCOMPARE(m.quantidade(), 1);
            QCOMPARE(m.ultima().titulo, QString("Restrição"));
            QCOMPARE(m.ultima().texto, QString("Permissão negada!"));
            QVERIFY(pedidos.isEmpty());
            QVERIFY(!j.janela->isVisible());
            return;
        }
        QCOMPARE(pedidos, QStringList({"88", "129"}));
        QVERIFY(j.janela->isVisible());
        QVERIFY(!j.janela->isEnabled());
        QCOMPARE(j.janela->btnAplicar->isVisible(), !administrador);
        QCOMPARE(j.janela->cboVeiculos->isVisible(), !administrador);
        j.listar({});
        QVERIFY(j.janela->isEnabled());
        QCOMPARE(j.janela->lstwGrupoComando->count(), 0);
    }
    // Opened at the stored default size: the name field holds 20 characters, every action
    // row reads whole across and the first three are in sight, with or without the vehicle
    // column.
    void abreLegivel_data()
    {
        QTest::addColumn<bool>("administrador");
        QTest::newRow("operador") << false;
        QTest::newRow("administrador") << true;
    }
    void abreLegivel()
    {
        QFETCH(bool, administrador);
        Janela j;
        j.conf.permissaoVisualizacao = uint64_t(0x800);
        j.conf.setLoginAdministrador(administrador);
        j.janela->resize(300, 200);
        j.janela->show();
        j.escolher(cfg::novoGrupo());
        QVERIFY(QTest::qWaitForWindowExposed(j.janela.get()));
        QCoreApplication::sendPostedEvents();
        QLineEdit* nome = j.janela->ledNome;
        const int vinte = nome->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('x')));
        QVERIFY2(larguraDoTexto(nome) >= vinte,
                 qPrintable(QStringLiteral("%1 < %2").arg(larguraDoTexto(nome)).arg(vinte)));
        QVERIFY(j.linhas().size() >= 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(j.linhas().at(i)->geometry().bottom() < j.janela->scrAcoes->viewport()->height(),
                     qPrintable(QStringLiteral("row %1 ends at %2 of %3")
                                    .arg(i)
                                    .arg(j.linhas().at(i)->geometry().bottom())
                                    .arg(j.janela->scrAcoes->viewport()->height())));
        // Every action the first row offers, in turn.
        sFrameEventoItem* primeira = j.linhas().first();
        for (int i = -1; i < primeira->cboEvento->count(); ++i) {
            if (i >= 0) {
                primeira->cboEvento->setCurrentIndex(i);
                emit primeira->cboEvento->activated(i);
                QCoreApplication::sendPostedEvents();
            }
            for (sFrameEventoItem* linha : j.linhas())
                QVERIFY2(linha->width() >= linha->sizeHint().width(),
                         qPrintable(QStringLiteral("item %1: %2 < %3")
                                        .arg(i)
                                        .arg(linha->width())
                                        .arg(linha->sizeHint().width())));
        }
    }
};

QTEST_MAIN(tst_cadgrupocomando)
#include "tst_cadgrupocomando.moc"
