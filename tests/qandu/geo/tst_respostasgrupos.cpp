// The member answers of the group registers and the entry answers of the group layouts,
// linked to a loopback peer: each fills the form only as the answer to the last request for
// the record still shown, whatever order the answers come in, and Salvar waits for it.
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "banca_grupos.h"
#include "geo/frmcadgrupo.h"
#include "geo/frmlayoutponto.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "onboardareas/frmlayoutareasymr.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

// Members as (id, group of the layout); 0 in a group register.
using Membros = QList<QPair<uint32_t, uint16_t>>;

template <typename T>
T* filho(QWidget* w, const char* nome)
{
    return w->findChild<T*>(QLatin1String(nome));
}

QStringList nomesGrupos()
{
    QStringList n{"Um", "Dois", QString(), QString(), QString()};
    for (int g = 6; g <= 15; ++g)
        n << QStringLiteral("N%1").arg(g);
    return n;
}

// One register driven the same way: records A (row 0) and B (row 1) listed, A current.
class Registro
{
public:
    explicit Registro(Banca& b) : b(b) {}
    virtual ~Registro() = default;

    virtual QDialog* janela() = 0;
    virtual QListWidget* lista() = 0;
    // Opens the window and lists A and B.
    virtual void abrir(uint32_t idA, uint32_t idB) = 0;
    // What puts A's form into editing (layouts: Editar).
    virtual void editar() {}
    virtual void responder(uint16_t ticket, const Membros& m) = 0;
    virtual Membros mostrados() = 0;
    virtual QPushButton* salvar() = 0;
    // The record id and members of the one save sent.
    virtual QPair<uint32_t, Membros> salvo() = 0;
    // Members as this register shows them.
    virtual Membros forma(const Membros& m) const { return m; }

protected:
    Banca& b;
};

Membros semGrupos(const QList<uint32_t>& lista)
{
    Membros m;
    for (uint32_t id : lista)
        m << qMakePair(id, uint16_t(0));
    return m;
}

QList<uint32_t> ids(const Membros& m)
{
    QList<uint32_t> r;
    for (const auto& p : m)
        r << p.first;
    return r;
}

// A group register's one save: (solicitante, id, name, members, ...).
QPair<uint32_t, Membros> salvoDoGrupo(const QSignalSpy& envios)
{
    if (envios.size() != 1)
        return {};
    return {envios.at(0).at(1).toUInt(), semGrupos(envios.at(0).at(3).value<QList<uint32_t>>())};
}

class GrupoPontos : public Registro
{
public:
    explicit GrupoPontos(Banca& b) : Registro(b), j(nullptr, &b.conf), envios(&j, &frmCadGrupo::manipularGrupoPontoAlvo)
    {
        QObject::connect(&j, &frmCadGrupo::getGrupo, b.cliente, &tcpClient::getGrupo);
        QObject::connect(&j, &frmCadGrupo::getPontosReferencia, b.cliente, &tcpClient::getPontosReferencia);
        QObject::connect(&j, &frmCadGrupo::getPontosGrupo, b.cliente, &tcpClient::getPontosGrupo);
        QObject::connect(&j, &frmCadGrupo::manipularGrupoPontoAlvo, b.cliente, &tcpClient::manipularGrupoPontoAlvo);
    }
    QDialog* janela() override { return &j; }
    QListWidget* lista() override { return filho<QListWidget>(&j, "lstwGrupos"); }
    void abrir(uint32_t idA, uint32_t idB) override
    {
        for (uint32_t id : {3001u, 3002u, 3003u})
            b.ponto(id, QStringLiteral("P%1").arg(id));
        j.show();
        j.getGrupoOk(b.ultimo(), {idA, idB}, {"A", "B"}, {0, 0});
    }
    void responder(uint16_t ticket, const Membros& m) override { j.getPontosGrupoOk(ticket, ids(m), {}, {}, {}); }
    Membros mostrados() override { return semGrupos(idsLista(filho<QListWidget>(&j, "lstwPontosDentro"))); }
    QPushButton* salvar() override { return filho<QPushButton>(&j, "btnSalvar"); }
    QPair<uint32_t, Membros> salvo() override { return salvoDoGrupo(envios); }
    Membros forma(const Membros& m) const override { return semGrupos(ids(m)); }

    frmCadGrupo j;
    QSignalSpy envios;
};

