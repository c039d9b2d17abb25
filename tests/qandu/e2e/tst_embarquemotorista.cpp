// Single-vehicle driver embarking against the test service offscreen: the dialog wired to a
// logged-in connection as a caller would wire it; the filter lists of 178, the driver list
// of 317, the gathered list and the 180 and 181 requests as the service records them.
#include <QtTest>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

#include "drivers/frmembarquemotorista.h"
#include "estacao.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings tempSettings;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-embarque-um");
constexpr quint64 BIT_EMBARQUE = quint64(1) << 14;
const QString SOFT = QString(QChar(0x00AD));

testservice::MotoristaFrota motorista(quint32 id, const QString& nome, const QString& admissao)
{
    testservice::MotoristaFrota m;
    m.motoid = id;
    m.motonome = nome;
    m.mototp_cnh = QStringLiteral("AB");
    m.motodt_admissao = admissao;
    m.mototp_moto = QStringLiteral("Motorista");
    m.filinome = QStringLiteral("Matriz");
    m.motoclioid = 1;
    m.motologin = 300000 + id % 1000;
    return m;
}

} // namespace

class tst_embarquemotorista : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    std::unique_ptr<Estacao> e;
    std::unique_ptr<frmEmbarqueMotorista> d;
    QList<quint32> compativeis;

    template <typename T>
    T* filho(const char* nome) const
    {
        return d->findChild<T*>(QLatin1String(nome));
    }
    QStringList nomesTabela() const
    {
        auto* t = filho<QTableWidget>("tbwMotoristas");
        QStringList nomes;
        for (int i = 0; i < t->rowCount(); ++i)
            nomes << t->item(i, 1)->text();
        return nomes;
    }
    QStringList nomesLista() const
    {
        auto* l = filho<QListWidget>("lswMotoristas");
        QStringList nomes;
        for (int i = 0; i < l->count(); ++i)
            nomes << l->item(i)->text();
        return nomes;
    }
    // The dialog shown, with its driver list in the table.
    bool abrir()
    {
        servico.limparQuadros();
        QSignalSpy resposta(&e->cmd, &comandos::getMotoristasOk);
        d->show();
        return servico.esperarQuadro('C', 178, 10000) && servico.esperarQuadro('C', 317, 10000)
               && (!resposta.isEmpty() || resposta.wait(10000))
               && filho<QTableWidget>("tbwMotoristas")->rowCount() == 4;
    }
    void adicionar(const QString& nome)
    {
        auto* t = filho<QTableWidget>("tbwMotoristas");
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, 1)->text() == nome)
                t->setCurrentCell(i, 1);
        filho<QAbstractButton>("btnAdicionar")->click();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
        servico.setVeiculos(6);
        servico.setSemente(3);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setPermissoes(BIT_EMBARQUE, 0, 0);
        testservice::Frota f = servico.frota();
        const quint8 modelos[] = {1, 8, 13, 2, 0, 8};
        for (int i = 0; i < f.veiculos.size(); ++i) {
            f.veiculos[i].veiEquipModelo = modelos[i % 6];
            if (modelos[i % 6] == 1 || modelos[i % 6] == 8)
                compativeis << f.veiculos[i].veioid;
        }
        const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        f.motoristas = {motorista(70001, QStringLiteral("Mariana"), hoje),
                        motorista(70002, QStringLiteral("ANA PAULA"), QStringLiteral("2001-02-03")),
                        motorista(70003, QStringLiteral("Roberto"), hoje),
                        motorista(70004, QStringLiteral("Carlos"), QString())};
        servico.setFrota(f);
        servico.setFiltrosMotorista({QStringLiteral("Motorista"), QString(), QStringLiteral("Ajudante")},
                                    {QStringLiteral("Frota"), QStringLiteral("Agregado")});
        QVERIFY(servico.iniciar());
        e.reset(new Estacao(servico.porta()));
        QVERIFY(e->logar(LOGIN, SENHA));
        QVERIFY(e->esperarFim(60000));
        QVERIFY(!e->erro);
        QCOMPARE(e->conf.permissaoVisualizacao, BIT_EMBARQUE);

        d.reset(new frmEmbarqueMotorista(nullptr, &e->conf));
        connect(d.get(), &frmEmbarqueMotorista::getFiltrosMotorista, &e->principal, &tcpClient::getFiltrosMotorista);
        connect(d.get(), &frmEmbarqueMotorista::getMotoristas, &e->principal, &tcpClient::getMotoristas);
        connect(d.get(), &frmEmbarqueMotorista::associarMotoristasVeiculo, &e->principal,
                &tcpClient::associarMotoristasVeiculo);
        connect(d.get(), &frmEmbarqueMotorista::desassociarMotoristasVeiculo, &e->principal,
                &tcpClient::desassociarMotoristasVeiculo);
        connect(&e->cmd, &comandos::getFiltrosMotoristaOk, d.get(), &frmEmbarqueMotorista::getFiltrosMotoristaOk);
        connect(&e->cmd, &comandos::getMotoristasOk, d.get(), &frmEmbarqueMotorista::getMotoristasOk);
    }

    void cleanupTestCase()
    {
        d.reset();
        e.reset();
        servico.parar();
    }

    void init() { caixas.limpar(); }

    void semPermissao()
    {
        e->conf.setPermissaoVisualizacao(0);
        QSignalSpy pedidos(d.get(), &frmEmbarqueMotorista::getMotoristas);
        d->show();
        e->conf.setPermissaoVisualizacao(BIT_EMBARQUE);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!d->isVisible());
        QCOMPARE(pedidos.size(), 0);
    }

    void abertura()
    {
        QVERIFY(abrir());
        const QList<Quadro> pedidos = servico.quadros('C');
        QList<int> codigos;
        for (const Quadro& q : pedidos)
            if (q.codigo == 178 || q.codigo == 317)
                codigos << q.codigo;
        QCOMPARE(codigos, (QList<int>{178, 317}));
        auto* tipos = filho<QComboBox>("cbTipoMotorista");
        QTRY_COMPARE(tipos->count(), 4);
        QStringList itens;
        for (int i = 0; i < tipos->count(); ++i)
            itens << tipos->itemText(i);
        QCOMPARE(itens, (QStringList{"Selecione...", "Motorista", "", "Ajudante"}));
        QCOMPARE(filho<QComboBox>("cbTipoLogin")->count(), 2);
        QVERIFY(filho<QComboBox>("cbTipoLogin")->isHidden());
        auto* veiculos = filho<QComboBox>("cbVeiculos");
        QList<quint32> oferecidos;
        for (int i = 1; i < veiculos->count(); ++i)
            oferecidos << veiculos->itemData(i).toUInt();
        std::sort(oferecidos.begin(), oferecidos.end());
        std::sort(compativeis.begin(), compativeis.end());
        QCOMPARE(oferecidos, compativeis);
        QCOMPARE(veiculos->itemText(0), QStringLiteral("Selecione..."));
    }

    void pesquisaEAdicao()
    {
        QVERIFY(abrir());
        filho<QLineEdit>("edtNome")->setText(QStringLiteral("ana"));
        filho<QAbstractButton>("btnPesquisar")->click();
        QCOMPARE(nomesTabela(), (QStringList{"Mariana", "ANA PAULA"}));
        adicionar(QStringLiteral("Mariana"));
        QCOMPARE(nomesLista(), QStringList{"Mariana"});
        QCOMPARE(nomesTabela(), QStringList{"ANA PAULA"});
        // A new search never offers a driver already gathered.
        filho<QLineEdit>("edtNome")->clear();
        filho<QComboBox>("cbTempoContratacao")->setCurrentIndex(1);
        filho<QAbstractButton>("btnPesquisar")->click();
        QCOMPARE(nomesTabela(), QStringList{"Roberto"});
        filho<QComboBox>("cbTempoContratacao")->setCurrentIndex(12);
        filho<QAbstractButton>("btnPesquisar")->click();
        QCOMPARE(nomesTabela(), (QStringList{"ANA PAULA", "Carlos"}));
        filho<QAbstractButton>("btnLimpar")->click();
        QCOMPARE(nomesTabela(), (QStringList{"ANA PAULA", "Roberto", "Carlos"}));
        QCOMPARE(filho<QComboBox>("cbTempoContratacao")->currentIndex(), 0);
        filho<QAbstractButton>("btnLimparLista")->click();
        QVERIFY(nomesLista().isEmpty());
        QCOMPARE(nomesTabela().size(), 4);

        filho<QTableWidget>("tbwMotoristas")->setCurrentCell(-1, -1);
        filho<QAbstractButton>("btnAdicionar")->click();
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Selecione um motorista para adicionar!"));
    }

    void embarque()
    {
        QVERIFY(abrir());
        filho<QAbstractButton>("btnEmbarcar")->click();
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Selecione pelo menos um motorista e um veí") + SOFT
                                            + QStringLiteral("culo para embarcar!"));
        adicionar(QStringLiteral("Roberto"));
        adicionar(QStringLiteral("Mariana"));
        auto* veiculos = filho<QComboBox>("cbVeiculos");
        veiculos->setCurrentIndex(2);
        const quint32 veioid = veiculos->currentData().toUInt();
        caixas.responder(QStringLiteral("&Sim"));
        filho<QAbstractButton>("btnEmbarcar")->click();
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja embarcar o(s) motorista(s) no veí")
                                            + SOFT + QStringLiteral("culo placa ") + veiculos->currentText()
                                            + QStringLiteral("?"));
        Quadro q;
        QVERIFY(servico.esperarQuadro('C', 180, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veioid);
        QList<quint32> ids;
        for (const testservice::Bloco& b : q.bloco.lerArray(1).elementos)
            ids << b.lerU32(0);
        QCOMPARE(ids, (QList<quint32>{70003, 70001}));
        QCOMPARE(servico.motoristasEmbarcados(veioid), ids);
        QCOMPARE(nomesLista(), (QStringList{"Roberto", "Mariana"}));

        // Disembarking asks first; without a vehicle nothing is sent.
        caixas.responder(QStringLiteral("&Não"));
        filho<QAbstractButton>("btnDesembarcar")->click();
        veiculos->setCurrentIndex(0);
        filho<QAbstractButton>("btnDesembarcar")->click();
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Selecione pelo menos um veí") + SOFT + QStringLiteral("culo para desembarcar!"));
        QVERIFY(!servico.esperarQuadro('C', 181, 300));
        veiculos->setCurrentIndex(2);
        caixas.responder(QStringLiteral("&Sim"));
        filho<QAbstractButton>("btnDesembarcar")->click();
        QVERIFY(servico.esperarQuadro('C', 181, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), veioid);
        QVERIFY(servico.motoristasEmbarcados(veioid).isEmpty());
    }
};

QTEST_MAIN(tst_embarquemotorista)
#include "tst_embarquemotorista.moc"
