// The Ymr area group and reference-point group registers and the two group-name windows,
// linked to a loopback peer: the frames they send, the answers they act on (by ticket),
// the boxes they show.
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "banca_grupos.h"
#include "geo/frmcadgrupo.h"
#include "geo/frmconfiggrupoponto.h"
#include "onboardareas/frmcadgrupoareasymr.h"
#include "onboardareas/frmconfiggrupoareasymr.h"
#include "tempsettings.h"
#include "widgets/frmselecionarveiculos.h"

static TempSettings configuracoes;

namespace {

void ligar(frmCadGrupoAreasYMR& j, tcpClient* t)
{
    QObject::connect(&j, &frmCadGrupoAreasYMR::getAreasYmr, t, &tcpClient::getAreasYmr);
    QObject::connect(&j, &frmCadGrupoAreasYMR::getGrupoAreasYmr, t, &tcpClient::getGrupoAreasYmr);
    QObject::connect(&j, &frmCadGrupoAreasYMR::inserirGrupoAreasYmr, t, &tcpClient::inserirGrupoAreasYmr);
    QObject::connect(&j, &frmCadGrupoAreasYMR::getAreasYmrGrupo, t, &tcpClient::getAreasYmrGrupo);
    QObject::connect(&j, &frmCadGrupoAreasYMR::excluirGrupoAreasYmr, t, &tcpClient::excluirGrupoAreasYmr);
    QObject::connect(&j, &frmCadGrupoAreasYMR::embarcarGrupoAreasYmr, t, &tcpClient::embarcarGrupoAreasYmr);
    QObject::connect(&j, &frmCadGrupoAreasYMR::desembarcarGrupoAreasYmr, t, &tcpClient::desembarcarGrupoAreasYmr);
}

void ligar(frmCadGrupo& j, tcpClient* t)
{
    QObject::connect(&j, &frmCadGrupo::getGrupo, t, &tcpClient::getGrupo);
    QObject::connect(&j, &frmCadGrupo::getPontosReferencia, t, &tcpClient::getPontosReferencia);
    QObject::connect(&j, &frmCadGrupo::getPontosGrupo, t, &tcpClient::getPontosGrupo);
    QObject::connect(&j, &frmCadGrupo::excluirGrupo, t, &tcpClient::excluirGrupo);
    QObject::connect(&j, &frmCadGrupo::manipularGrupoPontoAlvo, t, &tcpClient::manipularGrupoPontoAlvo);
    QObject::connect(&j, &frmCadGrupo::embarcarGrupoPontosMulti, t, &tcpClient::embarcarGrupoPontosMulti);
    QObject::connect(&j, &frmCadGrupo::desembarcarGrupoPontosMulti, t, &tcpClient::desembarcarGrupoPontosMulti);
}

void ligar(frmConfigGrupoAreasYmr& j, tcpClient* t)
{
    QObject::connect(&j, &frmConfigGrupoAreasYmr::getConfigGrupoAreasYmr, t, &tcpClient::getConfigGrupoAreasYmr);
    QObject::connect(&j, &frmConfigGrupoAreasYmr::insConfigGrupoAreasYmr, t, &tcpClient::insConfigGrupoAreasYmr);
}

void ligar(frmConfigGrupoPonto& j, tcpClient* t)
{
    QObject::connect(&j, &frmConfigGrupoPonto::getConfigGrupoPonto, t, &tcpClient::getConfigGrupoPonto);
    QObject::connect(&j, &frmConfigGrupoPonto::insConfigGrupoPonto, t, &tcpClient::insConfigGrupoPonto);
}

template <typename T>
T* filho(QWidget* w, const char* nome)
{
    return w->findChild<T*>(QLatin1String(nome));
}

// The Ymr register open, its groups listed; group 77 selected and its members asked for.
struct YmrAberto
{
    explicit YmrAberto(Banca& b) : j(nullptr, &b.conf)
    {
        // The register is window-modal; the box watcher would take it for a box and close it.
        j.setWindowModality(Qt::NonModal);
        ligar(j, b.cliente);
        j.show();
        b.quadros(2);
        j.getGrupoAreasYmrOk(b.ultimo(), {77, 78}, {"Doca", "Pátio"});
        grupos = filho<QListWidget>(&j, "lstwGrupoAreasYmr");
        fora = filho<QListWidget>(&j, "lstwAreaYmrFora");
        dentro = filho<QListWidget>(&j, "lstwAreaYmrDentro");
    }
    frmCadGrupoAreasYMR j;
    QListWidget* grupos;
    QListWidget* fora;
    QListWidget* dentro;
};

// Texts of the message boxes shown (the window-modal register itself is not one).
QStringList mensagens(const Banca& b)
{
    QStringList t;
    for (const ModalBoxes::Caixa& c : b.caixas.caixas())
        if (c.classe == QLatin1String("QMessageBox"))
            t << c.texto;
    return t;
}

const QByteArray LATIN1_FIXOS_YMR = QString::fromUtf8("ÁREA DE RISCO@|@CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)").toLatin1();

} // namespace