class GrupoYmr : public Registro
{
public:
    explicit GrupoYmr(Banca& b) : Registro(b), j(nullptr, &b.conf), envios(&j, &frmCadGrupoAreasYMR::inserirGrupoAreasYmr)
    {
        // The register is window-modal; the box watcher would take it for a box and close it.
        j.setWindowModality(Qt::NonModal);
        QObject::connect(&j, &frmCadGrupoAreasYMR::getAreasYmr, b.cliente, &tcpClient::getAreasYmr);
        QObject::connect(&j, &frmCadGrupoAreasYMR::getGrupoAreasYmr, b.cliente, &tcpClient::getGrupoAreasYmr);
        QObject::connect(&j, &frmCadGrupoAreasYMR::getAreasYmrGrupo, b.cliente, &tcpClient::getAreasYmrGrupo);
        QObject::connect(&j, &frmCadGrupoAreasYMR::inserirGrupoAreasYmr, b.cliente, &tcpClient::inserirGrupoAreasYmr);
    }
    QDialog* janela() override { return &j; }
    QListWidget* lista() override { return filho<QListWidget>(&j, "lstwGrupoAreasYmr"); }
    void abrir(uint32_t idA, uint32_t idB) override
    {
        for (uint32_t id : {3001u, 3002u, 3003u})
            b.areaYmr(id, QStringLiteral("Y%1").arg(id));
        j.show();
        j.getGrupoAreasYmrOk(b.ultimo(), {idA, idB}, {"A", "B"});
    }
    void responder(uint16_t ticket, const Membros& m) override { j.getAreasYmrGrupoOk(ticket, ids(m), {}, {}); }
    Membros mostrados() override { return semGrupos(idsLista(filho<QListWidget>(&j, "lstwAreaYmrDentro"))); }
    QPushButton* salvar() override { return filho<QPushButton>(&j, "btnSalvar"); }
    QPair<uint32_t, Membros> salvo() override { return salvoDoGrupo(envios); }
    Membros forma(const Membros& m) const override { return semGrupos(ids(m)); }

    frmCadGrupoAreasYMR j;
    QSignalSpy envios;
};

// The two layout registers: A's form is edited through Editar.
class Layout : public Registro
{
public:
    using Registro::Registro;
    virtual frmLayoutGrupos& layout() = 0;
    virtual QSignalSpy& envios() = 0;
    virtual void nomes(uint16_t ticket) = 0;
    virtual void layouts(uint16_t ticket, const QList<uint32_t>& ids) = 0;
    virtual void detalhe(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids,
                         const QList<uint16_t>& grupos) = 0;

    QDialog* janela() override { return &layout(); }
    void abrir(uint32_t idA, uint32_t idB) override
    {
        QMetaObject::invokeMethod(&layout(), "show");
        nomes(b.ultimo());
        layouts(b.ultimo(), {idA, idB});
    }
    void editar() override { filho<QPushButton>(&layout(), "btnEditar")->click(); }
    void responder(uint16_t ticket, const Membros& m) override
    {
        QStringList nomes;
        QList<uint32_t> ids;
        QList<uint16_t> grupos;
        for (const auto& p : m) {
            nomes << QStringLiteral("M%1").arg(p.first);
            ids << p.first;
            grupos << p.second;
        }
        detalhe(ticket, nomes, ids, grupos);
    }
    Membros mostrados() override
    {
        Membros m;
        for (int g = 1; g <= frmLayoutGrupos::GRUPOS; ++g)
            for (uint32_t id : idsLista(layout().listaGrupo(g)))
                m << qMakePair(id, uint16_t(g));
        return m;
    }
    QPushButton* salvar() override { return filho<QPushButton>(&layout(), "btnSalvar"); }
    QPair<uint32_t, Membros> salvo() override
    {
        if (envios().size() != 1)
            return {};
        const QList<uint32_t> ids = envios().at(0).at(3).value<QList<uint32_t>>();
        const QList<uint16_t> grupos = envios().at(0).at(4).value<QList<uint16_t>>();
        Membros m;
        for (int i = 0; i < ids.size(); ++i)
            m << qMakePair(ids.at(i), grupos.value(i));
        return {envios().at(0).at(1).toUInt(), m};
    }
};

