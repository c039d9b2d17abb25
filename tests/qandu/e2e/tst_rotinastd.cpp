// Monthly driving-time report routines: the editor's cells, dates and checks, and the list
// against the test service through the main window.
#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <memory>

#include "state/cliconf.h"
#include "core/regiaoidioma.h"
#include "drivingtime/frmeditarrotinatd.h"
#include "drivingtime/frmrelatoriostdgerados.h"
#include "drivingtime/frmrotinasagendadas.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {
const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-rotinas");

QDate data(const char* texto)
{
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"));
}
}

class tst_rotinastd : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmRotinasAgendadas* lista = nullptr;
    QTableWidget* tabela = nullptr;
    stRotinaAgendada rotina;
    QList<stRotinaAgendada> outras;

    std::unique_ptr<frmEditarRotinaTD> editor()
    {
        return std::make_unique<frmEditarRotinaTD>(nullptr, &conf, &rotina, &outras);
    }
    template <typename T>
    static T* filho(QObject* o, const char* nome)
    {
        T* f = o->findChild<T*>(QString::fromLatin1(nome));
        if (!f)
            qFatal("no %s", nome);
        return f;
    }
    static void escolher(QObject* e, const char* lista, int dia)
    {
        auto* c = filho<QComboBox>(e, lista);
        c->setCurrentIndex(c->findData(dia));
    }
    static QString celula(QObject* e, int coluna)
    {
        return filho<QTableWidget>(e, "twJornadaDiaria")->item(0, coluna)->text();
    }
    // A form that passes the checks: name, analytic CSV, days 1, 31 and 5.
    static void preencherValido(QObject* e, const QString& nome)
    {
        filho<QLineEdit>(e, "leNome")->setText(nome);
        filho<QCheckBox>(e, "cbAnaCSV")->setChecked(true);
        escolher(e, "cbDiaIni", 1);
        escolher(e, "cbDiaFim", 31);
        escolher(e, "cbDiaProc", 5);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        servico.setVeiculos(4);
        servico.setSemente(13);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), LOGIN);
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QSignalSpy fimLogin(w->getComandos(), &comandos::grupoMotoristaOk);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!fimLogin.isEmpty(), 20000);
        lista = w->findChild<frmRotinasAgendadas*>();
        QVERIFY(lista);
        tabela = filho<QTableWidget>(lista, "twRotinas");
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
        rotina = frmRotinasAgendadas::novaRotina();
        outras.clear();
    }

    // A new routine shows its creator's journey and the total of it.
    void novaRotinaComPadroes()
    {
        auto e = editor();
        QCOMPARE(e->windowTitle(), QStringLiteral("Agendamento Mensal Tempo de Direção - Novo Agendamento"));
        QStringList dias;
        for (int c = 0; c < 8; ++c)
            dias << celula(e.get(), c);
        QCOMPARE(dias, QStringList({"08:48", "08:48", "08:48", "08:48", "08:48", "00:00", "DSR", "44:00"}));
        for (const char* l : {"lbDataProc", "lbDataIni", "lbDataFim"})
            QCOMPARE(filho<QLabel>(e.get(), l)->text(), QString());
        QVERIFY(filho<QCheckBox>(e.get(), "cb_assinatura_obrigatoria")->isChecked());
        QVERIFY(!filho<QCheckBox>(e.get(), "cbEventoPorMotorista")->isEnabled());
        QCOMPARE(filho<QComboBox>(e.get(), "cbMotoGrupos")->currentText(), QStringLiteral("Todos os Motoristas"));
        QCOMPARE(filho<QComboBox>(e.get(), "cbFeriados")->itemText(0), QStringLiteral("Não considerar feriados"));
    }

    void celulaJornada_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("total");
        QTest::newRow("hora") << "8" << "08:00" << "43:12";
        QTest::newRow("minuto de um digito") << "7:5" << "07:05" << "42:17";
        QTest::newRow("25 horas") << "25:00" << "00:00" << "35:12";
        QTest::newRow("texto") << "abc" << "00:00" << "35:12";
        QTest::newRow("vazia") << "" << "DSR" << "35:12";
        QTest::newRow("dsr") << "dsr" << "DSR" << "35:12";
    }

    void celulaJornada()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(QString, total);
        auto e = editor();
        filho<QTableWidget>(e.get(), "twJornadaDiaria")->item(0, 0)->setText(digitado);
        QCOMPARE(celula(e.get(), 0), fica);
        QCOMPARE(celula(e.get(), 7), total);
    }

    void datas_data()
    {
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("f");
        QTest::addColumn<QString>("processamento");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::newRow("depois do dia") << data("10/03/2025") << 5 << 21 << 20 << "05/04/2025" << "21/02/2025"
                                       << "20/03/2025";
        QTest::newRow("no dia") << data("05/03/2025") << 5 << 21 << 20 << "05/04/2025" << "21/02/2025"
                                << "20/03/2025";
        QTest::newRow("dia 31") << data("15/01/2025") << 31 << 1 << 31 << "31/01/2025" << "01/12/2024"
                                << "31/12/2024";
        QTest::newRow("mes curto") << data("10/02/2025") << 30 << 1 << 28 << "01/03/2025" << "01/02/2025"
                                   << "28/02/2025";
        QTest::newRow("inicio 31 em fevereiro") << data("20/03/2025") << 10 << 31 << 30 << "10/04/2025"
                                                << "01/03/2025" << "30/03/2025";
        QTest::newRow("um dia") << data("02/04/2025") << 1 << 15 << 15 << "01/05/2025" << "15/04/2025"
                                << "15/04/2025";
    }

    // The labels of the form, from a fixed today.
    void datas()
    {
        QFETCH(QDate, hoje);
        QFETCH(int, p);
        QFETCH(int, i);
        QFETCH(int, f);
        QFETCH(QString, processamento);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        auto e = editor();
        e->setDataAtual(hoje);
        escolher(e.get(), "cbDiaProc", p);
        escolher(e.get(), "cbDiaFim", f);
        escolher(e.get(), "cbDiaIni", i);
        QCOMPARE(filho<QLabel>(e.get(), "lbDataProc")->text(), processamento);
        QCOMPARE(filho<QLabel>(e.get(), "lbDataIni")->text(), inicio);
        QCOMPARE(filho<QLabel>(e.get(), "lbDataFim")->text(), fim);
        // Back on the empty entry: the labels stay.
        escolher(e.get(), "cbDiaIni", 0);
        QCOMPARE(filho<QLabel>(e.get(), "lbDataIni")->text(), inicio);
    }

    void salvarRecusado_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("doisDsr");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("nome com cedilha") << "Agendamento março" << false << "Nome Agendamento"
                                          << "O Nome do Agendamento deve conter apenas letras, números, espaço ou _.";
        QTest::newRow("dois DSR") << "Semana_2 A" << true << "Jornada de Trabalho Semanal"
                                  << "A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.";
        QTest::newRow("nome repetido") << "MENSAL" << false << "Nome do Agendamento duplicado"
                                       << "O Nome do Agendamento já existe!";
    }

    void salvarRecusado()
    {
        QFETCH(QString, nome);
        QFETCH(bool, doisDsr);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        stRotinaAgendada mensal;
        mensal.id = 1;
        mensal.nome = QStringLiteral("Mensal");
        outras << mensal;
        auto e = editor();
        preencherValido(e.get(), nome);
        if (doisDsr)
            filho<QTableWidget>(e.get(), "twJornadaDiaria")->item(0, 5)->setText(QStringLiteral("dsr"));
        e->show();
        QMetaObject::invokeMethod(e.get(), "on_btnSave_clicked");
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, titulo);
        QCOMPARE(caixas.ultima().texto, texto);
        QVERIFY(e->isVisible());
    }

    // Same period, tables, group, adjustments and customer: the first shared report is named;
    // with none shared both are accepted.
    void relatorioRepetido()
    {
        stRotinaAgendada mensal = frmRotinasAgendadas::novaRotina();
        mensal.id = 1;
        mensal.nome = QStringLiteral("Mensal");
        mensal.diaInicial = 1;
        mensal.diaFinal = 31;
        mensal.consolidadoPdf = 1;
        outras << mensal;
        {
            auto e = editor();
            preencherValido(e.get(), QStringLiteral("Outro"));
            e->show();
            QMetaObject::invokeMethod(e.get(), "on_btnSave_clicked");
            QCOMPARE(e->result(), int(QDialog::Accepted));
            QCOMPARE(caixas.quantidade(), 0);
        }
        outras[0].analiticoCsv = 1;
        rotina = frmRotinasAgendadas::novaRotina();
        auto e = editor();
        preencherValido(e.get(), QStringLiteral("Outro"));
        e->show();
        QMetaObject::invokeMethod(e.get(), "on_btnSave_clicked");
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Relatório duplicado"));
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Os parametros cadastrados para o agendamento Outro são iguais ao existente no "
                                "agendamento Mensal para o relatório Analítico CSV.\nFavor alterar os parametros do "
                                "agendamento Outro para evitar duplicidade de informações, se não houver necessidade "
                                "de alteração, aguardar a geração dos dados no agendamento Mensal."));
        QVERIFY(e->isVisible());
    }

    // The save writes the journey, the column flags by position and the further flags.
    void salvarPreencheRegistro()
    {
        rotina.colunasFixas[20] = 1;
        auto e = editor();
        preencherValido(e.get(), QStringLiteral("Com colunas"));
        filho<QCheckBox>(e.get(), "cb_csv_ana")->setChecked(true);
        filho<QCheckBox>(e.get(), "cb_espera_total_ana")->setChecked(true);
        filho<QCheckBox>(e.get(), "cb_cpf")->setChecked(true);
        QMetaObject::invokeMethod(e.get(), "on_btnSave_clicked");
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QCOMPARE(rotina.jornadaSemanal[0], 31680);
        QCOMPARE(rotina.jornadaSemanal[5], 0);
        QCOMPARE(rotina.jornadaSemanal[6], -1);
        QCOMPARE(rotina.diaProcessamento, 5);
        QCOMPARE(int(rotina.analiticoColCsv), 1);
        QCOMPARE(int(frmEditarRotinaTD::colunaJornada(rotina, 8)), 1);
        QCOMPARE(int(frmEditarRotinaTD::colunaJornada(rotina, 9)), 0);
        QCOMPARE(int(frmEditarRotinaTD::colunaJornada(rotina, 14)), 0);
        QCOMPARE(int(frmEditarRotinaTD::colunaJornada(rotina, 30)), 1);
        QCOMPARE(int(frmEditarRotinaTD::colunaJornada(rotina, 35)), 1);
        QCOMPARE(int(frmEditarRotinaTD::colunaJornada(rotina, 45)), 1);
        QCOMPARE(int(rotina.colunasFixas[0]), 1);
        QCOMPARE(int(rotina.colunasFixas[20]), 1);
        QCOMPARE(int(rotina.colunasFixas[21]), 0);
        QCOMPARE(int(rotina.assinaturaObrigatoria), 1);
    }

    // A stored routine whose holiday table the list does not hold keeps it when saved; one
    // the list holds is saved as chosen.
    void feriadosGuardados_data()
    {
        QTest::addColumn<bool>("naLista");
        QTest::newRow("fora da lista") << false;
        QTest::newRow("escolhida na lista") << true;
    }

    void feriadosGuardados()
    {
        QFETCH(bool, naLista);
        rotina.id = 9;
        rotina.nome = QStringLiteral("Guardada");
        rotina.grupoMotoristas = 0;
        rotina.tabelaFeriados = 987654;
        auto e = editor();
        auto* feriados = filho<QComboBox>(e.get(), "cbFeriados");
        QCOMPARE(feriados->currentIndex(), -1);
        if (naLista)
            feriados->setCurrentIndex(0);
        preencherValido(e.get(), QStringLiteral("Guardada"));
        QMetaObject::invokeMethod(e.get(), "on_btnSave_clicked");
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QCOMPARE(rotina.tabelaFeriados, naLista ? 0 : 987654);
    }

    // A managing company's login: no journey tab, no adjustments, a customer to choose
    // first; the generated reports then show "Cliente" too.
    void gerenciadora()
    {
        conf.setLoginGerenciadora(true);
        const QList<dadosCliente> clientes = conf.getClientes();
        QVERIFY(!clientes.isEmpty());
        {
            auto e = editor();
            QCOMPARE(filho<QTabWidget>(e.get(), "tabWidget")->count(), 1);
            QVERIFY(filho<QCheckBox>(e.get(), "cbGerarAjustes")->isHidden());
            QVERIFY(!filho<QComboBox>(e.get(), "cb_cliente")->isHidden());
            auto* grupos = filho<QComboBox>(e.get(), "cbMotoGrupos");
            QVERIFY(!grupos->isEnabled());
            QCOMPARE(grupos->currentIndex(), -1);
            preencherValido(e.get(), QStringLiteral("Da gerenciadora"));
            QMetaObject::invokeMethod(e.get(), "on_btnSave_clicked");
            QCOMPARE(caixas.ultima().texto, QStringLiteral("Selecione um Cliente."));
            filho<QComboBox>(e.get(), "cb_cliente")->setCurrentIndex(0);
            QVERIFY(grupos->isEnabled());
            QCOMPARE(grupos->currentText(), QStringLiteral("Todos os Motoristas"));
            QMetaObject::invokeMethod(e.get(), "on_btnSave_clicked");
            QCOMPARE(e->result(), int(QDialog::Accepted));
            QCOMPARE(uint32_t(rotina.cliente), clientes.first().getClioid());
            QCOMPARE(int(rotina.assinaturaObrigatoria), 1);
            QCOMPARE(int(rotina.gerarAjustes), 0);
            QCOMPARE(int(rotina.analiticoColCsv), 0);
        }
        frmRelatoriosTDgerados relatorios(nullptr, &conf);
        stRelatoriosGerados r;
        r.id = 5;
        r.nome = QStringLiteral("Um");
        r.cliente = clientes.first().getClioid();
        r.status = 'G';
        r.link = QStringLiteral("http://127.0.0.1:1/um.csv");
        QList<stRelatoriosGerados> l{r};
        relatorios.getRelatoriosTDgeradosOK(0, &l);
        auto* t = filho<QTableWidget>(&relatorios, "twRelatorios");
        QVERIFY(t->cellWidget(0, 6));
        // A later answer without the link leaves no label behind.
        l[0].status = 'A';
        relatorios.getRelatoriosTDgeradosOK(0, &l);
        QVERIFY(!t->cellWidget(0, 6));
        QCOMPARE(t->item(0, 6)->text(), QStringLiteral("Um"));
        QVERIFY(!t->isColumnHidden(3));
        QCOMPARE(t->item(0, 3)->text(), clientes.first().getClinome());
        conf.setLoginGerenciadora(false);
    }

    // Rows by group, customer, period text and name; a row edits the routine it shows.
    void ordemDaLista()
    {
        const QList<QPair<QPair<int, int>, const char*>> dados{
            {{16, 31}, "B"}, {{1, 15}, "Z"}, {{1, 15}, "A"}, {{5, 4}, "C"}};
        QList<stRotinaAgendada> l;
        for (const auto& d : dados) {
            stRotinaAgendada r;
            r.id = uint32_t(l.size() + 1);
            r.diaInicial = d.first.first;
            r.diaFinal = d.first.second;
            r.nome = QString::fromLatin1(d.second);
            l << r;
        }
        lista->getRotinasAgendadasTDok(0, &l);
        QStringList nomes;
        QStringList periodos;
        for (int i = 0; i < tabela->rowCount(); ++i) {
            nomes << tabela->item(i, 3)->text();
            periodos << tabela->item(i, 2)->text();
        }
        QCOMPARE(nomes, QStringList({"A", "Z", "C", "B"}));
        QCOMPARE(periodos.at(2), QString::fromUtf8("De 05 até 04"));
        QCOMPARE(tabela->item(0, 1)->text(), QStringLiteral("Todos os Motoristas"));
        QString titulo;
        caixas.aoAbrir([&titulo](QDialog* d) {
            titulo = d->windowTitle();
            QTimer::singleShot(0, d, [d] { d->reject(); });
        });
        tabela->setCurrentCell(0, 0);
        QMetaObject::invokeMethod(lista, "on_btnEditar_clicked");
        QCOMPARE(titulo, QStringLiteral("Agendamento Mensal Tempo de Direção - A"));
    }

    // Opening asks for groups, holiday tables and routines; a customer login sees no "Cliente".
    void abrirLista()
    {
        QAction* acao = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Agendamento Mensal"))
                acao = a;
        QVERIFY(acao);
        acao->trigger();
        QVERIFY(servico.esperarQuadro('C', 367, 10000));
        QVERIFY(servico.quadros('C', 207).first().sequencia < servico.quadros('C', 347).first().sequencia);
        QVERIFY(servico.quadros('C', 347).first().sequencia < servico.quadros('C', 367).first().sequencia);
        QTRY_COMPARE_WITH_TIMEOUT(tabela->rowCount(), 2, 10000);
        QVERIFY(tabela->isColumnHidden(0));
        QCOMPARE(tabela->horizontalHeaderItem(2)->text(), QString::fromUtf8("Per\u00ed\u00adodo"));
        QCOMPARE(tabela->item(0, 2)->text(), QString::fromUtf8("De 01 até 28"));
    }

    // Deleting sends the whole routine with acao 3 and the effective language, then the
    // confirmation and the list again.
    void excluir()
    {
        RegiaoIdioma::instance()->getIdiomaRef().setId(1);
        int linha = -1;
        for (int i = 0; i < tabela->rowCount(); ++i)
            if (tabela->item(i, 3)->text() == QStringLiteral("Quinzenal"))
                linha = i;
        QVERIFY(linha >= 0);
        tabela->setCurrentCell(linha, 1);
        caixas.responder(QStringLiteral("&Sim"));
        QMetaObject::invokeMethod(lista, "on_btnExcluir_clicked");
        QCOMPARE(caixas.caixas().first().titulo, QStringLiteral("Remover"));
        QCOMPARE(caixas.caixas().first().texto, QStringLiteral("Deseja excluir o Agendamento: Quinzenal?"));
        QVERIFY(servico.esperarQuadro('C', 367, 10000));
        const QList<testservice::Quadro> q366 = servico.quadros('C', 366);
        QCOMPARE(q366.size(), 1);
        const testservice::Quadro& q = q366.first();
        QCOMPARE(q.bruto.left(3), QByteArray::fromHex("436E01"));
        QCOMPARE(q.bloco.quantidade(), 79);
        QCOMPARE(q.bruto.mid(5, 5), QByteArray::fromHex("4F00010003"));
        QCOMPARE(q.bloco.valor(24), QByteArray::fromHex("0400"));
        QVERIFY(q.bruto.contains(QByteArray::fromHex("1802000400")));
        QCOMPARE(q.bloco.lerTexto(2), QStringLiteral("Quinzenal"));
        QVERIFY(q.sequencia < servico.quadros('C', 367).first().sequencia);
        QVERIFY(caixas.esperar(2));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("OK"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Agendamento Exclu\u00ed\u00addo com Sucesso!"));
        QTRY_COMPARE_WITH_TIMEOUT(tabela->rowCount(), 1, 10000);
    }

    // An added routine goes out with acao 1 and comes back in the list.
    void adicionar()
    {
        caixas.aoAbrir([](QDialog* d) {
            preencherValido(d, QStringLiteral("Nova rotina"));
            QTimer::singleShot(0, d, [d] { d->findChild<QPushButton*>(QStringLiteral("btnSave"))->click(); });
        });
        QMetaObject::invokeMethod(lista, "on_btnAdicionar_clicked");
        QVERIFY(servico.esperarQuadro('C', 367, 10000));
        const testservice::Quadro q = servico.quadros('C', 366).first();
        QCOMPARE(q.bloco.lerU8(0), quint8(1));
        QCOMPARE(q.bloco.lerU32(17), 0u);
        QCOMPARE(q.bloco.lerU32(18), 0xFFFFFFFFu);
        QVERIFY(caixas.esperar(2));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Agendamento Adicionado com Sucesso!"));
        QTRY_COMPARE_WITH_TIMEOUT(tabela->rowCount(), 2, 10000);
        QCOMPARE(servico.rotinasTD().last().nome, QStringLiteral("Nova rotina"));
        QCOMPARE(servico.rotinasTD().last().jornada[0], 31680u);
    }
};

int main(int argc, char** argv)
{
    // An English system: the system language's effective id is 4.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    tst_rotinastd t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_rotinastd.moc"
