// Windows that pick a driver or a driver group, open while the register deletes one, through
// the main window against the test service: an accepted delete takes the record out of every
// picker and out of its choice, a refused one leaves both. The time clock's event and absence
// editors, opened again after a save, show what the service holds.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>

#include "../e2e/operadorlogin.h"
#include "drivers/frmcadgrpmotorista.h"
#include "drivers/frmcadgrupoedit.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmregrasxmotgrupo.h"
#include "drivers/frmfiltrocadausencia.h"
#include "drivers/frmlistaausencia.h"
#include "drivingtime/frmeditarrotinatd.h"
#include "drivingtime/frmfiltroajustetempodirecao.h"
#include "drivingtime/frmmanutencaoponto.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "tempsettings.h"
#include "testservice.h"
#include "widgets/esperagravacao.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-seletores");
constexpr quint64 BIT_MOTORISTAS = quint64(1) << 21;

enum { D1 = 92001, D2, D3, D4, D5 };
enum { G1 = 93001, G2, G3 };

testservice::MotoristaFrota motorista(quint32 id, const QString& nome, quint32 cliente)
{
    testservice::MotoristaFrota m;
    m.motoid = id;
    m.motonome = nome;
    m.mototp_cnh = QStringLiteral("E");
    m.motodt_admissao = QStringLiteral("2020-01-15");
    m.mototp_moto = QStringLiteral("Agregado");
    m.mototp_tipo = QStringLiteral("Motorista");
    m.filinome = QStringLiteral("Matriz");
    m.motoclioid = cliente;
    m.motologin = 320000 + id % 1000;
    m.mototp_doc = QStringLiteral("CPF");
    return m;
}

// A window that offers drivers: the ids it offers, a choice, the id chosen ("" for none).
struct Seletor
{
    // Deleted, or only hidden for a window of the main one, when the case ends.
    std::shared_ptr<QWidget> janela;
    std::function<QStringList()> oferecidos;
    std::function<void(quint32)> escolher;
    std::function<QString()> escolhido;
};

Seletor daLista(std::shared_ptr<QWidget> janela, QListWidget* l)
{
    Seletor s;
    s.janela = std::move(janela);
    s.oferecidos = [l] {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->data(Qt::UserRole).toString();
        return r;
    };
    s.escolher = [l](quint32 id) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toString() == QString::number(id))
                l->setCurrentRow(i);
    };
    s.escolhido = [l] {
        const QListWidgetItem* i = l->currentItem();
        return i && i->isSelected() ? i->data(Qt::UserRole).toString() : QString();
    };
    return s;
}

// The combo's choice by its data (the id as a number or as a text); none when nothing is chosen.
Seletor doCombo(QWidget* janela, QComboBox* c, bool idNumerico = false)
{
    Seletor s;
    s.janela.reset(janela);
    s.oferecidos = [c] {
        QStringList r;
        for (int i = 1; i < c->count(); ++i)
            r << c->itemData(i).toString();
        return r;
    };
    s.escolher = [c, idNumerico](quint32 id) {
        c->setCurrentIndex(c->findData(idNumerico ? QVariant(int(id)) : QVariant(QString::number(id))));
    };
    s.escolhido = [c] { return c->currentIndex() > 0 ? c->currentData().toString() : QString(); };
    return s;
}

QDateTime primeiroDoMes()
{
    const QDate hoje = QDate::currentDate();
    return QDateTime(QDate(hoje.year(), hoje.month(), 1), QTime(0, 0));
}

} // namespace

