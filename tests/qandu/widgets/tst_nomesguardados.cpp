// The registers that show a stored name and send it back on save: a name another client
// stored with blanks the name rule would clean (two inner ones, a trailing one) goes back
// byte for byte while the field still shows it; a name typed over it goes out cleaned.
// Each register is linked to a loopback peer for its detail requests, so that its answers
// carry the tickets the connection gave.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>


#include "../link/loopback.h"
#include "admin/frmcadgrupocomando.h"
#include "admin/frmcadlogindetalhe.h"
#include "core/dadospontoreferencia.h"
#include "core/filacaixas.h"
#include "core/strotinaagendada.h"
#include "core/sttempodirecaoregra.h"
#include "drivers/frmcadgrpmotorista.h"
#include "drivingtime/frmcadferiados.h"
#include "drivingtime/frmcadjustificativapopup.h"
#include "drivingtime/frmcadtdparametros.h"
#include "drivingtime/frmeditarrotinatd.h"
#include "geo/frmcadgrupo.h"
#include "keypad/frmcadlayoutavl.h"
#include "keypad/frmcadlayoutmacro.h"
#include "keypad/frmcadlayoutmacrokx71.h"
#include "keypad/frmcadlayoutteclado.h"
#include "keypad/frmcadmacrokx71.h"
#include "keypad/frmcadtecladowrp8.h"
#include "modalboxes.h"
#include "onboard/frmcadacaoembarcada.h"
#include "onboard/frmcadlayoutacaoembarcadaqb900.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "tempsettings.h"

static TempSettings configuracoes;

Q_DECLARE_METATYPE(QList<uint32_t>)

namespace {

const QString GUARDADO = QStringLiteral("Nome  duplo ");
const QString NADA = QStringLiteral("<nada enviado>");

// A client linked to a peer, with a cache and every view right.
struct Banca : Ligacao
{
    Banca()
    {
        conf.setPermissaoVisualizacao(~uint64_t(0));
        pronto = conf.iniciarBd().isEmpty() && conectar();
    }
    ~Banca() { conf.finalizarBd(); }

    // The ticket of the last request sent.
    uint16_t ultimo() const { return uint16_t(conf.quantidadeComandos() - 1); }
    // A ticket of a list request of this window (its answer checks only the requester).
    uint16_t lista(QObject* janela) { return conf.novoComando(0, QVariant(), janela); }

    bool pronto = false;
    ModalBoxes caixas;
};

template <typename T>
T* filho(QObject* janela, const char* nome)
{
    return janela->findChild<T*>(QLatin1String(nome));
}

QPushButton* botao(QWidget* janela, const QString& texto)
{
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

// The operator's typing over the name shown; a null text leaves it alone.
void digitar(QLineEdit* campo, const QString& texto)
{
    if (texto.isNull())
        return;
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
    QCOMPARE(campo->text(), texto);
}

QString argumento(const QSignalSpy& s, int i)
{
    return s.count() == 1 ? s.first().at(i).toString() : NADA;
}

// The operator's typing over a field, held to the field's limit; a null text leaves it alone.
void digitarLimitado(QLineEdit* campo, const QString& texto)
{
    if (texto.isNull())
        return;
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
}

// A name longer than any of the fields below lets an operator type.
const QString LONGO = QStringLiteral("Entrega com nome comprido ") + QString(74, QLatin1Char('x'));
const QString DIGITADO_LONGO = QStringLiteral("Novo") + QString(96, QLatin1Char('y'));

} // namespace

class tst_nomesguardados : public QObject
{
    Q_OBJECT

    using Registro = void (tst_nomesguardados::*)(Banca&, const QString&);

    // Each one shows the stored name GUARDADO, types digitado over it unless null, saves and
    // keeps in enviado the name the save request carries.
    QString enviado;

