// Bulk driver embarking through the main window, logged in against the test service
// offscreen: the window's own driver list, the lists sent per vehicle by code 180 as the
// service records them, the repeat guard, the acknowledgement summary and the report button.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

#include "state/cliconf.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-embarque");
constexpr quint64 BIT_EMBARQUE = quint64(1) << 14;

// Drivers of the fleet, by their part in the cases.
enum { D1 = 90001, D2, D3, D4, GERAL, INATIVO, OUTRO };

const QString SOFT = QString(QChar(0x00AD));

testservice::MotoristaFrota motorista(quint32 id, const QString& nome, quint32 cliente, const QString& invalidacao = {},
                                      const QString& admissao = QStringLiteral("2020-01-15"))
{
    testservice::MotoristaFrota m;
    m.motoid = id;
    m.motonome = nome;
    m.mototp_cnh = QStringLiteral("E");
    m.motodt_admissao = admissao;
    m.mototp_moto = QStringLiteral("Agregado");
    m.mototp_tipo = QStringLiteral("Motorista");
    m.filinome = QStringLiteral("Matriz");
    m.motoclioid = cliente;
    m.motologin = 300000 + id % 1000;
    m.motodt_invalidacao = invalidacao;
    m.mototp_doc = QStringLiteral("CPF");
    return m;
}

QList<quint32> idsDe(const Quadro& q)
{
    QList<quint32> ids;
    for (const testservice::Bloco& e : q.bloco.lerArray(1).elementos)
        ids << e.lerU32(0);
    return ids;
}

} // namespace