class LayoutPontos : public Layout
{
public:
    explicit LayoutPontos(Banca& b) : Layout(b), j(nullptr, &b.conf), spy(&j, &frmLayoutPonto::insLayoutGrupoPonto)
    {
        tcpClient* t = b.cliente;
        QObject::connect(&j, &frmLayoutPonto::getConfigGrupoPonto, t, &tcpClient::getConfigGrupoPonto);
        QObject::connect(&j, &frmLayoutPonto::getPontosReferencia, t, &tcpClient::getPontosReferencia);
        QObject::connect(&j, &frmLayoutPonto::getGrupo, t, &tcpClient::getGrupo);
        QObject::connect(&j, &frmLayoutPonto::getLayoutsGrupoPonto, t, &tcpClient::getLayoutsGrupoPonto);
        QObject::connect(&j, &frmLayoutPonto::insLayoutGrupoPonto, t, &tcpClient::insLayoutGrupoPonto);
        QObject::connect(&j, &frmLayoutPonto::getDetalheLayoutGrupoPonto, t, &tcpClient::getDetalheLayoutGrupoPonto);
    }
    frmLayoutGrupos& layout() override { return j; }
    QSignalSpy& envios() override { return spy; }
    QListWidget* lista() override { return filho<QListWidget>(&j, "lstwLayouts"); }
    void nomes(uint16_t ticket) override { j.getConfigGrupoPontoOk(ticket, nomesGrupos()); }
    void layouts(uint16_t ticket, const QList<uint32_t>& ids) override
    {
        j.getLayoutsGrupoPontoOk(ticket, {"A", "B"}, ids);
    }
    void detalhe(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids,
                 const QList<uint16_t>& grupos) override
    {
        j.getDetalheLayoutGrupoPontoOk(ticket, nomes, ids, grupos);
    }

    frmLayoutPonto j;
    QSignalSpy spy;
};

class LayoutYmr : public Layout
{
public:
    explicit LayoutYmr(Banca& b) : Layout(b), j(nullptr, &b.conf), spy(&j, &frmLayoutAreasYmr::insLayoutGrupoAreasYmr)
    {
        tcpClient* t = b.cliente;
        QObject::connect(&j, &frmLayoutAreasYmr::getAreasYmr, t, &tcpClient::getAreasYmr);
        QObject::connect(&j, &frmLayoutAreasYmr::getGrupoAreasYmr, t, &tcpClient::getGrupoAreasYmr);
        QObject::connect(&j, &frmLayoutAreasYmr::getConfigGrupoAreasYmr, t, &tcpClient::getConfigGrupoAreasYmr);
        QObject::connect(&j, &frmLayoutAreasYmr::getLayoutsGrupoAreasYmr, t, &tcpClient::getLayoutsGrupoAreasYmr);
        QObject::connect(&j, &frmLayoutAreasYmr::getDetalheLayoutGrupoAreasYmr, t,
                         &tcpClient::getDetalheLayoutGrupoAreasYmr);
        QObject::connect(&j, &frmLayoutAreasYmr::insLayoutGrupoAreasYmr, t, &tcpClient::insLayoutGrupoAreasYmr);
    }
    frmLayoutGrupos& layout() override { return j; }
    QSignalSpy& envios() override { return spy; }
    QListWidget* lista() override { return filho<QListWidget>(&j, "lstwLayoutsAreasYmr"); }
    void nomes(uint16_t ticket) override { j.getConfigGrupoAreasYmrOk(ticket, nomesGrupos()); }
    void layouts(uint16_t ticket, const QList<uint32_t>& ids) override
    {
        j.getLayoutsGrupoAreasYmrOk(ticket, {"A", "B"}, ids);
    }
    void detalhe(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids,
                 const QList<uint16_t>& grupos) override
    {
        j.getDetalheLayoutGrupoAreasYmrOk(ticket, nomes, ids, grupos);
    }

    frmLayoutAreasYmr j;
    QSignalSpy spy;
};

std::unique_ptr<Registro> criar(int qual, Banca& b)
{
    switch (qual) {
    case 0: return std::make_unique<GrupoPontos>(b);
    case 1: return std::make_unique<GrupoYmr>(b);
    case 2: return std::make_unique<LayoutPontos>(b);
    default: return std::make_unique<LayoutYmr>(b);
    }
}

const uint32_t ID_A = 4000;
const uint32_t ID_B = 4001;
// A's members and B's: B shares two of A's, in other groups of a layout.
const Membros MEMBROS_A{{3001, 1}, {3002, 2}, {3003, 2}};
const Membros MEMBROS_B{{3002, 1}, {3003, 3}};

} // namespace

