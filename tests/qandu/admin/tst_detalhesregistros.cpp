// The registers whose form holds what the service answers for the record chosen (a login's
// vehicles and groups, an IP profile's addresses and logins, a vehicle group's vehicles),
// with the answers crossing: A chosen, B chosen, A chosen again, the answers released in
// several orders. The form shows only A's own last answer, Salvar waits for it, and then
// sends A's content under A's id.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>
#include <tuple>

#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "admin/frmconfig.h"
#include "admin/listapares.h"
#include "state/cliconf.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "textoslista.h"

static TempSettings configuracoes;

namespace {

const uint32_t A = 1;
const uint32_t B = 2;

// A request the window made: its ticket, code, the record it names and its other arguments.
struct Pedido
{
    uint16_t ticket = 0;
    int codigo = 0;
    uint32_t id = 0;
    QVariantList resto;
};

QString ids(const QList<uint32_t>& l)
{
    QStringList r;
    for (uint32_t id : l)
        r << QString::number(id);
    return r.join(QLatin1Char(','));
}

// One register as the table drives it: records A and B stand for two of its records.
class Registro
{
public:
    virtual ~Registro() = default;
    // The window open with A chosen.
    virtual void abrir() = 0;
    virtual void escolher(uint32_t registro) = 0;
    // The service's answer to the request, with what it holds for the request's record.
    virtual void responder(const Pedido& p) = 0;
    // What the form shows of the record.
    virtual QString formulario() const = 0;
    virtual bool salvarDisponivel() const = 0;
    // Salvar pressed: the record ids and contents that went out.
    virtual QString salvar() = 0;
    // What the form shows, and Salvar sends, of A.
    virtual QString formularioDeA() const = 0;
    virtual QString envioDeA() const = 0;
    virtual QString formularioDeB() const { return QString(); }
    virtual QString envioDeB() const { return QString(); }
    // The list the records are picked from takes input.
    virtual bool listaUsavel() const { return true; }
    // Some of the record's own editing fields take input.
    virtual bool camposUsaveis() const { return true; }
    // The end of a request whose answer is lost: refused ('N') or given up by the link.
    virtual void encerrar(const Pedido&, bool) {}

