// The login register against the test service: opening, selecting a login, adding one,
// sending its vehicles and groups, answers held back and reordered, the group trees with
// their load, moves, filters and refusals, and the gates of view bits 0 and 24.
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "admin_ligacao.h"
#include "core/regiaoidioma.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "textoslista.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");
const quint64 BIT24 = quint64(1) << 24;

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmCadLogin> janela;

    bool iniciar()
    {
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setVeiculos(4);
        servico.setSemente(9);
        testservice::CadastrosAdmin& c = servico.cadastrosAdmin();
        // Login 7 may see vehicle 1234 and group 2; "OP" is the operator's own login.
        c.veiculosGerenciadora.append({1234, QStringLiteral("QQZ9X99"), QStringLiteral("Cliente Sul")});
        c.logins.append({7, QStringLiteral("maria"), QStringLiteral("Maria"), QStringLiteral("m@x"),
                         QStringLiteral("s7"), 1, 0, 0, {1234}, {2}});
        c.logins.append({8, QStringLiteral("OP"), QStringLiteral("Operador"), QString(), QStringLiteral("s8"), 0, 0,
                         0, {}, {}});
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        if (!estacao->logar(LOGIN, SENHA) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        janela.reset(new frmCadLogin(nullptr, &estacao->conf));
        ligarCadLogin(janela.get(), *estacao);
        contar();
        servico.limparQuadros();
        return true;
    }

    // Requests of the window and the answers it got, per code.
    QHash<int, int> pedidosFeitos;
    QHash<int, int> respostas;
    void contar()
    {
        frmCadLogin* w = janela.get();
        auto pedido = [this](int c) { return [this, c] { ++pedidosFeitos[c]; }; };
        auto resposta = [this](int c) { return [this, c] { ++respostas[c]; }; };
        QObject::connect(w, &frmCadLogin::getAssociacaoLoginVeiculo, w, pedido(68));
        QObject::connect(w, &frmCadLogin::carregarGrupoVeiculosLogin, w, pedido(401));
        QObject::connect(w, &frmCadLogin::carregarGrupoVeiculosSelecionadosLogin, w, pedido(402));
        QObject::connect(w, &frmCadLogin::carregarFilhosGruposVeiculos, w, pedido(404));
        comandos* c = &estacao->cmd;
        QObject::connect(c, &comandos::getAssociacaoLoginVeiculoOk, w, resposta(68));
        QObject::connect(c, &comandos::carregarGrupoVeiculosLoginOk, w, resposta(401));
        QObject::connect(c, &comandos::carregarGrupoVeiculosSelecionadosLoginOk, w, resposta(402));
        QObject::connect(c, &comandos::carregarFilhosGruposVeiculosOk, w, resposta(404));
        QObject::connect(c, &comandos::comandoRecusado, w,
                         [this](uint16_t codigo, uint16_t, const QString&) { ++respostas[codigo]; });
    }
    bool respondido(int codigo) const { return respostas.value(codigo) >= pedidosFeitos.value(codigo); }

    QList<Quadro> pedidos() const
    {
        QList<Quadro> r;
        for (const Quadro& q : servico.quadros('C'))
            if (q.tipoConexao == TipoConexao::Principal)
                r << q;
        return r;
    }
    QList<int> codigos() const
    {
        QList<int> r;
        for (const Quadro& q : pedidos())
            r << q.codigo;
        return r;
    }
    QList<Quadro> pedidos(int codigo) const
    {
        QList<Quadro> r;
        for (const Quadro& q : pedidos())
            if (q.codigo == codigo)
                r << q;
        return r;
    }
    // Waits for every group answer (and, com68, the vehicle answers) and the controls
    // that a group load disables.
    bool carregado(bool com68 = true)
    {
        return estacao->esperar(
            [this, com68] {
                return (!com68 || respondido(68)) && respondido(401) && respondido(402) && respondido(404)
                    && janela->lstGrpVeicPerm->isEnabled();
            },
            10000);
    }

    bool abrir()
    {
        janela->show();
        return estacao->esperar([this] { return janela->lstwLogins->count() > 0; }, 10000) && carregado();
    }

    QListWidgetItem* login(uint32_t id)
    {
        for (int i = 0; i < janela->lstwLogins->count(); ++i)
            if (listapares::idDe(janela->lstwLogins->item(i)) == id)
                return janela->lstwLogins->item(i);
        return nullptr;
    }
    bool selecionar(uint32_t id)
    {
        QListWidgetItem* item = login(id);
        if (!item)
            return false;
        janela->lstwLogins->setCurrentItem(item);
        return true;
    }
};

} // namespace

