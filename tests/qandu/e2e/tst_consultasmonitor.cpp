// Reports from the monitor table's row in a whole main window against the test service: the
// position dialog's default range in the service's zone (15), Ctrl+D (15, three months, 10),
// Ctrl+A (report 19 on the report connection) and the message and operation dialogs from
// 01/01/2000 00:00 (78, 80), checked in the recorded frames.
#include <QDateTimeEdit>
#include <QDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTimeZone>
#include <QtTest>

#include <memory>

#include "admin_ligacao.h"
#include "state/cliconf.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "monitor/tabelamonitor.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"

static TempSettings tempSettings;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString SENHA = QStringLiteral("s3nha-consultas");
const QString FORMATO = QStringLiteral("yyyy-MM-dd hh:mm");

QString hexU32(quint32 v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return QString::fromLatin1(b.toHex(' '));
}

// A text element of a frame: its length and its bytes.
QString texto(int indice, const QString& t)
{
    return QStringLiteral(" %1 %2 00 \"%3\"")
        .arg(indice, 2, 16, QLatin1Char('0'))
        .arg(t.size(), 2, 16, QLatin1Char('0'))
        .arg(t);
}

QDateTime ler(const QString& t, const QString& formato = FORMATO)
{
    QDateTime d = QDateTime::fromString(t, formato);
    d.setTimeSpec(Qt::UTC);
    return d;
}

QDateTime parede(const QDateTime& instante, const QTimeZone& zona)
{
    const QDateTime z = instante.toTimeZone(zona);
    return QDateTime(z.date(), z.time(), Qt::UTC);
}

bool perto(const QDateTime& a, const QDateTime& b)
{
    return a.isValid() && b.isValid() && qAbs(a.secsTo(b)) <= 120;
}

QDateTime agoraLocal()
{
    const QDateTime l = QDateTime::currentDateTime();
    return QDateTime(l.date(), l.time(), Qt::UTC);
}

// Presses "&Ok" on a dated report dialog, after recording its start value.
std::function<void(QDialog*)> aceitar(QDateTime* inicio)
{
    return [inicio](QDialog* d) {
        if (auto* e = d->findChild<QDateTimeEdit*>(QStringLiteral("dteInicio")))
            *inicio = e->dateTime();
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Ok"))
                b->click();
    };
}

} // namespace

