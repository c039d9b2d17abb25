// The registers of the keypad layouts, the embedded actions and the Kx71 sequences, linked
// to a loopback peer: with the details of two records asked in turn, their answers fill the
// form only for the record still current, whatever their order, and Salvar waits for them.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include <memory>

#include "../link/respostas_apoio.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutmacro.h"
#include "keypad/frmcadlayoutmacrokx71.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadsequenciamacrokx71.h"
#include "keypad/frmcadtecladowrp8.h"
#include "keypad/layoutzolb.h"
#include "keypad/sbuttonmacro.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "tempsettings.h"

static TempSettings configuracoes;

Q_DECLARE_METATYPE(QList<uint32_t>)

namespace {

// The two records: A (row of id 11) and B (id 12).
constexpr uint32_t IDS[2] = {11, 12};
constexpr int A = 0;
constexpr int B = 1;

// A client linked to a peer, with a cache and every view right.
struct Banca : Ligacao
{
    Banca()
    {
        conf.setPermissaoVisualizacao(~uint64_t(0));
        pronto = conf.iniciarBd().isEmpty() && conectar();
    }
    ~Banca() { conf.finalizarBd(); }

    // The ticket of the last request (the window's own, made through the connection).
    uint16_t ultimo() const { return uint16_t(conf.quantidadeComandos() - 1); }
    // A ticket of a request of that window that the test answers itself.
    uint16_t ticket(QObject* janela, uint32_t codigo) { return conf.novoComando(codigo, QVariant(), janela); }

    bool pronto = false;
    ModalBoxes caixas;
};

QPushButton* botao(QWidget* janela, const QString& texto)
{
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->text() == texto || b->objectName() == texto)
            return b;
    return nullptr;
}

// One register as the test drives it.
struct Registro
{
    virtual ~Registro() = default;
    virtual QListWidget* lista() = 0;
    // The list of A and B, as its answer fills it.
    virtual void abrir() = 0;
    // The details answer to that ticket, carrying record qual's details.
    virtual void responder(uint16_t ticket, int qual) = 0;
    // What the form shows of the details, and what it shows of record qual's.
    virtual QString mostrado() = 0;
    virtual QString esperado(int qual) = 0;
    // What waits for the details (Salvar first when the register saves); none for a register
    // that only shows them.
    virtual QList<QWidget*> aguardam() = 0;
    // Presses Salvar, answers what it asks, and gives the id and the content sent.
    virtual bool salvar(uint32_t*, QString*) { return false; }
};

QString nomeDe(int qual, const char* prefixo)
{
    return QString::fromLatin1(prefixo) + (qual == A ? QLatin1Char('A') : QLatin1Char('B'));
}

struct AcaoEmbarcada : Registro
{
    explicit AcaoEmbarcada(Banca& b) : b(b), j(nullptr, &b.conf), gravacoes(&j, &frmCadAcaoEmbarcada::insAcaoEmbarcada)
    {
        QObject::connect(&j, &frmCadAcaoEmbarcada::getDetalhesAcaoEmbarcada, b.cliente,
                         &tcpClient::getDetalhesAcaoEmbarcada);
    }
    QListWidget* lista() override { return j.lstwAcaoEmbarcada; }
    void abrir() override
    {
        for (int q : {A, B})
            b.conf.insAcaoEmbarcada(IDS[q], nomeDe(q, "Acao"), QStringLiteral("ana"));
        j.getAcaoEmbarcadaOk(b.ticket(&j, 88));
    }
    static int tempo(int qual) { return qual == A ? 30 : 56; }
    void responder(uint16_t ticket, int qual) override
    {
        // The last block disabled: a save needs neither alert nor action then.
        j.getAcaoEmbarcadaDetalheOk(ticket, nomeDe(qual, "Acao"), tempo(qual), QString(), QString(), 1, QString(),
                                    QString(), 1, QString(), QString(), 255, QString(), QString());
    }
    QString mostrado() override
    {
        return j.edtNome->text() + QLatin1Char('|') + QString::number(j.spnTempoAtivacao(0)->value());
    }
    QString esperado(int qual) override
    {
        return nomeDe(qual, "Acao") + QLatin1Char('|') + QString::number(tempo(qual));
    }
    QList<QWidget*> aguardam() override { return {j.btnSalvar, j.getEditor()}; }
    bool salvar(uint32_t* id, QString* conteudo) override
    {
        j.btnSalvar->click();
        if (gravacoes.isEmpty())
            return false;
        const QList<QVariant> a = gravacoes.last();
        *id = a.at(1).toUInt();
        *conteudo = a.at(2).toString() + QLatin1Char('|') + QString::number(a.at(3).toInt());
        return true;
    }