class tst_cadlogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    // Opening asks for the logins and then the managing company's vehicles; selecting
    // login 7 asks for its vehicles and both group lists, then one 404 per group; the
    // trees fill and the controls come back.
    void abrirESelecionar()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        QCOMPARE(s.codigos().mid(0, 2), QList<int>() << 62 << 257);
        QCOMPARE(textos(s.janela->lstwLogins).first(), QString("ana: Ana, "));
        QCOMPARE(s.janela->windowTitle(), QString("Cadastro de Logins"));
        QVERIFY(s.janela->isVisible());

        s.servico.limparQuadros();
        QVERIFY(s.selecionar(7));
        QVERIFY(s.carregado());
        QTRY_VERIFY(s.janela->btnAtualizar->isEnabled());
        const QList<int> codigos = s.codigos();
        QCOMPARE(codigos.mid(0, 3), QList<int>() << 68 << 401 << 402);
        QCOMPARE(codigos.count(404), 2);
        const Quadro q68 = s.pedidos(68).first();
        QCOMPARE(q68.bruto.toHex(' '), quadroHex("43 44 00 tt tt 01 00 04 00 07 00 00 00", q68.ticket).toHex(' '));
        const Quadro q401 = s.pedidos(401).first();
        QCOMPARE(q401.bruto.mid(5).toHex(' '), QByteArray("01 00 08 00 07 00 00 00 00 00 00 00"));
        QCOMPARE(s.pedidos(402).first().bruto.mid(5).toHex(' '), QByteArray("01 00 08 00 07 00 00 00 00 00 00 00"));
        // Group 1 on position 0 of the not-permitted tree, group 2 on position 0 of the other.
        QCOMPARE(s.pedidos(404).at(0).bloco.lerU32(0), 1u);
        QCOMPARE(s.pedidos(404).at(0).bloco.lerU32(2), 0u);
        QCOMPARE(s.pedidos(404).at(1).bloco.lerU32(0), 2u);
        QCOMPARE(s.pedidos(404).at(1).bloco.lerU32(2), 1u);

        const testservice::CadastrosAdmin& c = s.servico.cadastrosAdmin();
        QCOMPARE(grupos(s.janela->lstGrpVeicNaoPerm),
                 QStringList{QStringLiteral("Caminhões(%1)").arg(c.gruposVeiculos.at(0).veiculos.size())});
        QCOMPARE(grupos(s.janela->lstGrpVeicPerm),
                 QStringList{QStringLiteral("Frota Leve(%1)").arg(c.gruposVeiculos.at(1).veiculos.size())});
        QCOMPARE(textos(s.janela->lstwVeicPerm), QStringList{"QQZ9X99 - Cliente Sul"});
        QCOMPARE(textos(s.janela->lstwVeicNaoPerm).size(), 3);
        QCOMPARE(s.janela->lstGrpVeicNaoPerm->headerItem()->text(0), QString("Grupos de veículos não permitidos:"));
    }

    // "Adicionar" sends the typed login with its masks; the list shows it after the answer.
    void adicionar()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.servico.limparQuadros();
        ModalBoxes m;
        m.aoAbrir([](QDialog* d) {
            d->findChild<QLineEdit*>("ledtLogin")->setText("joao");
            d->findChild<QLineEdit*>("ledtNome")->setText("Joao Silva");
            d->findChild<QLineEdit*>("ledtSenha")->setText("s3nha");
            d->findChild<QCheckBox*>("chkBlockLayoutKx71")->setChecked(true);
            d->findChild<QCheckBox*>("chkComBloqueio")->setChecked(true);
            d->findChild<QCheckBox*>("chkComCancelarComando")->setChecked(true);
            QTimer::singleShot(0, d, [d] { d->findChild<QPushButton*>("btnSalvar")->click(); });
        });
        s.janela->btnAdicionar->click();
        QTRY_COMPARE(s.pedidos(59).size(), 1);
        const Quadro q = s.pedidos(59).first();
        QCOMPARE(q.bruto.toHex(' '),
                 quadroHex("43 3B 00 tt tt 07 00 04 00 \"joao\" 01 0A 00 \"Joao Silva\" 02 00 00 03 05 00 \"s3nha\" "
                           "04 08 00 00 00 00 00 01 00 00 00 05 08 00 09 00 00 00 00 00 00 00 "
                           "06 08 00 00 00 00 00 00 00 00 00",
                           q.ticket)
                     .toHex(' '));
        QTRY_VERIFY(textos(s.janela->lstwLogins).contains("joao: Joao Silva, "));
    }

    // "Atualizar" sends the permitted vehicles, then the permitted groups, and reads
    // "Atualizando" for two seconds.
    void atualizar()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        QVERIFY(s.selecionar(7));
        QVERIFY(s.carregado());
        QTRY_VERIFY(s.janela->btnAtualizar->isEnabled());
        s.servico.limparQuadros();
        s.janela->btnAtualizar->click();
        QCOMPARE(s.janela->btnAtualizar->text(), QString("Atualizando"));
        QVERIFY(!s.janela->btnAtualizar->isEnabled());
        QTRY_COMPARE(s.codigos(), QList<int>() << 67 << 403);
        const Quadro q67 = s.pedidos(67).first();
        QCOMPARE(q67.bruto.toHex(' '),
                 quadroHex("43 43 00 tt tt 02 00 04 00 07 00 00 00 01 0E 00 01 00 02 00 01 00 01 00 04 00 D2 04 00 00",
                           q67.ticket)
                     .toHex(' '));
        QCOMPARE(s.pedidos(403).first().bloco.lerU32(0), 7u);
        QTRY_COMPARE_WITH_TIMEOUT(s.janela->btnAtualizar->text(), QString("Atualizar"), 5000);
        QVERIFY(s.janela->btnAtualizar->isEnabled());
        QCOMPARE(s.servico.cadastrosAdmin().logins.at(s.servico.cadastrosAdmin().indiceLogin(7)).gruposVeiculos,
                 QVector<quint32>{2});
    }

    // Login A's vehicle answer held back while B is selected: it shows nothing under B and
    // A's vehicles never go out under B's id; B's own answer fills the lists and brings the
    // button back.
    void respostaRetida()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.servico.reter(68);
        QVERIFY(s.selecionar(7));
        QVERIFY(s.carregado(false));
        QVERIFY(s.selecionar(1));
        QVERIFY(s.carregado(false));
        QTRY_COMPARE(s.servico.retidas(68), 2);
        s.servico.limparQuadros();
        const int respostas = s.respostas.value(68);
        QCOMPARE(s.servico.liberar(68, 1), 1);
        QTRY_COMPARE(s.respostas.value(68), respostas + 1);
        QCOMPARE(textos(s.janela->lstwVeicPerm), QStringList());
        QCOMPARE(textos(s.janela->lstwVeicNaoPerm), QStringList());
        QVERIFY(!s.janela->btnAtualizar->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(s.janela.get(), "on_btnAtualizar_clicked"));
        QCoreApplication::processEvents();
        QCOMPARE(s.pedidos(67).size(), 0);

        QCOMPARE(s.servico.liberar(68), 1);
        QTRY_VERIFY(textos(s.janela->lstwVeicNaoPerm).contains("QQZ9X99 - Cliente Sul"));
        QVERIFY(!textos(s.janela->lstwVeicPerm).contains("QQZ9X99 - Cliente Sul"));
        QTRY_VERIFY_WITH_TIMEOUT(s.janela->btnAtualizar->isEnabled(), 5000);
        s.janela->btnAtualizar->click();
        QTRY_COMPARE(s.pedidos(67).size(), 1);
        QCOMPARE(s.pedidos(67).first().bloco.lerU32(0), 1u);
    }

    // Groups on one side only: the controls come back after one vehicle answer per group,
    // also when that answer is a refusal.
    void cargaDeGrupos_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::newRow("respondida") << false;
        QTest::newRow("recusada") << true;
    }
    void cargaDeGrupos()
    {
        QFETCH(bool, recusar);
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        // Login 2 sees no group: both groups on the not-permitted side.
        if (recusar)
            s.servico.enfileirarResposta(404, testservice::Resposta::nack(QStringLiteral("Grupo inválido")));
        s.servico.reter(404);
        QVERIFY(s.selecionar(2));
        QTRY_COMPARE(s.servico.retidas(404), 2);
        // Only the login's own lists wait: the login list stays usable.
        QVERIFY(s.janela->lstwLogins->isEnabled());
        QVERIFY(!s.janela->btnGrpSelecionar->isEnabled());
        QCOMPARE(s.servico.liberar(404, 1), 1);
        QTRY_COMPARE(s.janela->lstGrpVeicNaoPerm->topLevelItemCount(), 2);
        if (!recusar)
            QTRY_VERIFY(s.janela->lstGrpVeicNaoPerm->topLevelItem(0)->childCount() > 0);
        QVERIFY(!s.janela->btnGrpSelecionar->isEnabled());
        s.servico.liberar(404);
        QVERIFY(s.carregado());
        QVERIFY(s.janela->btnGrpSelecionar->isEnabled());
        QVERIFY(s.janela->btnSelecionar->isEnabled());
    }

    // Moving a vehicle entry moves its whole group with its vehicles; "Atualizar" sends it.
    void moverGrupo()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        QVERIFY(s.selecionar(7));
        QVERIFY(s.carregado());
        QTreeWidget* nao = s.janela->lstGrpVeicNaoPerm;
        QTreeWidget* sim = s.janela->lstGrpVeicPerm;
        QTRY_VERIFY(nao->topLevelItemCount() == 1 && nao->topLevelItem(0)->childCount() > 0);
        const int filhos = nao->topLevelItem(0)->childCount();
        nao->topLevelItem(0)->child(0)->setSelected(true);
        s.janela->btnGrpSelecionar->click();
        QCOMPARE(nao->topLevelItemCount(), 0);
        QCOMPARE(grupos(sim).size(), 2);
        QCOMPARE(sim->topLevelItem(1)->text(0), QString("Caminhões"));
        QCOMPARE(sim->topLevelItem(1)->childCount(), filhos);
        QVERIFY(!s.janela->btnGrpSelecionar->isEnabled());
        QVERIFY(s.janela->btnGrpDesselecionar->isEnabled());

        // A filter hides a group from the tree but not from what is sent; its clear
        // button asks again for the vehicles.
        // Typed in lower case, matched in upper case: only "Caminhões" holds a "C".
        s.janela->ledtTextoGrpVeicPerm->setText("c");
        s.janela->btnGrpFiltrarVeicPerm->click();
        QCOMPARE(grupos(sim), QStringList{QStringLiteral("Caminhões(%1)").arg(filhos)});
        s.servico.limparQuadros();
        QTRY_VERIFY(s.janela->btnAtualizar->isEnabled());
        s.janela->btnAtualizar->click();
        QTRY_COMPARE(s.pedidos(403).size(), 1);
        QCOMPARE(s.servico.cadastrosAdmin().logins.at(s.servico.cadastrosAdmin().indiceLogin(7)).gruposVeiculos,
                 (QVector<quint32>{2, 1}));
        s.servico.limparQuadros();
        s.janela->btnFiltroLimparGrpVeicPerm->click();
        QCOMPARE(grupos(sim).first(), QString("Frota Leve(0)"));
        QTRY_COMPARE(s.pedidos(404).size(), 2);
        QTRY_COMPARE(sim->topLevelItem(1)->childCount(), filhos);
    }

    // Vehicle moves and filters: the filter upper-cases, the clear button rebuilds from
    // the pair list, and the whole permitted set is sent.
    void moverEFiltrarVeiculos()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        QVERIFY(s.selecionar(7));
        QVERIFY(s.carregado());
        QTRY_COMPARE(s.janela->lstwVeicNaoPerm->count(), 3);
        QListWidget* nao = s.janela->lstwVeicNaoPerm;
        QListWidget* sim = s.janela->lstwVeicPerm;
        const QString primeiro = nao->item(0)->text();
        nao->item(0)->setSelected(true);
        s.janela->btnSelecionar->click();
        QCOMPARE(textos(sim).last(), primeiro);
        QCOMPARE(nao->count(), 2);
        s.janela->ledtTextoVeicPerm->setText("qqz9");
        s.janela->btnFiltrarVeicPerm->click();
        QCOMPARE(textos(sim), QStringList{"QQZ9X99 - Cliente Sul"});
        s.servico.limparQuadros();
        s.janela->btnAtualizar->click();
        QTRY_COMPARE(s.pedidos(67).size(), 1);
        QCOMPARE(s.servico.cadastrosAdmin().logins.at(s.servico.cadastrosAdmin().indiceLogin(7)).veiculos.size(), 2);
        s.janela->btnFiltroLimparVeicPerm->click();
        QCOMPARE(sim->count(), 2);
        QVERIFY(s.janela->ledtTextoVeicPerm->text().isEmpty());
        ModalBoxes m;
        s.janela->btnFiltrarVeicNaoPerm->click();
        QCOMPARE(m.ultima().texto, QString("É necessário digitar um texto para filtrar!"));
    }

    // Deleting asks first; a login whose text begins with "*" is never deleted.
    void excluir()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        s.servico.cadastrosAdmin().logins.append({9, QStringLiteral("*fixo"), QStringLiteral("F"), QString(),
                                                   QStringLiteral("x"), 0, 0, 0, {}, {}});
        QVERIFY(s.abrir());
        s.servico.limparQuadros();
        ModalBoxes m;
        QVERIFY(s.selecionar(9));
        QVERIFY(s.carregado());
        s.janela->btnExcluir->click();
        QCOMPARE(m.quantidade(), 0);
        m.responder(QStringLiteral("&Sim"));
        QVERIFY(s.selecionar(7));
        QVERIFY(s.carregado());
        const QString nome = s.janela->lstwLogins->currentItem()->text();
        s.janela->btnExcluir->click();
        QCOMPARE(m.ultima().texto, QString("Tem certeza que deseja excluir o login \"%1\"?").arg(nome));
        QCOMPARE(m.ultima().botoes, QStringList({"&Sim", "&Não"}));
        QTRY_COMPARE(s.pedidos(61).size(), 1);
        QTRY_VERIFY(!s.login(7));
    }

    // View bits 0 and 24: who may open the register and what it offers.
    void portoes_data()
    {
        QTest::addColumn<quint64>("vis");
        QTest::addColumn<bool>("abre");
        QTest::addColumn<bool>("cadastro");
        QTest::addColumn<bool>("direcionamento");
        QTest::newRow("nenhum") << quint64(~(1ull | BIT24)) << false << false << false;
        QTest::newRow("so o 0") << quint64(1) << true << true << false;
        QTest::newRow("so o 24") << quint64(BIT24) << true << false << true;
        QTest::newRow("ambos") << quint64(1 | BIT24) << true << true << true;
    }
    void portoes()
    {
        QFETCH(quint64, vis);
        QFETCH(bool, abre);
        QFETCH(bool, cadastro);
        QFETCH(bool, direcionamento);
        Sessao s;
        QVERIFY(s.iniciar());
        s.estacao->conf.permissaoVisualizacao = vis;
        ModalBoxes m;
        s.janela->show();
        if (!abre) {
            QCOMPARE(m.quantidade(), 1);
            QCOMPARE(m.ultima().titulo + '|' + m.ultima().texto, QString("Restrição|Permissão negada!"));
            QVERIFY(!s.janela->isVisible());
            QCoreApplication::processEvents();
            QCOMPARE(s.pedidos().size(), 0);
            return;
        }
        QVERIFY(s.estacao->esperar([&] { return s.janela->lstwLogins->count() > 0; }, 10000) && s.carregado());
        QCOMPARE(m.quantidade(), 0);
        QCOMPARE(s.janela->btnAdicionar->isEnabled(), cadastro);
        QCOMPARE(s.janela->btnEditar->isEnabled(), cadastro);
        QCOMPARE(s.janela->btnExcluir->isEnabled(), cadastro);
        QCOMPARE(s.janela->btnSelecionar->isEnabled(), direcionamento);
        QCOMPARE(s.janela->btnDesselecionar->isEnabled(), direcionamento);
        QTRY_COMPARE(s.janela->btnAtualizar->isEnabled(), direcionamento);
        // Without bit 0 only the operator's own login is listed.
        if (!cadastro)
            QCOMPARE(textos(s.janela->lstwLogins), QStringList{"OP: Operador, "});
        else
            QVERIFY(s.janela->lstwLogins->count() > 1);
    }
};

QTEST_MAIN(tst_cadlogin)
#include "tst_cadlogin.moc"