    void grupoDePontos(Banca& b, const QString& digitado)
    {
        b.conf.insPontoReferencia(dadosPontoReferencia(31, 31, QStringLiteral("P"), QStringLiteral("d"), -23.5, -46.6,
                                                       -23.6, -46.5, QString(), 1, QStringLiteral("op"), 0));
        frmCadGrupo j(nullptr, &b.conf);
        connect(&j, &frmCadGrupo::getPontosGrupo, b.cliente, &tcpClient::getPontosGrupo);
        j.getGrupoOk(b.lista(&j), {5}, {GUARDADO}, {0});
        filho<QListWidget>(&j, "lstwGrupos")->setCurrentRow(0);
        j.getPontosGrupoOk(b.ultimo(), {31}, {QStringLiteral("P")}, {QStringLiteral("d")}, {QString()});
        digitar(filho<QLineEdit>(&j, "ledtNome"), digitado);
        QSignalSpy s(&j, &frmCadGrupo::manipularGrupoPontoAlvo);
        filho<QPushButton>(&j, "btnSalvar")->click();
        enviado = argumento(s, 2);
    }

    void grupoDeAreasYmr(Banca& b, const QString& digitado)
    {
        b.conf.insAreaYmr(41, QStringLiteral("A"), QStringLiteral("d"), -23.5, -46.6, -23.6, -46.5,
                          QStringLiteral("op"), QString(), 0, 1);
        frmCadGrupoAreasYMR j(nullptr, &b.conf);
        connect(&j, &frmCadGrupoAreasYMR::getAreasYmrGrupo, b.cliente, &tcpClient::getAreasYmrGrupo);
        j.getGrupoAreasYmrOk(b.lista(&j), {6}, {GUARDADO});
        filho<QListWidget>(&j, "lstwGrupoAreasYmr")->setCurrentRow(0);
        j.getAreasYmrGrupoOk(b.ultimo(), {41}, {QStringLiteral("A")}, {QStringLiteral("d")});
        digitar(filho<QLineEdit>(&j, "ledtNome"), digitado);
        QSignalSpy s(&j, &frmCadGrupoAreasYMR::inserirGrupoAreasYmr);
        filho<QPushButton>(&j, "btnSalvar")->click();
        enviado = argumento(s, 2);
    }

    void grupoDeComandos(Banca& b, const QString& digitado)
    {
        b.conf.insGrupoComando(42, GUARDADO, QString());
        frmCadGrupoComando j(nullptr, &b.conf);
        j.getGrupoComandoOk(b.lista(&j));
        j.lstwGrupoComando->setCurrentRow(0);
        digitar(j.ledNome, digitado);
        QSignalSpy s(&j, &frmCadGrupoComando::inserirGrupoComando);
        j.btnSalvar->click();
        enviado = argumento(s, 2);
    }

    // The login's name and e-mail are both stored so; campo is the one typed and read.
    void login(Banca& b, const QString& digitado, const char* campo, int indice)
    {
        b.conf.setLoginEmail(false);
        b.conf.insLogin(7, QStringLiteral("maria"), GUARDADO, GUARDADO, QStringLiteral("segredo"), 1, 0, 0);
        frmCadLoginDetalhe j(nullptr, &b.conf);
        QSignalSpy s(&j, &frmCadLoginDetalhe::atualizarLogin);
        b.caixas.aoAbrir([&](QDialog* d) {
            digitar(filho<QLineEdit>(d, campo), digitado);
            QTimer::singleShot(0, d, [d] { filho<QPushButton>(d, "btnSalvar")->click(); });
        });
        j.exec(7, true);
        enviado = argumento(s, indice);
    }
    void loginNome(Banca& b, const QString& digitado) { login(b, digitado, "ledtNome", 1); }
    void loginEmail(Banca& b, const QString& digitado) { login(b, digitado, "ledtEmail", 2); }

