// The vehicle picker offscreen over a small cached fleet: which vehicles each kind
// lists, the six filters, moving between the two lists and the confirmations.
#include <QtTest>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include "state/cliconf.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "widgets/frmselecionarveiculos.h"

static TempSettings tempSettings;

namespace {

struct Carro
{
    uint32_t id;
    QString placa;
    uint8_t modelo;
    uint8_t classe;
    uint32_t cliente = 1;
    QString grupo = QStringLiteral("Norte");
    QString frota = QStringLiteral("Frota A");
    QString marca = QStringLiteral("Cavalo 6x2");
    uint8_t serial0 = 0;
    uint8_t serial1 = 0;
};

dadosVeiculo registro(const Carro& c)
{
    return dadosVeiculo(c.id, c.cliente, c.placa, c.marca, QStringLiteral("Branco"), QString(), 0, 0, c.serial0,
                        c.serial1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(),
                        QString(), QString(), QString(), QString(), c.frota, c.grupo, c.modelo, 0, c.classe, 0, 0,
                        QStringLiteral("2024-01-01 00:00:00"), 0, 0);
}

dadosVeiculo_posicao posicao(uint32_t veioid, uint8_t ignicao)
{
    return dadosVeiculo_posicao(veioid, QStringLiteral("2024-03-10 10:00:00"), 0, ignicao, 0, 0, -23.5, -46.6,
                                QStringLiteral("Brasil"), QStringLiteral("SP"), QStringLiteral("Campinas"),
                                QStringLiteral("Rua A"), QStringLiteral("Centro"), 1, 0, 0, QStringLiteral("Base"),
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, QString(), 0,
                                QString(), QString(), QString(), QString(), 0, 0, 0, 0, QString(), QString(), -125.0,
                                -125.0, -125.0, -125.0, -125.0, -125.0);
}

// Ids of a list's items, sorted.
QList<uint32_t> ids(const QListWidget* lista)
{
    QList<uint32_t> l;
    for (int i = 0; i < lista->count(); ++i)
        l << lista->item(i)->data(Qt::UserRole).toUInt();
    std::sort(l.begin(), l.end());
    return l;
}

void marcar(QListWidget* lista, const QList<uint32_t>& quais)
{
    lista->clearSelection();
    for (int i = 0; i < lista->count(); ++i)
        if (quais.contains(lista->item(i)->data(Qt::UserRole).toUInt()))
            lista->item(i)->setSelected(true);
}

// The form's widgets, found by their object names.
struct Form
{
    explicit Form(QWidget* p)
    {
        auto f = [p](auto*& w, const char* nome) {
            w = p->findChild<std::remove_reference_t<decltype(*w)>*>(QString::fromLatin1(nome));
            QVERIFY2(w, nome);
        };
        f(lstwVeiculos, "lstwVeiculos");
        f(lstwVeiculosSelecionados, "lstwVeiculosSelecionados");
        f(btnFiltrar, "btnFiltrar");
        f(btnLimpar, "btnLimpar");
        f(btnSelecionar, "btnSelecionar");
        f(btnDeselecionar, "btnDeselecionar");
        f(btnEmbarcar, "btnEmbarcar");
        f(btnDesembarcar, "btnDesembarcar");
        f(btnCancelar, "btnCancelar");
        f(ledtPlaca, "ledtPlaca");
        f(ledtCliente, "ledtCliente");
        f(ledtFrota, "ledtFrota");
        f(ledtModelo, "ledtModelo");
        f(cmbIgnicao, "cmbIgnicao");
        f(label, "label");
        f(label_2, "label_2");
        f(labelIgnicao, "labelIgnicao");
        f(labelModelo, "labelModelo");
        f(gridLayout, "gridLayout");
    }
    QListWidget* lstwVeiculos = nullptr;
    QListWidget* lstwVeiculosSelecionados = nullptr;
    QPushButton* btnFiltrar = nullptr;
    QPushButton* btnLimpar = nullptr;
    QPushButton* btnSelecionar = nullptr;
    QPushButton* btnDeselecionar = nullptr;
    QPushButton* btnEmbarcar = nullptr;
    QPushButton* btnDesembarcar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QLineEdit* ledtPlaca = nullptr;
    QLineEdit* ledtCliente = nullptr;
    QLineEdit* ledtFrota = nullptr;
    QLineEdit* ledtModelo = nullptr;
    QComboBox* cmbIgnicao = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* labelIgnicao = nullptr;
    QLabel* labelModelo = nullptr;
    QGridLayout* gridLayout = nullptr;
};

struct Frota
{
    Frota()
    {
        conf.iniciarBd();
        conf.insCliente(1, QStringLiteral("Transportes Sul"), QString(), QString());
        conf.insCliente(2, QStringLiteral("Logistica Norte"), QString(), QString());
        const QList<Carro> carros{
            {1, QStringLiteral("ABC1234"), 0, 0},
            {2, QStringLiteral("XABC12"), 0, 0, 2, QStringLiteral("Sul"), QStringLiteral("Frota B"),
             QStringLiteral("Truck 4x2")},
            {3, QStringLiteral("AB-C12"), 0, 0},
            {4, QStringLiteral("KLM0001"), 0, 24},
            {5, QStringLiteral("QBX0005"), 18, 100},
            {6, QStringLiteral("QBX0006"), 18, 107},
            {7, QStringLiteral("QBX0007"), 2, 100},
            {8, QStringLiteral("QBX0008"), 1, 0, 1, QStringLiteral("Norte"), QStringLiteral("Frota A"),
             QStringLiteral("Cavalo 6x2"), 235},
            {9, QStringLiteral("QBX0009"), 22, 172, 1, QStringLiteral("Norte"), QStringLiteral("Frota A"),
             QStringLiteral("Cavalo 6x2"), 0, 224},
        };
        for (const Carro& c : carros) {
            dadosVeiculo v = registro(c);
            conf.insVeiculo(v);
        }
        conf.insVeiculo_posicao(posicao(1, 1));
        conf.insVeiculo_posicao(posicao(2, 0));
    }
    cliConf conf;
};

} // namespace