    QList<Pedido> pedidos;
    cliConf conf;

protected:
    // Each request a ticket of the window, as the connection gives it.
    void anotar(QObject* janela, int codigo, uint32_t id, const QVariantList& resto = {})
    {
        pedidos << Pedido{conf.novoComando(uint32_t(codigo), QVariantList{id}, janela), codigo, id, resto};
    }
};

// The login register: a login's vehicles (68) and both group lists (401, 402), then each
// group's vehicles (404); "Atualizar" sends the permitted vehicles and groups.
class Logins : public Registro
{
public:
    void abrir() override
    {
        conf.iniciarBd();
        conf.setPermissaoVisualizacao(~uint64_t(0));
        conf.openSqliteTransaction();
        conf.insVeiculoGerenciadora(201, QStringLiteral("AAA0201"), QStringLiteral("Sul"));
        conf.insVeiculoGerenciadora(202, QStringLiteral("BBB0202"), QStringLiteral("Sul"));
        conf.insLogin_veiculo(id(A), 201);
        conf.insLogin_veiculo(id(B), 202);
        conf.commitSqliteTransaction();
        janela.reset(new frmCadLogin(nullptr, &conf));
        frmCadLogin* j = janela.get();
        QObject::connect(j, &frmCadLogin::getAssociacaoLoginVeiculo, j,
                         [this, j](QObject*, uint32_t logoid) { anotar(j, 68, logoid); });
        QObject::connect(j, &frmCadLogin::carregarGrupoVeiculosLogin, j,
                         [this, j](QObject*, uint64_t logoid) { anotar(j, 401, uint32_t(logoid)); });
        QObject::connect(j, &frmCadLogin::carregarGrupoVeiculosSelecionadosLogin, j,
                         [this, j](QObject*, uint64_t logoid) { anotar(j, 402, uint32_t(logoid)); });
        QObject::connect(j, &frmCadLogin::carregarFilhosGruposVeiculos, j,
                         [this, j](QObject*, uint32_t grupo, uint32_t indice, uint32_t selecionados) {
                             anotar(j, 404, grupo, {indice, selecionados});
                         });
        j->lstwLogins->blockSignals(true);
        for (uint32_t r : {A, B}) {
            auto* item = new QListWidgetItem(QStringLiteral("login %1").arg(id(r)), j->lstwLogins);
            item->setData(Qt::UserRole, QString::number(id(r)));
        }
        j->lstwLogins->setCurrentRow(-1);
        j->lstwLogins->blockSignals(false);
        escolher(A);
    }
    void escolher(uint32_t registro) override { janela->lstwLogins->setCurrentRow(registro == A ? 0 : 1); }
    void responder(const Pedido& p) override
    {
        // Login 7 (A) may see group 30 and not group 10; login 8 (B) group 40, not 20.
        const bool a = p.id == id(A);
        switch (p.codigo) {
        case 68:
            janela->getAssociacaoLoginVeiculoOk(p.ticket, p.id);
            break;
        case 401:
            janela->carregarGrupoVeiculosLoginOk(p.ticket, {{a ? "10" : "20", a ? "G10" : "G20"}});
            break;
        case 402:
            janela->carregarGrupoVeiculosSelecionadosLoginOk(p.ticket, {{a ? "30" : "40", a ? "G30" : "G40"}});
            break;
        case 404: {
            QList<QStringList> filhos;
            for (uint32_t n = 0; n < p.id / 10; ++n)
                filhos << QStringList{QString::number(n), QStringLiteral("V%1").arg(n), QStringLiteral("c")};
            janela->carregarFilhosGruposVeiculosOk(p.ticket, filhos, p.resto.value(0).toUInt(),
                                                   p.resto.value(1).toUInt());
            break;
        }
        default:
            QFAIL("pedido inesperado");
        }
    }
    QString formulario() const override
    {
        return textos(janela->lstwVeicPerm).join(QLatin1Char(',')) + QLatin1Char('/')
               + textos(janela->lstwVeicNaoPerm).join(QLatin1Char(',')) + QLatin1Char('/')
               + grupos(janela->lstGrpVeicPerm).join(QLatin1Char(',')) + QLatin1Char('/')
               + grupos(janela->lstGrpVeicNaoPerm).join(QLatin1Char(','));
    }
    bool salvarDisponivel() const override { return janela->btnAtualizar->isEnabled(); }
    QString salvar() override
    {
        QSignalSpy veiculos(janela.get(), &frmCadLogin::associarLoginVeiculos);
        QSignalSpy gruposPermitidos(janela.get(), &frmCadLogin::associarGruposVeiculosLogin);
        janela->btnAtualizar->click();
        janela->reenable_btnAtualizar();   // its two seconds
        QStringList r;
        for (const QList<QVariant>& v : veiculos)
            r << QStringLiteral("veículos %1: %2").arg(v.at(1).toUInt()).arg(ids(v.at(2).value<QList<uint32_t>>()));
        for (const QList<QVariant>& g : gruposPermitidos)
            r << QStringLiteral("grupos %1: %2").arg(g.at(1).toUInt()).arg(ids(g.at(2).value<QList<uint32_t>>()));
        return r.join(QStringLiteral("; "));
    }
    QString formularioDeA() const override { return QStringLiteral("AAA0201 - Sul/BBB0202 - Sul/G30(3)/G10(1)"); }
    QString envioDeA() const override { return QStringLiteral("veículos 7: 201; grupos 7: 30"); }
    QString formularioDeB() const override { return QStringLiteral("BBB0202 - Sul/AAA0201 - Sul/G40(4)/G20(2)"); }
    QString envioDeB() const override { return QStringLiteral("veículos 8: 202; grupos 8: 40"); }
    bool listaUsavel() const override { return janela->lstwLogins->isEnabled(); }
    bool camposUsaveis() const override
    {
        const frmCadLogin* j = janela.get();
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 j->lstwVeicNaoPerm, j->lstwVeicPerm, j->lstGrpVeicNaoPerm, j->lstGrpVeicPerm, j->btnSelecionar,
                 j->btnDesselecionar, j->btnGrpSelecionar, j->btnGrpDesselecionar})
            if (w->isEnabled())
                return true;
        return false;
    }
    void encerrar(const Pedido& p, bool recusado) override
    {
        if (recusado)
            janela->comandoRecusado(uint16_t(p.codigo), p.ticket, QStringLiteral("Falha"));
        else
            janela->pedidoSemResposta(p.ticket, uint16_t(p.codigo));
    }

