// Holiday tables and driving-time rules saved while an earlier save of the same record is
// unanswered or refused, through the main window against the test service: the record
// opens again only once the service's answer is in (both changes reach the service), and
// a refused save opens its editor again with what was typed, the next edit starting from
// what the service holds.
#include <QtTest>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>

#include <memory>

#include "../e2e/operadorlogin.h"
#include "drivingtime/frmcadgrupoferiado.h"
#include "drivingtime/frmcadgrupotdparametros.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "state/cliconf.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-emvoo");

QStringList feriadosDaGrade(QDialog* d)
{
    QStringList r;
    auto* grade = d->findChild<QTableWidget*>(QStringLiteral("twFeriados"));
    if (!grade)
        return {QStringLiteral("(não é o editor: %1)").arg(QLatin1String(d->metaObject()->className()))};
    for (int i = 0; i < grade->rowCount(); ++i)
        r << grade->item(i, 1)->text();
    r.sort();
    return r;
}

// The stored meal limit is longer than the journey, which the editor refuses: one within it.
void limiteValido(QDialog* d)
{
    d->findChild<QLineEdit*>(QStringLiteral("edtLimJornada"))->setText(QStringLiteral("01:00"));
}

QString vistas(const ModalBoxes& m)
{
    QStringList r;
    for (const ModalBoxes::Caixa& c : m.caixas())
        r << c.classe + QLatin1Char(':') + c.titulo + QLatin1Char(':') + c.texto;
    return r.join(QLatin1String(" | "));
}

void clicarDepois(QDialog* d, const char* botao)
{
    QTimer::singleShot(0, d, [d, botao] { d->findChild<QPushButton*>(QLatin1String(botao))->click(); });
}

} // namespace