class tst_embarquemotoristas : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    frmEmbarqueMultiplosMotoristas* janela = nullptr;
    quint32 cliente = 0;
    quint32 outroCliente = 0;
    // Two vehicles of the customer (models 1 and 8) and the models that are never offered.
    quint32 veiculo = 0;
    quint32 veiculo2 = 0;
    QSet<quint32> compativeis;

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
    // Opened from the menu action and shown on its own driver list.
    bool abrir()
    {
        janela->hide();
        servico.limparQuadros();
        acao(QStringLiteral("&Embarque de Motoristas"))->trigger();
        return QTest::qWaitFor([this] { return janela->isVisible(); }, 20000);
    }
    void escolherCliente(quint32 clioid)
    {
        auto* cb = filho<QComboBox>("cbCliente");
        const int i = cb->findData(clioid);
        QVERIFY(i > 0);
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }
    int linhaDe(const char* tabela, quint32 id) const
    {
        auto* t = filho<QTableWidget>(tabela);
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, 0)->text() == QString::number(id))
                return i;
        return -1;
    }
    void selecionar(const char* tabela, const QList<quint32>& ids)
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
    // The customer chosen, then the drivers and vehicles selected.
    void preparar(const QList<quint32>& motoristas, const QList<quint32>& veiculos)
    {
        escolherCliente(cliente);
        selecionar("tbwMotoristas", motoristas);
        selecionar("tbwPlaca", veiculos);
    }
    void clicar(const char* botao, bool confirmar = true)
    {
        if (confirmar)
            caixas.responder(QStringLiteral("&Sim"));
        filho<QPushButton>(botao)->click();
    }
    // The next 180 recorded, with its vehicle and list.
    bool esperar180(quint32* veioid, QList<quint32>* ids)
    {
        Quadro q;
        if (!servico.esperarQuadro('C', 180, 10000, &q))
            return false;
        *veioid = q.bloco.lerU32(0);
        *ids = idsDe(q);
        return true;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(10);
        servico.setSemente(11);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setPermissoes(BIT_EMBARQUE, 0, 0);
        testservice::Frota f = servico.frota();
        cliente = f.veiculos.at(0).veiclioid;
        for (const testservice::ClienteFrota& c : f.clientes)
            if (c.clioid != cliente && c.clioid != 1)
                outroCliente = c.clioid;
        QVERIFY(outroCliente != 0);
        const quint8 modelos[] = {1, 8, 13, 22, 18, 15, 2, 10, 0, 1};
        for (int i = 0; i < f.veiculos.size(); ++i) {
            testservice::VeiculoFrota& v = f.veiculos[i];
            v.veiEquipModelo = modelos[i % 10];
            if (i < 3)
                v.veiclioid = cliente;
            if (QList<int>{1, 8, 13, 22, 18, 15}.contains(v.veiEquipModelo))
                compativeis << v.veioid;
        }
        veiculo = f.veiculos.at(0).veioid;
        veiculo2 = f.veiculos.at(1).veioid;
        f.motoristas = {motorista(D1, QStringLiteral("Mariana"), cliente, {}, QStringLiteral("2024-02-29")),
                        motorista(D2, QStringLiteral("ANA PAULA"), cliente, {}, QString()),
                        motorista(D3, QStringLiteral("Roberto"), cliente),
                        motorista(D4, QStringLiteral("Carlos"), cliente),
                        motorista(GERAL, QStringLiteral("Geral"), 1),
                        motorista(INATIVO, QStringLiteral("Inativo"), cliente, QStringLiteral("2024-01-01 00:00:00")),
                        motorista(OUTRO, QStringLiteral("Outro"), outroCliente)};
        servico.setFrota(f);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), LOGIN);
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        janela = w->findChild<frmEmbarqueMultiplosMotoristas*>();
        QVERIFY(janela);
        caixas.limpar();
    }

    void cleanupTestCase()
    {
        w.reset();
        servico.parar();
    }

    void init()
    {
        servico.setMotoristasEmbarcados(veiculo, {D2, D3});
        servico.setTipoEmbarque(veiculo, 0);
        servico.setTipoEmbarque(veiculo2, 0);
        caixas.limpar();
    }

    void semPermissao()
    {
        const uint64_t mascara = conf.permissaoVisualizacao;
        conf.setPermissaoVisualizacao(mascara & ~BIT_EMBARQUE);
        janela->hide();
        QSignalSpy pedido(janela, &frmEmbarqueMultiplosMotoristas::getMotoristas);
        acao(QStringLiteral("&Embarque de Motoristas"))->trigger();
        conf.setPermissaoVisualizacao(mascara);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!janela->isVisible());
        QCOMPARE(pedido.size(), 0);
    }

    void abertura()
    {
        QVERIFY(abrir());
        QVERIFY(servico.quadros('C', 317).size() >= 1);
        QCOMPARE(caixas.quantidade(), 0);
        auto* motoristas = filho<QTableWidget>("tbwMotoristas");
        QStringList nomes;
        for (int i = 0; i < motoristas->rowCount(); ++i)
            nomes << motoristas->item(i, 1)->text();
        QCOMPARE(nomes.size(), 6);
        QVERIFY(!nomes.contains(QStringLiteral("Inativo")));

        // Only the vehicles whose equipment takes a driver list.
        auto* placas = filho<QComboBox>("cbPlaca");
        QSet<quint32> oferecidos;
        for (int i = 1; i < placas->count(); ++i)
            oferecidos << placas->itemData(i).toUInt();
        QCOMPARE(oferecidos, compativeis);

        // The customer's drivers and those of customer 1, under any customer.
        for (quint32 c : {cliente, outroCliente}) {
            escolherCliente(c);
            QStringList doCliente;
            for (int i = 0; i < motoristas->rowCount(); ++i)
                doCliente << motoristas->item(i, 1)->text();
            QVERIFY2(doCliente.contains(QStringLiteral("Geral")), qPrintable(doCliente.join(',')));
            QCOMPARE(doCliente.contains(QStringLiteral("Mariana")), c == cliente);
            QCOMPARE(doCliente.contains(QStringLiteral("Outro")), c == outroCliente);
        }
        QCOMPARE(motoristas->selectionMode(), QAbstractItemView::MultiSelection);
    }

    void adicionando()
    {
        QVERIFY(abrir());
        preparar({D1, D2}, {veiculo});
        clicar("btnEmbarcarAdicionando");
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', 222, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculo);
        quint32 v = 0;
        QList<quint32> ids;
        QVERIFY(esperar180(&v, &ids));
        QCOMPARE(v, veiculo);
        QCOMPARE(ids, (QList<quint32>{D2, D3, D1}));
        QCOMPARE(servico.motoristasEmbarcados(veiculo), (QList<quint32>{D2, D3, D1}));

        // The same batch again, in another selection order: refused, nothing sent.
        caixas.limpar();
        servico.limparQuadros();
        preparar({D2, D1}, {veiculo});
        clicar("btnEmbarcarAdicionando");
        QTRY_COMPARE(caixas.quantidade(), 2);
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Embarque já enviado.\nAcompanhe a execução através do relatório de comandos!"));
        QCOMPARE(caixas.caixas().first().texto,
                 QStringLiteral("Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí") + SOFT
                     + QStringLiteral("culo(s) selecionado(s) ?"));
        QVERIFY(!servico.esperarQuadro('C', 222, 300));

        // Replacing is another kind; after a close the same adding batch goes again.
        preparar({D1, D2}, {veiculo});
        clicar("btnEmbarcarSubistituindo");
        QVERIFY(esperar180(&v, &ids));
        QCOMPARE(ids, (QList<quint32>{D1, D2}));
        janela->reject();
        QVERIFY(abrir());
        preparar({D1, D2}, {veiculo});
        clicar("btnEmbarcarAdicionando");
        QVERIFY(esperar180(&v, &ids));
        QCOMPARE(ids, (QList<quint32>{D1, D2}));
    }

    void desembarcando()
    {
        QVERIFY(abrir());
        preparar({D3, D4}, {veiculo});
        clicar("btnDesembarcarMotoristaSel");
        quint32 v = 0;
        QList<quint32> ids;
        QVERIFY(esperar180(&v, &ids));
        QCOMPARE(ids, QList<quint32>{D2});

        // Its only driver removed: an empty list by 180.
        servico.setMotoristasEmbarcados(veiculo, {D1});
        preparar({D1}, {veiculo});
        clicar("btnDesembarcarMotoristaSel");
        QVERIFY(esperar180(&v, &ids));
        QCOMPARE(v, veiculo);
        QVERIFY(ids.isEmpty());
        QVERIFY(servico.quadros('C', 181).isEmpty());

        preparar({}, {veiculo, veiculo2});
        clicar("btnDesembarcarTodos");
        QTRY_COMPARE_WITH_TIMEOUT(servico.quadros('C', 181).size(), 2, 10000);
        QSet<quint32> desembarcados;
        for (const Quadro& q : servico.quadros('C', 181))
            desembarcados << q.bloco.lerU32(0);
        QCOMPARE(desembarcados, (QSet<quint32>{veiculo, veiculo2}));
        QVERIFY(servico.motoristasEmbarcados(veiculo).isEmpty());
    }

    // A second batch clicked while the first one's embarked-driver answers are held: each
    // vehicle's 180 carries its own batch's drivers, a cancelled click sends nothing, and a
    // batch confirmed on another vehicle leaves the first one in flight.
    void lotesEmVoo_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("segundaConfirmada");
        QTest::addColumn<QList<quint32>>("primeiro");    // 180 of the first batch's vehicle
        QTest::addColumn<QList<quint32>>("segundo");     // of the second's (another vehicle)
        const QString embarcar = QStringLiteral("btnEmbarcarAdicionando");
        const QString remover = QStringLiteral("btnDesembarcarMotoristaSel");
        QTest::newRow("embarque, segundo cancelado") << embarcar << false << QList<quint32>{D2, D3, D1}
                                                    << QList<quint32>{};
        QTest::newRow("embarque, segundo em outro veiculo") << embarcar << true << QList<quint32>{D2, D3, D1}
                                                           << QList<quint32>{D2, D4, D3};
        QTest::newRow("remocao, segunda cancelada") << remover << false << QList<quint32>{D2} << QList<quint32>{};
        QTest::newRow("remocao, segunda em outro veiculo") << remover << true << QList<quint32>{D2}
                                                          << QList<quint32>{D4};
    }
    void lotesEmVoo()
    {
        QFETCH(QString, botao);
        QFETCH(bool, segundaConfirmada);
        QFETCH(QList<quint32>, primeiro);
        QFETCH(QList<quint32>, segundo);
        const bool embarque = botao == QLatin1String("btnEmbarcarAdicionando");
        servico.setMotoristasEmbarcados(veiculo2, {D2, D4});
        // A closed window forgets the last batch, so the same batch may go again.
        janela->reject();
        QVERIFY(abrir());
        servico.reter(222);
        const auto liberarRetidas = qScopeGuard([this] { servico.liberar(222); });
        // First batch on the vehicle holding D2 and D3: add D1, or remove D3.
        preparar({embarque ? quint32(D1) : quint32(D3)}, {veiculo});
        clicar(botao.toLatin1().constData());
        QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(222), 1, 10000);
        // Second batch: add D3, or remove D2; cancelled on the same vehicle, or confirmed on
        // the other one.
        preparar({embarque ? quint32(D3) : quint32(D2)}, {segundaConfirmada ? veiculo2 : veiculo});
        if (!segundaConfirmada)
            caixas.responder(QStringLiteral("&Não"));
        clicar(botao.toLatin1().constData(), segundaConfirmada);
        const int pedidos = segundaConfirmada ? 2 : 1;
        QTRY_COMPARE_WITH_TIMEOUT(servico.retidas(222), pedidos, 10000);
        QCOMPARE(servico.liberar(222), pedidos);
        QTRY_COMPARE_WITH_TIMEOUT(servico.quadros('C', 180).size(), pedidos, 10000);
        QMap<quint32, QList<quint32>> enviados;
        for (const Quadro& q : servico.quadros('C', 180))
            enviados.insert(q.bloco.lerU32(0), idsDe(q));
        QMap<quint32, QList<quint32>> esperados{{veiculo, primeiro}};
        if (segundaConfirmada)
            esperados.insert(veiculo2, segundo);
        QCOMPARE(enviados, esperados);
        QCOMPARE(servico.quadros('C', 222).size(), pedidos);
    }

    void semSelecao()
    {
        QVERIFY(abrir());
        preparar({D1}, {});
        clicar("btnEmbarcarAdicionando", false);
        QTRY_COMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Selecione pelo menos um motorista e um veí") + SOFT
                                            + QStringLiteral("culo para embarcar!"));
        QVERIFY(!servico.esperarQuadro('C', 222, 300));
    }

    // A failure and a success, whatever their order: the success line above the red one, and
    // the failed vehicle painted.
    void resultado()
    {
        QVERIFY(abrir());
        servico.setTipoEmbarque(veiculo2, 2);
        preparar({D4}, {veiculo, veiculo2});
        clicar("btnEmbarcarSubistituindo");
        auto* rotulo = filho<QLabel>("label_alert");
        const QString falha = QStringLiteral("<font color=\"red\">- Falha no embarque para o(s) veí") + SOFT
                              + QStringLiteral("culo(s) marcado(s) em vermelho - Existe o mesmo login já embarcado "
                                               "por outro usuário (Consulte o relatório).</font><br/>");
        const QString esperado = QStringLiteral("- Comando enviado com sucesso.<br/>") + falha;
        QTRY_COMPARE_WITH_TIMEOUT(rotulo->text(), esperado, 10000);
        auto* placas = filho<QTableWidget>("tbwPlaca");
        const int falhou = linhaDe("tbwPlaca", veiculo2);
        const int certo = linhaDe("tbwPlaca", veiculo);
        for (int coluna : {1, 2}) {
            QCOMPARE(placas->item(falhou, coluna)->foreground().color(), QColor(250, 128, 114));
            QCOMPARE(placas->item(certo, coluna)->foreground().color(), QColor(0, 0, 0));
        }
        QVERIFY(!placas->item(falhou, 1)->isSelected());
        QVERIFY(placas->item(certo, 1)->isSelected());

        // The next batch on the same rows, the table not filled again: the painted row is
        // black once more and the line holds this batch's result alone.
        servico.setTipoEmbarque(veiculo2, 0);
        selecionar("tbwMotoristas", {D3});
        selecionar("tbwPlaca", {veiculo, veiculo2});
        clicar("btnEmbarcarSubistituindo");
        for (int linha : {falhou, certo})
            for (int coluna : {1, 2})
                QCOMPARE(placas->item(linha, coluna)->foreground().color(), QColor(0, 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(rotulo->text(), QStringLiteral("- Comando enviado com sucesso.<br/>"), 10000);
    }

    // The filters against a fixed day: Mariana hired exactly three months before it, ANA PAULA
    // without a date.
    void filtros_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("3 Meses") << "" << 1 << QStringList{"Mariana"};
        QTest::newRow("6 Meses") << "" << 2 << QStringList{"Mariana"};
        QTest::newRow("9 Meses") << "" << 3 << QStringList{};
        QTest::newRow("mais de 5 anos") << "" << 12 << QStringList{"ANA PAULA"};
        QTest::newRow("ana") << "ana" << 0 << QStringList{"Mariana", "ANA PAULA"};
    }
    void filtros()
    {
        QFETCH(QString, nome);
        QFETCH(int, periodo);
        QFETCH(QStringList, esperados);
        QVERIFY(abrir());
        janela->setDataReferencia(QDate(2024, 5, 31));
        escolherCliente(cliente);
        filho<QLineEdit>("edtNome")->setText(nome);
        filho<QComboBox>("cbTempoContratacao")->setCurrentIndex(periodo);
        filho<QAbstractButton>("btnPesquisar")->click();
        auto* motoristas = filho<QTableWidget>("tbwMotoristas");
        QStringList nomes;
        for (int i = 0; i < motoristas->rowCount(); ++i)
            nomes << motoristas->item(i, 1)->text();
        nomes.removeAll(QStringLiteral("Geral"));
        QCOMPARE(nomes, esperados);
        janela->setDataReferencia(QDate());
    }

    void relatorio()
    {
        QVERIFY(abrir());
        escolherCliente(cliente);
        const int linha = linhaDe("tbwPlaca", veiculo2);
        QVERIFY(linha >= 0);
        auto* botao = filho<QTableWidget>("tbwPlaca")->cellWidget(linha, 3)->findChild<QToolButton*>();
        QVERIFY(botao);
        QSignalSpy pedido(janela, &frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados);
        servico.limparQuadros();
        botao->click();
        QCOMPARE(pedido.size(), 1);
        QCOMPARE(pedido.first().first().value<uint32_t>(), veiculo2);
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', 222, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veiculo2);
    }

    // Last: a cancelled login empties the window.
    void loginCancelado()
    {
        QVERIFY(abrir());
        escolherCliente(cliente);
        QVERIFY(filho<QTableWidget>("tbwPlaca")->rowCount() > 0);
        w->cancelarLogin(true);
        QCOMPARE(filho<QTableWidget>("tbwPlaca")->rowCount(), 0);
        QCOMPARE(filho<QTableWidget>("tbwMotoristas")->rowCount(), 0);
        QCOMPARE(filho<QComboBox>("cbCliente")->currentIndex(), 0);
    }
};

QTEST_MAIN(tst_embarquemotoristas)
#include "tst_embarquemotoristas.moc"
