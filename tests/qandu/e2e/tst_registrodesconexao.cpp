// The disconnection record of the main window against the test service: a login ended
// by the service leaves one Latin-1 line in "<login>.log", the next login end sends it
// once with request 258, and with the setting off neither happens.
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "state/cliconf.h"
#include "link/tcpclient.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

namespace {

const QString SENHA = QStringLiteral("s3nha-registro");

// The record files lie in the current directory: a folder of the test.
struct PastaAtual
{
    PastaAtual()
        : anterior(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
    }
    ~PastaAtual() { QDir::setCurrent(anterior); }
    QTemporaryDir dir;
    QString anterior;
};

QByteArray lerArquivo(const QString& nome)
{
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<ausente>");
    return f.readAll();
}

} // namespace

class tst_registrodesconexao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint16_t>("uint16_t"); }

    void gravadoEEnviadoUmaVez()
    {
        PastaAtual pasta;
        testservice::ServicoTeste servico;
        servico.setVeiculos(5);
        servico.setLogin(QStringLiteral("op1"));
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("ana"), QStringLiteral("op1"), true);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        // No record yet: nothing to send.
        QCOMPARE(servico.quadros('C', 258).size(), 0);
        QVERIFY(!QFile::exists(QStringLiteral("op1.log")));

        QVERIFY(servico.fecharPrincipal());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Deslogado), 20000);
        const QByteArray linha = lerArquivo(QStringLiteral("op1.log"));
        const QString principal = QString::number(w.getTcpPrincipal()->getUltimoComando());
        const QString eventos = QString::number(w.getTcpEvento()->getUltimoComando());
        const QRegularExpression forma(QStringLiteral("^ana\\|op1\\|%1\\|%2\\|(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d)\\|1\\|127\\.0\\.0\\.1$")
                                           .arg(principal, eventos));
        const QRegularExpressionMatch m = forma.match(QString::fromLatin1(linha));
        QVERIFY2(m.hasMatch(), linha.constData());
        QVERIFY(!linha.contains('\n'));
        QCOMPARE(w.getMotivoDesconexao(), 0);

        operadorlogin::preencher(caixas, SENHA);
        w.logar();
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 258, 10000, &q));
        QVERIFY2(q.valido(), qPrintable(q.erro));
        // Block written by hand: user, login, two 32-bit commands, date, 8-bit reason, address.
        QByteArray esperado;
        esperado += char(7);
        auto texto = [&esperado](quint8 i, const QByteArray& v) {
            esperado += char(i);
            esperado += char(v.size() & 0xFF);
            esperado += char(v.size() >> 8);
            esperado += v;
        };
        auto u32 = [&esperado](quint8 i, quint32 v) {
            esperado += char(i);
            esperado += QByteArray("\x04\x00", 2);
            for (int k = 0; k < 4; ++k)
                esperado += char((v >> (8 * k)) & 0xFF);
        };
        texto(0, "ana");
        texto(1, "op1");
        u32(2, principal.toUInt());
        u32(3, eventos.toUInt());
        texto(4, m.captured(1).toLatin1());
        esperado += QByteArray("\x05\x01\x00\x01", 4);
        texto(6, "127.0.0.1");
        QCOMPARE(q.bruto.mid(5).toHex(' '), esperado.toHex(' '));
        QCOMPARE(q.conexao, servico.conexao(testservice::TipoConexao::Principal));
        // Sent once: the file is emptied.
        QCOMPARE(lerArquivo(QStringLiteral("op1.log")), QByteArray());
        QCOMPARE(servico.quadros('C', 258).size(), 1);
    }

    // Any character of the login that could reach another folder is replaced in the name.
    void nomeDoArquivo()
    {
        PastaAtual pasta;
        QDir(pasta.dir.path()).mkdir(QStringLiteral("sub"));
        testservice::ServicoTeste servico;
        servico.setVeiculos(2);
        const QString login = QStringLiteral("../sub/x y");
        servico.setLogin(login);
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("ana"), login, true);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QVERIFY(servico.fecharPrincipal());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Deslogado), 20000);
        QVERIFY(QFile::exists(QStringLiteral(".._sub_x_y.log")));
        QCOMPARE(QDir(pasta.dir.path() + QStringLiteral("/sub")).entryList(QDir::Files).size(), 0);
    }

    // A record that could not be written leaves nothing pending: the next failure writes.
    void naoGravadoNaoPendente()
    {
        PastaAtual pasta;
        QDir atual(pasta.dir.path());
        QVERIFY(atual.mkdir(QStringLiteral("op1.log")));
        testservice::ServicoTeste servico;
        servico.setVeiculos(2);
        servico.setLogin(QStringLiteral("op1"));
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("ana"), QStringLiteral("op1"), true);
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QVERIFY(servico.fecharPrincipal());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Deslogado), 20000);
        QVERIFY(atual.rmdir(QStringLiteral("op1.log")));

        // No login end in between: the refused connection of the next attempt writes.
        servico.parar();
        operadorlogin::preencher(caixas, SENHA);
        w.logar();
        QTRY_COMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
        QVERIFY(lerArquivo(QStringLiteral("op1.log")).endsWith("|4|127.0.0.1"));
        QCOMPARE(servico.quadros('C', 258).size(), 0);
    }

    // A chain ending in error has closed the connections: the record stays for later.
    void fimComErroGuarda()
    {
        PastaAtual pasta;
        const QByteArray registro("ana|op1|5|9|2020-01-01 10:00|16|127.0.0.1");
        {
            QFile f(QStringLiteral("op1.log"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(registro);
        }
        operadorlogin::configurar(1, QStringLiteral("ana"), QStringLiteral("op1"), true);
        ModalBoxes caixas;
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        conf.setLogin(QStringLiteral("op1"));
        QVERIFY(conf.getEnviarLogConexao());
        QSignalSpy envios(&w, &frmMain::logDesconexao);
        w.loginFinalizado(true);
        QCOMPARE(envios.count(), 0);
        QCOMPARE(lerArquivo(QStringLiteral("op1.log")), registro);
    }

    // A failure the connections report while a cancel closes them (a flush to a service
    // that has gone) comes after the record: it neither reaches the next record nor shows a
    // box.
    void falhaAoFecharNaoConta()
    {
        PastaAtual pasta;
        operadorlogin::configurar(1, QStringLiteral("ana"), QStringLiteral("op1"), true);
        ModalBoxes caixas;
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        conf.setLogin(QStringLiteral("op1"));
        const int caixasAntes = caixas.quantidade();
        bool emitida = false;
        QObject::connect(&w, &frmMain::clearNotificacoes, &w, [&w, &emitida] {
            if (emitida)
                return;
            emitida = true;
            emit w.getTcpPrincipal()->errorOccurred(QAbstractSocket::RemoteHostClosedError);
            emit w.getTcpEvento()->errorOccurred(QAbstractSocket::RemoteHostClosedError);
        });
        w.cancelarLogin(true);
        QVERIFY(lerArquivo(QStringLiteral("op1.log")).endsWith("|0|"));
        QCOMPARE(w.getMotivoDesconexao(), 0);
        QCOMPARE(caixas.quantidade(), caixasAntes);
        QCOMPARE(w.getEstadoLogin(), int(frmMain::Deslogado));
    }

    void desligado()
    {
        PastaAtual pasta;
        testservice::ServicoTeste servico;
        servico.setVeiculos(3);
        servico.setLogin(QStringLiteral("op1"));
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("ana"), QStringLiteral("op1"), false);
        // An old record stays unsent.
        {
            QFile f(QStringLiteral("op1.log"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ana|op1|1|2|2020-01-01 10:00|1|127.0.0.1");
        }
        ModalBoxes caixas;
        operadorlogin::preencher(caixas, SENHA);
        cliConf conf;
        frmMain w(&conf, qApp, nullptr, Qt::WindowFlags());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        QVERIFY(servico.fecharPrincipal());
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Deslogado), 20000);
        QCOMPARE(lerArquivo(QStringLiteral("op1.log")), QByteArray("ana|op1|1|2|2020-01-01 10:00|1|127.0.0.1"));
        operadorlogin::preencher(caixas, SENHA);
        w.logar();
        QTRY_COMPARE_WITH_TIMEOUT(w.getEstadoLogin(), int(frmMain::Logado), 60000);
        // A logoff's record goes out after anything the login end sent.
        caixas.responder(QStringLiteral("&Sim"));
        w.logar();
        QVERIFY(servico.esperarQuadro('C', 271, 10000));
        QCOMPARE(servico.quadros('C', 258).size(), 0);
    }
};

QTEST_MAIN(tst_registrodesconexao)
#include "tst_registrodesconexao.moc"