class tst_gravacoesemvoo : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadGrupoFeriado* feriados = nullptr;
    frmCadGrupoTDParametros* regras = nullptr;
    // Holiday refills and rule lists the windows asked, and the answers.
    std::unique_ptr<QSignalSpy> pedidasFeriados;
    std::unique_ptr<QSignalSpy> refeitas;
    std::unique_ptr<QSignalSpy> pedidasRegras;
    std::unique_ptr<QSignalSpy> listadas;

    QAction* acao(const QString& texto) const
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == texto)
                return a;
        return nullptr;
    }
    // The holiday list opened, its tables in, the table id current.
    bool tabelaAtual(int id)
    {
        // Picked once every refill asked is in: a later one would build the table again.
        acao(QStringLiteral("&Cadastro de Feriados"))->trigger();
        auto* t = feriados->findChild<QTableWidget*>(QStringLiteral("twGrupos"));
        if (!QTest::qWaitFor([this] { return refeitas->size() >= pedidasFeriados->size(); }, 10000))
            return false;
        return QTest::qWaitFor(
            [t, id] {
                for (int i = 0; i < t->rowCount(); ++i)
                    if (t->item(i, 0)->data(Qt::UserRole).toInt() == id) {
                        t->setCurrentCell(i, 0);
                        return true;
                    }
                return false;
            },
            10000);
    }
    // The rules list opened, its rules in, the rule named current.
    bool regraAtual(const QString& nome)
    {
        acao(QStringLiteral("&Regras"))->trigger();
        auto* t = regras->findChild<QTableWidget*>(QStringLiteral("twRegras"));
        if (!QTest::qWaitFor([this] { return listadas->size() >= pedidasRegras->size(); }, 10000))
            return false;
        return QTest::qWaitFor(
            [t, nome] {
                for (int i = 0; i < t->rowCount(); ++i)
                    if (t->item(i, 0)->text() == nome) {
                        t->setCurrentCell(i, 0);
                        return true;
                    }
                return false;
            },
            10000);
    }
    void editarFeriados() { QMetaObject::invokeMethod(feriados, "on_btnEditar_clicked"); }
    void editarRegra() { QMetaObject::invokeMethod(regras, "on_btnEditar_clicked"); }
    QPushButton* botaoEditar(QWidget* janela) const
    {
        return janela->findChild<QPushButton*>(QStringLiteral("btnEditar"));
    }
    const testservice::ItemCadastro* tabela(quint32 id)
    {
        for (const testservice::ItemCadastro& g : servico.cadastrosAdmin().gruposFeriados)
            if (g.id == id)
                return &g;
        return nullptr;
    }
    QStringList feriadosDe(quint32 id)
    {
        QStringList r;
        for (const testservice::FeriadoCadastro& f : servico.cadastrosAdmin().feriados)
            if (f.ferfegoid == id)
                r << f.fernome;
        r.sort();
        return r;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<QList<stTempoDirecaoRegra>*>("QList<stTempoDirecaoRegra>*");
        servico.setVeiculos(4);
        servico.setSemente(9);
        testservice::CadastrosAdmin& c = servico.cadastrosAdmin();
        c.gruposFeriados << testservice::ItemCadastro{10, QStringLiteral("Estaduais")}
                         << testservice::ItemCadastro{20, QStringLiteral("Regionais")};
        c.feriados << testservice::FeriadoCadastro{11, QStringLiteral("Tiradentes"), 10, QStringLiteral("21/04/2024")}
                   << testservice::FeriadoCadastro{12, QStringLiteral("Natal"), 10, QStringLiteral("25/12/2024")}
                   << testservice::FeriadoCadastro{21, QStringLiteral("Carnaval"), 20, QStringLiteral("13/02/2024")}
                   << testservice::FeriadoCadastro{22, QStringLiteral("Finados"), 20, QStringLiteral("02/11/2024")};
        w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        QVERIFY(w);
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        feriados = w->findChild<frmCadGrupoFeriado*>();
        regras = w->findChild<frmCadGrupoTDParametros*>();
        QVERIFY(feriados && regras);
        pedidasFeriados.reset(new QSignalSpy(feriados, &frmCadGrupoFeriado::getFeriados));
        refeitas.reset(new QSignalSpy(w->getComandos(), &comandos::getFeriadosOk));
        pedidasRegras.reset(new QSignalSpy(regras, &frmCadGrupoTDParametros::getRegrasTempoDirecao));
        listadas.reset(new QSignalSpy(w->getComandos(), &comandos::getRegrasTempoDirecaoOk));
        QVERIFY(listadas->isValid());
    }

    void cleanupTestCase()
    {
        w->close();
        w.reset();
    }

    void init()
    {
        caixas.limpar();
        servico.limparQuadros();
    }

    // Tiradentes removed and saved, the answer held; the table opened again meanwhile and
    // renamed: the service ends with both changes.
    void feriadosEditadosDuranteGravacao()
    {
        QVERIFY(tabelaAtual(10));
        servico.reter(349);
        const auto soltar = qScopeGuard([this] { servico.liberar(349); });
        caixas.aoAbrir([](QDialog* d) {
            auto* grade = d->findChild<QTableWidget*>(QStringLiteral("twFeriados"));
            for (int i = 0; i < grade->rowCount(); ++i)
                if (grade->item(i, 1)->text() == QLatin1String("Tiradentes"))
                    grade->setCurrentCell(i, 1);
            d->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
            clicarDepois(d, "btnSalvar");
        });
        QStringList vistos;
        caixas.aoAbrir([&vistos](QDialog* d) {
            vistos = feriadosDaGrade(d);
            d->findChild<QLineEdit*>(QStringLiteral("leNomeGrupo"))->setText(QStringLiteral("Estaduais SP"));
            clicarDepois(d, "btnSalvar");
        });
        editarFeriados();
        QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(349), 1, 10000);
        // Opened again before the answer: it waits.
        editarFeriados();
        QVERIFY(!botaoEditar(feriados)->isEnabled());
        servico.liberar(349);
        QTRY_VERIFY_WITH_TIMEOUT(botaoEditar(feriados)->isEnabled(), 10000);
        if (caixas.pendentes() > 0) {
            // Picked again: the refill rebuilt the table.
            QVERIFY(tabelaAtual(10));
            editarFeriados();
        }
        QTRY_COMPARE_WITH_TIMEOUT(servico.quadros('C', 349).size(), 2, 10000);
        QCOMPARE(vistos, QStringList{QStringLiteral("Natal")});
        QTRY_VERIFY_WITH_TIMEOUT(tabela(10) && tabela(10)->nome == QLatin1String("Estaduais SP"), 10000);
        QCOMPARE(feriadosDe(10), QStringList{QStringLiteral("Natal")});
    }

    // The first save refused: its editor opens again with what was typed; cancelled, the
    // next edit starts from what the service holds.
    void feriadosRecusadosReabrem()
    {
        QVERIFY(tabelaAtual(20));
        servico.enfileirarResposta(349, testservice::Resposta::nack(QStringLiteral("Tabela em uso")));
        caixas.aoAbrir([](QDialog* d) {
            auto* grade = d->findChild<QTableWidget*>(QStringLiteral("twFeriados"));
            for (int i = 0; i < grade->rowCount(); ++i)
                if (grade->item(i, 1)->text() == QLatin1String("Carnaval"))
                    grade->setCurrentCell(i, 1);
            d->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
            d->findChild<QLineEdit*>(QStringLiteral("leNomeGrupo"))->setText(QStringLiteral("Regionais 2"));
            clicarDepois(d, "btnSalvar");
        });
        QStringList reaberto;
        QString nomeReaberto;
        caixas.aoAbrir([&](QDialog* d) {
            reaberto = feriadosDaGrade(d);
            nomeReaberto = d->findChild<QLineEdit*>(QStringLiteral("leNomeGrupo"))->text();
            clicarDepois(d, "btnFechar");
        });
        editarFeriados();
        QTRY_VERIFY2_WITH_TIMEOUT(caixas.pendentes() == 0, qPrintable(vistas(caixas)), 10000);
        QCOMPARE(nomeReaberto, QStringLiteral("Regionais 2"));
        QCOMPARE(reaberto, QStringList{QStringLiteral("Finados")});
        QCOMPARE(servico.quadros('C', 349).size(), 1);
        // What the service holds.
        QStringList depois;
        QString nomeDepois;
        caixas.aoAbrir([&](QDialog* d) {
            depois = feriadosDaGrade(d);
            nomeDepois = d->findChild<QLineEdit*>(QStringLiteral("leNomeGrupo"))->text();
            clicarDepois(d, "btnFechar");
        });
        QTRY_VERIFY_WITH_TIMEOUT(botaoEditar(feriados)->isEnabled(), 10000);
        editarFeriados();
        QTRY_VERIFY_WITH_TIMEOUT(caixas.pendentes() == 0, 10000);
        QCOMPARE(nomeDepois, QStringLiteral("Regionais"));
        QCOMPARE(depois, (QStringList{QStringLiteral("Carnaval"), QStringLiteral("Finados")}));
        QCOMPARE(tabela(20)->nome, QStringLiteral("Regionais"));
    }

    // "Urbana" renamed and saved, the answer held; opened again meanwhile, another field
    // changed: the second save carries the rename.
    void regraEditadaDuranteGravacao()
    {
        QVERIFY(regraAtual(QStringLiteral("Urbana")));
        servico.reter(436);
        const auto soltar = qScopeGuard([this] { servico.liberar(436); });
        caixas.aoAbrir([](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("edtNome"))->setText(QStringLiteral("Urbana SP"));
            limiteValido(d);
            clicarDepois(d, "btnSalvar");
        });
        QString nomeVisto;
        caixas.aoAbrir([&nomeVisto](QDialog* d) {
            nomeVisto = d->findChild<QLineEdit*>(QStringLiteral("edtNome"))->text();
            auto* jornadas = d->findChild<QLineEdit*>(QStringLiteral("edtJornadasSemana"));
            jornadas->setText(QStringLiteral("4"));
            limiteValido(d);
            clicarDepois(d, "btnSalvar");
        });
        editarRegra();
        QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(436), 1, 10000);
        editarRegra();
        QVERIFY(!botaoEditar(regras)->isEnabled());
        servico.liberar(436);
        QTRY_VERIFY_WITH_TIMEOUT(botaoEditar(regras)->isEnabled(), 10000);
        if (caixas.pendentes() > 0) {
            QVERIFY(regraAtual(QStringLiteral("Urbana SP")));
            editarRegra();
        }
        QTRY_COMPARE_WITH_TIMEOUT(servico.quadros('C', 436).size(), 2, 10000);
        const Quadro segundo = servico.quadros('C', 436).at(1);
        QCOMPARE(nomeVisto, QStringLiteral("Urbana SP"));
        QCOMPARE(segundo.bloco.lerTexto(2), QStringLiteral("Urbana SP"));
        QCOMPARE(segundo.bloco.lerU32(8), 4u);
    }

    // The rename refused: the editor again with it; cancelled, the next edit shows the
    // stored name.
    void regraRecusadaReabre()
    {
        QVERIFY(regraAtual(QStringLiteral("Noturna")));
        servico.enfileirarResposta(436, testservice::Resposta::nack(QStringLiteral("Regra em uso")));
        caixas.aoAbrir([](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("edtNome"))->setText(QStringLiteral("Noturna 2"));
            limiteValido(d);
            clicarDepois(d, "btnSalvar");
        });
        QString reaberto;
        caixas.aoAbrir([&reaberto](QDialog* d) {
            reaberto = d->findChild<QLineEdit*>(QStringLiteral("edtNome"))->text();
            clicarDepois(d, "btnCancelar");
        });
        editarRegra();
        QTRY_VERIFY_WITH_TIMEOUT(caixas.pendentes() == 0, 10000);
        QCOMPARE(reaberto, QStringLiteral("Noturna 2"));
        QString depois;
        caixas.aoAbrir([&depois](QDialog* d) {
            depois = d->findChild<QLineEdit*>(QStringLiteral("edtNome"))->text();
            clicarDepois(d, "btnCancelar");
        });
        QTRY_VERIFY_WITH_TIMEOUT(botaoEditar(regras)->isEnabled(), 10000);
        editarRegra();
        QTRY_VERIFY_WITH_TIMEOUT(caixas.pendentes() == 0, 10000);
        QCOMPARE(depois, QStringLiteral("Noturna"));
        QCOMPARE(servico.quadros('C', 436).size(), 1);
    }
};

QTEST_MAIN(tst_gravacoesemvoo)
#include "tst_gravacoesemvoo.moc"