private:
    static uint32_t id(uint32_t registro) { return registro == A ? 7 : 8; }
    std::unique_ptr<frmCadLogin> janela;
};

// The IP profiles of the configuration dialog: a profile's addresses (373) and logins
// (371); Editar and Salvar send the addresses, Vincular the logins picked.
class PerfisIp : public Registro
{
public:
    void abrir() override
    {
        conf.iniciarBd();
        conf.setNomeLoginAdministrador(QStringLiteral("adm"));
        conf.setLogin(QStringLiteral("adm"));
        janela.reset(new frmConfig(nullptr, &conf, nullptr, nullptr, QStringLiteral("4.31.1")));
        frmConfig* j = janela.get();
        QObject::connect(j, &frmConfig::getIpsRestricao, j,
                         [this, j](QObject*, uint32_t perfil) { anotar(j, 373, perfil); });
        QObject::connect(j, &frmConfig::getLoginsRestricao, j,
                         [this, j](QObject*, uint32_t perfil) { anotar(j, 371, perfil); });
        j->logon();
        j->exec();
        j->getPerfilRestricaoOk(int16_t(conf.novoComando(369, QVariant(), j)), {{"4", "Matriz"}, {"5", "Filial"}});
        escolher(A);
    }
    void escolher(uint32_t registro) override
    {
        const int i = registro == A ? 1 : 2;
        janela->cbPerfil->setCurrentIndex(i);
        janela->on_cbPerfil_activated(i);
    }
    void responder(const Pedido& p) override
    {
        const bool a = p.id == 4;
        if (p.codigo == 373)
            janela->getIpsRestricaoOk(int16_t(p.ticket), {{"1", a ? "10.0.0.4" : "10.0.0.5"}});
        else
            janela->getLoginsRestricaoOk(int16_t(p.ticket),
                                         {{"1", "ana", "Ana", a ? "4" : "0"}, {"2", "bia", "Bia", a ? "0" : "5"}});
    }
    QString formulario() const override
    {
        QStringList ips;
        QVBoxLayout* linhas = janela->getLayoutIps();
        for (int i = 0; i < linhas->count(); ++i)
            if (auto* l = qobject_cast<FrameIpRestricao*>(linhas->itemAt(i)->widget()))
                ips << l->ledtIp->text();
        QStringList logins;
        for (const QModelIndex& i : janela->getTblLogins()->selectionModel()->selectedRows(1))
            logins << i.data().toString();
        return ips.join(QLatin1Char(',')) + QLatin1Char('/') + logins.join(QLatin1Char(','));
    }
    bool salvarDisponivel() const override
    {
        return janela->pushButtonB->isEnabled() && janela->btnVincular->isEnabled();
    }
    QString salvar() override
    {
        QSignalSpy perfil(janela.get(), &frmConfig::insertUpdatePerfilRestracaoIP);
        QSignalSpy vinculo(janela.get(), &frmConfig::setLoginsRestricao);
        janela->pushButtonB->click();   // "Editar"
        janela->pushButtonA->click();   // "Salvar"
        janela->btnVincular->click();
        QStringList r;
        for (const QList<QVariant>& p : perfil)
            r << QStringLiteral("perfil %1 %2: %3")
                     .arg(p.at(1).toUInt())
                     .arg(p.at(2).toString(), p.at(3).value<QList<QString>>().join(QLatin1Char(',')));
        for (const QList<QVariant>& v : vinculo)
            r << QStringLiteral("logins %1: %2").arg(v.at(1).toUInt()).arg(ids(v.at(2).value<QList<uint32_t>>()));
        return r.join(QStringLiteral("; "));
    }
    QString formularioDeA() const override { return QStringLiteral("10.0.0.4/ana"); }
    QString envioDeA() const override { return QStringLiteral("perfil 4 Matriz: 10.0.0.4; logins 4: 1"); }

private:
    std::unique_ptr<frmConfig> janela;
};

