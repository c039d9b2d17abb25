// The reply and event decoder: its tables, the generic handlers and the code texts.
#include <QtTest>
#include <QHash>
#include <QSignalSpy>
#include <QTranslator>

#include "loopback.h"

namespace {

// Translations of the "comandos" context given in the test.
class Tradutor : public QTranslator
{
public:
    QString translate(const char* contexto, const char* origem, const char* desambiguacao = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(desambiguacao);
        Q_UNUSED(n);
        if (QByteArray(contexto) != "comandos")
            return QString();
        return tabela.value(QString::fromUtf8(origem));
    }
    bool isEmpty() const override { return false; }
    QHash<QString, QString> tabela;
};

const char* const FRASE = "A versao corrente do software nao e mais aceita. Por favor atualize para a versao ";

QByteArray latin1(const char* utf8)
{
    return QString::fromUtf8(utf8).toLatin1();
}

// 'N' frame with a text at index 0.
QByteArray recusa(uint16_t codigo, uint16_t ticket, const QByteArray& texto)
{
    QByteArray q;
    q.append('N');
    q.append(char(codigo & 0xFF)).append(char(codigo >> 8));
    q.append(char(ticket & 0xFF)).append(char(ticket >> 8));
    q.append(char(1)).append(char(0));
    q.append(char(texto.size() & 0xFF)).append(char(texto.size() >> 8));
    return q + texto;
}

int contar(const comandos::Tratador* tabela, int n, comandos::Tratador t)
{
    int c = 0;
    for (int i = 0; i < n; ++i)
        if (tabela[i] == t)
            ++c;
    return c;
}

} // namespace

