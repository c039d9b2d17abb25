// The login answer and the answers that complete the login (managing company, chat,
// look-and-feel context, event-video token), fed as hand-built frames on loopback.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "core/loginprofiler.h"
#include "loopback.h"
#include "testservice.h"

namespace {

// Codes of the 'C' frames the peer received, in order.
QList<int> codigosPedidos(const QByteArray& bytes)
{
    QList<int> codigos;
    testservice::LeitorQuadros leitor;
    QByteArray resto = bytes;
    while (!resto.isEmpty()) {
        testservice::Quadro q;
        qint64 tamanho = 0;
        if (leitor.ler(resto, &q, &tamanho) != testservice::LeitorQuadros::Completo)
            break;
        if (q.tipo == 'C')
            codigos << q.codigo;
        resto.remove(0, int(tamanho));
    }
    return codigos;
}

testservice::Bloco blocoLogin(int parametros)
{
    testservice::Bloco b;
    b.u16(4321).texto(QString::fromUtf8("Aviso ao operador ção"));
    b.u64(0x8000000000000001ull).u64(0x4000000000000002ull).u64(0x2000000000000003ull);
    b.u32(0xAABBCCDD).u32(0x11223344);
    b.bytes(QByteArray::fromHex("000102030405060708090A0B0C0D0E0F"));
    for (int i = 8; i < parametros; ++i)
        b.u32(99);
    testservice::Bloco corte;
    for (int i = 0; i < parametros && i < b.quantidade(); ++i)
        corte.adicionar(b.parametros().at(i).indice, b.parametros().at(i).valor);
    return corte;
}

// Records the names of the decoder's signals in emission order.
struct Ordem
{
    explicit Ordem(comandos* cmd)
    {
        QObject::connect(cmd, &comandos::loginAceito, [this](uint16_t, QString) { nomes << "loginAceito"; });
        QObject::connect(cmd, &comandos::logado, [this](QObject*) { nomes << "logado"; });
        QObject::connect(cmd, &comandos::getMotoristas, [this](QObject*) { nomes << "getMotoristas"; });
        QObject::connect(cmd, &comandos::loginIsGerenciadora, [this](QObject*) { nomes << "loginIsGerenciadora"; });
        QObject::connect(cmd, &comandos::getNotificacaoVorlakNaoConcluidas,
                         [this](QObject*) { nomes << "getNotificacaoVorlakNaoConcluidas"; });
        QObject::connect(cmd, &comandos::getListaIdiomas, [this](QObject*) { nomes << "getListaIdiomas"; });
        QObject::connect(cmd, &comandos::getUserConfigs, [this](QObject*) { nomes << "getUserConfigs"; });
        QObject::connect(cmd, &comandos::loginFinalizado,
                         [this](bool erro) { nomes << (erro ? "loginFinalizado(true)" : "loginFinalizado(false)"); });
        QObject::connect(cmd, &comandos::habilitarChat,
                         [this](bool h) { nomes << (h ? "habilitarChat(true)" : "habilitarChat(false)"); });
        QObject::connect(cmd, &comandos::enableUpdateGrid, [this] { nomes << "enableUpdateGrid"; });
        QObject::connect(cmd, &comandos::iniciarSegundaConexao, [this] { nomes << "iniciarSegundaConexao"; });
        QObject::connect(cmd, &comandos::tratarLookAndFeel,
                         [this](uint16_t v) { nomes << QStringLiteral("tratarLookAndFeel(%1)").arg(v); });
        QObject::connect(cmd, &comandos::notificarLookAndFeel, [this] { nomes << "notificarLookAndFeel"; });
    }
    QStringList nomes;
};

// Profile rows of the current profile file whose event is nome.
QStringList linhasPerfil(const QString& nome)
{
    QFile f(LoginProfiler::instance().currentPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList linhas;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.contains("\"" + nome.toLatin1() + "\""))
            linhas << QString::fromLatin1(l.trimmed());
    return linhas;
}

} // namespace

