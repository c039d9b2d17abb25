// Answers of the monitoring centre's notices (search 377, open notices 385) and of the
// keypad layout embarked on a vehicle (64), pushed by the test service on a logged-in
// connection.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/loginprofiler.h"
#include "eventos_apoio.h"

namespace {

struct Perfil
{
    QString evento;
    QString detalhe;
    QString quantidade;
};

testservice::NotificacaoFrota notificacao(qint32 id, const QString& placa, const QString& dataHora,
                                          const QString& conclusao = QString(), const QString& login = QString())
{
    testservice::NotificacaoFrota n;
    n.id = id;
    n.idTipo = id % 2 ? 1 : 2;
    n.tipo = id % 2 ? QStringLiteral("DIRECIONADO") : QStringLiteral("RETIRADO");
    n.descricao = id % 2 ? QStringLiteral("Sinal Direcionado") : QStringLiteral("Sinal Retirado");
    n.placa = placa;
    n.dataHora = dataHora;
    n.dataConclusao = conclusao;
    n.loginConclusao = login;
    return n;
}

// The notices as arrays of at most three elements; an element id of 0 stands for
// one that carries only its two ids (5 and 1).
testservice::Bloco resposta(const QList<testservice::Bloco>& elementos)
{
    testservice::Bloco b;
    QString erro;
    if (!testservice::montarRespostaEmArrays(elementos, &b, &erro, 3))
        qWarning("%s", qPrintable(erro));
    return b;
}

QList<testservice::Bloco> seisNotificacoes()
{
    QList<testservice::Bloco> e;
    e << testservice::blocoNotificacao(notificacao(1, QStringLiteral("ABC-1234"), QStringLiteral("10-03-2024 14:00:00")));
    e << testservice::blocoNotificacao(notificacao(2, QStringLiteral("DEF-5678"), QStringLiteral("10-03-2024 15:30:00"),
                                                   QStringLiteral("10-03-2024 16:00:00"), QStringLiteral("joana")));
    e << testservice::blocoNotificacao(notificacao(3, QStringLiteral("Placa Ç"), QStringLiteral("01-01-2024 00:30:00")));
    e << testservice::blocoNotificacao(notificacao(4, QStringLiteral("GHI-9012"), QStringLiteral("10-03-2024 08:00:00")));
    // Only the two ids: the rest reads empty, not the previous notice's values.
    e << testservice::Bloco().u32(5).u32(1);
    e << testservice::blocoNotificacao(notificacao(6, QStringLiteral("JKL-3456"), QStringLiteral("10-03-2024 09:00:00")));
    return e;
}

// id, idTipo, tipo, descricao, placa, dataHora, dataConclusao, loginConclusao.
QVariantList campos(const notificacaoVorlak& n)
{
    return {static_cast<int>(n.id), static_cast<int>(n.idTipo), n.tipo, n.descricao, n.placa, n.dataHora,
            n.dataConclusao, n.loginConclusao};
}

// The operator's zone is one hour behind the service's: dates come one hour earlier.
QList<QVariantList> seisEsperadas()
{
    const QString dir = QStringLiteral("DIRECIONADO"), ret = QStringLiteral("RETIRADO");
    const QString sd = QStringLiteral("Sinal Direcionado"), sr = QStringLiteral("Sinal Retirado");
    return {
        {1, 1, dir, sd, QStringLiteral("ABC-1234"), QStringLiteral("10-03-2024 13:00:00"), QString(), QString()},
        {2, 2, ret, sr, QStringLiteral("DEF-5678"), QStringLiteral("10-03-2024 14:30:00"),
         QStringLiteral("10-03-2024 15:00:00"), QStringLiteral("joana")},
        {3, 1, dir, sd, QStringLiteral("Placa Ç"), QStringLiteral("31-12-2023 23:30:00"), QString(), QString()},
        {4, 2, ret, sr, QStringLiteral("GHI-9012"), QStringLiteral("10-03-2024 07:00:00"), QString(), QString()},
        {5, 1, QString(), QString(), QString(), QString(), QString(), QString()},
        {6, 2, ret, sr, QStringLiteral("JKL-3456"), QStringLiteral("10-03-2024 08:00:00"), QString(), QString()},
    };
}

QList<Perfil> lerPerfil(const QString& caminho, const QString& prefixo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<Perfil> r;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Fields of interest are quoted texts and plain numbers without commas.
        QStringList c;
        QString atual;
        bool aspas = false;
        for (const QChar ch : linha) {
            if (ch == QLatin1Char('"'))
                aspas = !aspas;
            else if (ch == QLatin1Char(',') && !aspas) {
                c << atual;
                atual.clear();
            } else
                atual += ch;
        }
        c << atual;
        if (c.size() > 5 && c.at(3).startsWith(prefixo))
            r.append({c.at(3), c.at(4), c.at(5)});
    }
    return r;
}

