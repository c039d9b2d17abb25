// The main window on an X screen of 1600 by 1000 with no window manager: with a store of
// sizes larger than the screen every window opens within it; on a first start (no saved
// layout), logged in against the test service, the window fits the screen, the monitor
// table shows ten rows or more and no column header is cut.
#include <QtTest>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "janelas_guardadas.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "sobxvfb.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nh4-tela");

// Rows of the table whose whole height shows in its viewport.
int linhasInteiras(const tabelaMonitor* t)
{
    const QRect area = t->viewport()->rect();
    int n = 0;
    for (int r = 0; r < t->rowCount(); ++r) {
        const QRect linha = t->visualRect(t->model()->index(r, 0));
        if (linha.isValid() && linha.top() >= area.top() && linha.bottom() <= area.bottom())
            ++n;
    }
    return n;
}

QString texto(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class tst_frmmaintela : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 1000));
        servico.setVeiculos(40);
        servico.setSemente(3);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
    }

    // A store with every window far larger than the screen: each window, shown, lies wholly
    // on the screen, the main window too, and the login dialog with its Ok as it opens (then
    // cancelled); the sizes kept for report windows opened later fit the screen.
    void tamanhosMaioresQueATela()
    {
        {
            QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            s.clear();
            for (const Guardada& g : GUARDADAS)
                s.setValue(QLatin1String(g.grupo) + QStringLiteral("/size"), QSize(100000, 100000));
        }
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList fora;
        const auto naTela = [&area, &fora](const QString& nome, const QRect& r) {
            if (!area.contains(r))
                fora << nome + QLatin1Char(' ') + texto(r);
        };
        caixas.aoAbrir([&naTela](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QVERIFY(QTest::qWaitForWindowExposed(login));
            naTela(QStringLiteral("janLogin"), login->frameGeometry());
            const QPushButton* ok = login->getBotaoOk();
            naTela(QStringLiteral("janLogin Ok"), QRect(ok->mapToGlobal(QPoint()), ok->size()));
            d->reject();
        });
        cliConf outra;
        frmMain janelaPrincipal(&outra, qApp, nullptr, Qt::WindowFlags());
        QCOMPARE(caixas.quantidade(), 1);
        for (const Guardada& g : GUARDADAS) {
            QWidget* janela = g.classe ? janelaDaClasse(janelaPrincipal, g.classe) : nullptr;
            QVERIFY2(!g.classe || janela, g.classe);
            if (!janela) {
                const QSize t = tamanhoRestaurado(janelaPrincipal, outra, g);
                if (!t.isValid() || t.width() > area.width() || t.height() > area.height())
                    fora << QLatin1String(g.grupo) + QLatin1Char(' ') + textoTamanho(t);
                continue;
            }
            if (janela == janelaPrincipal.getJanelaLogin())
                continue;
            // Shown as the toolkit shows it, without the window's own requests.
            janela->QWidget::setVisible(true);
            naTela(QLatin1String(g.grupo), janela->frameGeometry());
            janela->QWidget::setVisible(false);
        }
        if (!area.contains(janelaPrincipal.frameGeometry()))
            fora << QStringLiteral("janMain ") + textoTamanho(janelaPrincipal.frameGeometry().size());
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QStringLiteral(", "))));
    }

    // First start: only the service's address and the login in the store; the operator
    // types the password and presses Enter.
    void logar()
    {
        {
            QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            s.clear();
            s.setValue(QStringLiteral("janConfig/servidor"), QStringLiteral("127.0.0.1"));
            s.setValue(QStringLiteral("janConfig/porta"), servico.porta());
            s.setValue(QStringLiteral("janLogin/login"), LOGIN);
            s.setValue(QStringLiteral("janLogin/usuario"), QStringLiteral("Operador"));
        }
        caixas.aoAbrir([](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_COMPARE(w->getTabelaMonitor()->rowCount(), 40);
    }

    void cleanupTestCase() { w.reset(); }

    // The window and its least size within the available screen.
    void cabeNaTela()
    {
        QVERIFY(w);
        const QRect disponivel = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(disponivel.contains(w->frameGeometry()), qPrintable(texto(w->frameGeometry())));
        QVERIFY(w->minimumSize().width() <= disponivel.width());
        QVERIFY(w->minimumSize().height() <= disponivel.height());
    }

    void dezLinhasOuMais()
    {
        QVERIFY(w);
        const tabelaMonitor* tabela = w->getTabelaMonitor();
        QVERIFY2(linhasInteiras(tabela) >= 10, qPrintable(QString::number(linhasInteiras(tabela))));
    }

    // Every header shows its whole text and the sort arrow's room.
    void cabecalhosInteiros()
    {
        QVERIFY(w);
        const tabelaMonitor* tabela = w->getTabelaMonitor();
        const QHeaderView* cabecalho = tabela->horizontalHeader();
        QVERIFY(cabecalho->isSortIndicatorShown());
        QStringList cortados;
        for (int c = 0; c < cabecalho->count(); ++c)
            if (cabecalho->sectionSize(c) < cabecalho->sectionSizeHint(c))
                cortados << QStringLiteral("%1 (%2 < %3)")
                                .arg(tabela->model()->headerData(c, Qt::Horizontal).toString())
                                .arg(cabecalho->sectionSize(c))
                                .arg(cabecalho->sectionSizeHint(c));
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
    }

private:
    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
};

int main(int argc, char** argv)
{
    if (!sobxvfb::garantir(argc, argv, "1600x1000x24"))
        return 1;
    QApplication app(argc, argv);
    tst_frmmaintela t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_frmmaintela.moc"
