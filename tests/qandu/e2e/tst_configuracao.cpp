// The configuration dialog of a logged-in main window against the test service, offscreen:
// opening asks for the profiles and the command expiry and shows on the dialog's own
// answer; OK sends the expiry, the special mask and the user configuration; the IP tab
// creates, links and deletes profiles; the settings hold what the dialog stored.
#include <QSignalSpy>
#include <QtTest>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QGraphicsScene>
#include <QTimer>

#include <memory>

#include "admin/frmconfig.h"
#include "state/cliconf.h"
#include "core/regiaoidioma.h"
#include "link/comandos.h"
#include "link/tcpclient.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "map/graphicsitens.h"
#include "map/smapa.h"
#include "mapa.h"
#include "modalboxes.h"
#include "saida.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

using testservice::Quadro;
using testservice::ServicoTeste;

namespace {

const QString SENHA = QStringLiteral("s3gr3d0-login");
const QString SENHA_PROXY = QStringLiteral("pr0xy-s3nh@");

void configurar(quint16 porta, const QString& login, const QString& usuario)
{
    QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    s.clear();
    s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
    s.setValue(QStringLiteral("janConfig/porta"), porta);
    s.setValue(QStringLiteral("janLogin/login"), login);
    s.setValue(QStringLiteral("janLogin/usuario"), usuario);
}

// The dialog's requests and answers, as the main window's wiring gives them.
void ligar(frmMain* w)
{
    frmConfig* d = w->getJanelaConfig();
    tcpClient* t = w->getTcpPrincipal();
    comandos* c = w->getComandos();
    const auto u = Qt::UniqueConnection;
    QObject::connect(d, &frmConfig::getConfTempoExp, t, &tcpClient::getConfTempoExp, u);
    QObject::connect(d, &frmConfig::setConfTempoExp, t, &tcpClient::setConfTempoExp, u);
    QObject::connect(d, &frmConfig::setPermissaoEspecial, t, &tcpClient::setPermissaoEspecial, u);
    QObject::connect(d, &frmConfig::enviarRastreabilidade, t, &tcpClient::enviarRastreabilidade, u);
    QObject::connect(d, &frmConfig::getPerfilRestricao, t, &tcpClient::getPerfilRestricao, u);
    QObject::connect(d, &frmConfig::getIpsRestricao, t, &tcpClient::getIpsRestricao, u);
    QObject::connect(d, &frmConfig::getLoginsRestricao, t, &tcpClient::getLoginsRestricao, u);
    QObject::connect(d, &frmConfig::insertUpdatePerfilRestracaoIP, t, &tcpClient::insertUpdatePerfilRestracaoIP, u);
    QObject::connect(d, &frmConfig::setLoginsRestricao, t, &tcpClient::setLoginsRestricao, u);
    QObject::connect(d, &frmConfig::removePerfilRestricao, t, &tcpClient::removePerfilRestricao, u);
    QObject::connect(c, &comandos::getConfTempoExpOk, d, &frmConfig::getConfTempoExpOk, u);
    QObject::connect(c, &comandos::getPerfilRestricaoOk, d, &frmConfig::getPerfilRestricaoOk, u);
    QObject::connect(c, &comandos::getIpsRestricaoOk, d, &frmConfig::getIpsRestricaoOk, u);
    QObject::connect(c, &comandos::getLoginsRestricaoOk, d, &frmConfig::getLoginsRestricaoOk, u);
    QObject::connect(c, &comandos::comandoRecusado, w, &frmMain::comandoRecusado, u);
}

// A logged-in main window: the login dialog is filled with the password and confirmed.
struct Sessao
{
    Sessao(const QString& login, const QString& usuario = QStringLiteral("Operador"))
    {
        servico.setVeiculos(3);
        servico.setSemente(5);
        servico.setLogin(login);
        servico.setSenha(SENHA);
        servico.setAdministrador(QStringLiteral("adm"));
        servico.setTempoExpiracao(60, 1440, 1);
        servico.iniciar();
        configurar(servico.porta(), login, usuario);
        caixas.aoAbrir([](QDialog* d) {
            auto* janela = qobject_cast<frmLogin*>(d);
            QVERIFY(janela);
            QTest::keyClicks(janela->getCampoSenha(), SENHA);
            QTimer::singleShot(0, janela, [janela] { QTest::keyClick(janela->getCampoSenha(), Qt::Key_Return); });
        });
        w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        ligar(w.get());
        dialogo = w->getJanelaConfig();
    }

