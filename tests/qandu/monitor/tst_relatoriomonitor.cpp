// The monitor table's report window and its widgets without a service: the widgets each
// parameter kind builds, the refusals, the driver flags, the weekly table, the command
// box of the command report and the reference-point name answer.
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTimeEdit>

#include "link/tcpclient.h"
#include "state/gravacoespendentes.h"

#include "modalboxes.h"
#include "tempsettings.h"
#include "tst_tabelamonitor_apoio.h"

static TempSettings tempSettings;

namespace {

using Codigos = QList<int>;

// Runs a report's window; the handler sees it open and decides how it ends.
void abrir(Fixture& f, uint32_t reloid, std::function<void(QDialog*)> tratar, uint32_t veioid = 0)
{
    ModalBoxes caixas;
    caixas.aoAbrir(std::move(tratar));
    QAction acao;
    acao.setData(QString::number(reloid));
    f.tabela->montarJanRelatorio(&acao, veioid);
}

void relatorio(Fixture& f, uint32_t reloid, const QString& parametros, uint8_t tipo = 1, uint16_t comando = 0)
{
    f.conf.insRelatorio(reloid, QStringLiteral("Rel %1").arg(reloid), parametros, QStringLiteral("r.png"), tipo, 0,
                        comando, QString(), 0);
}

void motorista(Fixture& f, uint32_t id, const QString& nome, uint32_t generico)
{
    f.conf.insMotorista(id, nome, QString(), QString(), QString(), QString(), QString(), 12, 0, generico, QString(),
                        QString(), QString());
}

QStringList textos(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; c && i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// The data every choice box and list of the window offers.
QStringList ofertas(QDialog* d)
{
    QStringList r;
    for (const QComboBox* c : d->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            r << c->itemData(i).toString();
    for (const QListWidget* l : d->findChildren<QListWidget*>())
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->data(Qt::UserRole).toString();
    return r;
}

void clicar(QDialog* d, const QString& texto)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == texto) {
            b->click();
            return;
        }
}

} // namespace

