// Registers with a filter over their list: a reload of the list (after a delete, after a
// save) shows only what the filter in the box matches, and what it hides is neither
// selected nor current.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "drivers/frmcadmotorista.h"
#include "geo/frmcadarea.h"
#include "modalboxes.h"
#include "state/cliconf.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

template <typename T>
T* filho(QObject* janela, const char* nome)
{
    return janela->findChild<T*>(QLatin1String(nome));
}

QStringList visiveis(const QListWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->item(i)->isHidden())
            r << lista->item(i)->text();
    return r;
}

bool ocultaEscolhida(const QListWidget* lista)
{
    for (const QListWidgetItem* item : lista->selectedItems())
        if (item->isHidden())
            return true;
    return lista->currentItem() && lista->currentItem()->isHidden();
}

QStringList motorista(const QString& id, const QString& nome)
{
    return {id, nome, QString(), QStringLiteral("0")};
}

// One register as the table drives it: its list shown with the filter typed, then the
// event that reloads it and the reload's answer.
struct Registro
{
    virtual ~Registro() = default;
    virtual QListWidget* lista() = 0;
    virtual QLineEdit* filtro() = 0;
    // The event ("excluir", "salvar") and the reload that follows it, with these rows.
    virtual void recarregar(const QString& evento) = 0;
    // The row text of a record of that name.
    virtual QString texto(const QString& nome) const { return nome; }
    cliConf conf;
    ModalBoxes caixas;
};

struct Motoristas : Registro
{
    Motoristas()
    {
        conf.iniciarBd();
        conf.setPermissaoVisualizacao(~uint64_t(0));
        j.reset(new frmCadMotorista(nullptr, &conf));
        filho<QRadioButton>(j.get(), "rbAtivo")->setChecked(true);
        QObject::connect(j.get(), &frmCadMotorista::getListaMotoristas, j.get(),
                         [this](QObject* s) { ticketLista = conf.novoComando(316, QVariant(), s); });
        responder({motorista("1", "Auditor Silva"), motorista("2", "Ana"), motorista("3", "Bruno")});
    }
    void responder(const QList<QStringList>& linhas)
    {
        j->getListaMotoristasOk(linhas, conf.novoComando(316, QVariant(), j.get()));
    }
    QListWidget* lista() override { return filho<QListWidget>(j.get(), "lstwMotoristas"); }
    QLineEdit* filtro() override { return filho<QLineEdit>(j.get(), "ledFiltroNome"); }
    void recarregar(const QString& evento) override
    {
        ticketLista = -1;
        if (evento == QLatin1String("excluir")) {
            // The one row the filter shows.
            QListWidgetItem* auditor = lista()->findItems(QStringLiteral("Auditor Silva"), Qt::MatchExactly).value(0);
            QVERIFY(auditor && !auditor->isHidden());
            lista()->setCurrentItem(auditor);
            caixas.responder(QStringLiteral("&Sim"));
            filho<QPushButton>(j.get(), "btnExcluir")->click();
        } else {
            j->inserirAtualizarMotoristaOk(2, uint16_t(conf.novoComando(314, QVariant(), j.get())));
        }
        QVERIFY(ticketLista >= 0);
        j->getListaMotoristasOk({motorista("2", "Ana"), motorista("4", "Auditor Souza"), motorista("3", "Bruno")},
                                uint16_t(ticketLista));
    }
    std::unique_ptr<frmCadMotorista> j;
    int ticketLista = -1;
};

// A register of the map windows: its list comes from the cache when its answer lands.
struct Areas : Registro
{
    Areas()
    {
        conf.iniciarBd();
        conf.setPermissaoVisualizacao(~uint64_t(0));
        j.reset(new frmCadArea(nullptr, &conf));
        area(1, QStringLiteral("Auditor Silva"));
        area(2, QStringLiteral("Ana"));
        area(3, QStringLiteral("Bruno"));
        j->getAreasOk(uint16_t(conf.novoComando(0, QVariant(), j.get())));
    }
    void area(uint32_t id, const QString& nome)
    {
        conf.insArea(int32_t(id), nome, 4, QStringLiteral("op"), QStringLiteral("2024-01-01"), 0, 3);
    }
    QString texto(const QString& nome) const override { return QStringLiteral("op: ") + nome; }
    QListWidget* lista() override { return filho<QListWidget>(j.get(), "lista"); }
    QLineEdit* filtro() override { return filho<QLineEdit>(j.get(), "edtFiltro"); }
    void recarregar(const QString&) override
    {
        // The cache as the delete of the one shown left it, and this window's list answer.
        conf.limparAreas();
        area(2, QStringLiteral("Ana"));
        area(4, QStringLiteral("Auditor Souza"));
        area(3, QStringLiteral("Bruno"));
        j->getAreasOk(uint16_t(conf.novoComando(0, QVariant(), j.get())));
    }
    std::unique_ptr<frmCadArea> j;
};

using Fabrica = std::function<Registro*()>;

} // namespace

Q_DECLARE_METATYPE(Fabrica)

class tst_filtrosrecarga : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    void filtroMantido_data()
    {
        QTest::addColumn<Fabrica>("fabrica");
        QTest::addColumn<QString>("evento");
        QTest::newRow("motoristas, após excluir") << Fabrica([] { return new Motoristas; }) << "excluir";
        QTest::newRow("motoristas, após salvar") << Fabrica([] { return new Motoristas; }) << "salvar";
        QTest::newRow("áreas, após excluir") << Fabrica([] { return new Areas; }) << "excluir";
    }

    void filtroMantido()
    {
        QFETCH(Fabrica, fabrica);
        QFETCH(QString, evento);
        std::unique_ptr<Registro> r(fabrica());
        QTest::keyClicks(r->filtro(), QStringLiteral("Auditor"));
        QCOMPARE(visiveis(r->lista()), QStringList{r->texto(QStringLiteral("Auditor Silva"))});
        r->recarregar(evento);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(r->filtro()->text(), QStringLiteral("Auditor"));
        QCOMPARE(visiveis(r->lista()), QStringList{r->texto(QStringLiteral("Auditor Souza"))});
        QCOMPARE(r->lista()->count(), 3);
        QVERIFY(!ocultaEscolhida(r->lista()));
    }
};

QTEST_MAIN(tst_filtrosrecarga)
#include "tst_filtrosrecarga.moc"