    void layoutAvl(Banca& b, const QString& digitado)
    {
        frmCadLayoutAvl j(nullptr, &b.conf);
        connect(&j, &frmCadLayoutAvl::getDetalheLayoutAvl, b.cliente, &tcpClient::getDetalheLayoutAvl);
        j.getLayoutAvlOk(b.lista(&j), {3}, {GUARDADO}, {QStringLiteral("ana")});
        j.getLista()->setCurrentRow(0);
        j.getDetalheLayoutAvlOk(b.ultimo(), GUARDADO, QVector<QString>(64).toList());
        digitar(j.getNome(), digitado);
        QSignalSpy s(&j, &frmCadLayoutAvl::insLayoutAvl);
        botao(&j, QStringLiteral("&Salvar"))->click();
        enviado = argumento(s, 2);
    }

    void layoutKx61(Banca& b, const QString& digitado)
    {
        frmCadLayoutTeclado j(nullptr, &b.conf);
        connect(&j, &frmCadLayoutTeclado::getDetalhesLayoutTeclado, b.cliente, &tcpClient::getDetalhesLayoutTeclado);
        j.getLayoutTecladoOk(b.lista(&j), {5}, {GUARDADO});
        j.getLista()->setCurrentRow(0);
        const QStringList quinze = QVector<QString>(15, QStringLiteral("M")).toList();
        j.getDetalhesLayoutTecladoOk(b.ultimo(), GUARDADO, quinze, quinze, QVector<QString>(5).toList());
        digitar(j.getNome(), digitado);
        QSignalSpy s(&j, &frmCadLayoutTeclado::atualizarLayoutTeclado);
        botao(&j, QStringLiteral("&Salvar"))->click();
        enviado = argumento(s, 2);
    }

    void layoutWrp8(Banca& b, const QString& digitado)
    {
        frmCadTecladoWrp8 j(nullptr, &b.conf);
        connect(&j, &frmCadTecladoWrp8::getDetalhesLayoutWrp8, b.cliente, &tcpClient::getDetalhesLayoutWrp8);
        connect(&j, &frmCadTecladoWrp8::buscarVeiculosEmbarcadosWrp8, b.cliente,
                &tcpClient::buscarVeiculosEmbarcadosWrp8);
        j.getLayoutWrp8Ok(b.lista(&j), {7}, {GUARDADO}, {QStringLiteral("ana")});
        j.getLista()->setCurrentRow(0);
        j.getDetalhesLayoutWrp8Ok(b.ultimo(), {QStringLiteral("1")}, {QStringLiteral("1")}, {QStringLiteral("x")});
        digitar(j.getNome(), digitado);
        QSignalSpy s(&j, &frmCadTecladoWrp8::atualizarTecladoWrp8);
        b.caixas.responder(QStringLiteral("&Sim"));
        filho<QPushButton>(&j, "Salvar")->click();
        // The vehicles carrying it are asked first; the question follows their answer.
        j.buscarVeiculosEmbarcadosWrp8Ok(b.ultimo(), {}, {});
        QTRY_COMPARE_WITH_TIMEOUT(filaCaixas::pendentes(), 0, 10000);
        enviado = argumento(s, 2);
    }

    void layoutZolb(Banca& b, const QString& digitado)
    {
        frmCadLayoutMacro j(nullptr, &b.conf);
        connect(&j, &frmCadLayoutMacro::getDetalhesLayoutMacro, b.cliente, &tcpClient::getDetalhesLayoutMacro);
        j.getLayoutMacroOk(b.lista(&j), {4}, {GUARDADO}, {QStringLiteral("ana")});
        filho<QListWidget>(&j, "lstwLayoutMacro")->setCurrentRow(0);
        j.getLayoutMacroDetalheOk(b.ultimo(), QString());
        // The name is the window's only line edit.
        digitar(j.findChild<QLineEdit*>(), digitado);
        QSignalSpy s(&j, &frmCadLayoutMacro::insLayoutMacro);
        filho<QPushButton>(&j, "btnSalvar")->click();
        enviado = argumento(s, 2);
    }