class tst_respostasgrupos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<uint16_t>>("QList<uint16_t>");
    }

    // A highlighted, B clicked, A clicked again (a layout then edited), the answers released
    // B's first or A's first: the form holds A's members once A's last request is answered,
    // never B's; Salvar waits for that answer, then sends A's members for A's id.
    void membrosDoDestacado_data()
    {
        QTest::addColumn<int>("registro");
        QTest::addColumn<bool>("primeiroB");
        const char* nomes[] = {"grupo de pontos", "grupo de áreas Ymr", "layout de pontos", "layout de áreas Ymr"};
        for (int r = 0; r < 4; ++r) {
            QTest::newRow(qPrintable(QStringLiteral("%1, B e A").arg(QString::fromUtf8(nomes[r])))) << r << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, A e B").arg(QString::fromUtf8(nomes[r])))) << r << false;
        }
    }
    void membrosDoDestacado()
    {
        QFETCH(int, registro);
        QFETCH(bool, primeiroB);
        Banca b;
        QVERIFY(b.pronto);
        const std::unique_ptr<Registro> r = criar(registro, b);
        r->abrir(ID_A, ID_B);
        r->lista()->setCurrentRow(0);
        r->responder(b.ultimo(), MEMBROS_A);
        QCOMPARE(r->mostrados(), r->forma(MEMBROS_A));

        r->lista()->setCurrentRow(1);
        QList<QPair<uint16_t, Membros>> respostas{{b.ultimo(), MEMBROS_B}};
        r->lista()->setCurrentRow(0);
        respostas << qMakePair(b.ultimo(), MEMBROS_A);
        const int antes = b.pedidos();
        r->editar();
        if (b.pedidos() > antes)
            respostas << qMakePair(b.ultimo(), MEMBROS_A);
        const uint16_t ultimo = b.ultimo();
        QVERIFY(!r->salvar()->isEnabled());

        // B's answer first, then A's in the order asked; or A's, newest first, then B's.
        if (!primeiroB)
            std::reverse(respostas.begin(), respostas.end());
        bool respondido = false;
        for (const auto& [ticket, membros] : respostas) {
            r->responder(ticket, membros);
            respondido = respondido || ticket == ultimo;
            QVERIFY(r->mostrados() != r->forma(MEMBROS_B));
            QCOMPARE(r->salvar()->isEnabled(), respondido);
            if (respondido)
                QCOMPARE(r->mostrados(), r->forma(MEMBROS_A));
        }
        QCOMPARE(r->lista()->currentRow(), 0);
        r->salvar()->click();
        QCOMPARE(r->salvo(), qMakePair(ID_A, r->forma(MEMBROS_A)));
    }

    // While its members are awaited a group's lists and Salvar are out of reach; nothing of
    // the group shown before stays under its name.
    void grupoAguardando_data()
    {
        QTest::addColumn<int>("registro");
        QTest::newRow("grupo de pontos") << 0;
        QTest::newRow("grupo de áreas Ymr") << 1;
    }
    void grupoAguardando()
    {
        QFETCH(int, registro);
        Banca b;
        QVERIFY(b.pronto);
        const std::unique_ptr<Registro> r = criar(registro, b);
        r->abrir(ID_A, ID_B);
        r->lista()->setCurrentRow(0);
        r->responder(b.ultimo(), MEMBROS_A);
        r->lista()->setCurrentRow(1);
        const uint16_t pedidoB = b.ultimo();
        QCOMPARE(r->mostrados(), Membros());
        for (const char* nome : {"btnAreaAdi", "btnAreaExc", "btnSalvar"})
            QVERIFY2(!filho<QPushButton>(r->janela(), nome)->isEnabled(), nome);
        // An answer for another requester's ticket changes nothing.
        r->responder(uint16_t(pedidoB + 7), MEMBROS_A);
        QCOMPARE(r->mostrados(), Membros());
        QVERIFY(!r->salvar()->isEnabled());
        r->responder(pedidoB, MEMBROS_B);
        QCOMPARE(r->mostrados(), r->forma(MEMBROS_B));
        for (const char* nome : {"btnAreaAdi", "btnAreaExc", "btnSalvar"})
            QVERIFY2(filho<QPushButton>(r->janela(), nome)->isEnabled(), nome);
        // A second answer to the same request is no longer awaited.
        r->responder(pedidoB, MEMBROS_A);
        QCOMPARE(r->mostrados(), r->forma(MEMBROS_B));
    }
};

QTEST_MAIN(tst_respostasgrupos)
#include "tst_respostasgrupos.moc"
