// Saves and deletes of the administration registers against the test service, with the
// service's answer held, refused or never given: a second save of a login made while the
// first is unanswered, the login editor kept open until its save is answered, the special
// mask and the IP profiles written only when accepted, a cancelled profile edit, the
// managing company's vehicles asked twice, a vehicle group deleted with "Logins" open, a
// command group saved twice in a row, an IP profile deleted, and the links of a profile's
// logins and of a group's vehicles made while the one before is unanswered.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "../e2e/admin_ligacao.h"
#include "admin/frmcadgrupocomando.h"
#include "admin/frmconfig.h"
#include "core/regiaoidioma.h"
#include "modalboxes.h"
#include "widgets/esperagravacao.h"
#include "tempsettings.h"
#include "textoslista.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::Resposta;
using testservice::TipoConexao;

namespace {

const QString ADM = QStringLiteral("adm");
const QString SENHA = QStringLiteral("pw");
const quint32 JOAO = 2;

// Runs acao once condicao holds, looked at from the event loop (a modal loop included);
// after 20 s it gives up, runs desistir and leaves a note.
void quando(QObject* contexto, std::function<bool()> condicao, std::function<void()> acao,
            std::function<void()> desistir = {})
{
    auto* t = new QTimer(contexto);
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, contexto, [t, relogio, condicao, acao, desistir] {
        const bool pronto = condicao();
        if (!pronto && relogio->elapsed() < 20000)
            return;
        t->stop();
        t->deleteLater();
        if (pronto) {
            acao();
        } else {
            qWarning("condição não alcançada");
            if (desistir)
                desistir();
        }
    });
    t->start();
}