    bool logado()
    {
        QElapsedTimer t;
        t.start();
        while (w->getEstadoLogin() != frmMain::Logado && t.elapsed() < 60000)
            QTest::qWait(20);
        // The requests that end the login, the main window's expiry among them, are in
        // before anything else is asked.
        return w->getEstadoLogin() == frmMain::Logado && servico.esperarQuadro('C', 125, 10000)
               && servico.esperarQuadro('C', 207, 10000);
    }

    QList<int> codigos() const
    {
        // Requests of the principal connection: the dock map's image goes on a report one.
        QList<int> l;
        for (const Quadro& q : servico.quadros('C'))
            if (q.tipoConexao == testservice::TipoConexao::Principal)
                l << q.codigo;
        return l;
    }

    Quadro ultimo(int codigo) const
    {
        const QList<Quadro> l = servico.quadros('C', codigo);
        return l.isEmpty() ? Quadro() : l.last();
    }

    ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmConfig* dialogo = nullptr;
};

QByteArray quadro(const char* hexAntes, quint16 ticket, const QByteArray& resto)
{
    QByteArray b = QByteArray::fromHex(hexAntes);
    b.append(char(ticket & 0xFF)).append(char(ticket >> 8));
    return b + resto;
}

int indiceDe(const QComboBox* c, const QString& texto)
{
    return c->findText(texto, Qt::MatchExactly);
}

} // namespace

