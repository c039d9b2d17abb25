// The user configuration the test service keeps for each login: what a session sends with
// 423 (language id and zone) is what 422 answers that login's later sessions, other logins
// keep the configured default, and with a file the choice survives the service's restart.
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "testservice.h"

using namespace testservice;

namespace {

// A principal login (pid 0) with this login and password, as the client writes it.
QByteArray quadroLogin(const QString& login, const QString& senha)
{
    const Bloco b = Bloco()
                        .texto(QStringLiteral("Operador"))
                        .texto(login)
                        .texto(senha)
                        .vazio()
                        .u16(0)
                        .texto(QStringLiteral("pt"))
                        .texto(QStringLiteral("5"))
                        .texto(QStringLiteral("UTC"))
                        .u8(0)
                        .vazio();
    return QByteArray("L\x01\x00", 3) + QByteArray::fromHex("01041F01") + b.codificar();
}

// Length of the frame at the start of bytes (5-byte head, then the block: a count and,
// per parameter, index, 16-bit length and value); -1 while it is not all there.
int tamanhoQuadro(const QByteArray& bytes)
{
    if (bytes.size() < 6)
        return -1;
    int pos = 6;
    for (int i = 0; i < quint8(bytes.at(5)); ++i) {
        if (bytes.size() < pos + 3)
            return -1;
        pos += 3 + (quint8(bytes.at(pos + 1)) | (quint8(bytes.at(pos + 2)) << 8));
    }
    return bytes.size() >= pos ? pos : -1;
}

// A session of its own on the service: connected and logged in.
class Sessao
{
public:
    bool abrir(ServicoTeste& s, const QString& login, const QString& senha)
    {
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), s.porta());
        socket.write(quadroLogin(login, senha));
        return receberQuadro().startsWith(cabecalho('A', 1, 0));
    }

    // The block of the answer to a request of this code and block.
    QByteArray pedir(quint16 codigo, const Bloco& bloco)
    {
        ++ticket;
        socket.write(cabecalho('C', codigo, ticket) + bloco.codificar());
        const QByteArray r = receberQuadro();
        if (r.left(5) != cabecalho('A', codigo, ticket))
            return "resposta inesperada: " + r.toHex(' ');
        return r.mid(5);
    }

private:
    // The next whole frame, or what came within 5 s.
    QByteArray receberQuadro()
    {
        QSignalSpy chegou(&socket, &QTcpSocket::readyRead);
        buffer += socket.readAll();
        while (tamanhoQuadro(buffer) < 0 && chegou.wait(5000))
            buffer += socket.readAll();
        const int n = tamanhoQuadro(buffer);
        const QByteArray r = n < 0 ? buffer : buffer.left(n);
        buffer.remove(0, r.size());
        return r;
    }

    QTcpSocket socket;
    QByteArray buffer;
    quint16 ticket = 0;
};

// The block of a 422 answer: the language id and the zone text.
QByteArray configuracao(quint16 idioma, const QString& fuso)
{
    return Bloco().u16(idioma).texto(fuso).codificar();
}

const QString SENHA = QStringLiteral("pw");

} // namespace

