// The vehicle window's security screens over a seeded cache: the keypad and onboard-computer
// screen, the data-terminal screen, the map of a decoded password and the camera image's
// saving. Requests are the window's signals; answers are its slots, with tickets taken the
// way the connection takes them (requester and vehicle).
#include <QtTest>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

#include "state/cliconf.h"
#include "link/tcpclient.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "vehicle/frmveiculo.h"

static TempSettings tempSettings;

Q_DECLARE_METATYPE(QVector<int32_t>)

namespace {

enum Veiculo : uint32_t {
    QB900 = 5001,   // serial 224, model 1
    Q7P = 5002,     // serial 224, model 10
    KX61 = 5003,    // serial 235
    TECLADO236 = 5004,
    VORMDT = 5005,  // serial 202, model 15
    HY730 = 5006,   // serial 224, model 22
    WRP8 = 5007,    // serial 203, model 10
    TECLADO239 = 5008,
    ZOLB = 5009,    // serial 238 on port 1
};

const QString FORMATO = QStringLiteral("A senha para este teclado deve ser inserida no seguinte formato "
                                       "\"AAAAA-AAAAA-AAAAA\"");

struct Pedido
{
    QString sinal;
    uint32_t veioid = 0;
    QString senha;
    QVariantList valores;
};

} // namespace

