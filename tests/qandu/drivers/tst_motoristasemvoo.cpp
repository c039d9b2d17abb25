// Drivers' writes with answers in flight, through the main window against the test service:
// a vehicle's second embark batch is built on what the first one left, whatever order the
// answers take; a driver the service deleted is not embarked, a refused delete changes
// nothing; a refused driver save opens the form again with what was typed.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>

#include <memory>

#include "../e2e/operadorlogin.h"
#include "drivers/frmcadmotorista.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "drivers/frmmotorista.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "state/cliconf.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-lotes");
constexpr quint64 BIT_EMBARQUE = quint64(1) << 14;
constexpr quint64 BIT_MOTORISTAS = quint64(1) << 21;

enum { D1 = 91001, D2, D3, D4, D5, D6 };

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
    m.motologin = 310000 + id % 1000;
    m.mototp_doc = QStringLiteral("CPF");
    return m;
}

using Ids = QList<quint32>;

} // namespace

class tst_motoristasemvoo : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmEmbarqueMultiplosMotoristas* janela = nullptr;
    frmCadMotorista* cadastro = nullptr;
    quint32 cliente = 0;
    quint32 veiculo = 0;

    template <typename T>
    T* filho(const char* nome) const
    {
        return janela->findChild<T*>(QLatin1String(nome));
    }
    QAction* acao(const QString& texto) const
    {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == texto)
                return a;
        return nullptr;
    }
    bool abrir()
    {
        janela->reject();
        acao(QStringLiteral("&Embarque de Motoristas"))->trigger();
        if (!QTest::qWaitFor([this] { return janela->isVisible(); }, 20000))
            return false;
        auto* cb = filho<QComboBox>("cbCliente");
        const int i = cb->findData(cliente);
        cb->setCurrentIndex(i);
        emit cb->activated(i);
        return i > 0;
    }
    int linhaDe(const char* tabela, quint32 id) const
    {
        auto* t = filho<QTableWidget>(tabela);
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, 0) && t->item(i, 0)->text() == QString::number(id))
                return i;
        return -1;
    }
    void selecionar(const char* tabela, const Ids& ids)
    {
        auto* t = filho<QTableWidget>(tabela);
        t->clearSelection();
        for (quint32 id : ids) {
            const int linha = linhaDe(tabela, id);
            QVERIFY2(linha >= 0, qPrintable(QString::number(id)));
            t->selectionModel()->select(t->model()->index(linha, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // A confirmed batch of the button on the vehicle.
    void lote(const QString& botao, const Ids& motoristas)
    {
        selecionar("tbwMotoristas", motoristas);
        selecionar("tbwPlaca", {veiculo});
        caixas.responder(QStringLiteral("&Sim"));
        filho<QPushButton>(botao.toLatin1().constData())->click();
    }
    // The driver register open, the driver current.
    bool escolherNoCadastro(quint32 id)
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
        return true;
    }
    // The driver deleted in the driver register, as the operator does it.
    bool excluirNoCadastro(quint32 id)
    {
        if (!escolherNoCadastro(id))
            return false;
        caixas.responder(QStringLiteral("&Sim"));
        cadastro->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
        cadastro->hide();
        return true;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(4);
        servico.setSemente(21);
        servico.setPermissoes(BIT_EMBARQUE | BIT_MOTORISTAS, 0, 0);
        testservice::Frota f = servico.frota();
        cliente = f.veiculos.at(0).veiclioid;
        for (testservice::VeiculoFrota& v : f.veiculos) {
            v.veiclioid = cliente;
            v.veiEquipModelo = 1;
        }
        veiculo = f.veiculos.at(0).veioid;
        f.motoristas.clear();
        const char* const nomes[] = {"Mariana", "Paulo", "Roberto", "Carlos", "Sandra", "Tiago"};
        for (quint32 id = D1; id <= D6; ++id)
            f.motoristas << motorista(id, QString::fromLatin1(nomes[id - D1]), cliente);
        servico.setFrota(f);
        w = operadorlogin::abrirJanela(servico, caixas, conf, LOGIN, SENHA);
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        janela = w->findChild<frmEmbarqueMultiplosMotoristas*>();
        cadastro = w->findChild<frmCadMotorista*>();
        QVERIFY(janela && cadastro);
    }

    // A driver renamed and saved, the save refused: the form opens again with the new name.
    void formularioRecusadoReabre()
    {
        testservice::DetalheMotoristaCadastro detalhe;
        detalhe.motochave = QStringLiteral("11144477735");
        detalhe.motosenha = 4321;
        for (const testservice::FilialCadastro& f : servico.cadastrosAdmin().filiais)
            if (f.filiclioid == cliente && detalhe.motofilioid == 0)
                detalhe.motofilioid = f.filioid;
        if (detalhe.motofilioid == 0) {
            servico.cadastrosAdmin().filiais.append({7701, QStringLiteral("Matriz"), cliente});
            detalhe.motofilioid = 7701;
        }
        servico.cadastrosAdmin().detalhesMotoristas.insert(D1, detalhe);
        QVERIFY(escolherNoCadastro(D1));
        servico.enfileirarResposta(314, testservice::Resposta::nack(QStringLiteral("Login em uso")));
        caixas.aoAbrir([](QDialog* d) {
            QVERIFY(qobject_cast<frmMotorista*>(d));
            d->findChild<QLineEdit*>(QStringLiteral("ledNome"))->setText(QStringLiteral("Mariana Souza"));
            QTimer::singleShot(0, d, [d] { d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click(); });
        });
        QString reaberto;
        caixas.aoAbrir([&reaberto](QDialog* d) {
            if (auto* f = qobject_cast<frmMotorista*>(d))
                reaberto = f->findChild<QLineEdit*>(QStringLiteral("ledNome"))->text();
            d->reject();
        });
        cadastro->findChild<QPushButton*>(QStringLiteral("btnEditar"))->click();
        QVERIFY(servico.esperarQuadro('C', 314, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(reaberto, QStringLiteral("Mariana Souza"), 10000);
        QCOMPARE(servico.quadros('C', 314).size(), 1);
        cadastro->hide();
    }

    void cleanupTestCase()
    {
        w.reset();
        servico.parar();
    }

    void init()
    {
        servico.setMotoristasEmbarcados(veiculo, {D2, D3});
        caixas.limpar();
        servico.limparQuadros();
    }

    // Two batches on one vehicle, the first one's embarked-driver answer held: the service
    // ends with both changes.
    void doisLotes_data()
    {
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<Ids>("motoristasPrimeiro");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<Ids>("motoristasSegundo");
        QTest::addColumn<Ids>("fica");
        const QString adicionar = QStringLiteral("btnEmbarcarAdicionando");
        const QString remover = QStringLiteral("btnDesembarcarMotoristaSel");
        QTest::newRow("duas inclusões") << adicionar << Ids{D1} << adicionar << Ids{D4} << Ids{D2, D3, D1, D4};
        QTest::newRow("duas remoções") << remover << Ids{D2} << remover << Ids{D3} << Ids{};
        QTest::newRow("inclusão e depois todos fora")
            << adicionar << Ids{D1} << QStringLiteral("btnDesembarcarTodos") << Ids{} << Ids{};
        QTest::newRow("remoção e depois substituição")
            << remover << Ids{D2} << QStringLiteral("btnEmbarcarSubistituindo") << Ids{D4} << Ids{D4};
    }
    void doisLotes()
    {
        QFETCH(QString, primeiro);
        QFETCH(Ids, motoristasPrimeiro);
        QFETCH(QString, segundo);
        QFETCH(Ids, motoristasSegundo);
        QFETCH(Ids, fica);
        QVERIFY(abrir());
        servico.reter(222);
        const auto soltar = qScopeGuard([this] { servico.liberar(222); });
        lote(primeiro, motoristasPrimeiro);
        QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(222), 1, 10000);
        lote(segundo, motoristasSegundo);
        // The answers held go out, then whatever the client asks meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(servico.liberar(222) == 0 && servico.motoristasEmbarcados(veiculo) == fica, 15000);
        QCoreApplication::processEvents();
        QCOMPARE(servico.motoristasEmbarcados(veiculo), fica);
    }

    // A driver the service deleted while the window is open is not embarked, whether the
    // delete came before the click or while the batch asked the vehicle's drivers; a
    // refused delete leaves the driver where it was.
    void motoristaExcluido_data()
    {
        QTest::addColumn<quint32>("excluido");
        QTest::addColumn<bool>("durante");
        QTest::addColumn<bool>("recusada");
        QTest::addColumn<Ids>("enviado");
        QTest::newRow("antes do lote") << quint32(D4) << false << false << Ids{D2, D3, D1};
        QTest::newRow("durante o lote") << quint32(D5) << true << false << Ids{D2, D3, D1};
        QTest::newRow("exclusão recusada") << quint32(D6) << true << true << Ids{D2, D3, D1, D6};
    }
    void motoristaExcluido()
    {
        QFETCH(quint32, excluido);
        QFETCH(bool, durante);
        QFETCH(bool, recusada);
        QFETCH(Ids, enviado);
        QVERIFY(abrir());
        QVERIFY(linhaDe("tbwMotoristas", excluido) >= 0);
        selecionar("tbwMotoristas", {D1, excluido});
        selecionar("tbwPlaca", {veiculo});
        if (recusada)
            servico.enfileirarResposta(205, testservice::Resposta::nack(QStringLiteral("Falha")));
        const auto embarcar = [this] {
            caixas.responder(QStringLiteral("&Sim"));
            filho<QPushButton>("btnEmbarcarAdicionando")->click();
        };
        servico.reter(222);
        const auto soltar = qScopeGuard([this] { servico.liberar(222); });
        if (durante) {
            embarcar();
            QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(222), 1, 10000);
        }
        QSignalSpy fim(conf.gravacoes(), &gravacoesPendentes::terminada);
        QVERIFY(excluirNoCadastro(excluido));
        QTRY_VERIFY_WITH_TIMEOUT(!fim.isEmpty(), 10000);
        QCOMPARE(linhaDe("tbwMotoristas", excluido) >= 0, recusada);
        if (!durante) {
            // The selection as it stands: the deleted row is gone from it.
            selecionar("tbwMotoristas", recusada ? Ids{D1, excluido} : Ids{D1});
            selecionar("tbwPlaca", {veiculo});
            embarcar();
            QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(222), 1, 10000);
        }
        servico.liberar(222);
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', 180, 10000, &q));
        Ids ids;
        for (const testservice::Bloco& e : q.bloco.lerArray(1).elementos)
            ids << e.lerU32(0);
        QCOMPARE(ids, enviado);
    }
};

QTEST_MAIN(tst_motoristasemvoo)
#include "tst_motoristasemvoo.moc"
