// Request frames of the login, occurrence and notification requests, written by
// hand from the protocol, and the refusals of requests that cannot be sent.
#include <QtTest>
#include <QSignalSpy>

#include "loopback.h"
#include "modalboxes.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

QDateTime quando(const char* texto)
{
    return QDateTime::fromString(QString::fromLatin1(texto), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Codes of the 'C' frames in a stream of parameterless requests (9 bytes each).
QList<int> codigos(const QByteArray& fluxo)
{
    QList<int> r;
    for (int i = 0; i + 9 <= fluxo.size(); i += 9)
        r << (uint8_t(fluxo[i + 1]) | (uint8_t(fluxo[i + 2]) << 8));
    return r;
}

} // namespace

class tst_linkrequisicoes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    void quadros_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("5 getVeiculos") << "getVeiculos" << hex("43 05 00 00 00 01 00 00 00");
        QTest::newRow("6 getLastVeiculos") << "getLastVeiculos" << hex("43 06 00 00 00 01 00 00 00");
        QTest::newRow("8 getAtuadores") << "getAtuadores" << hex("43 08 00 00 00 01 00 00 00");
        QTest::newRow("37 atualizarOcorrencias")
            << "atualizarOcorrencias"
            << hex("43 25 00 00 00 05  00 08 00 02 00 00 00 01 00 00 00  01 04 00 03 00 00 00"
                   "  02 04 00 04 00 00 00  03 01 00 01  04 02 00 6F 6B");
        QTest::newRow("42 getOcorrenciasPendentes")
            << "getOcorrenciasPendentes"
            << hex("43 2A 00 00 00 04  00 04 00 01 00 00 00  01 04 00 14 00 00 00  02 13 00") + "2024-03-10 08:00:00"
                   + hex("03 13 00") + "2024-03-10 14:00:00";
        QTest::newRow("57 inserirNota")
            << "inserirNota" << hex("43 39 00 00 00 02  00 04 00 05 00 00 00  01 04 00 6E 6F 74 61");
        QTest::newRow("58 getNotas") << "getNotas"
                                     << hex("43 3A 00 00 00 02  00 04 00 05 00 00 00  01 04 00 0A 00 00 00");
        QTest::newRow("85 report") << "report"
                                   << hex("52 55 00 00 00  02 01  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");
        QTest::newRow("123 getRelatorios2") << "getRelatorios2" << hex("43 7B 00 00 00 01 00 00 00");
        QTest::newRow("257 getVeiculosGerenciadora") << "getVeiculosGerenciadora" << hex("43 01 01 00 00 01 00 00 00");
        QTest::newRow("258 logDesconexao")
            << "logDesconexao"
            << hex("43 02 01 00 00 07  00 01 00 75  01 01 00 6C  02 04 00 01 00 00 00  03 04 00 02 00 00 00"
                   "  04 13 00") + "2024-01-01 10:00:00" + hex("05 01 00 03  06 08 00") + "10.0.0.1";
        QTest::newRow("260 inserirPontoRefEvento")
            << "inserirPontoRefEvento"
            << hex("43 04 01 00 00 04  00 08 00 09 00 00 00 00 00 00 00  01 01 00 50  02 04 00 64 00 00 00"
                   "  03 04 00 C8 00 00 00");
        QTest::newRow("271 registraLogout") << "registraLogout" << hex("43 0F 01 00 00 01 00 00 00");
        QTest::newRow("336 atuPanicoTeste") << "atuPanicoTeste" << hex("43 50 01 00 00 01 00 04 00 05 00 00 00");
        QTest::newRow("337 insPanicoTeste")
            << "insPanicoTeste" << hex("43 51 01 00 00 02  00 04 00 05 00 00 00  01 07 00 41 42 43 31 44 32 33");
        QTest::newRow("338 isLoginGerenciadora") << "isLoginGerenciadora" << hex("43 52 01 00 00 01 00 00 00");
        QTest::newRow("345 getAutorizacaoChat") << "getAutorizacaoChat" << hex("43 59 01 00 00 01 00 00 00");
        QTest::newRow("346 listVeiculosPanicoTeste, cache vazio")
            << "executarComando346" << hex("43 5A 01 00 00 02  00 04 00 00 00 00 00  01 06 00 01 00 02 00 00 00");
        QTest::newRow("346 listVeiculosPanicoTeste, dois veículos")
            << "listaPanico"
            << hex("43 5A 01 00 00 02  00 04 00 02 00 00 00  01 16 00  01 00 02 00 02 00"
                   "  01 00 04 00 07 00 00 00  01 00 04 00 09 00 00 00");
        QTest::newRow("368 getClientes") << "getClientes" << hex("43 70 01 00 00 01 00 00 00");
        QTest::newRow("377 getNotificacaoVorlak")
            << "getNotificacaoVorlak" << hex("43 79 01 00 00 03  00 01 00 61  01 01 00 62  02 01 00 63");
        QTest::newRow("384 concluirNotificacoes") << "concluirNotificacoes"
                                                  << hex("43 80 01 00 00 01 00 04 00 07 00 00 00");
        QTest::newRow("385 getNotificacaoVorlakNaoConcluidas") << "getNotificacaoVorlakNaoConcluidas"
                                                               << hex("43 81 01 00 00 01 00 00 00");
        QTest::newRow("405 getOcoPendVeiooid")
            << "getOcoPendVeiooid"
            << hex("43 95 01 00 00 03  00 04 00 01 00 00 00  01 04 00 14 00 00 00  02 04 00 09 00 00 00");
        QTest::newRow("421 getListaIdiomas") << "getListaIdiomas" << hex("43 A5 01 00 00 01 00 00 00");
        QTest::newRow("422 getUserConfigs") << "getUserConfigs" << hex("43 A6 01 00 00 01 00 00 00");
        QTest::newRow("423 setUserConfigs")
            << "setUserConfigs" << hex("43 A7 01 00 00 02  00 02 00 01 00  01 11 00") + "America/Sao_Paulo";
        QTest::newRow("450 getContexto") << "getContexto" << hex("43 C2 01 00 00 01 00 02 00 01 00");
        QTest::newRow("466 getTokenVideoOcorrencia") << "getTokenVideoOcorrencia" << hex("43 D2 01 00 00 01 00 00 00");
    }

    void quadros()
    {
        QFETCH(QString, operacao);
        QFETCH(QByteArray, esperado);
        Ligacao l;
        l.conf.setOrdemFiltro(1);
        l.conf.setNumOcorrencias(20);
        l.conf.setHorasOcorrencias(6);
        l.conf.setPid(0x0102);
        l.conf.setPermissaoComando(uint64_t(1) << 2);
        for (int i = 0; i < 16; ++i)
            l.conf.identificadorLogin[i] = uint8_t(i);
        l.cliente->setRelogio([] { return quando("2024-03-10 14:00:00"); });
        QVERIFY(l.conectar());

        QObject dono;
        tcpClient* c = l.cliente;
        const QString& o = operacao;
        if (o == "getVeiculos") c->getVeiculos(&dono);
        else if (o == "getLastVeiculos") c->getLastVeiculos(&dono);
        else if (o == "getAtuadores") c->getAtuadores(&dono);
        else if (o == "atualizarOcorrencias") c->atualizarOcorrencias(&dono, 0x100000002ull, 3, 4, 1, "ok");
        else if (o == "getOcorrenciasPendentes") c->getOcorrenciasPendentes(&dono);
        else if (o == "inserirNota") c->inserirNota(&dono, 5, "nota");
        else if (o == "getNotas") c->getNotas(&dono, 5, 10);
        else if (o == "report") c->report(&dono);
        else if (o == "getRelatorios2") c->getRelatorios2(&dono);
        else if (o == "getVeiculosGerenciadora") c->getVeiculosGerenciadora(&dono);
        else if (o == "logDesconexao") c->logDesconexao(&dono, "u", "l", 1, 2, "2024-01-01 10:00:00", 3, "10.0.0.1");
        else if (o == "inserirPontoRefEvento") c->inserirPontoRefEvento(&dono, 9, "P", 100, 200);
        else if (o == "registraLogout") c->registraLogout(&dono);
        else if (o == "atuPanicoTeste") c->atuPanicoTeste(&dono, 5);
        else if (o == "insPanicoTeste") c->insPanicoTeste(&dono, 5, "ABC1D23");
        else if (o == "isLoginGerenciadora") c->isLoginGerenciadora(&dono);
        else if (o == "getAutorizacaoChat") c->getAutorizacaoChat(&dono);
        else if (o == "executarComando346") c->executarComando(&dono, 346, 77);
        else if (o == "listaPanico") c->enviarListaPanicoTeste(&dono, {7, 9});
        else if (o == "getClientes") c->getClientes(&dono);
        else if (o == "getNotificacaoVorlak") c->getNotificacaoVorlak(&dono, "a", "b", "c");
        else if (o == "concluirNotificacoes") c->concluirNotificacoes(&dono, 7);
        else if (o == "getNotificacaoVorlakNaoConcluidas") c->getNotificacaoVorlakNaoConcluidas(&dono);
        else if (o == "getOcoPendVeiooid") c->getOcoPendVeiooid(&dono, 9);
        else if (o == "getListaIdiomas") c->getListaIdiomas(&dono);
        else if (o == "getUserConfigs") c->getUserConfigs(&dono);
        else if (o == "setUserConfigs") c->enviarUserConfigs(&dono, 1, "America/Sao_Paulo");
        else if (o == "getContexto") c->getContexto(&dono);
        else if (o == "getTokenVideoOcorrencia") c->getTokenVideoOcorrencia(&dono);
        else QFAIL("operação desconhecida");

        QVERIFY(l.srv.esperarBytes(esperado.size()));
        QCOMPARE(paraHex(l.srv.colher(30)), paraHex(esperado));
        // One pending request, with the frame's code and the requester.
        QCOMPARE(l.conf.quantidadeComandos(), 1);
        const stComando p = l.conf.getComando(0);
        QCOMPARE(p.solicitante, &dono);
        QCOMPARE(p.comando, uint32_t(uint8_t(esperado[1]) | (uint8_t(esperado[2]) << 8)));
    }

    void contextos()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.cliente->atualizarOcorrencias(nullptr, 0x100000002ull, 3, 4, 1, "ok");
        l.cliente->inserirPontoRefEvento(nullptr, 9, "P", 1, 2);
        l.cliente->getContexto(nullptr);
        l.cliente->enviarListaPanicoTeste(nullptr, {7, 9});
        l.cliente->getClientes(nullptr);

        const QVariantList a = l.conf.getComando(0).dados.toList();
        QCOMPARE(a.size(), 5);
        QCOMPARE(a.at(0).toLongLong(), 0x100000002ll);
        QCOMPARE(a.at(1).toUInt(), 3u);
        QCOMPARE(a.at(2).toUInt(), 4u);
        QCOMPARE(a.at(3).userType(), int(QMetaType::Int));
        QCOMPARE(a.at(3).toInt(), 1);
        QCOMPARE(a.at(4).toString(), QStringLiteral("ok"));
        QCOMPARE(l.conf.getComando(1).dados.userType(), int(QMetaType::LongLong));
        QCOMPARE(l.conf.getComando(1).dados.toLongLong(), 9ll);
        QCOMPARE(l.conf.getComando(2).dados.userType(), int(QMetaType::Int));
        QCOMPARE(l.conf.getComando(2).dados.toInt(), 0);
        const QVariantList lista = l.conf.getComando(3).dados.toList();
        QCOMPARE(lista, QVariantList() << QVariant(int32_t(2)) << QVariant(7u) << QVariant(9u));
        QVERIFY(!l.conf.getComando(4).dados.isValid());
    }

    void janelaDasOcorrencias_data()
    {
        QTest::addColumn<QDateTime>("agora");
        QTest::addColumn<int>("horas");
        QTest::addColumn<QByteArray>("inicio");
        QTest::addColumn<QByteArray>("fim");
        QTest::newRow("mesmo dia") << quando("2024-03-10 14:00:00") << 6 << QByteArray("2024-03-10 08:00:00")
                                   << QByteArray("2024-03-10 14:00:00");
        QTest::newRow("meia-noite") << quando("2024-03-10 03:00:00") << 6 << QByteArray("2024-03-09 21:00:00")
                                    << QByteArray("2024-03-10 03:00:00");
        QTest::newRow("zero horas") << quando("2024-03-10 03:00:00") << 0 << QByteArray("2024-03-10 03:00:00")
                                    << QByteArray("2024-03-10 03:00:00");
    }

    void janelaDasOcorrencias()
    {
        QFETCH(QDateTime, agora);
        QFETCH(int, horas);
        QFETCH(QByteArray, inicio);
        QFETCH(QByteArray, fim);
        Ligacao l;
        l.conf.setHorasOcorrencias(horas);
        l.cliente->setRelogio([agora] { return agora; });
        QVERIFY(l.conectar());
        l.cliente->getOcorrenciasPendentes(nullptr);
        QVERIFY(l.srv.esperarBytes(64));
        const QByteArray q = l.srv.colher(30);
        QCOMPARE(q.mid(23, 19), inicio);
        QCOMPARE(q.mid(45, 19), fim);
    }

    void cadeiaDeLogin_data()
    {
        QTest::addColumn<bool>("administrador");
        QTest::addColumn<bool>("naoCarregarOcorrencias");
        QTest::addColumn<QList<int>>("sequencia");
        QTest::newRow("completa") << false << false << (QList<int>() << 368 << 41 << 8 << 5 << 6 << 42 << 123 << 345);
        QTest::newRow("configuração") << true << false << (QList<int>() << 368 << 41 << 8 << 5 << 123 << 345);
        QTest::newRow("sem ocorrências") << false << true << (QList<int>() << 368 << 41 << 8 << 5 << 6 << 123 << 345);
    }

    void cadeiaDeLogin()
    {
        QFETCH(bool, administrador);
        QFETCH(bool, naoCarregarOcorrencias);
        QFETCH(QList<int>, sequencia);
        Ligacao l;
        l.conf.setLoginAdministrador(administrador);
        l.conf.setNaoCarregarOcorrencias(naoCarregarOcorrencias);
        QVERIFY(l.conectar());
        QObject dono;
        // The answers of the chain, in order, as their decoders would emit them.
        emit l.cmd.logado(&dono);
        emit l.cmd.loginClientesOk(&dono);
        emit l.cmd.loginAtuadoresOk(&dono);
        emit l.cmd.loginVeiculosOk(&dono);
        if (!administrador) {
            emit l.cmd.loginLastVeiculosOk(&dono);
            if (!naoCarregarOcorrencias)
                emit l.cmd.loginOcorrenciasPendentesOk(&dono);
        }
        emit l.cmd.loginAutorizacaoChat(&dono);
        QTest::qWait(100);
        QByteArray fluxo = l.srv.recebido;
        // The occurrences request is the one frame of the chain with a block of its own.
        const int i42 = fluxo.indexOf(hex("43 2A 00"));
        if (i42 >= 0)
            fluxo.replace(i42, 64, hex("43 2A 00 00 00 00 00 00 00"));
        QCOMPARE(codigos(fluxo), sequencia);
        for (int t = 0; t < l.conf.quantidadeComandos(); ++t)
            QCOMPARE(l.conf.getComando(uint16_t(t)).solicitante, &dono);
    }

    void notaSemPermissao()
    {
        ModalBoxes caixas;
        Ligacao l;
        QVERIFY(l.conectar());
        l.cliente->inserirNota(nullptr, 5, "nota");
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QString::fromUtf8("Restrição"));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Permissão negada!"));
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(50), QByteArray());
    }

    void camposFixosETextos()
    {
        Ligacao l;
        l.conf.setPermissaoComando(uint64_t(1) << 2);
        QVERIFY(l.conectar());
        // A note of 512 characters goes out as its first 511.
        l.cliente->inserirNota(nullptr, 1, QString(512, QLatin1Char('n')));
        QVERIFY(l.srv.esperarBytes(5 + 1 + 7 + 3 + 511));
        QByteArray q = l.srv.colher(30);
        QCOMPARE(q.size(), 5 + 1 + 7 + 3 + 511);
        QCOMPARE(q.mid(13, 3), hex("01 FF 01"));

        // A zone id longer than its 128-byte field is cut to 127 bytes.
        l.cliente->enviarUserConfigs(nullptr, 3, QString(200, QLatin1Char('z')));
        QVERIFY(l.srv.esperarBytes(5 + 1 + 5 + 3 + 127));
        q = l.srv.colher(30);
        QCOMPARE(q.size(), 5 + 1 + 5 + 3 + 127);
        QCOMPARE(q.mid(11, 3), hex("01 7F 00"));

        // A character outside Latin-1 becomes '?'.
        l.cliente->insPanicoTeste(nullptr, 1, QString::fromUtf8("A€B"));
        QVERIFY(l.srv.esperarBytes(19));
        QCOMPARE(l.srv.colher(30).right(6), hex("01 03 00 41 3F 42"));
    }

    void conexaoFechadaRecusaEAvisa()
    {
        Ligacao l;
        QSignalSpy avisos(l.cliente, &tcpClient::novoEvento);
        QSignalSpy grade(l.cliente, &tcpClient::disableUpdateGrid);
        l.cliente->getNotas(nullptr, 1, 2);
        l.cliente->getClientes(nullptr);
        l.cliente->report(nullptr);
        l.cliente->keepAlive(nullptr);
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(avisos.size(), 3);
        QCOMPARE(avisos.at(0).at(0).value<uint16_t>(), uint16_t(8));
        QCOMPARE(avisos.at(0).at(1).toList().at(0).toString(), QString::fromUtf8("Comando não enviado"));
        QVERIFY(avisos.at(0).at(1).toList().at(1).toString().endsWith(
            QString::fromUtf8("<br>Comando de solicitação de notas")));
        QCOMPARE(grade.size(), 0);

        // The same after the connection dropped.
        QVERIFY(l.conectar());
        l.srv.fechar();
        QTRY_COMPARE(l.cliente->state(), QAbstractSocket::UnconnectedState);
        l.cliente->getUserConfigs(nullptr);
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(avisos.size(), 4);
    }

    void pedidoQueNaoCabeNoQuadro()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        // A text over 65,535 bytes, and two that fit alone but not together.
        l.cliente->insPanicoTeste(nullptr, 1, QString(70000, QLatin1Char('p')));
        l.cliente->logDesconexao(nullptr, QString(40000, QLatin1Char('u')), QString(40000, QLatin1Char('l')), 1, 2,
                                 "d", 3, "ip");
        // An array past 65,535 bytes.
        QList<uint32_t> muitos;
        for (uint32_t i = 0; i < 9000; ++i)
            muitos << i;
        l.cliente->enviarListaPanicoTeste(nullptr, muitos);
        QCOMPARE(l.conf.quantidadeComandos(), 0);
        QCOMPARE(l.srv.colher(100), QByteArray());

        // The largest frame that fits still goes out.
        l.cliente->insPanicoTeste(nullptr, 1, QString(65535 - 5 - 1 - 7 - 3, QLatin1Char('p')));
        QVERIFY(l.srv.esperarBytes(65535));
        QCOMPARE(l.srv.colher(50).size(), 65535);
        QCOMPARE(l.conf.quantidadeComandos(), 1);
    }

    void executarComandoPorCodigo()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        l.cliente->executarComando(nullptr, 5, 1);
        l.cliente->executarComando(nullptr, 700, 1);
        l.cliente->executarComando(nullptr, 692, 1);
        QCOMPARE(l.srv.colher(50), QByteArray());
        QCOMPARE(l.conf.quantidadeComandos(), 0);
    }

    void clientesSuspendeAGradeAntesDoQuadro()
    {
        Ligacao l;
        QVERIFY(l.conectar());
        int escritosAntes = -1;
        connect(l.cliente, &tcpClient::disableUpdateGrid, this,
                [&] { escritosAntes = int(l.cliente->bytesToWrite()); });
        l.cliente->getClientes(nullptr);
        QCOMPARE(escritosAntes, 0);
        QVERIFY(l.srv.esperarBytes(9));
    }
};

QTEST_MAIN(tst_linkrequisicoes)
#include "tst_linkrequisicoes.moc"