// The vehicle groups: a group's available (389) and linked (391) vehicles; "Atualizar"
// sends the linked ones.
class GruposVeiculos : public Registro
{
public:
    void abrir() override
    {
        conf.iniciarBd();
        conf.setPermissaoVisualizacao(~uint64_t(0));
        janela.reset(new frmCadGrupoVeiculos(nullptr, &conf));
        frmCadGrupoVeiculos* j = janela.get();
        QObject::connect(j, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculos, j,
                         [this, j](QObject*, uint32_t grupo) { anotar(j, 389, grupo); });
        QObject::connect(j, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionados, j,
                         [this, j](QObject*, uint32_t grupo) { anotar(j, 391, grupo); });
        QObject::connect(j, &frmCadGrupoVeiculos::carregarGrupoVeiculos, j,
                         [this, j](QObject*, uint64_t) { ticketLista = conf.novoComando(388, QVariant(), j); });
        j->show();
        QVERIFY(ticketLista >= 0);
        j->carregarGrupoVeiculosOk(uint16_t(ticketLista), {{"50", "G50"}, {"60", "G60"}});
    }
    void escolher(uint32_t registro) override
    {
        auto* l = janela->findChild<QListWidget*>(QStringLiteral("tabListaGrupos"));
        l->setCurrentRow(registro == A ? 0 : 1);
    }
    void responder(const Pedido& p) override
    {
        const QString v = p.id == 50 ? QStringLiteral("5") : QStringLiteral("6");
        const QList<QStringList> linhas{{v + "01", "PLC" + v + "01", "c"}, {v + "02", "PLC" + v + "02", "c"}};
        if (p.codigo == 389)
            janela->carregarVeiculosGruposVeiculosOk(p.ticket, linhas.mid(0, 1));
        else
            janela->carregarVeiculosGruposVeiculosSelecionadosOk(p.ticket, linhas.mid(1));
    }
    QString formulario() const override
    {
        return textos(lista("tab_lista_veiculos_grupo")).join(QLatin1Char(',')) + QLatin1Char('/')
               + textos(lista("tab_lista_veiculos")).join(QLatin1Char(','));
    }
    bool salvarDisponivel() const override
    {
        return janela->findChild<QPushButton*>(QStringLiteral("btnAtualizar"))->isEnabled();
    }
    QString salvar() override
    {
        QSignalSpy s(janela.get(), &frmCadGrupoVeiculos::associarVeiculosGruposVeiculos);
        janela->findChild<QPushButton*>(QStringLiteral("btnAtualizar"))->click();
        QStringList r;
        for (const QList<QVariant>& v : s)
            r << QStringLiteral("grupo %1: %2").arg(v.at(1).toUInt()).arg(ids(v.at(2).value<QList<uint32_t>>()));
        return r.join(QStringLiteral("; "));
    }
    QString formularioDeA() const override { return QStringLiteral("PLC502 - c/PLC501 - c"); }
    QString envioDeA() const override { return QStringLiteral("grupo 50: 502"); }
    QString formularioDeB() const override { return QStringLiteral("PLC602 - c/PLC601 - c"); }
    QString envioDeB() const override { return QStringLiteral("grupo 60: 602"); }
    bool listaUsavel() const override { return lista("tabListaGrupos")->isEnabled(); }
    bool camposUsaveis() const override
    {
        for (const char* nome : {"btnAddVeiculoGrupo", "btnRemoveVeiculoGrupo"})
            if (janela->findChild<QPushButton*>(QLatin1String(nome))->isEnabled())
                return true;
        return lista("tab_lista_veiculos")->isEnabled() || lista("tab_lista_veiculos_grupo")->isEnabled();
    }
    void encerrar(const Pedido& p, bool recusado) override
    {
        if (recusado)
            janela->comandoRecusado(uint16_t(p.codigo), p.ticket, QStringLiteral("Falha"));
        else
            janela->pedidoSemResposta(p.ticket, uint16_t(p.codigo));
    }

private:
    QListWidget* lista(const char* nome) const { return janela->findChild<QListWidget*>(QLatin1String(nome)); }
    // The ticket of the list's request.
    int ticketLista = -1;
    std::unique_ptr<frmCadGrupoVeiculos> janela;
};