const QString NAO_CONCLUIDAS = QStringLiteral("ack_getNotificacaoVorlakNaoConcluidas");

} // namespace

Q_DECLARE_METATYPE(testservice::Bloco)

class tst_notificacoes : public QObject
{
    Q_OBJECT

    QTemporaryDir pastaPerfil;

    struct Recebido
    {
        QList<QVariantList> busca;
        QList<QList<QVariantList>> listas;
        QVector<uint16_t> tickets;   // of each searched notice
    };

    void ligar(LigacaoEventos& l, Recebido& r)
    {
        l.conf.setTimeZone(QTimeZone("America/Manaus"));
        QObject::connect(&l.cmd, &comandos::getNotificacaoVorlakOk, [&r](uint16_t ticket, notificacaoVorlak n) {
            r.busca.append(campos(n));
            r.tickets.append(ticket);
        });
        QObject::connect(&l.cmd, &comandos::insereNotificacoesVorlak, [&r](QList<notificacaoVorlak> lista) {
            QList<QVariantList> c;
            for (const notificacaoVorlak& n : lista)
                c.append(campos(n));
            r.listas.append(c);
        });
    }

    // A popup event behind the answer: answered once everything before it was read.
    static bool seguinteEmPasso(LigacaoEventos& l)
    {
        l.servico.limparEventosEnviados();
        if (l.servico.enviarPopup(QStringLiteral("seguinte")) < 0 || !l.servico.esperarRespostasEventos(5000))
            return false;
        return l.servico.eventosEnviados().value(0).resposta == 'A' && !l.anuncios.isEmpty()
            && l.anuncios.last().dados.value(1).toString() == QStringLiteral("seguinte");
    }

    QList<Perfil> perfilDe(const std::function<void()>& acao)
    {
        LoginProfiler& p = LoginProfiler::instance();
        p.restart(QStringLiteral("notificacoes"));
        acao();
        const QString caminho = p.currentPath();
        p.finish(QStringLiteral("fim"));
        return lerPerfil(caminho, NAO_CONCLUIDAS);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(pastaPerfil.isValid());
        qputenv("QANDU_LOGIN_PROFILE_DIR", pastaPerfil.path().toLocal8Bit());
        qRegisterMetaType<uint16_t>("uint16_t");
    }