    // The request takes the name from the cache the editor writes before sending. A lock
    // and an unlock write the name shown to the cache too, and Esc shows the cached one again.
    void salvarLayoutKx71(Banca& b, const QString& digitado, bool travarEDestravar)
    {
        b.conf.insLayoutKx71(3, GUARDADO, 0);
        // Its main menu, on the initial macro: the root the editor shows.
        b.conf.insMacroKx71(20, QStringLiteral("Inicio"), QString(), QStringLiteral("x"), 1, 0, 0);
        b.conf.insLayoutKx71Menu(3, 20, QStringLiteral("Principal"), 255, 0, 0, 1, 0, 0);
        frmCadLayoutMacroKx71 j(nullptr, &b.conf);
        connect(&j, &frmCadLayoutMacroKx71::getDetalheLayoutKx71, b.cliente, &tcpClient::getDetalheLayoutKx71);
        connect(&j, &frmCadLayoutMacroKx71::blockLayoutKx71, b.cliente, &tcpClient::blockLayoutKx71);
        j.getLayoutKx71Ok(b.lista(&j));
        QCOMPARE(j.getLista()->currentRow(), 0);
        j.getDetalheLayoutKx71Ok(b.ultimo());
        for (int vez = 0; travarEDestravar && vez < 2; ++vez) {
            b.caixas.responder(QStringLiteral("&Sim"));
            filho<QPushButton>(&j, "btnbloquearedicao")->click();
            j.blockLayoutKx71Ok(b.ultimo());
            QCOMPARE(b.conf.getLayoutKx71(3).getLtkxtravado(), uint8_t(vez == 0 ? 1 : 0));
        }
        if (travarEDestravar)
            filho<QPushButton>(&j, "btnEsc")->click();
        digitar(filho<QLineEdit>(&j, "ledtNome"), digitado);
        // The name the request reads from the cache when it goes out.
        QStringList lidos;
        connect(&j, &frmCadLayoutMacroKx71::insLayoutKx71, &j,
                [&] { lidos << b.conf.getLayoutKx71(3).getLtkxnome(); });
        filho<QPushButton>(&j, "btnSalvar")->click();
        enviado = lidos.size() == 1 ? lidos.first() : NADA;
    }
    void layoutKx71(Banca& b, const QString& digitado) { salvarLayoutKx71(b, digitado, false); }
    void layoutKx71Travado(Banca& b, const QString& digitado) { salvarLayoutKx71(b, digitado, true); }

    // As the layout, from the cache.
    void macroKx71(Banca& b, const QString& digitado)
    {
        b.conf.insMacroKx71(9, GUARDADO, QString(), QStringLiteral("Texto"), 0, 0, 0);
        frmCadMacroKx71 j(nullptr, &b.conf);
        connect(&j, &frmCadMacroKx71::getDetalheMacroKx71, b.cliente, &tcpClient::getDetalheMacroKx71);
        j.getMacroKx71Ok(b.lista(&j));
        filho<QPushButton>(&j, "btnEditar")->click();
        // The name the request reads from the cache when it goes out.
        QStringList lidos;
        connect(&j, &frmCadMacroKx71::insMacroKx71, &j, [&] { lidos << b.conf.getMacroKx71(9).getMtkxnome(); });
        b.caixas.aoAbrir([&](QDialog* d) {
            digitar(filho<QLineEdit>(d, "ledtNome"), digitado);
            QTimer::singleShot(0, d, [d] { filho<QPushButton>(d, "btnOk")->click(); });
        });
        // The editor opens once the answer's handling has returned.
        j.getDetalheMacroKx71Ok(b.ultimo());
        QTRY_COMPARE_WITH_TIMEOUT(lidos.size(), 1, 10000);
        enviado = lidos.first();
    }