class tst_veiculoseguranca : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> conf;
    std::unique_ptr<frmVeiculo> janela;
    ModalBoxes caixas;
    QList<Pedido> pedidos;
    int reports = 0;
    // The report connection, open to a loopback peer that only reads.
    QTcpServer par;
    std::unique_ptr<tcpClient> temporaria;
    QTcpSocket* ladoDoPar = nullptr;
    QByteArray recebido;

    template <typename T>
    T* w(const char* nome) const
    {
        T* o = janela->findChild<T*>(QLatin1String(nome));
        if (!o)
            qWarning("widget %s ausente", nome);
        return o;
    }
    QString texto(const char* nome) const { return w<QLineEdit>(nome)->text(); }
    // Shown within its tab page, whichever page is current.
    bool visivel(const char* nome) const
    {
        for (QWidget* x = w<QWidget>(nome); x && x != janela.get(); x = x->parentWidget()) {
            if (x->objectName().startsWith(QLatin1String("tab")) && x->parentWidget()
                && x->parentWidget()->inherits("QStackedWidget"))
                return true;
            if (x->isHidden())
                return false;
        }
        return true;
    }

    void guardar(uint32_t id, uint8_t serial0, uint8_t modelo, uint8_t serial1 = 0)
    {
        dadosVeiculo v;
        v.veioid = id;
        v.veiclioid = 1;
        v.veiplaca = QStringLiteral("ABC/%1").arg(id);
        v.veiserial0 = serial0;
        v.veiserial1 = serial1;
        v.veiEquipModelo = modelo;
        v.veiatuador2 = 245;
        v.veiatuador4 = 232;
        conf->insVeiculo(v);
        dadosVeiculo_posicao p;
        p.veipveioid = id;
        p.veipdata = QStringLiteral("2024-03-10 13:00:00");
        conf->insVeiculo_posicao(p);
    }

    void mostrar(uint32_t id) { janela->mostrarVeiculo(id, {}, true); }

    // The ticket a request for this vehicle would take.
    uint16_t ticket(uint32_t comando, uint32_t veioid, QObject* solicitante = nullptr)
    {
        return conf->novoComando(comando, QVariant(veioid), solicitante ? solicitante : janela.get());
    }

    void ligar()
    {
        frmVeiculo* j = janela.get();
        auto senha = [this](const char* nome) {
            return [this, nome](QObject*, uint32_t v, QString s) { pedidos << Pedido{nome, v, s, {}}; };
        };
        connect(j, &frmVeiculo::senhaOffline, this, senha("senhaOffline"));
        connect(j, &frmVeiculo::decodificaSenha, this, senha("decodificaSenha"));
        connect(j, &frmVeiculo::decodificaSenhaWrp8, this, senha("decodificaSenhaWrp8"));
        connect(j, &frmVeiculo::decodificaSenhaVORMDT, this, senha("decodificaSenhaVORMDT"));
        connect(j, &frmVeiculo::decodificaSenhaHy730, this, senha("decodificaSenhaHy730"));
        connect(j, &frmVeiculo::getContraSenhaQb900, this,
                [this](QObject*, uint32_t v, uint8_t e, uint8_t s, uint8_t a, QString senha) {
                    pedidos << Pedido{"getContraSenhaQb900", v, senha, {int(e), int(s), int(a)}};
                });
        connect(j, &frmVeiculo::getSenhaMotoPadrao, this, [this](QObject*, uint32_t v, uint32_t n) {
            pedidos << Pedido{"getSenhaMotoPadrao", v, QString(), {n}};
        });
        auto contra = [this](const char* nome) {
            return [this, nome](QObject*, uint32_t v, QString s, uint32_t alarme, QVector<int32_t> e,
                                QVector<int32_t> sa) {
                pedidos << Pedido{nome, v, s, {alarme, QVariant::fromValue(e), QVariant::fromValue(sa)}};
            };
        };
        connect(j, &frmVeiculo::gerarContraSenhaVORMDT, this, contra("gerarContraSenhaVORMDT"));
        connect(j, &frmVeiculo::gerarContraSenhaHy730, this, contra("gerarContraSenhaHy730"));
        connect(j, &frmVeiculo::report, this, [this](QObject* s) {
            if (s == janela.get())
                ++reports;
        });
    }

    void decodificar(uint32_t veioid, uint8_t tipo = 'E', uint8_t entradaSaida = 240, uint8_t seqMacro = 0)
    {
        janela->decodificaSenhaOk(ticket(201, veioid), -23.5567, -46.6, 10, QStringLiteral("12:00"), tipo,
                                  entradaSaida, seqMacro);
    }

    // The report connection's answer: the window asks for the map of the decoded spot on it.
    // The ticket of the map request (386) the peer received, or -1 when none was sent.
    int pedirMapa()
    {
        janela->reportOk(conf->novoComando(85, QVariant(), janela.get()), temporaria.get());
        const uint16_t ticket = uint16_t(conf->quantidadeComandos() - 1);
        if (conf->getComando(ticket).comando != 386)
            return -1;
        // The frame's head on the wire: 'C', the code and the ticket, little-endian.
        const QByteArray cabecalho = QByteArray("C\x82\x01") + char(ticket & 0xFF) + char(ticket >> 8);
        QSignalSpy chegou(ladoDoPar, &QTcpSocket::readyRead);
        recebido += ladoDoPar->readAll();
        while (!recebido.contains(cabecalho) && chegou.wait(10000))
            recebido += ladoDoPar->readAll();
        return recebido.contains(cabecalho) ? ticket : -2;
    }

    void responderMapa(int ticket, const QString& cidade, const QPixmap& mapa)
    {
        janela->getMapaImagemOk(uint16_t(ticket), cidade, QStringLiteral("UF"), mapa);
    }

    bool semMapa() const
    {
        for (const char* nome : {"edtMunicipioPosicao", "edtUfPosicao", "ledtMunicipioVORMDT", "ledtUFVORMDT"})
            if (!texto(nome).isEmpty())
                return false;
        for (const char* nome : {"lblImagemMapa", "lblMapaVormdt"})
            if (!w<QLabel>(nome)->pixmap(Qt::ReturnByValue).isNull())
                return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QVector<int32_t>>("QVector<int32_t>");
        qRegisterMetaType<uint32_t>("uint32_t");
    }

    void init()
    {
        conf.reset(new cliConf);
        QCOMPARE(conf->iniciarBd(), QString());
        conf->setTimeZone(QTimeZone("America/Sao_Paulo"));
        conf->insCliente(1, QStringLiteral("Cliente"), QString(), QString());
        conf->insAtuador(dadosAtuador(240, QStringLiteral("Sensor de teto"), 'E', 1));
        conf->insAtuador(dadosAtuador(234, QStringLiteral("Bloqueio"), 'S', 1));
        conf->insAtuador(dadosAtuador(232, QStringLiteral("Sirene"), 'S', 1));
        conf->insAtuador(dadosAtuador(3, QStringLiteral("Porta do carona"), 'E', 1));
        conf->insAtuador(dadosAtuador(7, QStringLiteral("Baú"), 'E', 1));
        guardar(QB900, 224, 1);
        guardar(Q7P, 224, 10);
        guardar(KX61, 235, 1);
        guardar(TECLADO236, 236, 1);
        guardar(VORMDT, 202, 15);
        guardar(HY730, 224, 22);
        guardar(WRP8, 203, 10);
        guardar(TECLADO239, 239, 1);
        guardar(ZOLB, 0, 1, 238);
        janela.reset(new frmVeiculo(nullptr, conf.get()));
        pedidos.clear();
        reports = 0;
        ligar();
        caixas.limpar();
        if (!par.isListening())
            QVERIFY(par.listen(QHostAddress::LocalHost));
        temporaria.reset(new tcpClient(nullptr, conf.get(), nullptr, tcpClient::Temporaria));
        temporaria->connectToHost(QHostAddress::LocalHost, par.serverPort());
        QTRY_VERIFY_WITH_TIMEOUT(par.hasPendingConnections(), 10000);
        ladoDoPar = par.nextPendingConnection();
        recebido.clear();
        QTRY_COMPARE_WITH_TIMEOUT(temporaria->state(), QAbstractSocket::ConnectedState, 10000);
    }

    void cleanup()
    {
        janela.reset();
        temporaria.reset();
        delete ladoDoPar;
        ladoDoPar = nullptr;
        conf.reset();
    }

    // The date line of a Qb900 decode: the terminal's UTC day and hour in the month of now
    // (a month back when an hour or more ahead), shown in the operator's zone.
    void linhaData_data()
    {
        QTest::addColumn<QString>("zona");
        QTest::addColumn<QString>("agora");   // operator's wall clock
        QTest::addColumn<int>("dia");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("linha");
        QTest::newRow("59 min à frente") << "America/Sao_Paulo" << "2024-03-10 10:00:00" << 10 << "13:59"
                                         << "Dia: 10, Hora: 10:59 (UTC-03)";
        // London: March is GMT, April BST, so the month the moment falls in shows in its offset.
        QTest::newRow("3599 s à frente: mesmo mês") << "Europe/London" << "2024-04-10 10:00:01" << 10 << "10:00"
                                                    << "Dia: 10, Hora: 11:00 (UTC+01)";
        QTest::newRow("3600 s à frente: mês anterior") << "Europe/London" << "2024-04-10 10:00:00" << 10 << "10:00"
                                                       << "Dia: 10, Hora: 10:00 (UTC+00)";
        QTest::newRow("volta ao dia anterior no fim do mês") << "America/Sao_Paulo" << "2024-04-01 10:00:00" << 1
                                                             << "02:00" << "Dia: 31, Hora: 23:00 (UTC-03)";
        QTest::newRow("virada do ano") << "America/Sao_Paulo" << "2024-01-05 10:00:00" << 31 << "12:00"
                                       << "Dia: 31, Hora: 09:00 (UTC-03)";
        QTest::newRow("dia 31 em mês de 30") << "America/Sao_Paulo" << "2024-03-31 22:30:00" << 31 << "01:00"
                                             << "Dia: 31, Hora: 01:00";
        QTest::newRow("mês anterior sem o dia") << "America/Sao_Paulo" << "2024-03-01 10:00:00" << 30 << "12:00"
                                                << "Dia: 30, Hora: 12:00";
        QTest::newRow("dia 0") << "America/Sao_Paulo" << "2024-03-10 10:00:00" << 0 << "12:00"
                               << "Dia: 0, Hora: 12:00";
        QTest::newRow("meia hora") << "Asia/Kolkata" << "2024-03-10 12:00:00" << 10 << "06:00"
                                   << "Dia: 10, Hora: 11:30 (UTC+05:30)";
        QTest::newRow("meia hora, dia seguinte no mês anterior") << "Asia/Kolkata" << "2024-03-10 12:00:00" << 10
                                                                  << "20:00" << "Dia: 11, Hora: 01:30 (UTC+05:30)";
        QTest::newRow("hora ilegível vale 00:00") << "America/Sao_Paulo" << "2024-03-10 10:00:00" << 5 << "xx"
                                                  << "Dia: 4, Hora: 21:00 (UTC-03)";
    }

    void linhaData()
    {
        QFETCH(QString, zona);
        QFETCH(QString, agora);
        QFETCH(int, dia);
        QFETCH(QString, hora);
        QFETCH(QString, linha);
        const QTimeZone fuso(zona.toUtf8());
        QVERIFY(fuso.isValid());
        conf->setTimeZone(fuso);
        const QDateTime parede = QDateTime::fromString(agora, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const QDateTime momento(parede.date(), parede.time(), fuso);
        QCOMPARE(frmVeiculo::textoDataSenha(conf.get(), uint8_t(dia), hora, momento), linha);
    }

    // The Qb900 field: capitals, automatic dashes, and only whole passwords are sent.
    void campoSenha900_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("enviado");
        QTest::newRow("três grupos") << "abcdefghijklmno" << "ABCDE-FGHIJ-KLMNO" << true;
        QTest::newRow("com dígitos") << "12ab3cd45e6fg7h" << "12AB3-CD45E-6FG7H" << true;
        QTest::newRow("dezesseis caracteres") << "abcdefghijklmn" << "ABCDE-FGHIJ-KLMN" << false;
        QTest::newRow("vazio") << "" << "" << false;
        QTest::newRow("pontuação recusada") << "abcd!" << "ABCD" << false;
    }

    void campoSenha900()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, campo);
        QFETCH(bool, enviado);
        mostrar(QB900);
        QLineEdit* edit = w<QLineEdit>("ledtSenha900");
        QTest::keyClicks(edit, digitado);
        QCOMPARE(edit->text(), campo);
        w<QPushButton>("btnValidarSenha900")->click();
        if (enviado) {
            QCOMPARE(pedidos.size(), 1);
            QCOMPARE(pedidos.first().sinal, QStringLiteral("decodificaSenha"));
            QCOMPARE(pedidos.first().veioid, uint32_t(QB900));
            QCOMPARE(pedidos.first().senha, campo);
            QCOMPARE(caixas.quantidade(), 0);
        } else {
            QVERIFY(pedidos.isEmpty());
            QVERIFY(caixas.esperar(1));
            QCOMPARE(caixas.ultima().texto, FORMATO);
        }
    }

    // Erasing the dash after a whole group puts it back.
    void tracoReposto()
    {
        mostrar(QB900);
        QLineEdit* edit = w<QLineEdit>("ledtSenha900");
        QTest::keyClicks(edit, QStringLiteral("abcde"));
        QCOMPARE(edit->text(), QStringLiteral("ABCDE-"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("ABCDE-"));
    }

    // The decode command follows the equipment model of a fresh read of the record.
    void modeloEscolheDecodificacao_data()
    {
        QTest::addColumn<uint32_t>("veiculo");
        QTest::addColumn<QString>("sinal");
        QTest::newRow("Qb900, modelo 1") << uint32_t(QB900) << "decodificaSenha";
        QTest::newRow("modelo 10") << uint32_t(Q7P) << "decodificaSenhaWrp8";
        QTest::newRow("Wrp8, modelo 10") << uint32_t(WRP8) << "decodificaSenhaWrp8";
    }

    void modeloEscolheDecodificacao()
    {
        QFETCH(uint32_t, veiculo);
        QFETCH(QString, sinal);
        mostrar(veiculo);
        QTest::keyClicks(w<QLineEdit>("ledtSenha900"), QStringLiteral("aaaaabbbbbccccc"));
        w<QPushButton>("btnValidarSenha900")->click();
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().sinal, sinal);
        QCOMPARE(pedidos.first().senha, QStringLiteral("AAAAA-BBBBB-CCCCC"));
    }

    // A 201 answer fills the position, the operation and the counter-password options.
    void respostaDecodificacao()
    {
        mostrar(QB900);
        decodificar(QB900, 'S', 240, 1);
        QCOMPARE(texto("edtLatitudePosicao"), QStringLiteral("-23.56"));
        QCOMPARE(texto("edtLongitudePosicao"), QStringLiteral("-46.60"));
        QVERIFY(texto("edtDataPosicao").startsWith(QStringLiteral("Dia: ")));
        QCOMPARE(w<QLabel>("lblTextOp01")->text(), QStringLiteral("Sensor de teto"));
        QVERIFY(visivel("lblTextOp01"));
        QVERIFY(visivel("grpGeraContraSenhaQb900"));
        QVERIFY(visivel("rbtnUndoAlarme"));
        QVERIFY(!visivel("chkSegEntrada"));
        QCOMPARE(reports, 1);

        // Radio mode: the two choices and no analysis byte.
        w<QRadioButton>("rbtnResetAlarme")->setChecked(true);
        w<QPushButton>("btnGerarSenha900")->click();
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().valores, (QVariantList{0, 1, 0}));

        // Check-box mode after a decode with another macro sequence.
        decodificar(QB900, 'X', 240, 0);
        QVERIFY(!visivel("rbtnUndoAlarme"));
        QVERIFY(visivel("chkSegEntrada"));
        w<QCheckBox>("chkSegEntrada")->setChecked(true);
        w<QCheckBox>("chkSegAcao")->setChecked(true);
        w<QPushButton>("btnGerarSenha900")->click();
        QCOMPARE(pedidos.size(), 2);
        QCOMPARE(pedidos.last().valores, (QVariantList{1, 0, 1}));
        QCOMPARE(pedidos.last().veioid, uint32_t(QB900));
    }

    // Answers asked by another requester, or for another vehicle than the one shown, change nothing.
    void respostaDeOutro_data()
    {
        QTest::addColumn<bool>("outroSolicitante");
        QTest::newRow("outro solicitante") << true;
        QTest::newRow("outro veículo") << false;
    }

    void respostaDeOutro()
    {
        QFETCH(bool, outroSolicitante);
        mostrar(QB900);
        QObject outro;
        const uint32_t v = outroSolicitante ? uint32_t(QB900) : uint32_t(KX61);
        QObject* s = outroSolicitante ? &outro : janela.get();
        janela->decodificaSenhaOk(ticket(201, v, s), -23.5, -46.6, 10, "12:00", 'E', 240, 1);
        janela->contraSenhaOk(ticket(200, v, s), QStringLiteral("CONTRA"));
        QList<uint32_t> logins{1}, senhas{2};
        janela->getSenhaMotoristaPadraoOk(ticket(319, v, s), logins, senhas);
        janela->decodificaSenhaWrp8Ok(ticket(360, v, s), "Q7P", 1, "10:00", -23.5, -46.6, 0);
        janela->senhaOfflineOk(ticket(146, v, s), QStringLiteral("42"));
        janela->decodificaSenhaOkShared(ticket(369, v, s), 5, "14:03", -23.5, -46.6, {3, 0, 0, 0, 0, 0, 0, 0},
                                        {0, 0, 0, 0, 0}, 0);
        janela->gerarContraSenhaVORMDTOk(ticket(370, v, s), QStringLiteral("VOR"));
        for (const char* nome : {"edtLatitudePosicao", "edtDataPosicao", "ledtContraSenha900", "edtLoginMotoristaPadrao",
                                 "ContraSenhaQ7P", "ledtContraSenha", "ledtDataVORMDT", "ledtContraSenhaVORMDT"})
            QVERIFY2(texto(nome).isEmpty(), nome);
        QVERIFY(!visivel("grpGeraContraSenhaQb900"));
        QCOMPARE(reports, 0);
    }

    // The Qb900 counter-password opens the default driver's group; its answer lists at most three.
    void motoristaPadrao_data()
    {
        QTest::addColumn<QList<uint32_t>>("logins");
        QTest::addColumn<QList<uint32_t>>("senhas");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("senha");
        QTest::newRow("cinco") << QList<uint32_t>{57, 58, 59, 60, 61} << QList<uint32_t>{1111, 2222, 3333, 4444, 5555}
                               << "57" << "<html><b>1111</b><br>2222<br>3333</html>";
        QTest::newRow("uma") << QList<uint32_t>{57} << QList<uint32_t>{1111} << "57" << "<html><b>1111</b></html>";
        QTest::newRow("sem logins") << QList<uint32_t>{} << QList<uint32_t>{1111} << "não há registros"
                                    << "não há registros";
    }

    void motoristaPadrao()
    {
        QFETCH(QList<uint32_t>, logins);
        QFETCH(QList<uint32_t>, senhas);
        QFETCH(QString, login);
        QFETCH(QString, senha);
        mostrar(QB900);
        decodificar(QB900);
        QVERIFY(!visivel("grpMotoristaPadrao"));
        janela->contraSenhaOk(ticket(200, QB900), QStringLiteral("ZYX"));
        QCOMPARE(texto("ledtContraSenha900"), QStringLiteral("ZYX"));
        QVERIFY(visivel("grpMotoristaPadrao"));
        w<QPushButton>("btnMostrarSenhaMotoPadrao")->click();
        QCOMPARE(pedidos.last().sinal, QStringLiteral("getSenhaMotoPadrao"));
        QCOMPARE(pedidos.last().valores, (QVariantList{3u}));
        janela->getSenhaMotoristaPadraoOk(ticket(319, QB900), logins, senhas);
        QCOMPARE(texto("edtLoginMotoristaPadrao"), login);
        auto* edit = w<QTextEdit>("edtSenhaMotoristaPadrao");
        if (senha.startsWith(QLatin1String("<html>"))) {
            QTextDocument esperado;
            esperado.setHtml(senha);
            QCOMPARE(edit->toPlainText(), esperado.toPlainText());
            QVERIFY(edit->toHtml().contains(QLatin1String("font-weight:600")));
        } else {
            QCOMPARE(edit->toPlainText(), senha);
        }
    }

    // The Wrp8 answer: output by its code, counter-password, unconverted date line.
    void respostaWrp8_data()
    {
        QTest::addColumn<uint32_t>("saida");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("imagem");
        QTest::newRow("saída 0: bloqueio") << 0u << "Bloqueio" << true;
        QTest::newRow("saída 3: quarta porta") << 3u << "Sirene" << true;
        QTest::newRow("saída 8: nenhuma") << 8u << "" << false;
    }

    void respostaWrp8()
    {
        QFETCH(uint32_t, saida);
        QFETCH(QString, nome);
        QFETCH(bool, imagem);
        mostrar(WRP8);
        janela->decodificaSenhaWrp8Ok(ticket(360, WRP8) | 0x50000u, QStringLiteral("Q7P-CONTRA"), 7,
                                      QStringLiteral("qualquer"), -23.5, -46.6, saida);
        QCOMPARE(texto("ContraSenhaQ7P"), QStringLiteral("Q7P-CONTRA"));
        QCOMPARE(texto("edtDataPosicao"), QStringLiteral("Dia: 7, Hora: qualquer"));
        QCOMPARE(w<QLabel>("lbNomeSaida")->text(), nome);
        QCOMPARE(visivel("lblImagemSaida"), imagem);
        QVERIFY(!visivel("grpGeraContraSenhaQb900"));
        QCOMPARE(reports, 1);
    }

    // Offline keypads: the trimmed text goes out; out of range or keypads without a rule get a box.
    void tecladoOffline_data()
    {
        QTest::addColumn<uint32_t>("veiculo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("enviado");
        QTest::addColumn<QString>("caixa");
        const QString faixa = QStringLiteral("A senha para este teclado deve ser maior que 0 e menor que 256!");
        const QString teclado = QString::fromUtf8("Não é possí\u00advel calcular contra-senha para este teclado!");
        QTest::newRow("zeros e brancos") << uint32_t(KX61) << " 007 " << "007" << "";
        QTest::newRow("1") << uint32_t(KX61) << "1" << "1" << "";
        QTest::newRow("255, Zolb na porta 1") << uint32_t(ZOLB) << "255" << "255" << "";
        QTest::newRow("0") << uint32_t(KX61) << "0" << "" << faixa;
        QTest::newRow("256") << uint32_t(KX61) << "256" << "" << faixa;
        QTest::newRow("não numérico") << uint32_t(KX61) << "abc" << "" << faixa;
        QTest::newRow("teclado 236") << uint32_t(TECLADO236) << "10" << "" << teclado;
        QTest::newRow("teclado 239") << uint32_t(TECLADO239) << "10" << "" << teclado;
    }

    void tecladoOffline()
    {
        QFETCH(uint32_t, veiculo);
        QFETCH(QString, digitado);
        QFETCH(QString, enviado);
        QFETCH(QString, caixa);
        mostrar(veiculo);
        QVERIFY(visivel("grpSenha"));
        w<QLineEdit>("ledtContraSenha")->setText(QStringLiteral("antiga"));
        w<QLineEdit>("ledtSenha")->setText(digitado);
        w<QPushButton>("btnGerarSenha")->click();
        QVERIFY(texto("ledtContraSenha").isEmpty());
        if (caixa.isEmpty()) {
            QCOMPARE(pedidos.size(), 1);
            QCOMPARE(pedidos.first().senha, enviado);
            janela->senhaOfflineOk(ticket(146, veiculo), QStringLiteral("CONTRA-SENHA-LONGA"));
            QCOMPARE(texto("ledtContraSenha"), QStringLiteral("CONTRA-SENHA-LONGA"));
            QCOMPARE(w<QLineEdit>("ledtContraSenha")->cursorPosition(), 0);
        } else {
            QVERIFY(pedidos.isEmpty());
            QVERIFY(caixas.esperar(1));
            QCOMPARE(caixas.ultima().texto, caixa);
            QCOMPARE(caixas.ultima().titulo, janela->windowTitle());
        }
    }

    // Clearing empties both screens, the last Wrp8 answer and the default driver's fields.
    void limparTela()
    {
        mostrar(QB900);
        decodificar(QB900);
        janela->contraSenhaOk(ticket(200, QB900), QStringLiteral("ZYX"));
        QList<uint32_t> logins{57}, senhas{1111};
        janela->getSenhaMotoristaPadraoOk(ticket(319, QB900), logins, senhas);
        const int mapa = pedirMapa();
        QVERIFY(mapa >= 0);
        janela->getMapaImagemOk(uint16_t(mapa), "Cidade", "UF", QPixmap(250, 250));
        QCOMPARE(texto("edtMunicipioPosicao"), QStringLiteral("Cidade"));
        janela->decodificaSenhaWrp8Ok(ticket(360, QB900), "Q7P", 1, "10:00", -23.5, -46.6, 0);
        QVERIFY(!texto("ContraSenhaQ7P").isEmpty());
        QVERIFY(!w<QLabel>("lbNomeSaida")->text().isEmpty());
        mostrar(QB900);
        for (const char* nome : {"ledtSenha900", "edtDataPosicao", "edtMunicipioPosicao", "edtUfPosicao",
                                 "edtLatitudePosicao", "edtLongitudePosicao", "ledtContraSenha900", "ContraSenhaQ7P",
                                 "edtLoginMotoristaPadrao", "ledtMunicipioVORMDT", "ledtUFVORMDT"})
            QVERIFY2(texto(nome).isEmpty(), nome);
        QVERIFY(w<QTextEdit>("edtSenhaMotoristaPadrao")->toPlainText().isEmpty());
        for (const char* nome : {"lblImagemSaida", "lbNomeSaida", "lblImagemMapa", "lblMapaVormdt", "lblTextOp01"}) {
            QLabel* l = w<QLabel>(nome);
            QVERIFY2(l->text().isEmpty() && l->pixmap(Qt::ReturnByValue).isNull(), nome);
        }
        QVERIFY(!visivel("gbContraSenhaVormdt"));
    }

    // One map answer fills both screens, with the marker over each map.
    void mapaNasDuasTelas()
    {
        mostrar(QB900);
        decodificar(QB900);
        const int pedido = pedirMapa();
        QVERIFY(pedido >= 0);
        QPixmap mapa(250, 250);
        mapa.fill(Qt::darkGreen);
        QObject outro;
        janela->getMapaImagemOk(conf->novoComando(386, QVariant(), &outro), "Outra", "XX", mapa);
        QVERIFY(texto("edtMunicipioPosicao").isEmpty());
        janela->getMapaImagemOk(uint16_t(pedido), QString::fromUtf8("São Paulo"), "SP", mapa);
        QCOMPARE(texto("edtMunicipioPosicao"), QString::fromUtf8("São Paulo"));
        QCOMPARE(texto("edtUfPosicao"), QStringLiteral("SP"));
        QCOMPARE(texto("ledtMunicipioVORMDT"), QString::fromUtf8("São Paulo"));
        QCOMPARE(texto("ledtUFVORMDT"), QStringLiteral("SP"));
        QCOMPARE(w<QLabel>("lblImagemMapa")->pixmap(Qt::ReturnByValue).toImage(), mapa.toImage());
        QCOMPARE(w<QLabel>("lblMapaVormdt")->pixmap(Qt::ReturnByValue).toImage(), mapa.toImage());
        const QImage marcador(QStringLiteral(":/main/imagens/veiculo250px.png"));
        QCOMPARE(marcador.size(), QSize(250, 250));
        QVERIFY(marcador.hasAlphaChannel());
        int marcadores = 0;
        for (QLabel* l : w<QFrame>("frame")->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QImage mostrada = l->pixmap(Qt::ReturnByValue).toImage();
            if (!mostrada.isNull() && mostrada == marcador.convertToFormat(mostrada.format())) {
                QCOMPARE(l->geometry(), QRect(0, 0, 250, 250));
                ++marcadores;
            }
        }
        QCOMPARE(marcadores, 1);
    }

    // Data terminals: model 22 speaks 431/432, others 369/370.
    void terminalDeDados_data()
    {
        QTest::addColumn<uint32_t>("veiculo");
        QTest::addColumn<QString>("decodificar");
        QTest::addColumn<QString>("gerar");
        QTest::newRow("VorMDT") << uint32_t(VORMDT) << "decodificaSenhaVORMDT" << "gerarContraSenhaVORMDT";
        QTest::newRow("Hy730") << uint32_t(HY730) << "decodificaSenhaHy730" << "gerarContraSenhaHy730";
    }

    void terminalDeDados()
    {
        QFETCH(uint32_t, veiculo);
        QFETCH(QString, decodificar);
        QFETCH(QString, gerar);
        mostrar(veiculo);
        QVERIFY(!visivel("gbContraSenhaVormdt"));
        QLineEdit* senha = w<QLineEdit>("ledtSenhaVormdt");
        QTest::keyClicks(senha, QStringLiteral("abcd"));
        w<QLineEdit>("ledtContraSenhaVORMDT")->setText(QStringLiteral("antiga"));
        w<QPushButton>("btnValidarSenhaVormdt")->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, FORMATO);
        QVERIFY(texto("ledtContraSenhaVORMDT").isEmpty());
        QVERIFY(pedidos.isEmpty());

        senha->clear();
        QTest::keyClicks(senha, QStringLiteral("abcde12345fghij"));
        w<QPushButton>("btnValidarSenhaVormdt")->click();
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().sinal, decodificar);
        QCOMPARE(pedidos.first().senha, QStringLiteral("ABCDE-12345-FGHIJ"));

        const uint16_t t = ticket(veiculo == HY730 ? 431 : 369, veiculo);
        if (veiculo == HY730)
            janela->decodificaSenhaHy730Ok(t, 5, "14:03", -23.55052, -46.6, {3, -7, 0, 0, 0, 0, 0, 0},
                                           {0, 0, 0, 0, 0}, 0);
        else
            janela->decodificaSenhaVORMDTOk(t, 5, "14:03", -23.55052, -46.6, {3, -7, 0, 0, 0, 0, 0, 0},
                                            {0, 0, 0, 0, 0}, 0);
        QCOMPARE(texto("ledtDataVORMDT"), QStringLiteral("Dia: 5 Hora: 14:03  (hora tablet)"));
        QCOMPARE(texto("ledtLatitudeVORMDT"), QStringLiteral("-23.5505"));
        QCOMPARE(texto("ledtLongitudeVORMDT"), QStringLiteral("-46.6"));
        QCOMPARE(reports, 1);
        QVERIFY(visivel("gbContraSenhaVormdt"));
        QVERIFY(visivel("gbLiberarSegurancaVORMDT"));
        QVERIFY(!visivel("gbAlarmeVORMDT"));
        for (const char* prefixo : {"chkLiberarEntrada0", "chkAlarmeEntrada0"}) {
            auto caixa = [&](int k) { return w<QCheckBox>(QByteArray(prefixo + QByteArray::number(k)).constData()); };
            QVERIFY(caixa(1)->isChecked());
            QVERIFY(!caixa(1)->isHidden());
            QCOMPARE(caixa(1)->text(), QStringLiteral("Porta do carona"));
            QVERIFY(!caixa(2)->isChecked());
            QVERIFY(!caixa(2)->isHidden());
            QCOMPARE(caixa(2)->text(), QString::fromUtf8("Baú"));
            for (int k = 3; k <= 8; ++k)
                QVERIFY(caixa(k)->isHidden());
        }
        for (int k = 1; k <= 5; ++k)
            QVERIFY(w<QCheckBox>(QByteArray("chkLiberarSaida0" + QByteArray::number(k)).constData())->isHidden());

        // The operator's choices: as answered, then the second input released too (absolute value).
        const QVector<int32_t> zeros5(5, 0);
        w<QPushButton>("btnGerarContraSenha")->click();
        QCOMPARE(pedidos.last().sinal, gerar);
        QCOMPARE(pedidos.last().valores.at(0).toUInt(), 0u);
        QCOMPARE(pedidos.last().valores.at(1).value<QVector<int32_t>>(), (QVector<int32_t>{3, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(pedidos.last().valores.at(2).value<QVector<int32_t>>(), zeros5);
        w<QCheckBox>("chkLiberarEntrada02")->setChecked(true);
        w<QPushButton>("btnGerarContraSenha")->click();
        QCOMPARE(pedidos.last().valores.at(1).value<QVector<int32_t>>(), (QVector<int32_t>{3, 7, 0, 0, 0, 0, 0, 0}));

        janela->gerarContraSenhaVORMDTOk(ticket(370, veiculo), QStringLiteral("RESPOSTA"));
        QCOMPARE(texto("ledtContraSenhaVORMDT"), QStringLiteral("RESPOSTA"));
    }

    // Alarm mode: the alarm boxes, "Mantendo Macro Atual." selected (2) or restarting (1), no outputs.
    void modoAlarme_data()
    {
        QTest::addColumn<int>("alarmeRecebido");
        QTest::addColumn<bool>("reiniciar");
        QTest::addColumn<uint32_t>("alarmeEnviado");
        QTest::newRow("alarme 1, mantendo") << 1 << false << 2u;
        QTest::newRow("alarme 2, reiniciando") << 2 << true << 1u;
        QTest::newRow("alarme 0: liberação") << 0 << false << 0u;
    }

    void modoAlarme()
    {
        QFETCH(int, alarmeRecebido);
        QFETCH(bool, reiniciar);
        QFETCH(uint32_t, alarmeEnviado);
        mostrar(VORMDT);
        w<QRadioButton>("rbReiniciarSequenciamentoVORMDT")->setChecked(true);
        janela->decodificaSenhaVORMDTOk(ticket(369, VORMDT), 1, "10:00", -23.5, -46.6, {3, -7, 0, 0, 0, 0, 0, 0},
                                        {240, -232, 0, 0, 0}, uint8_t(alarmeRecebido));
        QVERIFY(w<QRadioButton>("rbManterMacroAtualVORMDT")->isChecked());
        QCOMPARE(visivel("gbAlarmeVORMDT"), alarmeRecebido != 0);
        QCOMPARE(visivel("gbLiberarSegurancaVORMDT"), alarmeRecebido == 0);
        if (reiniciar)
            w<QRadioButton>("rbReiniciarSequenciamentoVORMDT")->setChecked(true);
        w<QCheckBox>("chkAlarmeEntrada02")->setChecked(true);
        w<QPushButton>("btnGerarContraSenha")->click();
        QCOMPARE(pedidos.last().valores.at(0).toUInt(), alarmeEnviado);
        if (alarmeRecebido != 0) {
            QCOMPARE(pedidos.last().valores.at(1).value<QVector<int32_t>>(),
                     (QVector<int32_t>{3, 7, 0, 0, 0, 0, 0, 0}));
            QVERIFY(pedidos.last().valores.at(2).value<QVector<int32_t>>().isEmpty());
        } else {
            QCOMPARE(pedidos.last().valores.at(1).value<QVector<int32_t>>(),
                     (QVector<int32_t>{3, 0, 0, 0, 0, 0, 0, 0}));
            QCOMPARE(pedidos.last().valores.at(2).value<QVector<int32_t>>(), (QVector<int32_t>{240, 0, 0, 0, 0}));
        }
    }

    // A new position of the vehicle shown refreshes the window and keeps what its security
    // screen shows; another vehicle clears it.
    void atualizacaoMantemSeguranca_data()
    {
        QTest::addColumn<uint32_t>("veiculo");
        QTest::addColumn<uint32_t>("depois");
        QTest::addColumn<bool>("escolherAba");
        QTest::addColumn<bool>("mantido");
        QTest::newRow("teclado offline: nova posição") << uint32_t(KX61) << uint32_t(KX61) << false << true;
        QTest::newRow("Qb900: nova posição") << uint32_t(QB900) << uint32_t(QB900) << false << true;
        QTest::newRow("teclado offline: outro veículo") << uint32_t(KX61) << uint32_t(ZOLB) << true << false;
        QTest::newRow("teclado offline: outro veículo sem escolha de aba")
            << uint32_t(KX61) << uint32_t(ZOLB) << false << false;
        QTest::newRow("Qb900: outro veículo") << uint32_t(QB900) << uint32_t(Q7P) << true << false;
        QTest::newRow("Qb900: outro veículo sem escolha de aba") << uint32_t(QB900) << uint32_t(Q7P) << false << false;
    }

    void atualizacaoMantemSeguranca()
    {
        QFETCH(uint32_t, veiculo);
        QFETCH(uint32_t, depois);
        QFETCH(bool, escolherAba);
        QFETCH(bool, mantido);
        mostrar(veiculo);
        const bool offline = veiculo == KX61;
        const char* senha = offline ? "ledtSenha" : "ledtSenha900";
        const char* contra = offline ? "ledtContraSenha" : "ledtContraSenha900";
        if (offline) {
            w<QLineEdit>("ledtSenha")->setText(QStringLiteral("42"));
            w<QPushButton>("btnGerarSenha")->click();
            janela->senhaOfflineOk(ticket(146, KX61), QStringLiteral("CONTRA-42"));
        } else {
            QTest::keyClicks(w<QLineEdit>("ledtSenha900"), QStringLiteral("abcdefghijklmno"));
            decodificar(QB900);
            janela->contraSenhaOk(ticket(200, QB900), QStringLiteral("ZYX"));
            QVERIFY(visivel("grpGeraContraSenhaQb900"));
            QVERIFY(visivel("grpMotoristaPadrao"));
        }
        const QString senhaAntes = texto(senha);
        const QString contraAntes = texto(contra);
        QVERIFY(!senhaAntes.isEmpty() && !contraAntes.isEmpty());

        const QString dataAntes = texto("ledtData");
        if (depois == veiculo) {
            // The refresh as the window runs it: a position, the inhibited-devices request, its answer.
            QSignalSpy inibidos(janela.get(), &frmVeiculo::getDispositivosInibidos);
            dadosVeiculo_posicao p = conf->getVeiculo_posicao(veiculo);
            p.veipdata = QStringLiteral("2024-03-10 13:05:00");
            conf->insVeiculo_posicao(p);
            janela->insVeiculo_posicao(p);
            QCOMPARE(inibidos.size(), 1);
            QCOMPARE(inibidos.first().at(1).value<uint32_t>(), veiculo);
            janela->getDispositivosInibidosOk(ticket(131, veiculo), {});
            QVERIFY(texto("ledtData") != dataAntes);
        } else {
            janela->mostrarVeiculo(depois, {}, escolherAba);
        }
        QCOMPARE(janela->getVeioid(), depois);
        QCOMPARE(texto(senha), mantido ? senhaAntes : QString());
        QCOMPARE(texto(contra), mantido ? contraAntes : QString());
        if (!offline) {
            QCOMPARE(visivel("grpGeraContraSenhaQb900"), mantido);
            QCOMPARE(visivel("grpMotoristaPadrao"), mantido);
        }
    }

    // The map of a decoded spot lands only on the vehicle it was asked for.
    void mapaDoVeiculoPedido()
    {
        QPixmap mapa(250, 250);
        mapa.fill(Qt::darkGreen);

        // Asked for the Qb900; the window moves to the Kx61 before the answer.
        mostrar(QB900);
        decodificar(QB900);
        QCOMPARE(reports, 1);
        const int primeiro = pedirMapa();
        QVERIFY(primeiro >= 0);
        mostrar(KX61);
        responderMapa(primeiro, QStringLiteral("Campinas"), mapa);
        QVERIFY(semMapa());

        // The report answer after the move asks for no map of the cleared screen.
        mostrar(QB900);
        decodificar(QB900);
        mostrar(KX61);
        QCOMPARE(pedirMapa(), -1);

        // Asked for the vehicle shown: both screens show it.
        mostrar(QB900);
        decodificar(QB900);
        const int pedido = pedirMapa();
        QVERIFY(pedido >= 0);
        responderMapa(pedido, QStringLiteral("Santos"), mapa);
        QCOMPARE(texto("edtMunicipioPosicao"), QStringLiteral("Santos"));
        QCOMPARE(texto("ledtMunicipioVORMDT"), QStringLiteral("Santos"));
        QCOMPARE(w<QLabel>("lblImagemMapa")->pixmap(Qt::ReturnByValue).toImage(), mapa.toImage());
    }

    // Each map answer is matched by its ticket to its own request: the Qb900 asked, then the
    // Q7P; whether the Qb900's answer comes late (after the Q7P's request) or after the
    // Q7P's own, only the Q7P's map reaches the Q7P's screens. A second decode of one
    // vehicle makes the first request's map stale in the same way.
    void mapaPeloTicket_data()
    {
        QTest::addColumn<bool>("mesmoVeiculo");
        QTest::addColumn<bool>("inversa");   // the last request answered first
        QTest::newRow("dois veículos, resposta atrasada") << false << false;
        QTest::newRow("dois veículos, ordem inversa") << false << true;
        QTest::newRow("mesmo veículo, resposta atrasada") << true << false;
        QTest::newRow("mesmo veículo, ordem inversa") << true << true;
    }

    void mapaPeloTicket()
    {
        QFETCH(bool, mesmoVeiculo);
        QFETCH(bool, inversa);
        const uint32_t segundo = mesmoVeiculo ? QB900 : Q7P;
        QPixmap verde(250, 250), azul(250, 250);
        verde.fill(Qt::darkGreen);
        azul.fill(Qt::blue);

        mostrar(QB900);
        decodificar(QB900);
        const int pedidoA = pedirMapa();
        QVERIFY(pedidoA >= 0);
        if (!mesmoVeiculo)
            mostrar(segundo);
        decodificar(segundo);
        const int pedidoB = pedirMapa();
        QVERIFY(pedidoB >= 0);
        QVERIFY(pedidoB != pedidoA);
        QCOMPARE(janela->getVeioid(), segundo);

        if (inversa) {
            responderMapa(pedidoB, QStringLiteral("Santos"), azul);
            responderMapa(pedidoA, QStringLiteral("Campinas"), verde);
        } else {
            responderMapa(pedidoA, QStringLiteral("Campinas"), verde);
            QVERIFY2(semMapa(), qPrintable(texto("edtMunicipioPosicao")));
            responderMapa(pedidoB, QStringLiteral("Santos"), azul);
        }
        for (const char* nome : {"edtMunicipioPosicao", "ledtMunicipioVORMDT"})
            QCOMPARE(texto(nome), QStringLiteral("Santos"));
        QCOMPARE(w<QLabel>("lblImagemMapa")->pixmap(Qt::ReturnByValue).toImage(), azul.toImage());
        QCOMPARE(w<QLabel>("lblMapaVormdt")->pixmap(Qt::ReturnByValue).toImage(), azul.toImage());
        // A repeated answer of the first request changes nothing either.
        responderMapa(pedidoA, QStringLiteral("Campinas"), verde);
        QCOMPARE(texto("edtMunicipioPosicao"), QStringLiteral("Santos"));
    }

    // "Salvar Imagem": the proposed name, a PNG written, a folder that cannot be written.
    void salvarImagem()
    {
        QPixmap foto(16, 12);
        foto.fill(Qt::red);
        conf->setVeiImagem(QB900, foto, QStringLiteral("15/01/2024 às 12:00"));
        mostrar(QB900);
        QTemporaryDir pasta(QDir::currentPath() + QStringLiteral("/salvar-XXXXXX"));
        QVERIFY(pasta.isValid());
        QString proposto;
        QString escolhido;
        QStringList textos;
        const frmVeiculo::EscolhaArquivo anterior = frmVeiculo::escolherArquivoSalvar;
        frmVeiculo::escolherArquivoSalvar = [&](QWidget*, const QString& titulo, const QString& p, const QString& f) {
            proposto = p;
            textos = QStringList{titulo, f};
            return escolhido;
        };
        auto restaurar = qScopeGuard([&] { frmVeiculo::escolherArquivoSalvar = anterior; });

        escolhido = QString();
        w<QPushButton>("btnSalvarImagem")->click();
        QCOMPARE(proposto, QDir::homePath() + QStringLiteral("/ABC_5001-15012024 às 1200.png"));
        QCOMPARE(textos, (QStringList{"Salvar Imagem", "Imagem PNG (*.png)"}));
        QCOMPARE(caixas.quantidade(), 0);

        escolhido = pasta.filePath(QStringLiteral("foto.png"));
        w<QPushButton>("btnSalvarImagem")->click();
        QImage salva(escolhido, "PNG");
        QCOMPARE(salva.size(), QSize(16, 12));
        QCOMPARE(QColor(salva.pixel(3, 3)), QColor(Qt::red));

        escolhido = pasta.filePath(QStringLiteral("nao-existe/foto.png"));
        w<QPushButton>("btnSalvarImagem")->click();
        QVERIFY(caixas.esperar(1));
        QCOMPARE(caixas.ultima().texto, QString::fromUtf8("Não pode salvar em ") + escolhido + QLatin1Char('.'));
        QCOMPARE(caixas.ultima().icone, QMessageBox::Warning);
    }
};

QTEST_MAIN(tst_veiculoseguranca)
#include "tst_veiculoseguranca.moc"