    Banca& b;
    frmCadAcaoEmbarcada j;
    QSignalSpy gravacoes;
};

struct LayoutAcoesQb900 : Registro
{
    explicit LayoutAcoesQb900(Banca& b)
        : b(b), j(nullptr, &b.conf), gravacoes(&j, &frmCadLayoutAcaoEmbarcadaQb900::insLayoutAcaoEmbarcadaQb900)
    {
        QObject::connect(&j, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaDetalheQb900, b.cliente,
                         &tcpClient::getLayoutAcaoEmbarcadaDetalheQb900);
    }
    QListWidget* lista() override { return j.getListaLayouts(); }
    void abrir() override
    {
        for (uint32_t acao : {1u, 2u, 3u})
            b.conf.insAcaoEmbarcadaQb900(0, acao, QStringLiteral("Acao %1").arg(acao), 0, QString(), QString());
        for (int q : {A, B})
            b.conf.insLayoutAcaoEmbarcadaQb900(IDS[q], nomeDe(q, "Layout"));
        j.getLayoutAcaoEmbarcadaQb900Ok(b.ticket(&j, 175));
    }
    static QList<uint32_t> acoes(int qual) { return qual == A ? QList<uint32_t>{1} : QList<uint32_t>{2, 3}; }
    void responder(uint16_t ticket, int qual) override
    {
        // As the answer's decoder does: the cache holds the answered layout's actions only.
        b.conf.limparLayoutAcaoQb900();
        for (uint32_t acao : acoes(qual))
            b.conf.insAcaoEmbarcadaQb900(IDS[qual], acao, QStringLiteral("Acao %1").arg(acao), 0, QString(), QString());
        j.getLayoutAcaoEmbarcadaDetalheQb900Ok(ticket);
    }
    QString mostrado() override
    {
        QString ids;
        const QListWidget* acoes = j.getListaAcoesEmbarcadas();
        for (int i = 0; i < acoes->count(); ++i)
            ids += QString::number(acoes->item(i)->data(Qt::UserRole).toUInt()) + QLatin1Char(' ');
        return j.getCampoNome()->text() + QLatin1Char('|') + ids;
    }
    QString esperado(int qual) override
    {
        QString ids;
        for (uint32_t acao : acoes(qual))
            ids += QString::number(acao) + QLatin1Char(' ');
        return nomeDe(qual, "Layout") + QLatin1Char('|') + ids;
    }
    QList<QWidget*> aguardam() override
    {
        return {botao(&j, QStringLiteral("btnSalvar")), j.getCampoNome(), j.getListaAcoesEmbarcadas(),
                j.getListaAcoes()};
    }
    bool salvar(uint32_t* id, QString* conteudo) override
    {
        b.caixas.responder(QStringLiteral("&Sim"));
        botao(&j, QStringLiteral("btnSalvar"))->click();
        if (gravacoes.isEmpty())
            return false;
        const QList<QVariant> a = gravacoes.last();
        *id = a.at(1).toUInt();
        *conteudo = a.at(2).toString() + QLatin1Char('|') + a.at(3).toString();
        return true;
    }

    Banca& b;
    frmCadLayoutAcaoEmbarcadaQb900 j;
    QSignalSpy gravacoes;
};

