// The bulk driver embark window as it opens from the menu: every visible column shows its
// header whole, the vehicle table shows all its columns, the natural size holds every column
// of both tables, and the window opens at that size as far as the screen allows. A one-line
// result coming and going leaves the tables where they are.
#include <QHeaderView>
#include <QLabel>
#include <QAbstractButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include "state/cliconf.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "tempsettings.h"

static TempSettings tempSettings;

namespace {

constexpr uint64_t BIT_EMBARQUE = uint64_t(1) << 14;

QStringList motorista(int id, const QString& nome)
{
    QStringList l;
    for (int i = 0; i < 13; ++i)
        l << QString();
    l[0] = QString::number(id);
    l[1] = nome;
    l[2] = QStringLiteral("AE");
    l[3] = QStringLiteral("2019-03-01");
    l[4] = QStringLiteral("Agregado");
    l[6] = QStringLiteral("Filial Belo Horizonte");
    l[7] = QStringLiteral("1");
    l[8] = QString::number(300000 + id);
    return l;
}

QList<QTableWidget*> tabelas(QWidget* janela)
{
    return {janela->findChild<QTableWidget*>(QStringLiteral("tbwMotoristas")),
            janela->findChild<QTableWidget*>(QStringLiteral("tbwPlaca"))};
}

int larguraDasColunas(const QTableWidget* tabela)
{
    int soma = 0;
    for (int c = 0; c < tabela->columnCount(); ++c)
        if (!tabela->isColumnHidden(c))
            soma += tabela->columnWidth(c);
    return soma;
}

// The window with its own client state, allowed to embark.
struct Janela
{
    struct Conf
    {
        Conf()
        {
            c.iniciarBd();
            c.permissaoVisualizacao = BIT_EMBARQUE;
        }
        cliConf c;
    } base;   // ready before the window is made
    cliConf& conf = base.c;
    frmEmbarqueMultiplosMotoristas janela{nullptr, &base.c};

    // Shown with its driver list answered.
    void mostrar(const QList<QStringList>& motoristas)
    {
        janela.show();
        janela.getMotoristasOk(conf.novoComando(317, QVariant(), &janela), motoristas);
    }
};

} // namespace

class tst_janelaembarque : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    void abertura_data()
    {
        QTest::addColumn<QSize>("anterior");
        QTest::newRow("tamanho do formulario") << QSize();
        QTest::newRow("pequeno") << QSize(300, 200);
    }
    void abertura()
    {
        QFETCH(QSize, anterior);
        Janela j;
        frmEmbarqueMultiplosMotoristas& janela = j.janela;
        if (anterior.isValid())
            janela.resize(anterior);
        j.mostrar({motorista(1, QStringLiteral("MOTORISTA GENÉRICO")),
                   motorista(2, QStringLiteral("Ana Beatriz Figueiredo"))});
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCoreApplication::sendPostedEvents();

        for (QTableWidget* tabela : tabelas(&janela)) {
            QVERIFY(tabela);
            QHeaderView* cabecalho = tabela->horizontalHeader();
            for (int c = 0; c < tabela->columnCount(); ++c) {
                if (tabela->isColumnHidden(c))
                    continue;
                QVERIFY2(cabecalho->sectionSize(c) >= cabecalho->sectionSizeHint(c),
                         qPrintable(QStringLiteral("\"%1\": %2 < %3")
                                        .arg(tabela->horizontalHeaderItem(c)->text())
                                        .arg(cabecalho->sectionSize(c))
                                        .arg(cabecalho->sectionSizeHint(c))));
            }
        }

        // Opened at its natural size, cut only by the screen.
        const QSize disponivel = janela.screen()->availableGeometry().size();
        const QSize natural = janela.sizeHint().boundedTo(disponivel);
        QVERIFY2(janela.width() >= natural.width() && janela.height() >= natural.height(),
                 qPrintable(QStringLiteral("%1x%2 < %3x%4")
                                .arg(janela.width())
                                .arg(janela.height())
                                .arg(natural.width())
                                .arg(natural.height())));

        // The vehicle table reads whole at any size; the drivers table too at the natural size.
        QTableWidget* placas = tabelas(&janela).at(1);
        QVERIFY2(placas->viewport()->width() >= larguraDasColunas(placas),
                 qPrintable(QStringLiteral("%1 px for %2 px of columns")
                                .arg(placas->viewport()->width())
                                .arg(larguraDasColunas(placas))));
        janela.resize(janela.sizeHint());
        QCoreApplication::sendPostedEvents();
        for (QTableWidget* tabela : tabelas(&janela))
            QVERIFY2(tabela->viewport()->width() >= larguraDasColunas(tabela),
                     qPrintable(QStringLiteral("%1: %2 px for %3 px of columns")
                                    .arg(tabela->objectName())
                                    .arg(tabela->viewport()->width())
                                    .arg(larguraDasColunas(tabela))));
    }

    // A later showing keeps the size the operator left.
    void segundaAberturaGuardaTamanho()
    {
        Janela j;
        frmEmbarqueMultiplosMotoristas& janela = j.janela;
        j.mostrar({motorista(1, QStringLiteral("Ana"))});
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        const QSize escolhido = janela.minimumSizeHint() + QSize(10, 10);
        janela.resize(escolhido);
        janela.hide();
        j.mostrar({motorista(1, QStringLiteral("Ana"))});
        QCOMPARE(janela.size(), escolhido);
    }

    // Each batch empties the result line and its first acknowledgement fills it: neither may
    // move the tables (a relayout of the vehicle table places every row's report button again).
    void linhaDeResultadoNaoMoveTabelas()
    {
        Janela j;
        frmEmbarqueMultiplosMotoristas& janela = j.janela;
        j.mostrar({motorista(1, QStringLiteral("Ana"))});
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCoreApplication::sendPostedEvents();
        const auto geometrias = [&janela] {
            QList<QRect> g;
            for (QTableWidget* t : tabelas(&janela))
                g << t->geometry();
            return g;
        };
        const QList<QRect> antes = geometrias();
        auto* rotulo = janela.findChild<QLabel*>(QStringLiteral("label_alert"));

        janela.comandoAceitoEmbarqueMotoristaMultiplo(180, 0, 0);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!rotulo->text().isEmpty());
        QCOMPARE(geometrias(), antes);

        janela.findChild<QAbstractButton*>(QStringLiteral("btnLimpar"))->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(rotulo->text().isEmpty());
        QCOMPARE(geometrias(), antes);
    }
};

QTEST_MAIN(tst_janelaembarque)
#include "tst_janelaembarque.moc"
