// The main window's saved settings, its proxy and its language choice, offscreen and
// logged off: what an empty store gives, what a save writes and the next start reads,
// the reset over two runs, the proxy applied at a login start and the credentials given
// only to the configured proxy, the restart question of a new language or zone, the
// exit question, the window sizes kept within the screen and the column filter row at
// each start.
#include <QtTest>
#include <climits>
#include <QAction>
#include <QAuthenticator>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "core/filacaixas.h"
#include "portafechada.h"
#include "admin/frmconfig.h"
#include "state/cliconf.h"
#include "core/regiaoidioma.h"
#include "link/proxyautenticacao.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "monitor/tabelamonitor.h"
#include "janela_apoio.h"
#include "janelas_guardadas.h"
#include "modalboxes.h"
#include "saida.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

QSettings* store()
{
    return new QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
}

void limparStore()
{
    std::unique_ptr<QSettings> s(store());
    s->clear();
}

// The column filter row: the container of its edits.
QWidget* linhaFiltro(const frmMain& w)
{
    return w.getCamposFiltro().first()->parentWidget();
}

} // namespace

class tst_frmmainsettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        limparStore();
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QString());
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    // First start: the defaults; both reads of the no-signal colour agree; a style this
    // platform lacks gives Fusion.
    void storeVazio()
    {
        Janela j;
        QCOMPARE(int(j.conf.getPorta()), QANDU_TESTE_PORTA_PADRAO);
        QCOMPARE(int(j.conf.getLookAndFeel()), 1);
        QVERIFY(j.conf.getKeepAlive());
        QVERIFY(j.w->getJanelaConfig()->getKeepAlive());
        QCOMPARE(j.conf.getCorSemSinal(), 11184895u);
        QCOMPARE(j.w->getJanelaConfig()->getCorSemSinal(), 11184895u);
        QCOMPARE(j.conf.getCorOcorrencia(), 16777152u);
        QCOMPARE(j.conf.getHorasOcorrencias(), 6);
        QCOMPARE(j.conf.getNumOcorrencias(), 10);
        QCOMPARE(j.conf.getTempoAnaliseSemSinal(), 30);
        QVERIFY(j.conf.getNotificaLf());
        QCOMPARE(j.conf.getEstiloString(), QStringLiteral("Fusion"));
        QCOMPARE(j.w->getJanelaConfig()->cmbEstilo->currentText(), QStringLiteral("Fusion"));
        QVERIFY(!j.conf.getProxyHabilitado());
        QVERIFY(j.conf.getProxySenha().isEmpty());
        QVERIFY(j.conf.getIdioma().isEmpty());
        for (QCheckBox* c : j.w->getCaixasColunas())
            QVERIFY(c->isChecked());
    }

    // A save writes every column, the occurrence hours, the proxy password only protected,
    // an empty language for the system one and no toggle key; the next start reads it back.
    void gravarELer()
    {
        const int colunas = [] {
            Janela j;
            QCheckBox* c = j.w->getCaixasColunas().at(3);
            c->setChecked(false);
            j.w->getTabelaMonitor()->setPosicaoColuna(5, 9);
            j.conf.setHorasOcorrencias(12);
            j.conf.setNumOcorrencias(20);
            j.conf.setProxyHabilitado(true);
            j.conf.setProxyHost(QStringLiteral("proxy.local"));
            j.conf.setProxyPorta(3128);
            j.conf.setProxyUsuario(QStringLiteral("ana"));
            j.conf.setProxySenha(QStringLiteral("s3gr3d0-proxy"));
            j.conf.setIdioma(QStringLiteral("en_GB"));
            j.w->writeSettings();
            return j.w->getCaixasColunas().size();
        }();
        QCOMPARE(colunas, 46);

        std::unique_ptr<QSettings> s(store());
        for (int i = 0; i < colunas; ++i) {
            QVERIFY(s->contains(QStringLiteral("dockColunas/col%1").arg(i)));
            QVERIFY(s->contains(QStringLiteral("dockColunas/colpos%1").arg(i)));
        }
        QVERIFY(!s->value(QStringLiteral("dockColunas/col3")).toBool());
        QCOMPARE(s->value(QStringLiteral("janConfig/horasOcorrencias")).toInt(), 12);
        QCOMPARE(s->value(QStringLiteral("janConfig/keepAlive")).toBool(), true);
        QCOMPARE(s->value(QStringLiteral("config/resetar")).toBool(), false);
        QVERIFY(s->contains(QStringLiteral("janMain/state")));
        QVERIFY(!s->childGroups().contains(QStringLiteral("featureToggles")));
        for (const QString& k : s->allKeys())
            QVERIFY2(!k.startsWith(QLatin1String("featureToggles")), qPrintable(k));
        QVERIFY(s->contains(QStringLiteral("regiaoIdioma/idioma")));
        QCOMPARE(s->value(QStringLiteral("regiaoIdioma/idioma")).toString(), QString());
        const QString enc = s->value(QStringLiteral("janProxy/senhaEnc")).toString();
        QVERIFY(!enc.isEmpty());
        QVERIFY(!QByteArray::fromBase64(enc.toLatin1(), QByteArray::AbortOnBase64DecodingErrors).isEmpty());
        s->sync();
        QFile arquivo(s->fileName());
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QVERIFY(!arquivo.readAll().contains("s3gr3d0-proxy"));

        Janela j;
        QVERIFY(!j.w->getCaixasColunas().at(3)->isChecked());
        QVERIFY(j.w->getTabelaMonitor()->isColumnHidden(3));
        QCOMPARE(j.w->getTabelaMonitor()->getPosicaoColuna(5), 9);
        QCOMPARE(j.conf.getHorasOcorrencias(), 12);
        QCOMPARE(j.conf.getNumOcorrencias(), 20);
        QCOMPARE(j.conf.getProxyHost(), QStringLiteral("proxy.local"));
        QCOMPARE(int(j.conf.getProxyPorta()), 3128);
        QCOMPARE(j.conf.getProxySenha(), QStringLiteral("s3gr3d0-proxy"));
        QVERIFY(j.conf.getIdioma().isEmpty());
    }

    // The tick makes the next start read nothing; that run saves the flag off again.
    void resetarEmDuasExecucoes()
    {
        {
            Janela j;
            j.w->getJanelaLogin()->getCampoLogin()->setText(QStringLiteral("fulana"));
            j.w->getJanelaConfig()->chkResetarConfiguracoes->setChecked(true);
            j.w->writeSettings();
        }
        std::unique_ptr<QSettings> s(store());
        QVERIFY(s->value(QStringLiteral("config/resetar")).toBool());
        {
            Janela j;
            QVERIFY(j.conf.getLogin() != QStringLiteral("fulana"));
            QVERIFY(j.w->getJanelaLogin()->getCampoLogin()->text() != QStringLiteral("fulana"));
            QVERIFY(!j.w->getJanelaConfig()->getResetar());
            j.w->getJanelaLogin()->getCampoLogin()->setText(QStringLiteral("beltrana"));
            j.w->writeSettings();
        }
        s.reset(store());
        QVERIFY(!s->value(QStringLiteral("config/resetar")).toBool());
        Janela j;
        QCOMPARE(j.conf.getLogin(), QStringLiteral("beltrana"));
    }

    // A store with every window at a size too large for the screen or absurd, placed far
    // outside it: each window, shown, lies wholly on the available screen (one whose own least
    // size is larger keeps its top-left corner there), the login dialog with its fields and Ok
    // as it opens at start; the sizes kept for report windows opened later fit the screen.
    void guardadasNaTela_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<QPoint>("posicao");
        QTest::newRow("maiores que a tela") << QSize(100000, 100000) << QPoint(90000, -90000);
        QTest::newRow("mais largas que a tela") << QSize(5000, 300) << QPoint(700, 500);
        QTest::newRow("negativas") << QSize(-300, -200) << QPoint(-5000, 5000);
        QTest::newRow("INT_MIN") << QSize(INT_MIN, INT_MIN) << QPoint(INT_MIN, INT_MIN);
        QTest::newRow("INT_MAX") << QSize(INT_MAX, INT_MAX) << QPoint(INT_MAX, INT_MAX);
    }

    void guardadasNaTela()
    {
        QFETCH(QSize, tamanho);
        QFETCH(QPoint, posicao);
        {
            std::unique_ptr<QSettings> s(store());
            for (const Guardada& g : GUARDADAS) {
                s->setValue(QLatin1String(g.grupo) + QStringLiteral("/size"), tamanho);
                s->setValue(QLatin1String(g.grupo) + QStringLiteral("/pos"), posicao);
            }
        }
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList fora;
        // Lies on the area, or keeps its top-left corner there when it cannot fit.
        const auto naTela = [&area, &fora](const QString& nome, const QWidget* janela) {
            const QRect r = janela->frameGeometry();
            const bool cabe = r.width() <= area.width() && r.height() <= area.height();
            if (cabe ? !area.contains(r) : !area.contains(r.topLeft()))
                fora << nome + QStringLiteral(" %1x%2 em %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
        };
        ModalBoxes caixas;
        caixas.aoAbrir([&naTela, &fora, &area](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            naTela(QStringLiteral("janLogin"), login);
            if (login->frameGeometry().width() > area.width())
                return d->reject();
            for (QWidget* w : std::initializer_list<QWidget*>{login->getCampoUsuario(), login->getCampoLogin(),
                                                             login->getCampoSenha(), login->getBotaoOk()})
                if (!area.contains(QRect(w->mapToGlobal(QPoint()), w->size())))
                    fora << QStringLiteral("janLogin: ") + w->objectName() + w->property("text").toString();
            d->reject();
        });
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QCOMPARE(caixas.quantidade(), 1);
        for (const Guardada& g : GUARDADAS) {
            if (!g.classe) {
                const QSize t = tamanhoRestaurado(w, conf, g);
                if (!t.isValid() || t.width() > area.width() || t.height() > area.height())
                    fora << QLatin1String(g.grupo) + QLatin1Char(' ') + textoTamanho(t);
                continue;
            }
            QWidget* janela = janelaDaClasse(w, g.classe);
            QVERIFY2(janela, g.classe);
            if (qstrcmp(g.classe, "frmLogin") == 0)
                continue;
            // Shown as the toolkit shows it, without the window's own requests.
            janela->QWidget::setVisible(true);
            naTela(QLatin1String(g.grupo), janela);
            janela->QWidget::setVisible(false);
        }
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QStringLiteral(", "))));
    }

    // A floating dock saved larger than the screen and outside it comes back within it.
    void docaSoltaDentroDaTela()
    {
        {
            Janela j;
            auto* doca = j.w->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"));
            doca->setFloating(true);
            doca->setGeometry(QRect(90000, 70000, 5000, 4000));
            j.w->writeSettings();
        }
        Janela j;
        const auto* doca = j.w->findChild<QDockWidget*>(QStringLiteral("dockMensagensSistema"));
        QVERIFY(doca->isFloating());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect moldura = doca->frameGeometry();
        QVERIFY2(area.contains(moldura), qPrintable(QStringLiteral("%1x%2+%3+%4")
                                                        .arg(moldura.width())
                                                        .arg(moldura.height())
                                                        .arg(moldura.x())
                                                        .arg(moldura.y())));
    }

    // Sizes that fit the screen come back exactly as stored (a window whose own least size
    // is larger stays at that).
    void tamanhosQueCabem()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        {
            std::unique_ptr<QSettings> s(store());
            int k = 0;
            for (const Guardada& g : GUARDADAS) {
                ++k;
                s->setValue(QLatin1String(g.grupo) + QStringLiteral("/size"), QSize(360 + k, 250 + 2 * k));
            }
        }
        Janela j;
        QStringList diferentes;
        int k = 0;
        for (const Guardada& g : GUARDADAS) {
            ++k;
            const QWidget* janela = g.classe ? janelaDaClasse(*j.w, g.classe) : nullptr;
            QVERIFY2(!g.classe || janela, g.classe);
            const QSize guardado(360 + k, 250 + 2 * k);
            QVERIFY(guardado.width() <= area.width() && guardado.height() <= area.height());
            const QSize esperado = guardado.expandedTo(janela ? janela->minimumSize() : QSize());
            const QSize t = tamanhoRestaurado(*j.w, j.conf, g);
            if (t != esperado)
                diferentes << QLatin1String(g.grupo) + QLatin1Char(' ') + textoTamanho(t) + QStringLiteral(" != ")
                                  + textoTamanho(esperado);
        }
        QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join(QStringLiteral(", "))));
    }

    // The windows of the alert, route, area, point, Kx71 and icon registers: a save writes
    // their size and position, the next start reads the size back.
    void janelasCadastroIdaEVolta_data()
    {
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("classe");
        QTest::newRow("janCadEvento") << "janCadEvento" << "frmCadEvento";
        QTest::newRow("janCadEventoDlv") << "janCadEventoDlv" << "frmCadEventoDlv";
        QTest::newRow("janCadRota") << "janCadRota" << "frmCadRota";
        QTest::newRow("janCadArea") << "janCadArea" << "frmCadArea";
        QTest::newRow("janCadPontoReferencia") << "janCadPontoReferencia" << "frmCadPontoReferencia";
        QTest::newRow("janCadLayoutMacroKx71") << "janCadLayoutMacroKx71" << "frmCadLayoutMacroKx71";
        QTest::newRow("janCadSequenciaMacroKx71") << "janCadSequenciaMacroKx71" << "frmCadSequenciaMacroKx71";
        QTest::newRow("janCadTipoMacroKx71") << "janCadTipoMacroKx71" << "frmCadTipoMacroKx71";
        QTest::newRow("janConfigurarIconeVeiculo") << "janConfigurarIconeVeiculo" << "frmConfigurarIconeVeiculo";
    }

    void janelasCadastroIdaEVolta()
    {
        QFETCH(QString, grupo);
        QFETCH(QString, classe);
        const QByteArray nome = classe.toLatin1();
        QSize tamanho;
        QPoint posicao;
        {
            Janela j;
            QWidget* janela = janelaDaClasse(*j.w, nome.constData());
            QVERIFY(janela);
            tamanho = QSize(411, 297).expandedTo(janela->minimumSize());
            janela->resize(tamanho);
            janela->move(23, 41);
            posicao = janela->pos();
            j.w->writeSettings();
        }
        {
            std::unique_ptr<QSettings> s(store());
            QCOMPARE(s->value(grupo + QStringLiteral("/size")).toSize(), tamanho);
            QCOMPARE(s->value(grupo + QStringLiteral("/pos")).toPoint(), posicao);
        }
        Janela j;
        QCOMPARE(janelaDaClasse(*j.w, nome.constData())->size(), tamanho);
    }

    // The column filter row follows "Filtro de Colunas" on every start: an empty store, a
    // stored choice (whatever the row's own key says), and the start after the reset.
    void linhaFiltroNoInicio_data()
    {
        QTest::addColumn<QVariant>("menuFiltroColunas");
        QTest::addColumn<QVariant>("filtroColunas");
        QTest::addColumn<bool>("resetar");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("store vazio") << QVariant() << QVariant() << false << false;
        QTest::newRow("guardado ligado") << QVariant(true) << QVariant(false) << false << true;
        QTest::newRow("guardado desligado") << QVariant(false) << QVariant(true) << false << false;
        QTest::newRow("apos restaurar") << QVariant(true) << QVariant(true) << true << false;
    }

    void linhaFiltroNoInicio()
    {
        QFETCH(QVariant, menuFiltroColunas);
        QFETCH(QVariant, filtroColunas);
        QFETCH(bool, resetar);
        QFETCH(bool, visivel);
        {
            std::unique_ptr<QSettings> s(store());
            if (menuFiltroColunas.isValid())
                s->setValue(QStringLiteral("dockColunas/menuFiltroColunas"), menuFiltroColunas);
            if (filtroColunas.isValid())
                s->setValue(QStringLiteral("dockColunas/filtroColunas"), filtroColunas);
            s->setValue(QStringLiteral("config/resetar"), resetar);
        }
        Janela j;
        auto* colunas = j.w->findChild<QAction*>(QStringLiteral("acaoFiltroColunas"));
        QCOMPARE(colunas->isChecked(), visivel);
        QCOMPARE(linhaFiltro(*j.w)->isVisible(), visivel);
        // The toggle shows and hides the row from then on.
        colunas->trigger();
        QCOMPARE(linhaFiltro(*j.w)->isVisible(), !visivel);
    }

    // The layout part is read again; the connection, login and proxy values stay.
    void leituraParcial()
    {
        Janela j;
        const QString servidor = j.conf.getServidor();
        {
            std::unique_ptr<QSettings> s(store());
            s->setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("outro.host"));
            s->setValue(QStringLiteral("janLogin/login"), QStringLiteral("outro"));
            s->setValue(QStringLiteral("janProxy/habilitado"), true);
            s->setValue(QStringLiteral("dockColunas/col4"), false);
        }
        j.w->readSettings(false);
        QCOMPARE(j.conf.getServidor(), servidor);
        QVERIFY(j.conf.getLogin() != QStringLiteral("outro"));
        QVERIFY(!j.conf.getProxyHabilitado());
        QVERIFY(!j.w->getCaixasColunas().at(4)->isChecked());
        j.w->readSettings(true);
        QCOMPARE(j.conf.getServidor(), QStringLiteral("outro.host"));
        QVERIFY(j.conf.getProxyHabilitado());
    }

    // The proxy held by the client state becomes the application's at a login start.
    void proxyAplicadoNoLogin_data()
    {
        QTest::addColumn<bool>("habilitado");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("usuarioAplicado");
        QTest::addColumn<QString>("senhaAplicada");
        const int http = QNetworkProxy::HttpProxy;
        const int nenhum = QNetworkProxy::NoProxy;
        QTest::newRow("sem usuario") << true << "127.0.0.1" << "" << "ignorada" << http << "" << "";
        QTest::newRow("com usuario") << true << "127.0.0.1" << "ana" << "s3nh4" << http << "ana" << "s3nh4";
        QTest::newRow("usuario sem senha") << true << "127.0.0.1" << "ana" << "" << http << "ana" << "";
        QTest::newRow("host vazio") << true << "" << "ana" << "s3nh4" << nenhum << "" << "";
        QTest::newRow("desligado") << false << "127.0.0.1" << "ana" << "s3nh4" << nenhum << "" << "";
    }

    void proxyAplicadoNoLogin()
    {
        QFETCH(bool, habilitado);
        QFETCH(QString, host);
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(int, tipo);
        QFETCH(QString, usuarioAplicado);
        QFETCH(QString, senhaAplicada);
        Janela j;
        // Two ports nobody listens on: the proxy's and the service's.
        const PortaFechada proxyFechado, servicoFechado;
        QVERIFY(proxyFechado.porta() != 0 && servicoFechado.porta() != 0);
        const quint16 porta = proxyFechado.porta();
        j.conf.setServidor(QStringLiteral("127.0.0.1"));
        j.conf.setPorta(QString::number(servicoFechado.porta()));
        j.conf.setProxyHabilitado(habilitado);
        j.conf.setProxyHost(host);
        j.conf.setProxyPorta(porta);
        j.conf.setProxyUsuario(usuario);
        j.conf.setProxySenha(senha);
        // The connection fails (nobody listens): the failure box is closed.
        j.w->iniciarLogin(QDialog::Accepted);
        const QNetworkProxy p = QNetworkProxy::applicationProxy();
        QCOMPARE(int(p.type()), tipo);
        if (tipo == QNetworkProxy::HttpProxy) {
            QCOMPARE(p.hostName(), host);
            QCOMPARE(p.port(), porta);
        } else {
            QVERIFY(p.hostName().isEmpty());
        }
        QCOMPARE(p.user(), usuarioAplicado);
        QCOMPARE(p.password(), senhaAplicada);
        QTRY_COMPARE(j.w->getEstadoLogin(), int(frmMain::Deslogado));
    }

    // Credentials go only to a demand of the configured proxy, whatever the letter case.
    void credenciaisDoProxy_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("demanda");
        QTest::addColumn<bool>("respondida");
        QTest::newRow("mesmo host") << "ana" << "proxy.exemplo.com" << true;
        QTest::newRow("outra caixa") << "ana" << "PROXY.Exemplo.COM" << true;
        QTest::newRow("outro host") << "ana" << "intruso.exemplo.com" << false;
        QTest::newRow("host vazio") << "ana" << "" << false;
        QTest::newRow("sem usuario") << "" << "proxy.exemplo.com" << false;
    }

    void credenciaisDoProxy()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, demanda);
        QFETCH(bool, respondida);
        Janela j;
        j.conf.setProxyHost(QStringLiteral("proxy.exemplo.com"));
        j.conf.setProxyUsuario(usuario);
        j.conf.setProxySenha(QStringLiteral("s3nh4"));

        QAuthenticator direto;
        QCOMPARE(responderAutenticacaoProxy(&j.conf, demanda, &direto), respondida);
        QAuthenticator pagina;
        j.w->slotWebEngineProxyAuthenticationRequired(QUrl(QStringLiteral("https://mapa.exemplo.com/")), &pagina,
                                                      demanda);
        for (const QAuthenticator* a : {&direto, &pagina}) {
            QCOMPARE(a->user(), respondida ? usuario : QString());
            QCOMPARE(a->password(), respondida ? QStringLiteral("s3nh4") : QString());
        }
    }

    // A proxy change while logged off asks nothing.
    void proxyAlteradoDeslogado()
    {
        Janela j;
        j.w->slotProxyAlterado();
        QCOMPARE(j.caixas.quantidade(), 0);
        QCOMPARE(j.w->getEstadoLogin(), int(frmMain::Deslogado));
    }

    // The service's configuration: id 1 is the system language, an unknown id changes
    // nothing, a text that names no zone is no zone.
    void configuracaoDoServico_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<int>("idGuardado");
        QTest::addColumn<QString>("fusoGuardado");
        QTest::newRow("sistema com fuso") << 1 << "America/Sao_Paulo" << 1 << "America/Sao_Paulo";
        QTest::newRow("fuso invalido") << 1 << "Nao/Existe" << 1 << "";
        QTest::newRow("fuso nulo") << 1 << QString() << 1 << "";
        QTest::newRow("idioma desconhecido") << 77 << "" << 9 << "";
    }

    void configuracaoDoServico()
    {
        QFETCH(int, id);
        QFETCH(QString, fuso);
        QFETCH(int, idGuardado);
        QFETCH(QString, fusoGuardado);
        Janela j;
        RegiaoIdioma::instance()->setIdioma(Idioma(9, QStringLiteral("xx_XX"), QStringLiteral("Outro")));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("Europe/Lisbon"));
        QSignalSpy pergunta(j.w.get(), &frmMain::signalExibirEscolhaReiniciarQanduIdioma);
        // Not connected here: only the choice is looked at.
        disconnect(j.w.get(), &frmMain::signalExibirEscolhaReiniciarQanduIdioma, j.w.get(),
                   &frmMain::slotExibirEscolhaReiniciarQanduIdioma);
        j.w->tratarConfiguracoesLogin(uint16_t(id), fuso);
        QCOMPARE(int(RegiaoIdioma::instance()->getIdioma().getId()), idGuardado);
        QCOMPARE(RegiaoIdioma::instance()->getTimeZone(), fusoGuardado);
        QCOMPARE(pergunta.size(), 1);
        QCOMPARE(pergunta.first().first().value<char>(), 'm');
    }

    // The restart question: none without a change; "&Não" from the login keeps what the
    // client runs with and sends nothing; "&Não" from the dialog takes the choice without saving.
    void perguntaDeReinicio()
    {
        Janela j;
        QSignalSpy gravar(j.w.get(), &frmMain::signalWriteSettings);
        QSignalSpy enviar(j.w.get(), &frmMain::signalEnviarUserConfigs);
        RegiaoIdioma* regiao = RegiaoIdioma::instance();

        // Nothing changed: "default" is the system language.
        regiao->setIdioma(Idioma(1, QStringLiteral("default"), QString()));
        regiao->setTimeZone(QString());
        j.w->slotExibirEscolhaReiniciarQanduIdioma('m');
        QCOMPARE(j.caixas.quantidade(), 0);

        // Language from the login, refused.
        regiao->setIdioma(Idioma(3, QStringLiteral("en_GB"), QStringLiteral("English")));
        j.caixas.responder(QStringLiteral("&Não"));
        j.w->slotExibirEscolhaReiniciarQanduIdioma('m');
        QCOMPARE(j.caixas.quantidade(), 1);
        QCOMPARE(j.caixas.ultima().titulo, j.w->windowTitle());
        QCOMPARE(j.caixas.ultima().texto,
                 QStringLiteral("Identificamos que seu usuário já possui uma configuração de idioma, para aplicá-la "
                                "será necessário reinicializar o sistema.\r\nGostaria de reinicializar agora?"));
        QCOMPARE(j.caixas.ultima().botoes, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
        QCOMPARE(int(regiao->getIdioma().getId()), 1);
        QVERIFY(regiao->getTimeZone().isEmpty());
        QVERIFY(j.conf.getIdioma().isEmpty());
        QCOMPARE(enviar.size(), 0);
        QCOMPARE(gravar.size(), 0);

        // Language and zone from the dialog, refused: taken for the next start.
        regiao->setIdioma(Idioma(3, QStringLiteral("en_GB"), QStringLiteral("English")));
        regiao->setTimeZone(QStringLiteral("Europe/Lisbon"));
        j.caixas.responder(QStringLiteral("&Não"));
        j.w->slotExibirEscolhaReiniciarQanduIdioma('c');
        QCOMPARE(j.caixas.quantidade(), 2);
        QCOMPARE(j.caixas.ultima().texto,
                 QStringLiteral("Para aplicar as configurações de idioma e fuso horário é necessário reinicializar o "
                                "sistema.\r\nGostaria de reinicializar agora?"));
        QCOMPARE(j.conf.getIdioma(), QStringLiteral("en_GB"));
        QCOMPARE(j.conf.getTimeZone().id(), QByteArray("Europe/Lisbon"));
        QCOMPARE(enviar.size(), 0);
        QCOMPARE(gravar.size(), 0);
    }

    // "&Não" keeps the window; "&Sim" while logged off quits without saving.
    void perguntaDeSaida()
    {
        Janela j;
        j.caixas.responder(QStringLiteral("&Não"));
        QVERIFY(!j.w->close());
        QCOMPARE(j.caixas.ultima().texto, QStringLiteral("Tem certeza que deseja sair do sistema?"));
        QVERIFY(j.w->isVisible());
        sairDaJanela(j.w.get(), j.caixas);
        QVERIFY(!j.w->isVisible());
        std::unique_ptr<QSettings> s(store());
        QVERIFY(!s->contains(QStringLiteral("janLogin/size")));
        QVERIFY(!s->contains(QStringLiteral("janConfig/servidor")));
    }

    // About box and manual: the brand's texts, links over https.
    void sobreEManual_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("produto");
        QTest::newRow("vorlak") << 1 << "Sobre o QANDU" << "Ferromade";
        QTest::newRow("corvessa") << 2 << "Sobre o QANDU" << "Ferromade";
        QTest::newRow("brakenvale") << 3 << "Sobre o Brakenvale by Ferromade" << "Brakenvale by Ferromade";
    }

    void sobreEManual()
    {
        QFETCH(int, look);
        QFETCH(QString, titulo);
        QFETCH(QString, produto);
        Janela j;
        j.conf.setLookAndFeel(uint16_t(look));
        j.w->sobre();
        QCOMPARE(j.caixas.ultima().titulo, titulo);
        const QString texto = j.caixas.ultima().texto;
        QVERIFY2(texto.contains(QStringLiteral("<h3>") + produto + QStringLiteral("</h3>")), qPrintable(texto));
        QVERIFY(texto.contains(j.w->getVersao()));
        QVERIFY(!texto.contains(QLatin1String("http://")));
        QVERIFY(texto.contains(QLatin1String("href=\"https://")));
        j.w->manual();
        QCOMPARE(j.caixas.ultima().titulo, QStringLiteral("Manual do usuário do QANDU"));
        QVERIFY(j.caixas.ultima().texto.startsWith(
            QStringLiteral("Você pode baixar o manual do usuário no seguinte endereço:<br><a href=\"https://")));
        QVERIFY(j.caixas.ultima().texto.contains(QLatin1String("/qandu/manual_qandu.pdf\">https://")));
    }

    // "Não exibir novamente" switches the brand notice off.
    void avisoDeMarca()
    {
        Janela j;
        QVERIFY(j.conf.getNotificaLf());
        // The box opens once the answer's handling has returned; the check is made from
        // inside its loop.
        j.w->notificarLookAndFeel();
        QTimer::singleShot(0, j.w.get(), [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* caixa = qobject_cast<QMessageBox*>(w))
                    caixa->checkBox()->setChecked(true);
        });
        QTRY_COMPARE(filaCaixas::pendentes(), 0);
        QVERIFY(j.caixas.ultima().texto.startsWith(QStringLiteral("Prezado(a) cliente")));
        QVERIFY(!j.conf.getNotificaLf());
    }
};

QTEST_MAIN(tst_frmmainsettings)
#include "tst_frmmainsettings.moc"