using Fabrica = std::function<Registro*()>;

} // namespace

Q_DECLARE_METATYPE(Fabrica)

class tst_detalhesregistros : public QObject
{
    Q_OBJECT

    // The requests the action made, answered or not.
    static QList<Pedido> durante(Registro& r, const std::function<void()>& acao)
    {
        const int antes = r.pedidos.size();
        acao();
        return r.pedidos.mid(antes);
    }
    // Answers the requests in order, and the requests their answers make.
    static void liberar(Registro& r, QList<Pedido> lote)
    {
        while (!lote.isEmpty()) {
            const Pedido p = lote.takeFirst();
            lote += durante(r, [&] { r.responder(p); });
        }
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
        qRegisterMetaType<QList<QString>>("QList<QString>");
    }

    // Orders of release: "A0" is A's first answer, "B" B's, "A" A's last.
    void respostasCruzadas_data()
    {
        QTest::addColumn<Fabrica>("fabrica");
        QTest::addColumn<QStringList>("ordem");
        const QList<QPair<const char*, Fabrica>> registros{
            {"logins", [] { return new Logins; }},
            {"perfis de IP", [] { return new PerfisIp; }},
            {"grupos de veículos", [] { return new GruposVeiculos; }}};
        const QList<QPair<const char*, QStringList>> ordens{{"B, A", {"B", "A"}},
                                                            {"A, B", {"A", "B"}},
                                                            {"A0 tardia, B, A", {"A0", "B", "A"}}};
        for (const auto& r : registros)
            for (const auto& o : ordens)
                QTest::addRow("%s: %s", r.first, o.first) << r.second << o.second;
    }

    void respostasCruzadas()
    {
        QFETCH(Fabrica, fabrica);
        QFETCH(QStringList, ordem);
        ModalBoxes caixas;
        std::unique_ptr<Registro> r(fabrica());
        QMap<QString, QList<Pedido>> lotes;
        lotes["A0"] = durante(*r, [&] { r->abrir(); });
        QVERIFY(!lotes["A0"].isEmpty());
        if (!ordem.contains(QStringLiteral("A0")))
            liberar(*r, lotes.take("A0"));
        lotes["B"] = durante(*r, [&] { r->escolher(B); });
        lotes["A"] = durante(*r, [&] { r->escolher(A); });
        QVERIFY(!lotes["B"].isEmpty());
        QVERIFY(!lotes["A"].isEmpty());
        QVERIFY(!r->salvarDisponivel());

        // Until A's own last answer lands the form shows nothing and Salvar waits; from then
        // on it holds A's details, whatever comes after.
        const QString vazio = r->formulario();
        QVERIFY(vazio != r->formularioDeA());
        bool deA = false;
        for (const QString& lote : ordem) {
            liberar(*r, lotes.value(lote));
            deA = deA || lote == QLatin1String("A");
            QCOMPARE(r->formulario(), deA ? r->formularioDeA() : vazio);
            QCOMPARE(r->salvarDisponivel(), deA);
        }
        QCOMPARE(r->formulario(), r->formularioDeA());
        QVERIFY(r->salvarDisponivel());
        QCOMPARE(r->salvar(), r->envioDeA());
        QCOMPARE(caixas.caixas().size(), 0);
    }