class tst_relatoriomonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }

    void caixaDeSpin_data()
    {
        QTest::addColumn<QString>("campos");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("valor");
        QTest::newRow("valor dado") << "010|100|25" << 10 << 100 << 25;
        QTest::newRow("dez no limite") << "010|100" << 10 << 100 << 10;
        QTest::newRow("dez por dentro") << "0|50" << 0 << 50 << 10;
        QTest::newRow("fora") << "20|50" << 20 << 50 << 20;
    }

    void caixaDeSpin()
    {
        QFETCH(QString, campos);
        QFETCH(int, minimo);
        QFETCH(int, maximo);
        QFETCH(int, valor);
        Fixture f;
        relatorio(f, 11, QStringLiteral("02000103") + campos);
        int mi = -1, ma = -1, v = -1;
        abrir(f, 11, [&](QDialog* d) {
            if (QSpinBox* s = d->findChild<QSpinBox*>()) {
                mi = s->minimum();
                ma = s->maximum();
                v = s->value();
            }
            d->reject();
        });
        QCOMPARE(mi, minimo);
        QCOMPARE(ma, maximo);
        QCOMPARE(v, valor);
    }

    // Dates: report 50 counts its editors, others start a month back; a time later than
    // now, or blank, shows now.
    void datasEHoras()
    {
        Fixture f;
        relatorio(f, 50, QStringLiteral("04000001|,04000101|,05000201|"));
        relatorio(f, 11, QStringLiteral("04000001|,04000101|,05000201" "23:59:59|,06000301|,06000401|"));
        const QDate hoje = f.conf.getDataHoraAtual().date();
        QList<QDate> datas50, datas11;
        QList<QDateTime> dh11;
        QTime hora;
        abrir(f, 50, [&](QDialog* d) {
            for (QDateEdit* e : d->findChildren<QDateEdit*>())
                if (!qobject_cast<QTimeEdit*>(e) && e->displayFormat() == QStringLiteral("dd/MM/yy"))
                    datas50 << e->date();
            d->reject();
        });
        abrir(f, 11, [&](QDialog* d) {
            for (QDateTimeEdit* e : d->findChildren<QDateTimeEdit*>()) {
                if (e->displayFormat() == QStringLiteral("dd/MM/yy"))
                    datas11 << e->date();
                else if (e->displayFormat() == QStringLiteral("dd/MM/yy hh:mm"))
                    dh11 << e->dateTime();
            }
            if (QTimeEdit* t = d->findChild<QTimeEdit*>())
                hora = t->time();
            d->reject();
        });
        QCOMPARE(datas50, (QList<QDate>{hoje.addDays(-7), hoje}));
        QCOMPARE(datas11, (QList<QDate>{hoje.addMonths(-1), hoje.addMonths(-1)}));
        // The date counter is shared: the two date-time editors come after two dates.
        QCOMPARE(dh11.size(), 2);
        QVERIFY(hora.isValid());
        QVERIFY(hora <= QTime::currentTime().addSecs(1) || hora.hour() == 0);
    }

    void formatos_data()
    {
        QTest::addColumn<int>("reltipo");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<int>("codigo");
        QTest::newRow("nenhum") << 0 << QStringList() << 0;
        QTest::newRow("todos") << 31
                               << QStringList{"html", "pdf", "csv", "Google Earth", QString::fromUtf8("Posições")}
                               << 1;
        QTest::newRow("csv e posições") << 20 << QStringList{"csv", QString::fromUtf8("Posições")} << 4;
    }

    void formatos()
    {
        QFETCH(int, reltipo);
        QFETCH(QStringList, textos);
        QFETCH(int, codigo);
        Fixture f;
        relatorio(f, 11, QStringLiteral("01000000Texto|"), uint8_t(reltipo));
        QStringList vistos;
        QSignalSpy pedidos(f.tabela, &tabelaMonitor::report);
        abrir(f, 11, [&](QDialog* d) {
            for (QComboBox* c : d->findChildren<QComboBox*>())
                vistos = ::textos(c);
            clicar(d, QStringLiteral("&Ok"));
        });
        QCOMPARE(vistos, textos);
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(int(f.tabela->getPedidoRelatorio().formato), codigo);
        QCOMPARE(f.tabela->getPedidoRelatorio().strV, QString());
    }

    // Definitions that cannot be built are refused before anything is shown.
    void recusas_data()
    {
        QTest::addColumn<QString>("parametros");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem definição") << QString() << QString::fromUtf8("Relatório inexistente!");
        QTest::newRow("um campo só") << "01000000Texto" << QString::fromUtf8("Relatório inexistente!");
        QTest::newRow("sem motoristas") << "07000001004|"
                                        << QString::fromUtf8(
                                               "Carregando cadastro de Motoristas. Tente novamente em alguns "
                                               "instantes!");
    }

    void recusas()
    {
        QFETCH(QString, parametros);
        QFETCH(QString, texto);
        Fixture f;
        if (!parametros.isNull())
            relatorio(f, 11, parametros);
        ModalBoxes caixas;
        QAction acao;
        acao.setData(QStringLiteral("11"));
        f.tabela->montarJanRelatorio(&acao);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, texto);
        QCOMPARE(f.tabela->findChildren<QDialog*>().size(), 0);
        QCOMPARE(f.tabela->getPedidoRelatorio().tipo, 0);
    }

    // Report 43 leaves generic drivers out, 45 starts with "Todos"; each window starts
    // with both flags reset, whatever the previous report left.
    void motoristas()
    {
        Fixture f;
        motorista(f, 1, QStringLiteral("Ana"), 0);
        motorista(f, 2, QStringLiteral("Bruno"), 1);
        relatorio(f, 43, QStringLiteral("07000001004|"));
        relatorio(f, 45, QStringLiteral("01000000Sem motorista|"));
        relatorio(f, 46, QStringLiteral("07000001004|"));
        relatorio(f, 47, QStringLiteral("07000001004|"));
        QMap<uint32_t, QStringList> vistos;
        for (uint32_t id : {43u, 45u, 46u}) {
            abrir(f, id, [&, id](QDialog* d) {
                if (QComboBox* c = d->findChild<QComboBox*>())
                    vistos[id] = textos(c);
                d->reject();
            });
        }
        QCOMPARE(vistos.value(43), (QStringList{"Ana"}));
        QCOMPARE(vistos.value(46), (QStringList{"Ana", "Bruno"}));
        f.tabela->setTodosMotoristasPrimeiro(true);
        abrir(f, 47, [&](QDialog* d) {
            vistos[47] = textos(d->findChild<QComboBox*>());
            d->reject();
        });
        QCOMPARE(vistos.value(47), (QStringList{"Ana", "Bruno"}));
    }

    // A list without a current item sends its first item's datum.
    void listaSemItemAtual()
    {
        Fixture f;
        relatorio(f, 11, QStringLiteral("08000001008|"));
        abrir(f, 11, [](QDialog* d) {
            d->findChild<QListWidget*>()->setCurrentRow(-1);
            clicar(d, QStringLiteral("&Ok"));
        });
        QCOMPARE(f.tabela->getPedidoRelatorio().valores, QStringList{"0"});
        QCOMPARE(f.tabela->getPedidoRelatorio().strV, QStringLiteral("s"));
    }

    // The driver list under its name filter: a driver the filter hides is not the one the
    // report takes; the first driver shown becomes current.
    void motoristaOculto()
    {
        Fixture f;
        motorista(f, 1, QStringLiteral("Ana"), 0);
        motorista(f, 2, QStringLiteral("Bruno"), 0);
        relatorio(f, 11, QStringLiteral("12000201|,08000301" "3|"));
        QString atual;
        abrir(f, 11, [&atual](QDialog* d) {
            auto* lista = d->findChild<QListWidget*>(QStringLiteral("listaMotoristas"));
            lista->setCurrentItem(lista->findItems(QStringLiteral("Bruno"), Qt::MatchExactly).value(0));
            d->findChild<QLineEdit*>()->setText(QStringLiteral("an"));
            atual = lista->currentItem() ? lista->currentItem()->text() : QString();
            clicar(d, QStringLiteral("&Ok"));
        });
        QCOMPARE(atual, QStringLiteral("Ana"));
        QCOMPARE(f.tabela->getPedidoRelatorio().valores, QStringList{"1"});
    }

    // A letter typed in the list finds a driver the filter hides and makes it current: Ok
    // still sends a driver the list shows.
    void motoristaOcultoPorTecla()
    {
        Fixture f;
        motorista(f, 1, QStringLiteral("Ana"), 0);
        motorista(f, 2, QStringLiteral("Bruno"), 0);
        relatorio(f, 11, QStringLiteral("12000201|,08000301" "3|"));
        QString atual;
        abrir(f, 11, [&atual](QDialog* d) {
            auto* lista = d->findChild<QListWidget*>(QStringLiteral("listaMotoristas"));
            d->findChild<QLineEdit*>()->setText(QStringLiteral("an"));
            QTest::keyClicks(lista, QStringLiteral("b"));
            atual = lista->currentItem() ? lista->currentItem()->text() : QString();
            clicar(d, QStringLiteral("&Ok"));
        });
        QCOMPARE(atual, QStringLiteral("Bruno"));
        QCOMPARE(f.tabela->getPedidoRelatorio().valores, QStringList{"1"});
    }

    void semana_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("celula");
        QTest::addColumn<QString>("total");
        QTest::newRow("8") << 5 << "8" << "08:00" << "52:00";
        QTest::newRow("7:5") << 5 << "7:5" << "07:05" << "51:05";
        QTest::newRow("25:00") << 0 << "25:00" << "00:00" << "35:12";
        QTest::newRow("vazio") << 0 << "" << "DSR" << "35:12";
        QTest::newRow("dsr") << 1 << "dsr" << "DSR" << "35:12";
        QTest::newRow("domingo 4") << 6 << "4" << "04:00" << "48:00";
    }

    void semana()
    {
        QFETCH(int, coluna);
        QFETCH(QString, digitado);
        QFETCH(QString, celula);
        QFETCH(QString, total);
        Fixture f;
        const int32_t padrao[7] = {31680, 31680, 31680, 31680, 31680, 0, -1};
        QWidget pai;
        QTableWidget* t = f.tabela->novaTabelaJornada(padrao, &pai);
        QCOMPARE(t->item(0, 7)->text(), QStringLiteral("44:00"));
        QCOMPARE(tabelaMonitor::textoTabelaJornada(t), QStringLiteral("{08:48,08:48,08:48,08:48,08:48,00:00,null}"));
        QVERIFY(!(t->item(0, 7)->flags() & Qt::ItemIsEditable));
        t->item(0, coluna)->setText(digitado);
        QCOMPARE(t->item(0, coluna)->text(), celula);
        QCOMPARE(t->item(0, 7)->text(), total);
        // A change of the total cell is left alone.
        t->item(0, 7)->setText(QStringLiteral("1:00"));
        QCOMPARE(t->item(0, 7)->text(), QStringLiteral("1:00"));
    }

    void semanaDeDescanso()
    {
        Fixture f;
        const int32_t dsr[7] = {-1, -1, -1, -1, -1, -1, -1};
        QWidget pai;
        QTableWidget* t = f.tabela->novaTabelaJornada(dsr, &pai);
        QCOMPARE(tabelaMonitor::textoTabelaJornada(t), QStringLiteral("{null,null,null,null,null,null,null}"));
        t->item(0, 0)->setText(QStringLiteral("dsr"));
        QCOMPARE(t->item(0, 7)->text(), QStringLiteral("0:00"));
    }

    void marcacao()
    {
        QWidget pai;
        QList<QCheckBox*> caixas;
        for (int i = 0; i < 13; ++i)
            caixas << new QCheckBox(&pai);
        QPushButton marcar(&pai), desmarcar(&pai), inverter(&pai);
        tabelaMonitor::ligarMarcacao(&marcar, caixas, tabelaMonitor::MARCAR_TODOS);
        tabelaMonitor::ligarMarcacao(&desmarcar, caixas, tabelaMonitor::DESMARCAR_TODOS);
        tabelaMonitor::ligarMarcacao(&inverter, caixas, tabelaMonitor::INVERTER_SELECAO);
        auto marcadas = [&] { return int(std::count_if(caixas.begin(), caixas.end(), [](QCheckBox* c) { return c->isChecked(); })); };
        marcar.click();
        QCOMPARE(marcadas(), 13);
        desmarcar.click();
        QCOMPARE(marcadas(), 0);
        caixas[2]->setChecked(true);
        caixas[7]->setChecked(true);
        inverter.click();
        QCOMPARE(marcadas(), 11);
        QVERIFY(!caixas[2]->isChecked() && caixas[3]->isChecked());
    }

    void comandos_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("satelital");
        QTest::addColumn<Codigos>("codigos");
        QTest::newRow("menu principal") << 0 << 0 << 0
                                        << Codigos{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 12, 74, 72, 76, 77, 213, 156, 157};
        QTest::newRow("modelo 24") << 24 << 0 << 0 << Codigos{0, 114, 156, 157};
        QTest::newRow("modelo 10") << 10 << 0 << 0
                                   << Codigos{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 213, 156, 157, 359};
        QTest::newRow("modelo 1 classe 107") << 1 << 107 << 0
                                             << Codigos{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 12, 154, 213, 156, 157, 159, 225};
        QTest::newRow("modelo 6 classe 34") << 6 << 34 << 0
                                            << Codigos{0, 107, 9, 114, 2, 3, 51, 50, 215, 214, 11, 12, 154, 74, 72, 76, 77, 213, 156, 157};
        QTest::newRow("modelo 3 classe 41") << 3 << 41 << 0 << Codigos{0, 107, 9, 114, 213, 156, 157, 2, 51, 50, 12};
        QTest::newRow("satelital classe 130") << 3 << 130 << 1 << Codigos{0, 107, 9, 114, 213, 156, 157};
        QTest::newRow("satelital") << 3 << 0 << 1 << Codigos{0, 107, 9, 114, 213, 156, 157, 109};
    }

    void comandos()
    {
        QFETCH(int, modelo);
        QFETCH(int, classe);
        QFETCH(int, satelital);
        QFETCH(Codigos, codigos);
        const QList<QPair<QString, int>> l = tabelaMonitor::comandosRelatorio(modelo, classe, satelital);
        Codigos obtidos;
        QStringList nomes;
        for (const auto& c : l) {
            obtidos << c.second;
            nomes << c.first;
        }
        std::sort(codigos.begin(), codigos.end());
        std::sort(obtidos.begin(), obtidos.end());
        QCOMPARE(obtidos, codigos);
        QStringList ordenados = nomes;
        std::sort(ordenados.begin(), ordenados.end());
        QCOMPARE(nomes, ordenados);
    }

    // The command report's box follows the vehicle and sends "0" for "Todos".
    void caixaDeComandos()
    {
        Fixture f;
        relatorio(f, 15, QStringLiteral("01000000Texto|"));
        QStringList vistos;
        abrir(f, 15, [&](QDialog* d) {
            for (QComboBox* c : d->findChildren<QComboBox*>())
                if (c->findText(QStringLiteral("Todos")) >= 0) {
                    vistos = textos(c);
                    QCOMPARE(c->currentText(), QStringLiteral("Todos"));
                }
            clicar(d, QStringLiteral("&Ok"));
        });
        QCOMPARE(vistos.size(), 19);
        QCOMPARE(f.tabela->getPedidoRelatorio().valores, QStringList{"0"});
    }

    // A name answer relabels every row whose reference cell holds the id or its negative,
    // and keeps a point the cache already has.
    void nomeDoPonto()
    {
        Fixture f;
        f.novo(1, QStringLiteral("AAA0001"));
        f.novo(2, QStringLiteral("AAA0002"));
        f.novo(3, QStringLiteral("AAA0003"));
        const int32_t codigos[] = {57, -57, 58};
        for (uint32_t v = 1; v <= 3; ++v) {
            Pos p;
            p.veioid = v;
            p.data = QStringLiteral("2024-01-01 10:00:00");
            p.pontoCod = codigos[v - 1];
            p.pontoDist = 1250;
            p.pontoGraus = 45;
            f.posicao(p);
        }
        const QString antes = f.texto(3, tabelaMonitor::COL_PONTO_PROXIMO);
        f.tabela->getPontoReferenciaOk(f.conf.novoComando(112, 57u, f.tabela), QStringLiteral("   "));
        QCOMPARE(f.conf.getPontoReferencia(57).getPoreoid(), 0u);
        f.tabela->getPontoReferenciaOk(f.conf.novoComando(112, 57u, f.tabela), QStringLiteral("Base Sul"));
        QCOMPARE(f.texto(1, tabelaMonitor::COL_PONTO_PROXIMO), QStringLiteral("1.25 km ao NE de Base Sul"));
        QCOMPARE(f.texto(2, tabelaMonitor::COL_PONTO_PROXIMO), QStringLiteral("1.25 km ao NE de Base Sul"));
        QCOMPARE(f.texto(3, tabelaMonitor::COL_PONTO_PROXIMO), antes);
        QCOMPARE(f.conf.getPontoReferencia(57).getPorenome(), QStringLiteral("Base Sul"));
        // Another requester's answer, and a second name for a cached point, change nothing stored.
        QObject outro;
        f.tabela->getPontoReferenciaOk(f.conf.novoComando(112, 58u, &outro), QStringLiteral("Outro"));
        QCOMPARE(f.conf.getPontoReferencia(58).getPoreoid(), 0u);
        f.tabela->getPontoReferenciaOk(f.conf.novoComando(112, 57u, f.tabela), QStringLiteral("Novo Nome"));
        QCOMPARE(f.conf.getPontoReferencia(57).getPorenome(), QStringLiteral("Base Sul"));
    }

    // A record the service deleted while the window is open is offered no more; another
    // kind's delete of the same id, or a delete not accepted, takes nothing.
    void exclusaoAceita_data()
    {
        QTest::addColumn<uint32_t>("reloid");
        QTest::addColumn<QString>("parametros");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("escolhido");
        // The choice after the delete: the first entry when the deleted record was chosen.
        QTest::addColumn<QString>("fica");
        QTest::newRow("regras de alerta, caixa") << 11u << "07000001000|" << "regraAlerta" << "501" << "0";
        QTest::newRow("regras de alerta, caixa, outra escolhida")
            << 11u << "07000001000|" << "regraAlerta" << "502" << "502";
        QTest::newRow("regras de alerta, lista") << 11u << "08000001000|" << "regraAlerta" << "501" << "0";
        QTest::newRow("motoristas, caixa") << 46u << "07000001004|" << "motorista" << "101" << "102";
        QTest::newRow("motoristas, lista") << 11u << "08000001003|" << "motorista" << "101" << "0";
        QTest::newRow("grupos de motoristas") << 11u << "07000001006|" << "grupoMotorista" << "601" << "0";
        QTest::newRow("tabelas de feriados") << 48u << "01000000Texto|" << "grupoFeriado" << "701" << "0";
    }
    void exclusaoAceita()
    {
        QFETCH(uint32_t, reloid);
        QFETCH(QString, parametros);
        QFETCH(QString, tipo);
        QFETCH(QString, escolhido);
        QFETCH(QString, fica);
        Fixture f;
        // The list offers the rules of family 3; the box, with no row selected, those of family 1.
        const uint8_t familia = parametros.startsWith(QLatin1String("08")) ? 3 : 1;
        for (uint32_t id : {501u, 502u})
            f.conf.insEvento(id, QStringLiteral("231 E 0"), QStringLiteral("517 O 1"), QStringLiteral("ana"), familia,
                             QStringLiteral("America/Sao_Paulo"));
        motorista(f, 101, QStringLiteral("Ana"), 0);
        motorista(f, 102, QStringLiteral("Bruno"), 0);
        f.conf.insGrupoMotorista(601, QStringLiteral("Turno A"), 12, 0);
        f.conf.insGrupoMotorista(602, QStringLiteral("Turno B"), 12, 0);
        f.conf.insGrupoFeriado(QStringLiteral("701"), QStringLiteral("Nacional"));
        f.conf.insGrupoFeriado(QStringLiteral("702"), QStringLiteral("Estadual"));
        relatorio(f, reloid, parametros);
        const uint32_t id = tipo == QLatin1String("regraAlerta") ? 501
                            : tipo == QLatin1String("motorista") ? 101
                            : tipo == QLatin1String("grupoMotorista") ? 601
                                                                     : 701;
        const QString outro = QString::number(id + 1);
        QStringList antes, depois;
        QString escolha;
        abrir(f, reloid, [&](QDialog* d) {
            // The operator's choice, in the box or list that offers the record.
            QComboBox* caixa = nullptr;
            QListWidget* lista = nullptr;
            for (QComboBox* c : d->findChildren<QComboBox*>()) {
                const int i = qMax(c->findData(escolhido), c->findData(escolhido.toInt()));
                if (i >= 0) {
                    caixa = c;
                    c->setCurrentIndex(i);
                }
            }
            for (QListWidget* l : d->findChildren<QListWidget*>())
                for (int i = 0; i < l->count(); ++i)
                    if (l->item(i)->data(Qt::UserRole).toString() == escolhido) {
                        lista = l;
                        l->setCurrentRow(i);
                    }
            antes = ofertas(d);
            f.conf.gravacoes()->anunciarExclusao(QStringLiteral("outroTipo"), id);
            QCOMPARE(ofertas(d), antes);
            f.conf.gravacoes()->anunciarExclusao(tipo, id);
            depois = ofertas(d);
            if (caixa)
                escolha = caixa->currentData().toString();
            else if (lista && lista->currentItem())
                escolha = lista->currentItem()->data(Qt::UserRole).toString();
            d->reject();
        });
        QVERIFY(antes.contains(QString::number(id)));
        QVERIFY(antes.contains(outro));
        QVERIFY(!depois.contains(QString::number(id)));
        QVERIFY(depois.contains(outro));
        QCOMPARE(depois.size(), antes.size() - 1);
        QCOMPARE(escolha, fica);
    }

    // The last image goes for the vehicle selected when it was asked, whichever row is
    // selected when the report connection is handed over.
    void ultimaImagemDoVeiculoPedido()
    {
        Fixture f;
        f.novo(31, QStringLiteral("AAA0031"));
        f.novo(32, QStringLiteral("AAA0032"));
        auto selecionar = [&f](uint32_t veioid) {
            f.tabela->setCurrentIndex(f.tabela->model()->index(f.tabela->linhaDoVeiculo(veioid), 1));
            QCOMPARE(f.tabela->getVeioidAtual(), veioid);
        };
        selecionar(31);
        QSignalSpy report(f.tabela, &tabelaMonitor::report);
        f.tabela->reportGetUltimaImagem();
        QCOMPARE(report.size(), 1);
        selecionar(32);
        QTcpServer par;
        QVERIFY(par.listen(QHostAddress::LocalHost));
        tcpClient temporaria(nullptr, &f.conf, nullptr, tcpClient::Temporaria);
        temporaria.connectToHost(QHostAddress::LocalHost, par.serverPort());
        QTRY_COMPARE_WITH_TIMEOUT(temporaria.state(), QAbstractSocket::ConnectedState, 10000);
        f.tabela->reportOk(f.conf.novoComando(85, QVariant(), f.tabela), &temporaria);
        const stComando pedido = f.conf.getComando(uint16_t(f.conf.quantidadeComandos() - 1));
        QCOMPARE(int(pedido.comando), 144);
        QCOMPARE(pedido.solicitante, static_cast<QObject*>(f.tabela));
        QCOMPARE(pedido.dados.toUInt(), 31u);
    }

    // The login's load writes a row's position cells when they are first read: the same
    // texts as a live position, the nearest point's name asked for at once, and a name
    // answered before the read shown by it.
    void cargaInicialAdiada()
    {
        Fixture f;
        f.novo(1, QStringLiteral("AAA0001"));
        f.novo(2, QStringLiteral("AAA0002"));
        QList<dadosVeiculo_posicao> carga;
        for (uint32_t v = 1; v <= 2; ++v) {
            Pos p;
            p.veioid = v;
            p.data = QStringLiteral("2024-01-01 10:00:00");
            p.pontoCod = 61;
            p.pontoDist = 1250;
            p.pontoGraus = 45;
            f.conf.insVeiculo_posicao(p.registro());
            carga.append(f.conf.getVeiculo_posicao(v));
        }
        QSignalSpy pedidos(f.tabela, &tabelaMonitor::getPontoReferencia);
        f.tabela->insVeiculo_posicao_carga_inicial(carga);
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.at(0).at(1).toUInt(), 61u);
        f.tabela->getPontoReferenciaOk(f.conf.novoComando(112, 61u, f.tabela), QStringLiteral("Base Norte"));
        QCOMPARE(f.texto(1, tabelaMonitor::COL_PONTO_PROXIMO), QStringLiteral("1.25 km ao NE de Base Norte"));
        QStringList carregada;
        for (int c = 0; c < tabelaMonitor::TOTAL_COLUNAS; ++c)
            carregada << f.texto(2, c);
        f.tabela->insVeiculo_posicao(carga.at(1));
        for (int c = 0; c < tabelaMonitor::TOTAL_COLUNAS; ++c)
            if (c != tabelaMonitor::COL_VIDEO)   // a live position also writes the video cell
                QCOMPARE(f.texto(2, c), carregada.at(c));
        QCOMPARE(f.texto(2, tabelaMonitor::COL_PONTO_PROXIMO), QStringLiteral("1.25 km ao NE de Base Norte"));
        QCOMPARE(pedidos.size(), 1);
        // A live position on a row still waiting: its own values win.
        f.novo(3, QStringLiteral("AAA0003"));
        Pos p;
        p.veioid = 3;
        p.data = QStringLiteral("2024-01-01 10:00:00");
        f.conf.insVeiculo_posicao(p.registro());
        QList<dadosVeiculo_posicao> outra{f.conf.getVeiculo_posicao(3)};
        f.tabela->insVeiculo_posicao_carga_inicial(outra);
        p.velocidade = 77;
        p.data = QStringLiteral("2024-01-01 10:05:00");
        f.posicao(p);
        QCOMPARE(f.texto(3, tabelaMonitor::COL_VELOCIDADE), QStringLiteral("77 km/h"));
        QVERIFY(f.texto(3, tabelaMonitor::COL_DATA_POSICAO).endsWith(QStringLiteral(":05:00")));
    }
};

QTEST_MAIN(tst_relatoriomonitor)
#include "tst_relatoriomonitor.moc"