struct LayoutKx71 : Registro
{
    explicit LayoutKx71(Banca& b) : b(b), j(nullptr, &b.conf), gravacoes(&j, &frmCadLayoutMacroKx71::insLayoutKx71)
    {
        QObject::connect(&j, &frmCadLayoutMacroKx71::getDetalheLayoutKx71, b.cliente,
                         &tcpClient::getDetalheLayoutKx71);
    }
    QListWidget* lista() override { return j.findChild<QListWidget*>(QStringLiteral("lstwLayoutMacroKx71")); }
    QListWidget* raizes() { return j.findChild<QListWidget*>(QStringLiteral("lstwRaizes")); }
    void abrir() override
    {
        for (int q : {A, B}) {
            const uint32_t raiz = 500 + IDS[q];
            b.conf.insMacroKx71(raiz, nomeDe(q, "Principal"), QString(), QString(), 0, 0, 0);
            b.conf.insLayoutKx71(IDS[q], nomeDe(q, "Layout"), 0);
            b.conf.insLayoutKx71Menu(IDS[q], raiz, nomeDe(q, "Raiz"), 255, 0, 0, 1, 0, 1);
        }
        j.getLayoutKx71Ok(b.ticket(&j, 138));
    }
    // The menus are cached by layout: the answer only tells that they are in.
    void responder(uint16_t ticket, int) override { j.getDetalheLayoutKx71Ok(ticket); }
    QString mostrado() override
    {
        QStringList r;
        for (int i = 0; i < raizes()->count(); ++i)
            r << raizes()->item(i)->text();
        const QString nome = j.findChild<QLineEdit*>(QStringLiteral("ledtNome"))->text();
        return nome + QLatin1Char('|') + r.join(QLatin1Char(','));
    }
    QString esperado(int qual) override { return nomeDe(qual, "Layout") + QLatin1Char('|') + nomeDe(qual, "Raiz"); }
    QList<QWidget*> aguardam() override
    {
        return {botao(&j, QStringLiteral("btnSalvar")), j.findChild<QLineEdit*>(QStringLiteral("ledtNome")),
                botao(&j, QStringLiteral("btnF0")), raizes(), botao(&j, QStringLiteral("btnbloquearedicao"))};
    }
    bool salvar(uint32_t* id, QString* conteudo) override
    {
        botao(&j, QStringLiteral("btnSalvar"))->click();
        if (gravacoes.isEmpty())
            return false;
        // The layout goes from the cache, where Salvar has just written it.
        *id = gravacoes.last().at(1).toUInt();
        QStringList r;
        for (const dadosLayoutKx71Menu& m : b.conf.getLayoutKx71(*id).menus)
            if (m.getTipo() == 1)
                r << m.getLttmnome();
        *conteudo = b.conf.getLayoutKx71(*id).getLtkxnome() + QLatin1Char('|') + r.join(QLatin1Char(','));
        return true;
    }

    Banca& b;
    frmCadLayoutMacroKx71 j;
    QSignalSpy gravacoes;
};

struct TecladoWrp8 : Registro
{
    explicit TecladoWrp8(Banca& b)
        : b(b), j(nullptr, &b.conf), gravacoes(&j, &frmCadTecladoWrp8::atualizarTecladoWrp8)
    {
        QObject::connect(&j, &frmCadTecladoWrp8::getDetalhesLayoutWrp8, b.cliente, &tcpClient::getDetalhesLayoutWrp8);
        QObject::connect(&j, &frmCadTecladoWrp8::buscarVeiculosEmbarcadosWrp8, b.cliente,
                         &tcpClient::buscarVeiculosEmbarcadosWrp8);
    }
    QListWidget* lista() override { return j.getLista(); }
    void abrir() override
    {
        j.getLayoutWrp8Ok(b.ticket(&j, 353), {IDS[A], IDS[B]}, {nomeDe(A, "Layout"), nomeDe(B, "Layout")},
                          {QStringLiteral("ana"), QStringLiteral("ana")});
    }
    void responder(uint16_t ticket, int qual) override
    {
        j.getDetalhesLayoutWrp8Ok(ticket, {QStringLiteral("1")}, {QStringLiteral("1")}, {nomeDe(qual, "Texto")});
    }
    QString mostrado() override { return j.getNome()->text() + QLatin1Char('|') + j.getMacro(1, 1)->text(); }
    QString esperado(int qual) override { return nomeDe(qual, "Layout") + QLatin1Char('|') + nomeDe(qual, "Texto"); }
    QList<QWidget*> aguardam() override { return {botao(&j, QStringLiteral("Salvar")), j.getNome(), j.getMacro(1, 1)}; }
    bool salvar(uint32_t* id, QString* conteudo) override
    {
        b.caixas.responder(QStringLiteral("&Sim"));
        botao(&j, QStringLiteral("Salvar"))->click();
        // Salvar asks first where the layout is embarked.
        j.buscarVeiculosEmbarcadosWrp8Ok(b.ultimo(), {}, {});
        if (!QTest::qWaitFor([this] { return !gravacoes.isEmpty(); }, 5000))
            return false;
        const QList<QVariant> a = gravacoes.last();
        *id = a.at(1).toUInt();
        *conteudo = a.at(2).toString() + QLatin1Char('|') + a.at(3).toString().section(QLatin1Char(' '), 2);
        return true;
    }