class tst_configuracao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QString());
    }

    // Opening sends 372, 372, 125; the dialog's own answer opens it, the main window's
    // does not; OK sends 126, 259 (bits 0 to 3 from the boxes, 4 to 63 kept) and 423.
    void abrirEConfirmarComoAdministrador()
    {
        Sessao s(QStringLiteral("adm"));
        QVERIFY(s.logado());
        QVERIFY(!s.dialogo->isVisible());

        s.servico.limparQuadros();
        QCOMPARE(s.dialogo->exec(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(s.dialogo->isVisible(), 10000);
        QCOMPARE(s.codigos(), (QList<int>{372, 372, 125}));
        QCOMPARE(s.dialogo->cmbTempoExpGprs->currentText(), QStringLiteral("1 hora"));
        QCOMPARE(s.dialogo->cmbTempoExpSatelital->currentText(), QStringLiteral("24 horas"));
        QVERIFY(s.dialogo->chkTempoExpGerarPopUp->isChecked());
        QVERIFY(s.dialogo->tbwConfiguracao->isTabEnabled(s.dialogo->tbwConfiguracao->indexOf(s.dialogo->tabRestringirIP)));
        QTRY_COMPARE(s.dialogo->cbPerfil->count(), 3);

        // The service's mask has every bit: two boxes are cleared.
        QVERIFY(s.dialogo->chkAnalisarAlertaItemAcao->isChecked());
        s.dialogo->chkAnalisarAlertaItemAcao->setChecked(false);
        s.dialogo->chkAnalisarAcaoItemAcao->setChecked(false);
        s.servico.limparQuadros();
        s.caixas.limpar();
        QTest::mouseClick(s.dialogo->btnOk, Qt::LeftButton);
        QVERIFY(!s.dialogo->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(s.codigos(), (QList<int>{126, 259, 423}), 10000);
        const Quadro q126 = s.ultimo(126);
        QCOMPARE(q126.bruto,
                 quadro("437E00", q126.ticket, QByteArray::fromHex("03" "0004003C000000" "010400A0050000" "02010001")));
        QCOMPARE(s.ultimo(259).bloco.lerU64(0), ~quint64(0) & ~quint64(0xA));
        // Taken by the cache with the service's acceptance.
        QTRY_COMPARE(s.conf.permissaoEspecial, ~quint64(0) & ~quint64(0xA));
        QVERIFY2(s.caixas.quantidade() == 0, qPrintable(s.caixas.ultima().titulo + ": " + s.caixas.ultima().texto));
    }

    // An e-mail login gets the usage record first, and no mask since it is not the
    // administrator; the refused profile list is shown and the rest goes on.
    void loginPorEmail()
    {
        Sessao s(QStringLiteral("operador"), QStringLiteral("op@exemplo.com"));
        QVERIFY(s.logado());
        QVERIFY(s.conf.isLoginEmail());
        s.dialogo->exec();
        QTRY_VERIFY_WITH_TIMEOUT(s.dialogo->isVisible(), 10000);
        QVERIFY(!s.dialogo->tbwConfiguracao->isTabEnabled(s.dialogo->tbwConfiguracao->indexOf(s.dialogo->tabRestringirIP)));
        // The service refuses the profiles to anyone but the administrator; the refusal is shown.
        const auto recusas = [&s] {
            int n = 0;
            for (const ModalBoxes::Caixa& c : s.caixas.caixas())
                n += c.titulo == QStringLiteral("Comando recusado")
                     && c.texto == QStringLiteral("Operação permitida somente ao administrador.");
            return n;
        };
        QTRY_COMPARE(recusas(), 2);
        s.servico.limparQuadros();
        QTest::mouseClick(s.dialogo->btnOk, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.codigos(), (QList<int>{449, 126, 423}), 10000);
        const Quadro q449 = s.ultimo(449);
        QCOMPARE(q449.bruto, quadro("43C101", q449.ticket,
                                    QByteArray::fromHex("02" "0004006500000001" "0A00") + QByteArray("CONFIGURAR")));
    }

    // Logged out, OK sends nothing.
    void semSessaoNadaSai()
    {
        ServicoTeste servico;
        servico.setLogin(QStringLiteral("adm"));
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        configurar(servico.porta(), QStringLiteral("adm"), QStringLiteral("Operador"));
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) { d->reject(); });   // the login dialog
        cliConf conf;
        auto w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        ligar(w.get());
        QSignalSpy proxy(w->getJanelaConfig(), &frmConfig::signalProxyAlterado);
        caixas.aoAbrir([](QDialog* d) {
            auto* dlg = qobject_cast<frmConfig*>(d);
            QVERIFY(dlg);
            dlg->ledtProxySenha->setText(QStringLiteral("outra"));
            QTimer::singleShot(0, dlg, [dlg] { QTest::mouseClick(dlg->btnOk, Qt::LeftButton); });
        });
        QSignalSpy aceito(w->getJanelaConfig(), &QDialog::accepted);
        QCOMPARE(w->getJanelaConfig()->exec(), int(QDialog::Accepted));
        QCOMPARE(aceito.size(), 1);
        QCOMPARE(proxy.size(), 0);
        QCOMPARE(conf.getProxySenha(), QStringLiteral("outra"));
        // No session: no connection was even opened.
        QVERIFY(servico.conexoes().isEmpty());
        QVERIFY(servico.quadros('C').isEmpty());
    }

    // The IP tab end to end: a new profile is sent and the list reloaded; a profile's
    // logins are linked; a profile is deleted; a refusal is shown and the next answer read.
    void perfisIp()
    {
        Sessao s(QStringLiteral("adm"));
        QVERIFY(s.logado());
        frmConfig* d = s.dialogo;
        d->exec();
        QTRY_VERIFY_WITH_TIMEOUT(d->isVisible(), 10000);
        QTRY_COMPARE(d->cbPerfil->count(), 3);

        QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
        QCOMPARE(d->getModoPerfil(), 1u);
        d->lineEditNomePerfil->setText(QStringLiteral("Matriz"));
        auto* linha = qobject_cast<FrameIpRestricao*>(d->getLayoutIps()->itemAt(0)->widget());
        QVERIFY(linha);
        linha->ledtIp->setText(QStringLiteral("10.1.1.1"));
        s.servico.limparQuadros();
        QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.codigos(), (QList<int>{374, 372}), 10000);
        const Quadro q374 = s.ultimo(374);
        QCOMPARE(q374.bruto,
                 quadro("437601", q374.ticket,
                        QByteArray::fromHex("03" "000400" "00000000" "010600") + QByteArray("Matriz")
                            + QByteArray::fromHex("021200" "010002000100" "01000800") + QByteArray("10.1.1.1")));
        QTRY_COMPARE(d->cbPerfil->count(), 4);
        QCOMPARE(d->getModoPerfil(), 0u);

        // Linking: the linked logins come selected; one more is selected and sent.
        const int matriz = indiceDe(d->cbPerfil, QStringLiteral("Matriz"));
        QVERIFY(matriz > 0);
        d->cbPerfil->setCurrentIndex(indiceDe(d->cbPerfil, QStringLiteral("Escritório")));
        s.servico.limparQuadros();
        d->on_cbPerfil_activated(d->cbPerfil->currentIndex());
        QCOMPARE(d->getModoPerfil(), 4u);
        QTRY_COMPARE_WITH_TIMEOUT(s.codigos(), (QList<int>{373, 371}), 10000);
        QTRY_VERIFY(d->getTblLogins()->rowCount() > 2);
        QTRY_COMPARE(d->getLayoutIps()->count(), 2);
        QCOMPARE(d->getTblLogins()->selectionModel()->selectedRows().size(), 2);
        d->getTblLogins()->selectionModel()->select(d->getTblLogins()->model()->index(2, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        s.servico.limparQuadros();
        QTest::mouseClick(d->btnVincular, Qt::LeftButton);
        QVERIFY(s.servico.esperarQuadro('C', 375, 10000));
        const Quadro q375 = s.ultimo(375);
        QCOMPARE(q375.bloco.lerArray(1).elementos.size(), 3);

        // Deleting, confirmed with "&Sim".
        s.caixas.responder(QStringLiteral("&Sim"));
        s.servico.limparQuadros();
        QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.codigos(), (QList<int>{376, 372}), 10000);
        QTRY_COMPARE(d->cbPerfil->count(), 3);
        QCOMPARE(indiceDe(d->cbPerfil, QStringLiteral("Escritório")), -1);

        // A refused save is shown; the reload after it is still read.
        s.servico.enfileirarResposta(374, testservice::Resposta::nack(QStringLiteral("Perfil recusado.")));
        QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
        d->lineEditNomePerfil->setText(QStringLiteral("Filial"));
        qobject_cast<FrameIpRestricao*>(d->getLayoutIps()->itemAt(0)->widget())->ledtIp->setText(QStringLiteral("1.0.0.1"));
        s.caixas.limpar();
        QTest::mouseClick(d->pushButtonA, Qt::LeftButton);
        QVERIFY(s.caixas.esperar(1, 10000));
        QCOMPARE(s.caixas.ultima().titulo, QStringLiteral("Comando recusado"));
        QCOMPARE(s.caixas.ultima().texto, QStringLiteral("Perfil recusado."));
        // The save renamed the first entry; the reload gives it back.
        QTRY_COMPARE(d->cbPerfil->itemText(0), QStringLiteral("Selecione..."));
        QCOMPARE(d->cbPerfil->count(), 3);
    }

    // After OK and a clean exit the settings hold the dialog's keys and the proxy password
    // only in protected form.
    // The private map server stored, Ok in the login box's "Configurar" before any login,
    // then a login whose class allows it: the dock map asks the private server, and the
    // settings still hold it after the exit.
    void fonteDoMapaAntesDoLogin()
    {
        testservice::ServidorMapaHttp mapas;
        QVERIFY(mapas.iniciar());
        {
            ServicoTeste servico;
            servico.setVeiculos(3);
            servico.setLogin(QStringLiteral("mapas"));
            servico.setSenha(SENHA);
            servico.setClasses(0, 1);
            QVERIFY(servico.iniciar());
            configurar(servico.porta(), QStringLiteral("mapas"), QStringLiteral("Operador"));
            {
                QSettings st(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
                st.setValue(QStringLiteral("janConfig/tipoServidorMapa"), 1);
                st.setValue(QStringLiteral("janConfig/mapaMapServerEnd"),
                            QStringLiteral("127.0.0.1:%1").arg(mapas.porta()));
            }
            ModalBoxes caixas;
            int configurados = 0;
            caixas.aoAbrir([](QDialog* d) {
                auto* janela = qobject_cast<frmLogin*>(d);
                QVERIFY(janela);
                QTest::keyClicks(janela->getCampoSenha(), SENHA);
                QTimer::singleShot(0, janela, [janela] {
                    janela->getBotaoConfigurar()->click();
                    QTest::keyClick(janela->getCampoSenha(), Qt::Key_Return);
                });
            });
            caixas.aoAbrir([&](QDialog* d) {
                auto* config = qobject_cast<frmConfig*>(d);
                QVERIFY(config);
                ++configurados;
                // The dialog shows the build's service, where no test service listens.
                config->spnbPorta->setValue(servico.porta());
                config->btnOk->click();
            });
            cliConf conf;
            frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
            QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
            QCOMPARE(configurados, 1);
            QCOMPARE(conf.getTipoServidorMapa(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(!w.getMapa()->getCena()->backgroundBrush().texture().isNull(), 20000);
            QVERIFY(!mapas.pedidos().isEmpty());
            QVERIFY(mapas.pedidos().first().startsWith(QStringLiteral("/MapServer/xservmapa1?")));
            QVERIFY(servico.quadros('C', 386).isEmpty());
            sairDaJanela(&w, caixas);
        }
        QSettings st(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(st.value(QStringLiteral("janConfig/tipoServidorMapa")).toInt(), 1);
    }

    void configuracoesGravadas()
    {
        {
            Sessao s(QStringLiteral("adm"));
            QVERIFY(s.logado());
            frmConfig* d = s.dialogo;
            d->exec();
            QTRY_VERIFY_WITH_TIMEOUT(d->isVisible(), 10000);
            d->chkUsarProxy->setChecked(true);
            d->ledtProxyHost->setText(QStringLiteral("127.0.0.1"));
            d->spnbProxyPorta->setValue(3128);
            d->ledtProxyUsuario->setText(QStringLiteral("usuario"));
            d->ledtProxySenha->setText(SENHA_PROXY);
            d->chkResetarConfiguracoes->setChecked(true);
            QSignalSpy proxy(d, &frmConfig::signalProxyAlterado);
            s.caixas.responder(QStringLiteral("&Não"));
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
            QCOMPARE(proxy.size(), 1);
            // The question of the main window, answered "&Não".
            QCOMPARE(s.caixas.ultima().titulo, s.w->windowTitle());
            QVERIFY(s.caixas.ultima().texto.contains(QStringLiteral("Deseja fazer logoff agora?")));
            QCOMPARE(s.w->getEstadoLogin(), int(frmMain::Logado));
            sairDaJanela(s.w.get(), s.caixas);
        }
        QSettings st(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QVERIFY(st.value(QStringLiteral("config/resetar")).toBool());
        st.beginGroup(QStringLiteral("janConfig"));
        for (const char* chave :
             {"size", "pos", "servidor", "porta", "estiloString", "corOcorrencia", "corSemSinal", "tempoAnaliseSemSinal",
              "somAlerta", "somPanico", "somTextoLivre", "somMacro", "somAlertaHabilitado", "somPanicoHabilitado",
              "somTextoLivreHabilitado", "somMacroHabilitado", "ajustarColunas", "ajustarLinhas", "enviarLogConexao",
              "keepAlive", "tipoServidorMapa", "tipoPortaGoogle", "mapaMapServerEnd", "mapaGeoportalEnd",
              "tempoUpdateGoogle", "vlrPortaPadraoGoogle", "numOcorrencias", "horasOcorrencias",
              "ordemBuscaOcorrencia", "lookAndFeel", "notificaLf"})
            QVERIFY2(st.contains(QLatin1String(chave)), chave);
        // The dialog put the build's port back.
        QCOMPARE(st.value(QStringLiteral("porta")).toString(), QString::number(QANDU_TESTE_PORTA_PADRAO));
        st.endGroup();
        QCOMPARE(st.value(QStringLiteral("janProxy/host")).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(st.value(QStringLiteral("janProxy/porta")).toInt(), 3128);
        const QString senhaEnc = st.value(QStringLiteral("janProxy/senhaEnc")).toString();
        QVERIFY(!senhaEnc.isEmpty());
        QVERIFY(!senhaEnc.contains(SENHA_PROXY));
        QVERIFY(senhaEnc != QString::fromLatin1(SENHA_PROXY.toUtf8().toBase64()));
        QVERIFY(!QByteArray::fromBase64(senhaEnc.toLatin1()).contains(SENHA_PROXY.toUtf8()));
    }
};

QTEST_MAIN(tst_configuracao)
#include "tst_configuracao.moc"