class tst_configuracaousuario : public QObject
{
    Q_OBJECT

private slots:
    // 423 is remembered per login: the same login's next sessions get it with 422, the
    // latest 423 wins, another login gets the configured default.
    void idiomaDoLogin()
    {
        ServicoTeste s;
        s.setLogin(QStringLiteral("op"));
        s.setSenha(SENHA);
        s.setConfiguracaoUsuario(1, QStringLiteral("0"));
        QVERIFY(s.iniciar());
        const Bloco vazio = Bloco().vazio();

        Sessao a;
        QVERIFY(a.abrir(s, QStringLiteral("op"), SENHA));
        QCOMPARE(a.pedir(422, vazio),
                 configuracao(1, QStringLiteral("0")));
        QCOMPARE(a.pedir(423, Bloco().u16(3).texto(QStringLiteral("America/Recife"))), QByteArray("\x00", 1));
        ServicoTeste::ConfiguracaoUsuario guardada;
        QVERIFY(s.configuracaoGuardada(QStringLiteral("op"), &guardada));
        QCOMPARE(guardada.idioma, quint16(3));
        QCOMPARE(guardada.fuso, QStringLiteral("America/Recife"));

        // The next login of the same operator, as after the client restarts.
        Sessao b;
        QVERIFY(b.abrir(s, QStringLiteral("op"), SENHA));
        QCOMPARE(b.pedir(422, vazio), configuracao(3, QStringLiteral("America/Recife")));
        QCOMPARE(b.pedir(423, Bloco().u16(2).texto(QString())), QByteArray("\x00", 1));
        QCOMPARE(a.pedir(422, vazio), configuracao(2, QString()));

        // Another login has chosen nothing.
        s.setLogin(QStringLiteral("outro"));
        Sessao c;
        QVERIFY(c.abrir(s, QStringLiteral("outro"), SENHA));
        QCOMPARE(c.pedir(422, vazio),
                 configuracao(1, QStringLiteral("0")));
        QVERIFY(!s.configuracaoGuardada(QStringLiteral("outro")));
        // Still the first login's own, though "op" is no longer the login accepted.
        QCOMPARE(b.pedir(422, vazio), configuracao(2, QString()));
    }

    // With a file (--user-config) the choice is there for the next service, before any 423.
    void arquivoSobreviveAoReinicio()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString arquivo = pasta.filePath(QStringLiteral("usuarios.json"));
        OpcoesServico opcoes;
        QString erro;
        QVERIFY(lerOpcoes({"qandu-testservice", "--login", "op", "--password", SENHA, "--user-config", arquivo},
                          &opcoes, &erro));
        QCOMPARE(opcoes.configuracoesUsuario, arquivo);
        QVERIFY(!lerOpcoes({"qandu-testservice", "--user-config="}, nullptr, &erro));
        QVERIFY2(erro.contains(QStringLiteral("configuração de usuário vazio")), qPrintable(erro));
        QVERIFY(textoAjuda().contains(QStringLiteral("--user-config")));
        const QByteArray ingles = configuracao(3, QStringLiteral("Europe/London"));
        {
            ServicoTeste s;
            s.setOpcoes(opcoes);
            QVERIFY(s.iniciar());
            Sessao a;
            QVERIFY(a.abrir(s, QStringLiteral("op"), SENHA));
            QCOMPARE(a.pedir(423, Bloco().u16(3).texto(QStringLiteral("Europe/London"))), QByteArray("\x00", 1));
            QCOMPARE(a.pedir(422, Bloco().vazio()), ingles);
        }
        QVERIFY(QFile::exists(arquivo));
        ServicoTeste s;
        s.setOpcoes(opcoes);
        QVERIFY(s.iniciar());
        Sessao b;
        QVERIFY(b.abrir(s, QStringLiteral("op"), SENHA));
        QCOMPARE(b.pedir(422, Bloco().vazio()), ingles);

        // A damaged file keeps nothing and is written again by the next 423.
        {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("{ nada");
        }
        ServicoTeste danificado;
        danificado.setOpcoes(opcoes);
        QVERIFY(danificado.iniciar());
        QVERIFY(!danificado.configuracaoGuardada(QStringLiteral("op")));
        Sessao c;
        QVERIFY(c.abrir(danificado, QStringLiteral("op"), SENHA));
        QCOMPARE(c.pedir(422, Bloco().vazio()),
                 configuracao(1, QStringLiteral("0")));
        QCOMPARE(c.pedir(423, Bloco().u16(4).texto(QString())), QByteArray("\x00", 1));
        ServicoTeste depois;
        depois.setOpcoes(opcoes);
        ServicoTeste::ConfiguracaoUsuario guardada;
        QVERIFY(depois.configuracaoGuardada(QStringLiteral("op"), &guardada));
        QCOMPARE(guardada.idioma, quint16(4));
    }
};

QTEST_MAIN(tst_configuracaousuario)
#include "tst_configuracaousuario.moc"