class tst_seletoresmotorista : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmCadMotorista* cadastro = nullptr;
    stRotinaAgendada rotinaNova;
    QList<stRotinaAgendada> rotinas;

    QAction* acao(const QString& texto) const
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == texto)
                return a;
        return nullptr;
    }
    // The driver deleted in the driver register, as the operator does it; true once the
    // service answered.
    bool excluirNoCadastro(quint32 id)
    {
        acao(QStringLiteral("&Motorista"))->trigger();
        auto* lista = cadastro->findChild<QListWidget*>(QStringLiteral("lstwMotoristas"));
        QListWidgetItem* item = nullptr;
        const bool listado = QTest::qWaitFor(
            [&] {
                for (int i = 0; i < lista->count(); ++i)
                    if (lista->item(i)->data(Qt::UserRole).toUInt() == id)
                        item = lista->item(i);
                return item != nullptr;
            },
            10000);
        if (!listado)
            return false;
        lista->setCurrentItem(item);
        item->setSelected(true);
        QSignalSpy fim(conf.gravacoes(), &gravacoesPendentes::terminada);
        caixas.responder(QStringLiteral("&Sim"));
        cadastro->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        cadastro->hide();
        return fim.wait(10000) || !fim.isEmpty();
    }

    Seletor abrirSeletor(const QString& nome)
    {
        if (nome == QLatin1String("ausência")) {
            auto* f = new frmFiltroCadAusencia(w.get(), &conf);
            return doCombo(f, f->findChild<QComboBox*>(QStringLiteral("cbMotorista")));
        }
        if (nome == QLatin1String("Qb900")) {
            auto* f = new frmCadAcaoEmbarcadaDetalheQb900(w.get(), &conf, 0, QStringLiteral("Teste"), 0);
            f->prepararEdicao();
            return doCombo(f, f->findChild<QComboBox*>(QStringLiteral("cmbItemIdentificacao")));
        }
        if (nome == QLatin1String("rotina")) {
            rotinaNova = stRotinaAgendada();
            auto* f = new frmEditarRotinaTD(w.get(), &conf, &rotinaNova, &rotinas);
            auto* c = f->findChild<QComboBox*>(QStringLiteral("cbMotoGrupos"));
            c->setEnabled(true);
            return doCombo(f, c, true);
        }
        if (nome == QLatin1String("regras")) {
            // The main window's own, asked every group of every rule on showing.
            auto* f = w->findChild<frmRegrasXMotGrupo*>();
            auto* l = f->findChild<QListWidget*>(QStringLiteral("tbwGruposRegra1"));
            // Filled again by the answers to this showing.
            l->clear();
            f->show();
            if (!QTest::qWaitFor([l] { return l->count() >= 2; }, 20000))
                return {};
            return daLista(std::shared_ptr<QWidget>(f, [](QWidget* j) { j->hide(); }), l);
        }
        auto* f = new frmFiltroAjusteTempoDirecao(w.get(), &conf);
        if (!QTest::qWaitFor([f] { return f->carregado(); }, 20000))
            return {};
        return daLista(std::shared_ptr<QWidget>(f), f->findChild<QListWidget*>(QStringLiteral("lstwMotorista")));
    }

    // The driver group deleted in its editor, as the register opens it; true once the
    // service answered.
    bool excluirGrupo(quint32 id)
    {
        QSignalSpy fim(conf.gravacoes(), &gravacoesPendentes::terminada);
        frmCadGrupoEdit edicao(w.get(), &conf, id, QStringLiteral("Grupo"), QStringLiteral("excluir"));
        caixas.responder(QStringLiteral("&Sim"));
        edicao.findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        return QTest::qWaitFor(
            [&fim] {
                for (const QList<QVariant>& t : fim)
                    if (t.at(0).toString() == QLatin1String("grupoMotorista"))
                        return true;
                return false;
            },
            10000);
    }

    // The row of the event at dataHora, -1 when the table does not show it.
    static int linhaDoEvento(frmManutencaoPonto* janela, const QDateTime& dataHora)
    {
        auto* t = janela->findChild<QTableWidget*>(QStringLiteral("lstMascros"));
        for (int i = 0; i < t->rowCount(); ++i)
            if (const stMacroAjustes* m = janela->macroDaLinha(i))
                if (m->dataHora == dataHora)
                    return i;
        return -1;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(4);
        servico.setSemente(23);
        servico.setPermissoes(BIT_MOTORISTAS, 0, 0);
        testservice::Frota f = servico.frota();
        const quint32 cliente = f.veiculos.at(0).veiclioid;
        f.motoristas.clear();
        const char* const nomes[] = {"Mariana", "Paulo", "Roberto", "Carlos", "Sandra"};
        for (quint32 id = D1; id <= D5; ++id)
            f.motoristas << motorista(id, QString::fromLatin1(nomes[id - D1]), cliente);
        servico.setFrota(f);
        for (quint32 g = G1; g <= G3; ++g)
            servico.cadastrosAdmin().gruposMotoristas.append(
                {g, QStringLiteral("Grupo %1").arg(g - G1 + 1), cliente, 0});
        w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        cadastro = w->findChild<frmCadMotorista*>();
        QVERIFY(cadastro);
        QTRY_VERIFY_WITH_TIMEOUT(conf.getMotoristas(false).size() == 5, 20000);
        // The groups, as their register asks them.
        auto* grupos = w->findChild<frmCadGrpMotorista*>();
        QVERIFY(grupos);
        grupos->show();
        const auto gruposNoCache = [this] {
            int n = 0;
            for (const QStringList& g : conf.getGrupoMotorista())
                n += g.value(0).toUInt() >= G1 && g.value(0).toUInt() <= G3;
            return n;
        };
        QTRY_COMPARE_WITH_TIMEOUT(gruposNoCache(), 3, 20000);
        grupos->hide();
    }

    void cleanupTestCase()
    {
        w.reset();
        servico.parar();
    }

    void init()
    {
        caixas.limpar();
        servico.limparQuadros();
    }

    // A picker open with the driver (or driver group) chosen while its register deletes it:
    // accepted, it is neither offered nor chosen (Ok cannot send it); refused, both stay.
    void exclusaoNosSeletores_data()
    {
        QTest::addColumn<QString>("seletor");
        QTest::addColumn<quint32>("excluido");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("ausência") << QStringLiteral("ausência") << quint32(D1) << false;
        QTest::newRow("ajuste de ponto") << QStringLiteral("ponto") << quint32(D2) << false;
        QTest::newRow("ação embarcada Qb900") << QStringLiteral("Qb900") << quint32(D3) << false;
        QTest::newRow("ausência, recusada") << QStringLiteral("ausência") << quint32(D4) << true;
        QTest::newRow("ajuste de ponto, recusada") << QStringLiteral("ponto") << quint32(D4) << true;
        QTest::newRow("ação embarcada Qb900, recusada") << QStringLiteral("Qb900") << quint32(D4) << true;
        QTest::newRow("grupo: rotina agendada") << QStringLiteral("rotina") << quint32(G1) << false;
        QTest::newRow("grupo: regras e grupos") << QStringLiteral("regras") << quint32(G2) << false;
        QTest::newRow("grupo: rotina agendada, recusada") << QStringLiteral("rotina") << quint32(G3) << true;
        QTest::newRow("grupo: regras e grupos, recusada") << QStringLiteral("regras") << quint32(G3) << true;
    }
    void exclusaoNosSeletores()
    {
        QFETCH(QString, seletor);
        QFETCH(quint32, excluido);
        QFETCH(bool, recusada);
        const bool grupo = seletor == QLatin1String("rotina") || seletor == QLatin1String("regras");
        const int codigo = grupo ? 438 : 205;
        const QString id = QString::number(excluido);
        Seletor s = abrirSeletor(seletor);
        QVERIFY(s.janela);
        QVERIFY(s.oferecidos().contains(id));
        const int outros = s.oferecidos().size() - 1;
        s.escolher(excluido);
        QCOMPARE(s.escolhido(), id);
        if (recusada)
            servico.enfileirarResposta(codigo, testservice::Resposta::nack(grupo ? QStringLiteral("Grupo em uso")
                                                                                 : QStringLiteral("Motorista em uso")));
        QVERIFY(grupo ? excluirGrupo(excluido) : excluirNoCadastro(excluido));
        QCOMPARE(servico.quadros('C', codigo).size(), 1);
        if (recusada) {
            QVERIFY(s.oferecidos().contains(id));
            QCOMPARE(s.escolhido(), id);
            return;
        }
        QVERIFY(!s.oferecidos().contains(id));
        QCOMPARE(s.oferecidos().size(), outros);
        QCOMPARE(s.escolhido(), QString());
    }

    // A time-clock event or an absence changed in its editor, the save accepted with the list
    // asked after it held, or the editor cancelled before the service answered: Editar waits
    // until the table holds the change, then opens what the service holds.
    void editarDepoisDaGravacao_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<bool>("cancelado");
        QTest::addColumn<int>("dia");
        QTest::newRow("ponto, evento aceito") << QStringLiteral("eventos") << false << 0;
        QTest::newRow("ponto, evento cancelado") << QStringLiteral("eventos") << true << 1;
        QTest::newRow("ponto, ausência aceita") << QStringLiteral("ausências") << false << 9;
        QTest::newRow("ponto, ausência cancelada") << QStringLiteral("ausências") << true << 24;
        QTest::newRow("lista de ausências, aceita") << QStringLiteral("lista") << false << 9;
        QTest::newRow("lista de ausências, cancelada") << QStringLiteral("lista") << true << 24;
    }
    void editarDepoisDaGravacao()
    {
        QFETCH(QString, janela);
        QFETCH(bool, cancelado);
        QFETCH(int, dia);
        if (conf.getJustificativas().isEmpty())
            conf.insJustificativas({3}, {QStringLiteral("Atestado")});
        const bool eventos = janela == QLatin1String("eventos");
        const QDateTime inicio = primeiroDoMes();
        const QDateTime fim(inicio.date().addMonths(1).addDays(-1), QTime(23, 59, 59));
        const QString fmt = QStringLiteral("dd/MM/yyyy");
        // What a row and the editor show of the record, before and after the change.
        QString antes;
        QString depois;
        QDateTime novaData;
        QDate novoFim;
        if (eventos) {
            const QDateTime d(inicio.date().addDays(dia), QTime(11, 0));
            novaData = d.addSecs(600);
            antes = d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            depois = novaData.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        } else {
            // The generated absences of days 10 to 12 and 25 to 26 of the month, a day shorter:
            // within their own dates, the form asks nothing before saving.
            const QDate de = inicio.date().addDays(dia);
            const QDate ate = de.addDays(dia == 9 ? 2 : 1);
            novoFim = ate.addDays(-1);
            antes = de.toString(fmt) + QLatin1Char('|') + ate.toString(fmt);
            depois = de.toString(fmt) + QLatin1Char('|') + novoFim.toString(fmt);
        }
        std::unique_ptr<QDialog> dono;
        QTableWidget* t = nullptr;
        QPushButton* editar = nullptr;
        if (janela == QLatin1String("lista")) {
            dono.reset(new frmListaAusencia(w.get(), D4, inicio.date(), fim.date(), QStringLiteral("Carlos"), &conf));
            t = dono->findChild<QTableWidget*>(QStringLiteral("lstAusencia"));
            editar = dono->findChild<QPushButton*>(QStringLiteral("btnEditar"));
        } else {
            dono.reset(new frmManutencaoPonto(w.get(), D5, inicio, fim, QStringLiteral("Sandra"), &conf));
            t = dono->findChild<QTableWidget*>(eventos ? "lstMascros" : "lstAusencia");
            editar = dono->findChild<QPushButton*>(eventos ? "btnEditar" : "btnEditarAusencia");
        }
        dono->show();
        const auto linhaCom = [t, eventos](const QString& valor) {
            for (int i = 0; i < t->rowCount(); ++i) {
                const QTableWidgetItem* a = t->item(i, eventos ? 0 : 1);
                const QTableWidgetItem* b = t->item(i, 2);
                if (a && b && (eventos ? a->text() : a->text() + QLatin1Char('|') + b->text()) == valor)
                    return i;
            }
            return -1;
        };
        const auto escolher = [t, &linhaCom](const QString& valor) {
            const int i = linhaCom(valor);
            t->setCurrentCell(i, 0);
            t->selectRow(i);
            emit t->itemClicked(t->item(i, 0));
        };
        QTRY_VERIFY_WITH_TIMEOUT(linhaCom(antes) >= 0, 20000);
        escolher(antes);
        QTRY_VERIFY_WITH_TIMEOUT(editar->isEnabled(), 10000);

        const int codigoGravacao = eventos ? 429 : 434;
        const int codigoRetido = cancelado ? codigoGravacao : eventos ? 428 : 435;
        servico.reter(codigoRetido);
        auto soltar = qScopeGuard([this, codigoRetido] { servico.liberar(codigoRetido); });
        caixas.aoAbrir([=](QDialog* d) {
            if (eventos) {
                d->findChild<QDateTimeEdit*>(QStringLiteral("dtData"))->setDateTime(novaData);
                d->findChild<QComboBox*>(QStringLiteral("cbJustificativa"))->setCurrentIndex(1);
            } else {
                // The absence's type, once its list is in.
                auto* tipo = d->findChild<QComboBox*>(QStringLiteral("cbAusencia"));
                QVERIFY(QTest::qWaitFor([tipo] { return tipo->currentIndex() > 0; }, 10000));
                d->findChild<QDateTimeEdit*>(QStringLiteral("dtFinal"))->setDate(novoFim);
            }
            const char* salvar = eventos ? "btnSalvar" : "btnOK";
            QTimer::singleShot(0, d, [d, salvar] { d->findChild<QPushButton*>(QLatin1String(salvar))->click(); });
            if (cancelado)
                QTimer::singleShot(0, d, [d, eventos] {
                    d->findChild<QPushButton*>(eventos ? "btnCancelar" : "btnFechar")->click();
                });
        });
        editar->click();
        if (cancelado) {
            QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(codigoGravacao), 1, 10000);
        } else {
            QCOMPARE(servico.quadros('C', codigoGravacao).size(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(codigoRetido), 1, 10000);
        }
        // The row still shows the record as it was: it is not opened.
        escolher(antes);
        QVERIFY(!editar->isEnabled());
        QCOMPARE(editar->toolTip(), esperaGravacao::texto());
        servico.liberar(codigoRetido);
        // Picked again while lists arrive: each one rebuilds the table.
        QTRY_VERIFY_WITH_TIMEOUT(linhaCom(depois) >= 0 && (escolher(depois), editar->isEnabled()), 10000);
        QCOMPARE(linhaCom(antes), -1);
        QString aberto;
        caixas.aoAbrir([&aberto, eventos, fmt](QDialog* d) {
            if (eventos)
                aberto = d->findChild<QDateTimeEdit*>(QStringLiteral("dtData"))
                             ->dateTime()
                             .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            else
                aberto = d->findChild<QDateTimeEdit*>(QStringLiteral("dtInicial"))->date().toString(fmt)
                         + QLatin1Char('|') + d->findChild<QDateTimeEdit*>(QStringLiteral("dtFinal"))->date().toString(fmt);
            d->reject();
        });
        editar->click();
        QCOMPARE(aberto, depois);
    }

    // A driver's time clock or absence list open while the register deletes the driver:
    // accepted, nothing more can be added or changed for it there.
    void janelasDoMotoristaExcluido_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<quint32>("motorista");
        QTest::addColumn<QStringList>("botoes");
        QTest::newRow("manutenção de ponto")
            << QStringLiteral("ponto") << quint32(D5)
            << QStringList{"btnAdicionar", "btnEditar", "btnExcluir", "btnAdicionarAusencia", "btnEditarAusencia",
                           "btnExcluirAusencia"};
        QTest::newRow("lista de ausências")
            << QStringLiteral("lista") << quint32(D4) << QStringList{"btnAdicionar", "btnEditar", "btnExcluir"};
    }
    void janelasDoMotoristaExcluido()
    {
        QFETCH(QString, janela);
        QFETCH(quint32, motorista);
        QFETCH(QStringList, botoes);
        const QDateTime inicio = primeiroDoMes();
        const QDateTime fim(inicio.date().addMonths(1).addDays(-1), QTime(23, 59, 59));
        std::unique_ptr<QDialog> dono;
        if (janela == QLatin1String("lista"))
            dono.reset(new frmListaAusencia(w.get(), int32_t(motorista), inicio.date(), fim.date(),
                                            QStringLiteral("Carlos"), &conf));
        else
            dono.reset(new frmManutencaoPonto(w.get(), motorista, inicio, fim, QStringLiteral("Sandra"), &conf));
        dono->show();
        auto* ausencias = dono->findChild<QTableWidget*>(QStringLiteral("lstAusencia"));
        QTRY_VERIFY_WITH_TIMEOUT(ausencias->rowCount() > 0, 20000);
        auto* adicionar = dono->findChild<QPushButton*>(QStringLiteral("btnAdicionar"));
        QTRY_VERIFY_WITH_TIMEOUT(adicionar->isEnabled(), 20000);
        QVERIFY(excluirNoCadastro(motorista));
        // A row picked after the delete opens nothing either.
        for (QTableWidget* t : dono->findChildren<QTableWidget*>()) {
            t->setCurrentCell(0, 0);
            emit t->itemClicked(t->item(0, 0));
        }
        for (const QString& nome : botoes)
            QVERIFY2(!dono->findChild<QPushButton*>(nome)->isEnabled(), qPrintable(nome));
    }
};

QTEST_MAIN(tst_seletoresmotorista)
#include "tst_seletoresmotorista.moc"
