// The windows an operator reaches first, on X screens of 1280 by 800 and of 1600 by 1000 with
// no window manager, logged in against the test service: the login dialog with a stored size
// larger than the screen, the vehicle window, "Alterar senha", the docked map's route
// register, the Kx71 macro sequences, the driving-time macro configuration and the position
// report. Each opens wholly on the screen with its Ok or Fechar in reach, its fields as wide as
// the login's, and its lists, names and report columns whole. With QANDU_CAPTURAS naming a
// folder, the screen is saved there as a PNG with each window on it.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

#include <memory>

#include "drivingtime/frmcadtipomacrokx71.h"
#include "geo/frmcadrota.h"
#include "keypad/frmcadsequenciamacrokx71.h"
#include "link/comandos.h"
#include "mainwindow/frmlogin.h"
#include "mainwindow/frmmain.h"
#include "map/smapa.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "operadorlogin.h"
#include "reports/frmrelatorioposicoes.h"
#include "reports/frmsenha.h"
#include "sobxvfb.h"
#include "state/cliconf.h"
#include "tempsettings.h"
#include "testservice.h"
#include "vehicle/frmveiculo.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-janelas");

QString texto(const QRect& r)
{
    return QStringLiteral("%1x%2 em %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QRect areaDaTela()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The button's rectangle on the screen, when all of it shows (inside its window and not
// cut by a scroll area); empty otherwise.
QRect botaoInteiro(const QAbstractButton* b)
{
    if (!b->isVisible() || b->visibleRegion().boundingRect() != b->rect())
        return QRect();
    return QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
}

// What is wrong with a window on the screen: its frame off the available area, its button
// cut or off the screen.
QStringList foraDaTela(const QWidget* janela, const QAbstractButton* botao)
{
    QStringList r;
    const QRect area = areaDaTela();
    if (!area.contains(janela->frameGeometry()))
        r << QStringLiteral("janela %1 fora de %2").arg(texto(janela->frameGeometry()), texto(area));
    const QRect b = botaoInteiro(botao);
    if (b.isEmpty() || !area.contains(b))
        r << QStringLiteral("%1 cortado ou fora da tela (%2)").arg(botao->text(), texto(b));
    return r;
}

// Where a dialog placed by the toolkit lies off the middle of the main window though the
// screen leaves room for it there (the toolkit counts from the inside of the main window and
// from frame extents of its own: a few dozen pixels are its).
QString foraDoCentro(const QWidget* janela, const QWidget* principal)
{
    QRect centrada = janela->frameGeometry();
    centrada.moveCenter(principal->frameGeometry().center());
    const QPoint desvio = janela->frameGeometry().center() - centrada.center();
    if (!areaDaTela().contains(centrada) || (qAbs(desvio.x()) <= 50 && qAbs(desvio.y()) <= 50))
        return QString();
    return QStringLiteral("%1 a %2,%3 do centro da janela principal")
        .arg(texto(janela->frameGeometry()))
        .arg(desvio.x())
        .arg(desvio.y());
}

// Rows of a list that do not show whole: wider than the list's viewport.
QStringList linhasCortadas(const QListWidget* lista)
{
    QStringList r;
    const int largura = lista->viewport()->width();
    for (int i = 0; i < lista->count(); ++i) {
        const QListWidgetItem* item = lista->item(i);
        const int precisa = lista->visualItemRect(item).width();
        if (!item->isHidden() && precisa > largura)
            r << QStringLiteral("\"%1\" (%2 > %3)").arg(item->text()).arg(precisa).arg(largura);
    }
    return r;
}

// Words of the report's table that a line break splits, and whether the table is wider than
// the view.
QStringList palavrasPartidas(const QTextEdit* edicao)
{
    QStringList r;
    QTextDocument* doc = edicao->document();
    for (QTextBlock bloco = doc->begin(); bloco.isValid(); bloco = bloco.next()) {
        const QTextLayout* layout = bloco.layout();
        const QString t = bloco.text();
        for (int i = 0; layout && i + 1 < layout->lineCount(); ++i) {
            const int fim = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (fim > 0 && fim < t.size() && !t.at(fim - 1).isSpace() && !t.at(fim).isSpace()
                && t.at(fim - 1) != QChar(0x00AD))
                r << t;
        }
    }
    return r;
}

void capturar(const QString& nome)
{
    const QString pasta = qEnvironmentVariable("QANDU_CAPTURAS");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    QScreen* tela = QGuiApplication::primaryScreen();
    const QSize t = tela->geometry().size();
    const QString arquivo =
        QStringLiteral("%1/%2-%3x%4.png").arg(pasta, nome).arg(t.width()).arg(t.height());
    QVERIFY2(tela->grabWindow(0).save(arquivo), qPrintable(arquivo));
}

} // namespace

class tst_janelasnatela : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    QStringList problemasLogin;
    // The least width of the login's fields.
    int larguraCampoLogin = 0;

    QAction* acao(const QString& texto) const
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == texto)
                return a;
        return nullptr;
    }

    // Shown, laid out and painted, over the middle of the main window where the screen leaves
    // room, then saved when captures are asked for.
    void mostrada(QWidget* janela, const QString& nome)
    {
        QTRY_VERIFY_WITH_TIMEOUT(janela->isVisible() && janela->isEnabled(), 10000);
        janela->raise();
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        QApplication::processEvents();
        capturar(nome);
        const QString desvio = foraDoCentro(janela, w.get());
        QVERIFY2(desvio.isEmpty(), qPrintable(desvio));
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
        QVERIFY2(tela == QSize(1280, 800) || tela == QSize(1600, 1000), qPrintable(texto(QRect(QPoint(), tela))));
        servico.setVeiculos(12);
        servico.setSemente(5);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), LOGIN);
        {
            // Left by a larger screen.
            QSettings s(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
            s.setValue(QStringLiteral("janLogin/size"), QSize(100000, 100000));
        }
        // The login dialog as it opens: where it lies, then the password and Enter.
        caixas.aoAbrir([this](QDialog* d) {
            auto* login = qobject_cast<frmLogin*>(d);
            QVERIFY(login);
            QVERIFY(QTest::qWaitForWindowExposed(login));
            capturar(QStringLiteral("login"));
            problemasLogin = foraDaTela(login, login->getBotaoOk());
            for (QLineEdit* campo : {login->getCampoUsuario(), login->getCampoLogin(), login->getCampoSenha()})
                if (QRect(campo->mapToGlobal(QPoint()), campo->size()).intersected(areaDaTela()).size()
                    != campo->size())
                    problemasLogin << campo->objectName() + QStringLiteral(" fora da tela");
            larguraCampoLogin = login->getCampoSenha()->minimumWidth();
            QTest::keyClicks(login->getCampoSenha(), SENHA);
            QTimer::singleShot(0, login, [login] { QTest::keyClick(login->getCampoSenha(), Qt::Key_Return); });
        });
        w = std::make_unique<frmMain>(&conf, qApp, nullptr, Qt::WindowFlags());
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(w->getMapa()->isEnabled(), 30000);
    }

    void cleanupTestCase()
    {
        if (w)
            w->close();
        w.reset();
    }

    void init()
    {
        for (QWidget* d : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(d))
                d->hide();
    }

    // A stored size larger than the screen: the dialog, its fields and Ok on the screen.
    void login()
    {
        QVERIFY(larguraCampoLogin > 0);
        QVERIFY2(problemasLogin.isEmpty(), qPrintable(problemasLogin.join(QStringLiteral("; "))));
    }

    // Every page fits with Ok in sight; the data page's fields are reached by scrolling.
    void veiculo()
    {
        frmVeiculo* janela = w->getJanelaVeiculo();
        const QList<dadosVeiculo> veiculos = conf.getVeiculos();
        QVERIFY(!veiculos.isEmpty());
        janela->mostrarVeiculo(veiculos.first().getVeioid(), {}, true);
        mostrada(janela, QStringLiteral("veiculo"));
        auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        auto* ok = janela->findChild<QPushButton*>(QStringLiteral("btnOk"));
        QVERIFY(abas && ok);
        QStringList problemas;
        for (int i = 0; i < abas->count(); ++i) {
            if (!abas->isTabEnabled(i))
                continue;
            abas->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString& p : foraDaTela(janela, ok))
                problemas << abas->tabText(i) + QStringLiteral(": ") + p;
        }
        abas->setCurrentIndex(0);
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QStringLiteral("; "))));
        // The last field of the data page comes into sight by scrolling.
        auto* referencia = janela->findChild<QLineEdit*>(QStringLiteral("ledtReferencia"));
        QVERIFY(referencia);
        QScrollArea* rolagem = nullptr;
        for (QWidget* p = referencia->parentWidget(); p && !rolagem; p = p->parentWidget())
            rolagem = qobject_cast<QScrollArea*>(p);
        if (rolagem)
            rolagem->ensureWidgetVisible(referencia);
        QVERIFY(referencia->visibleRegion().boundingRect() == referencia->rect());
    }

    void senha()
    {
        QAction* a = acao(QStringLiteral("&Alterar senha"));
        QVERIFY(a && a->isEnabled());
        a->trigger();
        auto* janela = w->findChild<frmSenha*>();
        QVERIFY(janela);
        mostrada(janela, QStringLiteral("senha"));
        auto* ok = janela->findChild<QPushButton*>();
        for (QPushButton* b : janela->findChildren<QPushButton*>())
            if (b->isDefault())
                ok = b;
        QStringList problemas = foraDaTela(janela, ok);
        for (const QLineEdit* campo : janela->findChildren<QLineEdit*>())
            if (campo->width() < larguraCampoLogin)
                problemas << QStringLiteral("campo de %1 px (o do login: ao menos %2)").arg(campo->width()).arg(larguraCampoLogin);
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QStringLiteral("; "))));
    }

    void cadastroRotas()
    {
        sMapa* mapa = w->getMapa();
        auto* janela = qobject_cast<frmCadRota*>(mapa->getCadRota());
        QVERIFY(janela);
        auto* lista = janela->findChild<QListWidget*>(QStringLiteral("lista"));
        QVERIFY(lista);
        mapa->actCadRota->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(lista->count() > 0, 10000);
        mostrada(janela, QStringLiteral("cadastro-rotas"));
        QStringList problemas = foraDaTela(janela, janela->findChild<QPushButton*>(QStringLiteral("btnFechar")));
        problemas << linhasCortadas(lista);
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QStringLiteral("; "))));
    }

    void sequenciaMacro()
    {
        QAction* a = acao(QString::fromUtf8("&Sequência de macro KX71/VorMDT"));
        QVERIFY(a && a->isEnabled());
        auto* janela = w->findChild<frmCadSequenciaMacroKx71*>();
        auto* lista = janela->findChild<QListWidget*>(QStringLiteral("lstwSequenciaMacroKx71"));
        auto* descricao = janela->findChild<QTextEdit*>(QStringLiteral("tedtDescricao"));
        QVERIFY(lista && descricao);
        a->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(lista->count() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!descricao->toPlainText().isEmpty(), 10000);
        mostrada(janela, QStringLiteral("sequencia-macro"));
        QStringList problemas = foraDaTela(janela, janela->findChild<QPushButton*>(QStringLiteral("btnFechar")));
        problemas << linhasCortadas(lista);
        problemas << palavrasPartidas(descricao);
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QStringLiteral("; "))));
    }

    void configuracaoMacro()
    {
        QAction* a = acao(QString::fromUtf8("&Configuração de Macro"));
        QVERIFY(a && a->isEnabled());
        auto* janela = w->findChild<frmCadTipoMacroKx71*>();
        auto* lista = janela->findChild<QListWidget*>(QStringLiteral("lstwLista_2"));
        auto* tipo = janela->findChild<QComboBox*>(QStringLiteral("comboBox"));
        QVERIFY(lista && tipo);
        a->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(lista->count() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(tipo->count() > 1, 10000);
        mostrada(janela, QStringLiteral("configuracao-macro"));
        QStringList problemas = foraDaTela(janela, janela->findChild<QPushButton*>(QStringLiteral("btnFechar_2")));
        problemas << linhasCortadas(lista);
        if (tipo->width() < tipo->sizeHint().width())
            problemas << QStringLiteral("tipo de %1 px < %2").arg(tipo->width()).arg(tipo->sizeHint().width());
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QStringLiteral("; "))));
    }

    void relatorioPosicoes()
    {
        auto* janela = w->findChild<frmRelatorioPosicoes*>();
        auto* relatorio = janela->findChild<QTextEdit*>();
        QVERIFY(relatorio);
        tabelaMonitor* monitor = w->getTabelaMonitor();
        emit monitor->relatorioPosicoes(monitor, conf.getVeiculos().first().getVeioid(),
                                        QStringLiteral("2024-01-15 00:00:00"), QStringLiteral("2024-01-16 00:00:00"),
                                        20);
        QTRY_VERIFY_WITH_TIMEOUT(janela->getRelatoriosGerados() > 0, 10000);
        mostrada(janela, QStringLiteral("relatorio-posicoes"));
        QStringList problemas;
        for (QPushButton* b : janela->findChildren<QPushButton*>())
            problemas << foraDaTela(janela, b);
        problemas << palavrasPartidas(relatorio);
        if (relatorio->horizontalScrollBar()->maximum() > 0)
            problemas << QStringLiteral("tabela mais larga que a janela (%1 px a rolar)")
                             .arg(relatorio->horizontalScrollBar()->maximum());
        problemas.removeDuplicates();
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(QStringLiteral("; "))));
    }
};

int main(int argc, char** argv)
{
    const int emTelas = sobxvfb::emCadaTela(argc, argv, {"1280x800x24", "1600x1000x24"});
    if (emTelas >= 0)
        return emTelas;
    QApplication app(argc, argv);
    tst_janelasnatela t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_janelasnatela.moc"