template <class T> T* filho(QDialog* d, const char* nome)
{
    return d->findChild<T*>(QLatin1String(nome));
}

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmCadLogin> logins;
    std::unique_ptr<frmCadGrupoVeiculos> grupos;
    std::unique_ptr<frmConfig> config;
    std::unique_ptr<frmCadGrupoComando> comandosGrupo;
    ModalBoxes caixas;

    // preparar changes the service's registers before it starts.
    bool iniciar(const std::function<void(testservice::CadastrosAdmin&)>& preparar = {})
    {
        servico.setLogin(ADM);
        servico.setSenha(SENHA);
        servico.setVeiculos(4);
        servico.setSemente(9);
        if (preparar)
            preparar(servico.cadastrosAdmin());
        servico.setAdministrador(ADM);
        servico.setTempoExpiracao(60, 1440, 1);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        estacao->conf.setNomeLoginAdministrador(ADM);
        if (!estacao->logar(ADM, SENHA) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        estacao->conf.setPermissaoVisualizacao(~uint64_t(0));
        logins.reset(new frmCadLogin(nullptr, &estacao->conf));
        ligarCadLogin(logins.get(), *estacao);
        grupos.reset(new frmCadGrupoVeiculos(nullptr, &estacao->conf));
        ligarCadGrupoVeiculos(grupos.get(), *estacao);
        servico.limparQuadros();
        return true;
    }

    cliConf& conf() { return estacao->conf; }
    gravacoesPendentes* gravacoes() { return estacao->conf.gravacoes(); }

    QList<Quadro> pedidos(int codigo) const
    {
        QList<Quadro> r;
        for (const Quadro& q : servico.quadros('C', codigo))
            if (q.tipoConexao == TipoConexao::Principal)
                r << q;
        return r;
    }

    // ---- logins
    QListWidgetItem* login(uint32_t id)
    {
        for (int i = 0; i < logins->lstwLogins->count(); ++i)
            if (listapares::idDe(logins->lstwLogins->item(i)) == id)
                return logins->lstwLogins->item(i);
        return nullptr;
    }
    bool abrirLogins()
    {
        logins->show();
        return estacao->esperar([this] { return login(JOAO) != nullptr; }, 10000);
    }
    // The login chosen, its lists answered and Atualizar usable.
    bool escolherLogin(uint32_t id)
    {
        QListWidgetItem* item = login(id);
        if (!item)
            return false;
        logins->lstwLogins->setCurrentItem(item);
        return estacao->esperar([this] { return logins->btnAtualizar->isEnabled(); }, 10000);
    }
    const testservice::LoginCadastro& loginServico(quint32 id)
    {
        testservice::CadastrosAdmin& c = servico.cadastrosAdmin();
        return c.logins.at(c.indiceLogin(id));
    }

    // ---- configuration dialog
    void criarConfig()
    {
        config.reset(new frmConfig(nullptr, &estacao->conf, nullptr, nullptr, QStringLiteral("teste")));
        frmConfig* d = config.get();
        tcpClient* t = &estacao->principal;
        comandos* c = &estacao->cmd;
        QObject::connect(d, &frmConfig::getConfTempoExp, t, &tcpClient::getConfTempoExp);
        QObject::connect(d, &frmConfig::setConfTempoExp, t, &tcpClient::setConfTempoExp);
        QObject::connect(d, &frmConfig::setPermissaoEspecial, t, &tcpClient::setPermissaoEspecial);
        QObject::connect(d, &frmConfig::getPerfilRestricao, t, &tcpClient::getPerfilRestricao);
        QObject::connect(d, &frmConfig::getIpsRestricao, t, &tcpClient::getIpsRestricao);
        QObject::connect(d, &frmConfig::getLoginsRestricao, t, &tcpClient::getLoginsRestricao);
        QObject::connect(d, &frmConfig::insertUpdatePerfilRestracaoIP, t, &tcpClient::insertUpdatePerfilRestracaoIP);
        QObject::connect(d, &frmConfig::setLoginsRestricao, t, &tcpClient::setLoginsRestricao);
        QObject::connect(d, &frmConfig::removePerfilRestricao, t, &tcpClient::removePerfilRestricao);
        QObject::connect(c, &comandos::getConfTempoExpOk, d, &frmConfig::getConfTempoExpOk);
        QObject::connect(c, &comandos::getPerfilRestricaoOk, d, &frmConfig::getPerfilRestricaoOk);
        QObject::connect(c, &comandos::getIpsRestricaoOk, d, &frmConfig::getIpsRestricaoOk);
        QObject::connect(c, &comandos::getLoginsRestricaoOk, d, &frmConfig::getLoginsRestricaoOk);
        d->logon();
    }
    bool abrirConfig()
    {
        config->exec();
        return estacao->esperar([this] { return config->isVisible() && config->cbPerfil->count() == 3; }, 10000);
    }
    // The profile chosen, its addresses answered.
    bool escolherPerfil(const QString& nome)
    {
        frmConfig* d = config.get();
        const int i = d->cbPerfil->findText(nome);
        if (i <= 0)
            return false;
        d->cbPerfil->setCurrentIndex(i);
        d->on_cbPerfil_activated(i);
        return estacao->esperar([d] { return d->pushButtonB->isEnabled() && d->getLayoutIps()->count() > 0; },
                                10000);
    }
    // ---- command groups
    bool abrirGruposComando()
    {
        comandosGrupo.reset(new frmCadGrupoComando(nullptr, &estacao->conf));
        frmCadGrupoComando* g = comandosGrupo.get();
        tcpClient* t = &estacao->principal;
        comandos* c = &estacao->cmd;
        QObject::connect(g, &frmCadGrupoComando::inserirGrupoComando, t, &tcpClient::inserirGrupoComando);
        QObject::connect(g, &frmCadGrupoComando::getGrupoComando, t, &tcpClient::getGrupoComando);
        QObject::connect(g, &frmCadGrupoComando::excluirGrupoComando, t, &tcpClient::excluirGrupoComando);
        QObject::connect(g, &frmCadGrupoComando::getAcaoEmbarcada, t, &tcpClient::getAcaoEmbarcada);
        QObject::connect(c, &comandos::inserirGrupoComandoOk, g, &frmCadGrupoComando::inserirGrupoComandoOk);
        QObject::connect(c, &comandos::getGrupoComandoOk, g, &frmCadGrupoComando::getGrupoComandoOk);
        g->show();
        return estacao->esperar([g] { return g->isEnabled() && g->lstwGrupoComando->count() == 2; }, 10000);
    }
    int linhaGrupoComando(quint32 id) const
    {
        for (int i = 0; i < comandosGrupo->lstwGrupoComando->count(); ++i)
            if (comandosGrupo->lstwGrupoComando->item(i)->data(Qt::UserRole).toUInt() == id)
                return i;
        return -1;
    }
    void escolherGrupoComando(quint32 id) { comandosGrupo->lstwGrupoComando->setCurrentRow(linhaGrupoComando(id)); }
    bool grupoComandoNoCache(quint32 id)
    {
        for (const QStringList& g : estacao->conf.getGrupoComando())
            if (g.value(0).toUInt() == id)
                return true;
        return false;
    }

    FrameIpRestricao* linhaIp(int i) const
    {
        return qobject_cast<FrameIpRestricao*>(config->getLayoutIps()->itemAt(i)->widget());
    }
};

QStringList ipsDe(const Quadro& q374)
{
    QStringList r;
    for (const testservice::Bloco& b : q374.bloco.lerArray(2).elementos)
        r << b.lerTexto(0);
    return r;
}

} // namespace