class tst_linkcomandos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    void tabelas()
    {
        cliConf conf;
        comandos cmd(nullptr, &conf);
        const int N = comandos::TAM_TABELA;
        QCOMPARE(contar(cmd.tabelaAck, N, &comandos::ack_generico), 146);
        QCOMPARE(contar(cmd.tabelaNack, N, &comandos::nack_generico), 381);
        QCOMPARE(contar(cmd.tabelaNack, N, &comandos::nack_login), 2);
        QCOMPARE(contar(cmd.tabelaNack, N, &comandos::nack_processaLogin), 5);
        QVERIFY(cmd.tabelaNack[1] == &comandos::nack_login);
        QVERIFY(cmd.tabelaNack[42] == &comandos::nack_login);
        for (int c : {4, 5, 6, 8, 368})
            QVERIFY(cmd.tabelaNack[c] == &comandos::nack_processaLogin);
        QVERIFY(cmd.tabelaNack[220] == &comandos::nack_generico_erro_traduzido);
        for (int c : {0, 16, 43, 83, 84, 467, 692})
            QVERIFY2(cmd.tabelaAck[c] == &comandos::stub_comando, qPrintable(QString::number(c)));
        for (int c : {0, 43, 108, 467, 692})
            QVERIFY2(cmd.tabelaNack[c] == &comandos::stub_comando, qPrintable(QString::number(c)));
        QVERIFY(cmd.tabelaNack[374] == &comandos::nack_generico);
        QVERIFY(cmd.tabelaAck[374] == &comandos::ack_generico);
        QVERIFY(cmd.tabelaAck[2] == &comandos::ack_generico);
        QVERIFY(cmd.tabelaAck[453] == &comandos::ack_generico);
        const comandos::Tratador eventos[comandos::TAM_TABELA_EVENTO] = {
            &comandos::stub_comando,   &comandos::evt_atuCliente,    &comandos::evt_atuVeiculo,
            &comandos::evt_remCliente, &comandos::evt_remVeiculo,    &comandos::evt_posicao,
            &comandos::evt_ocorrencia, &comandos::evt_atuOcorrencia, &comandos::evt_popup,
            &comandos::evt_notificacao_vorlak};
        for (int c = 0; c < comandos::TAM_TABELA_EVENTO; ++c)
            QVERIFY2(cmd.tabelaEvento[c] == eventos[c], qPrintable(QString::number(c)));

        // Codes beyond the tables are ignored by the registration.
        cmd.registrarAck(693, &comandos::ack_generico);
        cmd.registrarEvento(10, &comandos::ack_generico);
        cmd.registrarEvento(9, &comandos::ack_generico);
        QVERIFY(cmd.tabelaEvento[9] == &comandos::ack_generico);
    }

    void descricaoComando_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        const QString indefinida = QString::fromUtf8("Resposta de comando não definida");
        QTest::newRow("0") << 0 << QStringLiteral("Comando desconhecido");
        QTest::newRow("1") << 1 << QStringLiteral("Comando de login");
        QTest::newRow("2") << 2 << QStringLiteral("Comando de bloqueio");
        QTest::newRow("5") << 5 << QString::fromUtf8("Comando de veí\u00adculos");
        QTest::newRow("14") << 14 << QString::fromUtf8("Comando mascaramento de saí\u00addas");
        QTest::newRow("50") << 50 << QString::fromUtf8("Comando de iní\u00adcio de operação");
        QTest::newRow("85") << 85 << QString::fromUtf8("Comando de solicitação de report");
        QTest::newRow("374") << 374 << QStringLiteral("Perfil salvo com sucesso.");
        QTest::newRow("382") << 382 << QStringLiteral("Embarque de Layout de Rotograma Falado enviado");
        QTest::newRow("411") << 411 << QStringLiteral("Falha ao carregar areas circulares");
        QTest::newRow("466") << 466 << QStringLiteral("Comando token de video de ocorrencia");
        QTest::newRow("35") << 35 << indefinida;
        QTest::newRow("338") << 338 << indefinida;
        QTest::newRow("345") << 345 << indefinida;
        QTest::newRow("450") << 450 << indefinida;
        QTest::newRow("467") << 467 << indefinida;
        QTest::newRow("600") << 600 << indefinida;
        QTest::newRow("65535") << 65535 << indefinida;
    }

    void descricaoComando()
    {
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        QCOMPARE(comandos::descricaoComando(uint16_t(codigo)), texto);
    }

    void descricoesDistintasDoPadrao()
    {
        const QString indefinida = comandos::descricaoComando(600);
        int comFrase = 0;
        for (int c = 0; c <= 466; ++c)
            if (comandos::descricaoComando(uint16_t(c)) != indefinida)
                ++comFrase;
        QCOMPARE(comFrase, 279);
    }

    void recusaDeLogin_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<bool>("traduzir");
        QTest::addColumn<QString>("esperado");
        const QByteArray acentuada = latin1("A versão corrente do software não é mais aceita. Por favor atualize "
                                            "para a versão 4.32.0");
        QTest::newRow("versão, sem tradução") << 0 << 1 << acentuada << false
                                             << QString::fromLatin1(FRASE) + QStringLiteral("4.32.0");
        QTest::newRow("versão, traduzida") << 0 << 1 << acentuada << true
                                          << QStringLiteral("Outdated client; please update to version 4.32.0");
        QTest::newRow("versão sem acentos, eventos")
            << 1 << 42 << QByteArray(FRASE) + "4.32.0" << true
            << QStringLiteral("Outdated client; please update to version 4.32.0");
        QTest::newRow("texto Latin-1 sem tradução")
            << 0 << 1 << latin1("Usuário inválido ou sem permissão") << false
            << QString::fromUtf8("Usuário inválido ou sem permissao");
        QTest::newRow("texto traduzido") << 0 << 1 << QByteArray("Usuario bloqueado") << true
                                        << QStringLiteral("User blocked");
    }

    void recusaDeLogin()
    {
        QFETCH(int, tipo);
        QFETCH(int, codigo);
        QFETCH(QByteArray, texto);
        QFETCH(bool, traduzir);
        QFETCH(QString, esperado);
        Tradutor tradutor;
        tradutor.tabela.insert(QString::fromLatin1(FRASE), QStringLiteral("Outdated client; please update to version "));
        tradutor.tabela.insert(QStringLiteral("Usuario bloqueado"), QStringLiteral("User blocked"));
        if (traduzir)
            QCoreApplication::installTranslator(&tradutor);

        Ligacao l(tipo);
        QSignalSpy recusas(&l.cmd, &comandos::loginRecusado);
        QVERIFY(l.conectar());
        l.srv.escrever(recusa(uint16_t(codigo), 3, texto));
        QVERIFY(recusas.wait(3000));
        QCOMPARE(recusas.at(0).at(0).toString(), esperado);
        QCoreApplication::removeTranslator(&tradutor);
    }

    void recusasDaCargaDoLogin()
    {
        Ligacao l;
        QSignalSpy recusas(&l.cmd, &comandos::loginRecusado);
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);
        QVERIFY(l.conectar());
        l.srv.escrever(recusa(5, 1, latin1("Sem veículos é ã")) + recusa(368, 2, QByteArray()) + hex("4E 08 00 03 00 00"));
        QTRY_COMPARE(popups.size(), 1);
        QCOMPARE(recusas.size(), 2);
        QCOMPARE(recusas.at(0).at(0).toString(), QString::fromUtf8("Sem veículos é ã"));
        QCOMPARE(recusas.at(1).at(0).toString(), QString());
        // Code 8 with an empty block stored nothing: an unexpected answer.
        QCOMPARE(popups.at(0).at(1).toList().at(1).toString(),
                 QStringLiteral("Ocorreu uma resposta inesperada do servidor ao executar o comando: <br>Comando de atuadores"));
    }

    void recusaComTextoTraduzido()
    {
        Tradutor tradutor;
        tradutor.tabela.insert(QStringLiteral("Sequencia invalida"), QStringLiteral("Invalid sequence"));
        QCoreApplication::installTranslator(&tradutor);
        Ligacao l;
        QSignalSpy recusas(&l.cmd, &comandos::comandoRecusado);
        QVERIFY(l.conectar());
        l.srv.escrever(recusa(220, 4, QByteArray("Sequencia invalida"))
                       + recusa(220, 5, QString::fromUtf8("Arquivo inválido").toUtf8()));
        QTRY_COMPARE(recusas.size(), 2);
        QCOMPARE(recusas.at(0).at(0).value<uint16_t>(), uint16_t(220));
        QCOMPARE(recusas.at(0).at(1).value<uint16_t>(), uint16_t(4));
        QCOMPARE(recusas.at(0).at(2).toString(), QStringLiteral("Invalid sequence"));
        QCOMPARE(recusas.at(1).at(2).toString(), QString::fromUtf8("Arquivo inválido"));
        QCoreApplication::removeTranslator(&tradutor);
    }

    void recusaLongaCortadaEmPasso()
    {
        Ligacao l;
        QSignalSpy recusas(&l.cmd, &comandos::comandoRecusado);
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        QVERIFY(l.conectar());
        QByteArray longo(2000, 'x');
        longo[0] = char(0xC7);
        l.srv.escrever(recusa(2, 9, longo) + hex("41 07 00 0A 00  01 00 00 00"));
        QTRY_COMPARE(aceitos.size(), 1);
        QCOMPARE(recusas.size(), 1);
        const QString texto = recusas.at(0).at(2).toString();
        QCOMPARE(texto.size(), comandos::TAM_TEXTO - 1);
        QCOMPARE(texto.at(0), QChar(0xC7));
    }

    void aceiteComBlocoGrande()
    {
        Ligacao l;
        QSignalSpy aceitos(&l.cmd, &comandos::comandoAceito);
        QVERIFY(l.conectar());
        QByteArray quadro = hex("41 02 00 01 00  02 00 FF FF") + QByteArray(65535, 'a') + hex("01 00 00");
        l.srv.escrever(quadro + hex("41 03 00 02 00  00"));
        QTRY_COMPARE_WITH_TIMEOUT(aceitos.size(), 2, 10000);
        QCOMPARE(aceitos.at(1).at(0).value<uint16_t>(), uint16_t(3));
    }

    void recusaDeCodigoSemDecodificadorEmPasso()
    {
        Ligacao l;
        QSignalSpy recusas(&l.cmd, &comandos::comandoRecusado);
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);
        QVERIFY(l.conectar());
        l.srv.escrever(recusa(108, 1, "perfil") + recusa(2, 2, "negado"));
        QTRY_COMPARE(recusas.size(), 1);
        QCOMPARE(recusas.at(0).at(2).toString(), QStringLiteral("negado"));
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.at(0).at(1).toList().at(1).toString(),
                 QStringLiteral("Ocorreu uma resposta inesperada do servidor ao executar o comando: <br>")
                     + comandos::descricaoComando(108));
    }

    // A refused IP-restriction profile is an ordinary refusal with its reason.
    void recusaDePerfilIp()
    {
        Ligacao l;
        QSignalSpy recusas(&l.cmd, &comandos::comandoRecusado);
        QSignalSpy popups(l.cliente, &tcpClient::novoEvento);
        QVERIFY(l.conectar());
        l.srv.escrever(recusa(374, 1, "perfil") + recusa(2, 2, "negado"));
        QTRY_COMPARE(recusas.size(), 2);
        QCOMPARE(recusas.at(0).at(0).value<uint16_t>(), uint16_t(374));
        QCOMPARE(recusas.at(0).at(2).toString(), QStringLiteral("perfil"));
        QCOMPARE(recusas.at(1).at(2).toString(), QStringLiteral("negado"));
        QCOMPARE(popups.size(), 0);
    }
};

QTEST_MAIN(tst_linkcomandos)
#include "tst_linkcomandos.moc"