    Banca& b;
    frmCadTecladoWrp8 j;
    QSignalSpy gravacoes;
};

struct LayoutZolb : Registro
{
    explicit LayoutZolb(Banca& b) : b(b), j(nullptr, &b.conf), gravacoes(&j, &frmCadLayoutMacro::insLayoutMacro)
    {
        QObject::connect(&j, &frmCadLayoutMacro::getDetalhesLayoutMacro, b.cliente, &tcpClient::getDetalhesLayoutMacro);
    }
    QListWidget* lista() override { return j.findChild<QListWidget*>(QStringLiteral("lstwLayoutMacro")); }
    void abrir() override
    {
        j.getLayoutMacroOk(b.ticket(&j, 99), {IDS[A], IDS[B]}, {nomeDe(A, "Layout"), nomeDe(B, "Layout")},
                           {QStringLiteral("ana"), QStringLiteral("ana")});
    }
    // Key 5: the first of screen 2.
    static QString macro(int qual)
    {
        const QString nome = nomeDe(qual, "M");
        return QStringLiteral("020101:") + nome + QLatin1Char(':') + nome + QStringLiteral("|[0000C000]");
    }
    void responder(uint16_t ticket, int qual) override
    {
        j.getLayoutMacroDetalheOk(ticket, escreverConfiguracaoZolb({macro(qual)}));
    }
    QLineEdit* nome() { return j.findChild<QLineEdit*>(); }
    QString mostrado() override { return nome()->text() + QLatin1Char('|') + j.tecla(5)->text(); }
    QString esperado(int qual) override { return nomeDe(qual, "Layout") + QLatin1Char('|') + nomeDe(qual, "M"); }
    QList<QWidget*> aguardam() override { return {botao(&j, QStringLiteral("btnSalvar")), nome()}; }
    bool salvar(uint32_t* id, QString* conteudo) override
    {
        botao(&j, QStringLiteral("btnSalvar"))->click();
        if (gravacoes.isEmpty())
            return false;
        const QList<QVariant> a = gravacoes.last();
        *id = a.at(1).toUInt();
        QString tecla5;
        for (const macroLayoutZolb& m : lerConfiguracaoZolb(a.at(3).toString()))
            if (m.posicao == 5)
                tecla5 = m.nome;
        *conteudo = a.at(2).toString() + QLatin1Char('|') + tecla5;
        return true;
    }

    Banca& b;
    frmCadLayoutMacro j;
    QSignalSpy gravacoes;
};

struct LayoutAvl : Registro
{
    explicit LayoutAvl(Banca& b) : b(b), j(nullptr, &b.conf), gravacoes(&j, &frmCadLayoutAvl::insLayoutAvl)
    {
        QObject::connect(&j, &frmCadLayoutAvl::getDetalheLayoutAvl, b.cliente, &tcpClient::getDetalheLayoutAvl);
    }
    QListWidget* lista() override { return j.getLista(); }
    void abrir() override
    {
        j.getLayoutAvlOk(b.ticket(&j, 117), {IDS[A], IDS[B]}, {nomeDe(A, "Layout"), nomeDe(B, "Layout")},
                         {QStringLiteral("ana"), QStringLiteral("ana")});
    }
    void responder(uint16_t ticket, int qual) override
    {
        QStringList macros;
        for (int i = 0; i < 64; ++i)
            macros << (i == 0 ? nomeDe(qual, "macro") : QString());
        j.getDetalheLayoutAvlOk(ticket, nomeDe(qual, "Layout"), macros);
    }
    QString mostrado() override { return j.getNome()->text() + QLatin1Char('|') + j.getMacros().at(0)->text(); }
    QString esperado(int qual) override { return nomeDe(qual, "Layout") + QLatin1Char('|') + nomeDe(qual, "macro"); }
    QList<QWidget*> aguardam() override { return {botao(&j, QStringLiteral("&Salvar")), j.getEditor()}; }
    bool salvar(uint32_t* id, QString* conteudo) override
    {
        botao(&j, QStringLiteral("&Salvar"))->click();
        if (gravacoes.isEmpty())
            return false;
        const QList<QVariant> a = gravacoes.last();
        *id = a.at(1).toUInt();
        *conteudo = a.at(2).toString() + QLatin1Char('|') + a.at(3).toStringList().value(0);
        return true;
    }