class tst_gruposregistros : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    void semPermissao_data()
    {
        QTest::addColumn<int>("janela");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("grupos Ymr") << 0 << 18 << "Restrição de acesso";
        QTest::newRow("grupos de pontos") << 1 << 3 << "Restrição";
        QTest::newRow("nomes Ymr") << 2 << 22 << "Restrição de acesso";
        QTest::newRow("nomes de pontos") << 3 << 19 << "Restrição";
    }
    void semPermissao()
    {
        QFETCH(int, janela);
        QFETCH(int, bit);
        QFETCH(QString, titulo);
        Banca b(~uint64_t(0) & ~(uint64_t(1) << bit));
        QVERIFY(b.pronto);
        std::unique_ptr<QDialog> j;
        switch (janela) {
        case 0: j.reset(new frmCadGrupoAreasYMR(nullptr, &b.conf)); break;
        case 1: j.reset(new frmCadGrupo(nullptr, &b.conf)); break;
        case 2: j.reset(new frmConfigGrupoAreasYmr(nullptr, &b.conf)); break;
        default: j.reset(new frmConfigGrupoPonto(nullptr, &b.conf)); break;
        }
        QMetaObject::invokeMethod(j.get(), "show");
        QVERIFY(b.caixas.esperar(1));
        QCOMPARE(b.caixas.ultima().titulo, titulo);
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!j->isVisible());
        QCOMPARE(b.pedidos(), 0);
    }

    // ---- Ymr area groups

    void ymrAbertura()
    {
        Banca b;
        QVERIFY(b.pronto);
        const int modelos[] = {1, 8, 13, 22, 0, 15, 18};
        for (int i = 0; i < 7; ++i)
            QVERIFY(b.veiculo(10 + i, QStringLiteral("AAA000%1").arg(i), modelos[i], 24));
        frmCadGrupoAreasYMR j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        QCOMPARE(codigos(b.quadros(2)), (QList<int>{190, 193}));
        auto* combo = filho<QComboBox>(&j, "cbmVeiculos");
        QCOMPARE(textosCombo(combo), (QStringList{"Selecione...", "AAA0000", "AAA0001", "AAA0002", "AAA0003"}));
        QCOMPARE(combo->itemData(4).toUInt(), 13u);

        // An answer to another requester is not this window's.
        j.getGrupoAreasYmrOk(uint16_t(b.ultimo() + 5), {1}, {"outro"});
        auto* grupos = filho<QListWidget>(&j, "lstwGrupoAreasYmr");
        QCOMPARE(grupos->count(), 0);
        j.getGrupoAreasYmrOk(b.ultimo(), {77, 78}, {"Doca", "Pátio"});
        QCOMPARE(textosLista(grupos), (QStringList{"Doca", "Pátio"}));
        QCOMPARE(idsLista(grupos), (QList<uint32_t>{77, 78}));

        b.conf.setLoginAdministrador(true);
        j.show();
        QVERIFY(!combo->isVisibleTo(&j));
        QVERIFY(!filho<QPushButton>(&j, "btnEmbarcar")->isVisibleTo(&j));
    }

    // Members missing from the cache are not shown; saving would drop them, so it asks.
    void ymrMembrosForaDoCache()
    {
        Banca b;
        QVERIFY(b.pronto);
        b.areaYmr(5, "Beta");
        b.areaYmr(6, "Alfa");
        b.areaYmr(7, "Gama");
        YmrAberto y(b);
        y.grupos->setCurrentRow(0);
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), 195);
        QCOMPARE(bloco(q).lerU32(0), 77u);
        QCOMPARE(filho<QLineEdit>(&y.j, "ledtNome")->text(), QStringLiteral("Doca"));
        y.j.getAreasYmrGrupoOk(b.ultimo(), {7, 999, 5, 998, 7}, {}, {});
        QCOMPARE(textosLista(y.dentro), (QStringList{"Gama", "Beta"}));
        QCOMPARE(textosLista(y.fora), (QStringList{"Alfa"}));

        const int antes = b.pedidos();
        b.caixas.responder(QStringLiteral("&Não"));
        filho<QPushButton>(&y.j, "btnSalvar")->click();
        QVERIFY(b.caixas.esperar(1));
        QVERIFY(b.caixas.ultima().texto.startsWith(QStringLiteral("2 ")));
        QCOMPARE(b.pedidos(), antes);

        b.caixas.responder(QStringLiteral("&Sim"));
        filho<QPushButton>(&y.j, "btnSalvar")->click();
        const QByteArray s = b.quadro();
        QCOMPARE(codigo(s), 194);
        const testservice::Bloco bl = bloco(s);
        QCOMPARE(bl.lerU32(0), 77u);
        QCOMPARE(bl.lerTexto(1), QStringLiteral("Doca"));
        QList<quint32> membros;
        for (const testservice::Bloco& e : bl.lerArray(2).elementos)
            membros << e.lerU32(0);
        QCOMPARE(membros, (QList<quint32>{7, 5}));
    }

    void ymrMaximo_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("800") << 800;
        QTest::newRow("801") << 801;
    }
    void ymrMaximo()
    {
        QFETCH(int, n);
        Banca b;
        QVERIFY(b.pronto);
        for (int i = 1; i <= n; ++i)
            b.areaYmr(uint32_t(i), QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')));
        YmrAberto y(b);
        filho<QPushButton>(&y.j, "btnAdicionar")->click();
        QCOMPARE(filho<QLineEdit>(&y.j, "ledtNome")->text(), QStringLiteral("*novaAreaYmr"));
        QCOMPARE(bloco(b.quadro()).lerU32(0), 0u);
        y.j.getAreasYmrGrupoOk(b.ultimo(), {}, {}, {});
        y.fora->selectAll();
        filho<QPushButton>(&y.j, "btnAreaAdi")->click();
        QCOMPARE(y.dentro->count(), n);
        filho<QLineEdit>(&y.j, "ledtNome")->setText(QStringLiteral("  Muitas   areas "));
        const int antes = b.pedidos();
        filho<QPushButton>(&y.j, "btnSalvar")->click();
        if (n > 800) {
            QVERIFY(b.caixas.esperar(1));
            QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Número máximo de áreas Ymr: 800\nRemova algumas áreas Ymr."));
            QCOMPARE(b.pedidos(), antes);
            return;
        }
        const QByteArray s = b.quadro();
        QCOMPARE(codigo(s), 194);
        QCOMPARE(bloco(s).lerU32(0), 0u);
        QCOMPARE(bloco(s).lerTexto(1), QStringLiteral("Muitas areas"));
        QCOMPARE(bloco(s).lerArray(2).elementos.size(), 800);
        QCOMPARE(mensagens(b), QStringList());
    }

    void ymrEmbarque()
    {
        Banca b;
        QVERIFY(b.pronto);
        QVERIFY(b.veiculo(31, "KKK1111", 8, 24));
        YmrAberto y(b);
        auto* combo = filho<QComboBox>(&y.j, "cbmVeiculos");
        filho<QPushButton>(&y.j, "btnDesembarcar")->click();
        QVERIFY(b.caixas.esperar(1));
        QCOMPARE(b.caixas.ultima().texto, QString::fromUtf8("Veí\u00ADculo deve ser selecionado para a desembarcação"));
        combo->setCurrentIndex(1);
        filho<QPushButton>(&y.j, "btnEmbarcar")->click();
        QVERIFY(b.caixas.esperar(2));
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("É necessario selecionar um grupo de áreas Ymr!"));
        y.grupos->setCurrentRow(1);
        b.quadro();
        b.caixas.responder(QStringLiteral("&Sim"));
        filho<QPushButton>(&y.j, "btnEmbarcar")->click();
        QVERIFY(b.caixas.esperar(3));
        QCOMPARE(b.caixas.ultima().texto,
                 QStringLiteral("Tem certeza que deseja embarcar as áreas Ymr do grupo \"Pátio\" no veículo KKK1111?"));
        QByteArray q = b.quadro();
        QCOMPARE(codigo(q), 197);
        QCOMPARE(bloco(q).lerU32(0), 31u);
        QCOMPARE(bloco(q).lerU32(1), 78u);
        b.caixas.responder(QStringLiteral("&Sim"));
        filho<QPushButton>(&y.j, "btnDesembarcar")->click();
        q = b.quadro();
        QCOMPARE(codigo(q), 198);
        QCOMPARE(bloco(q).lerU32(0), 31u);
    }

    // ---- reference-point groups

    void pontosSalvarComAnexo()
    {
        Banca b;
        QVERIFY(b.pronto);
        b.ponto(1, "P1");
        b.ponto(2, "P2");
        b.ponto(3, "P3");
        b.ponto(4, "Solto", false);
        frmCadGrupo j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        QCOMPARE(codigos(b.quadros(2)), (QList<int>{41, 46}));
        j.getGrupoOk(b.ultimo(), {40, 41}, {"Alvo", "Comum"}, {1, 0});
        auto* grupos = filho<QListWidget>(&j, "lstwGrupos");
        auto* alvo = filho<QCheckBox>(&j, "chkAlvo");
        grupos->setCurrentRow(0);
        QCOMPARE(codigo(b.quadro()), 47);
        QVERIFY(alvo->isChecked());
        grupos->setCurrentRow(1);
        QCOMPARE(codigo(b.quadro()), 47);
        QVERIFY(!alvo->isChecked());

        filho<QPushButton>(&j, "btnAdicionar")->click();
        QCOMPARE(bloco(b.quadro()).lerU32(0), 0u);
        j.getPontosGrupoOk(b.ultimo(), {4}, {}, {}, {});
        b.caixas.responder(QStringLiteral("&Sim"));
        auto* fora = filho<QListWidget>(&j, "lstwPontosFora");
        QCOMPARE(textosLista(fora), (QStringList{"P1", "P2", "P3"}));
        fora->selectAll();
        filho<QPushButton>(&j, "btnAreaAdi")->click();
        filho<QLineEdit>(&j, "ledtNome")->setText(QStringLiteral("  A  B "));
        filho<QPushButton>(&j, "btnSalvar")->click();
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), 111);
        QCOMPARE(paraHex(q.mid(5)), paraHex(hex("04 00 04 00 00 00 00 00 01 03 00 41 20 42 02 01 00 00 03 04 00 0C 00 00 00")));
        QCOMPARE(paraHex(b.resto(12)), paraHex(hex("01 00 00 00 02 00 00 00 03 00 00 00")));
        // The point not embarked never shows, though named as a member: the save asked first.
        QCOMPARE(mensagens(b).size(), 1);
        QVERIFY(mensagens(b).at(0).startsWith(QStringLiteral("1 ")));
    }

    void pontosEmbarqueMultiplo()
    {
        Banca b;
        QVERIFY(b.pronto);
        frmCadGrupo j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        b.quadros(2);
        const uint16_t pedidoGrupos = b.ultimo();
        auto* seletor = j.findChild<frmSelecionarVeiculos*>();
        QVERIFY(seletor);
        auto* disponivel = new QListWidgetItem(QStringLiteral("ABC1234"), filho<QListWidget>(seletor, "lstwVeiculos"));
        disponivel->setData(Qt::UserRole, 10u);
        disponivel->setSelected(true);
        filho<QPushButton>(seletor, "btnSelecionar")->click();
        auto* embarcar = filho<QPushButton>(seletor, "btnEmbarcar");
        // No group: nothing is asked and nothing goes.
        embarcar->click();
        QVERIFY(b.caixas.esperar(1));
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Deve ser selecionado um grupo de pontos!"));
        QCOMPARE(b.pedidos(), 2);

        // The question names the group current when it is asked; that group goes.
        j.getGrupoOk(pedidoGrupos, {40, 41}, {"Alvo", "Outro"}, {1, 0});
        auto* grupos = filho<QListWidget>(&j, "lstwGrupos");
        grupos->setCurrentRow(0);
        b.quadro();
        b.caixas.responder(QStringLiteral("&Sim"));
        QTimer::singleShot(0, &j, [grupos] { grupos->setCurrentRow(1); });
        embarcar->click();
        QCOMPARE(b.caixas.quantidade(), 2);
        QVERIFY2(b.caixas.ultima().texto.contains(QStringLiteral("embarcar grupo de pontos \"Alvo\" para os veículos")),
                 qPrintable(b.caixas.ultima().texto));
        // The members of the group made current under the question, then the embark.
        QCOMPARE(codigo(b.quadro()), 47);
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), 235);
        QCOMPARE(bloco(q).lerU32(0), 40u);
        const uint16_t ticket = b.ultimo();
        j.embarcarGrupoPontosMultiOk(uint16_t(ticket + 3), QStringLiteral("de outro"));
        j.embarcarGrupoPontosMultiOk(ticket, QStringLiteral("Grupo enviado aos veículos."));
        QVERIFY(b.caixas.esperar(3));
        QCOMPARE(b.caixas.quantidade(), 3);
        QCOMPARE(b.caixas.ultima().texto, QStringLiteral("Grupo enviado aos veículos."));
        QMetaObject::invokeMethod(seletor, "desembarcar");
        QCOMPARE(codigo(b.quadro()), 236);
    }

    // ---- group names

    void nomesYmrSalvar_data()
    {
        QTest::addColumn<bool>("traduzido");
        QTest::newRow("português") << false;
        QTest::newRow("traduzido") << true;
    }
    void nomesYmrSalvar()
    {
        QFETCH(bool, traduzido);
        // The fixed names as a translation shows them.
        Catalogo catalogo({"frmConfigGrupoAreasYmr"},
                          {"ÁREA DE RISCO", "CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"});
        if (traduzido)
            QCoreApplication::installTranslator(&catalogo);
        Banca b;
        QVERIFY(b.pronto);
        frmConfigGrupoAreasYmr j(nullptr, &b.conf);
        ligar(j, b.cliente);
        auto* salvar = filho<QPushButton>(&j, "btnSalvar");
        QVERIFY(!salvar->isEnabled());
        j.show();
        QCOMPARE(codigo(b.quadro()), 226);
        QVERIFY(!j.isVisible());
        j.getConfigGrupoAreasYmrOk(b.ultimo(), QStringList(QVector<QString>(15).toList()));
        QVERIFY(j.isVisible());
        QVERIFY(salvar->isEnabled());
        QCOMPARE(j.campo(1)->text(), traduzido ? QStringLiteral("EN ÁREA DE RISCO") : QStringLiteral("ÁREA DE RISCO"));
        QVERIFY(!j.campo(5)->isEnabled());
        QVERIFY(j.campo(6)->isEnabled());
        salvar->click();
        const QByteArray q = b.quadro();
        QCOMPARE(codigo(q), 227);
        QByteArray esperado = LATIN1_FIXOS_YMR;
        for (int g = 3; g <= 15; ++g)
            esperado += "@|@GrupoAreasYmr" + QByteArray::number(g).rightJustified(2, '0');
        QCOMPARE(bloco(q).valor(0), esperado);
        QVERIFY(!j.isVisible());
        QCoreApplication::removeTranslator(&catalogo);
    }

    void nomesPontoSalvar_data()
    {
        nomesYmrSalvar_data();
    }
    void nomesPontoSalvar()
    {
        QFETCH(bool, traduzido);
        Catalogo catalogo({"frmConfigGrupoPonto"});
        if (traduzido)
            QCoreApplication::installTranslator(&catalogo);
        Banca b;
        QVERIFY(b.pronto);
        frmConfigGrupoPonto j(nullptr, &b.conf);
        ligar(j, b.cliente);
        j.show();
        QCOMPARE(codigo(b.quadro()), 182);
        QStringList nomes{"x1", "x2", "x3", "x4", "x5"};
        for (int g = 6; g <= 15; ++g)
            nomes << QStringLiteral("N%1").arg(g);
        j.getConfigGrupoPontoOk(b.ultimo(), nomes);
        QCOMPARE(j.campo(2)->text(), traduzido ? QStringLiteral("EN PONTO DE CHECAGEM") : QStringLiteral("PONTO DE CHECAGEM"));
        QVERIFY(j.campo(3)->text().isEmpty());
        QCOMPARE(j.campo(15)->text(), QStringLiteral("N15"));
        filho<QPushButton>(&j, "btnSalvar")->click();
        QByteArray esperado = "PONTO PARADA NO CLIENTE@|@PONTO DE CHECAGEM@|@@|@@|@";
        for (int g = 6; g <= 15; ++g)
            esperado += "@|@N" + QByteArray::number(g);
        QCOMPARE(bloco(b.quadro()).valor(0), esperado);
        QCoreApplication::removeTranslator(&catalogo);
    }

    // A bad answer shows the box, the window opens, and nothing can overwrite the service's names.
    void nomesRecepcaoRuim_data()
    {
        QTest::addColumn<bool>("ymr");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Ymr 14") << true << 14 << "Erro na recepção dos nomes dos grupos de áreas!";
        QTest::newRow("Ymr vazio") << true << 0 << "Erro na recepção dos nomes dos grupos de áreas!";
        QTest::newRow("pontos 16") << false << 16 << "Erro na recepção dos nomes dos grupos!";
    }
    void nomesRecepcaoRuim()
    {
        QFETCH(bool, ymr);
        QFETCH(int, quantidade);
        QFETCH(QString, texto);
        Banca b;
        QVERIFY(b.pronto);
        std::unique_ptr<frmConfigGrupoNomes> j;
        QStringList nomes = QStringList(QVector<QString>(quantidade, QStringLiteral("n")).toList());
        if (ymr) {
            auto* y = new frmConfigGrupoAreasYmr(nullptr, &b.conf);
            ligar(*y, b.cliente);
            j.reset(y);
            y->show();
            b.quadro();
            y->getConfigGrupoAreasYmrOk(uint16_t(b.ultimo() + 1), QStringList(QVector<QString>(15).toList()));
            QVERIFY(!y->isVisible());
            y->getConfigGrupoAreasYmrOk(b.ultimo(), nomes);
        } else {
            auto* p = new frmConfigGrupoPonto(nullptr, &b.conf);
            ligar(*p, b.cliente);
            j.reset(p);
            p->show();
            b.quadro();
            p->getConfigGrupoPontoOk(b.ultimo(), nomes);
        }
        QVERIFY(b.caixas.esperar(1));
        QCOMPARE(b.caixas.ultima().texto, texto);
        QVERIFY(j->isVisible());
        QCOMPARE(j->campo(1)->text(), ymr ? QStringLiteral("GrupoAreasYmr01") : QStringLiteral("Grupo01"));
        auto* salvar = filho<QPushButton>(j.get(), "btnSalvar");
        QVERIFY(!salvar->isEnabled());
        const int antes = b.pedidos();
        QMetaObject::invokeMethod(j.get(), "on_btnSalvar_clicked");
        QCOMPARE(b.pedidos(), antes);
    }
};

QTEST_MAIN(tst_gruposregistros)
#include "tst_gruposregistros.moc"
