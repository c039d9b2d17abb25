// The configuration dialog on its own and in the main window: the form, the checks at OK,
// the proxy change, what Cancel gives back, the tabs of configuration mode, the zones and
// languages, the command expiry, the analysis rights, the brand looks and the IP rows.
#include <QSignalSpy>
#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTimeZone>

#include <memory>

#include "../mainwindow/janela_apoio.h"
#include "admin/frmconfig.h"
#include "state/cliconf.h"
#include "core/regiaoidioma.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

const QString VERSAO = QStringLiteral("4.31.1");

// A dialog without main window, on a client state with its cache.
struct Dialogo
{
    Dialogo()
    {
        conf.iniciarBd();
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        conf.setNomeLoginAdministrador(QStringLiteral("adm"));
        conf.setNumOcorrencias(10);
        conf.setHorasOcorrencias(6);
        d.reset(new frmConfig(nullptr, &conf, nullptr, nullptr, VERSAO));
    }
    // Logged in as this login: exec sends its requests and returns.
    void logar(const QString& login)
    {
        conf.setLogin(login);
        d->logon();
        d->exec();
    }
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmConfig> d;
};

// Message boxes only: a dialog handed to a handler is listed too.
int mensagens(const ModalBoxes& m)
{
    int n = 0;
    for (const ModalBoxes::Caixa& c : m.caixas())
        n += c.classe == QLatin1String("QMessageBox") ? 1 : 0;
    return n;
}