    Banca& b;
    frmCadLayoutAvl j;
    QSignalSpy gravacoes;
};

struct LayoutKx61 : Registro
{
    explicit LayoutKx61(Banca& b)
        : b(b), j(nullptr, &b.conf), gravacoes(&j, &frmCadLayoutTeclado::atualizarLayoutTeclado)
    {
        QObject::connect(&j, &frmCadLayoutTeclado::getDetalhesLayoutTeclado, b.cliente,
                         &tcpClient::getDetalhesLayoutTeclado);
    }
    QListWidget* lista() override { return j.getLista(); }
    void abrir() override
    {
        j.getLayoutTecladoOk(b.ticket(&j, 54), {IDS[A], IDS[B]}, {nomeDe(A, "Layout"), nomeDe(B, "Layout")});
    }
    void responder(uint16_t ticket, int qual) override
    {
        QStringList mensagens{nomeDe(qual, "MENSAGEM ")};
        while (mensagens.size() < 15)
            mensagens << QString();
        j.getDetalhesLayoutTecladoOk(ticket, nomeDe(qual, "Layout"), mensagens, QVector<QString>(15).toList(),
                                     QVector<QString>(5).toList());
    }
    QString mostrado() override { return j.getNome()->text() + QLatin1Char('|') + j.getMensagens().at(0)->text(); }
    QString esperado(int qual) override
    {
        return nomeDe(qual, "Layout") + QLatin1Char('|') + nomeDe(qual, "MENSAGEM ");
    }
    QList<QWidget*> aguardam() override { return {botao(&j, QStringLiteral("&Salvar")), j.getEditor()}; }
    bool salvar(uint32_t* id, QString* conteudo) override
    {
        botao(&j, QStringLiteral("&Salvar"))->click();
        if (gravacoes.isEmpty())
            return false;
        const QList<QVariant> a = gravacoes.last();
        *id = a.at(1).toUInt();
        *conteudo = a.at(2).toString() + QLatin1Char('|') + a.at(3).toStringList().value(0);
        return true;
    }

    Banca& b;
    frmCadLayoutTeclado j;
    QSignalSpy gravacoes;
};

// Shows the details only: nothing waits, nothing is saved.
struct SequenciaKx71 : Registro
{
    explicit SequenciaKx71(Banca& b) : b(b), j(nullptr, &b.conf)
    {
        QObject::connect(&j, &frmCadSequenciaMacroKx71::getDetalheSequenciaMacroKx71, b.cliente,
                         &tcpClient::getDetalheSequenciaMacroKx71);
    }
    ~SequenciaKx71() override { j.hide(); }
    QListWidget* lista() override { return j.findChild<QListWidget*>(QStringLiteral("lstwSequenciaMacroKx71")); }
    void abrir() override
    {
        for (int q : {A, B})
            b.conf.insSequenciaMacroKx71(IDS[q], nomeDe(q, "Sequencia"));
        j.getSequenciaMacroKx71Ok(b.ticket(&j, 261));
    }
    void responder(uint16_t ticket, int qual) override
    {
        j.getDetalheSequenciaMacroKx71Ok(ticket, IDS[qual], nomeDe(qual, "Descricao"), {});
    }
    QString mostrado() override
    {
        const QString descricao = j.findChild<QTextEdit*>()->toPlainText();
        return QString::number(lista()->count()) + QStringLiteral(" linhas|") + descricao;
    }
    QString esperado(int qual) override { return QStringLiteral("2 linhas|") + nomeDe(qual, "Descricao"); }
    QList<QWidget*> aguardam() override { return {}; }

    Banca& b;
    frmCadSequenciaMacroKx71 j;
};