class tst_gravacoesadmin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    // joao renamed with "Cadastro de login" ticked, Salvar, the answer held: the editor
    // waits open; closed and opened again it shows what was sent and waits; once the
    // first save ends it shows the login as the service holds it, "Cadastro de alerta" is
    // ticked and saved. Accepted, the service ends with both changes; refused, with the
    // second only.
    void segundaGravacaoDoLogin_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::newRow("primeira aceita") << false;
        QTest::newRow("primeira recusada") << true;
    }
    void segundaGravacaoDoLogin()
    {
        QFETCH(bool, recusar);
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrirLogins());
        QVERIFY(s.escolherLogin(JOAO));
        if (recusar)
            s.servico.enfileirarResposta(66, Resposta::nack(QStringLiteral("Login recusado.")));
        s.servico.reter(66);

        bool aguardou = false;
        s.caixas.aoAbrir([&](QDialog* d) {
            QCOMPARE(filho<QLineEdit>(d, "ledtNome")->text(), QStringLiteral("João Araújo"));
            filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Joao Araujo Silva"));
            filho<QCheckBox>(d, "chkVisJanCadLogin")->setChecked(true);
            QTimer::singleShot(0, d, [d] { filho<QPushButton>(d, "btnSalvar")->click(); });
            quando(
                d, [&] { return s.pedidos(66).size() == 1; },
                [&, d] {
                    aguardou = d->isVisible() && !filho<QPushButton>(d, "btnSalvar")->isEnabled();
                    if (d->isVisible())
                        d->reject();
                });
        });
        s.logins->btnEditar->click();
        QTRY_COMPARE(s.pedidos(66).size(), 1);
        QVERIFY2(aguardou, "o editor fechou antes da resposta");

        QString mostrado;
        bool esperava = false;
        QString depois;
        s.caixas.aoAbrir([&](QDialog* d) {
            mostrado = filho<QLineEdit>(d, "ledtNome")->text();
            esperava = !filho<QPushButton>(d, "btnSalvar")->isEnabled();
            s.servico.liberar(66);
            auto* salvar = filho<QPushButton>(d, "btnSalvar");
            quando(
                d, [salvar] { return salvar->isEnabled(); },
                [&, d, salvar] {
                    depois = filho<QLineEdit>(d, "ledtNome")->text();
                    filho<QCheckBox>(d, "chkVisJanCadEvento")->setChecked(true);
                    salvar->click();
                    quando(
                        d, [d] { return !d->isVisible(); }, [] {}, [d] { d->reject(); });
                },
                [d] { d->reject(); });
        });
        s.logins->btnEditar->click();
        QCOMPARE(mostrado, QStringLiteral("Joao Araujo Silva"));
        QVERIFY(esperava);
        QCOMPARE(depois, recusar ? QStringLiteral("João Araújo") : QStringLiteral("Joao Araujo Silva"));
        QCOMPARE(s.pedidos(66).size(), 2);
        QTRY_VERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("login")));
        const testservice::LoginCadastro& l = s.loginServico(JOAO);
        QCOMPARE(l.nome, recusar ? QStringLiteral("João Araújo") : QStringLiteral("Joao Araujo Silva"));
        QCOMPARE((l.permissao_visualizacao & 1) != 0, !recusar);
        QVERIFY((l.permissao_visualizacao & 2) != 0);
        QCOMPARE(s.conf().getLogin(JOAO).getLognome(), l.nome);
    }

    // A save refused, or given up by the link, leaves the editor open with what was typed;
    // the corrected save is accepted and closes it.
    void edicaoSobreviveAoLogin_data()
    {
        QTest::addColumn<bool>("perder");
        QTest::newRow("recusada") << false;
        QTest::newRow("sem resposta") << true;
    }
    void edicaoSobreviveAoLogin()
    {
        QFETCH(bool, perder);
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrirLogins());
        QVERIFY(s.escolherLogin(JOAO));
        if (perder) {
            s.estacao->principal.setPrazoQuadro(1500);
            s.servico.reter(66);
        } else {
            s.servico.enfileirarResposta(66, Resposta::nack(QStringLiteral("Login recusado.")));
        }
        bool aberto = false;
        QString mantido;
        bool salvarDeNovo = false;
        s.caixas.aoAbrir([&](QDialog* d) {
            filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Joao X"));
            QTimer::singleShot(0, d, [d] { filho<QPushButton>(d, "btnSalvar")->click(); });
            auto* salvar = filho<QPushButton>(d, "btnSalvar");
            quando(
                d,
                [&] { return s.pedidos(66).size() == 1 && !s.gravacoes()->pendenteTipo(QStringLiteral("login")); },
                [&, d, salvar] {
                    aberto = d->isVisible();
                    mantido = filho<QLineEdit>(d, "ledtNome")->text();
                    salvarDeNovo = salvar->isEnabled();
                    s.estacao->principal.setPrazoQuadro(0);
                    if (perder)
                        s.servico.liberar(66);
                    if (!aberto)
                        return;
                    filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Joao Y"));
                    salvar->click();
                    quando(
                        d, [d] { return !d->isVisible(); }, [] {}, [d] { d->reject(); });
                },
                [d] { d->reject(); });
        });
        s.logins->btnEditar->click();
        QVERIFY2(aberto, "o editor fechou sem a aceitação");
        QCOMPARE(mantido, QStringLiteral("Joao X"));
        QVERIFY(salvarDeNovo);
        QTRY_COMPARE(s.pedidos(66).size(), 2);
        QTRY_COMPARE(s.loginServico(JOAO).nome, QStringLiteral("Joao Y"));
        QTRY_COMPARE(s.conf().getLogin(JOAO).getLognome(), QStringLiteral("Joao Y"));
    }

    // The editor closed while its save is unanswered, then the save refused: it opens again
    // with what was typed.
    void editorFechadoReabreComAEdicao()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrirLogins());
        QVERIFY(s.escolherLogin(JOAO));
        s.servico.enfileirarResposta(66, Resposta::nack(QStringLiteral("Login recusado.")));
        s.servico.reter(66);
        s.caixas.aoAbrir([&](QDialog* d) {
            filho<QLineEdit>(d, "ledtNome")->setText(QStringLiteral("Joao X"));
            QTimer::singleShot(0, d, [d] { filho<QPushButton>(d, "btnSalvar")->click(); });
            quando(
                d, [&] { return s.pedidos(66).size() == 1; }, [d] { d->reject(); }, [d] { d->reject(); });
        });
        s.logins->btnEditar->click();
        QTRY_COMPARE(s.pedidos(66).size(), 1);
        QString reaberto;
        bool salvar = false;
        s.caixas.aoAbrir([&](QDialog* d) {
            reaberto = filho<QLineEdit>(d, "ledtNome")->text();
            salvar = filho<QPushButton>(d, "btnSalvar")->isEnabled();
            d->reject();
        });
        QCOMPARE(s.servico.liberar(66), 1);
        QTRY_COMPARE(reaberto, QStringLiteral("Joao X"));
        QVERIFY(salvar);
        QCOMPARE(s.conf().getLogin(JOAO).getLognome(), QStringLiteral("João Araújo"));
    }

    // "Logins" opened twice before the answers: each managing-company vehicle is listed,
    // and sent by Atualizar, once.
    void loginsAbertoDuasVezes()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QSignalSpy listas(&s.estacao->cmd, &comandos::getLoginsOk);
        s.logins->show();
        s.logins->show();
        // Both login lists answered; the vehicle answers follow each of them.
        QTRY_COMPARE(listas.size(), 2);
        QCOMPARE(s.pedidos(257).size(), 2);
        QVERIFY(s.escolherLogin(JOAO));
        QStringList todos = textos(s.logins->lstwVeicPerm) + textos(s.logins->lstwVeicNaoPerm);
        QCOMPARE(todos.size(), s.servico.cadastrosAdmin().veiculosGerenciadora.size());
        QCOMPARE(todos.removeDuplicates(), 0);
        s.logins->btnAtualizar->click();
        QTRY_COMPARE(s.pedidos(67).size(), 1);
        const QList<testservice::Bloco> ids = s.pedidos(67).first().bloco.lerArray(1).elementos;
        QCOMPARE(ids.size(), s.loginServico(JOAO).veiculos.size());
    }

    // A vehicle group deleted in its register while "Logins" shows a login that may see
    // it: accepted, the group leaves both trees and Atualizar does not name it; refused, it
    // stays and is sent.
    void grupoExcluidoComLoginsAberto_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::newRow("aceito") << false;
        QTest::newRow("recusado") << true;
    }
    void grupoExcluidoComLoginsAberto()
    {
        QFETCH(bool, recusar);
        Sessao s;
        QVERIFY(s.iniciar([](testservice::CadastrosAdmin& c) { c.logins[c.indiceLogin(JOAO)].gruposVeiculos = {2}; }));
        QVERIFY(s.abrirLogins());
        QVERIFY(s.escolherLogin(JOAO));
        QCOMPARE(grupos(s.logins->lstGrpVeicPerm).size(), 1);
        QVERIFY(grupos(s.logins->lstGrpVeicPerm).first().startsWith(QStringLiteral("Frota Leve")));

        s.grupos->show();
        auto* lista = s.grupos->findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        QVERIFY(lista);
        QTRY_COMPARE(lista->count(), 2);
        for (int i = 0; i < lista->count(); ++i)
            if (listapares::idDe(lista->item(i)) == 2)
                lista->setCurrentRow(i);
        if (recusar)
            s.servico.enfileirarResposta(392, Resposta::nack(QStringLiteral("Grupo em uso.")));
        QSignalSpy fim(s.gravacoes(), &gravacoesPendentes::terminada);
        s.caixas.responder(QStringLiteral("&Sim"));
        s.grupos->findChild<QPushButton*>(QStringLiteral("btnExcluirGrupo"))->click();
        QTRY_COMPARE(s.pedidos(392).size(), 1);
        QTRY_COMPARE(fim.size(), 1);
        QCOMPARE(fim.at(0).at(0).toString(), QStringLiteral("grupoVeiculos"));

        QCOMPARE(grupos(s.logins->lstGrpVeicPerm).size(), recusar ? 1 : 0);
        QTRY_VERIFY(s.logins->btnAtualizar->isEnabled());
        s.logins->btnAtualizar->click();
        QTRY_COMPARE(s.pedidos(403).size(), 1);
        QList<quint32> enviados;
        for (const testservice::Bloco& b : s.pedidos(403).first().bloco.lerArray(1).elementos)
            enviados << b.lerU32(0);
        QCOMPARE(enviados.contains(2), recusar);
    }

    // A vehicle linked to "Caminhões" and Atualizar with the answer held: a second click sends
    // nothing and waits; the group picked again shows the vehicles sent. Accepted or refused,
    // the lists stay and the next Atualizar sends them.
    void veiculosDoGrupoRetidos_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::newRow("aceito") << false;
        QTest::newRow("recusado") << true;
    }
    void veiculosDoGrupoRetidos()
    {
        QFETCH(bool, recusar);
        Sessao s;
        QVERIFY(s.iniciar());
        frmCadGrupoVeiculos* g = s.grupos.get();
        auto* lista = g->findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        auto* disp = g->findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos"));
        auto* vinc = g->findChild<QListWidget*>(QStringLiteral("tab_lista_veiculos_grupo"));
        auto* atualizar = g->findChild<QPushButton*>(QStringLiteral("btnAtualizar"));
        const auto ids = [](const QListWidget* l) {
            QList<quint32> r;
            for (int i = 0; i < l->count(); ++i)
                r << listapares::idDe(l->item(i));
            std::sort(r.begin(), r.end());
            return r;
        };
        g->show();
        QTRY_COMPARE(lista->count(), 2);
        lista->setCurrentRow(0);
        const quint32 grupo = listapares::idDe(lista->item(0));
        QTRY_VERIFY(atualizar->isEnabled() && disp->count() > 0);
        disp->item(0)->setSelected(true);
        s.caixas.responder(QStringLiteral("&Sim"));
        g->findChild<QPushButton*>(QStringLiteral("btnAddVeiculoGrupo"))->click();
        const QList<quint32> vinculados = ids(vinc);
        s.servico.reter(390);
        if (recusar)
            s.servico.enfileirarResposta(390, Resposta::nack(QStringLiteral("Grupo recusado.")));
        atualizar->click();
        atualizar->click();
        QTRY_COMPARE(s.servico.retidas(390), 1);
        QCOMPARE(s.pedidos(390).size(), 1);
        QVERIFY(!atualizar->isEnabled());
        QCOMPARE(atualizar->toolTip(), esperaGravacao::texto());

        lista->setCurrentRow(1);
        QTRY_VERIFY(atualizar->isEnabled());
        lista->setCurrentRow(0);
        QTRY_VERIFY(vinc->isEnabled());
        QCOMPARE(ids(vinc), vinculados);
        QVERIFY(!atualizar->isEnabled());

        s.servico.liberar(390);
        QTRY_VERIFY(atualizar->isEnabled());
        QCOMPARE(ids(vinc), vinculados);
        atualizar->click();
        QTRY_COMPARE(s.pedidos(390).size(), 2);
        QCOMPARE(s.pedidos(390).last().bloco.lerU32(0), grupo);
        QList<quint32> enviados;
        for (const testservice::Bloco& b : s.pedidos(390).last().bloco.lerArray(1).elementos)
            enviados << b.lerU32(0);
        std::sort(enviados.begin(), enviados.end());
        QCOMPARE(enviados, vinculados);
        QTRY_VERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("veiculosGrupoVeiculos")));
    }

    // The special mask refused or never answered: the cache keeps the mask the service
    // holds, the dialog opened again shows it, and an untouched Ok sends it.
    void permissaoEspecial_data()
    {
        QTest::addColumn<bool>("perder");
        QTest::newRow("recusada") << false;
        QTest::newRow("sem resposta") << true;
    }
    void permissaoEspecial()
    {
        QFETCH(bool, perder);
        Sessao s;
        QVERIFY(s.iniciar());
        s.criarConfig();
        const uint64_t guardada = s.conf().permissaoEspecial;
        QVERIFY(guardada & 1);
        QVERIFY(s.abrirConfig());
        frmConfig* d = s.config.get();
        QVERIFY(d->chkAnalisarAlertaItemCondicao->isChecked());
        d->chkAnalisarAlertaItemCondicao->setChecked(false);
        if (perder) {
            s.estacao->principal.setPrazoQuadro(1500);
            s.servico.reter(259);
        } else {
            s.servico.enfileirarResposta(259, Resposta::nack(QStringLiteral("Permissão recusada.")));
        }
        QSignalSpy fim(s.gravacoes(), &gravacoesPendentes::terminada);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        QTRY_COMPARE(s.pedidos(259).size(), 1);
        QCOMPARE(s.pedidos(259).first().bloco.lerU64(0), guardada & ~uint64_t(1));
        // While unanswered the cache still holds the stored mask.
        QCOMPARE(s.conf().permissaoEspecial, guardada);
        QTRY_VERIFY_WITH_TIMEOUT(!s.gravacoes()->pendenteTipo(QStringLiteral("permissaoEspecial")), 15000);
        s.estacao->principal.setPrazoQuadro(0);
        if (perder)
            s.servico.liberar(259);
        QCOMPARE(s.conf().permissaoEspecial, guardada);

        s.servico.limparQuadros();
        QVERIFY(s.abrirConfig());
        QVERIFY(d->chkAnalisarAlertaItemCondicao->isChecked());
        QVERIFY(d->chkAnalisarAlertaItemCondicao->isEnabled());
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        QTRY_COMPARE(s.pedidos(259).size(), 1);
        QCOMPARE(s.pedidos(259).first().bloco.lerU64(0), guardada);
        QTRY_VERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("permissaoEspecial")));
        QCOMPARE(s.conf().permissaoEspecial, guardada);
    }

    // An accepted mask is the cache's only from the answer; while it is unanswered the
    // dialog opened again shows it and its boxes wait.
    void permissaoEspecialAceita()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        s.criarConfig();
        const uint64_t guardada = s.conf().permissaoEspecial;
        QVERIFY(s.abrirConfig());
        frmConfig* d = s.config.get();
        d->chkAnalisarAcaoItemAcao->setChecked(false);
        s.servico.reter(259);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
        QTRY_COMPARE(s.servico.retidas(259), 1);
        QCOMPARE(s.conf().permissaoEspecial, guardada);
        QVERIFY(s.abrirConfig());
        QVERIFY(!d->chkAnalisarAcaoItemAcao->isChecked());
        QVERIFY(!d->chkAnalisarAcaoItemAcao->isEnabled());
        s.servico.liberar(259);
        QTRY_VERIFY(d->chkAnalisarAcaoItemAcao->isEnabled());
        QCOMPARE(s.conf().permissaoEspecial, guardada & ~uint64_t(8));
        QVERIFY(!d->chkAnalisarAcaoItemAcao->isChecked());
        d->reject();
    }

    // "Escritório" › Editar › "-" on its second address, or "+" › Cancelar: the stored
    // addresses come back; the next Editar › rename › Salvar sends them.
    void perfilCancelado_data()
    {
        QTest::addColumn<bool>("remover");
        QTest::newRow("-") << true;
        QTest::newRow("+") << false;
    }
    void perfilCancelado()
    {
        QFETCH(bool, remover);
        Sessao s;
        QVERIFY(s.iniciar());
        s.criarConfig();
        QVERIFY(s.abrirConfig());
        frmConfig* d = s.config.get();
        QVERIFY(s.escolherPerfil(QStringLiteral("Escritório")));
        QCOMPARE(d->getLayoutIps()->count(), 2);
        QTest::mouseClick(d->pushButtonB, Qt::LeftButton);
        QCOMPARE(d->getModoPerfil(), 2u);
        if (remover)
            s.linhaIp(1)->btnRemover->click();
        else
            s.linhaIp(0)->btnAdicionar->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(d->pushButtonB, Qt::LeftButton);
        QCOMPARE(d->getModoPerfil(), 4u);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(d->getLayoutIps()->count(), 2);

        s.caixas.limpar();
        s.servico.limparQuadros();
        QTest::mouseClick(d->btnVincular, Qt::LeftButton);
        QTRY_COMPARE(s.pedidos(375).size(), 1);
        QTest::mouseClick(d->pushButtonB, Qt::LeftButton);
        d->lineEditNomePerfil->setText(QStringLiteral("Escritorio SP"));
        QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
        QTRY_COMPARE(s.pedidos(374).size(), 1);
        QCOMPARE(ipsDe(s.pedidos(374).first()), (QStringList{"10.0.0.1", "10.0.0.2"}));
        QCOMPARE(s.caixas.quantidade(), 0);
    }

    // A rename refused: the box keeps the stored name and the edit comes back as typed;
    // Cancelar, Editar and an untouched Salvar send the stored name and addresses.
    void perfilRecusado()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        s.criarConfig();
        QVERIFY(s.abrirConfig());
        frmConfig* d = s.config.get();
        QVERIFY(s.escolherPerfil(QStringLiteral("Escritório")));
        const int indice = d->cbPerfil->currentIndex();
        s.servico.enfileirarResposta(374, Resposta::nack(QStringLiteral("Perfil recusado.")));
        QTest::mouseClick(d->pushButtonB, Qt::LeftButton);
        d->lineEditNomePerfil->setText(QStringLiteral("Escritorio SP"));
        s.linhaIp(1)->btnRemover->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
        QTRY_COMPARE(s.pedidos(374).size(), 1);
        QTRY_VERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("perfilIp")));
        QCOMPARE(d->cbPerfil->itemText(indice), QStringLiteral("Escritório"));
        QCOMPARE(d->getModoPerfil(), 2u);
        QCOMPARE(d->lineEditNomePerfil->text(), QStringLiteral("Escritorio SP"));
        QCOMPARE(d->getLayoutIps()->count(), 1);

        QTest::mouseClick(d->pushButtonB, Qt::LeftButton);   // Cancelar
        QTest::mouseClick(d->pushButtonB, Qt::LeftButton);   // Editar
        QCOMPARE(d->lineEditNomePerfil->text(), QStringLiteral("Escritório"));
        QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
        QTRY_COMPARE(s.pedidos(374).size(), 2);
        const Quadro q = s.pedidos(374).last();
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Escritório"));
        QCOMPARE(ipsDe(q), (QStringList{"10.0.0.1", "10.0.0.2"}));
    }

    // "Bloqueio total" renamed, Salvar with the answer held; another group and back: the
    // form shows what was sent and a second Salvar keeps the rename.
    void grupoComandoSalvoDuasVezes()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrirGruposComando());
        frmCadGrupoComando* g = s.comandosGrupo.get();
        const auto escolher = [&s](quint32 id) { s.escolherGrupoComando(id); };
        escolher(5);
        QCOMPARE(g->ledNome->text(), QStringLiteral("Bloqueio total"));
        g->ledNome->setText(QStringLiteral("Bloqueio geral"));
        s.servico.reter(127);
        g->btnSalvar->click();
        // One click, one save.
        g->btnSalvar->click();
        QTRY_COMPARE(s.servico.retidas(127), 1);
        QCOMPARE(s.pedidos(127).size(), 1);
        escolher(6);
        escolher(5);
        QCOMPARE(g->ledNome->text(), QStringLiteral("Bloqueio geral"));
        g->btnSalvar->click();
        QTRY_COMPARE(s.pedidos(127).size(), 2);
        QCOMPARE(s.pedidos(127).last().bloco.lerTexto(1), QStringLiteral("Bloqueio geral"));
        s.servico.liberar(127);
        QTRY_VERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("grupoComando")));
        QTRY_COMPARE(s.servico.gruposComandos().at(0).nome, QStringLiteral("Bloqueio geral"));
    }

    // "Bloqueio total" deleted: accepted, it leaves the list and the cache other windows
    // read; refused, it stays in both.
    void grupoComandoExcluido_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::newRow("aceito") << false;
        QTest::newRow("recusado") << true;
    }
    void grupoComandoExcluido()
    {
        QFETCH(bool, recusar);
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrirGruposComando());
        QVERIFY(s.grupoComandoNoCache(5));
        s.escolherGrupoComando(5);
        if (recusar)
            s.servico.enfileirarResposta(128, Resposta::nack(QStringLiteral("Grupo em uso.")));
        s.caixas.responder(QStringLiteral("&Sim"));
        s.comandosGrupo->btnExcluir->click();
        QTRY_COMPARE(s.pedidos(128).size(), 1);
        QTRY_VERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("grupoComando")));
        QCOMPARE(s.linhaGrupoComando(5) >= 0, recusar);
        QCOMPARE(s.grupoComandoNoCache(5), recusar);
        QVERIFY(s.grupoComandoNoCache(6));
    }

    // "Escritório" deleted with the list answer held: accepted, the box no longer offers it;
    // refused, it stays. Deleted elsewhere while its rename is open: the edit ends and the
    // next click sends nothing to the deleted id.
    void perfilExcluido_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::addColumn<bool>("emEdicao");
        QTest::newRow("aceito") << false << false;
        QTest::newRow("recusado") << true << false;
        QTest::newRow("edição aberta") << false << true;
    }
    void perfilExcluido()
    {
        QFETCH(bool, recusar);
        QFETCH(bool, emEdicao);
        Sessao s;
        QVERIFY(s.iniciar());
        s.criarConfig();
        QVERIFY(s.abrirConfig());
        frmConfig* d = s.config.get();
        QVERIFY(s.escolherPerfil(QStringLiteral("Escritório")));
        const quint32 id = d->cbPerfil->currentData().toUInt();
        QVERIFY(id != 0);
        s.servico.reter(372);
        if (recusar)
            s.servico.enfileirarResposta(376, Resposta::nack(QStringLiteral("Perfil em uso.")));
        QSignalSpy excluidos(s.gravacoes(), &gravacoesPendentes::excluido);
        QObject outro;
        if (emEdicao) {
            QTest::mouseClick(d->pushButtonB, Qt::LeftButton);
            QCOMPARE(d->getModoPerfil(), 2u);
            d->lineEditNomePerfil->setText(QStringLiteral("Escritorio SP"));
            gravacao::excluir(&s.conf(), &outro, QStringLiteral("perfilIp"), id,
                              [&] { s.estacao->principal.removePerfilRestricao(&outro, id); });
        } else {
            s.caixas.responder(QStringLiteral("&Sim"));
            QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
        }
        QTRY_COMPARE(s.pedidos(376).size(), 1);
        QTRY_VERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("perfilIp")));
        QCOMPARE(excluidos.size(), recusar ? 0 : 1);
        QCOMPARE(d->cbPerfil->findText(QStringLiteral("Escritório")) > 0, recusar);
        QCOMPARE(d->cbPerfil->findData(id) > 0, recusar);
        if (emEdicao) {
            QCOMPARE(d->getModoPerfil(), 0u);
            QCOMPARE(d->cbPerfil->currentIndex(), 0);
            QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
            QCOMPARE(d->getModoPerfil(), 1u);
            QVERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("perfilIp")));
            QCOMPARE(s.pedidos(374).size(), 0);
        }
        s.servico.liberar(372);
    }

    // "Escritório"'s logins linked with the answer held: a second click sends nothing and
    // waits; the profile chosen again shows the logins sent. Accepted or refused, the
    // selection stays and the next link sends it.
    void loginsDoPerfilRetidos_data()
    {
        QTest::addColumn<bool>("recusar");
        QTest::newRow("aceito") << false;
        QTest::newRow("recusado") << true;
    }
    void loginsDoPerfilRetidos()
    {
        QFETCH(bool, recusar);
        Sessao s;
        QVERIFY(s.iniciar());
        s.criarConfig();
        QVERIFY(s.abrirConfig());
        frmConfig* d = s.config.get();
        QVERIFY(s.escolherPerfil(QStringLiteral("Escritório")));
        QTRY_VERIFY(d->getTblLogins()->rowCount() >= 3 && d->btnVincular->isEnabled());
        const int linhas = d->getTblLogins()->rowCount();
        QList<quint32> todos;
        for (int r = 0; r < linhas; ++r)
            todos << d->getTblLogins()->item(r, 0)->text().toUInt();
        std::sort(todos.begin(), todos.end());
        const auto marcados = [d] {
            QList<quint32> r;
            for (const QModelIndex& i : d->getTblLogins()->selectionModel()->selectedRows())
                r << d->getTblLogins()->item(i.row(), 0)->text().toUInt();
            std::sort(r.begin(), r.end());
            return r;
        };
        const auto enviados = [&s](int i) {
            QList<quint32> r;
            for (const testservice::Bloco& b : s.pedidos(375).at(i).bloco.lerArray(1).elementos)
                r << b.lerU32(0);
            std::sort(r.begin(), r.end());
            return r;
        };
        QVERIFY(marcados() != todos);
        d->getTblLogins()->selectAll();
        QCOMPARE(marcados(), todos);
        s.servico.reter(375);
        if (recusar)
            s.servico.enfileirarResposta(375, Resposta::nack(QStringLiteral("Perfil recusado.")));
        QTest::mouseClick(d->btnVincular, Qt::LeftButton);
        QTest::mouseClick(d->btnVincular, Qt::LeftButton);
        QTRY_COMPARE(s.servico.retidas(375), 1);
        QCOMPARE(s.pedidos(375).size(), 1);
        QVERIFY(!d->btnVincular->isEnabled());
        QCOMPARE(d->btnVincular->toolTip(), esperaGravacao::texto());

        QVERIFY(s.escolherPerfil(QStringLiteral("Casa")));
        QVERIFY(s.escolherPerfil(QStringLiteral("Escritório")));
        QTRY_COMPARE(d->getTblLogins()->rowCount(), linhas);
        QTRY_VERIFY(d->getTblLogins()->isEnabled());
        QCOMPARE(marcados(), todos);
        QVERIFY(!d->btnVincular->isEnabled());

        s.servico.liberar(375);
        QTRY_VERIFY(d->btnVincular->isEnabled());
        QCOMPARE(marcados(), todos);
        QTest::mouseClick(d->btnVincular, Qt::LeftButton);
        QTRY_COMPARE(s.pedidos(375).size(), 2);
        QCOMPARE(enviados(1), todos);
        QTRY_VERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("loginsPerfilIp")));
    }

    // A login deleted in "Logins" while the IP tab shows a profile's logins: accepted, its
    // row goes and "Atualizar Logins Permitidos" does not name it.
    void loginExcluidoComPerfilAberto()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        s.criarConfig();
        QVERIFY(s.abrirConfig());
        frmConfig* d = s.config.get();
        QVERIFY(s.escolherPerfil(QStringLiteral("Escritório")));
        QTRY_VERIFY(d->getTblLogins()->rowCount() >= 3);
        d->getTblLogins()->selectAll();
        QVERIFY(s.abrirLogins());
        QVERIFY(s.escolherLogin(3));
        s.caixas.responder(QStringLiteral("&Sim"));
        s.logins->btnExcluir->click();
        QTRY_COMPARE(s.pedidos(61).size(), 1);
        QTRY_VERIFY(!s.gravacoes()->pendenteTipo(QStringLiteral("login")));
        for (int r = 0; r < d->getTblLogins()->rowCount(); ++r)
            QVERIFY(d->getTblLogins()->item(r, 0)->text() != QStringLiteral("3"));
        QTest::mouseClick(d->btnVincular, Qt::LeftButton);
        QTRY_COMPARE(s.pedidos(375).size(), 1);
        QList<quint32> enviados;
        for (const testservice::Bloco& b : s.pedidos(375).first().bloco.lerArray(1).elementos)
            enviados << b.lerU32(0);
        QVERIFY(!enviados.isEmpty());
        QVERIFY(!enviados.contains(3));
    }
};

QTEST_MAIN(tst_gravacoesadmin)
#include "tst_gravacoesadmin.moc"
