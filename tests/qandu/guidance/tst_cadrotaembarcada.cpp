// The embedded route register against the test service: route names in the protocol's
// 8-bit text both ways (frames, list, drawing window), the list after a drawn path, the
// bounded waits (open and close) for a route-drawing service that never answers, and the environment
// chosen by the settings.
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "../e2e/rotasembarcadas_ligacao.h"
#include "core/regiaoidioma.h"
#include "guidance/enderecosrotas.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

using testservice::Quadro;

namespace {

QByteArray hex(const QByteArray& texto)
{
    return QByteArray::fromHex(QByteArray(texto).replace(' ', ""));
}

QStringList textos(const QList<ModalBoxes::Caixa>& caixas)
{
    QStringList r;
    for (const ModalBoxes::Caixa& c : caixas)
        if (c.classe == QLatin1String("QMessageBox"))
            r << c.texto;
    return r;
}

// Runs acao from the event loop once cond holds (or after 10 s), never from the caller.
void quando(QObject* dono, std::function<bool()> cond, std::function<void()> acao, int restante = 1000)
{
    QTimer::singleShot(10, dono, [=] {
        if (cond() || restante <= 0)
            acao();
        else
            quando(dono, cond, acao, restante - 1);
    });
}

QList<QProgressDialog*> progressosVisiveis()
{
    QList<QProgressDialog*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QProgressDialog*>(w))
            if (p->isVisible())
                r << p;
    return r;
}

// Accepts connections and never answers; solta() drops them all and stops listening.
class ServidorMudo : public QTcpServer
{
public:
    ServidorMudo()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                conexoes << s;
                if (soltou)
                    s->abort();
            }
        });
    }
    void solta()
    {
        soltou = true;
        close();
        for (QTcpSocket* s : qAsConst(conexoes))
            s->abort();
    }
    QList<QTcpSocket*> conexoes;
    bool soltou = false;
};

void apontarAmbiente(int ambiente, const QString& api, const QString& pagina)
{
    QSettings c(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    c.setValue(QStringLiteral("rotaEmbarcada/ambiente"), ambiente);
    c.setValue(EnderecosRotas::chaveApi(ambiente), api);
    c.setValue(EnderecosRotas::chavePagina(ambiente), pagina);
}

} // namespace