std::unique_ptr<Registro> criar(const QString& nome, Banca& b)
{
    if (nome == QStringLiteral("Ação Embarcada"))
        return std::make_unique<AcaoEmbarcada>(b);
    if (nome == QStringLiteral("Layouts de Ações Embarcadas - Ymr"))
        return std::make_unique<LayoutAcoesQb900>(b);
    if (nome == QStringLiteral("Layout de Macro Kx71"))
        return std::make_unique<LayoutKx71>(b);
    if (nome == QStringLiteral("Layout de Teclado Wrp8"))
        return std::make_unique<TecladoWrp8>(b);
    if (nome == QStringLiteral("Layout de Macro Zolb"))
        return std::make_unique<LayoutZolb>(b);
    if (nome == QStringLiteral("Layout AVL"))
        return std::make_unique<LayoutAvl>(b);
    if (nome == QStringLiteral("Layout de Teclados"))
        return std::make_unique<LayoutKx61>(b);
    if (nome == QStringLiteral("Sequência de macro Kx71"))
        return std::make_unique<SequenciaKx71>(b);
    return nullptr;
}

int linhaDe(QListWidget* lista, uint32_t id)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->data(Qt::UserRole).toUInt() == id)
            return i;
    return -1;
}

// Whether every widget of the list is usable, or every one unusable.
bool todos(const QList<QWidget*>& widgets, bool habilitados)
{
    for (const QWidget* w : widgets)
        if (w->isEnabled() != habilitados)
            return false;
    return true;
}

} // namespace

class tst_detalhespendentes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    }

    void respostasCruzadas_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<bool>("bAntes");
        for (const char* r : {"Ação Embarcada", "Layouts de Ações Embarcadas - Ymr", "Layout de Macro Kx71",
                              "Layout de Teclado Wrp8", "Layout de Macro Zolb", "Layout AVL", "Layout de Teclados",
                              "Sequência de macro Kx71"})
            for (bool bAntes : {true, false}) {
                const QString nome = QString::fromUtf8(r);
                const QString ordem = bAntes ? QStringLiteral(": B, A") : QStringLiteral(": A, B");
                QTest::newRow(qPrintable(nome + ordem)) << nome << bAntes;
            }
    }

    // A shown, B clicked, A clicked again; the two answers come in either order.
    void respostasCruzadas()
    {
        QFETCH(QString, registro);
        QFETCH(bool, bAntes);
        Banca b;
        QVERIFY(b.pronto);
        std::unique_ptr<Registro> r = criar(registro, b);
        QVERIFY(r);
        r->abrir();
        QListWidget* lista = r->lista();
        const int linhaA = linhaDe(lista, IDS[A]);
        const int linhaB = linhaDe(lista, IDS[B]);
        QVERIFY(linhaA >= 0 && linhaB >= 0);
        if (lista->currentRow() != linhaA)
            lista->setCurrentRow(linhaA);
        r->responder(b.ultimo(), A);
        QCOMPARE(r->mostrado(), r->esperado(A));
        QVERIFY(todos(r->aguardam(), true));

        lista->setCurrentRow(linhaB);
        const uint16_t ticketB = b.ultimo();
        lista->setCurrentRow(linhaA);
        const uint16_t ticketA = b.ultimo();
        QVERIFY(ticketA != ticketB);
        QVERIFY(b.conf.getComando(ticketA).solicitante == lista->window());
        // Until A's own answer the form cannot be edited nor saved.
        QVERIFY(todos(r->aguardam(), false));

        if (bAntes) {
            // B's answer changes nothing.
            const QString antes = r->mostrado();
            r->responder(ticketB, B);
            QCOMPARE(r->mostrado(), antes);
            QVERIFY(todos(r->aguardam(), false));
            r->responder(ticketA, A);
            QCOMPARE(r->mostrado(), r->esperado(A));
        } else {
            r->responder(ticketA, A);
            QCOMPARE(r->mostrado(), r->esperado(A));
            r->responder(ticketB, B);
            QCOMPARE(r->mostrado(), r->esperado(A));
        }
        QVERIFY(todos(r->aguardam(), true));

        uint32_t id = 0;
        QString conteudo;
        if (r->aguardam().isEmpty())
            return;
        QVERIFY(r->salvar(&id, &conteudo));
        QCOMPARE(id, IDS[A]);
        QCOMPARE(conteudo, r->esperado(A));
    }
};

QTEST_MAIN(tst_detalhespendentes)
#include "tst_detalhespendentes.moc"