    void layoutQb900(Banca& b, const QString& digitado)
    {
        b.conf.insLayoutAcaoEmbarcadaQb900(50, GUARDADO);
        frmCadLayoutAcaoEmbarcadaQb900 j(nullptr, &b.conf);
        connect(&j, &frmCadLayoutAcaoEmbarcadaQb900::getLayoutAcaoEmbarcadaDetalheQb900, b.cliente,
                &tcpClient::getLayoutAcaoEmbarcadaDetalheQb900);
        j.getLayoutAcaoEmbarcadaQb900Ok(b.lista(&j));
        QCOMPARE(j.getListaLayouts()->currentRow(), 0);
        j.getLayoutAcaoEmbarcadaDetalheQb900Ok(b.ultimo());
        digitar(j.getCampoNome(), digitado);
        QSignalSpy s(&j, &frmCadLayoutAcaoEmbarcadaQb900::insLayoutAcaoEmbarcadaQb900);
        b.caixas.responder(QStringLiteral("&Sim"));
        filho<QPushButton>(&j, "btnSalvar")->click();
        enviado = argumento(s, 2);
    }

    void acaoEmbarcada(Banca& b, const QString& digitado)
    {
        b.conf.insAcaoEmbarcada(8, GUARDADO, QStringLiteral("ana"));
        frmCadAcaoEmbarcada j(nullptr, &b.conf);
        connect(&j, &frmCadAcaoEmbarcada::getDetalhesAcaoEmbarcada, b.cliente, &tcpClient::getDetalhesAcaoEmbarcada);
        j.getAcaoEmbarcadaOk(b.lista(&j));
        j.lstwAcaoEmbarcada->setCurrentRow(0);
        // Every block switched off: nothing else is asked of the form.
        const QString nada;
        j.getAcaoEmbarcadaDetalheOk(b.ultimo(), GUARDADO, 255, nada, nada, 255, nada, nada, 255, nada, nada, 255, nada,
                                    nada);
        digitar(j.edtNome, digitado);
        QSignalSpy s(&j, &frmCadAcaoEmbarcada::insAcaoEmbarcada);
        j.btnSalvar->click();
        enviado = argumento(s, 2);
    }

    // The dialogs below show the stored name guardado.
    QString guardado;

    // Each dialog ends with Ok or Salvar; enviado is the name it gives back.
    void macroKx71Longo(Banca& b, const QString& digitado)
    {
        b.conf.insMacroKx71(9, guardado, QString(), QStringLiteral("Texto"), 0, 0, 0);
        frmCadMacroKx71 j(nullptr, &b.conf);
        connect(&j, &frmCadMacroKx71::getDetalheMacroKx71, b.cliente, &tcpClient::getDetalheMacroKx71);
        j.getMacroKx71Ok(b.lista(&j));
        filho<QPushButton>(&j, "btnEditar")->click();
        // The name the request reads from the cache when it goes out.
        QStringList lidos;
        connect(&j, &frmCadMacroKx71::insMacroKx71, &j, [&] { lidos << b.conf.getMacroKx71(9).getMtkxnome(); });
        b.caixas.aoAbrir([&](QDialog* d) {
            digitarLimitado(filho<QLineEdit>(d, "ledtNome"), digitado);
            QTimer::singleShot(0, d, [d] { filho<QPushButton>(d, "btnOk")->click(); });
        });
        j.getDetalheMacroKx71Ok(b.ultimo());
        QTRY_COMPARE_WITH_TIMEOUT(lidos.size(), 1, 10000);
        enviado = lidos.first();
    }

    void regraTempoDirecao(Banca&, const QString& digitado)
    {
        stTempoDirecaoRegra r;
        r.id = 5;
        r.nome = guardado;
        frmCadTDParametros j(nullptr, &r, {guardado, QStringLiteral("Outra")});
        j.show();
        digitarLimitado(filho<QLineEdit>(&j, "edtNome"), digitado);
        filho<QPushButton>(&j, "btnSalvar")->click();
        enviado = j.result() == QDialog::Accepted ? r.nome : NADA;
    }