class tst_cadrotaembarcada : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
        frmCadRotaEmbarcadaMapa::setFabricaVisor([](QWidget* pai) { return new VisorFalso(pai); });
    }

    void cleanupTestCase() { frmCadRotaEmbarcadaMapa::setFabricaVisor(nullptr); }

    void cleanup()
    {
        QSettings(QStringLiteral("Vorlak"), QStringLiteral("qandu")).remove(QStringLiteral("rotaEmbarcada"));
        frmCadRotaEmbarcadaMapa::setPrazoResposta(frmCadRotaEmbarcadaMapa::PRAZO_RESPOSTA_PADRAO_MS);
    }

    // A new route's name goes out in Windows-1252, its length counted in those bytes.
    void nomeEnviado_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("campo");   // length and bytes of field 1
        QTest::newRow("Ação €") << QString::fromUtf8("Ação €") << hex("06 00 41 E7 E3 6F 20 80");
        QTest::newRow("Œuvre žŸ") << QString::fromUtf8("Œuvre žŸ") << hex("08 00 8C 75 76 72 65 20 9E 9F");
        QTest::newRow("511 ç") << QString::fromUtf8("ç").repeated(511)
                               << hex("FF 01 " + QByteArray("E7 ").repeated(511));
    }
    void nomeEnviado()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, campo);
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.servico.limparQuadros();
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        m.responder(QStringLiteral("&Não"));
        s.digitar(nome, "0200", false, true, false, true);
        s.botao("btnSalvar")->click();
        QTRY_COMPARE(m.quantidade(), 2);
        QCOMPARE(m.caixas().at(1).texto, QString("Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?"));
        QTRY_COMPARE(s.pedidos(462).size(), 1);
        const Quadro q = s.pedidos(462).first();
        // The frame without its two ticket bytes.
        QCOMPARE((q.bruto.left(3) + q.bruto.mid(5)).toHex(' '),
                 (hex("43 CE 01 05 00 04 00 00 00 00 00 01") + campo
                  + hex("02 04 00 C8 00 00 00 03 01 00 09 04 01 00 00"))
                     .toHex(' '));
        // Listed again, it reads as typed.
        QTRY_VERIFY(s.nomes().contains(nome));
    }

    // Names that the field cannot carry are refused with a box; nothing is sent.
    void nomeRecusado_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::newRow("512 ç") << QString::fromUtf8("ç").repeated(512)
                               << "O nome da Rota deve ter no máximo 511 caracteres!";
        QTest::newRow("ideograma") << QString::fromUtf8("Rota 中")
                                   << QString::fromUtf8("O nome da Rota contém caracteres não aceitos: 中");
        QTest::newRow("dois fora") << QString::fromUtf8("Ação ☺ Ω")
                                   << QString::fromUtf8("O nome da Rota contém caracteres não aceitos: ☺Ω");
        QTest::newRow("fora do plano básico")
            << QString::fromUtf8("Rota 😀") << QString::fromUtf8("O nome da Rota contém caracteres não aceitos: 😀");
    }
    void nomeRecusado()
    {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.servico.limparQuadros();
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        s.digitar(nome, "0200", false, true, false, true);
        s.botao("btnSalvar")->click();
        QTRY_COMPARE(m.quantidade(), 2);
        QCOMPARE(m.caixas().at(1).texto, texto);
        QCOMPARE(m.caixas().at(1).titulo, QString::fromUtf8("Rota Embarcável"));
        QCoreApplication::processEvents();
        QCOMPARE(s.codigos(), QList<int>());
        QVERIFY(s.w<QLineEdit>("edtCadNome")->isEnabled());
        QCOMPARE(s.w<QLineEdit>("edtCadNome")->text(), nome);
    }

    // The service's 8-bit names read as Windows-1252; the same text typed as a new route
    // is the listed name.
    void nomeListado_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("nome");
        QTest::newRow("Ação €") << hex("41 E7 E3 6F 20 80") << QString::fromUtf8("Ação €");
        QTest::newRow("Œuvre žŸ") << hex("8C 75 76 72 65 20 9E 9F") << QString::fromUtf8("Œuvre žŸ");
    }
    void nomeListado()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, nome);
        SessaoRotas s;
        QVERIFY(s.iniciar());
        testservice::Cadastros::RotaEmbarcada r;
        r.nome = bytes;
        r.tolerancia = 300;
        r.reacao = 1;
        s.servico.cadastros().rotasEmbarcadas.insert(8100, r);
        QVERIFY(s.abrir());
        const int linha = s.linhaDe(nome);
        QVERIFY2(linha >= 0, qPrintable(s.nomes().join('|')));
        s.clicar(linha);
        QCOMPARE(s.w<QLineEdit>("edtCadNome")->text(), nome);
        s.servico.limparQuadros();
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        s.digitar(nome, "0300", false, false, false, true);
        s.botao("btnSalvar")->click();
        QTRY_COMPARE(m.quantidade(), 2);
        QCOMPARE(m.caixas().at(1).texto, QString::fromUtf8("Nome %1 já utilizado!").arg(nome));
        QCoreApplication::processEvents();
        QCOMPARE(s.codigos(), QList<int>());
    }

    // The drawing window gets the listed name as text: its title and the token request's
    // "name"; marking the route available sends the listed bytes back unchanged.
    void desenhoNome()
    {
        testservice::ServidorDesenhoRotas desenho;
        QVERIFY(desenho.iniciar());
        apontarDesenho(desenho);
        paginaVista() = PaginaVista();
        SessaoRotas s;
        QVERIFY(s.iniciar());
        testservice::Cadastros::RotaEmbarcada r;
        r.nome = hex("41 E7 E3 6F 20 80");
        r.tolerancia = 300;
        r.reacao = 0x09;
        r.disponivel = 0;
        r.gerenciadora = 7;
        s.servico.cadastros().rotasEmbarcadas.insert(8100, r);
        QVERIFY(s.abrir());
        const int linha = s.linhaDe(QString::fromUtf8("Ação €"));
        QVERIFY2(linha >= 0, qPrintable(s.nomes().join('|')));
        s.clicar(linha);
        s.servico.limparQuadros();
        ModalBoxes m;
        QString titulo;
        m.aoAbrir([&](QDialog* d) {
            titulo = d->windowTitle();
            quando(d, [] { return !paginaVista().scripts.isEmpty(); },
                   [d] { d->findChild<QPushButton*>("btnFechar")->click(); });
        });
        s.botao("btnAbrirMapa")->click();
        QVERIFY(s.desenhoEncerrado());
        QCOMPARE(m.pendentes(), 0);
        QCOMPARE(titulo, QString::fromUtf8("Ação €"));
        const QList<testservice::PedidoHttp> tokens = desenho.pedidos("/security/generate-token");
        QCOMPARE(tokens.size(), 1);
        QVERIFY2(tokens.first().corpo.contains("    \"name\": \"A\xc3\xa7\xc3\xa3o \xe2\x82\xac\",\n"),
                 tokens.first().corpo.constData());
        QTRY_COMPARE(s.pedidos(462).size(), 1);
        const Quadro q = s.pedidos(462).first();
        QCOMPARE(q.bloco.lerU32(0), 8100u);
        QCOMPARE(q.bloco.valor(1).toHex(' '), hex("41 E7 E3 6F 20 80").toHex(' '));
        QCOMPARE(q.bloco.lerU8(4), quint8(1));
    }

    // After a drawn path the list is asked for once and shows each route once.
    void desenhoListaUmaVez()
    {
        testservice::ServidorDesenhoRotas desenho;
        QVERIFY(desenho.iniciar());
        apontarDesenho(desenho);
        paginaVista() = PaginaVista();
        SessaoRotas s;
        QVERIFY(s.iniciar());
        s.servico.cadastros().rotasEmbarcadas[8000].disponivel = 0;
        QVERIFY(s.abrir());
        const QStringList antes = s.nomes();
        QCOMPARE(antes.size(), s.servico.cadastros().rotasEmbarcadas.size());
        const QList<QTableWidgetItem*> ids = s.tabela()->findItems(QStringLiteral("8000"), Qt::MatchExactly);
        QCOMPARE(ids.size(), 1);
        QVERIFY(!s.tabela()->cellWidget(ids.first()->row(), 1));
        s.clicar(ids.first()->row());
        QSignalSpy pedidosLista(s.janela.get(), &frmCadRotaEmbarcada::getRotasEmbarcadas);
        QSignalSpy respostas(&s.estacao->cmd, &comandos::getRotasEmbarcadasOk);
        ModalBoxes m;
        m.aoAbrir([&](QDialog* d) {
            quando(d, [] { return !paginaVista().scripts.isEmpty(); },
                   [d] { d->findChild<QPushButton*>("btnFechar")->click(); });
        });
        s.botao("btnAbrirMapa")->click();
        QVERIFY(s.desenhoEncerrado());
        QCOMPARE(m.pendentes(), 0);
        QCOMPARE(desenho.pedidos("/router").size(), 1);
        // Every list request answered.
        QTRY_VERIFY(respostas.count() > 0 && respostas.count() == pedidosLista.count());
        QCOMPARE(s.nomes(), antes);
        QCOMPARE(pedidosLista.count(), 1);
        // The drawn route now shows the image.
        const QList<QTableWidgetItem*> depois = s.tabela()->findItems(QStringLiteral("8000"), Qt::MatchExactly);
        QCOMPARE(depois.size(), 1);
        QVERIFY(s.tabela()->cellWidget(depois.first()->row(), 1));
    }

    // A drawing service that accepts and never answers: a progress box that can be
    // cancelled, an error box once the bound has passed, and one wait at a time.
    void esperaLimitada_data()
    {
        QTest::addColumn<bool>("cancelar");
        QTest::newRow("prazo esgotado") << false;
        QTest::newRow("cancelado") << true;
    }
    void esperaLimitada()
    {
        QFETCH(bool, cancelar);
        ServidorMudo mudo;
        QVERIFY(mudo.listen(QHostAddress::LocalHost));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(mudo.serverPort());
        apontarAmbiente(EnderecosRotas::Desenvolvimento, base, base);
        paginaVista() = PaginaVista();
        frmCadRotaEmbarcadaMapa::setPrazoResposta(3000);
        SessaoRotas s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.clicar(0);
        s.servico.limparQuadros();
        // A wait without a bound ends only when the connections drop, after 20 s.
        QTimer seguranca;
        seguranca.setSingleShot(true);
        connect(&seguranca, &QTimer::timeout, &mudo, [&mudo] { mudo.solta(); });
        seguranca.start(20000);

        ModalBoxes m;
        int maisProgressos = 0;
        bool visto = false, modal = false, comCancelar = false;
        QString rotulo;
        QTimer olhar;
        olhar.setInterval(10);
        connect(&olhar, &QTimer::timeout, &olhar, [&] {
            const QList<QProgressDialog*> p = progressosVisiveis();
            maisProgressos = qMax(maisProgressos, p.size());
            if (p.isEmpty() || visto || mudo.conexoes.isEmpty())
                return;
            visto = true;
            QProgressDialog* d = p.first();
            rotulo = d->labelText();
            modal = d->windowModality() != Qt::NonModal;
            QPushButton* b = d->findChild<QPushButton*>();
            comCancelar = b && b->isVisible();
            // A second click while waiting.
            s.botao("btnAbrirMapa")->click();
            if (cancelar && b)
                QTimer::singleShot(0, b, &QPushButton::click);
        });
        olhar.start();
        s.botao("btnAbrirMapa")->click();
        QVERIFY(s.desenhoEncerrado());
        olhar.stop();
        QVERIFY(!mudo.soltou);
        QVERIFY(visto);
        QCOMPARE(rotulo, QString::fromUtf8("Aguardando o serviço de rotas..."));
        QVERIFY(modal);
        QVERIFY(comCancelar);
        QCOMPARE(maisProgressos, 1);
        QVERIFY(progressosVisiveis().isEmpty());
        QCOMPARE(mudo.conexoes.size(), 1);
        if (cancelar) {
            QCOMPARE(m.quantidade(), 0);
        } else {
            QCOMPARE(textos(m.caixas()), QStringList{QString::fromUtf8("O serviço de rotas não respondeu a tempo!")});
            QCOMPARE(m.ultima().titulo, QString("Erro"));
        }
        // The request was given up; no page, no route query, nothing sent.
        QTRY_COMPARE(mudo.conexoes.first()->state(), QAbstractSocket::UnconnectedState);
        QCoreApplication::processEvents();
        QCOMPARE(mudo.conexoes.size(), 1);
        QCOMPARE(paginaVista().enderecos.size(), 0);
        QCOMPARE(s.codigos(), QList<int>());
        // The button works again afterwards.
        m.limpar();
        frmCadRotaEmbarcadaMapa::setPrazoResposta(3000);
        s.botao("btnAbrirMapa")->click();
        QTRY_COMPARE(mudo.conexoes.size(), 2);
        QVERIFY(s.desenhoEncerrado());
        QCOMPARE(textos(m.caixas()), QStringList{QString::fromUtf8("O serviço de rotas não respondeu a tempo!")});
    }

    // The close waits for the route query no longer than the open waits for its token:
    // with a query never answered the window stays up under a progress box that can cancel
    // it, until the same limit has passed; then it closes as when no path was attached.
    void fechamentoLimitado_data()
    {
        QTest::addColumn<bool>("cancelar");
        QTest::newRow("prazo esgotado") << false;
        QTest::newRow("cancelado") << true;
    }
    void fechamentoLimitado()
    {
        QFETCH(bool, cancelar);
        testservice::ServidorDesenhoRotas desenho;
        QVERIFY(desenho.iniciar());
        desenho.setRotaCalada(true);
        apontarDesenho(desenho);
        paginaVista() = PaginaVista();
        frmCadRotaEmbarcadaMapa::setPrazoResposta(1500);
        SessaoRotas s;
        QVERIFY(s.iniciar());
        s.servico.cadastros().rotasEmbarcadas[8000].disponivel = 0;
        QVERIFY(s.abrir());
        const QList<QTableWidgetItem*> ids = s.tabela()->findItems(QStringLiteral("8000"), Qt::MatchExactly);
        QCOMPARE(ids.size(), 1);
        s.clicar(ids.first()->row());
        s.servico.limparQuadros();
        ModalBoxes m;
        QPointer<QDialog> janela;
        m.aoAbrir([&](QDialog* d) {
            janela = d;
            quando(d, [] { return !paginaVista().scripts.isEmpty(); },
                   [d] { d->findChild<QPushButton*>("btnFechar")->click(); });
        });
        s.botao("btnAbrirMapa")->click();
        QVERIFY(desenho.pedidos("/router").isEmpty());
        // The query is out: the window waits for it, visible, under its progress box.
        QTRY_COMPARE(desenho.pedidos("/router").size(), 1);
        QVERIFY(janela && janela->isVisible());
        QTRY_COMPARE(progressosVisiveis().size(), 1);
        QProgressDialog* progresso = progressosVisiveis().first();
        QCOMPARE(progresso->labelText(), QString::fromUtf8("Aguardando o serviço de rotas..."));
        QCOMPARE(progresso->parentWidget(), janela.data());
        // A second close meanwhile asks nothing more.
        janela->findChild<QPushButton*>("btnFechar")->click();
        if (cancelar)
            progresso->findChild<QPushButton*>()->click();
        QVERIFY(s.desenhoEncerrado());
        QVERIFY(progressosVisiveis().isEmpty());
        QCOMPARE(desenho.pedidos("/router").size(), 1);
        if (cancelar)
            QCOMPARE(textos(m.caixas()), QStringList());
        else
            QCOMPARE(textos(m.caixas()), QStringList{QString::fromUtf8("O serviço de rotas não respondeu a tempo!")});
        // No path attached: the route is not marked available.
        QCoreApplication::processEvents();
        QCOMPARE(s.pedidos(462).size(), 0);
    }

    // "rotaEmbarcada/ambiente": 0, 1 and 2 name their environments, anything else is
    // production, where only https is taken.
    void ambiente_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("ambiente");
        QTest::newRow("0") << QVariant(0) << int(EnderecosRotas::Producao);
        QTest::newRow("1") << QVariant(1) << int(EnderecosRotas::Homologacao);
        QTest::newRow("2") << QVariant(2) << int(EnderecosRotas::Desenvolvimento);
        QTest::newRow("7") << QVariant(7) << int(EnderecosRotas::Producao);
        QTest::newRow("-1") << QVariant(-1) << int(EnderecosRotas::Producao);
        QTest::newRow("\"2\"") << QVariant(QStringLiteral("2")) << int(EnderecosRotas::Desenvolvimento);
        QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << int(EnderecosRotas::Producao);
        QTest::newRow("ausente") << QVariant() << int(EnderecosRotas::Producao);
    }
    void ambiente()
    {
        QFETCH(QVariant, valor);
        QFETCH(int, ambiente);
        QSettings c(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
        for (int a : {0, 1, 2}) {
            c.setValue(EnderecosRotas::chaveApi(a), QStringLiteral("http://127.0.0.1:1"));
            c.setValue(EnderecosRotas::chavePagina(a), QStringLiteral("http://127.0.0.1:1"));
        }
        if (valor.isValid())
            c.setValue(QStringLiteral("rotaEmbarcada/ambiente"), valor);
        c.sync();
        QCOMPARE(EnderecosRotas::ambienteConfigurado(), ambiente);
        EnderecosRotas e;
        QString erro;
        QCOMPARE(EnderecosRotas::ler(EnderecosRotas::ambienteConfigurado(), &e, &erro),
                 ambiente != EnderecosRotas::Producao);
        QCOMPARE(erro.isEmpty(), ambiente != EnderecosRotas::Producao);
    }
};

QTEST_MAIN(tst_cadrotaembarcada)
#include "tst_cadrotaembarcada.moc"