class tst_respostaslogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        QVERIFY(perfis.isValid());
        qputenv("QANDU_LOGIN_PROFILE", "1");
        qputenv("QANDU_LOGIN_PROFILE_DIR", perfis.path().toLocal8Bit());
    }

    void init() { LoginProfiler::instance().restart(QStringLiteral("teste")); }

    void loginPrincipal_data()
    {
        QTest::addColumn<bool>("carregarOcorrencias");
        QTest::addColumn<int>("parametros");
        QTest::addColumn<QList<int>>("pedidos");
        QTest::newRow("oito parametros") << true << 8 << QList<int>{368, 41, 317, 338, 385, 421, 422};
        QTest::newRow("nove parametros") << true << 9 << QList<int>{368, 41, 317, 338, 385, 421, 422};
        QTest::newRow("sem ocorrencias") << false << 8 << QList<int>{368, 41, 317, 338, 421, 422};
    }

    void loginPrincipal()
    {
        QFETCH(bool, carregarOcorrencias);
        QFETCH(int, parametros);
        QFETCH(QList<int>, pedidos);
        Ligacao l;
        l.conf.setNaoCarregarOcorrencias(!carregarOcorrencias);
        QVERIFY(l.conectar());
        Ordem ordem(&l.cmd);
        QSignalSpy aceitos(&l.cmd, &comandos::loginAceito);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);

        QVERIFY(entregar(l, testservice::quadroAck(1, 0, blocoLogin(parametros))));
        QStringList esperado{"loginAceito", "logado", "getMotoristas", "loginIsGerenciadora"};
        if (carregarOcorrencias)
            esperado << "getNotificacaoVorlakNaoConcluidas";
        esperado << "getListaIdiomas" << "getUserConfigs";
        QCOMPARE(ordem.nomes, esperado);
        QCOMPARE(aceitos.at(0).at(0).value<uint16_t>(), uint16_t(4321));
        QCOMPARE(aceitos.at(0).at(1).toString(), QString::fromUtf8("Aviso ao operador ção"));
        QCOMPARE(l.conf.getPid(), uint16_t(4321));
        QCOMPARE(l.conf.permissaoVisualizacao, 0x8000000000000001ull);
        QCOMPARE(l.conf.permissaoComando, 0x4000000000000002ull);
        QCOMPARE(l.conf.permissaoEspecial, 0x2000000000000003ull);
        QCOMPARE(l.conf.getClasseServidor(), 0xAABBCCDDu);
        QCOMPARE(l.conf.classeLocal, 0x11223344u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(l.conf.identificadorLogin), 16),
                 QByteArray::fromHex("000102030405060708090A0B0C0D0E0F"));
        QCOMPARE(l.cmd.getPassoLogin(), 0);
        QVERIFY(inesperadas.isEmpty());

        QVERIFY(l.srv.esperarBytes(9 * pedidos.size()));
        QCOMPARE(codigosPedidos(l.srv.colher()), pedidos);
        const QStringList enviados = linhasPerfil(QStringLiteral("ack_login.principal.signals.sent"));
        QCOMPARE(enviados.size(), 1);
        QVERIFY2(enviados.at(0).contains(
                     QStringLiteral("\"load_occurrences=%1 duration_ms=").arg(carregarOcorrencias ? 1 : 0)),
                 qPrintable(enviados.at(0)));
    }

    void loginIncompleto()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.conf.setPid(7);
        Ordem ordem(&l.cmd);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, testservice::quadroAck(1, 0, blocoLogin(7))));
        QCOMPARE(ordem.nomes, QStringList{"loginFinalizado(true)"});
        QCOMPARE(l.conf.getPid(), uint16_t(7));
        QCOMPARE(l.conf.permissaoVisualizacao, 0ull);
        QCOMPARE(inesperadas.size(), 1);
        QCOMPARE(l.srv.colher(), QByteArray());
        QCOMPARE(linhasPerfil(QStringLiteral("ack_login.parser.error")).size(), 1);
    }

    void loginNasOutrasConexoes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("sinais");
        QTest::newRow("eventos") << int(tcpClient::Eventos) << QStringList{"loginFinalizado(false)"};
        QTest::newRow("temporaria") << int(tcpClient::Temporaria) << QStringList{};
    }

    void loginNasOutrasConexoes()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, sinais);
        Ligacao l(tipo);
        QVERIFY(l.conectar());
        l.conf.setPid(55);
        Ordem ordem(&l.cmd);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, testservice::quadroAck(1, 0, blocoLogin(8))));
        QCOMPARE(ordem.nomes, sinais);
        // The identity is the principal login's: nothing is stored here.
        QCOMPARE(l.conf.getPid(), uint16_t(55));
        QCOMPARE(l.conf.permissaoComando, 0ull);
        QVERIFY(inesperadas.isEmpty());
        QCOMPARE(l.srv.colher(), QByteArray());
    }

    void gerenciadora_data()
    {
        QTest::addColumn<QByteArray>("bloco");
        QTest::addColumn<bool>("inicial");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("1") << testservice::Bloco().u32(1).codificar() << false << true;
        QTest::newRow("1 em um byte") << testservice::Bloco().u8(1).codificar() << false << true;
        QTest::newRow("2") << testservice::Bloco().u32(2).codificar() << true << false;
        QTest::newRow("0") << testservice::Bloco().u32(0).codificar() << true << false;
        QTest::newRow("vazio") << testservice::Bloco().codificar() << true << false;
    }

    void gerenciadora()
    {
        QFETCH(QByteArray, bloco);
        QFETCH(bool, inicial);
        QFETCH(bool, esperado);
        Ligacao l;
        QVERIFY(l.conectar());
        l.conf.setLoginGerenciadora(inicial);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, testservice::cabecalho('A', 338, 3) + bloco));
        QCOMPARE(l.conf.isLoginGerenciadora(), esperado);
        QVERIFY(inesperadas.isEmpty());
    }

    void autorizacaoChat_data()
    {
        QTest::addColumn<QByteArray>("bloco");
        QTest::addColumn<bool>("chat");
        QTest::newRow("autorizado") << testservice::Bloco().u32(1).codificar() << true;
        QTest::newRow("negado") << testservice::Bloco().u32(0).codificar() << false;
        QTest::newRow("vazio") << testservice::Bloco().codificar() << false;
    }

    void autorizacaoChat()
    {
        QFETCH(QByteArray, bloco);
        QFETCH(bool, chat);
        Ligacao l;
        QVERIFY(l.conectar());
        Ordem ordem(&l.cmd);
        QVERIFY(entregar(l, testservice::cabecalho('A', 345, 9) + bloco));
        QCOMPARE(ordem.nomes, (QStringList{chat ? "habilitarChat(true)" : "habilitarChat(false)", "enableUpdateGrid",
                                           "iniciarSegundaConexao"}));
        const QStringList feito = linhasPerfil(QStringLiteral("ack_getAutorizacaoChat.done"));
        QCOMPARE(feito.size(), 1);
        QVERIFY2(feito.at(0).contains(QStringLiteral("\"chat=%1 duration_ms=").arg(chat ? 1 : 0)),
                 qPrintable(feito.at(0)));
        QCOMPARE(linhasPerfil(QStringLiteral("ack_getAutorizacaoChat.begin")).size(), 1);
    }

    void contexto_data()
    {
        QTest::addColumn<QByteArray>("bloco");
        QTest::addColumn<bool>("notificaLf");
        QTest::addColumn<int>("aparencia");
        QTest::addColumn<QStringList>("sinais");
        const QStringList quatroENotifica{"tratarLookAndFeel(4)", "notificarLookAndFeel"};
        QTest::newRow("misto, aviso, Vorlak") << testservice::Bloco().u16(4).codificar() << true << 1
                                              << quatroENotifica;
        QTest::newRow("misto em um byte") << testservice::Bloco().u8(4).codificar() << true << 2 << quatroENotifica;
        QTest::newRow("ja Brakenvale") << testservice::Bloco().u16(4).codificar() << true << 3
                                       << QStringList{"tratarLookAndFeel(4)"};
        QTest::newRow("aviso desligado") << testservice::Bloco().u16(4).codificar() << false << 1
                                         << QStringList{"tratarLookAndFeel(4)"};
        QTest::newRow("so Brakenvale") << testservice::Bloco().u16(3).codificar() << true << 1
                                       << QStringList{"tratarLookAndFeel(3)"};
        QTest::newRow("padrao") << testservice::Bloco().u16(0).codificar() << true << 1
                                << QStringList{"tratarLookAndFeel(0)"};
    }

    void contexto()
    {
        QFETCH(QByteArray, bloco);
        QFETCH(bool, notificaLf);
        QFETCH(int, aparencia);
        QFETCH(QStringList, sinais);
        Ligacao l;
        QVERIFY(l.conectar());
        l.conf.setNotificaLf(notificaLf);
        l.conf.setLookAndFeel(uint16_t(aparencia));
        Ordem ordem(&l.cmd);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, testservice::cabecalho('A', 450, 2) + bloco));
        QCOMPARE(ordem.nomes, sinais);
        QVERIFY(inesperadas.isEmpty());
    }

    // No value: an unexpected answer, no look signal; the next frame is read in step.
    void contextoSemValor()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        Ordem ordem(&l.cmd);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        QVERIFY(entregar(l, testservice::quadroAck(450, 2, testservice::Bloco())
                                + testservice::quadroAck(338, 3, testservice::Bloco().u32(1))));
        QVERIFY(ordem.nomes.isEmpty());
        QCOMPARE(inesperadas.size(), 1);
        QVERIFY(l.conf.isLoginGerenciadora());
    }

    void tokenDeVideo_data()
    {
        QTest::addColumn<quint32>("expira");
        QTest::addColumn<int>("validoPor");   // seconds after now; -1: expired at once
        QTest::newRow("600 s") << quint32(600) << 600;
        QTest::newRow("zero") << quint32(0) << -1;
        QTest::newRow("absoluto antigo") << quint32(1000000000) << -1;
    }

    void tokenDeVideo()
    {
        QFETCH(quint32, expira);
        QFETCH(int, validoPor);
        Ligacao l;
        QVERIFY(l.conectar());
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        QSignalSpy atualizado(&l.conf, &cliConf::sigVideoTokenAtualizado);
        const qint64 antes = QDateTime::currentSecsSinceEpoch();
        const testservice::Bloco b = testservice::Bloco()
                                         .texto(QStringLiteral("tok-123"))
                                         .texto(QStringLiteral("Bearer"))
                                         .u32(expira)
                                         .texto(QStringLiteral("https://video.example.invalid"));
        QVERIFY(entregar(l, testservice::quadroAck(466, 77, b)));
        QCOMPARE(aceitos.size(), 1);
        QCOMPARE(aceitos.at(0).at(0).value<uint16_t>(), uint16_t(466));
        QCOMPARE(aceitos.at(0).at(1).value<uint16_t>(), uint16_t(77));
        QCOMPARE(atualizado.size(), 1);
        QCOMPARE(l.conf.getTokenVideo(), QStringLiteral("tok-123"));
        QCOMPARE(l.conf.getTipoTokenVideo(), QStringLiteral("Bearer"));
        QCOMPARE(l.conf.getExpiraTokenVideo(), expira);
        QCOMPARE(l.conf.getEndpointTokenVideo(), QStringLiteral("https://video.example.invalid"));
        if (validoPor < 0) {
            QVERIFY(l.conf.tokenVideoExpirado());
        } else {
            QVERIFY(!l.conf.tokenVideoExpirado(antes));
            QVERIFY(!l.conf.tokenVideoExpirado(antes + validoPor - 2));
            QVERIFY(l.conf.tokenVideoExpirado(QDateTime::currentSecsSinceEpoch() + validoPor + 1));
        }
    }

    void tokenIncompletoNaoMudaNada()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.conf.setTokenVideoOcorrencia(QStringLiteral("antigo"), QStringLiteral("Bearer"), 60,
                                       QStringLiteral("https://a"));
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        QSignalSpy atualizado(&l.conf, &cliConf::sigVideoTokenAtualizado);
        QSignalSpy inesperadas(l.cliente, &tcpClient::novoEvento);
        const testservice::Bloco b =
            testservice::Bloco().texto(QStringLiteral("novo")).texto(QStringLiteral("Bearer")).u32(600);
        QVERIFY(entregar(l, testservice::quadroAck(466, 5, b)));
        QVERIFY(aceitos.isEmpty());
        QVERIFY(atualizado.isEmpty());
        QCOMPARE(inesperadas.size(), 1);
        QCOMPARE(l.conf.getTokenVideo(), QStringLiteral("antigo"));
        QCOMPARE(l.conf.getExpiraTokenVideo(), 60u);
    }

    // The token is a credential: the debug log shows its length, never its bytes.
    void tokenForaDoLog()
    {
        QTemporaryDir dir;
        LogEmArquivo log(dir.filePath(QStringLiteral("debug.log")));
        Ligacao l;
        QVERIFY(l.conectar());
        const QString token = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.c2VncmVkbw.assinatura-secreta");
        const testservice::Bloco b = testservice::Bloco()
                                         .texto(token)
                                         .texto(QStringLiteral("Bearer"))
                                         .u32(3600)
                                         .texto(QStringLiteral("https://video.example.invalid"));
        QVERIFY(entregar(l, testservice::quadroAck(466, 8, b)));
        QCOMPARE(l.conf.getTokenVideo(), token);
        const QByteArray texto = log.conteudo();
        QVERIFY(texto.contains(QByteArray("token(len=") + QByteArray::number(token.size()) + ")"));
        QVERIFY(texto.contains("endpoint(len=29)=https://video.example.invalid"));
        QVERIFY(!texto.contains("assinatura-secreta"));
        QVERIFY(!texto.contains("c2VncmVkbw"));
    }

private:
    QTemporaryDir perfis;
};

QTEST_MAIN(tst_respostaslogin)
#include "tst_respostaslogin.moc"