    void rotinaTempoDirecao(Banca& b, const QString& digitado)
    {
        stRotinaAgendada r;
        r.id = 6;
        r.nome = guardado;
        r.analiticoCsv = 1;
        r.diaProcessamento = 5;
        r.diaInicial = 1;
        r.diaFinal = 28;
        frmEditarRotinaTD j(nullptr, &b.conf, &r, nullptr);
        j.show();
        digitarLimitado(filho<QLineEdit>(&j, "leNome"), digitado);
        filho<QPushButton>(&j, "btnSave")->click();
        enviado = j.result() == QDialog::Accepted ? r.nome : NADA;
    }

    void tabelaFeriados(Banca& b, const QString& digitado)
    {
        frmCadFeriados j(nullptr, &b.conf, 3, guardado);
        j.show();
        digitarLimitado(filho<QLineEdit>(&j, "leNomeGrupo"), digitado);
        filho<QPushButton>(&j, "btnSalvar")->click();
        enviado = j.result() == QDialog::Accepted ? j.getNome() : NADA;
    }

    void justificativa(Banca&, const QString& digitado)
    {
        frmCadJustificativaPopUp j(nullptr);
        j.setNome(guardado);
        j.show();
        digitarLimitado(filho<QLineEdit>(&j, "ledtNome"), digitado);
        filho<QPushButton>(&j, "btnSalvar")->click();
        enviado = j.result() == QDialog::Accepted ? j.getNome() : NADA;
    }

    // Editar from the register's list: the dialog takes the group's stored name.
    void grupoDeMotoristas(Banca& b, const QString& digitado)
    {
        b.conf.insGrupoMotorista(9, guardado, 7, 0);
        frmCadGrpMotorista j(nullptr, &b.conf);
        j.getListaGrpMotoristas(b.conf.getGrupoMotorista(), 0);
        j.ui->lstwGrupos->setCurrentRow(0);
        QSignalSpy s(&b.conf, &cliConf::salvarEditarGrupoMotorista);
        b.caixas.aoAbrir([&](QDialog* d) {
            digitarLimitado(filho<QLineEdit>(d, "ledGrupo"), digitado);
            QTimer::singleShot(0, d, [d] { filho<QPushButton>(d, "btnSalvar")->click(); });
        });
        filho<QPushButton>(&j, "btnEditar")->click();
        enviado = argumento(s, 3);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint64_t>("uint64_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        qRegisterMetaType<QList<uint32_t>>("QList<uint32_t>");
    }

    void nomeGuardado_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("digitado");   // null: left alone
        QTest::addColumn<QString>("enviado");
        for (const char* r : {"grupo de pontos", "grupo de áreas Ymr", "grupo de comandos", "login, nome",
                              "login, e-mail", "layout AVL", "layout Kx61", "layout Wrp8", "layout Zolb",
                              "layout Kx71", "macro Kx71", "layout de ações Qb900", "ação embarcada"}) {
            const QString nome = QString::fromUtf8(r);
            QTest::newRow(qPrintable(nome + QStringLiteral(" intocado"))) << nome << QString() << GUARDADO;
            QTest::newRow(qPrintable(nome + QStringLiteral(", nome digitado")))
                << nome << QStringLiteral("  Nome   novo ") << QStringLiteral("Nome novo");
        }
        // The name field is closed while the layout is locked: only left alone.
        QTest::newRow("layout Kx71 travado e destravado intocado")
            << QStringLiteral("layout Kx71 travado e destravado") << QString() << GUARDADO;
    }

