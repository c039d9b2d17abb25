// The vehicle window's security screens, free text and panic test end to end: the main
// window logged in against the test service offscreen, requests checked byte by byte as the
// service records them, answers shown on the screens.
#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <cstring>
#include <memory>

#include "state/cliconf.h"
#include "link/comandos.h"
#include "mainwindow/frmmain.h"
#include "modalboxes.h"
#include "operadorlogin.h"
#include "tempsettings.h"
#include "testservice.h"
#include "vehicle/frmveiculo.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("operador");
const QString SENHA = QStringLiteral("s3nha-seguranca");
const QString USUARIO = QString::fromUtf8("Operadora Júlia");

QByteArray hex(const char* texto) { return QByteArray::fromHex(texto); }

QByteArray u32le(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

QByteArray realle(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray b;
    for (int i = 0; i < 8; ++i)
        b.append(char((bits >> (8 * i)) & 0xFF));
    return b;
}

QByteArray ticketDe(const testservice::Quadro& q)
{
    return QByteArray(1, char(q.ticket & 0xFF)) + char(q.ticket >> 8);
}

} // namespace

class tst_telaseguranca : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste servico;
    ModalBoxes caixas;
    cliConf conf;
    std::unique_ptr<frmMain> w;
    // Qb900 (224, model 1), 224 with model 10, VorMDT (202), Kx61 (235), no terminal.
    uint32_t qb900 = 0, q7p = 0, vormdt = 0, kx61 = 0, comum = 0;
    quint16 atuador = 0;
    QString descricaoAtuador;

    frmVeiculo* janela() const { return w->getJanelaVeiculo(); }

    template <typename T>
    T* widget(const char* nome) const
    {
        T* o = janela()->findChild<T*>(QLatin1String(nome));
        if (!o)
            qWarning("widget %s ausente", nome);
        return o;
    }
    QString texto(const char* nome) const { return widget<QLineEdit>(nome)->text(); }

    bool mostrar(uint32_t veioid)
    {
        w->mostrarVeiculo(veioid);
        return QTest::qWaitFor([&] { return janela()->isVisible() && janela()->getVeioid() == veioid; }, 20000);
    }

    QPushButton* botaoEnviar() const
    {
        for (QPushButton* b : janela()->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&Enviar"))
                return b;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<uint8_t>("uint8_t");
        servico.setVeiculos(6);
        servico.setSemente(23);
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        testservice::Frota f = servico.frota();
        auto equipar = [&](int i, quint8 serial, quint8 modelo) {
            testservice::VeiculoFrota& v = f.veiculos[i];
            v.veiserial0 = serial;
            v.veiserial1 = 0;
            v.veiEquipModelo = modelo;
            v.veiEquipClasse = 0;
            return v.veioid;
        };
        qb900 = equipar(0, 224, 1);
        q7p = equipar(1, 224, 10);
        vormdt = equipar(2, 202, 15);
        kx61 = equipar(3, 235, 1);
        comum = equipar(4, 0, 1);
        for (const testservice::AtuadorFrota& a : f.atuadores)
            if (!a.atudescricao.trimmed().isEmpty()) {
                atuador = a.atuoid;
                descricaoAtuador = a.atudescricao;
                break;
            }
        servico.setFrota(f);
        QVERIFY(atuador != 0 && atuador < 256);
        QVERIFY(servico.iniciar());

        operadorlogin::configurar(servico.porta(), USUARIO, LOGIN);
        operadorlogin::preencher(caixas, SENHA);
        w.reset(new frmMain(&conf, qApp, nullptr, Qt::WindowFlags()));
        QTRY_COMPARE_WITH_TIMEOUT(w->getEstadoLogin(), int(frmMain::Logado), 60000);
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        caixas.limpar();
    }

    void cleanupTestCase()
    {
        w.reset();
    }

    void init()
    {
        servico.limparQuadros();
        caixas.limpar();
    }

    // Qb900: the typed password decoded, the map fetched on the report connection and shown
    // on both screens, the counter-password and the default driver's passwords.
    void qb900PontaAPonta()
    {
        QVERIFY(mostrar(qb900));
        servico.limparQuadros();
        QLineEdit* senha = widget<QLineEdit>("ledtSenha900");
        QTest::keyClicks(senha, QStringLiteral("abcdefghijklmno"));
        QCOMPARE(senha->text(), QStringLiteral("ABCDE-FGHIJ-KLMNO"));

        servico.enfileirarResposta(201, testservice::Resposta::ack(testservice::Bloco()
                                                                        .real(-23.5567)
                                                                        .real(-46.6)
                                                                        .u8(3)
                                                                        .texto("12:34")
                                                                        .u8('E')
                                                                        .u8(quint8(atuador))
                                                                        .u8(0)));
        widget<QPushButton>("btnValidarSenha900")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 201, 10000, &q));
        QCOMPARE(q.bruto.toHex(' '), (hex("43 C9 00") + ticketDe(q) + hex("02 00 04 00") + u32le(qb900)
                                      + hex("01 11 00 41 42 43 44 45 2D 46 47 48 49 4A 2D 4B 4C 4D 4E 4F"))
                                         .toHex(' '));
        QTRY_COMPARE_WITH_TIMEOUT(texto("edtLatitudePosicao"), QStringLiteral("-23.56"), 10000);
        QCOMPARE(texto("edtLongitudePosicao"), QStringLiteral("-46.60"));
        QVERIFY2(QRegularExpression(QStringLiteral("^Dia: \\d+, Hora: \\d\\d:\\d\\d \\(UTC-03\\)$"))
                     .match(texto("edtDataPosicao"))
                     .hasMatch(),
                 qPrintable(texto("edtDataPosicao")));
        QCOMPARE(widget<QLabel>("lblTextOp01")->text(), descricaoAtuador);

        // The report connection, then the map request on it.
        QVERIFY(servico.esperarQuadro('R', -1, 10000));
        // The dock map asks for its own images on report connections too: this window's is 250 × 250.
        QVERIFY(servico.esperarQuadro(
            [](const testservice::Quadro& f) {
                return f.tipo == 'C' && f.codigo == 386 && f.bruto.contains(hex("03 04 00 FA 00 00 00"));
            },
            10000, &q));
        QCOMPARE(q.tipoConexao, testservice::TipoConexao::Report);
        const QByteArray usuario = USUARIO.toUtf8();
        QCOMPARE(q.bruto.toHex(' '), (hex("43 82 01") + ticketDe(q) + hex("06 00 08 00") + realle(-23.5567)
                                      + hex("01 08 00") + realle(-46.6) + hex("02 08 00 E2 04 00 00 00 00 00 00")
                                      + hex("03 04 00 FA 00 00 00 04 04 00 FA 00 00 00 05")
                                      + QByteArray(1, char(usuario.size())) + QByteArray(1, 0) + usuario)
                                         .toHex(' '));
        QLabel* mapa = widget<QLabel>("lblImagemMapa");
        QTRY_VERIFY_WITH_TIMEOUT(!mapa->pixmap(Qt::ReturnByValue).isNull(), 10000);
        QCOMPARE(mapa->pixmap(Qt::ReturnByValue).size(), QSize(250, 250));
        QLabel* mapaVormdt = widget<QLabel>("lblMapaVormdt");
        QVERIFY(!mapaVormdt->pixmap(Qt::ReturnByValue).isNull()
                && mapaVormdt->pixmap(Qt::ReturnByValue).toImage() == mapa->pixmap(Qt::ReturnByValue).toImage());
        QVERIFY(!texto("edtMunicipioPosicao").isEmpty());
        QCOMPARE(texto("ledtMunicipioVORMDT"), texto("edtMunicipioPosicao"));
        QCOMPARE(texto("ledtUFVORMDT"), texto("edtUfPosicao"));

        // Counter-password, then the default driver's last passwords.
        widget<QCheckBox>("chkSegSaida")->setChecked(true);
        widget<QPushButton>("btnGerarSenha900")->click();
        QVERIFY(servico.esperarQuadro('C', 200, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), qb900);
        QCOMPARE(q.bloco.lerU8(1), quint8(0));
        QCOMPARE(q.bloco.lerU8(2), quint8(1));
        QCOMPARE(q.bloco.lerU8(3), quint8(0));
        QCOMPARE(q.bloco.lerTexto(4), QStringLiteral("ABCDE-FGHIJ-KLMNO"));
        QTRY_COMPARE_WITH_TIMEOUT(texto("ledtContraSenha900"), QStringLiteral("ONMLK-JIHGF-EDCBA"), 10000);
        QVERIFY(!widget<QWidget>("grpMotoristaPadrao")->isHidden());

        servico.setSenhasMotoristaPadrao(qb900, {1111, 2222, 3333});
        widget<QPushButton>("btnMostrarSenhaMotoPadrao")->click();
        QVERIFY(servico.esperarQuadro('C', 319, 10000, &q));
        QCOMPARE(q.bloco.lerU32(1), 3u);
        auto* senhas = widget<QTextEdit>("edtSenhaMotoristaPadrao");
        QTRY_COMPARE_WITH_TIMEOUT(senhas->toPlainText(), QStringLiteral("1111\n2222\n3333"), 10000);
        QVERIFY(!texto("edtLoginMotoristaPadrao").isEmpty());

        servico.setSenhasMotoristaPadrao(qb900, {});
        widget<QPushButton>("btnMostrarSenhaMotoPadrao")->click();
        QTRY_COMPARE_WITH_TIMEOUT(texto("edtLoginMotoristaPadrao"), QString::fromUtf8("não há registros"), 10000);
        QCOMPARE(senhas->toPlainText(), QString::fromUtf8("não há registros"));
    }

    // Model 10 decodes with 360; its answer carries the counter-password and the output.
    void modelo10()
    {
        QVERIFY(mostrar(q7p));
        servico.limparQuadros();
        QTest::keyClicks(widget<QLineEdit>("ledtSenha900"), QStringLiteral("zzzzz11111yyyyy"));
        widget<QPushButton>("btnValidarSenha900")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 360, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), q7p);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("ZZZZZ-11111-YYYYY"));
        QTRY_COMPARE_WITH_TIMEOUT(texto("ContraSenhaQ7P"), QStringLiteral("YYYYY-11111-ZZZZZ"), 10000);
        QVERIFY(texto("edtDataPosicao").endsWith(QStringLiteral(", Hora: 12:34")));
        QVERIFY(servico.quadros('C', 201).isEmpty());
    }

    // Data terminal: 369 answered in alarm mode; the counter-password request carries the
    // alarm boxes, alarm value 2 and five zero outputs.
    void terminalDeDados()
    {
        QVERIFY(mostrar(vormdt));
        servico.limparQuadros();
        // The operator clicks into the masked field: typing starts at its first position.
        widget<QLineEdit>("ledtSenhaVormdt")->setCursorPosition(0);
        QTest::keyClicks(widget<QLineEdit>("ledtSenhaVormdt"), QStringLiteral("abcde12345fghij"));
        QCOMPARE(texto("ledtSenhaVormdt"), QStringLiteral("ABCDE-12345-FGHIJ"));
        widget<QPushButton>("btnValidarSenhaVormdt")->click();
        testservice::Quadro q;
        QVERIFY2(servico.esperarQuadro('C', 369, 10000, &q), qPrintable(caixas.ultima().texto));
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("ABCDE-12345-FGHIJ"));
        QTRY_VERIFY_WITH_TIMEOUT(!widget<QWidget>("gbContraSenhaVormdt")->isHidden(), 10000);
        QVERIFY(!widget<QWidget>("gbAlarmeVORMDT")->isHidden());
        QCOMPARE(texto("ledtLatitudeVORMDT"), QStringLiteral("-23.5"));

        widget<QPushButton>("btnGerarContraSenha")->click();
        QVERIFY(servico.esperarQuadro('C', 370, 10000, &q));
        QCOMPARE(q.bloco.lerU32(0), vormdt);
        QCOMPARE(q.bloco.lerU8(2), quint8(2));
        // The service's inputs alternate 0 and 1: the positive ones are checked and go out.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(qint32(q.bloco.lerU32(quint8(3 + k))), qint32(k % 2));
        for (int k = 0; k < 5; ++k)
            QCOMPARE(q.bloco.lerU32(quint8(11 + k)), 0u);
        QTRY_COMPARE_WITH_TIMEOUT(texto("ledtContraSenhaVORMDT"), QStringLiteral("JIHGF-54321-EDCBA"), 10000);
    }

    // Offline keypad: the trimmed text leaves as typed, zeros included.
    void tecladoOffline()
    {
        QVERIFY(mostrar(kx61));
        servico.limparQuadros();
        widget<QLineEdit>("ledtSenha")->setText(QStringLiteral(" 007 "));
        widget<QPushButton>("btnGerarSenha")->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 146, 10000, &q));
        QCOMPARE(q.bruto.toHex(' '), (hex("43 92 00") + ticketDe(q) + hex("02 00 04 00") + u32le(kx61)
                                      + hex("01 03 00 30 30 37"))
                                         .toHex(' '));
        QTRY_COMPARE_WITH_TIMEOUT(texto("ledtContraSenha"), QStringLiteral("700"), 10000);
    }

    // Free text leaves as Latin-1; on the 224 terminal a line feed becomes character 1.
    void textoLivre_data()
    {
        QTest::addColumn<bool>("terminal224");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("acentos") << false << QString::fromUtf8("Olá") << hex("4F 6C E1");
        QTest::newRow("224: quebra") << true << QStringLiteral("a\nb") << hex("61 01 62");
    }

    void textoLivre()
    {
        QFETCH(bool, terminal224);
        QFETCH(QString, digitado);
        QFETCH(QByteArray, bytes);
        const uint32_t v = terminal224 ? qb900 : comum;
        QVERIFY(mostrar(v));
        servico.limparQuadros();
        QTextEdit* livre = nullptr;
        for (QTextEdit* e : janela()->findChildren<QTextEdit*>())
            if (e->objectName().isEmpty())
                livre = e;
        QVERIFY(livre);
        livre->setPlainText(digitado);
        QVERIFY(botaoEnviar());
        botaoEnviar()->click();
        testservice::Quadro q;
        QVERIFY(servico.esperarQuadro('C', 11, 10000, &q));
        QCOMPARE(q.bruto.toHex(' '), (hex("43 0B 00") + ticketDe(q) + hex("02 00 04 00") + u32le(v) + hex("01")
                                      + QByteArray(1, char(bytes.size())) + QByteArray(1, 0) + bytes)
                                         .toHex(' '));
        QVERIFY(livre->toPlainText().isEmpty());
    }

    // The panic-test answer lights the lamp only for the vehicle shown.
    void panicoTeste()
    {
        const QImage ativado(QStringLiteral(":/main/imagens/ativado.png"));
        const QImage desativado(QStringLiteral(":/main/imagens/desativado.png"));
        QLabel* lampada = widget<QLabel>("lblPixmapPanicoTeste");
        auto mostra = [lampada](const QImage& referencia) {
            return !lampada->pixmap(Qt::ReturnByValue).isNull() && lampada->pixmap(Qt::ReturnByValue).toImage().convertToFormat(referencia.format()) == referencia;
        };
        servico.enfileirarResposta(336, testservice::Resposta::ack(testservice::Bloco().u32(comum).u8(1)));
        QVERIFY(mostrar(comum));
        QTRY_VERIFY_WITH_TIMEOUT(mostra(ativado), 10000);

        // An answer naming another vehicle changes nothing; one naming this vehicle does.
        QSignalSpy respostas(w->getComandos(), &comandos::sig_estadoVeiculoPanicoTeste);
        servico.enfileirarResposta(336, testservice::Resposta::ack(testservice::Bloco().u32(kx61).u8(0)));
        emit janela()->atuPanicoTeste(janela(), comum);
        QTRY_COMPARE_WITH_TIMEOUT(respostas.size(), 1, 10000);
        QVERIFY(mostra(ativado));
        servico.enfileirarResposta(336, testservice::Resposta::ack(testservice::Bloco().u32(comum).u8(2)));
        emit janela()->atuPanicoTeste(janela(), comum);
        QTRY_VERIFY_WITH_TIMEOUT(mostra(desativado), 10000);
    }
};

QTEST_MAIN(tst_telaseguranca)
#include "tst_telaseguranca.moc"
