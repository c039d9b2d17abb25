// Holiday tables through the main window against the test service: the list, its editor,
// the save and delete requests and what follows their confirmation.
#include <QtTest>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "drivingtime/frmcadferiados.h"
#include "drivingtime/frmcadgrupoferiado.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {
const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-feriados");
}

class tst_feriados : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadGrupoFeriado* lista = nullptr;
    QTableWidget* tabela = nullptr;

    QStringList nomesTabela() const
    {
        QStringList r;
        for (int i = 0; i < tabela->rowCount(); ++i)
            r << tabela->item(i, 0)->text();
        return r;
    }
    int linhaDoId(int id) const
    {
        for (int i = 0; i < tabela->rowCount(); ++i)
            if (tabela->item(i, 0)->data(Qt::UserRole).toInt() == id)
                return i;
        return -1;
    }
    // An editor of the cached table id, for the checks of its cells.
    std::unique_ptr<frmCadFeriados> editor(int id)
    {
        return std::make_unique<frmCadFeriados>(nullptr, &conf, id, QStringLiteral("Teste"));
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setVeiculos(4);
        servico.setSemente(11);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), LOGIN);
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        lista = w->findChild<frmCadGrupoFeriado*>();
        QVERIFY(lista);
        tabela = lista->findChild<QTableWidget*>(QStringLiteral("twGrupos"));
        QVERIFY(tabela);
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

    // Opening asks for the tables, then for the holidays; the holidays answer refills.
    void abrirPedeTabelasDepoisFeriados()
    {
        QAction* acao = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Cadastro de Feriados"))
                acao = a;
        QVERIFY(acao);
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 348, 10000));
        const QList<testservice::Quadro> q347 = servico.quadros('C', 347);
        QCOMPARE(q347.size(), 1);
        QVERIFY(q347.first().sequencia < servico.quadros('C', 348).first().sequencia);
        QVERIFY(lista->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(tabela->rowCount(), 2, 10000);
        QCOMPARE(nomesTabela(), QStringList({"Municipais", "Nacionais"}));
        QCOMPARE(tabela->horizontalHeaderItem(0)->text(), QStringLiteral("Tabela de Feriados"));
        QCOMPARE(lista->windowTitle(), QStringLiteral("Tabelas de Feriados"));
    }

    // A new table with one holiday: 349 as written by hand, the box, then both lists again.
    void salvarNovaTabela()
    {
        QString titulo;
        caixas.aoAbrir([&titulo](QDialog* d) {
            titulo = d->windowTitle();
            QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("leNomeGrupo")), QStringLiteral("Nacionais"));
            d->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
            auto* grade = d->findChild<QTableWidget*>(QStringLiteral("twFeriados"));
            grade->item(0, 0)->setText(QStringLiteral("25/12/2025"));
            grade->item(0, 1)->setText(QStringLiteral("Natal"));
            QTimer::singleShot(0, d, [d] { d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click(); });
        });
        QMetaObject::invokeMethod(lista, "on_btnAdicionar_clicked");
        QCOMPARE(titulo, QStringLiteral("Tabela de Feriados - Nova Tabela de Feriados"));
        QVERIFY(servico.esperarQuadro('C', 348, 10000));
        const QList<testservice::Quadro> q349 = servico.quadros('C', 349);
        QCOMPARE(q349.size(), 1);
        QCOMPARE(q349.first().bruto.left(3), QByteArray::fromHex("435D01"));
        QCOMPARE(q349.first().bruto.mid(5), QByteArray::fromHex("04000100010104000000000002" "0900") + "Nacionais"
                                                + QByteArray::fromHex("032300010002000100030004000000000001" "0500")
                                                + "Natal" + QByteArray::fromHex("020A00") + "2025-12-25");
        QVERIFY(caixas.esperar(2));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("OK"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tabela de Feriados \"Salva\" com Sucesso!"));
        const QList<testservice::Quadro> q347 = servico.quadros('C', 347);
        QCOMPARE(q347.size(), 1);
        QVERIFY(q349.first().sequencia < q347.first().sequencia);
        QVERIFY(q347.first().sequencia < servico.quadros('C', 348).first().sequencia);
        QTRY_COMPARE_WITH_TIMEOUT(tabela->rowCount(), 3, 10000);
        QCOMPARE(nomesTabela(), QStringList({"Municipais", "Nacionais", "Nacionais"}));
        const quint32 novo = servico.cadastrosAdmin().gruposFeriados.last().id;
        const QList<stFeriado> cache = conf.getFeriadosByGrupo(int(novo));
        QCOMPARE(cache.size(), 1);
        QCOMPARE(cache.first().nome, QStringLiteral("Natal"));
        QCOMPARE(cache.first().data, QDate(2025, 12, 25));
    }

    // Editing keeps the loaded holidays with their ids; 349 goes with acao 2.
    void editarEnviaAcao2ComIds()
    {
        tabela->setCurrentCell(linhaDoId(1), 0);
        QSignalSpy recarga(w->getComandos(), &comandos::getFeriadosOk);
        QString nome;
        caixas.aoAbrir([&nome](QDialog* d) {
            nome = d->findChild<QLineEdit*>(QStringLiteral("leNomeGrupo"))->text();
            QTimer::singleShot(0, d, [d] { d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click(); });
        });
        QMetaObject::invokeMethod(lista, "on_btnEditar_clicked");
        QCOMPARE(nome, QStringLiteral("Nacionais"));
        QVERIFY(servico.esperarQuadro('C', 348, 10000));
        const testservice::Quadro q = servico.quadros('C', 349).first();
        QCOMPARE(q.bloco.lerU8(0), quint8(2));
        QCOMPARE(q.bloco.lerU32(1), 1u);
        const testservice::ArrayBloco a = q.bloco.lerArray(3);
        QCOMPARE(a.elementos.size(), 2);
        // By the calendar: April before December.
        QCOMPARE(a.elementos.at(0).lerU32(0), 2u);
        QCOMPARE(a.elementos.at(0).lerTexto(2), QStringLiteral("2024-04-21"));
        QCOMPARE(a.elementos.at(1).lerTexto(1), QStringLiteral("Natal"));
        // The refill has come before the next test picks a row.
        QTRY_VERIFY_WITH_TIMEOUT(!recarga.isEmpty(), 10000);
    }

    // Deleting asks first; "&Sim" sends acao 3 with no holidays and confirms with "Excluída".
    void excluir()
    {
        const quint32 id = servico.cadastrosAdmin().gruposFeriados.last().id;
        tabela->setCurrentCell(linhaDoId(int(id)), 0);
        caixas.responder(QStringLiteral("&Não"));
        QMetaObject::invokeMethod(lista, "on_btnExcluir_clicked");
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Excluir"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Deseja excluir a Tabela de Feriados \"Nacionais\"?"));
        QCOMPARE(caixas.ultima().botoes, QStringList({"&Sim", "&Não"}));
        caixas.limpar();
        caixas.responder(QStringLiteral("&Sim"));
        QMetaObject::invokeMethod(lista, "on_btnExcluir_clicked");
        QVERIFY(servico.esperarQuadro('C', 348, 10000));
        const QList<testservice::Quadro> q349 = servico.quadros('C', 349);
        QCOMPARE(q349.size(), 1);
        QCOMPARE(q349.first().bloco.lerU8(0), quint8(3));
        QCOMPARE(q349.first().bloco.lerU32(1), id);
        QCOMPARE(q349.first().bloco.valor(3).size(), 6);
        QCOMPARE(q349.first().bloco.lerTexto(2), QString());
        QCOMPARE(q349.first().bloco.lerArray(3).elementos.size(), 0);
        QVERIFY(caixas.esperar(2));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Tabela de Feriados \"Exclu\u00ed\u00adda\" com Sucesso!"));
        QTRY_COMPARE_WITH_TIMEOUT(tabela->rowCount(), 2, 10000);
    }

    void celulaData_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("um digito") << "1/2/2024" << "01/02/2024";
        QTest::newRow("completa") << "25/12/2025" << "25/12/2025";
        QTest::newRow("31 de fevereiro") << "31/02/2024" << "";
        QTest::newRow("ano primeiro") << "2024-02-01" << "";
        QTest::newRow("vazia") << "" << "";
    }

    void celulaData()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        auto e = editor(-5);
        QMetaObject::invokeMethod(e.get(), "on_btnAdicionar_clicked");
        auto* grade = e->findChild<QTableWidget*>(QStringLiteral("twFeriados"));
        grade->item(0, 0)->setText(digitado);
        QCOMPARE(grade->item(0, 0)->text(), fica);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // 51 characters: the box, then the first 50; 50 pass silently.
    void nomeDeCinquentaCaracteres()
    {
        auto e = editor(-5);
        QMetaObject::invokeMethod(e.get(), "on_btnAdicionar_clicked");
        auto* grade = e->findChild<QTableWidget*>(QStringLiteral("twFeriados"));
        const QString cinquenta(50, QLatin1Char('a'));
        grade->item(0, 1)->setText(cinquenta);
        QCOMPARE(caixas.quantidade(), 0);
        grade->item(0, 1)->setText(cinquenta + QStringLiteral("b"));
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Coluna Feriado Inválida"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("A Coluna Feriado não pode conter mais que 50 caracteres.\r\n"
                                                          "Os caracteres excedentes serão exclu\u00ed\u00addos."));
        QCOMPARE(grade->item(0, 1)->text(), cinquenta);
    }

    // Save checks: the name, then each row's description before its date.
    void salvarRecusado_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("feriado");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem nome") << "" << "01/01/2025" << "Ano novo" << "Nome Inválido"
                                  << "O Nome da Tabela de Feriados deve ser preenchido.";
        QTest::newRow("sem descricao") << "T" << "" << "" << "Descrição Inválida"
                                       << "Todos os Feriados devem ter uma descrição.";
        QTest::newRow("sem data") << "T" << "" << "Ano novo" << "Data Inválida"
                                  << "A data do feriado 1 - Ano novo é inválida, corrija a mesma antes de continuar.";
    }

    void salvarRecusado()
    {
        QFETCH(QString, nome);
        QFETCH(QString, data);
        QFETCH(QString, feriado);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        auto e = editor(-5);
        e->findChild<QLineEdit*>(QStringLiteral("leNomeGrupo"))->setText(nome);
        QMetaObject::invokeMethod(e.get(), "on_btnAdicionar_clicked");
        auto* grade = e->findChild<QTableWidget*>(QStringLiteral("twFeriados"));
        grade->item(0, 0)->setText(data);
        grade->item(0, 1)->setText(feriado);
        e->show();
        QMetaObject::invokeMethod(e.get(), "on_btnSalvar_clicked");
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, titulo);
        QCOMPARE(caixas.ultima().texto, texto);
        QVERIFY(e->isVisible());
        QCOMPARE(e->result(), 0);
    }

    // Loaded holidays in calendar order, whatever their text; an accepted save keeps the
    // ids in the grid's order, added rows last.
    void ordemECarga()
    {
        conf.insGrupoFeriado(QStringLiteral("77"), QStringLiteral("Ordem"));
        conf.insFeriado(QStringLiteral("701"), QStringLiteral("77"), QStringLiteral("Reis"), QStringLiteral("05/01/2025"));
        conf.insFeriado(QStringLiteral("702"), QStringLiteral("77"), QStringLiteral("Conceição"),
                        QStringLiteral("10/12/2024"));
        auto e = editor(77);
        auto* grade = e->findChild<QTableWidget*>(QStringLiteral("twFeriados"));
        QCOMPARE(grade->rowCount(), 2);
        QCOMPARE(grade->item(0, 0)->text(), QStringLiteral("10/12/2024"));
        QCOMPARE(grade->item(1, 0)->text(), QStringLiteral("05/01/2025"));
        QMetaObject::invokeMethod(e.get(), "on_btnAdicionar_clicked");
        grade->item(2, 0)->setText(QStringLiteral("10/12/2024"));
        grade->item(2, 1)->setText(QStringLiteral("Outro"));
        QMetaObject::invokeMethod(e.get(), "on_btnSalvar_clicked");
        QCOMPARE(e->result(), int(QDialog::Accepted));
        const QList<stFeriado>* f = e->getFeriados();
        QCOMPARE(f->size(), 3);
        QCOMPARE(f->at(0).id, 702);
        QCOMPARE(f->at(1).id, 701);
        QCOMPARE(f->at(2).id, 0);
        QCOMPARE(f->at(2).data, QDate(2024, 12, 10));
    }

    // Closing the list ends a running editor as cancelled: nothing goes out.
    void fecharListaCancelaEditor()
    {
        QSignalSpy pedidos(lista, &frmCadGrupoFeriado::insereAtualizaGrupoFeriado);
        bool aberto = false;
        caixas.aoAbrir([this, &aberto](QDialog* d) {
            aberto = d->isVisible();
            QTimer::singleShot(0, lista, [this] { lista->close(); });
        });
        QMetaObject::invokeMethod(lista, "on_btnAdicionar_clicked");
        QVERIFY(aberto);
        QVERIFY(!lista->isVisible());
        QCOMPARE(pedidos.count(), 0);
    }
};

QTEST_MAIN(tst_feriados)
#include "tst_feriados.moc"