    void nomeGuardado()
    {
        QFETCH(QString, registro);
        QFETCH(QString, digitado);
        static const QHash<QString, Registro> registros{
            {QString::fromUtf8("grupo de pontos"), &tst_nomesguardados::grupoDePontos},
            {QString::fromUtf8("grupo de áreas Ymr"), &tst_nomesguardados::grupoDeAreasYmr},
            {QString::fromUtf8("grupo de comandos"), &tst_nomesguardados::grupoDeComandos},
            {QString::fromUtf8("login, nome"), &tst_nomesguardados::loginNome},
            {QString::fromUtf8("login, e-mail"), &tst_nomesguardados::loginEmail},
            {QString::fromUtf8("layout AVL"), &tst_nomesguardados::layoutAvl},
            {QString::fromUtf8("layout Kx61"), &tst_nomesguardados::layoutKx61},
            {QString::fromUtf8("layout Wrp8"), &tst_nomesguardados::layoutWrp8},
            {QString::fromUtf8("layout Zolb"), &tst_nomesguardados::layoutZolb},
            {QString::fromUtf8("layout Kx71"), &tst_nomesguardados::layoutKx71},
            {QString::fromUtf8("layout Kx71 travado e destravado"), &tst_nomesguardados::layoutKx71Travado},
            {QString::fromUtf8("macro Kx71"), &tst_nomesguardados::macroKx71},
            {QString::fromUtf8("layout de ações Qb900"), &tst_nomesguardados::layoutQb900},
            {QString::fromUtf8("ação embarcada"), &tst_nomesguardados::acaoEmbarcada},
        };
        QVERIFY(registros.contains(registro));
        Banca b;
        QVERIFY(b.pronto);
        enviado = NADA;
        (this->*registros.value(registro))(b, digitado);
        if (QTest::currentTestFailed())
            return;
        QTEST(enviado, "enviado");
    }

    // Dialogs whose field limits what may be typed: a stored name longer than that, or with
    // blanks or a "-", goes back byte for byte on an untouched Ok; a typed one is held to the
    // limit as before.
    void nomesDosDialogos_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("digitado");   // null: left alone
        QTest::addColumn<QString>("enviado");
        const QList<QPair<const char*, int>> dialogos{{"macro Kx71", 30},          {"regra de tempo de direção", 50},
                                                      {"rotina de tempo de direção", 50}, {"tabela de feriados", 50},
                                                      {"justificativa", 80},       {"grupo de motoristas", 80}};
        for (const auto& d : dialogos) {
            const QString nome = QString::fromUtf8(d.first);
            for (const QString& g : {LONGO, QStringLiteral("Sul - Norte"), QStringLiteral("Nome  duplo "),
                                     QStringLiteral("Sul ")})
                QTest::newRow(qPrintable(nome + QStringLiteral(" intocado: \"") + g.left(20) + QLatin1Char('"')))
                    << nome << g << QString() << g;
            QTest::newRow(qPrintable(nome + QStringLiteral(", nome digitado além do limite")))
                << nome << LONGO << DIGITADO_LONGO << DIGITADO_LONGO.left(d.second);
        }
    }

    void nomesDosDialogos()
    {
        QFETCH(QString, registro);
        QFETCH(QString, digitado);
        static const QHash<QString, Registro> dialogos{
            {QString::fromUtf8("macro Kx71"), &tst_nomesguardados::macroKx71Longo},
            {QString::fromUtf8("regra de tempo de direção"), &tst_nomesguardados::regraTempoDirecao},
            {QString::fromUtf8("rotina de tempo de direção"), &tst_nomesguardados::rotinaTempoDirecao},
            {QString::fromUtf8("tabela de feriados"), &tst_nomesguardados::tabelaFeriados},
            {QString::fromUtf8("justificativa"), &tst_nomesguardados::justificativa},
            {QString::fromUtf8("grupo de motoristas"), &tst_nomesguardados::grupoDeMotoristas},
        };
        QVERIFY(dialogos.contains(registro));
        QFETCH(QString, guardado);
        this->guardado = guardado;
        Banca b;
        QVERIFY(b.pronto);
        enviado = NADA;
        (this->*dialogos.value(registro))(b, digitado);
        if (QTest::currentTestFailed())
            return;
        QTEST(enviado, "enviado");
    }
};

QTEST_MAIN(tst_nomesguardados)
#include "tst_nomesguardados.moc"