class tst_consultasmonitor : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    quint32 veioid = 0;

    tabelaMonitor* tabela() const { return w->getTabelaMonitor(); }

    QShortcut* atalho(const QString& tecla) const
    {
        for (QShortcut* s : w->findChildren<QShortcut*>())
            if (s->key() == QKeySequence(tecla))
                return s;
        return nullptr;
    }

    // The single frame of a code on a connection since the last clearing, waited for.
    bool esperar(int codigo, TipoConexao tipo, Quadro* q)
    {
        const auto achados = [&] {
            QList<Quadro> l;
            for (const Quadro& c : servico.quadros('C', quint16(codigo)))
                if (c.tipoConexao == tipo)
                    l << c;
            return l;
        };
        if (!QTest::qWaitFor([&] { return !achados().isEmpty(); }, 20000))
            return false;
        *q = achados().first();
        return achados().size() == 1;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico.setVeiculos(3);
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(SENHA);
        QVERIFY(servico.iniciar());
        operadorlogin::configurar(servico.porta(), QStringLiteral("Operador"), QStringLiteral("op"));
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QVERIFY(QTest::qWaitFor([this] { return w->getEstadoLogin() == int(frmMain::Logado); }, 60000));
        veioid = servico.frota().veiculos.first().veioid;
        QTRY_VERIFY_WITH_TIMEOUT(tabela()->linhaDoVeiculo(veioid) >= 0, 20000);
        const int alvo = tabela()->linhaDoVeiculo(veioid);
        for (int v = 0; v < tabela()->model()->rowCount() && tabela()->currentRow() != alvo; ++v)
            tabela()->setCurrentIndex(tabela()->model()->index(v, 0));
        QCOMPARE(tabela()->getVeioidAtual(), veioid);
    }
    void init() { servico.limparQuadros(); }
    void cleanupTestCase() { w.reset(); }

    // Seven days up to the operator's now, sent in the service's zone.
    void posicoesPadrao()
    {
        // An operator twelve hours ahead of the service.
        const QTimeZone anterior = conf.getTimeZone();
        conf.setTimeZone(QTimeZone(QByteArrayLiteral("Asia/Tokyo")));
        QDateTime inicio;
        caixas.aoAbrir(aceitar(&inicio));
        const QDateTime antes = QDateTime::currentDateTimeUtc();
        tabela()->cmdRelatorioPosicoes();
        conf.setTimeZone(anterior);
        Quadro q;
        QVERIFY(esperar(15, TipoConexao::Principal, &q));
        const QString dtIni = q.bloco.lerTexto(1);
        const QString dtFim = q.bloco.lerTexto(2);
        const QTimeZone servicoZona(QByteArrayLiteral("America/Sao_Paulo"));
        QVERIFY2(perto(inicio, parede(antes.addDays(-7), QTimeZone(QByteArrayLiteral("Asia/Tokyo")))),
                 qPrintable(inicio.toString()));
        QCOMPARE(ler(dtIni).secsTo(inicio) / 60, 12 * 60);
        QVERIFY2(perto(ler(dtFim), parede(antes, servicoZona)), qPrintable(dtFim));
        QVERIFY2(perto(ler(dtIni), parede(antes.addDays(-7), servicoZona)), qPrintable(dtIni));
        QCOMPARE(q.bruto.toHex(' '), quadroHex("43 0F 00 tt tt 04 00 04 00 " + hexU32(veioid) + texto(1, dtIni)
                                                   + texto(2, dtFim) + " 03 02 00 0A 00",
                                               q.ticket)
                                         .toHex(' '));
    }

    // Ctrl+D: three months up to the computer's now, quantity 10, no dialog.
    void ultimasPosicoes()
    {
        QShortcut* s = atalho(QStringLiteral("Ctrl+D"));
        QVERIFY(s);
        const int antes = caixas.quantidade();
        emit s->activated();
        Quadro q;
        QVERIFY(esperar(15, TipoConexao::Principal, &q));
        QCOMPARE(caixas.quantidade(), antes);
        const QString dtIni = q.bloco.lerTexto(1);
        const QString dtFim = q.bloco.lerTexto(2);
        QVERIFY2(perto(ler(dtFim), agoraLocal()), qPrintable(dtFim));
        QCOMPARE(ler(dtIni), ler(dtFim).addMonths(-3));
        QCOMPARE(q.bruto.toHex(' '), quadroHex("43 0F 00 tt tt 04 00 04 00 " + hexU32(veioid) + texto(1, dtIni)
                                                   + texto(2, dtFim) + " 03 02 00 0A 00",
                                               q.ticket)
                                         .toHex(' '));
    }

    // Ctrl+A: report 19 on the report connection, the last three months in "dd/MM/yyyy hh:mm".
    void ultimosComandos()
    {
        QShortcut* s = atalho(QStringLiteral("Ctrl+A"));
        QVERIFY(s);
        emit s->activated();
        Quadro q;
        QVERIFY(esperar(124, TipoConexao::Report, &q));
        QCOMPARE(q.bloco.lerU32(0), 19u);
        QCOMPARE(q.bloco.lerU32(1), veioid);
        QCOMPARE(q.bloco.lerU8(2), quint8(1));
        const QString f = QStringLiteral("dd/MM/yyyy hh:mm");
        const QString ini = q.bloco.lerTexto(3);
        const QString fim = q.bloco.lerTexto(4);
        QVERIFY2(perto(ler(fim, f), agoraLocal()), qPrintable(fim));
        QCOMPARE(ler(ini, f), ler(fim, f).addMonths(-3));
        QCOMPARE(q.bloco.lerTexto(5), QStringLiteral("10"));
        // Then the empty element and the brand, language and zone of the login.
        QCOMPARE(q.bruto.toHex(' '),
                 quadroHex("43 7C 00 tt tt 0A 00 04 00 13 00 00 00 01 04 00 " + hexU32(veioid) + " 02 01 00 01"
                               + texto(3, ini) + texto(4, fim) + texto(5, "10") + " 06 04 00 00 00 00 00"
                               + texto(7, q.bloco.lerTexto(7)) + texto(8, q.bloco.lerTexto(8))
                               + texto(9, q.bloco.lerTexto(9)),
                           q.ticket)
                     .toHex(' '));
    }

    // The message and operation dialogs start at 01/01/2000 00:00 and send it as shown.
    void mensagensEOperacao_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("codigo");
        QTest::newRow("mensagens") << QByteArray("cmdRelatorioMensagens") << 78;
        QTest::newRow("operação") << QByteArray("cmdRelatorioOperacao") << 80;
    }
    void mensagensEOperacao()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, codigo);
        QDateTime inicio;
        caixas.aoAbrir(aceitar(&inicio));
        const int antes = caixas.quantidade();
        QVERIFY(QMetaObject::invokeMethod(tabela(), slot.constData()));
        Quadro q;
        QVERIFY(esperar(codigo, TipoConexao::Principal, &q));
        // The answer's dialog is closed before the next report.
        QTRY_COMPARE_WITH_TIMEOUT(caixas.quantidade(), antes + 2, 20000);
        QCOMPARE(inicio, QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
        const QString dtFim = q.bloco.lerTexto(3);
        QVERIFY2(perto(ler(dtFim), agoraLocal()), qPrintable(dtFim));
        QCOMPARE(q.bruto.toHex(' '),
                 quadroHex(QStringLiteral("43 %1 00 tt tt 04 00 04 00 ").arg(codigo, 2, 16, QLatin1Char('0'))
                               + hexU32(veioid) + " 01 02 00 0A 00" + texto(2, "2000-01-01 00:00") + texto(3, dtFim),
                           q.ticket)
                     .toHex(' '));
    }
};

QTEST_MAIN(tst_consultasmonitor)
#include "tst_consultasmonitor.moc"