class tst_selecionarveiculos : public QObject
{
    Q_OBJECT

private slots:
    void construcao()
    {
        Frota f;
        frmSelecionarVeiculos p(nullptr, &f.conf, QStringLiteral("sequência de macro"), 1, 0);
        QCOMPARE(p.windowTitle(), QStringLiteral("Embarque de sequência de macro"));
        QVERIFY(p.isModal());
        QCOMPARE(p.objectName(), QStringLiteral("dlgSelecionarVeiculos"));
        QCOMPARE(Form(&p).cmbIgnicao->count(), 3);
        QCOMPARE(Form(&p).cmbIgnicao->itemText(2), QStringLiteral("Não"));
        QVERIFY(!Form(&p).btnFiltrar->icon().isNull());
        QVERIFY(!Form(&p).btnEmbarcar->icon().isNull());
        // Items read "plate - make and model - group".
        QListWidgetItem* item = Form(&p).lstwVeiculos->item(0);
        QCOMPARE(item->text(), QStringLiteral("QBX0005 - Cavalo 6x2 - Norte"));
    }

    void listados_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<int>>("modelos");
        QTest::addColumn<int>("mascara");
        QTest::addColumn<QList<uint32_t>>("esperados");
        QTest::newRow("tipo 0") << 0 << QList<int>{} << 0 << QList<uint32_t>{1, 2, 3};
        // Model 18 class 100 yes; class 107 and model 2 no.
        QTest::newRow("tipo 1") << 1 << QList<int>{} << 0 << QList<uint32_t>{5, 8, 9};
        QTest::newRow("outro tipo") << 7 << QList<int>{} << 0 << QList<uint32_t>{};
        QTest::newRow("serial 235") << 1 << QList<int>{} << 2 << QList<uint32_t>{8};
        QTest::newRow("serial 224 ou 238") << 1 << QList<int>{} << 5 << QList<uint32_t>{9};
        QTest::newRow("modelos 18 e 22") << 0 << QList<int>{18, 22} << 0 << QList<uint32_t>{5, 9};
    }

    void listados()
    {
        QFETCH(int, tipo);
        QFETCH(QList<int>, modelos);
        QFETCH(int, mascara);
        QFETCH(QList<uint32_t>, esperados);
        Frota f;
        std::unique_ptr<frmSelecionarVeiculos> p(
            modelos.isEmpty() ? new frmSelecionarVeiculos(nullptr, &f.conf, QStringLiteral("x"), uint32_t(tipo),
                                                          uint16_t(mascara))
                              : new frmSelecionarVeiculos(nullptr, &f.conf, QStringLiteral("x"), modelos,
                                                          uint16_t(mascara)));
        QCOMPARE(ids(Form(p.get()).lstwVeiculos), esperados);
    }

    void filtros_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("ignicao");
        QTest::addColumn<QList<uint32_t>>("esperados");
        QTest::newRow("placa abc") << "ledtPlaca" << "abc" << 0 << QList<uint32_t>{1, 2};
        QTest::newRow("so brancos") << "ledtPlaca" << "   " << 0 << QList<uint32_t>{1, 2, 3};
        QTest::newRow("brancos em volta") << "ledtPlaca" << "  1234 " << 0 << QList<uint32_t>{1};
        QTest::newRow("cliente") << "ledtCliente" << "norte" << 0 << QList<uint32_t>{2};
        QTest::newRow("frota") << "ledtFrota" << " frota   b" << 0 << QList<uint32_t>{2};
        QTest::newRow("grupo") << "ledtGrupo" << "NORTE" << 0 << QList<uint32_t>{1, 3};
        QTest::newRow("modelo") << "ledtModelo" << "truck" << 0 << QList<uint32_t>{2};
        // Vehicle 3 has no cached position: ignition off.
        QTest::newRow("ignicao sim") << "" << "" << 1 << QList<uint32_t>{1};
        QTest::newRow("ignicao nao") << "" << "" << 2 << QList<uint32_t>{2, 3};
        QTest::newRow("placa e ignicao") << "ledtPlaca" << "abc" << 2 << QList<uint32_t>{2};
    }

    void filtros()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(int, ignicao);
        QFETCH(QList<uint32_t>, esperados);
        Frota f;
        frmSelecionarVeiculos p(nullptr, &f.conf, QStringLiteral("grupo de pontos"), 0, 0);
        if (!campo.isEmpty())
            p.findChild<QLineEdit*>(campo)->setText(texto);
        Form(&p).cmbIgnicao->setCurrentIndex(ignicao);
        QTest::mouseClick(Form(&p).btnFiltrar, Qt::LeftButton);
        QCOMPARE(ids(Form(&p).lstwVeiculos), esperados);
    }

    void escolher()
    {
        Frota f;
        frmSelecionarVeiculos p(nullptr, &f.conf, QStringLiteral("grupo de pontos"), 0, 0);
        Form f_(&p);
        Form* form = &f_;
        marcar(form->lstwVeiculos, {1, 2});
        QTest::mouseClick(form->btnSelecionar, Qt::LeftButton);
        QCOMPARE(ids(form->lstwVeiculos), QList<uint32_t>{3});
        QCOMPARE(ids(form->lstwVeiculosSelecionados), (QList<uint32_t>{1, 2}));
        QCOMPARE(p.getVeiculosSelecionados().size(), 2);

        // Filtering lists a chosen vehicle again; choosing it again does not duplicate it.
        form->ledtPlaca->setText(QStringLiteral("1234"));
        QTest::mouseClick(form->btnFiltrar, Qt::LeftButton);
        QCOMPARE(ids(form->lstwVeiculos), QList<uint32_t>{1});
        marcar(form->lstwVeiculos, {1});
        QTest::mouseClick(form->btnSelecionar, Qt::LeftButton);
        QVERIFY(ids(form->lstwVeiculos).isEmpty());
        QCOMPARE(ids(form->lstwVeiculosSelecionados), (QList<uint32_t>{1, 2}));

        // Moving back while the available list shows it leaves one item for it.
        QTest::mouseClick(form->btnLimpar, Qt::LeftButton);
        QCOMPARE(ids(form->lstwVeiculos), (QList<uint32_t>{1, 2, 3}));
        QCOMPARE(ids(form->lstwVeiculosSelecionados), (QList<uint32_t>{1, 2}));   // kept by Limpar
        marcar(form->lstwVeiculosSelecionados, {2});
        QTest::mouseClick(form->btnDeselecionar, Qt::LeftButton);
        QCOMPARE(ids(form->lstwVeiculos), (QList<uint32_t>{1, 2, 3}));
        QCOMPARE(p.getVeiculosSelecionados(), QList<uint32_t>{1});

        // Showing the picker again forgets the choice.
        p.show();
        QVERIFY(ids(form->lstwVeiculosSelecionados).isEmpty());
        QVERIFY(p.getVeiculosSelecionados().isEmpty());
        QVERIFY(form->ledtPlaca->text().isEmpty());
        p.hide();
    }

    void confirmacoes_data()
    {
        QTest::addColumn<bool>("embarque");
        QTest::newRow("embarcar") << true;
        QTest::newRow("desembarcar") << false;
    }

    void confirmacoes()
    {
        QFETCH(bool, embarque);
        Frota f;
        ModalBoxes caixas;
        frmSelecionarVeiculos p(nullptr, &f.conf, QStringLiteral("grupo de pontos"), 0, 0);
        Form f_(&p);
        Form* form = &f_;
        QPushButton* botao = embarque ? form->btnEmbarcar : form->btnDesembarcar;
        QSignalSpy sinal(&p, embarque ? &frmSelecionarVeiculos::embarcar : &frmSelecionarVeiculos::desembarcar);
        // Nothing chosen: an information box, nothing emitted.
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, p.windowTitle());
        QCOMPARE(caixas.ultima().texto, embarque ? QStringLiteral("Pelo menos um veículo deve ser selecionado para a embarque!")
                                                 : QStringLiteral("Pelo menos um veículo deve ser selecionado para a desembarque!"));
        QCOMPARE(sinal.count(), 0);

        marcar(form->lstwVeiculos, {1});
        QTest::mouseClick(form->btnSelecionar, Qt::LeftButton);
        // "&Não" emits nothing.
        caixas.responder(QStringLiteral("&Não"));
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(sinal.count(), 0);
        QCOMPARE(caixas.ultima().botoes, (QStringList{"&Sim", "&Não"}));
        const QString pergunta = embarque ? QStringLiteral("Tem certeza que deseja embarcar grupo de pontos")
                                          : QStringLiteral("Tem certeza que deseja desembarcar grupo de pontos");
        QVERIFY(caixas.ultima().texto.contains(pergunta));
        QVERIFY(caixas.ultima().texto.contains(QStringLiteral("alt=\"icone\"")));
        QVERIFY(caixas.ultima().texto.contains(QStringLiteral("data:image/png;base64,")));

        // "&Sim": the buttons are off before embarcar() arrives; a disembark leaves them on.
        bool ligadosNoSinal = true;
        connect(&p, embarque ? &frmSelecionarVeiculos::embarcar : &frmSelecionarVeiculos::desembarcar, this,
                [&] { ligadosNoSinal = form->btnEmbarcar->isEnabled() || form->btnDesembarcar->isEnabled(); });
        caixas.responder(QStringLiteral("&Sim"));
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(sinal.count(), 1);
        QCOMPARE(ligadosNoSinal, !embarque);
        QCOMPARE(p.getVeiculosSelecionados(), QList<uint32_t>{1});
        // Shown again, a kept picker works again even if no answer enabled it.
        p.show();
        QVERIFY(form->btnEmbarcar->isEnabled());
        QVERIFY(form->btnDesembarcar->isEnabled());
        p.hide();
    }

    void modoSelecao()
    {
        Frota f;
        frmSelecionarVeiculos p(nullptr, &f.conf, QStringLiteral("Layout de Rotograma Falado"), QList<int>{18, 22}, 0);
        p.modoSelecao();
        p.setValidadorFiltros(20, QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
        Form f_(&p);
        Form* form = &f_;
        QGridLayout* g = form->gridLayout;
        auto celula = [g](int r, int c) {
            QLayoutItem* i = g->itemAtPosition(r, c);
            return i ? i->widget() : nullptr;
        };
        QCOMPARE(celula(0, 0), static_cast<QWidget*>(form->label));
        QCOMPARE(celula(0, 1), static_cast<QWidget*>(form->ledtPlaca));
        QCOMPARE(celula(0, 2), static_cast<QWidget*>(form->labelModelo));
        QCOMPARE(celula(0, 3), static_cast<QWidget*>(form->ledtModelo));
        QCOMPARE(celula(0, 4), static_cast<QWidget*>(form->btnFiltrar));
        QCOMPARE(celula(0, 5), static_cast<QWidget*>(form->btnLimpar));
        QCOMPARE(celula(1, 0), static_cast<QWidget*>(form->label_2));
        QCOMPARE(celula(1, 3), static_cast<QWidget*>(form->ledtCliente));
        QCOMPARE(celula(2, 1), static_cast<QWidget*>(form->ledtFrota));
        QVERIFY(!celula(2, 2) && !celula(2, 3));
        QVERIFY(form->cmbIgnicao->isHidden());
        QVERIFY(form->labelIgnicao->isHidden());
        QCOMPARE(form->btnCancelar->text(), QStringLiteral("Fechar"));
        // The validators take the pattern and the length.
        QTest::keyClicks(form->ledtPlaca, QStringLiteral("ab#c"));
        QCOMPARE(form->ledtPlaca->text(), QStringLiteral("abc"));
        QCOMPARE(form->ledtCliente->maxLength(), 20);
    }
};

QTEST_MAIN(tst_selecionarveiculos)
#include "tst_selecionarveiculos.moc"