QStringList linhas(const QString& texto)
{
    return texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class tst_frmconfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<QList<QString>>("QList<QString>");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
    }

    void init() { RegiaoIdioma::instance()->setTimeZone(QString()); }
    // A look renames the application.
    void cleanup() { QApplication::setApplicationName(QStringLiteral("tst_frmconfig")); }

    // The form as built: tabs, current tab, initial values and ranges.
    void formulario()
    {
        QDialog dlg;
        Ui::dlgConfig ui;
        ui.setupUi(&dlg);
        QStringList abas;
        for (int i = 0; i < ui.tbwConfiguracao->count(); ++i)
            abas << ui.tbwConfiguracao->tabText(i);
        QCOMPARE(abas, (QStringList{"Geral", "Ocorrência", "Mapas", "Comandos", "Google Earth",
                                    "Controle de Acesso por IP", "Região e Idioma", "Proxy"}));
        QCOMPARE(ui.tbwConfiguracao->currentIndex(), 1);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Configurar"));
        QVERIFY(ui.radioBtDecrescente->isChecked());
        QVERIFY(!ui.radioBtCrescente->isChecked());
        QCOMPARE(ui.textMaxNumOcorrencias->value(), 10);
        QCOMPARE(ui.textMaxHorasOcorrencias->value(), 6);
        QCOMPARE(ui.textMaxHorasOcorrencias->minimum(), 3);
        QCOMPARE(ui.textMaxHorasOcorrencias->maximum(), 48);
        QCOMPARE(ui.spnbPorta->maximum(), 99999);
        QCOMPARE(ui.spnbPortaPadrao->maximum(), 99999);
        QCOMPARE(ui.spnbProxyPorta->minimum(), 1);
        QCOMPARE(ui.spnbProxyPorta->maximum(), 65535);
        QCOMPARE(ui.spbTempoAnaliseSemSinal->maximum(), 600);
        QCOMPARE(ui.ledtProxySenha->echoMode(), QLineEdit::Password);
        QCOMPARE(ui.tmedtTempoUpdateGoogle->minimumTime(), QTime(0, 1));
        QCOMPARE(ui.ledtMapaMapServerEnd->inputMask(), QString());
        QVERIFY(!ui.chkKeepAlive->isEnabled());
        QVERIFY(!ui.cmbTz->isEnabled());
        QCOMPARE(ui.rbTzPadrao->text(), QStringLiteral("Usar o padrão: "));
        QCOMPARE(ui.rbIdiomaPadrao->text(), QStringLiteral("Usar o padrão:"));
        QCOMPARE(ui.buttonGroup->buttons().size(), 2);
        QCOMPARE(ui.btnOk->text(), QStringLiteral("&Ok"));

        Dialogo f;
        frmConfig* d = f.d.get();
        QCOMPARE(d->cmbTempoExpGprs->count(), 6);
        QCOMPARE(d->cmbEstilo->count(), QStyleFactory::keys().size());
        QVERIFY(d->grbMudancaLayout->isHidden());
        // Logged out: the service's tabs are off.
        for (QWidget* aba : {d->tabMapas, d->tabComandos, d->tabGoogle, d->tabRestringirIP})
            QVERIFY(!d->tbwConfiguracao->isTabEnabled(d->tbwConfiguracao->indexOf(aba)));
    }

    // Each failed check is one line of one box; nothing is stored.
    void validacao_data()
    {
        QTest::addColumn<int>("porta");
        QTest::addColumn<bool>("portaFixa");
        QTest::addColumn<int>("portaGoogle");
        QTest::addColumn<bool>("proxy");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QStringList>("erros");
        const QString invalida = QStringLiteral("Porta inválida!");
        const QString semGoogle = QStringLiteral("Número da porta padrão para Google Earth deve ser informada!");
        const QString mesma = QStringLiteral("Porta padrão para Google Earth não pode ser a mesma porta de conexão do sistema!");
        const QString semHost = QStringLiteral("Host do proxy é obrigatório!");
        QTest::newRow("tudo certo") << 8515 << false << 0 << false << QString() << QStringList();
        QTest::newRow("porta acima de 65535") << 70000 << false << 0 << false << QString() << QStringList{invalida};
        QTest::newRow("porta fixa zero") << 8515 << true << 0 << false << QString() << QStringList{semGoogle};
        QTest::newRow("mesma porta, modo automatico") << 8515 << false << 8515 << false << QString() << QStringList{mesma};
        QTest::newRow("proxy sem host") << 8515 << false << 0 << true << QStringLiteral("   ") << QStringList{semHost};
        QTest::newRow("duas falhas") << 8515 << true << 0 << true << QString() << QStringList{semGoogle, semHost};
        QTest::newRow("proxy com host") << 8515 << false << 0 << true << QStringLiteral("proxy.local") << QStringList();
    }

    void validacao()
    {
        QFETCH(int, porta);
        QFETCH(bool, portaFixa);
        QFETCH(int, portaGoogle);
        QFETCH(bool, proxy);
        QFETCH(QString, host);
        QFETCH(QStringList, erros);
        Dialogo f;
        frmConfig* d = f.d.get();
        f.conf.setServidor(QStringLiteral("antes"));
        QSignalSpy aceito(d, &QDialog::accepted);
        QSignalSpy repintar(d, &frmConfig::repintarTabela);
        d->spnbPorta->setValue(porta);
        d->rbtnPortaPadrao->setChecked(portaFixa);
        d->rbtnPortaAutomatica->setChecked(!portaFixa);
        d->spnbPortaPadrao->setValue(portaGoogle);
        d->chkUsarProxy->setChecked(proxy);
        d->ledtProxyHost->setText(host);
        d->ledtServidor->setText(QStringLiteral("depois"));
        d->on_btnOk_clicked();
        if (erros.isEmpty()) {
            QCOMPARE(f.caixas.quantidade(), 0);
            QCOMPARE(aceito.size(), 1);
            QCOMPARE(f.conf.getServidor(), QStringLiteral("depois"));
            return;
        }
        QCOMPARE(f.caixas.quantidade(), 1);
        QCOMPARE(f.caixas.ultima().titulo, d->windowTitle());
        QCOMPARE(f.caixas.ultima().icone, QMessageBox::Critical);
        QCOMPARE(linhas(f.caixas.ultima().texto), erros);
        QCOMPARE(aceito.size(), 0);
        QCOMPARE(repintar.size(), 0);
        QCOMPARE(f.conf.getServidor(), QStringLiteral("antes"));
    }

    // A proxy change raises the signal only while logged in; nothing travels logged out.
    void proxyAlterado_data()
    {
        QTest::addColumn<bool>("logado");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("sinais");
        QTest::newRow("senha, logado") << true << "senha" << 1;
        QTest::newRow("senha, deslogado") << false << "senha" << 0;
        QTest::newRow("host, logado") << true << "host" << 1;
        QTest::newRow("nada, logado") << true << "" << 0;
    }

    void proxyAlterado()
    {
        QFETCH(bool, logado);
        QFETCH(QString, campo);
        QFETCH(int, sinais);
        Dialogo f;
        frmConfig* d = f.d.get();
        if (logado)
            f.logar(QStringLiteral("operador"));
        d->chkUsarProxy->setChecked(true);
        d->ledtProxyHost->setText(f.conf.getProxyHost());
        d->ledtProxySenha->setText(f.conf.getProxySenha());
        d->spnbProxyPorta->setValue(8080);
        f.conf.setProxyHabilitado(true);
        f.conf.setProxyHost(QStringLiteral("proxy.local"));
        f.conf.setProxyPorta(8080);
        d->ledtProxyHost->setText(QStringLiteral("proxy.local"));
        if (campo == QLatin1String("senha"))
            d->ledtProxySenha->setText(QStringLiteral("nova"));
        else if (campo == QLatin1String("host"))
            d->ledtProxyHost->setText(QStringLiteral("outro.local"));
        QSignalSpy proxy(d, &frmConfig::signalProxyAlterado);
        QSignalSpy pedidos(d, &frmConfig::setConfTempoExp);
        QSignalSpy usuario(d, &frmConfig::signalEnviarUserConfigs);
        d->on_btnOk_clicked();
        QCOMPARE(proxy.size(), sinais);
        QCOMPARE(pedidos.size(), logado ? 1 : 0);
        QCOMPARE(usuario.size(), logado ? 1 : 0);
    }

    // Cancel gives back colours, order, limit, hours and look; OK keeps them.
    void cancelarDevolve_data()
    {
        QTest::addColumn<bool>("confirmar");
        QTest::newRow("cancelar") << false;
        QTest::newRow("ok") << true;
    }

    void cancelarDevolve()
    {
        QFETCH(bool, confirmar);
        Dialogo f;
        frmConfig* d = f.d.get();
        f.conf.setOrdemFiltro(0);
        f.conf.setLookAndFeel(1);
        f.conf.setCorOcorrencia(111);
        f.logar(QStringLiteral("operador"));
        d->radioBtCrescente->click();
        d->textMaxNumOcorrencias->setValue(25);
        d->textMaxHorasOcorrencias->setValue(12);
        d->rbBrakenvale->click();
        d->setCorOcorrencia(222);
        d->chkResetarConfiguracoes->setChecked(true);
        // Stored at once, as the operator sees it.
        QCOMPARE(f.conf.getOrdemFiltro(), 1u);
        QCOMPARE(f.conf.getNumOcorrencias(), 25);
        QCOMPARE(f.conf.getLookAndFeel(), uint16_t(3));
        if (confirmar)
            d->on_btnOk_clicked();
        else
            d->on_btnCancelar_clicked();
        QCOMPARE(f.conf.getOrdemFiltro(), confirmar ? 1u : 0u);
        QCOMPARE(f.conf.getNumOcorrencias(), confirmar ? 25 : 10);
        QCOMPARE(f.conf.getHorasOcorrencias(), confirmar ? 12 : 6);
        QCOMPARE(f.conf.getLookAndFeel(), uint16_t(confirmar ? 3 : 1));
        QCOMPARE(d->getCorOcorrencia(), confirmar ? 222u : 111u);
        QCOMPARE(f.conf.getCorOcorrencia(), confirmar ? 222u : 111u);
        QCOMPARE(d->getResetar(), confirmar);
    }

    // The dialog shows the host and port this build was given (make test: a loopback port,
    // not the shipped ones), whatever the settings held; the client state and the settings
    // written at exit change only at OK, which stores what the dialog shows.
    void servidorSoNoOk_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<int>("porta");
        QTest::newRow("cancelar") << "cancelar" << "127.0.0.1" << 40123;
        QTest::newRow("fechar") << "fechar" << "127.0.0.1" << 40123;
        QTest::newRow("ok como mostrado") << "ok" << QANDU_TESTE_SERVIDOR_PADRAO << QANDU_TESTE_PORTA_PADRAO;
        QTest::newRow("ok com novos valores") << "ok novos" << "servico.exemplo" << 9443;
    }

    void servidorSoNoOk()
    {
        QFETCH(QString, saida);
        QFETCH(QString, servidor);
        QFETCH(int, porta);
        {
            QSettings antes(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            antes.setValue(QStringLiteral("config/resetar"), false);
            antes.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
            antes.setValue(QStringLiteral("janConfig/porta"), 40123);
        }
        Janela j;
        QCOMPARE(j.conf.getServidor(), QStringLiteral("127.0.0.1"));
        QCOMPARE(int(j.conf.getPorta()), 40123);
        frmConfig* d = j.w->getJanelaConfig();
        QString mostrado;
        int portaMostrada = 0;
        j.caixas.aoAbrir([&](QDialog* aberto) {
            QCOMPARE(aberto, static_cast<QDialog*>(d));
            mostrado = d->ledtServidor->text();
            portaMostrada = d->spnbPorta->value();
            if (saida == QLatin1String("cancelar")) {
                d->btnCancelar->click();
            } else if (saida == QLatin1String("fechar")) {
                d->reject();
            } else if (saida == QLatin1String("ok")) {
                d->btnOk->click();
            } else {
                d->ledtServidor->setText(QStringLiteral("servico.exemplo"));
                d->spnbPorta->setValue(9443);
                d->btnOk->click();
            }
        });
        d->exec();
        QCOMPARE(j.caixas.pendentes(), 0);
        QCOMPARE(mostrado, QStringLiteral(QANDU_TESTE_SERVIDOR_PADRAO));
        QCOMPARE(portaMostrada, QANDU_TESTE_PORTA_PADRAO);
        QCOMPARE(j.conf.getServidor(), servidor);
        QCOMPARE(int(j.conf.getPorta()), porta);
        j.w->slotWriteSettings();
        QSettings depois(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(depois.value(QStringLiteral("janConfig/servidor")).toString(), servidor);
        QCOMPARE(depois.value(QStringLiteral("janConfig/porta")).toInt(), porta);
    }

    // OK leaves the map server's address as stored when the operator did not touch it,
    // whatever it holds: a port, a host name, nothing, or what an older mask left.
    void mapServerIntocado_data()
    {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<int>("tipo");
        QTest::newRow("ip e porta") << "127.0.0.1:42677" << 1;
        QTest::newRow("outro ip e porta") << "10.1.2.3:9090" << 1;
        QTest::newRow("nome de host") << "mapas.exemplo.com.br" << 1;
        QTest::newRow("vazio") << "" << 0;
        QTest::newRow("vazio, mapserver escolhido") << "" << 1;
        QTest::newRow("ja estragado") << "127.0.0.142" << 1;
        QTest::newRow("so pontos") << "..." << 0;
    }

    void mapServerIntocado()
    {
        QFETCH(QString, endereco);
        QFETCH(int, tipo);
        Dialogo f;
        frmConfig* d = f.d.get();
        f.conf.setMapaMapServerEnd(endereco);
        f.conf.setTipoServidorMapa(tipo);
        QString mostrado;
        f.caixas.aoAbrir([&](QDialog*) {
            mostrado = d->ledtMapaMapServerEnd->text();
            d->btnOk->click();
        });
        QCOMPARE(d->exec(), int(QDialog::Accepted));
        QCOMPARE(mensagens(f.caixas), 0);
        QCOMPARE(mostrado, endereco);
        QCOMPARE(f.conf.getMapaMapServerEnd(), endereco);
        QCOMPARE(f.conf.getTipoServidorMapa(), tipo);
        // And again, logged in.
        f.logar(QStringLiteral("operador"));
        d->btnOk->click();
        QCOMPARE(mensagens(f.caixas), 0);
        QCOMPARE(f.conf.getMapaMapServerEnd(), endereco);
    }

    // The stored map source stays while the operator picks no other: one no button names,
    // and the private server after a logoff checked the service's button (the tab is off
    // then, so nothing else can be picked).
    void fonteMapaIntocada_data()
    {
        QTest::addColumn<int>("guardada");
        QTest::addColumn<bool>("logoff");
        QTest::addColumn<QString>("escolhida"); // button clicked; empty: none
        QTest::addColumn<int>("final");
        QTest::newRow("desconhecida") << 3 << false << QString() << 3;
        QTest::newRow("desconhecida, mapserver escolhido") << 3 << false << "rbtnMapaMapServer" << 1;
        QTest::newRow("mapserver depois do logoff") << 1 << true << QString() << 1;
        QTest::newRow("servico escolhido") << 1 << false << "rbtnMapaQandu" << 0;
    }

    void fonteMapaIntocada()
    {
        QFETCH(int, guardada);
        QFETCH(bool, logoff);
        QFETCH(QString, escolhida);
        QFETCH(int, final);
        Dialogo f;
        frmConfig* d = f.d.get();
        f.conf.setMapaMapServerEnd(QStringLiteral("10.1.2.3"));
        f.conf.setTipoServidorMapa(guardada);
        f.logar(QStringLiteral("operador"));
        if (logoff)
            d->logoff();
        d->show();
        if (!escolhida.isEmpty())
            d->findChild<QAbstractButton*>(escolhida)->click();
        d->btnOk->click();
        QCOMPARE(mensagens(f.caixas), 0);
        QCOMPARE(f.conf.getTipoServidorMapa(), final);
    }

    // What the operator types is stored as typed (an IPv4 address or a host name, with an
    // optional port); anything else is refused with a box and nothing is stored.
    void mapServerEditado_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("mapServer");   // still the chosen source at OK
        QTest::addColumn<QString>("guardado"); // null: refused
        QTest::newRow("ip com porta") << "10.1.2.3:9090" << true << "10.1.2.3:9090";
        QTest::newRow("ip sem porta") << "192.168.0.10" << true << "192.168.0.10";
        QTest::newRow("host com porta") << "mapas.exemplo.com.br:8081" << true << "mapas.exemplo.com.br:8081";
        QTest::newRow("localhost") << "localhost" << true << "localhost";
        QTest::newRow("porta 65535") << "10.0.0.1:65535" << true << "10.0.0.1:65535";
        QTest::newRow("espacos nas pontas") << " 10.0.0.5:80 " << true << "10.0.0.5:80";
        QTest::newRow("zeros a esquerda") << "192.168.001.010" << true << "192.168.001.010";
        QTest::newRow("zeros a esquerda com porta") << "010.000.000.001:8080" << true << "010.000.000.001:8080";
        QTest::newRow("grupos de um digito") << "1.2.3.4" << true << "1.2.3.4";
        QTest::newRow("apagado, outra fonte") << "" << false << "";
        const QString recusado;
        QTest::newRow("apagado, mapserver") << "" << true << recusado;
        QTest::newRow("octeto acima de 255") << "10.1.2.390" << true << recusado;
        QTest::newRow("zeros acima de 255") << "192.168.001.256" << true << recusado;
        QTest::newRow("grupo de quatro digitos") << "192.168.0001.10" << true << recusado;
        QTest::newRow("cinco grupos") << "10.1.2.3.4" << true << recusado;
        QTest::newRow("ip incompleto") << "10.1.2" << true << recusado;
        QTest::newRow("porta acima de 65535") << "10.1.2.3:99999" << true << recusado;
        QTest::newRow("porta zero") << "10.1.2.3:0" << true << recusado;
        QTest::newRow("porta vazia") << "10.1.2.3:" << true << recusado;
        QTest::newRow("porta com letras") << "10.1.2.3:80a" << true << recusado;
        QTest::newRow("esquema") << "http://10.1.2.3" << true << recusado;
        QTest::newRow("caminho") << "10.1.2.3/mapa" << true << recusado;
        QTest::newRow("espaco no meio") << "mapas exemplo" << true << recusado;
        QTest::newRow("hifen no fim do rotulo") << "mapas-.exemplo" << true << recusado;
        QTest::newRow("ipv6") << "::1" << true << recusado;
        QTest::newRow("lixo, outra fonte") << "#!?" << false << recusado;
    }

    void mapServerEditado()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, mapServer);
        QFETCH(QString, guardado);
        const QString antes = QStringLiteral("127.0.0.1:42677");
        Dialogo f;
        frmConfig* d = f.d.get();
        f.conf.setMapaMapServerEnd(antes);
        f.conf.setTipoServidorMapa(1);
        f.logar(QStringLiteral("operador"));
        d->show();
        d->tbwConfiguracao->setCurrentWidget(d->tabMapas);
        QVERIFY(d->ledtMapaMapServerEnd->isEnabled());
        d->ledtMapaMapServerEnd->selectAll();
        QTest::keyClick(d->ledtMapaMapServerEnd, Qt::Key_Delete);
        QTest::keyClicks(d->ledtMapaMapServerEnd, digitado);
        QCOMPARE(d->ledtMapaMapServerEnd->text(), digitado);
        if (!mapServer)
            d->rbtnMapaQandu->click();
        QSignalSpy aceito(d, &QDialog::accepted);
        d->btnOk->click();
        if (!guardado.isNull()) {
            QCOMPARE(mensagens(f.caixas), 0);
            QCOMPARE(aceito.size(), 1);
            QCOMPARE(f.conf.getMapaMapServerEnd(), guardado);
            return;
        }
        QCOMPARE(mensagens(f.caixas), 1);
        QCOMPARE(f.caixas.ultima().titulo, d->windowTitle());
        QCOMPARE(f.caixas.ultima().icone, QMessageBox::Critical);
        QCOMPARE(linhas(f.caixas.ultima().texto),
                 QStringList{QStringLiteral("Endereço do MapServer inválido! Informe um endereço IPv4 ou um nome de "
                                            "host, com a porta opcional (exemplo: 10.1.2.3:8080).")});
        QCOMPARE(aceito.size(), 0);
        QCOMPARE(f.conf.getMapaMapServerEnd(), antes);
        QCOMPARE(f.conf.getTipoServidorMapa(), 1);
    }

    // Through the main window, as at every start: the stored address survives an OK and the
    // settings written at exit.
    void mapServerNasConfiguracoes()
    {
        {
            QSettings antes(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            antes.setValue(QStringLiteral("config/resetar"), false);
            antes.setValue(QStringLiteral("janConfig/mapaMapServerEnd"), QStringLiteral("127.0.0.1:42677"));
            antes.setValue(QStringLiteral("janConfig/tipoServidorMapa"), 1);
        }
        Janela j;
        QCOMPARE(j.conf.getMapaMapServerEnd(), QStringLiteral("127.0.0.1:42677"));
        frmConfig* d = j.w->getJanelaConfig();
        j.caixas.aoAbrir([d](QDialog*) { d->btnOk->click(); });
        d->exec();
        QCOMPARE(j.caixas.pendentes(), 0);
        QCOMPARE(mensagens(j.caixas), 0);
        j.w->slotWriteSettings();
        QSettings depois(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(depois.value(QStringLiteral("janConfig/mapaMapServerEnd")).toString(),
                 QStringLiteral("127.0.0.1:42677"));
    }

    // Configuration mode takes "Comandos" and "Google Earth" out once; a normal login puts
    // them back at 3 and 4.
    void modoConfiguracao()
    {
        Dialogo f;
        frmConfig* d = f.d.get();
        f.conf.setLoginAdministrador(true);
        d->logon();
        d->logon();
        QCOMPARE(d->tbwConfiguracao->count(), 6);
        QCOMPARE(d->tbwConfiguracao->indexOf(d->tabComandos), -1);
        QVERIFY(d->grbConfiguracaoGrid->isHidden());
        d->logoff();
        f.conf.setLoginAdministrador(false);
        d->logon();
        QCOMPARE(d->tbwConfiguracao->count(), 8);
        QCOMPARE(d->tbwConfiguracao->indexOf(d->tabComandos), 3);
        QCOMPARE(d->tbwConfiguracao->indexOf(d->tabGoogle), 4);
        QCOMPARE(d->tbwConfiguracao->tabText(3), QStringLiteral("Comandos"));
        QCOMPARE(d->tbwConfiguracao->tabText(4), QStringLiteral("Google Earth"));
        QVERIFY(d->tbwConfiguracao->isTabEnabled(3));
        QVERIFY(!d->grbConfiguracaoGrid->isHidden());
    }

    // Zones by standard offset, equal offsets in the reverse of the cache's order.
    void fusosOrdenados()
    {
        Dialogo f;
        f.logar(QStringLiteral("operador"));
        const QList<QTimeZone> cache = f.conf.getListTimezone();
        QVERIFY(cache.size() > 10);
        const QDateTime agora = QDateTime::currentDateTimeUtc();
        QStandardItemModel* m = f.d->getTzModelo();
        QCOMPARE(m->columnCount(), 3);
        int anterior = std::numeric_limits<int>::min();
        QHash<QString, int> posicaoCache;
        for (int i = 0; i < cache.size(); ++i)
            posicaoCache.insert(QString::fromLatin1(cache.at(i).id()), i);
        int empates = 0;
        for (int r = 0; r < m->rowCount(); ++r) {
            const int offset = m->index(r, 0).data().toInt();
            const QString id = m->index(r, 1).data().toString();
            QCOMPARE(offset, QTimeZone(id.toLatin1()).standardTimeOffset(agora));
            QVERIFY(offset >= anterior);
            if (r > 0 && offset == anterior) {
                ++empates;
                QVERIFY2(posicaoCache.value(id) < posicaoCache.value(m->index(r - 1, 1).data().toString()),
                         qPrintable(id));
            }
            QVERIFY(m->index(r, 2).data().toString().startsWith(QLatin1Char('(')));
            anterior = offset;
        }
        QVERIFY(empates > 0);
        // The operator's zone is the current entry.
        QCOMPARE(m->index(f.d->cmbTz->currentIndex(), 1).data().toString(), QStringLiteral("America/Sao_Paulo"));
        QVERIFY(f.d->rbTzPadrao->isChecked());
        QVERIFY(!f.d->cmbTz->isEnabled());
    }

    // "Escolher um diferente:" with no row warns, and OK goes on.
    void fusoSemEscolha()
    {
        Dialogo f;
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("Europe/Lisbon"));
        f.logar(QStringLiteral("operador"));
        QVERIFY(f.d->rbTzDiferente->isChecked());
        QVERIFY(f.d->cmbTz->isEnabled());
        f.d->getTzLista()->selectionModel()->clear();
        QSignalSpy aceito(f.d.get(), &QDialog::accepted);
        QSignalSpy regiao(f.d.get(), &frmConfig::signalExibirEscolhaReiniciarQanduIdioma);
        f.d->on_btnOk_clicked();
        QCOMPARE(f.caixas.quantidade(), 1);
        QCOMPARE(f.caixas.ultima().titulo, QStringLiteral("Aviso"));
        QCOMPARE(f.caixas.ultima().texto, QStringLiteral("Nenhum fuso horário foi selecionado."));
        QCOMPARE(RegiaoIdioma::instance()->getTimeZone(), QStringLiteral("Europe/Lisbon"));
        QCOMPARE(aceito.size(), 1);
        QCOMPARE(regiao.size(), 1);
        QCOMPARE(regiao.first().first().value<char>(), 'c');

        // A chosen row becomes the zone; "Usar o padrão: " empties it.
        f.logar(QStringLiteral("operador"));
        f.d->on_rbTzDiferente_clicked();
        QCOMPARE(f.d->getTzLista()->selectionModel()->currentIndex().sibling(
                     f.d->getTzLista()->selectionModel()->currentIndex().row(), 1).data().toString(),
                 QStringLiteral("America/Sao_Paulo"));
        f.d->on_btnOk_clicked();
        QCOMPARE(RegiaoIdioma::instance()->getTimeZone(), QStringLiteral("America/Sao_Paulo"));
        f.logar(QStringLiteral("operador"));
        f.d->on_rbTzPadrao_clicked();
        f.d->on_btnOk_clicked();
        QCOMPARE(RegiaoIdioma::instance()->getTimeZone(), QString());
        QCOMPARE(RegiaoIdioma::instance()->getIdioma().getId(), uint16_t(1));
    }

    // The six entries, no entry for any other value, 2880 sent back for no entry; only the
    // dialog's own answer opens it.
    void expiracao_data()
    {
        QTest::addColumn<quint32>("gprs");
        QTest::addColumn<quint32>("satelital");
        QTest::addColumn<QString>("textoGprs");
        QTest::addColumn<quint32>("enviadoGprs");
        QTest::newRow("uma hora") << 60u << 1440u << "1 hora" << 60u;
        QTest::newRow("quinze minutos") << 15u << 30u << "15 minutos" << 15u;
        QTest::newRow("fora da tabela") << 2880u << 720u << "" << 2880u;
        // A time the list does not offer goes back as the service sent it.
        QTest::newRow("valor estranho") << 45u << 360u << "" << 45u;
        QTest::newRow("duas horas nos dois") << 120u << 120u << "" << 120u;
    }

    void expiracao()
    {
        QFETCH(quint32, gprs);
        QFETCH(quint32, satelital);
        QFETCH(QString, textoGprs);
        QFETCH(quint32, enviadoGprs);
        Dialogo f;
        QObject outro;
        const uint16_t alheio = f.conf.novoComando(125, QVariant(), &outro);
        const uint16_t proprio = f.conf.novoComando(125, QVariant(), f.d.get());
        f.logar(QStringLiteral("operador"));
        f.d->getConfTempoExpOk(alheio, gprs, satelital, 0);
        QCOMPARE(f.d->cmbTempoExpGprs->currentText(), textoGprs);
        QVERIFY(!f.d->chkTempoExpGerarPopUp->isChecked());
        QVERIFY(!f.d->isVisible());
        f.d->getConfTempoExpOk(proprio, gprs, satelital, 1);
        QVERIFY(f.d->isVisible());
        QVERIFY(f.conf.getGerarPopUp());
        QSignalSpy enviado(f.d.get(), &frmConfig::setConfTempoExp);
        f.d->on_btnOk_clicked();
        QCOMPARE(enviado.size(), 1);
        QCOMPARE(enviado.first().at(1).value<uint32_t>(), enviadoGprs);
        QCOMPARE(enviado.first().at(2).value<uint32_t>(), satelital);
        QCOMPARE(enviado.first().at(3).value<uint8_t>(), uint8_t(1));
    }

    // A language the list does not offer shows an empty box and is kept at OK; one it
    // offers is kept as chosen.
    void idiomaForaDaLista_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("fora da lista") << 9;
        QTest::newRow("padrao") << 1;
    }

    void idiomaForaDaLista()
    {
        QFETCH(int, idioma);
        RegiaoIdioma::instance()->setIdioma(Idioma(uint16_t(idioma), QStringLiteral("Idioma"), QStringLiteral("xx")));
        Dialogo f;
        f.logar(QStringLiteral("operador"));
        QCOMPARE(f.d->cmbIdioma->currentIndex(), idioma == 1 ? 0 : -1);
        QSignalSpy enviado(f.d.get(), &frmConfig::signalEnviarUserConfigs);
        f.d->on_btnOk_clicked();
        QCOMPARE(enviado.size(), 1);
        QCOMPARE(int(RegiaoIdioma::instance()->getIdioma().getId()), idioma);
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
    }

    // Analysis boxes and 259 for the administrator's name in any case; the IP tab for the
    // name exactly or in upper case; the name is the setting's.
    void administrador_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("analise");
        QTest::addColumn<bool>("abaIp");
        QTest::newRow("adm") << "adm" << "adm" << true << true;
        QTest::newRow("ADM") << "adm" << "ADM" << true << true;
        QTest::newRow("Adm") << "adm" << "Adm" << true << false;
        QTest::newRow("operador") << "adm" << "operador" << false << false;
        QTest::newRow("outro nome") << "chefe" << "CHEFE" << true << true;
        QTest::newRow("adm sem ser o nome") << "chefe" << "adm" << false << false;
    }

    void administrador()
    {
        QFETCH(QString, nome);
        QFETCH(QString, login);
        QFETCH(bool, analise);
        QFETCH(bool, abaIp);
        Dialogo f;
        f.conf.setNomeLoginAdministrador(nome);
        f.conf.setPermissaoEspecial(0xF0F5);   // bits 0 and 2 of the four, and higher ones
        f.logar(login);
        QCOMPARE(f.d->grbAnalisarAlerta->isEnabled(), analise);
        QCOMPARE(f.d->tbwConfiguracao->isTabEnabled(f.d->tbwConfiguracao->indexOf(f.d->tabRestringirIP)), abaIp);
        QVERIFY(f.d->chkAnalisarAlertaItemCondicao->isChecked());
        QVERIFY(!f.d->chkAnalisarAlertaItemAcao->isChecked());
        QVERIFY(f.d->chkAnalisarAcaoItemCondicao->isChecked());
        f.d->chkAnalisarAlertaItemCondicao->setChecked(false);
        f.d->chkAnalisarAcaoItemAcao->setChecked(true);
        QSignalSpy mascara(f.d.get(), &frmConfig::setPermissaoEspecial);
        f.d->on_btnOk_clicked();
        QCOMPARE(mascara.size(), analise ? 1 : 0);
        // Nothing answers here: the cache keeps the mask until the service accepts one.
        QCOMPARE(f.conf.permissaoEspecial, uint64_t(0xF0F5));
        if (analise)
            QCOMPARE(mascara.first().at(1).value<uint64_t>(), uint64_t(0xF0FC));
    }

    // Looks: application name, icon, title and action by context, build default and stored
    // look; the settings keep their file.
    void looks_data()
    {
        QTest::addColumn<int>("contexto");
        QTest::addColumn<int>("padrao");
        QTest::addColumn<int>("guardado");
        QTest::addColumn<QString>("aplicacao");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("grupo");
        const QString brakenvale = QStringLiteral("Brakenvale by Ferromade - 4.31.1");
        QTest::newRow("so brakenvale") << 3 << 1 << 1 << "brakenvale" << brakenvale << "&Notificações Brakenvale" << false;
        QTest::newRow("misto, guardado 3") << 4 << 1 << 3 << "brakenvale" << brakenvale << "&Notificações Brakenvale" << true;
        QTest::newRow("misto, guardado 1") << 4 << 1 << 1 << "qandu" << "Ferromade - 4.31.1" << "&Notificações Vorlak" << true;
        QTest::newRow("padrao 1") << 2 << 1 << 3 << "qandu" << "Ferromade - 4.31.1" << "&Notificações Vorlak" << false;
        QTest::newRow("padrao 2") << 0 << 2 << 1 << "corvessa" << "Rimbalore - 4.31.1" << "&Notificações Corvessa" << false;
    }

    void looks()
    {
        QFETCH(int, contexto);
        QFETCH(int, padrao);
        QFETCH(int, guardado);
        QFETCH(QString, aplicacao);
        QFETCH(QString, titulo);
        QFETCH(QString, acao);
        QFETCH(bool, grupo);
        const QString arquivo = QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu")).fileName();
        Janela j;
        frmConfig* d = j.w->getJanelaConfig();
        j.conf.setCompilacaoDefault(uint16_t(padrao));
        j.conf.setLookAndFeel(uint16_t(guardado));
        d->tratarLookAndFeel(uint16_t(contexto));
        QCOMPARE(QApplication::applicationName(), aplicacao);
        QCOMPARE(j.w->windowTitle(), titulo);
        QCOMPARE(j.w->getAcaoNotificacoes()->text(), acao);
        QVERIFY(!j.w->getAcaoNotificacoes()->icon().isNull());
        QCOMPARE(!d->grbMudancaLayout->isHidden(), grupo);
        if (contexto == 4) {
            QVERIFY(!d->rbVorlak->isHidden());
            QVERIFY(d->rbCorvessa->isHidden());
        }
        const QList<QRadioButton*> radios{d->rbVorlak, d->rbCorvessa, d->rbBrakenvale};
        QCOMPARE(radios.at(j.conf.getLookAndFeel() - 1)->isChecked(), true);
        j.w->slotWriteSettings();
        QSettings depois(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        QCOMPARE(depois.fileName(), arquivo);
        QCOMPARE(depois.value(QStringLiteral("janConfig/lookAndFeel")).toInt(), int(j.conf.getLookAndFeel()));
    }

    // Addresses: 1 to 255 first and last, 0 to 255 inside, no leading zeros.
    void enderecos_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("valido");
        QTest::newRow("10.0.0.0") << "10.0.0.0" << false;
        QTest::newRow("0.1.1.1") << "0.1.1.1" << false;
        QTest::newRow("1.0.0.1") << "1.0.0.1" << true;
        QTest::newRow("255.255.255.255") << "255.255.255.255" << true;
        QTest::newRow("256.1.1.1") << "256.1.1.1" << false;
        QTest::newRow("zero a esquerda") << "01.1.1.1" << false;
        QTest::newRow("incompleto") << "10.1.1" << false;
    }

    void enderecos()
    {
        QFETCH(QString, ip);
        QFETCH(bool, valido);
        Dialogo f;
        FrameIpRestricao* linha = f.d->adicionarIpRestricao();
        linha->ledtIp->setText(ip);
        QCOMPARE(linha->ipValido(), valido);
    }

    // The save of a profile checks the name and every address; "-" removes its row later
    // and never the last one; select-all toggles.
    void linhasEPerfil()
    {
        Dialogo f;
        f.logar(QStringLiteral("adm"));
        frmConfig* d = f.d.get();
        d->getPerfilRestricaoOk(0, {{"4", "Matriz"}});
        QTest::mouseClick(d->pushButtonA, Qt::LeftButton);   // "Novo"
        QCOMPARE(d->getModoPerfil(), 1u);
        QCOMPARE(d->getLayoutIps()->count(), 1);
        QSignalSpy salvar(d, &frmConfig::insertUpdatePerfilRestracaoIP);

        d->lineEditNomePerfil->setText(QStringLiteral("selecione..."));
        d->novoPerfil();
        QCOMPARE(f.caixas.ultima().texto, QStringLiteral("Já existe um perfil com o mesmo nome."));
        d->lineEditNomePerfil->setText(QStringLiteral("  "));
        d->novoPerfil();
        QCOMPARE(f.caixas.ultima().texto, QStringLiteral("Necessário Preencher Campos Obrigatórios."));
        d->lineEditNomePerfil->setText(QStringLiteral(" Nova "));
        auto* primeira = qobject_cast<FrameIpRestricao*>(d->getLayoutIps()->itemAt(0)->widget());
        primeira->ledtIp->setText(QStringLiteral("10.0.0.0"));
        d->novoPerfil();
        QCOMPARE(f.caixas.ultima().texto, QStringLiteral("IP inválido."));
        QCOMPARE(f.caixas.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(salvar.size(), 0);

        // "+" adds a row at the end; "-" removes its own row later.
        QTest::mouseClick(primeira->btnAdicionar, Qt::LeftButton);
        QCOMPARE(d->getLayoutIps()->count(), 2);
        auto* segunda = qobject_cast<FrameIpRestricao*>(d->getLayoutIps()->itemAt(1)->widget());
        QPointer<FrameIpRestricao> vigia(segunda);
        QTest::mouseClick(segunda->btnRemover, Qt::LeftButton);
        QCOMPARE(d->getLayoutIps()->count(), 1);
        QVERIFY(vigia);
        QTRY_VERIFY(!vigia);
        QTest::mouseClick(primeira->btnRemover, Qt::LeftButton);
        QCOMPARE(d->getLayoutIps()->count(), 1);

        primeira->ledtIp->setText(QStringLiteral("1.0.0.1"));
        d->novoPerfil();
        QCOMPARE(salvar.size(), 1);
        QCOMPARE(salvar.first().at(1).value<uint32_t>(), 0u);
        QCOMPARE(salvar.first().at(2).toString(), QStringLiteral(" Nova "));
        QCOMPARE(salvar.first().at(3).value<QList<QString>>(), QList<QString>{QStringLiteral("1.0.0.1")});
        QCOMPARE(d->getModoPerfil(), 0u);

        // Select-all toggles between all rows and none; a profile chosen again fills the
        // logins anew from its own answer.
        int pedido = -1;
        connect(d, &frmConfig::getLoginsRestricao, d,
                [&](QObject*, uint32_t perfil) { pedido = f.conf.novoComando(371, QVariantList{perfil}, d); });
        d->cbPerfil->setCurrentIndex(1);
        d->on_cbPerfil_activated(1);
        d->getLoginsRestricaoOk(int16_t(pedido), {{"1", "a", "A", "4"}, {"2", "b", "B", "0"}, {"3", "c", "C", "0"}});
        QCOMPARE(d->getTblLogins()->selectionModel()->selectedRows().size(), 1);
        d->getTblLogins()->selectAll();
        QCOMPARE(d->getTblLogins()->selectionModel()->selectedRows().size(), 3);
        d->getTblLogins()->selectAll();
        QCOMPARE(d->getTblLogins()->selectionModel()->selectedRows().size(), 0);
        d->on_cbPerfil_activated(1);
        QCOMPARE(d->getTblLogins()->rowCount(), 0);
        d->getLoginsRestricaoOk(int16_t(pedido), {});
        QCOMPARE(d->getTblLogins()->rowCount(), 0);
        QCOMPARE(d->getTblLogins()->horizontalHeaderItem(1)->text(), QStringLiteral("Login"));
    }
};

QTEST_MAIN(tst_frmconfig)
#include "tst_frmconfig.moc"