    // Two arrays of three: six signals in array and element order, each with the answer's
    // ticket, dates in the operator's zone, a short element read with empty fields.
    void busca()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        Recebido r;
        ligar(l, r);
        QVERIFY(l.servico.enviarAck(l.conexao, 377, 12, resposta(seisNotificacoes())));
        QVERIFY(seguinteEmPasso(l));
        QCOMPARE(r.busca, seisEsperadas());
        QCOMPARE(r.tickets, QVector<uint16_t>(6, 12));
        QVERIFY(r.listas.isEmpty());
        QCOMPARE(l.nomes(), QStringList{QStringLiteral("novoEvento(8)")});
    }

    void naoConcluidas()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        Recebido r;
        ligar(l, r);
        const QList<Perfil> perfil = perfilDe([&] {
            QVERIFY(l.servico.enviarAck(l.conexao, 385, 3, resposta(seisNotificacoes())));
            QVERIFY(seguinteEmPasso(l));
        });
        QCOMPARE(r.listas.size(), 1);
        QCOMPARE(r.listas.at(0), seisEsperadas());
        QVERIFY(r.busca.isEmpty());

        QCOMPARE(perfil.size(), 3);
        QCOMPARE(perfil.at(0).evento, NAO_CONCLUIDAS + QStringLiteral(".begin"));
        QCOMPARE(perfil.at(0).detalhe, QString());
        QCOMPARE(perfil.at(1).evento, NAO_CONCLUIDAS + QStringLiteral(".parsed"));
        QVERIFY2(QRegularExpression(QStringLiteral("^arrays=2 parse_ms=\\d+ duration_ms=\\d+$"))
                     .match(perfil.at(1).detalhe)
                     .hasMatch(),
                 qPrintable(perfil.at(1).detalhe));
        QCOMPARE(perfil.at(1).quantidade, QStringLiteral("6"));
        QCOMPARE(perfil.at(2).evento, NAO_CONCLUIDAS + QStringLiteral(".ui_done"));
        QVERIFY2(QRegularExpression(QStringLiteral("^ui_ms=\\d+ duration_ms=\\d+$")).match(perfil.at(2).detalhe).hasMatch(),
                 qPrintable(perfil.at(2).detalhe));
        QCOMPARE(perfil.at(2).quantidade, QStringLiteral("6"));
    }

    void naoConcluidasSemArrays()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        Recebido r;
        ligar(l, r);
        const QList<Perfil> perfil = perfilDe([&] {
            QVERIFY(l.servico.enviarAck(l.conexao, 385, 3, testservice::Bloco()));
            QVERIFY(seguinteEmPasso(l));
        });
        QCOMPARE(r.listas.size(), 1);
        QVERIFY(r.listas.at(0).isEmpty());
        QCOMPARE(perfil.size(), 3);
        QVERIFY(perfil.at(1).detalhe.startsWith(QStringLiteral("arrays=0 parse_ms=0 ")));
        QCOMPARE(perfil.at(1).quantidade, QStringLiteral("0"));
        QCOMPARE(perfil.at(2).evento, NAO_CONCLUIDAS + QStringLiteral(".ui_done"));
    }

    // Configuration mode: the arrays are consumed, nothing reaches the dialog, and the
    // next frame is read in step.
    void naoConcluidasEmConfiguracao()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        Recebido r;
        ligar(l, r);
        l.conf.setLoginAdministrador(true);
        const QList<Perfil> perfil = perfilDe([&] {
            QVERIFY(l.servico.enviarAck(l.conexao, 385, 3, resposta(seisNotificacoes())));
            QVERIFY(l.servico.enviarAck(l.conexao, 377, 4, resposta(seisNotificacoes().mid(0, 2))));
            QTRY_COMPARE_WITH_TIMEOUT(r.busca.size(), 2, 5000);
        });
        QVERIFY(r.listas.isEmpty());
        QCOMPARE(perfil.size(), 2);
        QCOMPARE(perfil.at(0).evento, NAO_CONCLUIDAS + QStringLiteral(".begin"));
        QCOMPARE(perfil.at(1).evento, NAO_CONCLUIDAS + QStringLiteral(".skip"));
        QCOMPARE(perfil.at(1).detalhe, QStringLiteral("admin=1"));
    }

    void arrayIlegivel_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("buscaEsperada");
        QTest::newRow("busca: as do primeiro array ficam") << 377 << 3;
        QTest::newRow("nao concluidas: nada chega") << 385 << 0;
    }

    // The connection drops inside the second array: the answer is unreadable and the
    // connection reports it.
    void arrayIlegivel()
    {
        QFETCH(int, codigo);
        QFETCH(int, buscaEsperada);
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        Recebido r;
        ligar(l, r);
        QByteArray bytes = testservice::quadroAck(quint16(codigo), 5, resposta(seisNotificacoes()));
        bytes.chop(20);
        QVERIFY(l.servico.enviarBrutoEFechar(l.conexao, bytes));
        QTRY_VERIFY_WITH_TIMEOUT(l.nomes().contains(QStringLiteral("inesperada(8)")), 5000);
        QCOMPARE(r.busca.size(), buscaEsperada);
        QVERIFY(r.listas.isEmpty());
    }

    void quantidadeIlegivel()
    {
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        Recebido r;
        ligar(l, r);
        QVERIFY(l.servico.enviarBrutoEFechar(l.conexao, testservice::cabecalho('A', 385, 5)));
        QTRY_VERIFY_WITH_TIMEOUT(l.nomes().contains(QStringLiteral("inesperada(8)")), 5000);
        QVERIFY(r.listas.isEmpty());
    }

    void layoutAtual_data()
    {
        QTest::addColumn<testservice::Bloco>("bloco");
        QTest::addColumn<QString>("texto");
        QTest::newRow("com nome") << testservice::Bloco().u32(7).texto(QStringLiteral("Layout Padrão"))
                                  << QStringLiteral("Layout Padrão");
        QTest::newRow("so o id") << testservice::Bloco().u32(7)
                                 << QStringLiteral("Nenhum layout de teclado embarcado.");
        QTest::newRow("vazio") << testservice::Bloco() << QStringLiteral("Nenhum layout de teclado embarcado.");
    }

    void layoutAtual()
    {
        QFETCH(testservice::Bloco, bloco);
        QFETCH(QString, texto);
        LigacaoEventos l;
        QVERIFY(l.iniciar());
        QVERIFY(l.servico.enviarAck(l.conexao, 64, 2, bloco));
        QVERIFY(seguinteEmPasso(l));
        QCOMPARE(l.nomes(), (QStringList{QStringLiteral("novoEvento(8)"), QStringLiteral("novoEvento(8)")}));
        QCOMPARE(l.anuncios.at(0).dados, (QVariantList{QStringLiteral("Layout Atual"), texto}));
    }
};

QTEST_MAIN(tst_notificacoes)
#include "tst_notificacoes.moc"