    // One of A's answers never comes: refused, or given up by the link. The list stays
    // usable meanwhile and after, while A's own fields and Salvar stay unavailable and send
    // nothing; B picked fills from its own answers and saves them; A picked again asks again,
    // fills from the new answers and saves them.
    void respostaPerdida_data()
    {
        QTest::addColumn<Fabrica>("fabrica");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("recusada");
        const Fabrica logins = [] { return new Logins; };
        const Fabrica grupos = [] { return new GruposVeiculos; };
        const QList<std::tuple<const char*, Fabrica, int>> registros{
            {"logins", logins, 68}, {"logins", logins, 401}, {"logins", logins, 402},
            {"grupos de veículos", grupos, 389}, {"grupos de veículos", grupos, 391}};
        for (const auto& r : registros) {
            const char* nome = std::get<0>(r);
            const int codigo = std::get<2>(r);
            QTest::addRow("%s %d: recusada", nome, codigo) << std::get<1>(r) << codigo << true;
            QTest::addRow("%s %d: sem resposta", nome, codigo) << std::get<1>(r) << codigo << false;
        }
    }

    void respostaPerdida()
    {
        QFETCH(Fabrica, fabrica);
        QFETCH(int, codigo);
        QFETCH(bool, recusada);
        ModalBoxes caixas;
        std::unique_ptr<Registro> r(fabrica());
        QList<Pedido> deA = durante(*r, [&] { r->abrir(); });
        Pedido perdido;
        for (int i = 0; i < deA.size(); ++i)
            if (deA.at(i).codigo == codigo)
                perdido = deA.takeAt(i);
        QVERIFY(perdido.codigo != 0);
        liberar(*r, deA);
        QVERIFY(r->listaUsavel());
        QVERIFY(!r->salvarDisponivel());
        r->encerrar(perdido, recusada);
        QVERIFY(r->listaUsavel());
        // Nothing of A can be changed or sent: an empty list would go over its real one.
        QVERIFY(!r->camposUsaveis());
        QVERIFY(!r->salvarDisponivel());
        QCOMPARE(r->salvar(), QString());

        liberar(*r, durante(*r, [&] { r->escolher(B); }));
        QVERIFY(r->listaUsavel());
        QVERIFY(r->camposUsaveis());
        QCOMPARE(r->formulario(), r->formularioDeB());
        QVERIFY(r->salvarDisponivel());
        QCOMPARE(r->salvar(), r->envioDeB());

        const QList<Pedido> deNovo = durante(*r, [&] { r->escolher(A); });
        bool pedidoDeNovo = false;
        for (const Pedido& p : deNovo)
            pedidoDeNovo = pedidoDeNovo || (p.codigo == codigo && p.id == perdido.id);
        QVERIFY(pedidoDeNovo);
        QVERIFY(r->listaUsavel());
        QVERIFY(!r->salvarDisponivel());
        liberar(*r, deNovo);
        QCOMPARE(r->formulario(), r->formularioDeA());
        QVERIFY(r->camposUsaveis());
        QVERIFY(r->salvarDisponivel());
        QCOMPARE(r->salvar(), r->envioDeA());
        QCOMPARE(caixas.caixas().size(), 0);
    }
};

QTEST_MAIN(tst_detalhesregistros)
#include "tst_detalhesregistros.moc"
